#pragma once
// The ICMS assessment book of MS: the entries and exits from the totals by
// CFOP of the whole run (operation codes 560 to 564) with their fixed block of
// subtotals, the assessment of the state's provider under the titles of its
// code ranges with the manual other operations, and the ICMS to pay.
#include "TnLivroApuracaoICMS5BA.h"

class TfrIcmsLedgerMS : public TnLivroApuracaoICMS5BA {
public:
    explicit TfrIcmsLedgerMS(TnrwReport* _ARep);
    std::string Versao() override { return "[versao: 1.1.124.0]"; }
    TnrwNomesUsados NomesDaDefinicao() const override;

protected:
    // The movement of the run is cut to each period's own dates; rows of one
    // CFOP and code in a period (its sub-periods) add up.
    bool FiltroEmMesesInteiros() const override { return false; }
    bool SomarLinhasDoCFOP() const override { return true; }
    void InicioPassada() override;
    std::string SQLMovimento(const std::string& digitos) const override;
    void GetDMs() override;
    void ImprimirMovimento() override;
    void ImprimirApuracaoEstado() override;
    void ImprimirOutrasOperacoes(double codigo) override;
    void ImprimirCabecalhoColunas() override { ImprimirCabecalhoFixo(); }

private:
    void ImprimirApuracaoMS();

    TnClientDataSet* cdsApuracaoMS = nullptr;  // the provider's
    TnClientDataSet* cdsImpostoRecolher = nullptr;
};
