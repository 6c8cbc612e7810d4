#pragma once
// The largest suppliers by purchases of each establishment: the persons of
// the establishment's entries of the period by value, the first N of them,
// with the total of those listed.
#include <string>

#include "TnRankingPessoa.h"

class TfrPurchasesByParty : public TnRankingPessoa {
public:
    using TnRankingPessoa::TnRankingPessoa;
    std::string Versao() override { return "[versao: 1.1.25.0]"; }

protected:
    const TDiferencas& Diferencas() const override;
    void ParamsDaImpressao(TnpqPowerParam& p) override;
    void ParamsDaLinha(TnpqPowerParam& p) override;
    bool EncontrarPessoa(long long codigo) override;
    rtl::Variant CampoPessoa(const std::string& coluna) const override;
};
