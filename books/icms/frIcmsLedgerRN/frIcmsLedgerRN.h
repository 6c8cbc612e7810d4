#pragma once
// The ICMS assessment book of RN: the movement by CFOP of the state's
// provider, each side checked for its movement, the credit, debit, balance
// and ICMS summaries by kind, and the state debits.
#include "TnLivroApuracaoICMSNE.h"

class TfrIcmsLedgerRN : public TnLivroApuracaoICMSNE {
public:
    explicit TfrIcmsLedgerRN(TnrwReport* _ARep);
    std::string Versao() override { return "[versao: 1.1.88.0]"; }

protected:
    int TipoCabecalhoSemMovimento() const override { return 5; }
    bool SemMovimentoComBanda8() const override { return false; }
    std::string CampoTipoReg() const override { return "TipoReg"; }
    void PrepararPeriodo() override;
    void ImprimirPeriodoNE() override;
    void FimBloco(bool entradas) override;
    void RepetirCabecalho(int tipo) override;

private:
    // The check of one side's movement before its block.
    void VerificarMovimento(bool entradas);
    // tipo: 0 debits, 1 credits, 2 ICMS of the period, 3 balances.
    void ImprimirResumo(TnClientDataSet* cds, int tipo, bool negrito);

    // The joined page without movement is still to print in this period.
    bool FImprimirSemMov = false;
};
