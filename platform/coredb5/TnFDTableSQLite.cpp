#include "TnFDTableSQLite.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <random>
#include <system_error>

#include "SqliteValor.h"
#include "SysUtils.h"
#include "DateUtils.h"
#include "Exception.h"
#include "nDMConexao.h"

namespace {

// Table and file names come from code, never from a parameter; only plain
// names are accepted, so they can stand in the SQL text.
std::string Identificador(const std::string& nome) {
    bool ok = !nome.empty();
    for (char c : nome)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) ok = false;
    if (!ok) throw rtl::Exception("Nome de tabela inválido: '" + nome + "'");
    return nome;
}

std::string TipoSql(const TFieldDef& d) {
    switch (d.DataType) {
        case TFieldType::ftString: return "VARCHAR(" + std::to_string(d.Size > 0 ? d.Size : 4000) + ")";
        case TFieldType::ftSmallint: return "SMALLINT";
        case TFieldType::ftInteger: return "INTEGER";
        case TFieldType::ftLargeint: return "BIGINT";
        case TFieldType::ftBoolean: return "BOOLEAN";
        case TFieldType::ftDate: return "DATE";
        case TFieldType::ftDateTime: return "TIMESTAMP";
        case TFieldType::ftMemo: return "TEXT";
        default: return "DOUBLE PRECISION";
    }
}

// The file's database, open for writing a table's rows.
class TBanco {
public:
    explicit TBanco(const std::string& arquivo) : FArquivo(arquivo) {
        // Used by one thread, start to end: no locking of its own.
        try {
            if (sqlite3_open_v2(arquivo.c_str(), &FDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                nullptr) != SQLITE_OK)
                Falha("abrir");
            sqlite3_busy_timeout(FDb, TnConexaoSQLite::EsperaPadrao);
            // A temporary file of a run: nothing to make durable on disk, and
            // a failed write still rolls back from memory.
            Executar("pragma journal_mode = MEMORY; pragma synchronous = OFF; pragma cache_size = -16384");
        } catch (...) {
            // A failed open still has its handle.
            sqlite3_close(FDb);
            throw;
        }
    }
    ~TBanco() { sqlite3_close(FDb); }
    TBanco(const TBanco&) = delete;
    TBanco& operator=(const TBanco&) = delete;

    void Executar(const std::string& sql) {
        if (sqlite3_exec(FDb, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) Falha(sql);
    }
    // The rows, in one transaction, through one prepared statement.
    void Inserir(const std::string& tabela, std::size_t colunas, const std::vector<std::vector<rtl::Variant>>& rows) {
        std::string sql = "insert into " + tabela + " values (";
        for (std::size_t k = 0; k < colunas; ++k) sql += k ? ", ?" : "?";
        sql += ")";
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(FDb, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) Falha(sql);
        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> guarda(st, sqlite3_finalize);
        // Texts are bound where they stand (the rows outlive each step), and
        // a column's date is written out once while it repeats.
        std::vector<std::pair<double, std::string>> datas(colunas, {-1e300, ""});
        const rtl::Variant nulo;
        for (const auto& r : rows) {
            for (std::size_t k = 0; k < colunas; ++k) {
                const rtl::Variant& v = k < r.size() ? r[k] : nulo;
                const int i = static_cast<int>(k) + 1;
                int rc;
                if (v.Type() == rtl::TVarType::String) {
                    const std::string_view t = v.Texto();
                    rc = sqlite3_bind_text(st, i, t.data(), static_cast<int>(t.size()), SQLITE_STATIC);
                } else if (v.Type() == rtl::TVarType::Date) {
                    auto& [d, t] = datas[k];
                    if (v.AsDate() != d) {
                        d = v.AsDate();
                        t = d == std::floor(d) ? rtl::DateToISO(d) : rtl::DateTimeToISO(d);
                    }
                    rc = sqlite3_bind_text(st, i, t.c_str(), static_cast<int>(t.size()), SQLITE_STATIC);
                } else {
                    rc = LigarValorSQLite(st, i, v);
                }
                if (rc != SQLITE_OK) Falha("bind");
            }
            // Every column is bound again for the next row.
            if (sqlite3_step(st) != SQLITE_DONE) Falha(sql);
            sqlite3_reset(st);
        }
    }

private:
    [[noreturn]] void Falha(const std::string& o) {
        throw rtl::Exception("Erro ao gravar em " + FArquivo + " (" + o.substr(0, 60) + "): " +
                             (FDb ? sqlite3_errmsg(FDb) : "sem memória"));
    }
    std::string FArquivo;
    sqlite3* FDb = nullptr;
};

// The rows of the table in place of those the file holds, all or none.
void Gravar(const std::string& arquivo, const std::string& tabela, const std::string& ddl, std::size_t colunas,
            const std::vector<std::vector<rtl::Variant>>& rows) {
    TBanco b(arquivo);
    b.Executar("BEGIN IMMEDIATE");
    try {
        b.Executar(ddl.empty() ? "delete from " + tabela : ddl);
        b.Inserir(tabela, colunas, rows);
        b.Executar("COMMIT");
    } catch (...) {
        try {
            b.Executar("ROLLBACK");
        } catch (...) {
        }
        throw;
    }
}

}  // namespace

TnFDTableSQLite::TnFDTableSQLite(rtl::TComponent* AOwner) : TnClientDataSet(AOwner) {}

TnFDTableSQLite::~TnFDTableSQLite() {
    try {
        Concluir();
    } catch (...) {
        // nobody reads the file any more
    }
    if (FApagar && !FDatabase.empty()) {
        std::error_code ec;
        std::filesystem::remove(FDatabase, ec);
    }
}

void TnFDTableSQLite::Open() {
    Concluir();
    const std::string tabela = Identificador(FTableName);
    if (FDatabase.empty()) throw rtl::Exception(DescribeName() + ": banco de dados não definido");
    const std::string indice = Active() ? IndexFieldNames() : "";
    std::vector<TFieldDef> defs;
    std::vector<std::vector<rtl::Variant>> rows;
    {
        TnConexaoSQLite c(FDatabase);
        c.ConsultarLinhas("select * from " + tabela, {}, defs, rows);
    }
    Carregar(defs, std::move(rows));
    if (!indice.empty()) SetIndexFieldNames(indice);
    FGravadas = VersaoDasLinhas();
}

void TnFDTableSQLite::Criar(const std::vector<TFieldDef>& defs, std::vector<std::vector<rtl::Variant>> rows) {
    Concluir();
    Escrever(FDatabase, FTableName, defs, rows);
    Assumir(defs, std::move(rows));
}

void TnFDTableSQLite::CriarAoFundo(const std::vector<TFieldDef>& defs, std::vector<std::vector<rtl::Variant>> rows) {
    Concluir();
    // The thread writes rows of its own: the table's may be read, coerced
    // or changed meanwhile.
    FEscrita = std::async(std::launch::async, [arquivo = FDatabase, tabela = FTableName, defs, copia = rows] {
        Escrever(arquivo, tabela, defs, copia);
    });
    Assumir(defs, std::move(rows));
}

void TnFDTableSQLite::Concluir() {
    if (FEscrita.valid()) FEscrita.get();
}

void TnFDTableSQLite::Escrever(const std::string& arquivo, const std::string& nome, const std::vector<TFieldDef>& defs,
                               const std::vector<std::vector<rtl::Variant>>& rows) {
    const std::string tabela = Identificador(nome);
    std::string ddl = "drop table if exists " + tabela + "; create table " + tabela + " (";
    for (std::size_t i = 0; i < defs.size(); ++i)
        ddl += (i ? ", " : "") + Identificador(defs[i].Name) + " " + TipoSql(defs[i]);
    ::Gravar(arquivo, tabela, ddl + ")", defs.size(), rows);
}

void TnFDTableSQLite::Assumir(const std::vector<TFieldDef>& defs, std::vector<std::vector<rtl::Variant>> rows) {
    Carregar(defs, std::move(rows));
    FGravadas = VersaoDasLinhas();
}

void TnFDTableSQLite::Gravar() {
    const std::string tabela = Identificador(FTableName);
    // The file holds these rows already (or is being given them).
    if (!Active() || VersaoDasLinhas() == FGravadas) return;
    Concluir();
    // A cursor of its own walks every row, whatever this one's filter,
    // range or master show.
    TnClientDataSet todas;
    todas.ClonarCursor(*this);
    std::vector<std::vector<rtl::Variant>> rows;
    rows.reserve(static_cast<std::size_t>(todas.RecordCount()));
    for (todas.First(); !todas.Eof(); todas.Next()) rows.push_back(todas.ValoresAtuais());
    ::Gravar(FDatabase, tabela, "", static_cast<std::size_t>(ColunaCount()), rows);
    FGravadas = VersaoDasLinhas();
}

// One connection for the tables of a file: one writing transaction, whose
// inserts run on a thread of their own while the provider reads on.
struct TnLinhasSQLite::TArquivo {
    sqlite3* Db = nullptr;
    bool Aberta = false;
    struct TLote {
        TEstado* Tabela;
        std::vector<std::vector<rtl::Variant>> Linhas;
    };
    std::mutex M;
    std::condition_variable Mudou;
    std::deque<TLote> Fila;
    bool Ocupado = false, Parar = false;
    std::exception_ptr Erro;
    std::thread Escritor;

    ~TArquivo() {
        {
            std::lock_guard<std::mutex> g(M);
            Parar = true;
        }
        Mudou.notify_all();
        if (Escritor.joinable()) Escritor.join();
        sqlite3_close(Db);
    }
    // At most a few lots wait: the reading never runs far ahead.
    void Enviar(TEstado* tabela, std::vector<std::vector<rtl::Variant>> linhas) {
        std::unique_lock<std::mutex> g(M);
        if (!Escritor.joinable()) Escritor = std::thread([this] { Escrever(); });
        Mudou.wait(g, [this] { return Fila.size() < 4 || Erro; });
        if (Erro) std::rethrow_exception(Erro);
        Fila.push_back({tabela, std::move(linhas)});
        Mudou.notify_all();
    }
    // Every lot sent is written (or its fault raised here).
    void Esperar() {
        std::unique_lock<std::mutex> g(M);
        Mudou.wait(g, [this] { return (Fila.empty() && !Ocupado) || Erro; });
        if (Erro) std::rethrow_exception(Erro);
    }
    void Escrever();
};

struct TnLinhasSQLite::TEstado {
    std::shared_ptr<TArquivo> Banco;
    sqlite3* Db = nullptr;
    std::string Arquivo, Tabela;
    std::vector<TFieldDef> Campos;  // the fields, then the other columns
    std::size_t Mostrados = 0;      // how many are the dataset's fields
    TnClientDataSet Tipos;          // takes each value to its column's kind
    sqlite3_stmt* Inserir = nullptr;
    std::int64_t Total = 0;
    std::vector<std::vector<rtl::Variant>> Lote;  // the rows not yet sent
    // A term of a read: a column equal to a value, or (Faixa) between two.
    struct TTermo {
        std::size_t Coluna;
        bool Faixa;
        rtl::Variant De, Ate;
    };
    // The statements of the groups asked for, by their terms' columns (a
    // column read by stretch counted past the table's columns).
    std::map<std::vector<std::size_t>, sqlite3_stmt*> Consultas;

    ~TEstado() {
        // No lot of this table is left to the writer.
        try {
            Banco->Esperar();
        } catch (...) {
        }
        for (auto& [k, st] : Consultas) sqlite3_finalize(st);
        sqlite3_finalize(Inserir);
    }
    [[noreturn]] void Falha(const std::string& o) const {
        throw rtl::Exception("Erro na tabela temporária " + Tabela + " (" + o.substr(0, 60) + "): " +
                             (Db ? sqlite3_errmsg(Db) : "sem memória"));
    }
    void Executar(const std::string& sql) {
        if (sqlite3_exec(Db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) Falha(sql);
    }
    void Concluir() {
        if (!Lote.empty()) {
            if (!Banco->Aberta) {
                Banco->Esperar();
                Abrir();
            }
            Banco->Enviar(this, std::move(Lote));
            Lote.clear();
        }
        Banco->Esperar();
        if (!Banco->Aberta) return;
        Banco->Aberta = false;
        Executar("COMMIT");
    }
    void Inserir1(std::vector<rtl::Variant>& valores) {
        for (std::size_t k = 0; k < Campos.size(); ++k) {
            if (k < valores.size()) Tipos.Fields(static_cast<int>(k))->CoerceInPlace(valores[k]);
            if ((k < valores.size() ? Ligar(Inserir, static_cast<int>(k) + 1, valores[k])
                                    : sqlite3_bind_null(Inserir, static_cast<int>(k) + 1)) != SQLITE_OK)
                Falha("bind");
        }
        if (sqlite3_step(Inserir) != SQLITE_DONE) Falha("insert");
        sqlite3_reset(Inserir);
    }
    void Abrir() {
        if (Banco->Aberta) return;
        Executar("BEGIN");
        Banco->Aberta = true;
    }
    // "select" of the shown columns and the row id, and the terms' "where".
    std::string Selecao(const std::vector<TTermo>& termos) const {
        std::string sql = "select ";
        for (std::size_t i = 0; i < Mostrados; ++i) sql += Campos[i].Name + ", ";
        sql += "rowid from " + Tabela;
        for (std::size_t k = 0; k < termos.size(); ++k) {
            const std::string& c = Campos[termos[k].Coluna].Name;
            // "is" also finds the Null a "field is null" term asks for.
            sql += (k ? " and " : " where ") + (termos[k].Faixa ? c + " >= ? and " + c + " <= ?" : c + " is ?");
        }
        return sql;
    }
    void LigarTermos(sqlite3_stmt* st, const std::vector<TTermo>& termos) const {
        int k = 0;
        for (const TTermo& t : termos) {
            if (Ligar(st, ++k, t.De) != SQLITE_OK) Falha("bind");
            if (t.Faixa && Ligar(st, ++k, t.Ate) != SQLITE_OK) Falha("bind");
        }
    }
    sqlite3_stmt* Consulta(const std::vector<TTermo>& termos) {
        std::vector<std::size_t> colunas;
        for (const TTermo& t : termos) colunas.push_back(t.Coluna + (t.Faixa ? Campos.size() : 0));
        auto it = Consultas.find(colunas);
        if (it != Consultas.end()) return it->second;
        const std::string sql = Selecao(termos) + " order by rowid";
        std::string ix;
        for (const TTermo& t : termos) ix += (ix.empty() ? "" : ", ") + Campos[t.Coluna].Name;
        if (!colunas.empty()) {
            // The group's rows come from the index in the order they were
            // written (its entries end with the row id).
            Executar("create index if not exists " + Tabela + "_" + std::to_string(Consultas.size()) + " on " + Tabela +
                     " (" + ix + ")");
        }
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(Db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) Falha(sql);
        Consultas.emplace(colunas, st);
        return st;
    }
    // The terms over columns the table keeps, their values in the columns'
    // kinds: the equal ones by column, then the stretches (of numbers or
    // dates only, which the file compares as the table does), so that an
    // index on their columns serves them.
    std::vector<TTermo> Termos(const std::vector<TnClientDataSet::TRestricao>& r) {
        std::vector<TTermo> termos;
        const auto numero = [](const rtl::Variant& v) { return v.IsNumeric() || v.Type() == rtl::TVarType::Date; };
        for (const auto& t : r) {
            if (t.De.Type() != t.Ate.Type()) continue;
            const bool faixa = rtl::Variant::Compare(t.De, t.Ate) != 0;
            if (faixa && (!numero(t.De) || rtl::Variant::Compare(t.De, t.Ate) > 0)) continue;
            for (std::size_t i = 0; i < Campos.size(); ++i)
                if (rtl::SameText(Campos[i].Name, t.Campo)) {
                    TTermo termo{i, faixa, t.De, t.Ate};
                    Tipos.Fields(static_cast<int>(i))->CoerceInPlace(termo.De);
                    Tipos.Fields(static_cast<int>(i))->CoerceInPlace(termo.Ate);
                    termos.push_back(std::move(termo));
                    break;
                }
        }
        std::sort(termos.begin(), termos.end(), [](const TTermo& a, const TTermo& b) {
            return a.Faixa != b.Faixa ? !a.Faixa : a.Coluna < b.Coluna;
        });
        return termos;
    }
    std::vector<rtl::Variant> Linha(sqlite3_stmt* st) const {
        std::vector<rtl::Variant> l(Mostrados + 1);
        for (std::size_t i = 0; i <= Mostrados; ++i) l[i] = Valor(st, static_cast<int>(i), i < Mostrados ? &Campos[i] : nullptr);
        return l;
    }
    // A statement of its own, stepped a lot at a time.
    struct TLeitura {
        std::shared_ptr<TEstado> Estado;
        std::vector<TTermo> Termos;  // bound as they stand, kept while it steps
        sqlite3_stmt* St = nullptr;
        bool Fim = false;
        ~TLeitura() { sqlite3_finalize(St); }
    };
    TnClientDataSet::TLote Abrir(const std::shared_ptr<TEstado>& eu, const std::vector<TnClientDataSet::TRestricao>& r,
                                 const std::vector<std::string>& ordem) {
        Concluir();
        const auto termos = Termos(r);
        Consulta(termos);  // the index of the terms
        std::string sql = Selecao(termos) + " order by ";
        for (const std::string& o : ordem) {
            std::size_t i = 0;
            while (i < Mostrados && !rtl::SameText(Campos[i].Name, o)) ++i;
            if (i == Mostrados) return nullptr;
            sql += Campos[i].Name + ", ";
        }
        sql += "rowid";
        auto leitura = std::make_shared<TLeitura>();
        leitura->Estado = eu;
        leitura->Termos = termos;
        if (sqlite3_prepare_v2(Db, sql.c_str(), -1, &leitura->St, nullptr) != SQLITE_OK) Falha(sql);
        LigarTermos(leitura->St, leitura->Termos);
        return [leitura](std::size_t n) {
            std::vector<std::vector<rtl::Variant>> rows;
            while (!leitura->Fim && rows.size() < n) {
                const int rc = sqlite3_step(leitura->St);
                if (rc == SQLITE_ROW) {
                    rows.push_back(leitura->Estado->Linha(leitura->St));
                } else {
                    leitura->Fim = true;
                    if (rc != SQLITE_DONE) leitura->Estado->Falha("select");
                }
            }
            return rows;
        };
    }
    std::vector<std::vector<rtl::Variant>> Listar(const std::vector<TnClientDataSet::TRestricao>& r) {
        Concluir();
        // Terms over columns the table does not keep narrow nothing here (the
        // dataset's filter still applies).
        const auto termos = Termos(r);
        sqlite3_stmt* st = Consulta(termos);
        sqlite3_reset(st);
        LigarTermos(st, termos);
        std::vector<std::vector<rtl::Variant>> rows;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) rows.push_back(Linha(st));
        if (rc != SQLITE_DONE) Falha("select");
        sqlite3_reset(st);
        return rows;
    }
    // Values go in as they are held (a date as its number): nothing to
    // format or read back, and equal values stay equal.
    static int Ligar(sqlite3_stmt* st, int k, const rtl::Variant& v) {
        switch (v.Type()) {
            case rtl::TVarType::Date: return sqlite3_bind_double(st, k, v.AsDate());
            case rtl::TVarType::String:
                return sqlite3_bind_text(st, k, v.TextoC(), static_cast<int>(v.Texto().size()), SQLITE_STATIC);
            default: return LigarValorSQLite(st, k, v);
        }
    }
    static rtl::Variant Valor(sqlite3_stmt* st, int c, const TFieldDef* def) {
        const bool data = def && (def->DataType == TFieldType::ftDate || def->DataType == TFieldType::ftDateTime);
        switch (sqlite3_column_type(st, c)) {
            case SQLITE_INTEGER: return rtl::Variant(static_cast<long long>(sqlite3_column_int64(st, c)));
            case SQLITE_FLOAT:
                return data ? rtl::Variant::FromDate(sqlite3_column_double(st, c)) : rtl::Variant(sqlite3_column_double(st, c));
            case SQLITE_TEXT:
                return rtl::Variant(std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                                     static_cast<std::size_t>(sqlite3_column_bytes(st, c))));
            default: return rtl::Variant();
        }
    }
};

void TnLinhasSQLite::TArquivo::Escrever() {
    std::unique_lock<std::mutex> g(M);
    for (;;) {
        Mudou.wait(g, [this] { return Parar || !Fila.empty(); });
        if (Fila.empty()) return;
        TLote lote = std::move(Fila.front());
        Fila.pop_front();
        Ocupado = true;
        g.unlock();
        std::exception_ptr erro;
        try {
            for (auto& l : lote.Linhas) lote.Tabela->Inserir1(l);
        } catch (...) {
            erro = std::current_exception();
        }
        lote.Linhas.clear();
        g.lock();
        Ocupado = false;
        if (erro && !Erro) Erro = erro;
        Mudou.notify_all();
    }
}

TnLinhasSQLite::TnLinhasSQLite(const std::string& arquivo, const std::string& tabela, std::vector<TFieldDef> campos,
                               std::vector<TFieldDef> extras)
    : TnLinhasSQLite(nullptr, arquivo, tabela, std::move(campos), std::move(extras)) {}

TnLinhasSQLite::TnLinhasSQLite(const TnLinhasSQLite& mesmoArquivo, const std::string& tabela,
                               std::vector<TFieldDef> campos, std::vector<TFieldDef> extras)
    : TnLinhasSQLite(mesmoArquivo.FEstado->Banco, mesmoArquivo.FEstado->Arquivo, tabela, std::move(campos),
                     std::move(extras)) {}

TnLinhasSQLite::TnLinhasSQLite(std::shared_ptr<TArquivo> banco, const std::string& arquivo, const std::string& tabela,
                               std::vector<TFieldDef> campos, std::vector<TFieldDef> extras)
    : FEstado(std::make_shared<TEstado>()) {
    TEstado& e = *FEstado;
    e.Arquivo = arquivo;
    e.Tabela = Identificador(tabela);
    e.Mostrados = campos.size();
    e.Campos = std::move(campos);
    e.Campos.insert(e.Campos.end(), extras.begin(), extras.end());
    e.Tipos.FieldDefs().Clear();
    for (const TFieldDef& d : e.Campos) e.Tipos.FieldDefs().Add(d.Name, d.DataType, d.Size);
    e.Tipos.CreateDataSet();
    if (banco) {
        e.Banco = std::move(banco);
        e.Db = e.Banco->Db;
    } else {
        e.Banco = std::make_shared<TArquivo>();
        if (sqlite3_open_v2(arquivo.c_str(), &e.Banco->Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK) {
            e.Db = e.Banco->Db;
            e.Falha("abrir");
        }
        e.Db = e.Banco->Db;
        // A file of the run's own: no journal, no waiting on the disk, a
        // bounded cache (the file, not the memory, holds the period), and its
        // locks taken once and kept (each read would take and drop them). A
        // table of the file goes before the next run writes its own.
        e.Executar("pragma locking_mode = EXCLUSIVE; pragma journal_mode = OFF; pragma synchronous = OFF; pragma cache_size = -16384");
    }
    std::string ddl = "drop table if exists " + e.Tabela + "; create table " + e.Tabela + " (";
    std::string ins = "insert into " + e.Tabela + " values (";
    for (std::size_t i = 0; i < e.Campos.size(); ++i) {
        ddl += (i ? ", " : "") + Identificador(e.Campos[i].Name);
        ins += i ? ", ?" : "?";
    }
    e.Executar(ddl + ")");
    if (sqlite3_prepare_v2(e.Db, (ins + ")").c_str(), -1, &e.Inserir, nullptr) != SQLITE_OK) e.Falha(ins);
    e.Abrir();
}

void TnLinhasSQLite::Acrescentar(std::vector<rtl::Variant> valores) {
    TEstado& e = *FEstado;
    if (!e.Banco->Aberta) {
        e.Banco->Esperar();
        e.Abrir();
    }
    e.Lote.push_back(std::move(valores));
    ++e.Total;
    if (e.Lote.size() >= 1024) {
        e.Banco->Enviar(&e, std::move(e.Lote));
        e.Lote.clear();
    }
}

TnClientDataSet::TListarTrecho TnLinhasSQLite::Listador() {
    FEstado->Concluir();
    return [e = FEstado](rtl::TDateTime, rtl::TDateTime, const std::vector<TnClientDataSet::TRestricao>& r) {
        return e->Listar(r);
    };
}

TnClientDataSet::TAbrirLeitura TnLinhasSQLite::Leitura() {
    return [e = FEstado](const std::vector<TnClientDataSet::TRestricao>& r, const std::vector<std::string>& ordem) {
        return e->Abrir(e, r, ordem);
    };
}

std::function<std::int64_t()> TnLinhasSQLite::Contador() {
    return [e = FEstado] { return e->Total; };
}

namespace Nutildb {

TnFDTableSQLite* FDTSQLite(rtl::TComponent* c) {
    auto* t = dynamic_cast<TnFDTableSQLite*>(c);
    if (!t)
        throw rtl::Exception(std::string("O componente ") + (c ? "'" + c->Name() + "'" : "nil") +
                             " não é uma tabela SQLite");
    return t;
}

std::string CriarArquivoTemporario(const std::string& prefixo) {
    std::string p;
    for (char ch : prefixo)
        if (std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '-') p += ch;
    const std::filesystem::path pasta = std::filesystem::temp_directory_path();
    std::random_device rd;
    std::mt19937_64 g((static_cast<std::uint64_t>(rd()) << 32) ^ rd());
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        char sufixo[17];
        std::snprintf(sufixo, sizeof sufixo, "%016llx", static_cast<unsigned long long>(g()));
        const std::string nome = (pasta / ("nrw-" + p + "-" + sufixo + ".db")).string();
        // "x": created here or not at all, so a name another run took is never shared.
        if (std::FILE* f = std::fopen(nome.c_str(), "wbx")) {
            std::fclose(f);
            return nome;
        }
    }
    throw rtl::Exception("Não foi possível criar um arquivo temporário em " + pasta.string());
}

TArquivoTemporario::~TArquivoTemporario() {
    std::error_code ec;
    std::filesystem::remove(Nome, ec);
}

std::unique_ptr<TnClientDataSet> ConsultarEmArquivo(TnConexao& conexao, const std::string& sql,
                                                    const rtl::TVariantArray& valores, const std::string& arquivo,
                                                    const TConsultaEmArquivo& como) {
    std::vector<TFieldDef> defs;
    std::optional<TnLinhasSQLite> linhas;
    const auto abrir = [&] {
        if (como.AoLerCampos) como.AoLerCampos(defs);
        std::vector<TFieldDef> colunas = defs;
        for (TFieldDef& d : colunas) {
            const bool data = d.DataType == TFieldType::ftDate || d.DataType == TFieldType::ftDateTime;
            d.DataType = data ? TFieldType::ftDateTime : TFieldType::ftUnknown;
            d.Size = 0;
        }
        colunas.insert(colunas.end(), como.Extras.begin(), como.Extras.end());
        linhas.emplace(arquivo, "LINHAS", std::move(colunas));
    };
    const TConsultaEmArquivo::TGravar gravar = [&](std::vector<rtl::Variant> l) { linhas->Acrescentar(std::move(l)); };
    conexao.ConsultarPorLotes(sql, valores, defs, [&](std::vector<std::vector<rtl::Variant>>& lote) {
        if (!linhas) abrir();
        for (std::vector<rtl::Variant>& l : lote) {
            l.resize(defs.size() + como.Extras.size(), rtl::Variant(0LL));
            if (como.Passo)
                como.Passo(l, gravar);
            else
                linhas->Acrescentar(std::move(l));
        }
    });
    // A query without rows still has its fields (and an empty table).
    if (!linhas) abrir();
    defs.insert(defs.end(), como.Extras.begin(), como.Extras.end());
    auto ds = std::make_unique<TnClientDataSet>();
    ds->Carregar(defs, {});
    ds->ListarPorConsulta(linhas->Listador(), linhas->Contador(), true);
    ds->LerAdiante(linhas->Leitura());
    return ds;
}

std::unique_ptr<TnFDTableSQLite> CopiarTabelaSQLite(TnFDTableSQLite& origem, const std::string& sufixo) {
    origem.Gravar();
    auto copia = std::make_unique<TnFDTableSQLite>();
    const std::string arquivo = CriarArquivoTemporario(sufixo);
    copia->SetDatabase(arquivo);
    copia->ApagarArquivoAoLiberar(true);
    std::error_code ec;
    if (std::filesystem::equivalent(origem.Database(), arquivo, ec))
        throw rtl::Exception("A cópia de " + origem.Database() + " não pode ser o próprio arquivo");
    copia->SetTableName(origem.TableName());
    copia->SetName(origem.Name());
    // The source's rows, in its file's order, make the copy's file: the
    // source's own file may still be being written.
    TnClientDataSet todas;
    todas.ClonarCursor(origem);
    std::vector<std::vector<rtl::Variant>> rows;
    rows.reserve(static_cast<std::size_t>(todas.RecordCount()));
    for (todas.First(); !todas.Eof(); todas.Next()) rows.push_back(todas.ValoresAtuais());
    copia->CriarAoFundo(origem.Definicoes(), std::move(rows));
    if (!origem.IndexFieldNames().empty()) copia->SetIndexFieldNames(origem.IndexFieldNames());
    return copia;
}

}  // namespace Nutildb
