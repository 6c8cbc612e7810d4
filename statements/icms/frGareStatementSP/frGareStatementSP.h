#pragma once
// The SP GARE form of each state debit of the run (the rows of the main
// dataset, which the report definition's query fills), in the number of
// copies asked, two to a page: the interest and fine computed for a payment
// date, or as the debit foresees them.
#include <string>

#include "TnrwBaseDll.h"

class TfrGareStatementSP : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() override { return "[versao: 1.0.0.0]"; }
    void ImprimirInterno() override;
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    TnrwNomesUsados NomesDaDefinicao() const override;

    void DoAfterPage(rtl::TObject* Sender);

private:
    void ValidarDado();
    void CalcularJurosMulta(TnClientDataSet& debito, rtl::TDateTime pagamento);
    void ImprimirVias(TnClientDataSet& debito);

    bool FImprime = false;
    int FQtdeRegistro = 0;
    bool FCalcularJurosMulta = false;
};
