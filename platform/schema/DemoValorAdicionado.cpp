// The added-value calculation of 2025 of the SP head office and the RS
// branch as their provider gives it: each month's entry and exit CFOPs
// with their accounting value (the ICMS lines of the postings), the IPI as
// other exclusions, and the rule of each CFOP (resale and industrial
// operations in the base, the others excluded).
#include "Schema.h"
#include "nDMConexao.h"

namespace {

void InserirDemoValorAdicionado(TnConexaoSQLite& c) {
    for (const char* es : {"ENT", "SAI"}) {
        const std::string t = es;
        c.Executar(
            "INSERT INTO DP_FISDPLISTARDEMOCALCVLRADIC (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, ORIGEM, "
            "CODIGOCFOP, DESCRCFOP, REGRABASEEXVALORADICIONADO, ENTRABASEVALORADICIONAL, VALORCONTABIL, "
            "OUTRASEXCLUSOES) SELECT L.CODIGOEMPRESA, L.CODIGOESTAB, SUBSTR(L.DATALCTOFIS, 1, 8) || '01', '" +
                std::string(t == "ENT" ? "A" : "B") +
                "', L.CODIGOCFOP, MAX(F.DESCRCFOP), CASE WHEN (CASE WHEN L.CODIGOCFOP > 9999 THEN L.CODIGOCFOP / 1000 ELSE L.CODIGOCFOP END) % 1000 IN (101, 102, 108, 403, 405) THEN "
                "'Compra e venda de mercadorias' ELSE 'Operação fora da base' END, CASE WHEN (CASE WHEN "
                "L.CODIGOCFOP > 9999 THEN L.CODIGOCFOP / 1000 ELSE L.CODIGOCFOP END) % 1000 IN (101, 102, 108, 403, 405) "
                "THEN 1 ELSE 2 END, ROUND(SUM(CASE WHEN L.TIPOIMPOSTO = 1 THEN "
                "L.VALORCONTABILIMPOSTO ELSE 0 END), 2), ROUND(SUM(CASE WHEN L.TIPOIMPOSTO = 10 THEN L.VALORIMPOSTO "
                "ELSE 0 END), 2) FROM LCTOFIS" +
                t + "CFOP L LEFT JOIN CFOP F ON F.CODIGOEMPRESA = L.CODIGOEMPRESA AND F.CODIGOESTAB = L.CODIGOESTAB "
                    "AND F.CODIGOCFOP = L.CODIGOCFOP WHERE L.CODIGOEMPRESA = 1 AND L.CODIGOESTAB IN (1, 2) AND "
                    "L.DATALCTOFIS BETWEEN '2025-01-01' AND '2025-12-31' GROUP BY L.CODIGOEMPRESA, L.CODIGOESTAB, "
                    "SUBSTR(L.DATALCTOFIS, 1, 8), L.CODIGOCFOP",
            {});
    }
}

}  // namespace

NRW_SECAO_DEMO(665, InserirDemoValorAdicionado)
