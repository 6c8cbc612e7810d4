// The frame, through the exports of a built plug-in (the back cover), as the
// host calls them.
#include <gtest/gtest.h>

#include <cstdio>
#include <new>

#include "Exception.h"
#include "LowMem.h"
#include "NrwTestHost.h"

using nrwteste::THostTeste;

namespace {

class Frame : public ::testing::Test {
protected:
    THostTeste host{"frBookBackCover"};
    void SetUp() override {
        host.Banco().Empresa(1, "Comércio Teste Ltda");
        host.Banco().Estab(1, 1, "Matriz");
    }
    nrwteste::TResultado Rodar(const nrwteste::TParams& extra) {
        return host.Executar(nrwteste::Mesclar({{"pTituloLivro", "Registro de inventário"}, {"pNumero", "7"},
                                                {"pDataInicial", "01/07/2019"}, {"pDataFinal", "30/06/2020"}},
                                               extra),
                             "1", "1");
    }
};

std::string ErroDeImprimir(THostTeste& host, std::int32_t handle) {
    try {
        host.Plugin().Imprimir(handle);
    } catch (const rtl::Exception& e) {
        return e.Message();
    }
    return "";
}

}  // namespace

TEST_F(Frame, ImprimirRefusesWhatIsNotAReportObject) {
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

TEST_F(Frame, FailingRunFreesTheInstanceButNotTheReportObject) {
    const TnrwBaseDllClass* antes = host.Plugin().ClassDll();
    Rodar({});  // what a first run leaves for the next ones is not counted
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
