// The AP statement: its blocks in order with titles, headings and formats,
// the zero omission of each block, establishments without an assessment,
// the page ends between establishments and within a block, and a failure
// of the provider.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeclaracaoTeste.h"

using nrwteste::BandasImpressas;
using nrwteste::LinhaBloco;
using nrwteste::TCamposBloco;
using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

const char* const kTabela = "DP_FISDPGERARDIAP_BLOCO";

// Fixture for the AP statement. The two variables handed to the base are those of band 10, which
// is why the expected texts show a block's opening as "10:group|title".
class DeclaracaoAP : public nrwteste::TDeclaracaoEstabsMarco {
protected:
    DeclaracaoAP() : TDeclaracaoEstabsMarco("frIcmsStatementAP", kTabela, "AP", {"pQuadro", "pDescrQuadro"}) {}
    // Hides the base version to supply this provider's period table. Calling it is what gives an
    // establishment its assessment; without the call the establishment only produces a warning.
    void Apurado(int estab) { TDeclaracaoEstabsMarco::Apurado("DP_FISDPGERARDIAP_PERIODO", estab); }
    // Writes one CFOP row for company 1, establishment 1, March 2025; tabela is "E" for entries or
    // "S" for exits. VALORIPI is fixed at 1, so the row counts as non-zero even when the three
    // amounts passed are 0.
    void Cfop(const char* tabela, int seq, const char* cfop, double contabil, double base, double imposto = 0) {
        host.Banco().Sql("INSERT INTO DP_FISDPGERARDIAP_CFOP (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, TABELA, SEQ, "
                         "CODIGOCFOP, SIGLAESTADO, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO, "
                         "ISENTASIMPOSTO, OUTRASIMPOSTO, VALORIPI, VALORSUBTRIBUT) VALUES (1, 1, '2025-03-01', :t, :s, "
                         ":c, 'AP', :v, :b, :i, 0, 0, 1, 0)",
                         {tabela, seq, cfop, contabil, base, imposto});
    }
    // Takes seq and ordem separately so that a test can store rows in one sequence and expect them
    // printed in another. The bound values follow the column order of the statement, not that of
    // the parameters.
    void Apuracao(int seq, int ordem, const char* descr, int tipo, double valor) {
        host.Banco().Sql("INSERT INTO DP_FISDPGERARDIAP_APURACAO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, DESCR, "
                         "TIPO, VALOR, ORDEM) VALUES (1, 1, '2025-03-01', :s, :d, :t, :v, :o)",
                         {seq, descr, tipo, valor, ordem});
    }
};

// Runs a full statement and compares the whole band sequence, so a block moved, a heading lost or
// a number formatted differently shows up here.
TEST_F(DeclaracaoAP, BlocksInOrderWithTheirTitlesHeadingsAndFormats) {
    Apurado(1);
    // The three rows cover the answer's cases: a lower-case letter, an upper-case one, and a text
    // that merely begins with S and must pass unchanged.
    Linha("cdsDadosDIAP", 1, {{"Descr", "Contribuinte"}, {"Valor", "s"}});
    Linha("cdsDadosDIAP", 2, {{"Descr", "Retificadora"}, {"Valor", "N"}});
    Linha("cdsDadosDIAP", 3, {{"Descr", "Alíquota"}, {"Valor", "SN"}});
    // Row 3 carries the marker, so the second stock heading is expected between rows 2 and 3. The
    // amounts are multiples of 1000.5 and also check the separators: 3 times 1000.5 prints as
    // "3.001,50".
    for (int i = 1; i <= 4; ++i)
        Linha("cdsEstoque", i,
              {{"Descr", "Estoque " + std::to_string(i)}, {"ValTribNormal", 1000.5 * i}, {"ValIsentNTrib", 0.0},
               {"ValOutras", 0.0}, {"OpeFisTribNormal", i == 3 ? 12535 : 12534}});
    Cfop("E", 1, "1102", 1234.56, 1000, 180);
    // Printed by ORDEM, whatever the provider's order; a heading row of its own.
    Apuracao(1, 3, "Saldo devedor", 2, 50);
    // Stored second but with order 1, so it must come out first, as the heading in band 15.
    Apuracao(2, 1, "Débitos", 1, 0);
    Apuracao(3, 2, "Por saídas", 2, 180);
    host.Banco().Sql("INSERT INTO DP_FISDPGERARDIAP_RECOLHIMENTO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, DESCR, "
                     "VALNORMAL, VALIMPORTACAO, VALDIFALIQIMOB, VALDIFALIQMAT, VALSUBSTRIB) VALUES (1, 1, '2025-03-01', "
                     "1, 'ICMS', 50, 0, 0, 0, 0)");
    Linha("cdsAnexo2", 1, {{"Codigo", "01"}, {"Descr", "Devolução"}, {"Municipio", "Macapá"}, {"Valor", 7.0}});
    // The code doubles as the row's sequence number, so the lines come back as 1, 2, 3 although
    // they are inserted as 1, 3, 2. Code 3 has no name and follows Euro, which proves that the
    // previous line's currency does not linger.
    for (int moeda : {1, 3, 2})
        Linha("cdsDetalhaDI", moeda,
              {{"NumeroDI", "DI-" + std::to_string(moeda)}, {"DataLCTOFIS", "2025-03-10"}, {"VlrOriMoeda", 10.0},
               {"VlrConvMoeda", 55.0}, {"TipoMoeda", moeda}});
    // The other datasets are empty and print nothing.
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_TRUE(r.Mensagens().empty());
    // Each expected text is a band number followed by the values of the listed variables that
    // belong to that band, parted by bars; a band with none of them shows its number alone.
    EXPECT_EQ(Bandas(r, {"pDescrDIAP", "pValorDIAP", "pTituloTipEstoq", "pDescricaoEstoq", "pValTribNormal",
                         "pCodigoCFOP", "pSiglaEstado", "pValorContabilImposto", "pValorIPI", "pDescrApuracaoTit",
                         "pDescrApuracao", "pValApuracao", "pDescrRecol", "pNomeMunic", "pValorAnexo", "pNumeroDI",
                         "pDataLCTOFIS", "pTipoMoeda", "pConvMoeda"}),
              (std::vector<std::string>{
                  "10:|Dados DIAP", "33", "34:Contribuinte|SIM", "34:Retificadora|NÃO", "34:Alíquota|SN",
                  "10:|Estoque", "11:Estoque Inventariado Inicial", "12:Estoque 1|1.000,50", "12:Estoque 2|2.001,00",
                  "11:Estoque Inventariado Final", "12:Estoque 3|3.001,50", "12:Estoque 4|4.002,00",
                  "10:Entradas/Saídas e Apuracão - |Entradas de Mercadorias, Produtos e Serviços de Transporte e "
                  "Comunicação",
                  "13", "14:1102|AP|1.234,56|1,00",
                  "10:Entradas/Saídas e Apuracão - |Apuração Normal/Estimativa", "37", "15:Débitos",
                  "16:Por saídas|180,00", "16:Saldo devedor|50,00", "10:|Recolhimento", "19", "20:ICMS",
                  "10:Anexo I/AnexoII, Isenções/Redução e GI/ICMS - |ANEXO II - Devoluções de Compras /Venda de "
                  "Mercadorias /Anulações de Valores de Serviços",
                  "21", "22:Macapá|7,00", "10:Importação - |Detalhamento D.I", "31",
                  "32:DI-1|10/03/2025|Dólar|55,00",
                  // A currency other than dollar and euro shows empty.
                  "32:DI-2|10/03/2025|Euro|55,00", "32:DI-3|10/03/2025||55,00"}));
}

TEST_F(DeclaracaoAP, ZeroOmissionFollowsEachBlocksColumns) {
    Apurado(1);
    // The two rows separate an empty answer, which is left out, from "0", which is kept.
    Linha("cdsDadosDIAP", 1, {{"Descr", "Vazio"}, {"Valor", ""}});
    Linha("cdsDadosDIAP", 2, {{"Descr", "Zero"}, {"Valor", "0"}});
    // Only the base: left out of the entries, printed among the exits.
    Cfop("E", 1, "1102", 0, 100);
    Cfop("S", 1, "5102", 0, 100);
    // Cfop stores 1 in VALORIPI, which alone would keep both rows. Clearing it leaves the base of
    // 100 as the only amount, the one field on which the zero tests of entries and exits differ.
    host.Banco().Sql("UPDATE DP_FISDPGERARDIAP_CFOP SET VALORIPI = 0");
    // The heading and its detail both have value 0: band 15 is expected, band 16 is not.
    Apuracao(1, 1, "Débitos", 1, 0);
    Apuracao(2, 2, "Por saídas", 2, 0);
    // Only Petroleo has an amount, and it is not in the block's zero test, so the block is
    // expected to show its title and header without the line.
    Linha("cdsGIICMSEnt", 1, {{"SiglaEstado", "PA"}, {"ValorContabilImposto", 0.0}, {"BaseCalculoImposto", 0.0},
                              {"OutrasImposto", 0.0}, {"DemaisValores", 0.0}, {"Petroleo", 9.0}, {"OutrosProd", 0.0}});
    Linha("cdsTotaisDI", 1, {{"Descr", "Total"}, {"ValFOB", 0.0}, {"ValCIF", 0.0}});
    const std::vector<std::string> vars = {"pDescrDIAP", "pCodigoCFOP", "pDescrApuracaoTit", "pSiglaEstGIICMSEnt",
                                           "pDescrDI"};
    // The second argument switches the omission of zero rows: "1" here, and "0" in the second run
    // over the same data.
    auto r = Rodar("1", "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const std::string es = "10:Entradas/Saídas e Apuracão - |";
    // A block whose rows are all left out keeps its title and column header.
    EXPECT_EQ(Bandas(r, vars),
              (std::vector<std::string>{
                  "10:|Dados DIAP", "33", "34:Zero", es + "Entradas de Mercadorias, Produtos e Serviços de Transporte e "
                  "Comunicação", "13", es + "Saídas de Mercadorias, Produtos e Serviços de Transporte e Comunicação",
                  "13", "14:5102", es + "Apuração Normal/Estimativa", "37", "15:Débitos",
                  "10:Anexo I/AnexoII, Isenções/Redução e GI/ICMS - |Entradas/UF - Guia de Informação das Operações "
                  "e Prestações Interrestaduais",
                  "25", "10:Importação - |Totais D.I", "35"}));
    // Without the option every row prints.
    r = Rodar("1", "0");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    auto todas = Bandas(r, vars);
    // One line from each block that lost rows in the first run, enough to show that the option
    // alone had removed them.
    for (const char* l : {"34:Vazio", "14:1102", "26:PA", "36:Total"})
        EXPECT_NE(std::find(todas.begin(), todas.end(), l), todas.end()) << l;
}

TEST_F(DeclaracaoAP, EstablishmentWithoutAssessmentWarnsAndPrintsNothing) {
    Apurado(2);
    Apurado(3);
    // All three establishments get printable data, so the silence of the first can only come from
    // its missing assessment.
    for (int e : {1, 2, 3}) Linha("cdsTotaisDI", 1, {{"Descr", "Total"}, {"ValFOB", 1.0}, {"ValCIF", 2.0}}, e);
    auto r = Rodar("1;2;3", "0", "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    ASSERT_EQ(r.Mensagens().size(), 1u);
    EXPECT_EQ(r.Mensagens()[0].Tipo, 1);
    EXPECT_EQ(r.Mensagens()[0].Texto, "Empresa: 0001 Empresa Um - AP 1  -  Não possui apuração no período informado!");
    // One page each for the two that print; none after the last.
    std::vector<std::string> paginas;
    // Only bands of the last pass are counted, otherwise a report that goes through several passes
    // would list its pages more than once.
    for (const auto* b : r.Bandas())
        if (b->banda == 36 && b->passada == r.Bandas().back()->passada)
            paginas.push_back(std::to_string(b->pagina));
    EXPECT_EQ(paginas, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(r.Rep().PaginasImpressas(), 2);
}

// 120 rows are more than one page holds, which forces a page end inside the block.
TEST_F(DeclaracaoAP, LongBlockRepeatsItsTitleAndHeaderOnTheNewPage) {
    Apurado(1);
    for (int i = 1; i <= 120; ++i)
        Linha("cdsIsenRed", i, {{"Codigo", std::to_string(i)}, {"Descr", "Redução"}, {"Valor", 1.0 * i}});
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    ASSERT_GE(r.Rep().PaginasImpressas(), 2);
    std::vector<int> novaPagina;
    for (const auto* b : r.Bandas())
        if (b->pagina == 2 && b->passada == r.Bandas().back()->passada && novaPagina.size() < 5)
            novaPagina.push_back(b->banda);
    // After bands 1 and 9 the new page repeats the block's title (10) and column header (23)
    // before it goes on with the lines (24).
    EXPECT_EQ(novaPagina, (std::vector<int>{1, 9, 10, 23, 24}));
    int linhas = 0;
    for (const auto& s : Bandas(r, {})) linhas += s == "24";
    // No row is lost or printed twice at the page end.
    EXPECT_EQ(linhas, 120);
}

// An establishment number that selects nothing ends quietly with zero pages. It does not even
// warn, unlike an existing establishment without an assessment.
TEST_F(DeclaracaoAP, NoEstablishmentPrintsNothing) {
    Apurado(1);
    Linha("cdsTotaisDI", 1, {{"Descr", "Total"}, {"ValFOB", 1.0}, {"ValCIF", 2.0}});
    auto r = Rodar("99");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_TRUE(r.Bandas().empty());
    EXPECT_TRUE(r.Mensagens().empty());
    EXPECT_EQ(r.Rep().PaginasImpressas(), 0);
}

TEST_F(DeclaracaoAP, AProviderFailureEndsTheRunAndFreesItsObjects) {
    Apurado(1);
    Apurado(2);
    Linha("cdsTotaisDI", 1, {{"Descr", "Total"}, {"ValFOB", 1.0}, {"ValCIF", 2.0}});
    // A row for a dataset name the statement does not have makes establishment 2 fail, while
    // establishment 1 has good data.
    Linha("Inexistente", 1, {{"Valor", 1.0}}, 2);
    auto r = Rodar("1;2");
    ASSERT_TRUE(r.Falhou());
    EXPECT_NE(r.Erro().find("Inexistente"), std::string::npos) << r.Erro();
    // The report must not keep a section handler after the failed run, since it could still reach
    // objects that the run has released.
    EXPECT_FALSE(r.Rep().AfterSection);
}

}  // namespace
