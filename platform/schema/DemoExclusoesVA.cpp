// The exclusions from the added value of 2025 of the SP head office and the
// RS branch: exclusion codes and formulas on their CFOPs (the head office's
// interstate sales under code 13, IPI and substitution together; its use
// and consumption by formula; its substitution entries by formula), the RS
// branch's other exits (their excluded value is on the postings) and its use
// and consumption by formula. The postings stay as they are: the books read
// their excluded values.
#include "Schema.h"
#include "nDMConexao.h"

namespace {

void InserirDemoExclusoesVA(TnConexaoSQLite& c) {
    c.ExecutarScript(
        "UPDATE CFOP SET EXVALORADICIONAL = 13 WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1 AND CODIGOCFOP = 6102;"
        "UPDATE CFOP SET EXVALORADICIONAL = 1, REGRABASEEXVALORADICIONAL = 'vlrContabil - vlrICMS' "
        "WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1 AND CODIGOCFOP = 1556;"
        "UPDATE CFOP SET EXVALORADICIONAL = 11, REGRABASEEXVALORADICIONAL = 'vlrSubTribut' "
        "WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1 AND CODIGOCFOP = 1403;"
        "UPDATE CFOP SET EXVALORADICIONAL = 10 WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 2 AND CODIGOCFOP = 5949;"
        "UPDATE CFOP SET EXVALORADICIONAL = 1, REGRABASEEXVALORADICIONAL = 'vlrContabil' "
        "WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 2 AND CODIGOCFOP = 1556;");
}

}  // namespace

NRW_SECAO_DEMO(666, InserirDemoExclusoesVA)
