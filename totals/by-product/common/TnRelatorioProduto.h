#pragma once
// What the by-product totals share as reports: the by-product form events
// (each report gives its differences), the page header, the look-up cursors
// of TnConsultasProduto, the indentation of the levels and the blank line.
#include <memory>

#include "TnCabecalhoRelatorio.h"
#include "TnClientDataSet.h"
#include "TnFormProduto.h"
#include "TnrwBaseDll.h"

class TnRelatorioProduto : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    void DepoisConfigurar(rtl::TWinControl* _AParent) override;

protected:
    // The report's differences in the form events.
    virtual TnFormProduto::TDiferencas DiferencasDoForm() const = 0;

    void DoAfterSection(rtl::TObject* Sender, int Section);
    // Left of a level's caption: 30, then 18 a level (one level less
    // without branches from the second on).
    int RetornaTabulacao(int nivel) const;
    // An empty line of band 10, when it fits.
    void LinhaEmBranco();
    // Frees the look-up cursors and the page header at the end of a run.
    void LiberarConsultas();

    std::unique_ptr<TnCabecalhoRelatorio> FCabecalho;
    TnClientDataSetPtr cdsCFOP, cdsTabelaSped, curFilial, cdsUsarReferencia;
    bool FMultiplaSelecaoFilial = false;

private:
    std::unique_ptr<TnFormProduto> FForm;
};
