// The monthly declaration of services rendered on a small fixture:
// Chopinzinho (code 4105409) holds the Matriz of company 1 (rate 3%) and the
// Filial of company 2 (rate 2%, under the Simples from 1 February 2025);
// company 1's branch 2 is in Pato Branco. Customer 10 is in Chopinzinho,
// customer 20 in Pato Branco.
//   January: the Matriz's invoice 1 of 1.000,00 to 10 (10/01) and invoice 2
//   to 20 (20/01) with two ISS rows, 300,00 of type 2 and 200,00 of type 3,
//   whose 500,00 the taker withheld; an ICMS row of 7.777,00; the Filial's
//   800,00 to 20; branch 2's 9.999,00 (another municipality).
//   February: nothing.  March: the Matriz's 400,00 to 10 on the 31st, the
//   Filial's 600,00 to 10.  April: the Matriz's 111,00 on the 29th.
//   ISS to pay (operation 458): the Matriz's 30,00 of January and 12,00 of
//   March, the Filial's 16,00 of January; a row of operation 459 beside.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DateUtils.h"
#include "NrwTestHost.h"
#include "testing/CaminhoTemporario.h"
#include "SysUtils.h"
#include "TnClientDataSet.h"
#include "TnrwBaseDll.h"

namespace nrwteste {
namespace {

using TLinhas = std::vector<std::string>;

class ServicosPrestados : public ::testing::Test {
protected:
    THostTeste host{"frMonthlyServicesRendered"};

    void SetUp() override {
        auto& b = host.Banco();
        b.Sql("INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO) VALUES ('PR', 'Paraná');"
              "INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC, CODIGORAIS) VALUES "
              "('PR', 4105409, 'Chopinzinho', '4105409'), ('PR', 4118501, 'Pato Branco', '411850');"
              "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um'), (2, 'Empresa Dois');"
              "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, APELIDOESTAB, TIPOINSCR, INSCRFEDERAL, "
              "SIGLAESTADO, CODIGOMUNIC) VALUES (1, 1, 'Matriz', 'MATRIZ', 2, '1', 'PR', 4105409), "
              "(2, 1, 'Filial', 'FILIAL', 2, '2', 'PR', 4105409), (1, 2, 'Pato Branco', 'PATO', 2, '3', 'PR', 4118501);"
              "INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, SIGLAESTADO, CODIGOMUNIC) VALUES "
              "(10, 'Cliente Local', 'PR', 4105409), (20, 'Cliente de Fora', 'PR', 4118501);"
              "INSERT INTO TIPOLOGRAD (CODIGOTIPOLOGRAD, DESCRTIPOLOGRAD) VALUES ('AV', 'Avenida');"
              "INSERT INTO CONTADOR (CODIGOCONT, NOMECONT, DDDFONE, NUMEROFONE, EMAIL, SIGLAESTADO, CODIGOMUNIC, "
              "CODIGOTIPOLOGRAD, ENDERECOCONT, NUMENDERCONT, BAIRROENDERCONT, CEPENDERCONT) VALUES (7, "
              "'Contadora Teste', '46', '3242-0000', 'c@t.example', 'PR', 4105409, 'AV', 'Brasil', '100', 'Centro', "
              "'85560-000');"
              "INSERT INTO OPCAOISSQN (CODIGOEMPRESA, CODIGOESTAB, DATAISSQN, APURAISSQN, ALIQISSQN) VALUES "
              "(1, 1, '2024-01-01', 1, 3), (2, 1, '2024-01-01', 1, 2);"
              "INSERT INTO OPCAOSSIMPLESFEDERAL (CODIGOEMPRESA, DATASSIMPLESFEDERAL, APURASSIMPLESFEDERAL) VALUES "
              "(2, '2025-02-01', 1);"
              "INSERT INTO TOTALISSQN (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATATOTAL, VALORTOTAL) VALUES "
              "(1, 1, 458, '2025-01-01', 30), (1, 1, 459, '2025-01-01', 99), (1, 1, 458, '2025-03-01', 12), "
              "(2, 1, 458, '2025-01-01', 16);");
        Saida(1, 1, 1, 10, "2025-01-10", {{2, 1000}});
        Saida(1, 1, 2, 20, "2025-01-20", {{2, 300}, {3, 200}});
        b.Sql("INSERT INTO LCTOFISSAIRETIDO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, DATALCTOFIS, BASECALCULOISSQN) "
              "VALUES (1, 1, 2, '2025-01-20', 500)");
        Saida(1, 1, 4, 10, "2025-01-22", {{1, 7777}});
        Saida(2, 1, 1, 20, "2025-01-15", {{2, 800}});
        Saida(1, 2, 3, 10, "2025-01-12", {{2, 9999}});
        Saida(1, 1, 5, 10, "2025-03-31", {{2, 400}});
        Saida(2, 1, 6, 10, "2025-03-05", {{2, 600}});
        Saida(1, 1, 7, 10, "2025-04-29", {{2, 111}});
    }

    struct TLinhaImposto {
        int tipo;
        double valor;
    };
    void Saida(int empresa, int estab, int chave, int pessoa, const char* data, const std::vector<TLinhaImposto>& linhas) {
        auto& b = host.Banco();
        b.Sql("INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOPESSOA, DATALCTOFIS, NUMERONF) "
              "VALUES (:e, :s, :k, :p, :d, :k)",
              {empresa, estab, chave, pessoa, data});
        for (const auto& l : linhas)
            b.Sql("INSERT INTO LCTOFISSAICFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOCFOP, TIPOIMPOSTO, "
                  "ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO) VALUES (:e, :s, :k, 5933, :t, 0, :d, :v)",
                  {empresa, estab, chave, l.tipo, data, l.valor});
    }

    TResultado Rodar(const TParams& extra) {
        // The host's selection names only the branch outside the municipality.
        return host.Executar(Mesclar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/03/2025"},
                                      {"pEscritorio", "7"}},
                                     extra),
                             "1", "2");
    }

    // "== month" the page header, "L name | taxable | withheld | outside |
    // rate | ISS | Simples" a line, "T ..." the month's totals, "F accountant
    // | date" the closing block, "--" a page end.
    static TLinhas Listado(const TResultado& r) {
        TLinhas out;
        for (const auto& it : r.Trace().Itens) {
            if (it.tipo == TnrwTraceItem::Tipo::FimPagina) out.push_back("--");
            if (it.tipo != TnrwTraceItem::Tipo::Banda) continue;
            const auto juntar = [&it](const char* primeiro, std::vector<const char*> outras) {
                std::string l = it.Var(primeiro);
                for (const char* v : outras) l += " | " + it.Var(v);
                return l;
            };
            switch (it.banda) {
                case 1: out.push_back("== " + it.Var("pMesAno")); break;
                case 9:
                    out.push_back("L " + juntar("pNome", {"pReceitaTributavel", "pReceitaISSRetido", "pReceitaForaMunicipio",
                                                          "pAliquota", "pISSRecolher", "pOpcaoPeloSimples"}));
                    break;
                case 10:
                    out.push_back("T " + juntar("pTotalReceitaTributavel", {"pTotalReceitaISSRetido",
                                                                            "pTotalReceitaForaMunicipio",
                                                                            "pTotalISSRecolher"}));
                    break;
                case 11: out.push_back("F " + juntar("pContadorNome", {"pData"})); break;
                default: out.push_back("banda " + std::to_string(it.banda));
            }
        }
        return out;
    }
    static std::string Hoje() {
        const rtl::TDateTime d = rtl::Date();
        return "Chopinzinho, " + rtl::FormatDateTime("dd", d) + " de " + rtl::FormatDateTime("mmmm", d) + " de " +
               rtl::FormatDateTime("yyyy", d);
    }
    static std::vector<std::string> Meses(const TResultado& r) {
        std::vector<std::string> out;
        for (const auto& l : Listado(r))
            if (l.rfind("== ", 0) == 0) out.push_back(l.substr(3));
        return out;
    }
};

// January: the customer outside adds to both revenues, the local one to the
// taxable only; the posting withheld counts its base once though it has two
// rows; the ISS to pay is each month's row of 458 though the earliest
// posting is of the 10th; the Filial's company joins the Simples in
// February, so it is "Optante" in March and not in January. February, without
// postings, prints nothing; April is past the month asked.
TEST_F(ServicosPrestados, EachMonthWithPostingsOnItsPageWithItsLinesTotalsAndClosingBlock) {
    const TResultado r = Rodar({});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const std::string fim = "F Contadora Teste | " + Hoje();
    const TLinhas esperado = {
        "== 01/2025",
        "L 1 Empresa Um - 1 MATRIZ | 1.500,00 | 500,00 | 500,00 | 3,00% | 30,00 | Não Optante",
        "L 2 Empresa Dois - 1 FILIAL | 800,00 | 0,00 | 800,00 | 2,00% | 16,00 | Não Optante",
        "T 2.300,00 | 500,00 | 1.300,00 | 46,00",
        fim,
        "--",
        "== 03/2025",
        "L 1 Empresa Um - 1 MATRIZ | 400,00 | 0,00 | 0,00 | 3,00% | 12,00 | Não Optante",
        "L 2 Empresa Dois - 1 FILIAL | 600,00 | 0,00 | 0,00 | 2,00% | 0,00 | Optante",
        "T 1.000,00 | 0,00 | 0,00 | 12,00",
        fim,
        "--",
    };
    EXPECT_EQ(Listado(r), esperado);
    EXPECT_TRUE(r.Mensagens().empty());
}

TEST_F(ServicosPrestados, HeadingShowsTheAccountingOfficeOfTheCodeGiven) {
    const TResultado r = Rodar({});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto bandas = r.Bandas();
    ASSERT_FALSE(bandas.empty());
    const auto& cab = *bandas.front();
    EXPECT_EQ(cab.Var("pEscritorioNome"), "Contadora Teste");
    EXPECT_EQ(cab.Var("pEscritorioEndereco"), "Avenida Brasil, Nº 100, Bairro Centro, Chopinzinho - PR   85560-000");
    EXPECT_EQ(cab.Var("pEscritorioFone"), "(46) 3242-0000");
    EXPECT_EQ(cab.Var("pEscritorioEmail"), "c@t.example");
}

// A code of no accountant, or a text that would change the statement, finds
// no one: the heading and the accountant's name stay empty and the run goes on.
TEST_F(ServicosPrestados, AnUnknownAccountantLeavesHeadingAndNameEmpty) {
    for (const char* codigo : {"99", "7 OR 1 = 1", ""}) {
        SCOPED_TRACE(codigo);
        const TResultado r = Rodar({{"pEscritorio", codigo}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        const auto bandas = r.Bandas();
        ASSERT_FALSE(bandas.empty());
        for (const char* v : {"pEscritorioNome", "pEscritorioEndereco", "pEscritorioFone", "pEscritorioEmail"})
            EXPECT_EQ(bandas.front()->Var(v), "") << v;
        EXPECT_EQ(r.Textos(11, {"etiContadorNome"}), (std::vector<std::string>{"", ""}));
    }
}

// The last month read is pDataFinal's whole month; blank dates bound nothing.
TEST_F(ServicosPrestados, TheLastMonthReadIsTheMonthOfTheFinalDate) {
    struct Caso {
        const char* inicial;
        const char* final;
        std::vector<std::string> meses;
        const char* marco;  // the Matriz's March line's taxable revenue, when printed
    };
    const Caso casos[] = {
        {"01/01/2025", "31/03/2025", {"01/2025", "03/2025"}, "400,00"},
        {"01/01/2025", "15/03/2025", {"01/2025", "03/2025"}, "400,00"},
        {"01/01/2025", "28/02/2025", {"01/2025"}, nullptr},
        {"01/03/2025", "", {"03/2025", "04/2025"}, "400,00"},
        {"", "", {"01/2025", "03/2025", "04/2025"}, "400,00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.inicial) + " a " + c.final);
        const TResultado r = Rodar({{"pDataInicial", c.inicial}, {"pDataFinal", c.final}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Meses(r), c.meses);
        const auto linhas = r.Textos(9, {"etiNome", "etiReceitaTributavel"});
        const bool temMarco = std::find(linhas.begin(), linhas.end(), std::string("1 Empresa Um - 1 MATRIZ|") +
                                                                          (c.marco ? c.marco : "")) != linhas.end();
        EXPECT_EQ(temMarco, c.marco != nullptr);
    }
}

TEST_F(ServicosPrestados, APeriodWithoutPostingsInTheMunicipalityPrintsNothing) {
    const TResultado r = Rodar({{"pDataInicial", "01/02/2025"}, {"pDataFinal", "28/02/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_TRUE(r.Bandas().empty());
    EXPECT_TRUE(r.Mensagens().empty());
}

TEST_F(ServicosPrestados, AnUnreadableDateStopsTheRun) {
    const TResultado r = Rodar({{"pDataInicial", "32/01/2025"}});
    EXPECT_TRUE(r.Falhou());
    EXPECT_TRUE(r.Bandas().empty());
}

// The report replaces the before-open handler of the establishments cursor
// with its own, which does nothing, and puts the host's back when it goes.
TEST_F(ServicosPrestados, TheCursorsBeforeOpenHandlerComesBackWhenTheReportIsFreed) {
    TnClientDataSet cursor;
    cursor.CreateDataSet();
    auto rep = std::make_unique<TnrwReport>(host.Plugin().Definicao());
    rep->SetCursor(&cursor);
    int abertos = 0;
    const int dono = 0;
    cursor.BeforeOpen = rtl::TNotifyEvent(&dono, [&abertos](rtl::TObject*) { ++abertos; });
    {
        std::unique_ptr<TnrwBaseDll> relatorio(host.Plugin().ClassDll()->Create(rep.get()));
        relatorio->DepoisConfigurar(nullptr);
        relatorio->DepoisConfigurar(nullptr);
        cursor.Open();
        EXPECT_EQ(abertos, 0);
        EXPECT_EQ(cursor.BeforeOpen.Data(), relatorio.get());
    }
    cursor.Open();
    EXPECT_EQ(abertos, 1);
    EXPECT_EQ(cursor.BeforeOpen.Data(), &dono);
}

// The demo's quarter: both establishments of Chopinzinho every month, the
// clinic under the Simples from February, each month on its own page.
TEST(ServicosPrestadosDemo, TheDemoQuarterPrintsBothEstablishmentsEveryMonth) {
    const std::string banco = CaminhoTemporario("demo-chopinzinho.db");
    ASSERT_EQ(CopiarBancoDemo(banco), "");
    const std::string saida = CaminhoTemporario("chopinzinho.txt");
    const TSaidaHost r = RodarHost("run frMonthlyServicesRendered --db " + banco + " --empresa 1 --estab 36 -p "
                                   "pDataInicial=01/01/2025 -p pDataFinal=31/03/2025 -p pEscritorio=2 -o " + saida);
    ASSERT_EQ(r.codigo, 0) << r.texto;
    std::istringstream texto(LerArquivo(saida));
    std::vector<std::string> clinica;
    int servicos = 0;
    for (std::string linha; std::getline(texto, linha);) {
        if (linha.find("36 SERVICOS PR") != std::string::npos) ++servicos;
        if (linha.find("37 CLINICA PR") != std::string::npos)
            clinica.push_back(linha.find("Não Optante") != std::string::npos ? "Não Optante" : "Optante");
    }
    EXPECT_EQ(servicos, 3);
    EXPECT_EQ(clinica, (std::vector<std::string>{"Não Optante", "Optante", "Optante"}));
    std::filesystem::remove(banco);
    std::filesystem::remove(saida);
}

}  // namespace
}  // namespace nrwteste
