#include "TnCiap.h"

#include "Nutilform.h"
#include "Nutilinclusao.h"
#include "TnDMPowerParam.h"
#include "SysUtils.h"
#include "TnClientDataSet.h"

namespace Ciap {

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

void ExigirCampos(TnMapa& mapa, const TnClientDataSet& ds) {
    for (const auto& c : mapa.Campos())
        if (!*c.Membro) ds.FieldByName(c.Nome);
}

}  // namespace Ciap

namespace Ciap {

TnClientDataSet* CarregarLctoBemCredito(std::unique_ptr<TnDMPowerParam>& dm, int empresa, int estab,
                                        rtl::TDateTime inicio, rtl::TDateTime fim, const rtl::Variant& chave) {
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
