// The ICMS of the month of an establishment whose ICMS options name PR (the
// quadros of its regime and the ICMS to pay of each assessed sub-period with
// its due date) or the other states ("OT": the generic statement and the
// state debits of the month), each closed by its other and complementary
// operations.
#include "frMonthlyClosingMap.h"

#include "AoSair.h"
#include "Nutil.h"
#include "SysUtils.h"

using namespace rtl;

namespace {

constexpr int kBandaLinhaImposto = 39;
constexpr int kOperacaoInicialPR = 1630, kOperacaoFinalPR = 1726;
constexpr int kOperacaoInicialOutros = 1598, kOperacaoFinalOutros = 1617;
// The statement's lines of the sub-period totals; the second holds the value.
constexpr int kLinhaTotaisInicial = 1700, kLinhaImpostoPR = 1701;

struct TQuadroPR {
    const char* Legenda;
    int Inicial, Final;  // its lines' codes
};
const TQuadroPR kQuadrosNormal[] = {{"Quadro 9 - Débitos ICMS", 1633, 1680}, {"Quadro 10 - Crédito ICMS", 1690, 1699}};
const TQuadroPR kQuadrosSimples[] = {{"Quadro 8 - Débitos ICMS", 1640, 1676}};

std::string FiltroCodigos(int inicial, int final) {
    return "CODIGO >= " + Nutil::ValorParaFiltro(Variant(inicial), TFieldType::ftInteger) +
           " and CODIGO <= " + Nutil::ValorParaFiltro(Variant(final), TFieldType::ftInteger);
}

bool ComecaCom(const std::string& texto, const char* prefixo) {
    return texto.compare(0, std::char_traits<char>::length(prefixo), prefixo) == 0;
}

}  // namespace

TnClientDataSet* TfrMonthlyClosingMap::ExecutarProvedorMeses(Nfederal::TnProvedor& provedor) {
    if (!provedor.Criado()) provedor.Param("pDetalhar").SetAsInteger(0);
    provedor.Param("pCompetenciaIni").SetAsDate(FDataInicial);
    provedor.Param("pCompetenciaFim").SetAsDate(FDataFinal);
    provedor.Param("pCodigoEmpresa").SetAsInteger(FCodigoEmpresa);
    provedor.Param("pCodigoEstab").SetAsInteger(FCodigoEstab);
    provedor.Executar();
    TnClientDataSet& dados = provedor.Tabela("cdsDados");
    return dados.IsEmpty() ? nullptr : &dados;
}

void TfrMonthlyClosingMap::ImprimirICMSPR() {
    if (!OpcaoEmVigor(1) || CampoOpcao(ixOpc_Estado) != "PR" || !ExistePeriodoApurado(1)) return;
    TnClientDataSet* dados = ExecutarProvedorMeses(FDMICMSPR);
    if (!dados) return;
    FCabecalhoImpresso = false;
    const std::string regime = AnsiUpperCase(CampoOpcao(ixOpc_RegimeApuracao));
    std::span<const TQuadroPR> quadros;
    if (ComecaCom(regime, "NORMAL")) {
        RepParam("RSubTitulo", "IMPOSTOS ESTADUAIS - ICMS/PR - NORMAL");
        quadros = kQuadrosNormal;
    } else if (ComecaCom(regime, "SIMPLES")) {
        RepParam("RSubTitulo", "IMPOSTOS ESTADUAIS - ICMS/PR - SIMPLES");
        quadros = kQuadrosSimples;
    } else {
        // No quadro of its own: the totals that follow still stand under PR.
        RepParam("RSubTitulo", "IMPOSTOS ESTADUAIS - ICMS/PR");
    }
    for (const TQuadroPR& q : quadros)
        ImprimirQuadroDescricaoValor(RepParam("RSubTitulo"), q.Legenda, dados, true, false,
                                     FiltroCodigos(q.Inicial, q.Final), 0);
    ImprimirTotaisICMSPR();
    ImprimirOutrasOperacoes(kOperacaoInicialPR, kOperacaoFinalPR, curOutraOperacaoPR, "OUTRAOPERACAOICMSPR", "");
    ImprimirOperacoesComplementares(kOperacaoInicialPR, kOperacaoFinalPR);
    FecharSecao();
}

void TfrMonthlyClosingMap::ImprimirTotaisICMSPR() {
    TnClientDataSet& dados = FDMICMSPR.Tabela("cdsDados");
    // The index and the filter hold for this step alone, also when it fails
    // (the filter goes first).
    const auto semIndice = AoSair([&dados] { dados.SetIndexFieldNames(""); });
    dados.SetIndexFieldNames("CODIGO");
    const TnFiltroBloco totais(&dados, FiltroCodigos(kLinhaTotaisInicial, kLinhaImpostoPR));
    if (dados.IsEmpty()) return;
    CarregarTotalPorData(kOperacaoInicialPR, kOperacaoFinalPR, curTotalICMSPR, "TOTALICMSPR");
    if (curTotalICMSPR->IsEmpty()) return;
    const TnClientDataSet& opcao = *cdsOpcaoTributaria;
    CarregarImpostoVencimento(static_cast<int>(opcao.Fields(ixOpc_CodigoImposto)->AsInteger()),
                              static_cast<int>(opcao.Fields(ixOpc_VariacaoImposto)->AsInteger()));
    if (curImpostoVcto->IsEmpty()) return;

    const int ultima = dados.FieldCount() - 1;
    int coluna = PrimeiraColunaSubPeriodo(dados, true);
    const int periodo = static_cast<int>(opcao.Fields(ixOpc_PeriodoApuracao)->AsInteger());
    const std::string imposto = CampoOpcao(ixOpc_CodigoImposto) + "/" + CampoOpcao(ixOpc_VariacaoImposto);
    bool cabecalho = false;
    TnClientDataSet& sub = *curTotalICMSPR;
    for (sub.First(); !sub.Eof(); sub.Next()) {
        LimparLinha();
        const double valor = dados.FindKey({Variant(kLinhaImpostoPR)}) ? dados.Fields(coluna)->AsFloat() : 0.0;
        if (valor > 0) {
            if (!cabecalho) ImprimirCabecalhoQuadro();
            cabecalho = true;
            RepParam("R1", imposto);
            RepParam("R2", curImpostoVcto->FindKey({Variant::FromDate(sub.Fields(ixTI_DataTotal)->AsDateTime())})
                               ? curImpostoVcto->Fields(ixIV_VencimentoQuota1)->AsString()
                               : std::string());
            RepParam("R3", FormatFloat("#,##0.00", valor));
            RepPrintSection(kBandaLinhaImposto);
        }
        // Each sub-period of a ten-day or fortnightly month has its column.
        if ((periodo == 1 || periodo == 2) && coluna < ultima) ++coluna;
    }
}

void TfrMonthlyClosingMap::ImprimirICMSOutrosEstados() {
    if (!OpcaoEmVigor(1) || CampoOpcao(ixOpc_Estado) != "OT" || !ExistePeriodoApurado(1)) return;
    TnClientDataSet* dados = ExecutarProvedorMeses(FDMICMSOutros);
    if (!dados) return;
    FCabecalhoImpresso = false;
    RepParam("RSubTitulo", "IMPOSTOS ESTADUAIS - ICMS/OUTROS ESTADOS");
    ImprimirQuadroDescricaoValor(RepParam("RSubTitulo"), "", dados, true, false, "", 0);
    ImprimirDebitos(curDebitoEstadual, "DEBITOESTADUAL");
    ImprimirOutrasOperacoes(kOperacaoInicialOutros, kOperacaoFinalOutros, curOutraOperacaoOutros, "", "");
    ImprimirOperacoesComplementares(kOperacaoInicialOutros, kOperacaoFinalOutros);
    FecharSecao();
}
