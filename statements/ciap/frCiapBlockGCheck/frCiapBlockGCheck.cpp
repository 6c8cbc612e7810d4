/*
 * Prints one line for each credit row of an unsold asset that the CIAP provider also lists,
 * closing each apportionment period with a total. Imprimir reads the parameters and creates the
 * provider once; ImprimirEstab then runs for each establishment, queries the credit rows, runs the
 * provider and walks the rows. The rows in FCdsBens set the order and the periods, while the
 * amounts come from the provider's table, FCdsDadosBens, found by asset key. Band 10 has no print
 * call here: CabecalhoPeriodo only fills its variables, so it must run while FCdsBens stands on a
 * row of the period to be shown.
 */
#include "frCiapBlockGCheck.h"

#include "DateUtils.h"
#include "Nutil.h"
#include "Nutilciap.h"
#include "Nutildb.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnImpressorBlocos.h"
#include "TnTotalizador.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrCiapBlockGCheck)

namespace {

constexpr int kBandaBem = 8;
constexpr int kBandaPeriodo = 10;
constexpr int kBandaAposBem = 11;
constexpr int kBandaTotal = 12;
const char* const kMoeda = "#,##0.00";

// Ordering by date first keeps the rows of a period together, which the period group relies on. An
// asset comes back once per credit row, and one with a sale date is left out of all periods, even
// those before the sale.
const char* const kSqlBens =
    "select LB.CHAVELCTOBEM, LB.IDENTIFICACAOMERCADORIA, LBC.DATAAPURACAO, LBC.VALORTOTALVENDAS, "
    "LBC.VALORTOTALISENTAS, LBC.FATORCALCULO from LCTOBEM LB join LCTOBEMCREDITO LBC on LB.CODIGOEMPRESA = "
    "LBC.CODIGOEMPRESA and LB.CODIGOESTAB = LBC.CODIGOESTAB and LB.CHAVELCTOBEM = LBC.CHAVELCTOBEM where "
    "LB.CODIGOEMPRESA = :pCodigoEmpresa and LB.CODIGOESTAB = :pCodigoEstab and LBC.DATAAPURACAO between "
    ":pDataInicial and :pDataFinal and LBC.PERIODOAPURACAO = :pPeriodoApurado and LB.DATAVENDA is null order by "
    "LBC.DATAAPURACAO, LB.CHAVELCTOBEM";

}  // namespace

void TfrCiapBlockGCheck::DoParamChange(TObject*, TnpqParamItem*) {}
void TfrCiapBlockGCheck::DoParamEnter(TObject*, TnpqParamItem*) {}
void TfrCiapBlockGCheck::DoParamExit(TObject*, TnpqParamItem*) {}

// Kept in step with the code by hand: a parameter, band or variable used elsewhere in the class
// has to be listed here too.
TnrwNomesUsados TfrCiapBlockGCheck::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pDataInicialPer", "pDataFinalPer", "pPeriodoCalculo"};
    n.Bandas = {kBandaBem, kBandaPeriodo, kBandaAposBem, kBandaTotal};
    n.Variaveis = {"pPeriodo",       "pTotalVendasFaturadas", "pTotalVendasIsentas", "pFatorCredito",
                   "pChaveLctoBem",  "pDescrChaveLctoBem",    "pParcela",            "pSaldoInicial",
                   "pValCredMen",    "pValCredMenApr",        "pValCredMenNaoApr",   "pParcApr",
                   "pSaldoApr",      "pSomaSaldoInicial",     "pSomaValCredMen",     "pSomaValCredMenApr",
                   "pSomaValCredMenNaoApr", "pSomaSaldoApr"};
    return n;
}

// FCdsDadosBens is a plain pointer to a table obtained from FDMTotalCredito, so it is registered
// as borrowed; the other two are smart pointers and are registered as owned.
TfrCiapBlockGCheck::TfrCiapBlockGCheck(TnrwReport* _ARep) : TnRelatorio(_ARep) {
    Passada().Possuir(FDMTotalCredito);
    Passada().Emprestar(FCdsDadosBens);
    Passada().Possuir(FCdsBens);
}

void TfrCiapBlockGCheck::Imprimir() {
    // The declared parameters (the period's order) before anything is read.
    ConferirParametros();
    TnClientDataSet* estab = CdsEstab();
    if (estab->IsEmpty()) return;
    FDataInicial = ParamData("pDataInicialPer");
    FDataFinal = ParamData("pDataFinalPer");
    FPeriodoApurado = ParamInteiro("pPeriodoCalculo", 3);

    CriarCabecalho({.Opcao5 = true, .Bandas = {9, 9}, .BandaColunas = kBandaPeriodo, .Numero2 = 0, .Numero3 = 0});
    // Only the parameters shared by the whole run are set here; company and establishment are set
    // in ImprimirEstab before each execution.
    FDMTotalCredito.reset(
        static_cast<TnDMPowerParam*>(Nutilform::CriarDMNovo("TnFisDPGerarLctoBemCretidoTotal", nullptr)));
    TnpqPowerParam* p = FDMTotalCredito->Params();
    p->Param("pDataInicialPer")->SetAsDate(FDataInicial);
    p->Param("pDataFinalPer")->SetAsDate(FDataFinal);
    p->Param("pAtualizaValorMoeda")->SetAsString("1");
    p->Param("pPeriodoCalculo")->SetAsInteger(FPeriodoApurado);
    PercorrerEstabelecimentos([this] { ImprimirEstab(CodigoEmpresa(), CodigoEstab()); });
}

// The period shown is the whole month of the current row's date: a row of 31/01/2025 gives
// 01/01/2025 a 31/01/2025. Sales and factor are also read from that single row.
void TfrCiapBlockGCheck::CabecalhoPeriodo() {
    const TDateTime data = FCdsBens->FieldByName("DATAAPURACAO")->AsDateTime();
    RepParam("pPeriodo", "Período: " + DateToStr(StartOfTheMonth(data)) + " a " + DateToStr(DateOf(EndOfTheMonth(data))));
    RepParam("pTotalVendasFaturadas",
             "Total Vendas Faturadas: R$ " + FormatFloat(kMoeda, FCdsBens->FieldByName("VALORTOTALVENDAS")->AsFloat()));
    RepParam("pTotalVendasIsentas",
             "Total Vendas Isentas: R$ " + FormatFloat(kMoeda, FCdsBens->FieldByName("VALORTOTALISENTAS")->AsFloat()));
    RepParam("pFatorCredito",
             "Fator do Crédito: " + FormatFloat("#,##0.00000000", FCdsBens->FieldByName("FATORCALCULO")->AsFloat()));
}

// Runs as the period group's footer, when FCdsBens has already moved on. The totals therefore come
// from the totalizer, and the heading is filled from the current row, which is the next period's
// first.
void TfrCiapBlockGCheck::TotalPeriodo(const TnTotalizador& t) {
    t.Mostrar(*GetParams(), t.Nivel());
    RepPrintSection(kBandaTotal);
    // After the last period there is no row to head a new page, so the page is left open.
    if (FCdsBens->Eof()) return;
    // The count goes back to 0 before the page ends so that the next period's page is numbered 1.
    Rep()->SetPageNo(0);
    RepEndOfPage(true);
    CabecalhoPeriodo();
}

void TfrCiapBlockGCheck::ImprimirEstab(int empresa, int estab) {
    // The dataset is reused between establishments, so a component filter left by the previous one
    // is removed before the query runs again. On the first call there is no dataset yet.
    if (FCdsBens) {
        FCdsBens->SetFiltered(false);
        FCdsBens->SetFilter("");
    }
    Nutildb::ExecutarOuAtualizar(FCdsBens, kSqlBens,
                                 {empresa, estab, Variant::FromDate(FDataInicial), Variant::FromDate(FDataFinal),
                                  FPeriodoApurado});
    // The option is asked only after company, establishment and start date are set on the control
    // object. When it excludes components, rows of kind 2 are filtered out and neither print nor
    // add to the totals.
    TnUtilCIAP* ciap = Nutilciap::ControleCIAP();
    ciap->SetCodigoEmpresa(empresa);
    ciap->SetCodigoEstab(estab);
    ciap->SetDataInicial(FDataInicial);
    if (ciap->ExcluirComponentes()) {
        FCdsBens->SetFilter("IDENTIFICACAOMERCADORIA <> 2");
        FCdsBens->SetFiltered(true);
    }
    FCdsBens->First();
    // Tested after the filter, so an establishment with nothing but excluded components also
    // leaves here, before its heading is set and the provider runs.
    if (FCdsBens->IsEmpty()) return;
    CabecalhoPeriodo();
    Cabecalho().SetCodigoEstab(IntToStr(estab));
    Cabecalho().Executar(empresa);
    TnpqPowerParam* p = FDMTotalCredito->Params();
    p->Param("pCodigoEmpresa")->SetAsInteger(empresa);
    p->Param("pCodigoEstab")->SetAsInteger(estab);
    FDMTotalCredito->Executar();
    // Fetched again after each execution, and the fields below are taken from this table, so they
    // must not be kept from one establishment to the next.
    FCdsDadosBens = FDMTotalCredito->Tabela("nClientDataset");

    const TField* chave = FCdsBens->FieldByName("CHAVELCTOBEM");
    TField* data = FCdsBens->FieldByName("DATAAPURACAO");
    const TField* descr = FCdsDadosBens->FieldByName("DescrLctoBem");
    const TField* parcCred = FCdsDadosBens->FieldByName("NrParcelaCred");
    const TField* parcACred = FCdsDadosBens->FieldByName("NrParcelaACred");
    TField* saldoCred = FCdsDadosBens->FieldByName("ValorCreditoCred");
    TField* credito = FCdsDadosBens->FieldByName("ValorCredito");
    TField* periodo = FCdsDadosBens->FieldByName("ValorCreditoPeriodo");
    TField* saldoACred = FCdsDadosBens->FieldByName("ValorCreditoACred");
    // The credit is rounded first so that the difference agrees with the printed pValCredMen; the
    // outer rounding removes floating-point residue. A credit of 100,00 with 210,00 appropriated
    // gives -110,00.
    auto naoApropriado = [&] { return Nutil::RoundValor(Nutil::RoundValor(credito->AsFloat(), 2) - periodo->AsFloat(), 2); };
    // The apportionment period's group, its footer after the move to the
    // next period's first row.
    TnTotalizador t(FCdsBens.get());
    t.Grupo("Periodo", data, {}, [&] { TotalPeriodo(t); });
    // The columns read the provider's current record when Somar runs, so FindKey must have found
    // the asset first. Credits of 100,00 and 50,00 in one period total 150,00.
    t.Coluna("pSomaSaldoInicial", saldoCred, kMoeda);
    t.Coluna("pSomaValCredMen", credito, kMoeda);
    t.Coluna("pSomaValCredMenApr", periodo, kMoeda);
    t.Coluna("pSomaValCredMenNaoApr", naoApropriado, kMoeda);
    t.Coluna("pSomaSaldoApr", saldoACred, kMoeda);
    while (!FCdsBens->Eof()) {
        // Abrir works on the current row and Fechar on the one after Next. With Fechar before
        // Next, the footer would not see the next period's row or the end of the data.
        t.Abrir();
        // A credit row whose asset the provider does not list, such as one entered after the
        // period, prints no line and adds nothing.
        if (FCdsDadosBens->FindKey({chave->Value()})) {
            RepParam("pChaveLctoBem", chave->AsString());
            RepParam("pDescrChaveLctoBem", descr->AsString());
            RepParam("pParcela", parcCred->AsInteger());
            RepParam("pSaldoInicial", FormatFloat(kMoeda, saldoCred->AsFloat()));
            RepParam("pValCredMen", FormatFloat(kMoeda, Nutil::RoundValor(credito->AsFloat(), 2)));
            RepParam("pValCredMenApr", FormatFloat(kMoeda, periodo->AsFloat()));
            RepParam("pValCredMenNaoApr", FormatFloat(kMoeda, naoApropriado()));
            RepParam("pParcApr", parcACred->AsInteger());
            RepParam("pSaldoApr", FormatFloat(kMoeda, saldoACred->AsFloat()));
            // Room for the line and the band after it, each once.
            TnImpressorBlocos::CaberOuTerminarPagina(*Rep(), std::vector<int>{kBandaBem, 1, kBandaAposBem, 1},
                                                     TnFimPagina::Agora, false);
            RepPrintSection(kBandaBem);
            RepPrintSection(kBandaAposBem);
            t.Somar();
        }
        FCdsBens->Next();
        t.Fechar();
    }
}
