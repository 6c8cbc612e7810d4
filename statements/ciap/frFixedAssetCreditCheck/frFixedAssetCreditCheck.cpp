#include "frFixedAssetCreditCheck.h"

#include "AoSair.h"
#include "DateUtils.h"
#include "Exception.h"
#include "Nutilciap.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "TnCiap.h"
#include "nDMConexao.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrFixedAssetCreditCheck)

namespace {

constexpr int kBandaBem = 8;
constexpr int kBandaTotalRegra = 9;
constexpr int kBandaTexto = 10;
constexpr int kBandaTotalEstab = 11;
const char* const kMoeda = "#,##0.00";
const char* const kParcelas = "#0";

const char* const kSqlParcelas =
    "select count(*) PARCELAS from LCTOBEMCREDITO C where C.CODIGOEMPRESA = :pCODIGOEMPRESA and C.CODIGOESTAB = "
    ":pCODIGOESTAB and C.CHAVELCTOBEM = :pCHAVELCTOBEM and C.DATAAPURACAO < :pDATAAPURACAO ";

}  // namespace

void TRecTotal::Somar(const TRecTotal& o) {
    TotalCredito += o.TotalCredito;
    ParcelasCreditadas += o.ParcelasCreditadas;
    SaldoCreditado += o.SaldoCreditado;
    CreditoNaoUsado += o.CreditoNaoUsado;
    ParcelasCreditar += o.ParcelasCreditar;
    SaldoCreditar += o.SaldoCreditar;
    TotalPeriodo += o.TotalPeriodo;
}

void TfrFixedAssetCreditCheck::DoParamChange(TObject*, TnpqParamItem*) {}
void TfrFixedAssetCreditCheck::DoParamEnter(TObject*, TnpqParamItem*) {}
void TfrFixedAssetCreditCheck::DoParamExit(TObject*, TnpqParamItem*) {}

TnrwNomesUsados TfrFixedAssetCreditCheck::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pDataInicial", "pDataFinal", "pOrdenar", "pChaveBem", "pImpressaoIndividual"};
    n.Bandas = {kBandaBem, kBandaTotalRegra, kBandaTexto, kBandaTotalEstab};
    n.Variaveis = {"pDescricao",     "pChaveLctoBem",     "pEspecieNF",   "pNumeroNF",
                   "pDataEntrada",   "pTotalCredito",     "pParcelasCreditadas", "pSaldoCreditado",
                   "pParcelasCreditar", "pSaldoCreditar", "pCreditosNaoUsados",  "pTotalPeriodo"};
    return n;
}

void TfrFixedAssetCreditCheck::DoAfterSection(TObject* Sender, int Section) {
    if (Section == TnrwReport::PageHeaderBand) FCabecalho->ImpressaoCabecalho(Sender);
}

void TfrFixedAssetCreditCheck::Liberar() {
    Desligar(Rep()->AfterSection);
    FCabecalho.reset();
    curLctoBem = nullptr;
    ADM.reset();
}

void TfrFixedAssetCreditCheck::ImprimirInterno() {
    TnClientDataSet* estab = CdsEstab();
    if (estab->IsEmpty()) return;
    FDataInicial = ParamData("pDataInicial");
    FDataFinal = ParamData("pDataFinal");
    if (FDataFinal) FDataFinal = DateOf(EndOfTheMonth(FDataFinal));
    const std::string estabs = Trim(RepParam("pCodigoEstab"));
    FMultiplaSelecaoFilial = StrToIntDef(estabs, 0) == 0;
    FOrdenar = ParamInteiro("pOrdenar", 1);
    FChaveLctoBem = Trim(RepParam("pChaveBem"));
    const bool individual = ParamInteiro("pImpressaoIndividual", 1) == 1;
    if (FDataInicial > FDataFinal) throw Exception("A data inicial deve ser inferior a data final.");

    auto fim = AoSair([this] { Liberar(); });
    const TField* ixCodigoEmpresa = estab->FieldByName("CODIGOEMPRESA");
    const TField* ixCodigoEstab = estab->FieldByName("CODIGOESTAB");
    estab->FieldByName("APELIDOESTAB");
    FCabecalho = std::make_unique<TnCabecalhoRelatorio>(Rep(), false, false, individual, false, true,
                                                        TVariantArray{12, 12}, -1, -1, -1, estabs, "", false);
    Ligar(Rep()->AfterSection, &TfrFixedAssetCreditCheck::DoAfterSection);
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
        FGeraCredCiapComp = ciap->CreditarComponentes();
        Carregar();
        Imprimir();
        Rep()->CSLShowProgress(++feitos, total);
        estab->Next();
        if (!estab->Eof() && ixCodigoEmpresa->AsInteger() != FCodigoEmpresa && !Rep()->SuppressPageEnd)
            Rep()->SetCSLIsPageEnd(true);
    }
}

// The installments credited before the period.
int TfrFixedAssetCreditCheck::ParcelasAntes(const Variant& chave) const {
    nDMConexao->StartTransactionRO(1);
    auto commit = AoSair([] { nDMConexao->CommitRO(1); });
    TnClientDataSetPtr q =
        Nutildb::ExecutarSQL(kSqlParcelas, {FCodigoEmpresa, FCodigoEstab, chave, Variant::FromDate(FDataInicial)});
    return q->FieldByName("PARCELAS")->AsInteger();
}

void TfrFixedAssetCreditCheck::Carregar() {
    curLctoBem = Ciap::CarregarLctoBemCredito(ADM, FCodigoEmpresa, FCodigoEstab, FDataInicial, FDataFinal,
                                              FChaveLctoBem.empty() ? Variant() : Variant(FChaveLctoBem));
    Ciap::OrdenarPorRegra(curLctoBem, FOrdenar);
    const TField* entrada = curLctoBem->FieldByName("DataEntrada");
    const TField* parcela = curLctoBem->FieldByName("NrParcela");
    const TField* ident = curLctoBem->FieldByName("IdentificacaoMercadoria");
    const TField* vendas = curLctoBem->FieldByName("ValorTotalVendas");
    const TField* isentas = curLctoBem->FieldByName("ValorTotalIsentas");
    const TField* chave = curLctoBem->FieldByName("ChaveLctoBem");
    TField* cred = curLctoBem->FieldByName("NrParcelaCred");
    for (curLctoBem->First(); !curLctoBem->Eof();) {
        const TDateTime e = entrada->AsDateTime();
        if (e > FDataFinal || IncMonth(e, parcela->AsInteger()) < FDataInicial ||
            (!FGeraCredCiapComp && ident->AsInteger() == TnUtilCIAP::kComponente) ||
            (vendas->AsFloat() == 0 && isentas->AsFloat() == 0)) {
            curLctoBem->Delete();
            continue;
        }
        const int antes = ParcelasAntes(chave->Value());
        curLctoBem->Edit();
        cred->SetAsInteger(antes);
        curLctoBem->Post();
        curLctoBem->Next();
    }
}

void TfrFixedAssetCreditCheck::ImprimirTotal(const std::string& descricao, const TRecTotal& t, int banda) {
    RepParam("pDescricao", descricao);
    RepParam("pTotalCredito", FormatFloat(kMoeda, t.TotalCredito));
    RepParam("pParcelasCreditadas", FormatFloat(kParcelas, t.ParcelasCreditadas));
    RepParam("pSaldoCreditado", FormatFloat(kMoeda, t.SaldoCreditado));
    RepParam("pCreditosNaoUsados", FormatFloat(kMoeda, t.CreditoNaoUsado));
    RepParam("pParcelasCreditar", FormatFloat(kParcelas, t.ParcelasCreditar));
    RepParam("pSaldoCreditar", FormatFloat(kMoeda, t.SaldoCreditar));
    RepParam("pTotalPeriodo", FormatFloat(kMoeda, t.TotalPeriodo));
    RepPrintSection(banda);
}

void TfrFixedAssetCreditCheck::Imprimir() {
    if (curLctoBem->IsEmpty()) return;
    if (FMultiplaSelecaoFilial)
        Ciap::TituloFilial(*this, CdsEstab()->FieldByName("APELIDOESTAB")->AsString(), kBandaTexto);
    const TField* chave = curLctoBem->FieldByName("ChaveLctoBem");
    const TField* especie = curLctoBem->FieldByName("EspecieNF");
    const TField* nf = curLctoBem->FieldByName("NumeroNF");
    const TField* entrada = curLctoBem->FieldByName("DataEntrada");
    const TField* descr = curLctoBem->FieldByName("DescrLctoBem");
    const TField* limite = curLctoBem->FieldByName("NrParcelaLimite");
    const TField* venda = curLctoBem->FieldByName("DataVenda");
    const TField* totalCredito = curLctoBem->FieldByName("TotalCredito");
    const TField* parcCred = curLctoBem->FieldByName("NrParcelaCred");
    const TField* saldoCred = curLctoBem->FieldByName("ValorCreditoCred");
    const TField* naoUsado = curLctoBem->FieldByName("ValorCreditoNCred");
    const TField* parcACred = curLctoBem->FieldByName("NrParcelaACred");
    const TField* saldoACred = curLctoBem->FieldByName("ValorCreditoACred");
    const TField* periodo = curLctoBem->FieldByName("ValorCreditoPeriodo");
    TRecTotal grupo;
    FTotalEmpresa = {};
    bool emGrupo = false;
    int limiteGrupo = 0;
    Variant ultimaChave;
    auto fecharGrupo = [&] {
        ImprimirTotal("*** Total da regra para " + IntToStr(limiteGrupo) + " meses ", grupo, kBandaTotalRegra);
        grupo = {};
        Ciap::LinhaEmBranco(*this, kBandaTexto);
    };
    for (curLctoBem->First(); !curLctoBem->Eof(); curLctoBem->Next()) {
        const TDateTime v = venda->AsDateTime();
        if (v != 0 && v <= FDataFinal) continue;
        const Variant k = chave->Value();
        if (!ultimaChave.IsNull() && k.AsString() == ultimaChave.AsString()) continue;
        ultimaChave = k;
        if (emGrupo && limite->AsInteger() != limiteGrupo) fecharGrupo();
        emGrupo = true;
        limiteGrupo = limite->AsInteger();
        RepParam("pChaveLctoBem", k.AsString());
        RepParam("pEspecieNF", especie->AsString());
        RepParam("pNumeroNF", FormatFloat("000000", nf->AsInteger()));
        RepParam("pDataEntrada", entrada->AsString());
        const TRecTotal bem{totalCredito->AsFloat(), static_cast<double>(parcCred->AsInteger()), saldoCred->AsFloat(),
                            naoUsado->AsFloat(),     static_cast<double>(parcACred->AsInteger()), saldoACred->AsFloat(),
                            periodo->AsFloat()};
        ImprimirTotal(descr->AsString(), bem, kBandaBem);
        grupo.Somar(bem);
        FTotalEmpresa.Somar(bem);
    }
    if (emGrupo) fecharGrupo();
    ImprimirTotal("*** Total do estabelecimento ", FTotalEmpresa, kBandaTotalEstab);
    FTotalEmpresa = {};
    Ciap::LinhaEmBranco(*this, kBandaTexto);
}
