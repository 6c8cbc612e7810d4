// Two more branches of company 1 from January 2025: establishment 40 in
// Santos (SP), which renders services to companies that withhold its taxes
// and controls the receipt of the withheld ISSQN, and establishment 41 in
// Passo Fundo (RS), which buys rural produce and does not control it. Both
// take the CFOPs of the head office.
#include "Schema.h"
#include "nDMConexao.h"

namespace {

void InserirDemoFiliaisSantosPassoFundo(TnConexaoSQLite& c) {
    c.ExecutarScript(
        "INSERT OR IGNORE INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC, CODIGOESTAD) VALUES "
        "('SP', 3548500, 'Santos', (SELECT CODIGOESTAD FROM ESTADO WHERE SIGLAESTADO = 'SP')), "
        "('RS', 4314100, 'Passo Fundo', (SELECT CODIGOESTAD FROM ESTADO WHERE SIGLAESTADO = 'RS'));"
        "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, NOMEESTABCOMPLETO, APELIDOESTAB, TIPOINSCR, "
        "INSCRFEDERAL, INSCRESTAD, INSCRMUNIC, SIGLAESTADO, CODIGOMUNIC, CODIGOTIPOLOGRAD, ENDERECOESTAB, NUMENDERESTAB, "
        "BAIRROESTAB, CEPESTAB, DDDFONE, NUMEROFONE, DATAINICIOATIV, TIPOREGIST) VALUES "
        "(1, 40, 'Comercial Andorinha - Filial Santos', 'Comercial Andorinha Ltda - Filial Santos', 'FILIAL SANTOS', 2, "
        "'12.345.678/0040-03', '633.418.207.110', '40125', 'SP', 3548500, 'AV', 'Avenida Conselheiro Nébias', '712', "
        "'Boqueirão', '11045-002', '13', '3223-4410', '2025-01-02', 1), "
        "(1, 41, 'Comercial Andorinha - Filial Passo Fundo', 'Comercial Andorinha Ltda - Filial Passo Fundo', "
        "'FILIAL PASSO FUNDO', 2, '12.345.678/0041-94', '091/0458127', '41077', 'RS', 4314100, 'AV', "
        "'Avenida Brasil Leste', '1480', 'Centro', '99010-001', '54', '3312-7788', '2025-01-02', 1);"
        "INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO, APURAICMS, APURAIPI, FINALIDADE) "
        "SELECT CODIGOEMPRESA, 40, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO, APURAICMS, 0, FINALIDADE FROM CFOP "
        "WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1;"
        "INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO, APURAICMS, APURAIPI, FINALIDADE) "
        "SELECT CODIGOEMPRESA, 41, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO, APURAICMS, 0, FINALIDADE FROM CFOP "
        "WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1;"
        "INSERT INTO OPCAOISSQN (CODIGOEMPRESA, CODIGOESTAB, DATAISSQN, APURAISSQN, PERIODOAPUISSQN, REGIMEESTIMAFIXA, "
        "CONTROLARECEBIMENTO, ALIQISSQN) VALUES (1, 40, '2025-01-02', 1, 1, 0, 1, 5), "
        "(1, 41, '2025-01-02', 1, 1, 0, 0, 3);");
}

}  // namespace

NRW_SECAO_DEMO(1430, InserirDemoFiliaisSantosPassoFundo)
