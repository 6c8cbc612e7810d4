#pragma once
// The RS GIA-ISSQN listing of a month: for each establishment the month's
// ISS totals of its exits (services, ISS base, ISS, withheld base, withheld
// ISS), its number of employees and its payroll, these two from the payroll
// providers under the rules of the establishment's ISS option.
#include <memory>
#include <string>

#include "TnClientDataSet.h"
#include "TnRelatorio.h"

class TMapISSQN : public TnMapa {
public:
    TField *ValorContabil = nullptr, *ValorBaseCalculo = nullptr, *ValorImposto = nullptr,
           *ValorBaseCalculoRetido = nullptr, *ValorImpostoRetido = nullptr;
    std::vector<TCampo> Campos() override;
};

class TfrGiaIssqnRS : public TnRelatorio {
public:
    explicit TfrGiaIssqnRS(TnrwReport* _ARep);
    std::string Versao() override { return "[versao: 1.1.88.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}

private:
    enum class TFiguraFolha { Quantidade, Salario };

    void Imprimir() override;
    void ImprimirEstabelecimento();
    // R1 to R5: the month's ISS totals of the establishment's exits.
    void CarregarTotais();
    // The number of employees or the payroll the provider gives under the
    // rule of the ISS option; 0 when its class is not installed.
    double ApurarFolha(TFiguraFolha figura);

    int FOrdenacao = 0;
    int ixTipoInscrContador = -1;
    rtl::TDateTime FData = 0;
    std::unique_ptr<TnClientDataSet> FcdsTotalFunc;
};
