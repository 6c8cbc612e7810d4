#pragma once
// The host's own kind of database: a Firebird 3 file opened through the
// embedded engine (no server process). The reports' SQL runs on it as
// written; STRLEN and SUBSTR are stored functions of the database.
//
// The engine reads its settings from the folder that FIREBIRD names; when
// FIREBIRD is not set, the build's own folder (firebird/ beside bin/) is used,
// whose firebird.conf lets several processes share one file.
//
// Every wait on another process ends as on SQLite, with "o banco de dados está
// em uso por outro processo": a lock wait after the connection's wait (the
// engine's lock timeout), and a wait the engine leaves without end (its lock
// table left locked by a process killed inside it, a page held by a stopped
// process) once the engine's thread has shown no work for that wait and 5 s
// more. The connection is unusable after that, and the process ends without
// the engine's own shutdown, with its exit code.
#include <memory>
#include <string>
#include <vector>

#include "nDMConexao.h"

class TnConexaoFirebird : public TnConexao {
public:
    // Opens an existing database file; with criar, creates it when missing
    // (UTF8, dialect 3). sincrona false leaves the writes to the system's
    // cache: for scratch databases only.
    // Raises "Não foi possível abrir o banco de dados 'x': motivo".
    explicit TnConexaoFirebird(const std::string& arquivo, bool criar = false, bool sincrona = true);
    ~TnConexaoFirebird() override;
    // Sets whether a database's writes wait for the disk (a file made with
    // sincrona false, filled, then made durable).
    static void DefinirGravacaoSincrona(const std::string& arquivo, bool sincrona);

    void Consultar(const std::string& sql, const rtl::TVariantArray& valores, TnClientDataSet& dest) override;
    void ConsultarLinhas(const std::string& sql, const rtl::TVariantArray& valores, std::vector<TFieldDef>& defs,
                         std::vector<std::vector<rtl::Variant>>& rows) override;
    // A cursor of its own, a lot fetched a call: the lots go to the receiver
    // on the caller's thread, between the engine's calls.
    void ConsultarPorLotes(const std::string& sql, const rtl::TVariantArray& valores, std::vector<TFieldDef>& defs,
                           const TReceberLote& receber) override;
    int Executar(const std::string& sql, const rtl::TVariantArray& valores) override;
    int PegarTipoCon() const override { return TIPOCON_FIREBIRD; }
    // Statements separated by ";" (a trigger's or function's body is one
    // statement); a row list after VALUES runs as one INSERT a row.
    void ExecutarScript(const std::string& sql) override;
    void DefinirEspera(int milissegundos) override;
    const std::string& Arquivo() const override { return FArquivo; }

    // The table whose reservation makes writers take turns, as the write lock
    // of the embedded SQLite does.
    static constexpr const char* TabelaTrava = "NRWTRAVAESCRITA";
    // What every host database on Firebird holds besides the host tables:
    // the functions the reports call that the engine lacks (STRLEN,
    // SUBSTR), and the write-lock table.
    static const std::string& ObjetosProprios();

protected:
    void IniciarTransacao() override;
    void ConfirmarTransacao() override;
    void DesfazerTransacao() override;

private:
    struct TImpl;
    std::unique_ptr<TImpl> F;
    std::string FArquivo;
};

// A script's statements, split at the ";" that end them (quotes, comments
// and the bodies of triggers, procedures and functions kept whole), without
// the comments before them.
std::vector<std::string> DividirScript(const std::string& script);

// The rows of "INSERT ... VALUES (a), (b)" as one INSERT each (the
// statement itself when it has one row).
std::vector<std::string> LinhasDoInsert(const std::string& stmt);

// True for the files the Firebird backend opens (.fdb, .gdb).
bool EhArquivoFirebird(const std::string& arquivo);
// The connection for a database file: Firebird for .fdb and .gdb (or when
// firebird is set), SQLite otherwise.
std::unique_ptr<TnConexao> AbrirConexao(const std::string& arquivo, bool criar = false, bool firebird = false);
