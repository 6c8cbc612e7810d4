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

TnrwNomesUsados TfrFixedAssetCreditCheck::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pDataInicial", "pDataFinal", "pOrdenar", "pChaveBem", "pImpressaoIndividual"};
    n.Bandas = {kBandaBem, kBandaTotalRegra, kBandaTexto, kBandaTotalEstab};
    n.Variaveis = {"pDescricao",     "pChaveLctoBem",     "pEspecieNF",   "pNumeroNF",
                   "pDataEntrada",   "pTotalCredito",     "pParcelasCreditadas", "pSaldoCreditado",
                   "pParcelasCreditar", "pSaldoCreditar", "pCreditosNaoUsados",  "pTotalPeriodo"};
    return n;
}

TnPeriodoConferencia TfrFixedAssetCreditCheck::LerParametros() {
    TnPeriodoConferencia p;
    p.DataInicial = ParamData("pDataInicial");
    p.DataFinal = ParamData("pDataFinal");
    if (p.DataFinal) {
        p.DataFinal = DateOf(EndOfTheMonth(p.DataFinal));
        // The page header shows the period the figures cover.
        RepParam("pDataFinal", DateToStr(p.DataFinal));
    }
    p.Ordenar = ParamInteiro("pOrdenar", 1);
    const std::string chave = Trim(RepParam("pChaveBem"));
    if (!chave.empty()) p.ChaveLctoBem = chave;
    FImpressaoIndividual = ParamInteiro("pImpressaoIndividual", 1) == 1;
    if (p.DataInicial > p.DataFinal) throw Exception("A data inicial deve ser inferior a data final.");
    return p;
}

TnOpcoesCabecalho TfrFixedAssetCreditCheck::OpcoesCabecalho(const std::string& estabs) {
    return TnOpcoesCabecalho{.Individual = FImpressaoIndividual, .Opcao5 = true, .Bandas = {12, 12}, .Estabelecimentos = estabs};
}

void TfrFixedAssetCreditCheck::OpcaoCiap(TnUtilCIAP& ciap) { FGeraCredCiapComp = ciap.CreditarComponentes(); }

// The installments credited before the period.
int TfrFixedAssetCreditCheck::ParcelasAntes(const Variant& chave) const {
    nDMConexao->StartTransactionRO(1);
    auto commit = AoSair([] { nDMConexao->CommitRO(1); });
    TnClientDataSetPtr q =
        Nutildb::ExecutarSQL(kSqlParcelas, {CodigoEmpresa(), CodigoEstab(), chave, Variant::FromDate(DataInicial())});
    return q->FieldByName("PARCELAS")->AsInteger();
}

void TfrFixedAssetCreditCheck::Carregar(TnClientDataSet& ds) {
    const TField* entrada = ds.FieldByName("DataEntrada");
    const TField* parcela = ds.FieldByName("NrParcela");
    const TField* ident = ds.FieldByName("IdentificacaoMercadoria");
    const TField* vendas = ds.FieldByName("ValorTotalVendas");
    const TField* isentas = ds.FieldByName("ValorTotalIsentas");
    const TField* chave = ds.FieldByName("ChaveLctoBem");
    TField* cred = ds.FieldByName("NrParcelaCred");
    for (ds.First(); !ds.Eof();) {
        const TDateTime e = entrada->AsDateTime();
        if (e > DataFinal() || IncMonth(e, parcela->AsInteger()) < DataInicial() ||
            (!FGeraCredCiapComp && ident->AsInteger() == TnUtilCIAP::kComponente) ||
            (vendas->AsFloat() == 0 && isentas->AsFloat() == 0)) {
            ds.Delete();
            continue;
        }
        const int antes = ParcelasAntes(chave->Value());
        ds.Edit();
        cred->SetAsInteger(antes);
        ds.Post();
        ds.Next();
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

void TfrFixedAssetCreditCheck::ImprimirBens(TnClientDataSet& ds) {
    const TField* chave = ds.FieldByName("ChaveLctoBem");
    const TField* especie = ds.FieldByName("EspecieNF");
    const TField* nf = ds.FieldByName("NumeroNF");
    const TField* entrada = ds.FieldByName("DataEntrada");
    const TField* descr = ds.FieldByName("DescrLctoBem");
    const TField* limite = ds.FieldByName("NrParcelaLimite");
    const TField* venda = ds.FieldByName("DataVenda");
    const TField* totalCredito = ds.FieldByName("TotalCredito");
    const TField* parcCred = ds.FieldByName("NrParcelaCred");
    const TField* saldoCred = ds.FieldByName("ValorCreditoCred");
    const TField* naoUsado = ds.FieldByName("ValorCreditoNCred");
    const TField* parcACred = ds.FieldByName("NrParcelaACred");
    const TField* saldoACred = ds.FieldByName("ValorCreditoACred");
    const TField* periodo = ds.FieldByName("ValorCreditoPeriodo");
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
    for (ds.First(); !ds.Eof(); ds.Next()) {
        const TDateTime v = venda->AsDateTime();
        if (v != 0 && v <= DataFinal()) continue;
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
