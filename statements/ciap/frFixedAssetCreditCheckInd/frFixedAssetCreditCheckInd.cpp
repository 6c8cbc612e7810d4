#include "frFixedAssetCreditCheckInd.h"

#include "AoSair.h"
#include "DateUtils.h"
#include "Nutilciap.h"
#include "SysUtils.h"
#include "TnCiap.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrFixedAssetCreditCheckInd)

namespace {

constexpr int kBandaBem = 8;
constexpr int kBandaTotal = 9;
constexpr int kBandaTexto = 10;
const char* const kMoeda = "#,##0.00";
const char* const kParcelas = "#0";

}  // namespace

void TfrFixedAssetCreditCheckInd::DoParamChange(TObject*, TnpqParamItem*) {}
void TfrFixedAssetCreditCheckInd::DoParamEnter(TObject*, TnpqParamItem*) {}
void TfrFixedAssetCreditCheckInd::DoParamExit(TObject*, TnpqParamItem*) {}

TnrwNomesUsados TfrFixedAssetCreditCheckInd::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pDataAnterior", "pDataAtual", "pOrdenar", "pChaveBem", "pConsiderarBaixados"};
    n.Bandas = {kBandaBem, kBandaTotal, kBandaTexto};
    n.Variaveis = {"pDescricao",      "pChaveLctoBem",       "pEspecieNF",      "pNumeroNF",
                   "pDataEntrada",    "pTotalCredito",       "pParcelasCreditadas", "pSaldoCreditado",
                   "pParcelasCreditar", "pSaldoCreditar",    "pCreditoMensal",  "pValorVariacao"};
    return n;
}

void TfrFixedAssetCreditCheckInd::DoAfterSection(TObject* Sender, int Section) {
    if (Section == TnrwReport::PageHeaderBand) FCabecalho->ImpressaoCabecalho(Sender);
}

void TfrFixedAssetCreditCheckInd::Liberar() {
    Desligar(Rep()->AfterSection);
    FCabecalho.reset();
    curLctoBem = nullptr;
    ADM.reset();
}

void TfrFixedAssetCreditCheckInd::ImprimirInterno() {
    TnClientDataSet* estab = CdsEstab();
    if (estab->IsEmpty()) return;
    const TDateTime anterior = ParamData("pDataAnterior");
    FDataInicial = anterior ? DateOf(StartOfTheMonth(anterior)) : 0;
    FDataFinal = anterior ? DateOf(EndOfTheMonth(anterior)) : 0;
    const TDateTime atual = ParamData("pDataAtual");
    FDataInicialAnt = atual ? DateOf(StartOfTheMonth(atual)) : 0;
    const std::string estabs = Trim(RepParam("pCodigoEstab"));
    FMultiplaSelecaoFilial = StrToIntDef(estabs, 0) == 0;
    FOrdenar = ParamInteiro("pOrdenar", 1);
    FChaveLctoBem = ParamInteiro("pChaveBem", 0);
    FConsiderarBaixados = ParamInteiro("pConsiderarBaixados", 0) == 1;

    auto fim = AoSair([this] { Liberar(); });
    const TField* ixCodigoEmpresa = estab->FieldByName("CODIGOEMPRESA");
    const TField* ixCodigoEstab = estab->FieldByName("CODIGOESTAB");
    estab->FieldByName("APELIDOESTAB");
    FCabecalho = std::make_unique<TnCabecalhoRelatorio>(Rep(), false, false, false, false, false,
                                                        TVariantArray{11, 11}, -1, 1, 1, estabs, "", false);
    Ligar(Rep()->AfterSection, &TfrFixedAssetCreditCheckInd::DoAfterSection);
    const int total = estab->RecordCount();
    int feitos = 0;
    for (estab->First(); !estab->Eof();) {
        FCodigoEmpresa = ixCodigoEmpresa->AsInteger();
        FCodigoEstab = ixCodigoEstab->AsInteger();
        FCabecalho->Executar(FCodigoEmpresa);
        TnUtilCIAP* ciap = Nutilciap::ControleCIAP();
        ciap->SetCodigoEmpresa(FCodigoEmpresa);
        ciap->SetCodigoEstab(FCodigoEstab);
        ciap->SetDataInicial(FDataInicial);
        ciap->EhOptanteCIAP();
        FIgnoraRegistro = !ciap->GetGeraCredCiapComp();
        curLctoBem = Ciap::CarregarLctoBemCredito(ADM, FCodigoEmpresa, FCodigoEstab, FDataInicial, FDataFinal,
                                                  FChaveLctoBem ? Variant(FChaveLctoBem) : Variant());
        Ciap::OrdenarPorRegra(curLctoBem, FOrdenar);
        Imprimir();
        Rep()->CSLShowProgress(++feitos, total);
        estab->Next();
        if (!estab->Eof() && ixCodigoEmpresa->AsInteger() != FCodigoEmpresa && !Rep()->SuppressPageEnd)
            Rep()->SetCSLIsPageEnd(true);
    }
}

void TfrFixedAssetCreditCheckInd::Imprimir() {
    if (curLctoBem->IsEmpty()) return;
    if (FMultiplaSelecaoFilial)
        Ciap::TituloFilial(*this, CdsEstab()->FieldByName("APELIDOESTAB")->AsString(), kBandaTexto);
    const TField* chave = curLctoBem->FieldByName("ChaveLctoBem");
    const TField* especie = curLctoBem->FieldByName("EspecieNF");
    const TField* nf = curLctoBem->FieldByName("NumeroNF");
    const TField* entrada = curLctoBem->FieldByName("DataEntrada");
    const TField* descr = curLctoBem->FieldByName("DescrLctoBem");
    const TField* venda = curLctoBem->FieldByName("DataVenda");
    const TField* ident = curLctoBem->FieldByName("IdentificacaoMercadoria");
    const TField* moeda = curLctoBem->FieldByName("CodigoMoeda");
    const TField* totalCredito = curLctoBem->FieldByName("TotalCredito");
    const TField* parcCred = curLctoBem->FieldByName("NrParcelaCred");
    const TField* saldoCred = curLctoBem->FieldByName("ValorCreditoCred");
    const TField* parcACred = curLctoBem->FieldByName("NrParcelaACred");
    const TField* saldoACred = curLctoBem->FieldByName("ValorCreditoACred");
    const TField* creditoInd = curLctoBem->FieldByName("ValorCreditoInd");
    const TDateTime atual = ParamData("pDataAtual"), anterior = ParamData("pDataAnterior");
    double tCredito = 0, tSaldoCred = 0, tSaldoACred = 0, tMensal = 0, tVariacao = 0;
    bool impresso = false;
    for (curLctoBem->First(); !curLctoBem->Eof(); curLctoBem->Next()) {
        // Without the written-off assets: those sold or lost by the period's
        // end are out, those written off after it were still in use then.
        const TDateTime baixa = venda->AsDateTime();
        if ((!FConsiderarBaixados && baixa != 0 && baixa <= FDataFinal) ||
            (FIgnoraRegistro && ident->AsInteger() == TnUtilCIAP::kComponente))
            continue;
        RepParam("pChaveLctoBem", chave->AsString());
        RepParam("pEspecieNF", especie->AsString());
        RepParam("pNumeroNF", FormatFloat("000000", nf->AsInteger()));
        RepParam("pDataEntrada", entrada->AsString());
        RepParam("pDescricao", descr->AsString());
        const int m = moeda->AsInteger();
        const double variacao =
            creditoInd->AsFloat() * parcACred->AsInteger() *
            (Ciap::ValorMoeda(m, atual ? StartOfTheMonth(atual) : 0) -
             Ciap::ValorMoeda(m, anterior ? StartOfTheMonth(anterior) : 0));
        RepParam("pTotalCredito", FormatFloat(kMoeda, totalCredito->AsFloat()));
        RepParam("pParcelasCreditadas", FormatFloat(kParcelas, parcCred->AsInteger()));
        RepParam("pSaldoCreditado", FormatFloat(kMoeda, saldoCred->AsFloat()));
        RepParam("pParcelasCreditar", FormatFloat(kParcelas, parcACred->AsInteger()));
        RepParam("pSaldoCreditar", FormatFloat(kMoeda, saldoACred->AsFloat()));
        RepParam("pCreditoMensal", FormatFloat(kMoeda, creditoInd->AsFloat()));
        RepParam("pValorVariacao", FormatFloat(kMoeda, variacao));
        RepPrintSection(kBandaBem);
        tCredito += totalCredito->AsFloat();
        tSaldoCred += saldoCred->AsFloat();
        tSaldoACred += saldoACred->AsFloat();
        tMensal += creditoInd->AsFloat();
        tVariacao += variacao;
        impresso = true;
    }
    if (!impresso) return;
    RepParam("pDescricao", "*** Total");
    RepParam("pTotalCredito", FormatFloat(kMoeda, tCredito));
    RepParam("pSaldoCreditado", FormatFloat(kMoeda, tSaldoCred));
    RepParam("pSaldoCreditar", FormatFloat(kMoeda, tSaldoACred));
    RepParam("pCreditoMensal", FormatFloat(kMoeda, tMensal));
    RepParam("pValorVariacao", FormatFloat(kMoeda, tVariacao));
    RepPrintSection(kBandaTotal);
    Ciap::LinhaEmBranco(*this, kBandaTexto);
}
