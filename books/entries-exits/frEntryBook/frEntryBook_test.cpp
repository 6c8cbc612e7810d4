// The register of entries P1-A on a small establishment: entries of January
// and February 2025 (March without movement).
#include <gtest/gtest.h>

#include "LivroTeste.h"
#include "NrwTestHost.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

using Params = nrwteste::TParams;

class LivroEntradas : public ::testing::Test {
protected:
    THostTeste host{"frEntryBook"};

    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz", "SP");
        b.Sql(
            "INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, TIPOINSCR, INSCRFEDERAL, INSCRESTAD, SIGLAESTADO) VALUES "
            "(7, 'Fornecedor Paulista Ltda', 2, '11.111.111/0001-11', '111.111.111.111', 'SP');"
            "INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO) VALUES "
            "(1, 1, 1102, 'Compra para comercialização', '1150'), (1, 1, 2102, 'Compra de outro estado', '1150');");
        // January: a credit line; an exempt and other amounts document.
        Documento(10, "2025-01-10", 500, "1", "2", 1102, 1100, 1000, 180, 0, 0);
        Documento(11, "2025-01-20", 501, "1", "", 1102, 300, 0, 0, 200, 100);
        // February: one document with its base and tax.
        Documento(12, "2025-02-05", 502, "1", "", 2102, 400, 400, 48, 0, 0);
    }

    void Documento(int chave, const std::string& data, int numero, const std::string& serie, const std::string& sub,
                   int cfop, double contabil, double base, double imposto, double isentas, double outras) {
        host.Banco().Sql(
            "INSERT INTO LCTOFISENT (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOPESSOA, DATALCTOFIS, DATAEMISSAO, "
            "NUMERONF, ESPECIENF, SERIENF, SUBSERIENF, CDMODELO, EMITENTENF, CONTRIBUINTE, SIGLAESTADOORIGEM, VALORCONTABIL) "
            "VALUES (1, 1, :c, 7, :d, :d, :n, 'NFE', :s, :u, '55', 'T', 1, 'SP', :v)",
            {chave, data, numero, serie, sub, contabil});
        host.Banco().Sql(
            "INSERT INTO LCTOFISENTCFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, "
            "DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO, ISENTASIMPOSTO, OUTRASIMPOSTO) VALUES "
            "(1, 1, :c, :f, 1, 18, :d, :v, :b, :i, :e, :o)",
            {chave, cfop, data, contabil, base, imposto, isentas, outras});
    }

    TResultado Rodar(Params extra = {}) {
        return host.Executar(nrwteste::Mesclar(
            {{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/03/2025"}, {"ReportFor", "1"}, {"pImprimirTermos", "0"}},
            extra));
    }

    // "band:pCodImp|pNumeroNF|pSerieNF|pValorContabil|pCodigoCFOP|pBaseCalculo|pAliquota|pValorImposto" of the document lines.
    static std::vector<std::string> Linhas(const TResultado& r) {
        std::vector<std::string> out;
        for (const auto* b : r.Bandas())
            if (b->banda == 9 || b->banda == 10)
                out.push_back(std::to_string(b->banda) + ":" + b->Var("pCodImp") + "|" + b->Var("pNumeroNF") + "|" +
                              b->Var("pSerieNF") + "|" + b->Var("pValorContabil") + "|" + b->Var("pCodigoCFOP") + "|" +
                              b->Var("pBaseCalculo") + "|" + b->Var("pAliquota") + "|" + b->Var("pValorImposto"));
        return out;
    }
    // "caption:contábil|base|imposto|isentas|outras" of the ICMS totals.
    static std::vector<std::string> Totais(const TResultado& r, int banda) {
        std::vector<std::string> out;
        for (const auto* b : r.Bandas())
            if (b->banda == banda)
                out.push_back(b->Texto("EtiTituloTotal") + ":" + b->Var("pTotalVlrContabilICMS") + "|" + b->Var("pTotalBsICMS") +
                              "|" + b->Var("pTotalVlrICMS") + "|" + b->Var("pTotalIseICMS") + "|" + b->Var("pTotalOutICMS"));
        return out;
    }
};

}  // namespace

TEST_F(LivroEntradas, PrintsTheDocumentLinesWithTheirValues) {
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (std::vector<std::string>{
                             "9:1|500|1/2|1.100,00|1.102|1.000,00|18,00|180,00",
                             // exempt then other amounts: the exempt line opens the document
                             "9:2|501|1|300,00|1.102|200,00||",
                             "10:3|501|1| | |100,00||",
                             "9:1|502|1|400,00|2.102|400,00|18,00|48,00",
                         }));
}

TEST_F(LivroEntradas, PageAndPeriodTotalsAddUp) {
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Totais(r, 20), (std::vector<std::string>{
                                 "Total da Página:1.400,00|1.000,00|180,00|200,00|100,00",
                                 "Total do Período:1.400,00|1.000,00|180,00|200,00|100,00",
                                 "Total da Página:400,00|400,00|48,00|0,00|0,00",
                                 "Total do Período:400,00|400,00|48,00|0,00|0,00",
                             }));
    EXPECT_TRUE(Totais(r, 28).empty());
}

TEST_F(LivroEntradas, EmptyPeriodPrintsThePageWithoutMovement) {
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    int semMovimento = 0;
    for (const auto* b : r.Bandas())
        if (b->banda == 16 && b->Var("pDescricao") == "P E R Í O D O    S E M    M O V I M E N T O") ++semMovimento;
    EXPECT_EQ(semMovimento, 1);  // March
}

TEST_F(LivroEntradas, AnRsEstablishmentTotalsInBand28) {
    host.Banco().Sql("UPDATE ESTAB SET SIGLAESTADO = 'RS'");
    auto r = Rodar({{"pDataFinal", "31/01/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Totais(r, 28).size(), 2u);
    EXPECT_TRUE(Totais(r, 20).empty());
}

TEST_F(LivroEntradas, DateChecksAndConfirmation) {
    struct Caso {
        Params p;
        const char* erro;
    };
    const Caso casos[] = {
        {{{"pDataInicial", ""}, {"pDataFinal", ""}}, "Data inicial inválida."},
        {{{"pDataFinal", ""}}, "Data final inválida."},
        {{{"pDataInicial", "01/02/2025"}, {"pDataFinal", "31/01/2025"}}, "A Data Inicial deve ser menor que a Data Final!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.erro);
        auto r = Rodar(c.p);
        ASSERT_TRUE(r.Falhou());
        EXPECT_EQ(r.Erro(), c.erro);
    }
    // Equal dates pass.
    auto r = Rodar({{"pDataInicial", "10/01/2025"}, {"pDataFinal", "10/01/2025"}});
    EXPECT_FALSE(r.Falhou()) << r.Erro();
}

TEST_F(LivroEntradas, TermsInTwoPassesAndTheWriteBackGoesOnInTheNextRun) {
    auto& b = host.Banco();
    b.Sql("INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, FRENTEVERSO, "
          "TIPOIMPNUMERACAO) VALUES (1, 1, 1, 2, 1, 0, 1)");
    host.Respostas = {0};
    auto r = Rodar({{"pImprimirTermos", "1"}, {"pAtualizarControleLivro", "1"}, {"pDataFinal", "28/02/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    ASSERT_EQ(r.Trace().UltimaPassada(), 2);
    EXPECT_EQ(nrwteste::PaginasDoLivro(r), (std::vector<std::string>{"A2/3", "2/1", "2/2", "E2/3"}));
    host.Respostas = {0};
    auto r2 = Rodar({{"pImprimirTermos", "0"}, {"pAtualizarControleLivro", "1"}, {"pDataInicial", "01/03/2025"}});
    ASSERT_FALSE(r2.Falhou()) << r2.Erro();
    EXPECT_EQ(nrwteste::PaginasDoLivro(r2), (std::vector<std::string>{"2/4"}));
}

TEST_F(LivroEntradas, TheIssuersListFollowsTheLastPeriod) {
    auto r = Rodar({{"pListarEmitentes", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> l;
    for (const auto* b : r.Bandas())
        if (b->banda == 26) l.push_back(b->Var("pCodigo") + "|" + b->Var("pEmitente") + "|" + b->Var("pUF"));
    EXPECT_EQ(l, (std::vector<std::string>{"7|Fornecedor Paulista Ltda|SP"}));
    const auto bandas = r.NumerosDasBandas();
    ASSERT_GE(bandas.size(), 1u);
    EXPECT_EQ(bandas.back(), 27);  // the closing band
}
