// The trade-bill payments of January to June 2025 as the accounting holds
// them, for the listing of payments that checks them against it, and an exit
// whose PIS and COFINS situations differ, for the detail of receipts:
// - one posting per instalment (the origin key has no payment sequence),
//   for the instalments of odd number of the bills of both sides of the head
//   office (1) and the RS branch (2) whose key is not a multiple of four
//   (those are the integration's own bills, DemoContabilizacao): dated on its
//   first payment in the period, the amount paid with interest and fine; the
//   latest of the head office's receivable ones posted 40 days after the
//   payment, outside the period;
// - the head office's first exit with a bill paid in the period and more
//   than one product line: its last line's COFINS situation 02 (taxed at a
//   differentiated rate) beside the PIS's 01.
#include <string>

#include "DateUtils.h"
#include "Schema.h"
#include "TnClientDataSet.h"
#include "TnFisFuncoes.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

void InserirLancamentosPagamentos(TnConexaoSQLite& c, const std::string& s) {
    const bool pagar = s == "ENT";
    TnClientDataSet ds;
    c.Consultar("SELECT G.CODIGOESTAB, G.CHAVEDUPLICATA" + s + " AS K, G.NUMEROPARCELA, G.SEQ, " +
                    (pagar ? "G.CODIGOPESSOA" : "-1") +
                    " AS PESSOA, G.DATAPGTO, G.VALORPAGO + G.VALORJUROS + G.VALORMULTA AS VALOR, "
                    "trim(G.NUMERODUPLICATA" + s + ") AS N FROM DUPLICATA" + s + "PGTO G WHERE G.CODIGOEMPRESA = 1 "
                    "AND G.CODIGOESTAB IN (1, 2) AND G.NUMEROPARCELA % 2 = 1 AND G.CHAVEDUPLICATA" + s + " % 4 <> 0 "
                    "AND G.DATAPGTO BETWEEN '2025-01-01' AND '2025-06-30' AND NOT EXISTS (SELECT 1 FROM DUPLICATA" + s +
                    "PGTO A WHERE A.CODIGOEMPRESA = G.CODIGOEMPRESA AND A.CODIGOESTAB = G.CODIGOESTAB AND "
                    "A.CHAVEDUPLICATA" + s + " = G.CHAVEDUPLICATA" + s + " AND A.NUMEROPARCELA = G.NUMEROPARCELA AND "
                    "A.SEQ < G.SEQ AND A.DATAPGTO >= '2025-01-01') ORDER BY G.CODIGOESTAB, G.DATAPGTO, K, "
                    "G.NUMEROPARCELA",
                {}, ds);
    // The head office's latest receivable posting is recorded late.
    rtl::TDateTime tardio = 0;
    if (!pagar)
        for (ds.First(); !ds.Eof(); ds.Next())
            if (ds.FieldByName("CODIGOESTAB")->AsInteger() == 1) tardio = ds.FieldByName("DATAPGTO")->AsDateTime();
    bool atrasado = false;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        const int estab = ds.FieldByName("CODIGOESTAB")->AsInteger();
        const std::string parcela = ds.FieldByName("NUMEROPARCELA")->AsString();
        const std::string chave = TnFisFuncoes::PegarChaveOrigemDup(
            pagar ? "E" : "F", ds.FieldByName("K")->AsLargeInt(), parcela, ds.FieldByName("SEQ")->AsInteger(), estab,
            ds.FieldByName("PESSOA")->AsInteger());
        rtl::TDateTime dia = ds.FieldByName("DATAPGTO")->AsDateTime();
        if (!atrasado && estab == 1 && tardio != 0 && dia == tardio) {
            dia = rtl::IncDay(dia, 40);
            atrasado = true;
        }
        c.Executar("INSERT INTO LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, "
                   "CONTACTBCRED, VALORLCTOCTB, ORIGEMLCTOCTB, CODIGOHISTCTB, COMPLHIST, CHAVEORIGEM) SELECT 1, "
                   "coalesce(max(CHAVELCTOCTB), 0) + 1, :e, :d, :deb, :cred, :v, 'FI', :h, :compl, :o FROM LCTOCTB "
                   "WHERE CODIGOEMPRESA = 1",
                   {estab, Variant::FromDate(dia), pagar ? 2108 : 1103, pagar ? 2101 : 1107,
                    ds.FieldByName("VALOR")->AsFloat(), pagar ? 6 : 7,
                    std::string(pagar ? "Pagamento" : "Recebimento") + " da duplicata " +
                        ds.FieldByName("N")->AsString() + " parcela " + parcela,
                    chave});
    }
}

const char* const kPisCofinsDiferentes = R"(
UPDATE LCTOFISSAIPISCOFINS SET CDSITUATRIBUTCOFINS = 2
 WHERE CODIGOEMPRESA = 1 AND CDSITUATRIBUTPIS = 1 AND CDSITUATRIBUTCOFINS = 1
   AND (CHAVELCTOFISSAI, SEQ) = (
SELECT L.CHAVELCTOFISSAI, (SELECT max(P.SEQ) FROM LCTOFISSAIPISCOFINS P WHERE P.CODIGOEMPRESA = 1
                            AND P.CHAVELCTOFISSAI = L.CHAVELCTOFISSAI)
  FROM LCTOFISSAI L JOIN DUPLICATASAI D ON D.CODIGOEMPRESA = L.CODIGOEMPRESA AND D.CHAVELCTOFISSAI = L.CHAVELCTOFISSAI
 WHERE L.CODIGOEMPRESA = 1 AND L.CODIGOESTAB = 1
   AND EXISTS (SELECT 1 FROM DUPLICATASAIPGTO G WHERE G.CODIGOEMPRESA = 1 AND G.CODIGOESTAB = D.CODIGOESTAB
                AND G.CHAVEDUPLICATASAI = D.CHAVEDUPLICATASAI AND G.DATAPGTO BETWEEN '2025-01-01' AND '2025-06-30')
   AND (SELECT count(*) FROM LCTOFISSAIPISCOFINS P WHERE P.CODIGOEMPRESA = 1 AND P.CHAVELCTOFISSAI = L.CHAVELCTOFISSAI
          AND P.CDSITUATRIBUTPIS = 1) > 1
 ORDER BY L.CHAVELCTOFISSAI LIMIT 1);
)";

void InserirDemoPagamentosDuplicatas(TnConexaoSQLite& c) {
    for (const char* s : {"ENT", "SAI"}) InserirLancamentosPagamentos(c, s);
    c.ExecutarScript(kPisCofinsDiferentes);
}

}  // namespace

NRW_SECAO_DEMO(1420, InserirDemoPagamentosDuplicatas)
