#pragma once
// The federal Simples revenue of a base year of each company of the run
// that opts for it: the year's totals in three revenue groups and the
// deductions, checked against the revenue limit of the company's size (ME
// or EPP), annual or proportional to its months under an option taken
// during the year; then the list of the companies that reached their limit,
// by size. One walk over the main cursor, a company once whatever number of
// its establishments the run chose.
#include <memory>
#include <string>

#include "Nutilsimplesfederal_u.h"
#include "TnClientDataSet.h"
#include "TnListagem.h"

class TfrFederalSimplesRevenue : public TnListagem {
public:
    explicit TfrFederalSimplesRevenue(TnrwReport* _ARep);

    std::string Versao() override { return "[versao: 1.1.6.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    TnrwNomesUsados NomesDaDefinicao() const override;

protected:
    void Iniciar() override;
    void DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) override;
    // A company is printed when its group opens.
    void ImprimirLinha() override {}
    void Finalizar() override;

private:
    void ImprimirEmpresa();
    // The option open at the end of the options up to the year's end: its
    // start (the first of a month) and the kind of company; false when none
    // is open.
    bool CalcularMesesOpcao(int empresa, rtl::TDateTime& inicio, int& tipo);
    void ImprimirLimites();

    // The sorting of the list, converted before anything prints: a bad
    // value fails the run at its start.
    bool FOrdemPorNome = false;
    int FAnoBase = 0;
    rtl::TDateTime FDataInicial = 0, FDataFinal = 0;
    std::string FSqlReceita;
    std::unique_ptr<TnUtilSimplesFederal> FSimples;
    TnClientDataSetPtr curOpcao, curReceita;
    // The companies that reached their limit.
    TnClientDataSetPtr cdsLimites;
};
