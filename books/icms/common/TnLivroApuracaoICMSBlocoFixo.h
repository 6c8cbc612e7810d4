#pragma once
// The second-generation book whose entries and exits end with a fixed block of
// subtotals (by the state, the other states and abroad), with the assessment
// quadros under a titled block and the ICMS to pay listed after them. A state's
// book gives the codes of the block, its quadros and its list of ICMS to pay.
#include <functional>
#include <string>

#include "TnLivroApuracaoICMS2.h"

class TnLivroApuracaoICMSBlocoFixo : public TnLivroApuracaoICMS2 {
public:
    explicit TnLivroApuracaoICMSBlocoFixo(TnrwReport* _ARep);

protected:
    void NomesDaGeracao(TnrwNomesUsados& n) const override;
    std::string SQLCFOP() const override;
    void ImprimirPeriodo() override;
    void ImprimirCabecalhoColunas() override;

    // The state's quadros and its ICMS to pay.
    virtual void ImprimirQuadrosApuracao() = 0;
    virtual void ImprimirRecolher() = 0;

    // The tax-substitution and DIFAL/FCP quadros follow the ICMS to pay.
    virtual bool ComSubstTribEDifal() const { return true; }
    // The page title (pTituloCab) of the register, set at the start of the
    // period's movement (empty: left as it stands).
    virtual std::string TituloRegistro() const { return {}; }
};
