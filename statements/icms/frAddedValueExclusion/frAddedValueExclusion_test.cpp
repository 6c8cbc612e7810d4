// The added-value exclusions: the detailed model by establishment and
// direction and the summary by code; the split of code 13 into its IPI and
// substitution shares; values by formula (right, wrong, worth 0); a company
// of two establishments printed once; the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DeclaracaoTeste.h"

using nrwteste::BandasImpressas;
using nrwteste::THostTeste;
using nrwteste::TParams;
using nrwteste::TResultado;

namespace {

class Exclusoes : public ::testing::Test {
protected:
    THostTeste host{"frAddedValueExclusion"};
    void SetUp() override {
        auto& b = host.Banco();
        nrwteste::DuasEmpresas(b);
        Cfop(1, 1, 1556, 1, "");
        Cfop(1, 1, 2556, 7, "vlrXYZ");           // wrong formula
        Cfop(1, 1, 5949, 13, "");                // IPI and substitution
        Cfop(1, 2, 1949, 6, "vlrContabil * 0,5");
        Cfop(1, 2, 5915, 10, "vlrIPI");          // worth 0 here
        Cfop(1, 2, 5102, 0, "");                 // no exclusion
        Cfop(2, 1, 1556, 1, "");
        Lcto("ENT", 1, 1, 101, "2025-03-05", 11, 1556, 500, 500);
        Lcto("ENT", 1, 1, 102, "2025-03-10", 12, 2556, 300, 300);
        Lcto("ENT", 1, 2, 201, "2025-03-07", 21, 1949, 800, 100);
        Lcto("SAI", 1, 1, 301, "2025-03-08", 31, 5949, 1000, 150);
        Produto("SAI", 1, 1, 301, 5949, 100, 50);
        // The line's IPI row: the exclusion of the CFOP counts once a line.
        host.Banco().Sql("INSERT INTO LCTOFISSAICFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOCFOP, "
                         "TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, VALORIMPOSTO) VALUES (1, 1, "
                         "301, 5949, 10, 10, '2025-03-08', 1000, 100)");
        Lcto("SAI", 1, 2, 401, "2025-03-09", 41, 5915, 200, 40);
        Lcto("SAI", 1, 2, 402, "2025-03-09", 42, 5102, 900, 0);
        Lcto("ENT", 1, 1, 103, "2025-05-02", 13, 1556, 999, 999);  // out of the span
        Lcto("ENT", 2, 1, 501, "2025-03-03", 51, 1556, 70, 70);
    }
    void Cfop(int empresa, int estab, int cfop, int codigo, const char* regra) {
        host.Banco().Sql("INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, EXVALORADICIONAL, "
                         "REGRABASEEXVALORADICIONAL) VALUES (:e, :s, :c, 'CFOP', :x, :r)",
                         {empresa, estab, cfop, codigo, regra});
    }
    void Lcto(const std::string& t, int empresa, int estab, int chave, const char* data, int nf, int cfop,
              double contabil, double excluido) {
        auto& b = host.Banco();
        b.Sql("INSERT INTO LCTOFIS" + t + " (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + t +
                  ", DATALCTOFIS, NUMERONF, ESPECIENF, SERIENF, COMPLHIST) VALUES (:e, :s, :c, :d, :n, 'NFE', '1', "
                  "'Hist')",
              {empresa, estab, chave, data, nf});
        b.Sql("INSERT INTO LCTOFIS" + t + "CFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + t +
                  ", CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, "
                  "VALOREXVALORADICIONAL) VALUES (:e, :s, :c, :f, 1, 18, :d, :v, :x)",
              {empresa, estab, chave, cfop, data, contabil, excluido});
    }
    void Produto(const std::string& t, int empresa, int estab, int chave, int cfop, double ipi, double st) {
        host.Banco().Sql("INSERT INTO LCTOFIS" + t + "PRODUTO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + t +
                             ", SEQ, DATALCTOFIS, CODIGOCFOP, VALORIPI, VALORSUBTRIBUT) VALUES (:e, :s, :c, 1, "
                             "'2025-03-08', :f, :i, :t)",
                         {empresa, estab, chave, cfop, ipi, st});
    }
    TResultado Rodar(const TParams& extra = {}, const std::string& empresa = "1", const std::string& estab = "1;2") {
        return host.Executar(nrwteste::Mesclar({{"pDataInicial", "01/03/2025"},
                                                {"pDataFinal", "31/03/2025"},
                                                {"pModelo", "2"},
                                                {"pTipoMovimento", "12"}},
                                               extra),
                             empresa, estab);
    }
    // The printed bands but the spacer under the page header.
    static std::vector<std::string> Bandas(const TResultado& r, const std::vector<std::string>& vars,
                                           bool comPagina = false) {
        auto b = BandasImpressas(r, vars, comPagina);
        std::erase_if(b, [](const std::string& s) { return s == "10" || s.ends_with("/10"); });
        return b;
    }
    // "code|entries|exits" of the summary lines.
    static std::vector<std::string> Resumo(const TResultado& r) {
        std::vector<std::string> out;
        for (const auto& s : Bandas(r, {"RCodigo", "REntradas", "RSaidas"}))
            if (s.rfind("14:", 0) == 0) out.push_back(s.substr(3));
        return out;
    }
};

TEST_F(Exclusoes, DetailedModelByEstablishmentAndDirectionThenTheSummary) {
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    auto b = Bandas(r, {"RQuebra", "RNrLcto", "RDataLcto", "RCodigoExVA", "RValorAdicional", "RRegra"},
                             true);
    // Column headers of the posting pages (11) and of the summary (13).
    // Each establishment's entries, then its exits on a page of their own.
    EXPECT_EQ(std::vector<std::string>(b.begin(), b.begin() + 21),
              (std::vector<std::string>{
                  "1/11", "1/8:Filial: 1  Estab 1 - E1", "1/8:", "1/12:101|05/03/2025|1|500,00|",
                  "1/12:102|10/03/2025|7|300,00|vlrXYZ", "2/11", "2/8:Filial: 1  Estab 1 - E1", "2/8:",
                  "2/12:301|08/03/2025|5|100,00|vlrIPI", "2/12:301|08/03/2025|11|50,00|vlrSubTribut", "3/11",
                  "3/8:Filial: 2  Estab 2 - E2", "3/8:", "3/12:201|07/03/2025|6|400,00|vlrContabil * 0,5", "4/11",
                  "4/8:Filial: 2  Estab 2 - E2", "4/8:", "4/12:401|09/03/2025|10|0,00|vlrIPI", "5/13", "5/8:",
                  "5/14"}));
    auto resumo = Resumo(r);
    ASSERT_EQ(resumo.size(), 14u);  // thirteen codes and the total
    EXPECT_EQ(resumo[0], "0|0,00|0,00");
    EXPECT_EQ(resumo[1], "1|500,00|0,00");
    EXPECT_EQ(resumo[5], "5|0,00|100,00");
    EXPECT_EQ(resumo[6], "6|400,00|0,00");
    EXPECT_EQ(resumo[7], "7|300,00|0,00");
    EXPECT_EQ(resumo[10], "10|0,00|0,00");
    EXPECT_EQ(resumo[11], "11|0,00|50,00");
    EXPECT_EQ(resumo[13], "Total Geral|1.200,00|150,00");
    // The header shows the direction of the posting page, none on the summary.
    std::vector<std::string> direcoes;
    for (const auto* t : r.Bandas())
        if (t->banda == 1 && t->passada == r.Bandas().back()->passada)
            for (const auto& [nome, valor] : t->variaveis)
                if (nome == "RDescrMovto") direcoes.push_back(valor);
    EXPECT_EQ(direcoes, (std::vector<std::string>{" - Entradas", " - Saídas", " - Entradas", " - Saídas", ""}));
}

TEST_F(Exclusoes, FormulasRightWrongAndWorthZero) {
    auto r = Rodar({{"pModelo", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    auto resumo = Resumo(r);
    EXPECT_EQ(resumo[6], "6|400,00|0,00");   // half the accounting value, not the stored 100
    EXPECT_EQ(resumo[7], "7|300,00|0,00");   // wrong: the stored value
    EXPECT_EQ(resumo[10], "10|0,00|0,00");   // worth 0: nothing, not the stored 40
    ASSERT_EQ(r.Mensagens().size(), 1u);
    EXPECT_EQ(r.Mensagens()[0].Texto, "Empresa 0001 - Empresa Um - E1 : A natureza 2.556 possui uma regra incorreta.");
    // Summary only: no posting band.
    auto b = r.NumerosDasBandas();
    EXPECT_EQ(std::count(b.begin(), b.end(), 12), 0);

    // Without the formulas every line keeps its stored value, but the two
    // halves of code 13 still take their own shares.
    auto s = Rodar({{"pModelo", "1"}, {"pCalcularVlrAdicional", "0"}});
    ASSERT_FALSE(s.Falhou()) << s.Erro();
    auto rs = Resumo(s);
    EXPECT_EQ(rs[5], "5|0,00|100,00");
    EXPECT_EQ(rs[6], "6|100,00|0,00");
    EXPECT_EQ(rs[10], "10|0,00|40,00");
    EXPECT_EQ(rs[11], "11|0,00|50,00");
    EXPECT_TRUE(s.Mensagens().empty());
}

// Only a wrong formula is a rule's error: when loading the line fails (a
// text in a money column, a table missing) the run ends with that failure,
// in both models, and the line's rule is not called wrong. The cases add
// up: the entries' lines are loaded before the exits', the wrong rule of
// 2.556 before the exits' code 13.
TEST_F(Exclusoes, AFailureLoadingALineEndsTheRun) {
    const std::string errada = "Empresa 0001 - Empresa Um - E1 : A natureza 2.556 possui uma regra incorreta.";
    struct Caso {
        const char* sql;
        const char* erro;
        std::vector<std::string> mensagens;
    } casos[] = {
        {"UPDATE LCTOFISSAIPRODUTO SET VALORIPI = 'abc'", "'abc' não é um valor de ponto flutuante válido", {errada}},
        {"DROP TABLE LCTOFISENTPRODUTO", "a tabela LCTOFISENTPRODUTO não existe", {}},
    };
    for (const auto& c : casos) {
        host.Banco().Sql(c.sql);
        for (const char* modelo : {"1", "2"}) {
            SCOPED_TRACE(std::string(c.sql) + ", modelo " + modelo);
            auto r = Rodar({{"pModelo", modelo}});
            ASSERT_TRUE(r.Falhou());
            EXPECT_NE(r.Erro().find(c.erro), std::string::npos) << r.Erro();
            std::vector<std::string> mensagens;
            for (const auto& m : r.Mensagens()) mensagens.push_back(m.Texto);
            EXPECT_EQ(mensagens, c.mensagens);
            auto b = r.NumerosDasBandas();
            EXPECT_EQ(std::count(b.begin(), b.end(), 14), 0);  // no summary
            EXPECT_FALSE(r.Rep().AfterSection);
        }
    }
}

// More lines than a lot walked: documents with a code 13 line and lines
// of higher CFOPs, several a day. The copy of a split line comes after
// every line of equal key (its document's other lines under the key's
// order, its day's under the date's, which the query gives CFOP by CFOP),
// the copies in the order of their lines; both models sum the same.
TEST_F(Exclusoes, SplitLinesInTheirPlaceOverSeveralLots) {
    const std::vector<int> outras{6102, 6108, 6109, 6110, 6111};
    std::string cfops = "SELECT 5949 AS f";
    for (int f : outras) {
        Cfop(1, 1, f, 1, "");
        cfops += " UNION ALL SELECT " + std::to_string(f);
    }
    constexpr int kDe = 1000, kDocs = 700;
    const std::string n = "WITH RECURSIVE n(k) AS (SELECT " + std::to_string(kDe) +
                          " UNION ALL SELECT k + 1 FROM n WHERE k < " + std::to_string(kDe + kDocs - 1) + ") ";
    const std::string dia = "printf('2025-03-%02d', k % 28 + 1)";
    auto& b = host.Banco();
    b.Sql(n + "INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, DATALCTOFIS, NUMERONF, ESPECIENF, "
              "SERIENF, COMPLHIST) SELECT 1, 1, k, " + dia + ", k, 'NFE', '1', 'Hist' FROM n");
    b.Sql(n + "INSERT INTO LCTOFISSAICFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOCFOP, TIPOIMPOSTO, "
              "ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, VALOREXVALORADICIONAL) SELECT 1, 1, k, c.f, 1, 18, " +
              dia + ", 100, CASE c.f WHEN 5949 THEN 0 ELSE k % 7 + 1 END FROM n, (" + cfops + ") c");
    b.Sql(n + "INSERT INTO LCTOFISSAIPRODUTO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, DATALCTOFIS, "
              "CODIGOCFOP, VALORIPI, VALORSUBTRIBUT) SELECT 1, 1, k, 1, " + dia + ", 5949, 2, 3 FROM n");
    // Document 301 of the fixture has only its code 13 line, on the 8th.
    std::vector<int> docs{301};
    for (int k = kDe; k < kDe + kDocs; ++k) docs.push_back(k);
    auto linha = [](int k, int cfop) {
        const std::string c = "12:" + std::to_string(k);
        return cfop == 5949 ? c + "|5|vlrIPI" : cfop == 0 ? c + "|11|vlrSubTribut" : c + "|1|";
    };
    std::vector<int> todas{5949};
    todas.insert(todas.end(), outras.begin(), outras.end());
    std::vector<std::string> porChave, porData;
    for (int k : docs) {
        for (int f : todas)
            if (k != 301 || f == 5949) porChave.push_back(linha(k, f));
        porChave.push_back(linha(k, 0));
    }
    for (int d = 1; d <= 28; ++d) {
        std::vector<int> doDia;
        for (int k : docs)
            if ((k == 301 ? 8 : k % 28 + 1) == d) doDia.push_back(k);
        for (int f : todas)
            for (int k : doDia)
                if (k != 301 || f == 5949) porData.push_back(linha(k, f));
        for (int k : doDia) porData.push_back(linha(k, 0));
    }
    long long excluido = 0;
    for (int k = kDe; k < kDe + kDocs; ++k) excluido += (k % 7 + 1) * static_cast<long long>(outras.size());
    auto dinheiro = [](long long v) {
        std::string t = std::to_string(v);
        for (int i = static_cast<int>(t.size()) - 3; i > 0; i -= 3) t.insert(static_cast<std::size_t>(i), ".");
        return t + ",00";
    };
    const long long ipi = 2LL * kDocs + 100, st = 3LL * kDocs + 50;
    for (const char* ordenar : {"0", "1"})
        for (const char* modelo : {"1", "2"}) {
            SCOPED_TRACE(std::string("ordem ") + ordenar + ", modelo " + modelo);
            auto r = Rodar({{"pModelo", modelo}, {"pOrdenar", ordenar}, {"pTipoMovimento", "2"}, {"pCodigoEstab", "1"}},
                           "1", "1");
            ASSERT_FALSE(r.Falhou()) << r.Erro();
            auto resumo = Resumo(r);
            ASSERT_EQ(resumo.size(), 14u);
            EXPECT_EQ(resumo[1], "1|0,00|" + dinheiro(excluido));
            EXPECT_EQ(resumo[5], "5|0,00|" + dinheiro(ipi));
            EXPECT_EQ(resumo[11], "11|0,00|" + dinheiro(st));
            EXPECT_EQ(resumo[13], "Total Geral|0,00|" + dinheiro(excluido + ipi + st));
            if (std::string(modelo) == "1") continue;
            std::vector<std::string> linhas;
            for (const auto& s : Bandas(r, {"RNrLcto", "RCodigoExVA", "RRegra"}))
                if (s.rfind("12:", 0) == 0) linhas.push_back(s);
            EXPECT_EQ(linhas, std::string(ordenar) == "1" ? porData : porChave);
        }
}

TEST_F(Exclusoes, EachCompanyOnceOnItsOwnPages) {
    // Two establishments of company 1 and one of company 2 in the cursor.
    auto r = Rodar({{"pModelo", "1"}, {"pCodigoEstab", ""}}, "1;2", "");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    auto resumo = Resumo(r);
    ASSERT_EQ(resumo.size(), 28u);
    EXPECT_EQ(resumo[13], "Total Geral|1.200,00|150,00");
    EXPECT_EQ(resumo[14 + 1], "1|70,00|0,00");  // zeroed between companies
    EXPECT_EQ(resumo[27], "Total Geral|70,00|0,00");
    auto b = Bandas(r, {"RCodigo"}, true);
    EXPECT_EQ(std::count_if(b.begin(), b.end(), [](const std::string& s) { return s.find("Total Geral") != std::string::npos; }), 2);
    EXPECT_EQ(b.back().substr(0, 2), "2/");
}

TEST_F(Exclusoes, OneDirectionOnlyAndAnEstablishmentList) {
    auto r = Rodar({{"pTipoMovimento", "2"}, {"pCodigoEstab", "2"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    auto b = Bandas(r, {"RNrLcto"});
    EXPECT_EQ(std::count(b.begin(), b.end(), "12:401"), 1);
    EXPECT_EQ(std::count_if(b.begin(), b.end(), [](const std::string& s) { return s.rfind("12:", 0) == 0; }), 1);
    EXPECT_EQ(Resumo(r)[13], "Total Geral|0,00|0,00");
}

TEST_F(Exclusoes, Refusals) {
    struct Caso {
        TParams params;
        std::string erro;
    } casos[] = {
        {{{"pDataInicial", "01/04/2025"}}, "Data inicial deve ser inferior a data final."},
        {{{"pTipoMovimento", "3"}}, "Informe o tipo de movimento: 1 para entradas e/ou 2 para saídas."},
        {{{"pTipoMovimento", ""}}, "Informe o tipo de movimento: 1 para entradas e/ou 2 para saídas."},
    };
    for (const auto& c : casos) {
        auto r = Rodar(c.params);
        EXPECT_TRUE(r.Falhou());
        EXPECT_EQ(r.Erro(), c.erro);
        EXPECT_TRUE(r.Bandas().empty());
    }
    auto lista = Rodar({{"pCodigoEstab", "1; drop table CFOP"}});
    EXPECT_TRUE(lista.Falhou());
    EXPECT_TRUE(lista.Bandas().empty());
}

}  // namespace
