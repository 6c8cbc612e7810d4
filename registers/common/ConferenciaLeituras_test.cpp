// What both checks of the fiscal printers' readings do, run on each (the ECF
// exit postings and the Z readings): an empty cursor, the lines by rate of a
// reading and the totals by rate of its group, the groups by date and by
// printer, a new establishment and a new company (pages of its own numbered
// from 1, under its own registrations), the key beyond a double's precision;
// and the ECF check's surcharge and other IPI of the posting.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LeiturasTeste.h"
#include "NrwTestHost.h"

using nrwteste::TResultado;

namespace {

struct TConferencia {
    const char* plugin;
    bool z;
};
void PrintTo(const TConferencia& c, std::ostream* os) { *os << c.plugin; }

const std::vector<std::string> kLinhas = {"etiAliqiss", "etiBaseiss", "etiValoriss",
                                          "etiAliqicms", "etiBasecalculoicms", "etiValoricms"};

class ConferenciaLeituras : public ::testing::TestWithParam<TConferencia> {
protected:
    nrwteste::THostTeste host{GetParam().plugin};
    nrwteste::TLeiturasTeste f{host.Banco()};
    const bool z = GetParam().z;

    TResultado Rodar(const std::string& ordem = "1", const std::string& estabs = "1", const std::string& empresas = "1",
                     const std::string& fim = "31/01/2025") {
        auto r = host.Executar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", fim}, {"oStep_1", ordem}}, empresas,
                               estabs);
        EXPECT_FALSE(r.Falhou()) << r.Erro();
        return r;
    }
    long long Leitura(int estab, int impressora, const std::string& dia, double bruto, long long chave = 0) {
        return f.Leitura(estab, impressora, dia, bruto, z, 0, chave);
    }
    // The registrations and address of the company's establishment 1.
    void Registro(int empresa, int tipoInscr, const std::string& inscr, const std::string& ie) {
        if (!FAvenida) host.Banco().Sql("INSERT INTO TIPOLOGRAD (CODIGOTIPOLOGRAD, DESCRTIPOLOGRAD) VALUES ('AV', 'Avenida')");
        FAvenida = true;
        host.Banco().Sql("UPDATE ESTAB SET TIPOINSCR = :t, INSCRFEDERAL = :i, INSCRESTAD = :e, CODIGOTIPOLOGRAD = 'AV', "
                         "ENDERECOESTAB = 'Brasil', NUMENDERESTAB = '100', COMPLENDERESTAB = 'sala 2' WHERE "
                         "CODIGOEMPRESA = :m AND CODIGOESTAB = 1",
                         {tipoInscr, inscr, ie, empresa});
    }
    bool FAvenida = false;
    static std::vector<int> Numeros(const TResultado& r) {
        std::vector<int> out;
        for (const auto& p : r.Rep().Documento().paginas) out.push_back(p.numero);
        return out;
    }
};

const TConferencia kConferencias[] = {{"frEcfExitCheck", false}, {"frZReadingExitCheck", true}};

TEST_P(ConferenciaLeituras, AnEmptyCursorPrintsNothing) {
    f.Estab(1);
    const auto r = Rodar();
    EXPECT_TRUE(r.Rep().Documento().paginas.empty());
    EXPECT_TRUE(r.Bandas().empty());
}

// A reading's lines side by side (every amount shown, zeros too); the
// group's totals by rate in ascending order, one rate's lines added, 7 and
// 7.000000001 one rate; the group's totals its own readings'.
TEST_P(ConferenciaLeituras, LinesByRateAndTheGroupsTotals) {
    f.Estab(1);
    const long long a = Leitura(1, 1, "2025-01-02", 100);
    f.ICMS(1, a, 18, 100, 18, z).ICMS(1, a, 7, 50, 3.5, z).ISS(1, a, 5, 10, 0, z);
    const long long b = Leitura(1, 1, "2025-01-02", 200);
    f.ICMS(1, b, 18, 200, 36, z).ICMS(1, b, 7.000000001, 20, 1.4, z);
    const long long c = Leitura(1, 1, "2025-01-03", 30);
    f.ICMS(1, c, 12, 30, 3.6, z);
    const auto r = Rodar();
    EXPECT_EQ(r.Textos(10, kLinhas),
              (std::vector<std::string>{
                  "5,00|10,00|0,00|7,00|50,00|3,50", "|||18,00|100,00|18,00",  // reading a
                  "|||7,00|20,00|1,40", "|||18,00|200,00|36,00",                  // reading b
                  "5,00|10,00|0,00|7,00|70,00|4,90", "|||18,00|300,00|54,00",     // the 2nd of January
                  "|||12,00|30,00|3,60", "|||12,00|30,00|3,60"}));
    EXPECT_EQ(r.Textos(13, {"etiDescrTotal"}), (std::vector<std::string>{"Total em 02/01/2025", "Total em 03/01/2025"}));
    EXPECT_EQ(r.Textos(12, {"etiT1"}), (std::vector<std::string>{"300,00", "30,00"}));
    // Band 17 heads each group's totals by rate, and each page (ECF) or each
    // reading (Z).
    const auto bandas = r.NumerosDasBandas();
    EXPECT_EQ(std::count(bandas.begin(), bandas.end(), 17), z ? 3 + 2 : 1 + 2);
}

// By date two printers of one day are one group; by printer each is its
// own, titled with its code in three digits and its description.
TEST_P(ConferenciaLeituras, GroupsByDateOrByPrinter) {
    f.Estab(1).Impressora(1, 7);
    host.Banco().Sql("UPDATE IMPRESSORAFISCAL SET DESCRIMPRESSORAFISCAL = 'Balcão' WHERE CODIGOIMPRESSORAFISCAL = 7");
    Leitura(1, 1, "2025-01-02", 10);
    Leitura(1, 7, "2025-01-02", 20);
    Leitura(1, 1, "2025-01-03", 40);
    EXPECT_EQ(Rodar("1").Textos(13, {"etiDescrTotal"}),
              (std::vector<std::string>{"Total em 02/01/2025", "Total em 03/01/2025"}));
    const auto r = Rodar("0");
    EXPECT_EQ(r.Textos(13, {"etiDescrTotal"}),
              (std::vector<std::string>{"Total da Impressora Fiscal: 001 Caixa", "Total da Impressora Fiscal: 007 Balcão"}));
    EXPECT_EQ(r.Textos(12, {"etiT1"}), (std::vector<std::string>{"50,00", "20,00"}));
}

// A new establishment of the company closes the group on the same page; a
// new company closes it, ends the page and numbers its pages from 1, under
// its own establishment 1's registrations (a CPF masked, a blank state
// registration "000.000.000" left out).
TEST_P(ConferenciaLeituras, EstablishmentsAndCompanies) {
    nrwteste::TLeiturasTeste g(host.Banco(), 2);
    f.Estab(1).Estab(2);
    g.Estab(1);
    Registro(1, 2, "12345678000190", "110.042.490.114");
    Registro(2, 1, "12345678909", "000.000.000");
    Leitura(1, 1, "2025-01-02", 10);
    Leitura(2, 1, "2025-01-02", 20);
    g.Leitura(1, 1, "2025-01-02", 30, z, 0, 9001);
    const auto r = Rodar("1", "1;2", "1;2");
    EXPECT_EQ(r.Textos(12, {"etiT1"}), (std::vector<std::string>{"10,00", "20,00", "30,00"}));
    EXPECT_EQ(Numeros(r), (std::vector<int>{1, 1}));
    EXPECT_EQ(r.Textos(1, {"etiCNPJ", "etiInscricao", "etiEndereco"}),
              (std::vector<std::string>{"12.345.678/0001-90|110.042.490.114|Avenida Brasil 100 - sala 2",
                                        "123.456.789-09||Avenida Brasil 100 - sala 2"}));
    // The second company's page starts with its reading.
    const auto bandas = r.Bandas();
    const auto segunda = std::find_if(bandas.begin(), bandas.end(), [](const auto* b) { return b->pagina == 2; });
    ASSERT_NE(segunda, bandas.end());
    const auto primeira9 = std::find_if(segunda, bandas.end(), [](const auto* b) { return b->banda == 9; });
    ASSERT_NE(primeira9, bandas.end());
    EXPECT_EQ(std::count_if(segunda, primeira9, [](const auto* b) { return b->banda == 12; }), 0);
}

// A company's last block that runs onto a new page keeps the company's
// header there; the next company's pages follow, numbered from 1.
TEST_P(ConferenciaLeituras, ACompanysLastBlockOnANewPageUnderItsOwnHeader) {
    nrwteste::TLeiturasTeste g(host.Banco(), 2);
    f.Estab(1);
    g.Estab(1);
    Registro(1, 2, "12345678000190", "1");
    Registro(2, 2, "98765432000198", "2");
    const long long a = Leitura(1, 1, "2025-01-02", 10);
    for (int aliq = 1; aliq <= 30; ++aliq) f.ICMS(1, a, aliq, aliq, aliq / 100.0, z);
    g.Leitura(1, 1, "2025-01-02", 30, z, 0, 9001);
    const auto r = Rodar("1", "1", "1;2");
    EXPECT_EQ(Numeros(r), (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(r.Textos(1, {"etiCNPJ"}),
              (std::vector<std::string>{"12.345.678/0001-90", "12.345.678/0001-90", "98.765.432/0001-98"}));
}

// A key a double cannot hold finds its own lines, not its neighbour's.
TEST_P(ConferenciaLeituras, AKeyBeyondADoublesPrecision) {
    f.Estab(1);
    const long long grande = 9007199254740993LL;
    Leitura(1, 1, "2025-01-02", 10, grande);
    Leitura(1, 1, "2025-01-02", 20, grande - 1);
    f.ICMS(1, grande, 18, 10, 1.8, z).ICMS(1, grande - 1, 12, 20, 2.4, z);
    const auto r = Rodar();
    const auto linhas = r.Textos(10, {"etiAliqicms", "etiBasecalculoicms"});
    ASSERT_GE(linhas.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(linhas.begin(), linhas.begin() + 2),
              (std::vector<std::string>{"18,00|10,00", "12,00|20,00"}));
}

INSTANTIATE_TEST_SUITE_P(Conferencias, ConferenciaLeituras, ::testing::ValuesIn(kConferencias),
                         [](const auto& i) { return std::string(i.param.plugin); });

// The ECF check: the posting's surcharge and other IPI beside the reading
// and in the group's totals; a reading without its posting shows none.
TEST(ConferenciaECF, ThePostingsSurchargeAndOtherIpi) {
    nrwteste::THostTeste host{"frEcfExitCheck"};
    nrwteste::TLeiturasTeste f{host.Banco()};
    f.Estab(1);
    const long long a = f.Leitura(1, 1, "2025-01-02", 100);
    f.Leitura(1, 1, "2025-01-02", 50);
    host.Banco().Sql("INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, DATALCTOFIS, NUMERONF, "
                     "ACRESCIMOFINANCEIRO, OUTRASIPI) VALUES (1, 1, :k, '2025-01-02', 1, 1234.5, 6)",
                     {a});
    const auto r = host.Executar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/01/2025"}, {"oStep_1", "1"}}, "1",
                                 "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(r.Textos(9, {"etiTOTALBRUTO", "etipAcrescimofinanceiro", "etipOutrasIpi"}),
              (std::vector<std::string>{"100,00|1.234,50|6,00", "50,00||"}));
    EXPECT_EQ(r.Textos(12, {"etiT7", "etiT8"}), std::vector<std::string>{"1.234,50|6,00"});
}

}  // namespace
