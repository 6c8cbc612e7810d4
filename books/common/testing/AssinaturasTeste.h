#pragma once
// What the tests of the books share on the parameter form: the
// signature parameters that the terms and the accountant's signature enable.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "NrwTestHost.h"
#include "TnpqPowerParam.h"

namespace nrwteste {

struct TCasoAssinatura {
    std::string termos, assinCont, alterado;  // the values, and the item changed
    bool assinaturas, codigoCont;             // pAssinCont and pAssinSocio enabled; pCodigoCont enabled
};

// The book's version and class, then each case on a fresh form
// (dataEncerramento: pDataEncExercSocial follows the signatures too).
inline void VerificarAssinaturas(THostTeste& host, const std::string& classe, const std::string& versao,
                                 const std::vector<TCasoAssinatura>& casos, bool dataEncerramento = false) {
    TnrwReport rep(host.Plugin().Definicao());
    std::unique_ptr<TnrwBaseDll> inst(host.Plugin().ClassDll()->Create(&rep));
    EXPECT_EQ(inst->Versao(), versao);
    EXPECT_EQ(host.Plugin().ClassDll()->ClassName(), classe);
    TnpqPowerParam* p = rep.GetParams();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.termos + c.assinCont + c.alterado);
        p->SetValues("pImprimirTermos", c.termos);
        p->SetValues("pAssinCont", c.assinCont);
        for (const char* n : {"pAssinCont", "pAssinSocio", "pCodigoCont"}) p->EdEnabledField(n, true);
        if (dataEncerramento) p->EdEnabledField("pDataEncExercSocial", true);
        inst->DoParamChange(nullptr, p->Param(c.alterado));
        EXPECT_EQ(p->Param("pAssinCont")->Enabled(), c.assinaturas);
        EXPECT_EQ(p->Param("pAssinSocio")->Enabled(), c.assinaturas);
        if (dataEncerramento) {
            EXPECT_EQ(p->Param("pDataEncExercSocial")->Enabled(), c.assinaturas);
        }
        EXPECT_EQ(p->Param("pCodigoCont")->Enabled(), c.codigoCont);
    }
}

}  // namespace nrwteste
