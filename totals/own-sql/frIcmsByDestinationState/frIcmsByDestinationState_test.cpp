// The ICMS of transport exits by nature and destination state on a small
// company: bills of lading (model 57) of March 2025 of the SP establishment
// to two natures and three states, one with two freight rows, one with two
// tax rows of equal values; an invoice with freight data, a cancelled bill,
// one without freight data and one of April that never show; the RS
// establishment with one bill.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TotaisChaveTeste.h"

using nrwteste::TDoc;
using nrwteste::THostTeste;
using nrwteste::TLinhaImposto;
using nrwteste::TParams;
using nrwteste::TResultado;

namespace {

using TLinhas = std::vector<std::string>;

class IcmsDestino : public ::testing::Test {
protected:
    THostTeste host{"frIcmsByDestinationState"};

    void SetUp() override {
        auto& b = host.Banco();
        nrwteste::Cadastro(b);
        b.Sql("INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP) VALUES "
              "(1, 1, 5353, 'Transporte a comércio'), (1, 1, 6353, 'Transporte a comércio de outro estado'), "
              "(1, 1, 5102, 'Venda'), (1, 2, 6353, 'Transporte interestadual')");
        Conhecimento({'B', 1, 10, "2025-03-12", 110, 2}, {{6353, 1, 12, 1000, 1000, 120}}, {"RJ"});
        Conhecimento({'B', 1, 11, "2025-03-05", 111}, {{5353, 1, 12, 500, 500, 60}}, {"SP"});
        // Two freight rows: the bill counts once, under the first state.
        Conhecimento({'B', 1, 12, "2025-03-03", 112, 2}, {{6353, 1, 12, 300, 300, 36}}, {"RJ", "MG"});
        // Two tax rows of equal values: both count.
        Conhecimento({'B', 1, 13, "2025-03-20", 113}, {{5353, 1, 0, 80, 0, 0, 80}, {5353, 1, 12, 80, 0, 0, 80}},
                     {"SP"});
        Conhecimento({'B', 1, 14, "2025-03-21", 114}, {{5353, 1, 12, 90, 90, 10.8}}, {"SP"}, "55");
        Conhecimento({'B', 1, 15, "2025-03-22", 115, 1, "SP", 1, 1}, {{5353, 1, 12, 70, 70, 8.4}}, {"SP"});
        Conhecimento({'B', 1, 16, "2025-03-23", 116}, {{5353, 1, 12, 60, 60, 7.2}}, {});
        Conhecimento({'B', 1, 17, "2025-04-01", 117}, {{5353, 1, 12, 50, 50, 6}}, {"SP"});
        Conhecimento({'B', 2, 20, "2025-03-15", 120, 2}, {{6353, 1, 12, 200, 200, 24}}, {"SC"}, "8B");
    }

    void Conhecimento(const TDoc& d, const std::vector<TLinhaImposto>& linhas, const std::vector<std::string>& destinos,
                      const std::string& modelo = "57") {
        auto& b = host.Banco();
        nrwteste::Lancar(b, d, linhas);
        b.Sql("UPDATE LCTOFISSAI SET CDMODELO = :m, ESPECIENF = 'CTE' WHERE CHAVELCTOFISSAI = :k", {modelo, d.Chave});
        int seq = 0;
        for (const auto& uf : destinos)
            b.Sql("INSERT INTO LCTOFISSAICONFRETE (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, SIGLAESTADODEST) "
                  "VALUES (1, :e, :k, :s, :uf)",
                  {d.Estab, d.Chave, ++seq, uf});
    }
    TResultado Rodar(const TParams& extra = {}, const std::string& estabs = "1", const std::string& empresas = "1") {
        return host.Executar(
            nrwteste::Mesclar({{"pDataInicial", "01/03/2025"}, {"pDataFinal", "31/03/2025"}, {"pModelo", "1"}}, extra),
            empresas, estabs);
    }
};

std::string Valores(const TnrwTraceItem* b) {
    std::string s;
    for (const char* v : {"pVlrContabil", "pBaseICMS", "pValorICMS", "pIsentasICMS", "pOutrasICMS"})
        s += "|" + b->Var(v);
    return s;
}

// "10:" a nature header (or a blank line), "11:" a document line, "12:" a total.
TLinhas Impressas(const TResultado& r) {
    TLinhas out;
    for (const auto* b : r.Bandas()) {
        if (b->banda == 10) out.push_back("10:" + b->Var("pQuebra"));
        else if (b->banda == 11)
            out.push_back("11:" + b->Var("pNrLcto") + "|" + b->Var("pCliente") + "|" + b->Var("pDataLcto") + "|" +
                          b->Var("pNrConhec") + "|" + b->Var("pEspecie") + "|" + b->Var("pSerie") + "|" +
                          b->Var("pUFDestino") + Valores(b));
        else if (b->banda == 12)
            out.push_back("12:" + b->Var("pTotalQuebra") + Valores(b));
    }
    return out;
}

// The keys of the document lines.
TLinhas Chaves(const TResultado& r) {
    TLinhas out;
    for (const auto* b : r.Bandas())
        if (b->banda == 11) out.push_back(b->Var("pNrLcto"));
    return out;
}

}  // namespace

// Model 1: by nature in CFOP order, then by date, each document with its
// destination state; the nature's total and the period's; a bill with two
// freight rows once, two tax rows of equal values both.
TEST_F(IcmsDestino, NaturesWithTheirDocumentsAndTotals) {
    TResultado r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Impressas(r), (TLinhas{"10:",
                                  "10:Natureza: 5353 - Transporte a comércio",
                                  "11:11|1|05/03/2025|111|CTE|1|SP|500,00|500,00|60,00|0,00|0,00",
                                  "11:13|1|20/03/2025|113|CTE|1|SP|80,00|0,00|0,00|80,00|0,00",
                                  "11:13|1|20/03/2025|113|CTE|1|SP|80,00|0,00|0,00|80,00|0,00",
                                  "12:Total Natureza: 5353 - Transporte a comércio|660,00|500,00|60,00|160,00|0,00",
                                  "10:",
                                  "10:Natureza: 6353 - Transporte a comércio de outro estado",
                                  "11:12|2|03/03/2025|112|CTE|1|MG|300,00|300,00|36,00|0,00|0,00",
                                  "11:10|2|12/03/2025|110|CTE|1|RJ|1000,00|1000,00|120,00|0,00|0,00",
                                  "12:Total Natureza: 6353 - Transporte a comércio de outro estado|1300,00|1300,00|"
                                  "156,00|0,00|0,00",
                                  "10:",
                                  "12:Total do Período de 01/03/2025 a 31/03/2025|1960,00|1800,00|216,00|160,00|0,00"}));
    // The page header names the establishment, the column header under it.
    const auto bandas = r.Bandas();
    ASSERT_GE(bandas.size(), 2u);
    EXPECT_EQ(bandas[0]->banda, 1);
    EXPECT_EQ(bandas[0]->Var("cabEstab"), "Estabelecimento: 0001 - Matriz");
    EXPECT_EQ(bandas[1]->banda, 9);
    EXPECT_EQ(r.Rep().LabelByName("etiNrLcto")->Caption(), "Nr Lcto");
    EXPECT_TRUE(r.Rep().LabelByName("etiUFDest")->Visible);
}

// Model 2: one total line a nature, captioned with its code and description;
// any other model: the document lines and the totals without the headers,
// the detail labels hidden.
TEST_F(IcmsDestino, OtherModels) {
    TResultado r = Rodar({{"pModelo", "2"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Impressas(r), (TLinhas{"12:5353 - Transporte a comércio|660,00|500,00|60,00|160,00|0,00",
                                  "12:6353 - Transporte a comércio de outro estado|1300,00|1300,00|156,00|0,00|0,00",
                                  "10:",
                                  "12:Total do Período de 01/03/2025 a 31/03/2025|1960,00|1800,00|216,00|160,00|0,00"}));
    EXPECT_EQ(r.Rep().LabelByName("etiNrLcto")->Caption(), "Natureza");
    EXPECT_FALSE(r.Rep().LabelByName("etiPessoa")->Visible);

    r = Rodar({{"pModelo", "0"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const TLinhas l = Impressas(r);
    EXPECT_EQ(Chaves(r), (TLinhas{"11", "13", "13", "12", "10"}));
    EXPECT_EQ(l[3], "12:5353 - Transporte a comércio|660,00|500,00|60,00|160,00|0,00");
    EXPECT_EQ(r.Rep().LabelByName("etiNrLcto")->Caption(), "Nr Lcto");
    EXPECT_FALSE(r.Rep().LabelByName("etiUFDest")->Visible);
}

// The state and the CFOP filters, each bound as a value: a state with a
// quote finds nothing; a CFOP list that is not one stops the run.
TEST_F(IcmsDestino, StateAndCfopFilters) {
    const std::pair<TParams, TLinhas> casos[] = {
        {{{"pSiglaEstado", "RJ"}}, {"12", "10"}},
        // The bill of two freight rows is one to MG as well.
        {{{"pSiglaEstado", " MG "}}, {"12"}},
        {{{"pSiglaEstado", "S'"}}, {}},
        {{{"pCodigoCFOP", "6353"}}, {"12", "10"}},
        {{{"pCodigoCFOP", "5000..5999"}}, {"11", "13", "13"}},
        {{{"pCodigoCFOP", "5353;6353"}, {"pSiglaEstado", "SP"}}, {"11", "13", "13"}},
    };
    for (const auto& [params, chaves] : casos) {
        SCOPED_TRACE(params.back().second);
        TResultado r = Rodar(params);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Chaves(r), chaves);
    }
    TResultado r = Rodar({{"pSiglaEstado", "MG"}});
    EXPECT_EQ(Impressas(r).front(), "10:");
    EXPECT_EQ(Impressas(r)[2], "11:12|2|03/03/2025|112|CTE|1|MG|300,00|300,00|36,00|0,00|0,00");

    r = Rodar({{"pCodigoCFOP", "5353 or 1=1"}});
    ASSERT_TRUE(r.Falhou());
    EXPECT_NE(r.Erro().find("5353 or 1=1"), std::string::npos) << r.Erro();
    EXPECT_TRUE(r.Bandas().empty());
}

// Each establishment of a list on its own; one without bills prints the
// blank line and a period total of zeros.
TEST_F(IcmsDestino, SeveralEstablishments) {
    host.Banco().Estab(1, 3, "Depósito", "SP");
    TResultado r = Rodar({{"pModelo", "2"}}, "1..3");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const TLinhas l = Impressas(r);
    ASSERT_EQ(l.size(), 9u);
    EXPECT_EQ(TLinhas(l.begin() + 4, l.end()),
              (TLinhas{"12:6353 - Transporte interestadual|200,00|200,00|24,00|0,00|0,00", "10:",
                       "12:Total do Período de 01/03/2025 a 31/03/2025|200,00|200,00|24,00|0,00|0,00", "10:",
                       "12:Total do Período de 01/03/2025 a 31/03/2025|0,00|0,00|0,00|0,00|0,00"}));
}

// A second company starts a page of its own, under its own page header: its
// establishment without bills, its period total of zeros.
TEST_F(IcmsDestino, EachCompanyOnPagesOfItsOwn) {
    host.Banco().Empresa(2, "Empresa Dois");
    host.Banco().Estab(2, 1, "Sede", "SC", 2, "98.765.432/0001-10");
    TResultado r = Rodar({{"pModelo", "2"}}, "1", "1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    TLinhas paginas;
    for (const auto* b : r.Bandas())
        if (b->banda == 1 || b->banda == 12)
            paginas.push_back(std::to_string(b->pagina) + " " +
                              (b->banda == 1 ? b->Var("cabEmpresa") + " " + b->Var("cabInscricao")
                                             : b->Var("pTotalQuebra") + "|" + b->Var("pVlrContabil")));
    EXPECT_EQ(paginas, (TLinhas{"1 Empresa Um CNPJ: 12.345.678/0001-90", "1 5353 - Transporte a comércio|660,00",
                                "1 6353 - Transporte a comércio de outro estado|1300,00",
                                "1 Total do Período de 01/03/2025 a 31/03/2025|1960,00",
                                "2 Empresa Dois CNPJ: 98.765.432/0001-10",
                                "2 Total do Período de 01/03/2025 a 31/03/2025|0,00"}));
}

TEST_F(IcmsDestino, DatesOutOfOrder) {
    TResultado r = Rodar({{"pDataInicial", "01/04/2025"}});
    ASSERT_TRUE(r.Falhou());
    EXPECT_EQ(r.Erro(), "A data inicial deve ser inferior a data final.");
    EXPECT_TRUE(r.Bandas().empty());
}
