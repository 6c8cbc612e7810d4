#pragma once
// The DACON fichas' behaviours, one table of cases run by the statement's
// test and by the closing map's: each case writes the provider's result rows
// of company 1's PIS for March 2025, and each report's runner prints its
// month and reads back what its fichas printed, a band a text by its role:
// "S:" the subtitle, "V:" a title or one-value line, "C:" the column
// captions (C1..C5), "L:" a five-column line (R1..R5), "L6:" a six-column
// line (R1..R6), "P" a new page. The statement's page header shows the
// subtitle of one tax on every page, its first ficha's heading too.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "NrwTestHost.h"

namespace nrwteste::dacon {

struct TCasoFichas {
    const char* Nome;
    std::string Linhas;  // INSERT statements
    std::vector<std::string> Declaracao, Mapa;
    // The report object's SuppressHeaderRepeat.
    bool SemRepetir = false;
    // Only the three items after the first page end are compared.
    bool AposPagina = false;
};

inline void PrintTo(const TCasoFichas& c, std::ostream* os) { *os << c.Nome; }

// A band's role: its prefix and the variables it shows, in this order.
using TPapeis = std::map<int, std::pair<std::string, std::vector<std::string>>>;

// The bands of the run by their roles (a page header after the first: "P");
// bands of no role are left out.
inline std::vector<std::string> PorPapel(const TResultado& r, const TPapeis& papeis) {
    std::vector<std::string> out;
    bool primeira = true;
    for (const auto* b : r.Bandas()) {
        if (b->banda == 1) {
            if (!primeira) out.push_back("P");
            primeira = false;
            continue;
        }
        auto it = papeis.find(b->banda);
        if (it == papeis.end()) continue;
        std::string t = it->second.first;
        bool primeiro = true;
        for (const std::string& v : it->second.second) {
            std::string valor;
            for (const auto& [nome, texto] : b->variaveis)
                if (nome == v) valor = texto;
            t += (primeiro ? "" : "|") + valor;
            primeiro = false;
        }
        out.push_back(t);
    }
    return out;
}

// A month row of a ficha: its line (ORDEM) and the value of a sub-column
// ("" the plain month column); NULL stays NULL.
inline std::string Mes(const char* tabela, int ordem, const std::string& discr, const char* subcoluna,
                       const char* valor, const char* competencia = "2025-03-01", int seq = 0, int tipo = 0) {
    return std::string("INSERT INTO DP_FISDPGERARLRDACON_MESES (CODIGOEMPRESA, TIPOIMPOSTO, TABELA, ORDEM, SEQ, TIPO, "
                       "DISCRIMINACAO, SEQUENCIA, COMPETENCIA, SUBCOLUNA, VALOR) VALUES (1, 1, '") +
           tabela + "', " + std::to_string(ordem) + ", " + std::to_string(seq) + ", " + std::to_string(tipo) + ", '" +
           discr + "', '0" + std::to_string(ordem % 10) + "', '" + competencia + "', '" + subcoluna + "', " + valor +
           ");";
}

// Ficha 14: 26 rows, two blocks; the first's value only in its thirteenth
// row, the second's in its second row; its first row of TIPO 2.
inline std::string Ficha14() {
    std::string s;
    for (int seq = 1; seq <= 26; ++seq)
        s += Mes("cdsFicha14", seq, "L" + std::to_string(seq), "", seq == 13 ? "9" : seq == 15 ? "7.5" : "NULL",
                 "2025-03-01", seq, seq == 14 ? 2 : 1);
    return s;
}

inline std::vector<std::string> Linhas14(const std::string& recuo) {
    std::vector<std::string> v = {"V:    L14|", "V:" + recuo + "L15|7,50"};
    for (int seq = 16; seq <= 25; ++seq) v.push_back("V:" + recuo + "L" + std::to_string(seq) + "|");
    return v;
}

inline std::string Muitas06A(int n) {
    std::string s;
    for (int i = 1; i <= n; ++i) s += Mes("cdsFicha06A", i, "Item " + std::to_string(i), "Tributada", "1");
    return s;
}

const char* const k06A =
    "V:Ficha 06A - Apuração dos Créditos de PIS/PASEP - Aquisições no Mercado Interno - Regime Não-Cumulativo|";
const char* const kColunas06 = "C:Discriminação|Tributada|Não-Tributada|Exportação|Seq";
const char* const k14 = "V:Ficha 14 - Controle de Utilização dos Créditos no Mês - PIS/PASEP - Regime Não-Cumulativo|";
const char* const kPIS = "S:LUCRO REAL - PIS";

inline std::vector<std::string> Juntar(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline std::vector<TCasoFichas> CasosFichas() {
    return {
        {"FichaVaziaNaoImprime", "", {}, {}},
        // The title block of a ficha whose rows are all left out.
        {"SemDiscriminacaoSoOTitulo", Mes("cdsFicha06A", 1, "", "Tributada", "5"),
         {kPIS, kPIS, "C:||||", k06A, kColunas06},
         {kPIS, "C:||||", k06A, kColunas06, "S:"}},
        // The month's own group; another month's rows and a Null value
        // (empty) print nothing.
        {"MesPeloNomeNuloVazio",
         Mes("cdsFicha06A", 1, "Item", "Tributada", "1", "2025-02-01") + Mes("cdsFicha06A", 1, "Item", "Tributada", "2") +
             Mes("cdsFicha06A", 1, "Item", "NaoTributada", "NULL") + Mes("cdsFicha06A", 1, "Item", "Exportacao", "3"),
         {kPIS, kPIS, "C:||||", k06A, kColunas06, "L:Item|01|2,00||3,00"},
         {kPIS, "C:||||", k06A, kColunas06, "L:Item|01|2,00||3,00", "S:"}},
        // Ficha 15A's Null: empty in the statement, 0,00 in the map's six
        // columns.
        {"Nulo15A", Mes("cdsFicha15A", 1, "Total", "", "NULL"),
         {kPIS, kPIS, "C:||||", "V:Ficha 15A - Resumo - Contribuição para o PIS/PASEP - Regime Cumulativo|",
          "C:|||Contribuição|", "L:Total||||"},
         {"V:Ficha 15A - Resumo - Contribuição para o PIS/PASEP - Regime Cumulativo|", "L6:Total|||||0,00", "S:"}},
        // Twelve lines of the block with a value, none of the other; the
        // map spaces each block printed and the ficha.
        {"Ficha14SoOBlocoComValor", Ficha14(),
         Juntar({kPIS, kPIS, "C:||||", k14, "C:Discriminação|||Valor|"}, Linhas14("   ")),
         Juntar(Juntar({kPIS, "C:||||", k14, "C:Discriminação|||Valor|"}, Linhas14("")), {"S:", "S:"})},
        {"Ficha14SemBlocoComValor", Mes("cdsFicha14", 1, "L1", "", "NULL", "2025-03-01", 1, 1), {}, {}},
        // A page end among the lines: the statement repeats its subtitle
        // alone, the map the subtitle and the ficha's column band.
        {"FimDePaginaNaFicha", Muitas06A(90), {"P", kPIS, "L:Item 79|09|1,00||"},
         {"P", kPIS, kColunas06}, false, true},
        {"SemRepetirCabecalho", Mes("cdsFicha06A", 1, "Item", "Tributada", "2"),
         {kPIS, k06A, kColunas06, "L:Item|01|2,00||"},
         {k06A, kColunas06, "L:Item|01|2,00||", "S:"}, true},
    };
}

}  // namespace nrwteste::dacon
