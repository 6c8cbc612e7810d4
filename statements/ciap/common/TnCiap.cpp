/*
 * Loads assets through a provider module, sorts its dataset and prints establishment titles,
 * beside small lookups for texts, months, key filters and quotations. Nothing is kept between
 * calls: the provider lives in the caller's pointer, and OrdenarPorRegra sorts the dataset taken
 * from it. Quotations are queried directly from the database.
 */
#include "TnCiap.h"

#include "DateUtils.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "Nutilform.h"
#include "Nutilinclusao.h"
#include "TnDMPowerParam.h"
#include "TnImpressorBlocos.h"
#include "TnrwBaseDll.h"
#include "SysUtils.h"
#include "TnClientDataSet.h"

namespace Ciap {

// Scans in table order, so with a repeated code the first row wins. Test the result for nullptr
// before building a std::string from it.
const char* TextoDoCodigo(std::span<const TnTextoCodigo> tabela, int codigo) {
    for (const auto& l : tabela)
        if (l.Codigo == codigo) return l.Texto;
    return nullptr;
}

std::string NomeDoMes(const TnNomesMeses& nomes, int mes) {
    return mes >= 1 && mes <= 12 ? nomes[static_cast<std::size_t>(mes)] : "";
}

std::string CondicaoChavesBem(const std::string& coluna, const std::string& chaves) {
    if (rtl::Trim(chaves).empty()) return "";
    return Nutilinclusao::FilterInterval(coluna, chaves, Nutilinclusao::tiNumero, true, 1);
}

std::int64_t ChaveBem(const TField* campo) { return campo->AsLargeInt(); }

// FieldByName is called only for its exception; the field it returns is dropped, and members
// already bound cost no lookup.
void ExigirCampos(TnMapa& mapa, const TnClientDataSet& ds) {
    for (const auto& c : mapa.Campos())
        if (!*c.Membro) ds.FieldByName(c.Nome);
}

}  // namespace Ciap

namespace Ciap {

TnClientDataSet* CarregarLctoBemCredito(std::unique_ptr<TnDMPowerParam>& dm, int empresa, int estab,
                                        rtl::TDateTime inicio, rtl::TDateTime fim, const rtl::Variant& chave) {
    // Emptied first because the reset below would build the new module before destroying the old
    // one. A dataset pointer from an earlier call must not be used after this.
    dm.reset();
    dm.reset(static_cast<TnDMPowerParam*>(Nutilform::CriarDMNovo("TnFisDPGerarLctoBemCretidoTotal", nullptr)));
    TnpqPowerParam* p = dm->Params();
    p->Param("pCodigoEmpresa")->SetAsInteger(empresa);
    p->Param("pCodigoEstab")->SetAsInteger(estab);
    p->Param("pDataInicialPer")->SetAsDate(inicio);
    p->Param("pDataFinalPer")->SetAsDate(fim);
    p->Param("pAtualizaValorMoeda")->SetAsString("1");
    if (!chave.IsNull()) p->Param("pChaveLctoBem")->SetAsString(chave.AsString());
    dm->Executar();
    return dm->Tabela("nClientDataset");
}

}  // namespace Ciap

namespace Ciap {

// For 17 March 2025, kind 1 gives 1 March and any other kind gives 17 March; DateOf drops the time
// of day.
rtl::TDateTime DataValidaCotacao(int tipoCotacao, rtl::TDateTime data) {
    return tipoCotacao == 1 ? rtl::DateOf(rtl::StartOfTheMonth(data)) : rtl::DateOf(data);
}

double ValorMoeda(int codigoMoeda, rtl::TDateTime data) {
    const rtl::Variant tipo = nDMSQLDataSet->PegarValorCampo(
        "MOEDA", "TIPOCOTACAO", "CODIGOMOEDA = " + Nutil::ValorParaSQL(rtl::Variant(codigoMoeda)));
    // A currency whose kind is null counts as 0, so it is looked up by the date itself.
    const int t = tipo.IsNull() ? 0 : static_cast<int>(tipo.AsInteger());
    // The latest quotation: the order is the statement's own, not the caller's.
    TnClientDataSetPtr q = Nutildb::ExecutarSQL(
        "select VALORCOTACAO from COTACAO where CODIGOMOEDA = :pCodigoMoeda and DATACOTACAO <= :pData "
        "order by DATACOTACAO desc",
        {codigoMoeda, rtl::Variant::FromDate(DataValidaCotacao(t, data))});
    if (q->IsEmpty()) return 0;
    q->First();
    return q->Fields(0)->AsFloat();
}

}  // namespace Ciap

namespace Ciap {

void OrdenarPorRegra(TnClientDataSet* ds, int ordem) {
    if (ordem == 1) ds->SetIndexFieldNames("NRPARCELALIMITE;CHAVELCTOBEM");
    else if (ordem == 2) ds->SetIndexFieldNames("NRPARCELALIMITE;DATAENTRADA");
    else if (ordem == 3) ds->SetIndexFieldNames("NRPARCELALIMITE;DESCRLCTOBEM");
}

// Leaves pDescricao empty, so a later title must set it again before printing.
void LinhaEmBranco(TnrwBaseDll& relatorio, int banda) {
    relatorio.RepParam("pDescricao", "");
    TnImpressorBlocos::ImprimirSeCouber(*relatorio.Rep(), banda);
}

void TituloFilial(TnrwBaseDll& relatorio, const std::string& apelido, int banda) {
    relatorio.RepParam("pDescricao", "Filial: " + apelido);
    relatorio.RepPrintSection(banda);
    LinhaEmBranco(relatorio, banda);
}

}  // namespace Ciap
