// The presumed-profit statement of company 4 for the whole of 2025: the
// closing map's section holds January to March (presumed profit assessed
// each month, PIS and COFINS every month, IRPJ and CSLL of the first quarter
// in March); here the assessments of April to December, the PIS/COFINS
// (39) of every month, the IRPJ/CSLL (40) of every quarter, and the lines of
// April to December drawn from those of January (PIS, COFINS) and March
// (IRPJ, CSLL): revenue 3% more a month, the quarter's taxes on its three
// months.
#include <algorithm>

#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

constexpr int kEmpresa = 4;
constexpr double kReceitaJaneiro = 385000;

Variant Dia(int mes, int dia) { return Variant::FromDate(rtl::EncodeDate(2025, mes, dia)); }
Variant FimMes(int mes) { return Variant::FromDate(rtl::LastDayOfMonth(rtl::EncodeDate(2025, mes, 1))); }

void Apurado(TnConexaoSQLite& c, int tipo, int mesInicial, int mesFinal) {
    c.Executar("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL, "
               "CODIGOUSUARIO, ATUALIZADO) VALUES (:e, 1, :t, :i, :f, 2, 1)",
               {kEmpresa, tipo, Dia(mesInicial, 1), FimMes(mesFinal)});
}

double Fator(int mes) { return 1 + 0.03 * (mes - 1); }

// The month's PIS and COFINS lines: January's, grown by the month's factor.
void PisCofins(TnConexaoSQLite& c, int mes) {
    c.Executar("INSERT INTO DP_FISDPGERARLUCROPRESUMIDO (CODIGOEMPRESA, TIPOIMPOSTO, COMPETENCIA, ORDEM, SEQ, "
               "DESCRICAO, TIPO, VALOR) SELECT CODIGOEMPRESA, TIPOIMPOSTO, :m, ORDEM, SEQ, DESCRICAO, TIPO, "
               "ROUND(VALOR * :f, 2) FROM DP_FISDPGERARLUCROPRESUMIDO WHERE CODIGOEMPRESA = :e AND TIPOIMPOSTO IN "
               "(1, 2) AND COMPETENCIA = :j",
               {Dia(mes, 1), Fator(mes), kEmpresa, Dia(1, 1)});
}

// The quarter's IRPJ and CSLL lines in its last month, March's lines with the
// quarter's revenue, its presumed base and the tax on it (IRPJ 15% and 10%
// on the base above 60,000.00 a quarter; CSLL 9%).
void IrpjCsll(TnConexaoSQLite& c, int trimestre) {
    const int ultimo = trimestre * 3;
    double receita = 0;
    for (int m = ultimo - 2; m <= ultimo; ++m) receita += kReceitaJaneiro * Fator(m);
    receita = rtl::RoundTo(receita, 2);
    struct {
        int tipo;
        double presuncao;
    } const impostos[] = {{3, 0.08}, {4, 0.12}};
    for (const auto& i : impostos) {
        const double base = rtl::RoundTo(receita * i.presuncao, 2);
        const double devido =
            rtl::RoundTo(i.tipo == 3 ? base * 0.15 + std::max(0.0, base - 60000) * 0.10 : base * 0.09, 2);
        c.Executar("INSERT INTO DP_FISDPGERARLUCROPRESUMIDO (CODIGOEMPRESA, TIPOIMPOSTO, COMPETENCIA, ORDEM, SEQ, "
                   "DESCRICAO, TIPO, VALOR) SELECT CODIGOEMPRESA, TIPOIMPOSTO, :m, ORDEM, SEQ, DESCRICAO, TIPO, CASE "
                   "ORDEM WHEN 2 THEN :r WHEN 3 THEN :b WHEN 4 THEN :d END FROM DP_FISDPGERARLUCROPRESUMIDO WHERE "
                   "CODIGOEMPRESA = :e AND TIPOIMPOSTO = :t AND COMPETENCIA = :mar",
                   {Dia(ultimo, 1), receita, base, devido, kEmpresa, i.tipo, Dia(3, 1)});
    }
}

void InserirDemoLucroPresumido2025(TnConexaoSQLite& c) {
    for (int mes = 1; mes <= 12; ++mes) {
        if (mes > 3) Apurado(c, 31, mes, mes);
        Apurado(c, 39, mes, mes);
        if (mes % 3 == 1) Apurado(c, 40, mes, mes + 2);
        if (mes > 3) PisCofins(c, mes);
        if (mes > 3 && mes % 3 == 0) IrpjCsll(c, mes / 3);
    }
}

}  // namespace

NRW_SECAO_DEMO(920, InserirDemoLucroPresumido2025)
