#include "Nutilform.h"

#include <gtest/gtest.h>

#include "Exception.h"
#include "TnDMPowerParam.h"

namespace {
class TnFisDPTeste : public TnDMPowerParam {
public:
    using TnDMPowerParam::TnDMPowerParam;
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
    EXPECT_THROW(Nutilform::CriarDMNovoComo<TnDMPowerParam>("TrpTermoTeste"), rtl::Exception);
    std::unique_ptr<TnDMReport> termo(Nutilform::CriarDMNovoComo<TnDMReport>("TRPTERMOTESTE"));
    EXPECT_NE(termo, nullptr);
}
