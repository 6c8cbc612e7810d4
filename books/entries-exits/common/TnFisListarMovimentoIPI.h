#pragma once
// The IPI movement of one establishment and stretch of dates, as a CFOP list
// and a movement table, from the provider's totals or from the product lines.
#include <memory>
#include <string>

#include "TObject.h"
#include "TnClientDataSet.h"
#include "TnFisDPListarFisTotalMovimentoIPI.h"
#include "TnFisDPListarMovimentoIPIProduto.h"
#include "Types.h"

class TnFisListarMovimentoIPI : public rtl::TObject {
public:
    TnFisListarMovimentoIPI() = default;
    ~TnFisListarMovimentoIPI() override;
    void Executar();

    int FCodigoEmpresa = 0;
    int FCodigoEstab = 0;
    rtl::TDateTime FDataInicial = 0;
    rtl::TDateTime FDataFinal = 0;
    std::string FIPIOutras;
    bool FEhLivroIPI = false;
    bool FIPIDetalhamento = false;
    bool FQuebrarPorAliquota = false;
    bool FEhSaida = false;
    // The producer's tables, valid until the next run.
    TnClientDataSetMem* FCdsCFOP = nullptr;
    TnClientDataSetMem* FCdsMovimentoIPI = nullptr;

private:
    void GerarMovimento();
    void GerarMovimentoNotas();
    void GerarMovimentoProdutos();
    std::unique_ptr<TnFisDPListarFisTotalMovimentoIPI> FDPListarMovimentoIPINotas;
    std::unique_ptr<TnFisDPListarMovimentoIPIProduto> FDPListarMovimentoIPIProdutos;
};
