#pragma once
// The ICMS assessment book of Alagoas: the first-generation book with the
// entries and exits in one listing (a note for a side without movement), the
// summary by the AL operation codes with detail rows and supplier lines,
// every summary and quadro line wrapped, and no complementary information.
#include "MovimentoSCPR.h"

class TfrIcmsLedgerAL : public TnLivroApuracaoICMS {
public:
    explicit TfrIcmsLedgerAL(TnrwReport* _ARep);
    ~TfrIcmsLedgerAL() override;
    TnrwNomesUsados NomesDaDefinicao() const override;

protected:
    void PrepararPeriodo() override;
    void ImprimirPeriodo() override;
    void ListarMovimento(const std::string& origem) override;
    void ListarResumo() override;
    void ImprimirLinhaResumo(TnClientDataSet* resumo) override;
    void DepoisDaLinhaResumo(TnClientDataSet* resumo) override;
    void ImprimirLinhaQuadro(const std::string& texto, double valor, int tipo) override;
    void LiberarModulos() override;

private:
    // The text wrapped to the label pTextoMemo, one band 14 a line, the
    // values on the first.
    void QuebraMemo(const std::string& texto);
    void CriarCurFornecedor();

    // One listing: the combined layout.
    TnMovimentoICMS FMovimento{*this, true};
    TnClientDataSetPtr curFornecedor;
};
