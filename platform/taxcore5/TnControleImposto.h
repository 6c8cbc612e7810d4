#pragma once
// The tax-code restriction of a parameter form: the tax code and variation
// fields accept only the taxes of the groups added ("2.18" the DF ICMS
// collection, "3.01" the ISS).
#include <memory>
#include <string>
#include <vector>

#include "TObject.h"
#include "TnpqPowerParam.h"

// A reference to the restriction, as its operations hand it out; dropping
// it releases nothing the restriction needs.
class iControleImposto {
public:
    virtual ~iControleImposto() = default;
};

class TnControleImposto : public rtl::TObject {
public:
    std::shared_ptr<iControleImposto> AddImpostoGrupo(const std::string& grupo);
    void SetCodigoImposto(TnpqParamItem* campo) { FCodigo = campo; }
    void SetVariacaoImposto(TnpqParamItem* campo) { FVariacao = campo; }
    // Puts the restriction on the two fields set.
    std::shared_ptr<iControleImposto> CriarControleImposto();
    const std::vector<std::string>& Grupos() const { return FGrupos; }

private:
    std::vector<std::string> FGrupos;
    TnpqParamItem* FCodigo = nullptr;
    TnpqParamItem* FVariacao = nullptr;
};
