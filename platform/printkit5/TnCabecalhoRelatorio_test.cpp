/*
 * Checks the header texts that TnCabecalhoRelatorio writes into the report's parameters, and where
 * its column band lands among the printed bands. The first test reads the parameters back after
 * each Executar, and the second runs the report and compares the bands in its trace.
 */
#include "TnCabecalhoRelatorio.h"

#include <gtest/gtest.h>

#include "TnrwReport.h"
#include "testing/BancoTemporario.h"

namespace {
class Cabecalho : public ::testing::Test {
protected:
    // Establishment 2 has an empty number and district, so its address shows whether separators
    // are left out with them. Both rows have TIPOINSCR 2, which the first test expects to be
    // labelled CNPJ.
    nrwteste::TBancoTemporario banco{
        "CREATE TABLE EMPRESA (CODIGOEMPRESA INTEGER, NOMEEMPRESA VARCHAR(100));"
        "CREATE TABLE ESTAB (CODIGOEMPRESA INTEGER, CODIGOESTAB INTEGER, NOMEESTAB VARCHAR(100), TIPOINSCR SMALLINT,"
        " INSCRFEDERAL VARCHAR(20), ENDERECOESTAB VARCHAR(100), NUMENDERESTAB VARCHAR(10), BAIRROESTAB VARCHAR(60),"
        " SIGLAESTADO CHAR(2), CODIGOMUNIC INTEGER);"
        "CREATE TABLE MUNICIPIO (SIGLAESTADO CHAR(2), CODIGOMUNIC INTEGER, NOMEMUNIC VARCHAR(60));"
        "INSERT INTO EMPRESA VALUES (1, 'Empresa Um');"
        "INSERT INTO ESTAB VALUES (1, 1, 'Matriz', 2, '12345678000190', 'Rua A', '10', 'Centro', 'SP', 1),"
        " (1, 2, 'Filial', 2, '12345678000270', 'Rua B', '', '', 'RS', 2);"
        "INSERT INTO MUNICIPIO VALUES ('SP', 1, 'São Paulo'), ('RS', 2, 'Porto Alegre');"};
};

TnrwDefinicao Def() {
    return TnrwDefinicao::Ler(R"({"report": "frCab", "title": "Relatório de teste", "bands": [
        {"number": 1, "height": 20}, {"number": 9, "height": 10}, {"number": 10, "height": 10}]})",
                              "frCab.report.json");
}
}  // namespace

TEST_F(Cabecalho, OneEstablishmentShowsItselfSeveralTheSelection) {
    TnrwReport rep(Def());
    TnCabecalhoRelatorio c(&rep, TnOpcoesCabecalho{.Opcao5 = true, .Estabelecimentos = "2"});
    c.Executar(1);
    // Looks the parameter up at each call, so the same lambda serves after every Executar.
    auto v = [&](const char* n) { return rep.GetParams()->GetValues(n); };
    EXPECT_EQ(v("cabEmpresa"), "Empresa Um");
    EXPECT_EQ(v("cabEstab"), "Estabelecimento: 0002 - Filial");
    EXPECT_EQ(v("cabInscricao"), "CNPJ: 12.345.678/0002-70");
    EXPECT_EQ(v("cabEndereco"), "Rua B");
    EXPECT_EQ(v("cabMunicipio"), "Porto Alegre - RS");
    EXPECT_EQ(v("cabTitulo"), "RELATÓRIO DE TESTE");
    c.SetCodigoEstab("1;2");
    c.Executar(1);
    EXPECT_EQ(v("cabEstab"), "Estabelecimentos: 1;2");
    // With several establishments selected the label lists the codes, yet the address is still
    // that of one of them, establishment 1.
    EXPECT_EQ(v("cabEndereco"), "Rua A, 10 - Centro");
    c.SetCodigoEstab("");
    c.Executar(1);
    EXPECT_EQ(v("cabEstab"), "Estabelecimentos: todos");
    c.Executar(9);  // an unknown company clears the header
    EXPECT_EQ(v("cabEmpresa"), "");
}

TEST_F(Cabecalho, ColumnHeaderBandUnderEveryPageHeader) {
    TnrwReport rep(Def());
    TnCabecalhoRelatorio c(&rep, TnOpcoesCabecalho{.Individual = true, .Opcao5 = true, .BandaColunas = 10, .Estabelecimentos = "1"});
    struct TUsa : rtl::TObject {
        TnCabecalhoRelatorio& c;
        explicit TUsa(TnCabecalhoRelatorio& cab) : c(cab) {}
        void Depois(rtl::TObject*, int s) {
            // Limits the call to the page header, section 1, so the column band is not requested
            // again after the other sections.
            if (s == 1) c.ImpressaoCabecalho();
        }
    } usa(c);
    rep.AfterSection = TSectionEvent(&usa, &TUsa::Depois);
    rep.Executar([&] { rep.RepPrintSection(9); });
    std::vector<int> bandas;
    for (const auto* b : rep.Trace().Bandas()) bandas.push_back(b->banda);
    // Only section 9 is asked for: the page header, 1, comes before it, and the handler puts band
    // 10 between the two.
    EXPECT_EQ(bandas, (std::vector<int>{1, 10, 9}));
}
