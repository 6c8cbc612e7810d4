#pragma once
// The result tables of the host database that the provider stand-ins read,
// declared once beside their providers; the host schema makes their DDL from
// the declaration.
//
//   const TnResultadosProvedor kResultados{
//       "icms-xx", 1,
//       {{"DP_FISDPGERARICMSXX",
//         {{"CODIGOEMPRESA", "INTEGER", true}, {"VALOR", "DOUBLE PRECISION", false, "0"}},
//         {"CODIGOEMPRESA"},
//         {{"DP_FISDPGERARICMSXX_A", "SELECT * FROM DP_FISDPGERARICMSXX WHERE TIPO = 'A'"}}}}};
//   NRW_REGISTRAR_RESULTADOS(kResultados)
#include <string>
#include <utility>
#include <vector>

struct TnColunaResultado {
    TnColunaResultado(std::string nome, std::string tipo, bool obrigatoria = false, std::string padrao = "")
        : Nome(std::move(nome)), Tipo(std::move(tipo)), Obrigatoria(obrigatoria), Padrao(std::move(padrao)) {}
    std::string Nome;
    std::string Tipo;  // as the DDL writes it: "INTEGER", "VARCHAR(200)", "DOUBLE PRECISION"
    bool Obrigatoria = false;
    std::string Padrao;  // the default as SQL text; empty: none
};

struct TnVisaoResultado {
    std::string Nome;
    std::string Consulta;
};

struct TnTabelaResultado {
    TnTabelaResultado(std::string nome, std::vector<TnColunaResultado> colunas, std::vector<std::string> chave = {},
                      std::vector<TnVisaoResultado> visoes = {})
        : Nome(std::move(nome)), Colunas(std::move(colunas)), Chave(std::move(chave)), Visoes(std::move(visoes)) {}
    std::string Nome;
    std::vector<TnColunaResultado> Colunas;
    std::vector<std::string> Chave;  // the primary key; empty: none
    // Views made right after the table, over it and the tables before it.
    std::vector<TnVisaoResultado> Visoes;
};

// The tables of one file of providers. They go into the schema after the
// SQL of the group they name, by Ordem among the declarations of that group,
// so that the tables are made in the same order whatever order the files
// registered in.
struct TnResultadosProvedor {
    std::string Grupo;
    int Ordem = 0;
    std::vector<TnTabelaResultado> Tabelas;
};

namespace Providers {
// A table of the results of a period: the company, the establishment and
// the start of the period (required) before its own columns, and before the
// key columns it names (none: no key).
TnTabelaResultado TabelaDoPeriodo(std::string nome, std::vector<TnColunaResultado> colunas,
                                  std::vector<std::string> chave = {}, std::vector<TnVisaoResultado> visoes = {});
// A table of a statement's lines month by month: the columns that pick the
// statement (required, in the key), then COMPETENCIA (the month's first
// day), ORDEM (the line's place), SEQ (Null on a group title), DESCRICAO,
// TIPO (1: a line in bold) and VALOR (Null on a group title).
TnTabelaResultado TabelaDeDemonstrativoMensal(std::string nome, std::vector<TnColunaResultado> selecao);
// A table of a period's datasets one row a field of a line, as the block
// providers read it.
TnTabelaResultado TabelaDeBlocos(std::string nome, bool comChave = true);

// A table of the state debits of a period to pay, in the provider's order.
TnTabelaResultado TabelaDeDebitos(std::string nome);

// A table of a period's movement by CFOP, several datasets in one (TABELA
// names the dataset, SEQ the provider's order): accounting value, base,
// tax, exempt and other values, each 0 when not given; apos: columns of the
// provider's own right after the CFOP (its description).
TnTabelaResultado TabelaDeMovimentoCFOP(std::string nome, std::string colunaCFOP, std::vector<TnVisaoResultado> visoes,
                                        std::vector<TnColunaResultado> apos = {});

bool RegistrarResultados(const TnResultadosProvedor& resultados);
// Every declaration registered, in the order of OrdenarResultados.
std::vector<TnResultadosProvedor> Resultados();
// The declarations by group and Ordem; two on one group and Ordem, or two
// tables or views of one name, raise.
std::vector<TnResultadosProvedor> OrdenarResultados(std::vector<TnResultadosProvedor> resultados);
// The DDL of a declaration's tables and views.
std::string DdlResultados(const TnResultadosProvedor& resultados);
}  // namespace Providers

#define NRW_REGISTRAR_RESULTADOS(decl)                                                  \
    namespace {                                                                         \
    const bool nrwResultados_##decl = Providers::RegistrarResultados(decl);             \
    }
