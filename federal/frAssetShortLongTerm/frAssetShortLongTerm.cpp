/*
 * Splits each establishment's outstanding asset credit, for one base month, into the part that
 * falls within twelve instalments and the part beyond. Iniciar reads the parameters once; each
 * establishment's walk then loads the provider's rows, drops those the month rules out and groups
 * the rest by rule and asset. Rows print nothing themselves: an asset's line comes out as its
 * group closes, then the rule's total and at last the establishment's. The ix fields taken from
 * the provider's rows are shared by these steps and hold only from CarregarLctoBem until
 * FimDaPassagem frees the provider.
 */
#include "frAssetShortLongTerm.h"

#include "Nutilciap.h"
#include "SysUtils.h"
#include "TnCiap.h"
#include "TnTotalizador.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrAssetShortLongTerm)

namespace {

constexpr int kBandaBem = 9;
constexpr int kBandaTotal = 10;
constexpr int kBandaTexto = 11;
// The instalments the short term covers.
constexpr int kMesesCurtoPrazo = 12;

}  // namespace

TfrAssetShortLongTerm::TfrAssetShortLongTerm(TnrwReport* _ARep) : TnListagem(_ARep) {
    Passada().Possuir(ADM);
    Passada().Possuir(FCabecalho);
    Passada().Emprestar(curLctoBemCredito);
}

TnrwNomesUsados TfrAssetShortLongTerm::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pMesAnoBase", "pListarSomenteTotais", "pChaveLctoBem", "pOrdenar"};
    n.Bandas = {TnrwReport::PageHeaderBand, kBandaBem, kBandaTotal, kBandaTexto};
    n.Variaveis = {"RTexto",        "RChaveBem",  "RNumeroNF",   "REspecieNF",  "RDataEntrada",
                   "RValorCredito", "RMesesUsado", "RValorUsado", "RCurtoPrazo", "RLongoPrazo"};
    return n;
}

void TfrAssetShortLongTerm::Iniciar() {
    // Any day of the month will do: 15/06/2025 gives 01/06/2025 as the first day and the last
    // moment of 30/06/2025 as the end.
    const TDateTime base = ParamDataExigida("pMesAnoBase");
    FDataInicial = DateOf(StartOfTheMonth(base));
    FDataFinal = EndOfTheMonth(base);
    // "1" converts to a number, so no branch line is printed; "1;2", "1..3" and an empty text all
    // fall back to 0 and get one.
    const std::string estabs = Trim(RepParam("pCodigoEstab"));
    // One establishment named: its pages say which it is; a list or none
    // names each establishment above its assets.
    FMultiplaSelecaoFilial = StrToIntDef(estabs, 0) == 0;
    FListarSomenteTotais = ParamInteiro("pListarSomenteTotais", 0) == 1;
    FChaveBem = RepParam("pChaveLctoBem");
    FOrdenar = ParamInteiro("pOrdenar", 0);
    const TnClientDataSet* cursor = CursorPrincipal();
    ixCodigoEstab = cursor->FieldByName("CODIGOESTAB");
    ixCodigoEmpresa = cursor->FieldByName("CODIGOEMPRESA");
    ixApelidoEstab = cursor->FieldByName("APELIDOESTAB");
    FCabecalho = std::make_unique<TnCabecalhoRelatorio>(
        Rep(), TnOpcoesCabecalho{.Bandas = {12, 12}, .BandaColunas = -1, .Numero2 = 1, .Numero3 = 1,
                                 .Estabelecimentos = estabs});
    Ligar(Rep()->AfterSection, &TfrAssetShortLongTerm::DoAfterSection);
}

bool TfrAssetShortLongTerm::PaginaPorEmpresa() const { return !Rep()->SuppressPageEnd; }

void TfrAssetShortLongTerm::IniciarPassagem() {
    FCodigoEstab = ixCodigoEstab->AsInteger();
    FCodigoEmpresa = ixCodigoEmpresa->AsInteger();
    // Components of assets stay only where the establishment's CIAP option
    // credits them.
    TnUtilCIAP* ciap = Nutilciap::ControleCIAP();
    // The company, establishment and date must be set before CreditarComponentes is asked, since
    // its answer depends on the establishment's option. CarregarLctoBem needs the resulting
    // FIgnoraRegistro for its filter, so it runs last.
    ciap->SetCodigoEmpresa(FCodigoEmpresa);
    ciap->SetCodigoEstab(FCodigoEstab);
    ciap->SetDataInicial(FDataInicial);
    FIgnoraRegistro = !ciap->CreditarComponentes();
    FCabecalho->Executar(FCodigoEmpresa);
    CarregarLctoBem();
}

void TfrAssetShortLongTerm::CarregarLctoBem() {
    // The provider gets the last day without its time, while the filter below compares with the
    // last moment of that day. An empty key goes as a Null Variant, not as an empty text.
    curLctoBemCredito = Ciap::CarregarLctoBemCredito(ADM, FCodigoEmpresa, FCodigoEstab, FDataInicial,
                                                     DateOf(FDataFinal), FChaveBem.empty() ? Variant() : Variant(FChaveBem));
    TnClientDataSet& ds = *curLctoBemCredito;
    // The rule comes first whatever the order asked: a rule's assets must be
    // together for its total to be one line.
    if (FOrdenar >= 1 && FOrdenar <= 3) {
        Ciap::OrdenarPorRegra(&ds, FOrdenar);
    } else {
        // Any other order keeps the provider's own index behind the rule, so assets stay in its
        // sequence within each rule.
        const std::string ordem = ds.IndexFieldNames();
        ds.SetIndexFieldNames(ordem.empty() ? "NRPARCELALIMITE" : "NRPARCELALIMITE;" + ordem);
    }
    ixChaveLctoBem = ds.FieldByName("ChaveLctoBem");
    ixDescrBem = ds.FieldByName("DescrLctoBem");
    ixNumeroNF = ds.FieldByName("NumeroNF");
    ixEspecieNF = ds.FieldByName("EspecieNF");
    ixDataLctoFis = ds.FieldByName("DataEntrada");
    ixValorCredito = ds.FieldByName("ValorCredito");
    ixTotalCredito = ds.FieldByName("TotalCredito");
    ixNrParcelaLimite = ds.FieldByName("NrParcelaLimite");
    ixRegraCalculo = ixNrParcelaLimite;
    ixNrParcela = ds.FieldByName("NrParcela");
    ixNrParcelaCred = ds.FieldByName("NrParcelaCred");
    ixNrParcelaACred = ds.FieldByName("NrParcelaACred");
    ixValorCreditoNCred = ds.FieldByName("ValorCreditoNCred");
    ixValorCreditoCred = ds.FieldByName("ValorCreditoCred");
    ixValorCreditoACred = ds.FieldByName("ValorCreditoACred");
    ixValorCreditoPeriodo = ds.FieldByName("ValorCreditoPeriodo");
    ixCodigoMoeda = ds.FieldByName("CodigoMoeda");
    ixTotalCreditoInd = ds.FieldByName("TotalCreditoInd");
    ixValorCreditoInd = ds.FieldByName("ValorCreditoInd");
    ixDataVenda = ds.FieldByName("DataVenda");
    ixIdentificacaoMercadoria = ds.FieldByName("IdentificacaoMercadoria");
    // Out: the assets whose instalments all lie before the end of the base
    // month, those sold before it, and components where they take no credit.
    for (ds.First(); !ds.Eof();) {
        const TDateTime venda = ixDataVenda->AsDateTime();
        // Entered on 30/06/2021 with 48 instalments, an asset reaches 30/06/2025 at midnight,
        // before the month's last moment, and goes out; entered on 01/07/2021 it stays. A sale
        // date of 0 means not sold. Delete already moves to the following row, so calling Next
        // after it would skip one.
        if (IncMonth(ixDataLctoFis->AsDateTime(), ixNrParcela->AsInteger()) < FDataFinal ||
            (venda != 0 && venda < FDataFinal) ||
            (FIgnoraRegistro && ixIdentificacaoMercadoria->AsInteger() == TnUtilCIAP::kComponente))
            ds.Delete();
        else
            ds.Next();
    }
}

// With instalments of 100,00 the limit is 1.200,00: of 1.500,00 still to appropriate it gives
// 1.200,00, and of 900,00 all 900,00.
double TfrAssetShortLongTerm::CurtoPrazo() const {
    const double m = ixValorCredito->AsFloat() * kMesesCurtoPrazo, r = ixValorCreditoACred->AsFloat();
    return r > m ? m : r;
}

// The complement of CurtoPrazo, so the two add up to the credit still to appropriate: 1.500,00
// leaves 300,00 here, 900,00 leaves 0.
double TfrAssetShortLongTerm::LongoPrazo() const {
    const double m = ixValorCredito->AsFloat() * kMesesCurtoPrazo, r = ixValorCreditoACred->AsFloat();
    return r > m ? r - m : 0;
}

// The rule's group, and inside it the asset's: the asset's line at its last
// row, with that row's figures however many rows the provider gave it.
void TfrAssetShortLongTerm::DefinirTotais(TnTotalizador& totais, TnClientDataSet&) {
    totais.Grupo("regra", ixNrParcelaLimite, {}, [this, &totais] {
        RepParam("RTexto", "*** Totais da regra de cálculo " + DescricaoRegra(ixRegraCalculo->AsInteger()));
        totais.Mostrar(*GetParams(), totais.Nivel());
        RepPrintSection(kBandaTotal);
        ImprimirLinhaEmBranco();
    });
    // Filled as the asset's group opens and printed as it closes. RTexto also carries the branch
    // line and the total captions, so it has to be set again for each asset.
    auto cabecalho = [this] {
        if (FListarSomenteTotais) return;
        RepParam("RChaveBem", ixChaveLctoBem->AsString());
        RepParam("RNumeroNF", ixNumeroNF->AsString());
        RepParam("REspecieNF", ixEspecieNF->AsString());
        RepParam("RDataEntrada", ixDataLctoFis->AsString());
        RepParam("RTexto", ixDescrBem->AsString());
    };
    // With totals only, just the printing is skipped; the group still has to exist, because the
    // columns below are tied to it.
    const int bem = totais.Grupo("bem", ixChaveLctoBem, cabecalho, [this, &totais] {
        if (!FListarSomenteTotais) ImprimirBem(totais, totais.Nivel());
    });
    // Each column counts an asset once, by its last row: rows with 1.000,00 and then 1.100,00 used
    // add 1.100,00 to the rule, not 2.100,00. RValorCredito takes the asset's total credit, not
    // the value of one instalment that CurtoPrazo multiplies.
    for (int coluna : {totais.Coluna("RValorCredito", ixTotalCredito), totais.Coluna("RValorUsado", ixValorCreditoCred),
                       totais.Coluna("RCurtoPrazo", [this] { return CurtoPrazo(); }),
                       totais.Coluna("RLongoPrazo", [this] { return LongoPrazo(); })})
        totais.UltimoDoGrupo(coluna, bem);
}

void TfrAssetShortLongTerm::ImprimirBem(const TnTotalizador& totais, int nivel) {
    totais.Mostrar(*GetParams(), nivel);
    // Not a totalled column: it is read from the current row, which must still be the asset's
    // last.
    RepParam("RMesesUsado", FormatFloat("#0", ixNrParcelaCred->AsInteger()));
    RepPrintSection(kBandaBem);
}

void TfrAssetShortLongTerm::AntesDaPrimeiraLinha() {
    if (!FMultiplaSelecaoFilial) return;
    ImprimirTexto("Filial: " + ixApelidoEstab->AsString());
    ImprimirLinhaEmBranco();
}

void TfrAssetShortLongTerm::FimDaPassagem() {
    // The filter may have left no rows, and then the establishment prints no total.
    if (!curLctoBemCredito->IsEmpty()) {
        RepParam("RTexto", "*** Total do estabelecimento ");
        Totais()->MostrarGeral(*GetParams());
        RepPrintSection(kBandaTotal);
    }
    // The establishment printed, its provider goes with its rows.
    curLctoBemCredito = nullptr;
    ADM.reset();
}

void TfrAssetShortLongTerm::Liberar() { Desligar(Rep()->AfterSection); }

void TfrAssetShortLongTerm::ImprimirTexto(const std::string& texto) {
    RepParam("RTexto", texto);
    RepPrintSection(kBandaTexto);
}

void TfrAssetShortLongTerm::ImprimirLinhaEmBranco() { LinhaEmBranco(kBandaTexto, "RTexto"); }

std::string TfrAssetShortLongTerm::DescricaoRegra(int regra) { return "1/" + IntToStr(static_cast<std::int64_t>(regra)); }

void TfrAssetShortLongTerm::DoAfterSection(TObject* Sender, int Section) {
    if (Section == TnrwReport::PageHeaderBand && FCabecalho) FCabecalho->ImpressaoCabecalho(Sender);
}
