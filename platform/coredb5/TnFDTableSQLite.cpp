#include "TnFDTableSQLite.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

#include "SqliteValor.h"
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
        if (sqlite3_open_v2(arquivo.c_str(), &FDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            Falha("abrir");
        sqlite3_busy_timeout(FDb, TnConexaoSQLite::EsperaPadrao);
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
        for (const auto& r : rows) {
            for (std::size_t k = 0; k < colunas; ++k)
                if (LigarValorSQLite(st, static_cast<int>(k) + 1, k < r.size() ? r[k] : rtl::Variant()) != SQLITE_OK)
                    Falha("bind");
            if (sqlite3_step(st) != SQLITE_DONE) Falha(sql);
            sqlite3_reset(st);
            sqlite3_clear_bindings(st);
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
    if (FApagar && !FDatabase.empty()) {
        std::error_code ec;
        std::filesystem::remove(FDatabase, ec);
    }
}

void TnFDTableSQLite::Open() {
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
}

void TnFDTableSQLite::Criar(const std::vector<TFieldDef>& defs, std::vector<std::vector<rtl::Variant>> rows) {
    const std::string tabela = Identificador(FTableName);
    std::string ddl = "drop table if exists " + tabela + "; create table " + tabela + " (";
    for (std::size_t i = 0; i < defs.size(); ++i)
        ddl += (i ? ", " : "") + Identificador(defs[i].Name) + " " + TipoSql(defs[i]);
    ::Gravar(FDatabase, tabela, ddl + ")", defs.size(), rows);
    Carregar(defs, std::move(rows));
}

void TnFDTableSQLite::Gravar() {
    const std::string tabela = Identificador(FTableName);
    if (!Active()) return;
    // A cursor of its own walks every row, whatever this one's filter,
    // range or master show.
    TnClientDataSet todas;
    todas.ClonarCursor(*this);
    std::vector<std::vector<rtl::Variant>> rows;
    rows.reserve(static_cast<std::size_t>(todas.RecordCount()));
    for (todas.First(); !todas.Eof(); todas.Next()) rows.push_back(todas.ValoresAtuais());
    ::Gravar(FDatabase, tabela, "", static_cast<std::size_t>(FieldCount()), rows);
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

std::unique_ptr<TnFDTableSQLite> CopiarTabelaSQLite(TnFDTableSQLite& origem, const std::string& sufixo) {
    origem.Gravar();
    auto copia = std::make_unique<TnFDTableSQLite>();
    const std::string arquivo = CriarArquivoTemporario(sufixo);
    copia->SetDatabase(arquivo);
    copia->ApagarArquivoAoLiberar(true);
    std::error_code ec;
    if (std::filesystem::equivalent(origem.Database(), arquivo, ec))
        throw rtl::Exception("A cópia de " + origem.Database() + " não pode ser o próprio arquivo");
    std::filesystem::copy_file(origem.Database(), arquivo, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) throw rtl::Exception("Não foi possível copiar " + origem.Database() + " para " + arquivo + ": " + ec.message());
    copia->SetTableName(origem.TableName());
    copia->SetName(origem.Name());
    copia->Open();
    if (!origem.IndexFieldNames().empty()) copia->SetIndexFieldNames(origem.IndexFieldNames());
    return copia;
}

}  // namespace Nutildb
