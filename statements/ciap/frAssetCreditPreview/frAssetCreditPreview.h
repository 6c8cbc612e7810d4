#pragma once
// The preview of the CIAP credit of a period, as the host's preview provider
// computes it before the credits are posted: per establishment the
// apportionment periods with their sales, exempt sales and factor, the
// assets under each with their fixed part, factor, credit and credit not
// taken, and a total per company.
#include <memory>
#include <string>

#include "TnCabecalhoRelatorio.h"
#include "TnClientDataSet.h"
#include "TnDMPowerParam.h"
#include "TnrwBaseDll.h"

class TfrAssetCreditPreview : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() override { return "[versao: 1.1.38.5]"; }
    void ImprimirInterno() override;
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    TnrwNomesUsados NomesDaDefinicao() const override;

    void DoAfterSection(rtl::TObject* Sender, int Section);

private:
    // The company's sums: sales, exempt sales, credit, credit not taken.
    struct TSomas {
        double Vendas = 0;
        double Isentas = 0;
        double Credito = 0;
        double NCredito = 0;
    };

    // Prints the establishment's periods and assets; false when the
    // provider gave it nothing.
    bool ImprimirEstab(int empresa, int estab, bool componentes);
    void TotalEmpresa();
    void Liberar();

    std::unique_ptr<TnCabecalhoRelatorio> FCabecalho;
    std::unique_ptr<TnDMPowerParam> FProvedor;
    rtl::TDateTime FDataInicial = 0;
    rtl::TDateTime FDataFinal = 0;
    TnClientDataSet* cdsDados = nullptr;
    TSomas FSomas;
};
