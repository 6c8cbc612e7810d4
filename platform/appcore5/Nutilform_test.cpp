/*
 * Two small classes, registered at load by the macro, stand for a data provider and a report
 * module. The first test covers creation by name, component lookup and the text of the errors; the
 * second covers modules CriarDM keeps, which the test must release through the factory and not
 * through its own pointer.
 */
#include "Nutilform.h"

#include <gtest/gtest.h>

#include "Exception.h"
#include "TnDMPowerParam.h"

namespace {
class TnFisDPTeste : public TnDMPowerParam {
public:
    using TnDMPowerParam::TnDMPowerParam;
    // The table gets the module as its owner and a name, which is how FindComponent reaches it
    // after the run.
    void Executar() override {
        auto* ds = new TnClientDataSet(this);
        ds->SetName("cdsDados");
        ++execucoes;
    }
    int execucoes = 0;
};
class TrpTermoTeste : public TnDMReport {
public:
    using TnDMReport::TnDMReport;
    void ImprimirEm(TnrwReport&) override {}
};
}  // namespace

NRW_REGISTRAR_MODULO(TnFisDPTeste)
NRW_REGISTRAR_MODULO(TrpTermoTeste)

TEST(Nutilform, ModulesByNameWithoutRegardToCase) {
    rtl::TComponent* c = Nutilform::CriarDMNovo("tnfisdpteste", nullptr);
    auto* dm = dynamic_cast<TnFisDPTeste*>(c);
    ASSERT_NE(dm, nullptr);
    // The name has the registered spelling, not the lower case asked for.
    EXPECT_EQ(dm->Name(), "TnFisDPTeste");
    dm->Params()->Param("pCodigoEmpresa")->SetAsInteger(1);
    dm->Executar();
    EXPECT_NE(dm->FindComponent("CDSDADOS"), nullptr);
    try {
        dm->FindComponent("cdsNada");
        FAIL();
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "TnFisDPTeste: componente 'cdsNada' não existe");
    }
    Nutilform::DestruirDMDefinitivo(dm);

    try {
        Nutilform::CriarDMNovo("TnFisDPNaoExiste", nullptr);
        FAIL();
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "Classe de módulo 'TnFisDPNaoExiste' não registrada");
    }
    // The class is registered but is no TnDMPowerParam, so it is the cast that raises.
    EXPECT_THROW(Nutilform::CriarDMNovoComo<TnDMPowerParam>("TrpTermoTeste"), rtl::Exception);
    std::unique_ptr<TnDMReport> termo(Nutilform::CriarDMNovoComo<TnDMReport>("TRPTERMOTESTE"));
    EXPECT_NE(termo, nullptr);
}

// A named module freed for good by its caller is forgotten by the factory:
// asked again, the factory hands out a live one, and DestruirDM after that
// frees only the new one.
TEST(Nutilform, NamedModuleFreedByItsCallerIsMadeAgain) {
    rtl::TComponent* a = Nutilform::CriarDM("TnFisDPTeste", nullptr, "");
    Nutilform::DestruirDMDefinitivo(a);
    auto* b = dynamic_cast<TnFisDPTeste*>(Nutilform::CriarDM("TnFisDPTeste", nullptr, ""));
    ASSERT_NE(b, nullptr);
    b->Params()->Param("pCodigoEmpresa")->SetAsInteger(1);
    b->Executar();
    Nutilform::DestruirDM("TnFisDPTeste", "");
    // The call before took b off the list; this one finds no such key and does nothing.
    Nutilform::DestruirDM("TnFisDPTeste", "");
}
