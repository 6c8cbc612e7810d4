#pragma once
// IPI movement from the product lines of the fiscal postings: per origin and
// CFOP for the IPI book, per document and CFOP for the registers.
#include <memory>

#include "TObject.h"
#include "TnClientDataSet.h"
#include "Types.h"

class TnFisDPListarMovimentoIPIProduto : public rtl::TObject {
public:
    TnFisDPListarMovimentoIPIProduto() = default;
    ~TnFisDPListarMovimentoIPIProduto() override;
    void Executar();

    int FCodigoEmpresa = 0;
    int FCodigoEstab = 0;
    rtl::TDateTime FDataInicial = 0;
    rtl::TDateTime FDataFinal = 0;
    bool FEhLivroIPI = false;
    bool FQuebrarPorAliquota = false;
    bool FEhSaida = false;
    // Made on the first run, emptied on the next ones; owned here. The
    // register variant makes no CFOP list.
    TnClientDataSetPtr FCdsCFOP;
    TnClientDataSetPtr FCdsMovimentoIPI;

private:
    void ExecutarLivroIPI();
    void ExecutarRegistro();
    TnClientDataSetPtr curDados;
};
