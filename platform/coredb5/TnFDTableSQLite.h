#pragma once
// A table of an SQLite database file held as a client dataset: opening it
// reads the table's rows and columns, Gravar writes the rows it holds back
// (edits and deletions included), so that a copy of the file taken later
// sees them. Searches, ranges, filters and indexes are the client dataset's.
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "TnClientDataSet.h"

class TnConexao;

class TnFDTableSQLite : public TnClientDataSet {
public:
    explicit TnFDTableSQLite(rtl::TComponent* AOwner = nullptr);
    ~TnFDTableSQLite() override;

    void SetDatabase(const std::string& arquivo) { FDatabase = arquivo; }
    const std::string& Database() const { return FDatabase; }
    void SetTableName(const std::string& tabela) { FTableName = tabela; }
    const std::string& TableName() const { return FTableName; }

    // Reads the table's rows and columns from the file (the index set
    // before stays).
    void Open();
    // Writes the rows held into the file's table, in place of its rows,
    // whatever filter or range is on.
    void Gravar();
    // The file is deleted when the table is freed (a copy of its own).
    void ApagarArquivoAoLiberar(bool apagar) { FApagar = apagar; }

    // A new table in the file (replacing one of that name) with the
    // columns and rows, then held by this object: the rows are moved in,
    // not read back.
    void Criar(const std::vector<TFieldDef>& defs, std::vector<std::vector<rtl::Variant>> rows);
    // Criar with the file's table written on a thread of its own, while the
    // table is read: whatever touches the file next (Open, Gravar, a copy,
    // the next Criar, freeing the table) waits for it, and a failed write
    // raises there.
    void CriarAoFundo(const std::vector<TFieldDef>& defs, std::vector<std::vector<rtl::Variant>> rows);
    // Waits for a write under way; a failed one raises.
    void Concluir();
    // Makes the file's table (replacing one of that name) with the rows,
    // touching no table object.
    static void Escrever(const std::string& arquivo, const std::string& tabela, const std::vector<TFieldDef>& defs,
                         const std::vector<std::vector<rtl::Variant>>& rows);
    // Holds rows that the table's file has.
    void Assumir(const std::vector<TFieldDef>& defs, std::vector<std::vector<rtl::Variant>> rows);

private:
    std::future<void> FEscrita;
    std::string FDatabase, FTableName;
    bool FApagar = false;
    // The rows as the file last had them (read, made or written).
    std::pair<const void*, std::uint64_t> FGravadas{nullptr, 0};
};

// A provider's rows written to a table of an SQLite file as they are read,
// and given back to a client dataset a group at a time
// (TnClientDataSet::ListarPorConsulta): a period of lines is never held at
// once. Besides the dataset's fields the table may keep other columns, only
// to narrow by (a line's document columns). A group is found through an
// index on its columns, made the first time they are asked for.
class TnLinhasSQLite {
public:
    // A new table (replacing one of that name) in the file.
    TnLinhasSQLite(const std::string& arquivo, const std::string& tabela, std::vector<TFieldDef> campos,
                   std::vector<TFieldDef> extras = {});
    // A row: the fields' values, then the other columns', each taken to its
    // column's kind. Rows are written a lot at a time on a thread of the
    // file's; a fault raises here or when the rows are first listed.
    void Acrescentar(std::vector<rtl::Variant> valores);
    // Another table of the same file, written in the same transaction.
    TnLinhasSQLite(const TnLinhasSQLite& mesmoArquivo, const std::string& tabela, std::vector<TFieldDef> campos,
                   std::vector<TFieldDef> extras = {});
    // What was written is there to read; the lister keeps the table open.
    TnClientDataSet::TListarTrecho Listador();
    std::function<std::int64_t()> Contador();
    // Walks in lots (TnClientDataSet::LerAdiante).
    TnClientDataSet::TAbrirLeitura Leitura();

    struct TEstado;
    struct TArquivo;

private:
    TnLinhasSQLite(std::shared_ptr<TArquivo> banco, const std::string& arquivo, const std::string& tabela,
                   std::vector<TFieldDef> campos, std::vector<TFieldDef> extras);
    std::shared_ptr<TEstado> FEstado;
};

namespace Nutildb {

// A component as an SQLite table; anything else raises.
TnFDTableSQLite* FDTSQLite(rtl::TComponent* c);
// A new, empty file of its own in the system's temporary folder, named
// after the prefix: two runs at once never get the same one.
std::string CriarArquivoTemporario(const std::string& prefixo);
// Such a file, deleted when freed: it goes after the tables that read it.
struct TArquivoTemporario {
    explicit TArquivoTemporario(const std::string& prefixo) : Nome(CriarArquivoTemporario(prefixo)) {}
    ~TArquivoTemporario();
    TArquivoTemporario(const TArquivoTemporario&) = delete;
    TArquivoTemporario& operator=(const TArquivoTemporario&) = delete;
    const std::string Nome;
};
// A query of the host's connection written to a table of the file as the
// query gives its rows, then listed back a lot at a time
// (TnClientDataSet::ListarPorConsulta, LerAdiante): a period's lines are
// never held at once. The dataset has the query's fields; the file keeps
// each value as the query gave it (a date as its moment, any other value
// untouched by a column's kind, so no text is cut by a declared size).
struct TConsultaEmArquivo {
    // Columns after the query's, 0 unless the step sets them.
    std::vector<TFieldDef> Extras;
    // Told the query's fields before the first row.
    std::function<void(const std::vector<TFieldDef>&)> AoLerCampos;
    // Each row, with room for the extras, written by gravar (the step may
    // write more than one row of it); without a step it is written as read.
    using TGravar = std::function<void(std::vector<rtl::Variant>)>;
    std::function<void(std::vector<rtl::Variant>&, const TGravar&)> Passo;
};
std::unique_ptr<TnClientDataSet> ConsultarEmArquivo(TnConexao& conexao, const std::string& sql,
                                                    const rtl::TVariantArray& valores, const std::string& arquivo,
                                                    const TConsultaEmArquivo& como = {});
// A copy of the table, owned by the caller, in a file of its own in the
// temporary folder (never the source's): the same table name, rows and
// index. The source's changed rows are written back first; the copy's file
// is written from the rows the source holds now (CriarAoFundo) and goes
// with the copy.
std::unique_ptr<TnFDTableSQLite> CopiarTabelaSQLite(TnFDTableSQLite& origem, const std::string& sufixo);

}  // namespace Nutildb
