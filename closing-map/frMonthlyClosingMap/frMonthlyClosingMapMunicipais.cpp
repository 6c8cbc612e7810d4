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
constexpr int kBandaColunasRetencao = 18;
constexpr int kBandaRetencao = 19;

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
