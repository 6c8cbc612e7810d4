#pragma once
// The GIA statement of PE: for each establishment the interstate entries and
// exits by state as the GIA-PE file generator totals them, each state with
// its tax substitution; the lists carry no totals lines.
#include <memory>

#include "TnDMPowerParam.h"
#include "TnDemonstrativoInterestadual.h"

class TfrGiaStatementPE : public TnDemonstrativoInterestadual {
public:
    explicit TfrGiaStatementPE(TnrwReport* _ARep) : TnDemonstrativoInterestadual(_ARep) { Passada().Possuir(FGerador); }

protected:
    void AntesEstabelecimentos() override;
    void CarregarTotais() override;
    void ListarSaida() override;

private:
    std::unique_ptr<TnDMPowerParam> FGerador;
};
