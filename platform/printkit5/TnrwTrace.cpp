/*
 * Answers questions about a recorded run and writes the run out as JSON. The queries by kind and
 * pass go through one filter over Itens, which hands back pointers into that vector rather than
 * copies, so they hold only until Itens is changed or cleared. Lookups by name inside an item
 * share one search that ignores case. The JSON export walks Itens in recorded order and writes for
 * each entry the fields its kind uses.
 */
#include "TnrwTrace.h"

#include <nlohmann/json.hpp>

namespace {
const char* NomeTipo(TnrwTraceItem::Tipo t) {
    switch (t) {
        case TnrwTraceItem::Tipo::Passada: return "pass";
        case TnrwTraceItem::Tipo::Pagina: return "page";
        case TnrwTraceItem::Tipo::Banda: return "band";
        case TnrwTraceItem::Tipo::FimPagina: return "pageEnd";
        case TnrwTraceItem::Tipo::Mensagem: return "message";
        case TnrwTraceItem::Tipo::Progresso: return "progress";
        case TnrwTraceItem::Tipo::Modulo: return "module";
        case TnrwTraceItem::Tipo::Aviso: return "warning";
        case TnrwTraceItem::Tipo::Corte: return "cut";
        case TnrwTraceItem::Tipo::Encosto: return "close";
        case TnrwTraceItem::Tipo::Dialogo: return "dialog";
        case TnrwTraceItem::Tipo::Etapa: return "step";
        case TnrwTraceItem::Tipo::EtapaVisivel: return "stepDisplay";
    }
    // Reached only by a value outside the enumeration; with no default case, compilers that check
    // switches can warn when a new kind lacks a name.
    return "?";
}

// Returns the first match, as a pointer into v, or nullptr. Sizes are compared first because
// std::equal takes its length from k alone and would read past a shorter nome.
const std::string* Procurar(const std::vector<std::pair<std::string, std::string>>& v, const std::string& nome) {
    for (const auto& [k, val] : v)
        if (k.size() == nome.size() && std::equal(k.begin(), k.end(), nome.begin(), [](char a, char b) {
                // tolower is undefined for negative values other than EOF, which a plain char
                // above 127 can be, hence the casts.
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }))
            return &val;
    return nullptr;
}
}  // namespace

std::string TnrwTraceItem::Texto(const std::string& objeto) const {
    const std::string* v = Procurar(textos, objeto);
    return v ? *v : std::string();
}

// Tells an object that showed an empty text from one that is absent; Texto gives "" for both.
bool TnrwTraceItem::TemTexto(const std::string& objeto) const { return Procurar(textos, objeto) != nullptr; }

std::string TnrwTraceItem::Var(const std::string& variavel) const {
    const std::string* v = Procurar(variaveis, variavel);
    return v ? *v : std::string();
}

// The highest pass number found, wherever it stands in Itens; 0 when there are no items.
int TnrwTrace::UltimaPassada() const {
    int p = 0;
    for (const auto& i : Itens) p = std::max(p, i.passada);
    return p;
}

std::vector<const TnrwTraceItem*> TnrwTrace::DoTipo(TnrwTraceItem::Tipo tipo, int passada) const {
    // With passes 1 and 2 recorded, 0 becomes 2. In an empty trace it stays 0 and the result is
    // empty.
    if (passada == 0) passada = UltimaPassada();
    std::vector<const TnrwTraceItem*> out;
    for (const auto& i : Itens)
        if (i.tipo == tipo && i.passada == passada) out.push_back(&i);
    return out;
}

std::vector<const TnrwTraceItem*> TnrwTrace::Bandas(int passada) const {
    return DoTipo(TnrwTraceItem::Tipo::Banda, passada);
}

// Counts page openings, so a page without its end entry is included.
int TnrwTrace::Paginas(int passada) const {
    return static_cast<int>(DoTipo(TnrwTraceItem::Tipo::Pagina, passada).size());
}

std::string TnrwTrace::ToJson() const {
    nlohmann::json arr = nlohmann::json::array();
    for (const auto& i : Itens) {
        nlohmann::json j;
        j["kind"] = NomeTipo(i.tipo);
        j["pass"] = i.passada;
        switch (i.tipo) {
            case TnrwTraceItem::Tipo::Passada: j["drawn"] = i.total == 1; break;
            case TnrwTraceItem::Tipo::Pagina:
            case TnrwTraceItem::Tipo::FimPagina:
                j["page"] = i.pagina;
                j["pageNo"] = i.numeroPagina;
                break;
            case TnrwTraceItem::Tipo::Banda: {
                j["page"] = i.pagina;
                j["pageNo"] = i.numeroPagina;
                j["band"] = i.banda;
                // Starting from object() makes a band without texts or variables give {} instead
                // of null.
                nlohmann::json t = nlohmann::json::object(), v = nlohmann::json::object();
                // A repeated name keeps its last value here, whereas Procurar finds the first;
                // names differing only in case stay separate keys.
                for (const auto& [k, val] : i.textos) t[k] = val;
                for (const auto& [k, val] : i.variaveis) v[k] = val;
                j["texts"] = t;
                j["vars"] = v;
                // Written only when true, so a reader must take a missing key as false.
                if (i.zebrada) j["striped"] = true;
                break;
            }
            case TnrwTraceItem::Tipo::Mensagem:
                j["type"] = i.valor;
                j["text"] = i.texto;
                break;
            case TnrwTraceItem::Tipo::Progresso:
                j["current"] = i.valor;
                j["total"] = i.total;
                break;
            case TnrwTraceItem::Tipo::Modulo: {
                j["module"] = i.texto;
                j["page"] = i.pagina;
                nlohmann::json v = nlohmann::json::object();
                for (const auto& [k, val] : i.variaveis) v[k] = val;
                j["params"] = v;
                break;
            }
            case TnrwTraceItem::Tipo::Aviso:
                j["text"] = i.texto;
                break;
            case TnrwTraceItem::Tipo::Corte:
                j["page"] = i.pagina;
                j["pageNo"] = i.numeroPagina;
                j["band"] = i.banda;
                j["object"] = i.texto;
                j["text"] = i.textos.size() > 0 ? i.textos[0].second : "";
                j["shown"] = i.textos.size() > 1 ? i.textos[1].second : "";
                break;
            case TnrwTraceItem::Tipo::Encosto: {
                j["page"] = i.pagina;
                j["pageNo"] = i.numeroPagina;
                j["bands"] = {i.banda, i.valor};
                nlohmann::json o = nlohmann::json::array();
                // An array of pairs, not a map by name, keeps both entries even when the two
                // objects share a name.
                for (const auto& [k, val] : i.textos) o.push_back({{"object", k}, {"text", val}});
                j["objects"] = o;
                break;
            }
            case TnrwTraceItem::Tipo::Dialogo:
                j["text"] = i.texto;
                j["buttons"] = i.botoes;
                // With buttons "Yes" and "No", valor 1 gives "No" and -1 gives null; without
                // buttons the key is left out.
                if (i.valor >= 0 && i.valor < static_cast<int>(i.botoes.size()))
                    j["answer"] = i.botoes[static_cast<std::size_t>(i.valor)];
                else if (!i.botoes.empty())
                    j["answer"] = nullptr;
                break;
            case TnrwTraceItem::Tipo::Etapa:
                j["text"] = i.texto;
                j["added"] = i.valor;
                j["count"] = i.total;
                break;
            case TnrwTraceItem::Tipo::EtapaVisivel: j["visible"] = i.valor; break;
        }
        arr.push_back(std::move(j));
    }
    // Indents by one space; dump throws if a string is not valid UTF-8.
    return arr.dump(1);
}
