// The register of entries P1 on a small establishment: January 2025 entries
// of one supplier.
#include <gtest/gtest.h>

#include "LivroTeste.h"
#include "LancamentosEntrada.h"
#include "NrwTestHost.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

using Params = nrwteste::TParams;

class LivroEntradasP1 : public ::testing::Test {
protected:
    THostTeste host{"frEntryBookModelP1"};

    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz", "SP");
        b.Sql(
            "INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, TIPOINSCR, INSCRFEDERAL, INSCRESTAD, SIGLAESTADO) VALUES "
            "(7, 'Fornecedor Paulista Ltda', 2, '11.111.111/0001-11', '111.111.111.111', 'SP');"
            "INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO, APURAIPI) VALUES "
            "(1, 1, 1102, 'Compra para comercialização', '1150', 1), (1, 1, 2102, 'Compra de outro estado', '1150', 1);");
    }

    void Nota(int chave, const std::string& data, int numero, double contabil) {
        nrwteste::LancarNotaEntrada(host.Banco(), {chave, data, numero, contabil});
    }
    // A tax row of the note: tipo 1 ICMS, 10 IPI, 13 ST (with its operation code).
    void Imposto(int chave, const std::string& data, int cfop, int tipo, double contabil, double base, double aliq,
                 double imposto, double isentas, double outras, const rtl::Variant& operacao = rtl::Variant()) {
        nrwteste::LancarImpostoEntrada(host.Banco(),
                                       {chave, data, cfop, tipo, aliq, contabil, base, imposto, isentas, outras, operacao});
    }
    // The note of the Part's example: ICMS 1000 at 18 % with 200 other, IPI 100 on 1000.
    void NotaComIPI() {
        Nota(10, "2025-01-10", 500, 1300);
        Imposto(10, "2025-01-10", 1102, 1, 1300, 1000, 18, 180, 0, 200);
        Imposto(10, "2025-01-10", 1102, 10, 1300, 1000, 10, 100, 0, 0);
    }
    void NotaSemIPI() {
        Nota(11, "2025-01-20", 501, 400);
        Imposto(11, "2025-01-20", 2102, 1, 400, 400, 12, 48, 0, 0);
    }

    TResultado Rodar(Params extra = {}) {
        return host.Executar(nrwteste::Mesclar(
            {{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/01/2025"}, {"ReportFor", "1"}, {"pImprimirTermos", "0"}},
            extra));
    }

    // "band:NF|CFOP|icms code|base|rate|tax|ipi code|base|tax|detail" of the document lines.
    static std::vector<std::string> Linhas(const TResultado& r) {
        std::vector<std::string> out;
        for (const auto* b : r.Bandas())
            if (b->banda == 9 || b->banda == 10)
                out.push_back(std::to_string(b->banda) + ":" + b->Var("pNumeroNF") + "|" + b->Var("pCodigoCFOP") + "|" +
                              b->Var("pSemImposto") + "|" + b->Var("pBaseCalculo") + "|" + b->Var("pAliquota") + "|" +
                              b->Var("pValorImposto") + "|" + b->Var("pSemImpostoIPI") + "|" +
                              b->Var("pBaseCalculoIPI") + "|" + b->Var("pValorImpostoIPI") + "|" + b->Var("pDetalhe"));
        return out;
    }
    // "caption|icms code|base|tax|ipi code|base|tax" of the total rows.
    static std::vector<std::string> Totais(const TResultado& r) {
        std::vector<std::string> out;
        for (const auto* b : r.Bandas())
            if (b->banda == 20)
                out.push_back(b->Var("pTotal") + "|" + b->Var("pTotalSemImposto") + "|" + b->Var("pTotalBsICMS") + "|" +
                              b->Var("pTotalVlrICMS") + "|" + b->Var("pTotalSemImpostoIPI") + "|" +
                              b->Var("pTotalBsIPI") + "|" + b->Var("pTotalVlrIPI"));
        return out;
    }
};

}  // namespace

TEST_F(LivroEntradasP1, DocumentLinesWithTheIcmsAndIpiColumns) {
    NotaComIPI();
    NotaSemIPI();
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (std::vector<std::string>{
                             "9:000000500|1102|1|1.000,00|18,00|180,00|1|1.000,00|100,00|",
                             "10:||3|200,00||||||",
                             // without IPI rows: code 3 and zeros in the IPI columns
                             "9:000000501|2102|1|400,00|12,00|48,00|3|0,00|0,00|",
                         }));
}

TEST_F(LivroEntradasP1, PageAndPeriodTotalsByCode) {
    NotaComIPI();
    NotaSemIPI();
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Totais(r), (std::vector<std::string>{
                             "Total da Página|1|1.400,00|228,00|1|1.000,00|100,00",
                             "|3|200,00||||",
                             "Total do Período|1|1.400,00|228,00|1|1.000,00|100,00",
                             "|3|200,00||||",
                         }));
}

// Rows with an operation code stay out of this model's document lines, ST
// rows included.
TEST_F(LivroEntradasP1, RowsWithAnOperationCodeListNoLine) {
    for (int op : {11401, 11402, 11413, 11414}) {
        SCOPED_TRACE(op);
        host.Banco().Sql("DELETE FROM LCTOFISENTCFOP; DELETE FROM LCTOFISENT");
        NotaSemIPI();
        Imposto(11, "2025-01-20", 2102, 13, 0, 300, 0, 30, 0, 0, op);
        auto r = Rodar();
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Linhas(r), (std::vector<std::string>{"9:000000501|2102|1|400,00|12,00|48,00|3|0,00|0,00|"}));
    }
}

TEST_F(LivroEntradasP1, PersonLinesFillTheDocumentToThreeLines) {
    NotaSemIPI();
    auto r = Rodar({{"pImprimirDadosPessoa", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto l = Linhas(r);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[1], "10:|||||||||Fornecedor Paulista Ltda");
    EXPECT_EQ(l[2], "10:|||||||||CNPJ: 11.111.111/0001-11    111.111.111.111   SP");
}

// Detailed by product: the IPI lines come from the product movement; one of
// a CFOP that is not current when its turn comes prints at the document's
// end, and counts in the page total.
TEST_F(LivroEntradasP1, IpiOfAnotherCfopPrintsAtTheDocumentsEnd) {
    auto& b = host.Banco();
    b.Sql("INSERT INTO OPCAOIPI (CODIGOEMPRESA, CODIGOESTAB, DATAIPI, APURAIPI, TIPOAPURACAO) VALUES (1, 1, '2024-01-01', 1, 1)");
    Nota(10, "2025-01-10", 500, 1700);
    // CFOP 1102: two ICMS lines, one IPI line; CFOP 2102: one ICMS line, two IPI lines.
    Imposto(10, "2025-01-10", 1102, 1, 1000, 800, 18, 144, 0, 200);
    Imposto(10, "2025-01-10", 1102, 10, 1000, 800, 10, 80, 0, 0);
    Imposto(10, "2025-01-10", 2102, 1, 700, 700, 12, 84, 0, 0);
    Imposto(10, "2025-01-10", 2102, 10, 700, 500, 10, 50, 0, 200);
    b.Sql("INSERT INTO LCTOFISENTPRODUTO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, SEQ, DATALCTOFIS, CODIGOCFOP, "
          "VALORTOTAL, ALIQICMS, BASECALCULOIPI, VALORIPI, ISENTASIPI, OUTRASIPI) VALUES "
          "(1, 1, 10, 1, '2025-01-10', 1102, 1000, 18, 800, 80, 0, 0),"
          "(1, 1, 10, 2, '2025-01-10', 2102, 700, 12, 500, 50, 0, 200)");
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (std::vector<std::string>{
                             "9:000000500|1102|1|800,00|18,00|144,00|1|800,00|80,00|",
                             // other amount less the product's IPI; 2102's first IPI line is not current here
                             "10:||3|120,00||||||",
                             "10:|2102|1|700,00|12,00|84,00|3|200,00||",
                             // held until the document's end, with its CFOP
                             "10:|2102|||||1|500,00|50,00|",
                         }));
    const auto t = Totais(r);
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t[0], "Total da Página|1|1.500,00|228,00|1|1.300,00|130,00");
}

TEST_F(LivroEntradasP1, TermsInTwoPassesWithTheModelsTermsModule) {
    NotaSemIPI();
    host.Banco().Sql(
        "INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, FRENTEVERSO, "
        "TIPOIMPNUMERACAO) VALUES (1, 1, 1, 2, 1, 0, 1)");
    struct Caso {
        const char* modelo;
        const char* modulo;
    };
    for (const Caso& c : {Caso{"1", "rpOpeningClosingTermsGraficoP1"}, Caso{"0", "rpOpeningClosingTermsTextoP1"}}) {
        SCOPED_TRACE(c.modulo);
        auto r = Rodar({{"pImprimirTermos", "1"}, {"ReportFor", c.modelo}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        ASSERT_EQ(r.Trace().UltimaPassada(), 2);
        EXPECT_EQ(nrwteste::PaginasDoLivro(r), (std::vector<std::string>{"A2/2", "2/1", "E2/2"}));
        int termos = 0;
        for (const auto& i : r.Trace().Itens)
            if (i.tipo == TnrwTraceItem::Tipo::Modulo && i.passada == 2 && i.texto.find(c.modulo) != std::string::npos)
                ++termos;
        EXPECT_EQ(termos, 2);
    }
}

// 15 rows of step 6, the caption, then 18 rows of step 4 after an offset of 10.
TEST_F(LivroEntradasP1, TheDiagonalOfThePageWithoutMovement) {
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> l;
    for (const auto* b : r.Bandas())
        if (b->banda == 16) l.push_back(b->Var("pDescricao"));
    const std::string legenda = "P E R Í O D O    S E M    M O V I M E N T O";
    ASSERT_EQ(l.size(), 15u + 1u + 18u);
    EXPECT_EQ(l[0], std::string(6, ' ') + "**");
    EXPECT_EQ(l[14], std::string(90, ' ') + "**");
    EXPECT_EQ(l[15], legenda);
    EXPECT_EQ(l[16], std::string((1 + 43 + 10) * 4, ' ') + "**");
    EXPECT_EQ(l[33], std::string((18 + 43 + 10) * 4, ' ') + "**");
}

// The texts of a CFOP group that ends on the document's first lines print
// once, after its value lines and the person lines.
TEST_F(LivroEntradasP1, IpiNotCreditedOfAGroupEndedOnTheFirstLines) {
    NotaComIPI();
    host.Banco().Sql(
        "INSERT INTO LCTOFISENTCFOPDET (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, TIPOIMPOSTO, CODIGOCFOP, "
        "ALIQIMPOSTO, SEQ, DATALCTOFIS, OUTRAS) VALUES (1, 1, 10, 1, 1102, 18, 1, '2025-01-10', 20)");
    struct Caso {
        const char* pessoa;
        std::size_t linha;  // of the text, counting from 0
    };
    for (const Caso& c : {Caso{"0", 2}, Caso{"1", 3}}) {
        SCOPED_TRACE(c.pessoa);
        auto r = Rodar({{"pImprimirDadosPessoa", c.pessoa}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        const auto l = Linhas(r);
        ASSERT_EQ(l.size(), c.linha + 1);
        EXPECT_EQ(l[c.linha], "10:|||||||||IPI não Creditado: 20,00");
    }
}

// Two texts of one CFOP and rate print in the order of their sequence,
// whatever the order they were written in.
TEST_F(LivroEntradasP1, IpiNotCreditedTextsOfOneCfopAndRateInTheOrderOfTheirSequence) {
    NotaComIPI();
    host.Banco().Sql(
        "INSERT INTO LCTOFISENTCFOPDET (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, TIPOIMPOSTO, CODIGOCFOP, "
        "ALIQIMPOSTO, SEQ, DATALCTOFIS, OUTRAS) VALUES (1, 1, 10, 1, 1102, 18, 2, '2025-01-10', 20), "
        "(1, 1, 10, 1, 1102, 18, 1, '2025-01-10', 30)");
    auto r = Rodar({{"pImprimirDadosPessoa", "0"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> textos;
    for (const auto& l : Linhas(r))
        if (l.find("IPI não Creditado") != std::string::npos) textos.push_back(l);
    EXPECT_EQ(textos, (std::vector<std::string>{"10:|||||||||IPI não Creditado: 30,00",
                                                "10:|||||||||IPI não Creditado: 20,00"}));
}

// The closing blocks of a period of an SP establishment: the summaries by
// state and by CFOP add up the document lines, and the ST list prints the
// ST row of its operation in the ICMS columns.
TEST_F(LivroEntradasP1, SummariesAddUpTheLinesAndTheStList) {
    NotaComIPI();
    NotaSemIPI();
    host.Banco().Sql(
        "INSERT INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS, CODIGOGRUOPERACAOFIS) VALUES "
        "(11402, 'Substituição tributária', 1)");
    Imposto(11, "2025-01-20", 2102, 13, 0, 300, 0, 30, 0, 0, 11402);
    // A complement of 11404 is listed with the operations, but prints in no
    // document line of this model, so no summary counts it.
    host.Banco().Sql(
        "INSERT INTO LCTOFISENTCOMPL (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, SEQ, DATALCTOFIS, CODIGOOPERACAOFIS, "
        "CODIGOCFOP, ALIQIMPOSTO, BASECALCULOCOMPL, ALIQCOMPL, VALORCOMPL) VALUES (1, 1, 11, 1, '2025-01-20', 11404, "
        "2102, 12, 50, 12, 6)");
    auto r = Rodar({{"pTotaisEstado", "1"}, {"pTotaisNatureza", "1"}, {"pImprimirComplementar", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> st, resumo;
    for (const auto* b : r.Bandas()) {
        if ((b->banda == 9 || b->banda == 10) && b->Var("pDetalhe") != "" && b->Var("pDetalhe") != " ") {
            st.push_back(std::to_string(b->banda) + ":" + b->Var("pDetalhe") + "|" + b->Var("pBaseCalculo") + "|" +
                         b->Var("pValorImposto"));
        } else if (b->banda == 9 && b->Var("pSemImposto").empty() && b->Var("pSiglaEstado") != "") {
            st.push_back("9:" + b->Var("pNumeroNF") + "|" + b->Var("pSiglaEstado") + "|" + b->Var("pBaseCalculo") +
                         "|" + b->Var("pValorImposto") + "|" + b->Var("pBaseCalculoIPI") + "|" +
                         b->Var("pValorImpostoIPI"));
        }
        if (b->banda == 12)
            resumo.push_back(b->Var("pCod") + "|" + b->Var("pDescricao") + "|" + b->Var("pImposto") + "|" +
                             b->Var("pCodigo") + "|" + b->Var("pTotalVlrContabil") + "|" + b->Var("pTotalBsCalculo") +
                             "|" + b->Var("pTotalVlrImposto") + "|" + b->Var("pIsentasICMS") + "|" +
                             b->Var("pOutrasICMS") + "|" + b->Var("pCodigoIPI") + "|" + b->Var("pTotalBsCalculoIPI") +
                             "|" + b->Var("pTotalVlrImpostoIPI"));
    }
    EXPECT_EQ(st, (std::vector<std::string>{
                      "10:11404 ||",
                      "9:000000501|SP|50,00|6,00||",
                      "10:*** Total Operação 11404|50,00|6,00",
                      "10:11402 Substituição tributária||",
                      "9:000000501|SP|300,00|30,00||",
                      "10:*** Total Estado SP|300,00|30,00",
                      "10:*** Total Operação 11402|300,00|30,00",
                  }));
    // code|description|tax|code|accounting|base|tax|exempt|other|IPI code|IPI base|IPI tax
    const std::string ipi = " | |IPI|| | | |||1|1.000,00|100,00";
    const std::string subst = "|Valores da ST|ICMS/ST|1||300,00|30,00|||||";
    EXPECT_EQ(resumo, (std::vector<std::string>{
                          // by state: the two documents' lines
                          "SP|São Paulo|ICMS|3|1.700,00|1.400,00|228,00|0,00|200,00|||", ipi, subst,
                          // by CFOP
                          "1.102|Compra para comercialização|ICMS|3|1.300,00|1.000,00|180,00|0,00|200,00|| | ", ipi,
                          " |*** Subtotal no Estado|ICMS|3|1.300,00|1.000,00|180,00|0,00|200,00|| | ", ipi,
                          "2.102|Compra de outro estado|ICMS|1|400,00|400,00|48,00|0,00|0,00|| | ", subst,
                          " |*** Subtotal nos Outros Estados|ICMS|1|400,00|400,00|48,00|0,00|0,00|| | ", subst,
                          " |Total do Período|ICMS|3|1.700,00|1.400,00|228,00|0,00|200,00|| | ", ipi, subst,
                      }));
}
