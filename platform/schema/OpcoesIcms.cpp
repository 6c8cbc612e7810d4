#include "OpcoesIcms.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "TnTabelasResultado.h"

namespace Schema {

namespace {

// OPCAOICMS<UF>: an establishment's ICMS option of one state from
// DATAICMS<UF> on (APURAICMS<UF> '1': it assesses that state's ICMS). Every
// state's table has the same columns of size, establishment kind, regime
// (codes of each state's own) and the tax codes and variations of the ICMS,
// of its tax substitution and of the rate difference, then the state's own.
// SP, PE, MT and DF keep the option date their books read (DATAOPCAO, in
// their key) beside DATAICMS<UF>: a row of theirs gives both.
struct TOpcaoIcms {
    TOpcaoIcms(std::string estado, bool declarada = false, std::vector<std::string> existentes = {},
               std::vector<TnColunaResultado> proprias = {})
        : Estado(std::move(estado)), Declarada(declarada), Existentes(std::move(existentes)),
          Proprias(std::move(proprias)) {}
    std::string Estado;
    // Made by the state's own file, with these of the common columns; the
    // others are added here.
    bool Declarada = false;
    std::vector<std::string> Existentes;
    std::vector<TnColunaResultado> Proprias;
};

std::vector<TnColunaResultado> Par(const std::string& sufixo) {
    return {{"CODIGOIMPOSTO" + sufixo, "INTEGER"}, {"VARIACAOIMPOSTO" + sufixo, "INTEGER"}};
}

const std::vector<TOpcaoIcms>& Opcoes() {
    static const std::vector<TOpcaoIcms> opcoes = {
        {"RN"},
        {"CE"},
        {"MG", false, {}, {{"ESCRITCENTRALIZADA", "SMALLINT", false, "0"}}},  // 1: centralised books
        {"MA"},
        {"RO"},
        {"BA", false, {}, Par("FUNDOPOB")},
        {"RJ", false, {}, Par("FECP")},
        {"GO"},
        {"ES"},
        {"MS"},
        {"SE"},
        {"SC", true, {"DATAICMSSC", "APURAICMSSC", "REGIMEAPURACAO"}, Par("PRODEC")},
        {"RS", true, {"DATAICMSRS", "APURAICMSRS", "REGIMEAPURACAO", "TIPOESTABELECIMENTO"}},
        {"PR", true, {"DATAICMSPR", "APURAICMSPR", "REGIMEAPURACAO"}},
        {"AL", true, {"DATAICMSAL", "APURAICMSAL"}},
        {"PE", true, {}, Par("FECEP")},
        {"SP", true},
        {"MT", true, {"APURAICMSMT"}},
        {"DF", true, {"REGIMEAPURACAO"}},
        {"PA", true, {"DATAICMSPA", "APURAICMSPA"}},
        {"OUTROS", true, {"DATAICMSOUTROS", "APURAICMSOUTROS"}},
    };
    return opcoes;
}

std::vector<TnColunaResultado> ColunasComuns(const std::string& estado, bool chave) {
    std::vector<TnColunaResultado> c = {{"DATAICMS" + estado, "DATE", chave},
                                        {"APURAICMS" + estado, "CHAR(1)", false, "'1'"},
                                        {"PORTEEMPRESA", "INTEGER"},
                                        {"TIPOESTABELECIMENTO", "INTEGER"},  // 1 único, 2 centralizado, 3 centralizador
                                        {"REGIMEAPURACAO", "INTEGER"},
                                        {"PERIODOAPUICMS", "INTEGER"}};  // 1 ten days, 2 fortnight, 3 month
    for (const char* imposto : {"ICMS", "SUBTRIBUT", "DIFA"})
        for (auto& col : Par(imposto)) c.push_back(col);
    return c;
}

}  // namespace

std::string DdlOpcoesIcms() {
    std::string ddl = "-- " + std::string(kGrupoOpcoesIcms) + ": the ICMS option tables of the states\n";
    for (const auto& o : Opcoes()) {
        const std::string tabela = "OPCAOICMS" + o.Estado;
        auto colunas = ColunasComuns(o.Estado, !o.Declarada);
        colunas.insert(colunas.end(), o.Proprias.begin(), o.Proprias.end());
        if (!o.Declarada) {
            colunas.insert(colunas.begin(), {{"CODIGOEMPRESA", "INTEGER", true}, {"CODIGOESTAB", "INTEGER", true}});
            ddl += Providers::DdlResultados(
                {"", 0, {{tabela, colunas, {"CODIGOEMPRESA", "CODIGOESTAB", "DATAICMS" + o.Estado}}}});
            continue;
        }
        // Added columns take no NOT NULL: the rows that stand have no value.
        for (const auto& c : colunas) {
            if (std::find(o.Existentes.begin(), o.Existentes.end(), c.Nome) != o.Existentes.end()) continue;
            ddl += "ALTER TABLE " + tabela + " ADD " + c.Nome + " " + c.Tipo;
            if (!c.Padrao.empty()) ddl += " DEFAULT " + c.Padrao;
            ddl += ";\n";
        }
    }
    return ddl;
}

}  // namespace Schema
