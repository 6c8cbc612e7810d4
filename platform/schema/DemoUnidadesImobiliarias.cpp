// The real-estate units of company 1 in the EFD Contribuições, 2025: a
// flat of the Matriz's development sold in instalments (F200 every month,
// and one of December 2024 outside the year), a house of the same
// development whose incurred cost is assessed in the months it received
// revenue (F205), and a lot of the Filial's allotment with its budgeted
// cost, in two sequences one month (F210). PIS 0,65% and COFINS 3% on the
// revenue; the credits on the costs at 1,65% and 7,6%.
#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

Variant Mes(int ano, int mes) { return Variant::FromDate(rtl::EncodeDate(ano, mes, 1)); }
double Taxa(double base, double aliquota) { return rtl::RoundTo(base * aliquota / 100, 2); }

void Unidade(TnConexaoSQLite& c, int estab, int numero, const char* empreendimento, const char* adquirente,
             const char* data, const char* operacao, const char* tipo) {
    c.Executar("INSERT INTO EFDUNIDIMOBILIARIA (CODIGOEMPRESA, CODIGOESTAB, NUMCADIMOB, IDENTEMP, CPFCNPJADQU, DTOPER, "
               "INDOPER, UNIDIMOB) VALUES (1, :e, :n, :i, :a, :d, :o, :t)",
               {estab, numero, empreendimento, adquirente, data, operacao, tipo});
}

void Vendida(TnConexaoSQLite& c, int estab, int numero, const Variant& mes, double recebido) {
    c.Executar("INSERT INTO EFDUNIDIMOBVENDIDA (CODIGOEMPRESA, CODIGOESTAB, NUMCADIMOB, COMPRECEB, VLTOTREC, VLBC, "
               "CSTPIS, VLPIS, CSTCOFINS, VLCOFINS) VALUES (1, :e, :n, :m, :v, :v, 1, :p, 1, :c)",
               {estab, numero, mes, recebido, Taxa(recebido, 0.65), Taxa(recebido, 3)});
}

void InserirDemoUnidadesImobiliarias(TnConexaoSQLite& c) {
    Unidade(c, 1, 101, "Residencial Jardim das Acácias - Bloco A", "12345678909", "2024-11-20", "04", "04");
    Unidade(c, 1, 102, "Residencial Jardim das Acácias - Bloco A", "98765432100", "2025-02-10", "02", "04");
    Unidade(c, 2, 201, "Loteamento Vale do Sol", "11222333000181", "2025-03-05", "01", "02");
    // The flat: a down payment in December 2024, then an instalment a month
    // (the year's readjustment from July).
    Vendida(c, 1, 101, Mes(2024, 12), 30000);
    for (int m = 1; m <= 12; ++m) Vendida(c, 1, 101, Mes(2025, m), m < 7 ? 8500 : 8925);
    // The house: quarterly receipts and the cost incurred up to each.
    const double custos[] = {62000, 48500, 37250, 21800};
    for (int t = 0; t < 4; ++t) {
        const Variant mes = Mes(2025, 3 * t + 3);
        Vendida(c, 1, 102, mes, 45000);
        c.Executar("INSERT INTO EFDUNIDIMOBCUSTOINC (CODIGOEMPRESA, CODIGOESTAB, NUMCADIMOB, COMPRECEB, VLBCCUSINC, "
                   "CSTPIS, VLCREDPISDESC, CSTCOFINS, VLCREDCOFINSDESC) VALUES (1, 1, 102, :m, :b, 66, :p, 66, :c)",
                   {mes, custos[t], Taxa(custos[t], 1.65), Taxa(custos[t], 7.6)});
    }
    // The lot: paid in three parts; its budgeted cost adjusted in August in
    // two sequences.
    struct {
        int mes, sequencia;
        double custo, base;
    } const orcados[] = {{4, 1, 84000, 28000}, {8, 1, 84000, 21000}, {8, 2, 6300, 1575}, {12, 1, 90300, 30100}};
    for (int m : {4, 8, 12}) Vendida(c, 2, 201, Mes(2025, m), 40000);
    for (const auto& o : orcados)
        c.Executar("INSERT INTO EFDUNIDIMOBCUSTOORC (CODIGOEMPRESA, CODIGOESTAB, NUMCADIMOB, COMPRECEB, SEQUENCIA, "
                   "VLCUSORCAJU, VLBCCRED, CSTPIS, VLCREDPISUTIL, CSTCOFINS, VLCREDCOFINSUTIL) VALUES "
                   "(1, 2, 201, :m, :s, :o, :b, 66, :p, 66, :c)",
                   {Mes(2025, o.mes), o.sequencia, o.custo, o.base, Taxa(o.base, 1.65), Taxa(o.base, 7.6)});
}

}  // namespace

NRW_SECAO_DEMO(930, InserirDemoUnidadesImobiliarias)
