/*
 * Runs the back cover report through the test host and checks the bands, label texts, progress and
 * errors it leaves behind. The fixture stores one company with four establishments, each with
 * another kind of registration, and its Rodar method lays a case's own parameters over a working
 * default set. The tests then read the result by band position and label name. The version test
 * skips the run and creates the report's instance directly.
 */
#include <gtest/gtest.h>

#include "NrwTestHost.h"

using nrwteste::THostTeste;

namespace {

class BackCover : public ::testing::Test {
protected:
    THostTeste host{"frBookBackCover"};
    void SetUp() override {
        host.Banco().Empresa(1, "Comércio Teste Ltda");
        // Kinds 2, 1 and 3 come out below as CNPJ, CPF and CEI, while 9 has no label. The accented
        // lower-case letters in the names exercise the upper-casing.
        host.Banco().Sql(
            "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, NOMEESTABCOMPLETO, TIPOINSCR, INSCRFEDERAL) VALUES "
            "(1, 1, 'Matriz', 'Comércio Teste - matriz são paulo', 2, '12.345.678/0001-90'),"
            "(1, 2, 'Filial', 'Filial Joaçaba', 1, '123.456.789-09'),"
            "(1, 3, 'Obra', 'Obra Itajaí', 3, '51.234.56789/12'),"
            "(1, 4, 'Outro', 'Outro', 9, '999')");
    }
    // A case names just the parameters it changes: the bad date test replaces one date and keeps
    // the other defaults. The establishment may also be a range such as "1..4".
    nrwteste::TResultado Rodar(std::vector<std::pair<std::string, std::string>> extra, const std::string& estab = "1") {
        return host.Executar(nrwteste::Mesclar({{"pTituloLivro", "Registro de inventário"}, {"pNumero", "7"},
                                                {"pDataInicial", "01/07/2019"}, {"pDataFinal", "30/06/2020"}},
                                               extra),
                             "1", estab);
    }
};

}  // namespace

TEST_F(BackCover, PrintsTitleNumberYearsAndEstablishment) {
    auto r = Rodar({});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // The indexes used further down rest on this order: position 1 is band 8 and position 2 is
    // band 9.
    EXPECT_EQ(r.NumerosDasBandas(), (std::vector<int>{1, 8, 9}));
    const auto* b8 = r.Bandas()[1];
    EXPECT_EQ(b8->Texto("etiTituloLivro"), "REGISTRO DE INVENTáRIO");  // a to z only
    EXPECT_EQ(b8->Texto("etiNumeroLivro"), "Nº 7");
    EXPECT_EQ(b8->Texto("etiAno"), "ANO 2019/2020");
    EXPECT_EQ(b8->Texto("etiExercicio"), "");
    const auto* b9 = r.Bandas()[2];
    // The name is upper-cased with its accents, são becoming SÃO, whereas the title above keeps
    // its small á.
    EXPECT_EQ(b9->Texto("etiNomeEstab"), "COMÉRCIO TESTE - MATRIZ SÃO PAULO");
    EXPECT_EQ(b9->Texto("etiInscrFederal"), "CNPJ: 12.345.678/0001-90");
    EXPECT_EQ(r.Rep().Documento().paginas.size(), 1u);
}

TEST_F(BackCover, YearsAndFiscalYear) {
    struct Caso {
        const char* ini;
        const char* fim;
        const char* gera;
        const char* ano;
        const char* exercicio;
    };
    // Two different years are joined as 2019/2020 and equal ones are written once. The fiscal year
    // appears just for "1", with the dates as they were typed: 1/1/2020 gets no leading zeros.
    const Caso casos[] = {
        {"01/07/2019", "30/06/2020", "", "ANO 2019/2020", ""},
        {"01/01/2020", "31/12/2020", "0", "ANO 2020", ""},
        {"1/1/2020", "31/12/2020", "1", "ANO 2020", "EXERCÍCIO 1/1/2020 a 31/12/2020"},
        {"01/07/2019", "30/06/2020", "1", "ANO 2019/2020", "EXERCÍCIO 01/07/2019 a 30/06/2020"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.ini) + " " + c.fim + " " + c.gera);
        auto r = Rodar({{"pDataInicial", c.ini}, {"pDataFinal", c.fim}, {"pGeraInfExercicio", c.gera}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(r.Bandas()[1]->Texto("etiAno"), c.ano);
        EXPECT_EQ(r.Bandas()[1]->Texto("etiExercicio"), c.exercicio);
    }
}

TEST_F(BackCover, OneCoverPerEstablishmentInCursorOrderWithItsRegistration) {
    auto r = Rodar({});
    // A second run on the same host has to show its own four covers and nothing left from the
    // first.
    r = Rodar({}, "1..4");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(r.NumerosDasBandas(), (std::vector<int>{1, 8, 9, 1, 8, 9, 1, 8, 9, 1, 8, 9}));
    std::vector<std::string> inscr, nomes;
    for (const auto* b : r.Bandas())
        if (b->banda == 9) {
            nomes.push_back(b->Texto("etiNomeEstab"));
            inscr.push_back(b->Texto("etiInscrFederal"));
        }
    EXPECT_EQ(nomes, (std::vector<std::string>{"COMÉRCIO TESTE - MATRIZ SÃO PAULO", "FILIAL JOAÇABA",
                                               "OBRA ITAJAÍ", "OUTRO"}));
    // An unknown kind of registration shows none, not the one before.
    EXPECT_EQ(inscr, (std::vector<std::string>{"CNPJ: 12.345.678/0001-90", "CPF:  123.456.789-09",
                                               "CEI:  51.234.56789/12", ""}));
    EXPECT_EQ(r.Rep().Documento().paginas.size(), 4u);
    auto prog = r.Trace().DoTipo(TnrwTraceItem::Tipo::Progresso);
    ASSERT_EQ(prog.size(), 4u);
    EXPECT_EQ(prog[3]->valor, 4);
    EXPECT_EQ(prog[3]->total, 4);
}

TEST_F(BackCover, DateThatIsNotADateEndsTheRunBeforeAnythingPrints) {
    // One date is spoilt at a time while the other stays good, so both conversions are reached.
    for (const char* nome : {"pDataInicial", "pDataFinal"}) {
        SCOPED_TRACE(nome);
        auto r = Rodar({{nome, "abc"}});
        ASSERT_TRUE(r.Falhou());
        EXPECT_EQ(r.ClasseErro(), "EConvertError");
        EXPECT_EQ(r.Erro(), "'abc' não é uma data válida");
        EXPECT_TRUE(r.Bandas().empty());
    }
}

TEST_F(BackCover, EmptyCursorPrintsNothingAndConvertsNothing) {
    // Establishment 99 does not exist. The bad date raises no error here, which shows that dates
    // are converted only once there is an establishment to print.
    auto r = Rodar({{"pDataInicial", "abc"}}, "99");
    EXPECT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_TRUE(r.Bandas().empty());
}

TEST_F(BackCover, VersionText) {
    TnrwReport rep(host.Plugin().Definicao());
    // The instance works on rep, so it is declared after it and is destroyed first.
    std::unique_ptr<TnrwBaseDll> inst(host.Plugin().ClassDll()->Create(&rep));
    EXPECT_EQ(inst->Versao(), "[versao: 1.0.0.0]");
    EXPECT_EQ(host.Plugin().ClassDll()->ClassName(), "TfrBookBackCover");
}
