// An import of the RS establishment in May 2025, so that its list of issuers
// shows the foreign supplier (EX) beside the RS rural producer.
#include "Schema.h"
#include "nDMConexao.h"

namespace {

void InserirDemoEmitentes(TnConexaoSQLite& c) {
    c.Executar("INSERT INTO LCTOFISENT (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOPESSOA, DATALCTOFIS, "
               "DATAHORALCTOFIS, DATAEMISSAO, NUMERONF, NUMERONFFINAL, ESPECIENF, SERIENF, CDMODELO, CDSITUACAO, "
               "CANCELADA, EMITENTENF, CONTRIBUINTE, SIGLAESTADOORIGEM, VALORCONTABIL, COMPLHIST, CODIGOHISTFIS) "
               "VALUES (1, 2, :c, 11, :d, :h, :d, 11101, 11101, 'NFE', '1', '55', 0, 0, 'P', 1, 'EX', 4180.0, "
               "'Declaração de importação 25/1380001', 1)",
               {813801, "2025-05-22", "2025-05-22 10:15:00"});
    c.Executar("INSERT INTO LCTOFISENTCFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOCFOP, TIPOIMPOSTO, "
               "ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO, ISENTASIMPOSTO, "
               "OUTRASIMPOSTO) VALUES (1, 2, :c, 3102, 1, 17.0, :d, 4180.0, 3800.0, 646.0, 0.0, 380.0), "
               "(1, 2, :c, 3102, 10, 10.0, :d, 4180.0, 3800.0, 380.0, 0.0, 0.0)",
               {813801, "2025-05-22"});
}

}  // namespace

NRW_SECAO_DEMO(1380, InserirDemoEmitentes)
