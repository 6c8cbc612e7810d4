// The STDA of the SP head office (establishment 1) in 2025: differential-rate
// complements on entries from other states, the substitution of interstate
// entries and GNREs paid to SP (February has both), and the substitution of
// internal exits with the entries deducted from it and the credit carried
// from the month before (December 2024's for January).
#include <string>

#include "Schema.h"
#include "nDMConexao.h"

namespace {

// The first entry of the month (MM) from a supplier of the state, by key.
std::string EntradaDoMes(const std::string& uf, int mes) {
    return "(SELECT MIN(L.CHAVELCTOFISENT) FROM LCTOFISENT L JOIN PESSOA P ON P.CODIGOPESSOA = L.CODIGOPESSOA "
           "WHERE L.CODIGOEMPRESA = 1 AND L.CODIGOESTAB = 1 AND L.CANCELADA = 0 AND P.SIGLAESTADO = '" + uf +
           "' AND strftime('%m', L.DATALCTOFIS) = '" + (mes < 10 ? "0" : "") + std::to_string(mes) +
           "' AND strftime('%Y', L.DATALCTOFIS) = '2025')";
}

// The document's first CFOP, for a line of its own.
const char* const kCfopDoDocumento =
    "(SELECT MIN(C.CODIGOCFOP) FROM LCTOFISENTCFOP C WHERE C.CODIGOEMPRESA = L.CODIGOEMPRESA "
    "AND C.CHAVELCTOFISENT = L.CHAVELCTOFISENT)";

// A line of the entry: the next sequence of the table for that document.
std::string LinhaEntrada(const std::string& tabela, const std::string& uf, int mes, const std::string& colunas,
                         const std::string& valores) {
    const std::string chave = EntradaDoMes(uf, mes);
    return "INSERT INTO " + tabela + " (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, SEQ, DATALCTOFIS, " + colunas +
           ") SELECT L.CODIGOEMPRESA, L.CODIGOESTAB, L.CHAVELCTOFISENT, "
           "(SELECT COALESCE(MAX(X.SEQ), 0) + 1 FROM " + tabela +
           " X WHERE X.CODIGOEMPRESA = 1 AND X.CHAVELCTOFISENT = L.CHAVELCTOFISENT), L.DATALCTOFIS, " + valores +
           " FROM LCTOFISENT L WHERE L.CODIGOEMPRESA = 1 AND L.CHAVELCTOFISENT = " + chave + ";";
}

void InserirDemoStdaSP(TnConexaoSQLite& c) {
    std::string sql =
        "INSERT INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS, CODIGOGRUOPERACAOFIS) "
        "SELECT 17130, 'Complemento de ICMS - uso e consumo', 17 "
        "WHERE NOT EXISTS (SELECT 1 FROM OPERACAOFIS WHERE CODIGOOPERACAOFIS = 17130);"
        "INSERT INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS, CODIGOGRUOPERACAOFIS) "
        "SELECT 11471, 'Substituição tributária recolhida nas entradas interestaduais', 11 "
        "WHERE NOT EXISTS (SELECT 1 FROM OPERACAOFIS WHERE CODIGOOPERACAOFIS = 11471);";
    // Complements of the rate difference (6%), 17130 for the goods for use.
    struct Compl {
        const char* uf;
        int mes, operacao;
        double base;
    };
    const Compl compls[] = {
        {"MG", 1, 17105, 2500}, {"MG", 3, 17105, 4180}, {"MG", 3, 17130, 960},  {"MG", 6, 17105, 3325.5},
        {"MG", 9, 17105, 1870}, {"MG", 11, 17130, 640}, {"RS", 2, 17105, 5200}, {"RS", 5, 17105, 2750},
        {"RS", 8, 17130, 1215}, {"RS", 12, 17105, 3900}, {"BA", 4, 17105, 1480}, {"BA", 10, 17105, 2265},
        {"SC", 7, 17105, 3010}, {"SC", 12, 17130, 450},
    };
    for (const auto& k : compls) {
        const double valor = static_cast<long long>(k.base * 6 + 0.5) / 100.0;
        sql += LinhaEntrada("LCTOFISENTCOMPL", k.uf, k.mes,
                            "CODIGOOPERACAOFIS, CODIGOCFOP, ALIQIMPOSTO, BASECALCULOCOMPL, ALIQCOMPL, VALORCOMPL",
                            std::to_string(k.operacao) + ", " + kCfopDoDocumento + ", 12, " + std::to_string(k.base) +
                                ", 6, " + std::to_string(valor));
    }
    // Substitution of the entries: 11471 paid on interstate entries, 11404
    // and 11407 deducted from the exits' debit.
    struct ST {
        const char* uf;
        int mes, operacao;
        double valor;
    };
    const ST sts[] = {
        {"MG", 2, 11471, 412.8}, {"RS", 4, 11471, 236.15}, {"SC", 8, 11471, 580.4}, {"BA", 11, 11471, 147.9},
        {"MG", 3, 11404, 210},   {"RS", 6, 11407, 95.6},   {"SC", 9, 11404, 1320},  {"MG", 12, 11407, 64.25},
    };
    for (const auto& s : sts)
        sql += LinhaEntrada("LCTOFISENTSUBTRIBUT", s.uf, s.mes, "SIGLAESTADO, CODIGOOPERACAOFIS, BASECALCULOSUBTRIBUT, VALORSUBTRIBUT",
                            std::string("'") + s.uf + "', " + std::to_string(s.operacao) + ", 0, " + std::to_string(s.valor));
    // Substitution of the internal exits (11402), on the first exit of the
    // month.
    const std::pair<int, double> saidas[] = {{1, 845.3}, {3, 1290.75}, {5, 978.4},  {6, 1102.2},
                                             {9, 1160.9}, {10, 736.05}, {12, 1415.6}};
    for (const auto& [mes, valor] : saidas) {
        const std::string m = (mes < 10 ? "0" : "") + std::to_string(mes);
        sql += "INSERT INTO LCTOFISSAISUBTRIBUT (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, DATALCTOFIS, "
               "SIGLAESTADO, CODIGOOPERACAOFIS, BASECALCULOSUBTRIBUT, VALORSUBTRIBUT) "
               "SELECT L.CODIGOEMPRESA, L.CODIGOESTAB, L.CHAVELCTOFISSAI, "
               "(SELECT COALESCE(MAX(X.SEQ), 0) + 1 FROM LCTOFISSAISUBTRIBUT X WHERE X.CODIGOEMPRESA = 1 "
               "AND X.CHAVELCTOFISSAI = L.CHAVELCTOFISSAI), L.DATALCTOFIS, 'SP', 11402, 0, " + std::to_string(valor) +
               " FROM LCTOFISSAI L WHERE L.CODIGOEMPRESA = 1 AND L.CHAVELCTOFISSAI = (SELECT MIN(S.CHAVELCTOFISSAI) "
               "FROM LCTOFISSAI S WHERE S.CODIGOEMPRESA = 1 AND S.CODIGOESTAB = 1 AND S.CANCELADA = 0 "
               "AND strftime('%Y-%m', S.DATALCTOFIS) = '2025-" + m + "');";
    }
    // GNREs of the head office: to SP (February beside the entry's
    // substitution) and one to RJ, which is not SP's.
    sql += "INSERT INTO GNRESTADUAL (CODIGOEMPRESA, CODIGOESTAB, CHAVEGNRE, DATALCTOFIS, SIGLAESTADOFAVORECIDO, "
           "CODIGORECEITA, NUMERODOCUMENTO, VALORGNRE) VALUES "
           "(1, 1, 1, '2025-02-20', 'SP', '063-2', '2025000101', 187.45), "
           "(1, 1, 2, '2025-07-18', 'SP', '063-2', '2025000102', 322.6), "
           "(1, 1, 3, '2025-10-21', 'SP', '063-2', '2025000103', 95.3), "
           "(1, 1, 4, '2025-05-19', 'RJ', '100099', '2025000104', 410);"
           // The substitution credit carried to the next month.
           "INSERT INTO TOTALSUBTRIBUT (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, SIGLAESTADO, CODIGOOPERACAOFIS, "
           "VALORTOTAL) VALUES (1, 1, '2024-12-01', 'SP', 1014, 312.4), (1, 1, '2025-05-01', 'SP', 1014, 180), "
           "(1, 1, '2025-09-01', 'SP', 1014, 1500);";
    c.ExecutarScript(sql);
}

}  // namespace

NRW_SECAO_DEMO(670, InserirDemoStdaSP)
