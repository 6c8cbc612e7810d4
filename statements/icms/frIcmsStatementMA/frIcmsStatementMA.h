#pragma once
// The monthly ICMS statement of MA: for each establishment the entries and
// exits by CFOP, the freight documents (CTRC) of entries and exits, the exits
// by invoice pad, the tax assessment and the payments, as the MA provider
// computes them.
#include <memory>
#include <string>
#include <vector>

#include "TnDeclaracaoEsqueleto.h"

class TfrIcmsStatementMA : public TnDeclaracaoEsqueleto {
public:
    using TnDeclaracaoEsqueleto::TnDeclaracaoEsqueleto;
    std::string Versao() override { return "[versao: 1.1.96.0]"; }

protected:
    std::string ClasseProvedor() const override { return "TnFisDPGerarICMSMA"; }
    std::unique_ptr<TnReportParams> CriarRegistro() override;
    void PegarDataSets() override;
    void ImprimirBlocos() override;

private:
    // A block of MA: band 17, the title, the header band and band 16, then
    // a row band for each row; no fit test and no closing band.
    TnBloco BlocoMA(TnClientDataSet* ds, const std::string& titulo, int bandaCabecalho, int bandaLinha);
    void ImprimirMovimento(const std::string& titulo, TnClientDataSet* ds);
    void ImprimirTalao();
    void ImprimirApuracao();
    void ImprimirRecolhimento();

    // The provider's memory tables, read through the plain dataset operations.
    TnClientDataSet *MemEntrada = nullptr, *MemSaida = nullptr, *MemConFreteEnt = nullptr, *MemConFreteSai = nullptr;
    TnClientDataSet *cdsApuracao = nullptr, *cdsRecolhimento = nullptr, *cdsTalao = nullptr;
};
