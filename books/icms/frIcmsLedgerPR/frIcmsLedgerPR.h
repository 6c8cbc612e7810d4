#pragma once
// The ICMS assessment book of Paraná: the first-generation book with the
// layouts of entries and exits it shares with SC, the summary by the codes
// 1750, 1754 and 1760 with every detail row, and as complementary
// information the state debits its assessment posted, by due date. A period
// prints to its own end, whatever the establishment's end of activity.
#include "MovimentoSCPR.h"

class TfrIcmsLedgerPR : public TnLivroApuracaoICMSSCPR {
public:
    explicit TfrIcmsLedgerPR(TnrwReport* _ARep);
    ~TfrIcmsLedgerPR() override;

protected:
    std::vector<std::pair<std::string, std::string>> ParametrosFisco() const override {
        return {{"pListarICMS", "1"}, {"pEntrada", "1"}, {"pSaida", "1"}, {"pTotalCFOP", "1"}};
    }
    void InicioPassada() override;
    void ProvedoresCriados() override;
    std::vector<TnPeriodoLivro> Periodos() override;
    void CriarCurComplementares() override;
    void FimPassada() override;

private:
    void CriarCurInfoCompl();

    TnClientDataSetPtr curInfoCompl;
};
