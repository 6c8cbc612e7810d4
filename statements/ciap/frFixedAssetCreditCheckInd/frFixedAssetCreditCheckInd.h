#pragma once
// The check of the fixed-asset credit held in an indexing currency: per
// establishment each asset the CIAP provider lists for a month, with its
// monthly credit in the currency and the variation of its balance to credit
// between the quotations of two months, and the establishment's total.
#include <memory>
#include <string>

#include "TnConferenciaCreditoCiap.h"

class TfrFixedAssetCreditCheckInd : public TnConferenciaCreditoCiap {
public:
    using TnConferenciaCreditoCiap::TnConferenciaCreditoCiap;

    std::string Versao() override { return "[versao: 1.1.25.0]"; }
    TnrwNomesUsados NomesDaDefinicao() const override;

private:
    TnPeriodoConferencia LerParametros() override;
    TnOpcoesCabecalho OpcoesCabecalho(const std::string& estabs) override;
    void OpcaoCiap(TnUtilCIAP& ciap) override;
    void ImprimirBens(TnClientDataSet& ds) override;

    // The first days of the two months whose quotations the variation of
    // the balance compares, pDataAnterior's and pDataAtual's (0 for a month
    // not given): read with the parameters, once a pass.
    rtl::TDateTime FCotacaoInicial = 0;
    rtl::TDateTime FCotacaoFinal = 0;
    bool FIgnoraRegistro = false;
    bool FConsiderarBaixados = false;
};
