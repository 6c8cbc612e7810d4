// The tax options of two companies up to 31/12/2025: the first with an SP
// head office, an AP branch and options of an establishment it no longer
// has; the second with a PE establishment under SEF II.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NrwTestHost.h"

namespace nrwteste {
namespace {

using TLinhas = std::vector<std::string>;

class OpcoesTributarias : public ::testing::Test {
protected:
    THostTeste host{"frTaxOptions"};

    void SetUp() override {
        auto& b = host.Banco();
        b.Sql("INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO, CODIGOESTAD) VALUES ('AP', 'Amapá', 16), "
              "('PE', 'Pernambuco', 26)");
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz", "SP");
        b.Estab(1, 2, "Filial", "AP");
        b.Empresa(2, "Empresa Dois");
        b.Estab(2, 1, "Sede", "PE", 1, "12345678909");
        b.Sql("UPDATE ESTAB SET INSCRESTAD = '110.042.490.114', CODIGOMUNIC = 3550308 WHERE CODIGOEMPRESA = 1;"
              "UPDATE ESTAB SET INSCRESTAD = '0321418-40' WHERE CODIGOEMPRESA = 2;"
              "INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC) VALUES ('SP', 3550308, 'São Paulo');"
              "INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, DESCRIMPOSTO) VALUES (101, 0, 'ICMS próprio'), "
              "(201, 0, 'ISS'), (301, 1, 'IPI mensal'), (401, 0, 'Simples Nacional')");
    }

    TResultado Rodar(const std::string& tipo, const TParams& extra = {}, const std::string& empresas = "1;2") {
        return host.Executar(
            Mesclar({{"pTipoImposto", tipo}, {"pDataBase", "31/12/2025"}, {"pModelo", "2"}}, extra), empresas,
            "1");
    }
};

// The header lines of the two companies.
const std::string um = "8 Empresa: 0001  Empresa Um, 12.345.678/0001-90";
const std::string dois = "8 Empresa: 0002  Empresa Dois, 123.456.789-09";

// "8 header" and "9 value | value ..." (the values the option line shows).
TLinhas Linhas(const TResultado& r) {
    TLinhas out;
    for (const auto* b : r.Bandas()) {
        if (b->banda == 8) out.push_back("8 " + b->Var("RTexto"));
        if (b->banda != 9) continue;
        std::string linha = "9";
        for (const auto& [nome, valor] : b->variaveis)
            if (!valor.empty()) linha += (linha == "9" ? " " : " | ") + valor;
        out.push_back(linha);
    }
    return out;
}

// The establishments' options, by establishment and date, up to the base
// date: a header line per establishment, the lines of the rows it opted in
// and a blank line; the AP branch shows no establishment kind; an
// establishment the company no longer has, no identification.
TEST_F(OpcoesTributarias, IcmsOptionsOfEachEstablishment) {
    host.Banco().Sql(
        "INSERT INTO OPCAOICMSSP (CODIGOEMPRESA, CODIGOESTAB, DATAOPCAO, DATAICMSSP, APURAICMSSP, PORTEEMPRESA, "
        "TIPOESTABELECIMENTO, REGIMEAPURACAO, CODIGOIMPOSTOICMS, VARIACAOIMPOSTOICMS) VALUES "
        "(1, 1, '2024-01-01', '2024-01-01', '1', 2, 1, 1, 101, 0), (1, 1, '2025-06-01', '2025-06-01', '0', 2, 1, 1, 101, 0), "
        "(1, 1, '2026-01-01', '2026-01-01', '1', 3, 1, 2, 101, 0);"
        "INSERT INTO OPCAOICMSOUTROS (CODIGOEMPRESA, CODIGOESTAB, DATAICMSOUTROS, APURAICMSOUTROS, PORTEEMPRESA, "
        "TIPOESTABELECIMENTO, REGIMEAPURACAO, CODIGOIMPOSTOICMS, VARIACAOIMPOSTOICMS) VALUES "
        "(1, 2, '2024-02-01', '1', 4, 2, 2, 101, 0), (1, 9, '2024-03-01', '1', NULL, NULL, 7, 102, NULL);"
        "INSERT INTO OPCAOICMSPE (CODIGOEMPRESA, CODIGOESTAB, DATAOPCAO, DATAICMSPE, APURAICMSPE, TIPOAPURACAO, "
        "TIPOESTABELECIMENTO, CODIGOIMPOSTOICMS, VARIACAOIMPOSTOICMS) VALUES (2, 1, '2023-05-01', '2023-05-01', '1', 2, 3, 101, 0)");
    auto r = Rodar("1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r),
              (TLinhas{"8 Empresa: 1  1 - Matriz, SP, 110.042.490.114",
                       "9 Sim | 01/01/2024 | 101/0  ICMS próprio | Único | "
                       "RPA(Regime Periódico de Apuração) / EPP (Empresa de Pequeno Porte)",
                       "8 ", "8 Empresa: 1  2 - Filial, AP, 110.042.490.114",
                       "9 Sim | 01/02/2024 | 101/0  ICMS próprio | Normal / Normal", "8 ", "8 Empresa: 1",
                       "9 Sim | 01/03/2024 | 102 | Bares e Restaurantes", "8 ",
                       "8 Empresa: 2  1 - Sede, PE, 0321418-40,  SEF II", "9 Sim | 01/05/2023 | 101/0  ICMS próprio | Centralizador",
                       "8 "}));

    // Model 1: a header before each row, also one it does not list; the
    // state chosen lists its table alone.
    r = Rodar("1", {{"pModelo", "1"}, {"pEstado", " sp "}}, "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (TLinhas{"8 Empresa: 1  1 - Matriz, SP, 110.042.490.114",
                                  "9 Sim | 01/01/2024 | 101/0  ICMS próprio | Único | "
                                  "RPA(Regime Periódico de Apuração) / EPP (Empresa de Pequeno Porte)",
                                  "8 Empresa: 1  1 - Matriz, SP, 110.042.490.114", "8 "}));
}

// The ISSQN header names the municipality, the IPI one the federal
// registration; the period and regime texts of their codes.
TEST_F(OpcoesTributarias, IssqnAndIpiOptions) {
    host.Banco().Sql(
        "INSERT INTO OPCAOISSQN (CODIGOEMPRESA, CODIGOESTAB, DATAISSQN, APURAISSQN, PERIODOAPUISSQN, REGIMEESTIMAFIXA, "
        "CODIGOIMPOSTO, VARIACAOIMPOSTO) VALUES (1, 1, '2024-01-01', 1, 3, 1, 201, 0), (1, 2, '2024-01-01', 1, 2, 0, 201, 0);"
        "INSERT INTO OPCAOIPI (CODIGOEMPRESA, CODIGOESTAB, DATAIPI, APURAIPI, PERIODOAPUIPI, CODIGOIMPOSTO, "
        "VARIACAOIMPOSTO) VALUES (1, 1, '2022-01-01', 1, 3, 301, 1)");
    struct Caso {
        const char* tipo;
        TLinhas linhas;
    };
    const Caso casos[] = {
        {"2",
         {"8 Empresa: 1  1 - Matriz, São Paulo / SP", "9 Sim | 01/01/2024 | 201/0  ISS | Mensal | Est. Fixa", "8 ",
          "8 Empresa: 1  2 - Filial, AP", "9 Sim | 01/01/2024 | 201/0  ISS | Quinzenal | Normal", "8 "}},
        {"10", {"8 Empresa: 1  1 - Matriz, 12.345.678/0001-90", "9 Sim | 01/01/2022 | 301/1  IPI mensal | Mensal", "8 "}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        auto r = Rodar(c.tipo);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Linhas(r), c.linhas);
    }
}

// The company's options: the company's header, a line a row up to the base
// date ("Não" and the date alone for a row it did not opt in) and a blank
// line; a company without rows prints nothing.
TEST_F(OpcoesTributarias, CompanyOptionsOfEachKind) {
    host.Banco().Sql(
        "INSERT INTO OPCAOSIMPLESFEDERAL (CODIGOEMPRESA, DATASIMPLESFEDERAL, APURASIMPLESFEDERAL, TIPOEMPRESA) VALUES "
        "(1, '2020-01-01', 1, 2), (1, '2022-01-01', 0, 2);"
        "INSERT INTO OPCAOLUCROPRESUMIDO (CODIGOEMPRESA, DATALUCROPRESUMIDO, APURALUCROPRESUMIDO, TIPOEMPRESA, "
        "PERIODOAPUIRPJCSLL, CODIGOIMPOSTOPISFAT, VARIACAOIMPOSTOPISFAT, CODIGOIMPOSTOCOFINSFAT, CODIGOIMPOSTOCSLL, "
        "VARIACAOIMPOSTOCSLL, CODIGOIMPOSTOIRPJ, VARIACAOIMPOSTOIRPJ, CODIGOIMPOSTOIRPJ2, VARIACAOIMPOSTOIRPJ2) VALUES "
        "(1, '2023-01-01', 1, 2, 2, 8109, 2, 2172, 2372, 1, 2089, 1, 3373, 2), "
        "(2, '2023-01-01', 1, 1, 1, NULL, NULL, NULL, 2372, NULL, 2089, NULL, 3373, 2);"
        "INSERT INTO OPCAOLUCROREAL (CODIGOEMPRESA, DATALUCROREAL, APURALUCROREAL, REGIMEAPUPISCOFINS, APURAPISFAT, "
        "CODIGOIMPOSTOPISFAT, VARIACAOIMPOSTOPISFAT, CODIGOIMPOSTOPISCUM, VARIACAOIMPOSTOPISCUM, APURACOFINSFAT, "
        "CODIGOIMPOSTOCOFINSFAT, VARIACAOIMPOSTOCOFINSFAT) VALUES (1, '2024-01-01', 1, 2, 1, 6912, 1, 8109, NULL, 0, "
        "5856, 1), (1, '2025-01-01', 1, 1, 0, NULL, NULL, NULL, NULL, 1, 5856, NULL);"
        "INSERT INTO OPCAOSSIMPLESFEDERAL (CODIGOEMPRESA, DATASSIMPLESFEDERAL, APURASSIMPLESFEDERAL, TIPOEMPRESA, "
        "ICMSFIXO, ISSQNFIXO, VALORICMS, VALORISSQN, REGIMEAPURACAO) VALUES (2, '2021-01-01', 1, 1, 1, 2, 700, 1500, 2);"
        "INSERT INTO OPCAOLALUR (CODIGOEMPRESA, DATALALUR, APURALALUR, REGIMEAPURACAO, APURAIRPJ, CODIGOIMPOSTOIRPJ, "
        "VARIACAOIMPOSTOIRPJ, APURACSLL, CODIGOIMPOSTOCSLL, VARIACAOIMPOSTOCSLL) VALUES "
        "(1, '2024-04-01', 1, 2, 1, 2362, 1, 0, NULL, NULL);"
        "INSERT INTO OPCAOCONTPATRONAL (CODIGOEMPRESA, DATACONTPATRONAL, APURACONTPATRONAL, CODIGOIMPOSTOTIC, "
        "VARIACAOIMPOSTOTIC, CODIGOIMPOSTOCOMERCIO, VARIACAOIMPOSTOCOMERCIO) VALUES (1, '2024-01-01', 0, 2985, 1, 1138, 1)");
    struct Caso {
        const char* tipo;
        TLinhas linhas;
    };
    const Caso casos[] = {
        {"30", {um, "9 Sim | 01/01/2020 | Empresa de Pequeno Porte", "9 Não | 01/01/2022", "8 "}},
        {"31",
         {um, "9 Sim | 01/01/2023 | Empresa de Pequeno Porte | 8109/2 | 2172 | Mensal | 2372/1 | 2089/1 | Trimestral", "8 ",
          // A company of type 1 pays the second IRPJ.
          dois, "9 Sim | 01/01/2023 | Microempresa | 2372 | 3373/2 | Mensal", "8 "}},
        {"32",
         {um, "9 Sim | 01/01/2024 | Não-Cumulativo e Cumulativo | Sim | Não | 6912/1 | 8109 | 5856/1",
          "9 Sim | 01/01/2025 | Não-Cumulativo | Não | Sim | 5856", "8 "}},
        {"33", {dois, "9 Sim | 01/01/2021 | Caixa | Microempresa | Junto SIMPLES | Fixo | 1.500,00", "8 "}},
        {"34", {um, "9 Sim | 01/04/2024 | Trimestral | Sim | 2362 / 1 | Não |  / ", "8 "}},
        // Whatever its flag, with the pairs the row lacks as " / ".
        {"45", {um, "9 Não | 01/01/2024 | 2985 / 1 | 1138 / 1 |  / ", "8 "}},
        // A kind the report does not list.
        {"5", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        auto r = Rodar(c.tipo);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Linhas(r), c.linhas);
    }
    // Model 1: the header before each row it opted in, and nothing for the
    // others.
    auto r = Rodar("30", {{"pModelo", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (TLinhas{um, "9 Sim | 01/01/2020 | Empresa de Pequeno Porte", "8 "}));
}

// The form of taxation and the incidence chosen hold for every company of
// the run, though the option line writes variables of their names.
TEST_F(OpcoesTributarias, EcfAndEfdOfTheChosenFormForEveryCompany) {
    host.Banco().Sql(
        "INSERT INTO OPCAOECF (CODIGOEMPRESA, DATAECF, APURAECF, FORMATRIBUTLUCRO, PERIODOAPURACAO) VALUES "
        "(1, '2024-01-01', 1, 1, 2), (1, '2025-01-01', 1, 5, 1), (2, '2024-01-01', 1, 1, 1), (2, '2025-01-01', 1, 5, 2);"
        "INSERT INTO OPCAOEFD (CODIGOEMPRESA, DATAEFD, APURAEFD, INCIDENCIATRIBUTARIA, CODIGOIMPOSTOPISNCUM, "
        "VARIACAOIMPOSTOPISNCUM, CODIGOIMPOSTOPISCUM, VARIACAOIMPOSTOPISCUM, CODIGOIMPOSTOCOFINSNCUM, "
        "VARIACAOIMPOSTOCOFINSNCUM) VALUES (1, '2024-01-01', 0, 3, NULL, NULL, NULL, NULL, NULL, NULL), "
        "(1, '2025-01-01', 1, 3, 6912, 1, 8109, 2, 5856, 1), (1, '2025-02-01', 1, 1, 6912, 1, NULL, NULL, NULL, NULL), "
        "(2, '2024-01-01', 1, 1, NULL, NULL, NULL, NULL, NULL, NULL), (2, '2025-01-01', 1, 3, NULL, NULL, NULL, NULL, NULL, NULL)");
    auto r = Rodar("71", {{"pFormaTributacao", "5"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (TLinhas{um, "9 Sim | 01/01/2025 | Lucro presumido | Mensal", "8 ", dois,
                                  "9 Sim | 01/01/2025 | Lucro presumido | Trimestral", "8 "}));
    r = Rodar("76", {{"pIncidenciaTributaria", "3"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (TLinhas{um, "9 Não | 01/01/2024", "9 Sim | 01/01/2025 | Não-Cumalativo e Cumulativo | 6912 / 1 | 8109/2 | 5856/1",
                                  "8 ", dois, "9 Sim | 01/01/2025 | Não-Cumalativo e Cumulativo |  / ", "8 "}));
}

// A base date or a kind missing stops the run before anything prints.
TEST_F(OpcoesTributarias, RefusesARunWithoutBaseDateOrKind) {
    struct Caso {
        TParams params;
        const char* erro;
    };
    const Caso casos[] = {
        {{{"pDataBase", ""}}, "Data Inválida!"},
        {{{"pDataBase", "31/02/2025"}}, "Data Inválida!"},
        {{{"pTipoImposto", ""}}, "Tipo imposto não informado internamente."},
        {{{"pTipoImposto", "0"}}, "Tipo imposto não informado internamente."},
        {{{"pTipoImposto", "ICMS"}}, "Tipo imposto não informado internamente."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.erro);
        auto r = host.Executar(Mesclar({{"pTipoImposto", "1"}, {"pDataBase", "31/12/2025"}}, c.params), "1", "1");
        ASSERT_TRUE(r.Falhou());
        EXPECT_EQ(r.Erro(), c.erro);
        EXPECT_TRUE(r.Bandas().empty());
    }
}

}  // namespace
}  // namespace nrwteste
