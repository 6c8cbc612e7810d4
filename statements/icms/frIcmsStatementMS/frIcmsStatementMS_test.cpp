// The MS statement: the skeleton's shared behaviour, then its eleven blocks
// in order, the bold heading lines, the zero lines left to the provider, the
// repeated headers of a block over a page and the demo run.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "EsqueletoTeste.h"

using nrwteste::BandasImpressas;
using nrwteste::EsqueletoDeclaracao;
using nrwteste::TBancoTemporario;
using nrwteste::TCasoEsqueleto;
using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

using TCampos = std::initializer_list<std::pair<const char*, rtl::Variant>>;

// One row of an MS result table for March 2025.
void Linha(TBancoTemporario& b, const std::string& tabela, int seq, TCampos campos, int empresa = 1, int estab = 1) {
    nrwteste::LinhaMarco(b, "DP_FISDPGERARICMSMS_" + tabela, seq, campos, empresa, estab);
}

void Apur(TBancoTemporario& b, int seq, const char* descricao, double valor, int empresa = 1, int estab = 1) {
    Linha(b, "APURACAO", seq, {{"CODIGOOPERACAO", 50700}, {"DESCRICAO", descricao}, {"VALOR", valor}}, empresa, estab);
}

void Lista(TBancoTemporario& b, const char* tabela, int seq, const char* descricao, double valor) {
    Linha(b, tabela, seq, {{"DESCRICAO", descricao}, {"VALOR", valor}});
}

void Estado(TBancoTemporario& b, const char* tabela, int seq, const char* uf, double contabil) {
    Linha(b, tabela, seq,
          {{"SIGLAESTADO", uf}, {"VALORCONTABIL", contabil}, {"BASECALCULO", 900.0}, {"ALIQIMPOSTO", 17.0},
           {"VALORIMPOSTO", 153.0}, {"ISENTASIMPOSTO", 100.0}, {"OUTRASIMPOSTO", 0.0}, {"BASECALCULOST", 300.0},
           {"VALORIMPOSTOST", 21.5}});
}

const TCasoEsqueleto kMS{
    "frIcmsStatementMS",
    "TnFisDPGerarICMSMS",
    "cdsDRE",
    [](TBancoTemporario& b, int empresa, int estab) { Apur(b, 1, "Débitos", 10, empresa, estab); },
    13,
    // Every block prints nothing without its lines.
    {},
    // No heading rows: the provider leaves out the zero lines when asked.
    [](TBancoTemporario& b) {
        Apur(b, 1, "Outros débitos", 0);
        Apur(b, 2, "Por saídas", 10);
    },
    {"pDescricao", "pValor"},
    {"12:Apuração|", "13:1 Outros débitos|0,00", "13:2 Por saídas|10,00"},
    {"12:Apuração|", "13:2 Por saídas|10,00"},
    [](TBancoTemporario& b, int n) {
        for (int i = 1; i <= n; ++i) Apur(b, i, "Linha", i);
    },
    // The list's heading stands again under the new page header.
    {12, 13},
    false,
};

INSTANTIATE_TEST_SUITE_P(MS, EsqueletoDeclaracao, ::testing::Values(kMS), [](const auto&) { return std::string("MS"); });

class DeclaracaoMS : public ::testing::Test {
protected:
    THostTeste host{"frIcmsStatementMS"};
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz");
    }
    TResultado Rodar(const std::string& estab = "1", const char* quebra = "0") {
        return host.Executar({{"pDataInicial", "01/03/2025"}, {"pQuebra", quebra}}, "1", estab);
    }
    static std::vector<std::string> Bandas(const TResultado& r, bool comPagina = false) {
        auto b = BandasImpressas(r,
                                 {"pTexto", "pDescricao", "pValor", "pUF", "pValorContabil", "pBaseCalculo",
                                  "pAliquotaLegal", "pValorImposto", "pIsentas", "pOutras", "pBsCalculoST", "pICMSST",
                                  "pAliquota", "pImpostoRecolher", "pCodigoImposto", "pDataVencimento",
                                  "pValorRecolher"},
                                 comPagina);
        // The page header's column band aside.
        b.erase(std::remove_if(b.begin(), b.end(),
                               [](const std::string& s) { return s == "9" || (s.size() > 2 && s.substr(s.size() - 2) == "/9"); }),
                b.end());
        return b;
    }
    static std::vector<bool> Negrito(const TResultado& r, const std::string& texto) {
        return nrwteste::NegritoCadaVez(r, texto);
    }
};

TEST_F(DeclaracaoMS, ElevenBlocksInTheStatesOrder) {
    auto& b = host.Banco();
    Linha(b, "CONTRIB", 1, {{"DESCRICAO", "Empregados"}, {"VALOR", "1234567"}});
    Estado(b, "ENTRADAS", 1, "SP", 1000);
    Estado(b, "SAIDAS", 1, "MS", 2000);
    Apur(b, 1, "Por saídas", 850);
    Lista(b, "SUBTRIB", 1, "ICMS-ST retido", 84);
    Linha(b, "DIFALIQ", 1,
          {{"DESCRICAO", "Uso e consumo"}, {"VALORBASECALCULO", 1200.0}, {"VALORALIQ", 10.0}, {"VALORIMPOSTO", 120.0}});
    Linha(b, "RECOLHER", 1, {{"DATAVENCIMENTO", "2025-04-10"}, {"CODIGOIMPOSTO", 1112}, {"VALORDEBITO", 730.5}});
    Lista(b, "ESTOQUES", 1, "Estoque final", 191250.75);
    Lista(b, "ATIVO", 1, "Disponível", 48200);
    Lista(b, "PASSIVO", 1, "Fornecedores", 65400.1);
    Lista(b, "DRE", 1, "Receita bruta", 12500);
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const std::string estado = "|900,00|17,00|153,00|100,00|0,00|300,00|21,50";
    EXPECT_EQ(Bandas(r),
              (std::vector<std::string>{
                  // The initial data as the provider's text; their header shows no line's values.
                  "10:Dados Iniciais", "11", "12:|", "13:Empregados|1234567", "11",
                  // The state blocks: the heading line with empty amounts, then the states.
                  "24", "25:Entradas||||||||", "25:SP|1.000,00" + estado, "11",
                  "24", "25:Saídas||||||||", "25:MS|2.000,00" + estado, "11",
                  // The lists: the heading, then the provider's sequence, a blank and the line.
                  "12:Apuração|", "13:1 Por saídas|850,00", "11",
                  "13:Apuração Substituição Ttributária |", "13:1 ICMS-ST retido|84,00", "11",
                  "10:Diferencial de Alíquota", "11", "26", "27:Uso e consumo|1.200,00|10,00|120,00", "11",
                  "10:Imposto A Recolher", "11", "16", "17:1112|10/04/2025|730,50", "11",
                  "13:Estoques |", "13:1 Estoque final|191.250,75", "11",
                  "13:Ativo |", "13:1 Disponível|48.200,00", "11",
                  "13:Passivo |", "13:1 Fornecedores|65.400,10", "11",
                  "13:Demonstração de Resultado do Exercício |", "13:1 Receita bruta|12.500,00", "11"}));
    EXPECT_EQ(Negrito(r, "Entradas"), std::vector<bool>{true});
    EXPECT_EQ(Negrito(r, "Apuração"), std::vector<bool>{true});
    EXPECT_EQ(Negrito(r, "SP"), std::vector<bool>{false});
    EXPECT_EQ(Negrito(r, "1 Por saídas"), std::vector<bool>{false});
    // The month's end goes back into the layout.
    EXPECT_EQ(r.Bandas().front()->Var("pDataFinal"), "31/03/2025");
}

// Only the assessment: its bold heading in band 12 and its lines in band 13.
TEST_F(DeclaracaoMS, OnlyTheAssessmentPrintsOnlyItsBlock) {
    Apur(host.Banco(), 1, "Por saídas", 850);
    Apur(host.Banco(), 2, "Total", 850);
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Bandas(r), (std::vector<std::string>{"12:Apuração|", "13:1 Por saídas|850,00", "13:2 Total|850,00", "11"}));
}

// A block over a page: under the new page header its heading stands again
// as it first printed (bold, its own text), and the row under way prints
// once.
TEST_F(DeclaracaoMS, ABlockOverAPageRepeatsItsHeaderOnlyWhileItsLinesPrint) {
    auto& b = host.Banco();
    // Each block runs over a page.
    for (int i = 1; i <= 160; ++i) Apur(b, i, "Linha", i);
    for (int i = 1; i <= 160; ++i) Estado(b, "SAIDAS", i, "MS", i);
    for (int i = 1; i <= 160; ++i) Lista(b, "DRE", i, "Resultado", i);
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto bandas = Bandas(r, true);
    int apuracao = 0, saidas = 0, dre = 0;
    std::vector<std::string> inicios;
    int pagina = 0;
    for (const auto& s : bandas) {
        const int p = std::stoi(s.substr(0, s.find('/')));
        const std::string band = s.substr(s.find('/') + 1);
        if (p != pagina) {
            pagina = p;
            inicios.push_back(band);
        }
        if (band.rfind("13:", 0) == 0 && band.find(" Linha|") != std::string::npos) ++apuracao;
        if (band.rfind("25:MS|", 0) == 0) ++saidas;
        if (band.rfind("13:", 0) == 0 && band.find(" Resultado|") != std::string::npos) ++dre;
    }
    // Each row once.
    EXPECT_EQ(apuracao, 160);
    EXPECT_EQ(saidas, 160);
    EXPECT_EQ(dre, 160);
    ASSERT_GE(inicios.size(), 6u);
    for (std::size_t i = 1; i < inicios.size(); ++i) {
        SCOPED_TRACE(inicios[i]);
        // Page 2 and on start with the header of the block under way.
        EXPECT_TRUE(inicios[i] == "12:Apuração|" || inicios[i] == "24" ||
                    inicios[i] == "13:Demonstração de Resultado do Exercício |");
    }
    const auto negritos = Negrito(r, "Apuração");
    EXPECT_GE(negritos.size(), 2u);
    EXPECT_TRUE(std::all_of(negritos.begin(), negritos.end(), [](bool n) { return n; }));
}

// Between two blocks a new page shows no band of the block that ended.
TEST_F(DeclaracaoMS, APageEndBetweenBlocksRepeatsNothing) {
    auto& b = host.Banco();
    b.Estab(1, 2, "Filial");
    Lista(b, "DRE", 1, "Receita bruta", 12500);
    Linha(b, "CONTRIB", 1, {{"DESCRICAO", "Empregados"}, {"VALOR", "12"}}, 1, 2);
    auto r = Rodar("1;2", "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Bandas(r, true),
              (std::vector<std::string>{"1/13:Demonstração de Resultado do Exercício |", "1/13:1 Receita bruta|12.500,00",
                                        "1/11", "2/10:Dados Iniciais", "2/11", "2/12:|", "2/13:Empregados|12", "2/11"}));
}

// The report prints every line the provider gives; the provider is asked to
// leave out the zero lines of every dataset but the initial data.
TEST_F(DeclaracaoMS, TheProviderLeavesOutTheZeroLinesOnRequest) {
    auto& b = host.Banco();
    Linha(b, "CONTRIB", 1, {{"DESCRICAO", "Empregados"}, {"VALOR", "0"}});
    Estado(b, "ENTRADAS", 1, "SP", 1000);
    Linha(b, "ENTRADAS", 2, {{"SIGLAESTADO", "PR"}});
    Linha(b, "DIFALIQ", 1, {{"DESCRICAO", "Sem base"}, {"VALORALIQ", 10.0}});
    Lista(b, "ATIVO", 1, "Zerado", 0);
    for (const char* omitir : {"0", "1"}) {
        SCOPED_TRACE(omitir);
        auto r = host.Executar({{"pDataInicial", "01/03/2025"}, {"pOmitirValorZerado", omitir}}, "1", "1");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        const auto bandas = Bandas(r);
        const auto tem = [&bandas](const std::string& s) {
            return std::find(bandas.begin(), bandas.end(), s) != bandas.end();
        };
        EXPECT_TRUE(tem("13:Empregados|0"));
        EXPECT_TRUE(tem("25:SP|1.000,00|900,00|17,00|153,00|100,00|0,00|300,00|21,50"));
        EXPECT_EQ(tem("25:PR|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00"), omitir[0] == '0');
        EXPECT_EQ(tem("10:Diferencial de Alíquota"), omitir[0] == '0');
        EXPECT_EQ(tem("13:Ativo |"), omitir[0] == '0');
    }
}

TEST_F(DeclaracaoMS, TheDemoStatementOfMarchFillsEveryBlock) {
    const std::string t = nrwteste::TextoDemo("frIcmsStatementMS", "17", "01/03/2025");
    for (const char* s : {"Dados Iniciais", "28.345.678-9", "Entradas", "Saídas", "Apuração", "Apuração Substituição",
                          "Diferencial de Alíquota", "Imposto A Recolher", "Estoques", "Ativo", "Passivo",
                          "Demonstração de Resultado do Exercício", "1 Receita bruta de vendas"})
        EXPECT_NE(t.find(s), std::string::npos) << s;
}

}  // namespace
