#include "nDMConexao.h"

#include "SqliteValor.h"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <cstring>
#include <exception>
#include <limits>
#include <utility>

#include "DateUtils.h"
#include "Exception.h"
#include "SqlDialeto.h"
#include "SqlMarcadores.h"
#include "SysUtils.h"

using rtl::Variant;

TnDMConexao* nDMConexao = nullptr;

TnConexao& ConexaoPadrao() {
    if (!nDMConexao) throw rtl::Exception("Nenhuma conexão com o banco de dados foi configurada.");
    return nDMConexao->Conexao();
}

namespace Ndmconexao_u {
int PegarTipoCon() { return ConexaoPadrao().PegarTipoCon(); }
}  // namespace Ndmconexao_u

TnDMConexao::TnDMConexao(std::unique_ptr<TnConexao> conexao) : FConexao(std::move(conexao)) {}
TnDMConexao::~TnDMConexao() {
    if (nDMConexao == this) nDMConexao = nullptr;
}
TnConexao& TnDMConexao::Conexao() const { return *FConexao; }

TnClientDataSetPtr TnDMConexao::ExecuteQuery(const std::string& sql, const rtl::TVariantArray& valores) {
    auto ds = std::make_unique<TnClientDataSet>();
    FConexao->Consultar(sql, valores, *ds);
    return ds;
}

namespace {

// The first words of a statement, to say which one failed.
std::string Inicio(const std::string& sql) {
    std::string t = rtl::Trim(sql);
    std::string out;
    int words = 0;
    bool inWord = false;
    for (char c : t) {
        bool blank = c == ' ' || c == '\n' || c == '\r' || c == '\t';
        if (blank) {
            if (inWord && ++words == 6) break;
            inWord = false;
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            inWord = true;
            out += c;
        }
        if (out.size() > 80) break;
    }
    return rtl::Trim(out);
}

// The library's reason in Portuguese, with its own words after it.
std::string Motivo(int rc, const std::string& original) {
    auto depois = [&](const char* prefixo) -> std::string {
        return original.rfind(prefixo, 0) == 0 ? original.substr(std::strlen(prefixo)) : std::string();
    };
    std::string pt;
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: pt = "o banco de dados está em uso por outro processo; tente novamente em instantes"; break;
        case SQLITE_READONLY: pt = "o banco de dados só pode ser lido (arquivo ou pasta sem permissão de gravação)"; break;
        case SQLITE_FULL: pt = "o disco está cheio"; break;
        case SQLITE_IOERR: pt = "erro de leitura ou gravação no disco"; break;
        case SQLITE_CORRUPT: pt = "o banco de dados está danificado"; break;
        case SQLITE_NOTADB: pt = "o arquivo não é um banco de dados"; break;
        case SQLITE_CANTOPEN: pt = "o arquivo do banco de dados não pôde ser aberto"; break;
        case SQLITE_PERM:
        case SQLITE_AUTH: pt = "acesso negado ao banco de dados"; break;
        case SQLITE_CONSTRAINT: pt = "o registro viola uma restrição do banco de dados"; break;
        case SQLITE_NOMEM: pt = "memória insuficiente"; break;
        default:
            if (auto t = depois("no such table: "); !t.empty()) pt = "a tabela " + t + " não existe no banco de dados";
            else if (auto c = depois("no such column: "); !c.empty()) pt = "a coluna " + c + " não existe";
            else if (original.find("syntax error") != std::string::npos) pt = "erro de sintaxe no comando SQL";
            else pt = "erro do banco de dados";
    }
    return pt + " (" + original + ")";
}

std::string Motivo(sqlite3* db) { return Motivo(sqlite3_extended_errcode(db), sqlite3_errmsg(db)); }

[[noreturn]] void Falha(sqlite3* db, const std::string& sql) {
    throw rtl::Exception("Erro ao executar \"" + Inicio(sql) + "...\": " + Motivo(db));
}

TFieldType TipoDeclarado(const char* decl) {
    if (!decl) return TFieldType::ftUnknown;
    std::string d = rtl::UpperCase(decl);
    if (d.find("TIMESTAMP") != std::string::npos || d.find("DATETIME") != std::string::npos)
        return TFieldType::ftDateTime;
    if (d.rfind("DATE", 0) == 0) return TFieldType::ftDate;
    if (d.find("BOOL") != std::string::npos) return TFieldType::ftBoolean;
    if (d.find("SMALLINT") != std::string::npos) return TFieldType::ftSmallint;
    if (d.find("BIGINT") != std::string::npos) return TFieldType::ftLargeint;
    if (d.find("INT") != std::string::npos) return TFieldType::ftInteger;
    if (d.find("CHAR") != std::string::npos || d.find("TEXT") != std::string::npos ||
        d.find("CLOB") != std::string::npos)
        return TFieldType::ftString;
    if (d.find("BLOB") != std::string::npos) return TFieldType::ftMemo;
    if (d.find("REAL") != std::string::npos || d.find("FLOA") != std::string::npos ||
        d.find("DOUB") != std::string::npos || d.find("NUMERIC") != std::string::npos ||
        d.find("DECIMAL") != std::string::npos)
        return TFieldType::ftFloat;
    return TFieldType::ftUnknown;
}

// An expression column (max(DATAFINAL), a sub-select) has no declared type;
// when all its values are dates as the database keeps them, it is a date, as
// the server would type it.
TFieldType TipoDeTexto(const std::vector<std::vector<Variant>>& rows, int c) {
    bool hora = false, algum = false;
    for (const auto& r : rows) {
        const Variant& v = r[static_cast<std::size_t>(c)];
        if (v.IsNull()) continue;
        const std::string t = v.AsString();
        auto digitos = [&](std::size_t i, std::size_t n) {
            for (std::size_t k = i; k < i + n; ++k)
                if (k >= t.size() || t[k] < '0' || t[k] > '9') return false;
            return true;
        };
        bool data = t.size() >= 10 && digitos(0, 4) && t[4] == '-' && digitos(5, 2) && t[7] == '-' && digitos(8, 2);
        if (!data || (t.size() != 10 && t.size() != 16 && t.size() != 19)) return TFieldType::ftString;
        rtl::TDateTime d;
        if (!rtl::TryISOToDateTime(t, d)) return TFieldType::ftString;
        hora = hora || t.size() > 10;
        algum = true;
    }
    return !algum ? TFieldType::ftString : hora ? TFieldType::ftDateTime : TFieldType::ftDate;
}

int TamanhoDeclarado(const char* decl) {
    if (!decl) return 0;
    std::string d(decl);
    auto a = d.find('('), b = d.find_first_of(",)", a == std::string::npos ? 0 : a);
    if (a == std::string::npos || b == std::string::npos) return 0;
    return rtl::StrToIntDef(d.substr(a + 1, b - a - 1), 0);
}

void Ligar(sqlite3* db, sqlite3_stmt* st, const std::string& sql, const TSqlMarcadores& m,
           const rtl::TVariantArray& valores) {
    if (valores.size() != m.Nomes.size()) {
        std::string nomes;
        for (const auto& n : m.Nomes) nomes += (nomes.empty() ? ":" : ", :") + n;
        throw rtl::Exception("\"" + Inicio(sql) + "...\": " + std::to_string(m.Nomes.size()) +
                             " marcador(es) (" + nomes + ") e " + std::to_string(valores.size()) +
                             " valor(es) informados");
    }
    for (std::size_t i = 0; i < valores.size(); ++i) {
        const int rc = LigarValorSQLite(st, static_cast<int>(i + 1), valores[i]);
        if (rc != SQLITE_OK) Falha(db, sql);
    }
}

// With NRW_REGISTRO_SQL naming a file, every query is appended to it as it
// ran (statement and bound values, one JSON line each), for the benchmark to
// run the statements again bare.
void Registrar(const std::string& sql, const rtl::TVariantArray& valores) {
    static const char* arquivo = std::getenv("NRW_REGISTRO_SQL");
    if (!arquivo || !*arquivo) return;
    static std::ofstream saida(arquivo, std::ios::app);
    nlohmann::json v = nlohmann::json::array();
    for (const Variant& x : valores) {
        switch (x.Type()) {
            case rtl::TVarType::Null: v.push_back(nullptr); break;
            case rtl::TVarType::Boolean:
            case rtl::TVarType::Integer: v.push_back(static_cast<long long>(x.AsInteger())); break;
            case rtl::TVarType::Float:
            case rtl::TVarType::Currency: v.push_back(x.AsFloat()); break;
            case rtl::TVarType::Date: {
                double d = x.AsDate();
                v.push_back((d - std::floor(d)) == 0 ? rtl::DateToISO(d) : rtl::DateTimeToISO(d));
                break;
            }
            case rtl::TVarType::String: v.push_back(x.AsString()); break;
        }
    }
    saida << nlohmann::json{{"sql", sql}, {"valores", v}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
          << "\n";
    saida.flush();
}

void Caixa(sqlite3_context* ctx, sqlite3_value** argv, bool alta) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const unsigned char* t = sqlite3_value_text(argv[0]);
    std::string s(t ? reinterpret_cast<const char*>(t) : "");
    std::string r = alta ? rtl::AnsiUpperCase(s) : rtl::AnsiLowerCase(s);
    sqlite3_result_text(ctx, r.c_str(), static_cast<int>(r.size()), SQLITE_TRANSIENT);
}
void Maiusculas(sqlite3_context* ctx, int, sqlite3_value** argv) { Caixa(ctx, argv, true); }
void Minusculas(sqlite3_context* ctx, int, sqlite3_value** argv) { Caixa(ctx, argv, false); }

struct Stmt {
    sqlite3_stmt* st = nullptr;
    ~Stmt() { sqlite3_finalize(st); }
};

}  // namespace

// SUM as SQLite's own (a whole sum while every value is whole, an error on
// its overflow; also as a window), but a text that is no number is not
// counted as 0: it goes through the run-time's conversion, as a report that
// reads the column gets it, and its error ends the statement.
struct TnConexaoSQLite::TSoma {
    double Real = 0;
    sqlite3_int64 Inteira = 0;
    sqlite3_int64 Valores = 0;
    bool Aproximada = false, Estouro = false;

    static void Passo(sqlite3_context* ctx, int, sqlite3_value** argv) { Somar(ctx, argv[0], 1); }
    static void Inverso(sqlite3_context* ctx, int, sqlite3_value** argv) { Somar(ctx, argv[0], -1); }
    static void Final(sqlite3_context* ctx) { Resultado(ctx); }
    static void Valor(sqlite3_context* ctx) { Resultado(ctx); }

    static void Somar(sqlite3_context* ctx, sqlite3_value* v, int sinal) {
        auto* s = static_cast<TSoma*>(sqlite3_aggregate_context(ctx, sizeof(TSoma)));
        const int tipo = sqlite3_value_numeric_type(v);
        if (!s || tipo == SQLITE_NULL) return;
        s->Valores += sinal;
        if (tipo == SQLITE_INTEGER) {
            const sqlite3_int64 n = sqlite3_value_int64(v);
            s->Real += sinal * static_cast<double>(n);
            if (s->Aproximada || s->Estouro) return;
            constexpr sqlite3_int64 maior = std::numeric_limits<sqlite3_int64>::max(),
                                    menor = std::numeric_limits<sqlite3_int64>::min();
            sqlite3_int64& a = s->Inteira;
            const bool estoura = sinal > 0 ? (n > 0 && a > maior - n) || (n < 0 && a < menor - n)
                                           : (n < 0 && a > maior + n) || (n > 0 && a < menor + n);
            if (estoura) s->Aproximada = s->Estouro = true;
            else a = sinal > 0 ? a + n : a - n;
            return;
        }
        double d;
        if (tipo == SQLITE_FLOAT) {
            d = sqlite3_value_double(v);
        } else {
            const unsigned char* t = sqlite3_value_text(v);
            try {
                d = Variant(std::string(t ? reinterpret_cast<const char*>(t) : "",
                                        static_cast<std::size_t>(sqlite3_value_bytes(v))))
                        .AsFloat();
            } catch (const rtl::Exception& e) {
                static_cast<TnConexaoSQLite*>(sqlite3_user_data(ctx))->FErroDeFuncao = std::current_exception();
                sqlite3_result_error(ctx, e.Message().c_str(), -1);
                return;
            }
        }
        s->Real += sinal * d;
        s->Aproximada = true;
    }
    static void Resultado(sqlite3_context* ctx) {
        auto* s = static_cast<TSoma*>(sqlite3_aggregate_context(ctx, 0));
        if (!s || s->Valores <= 0) return sqlite3_result_null(ctx);
        if (s->Estouro) return sqlite3_result_error(ctx, "integer overflow", -1);
        if (s->Aproximada) return sqlite3_result_double(ctx, s->Real);
        sqlite3_result_int64(ctx, s->Inteira);
    }
};

// A statement that failed in one of the connection's functions fails with
// that function's error.
void TnConexaoSQLite::RelancarErroDeFuncao() {
    if (!FErroDeFuncao) return;
    std::exception_ptr e = std::exchange(FErroDeFuncao, nullptr);
    std::rethrow_exception(e);
}

namespace {
// SQLite counts no memory: the count takes one lock for every allocation of
// every connection, while files are written on threads of their own as the
// reports read. Set before the library's first use (when it loads).
[[maybe_unused]] const int kSemContagemDeMemoria = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
}  // namespace

TnConexaoSQLite::TnConexaoSQLite(const std::string& arquivo, bool criar) : FArquivo(arquivo) {
    // A connection serves one thread at a time: no lock of SQLite's own.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (criar ? SQLITE_OPEN_CREATE : 0);
    int rc = sqlite3_open_v2(arquivo.c_str(), &FDb, flags, nullptr);
    if (rc != SQLITE_OK) {
        std::string motivo = FDb ? Motivo(FDb) : Motivo(rc, sqlite3_errstr(rc));
        sqlite3_close(FDb);
        FDb = nullptr;
        throw rtl::Exception("Não foi possível abrir o banco de dados '" + arquivo + "': " + motivo);
    }
    sqlite3_extended_result_codes(FDb, 1);
    sqlite3_busy_timeout(FDb, FEspera);
    // UPPER and LOWER of the server raise and lower accented letters too.
    sqlite3_create_function_v2(FDb, "upper", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &Maiusculas, nullptr,
                               nullptr, nullptr);
    sqlite3_create_function_v2(FDb, "lower", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &Minusculas, nullptr,
                               nullptr, nullptr);
    sqlite3_create_window_function(FDb, "sum", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, this, &TSoma::Passo,
                                   &TSoma::Final, &TSoma::Valor, &TSoma::Inverso, nullptr);
    // A file that is not a database fails here rather than at the first query.
    char* err = nullptr;
    // A year of postings is read month by month: 16 MiB keep the pages of
    // the indexes read between the months; more only holds pages of rows
    // read once (a year's scan would fill any cache).
    if (sqlite3_exec(FDb, "PRAGMA foreign_keys = ON; PRAGMA cache_size = -16384; SELECT count(*) FROM sqlite_master;",
                     nullptr, nullptr, &err) !=
        SQLITE_OK) {
        std::string motivo = Motivo(sqlite3_extended_errcode(FDb), err ? err : sqlite3_errmsg(FDb));
        sqlite3_free(err);
        sqlite3_close(FDb);
        FDb = nullptr;
        throw rtl::Exception("Não foi possível abrir o banco de dados '" + arquivo + "': " + motivo);
    }
    // With NRW_SQLITE_ORDEM_INVERTIDA=1 the tables are read the other way
    // round, and with them the rows a query leaves in no order (none asked,
    // or, mostly, equal in the keys asked): a report that prints the same so
    // leans on no order an engine happens to give.
    if (const char* v = std::getenv("NRW_SQLITE_ORDEM_INVERTIDA"); v && std::string(v) == "1")
        sqlite3_exec(FDb, "PRAGMA reverse_unordered_selects = ON", nullptr, nullptr, nullptr);
}

struct TnConexaoSQLite::TPreparado {
    TSqlMarcadores m;
    sqlite3_stmt* st = nullptr;
    ~TPreparado() { sqlite3_finalize(st); }
};

TnConexaoSQLite::TPreparado& TnConexaoSQLite::Preparado(const std::string& sql) {
    auto it = FPreparados.find(sql);
    if (it != FPreparados.end()) return *it->second;
    if (FPreparados.size() >= 256) Finalizar();
    auto p = std::make_unique<TPreparado>();
    p->m = PrepararMarcadores(AdaptarParaSQLite(sql));
    if (sqlite3_prepare_v2(FDb, p->m.Sql.c_str(), -1, &p->st, nullptr) != SQLITE_OK) Falha(FDb, sql);
    if (!p->st) throw rtl::Exception("Comando SQL vazio");
    return *FPreparados.emplace(sql, std::move(p)).first->second;
}

void TnConexaoSQLite::Finalizar() { FPreparados.clear(); }

TnConexaoSQLite::~TnConexaoSQLite() {
    Finalizar();
    if (InTransaction()) sqlite3_exec(FDb, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(FDb);
}

void TnConexao::ConsultarLinhas(const std::string& sql, const rtl::TVariantArray& valores, std::vector<TFieldDef>& defs,
                                std::vector<std::vector<Variant>>& rows) {
    TnClientDataSet ds;
    Consultar(sql, valores, ds);
    defs.clear();
    rows.clear();
    for (int c = 0; c < ds.FieldCount(); ++c) {
        TField* f = ds.Fields(c);
        defs.push_back({f->FieldName(), f->DataType(), f->Size()});
    }
    for (ds.First(); !ds.Eof(); ds.Next()) {
        std::vector<Variant> row;
        for (int c = 0; c < ds.FieldCount(); ++c) row.push_back(ds.Fields(c)->Value());
        rows.push_back(std::move(row));
    }
}

void TnConexao::NomearRepetidas(std::vector<TFieldDef>& defs) {
    for (std::size_t i = 1; i < defs.size(); ++i) {
        auto ocupado = [&](const std::string& nome) {
            for (std::size_t j = 0; j < defs.size(); ++j)
                if (j != i && rtl::SameText(defs[j].Name, nome)) return true;
            return false;
        };
        bool antes = false;
        for (std::size_t j = 0; j < i && !antes; ++j) antes = rtl::SameText(defs[j].Name, defs[i].Name);
        if (!antes) continue;
        const std::string base = defs[i].Name;
        int n = 1;
        while (ocupado(base + "_" + std::to_string(n))) ++n;
        defs[i].Name = base + "_" + std::to_string(n);
    }
}

void TnConexao::ConsultarPorLotes(const std::string& sql, const rtl::TVariantArray& valores,
                                  std::vector<TFieldDef>& defs, const TReceberLote& receber) {
    std::vector<std::vector<Variant>> rows;
    ConsultarLinhas(sql, valores, defs, rows);
    receber(rows);
}

void TnConexaoSQLite::Consultar(const std::string& sql, const rtl::TVariantArray& valores, TnClientDataSet& dest) {
    ConsultarPorLinhas(sql, valores, dest);
}

void TnConexao::ConsultarPorLinhas(const std::string& sql, const rtl::TVariantArray& valores, TnClientDataSet& dest) {
    std::vector<TFieldDef> defs;
    std::vector<std::vector<Variant>> rows;
    ConsultarLinhas(sql, valores, defs, rows);
    dest.Carregar(defs, std::move(rows));
    std::vector<std::string> nomes;
    for (const auto& d : defs) nomes.push_back(d.Name);
    dest.SetOrdemNatural(OrdemDoSelect(sql, nomes));
    dest.SetCommandText(sql);
    dest.SetConexao(this);
}

void TnConexaoSQLite::ConsultarLinhas(const std::string& sql, const rtl::TVariantArray& valores,
                                      std::vector<TFieldDef>& defs, std::vector<std::vector<Variant>>& rows) {
    rows.clear();
    Ler(sql, valores, defs, 0, [&rows](std::vector<std::vector<Variant>>& lote) { rows = std::move(lote); });
}

void TnConexaoSQLite::ConsultarPorLotes(const std::string& sql, const rtl::TVariantArray& valores,
                                        std::vector<TFieldDef>& defs, const TReceberLote& receber) {
    Ler(sql, valores, defs, kLote, receber);
}

namespace {
// "2025-03-01" or "2025-03-01 10:15:00", as the schema stores them, without
// the general parse (the same value as TryISOToDateTime gives).
bool DiaISO(std::string_view t, rtl::TDateTime& d) {
    if ((t.size() != 10 && t.size() != 19) || t[4] != '-' || t[7] != '-') return false;
    auto numero = [&t](std::size_t de, std::size_t tam, int& n) {
        n = 0;
        for (std::size_t i = de; i < de + tam; ++i) {
            if (t[i] < '0' || t[i] > '9') return false;
            n = n * 10 + (t[i] - '0');
        }
        return true;
    };
    int a, m, dia;
    if (!numero(0, 4, a) || !numero(5, 2, m) || !numero(8, 2, dia) || !rtl::TryEncodeDate(a, m, dia, d)) return false;
    if (t.size() == 10) return true;
    int h, mi, seg;
    if ((t[10] != ' ' && t[10] != 'T') || t[13] != ':' || t[16] != ':' || !numero(11, 2, h) || !numero(14, 2, mi) ||
        !numero(17, 2, seg) || h > 23 || mi > 59 || seg > 59)
        return false;
    d = rtl::EncodeDateTime(a, m, dia, h, mi, seg, 0);
    return true;
}
}  // namespace

namespace {
// Whether Converter leaves v as it is in a column of that type (the usual
// case, told without the call).
bool JaNoTipo(TFieldType tipo, const Variant& v) {
    using F = TFieldType;
    const bool texto = tipo == F::ftString || tipo == F::ftMemo, data = tipo == F::ftDate || tipo == F::ftDateTime;
    switch (v.Type()) {
        case rtl::TVarType::Null: return true;
        case rtl::TVarType::Integer: return !texto && !data && tipo != F::ftFloat && tipo != F::ftBoolean;
        case rtl::TVarType::Float: return !texto && !data && tipo != F::ftBoolean;
        case rtl::TVarType::String: return !data && tipo != F::ftBoolean;
        case rtl::TVarType::Date: return !texto && tipo != F::ftBoolean;
        default: return false;
    }
}
}  // namespace

void TnConexaoSQLite::Ler(const std::string& sql, const rtl::TVariantArray& valores, std::vector<TFieldDef>& defs,
                          std::size_t lote, const TReceberLote& receber) {
    TPreparado& p = Preparado(sql);
    const TSqlMarcadores& m = p.m;
    // Ready for the next run once this one ends, however it ends: a statement
    // left stepping would keep the database read-locked.
    struct TRepor {
        sqlite3_stmt* st;
        ~TRepor() {
            sqlite3_reset(st);
            sqlite3_clear_bindings(st);
        }
    } s{p.st};
    Ligar(FDb, s.st, sql, m, valores);
    Registrar(m.Sql, valores);
    FErroDeFuncao = nullptr;

    const int ncol = sqlite3_column_count(s.st);
    defs.assign(static_cast<std::size_t>(ncol), TFieldDef{});
    for (int c = 0; c < ncol; ++c) {
        const char* name = sqlite3_column_name(s.st, c);
        defs[c].Name = name ? name : ("COLUNA" + std::to_string(c + 1));
        defs[c].DataType = TipoDeclarado(sqlite3_column_decltype(s.st, c));
        defs[c].Size = TamanhoDeclarado(sqlite3_column_decltype(s.st, c));
    }
    NomearRepetidas(defs);
    // Columns without a declared type (expressions) take the type of their
    // values: of all of them read at once, or of the first stretch that has
    // any when the rows go a stretch at a time.
    std::vector<char> semTipo(static_cast<std::size_t>(ncol));
    for (int c = 0; c < ncol; ++c) semTipo[c] = defs[c].DataType == TFieldType::ftUnknown;
    std::vector<int> storage(static_cast<std::size_t>(ncol), SQLITE_NULL);
    // The rows of a stretch: their vectors serve the next stretch too (what
    // the receiver left in them is overwritten), so a row costs no
    // allocation of its own.
    std::vector<std::vector<Variant>> rows;
    std::size_t lidas = 0;
    std::vector<int> tipadas;
    bool algum = false;
    auto entregar = [&](bool fim) {
        rows.resize(lidas);
        tipadas.clear();
        for (int c = 0; c < ncol; ++c) {
            if (!semTipo[c] || (storage[c] == SQLITE_NULL && !fim)) continue;
            switch (storage[c]) {
                case SQLITE_INTEGER: defs[c].DataType = TFieldType::ftLargeint; break;
                case SQLITE_FLOAT: defs[c].DataType = TFieldType::ftFloat; break;
                case SQLITE_TEXT: defs[c].DataType = TipoDeTexto(rows, c); break;
                default: defs[c].DataType = TFieldType::ftString; break;
            }
            semTipo[c] = false;
            tipadas.push_back(c);
        }
        // The columns typed as they were read are in their types already;
        // those typed only now are converted here.
        if (!tipadas.empty())
            for (auto& row : rows)
                for (int c : tipadas) Converter(sql, defs[c], row[c]);
        if (!rows.empty() || !algum) receber(rows);
        algum = true;
        lidas = 0;
    };
    for (;;) {
        int rc = sqlite3_step(s.st);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) {
            RelancarErroDeFuncao();
            Falha(FDb, sql);
        }
        if (lidas >= rows.size()) rows.emplace_back();
        std::vector<Variant>& row = rows[lidas++];
        // Each value made in its place (a row of a stretch before is
        // emptied first).
        row.clear();
        row.reserve(static_cast<std::size_t>(ncol));
        for (int c = 0; c < ncol; ++c) {
            // The column's value read through one look-up of it (the
            // connection is used by one thread at a time).
            sqlite3_value* valor = sqlite3_column_value(s.st, c);
            int t = sqlite3_value_type(valor);
            switch (t) {
                case SQLITE_INTEGER: row.emplace_back(static_cast<long long>(sqlite3_value_int64(valor))); break;
                case SQLITE_FLOAT: row.emplace_back(sqlite3_value_double(valor)); break;
                case SQLITE_TEXT:
                case SQLITE_BLOB: {
                    const unsigned char* txt = sqlite3_value_text(valor);
                    const std::string_view texto(txt ? reinterpret_cast<const char*>(txt) : "",
                                                 static_cast<std::size_t>(sqlite3_value_bytes(valor)));
                    // A day or a moment as the schema stores it is read here;
                    // any other text of a date column goes through Converter.
                    rtl::TDateTime d;
                    if (!semTipo[c] &&
                        (defs[c].DataType == TFieldType::ftDate || defs[c].DataType == TFieldType::ftDateTime) &&
                        DiaISO(texto, d))
                        row.push_back(Variant::FromDate(defs[c].DataType == TFieldType::ftDate ? rtl::DateOf(d) : d));
                    else
                        row.emplace_back(texto);
                    break;
                }
                default: row.emplace_back(); break;
            }
            Variant& v = row.back();
            if (!semTipo[c]) {
                if (!JaNoTipo(defs[c].DataType, v)) Converter(sql, defs[c], v);
                continue;
            }
            // What a column without a type holds decides its type.
            int& st = storage[c];
            if (t == SQLITE_FLOAT || (t == SQLITE_INTEGER && st != SQLITE_FLOAT && st != SQLITE_TEXT) ||
                (t == SQLITE_TEXT && st == SQLITE_NULL))
                st = t;
        }
        if (lote && lidas >= lote) entregar(false);
    }
    entregar(true);
}

// A value in its column's type: dates from their ISO text.
void TnConexaoSQLite::Converter(const std::string& sql, const TFieldDef& def, Variant& v) {
    if (v.IsNull()) return;
    switch (def.DataType) {
        case TFieldType::ftDate:
        case TFieldType::ftDateTime: {
            if (v.Type() == rtl::TVarType::Date) break;
            if (v.Type() != rtl::TVarType::String) {
                v = Variant::FromDate(v.AsFloat());
                break;
            }
            rtl::TDateTime d;
            if (rtl::Trim(v.AsString()).empty()) {
                v = Variant();
            } else if (rtl::TryISOToDateTime(v.AsString(), d)) {
                v = Variant::FromDate(def.DataType == TFieldType::ftDate ? rtl::DateOf(d) : d);
            } else {
                throw rtl::Exception("Data inválida na coluna " + def.Name + ": '" + v.AsString() + "' (\"" +
                                     Inicio(sql) + "...\")");
            }
            break;
        }
        case TFieldType::ftString:
        case TFieldType::ftMemo:
            if (v.Type() != rtl::TVarType::String) v = Variant(v.AsString());
            break;
        case TFieldType::ftFloat:
            if (v.Type() == rtl::TVarType::Integer) v = Variant(v.AsFloat());
            break;
        case TFieldType::ftBoolean: v = Variant(v.AsBoolean()); break;
        default: break;
    }
}

int TnConexaoSQLite::Executar(const std::string& sql, const rtl::TVariantArray& valores) {
    TSqlMarcadores m = PrepararMarcadores(AdaptarParaSQLite(sql));
    Stmt s;
    if (sqlite3_prepare_v2(FDb, m.Sql.c_str(), -1, &s.st, nullptr) != SQLITE_OK) Falha(FDb, sql);
    if (!s.st) return 0;
    Ligar(FDb, s.st, sql, m, valores);
    FErroDeFuncao = nullptr;
    int rc;
    while ((rc = sqlite3_step(s.st)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        RelancarErroDeFuncao();
        Falha(FDb, sql);
    }
    return sqlite3_changes(FDb);
}

void TnConexaoSQLite::ExecutarScript(const std::string& sql) {
    char* err = nullptr;
    FErroDeFuncao = nullptr;
    if (sqlite3_exec(FDb, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        std::string msg = Motivo(sqlite3_extended_errcode(FDb), err ? err : sqlite3_errmsg(FDb));
        sqlite3_free(err);
        RelancarErroDeFuncao();
        throw rtl::Exception("Erro ao executar o script SQL: " + msg);
    }
}

void TnConexaoSQLite::DefinirEspera(int milissegundos) {
    FEspera = milissegundos;
    sqlite3_busy_timeout(FDb, FEspera);
}

// The write lock is taken at the start, so that what a transaction reads
// before it writes is what it writes against.
void TnConexaoSQLite::IniciarTransacao() {
    if (sqlite3_exec(FDb, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) Falha(FDb, "BEGIN");
}

void TnConexaoSQLite::ConfirmarTransacao() {
    if (sqlite3_exec(FDb, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) Falha(FDb, "COMMIT");
}

void TnConexaoSQLite::DesfazerTransacao() { sqlite3_exec(FDb, "ROLLBACK", nullptr, nullptr, nullptr); }

// ---- transactions of any connection ----

void TnConexao::StartTransaction() {
    if (FTransacao) return;
    IniciarTransacao();
    FTransacao = true;
}

void TnConexao::Commit() {
    if (!FTransacao) return;
    if (FReter) {
        FPendente = true;
        return;
    }
    ConfirmarTransacao();
    FTransacao = false;
}

void TnConexao::ConfirmarPendente() {
    if (!FPendente) return;
    // A failed commit leaves the transaction to the caller's Rollback.
    ConfirmarTransacao();
    FPendente = false;
    FTransacao = false;
}

TnTransacao::TnTransacao(TnConexao& conexao) : FConexao(conexao), FPropria(!conexao.InTransaction()), FAberta(FPropria) {
    if (FPropria) FConexao.StartTransaction();
}

TnTransacao::~TnTransacao() {
    if (!FAberta) return;
    // Undoing after a failure must not hide that failure.
    try {
        FConexao.Rollback();
    } catch (const std::exception&) {
    }
}

void TnTransacao::Confirmar() {
    if (!FAberta) return;
    FAberta = false;
    FConexao.Commit();
}

void TnConexao::Rollback() {
    FPendente = false;
    if (!FTransacao) return;
    FTransacao = false;
    DesfazerTransacao();
}

int LigarValorSQLite(sqlite3_stmt* st, int idx, const rtl::Variant& v) {
    switch (v.Type()) {
        case rtl::TVarType::Null: return sqlite3_bind_null(st, idx);
        case rtl::TVarType::Boolean:
        case rtl::TVarType::Integer: return sqlite3_bind_int64(st, idx, v.AsInteger());
        case rtl::TVarType::Float:
        case rtl::TVarType::Currency: return sqlite3_bind_double(st, idx, v.AsFloat());
        case rtl::TVarType::Date: {
            double d = v.AsDate();
            std::string s = (d - std::floor(d)) == 0 ? rtl::DateToISO(d) : rtl::DateTimeToISO(d);
            return sqlite3_bind_text(st, idx, s.c_str(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        }
        case rtl::TVarType::String: {
            const std::string& s = v.AsString();
            return sqlite3_bind_text(st, idx, s.c_str(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        }
    }
    return SQLITE_OK;
}
