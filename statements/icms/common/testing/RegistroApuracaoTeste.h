#pragma once
// Fixtures of the PB and RN statements: the rows their providers serve for
// March 2025, by state ("PB" or "RN").
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "DeclaracaoTeste.h"
#include "NrwTestHost.h"
#include "testing/BancoTemporario.h"

namespace nrwteste {

// The seven amounts of a row by CFOP, in the statement's order of columns.
struct TValoresCFOP {
    double Contabil = 0, Base = 0, Imposto = 0, ST1 = 0, ST2 = 0, Isentas = 0, Outras = 0;
};

// A row by CFOP: lado 'E' or 'S', the provider's kind of row.
inline void MovimentoCFOP(TBancoTemporario& b, const std::string& uf, const char* lado, int ordem, const char* cfop,
                          TValoresCFOP v, int tipo = 0, int empresa = 1, int estab = 1) {
    const bool e = lado[0] == 'E';
    b.Sql("INSERT INTO DP_FISDPGERARICMS" + uf + "_MOVIMENTO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, LADO, ORDEM, " +
              "TIPOREG, CFOP, " + (uf == "PB" ? "DESCRCFOP" : "NATUREZA") + ", VALORCONTABIL, BASECALCULO, " +
              (e ? "ICMSCREDITADO, FONTE, ENTRADAS" : "ICMSDEBITADO, ESTADO, OUTRASUF") +
              ", ISENTAS, OUTRAS) VALUES (:e, :s, '2025-03-01', :l, :o, :t, :c, 'Operação ' || :c, :v1, :v2, :v3, :v4, "
              ":v5, :v6, :v7)",
          {empresa, estab, lado, ordem, tipo, cfop, v.Contabil, v.Base, v.Imposto, v.ST1, v.ST2, v.Isentas, v.Outras});
}

// A state debit of the month, with or without its dates.
inline void DebitoEstadual(TBancoTemporario& b, const std::string& uf, int ordem, double valor, int estab = 1,
                           bool comDatas = true) {
    b.Sql(std::string("INSERT INTO DP_FISDPGERARICMSNE_DEBITOSEST (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, UF, ORDEM, "
                      "DATAINICIAL, DATAFINAL, DATAVENCIMENTO, CODIGOIMPOSTO, VALORDEBITO) VALUES (1, :s, '2025-03-01', "
                      ":u, :o, ") +
              (comDatas ? "'2025-03-01', '2025-03-31', '2025-04-15'" : "NULL, NULL, NULL") + ", 1120, :v)",
          {estab, uf, ordem, valor});
}

// n state debits of establishment 1, the statement's longest block.
inline std::function<void(TBancoTemporario&, int)> DebitosEstaduais(const std::string& uf) {
    return [uf](TBancoTemporario& b, int n) {
        for (int i = 1; i <= n; ++i) DebitoEstadual(b, uf, i, i);
    };
}

// A line of PB's lists: quadro 'D', 'C', 'I' (the summaries) or one of the
// statement's own ('P', 'H', 'E', 'O', 'A', 'T', 'S'); a Null value is a
// heading line.
inline void LinhaPB(TBancoTemporario& b, const char* quadro, int ordem, int seq, const char* descr,
                    const rtl::Variant& valor, int tipo = 0, int estab = 1) {
    const std::string q = quadro;
    if (q == "D" || q == "C" || q == "I")
        b.Sql("INSERT INTO DP_FISDPGERARICMSPB_RESUMO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, QUADRO, ORDEM, SEQ, "
              "CODOPERFIS, DESCR, VALOR) VALUES (1, :s, '2025-03-01', :q, :o, :n, 22500, :d, :v)",
              {estab, q, ordem, seq, descr, valor});
    else
        b.Sql("INSERT INTO DP_FISDPGERARICMSPB_LINHAS (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, QUADRO, ORDEM, SEQ, "
              "TIPOREG, DESCR, VALOR) VALUES (1, :s, '2025-03-01', :q, :o, :n, :t, :d, :v)",
              {estab, q, ordem, seq, tipo, descr, valor});
}

// A line of RN's lists: quadro 'D', 'C', 'A' or 'I'.
inline void LinhaRN(TBancoTemporario& b, const char* quadro, int ordem, const char* descr, double valor, int tipo = 0,
                    int estab = 1) {
    b.Sql("INSERT INTO DP_FISDPGERARICMSRN_RESUMO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, QUADRO, ORDEM, TIPOREG, "
          "DESCR, VALOR) VALUES (1, :s, '2025-03-01', :q, :o, :t, :d, :v)",
          {estab, quadro, ordem, tipo, descr, valor});
}

// A statement's own tests: company 1 with its establishment 1, run for March
// 2025 with or without zero omission.
class TDeclaracaoMarco : public ::testing::Test {
protected:
    explicit TDeclaracaoMarco(const char* plugin) : host(plugin) {}
    void SetUp() override {
        host.Banco().Empresa(1, "Empresa Um");
        host.Banco().Estab(1, 1, "Matriz");
    }
    TResultado Rodar(const char* omitir = "0") {
        return host.Executar({{"pDataInicial", "01/03/2025"}, {"pOmitirValorZerado", omitir}}, "1", "1");
    }
    // The bands printed with the texts of vars, without the page header's
    // column band.
    static std::vector<std::string> Bandas(const TResultado& r, const std::vector<std::string>& vars) {
        auto b = BandasImpressas(r, vars);
        b.erase(std::remove(b.begin(), b.end(), "9"), b.end());
        return b;
    }
    THostTeste host;
};

}  // namespace nrwteste
