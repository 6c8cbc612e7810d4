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

class TnTotalizador;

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
    // Prints the establishment's periods and assets (nothing when the
    // provider gave it nothing).
    void ImprimirEstab(int empresa, int estab, bool componentes);
    // The company's total, the footer of its group.
    void TotalEmpresa();

    std::unique_ptr<TnDMPowerParam> FProvedor;
    rtl::TDateTime FDataInicial = 0;
    rtl::TDateTime FDataFinal = 0;
    TnClientDataSet* cdsDados = nullptr;
    // The company's group (opened by an establishment the provider gave
    // rows) and its sums: sales, exempt sales, credit, credit not taken.
    std::unique_ptr<TnTotalizador> FTotais;
};
