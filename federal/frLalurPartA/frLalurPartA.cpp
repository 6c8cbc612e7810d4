// The LALUR book's run: its parameters, the range bounded by the activity,
// the layout version of the operation codes, the books that span Parte A and
// Parte B, the page numbering's departures and the messages of the run.
#include "frLalurPartA.h"

#include <algorithm>

#include "DateUtils.h"
#include "Exception.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

// Runs the LALUR book from its parameters to its final messages. LerParametros fixes the range and
// the layout version, ValidarParametros refuses a range left without a day, and PrepararPassada
// makes the objects of the pass. ImprimirLivros then walks the companies for Parte A and hands
// over to Parte B, with the opening term before them and the messages last. The period, company
// and FDate fields it sets along the way are shared state: page dating, the terms and the printing
// of both parts read them, so they must be set before anything prints.
TfrLalurPartA::TfrLalurPartA(TnrwReport* rep) : TnLivro(rep) {
    Perfil().TipoLivro = 19;
    Perfil().EtiquetaDuasPassagens = "etqDuasPassagens";
    Perfil().EtiquetaTexto = "etqTexto";
    Perfil().VariavelTexto = "pTexto";
    Perfil().BandaTexto = 11;
    // The graphic model closes the page without movement with band 14.
    Perfil().BandaFechamento = 14;
    Perfil().BandaTesteFim = 14;
    Passada().Possuir(FUtilLalur);
    Passada().Possuir(FDMObserv);
    Passada().Possuir(FDMLivro);
    Passada().Possuir(FDMLivroLalur);
    Passada().Emprestar(cdsTotalLalur);
    Passada().Emprestar(cdsSaldoLalur);
    Passada().Emprestar(cdsLalurMov);
    Passada().Restaurar(FListaMsg);
    Passada().Restaurar(FOldDeterminacao);
    Passada().Restaurar(FAViso);
    Passada().Restaurar(FImpQuebra1);
    Passada().Restaurar(AOLdImpQuebra);
    Passada().Restaurar(FFicha);
    Passada().Restaurar(FQtdeImp);
    Passada().Restaurar(FCab);
    Passada().Restaurar(FParteImp);
    Passada().Restaurar(FRegimeApur);
    Passada().Restaurar(FDate);
}

TfrLalurPartA::~TfrLalurPartA() = default;

// The names are appended, so entries already in the three lists stay.
void TfrLalurPartA::NomesDoLivro(TnrwNomesUsados& n) const {
    n.Parametros.insert(n.Parametros.end(), {"pImpReconhecimento", "pAssTodasPag", "pListarAjustes", "pTipoLivro",
                                             "pTipoParte", "pTipoImposto", "pValor"});
    n.Bandas.insert(n.Bandas.end(), {8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 27, 28});
    n.Variaveis.insert(n.Variaveis.end(), {"P1", "P2", "pDescr", "R1", "R2", "R3", "R4", "R6", "R7", "R8", "pQuebra",
                                           "pDescricao", "pSaldo", "pData", "pTipoResumo"});
}

// Enables the signature parameters according to the terms and accountant choices. With
// pImprimirTermos "0" and pAssinCont "1", a change of the terms disables all four dependants; with
// the terms back at "1" all four are enabled, the accountant's code included.
void TfrLalurPartA::DoParamChange(TObject*, TnpqParamItem* item) {
    if (!item) return;
    TnpqPowerParam* p = GetParams();
    // A parameter that is absent reads as an empty text, which counts as not chosen.
    auto texto = [&](const char* nome) { return p->Param(nome) ? p->Param(nome)->GetValue() : std::string(); };
    auto habilitar = [&](const char* nome, bool sim) {
        if (TnpqParamItem* i = p->Param(nome)) i->SetEnabled(sim);
    };
    // The name is compared in upper case, so the literals below must be in upper case too.
    const std::string nome = UpperCase(item->Name());
    const bool termos = texto("pImprimirTermos") == "1";
    const bool contador = texto("pAssinCont") == "1";
    if (nome == "PIMPRIMIRTERMOS") {
        habilitar("pAssinCont", termos);
        habilitar("pAssinSocio", termos);
        habilitar("pDataEncExercSocial", termos);
        // The accountant's code needs both choices: printing the terms is not enough when the
        // accountant does not sign.
        habilitar("pCodigoCont", termos && contador);
    } else if (nome == "PASSINCONT") {
        habilitar("pCodigoCont", contador);
    }
}

// ---- parameters ----

void TfrLalurPartA::LerParametros() {
    ATipoReconhecimento = Trim(RepParam("pImpReconhecimento"));
    FTodasPaginas = ParamInteiro("pAssTodasPag", 0);
    FImpAjustes = ParamInteiro("pListarAjustes", 0);
    FTipoLivro = ParamInteiro("pTipoLivro", 0);
    FImprimeCont = ParamInteiro("pAssinCont", 0);
    FParte = ParamInteiro("pTipoParte", 0);
    FTipoImposto = ParamInteiro("pTipoImposto", 0);
    // True blanks the zeros, despite the name: Valor and LimparValores then write an empty text
    // where they would write "0,00", and the demonstration leaves out lines without amounts.
    FImpValorZero = ParamInteiro("pValor", 0) == 1;
    FDataInicial = DataInicial();
    FDataFinal = DataFinal();
    // The activity dates read below must be those of the first establishment, so the cursor goes
    // there first.
    CdsEstab()->First();
    // An establishment without an end of activity is active: only a date
    // given bounds the range.
    if (InicioAtividade() != 0 && FDataInicial < InicioAtividade()) FDataInicial = InicioAtividade();
    // A date of 0 stands for no date here. Activity begun on 10/03/2010 with a request for
    // 01/01/2010 to 31/12/2010 gives 10/03/2010 to 31/12/2010.
    if (FimAtividade() != 0 && FDataFinal >= FimAtividade()) FDataFinal = FimAtividade();

    // The layout version whose order and codes the IRPJ register reads.
    struct TnVersao {
        int ateAno;
        const char* versao;
        int competencia;
    };
    // The rows must stay in ascending order of ateAno, because the first one that reaches the year
    // wins. The 9999 row must stay last: it makes the search succeed, and its result is
    // dereferenced without a test.
    static const TnVersao kVersoes[] = {{2007, "DIPJ2008v1.1", 2008},
                                        {2008, "DIPJ2009v2.0", 2009},
                                        {2009, "DIPJ2010v1.0", 2010},
                                        {2010, "DIPJ2011v1.0", 2011},
                                        {9999, "DIPJ2012v1.0", 2012}};
    // The year is that of the start already bounded by the activity, and it serves the whole run.
    // A start in 2010 passes over 2007 to 2009 and takes the row with ateAno 2010: version
    // "DIPJ2011v1.0", competence 01/01/2011.
    const int ano = YearOf(FDataInicial);
    const TnVersao& v = *std::find_if(std::begin(kVersoes), std::end(kVersoes), [&](const TnVersao& x) { return ano <= x.ateAno; });
    FVersaoValidador = v.versao;
    FCompetValidador = EncodeDate(v.competencia, 1, 1);
}

void TfrLalurPartA::ValidarParametros() {
    // The range bounded by the activity must still hold a day.
    if (FDataInicial > FDataFinal) throw Exception("A data inicial deve ser menor que a data final!");
}

void TfrLalurPartA::LimitarPelaAtividade(TDateTime& inicial, TDateTime& final) const {
    // A start of activity of 0 needs no test, since the larger date wins. An end of 0 does,
    // because the smaller date would win and pull the final date to 0.
    inicial = std::max(inicial, InicioAtividade());
    if (FimAtividade() != 0) final = std::min(final, FimAtividade());
}

// ---- the pass ----

void TfrLalurPartA::PrepararPassada() {
    // ImprimirAjustes prints only while this is true and clears it once a register has come out,
    // so a new pass has to set it again.
    FImprimeAjuste = true;
    FDetVerifImp = ModeloImpressao() == 2 ? 14 : 15;
    FImprimeAssinaturas = 23;
    RepParam("P1", "Adições");
    RepParam("P2", "Exclusões");
    // Only the dates are known at this point; the company is given to this object in
    // ImprimirLivros, as the walk reaches it.
    FUtilLalur = std::make_unique<TnUtilLALUR>();
    FUtilLalur->SetDataInicial(FDataInicial);
    FUtilLalur->SetDataFinal(FDataFinal);
    FDMObserv = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnOrnDPListarControleLivroObs");
    // The observations of both books are recorded under the IRPJ book.
    FDMObserv->Params()->SetValues("pTipoLivro", "19");
}

void TfrLalurPartA::ImprimirLivros() {
    TnClientDataSet* estab = CdsEstab();
    estab->First();
    FPeriodoTermoIni = FDataInicial;
    FPeriodoTermoFim = FDataFinal;
    LimitarPelaAtividade(FPeriodoTermoIni, FPeriodoTermoFim);
    // Each pass numbers from the first book again.
    IniciarNumeracao(estab->FieldByName("CODIGOEMPRESA")->AsInteger(), 1, FDataInicial, FDataFinal);
    // pTipoParte is 1 for Parte A, 2 for Parte B and 3 for both; with another value neither part
    // prints.
    const bool parteA = FParte == 1 || FParte == 3;
    const bool parteB = FParte == 2 || FParte == 3;
    // Opened before the walk, so that one opening term serves the companies that follow.
    if (parteA) AbrirLivro();
    // ImprimirDemonstracao clears this when a period has no totals and zeros are not blanked; the
    // answer decides FDate for Parte B below.
    FParte1 = true;
    // The walk also runs for Parte B alone, since it sets the periods and the company before the
    // return that skips Parte A.
    PercorrerEstabelecimentos([&] {
        FPeriodoInicial = FDataInicial;
        FPeriodoFinal = FDataFinal;
        FPeriodoTermoIni = FPeriodoInicial;
        FPeriodoTermoFim = FPeriodoFinal;
        LimitarPelaAtividade(FPeriodoTermoIni, FPeriodoTermoFim);
        FCodigoEmpresa = estab->FieldByName("CODIGOEMPRESA")->AsInteger();
        FUtilLalur->SetCodigoEmpresa(FCodigoEmpresa);
        if (!parteA) return;
        FDate = true;
        ImprimirParteA();
    });
    // With both parts the book stays open here, because Parte B goes on in it.
    if (FParte == 1) EncerrarLivro();
    if (FParte == 2) {
        // The opening term is the first company's, as its Parte B follows it.
        estab->First();
        AbrirLivro();
        FDate = true;
    }
    if (parteB) {
        // Replaces the value under which the opening term was printed. For Parte B alone FParte1
        // is still true, so FDate becomes false and DataDaFolha returns the end of the period.
        FDate = !FParte1;
        ImprimirParteB();
    }
    // What Parte A collected is said whichever parts printed.
    MostrarMensagens();
}

// ---- pages ----

void TfrLalurPartA::ImprimirCabecalhoColunas() {
    // With FCab at a value other than 1 or 2 no column heading is printed.
    if (FCab == 1) RepPrintSection(8);
    if (FCab == 2) RepPrintSection(17);
}

void TfrLalurPartA::EscreverNumeracao(bool numerada, int livro, int folha) {
    // A page left unnumbered keeps the numbers of the page before.
    if (numerada) TnLivro::EscreverNumeracao(true, livro, folha);
}

TDateTime TfrLalurPartA::DataDaFolha() const {
    // Under the quarterly regime a period's pages are numbered for the first
    // month of its quarter.
    return FDate && FRegimeApur == 2 ? LastDayOfMonth(FPeriodoInicial) : FPeriodoFinal;
}

// The company comes from the current row of the establishments, so the cursor must stand on the
// company whose term is printed. Establishment "1" agrees with EstabelecimentoDoLivro.
void TfrLalurPartA::ConfigurarTermo(int termo, int livro, int folhas) {
    TnpqPowerParam* p = ModuloTermo()->GetParams();
    p->SetValues("pTermo", IntToStr(termo));
    p->SetValues("pTipoLivro", TextoTipoLivro());
    p->SetValues("pNumeroLivro", IntToStr(livro));
    p->SetValues("pNumeroFolha", IntToStr(folhas));
    p->SetValues("pImpMov", "0");
    p->SetValues("pDataInicial", RepParam("pDataInicial"));
    p->SetValues("pDataFinal", DateToStr(FDataFinal));
    p->SetValues("pAssinCont", RepParam("pAssinCont"));
    p->SetValues("pCodigoCont", RepParam("pCodigoCont"));
    p->SetValues("pAssinSocio", RepParam("pAssinSocio"));
    p->SetValues("pCodigoEmpresa", CdsEstab()->FieldByName("CODIGOEMPRESA")->AsString());
    p->SetValues("pCodigoEstab", "1");
    p->SetValues("pDataEncExercSocial", RepParam("pDataEncExercSocial"));
}

void TfrLalurPartA::ImprimirPeriodoSemMovimentacao(bool branco) {
    TnLivro::ImprimirPeriodoSemMovimentacao(branco);
    // Ends the page, so that what follows does not share it with the notice.
    Rep()->SetCSLIsPageEnd(true);
}

// Resets the line variables after a demonstration line, so that its texts do not show in the next
// band that uses them.
void TfrLalurPartA::LimparValores() {
    const char* zero = FImpValorZero ? "" : "0,00";
    for (const char* v : {"R1", "R2", "R3", "R4"}) RepParam(v, zero);
}

void TfrLalurPartA::EscreverCabecalhoEmpresa() {
    TnClientDataSet* estab = CdsEstab();
    const int tipo = estab->FieldByName("TIPOINSCR")->AsInteger();
    // The stored codes start at 1 and the enumeration at 0: code 2 becomes the value 1. A code
    // outside 1 to 3 is not cast and leaves ATipoInscr as it was.
    if (tipo >= 1 && tipo <= 3) ATipoInscr = static_cast<TnTipoInscrFederal>(tipo - 1);
    TnpqPowerParam* p = GetParams();
    p->SetValues("pNomeEstab", estab->FieldByName("NOMEEMPRESA")->AsString());
    p->SetValues("pInscrFed", Vexfuncoes_u::FormatarInscrFederal(ATipoInscr, estab->FieldByName("INSCRFEDERAL")->AsString(),
                                                                 estab->FieldByName("CODIGOEMPRESA")->AsInteger(), true));
    p->SetValues("pInscrEstad",
                 "Inscrição Estadual: " + Vexfuncoes_u::FormatarInscricaoEstadual(estab->FieldByName("INSCRESTAD")->AsString()));
}

// ---- messages ----

void TfrLalurPartA::AdicionarMensagemMesNaoGerado(TDateTime inicio, TDateTime fim) {
    if (!IsDrawNormal()) return;
    const std::string texto = Vexfuncoes_u::CriarTextoItemEmpresa(CdsEstab(), true) +
                              " :Mês não gerado, apuração receita bruta. (" + DateToStr(inicio) + " a " + DateToStr(fim) + ")";
    // The demonstration may report the same month once for each of its lines. The text holds the
    // company and both dates, so comparing it whole keeps one message per company and period.
    if (std::find(FListaMsg.begin(), FListaMsg.end(), texto) == FListaMsg.end()) FListaMsg.push_back(texto);
}

void TfrLalurPartA::MostrarMensagens() {
    for (const std::string& m : FListaMsg) Rep()->MsgMensagem(1, m);
}

NRW_REGISTRAR_CLASSE(TfrLalurPartA)
