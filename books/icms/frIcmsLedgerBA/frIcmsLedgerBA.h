#pragma once
// The ICMS assessment book of BA: the entries and exits of the postings
// provider, run for each sub-period of the assessed period and merged; quadro
// 14 of the BA provider by credits, debits and balances, each line with the
// BA manual operations of its code; the ICMS to pay of the provider.
#include <string>

#include "TnLivroApuracaoICMSFisco.h"

class TfrIcmsLedgerBA : public TnLivroApuracaoICMSFisco {
public:
    explicit TfrIcmsLedgerBA(TnrwReport* _ARep);
    ~TfrIcmsLedgerBA() override;
    std::string Versao() override { return "[versao: 1.1.99.0]"; }

protected:
    bool CodigoDaUltimaLinha() const override { return true; }
    // Terms asked for are never left out of the book.
    bool TermosObrigatorios() const override { return true; }
    void CarregarTotaisCFOP(TnClientDataSet*& totais, TnClientDataSet*& cfops) override;
    void DadosEstado() override;
    void ImprimirQuadrosEstado() override;
    void ImprimirInfoComplEstado() override;
    void ImprimirOutrasOperacoes(double codigo) override;
    void FimPassada() override;

private:
    void CriarCurOutraOperacao() override;
    void ImprimirGrupoApuracao(const std::string& titulo, int de, int ate);
    // A later sub-period's tables added into the period's.
    void SomarCFOP(TnClientDataSet* aux);
    void SomarTotalCFOP(TnClientDataSet* aux);

    // The period's merged tables: the book's own copies.
    TnClientDataSetPtr cdsCFOPRel, cdsTotalCFOPRel;
    // The provider's datasets of the period: they stay its own.
    TnClientDataSet* cdsQuadro14 = nullptr;
    TnClientDataSet* cdsICMSRecolher = nullptr;
};
