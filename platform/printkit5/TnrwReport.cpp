/*
 * Prints a report made of numbered bands: the caller's body asks for bands, and they become
 * positioned texts, lines and boxes on pages, plus entries in a trace. RepPrintSection finds room
 * for a band, raises its section events and passes it to ColocarBanda, and ColocarObjetos places
 * the objects and moves FY down the page. The state of the run (open page, position, pass, trace,
 * document) is reached through R(). When a label shows @PageCount, Executar runs the body twice,
 * first to count the pages and then to draw them. Parts given to ImprimirParte are recorded in the
 * first pass and replayed in the second, which works only while both passes meet the same calls
 * and bands in the same order.
 */
#include "TnrwReport.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <cstdint>

#include "AoSair.h"
#include "Exception.h"
#include "LowMem.h"
#include "SysUtils.h"
#include "TnClientDataSet.h"
#include "TnDM.h"
#include "TnrwGravacao.h"
#include "TnrwMetrica.h"

// ---- the parts' record ----
//
// A part of the first pass is kept as a run of records: 'S' and its number,
// then for each call the part made to the writer its kind, the layout
// variables the part wrote since the call before (their last values only),
// the report's own state and the call's arguments; each band the report laid
// out while the part printed ('L'), with the objects of the band that
// changed since they were last kept; and 'Z', with what the part wrote after
// its last call and the objects it changed. The events that the calls raise
// are not kept: they run again in the second pass, in their turn.

namespace {
// What a layout object shows with: where it is, whether it shows, and a
// label's alignment, font and fixed caption.
struct TEstadoObjeto {
    double Left = 0, Top = 0, Width = 0, Height = 0, LineWidth = 0;
    bool Visible = false;
    int Alignment = 0;
    TnrwFonte Font;
    bool Fixa = false;  // a fixed caption, no variable, column or sum
    std::string Caption;
};

// The two kinds that CriarObjetos makes as TnpqLabel; the rest are TnpqShape. The functions below
// cast statically on this answer, so it has to agree with the choice made there.
bool Rotulo(const TnpqObjeto& o) { return o.Tipo() == TnrwTipoObjeto::Label || o.Tipo() == TnrwTipoObjeto::Memo; }

// The marks @PageNo and @PageCount count as fixed captions too. The record keeps the mark itself,
// not the number shown, so the second pass works the number out again.
bool Fixa(const TnpqLabel& l) { return l.Variable().empty() && l.Field().empty() && l.Sum().empty(); }

// The numbers are compared exactly, since they are copied and not computed. A difference too many
// costs one more record, but a missed one would leave the object wrong in the second pass. A
// property added here also has to go into Capturar, GravarObjeto and LerObjeto.
bool Igual(const TnpqObjeto& o, const TEstadoObjeto& e) {
    if (o.Left != e.Left || o.Top != e.Top || o.Width != e.Width || o.Height != e.Height || o.Visible != e.Visible)
        return false;
    if (!Rotulo(o)) return static_cast<const TnpqShape&>(o).LineWidth == e.LineWidth;
    const auto& l = static_cast<const TnpqLabel&>(o);
    return l.Alignment == e.Alignment && l.Font.Size == e.Font.Size && l.Font.Bold == e.Font.Bold &&
           l.Font.Italic == e.Font.Italic && l.Font.Underline == e.Font.Underline && Fixa(l) == e.Fixa &&
           l.Caption() == e.Caption;
}

// For a shape the label fields of e stay as they were; Igual does not look at them for a shape.
void Capturar(const TnpqObjeto& o, TEstadoObjeto& e) {
    e.Left = o.Left;
    e.Top = o.Top;
    e.Width = o.Width;
    e.Height = o.Height;
    e.Visible = o.Visible;
    if (!Rotulo(o)) {
        e.LineWidth = static_cast<const TnpqShape&>(o).LineWidth;
        return;
    }
    const auto& l = static_cast<const TnpqLabel&>(o);
    e.Alignment = l.Alignment;
    e.Font = l.Font;
    e.Fixa = Fixa(l);
    e.Caption = l.Caption();
}

// The order of the writes is the format: LerObjeto reads the same fields in the same order, and
// the record has no field marks to recover by.
void GravarObjeto(TnrwGravacao& g, const TnpqObjeto& o) {
    for (double v : {o.Left, o.Top, o.Width, o.Height}) g.Real(v);
    g.Byte(o.Visible);
    if (!Rotulo(o)) {
        g.Real(static_cast<const TnpqShape&>(o).LineWidth);
        return;
    }
    const auto& l = static_cast<const TnpqLabel&>(o);
    g.Inteiro(l.Alignment);
    g.Real(l.Font.Size);
    // One bit for each style: bold 1, italic 2, underline 4, fixed caption 8. A bold, underlined
    // label with a fixed caption gives 1 + 4 + 8 = 13.
    g.Byte(static_cast<std::uint8_t>(l.Font.Bold | l.Font.Italic << 1 | l.Font.Underline << 2 | Fixa(l) << 3));
    // Written even when the caption is not fixed, so LerObjeto has to read it in both cases to
    // stay in step with the file.
    g.Texto(l.Caption());
}
}  // namespace

// The record of one run and the state of the part in course. Executar makes it before the first
// pass, which writes it in sequence, and rewinds it for the second, which reads it in the same
// sequence. One part at a time owns it, through dono.
struct TnrwReport::TPartes {
    TnrwGravacao arquivo;
    bool valida = true;           // every part of the first pass was kept whole
    // Set back to 0 between the passes, so that the n-th part of the second pass looks for the
    // n-th record of the first.
    int sequencia = 0;            // parts of the pass so far
    int gravadas = 0;             // parts the first pass kept
    TnrwReport* dono = nullptr;   // the report of the part in course
    // While FEventos equals this number, the code running is the part's own; above it, an event
    // handler is running.
    int base = 0;                 // the events running when it started
    // The report's own state as one number: ler is asked when a call is kept, and escrever gets
    // the number back just before that call is replayed. Both may be empty.
    std::function<int()> ler;
    std::function<void(int)> escrever;
    // The variables the part wrote since its last call (by index), and the
    // values last kept of each (valid until an event writes one).
    std::vector<std::size_t> pendentes, aGravar;
    // pendente keeps an index from entering pendentes twice. valido tells whether valores still
    // holds what the playback would have in the variable at that point.
    std::vector<std::uint8_t> pendente, valido;
    std::vector<std::string> valores;
    // The objects as last kept (valid once kept in this part), as the part
    // found them, and those it kept.
    std::vector<TEstadoObjeto> objetos, inicio;
    // tocado marks the objects kept with some band. They are written again at the end of the part
    // even if they finish as they started: a label moved from 10 to 40 for a band and back to 10
    // would otherwise stay at 40 after the playback.
    std::vector<std::uint8_t> objetoValido, tocado;
    std::string texto;  // scratch of the playback

    struct TObservador : TnpqObservadorParam {
        TPartes* partes = nullptr;
        void ValorMudou(const TnpqParamItem& item) override { partes->Mudou(item); }
    } observador;

    // The observer points back here and FParams is given its address while a part is recorded, so
    // this object has to stay where it was made; Executar holds it by pointer.
    TPartes() { observador.partes = this; }
    // Grows the three vectors together, at least doubling them: with 8 entries, index 8 gives 16
    // and index 20 gives 21. New entries start as not pending and not valid.
    void Crescer(std::size_t i) {
        if (i < pendente.size()) return;
        const std::size_t n = std::max<std::size_t>(i + 1, pendente.size() * 2);
        pendente.resize(n, 0);
        valido.resize(n, 0);
        valores.resize(n);
    }
    // Notes which variable was written, not its value. Gravar reads the value when the next call
    // is kept, so several writes between two calls leave one entry with the last value.
    void Mudou(const TnpqParamItem& item) {
        const std::size_t i = item.Indice();
        Crescer(i);
        if (dono->R().FEventos != base) {
            // Example: the part keeps A, an event writes B, and the part writes A again. If the
            // index stayed valid, Gravar would skip the second A as already kept and the playback
            // would go on with B.
            valido[i] = 0;  // an event's value: the next pass writes it again itself
            return;
        }
        if (!pendente[i]) {
            pendente[i] = 1;
            pendentes.push_back(i);
        }
    }
};

template <class F>
void TnrwReport::Evento(F&& f) {
    // Counts the handlers running, nested ones included. NoCorpo and Mudou use the count to tell
    // the part's own calls and writes from those of an event. The guard takes the count back even
    // when the handler throws.
    ++R().FEventos;
    auto fim = rtl::AoSair([this] { --R().FEventos; });
    f();
}

// Serves reports made with new; one that lives on the stack or inside another object does not pass
// here. Release gets the same size back that Allocate was asked for.
void* TnrwReport::operator new(std::size_t size) { return rtl::LowMem::Allocate(size); }
void TnrwReport::operator delete(void* p, std::size_t size) noexcept { rtl::LowMem::Release(p, size); }

// The paper fields are read from FDef after the argument was moved into it, so FDef has to be
// declared before them in the class. From then on the page is measured by these fields, which can
// differ from the definition.
TnrwReport::TnrwReport(TnrwDefinicao definicao)
    : FDef(std::move(definicao)),
      FOrientation(FDef.Page.Orientation),
      FPaperWidth(FDef.Page.PaperWidth),
      FPaperHeight(FDef.Page.PaperHeight) {
    SetName(FDef.Report);
    for (const auto& p : FDef.Params) {
        TnpqTipoParam kind = TnpqTipoParam::Texto;
        TipoParamDeNome(p.Kind, kind);
        FParams.Declare(p.Name, kind, p.Caption, p.Default)->SetControle(p.Controle, p.Itens);
    }
    CriarObjetos();
}

// Destroys the layout objects and makes them again from the definition. Pointers handed out before
// by ObjectByName or GetObjects end here, and so do changes made to those objects.
void TnrwReport::CriarObjetos() {
    FObjetos.clear();
    FPorNome.clear();
    FPorBanda.clear();
    std::vector<std::string> variaveis;
    for (const auto& [n, b] : FDef.Bands) {
        for (const auto& o : b.Objects) {
            if (!o.Variable.empty()) variaveis.push_back(o.Variable);
            for (const auto& parcela : o.Sum)
                if (!parcela.Variable.empty()) variaveis.push_back(parcela.Variable);
            std::unique_ptr<TnpqObjeto> obj;
            if (o.Tipo == TnrwTipoObjeto::Label || o.Tipo == TnrwTipoObjeto::Memo)
                obj = std::make_unique<TnpqLabel>(o, n);
            else
                obj = std::make_unique<TnpqShape>(o, n);
            // The key is in upper case, so names match whatever their case. With two objects of
            // one name the later one is found by name, though both stay in their bands and print.
            FPorNome[rtl::AnsiUpperCase(o.Name)] = obj.get();
            FPorBanda[n].objetos.push_back(obj.get());
            // objetos, itens, indices and ajustes run in parallel: position k in the four is the
            // same object. itens starts null and ColocarObjetos fills it at the first print of the
            // label.
            FPorBanda[n].itens.push_back(nullptr);
            // The size before the push_back below is the position this object will have in
            // FObjetos. The record of a part names objects by that position.
            FPorBanda[n].indices.push_back(FObjetos.size());
            FPorBanda[n].ajustes.emplace_back();
            FObjetos.push_back(std::move(obj));
        }
    }
    FParams.SetVariaveisDoLeiaute(variaveis);
}

// Chooses the bands by the values of the parameters. A change of variant makes the objects anew,
// so properties set on them by code have to be set after this call; with the same variant they are
// kept.
void TnrwReport::AplicarVariante() {
    const int v = FDef.VarianteDe([this](const std::string& nome) { return FParams.GetValues(nome); });
    if (v == FVariante) return;
    FDef.Bands = FDef.BandasDaVariante(v);
    FVariante = v;
    CriarObjetos();
}

TnrwReport::~TnrwReport() = default;

// Keeps the low 32 bits of the address, so the number stands for the whole address only when the
// object lies below 4 GB. Addresses from 0x80000000 up come out negative: 0x90000000 gives
// -1879048192.
std::int32_t TnrwReport::Handle() const {
    auto addr = reinterpret_cast<std::uintptr_t>(this);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(addr));
}

// ---- layout objects ----

TnpqObjeto* TnrwReport::ObjectByName(const std::string& name) const {
    auto it = FPorNome.find(rtl::AnsiUpperCase(name));
    return it == FPorNome.end() ? nullptr : it->second;
}

bool TnrwReport::ObjectNameExists(const std::string& name) const { return ObjectByName(name) != nullptr; }

std::vector<TnpqObjeto*> TnrwReport::ObjetosDaBanda(int band) const {
    auto it = FPorBanda.find(band);
    return it == FPorBanda.end() ? std::vector<TnpqObjeto*>{} : it->second.objetos;
}

// Does not return null: in strict mode a missing name raises, and otherwise the caller gets a
// hidden label of band 0 that belongs to no layout, so what it sets there has no effect on paper.
// FAvulsos owns these labels, and a new one is made for each failed lookup.
TnpqLabel* TnrwReport::LabelByName(const std::string& name) {
    TnpqObjeto* o = ObjectByName(name);
    if (auto* l = dynamic_cast<TnpqLabel*>(o)) return l;
    std::string problema = o ? "o objeto '" + name + "' não é um rótulo" : "rótulo '" + name + "' não existe";
    if (Strict) throw rtl::Exception(FDef.Report + ": " + problema + " na definição do relatório");
    // The lookup does not run again when the part is replayed, so its warning is kept as a record
    // and the trace of the second pass shows it too.
    if (R().FGravando && NoCorpo()) Gravar('A').Texto(problema);
    Registrar({TnrwTraceItem::Tipo::Aviso, 0, 0, 0, 0, 0, 0, problema, {}, {}, {}});
    TnrwObjetoDef def;
    def.Name = name;
    def.Visible = false;
    FAvulsos.push_back(std::make_unique<TnpqLabel>(def, 0));
    return static_cast<TnpqLabel*>(FAvulsos.back().get());
}

// Same rules as LabelByName, with a hidden line as the stand-by object.
TnpqShape* TnrwReport::ShapeByName(const std::string& name) {
    TnpqObjeto* o = ObjectByName(name);
    if (auto* s = dynamic_cast<TnpqShape*>(o)) return s;
    std::string problema = o ? "o objeto '" + name + "' não é uma forma" : "forma '" + name + "' não existe";
    if (Strict) throw rtl::Exception(FDef.Report + ": " + problema + " na definição do relatório");
    if (R().FGravando && NoCorpo()) Gravar('A').Texto(problema);
    Registrar({TnrwTraceItem::Tipo::Aviso, 0, 0, 0, 0, 0, 0, problema, {}, {}, {}});
    TnrwObjetoDef def;
    def.Name = name;
    def.Tipo = TnrwTipoObjeto::Line;
    def.Visible = false;
    FAvulsos.push_back(std::make_unique<TnpqShape>(def, 0));
    return static_cast<TnpqShape*>(FAvulsos.back().get());
}

// ---- geometry ----

double TnrwReport::AlturaUtil() const {
    // Paper and margins are in inches and the result in layout units. FPaperHeight is used instead
    // of the definition's height, so a change of paper by code counts.
    return (FPaperHeight - FDef.Page.MarginTop - FDef.Page.MarginBottom) * kUnidadesPorPolegada;
}

// A band that the definition lacks has height 0, so it adds nothing to a sum and does not by
// itself ask for a new page.
double TnrwReport::AlturaBanda(int n) const {
    const TnrwBandaDef* b = FDef.Banda(n);
    return b ? AlturaNaImpressao(*b) : 0;
}

// Example: a band of 60 has a memo of height 20 whose text wraps to 3 lines of 15. The memo needs
// 45, so the band grows by 25 and prints 85 high. With several memos the largest growth counts,
// not their sum, and a short text does not shrink the band because the growth starts at 0.
double TnrwReport::AlturaNaImpressao(const TnrwBandaDef& b) const {
    if (!b.Stretch) return b.Height;
    auto it = FPorBanda.find(b.Number);
    if (it == FPorBanda.end()) return b.Height;
    // The band grows by what its tallest memo needs beyond its own height.
    double cresce = 0;
    std::string feito;
    for (const TnpqObjeto* o : it->second.objetos) {
        if (o->Tipo() != TnrwTipoObjeto::Memo || !o->Visible || o->Width <= 0) continue;
        const auto* l = static_cast<const TnpqLabel*>(o);
        const TnpqParamItem* item = l->Variable().empty() ? nullptr : FParams.FindParam(l->Variable());
        const std::string& texto = item ? item->GetValue() : TextoDoLabel(*l, FParams, feito);
        if (texto.empty()) continue;
        const std::string linhas = TnrwMedida::DaFonte(l->Font).Ajustar(texto, l->Width, true);
        // Ajustar joins the lines with a break between them, so 2 breaks mean 3 lines.
        const double n = 1.0 + static_cast<double>(std::count(linhas.begin(), linhas.end(), '\n'));
        cresce = std::max(cresce, n * TnrwMetrica::AlturaLinha(l->Font) - l->Height);
    }
    return b.Height + cresce;
}

// With no page open, the next band would open one and find its header there, so the header's
// height is already taken off.
double TnrwReport::Restante() const {
    if (R().FPaginaAberta) return AlturaUtil() - R().FY;
    return AlturaUtil() - AlturaBanda(PageHeaderBand);
}

// The position where the next band goes: on a page yet to open, under its
// header (as Restante counts it).
double TnrwReport::Topo() const { return R().FPaginaAberta ? R().FY : AlturaBanda(PageHeaderBand); }

int TnrwReport::PrintTop() const { return static_cast<int>(std::floor(Topo())); }

// Built on what is left, not on the page's height, so that a whole height h
// fits by PrintTop + h <= PrintLimit exactly when DelphiCanPrintSection says so.
int TnrwReport::PrintLimit() const { return PrintTop() + static_cast<int>(std::floor(Restante())); }

int TnrwSecao::Height() const { return static_cast<int>(std::ceil(FRep.AlturaBanda(FNumero) - 1e-9)); }

// Sections are made at the first request and kept, so the pointer stays the same for later calls
// and a Visible set on it holds. RepPrintSection looks in the same map.
TnrwSecao* TnrwReport::GetSections(int n) {
    auto it = FSecoes.find(n);
    if (it != FSecoes.end()) return it->second.get();
    BandaOuFalha(n);  // strict mode raises for a band the definition lacks
    return FSecoes.emplace(n, std::make_unique<TnrwSecao>(*this, n)).first->second.get();
}

bool TnrwReport::DelphiCanPrintSection(int n) const { return AlturaBanda(n) <= Restante(); }

// The list goes in pairs of band and times: {5, 3, 8} asks for three of band 5 and one of band 8,
// since a last band without a count is taken once. Negative counts add nothing.
bool TnrwReport::DelphiCanPrintSection(const std::vector<int>& pares) const {
    double h = 0;
    for (std::size_t i = 0; i < pares.size(); i += 2) {
        int vezes = i + 1 < pares.size() ? pares[i + 1] : 1;
        h += AlturaBanda(pares[i]) * std::max(vezes, 0);
    }
    return h <= Restante();
}

// ---- the run ----

void TnrwReport::Registrar(TnrwTraceItem item) {
    // Stamps the entry with the pass and, unless the caller gave them, with the page and its
    // number. The entry that opens a pass belongs to no page and keeps its zeros.
    item.passada = R().FPassada;
    if (item.tipo != TnrwTraceItem::Tipo::Passada) {
        item.pagina = item.pagina ? item.pagina : R().FPagina;
        item.numeroPagina = item.numeroPagina ? item.numeroPagina : R().FPageNo;
    }
    R().FTrace.Itens.push_back(std::move(item));
}

// Puts the page state back to the start so that both passes open their pages alike. The trace and
// the messages are kept, as they tell the passes apart by number. The callback comes last, when
// the new state is already in place.
void TnrwReport::IniciarPassada() {
    ++R().FPassada;
    R().FPaginaAberta = false;
    R().FPagina = 0;
    R().FPageNo = 0;
    R().FY = 0;
    R().FBandasNaPagina = 0;
    R().FBandasDaAbertura = 0;
    R().FAbrindo = 0;
    R().FProfundidade = 0;
    R().FFimAposBanda = false;
    R().FDocumento.paginas.clear();
    R().FPaginasEntregues = 0;
    R().FLinhasDaPagina.clear();
    R().FPintura.clear();
    TnrwTraceItem it;
    it.tipo = TnrwTraceItem::Tipo::Passada;
    it.valor = R().FPassada;
    it.total = R().FDrawNormal ? 1 : 0;
    Registrar(it);
    if (R().AoIniciarPassada) R().AoIniciarPassada(R().FPassada);
}

namespace {
std::uint64_t g_impressao = 0, g_impressoes = 0;
}  // namespace

std::uint64_t TnrwReport::ImpressaoAtual() { return g_impressao; }

// The body is called twice when the page count is shown, so it has to be repeatable and print the
// same bands both times. LayoutSetup and BeforeReport are called once for the run.
void TnrwReport::Executar(const std::function<void()>& corpo) {
    struct TImpressao {
        std::uint64_t anterior = g_impressao;
        // Gives the run a number of its own, and the destructor brings back the one before. If run
        // 1 starts run 2 inside it, the current number returns to 1 when run 2 ends, and the next
        // run gets 3.
        TImpressao() { g_impressao = ++g_impressoes; }
        ~TImpressao() { g_impressao = anterior; }
    } impressao;
    R().FTrace.Clear();
    R().FMensagens.clear();
    R().FPassada = 0;
    R().FPaginasPassada1 = 0;
    LayoutSetup(this);
    BeforeReport(this);
    // Looked for after the two events above, since they can still change captions. A label that
    // gets the caption @PageCount later, inside the body, does not bring a second pass and prints
    // empty.
    R().FDuasPassadas = std::any_of(FObjetos.begin(), FObjetos.end(), [](const auto& o) {
        auto* l = dynamic_cast<const TnpqLabel*>(o.get());
        return l && l->Variable().empty() && l->Field().empty() && rtl::SameText(l->Caption(), "@PageCount");
    });
    // The parts' record lasts for the run (its file goes with it).
    auto semPartes = rtl::AoSair([this] {
        R().FPartes.reset();
        R().FGravando = R().FReproduzindo = false;
    });
    R().FPartesReproduzidas = 0;
    if (R().FDuasPassadas) {
        if (ReaproveitarPassada) R().FPartes = std::make_unique<TPartes>();
        R().FDrawNormal = false;
        IniciarPassada();
        corpo();
        FecharPagina();
        // Taken after the last page is closed, and from the count of pages opened, not from
        // FPageNo, which SetPageNo can change.
        R().FPaginasPassada1 = R().FPagina;
        if (TPartes* p = R().FPartes.get()) {
            p->arquivo.Rebobinar();
            // A record that could not be written whole is not replayed: the parts then run their
            // own code again in the second pass.
            if (p->arquivo.Falhou()) p->valida = false;
            p->gravadas = p->sequencia;
            p->sequencia = 0;
        }
    }
    R().FDrawNormal = true;
    IniciarPassada();
    corpo();
    FecharPagina();
    // No page stays behind a run that hands its pages over.
    if (R().EntregarPagina) {
        // FecharPagina has already handed over the pages it closed. What can be left here is a
        // page opened by a handler of the last AfterPage.
        for (auto& p : R().FDocumento.paginas) {
            R().EntregarPagina(std::move(p));
            ++R().FPaginasEntregues;
        }
        R().FDocumento.paginas.clear();
    }
}

void TnrwReport::ExecutarComposto(TnrwReport& container, const std::function<void()>& corpo) {
    // Checked before FComposto is set, so a refused call leaves the report as it was.
    if (&container.R() == this) throw rtl::Exception(FDef.Report + ": um relatório não se imprime dentro de si mesmo");
    struct TVolta {
        TnrwReport& r;
        ~TVolta() { r.FComposto = nullptr; }
    } volta{*this};
    // Set before the two events, so that they and the body already run inside the container.
    // TVolta clears it on the way out, also when something throws.
    FComposto = &container;
    LayoutSetup(this);
    BeforeReport(this);
    corpo();
    // The last page ends while this report still prints it.
    FecharPagina();
}

// Returns null only in lenient mode, after a warning in the trace; a caller that needs the band
// has to test for it.
const TnrwBandaDef* TnrwReport::BandaOuFalha(int n) {
    const TnrwBandaDef* b = FDef.Banda(n);
    if (b) return b;
    std::string problema = "banda " + std::to_string(n) + " não existe na definição do relatório";
    if (Strict) throw rtl::Exception(FDef.Report + ": " + problema);
    Registrar({TnrwTraceItem::Tipo::Aviso, 0, 0, 0, n, 0, 0, problema, {}, {}, {}});
    return nullptr;
}

// Raises in lenient mode as well. Its callers rely on it not returning, since going on would place
// a band beyond the foot of the page.
void TnrwReport::NaoCabe(int n, double altura) const {
    const auto unidades = [](double v) { return rtl::FloatToStr(std::floor(v)); };
    const double util = AlturaUtil();
    std::string ocupada = R().FY > 0 ? ", " + unidades(R().FY) + " dela ocupada pelo cabeçalho" : "";
    throw rtl::Exception(FDef.Report + ": a banda " + std::to_string(n) + " (altura " + unidades(altura) +
                         ") não cabe em página alguma: a página tem " + unidades(std::max(util, 0.0)) +
                         " de altura útil" + ocupada + ". Reveja a página ou as bandas da definição do relatório.");
}

void TnrwReport::AbrirPagina() {
    ++R().FPageNo;  // the report's pages count on; a module's pages do not
    AbrirPaginaModulo(FComposto ? FDef.Report : "");
    // The page header opens every page, with its section events; while they
    // run, the page is being opened.
    if (const TnrwBandaDef* h = FDef.Banda(PageHeaderBand)) {
        if (h->Height > AlturaUtil()) NaoCabe(PageHeaderBand, h->Height);
        // While this count is above 0, RepPrintSection does not break the page for a band printed
        // by the header's events; a break there would open another page with the same header.
        ++R().FAbrindo;
        auto aberta = rtl::AoSair([this] { --R().FAbrindo; });
        ++R().FProfundidade;
        Evento([this] { BeforeSection(this, PageHeaderBand); });
        // A BeforeSection handler may have ended the page, and then the header is not placed.
        if (R().FPaginaAberta) ColocarBanda(*h);
        Evento([this] { AfterSection(this, PageHeaderBand); });
        --R().FProfundidade;
        if (R().FFimAposBanda) {
            R().FFimAposBanda = false;
            FecharPagina();
        }
    }
    // The header is not counted in FBandasNaPagina, but bands printed by its events are. If they
    // printed 2, both counters are 2 here, and the page counts as holding nothing of the body
    // until a third band prints.
    R().FBandasDaAbertura = R().FBandasNaPagina;
}

void TnrwReport::FecharPagina() {
    if (!R().FPaginaAberta) return;  // nothing printed since the last page end
    // Cleared before the event below, so that a handler that ends the page again returns at once,
    // and one that prints a band opens a new page.
    R().FPaginaAberta = false;
    R().FFimAposBanda = false;
    if (!R().FLinhasDaPagina.empty()) VerificarLinhasDaPagina();
    if (R().FDrawNormal && !R().FDocumento.paginas.empty()) {
        // The number is taken at the end of the page, so a SetPageNo made while it was printing
        // counts.
        R().FDocumento.paginas.back().numero = R().FPageNo;
        // Read before the page is handed over, because the list is emptied then.
        R().FItensUltimaPagina = R().FDocumento.paginas.back().itens.size();
    }
    if (R().FDrawNormal && R().EntregarPagina) {
        // A finished page goes out at once: the run holds only the page it draws.
        for (auto& p : R().FDocumento.paginas) {
            R().EntregarPagina(std::move(p));
            ++R().FPaginasEntregues;
        }
        R().FDocumento.paginas.clear();
    }
    TnrwTraceItem it;
    it.tipo = TnrwTraceItem::Tipo::FimPagina;
    Registrar(it);
    Evento([this] {
        AfterPage(this);
        if (FComposto) FComposto->AfterPage(this);
    });
}

void TnrwReport::RepPrintSection(int n) {
    // A hidden section leaves no trace: it is neither recorded nor printed and raises no event.
    // The page header does not go through this test.
    if (n != PageHeaderBand) {
        auto oculta = FSecoes.find(n);
        if (oculta != FSecoes.end() && !oculta->second->Visible) return;
    }
    // Kept before the band is printed, because the playback reads this call first and then meets
    // the layout records written while it runs.
    if (R().FGravando && NoCorpo()) Gravar('P').Inteiro(n);
    const TnrwBandaDef* b = BandaOuFalha(n);
    if (!b) return;
    if (n == PageHeaderBand && !R().FPaginaAberta) {
        AbrirPagina();  // the header is printed by the page itself
        return;
    }
    if (!R().FPaginaAberta) AbrirPagina();
    // A band that does not fit goes to the next page. On a page that holds
    // only what its opening printed (the header and its events' bands), or
    // one still being opened, it would fit no better on the next: each page
    // opens the same way, and the run would print pages without end.
    const double altura = AlturaNaImpressao(*b);
    // Example: with a usable height of 1000 and FY at 960, a band of 60 does not fit in the 40
    // left. If the body has printed on this page, it is closed and the band goes under the header
    // of the next; if it still does not fit there, NaoCabe raises.
    if (R().FPaginaAberta && altura > AlturaUtil() - R().FY) {
        if (R().FAbrindo == 0 && R().FBandasNaPagina > R().FBandasDaAbertura) {
            FecharPagina();
            // AfterPage runs inside FecharPagina and its handler may have printed, which leaves a
            // page already open.
            if (!R().FPaginaAberta) AbrirPagina();
        }
        if (R().FPaginaAberta && altura > AlturaUtil() - R().FY) NaoCabe(n, altura);
    }
    if (!R().FPaginaAberta) AbrirPagina();
    ++R().FProfundidade;
    Evento([this, n] { BeforeSection(this, n); });
    if (!R().FPaginaAberta) AbrirPagina();  // the handler ended the page
    ColocarBanda(*b);
    ++R().FBandasNaPagina;
    Evento([this, n] { AfterSection(this, n); });
    --R().FProfundidade;
    // A page end asked for during the section events waits until here, so the band and its
    // AfterSection are finished on the page they belong to.
    if (R().FFimAposBanda) {
        R().FFimAposBanda = false;
        FecharPagina();
    }
}

// Inside a section event the request waits for the end of the band, and a call with false
// withdraws it. Outside, the page ends at once.
void TnrwReport::SetCSLIsPageEnd(bool v) {
    if (R().FGravando && NoCorpo()) Gravar('F').Byte(v);
    if (!v) {
        R().FFimAposBanda = false;
        return;
    }
    if (R().FProfundidade > 0)
        R().FFimAposBanda = true;
    else
        FecharPagina();
}

// Ends the page at once even inside a section event, unlike SetCSLIsPageEnd.
void TnrwReport::RepEndOfPage(bool v) {
    if (R().FGravando && NoCorpo()) Gravar('E').Byte(v);
    if (v) FecharPagina();
}

void TnrwReport::SetPageNo(int n) {
    if (R().FGravando && NoCorpo()) Gravar('N').Inteiro(n);
    // AbrirPagina adds one before it prints, so a 0 set between pages makes the next page number
    // 1.
    R().FPageNo = n;
}

// The first source that is set wins: variable, column, sum, then caption. The answer refers either
// to the stored value or to the caller's texto, so it holds until that value or texto changes;
// this spares a copy for the common cases.
const std::string& TnrwReport::TextoDoLabel(const TnpqLabel& l, const TnpqPowerParam& params, std::string& texto) const {
    static const std::string vazio;
    if (!l.Variable().empty()) {
        const TnpqParamItem* p = params.FindParam(l.Variable());
        return p ? p->GetValue() : vazio;
    }
    if (!l.Field().empty()) {
        TField* f = CampoDoLabel(l, l.Field());
        if (!f) return texto = "";
        return texto = l.Format().empty() ? f->AsString() : f->FormatarTexto(l.Format());
    }
    if (!l.Sum().empty()) return texto = SomaDoLabel(l, params);
    if (rtl::SameText(l.Caption(), "@PageNo")) return texto = std::to_string(R().FPageNo);
    if (rtl::SameText(l.Caption(), "@PageCount"))
        return texto = R().FDuasPassadas && R().FDrawNormal ? std::to_string(R().FPaginasPassada1) : "";
    return l.Caption();
}

// A variable holds text: through a mask it shows the date the text holds
// (nothing when empty).
std::string TnrwReport::VariavelFormatada(const TnpqLabel& l, const std::string& valor) const {
    const std::string t = rtl::Trim(valor);
    if (t.empty()) return "";
    rtl::TDateTime d = 0;
    if (rtl::TryStrToDateTime(t, d)) return rtl::FormatDateTime(l.Format(), d);
    if (Strict)
        throw rtl::Exception(FDef.Report + ": o rótulo '" + l.Name() + "' mostra a variável '" + l.Variable() +
                             "' pela máscara '" + l.Format() + "', mas o texto '" + valor + "' não é uma data");
    return valor;
}

TField* TnrwReport::CampoDoLabel(const TnpqLabel& l, const std::string& coluna) const {
    // With no cursor the answer is null in strict mode too, and the label shows nothing; the error
    // is kept for a cursor that lacks the column.
    TField* f = FCursor ? FCursor->FindField(coluna) : nullptr;
    if (!f && FCursor && Strict)
        throw rtl::Exception(FDef.Report + ": o cursor não tem a coluna '" + coluna + "' do rótulo '" + l.Name() + "'");
    return f;
}

// Example: a variable with "1.234,50" is read as 1234,50 once the separators are gone, and with a
// column of 100 the sum is 1334,5. In lenient mode a text that is not a number is left out of the
// sum.
std::string TnrwReport::SomaDoLabel(const TnpqLabel& l, const TnpqPowerParam& params) const {
    double soma = 0;
    for (const TnrwParcelaDef& p : l.Sum()) {
        if (!p.Field.empty()) {
            if (TField* f = CampoDoLabel(l, p.Field)) soma += f->AsFloat();
            continue;
        }
        // The amounts as the reports write them: thousands grouped, decimal
        // comma; an empty variable adds nothing.
        const TnpqParamItem* item = params.FindParam(p.Variable);
        std::string t = rtl::Trim(item ? item->GetValue() : std::string());
        if (t.empty()) continue;
        t.erase(std::remove(t.begin(), t.end(), rtl::ThousandSeparator), t.end());
        double v = 0;
        if (rtl::TryStrToFloat(t, v)) soma += v;
        else if (Strict)
            throw rtl::Exception(FDef.Report + ": o rótulo '" + l.Name() + "' soma a variável '" + p.Variable +
                                 "', cujo texto '" + item->GetValue() + "' não é um valor");
    }
    return l.Format().empty() ? rtl::FloatToStr(soma) : rtl::FormatFloat(l.Format(), soma);
}

namespace {
// The text without its blanks and line breaks: what a reader must find on
// paper, however the lines were broken.
std::string SemBrancos(const std::string& t) {
    std::string out;
    out.reserve(t.size());
    for (char c : t)
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') out += c;
    return out;
}
}  // namespace

void TnrwReport::Conferir(int banda, const TnpqLabel& l, const std::string& texto, const TnrwItem& d) {
    // The lengths are compared first, as the cheaper test. Wrapping can drop blanks without losing
    // text: "ab  cd" shown as "ab" over "cd" is shorter but the same without blanks, so it is not
    // reported as a cut.
    if (!l.Clip && d.texto.size() < texto.size() && SemBrancos(d.texto) != SemBrancos(texto)) {
        TnrwTraceItem c;
        c.tipo = TnrwTraceItem::Tipo::Corte;
        c.banda = banda;
        c.texto = l.Name();
        c.textos = {{"texto", texto}, {"exibido", d.texto}};
        Registrar(std::move(c));
    }
    // Each line of print as it lies on paper, without its blanks at either end.
    const TnrwMedida medida = TnrwMedida::DaFonte(l.Font);
    const double altura = TnrwMetrica::AlturaLinha(l.Font);
    const double branco = medida.Avanco(U' ');
    std::size_t inicio = 0;
    // The bound includes the size itself so that an empty last line is visited; the step past it
    // then ends the loop. k also counts blank lines, which keeps the tops of the lines below them
    // right.
    for (int k = 0; inicio <= d.texto.size(); ++k) {
        std::size_t fim = d.texto.find('\n', inicio);
        if (fim == std::string::npos) fim = d.texto.size();
        const std::string linha = d.texto.substr(inicio, fim - inicio);
        inicio = fim + 1;
        const std::size_t a = linha.find_first_not_of(' ');
        if (a == std::string::npos) continue;
        const std::size_t b = linha.find_last_not_of(' ');
        const double avanco = medida.Largura(linha);
        double x = d.x;
        if (l.Alignment == 1) x = d.x + d.w - avanco;
        else if (l.Alignment == 2) x = d.x + (d.w - avanco) / 2;
        TLinhaImpressa p;
        p.x0 = x + medida.Largura(linha.substr(0, a));
        p.x1 = x + avanco - medida.Largura(linha.substr(b + 1));
        p.topo = d.y + k * altura;
        p.altura = altura;
        p.branco = branco;
        p.banda = banda;
        p.objeto = l.Name();
        p.texto = linha.substr(a, b + 1 - a);
        R().FLinhasDaPagina.push_back(std::move(p));
    }
}

// Looks for lines of print on the finished page that touch or overlap side by side. The order by
// top lets the inner loop stop at the first line that starts below the foot of the current one.
void TnrwReport::VerificarLinhasDaPagina() {
    auto& linhas = R().FLinhasDaPagina;
    std::sort(linhas.begin(), linhas.end(), [](const auto& a, const auto& b) {
        return a.topo != b.topo ? a.topo < b.topo : a.x0 < b.x0;
    });
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const auto& a = linhas[i];
        for (std::size_t j = i + 1; j < linhas.size() && linhas[j].topo < a.topo + a.altura; ++j) {
            const auto& b = linhas[j];
            // One line: the two share more than half the height of the lower one.
            const double comum = std::min(a.topo + a.altura, b.topo + b.altura) - std::max(a.topo, b.topo);
            if (comum <= std::min(a.altura, b.altura) / 2) continue;
            const TLinhaImpressa& e = a.x0 <= b.x0 ? a : b;
            const TLinhaImpressa& d = a.x0 <= b.x0 ? b : a;
            // The gap between the left and the right text has to be at least one blank, the
            // narrower of the two fonts. Texts that overlap have a negative gap and are reported
            // too.
            if (d.x0 - e.x1 >= std::min(e.branco, d.branco)) continue;
            TnrwTraceItem c;
            c.tipo = TnrwTraceItem::Tipo::Encosto;
            c.banda = e.banda;
            c.valor = d.banda;
            c.textos = {{e.objeto, e.texto}, {d.objeto, d.texto}};
            Registrar(std::move(c));
        }
    }
    linhas.clear();
}

void TnrwReport::ColocarBanda(const TnrwBandaDef& b) {
    static const std::string semModulo;
    // Done after BeforeSection, so the record holds the objects as the band really shows them, and
    // the playback puts them back over what the handler did. It also covers bands printed by
    // events, so both passes have to reach this point in the same order.
    if (R().FGravando && R().FPartes->dono == this) GravarLayout(b.Number);
    else if (R().FReproduzindo && R().FPartes->dono == this) ReproduzirLayout(b.Number);
    auto it = FPorBanda.find(b.Number);
    if (it == FPorBanda.end()) {
        ColocarObjetos(b.Number, b.Height, {}, FParams, FComposto ? FDef.Report : semModulo, nullptr, nullptr, 0,
                       CorDaBanda(b.Number));
        return;
    }
    // Measured after the replay above, since the height depends on the fonts, widths and captions
    // it restores.
    const double altura = AlturaNaImpressao(b);
    ColocarObjetos(b.Number, altura, it->second.objetos, FParams, FComposto ? FDef.Report : semModulo, &it->second.itens,
                   &it->second.ajustes, altura - b.Height, CorDaBanda(b.Number));
}

bool TnrwReport::CorDaBanda(int n) {
    // A colour asked for with PintarProximaBanda is used once and goes before the stripe lists; it
    // does not advance their alternation.
    if (auto p = R().FPintura.find(n); p != R().FPintura.end()) {
        const bool cinza = p->second;
        R().FPintura.erase(p);
        return cinza;
    }
    if (FZebrar.empty() && FTrocaCor.empty()) return false;
    const auto tem = [n](const rtl::TIntegerDynArray& v) { return std::find(v.begin(), v.end(), n) != v.end(); };
    // The colour is read before it is switched. A band in both lists prints white, grey, white on
    // a page, and the switch acts from the next band on.
    const bool cinza = R().FCinza && tem(FZebrar);
    if (tem(FTrocaCor)) R().FCinza = !R().FCinza;
    return cinza;
}

void TnrwReport::PintarProximaBanda(int n, bool cinza) { R().FPintura[n] = cinza; }

void TnrwReport::SetSectionsZebradas(rtl::TIntegerDynArray zebrar, rtl::TIntegerDynArray trocaCor) {
    FZebrar = std::move(zebrar);
    FTrocaCor = std::move(trocaCor);
}

// Places the objects at FY and then moves FY by the height. The first pass goes the same way
// without a page, so it adds no items but breaks pages at the same places. A module's print passes
// null for itens and ajustes, as its objects last for that print alone.
void TnrwReport::ColocarObjetos(int banda, double altura, const std::vector<TnpqObjeto*>& objetos,
                                const TnpqPowerParam& params, const std::string& modulo,
                                std::vector<const TnpqParamItem*>* itens, std::vector<TAjuste>* ajustes, double cresce,
                                bool zebrada) {
    // The trace's copies of the texts are made only when it keeps them.
    const bool rastrear = R().RastrearBandas;
    TnrwTraceItem it;
    it.tipo = TnrwTraceItem::Tipo::Banda;
    it.banda = banda;
    if (rastrear) it.texto = modulo;
    const double x0 = FDef.Page.MarginLeft * kUnidadesPorPolegada;
    const double y0 = FDef.Page.MarginTop * kUnidadesPorPolegada + R().FY;
    TnrwPagina* pagina = R().FDrawNormal && !R().FDocumento.paginas.empty() ? &R().FDocumento.paginas.back() : nullptr;
    it.zebrada = zebrada;
    if (zebrada && pagina) {
        // The stripe spans the band across the page, under its objects.
        TnrwItem f;
        f.tipo = TnrwItem::Tipo::Fundo;
        f.x = x0;
        f.y = y0;
        f.w = (FPaperWidth - FDef.Page.MarginLeft - FDef.Page.MarginRight) * kUnidadesPorPolegada;
        f.h = altura;
        pagina->itens.push_back(std::move(f));
    }
    std::string feito;
    for (std::size_t k = 0; k < objetos.size(); ++k) {
        TnpqObjeto* o = objetos[k];
        // Labels and memos are made as labels, lines and boxes as shapes.
        const TnrwTipoObjeto tipo = o->Tipo();
        if (tipo == TnrwTipoObjeto::Label || tipo == TnrwTipoObjeto::Memo) {
            const auto* l = static_cast<const TnpqLabel*>(o);
            const TnpqParamItem* item = nullptr;
            if (itens && !l->Variable().empty()) {
                // The parameter found at the first print is kept for the next ones. This needs the
                // parameter items to stay at their addresses while the objects live.
                item = (*itens)[k];
                if (!item) item = (*itens)[k] = params.FindParam(l->Variable());
            }
            const std::string* valor = item ? &item->GetValue() : &TextoDoLabel(*l, params, feito);
            // The value of a variable is traced even when the label is hidden; the label's text is
            // traced only when it shows.
            if (rastrear && !l->Variable().empty()) it.variaveis.emplace_back(l->Variable(), *valor);
            std::string formatado;
            if (!l->Variable().empty() && !l->Format().empty()) valor = &(formatado = VariavelFormatada(*l, *valor));
            const std::string& texto = *valor;
            if (!l->Visible) continue;
            if (rastrear) it.textos.emplace_back(l->Name(), texto);
            if (pagina && !texto.empty()) {
                // The text prints inside the label: a memo's text runs in
                // lines as wide as the memo, and a line that does not fit is
                // cut at a character.
                const bool memo = l->Tipo() == TnrwTipoObjeto::Memo;
                TnrwItem d;
                d.tipo = TnrwItem::Tipo::Texto;
                d.x = x0 + l->Left;
                d.y = y0 + l->Top;
                d.w = l->Width;
                d.h = l->Height;
                if (l->Width <= 0) {
                    d.texto = texto;
                } else if (!ajustes) {
                    d.texto = TnrwMedida::DaFonte(l->Font).Ajustar(texto, l->Width, memo);
                } else {
                    // The last fitted text of the label. A band printed again with the same text,
                    // width and font takes it from here without measuring; a property that comes
                    // to affect Ajustar has to join this comparison.
                    TAjuste& a = (*ajustes)[k];
                    const TnrwFonte& f = l->Font;
                    if (a.largura != l->Width || a.memo != memo || a.fonte.Size != f.Size || a.fonte.Bold != f.Bold ||
                        a.fonte.Italic != f.Italic || a.fonte.Underline != f.Underline || a.texto != texto) {
                        a.ajustado = TnrwMedida::DaFonte(f).Ajustar(texto, l->Width, memo);
                        a.texto = texto;
                        a.largura = l->Width;
                        a.memo = memo;
                        a.fonte = f;
                    }
                    d.texto = a.ajustado;
                }
                if (rastrear) Conferir(banda, *l, texto, d);
                d.valor = texto;
                d.memo = memo;
                d.alinhamento = l->Alignment;
                d.fonte = l->Font;
                pagina->itens.push_back(std::move(d));
            }
        } else {
            const auto* s = static_cast<const TnpqShape*>(o);
            if (!s->Visible || !pagina) continue;
            TnrwItem d;
            d.tipo = s->Tipo() == TnrwTipoObjeto::Box ? TnrwItem::Tipo::Retangulo : TnrwItem::Tipo::Linha;
            d.x = x0 + s->Left;
            d.y = y0 + s->Top;
            d.w = s->Width;
            d.h = s->Height;
            // The column lines and boxes that reach the foot of a band grown
            // for its memos reach its new foot: a table keeps its frame.
            if (cresce > 0 && s->Height > 0 && s->Top + s->Height >= altura - cresce - 0.5) d.h += cresce;
            d.espessura = s->LineWidth;
            pagina->itens.push_back(std::move(d));
        }
    }
    if (rastrear) Registrar(std::move(it));
    R().FY += altura;
}

void TnrwReport::AbrirPaginaModulo(const std::string& modulo) {
    R().FPaginaAberta = true;
    // Counted in both passes, which is what gives the total for @PageCount; the page itself is
    // added to the document only in the drawing pass.
    ++R().FPagina;
    R().FY = 0;
    R().FCinza = false;  // every page's stripe starts on white
    R().FBandasNaPagina = 0;
    R().FBandasDaAbertura = 0;
    if (R().FDrawNormal) {
        TnrwPagina p;
        p.largura = FPaperWidth * kUnidadesPorPolegada;
        p.altura = FPaperHeight * kUnidadesPorPolegada;
        // A page of a book holds about as many items as the one before it.
        p.itens.reserve(R().FItensUltimaPagina);
        R().FDocumento.paginas.push_back(std::move(p));
    }
    TnrwTraceItem it;
    it.tipo = TnrwTraceItem::Tipo::Pagina;
    it.texto = modulo;
    Registrar(it);
}

// The module starts on a page of its own and leaves it closed, so the report's next band opens a
// new one. Its pages have no header and raise no section events.
void TnrwReport::ImprimirBandasModulo(const TnrwDefinicao& definicao, const TnpqPowerParam& params,
                                      const std::vector<int>& bandas) {
    if (R().FGravando && NoCorpo()) Desistir();
    FecharPagina();
    // The module's objects, made anew for this print.
    std::vector<std::unique_ptr<TnpqObjeto>> objetos;
    std::map<int, std::vector<TnpqObjeto*>> porBanda;
    for (const auto& [n, b] : definicao.Bands)
        for (const auto& o : b.Objects) {
            if (o.Tipo == TnrwTipoObjeto::Label || o.Tipo == TnrwTipoObjeto::Memo)
                objetos.push_back(std::make_unique<TnpqLabel>(o, n));
            else
                objetos.push_back(std::make_unique<TnpqShape>(o, n));
            porBanda[n].push_back(objetos.back().get());
        }
    bool aberta = false;
    for (int n : bandas) {
        const TnrwBandaDef* b = definicao.Banda(n);
        if (!b) throw rtl::Exception(definicao.Report + ": banda " + std::to_string(n) + " não existe na definição do módulo");
        // A page is left only when it already holds a band, so a band higher than the page prints
        // on a fresh one instead of opening pages without end.
        if (aberta && b->Height > AlturaUtil() - R().FY && R().FBandasNaPagina > 0) {
            FecharPagina();
            aberta = false;
        }
        if (!aberta || !R().FPaginaAberta) {
            AbrirPaginaModulo(definicao.Report);
            aberta = true;
        }
        ColocarObjetos(n, b->Height, porBanda[n], params, definicao.Report);
        ++R().FBandasNaPagina;
    }
    FecharPagina();
}

// The answer is that of OnProgress, or false without one. In a playback the answer is dropped,
// because the body that would read it does not run.
bool TnrwReport::CSLShowProgress(int atual, int total) {
    if (R().FGravando && NoCorpo()) {
        TnrwGravacao& g = Gravar('G');
        g.Inteiro(atual);
        g.Inteiro(total);
    }
    TnrwTraceItem it;
    it.tipo = TnrwTraceItem::Tipo::Progresso;
    it.valor = atual;
    it.total = total;
    Registrar(it);
    return OnProgress ? OnProgress(atual, total) : false;
}

void TnrwReport::MsgConfigurar(const std::vector<std::string>&) {}

TnDM* TnrwReport::DMPower() {
    if (!FDMPower) FDMPower = std::make_unique<TnDM>(*this);
    return FDMPower.get();
}

void TnrwReport::MostrarEtapa(const std::string& caption, int n, int total) {
    if (R().FGravando && NoCorpo()) {
        TnrwGravacao& g = Gravar('T');
        // The total is left out of the record; the playback goes through the progress display,
        // which arrives here again with its own count.
        g.Texto(caption);
        g.Inteiro(n);
    }
    Registrar({TnrwTraceItem::Tipo::Etapa, 0, 0, 0, 0, n, total, caption, {}, {}, {}});
    if (R().OnEtapa) R().OnEtapa(caption);
}

void TnrwReport::MostrarProgressoModulo(int visivel) {
    if (R().FGravando && NoCorpo()) Gravar('V').Inteiro(visivel);
    Registrar({TnrwTraceItem::Tipo::EtapaVisivel, 0, 0, 0, 0, visivel, 0, {}, {}, {}, {}});
    if (visivel == 0 && R().OnEtapa) R().OnEtapa("");
}

void TnrwReport::MsgMensagem(int tipo, const std::string& texto) {
    if (R().FGravando && NoCorpo()) {
        TnrwGravacao& g = Gravar('M');
        g.Inteiro(tipo);
        g.Texto(texto);
    }
    // Kept with the number of the pass, so a message given in both passes is listed twice and can
    // be told apart.
    R().FMensagens.push_back({tipo, texto, R().FPassada});
    TnrwTraceItem it;
    it.tipo = TnrwTraceItem::Tipo::Mensagem;
    it.valor = tipo;
    it.texto = texto;
    Registrar(it);
}

void TnrwReport::RegistrarDialogo(const std::string& texto, const std::vector<std::string>& botoes, int resposta) {
    TnrwTraceItem it;
    it.tipo = TnrwTraceItem::Tipo::Dialogo;
    it.texto = texto;
    it.botoes = botoes;
    it.valor = resposta;
    Registrar(std::move(it));
}

void TnrwReport::ImprimirModulo(TnrwReportModule& modulo, const std::string& nome) {
    // A module prints with what it holds: the second pass runs the part again.
    if (R().FGravando && NoCorpo()) Desistir();
    TnrwTraceItem it;
    it.tipo = TnrwTraceItem::Tipo::Modulo;
    it.texto = nome;
    const TnpqPowerParam* ps = modulo.GetParams();
    for (int i = 0; i < ps->Count(); ++i) it.variaveis.emplace_back(ps->Items(i)->Name(), ps->Items(i)->GetValue());
    Registrar(std::move(it));
    modulo.ImprimirEm(*this);
}

// ---- parts printed alike in both passes ----

bool TnrwReport::NoCorpo() const {
    const TPartes* p = R().FPartes.get();
    return p && p->dono == this && R().FEventos == p->base;
}

// A part that looks at the pass may print differently in each, so its record could not stand for
// the second. Recording is given up from a const method, hence the cast.
void TnrwReport::PassadaConsultada() const {
    if (R().FGravando && NoCorpo()) const_cast<TnrwReport*>(this)->Desistir();
}

// Gives up the record for the whole run, not just for this part: later parts are not recorded, and
// in the second pass the earlier ones run their code again too.
void TnrwReport::Desistir() {
    TPartes& p = *R().FPartes;
    p.valida = false;
    R().FGravando = false;
    FParams.SetObservador(nullptr);
}

// Writes the common head of a record: kind, changed variables, then the report's state. The caller
// has to write the arguments of the call right after it, in the order that Reproduzir reads them.
TnrwGravacao& TnrwReport::Gravar(char tipo) {
    TPartes& p = *R().FPartes;
    TnrwGravacao& g = p.arquivo;
    g.Byte(static_cast<std::uint8_t>(tipo));
    // The variables written since the call before, but those that still
    // hold what was kept last.
    p.aGravar.clear();
    for (std::size_t i : p.pendentes) {
        // Cleared before the value is compared, so that a later write of the same variable is
        // noted again even when this one is skipped.
        p.pendente[i] = 0;
        const std::string& v = FParams.Items(static_cast<int>(i))->GetValue();
        if (p.valido[i] && p.valores[i] == v) continue;
        p.valores[i] = v;
        p.valido[i] = 1;
        p.aGravar.push_back(i);
    }
    p.pendentes.clear();
    g.Numero(p.aGravar.size());
    for (std::size_t i : p.aGravar) {
        g.Numero(i);
        g.Texto(p.valores[i]);
    }
    p.aGravar.clear();
    g.Byte(p.ler ? 1 : 0);
    if (p.ler) g.Inteiro(p.ler());
    return g;
}

// Keeps the objects of the band that differ from their last kept state, or that this part has not
// kept yet. A band repeated without changes costs its mark, its number and a count of 0.
void TnrwReport::GravarLayout(int banda) {
    TPartes& p = *R().FPartes;
    TnrwGravacao& g = p.arquivo;
    g.Byte('L');
    g.Inteiro(banda);
    auto it = FPorBanda.find(banda);
    std::size_t n = 0;
    if (it != FPorBanda.end())
        for (std::size_t k : it->second.indices)
            if (!p.objetoValido[k] || !Igual(*FObjetos[k], p.objetos[k])) {
                p.aGravar.push_back(k);
                ++n;
            }
    g.Numero(n);
    for (std::size_t k : p.aGravar) {
        Capturar(*FObjetos[k], p.objetos[k]);
        p.objetoValido[k] = p.tocado[k] = 1;
        g.Numero(k);
        GravarObjeto(g, *FObjetos[k]);
    }
    p.aGravar.clear();
}

void TnrwReport::Divergiu() const {
    throw rtl::Exception(FDef.Report +
                         ": a segunda passagem da impressão não seguiu a primeira; imprima de novo o relatório.");
}

namespace {
void LerObjeto(TnrwGravacao& g, TnpqObjeto& o, std::string& texto) {
    o.Left = g.LerReal();
    o.Top = g.LerReal();
    o.Width = g.LerReal();
    o.Height = g.LerReal();
    // The reads follow GravarObjeto field by field, and a step skipped here would put the rest of
    // the file out of place.
    o.Visible = g.LerByte() != 0;
    if (!Rotulo(o)) {
        static_cast<TnpqShape&>(o).LineWidth = g.LerReal();
        return;
    }
    auto& l = static_cast<TnpqLabel&>(o);
    l.Alignment = static_cast<int>(g.LerInteiro());
    l.Font.Size = g.LerReal();
    const std::uint8_t b = g.LerByte();
    l.Font.Bold = b & 1;
    l.Font.Italic = b & 2;
    l.Font.Underline = b & 4;
    g.LerTexto(texto);
    // A caption the label did not have yet (a label that shows a variable
    // keeps showing it: only a caption replaces it).
    if ((b & 8) && (!Fixa(l) || l.Caption() != texto)) l.SetCaption(texto);
}
}  // namespace

void TnrwReport::ReproduzirLayout(int banda) {
    TPartes& p = *R().FPartes;
    TnrwGravacao& g = p.arquivo;
    // Checks that the band being laid out is the one recorded at this point. Divergiu throws, so
    // objects are not changed from a record that belongs to another band.
    if (g.LerByte() != 'L' || g.LerInteiro() != banda) Divergiu();
    for (std::size_t n = g.LerNumero(); n > 0; --n) {
        const std::size_t k = g.LerNumero();
        if (k >= FObjetos.size()) Divergiu();
        LerObjeto(g, *FObjetos[k], p.texto);
    }
}

// Carries out the recorded calls through the same public methods the part used. Variables and
// state come back before the call, as its events may read them. The call itself then reads the
// layout records that follow, so its arguments have to be taken from the file first.
void TnrwReport::Reproduzir() {
    TPartes& p = *R().FPartes;
    TnrwGravacao& g = p.arquivo;
    for (;;) {
        const char tipo = static_cast<char>(g.LerByte());
        for (std::size_t n = g.LerNumero(); n > 0; --n) {
            const std::size_t i = g.LerNumero();
            g.LerTexto(p.texto);
            if (i >= static_cast<std::size_t>(FParams.Count())) Divergiu();
            FParams.Items(static_cast<int>(i))->SetValue(p.texto);
        }
        if (g.LerByte()) {
            const int estado = static_cast<int>(g.LerInteiro());
            if (p.escrever) p.escrever(estado);
        }
        switch (tipo) {
            case 'P': RepPrintSection(static_cast<int>(g.LerInteiro())); break;
            case 'F': SetCSLIsPageEnd(g.LerByte() != 0); break;
            case 'E': RepEndOfPage(g.LerByte() != 0); break;
            case 'N': SetPageNo(static_cast<int>(g.LerInteiro())); break;
            case 'G': {
                // Read into a local before the call, because C++ does not fix the order in which
                // arguments are evaluated and the file has to be read in sequence.
                const int atual = static_cast<int>(g.LerInteiro());
                CSLShowProgress(atual, static_cast<int>(g.LerInteiro()));
                break;
            }
            case 'M': {
                const int t = static_cast<int>(g.LerInteiro());
                g.LerTexto(p.texto);
                MsgMensagem(t, p.texto);
                break;
            }
            case 'T': {
                g.LerTexto(p.texto);
                // Through the display, which counts as it did in the first pass.
                const std::string caption = p.texto;
                DMPower()->GetProgresso()->IncProgressoTotal(caption, static_cast<int>(g.LerInteiro()));
                break;
            }
            case 'V': DMPower()->SetProgressoVisivel(static_cast<int>(g.LerInteiro())); break;
            case 'A':
                g.LerTexto(p.texto);
                Registrar({TnrwTraceItem::Tipo::Aviso, 0, 0, 0, 0, 0, 0, p.texto, {}, {}, {}});
                break;
            case 'Z':
                // The end of the part: the objects are left as the first pass left them, for the
                // code that runs after it.
                for (std::size_t n = g.LerNumero(); n > 0; --n) {
                    const std::size_t k = g.LerNumero();
                    if (k >= FObjetos.size()) Divergiu();
                    LerObjeto(g, *FObjetos[k], p.texto);
                }
                return;
            default: Divergiu();
        }
    }
}

void TnrwReport::ImprimirParte(const std::function<void()>& corpo, const std::function<int()>& ler,
                               const std::function<void(int)>& escrever) {
    TPartes* p = R().FPartes.get();
    // The body simply runs when there is no record to use, and also inside a container, an event
    // or another part. In a nested part, the calls go into the record of the outer one.
    if (!p || !p->valida || FComposto || p->dono || R().FEventos != 0) return corpo();
    const int numero = ++p->sequencia;
    p->dono = this;
    p->base = R().FEventos;
    p->ler = ler;
    p->escrever = escrever;
    // Runs on every way out, including an exception. The two functions are let go because they may
    // refer to variables of the caller.
    auto fim = rtl::AoSair([this, p] {
        p->dono = nullptr;
        p->ler = nullptr;
        p->escrever = nullptr;
        R().FGravando = R().FReproduzindo = false;
        FParams.SetObservador(nullptr);
    });
    TnrwGravacao& g = p->arquivo;
    if (R().FDrawNormal) {
        // The count is tested first, so that a part the first pass did not have raises without
        // reading past the end of the record.
        if (numero > p->gravadas || g.LerByte() != 'S' || g.LerNumero() != static_cast<std::uint64_t>(numero)) Divergiu();
        R().FReproduzindo = true;
        Reproduzir();
        ++R().FPartesReproduzidas;
        return;
    }
    g.Byte('S');
    g.Numero(static_cast<std::uint64_t>(numero));
    // Nothing is known kept of this part yet: the second pass may find
    // other values where the first found these.
    std::fill(p->valido.begin(), p->valido.end(), 0);
    // Sized anew for each part, since a change of variant between parts can change the number of
    // objects.
    p->objetos.resize(FObjetos.size());
    p->inicio.resize(FObjetos.size());
    p->objetoValido.assign(FObjetos.size(), 0);
    p->tocado.assign(FObjetos.size(), 0);
    for (std::size_t k = 0; k < FObjetos.size(); ++k) Capturar(*FObjetos[k], p->inicio[k]);
    // Set after the state at the start is taken, so that writes from here on belong to the part.
    FParams.SetObservador(&p->observador);
    R().FGravando = true;
    corpo();
    if (!R().FGravando) return;  // given up: the second pass runs the parts again
    Gravar('Z');
    // The objects the part laid out or changed, as it leaves them.
    for (std::size_t k = 0; k < FObjetos.size(); ++k)
        if (p->tocado[k] || !Igual(*FObjetos[k], p->inicio[k])) p->aGravar.push_back(k);
    g.Numero(p->aGravar.size());
    for (std::size_t k : p->aGravar) {
        g.Numero(k);
        GravarObjeto(g, *FObjetos[k]);
    }
    p->aGravar.clear();
}

// ---- text wrapping ----

void TnrwReport::WrapText(rtl::TStringList* lines, const TnpqLabel* label, bool quebrarPalavras, bool aparar) const {
    if (!lines || !label) return;
    const TnrwMedida medida = TnrwMedida::DaFonte(label->Font);
    rtl::TStringList entrada;
    entrada.SetText(lines->Text());
    lines->Clear();
    for (const auto& linha : entrada.Items())
        for (auto& l : medida.Quebrar(linha, label->Width, quebrarPalavras, aparar)) lines->Add(l);
}

void TnrwReport::SetDelphiObjCaption(const std::string& name, const std::string& caption) {
    LabelByName(name)->SetCaption(caption);
}

TnpqObjeto* TnrwReport::GetObjects(int i) const {
    if (i < 0 || i >= GetObjectCount())
        throw rtl::EListError(FDef.Report + ": índice de objeto fora dos limites (" + std::to_string(i) + ")");
    return FObjetos[static_cast<std::size_t>(i)].get();
}

// ---- named views ----

namespace {
std::map<std::string, std::pair<std::string, TnrwServicoVisoes::TVisao>>& Visoes() {
    // Made at the first call and not destroyed, so views can be registered while other globals are
    // still being built, in whatever order that happens.
    static auto* m = new std::map<std::string, std::pair<std::string, TnrwServicoVisoes::TVisao>>();
    return *m;
}
std::vector<std::string>& NomesVisoes() {
    static auto* v = new std::vector<std::string>();
    return *v;
}
}  // namespace

// Registering a name again replaces its view but keeps its place in the list, so numbers already
// given by PegarIndiceVisao go on pointing to that name.
void TnrwServicoVisoes::Registrar(const std::string& nome, TVisao visao) {
    std::string chave = rtl::AnsiUpperCase(nome);
    if (!Visoes().count(chave)) NomesVisoes().push_back(chave);
    Visoes()[chave] = {nome, std::move(visao)};
}

// Numbers start at 1: the first name registered is 1, and ExecutarVisao takes one off to find it
// in the list. An unknown name raises, so 0 is not returned.
int TnrwServicoVisoes::PegarIndiceVisao(const std::string& nome) const {
    std::string chave = rtl::AnsiUpperCase(nome);
    for (std::size_t i = 0; i < NomesVisoes().size(); ++i)
        if (NomesVisoes()[i] == chave) return static_cast<int>(i) + 1;
    throw rtl::Exception("Visão '" + nome + "' não encontrada");
}

std::string TnrwServicoVisoes::ExecutarVisao(int handle, rtl::TObject*, const std::vector<std::string>& argumentos) const {
    if (handle < 1 || handle > static_cast<int>(NomesVisoes().size()))
        throw rtl::Exception("Visão de número " + std::to_string(handle) + " não existe");
    return Visoes().at(NomesVisoes()[static_cast<std::size_t>(handle - 1)]).second(argumentos);
}
