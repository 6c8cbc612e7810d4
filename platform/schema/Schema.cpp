#include "Schema.h"

#include <cstdio>
#include <filesystem>

#include "Exception.h"
#include "SysUtils.h"
#include "nDMConexao.h"
#include "SchemaSql.h"

namespace Schema {

const std::string& Ddl() {
    static const std::string ddl = SchemaSql::Ddl();
    return ddl;
}

const std::string& SqlCursorEstab() {
    static const std::string sql = SchemaSql::CursorEstab();
    return sql;
}

void CriarTabelas(TnConexaoSQLite& conexao) { conexao.ExecutarScript(Ddl()); }

void CriarBancoDemo(const std::string& arquivo) {
    namespace fs = std::filesystem;
    fs::path destino(arquivo);
    fs::path temp = destino;
    temp += ".tmp";
    std::error_code ec;
    fs::remove(temp, ec);
    try {
        TnConexaoSQLite c(temp.string(), true);
        c.StartTransaction();
        CriarTabelas(c);
        InserirDemo(c);
        c.Commit();
    } catch (...) {
        fs::remove(temp, ec);
        throw;
    }
    fs::rename(temp, destino, ec);
    if (ec) {
        fs::remove(temp, ec);
        throw rtl::Exception("Não foi possível gravar o banco de demonstração em '" + arquivo + "': " + rtl::MotivoErroArquivo(ec.value()));
    }
}

}  // namespace Schema
