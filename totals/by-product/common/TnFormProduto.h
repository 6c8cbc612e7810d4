#pragma once
// The parameter-form events of the by-product totals: the movement list
// enables the credit and debit types of its movements, the model enables the
// groupings (and the groupings the closing tables), and the look-ups of the
// credit and debit types offer the SPED tables of their kind. A report holds
// one for its form instance and gives its own differences: the debit tables
// and what else the model switches.
#include <functional>
#include <string>
#include <vector>

#include "TObject.h"

class TnrwBaseDll;
class TnpqPowerParam;

class TnFormProduto {
public:
    struct TDiferencas {
        // Prefixes of the SPED tables of the exits' debit types.
        std::vector<std::string> TabelasDebito;
        // Each pattern a bound-free literal alternative (the PIS/COFINS
        // report's form) rather than the one prefix written in the text.
        bool DebitoPorAlternativas = false;
        // Called with whether the model chosen is a synthetic one (2, 3).
        std::function<void(TnpqPowerParam&, bool)> AoMudarModelo;
    };

    TnFormProduto(TnrwBaseDll& relatorio, TDiferencas diferencas);
    // The controls lose the handlers when the form's instance goes.
    ~TnFormProduto();
    TnFormProduto(const TnFormProduto&) = delete;
    TnFormProduto& operator=(const TnFormProduto&) = delete;

    // Ties the handlers to the form's controls (after the inherited one).
    void DepoisConfigurar();

    void DoCDTIPOMOVIMENTOClick(rtl::TObject* Sender);
    void DoCDMODELOChange(rtl::TObject* Sender);
    void DoCDAgruparChange(rtl::TObject* Sender);
    void FiltrarTipoCredito(rtl::TObject* Sender, std::string& Filtro);
    void FiltrarTipoDebito(rtl::TObject* Sender, std::string& Filtro);

private:
    TnpqPowerParam& Params() const;
    // The model the form shows (its combo's position + 1; 0 without one).
    int ModeloEscolhido() const;
    void DesmarcarTudo(const std::string& param) const;
    TnrwBaseDll& FRelatorio;
    TDiferencas FDiferencas;
    std::vector<std::function<void()>> FSoltar;
};
