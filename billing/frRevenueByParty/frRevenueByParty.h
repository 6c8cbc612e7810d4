#pragma once
// The largest customers by revenue of each company: the persons of the
// company's exits of the period (of the establishments chosen) by billed
// value, the first N of them, with the total of those listed.
#include <string>

#include "TnClientDataSet.h"
#include "TnRankingPessoa.h"

class TfrRevenueByParty : public TnRankingPessoa {
public:
    explicit TfrRevenueByParty(TnrwReport* _ARep);
    std::string Versao() override { return "[versao: 1.1.25.0]"; }

protected:
    const TDiferencas& Diferencas() const override;
    bool UmaPassagemPorEmpresa() const override { return true; }
    void Iniciar() override;
    void ParamsDaImpressao(TnpqPowerParam& p) override;
    void ParamsDaLinha(TnpqPowerParam& p) override;
    bool EncontrarPessoa(long long codigo) override;
    rtl::Variant CampoPessoa(const std::string& coluna) const override;

private:
    TnClientDataSetPtr curPessoa;
};
