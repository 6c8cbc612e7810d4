// What the totals of 2025 of company 1 read besides the postings: the
// fiscal histories the documents are posted under, the excluded added value
// of some exits, the FCP and the deducted part of some substitution lines,
// one entry whose substitution is posted as a pair of operations 11403 and
// 11407 (same document, CFOP and tax), as the totals by state and by nature
// then take apart, and a supplier with two registers of one CNPJ, as the
// totals by person group them.
#include <cmath>
#include <memory>
#include <utility>

#include "Schema.h"
#include "TnClientDataSet.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

void InserirDemoTotais(TnConexaoSQLite& c) {
    c.ExecutarScript(
        "INSERT INTO HISTFIS (CODIGOHISTFIS, DESCRHISTFIS) VALUES (1, 'Compras de mercadorias'), "
        "(2, 'Vendas a contribuintes'), (3, 'Vendas a não contribuintes'), (4, 'Serviços e outras operações');"
        "UPDATE LCTOFISENT SET CODIGOHISTFIS = CASE WHEN CHAVELCTOFISENT % 5 = 0 THEN 4 ELSE 1 END "
        "WHERE CODIGOEMPRESA = 1;"
        "UPDATE LCTOFISSAI SET CODIGOHISTFIS = CASE WHEN CONTRIBUINTE = 1 THEN 2 ELSE 3 END WHERE CODIGOEMPRESA = 1;"
        // The other exits of the RS establishment leave the added value.
        "UPDATE LCTOFISSAICFOP SET VALOREXVALORADICIONAL = VALORCONTABILIMPOSTO "
        "WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 2 AND TIPOIMPOSTO = 1 AND CODIGOCFOP = 5949;"
        // Every third substitution line of an entry carries its FCP and a deducted part.
        "UPDATE LCTOFISENTCFOP SET VALORFCPST = round(BASECALCULOIMPOSTO * 0.02, 2), "
        "VALORSTDEDUZIDO = round(VALORIMPOSTO * 0.1, 2), SIGLAESTADOSUBST = 'SP' "
        "WHERE CODIGOEMPRESA = 1 AND TIPOIMPOSTO = 13 AND CHAVELCTOFISENT % 3 = 0;"
        "INSERT INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS, CODIGOGRUOPERACAOFIS) "
        "SELECT 11403, 'Substituição tributária nas entradas para uso e consumo', 11 "
        "WHERE NOT EXISTS (SELECT 1 FROM OPERACAOFIS WHERE CODIGOOPERACAOFIS = 11403);"
        // A supplier registered twice under one CNPJ: the register of the
        // RS establishment's second supplier is the first one's again.
        "UPDATE PESSOA SET NOMEPESSOA = 'Indústria Gaúcha de Plásticos S/A', "
        "INSCRFEDERAL = (SELECT P.INSCRFEDERAL FROM PESSOA P WHERE P.CODIGOPESSOA = 3), "
        "INSCRESTAD = (SELECT P.INSCRESTAD FROM PESSOA P WHERE P.CODIGOPESSOA = 3) WHERE CODIGOPESSOA = 4;");
    // The pair on the first ICMS line of an entry of the SP establishment in
    // March that has no substitution of its own.
    TnClientDataSet ds;
    c.Consultar("SELECT C.CHAVELCTOFISENT, C.CODIGOCFOP, C.DATALCTOFIS, C.BASECALCULOIMPOSTO FROM LCTOFISENTCFOP C "
                "WHERE C.CODIGOEMPRESA = 1 AND C.CODIGOESTAB = 1 AND C.TIPOIMPOSTO = 1 AND C.BASECALCULOIMPOSTO > 0 "
                "AND C.DATALCTOFIS BETWEEN '2025-03-01' AND '2025-03-31' AND NOT EXISTS (SELECT 1 FROM LCTOFISENTCFOP S "
                "WHERE S.CODIGOEMPRESA = C.CODIGOEMPRESA AND S.CHAVELCTOFISENT = C.CHAVELCTOFISENT AND S.TIPOIMPOSTO = 13) "
                "ORDER BY C.DATALCTOFIS, C.CHAVELCTOFISENT LIMIT 1",
                {}, ds);
    if (ds.IsEmpty()) return;
    const Variant chave = ds.Fields(0)->Value(), cfop = ds.Fields(1)->Value(), data = ds.Fields(2)->Value();
    const double base = std::round(ds.Fields(3)->AsFloat() * 30) / 100;
    const double imposto = std::round(base * 18) / 100;
    for (const auto& [aliq, operacao] : {std::pair{18.0, 11403}, std::pair{0.0, 11407}})
        c.Executar("INSERT INTO LCTOFISENTCFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOCFOP, TIPOIMPOSTO, "
                   "ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO, ISENTASIMPOSTO, "
                   "OUTRASIMPOSTO, CODIGOOPERACAOFIS, VALORFCPST, VALORSTDEDUZIDO, SIGLAESTADOSUBST) "
                   "VALUES (1, 1, :k, :c, 13, :a, :d, 0, :b, :v, 0, 0, :o, 0, 0, 'SP')",
                   {chave, cfop, aliq, data, base, imposto, operacao});
}

}  // namespace

NRW_SECAO_DEMO(600, InserirDemoTotais)
