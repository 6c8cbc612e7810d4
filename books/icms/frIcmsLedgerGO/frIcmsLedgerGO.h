#pragma once
// The ICMS assessment book of GO: the movement by CFOP of the state's
// provider grouped by the CFOP's four digits, with the descriptions of the
// establishment's CFOP register, the credits and debits of the tax, the
// balances and the ICMS to pay; the column header or quadro title in
// progress repeats under each new page's header (1 the CFOP columns, 5 a
// quadro's title, 6 the ICMS to pay's columns).
#include "TnLivroApuracaoICMS5.h"

class TfrIcmsLedgerGO : public TnLivroApuracaoICMS5 {
public:
    explicit TfrIcmsLedgerGO(TnrwReport* _ARep);
    std::string Versao() override { return "[versao: 1.0.0.0]"; }

protected:
    bool QuebrarDescricao() const override { return false; }
    bool PularLinhaSubtotal() const override { return false; }
    std::string CampoImpostoSaidas() const override { return "ICMSDebitado"; }
    std::string CampoDescricao() const override { return "Natureza"; }
    // The graphic model's page without movement in both models.
    bool SemMovimentoGrafico() const override { return true; }
    void NomesProprios(TnrwNomesUsados& n) const override;
    void InicioPassada5() override;
    void ConfigurarProvedor(TnDMPowerParam* dm) override;
    void GetDMs() override;
    void ImprimirEntradasSaidas5() override;
    void ImprimirApuracaoEstado() override;
    bool PularLinhaCFOP(TnClientDataSet* cds) override;
    std::string ChaveCFOP(TnClientDataSet* cds) override;
    std::string CodigoImpresso(const std::string& chave) override;
    std::string DescricaoCFOP(TnClientDataSet* cds, const std::string& chave) override;
    void TitulosQuadro(bool entradas) override;
    void AbrirQuadro(bool entradas) override;
    void FecharQuadro(bool) override {}
    void ImprimirQuebrando5(const std::string& codigo, const std::string& descricao, const std::string& conta,
                            const TRecTotalICMS& t) override;
    void ValidarBanda5(const std::string& codigo, const std::string& descricao, const TRecTotalICMS& t,
                       bool pularLinha) override;
    void RepetirCabecalho(int tipo) override;
    void AntesSemMovimentacao5() override;
    void ImprimirNomeQuadro(const std::string& titulo) override;
    void ImprimirLinhaQuadro(const std::string& texto, double valor, int tipo) override;
    std::string GetNomeQuadroSTOuDIFAL(const std::string& uf, int tipo) override;

private:
    void ImprimirLinhaCFOP(const std::string& codigo, const std::string& descricao, const TRecTotalICMS& t);
    // tipo: 1 debits, -1 credits.
    void ImprimirResumo(TnClientDataSet* cds, int tipo);
    void ImprimirSaldos();
    void ImprimirQuadroResumo(TnClientDataSet* cds, const std::string& titulo);
    void ImprimirRecolhimento();
    void FecharPaginaCheia();

    // The provider's.
    TnClientDataSet* cdsApuracaoGO = nullptr;
    TnClientDataSet* cdsDebitos = nullptr;
    TnClientDataSet* cdsCreditos = nullptr;
    TnClientDataSet* cdsContrib = nullptr;
    TnClientDataSet* cdsRecolhimento = nullptr;
};
