#pragma once
// IPI movement per CFOP from the host's fiscal-postings provider.
#include <memory>
#include <string>

#include "TObject.h"
#include "TnClientDataSet.h"
#include "Types.h"

#include "TnDMPowerParam.h"

class TnFisDPListarFisTotalMovimentoIPI : public rtl::TObject {
public:
    TnFisDPListarFisTotalMovimentoIPI() = default;
    ~TnFisDPListarFisTotalMovimentoIPI() override;
    void Executar();

    int FCodigoEmpresa = 0;
    int FCodigoEstab = 0;
    rtl::TDateTime FDataInicial = 0;
    rtl::TDateTime FDataFinal = 0;
    std::string FIPIOutras;
    // The provider's tables (the provider owns them).
    TnClientDataSetMem* FCdsCFOP = nullptr;
    TnClientDataSetMem* FCdsMovimentoIPI = nullptr;

private:
    void ConfigurarDMFisco();
    std::unique_ptr<TnDMPowerParam> FDMFisco;
};
