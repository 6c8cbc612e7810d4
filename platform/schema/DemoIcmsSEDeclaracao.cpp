// The SE branch's entries and exits by CFOP of February and March 2025, as the
// SE provider hands them to the monthly statement: the branch's totals by
// CFOP, with tax withheld on the exits within the state and the difference
// of rate on the entries from other states.
#include "DateUtils.h"
#include "Schema.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

void InserirDemoIcmsSEDeclaracao(TnConexaoSQLite& c) {
    constexpr int kEstabSE = 11;
    for (int mes : {2, 3}) {
        const Variant ini = Variant::FromDate(rtl::EncodeDate(2025, mes, 1));
        // Operations 560 to 564 of the totals: accounting value, base, tax,
        // exempt and other values.
        c.Executar(
            "INSERT INTO DP_FISDPGERARICMSSE_CFOP (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, TABELA, SEQ, CFOP, DESCRCFOP, "
            "VALORCONTABIL, BASECALCULO, VALORIMPOSTO, ISENTASNTRIBUTADAS, OUTRAS) SELECT T.CODIGOEMPRESA, T.CODIGOESTAB, "
            "T.DATAINICIAL, CASE WHEN T.CODIGOCFOP < 5000 THEN 'Entradas' ELSE 'Saidas' END, T.CODIGOCFOP, "
            "CAST(T.CODIGOCFOP AS VARCHAR(10)), MAX(C.DESCRCFOP), "
            "SUM(CASE T.CODIGOOPERACAOFIS WHEN 560 THEN T.VALORTOTAL ELSE 0 END), "
            "SUM(CASE T.CODIGOOPERACAOFIS WHEN 561 THEN T.VALORTOTAL ELSE 0 END), "
            "SUM(CASE T.CODIGOOPERACAOFIS WHEN 562 THEN T.VALORTOTAL ELSE 0 END), "
            "SUM(CASE T.CODIGOOPERACAOFIS WHEN 563 THEN T.VALORTOTAL ELSE 0 END), "
            "SUM(CASE T.CODIGOOPERACAOFIS WHEN 564 THEN T.VALORTOTAL ELSE 0 END) FROM TOTALCFOP T LEFT JOIN CFOP C ON "
            "C.CODIGOEMPRESA = T.CODIGOEMPRESA AND C.CODIGOESTAB = T.CODIGOESTAB AND C.CODIGOCFOP = T.CODIGOCFOP WHERE "
            "T.CODIGOEMPRESA = 1 AND T.CODIGOESTAB = :s AND T.DATAINICIAL = :i GROUP BY T.CODIGOEMPRESA, T.CODIGOESTAB, "
            "T.DATAINICIAL, T.CODIGOCFOP",
            {kEstabSE, ini});
        c.Executar("UPDATE DP_FISDPGERARICMSSE_CFOP SET BASECALCULORETIDOS = ROUND(VALORCONTABIL * 0.3, 2), "
                   "IMPOSTOSRETIDOS = ROUND(ROUND(VALORCONTABIL * 0.3, 2) * 0.19, 2) WHERE CODIGOESTAB = :s AND "
                   "DATAPERIODO = :i AND CFOP = '5102'",
                   {kEstabSE, ini});
        c.Executar("UPDATE DP_FISDPGERARICMSSE_CFOP SET VALORCOMPL = ROUND(BASECALCULO * 0.12, 2) WHERE CODIGOESTAB = :s "
                   "AND DATAPERIODO = :i AND CFOP = '2102'",
                   {kEstabSE, ini});
    }
}

}  // namespace

NRW_SECAO_DEMO(500, InserirDemoIcmsSEDeclaracao)
