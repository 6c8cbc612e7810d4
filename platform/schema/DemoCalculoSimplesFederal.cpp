// The federal Simples of company 3 from April to June 2025 as the provider
// gives it: the lines of March (section 760) go on, each sale and service
// under its establishment's CFOP, then the calculation's bases, rates and
// taxes; and the base-calculation rule of each CFOP of the head office.
#include <vector>

#include "Schema.h"
#include "Variant.h"
#include "nDMConexao.h"

namespace {

// One statement line with its amounts for the three months. The amounts are literals, not
// calculated, so lines that depend on each other must be changed together: in April, sales of
// 30000 and 8000 make 38000, services of 6500 bring the gross revenue to 44500, and 5.40% of that
// is the 2403 due.
struct TLinhaSimples {
    int ordem;
    // Begins with the parent's ORDEM padded to four digits, so "0003.01" sorts as text after
    // "0003" and before "0004". A value here also marks the line as belonging to establishment 1.
    const char* classif;  // nullptr: by ORDEM
    // Without it both SEQ and VALOR are stored as NULL, so the zeros in a heading's amounts never
    // reach the table.
    const char* seq;      // nullptr: a heading
    // Not unique: the CFOP sub-items repeat their item's code, 2 for sales and 3 for services, and
    // headings carry 0.
    int codigo;
    const char* descricao;
    int detalhado;
    double abr, mai, jun;
};

// ORDEM 1 to 8 are March's lines; a CFOP sub-item stands right after its item.
const std::vector<TLinhaSimples> kLinhas = {
    {1, nullptr, nullptr, 0, "Receita bruta", 0, 0, 0, 0},
    {2, nullptr, "01", 1, "Receita bruta do mês", 0, 44500.00, 51500.00, 40000.00},
    {3, nullptr, "02", 2, "Vendas de mercadorias", 1, 38000.00, 44500.00, 32000.00},
    {101, "0003.01", "02.1", 2, "0001 Matriz - 5.102 Venda de mercadoria adquirida de terceiros", 1, 30000.00,
     35000.00, 32000.00},
    {102, "0003.02", "02.2", 2, "0001 Matriz - 6.102 Venda de mercadoria adquirida de terceiros", 1, 8000.00,
     9500.00, 0},
    {4, nullptr, "03", 3, "Prestação de serviços", 1, 6500.00, 7000.00, 8000.00},
    {103, "0004.01", "03.1", 3, "0001 Matriz - 5.933 Prestação de serviço tributado pelo ISSQN", 1, 6500.00,
     7000.00, 8000.00},
    {5, nullptr, "04", 4, "Receita acumulada no ano", 0, 93150.00, 144650.00, 184650.00},
    {6, nullptr, nullptr, 0, "Apuração", 0, 0, 0, 0},
    {7, nullptr, "05", 5, "Alíquota (%)", 0, 5.40, 5.40, 5.40},
    {8, nullptr, "06", 6, "Simples a recolher", 0, 2403.00, 2781.00, 2160.00},
    {9, nullptr, "07", 7, "Receitas isentas", 0, 0, 0, 1200.00},
    {10, nullptr, "09", 9, "BASE DE CÁLCULO DO MÊS", 0, 44500.00, 51500.00, 40000.00},
    {11, nullptr, "10", 10, "Base de cálculo acumulada no ano", 0, 93150.00, 144650.00, 184650.00},
    {12, nullptr, "11", 11, "Receita de serviços acumulada no ano", 0, 13950.00, 20950.00, 28950.00},
    {13, nullptr, "12", 12, "Percentual da receita de serviços (%)", 0, 14.98, 14.48, 15.68},
    {14, nullptr, nullptr, 0, "Alíquotas", 0, 0, 0, 0},
    {15, nullptr, "15", 15, "Alíquota da microempresa (%)", 0, 4.00, 4.00, 0},
    {16, nullptr, "18", 18, "Alíquota da empresa de pequeno porte (%)", 0, 1.40, 1.40, 5.80},
    {17, nullptr, "23", 23, "Alíquota adicional do IPI (%)", 0, 0, 0, 0},
    {18, nullptr, nullptr, 0, "IPI", 0, 0, 0, 0},
    {19, nullptr, "35", 35, "IPI devido no mês", 0, 0, 0, 0},
    {20, nullptr, "36", 36, "IPI de meses anteriores", 0, 0, 15.00, 0},
    {21, nullptr, nullptr, 0, "Tributos do mês", 0, 0, 0, 0},
    {22, nullptr, "45", 45, "Simples devido no mês", 0, 2403.00, 2781.00, 2160.00},
    {23, nullptr, "46", 46, "SIMPLES FEDERAL", 0, 2403.00, 2781.00, 2160.00},
    {24, nullptr, "47", 47, "IPI", 0, 0, 0, 0},
    {25, nullptr, "48", 48, "ISS CONVENIADO", 0, 130.00, 140.00, 160.00},
    {26, nullptr, "49", 49, "TOTAL DO DARF SIMPLES", 0, 2533.00, 2921.00, 2320.00},
    {27, nullptr, "50", 50, "Imposto sobre as vendas", 0, 2052.00, 2403.00, 1728.00},
    {28, nullptr, "51", 51, "Imposto sobre os serviços", 0, 351.00, 378.00, 432.00},
    {29, nullptr, "52", 52, "Crédito para o mês seguinte", 0, 0, 25.00, 0},
    {30, nullptr, "60", 60, "Total a recolher", 0, 2533.00, 2896.00, 2345.00},
    {31, nullptr, "66", 66, "Total pago", 0, 2533.00, 2896.00, 2345.00},
};

void InserirDemoCalculoSimplesFederal(TnConexaoSQLite& c) {
    // March's lines get their codes, which the statement reads.
    for (const TLinhaSimples& l : kLinhas)
        if (l.ordem <= 8)
            c.Executar("UPDATE DP_FISDPGERARSIMPLESFEDERAL SET CODIGO = :c WHERE CODIGOEMPRESA = 3 AND ORDEM = :o",
                       {l.codigo, l.ordem});
    // Runs parallel to valores: index m picks the month here and its amount there. Another month
    // needs an entry in both arrays, a field in TLinhaSimples and a higher loop bound.
    const char* const meses[] = {"2025-04-01", "2025-05-01", "2025-06-01"};
    for (const TLinhaSimples& l : kLinhas) {
        const double valores[] = {l.abr, l.mai, l.jun};
        // Writes 34 lines for each of the 3 months, 102 rows in all. An empty Variant stands for
        // NULL in SEQ, VALOR, CLASSIF and CODIGOESTAB; a real zero, such as the June sales under
        // 6.102, is stored as 0 because its line has a seq.
        for (int m = 0; m < 3; ++m)
            c.Executar("INSERT INTO DP_FISDPGERARSIMPLESFEDERAL (CODIGOEMPRESA, COMPETENCIA, ORDEM, SEQ, DESCRICAO, "
                       "VALOR, DETALHADO, CLASSIF, CODIGO, CODIGOESTAB) VALUES (3, :m, :o, :s, :d, :v, :det, :cl, :c, "
                       ":e)",
                       {meses[m], l.ordem, l.seq ? rtl::Variant(l.seq) : rtl::Variant(), l.descricao,
                        l.seq ? rtl::Variant(valores[m]) : rtl::Variant(), l.detalhado,
                        l.classif ? rtl::Variant(l.classif) : rtl::Variant(), l.codigo,
                        l.classif ? rtl::Variant(1) : rtl::Variant()});
    }
    // The insert leaves an existing tax 6106 as it is, and the update then sets its group whether
    // the row is old or new. The three rules cover the CFOPs of sub-items 101 to 103: 5102 and
    // 6102 under operation 501, 5933 under 503.
    c.ExecutarScript(
        "INSERT OR IGNORE INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, DESCRIMPOSTO) VALUES "
        "(6106, 1, 'Simples Federal');"
        "UPDATE IMPOSTO SET CODIGOGRUPOIMPOSTO = '1.91' WHERE CODIGOIMPOSTO = 6106 AND VARIACAOIMPOSTO = 1;"
        "INSERT INTO CFOPIMPOSTO (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, CODIGOIMPOSTO, VARIACAOIMPOSTO, "
        "CODIGOOPERACAOFIS, REGRABASECALCULO) VALUES "
        "(3, 1, 5102, 6106, 1, 501, 'Valor contábil menos as devoluções de vendas'), "
        "(3, 1, 6102, 6106, 1, 501, 'Valor contábil menos as devoluções de vendas'), "
        "(3, 1, 5933, 6106, 1, 503, 'Valor dos serviços prestados');");
}

}  // namespace

// Section 760 has to have run already, since its March lines are the ones that receive codes.
NRW_SECAO_DEMO(980, InserirDemoCalculoSimplesFederal)
