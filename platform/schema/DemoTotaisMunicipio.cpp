// What the totals by municipality of 2025 of company 1 read besides the
// postings: the official codes of the municipalities the persons are in
// (federal, RAIS and a secondary one), and the freight documents carried by
// some invoices of exits of the SP and RS establishments, most of them
// starting in the establishment's own state and a few in Santa Catarina.
#include "Schema.h"
#include "nDMConexao.h"

namespace {

void InserirDemoTotaisMunicipio(TnConexaoSQLite& c) {
    c.ExecutarScript(
        "UPDATE MUNICIPIO SET CODIGOFEDERAL = CASE CODIGOMUNIC WHEN 3550308 THEN '7107' WHEN 3509502 THEN '6291' "
        "WHEN 4314902 THEN '8801' WHEN 4305108 THEN '8599' WHEN 4205407 THEN '8105' WHEN 4209102 THEN '8179' "
        "WHEN 3106200 THEN '4123' WHEN 2927408 THEN '3849' END, "
        "CODIGORAIS = CAST(CODIGOMUNIC / 10 AS TEXT), CODIGOSECUND = SIGLAESTADO || '-' || CAST(CODIGOMUNIC % 1000 AS TEXT) "
        "WHERE CODIGOMUNIC IN (3550308, 3509502, 4314902, 4305108, 4205407, 4209102, 3106200, 2927408) "
        "AND CODIGOFEDERAL IS NULL;"
        "INSERT INTO LCTOFISSAICONFRETE (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, DATALCTOFIS, NUMERONF, "
        "ESPECIENF, SERIENF, VALORTOTALNF, SIGLAESTADO, SIGLAESTADODEST) "
        "SELECT L.CODIGOEMPRESA, L.CODIGOESTAB, L.CHAVELCTOFISSAI, 1, L.DATALCTOFIS, 50000 + L.NUMERONF, 'CTE', '1', "
        "round(L.VALORCONTABIL * 0.04, 2), CASE WHEN L.CHAVELCTOFISSAI % 12 = 8 THEN 'SC' ELSE E.SIGLAESTADO END, "
        "L.SIGLAESTADOORIGEM FROM LCTOFISSAI L JOIN ESTAB E ON E.CODIGOEMPRESA = L.CODIGOEMPRESA "
        "AND E.CODIGOESTAB = L.CODIGOESTAB WHERE L.CODIGOEMPRESA = 1 AND L.CODIGOESTAB IN (1, 2) "
        "AND L.CHAVELCTOFISSAI % 4 = 0 AND L.ESPECIENF = 'NFE' AND coalesce(L.CANCELADA, 0) <> 1;");
}

}  // namespace

NRW_SECAO_DEMO(610, InserirDemoTotaisMunicipio)
