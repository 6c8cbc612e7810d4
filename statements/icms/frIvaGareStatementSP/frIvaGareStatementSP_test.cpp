// The GARE forms of the ICMS by substitution on entries with IVA: a form per
// invoice and rate in the copies asked, a page per invoice and per
// establishment, the rows the query admits, the due date of the period that
// holds the reference day, and every SP establishment of the run getting its
// own forms; the address whole in its box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeclaracaoTeste.h"
#include "NrwTestHost.h"

using nrwteste::SequenciaDePaginas;
using nrwteste::THostTeste;
using nrwteste::TParams;
using nrwteste::TResultado;

namespace {

struct TItem {
    int produto;
    double icms, base, st;
    double iva = 40;
    int operacao = 11471;
    const char* data = nullptr;  // of the substitution row; the entry's when null
};

class IvaGareSP : public ::testing::Test {
protected:
    THostTeste host{"frIvaGareStatementSP"};

    void SetUp() override {
        auto& b = host.Banco();
        nrwteste::EmpresasSP(b);
        b.Sql("INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, INSCRFEDERAL) VALUES "
              "(1, 'Fornecedor Mineiro Ltda', '21.654.987/0001-33'), (2, 'Fornecedor Paranaense S.A.', '76.543.210/0001-08');"
              "INSERT INTO PRODUTO (CODIGOEMPRESA, CODIGOPRODUTO, DESCRPRODUTO, ALIQICMS) VALUES "
              "(1, 1, 'Produto a 18', 18), (1, 2, 'Produto a 12', 12), (2, 1, 'Produto da outra', 18);"
              // Inserted latest first: the period holding the day is taken
              // whatever the order the table returns.
              "INSERT INTO IMPOSTOVENCIMENTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, PERIODOAPURACAOINICIAL, "
              "PERIODOAPURACAOFINAL, VENCIMENTOQUOTA1) VALUES "
              "(63, 2, '2026-04-01', '2026-04-30', '2026-05-20'), (63, 2, '2026-03-01', '2026-03-31', '2026-04-20'), "
              "(63, 2, '2026-02-01', '2026-02-28', '2026-03-20'), (63, 1, '2026-02-01', '2026-02-28', '2026-03-10'), "
              "(46, 2, '2026-02-01', '2026-02-28', '2026-03-11');");
    }

    // An entry with a product line and a substitution row for each item.
    void Nota(int empresa, int estab, int chave, int numero, int pessoa, const char* data,
              const std::vector<TItem>& itens) {
        auto& b = host.Banco();
        b.Sql("INSERT INTO LCTOFISENT (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOPESSOA, DATALCTOFIS, "
              "DATAEMISSAO, NUMERONF) VALUES (:e, :s, :k, :p, :d, :d, :n)",
              {empresa, estab, chave, pessoa, data, numero});
        int seq = 0;
        for (const auto& i : itens) {
            ++seq;
            b.Sql("INSERT INTO LCTOFISENTPRODUTO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, SEQ, DATALCTOFIS, "
                  "CODIGOPRODUTO, CODIGOCFOP, VALORICMS) VALUES (:e, :s, :k, :q, :d, :p, 2403, :i)",
                  {empresa, estab, chave, seq, data, i.produto, i.icms});
            b.Sql("INSERT INTO LCTOFISENTSUBTRIBUT (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, SEQ, DATALCTOFIS, "
                  "CODIGOCFOP, CODIGOPRODUTO, CODIGOOPERACAOFIS, BASECALCULOSUBTRIBUT, VALORSUBTRIBUT, ALIQIVA) "
                  "VALUES (:e, :s, :k, :q, :d, 2403, :p, :o, :b, :st, :iva)",
                  {empresa, estab, chave, seq, i.data ? i.data : data, i.produto, i.operacao, i.base, i.st, i.iva});
        }
    }

    TResultado Rodar(const TParams& extra = {}, const std::string& empresa = "1", const std::string& estab = "1") {
        return host.Executar(nrwteste::Mesclar({{"pPeriodo", "15/02/2026"}, {"pQtdVia", "1"}}, extra), empresa, estab);
    }
};

std::vector<std::string> Notas(const TResultado& r) {
    std::vector<std::string> out;
    for (const auto* b : r.Bandas()) out.push_back(b->Var("pNumeroNF") + "/" + b->Texto("etiGareNome"));
    return out;
}

TEST_F(IvaGareSP, AFormPerInvoiceAndRateInItsCopiesAPageAnInvoice) {
    // Invoice 123 has items of two rates (two forms, each with its sums);
    // invoice 4567 one.
    Nota(1, 1, 10, 123, 1, "2026-02-05",
         {{1, 100, 1000, 80}, {1, 50, 500, 40}, {2, 60, 700, 24}});
    Nota(1, 1, 11, 4567, 2, "2026-02-20", {{1, 120, 1450.5, 141.09}});
    TResultado r = Rodar({{"pPercJuros", " 1,5 "}, {"pPercMulta", "2"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // The two forms of invoice 123 share its page.
    EXPECT_EQ(SequenciaDePaginas(r), (std::vector<std::string>{"8@1", "8@1", "fim", "8@2", "fim"}));
    const auto bandas = r.Bandas();
    const TnrwTraceItem& doze = *bandas[0];  // the rates in the query's order
    const TnrwTraceItem& dezoito = *bandas[1];
    EXPECT_EQ(doze.Var("pNumeroNF"), "000000123");
    EXPECT_EQ(doze.Var("pIncrFederal"), "21.654.987/0001-33");
    EXPECT_EQ(doze.Var("pNomePessoa"), "Fornecedor Mineiro Ltda");
    EXPECT_EQ(doze.Var("pVlrICMSDestacadoNF"), "60,00");
    EXPECT_EQ(doze.Var("pVlrICMSSubTrib"), "84,00");  // 700 x 12%
    EXPECT_EQ(doze.Var("pVlrSubTriBut"), "24,00");
    EXPECT_EQ(dezoito.Var("pVlrICMSDestacadoNF"), "150,00");
    EXPECT_EQ(dezoito.Var("pVlrICMSSubTrib"), "270,00");  // 1.500 x 18%
    EXPECT_EQ(dezoito.Var("pVlrSubTriBut"), "120,00");
    EXPECT_EQ(dezoito.Var("pVlrdebito"), "120,00");
    EXPECT_EQ(dezoito.Var("pVlrJuros"), "1,80");
    EXPECT_EQ(dezoito.Var("pVlrMulta"), "2,40");
    EXPECT_EQ(dezoito.Texto("etiGareValorTotal"), "124,20");
    EXPECT_EQ(dezoito.Var("pPercJuros"), " 1,5 ");  // the parameters' own texts
    EXPECT_EQ(dezoito.Var("pReferencia"), "15/02/2026");
    EXPECT_EQ(dezoito.Texto("etiGareReferencia"), "02/2026");  // field 07: month and year
    // The period that holds the reference day, of code 63 variation 2.
    EXPECT_EQ(dezoito.Var("pDatavencimento"), "20/03/2026");
    EXPECT_EQ(dezoito.Texto("etiGareCodigoReceita"), "063-2");
    // The establishment's own registrations, from the establishments cursor.
    EXPECT_EQ(dezoito.Texto("etiGareInscrEstadual"), r.Execucao.Cursor->FieldByName("INSCRESTAD")->AsString());
    const TnrwTraceItem& outra = *bandas[2];
    EXPECT_EQ(outra.Var("pNumeroNF"), "000004567");
    EXPECT_EQ(outra.Var("pVlrICMSSubTrib"), "261,09");  // 1.450,5 x 18% = 261,09, not rounded
    EXPECT_EQ(outra.Var("pVlrJuros"), "2,12");          // 141,09 x 1,5% = 2,116 35
    EXPECT_EQ(outra.Var("pVlrMulta"), "2,82");
}

// Only the substitution rows with a margin, of the entries' operation code,
// posted in the reference month and within the range of keys, make forms.
TEST_F(IvaGareSP, TheRowsTheFormsAreMadeOf) {
    Nota(1, 1, 10, 1, 1, "2026-02-05", {{1, 10, 100, 8}});
    Nota(1, 1, 11, 2, 1, "2026-02-06", {{1, 10, 100, 8, 0}});          // no margin
    Nota(1, 1, 12, 3, 1, "2026-02-07", {{1, 10, 100, 8, 40, 11401}});  // another operation
    Nota(1, 1, 13, 4, 1, "2026-02-28", {{1, 10, 100, 8, 40, 11471, "2026-03-01"}});  // posted in March
    Nota(1, 1, 14, 5, 1, "2026-02-10", {{1, 10, 100, 8}});
    Nota(1, 1, 15, 6, 1, "2026-02-11", {{1, 10, 100, 8}});
    struct Caso {
        const char *ini, *fim;
        std::vector<std::string> notas;
    };
    const Caso casos[] = {
        {"0", "0", {"000000001/Empresa Um", "000000005/Empresa Um", "000000006/Empresa Um"}},
        {"11", "0", {"000000005/Empresa Um", "000000006/Empresa Um"}},
        {"0", "14", {"000000001/Empresa Um", "000000005/Empresa Um"}},
        {"14", "14", {"000000005/Empresa Um"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.ini) + ".." + c.fim);
        TResultado r = Rodar({{"pChaveLctoFisIni", c.ini}, {"pChaveLctoFisFim", c.fim}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Notas(r), c.notas);
    }
}

// Each establishment of the run gets its own forms, on pages of its own: the
// condition is made from each one's row, not from the first one's. An
// establishment outside SP has none.
TEST_F(IvaGareSP, EveryEstablishmentOfTheRunGetsItsForms) {
    Nota(1, 1, 10, 100, 1, "2026-02-05", {{1, 10, 100, 8}});
    Nota(1, 2, 20, 200, 1, "2026-02-05", {{1, 10, 100, 8}});
    Nota(1, 2, 21, 201, 2, "2026-02-06", {{2, 10, 100, 2}});
    Nota(1, 3, 30, 300, 1, "2026-02-05", {{1, 10, 100, 8}});
    Nota(2, 1, 10, 900, 1, "2026-02-05", {{1, 10, 100, 8}});
    TResultado r = Rodar({}, "1;2", "");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Notas(r), (std::vector<std::string>{"000000100/Empresa Um", "000000200/Empresa Um", "000000201/Empresa Um",
                                                  "000000900/Empresa Dois"}));
    // A page an invoice; the RS establishment's turn ends no page of its own.
    EXPECT_EQ(SequenciaDePaginas(r), (std::vector<std::string>{"8@1", "fim", "8@2", "fim", "8@3", "fim", "8@4", "fim"}));
    const auto progresso = r.Trace().DoTipo(TnrwTraceItem::Tipo::Progresso);
    ASSERT_EQ(progresso.size(), 4u);
    EXPECT_EQ(progresso.back()->valor, 4);
    EXPECT_EQ(progresso.back()->total, 4);
}

TEST_F(IvaGareSP, DueDatePercentagesAndCopies) {
    Nota(1, 1, 10, 1, 1, "2026-03-05", {{1, 10, 100, 8}});
    Nota(1, 1, 11, 2, 1, "2026-05-05", {{1, 10, 100, 8}});
    // March's own period, though April's starts after the day as well.
    TResultado marco = Rodar({{"pPeriodo", "31/03/2026"}});
    ASSERT_FALSE(marco.Falhou()) << marco.Erro();
    ASSERT_EQ(marco.Bandas().size(), 1u);
    EXPECT_EQ(marco.Bandas()[0]->Var("pDatavencimento"), "20/04/2026");
    // No period of May: no due date. Percentages left empty: no interest or fine.
    TResultado maio = Rodar({{"pPeriodo", "01/05/2026"}, {"pPercJuros", ""}, {"pPercMulta", " "}});
    ASSERT_FALSE(maio.Falhou()) << maio.Erro();
    ASSERT_EQ(maio.Bandas().size(), 1u);
    EXPECT_EQ(maio.Bandas()[0]->Var("pDatavencimento"), "");
    EXPECT_EQ(maio.Bandas()[0]->Var("pVlrJuros"), "0,00");
    EXPECT_EQ(maio.Bandas()[0]->Var("pVlrMulta"), "0,00");
    EXPECT_EQ(maio.Bandas()[0]->Texto("etiGareValorTotal"), "8,00");

    // The copies of a form follow one another, two to a page as they fit.
    TResultado vias = Rodar({{"pPeriodo", "31/03/2026"}, {"pQtdVia", "3"}});
    ASSERT_FALSE(vias.Falhou()) << vias.Erro();
    EXPECT_EQ(SequenciaDePaginas(vias), (std::vector<std::string>{"8@1", "8@1", "fim", "8@2", "fim"}));

    // Fewer than one copy is refused in the parameter form, before any print.
    for (const char* vias : {"0", "-1"}) {
        SCOPED_TRACE(vias);
        TResultado r = Rodar({{"pPeriodo", "31/03/2026"}, {"pQtdVia", vias}});
        EXPECT_TRUE(r.Falhou());
        EXPECT_EQ(r.Erro(), "Quantidade de Vias Inválida!");
        EXPECT_EQ(r.ClasseErro(), "EnParam");
        EXPECT_TRUE(r.Bandas().empty());
    }
}

TEST_F(IvaGareSP, NothingForAnEmptyCursorOrAMonthWithoutInvoices) {
    Nota(1, 1, 10, 1, 1, "2026-02-05", {{1, 10, 100, 8}});
    TResultado vazio = Rodar({}, "1", "99");
    ASSERT_FALSE(vazio.Falhou()) << vazio.Erro();
    EXPECT_TRUE(vazio.Bandas().empty());
    EXPECT_EQ(vazio.Rep().PaginasImpressas(), 0);
    TResultado semNotas = Rodar({{"pPeriodo", "01/01/2026"}}, "1", "1;2");
    ASSERT_FALSE(semNotas.Falhou()) << semNotas.Erro();
    EXPECT_TRUE(semNotas.Bandas().empty());
    EXPECT_EQ(semNotas.Rep().PaginasImpressas(), 0);
}

// The Campinas branch's address, the neighbourhood whole on its line of the
// box: nothing of the form is cut or runs into its neighbour.
TEST_F(IvaGareSP, TheAddressPrintsWholeInItsBox) {
    host.Banco().Sql("UPDATE ESTAB SET ENDERECOESTAB = 'Rodovia Anhanguera km 98', NUMENDERESTAB = 's/n', "
                     "BAIRROESTAB = 'Jardim Santa Lúcia', CEPESTAB = '13065-900' WHERE CODIGOEMPRESA = 1 AND "
                     "CODIGOESTAB = 1");
    Nota(1, 1, 10, 1873, 1, "2026-02-10", {{1, 1080, 13050, 1269}});
    TResultado r = Rodar({{"pQtdVia", "2"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(r.CortesEEncostos(), std::vector<std::string>{});
    EXPECT_EQ(r.Mostrados({"Jardim Santa Lúcia"}), (std::vector<std::string>{"Jardim Santa Lúcia", "Jardim Santa Lúcia"}));
}

}  // namespace
