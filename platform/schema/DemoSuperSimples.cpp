// Company 2's Super Simples statement, January to June 2025: the closed
// periods and calculation lines of April to June after the closing map's
// first quarter, the title code of the calculation's heading, the lines of
// each month's gross revenue (the sum of its annexes' bases) and payroll
// that carry the twelve months forward, the revenue and payroll of April to
// June, the partner responsible for the company's CNPJ, and the year's
// revenue by annex against the limits (the company, then its SP
// establishment's state sublimit).
#include "DemoMapaPresumido.h"
#include "Schema.h"
#include "Variant.h"
#include "nDMConexao.h"

namespace {

constexpr int kPrimeiroMes = 4, kUltimoMes = 6;

void InserirDemoSuperSimples(TnConexaoSQLite& c) {
    for (int mes = kPrimeiroMes; mes <= kUltimoMes; ++mes) {
        demo::SuperSimplesMes(c, mes);
        demo::SuperSimplesReceitaFolha(c, 12 + mes - 1);
    }
    c.ExecutarScript(
        "UPDATE DP_FISDPGERARSSIMPLESFEDERAL SET CODIGOOPERACAOFIS = 2600 WHERE CODIGOEMPRESA = 2 AND ORDEM = 1;"
        // A month's gross revenue is what its annexes took in.
        "UPDATE DP_FISDPGERARSSIMPLES_MESES SET RECEITA = (SELECT SUM(D.VALOR) FROM DP_FISDPGERARSSIMPLESFEDERAL D "
        "WHERE D.CODIGOEMPRESA = 2 AND D.COMPETENCIA = DP_FISDPGERARSSIMPLES_MESES.COMPETENCIA AND D.SUBCOLUNA = "
        "'Base') WHERE CODIGOEMPRESA = 2 AND COMPETENCIA BETWEEN '2025-01-01' AND '2025-06-30';"
        "INSERT INTO DP_FISDPGERARSSIMPLESFEDERAL (CODIGOEMPRESA, COMPETENCIA, ORDEM, SEQ, DESCRICAO, TIPO, "
        "CODIGOOPERACAOFIS, SUBCOLUNA, VALOR, MESESANTERIORES) SELECT 2, COMPETENCIA, 6, '3', "
        "'Receita bruta total do mês', 1, 2686, 'Simples', RECEITA, 1 FROM DP_FISDPGERARSSIMPLES_MESES "
        "WHERE CODIGOEMPRESA = 2 AND COMPETENCIA BETWEEN '2025-01-01' AND '2025-06-30';"
        "INSERT INTO DP_FISDPGERARSSIMPLESFEDERAL (CODIGOEMPRESA, COMPETENCIA, ORDEM, SEQ, DESCRICAO, TIPO, "
        "CODIGOOPERACAOFIS, SUBCOLUNA, VALOR, MESESANTERIORES) SELECT 2, COMPETENCIA, 7, '4', "
        "'Folha de salários do mês, com encargos', 1, 2687, 'Simples', FOLHA, 1 FROM DP_FISDPGERARSSIMPLES_MESES "
        "WHERE CODIGOEMPRESA = 2 AND COMPETENCIA BETWEEN '2025-01-01' AND '2025-06-30';"
        // Another section may name the same partner: each row once.
        "INSERT INTO SOCIO (CODIGOEMPRESA, CODIGOSOCIO, NOMESOCIO, DESCRCARGO, TIPOINSCR, INSCRFEDERAL, "
        "DATAINICIOSOCIO) SELECT 2, 1, 'Joaquim Tico Bastos', 'Sócio administrador', 1, '234.567.890-12', "
        "'2019-08-01' FROM EMPRESA WHERE CODIGOEMPRESA = 2 AND NOT EXISTS (SELECT 1 FROM SOCIO WHERE "
        "CODIGOEMPRESA = 2 AND CODIGOSOCIO = 1);"
        "INSERT INTO CFGEMPRESAORN (CODIGOEMPRESA, SOCIORESPCNPJ) SELECT 2, 1 FROM EMPRESA WHERE CODIGOEMPRESA = 2 "
        "AND NOT EXISTS (SELECT 1 FROM CFGEMPRESAORN WHERE CODIGOEMPRESA = 2);");
    // The annexes' bases of January to June: I the resale lines, III the services.
    for (int ordem = 1; ordem <= 2; ++ordem)
        c.Executar("INSERT INTO DP_FISDPDEMOFATEMPRESASSIMPLES (ANOBASE, CODIGOEMPRESA, ORDEM, CODIGOEMPRESADISPLAY, "
                   "NOMEEMPRESA, MEEPP, SIGLAESTADO, ANEXOI, ANEXOIII, TOTALFATURADO, LIMITEINTERNO, LIMITEEXTERNO, "
                   "LIMITEFED, LIMITEEST) SELECT '2025-01-01', 2, :o, :d, E.NOMEEMPRESA, 2, 'SP', "
                   "SUM(CASE WHEN D.ORDEM IN (2, 3) THEN D.VALOR ELSE 0 END), "
                   "SUM(CASE WHEN D.ORDEM = 4 THEN D.VALOR ELSE 0 END), SUM(D.VALOR), 3600000, 4800000, :f, :e "
                   "FROM DP_FISDPGERARSSIMPLESFEDERAL D JOIN EMPRESA E ON E.CODIGOEMPRESA = D.CODIGOEMPRESA "
                   "WHERE D.CODIGOEMPRESA = 2 AND D.SUBCOLUNA = 'Base' AND D.ORDEM BETWEEN 2 AND 4 "
                   "GROUP BY E.NOMEEMPRESA",
                   {ordem, ordem == 1 ? rtl::Variant(2) : rtl::Variant(), ordem == 1 ? rtl::Variant(0) : rtl::Variant(),
                    ordem == 1 ? rtl::Variant() : rtl::Variant(0)});
}

}  // namespace

NRW_SECAO_DEMO(970, InserirDemoSuperSimples)
