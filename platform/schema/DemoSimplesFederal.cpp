// The federal Simples of company 3 (under it from March 2025): its
// statement of March as the provider gives it, and the month assessed.
#include "Schema.h"
#include "nDMConexao.h"

namespace {

void InserirDemoSimplesFederal(TnConexaoSQLite& c) {
    c.ExecutarScript(
        "INSERT INTO DP_FISDPGERARSIMPLESFEDERAL (CODIGOEMPRESA, COMPETENCIA, ORDEM, SEQ, DESCRICAO, VALOR, "
        "DETALHADO) VALUES "
        "(3, '2025-03-01', 1, NULL, 'Receita bruta', NULL, 0), "
        "(3, '2025-03-01', 2, '01', 'Receita bruta do mês', 48650.00, 0), "
        "(3, '2025-03-01', 3, '02', 'Vendas de mercadorias', 41200.00, 1), "
        "(3, '2025-03-01', 4, '03', 'Prestação de serviços', 7450.00, 1), "
        "(3, '2025-03-01', 5, '04', 'Receita acumulada no ano', 48650.00, 0), "
        "(3, '2025-03-01', 6, NULL, 'Apuração', NULL, 0), "
        "(3, '2025-03-01', 7, '05', 'Alíquota (%)', 5.40, 0), "
        "(3, '2025-03-01', 8, '06', 'Simples a recolher', 2627.10, 0);"
        "INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL, ATUALIZADO) "
        "VALUES (3, 1, 30, '2025-03-01', '2025-03-31', 1)");
}

}  // namespace

NRW_SECAO_DEMO(760, InserirDemoSimplesFederal)
