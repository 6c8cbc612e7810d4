#pragma once
// The check of the managerial postings (the cost-centre shares) of what the
// host's integration computes from an establishment's fiscal postings and
// their bills, without recording them: a line a share, on its posting's
// debit or credit side, and each company's totals.
#include <string>

#include "TnConferenciaLancamentos.h"

class TfrGeneralPostingCheck : public TnConferenciaLancamentos {
public:
    using TnConferenciaLancamentos::TnConferenciaLancamentos;
    std::string Versao() override { return "[versao: 1.1.22.0]"; }
    TnrwNomesUsados NomesDaDefinicao() const override;

protected:
    const char* ClasseProvedor() const override { return "TnFisDPContabilizacao"; }
    bool Gerencial() const override { return true; }
    bool TotalComInformar() const override { return false; }
    void PrepararProvedor(TnpqPowerParam& p) override { PrepararContabilizacao(p); }
    void Executar(TnDMPowerParam& provedor, int n) override;
    void ImprimirLinha() override;
};
