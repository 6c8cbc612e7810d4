// The closing map's MT ICMS of January to March 2025 of the Cuiabá branch
// (establishment 6), assessed by the month: the names of the assessment's
// operation codes and their totals.
#include <string>
#include <utility>

#include "DateUtils.h"
#include "Schema.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

constexpr int kEstabMT = 6;

struct TOperacao {
    int codigo;
    const char* descricao;
};

const TOperacao kOperacoes[] = {
    {29500, "Crédito presumido - PRODEIC"},
    {29510, "Crédito outorgado de transporte"},
    {29690, "Outros benefícios fiscais"},
    {29700, "Por saídas com débito do imposto"},
    {29705, "Outros débitos"},
    {29720, "Por entradas com crédito do imposto"},
    {29725, "Outros créditos"},
    {29735, "Saldo devedor"},
    {29740, "Saldo credor a transportar"},
    {29745, "ICMS normal a recolher"},
    {29748, "Juros e multa de mora"},
    {29756, "Total a recolher"},
};

void InserirDemoMapaMT(TnConexaoSQLite& c) {
    for (const TOperacao& o : kOperacoes)
        c.Executar("INSERT INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS) VALUES (:c, :d)",
                   {o.codigo, o.descricao});
    // Each month's totals on its last day, the day the month was assessed
    // to (its assessed period, a month, stands: the MT book reads it too).
    for (int mes = 1; mes <= 3; ++mes) {
        const rtl::TDateTime fim = rtl::LastDayOfMonth(rtl::EncodeDate(2025, mes, 1));
        // A credit of the PRODEIC every month, another benefit in March,
        // other debits in February, interest on January's late payment.
        const double debito = 7800 + 930 * mes, credito = 4200 + 270 * mes;
        const double outros = mes == 2 ? 150 : 0;
        const double presumido = 180 + 20 * mes;
        const double beneficio = mes == 3 ? 95.4 : 0;
        const double saldo = debito + outros - credito - presumido - beneficio;
        const double mora = mes == 1 ? 12.35 : 0;
        const std::pair<int, double> totais[] = {
            {29700, debito},    {29705, outros},   {29720, credito},   {29725, presumido + beneficio},
            {29735, saldo},     {29745, saldo},    {29748, mora},      {29756, saldo + mora},
            {29500, presumido}, {29690, beneficio}};
        for (const auto& [codigo, valor] : totais)
            if (valor != 0)
                c.Executar("INSERT INTO TOTALICMSMT (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATATOTAL, "
                           "VALORTOTAL) VALUES (1, :s, :c, :d, :v)",
                           {kEstabMT, codigo, Variant::FromDate(fim), valor});
    }
}

}  // namespace

NRW_SECAO_DEMO(900, InserirDemoMapaMT)
