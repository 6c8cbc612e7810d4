// The municipal taxes of the month (the ISSQN assessment, the municipal
// debits, the other and complementary operations of the municipal codes),
// the debits table they share with the state sections, and the EFD
// retentions the real-profit or presumed-profit section of the month kept.
#include "frMonthlyClosingMap.h"

#include "AoSair.h"
#include "Exception.h"
#include "Nutildb.h"
#include "SysUtils.h"

using namespace rtl;

namespace {

constexpr int kISS = 2;
constexpr int kLucroReal = 32;
constexpr int kBandaSeparador = 9;
constexpr int kBandaSonda = 11;
constexpr int kBandaLinhaValor = 13;
constexpr int kBandaColunasRetencao = 18;
constexpr int kBandaRetencao = 19;
constexpr int kBandaColunasDebito = 28;
constexpr int kBandaDebito = 29;

// The debits of an establishment whose period starts in the month; a
// municipal debit only when it is one of its own (FORMADEBITO 2).
std::string SqlDebitos(const std::string& tabela) {
    const std::string nome = Trim(tabela);
    if (nome != "DEBITOMUNICIPAL" && nome != "DEBITOESTADUAL")
        throw Exception("Tabela de débitos não prevista: " + tabela);
    return "select CODIGOIMPOSTO ,VARIACAOIMPOSTO ,DATAVENCIMENTO ,VALORDEBITO ,DATALCTOCTR ,DATAFINAL from " + nome +
           " where CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB = :pCodigoEstab and DATALCTOCTR between "
           ":pDataInicial and :pDataFinal " +
           (nome == "DEBITOMUNICIPAL" ? "and FORMADEBITO = 2" : "");
}

}  // namespace

void TfrMonthlyClosingMap::ImprimirImpostosMunicipais() {
    if (!OpcaoEmVigor(kISS) || !ExistePeriodoApurado(kISS)) return;
    if (!FDMISSQN.Criado()) FDMISSQN.Param("pDetalhar").SetAsInteger(FImprimirDetalhamento);
    FDMISSQN.Param("pCompetenciaIni").SetAsDate(FDataInicial);
    FDMISSQN.Param("pCompetenciaFim").SetAsDate(FDataFinal);
    FDMISSQN.Param("pCodigoEmpresa").SetValue(IntToStr(FCodigoEmpresa));
    FDMISSQN.Param("pCodigoEstab").SetValue(IntToStr(FCodigoEstab));
    FDMISSQN.Executar();
    // The debits open the section under its subtitle when the assessment
    // printed nothing.
    FCabecalhoImpresso = false;
    RepParam("RSubTitulo", "IMPOSTOS MUNICIPAIS");
    ImprimirQuadroDescricaoValor("IMPOSTOS MUNICIPAIS", "Apuração do ISSQN", &FDMISSQN.Tabela("cdsDados"), true,
                                 false, "", 0);
    ImprimirDebitos(curDebitoMunicipal, "DEBITOMUNICIPAL");
    ImprimirOutrasOperacoes(440, 475, curOutraOperacaoFis, "", "");
    ImprimirOperacoesComplementares(440, 475);
    FecharSecao();
}

void TfrMonthlyClosingMap::CarregarDebitos(TnClientDataSetPtr& cursor, const std::string& tabela) {
    const TVariantArray valores{FCodigoEmpresa, FCodigoEstab, Variant::FromDate(FDataInicial),
                                Variant::FromDate(FDataFinal)};
    if (cursor) return Nutildb::RefreshSQL(cursor, valores);
    cursor = Nutildb::ExecutarSQL(SqlDebitos(tabela), valores);
    cursor->SetIndexFieldNames("CODIGOIMPOSTO;VARIACAOIMPOSTO");
    ixDeb_CodigoImposto = cursor->FieldByName("CODIGOIMPOSTO")->Index();
    ixDeb_VariacaoImposto = cursor->FieldByName("VARIACAOIMPOSTO")->Index();
    ixDeb_DataVencimento = cursor->FieldByName("DATAVENCIMENTO")->Index();
    ixDeb_ValorDebito = cursor->FieldByName("VALORDEBITO")->Index();
    ixDeb_DataInicial = cursor->FieldByName("DATALCTOCTR")->Index();
    ixDeb_DataFinal = cursor->FieldByName("DATAFINAL")->Index();
}

void TfrMonthlyClosingMap::ImprimirDebitos(TnClientDataSetPtr& cursor, const std::string& tabela) {
    CarregarDebitos(cursor, tabela);
    if (cursor->IsEmpty()) return;
    DefinirDetalheCabecalho(kBandaColunasDebito);
    if (!Rep()->SuppressPageEnd && !Rep()->DelphiCanPrintSection(kBandaSonda)) {
        Rep()->SetCSLIsPageEnd(true);  // the page header prints the head
    } else if (!FCabecalhoImpresso) {
        ImprimirCabecalhoSecao();
    } else {
        ImprimirSubTituloVazio();
        ImprimirBandaCabecalho({kBandaColunasDebito});
    }
    TnClientDataSet& ds = *cursor;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        RepParam("R1", FormatDateTime("dd", ds.Fields(ixDeb_DataInicial)->AsDateTime()) + " a " +
                           ds.Fields(ixDeb_DataFinal)->AsString());
        RepParam("R2", PegarDescrImposto(ds.Fields(ixDeb_CodigoImposto)->AsInteger(),
                                         ds.Fields(ixDeb_VariacaoImposto)->AsInteger()));
        RepParam("R3", ds.Fields(ixDeb_DataVencimento)->AsString());
        RepParam("R4", TnImpressorBlocos::Valor(ds.Fields(ixDeb_ValorDebito)->AsFloat()));
        Rep()->RepPrintSection(kBandaDebito);
    }
}

void TfrMonthlyClosingMap::ImprimirRetencoesEFD() {
    // The month's copies go with the month, also when printing them fails.
    auto liberar = AoSair([this] {
        FCdsRetencaoPIS.reset();
        FCdsRetencaoCOFINS.reset();
    });
    const auto comLinhas = [](const TnClientDataSetPtr& t) { return t && !t->IsEmpty(); };
    if (!FDetalhaRetencao || (!comLinhas(FCdsRetencaoPIS) && !comLinhas(FCdsRetencaoCOFINS))) return;
    RepParam("R1", "Retenções EFD");
    RepParam("R2", "");
    // The kind of debit is the real profit's column.
    const bool real = OpcaoEmVigor(kLucroReal);
    for (const char* nome : {"Etiqueta79", "Etiqueta80"})
        if (TnpqObjeto* o = Rep()->ObjectByName(nome)) o->Visible = real;
    FBlocos.IniciarNaPagina({kBandaLinhaValor, 1, kBandaSeparador, 1, 16, 1, 17, 1});
    Rep()->RepPrintSection(kBandaLinhaValor);
    Rep()->RepPrintSection(kBandaColunasRetencao);
    if (FCdsRetencaoPIS) ImprimirRetencoes(*FCdsRetencaoPIS, "PIS/Pasep", real);
    if (FCdsRetencaoCOFINS) ImprimirRetencoes(*FCdsRetencaoCOFINS, "COFINS", real);
    Rep()->RepPrintSection(kBandaSeparador);
}

void TfrMonthlyClosingMap::ImprimirRetencoes(TnClientDataSet& retidos, const std::string& legenda, bool tipoDebito) {
    const std::map<std::string, std::string> naturezas = Nfederal::NaturezasRetencao(retidos);
    TField* natureza = retidos.FieldByName("IndNatRet");
    TField* debito = retidos.FieldByName("TipoDebito");
    TnBloco b;
    b.Dados = &retidos;
    b.Abertura = [this, &legenda] {
        RepParam("R1", legenda);
        RepParam("R2", "");
        Rep()->RepPrintSection(kBandaLinhaValor);
    };
    // A code the field's list lacks has no description.
    b.AntesLinha = [&] {
        const auto it = naturezas.find(natureza->AsString());
        RepParam("R2", it != naturezas.end() ? it->second : std::string());
        RepParam("R4", tipoDebito ? debito->AsString() : std::string());
    };
    using F = TnFormatoColuna;
    b.Colunas = {{"R1", "DataLctoFis"},          {"R3", "PrRecRet"},           {"R5", "VlRetApu", F::Valor},
                 {"R6", "VlRetDed", F::Valor},   {"R7", "VlRetPer", F::Valor}, {"R8", "VlRetDComp", F::Valor},
                 {"R9", "SldRet", F::Valor}};
    b.BandaLinha = kBandaRetencao;
    FBlocos.Imprimir(b);
}
