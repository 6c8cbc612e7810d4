/*
 * Prints, for each accepted period, the register of entries, the register of exits and, if
 * requested, the RS Simples assessment quadros. The registers are report modules that run inside
 * this book on its own pages, while the quadros come from datasets filled by an assessment module.
 * InicioPassada creates the three modules, Periodos sets the establishment and filters the
 * periods, and ImprimirPeriodo sets the dates and prints, so each step relies on the one before.
 * FOpcao supplies both the regime that admits a period and the establishment type shown in the
 * summary.
 */
#include "frIcmsLedgerRSSimplified.h"

#include <algorithm>

#include "DateUtils.h"
#include "Nutildb.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "Vexfuncoes_u.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrIcmsLedgerRSSimplified)

namespace {
// The quadros of the RS Simples assessment in this book's bands.
TnBandasSimplesRS Bandas() {
    // Band 14 serves both as the continued header and as the closing of a quadro. These numbers
    // must agree with the bands listed in NomesDoLivro.
    TnBandasSimplesRS b;
    b.Ajuste = 15;
    b.Titulo = 10;
    b.Linha = 11;
    b.Separador = 13;
    b.CabecalhoContinuado = 14;
    b.LinhaQuadro = 9;
    b.FechamentoQuadro = 14;
    b.FechamentoSoQuandoCabe = false;
    b.LivroSimples = false;
    return b;
}
}  // namespace

// The quadros receive a callback that returns each description unchanged, so signs in the text
// stay as the dataset gives them.
TfrIcmsLedgerRSSimplified::TfrIcmsLedgerRSSimplified(TnrwReport* _ARep)
    : TnLivro(_ARep), FQuadros(*this, Bandas(), [](const std::string& d) { return d; }) {
    // The same type, 8, is passed to both inner registers as pTipoLivro in
    // ConfigurarParametroLivro; change the two together.
    Perfil().TipoLivro = 8;
    Perfil().EnviarDataEncExercSocial = true;
    Perfil().BandaTexto = 9;
    Perfil().BandaFechamento = 14;
    Perfil().BandaTesteFim = 14;
    Perfil().EtiquetaTexto = "etiTexto";
    Perfil().VariavelTexto = "pTexto";
    FOpcao.Pertencer(Passada());
    Modulos().Possuir(FDMRepSaida);
    Modulos().Possuir(FDMRepEntrada);
    Modulos().Possuir(FDMICMSRSSimples);
}

void TfrIcmsLedgerRSSimplified::NomesDoLivro(TnrwNomesUsados& n) const {
    for (const char* p : {"pEstado", "pImprimirApuracaoICMS", "pTotalizacao", "pTotaisNatureza", "pTotaisEstado",
                          "pImprimirComplementar", "pImprimirDadosEmitente", "pImprimirDadosCliente"})
        n.Parametros.push_back(p);
    for (int b : {9, 10, 11, 13, 14, 15}) n.Bandas.push_back(b);
    for (const char* o : {"etiTitulo", "etiValor1", "etiValor2", "etiLinhaVerticalResumo"}) n.Objetos.push_back(o);
    for (const char* v : {"pTipoResumo", "pValor", "pValor1", "pValor2", "pNomeEstab", "pInscrFed", "pInscrEstad",
                          "pDataPeriodoIni", "pDataPeriodoFim"})
        n.Variaveis.push_back(v);
}

void TfrIcmsLedgerRSSimplified::DoParamChange(TObject*, TnpqParamItem* Item) { HabilitarAssinaturasTermos(Item); }

// ---- the run ----

void TfrIcmsLedgerRSSimplified::LerParametros() {
    FEstado = RepParam("pEstado");
    FTitulo = Rep()->LabelByName("etiTitulo")->Caption();
    // Only the value 1 turns the assessment on; an empty or non-numeric parameter becomes 0 and
    // leaves it off.
    FImprimirApuracaoICMS = StrToIntDef(RepParam("pImprimirApuracaoICMS"), 0) == 1;
}

// The state's option table comes only from the map of the states that have one.
void TfrIcmsLedgerRSSimplified::ValidarParametros() { TabelasICMSEstado(FEstado); }

void TfrIcmsLedgerRSSimplified::InicioPassada() {
    FQuadros.AjustarDetalhe1(false);
    // The modules are created once and serve both passes; ImprimirPeriodo and ListarApuracao fill
    // in their dates again for each period.
    if (SegundaPassagem()) return;
    const bool grafico = ModeloImpressao() == 1;
    // These class names must match those registered in TnDMRepRegistro.cpp, where the Grafico
    // variants give the inner register ReportFor 1.
    FDMRepEntrada = Nutilform::CriarDMNovoComo<TnDMReport>(grafico ? "rpEntryBookGrafico" : "rpEntryBook");
    FDMRepSaida = Nutilform::CriarDMNovoComo<TnDMReport>(grafico ? "rpExitBookGrafico" : "rpExitBook");
    FDMICMSRSSimples = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPGerarICMSRSSimples");
    FDMICMSRSSimples->Params()->Param("pDetalhar")->SetValue("0");
}

// The periods assessed for ICMS or for the Super Simples; only those under
// a Simples regime of RS at their end print, each other one is a warning
// (a month listed for a new book still closes the book before it).
std::vector<TnPeriodoLivro> TfrIcmsLedgerRSSimplified::Periodos() {
    TnClientDataSet* estab = CdsEstab();
    const int empresa = estab->FieldByName("CodigoEmpresa")->AsInteger();
    const int codigo = estab->FieldByName("CodigoEstab")->AsInteger();
    // The distinct merges a period assessed under both tax types, 1 and 33, when its dates are
    // equal, so it prints once. Only the initial date is tested: a period that starts inside the
    // range is taken even if it ends after DataFinal.
    TnClientDataSetPtr cdsPeriodo = Nutildb::ExecutarSQL(
        "select distinct DATAINICIAL, DATAFINAL from PERIODOAPURADOFIS where CODIGOEMPRESA = :CodigoEmpresa and "
        "CODIGOESTAB = :CodigoEstab and (TIPOIMPOSTO = :ICMS or TIPOIMPOSTO = :SSimples) and DATAINICIAL between "
        ":DataInicial and :DataFinal ",
        {empresa, codigo, 1, 33, Variant::FromDate(DataInicial()), Variant::FromDate(DataFinal())});
    // Date order matters below: front() must be the earliest period, and the last one examined
    // must leave its end in FUltimoFinal.
    cdsPeriodo->SetIndexFieldNames("DATAINICIAL");
    std::vector<TnPeriodoLivro> todos;
    for (cdsPeriodo->First(); !cdsPeriodo->Eof(); cdsPeriodo->Next())
        todos.push_back({cdsPeriodo->FieldByName("DATAINICIAL")->AsDateTime(), cdsPeriodo->FieldByName("DATAFINAL")->AsDateTime()});
    FUltimoFinal = 0;
    // The warning covers the whole requested range, and FUltimoFinal stays at zero so that
    // DepoisEstabelecimento adds no second one.
    if (todos.empty()) {
        AvisoPeriodoNaoApurado(DataInicial(), DataFinal(), "dos impostos estaduais");
        return todos;
    }
    EscreverDadosEstabelecimento(estab->FieldByName("TipoInscr")->AsInteger());
    FDMICMSRSSimples->Params()->Param("pCodigoEmpresa")->SetAsInteger(empresa);
    FDMICMSRSSimples->Params()->Param("pCodigoEstab")->SetAsInteger(codigo);
    FOpcao.Abrir(FEstado, empresa, codigo, DataFinal(), true);
    // For a run from 01/01 whose first period starts on 01/02, the warning covers 01/01 to 31/01.
    if (todos.front().Inicial > DataInicial())
        AvisoPeriodoNaoApurado(DataInicial(), IncDay(todos.front().Inicial, -1), "dos impostos estaduais");
    return PeriodosImpressos(todos, [this, estab](const TnPeriodoLivro& p) {
        // Set ahead of the refusals, because a period refused for its regime was still assessed
        // and must not appear in the final warning.
        FUltimoFinal = p.Final;
        if (ForaDaAtividade(p)) return false;
        if (RegimeSimples(FOpcao.BuscarRegimeApuracao(p.Final))) return true;
        // The period is refused whatever IsDrawNormal() returns; that test governs only the
        // message.
        if (IsDrawNormal())
            Rep()->MsgMensagem(1, Vexfuncoes_u::CriarTextoItemEmpresa(estab, true) +
                                      " : Regime de apuração diferente de SIMPLES.");
        return false;
    });
}

void TfrIcmsLedgerRSSimplified::DepoisEstabelecimento() {
    // DateOf drops the time of day, so a difference in hours on the same date raises no warning.
    if (FUltimoFinal != 0 && DateOf(DataFinal()) > DateOf(FUltimoFinal))
        AvisoPeriodoNaoApurado(IncDay(FUltimoFinal, 1), DataFinal(), "dos impostos estaduais");
}

// The period that holds the activity's start starts with it; none ends
// with the activity.
TnPeriodoLivro TfrIcmsLedgerRSSimplified::LimitarPeriodo(const TnPeriodoLivro& p) const {
    // Works on a copy, leaving the listed period untouched. With activity starting on 10/03, a
    // period of 01/03 to 31/03 becomes 10/03 to 31/03; a zero start date changes nothing.
    TnPeriodoLivro out = p;
    if (InicioAtividade() != 0 && out.Inicial < InicioAtividade()) out.Inicial = InicioAtividade();
    return out;
}

void TfrIcmsLedgerRSSimplified::PrepararPeriodo() {
    GetParams()->SetValues("pDataPeriodoIni", DateToStr(PeriodoInicial()));
    GetParams()->SetValues("pDataPeriodoFim", DateToStr(PeriodoFinal()));
}

void TfrIcmsLedgerRSSimplified::ImprimirPeriodo() {
    // Entries come before exits, which fixes the page order. Each module is configured just before
    // it runs, since printing copies its parameters into the inner report.
    if (FDMRepEntrada) {
        ConfigurarParametroLivro(FDMRepEntrada.get(), "A");
        RepInternoNumerado(FDMRepEntrada.get());
    }
    if (FDMRepSaida) {
        ConfigurarParametroLivro(FDMRepSaida.get(), "B");
        RepInternoNumerado(FDMRepSaida.get());
    }
    if (FImprimirApuracaoICMS) ListarApuracao();
}

// Dates come from PeriodoDaLista(), not from the PeriodoInicial() and PeriodoFinal() used in
// PrepararPeriodo. The company and establishment codes are required as numbers: the register
// module converts them to filter its copy of the book's cursor.
void TfrIcmsLedgerRSSimplified::ConfigurarParametroLivro(TnDMReport* modulo, const std::string& origem) {
    TnpqPowerParam* p = modulo->GetParams();
    const TnPeriodoLivro& periodo = PeriodoDaLista();
    TnClientDataSet* estab = CdsEstab();
    p->SetValues("pDataInicial", DateToStr(periodo.Inicial));
    p->SetValues("pDataFinal", DateToStr(periodo.Final));
    for (const char* n : {"pTotalizacao", "pTotaisNatureza", "pTotaisEstado"}) p->SetValues(n, RepParam(n));
    p->SetValues("pEmitirLinhaH", "0");
    p->SetValues("pAtualizarControleLivro", RepParam("pAtualizarControleLivro"));
    p->SetValues("pCodigoEmpresa", estab->FieldByName("CodigoEmpresa")->AsString());
    p->SetValues("pCodigoEstab", estab->FieldByName("CodigoEstab")->AsString());
    p->SetValues("pTipoLivro", "8");
    p->SetValues("pTitulo", FTitulo);
    p->SetValues("pRelatorioComposto", "1");
    p->SetValues("pImprimirComplementar", RepParam("pImprimirComplementar"));
    // The inner registers print no terms of their own, as they are sections of this book.
    p->SetValues("pImprimirTermos", "0");
    p->SetValues("pAssinCont", "0");
    p->SetValues("pAssinSocio", "3");
    // Origin "A", the entries, follows the issuer option; any other origin follows the customer
    // option.
    p->SetValues("pImprimirDadosPessoa", RepParam(origem == "A" ? "pImprimirDadosEmitente" : "pImprimirDadosCliente"));
}

void TfrIcmsLedgerRSSimplified::ListarApuracao() {
    const TnPeriodoLivro& periodo = PeriodoDaLista();
    TnpqPowerParam* p = FDMICMSRSSimples->Params();
    // The module keeps the establishment set in Periodos, so only the dates are renewed here,
    // before Executar.
    p->SetValues("pCompetenciaIni", DateToStr(periodo.Inicial));
    p->SetValues("pCompetenciaFim", DateToStr(periodo.Final));
    FDMICMSRSSimples->Executar();
    // The option in force at the period's end gives the establishment type.
    FOpcao.BuscarRegimeApuracao(PeriodoFinal());
    const bool grafico = ModeloImpressao() == 1;
    TnClientDataSet* resumo = Nutildb::CDS(FDMICMSRSSimples->FindComponent("cdsDados"));
    // The summary rows are read by classification and then by code, whatever order the module
    // stored them in.
    resumo->SetIndexFieldNames("CLASSIF;CODIGO");
    FQuadros.ListarResumo(resumo, FOpcao.TipoEstabelecimento(), PeriodoFinal(), grafico);
    FQuadros.ListarICMS(Nutildb::CDS(FDMICMSRSSimples->FindComponent("cdsICMS")), grafico);
    FQuadros.ListarFator(Nutildb::CDS(FDMICMSRSSimples->FindComponent("cdsFator")), grafico);
}

// After an odd page count the closing term keeps the last numbered page's
// book and sheet when the quadros print or only fronts are numbered.
bool TfrIcmsLedgerRSSimplified::RenumeraEncerramento(int totalPaginas, bool todasPaginas) const {
    // With 7 pages and the assessment on, the result is false; with 8 pages it is true. With 7
    // pages and the assessment off, it is true only if todasPaginas is set.
    return !(totalPaginas % 2 == 1 && (FImprimirApuracaoICMS || !todasPaginas));
}
