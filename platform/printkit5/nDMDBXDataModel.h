#pragma once
// The report writer's global data model: the host's named values, which a
// report puts for the providers it runs to read (a value per line
// "name=value", written with TStringList::SetValue).
#include "TObject.h"
#include "TStringList.h"

class TnDMDBXDataModel : public rtl::TComponent {
public:
    rtl::TStringList& ValoresGlobais() { return FValoresGlobais; }

private:
    rtl::TStringList FValoresGlobais;
};

// The host's one instance, alive for as long as the process.
extern TnDMDBXDataModel* const nDMDBXDataModel;
