/*
 * Gives each test a database file of its own, SQLite or Firebird as NRW_TESTE_BANCO says, and
 * makes it the default connection for as long as the object lives. On Firebird the script's
 * leading DDL picks a model file, built at its first use and copied for later tests with the same
 * DDL, and the remaining statements run on the copy. Fixture SQL written for SQLite passes through
 * a translation to single-row inserts there, while SQLite takes it unchanged. Connections close
 * before their files are copied or removed.
 */
#include "BancoTemporario.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>

#include "CaminhoTemporario.h"
#include "Exception.h"
#include "SqlMarcadores.h"
#include "SysUtils.h"
#include "TnConexaoFirebird.h"

namespace fs = std::filesystem;

namespace nrwteste {

namespace {

bool EhDDL(const std::string& s) {
    const std::string t = rtl::UpperCase(rtl::Trim(s));
    for (const char* p : {"CREATE ", "ALTER ", "DROP ", "RECREATE "})
        if (t.rfind(p, 0) == 0) return true;
    return false;
}

// The fixtures' "INSERT OR IGNORE" of SQLite, on Firebird: the INSERT, and a
// row already there left as it is.
bool SemIgnorar(std::string& sql) {
    // The upper-cased copy serves only the test; the cut is made on the original text, so literals
    // keep their case. The prefix has 17 characters: "insert or ignore into T" becomes "INSERT
    // into T".
    const std::string t = rtl::UpperCase(rtl::Trim(sql));
    if (t.rfind("INSERT OR IGNORE ", 0) != 0) return false;
    sql = "INSERT " + rtl::Trim(sql).substr(17);
    return true;
}

// A fixture's statement on Firebird: a row list as one INSERT a row, each
// with the values of its own markers.
void Inserir(TnConexao& c, std::string sql, const rtl::TVariantArray& valores) {
    const bool ignorar = SemIgnorar(sql);
    const auto linhas = LinhasDoInsert(sql);
    // Marker names of the whole statement, in the order valores follows; each row then picks its
    // own by name. With "(:a, :b), (:c, :a)" and {1, 2, 3}, the second row gets {3, 1}.
    const auto todos = PrepararMarcadores(sql).Nomes;
    for (const auto& linha : linhas) {
        rtl::TVariantArray v;
        for (const auto& nome : PrepararMarcadores(linha).Nomes)
            for (std::size_t k = 0; k < todos.size() && k < valores.size(); ++k)
                if (rtl::AnsiSameText(todos[k], nome)) v.push_back(valores[k]);
        try {
            c.Executar(linha, linhas.size() > 1 ? v : valores);
        } catch (const rtl::Exception& e) {
            // A duplicate key is swallowed only for an INSERT OR IGNORE, and the loop goes on to
            // the next row.
            if (!ignorar || e.Message().find("violation of PRIMARY or UNIQUE KEY") == std::string::npos) throw;
        }
    }
}

// The Firebird databases with a script's tables, made once a process and
// copied for each test: the tables cost more to make than a file to copy.
class TModelos {
public:
    ~TModelos() {
        std::error_code ec;
        for (const auto& [k, arquivo] : FArquivos) fs::remove(arquivo, ec);
    }
    std::string Modelo(const std::vector<std::string>& ddl) {
        std::string chave;
        for (const auto& s : ddl) chave += s + ";\n";
        // Held while the model is built, so a second thread asking for the same tables waits and
        // then finds the finished file.
        std::lock_guard<std::mutex> trava(FMutex);
        auto it = FArquivos.find(chave);
        if (it != FArquivos.end()) return it->second;
        const std::string arquivo = CaminhoTemporario("modelo.fdb");
        // The connection lives inside the try: it is closed before the file is copied or, after a
        // failure, removed. A failed build leaves no entry in the map, so the next call tries
        // again.
        try {
            TnConexaoFirebird c(arquivo, true, false);
            c.ExecutarScript(TnConexaoFirebird::ObjetosProprios());
            for (const auto& s : ddl) c.ExecutarScript(s);
        } catch (...) {
            std::error_code ec;
            fs::remove(arquivo, ec);
            throw;
        }
        return FArquivos.emplace(chave, arquivo).first->second;
    }

private:
    std::mutex FMutex;
    std::map<std::string, std::string> FArquivos;
};

TModelos& Modelos() {
    static TModelos m;
    return m;
}

}  // namespace

// The message of an rtl::Exception, or empty when f raises nothing; other exception types pass
// through.
std::string MensagemDoErro(const std::function<void()>& f) {
    try {
        f();
    } catch (const rtl::Exception& e) {
        return e.Message();
    }
    return "";
}

// Returns empty on success, otherwise the reason the demo cannot be used. A failure of the copy
// itself is thrown.
std::string CopiarBancoDemo(const std::string& destino) {
    const char* demo = std::getenv("NRW_DEMO_DB");
    if (!demo || !*demo)
        return "Sem o banco de demonstração dos testes: NRW_DEMO_DB não definido (o programa precisa de DEMO no "
               "seu nrw_test ou nrw_report_plugin e de rodar pelo ctest, que cria o banco uma vez no teste "
               "nrw_demo_db).";
    if (!fs::exists(demo))
        return std::string("O banco de demonstração dos testes não existe em ") + demo +
               " (o teste nrw_demo_db do ctest o cria).";
    fs::copy_file(demo, destino, fs::copy_options::overwrite_existing);
    return "";
}

bool TBancoTemporario::Firebird() {
    const char* v = std::getenv("NRW_TESTE_BANCO");
    return v && rtl::LowerCase(v) == "firebird";
}

TBancoTemporario::TBancoTemporario(const std::string& script)
    : FArquivo(CaminhoTemporario(Firebird() ? "banco.fdb" : "banco.db")) {
    try {
        if (Firebird()) {
            AbrirFirebird(script);
        } else {
            auto c = std::make_unique<TnConexaoSQLite>(FArquivo, true);
            FConexao = c.get();
            FDm = std::make_unique<TnDMConexao>(std::move(c));
            // One transaction: a file synced once, not once a table.
            if (!script.empty()) Sql(script);
        }
    } catch (...) {
        // The destructor does not run when the constructor throws, so the connection and file are
        // released here.
        FDm.reset();
        std::error_code ec;
        fs::remove(FArquivo, ec);
        throw;
    }
    nDMConexao = FDm.get();
}

// The script's leading DDL comes from the model; its rows run here.
void TBancoTemporario::AbrirFirebird(const std::string& script) {
    std::vector<std::string> ddl, resto;
    // Once one statement is not DDL, all later ones stay in resto, in script order: CREATE A,
    // INSERT, CREATE B puts only CREATE A in the model.
    for (const auto& s : DividirScript(script)) (resto.empty() && EhDDL(s) ? ddl : resto).push_back(s);
    fs::copy_file(Modelos().Modelo(ddl), FArquivo, fs::copy_options::overwrite_existing);
    auto c = std::make_unique<TnConexaoFirebird>(FArquivo);
    FConexao = c.get();
    FDm = std::make_unique<TnDMConexao>(std::move(c));
    std::string linhas;
    for (const auto& s : resto) linhas += s + ";\n";
    if (!linhas.empty()) Sql(linhas);
}

TBancoTemporario::~TBancoTemporario() {
    // Another instance may have become the default since; its pointer is left alone.
    if (nDMConexao == FDm.get()) nDMConexao = nullptr;
    FDm.reset();
    std::error_code ec;
    fs::remove(FArquivo, ec);
}

std::unique_ptr<TnConexao> TBancoTemporario::OutraConexao() const {
    if (Firebird()) return std::make_unique<TnConexaoFirebird>(FArquivo);
    return std::make_unique<TnConexaoSQLite>(FArquivo);
}

void TBancoTemporario::Sql(const std::string& script) {
    // Firebird makes a table at the commit of its statement: a script that
    // makes tables runs a statement at a time.
    bool ddl = false;
    if (Firebird())
        for (const auto& s : DividirScript(script)) ddl = ddl || EhDDL(s);
    auto rodar = [&] {
        if (!Firebird()) return FConexao->ExecutarScript(script);
        for (const auto& s : DividirScript(script)) {
            std::string sql = s;
            // SemIgnorar changes only the copy; Inserir gets the original, since it must see the
            // IGNORE itself.
            if (SemIgnorar(sql)) Inserir(*FConexao, s, {});
            else FConexao->ExecutarScript(s);
        }
    };
    // Inside an open transaction, a failure is left to whoever opened it.
    if (FConexao->InTransaction() || ddl) {
        rodar();
        return;
    }
    FConexao->StartTransaction();
    try {
        rodar();
    } catch (...) {
        FConexao->Rollback();
        throw;
    }
    FConexao->Commit();
}

void TBancoTemporario::Sql(const std::string& sql, const rtl::TVariantArray& valores) {
    if (Firebird()) Inserir(*FConexao, sql, valores);
    else FConexao->Executar(sql, valores);
}

void TBancoTemporario::Empresa(int codigo, const std::string& nome) {
    Sql("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (:c, :n)", {codigo, nome});
}

void TBancoTemporario::Estab(int empresa, int codigo, const std::string& nome, const std::string& uf, int tipoInscr,
                             const std::string& inscrFederal) {
    // Values follow the markers' first appearance, so uf goes last, unlike in the parameter list.
    Sql("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL, SIGLAESTADO) "
        "VALUES (:e, :c, :n, :t, :i, :uf)",
        {empresa, codigo, nome, tipoInscr, inscrFederal, uf});
}

}  // namespace nrwteste
