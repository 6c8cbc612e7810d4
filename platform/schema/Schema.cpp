#include "Schema.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "AoSair.h"
#include "Exception.h"
#include "SysUtils.h"
#include "OpcoesIcms.h"
#include "SchemaSql.h"
#include "TnConexaoFirebird.h"
#include "TnTabelasResultado.h"
#include "nDMConexao.h"

namespace Schema {

namespace {
// The groups' SQL with the providers' result tables of each group after it:
// the base groups in their order, then every other group by name (the ICMS
// option tables among them).
std::string MontarDdl() {
    const auto grupos = SchemaSql::Grupos();
    const auto resultados = Providers::Resultados();
    std::vector<std::string> nomes, outros{kGrupoOpcoesIcms};
    for (const auto& g : grupos) (g.Base ? nomes : outros).push_back(g.Nome);
    for (const auto& r : resultados)
        if (std::find(nomes.begin(), nomes.end(), r.Grupo) == nomes.end()) outros.push_back(r.Grupo);
    std::sort(outros.begin(), outros.end());
    outros.erase(std::unique(outros.begin(), outros.end()), outros.end());
    nomes.insert(nomes.end(), outros.begin(), outros.end());
    std::string ddl;
    for (const auto& nome : nomes) {
        for (const auto& g : grupos)
            if (g.Nome == nome) ddl += g.Texto;
        if (nome == kGrupoOpcoesIcms) ddl += DdlOpcoesIcms();
        for (const auto& r : resultados)
            if (r.Grupo == nome) ddl += "-- " + nome + ": result tables\n" + Providers::DdlResultados(r) + "\n";
    }
    return ddl;
}
}  // namespace

const std::string& Ddl() {
    static const std::string ddl = MontarDdl();
    return ddl;
}

const std::string& SqlCursorEstab() {
    static const std::string sql = SchemaSql::CursorEstab();
    return sql;
}

void CriarTabelas(TnConexao& conexao) {
    conexao.ExecutarScript(Ddl());
    if (conexao.PegarTipoCon() == TIPOCON_FIREBIRD) conexao.ExecutarScript(TnConexaoFirebird::ObjetosProprios());
}

void CopiarDados(TnConexaoSQLite& origem, TnConexao& destino) {
    TnClientDataSet tabelas;
    // In the order they were made: a table comes after those it refers to.
    origem.Consultar("select name from sqlite_master where type = 'table' and name not like 'sqlite%' order by rowid",
                     {}, tabelas);
    TnTransacao transacao(destino);
    for (tabelas.First(); !tabelas.Eof(); tabelas.Next()) {
        const std::string tabela = tabelas.Fields(0)->AsString();
        std::vector<TFieldDef> defs;
        std::vector<std::vector<rtl::Variant>> linhas;
        origem.ConsultarLinhas("select * from " + tabela, {}, defs, linhas);
        if (linhas.empty()) continue;
        std::string colunas, marcadores;
        for (std::size_t i = 0; i < defs.size(); ++i) {
            colunas += (i ? ", " : "") + defs[i].Name;
            marcadores += (i ? ", :c" : ":c") + std::to_string(i);
        }
        const std::string sql = "insert into " + tabela + " (" + colunas + ") values (" + marcadores + ")";
        for (const auto& l : linhas) destino.Executar(sql, l);
    }
    transacao.Confirmar();
}

void CriarBancoDemo(const std::string& arquivo, bool firebird) {
    namespace fs = std::filesystem;
    fs::path destino(arquivo);
    fs::path temp = destino;
    temp += ".tmp";
    // A Firebird demo holds the rows of the SQLite one.
    firebird = firebird || EhArquivoFirebird(arquivo);
    fs::path sqlite = temp;
    if (firebird) sqlite += ".db";
    std::error_code ec;
    fs::remove(temp, ec);
    fs::remove(sqlite, ec);
    // A demo that failed half-way leaves no file behind.
    auto limpar = rtl::AoSair([&] {
        fs::remove(temp, ec);
        fs::remove(sqlite, ec);
    });
    {
        TnConexaoSQLite c(sqlite.string(), true);
        c.StartTransaction();
        CriarTabelas(c);
        InserirDemo(c);
        c.Commit();
        if (firebird) {
            // Filled without waiting for the disk at each page, then
            // durable as any host database.
            TnConexaoFirebird f(temp.string(), true, false);
            CriarTabelas(f);
            CopiarDados(c, f);
        }
    }
    if (firebird) {
        TnConexaoFirebird::DefinirGravacaoSincrona(temp.string(), true);
        fs::remove(sqlite, ec);
    }
    limpar.Cancelar();
    fs::rename(temp, destino, ec);
    if (ec) {
        fs::remove(temp, ec);
        throw rtl::Exception("Não foi possível gravar o banco de demonstração em '" + arquivo + "': " + rtl::MotivoErroArquivo(ec.value()));
    }
}

}  // namespace Schema
