// The monthly closing map on a small fixture: company 1 with establishments
// 1 (SP) and 2 (RS), company 2 with establishment 5 (SC) alone; TOTALCFOP
// sums of the demonstratives' codes. The run over establishments and
// months, the parameters, the page header, the section head repeated on a
// new page and the demonstratives' sums worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "AoSair.h"
#include "DateUtils.h"
#include "Exception.h"
#include "NrwTestHost.h"
#include "../../federal/common/testing/ContribuicaoPatronalCasos.h"
#include "../../federal/common/testing/FichasDACONCasos.h"
#include "../../federal/common/testing/FichasLALURCasos.h"
#include "Nutilform.h"
#include "TnFisDPListarLctoFisTotal.h"
#include "TnProvedorTabelas.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;
using nrwteste::Mesclar;

namespace {

class MapaFechamento : public ::testing::Test {
protected:
    THostTeste host{"frMonthlyClosingMap"};

    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Empresa(2, "Empresa Dois");
        b.Estab(1, 1, "Matriz", "SP");
        b.Estab(1, 2, "Filial RS", "RS");
        b.Estab(2, 5, "Unica SC", "SC");
        b.Sql("UPDATE ESTAB SET APELIDOESTAB = NOMEESTAB, INSCRESTAD = '1234567' || CODIGOESTAB;"
              "UPDATE ESTAB SET INSCRMUNIC = '998877' WHERE CODIGOESTAB = 2");
    }
    void Total(int empresa, int estab, const char* mes, int codigo, double valor, int cfop = 5102) {
        host.Banco().Sql("INSERT INTO TOTALCFOP (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, DATAFINAL, CODIGOCFOP, "
                         "TIPOIMPOSTO, CODIGOOPERACAOFIS, VALORTOTAL) VALUES (:e, :s, :i, :i, :c, 1, :o, :v)",
                         {empresa, estab, mes, cfop, codigo, valor});
    }
    TResultado Rodar(const std::string& ini, const std::string& fim, const std::string& estab = "1",
                     const std::string& empresa = "1") {
        return host.Executar({{"pCompetInicial", ini}, {"pCompetFinal", fim}}, empresa, estab);
    }
    // "page/band:values" of each band but the page header's; band 1 shows
    // its month and registrations, band 10 its subtitle, the lines their
    // cells.
    static std::vector<std::string> Impresso(const TResultado& r) {
        std::vector<std::string> out;
        for (const auto* b : r.Bandas()) {
            if (b->banda == 8) continue;
            std::string s = std::to_string(b->pagina) + "/" + std::to_string(b->banda);
            const std::vector<std::string> vars =
                b->banda == 1    ? std::vector<std::string>{"RPeriodo", "pInscrEstad", "pInscrMunic"}
                : b->banda == 10 ? std::vector<std::string>{"RSubTitulo"}
                : b->banda == 16 ? std::vector<std::string>{"C1", "C2", "C3", "C4"}
                : b->banda == 17 ? std::vector<std::string>{"R1", "R2", "R3", "R4", "R5"}
                                 : std::vector<std::string>{};
            std::string t;
            for (const auto& v : vars)
                for (const auto& [nome, valor] : b->variaveis)
                    if (nome == v) t += (t.empty() ? ":" : "|") + valor;
            out.push_back(s + t);
        }
        return out;
    }
    static std::vector<std::string> Paginas(const TResultado& r) {
        std::vector<std::string> out;
        for (const auto& s : Impresso(r))
            if (s.find("/1:") != std::string::npos) out.push_back(s);
        return out;
    }
};

const char* const kFaturamento = "DEMONSTRATIVO DO FATURAMENTO";

// The run's months and pages: one sheet a month, a start day other than 1,
// the end taken at the end of its month, the years of the DACON and of the
// EFD never in one run, empty competences, page ends held back.
TEST_F(MapaFechamento, MesesDaCompetencia) {
    for (const char* mes : {"2025-01-01", "2025-02-01", "2025-03-01", "2014-06-01"}) Total(1, 1, mes, 501, 10);
    struct Caso {
        const char* nome;
        const char* ini;
        const char* fim;
        bool suprimir;
        std::vector<std::string> paginas;
        bool dialogo = false;
    };
    const std::string sp = "Inscrição Estadual: 12345671|";
    // The year's sums of June print in every month after it.
    std::vector<std::string> ano2014;
    for (int m = 6; m <= 12; ++m) ano2014.push_back(std::to_string(m - 5) + "/1:" + (m < 10 ? "0" : "") + std::to_string(m) + "/2014|" + sp);
    const Caso casos[] = {
        {"um mês", "01/03/2025", "31/03/2025", false, {"1/1:03/2025|" + sp}},
        {"dia 15 a 20", "15/03/2025", "20/03/2025", false, {"1/1:03/2025|" + sp}},
        {"três meses", "01/01/2025", "01/03/2025", false,
         {"1/1:01/2025|" + sp, "2/1:02/2025|" + sp, "3/1:03/2025|" + sp}},
        {"sem quebra", "01/01/2025", "31/03/2025", true, {"1/1:01/2025|" + sp}},
        {"2014", "01/01/2014", "31/12/2014", false, ano2014},
        {"2014 e 2015", "01/12/2014", "31/01/2015", false, {}, true},
        {"vazias", "", "", false, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        host.Preparar = [&c](TnrwReport& rep) { rep.SuppressPageEnd = c.suprimir; };
        const TResultado r = Rodar(c.ini, c.fim);
        EXPECT_EQ(Paginas(r), c.paginas);
        if (c.dialogo) {
            ASSERT_EQ(r.Perguntas().size(), 1u);
            const std::string& texto = r.Perguntas()[0];
            EXPECT_EQ(std::count_if(texto.begin(), texto.end(), [](char ch) { return (ch & 0xC0) != 0x80; }), 346);
            EXPECT_EQ(texto.substr(0, 42), "O período selecionado não pode compreend");
            EXPECT_TRUE(r.Abortada());
            EXPECT_TRUE(r.Bandas().empty());
        } else {
            EXPECT_FALSE(r.Falhou()) << r.Erro();
            EXPECT_TRUE(r.Perguntas().empty());
        }
    }
    // The end is taken at the end of its month before the two are compared.
    host.Preparar = nullptr;
    EXPECT_EQ(Paginas(Rodar("15/03/2025", "01/03/2025")), (std::vector<std::string>{"1/1:03/2025|" + sp}));
    const auto invertido = Rodar("01/04/2025", "31/03/2025");
    EXPECT_TRUE(invertido.Falhou());
    EXPECT_EQ(invertido.Erro(), "A data inicial deve ser inferior a data final.");
    EXPECT_TRUE(invertido.Bandas().empty());

    // Months without page ends: the three months' lines follow on one page,
    // under the one head the page header printed.
    host.Preparar = [](TnrwReport& rep) { rep.SuppressPageEnd = true; };
    const auto linhas = Impresso(Rodar("01/01/2025", "31/03/2025"));
    EXPECT_EQ(std::count(linhas.begin(), linhas.end(), "1/10:" + std::string(kFaturamento)), 1);
    EXPECT_EQ(std::count(linhas.begin(), linhas.end(), "1/17:0001  Matriz|Mês|0,00|0,00|10,00"), 3);

    // No establishment: nothing is read, asked or printed.
    host.Preparar = [](TnrwReport& rep) { rep.Cursor()->EmptyDataSet(); };
    const auto vazio = Rodar("01/12/2014", "31/01/2015");
    EXPECT_FALSE(vazio.Falhou()) << vazio.Erro();
    EXPECT_TRUE(vazio.Perguntas().empty());
    EXPECT_TRUE(vazio.Bandas().empty());
}


// A section over a page: the new page repeats the separator, the subtitle
// and the column header under its header, then the lines go on; with the
// head repeat suppressed, no head stands in place and no separator closes.
TEST_F(MapaFechamento, CabecalhoDaSecaoNaNovaPagina) {
    for (int e = 3; e <= 40; ++e) {
        host.Banco().Estab(1, e, "Filial " + std::to_string(e));
        Total(1, e, "2025-03-01", 501, e);
    }
    host.Banco().Sql("UPDATE ESTAB SET APELIDOESTAB = NOMEESTAB");
    Total(1, 1, "2025-03-01", 501, 1);
    Total(1, 1, "2025-03-01", 505, 40);
    const auto linhas = Impresso(Rodar("01/03/2025", "31/03/2025"));
    const auto pagina2 = std::find(linhas.begin(), linhas.end(), "2/1:03/2025|Inscrição Estadual: 12345671|");
    ASSERT_NE(pagina2, linhas.end());
    EXPECT_EQ(std::vector<std::string>(pagina2 + 1, pagina2 + 4),
              (std::vector<std::string>{"2/9", "2/10:" + std::string(kFaturamento),
                                        "2/16:Matriz/Filial|Serviço|Estadual|Federal"}));
    EXPECT_EQ(pagina2[4].substr(0, 5), "2/17:");
    EXPECT_EQ(std::count(linhas.begin(), linhas.end(), "1/10:" + std::string(kFaturamento)), 1);
    EXPECT_EQ(linhas.back().substr(1), "/9");

    // Without the head repeat, a section inside a page prints no head and
    // no closing separator.
    host.Preparar = [](TnrwReport& rep) { rep.SuppressHeaderRepeat = true; };
    const auto semRepetir = Impresso(Rodar("01/03/2025", "31/03/2025"));
    EXPECT_EQ(std::count_if(semRepetir.begin(), semRepetir.end(),
                            [](const std::string& l) { return l.find("DAS COMPRAS") != std::string::npos; }),
              0);
    EXPECT_EQ(std::vector<std::string>(semRepetir.end() - 2, semRepetir.end()),
              (std::vector<std::string>{"2/17:0001  Matriz|Mês|0,00|40,00|40,00",
                                        "2/17:0001  Matriz|Ano|0,00|40,00|40,00"}));
}

// March 2025: the three demonstratives' sums worked out by hand.
class Demonstrativos : public MapaFechamento {
protected:
    void SetUp() override {
        MapaFechamento::SetUp();
        Total(1, 1, "2025-01-01", 501, 100);
        Total(1, 1, "2025-03-01", 501, 1000);
        Total(1, 1, "2025-03-01", 502, 200);
        Total(1, 1, "2025-03-01", 503, 20);
        Total(1, 1, "2025-03-01", 503, 10, 5405);  // two CFOPs of one code add up
        Total(1, 2, "2025-03-01", 503, 5);
        Total(1, 1, "2025-03-01", 505, 40);
        Total(1, 2, "2025-02-01", 504, 60);  // the year's only: a month line of zeros
        Total(1, 1, "2025-03-01", 512, 1000);
        Total(1, 1, "2025-03-01", 511, 250);
        Total(1, 2, "2025-03-01", 511, 10);  // no billing: coefficient 1
        Total(2, 5, "2025-03-01", 501, 7);
        Total(1, 1, "2025-03-01", 599, 1);  // no code of the tables
    }
};

TEST_F(Demonstrativos, SomasDoMesEDoAno) {
    const TResultado r = Rodar("01/03/2025", "31/03/2025", "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const std::vector<std::string> esperado = {
        "1/1:03/2025|Inscrição Estadual: 12345671|",
        "1/9",
        "1/10:DEMONSTRATIVO DO FATURAMENTO",
        "1/16:Matriz/Filial|Serviço|Estadual|Federal",
        "1/17:0001  Matriz|Mês|30,00|200,00|1.000,00",
        "1/17:0001  Matriz|Ano|30,00|200,00|1.100,00",
        "1/10:",
        "1/17:0002  Filial RS|Mês|5,00|0,00|0,00",
        "1/17:0002  Filial RS|Ano|5,00|0,00|0,00",
        "1/10:",
        "1/17:*** Total Geral|Mês|35,00|200,00|1.000,00",
        "1/17:*** Total Geral|Ano|35,00|200,00|1.100,00",
        "1/9",
        "1/10:DEMONSTRATIVO DAS COMPRAS",
        "1/16:Matriz/Filial|Mercadorias|Produtos|Total",
        "1/17:0001  Matriz|Mês|0,00|40,00|40,00",
        "1/17:0001  Matriz|Ano|0,00|40,00|40,00",
        "1/10:",
        "1/17:0002  Filial RS|Mês|0,00|0,00|0,00",
        "1/17:0002  Filial RS|Ano|60,00|0,00|60,00",
        "1/10:",
        "1/17:*** Total Geral|Mês|0,00|40,00|40,00",
        "1/17:*** Total Geral|Ano|60,00|40,00|100,00",
        "1/9",
        "1/10:DEMONSTRATIVO DO TOTAL DAS SAÍDAS ISENTAS/FATURAMENTO PARA O CIAP",
        "1/16:Matriz/Filial|Faturamento|Isentas|Fator",
        "1/17:0001  Matriz|Mês|1.000,00|250,00|0,7500",
        "1/17:0001  Matriz|Ano|1.000,00|250,00|0,7500",
        "1/10:",
        "1/17:0002  Filial RS|Mês|0,00|10,00|1,0000",
        "1/17:0002  Filial RS|Ano|0,00|10,00|1,0000",
        "1/10:",
        "1/17:*** Total Geral|Mês|1.000,00|260,00|0,7400",
        "1/17:*** Total Geral|Ano|1.000,00|260,00|0,7400",
        "1/9",
    };
    EXPECT_EQ(Impresso(r), esperado);
}

// Each establishment is the head office or not by its own code: with 1 and
// 2 of company 1 and 5 of company 2 (its only one) in one run, 1 and 5 show
// their company's establishments, 2 only itself; each page shows its own
// registrations.
TEST_F(Demonstrativos, MatrizPorEstabelecimento) {
    const TResultado r = Rodar("01/03/2025", "31/03/2025", "1;2;5", "1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> faturamento;
    bool dentro = false;
    for (const std::string& s : Impresso(r)) {
        if (s.find("/1:") != std::string::npos) faturamento.push_back(s);
        if (s.find("/10:DEMONSTRATIVO") != std::string::npos) dentro = s.find(kFaturamento) != std::string::npos;
        else if (dentro && s.find("/17:") != std::string::npos && s.find("|Mês|") != std::string::npos)
            faturamento.push_back(s);
    }
    EXPECT_EQ(faturamento, (std::vector<std::string>{
                               "1/1:03/2025|Inscrição Estadual: 12345671|",
                               "1/17:0001  Matriz|Mês|30,00|200,00|1.000,00",
                               "1/17:0002  Filial RS|Mês|5,00|0,00|0,00",
                               "1/17:*** Total Geral|Mês|35,00|200,00|1.000,00",
                               "2/1:03/2025|Inscrição Estadual: 12345672|Inscrição Municipal: 998877",
                               "2/17:0002  Filial RS|Mês|5,00|0,00|0,00",
                               "3/1:03/2025|Inscrição Estadual: 12345675|",
                               "3/17:0005  Unica SC|Mês|0,00|0,00|7,00",
                           }));
}


// The options in force and their summary line.
class Opcoes : public MapaFechamento {
protected:
    void SetUp() override {
        MapaFechamento::SetUp();
        host.Banco().Sql("INSERT OR IGNORE INTO ESTADO (SIGLAESTADO, NOMEESTADO) VALUES ('SP', 'São Paulo'), "
                         "('RS', 'Rio Grande do Sul'), ('SC', 'Santa Catarina')");
    }
    // The summary lines of the month: "kind|date|line".
    std::vector<std::string> Linhas(const std::string& mes, const std::string& estab = "1",
                                    const std::string& empresa = "1") {
        const TResultado r = Rodar(mes, mes, estab, empresa);
        EXPECT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> out;
        for (const auto* b : r.Bandas())
            if (b->banda == 15) {
                std::string s;
                for (const char* v : {"R1", "R2", "R3"})
                    for (const auto& [nome, valor] : b->variaveis)
                        if (nome == v) s += (s.empty() ? "" : "|") + valor;
                out.push_back(s);
            }
        return out;
    }
    void Icms(const std::string& uf, int estab, const char* data, int apura, std::string extras = "",
              std::string valores = "") {
        // These tables also keep the date under a name of their own.
        if (uf == "SP" || uf == "PE" || uf == "MT" || uf == "DF") {
            extras += ", DATAOPCAO";
            valores += std::string(", '") + data + "'";
        }
        host.Banco().Sql("INSERT INTO OPCAOICMS" + uf + " (CODIGOEMPRESA, CODIGOESTAB, DATAICMS" + uf + ", APURAICMS" + uf +
                         ", PORTEEMPRESA, TIPOESTABELECIMENTO, REGIMEAPURACAO, CODIGOIMPOSTOICMS, VARIACAOIMPOSTOICMS" +
                         extras + ") VALUES (1, " + std::to_string(estab) + ", '" + data + "', " +
                         std::to_string(apura) + ", 1, 2, 2, 105, 1" + valores + ")");
    }
};

// The latest option before the month's last day decides alone: dated on
// the last day it is in force from the next month; a later row whose flag
// is 0 ends it. With the federal Simples in force the line tells its flags.
TEST_F(Opcoes, OpcaoEmVigorNoMes) {
    auto& b = host.Banco();
    b.Sql("INSERT INTO OPCAOSIMPLESFEDERAL (CODIGOEMPRESA, DATASIMPLESFEDERAL, APURASIMPLESFEDERAL, TIPOEMPRESA, "
          "CONTRIBIPI, CONTRIBISS, CONTRIBALIQDIFERENCIADA) VALUES (1, '2025-02-28', 1, 1, 0, 1, 1), "
          "(1, '2025-05-10', 0, 1, 1, 1, 1)");
    struct Caso {
        const char* mes;
        std::vector<std::string> linhas;
    };
    const Caso casos[] = {
        {"01/02/2025", {}},
        {"01/03/2025", {"Simples|28/02/2025|Enquadramento Microempresa, Contribuinte ISS, Aliq. Diferenciadas"}},
        {"01/04/2025", {"Simples|28/02/2025|Enquadramento Microempresa, Contribuinte ISS, Aliq. Diferenciadas"}},
        {"01/05/2025", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mes);
        EXPECT_EQ(Linhas(c.mes), c.linhas);
    }
}

// One option of each kind for establishment 1 (SP) of company 1, and the
// texts of its line.
TEST_F(Opcoes, LinhaDeCadaOpcao) {
    auto& b = host.Banco();
    b.Sql("INSERT INTO OPCAOSSIMPLESFEDERAL (CODIGOEMPRESA, DATASSIMPLESFEDERAL, APURASSIMPLESFEDERAL, TIPOEMPRESA, "
          "ICMSFIXO, ISSQNFIXO, VALORICMS, VALORISSQN, REGIMEAPURACAO) VALUES (1, '2024-01-01', 1, 2, 2, 1, 0, 0, 1);"
          "INSERT INTO OPCAOSIMPLESFEDERAL (CODIGOEMPRESA, DATASIMPLESFEDERAL, APURASIMPLESFEDERAL, TIPOEMPRESA, "
          "CONTRIBIPI) VALUES (1, '2024-01-01', 1, 1, 1);"
          "INSERT INTO OPCAOLUCROPRESUMIDO (CODIGOEMPRESA, DATALUCROPRESUMIDO, APURALUCROPRESUMIDO, TIPOEMPRESA, "
          "PERIODOAPUIRPJCSLL, CODIGOIMPOSTOPISFAT, VARIACAOIMPOSTOPISFAT, CODIGOIMPOSTOIRPJ, VARIACAOIMPOSTOIRPJ) "
          "VALUES (1, '2024-01-01', 1, 1, 2, 8109, 2, 2089, 1);"
          "INSERT INTO OPCAOLUCROREAL (CODIGOEMPRESA, DATALUCROREAL, APURALUCROREAL, REGIMEAPUPISCOFINS, APURAPISFAT, "
          "CODIGOIMPOSTOPISFAT, VARIACAOIMPOSTOPISFAT, CODIGOIMPOSTOPISCUM, VARIACAOIMPOSTOPISCUM, APURACOFINSFAT, "
          "CODIGOIMPOSTOCOFINSFAT, VARIACAOIMPOSTOCOFINSFAT) VALUES (1, '2024-01-01', 1, 2, 1, 6912, 1, 8109, 2, 1, 5856, 1);"
          "INSERT INTO OPCAOLALUR (CODIGOEMPRESA, DATALALUR, APURALALUR, REGIMEAPURACAO, APURAIRPJ, CODIGOIMPOSTOIRPJ, "
          "VARIACAOIMPOSTOIRPJ, APURACSLL) VALUES (1, '2024-01-01', 1, 2, 1, 2362, 1, 0);"
          "INSERT INTO OPCAOIPI (CODIGOEMPRESA, CODIGOESTAB, DATAIPI, APURAIPI, TIPOESTABELECIMENTO, CODIGOIMPOSTO, "
          "VARIACAOIMPOSTO) VALUES (1, 1, '2024-01-01', 1, 1, 1097, 1);"
          "INSERT INTO OPCAOCONTPATRONAL (CODIGOEMPRESA, DATACONTPATRONAL, APURACONTPATRONAL) VALUES (1, '2024-01-01', 1);"
          "INSERT INTO OPCAOISSQN (CODIGOEMPRESA, CODIGOESTAB, DATAISSQN, APURAISSQN, PERIODOAPUISSQN, REGIMEESTIMAFIXA, "
          "CODIGOIMPOSTO, VARIACAOIMPOSTO) VALUES (1, 1, '2024-01-01', 1, 3, 1, 1406, 1);"
          "INSERT INTO OPCAOECF (CODIGOEMPRESA, DATAECF, APURAECF, FORMATRIBUTLUCRO, PERIODOAPURACAO, CODIGOIMPOSTOIRPJLP, "
          "VARIACAOIMPOSTOIRPJLP, CODIGOIMPOSTOIRPJLMELP, VARIACAOIMPOSTOIRPJLMELP, CODIGOIMPOSTOCSLLLP, "
          "VARIACAOIMPOSTOCSLLLP) VALUES (1, '2024-01-01', 1, 5, 2, 2089, 1, 3373, 1, 2372, 1);"
          "INSERT INTO OPCAOEFD (CODIGOEMPRESA, DATAEFD, APURAEFD, INCIDENCIATRIBUTARIA, CODIGOIMPOSTOPISNCUM, "
          "VARIACAOIMPOSTOPISNCUM, CODIGOIMPOSTOPISCUM, VARIACAOIMPOSTOPISCUM, CODIGOIMPOSTOCOFINSNCUM, "
          "VARIACAOIMPOSTOCOFINSNCUM) VALUES (1, '2024-01-01', 1, 3, 6912, 1, 8109, 2, 5856, 1)");
    Icms("SP", 1, "2024-01-01", 1, ", CODIGOIMPOSTOSUBTRIBUT, VARIACAOIMPOSTOSUBTRIBUT", ", 63, 2");
    EXPECT_EQ(Linhas("01/03/2025"),
              (std::vector<std::string>{
                  "ICMS/SP|01/01/2024|Regime RES(Regime por Estimativa)(ME (Microempresa)), Estab. Centralizado, "
                  "ICMS(105/1), ST(63/2)",
                  "ISSQN|01/01/2024|Regime Est. Fixa, Período Mensal",
                  "IPI|01/01/2024|Estab. Único, Período Mensal, IPI(1097/1)",
                  "Presumido|01/01/2024|Período Trimestral, PIS/Pasep(8109/2), IRPJ(2089/1)",
                  "Real|01/01/2024|Regime Não-Cumulativo e Cumulativo, PIS/Pasep(6912/1), COFINS(5856/1), "
                  "PIS/Pasep(8109/2), PIS/Pasep CUM(8109/2), COFINS CUM(/)",
                  "Simples Nacional|01/01/2024|Regime Competência(Empresa de Pequeno Porte), ISSQN(Junto com Simples)",
                  "Lalur|01/01/2024|Regime Trimestral, IRPJ(2362/1)",
                  "Contribuição Previdenciária|01/01/2024|Natureza e Detalhamento de Produtos",
                  // The presumed profit's second IRPJ is not shown.
                  "IRPJ/CSLL|01/01/2024|Périodo Trimestral, 2089/1, 2372/1",
                  "PIS/COFINS|01/01/2024|Incidência nos Regimes Não-Cumulativo e Cumulativo, 6912/1, 8109/2, 5856/1",
              }));
}

// The federal Simples prints for the head office of a company under the
// Simples whose month was assessed: a heading, then the provider's lines
// (the detailed ones only when asked), under its own subtitle.
TEST_F(Opcoes, SimplesFederalDaMatriz) {
    auto& b = host.Banco();
    b.Sql("INSERT INTO OPCAOSIMPLESFEDERAL (CODIGOEMPRESA, DATASIMPLESFEDERAL, APURASIMPLESFEDERAL, TIPOEMPRESA) "
          "VALUES (1, '2024-01-01', 1, 1);"
          "INSERT INTO DP_FISDPGERARSIMPLESFEDERAL (CODIGOEMPRESA, COMPETENCIA, ORDEM, SEQ, DESCRICAO, VALOR, "
          "DETALHADO) VALUES (1, '2025-03-01', 1, NULL, 'Receita bruta', NULL, 0), "
          "(1, '2025-03-01', 2, '01', 'Receita do mês', 1000.10, 0), (1, '2025-03-01', 3, '02', 'Vendas à vista', 600, 1), "
          "(1, '2025-03-01', 4, '03', 'Simples a recolher', 54.01, 0)");
    const auto assessed = [&](const char* mes) {
        b.Sql(std::string("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, "
                          "DATAFINAL) VALUES (1, 1, 30, '") + mes + "', '" + mes + "')");
    };
    const auto simples = [&](const std::string& estab, const std::string& detalhe = "0") {
        const TResultado r = host.Executar(
            {{"pCompetInicial", "01/03/2025"}, {"pCompetFinal", "31/03/2025"}, {"pImprimirDetalhamento", detalhe}}, "1",
            estab);
        EXPECT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> out;
        bool dentro = false;
        for (const auto* banda : r.Bandas()) {
            std::string t;
            for (const auto& [nome, valor] : banda->variaveis)
                if (nome == "RSubTitulo" || nome == "RTexto" || nome == "R1" || nome == "R2")
                    t += (t.empty() ? "" : "|") + valor;
            if (banda->banda == 10) dentro = t == "IMPOSTOS FEDERAIS - SIMPLES";
            if (dentro) out.push_back(std::to_string(banda->banda) + ":" + t);
        }
        return out;
    };
    EXPECT_TRUE(simples("1").empty());  // the month not assessed
    assessed("2025-03-01");
    const std::vector<std::string> esperado = {"10:IMPOSTOS FEDERAIS - SIMPLES", "12:Descrição",
                                               "13:Receita bruta|", "13:01  Receita do mês|1.000,10",
                                               "13:03  Simples a recolher|54,01", "9:"};
    EXPECT_EQ(simples("1"), esperado);
    EXPECT_TRUE(simples("2").empty());  // a branch
    EXPECT_EQ(simples("1", "1").size(), esperado.size() + 1);
}

// The ICMS option of each state's own table, its texts by state; a state
// without one reads the other states' table.
TEST_F(Opcoes, IcmsDeCadaEstado) {
    struct Caso {
        const char* uf;
        std::string extras, valores, linha;
    };
    const std::string estab = "Estab. Centralizado, ICMS(105/1)";
    const Caso casos[] = {
        {"RS", "", "", "ICMS/RS|Regime Normal(MicroEmpresa), " + estab},
        {"SC", ", CODIGOIMPOSTOPRODEC, VARIACAOIMPOSTOPRODEC", ", 77, 3",
         "ICMS/SC|Regime Normal(ME (Microempresa)), " + estab + ", PRODEC(77/3)"},
        {"PR", "", "", "ICMS/PR|Regime Normal(MicroEmpresa), " + estab},
        {"AL", "", "", "ICMS/AL|Regime Produtor Rural ou Extrator(ME (Microempresa)), " + estab},
        {"PE", ", CODIGOIMPOSTOFECEP, VARIACAOIMPOSTOFECEP", ", 88, 1", "ICMS/PE|" + estab + ", FECEP(88/1)"},
        {"SP", "", "", "ICMS/SP|Regime RES(Regime por Estimativa)(ME (Microempresa)), " + estab},
        {"RN", "", "", "ICMS/RN|" + estab},
        {"CE", "", "", "ICMS/CE|Regime EPP, " + estab},
        {"MG", ", ESCRITCENTRALIZADA", ", 1",
         "ICMS/MG|Regime Normal(Débito/Crédito), " + estab.substr(0, 19) + ", Escrituração Centralizada, ICMS(105/1)"},
        {"MA", "", "", "ICMS/MA|Regime Normal, " + estab},
        {"RO", "", "", "ICMS/RO|Regime Normal, " + estab},
        {"MT", "", "", "ICMS/MT|Regime Normal(MicroEmpresa), " + estab},
        {"BA", ", CODIGOIMPOSTOFUNDOPOB, VARIACAOIMPOSTOFUNDOPOB", ", 99, 2",
         "ICMS/BA|Regime Normal, " + estab + ", FUNDO POB(99/2)"},
        {"RJ", ", CODIGOIMPOSTOFECP, VARIACAOIMPOSTOFECP", ", 66, 1", "ICMS/RJ|Regime Normal, " + estab + ", FECP(66/1)"},
        {"GO", "", "", "ICMS/GO|Regime Normal(MicroEmpresa), " + estab},
        {"DF", "", "", "ICMS/DF|Regime Normal, " + estab},
        {"ES", "", "", "ICMS/ES|Regime Normal, " + estab},
        {"MS", "", "", "ICMS/MS|Regime Estimativa, " + estab},
        {"SE", "", "", "ICMS/SE|Regime Normal, " + estab},
        {"AM", "", "", "ICMS/Demais Estados|Regime Normal(MicroEmpresa), " + estab},
    };
    int e = 100;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.uf);
        ++e;
        host.Banco().Sql(std::string("INSERT OR IGNORE INTO ESTADO (SIGLAESTADO, NOMEESTADO) VALUES ('") + c.uf +
                         "', '" + c.uf + "')");
        host.Banco().Estab(1, e, std::string("Filial ") + c.uf, c.uf);
        Icms(std::string(c.uf) == "AM" ? "OUTROS" : c.uf, e, "2024-01-01", 1, c.extras, c.valores);
        const auto linhas = Linhas("01/03/2025", std::to_string(e));
        ASSERT_EQ(linhas.size(), 1u);
        std::string l = linhas[0];
        l.erase(l.find("|01/01/2024"), 11);
        EXPECT_EQ(l, c.linha);
    }
}

// The CIAP credits and the value-added exclusions of company 1, whose
// establishments are 1 (SP), 2 (RS) and 3 (SC): the assets and credits the
// CIAP provider reads, the provider rows of the value added.
class CreditosEExclusoes : public MapaFechamento {
protected:
    void SetUp() override {
        MapaFechamento::SetUp();
        auto& b = host.Banco();
        b.Estab(1, 3, "Filial SC", "SC");
        b.Sql("UPDATE ESTAB SET APELIDOESTAB = NOMEESTAB");
    }
    void Bem(int estab, int chave, const char* entrada, double credito, int regra) {
        host.Banco().Sql("INSERT INTO LCTOBEM (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOBEM, DATALCTOFIS, "
                         "VALORCREDITOICMS, REGRACALCULO) VALUES (1, :s, :k, :d, :c, :r)",
                         {estab, chave, entrada, credito, regra});
    }
    void Credito(int estab, int chave, int seq, const char* dia, double valor) {
        host.Banco().Sql("INSERT INTO LCTOBEMCREDITO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOBEM, SEQ, DATAAPURACAO, "
                         "VALORCREDITO) VALUES (1, :s, :k, :q, :d, :v)",
                         {estab, chave, seq, dia, valor});
    }
    void Exclusao(int estab, const char* mes, const char* origem, int cfop, int regra, double contabil,
                  double outras) {
        host.Banco().Sql("INSERT INTO DP_FISDPLISTARDEMOCALCVLRADIC (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, ORIGEM, "
                         "CODIGOCFOP, ENTRABASEVALORADICIONAL, VALORCONTABIL, OUTRASEXCLUSOES) "
                         "VALUES (1, :s, :m, :o, :c, :r, :v, :x)",
                         {estab, mes, origem, cfop, regra, contabil, outras});
    }
    // "page/band:cells" of the month's page header, of the subtitles and of
    // the two sections' bands.
    static std::vector<std::string> Secoes(const TResultado& r) {
        std::vector<std::string> out;
        for (const auto* b : r.Bandas()) {
            if (b->banda != 1 && b->banda != 9 && b->banda != 10 && (b->banda < 20 || b->banda > 23)) continue;
            std::string s = std::to_string(b->pagina) + "/" + std::to_string(b->banda);
            std::string t;
            for (const auto& [nome, valor] : b->variaveis)
                if (b->banda != 1 || nome == "RPeriodo") t += (t.empty() ? ":" : "|") + valor;
            out.push_back(s + t);
        }
        return out;
    }
};

// Each month with assets entered prints the establishment's one line, its
// assets' credits added up; a month before the first asset prints nothing
// (November 2024: no page).
TEST_F(CreditosEExclusoes, CreditosDoCIAP) {
    Bem(1, 1001, "2024-12-10", 4800, 2);  // 48 installments of 100
    Credito(1, 1001, 1, "2024-12-31", 90);
    Credito(1, 1001, 2, "2025-01-31", 80);
    Credito(1, 1001, 3, "2025-03-31", 95);
    Bem(1, 1002, "2025-03-05", 2400, 2);  // 48 of 50
    Credito(1, 1002, 1, "2025-03-31", 45);
    Bem(2, 2001, "2025-01-20", 1200, 3);  // 12 of 100
    Credito(2, 2001, 1, "2025-01-31", 100);
    Credito(2, 2001, 2, "2025-02-28", 100);
    const std::string titulo = "DEMONSTRATIVO DOS CRÉDITOS DO CIAP";
    struct Caso {
        const char* estab;
        const char* ini;
        std::vector<std::string> linhas;
    };
    // Credited before the month, not credited, still to credit, the month's.
    const Caso casos[] = {
        {"1", "01/11/2024",
         {"1/1:12/2024", "1/9", "1/10:" + titulo, "1/20", "1/21:0001  Matriz|0,00|10,00|4.700,00|90,00", "1/9",
          "2/1:01/2025", "2/9", "2/10:" + titulo, "2/20", "2/21:0001  Matriz|90,00|30,00|4.600,00|80,00", "2/9",
          "3/1:02/2025", "3/9", "3/10:" + titulo, "3/20", "3/21:0001  Matriz|170,00|30,00|4.600,00|0,00", "3/9",
          "4/1:03/2025", "4/9", "4/10:" + titulo, "4/20", "4/21:0001  Matriz|170,00|40,00|6.850,00|140,00", "4/9"}},
        // A branch: its own assets.
        {"2", "01/03/2025",
         {"1/1:03/2025", "1/9", "1/10:" + titulo, "1/20", "1/21:0002  Filial RS|200,00|0,00|1.000,00|0,00", "1/9"}},
        {"3", "01/03/2025", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.estab);
        const TResultado r = Rodar(c.ini, "31/03/2025", c.estab);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Secoes(r), c.linhas);
    }
}

// The exclusions of March: exits (B) and entries by the rule of their CFOP
// (1 in the base, 2 excluded, any other value nothing), positive other
// exclusions excluded, a negative one left out. Establishment 1: exits
// 1000 + 500 in the base, 200 + 30 excluded; entries 600 in the base,
// 10 + 80 excluded; added value (1500 - 230) - (600 - 90) = 760.
// Establishment 2: 300 - 100 = 200. Establishment 3 has February only.
TEST_F(CreditosEExclusoes, ExclusoesDoValorAdicionado) {
    Exclusao(1, "2025-03-01", "B", 5102, 1, 1000, 0);
    Exclusao(1, "2025-03-01", "B", 5949, 2, 200, 30);
    Exclusao(1, "2025-03-01", "B", 6102, 1, 500, -40);
    Exclusao(1, "2025-03-01", "A", 1102, 1, 600, 10);
    Exclusao(1, "2025-03-01", "A", 1556, 2, 80, 0);
    Exclusao(1, "2025-03-01", "A", 1949, 0, 999, 0);
    Exclusao(2, "2025-03-01", "B", 5102, 1, 300, 0);
    Exclusao(2, "2025-03-01", "A", 1102, 1, 100, -5);
    Exclusao(3, "2025-02-01", "B", 5102, 1, 70, 0);
    Exclusao(3, "2025-02-01", "A", 2102, 2, 20, 0);
    const std::string titulo = "1/10:EXCLUSÕES DO VALOR ADICIONADO";
    const std::string matriz = "1/23:0001  Matriz|1.500,00|230,00|600,00|90,00|760,00";
    const std::string filial = "1/23:0002  Filial RS|300,00|0,00|100,00|0,00|200,00";
    struct Caso {
        const char* nome;
        const char* estab;
        const char* mes;
        std::vector<std::string> linhas;
    };
    const Caso casos[] = {
        {"matriz", "1", "03/2025",
         {"1/1:03/2025", "1/9", titulo, "1/22", matriz, filial,
          "1/23:*** Total Geral|1.800,00|230,00|700,00|90,00|960,00", "1/9"}},
        // The head office with one line: no general total.
        {"matriz, uma linha", "1", "02/2025",
         {"1/1:02/2025", "1/9", titulo, "1/22", "1/23:0003  Filial SC|70,00|0,00|0,00|20,00|90,00", "1/9"}},
        {"filial", "2", "03/2025", {"1/1:03/2025", "1/9", titulo, "1/22", filial, "1/9"}},
        {"filial sem linhas", "3", "03/2025", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const TResultado r = Rodar(std::string("01/") + c.mes, std::string("01/") + c.mes, c.estab);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Secoes(r), c.linhas);
    }
}

// ---- The real-profit PIS/COFINS as DACON fichas: company 1's real profit
// (regime 1) and March 2025 assessed for tax type 32 at the head office.

class LucroRealDACON : public MapaFechamento {
protected:
    void SetUp() override {
        MapaFechamento::SetUp();
        host.Banco().Sql("INSERT INTO OPCAOLUCROREAL (CODIGOEMPRESA, DATALUCROREAL, APURALUCROREAL, "
                         "REGIMEAPUPISCOFINS) VALUES (1, '2024-01-01', 1, 1)");
        Apurado(1);
    }
    void Apurado(int estab) {
        host.Banco().Sql("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, "
                         "DATAFINAL) VALUES (1, :s, 32, '2025-03-01', '2025-03-31')",
                         {estab});
    }
    // The section's bands by role, from its first heading or title on.
    static std::vector<std::string> Secao(const TResultado& r) {
        static const nrwteste::dacon::TPapeis papeis = {
            {10, {"S:", {"RSubTitulo"}}},
            {13, {"V:", {"R1", "R2"}}},
            {16, {"C:", {"C1", "C2", "C3", "C4", "C5"}}},
            {17, {"L:", {"R1", "R2", "R3", "R4", "R5"}}},
            {31, {"L6:", {"R1", "R2", "R3", "R4", "R5", "R6"}}},
        };
        const std::vector<std::string> v = nrwteste::dacon::PorPapel(r, papeis);
        auto inicio = std::find_if(v.begin(), v.end(), [](const std::string& s) {
            return s.rfind("S:LUCRO REAL", 0) == 0 || s.rfind("V:Ficha", 0) == 0;
        });
        return std::vector<std::string>(inicio, v.end());
    }
};

class FichasDoMapa : public LucroRealDACON, public ::testing::WithParamInterface<nrwteste::dacon::TCasoFichas> {};

TEST_P(FichasDoMapa, ImprimeAsFichas) {
    const nrwteste::dacon::TCasoFichas& c = GetParam();
    host.Banco().Sql(c.Linhas);
    host.Preparar = [&c](TnrwReport& rep) { rep.SuppressHeaderRepeat = c.SemRepetir; };
    const TResultado r = Rodar("01/03/2025", "31/03/2025");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> v = Secao(r);
    if (c.AposPagina) {
        auto p = std::find(v.begin(), v.end(), "P");
        ASSERT_NE(p, v.end());
        v = std::vector<std::string>(p, std::min(p + 3, v.end()));
    }
    EXPECT_EQ(v, c.Mapa);
    for (const auto& [nome, left] : {std::pair{"Etiqueta77", 30}, std::pair{"Etiqueta160", 30},
                                     std::pair{"Etiqueta4", 438}, std::pair{"Etiqueta136", 438}})
        EXPECT_EQ(r.Rep().LabelByName(nome)->Left, left) << nome;
}

INSTANTIATE_TEST_SUITE_P(Casos, FichasDoMapa, ::testing::ValuesIn(nrwteste::dacon::CasosFichas()),
                         [](const auto& i) { return std::string(i.param.Nome); });

// Fichas 04A, 05A, 08A and 15A print in the PIS pass only, 18A (its own
// title) in the COFINS pass; the COFINS heading follows a spacing line.
// Without the code-32 option, the assessed period or at a branch the
// section prints nothing.
TEST_F(LucroRealDACON, PassesECondicoes) {
    auto linha = [](const char* tabela, int imposto, const char* sub) {
        return std::string("INSERT INTO DP_FISDPGERARLRDACON_MESES (CODIGOEMPRESA, TIPOIMPOSTO, TABELA, ORDEM, "
                           "DISCRIMINACAO, COMPETENCIA, SUBCOLUNA, VALOR) VALUES (1, ") +
               std::to_string(imposto) + ", '" + tabela + "', 1, '" + tabela + "', '2025-03-01', '" + sub + "', 1);";
    };
    std::string sql;
    for (int imposto : {1, 2}) {
        sql += linha("cdsFicha08A", imposto, "Valor") + linha("cdsFicha15A", imposto, "") +
               linha("cdsFicha18A", imposto, "Valor") + linha("cdsFicha07B", imposto, "Base");
        for (const char* t : {"cdsFicha04A", "cdsFicha05A"})
            sql += "INSERT INTO DP_FISDPGERARLRDACON_LINHAS (TABELA, CODIGOEMPRESA, TIPOIMPOSTO, COMPETENCIA, ORDEM, "
                   "DESCRICAO, ALIQPIS, ALIQCOFINS) VALUES ('" + std::string(t) + "', 1, " + std::to_string(imposto) +
                   ", '2025-03-01', 1, 'Produto', 1.65, 7.6);";
    }
    host.Banco().Sql(sql);
    const auto secao = [&](const std::string& estab = "1") {
        const TResultado r = Rodar("01/03/2025", "31/03/2025", estab);
        EXPECT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> v;
        for (const std::string& t : Secao(r))
            if (t[0] == 'S' || t.rfind("V:", 0) == 0) v.push_back(t);
        return v;
    };
    EXPECT_EQ(secao(), (std::vector<std::string>{
                           "V:Ficha 04A - Cadastro de Produtos Sujeitos a Alíquotas Diferenciadas|", "S:",
                           "V:Ficha 05A - Cadastro de Produtos Sujeitos a Alíquotas por Unidade de Medida|", "S:",
                           "V:Ficha 08A - Cálculo da Contribuição para o PIS/PASEP - Regime Cumulativo|", "S:",
                           "V:Ficha 15A - Resumo - Contribuição para o PIS/PASEP - Regime Cumulativo|", "S:",
                           "S:LUCRO REAL - PIS",
                           "V:Ficha 07B - Cálculo da Contribuição para o PIS/PASEP - Regimes Não-Cumulativo e Cumulativo|",
                           "S:", "V:Ficha 18A - Cálculo da Cofins - Regime Cumulativo|", "S:", "S:",
                           "S:LUCRO REAL  - COFINS", "V:Ficha 17B - Cálculo da Cofins - Regimes Não-Cumulativo e Cumulativo|",
                           "S:"}));
    EXPECT_TRUE(secao("2").empty());  // a branch
    Apurado(2);
    EXPECT_TRUE(secao("2").empty());
    host.Banco().Sql("DELETE FROM PERIODOAPURADOFIS");
    EXPECT_TRUE(secao().empty());
    Apurado(1);
    host.Banco().Sql("DELETE FROM OPCAOLUCROREAL");
    EXPECT_TRUE(secao().empty());
}

// A provider of the platform's that tells each run, as descrever puts it.
class TEspiaoProvedor : public TnProvedorTabelas {
public:
    using TDescricao = std::function<std::string(TnProvedorTabelas&)>;
    TEspiaoProvedor(const TnDeclaracaoProvedor& d, rtl::TComponent* o, std::vector<std::string>& execucoes,
                    TDescricao descrever)
        : TnProvedorTabelas(d, o), FExecucoes(execucoes), FDescrever(std::move(descrever)) {}
    void Executar() override {
        FExecucoes.push_back(FDescrever(*this));
        TnProvedorTabelas::Executar();
    }

private:
    std::vector<std::string>& FExecucoes;
    TDescricao FDescrever;
};

// The spy in place of the class's provider; the factory it replaced, to be
// registered again.
Nutilform::TFabrica Espionar(const char* classe, std::vector<std::string>& execucoes,
                             TEspiaoProvedor::TDescricao descrever) {
    Nutilform::TFabrica original = Nutilform::FabricaRegistrada(classe);
    std::unique_ptr<rtl::TComponent> modelo(original(nullptr));
    const TnDeclaracaoProvedor& d = dynamic_cast<TnProvedorTabelas&>(*modelo).Declaracao();
    Nutilform::RegistrarClasse(classe, [&execucoes, &d, descrever](rtl::TComponent* o) -> rtl::TComponent* {
        return new TEspiaoProvedor(d, o, execucoes, descrever);
    });
    return original;
}

// The ECF and EFD Contribuições sections of establishment 1 of company 1:
// the host's result rows of the providers, each provider run seen by a spy
// that keeps its class and the start it was given.
class SecoesEFDeECF : public MapaFechamento {
protected:
    std::vector<std::string> execucoes;
    std::vector<std::pair<std::string, Nutilform::TFabrica>> originais;

    void SetUp() override {
        MapaFechamento::SetUp();
        for (const char* classe : {"TnFisDPGerarECFLucroReal", "TnFisDPGerarECFLucroPres", "TnFisDPGerarECFImunesIsentas",
                                   "TnFisDPGerarEFDContribuicoes"})
            originais.emplace_back(classe, Espionar(classe, execucoes, [](TnProvedorTabelas& p) {
                                       const std::string inicio = p.Params()->Exists("pCompetenciaInicial")
                                                                      ? "pCompetenciaInicial"
                                                                      : "pCompetenciaIni";
                                       return p.ClassName() + " " +
                                              rtl::FormatDateTime("dd/mm/yyyy", p.Params()->Param(inicio)->GetAsDate());
                                   }));
    }
    void TearDown() override {
        for (const auto& [classe, fabrica] : originais) Nutilform::RegistrarClasse(classe, fabrica);
    }
    TResultado RodarMeses(const std::string& ini, const std::string& fim, const nrwteste::TParams& extra) {
        execucoes.clear();
        return host.Executar(nrwteste::Mesclar({{"pCompetInicial", ini}, {"pCompetFinal", fim}}, extra), "1", "1");
    }
    void OpcaoECF(const char* data, int forma, int periodo, int apura = 1) {
        host.Banco().Sql("INSERT INTO OPCAOECF (CODIGOEMPRESA, DATAECF, APURAECF, FORMATRIBUTLUCRO, PERIODOAPURACAO) "
                         "VALUES (1, :d, :a, :f, :p)",
                         {data, apura, forma, periodo});
    }
    void Ecf(const char* bloco, const char* dia, int periodicidade, int ordem, const char* codigo, const char* descricao,
             const rtl::Variant& valor) {
        host.Banco().Sql("INSERT INTO DP_FISDPGERARECF (BLOCO, CODIGOEMPRESA, COMPETENCIA, PERIODICIDADE, ORDEM, "
                         "CODIGOLANCAMENTO, DESCRICAO, TIPOREG, VALOR) VALUES (:b, 1, :d, :p, :o, :c, :t, 'A', :v)",
                         {bloco, dia, periodicidade, ordem, codigo, descricao, valor});
    }
    // A row of a table of the EFD provider in March 2025.
    void Efd(const char* tabela, int ordem, const std::string& colunas, const rtl::TVariantArray& valores) {
        std::string marcas;
        for (std::size_t i = 0; i < valores.size(); ++i) marcas += ", :v" + std::to_string(i);
        host.Banco().Sql("INSERT INTO DP_FISDPGERAREFDCONTRIB (TABELA, CODIGOEMPRESA, COMPETENCIA, ORDEM, " + colunas +
                             ") VALUES ('" + tabela + "', 1, '2025-03-10', " + std::to_string(ordem) + marcas + ")",
                         valores);
    }
    // The sections' bands: "9" a separator, "10 subtitle", "12 column",
    // "13 text|value", "42 captions", "43 R1|R4|R3", "22 captions",
    // "23 R1|R4|R5|R6"; a page's first band starts "p" and its number. The
    // options in force and the separator under the page header are left
    // out.
    static std::vector<std::string> Secoes(const TResultado& r) {
        std::vector<std::string> out;
        int pagina = 0;
        bool opcoes = false;
        for (const auto* b : r.Bandas()) {
            if (b->banda == 10) opcoes = b->Var("RSubTitulo") == "OPÇÃO TRIBUTÁRIA";
            if (opcoes) continue;
            // The page header's own separator.
            if (b->banda == 9 && b->pagina != pagina) continue;
            std::string s;
            auto juntar = [&](std::initializer_list<const char*> nomes, bool variaveis) {
                std::string t;
                for (const char* n : nomes) t += (variaveis ? b->Var(n) : b->Texto(n)) + "|";
                return t.substr(0, t.size() - 1);
            };
            switch (b->banda) {
                case 9: s += "9"; break;
                case 10: s += "10 " + b->Var("RSubTitulo"); break;
                case 12: s += "12 " + b->Var("RTexto"); break;
                case 13: s += "13 " + juntar({"R1", "R2"}, true); break;
                case 42: s += "42 " + juntar({"Etiqueta74", "Etiqueta114", "Etiqueta137", "Etiqueta72"}, false); break;
                case 43: s += "43 " + juntar({"R1", "R4", "R3"}, true); break;
                case 22:
                    s += "22 " + juntar({"Etiqueta18", "Etiqueta15", "Etiqueta16", "Etiqueta17", "Etiqueta19", "Etiqueta20"},
                                        false);
                    break;
                case 23: s += "23 " + juntar({"R1", "R4", "R5", "R6"}, true); break;
                default: continue;
            }
            if (b->pagina != pagina) s = "p" + std::to_string(b->pagina) + " " + s;
            pagina = b->pagina;
            out.push_back(s);
        }
        return out;
    }
    // How the pages drew a text: "n" normal, "b" bold, and its alignment.
    static std::vector<std::string> Estilos(const TResultado& r, const std::vector<std::string>& textos) {
        std::vector<std::string> out;
        for (const auto& p : r.Rep().Documento().paginas)
            for (const auto& i : p.itens)
                if (std::find(textos.begin(), textos.end(), i.valor) != textos.end())
                    out.push_back(i.valor + (i.fonte.Bold ? " b" : " n") + std::to_string(i.alinhamento));
        return out;
    }
    // The column labels as the definition has them (after each block and
    // after a failure).
    static void LegendasOriginais(TnrwReport& rep) {
        const std::pair<const char*, const char*> legendas[] = {
            {"Etiqueta114", "Base de Cálculo"}, {"Etiqueta137", "Alíquota"},          {"Etiqueta72", "Valor"},
            {"Etiqueta74", "Descrição"},        {"Etiqueta18", "Estabelecimento"},    {"Etiqueta15", "Saídas"},
            {"Etiqueta16", "Exclusões das Saídas"}, {"Etiqueta17", "Entradas"}, {"Etiqueta19", "Exclusões das Entradas"},
            {"Etiqueta20", "Valor Adicionado"}};
        for (const auto& [nome, legenda] : legendas) EXPECT_EQ(rep.LabelByName(nome)->Caption(), legenda) << nome;
        EXPECT_EQ(rep.LabelByName("Etiqueta18")->Alignment, 0);
        EXPECT_EQ(rep.LabelByName("Etiqueta142")->Alignment, 0);
        for (const char* n : {"Etiqueta73", "Etiqueta152", "Etiqueta36", "Etiqueta142", "Etiqueta93", "Etiqueta92",
                              "Etiqueta91", "Etiqueta90", "Etiqueta138"})
            EXPECT_FALSE(rep.LabelByName(n)->Font.Bold) << n;
    }
    const nrwteste::TParams ecf = {{"pTipoApuracaoIRPJCSLL", "1"}};
    const nrwteste::TParams efd = {{"pTipoApuracaoPisCofins", "1"}};
};

// A quarterly real-profit company: the blocks print in the quarter's last
// month only, from the quarter's first day, or from the option's date when
// the option began inside the quarter (strictly after the first day and
// before the month); a block without rows prints nothing, each other one
// closes with its separator; a value of none prints as zero.
TEST_F(SecoesEFDeECF, EcfTrimestral) {
    Ecf("cdsM300", "2025-02-15", 2, 1, "M300.1", "Adições", 1500.5);
    Ecf("cdsM300", "2025-02-15", 2, 2, "M300.2", "Exclusões", rtl::Variant());
    Ecf("cdsN620", "2025-03-31", 2, 1, "N620.1", "Base de cálculo", 200);
    const std::vector<std::string> blocos = {
        "10 ECF Lucro Real - Lançamentos da Parte A do e-Lalur", "12 Descrição", "13 M300.1 - Adições|1.500,50",
        "13 M300.2 - Exclusões|0,00", "9", "10 ECF Lucro Real - Cálculo do IRPJ Mensal por Estimativa", "12 Descrição",
        "13 N620.1 - Base de cálculo|200,00", "9"};
    struct Caso {
        const char* opcao;
        const char* inicio;
    };
    for (const Caso& c : {Caso{"2024-06-01", "01/01/2025"}, Caso{"2025-01-01", "01/01/2025"},
                          Caso{"2025-01-02", "02/01/2025"}, Caso{"2025-02-28", "28/02/2025"},
                          Caso{"2025-03-01", "01/01/2025"}}) {
        SCOPED_TRACE(c.opcao);
        host.Banco().Sql("DELETE FROM OPCAOECF");
        OpcaoECF(c.opcao, 1, 2);
        const TResultado r = RodarMeses("01/01/2025", "31/03/2025", ecf);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        // On March's page, the last.
        auto secoes = Secoes(r);
        ASSERT_FALSE(secoes.empty());
        EXPECT_EQ(secoes.front(), "p" + std::to_string(r.Trace().Paginas()) + " " + blocos.front());
        std::string mes;
        for (const auto* b : r.Bandas())
            if (b->banda == 1) mes = b->Var("RPeriodo");
        EXPECT_EQ(mes, "03/2025");
        secoes.front() = blocos.front();
        EXPECT_EQ(secoes, blocos);
        EXPECT_EQ(execucoes, (std::vector<std::string>{std::string("TnFisDPGerarECFLucroReal ") + c.inicio}));
    }
    // The DIPJ, or no ECF assessment: nothing runs.
    for (const auto& [opcao, params] : {std::pair{1, nrwteste::TParams{}}, std::pair{0, ecf}}) {
        host.Banco().Sql("DELETE FROM OPCAOECF");
        OpcaoECF("2024-06-01", 1, 2, opcao);
        const TResultado r = RodarMeses("01/03/2025", "31/03/2025", params);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_TRUE(Secoes(r).empty());
        EXPECT_TRUE(execucoes.empty());
    }
}

// A monthly company prints each month's own column; the form of taxation
// picks the provider and its blocks, and any other form runs nothing.
TEST_F(SecoesEFDeECF, EcfMensalPorForma) {
    Ecf("cdsM350", "2025-01-20", 1, 1, "M350.1", "Adições CSLL", 10);
    Ecf("cdsM350", "2025-02-20", 1, 1, "M350.1", "Adições CSLL", 20);
    Ecf("cdsP300", "2025-02-20", 1, 1, "P300.1", "IRPJ devido", 30);
    Ecf("cdsU182", "2025-02-20", 1, 1, "U182.1", "CSLL isenta", 40);
    OpcaoECF("2024-06-01", 1, 1);
    const TResultado r = RodarMeses("01/01/2025", "28/02/2025", ecf);
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Secoes(r), (std::vector<std::string>{"p1 10 ECF Lucro Real - Lançamentos da Parte A do e-Lacs", "12 Descrição",
                                                   "13 M350.1 - Adições CSLL|10,00", "9",
                                                   "p2 10 ECF Lucro Real - Lançamentos da Parte A do e-Lacs",
                                                   "12 Descrição", "13 M350.1 - Adições CSLL|20,00", "9"}));
    EXPECT_EQ(execucoes, (std::vector<std::string>{"TnFisDPGerarECFLucroReal 01/01/2025",
                                                   "TnFisDPGerarECFLucroReal 01/02/2025"}));
    struct Caso {
        int forma;
        std::vector<std::string> secoes, execucoes;
    };
    const Caso casos[] = {
        {5,
         {"p1 10 ECF Lucro Presumido - Cálculo do IRPJ", "12 Descrição", "13 P300.1 - IRPJ devido|30,00", "9"},
         {"TnFisDPGerarECFLucroPres 01/02/2025"}},
        {9,
         {"p1 10 ECF Imunes e Isentas - CSLL", "12 Descrição", "13 U182.1 - CSLL isenta|40,00", "9"},
         {"TnFisDPGerarECFImunesIsentas 01/02/2025"}},
        {2, {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.forma);
        host.Banco().Sql("DELETE FROM OPCAOECF");
        OpcaoECF("2024-06-01", c.forma, 1);
        const TResultado f = RodarMeses("01/02/2025", "28/02/2025", ecf);
        ASSERT_FALSE(f.Falhou()) << f.Erro();
        EXPECT_EQ(Secoes(f), c.secoes);
        EXPECT_EQ(execucoes, c.execucoes);
    }
}

// The EFD section runs when the PIS/COFINS are assessed by the EFD and the
// company opted for it (or has the real or presumed profit); its blocks
// each with their own captions, put back after each. The consolidation:
// bold where the line type is 1, a heading without values left out. The
// proportions: no captions. The credit: a separator after each credit
// type, only when asked for and without the presumed profit's option.
TEST_F(SecoesEFDeECF, EfdBlocos) {
    const std::string cons = "TIPOREG, DESCRICAO, VALORPIS, VALORCOFINS";
    Efd("cdsConsContrib", 1, cons, {1, "Contribuição apurada", "1.650,00", "7.600,00"});
    Efd("cdsConsContrib", 2, cons, {2, "Receitas tributadas", "", ""});
    Efd("cdsConsContrib", 3, cons, {2, "Vendas", "1.500,00", "6.900,00"});
    Efd("cdsConsContrib", 4, cons, {2, "Serviços", "150,00", "700,00"});
    Efd("cdsConsContrib", 5, cons, {1, "Contribuição a recolher", "1.000,00", "4.000,00"});
    Efd("cdsProporcao", 1, "DESCRICAO, VALOR", {"Receita não cumulativa", "87,50%"});
    const std::string cred = "CODTIPOCRED, DESCRICAO, VALORPIS, VALORCOFINS";
    Efd("cdsCredApuRel", 1, cred, {101, "Aquisição de bens", "100,00", "460,00"});
    Efd("cdsCredApuRel", 2, cred, {101, "Energia elétrica", "10,00", "46,00"});
    Efd("cdsCredApuRel", 3, cred, {201, "Devoluções", "5,00", "23,00"});
    host.Banco().Sql("INSERT INTO OPCAOEFD (CODIGOEMPRESA, DATAEFD, APURAEFD) VALUES (1, '2024-01-01', 1)");
    const std::vector<std::string> consolidacao = {
        "p1 10 CONSOLIDAÇÃO DA CONTRIBUIÇÃO NO PERÍODO - EFD", "42 Descrição||PIS/PASEP R$|COFINS R$",
        "43 Contribuição apurada|1.650,00|7.600,00", "43 Vendas|1.500,00|6.900,00", "43 Serviços|150,00|700,00",
        "43 Contribuição a recolher|1.000,00|4.000,00", "9", "10 PROPORÇÕES DE CRÉDITO", "42 |||",
        "43 Receita não cumulativa||87,50%", "9"};
    std::vector<std::string> comCredito = consolidacao;
    for (const char* s : {"10 CRÉDITO APURADO PERÍODO - EFD", "42 Descrição||PIS/Pasep|COFINS",
                          "43 Aquisição de bens|100,00|460,00", "43 Energia elétrica|10,00|46,00", "9",
                          "43 Devoluções|5,00|23,00", "9"})
        comCredito.push_back(s);
    TResultado r = RodarMeses("01/03/2025", "31/03/2025", Mesclar(efd, {{"pEFDCredApuPer", "1"}}));
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Secoes(r), comCredito);
    EXPECT_EQ(execucoes, (std::vector<std::string>{"TnFisDPGerarEFDContribuicoes 01/03/2025"}));
    EXPECT_EQ(Estilos(r, {"Contribuição apurada", "Vendas", "Serviços", "Contribuição a recolher"}),
              (std::vector<std::string>{"Contribuição apurada b0", "Vendas n0", "Serviços n0",
                                        "Contribuição a recolher b0"}));
    LegendasOriginais(r.Rep());
    // The PIS column's line label stands under its caption, the COFINS one
    // under its own.
    EXPECT_EQ(r.Rep().LabelByName("Etiqueta152")->Left, r.Rep().LabelByName("Etiqueta137")->Left);
    EXPECT_EQ(r.Rep().LabelByName("Etiqueta152")->Variable(), "R4");
    EXPECT_EQ(r.Rep().LabelByName("Etiqueta36")->Left, r.Rep().LabelByName("Etiqueta72")->Left);
    EXPECT_EQ(r.Rep().LabelByName("Etiqueta36")->Variable(), "R3");

    // Without the credit asked for, or with the presumed profit's option.
    r = RodarMeses("01/03/2025", "31/03/2025", efd);
    EXPECT_EQ(Secoes(r), consolidacao);
    host.Banco().Sql("INSERT INTO OPCAOLUCROPRESUMIDO (CODIGOEMPRESA, DATALUCROPRESUMIDO, APURALUCROPRESUMIDO) "
                     "VALUES (1, '2024-01-01', 1)");
    r = RodarMeses("01/03/2025", "31/03/2025", Mesclar(efd, {{"pEFDCredApuPer", "1"}}));
    EXPECT_EQ(Secoes(r), consolidacao);

    // Assessed by the DACON, or without any option that lets the EFD in.
    host.Banco().Sql("DELETE FROM OPCAOLUCROPRESUMIDO; DELETE FROM OPCAOEFD");
    for (const auto& params : {efd, nrwteste::TParams{{"pTipoApuracaoPisCofins", "0"}}}) {
        r = RodarMeses("01/03/2025", "31/03/2025", params);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_TRUE(Secoes(r).empty());
        EXPECT_TRUE(execucoes.empty());
    }
}

// The operations by CST, when asked for: both taxes under their headings,
// a line a CST as the rows group (the code as text: "1" and "01" are two
// groups, both printed "01"), each table's total in bold, the two taxes
// apart by a solid line; nothing when the four tables are empty or the
// block is not asked for.
TEST_F(SecoesEFDeECF, EfdOperacoesPorCST) {
    host.Banco().Sql("INSERT INTO OPCAOEFD (CODIGOEMPRESA, DATAEFD, APURAEFD) VALUES (1, '2024-01-01', 1)");
    const std::string cst = "CODIGOCST, RECEITA, BASECALCULO, VALORCONTRIB";
    Efd("cdsTotalCSTSaiPIS", 3, cst, {"50", 1000, 800, 13.2});
    Efd("cdsTotalCSTSaiPIS", 1, cst, {"01", 500, 500, 8.25});
    Efd("cdsTotalCSTSaiPIS", 4, cst, {"1", 40, 40, 0.66});
    Efd("cdsTotalCSTSaiPIS", 2, cst, {"01", 100, 100, 1.65});
    Efd("cdsTotalCSTEntCOFINS", 1, cst, {"50", 300, 300, 22.8});
    const TResultado vazio = RodarMeses("01/03/2025", "31/03/2025", Mesclar(efd, {{"pEFDOperCSTCons", "1"}}));
    host.Banco().Sql("DELETE FROM DP_FISDPGERAREFDCONTRIB WHERE TABELA <> 'cdsTotalCSTSaiPIS' AND TABELA <> 'cdsTotalCSTEntCOFINS'");
    const TResultado r = RodarMeses("01/03/2025", "31/03/2025", Mesclar(efd, {{"pEFDOperCSTCons", "1"}}));
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Secoes(r), (std::vector<std::string>{
                             "p1 10 OPERAÇÕES CST CONSOLIDADO - EFD - PIS/PASEP",
                             "22 CST|||Valor Total do Item|Base Cálculo PIS/PASEP|Valor PIS/PASEP",
                             "23 01|600,00|600,00|9,90", "23 01|40,00|40,00|0,66", "23 50|1.000,00|800,00|13,20",
                             "23 TOTAL RECEITAS/SAÍDAS|1.640,00|1.440,00|23,76", "9",
                             "10 OPERAÇÕES CST CONSOLIDADO - EFD - COFINS",
                             "22 CST|||Valor Total do Item|Base Cálculo COFINS|Valor COFINS",
                             "23 50|300,00|300,00|22,80", "23 TOTAL AQUIS/CUSTOS/ENTRADAS|300,00|300,00|22,80", "9"}));
    EXPECT_EQ(Estilos(r, {"CST", "50", "TOTAL RECEITAS/SAÍDAS"}),
              (std::vector<std::string>{"CST b2", "50 n2", "TOTAL RECEITAS/SAÍDAS b2", "CST b2", "50 n2"}));
    LegendasOriginais(r.Rep());
    EXPECT_EQ(Secoes(vazio), Secoes(r));

    const TResultado semPedido = RodarMeses("01/03/2025", "31/03/2025", efd);
    EXPECT_TRUE(Secoes(semPedido).empty());
    host.Banco().Sql("DELETE FROM DP_FISDPGERAREFDCONTRIB");
    const TResultado semLinhas = RodarMeses("01/03/2025", "31/03/2025", Mesclar(efd, {{"pEFDOperCSTCons", "1"}}));
    EXPECT_TRUE(Secoes(semLinhas).empty());
}

// A block that fails puts its captions, alignment and fonts back all the
// same.
TEST_F(SecoesEFDeECF, EfdFalhaRestauraLegendas) {
    host.Banco().Sql("INSERT INTO OPCAOEFD (CODIGOEMPRESA, DATAEFD, APURAEFD) VALUES (1, '2024-01-01', 1)");
    Efd("cdsTotalCSTSaiPIS", 1, "CODIGOCST, RECEITA, BASECALCULO, VALORCONTRIB", {"01", 500, 500, 8.25});
    Efd("cdsConsContrib", 1, "TIPOREG, DESCRICAO, VALORPIS, VALORCOFINS", {1, "Contribuição", "1,00", "2,00"});
    for (const int banda : {23, 43}) {
        SCOPED_TRACE(banda);
        host.Preparar = [banda](TnrwReport& rep) {
            rep.BeforeSection = TSectionEvent(nullptr, [banda](rtl::TObject*, int s) {
                if (s == banda) throw rtl::Exception("falha na banda");
            });
        };
        const TResultado r = RodarMeses("01/03/2025", "31/03/2025", Mesclar(efd, {{"pEFDOperCSTCons", "1"}}));
        ASSERT_TRUE(r.Falhou());
        EXPECT_EQ(r.Erro(), "falha na banda");
        LegendasOriginais(r.Rep());
    }
}

// ---- The employer contribution: company 1's setting of 2025, March 2025
// assessed for tax type 45 at the head office and the option of the
// contribution in force.

namespace cp = nrwteste::contpatronal;

class ContribuicaoDoMapa : public MapaFechamento {
protected:
    void SetUp() override {
        MapaFechamento::SetUp();
        cp::PrepararBanco(host.Banco());
    }
    // The section's bands by role, from its first (the blank line before a
    // group that opens it, or its subtitle) on.
    static std::vector<std::string> Secao(const TResultado& r) {
        static const nrwteste::dacon::TPapeis papeis = {
            {10, {"S:", {"RSubTitulo"}}},
            {16, {"C:", {"C1", "C2", "C3", "C4"}}},
            {17, {"L:", {"R1", "R3", "R4", "R5"}}},
        };
        const std::vector<std::string> v = nrwteste::dacon::PorPapel(r, papeis);
        auto inicio = std::find(v.begin(), v.end(), std::string(cp::kSubTitulo));
        if (inicio == v.end()) return {};
        if (inicio != v.begin() && inicio[-1] == "L:|||") --inicio;
        return std::vector<std::string>(inicio, v.end());
    }
};

class TabelaDoMapa : public ContribuicaoDoMapa, public ::testing::WithParamInterface<cp::TCasoContribuicao> {};

TEST_P(TabelaDoMapa, ImprimeAContribuicao) {
    const cp::TCasoContribuicao& c = GetParam();
    const auto alterado = cp::Preparar(host.Banco(), c);
    const TResultado r = Rodar("01/03/2025", "31/03/2025");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Secao(r), c.Mapa);
}

INSTANTIATE_TEST_SUITE_P(Casos, TabelaDoMapa, ::testing::ValuesIn(cp::CasosContribuicao()),
                         [](const auto& i) { return std::string(i.param.Nome); });

// The section prints where a period of tax type 45 starts in the month at
// the establishment and the option is in force; each establishment of the
// company prints the company's table. The provider, made as a new module
// (not the statement's named instance) and kept, runs every such month for
// the whole range of the run; each month reads its own column. A handle
// that is no whole number fails the run.
TEST_F(ContribuicaoDoMapa, CondicoesEProvedor) {
    auto& b = host.Banco();
    b.Sql(cp::Linha(1, 1, 13020, "Venda", 100, 90, 1) + cp::Linha(1, 1, 13020, "Venda", 200, 180, 2, "2025-02-01"));
    b.Sql("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) VALUES "
          "(1, 1, 45, '2025-02-01', '2025-02-28'), (1, 2, 45, '2025-03-01', '2025-03-31')");
    std::vector<std::string> execucoes;
    std::vector<const rtl::TObject*> modulos;
    std::string texto;
    cp::TProvedorAlterado espiao([&](TnProvedorTabelas& p) {
        execucoes.push_back(p.Name() + " " + p.Params()->GetValues("pCompetenciaIni").substr(0, 10) + " " +
                            p.Params()->GetValues("pCompetenciaFim").substr(0, 10) + " " + p.Params()->GetValues("pOcultar"));
        modulos.push_back(&p);
        if (!texto.empty()) p.Params()->Param("pcdsContPatronal")->SetValue(texto);
    });
    const TResultado r = Rodar("01/01/2025", "31/03/2025", "1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> linhas;
    for (const auto& l : Secao(r))
        if (l.rfind("L:", 0) == 0) linhas.push_back(l);
    EXPECT_EQ(linhas, (std::vector<std::string>{"L:Venda|200,00|180,00|2,00", "L:Venda|100,00|90,00|1,00",
                                                "L:Venda|100,00|90,00|1,00"}));
    const std::string execucao = std::string(cp::TProvedorAlterado::kClasse) + " 01/01/2025 31/03/2025 1";
    EXPECT_EQ(execucoes, std::vector<std::string>(3, execucao));
    EXPECT_EQ(std::count(modulos.begin(), modulos.end(), modulos[0]), 3);

    for (const char* sem : {"DELETE FROM OPCAOCONTPATRONAL", "DELETE FROM PERIODOAPURADOFIS"}) {
        SCOPED_TRACE(sem);
        b.Sql(sem);
        execucoes.clear();
        EXPECT_TRUE(Secao(Rodar("01/01/2025", "31/03/2025", "1;2")).empty());
        EXPECT_TRUE(execucoes.empty());
    }
    b.Sql("DELETE FROM CFGCONTPATRONAL");
    cp::PrepararBanco(b);
    texto = "1,5";
    const TResultado f = Rodar("01/03/2025", "31/03/2025");
    EXPECT_TRUE(f.Falhou());
    EXPECT_EQ(f.Erro(), "'1,5' não é um valor inteiro válido");
}

// The section's lines start clear: the billing demonstrative before it
// leaves its totals in R6 and R7, which band 17 also shows.
TEST_F(ContribuicaoDoMapa, LinhaSemValoresDaSecaoAnterior) {
    Total(1, 1, "2025-03-01", 501, 10);
    host.Banco().Sql(cp::Linha(1, 1, 13020, "Venda", 100, 90, 1));
    const TResultado r = Rodar("01/03/2025", "31/03/2025");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> linhas;
    for (const auto* b : r.Bandas())
        if (b->banda == 17 && b->Var("R1") == "Venda") linhas.push_back(b->Var("R2") + "|" + b->Var("R6") + "|" + b->Var("R7"));
    EXPECT_EQ(linhas, std::vector<std::string>{"||"});
}

// A page that begins inside the section repeats the section's own head
// (its subtitle and column captions), not the column header of the section
// printed before it (the ECF's).
TEST_F(SecoesEFDeECF, ContribuicaoRepeteOProprioCabecalho) {
    cp::PrepararBanco(host.Banco());
    OpcaoECF("2024-06-01", 1, 1);
    Ecf("cdsM350", "2025-03-20", 1, 1, "M350.1", "Adições CSLL", 10);
    std::string sql;
    for (int i = 1; i <= 80; ++i) sql += cp::Linha(i, 1, 13020, "Operação " + std::to_string(i), i, i, 1);
    host.Banco().Sql(sql);
    const TResultado r = RodarMeses("01/03/2025", "31/03/2025", ecf);
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> apos;
    int pagina = 0;
    for (const auto* b : r.Bandas()) {
        if (b->banda == 1) ++pagina;
        if (pagina < 2 || b->banda == 1 || b->banda == 8) continue;
        apos.push_back(std::to_string(b->banda) + (b->banda == 10   ? " " + b->Var("RSubTitulo")
                                                   : b->banda == 16 ? " " + b->Var("C2") + "|" + b->Var("C4")
                                                   : b->banda == 17 ? " " + b->Var("R1")
                                                                    : ""));
        if (apos.size() == 4) break;
    }
    EXPECT_EQ(apos, (std::vector<std::string>{"9", "10 CONTRIBUIÇÃO PREVIDENCIÁRIA", "16 Receita|Valor Imposto",
                                              apos.size() == 4 ? apos[3] : ""}));
    ASSERT_EQ(apos.size(), 4u);
    EXPECT_EQ(apos[3].rfind("17 Operação ", 0), 0u) << apos[3];
}

}  // namespace

// ---- The LALUR and DIPJ fichas: company 1's LALUR option and periods as
// each case writes them (FichasLALURCasos.h), the provider's runs seen by a
// spy that keeps the kind and the range of each.
class LALURDIPJ : public MapaFechamento {
protected:
    std::vector<std::string> execucoes;
    Nutilform::TFabrica original;

    void SetUp() override {
        MapaFechamento::SetUp();
        original = Espionar("TnFisDPGerarLADIPJ", execucoes, [](TnProvedorTabelas& p) {
            return p.Params()->GetValues("pTipoImposto") + " " +
                   rtl::FormatDateTime("dd/mm/yyyy", p.Params()->Param("pCompetenciaIni")->GetAsDate()) + "-" +
                   rtl::FormatDateTime("dd/mm/yyyy", p.Params()->Param("pCompetenciaFim")->GetAsDate());
        });
    }
    void TearDown() override { Nutilform::RegistrarClasse("TnFisDPGerarLADIPJ", original); }
    TResultado RodarMes(const std::string& mes, const std::string& estab = "1") {
        execucoes.clear();
        return Rodar("01/" + mes, "01/" + mes, estab);
    }
    // The section's bands by role, from its first subtitle or title on.
    static std::vector<std::string> Secao(const TResultado& r) {
        static const nrwteste::dacon::TPapeis papeis = {
            {9, {"F", {}}},
            {10, {"S:", {"RSubTitulo"}}},
            {13, {"V:", {"R1", "R2"}}},
            {16, {"C:", {"C1", "C2", "C3", "C4", "C5"}}},
            {17, {"L:", {"R1", "R2", "R3", "R4", "R5"}}},
        };
        const std::vector<std::string> v = nrwteste::dacon::PorPapel(r, papeis);
        auto inicio = std::find_if(v.begin(), v.end(), [](const std::string& s) {
            return s.rfind("S:LALUR", 0) == 0 || s.rfind("V:Ficha", 0) == 0;
        });
        return std::vector<std::string>(inicio, v.end());
    }
    static void EtiquetasNoLugar(const TResultado& r) {
        for (const auto& [nome, left] : {std::pair{"Etiqueta77", 30}, std::pair{"Etiqueta160", 30},
                                         std::pair{"Etiqueta4", 438}, std::pair{"Etiqueta136", 438}})
            EXPECT_EQ(r.Rep().LabelByName(nome)->Left, left) << nome;
    }
    // A value of an establishment's IPI ficha under a kind of the provider.
    static std::string Ipi(int estab, int tipo, int ficha, int ordem, const char* texto, const char* sub,
                           const char* valor, const char* competencia = "2025-03-01") {
        return "INSERT INTO DP_FISDPGERARLADIPJ_IPI (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, FICHA, ORDEM, "
               "DISCRIMINACAO, SEQUENCIA, COMPETENCIA, SUBCOLUNA, VALOR) VALUES (1, " +
               std::to_string(estab) + ", " + std::to_string(tipo) + ", " + std::to_string(ficha) + ", " +
               std::to_string(ordem) + ", '" + texto + "', '0" + std::to_string(ordem) + "', '" + competencia + "', '" +
               sub + "', " + valor + ");";
    }
};

class FichasLALURDoMapa : public LALURDIPJ, public ::testing::WithParamInterface<nrwteste::lalur::TCasoFichas> {};

TEST_P(FichasLALURDoMapa, ImprimeAsFichas) {
    const nrwteste::lalur::TCasoFichas& c = GetParam();
    host.Banco().Sql(nrwteste::lalur::Opcao(c.Regime) + c.Linhas);
    const TResultado r = RodarMes(c.Mes);
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Secao(r), c.Mapa);
    EtiquetasNoLugar(r);
}

INSTANTIATE_TEST_SUITE_P(Casos, FichasLALURDoMapa, ::testing::ValuesIn(nrwteste::lalur::CasosFichas()),
                         [](const auto& i) { return std::string(i.param.Nome); });

// The ten runs of a month: each kind from 3 on prints the IPI fichas it
// gives, under its own subtitle; ficha 21 of each establishment in the
// order of their codes, then ficha 22; a kind gives only its own fichas.
TEST_F(LALURDIPJ, FichasIPIPorEstabelecimento) {
    host.Banco().Sql("UPDATE ESTAB SET APELIDOESTAB = 'MATRIZ' WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1;"
                     "UPDATE ESTAB SET APELIDOESTAB = 'FILIAL 2' WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 2;" +
                     nrwteste::lalur::Opcao(1) + Ipi(2, 4, 22, 1, "Saída", "VALORTOTAL3", "9") +
                     Ipi(1, 4, 21, 1, "Entrada", "VALORTOTAL1", "100") + Ipi(1, 4, 21, 1, "Entrada", "VALORTOTAL3", "10") +
                     Ipi(2, 4, 21, 1, "Entrada", "VALORTOTAL2", "7") + Ipi(1, 4, 22, 1, "Saída", "VALORTOTAL1", "50") +
                     Ipi(2, 7, 22, 1, "Outra saída", "VALORTOTAL1", "3") +
                     Ipi(1, 4, 21, 2, "De fevereiro", "VALORTOTAL1", "1", "2025-02-01"));
    const TResultado r = RodarMes("03/2025");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const std::string c21 = "C:Discriminação|Com Créditos|Sem Créditos|IPI Creditado|Seq";
    const std::string c22 = "C:Discriminação|Com Débitos|Sem Débitos|IPI Debitado|Seq";
    EXPECT_EQ(Secao(r), (std::vector<std::string>{
                            "S:LALUR - IPI", "C:||||", "V:Ficha 21 - Entradas e Créditos - MATRIZ|", c21,
                            "L:Entrada|01|100,00||10,00", "S:", "V:Ficha 21 - Entradas e Créditos - FILIAL 2|", c21,
                            "L:Entrada|01||7,00|", "S:", "V:Ficha 22 - Saídas e Débitos - MATRIZ|", c22,
                            "L:Saída|01|50,00||", "S:", "V:Ficha 22 - Saídas e Débitos - FILIAL 2|", c22,
                            "L:Saída|01|||9,00", "S:", "S:LALUR - IPI", "C:||||",
                            "V:Ficha 22 - Saídas e Débitos - FILIAL 2|", c22, "L:Outra saída|01|3,00||", "S:", "F"}));
    std::vector<std::string> kinds;
    for (const std::string& e : execucoes) kinds.push_back(e.substr(0, e.find(' ')));
    EXPECT_EQ(kinds, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EtiquetasNoLugar(r);
}

// The quarterly regime: a quarter-end month runs the provider from the
// first of January (a line of April prints in June, without a value);
// April runs alone and prints only because a period starts in it.
TEST_F(LALURDIPJ, TrimestralDesdeJaneiro) {
    using nrwteste::lalur::Mes;
    host.Banco().Sql(nrwteste::lalur::Opcao(2) + Mes("cdsFicha11", 1, "Abril", "", "4", "2025-04-01") +
                     Mes("cdsFicha11", 2, "Junho", "", "6", "2025-06-01"));
    const TResultado junho = RodarMes("06/2025");
    ASSERT_FALSE(junho.Falhou()) << junho.Erro();
    EXPECT_EQ(execucoes.front(), "1 01/01/2025-30/06/2025");
    const auto v = Secao(junho);
    EXPECT_NE(std::find(v.begin(), v.end(), "L:Abril|01|||"), v.end());
    EXPECT_NE(std::find(v.begin(), v.end(), "L:Junho|02|||6,00"), v.end());
    const TResultado abril = RodarMes("04/2025");
    EXPECT_EQ(execucoes.front(), "1 01/04/2025-30/04/2025");
    const auto a = Secao(abril);
    EXPECT_NE(std::find(a.begin(), a.end(), "L:Abril|01|||4,00"), a.end());
    EXPECT_EQ(std::find(a.begin(), a.end(), "L:Junho|02|||"), a.end());
}

// The column band of a ficha that would not fit (band 11) comes from the
// page header's head on the next page, under an empty subtitle; with
// SuppressPageEnd every ficha prints its own, without the fit test.
TEST_F(LALURDIPJ, ColunasNaProximaPagina) {
    using nrwteste::lalur::Mes;
    host.Banco().Sql(nrwteste::lalur::Opcao(1) + Mes("cdsFicha05A", 1, "Despesa", "VALORTOTAL1", "1"));
    const std::string t05 = "V:Ficha 05A - Despesas Operacionais|";
    const std::string c05 = "C:Discriminação||Total|Parc. Não Dedutíveis|Seq";
    bool quebrou = false;
    for (int n = 40; n <= 90; ++n) {
        SCOPED_TRACE(n);
        host.Banco().Sql("DELETE FROM DP_FISDPGERARLADIPJ WHERE TABELA = 'cdsFicha04A'");
        std::string sql;
        for (int i = 1; i <= n; ++i) sql += Mes("cdsFicha04A", i, "Item", "VALORTOTAL1", "1");
        host.Banco().Sql(sql);
        host.Preparar = [](TnrwReport& rep) { rep.SuppressPageEnd = true; };
        auto v = Secao(RodarMes("03/2025"));
        auto t = std::find(v.begin(), v.end(), t05);
        ASSERT_NE(t, v.end());
        EXPECT_EQ(*(t + 1), c05);
        host.Preparar = nullptr;
        v = Secao(RodarMes("03/2025"));
        t = std::find(v.begin(), v.end(), t05);
        ASSERT_NE(t, v.end());
        if (t[1] == "P") {
            EXPECT_EQ(std::vector<std::string>(t + 1, t + 5), (std::vector<std::string>{"P", "F", "S:", c05}));
            quebrou = true;
            break;
        }
    }
    EXPECT_TRUE(quebrou);
}

// The employer contribution after the LALUR fichas, opened by a group whose
// blank line falls on a new page: that page shows the contribution's head
// once, under the blank line, then the group (the head does not fit-test
// its bands, so a head at a page's foot is repeated on the next page, as any
// section's).
TEST_F(LALURDIPJ, ContribuicaoAbertaPorGrupoNaPaginaSeguinte) {
    namespace cp = nrwteste::contpatronal;
    using nrwteste::lalur::Mes;
    cp::PrepararBanco(host.Banco());
    host.Banco().Sql(nrwteste::lalur::Opcao(1) + cp::Linha(1, 2, 0, "Grupo", 10, 10, 1) +
                     cp::Linha(2, 1, 13020, "Venda", 10, 10, 1));
    bool abriuPagina = false;
    for (int n = 1; n <= 120 && !abriuPagina; ++n) {
        host.Banco().Sql(Mes("cdsFicha11", n, "Item", "", "1"));
        const TResultado r = RodarMes("03/2025");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::vector<std::string>> paginas;
        for (const auto* b : r.Bandas()) {
            if (b->banda == 1) paginas.emplace_back();
            // The page header's own bands, and the separator under it.
            if (paginas.empty() || b->banda == 1 || b->banda == 8 || (b->banda == 9 && paginas.back().empty())) continue;
            paginas.back().push_back(std::to_string(b->banda) + (b->banda == 10   ? " " + b->Var("RSubTitulo")
                                                                 : b->banda == 17 ? " " + b->Var("R1")
                                                                                  : ""));
        }
        for (std::size_t i = 1; i < paginas.size(); ++i) {
            const auto& pg = paginas[i];
            auto branco = std::find(pg.begin(), pg.end(), "17 ");
            auto grupo = std::find(pg.begin(), pg.end(), "17 Grupo");
            // The page the group's blank line opens.
            if (branco == pg.end() || grupo == pg.end() || grupo != branco + 3) continue;
            if (std::find(pg.begin(), branco, "17 Item") != branco) continue;
            abriuPagina = true;
            SCOPED_TRACE(n);
            EXPECT_EQ(std::vector<std::string>(pg.begin(), grupo + 1),
                      (std::vector<std::string>{"17 ", "10 CONTRIBUIÇÃO PREVIDENCIÁRIA", "16", "17 Grupo"}));
        }
    }
    EXPECT_TRUE(abriuPagina);
}

// A branch, no LALUR option in the month or no period assessed in it: the
// section prints nothing and runs no provider.
TEST_F(LALURDIPJ, CondicoesDaSecao) {
    host.Banco().Sql(nrwteste::lalur::Mes("cdsFicha11", 1, "Linha", "", "1"));
    const std::string fixture = "DELETE FROM OPCAOLALUR; DELETE FROM PERIODOAPURADOFIS;" + nrwteste::lalur::Opcao(1);
    host.Banco().Sql(fixture);
    EXPECT_FALSE(Secao(RodarMes("03/2025")).empty());
    struct Caso {
        const char* nome;
        const char* sql;
        const char* estab;
    };
    const Caso casos[] = {
        {"filial", "", "2"},
        {"sem período", "DELETE FROM PERIODOAPURADOFIS WHERE TIPOIMPOSTO = 34", "1"},
        {"sem opção", "DELETE FROM OPCAOLALUR", "1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        host.Banco().Sql(fixture + c.sql);
        const TResultado r = RodarMes("03/2025", c.estab);
        EXPECT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_TRUE(Secao(r).empty());
        EXPECT_TRUE(execucoes.empty());
        EtiquetasNoLugar(r);
    }
}

// ---- The Super Simples, the presumed profit, the ISSQN and the EFD
// retentions of company 1: each case writes its options, assessed periods
// and the providers' result rows; the bands of a section as "band:cells".
class PresumidoEMunicipais : public MapaFechamento {
protected:
    std::vector<std::string> execucoes;
    std::vector<std::pair<std::string, Nutilform::TFabrica>> originais;

    // Last replaced, first put back.
    void TearDown() override {
        for (auto i = originais.rbegin(); i != originais.rend(); ++i) Nutilform::RegistrarClasse(i->first, i->second);
    }
    // The runs of the presumed-profit providers, "class kind month".
    void EspionarPresumido(std::function<void(TnProvedorTabelas&)> antes = nullptr) {
        for (const char* classe : {"TnFisDPGerarLucroPresumido", "TnFisDPGerarLPDACON"})
            originais.emplace_back(classe, Espionar(classe, execucoes, [antes](TnProvedorTabelas& p) {
                                       if (antes) antes(p);
                                       return p.ClassName().substr(12) + " " + p.Params()->GetValues("pTipoImposto") +
                                              " " + rtl::FormatDateTime("mm", p.Params()->Param("pCompetenciaIni")->GetAsDate());
                                   }));
    }
    void Apurado(int tipo, const char* mes, int estab = 1) {
        host.Banco().Sql("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, "
                         "DATAFINAL) VALUES (1, :s, :t, :m, :m)",
                         {estab, tipo, mes});
    }
    void Presumido(int periodo) {
        host.Banco().Sql("INSERT INTO OPCAOLUCROPRESUMIDO (CODIGOEMPRESA, DATALUCROPRESUMIDO, APURALUCROPRESUMIDO, "
                         "TIPOEMPRESA, PERIODOAPUIRPJCSLL) VALUES (1, '2024-01-01', 1, 2, :p)",
                         {periodo});
    }
    // A heading and a line of a tax's statement in each month given.
    void LinhasPresumido(std::initializer_list<const char*> meses) {
        for (const char* m : meses)
            for (int t = 1; t <= 4; ++t)
                host.Banco().Sql("INSERT INTO DP_FISDPGERARLUCROPRESUMIDO (CODIGOEMPRESA, TIPOIMPOSTO, COMPETENCIA, "
                                 "ORDEM, SEQ, DESCRICAO, VALOR) VALUES (1, :t, :m, 1, NULL, 'Receita bruta', NULL), "
                                 "(1, :t, :m, 2, '01', 'Base de cálculo', :v)",
                                 {t, m, 100.0 * t});
    }
    void Retido(const char* tabela, int tipo, int ordem, const char* natureza, double valor) {
        host.Banco().Sql(std::string("INSERT INTO ") + tabela +
                             " (CODIGOEMPRESA, TIPOIMPOSTO, COMPETENCIA, ORDEM, DATALCTOFIS, INDNATRET, PRRECRET, "
                             "TIPODEBITO, VLRETAPU, VLRETDED, VLRETPER, VLRETDCOMP, SLDRET) VALUES (1, :t, "
                             "'2025-03-01', :o, '10/03/2025', :n, '03/2025', 'Débito próprio', :v, 1, 0, 0, :s)",
                         {tipo, ordem, natureza, valor, valor - 1});
    }
    TResultado RodarCom(const std::string& ini, const std::string& fim, const nrwteste::TParams& extra = {},
                        const std::string& estab = "1") {
        execucoes.clear();
        return host.Executar(Mesclar({{"pCompetInicial", ini}, {"pCompetFinal", fim}}, extra), "1", estab);
    }
    // The bands after the options in force, "band:cells"; a page header
    // "P", the separator under it left out.
    static std::vector<std::string> Bandas(const TResultado& r) {
        static const std::map<int, std::vector<std::string>> celulas = {
            {9, {}},
            {10, {"RSubTitulo"}},
            {12, {"RTexto"}},
            {13, {"R1", "R2"}},
            {18, {}},
            {19, {"R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8", "R9"}},
            {28, {}},
            {29, {"R1", "R2", "R3", "R4"}},
            {42, {}},
            {43, {"R1", "R2", "R3", "R4"}},
        };
        std::vector<std::string> out;
        bool opcoes = false, cabecalho = false;
        for (const auto* b : r.Bandas()) {
            if (b->banda == 1) {
                out.push_back("P");
                cabecalho = true;
                continue;
            }
            // The options in force, to their closing separator.
            if (b->banda == 10 && b->Var("RSubTitulo") == "OPÇÃO TRIBUTÁRIA") opcoes = true;
            if (opcoes) {
                opcoes = b->banda != 9;
                continue;
            }
            const auto it = celulas.find(b->banda);
            if (it == celulas.end() || (cabecalho && b->banda == 9)) continue;
            cabecalho = false;
            std::string s = std::to_string(b->banda);
            for (std::size_t i = 0; i < it->second.size(); ++i) s += (i ? "|" : ":") + b->Var(it->second[i]);
            out.push_back(s);
        }
        return out;
    }
    static std::vector<std::string> Subtitulos(const TResultado& r) {
        std::vector<std::string> out;
        for (const std::string& s : Bandas(r))
            if (s == "P" || (s.rfind("10:", 0) == 0 && s.size() > 3)) out.push_back(s.substr(s.find(':') + 1));
        return out;
    }
};

// A line of TIPO 2 prints its text with empty cells; a value of 0 or below
// an empty cell. Without the option, the month assessed or at a branch the
// section prints nothing.
TEST_F(PresumidoEMunicipais, SuperSimples) {
    auto& b = host.Banco();
    b.Sql("INSERT INTO DP_FISDPGERARSSIMPLESFEDERAL (CODIGOEMPRESA, COMPETENCIA, ORDEM, SEQ, DESCRICAO, TIPO, "
          "SUBCOLUNA, VALOR) VALUES (1, '2025-03-01', 1, '1', 'Receita bruta', 2, 'Base', 99), "
          "(1, '2025-03-01', 2, '1.1', 'Revenda', 1, 'Base', 1000), (1, '2025-03-01', 2, '1.1', 'Revenda', 1, "
          "'Simples', 40), (1, '2025-03-01', 2, '1.1', 'Revenda', 1, 'Aliquota', 4), "
          "(1, '2025-03-01', 3, '1.2', 'Serviços', 3, 'Base', 0), (1, '2025-03-01', 3, '1.2', 'Serviços', 3, "
          "'Simples', -5), (1, '2025-03-01', 3, '1.2', 'Serviços', 3, 'Aliquota', 6)");
    const auto secao = [&](const std::string& estab = "1") {
        const TResultado r = RodarCom("01/03/2025", "31/03/2025", {}, estab);
        EXPECT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> v = Bandas(r);
        v.erase(v.begin(), std::find(v.begin(), v.end(), "10:IMPOSTOS FEDERAIS - SUPER SIMPLES"));
        return v;
    };
    Apurado(33, "2025-03-01");
    EXPECT_TRUE(secao().empty());  // no option
    b.Sql("INSERT INTO OPCAOSSIMPLESFEDERAL (CODIGOEMPRESA, DATASSIMPLESFEDERAL, APURASSIMPLESFEDERAL, TIPOEMPRESA) "
          "VALUES (1, '2024-01-01', 1, 1)");
    EXPECT_EQ(secao(), (std::vector<std::string>{"10:IMPOSTOS FEDERAIS - SUPER SIMPLES", "42", "43:1  Receita bruta|||",
                                                 "43:1.1  Revenda|1.000,00|40,00|4,00", "43:1.2  Serviços|||6,00", "9"}));
    Apurado(33, "2025-03-01", 2);
    EXPECT_TRUE(secao("2").empty());  // a branch
    b.Sql("DELETE FROM PERIODOAPURADOFIS");
    EXPECT_TRUE(secao().empty());
}

// The taxes each month prints by its assessed periods: 31 every tax the
// dispatcher asks for, 39 PIS and COFINS, 40 IRPJ and CSLL; a quarterly
// IRPJ/CSLL in the quarter's last month only; under the ECF no IRPJ/CSLL.
// Each tax has its own provider, of its kind; the DACON provider is never
// made without the retentions detailed.
TEST_F(PresumidoEMunicipais, LucroPresumidoPorMes) {
    EspionarPresumido();
    int dacon = 0;
    const Nutilform::TFabrica lpdacon = Nutilform::FabricaRegistrada("TnFisDPGerarLPDACON");
    Nutilform::RegistrarClasse("TnFisDPGerarLPDACON", [&dacon, lpdacon](rtl::TComponent* o) {
        ++dacon;
        return lpdacon(o);
    });
    originais.emplace_back("TnFisDPGerarLPDACON", lpdacon);
    LinhasPresumido({"2025-02-01", "2025-03-01"});
    const std::string pis = "IMPOSTOS FEDERAIS - PIS", cofins = "IMPOSTOS FEDERAIS - COFINS",
                      irpj = "IMPOSTOS FEDERAIS - IRPJ", csll = "IMPOSTOS FEDERAIS - CSLL";
    struct Caso {
        const char* nome;
        int periodo;
        std::vector<std::pair<int, const char*>> apurados;
        nrwteste::TParams params;
        std::vector<std::string> subtitulos;
    };
    const Caso casos[] = {
        {"31 trimestral", 2, {{31, "2025-02-01"}, {31, "2025-03-01"}}, {},
         {"P", pis, cofins, "P", pis, cofins, irpj, csll}},
        {"31 mensal", 1, {{31, "2025-02-01"}}, {}, {"P", pis, cofins, irpj, csll, "P"}},
        {"39 e 40", 1, {{39, "2025-02-01"}, {40, "2025-03-01"}}, {}, {"P", pis, cofins, "P", irpj, csll}},
        {"ECF", 2, {{31, "2025-03-01"}}, {{"pTipoApuracaoIRPJCSLL", "1"}}, {"P", "P", pis, cofins}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        host.Banco().Sql("DELETE FROM PERIODOAPURADOFIS; DELETE FROM OPCAOLUCROPRESUMIDO");
        Presumido(c.periodo);
        for (const auto& [tipo, mes] : c.apurados) Apurado(tipo, mes);
        const TResultado r = RodarCom("01/02/2025", "31/03/2025", c.params);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Subtitulos(r), c.subtitulos);
    }
    // The quarterly IRPJ and CSLL run their providers in February too; the
    // sequence codes print as blanks.
    host.Banco().Sql("DELETE FROM PERIODOAPURADOFIS; DELETE FROM OPCAOLUCROPRESUMIDO");
    Presumido(2);
    Apurado(31, "2025-02-01");
    const TResultado r = RodarCom("01/02/2025", "28/02/2025");
    EXPECT_EQ(execucoes, (std::vector<std::string>{"LucroPresumido 1 02", "LucroPresumido 2 02", "LucroPresumido 3 02",
                                                   "LucroPresumido 4 02"}));
    const std::vector<std::string> v = Bandas(r);
    const auto inicio = std::find(v.begin(), v.end(), "10:" + pis);
    ASSERT_NE(inicio, v.end());
    EXPECT_EQ(std::vector<std::string>(inicio, inicio + 5),
              (std::vector<std::string>{"10:" + pis, "12:Descrição", "13:Receita bruta|", "13:    Base de cálculo|100,00",
                                        "9"}));
    EXPECT_EQ(dacon, 0);
    // A branch prints none of them.
    Apurado(31, "2025-02-01", 2);
    EXPECT_TRUE(Subtitulos(RodarCom("01/02/2025", "28/02/2025", {}, "2")) == std::vector<std::string>{"P"});
}

// The withheld amounts the presumed-profit or the real-profit section kept
// print after the month's taxes and go with the month: April, assessed for
// nothing, prints none of March's. A nature the field's list lacks has no
// description; the kind of debit and its labels are the real profit's.
TEST_F(PresumidoEMunicipais, RetencoesDoMes) {
    struct Caso {
        const char* nome;
        const char* tabela;
        int opcao;
        std::string debito;
    };
    const Caso casos[] = {{"presumido", "DP_FISDPGERARLPDACON_RETIDOS", 31, ""},
                          {"real", "DP_FISDPGERARLRDACON_RETIDOS", 32, "Débito próprio"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto& b = host.Banco();
        b.Sql("DELETE FROM PERIODOAPURADOFIS; DELETE FROM OPCAOLUCROPRESUMIDO; DELETE FROM OPCAOLUCROREAL;"
              "DELETE FROM DP_FISDPGERARLPDACON_RETIDOS; DELETE FROM DP_FISDPGERARLRDACON_RETIDOS");
        if (c.opcao == 31)
            Presumido(1);
        else
            b.Sql("INSERT INTO OPCAOLUCROREAL (CODIGOEMPRESA, DATALUCROREAL, APURALUCROREAL, REGIMEAPUPISCOFINS) "
                  "VALUES (1, '2024-01-01', 1, 1)");
        Apurado(c.opcao, "2025-03-01");
        Retido(c.tabela, 1, 1, "03", 10);
        Retido(c.tabela, 1, 2, "77", 20);
        Retido(c.tabela, 2, 1, "01", 30);
        const auto retencoes = [&](const nrwteste::TParams& extra) {
            const TResultado r = RodarCom("01/03/2025", "30/04/2025", extra);
            EXPECT_FALSE(r.Falhou()) << r.Erro();
            std::vector<std::string> v = Bandas(r);
            v.erase(v.begin(), std::find(v.begin(), v.end(), "13:Retenções EFD|"));
            for (const auto* banda : r.Bandas())
                if (banda->banda == 19) {
                    EXPECT_EQ(banda->TemTexto("Etiqueta80"), !c.debito.empty());
                }
            return v;
        };
        const std::string d = "|" + c.debito + "|";
        EXPECT_EQ(retencoes({{"pDetalhaRetencao", "1"}}),
                  (std::vector<std::string>{
                      "13:Retenções EFD|", "18", "13:PIS/Pasep|",
                      "19:10/03/2025|Retenção por pessoas jurídicas de direito privado|03/2025" + d +
                          "10,00|1,00|0,00|0,00|9,00",
                      "19:10/03/2025||03/2025" + d + "20,00|1,00|0,00|0,00|19,00", "13:COFINS|",
                      "19:10/03/2025|Retenção por órgãos públicos|03/2025" + d + "30,00|1,00|0,00|0,00|29,00", "9",
                      "P"}));
        EXPECT_TRUE(retencoes({}).empty());
        // Only the COFINS withheld: the title, the header, its block, the close.
        b.Sql(std::string("DELETE FROM ") + c.tabela + " WHERE TIPOIMPOSTO = 1");
        const auto cofins = retencoes({{"pDetalhaRetencao", "1"}});
        EXPECT_EQ(std::vector<std::string>(cofins.begin(), cofins.begin() + 3),
                  (std::vector<std::string>{"13:Retenções EFD|", "18", "13:COFINS|"}));
        EXPECT_EQ(cofins.size(), 6u);
    }
}

// A month that fails after the withheld amounts were kept ends the run; the
// copies go with it.
TEST_F(PresumidoEMunicipais, RetencoesDeUmMesQueFalha) {
    EspionarPresumido([](TnProvedorTabelas& p) {
        if (p.ClassName() == "TnFisDPGerarLucroPresumido" && p.Params()->GetValues("pTipoImposto") == "2")
            throw rtl::Exception("falha do provedor");
    });
    Presumido(1);
    Apurado(31, "2025-03-01");
    LinhasPresumido({"2025-03-01"});
    Retido("DP_FISDPGERARLPDACON_RETIDOS", 1, 1, "03", 10);
    const TResultado r = RodarCom("01/03/2025", "31/03/2025", {{"pDetalhaRetencao", "1"}});
    EXPECT_TRUE(r.Falhou());
    EXPECT_EQ(r.Erro(), "falha do provedor");
    EXPECT_EQ(execucoes, (std::vector<std::string>{"LucroPresumido 1 03", "LPDACON 1 03"}));
}

// The ISSQN of the month: the assessment's positive lines under their
// headings, the establishment's own municipal debits of the month, the
// other and complementary operations of the municipal codes. Without the
// ISS option or the month assessed nothing prints, not even the debits;
// the debits alone open the section under its subtitle.
TEST_F(PresumidoEMunicipais, ImpostosMunicipais) {
    auto& b = host.Banco();
    b.Sql("INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, DESCRIMPOSTO) VALUES (3001, 1, 'ISSQN Próprio');"
          "INSERT INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS) VALUES (441, 'Complemento do ISS'), "
          "(450, 'Retenção do ISS');"
          "INSERT INTO DEBITOMUNICIPAL (CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, DATAFINAL, CODIGOIMPOSTO, "
          "VARIACAOIMPOSTO, DATAVENCIMENTO, VALORDEBITO, FORMADEBITO) VALUES "
          "(1, 1, '2025-03-01', '2025-03-31', 3001, 1, '2025-04-10', 100, 2), "
          "(1, 1, '2025-03-01', '2025-03-31', 3001, 1, '2025-04-10', 55, 1), "
          "(1, 1, '2025-04-01', '2025-04-30', 3001, 1, '2025-05-10', 77, 2), "
          "(1, 2, '2025-03-01', '2025-03-31', 3001, 1, '2025-04-10', 66, 2);"
          "INSERT INTO OUTRAOPERACAOFIS (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, "
          "VALOROUTRAOPERACAOFIS) VALUES (1, 1, 450, '2025-03-15', 1, 20), (1, 1, 420, '2025-03-15', 2, 9);"
          "INSERT INTO LCTOFISSAICOMPL (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, DATALCTOFIS, "
          "CODIGOOPERACAOFIS, VALORCOMPL) VALUES (1, 1, 1, 1, '2025-03-20', 441, 30)");
    Apurado(2, "2025-03-01");
    const auto secao = [&] {
        const TResultado r = RodarCom("01/03/2025", "31/03/2025");
        EXPECT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> v = Bandas(r);
        v.erase(v.begin(), std::find(v.begin(), v.end(), "10:IMPOSTOS MUNICIPAIS"));
        return v;
    };
    EXPECT_TRUE(secao().empty());  // no option
    b.Sql("INSERT INTO OPCAOISSQN (CODIGOEMPRESA, CODIGOESTAB, DATAISSQN, APURAISSQN, PERIODOAPUISSQN, "
          "REGIMEESTIMAFIXA, CODIGOIMPOSTO, VARIACAOIMPOSTO) VALUES (1, 1, '2024-01-01', 1, 3, 0, 3001, 1)");
    const std::vector<std::string> demais = {
        "10:", "28", "29:01 a 31/03/2025|3001/1  ISSQN Próprio|10/04/2025|100,00", "10:", "12:Outras Operações",
        "13:00450  Retenção do ISS|20,00", "10:", "12:Operações Complementares", "13:Complemento do ISS|30,00", "9"};
    std::vector<std::string> esperado = {"10:IMPOSTOS MUNICIPAIS", "28",
                                         "29:01 a 31/03/2025|3001/1  ISSQN Próprio|10/04/2025|100,00"};
    esperado.insert(esperado.end(), demais.begin() + 3, demais.end());
    EXPECT_EQ(secao(), esperado);
    b.Sql("INSERT INTO DP_FISDPGERARISSQN (CODIGOEMPRESA, CODIGOESTAB, COMPETENCIA, ORDEM, SEQ, DESCRICAO, VALOR) "
          "VALUES (1, 1, '2025-03-01', 1, NULL, 'Receitas', NULL), (1, 1, '2025-03-01', 2, '01', 'Serviços', 5000), "
          "(1, 1, '2025-03-01', 3, '02', 'Isentos', 0), (1, 1, '2025-03-01', 4, NULL, 'Deduções', NULL), "
          "(1, 1, '2025-03-01', 5, NULL, 'Imposto', NULL), (1, 1, '2025-03-01', 6, '03', 'ISS devido', 100), "
          "(1, 2, '2025-03-01', 1, '01', 'Da filial', 1)");
    esperado = {"10:IMPOSTOS MUNICIPAIS", "12:Apuração do ISSQN", "13:Receitas|", "13:01  Serviços|5.000,00",
                "13:Imposto|", "13:03  ISS devido|100,00"};
    esperado.insert(esperado.end(), demais.begin(), demais.end());
    EXPECT_EQ(secao(), esperado);
    b.Sql("DELETE FROM PERIODOAPURADOFIS");
    EXPECT_TRUE(secao().empty());
}

// The state ICMS of March 2025: establishments 9 (RJ), 11 (SE), 18 (RO) and
// 22 (RN) beside 1 (SP), 2 (RS) and 5 (SC, company 2), each with its ICMS
// assessed; the state providers' result tables filled by each case.
class IcmsEstadual : public MapaFechamento {
protected:
    using TCampos = std::initializer_list<std::pair<const char*, rtl::Variant>>;
    void SetUp() override {
        MapaFechamento::SetUp();
        auto& b = host.Banco();
        b.Sql("INSERT OR IGNORE INTO ESTADO (SIGLAESTADO, NOMEESTADO) VALUES ('RJ', 'RJ'), ('SE', 'SE'), "
              "('RO', 'RO'), ('RN', 'RN')");
        for (auto [e, uf] : {std::pair{9, "RJ"}, {11, "SE"}, {18, "RO"}, {22, "RN"}}) b.Estab(1, e, "Filial", uf);
        for (auto [empresa, e] : {std::pair{1, 1}, {1, 2}, {2, 5}, {1, 9}, {1, 11}, {1, 18}, {1, 22}})
            b.Sql("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) "
                  "VALUES (:e, :s, 1, '2025-03-01', '2025-03-31')",
                  {empresa, e});
    }
    // The ICMS option of RS (estab. 2) or SC (estab. 5) with its regime code.
    void Opcao(const std::string& uf, int regime) {
        const bool sc = uf == "SC";
        host.Banco().Sql("INSERT INTO OPCAOICMS" + uf + " (CODIGOEMPRESA, CODIGOESTAB, DATAICMS" + uf + ", APURAICMS" +
                             uf + ", PORTEEMPRESA, TIPOESTABELECIMENTO, REGIMEAPURACAO, CODIGOIMPOSTOICMS, "
                             "VARIACAOIMPOSTOICMS) VALUES (:e, :s, '2024-01-01', 1, 1, 2, :r, 221, 3)",
                         {sc ? 2 : 1, sc ? 5 : 2, regime});
    }
    void Bloco(const char* tabela, int estab, const char* dataset, int linha, TCampos campos, int empresa = 1) {
        for (const auto& [campo, valor] : campos)
            host.Banco().Sql(std::string("INSERT INTO ") + tabela +
                                 " (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, DATASET, LINHA, CAMPO, VALOR) VALUES "
                                 "(:e, :s, '2025-03-01', :d, :l, :c, :v)",
                             {empresa, estab, dataset, linha, campo, valor});
    }
    TResultado Marco(int estab, int empresa = 1) {
        return Rodar("01/03/2025", "31/03/2025", std::to_string(estab), std::to_string(empresa));
    }
    // A case of a table over the states: the provider tables emptied, the
    // case's rows, and what the state sections of the establishment's March
    // print.
    void ConferirEstado(const std::string& limpar, const std::string& sql, int estab,
                        const std::vector<std::string>& esperado) {
        host.Banco().Sql(limpar);
        if (!sql.empty()) host.Banco().Sql(sql);
        const TResultado r = Marco(estab);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Estadual(r), esperado);
    }
    // The bands but the option summary's: the subtitles, column captions and
    // lines with their cells, each band's number first.
    static std::vector<std::string> Estadual(const TResultado& r) {
        std::vector<std::string> out;
        bool opcoes = false;
        for (const auto* b : r.Bandas()) {
            if (b->banda == 1 || b->banda == 8) continue;
            if (b->banda == 10 && b->Var("RSubTitulo") == "OPÇÃO TRIBUTÁRIA") opcoes = true;
            if (opcoes) {
                opcoes = b->banda != 9;
                continue;
            }
            std::string s = std::to_string(b->banda);
            const std::vector<std::string> vars =
                b->banda == 10   ? std::vector<std::string>{"RSubTitulo"}
                : b->banda == 12 ? std::vector<std::string>{"RTexto"}
                : b->banda == 9  ? std::vector<std::string>{}
                                 : std::vector<std::string>{"R1", "R2", "R3", "R4", "R5", "R6", "R7"};
            std::string t;
            for (const auto& v : vars) t += (t.empty() ? ":" : "|") + b->Var(v);
            while (!t.empty() && (t.back() == '|' || t.back() == ':')) t.pop_back();
            // What the page header repeats of an earlier section, before
            // the first subtitle, is left out.
            if (out.empty() && (b->banda != 10 || t.empty())) continue;
            out.push_back(s + t);
        }
        return out;
    }
};

// The description/value block of each state that prints it: the columns
// of its provider's table, the zero lines left out (RO, SE, RJ) or printed
// (RN), the head it prints, an empty table printing nothing.
TEST_F(IcmsEstadual, QuadroEstadualPorEstado) {
    struct Caso {
        const char* nome;
        int estab;
        std::string sql;
        std::vector<std::string> esperado;
    };
    const Caso casos[] = {
        {"RO",
         18,
         "INSERT INTO DP_FISDPGERARICMSRO_APURACAO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, OPERACAO, DESCRICAO, "
         "VALOR) VALUES (1, 18, '2025-03-01', 1, 27001, 'Débitos', 1500.5), (1, 18, '2025-03-01', 2, 27002, 'Estornos', "
         "0), (1, 18, '2025-03-01', 3, 27003, 'Saldo', 1200)",
         {"10:APURAÇÃO DO IMPOSTO", "12:Descrição", "13:Débitos|1.500,50", "13:Saldo|1.200,00", "9"}},
        {"RO sem linhas", 18,
         "INSERT INTO DP_FISDPGERARICMSRO_APURACAO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, DESCRICAO, VALOR) "
         "VALUES (1, 18, '2025-03-01', 1, 'Estornos', 0)",
         {}},
        {"RN",
         22,
         "INSERT INTO DP_FISDPGERARICMSRN_RESUMO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, QUADRO, ORDEM, DESCR, VALOR) "
         "VALUES (1, 22, '2025-03-01', 'A', 1, 'Saldo credor anterior', 0), (1, 22, '2025-03-01', 'A', 2, "
         "'Saldo devedor', 830), (1, 22, '2025-03-01', 'I', 1, 'ICMS a recolher', 830)",
         {"10:APURAÇÃO DO ICMS / RN", "10:Apuração dos Saldos", "12:Descrição", "13:Saldo credor anterior|0,00",
          "13:Saldo devedor|830,00", "10:Obrigações a Recolher", "12:Descrição", "13:ICMS a recolher|830,00", "9"}},
        {"RN sem linhas", 22, "", {"10:APURAÇÃO DO ICMS / RN"}},
        {"SE",
         11,
         "INSERT INTO DP_FISDPGERARICMSSE (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, TABELA, ORDEM, DESCROPERACAOFIS, "
         "VALOR) VALUES (1, 11, '2025-03-01', 'cdsDebitosImposto', 1, 'Por saídas', 900), (1, 11, '2025-03-01', "
         "'cdsDebitosImposto', 2, 'Outros débitos', 0), (1, 11, '2025-03-01', 'cdsSaldo', 1, 'Saldo devedor', 400)",
         {"10:DÉBITOS IMPOSTOS", "12:Descrição", "13:Por saídas|900,00", "9", "10", "10:APURAÇÃO SALDOS",
          "12:Descrição", "13:Saldo devedor|400,00", "9"}},
        {"RJ",
         9,
         // 31752 has no total at all (a null row), 31753 only in February
         // and 31755 at another establishment: none of them is a line.
         "INSERT INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS) VALUES (31750, 'Débitos'), (31751, 'Créditos'), "
         "(31752, 'Outros'), (31753, 'Estornos'), (31755, 'Ajustes'), (31800, 'ST interna');"
         "INSERT INTO TOTALICMSRJ (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATATOTAL, VALORTOTAL) VALUES "
         "(1, 9, 31750, '2025-03-31', 2000), (1, 9, 31751, '2025-03-10', 700), (1, 9, 31751, '2025-03-20', 0), "
         "(1, 9, 31753, '2025-02-28', 55), (1, 3, 31755, '2025-03-31', 99), (1, 9, 31800, '2025-03-31', 0)",
         {"10:OPERAÇÕES PRÓPRIAS", "12:Descrição", "13:Débitos|2.000,00", "13:Créditos|700,00", "9"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ConferirEstado("DELETE FROM DP_FISDPGERARICMSRO_APURACAO; DELETE FROM DP_FISDPGERARICMSRN_RESUMO; "
                         "DELETE FROM DP_FISDPGERARICMSSE; DELETE FROM TOTALICMSRJ; DELETE FROM OPERACAOFIS "
                         "WHERE CODIGOOPERACAOFIS between 31700 and 31849", c.sql, c.estab, c.esperado);
    }
}

// RS under the normal regime: quadro B printed only for a positive line
// other than codes 1526 and 1527 (which then print too), quadro C's lines
// of codes 1535 to 1538 with row 32 a plain count, left out when 0; annex X
// with its total line only for several rows; the other operations.
TEST_F(IcmsEstadual, RSNormal) {
    Opcao("RS", 2);
    const char* rs = "DP_FISDPGERARICMSRS_BLOCO";
    Bloco(rs, 2, "cdsQuadroB", 1, {{"Seq", 15}, {"Descr", "Antecipado"}, {"Valor", 2.0}, {"Codigo", 1526}});
    Bloco(rs, 2, "cdsQuadroB", 2, {{"Seq", 16}, {"Descr", "Antecipado ST"}, {"Valor", 1.0}, {"Codigo", 1527}});
    Bloco(rs, 2, "cdsQuadroC", 1, {{"Seq", 32}, {"Descr", "Empregados"}, {"Valor", 1718.0}, {"Codigo", 1537}});
    Bloco(rs, 2, "cdsQuadroC", 2, {{"Seq", 33}, {"Descr", "Área"}, {"Valor", 90.0}, {"Codigo", 1540}});
    Bloco(rs, 2, "cdsAnexoX", 1,
          {{"DataInicial", "2025-02-01"}, {"DataFinal", "2025-02-28"}, {"DataVencimento", "2025-03-12"},
           {"ICMSProprio", 1000.0}, {"ICMSSubTribut", 10.0}, {"InscrEstad", "096/1"}});
    const auto secao = [&] { return Estadual(Marco(2)); };
    // Only the advance payments are positive: no quadro B, annex X opens
    // the section under its own subtitle.
    EXPECT_EQ(secao(), (std::vector<std::string>{"10:Discriminação ICMS Recolhido, Inclusive Saldo Devedor Acumulado",
                                                 "34", "35:01/02/2025|28/02/2025|12/03/2025|1.000,00|10,00|096/1", "10",
                                                 "12:Quadro C - Informações Econômicas", "13:32  Empregados|1718", "9"}));

    Bloco(rs, 2, "cdsQuadroB", 3, {{"Seq", 3}, {"Descr", "Saldo devedor"}, {"Valor", 3000.5}, {"Codigo", 1522}});
    Bloco(rs, 2, "cdsAnexoX", 2,
          {{"DataInicial", "2025-01-01"}, {"DataFinal", "2025-01-31"}, {"DataVencimento", "2025-03-20"},
           {"ICMSProprio", 234.56}, {"ICMSSubTribut", 0.0}, {"InscrEstad", "096/1"}});
    host.Banco().Sql("INSERT INTO OUTRAOPERACAOICMSRS (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, "
                     "VALOROUTRAOPERACAOFIS, OBSERVOUTRAOPERACAOFIS) VALUES (1, 2, 1530, '2025-03-31', 1, 41.5, 'Estorno')");
    EXPECT_EQ(secao(), (std::vector<std::string>{
                           "10:IMPOSTOS ESTADUAIS - ICMS/RS - NORMAL", "12:Quadro B - Apuração do ICMS",
                           "13:15  Antecipado|2,00", "13:16  Antecipado ST|1,00", "13:3  Saldo devedor|3.000,50", "10",
                           "34", "35:01/02/2025|28/02/2025|12/03/2025|1.000,00|10,00|096/1",
                           "35:01/01/2025|31/01/2025|20/03/2025|234,56|0,00|096/1", "35:*** Total:|||1.234,56|10,00",
                           "10", "12:Outras Operações", "13:01530  Estorno|41,50", "10",
                           "12:Quadro C - Informações Econômicas", "13:32  Empregados|1718", "9"}));

    // Row 32 at 0 and no other line of the codes: no quadro C.
    host.Banco().Sql("UPDATE DP_FISDPGERARICMSRS_BLOCO SET VALOR = '0' WHERE DATASET = 'cdsQuadroC' AND LINHA = 1 "
                     "AND CAMPO = 'Valor'");
    const auto semC = secao();
    EXPECT_EQ(std::count(semC.begin(), semC.end(), "12:Quadro C - Informações Econômicas"), 0);
}

// SC by the regime's first letters: the Simples Nacional opens with its
// subtitle alone, then quadros 9, 10 and 12 and the count of quadro 0 code
// 904; the normal regime prints quadros 4 and 5 first, the Simples quadro 6.
TEST_F(IcmsEstadual, SCPorRegime) {
    const char* dime = "DP_FISDPGERARDIME_BLOCO";
    for (const char* q : {"cdsQuadro4", "cdsQuadro5", "cdsQuadro6", "cdsQuadro9", "cdsQuadro10"})
        Bloco(dime, 5, q, 1, {{"Seq", "010"}, {"Descr", std::string("Linha ") + q}, {"Valor", 10.0}}, 2);
    Bloco(dime, 5, "cdsQuadro12", 1,
          {{"Origem", "1"}, {"CodigoReceita", "1457"}, {"ClasseVencimento", "10"}, {"DataVencimento", "2025-04-10"},
           {"Valor", 77.0}, {"NumeroAcordo", "A1"}},
          2);
    Bloco(dime, 5, "cdsQuadro0", 1, {{"Seq", "150"}, {"Descr", "Empregados"}, {"Valor", "14"}, {"Codigo", 904}}, 2);
    Bloco(dime, 5, "cdsQuadro0", 2, {{"Seq", "160"}, {"Descr", "Outro"}, {"Valor", "3"}, {"Codigo", 905}}, 2);
    const auto quadro = [](const char* n) {
        return std::vector<std::string>{"10", "12:DIME - Quadro " + std::string(n),
                                        "13:010  Linha cdsQuadro" + std::string(n) + "|10,00"};
    };
    const std::vector<std::string> fim = {"10", "13:DIME - Quadro 12", "32",
                                          "33:1|01 a 31/03/2025|1457|10|10/04/2025|A1|77,00", "13:Empregados|14", "9"};
    struct Caso {
        int regime;
        const char* subTitulo;
        std::vector<const char*> quadros;
    };
    const Caso casos[] = {
        {10, "IMPOSTOS ESTADUAIS - ICMS/SC - REGIME SIMPLES NACIONAL", {"9", "10"}},
        {1, "IMPOSTOS ESTADUAIS - ICMS/SC - REGIME SIMPLES", {"6", "9", "10"}},
        {2, "IMPOSTOS ESTADUAIS - ICMS/SC - REGIME NORMAL", {"4", "5", "9", "10"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.regime);
        host.Banco().Sql("DELETE FROM OPCAOICMSSC");
        Opcao("SC", c.regime);
        const auto linhas = Estadual(Marco(5, 2));
        const auto inicio = std::find(linhas.begin(), linhas.end(), "10:" + std::string(c.subTitulo));
        ASSERT_NE(inicio, linhas.end());
        std::vector<std::string> esperado = {"10:" + std::string(c.subTitulo)};
        for (const char* q : c.quadros) {
            const auto b = quadro(q);
            // The first quadro under the section's head: no blank line.
            esperado.insert(esperado.end(), b.begin() + (esperado.size() == 1 && c.regime != 10 ? 1 : 0), b.end());
        }
        esperado.insert(esperado.end(), fim.begin(), fim.end());
        EXPECT_EQ(std::vector<std::string>(inicio, linhas.end()), esperado);
    }
}

// The tax substitution of any state's establishment: a line a destination
// state with codes 1010, 1013 and 1014 summed (other codes give zeros), the
// total, the other operations by state.
TEST_F(IcmsEstadual, SubstituicaoPorEstado) {
    Opcao("RS", 2);
    host.Banco().Sql(
        "INSERT INTO DP_FISDPGERARSUBTRIBUT (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SIGLAESTADO, SEQ, DESCR, VALOR, "
        "CODIGO) VALUES (1, 2, '2025-03-01', 'SC', 1, 'Retido', 100, 1010), (1, 2, '2025-03-01', 'SC', 2, 'A recolher', "
        "80, 1013), (1, 2, '2025-03-01', 'SC', 3, 'Credor', 5, 1014), (1, 2, '2025-03-01', 'PR', 1, 'Base', 999, 1030), "
        "(1, 2, '2025-02-01', 'PR', 2, 'Retido', 7, 1010);"
        "INSERT INTO OUTRAOPERACAOSUBTRIBUT (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, SIGLAESTADO, "
        "VALOROUTRAOPERACAOFIS, OBSERVOUTRAOPERACAOFIS) VALUES (1, 2, 1005, '2025-03-15', 1, 'SC', 12.5, 'Devolução'), "
        "(1, 2, 1006, '2025-03-16', 2, 'PR', 2.5, 'Ajuste')");
    const auto linhas = Estadual(Marco(2));
    const auto inicio =
        std::find(linhas.begin(), linhas.end(), "10:IMPOSTOS ESTADUAIS - ICMS - SUBSTITUIÇÃO TRIBUTÁRIA");
    ASSERT_NE(inicio, linhas.end());
    EXPECT_EQ(std::vector<std::string>(inicio, linhas.end()),
              (std::vector<std::string>{"10:IMPOSTOS ESTADUAIS - ICMS - SUBSTITUIÇÃO TRIBUTÁRIA", "40",
                                        "41:PR|0,00|0,00|0,00|0,00|0,00", "41:SC|100,00|80,00|5,00|0,00|0,00",
                                        "41:*** Total|100,00|80,00|5,00|0,00|0,00", "10", "12:Outras Operações",
                                        "13:SC  01005  Devolução|12,50", "13:PR  01006  Ajuste|2,50",
                                        "13:*** Total das outras operações|15,00", "9"}));
    // Without the ICMS assessed, nothing.
    host.Banco().Sql("DELETE FROM PERIODOAPURADOFIS WHERE CODIGOESTAB = 2");
    const auto sem = Estadual(Marco(2));
    EXPECT_EQ(std::count(sem.begin(), sem.end(), "40"), 0);
}

// RO's stock and complementary information over the labels they move, back
// where the definition holds them after the block; the anticipated credit;
// SP's heading rows without a value.
TEST_F(IcmsEstadual, EstoqueROESP) {
    // The geometry of the labels as each line of the two blocks prints.
    std::vector<std::string> geometria;
    host.Preparar = [&geometria](TnrwReport& rep) {
        rep.BeforeSection = TSectionEvent(nullptr, [&geometria, &rep](rtl::TObject*, int banda) {
            if (banda != 23 && banda != 17) return;
            std::string s = std::to_string(banda) + ":";
            for (const char* e : {"Etiqueta142", "Etiqueta93", "Etiqueta92", "Etiqueta91", "Etiqueta90", "Etiqueta138",
                                  "Etiqueta4"}) {
                const TnpqLabel* l = rep.LabelByName(e);
                s += std::to_string(static_cast<int>(l->Left)) + "/" + std::to_string(static_cast<int>(l->Width)) + " ";
            }
            geometria.push_back(s);
        });
    };
    host.Banco().Sql(
        "INSERT INTO DP_FISDPGERARICMSRO_ESTOQUE (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, DATAINVINICIAL, "
        "VLRINICIALTRIBUTAR, VLRINICIALOUTRASISENTAS, DATAINVFINAL, VLRFINALTRIBUTAR, VLRFINALOUTRASISENTAS) VALUES "
        "(1, 18, '2025-03-01', 1, '31/12/2024', 1000, 50, '31/03/2025', 1200, 60);"
        "INSERT INTO DP_FISDPGERARICMSRO_INFCOMPL (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, OPERACAO, DESCRICAO, "
        "VALOR, INCENTFIS, DEBITOICMS, RECEITA) VALUES (1, 18, '2025-03-01', 1, '120', 'Vendas', 500, 20, 85, '1112');"
        "INSERT INTO DP_FISDPGERARICMSRO_CREDFISANT (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, OPERACAO, DESCRICAO, "
        "DOCUMENTO, PARCELA, VALOR) VALUES (1, 18, '2025-03-01', 1, 27100, 'Antecipado', 'NF 12', '3', 45), "
        "(1, 18, '2025-03-01', 2, 27100, 'Antecipado', 'NF 13', '1/2', 15)");
    const TResultado r = Marco(18);
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Estadual(r),
              (std::vector<std::string>{
                  "10:ESTOQUE/INVENTÁRIO",
                  "23:Data Inicial|Valor Ini. Trib.|Valor Ini. Outras/Isentas|Data Final|Valor Fin. Trib.|Valor Fin. Outras/Isentas",
                  "23:31/12/2024|1.000,00|50,00|31/03/2025|1.200,00|60,00", "9", "10:INFORMAÇÕES COMPLEMENTARES",
                  "17:Operação|Receita|Valor Total|Incentivo Fiscal|Débito ICMS", "17:120 - Vendas|1112|500,00|20,00|85,00",
                  "9", "10:CRÉDITO FISCAL ANTECIPADO", "43:Operação|Documento|Valor Doc.|Parcela",
                  "43:27100 - Antecipado|NF 12|45,00|03", "43:27100 - Antecipado|NF 13|15,00|1/2", "9"}));
    const std::string movidas = "30/70 100/100 150/200 450/70 530/100 585/200 ";
    EXPECT_EQ(geometria, (std::vector<std::string>{"23:" + movidas + "438/24 ", "23:" + movidas + "438/24 ",
                                                   "17:30/186 222/108 336/108 450/108 564/108 678/108 438/40 ",
                                                   "17:30/186 222/108 336/108 450/108 564/108 678/108 438/40 "}));
    for (auto [e, left, width] : {std::tuple{"Etiqueta93", 222, 108}, {"Etiqueta138", 678, 108}, {"Etiqueta142", 30, 186},
                                  {"Etiqueta4", 438, 24}}) {
        EXPECT_EQ(r.Rep().LabelByName(e)->Left, left) << e;
        EXPECT_EQ(r.Rep().LabelByName(e)->Width, width) << e;
    }

    host.Preparar = nullptr;
    host.Banco().Sql("INSERT INTO DP_FISDPGERARICMSSP_PROP (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, ORDEM, TIPOREGISTRO, "
                     "CODIGOOPERACAO, DESCRICAO, VALOR) VALUES (1, 1, '2025-03-01', 1, 1, 51, 'Débitos', 0), (1, 1, "
                     "'2025-03-01', 2, 0, 52, 'Por saídas', 3210.4)");
    EXPECT_EQ(Estadual(Marco(1)),
              (std::vector<std::string>{"10:APURAÇÃO DO ICMS / SP", "29:Classificação|Descrição||Valor", "29:51|Débitos",
                                        "29:52|Por saídas||3.210,40", "9"}));
}

// ---- The IPI, the withheld taxes and the federal debits of establishment 1
// of company 1 in March 2025.

class FederaisDoMes : public MapaFechamento {
protected:
    // "band:cells" of the sections' subtitles and lines.
    static std::vector<std::string> Linhas(const TResultado& r, std::initializer_list<int> bandas) {
        std::vector<std::string> out;
        for (const auto* b : r.Bandas()) {
            if (std::find(bandas.begin(), bandas.end(), b->banda) == bandas.end()) continue;
            const int n = b->banda == 10 ? 1 : b->banda == 25 ? 6 : b->banda == 27 ? 9 : 4;
            std::string s = std::to_string(b->banda) + ":";
            for (int i = 1; i <= n; ++i) {
                const std::string nome = b->banda == 10 ? "RSubTitulo" : "R" + std::to_string(i);
                for (const auto& [v, valor] : b->variaveis)
                    if (v == nome) s += (i > 1 ? "|" : "") + valor;
            }
            out.push_back(s);
        }
        return out;
    }
    TResultado Marco() { return Rodar("01/03/2025", "31/03/2025"); }
    // The IPI of establishment 1 in March: its option by the kind of
    // period, a statement of two lines, and the sub-periods assessed in the
    // order given, each with its values and, unless left out, its due date.
    void IPIDeMarco(int periodo, const std::vector<std::pair<int, int>>& dias, const std::vector<int>& semVencimento = {}) {
        auto& b = host.Banco();
        b.Sql("DELETE FROM OPCAOIPI; DELETE FROM PERIODOAPURADOFIS; DELETE FROM TOTALIPI; DELETE FROM "
              "IMPOSTOVENCIMENTO; DELETE FROM DP_FISDPGERARIPI; DELETE FROM DP_FISDPGERARIPI_PERIODO;"
              "INSERT INTO OPCAOIPI (CODIGOEMPRESA, CODIGOESTAB, DATAIPI, APURAIPI, TIPOESTABELECIMENTO, PERIODOAPUIPI, "
              "CODIGOIMPOSTO, VARIACAOIMPOSTO) VALUES (1, 1, '2025-01-01', 1, 1, " + std::to_string(periodo) +
              ", 1010, 0);"
              // The statement: the debit balance (432) and the tax to pay
              // (434), no credit balance line.
              "INSERT INTO DP_FISDPGERARIPI (CODIGOEMPRESA, CODIGOESTAB, ORDEM, SEQ, DESCRICAO, CODIGO, COMPETENCIA, "
              "VALOR) VALUES (1, 1, 1, '1', 'Saldo devedor', 432, '2025-03-01', 1000.5), (1, 1, 2, '2', 'A recolher', "
              "434, '2025-03-01', 3000.25)");
        for (const auto& [ini, fim] : dias) {
            const std::string i = "2025-03-" + std::string(ini < 10 ? "0" : "") + std::to_string(ini);
            const std::string f = "2025-03-" + std::to_string(fim);
            b.Sql("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) "
                  "VALUES (1, 1, 10, :i, :f)",
                  {i, f});
            b.Sql("INSERT INTO TOTALIPI (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATATOTAL, VALORTOTAL) VALUES "
                  "(1, 1, 428, :i, 1)",
                  {i});
            b.Sql("INSERT INTO DP_FISDPGERARIPI_PERIODO (CODIGOEMPRESA, CODIGOESTAB, ORDEM, DATAINICIAL, VALOR) "
                  "VALUES (1, 1, 1, :i, :a), (1, 1, 2, :i, :b)",
                  {i, 100 + ini, 300 + ini});
            // Due four days after the sub-period.
            if (std::find(semVencimento.begin(), semVencimento.end(), ini) == semVencimento.end())
                b.Sql("INSERT INTO IMPOSTOVENCIMENTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, PERIODOAPURACAOINICIAL, "
                      "PERIODOAPURACAOFINAL, VENCIMENTOQUOTA1) VALUES (1010, 0, :i, :f, :v)",
                      {i, f, rtl::Variant::FromDate(rtl::IncDay(rtl::EncodeDate(2025, 3, fim), 4))});
        }
    }
};

// The IPI of the month by its sub-periods: each line's period is the name
// of its value column (ten days, fortnights) or the days of the month; the
// first column by the last one's name; a sub-period without its due date
// prints nothing and keeps the column; the balances of the lines 432, 434
// and 433, 0 for a line the statement lacks.
TEST_F(FederaisDoMes, IPIPorSubPeriodo) {
    struct Caso {
        const char* nome;
        int periodo;                             // PERIODOAPUIPI
        std::vector<std::pair<int, int>> dias;   // the assessed sub-periods
        std::vector<int> semVencimento;          // their first days without a due date
        std::vector<std::string> linhas;
        bool soPeriodos = false;                 // the statement without month values
    };
    const Caso casos[] = {
        {"decêndios", 1, {{1, 10}, {11, 20}, {21, 31}}, {},
         {"25:1º Dec. Mar2025|1010/0 - IPI|14/03/2025|101,00|301,00|0,00",
          "25:2º Dec. Mar2025|1010/0 - IPI|24/03/2025|111,00|311,00|0,00",
          "25:3º Dec. Mar2025|1010/0 - IPI|04/04/2025|121,00|321,00|0,00"}},
        {"quinzenas", 2, {{1, 15}, {16, 31}}, {},
         {"25:1ª Qui. Mar2025|1010/0 - IPI|19/03/2025|101,00|301,00|0,00",
          "25:2ª Qui. Mar2025|1010/0 - IPI|04/04/2025|116,00|316,00|0,00"}},
        {"mensal", 3, {{1, 31}}, {}, {"25:01 a 31/03/2025|1010/0 - IPI|04/04/2025|1.000,50|3.000,25|0,00"}},
        {"decêndio sem vencimento", 1, {{1, 10}, {11, 20}, {21, 31}}, {11},
         {"25:1º Dec. Mar2025|1010/0 - IPI|14/03/2025|101,00|301,00|0,00",
          "25:2º Dec. Mar2025|1010/0 - IPI|04/04/2025|111,00|311,00|0,00"}},
        // The month's other ten days are columns before they are assessed.
        {"só o primeiro decêndio", 1, {{1, 10}}, {}, {"25:1º Dec. Mar2025|1010/0 - IPI|14/03/2025|101,00|301,00|0,00"}},
        {"valores só dos decêndios", 1, {{1, 10}, {11, 20}, {21, 31}}, {},
         {"25:1º Dec. Mar2025|1010/0 - IPI|14/03/2025|101,00|301,00|0,00",
          "25:2º Dec. Mar2025|1010/0 - IPI|24/03/2025|111,00|311,00|0,00",
          "25:3º Dec. Mar2025|1010/0 - IPI|04/04/2025|121,00|321,00|0,00"},
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto& b = host.Banco();
        IPIDeMarco(c.periodo, c.dias, c.semVencimento);
        // The month's own assessment is the month column's.
        if (c.periodo == 3) b.Sql("DELETE FROM DP_FISDPGERARIPI_PERIODO");
        if (c.soPeriodos) b.Sql("UPDATE DP_FISDPGERARIPI SET COMPETENCIA = NULL, VALOR = NULL");
        const TResultado r = Marco();
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> linhas = Linhas(r, {10, 25});
        auto ipi = std::find(linhas.begin(), linhas.end(), "10:IMPOSTOS FEDERAIS - IPI");
        ASSERT_NE(ipi, linhas.end()) << ::testing::PrintToString(linhas);
        // Each sub-period's statement comes first, under its label.
        EXPECT_EQ(std::count_if(linhas.begin(), ipi, [](const std::string& s) { return s.rfind("10:DEMONSTRATIVO - IPI - ", 0) == 0; }),
                  static_cast<long>(c.dias.size()));
        EXPECT_EQ(std::vector<std::string>(ipi + 1, linhas.end()), c.linhas);
    }
}

// The statements of the sub-periods in the order of the month, each under
// its label with its own values, whatever order they were assessed in.
TEST_F(FederaisDoMes, IPIDemonstrativosNaOrdemDoMes) {
    IPIDeMarco(1, {{21, 31}, {11, 20}, {1, 10}});
    const TResultado r = Marco();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const std::vector<std::string> linhas = Linhas(r, {10, 13});
    const auto ini = std::find_if(linhas.begin(), linhas.end(), [](const std::string& s) {
        return s.rfind("10:DEMONSTRATIVO - IPI - ", 0) == 0;
    });
    const auto fim = std::find(ini, linhas.end(), "10:IMPOSTOS FEDERAIS - IPI");
    ASSERT_NE(fim, linhas.end()) << ::testing::PrintToString(linhas);
    EXPECT_EQ(std::vector<std::string>(ini, fim),
              (std::vector<std::string>{"10:DEMONSTRATIVO - IPI - 1º Dec. Mar2025", "13:1  Saldo devedor|101,00",
                                        "13:2  A recolher|301,00", "10:DEMONSTRATIVO - IPI - 2º Dec. Mar2025",
                                        "13:1  Saldo devedor|111,00", "13:2  A recolher|311,00",
                                        "10:DEMONSTRATIVO - IPI - 3º Dec. Mar2025", "13:1  Saldo devedor|121,00",
                                        "13:2  A recolher|321,00"}));
}

// The exits up to the month's end with a withheld tax in situation 1 or 2:
// what is still unpaid of it, a tax paid in full with 0; another situation,
// nothing withheld, a later exit or another establishment's are left out.
TEST_F(FederaisDoMes, SaidasRetidasNaoCreditadas) {
    host.Banco().Sql(
        "INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA) VALUES (7, 'Cliente Sete');"
        "INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOPESSOA, DATALCTOFIS, NUMERONF, "
        "ESPECIENF, SERIENF, VALORCONTABIL) VALUES (1, 1, 10, 7, '2025-02-10', 123, 'NFS', 'A', 1000), "
        "(1, 1, 11, 7, '2025-03-31', 124, 'NFS', 'A', 2000), (1, 1, 12, 7, '2025-04-01', 125, 'NFS', 'A', 3000), "
        "(1, 2, 13, 7, '2025-03-05', 126, 'NFS', 'A', 4000);"
        "INSERT INTO LCTOFISSAIRETIDO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, DATALCTOFIS, VALORIRRF, "
        "SITUACAOIRRF, VALORPIS, SITUACAOPIS, VALORCOFINS, SITUACAOCOFINS, VALORCSLL, SITUACAOCSLL) VALUES "
        "(1, 1, 10, '2025-02-10', 15, 3, 6.5, 1, 30, 2, 0, 1), (1, 1, 11, '2025-03-31', 20, 1, 13, 2, 0, 0, 10, 2), "
        "(1, 1, 12, '2025-04-01', 45, 1, 19.5, 1, 90, 1, 30, 1), (1, 2, 13, '2025-03-05', 60, 1, 26, 1, 120, 1, 40, 1);"
        // PIS of 10 paid in full, COFINS in two parts, an ISS payment that
        // is none of these taxes'.
        "INSERT INTO LCTOFISSAIRETIDOPAGAMENTO (CODIGOEMPRESA, CHAVELCTOFISSAI, TIPOIMPOSTO, SEQ, VALOR) VALUES "
        "(1, 10, 24, 1, 6.5), (1, 10, 25, 1, 10), (1, 10, 25, 2, 2.5), (1, 10, 23, 1, 99), (1, 11, 20, 1, 5)");
    const TResultado r = Marco();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r, {10, 27}), (std::vector<std::string>{
                                       "10:IMPOSTOS FEDERAIS - SAÍDAS RETIDAS NÃO CREDITADAS NO PERÍODO",
                                       "27:10|7  Cliente Sete|10/02/2025|000123|NFS|A|1.000,00|COFINS|17,50",
                                       "27:10|7  Cliente Sete|10/02/2025|000123|NFS|A|1.000,00|PIS|0,00",
                                       "27:11|7  Cliente Sete|31/03/2025|000124|NFS|A|2.000,00|CSLL|10,00",
                                       "27:11|7  Cliente Sete|31/03/2025|000124|NFS|A|2.000,00|IRRF|15,00",
                                       "27:11|7  Cliente Sete|31/03/2025|000124|NFS|A|2.000,00|PIS|13,00"}));
    // The captions of the person and accounting value columns, at the
    // head's first print too.
    std::vector<std::string> legendas;
    for (const auto* b : r.Bandas())
        if (b->banda == 26) {
            std::string t;
            for (const char* nome : {"CTipo", "pValorCtb"})
                for (const auto& [v, valor] : b->variaveis)
                    if (v == nome) t += (t.empty() ? "" : "|") + valor;
            legendas.push_back(t);
        }
    EXPECT_EQ(legendas, std::vector<std::string>{"Cliente|Valor Contábil"});
}

// The federal debits of the month: never one offset (FORMADEBITO 1); one
// of group 1.92 under REFIS/PAES and, when an entry withholding went into
// it, under the retentions as well; one of another month in neither.
TEST_F(FederaisDoMes, DebitosFederais) {
    host.Banco().Sql(
        "INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, DESCRIMPOSTO, CODIGOGRUPOIMPOSTO) VALUES "
        "(9100, 1, 'REFIS', '1.92'), (5952, 1, 'Retenções', '1.11');"
        "INSERT INTO DEBITOFEDERAL (CODIGOEMPRESA, CODIGOESTAB, CHAVEDEBITOFED, CODIGOIMPOSTO, VARIACAOIMPOSTO, "
        "DATALCTOCTR, DATAFINAL, DATAVENCIMENTO, VALORDEBITO, FORMADEBITO) VALUES "
        "(1, 1, 1, 5952, 1, '2025-03-01', '2025-03-31', '2025-04-20', 279, 0), "
        "(1, 1, 2, 9100, 1, '2025-03-01', '2025-03-31', '2025-04-30', 1275.53, 0), "
        "(1, 1, 3, 9100, 1, '2025-03-16', '2025-03-31', '2025-04-30', 50, 0), "
        "(1, 1, 4, 9100, 1, '2025-03-01', '2025-03-31', '2025-04-30', 70, 1), "
        "(1, 1, 5, 5952, 1, '2025-03-01', '2025-03-31', '2025-04-20', 80, 1), "
        "(1, 1, 6, 9100, 1, '2025-02-01', '2025-02-28', '2025-03-31', 1262.9, 0);"
        "INSERT INTO LCTOFISENTRETIDODEBITOFED (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENTRETIDO, TIPOIMPOSTORETIDO, "
        "CHAVEDEBITOFED) VALUES (1, 1, 90, 24, 1), (1, 1, 91, 20, 3), (1, 1, 92, 24, 4), (1, 1, 92, 25, 5), "
        "(1, 1, 93, 24, 6)");
    const TResultado r = Marco();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r, {10, 29}), (std::vector<std::string>{
                                       "10:IMPOSTOS FEDERAIS - RETENÇÕES APURADAS PELAS ENTRADAS",
                                       "29:01 a 31/03/2025|5952/1  Retenções|20/04/2025|279,00",
                                       "29:16 a 31/03/2025|9100/1  REFIS|30/04/2025|50,00",
                                       "10:IMPOSTOS FEDERAIS - REFIS/PAES",
                                       "29:01 a 31/03/2025|9100/1  REFIS|30/04/2025|1.275,53",
                                       "29:16 a 31/03/2025|9100/1  REFIS|30/04/2025|50,00"}));
}

// The entries whose withheld tax no debit took yet, from the provider run
// with its fixed options: the taxes 20, 24, 25 and 26 by name (an entry's
// INSS is none of them); a person the register lacks prints an empty cell;
// the assessed ones are not asked for.
TEST_F(FederaisDoMes, EntradasRetidasNaoApuradas) {
    host.Banco().Sql(
        "INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA) VALUES (8, 'Fornecedor Oito');"
        "INSERT INTO LCTOFISENTRETIDO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENTRETIDO, DATALCTOFIS, NUMERONF, "
        "ESPECIENF, SERIENF, CODIGOPESSOA, VALORCONTABIL, VALORIRRF, VALORPIS, VALORCOFINS, VALORCSLL, VALORINSS) "
        "VALUES (1, 1, 5, '2025-03-04', 77, 'NFS', '1', 8, 5000, 75, 32.5, 150, 0, 50), "
        "(1, 1, 6, '2025-03-20', 78, 'NFS', '1', 9, 800, 0, 0, 0, 8, 0), "
        "(1, 1, 7, '2025-03-21', 79, 'NFS', '1', 8, 900, 0, 0, 0, 9, 0), "
        "(1, 1, 8, '2025-04-01', 80, 'NFS', '1', 8, 900, 0, 0, 0, 9, 0);"
        "INSERT INTO LCTOFISENTRETIDODEBITOFED (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENTRETIDO, TIPOIMPOSTORETIDO, "
        "CHAVEDEBITOFED) VALUES (1, 1, 7, 26, 1)");
    const TResultado r = Marco();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r, {10, 27}), (std::vector<std::string>{
                                       "10:IMPOSTOS FEDERAIS - ENTRADAS RETIDAS NÃO APURADAS NO PERÍODO",
                                       "27:5|8  Fornecedor Oito|04/03/2025|000077|NFS|1|5.000,00|IRRF|75,00",
                                       "27:5|8  Fornecedor Oito|04/03/2025|000077|NFS|1|5.000,00|PIS|32,50",
                                       "27:5|8  Fornecedor Oito|04/03/2025|000077|NFS|1|5.000,00|COFINS|150,00",
                                       "27:6||20/03/2025|000078|NFS|1|800,00|CSLL|8,00"}));
}

// The ICMS of March 2025 of establishments 7 (MA), 8 (DF), 10 (ES), 15 (GO),
// 16 (BA) and 17 (MS), each assessed.
class IcmsProvedores : public IcmsEstadual {
protected:
    void SetUp() override {
        IcmsEstadual::SetUp();
        auto& b = host.Banco();
        b.Sql("INSERT OR IGNORE INTO ESTADO (SIGLAESTADO, NOMEESTADO) VALUES ('MA', 'MA'), ('DF', 'DF'), "
              "('ES', 'ES'), ('GO', 'GO'), ('BA', 'BA'), ('MS', 'MS')");
        for (auto [e, uf] : {std::pair{7, "MA"}, {8, "DF"}, {10, "ES"}, {15, "GO"}, {16, "BA"}, {17, "MS"}}) {
            b.Estab(1, e, std::string("Filial ") + uf, uf);
            b.Sql("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) "
                  "VALUES (1, :s, 1, '2025-03-01', '2025-03-31')",
                  {e});
        }
    }
    // A line of GO's quadros (TABELA 'A', 'C' or 'S') of the period that
    // starts on the day.
    void QuadroGO(const char* tabela, const char* dia, int seq, int operacao, const char* descricao, double valor) {
        host.Banco().Sql("INSERT INTO DP_FISDPGERARICMSGO_QUADRO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, TABELA, SEQ, "
                         "DESCRICAO, VALOR, CODIGOOPERACAO) VALUES (1, 15, :d, :t, :q, :n, :v, :o)",
                         {dia, tabela, seq, descricao, valor, operacao});
    }
};

// Each state's blocks in their order: the caption in capitals over the
// description column, the zero lines left out, a block without a line to
// print left out whole; the ICMS to pay of ES (description, due date, tax /
// variation, value) and of BA (tax/variation first) printed whole under
// their head line, zeros too; DF under no column header of its own.
TEST_F(IcmsProvedores, QuadrosDeCadaEstado) {
    struct Caso {
        const char* nome;
        int estab;
        std::string sql;
        std::vector<std::string> esperado;
    };
    const std::string ma = "INSERT INTO DP_FISDPGERARICMS (CLASSE, CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, "
                           "CODIGOOPERACAO, DESCRICAO, VALOR) VALUES ";
    const Caso casos[] = {
        {"MA", 7,
         ma + "('TnFisDPGerarICMSMA', 1, 7, '2025-03-01', 1, 29700, 'Por saídas', 1500.5), ('TnFisDPGerarICMSMA', 1, "
              "7, '2025-03-01', 2, 29701, 'Outros débitos', 0), ('TnFisDPGerarICMSMA', 1, 7, '2025-03-01', 3, 29710, "
              "'Saldo devedor', 830);"
              "INSERT INTO DP_FISDPGERARICMSMA_PAGAMENTOS (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, DESCRICAO, "
              "VALOR) VALUES (1, 7, '2025-03-01', 1, 'Antecipado', 0)",
         {"10:APURAÇÃO DO IMPOSTO", "12:Descrição", "13:Por saídas|1.500,50", "13:Saldo devedor|830,00", "9"}},
        {"MA sem linhas", 7, "", {}},
        {"DF", 8,
         "INSERT INTO DP_FISDPGERARICMSDF (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, QUADRO, SEQ, CODIGOOPERACAOFIS, "
         "DESCRICAO, VALOR) VALUES (1, 8, '2025-03-01', 1, 1, 10, 'Débitos', 900), (1, 8, '2025-03-01', 3, 1, 30, "
         "'Saldo devedor', 400), (1, 8, '2025-03-01', 4, 1, 40, 'ICMS normal', 400), (1, 8, '2025-03-01', 4, 2, 41, "
         "'ICMS ST', 0)",
         {"10:APURAÇÃO DO IMPOSTO", "12:Descrição", "13:Saldo devedor|400,00", "9", "10:OBRIGAÇÕES A RECOLHER",
          "12:Descrição", "13:ICMS normal|400,00", "9"}},
        {"ES", 10,
         "INSERT INTO DP_FISDPGERARICMS (CLASSE, CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, CODIGOOPERACAO, "
         "DESCRICAO, VALOR) VALUES ('TnFisDPGerarICMSES', 1, 10, '2025-03-01', 1, 1, 'Saldo devedor', 640);"
         "INSERT INTO DP_FISDPGERARICMSES_BLOCO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, DATASET, LINHA, CAMPO, VALOR) "
         "VALUES (1, 10, '2025-03-01', 'cdsOutrosCreditos', 1, 'Descricao', 'Crédito presumido'), (1, 10, "
         "'2025-03-01', 'cdsOutrosCreditos', 1, 'Valor', '120'), (1, 10, '2025-03-01', 'cdsOutrosDebitos', 1, "
         "'Descricao', 'Estorno'), (1, 10, '2025-03-01', 'cdsOutrosDebitos', 1, 'Valor', '0');"
         "INSERT INTO DP_FISDPGERARICMSES_RECOLHER (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, DATAVENCIMENTO, "
         "CODIGOIMPOSTO, VALOR, VARIACAOIMPOSTO, DESCRICAO) VALUES (1, 10, '2025-03-01', 1, '2025-04-20', '121-0', "
         "640, '1', 'ICMS próprio'), (1, 10, '2025-03-01', 2, '2025-04-20', '138-4', 0, '2', 'ICMS ST')",
         {"10:APURAÇÃO", "12:Descrição", "13:Saldo devedor|640,00", "9", "10:OUTROS CRÉDITOS", "12:Descrição",
          "13:Crédito presumido|120,00", "9", "13:Débitos Estaduais| ", "39:Descrição|Vencimento|Imposto / Variação||Valor Débito",
          "39:ICMS próprio|20/04/2025|121-0 / 1||640,00", "39:ICMS ST|20/04/2025|138-4 / 2||0,00", "9"}},
        {"BA", 16,
         "INSERT INTO DP_FISDPGERARICMSBA_QUADRO14 (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, ORDEM, OPERACAO, DESCRICAO, "
         "VALOR) VALUES (1, 16, '2025-03-01', 1, 30050, 'Débitos', 0), (1, 16, '2025-03-01', 2, 30105, 'Saldo devedor', "
         "2100);"
         "INSERT INTO DP_FISDPGERARICMSBA_RECOLHER (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, DATAVENCIMENTO, "
         "CODIGOIMPOSTO, VARIACAOIMPOSTO, VALOR, DESCRICAO) VALUES (1, 16, '2025-03-01', 1, '2025-04-09', 806, 1, "
         "2100, 'ICMS regime normal')",
         {"10:APURAÇÃO DO IMPOSTO", "12:Descrição", "13:Saldo devedor|2.100,00", "9", "13:Débitos Estaduais| ",
          "29:Código Imposto|Descrição|Vencimento|Valor Débito", "29:806/1|ICMS regime normal|09/04/2025|2.100,00", "9"}},
        {"GO mensal", 15,
         "INSERT INTO DP_FISDPGERARICMSGO_QUADRO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, TABELA, SEQ, DESCRICAO, VALOR, "
         "CODIGOOPERACAO) VALUES (1, 15, '2025-03-01', 'A', 1, 'Saldo devedor', 310, 5), (1, 15, '2025-03-01', 'D', 1, "
         "'Por saídas', 700, 1), (1, 15, '2025-03-01', 'S', 1, 'ST retido', 0, 9)",
         {"10:APURAÇÃO ICMS NORMAL", "12:Descrição", "13:Saldo devedor|310,00", "9"}},
        {"MS", 17,
         "INSERT INTO DP_FISDPGERARICMSMS_APURACAO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, CODIGOOPERACAO, "
         "DESCRICAO, VALOR) VALUES (1, 17, '2025-03-01', 1, 50701, 'Débitos', 1000), (1, 17, '2025-03-01', 2, 50702, "
         "'Créditos', NULL);"
         "INSERT INTO DP_FISDPGERARICMSMS_SUBTRIB (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, DESCRICAO, VALOR) "
         "VALUES (1, 17, '2025-03-01', 1, 'ST a recolher', 45);"
         "INSERT INTO DP_FISDPGERARICMSMS_DIFALIQ (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, DESCRICAO, "
         "VALORBASECALCULO, VALORALIQ, VALORIMPOSTO) VALUES (1, 17, '2025-03-01', 1, 'Uso e consumo', 2000, 5, 100), "
         "(1, 17, '2025-03-01', 2, 'Ativo', 500, 5, 0);"
         "INSERT INTO DP_FISDPGERARICMSMS_RECOLHER (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, DATAVENCIMENTO, "
         "CODIGOIMPOSTO, VALORDEBITO) VALUES (1, 17, '2025-03-01', 1, '2025-04-10', 310, 900), (1, 17, '2025-03-01', "
         "2, '2025-04-10', 311, 0)",
         {"10:APURAÇÃO", "12:Descrição", "13:Débitos|1.000,00", "9", "10:APURAÇÃO ST", "12:Descrição",
          "13:ST a recolher|45,00", "9", "10:DIFERENCIAL DE ALÍQUOTAS A RECEBER", "42",
          "43:Uso e consumo|2.000,00|100,00|5,00", "9", "10:IMPOSTO A RECOLHER", "38", "39:310|10/04/2025|900,00", "9"}},
        {"MS sem linhas", 17, "", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ConferirEstado("DELETE FROM DP_FISDPGERARICMS; DELETE FROM DP_FISDPGERARICMSMA_PAGAMENTOS; DELETE FROM DP_FISDPGERARICMSDF; "
            "DELETE FROM DP_FISDPGERARICMSES_BLOCO; DELETE FROM DP_FISDPGERARICMSES_RECOLHER; "
            "DELETE FROM DP_FISDPGERARICMSBA_QUADRO14; DELETE FROM DP_FISDPGERARICMSBA_RECOLHER; "
            "DELETE FROM DP_FISDPGERARICMSGO_QUADRO; DELETE FROM DP_FISDPGERARICMSMS_APURACAO; "
            "DELETE FROM DP_FISDPGERARICMSMS_SUBTRIB; DELETE FROM DP_FISDPGERARICMSMS_DIFALIQ; "
            "DELETE FROM DP_FISDPGERARICMSMS_RECOLHER", c.sql, c.estab, c.esperado);
    }
    // BA with no line of quadro 14 to print: its ICMS to pay still prints,
    // a zero value too.
    host.Banco().Sql("INSERT INTO DP_FISDPGERARICMSBA_RECOLHER (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, "
                     "DATAVENCIMENTO, CODIGOIMPOSTO, VARIACAOIMPOSTO, VALOR, DESCRICAO) VALUES (1, 16, '2025-03-01', 1, "
                     "'2025-04-09', 806, 1, 0, 'ICMS regime normal')");
    const TResultado r = Marco(16);
    const auto bandas = r.Bandas();
    ASSERT_GE(bandas.size(), 4u);
    std::vector<std::string> fim;
    for (auto b = bandas.end() - 4; b != bandas.end(); ++b)
        fim.push_back(std::to_string((*b)->banda) + ":" + (*b)->Var("R1") + "|" + (*b)->Var("R4"));
    EXPECT_EQ(fim, (std::vector<std::string>{"13:Débitos Estaduais|", "29:Código Imposto|Valor Débito",
                                             "29:806/1|0,00", "9:|"}));
}

// GO monthly runs its provider once, from the month's first day; by ten-day
// periods (the option in force at the month's end) three times, from days 1,
// 11 and 21, each operation code printed once with its first description
// and the sum of its three values.
TEST_F(IcmsProvedores, GOMensalEDecendial) {
    std::vector<std::string> execucoes;
    const Nutilform::TFabrica original = Espionar("TnFisDPGerarICMSGO", execucoes, [](TnProvedorTabelas& p) {
        return rtl::FormatDateTime("dd/mm/yyyy", p.Params()->Param("pDataInicial")->GetAsDate());
    });
    const auto restaurar = rtl::AoSair([&] { Nutilform::RegistrarClasse("TnFisDPGerarICMSGO", original); });
    QuadroGO("A", "2025-03-01", 1, 5, "Saldo devedor", 100);
    QuadroGO("A", "2025-03-01", 2, 6, "Saldo credor", 0);
    QuadroGO("A", "2025-03-11", 1, 5, "Saldo devedor do 2º decêndio", 200);
    QuadroGO("A", "2025-03-11", 2, 7, "Estorno", 30);
    QuadroGO("A", "2025-03-21", 1, 5, "Saldo devedor do 3º decêndio", 300.25);
    QuadroGO("C", "2025-03-21", 1, 8, "Crédito recebido", 12);
    const auto go = [&] {
        execucoes.clear();
        const TResultado r = Marco(15);
        EXPECT_FALSE(r.Falhou()) << r.Erro();
        return Estadual(r);
    };
    // Monthly: the month's rows as the provider gives them (by its order).
    EXPECT_EQ(go(), (std::vector<std::string>{"10:APURAÇÃO ICMS NORMAL", "12:Descrição", "13:Saldo devedor|100,00",
                                              "13:Saldo devedor do 2º decêndio|200,00",
                                              "13:Saldo devedor do 3º decêndio|300,25", "13:Estorno|30,00", "9",
                                              "10:CONTROLE CRÉDITOS FISCAIS", "12:Descrição",
                                              "13:Crédito recebido|12,00", "9"}));
    EXPECT_EQ(execucoes, (std::vector<std::string>{"01/03/2025"}));
    // Ten-day periods from March on (an option of April does not count).
    host.Banco().Sql("INSERT INTO OPCAOICMSGO (CODIGOEMPRESA, CODIGOESTAB, DATAICMSGO, PERIODOAPUICMS) VALUES "
                     "(1, 15, '2024-01-01', 3), (1, 15, '2025-03-31', 1), (1, 15, '2025-04-01', 3)");
    EXPECT_EQ(go(), (std::vector<std::string>{"10:APURAÇÃO ICMS NORMAL", "12:Descrição", "13:Saldo devedor|600,25",
                                              "13:Estorno|30,00", "9", "10:CONTROLE CRÉDITOS FISCAIS", "12:Descrição",
                                              "13:Crédito recebido|12,00", "9"}));
    EXPECT_EQ(execucoes, (std::vector<std::string>{"01/03/2025", "11/03/2025", "21/03/2025"}));
}

// MS's tax to pay prints its header with the tax and due-date captions in
// the place of the hidden ones; after the section the labels stand as the
// layout had them, for the next establishment of the run, of another state.
TEST_F(IcmsProvedores, EtiquetasDoMSDepoisDaSecao) {
    host.Banco().Sql("INSERT INTO DP_FISDPGERARICMSMS_RECOLHER (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, "
                     "DATAVENCIMENTO, CODIGOIMPOSTO, VALORDEBITO) VALUES (1, 17, '2025-03-01', 1, '2025-04-10', 310, "
                     "900)");
    // The hidden captions somewhere else than those shown.
    host.Preparar = [](TnrwReport& rep) {
        rep.LabelByName("Etiqueta64")->Left = 40;
        rep.LabelByName("Etiqueta64")->Width = 300;
        rep.LabelByName("Etiqueta129")->Left = 350;
    };
    const TResultado r = Rodar("01/03/2025", "31/03/2025", "17;16");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> cabecalhos;
    for (const auto* b : r.Bandas())
        if (b->banda == 38)
            for (const auto& [objeto, texto] : b->textos) cabecalhos.push_back(objeto + ":" + texto);
    EXPECT_EQ(cabecalhos, (std::vector<std::string>{"Etiqueta65:Imposto", "Etiqueta130:Vencimento", "etiTresValor:Valor"}));
    TnrwReport& rep = r.Rep();
    for (const auto& [nome, left, width] : {std::tuple{"Etiqueta64", 40.0, 300.0}, {"Etiqueta65", 30.0, 330.0},
                                            {"Etiqueta129", 350.0, 80.0}, {"Etiqueta130", 365.0, 80.0}}) {
        SCOPED_TRACE(nome);
        EXPECT_TRUE(rep.LabelByName(nome)->Visible);
        EXPECT_EQ(rep.LabelByName(nome)->Left, left);
        EXPECT_EQ(rep.LabelByName(nome)->Width, width);
    }
}

// ---- The ICMS of the states read from their providers: establishments 4
// (AL), 12 (MG), 13 (AP), 14 (PA), 19 (PE), 21 (PB) and 23 (CE) of company
// 1, each with its ICMS assessed from January to March 2025.

class IcmsProvedoresNorte : public IcmsEstadual {
protected:
    void SetUp() override {
        IcmsEstadual::SetUp();
        auto& b = host.Banco();
        b.Sql("INSERT OR IGNORE INTO ESTADO (SIGLAESTADO, NOMEESTADO) VALUES ('AL', 'AL'), ('MG', 'MG'), ('AP', 'AP'), "
              "('PA', 'PA'), ('PE', 'PE'), ('PB', 'PB'), ('CE', 'CE')");
        for (auto [e, uf] : {std::pair{4, "AL"}, {12, "MG"}, {13, "AP"}, {14, "PA"}, {19, "PE"}, {21, "PB"}, {23, "CE"}}) {
            b.Estab(1, e, "Filial", uf);
            for (const char* mes : {"2025-01-01", "2025-02-01", "2025-03-01"})
                b.Sql("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) "
                      "VALUES (1, :s, 1, :i, date(:i, '+1 month', '-1 day'))",
                      {e, mes});
        }
        b.Sql("INSERT INTO OPCAOICMSAL (CODIGOEMPRESA, CODIGOESTAB, DATAICMSAL, APURAICMSAL, REGIMEAPURACAO) VALUES "
              "(1, 4, '2024-01-01', '1', 1)");
    }
    // The lines of one state's provider table of the month (DESCR and VALOR,
    // or the names given).
    void Linhas(const std::string& tabela, int estab, const char* mes, const std::string& colunas,
                std::initializer_list<std::string> valores) {
        for (const auto& v : valores)
            host.Banco().Sql("INSERT INTO " + tabela + " (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, " + colunas +
                                 ") VALUES (1, :s, :m, " + v + ")",
                             {estab, mes});
    }
    static std::vector<std::string> Desde(const std::vector<std::string>& linhas, const std::string& inicio) {
        const auto i = std::find(linhas.begin(), linhas.end(), inicio);
        return i == linhas.end() ? std::vector<std::string>{} : std::vector<std::string>(i, linhas.end());
    }
};

// The blocks each state shares with the others: the value columns of its
// tables, a line of value 0 left out (a null one printed as 0 in PB, whose
// tables print their caption line even with every value 0), an empty table
// printing nothing, the separator after one line (PA: after two), the six
// columns of the state debits under a head line (CE, PE, MG) or a subtitle
// (PB).
TEST_F(IcmsProvedoresNorte, BlocosPorEstado) {
    const std::string debitoNE = "INSERT INTO DP_FISDPGERARICMSNE_DEBITOSEST (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, UF, "
                                 "ORDEM, DATAINICIAL, DATAFINAL, DATAVENCIMENTO, CODIGOIMPOSTO, VALORDEBITO) VALUES ";
    const std::vector<std::string> debitosCabeca = {
        "13:Débitos Estaduais| ", "35:Data Inicial|Data Final|Vencimento|Código Imposto|  |Valor Débito",
        "35:01/03/2025|31/03/2025|10/04/2025|1||1.234,50", "9"};
    struct Caso {
        const char* nome;
        int estab;
        std::string sql;
        std::vector<std::string> esperado;
    };
    const Caso casos[] = {
        {"CE",
         23,
         "INSERT INTO DP_FISDPGERARICMSCE_IMPOSTO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, ORDEM, DESCRICAO, VALOR) "
         "VALUES (1, 23, '2025-03-01', 1, 'Débitos', 900), (1, 23, '2025-03-01', 2, 'Estornos', 0);" +
             debitoNE + "(1, 23, '2025-03-01', 'CE', 1, '2025-03-01', '2025-03-31', '2025-04-10', 1, 1234.5)",
         [&] {
             std::vector<std::string> e = {"10:IMPOSTOS ESTADUAIS - ICMS/CE", "12:Descrição", "13:Débitos|900,00", "9"};
             e.insert(e.end(), debitosCabeca.begin(), debitosCabeca.end());
             return e;
         }()},
        {"CE sem linhas", 23, "", {}},
        {"MG",
         12,
         "INSERT INTO DP_FISDPGERARICMSMG_INFO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, DATASET, SEQ, DESCRICAO, "
         "VALORTOTAL) VALUES (1, 12, '2025-03-01', 'cdsObrigacoes', 1, 'Obrigações', NULL), (1, 12, '2025-03-01', "
         "'cdsObrigacoes', 2, 'ICMS a recolher', 310), (1, 12, '2025-03-01', 'cdsInfoEconom', 1, 'Empregados', 0)",
         {"10:QUADRO IX – OBRIGAÇÕES DO PERÍODO", "12:Descrição", "13:ICMS a recolher|310,00", "9"}},
        {"AP",
         13,
         "INSERT INTO DP_FISDPGERARDIAP_APURACAO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, DESCR, VALOR) VALUES "
         "(1, 13, '2025-03-01', 1, 'Saldo devedor', 75), (1, 13, '2025-03-01', 2, 'Saldo credor', 0);"
         "INSERT INTO DP_FISDPGERARDIAP_RECOLHIMENTO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, DESCR, VALNORMAL) "
         "VALUES (1, 13, '2025-03-01', 1, 'ICMS normal', 75);"
         "INSERT INTO DP_FISDPGERARDIAP_BLOCO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, DATASET, LINHA, CAMPO, VALOR) "
         "VALUES (1, 13, '2025-03-01', 'cdsOutrosCred', 1, 'Descricao', 'Crédito presumido'), (1, 13, '2025-03-01', "
         "'cdsOutrosCred', 1, 'Valor', '12.5')",
         {"10:ENTRADA/SAÍDA E APURAÇÃO - APURAÇÃO NORMAL/ESTIMATIVA", "12:Descrição", "13:Saldo devedor|75,00", "9",
          "10:ENTRADA/SAÍDA E APURAÇÃO - OUTROS CRÉDITOS", "12:Descrição", "13:Crédito presumido|12,50", "9",
          "10:RECOLHIMENTO", "12:Descrição", "13:ICMS normal|75,00", "9"}},
        {"PA",
         14,
         "INSERT INTO DP_FISDPGERARDIEF_Q18 (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, CODIGO, SEQ, TIPO, DESCR, VALOR) "
         "VALUES (1, 14, '2025-03-01', 1, 1, 0, 'Saídas', 500), (1, 14, '2025-03-01', 2, 1, 0, 'Outros', 0);"
         "INSERT INTO DP_FISDPGERARDIEF_Q20 (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, CODIGO, SEQ, TIPO, DESCR, VALOR) "
         "VALUES (1, 14, '2025-03-01', 1, 1, 0, 'Saldo devedor', 300), (1, 14, '2025-03-01', 2, 1, 0, 'A recolher', 300)",
         {"10:DÉBITOS DO IMPOSTO", "12:Descrição", "13:Saídas|500,00", "10:APURAÇÃO DO ICMS", "12:Descrição",
          "13:Saldo devedor|300,00", "13:A recolher|300,00", "9"}},
        {"PB",
         21,
         "INSERT INTO DP_FISDPGERARICMSPB_RESUMO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, QUADRO, ORDEM, DESCR, VALOR) "
         "VALUES (1, 21, '2025-03-01', 'C', 1, 'Pelas entradas', 0), (1, 21, '2025-03-01', 'D', 1, 'Pelas saídas', 640), "
         "(1, 21, '2025-03-01', 'D', 2, 'Outros débitos', 0);"
         "INSERT INTO DP_FISDPGERARICMSPB_LINHAS (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, QUADRO, ORDEM, DESCR, VALOR) "
         "VALUES (1, 21, '2025-03-01', 'O', 1, 'Sem valor', NULL);" +
             debitoNE + "(1, 21, '2025-03-01', 'PB', 1, '2025-03-01', '2025-03-31', '2025-04-10', 1, 1234.5)",
         {"10:APURAÇÃO DO ICMS / PB", "12:Descrição", "13:CRÉDITOS DE ICMS", "10", "13:DÉBITOS DE ICMS",
          "13:Pelas saídas|640,00", "10", "13:OUTRAS INFORMAÇÕES", "13:Sem valor|0,00", "10", "10:DÉBITOS ESTADUAIS",
          "35:Data Inicial|Data Final|Vencimento|Código Imposto|  |Valor Débito",
          "35:01/03/2025|31/03/2025|10/04/2025|1||1.234,50", "9"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ConferirEstado("DELETE FROM DP_FISDPGERARICMSCE_IMPOSTO; DELETE FROM DP_FISDPGERARICMSNE_DEBITOSEST; DELETE FROM "
            "DP_FISDPGERARICMSMG_INFO; DELETE FROM DP_FISDPGERARDIAP_APURACAO; DELETE FROM DP_FISDPGERARDIAP_RECOLHIMENTO; "
            "DELETE FROM DP_FISDPGERARDIAP_BLOCO; DELETE FROM DP_FISDPGERARDIEF_Q18; DELETE FROM DP_FISDPGERARDIEF_Q20; "
            "DELETE FROM DP_FISDPGERARICMSPB_RESUMO; DELETE FROM DP_FISDPGERARICMSPB_LINHAS", c.sql, c.estab, c.esperado);
    }
}

// PE by the kind of assessment of each month: SEF I in January, SEF II from
// February, a kind of neither in March; each kind's figures from its own
// provider under its own subtitle, nothing for the unknown kind. The debits
// print without the section's subtitle when no block printed a line.
TEST_F(IcmsProvedoresNorte, PEPorTipoDeApuracao) {
    host.Banco().Sql("INSERT INTO OPCAOICMSPE (CODIGOEMPRESA, CODIGOESTAB, DATAOPCAO, TIPOAPURACAO, DATAICMSPE, "
                     "APURAICMSPE) VALUES (1, 19, '2024-01-01', 1, '2024-01-01', '1'), (1, 19, '2025-02-01', 2, "
                     "'2025-02-01', '1'), (1, 19, '2025-03-01', 7, '2025-03-01', '1')");
    for (const char* classe : {"TnFisDPGerarICMSPE", "TnFisDPGerarICMSPESEFII"})
        for (const char* mes : {"2025-01-01", "2025-02-01", "2025-03-01"}) {
            const std::string tipo = std::string(classe).back() == 'I' ? "SEF II" : "SEF I";
            host.Banco().Sql("INSERT INTO DP_FISDPGERARICMSPE_QUADRO (CLASSE, CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, "
                             "TABELA, SEQ, DESCR, VALOR) VALUES (:c, 1, 19, :m, 'cdsApuracao', 1, :d, 100), (:c, 1, 19, "
                             ":m, 'cdsApuracao', 2, 'Zerada', 0), (:c, 1, 19, :m, 'cdsObrigacoes', 1, 'ICMS normal', 40)",
                             {classe, mes, "Saldo " + tipo + " " + std::string(mes).substr(5, 2)});
        }
    host.Banco().Sql("INSERT INTO DP_FISDPGERARICMSPE_DEBITOEST (CLASSE, CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, "
                     "DATAINICIAL, DATAFINAL, DATAVENCIMENTO, CODIGOIMPOSTO, VALORDEBITO) VALUES ('TnFisDPGerarICMSPE', 1, "
                     "19, '2025-01-01', 1, '2025-01-01', '2025-01-31', '2025-02-15', 1, 40)");
    // Each month's sheet: its bands with the cells they show.
    const auto folhas = [](const TResultado& r) {
        std::vector<std::vector<std::string>> f(3);
        for (const auto* b : r.Bandas()) {
            if (b->banda == 1 || b->banda == 8 || b->pagina < 1 || b->pagina > 3) continue;
            const std::vector<std::string> vars = b->banda == 10   ? std::vector<std::string>{"RSubTitulo"}
                                                  : b->banda == 12 ? std::vector<std::string>{"RTexto"}
                                                  : b->banda == 13 ? std::vector<std::string>{"R1", "R2"}
                                                  : b->banda == 35 ? std::vector<std::string>{"R1", "R2", "R6"}
                                                                   : std::vector<std::string>{};
            std::string v;
            for (const auto& n : vars) v += (v.empty() ? ":" : "|") + b->Var(n);
            f[b->pagina - 1].push_back(std::to_string(b->banda) + v);
        }
        return f;
    };
    const TResultado r = Rodar("01/01/2025", "31/03/2025", "19");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto meses = folhas(r);
    const auto mes = [](const std::string& tipo, const char* m, bool debito) {
        std::vector<std::string> e = {"10:IMPOSTOS ESTADUAIS - ICMS/PE  - " + tipo, "12:Apuração",
                                      "13:Saldo " + tipo + " " + m + "|100,00", "9", "12:Obrigação",
                                      "13:ICMS normal|40,00", "9"};
        if (debito)
            for (const char* l : {"13:Débitos Estaduais| ", "35:Data Inicial|Data Final|Valor Débito",
                                  "35:01/01/2025|31/01/2025|40,00", "9"})
                e.push_back(l);
        return e;
    };
    EXPECT_EQ(Desde(meses[0], "10:IMPOSTOS ESTADUAIS - ICMS/PE  - SEF I"), mes("SEF I", "01", true));
    EXPECT_EQ(Desde(meses[1], "10:IMPOSTOS ESTADUAIS - ICMS/PE  - SEF II"), mes("SEF II", "02", false));
    for (const auto& l : meses[2]) EXPECT_EQ(l.find("Saldo SEF"), std::string::npos) << l;

    // Only the debits: under their head line, with no subtitle of the section.
    host.Banco().Sql("UPDATE DP_FISDPGERARICMSPE_QUADRO SET VALOR = 0");
    const auto debitos = folhas(Rodar("01/01/2025", "31/01/2025", "19"))[0];
    EXPECT_EQ(std::vector<std::string>(debitos.end() - 4, debitos.end()),
              (std::vector<std::string>{"13:Débitos Estaduais| ", "35:Data Inicial|Data Final|Valor Débito",
                                        "35:01/01/2025|31/01/2025|40,00", "9"}));
    EXPECT_EQ(std::count_if(debitos.begin(), debitos.end(),
                            [](const std::string& l) { return l.find("ICMS/PE") != std::string::npos; }),
              0);
}

// PA and AP free the tables they printed, an empty one too: the next month
// reads the provider's tables made again, with that month's rows. PA's
// Anexo III over its moved labels, back where they stood after the block;
// a month whose annex has no ICMS prints nothing of it.
TEST_F(IcmsProvedoresNorte, PAEAPLiberamAsTabelasACadaMes) {
    Linhas("DP_FISDPGERARDIEF_Q19", 14, "2025-02-01", "CODIGO, SEQ, TIPO, DESCR, VALOR", {"1, 1, 0, 'Entradas', 80"});
    Linhas("DP_FISDPGERARDIEF_ANEXOIII", 14, "2025-01-01", "SEQ, DESCRIMPOSTO, VALORICMS, VALORRESCOMP, VALORTOTAL",
           {"1, 'ICMS normal', 0, 5, 5"});
    Linhas("DP_FISDPGERARDIEF_ANEXOIII", 14, "2025-02-01", "SEQ, DESCRIMPOSTO, VALORICMS, VALORRESCOMP, VALORTOTAL",
           {"1, 'ICMS normal', 120, 5, 125", "2, 'ICMS ST', 0, 0, 0"});
    Linhas("DP_FISDPGERARDIAP_RECOLHIMENTO", 13, "2025-01-01", "SEQ, DESCR, VALNORMAL", {"1, 'ICMS de janeiro', 10"});
    Linhas("DP_FISDPGERARDIAP_RECOLHIMENTO", 13, "2025-02-01", "SEQ, DESCR, VALNORMAL", {"1, 'ICMS de fevereiro', 20"});
    // The geometry of the annex's labels as each of its bands prints.
    std::vector<std::string> geometria;
    host.Preparar = [&geometria](TnrwReport& rep) {
        rep.BeforeSection = TSectionEvent(nullptr, [&geometria, &rep](rtl::TObject*, int banda) {
            if (banda != 16 && banda != 17) return;
            std::string s = std::to_string(banda) + ":";
            for (const char* e : {"Etiqueta76", "Etiqueta139", "Etiqueta75"}) {
                const TnpqLabel* l = rep.LabelByName(e);
                s += std::to_string(static_cast<int>(l->Left)) + "/" + std::to_string(static_cast<int>(l->Width)) + " ";
            }
            geometria.push_back(s);
        });
    };
    const TResultado pa = Rodar("01/01/2025", "28/02/2025", "14");
    ASSERT_FALSE(pa.Falhou()) << pa.Erro();
    EXPECT_EQ(Desde(Estadual(pa), "10:CRÉDITOS DO IMPOSTO"),
              (std::vector<std::string>{"10:CRÉDITOS DO IMPOSTO", "12:Descrição", "13:Entradas|80,00",
                                        "10:IMPOSTO DEVIDO NO MÊS", "16", "17:ICMS normal||120,00|5,00|125,00", "9"}));
    EXPECT_EQ(geometria, (std::vector<std::string>{"16:402/61 402/66 486/192 ", "17:402/61 402/66 486/192 "}));
    for (auto [e, left, width] : {std::tuple{"Etiqueta76", 458.5, 61.3}, {"Etiqueta139", 458.5, 66.3},
                                  {"Etiqueta75", 524.8, 66.3}, {"Etiqueta77", 30.0, 400.0}, {"Etiqueta160", 30.0, 400.0},
                                  {"etiColunaR4", 524.8, 66.3}, {"etiColunaC4", 591.1, 66.3}, {"etiColunaR5", 591.1, 66.3}}) {
        EXPECT_DOUBLE_EQ(pa.Rep().LabelByName(e)->Left, left) << e;
        EXPECT_DOUBLE_EQ(pa.Rep().LabelByName(e)->Width, width) << e;
    }

    host.Preparar = nullptr;
    const TResultado ap = Rodar("01/01/2025", "28/02/2025", "13");
    ASSERT_FALSE(ap.Falhou()) << ap.Erro();
    const auto linhas = Estadual(ap);
    for (const char* l : {"13:ICMS de janeiro|10,00", "13:ICMS de fevereiro|20,00"})
        EXPECT_EQ(std::count(linhas.begin(), linhas.end(), l), 1) << l;
}

// AL by its ICMS options row: the title with the regime, the DAC quadros'
// values as the declaration writes them (every row printed), the
// obligations under the revenue header once, a value of 0 left empty; the
// value caption of the column header back after the section. Without the
// options row, nothing.
TEST_F(IcmsProvedoresNorte, ObrigacoesAL) {
    const char* dac = "DP_FISDPGERARDACAL_BLOCO";
    Bloco(dac, 4, "cdsQVIPI", 1, {{"INDICE", 1}, {"Descr", "Saídas tributadas"}, {"Valor", "1.500,00"}});
    Bloco(dac, 4, "cdsQVIPI", 2, {{"INDICE", 2}, {"Descr", "Outros débitos"}, {"Valor", ""}});
    Bloco(dac, 4, "cdsQVIPIII", 1, {{"Descr", "Saldo devedor"}, {"Valor", "900,00"}});
    Bloco(dac, 4, "cdsQIXPI", 1, {{"SEQ", 1}, {"Receita", "1201"}, {"Valor", 900.0}});
    Bloco(dac, 4, "cdsQIXPI", 2, {{"SEQ", 2}, {"Receita", "1202"}, {"Valor", 0.0}});
    Bloco(dac, 4, "cdsQIXPII", 1, {{"SEQ", 1}, {"Receita", "1201"}, {"Valor", 850.0}});
    const TResultado r = Marco(4);
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Desde(Estadual(r), "10:IMPOSTOS ESTADUAIS - ICMS/AL - REGIME NORMAL"),
              (std::vector<std::string>{"10:IMPOSTOS ESTADUAIS - ICMS/AL - REGIME NORMAL", "13:Descrição|Valor",
                                        "13:   Débito do Imposto", "13:       Saídas tributadas|1.500,00",
                                        "13:       Outros débitos", "13:   Apuração do Saldo",
                                        "13:       Saldo devedor|900,00", "10", "13:Código Receita|Valor",
                                        "13:   Obrigações Fiscais Apuradas", "13:       1201|900,00", "13:       1202",
                                        "13:   Obrigações Fiscais Pagas", "13:       1201|850,00"}));
    EXPECT_EQ(r.Rep().LabelByName("etiqueta22")->Caption(), "Valor");

    host.Banco().Sql("DELETE FROM OPCAOICMSAL");
    const auto sem = Estadual(Marco(4));
    EXPECT_EQ(std::count_if(sem.begin(), sem.end(),
                            [](const std::string& l) { return l.find("ICMS/AL") != std::string::npos; }),
              0);
}

// ---- The ICMS of PR (establishment 7) and of the other states (8, in TO)
// in March 2025: the month-by-month providers' lines, the sub-periods of
// PR's ICMS to pay, the state debits of the other states.

class IcmsPROutros : public IcmsEstadual {
protected:
    void SetUp() override {
        IcmsEstadual::SetUp();
        auto& b = host.Banco();
        b.Sql("INSERT OR IGNORE INTO ESTADO (SIGLAESTADO, NOMEESTADO) VALUES ('PR', 'PR'), ('TO', 'TO')");
        b.Estab(1, 7, "Filial PR", "PR");
        b.Estab(1, 8, "Filial TO", "TO");
        b.Sql("INSERT INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS) VALUES (1636, 'Outros débitos PR'), "
              "(1604, 'Por entradas com crédito')");
        Linhas();
        b.Sql("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) VALUES "
              "(1, 8, 1, '2025-03-01', '2025-03-31');"
              "INSERT INTO OPCAOICMSOUTROS (CODIGOEMPRESA, CODIGOESTAB, DATAICMSOUTROS, APURAICMSOUTROS, "
              "REGIMEAPURACAO) VALUES (1, 8, '2024-01-01', 1, 2);"
              // Other operations and complementary values in and out of each range.
              "INSERT INTO OUTRAOPERACAOICMSPR (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, "
              "VALOROUTRAOPERACAOFIS, OBSERVOUTRAOPERACAOFIS) VALUES (1, 7, 1660, '2025-03-31', 1, 12.5, 'Estorno'), "
              "(1, 7, 1727, '2025-03-31', 2, 99, 'Fora');"
              "INSERT INTO OUTRAOPERACAOFIS (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, "
              "VALOROUTRAOPERACAOFIS, OBSERVOUTRAOPERACAOFIS) VALUES (1, 8, 1605, '2025-03-31', 1, 40, 'Energia'), "
              "(1, 8, 1620, '2025-03-31', 2, 99, 'Fora');"
              "INSERT INTO LCTOFISSAICOMPL (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, DATALCTOFIS, "
              "CODIGOOPERACAOFIS, VALORCOMPL) VALUES (1, 7, 1, 1, '2025-03-18', 1636, 42.6), "
              "(1, 8, 2, 1, '2025-03-18', 1604, 12.5), (1, 8, 3, 1, '2025-03-18', 1630, 99);"
              "INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, DESCRIMPOSTO) VALUES (46, 2, 'ICMS');"
              // The state debits of March, not February's.
              "INSERT INTO DEBITOESTADUAL (CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, DATAFINAL, CODIGOIMPOSTO, "
              "VARIACAOIMPOSTO, DATAVENCIMENTO, VALORDEBITO) VALUES (1, 8, '2025-03-01', '2025-03-31', 46, 2, "
              "'2025-04-15', 600), (1, 8, '2025-02-01', '2025-02-28', 46, 2, '2025-03-15', 77)");
    }
    // The providers' lines of March of estab. 7 (PR) and 8 (the other states).
    void Linhas() {
        // The PR lines: one outside every quadro, one in quadros 8 and 9.
        int seq = 0;
        for (auto [codigo, texto, valor] : {std::tuple{0, "DÉBITOS", 0.0}, {1633, "Saídas", 1000.0},
                                            {1650, "Outros débitos", 0.0}, {1681, "Fora dos quadros", 50.0},
                                            {1641, "Débitos do Simples", 30.0}, {1690, "Entradas", 400.0},
                                            {1700, "Saldo credor", 0.0}, {1701, "ICMS a recolher", 630.0}})
            Linha("TnFisDPGerarICMSPR", 7, ++seq, codigo, texto, valor);
        seq = 0;
        for (auto [codigo, texto, valor] : {std::tuple{0, "DÉBITOS", 0.0}, {1598, "Saídas", 900.0},
                                            {1599, "Outros débitos", 0.0}, {0, "CRÉDITOS", 0.0},
                                            {1604, "Entradas", 300.0}})
            Linha("TnFisDPGerarICMSOutrosEstados", 8, ++seq, codigo, texto, valor);
    }
    void Linha(const char* classe, int estab, int seq, int codigo, const char* texto, double valor) {
        host.Banco().Sql("INSERT INTO DP_FISDPGERARICMS (CLASSE, CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, "
                         "CODIGOOPERACAO, DESCRICAO, VALOR) VALUES (:k, 1, :s, '2025-03-01', :q, :c, :d, :v)",
                         {classe, estab, seq, codigo, texto, codigo ? rtl::Variant(valor) : rtl::Variant()});
    }
    // PR's option: its regime and assessment period codes, tax 221/3.
    void OpcaoPR(int regime, int periodo) {
        host.Banco().Sql("DELETE FROM OPCAOICMSPR");
        host.Banco().Sql("INSERT INTO OPCAOICMSPR (CODIGOEMPRESA, CODIGOESTAB, DATAICMSPR, APURAICMSPR, REGIMEAPURACAO, "
                         "PERIODOAPUICMS, CODIGOIMPOSTOICMS, VARIACAOIMPOSTOICMS) VALUES (1, 7, '2024-01-01', 1, :r, :p, "
                         "221, 3)",
                         {regime, periodo});
    }
    // PR's assessed sub-periods (first and last days), each with its total,
    // the value of line 1701 and, unless 0, its due date's day in April.
    struct TSub {
        int inicio, fim;
        double valor;
        int vencimento;
    };
    void SubPeriodos(const std::vector<TSub>& subs) {
        auto& b = host.Banco();
        b.Sql("DELETE FROM PERIODOAPURADOFIS WHERE CODIGOESTAB = 7; DELETE FROM TOTALICMSPR; DELETE FROM "
              "IMPOSTOVENCIMENTO; DELETE FROM DP_FISDPGERARICMS_PERIODO");
        const auto dia = [](int d, const char* mes = "03") {
            return "2025-" + std::string(mes) + "-" + (d < 10 ? "0" : "") + std::to_string(d);
        };
        for (const TSub& s : subs) {
            b.Sql("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) "
                  "VALUES (1, 7, 1, :i, :f)",
                  {dia(s.inicio), dia(s.fim)});
            for (const char* tabela : {"TOTALICMSPR (CODIGOEMPRESA, CODIGOESTAB, DATATOTAL, SEQ, CODIGOOPERACAOFIS, "
                                       "VALORTOTAL) VALUES (1, 7, :i, 1, 1701, :v)",
                                       "DP_FISDPGERARICMS_PERIODO (CLASSE, CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, "
                                       "CODIGOOPERACAO, VALOR) VALUES ('TnFisDPGerarICMSPR', 1, 7, :i, 1701, :v)"})
                b.Sql(std::string("INSERT INTO ") + tabela, {dia(s.inicio), s.valor});
            if (s.vencimento)
                b.Sql("INSERT INTO IMPOSTOVENCIMENTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, PERIODOAPURACAOINICIAL, "
                      "PERIODOAPURACAOFINAL, VENCIMENTOQUOTA1) VALUES (221, 3, :i, :f, :d)",
                      {dia(s.inicio), dia(s.fim), dia(s.vencimento, "04")});
        }
    }
};

// PR by regime and sub-period: the quadros of the normal regime (9 and 10)
// or of the Simples (8) by their line codes, none for another regime; the
// ICMS to pay of each sub-period from line 1701, its column moving on with
// each sub-period of a ten-day or fortnightly month (also past a 0, which
// prints nothing) and never past the last; a sub-period without its due
// date; the other and complementary operations of 1630 to 1726.
TEST_F(IcmsPROutros, PRPorRegimeESubPeriodo) {
    const std::vector<std::string> normal = {"10:IMPOSTOS ESTADUAIS - ICMS/PR - NORMAL", "12:Quadro 9 - Débitos ICMS",
                                             "13:1  Saídas|1.000,00", "13:4  Débitos do Simples|30,00", "10",
                                             "12:Quadro 10 - Crédito ICMS", "13:5  Entradas|400,00", "10", "38"};
    const std::vector<std::string> simples = {"10:IMPOSTOS ESTADUAIS - ICMS/PR - SIMPLES", "12:Quadro 8 - Débitos ICMS",
                                              "13:4  Débitos do Simples|30,00", "10", "38"};
    const std::vector<std::string> fim = {"10", "12:Outras Operações", "13:01660  Estorno|12,50", "10",
                                          "12:Operações Complementares", "13:Outros débitos PR|42,60", "9"};
    struct Caso {
        const char* nome;
        int regime, periodo;
        std::vector<TSub> subs;
        std::vector<std::string> inicio, totais;
    };
    const Caso casos[] = {
        {"normal mensal", 2, 3, {{1, 31, 630, 10}}, normal, {"39:221/3|10/04/2025|630,00"}},
        {"simples mensal", 1, 3, {{1, 31, 630, 10}}, simples, {"39:221/3|10/04/2025|630,00"}},
        {"outro regime", 7, 3, {{1, 31, 630, 10}}, {"10:IMPOSTOS ESTADUAIS - ICMS/PR", "38"},
         {"39:221/3|10/04/2025|630,00"}},
        {"decêndios", 2, 1, {{1, 10, 200, 14}, {11, 20, 150, 0}, {21, 31, 280, 4}}, normal,
         {"39:221/3|14/04/2025|200,00", "39:221/3||150,00", "39:221/3|04/04/2025|280,00"}},
        {"decêndio de 0", 2, 1, {{1, 10, 200, 14}, {11, 20, 0, 24}, {21, 31, 280, 4}}, normal,
         {"39:221/3|14/04/2025|200,00", "39:221/3|04/04/2025|280,00"}},
        {"quinzenas", 2, 2, {{1, 15, 300, 19}, {16, 31, 330, 4}}, normal,
         {"39:221/3|19/04/2025|300,00", "39:221/3|04/04/2025|330,00"}},
        // The third ten days not assessed yet: each of the first two still
        // reads its own column.
        {"dois decêndios apurados", 2, 1, {{1, 10, 100, 14}, {11, 20, 90, 24}}, normal,
         {"39:221/3|14/04/2025|100,00", "39:221/3|24/04/2025|90,00"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        OpcaoPR(c.regime, c.periodo);
        SubPeriodos(c.subs);
        std::vector<std::string> esperado = c.inicio;
        esperado.insert(esperado.end(), c.totais.begin(), c.totais.end());
        esperado.insert(esperado.end(), fim.begin(), fim.end());
        const TResultado r = Marco(7);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Estadual(r), esperado);
    }
    // A date of TOTALICMSPR past the sub-periods prints the last column again.
    OpcaoPR(2, 1);
    SubPeriodos({{1, 10, 200, 14}, {11, 20, 150, 24}, {21, 31, 280, 4}});
    host.Banco().Sql("INSERT INTO TOTALICMSPR (CODIGOEMPRESA, CODIGOESTAB, DATATOTAL, SEQ, CODIGOOPERACAOFIS, "
                     "VALORTOTAL) VALUES (1, 7, '2025-03-31', 1, 1701, 1)");
    const auto linhas = Estadual(Marco(7));
    EXPECT_EQ(std::vector<std::string>(linhas.end() - 8, linhas.end() - 7), (std::vector<std::string>{"39:221/3||280,00"}));
}

// A provider of PR whose statement closes with the columns named: the line
// 1701 holds 100, 200 and 300 in them (the month's 100 when one).
class TProvedorColunasPR : public TnDMPowerParam {
public:
    TProvedorColunasPR(rtl::TComponent* o, std::vector<std::string> colunas) : TnDMPowerParam(o), FColunas(std::move(colunas)) {
        for (const char* p : {"pDetalhar", "pCompetenciaIni", "pCompetenciaFim", "pCodigoEmpresa", "pCodigoEstab"})
            FParams.Param(p);
        FDados = new TnClientDataSet(this);
        FDados->SetName("cdsDados");
    }
    void Executar() override {
        std::vector<TFieldDef> defs = {{"CODIGO", TFieldType::ftInteger},
                                       {"SEQ", TFieldType::ftString, 10},
                                       {"DESCRICAO", TFieldType::ftString, 60},
                                       {"VALOR", TFieldType::ftFloat}};
        std::vector<rtl::Variant> linha = {1701, "1", "ICMS a recolher", 600.0};
        for (std::size_t i = 0; i < FColunas.size(); ++i) {
            defs.push_back({FColunas[i], TFieldType::ftFloat});
            linha.push_back(100.0 * static_cast<double>(i + 1));
        }
        FDados->Carregar(defs, {linha});
    }

private:
    std::vector<std::string> FColunas;
    TnClientDataSet* FDados;
};

// PR's first sub-period column by the last column's name beginning with
// "DEC" or "QUI": IPI's labels, which hold "Dec" further on (and take three
// columns in the IPI section, IPIPorSubPeriodo), are read here as a month.
TEST_F(IcmsPROutros, PRComecaComONomeDoSubPeriodo) {
    OpcaoPR(2, 1);
    SubPeriodos({{1, 10, 1, 14}, {11, 20, 1, 24}, {21, 31, 1, 4}});
    const Nutilform::TFabrica original = Nutilform::FabricaRegistrada("TnFisDPGerarICMSPR");
    const auto restaurar = rtl::AoSair([&original] { Nutilform::RegistrarClasse("TnFisDPGerarICMSPR", original); });
    struct Caso {
        std::vector<std::string> colunas;
        std::vector<std::string> valores;  // of the three sub-periods
    };
    const Caso casos[] = {
        {{"Dec1Mar2025", "Dec2Mar2025", "Dec3Mar2025"}, {"100,00", "200,00", "300,00"}},
        {{"1º Dec. Mar2025", "2º Dec. Mar2025", "3º Dec. Mar2025"}, {"300,00", "300,00", "300,00"}},
        {{"Mar2025", "Qui1Mar2025", "Qui2Mar2025"}, {"200,00", "300,00", "300,00"}},
        {{"Mar2025"}, {"100,00", "100,00", "100,00"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.colunas.back());
        Nutilform::RegistrarClasse("TnFisDPGerarICMSPR", [&c](rtl::TComponent* o) -> rtl::TComponent* {
            return new TProvedorColunasPR(o, c.colunas);
        });
        std::vector<std::string> valores;
        for (const auto& l : Estadual(Marco(7)))
            if (l.rfind("39:", 0) == 0) valores.push_back(l.substr(l.rfind('|') + 1));
        EXPECT_EQ(valores, c.valores);
    }
}

// The other states' statement with no line-code filter under "Descrição",
// its headings before their lines, the state debits of the month and the
// other and complementary operations of 1598 to 1617.
TEST_F(IcmsPROutros, OutrosEstadosComDebitos) {
    const TResultado r = Marco(8);
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Estadual(r),
              (std::vector<std::string>{"10:IMPOSTOS ESTADUAIS - ICMS/OUTROS ESTADOS", "12:Descrição", "13:DÉBITOS",
                                        "13:1  Saídas|900,00", "13:CRÉDITOS", "13:3  Entradas|300,00", "10", "28",
                                        "29:01 a 31/03/2025|46/2  ICMS|15/04/2025|600,00", "10",
                                        "12:Outras Operações", "13:01605  Energia|40,00", "10",
                                        "12:Operações Complementares", "13:Por entradas com crédito|12,50", "9"}));
}

// Neither section prints for an options row of another state (its own
// sections stand), without the options row, for a month not assessed or
// with the provider's table empty; a PR options row prints PR's section
// alone, whatever the other states' provider holds.
TEST_F(IcmsPROutros, OpcaoDeOutroEstadoNaoImprime) {
    const auto secoes = [&](int estab) {
        std::vector<std::string> s;
        for (const auto& l : Estadual(Marco(estab)))
            if (l.rfind("10:IMPOSTOS ESTADUAIS - ICMS/", 0) == 0) s.push_back(l.substr(3));
        return s;
    };
    OpcaoPR(2, 3);
    SubPeriodos({{1, 31, 630, 10}});
    // Estab. 7's lines for the other states' provider too.
    Linha("TnFisDPGerarICMSOutrosEstados", 7, 1, 1598, "Saídas", 5);
    EXPECT_EQ(secoes(7), (std::vector<std::string>{"IMPOSTOS ESTADUAIS - ICMS/PR - NORMAL"}));
    EXPECT_EQ(secoes(8), (std::vector<std::string>{"IMPOSTOS ESTADUAIS - ICMS/OUTROS ESTADOS"}));
    const auto linhas = [this] {
        host.Banco().Sql("DELETE FROM DP_FISDPGERARICMS");
        Linhas();
    };
    const auto sql = [this](const char* texto) { return [this, texto] { host.Banco().Sql(texto); }; };
    struct Caso {
        const char* nome;
        const char* quebra;  // what the case changes
        std::function<void()> volta;
        int estab;
    };
    const char* naoApurado = "UPDATE PERIODOAPURADOFIS SET TIPOIMPOSTO = 2 WHERE CODIGOESTAB IN (7, 8)";
    const auto apurado = sql("UPDATE PERIODOAPURADOFIS SET TIPOIMPOSTO = 1 WHERE CODIGOESTAB IN (7, 8)");
    const Caso casos[] = {
        {"outro estado (RN) com as linhas dos dois",
         "UPDATE DP_FISDPGERARICMS SET CODIGOESTAB = 22 WHERE CODIGOESTAB IN (7, 8); INSERT INTO OPCAOICMSRN "
         "(CODIGOEMPRESA, CODIGOESTAB, DATAICMSRN, APURAICMSRN, REGIMEAPURACAO) VALUES (1, 22, '2024-01-01', 1, 2)",
         linhas, 22},
        {"sem opção", "DELETE FROM OPCAOICMSOUTROS",
         sql("INSERT INTO OPCAOICMSOUTROS (CODIGOEMPRESA, CODIGOESTAB, DATAICMSOUTROS, APURAICMSOUTROS, "
             "REGIMEAPURACAO) VALUES (1, 8, '2024-01-01', 1, 2)"),
         8},
        {"mês não apurado", naoApurado, apurado, 8},
        {"PR não apurado", naoApurado, apurado, 7},
        {"provedor vazio", "DELETE FROM DP_FISDPGERARICMS", linhas, 8},
        {"PR sem linhas", "DELETE FROM DP_FISDPGERARICMS", linhas, 7},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        host.Banco().Sql(c.quebra);
        EXPECT_TRUE(secoes(c.estab).empty()) << ::testing::PrintToString(secoes(c.estab));
        c.volta();
    }
    EXPECT_EQ(secoes(8), (std::vector<std::string>{"IMPOSTOS ESTADUAIS - ICMS/OUTROS ESTADOS"}));
}
// The totals by nature of establishment 1 (SP): its postings of the month by
// movement and CFOP from the host's totals provider (a spy of that class
// keeps what each run was given), a pass for each tax whose options row is
// in force.
class TotaisNatureza : public MapaFechamento {
protected:
    std::vector<std::string> execucoes;
    int criados = 0;
    Nutilform::TFabrica original;

    class TEspiaTotais : public TnFisDPListarLctoFisTotal {
    public:
        TEspiaTotais(rtl::TComponent* o, std::vector<std::string>& execucoes)
            : TnFisDPListarLctoFisTotal(o), FExecucoes(execucoes) {}
        void Executar() override {
            std::string s;
            for (const char* n : {"pControleDados", "pTipoTotal", "pEntrada", "pSaida", "pListarICMS", "pListarISS",
                                  "pListarIPI", "pListarSubTribut", "pCodigoEmpresa", "pCodigoEstab"})
                s += std::string(s.empty() ? "" : "|") + Params()->GetValues(n);
            for (const char* n : {"pDataInicial", "pDataFinal"})
                s += "|" + rtl::FormatDateTime("dd/mm/yyyy", Params()->Param(n)->GetAsDate());
            FExecucoes.push_back(s);
            TnFisDPListarLctoFisTotal::Executar();
        }

    private:
        std::vector<std::string>& FExecucoes;
    };

    void SetUp() override {
        MapaFechamento::SetUp();
        original = Nutilform::FabricaRegistrada("TnFisDPListarLctoFisTotal");
        Nutilform::RegistrarClasse("TnFisDPListarLctoFisTotal", [this](rtl::TComponent* o) -> rtl::TComponent* {
            ++criados;
            return new TEspiaTotais(o, execucoes);
        });
        host.Banco().Sql(
            "INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP) VALUES "
            "(1, 1, 1102, 'Compra para comercialização'), (1, 1, 1102010, 'Compra de sucata'), "
            "(1, 1, 5102, 'Venda de mercadoria'), (1, 1, 5405, 'Venda com ST'), (1, 1, 5933, 'Prestação de serviço'), "
            "(1, 1, 6101, 'Venda de produção'), (1, 2, 5102, 'Venda do RS')");
    }
    void TearDown() override { Nutilform::RegistrarClasse("TnFisDPListarLctoFisTotal", original); }
    // The options rows in force from 2024 of the taxes named ("ICMS", "ISS", "IPI").
    void Opcoes(std::initializer_list<std::string> impostos) {
        auto& b = host.Banco();
        for (const std::string& i : impostos) {
            if (i == "ICMS")
                b.Sql("INSERT INTO OPCAOICMSSP (CODIGOEMPRESA, CODIGOESTAB, DATAICMSSP, DATAOPCAO, APURAICMSSP, "
                      "PORTEEMPRESA, TIPOESTABELECIMENTO, REGIMEAPURACAO, CODIGOIMPOSTOICMS, VARIACAOIMPOSTOICMS) "
                      "VALUES (1, 1, '2024-01-01', '2024-01-01', 1, 1, 2, 2, 105, 1)");
            else if (i == "ISS")
                b.Sql("INSERT INTO OPCAOISSQN (CODIGOEMPRESA, CODIGOESTAB, DATAISSQN, APURAISSQN, PERIODOAPUISSQN) "
                      "VALUES (1, 1, '2024-01-01', 1, 1)");
            else
                b.Sql("INSERT INTO OPCAOIPI (CODIGOEMPRESA, CODIGOESTAB, DATAIPI, APURAIPI, PERIODOAPUIPI) "
                      "VALUES (1, 1, '2024-01-01', 1, 3)");
        }
    }
    struct TLinha {
        int cfop, tipo;
        double valores[5];
        rtl::Variant operacao;
    };
    // A document of the movement ("ENT", "SAI") of establishment 1 on the
    // day, with its tax rows.
    void Documento(const std::string& es, const char* dia, std::initializer_list<TLinha> linhas, int estab = 1) {
        static int chave = 0;
        ++chave;
        auto& b = host.Banco();
        b.Sql("INSERT INTO LCTOFIS" + es + " (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + es +
                  ", DATALCTOFIS, NUMERONF) VALUES (1, :s, :k, :d, :k)",
              {estab, chave, dia});
        for (const TLinha& l : linhas)
            b.Sql("INSERT INTO LCTOFIS" + es + "CFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + es +
                      ", CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, "
                      "VALORIMPOSTO, ISENTASIMPOSTO, OUTRASIMPOSTO, CODIGOOPERACAOFIS) VALUES "
                      "(1, :s, :k, :c, :t, 0, :d, :v1, :v2, :v3, :v4, :v5, :o)",
                  {estab, chave, l.cfop, l.tipo, dia, l.valores[0], l.valores[1], l.valores[2], l.valores[3],
                   l.valores[4], l.operacao});
    }
    // "band:cells" from the first totals' subtitle on: the subtitles, the
    // column headers (movement and captions), the lines and separators.
    static std::vector<std::string> Natureza(const TResultado& r) {
        std::vector<std::string> out;
        for (const auto* b : r.Bandas()) {
            if (out.empty() && (b->banda != 10 || b->Var("RSubTitulo").find("POR NATUREZA") == std::string::npos))
                continue;
            std::string s = std::to_string(b->banda);
            if (b->banda == 10) s += ":" + b->Var("RSubTitulo");
            if (b->banda == 30) {
                s += ":" + b->Var("CTipo");
                for (const char* e : {"Etiqueta110", "etqBase", "etqValor", "etqIsentas", "etqOutras"})
                    s += "|" + b->Texto(e);
            }
            if (b->banda == 31)
                for (int i = 1; i <= 6; ++i) s += (i == 1 ? ":" : "|") + b->Var("R" + std::to_string(i));
            if (b->banda == 1 || b->banda == 8 || b->banda == 9 || b->banda == 10 || b->banda == 30 || b->banda == 31)
                out.push_back(s);
        }
        return out;
    }
    TResultado Rodar(const std::string& ini, const std::string& fim, const std::string& totais = "1") {
        execucoes.clear();
        criados = 0;
        return host.Executar({{"pCompetInicial", ini}, {"pCompetFinal", fim}, {"pImprimirTotalNatureza", totais}}, "1",
                             "1");
    }
};

// March 2025 with entries and exits of every tax: the four passes in their
// order, each with its captions; a four-digit CFOP printed by its four
// digits and its name, before its detailed seven-digit code with its own;
// a posting with an operation code counted once; the tax substitution only
// of the operations 11396 to 11421, three values a line; the exits' head
// without the subtitle, the entries' total followed by a blank line; each
// total the sum of its movement's lines.
TEST_F(TotaisNatureza, QuatroPassesDoMes) {
    Opcoes({"ICMS", "ISS", "IPI"});
    const rtl::Variant nulo;
    Documento("ENT", "2025-03-03", {{1102, 1, {1000, 1000, 180, 0, 0}, nulo}, {1102, 10, {1000, 1000, 100, 0, 0}, nulo}});
    Documento("ENT", "2025-03-10", {{1102010, 1, {500, 500, 60, 0, 0}, nulo}});
    Documento("ENT", "2025-03-31", {{1102, 1, {200.5, 0, 0, 200.5, 0}, nulo}});
    Documento("SAI", "2025-03-05", {{5102, 1, {3000, 3000, 540, 0, 0}, nulo}, {5933, 2, {800, 800, 40, 0, 0}, nulo}});
    Documento("SAI", "2025-03-12",
              {{5405, 1, {700, 0, 0, 0, 700}, nulo}, {5405, 13, {700, 900, 72, 0, 0}, rtl::Variant(11400)}});
    Documento("SAI", "2025-03-20",
              {{6101, 1, {100, 100, 12, 0, 0}, rtl::Variant(904)}, {6101, 13, {100, 150, 9, 0, 0}, rtl::Variant(11500)}});
    Documento("SAI", "2025-04-01", {{5102, 1, {99, 99, 9, 0, 0}, nulo}});           // April
    Documento("SAI", "2025-03-15", {{5102, 1, {77, 77, 7, 0, 0}, nulo}}, 2);        // the RS branch
    const TResultado r = Rodar("01/03/2025", "31/03/2025");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const std::string periodo = " do Período de 01/03/2025 a 31/03/2025";
    const std::string entradas = "Total das Entradas" + periodo, saidas = "Total das Saídas" + periodo;
    EXPECT_EQ(Natureza(r),
              (std::vector<std::string>{
                  "10:TOTAIS ICMS POR NATUREZA",
                  "30:Entrada|Vlr Contábil|Base ICMS|Valor ICMS|Isentas ICMS|Outras ICMS",
                  "31:1.102  Compra para comercialização|1.200,50|1.000,00|180,00|200,50|0,00",
                  "31:1.102.010  Compra de sucata|500,00|500,00|60,00|0,00|0,00",
                  "10:",
                  "31:" + entradas + "|1.700,50|1.500,00|240,00|200,50|0,00",
                  "10:",
                  "30:Saída|Vlr Contábil|Base ICMS|Valor ICMS|Isentas ICMS|Outras ICMS",
                  "31:5.102  Venda de mercadoria|3.000,00|3.000,00|540,00|0,00|0,00",
                  "31:5.405  Venda com ST|700,00|0,00|0,00|0,00|700,00",
                  "31:6.101  Venda de produção|100,00|100,00|12,00|0,00|0,00",
                  "10:",
                  "31:" + saidas + "|3.800,00|3.100,00|552,00|0,00|700,00",
                  "9",
                  "10:TOTAIS ISSQN POR NATUREZA",
                  "30:Saída|Vlr Contábil|Base ISSQN|Valor ISSQN|Isentas ISSQN|Outras ISSQN",
                  "31:5.933  Prestação de serviço|800,00|800,00|40,00|0,00|0,00",
                  "10:",
                  "31:" + saidas + "|800,00|800,00|40,00|0,00|0,00",
                  "9",
                  "10:TOTAIS IPI POR NATUREZA",
                  "30:Entrada|Vlr Contábil|Base IPI|Valor IPI|Isentas IPI|Outras IPI",
                  "31:1.102  Compra para comercialização|1.000,00|1.000,00|100,00|0,00|0,00",
                  "10:",
                  "31:" + entradas + "|1.000,00|1.000,00|100,00|0,00|0,00",
                  "10:",
                  "9",
                  "10:TOTAIS SUBSTITUIÇÃO TRIBUTÁRIA POR NATUREZA",
                  "30:Saída|Vlr Contábil|Base ST|Valor ST||",
                  "31:5.405  Venda com ST|700,00|900,00|72,00||",
                  "10:",
                  "31:" + saidas + "|700,00|900,00|72,00||",
                  "9",
              }));
    // One provider for the month's passes, made with its totals by CFOP of
    // both movements, each pass listing its own tax.
    EXPECT_EQ(criados, 1);
    EXPECT_EQ(execucoes, (std::vector<std::string>{"1|4|1|1|1|0|0|0|1|1|01/03/2025|31/03/2025",
                                                   "1|4|1|1|0|1|0|0|1|1|01/03/2025|31/03/2025",
                                                   "1|4|1|1|0|0|1|0|1|1|01/03/2025|31/03/2025",
                                                   "1|4|1|1|0|0|0|1|1|1|01/03/2025|31/03/2025"}));
}

// Which passes run: a pass without its options row is never asked for and
// prints nothing (the tax substitution goes with the ICMS row), nor does one
// whose month has no posting of its tax; without pImprimirTotalNatureza no
// provider is made. Two months: the provider made once serves both.
TEST_F(TotaisNatureza, PassesPorOpcao) {
    const rtl::Variant nulo;
    Documento("SAI", "2025-02-14", {{5102, 1, {10, 10, 1.8, 0, 0}, nulo}, {5405, 13, {10, 12, 2, 0, 0}, rtl::Variant(11396)}});
    Documento("ENT", "2025-03-03", {{1102, 10, {50, 50, 5, 0, 0}, nulo}, {1102, 2, {50, 50, 2.5, 0, 0}, nulo}});
    struct Caso {
        const char* nome;
        std::initializer_list<std::string> opcoes;
        const char* totais;
        std::vector<std::string> subtitulos;  // "month subtitle" of each pass printed
        int execucoes;
    };
    const Caso casos[] = {
        {"todas", {"ICMS", "ISS", "IPI"}, "1",
         {"02 TOTAIS ICMS POR NATUREZA", "02 TOTAIS SUBSTITUIÇÃO TRIBUTÁRIA POR NATUREZA",
          "03 TOTAIS ISSQN POR NATUREZA", "03 TOTAIS IPI POR NATUREZA"}, 8},
        {"sem ISSQN", {"ICMS", "IPI"}, "1",
         {"02 TOTAIS ICMS POR NATUREZA", "02 TOTAIS SUBSTITUIÇÃO TRIBUTÁRIA POR NATUREZA",
          "03 TOTAIS IPI POR NATUREZA"}, 6},
        {"só ISSQN", {"ISS"}, "1", {"03 TOTAIS ISSQN POR NATUREZA"}, 2},
        {"nenhuma", {}, "1", {}, 0},
        {"sem o parâmetro", {"ICMS", "ISS", "IPI"}, "0", {}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        host.Banco().Sql("DELETE FROM OPCAOICMSSP; DELETE FROM OPCAOISSQN; DELETE FROM OPCAOIPI");
        Opcoes(c.opcoes);
        const TResultado r = Rodar("01/02/2025", "31/03/2025", c.totais);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> subtitulos;
        std::string mes;
        for (const auto* b : r.Bandas()) {
            if (b->banda == 1) mes = b->Var("RPeriodo").substr(0, 2);
            if (b->banda == 10 && b->Var("RSubTitulo").find("POR NATUREZA") != std::string::npos)
                subtitulos.push_back(mes + " " + b->Var("RSubTitulo"));
        }
        EXPECT_EQ(subtitulos, c.subtitulos);
        EXPECT_EQ(static_cast<int>(execucoes.size()), c.execucoes);
        EXPECT_EQ(criados, c.execucoes > 0 ? 1 : 0);
    }
}

// A month of exits alone: one movement, its head with the subtitle, its
// total line with no blank line after it.
TEST_F(TotaisNatureza, SoSaidas) {
    Opcoes({"ICMS"});
    Documento("SAI", "2025-03-05", {{5102, 1, {3000, 3000, 540, 0, 0}, rtl::Variant()}});
    const TResultado r = Rodar("01/03/2025", "31/03/2025");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Natureza(r), (std::vector<std::string>{
                               "10:TOTAIS ICMS POR NATUREZA",
                               "30:Saída|Vlr Contábil|Base ICMS|Valor ICMS|Isentas ICMS|Outras ICMS",
                               "31:5.102  Venda de mercadoria|3.000,00|3.000,00|540,00|0,00|0,00",
                               "10:",
                               "31:Total das Saídas do Período de 01/03/2025 a 31/03/2025|3.000,00|3.000,00|540,00|0,00|0,00",
                               "9",
                           }));
}

// ---- The ICMS of MT by assessed sub-period and the standard SPED statement.

// Establishment 6 (MT) of company 1: the names of operation codes of its
// three blocks; each case gives its assessed sub-periods and its totals.
class IcmsMT : public IcmsEstadual {
protected:
    void SetUp() override {
        IcmsEstadual::SetUp();
        auto& b = host.Banco();
        b.Sql("INSERT OR IGNORE INTO ESTADO (SIGLAESTADO, NOMEESTADO) VALUES ('MT', 'MT')");
        b.Estab(1, 6, "Filial MT", "MT");
        b.Sql("INSERT INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS) VALUES (29700, 'Débitos'), "
              "(29701, 'Créditos'), (29702, 'Sem total'), (29740, 'Saldo devedor'), (29745, 'ICMS a recolher'), "
              "(29756, 'Outro recolhimento'), (29500, 'Crédito presumido'), (29699, 'Benefício')");
    }
    void Periodos(std::initializer_list<std::pair<const char*, const char*>> periodos) {
        for (const auto& [ini, fim] : periodos)
            host.Banco().Sql("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, "
                             "DATAFINAL) VALUES (1, 6, 1, :i, :f)",
                             {ini, fim});
    }
    void Totais(std::initializer_list<std::tuple<int, const char*, double>> totais, int estab = 6) {
        for (const auto& [codigo, data, valor] : totais)
            host.Banco().Sql("INSERT INTO TOTALICMSMT (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATATOTAL, "
                             "VALORTOTAL) VALUES (1, :s, :c, :d, :v)",
                             {estab, codigo, data, valor});
    }
};

// The blocks of each sub-period that ends in the month, titled by its
// ten-day period: a month assessed whole, in ten-day periods, a period
// that comes from the month before or runs into the next; codes without a
// total, of 0, of another period or establishment left out, a block
// without a line not even titled.
TEST_F(IcmsMT, SubPeriodosEBlocos) {
    const std::vector<std::string> mes = {"10:APURAÇÃO - ",  "12:Descrição", "13:Débitos|1.000,00",
                                          "13:Saldo devedor|600,00", "9", "10:RECOLHIMENTO", "12:Descrição",
                                          "13:ICMS a recolher|600,00", "9"};
    const auto decendio = [](const std::string& titulo, const std::string& linha) {
        return std::vector<std::string>{"10:APURAÇÃO - " + titulo, "12:Descrição", "13:Débitos|" + linha, "9"};
    };
    struct Caso {
        const char* nome;
        std::function<void()> preparar;
        std::vector<std::string> esperado;
    };
    const Caso casos[] = {
        {"mês inteiro",
         [&] {
             Periodos({{"2025-03-01", "2025-03-31"}});
             Totais({{29700, "2025-03-31", 1000}, {29701, "2025-03-31", 0}, {29740, "2025-03-31", 600},
                     {29745, "2025-03-31", 600}, {29500, "2025-02-28", 80}});
             Totais({{29699, "2025-03-31", 70}}, 7);
         },
         mes},
        {"decêndios",
         [&] {
             Periodos({{"2025-03-01", "2025-03-10"}, {"2025-03-11", "2025-03-20"}, {"2025-03-21", "2025-03-31"}});
             Totais({{29700, "2025-03-10", 100}, {29700, "2025-03-20", 200}, {29700, "2025-03-31", 300},
                     {29500, "2025-03-15", 45.5}});
         },
         [&] {
             auto v = decendio("1º DECÊNDIO", "100,00");
             for (const auto& l : decendio("2º DECÊNDIO", "200,00")) v.push_back(l);
             for (const auto& l : {"10:DETALHAMENTO DE OUTROS CRÉDITOS E BENEFÍCIOS FISCAIS", "12:Descrição",
                                   "13:Crédito presumido|45,50", "9"})
                 v.push_back(l);
             for (const auto& l : decendio("3º DECÊNDIO", "300,00")) v.push_back(l);
             return v;
         }()},
        // Only the period that starts in the month tells it assessed.
        {"de fevereiro, sem período de março",
         [&] {
             Periodos({{"2025-02-21", "2025-03-05"}});
             Totais({{29700, "2025-03-05", 10}});
         },
         {}},
        {"de fevereiro e de março",
         [&] {
             Periodos({{"2025-02-21", "2025-03-05"}, {"2025-03-06", "2025-04-05"}});
             Totais({{29700, "2025-03-05", 10}, {29700, "2025-03-31", 20}});
         },
         decendio("3º DECÊNDIO", "10,00")},
        {"sem totais", [&] { Periodos({{"2025-03-01", "2025-03-31"}}); }, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        host.Banco().Sql("DELETE FROM TOTALICMSMT; DELETE FROM PERIODOAPURADOFIS WHERE CODIGOESTAB = 6");
        c.preparar();
        const TResultado r = Marco(6);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Estadual(r), c.esperado);
    }
    // A month whose sub-periods print in turn: its cursor refreshed, the
    // next month's own.
    host.Banco().Sql("DELETE FROM TOTALICMSMT; DELETE FROM PERIODOAPURADOFIS WHERE CODIGOESTAB = 6");
    Periodos({{"2025-02-01", "2025-02-28"}, {"2025-03-01", "2025-03-31"}});
    Totais({{29745, "2025-02-28", 5}, {29745, "2025-03-31", 7}});
    const TResultado r = Rodar("01/02/2025", "31/03/2025", "6");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // March's page opens with the page header's separator.
    EXPECT_EQ(Estadual(r), (std::vector<std::string>{"10:RECOLHIMENTO", "12:Descrição", "13:ICMS a recolher|5,00", "9",
                                                     "9", "10:RECOLHIMENTO", "12:Descrição",
                                                     "13:ICMS a recolher|7,00", "9"}));
    // A failing statement reaches the run.
    host.Banco().Sql("DROP TABLE TOTALICMSMT");
    const TResultado falha = Marco(6);
    EXPECT_TRUE(falha.Falhou());
    EXPECT_NE(falha.Erro().find("totalicmsmt"), std::string::npos) << falha.Erro();
}

// The ten-day periods in the order of the month, each with its own totals,
// though assessed from the last to the first.
TEST_F(IcmsMT, DecendiosNaOrdemDoMes) {
    Periodos({{"2025-03-21", "2025-03-31"}, {"2025-03-11", "2025-03-20"}, {"2025-03-01", "2025-03-10"}});
    Totais({{29700, "2025-03-10", 100}, {29700, "2025-03-20", 200}, {29700, "2025-03-31", 300}});
    const TResultado r = Marco(6);
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> esperado;
    for (const auto& [titulo, valor] : {std::pair{"1º", "100,00"}, {"2º", "200,00"}, {"3º", "300,00"}})
        for (const std::string& l : {"10:APURAÇÃO - " + std::string(titulo) + " DECÊNDIO", std::string("12:Descrição"),
                                     "13:Débitos|" + std::string(valor), std::string("9")})
            esperado.push_back(l);
    EXPECT_EQ(Estadual(r), esperado);
}

// Establishment 1 (SP) in March 2025 with its own SP assessment and its tax
// substitution; the standard SPED statement's E110 and E116 rows, chosen
// by its EFD ICMS/IPI option of March; each provider run seen by a spy.
class SPEDPadrao : public IcmsEstadual {
protected:
    std::vector<std::string> execucoes;
    Nutilform::TFabrica original;

    void SetUp() override {
        IcmsEstadual::SetUp();
        original = Espionar("TnFisDPDemonstrativoSPEDPadrao", execucoes, [](TnProvedorTabelas& p) {
            std::string s;
            for (const char* n : {"pCodigoEmpresa", "pCodigoEstab", "pTipoApuracao", "pIndSubApuracao"})
                s += p.Params()->GetValues(n) + "|";
            return s + rtl::FormatDateTime("dd/mm/yyyy", p.Params()->Param("pDataInicial")->GetAsDate());
        });
        auto& b = host.Banco();
        b.Sql("INSERT INTO OPCAOEFDICMSIPI (CODIGOEMPRESA, CODIGOESTAB, DATAOPCAO, DEMONSTRATIVOPADRAO) VALUES "
              "(1, 1, '2025-03-01', 1)");
        b.Sql("INSERT INTO DP_FISDPGERARICMSSP_PROP (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, ORDEM, TIPOREGISTRO, "
              "CODIGOOPERACAO, DESCRICAO, VALOR) VALUES (1, 1, '2025-03-01', 1, 0, 52, 'Por saídas', 3210.4)");
        b.Sql("INSERT INTO DP_FISDPGERARSUBTRIBUT (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SIGLAESTADO, SEQ, DESCR, "
              "VALOR, CODIGO) VALUES (1, 1, '2025-03-01', 'RJ', 1, 'Retido', 100, 1010)");
        Reiniciar();
    }
    // The ICMS option (regime 4 of SP: "Simples-ST") and the statement's
    // rows as the fixture has them.
    void Reiniciar() {
        host.Banco().Sql("DELETE FROM OPCAOICMSSP; DELETE FROM DP_SPEDPADRAO_REGISTRO;"
                         "INSERT INTO OPCAOICMSSP (CODIGOEMPRESA, CODIGOESTAB, DATAOPCAO, DATAICMSSP, APURAICMSSP, "
                         "REGIMEAPURACAO) VALUES (1, 1, '2024-01-01', '2024-01-01', '1', 4)");
        int ordem = 0;
        for (const auto& [codigo, descricao, valor] :
             {std::tuple<const char*, const char*, double>{"02", "Débitos por saídas", 12912.6},
              {"05", "Ajustes a débito", 0}, {"13", "ICMS a recolher", 3990.1}})
            Registro("E110", ++ordem, codigo, descricao, valor);
        Registro("E116", 1, "000", "", 3990.1, "2025-04-20");
        Registro("E116", 2, "090", "", 10, "2025-04-25");
    }
    void TearDown() override { Nutilform::RegistrarClasse("TnFisDPDemonstrativoSPEDPadrao", original); }
    void Registro(const char* registro, int ordem, const char* codigo, const char* descricao, double valor,
                  const char* vencimento = nullptr) {
        host.Banco().Sql("INSERT INTO DP_SPEDPADRAO_REGISTRO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, REGISTRO, "
                         "ORDEM, CODIGO, DESCRICAO, VALOR, DATAVENCIMENTO) VALUES (1, 1, '2025-03-01', :r, :o, :c, "
                         ":d, :v, :dv)",
                         {registro, ordem, codigo, descricao, valor,
                          vencimento ? rtl::Variant(vencimento) : rtl::Variant()});
    }
    static std::vector<std::string> Trecho(const std::vector<std::string>& linhas, const std::string& de,
                                           const std::string& ate) {
        const auto inicio = std::find(linhas.begin(), linhas.end(), de);
        if (inicio == linhas.end()) return {};
        return std::vector<std::string>(inicio, std::find(inicio, linhas.end(), ate));
    }
};

const char* const kSubstituicao = "10:IMPOSTOS ESTADUAIS - ICMS - SUBSTITUIÇÃO TRIBUTÁRIA";

// The option chooses: the statement in place of the state's chain, the
// tax substitution after either; the provider run with the month's
// parameters; E110's lines all printed (0 too), its columns 1 and 2 the
// text, 3 the value; E116's code, due date and amount (columns 1, 3, 2)
// under the month's period.
TEST_F(SPEDPadrao, EscolhaEBlocos) {
    const auto linhas = Estadual(Marco(1));
    EXPECT_EQ(execucoes, (std::vector<std::string>{"1|1|1|1|01/03/2025"}));
    EXPECT_EQ(std::count(linhas.begin(), linhas.end(), "10:APURAÇÃO DO ICMS / SP"), 0);
    EXPECT_EQ(Trecho(linhas, "10:IMPOSTOS ESTADUAIS - ICMS/SP - SIMPLES", kSubstituicao),
              (std::vector<std::string>{"10:IMPOSTOS ESTADUAIS - ICMS/SP - SIMPLES", "12:Valores de Apuração (E110)",
                                        "13:02 Débitos por saídas|12.912,60", "13:05 Ajustes a débito|0,00",
                                        "13:13 ICMS a recolher|3.990,10", "10",
                                        "13:Obrigações ICMS Recolhido ou a Recolher (E116)", "28",
                                        "29:01 a 31/03/2025|000|20/04/2025|3.990,10",
                                        "29:01 a 31/03/2025|090|25/04/2025|10,00", "9"}));
    EXPECT_EQ(std::count(linhas.begin(), linhas.end(), kSubstituicao), 1);

    // Without the option the state's chain prints, and no statement.
    host.Banco().Sql("UPDATE OPCAOEFDICMSIPI SET DEMONSTRATIVOPADRAO = 0");
    execucoes.clear();
    const auto cadeia = Estadual(Marco(1));
    EXPECT_TRUE(execucoes.empty());
    EXPECT_EQ(Trecho(cadeia, "10:APURAÇÃO DO ICMS / SP", kSubstituicao),
              (std::vector<std::string>{"10:APURAÇÃO DO ICMS / SP", "29:Classificação|Descrição||Valor",
                                        "29:52|Por saídas||3.210,40", "9"}));
    EXPECT_EQ(std::count(cadeia.begin(), cadeia.end(), kSubstituicao), 1);
}

// The regime's first word in any case names the subtitle; another regime,
// no ICMS option or no E110 line print nothing though the provider runs;
// an empty E116 leaves its blank line alone.
TEST_F(SPEDPadrao, RegimeETabelasVazias) {
    const std::string e110 = "13:13 ICMS a recolher|3.990,10";
    struct Caso {
        const char* nome;
        const char* sql;
        std::vector<std::string> esperado;
    };
    const Caso casos[] = {
        {"RPA", "UPDATE OPCAOICMSSP SET REGIMEAPURACAO = 1", {}},
        {"sem opção", "DELETE FROM OPCAOICMSSP", {}},
        {"E116 vazio", "DELETE FROM DP_SPEDPADRAO_REGISTRO WHERE REGISTRO = 'E116'", {e110, "10"}},
        {"E110 vazio", "DELETE FROM DP_SPEDPADRAO_REGISTRO WHERE REGISTRO = 'E110'", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Reiniciar();
        host.Banco().Sql(c.sql);
        execucoes.clear();
        const auto linhas = Estadual(Marco(1));
        EXPECT_EQ(execucoes.size(), 1u);
        EXPECT_EQ(Trecho(linhas, e110, kSubstituicao), c.esperado);
        EXPECT_EQ(std::count_if(linhas.begin(), linhas.end(),
                                [](const std::string& l) { return l.find("ICMS/SP - ") != std::string::npos; }),
                  c.esperado.empty() ? 0 : 1);
    }

    // The other states' "Normal" (regime 2).
    Reiniciar();
    host.Banco().Sql("INSERT OR IGNORE INTO ESTADO (SIGLAESTADO, NOMEESTADO) VALUES ('TO', 'TO')");
    host.Banco().Estab(1, 30, "Filial TO", "TO");
    host.Banco().Sql("UPDATE DP_SPEDPADRAO_REGISTRO SET CODIGOESTAB = 30;"
                     "INSERT INTO OPCAOEFDICMSIPI (CODIGOEMPRESA, CODIGOESTAB, DATAOPCAO, DEMONSTRATIVOPADRAO) VALUES "
                     "(1, 30, '2025-01-01', 1);"
                     "INSERT INTO OPCAOICMSOUTROS (CODIGOEMPRESA, CODIGOESTAB, DATAICMSOUTROS, APURAICMSOUTROS, "
                     "REGIMEAPURACAO) VALUES (1, 30, '2024-01-01', '1', 2);"
                     "INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) "
                     "VALUES (1, 30, 1, '2025-03-01', '2025-03-31')");
    const auto to = Estadual(Marco(30));
    EXPECT_EQ(std::count(to.begin(), to.end(), "10:IMPOSTOS ESTADUAIS - ICMS/TO - NORMAL"), 1);
}

// An E110 over a page: the new page repeats the statement's subtitle and
// column header, and the block closes with the solid separator.
TEST_F(SPEDPadrao, E110NaNovaPagina) {
    host.Banco().Sql("DELETE FROM DP_SPEDPADRAO_REGISTRO WHERE REGISTRO = 'E110'");
    for (int i = 1; i <= 90; ++i) Registro("E110", i, "L", ("Linha " + std::to_string(i)).c_str(), i);
    const TResultado r = Marco(1);
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> paginas;
    for (const auto* b : r.Bandas())
        if (b->banda == 10 && b->Var("RSubTitulo") == "IMPOSTOS ESTADUAIS - ICMS/SP - SIMPLES")
            paginas.push_back(std::to_string(b->pagina));
    ASSERT_EQ(paginas.size(), 2u);
    const auto linhas = Estadual(r);
    const auto ultima = std::find(linhas.begin(), linhas.end(), "13:L Linha 90|90,00");
    ASSERT_NE(ultima, linhas.end());
    EXPECT_EQ(ultima[1], "9");
    const auto repetido = std::find(linhas.begin(), linhas.end(), "13:L Linha 1|1,00");
    const auto novaPagina =
        std::find(repetido + 1, linhas.end(), std::string("10:IMPOSTOS ESTADUAIS - ICMS/SP - SIMPLES"));
    ASSERT_NE(novaPagina, linhas.end());
    EXPECT_EQ(novaPagina[-1], "9");
    EXPECT_EQ(novaPagina[1], "12:Valores de Apuração (E110)");
}

// PB's debits across a page: the next page repeats their captions under its
// head, and every debit prints once.
TEST_F(IcmsProvedoresNorte, DebitosPBNaQuebraDePagina) {
    std::string sql = "INSERT INTO DP_FISDPGERARICMSNE_DEBITOSEST (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, UF, ORDEM, "
                      "DATAINICIAL, DATAFINAL, DATAVENCIMENTO, CODIGOIMPOSTO, VALORDEBITO) VALUES ";
    for (int i = 1; i <= 90; ++i)
        sql += std::string(i > 1 ? ", " : "") + "(1, 21, '2025-03-01', 'PB', " + std::to_string(i) +
               ", '2025-03-01', '2025-03-31', '2025-04-10', " + std::to_string(1000 + i) + ", " + std::to_string(i) + ")";
    host.Banco().Sql(sql);
    const TResultado r = Marco(21);
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    ASSERT_GE(r.Trace().Paginas(), 2);
    std::map<std::string, int> vezes;
    bool novaPagina = false, legendasRepetidas = false;
    int paginas = 0;
    for (const auto* b : r.Bandas()) {
        if (b->banda == 1 && ++paginas > 1) novaPagina = true;
        if (b->banda != 35) continue;
        if (b->Var("R1") == "Data Inicial") {
            legendasRepetidas = legendasRepetidas || novaPagina;
        } else {
            ++vezes[b->Var("R4")];
            // The first band 35 of the new page holds the captions.
            EXPECT_FALSE(novaPagina && !legendasRepetidas) << b->Var("R4");
        }
    }
    EXPECT_TRUE(legendasRepetidas);
    EXPECT_EQ(vezes.size(), 90u);
    for (const auto& [codigo, n] : vezes) EXPECT_EQ(n, 1) << codigo;
}
