#include "TnrwMetrica.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>
#include <unordered_map>

#include "Exception.h"
#include "SysUtils.h"
#include "TStringList.h"
#include "Utf8.h"

namespace {

// Sums of advances that equal the width within this still fit it.
constexpr double kFolga = 1e-6;

// Points to layout units; a font under a point is taken as one point.
double Tamanho(const TnrwFonte& f) { return std::max(f.Size, 1.0) * kUnidadesPorPolegada / 72.0; }

cairo_font_slant_t Inclinacao(const TnrwFonte& f) { return f.Italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL; }
cairo_font_weight_t Peso(const TnrwFonte& f) { return f.Bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL; }

// Unhinted outlines and advances, as a PDF surface draws them: an advance
// then grows with the size, whatever the scale of the page.
cairo_font_options_t* Opcoes() {
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    return o;
}

}  // namespace

// One font in one size and style, with the advances measured so far. The
// ASCII ones are measured when it is made and read without a lock.
namespace {
// The family the system gives for the one asked: another family would
// change every width the layout measures, so it is an error, not a
// substitution.
void ConferirFamilia() {
    static const std::string erro = [] {
        FcPattern* pedido = FcNameParse(reinterpret_cast<const FcChar8*>(TnrwMetrica::kFamilia));
        FcConfigSubstitute(nullptr, pedido, FcMatchPattern);
        FcDefaultSubstitute(pedido);
        FcResult resultado = FcResultNoMatch;
        FcPattern* achado = FcFontMatch(nullptr, pedido, &resultado);
        FcPatternDestroy(pedido);
        std::string familia;
        FcChar8* nome = nullptr;
        if (achado && FcPatternGetString(achado, FC_FAMILY, 0, &nome) == FcResultMatch && nome)
            familia = reinterpret_cast<const char*>(nome);
        if (achado) FcPatternDestroy(achado);
        if (familia == TnrwMetrica::kFamilia) return std::string();
        return std::string("A fonte ") + TnrwMetrica::kFamilia + " não está instalada" +
               (familia.empty() ? "" : " (o sistema usaria " + familia + ")") +
               ": instale o pacote fonts-dejavu-core; com outra fonte as larguras do relatório mudariam.";
    }();
    if (!erro.empty()) throw rtl::Exception(erro);
}
}  // namespace

struct TnrwFonteMedida {
    cairo_scaled_font_t* fonte = nullptr;
    std::array<double, 128> ascii{};
    double maiorAscii = 0;  // the widest of them
    mutable std::mutex trava;
    mutable std::unordered_map<char32_t, double> outros;

    explicit TnrwFonteMedida(const TnrwFonte& f) {
        ConferirFamilia();
        cairo_font_face_t* face = cairo_toy_font_face_create(TnrwMetrica::kFamilia, Inclinacao(f), Peso(f));
        cairo_matrix_t matriz, ctm;
        cairo_matrix_init_scale(&matriz, Tamanho(f), Tamanho(f));
        cairo_matrix_init_identity(&ctm);
        cairo_font_options_t* opcoes = Opcoes();
        fonte = cairo_scaled_font_create(face, &matriz, &ctm, opcoes);
        cairo_font_options_destroy(opcoes);
        cairo_font_face_destroy(face);
        if (cairo_scaled_font_status(fonte) != CAIRO_STATUS_SUCCESS) {
            std::string msg = std::string("Não foi possível carregar a fonte ") + TnrwMetrica::kFamilia + ": " +
                              cairo_status_to_string(cairo_scaled_font_status(fonte));
            cairo_scaled_font_destroy(fonte);
            throw rtl::Exception(msg);
        }
        for (char32_t c = 0; c < 128; ++c) ascii[c] = Medir(c);
        maiorAscii = *std::max_element(ascii.begin(), ascii.end());
    }
    ~TnrwFonteMedida() { cairo_scaled_font_destroy(fonte); }
    TnrwFonteMedida(const TnrwFonteMedida&) = delete;
    TnrwFonteMedida& operator=(const TnrwFonteMedida&) = delete;

    double Medir(char32_t c) const {
        if (c == 0) return 0;
        std::string s;
        rtl::utf8::Append(s, c);
        cairo_text_extents_t te;
        cairo_scaled_font_text_extents(fonte, s.c_str(), &te);
        return te.x_advance;
    }

    double Avanco(char32_t c) const {
        if (c < 128) return ascii[c];
        std::lock_guard<std::mutex> g(trava);
        auto [it, novo] = outros.try_emplace(c, 0.0);
        if (novo) it->second = Medir(c);
        return it->second;
    }
};

namespace {

// The fonts measured in this process, by size and style; they live as long
// as it does.
const TnrwFonteMedida* FonteMedida(const TnrwFonte& f) {
    static auto* trava = new std::mutex;
    static auto* fontes = new std::map<std::tuple<double, bool, bool>, std::unique_ptr<TnrwFonteMedida>>;
    // Labels of a band mostly share one font: the last one asked for is
    // answered without the lock (fonts are never dropped).
    static thread_local std::tuple<double, bool, bool> ultimaChave;
    static thread_local const TnrwFonteMedida* ultima = nullptr;
    const std::tuple<double, bool, bool> chave{std::max(f.Size, 1.0), f.Bold, f.Italic};
    if (ultima && chave == ultimaChave) return ultima;
    std::lock_guard<std::mutex> g(*trava);
    auto& p = (*fontes)[chave];
    if (!p) p = std::make_unique<TnrwFonteMedida>(f);
    ultimaChave = chave;
    ultima = p.get();
    return ultima;
}

}  // namespace

namespace TnrwMetrica {

double AlturaLinha(const TnrwFonte& fonte) { return fonte.Size * kUnidadesPorPolegada / 72.0 * 1.164; }


double Largura(const std::string& texto, const TnrwFonte& fonte) { return TnrwMedida::DaFonte(fonte).Largura(texto); }

void SelecionarFonte(_cairo* cr, const TnrwFonte& fonte) {
    cairo_select_font_face(cr, kFamilia, Inclinacao(fonte), Peso(fonte));
    cairo_set_font_size(cr, Tamanho(fonte));
    cairo_font_options_t* opcoes = Opcoes();
    cairo_set_font_options(cr, opcoes);
    cairo_font_options_destroy(opcoes);
}

// As the context makes it: the surface's options merged with the context's,
// the size as the font matrix and the scale as the font's transformation.
cairo_scaled_font_t* FonteDaSuperficie(const TnrwFonte& fonte, double escala, const cairo_font_options_t* superficie) {
    cairo_font_face_t* face = cairo_toy_font_face_create(kFamilia, Inclinacao(fonte), Peso(fonte));
    cairo_matrix_t matriz, ctm;
    cairo_matrix_init_scale(&matriz, Tamanho(fonte), Tamanho(fonte));
    cairo_matrix_init_scale(&ctm, escala, escala);
    cairo_font_options_t* opcoes = cairo_font_options_copy(superficie);
    cairo_font_options_t* proprias = Opcoes();
    cairo_font_options_merge(opcoes, proprias);
    cairo_scaled_font_t* f = cairo_scaled_font_create(face, &matriz, &ctm, opcoes);
    cairo_font_options_destroy(proprias);
    cairo_font_options_destroy(opcoes);
    cairo_font_face_destroy(face);
    return f;
}

}  // namespace TnrwMetrica

TnrwMedida TnrwMedida::DaFonte(const TnrwFonte& fonte) {
    TnrwMedida m;
    m.FFonte = FonteMedida(fonte);
    return m;
}

TnrwMedida TnrwMedida::EmColunas(double coluna) {
    TnrwMedida m;
    m.FColuna = coluna;
    return m;
}

double TnrwMedida::Avanco(char32_t c) const { return FFonte ? FFonte->Avanco(c) : FColuna; }

namespace {
// The character at i, moving past it: an ASCII byte is read here, the rest
// decoded as rtl::utf8 decodes it.
inline char32_t Proximo(const std::string& s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
        ++i;
        return b;
    }
    return rtl::utf8::Next(s, i);
}
}  // namespace

double TnrwMedida::Largura(const std::string& texto) const {
    double w = 0;
    for (std::size_t i = 0; i < texto.size();) w += Avanco(Proximo(texto, i));
    return w;
}

bool TnrwMedida::CabeSemMedir(const std::string& texto, double largura) const {
    const double maior = FFonte ? FFonte->maiorAscii : FColuna;
    // The sum of the advances, however it rounds, stays below this bound.
    if (static_cast<double>(texto.size()) * maior * (1 + 1e-9) > largura + kFolga) return false;
    if (!FFonte) return true;
    for (char c : texto)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

std::string TnrwMedida::Cortar(const std::string& texto, double largura) const {
    // Most labels are short amounts and codes, far narrower than their box.
    if (CabeSemMedir(texto, largura)) return texto;
    double w = 0;
    for (std::size_t i = 0; i < texto.size();) {
        const std::size_t inicio = i;
        w += Avanco(Proximo(texto, i));
        if (w > largura + kFolga) return texto.substr(0, inicio);
    }
    return texto;
}

std::vector<std::string> TnrwMedida::Quebrar(const std::string& linha0, double largura, bool quebrarPalavras,
                                             bool aparar) const {
    std::string linha = aparar ? rtl::Trim(linha0) : linha0;
    if (Largura(linha) <= largura + kFolga) return {linha};
    // Each word is measured once and the line's width is kept as it grows,
    // so a long text costs its length, not its length squared.
    const double espaco = Avanco(U' ');
    std::vector<std::string> out;
    std::string atual;
    double wAtual = 0;
    std::size_t i = 0;
    // Untrimmed, the line's indent stays before its first word.
    std::string recuo;
    if (!aparar) {
        const std::size_t n = linha.find_first_not_of(' ');
        if (n != std::string::npos) {
            recuo = linha.substr(0, n);
            i = n;
        }
    }
    while (i <= linha.size()) {
        std::size_t fim = linha.find(' ', i);
        std::string palavra = linha.substr(i, fim == std::string::npos ? std::string::npos : fim - i);
        i = fim == std::string::npos ? linha.size() + 1 : fim + 1;
        if (palavra.empty() && aparar) continue;
        double w = Largura(palavra);
        // A word wider than a line is cut where the line ends, in one walk.
        if (quebrarPalavras && w > largura + kFolga) {
            if (!atual.empty()) {
                out.push_back(std::move(atual));
                atual.clear();
                wAtual = 0;
            }
            const std::u32string cs = rtl::utf8::Decode(palavra);
            const std::vector<std::size_t> pos = rtl::utf8::Offsets(palavra);
            std::size_t inicio = 0;
            double wPeca = 0;
            for (std::size_t k = 0; k < cs.size(); ++k) {
                const double a = Avanco(cs[k]);
                if (k > inicio && wPeca + a > largura + kFolga) {
                    out.push_back(palavra.substr(pos[inicio], pos[k] - pos[inicio]));
                    inicio = k;
                    wPeca = 0;
                }
                wPeca += a;
            }
            palavra.erase(0, pos[inicio]);
            w = wPeca;
        }
        if (atual.empty()) {
            atual = recuo + palavra;
            wAtual = (recuo.empty() ? 0 : Largura(recuo)) + w;
            recuo.clear();
        } else if (wAtual + espaco + w <= largura + kFolga) {
            atual += ' ';
            atual += palavra;
            wAtual += espaco + w;
        } else {
            out.push_back(std::move(atual));
            atual = std::move(palavra);
            wAtual = w;
        }
    }
    if (!atual.empty() || out.empty()) out.push_back(aparar ? rtl::Trim(atual) : atual);
    return out;
}

std::string TnrwMedida::Ajustar(const std::string& texto, double largura, bool memo) const {
    // A label of one line is only cut. Each break is looked for in a scan
    // of its own (a search for either tests the pair at every character).
    if (!memo && texto.find('\n') == std::string::npos && texto.find('\r') == std::string::npos)
        return Cortar(texto, largura);
    rtl::TStringList linhas;
    linhas.SetText(texto);
    std::string out;
    bool primeira = true;
    auto juntar = [&](const std::string& l) {
        if (!primeira) out += '\n';
        out += Cortar(l, largura);
        primeira = false;
    };
    for (const auto& l : linhas.Items()) {
        if (!memo) {
            juntar(l);
            continue;
        }
        for (const auto& parte : Quebrar(l, largura, true, false)) juntar(parte);
    }
    return out;
}
