// The invoice and note of the SP establishment's asset sold in June 2025
// and the note of the one lost in September, as the model D sheet shows
// them.
#include "Schema.h"
#include "nDMConexao.h"

namespace {

void InserirDemoCiapVendas(TnConexaoSQLite& c) {
    c.Executar("UPDATE LCTOBEM SET SERIENFVENDA = '1', ESPECIENFVENDA = 'NF-e', "
               "OBSERVVENDA = 'Venda a terceiros, bem usado' WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1 AND "
               "TIPOVENDA = 1",
               {});
    c.Executar("UPDATE LCTOBEM SET OBSERVVENDA = 'Perda por sinistro (boletim de ocorrência 4471/2025)' "
               "WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1 AND TIPOVENDA = 2",
               {});
}

}  // namespace

NRW_SECAO_DEMO(691, InserirDemoCiapVendas)
