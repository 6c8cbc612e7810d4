#pragma once
// The monthly declaration of services rendered of Chopinzinho (national
// code 4105409), printed by the accounting office that keeps the books of
// the companies located there: every company and establishment of the
// municipality, whatever the host's establishment selection, and for each
// month that holds ISS postings one line per establishment (taxable
// revenue, revenue with the ISS withheld, revenue from customers outside
// the municipality, ISS rate, ISS to pay, Simples status), the month's
// totals and the closing block with the place, the date and the
// accountant; each month ends its page.
//
// On the listing engine: the walk's rows are the ISS revenue of each month,
// establishment and customer (the query sums each posting's ISS rows before
// its withheld base joins, so that base counts once), in month, company,
// establishment and date order; the month, the company and the
// establishment are its groups. The ISS to pay is the month's row of
// operation 458 of the ISSQN totals, added once at the line's first row,
// whose date (its earliest posting's) gives the ISS rate.
#include <memory>
#include <string>

#include "Nutilissqn_u.h"
#include "Nutilsimplesfederal_u.h"
#include "TnClientDataSet.h"
#include "TnListagem.h"

class TfrMonthlyServicesRendered : public TnListagem {
public:
    explicit TfrMonthlyServicesRendered(TnrwReport* _ARep);
    // The establishments cursor gets back the before-open handler it had.
    ~TfrMonthlyServicesRendered() override;

    std::string Versao() override { return "[versao: 1.0.0.0]"; }
    void DoParamChange(rtl::TObject*, TnpqParamItem*) override {}
    void DoParamEnter(rtl::TObject*, TnpqParamItem*) override {}
    void DoParamExit(rtl::TObject*, TnpqParamItem*) override {}
    // The establishments cursor's before-open handling is replaced by none:
    // the report reads every establishment of the municipality.
    void DepoisConfigurar(rtl::TWinControl* _AParent) override;
    TnrwNomesUsados NomesDaDefinicao() const override;

protected:
    bool LeCursorPrincipal() const override { return false; }
    void Iniciar() override;
    TnClientDataSet* Linhas() override { return FCDSLctoFisSaiCFOP; }
    void DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) override;
    void ImprimirLinha() override {}

private:
    void DoBeforeOpen(rtl::TObject*) {}

    void CarregarParametros();
    void CarregarCDSLctoFisSaiCPOP();
    void CarregarCDSValorTotalISSQN();
    void CarregarCDSEscritorio();
    // The bounds of the run's dates on Campo, as markers whose values go
    // into valores: from pDataInicial, and before the first day of the month
    // after pDataFinal's; " AND " in front of a condition when ComAnd.
    void CriarFiltroDatas(std::string& Filtro, const std::string& Campo, bool ComAnd, rtl::TVariantArray& valores) const;

    // The group hooks.
    void InicioMes();
    void InicioLinha();
    void ImprimirLinhaEstab();
    void FimMes();
    void LimparCamposLinha();
    void ImprimirTotalMes();
    void ImprimirLocalData();
    // The ISS to pay of the line's establishment in the month.
    double ValorISSRecolher() const;

    rtl::TDateTime FDataInicial = 0, FDataFinal = 0;  // the parameters' bounds (0: none)
    TnClientDataSet* FCDSValorTotalISSQN = nullptr;
    TnClientDataSet* FCDSEscritorio = nullptr;
    TnClientDataSet* FCDSLctoFisSaiCFOP = nullptr;
    TField* ixLctoFisSaiCfopDATALCTOFIS = nullptr;
    TField* ixLctoFisSaiCfopCODIGOEMPRESA = nullptr;
    TField* ixLctoFisSaiCfopNOMEEMPRESA = nullptr;
    TField* ixLctoFisSaiCfopCODIGOESTAB = nullptr;
    TField* ixLctoFisSaiCfopAPELIDOESTAB = nullptr;
    TField* ixLctoFisSaiCfopCODIGORAISMUNICPESSOA = nullptr;
    TField* ixLctoFisSaiCfopVALORCONTABILIMPOSTO = nullptr;
    TField* ixLctoFisSaiCfopBASECALCULOISSQN = nullptr;

    // The month being printed (its first day) and the line's own values.
    rtl::TDateTime FMes = 0;
    std::string FNomeLinha, FOpcaoSimples;
    double FAliquota = 0;
    std::string FContadorNome;
    int FNivelMes = 0, FNivelEstab = 0;
    int FColTributavel = 0, FColRetido = 0, FColFora = 0, FColISS = 0;

    // Created once a run, freed at its end.
    std::unique_ptr<TnUtilISSQN> FUtilISSQN;
    std::unique_ptr<TnUtilSSimplesFederal> FUtilSimples;

    // The cursor whose before-open handler was replaced, and that handler.
    TnClientDataSet* FCursorConfigurado = nullptr;
    rtl::TNotifyEvent FBeforeOpenAnterior;
};
