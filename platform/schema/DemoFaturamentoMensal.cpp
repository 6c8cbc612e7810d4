// The monthly revenue statements of 2025 for company 1's establishments 1
// (SP), 2 (RS) and 3 (SC): the revenue and purchase codes in OPERACAOFIS,
// their month totals in TOTALCFOP completed for the year (the keys the
// closing map and the federal revenue left, never a second row of a key;
// the SC branch buys above its revenue in August), the month totals by
// payment form of January to June for the total-CFOP provider, the EFD
// documents under their revenue-form text and a currency quoted at
// irregular dates.
#include <string>

#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

// A month's value of a code: the establishment's base, a little higher each
// month.
struct TBase {
    int estab;
    double valores[5];  // 501 to 505
};
const TBase kBases[] = {
    {1, {196500.00, 98200.00, 12850.00, 63400.00, 21700.00}},
    {2, {52600.00, 30900.00, 4150.00, 21900.00, 3300.00}},
    {3, {39800.00, 8650.00, 5350.00, 15600.00, 2450.00}},
};

struct TProprio {
    int estab, mes, codigo;
    double valor;
};
// The SC branch's stock for the year end: purchases above the revenue.
const TProprio kProprios[] = {{3, 8, 504, 61850.00}, {3, 8, 505, 4720.00}};

double ValorDoMes(const TBase& b, int mes, int codigo) {
    for (const TProprio& p : kProprios)
        if (p.estab == b.estab && p.mes == mes && p.codigo == codigo) return p.valor;
    const double v = b.valores[codigo - 501] * (1 + 0.015 * (mes - 1)) + 37.5 * ((mes * codigo) % 7);
    return rtl::RoundTo(v, 2);
}

void InserirTotal(TnConexaoSQLite& c, int estab, const rtl::TDateTime ini, int codigo, double valor) {
    c.Executar("INSERT OR IGNORE INTO TOTALCFOP (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, DATAFINAL, CODIGOCFOP, "
               "TIPOIMPOSTO, CODIGOOPERACAOFIS, VALORTOTAL) VALUES (1, :e, :i, :f, 0, 1, :o, :v)",
               {estab, Variant::FromDate(ini), Variant::FromDate(rtl::LastDayOfMonth(ini)), codigo, valor});
}

void InserirDemoFaturamentoMensal(TnConexaoSQLite& c) {
    struct TOperacao {
        int codigo;
        const char* descricao;
    };
    const TOperacao operacoes[] = {{501, "Federal - Junto"},        {502, "Estadual"},
                                   {503, "Serviços"},               {504, "Compras de mercadorias"},
                                   {505, "Compras de produtos"},    {507, "Federal - Separado"}};
    for (const TOperacao& o : operacoes)
        c.Executar("INSERT OR IGNORE INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS) VALUES (:c, :d)",
                   {o.codigo, o.descricao});

    // The first quarter stands as the closing map has it (its months
    // without some codes are its own cases); from April every code.
    for (const TBase& b : kBases)
        for (int mes = 4; mes <= 12; ++mes)
            for (int codigo = 501; codigo <= 505; ++codigo)
                InserirTotal(c, b.estab, rtl::EncodeDate(2025, mes, 1), codigo, ValorDoMes(b, mes, codigo));
    // 507: the federal revenue with the services, of every month.
    c.Executar("INSERT OR IGNORE INTO TOTALCFOP (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, DATAFINAL, CODIGOCFOP, "
               "TIPOIMPOSTO, CODIGOOPERACAOFIS, VALORTOTAL) SELECT CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, "
               "DATAFINAL, 0, 1, :s, SUM(VALORTOTAL) FROM TOTALCFOP WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB "
               "BETWEEN 1 AND 3 AND CODIGOOPERACAOFIS IN (:a, :b) AND DATAINICIAL BETWEEN :i AND :f AND "
               "CODIGOCFOP = 0 AND TIPOIMPOSTO = 1 GROUP BY CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, DATAFINAL",
               {507, 501, 503, Variant::FromDate(rtl::EncodeDate(2025, 1, 1)),
                Variant::FromDate(rtl::EncodeDate(2025, 12, 1))});

    // The provider's months by payment form: 60 % cash, 30 % term, the
    // rest other, so that the forms add up to the month's total.
    const rtl::TVariantArray periodo = {Variant::FromDate(rtl::EncodeDate(2025, 1, 1)),
                                        Variant::FromDate(rtl::EncodeDate(2025, 6, 1))};
    const char* const partes[] = {"ROUND(VALORTOTAL * 0.6, 2)", "ROUND(VALORTOTAL * 0.3, 2)",
                                  "VALORTOTAL - ROUND(VALORTOTAL * 0.6, 2) - ROUND(VALORTOTAL * 0.3, 2)"};
    for (int forma = 0; forma < 3; ++forma) {
        rtl::TVariantArray v = {forma};
        v.insert(v.end(), periodo.begin(), periodo.end());
        // The parts are this file's own texts.
        c.Executar(std::string("INSERT INTO DP_FISDPGERARTOTALCFOP (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, "
                               "INDPAGTO, CODIGOOPERACAOFIS, VALORTOTAL) SELECT CODIGOEMPRESA, CODIGOESTAB, "
                               "DATAINICIAL, :p, CODIGOOPERACAOFIS, ") +
                       partes[forma] +
                       " FROM TOTALCFOP WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB BETWEEN 1 AND 3 AND "
                       "CODIGOOPERACAOFIS BETWEEN 501 AND 505 AND DATAINICIAL BETWEEN :i AND :f AND "
                       "CODIGOCFOP = 0 AND TIPOIMPOSTO = 1",
                   v);
    }

    // The EFD documents: other documents (one under two codes), the RET
    // revenue of the development, and the units sold counted as federal
    // revenue.
    struct TDoc {
        int estab;
        const char *dia, *descricao, *forma;
        double valor;
    };
    const TDoc docs[] = {
        {1, "2025-02-14", "Aluguel de equipamentos", "501", 4200.00},
        {1, "2025-05-20", "Assessoria técnica avulsa", "503", 1850.00},
        {1, "2025-07-08", "Aquisição de embalagens", "504", 2300.00},
        {2, "2025-03-11", "Montagem e venda de estandes", "501;503", 3100.00},
        {3, "2025-06-25", "Venda de sucata", "502", 950.00},
    };
    int seq = 0;
    for (const TDoc& d : docs)
        c.Executar("INSERT INTO EFDF100DEMAISDOC (CODIGOEMPRESA, CODIGOESTAB, SEQ, DATALCTOFIS, DESCRDOC, "
                   "FORMAFATURAMENTO, VALOROPER) VALUES (1, :e, :s, :d, :t, :f, :v)",
                   {d.estab, ++seq, d.dia, d.descricao, d.forma, d.valor});
    for (int mes : {4, 10})
        c.Executar("INSERT INTO EFDINCORPIMOBRET (CODIGOEMPRESA, CODIGOESTAB, SEQ, DATALCTOFIS, IDENTEMP, "
                   "FORMAFATURAMENTO, RECRECEBRET) VALUES (1, 1, :s, :d, 'Residencial Jardim das Acácias', '501', "
                   "15000)",
                   {mes, Variant::FromDate(rtl::LastDayOfMonth(rtl::EncodeDate(2025, mes, 1)))});
    c.Executar("UPDATE EFDUNIDIMOBVENDIDA SET FORMAFATURAMENTO = :f WHERE CODIGOEMPRESA = 1", {"501"});

    // The dollar, quoted on the days it was looked up.
    c.ExecutarScript("INSERT INTO MOEDA (CODIGOMOEDA, DESCRMOEDA, SIGLAMOEDA, NOMEMOEDA, NUMERODECIMAL, "
                     "TIPOCOTACAO) VALUES (220, 'Dólar dos Estados Unidos', 'US$', 'US$', 4, 0)");
    struct TCotacao {
        const char* dia;
        double valor;
    };
    const TCotacao cotacoes[] = {{"2024-12-31", 6.1923}, {"2025-02-14", 5.7718}, {"2025-03-07", 5.7436},
                                 {"2025-04-28", 5.6812}, {"2025-06-10", 5.5529}, {"2025-08-22", 5.4473},
                                 {"2025-10-31", 5.3761}, {"2025-12-05", 5.3316}};
    for (const TCotacao& q : cotacoes)
        c.Executar("INSERT INTO COTACAO (CODIGOMOEDA, DATACOTACAO, VALORCOTACAO) VALUES (220, :d, :v)",
                   {q.dia, q.valor});
}

}  // namespace

NRW_SECAO_DEMO(965, InserirDemoFaturamentoMensal)
