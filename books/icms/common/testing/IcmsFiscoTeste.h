#pragma once
// What the tests of the ICMS books fed by the postings provider share: a
// posting of one CFOP, and the assessment's bands as they print.
#include <string>
#include <vector>

#include "NrwTestHost.h"

namespace nrwteste {

// An entry ("ENT") or exit ("SAI") of establishment 1 at 12%.
inline void LancarICMS(TBancoTemporario& b, const std::string& t, int chave, const std::string& data, int cfop,
                       double contabil, double imposto, const std::string& uf) {
    b.Sql("INSERT INTO LCTOFIS" + t + " (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + t +
              ", DATALCTOFIS, DATAEMISSAO, NUMERONF, ESPECIENF, SERIENF, CDMODELO, EMITENTENF, "
              "SIGLAESTADOORIGEM, VALORCONTABIL) VALUES (1, 1, :c, :d, :d, :c, 'NFE', '1', '55', 'P', :u, :v)",
          {chave, data, uf, contabil});
    b.Sql("INSERT INTO LCTOFIS" + t + "CFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + t +
              ", CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, "
              "VALORIMPOSTO) VALUES (1, 1, :c, :f, 1, 12, :d, :v, :v, :i)",
          {chave, cfop, data, contabil, imposto});
}

// From the first quadro band on: "10:title", "11:text=value|aux", "12", "19",
// "20:code|date|value" (the value of the variable given), "21".
inline std::vector<std::string> QuadrosICMS(const TResultado& r, const std::string& valorDebito = "pValor") {
    std::vector<std::string> out;
    bool em = false;
    for (const auto* b : r.Bandas()) {
        if (b->banda == 10 || b->banda == 11) em = true;
        if (!em) continue;
        if (b->banda == 10) out.push_back("10:" + b->Var("pTipoResumo"));
        if (b->banda == 11) out.push_back("11:" + b->Var("pTexto") + "=" + b->Var("pValor") + "|" + b->Var("pAuxiliar"));
        if (b->banda == 12) out.push_back("12");
        if (b->banda == 19) out.push_back("19");
        if (b->banda == 20) out.push_back("20:" + b->Var("pNumero") + "|" + b->Var("pData") + "|" + b->Var(valorDebito));
        if (b->banda == 21) out.push_back("21");
    }
    return out;
}

}  // namespace nrwteste
