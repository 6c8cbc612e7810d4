// The monthly closing map of January to March 2025 for establishments 1
// (SP), 2 (RS) and 3 (SC) of company 1: the month sums of the billing,
// purchase and CIAP operation codes in TOTALCFOP (establishment 3 without
// purchases in January, one month of CIAP without billing), the due dates
// of the IPI quotas, the company's LALUR option and other operations of the
// months.
#include "DateUtils.h"
#include "Schema.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

struct TSoma {
    int estab, mes, codigo;
    double valor;
};

// 501 federal, 502 state, 503 services; 504 goods, 505 products; 512
// billing and 511 exempt exits for the CIAP.
const TSoma kSomas[] = {
    {1, 1, 501, 182500.00}, {1, 1, 502, 96400.00}, {1, 1, 503, 12300.00}, {1, 1, 504, 64200.00}, {1, 1, 505, 18900.00},
    {1, 1, 512, 278900.00}, {1, 1, 511, 22400.00},
    {1, 2, 501, 175300.00}, {1, 2, 502, 91250.00}, {1, 2, 503, 11800.00}, {1, 2, 504, 59800.00}, {1, 2, 505, 21450.00},
    {1, 2, 512, 266550.00}, {1, 2, 511, 19800.00},
    {1, 3, 501, 201400.00}, {1, 3, 502, 104700.00}, {1, 3, 503, 13950.00}, {1, 3, 504, 70150.00}, {1, 3, 505, 24300.00},
    {1, 3, 512, 306100.00}, {1, 3, 511, 25600.00},
    {2, 1, 501, 48700.00}, {2, 1, 502, 31200.00}, {2, 1, 504, 22800.00}, {2, 1, 512, 79900.00}, {2, 1, 511, 6400.00},
    {2, 2, 501, 51300.00}, {2, 2, 502, 29850.00}, {2, 2, 504, 19700.00}, {2, 2, 505, 3150.00}, {2, 2, 512, 81150.00},
    {2, 2, 511, 0.00},
    {2, 3, 501, 55900.00}, {2, 3, 502, 33400.00}, {2, 3, 504, 24100.00}, {2, 3, 512, 89300.00}, {2, 3, 511, 7100.00},
    {3, 1, 501, 36200.00}, {3, 1, 503, 4800.00}, {3, 1, 511, 3900.00},
    {3, 2, 501, 38900.00}, {3, 2, 503, 5100.00}, {3, 2, 504, 14600.00}, {3, 2, 512, 38900.00}, {3, 2, 511, 4100.00},
    {3, 3, 501, 41750.00}, {3, 3, 503, 5600.00}, {3, 3, 504, 16900.00}, {3, 3, 505, 2200.00}, {3, 3, 512, 41750.00},
    {3, 3, 511, 4350.00},
};

constexpr int kImpostoIPI = 1010;

void InserirDemoMapaFechamento(TnConexaoSQLite& c) {
    for (const TSoma& s : kSomas) {
        const rtl::TDateTime ini = rtl::EncodeDate(2025, s.mes, 1);
        c.Executar("INSERT INTO TOTALCFOP (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, DATAFINAL, CODIGOCFOP, TIPOIMPOSTO, "
                   "CODIGOOPERACAOFIS, VALORTOTAL) VALUES (1, :e, :i, :f, 0, 1, :o, :v)",
                   {s.estab, Variant::FromDate(ini), Variant::FromDate(rtl::LastDayOfMonth(ini)), s.codigo, s.valor});
    }
    c.ExecutarScript("INSERT OR IGNORE INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, DESCRIMPOSTO) VALUES "
                     "(1010, 0, 'IPI - Imposto sobre Produtos Industrializados')");
    // The IPI of each month is due on the 25th of the next.
    for (int mes = 1; mes <= 3; ++mes) {
        const rtl::TDateTime ini = rtl::EncodeDate(2025, mes, 1);
        c.Executar("INSERT INTO IMPOSTOVENCIMENTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, PERIODOAPURACAOINICIAL, "
                   "PERIODOAPURACAOFINAL, VENCIMENTOQUOTA1) VALUES (:c, 0, :i, :f, :v)",
                   {kImpostoIPI, Variant::FromDate(ini), Variant::FromDate(rtl::LastDayOfMonth(ini)),
                    Variant::FromDate(rtl::IncDay(rtl::LastDayOfMonth(ini), 25))});
    }
    // The company's LALUR since 2020, assessed by quarters.
    c.ExecutarScript("INSERT INTO OPCAOLALUR (CODIGOEMPRESA, DATALALUR, APURALALUR, REGIMEAPURACAO, APURAIRPJ, "
                     "CODIGOIMPOSTOIRPJ, VARIACAOIMPOSTOIRPJ, APURACSLL, CODIGOIMPOSTOCSLL, VARIACAOIMPOSTOCSLL, "
                     "FORMADETERMINACAO) VALUES (1, '2020-01-01', 1, 2, 1, 2362, 1, 1, 2484, 1, 1)");
    // Other operations of establishments 2 and 3 (establishment 1 has its
    // own under sequence 1).
    struct TOutra {
        int estab, mes, codigo;
        double valor;
        const char* observacao;
    };
    const TOutra outras[] = {
        {2, 1, 425, 1250.00, "Estorno de crédito de IPI"},
        {2, 2, 421, 860.40, "Ressarcimento de IPI"},
        {3, 3, 425, 2310.75, "Estorno de crédito de IPI"},
    };
    for (const TOutra& o : outras)
        c.Executar("INSERT INTO OUTRAOPERACAOFIS (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, "
                   "VALOROUTRAOPERACAOFIS, OBSERVOUTRAOPERACAOFIS) VALUES (1, :e, :c, :d, 2, :v, :o)",
                   {o.estab, o.codigo, Variant::FromDate(rtl::EncodeDate(2025, o.mes, 15)), o.valor, o.observacao});
}

}  // namespace

NRW_SECAO_DEMO(740, InserirDemoMapaFechamento)
