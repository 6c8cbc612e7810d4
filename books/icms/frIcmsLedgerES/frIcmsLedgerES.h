#pragma once
// The ICMS assessment book of ES: the second-generation book whose entries and
// exits end with a fixed block of subtotals, whose assessment titles come from
// the ranges of the operation codes, with the ES manual operations and the
// ICMS to pay given by the ES provider.
#include "TnLivroApuracaoICMS2.h"

class TfrIcmsLedgerES : public TnLivroApuracaoICMS2 {
public:
    explicit TfrIcmsLedgerES(TnrwReport* _ARep);
    ~TfrIcmsLedgerES() override;
    std::string Versao() override { return "[versao: 1.1.118.0]"; }
    TnrwNomesUsados NomesDaDefinicao() const override;

protected:
    std::string SQLCFOP() const override;
    std::string SQLMovimento(const std::string& digitos) const override;
    void CriarCurOutraOperacao() override;
    void ImprimirOutrasOperacoes(double codigo) override;
    void PrepararPeriodo() override;
    void ImprimirPeriodo() override;
    void ImprimirCabecalhoColunas() override;
    void FimPassada() override;
    void LiberarModulos() override;

    // The entries or the exits with the block of subtotals after them.
    void ImprimirMovimentoES(bool entradas);
    void ImprimirApuracaoES();
    void ImprimirTituloApuracaoES(const std::string& titulo);
    void ImprimirInfoComplES();

private:
    TnClientDataSetPtr curOutraOper;
    TnClientDataSet* cdsICMSRecolher = nullptr;  // the provider's
    int FTipoCabecalho = 0;
};
