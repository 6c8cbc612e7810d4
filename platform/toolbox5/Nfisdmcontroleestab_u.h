#pragma once
// The establishments' named settings (table CFGESTABVALOR): one shared
// module serves every report; no report frees it.
#include <string>

#include "TObject.h"

class TnDMControleEstab : public rtl::TComponent {
public:
    // The setting as an integer; 0 when it is not set or not a number.
    int AsInteger(int empresa, int estab, const std::string& nome);
};

namespace Nfisdmcontroleestab_u {
TnDMControleEstab* ControleEstab();
}  // namespace Nfisdmcontroleestab_u
