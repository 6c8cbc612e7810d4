// The tax substitution of February and March 2025 on the movement by CFOP of
// the PE branches (Recife by SEF I, Caruaru by SEF II), as their providers
// give it to the monthly ICMS statement: retained at source on the purchases
// within the state, on entering for those from other states, on the sales
// within the state and to other states.
#include "Schema.h"
#include "nDMConexao.h"

namespace {

void InserirDemoIcmsPEDeclaracao(TnConexaoSQLite& c) {
    struct Substituicao {
        const char* tabela;
        const char* cfop;
        const char* coluna;
        double aliquota;
    };
    const Substituicao linhas[] = {{"E", "1102", "ICMSSTFONTE", 0.035},
                                   {"E", "2102", "ICMSSTENTRADAS", 0.05},
                                   {"S", "5102", "ICMSSTESTADO", 0.04},
                                   {"S", "6102", "ICMSSTOUTRASUF", 0.025}};
    for (int estab : {19, 20})
        for (const char* periodo : {"2025-02-01", "2025-03-01"})
            for (const auto& l : linhas)
                c.Executar(std::string("UPDATE DP_FISDPGERARICMSPE_CFOP SET ") + l.coluna +
                               " = ROUND(VALORCONTABIL * :a, 2) WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = :s AND "
                               "DATAPERIODO = :p AND TABELA = :t AND CFOP = :c",
                           {l.aliquota, estab, periodo, l.tabela, l.cfop});
}

}  // namespace

NRW_SECAO_DEMO(490, InserirDemoIcmsPEDeclaracao)
