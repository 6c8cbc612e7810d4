#pragma once
// The ECF exits book, graphic model: month by month each printer's readings
// with their totals, the page ended where its closing band still fits.
#include "TnLivroECF.h"

class TfrEcfExitBookGraphic : public TnLivroECF {
public:
    explicit TfrEcfExitBookGraphic(TnrwReport* _ARep) : TnLivroECF(_ARep) {}
};
