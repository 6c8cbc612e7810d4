#include "TnDMPowerParam.h"

#include "Exception.h"

rtl::Variant TnDMPowerParam::GetPropertyValue(const std::string& name) {
    throw rtl::Exception(ClassName() + ": propriedade '" + name + "' não existe");
}

rtl::TObject* TnDMPowerParam::GetPropertyObject(const std::string& name) {
    throw rtl::Exception(ClassName() + ": propriedade '" + name + "' não existe");
}

rtl::TComponent* TnDMPowerParam::FindComponent(const std::string& name) const {
    rtl::TComponent* c = TComponent::FindComponent(name);
    if (!c) throw rtl::Exception(ClassName() + ": componente '" + name + "' não existe");
    return c;
}

TnClientDataSet* TnDMPowerParam::Tabela(const std::string& name) const {
    auto* ds = dynamic_cast<TnClientDataSet*>(FindComponent(name));
    if (!ds) throw rtl::Exception(ClassName() + ": o componente '" + name + "' não é uma tabela");
    return ds;
}

namespace {
std::string& Pasta() {
    static std::string pasta;
    return pasta;
}
}  // namespace

void TnDMPowerParamTab::DefinirPastaArquivos(const std::string& pasta) { Pasta() = pasta; }
const std::string& TnDMPowerParamTab::PastaArquivos() { return Pasta(); }
