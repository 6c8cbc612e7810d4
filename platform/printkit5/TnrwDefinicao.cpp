/*
 * Turns a report's JSON text into a TnrwDefinicao, or throws an exception that names the file and
 * the place in the JSON. Carregar reads the file and hands the text to Ler, which parses it,
 * merges the included fragments into the JSON tree, takes out the omitted names, and only then
 * converts the tree into page, parameters, bands and variants. The order matters: the page gives
 * the usable height that bands and fonts are measured against, and parameters are read in list
 * order because one may refer to an earlier one. Once loaded, the definition picks a variant's
 * bands by parameter value, and its parameters judge the values typed for them.
 */
#include "TnrwDefinicao.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include <nlohmann/json.hpp>
#include <sstream>

#include "DateUtils.h"
#include "Exception.h"
#include "SysUtils.h"
#include "TnpqPowerParam.h"

using nlohmann::json;

namespace {

// Typed access to JSON values for one file. Its methods take the JSON path so far in `onde`, so
// that a message can say exactly which entry is wrong. An absent optional key gives a default,
// while a key present with the wrong type is an error, never a default.
struct Leitor {
    std::string arquivo;
    // The huge starting value stands for no limit. Ler must set the real height before it calls
    // Objeto, whose font check divides this by the units per inch.
    double alturaUtil = 1e300;  // of the page, in layout units, once it is read

    // Never returns, so callers go straight on after a check without an else. An empty `onde`
    // means the top level of the file and is left out of the message.
    [[noreturn]] void Falha(const std::string& onde, const std::string& problema) const {
        throw rtl::Exception("Definição de relatório inválida (" + arquivo + "): " +
                             (onde.empty() ? "" : onde + ": ") + problema);
    }

    // Refuses whatever is not listed, so a misspelt optional key fails at once instead of quietly
    // leaving its default in force. A new key must be added to the list at the matching call
    // before it can be used.
    void Chaves(const json& j, const std::string& onde, const std::set<std::string>& aceitas) const {
        if (!j.is_object()) Falha(onde, "deveria ser um objeto");
        for (auto it = j.begin(); it != j.end(); ++it)
            if (!aceitas.count(it.key())) Falha(onde, "chave desconhecida '" + it.key() + "'");
    }

    // The minimum applies to a written value, not to the default. With a default of 0 and a
    // minimum of 1, as for "maxMonths", an absent key gives 0 while a written 0 is refused.
    // Callers that give no minimum refuse negative numbers.
    double Numero(const json& j, const std::string& chave, const std::string& onde, double padrao, bool exigida,
                  double minimo = 0) const {
        if (!j.contains(chave)) {
            if (exigida) Falha(onde, "falta '" + chave + "'");
            return padrao;
        }
        const json& v = j.at(chave);
        if (!v.is_number()) Falha(onde + "." + chave, "deveria ser um número");
        double d = v.get<double>();
        if (d < minimo) Falha(onde + "." + chave, "valor " + rtl::FloatToStr(d) + " abaixo do mínimo");
        return d;
    }

    // An absent key and an empty text both come back as "". `exigida` asks only that the key be
    // there, so callers that need some content test for empty themselves.
    std::string Texto(const json& j, const std::string& chave, const std::string& onde, bool exigida) const {
        if (!j.contains(chave)) {
            if (exigida) Falha(onde, "falta '" + chave + "'");
            return "";
        }
        const json& v = j.at(chave);
        if (!v.is_string()) Falha(onde + "." + chave, "deveria ser um texto");
        return v.get<std::string>();
    }

    bool Logico(const json& j, const std::string& chave, const std::string& onde, bool padrao) const {
        if (!j.contains(chave)) return padrao;
        const json& v = j.at(chave);
        if (!v.is_boolean()) Falha(onde + "." + chave, "deveria ser true ou false");
        return v.get<bool>();
    }

    // A declared check: its message and its moment ("before" or "after" the
    // confirmation; after when not given).
    TnrwConferenciaDef Conferencia(const json& j, const std::string& onde) const {
        TnrwConferenciaDef c;
        c.Mensagem = Texto(j, "message", onde, true);
        if (c.Mensagem.empty()) Falha(onde + ".message", "mensagem vazia");
        // Only "before" changes the moment; an absent, empty or "after" value leaves the one that
        // TnrwConferenciaDef starts with.
        const std::string quando = Texto(j, "checked", onde, false);
        if (quando == "before") c.Momento = TnrwMomento::AntesDaConfirmacao;
        else if (!quando.empty() && quando != "after")
            Falha(onde + ".checked", "deveria ser 'before' ou 'after' (da confirmação)");
        return c;
    }

    TnrwObjetoDef Objeto(const json& j, const std::string& onde) const {
        TnrwObjetoDef o;
        // Read before Chaves because the list of accepted keys depends on the type. A value that
        // is not an object contains no keys, so it fails here as lacking "type".
        std::string tipo = Texto(j, "type", onde, true);
        if (tipo == "label") o.Tipo = TnrwTipoObjeto::Label;
        else if (tipo == "memo") o.Tipo = TnrwTipoObjeto::Memo;
        else if (tipo == "line") o.Tipo = TnrwTipoObjeto::Line;
        else if (tipo == "box") o.Tipo = TnrwTipoObjeto::Box;
        else Falha(onde + ".type", "tipo '" + tipo + "' desconhecido (label, memo, line, box)");
        // Labels and memos carry text and take the font, the value source and the format; lines
        // and boxes take only a line width. Giving a box a "caption" is therefore an unknown key,
        // not something ignored.
        bool texto = o.Tipo == TnrwTipoObjeto::Label || o.Tipo == TnrwTipoObjeto::Memo;
        if (texto)
            Chaves(j, onde, {"type", "name", "left", "top", "width", "height", "alignment", "font", "caption",
                             "variable", "field", "sum", "format", "visible", "clip"});
        else
            Chaves(j, onde, {"type", "name", "left", "top", "width", "height", "visible", "lineWidth"});
        o.Name = Texto(j, "name", onde, true);
        if (o.Name.empty()) Falha(onde + ".name", "nome vazio");
        o.Left = Numero(j, "left", onde, 0, true);
        o.Top = Numero(j, "top", onde, 0, true);
        o.Width = Numero(j, "width", onde, 0, true);
        // The height is compulsory for lines and boxes and optional for texts.
        o.Height = Numero(j, "height", onde, 0, !texto ? true : false);
        // Tests for the key and not for zero, so that a text with a written height of 0 keeps it
        // and only an absent height becomes 14.
        if (texto && !j.contains("height")) o.Height = 14;
        o.Visible = Logico(j, "visible", onde, true);
        if (texto) {
            o.Alignment = static_cast<int>(Numero(j, "alignment", onde, 0, false));
            // Numero has already refused negative values, so only the upper end is left to test.
            if (o.Alignment > 2) Falha(onde + ".alignment", "deveria ser 0 (esquerda), 1 (direita) ou 2 (centro)");
            o.Caption = Texto(j, "caption", onde, false);
            o.Clip = Logico(j, "clip", onde, false);
            o.Variable = Texto(j, "variable", onde, false);
            o.Field = Texto(j, "field", onde, false);
            if (j.contains("sum")) {
                const json& soma = j.at("sum");
                if (!soma.is_array() || soma.empty()) Falha(onde + ".sum", "deveria ser uma lista de parcelas");
                for (std::size_t i = 0; i < soma.size(); ++i) {
                    const std::string ondeParcela = onde + ".sum[" + std::to_string(i) + "]";
                    Chaves(soma[i], ondeParcela, {"variable", "field"});
                    TnrwParcelaDef p{Texto(soma[i], "variable", ondeParcela, false),
                                     Texto(soma[i], "field", ondeParcela, false)};
                    // Equal emptiness means that both or neither were given, and each part of a
                    // sum takes its value from exactly one source.
                    if (p.Variable.empty() == p.Field.empty())
                        Falha(ondeParcela, "dê 'variable' ou 'field' (um só)");
                    o.Sum.push_back(std::move(p));
                }
            }
            // Each test counts as 0 or 1, so the sum is the number of sources filled in. A caption
            // and a field give 2 and fail; an empty caption beside a field gives 1 and passes, and
            // so does an object with no source at all.
            if (!o.Variable.empty() + !o.Field.empty() + !o.Caption.empty() + !o.Sum.empty() > 1)
                Falha(onde, "use só um de 'caption', 'variable', 'field' e 'sum'");
            o.Format = Texto(j, "format", onde, false);
            if (!o.Format.empty() && o.Variable.empty() && o.Field.empty() && o.Sum.empty())
                Falha(onde + ".format", "só se formata o valor de 'variable', 'field' ou 'sum'");
            if (j.contains("font")) {
                const json& f = j.at("font");
                Chaves(f, onde + ".font", {"size", "bold", "italic", "underline"});
                // Ler later compares nothing more about the font, so both ends of its range are
                // settled here: at least 1, and at most what the page can hold.
                o.Font.Size = Numero(f, "size", onde + ".font", 8, false, 1);
                // A glyph taller than the page can never print (and the font
                // library fails on it).
                const double maximo = alturaUtil * 72.0 / kUnidadesPorPolegada;
                // The limit goes from layout units to inches and then to points, at 72 to the
                // inch: a usable height of 10 inches allows a size of about 720. The message
                // rounds the limit down so that the number it suggests is one that passes.
                if (o.Font.Size > maximo)
                    Falha(onde + ".font.size", "a fonte de tamanho " + rtl::FloatToStr(o.Font.Size) + " do objeto '" +
                                                   o.Name + "' não cabe na página (no máximo " +
                                                   rtl::FloatToStr(std::floor(maximo)) + " pontos)");
                o.Font.Bold = Logico(f, "bold", onde + ".font", false);
                o.Font.Italic = Logico(f, "italic", onde + ".font", false);
                o.Font.Underline = Logico(f, "underline", onde + ".font", false);
            }
        } else {
            o.LineWidth = Numero(j, "lineWidth", onde, 1, false);
        }
        return o;
    }
};

// A fragment's name: letters, digits, "-" and "_" only, so that an include
// never reaches outside the definitions' folder.
bool NomeDeFragmentoValido(const std::string& nome) {
    // An empty name would otherwise lead to a file called just ".fragment.json". Dots and slashes
    // are outside the accepted characters, so neither ".." nor a subfolder can be written.
    if (nome.empty() || nome.size() > 64) return false;
    for (char c : nome)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'))
            return false;
    return true;
}

// Gives the form in which names are compared without regard to case. Anything that is not a text
// gives "", so a malformed entry can go through the merge without throwing.
std::string Maiusculas(const json& v) { return v.is_string() ? rtl::AnsiUpperCase(v.get<std::string>()) : std::string(); }

// An object joins a band's list; one of a name already there changes the
// earlier (a later fragment the earlier one's), unless the definition has
// that object of its own, which stays as the definition gives it.
void JuntarObjeto(json& objetos, const json& o, const std::set<std::string>& proprios) {
    // An object without a text for its name cannot be matched and is simply appended, leaving the
    // complaint to Objeto. The comparison here respects case: "Total" and "TOTAL" both stay in the
    // list, and Ler then refuses them as a repeated name.
    if (objetos.is_array() && o.is_object() && o.contains("name") && o.at("name").is_string()) {
        const std::string nome = o.at("name").get<std::string>();
        for (auto& e : objetos)
            if (e.is_object() && e.contains("name") && e.at("name") == o.at("name")) {
                // The earlier object is replaced whole, not key by key as parameters are, so a
                // later fragment must give the complete object.
                if (!proprios.count(nome)) e = o;
                return;
            }
    }
    objetos.push_back(o);
}

// The fragments' bands join a list of the definition's: their objects join
// its band of that number, or they come as bands of their own.
void JuntarBandas(json& proprias, const json& bandas) {
    // Names of the objects each band of the definition has of its own.
    std::map<std::string, std::set<std::string>> proprios;
    // Collected before any merging, because afterwards the objects brought by fragments could not
    // be told from the definition's own, and a later fragment could no longer change an earlier
    // one's. The key is the band number's JSON text.
    if (proprias.is_array())
        for (const auto& d : proprias)
            if (d.is_object() && d.contains("objects") && d.at("objects").is_array())
                for (const auto& o : d.at("objects"))
                    if (o.is_object() && o.contains("name") && o.at("name").is_string())
                        proprios[d.value("number", json()).dump()].insert(o.at("name").get<std::string>());
    for (const auto& b : bandas) {
        bool juntou = false;
        if (proprias.is_array() && b.is_object() && b.contains("number"))
            for (auto& d : proprias)
                if (d.is_object() && d.contains("number") && d.at("number") == b.at("number")) {
                    // Only the objects are taken over: the height and stretch of the band already
                    // in the list stand, and the fragment's are ignored.
                    if (b.contains("objects")) {
                        if (!d.contains("objects")) d["objects"] = json::array();
                        for (const auto& o : b.at("objects")) JuntarObjeto(d["objects"], o, proprios[d.at("number").dump()]);
                    }
                    juntou = true;
                }
        // The appended band is seen by the next turns of the loop. If two fragments both bring
        // band 5 and the definition has none, the first one's becomes the band and the second
        // one's objects join it.
        if (!juntou && proprias.is_array()) proprias.push_back(b);
    }
}

// A list of parameters names each one once (case ignored): a second entry
// would silently change the first.
void SemParametrosRepetidos(const json& params, const Leitor& l) {
    // Malformed lists and entries are passed over here, since Ler reports them when it converts
    // the parameters.
    if (!params.is_array()) return;
    std::set<std::string> nomes;
    for (std::size_t i = 0; i < params.size(); ++i) {
        const json& p = params[i];
        if (!p.is_object() || !p.contains("name") || !p.at("name").is_string()) continue;
        if (!nomes.insert(Maiusculas(p.at("name"))).second)
            l.Falha("params[" + std::to_string(i) + "].name", "parâmetro repetido '" + p.at("name").get<std::string>() + "'");
    }
}

void Omitir(json& j, const Leitor& l);

// What a fragment may add to a parameter another one declares.
const std::set<std::string> kChavesDeConferencia = {"name", "message", "checked", "notBefore"};

// Puts the fragments a definition includes into it: their parameters first,
// in their order, each completed or changed by the definition's entry of the
// same name, then the definition's others; their bands' objects join the
// definition's band of that number, or come as bands of their own.
void IncluirFragmentos(json& j, const Leitor& l, const std::string& arquivo) {
    // Must look at the definition's list before the merge: two entries of the same name would both
    // be applied to the fragment's parameter, the second over the first, and no repetition would
    // be left to see.
    if (j.contains("params")) SemParametrosRepetidos(j.at("params"), l);
    if (!j.contains("include")) {
        if (j.contains("omit")) l.Falha("omit", "só se omite o que um fragmento incluído declara");
        return;
    }
    const json& inc = j.at("include");
    if (!inc.is_array()) l.Falha("include", "deveria ser uma lista de nomes de fragmentos");
    // What the fragments bring is gathered here in include order and joined to the definition only
    // after the last one is read, so the definition's own entries have the final word.
    json params = json::array();
    json bandas = json::array();
    json variantes = json::array();
    // Fragments are looked for beside the definition. If `arquivo` has no folder part this is
    // empty and the names are relative to the current directory.
    const std::filesystem::path pasta = std::filesystem::path(arquivo).parent_path();
    for (std::size_t i = 0; i < inc.size(); ++i) {
        const std::string onde = "include[" + std::to_string(i) + "]";
        if (!inc[i].is_string() || !NomeDeFragmentoValido(inc[i].get<std::string>()))
            l.Falha(onde, "nome de fragmento inválido (use letras, algarismos, - e _)");
        const std::string nome = (pasta / (inc[i].get<std::string>() + ".fragment.json")).string();
        std::ifstream in(nome, std::ios::binary);
        if (!in) l.Falha(onde, "fragmento não encontrado: " + nome);
        std::ostringstream ss;
        ss << in.rdbuf();
        // A reader of its own, so that errors found while loading the fragment name the fragment's
        // file. Entries that pass into the merged tree are checked later by Ler, whose messages
        // name the definition and count positions in the merged lists.
        Leitor lf{nome};
        json f;
        try {
            f = json::parse(ss.str());
        } catch (const json::parse_error& e) {
            lf.Falha("", std::string("JSON mal formado: ") + e.what());
        }
        // "include" is not among the keys, so fragments do not include one another and no cycle
        // can arise.
        lf.Chaves(f, "", {"fragment", "params", "bands", "variants"});
        if (f.contains("variants")) {
            if (!f.at("variants").is_array()) lf.Falha("variants", "deveria ser uma lista");
            for (const auto& v : f.at("variants")) variantes.push_back(v);
        }
        if (f.contains("params")) {
            if (!f.at("params").is_array()) lf.Falha("params", "deveria ser uma lista");
            SemParametrosRepetidos(f.at("params"), lf);
            const json& ps = f.at("params");
            for (std::size_t k = 0; k < ps.size(); ++k) {
                // The entry must be known to be an object first, because value() throws on any
                // other type. An entry with no usable name gets "" and is appended unmatched.
                const std::string n = ps[k].is_object() ? Maiusculas(ps[k].value("name", json())) : std::string();
                // Points into `params`, where a push_back may move the elements, so it is looked
                // up afresh for each entry and not kept beyond it.
                json* anterior = nullptr;
                for (auto& q : params)
                    if (!n.empty() && q.is_object() && Maiusculas(q.value("name", json())) == n) anterior = &q;
                if (!anterior) {
                    params.push_back(ps[k]);
                    continue;
                }
                // A family's fragment may add its checks to a parameter an
                // earlier one declares; nothing else of it.
                bool soConferencias = ps[k].size() > 1;
                // An entry of "name" and "message" passes, one of "name" and "caption" does not.
                // One with "name" alone is refused too, as it adds nothing and can only be a
                // second declaration.
                for (auto it = ps[k].begin(); it != ps[k].end(); ++it)
                    soConferencias = soConferencias && kChavesDeConferencia.count(it.key()) > 0;
                if (!soConferencias)
                    lf.Falha("params[" + std::to_string(k) + "].name",
                             "parâmetro '" + ps[k].at("name").get<std::string>() + "' já declarado por outro fragmento");
                // Keys are overwritten one by one, so when two fragments add a "message" to the
                // same parameter the later one stands.
                for (auto it = ps[k].begin(); it != ps[k].end(); ++it) (*anterior)[it.key()] = it.value();
            }
        }
        if (f.contains("bands")) {
            if (!f.at("bands").is_array()) lf.Falha("bands", "deveria ser uma lista");
            for (const auto& b : f.at("bands")) bandas.push_back(b);
        }
    }
    if (j.contains("params") && j.at("params").is_array()) {
        // The definition's entry is laid over the fragment's key by key, and the parameter keeps
        // its place in the list, which matters to "notBefore". With a fragment's {"name": "Ini",
        // "kind": "date", "caption": "From"} and the definition's {"name": "INI", "caption":
        // "Start"}, the result is a date named "INI" with the caption "Start".
        for (const auto& p : j.at("params")) {
            bool achou = false;
            for (auto& q : params)
                if (q.is_object() && p.is_object() && p.contains("name") && q.contains("name") &&
                    Maiusculas(q.at("name")) == Maiusculas(p.at("name"))) {
                    // A key set to null takes the fragment's away (a check
                    // the report does not make).
                    for (auto it = p.begin(); it != p.end(); ++it)
                        if (it.value().is_null()) q.erase(it.key());
                        else q[it.key()] = it.value();
                    achou = true;
                }
            if (!achou) params.push_back(p);
        }
    }
    if (!params.empty()) j["params"] = params;
    // Lets a definition take all its bands from fragments. It also means that Ler's complaint
    // about missing bands is only for definitions that include nothing.
    if (!j.contains("bands")) j["bands"] = json::array();
    JuntarBandas(j["bands"], bandas);
    // A fragment's variant joins the definition's of the same condition, or
    // comes as one of its own.
    if (!variantes.empty()) {
        if (!j.contains("variants")) j["variants"] = json::array();
        json& proprias = j["variants"];
        for (const auto& v : variantes) {
            // The condition is compared as JSON, with an absent key counting as null. The order of
            // the values counts: ["1", "2"] and ["2", "1"] are different conditions and stay
            // separate variants.
            bool juntou = false;
            if (proprias.is_array() && v.is_object())
                for (auto& d : proprias)
                    if (d.is_object() && d.value("param", json()) == v.value("param", json()) &&
                        d.value("values", json()) == v.value("values", json()) &&
                        d.value("otherThan", json()) == v.value("otherThan", json())) {
                        if (!d.contains("bands")) d["bands"] = json::array();
                        if (v.contains("bands") && v.at("bands").is_array()) JuntarBandas(d["bands"], v.at("bands"));
                        juntou = true;
                        break;
                    }
            // Appended after the definition's variants. VarianteDe takes the first that applies,
            // so where two conditions overlap the definition's variant wins over the fragment's.
            if (!juntou && proprias.is_array()) proprias.push_back(v);
        }
    }
    // Has to come after all the merging, since the names to take out are searched for in the
    // finished lists.
    Omitir(j, l);
    j.erase("include");
}

// Takes out the included parameters and objects the definition does
// without ("omit"): a report of a family that lacks one of its options or
// columns. Each name must stand somewhere, or it names nothing.
void Omitir(json& j, const Leitor& l) {
    // A name is removed wherever it occurs: as a parameter, in the bands and in the bands of the
    // variants, with case ignored. Taking out a parameter that another one names in "notBefore"
    // makes Ler fail later, when it looks for the start of the range.
    if (!j.contains("omit")) return;
    const json& omitir = j.at("omit");
    if (!omitir.is_array()) l.Falha("omit", "deveria ser uma lista de nomes");
    // Names are handled one at a time on the lists as already reduced, so writing the same name
    // twice fails at the second, which finds nothing left.
    for (std::size_t i = 0; i < omitir.size(); ++i) {
        const std::string onde = "omit[" + std::to_string(i) + "]";
        if (!omitir[i].is_string()) l.Falha(onde, "deveria ser um texto");
        const std::string nome = Maiusculas(omitir[i]);
        bool achou = false;
        // `achou` is shared by all the lists searched for one name, so a single match in any of
        // them is enough.
        const auto tirar = [&](json& lista) {
            if (!lista.is_array()) return;
            for (auto it = lista.begin(); it != lista.end();)
                if (it->is_object() && Maiusculas(it->value("name", json())) == nome) {
                    // erase gives the iterator to the following element, so the loop advances only
                    // when it removes nothing.
                    it = lista.erase(it);
                    achou = true;
                } else {
                    ++it;
                }
        };
        const auto tirarDasBandas = [&](json& bandas) {
            if (!bandas.is_array()) return;
            for (auto& b : bandas)
                if (b.is_object() && b.contains("objects")) tirar(b["objects"]);
        };
        // The test for the key is needed because operator[] on a missing key creates it as null,
        // and Ler would then refuse "params" as not being a list.
        if (j.contains("params")) tirar(j["params"]);
        if (j.contains("bands")) tirarDasBandas(j["bands"]);
        if (j.contains("variants") && j["variants"].is_array())
            for (auto& v : j["variants"])
                if (v.is_object() && v.contains("bands")) tirarDasBandas(v["bands"]);
        if (!achou) l.Falha(onde, "'" + omitir[i].get<std::string>() + "' não é parâmetro nem objeto da definição");
    }
    j.erase("omit");
}

}  // namespace

TnrwDefinicao TnrwDefinicao::Carregar(const std::string& arquivo) {
    // Binary mode hands the bytes to the parser as they are in the file, with no translation of
    // line ends.
    std::ifstream in(arquivo, std::ios::binary);
    if (!in) throw rtl::Exception("Definição de relatório não encontrada: " + arquivo);
    std::ostringstream ss;
    ss << in.rdbuf();
    return Ler(ss.str(), arquivo);
}

// `arquivo` is not opened here: it names the source in messages, and its folder is where the
// fragments are looked for. The text may come from elsewhere, as long as that folder is right when
// it has an "include".
TnrwDefinicao TnrwDefinicao::Ler(const std::string& texto, const std::string& arquivo) {
    Leitor l{arquivo};
    json j;
    try {
        j = json::parse(texto);
    } catch (const json::parse_error& e) {
        l.Falha("", std::string("JSON mal formado: ") + e.what());
    }
    // Comes before the merge because IncluirFragmentos writes into `j` by key, which needs it to
    // be an object.
    l.Chaves(j, "", {"report", "title", "page", "include", "omit", "params", "sql", "bands", "variants"});
    IncluirFragmentos(j, l, arquivo);
    TnrwDefinicao d;
    d.Arquivo = arquivo;
    d.Report = l.Texto(j, "report", "", true);
    d.Title = l.Texto(j, "title", "", false);
    d.Sql = l.Texto(j, "sql", "", false);

    if (j.contains("page")) {
        const json& p = j.at("page");
        l.Chaves(p, "page", {"width", "height", "orientation", "margins"});
        // Each page value falls back to what TnrwPaginaDef starts with, so a definition may give
        // only the ones that differ.
        d.Page.PaperWidth = l.Numero(p, "width", "page", d.Page.PaperWidth, false, 1);
        d.Page.PaperHeight = l.Numero(p, "height", "page", d.Page.PaperHeight, false, 1);
        d.Page.Orientation = static_cast<int>(l.Numero(p, "orientation", "page", 0, false));
        if (d.Page.Orientation > 1) l.Falha("page.orientation", "deveria ser 0 (retrato) ou 1 (paisagem)");
        if (p.contains("margins")) {
            const json& m = p.at("margins");
            l.Chaves(m, "page.margins", {"top", "bottom", "left", "right"});
            d.Page.MarginTop = l.Numero(m, "top", "page.margins", d.Page.MarginTop, false);
            d.Page.MarginBottom = l.Numero(m, "bottom", "page.margins", d.Page.MarginBottom, false);
            d.Page.MarginLeft = l.Numero(m, "left", "page.margins", d.Page.MarginLeft, false);
            d.Page.MarginRight = l.Numero(m, "right", "page.margins", d.Page.MarginRight, false);
        }
    }
    // Margins that leave no room would give pages that hold nothing.
    const auto margens = [&l](double antes, double depois, double tamanho, const std::string& chave,
                              const std::string& lado, const std::string& lados, const std::string& medida) {
        // The checks run even when there is no "page", on the default values. One margin that
        // alone reaches the end of the page gets its own message; otherwise the pair is judged
        // together. On a height of 11, a top of 6 passes the first test, but with a bottom of 5
        // the sum is 11 and fails the second.
        const auto pol = [](double v) { return rtl::FloatToStr(v) + " pol."; };
        const std::string pagina = " (" + medida + " " + pol(tamanho) + ")";
        if (antes >= tamanho)
            l.Falha("page.margins." + chave, "a margem " + lado + " (" + pol(antes) + ") passa do fim da página" + pagina);
        if (antes + depois >= tamanho)
            l.Falha("page.margins", "as margens " + lados + " (" + rtl::FloatToStr(antes) + " e " + pol(depois) +
                                        ") não deixam espaço na página" + pagina);
    };
    const TnrwPaginaDef& pg = d.Page;
    margens(pg.MarginTop, pg.MarginBottom, pg.PaperHeight, "top", "superior", "superior e inferior", "altura");
    margens(pg.MarginLeft, pg.MarginRight, pg.PaperWidth, "left", "esquerda", "esquerda e direita", "largura");
    // Greater than zero, because the margin checks above have already thrown otherwise. A height
    // of 11 with margins of 0.5 leaves 10 inches, times the units per inch.
    l.alturaUtil = (pg.PaperHeight - pg.MarginTop - pg.MarginBottom) * kUnidadesPorPolegada;

    // Only parameter names go into this set. Object names are gathered separately in `objetos`, so
    // a parameter and an object may share a name.
    std::set<std::string> nomes;  // upper-case names of params and objects
    if (j.contains("params")) {
        const json& ps = j.at("params");
        if (!ps.is_array()) l.Falha("params", "deveria ser uma lista");
        for (std::size_t i = 0; i < ps.size(); ++i) {
            std::string onde = "params[" + std::to_string(i) + "]";
            l.Chaves(ps[i], onde,
                     {"name", "caption", "kind", "default", "min", "max", "optional", "message", "checked", "notBefore", "control",
                      "items"});
            TnrwParamDef p;
            p.Name = l.Texto(ps[i], "name", onde, true);
            if (p.Name.empty()) l.Falha(onde + ".name", "nome vazio");
            p.Caption = l.Texto(ps[i], "caption", onde, false);
            p.Kind = ps[i].contains("kind") ? l.Texto(ps[i], "kind", onde, false) : "text";
            TnpqTipoParam k;
            // `k` gets its value from this call and decides which of the keys below are allowed.
            // It is read only after success, as Falha does not return.
            if (!TipoParamDeNome(p.Kind, k))
                l.Falha(onde + ".kind", "tipo '" + p.Kind + "' desconhecido (text, integer, float, date, boolean)");
            // The default is kept as text, the form in which Recusa judges values. An integer may
            // be written bare, but a fraction must be quoted: "2.5", not 2.5.
            if (ps[i].contains("default")) {
                const json& v = ps[i].at("default");
                if (v.is_string()) p.Default = v.get<std::string>();
                else if (v.is_number_integer()) p.Default = std::to_string(v.get<long long>());
                else l.Falha(onde + ".default", "deveria ser um texto ou um número inteiro");
            }
            // The general year limits go in first, so that "min" and "max" below can each replace
            // one and leave the other in force.
            if (k == TnpqTipoParam::Data) {
                p.DataMin = rtl::EncodeDate(kAnoMinimoParam, 1, 1);
                p.DataMax = rtl::EncodeDate(kAnoMaximoParam, 12, 31);
            }
            for (const char* chave : {"min", "max"}) {
                if (!ps[i].contains(chave)) continue;
                const json& v = ps[i].at(chave);
                // The second letter tells "min" from "max".
                const bool minimo = chave[1] == 'i';
                if (k == TnpqTipoParam::Data) {
                    rtl::TDateTime d = 0;
                    if (!v.is_string() || !LerDataParam(v.get<std::string>(), d))
                        l.Falha(onde + "." + chave, "deveria ser uma data (dd/mm/aaaa)");
                    (minimo ? p.DataMin : p.DataMax) = d;
                    continue;
                }
                if (k != TnpqTipoParam::Inteiro) l.Falha(onde + "." + chave, "só um parâmetro inteiro ou data tem limites");
                if (!v.is_number_integer()) l.Falha(onde + "." + chave, "deveria ser um número inteiro");
                (minimo ? p.Min : p.Max) = v.get<long long>();
            }
            // Integer limits are compared only when both are given. Equal limits are accepted and
            // leave a single valid value.
            if ((p.Min && p.Max && *p.Min > *p.Max) || p.DataMin > p.DataMax) l.Falha(onde, "o mínimo é maior que o máximo");
            p.Opcional = l.Logico(ps[i], "optional", onde, false);
            p.Controle = l.Texto(ps[i], "control", onde, false);
            if (!p.Controle.empty() && p.Controle != "checklist" && p.Controle != "combo" && p.Controle != "link")
                l.Falha(onde + ".control", "controle '" + p.Controle + "' desconhecido (checklist, combo, link)");
            if (ps[i].contains("items")) {
                const json& it = ps[i].at("items");
                if (!it.is_array() || (p.Controle != "checklist" && p.Controle != "combo"))
                    l.Falha(onde + ".items", "só uma lista (checklist, combo) tem itens, numa lista de textos");
                for (const auto& x : it) {
                    if (!x.is_string()) l.Falha(onde + ".items", "deveria ser uma lista de textos");
                    p.Itens.push_back(x.get<std::string>());
                }
            }
            // Must follow the limits, "optional", "control" and "items", because Recusa consults
            // them all: checked earlier, a default outside the options would pass. An empty
            // default is not checked, so a compulsory parameter may start blank.
            if (!p.Default.empty()) {
                const std::string recusa = p.Recusa(p.Default);
                if (!recusa.empty()) l.Falha(onde + ".default", "'" + p.Default + "' " + recusa);
            }
            if (ps[i].contains("message")) p.Invalido = l.Conferencia(ps[i], onde);
            else if (ps[i].contains("checked")) l.Falha(onde + ".checked", "não há 'message' a conferir");
            if (ps[i].contains("notBefore")) {
                const json& o = ps[i].at("notBefore");
                const std::string ondeO = onde + ".notBefore";
                l.Chaves(o, ondeO, {"param", "message", "checked", "maxMonths", "endOfMonth"});
                p.NaoAntesDe = l.Texto(o, "param", ondeO, true);
                // An absent "maxMonths" gives 0, which PeriodoLongo takes as no limit. The cast
                // drops any fraction, but the next test refuses a value such as 2.5 before it can
                // be used.
                p.MesesMax = static_cast<int>(l.Numero(o, "maxMonths", ondeO, 0, false, 1));
                if (o.contains("maxMonths") && !o.at("maxMonths").is_number_integer())
                    l.Falha(ondeO + ".maxMonths", "deveria ser um número inteiro");
                if (p.MesesMax && k != TnpqTipoParam::Data) l.Falha(ondeO + ".maxMonths", "só um período de datas tem duração");
                p.OrdemAteFimDoMes = l.Logico(o, "endOfMonth", ondeO, false);
                if (p.OrdemAteFimDoMes && k != TnpqTipoParam::Data)
                    l.Falha(ondeO + ".endOfMonth", "só uma data tem fim do mês");
                l.Texto(o, "message", ondeO, true);
                p.Ordem = l.Conferencia(o, ondeO);
                // The start of the range comes first, of the same kind: the
                // checks run in the list's order.
                const TnrwParamDef* inicio = nullptr;
                // `d.Params` holds only the parameters converted so far, so a parameter can refer
                // neither to itself nor to a later one: the end of a range listed before its start
                // is refused. In merged lists the fragments' parameters come first.
                for (const auto& q : d.Params)
                    if (rtl::SameText(q.Name, p.NaoAntesDe)) inicio = &q;
                if (!inicio) l.Falha(ondeO + ".param", "'" + p.NaoAntesDe + "' não é um parâmetro declarado antes deste");
                // Equal kinds are not enough: two texts or two booleans have no order to check and
                // are refused as well.
                if (inicio->Kind != p.Kind || (k != TnpqTipoParam::Data && k != TnpqTipoParam::Inteiro))
                    l.Falha(ondeO + ".param", "só se ordenam datas ou inteiros do mesmo tipo");
            }
            if (!nomes.insert(rtl::AnsiUpperCase(p.Name)).second) l.Falha(onde + ".name", "parâmetro repetido '" + p.Name + "'");
            d.Params.push_back(p);
        }
    }

    // An include has already put at least an empty list here, and an empty list is accepted.
    if (!j.contains("bands")) l.Falha("", "falta 'bands'");
    // A list of bands; the names of their objects join `objetos`.
    auto lerBandas = [&](const json& bs, const std::string& ondeLista, std::map<int, TnrwBandaDef>& saida,
                         std::set<std::string>& objetos) {
        // Used for the base bands and for each variant's. The caller passes the set of names, and
        // so decides among which bands an object's name must be unique. The result is keyed by
        // number, so the order in which bands are written does not matter.
        if (!bs.is_array()) l.Falha(ondeLista, "deveria ser uma lista");
        for (std::size_t i = 0; i < bs.size(); ++i) {
            std::string onde = ondeLista + "[" + std::to_string(i) + "]";
            l.Chaves(bs[i], onde, {"number", "height", "objects", "stretch"});
            TnrwBandaDef b;
            double n = l.Numero(bs[i], "number", onde, 0, true, 1);
            // Comparing with the truncated value finds fractions: 2.5 becomes 2 and fails, while
            // 3.0 is accepted as 3.
            if (n != static_cast<int>(n)) l.Falha(onde + ".number", "deveria ser um número inteiro");
            b.Number = static_cast<int>(n);
            b.Height = l.Numero(bs[i], "height", onde, 0, true);
            b.Stretch = l.Logico(bs[i], "stretch", onde, false);
            // Each band is measured alone against the page; one exactly as tall as the usable
            // height is accepted.
            if (b.Height > l.alturaUtil)
                l.Falha(onde + ".height", "a banda " + std::to_string(b.Number) + " (altura " + rtl::FloatToStr(b.Height) +
                                              ") não cabe na página, de altura útil " +
                                              rtl::FloatToStr(std::floor(l.alturaUtil)));
            if (saida.count(b.Number)) l.Falha(onde + ".number", "banda " + std::to_string(b.Number) + " repetida");
            if (bs[i].contains("objects")) {
                const json& os = bs[i].at("objects");
                if (!os.is_array()) l.Falha(onde + ".objects", "deveria ser uma lista");
                for (std::size_t k = 0; k < os.size(); ++k) {
                    std::string ondeObj = onde + ".objects[" + std::to_string(k) + "]";
                    TnrwObjetoDef o = l.Objeto(os[k], ondeObj);
                    // The set covers the whole list and not just this band, so two bands cannot
                    // each have an object of the same name, even if only the case differs.
                    if (!objetos.insert(rtl::AnsiUpperCase(o.Name)).second)
                        l.Falha(ondeObj + ".name", "objeto repetido '" + o.Name + "'");
                    b.Objects.push_back(std::move(o));
                }
            }
            saida[b.Number] = std::move(b);
        }
    };
    std::set<std::string> objetos;
    lerBandas(j.at("bands"), "bands", d.BandsBase, objetos);
    if (j.contains("variants")) {
        const json& vs = j.at("variants");
        if (!vs.is_array()) l.Falha("variants", "deveria ser uma lista");
        for (std::size_t i = 0; i < vs.size(); ++i) {
            const std::string onde = "variants[" + std::to_string(i) + "]";
            l.Chaves(vs[i], onde, {"param", "values", "otherThan", "bands"});
            TnrwVarianteDef v;
            v.Param = l.Texto(vs[i], "param", onde, true);
            // Equal answers mean that both keys or neither were given, and a variant needs exactly
            // one of them.
            if (vs[i].contains("values") == vs[i].contains("otherThan"))
                l.Falha(onde, "use um de 'values' e 'otherThan'");
            v.Exceto = vs[i].contains("otherThan");
            const json& valores = vs[i].at(v.Exceto ? "otherThan" : "values");
            if (!valores.is_array()) l.Falha(onde, "os valores deveriam ser uma lista de textos");
            for (const auto& x : valores) {
                if (!x.is_string()) l.Falha(onde, "os valores deveriam ser uma lista de textos");
                v.Valores.push_back(x.get<std::string>());
            }
            if (!vs[i].contains("bands")) l.Falha(onde, "falta 'bands'");
            // Names stay unique among the bands the variant prints with.
            std::set<std::string> nomes;
            lerBandas(vs[i].at("bands"), onde + ".bands", v.Bands, nomes);
            // The variant prints with its own bands plus the base bands it does not replace. With
            // base bands 1 and 2 and a variant that brings 2, the names in its band 2 must differ
            // from those in base band 1, but may repeat those of base band 2, which it never
            // prints with.
            for (const auto& [n, b] : d.BandsBase) {
                if (v.Bands.count(n)) continue;
                for (const auto& o : b.Objects)
                    if (!nomes.insert(rtl::AnsiUpperCase(o.Name)).second)
                        l.Falha(onde + ".bands", "objeto repetido '" + o.Name + "'");
            }
            d.Variantes.push_back(std::move(v));
        }
    }
    // Loading applies no variant: the current bands start as a copy of the base ones.
    d.Bands = d.BandsBase;
    return d;
}

// Only the value asked about is trimmed; the listed ones are compared as written, case included.
// With the values "1" and "2", " 2 " applies under "values" and does not under "otherThan". An
// empty list never applies under "values" and always does under "otherThan".
bool TnrwVarianteDef::Vale(const std::string& valor) const {
    const std::string v = rtl::Trim(valor);
    const bool esta = std::find(Valores.begin(), Valores.end(), v) != Valores.end();
    return Exceto ? !esta : esta;
}

// The first variant that applies wins, so their order is their priority. The result is an index to
// hand to BandasDaVariante; -1 means that none applies and the base bands serve.
int TnrwDefinicao::VarianteDe(const std::function<std::string(const std::string&)>& valorDoParam) const {
    for (std::size_t i = 0; i < Variantes.size(); ++i)
        if (Variantes[i].Vale(valorDoParam(Variantes[i].Param))) return static_cast<int>(i);
    return -1;
}

// Starts from the base bands and not from the current ones, so the result does not depend on a
// variant chosen earlier. A variant's band replaces the base band of its number whole, height and
// objects included; an index out of range, -1 among them, gives the base bands alone.
std::map<int, TnrwBandaDef> TnrwDefinicao::BandasDaVariante(int variante) const {
    std::map<int, TnrwBandaDef> bandas = BandsBase;
    if (variante >= 0 && variante < static_cast<int>(Variantes.size()))
        for (const auto& [n, b] : Variantes[static_cast<std::size_t>(variante)].Bands) bandas[n] = b;
    return bandas;
}

// Looks in the current bands and gives null for a number they lack. The pointer refers into the
// map, so it must not be kept across a change of the bands or beyond the definition's life.
const TnrwBandaDef* TnrwDefinicao::Banda(int n) const {
    auto it = Bands.find(n);
    return it == Bands.end() ? nullptr : &it->second;
}

// Gives "" for an accepted value, otherwise the end of a sentence that the caller begins with the
// value, as Ler does for a default. The type and its limits are checked first, then the list of
// options.
std::string TnrwParamDef::Recusa(const std::string& valor) const {
    // An empty value ends here only for an optional parameter. For the others it goes on to the
    // checks of the type: an empty text without options passes, an empty boolean does not.
    if (valor.empty() && Opcional) return "";
    TnpqTipoParam tipo = TnpqTipoParam::Texto;
    TipoParamDeNome(Kind, tipo);
    switch (tipo) {
        case TnpqTipoParam::Data: {
            rtl::TDateTime d;
            if (!LerDataParam(valor, d)) return "não é uma data válida (dd/mm/aaaa).";
            // A year mistyped (9999 for 2025) would have the report walk
            // centuries of an empty period.
            if (DataMin && d < DataMin) return "não pode ser anterior a " + rtl::DateToStr(DataMin) + ".";
            // A date limit of zero counts as not given, and the limit dates themselves are
            // accepted.
            if (DataMax && d > DataMax) return "não pode ser posterior a " + rtl::DateToStr(DataMax) + ".";
            break;
        }
        case TnpqTipoParam::Inteiro: {
            // Skips one leading sign so that the digit test sees only the number: "-15" is tested
            // as "15", but converted and compared with the limits as -15.
            const std::size_t sinal = !valor.empty() && (valor[0] == '+' || valor[0] == '-') ? 1 : 0;
            int v;
            if (!rtl::IsDigitsOnly(valor.substr(sinal)) || !rtl::TryStrToInt(valor, v)) return "não é um número inteiro válido.";
            if (Min && v < *Min) return "não pode ser menor que " + std::to_string(*Min) + ".";
            if (Max && v > *Max) return "não pode ser maior que " + std::to_string(*Max) + ".";
            break;
        }
        case TnpqTipoParam::Numero: {
            double v;
            if (!rtl::TryStrToFloat(valor, v)) return "não é um número válido.";
            break;
        }
        // Booleans travel as the texts "0" and "1", compared exactly: neither "true" nor a "1"
        // with a space is accepted.
        case TnpqTipoParam::Booleano:
            if (valor != "0" && valor != "1") return "não é 0 (não) nem 1 (sim).";
            break;
        case TnpqTipoParam::Texto: break;
    }
    // The form offers only its items: a value of none of them reaches the
    // report only by a slip.
    if (!Itens.empty() && (Controle == "combo" || Controle == "checklist")) {
        const auto opcao = [this](const std::string& v) { return std::find(Itens.begin(), Itens.end(), v) != Itens.end(); };
        std::string opcoes;
        for (const auto& i : Itens) opcoes += (opcoes.empty() ? "" : ", ") + i;
        if (Controle == "combo") {
            // A combo holds a single choice, so the whole trimmed value must equal one of the
            // items, case included.
            if (!opcao(rtl::Trim(valor))) return "não é uma das opções (" + opcoes + ").";
        } else {
            // Splits at semicolons and lets empty pieces pass. "A; B;" gives "A", then " B"
            // trimmed to "B", then an empty piece at the end, where `ini` equals the size; the
            // next start lies beyond it and ends the loop. An empty value therefore counts as
            // nothing chosen and is accepted.
            for (std::size_t ini = 0, fim; ini <= valor.size(); ini = fim + 1) {
                fim = valor.find(';', ini);
                if (fim == std::string::npos) fim = valor.size();
                const std::string item = rtl::Trim(valor.substr(ini, fim - ini));
                if (!item.empty() && !opcao(item))
                    return "não é uma lista das opções " + opcoes + " (separadas por \";\").";
            }
        }
    }
    return "";
}

// Gives the message for a range that is too long, or "" when there is nothing to say: no limit, no
// start date, or an end before the start, which is a matter of order and not of length. The end
// must fall before the start plus MesesMax months: with 12 months from 1 January, 31 December
// passes and the next 1 January does not.
std::string TnrwParamDef::PeriodoLongo(rtl::TDateTime inicio, rtl::TDateTime fim) const {
    if (MesesMax <= 0 || inicio == 0 || fim < inicio || fim < rtl::IncMonth(inicio, MesesMax)) return "";
    const std::string meses = MesesMax == 1 ? "1 mês" : std::to_string(MesesMax) + " meses";
    return "O período de " + rtl::DateToStr(inicio) + " a " + rtl::DateToStr(fim) + " é mais longo que " + meses +
           ", o máximo deste relatório.";
}

// Both the limits in a definition and the values checked by Recusa are read through here, so they
// accept the same ways of writing a date. A change here affects both.
bool LerDataParam(const std::string& valor, rtl::TDateTime& data) { return rtl::TryStrToDate(valor, data); }
