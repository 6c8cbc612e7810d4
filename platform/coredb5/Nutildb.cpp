/*
 * Runs SQL on the connection given, or on ConexaoPadrao when there is none, and returns results as
 * client datasets owned through their smart pointer. RefreshSQL refills an existing dataset from
 * the statement and connection that dataset holds, so it takes only new values. The Mem variants
 * forward to the plain ones.
 */
#include "Nutildb.h"

#include <memory>

#include "Exception.h"
#include "nDMConexao.h"

namespace Nutildb {

TnClientDataSetPtr ExecutarSQL(const std::string& sql, const rtl::TVariantArray& values, bool, bool, int,
                               const std::string&, TnConexao* conexao, bool) {
    TnConexao& c = conexao ? *conexao : ConexaoPadrao();
    auto ds = std::make_unique<TnClientDataSet>();
    c.Consultar(sql, values, *ds);
    return ds;
}

TnClientDataSetPtr ExecutarSQLMem(const std::string& sql, const rtl::TVariantArray& values, bool b1, bool b2,
                                  int count, const std::string& s, TnConexao* conexao, bool b3) {
    return ExecutarSQL(sql, values, b1, b2, count, s, conexao, b3);
}

void LerSQLPorLotes(const std::string& sql, const rtl::TVariantArray& values, const TReceberLinhas& receber,
                    TnConexao* conexao) {
    TnConexao& c = conexao ? *conexao : ConexaoPadrao();
    std::vector<TFieldDef> defs;
    // The batch is passed on as a non-const reference, so the receiver may move rows out of it;
    // defs is captured by reference and handed over with each batch.
    c.ConsultarPorLotes(sql, values, defs, [&](std::vector<std::vector<rtl::Variant>>& lote) { receber(defs, lote); });
}

void RefreshSQL(TnClientDataSet* ds, const rtl::TVariantArray& values, bool) {
    if (!ds) throw rtl::Exception("RefreshSQL: tabela inexistente");
    if (ds->CommandText().empty()) throw rtl::Exception("RefreshSQL: " + ds->DescribeName() + " não veio de um comando SQL");
    TnConexao& c = ds->Conexao() ? *ds->Conexao() : ConexaoPadrao();
    // A copy of the text, because ds is both the source of the statement and the target that
    // Consultar fills.
    std::string sql = ds->CommandText();
    c.Consultar(sql, values, *ds);
}

void DestruirSQL(TnClientDataSetPtr& ds) { ds.reset(); }

void RefreshSQLMem(TnClientDataSetMem* ds, const rtl::TVariantArray& values, bool b) { RefreshSQL(ds, values, b); }

TnClientDataSetPtr PegarRegistroSQL(const std::string& sql, const rtl::TVariantArray& values) {
    TnClientDataSetPtr ds = ExecutarSQL(sql, values);
    // Only the first row is the lookup's.
    if (ds->RecordCount() > 1) {
        // Deletes from the end so that the first row is the one left: of three rows the third
        // goes, then the second. Last is repeated since each Delete changes the current row. An
        // empty result skips this and is returned empty.
        ds->Last();
        while (ds->RecordCount() > 1) {
            ds->Delete();
            ds->Last();
        }
    }
    ds->First();
    return ds;
}

TnClientDataSet* CDS(rtl::TComponent* c) {
    // dynamic_cast of a null pointer gives null, so a null component raises here too, reported as
    // nil.
    auto* ds = dynamic_cast<TnClientDataSet*>(c);
    if (!ds) throw rtl::Exception(std::string("O componente ") + (c ? "'" + c->Name() + "'" : "nil") + " não é uma tabela");
    return ds;
}
TnClientDataSetMem* CDSM(rtl::TComponent* c) { return CDS(c); }
bool EhCDS(rtl::TComponent* c) { return dynamic_cast<TnClientDataSet*>(c) != nullptr; }
bool EhCDSM(rtl::TComponent* c) { return EhCDS(c); }

TnClientDataSetPtr CloneCDS(TnClientDataSet* ds, bool compartilhar) {
    auto out = std::make_unique<TnClientDataSet>();
    // A shared clone works on the rows of ds, so edits through either cursor concern both; the
    // other branch copies rows and indexes.
    if (compartilhar) {
        out->ClonarCursor(*ds);
    } else {
        out->CopiarDe(*ds);
        out->CopiarIndices(*ds);
    }
    out->SetName(ds->Name());
    return out;
}

// Neither pointer is tested, so both must be set.
void CopyDataCDS(TnClientDataSet* src, TnClientDataSet* dst) { dst->CopiarDe(*src); }

int ExecutarComando(const std::string& sql, const rtl::TVariantArray& values, TnConexao* conexao) {
    TnConexao& c = conexao ? *conexao : ConexaoPadrao();
    return c.Executar(sql, values);
}

}  // namespace Nutildb
