#pragma once
// The establishments' named settings (table CFGESTABVALOR): one shared
// module serves every report; no report frees it.
#include <string>

#include "TObject.h"

class TnDMControleEstab : public rtl::TComponent {
public:
    // The setting as an integer; 0 when it is not set or not a number,
    // except for the settings that fall back to a value of their own
    // (QtdeCasaDecimal).
    int AsInteger(int empresa, int estab, const std::string& nome);
};

namespace Nfisdmcontroleestab_u {
// Decimals of quantities when neither the establishment nor its company sets
// them: the by-product totals show such quantities with six places too, and
// rounding to fewer would drop digits the product lines hold.
constexpr int kQtdeCasaDecimalPadrao = 6;

TnDMControleEstab* ControleEstab();
}  // namespace Nfisdmcontroleestab_u
