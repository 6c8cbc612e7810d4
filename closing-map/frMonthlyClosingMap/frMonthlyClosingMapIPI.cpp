// The IPI of the establishment's month: the statement of each assessed
// sub-period, then a line a sub-period (ten-day, fortnightly or monthly)
// with its tax, the first quota's due date and the balances of the
// provider's statement, and the IPI operation codes' other and
// complementary operations.
#include "frMonthlyClosingMap.h"

#include "SysUtils.h"

using namespace rtl;

namespace {

constexpr int kCodigoIPI = 10;
constexpr int kOperacaoInicial = 420, kOperacaoFinal = 435;
constexpr int kBandaColunas = 24;
constexpr int kBandaLinha = 25;
// The statement's lines the sub-period's line shows, in its order: the
// debit balance, the tax to pay and the credit balance.
constexpr int kLinhasValores[] = {432, 434, 433};

}  // namespace

int TfrMonthlyClosingMap::PrimeiraColunaSubPeriodo(const TnClientDataSet& dados, bool noInicio) {
    // The sub-periods' columns close the dataset: three ten-day periods,
    // two fortnights or the month.
    const int n = dados.FieldCount();
    const std::string ultima = AnsiUpperCase(dados.Fields(n - 1)->FieldName());
    const auto tipo = [&](const char* t) {
        const std::size_t onde = ultima.find(t);
        return noInicio ? onde == 0 : onde != std::string::npos;
    };
    if (tipo("DEC")) return n - 3;
    if (tipo("QUI")) return n - 2;
    return n - 1;
}

void TfrMonthlyClosingMap::ImprimirIPI() {
    if (!OpcaoEmVigor(kCodigoIPI) || !ExistePeriodoApurado(kCodigoIPI)) return;
    const TnClientDataSet& opcao = *cdsOpcaoTributaria;
    const int periodo = static_cast<int>(opcao.Fields(ixOpc_PeriodoApuracao)->AsInteger());
    const int codigo = static_cast<int>(opcao.Fields(ixOpc_CodigoImposto)->AsInteger());
    const int variacao = static_cast<int>(opcao.Fields(ixOpc_VariacaoImposto)->AsInteger());
    const std::string imposto =
        IntToStr(codigo) + "/" + IntToStr(variacao) + " - " + opcao.Fields(ixOpc_Descricao)->AsString();

    // The detail asked for holds from the month the provider was made.
    if (!FDMIPI.Criado()) FDMIPI.Param("pDetalhar").SetAsInteger(FImprimirDetalhamento);
    FDMIPI.Param("pCompetenciaIni").SetAsDate(FDataInicial);
    FDMIPI.Param("pCompetenciaFim").SetAsDate(FDataFinal);
    FDMIPI.Param("pCodigoEmpresa").SetValue(IntToStr(FCodigoEmpresa));
    FDMIPI.Param("pCodigoEstab").SetValue(IntToStr(FCodigoEstab));
    FDMIPI.Executar();
    TnClientDataSet& dados = FDMIPI.Tabela("cdsDados");
    dados.SetIndexFieldNames("CODIGO");
    if (dados.IsEmpty()) return;
    CarregarTotalPorData(kOperacaoInicial, kOperacaoFinal, curTotalIPI, "TOTALIPI");
    if (curTotalIPI->IsEmpty()) return;
    CarregarImpostoVencimento(codigo, variacao);
    if (curImpostoVcto->IsEmpty()) return;

    ImprimirIPIPorPeriodo(dados);

    FCabecalhoImpresso = false;
    RepParam("RSubTitulo", "IMPOSTOS FEDERAIS - IPI");
    DefinirDetalheCabecalho(kBandaColunas);
    ImprimirCabecalhoSecao();
    int coluna = PrimeiraColunaSubPeriodo(dados, false);
    TnClientDataSet& totais = *curTotalIPI;
    for (totais.First(); !totais.Eof(); totais.Next()) {
        // A sub-period without its due date prints nothing and keeps the
        // column for the next.
        if (!curImpostoVcto->FindKey({totais.Fields(ixTI_DataTotal)->Value()})) continue;
        const TField* valores = dados.Fields(coluna);
        const TDateTime inicio = curImpostoVcto->Fields(ixIV_PeriodoApuracaoInicial)->AsDateTime();
        RepParam("R1", periodo == 1 || periodo == 2
                           ? valores->FieldName()
                           : FormatDateTime("dd", inicio) + " a " +
                                 curImpostoVcto->Fields(ixIV_PeriodoApuracaoFinal)->AsString());
        RepParam("R2", imposto);
        RepParam("R3", curImpostoVcto->Fields(ixIV_VencimentoQuota1)->AsString());
        for (int i = 0; i < 3; ++i) {
            const double v = dados.FindKey({Variant(kLinhasValores[i])}) ? dados.Fields(coluna)->AsFloat() : 0.0;
            RepParam("R" + IntToStr(i + 4), FormatFloat("#,##0.00", v));
        }
        RepPrintSection(kBandaLinha);
        ++coluna;
    }
    ImprimirOutrasOperacoes(kOperacaoInicial, kOperacaoFinal, curOutraOperacaoFis, "", "");
    ImprimirOperacoesComplementares(kOperacaoInicial, kOperacaoFinal);
    FecharSecao();
}
