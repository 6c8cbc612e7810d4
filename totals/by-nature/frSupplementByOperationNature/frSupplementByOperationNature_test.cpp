// The totals by nature of the supplementary entries: the documents with the
// observations of their entries, a line whose document is not the branch's
// adding nothing anywhere, the observations of a line by their sequence,
// documents of one number apart, the totals model regrouped by four digits.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TotaisChaveTeste.h"

namespace nrwteste {
namespace {

using L = std::vector<std::string>;

class ComplementaresPorNatureza : public ::testing::Test {
protected:
    THostTeste host{"frSupplementByOperationNature"};
    void SetUp() override {
        auto& b = host.Banco();
        Cadastro(b);
        b.Sql("INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, APURAIPI, FINALIDADE) VALUES "
              "(1, 1, 5102, 'Venda', 1, 0), (1, 2, 5102, 'Venda', 1, 0), (1, 1, 5101001, 'Venda de produção', 1, 0);"
              "INSERT INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS) VALUES (421, 'Outros débitos');"
              "INSERT INTO SPEDFIS0460 (CODIGOEMPRESA, CODIGOOBS, DESCROBS) VALUES (1, 'O1', 'Complemento de preço'), "
              "(1, 'O2', 'Diferença de alíquota')");
    }
    // A document with its supplementary entries (sequence, CFOP (0: none),
    // rate, base, value, observation).
    struct TCompl {
        int Seq, Cfop;
        double Aliq, Base, Valor;
        std::string Obs;
    };
    void Documento(const TDoc& d, const std::vector<TCompl>& compls) {
        Lancar(host.Banco(), d, {{compls.front().Cfop ? compls.front().Cfop : 5102, 1, 18, 1000, 1000, 180}});
        for (const auto& k : compls)
            host.Banco().Sql("INSERT INTO LCTOFISSAICOMPL (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, DATALCTOFIS, "
                             "CODIGOOPERACAOFIS, CODIGOCFOP, ALIQIMPOSTO, BASECALCULOCOMPL, ALIQCOMPL, VALORCOMPL, CODIGOOBS) "
                             "VALUES (1, :e, :k, :s, :d, 421, :c, :a, :b, :a, :v, :o)",
                             {d.Estab, d.Chave, k.Seq, d.Data, k.Cfop ? rtl::Variant(k.Cfop) : rtl::Variant(), k.Aliq,
                              k.Base, k.Valor, k.Obs});
    }
    TResultado Rodar(const TParams& p, const std::string& estab = "1;2") {
        return host.Executar(Mesclar({{"pDataInicial", "01/03/2025"}, {"pDataFinal", "31/03/2025"},
                                      {"pTipoMovimento", "2"}, {"pOrdenar", "2"}, {"pQuebra", "1"}},
                                     p),
                             "1", estab);
    }
    // The printed lines with each observation line as "O:" and its text.
    static L LinhasComObservacoes(const TResultado& r) {
        L out = Linhas(r);
        std::vector<std::string> obs;
        for (const auto* i : r.Bandas())
            if (i->banda == 13) obs.push_back("O:" + i->Var("pObservacao"));
        std::size_t n = 0;
        for (auto& l : out)
            if (l.rfind("N:", 0) == 0 && n < obs.size()) l = obs[n++];
        return out;
    }
    static L ComObservacoes(const TResultado& r) {
        L out;
        for (const auto* i : r.Bandas())
            if (i->banda == 13) out.push_back(i->Var("pObservacao"));
        return out;
    }
};

// Each document line sums its entries of one CFOP and rate and is followed
// by their observations. The entry of the other branch's document, which
// lies between the first branch's two, prints under its own branch alone and
// adds nothing to the first's next line.
TEST_F(ComplementaresPorNatureza, DocumentsWithTheirObservations) {
    Documento({'B', 1, 2001, "2025-03-10", 201, 2}, {{1, 5102, 18, 100, 18, "O1"}, {2, 5102, 18, 50, 9, "O2"}});
    Documento({'B', 2, 2002, "2025-03-11", 202, 2}, {{1, 5102, 18, 200, 36, "O1"}});
    Documento({'B', 1, 2003, "2025-03-12", 203, 2}, {{1, 5102, 12, 300, 36, "O2"}});
    auto r = Rodar({{"pModelo", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const std::string o1 = "   -   Código Observação  O1   -    Complemento de preço";
    const std::string o2 = "   -   Código Observação  O2   -    Diferença de alíquota";
    EXPECT_EQ(LinhasComObservacoes(r),
              (L{"Q:- Saídas", "Q:", "Q:Natureza: 5.102  Venda", "Q:0001  MTZ", "D:2001 18,00|0,00|150,00|27,00",
                 "O:  Seq:   1" + o1, "O:  Seq:   2" + o2, "D:2003 12,00|0,00|300,00|36,00", "O:  Seq:   1" + o2,
                 "T:Total 0001  MTZ|0,00|450,00|63,00", "Q:", "Q:0002  SUL", "D:2002 18,00|0,00|200,00|36,00",
                 "O:  Seq:   1" + o1, "T:Total 0002  SUL|0,00|200,00|36,00",
                 "T:Total Natureza: 5.102  Venda|0,00|650,00|99,00", "Q:",
                 "T:Total de Saídas do Período de 01/03/2025 a 31/03/2025|0,00|650,00|99,00", "--"}));
    r = Rodar({{"pModelo", "2"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (L{"Q:- Saídas", "Q:", "Q:Natureza: 5.102  Venda", "T:0001  MTZ|0,00|450,00|63,00",
                            "T:0002  SUL|0,00|200,00|36,00", "Q:", "T:*** Totais no Estado|0,00|650,00|99,00", "Q:",
                            "T:Total Natureza: 5.102  Venda|0,00|650,00|99,00", "Q:",
                            "T:Total de Saídas do Período de 01/03/2025 a 31/03/2025|0,00|650,00|99,00", "--"}));
}

// The observations of one document, CFOP and rate by their entry's
// sequence whatever order the database reads them in (posted here in the
// reverse of it).
TEST_F(ComplementaresPorNatureza, ObservationsOfOneLineInTheOrderOfTheirSequence) {
    Documento({'B', 1, 2001, "2025-03-10", 201, 2},
              {{3, 5102, 18, 10, 1.8, "O2"}, {2, 5102, 18, 20, 3.6, "O1"}, {1, 5102, 18, 30, 5.4, "O2"}});
    auto r = Rodar({{"pModelo", "1"}}, "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const std::string o1 = "   -   Código Observação  O1   -    Complemento de preço";
    const std::string o2 = "   -   Código Observação  O2   -    Diferença de alíquota";
    EXPECT_EQ(ComObservacoes(r), (L{"  Seq:   1" + o2, "  Seq:   2" + o1, "  Seq:   3" + o2}));
}

// In the order of the documents' numbers, two documents of one number each
// print once, by key, each rate of a document on its line, whatever order
// the database reads them in (posted here in the reverse of it).
TEST_F(ComplementaresPorNatureza, DocumentsOfOneNumberPrintOnceEachByKeyAndRate) {
    Documento({'B', 1, 2002, "2025-03-10", 201, 2}, {{1, 5102, 18, 200, 36, "O1"}});
    Documento({'B', 1, 2001, "2025-03-10", 201, 2}, {{1, 5102, 18, 100, 18, "O1"}, {2, 5102, 12, 50, 6, "O2"}});
    auto r = Rodar({{"pModelo", "1"}, {"pOrdenar", "3"}}, "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    L detalhe;
    for (const auto& l : Linhas(r))
        if (l.rfind("D:", 0) == 0) detalhe.push_back(l);
    EXPECT_EQ(detalhe, (L{"D:2001 12,00|0,00|50,00|6,00", "D:2001 18,00|0,00|100,00|18,00",
                          "D:2002 18,00|0,00|200,00|36,00"}));
}

// Entries posted without a CFOP: in the totals model a nature of their own,
// with its header and total, in no state's total however the natures are
// ordered or regrouped; both models give the same totals.
TEST_F(ComplementaresPorNatureza, EntriesWithoutACFOPAreANatureOfTheirOwn) {
    Documento({'B', 1, 2001, "2025-03-10", 201, 2}, {{1, 5102, 18, 100, 18, "O1"}});
    Documento({'B', 2, 2002, "2025-03-11", 202, 2}, {{1, 0, 0, 0, 7, "O2"}});
    const std::string periodo = "T:Total de Saídas do Período de 01/03/2025 a 31/03/2025|0,00|100,00|25,00";
    auto r = Rodar({{"pModelo", "2"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (L{"Q:- Saídas", "Q:", "Q:Natureza:   ", "T:0002  SUL|0,00|0,00|7,00",
                            "T:Total Natureza:   |0,00|0,00|7,00", "Q:", "Q:Natureza: 5.102  Venda",
                            "T:0001  MTZ|0,00|100,00|18,00", "Q:", "T:*** Totais no Estado|0,00|100,00|18,00", "Q:",
                            "T:Total Natureza: 5.102  Venda|0,00|100,00|18,00", "Q:", periodo, "--"}));
    for (const TParams& p : {TParams{{"pModelo", "2"}, {"pQuebra", "2"}}, TParams{{"pModelo", "2"}, {"pTipoTotal", "1"}},
                             TParams{{"pModelo", "1"}}}) {
        SCOPED_TRACE(p.back().first + "=" + p.back().second);
        r = Rodar(p);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        const L l = Linhas(r);
        EXPECT_NE(std::find(l.begin(), l.end(), periodo), l.end());
        if (p.front().second == "2") {
            EXPECT_NE(std::find(l.begin(), l.end(), "T:*** Totais no Estado|0,00|100,00|18,00"), l.end());
        }
    }
}

// The totals model regroups by four digits the three values it prints.
TEST_F(ComplementaresPorNatureza, RegroupedNatures) {
    Documento({'B', 1, 2001, "2025-03-10", 201, 2}, {{1, 5101001, 18, 100, 18, "O1"}});
    Documento({'B', 1, 2002, "2025-03-11", 202, 2}, {{1, 5102, 18, 200, 36, "O2"}});
    auto r = Rodar({{"pModelo", "2"}, {"pTipoTotal", "1"}}, "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (L{"Q:- Saídas", "Q:", "T:5.101  Venda de produção|0,00|100,00|18,00",
                            "T:5.102  Venda|0,00|200,00|36,00", "Q:", "T:*** Totais no Estado|0,00|300,00|54,00", "Q:",
                            "T:Total de Saídas do Período de 01/03/2025 a 31/03/2025|0,00|300,00|54,00", "--"}));
    EXPECT_TRUE(ComObservacoes(r).empty());
}

}  // namespace
}  // namespace nrwteste
