// The BA statement's figures of February and March 2025 of the Salvador
// branch, beside its quadro 14 and ICMS to pay of the ICMS book: entries and
// exits by state, stock, the assessment lists (with their headings), the
// supplementary schedule by municipality, and the ICMS to pay's description.
#include <string>
#include <vector>

#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

// Writes one set of fixed figures to the BA statement tables for February and repeats it for March
// raised by 4 percent. A single function does this in a loop over the two months: each block
// declares its rows as a local array and inserts them with a counter that starts again at 1, so
// the place in the array becomes the place in the table. Numeric columns pass through a rounding
// lambda, while the assessment lists go through a second lambda and Texto, which stores amounts as
// text. The closing UPDATE of each month needs its row to exist already.
constexpr int kEstab = 16;

// One line of an assessment list. With tipo 1 the valor is ignored, so the lists give 0 there just
// to fill the field.
struct Linha {
    int tipo;  // 1: a heading
    const char* descricao;
    double valor;
};

// The provider writes the amounts of its lists as text, thousands points
// and decimal comma.
Variant Texto(const Linha& l, double f) {
    // A heading gets an empty Variant rather than a zero, which keeps it distinct from a detail
    // line whose amount really is 0.
    if (l.tipo == 1) return Variant();
    // Scales first and rounds afterwards: 1320.4 in March is 1320.4 * 1.04 = 1373.216, written as
    // the text of 1373.22.
    return Variant(rtl::FormatFloat("#,##0.00", rtl::RoundTo(l.valor * f, 2)));
}

// Uses plain INSERTs and deletes nothing beforehand, so it expects tables that do not yet hold
// these two months. The UPDATE at the end changes nothing if DP_FISDPGERARICMSBA_RECOLHER has no
// row for the branch and month.
void InserirDemoIcmsBADeclaracao(TnConexaoSQLite& c) {
    for (int mes = 2; mes <= 3; ++mes) {
        const Variant p = Variant::FromDate(rtl::EncodeDate(2025, mes, 1));
        // 1 in February and 1.04 in March, so the figures in the arrays are those of February as
        // they stand.
        const double f = 1 + 0.04 * (mes - 2);
        // Each amount is rounded by itself, so sums hold in March only if the chosen figures allow
        // it: 520 and 5804 become 540.80 and 6036.16, which still add up to 6576.96, the scaled
        // 6324.
        const auto v = [f](double x) { return rtl::RoundTo(x * f, 2); };
        // Serves both entries and exits, and the letters take their meaning from the column order
        // of each INSERT. The h goes to ICMSRETIDO of the exits and is not read for the entries.
        struct Estado {
            const char* uf;
            double a, b, c, d, e, g, h;
        };
        // In each row e + g equals a, the book value split into its two product groups. The PE row
        // is inserted although all its amounts are zero.
        const Estado entradas[] = {{"BA", 6324, 6324, 0, 0, 520, 5804, 0},
                                   {"SE", 2805, 2805, 0, 0, 0, 2805, 0},
                                   {"PE", 0, 0, 0, 0, 0, 0, 0}};
        int seq = 0;
        for (const Estado& e : entradas)
            c.Executar("INSERT INTO DP_FISDPGERARICMSBA_QUADRO08 (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, SIGLAESTADO, "
                       "VALORCONTABIL, BASECALCULO, ISENTAS, OUTRAS, PETROLEOENERGIA, OUTROSPRODUTOS) "
                       "VALUES (1, :s, :p, :q, :u, :a, :b, :c, :d, :e, :g)",
                       {kEstab, p, ++seq, e.uf, v(e.a), v(e.b), v(e.c), v(e.d), v(e.e), v(e.g)});
        // The EX row has a book value but no tax base, its 1530 standing under OUTRAS. The 184.2
        // withheld in BA appears again in QUADRO15A18, so a change here must be made there too.
        const Estado saidas[] = {{"BA", 1250, 9486, 1250, 9486, 0, 0, 184.2},
                                 {"PE", 0, 3468, 0, 3468, 0, 0, 0},
                                 {"EX", 1530, 0, 0, 0, 0, 1530, 0}};
        seq = 0;
        for (const Estado& e : saidas)
            c.Executar("INSERT INTO DP_FISDPGERARICMSBA_QUADRO09 (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, SIGLAESTADO, "
                       "VLCONTNAOCONTRIB, VLCONTCONTRIB, BCNAOCONTRIB, BCCONTRIB, ISENTAS, OUTRAS, ICMSRETIDO) "
                       "VALUES (1, :s, :p, :q, :u, :a, :b, :c, :d, :e, :g, :h)",
                       {kEstab, p, ++seq, e.uf, v(e.a), v(e.b), v(e.c), v(e.d), v(e.e), v(e.g), v(e.h)});
        struct Estoque {
            int tipoEstoque, tipo, natureza;
            const char* descricao;
            double trib, isentas, outras;
        };
        // tipoEstoque separates opening stock (1) from closing stock (2), while tipo 1 marks a
        // heading. Headings here store 0 in the amount columns, unlike the lists, where they stay
        // empty.
        const Estoque estoque[] = {{1, 1, 0, "Estoque inicial", 0, 0, 0},
                                   {1, 0, 1, "Mercadorias para revenda", 48200, 3150, 0},
                                   {1, 0, 2, "Material de uso e consumo", 0, 0, 1870},
                                   {2, 1, 0, "Estoque final", 0, 0, 0},
                                   {2, 0, 1, "Mercadorias para revenda", 51340, 2980, 0},
                                   {2, 0, 2, "Material de uso e consumo", 0, 0, 1615}};
        seq = 0;
        // TOTAL adds the three rounded parts instead of rounding their sum, so it agrees with the
        // columns beside it: 50128 + 3276 + 0 = 53404 for the opening goods in March.
        for (const Estoque& e : estoque)
            c.Executar("INSERT INTO DP_FISDPGERARICMSBA_QUADRO12 (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, TIPOESTOQUE, "
                       "TIPOREG, CODIGONATUREZA, DESCRNATUREZA, TRIBUTADAS, ISENTAS, OUTRAS, TOTAL) "
                       "VALUES (1, :s, :p, :q, :te, :t, :n, :d, :a, :b, :c, :x)",
                       {kEstab, p, ++seq, e.tipoEstoque, e.tipo, e.natureza, e.descricao, v(e.trib), v(e.isentas),
                        v(e.outras), v(e.trib) + v(e.isentas) + v(e.outras)});
        // The table name is joined into the SQL because a name cannot be bound as a parameter; the
        // calls below pass literals. The lambda holds the month's p and f by reference, so it must
        // not outlive this pass of the loop.
        const auto lista = [&](const std::string& tabela, const std::vector<Linha>& linhas) {
            int ordem = 0;
            for (const Linha& l : linhas)
                c.Executar("INSERT INTO " + tabela +
                               " (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, ORDEM, TIPOREG, DESCRICAO, VALOR) "
                               "VALUES (1, :s, :p, :o, :t, :d, :v)",
                           {kEstab, p, ++ordem, l.tipo, l.descricao, Texto(l, f)});
        };
        lista("DP_FISDPGERARICMSBA_QUADRO13", {{1, "Créditos fiscais dedutíveis", 0},
                                                {0, "Crédito presumido", 1320.4},
                                                {0, "Crédito de ICMS de energia elétrica", 52},
                                                {1, "Outras deduções", 0},
                                                {0, "Incentivo ao esporte (Faz Atleta)", 0}});
        // The two parts add up to the balance, 1716.56 + 429.14 = 2145.70, and still do after
        // scaling: 1785.22 + 446.31 = 2231.53.
        lista("DP_FISDPGERARICMSBA_DESENVOLVE", {{1, "Parcela incentivada", 0},
                                                  {0, "Saldo devedor passível de incentivo", 2145.7},
                                                  {0, "Parcela do ICMS com prazo dilatado", 1716.56},
                                                  {1, "Parcela não incentivada", 0},
                                                  {0, "ICMS a recolher no mês", 429.14}});
        lista("DP_FISDPGERARICMSBA_QUADRO15A18", {{1, "Substituição tributária", 0},
                                                   {0, "ICMS retido por substituição", 184.2},
                                                   {1, "Importação e diferimento", 0},
                                                   {0, "ICMS da importação recolhido", 0},
                                                   {0, "ICMS diferido encerrado", 96.35}});
        // The last line is the first less the second: 12840 - 1500 = 11340, and in March 13353.60
        // - 1560 = 11793.60.
        lista("DP_FISDPGERARICMSBA_QUADRO19E20", {{1, "Crédito acumulado", 0},
                                                   {0, "Saldo do período anterior", 12840},
                                                   {0, "Crédito utilizado no período", 1500},
                                                   {0, "Saldo a transportar", 11340}});
        lista("DP_FISDPGERARICMSBA_QUADRO21", {{1, "Informações complementares", 0},
                                                {0, "Valor das saídas com redução de base", 3260},
                                                {0, "Antecipação parcial recolhida", 318.75}});
        struct Municipio {
            const char* origem;
            int tipo, codigo;
            const char* nome;
            double base, isentas, outras;
        };
        // SEQ runs on through both origins, so the exits start at 4 and each heading stays above
        // its municipalities. Salvador's bases, 6324 and 9486, repeat those of the BA rows of
        // entries and exits above.
        const Municipio csdma[] = {{"Entradas", 1, 0, "Entradas por município", 0, 0, 0},
                                   {"Entradas", 0, 2927408, "Salvador", 6324, 0, 520},
                                   {"Entradas", 0, 2910800, "Feira de Santana", 1180, 0, 0},
                                   {"Saídas", 1, 0, "Saídas por município", 0, 0, 0},
                                   {"Saídas", 0, 2927408, "Salvador", 9486, 1250, 0}};
        seq = 0;
        for (const Municipio& m : csdma)
            c.Executar("INSERT INTO DP_FISDPGERARICMSBA_CSDMA (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, ORIGEM, TIPOREG, "
                       "CODIGOMUNIC, NOMEMUNIC, BASECALCULO, ISENTAS, OUTRAS) VALUES (1, :s, :p, :q, :o, :t, :c, :n, :b, :i, :x)",
                       {kEstab, p, ++seq, m.origem, m.tipo, m.codigo, m.nome, v(m.base), v(m.isentas), v(m.outras)});
        // The book's ICMS to pay of the month, with the provider's description.
        c.Executar("UPDATE DP_FISDPGERARICMSBA_RECOLHER SET DESCRICAO = 'ICMS regime normal - comércio' "
                   "WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = :s AND DATAPERIODO = :p",
                   {kEstab, p});
    }
}

}  // namespace

NRW_SECAO_DEMO(520, InserirDemoIcmsBADeclaracao)
