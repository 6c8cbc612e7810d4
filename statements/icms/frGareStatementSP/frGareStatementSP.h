#pragma once
// The SP GARE form of each state debit of the run (the rows of the main
// dataset, which the report definition's query fills), in the number of
// copies asked, two to a page: the interest and fine computed for a payment
// date, or as the debit foresees them.
#include <string>

#include "TnRelatorio.h"

class TfrGareStatementSP : public TnRelatorio {
public:
    explicit TfrGareStatementSP(TnrwReport* _ARep) : TnRelatorio(_ARep) { Passada().Restaurar(FImprime); }

    std::string Versao() override { return "[versao: 1.0.0.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    TnrwNomesUsados NomesDaDefinicao() const override;

    void DoAfterPage(rtl::TObject* Sender);

private:
    void Imprimir() override;
    void ValidarDado();
    void CalcularJurosMulta(TnClientDataSet& debito, rtl::TDateTime pagamento);
    void ImprimirVias(TnClientDataSet& debito);

    // A copy may still share its page: set on each new page, cleared once
    // two share one.
    bool FImprime = true;
    int FQtdeRegistro = 0;
    bool FCalcularJurosMulta = false;
};
