#pragma once
// The ICMS assessment book of PE: the movement and the assessment of the
// state's provider of the establishment's assessment kind (SEF I or SEF II),
// every CFOP row a line of its own, the credit and debit summaries with the
// other operations posted by hand, the balances, the obligations and the
// state debits.
#include "TnLivroApuracaoICMS5.h"

class TfrIcmsLedgerPE : public TnLivroApuracaoICMS5 {
public:
    explicit TfrIcmsLedgerPE(TnrwReport* _ARep);
    std::string Versao() override { return "[versao: 1.0.0.0]"; }
    TnrwNomesUsados NomesDaDefinicao() const override;

protected:
    void InicioPassada() override;
    // The graphic form of the page without movement in every print model.
    bool SemMovimentoGrafico() const override { return true; }
    void ProvedoresCriados() override {}
    void AntesEstabelecimento() override;
    std::vector<TnPeriodoLivro> Periodos() override;
    void GetDMs() override;
    void ImprimirEntradasSaidas5() override;
    void ImprimirApuracaoEstado() override;
    void RepetirCabecalho(int tipo) override;
    std::string UFNoEstado() const override { return Estado(); }
    void ImprimirNomeQuadro(const std::string& titulo) override;
    void ImprimirLinhaQuadro(const std::string& texto, double valor, int tipo) override;

private:
    // The assessment kind of the current establishment on the run's final
    // date: 1 SEF I, 2 SEF II.
    int TipoApuracaoPE() const;
    void ImprimirCFOPs(bool entradas);
    void ValidarBandaPE(const std::string& codigo, const std::string& descricao, const TRecTotalICMS& t);
    void ImprimirResumo(TnClientDataSet* cds, const std::string& titulo);
    void ListarOutrosCreditosDebitos(bool creditos);
    void Listar(TnClientDataSet* cds, const std::string& titulo);
    void ImprimirDebitosEstaduais();
    // The title of a summary or quadro, when it fits.
    void TituloResumo();

    TnClientDataSet* cdsCreditos = nullptr;  // the provider's
    TnClientDataSet* cdsDebitos = nullptr;
    TnClientDataSet* cdsApuracaoPE = nullptr;
    TnClientDataSet* cdsObrigacoes = nullptr;
    TnClientDataSet* cdsDebitosEst = nullptr;
};
