/*
 * Collects the result-table declarations that providers register and turns them into DDL text. The
 * builder functions add standard columns, and in most cases matching key columns, around those a
 * provider names. Declarations gather in one process-wide list in the order registration happens
 * to run. Reading the list sorts and checks a copy, so a clash raises on reading and not on
 * registering. The DDL step works on one declaration at a time and does no checking itself.
 */
#include "TnTabelasResultado.h"

#include <algorithm>
#include <set>

#include "Exception.h"
#include "SysUtils.h"

namespace Providers {

namespace {
// The vector is a static inside the function so that it is built on first use. Registrations can
// run from initialisers in other source files, and the language fixes no order between files.
std::vector<TnResultadosProvedor>& Registrados() {
    static std::vector<TnResultadosProvedor> r;
    return r;
}

std::string Juntar(const std::vector<std::string>& nomes) {
    std::string s;
    for (const auto& n : nomes) s += (s.empty() ? "" : ", ") + n;
    return s;
}
}  // namespace

TnTabelaResultado TabelaDoPeriodo(std::string nome, std::vector<TnColunaResultado> colunas, std::vector<std::string> chave,
                                  std::vector<TnVisaoResultado> visoes) {
    std::vector<TnColunaResultado> todas{
        {"CODIGOEMPRESA", "INTEGER", true}, {"CODIGOESTAB", "INTEGER", true}, {"DATAPERIODO", "DATE", true}};
    todas.insert(todas.end(), colunas.begin(), colunas.end());
    // An empty key stays empty and later yields no PRIMARY KEY clause. Otherwise {"SEQ"} becomes
    // CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ.
    if (!chave.empty()) chave.insert(chave.begin(), {"CODIGOEMPRESA", "CODIGOESTAB", "DATAPERIODO"});
    return {std::move(nome), std::move(todas), std::move(chave), std::move(visoes)};
}

TnTabelaResultado TabelaDeDemonstrativoMensal(std::string nome, std::vector<TnColunaResultado> selecao) {
    std::vector<std::string> chave;
    // The key is read from the selection before the fixed columns join it below; the other way
    // round, the nullable SEQ and VALOR would enter the key.
    for (const auto& c : selecao) chave.push_back(c.Nome);
    chave.insert(chave.end(), {"COMPETENCIA", "ORDEM"});
    selecao.insert(selecao.end(), {{"COMPETENCIA", "DATE", true},
                                   {"ORDEM", "INTEGER", true},
                                   {"SEQ", "VARCHAR(10)"},
                                   {"DESCRICAO", "VARCHAR(200)", true},
                                   {"TIPO", "INTEGER", false, "0"},
                                   {"VALOR", "DOUBLE PRECISION"}});
    return {std::move(nome), std::move(selecao), std::move(chave)};
}

TnTabelaResultado TabelaDeBlocos(std::string nome, bool comChave) {
    return TabelaDoPeriodo(std::move(nome),
                           {{"DATASET", "VARCHAR(40)", true},
                            {"LINHA", "INTEGER", true},
                            {"CAMPO", "VARCHAR(40)", true},
                            {"VALOR", "VARCHAR(300)"}},
                           comChave ? std::vector<std::string>{"DATASET", "LINHA", "CAMPO"} : std::vector<std::string>{});
}

TnTabelaResultado TabelaDeDebitos(std::string nome) {
    return TabelaDoPeriodo(std::move(nome),
                           {{"SEQ", "INTEGER", true},
                            {"DATAVENCIMENTO", "DATE"},
                            {"CODIGOIMPOSTO", "INTEGER"},
                            {"VALORDEBITO", "DOUBLE PRECISION"}},
                           {"SEQ"});
}

TnTabelaResultado TabelaDeMovimentoCFOP(std::string nome, std::string colunaCFOP, std::vector<TnVisaoResultado> visoes,
                                        std::vector<TnColunaResultado> apos) {
    std::vector<TnColunaResultado> colunas{
        {"TABELA", "VARCHAR(20)", true}, {"SEQ", "INTEGER", true}, {std::move(colunaCFOP), "VARCHAR(10)"}};
    for (auto& c : apos) colunas.push_back(std::move(c));
    // These columns carry a default but stay nullable: an insert that leaves one out stores 0,
    // while an explicit NULL is still accepted.
    for (const char* valor : {"VALORCONTABIL", "BASECALCULO", "VALORIMPOSTO", "ISENTAS", "OUTRAS"})
        colunas.push_back({valor, "DOUBLE PRECISION", false, "0"});
    return TabelaDoPeriodo(std::move(nome), std::move(colunas), {"TABELA", "SEQ"}, std::move(visoes));
}

// The constant true lets the call initialise a namespace-level constant, which is how
// NRW_REGISTRAR_RESULTADOS runs it.
bool RegistrarResultados(const TnResultadosProvedor& resultados) {
    Registrados().push_back(resultados);
    return true;
}

std::vector<TnResultadosProvedor> Resultados() { return OrdenarResultados(Registrados()); }

std::vector<TnResultadosProvedor> OrdenarResultados(std::vector<TnResultadosProvedor> r) {
    // Groups compare as text, so "g10" comes before "g2"; Ordem compares as a number.
    std::stable_sort(r.begin(), r.end(), [](const auto& a, const auto& b) {
        return a.Grupo != b.Grupo ? a.Grupo < b.Grupo : a.Ordem < b.Ordem;
    });
    std::set<std::string> nomes;
    for (std::size_t i = 0; i < r.size(); ++i) {
        // After the sort, equal pairs of group and order are neighbours, so comparing with the
        // previous entry finds every repeat.
        if (i > 0 && r[i].Grupo == r[i - 1].Grupo && r[i].Ordem == r[i - 1].Ordem)
            throw rtl::Exception("Duas declarações de tabelas de resultado no grupo '" + r[i].Grupo + "' com a ordem " +
                                 std::to_string(r[i].Ordem) + ".");
        for (const auto& t : r[i].Tabelas) {
            // Tables and views of all declarations share one set of upper-cased names, so "dp_x"
            // clashes with "DP_X", and a view clashes with a table.
            std::vector<std::string> desta{t.Nome};
            for (const auto& v : t.Visoes) desta.push_back(v.Nome);
            for (const auto& n : desta)
                if (!nomes.insert(rtl::UpperCase(n)).second)
                    throw rtl::Exception("A tabela de resultado '" + n + "' está declarada duas vezes.");
        }
    }
    return r;
}

std::string DdlResultados(const TnResultadosProvedor& resultados) {
    std::string ddl;
    for (const auto& t : resultados.Tabelas) {
        ddl += "CREATE TABLE " + t.Nome + " (";
        for (std::size_t i = 0; i < t.Colunas.size(); ++i) {
            const auto& c = t.Colunas[i];
            // Type, default and NOT NULL follow in that order: {"TIPO", "INTEGER", false, "0"}
            // gives "TIPO INTEGER DEFAULT 0". The parts go in as written, so a text default must
            // bring its own quotes.
            ddl += (i ? ",\n  " : "\n  ") + c.Nome + " " + c.Tipo;
            if (!c.Padrao.empty()) ddl += " DEFAULT " + c.Padrao;
            if (c.Obrigatoria) ddl += " NOT NULL";
        }
        if (!t.Chave.empty()) ddl += ",\n  PRIMARY KEY (" + Juntar(t.Chave) + ")";
        ddl += "\n);\n";
        // The closing semicolon is added here, so Consulta is given without one.
        for (const auto& v : t.Visoes) ddl += "CREATE VIEW " + v.Nome + " AS " + v.Consulta + ";\n";
    }
    return ddl;
}

}  // namespace Providers
