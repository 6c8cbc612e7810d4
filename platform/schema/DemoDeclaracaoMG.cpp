// The MG statement of February and March 2025 of the MG branch (Belo
// Horizonte): what the MG provider serves it besides the book's assessment:
// the entries and exits by operation code in their groups with the group
// totals, from the branch's own purchases and sales, and the information
// quadros (other credits and debits, tax substitution, obligations,
// complementary, economic and Simples Nacional information); and the DAMEF
// of 2025 that the MG added-value statement reads.
#include <string>
#include <utility>
#include <vector>

#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

// Builds two sets of data for branch 12: the monthly statement of February and March 2025, and the
// yearly DAMEF stored under the March period. Lado groups a side's lines and writes them with
// their totals through Oper, while Info stores the simpler lists of descriptions and values. Damef
// has its own loops and writes to the same operations table as Oper, marking its rows with ORIGEM
// 'D'. That mark matters in March, when both sets share branch, period and sequence numbers. The
// section function runs the months first and Damef once after them.
constexpr int kEstabMG = 12;

// grupo is the code of the total line the row belongs to, and codigo is the row's own code. An
// aliquota of 0 makes the row exempt.
struct Linha {
    int grupo, codigo;
    const char* descricao;
    double valor, aliquota;
    bool credita;  // false: ICMS without appropriation (use and consumption)
};

// imposto and semAprov are kept apart because each line's tax goes to just one of them, depending
// on credita.
struct Soma {
    double contabil = 0, base = 0, imposto = 0, semAprov = 0, isentas = 0;
};

// For a detail row total is the code of its group; for a total row it is 0 and codigo is the group
// itself. ORIGEM isn't in the column list, so the row takes the table's default. seq belongs to
// the caller and is raised before the insert.
void Oper(TnConexaoSQLite& c, const Variant& p, char lado, int& seq, int codigo, int total, const std::string& descricao,
          const Soma& s) {
    c.Executar("INSERT INTO DP_FISDPGERARICMSMG_OPER (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, LADO, SEQ, CODIGOOPERACAOFIS, "
               "CODIGOOPERACAOFISTOTAL, DESCROPERACAOFIS, VALORCONTABIL, BASECALCULO, VALORIMPOSTO, VALORIMPOSTOSEMAPROV, "
               "VALORISENTAS) VALUES (1, :s, :p, :l, :n, :c, :t, :d, :v, :b, :i, :a, :is)",
               {kEstabMG, p, std::string(1, lado), ++seq, codigo, total, descricao, rtl::RoundTo(s.contabil, 2),
                rtl::RoundTo(s.base, 2), rtl::RoundTo(s.imposto, 2), rtl::RoundTo(s.semAprov, 2), rtl::RoundTo(s.isentas, 2)});
}

// The lines of one side, each group's total line after its details.
void Lado(TnConexaoSQLite& c, const Variant& p, char lado, int mes, const std::vector<int>& grupos,
          const std::vector<Linha>& linhas) {
    // Numbering restarts on each side and runs on across its groups, total lines included.
    int seq = 0;
    // The order of grupos sets the order of the rows, not the order of linhas. A line whose group
    // isn't in the list is skipped without notice.
    for (int g : grupos) {
        Soma total;
        bool algum = false;
        for (const auto& l : linhas) {
            if (l.grupo != g) continue;
            // The value is rounded first and the tax worked out from the rounded value. In
            // February the factor is 1.03: 5100 becomes 5253.00 and its 18% is 945.54.
            const double v = rtl::RoundTo(l.valor * (1 + 0.015 * mes), 2);
            const double imposto = rtl::RoundTo(v * l.aliquota / 100, 2);
            Soma s;
            s.contabil = v;
            // The value lands either in the base or in isentas, never in both: 120 at rate 0 gives
            // 123.60 exempt in February and no base.
            s.base = l.aliquota > 0 ? v : 0;
            (l.credita ? s.imposto : s.semAprov) = imposto;
            s.isentas = l.aliquota > 0 ? 0 : v;
            Oper(c, p, lado, seq, l.codigo, g, l.descricao, s);
            // The sums are taken from rounded lines. Group 23015 in February totals 5253.00 +
            // 391.40 = 5644.40, with 945.54 as tax and 70.45 as tax without appropriation.
            total.contabil += s.contabil;
            total.base += s.base;
            total.imposto += s.imposto;
            total.semAprov += s.semAprov;
            total.isentas += s.isentas;
            algum = true;
        }
        // A group without lines gets no total row, as happens with 23025 and 23045.
        if (algum) Oper(c, p, lado, seq, g, 0, "Total", total);
    }
}

// A null value makes the row a heading, TIPOREG 1; anything else, 0.0 included, makes it a value
// row, TIPOREG 2. To show an amount of nothing, pass 0.0 and not an empty Variant. SEQ starts
// again at 1 for each dataset.
void Info(TnConexaoSQLite& c, const Variant& p, const char* dataset, const std::vector<std::pair<const char*, Variant>>& linhas) {
    int seq = 0;
    for (const auto& [descricao, valor] : linhas)
        c.Executar("INSERT INTO DP_FISDPGERARICMSMG_INFO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, DATASET, SEQ, TIPOREG, "
                   "DESCRICAO, VALORTOTAL) VALUES (1, :s, :p, :ds, :n, :t, :d, :v)",
                   {kEstabMG, p, dataset, ++seq, valor.IsNull() ? 1 : 2, descricao, valor});
}

// The DAMEF of 2025, stored with the March totals: stock, operating result,
// entries and exits by operation code with their group and side totals,
// exclusions and the movement by state.
void Damef(TnConexaoSQLite& c) {
    const Variant p = Variant::FromDate(rtl::EncodeDate(2025, 3, 1));
    // The amounts are made from the codes: 25010 gives 1010, 25020 gives 1020 and 25100 gives
    // 1100.
    for (int codigo : {25010, 25020, 25100})
        c.Executar("INSERT INTO TOTALICMSMG (CODIGOEMPRESA, CODIGOESTAB, DATATOTAL, CODIGOOPERACAOFIS, VALORTOTAL) "
                   "VALUES (1, :s, :p, :c, :v)",
                   {kEstabMG, p, codigo, 1000.0 + codigo % 1000});
    // The same codigo can stand under several groups, as 23055 does under three, so a row is told
    // apart by codigo and grupo together.
    struct L {
        char lado;
        int codigo, grupo;
        const char* descricao;
        double contabil, aliquota;
    };
    const L linhas[] = {{'E', 23055, 23016, "Compras de mercadorias para comercialização", 64200, 18},
                        {'E', 23070, 23016, "Energia elétrica", 3180, 18},
                        {'E', 23060, 23016, "Uso e consumo", 4560, 0},
                        {'E', 23055, 23021, "Compras de mercadorias de outros estados", 28700, 12},
                        {'E', 23075, 23021, "Serviços de comunicação", 1240, 12},
                        {'E', 23055, 23026, "Importações", 9800, 18},
                        {'S', 23095, 23036, "Vendas de mercadorias", 118400, 18},
                        {'S', 23100, 23036, "Transferências", 5200, 0},
                        {'S', 23095, 23041, "Vendas para outros estados", 38900, 12},
                        {'S', 23095, 23046, "Exportações", 7600, 0}};
    // Unlike in Lado, the numbering isn't restarted for the second side: the entries take 1 to 10
    // with their subtotals and total, and the exits go on from 11.
    int seq = 0;
    for (char lado : {'E', 'S'}) {
        const int grupos[2][3] = {{23016, 23021, 23026}, {23036, 23041, 23046}};
        double lc = 0, lb = 0, li = 0, ls = 0;
        // The comparison serves as the index: false picks the row of entry groups and true that of
        // exit groups.
        for (int g : grupos[lado == 'S']) {
            double gc = 0, gb = 0, gi = 0, gs = 0;
            for (const auto& l : linhas) {
                if (l.lado != lado || l.grupo != g) continue;
                // Each line is either taxed or without tax, so base and sem add up to contabil.
                // For group 23016 that is 67380 + 4560 = 71940.
                const double base = l.aliquota > 0 ? l.contabil : 0, imposto = rtl::RoundTo(base * l.aliquota / 100, 2);
                const double sem = l.aliquota > 0 ? 0 : l.contabil;
                c.Executar("INSERT INTO DP_FISDPGERARICMSMG_OPER (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, ORIGEM, LADO, SEQ, "
                           "CODIGOOPERACAOFIS, CODIGOOPERACAOFISTOTAL, DESCROPERACAOFIS, VALORCONTABIL, BASECALCULO, "
                           "VALORIMPOSTO, OPERSEMIMPOSTO) VALUES (1, :s, :p, 'D', :l, :n, :c, :g, :d, :v, :b, :i, :o)",
                           {kEstabMG, p, std::string(1, lado), ++seq, l.codigo, g, l.descricao, l.contabil, base, imposto, sem});
                gc += l.contabil, gb += base, gi += imposto, gs += sem;
            }
            // The subtotal is written for every group with no test for lines, as each group here
            // has some. It carries the group's code and 0 in the total column, as in Oper.
            c.Executar("INSERT INTO DP_FISDPGERARICMSMG_OPER (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, ORIGEM, LADO, SEQ, "
                       "CODIGOOPERACAOFIS, CODIGOOPERACAOFISTOTAL, DESCROPERACAOFIS, VALORCONTABIL, BASECALCULO, "
                       "VALORIMPOSTO, OPERSEMIMPOSTO) VALUES (1, :s, :p, 'D', :l, :n, :c, 0, 'Subtotal', :v, :b, :i, :o)",
                       {kEstabMG, p, std::string(1, lado), ++seq, g, gc, gb, rtl::RoundTo(gi, 2), gs});
            // The side adds up its subtotals. Only the tax is rounded when stored, since the
            // values and bases in the table are whole numbers while the sum of cents can pick up
            // binary residue.
            lc += gc, lb += gb, li += gi, ls += gs;
        }
        c.Executar("INSERT INTO DP_FISDPGERARICMSMG_OPER (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, ORIGEM, LADO, SEQ, "
                   "CODIGOOPERACAOFIS, CODIGOOPERACAOFISTOTAL, DESCROPERACAOFIS, VALORCONTABIL, BASECALCULO, "
                   "VALORIMPOSTO, OPERSEMIMPOSTO) VALUES (1, :s, :p, 'D', :l, :n, :c, 0, 'Total', :v, :b, :i, :o)",
                   {kEstabMG, p, std::string(1, lado), ++seq, lado == 'E' ? 23031 : 23051, lc, lb, rtl::RoundTo(li, 2), ls});
    }
    struct I {
        const char* dataset;
        int tipo;
        const char* descricao;
        double v1, v2;
    };
    // The figures are tied to the operations above: 118400 + 38900 + 7600 = 164900 in sales, plus
    // 5200 in transfers, gives the 170100 of gross revenue, and less the cost of 99550 it leaves
    // 70550. TIPOREG 1 rows carry amounts here, unlike the headings Info writes. Where a dataset
    // needs one value, the second is stored as 0.
    const I listas[] = {{"cdsEstoque", 2, "Mercadorias para revenda", 48200, 51350},
                        {"cdsEstoque", 2, "Material de uso e consumo", 2300, 1980},
                        {"cdsDRO", 1, "RECEITA OPERACIONAL BRUTA", 170100, 0},
                        {"cdsDRO", 2, "Vendas de mercadorias", 164900, 0},
                        {"cdsDRO", 2, "Transferências", 5200, 0},
                        {"cdsDRO", 1, "CUSTO DAS MERCADORIAS VENDIDAS", 99550, 0},
                        {"cdsDRO", 1, "RESULTADO OPERACIONAL BRUTO", 70550, 0},
                        {"cdsEntOutraOpe", 2, "Entradas de bens do ativo imobilizado", 12500, 0},
                        {"cdsEntOutraOpe", 2, "Retorno de remessa para conserto", 860, 0},
                        {"cdsExclVAF", 2, "Devoluções de compras e de vendas", 1450, 2380},
                        {"cdsExclVAF", 2, "Transferências entre estabelecimentos", 0, 5200}};
    // SEQ runs on through all the datasets, so cdsDRO begins at 3.
    int n = 0;
    for (const auto& l : listas)
        c.Executar("INSERT INTO DP_FISDPGERARICMSMG_LISTA (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, DATASET, SEQ, TIPOREG, "
                   "DESCRICAO, VALOR1, VALOR2) VALUES (1, :s, :p, :ds, :n, :t, :d, :a, :b)",
                   {kEstabMG, p, l.dataset, ++n, l.tipo, l.descricao, l.v1, l.v2});
    // The movement by state splits the interstate groups: the entries repeat 28700 and 1240 of
    // group 23021, and the exits 31200 + 2400 + 5300 make the 38900 of group 23041. The two bound
    // values serve all four rows, since the names repeat.
    c.Executar("INSERT INTO DP_FISDPGERARICMSMG_GI (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, LADO, UF, VALORCONTABIL, "
               "VALORCONTABILNAOCONT, BASECALCULO, BASECALCULONAOCONT, OUTRAS, SUBTRIBUT, STPETROLEO) VALUES "
               "(1, :s, :p, 'E', 'SP', 28700, 0, 28700, 0, 0, 1240, 310), "
               "(1, :s, :p, 'E', 'RJ', 1240, 0, 1240, 0, 0, 0, 0), "
               "(1, :s, :p, 'S', 'SP', 31200, 2400, 31200, 2400, 0, 860, 0), "
               "(1, :s, :p, 'S', 'BA', 5300, 0, 5300, 0, 0, 0, 0)",
               {kEstabMG, p});
}

}  // namespace

namespace {

// The obligations row is copied from code 23340 of DP_FISDPGERARICMSMG, so that table has to hold
// the month's assessment before this runs; without it the SELECT finds nothing and no row is
// written.
void InserirDemoDeclaracaoMG(TnConexaoSQLite& c) {
    for (int mes : {2, 3}) {
        const Variant p = Variant::FromDate(rtl::EncodeDate(2025, mes, 1));
        // March has no purchases (as the branch's documents).
        if (mes != 3)
            Lado(c, p, 'E', mes, {23015, 23020, 23025},
                 {{23015, 1102, "1.102 - Compra para comercialização", 5100, 18, true},
                  {23015, 1556, "1.556 - Compra de material para uso ou consumo", 380, 18, false},
                  {23020, 2102, "2.102 - Compra para comercialização de outro estado", 2300, 12, true}});
        Lado(c, p, 'S', mes, {23035, 23040, 23045},
             {{23035, 5102, "5.102 - Venda de mercadoria adquirida de terceiros", 8200 + 950, 18, true},
              {23035, 5929, "5.929 - Lançamento relativo a cupom fiscal", 120, 0, true},
              {23040, 6102, "6.102 - Venda de mercadoria para outro estado", 3100, 12, true}});
        // The amounts grow with the month: February gives 41 in debits, 22.5 in reversals and 26
        // in credits, and March 44, 23.5 and 28.
        const double outrosDeb = 35.0 + 3 * mes, estornos = 14.0 + 6.5 + mes, outrosCred = 22.0 + 2 * mes;
        Info(c, p, "cdsOutroCredDeb",
             {{"OUTROS DÉBITOS", Variant()},
              {"Débito de mercadoria extraviada", outrosDeb},
              {"Estorno de créditos", rtl::RoundTo(estornos, 2)},
              {"OUTROS CRÉDITOS", Variant()},
              {"Crédito de energia elétrica consumida", outrosCred},
              {"Estorno de débitos", 0.0}});
        Info(c, p, "cdsSubTribut",
             {{"ICMS ST retido", 0.0}, {"ICMS ST a recolher", 0.0}});
        Info(c, p, "cdsInfoCompl",
             {{"Saldo credor do período anterior", 0.0}, {"Créditos de ativo permanente (CIAP)", 12.4 + mes}});
        // The stocks chain from month to month: February closes at 48350 + 300 = 48650, which is
        // also where March opens, 48200 + 450.
        Info(c, p, "cdsInfoEconom",
             {{"ESTOQUE", Variant()}, {"Estoque inicial", 48200.0 + 150 * mes}, {"Estoque final", 48350.0 + 150 * mes},
              {"Folha de pagamento", 18900.0}});
        Info(c, p, "cdsInfoSimplesNacional", {{"Receita bruta de optantes do Simples Nacional", 0.0}});
        // The obligations: what the MG assessment has to pay.
        c.Executar("INSERT INTO DP_FISDPGERARICMSMG_INFO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, DATASET, SEQ, TIPOREG, "
                   "DESCRICAO, VALORTOTAL) SELECT CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, 'cdsObrigacoes', 1, 2, "
                   "'ICMS a recolher - código de receita 1206', VALORTOTAL FROM DP_FISDPGERARICMSMG WHERE CODIGOEMPRESA = 1 "
                   "AND CODIGOESTAB = :s AND DATAPERIODO = :p AND CODIGOOPERACAOFIS = 23340",
                   {kEstabMG, p});
    }
    // Stays outside the loop because it fixes its own period; inside, its rows would be inserted
    // twice.
    Damef(c);
}

}  // namespace

NRW_SECAO_DEMO(410, InserirDemoDeclaracaoMG)
