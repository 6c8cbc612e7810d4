// The DIME statement: its quadros in order, each by its printer, with their
// titles, column headers and formats; quadro 0 as text in Seq order, the
// CFOP and municipality quadros in code order; quadro 15 a line a column by
// position; the zero rules (a negative figure always prints); the page end
// after every establishment; the empty run; a quadro the provider lacks.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "DeclaracaoTeste.h"

using nrwteste::TResultado;
using nrwteste::TTrocaProvedor;

namespace {

class DeclaracaoDIME : public nrwteste::TDeclaracaoEstabsMarco {
protected:
    DeclaracaoDIME() : TDeclaracaoEstabsMarco("frDime2006", "DP_FISDPGERARDIME_BLOCO", "SC", {"pQuadro", "pDescQuadro"}) {}
    // A quadro of description and value: Seq 010, 020 ...; a null value with
    // no valor.
    void Lista(const char* dataset, std::vector<std::pair<const char*, rtl::Variant>> linhas, int estab = 1) {
        int n = 0;
        for (const auto& [descr, valor] : linhas) {
            ++n;
            Linha(dataset, n, {{"Seq", "0" + std::to_string(n) + "0"}, {"Descr", descr}, {"Valor", valor}}, estab);
        }
    }
    void Quadro11(int ordem, const char* seq, const char* descr, const rtl::Variant& valor) {
        host.Banco().Sql("INSERT INTO DP_FISDPGERARDIME_QUADRO11 (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, ORDEM, SEQ, "
                         "DESCR, VALOR) VALUES (1, 1, '2025-03-01', :o, :s, :d, :v)",
                         {ordem, seq, descr, valor});
    }
    void Cfop(const char* dataset, int linha, int cfop, double contabil, double imposto) {
        Linha(dataset, linha,
              {{"CodigoCFOP", cfop}, {"VlrContabil", contabil}, {"OperacaoImposto.BaseCalculo", contabil},
               {"OperacaoImposto.ValorImposto", imposto}, {"OperacaoSemImposto.Isentas", 0.0},
               {"OperacaoSemImposto.Outras", 0.0}});
    }
};

const std::vector<std::string> kVariaveis = {
    "pTitDescricao", "pTitOrigem",      "pSequencia",     "pDescricao",       "pOrigem",    "pValor",
    "pTitOperacoesCom", "pTitTipoImposto", "pCFOP",       "pValorContabil",   "pImpCredDeb", "pCodigoMunic",
    "pNomeMunic",    "pCodigoReceita",  "pDataVencimento", "pNumeroAcordo",   "pUnidadeFed", "pPetroleo",
    "pNaoContribuinte", "R1",           "pICMSRetido"};

TEST_F(DeclaracaoDIME, QuadrosInOrderEachByItsPrinter) {
    // Quadro 0 in Seq order, its values the declaration's texts.
    Linha("cdsQuadro0", 1, {{"Seq", "020"}, {"Descr", "Período"}, {"ValorTexto", "03/2025"}, {"Valor", "032025"}});
    Linha("cdsQuadro0", 2, {{"Seq", "010"}, {"Descr", "Inscrição"}, {"ValorTexto", "255.123.456"}, {"Valor", "255123456"}});
    Linha("cdsQuadro0", 3, {{"Seq", "030"}, {"Descr", "Retificadora"}, {"ValorTexto", "Não"}, {"Valor", "0"}});
    // Quadros 1 and 2 in CFOP order.
    Cfop("cdsQuadro1", 1, 2102, 2289, 274.68);
    Cfop("cdsQuadro1", 2, 1102, 4142, 704.14);
    Cfop("cdsQuadro2", 1, 6102, 2071, 248.52);
    Cfop("cdsQuadro2", 2, 5102, 5014, 852.38);
    // A tested quadro whose values are all zero is left out.
    Lista("cdsQuadro3", {{"Nada", 0.0}, {"Nulo", rtl::Variant()}});
    // Quadro 11 from its own table; a line of text has no value.
    Quadro11(1, "", "Substituição nas saídas", rtl::Variant());
    Quadro11(2, "1", "ICMS retido", 100.0);
    Linha("cdsQuadro12", 1,
          {{"Origem", "Apuração do mês"}, {"CodigoReceita", "1473"}, {"ClasseVencimento", "10001"},
           {"DataVencimento", "2025-04-10"}, {"Valor", 1500.25}});
    Linha("cdsQuadro46", 1,
          {{"Seq", "010"}, {"Descr", "TTD 2024/000123"}, {"Valor", 180.0}, {"Origem", "Tratamento diferenciado"}});
    // Quadros 47 and 48 in municipality-code order.
    Linha("cdsQuadro47", 1, {{"CodigoMunic", 4209102}, {"NomeMunic", "Joinville"}, {"Valor", 2450.0}});
    Linha("cdsQuadro47", 2, {{"CodigoMunic", 4202404}, {"NomeMunic", "Blumenau"}, {"Valor", 720.0}});
    Linha("cdsQuadro48", 1, {{"CodigoMunic", 4209102}, {"NomeMunic", "Joinville"}, {"Valor", 5320.0}});
    Linha("cdsQuadro48", 2, {{"CodigoMunic", 8000}, {"NomeMunic", "Código curto"}, {"Valor", 860.0}});
    // Quadros 49 and 50 print whatever their values.
    Linha("cdsQuadro49", 1, {{"SiglaEstado", "PR"}, {"VlrContabil", 0.0}});
    Linha("cdsQuadro50", 1,
          {{"SiglaEstado", "RS"}, {"VlrContabil.VlrContabilNaoContrib", 10.0},
           {"BaseCalculo.BaseCalculoNaoContrib", 30.0}, {"ICMSRetidoSubst", 5.0}});
    Lista("cdsQuadro94", {{"Aluguéis", 500.0}});
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Bandas(r, kVariaveis),
              (std::vector<std::string>{
                  "10:Quadro 00|Informações Iniciais", "11:Descrição|", "22:010|Inscrição||255.123.456",
                  "22:020|Período||03/2025", "22:030|Retificadora||Não",
                  "10:Quadro 01|Valores Fiscais - Entradas", "13:Operações com Crédito de Imposto|Imposto Creditado",
                  "14:1102|4.142,00|704,14", "14:2102|2.289,00|274,68",
                  "10:Quadro 02|Valores Fiscais - Saídas", "13:Operações com Débito de Imposto|Imposto Debitado",
                  "14:5102|5.014,00|852,38", "14:6102|2.071,00|248,52",
                  "10:Quadro 11|Informações sobre Substituição Tributária", "11:Descrição|",
                  "12:|Substituição nas saídas||", "12:1|ICMS retido||100,00",
                  "10:Quadro 12|Discriminação dos Pagamentos do Imposto e dos Débitos Específicos", "23",
                  "24:Apuração do mês|1.500,25|1473|10/04/2025|",
                  "10:Quadro 46|Créditos por Regimes e Autorizações Especiais",
                  "11:Identificação do Regime ou da Autorização Especial|Origem",
                  "12:010|TTD 2024/000123|Tratamento diferenciado|180,00",
                  "10:Quadro 47|Entrada de Extratores, Produtores Agropecuários e Pescadores", "15",
                  "16:720,00|4202404|Blumenau", "16:2.450,00|4209102|Joinville",
                  "10:Quadro 48|Receita de Prestação de Serviços e Fornecimento de Energia Elétrica", "15",
                  "16:860,00|8000|Código curto", "16:5.320,00|4209102|Joinville",
                  "10:Quadro 49|Entradas de Mercadorias, Bens e/ou Aquisição de Serviços", "17", "18:0,00|PR|0,00",
                  "10:Quadro 50|Saídas de Mercadorias, Bens e/ou Aquisição de Serviço", "19",
                  "20:RS|10,00|30,00|5,00", "10:Quadro 94|Detalhamento das Despesas", "11:Descrição|",
                  "12:010|Aluguéis||500,00"}));
    // The value column's title stands over amounts only.
    std::vector<bool> titulo;
    for (const auto* b : r.Bandas())
        if (b->banda == 11) titulo.push_back(b->TemTexto("etD3Valor"));
    EXPECT_EQ(titulo, (std::vector<bool>{false, true, true, true}));
}

TEST_F(DeclaracaoDIME, Quadro15PrintsALineAColumnByPosition) {
    const char* const nomes[] = {"Fundo",          "CodigoBeneficio",     "NumeroConcessao", "BaseBeneficio",
                                 "ValorBeneficio", "PeriodoReferencia",   "ValorDevido",     "CodigoReceita",
                                 "ValorRecolhido", "SaldoCredorAnterior", "Deducoes",        "SaldoRecolher",
                                 "SaldoCredorTransportar", "Observacao"};
    for (int row = 1; row <= 2; ++row) {
        nrwteste::LinhaBloco(host.Banco(), "DP_FISDPGERARDIME_BLOCO", 1, "2025-03-01", "cdsQuadro15", row,
                             {{"Sequencia", std::to_string(row)}});
        for (int i = 0; i < 14; ++i)
            nrwteste::LinhaBloco(host.Banco(), "DP_FISDPGERARDIME_BLOCO", 1, "2025-03-01", "cdsQuadro15", row,
                                 {{nomes[i], i == 0 || i == 1 || i == 2 || i == 5 || i == 7 || i == 13
                                                 ? rtl::Variant("t" + std::to_string(row) + "." + std::to_string(i + 1))
                                                 : rtl::Variant(1000.0 * row + i + 1)}});
    }
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto b = Bandas(r, {"pSequencia", "pNomeCampo", "pDados", "pValor"});
    // The sequence on the line of the first column only; texts at 1, 2, 3,
    // 6 and 8, amounts at 4, 5, 7 and 9 to 13, the label alone from 14 on.
    const std::vector<std::string> primeira = {
        "26:1|Fundo|t1.1|",
        "26:|Código do benefício fiscal|t1.2|",
        "26:|Número do TTD ou da concessão|t1.3|",
        "26:|Base de cálculo do benefício||1.004,00",
        "26:|Valor do benefício utilizado||1.005,00",
        "26:|Período de referência|t1.6|",
        "26:|Valor devido ao fundo||1.007,00",
        "26:|Código de receita|t1.8|",
        "26:|Valor recolhido||1.009,00",
        "26:|Saldo credor do período anterior||1.010,00",
        "26:|Deduções||1.011,00",
        "26:|Saldo a recolher||1.012,00",
        "26:|Saldo credor a transportar||1.013,00",
        "26:|Informações complementares||"};
    ASSERT_EQ(b.size(), 2u + 28u);
    EXPECT_EQ(b[0], "10:Quadro 15|Demonstrativo dos Valores Devidos Aos Fundos Como Contrapartida Pela Utilização de "
                    "Benefício Fiscal");
    EXPECT_EQ(b[1], "25");
    EXPECT_EQ(std::vector<std::string>(b.begin() + 2, b.begin() + 16), primeira);
    EXPECT_EQ(b[16], "26:2|Fundo|t2.1|");
    EXPECT_EQ(b[19], "26:|Base de cálculo do benefício||2.004,00");
}

TEST_F(DeclaracaoDIME, ZeroRulesOfEachKindOfQuadro) {
    // Quadro 0 never leaves a line out.
    Linha("cdsQuadro0", 1, {{"Seq", "010"}, {"Descr", "Retificadora"}, {"ValorTexto", "0"}, {"Valor", "0"}});
    Linha("cdsQuadro0", 2, {{"Seq", "020"}, {"Descr", "Em branco"}, {"Valor", "1"}});
    // A negative figure is one: only zero and no value are left out.
    Lista("cdsQuadro3", {{"Mais", 5.0}, {"Zero", 0.0}, {"Menos", -2.0}, {"Nulo", rtl::Variant()}});
    // Values that cancel out still make a quadro with values.
    Lista("cdsQuadro4", {{"Crédito", 3.0}, {"Estorno", -3.0}});
    // The other printers leave no line out.
    Cfop("cdsQuadro1", 1, 1102, 0, 0);
    Linha("cdsQuadro47", 1, {{"CodigoMunic", 1}, {"NomeMunic", "Zero"}, {"Valor", 0.0}});
    Linha("cdsQuadro47", 2, {{"CodigoMunic", 2}, {"NomeMunic", "Um"}, {"Valor", 1.0}});
    // Establishment 2: a quadro 0 of "0" and no value, a quadro 5 of zeros:
    // neither prints, whatever the option.
    Linha("cdsQuadro0", 1, {{"Seq", "010"}, {"Descr", "Zero"}, {"ValorTexto", "Não"}, {"Valor", "0"}}, 2);
    Linha("cdsQuadro0", 2, {{"Seq", "020"}, {"Descr", "Nulo"}, {"ValorTexto", "x"}}, 2);
    Lista("cdsQuadro5", {{"Zero", 0.0}}, 2);
    // Without omission every line prints; with it, only the zero and the
    // empty amounts of quadro 3 go.
    const std::vector<std::string> todas = {
        "10:Quadro 00|Informações Iniciais", "11", "22:010|Retificadora|0", "22:020|Em branco|",
        "10:Quadro 01|Valores Fiscais - Entradas", "13", "14:1102", "10:Quadro 03|Resumo dos Valores Fiscais", "11",
        "12:010|Mais|5,00", "12:020|Zero|0,00", "12:030|Menos|-2,00", "12:040|Nulo|",
        "10:Quadro 04|Resumo da Apuração dos Débitos", "11", "12:010|Crédito|3,00", "12:020|Estorno|-3,00",
        "10:Quadro 47|Entrada de Extratores, Produtores Agropecuários e Pescadores", "15", "16:0,00|Zero",
        "16:1,00|Um"};
    std::vector<std::string> omitidas = todas;
    std::erase(omitidas, "12:020|Zero|0,00");
    std::erase(omitidas, "12:040|Nulo|");
    for (const auto& [omitir, esperadas] : {std::pair{"0", todas}, std::pair{"1", omitidas}}) {
        auto r = Rodar("1;2", omitir);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Bandas(r, {"pSequencia", "pDescricao", "pValor", "pCFOP", "pNomeMunic"}), esperadas)
            << "pOmitirValorZerado=" << omitir;
    }
}

// The first bands of page 2 but its header's, and the Seq of their lines.
std::vector<std::string> InicioPagina2(const TResultado& r, std::size_t n) {
    std::vector<std::string> out;
    for (const auto* b : r.Bandas())
        if (b->pagina == 2 && b->banda != 1 && b->banda != 9 && out.size() < n)
            out.push_back(std::to_string(b->banda) + (b->banda == 12 ? ":" + b->Var("pSequencia") : ""));
    return out;
}

TEST_F(DeclaracaoDIME, AnOmittedLineStillOpensTheNextPageWithTheTitle) {
    std::vector<std::pair<const char*, rtl::Variant>> linhas(120, {"Linha", 1.0});
    Lista("cdsQuadro3", linhas);
    Lista("cdsQuadro4", {{"Depois", 2.0}});
    auto r = Rodar("1", "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // The line that finds no room on page 1 opens page 2 under the title.
    const auto inicio = InicioPagina2(r, 3);
    ASSERT_EQ(inicio.size(), 3u);
    ASSERT_EQ(inicio[0], "10");
    const std::string primeira = inicio[2].substr(3);
    // Left out from that line on, the quadro repeats its title and header
    // on page 2 with no line under them.
    host.Banco().Sql("DELETE FROM DP_FISDPGERARDIME_BLOCO WHERE DATASET = 'cdsQuadro3' AND CAMPO = 'Valor' AND "
                     "LINHA >= :l",
                     {std::stoi(primeira) / 10});
    r = Rodar("1", "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(InicioPagina2(r, 4), (std::vector<std::string>{"10", "11", "10", "11"}));
}

TEST_F(DeclaracaoDIME, WithPageBreakEveryEstablishmentEndsItsPageTheLastToo) {
    host.Banco().Sql("UPDATE ESTAB SET INSCRESTAD = '255.000.001' WHERE CODIGOESTAB = 1");
    host.Banco().Sql("UPDATE ESTAB SET INSCRFEDERAL = '12345678000271', INSCRESTAD = '255.000.002' WHERE CODIGOESTAB = 2");
    for (int e : {1, 2}) Lista("cdsQuadro3", {{("Estab " + std::to_string(e)).c_str(), 1.0 * e}}, e);
    for (const char* quebra : {"1", "0"}) {
        auto r = Rodar("1;2", "0", quebra);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> linhas;
        for (const auto* b : r.Bandas())
            if (b->banda == 12) linhas.push_back(std::to_string(b->pagina) + ":" + b->Var("pDescricao"));
        // The page of the last establishment ends before its progress is shown.
        std::vector<std::string> passos;
        for (const auto& it : r.Trace().Itens)
            if (it.passada == r.Trace().UltimaPassada() && (it.tipo == TnrwTraceItem::Tipo::FimPagina ||
                                                            it.tipo == TnrwTraceItem::Tipo::Progresso))
                passos.push_back(it.tipo == TnrwTraceItem::Tipo::FimPagina ? "fim" : std::to_string(it.valor));
        if (quebra[0] == '1') {
            EXPECT_EQ(linhas, (std::vector<std::string>{"1:Estab 1", "2:Estab 2"}));
            EXPECT_EQ(passos, (std::vector<std::string>{"fim", "1", "fim", "2"}));
            // Each page's header names its establishment's registrations.
            std::vector<std::string> inscricoes;
            for (const auto* b : r.Bandas())
                if (b->banda == 1) inscricoes.push_back(b->Var("pInscrFederal") + " " + b->Var("pInscrEstadual"));
            EXPECT_EQ(inscricoes, (std::vector<std::string>{"12.345.678/0001-90 Inscrição Estadual: 255.000.001",
                                                            "12.345.678/0002-71 Inscrição Estadual: 255.000.002"}));
        } else {
            EXPECT_EQ(linhas, (std::vector<std::string>{"1:Estab 1", "1:Estab 2"}));
            EXPECT_EQ(passos, (std::vector<std::string>{"1", "2", "fim"}));
        }
    }
}

TEST_F(DeclaracaoDIME, AnEmptyCursorMakesAndFreesTheProviderAndPrintsNothing) {
    TTrocaProvedor troca("TnFisDPGerarDIME");
    Lista("cdsQuadro3", {{"Linha", 1.0}});
    auto r = Rodar("99");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(troca.Criados, 1);
    EXPECT_TRUE(r.Bandas().empty());
    EXPECT_EQ(r.Rep().PaginasImpressas(), 0);
    EXPECT_FALSE(r.Rep().AfterSection);
}

TEST_F(DeclaracaoDIME, AQuadroThatTheProviderLacksEndsTheRunNamingIt) {
    std::vector<std::string> componentes;
    for (int q : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 41, 42, 43, 44, 45, 46})
        componentes.push_back("cdsQuadro" + std::to_string(q));
    nrwteste::TProvedorIncompleto troca("TnFisDPGerarDIME", componentes);
    auto r = Rodar();
    ASSERT_TRUE(r.Falhou());
    EXPECT_EQ(r.Erro(), "Quadro 47: o provedor TnFisDPGerarDIME não entregou a tabela 'cdsQuadro47'.");
    EXPECT_TRUE(r.Bandas().empty());
    EXPECT_FALSE(r.Rep().AfterSection);
}

}  // namespace
