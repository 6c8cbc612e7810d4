// The closing map's MT ICMS of January to March 2025 of the Cuiabá branch
// (establishment 6), assessed by the month: the names of the assessment's
// operation codes and their totals.
#include <string>
#include <utility>

#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

constexpr int kEstabMT = 6;
// A second MT branch assessed by ten days in March (the first keeps the
// monthly periods its MT book reads).
constexpr int kEstabMTDecendial = 32;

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

// The totals of a period by operation code, on its last day: debits and
// credits, the PRODEIC credit, a benefit, other debits, interest.
void TotaisMT(TnConexaoSQLite& c, int estab, rtl::TDateTime fim, double debito, double credito, double outros,
              double presumido, double beneficio, double mora) {
    const double saldo = debito + outros - credito - presumido - beneficio;
    const std::pair<int, double> totais[] = {
        {29700, debito},    {29705, outros},   {29720, credito},   {29725, presumido + beneficio},
        {29735, saldo},     {29745, saldo},    {29748, mora},      {29756, saldo + mora},
        {29500, presumido}, {29690, beneficio}};
    for (const auto& [codigo, valor] : totais)
        if (valor != 0)
            c.Executar("INSERT INTO TOTALICMSMT (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATATOTAL, "
                       "VALORTOTAL) VALUES (1, :s, :c, :d, :v)",
                       {estab, codigo, Variant::FromDate(fim), valor});
}

// The ten-day branch: monthly in January and February, by ten days in
// March, each period with its own totals.
void MapaMTDecendial(TnConexaoSQLite& c) {
    c.ExecutarScript(
        "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, NOMEESTABCOMPLETO, APELIDOESTAB, TIPOINSCR, "
        "INSCRFEDERAL, INSCRESTAD, INSCRMUNIC, SIGLAESTADO, CODIGOMUNIC, CODIGOTIPOLOGRAD, ENDERECOESTAB, NUMENDERESTAB, "
        "BAIRROESTAB, CEPESTAB, DDDFONE, NUMEROFONE, DATAINICIOATIV, DATAENCERATIV, TIPOREGIST, NUMEROREGIST, DATAREGIST) "
        "VALUES (1, 32, 'Comercial Andorinha - Filial Cuiabá Distrito Industrial', "
        "'Comercial Andorinha Ltda - Filial Cuiabá Distrito Industrial', 'FILIAL MT 2', 2, '12.345.678/0032-86', "
        "'13.765.432-1', '1032', 'MT', 5103403, 'AV', 'Avenida Fernando Corrêa da Costa', '2200', 'Distrito Industrial', "
        "'78098-000', '65', '3611-3232', '2024-09-02', NULL, 1, '51.2.0032323-2', '2024-09-02');"
        // Its MT option as the first branch's, by ten days from March.
        "INSERT INTO OPCAOICMSMT (CODIGOEMPRESA, CODIGOESTAB, DATAOPCAO, APURAICMSMT, PERIODOAPUICMSMT, APURAFETHAB, "
        "CODIGOMOEDAFETHAB, DATAICMSMT, PORTEEMPRESA, TIPOESTABELECIMENTO, REGIMEAPURACAO, PERIODOAPUICMS, "
        "CODIGOIMPOSTOICMS, VARIACAOIMPOSTOICMS) VALUES (1, 32, '2024-09-02', '1', 3, 1, 7, '2024-09-02', 4, 2, 2, 3, 1, "
        "1), (1, 32, '2025-03-01', '1', 1, 1, 7, '2025-03-01', 4, 2, 2, 1, 1, 1);");
    struct TPeriodo {
        int mes, inicio, fim;
        double parte;
    };
    const TPeriodo periodos[] = {{1, 1, 31, 1}, {2, 1, 28, 1}, {3, 1, 10, 0.4}, {3, 11, 20, 0.35}, {3, 21, 31, 0.25}};
    for (const TPeriodo& p : periodos) {
        const rtl::TDateTime ini = rtl::EncodeDate(2025, p.mes, p.inicio), fim = rtl::EncodeDate(2025, p.mes, p.fim);
        c.Executar("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL, "
                   "CODIGOUSUARIO, DATAHORAUSUARIO, ATUALIZADO) VALUES (1, :s, 1, :i, :f, 2, :h, 1)",
                   {kEstabMTDecendial, Variant::FromDate(ini), Variant::FromDate(fim),
                    Variant::FromDate(rtl::IncDay(fim, 3) + rtl::EncodeTime(10, 0, 0, 0))});
        const double parte = p.parte;
        const auto v = [parte](double x) { return rtl::RoundTo(x * parte, 2); };
        TotaisMT(c, kEstabMTDecendial, fim, v(6200 + 410 * p.mes), v(3900 + 180 * p.mes), 0, v(150), p.inicio == 21 ? 42.3 : 0,
                 0);
    }
}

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
        TotaisMT(c, kEstabMT, fim, debito, credito, outros, presumido, beneficio, mes == 1 ? 12.35 : 0);
    }
    MapaMTDecendial(c);
}

}  // namespace

NRW_SECAO_DEMO(900, InserirDemoMapaMT)
