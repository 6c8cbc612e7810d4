#pragma once
// The ES DOT provider, linked by the reports that use it: for a company,
// establishment and period, the DOT operation codes with their values in
// print order and, on request, their values by municipality.
#include <memory>

#include "TnClientDataSet.h"
#include "Types.h"

class TnFisDPListarDadosICMSESDOT {
public:
    TnFisDPListarDadosICMSESDOT();
    ~TnFisDPListarDadosICMSESDOT();
    TnFisDPListarDadosICMSESDOT(const TnFisDPListarDadosICMSESDOT&) = delete;
    TnFisDPListarDadosICMSESDOT& operator=(const TnFisDPListarDadosICMSESDOT&) = delete;

    int CodigoEmpresa = 0;
    int CodigoEstab = 0;
    rtl::TDateTime DataInicial = 0;
    rtl::TDateTime DataFinal = 0;
    bool ListarDetalhamento = false;

    // Both belong to the provider.
    TnClientDataSet* Operacoes() const { return FOperacoes.get(); }
    TnClientDataSet* Detalhe() const { return FDetalhe.get(); }

    void Executar();

private:
    std::unique_ptr<TnClientDataSet> FOperacoes, FDetalhe;
};
