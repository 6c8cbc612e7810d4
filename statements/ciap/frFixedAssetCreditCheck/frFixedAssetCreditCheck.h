#pragma once
// The check of the fixed-asset credit of the CIAP control: per establishment
// the assets the CIAP provider lists for the period, grouped by the
// installments of their rule, with the credit credited, not used and still
// to credit, and totals per group and establishment.
#include <memory>
#include <string>

#include "TnConferenciaCreditoCiap.h"

class TnTotalizador;

class TfrFixedAssetCreditCheck : public TnConferenciaCreditoCiap {
public:
    using TnConferenciaCreditoCiap::TnConferenciaCreditoCiap;

    std::string Versao() override { return "[versao: 1.1.25.0]"; }
    TnrwNomesUsados NomesDaDefinicao() const override;

private:
    TnPeriodoConferencia LerParametros() override;
    TnOpcoesCabecalho OpcoesCabecalho(const std::string& estabs) override;
    void OpcaoCiap(TnUtilCIAP& ciap) override;
    void Carregar(TnClientDataSet& ds) override;
    void ImprimirBens(TnClientDataSet& ds) override;
    int ParcelasAntes(const rtl::Variant& chave) const;
    // The columns' figures of a level (-1: the establishment's) in a band.
    void ImprimirTotal(const std::string& descricao, const TnTotalizador& t, int nivel, int banda);

    bool FImpressaoIndividual = true;
    bool FGeraCredCiapComp = false;
};
