// The advance ICMS assessment of the demo company as its providers serve it:
// the RS branch from 10 March to 31 May 2025 (the balance of 1 to 9 March
// first, then the range), and the SC and AL branches, in the other states'
// form from November 2025 on, for November and December. The totals come
// from the branches' postings of those days; the operation codes of both
// forms are named.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Schema.h"
#include "SysUtils.h"
#include "TnClientDataSet.h"
#include "nDMConexao.h"

namespace {

// The ICMS of the branch's postings of the days (entries or exits).
double Imposto(TnConexaoSQLite& c, const char* tabela, int estab, const char* de, const char* ate) {
    auto ds = std::make_unique<TnClientDataSet>();
    c.Consultar(std::string("select coalesce(round(sum(VALORIMPOSTO), 2), 0) as V from ") + tabela +
                    " where CODIGOEMPRESA = 1 and CODIGOESTAB = :s and TIPOIMPOSTO = 1 and DATALCTOFIS between :i and :f",
                {estab, de, ate}, *ds);
    return ds->FieldByName("V")->AsFloat();
}

void Totais(TnConexaoSQLite& c, const char* tabela, int estab, const char* de, const char* ate,
            const std::vector<std::pair<int, double>>& linhas) {
    for (const auto& [codigo, valor] : linhas)
        c.Executar(std::string("INSERT INTO ") + tabela +
                       " (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, DATAFINAL, CODIGOOPERACAOFIS, VALORTOTAL) "
                       "VALUES (1, :s, :i, :f, :c, :v)",
                   {estab, de, ate, codigo, rtl::RoundTo(valor, 2)});
}

// The RS form of the days, opening with the balance carried in: the codes
// without a value left out, as the provider leaves them.
double TotaisRS(TnConexaoSQLite& c, const char* de, const char* ate, double anterior) {
    constexpr int kEstab = 2;
    const double credito = Imposto(c, "LCTOFISENTCFOP", kEstab, de, ate);
    const double debito = Imposto(c, "LCTOFISSAICFOP", kEstab, de, ate);
    const double saldo = rtl::RoundTo(debito - credito - anterior, 2);
    const double transportar = std::max(-saldo, 0.0), recolher = std::max(saldo, 0.0);
    Totais(c, "DP_FISDPAPURARICMSRS2006", kEstab, de, ate,
           {{1501, credito}, {1507, credito}, {1508, debito}, {1514, debito}, {1515, debito}, {1516, credito},
            {debito >= credito ? 1517 : 1518, std::abs(debito - credito)}, {1520, anterior}, {1527, saldo},
            {1531, transportar}, {1532, recolher}});
    return transportar;
}

void TotaisOutros(TnConexaoSQLite& c, int estab, const char* de, const char* ate, double anterior) {
    const double credito = Imposto(c, "LCTOFISENTCFOP", estab, de, ate);
    const double debito = Imposto(c, "LCTOFISSAICFOP", estab, de, ate);
    const double saldo = rtl::RoundTo(debito - credito - anterior, 2);
    Totais(c, "DP_FISDPAPURARICMSOUTROS2006", estab, de, ate,
           {{1598, debito}, {1603, debito}, {1604, credito}, {1607, credito}, {1610, anterior},
            saldo >= 0 ? std::pair{1608, saldo} : std::pair{1609, -saldo}, {1612, std::max(saldo, 0.0)},
            {1613, std::max(-saldo, 0.0)}});
}

void InserirDemoAdvanceIcms(TnConexaoSQLite& c) {
    struct Op {
        int codigo;
        const char* descr;
    };
    static const Op ops[] = {
        {1501, "Por entradas com crédito do imposto"}, {1502, "Outros créditos"}, {1503, "Estorno de débitos"},
        {1504, "Crédito presumido"}, {1505, "Crédito de bens do ativo permanente"},
        {1506, "Crédito recebido por transferência"}, {1507, "Total dos créditos"},
        {1508, "Por saídas com débito do imposto"}, {1509, "Outros débitos"}, {1510, "Estorno de créditos"},
        {1511, "Diferencial de alíquota"}, {1512, "Débito por transferência de crédito"},
        {1513, "Complemento de débito"}, {1514, "Total dos débitos"}, {1515, "Débitos do período"},
        {1516, "Créditos do período"}, {1517, "Saldo devedor do período"}, {1518, "Saldo credor do período"},
        {1519, "Deduções"}, {1520, "Saldo credor do período anterior"},
        {1521, "Créditos recebidos de outros estabelecimentos"},
        {1522, "Créditos transferidos a outros estabelecimentos"}, {1523, "ICMS de importação"},
        {1524, "ICMS diferido"}, {1525, "Compensações"}, {1526, "ICMS de substituição tributária"},
        {1527, "Saldo do período"}, {1528, "Saldo credor utilizado"}, {1529, "Complemento de recolhimento"},
        {1530, "Recolhimentos antecipados"}, {1531, "Saldo credor a transportar para o período seguinte"},
        {1532, "ICMS a recolher"},
        {1598, "Por saídas com débito do imposto"}, {1599, "Outros débitos"}, {1600, "Estorno de créditos"},
        {1601, "Diferencial de alíquota"}, {1602, "Débitos de substituição tributária"},
        {1603, "Total dos débitos"}, {1604, "Por entradas com crédito do imposto"}, {1605, "Outros créditos"},
        {1606, "Estorno de débitos"}, {1607, "Total dos créditos"}, {1608, "Saldo devedor do período"},
        {1609, "Saldo credor do período"}, {1610, "Saldo credor do período anterior"}, {1611, "Deduções"},
        {1612, "Imposto a recolher"}, {1613, "Saldo credor a transportar para o período seguinte"},
    };
    // Another book may have named some of these operations already.
    for (const auto& o : ops)
        c.Executar("INSERT OR IGNORE INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS) VALUES (:c, :d)",
                   {o.codigo, o.descr});
    // The SC branch leaves the SC option at the end of October.
    c.ExecutarScript(
        "INSERT INTO OPCAOICMSOUTROS (CODIGOEMPRESA, CODIGOESTAB, DATAICMSOUTROS, APURAICMSOUTROS) VALUES "
        "(1, 3, '2025-11-01', '1'), (1, 4, '2020-06-01', '1');");

    // RS: the days before the range open with February's balance carried.
    auto anterior = std::make_unique<TnClientDataSet>();
    c.Consultar("select coalesce(max(VALORTOTAL), 0) as V from DP_FISDPLISTARTOTALICMS where CLASSE = 'RS' and "
                "CODIGOEMPRESA = 1 and CODIGOESTAB = 2 and DATAPERIODO = '2025-02-01' and CODIGOOPERACAOFIS = 1528",
                {}, *anterior);
    const double saldoDias = TotaisRS(c, "2025-03-01", "2025-03-09", anterior->FieldByName("V")->AsFloat());
    TotaisRS(c, "2025-03-10", "2025-05-31", saldoDias);
    TotaisOutros(c, 3, "2025-11-01", "2025-12-31", 0);
    TotaisOutros(c, 4, "2025-11-01", "2025-12-31", 35.8);
}

}  // namespace

NRW_SECAO_DEMO(660, InserirDemoAdvanceIcms)
