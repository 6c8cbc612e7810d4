#pragma once
// The report side of the book-numbering and terms protocol, shared by the
// statutory books: book and sheet numbers on every page from the book
// control, opening and closing terms printed by the terms module, the count
// of each book's sheets in a first pass and the opening terms with those
// counts in the second, the blank back page, the page without movement and
// the write-back of the printed books and sheets.
//
// A book derives from TnLivro, fills its profile (TnPerfilLivro) in its
// constructor, gives its periods and prints each period's content; the rest
// is done here. What it makes in a pass, or keeps for both, it gives to
// Passada() or Modulos() once, in its constructor, and those free it. The
// checks of its dates (messages, order, before or after the confirmation)
// are declared in its definition.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "TStringList.h"
#include "TnClientDataSet.h"
#include "TnDMControleLivro.h"
#include "TnDMPowerParam.h"
#include "TnEscopoPassada.h"
#include "TnrwBaseDll.h"

// The rules by which the period that follows is a candidate for the month
// break (INCLIVROMES then decides), for the books' month-break hook.
enum class TnQuebraMes {
    Nenhuma,        // the book never breaks at months
    FimDeMes,       // the next period ends on another day, the last of its month
    MesDiferente,   // the next period ends in another month
    FimDoMesFinal,  // the next period ends on another day, the last day of the month of the run's end
    Diferente,      // the next period ends on another day
};

// The diagonal of asterisks of the blank back page and of the page without
// movement: R rows before the caption, step S, offset K, M rows after (and the
// rows before in landscape).
struct TnDiagonal {
    int Linhas = 24;
    int Passo = 3;
    int Deslocamento = 15;
    int LinhasDepois = 24;
    int LinhasPaisagem = 15;
    int PassoPaisagem = 4;
    int PassoDepois = 0;  // the step of the rows after the caption; 0: the same as before it
    int PrimeiraLinha = 1;  // the first row printed before the caption
};

// The layout's objects placed for the orientation: each name must be in the
// definition (one it lacks ends the run naming it).
class TnPosicoesLayout {
public:
    TnPosicoesLayout(TnrwReport* rep, bool paisagem) : FRep(rep), FPaisagem(paisagem) {}
    TnpqObjeto* Objeto(const std::string& nome) const;
    void Esquerda(const std::string& nome, double paisagem, double retrato) const;
    void Largura(const std::string& nome, double paisagem, double retrato) const;
    // Shown in landscape only.
    void Mostrar(const std::string& nome) const;

private:
    TnrwReport* FRep;
    bool FPaisagem;
};

// How the establishment's activity bounds the periods.
enum class TnLimiteAtividade {
    InicioEFim,  // start at DataInicioAtiv, end at DataEncerAtiv
    SoInicio,    // every start at the cursor's CampoInicioAtividade; the end never cut
};

struct TnPerfilLivro {
    int TipoLivro = 0;
    // The terms modules by print model and orientation (landscape names
    // empty: the portrait ones).
    std::string TermoTexto = "rpOpeningClosingTerms";
    std::string TermoGrafico = "rpOpeningClosingTermsGrafico";
    std::string TermoTextoPaisagem;
    std::string TermoGraficoPaisagem;

    // The terms get the end of the social year, and the accountant's code
    // (without it the company's own accountant signs).
    bool EnviarDataEncExercSocial = true;
    bool EnviarCodigoCont = true;

    // 144 in the page-header value for print model 2.
    bool ValorCabecalho144 = true;
    // ... and in every print model but the graphic one.
    bool ValorCabecalho144EmTexto = false;

    // The blank back page and the page without movement.
    int BandaTexto = 12;
    int BandaFechamento = 15;    // printed in the graphic model when BandaTesteFim fits
    int BandaTesteFim = 17;
    bool FechamentoEmTodosModelos = false;  // the closing band in every print model
    // The page without movement ends after its closing band, when that printed.
    bool FimDePaginaAposFechamento = false;
    std::string EtiquetaTexto = "etiTexto";
    // The label whose caption asks the writer for the two passes.
    std::string EtiquetaDuasPassagens = "etiDuasPassagens";
    std::string VariavelTexto = "pTexto";
    std::string LegendaEmBranco = "            E M     B R A N C O            ";
    TnDiagonal Diagonal;
    // The diagonal's and legend's texts, and the label's alignment and font,
    // are written only in the drawn pass.
    bool DiagonalSoAoDesenhar = false;
    // Shapes shown in portrait and hidden in landscape around the diagonal in
    // the graphic model, shown again after it.
    std::vector<std::string> FormasRetrato;
    // A month break found for a period is forgotten when the next starts.
    bool LimparQuebraNoPeriodo = false;
    // The terms of each establishment carry its own activity-bounded range
    // (false: the range of the establishment the pass starts on).
    bool TermoDoEstabelecimento = false;
    TnLimiteAtividade LimiteAtividade = TnLimiteAtividade::InicioEFim;
    std::string CampoInicioAtividade = "DataInicioAtiv";  // with SoInicio
};

struct TnPeriodoLivro {
    rtl::TDateTime Inicial = 0;
    rtl::TDateTime Final = 0;
    // The ends of the periods left out of the book between this one and the
    // one before: a month break before this period looks at them too.
    std::vector<rtl::TDateTime> FinaisDeixados = {};
};

class TnLivro : public TnrwBaseDll {
public:
    explicit TnLivro(TnrwReport* _ARep);
    ~TnLivro() override;

    void ImprimirInterno() override;

    void DoBeforeReport(rtl::TObject* Sender);
    void DoBeforeSection(rtl::TObject* Sender, int Section);
    void DoAfterSection(rtl::TObject* Sender, int Section);
    void DoAfterPage(rtl::TObject* Sender);

    // The protocol's names, then the book's.
    TnrwNomesUsados NomesDaDefinicao() const final;

protected:
    // ---- the variations of one book ----
    // The terms carry the requested range, not bounded by the activity.
    virtual bool TermoDaFaixaPedida() const { return false; }
    // A closing term carries the sheet the book control handed out last,
    // asked again just before it (false: the sheet after the book's last page).
    virtual bool EncerramentoNaUltimaFolha() const { return false; }
    // A month break found when the period's pages have all ended already (a
    // book printed inside this one ends its own) closes the book at once,
    // not after the next period's first page.
    virtual bool QuebraComPaginasEncerradas() const { return false; }
    // The write-back's range is whole months: from the first day of the
    // month of pDataInicial to the last day of the month of pDataFinal.
    virtual bool GravarMesesInteiros() const { return false; }
    // The warning of the book without numbering set up is given after each
    // printed period (false: once an establishment).
    virtual bool AvisoNumeracaoPorPeriodo() const { return false; }
    // Terms asked for whose module cannot be made end the run (false: the
    // book prints without them, after a message box).
    virtual bool TermosObrigatorios() const { return false; }
    // A write-back that fails is said in the message list (kind 0) and the
    // run ends normally (false: the run fails with its error).
    virtual bool FalhaDaGravacaoNaLista() const { return false; }
    // The date for which the book control hands out the sheet of a page
    // header (the current period's end).
    virtual rtl::TDateTime DataDaFolha() const { return FPeriodoFinal; }
    // The establishment under which the book's page counts of the two passes
    // are kept (the cursor record's); a book of the company answers its own.
    virtual int EstabelecimentoDoLivro() const;
    // The text band and the diagonal of the page without movement and of the
    // blank back page (the profile's); a book whose page changes with the
    // print model answers them.
    virtual int BandaSemMovimento() const { return FPerfil.BandaTexto; }
    virtual TnDiagonal DiagonalSemMovimento() const { return FPerfil.Diagonal; }
    // The blank back page's legend in bold, size 12.
    virtual bool LegendaEmBrancoDestacada() const { return true; }
    // The question of the write-back and the message of its refusal.
    virtual std::string TextoConfirmacao() const;
    virtual std::string TextoCancelamento() const { return "A impressão foi cancelada pelo usuário."; }
    // The write-back is confirmed also when the host runs in the cloud.
    virtual bool ConfirmaNaNuvem() const { return false; }
    // The parameters of the run's range, and the date each gives (final: the
    // end of the range).
    virtual std::string NomeDataInicial() const { return "pDataInicial"; }
    virtual std::string NomeDataFinal() const { return "pDataFinal"; }
    virtual rtl::TDateTime LerData(const std::string& nome, bool final) const { return ParamData(nome); }
    // The print model the plug-in is made for (-1: ReportFor chooses it).
    virtual int ModeloFixo() const { return -1; }
    // The book prints opening and closing terms (false: it has none, nor
    // their parameters).
    virtual bool TemTermos() const { return true; }
    // The annex of the book type whose sheets this book numbers (0: the book itself).
    virtual int LivroAnexo() const { return 0; }
    // The writer's page number follows the book's sheet.
    virtual bool NumeraPaginaDoEscritor() const { return true; }
    // At every page header after its numbering (not on a term's pages).
    virtual void AntesCabecalho() {}
    // The current establishment is passed over: no page, term or numbering
    // warning (the book gives its own warning here).
    virtual bool PassarEstabelecimento() { return false; }
    // The numbering warnings of the current establishment are given.
    virtual bool AvisaNumeracao() const { return true; }

    // ---- what each book gives ----
    // The run's pages. By default each establishment is a book of its own:
    // its periods, opened and closed by its terms. A book whose books span
    // the run its own way prints them here with the steps below
    // (IniciarNumeracao, AbrirLivro, EncerrarLivro); the numbering, the
    // page-limit break, the passes and the write-back stay the base's.
    virtual void ImprimirLivros();
    // The names of its definition beyond the protocol's.
    virtual void NomesDoLivro(TnrwNomesUsados& n) const {}
    // The periods of the current establishment, in order.
    virtual std::vector<TnPeriodoLivro> Periodos() = 0;
    // Prints the content of the current period (PeriodoInicial..PeriodoFinal).
    virtual void ImprimirPeriodo() = 0;
    // The column header printed under the page header.
    virtual void ImprimirCabecalhoColunas() {}
    // Around an establishment's periods.
    virtual void AntesEstabelecimento() {}
    virtual void DepoisEstabelecimento() {}
    // The book's own checks of the parameters (raise to stop), after the
    // declared ones of the dates, at the moment of their order (pDataFinal's
    // notBefore).
    virtual void ValidarParametros() {}
    // The book prints landscape (the terms then come from the landscape modules).
    virtual bool EhPaisagem() const { return false; }
    // At the start of each pass, once the dates are checked and what the
    // pass before left in Passada() is gone.
    virtual void InicioPassada() {}
    // The book's own parameters, in every pass, after the protocol's.
    virtual void LerParametros() {}
    // false: the run asks no confirmation and checks no date (a book printed
    // inside another one).
    virtual bool ValidaEConfirma() const { return true; }
    // Once the pass's events, book control and terms module are in place.
    virtual void PrepararPassada() {}
    // Each period, once bounded, before its opening term.
    virtual void PrepararPeriodo() {}
    // After the establishment's last period, before its page ends; no book
    // closes while it prints.
    virtual void DepoisUltimoPeriodo() {}
    // At the end of every pass, also when it fails (before what it gave to
    // Passada() goes).
    virtual void FimPassada() {}
    // The default walk shows its progress after each establishment (false:
    // the book shows its own, inside its periods).
    virtual bool ProgressoPorEstabelecimento() const { return true; }
    // A stop asked at that progress ends the run as InterromperImpressao
    // does (false: the walk stops and the numbering is still recorded).
    virtual bool ParadaInterrompe() const { return false; }
    // Where the host suppresses page ends, the after-page step runs
    // directly after each period (its terms would otherwise never print).
    virtual bool AposPaginaSemFimDePagina() const { return false; }
    // The long-lived modules go at the end of this pass.
    virtual bool LiberarNoFimDaPassada() const { return IsDrawNormal(); }
    // The numbering is the book's to record (false: a container records it).
    virtual bool GravaControleLivro() const { return true; }
    // The book type of the run, and as text for the terms and the month break.
    virtual int TipoLivro() const { return FPerfil.TipoLivro; }
    virtual std::string TextoTipoLivro() const;
    // The title the terms print (empty: the terms module's, by book type).
    virtual std::string TituloDoLivro() const { return ""; }

    // ---- the variations of the protocol ----
    // Month break: whether the period that follows, ending on proximoFinal,
    // may start a new book (INCLIVROMES decides then). None by default.
    virtual bool CandidatoQuebraMes(rtl::TDateTime proximoFinal) const { return false; }
    // A month break closes the book with its terms; false: the month only
    // keeps the blank back page out.
    virtual bool QuebraMesEncerraLivro() const { return true; }
    // A period that ends on a front page gets the blank back page.
    virtual bool UsaEspacoReservado() const { return true; }
    // The book and sheet numbers of the page header; numerada false: a back
    // page, which carries none.
    virtual void EscreverNumeracao(bool numerada, int livro, int folha);
    // The terms module of the run (by print model and orientation).
    virtual std::string NomeTermo() const;
    // The terms module's parameters.
    virtual void ConfigurarTermo(int termo, int livro, int folhas);
    // The page without movement, and the blank back page (branco): the
    // book's part, then the diagonal page. A generation that lays the page
    // out its own way replaces it and still prints ImprimirDiagonal.
    virtual void ImprimirPeriodoSemMovimentacao(bool branco);
    // Before either page, as the book's own state asks.
    virtual void AntesSemMovimentacao() {}
    // After the diagonal's rows before the caption (the page header of the
    // page already printed with the book's state as it stood).
    virtual void AntesDaLegenda() {}
    // The diagonal of asterisks and the legend, in the book's text band.
    void ImprimirDiagonal(bool branco);
    // The warnings of a book without numbering set up.
    virtual void VerifNumeracaoLivro();
    // The period bounded by the activity of the establishment as the
    // profile's LimiteAtividade says: no period starts before it (or ends
    // after it); an empty activity date leaves that side open.
    virtual TnPeriodoLivro LimitarPeriodo(const TnPeriodoLivro& p) const;
    // With EncerramentoNaUltimaFolha: whether the book and sheet are asked
    // again before a closing term after this many pages of the book (false:
    // the term keeps those of the book's last numbered page).
    virtual bool RenumeraEncerramento(int totalPaginas, bool todasPaginas) const { return true; }
    // The current period prints pages (false: it only warns, so it opens no
    // book and no term is printed for it).
    virtual bool PeriodoComConteudo() const { return true; }
    // The establishment's set-up and each period's set-up and content
    // print alike in both passes, so the second plays back what the first
    // did (false: they run again).
    virtual bool ConteudoReaproveitado() const { return false; }
    // The book's own state that the content changes and the page events
    // read (the column header the next page opens with), taken at each of
    // the content's prints and given back to the played-back content.
    virtual int EstadoDoConteudo() const { return 0; }
    virtual void RestaurarEstadoDoConteudo(int) {}
    // The periods of `todos` that print (`imprime`); a month break before
    // one of them still looks at the periods left out before it.
    static std::vector<TnPeriodoLivro> PeriodosImpressos(const std::vector<TnPeriodoLivro>& todos,
                                                        const std::function<bool(const TnPeriodoLivro&)>& imprime);
    // The period, bounded as the book bounds it by the activity, would end
    // before it starts: it lies outside the activity and stays out of the book.
    bool ForaDaAtividade(const TnPeriodoLivro& p) const;
    // For ImprimirLivros: the book control set to the company,
    // establishment and range whose sheets follow (reiniciar: the book and
    // page counters start again, as at an establishment's first period).
    void IniciarNumeracao(int empresa, int estab, rtl::TDateTime inicial, rtl::TDateTime final, bool reiniciar = true);
    // The opening term of the book that follows, and the closing term of the
    // current one (none when it is closed already, or when the book before
    // closed full on the last page and this one holds no sheet).
    void AbrirLivro() { ImprimirTermo(1, 0, 0); }
    void EncerrarLivro();
    // The terms module of the run (nullptr without terms), for a book's
    // ConfigurarTermo.
    TnDMReport* ModuloTermo() const { return FDMRepAE.get(); }
    // The establishments walk, once a company: passo on the first
    // establishment of each company of the cursor.
    bool PercorrerEmpresas(const std::function<void()>& passo);
    // A report module printed in place on this book's pages, its books
    // numbered as this book's sheets.
    void RepInternoNumerado(TnrwReportModule* modulo);

    // The candidate test of a month-break rule, for CandidatoQuebraMes.
    bool CandidatoPorRegra(TnQuebraMes regra, rtl::TDateTime proximoFinal) const;

    // ---- helpers of the assessment books ----
    // The periods of the current establishment assessed for a tax whose
    // start lies in the run's range (PERIODOAPURADOFIS), indexed by start:
    // made on the first call, refreshed on the next.
    void CursorPeriodosApurados(TnClientDataSetPtr& cds, int tipoImposto) const;
    // The movement of one origin ("A" entries, "B" exits) of the totals by
    // CFOP, and the heading of its list.
    void FiltrarOrigem(TnClientDataSet* totais, const std::string& origem);
    // The page header's establishment name (from the cursor's column nome)
    // and registrations.
    void EscreverDadosEstabelecimento(int tipoInscrFederal, const std::string& nome = "NomeEstab");
    // Only the name and the federal registration.
    void EscreverNomeEstabelecimento(int tipoInscrFederal, const std::string& nome = "NomeEstab");
    // The kind of federal registration of the cursor's TipoInscr (1..3),
    // outro for any other value.
    int TipoInscrDoCursor(int outro) const;
    // A value of the book's columns: "" outside the drawn pass; zero as
    // "0,00" only when mostrarZero.
    std::string FormatarValorLivro(double valor, bool mostrarZero) const;
    // The user asked the run to stop: nothing more prints, no book closes
    // and the numbering is not recorded, in this pass or the next.
    void InterromperImpressao() { FInterrompido = true; }
    bool Interrompida() const { return FInterrompido; }
    // The parameter form: the terms' signature fields follow pImprimirTermos,
    // the accountant's code follows pAssinCont (for DoParamChange).
    void HabilitarAssinaturasTermos(TnpqParamItem* item, bool dataEncerramento = true);
    // The bands and variable of the observation lines.
    struct TnLinhasObservacao {
        int Linha = 12;
        int Teste = 13;        // a page end where it no longer fits ...
        int Fechamento = 17;   // ... after this band
        int TesteBranco = 12;  // the blank line after the observation, where it fits
        std::string Variavel = "pTexto";
    };
    // The lines of one observation in band 12 (band 17 and a page end where
    // band 13 no longer fits), then a blank line where it fits.
    void ImprimirLinhasObservacao(const rtl::TStringList& linhas) { ImprimirLinhasObservacao(linhas, {}); }
    void ImprimirLinhasObservacao(const rtl::TStringList& linhas, const TnLinhasObservacao& b);
    // The book control's observations of the current establishment and
    // period, from the observations provider (its table nClientDataSet).
    TnClientDataSet* ListarObservacoes(TnDMPowerParam& provedor);
    // One observation's text (its line breaks kept) wrapped to the label,
    // in those lines.
    void ImprimirObservacaoQuebrada(const std::string& texto, const std::string& rotulo, const TnLinhasObservacao& b);
    // The warning of a stretch of the run without assessment, in the drawn
    // pass ("do IPI", "dos impostos estaduais").
    void AvisoPeriodoNaoApurado(rtl::TDateTime inicio, rtl::TDateTime fim, const std::string& imposto);

    // What is made in each pass and goes at its end (and at the next one's
    // start), and what is kept for both passes and goes after the last.
    TnEscopoPassada& Passada() { return FPassada; }
    TnEscopoPassada& Modulos() { return FModulos; }

    // ---- what the books read ----
    // The run's range, as the first pass read it.
    rtl::TDateTime DataInicial() const { return FDataInicial; }
    rtl::TDateTime DataFinal() const { return FDataFinal; }
    // The current period, bounded by the activity, and as the list gives it.
    rtl::TDateTime PeriodoInicial() const { return FPeriodoInicial; }
    rtl::TDateTime PeriodoFinal() const { return FPeriodoFinal; }
    const TnPeriodoLivro& PeriodoDaLista() const { return FPeriodos.at(FIndicePeriodo); }
    std::size_t IndicePeriodo() const { return FIndicePeriodo; }
    bool TemPeriodos() const { return !FPeriodos.empty(); }
    bool PeriodosEsgotados() const { return FIndicePeriodo >= FPeriodos.size(); }
    // The current period is the establishment's last.
    bool UltimoPeriodo() const { return FIndicePeriodo + 1 >= FPeriodos.size(); }
    int ModeloImpressao() const { return FModeloImpressao; }
    bool SegundaPassagem() const {
        Rep()->PassadaConsultada();
        return FSegundaPassagem;
    }
    bool ImprimeTermos() const { return FImprimirTermos; }
    bool AtualizaControleLivro() const { return FAtualizarControleLivro; }
    // The activity dates of the current establishment (0: unbounded).
    rtl::TDateTime InicioAtividade() const;
    rtl::TDateTime FimAtividade() const;
    // A date column of the cursor (0: absent or empty).
    rtl::TDateTime DataDoCursor(const std::string& campo) const;
    // The run's range split into sub-periods of the host's kind (3 months;
    // Vexfuncoes_u::GerarDataPeriodo), in order: a book's Periodos.
    std::vector<TnPeriodoLivro> PeriodosDoTipo(int tipo) const;

    // Filled in by the constructors; read-only once the book runs.
    TnPerfilLivro& Perfil() { return FPerfil; }
    const TnPerfilLivro& Perfil() const { return FPerfil; }

private:
    TnPerfilLivro FPerfil;

    bool LerParametrosEConfirmar();
    void ImprimirEstabelecimento();
    void ImprimirConteudo(const std::function<void()>& parte);
    void FimDaPassada();
    void CriarConfigLivro();
    void ImprimirTermo(int termo, int livro, int folhas);
    void ImprimirEspacoReservado();
    bool ExisteOutroLivro();
    // The term range of the current establishment's activity.
    void LimitarTermo();
    // The sheet of a closing term (EncerramentoNaUltimaFolha).
    int FolhaEncerramento();
    // A page of a report printed inside this one has ended: it counts in
    // the book, which takes its sheet from the shared numbering.
    void PaginaEmbutida(rtl::TObject* Sender);
    // The write-back added the default numbering set-up: said for each
    // establishment warned of its absence.
    void AvisarImplantacoes();
    // The establishment's book closes after its last period.
    void EncerrarEstabelecimento();
    // The book the current one is closed into: company, establishment, book.
    std::tuple<int, int, int> LivroAtual() const;

    TnEscopoPassada FPassada;
    TnEscopoPassada FModulos;
    std::unique_ptr<TnDMControleLivro> FDMControleLivro;
    std::unique_ptr<TnDMReport> FDMRepAE;
    std::unique_ptr<TnClientDataSet> cdsConfigLivro;
    bool FImprimirTermos = false;
    bool FAtualizarControleLivro = false;
    bool FSegundaPassagem = false;
    bool FTermo = false;
    bool FImpressaoReservado = false;
    bool FQuebrarLivro = false;
    bool FCancelado = false;  // the write-back was refused: the run prints nothing
    bool FInterrompido = false;  // the user stopped the run through the progress
    bool FEncerrado = false;  // the establishment's book got its closing term
    int FEmpresaNumerada = -1, FEstabNumerado = -1;  // of the last IniciarNumeracao in the pass
    bool FPorEstabelecimento = false;  // the default walk prints: its last period closes the book
    // A book was opened after the one before closed full, and no page of it
    // has printed yet.
    bool FAberturaSemFolha = false;
    // An opening term printed, and no page of the book after it yet.
    bool FAbertoSemPagina = false;
    // The full books after which, in the first pass, the establishment
    // printed nothing: the second pass opens no book after them.
    std::set<std::tuple<int, int, int>> FLivrosSemFolha;
    int FLivAtual = 0;
    int FFolhaAtual = 0;
    int FTotPagina = 0;
    int FModeloImpressao = 0;
    rtl::TDateTime FDataInicial = 0;
    rtl::TDateTime FDataFinal = 0;
    rtl::TDateTime FPeriodoInicial = 0;
    rtl::TDateTime FPeriodoFinal = 0;
    rtl::TDateTime FPeriodoTermoIni = 0;
    rtl::TDateTime FPeriodoTermoFim = 0;
    std::vector<TnPeriodoLivro> FPeriodos;
    // The establishments warned of their numbering's absence: company,
    // establishment and the warning's head.
    std::vector<std::tuple<int, int, std::string>> FSemNumeracao;
    std::size_t FIndicePeriodo = 0;  // the period list's position
};
