#pragma once
// The second-generation book whose entries and exits end with a fixed block of
// subtotals (by the state, the other states and abroad), with the assessment
// quadros under a titled block and the ICMS to pay listed after them. A state's
// book gives the codes of the block, its quadros and its list of ICMS to pay.
#include <functional>
#include <string>

#include "TnLivroApuracaoICMS2.h"

// The codes of the lines of the fixed block.
struct TnCodigosBlocoFixo {
    std::string Branco;  // the "SUB TOTAIS" and "TOTAIS" lines
    std::string Entradas[3];
    std::string Saidas[3];
};

class TnLivroApuracaoICMSBlocoFixo : public TnLivroApuracaoICMS2 {
public:
    explicit TnLivroApuracaoICMSBlocoFixo(TnrwReport* _ARep);

    TnrwNomesUsados NomesDaDefinicao() const override;

protected:
    std::string SQLCFOP() const override;
    void ImprimirPeriodo() override;
    void ImprimirCabecalhoColunas() override;

    // The state's quadros and its ICMS to pay.
    virtual void ImprimirQuadrosApuracao() = 0;
    virtual void ImprimirRecolher() = 0;

    // The entries or the exits with the block of subtotals after them.
    void ImprimirMovimentoFixo(bool entradas);
    // The title block of a quadro (pSeq too when the book numbers its lines).
    void ImprimirTituloApuracaoFixo(const std::string& titulo, bool comSeq);
    // The ICMS to pay of a table: band 19 once, then band 20 by row.
    void ImprimirRecolherFixo(TnClientDataSet* cds, TField* fCodigo, TField* fData, TField* fValor,
                              const std::function<std::string(TField*)>& codigo, bool limparValor);

    TnCodigosBlocoFixo FCodigosBloco;
    // Set by the entries and the exits (empty: left as it stands).
    std::string FTituloRegistro;
    bool FComSubstTribEDifal = true;
    int FTipoCabecalho = 0;
};
