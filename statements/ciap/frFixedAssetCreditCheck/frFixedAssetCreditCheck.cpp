/*
 * Prints the fixed assets grouped by their installment limit, with a total per limit and one for
 * the establishment. LerParametros settles the period, Carregar removes the rows that do not
 * belong to it and fills in the installments already credited, and ImprimirBens prints what is
 * left. Two flags tie the methods together: LerParametros sets FImpressaoIndividual for
 * OpcoesCabecalho, and OpcaoCiap sets FGeraCredCiapComp for Carregar, so each setter has to run
 * before its reader.
 */
#include "frFixedAssetCreditCheck.h"

#include "AoSair.h"
#include "DateUtils.h"
#include "Exception.h"
#include "Nutilciap.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "TnCiap.h"
#include "TnTotalizador.h"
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

// The comparison is strict: a credit dated on the first day of the period is not counted as an
// earlier one.
const char* const kSqlParcelas =
    "select count(*) PARCELAS from LCTOBEMCREDITO C where C.CODIGOEMPRESA = :pCODIGOEMPRESA and C.CODIGOESTAB = "
    ":pCODIGOESTAB and C.CHAVELCTOBEM = :pCHAVELCTOBEM and C.DATAAPURACAO < :pDATAAPURACAO ";

}  // namespace

TnrwNomesUsados TfrFixedAssetCreditCheck::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pDataInicial", "pDataFinal", "pOrdenar", "pChaveBem", "pImpressaoIndividual"};
    n.Bandas = {kBandaBem, kBandaTotalRegra, kBandaTexto, kBandaTotalEstab};
    n.Variaveis = {"pDescricao",     "pChaveLctoBem",     "pEspecieNF",   "pNumeroNF",
                   "pDataEntrada",   "pTotalCredito",     "pParcelasCreditadas", "pSaldoCreditado",
                   "pParcelasCreditar", "pSaldoCreditar", "pCreditosNaoUsados",  "pTotalPeriodo"};
    return n;
}

// The end date is extended to the last day of its month, so 15/03/2025 becomes 31/03/2025, and the
// order check uses the extended date. Equal dates pass. A missing end date stays 0 and fails the
// check as soon as a start date is given.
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
    // A blank key leaves ChaveLctoBem at its initial value instead of storing an empty string.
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
    // The guard commits on every way out, including an exception from the query. Because q is
    // declared after it, the dataset is destroyed before the commit.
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
    // There is no step in the loop header because Delete already makes the following row current;
    // calling Next after it would skip a row unchecked.
    for (ds.First(); !ds.Eof();) {
        const TDateTime e = entrada->AsDateTime();
        // A row stays only if the asset entered by the period's end and its entry date plus
        // NrParcela months reaches the start. With a start of 01/01/2025 and 48 months, an entry
        // of 05/11/2020 ends on 05/11/2024 and is removed, while 10/01/2021 ends on 10/01/2025 and
        // stays. Components go when the option gives them no credit, and so do rows whose total
        // and exempt sales are both zero.
        if (e > DataFinal() || IncMonth(e, parcela->AsInteger()) < DataInicial() ||
            (!FGeraCredCiapComp && ident->AsInteger() == TnUtilCIAP::kComponente) ||
            (vendas->AsFloat() == 0 && isentas->AsFloat() == 0)) {
            ds.Delete();
            continue;
        }
        // One query per row, so it runs only for the rows kept. The result replaces the
        // NrParcelaCred that came with the dataset.
        const int antes = ParcelasAntes(chave->Value());
        ds.Edit();
        cred->SetAsInteger(antes);
        ds.Post();
        ds.Next();
    }
}

// Shared by the asset lines and both kinds of total. A negative level stands for the grand total,
// any other for the group at that level.
void TfrFixedAssetCreditCheck::ImprimirTotal(const std::string& descricao, const TnTotalizador& t, int nivel,
                                             int banda) {
    RepParam("pDescricao", descricao);
    if (nivel < 0) t.MostrarGeral(*GetParams());
    else t.Mostrar(*GetParams(), nivel);
    RepPrintSection(banda);
}

void TfrFixedAssetCreditCheck::ImprimirBens(TnClientDataSet& ds) {
    const TField* chave = ds.FieldByName("ChaveLctoBem");
    const TField* especie = ds.FieldByName("EspecieNF");
    const TField* nf = ds.FieldByName("NumeroNF");
    const TField* entrada = ds.FieldByName("DataEntrada");
    const TField* descr = ds.FieldByName("DescrLctoBem");
    const TField* venda = ds.FieldByName("DataVenda");
    TnTotalizador t(&ds);
    // The rule's group; inside it the asset's, whose first row is the
    // asset's line (a row repeating the asset adds nothing).
    t.Grupo("Regra", ds.FieldByName("NrParcelaLimite"), {}, [&] {
        // The limit comes from the totalizer's key, not from the dataset, which by now may stand
        // on the next rule's row: when 48 closes and 60 follows, the text must still say 48.
        ImprimirTotal("*** Total da regra para " + IntToStr(t.Chave(t.Nivel()).AsInteger()) + " meses ", t, t.Nivel(),
                      kBandaTotalRegra);
        Ciap::LinhaEmBranco(*this, kBandaTexto);
    });
    t.Grupo("Bem", ds.FieldByName("ChaveLctoBem"), [&] {
        RepParam("pChaveLctoBem", chave->AsString());
        RepParam("pEspecieNF", especie->AsString());
        RepParam("pNumeroNF", FormatFloat("000000", nf->AsInteger()));
        RepParam("pDataEntrada", entrada->AsString());
        // The line is printed from the asset group's own totals, so the row has to be added before
        // ImprimirTotal or the amounts would be missing.
        t.Somar();
        ImprimirTotal(descr->AsString(), t, t.Nivel(), kBandaBem);
    });
    t.Coluna("pTotalCredito", ds.FieldByName("TotalCredito"), kMoeda);
    // Carries the count written by Carregar. Installment counts are added up like the amounts:
    // assets with 3 and 5 give 8 in the rule's total.
    t.Coluna("pParcelasCreditadas", ds.FieldByName("NrParcelaCred"), kParcelas);
    t.Coluna("pSaldoCreditado", ds.FieldByName("ValorCreditoCred"), kMoeda);
    t.Coluna("pCreditosNaoUsados", ds.FieldByName("ValorCreditoNCred"), kMoeda);
    t.Coluna("pParcelasCreditar", ds.FieldByName("NrParcelaACred"), kParcelas);
    t.Coluna("pSaldoCreditar", ds.FieldByName("ValorCreditoACred"), kMoeda);
    t.Coluna("pTotalPeriodo", ds.FieldByName("ValorCreditoPeriodo"), kMoeda);
    // The assets sold by the period's end are skipped: the groups close and
    // open only at the rows printed.
    for (ds.First(); !ds.Eof(); ds.Next()) {
        const TDateTime v = venda->AsDateTime();
        // A sale date of 0 means the asset is not sold. With a period ending 31/03/2025, a sale on
        // 20/02/2025 is skipped and one on 02/04/2025 is still printed.
        if (v != 0 && v <= DataFinal()) continue;
        // Fechar first ends the groups that this row no longer belongs to, printing the rule's
        // total if the limit changed; only then does Abrir start the new ones and print the asset.
        t.Fechar();
        t.Abrir();
    }
    // Closes the groups still open after the last row, so the last rule's total comes before the
    // establishment's. The establishment's total is printed even if no asset was.
    t.Encerrar();
    ImprimirTotal("*** Total do estabelecimento ", t, -1, kBandaTotalEstab);
    Ciap::LinhaEmBranco(*this, kBandaTexto);
}
