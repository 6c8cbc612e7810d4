#pragma once
// The federal revenue of each company of the main cursor (a row a company)
// for the months of one calendar year: the assessed totals of operation
// code 501 in TOTALCFOP, summed by month from a query of the report's own
// into a table of twelve month columns, one line a company; a company
// without revenue prints a line of zeros.
//
// Another plug-in holds a report class of the same name: this one lives in
// its own namespace.
#include <memory>
#include <string>

#include "TnCabecalhoRelatorio.h"
#include "TnClientDataSet.h"
#include "TnListagem.h"

namespace frFederalRevenue {

class TfrFederalRevenue : public TnListagem {
public:
    using TnListagem::TnListagem;

    std::string Versao() override { return "[versao: 1.0.0.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    TnrwNomesUsados NomesDaDefinicao() const override;
    void DoAfterSection(rtl::TObject* Sender, int Section);

protected:
    void Iniciar() override;
    void ImprimirLinha() override;
    void Liberar() override;

private:
    void CarregarParametros();
    void CriarTabelaMeses();
    void CarregarFaturamento();
    void ImprimirEmpresa();
    void ImprimirEmpresaSemValor();

    rtl::TDateTime FDataInicial = 0, FDataFinal = 0;
    std::string FCodigoEmpresa;
    std::string FCodigoEstab;
    TField* fldCodigoEmpresa = nullptr;
    TField* fldNomeEmpesa = nullptr;
    std::unique_ptr<TnCabecalhoRelatorio> FCabecalho;
    TnClientDataSetPtr CdsDados;
};

}  // namespace frFederalRevenue
