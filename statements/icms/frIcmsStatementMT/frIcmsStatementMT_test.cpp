// The MT statement: the skeleton's shared behaviour, then its thirteen
// blocks in order with their column headers, the zero omission of the
// assessment and the GIA-ST on the parameter's exact text, and the demo run.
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

void Linha(TBancoTemporario& b, const std::string& tabela, int seq, TCampos campos, int empresa = 1, int estab = 1) {
    nrwteste::LinhaMarco(b, tabela, seq, campos, empresa, estab);
}

void Mov(TBancoTemporario& b, int seq, double contabil, int empresa = 1, int estab = 1) {
    Linha(b, "DP_FISDPGERARICMSMT_ENTSAI", seq,
          {{"CODIGOCFOP", "1102"}, {"VALORCONTABIL", contabil}, {"BASECALCULO", contabil}, {"VALORIMPOSTO", 1.0},
           {"ISENTAS", 2.0}, {"OUTRAS", 3.0}, {"IPI", 4.0}, {"RETIDO", 5.0}},
          empresa, estab);
}

void Apur(TBancoTemporario& b, int seq, int operacao, const char* descricao, rtl::Variant valor) {
    Linha(b, "DP_FISDPGERARICMS", seq,
          {{"CLASSE", "TnFisDPGerarICMSMT"}, {"CODIGOOPERACAO", operacao}, {"DESCRICAO", descricao}, {"VALOR", valor}});
}

void Quadro(TBancoTemporario& b, const char* quadro, int seq, int operacao, const char* descricao, double valor) {
    Linha(b, "DP_FISDPGERARICMSMT_QUADRO", seq,
          {{"QUADRO", quadro}, {"CODIGOOPERACAO", operacao}, {"DESCRICAO", descricao}, {"VALOR", valor}});
}

const TCasoEsqueleto kMT{
    "frIcmsStatementMT",
    "TnFisDPGerarICMSMT",
    "cdsCredFiscais",
    [](TBancoTemporario& b, int empresa, int estab) { Mov(b, 1, 10, empresa, estab); },
    15,
    // The initial data print their title and header even without rows.
    {"16", "18", "10", "17"},
    [](TBancoTemporario& b) {
        Apur(b, 1, 0, "CRÉDITOS", rtl::Variant());
        Apur(b, 2, 27005, "Outros créditos", 0.0);
        Apur(b, 3, 27000, "Por entradas", 10.0);
        Apur(b, 4, 0, "Com valor", 5.0);
    },
    {"pDescricao", "pValor"},
    {"20:CRÉDITOS|", "20:Outros créditos|0,00", "20:Por entradas|10,00", "20:Com valor|"},
    {"20:CRÉDITOS|", "20:Por entradas|10,00", "20:Com valor|"},
    [](TBancoTemporario& b, int n) {
        for (int i = 1; i <= n; ++i) Mov(b, i, i);
    },
    // No column header stands under the new page header.
    {15, 15},
};

INSTANTIATE_TEST_SUITE_P(MT, EsqueletoDeclaracao, ::testing::Values(kMT),
                         [](const auto&) { return std::string("MT"); });

class DeclaracaoMT : public ::testing::Test {
protected:
    THostTeste host{"frIcmsStatementMT"};
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz");
    }
    TResultado Rodar(const char* omitir = "0") {
        return host.Executar({{"pDataInicial", "01/03/2025"}, {"pOmitirValorZerado", omitir}}, "1", "1");
    }
    static std::vector<std::string> Bandas(const TResultado& r) {
        auto b = BandasImpressas(r, {"pTitulo", "pCFOP", "pUF", "pCodigo", "pDescricao", "pMunicipio", "pQuantidade",
                                     "pValorTotal", "pInfAdicional", "pVencimento", "pValor", "pDescrValor1",
                                     "pDescrValor2", "pDescrValor3", "pDescrValor4", "pDescrValor5", "pDescrValor6",
                                     "pDescrValor7", "pValor1", "pValor2", "pValor3", "pValor4", "pValor5", "pValor6",
                                     "pValor7", "pValorContabil", "pBaseCalculo", "pValorImposto", "pIsentas",
                                     "pOutras", "pIPI", "pRetido"});
        b.erase(std::remove(b.begin(), b.end(), "9"), b.end());
        return b;
    }
};

// One row in each block; the provider's text figures print as it gives them.
TEST_F(DeclaracaoMT, BlocksInTheStatesOrderWithTheirHeadersAndColumns) {
    auto& b = host.Banco();
    Linha(b, "DP_FISDPGERARICMSMT_DADOSINIC", 1, {{"DESCRICAO", "Empregados"}, {"VALOR", "1234567"}});
    Linha(b, "DP_FISDPGERARICMSMT_ESTOQUE", 1,
          {{"DESCRICAO", "Estoque inicial"}, {"TRIBUTACAONORMAL", "185400,5"}, {"ISENTANAOTRIBUTADA", "12.300,00"},
           {"OUTRAS", "0"}});
    Mov(b, 1, 1500);
    Apur(b, 1, 0, "DÉBITOS", rtl::Variant());
    Apur(b, 2, 29700, "Por saídas", 850.0);
    Linha(b, "DP_FISDPGERARICMSMT_ANEXO", 1,
          {{"ANEXO", "I"}, {"DESCRICAO", "Saídas"}, {"MUNICIPIO", "Cuiabá"}, {"VALOR", 1290.0}});
    Linha(b, "DP_FISDPGERARICMSMT_ANEXO", 2,
          {{"ANEXO", "II"}, {"DESCRICAO", "Produtor rural"}, {"MUNICIPIO", "Sinop"}, {"VALOR", 23.0}});
    Linha(b, "DP_FISDPGERARICMSMT_GI", 1,
          {{"LADO", "E"}, {"SIGLAESTADO", "GO"}, {"VALORCONTABIL", 1700.0}, {"BASECALCULO", 1600.0}, {"OUTRAS", 100.0},
           {"DEMAISVALORES", 1.0}, {"PETROLEENERGIA", 2.0}, {"OUTROSPRODUTOS", 3.0}, {"ICMSST", 99.0}});
    Linha(b, "DP_FISDPGERARICMSMT_GI", 2,
          {{"LADO", "S"}, {"SIGLAESTADO", "PR"}, {"VALORCONTABIL", 900.0}, {"VALORCONTABILNAOCONTR", 10.0},
           {"BASECALCULO", 800.0}, {"BASECALCULONAOCONTR", 20.0}, {"OUTRAS", 30.0}, {"DEMAISVALORES", 40.0},
           {"ICMSST", 41.2}});
    Quadro(b, "GiaST", 1, 31010, "ICMS-ST retido", 84);
    Quadro(b, "Isencao", 2, 0, "Saídas isentas", 700);
    Linha(b, "DP_FISDPGERARICMSMT_MEIOPROD", 1,
          {{"CODIGOMEIO", "01"}, {"DESCRICAO", "Caminhão"}, {"QUANTIDADE", "2"}, {"VALORTOTALCUSTO", "380000"},
           {"INFORMACAOADICIONAL", "Frota própria"}});
    Linha(b, "DP_FISDPGERARICMSMT_CREDFISCAIS", 1,
          {{"DESCRICAO", "Ativo imobilizado"}, {"CREDPERIODOANT", 1250.0}, {"CREDAPROPERIODO", 210.0},
           {"CREDRECEBTRANF", 0.0}, {"CREDUTILIZADOPER", 350.0}, {"CREDFISCALTRANSP", 1110.0}});
    Linha(b, "DP_FISDPGERARICMSMT_RECOLHER", 1,
          {{"CODIGOIMPOSTO", 1112}, {"VARIACAOIMPOSTO", 2}, {"DESCRICAO", "ICMS ST"}, {"DATAVENCIMENTO", "2025-04-10"},
           {"VALOR", 84.0}});
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Bandas(r),
              (std::vector<std::string>{
                  "16", "18:Dados Iniciais", "10", "11:Empregados|1234567", "17",
                  "16", "18:Estoque", "12:Tributação Normal|Isentas e Não Trib.|Outras",
                  "13:Estoque inicial|185400,5|12.300,00|0", "17",
                  "16", "18:Entradas e Saídas", "14", "15:1102|1.500,00|1.500,00|1,00|2,00|3,00|4,00|5,00", "17",
                  // A heading row shows no value.
                  "16", "18:Apuração / Recolhimento", "19", "20:DÉBITOS|", "20:Por saídas|850,00", "17",
                  "16", "18:Anexo I", "21", "22:Saídas|Cuiabá|1.290,00", "17",
                  "16", "18:Anexo II", "21", "22:Produtor rural|Sinop|23,00", "17",
                  // The entries' first column stays empty, in the header and the rows.
                  "16", "18:GI - ICMS - Entradas", "23:|Valor Contábil|Base de Cálculo|Outras|Demais Valores|"
                  "Petróleo/Energia|Outros Produtos",
                  "24:GO||1.700,00|1.600,00|100,00|1,00|2,00|3,00", "17",
                  "16", "18:GI - ICMS - Saídas", "23:Valor Contr.|Valor Não Contr.|Base Contr.|Base Não Contr.|Outras|"
                  "Demais Valores|ICMS Cobrado Substituição",
                  "24:PR|900,00|10,00|800,00|20,00|30,00|40,00|41,20", "17",
                  "16", "18:Substituição Tributária - GIA - ST", "19", "20:ICMS-ST retido|84,00", "17",
                  // The exempt values have no heading rows: a value always shows.
                  "16", "18:Detalhamento do Valor das Isentas ou Não Tributadas", "19", "20:Saídas isentas|700,00",
                  "17",
                  "16", "18:Meios de Produção", "25", "26:01|Caminhão|2|380000|Frota própria", "17",
                  "16", "18:Controle de Créditos Fiscais", "29",
                  "30:Ativo imobilizado|1.250,00|210,00|0,00|350,00|1.110,00", "17",
                  "16", "18:ICMS a Recolher", "27", "28:1112 - 2|ICMS ST|10/04/2025|84,00", "17"}));
    // The statement keeps no month end for the layout.
    EXPECT_EQ(r.Bandas().front()->Var("pDataFinal"), "");
}

// Only the assessment and the GIA-ST leave zero rows out, and only when the
// parameter reads exactly "1"; heading rows always print.
TEST_F(DeclaracaoMT, ZeroOmissionInTheAssessmentAndGiaStOnTheExactText) {
    auto& b = host.Banco();
    Apur(b, 1, 0, "APURAÇÃO", 0.0);
    Apur(b, 2, 29705, "Outros débitos", 0.0);
    Quadro(b, "GiaST", 1, 0, "ICMS RETIDO", 0);
    Quadro(b, "GiaST", 2, 31020, "Devoluções", 0);
    Quadro(b, "Isencao", 3, 31030, "Não tributadas", 0);
    Linha(b, "DP_FISDPGERARICMSMT_ANEXO", 1,
          {{"ANEXO", "I"}, {"DESCRICAO", "Sem saídas"}, {"MUNICIPIO", "Cuiabá"}, {"VALOR", 0.0}});
    const std::vector<std::string> todas{"Outros débitos", "Sem saídas", "Devoluções", "Não tributadas"};
    for (auto [omitir, impressas] : {std::pair{"0", todas},
                                     {"1", {"Sem saídas", "Não tributadas"}},
                                     {"01", todas},
                                     {" 1", todas}}) {
        SCOPED_TRACE(std::string("pOmitirValorZerado '") + omitir + "'");
        auto r = Rodar(omitir);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> linhas;
        for (const auto* item : r.Bandas())
            if ((item->banda == 20 || item->banda == 22) && item->Var("pValor") == "0,00")
                linhas.push_back(item->Var("pDescricao"));
        EXPECT_EQ(linhas, impressas);
        // Heading rows, and their blocks, print whatever the parameter.
        std::vector<std::string> titulos;
        for (const auto* item : r.Bandas())
            if (item->banda == 20 && item->Var("pValor").empty()) titulos.push_back(item->Var("pDescricao"));
        EXPECT_EQ(titulos, (std::vector<std::string>{"APURAÇÃO", "ICMS RETIDO"}));
    }
}

// The demo company's MT establishment, through the host: every block prints
// in February.
TEST(DeclaracaoMTDemo, EveryBlockPrintsInFebruary) {
    const std::string texto = nrwteste::TextoDemo("frIcmsStatementMT", "6", "01/02/2025");
    ASSERT_FALSE(texto.empty());
    for (const char* t :
         {"Dados Iniciais", "51.120,00", "Estoque", "179.900,00", "Entradas e Saídas", "Apuração / Recolhimento",
          "CRÉDITO DO IMPOSTO", "Anexo I", "Anexo II", "Rondonópolis", "GI - ICMS - Entradas", "GI - ICMS - Saídas",
          "Substituição Tributária - GIA - ST", "Detalhamento do Valor das Isentas ou Não Tributadas",
          "Meios de Produção", "Controle de Créditos Fiscais", "ICMS a Recolher", "1112 - 2"})
        EXPECT_NE(texto.find(t), std::string::npos) << t;
}

}  // namespace
