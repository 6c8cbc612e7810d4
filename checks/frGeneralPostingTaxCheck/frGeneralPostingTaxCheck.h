#pragma once
// The check of the managerial postings that the host's integration computes
// from the assessments of the chosen taxes, without recording them: for each
// establishment and each tax, a line a cost-centre share of each computed
// posting, its side's account and name, and whether the company's
// managerial postings already hold it; each company's totals.
#include <string>

#include "TnConferenciaLancamentos.h"

class TfrGeneralPostingTaxCheck : public TnConferenciaLancamentos {
public:
    explicit TfrGeneralPostingTaxCheck(TnrwReport* _ARep) : TnConferenciaLancamentos(_ARep) {}
    std::string Versao() override { return "[versao: 1.1.18.0]"; }
    TnrwNomesUsados NomesDaDefinicao() const override;

    static std::string GetDescrImposto(const std::string& _AChaveOrigem);
    // The managerial line current with its computed posting, among the
    // company's recorded managerial lines of the report's period whose
    // posting has its origin key.
    bool ExisteLctoCtb();

protected:
    const char* ClasseProvedor() const override { return "TnFisDPContabilizacaoImposto"; }
    bool Gerencial() const override { return true; }
    bool TotalComInformar() const override { return false; }
    void PrepararProvedor(TnpqPowerParam& p) override;
    // Each tax in the list's order, over the whole period.
    int Execucoes() const override { return static_cast<int>(Impostos().size()); }
    void Executar(TnDMPowerParam& provedor, int n) override;
    void ImprimirLinha() override;
};
