// The check of the accounting integration by CFOP, run as the host runs it
// over January 2025 of a head office (1) and a branch (2).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "NrwTestHost.h"

namespace nrwteste {
namespace {

using TLinhas = std::vector<std::string>;

// Entry 3000000001 of the head office (a key past 32 bits) has lines of
// CFOP 1102 (ICMS and IPI, table 1) and 2102 (table 2): its value and its
// ICMS (twice, as two postings alike in every column) recorded by table 1,
// another value by table 2. Entry 7 (CFOP 1403, which the CFOP table lacks)
// has one posting of an account outside the chart, without a credit side
// and with a history code that names none. Entry 8's posting was made by
// another table than its line's; entry 9 is of February. The branch's entry
// 20: a value and a credit without a debit side. Exit 8 and withheld entry
// 5 of the head office, each with one posting.
const char* const kFixture = R"SQL(
INSERT INTO PLANOESPEC (CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, DESCRCONTA) VALUES
  (1, 1104, '1.1.04', 'Estoque'), (1, 1105, '1.1.05', 'ICMS a recuperar'), (1, 2101, '2.1.01', 'Fornecedores'),
  (1, 1103, '1.1.03', 'Clientes'), (1, 4102, '4.1.02', 'Receita'), (1, 3118, '3.1.18', 'Serviços tomados');
INSERT INTO HISTORICOCTB (CODIGOHISTCTB, DESCRHISTCTB) VALUES (1, 'Compra conforme'), (3, 'ICMS destacado na');
INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP) VALUES
  (1, 1, 1102, 'Compra para comercialização'), (1, 1, 2102, 'Compra de outro estado'), (1, 1, 5102, 'Venda'),
  (1, 1, 1933, 'Serviço tomado'), (1, 2, 1102, 'Compra da filial');
INSERT INTO LCTOFISENTCFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO,
  DATALCTOFIS, CODIGOTABCTBFIS) VALUES
  (1, 1, 3000000001, 1102, 1, 18, '2025-01-10', 1), (1, 1, 3000000001, 1102, 10, 5, '2025-01-10', 1),
  (1, 1, 3000000001, 2102, 1, 12, '2025-01-10', 2), (1, 1, 7, 1403, 1, 18, '2025-01-15', 3),
  (1, 1, 8, 1102, 1, 18, '2025-01-20', 1), (1, 1, 9, 1102, 1, 18, '2025-02-05', 1),
  (1, 2, 20, 1102, 1, 17, '2025-01-12', 1);
INSERT INTO LCTOFISSAICFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO,
  DATALCTOFIS, CODIGOTABCTBFIS) VALUES (1, 1, 8, 5102, 1, 18, '2025-01-21', 11);
INSERT INTO LCTOFISENTRETIDO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENTRETIDO, DATALCTOFIS, CODIGOCFOP,
  CODIGOTABCTBFIS) VALUES (1, 1, 5, '2025-01-22', 1933, 21);
INSERT INTO LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB,
  ORIGEMLCTOCTB, CODIGOHISTCTB, COMPLHIST, CHAVEORIGEM, NUMERODCTO) VALUES
  (1, 1, 1, '2025-01-10', 1104, 2101, 1000, 'FI', 1, 'NF 1', 'ME3000000001', 'T1'),
  (1, 2, 1, '2025-01-10', 1105, 1104, 180, 'FI', 3, 'NF 1', 'ME3000000001', 'T1'),
  (1, 3, 1, '2025-01-10', 1105, 1104, 180, 'FI', 3, 'NF 1', 'ME3000000001', 'T1'),
  (1, 4, 1, '2025-01-10', 1104, 2101, 500, 'FI', 1, 'NF 1', 'ME3000000001', 'T2'),
  (1, 5, 1, '2025-01-15', 9999, NULL, 70, 'FI', 99, 'avulso', 'ME0000000007', 'T3'),
  (1, 6, 1, '2025-01-20', 1104, 2101, 90, 'FI', 1, 'NF 8', 'ME0000000008', 'T9'),
  (1, 7, 1, '2025-02-05', 1104, 2101, 60, 'FI', 1, 'NF 9', 'ME0000000009', 'T1'),
  (1, 8, 2, '2025-01-12', 1104, 2101, 300, 'FI', 1, 'NF 20', 'ME0000000020', 'T1'),
  (1, 9, 2, '2025-01-12', NULL, 2101, 40, 'FI', NULL, 'frete', 'ME0000000020', 'T1'),
  (1, 10, 1, '2025-01-21', 1103, 4102, 250, 'FI', NULL, 'NF 8', 'MS0000000008', 'T11'),
  (1, 11, 1, '2025-01-22', 3118, 2101, 75, 'FI', NULL, 'NFS 5', 'RE0000000005', 'T0');
)SQL";

const std::string kTraco(240, '_');

class IntegracaoContabil : public ::testing::Test {
protected:
    THostTeste host{"frAccountingIntegrationCheck"};
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Atacado Um");
        b.Estab(1, 1, "Matriz São Paulo");
        b.Estab(1, 2, "Filial Porto Alegre", "RS");
        b.Sql(kFixture);
    }
    TResultado Rodar(const std::string& estab = "1", const TParams& extra = {}) {
        return host.Executar(Mesclar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/01/2025"},
                                      {"pCodigoEstab", estab}},
                                     extra),
                             "1", estab);
    }
    // Each band but the page header's: its number and the values it shows;
    // "--" for a page end.
    static TLinhas Linhas(const TResultado& r) {
        TLinhas out;
        for (const auto& it : r.Trace().Itens) {
            if (it.tipo == TnrwTraceItem::Tipo::FimPagina) out.push_back("--");
            if (it.tipo != TnrwTraceItem::Tipo::Banda || it.banda == 1) continue;
            std::vector<const char*> vs;
            switch (it.banda) {
                case 8: vs = {"R1", "R3", "R4", "R5", "R6", "R7", "R8", "R9", "R10"}; break;
                case 10: vs = {"RTexto"}; break;
                case 12: vs = {"RConta", "RClassif", "RDescr", "RValorDeb", "RValorCred", "RDif"}; break;
                default: break;
            }
            std::string s = std::to_string(it.banda) + ":";
            for (std::size_t i = 0; i < vs.size(); ++i) s += (i ? "|" : "") + it.Var(vs[i]);
            out.push_back(s);
        }
        return out;
    }
    static TLinhas Cabecalhos(const TResultado& r) {
        TLinhas out;
        for (const auto& l : Linhas(r))
            if (l.rfind("10:Natureza", 0) == 0) out.push_back(l.substr(3));
        return out;
    }
};

// The head office's January: each CFOP's heading, its postings (the two
// alike printed once; the one of another table and February's left out),
// its summary by account in the order of the classification, the
// establishment's summary over the three CFOPs.
TEST_F(IntegracaoContabil, ResumosPorCfopEPorEstabelecimento) {
    const TResultado r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (TLinhas{
        "10:Natureza: 1.102 - Compra para comercialização",
        "8:3000000001|10/01/2025|1104|2101|1.000,00|Compra conforme NF 1|1|Estoque|Fornecedores",
        "8:3000000001|10/01/2025|1105|1104|180,00|ICMS destacado na NF 1|1|ICMS a recuperar|Estoque",
        "13:", "11:",
        "12:1.104|1.1.04|Estoque|1.000,00|180,00|820,00",
        "12:1.105|1.1.05|ICMS a recuperar|180,00||",
        "12:2.101|2.1.01|Fornecedores||1.000,00|",
        "12:*** Total|||1.180,00|1.180,00|0,00",
        "10:" + kTraco,
        "10:Natureza: 1.403",
        "8:7|15/01/2025|9999||70,00|avulso|3||",
        "13:", "11:",
        "12:9.999|||70,00||",
        "12:*** Total|||70,00|0,00|70,00",
        "10:" + kTraco,
        "10:Natureza: 2.102 - Compra de outro estado",
        "8:3000000001|10/01/2025|1104|2101|500,00|Compra conforme NF 1|2|Estoque|Fornecedores",
        "13:", "11:",
        "12:1.104|1.1.04|Estoque|500,00||",
        "12:2.101|2.1.01|Fornecedores||500,00|",
        "12:*** Total|||500,00|500,00|0,00",
        "10:" + kTraco,
        "10:",
        "13:", "11:",
        "12:9.999|||70,00||",
        "12:1.104|1.1.04|Estoque|1.500,00|180,00|1.320,00",
        "12:1.105|1.1.05|ICMS a recuperar|180,00||",
        "12:2.101|2.1.01|Fornecedores||1.500,00|",
        "12:*** Total|||1.750,00|1.680,00|70,00",
        "10:" + kTraco,
        "10:", "--"}));
    EXPECT_EQ(r.Bandas().front()->Var("pTituloRel"), "Entradas");
}

// Two establishments, February: the head office's posting of the month; the
// branch has none (three blank lines, no summary). January: the branch's
// credits pass its debits, the difference without sign; each page header
// names the establishment printed, or the selection with pImpressaoIndividual 0.
TEST_F(IntegracaoContabil, DuasFiliaisEPeriodoSemLancamentos) {
    TResultado r = Rodar("1;2", {{"pDataInicial", "01/02/2025"}, {"pDataFinal", "28/02/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (TLinhas{
        "10:Natureza: 1.102 - Compra para comercialização",
        "8:9|05/02/2025|1104|2101|60,00|Compra conforme NF 9|1|Estoque|Fornecedores",
        "13:", "11:", "12:1.104|1.1.04|Estoque|60,00||", "12:2.101|2.1.01|Fornecedores||60,00|",
        "12:*** Total|||60,00|60,00|0,00", "10:" + kTraco, "10:",
        "13:", "11:", "12:1.104|1.1.04|Estoque|60,00||", "12:2.101|2.1.01|Fornecedores||60,00|",
        "12:*** Total|||60,00|60,00|0,00", "10:" + kTraco, "10:",
        "10:", "10:", "10:", "--"}));

    r = Rodar("2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    TLinhas filial = Linhas(r);
    ASSERT_EQ(filial.size(), 18u);
    EXPECT_EQ(TLinhas(filial.begin() + 1, filial.begin() + 9), (TLinhas{
        "8:20|12/01/2025||2101|40,00|frete|1||Fornecedores",
        "8:20|12/01/2025|1104|2101|300,00|Compra conforme NF 20|1|Estoque|Fornecedores",
        "13:", "11:",
        "12:1.104|1.1.04|Estoque|300,00||",
        "12:2.101|2.1.01|Fornecedores||340,00|",
        "12:*** Total|||300,00|340,00|40,00",
        "10:" + kTraco}));

    // One after the other, on pages of their company (the page ends where
    // the writer needs).
    TLinhas matriz = Linhas(Rodar("1")), ambos = Linhas(Rodar("1;2"));
    std::erase(ambos, "--");
    std::erase(matriz, "--");
    std::erase(filial, "--");
    matriz.insert(matriz.end(), filial.begin(), filial.end());
    EXPECT_EQ(ambos, matriz);
    for (const auto& [individual, cabecalho] : {std::pair{"1", "Estabelecimento: 0001 - Matriz São Paulo"},
                                               std::pair{"0", "Estabelecimentos: 1;2"}})
        EXPECT_EQ(Rodar("1;2", {{"pImpressaoIndividual", individual}}).Bandas().front()->Var("cabEstab"), cabecalho);
}

// The CFOP and table lists restrict the blocks; each reaches the statement
// only as the numbers it parses into.
TEST_F(IntegracaoContabil, FiltrosDeCfopETabela) {
    struct {
        const char *cfop, *tabela;
        TLinhas blocos;
    } casos[] = {
        {"1102;2102", "", {"Natureza: 1.102 - Compra para comercialização", "Natureza: 2.102 - Compra de outro estado"}},
        {"", "2..3", {"Natureza: 1.403", "Natureza: 2.102 - Compra de outro estado"}},
        {"1102..1403", "1", {"Natureza: 1.102 - Compra para comercialização"}},
        {"0", "", {"Natureza: 1.102 - Compra para comercialização", "Natureza: 1.403",
                   "Natureza: 2.102 - Compra de outro estado"}},
    };
    for (const auto& c : casos) {
        const TResultado r = Rodar("1", {{"pCodigoCFOP", c.cfop}, {"pCodigoTabCtbFis", c.tabela}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Cabecalhos(r), c.blocos) << c.cfop << " / " << c.tabela;
    }
}

// The three origins: their title and the fiscal postings their keys name
// (exit 8 is not entry 8).
TEST_F(IntegracaoContabil, Origens) {
    struct {
        const char* origem;
        const char* titulo;
        TLinhas blocos;
        const char* linha;
    } casos[] = {
        {"2", "Entradas Retidas", {"Natureza: 1.933 - Serviço tomado"},
         "8:5|22/01/2025|3118|2101|75,00|NFS 5|21|Serviços tomados|Fornecedores"},
        {"3", "Saídas", {"Natureza: 5.102 - Venda"}, "8:8|21/01/2025|1103|4102|250,00|NF 8|11|Clientes|Receita"},
    };
    for (const auto& c : casos) {
        const TResultado r = Rodar("1", {{"pOrigem", c.origem}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(r.Bandas().front()->Var("pTituloRel"), c.titulo);
        EXPECT_EQ(Cabecalhos(r), c.blocos);
        EXPECT_EQ(Linhas(r).at(1), c.linha);
    }
}

// A posting that no longer fits: the page ends, an empty line heads the
// next page, the posting follows under it.
TEST_F(IntegracaoContabil, FimDePaginaAntesDoLancamento) {
    auto& b = host.Banco();
    for (int i = 0; i < 60; ++i)
        b.Sql("INSERT INTO LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, CONTACTBCRED, "
              "VALORLCTOCTB, COMPLHIST, CHAVEORIGEM, NUMERODCTO) VALUES (1, :k, 2, '2025-01-12', 1104, 2101, :v, "
              "'lote', 'ME0000000020', 'T1')",
              {100 + i, 1 + i});
    const TResultado r = Rodar("2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const TLinhas l = Linhas(r);
    const auto fim = std::find(l.begin(), l.end(), "--");
    ASSERT_NE(fim, l.begin());
    ASSERT_LT(fim + 2, l.end());
    EXPECT_EQ((fim - 1)->substr(0, 5), "8:20|");
    EXPECT_EQ(*(fim + 1), "8:||||||||");
    EXPECT_EQ((fim + 2)->substr(0, 5), "8:20|");
}

// Refused before anything prints: an origin without a postings table, a
// malformed list, a period that ends before it starts.
TEST_F(IntegracaoContabil, ParametrosRecusados) {
    struct {
        TParams params;
        const char* mensagem;
    } casos[] = {
        {{{"pOrigem", "4"}}, "Origem 4 inválida: informe 1 (entradas), 2 (entradas retidas) ou 3 (saídas)."},
        {{{"pOrigem", "0"}}, "Origem 0 inválida: informe 1 (entradas), 2 (entradas retidas) ou 3 (saídas)."},
        {{{"pCodigoCFOP", "1102;x"}}, "Lista de códigos inválida: '1102;x'"},
        {{{"pCodigoTabCtbFis", "1 or 1=1"}}, "Lista de códigos inválida: '1 or 1=1'"},
        {{{"pDataInicial", "01/02/2025"}}, "A data inicial deve ser inferior a data final."},
    };
    for (const auto& c : casos) {
        const TResultado r = Rodar("1", c.params);
        ASSERT_TRUE(r.Falhou()) << c.mensagem;
        EXPECT_EQ(r.Erro().rfind(c.mensagem, 0), 0u) << r.Erro();
        EXPECT_TRUE(r.Bandas().empty());
    }
}

}  // namespace
}  // namespace nrwteste
