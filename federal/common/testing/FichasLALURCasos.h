#pragma once
// The LALUR/DIPJ fichas' behaviours, one table of cases run by the LALUR
// statement's test and by the closing map's: each case writes company 1's
// LALUR option (its regime), the LALUR periods assessed at establishment 1
// (a month each, or a quarter each under the quarterly regime) and the
// provider's result rows; each report's runner prints the case's month and
// reads back what its fichas printed, a band a text by its role: "S:" the
// map's subtitle, "T:" the statement's title, "V:" the map's title line,
// "C:" the captions (C1..C5), "L:" a line (R1..R5), "-" the statement's
// spacing, "F" the map's closing separator, "P" a new page.
#include <string>
#include <vector>

#include "FichasDACONCasos.h"

namespace nrwteste::lalur {

struct TCasoFichas {
    const char* Nome;
    int Regime;       // of the LALUR option: 1 annual, 2 quarterly
    const char* Mes;  // the month printed, "mm/yyyy"
    int TipoImposto;  // the statement's pTipoImposto
    std::string Linhas;
    std::vector<std::string> Declaracao, Mapa;
};

inline void PrintTo(const TCasoFichas& c, std::ostream* os) { *os << c.Nome; }

// The option in force since 2020 and the periods assessed from January to
// June 2025.
inline std::string Opcao(int regime) {
    std::string s = "INSERT INTO OPCAOLALUR (CODIGOEMPRESA, DATALALUR, APURALALUR, REGIMEAPURACAO) VALUES (1, "
                    "'2020-01-01', 1, " + std::to_string(regime) + ");";
    const int passo = regime == 2 ? 3 : 1;
    for (int mes = 1; mes <= 6; mes += passo) {
        const int fim = mes + passo - 1;
        s += "INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) VALUES "
             "(1, 1, 34, date('2025-" + std::string(mes < 10 ? "0" : "") + std::to_string(mes) +
             "-01'), date('2025-" + std::string(fim < 9 ? "0" : "") + std::to_string(fim + 1) +
             "-01', '-1 day'));";
    }
    return s;
}

// A value of a line of a ficha in a month ("2025-03-01"): its sub-column
// ("" the plain column); a NULL sequence or value stays NULL.
inline std::string Mes(const char* tabela, int ordem, const std::string& discr, const char* subcoluna,
                       const char* valor, const char* competencia = "2025-03-01", const char* seq = nullptr) {
    const std::string sequencia = seq ? std::string(seq) : "'0" + std::to_string(ordem) + "'";
    return std::string("INSERT INTO DP_FISDPGERARLADIPJ (CODIGOEMPRESA, TABELA, ORDEM, DISCRIMINACAO, SEQUENCIA, "
                       "COMPETENCIA, SUBCOLUNA, VALOR) VALUES (1, '") +
           tabela + "', " + std::to_string(ordem) + ", '" + discr + "', " + sequencia + ", '" + competencia + "', '" +
           subcoluna + "', " + valor + ");";
}

const char* const k04A = "Ficha 04A - Custo dos Bens e Serviços Vendidos";
const char* const k09A = "Ficha 09A - Demonstração do Lucro Real";
const char* const k16 = "Ficha 16 - Cálculo da Contribuição Social sobre o Lucro Líquido Mensal por Estimativa";

// The statement's and the map's head of a ficha: title and captions.
inline std::vector<std::string> Declaracao(const char* titulo, const char* legendas) {
    return {std::string("T:") + titulo, std::string("C:Seq|Discriminação|") + legendas};
}
inline std::vector<std::string> Mapa(const char* titulo, const char* legendas) {
    return {std::string("V:") + titulo + "|", std::string("C:Discriminação|") + legendas + "|Seq"};
}
// The captions of the value slots: the statement's C3 to C5, the map's C2 to C4.
const char* const kTotal = "|Total|Parc. Não Dedutíveis";
const char* const kAtiv = "|Ativ. em Geral|Ativ. Rural";
const char* const kValor = "||Valor";
const char* const kIRPJ = "S:LALUR - IRPJ";
const char* const kCSLL = "S:LALUR - CSLL";

using dacon::Juntar;

inline std::vector<TCasoFichas> CasosFichas() {
    // 04A in March (and a February value no March run reads) and 16.
    const std::string impostos = Mes("cdsFicha04A", 1, "Custo", "VALORTOTAL1", "4") + Mes("cdsFicha16", 1, "Base", "", "5");
    const auto d04A = Juntar(Declaracao(k04A, kTotal), {"L:01|Custo||4,00|0,00"});
    const auto d16 = Juntar(Declaracao(k16, kValor), {"L:01|Base|||5,00"});
    const auto mapaImpostos =
        Juntar(Juntar(Juntar({kIRPJ, "C:||||"}, Mapa(k04A, kTotal)), {"L:Custo|01||4,00|", "S:", kCSLL, "C:||||"}),
               Juntar(Mapa(k16, kValor), {"L:Base|01|||5,00", "S:", "F"}));
    return {
        {"FichaVaziaNaoImprime", 1, "03/2025", 3, "", {}, {}},
        // The month's own column: February's value is not March's; a Null
        // value prints as 0,00 in the statement and is left out in the map.
        {"MesPeloNomeNuloVazio", 1, "03/2025", 1,
         Mes("cdsFicha04A", 1, "Item", "VALORTOTAL1", "7", "2025-02-01") + Mes("cdsFicha04A", 1, "Item", "VALORTOTAL1", "1") +
             Mes("cdsFicha04A", 1, "Item", "VALORTOTAL2", "NULL"),
         Juntar(Declaracao(k04A, kTotal), {"L:01|Item||1,00|0,00"}),
         Juntar(Juntar({kIRPJ, "C:||||"}, Mapa(k04A, kTotal)), {"L:Item|01||1,00|", "S:", "F"})},
        // A line without a sequence prints an empty Seq; one without a text
        // is left out, the ficha's head still printed.
        {"SemSequenciaSemDiscriminacao", 1, "03/2025", 1,
         Mes("cdsFicha12A", 1, "Imposto", "", "2.5", "2025-03-01", "NULL") + Mes("cdsFicha12A", 2, "", "", "9"),
         Juntar(Declaracao("Ficha 12A - Cálculo do Imposto de Renda sobre o Lucro Real", kValor), {"L:|Imposto|||2,50"}),
         Juntar(Juntar({kIRPJ, "C:||||"}, Mapa("Ficha 12A - Cálculo do Imposto de Renda sobre o Lucro Real", kValor)),
                {"L:Imposto||||2,50", "S:", "F"})},
        // The statement's tax kinds; the map prints both taxes always.
        {"SoIRPJ", 1, "03/2025", 1, impostos, d04A, mapaImpostos},
        {"SoCSLL", 1, "03/2025", 2, impostos, d16, mapaImpostos},
        {"IRPJEDepoisCSLL", 1, "03/2025", 3, impostos, Juntar(Juntar(d04A, {"-"}), d16), mapaImpostos},
        // Ficha 17's activities, the last of the CSLL.
        {"AtividadesDa17", 1, "03/2025", 2,
         Mes("cdsFicha17", 1, "Lucro", "VALORTOTAL1", "10") + Mes("cdsFicha17", 1, "Lucro", "VALORTOTAL2", "2"),
         Juntar(Declaracao("Ficha 17 - Cálculo da Contribuição Social sobre o Lucro Líquido", kAtiv),
                {"L:01|Lucro||10,00|2,00"}),
         Juntar(Juntar({kCSLL, "C:||||"}, Mapa("Ficha 17 - Cálculo da Contribuição Social sobre o Lucro Líquido", kAtiv)),
                {"L:Lucro|01||10,00|2,00", "S:", "F"})},
        // Monthly: every month prints its own column.
        {"MensalEmFevereiro", 1, "02/2025", 1, Mes("cdsFicha09A", 1, "Lucro", "VALORTOTAL1", "3", "2025-02-01"),
         Juntar(Declaracao(k09A, kAtiv), {"L:01|Lucro||3,00|0,00"}),
         Juntar(Juntar({kIRPJ, "C:||||"}, Mapa(k09A, kAtiv)), {"L:Lucro|01||3,00|", "S:", "F"})},
        // Quarterly: February prints in neither (the map finds no period
        // starting in it).
        {"TrimestralEmFevereiro", 2, "02/2025", 1, Mes("cdsFicha09A", 1, "Lucro", "VALORTOTAL1", "3", "2025-02-01"), {}, {}},
        // March: the statement runs the month alone, the map the year so far
        // (a line of January only prints there, without a value).
        {"TrimestralEmMarco", 2, "03/2025", 1,
         Mes("cdsFicha09A", 1, "Lucro", "VALORTOTAL1", "10") + Mes("cdsFicha09A", 1, "Lucro", "VALORTOTAL2", "2") +
             Mes("cdsFicha09A", 2, "Ajuste de janeiro", "VALORTOTAL1", "3", "2025-01-01"),
         Juntar(Declaracao(k09A, kAtiv), {"L:01|Lucro||10,00|2,00"}),
         Juntar(Juntar({kIRPJ, "C:||||"}, Mapa(k09A, kAtiv)), {"L:Lucro|01||10,00|2,00", "L:Ajuste de janeiro|02|||", "S:", "F"})},
    };
}

}  // namespace nrwteste::lalur
