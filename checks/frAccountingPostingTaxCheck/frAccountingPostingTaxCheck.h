#pragma once
// The check of the accounting postings that the host's integration computes
// from the assessments of the chosen taxes, without recording them: for each
// establishment, each month of the period and each tax, a line a posting
// with its accounts and their names, value and history, and whether the
// company's accounting already holds it; each company's totals.
#include <string>
#include <utility>
#include <vector>

#include "TnConferenciaLancamentos.h"

class TfrAccountingPostingTaxCheck : public TnConferenciaLancamentos {
public:
    explicit TfrAccountingPostingTaxCheck(TnrwReport* _ARep) : TnConferenciaLancamentos(_ARep) {}
    std::string Versao() override { return "[versao: 1.1.19.0]"; }
    TnrwNomesUsados NomesDaDefinicao() const override;

    static std::string GetDescrImposto(const std::string& _AChaveOrigem);
    // The posting current, among the company's recorded postings of the
    // report's period under its origin key.
    bool ExisteLctoCtb();

protected:
    const char* ClasseProvedor() const override { return "TnFisDPContabilizacaoImposto"; }
    void NovoEstabelecimento() override;
    // Each month of the period, within it each tax in the list's order.
    int Execucoes() const override { return static_cast<int>(FPeriodos.size() * Impostos().size()); }
    void Executar(TnDMPowerParam& provedor, int n) override;
    void ImprimirLinha() override;

private:
    std::vector<std::pair<rtl::TDateTime, rtl::TDateTime>> FPeriodos;
};
