#pragma once
// The host's database connection. One interface, an SQLite backend (the
// embedded default) and a Firebird one (TnConexaoFirebird.h).
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Exception.h"
#include "TnClientDataSet.h"
#include "TObject.h"
#include "Variant.h"

struct sqlite3;

// Kind of connection, as PegarTipoCon reports it.
constexpr int TIPOCON_SQLITE = 1;
constexpr int TIPOCON_FIREBIRD = 2;

// A commit whose outcome is not known (the engine stopped answering while
// it ran): what it wrote may or may not be in the database.
class ECommitIncerto : public rtl::Exception {
public:
    using Exception::Exception;
    const char* ClassName() const noexcept override { return "ECommitIncerto"; }
};

class TnConexao : public rtl::TObject {
public:
    // Runs a SELECT whose markers (:name) take one value per distinct name, in
    // order of first appearance; fills dest with typed fields and rows.
    virtual void Consultar(const std::string& sql, const rtl::TVariantArray& valores, TnClientDataSet& dest) = 0;
    // The same SELECT as its columns and typed rows, without a table: for a
    // reader that moves the rows on.
    virtual void ConsultarLinhas(const std::string& sql, const rtl::TVariantArray& valores, std::vector<TFieldDef>& defs,
                                 std::vector<std::vector<rtl::Variant>>& rows);
    // The same rows a stretch at a time, each stretch handed over as it is
    // read (the receiver may move its rows away): a reader that keeps part
    // of each row holds no copy of the whole result.
    using TReceberLote = std::function<void(std::vector<std::vector<rtl::Variant>>&)>;
    virtual void ConsultarPorLotes(const std::string& sql, const rtl::TVariantArray& valores,
                                   std::vector<TFieldDef>& defs, const TReceberLote& receber);
    // A column the select names twice (the same value shown twice) is the
    // field NAME_1 the second time, NAME_2 the third, as the host's data
    // layer names them: a result's fields never share a name.
    static void NomearRepetidas(std::vector<TFieldDef>& defs);
    // Runs a statement that changes data; returns the rows changed.
    virtual int Executar(const std::string& sql, const rtl::TVariantArray& valores) = 0;
    virtual int PegarTipoCon() const = 0;
    // Runs a script of statements without markers (schema, fixtures).
    virtual void ExecutarScript(const std::string& sql) = 0;
    // How long a statement waits for another process's lock before it fails
    // with "O banco de dados está em uso".
    virtual void DefinirEspera(int milissegundos) = 0;
    virtual const std::string& Arquivo() const = 0;

    // One transaction at a time: a start inside one joins it.
    void StartTransaction();
    void Commit();
    void Rollback();
    bool InTransaction() const { return FTransacao; }

    // The host holds the commit of what a run writes until the run's output
    // is delivered: Commit then leaves the transaction open and pending, and
    // the host ends it with ConfirmarPendente (output complete) or Rollback.
    void ReterCommit(bool reter) { FReter = reter; }
    bool CommitPendente() const { return FPendente; }
    void ConfirmarPendente();

protected:
    virtual void IniciarTransacao() = 0;
    virtual void ConfirmarTransacao() = 0;
    virtual void DesfazerTransacao() = 0;
    // Consultar through ConsultarLinhas: the rows into dest, with the order
    // of the SELECT and the connection it came from.
    void ConsultarPorLinhas(const std::string& sql, const rtl::TVariantArray& valores, TnClientDataSet& dest);
    // Rows of a lot when a backend reads them a lot at a time.
    static constexpr std::size_t kLote = 4096;

private:
    bool FTransacao = false;
    bool FReter = false;
    bool FPendente = false;
};

class TnConexaoSQLite : public TnConexao {
public:
    // Opens an existing database file; with criar, creates it when missing.
    // Raises "Não foi possível abrir o banco de dados 'x': motivo".
    explicit TnConexaoSQLite(const std::string& arquivo, bool criar = false);
    ~TnConexaoSQLite() override;

    void Consultar(const std::string& sql, const rtl::TVariantArray& valores, TnClientDataSet& dest) override;
    void ConsultarLinhas(const std::string& sql, const rtl::TVariantArray& valores, std::vector<TFieldDef>& defs,
                         std::vector<std::vector<rtl::Variant>>& rows) override;
    void ConsultarPorLotes(const std::string& sql, const rtl::TVariantArray& valores, std::vector<TFieldDef>& defs,
                           const TReceberLote& receber) override;
    int Executar(const std::string& sql, const rtl::TVariantArray& valores) override;
    int PegarTipoCon() const override { return TIPOCON_SQLITE; }
    void ExecutarScript(const std::string& sql) override;
    const std::string& Arquivo() const override { return FArquivo; }
    void DefinirEspera(int milissegundos) override;
    static constexpr int EsperaPadrao = 30000;

protected:
    void IniciarTransacao() override;
    void ConfirmarTransacao() override;
    void DesfazerTransacao() override;

private:
    // The queries a run repeats are prepared once: their statement and
    // markers, by the query's text.
    struct TPreparado;
    TPreparado& Preparado(const std::string& sql);
    // The rows of a SELECT, lote at a time (0: all at once).
    void Ler(const std::string& sql, const rtl::TVariantArray& valores, std::vector<TFieldDef>& defs,
             std::size_t lote, const TReceberLote& receber);
    static void Converter(const std::string& sql, const TFieldDef& def, rtl::Variant& v);
    void Finalizar();
    struct TSoma;
    void RelancarErroDeFuncao();
    // The error of a function of ours that stopped the current statement.
    std::exception_ptr FErroDeFuncao;
    sqlite3* FDb = nullptr;
    std::string FArquivo;
    int FEspera = EsperaPadrao;
    std::unordered_map<std::string, std::unique_ptr<TPreparado>> FPreparados;
};

// Data module of the host's connection: holds the default connection, which
// the host sets before a report runs.
// A transaction of its own when none is open: Confirmar commits it, and
// leaving the scope without that (a failure) undoes it. Inside a transaction
// already open it does nothing: whoever opened that one ends it.
class TnTransacao {
public:
    explicit TnTransacao(TnConexao& conexao);
    ~TnTransacao();
    TnTransacao(const TnTransacao&) = delete;
    TnTransacao& operator=(const TnTransacao&) = delete;
    void Confirmar();

private:
    TnConexao& FConexao;
    bool FPropria;
    bool FAberta;
};

class TnDMConexao : public rtl::TComponent {
public:
    explicit TnDMConexao(std::unique_ptr<TnConexao> conexao);
    ~TnDMConexao() override;
    TnConexao& Conexao() const;

    // Transactions of the host, by number. The read-only ones cost nothing on
    // the embedded database: every statement reads what was committed.
    void StartTransaction(int id = 1, bool = true, bool = false) { (void)id; FConexao->StartTransaction(); }
    void CommitAll(int id = 1) { (void)id; FConexao->Commit(); }
    void RollBack(int id = 1) { (void)id; FConexao->Rollback(); }
    void StartTransactionRO(int id = 1) { (void)id; }
    void CommitRO(int id = 1) { (void)id; }
    bool InTransaction() const { return FConexao->InTransaction(); }
    int PegarTipoCon() const { return FConexao->PegarTipoCon(); }
    // A SELECT into a dataset owned by the caller, with a value for each
    // marker as Consultar takes them.
    TnClientDataSetPtr ExecuteQuery(const std::string& sql, const rtl::TVariantArray& valores = {});
    // The same, for a result read once and freed.
    TnClientDataSetPtr ExecuteQueryView(const std::string& sql, const rtl::TVariantArray& valores = {}) {
        return ExecuteQuery(sql, valores);
    }

private:
    std::unique_ptr<TnConexao> FConexao;
};

// The default connection module; nullptr until the host sets one.
extern TnDMConexao* nDMConexao;
// The default connection; raises when the host set none.
TnConexao& ConexaoPadrao();

namespace Ndmconexao_u {
// Kind of the host's connection (1 for SQLite, 2 for Firebird).
int PegarTipoCon();
}  // namespace Ndmconexao_u
