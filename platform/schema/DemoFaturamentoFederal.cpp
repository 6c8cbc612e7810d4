// The federal revenue of 2025: the assessed totals of operation code 501
// (billing) in TOTALCFOP for every month of the year of companies 1, 3 and
// 4; company 2 bills none. Company 1's head office and RS branch from April
// (its first quarter, with the SC branch, stands with the closing map's
// rows); companies 3 and 4 from their only establishment. No CFOP of their
// own (code 0), so the ICMS books, which read the CFOPs of entries and
// exits, leave them aside.
#include "DateUtils.h"
#include "Schema.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

struct TFaturamento {
    int empresa, estab, primeiroMes;
    double valores[12];  // from primeiroMes on
};

const TFaturamento kFaturamento[] = {
    {1, 1, 4, {194800.00, 188650.00, 203900.00, 210350.00, 199700.00, 207450.00, 215800.00, 226300.00, 248900.00}},
    {1, 2, 4, {53400.00, 49850.00, 57200.00, 58950.00, 54300.00, 56100.00, 60250.00, 63800.00, 71500.00}},
    {3, 1, 1, {21400.00, 19850.00, 23600.00, 22900.00, 24150.00, 25300.00, 23800.00, 26450.00, 27100.00, 28900.00,
               30250.00, 35700.00}},
    {4, 1, 1, {86500.00, 82300.00, 91750.00, 88900.00, 94200.00, 97650.00, 93100.00, 99800.00, 102450.00, 105900.00,
               108300.00, 121600.00}},
};

void InserirDemoFaturamentoFederal(TnConexaoSQLite& c) {
    for (const TFaturamento& f : kFaturamento)
        for (int mes = f.primeiroMes; mes <= 12; ++mes) {
            const rtl::TDateTime ini = rtl::EncodeDate(2025, mes, 1);
            c.Executar("INSERT INTO TOTALCFOP (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, DATAFINAL, CODIGOCFOP, "
                       "TIPOIMPOSTO, CODIGOOPERACAOFIS, VALORTOTAL) VALUES (:e, :s, :i, :f, 0, 1, 501, :v)",
                       {f.empresa, f.estab, Variant::FromDate(ini), Variant::FromDate(rtl::LastDayOfMonth(ini)),
                        f.valores[mes - f.primeiroMes]});
        }
}

}  // namespace

NRW_SECAO_DEMO(960, InserirDemoFaturamentoFederal)
