// The DAR of the DF branch (Brasília): the taxes of its collection forms and,
// for March 2025, a late differential-rate ICMS debit with its foreseen fine
// and interest and the ISS of the month, beside the debit of its assessment.
#include "Schema.h"
#include "nDMConexao.h"

namespace {

void InserirDemoDarDF(TnConexaoSQLite& c) {
    c.ExecutarScript(
        "INSERT OR IGNORE INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, DESCRIMPOSTO) VALUES "
        "(1314, 0, 'ICMS - Apuração normal'), (1325, 0, 'ICMS - Diferencial de alíquota'), (1708, 0, 'ISS - Serviços prestados');"
        "UPDATE IMPOSTO SET GRUPOIMPOSTO = '2.18' WHERE CODIGOIMPOSTO IN (1314, 1325);"
        "UPDATE IMPOSTO SET GRUPOIMPOSTO = '3.01' WHERE CODIGOIMPOSTO = 1708;"
        "INSERT INTO DEBITOESTADUAL (CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, CODIGOIMPOSTO, CHAVEORIGEM, VALORDEBITO, "
        "DATAVENCIMENTO, VARIACAOIMPOSTO, PREVVALORMULTA, PREVVALORJUROS) VALUES "
        "(1, 8, '2025-03-31', 1325, 'FI-DIFALDF', 1287.4, '2025-04-10', 0, 257.48, 12.87), "
        "(1, 8, '2025-03-31', 1708, 'FI-ISSDF', 845.9, '2025-04-15', 0, 0, 0);");
}

}  // namespace

NRW_SECAO_DEMO(330, InserirDemoDarDF)
