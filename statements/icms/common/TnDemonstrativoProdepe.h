#pragma once
// The PRODEPE statements of PE, establishment by establishment and month by
// month: the page header of each month shows the month's dates, the
// establishment's federal registration formatted for its kind and its state
// registration, written into the report's own parameters.
#include "Nrwutilapp.h"
#include "TnDemonstrativoPeriodos.h"

class TnDemonstrativoProdepe : public TnDemonstrativoPeriodos {
public:
    using TnDemonstrativoPeriodos::TnDemonstrativoPeriodos;

protected:
    // The page header's values; a kind of federal registration other than
    // 1 (CPF), 2 (CNPJ) or 3 (CEI) raises, naming the establishment, rather
    // than formatting the registration with another establishment's kind.
    void EscreverCabecalho() final;

private:
    TnTipoInscrFederal FTipoInscr = tifCNPJ;
};
