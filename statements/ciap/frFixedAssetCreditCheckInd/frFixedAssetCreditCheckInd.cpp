/*
 * Lists one month's fixed assets whose credit is held in a currency, a band for each, and closes
 * with a total line. LerParametros turns two dates into the listing period and two quotation days,
 * and OpcaoCiap settles whether components count. ImprimirBens reads those members while it walks
 * the rows, so both must have run before it.
 */
#include "frFixedAssetCreditCheckInd.h"

#include "DateUtils.h"
#include "Nutilciap.h"
#include "SysUtils.h"
#include "TnCiap.h"
#include "TnTotalizador.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrFixedAssetCreditCheckInd)

namespace {

constexpr int kBandaBem = 8;
constexpr int kBandaTotal = 9;
const char* const kMoeda = "#,##0.00";
const char* const kParcelas = "#0";

}  // namespace

// Names the parameters LerParametros reads and the bands and variables ImprimirBens fills; a name
// added there belongs here too.
TnrwNomesUsados TfrFixedAssetCreditCheckInd::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pDataAnterior", "pDataAtual", "pOrdenar", "pChaveBem", "pConsiderarBaixados"};
    n.Bandas = {kBandaBem, kBandaTotal, kBandaTexto};
    n.Variaveis = {"pDescricao",      "pChaveLctoBem",       "pEspecieNF",      "pNumeroNF",
                   "pDataEntrada",    "pTotalCredito",       "pParcelasCreditadas", "pSaldoCreditado",
                   "pParcelasCreditar", "pSaldoCreditar",    "pCreditoMensal",  "pValorVariacao"};
    return n;
}

TnPeriodoConferencia TfrFixedAssetCreditCheckInd::LerParametros() {
    TnPeriodoConferencia p;
    // pDataAnterior alone sets the listed month, while pDataAtual only picks the second quotation.
    // With 15/01/2025 and 20/02/2025 the period is 01/01 to 31/01/2025 and the quotations are
    // those of 01/01 and 01/02.
    const TDateTime anterior = ParamData("pDataAnterior");
    p.DataInicial = anterior ? DateOf(StartOfTheMonth(anterior)) : 0;
    // EndOfTheMonth carries the day's last instant; DateOf cuts it to the plain date.
    p.DataFinal = anterior ? DateOf(EndOfTheMonth(anterior)) : 0;
    const TDateTime atual = ParamData("pDataAtual");
    FCotacaoInicial = anterior ? StartOfTheMonth(anterior) : 0;
    FCotacaoFinal = atual ? StartOfTheMonth(atual) : 0;
    p.Ordenar = ParamInteiro("pOrdenar", 1);
    // A key of 0 or none leaves ChaveLctoBem unset, so the listing is not narrowed to one asset.
    if (const int chave = ParamInteiro("pChaveBem", 0)) p.ChaveLctoBem = chave;
    FConsiderarBaixados = ParamInteiro("pConsiderarBaixados", 0) == 1;
    return p;
}

TnOpcoesCabecalho TfrFixedAssetCreditCheckInd::OpcoesCabecalho(const std::string& estabs) {
    return TnOpcoesCabecalho{.Bandas = {11, 11}, .Numero2 = 1, .Numero3 = 1, .Estabelecimentos = estabs};
}

void TfrFixedAssetCreditCheckInd::OpcaoCiap(TnUtilCIAP& ciap) {
    ciap.EhOptanteCIAP();
    // The option is inverted: components are skipped when it gives them no credit.
    FIgnoraRegistro = !ciap.GetGeraCredCiapComp();
}

void TfrFixedAssetCreditCheckInd::ImprimirBens(TnClientDataSet& ds) {
    const TField* chave = ds.FieldByName("ChaveLctoBem");
    const TField* especie = ds.FieldByName("EspecieNF");
    const TField* nf = ds.FieldByName("NumeroNF");
    const TField* entrada = ds.FieldByName("DataEntrada");
    const TField* descr = ds.FieldByName("DescrLctoBem");
    const TField* venda = ds.FieldByName("DataVenda");
    const TField* ident = ds.FieldByName("IdentificacaoMercadoria");
    const TField* moeda = ds.FieldByName("CodigoMoeda");
    TField* totalCredito = ds.FieldByName("TotalCredito");
    const TField* parcCred = ds.FieldByName("NrParcelaCred");
    TField* saldoCred = ds.FieldByName("ValorCreditoCred");
    const TField* parcACred = ds.FieldByName("NrParcelaACred");
    TField* saldoACred = ds.FieldByName("ValorCreditoACred");
    TField* creditoInd = ds.FieldByName("ValorCreditoInd");
    // The establishment's total: the lines' sums and their count.
    double variacao = 0;
    // Somar takes the columns from the current row, and the variation through a reference to
    // variacao. That variable therefore lives outside the loop and must hold the row's figure
    // before Somar runs.
    TnTotalizador t(&ds);
    t.Coluna("pTotalCredito", totalCredito, kMoeda);
    t.Coluna("pSaldoCreditado", saldoCred, kMoeda);
    t.Coluna("pSaldoCreditar", saldoACred, kMoeda);
    t.Coluna("pCreditoMensal", creditoInd, kMoeda);
    t.Coluna("pValorVariacao", [&] { return variacao; }, kMoeda);
    const int linhas = t.Coluna("", [] { return 1.0; });
    for (ds.First(); !ds.Eof(); ds.Next()) {
        // Without the written-off assets: those sold or lost by the period's
        // end are out, those written off after it were still in use then.
        const TDateTime baixa = venda->AsDateTime();
        // A sale on 20/01/2025 drops the asset from January's list, one on 10/03/2025 does not; a
        // date of 0 means no write-off. The component test applies even when written-off assets
        // are asked for. Skipped rows never reach Somar, so the total matches the printed lines.
        if ((!FConsiderarBaixados && baixa != 0 && baixa <= DataFinal()) ||
            (FIgnoraRegistro && ident->AsInteger() == TnUtilCIAP::kComponente))
            continue;
        RepParam("pChaveLctoBem", chave->AsString());
        RepParam("pEspecieNF", especie->AsString());
        RepParam("pNumeroNF", FormatFloat("000000", nf->AsInteger()));
        RepParam("pDataEntrada", entrada->AsString());
        RepParam("pDescricao", descr->AsString());
        const int m = moeda->AsInteger();
        // Monthly credit times installments still to credit times the change in quotation: 10.00 *
        // 45 * (2.5 - 2) = 225.00. A month without a quotation counts as 0, so 10.00 * 23 * (3 -
        // 0) = 690.00.
        variacao =
            creditoInd->AsFloat() * parcACred->AsInteger() *
            (Ciap::ValorMoeda(m, FCotacaoFinal) - Ciap::ValorMoeda(m, FCotacaoInicial));
        RepParam("pTotalCredito", FormatFloat(kMoeda, totalCredito->AsFloat()));
        RepParam("pParcelasCreditadas", FormatFloat(kParcelas, parcCred->AsInteger()));
        RepParam("pSaldoCreditado", FormatFloat(kMoeda, saldoCred->AsFloat()));
        RepParam("pParcelasCreditar", FormatFloat(kParcelas, parcACred->AsInteger()));
        RepParam("pSaldoCreditar", FormatFloat(kMoeda, saldoACred->AsFloat()));
        RepParam("pCreditoMensal", FormatFloat(kMoeda, creditoInd->AsFloat()));
        RepParam("pValorVariacao", FormatFloat(kMoeda, variacao));
        RepPrintSection(kBandaBem);
        t.Somar();
    }
    // The test is on the count of lines, not on an amount, so assets whose figures are all zero
    // still get their total, and an establishment with no printed line gets neither total nor
    // blank line.
    if (t.TotalGeral(linhas) == 0) return;
    RepParam("pDescricao", "*** Total");
    t.MostrarGeral(*GetParams());
    RepPrintSection(kBandaTotal);
    Ciap::LinhaEmBranco(*this, kBandaTexto);
}
