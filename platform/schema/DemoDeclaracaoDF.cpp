// The DF statement of February and March 2025 of the DF branch (Brasília):
// what the DF provider serves it besides the book's quadros: the entries and
// exits by movement with their totals, the totals by state and the tax
// substitution quadro, from the branch's own purchases and sales.
#include <initializer_list>
#include <string>
#include <utility>

#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

// Writes the demo rows of branch 8 for two periods, dated the first of February and the first of
// March 2025. Lado turns a list of amounts into the rows of one side, 'E' or 'S', and Movimento
// stores each row while moving on the sequence number its caller holds. The section function then
// writes the 'U' rows by state and the three rows of quadro 5, computing both from the same
// literals it passes to Lado. An amount changed in one place has to change in the others too.
constexpr int kEstabDF = 8;

// With isenta set, Lado ignores aliquota and puts the whole value in the exempt column.
struct Linha {
    const char* movimento;
    double contabil, aliquota;
    bool isenta;
};

struct Soma {
    double contabil = 0, base = 0, imposto = 0, isentas = 0, outras = 0;
};

// seq comes in by reference and goes up before the insert, so rows are numbered from 1 in call
// order. lado is stored as a one-character string, and VALORCOMPL gets 0 in every row.
void Movimento(TnConexaoSQLite& c, const Variant& p, char lado, int& seq, int tipo, const std::string& movimento,
               const Soma& s, int origem = 0, double st = 0) {
    c.Executar("INSERT INTO DP_FISDPGERARICMSDF_MOV (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, LADO, SEQ, TIPOREG, MOVIMENTO, "
               "ORIGEM, VALORCONTABIL, BASECALCULO, VALORIMPOSTO, VALORSUBTRIBUT, VALORCOMPL, ISENTAS, OUTRAS) "
               "VALUES (1, :s, :p, :l, :n, :t, :m, :o, :c, :b, :i, :st, 0, :is, :ou)",
               {kEstabDF, p, std::string(1, lado), ++seq, tipo, movimento, origem, rtl::RoundTo(s.contabil, 2),
                rtl::RoundTo(s.base, 2), rtl::RoundTo(s.imposto, 2), rtl::RoundTo(st, 2), rtl::RoundTo(s.isentas, 2),
                rtl::RoundTo(s.outras, 2)});
}

// The lines of one side with their total line (TIPOREG 2) after them.
void Lado(TnConexaoSQLite& c, const Variant& p, char lado, int mes, std::initializer_list<Linha> linhas,
          const char* total) {
    int seq = 0;
    Soma geral;
    for (const auto& l : linhas) {
        Soma s;
        // Each line is rounded before it is summed, so the total agrees with the stored lines. In
        // February the factor is 1.04: 4200 becomes 4368.00 and its 12% is 524.16.
        s.contabil = rtl::RoundTo(l.contabil * (1 + 0.02 * mes), 2);
        if (l.isenta) s.isentas = s.contabil;
        else {
            s.base = s.contabil;
            s.imposto = rtl::RoundTo(s.contabil * l.aliquota / 100, 2);
        }
        Movimento(c, p, lado, seq, 1, l.movimento, s);
        geral.contabil += s.contabil;
        geral.base += s.base;
        geral.imposto += s.imposto;
        geral.isentas += s.isentas;
    }
    Movimento(c, p, lado, seq, 2, total, geral);
}

}  // namespace

namespace {

void InserirDemoDeclaracaoDF(TnConexaoSQLite& c) {
    for (int mes = 2; mes <= 3; ++mes) {
        const Variant p = Variant::FromDate(rtl::EncodeDate(2025, mes, 1));
        Lado(c, p, 'E', mes,
                            {{"Aquisições internas para comercialização", 4200, 12, false},
                             {"Aquisições interestaduais para comercialização", 1800, 7, false}},
                            "Total das entradas");
        Lado(c, p, 'S', mes,
                            {{"Vendas internas de mercadorias", 6900, 18, false},
                             {"Vendas interestaduais a contribuintes", 2300, 12, false},
                             {"Vendas internas com imposto retido", 600, 0, true}},
                            "Total das saídas");
        // Totals by state: a group line, then a line a state.
        int seq = 0;
        // The growth factor has to match the one in Lado, or the states no longer add up to the
        // sides.
        const double f = 1 + 0.02 * mes;
        Soma df, sp, saiDF, saiGO;
        df.contabil = df.base = rtl::RoundTo(4200 * f, 2);
        df.imposto = rtl::RoundTo(df.base * 0.12, 2);
        sp.contabil = sp.base = rtl::RoundTo(1800 * f, 2);
        sp.imposto = rtl::RoundTo(sp.base * 0.07, 2);
        // Taxed and exempt sales share the DF row: in February 7176 + 624 = 7800, with tax on the
        // 7176 alone.
        saiDF.contabil = rtl::RoundTo(6900 * f, 2) + rtl::RoundTo(600 * f, 2);
        saiDF.base = rtl::RoundTo(6900 * f, 2);
        saiDF.imposto = rtl::RoundTo(saiDF.base * 0.18, 2);
        saiDF.isentas = rtl::RoundTo(600 * f, 2);
        saiGO.contabil = saiGO.base = rtl::RoundTo(2300 * f, 2);
        saiGO.imposto = rtl::RoundTo(saiGO.base * 0.12, 2);
        // TIPOREG 2 marks a heading with zero amounts ahead of its states here, not a total after
        // them as in Lado. ORIGEM 1 or 2 ties each state to its heading, and seq runs from 1 to 6
        // across both groups.
        Movimento(c, p, 'U', seq, 2, "Entradas", Soma{}, 1);
        Movimento(c, p, 'U', seq, 1, "DF", df, 1);
        Movimento(c, p, 'U', seq, 1, "SP", sp, 1);
        Movimento(c, p, 'U', seq, 2, "Saídas", Soma{}, 2);
        // The last argument is the retained tax on the exempt sale, in February 624 * 0.18 =
        // 112.32, which quadro 5 repeats.
        Movimento(c, p, 'U', seq, 1, "DF", saiDF, 2, rtl::RoundTo(600 * f * 0.18, 2));
        Movimento(c, p, 'U', seq, 1, "GO", saiGO, 2);
        // The tax substitution quadro.
        const double retido = rtl::RoundTo(600 * f * 0.18, 2);
        int n = 0;
        // The first entry names the pair type so that the plain braced ones can take it. Credits
        // are zero, so the amount to pay equals the debit.
        for (const auto& [descricao, valor] : {std::pair<const char*, double>{"Débito do imposto retido", retido},
                                               {"Créditos de imposto retido", 0.0},
                                               {"Imposto retido a recolher", retido}})
            c.Executar("INSERT INTO DP_FISDPGERARICMSDF (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, QUADRO, SEQ, "
                       "CODIGOOPERACAOFIS, DESCRICAO, VALOR) VALUES (1, :s, :p, 5, :n, 0, :d, :v)",
                       {kEstabDF, p, ++n, descricao, valor});
    }
}

}  // namespace

NRW_SECAO_DEMO(300, InserirDemoDeclaracaoDF)
