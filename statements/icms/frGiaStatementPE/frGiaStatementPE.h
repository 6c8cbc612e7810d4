#pragma once
// The GIA statement of PE: for each establishment the interstate entries and
// exits by state as the GIA-PE file generator totals them, each state with
// its tax substitution; the lists carry no totals lines.
#include <memory>

#include "TnDMPowerParam.h"
#include "TnDemonstrativoInterestadual.h"

class TfrGiaStatementPE : public TnDemonstrativoInterestadual {
public:
    using TnDemonstrativoInterestadual::TnDemonstrativoInterestadual;

protected:
    void AntesEstabelecimentos() override;
    void CarregarTotais() override;
    void ListarSaida() override;
    void Liberar() override { FGerador.reset(); }

private:
    std::unique_ptr<TnDMPowerParam> FGerador;
};
