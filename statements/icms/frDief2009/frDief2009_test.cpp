// The DIEF statement: its quadros in order with their titles, column titles
// and formats, the stock quadros side by side, the activity of the Anexo I
// exits, the zero rules of each kind of quadro, establishments without an
// assessment and the page ends between establishments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeclaracaoTeste.h"

using nrwteste::BandasImpressas;
using nrwteste::LinhaBloco;
using nrwteste::TCamposBloco;
using nrwteste::THostTeste;
using nrwteste::TResultado;
using nrwteste::TTrocaProvedor;

namespace {

// Fixture for the statement with data in March 2025. Most quadros are filled through the base's
// Linha; Quadro 11 has a table of its own for each direction, which Cfop fills.
class DeclaracaoDIEF : public nrwteste::TDeclaracaoEstabsMarco {
protected:
    // The last list names the title variables. Bandas shows them whatever variables a test asks
    // for, which is why a call with an empty list still returns the quadro titles.
    DeclaracaoDIEF() : TDeclaracaoEstabsMarco("frDief2009", "DP_FISDPGERARDIEF_BLOCO", "PA", {"pQuadro", "pDescrQuadro"}) {}
    // The base name has to be spelled out, because this one-argument Apurado hides the
    // two-argument one of the base.
    void Apurado(int estab) { TDeclaracaoEstabsMarco::Apurado("DP_FISDPGERARDIEF_PERIODO", estab); }
    // ISENTAS and OUTRAS are fixed at 0, so a call with contabil 0 and the two defaults makes a
    // row in which all five amounts are zero.
    void Cfop(const char* tabela, int seq, const char* cfop, double contabil, double base = 0, double imposto = 0) {
        host.Banco().Sql(std::string("INSERT INTO ") + tabela +
                             " (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, TIPO, CODIGOCFOP, VALORCONTABIL, "
                             "BASECALCULO, VALORIMPOSTO, ISENTAS, OUTRAS) VALUES (1, 1, '2025-03-01', :s, 0, :c, :v, :b, "
                             ":i, 0, 0)",
                         {seq, cfop, contabil, base, imposto});
    }
};

// One run with something in each kind of quadro checks the order, the titles, the column titles
// and the number format together. Quadros without rows must leave no trace in the list.
TEST_F(DeclaracaoDIEF, QuadrosInOrderWithTheirTitlesColumnTitlesAndFormats) {
    Apurado(1);
    // Valor and ValorTexto differ on purpose: the line must show "15.123.456-7" and "Não", not the
    // raw values.
    Linha("cdsQ10", 1, {{"Seq", "01"}, {"Descr", "Inscrição"}, {"ValorTexto", "15.123.456-7"}, {"Valor", "151234567"}});
    Linha("cdsQ10", 2, {{"Seq", "02"}, {"Descr", "Retificadora"}, {"ValorTexto", "Não"}, {"Valor", "0"}});
    Cfop("DP_FISDPGERARDIEF_Q11SAI", 1, "5102", 1234.5, 1000, 170);
    Linha("cdsQ13", 1, {{"Seq", "01"}, {"Descr", "Aluguéis"}, {"Valor", 50400.0}});
    // Two rows an item, the previous year's first; a third overwrites the
    // current year; an item of one row has no current year; a row without
    // Seq is no item.
    Linha("cdsQ14e16", 1, {{"Seq", "02"}, {"Descr", "2024 - Isentas - B"}, {"Valor", 10.0}});
    // Item 01 is inserted after item 02 but must print before it, which proves the sort by Seq.
    // Its three rows 100, 150 and 175 end as 100,00 and 175,00.
    Linha("cdsQ14e16", 2, {{"Seq", "01"}, {"Descr", "2024 -Tributadas"}, {"Valor", 100.0}});
    Linha("cdsQ14e16", 3, {{"Seq", "01"}, {"Descr", "2025 -Tributadas"}, {"Valor", 150.0}});
    Linha("cdsQ14e16", 4, {{"Seq", "01"}, {"Descr", "2025 -Tributadas"}, {"Valor", 175.0}});
    Linha("cdsQ14e16", 5, {{"Descr", "Sem item"}, {"Valor", 9.0}});
    Linha("cdsQ14e16", 6, {{"Seq", "03"}, {"Descr", "Sem hífen"}, {"Valor", 0.0}});
    // This table also has a CODIGO column and a numeric SEQ, so it is filled by plain SQL and its
    // line shows "1" where the other quadros show "01".
    host.Banco().Sql("INSERT INTO DP_FISDPGERARDIEF_Q20 (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, CODIGO, SEQ, TIPO, "
                     "DESCR, VALOR) VALUES (1, 1, '2025-03-01', 4480, 1, 1, 'Imposto a recolher', 1500.25)");
    Linha("cdsAnexoISai", 1, {{"CodigoMunic", "1501402"}, {"NomeMunic", "Belém"}, {"Valor", 10340.0}});
    host.Banco().Sql("INSERT INTO DP_FISDPGERARDIEF_ANEXOIII (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, "
                     "CODIGOIMPOSTO, DESCRIMPOSTO, VALORICMS, VALORRESCOMP, VALORTOTAL) VALUES (1, 1, '2025-03-01', 1, "
                     "'1113', 'ICMS', 1500.25, 10, 1510.25)");
    Linha("cdsAnexoV", 1,
          {{"InscrFederal", "01.027.058/0001-91"}, {"RazaoSocial", "Cielo"}, {"Bandeira", "Visa"},
           {"TotalVenda", 12450.3}, {"TotalEstorno", 230.0}});
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_TRUE(r.Mensagens().empty());
    // Each entry is the band number followed by the variables that belong to the band, in the
    // order of this list and not of the columns. So band 17 shows the amount before the
    // municipality, and a band with none of them is a bare number such as "16".
    EXPECT_EQ(Bandas(r, {"pTitDescricao", "pTitOrigem", "pTitValor", "pSequencia", "pDescricao", "pOrigem", "pValor",
                         "pTitOperacoesCom", "pTitOperacoesSem", "pTitTipoImposto", "pCFOP", "pValorContabil",
                         "pImpCredDeb", "pCodigoMunic", "pNomeMunic", "pImposto", "pVlrRessarc", "pVlrTotal",
                         "pCPFCNPJ", "pBandeira", "pVlrFatur", "pVlrEstorno"}),
              (std::vector<std::string>{
                  "10:Quadro 10|Dados do Contribuinte", "11:Descrição||",
                  "15:01|Inscrição||15.123.456-7", "15:02|Retificadora||Não",
                  "10:Quadro 11|Livro de Apuração - Saídas",
                  "13:Operações com Débito de Imposto|Operações sem Débito de Imposto|Imposto Debitado",
                  "14:5102|1.234,50|170,00",
                  "10:Quadro 13|Despesas do Ano Anterior", "11:Descrição||Valor", "12:01|Aluguéis||50.400,00",
                  "10:Quadro 14 e 16|Estoque Inicial (Ano Anterior e Atual)", "11:Descrição|Ano Anterior|Ano Atual",
                  "12:01|Tributadas|100,00|175,00", "12:02| Isentas - B|10,00|0,00", "12:03|Sem hífen|0,00|0,00",
                  "10:Quadro 20|Apuração do ICMS", "11:Descrição||Valor", "12:1|Imposto a recolher||1.500,25",
                  // No PA option in force: the exits are of "Outros".
                  "10:Anexo I|Outros - Saídas", "16", "17:10.340,00|1501402|Belém",
                  "10:Anexo III|Impostos Devidos no Mês", "18", "19:ICMS|1113|10,00|1.510,25",
                  "10:Anexo V|Vendas com Cartão de Crédito", "20",
                  "21:01.027.058/0001-91|Visa|12.450,30|230,00"}));
}

// The same data is printed twice, with zero lines kept and then omitted, so the two lists differ
// just by the lines that count as zero.
TEST_F(DeclaracaoDIEF, ZeroRulesOfEachKindOfQuadro) {
    Apurado(1);
    // Quadro 10 leaves out a blank text, not a "0".
    Linha("cdsQ10", 1, {{"Seq", "01"}, {"Descr", "Retificadora"}, {"ValorTexto", "0"}, {"Valor", "1"}});
    // The blank text has a Valor of 1, so it is the text and not the amount that gets the line
    // omitted.
    Linha("cdsQ10", 2, {{"Seq", "02"}, {"Descr", "Em branco"}, {"ValorTexto", " "}, {"Valor", "1"}});
    // Quadro 11 and the annexes keep their title over zero rows.
    Cfop("DP_FISDPGERARDIEF_Q11ENT", 1, "1102", 0);
    Linha("cdsAnexoIEnt", 1, {{"CodigoMunic", "1"}, {"NomeMunic", "Zero"}, {"Valor", 0.0}});
    // Values that cancel out still make a quadro with values.
    Linha("cdsQ12", 1, {{"Seq", "01"}, {"Descr", "Mais"}, {"Valor", 5.0}});
    // 5 and -5 add up to 0, so a test on the sum would lose the quadro. The third row is the one
    // that omission removes.
    Linha("cdsQ12", 2, {{"Seq", "02"}, {"Descr", "Menos"}, {"Valor", -5.0}});
    Linha("cdsQ12", 3, {{"Seq", "03"}, {"Descr", "Zero"}, {"Valor", 0.0}});
    // A stock item left out only when both years are zero.
    Linha("cdsQ15e17", 1, {{"Seq", "01"}, {"Descr", "a-Zero"}, {"Valor", 0.0}});
    Linha("cdsQ15e17", 2, {{"Seq", "01"}, {"Descr", "b-Zero"}, {"Valor", 0.0}});
    Linha("cdsQ15e17", 3, {{"Seq", "02"}, {"Descr", "a-Atual"}, {"Valor", 0.0}});
    // Item 02 has 0 and 3: it must survive omission and print as 0,00 and 3,00, while item 01 with
    // two zeros goes.
    Linha("cdsQ15e17", 4, {{"Seq", "02"}, {"Descr", "b-Atual"}, {"Valor", 3.0}});
    // A quadro whose values are all zero is left out whatever the option.
    Linha("cdsQ13", 1, {{"Seq", "01"}, {"Descr", "Nada"}, {"Valor", 0.0}});
    // Belongs to establishment 2 and has a text but no Valor. Neither list shows a second Quadro
    // 10, so a text alone does not bring the quadro out.
    Linha("cdsQ10", 3, {{"Seq", "03"}, {"Descr", "Nulo"}, {"ValorTexto", "x"}}, 2);
    // Without an assessment, establishment 2 would be skipped before its quadro was looked at, and
    // the row above would prove nothing.
    Apurado(2);
    const std::vector<std::string> vars = {"pSequencia", "pDescricao", "pOrigem", "pValor", "pCFOP", "pNomeMunic"};
    // The second argument is the omission switch: "0" prints the zero lines and "1" leaves them
    // out.
    auto todas = Rodar("1;2", "0");
    ASSERT_FALSE(todas.Falhou()) << todas.Erro();
    EXPECT_EQ(Bandas(todas, vars),
              (std::vector<std::string>{"10:Quadro 10|Dados do Contribuinte", "11", "15:01|Retificadora||0",
                                        "15:02|Em branco|| ", "10:Quadro 11|Livro de Apuração - Entradas", "13",
                                        "14:1102", "10:Quadro 12|Outras Informações do Mês", "11",
                                        "12:01|Mais||5,00", "12:02|Menos||-5,00", "12:03|Zero||0,00",
                                        "10:Quadro 15 e 17|Estoque Final (Ano Anterior e Atual)", "11",
                                        "12:01|Zero|0,00|0,00", "12:02|Atual|0,00|3,00",
                                        "10:Anexo I|Compras de Produtor Rural - Entradas", "16",
                                        "17:0,00|Zero"}));
    auto omitidas = Rodar("1;2", "1");
    ASSERT_FALSE(omitidas.Falhou()) << omitidas.Erro();
    EXPECT_EQ(Bandas(omitidas, vars),
              (std::vector<std::string>{"10:Quadro 10|Dados do Contribuinte", "11", "15:01|Retificadora||0",
                                        "10:Quadro 11|Livro de Apuração - Entradas", "13",
                                        "10:Quadro 12|Outras Informações do Mês", "11", "12:01|Mais||5,00",
                                        "12:02|Menos||-5,00",
                                        "10:Quadro 15 e 17|Estoque Final (Ano Anterior e Atual)", "11",
                                        "12:02|Atual|0,00|3,00", "10:Anexo I|Compras de Produtor Rural - Entradas",
                                        "16"}));
}

// One case for the activity in the title of the exits. Nome becomes part of the test's name, so it
// may hold letters, digits and underscores but no spaces or accents.
struct TCasoOpcao {
    const char* Nome;
    // The rows are pasted into an INSERT, company and establishment first; an empty text stands
    // for no option at all.
    const char* Opcoes;  // rows of OPCAOICMSPA: (date, assesses, annex I)
    const char* Descricao;
};

class AtividadeAnexoI : public DeclaracaoDIEF, public ::testing::WithParamInterface<TCasoOpcao> {};

// Runs each case with a single row in the exits of Anexo I, so that its title is the first band
// printed and front() can pick it.
TEST_P(AtividadeAnexoI, ComesFromTheOptionInForceThatAssessesPA) {
    Apurado(1);
    // An INSERT with nothing after VALUES would be invalid SQL, so the case without options skips
    // it.
    if (*GetParam().Opcoes)
        host.Banco().Sql(std::string("INSERT INTO OPCAOICMSPA (CODIGOEMPRESA, CODIGOESTAB, DATAICMSPA, APURAICMSPA, "
                                     "ANEXOI) VALUES ") +
                         GetParam().Opcoes);
    Linha("cdsAnexoISai", 1, {{"CodigoMunic", "1"}, {"NomeMunic", "Belém"}, {"Valor", 1.0}});
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Bandas(r, {}).front(), std::string("10:Anexo I|") + GetParam().Descricao);
}

// The cases cover each condition of the query. An option dated on the first day of the period
// counts and one dated a day later does not; a row that does not assess PA or is of another
// establishment is passed over. These fall back to "Outros", whereas code 7 is found and gives an
// empty activity.
INSTANTIATE_TEST_SUITE_P(
    DIEF, AtividadeAnexoI,
    ::testing::Values(TCasoOpcao{"SemOpcao", "", "Outros - Saídas"},
                      TCasoOpcao{"Transporte", "(1, 1, '2024-01-01', '1', 1)", "Transporte - Saídas"},
                      TCasoOpcao{"Minerio", "(1, 1, '2025-03-01', '1', 6)", "Extração Minério - Saídas"},
                      TCasoOpcao{"ForaDaTabela", "(1, 1, '2024-01-01', '1', 7)", " - Saídas"},
                      TCasoOpcao{"SemApuracaoPA", "(1, 1, '2024-01-01', '0', 1)", "Outros - Saídas"},
                      TCasoOpcao{"Posterior", "(1, 1, '2025-03-02', '1', 2)", "Outros - Saídas"},
                      TCasoOpcao{"OutroEstab", "(1, 2, '2024-01-01', '1', 2)", "Outros - Saídas"}),
    [](const auto& i) { return std::string(i.param.Nome); });

// Establishment 2 has rows but no assessment. It must give one warning, no lines and no page of
// its own.
TEST_F(DeclaracaoDIEF, EstablishmentsWithoutAssessmentWarnAndNeverEndAPage) {
    Apurado(1);
    Apurado(3);
    // The amounts 1, 2 and 3 are nonzero because a quadro 12 of zeros would be left out, and a
    // missing line could then not be laid to the missing assessment.
    for (int e : {1, 2, 3})
        Linha("cdsQ12", 1, {{"Seq", "01"}, {"Descr", "Estab " + std::to_string(e)}, {"Valor", 1.0 * e}}, e);
    auto r = host.Executar({{"pDataInicial", "01/03/2025"}, {"pQuebra", "1"}, {"pImpressaoIndividual", "1"}}, "1",
                           "1;2;3");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    ASSERT_EQ(r.Mensagens().size(), 1u);
    EXPECT_EQ(r.Mensagens()[0].Tipo, 1);
    EXPECT_EQ(r.Mensagens()[0].Texto, "Empresa: 0001 Empresa Um - PA 2  -  Não possui apuração no período informado!");
    // A page each for the two that print, each under its own header (an
    // individual print); none after the last.
    std::vector<std::string> linhas;
    // Band 12 holds the item lines, so the list pairs each establishment with its page.
    // Establishment 3 on page 2 shows that the skipped one used none.
    for (const auto* b : r.Bandas())
        if (b->banda == 12) linhas.push_back(std::to_string(b->pagina) + ":" + b->Var("pDescricao"));
    EXPECT_EQ(linhas, (std::vector<std::string>{"1:Estab 1", "2:Estab 3"}));
    // Two pages for two printed establishments: a page end after the last one would show up here
    // as a third.
    EXPECT_EQ(r.Rep().PaginasImpressas(), 2);
    std::vector<std::string> cabecalhos;
    for (const auto* b : r.Bandas())
        if (b->banda == 1) cabecalhos.push_back(b->Var("cabEstab"));
    // An ASSERT, because the next lines index both headers and would read past the end if one were
    // missing.
    ASSERT_EQ(cabecalhos.size(), 2u);
    EXPECT_NE(cabecalhos[0].find("Estab 1"), std::string::npos) << cabecalhos[0];
    EXPECT_NE(cabecalhos[1].find("Estab 3"), std::string::npos) << cabecalhos[1];
}

TEST_F(DeclaracaoDIEF, NoEstablishmentCreatesNoProvider) {
    TTrocaProvedor troca("TnFisDPGerarDIEF");
    // Establishment 1 has an assessment, so the empty result comes from the filter "99" and not
    // from a lack of data.
    Apurado(1);
    auto r = Rodar("99");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(troca.Criados, 0);
    EXPECT_TRUE(r.Bandas().empty());
}

TEST_F(DeclaracaoDIEF, AQuadroThatTheProviderLacksEndsTheRunNamingIt) {
    // The provider offers cdsQ15e17 but not cdsQ14e16, nor any table after it. The error must name
    // the first gap in the order of PegarDataSets. pExisteApuracao is "1" so that the run gets as
    // far as the lookup.
    nrwteste::TProvedorIncompleto troca("TnFisDPGerarDIEF",
                                        {"cdsQ10", "cdsQ11Ent", "cdsQ11Sai", "cdsQ12", "cdsQ13", "cdsQ15e17"},
                                        {{"pExisteApuracao", "1"}});
    auto r = Rodar();
    ASSERT_TRUE(r.Falhou());
    EXPECT_EQ(r.Erro(), "Quadro 14 e 16: o provedor TnFisDPGerarDIEF não entregou a tabela 'cdsQ14e16'.");
    // After the failure the report must not be left with a section handler attached.
    EXPECT_FALSE(r.Rep().AfterSection);
}

}  // namespace
