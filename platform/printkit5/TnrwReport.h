#pragma once
// TnrwReport: the report object of the writer. A report fills layout
// variables and prints numbered bands into it; the writer paginates, raises
// the page and section events, runs the layout twice when it asks for a page
// count, and keeps the printed document and a trace of the run.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TStringList.h"
#include "TnpqObjetos.h"
#include "TnpqPowerParam.h"
#include "TnrwDefinicao.h"
#include "TnrwDocumento.h"
#include "TnrwTrace.h"
#include "Types.h"

class TField;
class TnClientDataSet;
class TnDM;
class TnrwGravacao;
class TnrwReport;

// A band of the layout as a report sees it (TnrwReport::GetSections): its
// height as it prints now, and whether it prints at all.
class TnrwSecao {
public:
    TnrwSecao(const TnrwReport& rep, int numero) : FRep(rep), FNumero(numero) {}
    int Number() const { return FNumero; }
    // In whole layout units, rounded up: a fit test made with it never lets
    // through a band that would not fit.
    int Height() const;
    // A hidden band prints nothing (no events, no space) until shown again.
    bool Visible = true;

private:
    const TnrwReport& FRep;
    int FNumero;
};

using TSectionEvent = rtl::TMethodEvent<rtl::TObject*, int>;

// A report module (the terms of a book) printed inside a running report.
class TnrwReportModule : public TnpqPowerQuery {
public:
    explicit TnrwReportModule(rtl::TComponent* owner = nullptr) : TnpqPowerQuery(owner) {}
    // Prints the module into rep, on pages of its own.
    virtual void ImprimirEm(TnrwReport& rep) = 0;
};

// Named views of the host: a view takes texts and gives one text. The host
// registers its views by name; reports reach them through the report object.
class TnrwServicoVisoes {
public:
    using TVisao = std::function<std::string(const std::vector<std::string>& argumentos)>;
    static void Registrar(const std::string& nome, TVisao visao);
    // A handle for the view (case ignored); an unknown name raises.
    int PegarIndiceVisao(const std::string& nome) const;
    // Runs the view; the texts are data, never code.
    std::string ExecutarVisao(int handle, rtl::TObject* contexto, const std::vector<std::string>& argumentos) const;
};

struct TnrwMensagem {
    int Tipo = 0;  // 0 notice or cancellation, 1 warning
    std::string Texto;
    int Passada = 0;
};

class TnrwReport : public TnpqPowerQuery {
public:
    // Report objects live below 2 GiB: the host hands their address to the
    // plug-ins as a 32-bit signed integer.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;

    explicit TnrwReport(TnrwDefinicao definicao);
    ~TnrwReport() override;

    std::int32_t Handle() const;
    const TnrwDefinicao& Definicao() const { return FDef; }
    // Puts in place the bands of the definition's variant that the
    // parameters' values choose (the print model), before a print: the
    // layout's objects are made anew when the choice changes.
    void AplicarVariante();

    // The establishments cursor (or the main cursor of a listing), owned by
    // the host.
    void SetCursor(TnClientDataSet* ds) { FCursor = ds; }
    TnClientDataSet* Cursor() const { return FCursor; }
    // The control of the host's parameter form that the report was set up
    // on, while the form is open (nullptr: printed without a form).
    void SetControleFormulario(rtl::TWinControl* c) { FControleFormulario = c; }
    rtl::TWinControl* ControleFormulario() const { return FControleFormulario; }

    // ---- events ----
    rtl::TNotifyEvent BeforeReport;
    rtl::TNotifyEvent AfterPage;
    rtl::TNotifyEvent LayoutSetup;
    TSectionEvent BeforeSection;
    TSectionEvent AfterSection;

    static constexpr int PageHeaderBand = 1;
    // When set, reports force no page end.
    std::uint8_t SuppressPageEnd = 0;
    // When set, reports repeat no column header of their own.
    std::uint8_t SuppressHeaderRepeat = 0;
    // Set to 144 by book reports in print model 2.
    int PageHeaderValue = 0;
    // The writer's option bits, which some listings set (176) on each page.
    int ReportOptionBits = 0;
    // The writer's layout option code, which some books set (176) on every
    // page header. The writer keeps it for the report to read back.
    int LayoutOptionCode = 0;

    // ---- page settings (read at each page open) ----
    int Orientation() const { return FOrientation; }
    void SetOrientation(int o) { FOrientation = o; }
    double PaperWidth() const { return FPaperWidth; }
    void SetPaperWidth(double in) { FPaperWidth = in; }
    double PaperHeight() const { return FPaperHeight; }
    void SetPaperHeight(double in) { FPaperHeight = in; }

    // ---- the run ----
    // Raises LayoutSetup and BeforeReport, then runs the body once, or twice
    // when a label's caption is "@PageCount" (the first pass not drawn).
    void Executar(const std::function<void()>& corpo);
    // The print running: a number of its own for each print of the process,
    // 0 outside one. A provider may answer a run identical to one it made in
    // the same print from what it computed then.
    static std::uint64_t ImpressaoAtual();
    bool IsDrawNormal() const {
        Consultada();
        return R().FDrawNormal;
    }
    int Passada() const {
        Consultada();
        return R().FPassada;
    }
    bool DuasPassadas() const {
        Consultada();
        return R().FDuasPassadas;
    }
    // A composite print: the body prints this report, with its own
    // definition, variables and events, on the pages of the container's run
    // (its pass, page state, document, trace and messages). Its page ends
    // reach the container's AfterPage too, with this report as the sender.
    void ExecutarComposto(TnrwReport& container, const std::function<void()>& corpo);
    // The report whose pages this one prints on (nullptr: its own).
    TnrwReport* Composto() const { return FComposto; }

    // ---- parts printed alike in both passes ----
    // A part of the run that prints the same in both passes of a two-pass
    // run (a book's period): in the first pass it runs and what it printed
    // is kept (each call it made to the writer, with the layout variables it
    // wrote before it, the report's own state that the events read, from
    // ler, and the objects as each band laid them out); in the second it is
    // played back from what was kept, the events running as they come
    // (escrever gives the state back). A part that asks which pass it runs
    // in, or prints a module, makes the second pass run every part again.
    // In a one-pass run, a composite print, an event or another part, it
    // just runs.
    void ImprimirParte(const std::function<void()>& corpo, const std::function<int()>& ler = {},
                       const std::function<void(int)>& escrever = {});
    // Off: the second pass runs the parts again (the output is the same).
    bool ReaproveitarPassada = true;
    // Parts the second pass of the last run played back.
    int PartesReproduzidas() const { return R().FPartesReproduzidas; }
    // A part asked what pass it runs in (see ImprimirParte).
    void PassadaConsultada() const;

    // ---- printing ----
    void RepPrintSection(int n);
    void DelphiPrintSection(int n) { RepPrintSection(n); }
    // Whether band n still fits on the page (on a new page after the page
    // header when no page is open).
    bool DelphiCanPrintSection(int n) const;
    // Pairs (band, times): whether all of them fit together. A last element
    // without its pair counts once: a list of three (b, n, c) asks for band
    // b n times and band c once, so (11, 11, 11) is twelve heights of band 11.
    bool DelphiCanPrintSection(const std::vector<int>& pares) const;
    // The print position and the lowest position a band may reach, in whole
    // layout units: a set of bands fits when PrintTop plus their heights
    // (GetSections) is not greater than PrintLimit. With no page open, the
    // position is under the header of the page to come, as for
    // DelphiCanPrintSection, which these agree with for whole heights.
    int PrintTop() const;
    int PrintLimit() const;
    // Band n of the layout (nullptr when the definition lacks it, strict
    // mode aside); the object lives as long as the report object.
    TnrwSecao* GetSections(int n);
    // The page ends after the band being printed; between bands, at once.
    void SetCSLIsPageEnd(bool v);
    // The page ends now.
    void RepEndOfPage(bool v);
    void SetPageNo(int n) override;
    // Page of the current pass, from 1 (0 before the first).
    int PaginaAtual() const {
        Consultada();
        return R().FPagina;
    }
    bool PaginaAberta() const { return R().FPaginaAberta; }
    // Pages of the first pass of a two-pass run.
    int PaginasPrimeiraPassada() const {
        Consultada();
        return R().FPaginasPassada1;
    }
    bool CSLShowProgress(int atual, int total);
    void MsgConfigurar(const std::vector<std::string>& colunas);
    void MsgMensagem(int tipo, const std::string& texto);
    const std::vector<TnrwMensagem>& Mensagens() const { return R().FMensagens; }
    // For the host: a message box (no buttons) or a question the report
    // showed, with the button answered (-1 none), into the trace.
    void RegistrarDialogo(const std::string& texto, const std::vector<std::string>& botoes, int resposta);
    void ImprimirModulo(TnrwReportModule& modulo, const std::string& nome);
    // For report modules: their bands on pages of their own, after the page
    // in course ends; no page header and no section events, the module's own
    // variables; AfterPage fires at each of their page ends.
    void ImprimirBandasModulo(const TnrwDefinicao& definicao, const TnpqPowerParam& params, const std::vector<int>& bandas);

    // ---- stripes ----
    // The bands drawn on a white and grey alternation (zebrar) and those whose
    // printing moves it on (trocaCor), as the report class gives them for a
    // print (TnrwBaseDll::ExecutarImpressao). Each page starts on white; a
    // band of zebrar is drawn on the colour in course (grey: a filled
    // background under its objects, and zebrada in its trace item), then a
    // band of trocaCor turns the colour. Empty lists: nothing striped.
    void SetSectionsZebradas(rtl::TIntegerDynArray zebrar, rtl::TIntegerDynArray trocaCor);
    const rtl::TIntegerDynArray& SectionsParaZebrar() const { return FZebrar; }
    const rtl::TIntegerDynArray& SectionsTrocaCor() const { return FTrocaCor; }
    // A band a report paints itself (Nrwutilapp::ZebrarSection, from its
    // before-section handler): the next print of band n in this pass is drawn
    // on the grey (cinza) or on white, whatever the lists above say.
    void PintarProximaBanda(int n, bool cinza);

    // ---- the module of the parameter screen ----
    // Its module (TnrwBaseDll::GetDMPower), made on first use and owned by
    // this report object.
    TnDM* DMPower();
    // For the module's progress display: a caption with the count it added
    // and the count shown (an Etapa item), and the display shown (2) or
    // hidden (0) (an EtapaVisivel item). Kept by a part of a two-pass run.
    void MostrarEtapa(const std::string& caption, int n, int total);
    void MostrarProgressoModulo(int visivel);

    // ---- layout objects ----
    // Re-wraps the lines in place to the label's width: each line is split at
    // its line breaks, then words go on a line while it fits, measured in the
    // label's font (TnrwMetrica); a word wider than a line is cut.
    // quebrarPalavras lets long words be cut; aparar trims each line.
    void WrapText(rtl::TStringList* lines, const TnpqLabel* label, bool quebrarPalavras = true, bool aparar = true) const;
    void SetDelphiObjCaption(const std::string& name, const std::string& caption);
    int GetObjectCount() const { return static_cast<int>(FObjetos.size()); }
    TnpqObjeto* GetObjects(int i) const;
    TnrwServicoVisoes* ServicoVisoes() { return &FVisoes; }
    // A name the definition lacks raises in strict mode; otherwise the report
    // gets a detached object and the trace a warning.
    TnpqLabel* LabelByName(const std::string& name);
    TnpqShape* ShapeByName(const std::string& name);
    bool ObjectNameExists(const std::string& name) const;
    TnpqObjeto* ObjectByName(const std::string& name) const;
    std::vector<TnpqObjeto*> ObjetosDaBanda(int band) const;

    // ---- host side ----
    bool Strict = true;
    std::function<bool(int, int)> OnProgress;
    // Each caption the module's progress display shows; "" when it is hidden.
    std::function<void(const std::string&)> OnEtapa;
    const TnrwTrace& Trace() const { return R().FTrace; }
    const TnrwDocumento& Documento() const { return R().FDocumento; }
    // Each page of the drawn pass handed over once finished, and then not
    // kept in the document (a host writing its output as the pages come).
    std::function<void(TnrwPagina&&)> EntregarPagina;
    // Told as each pass starts, with its number (a host timing its passes).
    std::function<void(int)> AoIniciarPassada;
    // The bands' texts and values kept in the trace (tests read them; a host
    // printing to a file does not need them).
    bool RastrearBandas = true;
    // Pages of the drawn pass: those kept and those handed over.
    int PaginasImpressas() const {
        Consultada();
        return static_cast<int>(R().FDocumento.paginas.size()) + R().FPaginasEntregues;
    }

    // Usable height of a page, in layout units.
    double AlturaUtil() const;
    double AlturaBanda(int n) const;
    // A band's height as it prints now: a band that stretches holds every
    // line of its memos' texts.
    double AlturaNaImpressao(const TnrwBandaDef& b) const;

private:
    // The report that holds the run's state: the container of a composite
    // print, else this one.
    TnrwReport& R() const { return FComposto ? FComposto->R() : const_cast<TnrwReport&>(*this); }
    void IniciarPassada();
    // ---- the parts' record ----
    struct TPartes;
    void Consultada() const {
        if (R().FGravando) PassadaConsultada();
    }
    // The report prints the part being kept or played back, outside any event.
    bool NoCorpo() const;
    // First pass: a call of the part, after what it wrote since the one before.
    TnrwGravacao& Gravar(char tipo);
    void Desistir();
    // Raises an event: what its handlers print is no call of a part.
    template <class F>
    void Evento(F&& f);
    void GravarLayout(int banda);
    void ReproduzirLayout(int banda);
    void Reproduzir();
    [[noreturn]] void Divergiu() const;
    void AbrirPagina();
    void FecharPagina();
    void ColocarBanda(const TnrwBandaDef& b);
    // A label's text as it last printed, fitted to the label.
    struct TAjuste {
        std::string texto, ajustado;
        double largura = -1;
        TnrwFonte fonte;
        bool memo = false;
    };
    // Lays the objects out at the current height, with the variables of params.
    // itens (when given) keeps, by object, the item of params that a label's
    // variable was found in, for the next print of the band, and ajustes the
    // text it last printed: a band prints the same texts line after line.
    // cresce is what a band that stretches grew beyond its own height.
    void ColocarObjetos(int banda, double altura, const std::vector<TnpqObjeto*>& objetos, const TnpqPowerParam& params,
                        const std::string& modulo, std::vector<const TnpqParamItem*>* itens = nullptr,
                        std::vector<TAjuste>* ajustes = nullptr, double cresce = 0, bool zebrada = false);
    // Whether band n prints on the stripe's grey; turns the colour after a
    // band of the second list.
    bool CorDaBanda(int n);
    // The text of a label; a variable's text is read in place (texto stays
    // untouched), any other is made into texto.
    const std::string& TextoDoLabel(const TnpqLabel& l, const TnpqPowerParam& params, std::string& texto) const;
    // The main cursor's column a label shows or adds (nullptr without a
    // cursor; one the cursor lacks raises in strict mode).
    TField* CampoDoLabel(const TnpqLabel& l, const std::string& coluna) const;
    std::string SomaDoLabel(const TnpqLabel& l, const TnpqPowerParam& params) const;
    std::string VariavelFormatada(const TnpqLabel& l, const std::string& valor) const;
    void AbrirPaginaModulo(const std::string& modulo);
    const TnrwBandaDef* BandaOuFalha(int n);
    // Ends the run: band n fits on no page, since every page opens as this
    // one did.
    [[noreturn]] void NaoCabe(int n, double altura) const;
    void Registrar(TnrwTraceItem item);
    double Restante() const;
    double Topo() const;
    std::map<int, std::unique_ptr<TnrwSecao>> FSecoes;

    TnrwDefinicao FDef;
    TnrwReport* FComposto = nullptr;
    TnClientDataSet* FCursor = nullptr;
    rtl::TWinControl* FControleFormulario = nullptr;
    void CriarObjetos();
    int FVariante = -1;
    std::vector<std::unique_ptr<TnpqObjeto>> FObjetos;
    std::map<std::string, TnpqObjeto*> FPorNome;  // upper-case name
    // The objects of each band, in definition order, and the parameters
    // their labels show (a label's variable never changes to another one,
    // and items are never removed).
    struct TObjetosBanda {
        std::vector<TnpqObjeto*> objetos;
        std::vector<const TnpqParamItem*> itens;
        std::vector<std::size_t> indices;  // in FObjetos
        std::vector<TAjuste> ajustes;
    };
    std::map<int, TObjetosBanda> FPorBanda;
    std::vector<std::unique_ptr<TnpqObjeto>> FAvulsos;  // detached objects outside strict mode

    int FOrientation;
    double FPaperWidth;
    double FPaperHeight;

    bool FDrawNormal = true;
    bool FDuasPassadas = false;
    int FPassada = 0;
    int FPaginasPassada1 = 0;
    bool FPaginaAberta = false;
    int FPagina = 0;
    double FY = 0;               // used height of the open page
    int FBandasNaPagina = 0;     // bands other than the page header
    int FBandasDaAbertura = 0;   // of those, the ones the page's opening printed
    int FAbrindo = 0;            // pages being opened (their header's events running)
    int FProfundidade = 0;       // bands being printed (re-entrant prints)
    bool FFimAposBanda = false;  // SetCSLIsPageEnd inside a band
    bool FPrimeiraPagina = true; // the page number counts on from the previous page
    bool FPageNoDefinido = false;

    std::unique_ptr<TPartes> FPartes;  // the parts kept by the first of two passes
    bool FGravando = false;             // a part of the first pass is being kept
    bool FReproduzindo = false;         // a part of the second is played back
    int FEventos = 0;                   // events running
    int FPartesReproduzidas = 0;

    rtl::TIntegerDynArray FZebrar, FTrocaCor;
    bool FCinza = false;  // the colour in course on the open page
    std::map<int, bool> FPintura;  // bands painted by the report, until they print
    std::unique_ptr<TnDM> FDMPower;

    std::vector<TnrwMensagem> FMensagens;
    TnrwServicoVisoes FVisoes;
    TnrwTrace FTrace;
    TnrwDocumento FDocumento;
    int FPaginasEntregues = 0;
    std::size_t FItensUltimaPagina = 0;  // items of the last page ended
    // The lines of print of the open page, with the band and object each
    // came from, while the trace keeps the bands: two texts of one line that
    // come closer than a blank are reported when the page ends.
    struct TLinhaImpressa {
        double x0 = 0, x1 = 0, topo = 0, altura = 0, branco = 0;
        int banda = 0;
        std::string objeto, texto;
    };
    std::vector<TLinhaImpressa> FLinhasDaPagina;
    void VerificarLinhasDaPagina();
    // In the trace: a cut the label does not allow, and the lines it printed.
    void Conferir(int banda, const TnpqLabel& l, const std::string& texto, const TnrwItem& d);
};
