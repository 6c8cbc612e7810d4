#pragma once
// The books of the states' providers printed in the form of the BA book (MS,
// RO): the CFOP register read by the connection's own length function, the
// manual other operations of the period listed under the assessment lines,
// the page without movement and the tax-substitution and DIFAL/FCP quadros
// of the second generation (titled by pEstado, closed by band 21), and the
// ICMS to pay of the state's provider. A state's book gives its movement,
// its assessment and the table and ranges of its other operations.
#include <string>
#include <utility>
#include <vector>

#include "TnLivroApuracaoICMS5.h"

// The manual other operations a book reads for the period.
struct TnOutraOperacaoICMS5 {
    std::string Tabela;
    std::vector<std::pair<double, double>> Faixas;
    // Between two ranges of the condition.
    std::string Ou = "OR (";
};

class TnLivroApuracaoICMS5BA : public TnLivroApuracaoICMS5 {
public:
    explicit TnLivroApuracaoICMS5BA(TnrwReport* _ARep);
    ~TnLivroApuracaoICMS5BA() override;

    TnrwNomesUsados NomesDaDefinicao() const override;

    // The CFOP register of the establishment, four-character codes only, by
    // the kind of connection (PegarTipoCon).
    static std::string SQLCFOPDaConexao(int tipo);
    // The movement of the totals by CFOP of the whole run (first CFOP digits
    // in digitos), by the kind of connection.
    static std::string SQLMovimentoDaConexao(int tipo, const std::string& digitos);
    // The other operations of the period in the given ranges.
    static std::string SQLOutraOperacao(const TnOutraOperacaoICMS5& o);

protected:
    // One set of bands serves both print models.
    bool SemMovimentoGrafico() const override { return true; }
    TnDiagonal DiagonalSemMovimento() const override;
    void AntesEstabelecimento() override;
    void PrepararPeriodo() override;
    std::string SQLCFOP() const override;
    void CriarCurOutraOperacao() override;
    void ImprimirPeriodoSemMovimentacao(bool branco) override;
    void ImprimirLinhaQuadro(const std::string& texto, double valor, int tipo) override;
    std::string GetNomeQuadroSTOuDIFAL(const std::string& uf, int tipo) override;
    void ImprimirNomeQuadro(const std::string& titulo) override;

    // The ICMS to pay of the provider's table (DataVencimento, CodigoImposto, ValorDebito).
    void ImprimirICMSRecolher(TnClientDataSet* cds);

    TnOutraOperacaoICMS5 FOutraOperacao;
    // The rows of the page without movement before and after its caption.
    int FLinhasSemMovimento = 24;
};
