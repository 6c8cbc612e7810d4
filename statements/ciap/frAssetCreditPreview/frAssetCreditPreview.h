#pragma once
// The preview of the CIAP credit of a period, as the host's preview provider
// computes it before the credits are posted: per establishment the
// apportionment periods with their sales, exempt sales and factor, the
// assets under each with their fixed part, factor, credit and credit not
// taken, and a total per company.
#include <memory>
#include <string>

#include "TnClientDataSet.h"
#include "TnDMPowerParam.h"
#include "TnRelatorio.h"

class TfrAssetCreditPreview : public TnRelatorio {
public:
    explicit TfrAssetCreditPreview(TnrwReport* _ARep);

    std::string Versao() override { return "[versao: 1.1.38.5]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    TnrwNomesUsados NomesDaDefinicao() const override;

private:
    void Imprimir() override;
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
    // The company's total, when it printed anything; its sums start again.
    void FimEmpresa();

    std::unique_ptr<TnDMPowerParam> FProvedor;
    rtl::TDateTime FDataInicial = 0;
    rtl::TDateTime FDataFinal = 0;
    TnClientDataSet* cdsDados = nullptr;
    TSomas FSomas;
    bool FEmpresaComDados = false;
};
