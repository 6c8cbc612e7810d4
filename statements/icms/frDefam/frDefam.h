#pragma once
// The worksheet of the annual DEFAM of each establishment, quadros B to M,
// for the base year (the year before the exercise): the services of each
// month beside the expense lines valued by their accounting rules, the
// number of employees, the gross revenue, the accountant and the partner
// who answer for it. The figures come from four providers, the rules of the
// expense lines and the company's settings.
#include <memory>
#include <string>
#include <vector>

#include "DateUtils.h"
#include "TnClientDataSet.h"
#include "TnDMPowerParam.h"
#include "TnDMRegraBaseCalculo.h"
#include "TnRelatorio.h"

class TfrDefam : public TnRelatorio {
public:
    explicit TfrDefam(TnrwReport* _ARep);
    std::string Versao() override { return "[versao: 1.1.44.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}

private:
    // Its own walk: four progress steps an establishment, the first once
    // the page header has loaded it.
    void Imprimir() override;
    // The company-type marks "pT1" to "pT6": "X" for each type pTipoEmpresa lists.
    void MarcarTiposEmpresa();
    // Runs the totals and the two balance providers for the establishment
    // and gives the balances to the rule evaluators.
    void CarregarFontes();
    void ConsultarRegras();
    void PreencherTitulos(std::vector<std::string>& titulos, const std::string& inscrMunic);
    std::string NumeroEmpregados();
    std::string ReceitaBruta();
    void ImprimirEstabelecimento(const std::vector<std::string>& titulos);
    void ImprimirTituloQuadro(const std::string& texto, bool espaco, const std::string& texto2 = "");
    void ImprimirLinhaColunas(const std::string& col1, const std::string& col2 = "", const std::string& col3 = "");
    void ImprimirQuadrosIeJ();
    void ImprimirQuadroK();
    void ImprimirQuadroM();

    int FCodigoEmpresa = 0;
    std::string FCodigoEstab;
    int FSubstitutiva = 0;
    bool FTrabalhadores = false;
    rtl::TDateTime FDataInicial = 0, FDataFinal = 0;
    std::unique_ptr<TnDMPowerParam> FDMFunc, FDMFat, FDMFis, FDMSaldo, FDMSaldoZera;
    std::unique_ptr<TnDMRegraBaseCalculo> FDMRegraZera, FDMRegra;
    TnClientDataSetMem* cdsTotal = nullptr;
    TnClientDataSet* cdsDadosFat = nullptr;
    std::unique_ptr<TnClientDataSet> cdsFunc;
    TnClientDataSet *cdsSaldo = nullptr, *cdsSaldoZera = nullptr;
    TnClientDataSetPtr CmdRegras;
};
