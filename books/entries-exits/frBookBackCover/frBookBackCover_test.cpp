#include <gtest/gtest.h>

#include <new>

#include "Exception.h"
#include "LowMem.h"
#include "NrwTestHost.h"

using nrwteste::THostTeste;

namespace {

class BackCover : public ::testing::Test {
protected:
    THostTeste host{"frBookBackCover"};
    void SetUp() override {
        host.Banco().Empresa(1, "Comércio Teste Ltda");
        host.Banco().Sql(
            "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, NOMEESTABCOMPLETO, TIPOINSCR, INSCRFEDERAL) VALUES "
            "(1, 1, 'Matriz', 'Comércio Teste - matriz são paulo', 2, '12.345.678/0001-90'),"
            "(1, 2, 'Filial', 'Filial Joaçaba', 1, '123.456.789-09'),"
            "(1, 3, 'Obra', 'Obra Itajaí', 3, '51.234.56789/12'),"
            "(1, 4, 'Outro', 'Outro', 9, '999')");
    }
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
    EXPECT_EQ(r.NumerosDasBandas(), (std::vector<int>{1, 8, 9}));
    const auto* b8 = r.Bandas()[1];
    EXPECT_EQ(b8->Texto("etiTituloLivro"), "REGISTRO DE INVENTáRIO");  // a to z only
    EXPECT_EQ(b8->Texto("etiNumeroLivro"), "Nº 7");
    EXPECT_EQ(b8->Texto("etiAno"), "ANO 2019/2020");
    EXPECT_EQ(b8->Texto("etiExercicio"), "");
    const auto* b9 = r.Bandas()[2];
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
    auto r = Rodar({{"pDataInicial", "abc"}}, "99");
    EXPECT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_TRUE(r.Bandas().empty());
}

TEST_F(BackCover, VersionText) {
    TnrwReport rep(host.Plugin().Definicao());
    std::unique_ptr<TnrwBaseDll> inst(host.Plugin().ClassDll()->Create(&rep));
    EXPECT_EQ(inst->Versao(), "[versao: 1.0.0.0]");
    EXPECT_EQ(host.Plugin().ClassDll()->ClassName(), "TfrBookBackCover");
}

// The frame, through the plug-in's exports.

namespace {
std::string ErroDeImprimir(const nrwteste::THostTeste& host, std::int32_t handle) {
    try {
        const_cast<nrwteste::THostTeste&>(host).Plugin().Imprimir(handle);
    } catch (const rtl::Exception& e) {
        return e.Message();
    }
    return "";
}
}  // namespace

TEST_F(BackCover, ImprimirRefusesWhatIsNotAReportObject) {
    EXPECT_EQ(ErroDeImprimir(host, 0), "Erro: Endereço: 00000000 nao é de relatório.");
    EXPECT_EQ(ErroDeImprimir(host, 0x12345678), "Erro: Endereço: 12345678 nao é de relatório.");
    EXPECT_EQ(ErroDeImprimir(host, -1), "Erro: Endereço: FFFFFFFF nao é de relatório.");

    // A live object of another class, at an address that fits the handle.
    void* mem = rtl::LowMem::Allocate(sizeof(rtl::TComponent));
    auto* outro = new (mem) rtl::TComponent();
    auto h = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(outro));
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08X", static_cast<unsigned>(h));
    std::size_t vivos = rtl::TObject::LiveCount();
    EXPECT_EQ(ErroDeImprimir(host, h), std::string("Erro: Endereço: ") + hex + " nao é de relatório.");
    EXPECT_EQ(rtl::TObject::LiveCount(), vivos);  // no instance was made
    outro->~TComponent();
    rtl::LowMem::Release(mem, sizeof(rtl::TComponent));

    // A report object already freed.
    auto* rep = new TnrwReport(host.Plugin().Definicao());
    std::int32_t velho = rep->Handle();
    delete rep;
    EXPECT_NE(ErroDeImprimir(host, velho).find(" nao é de relatório."), std::string::npos);
}

TEST_F(BackCover, FailingRunFreesTheInstanceButNotTheReportObject) {
    const TnrwBaseDllClass* antes = host.Plugin().ClassDll();
    Rodar({});  // the host's connection module stays for the next runs
    std::size_t vivos = rtl::TObject::LiveCount();
    {
        auto r = Rodar({{"pDataFinal", "31/02/2020"}});
        ASSERT_TRUE(r.Falhou());
        EXPECT_EQ(r.Erro(), "'31/02/2020' não é uma data válida");
        // The report object is the host's: still alive after the failure.
        EXPECT_TRUE(rtl::TObject::IsLive(&r.Rep()));
        EXPECT_EQ(host.Plugin().ClassDll(), antes);
    }
    EXPECT_EQ(rtl::TObject::LiveCount(), vivos);
    // Two prints in a row: each its own instance, the class the same.
    auto a = Rodar({});
    auto b = Rodar({{"pNumero", "8"}});
    EXPECT_EQ(a.Bandas()[1]->Texto("etiNumeroLivro"), "Nº 7");
    EXPECT_EQ(b.Bandas()[1]->Texto("etiNumeroLivro"), "Nº 8");
    EXPECT_EQ(host.Plugin().ClassDll(), antes);
}
