// The AP book: the DIAP assessment quadro by debits, credits and balances,
// the ICMS to pay by kind, by print model; the signature parameters.
#include <gtest/gtest.h>

#include "AssinaturasTeste.h"
#include "NrwTestHost.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

// Runs the book over two months in both print models and turns its bands into short strings.
// January holds the difficult assessment rows and February none, so one run covers both the
// grouping and the empty case.
class LivroAP : public ::testing::Test {
protected:
    THostTeste host{"frIcmsLedgerAP"};

    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz");
        // Both months have the same CFOP row because Apuracao finds the start of an assessment by
        // the end of a CFOP block. January's types come as 1, 2, 3, 1, 3, 4, 2, 5, which tests the
        // filter, a returning type and an untitled one.
        b.Sql("INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, FRENTEVERSO, "
              "TIPOIMPNUMERACAO) VALUES (1, 1, 6, 1, 1, 0, 1);"
              "INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) VALUES "
              "(1, 1, 1, '2025-01-01', '2025-01-31'), (1, 1, 1, '2025-02-01', '2025-02-28');"
              "INSERT INTO DP_FISDPGERARDIAP_PERIODO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO) VALUES "
              "(1, 1, '2025-01-01'), (1, 1, '2025-02-01');"
              "INSERT INTO DP_FISDPGERARDIAP_CFOP (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, TABELA, SEQ, CODIGOCFOP, "
              "DESCRCFOP, CODCONTABIL, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO, ISENTASIMPOSTO, "
              "OUTRASIMPOSTO) VALUES (1, 1, '2025-01-01', 'S', 1, '5102', 'Venda', 3110, 100, 100, 18, 0, 0), "
              "(1, 1, '2025-02-01', 'S', 1, '5102', 'Venda', 3110, 100, 100, 18, 0, 0);"
              // January: every type, a type seen before coming back, a type without title.
              "INSERT INTO DP_FISDPGERARDIAP_APURACAO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, DESCR, TIPO, VALOR) "
              "VALUES (1, 1, '2025-01-01', 1, 'Interno', 1, 9), (1, 1, '2025-01-01', 2, 'Débitos', 2, 18), "
              "(1, 1, '2025-01-01', 3, 'Créditos', 3, 5), (1, 1, '2025-01-01', 4, 'Interno B', 1, 1), "
              "(1, 1, '2025-01-01', 5, 'Estorno', 3, 1.5), (1, 1, '2025-01-01', 6, 'Saldo devedor', 4, 1234.5), "
              "(1, 1, '2025-01-01', 7, 'Outro débito', 2, 2), (1, 1, '2025-01-01', 8, 'Extra', 5, 7);"
              "INSERT INTO DP_FISDPGERARDIAP_RECOLHIMENTO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, DESCR, VALNORMAL, "
              "VALIMPORTACAO, VALDIFALIQIMOB, VALDIFALIQMAT, VALSUBSTRIB) VALUES (1, 1, '2025-01-01', 1, 'ICMS a recolher', "
              "1234.5, 1, 2, 3, 4)");
    }

    // The model is "1" for graphic and "0" for text. Terms and movement are switched off in both.
    TResultado Rodar(const std::string& modelo) {
        return host.Executar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", "28/02/2025"}, {"ReportFor", modelo},
                              {"pImprimirTermos", "0"}, {"pImprimirMovimento", "0"}});
    }

    // The bands after each CFOP block's end: "T:title",
    // "L:text=value|aux", "R" a rule, "E" the end of a group (text), "H"
    // the complementary header, "C:detail|normal|…|ST".
    static std::vector<std::string> Apuracao(const TResultado& r, bool grafico) {
        // Walks the bands with two flags: em says that the assessment is being collected, and
        // fimDoBloco that the last movement band seen was a CFOP row.
        std::vector<std::string> out;
        // The same number means different things by model: 10 is a title in graphic but a CFOP row
        // in text, and 15 is the complementary header in graphic but a group's end in text.
        const int titulo = grafico ? 10 : 13, linha = grafico ? 11 : 14, cab = grafico ? 15 : 20, info = grafico ? 16 : 21;
        const int linhaCFOP = grafico ? 9 : 10;
        bool em = false, fimDoBloco = false;
        for (const auto* b : r.Bandas()) {
            // Page headers are passed over without touching the flags, so a page break inside the
            // quadro does not end the collection.
            if (b->banda == 1) continue;
            // A movement band stops the collection, which is how February's block separates itself
            // from January's assessment.
            if (b->banda == 8 || b->banda == linhaCFOP || (!grafico && b->banda == 9)) {
                em = false;
                fimDoBloco = b->banda == linhaCFOP;
                continue;
            }
            if (!em) {
                // The band 12 that closes the CFOP block switches collection on and is not
                // recorded itself; a band 12 with no CFOP row before it is ignored.
                em = b->banda == 12 && fimDoBloco;
                continue;
            }
            if (b->banda == titulo) out.push_back("T:" + b->Var("pTipoResumo"));
            else if (b->banda == linha) out.push_back("L:" + b->Var("pTexto") + "=" + b->Var("pValor") + "|" + b->Var("pAuxiliar"));
            else if (b->banda == 12) out.push_back("R");
            else if (!grafico && b->banda == 15) out.push_back("E");
            else if (b->banda == cab) out.push_back("H");
            else if (b->banda == info)
                out.push_back("C:" + b->Var("pDetalhamento") + "|" + b->Var("pNormal") + "|" + b->Var("pImportacao") + "|" +
                              b->Var("pDifAliqImob") + "|" + b->Var("pDifAliqMater") + "|" + b->Var("pSubsTribut"));
        }
        return out;
    }
};

}  // namespace

TEST_F(LivroAP, DiapQuadroWithComplementaryInformationByPrintModel) {
    const std::string deb = "T:D É B I T O  D O  I M P O S T O", cred = "T:C R É D I T O  D O  I M P O S T O",
                      saldos = "T:A P U R A Ç Ã O  D O S  S A L D O S";
    for (bool grafico : {true, false}) {
        SCOPED_TRACE(grafico ? "gráfico" : "texto");
        auto r = Rodar(grafico ? "1" : "0");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        // The graphic title has its rule; a group closes with 12 or 15.
        const std::string fim = grafico ? "R" : "E";
        std::vector<std::string> esperado;
        // In the graphic model a rule follows the title at once, so an "R" here is not the end of
        // a group.
        auto titulo = [&](const std::string& t) {
            esperado.push_back(t);
            if (grafico) esperado.push_back("R");
        };
        titulo(deb);
        // The part after the bar is pAuxiliar, which carries the row's type, here 2.
        esperado.push_back("L:Débitos=18,00|2");
        esperado.push_back(fim);
        // "Interno B" of type 1 is stored between these two credits, yet they share one title
        // because the filter removes it.
        titulo(cred);
        esperado.push_back("L:Créditos=5,00|3");
        esperado.push_back("L:Estorno=1,50|3");
        esperado.push_back(fim);
        titulo(saldos);
        esperado.push_back("L:Saldo devedor=1.234,50|4");
        esperado.push_back(fim);
        // Back to a type seen before: its title again; another type, no title text.
        titulo(deb);
        esperado.push_back("L:Outro débito=2,00|2");
        esperado.push_back(fim);
        titulo("T:");
        esperado.push_back("L:Extra=7,00|5");
        // The last group closes with band 12 in both models, and text adds its 15; between groups
        // text prints the 15 alone.
        esperado.push_back("R");
        if (!grafico) esperado.push_back("E");
        esperado.push_back("H");
        esperado.push_back("C:ICMS a recolher|1.234,50|1,00|2,00|3,00|4,00");
        // February: no assessment lines, only the closing band, and the header.
        esperado.push_back("R");
        if (!grafico) esperado.push_back("E");
        // The header comes without any "C:" line, as February has no rows of ICMS to pay.
        esperado.push_back("H");
        EXPECT_EQ(Apuracao(r, grafico), esperado);
        // The page header's value of the text model.
        EXPECT_EQ(r.Rep().PageHeaderValue, grafico ? 0 : 144);
    }
}

TEST_F(LivroAP, SignatureParametersFollowTheTerms) {
    // In the rows, the first flag is true exactly when the first value is "1", and the second
    // needs both values to be "1". The last row repeats the "1", "0" case under pAssinCont instead
    // of pImprimirTermos.
    nrwteste::VerificarAssinaturas(host, "TfrIcmsLedgerAP", "[versao: 1.0.0.0]",
                                   {{"1", "1", "pImprimirTermos", true, true},
                                    {"1", "0", "pImprimirTermos", true, false},
                                    {"0", "1", "pImprimirTermos", false, false},
                                    {"1", "0", "pAssinCont", true, false}});
}
