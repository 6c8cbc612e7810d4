#pragma once
// The ICMS assessment book of PB: the movement by CFOP of the state's
// provider, the debit, credit and ICMS summaries with the period's other
// operations under their lines, and the complementary information of the
// state debits.
#include "TnLivroApuracaoICMSNE.h"

class TfrIcmsLedgerPB : public TnLivroApuracaoICMSNE {
public:
    explicit TfrIcmsLedgerPB(TnrwReport* _ARep);
    ~TfrIcmsLedgerPB() override;
    std::string Versao() override { return "[versao: 1.1.88.0]"; }
    TnrwNomesUsados NomesDaDefinicao() const override;

protected:
    int TipoCabecalhoInicial() const override { return 0; }
    std::string TituloSaidas() const override { return "S A Í D A S"; }
    std::string TituloEntradas() const override { return "E N T R A D A S"; }
    void PrepararPeriodo() override;
    void ImprimirPeriodoNE() override;
    void CabecalhoSaidas() override;
    void FimBloco(bool entradas) override;
    void RepetirCabecalho(int tipo) override;

private:
    void ImprimirResumo(TnClientDataSet* cds, const std::string& titulo);
    void ListarOperacoesDaLinha(int codigo);
    void ImprimirInfoCompl();
};
