#pragma once
// Host modules created by class name: data providers (TnDMPowerParam) and
// report modules (TnDMReport, the terms of the books).
#include <string>

#include "TObject.h"
#include "TnClientDataSet.h"
#include "TnpqPowerParam.h"
#include "TnrwReport.h"
#include "Variant.h"

// A data provider: parameters by name, one run, result tables found by
// component name and owned by the provider.
class TnDMPowerParam : public rtl::TComponent {
public:
    explicit TnDMPowerParam(rtl::TComponent* owner = nullptr) : TComponent(owner) {}
    TnpqPowerParam* Params() { return &FParams; }
    // Readies the provider for a further run.
    virtual void Preparar() {}
    // Runs it with the parameters as set; refills its tables.
    virtual void Executar() {}
    // A property of the provider; unknown names raise.
    virtual rtl::Variant GetPropertyValue(const std::string& name);
    // An object-valued property ("ListaUF"), owned by the provider; unknown
    // names raise.
    virtual rtl::TObject* GetPropertyObject(const std::string& name);
    // The result table of that name; a name the provider lacks raises,
    // naming both.
    rtl::TComponent* FindComponent(const std::string& name) const;
    TnClientDataSet* Tabela(const std::string& name) const;

protected:
    TnpqPowerParam FParams;
};

// A provider that writes files (a file generator); the reports only run it.
class TnDMPowerParamTab : public TnDMPowerParam {
public:
    using TnDMPowerParam::TnDMPowerParam;
};

// A report module printed inside a running report (RepInterno).
class TnDMReport : public TnrwReportModule {
public:
    explicit TnDMReport(rtl::TComponent* owner = nullptr) : TnrwReportModule(owner) {}
};
