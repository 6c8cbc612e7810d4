#pragma once
// The monthly ICMS statement of RO: for each establishment the entries and
// exits by CFOP, the assessment, the stock and inventory, the complementary
// information, the anticipated tax credit and the state debits, as the RO
// provider computes them.
#include <memory>
#include <string>

#include "TnDeclaracaoEsqueleto.h"
#include "TnQuadrosICMSRO.h"

class TfrIcmsStatementRO : public TnDeclaracaoEsqueleto {
public:
    using TnDeclaracaoEsqueleto::TnDeclaracaoEsqueleto;
    std::string Versao() override { return "[versao: 1.1.96.0]"; }

protected:
    std::string ClasseProvedor() const override { return "TnFisDPGerarICMSRO"; }
    std::unique_ptr<TnReportParams> CriarRegistro() override;
    void PegarDataSets() override;
    void ImprimirBlocos() override;

private:
    void ImprimirEntradas();
    void ImprimirSaidas();
    void ImprimirApuracao(const std::string& titulo);
    void ImprimirEstoque();
    void ImprimirInfCompl();
    void ImprimirCredFisAnt();
    void ImprimirDebitosEst();

    TnQuadrosICMSRO Quadros() { return {Blocos(), FQuadros}; }

    TnClientDataSet *cdsEntEstado = nullptr, *cdsEntOutEstado = nullptr, *cdsEntExterior = nullptr,
                    *cdsSaiEstado = nullptr, *cdsSaiOutEstado = nullptr, *cdsSaiExterior = nullptr,
                    *cdsDebEstadual = nullptr;
    TnQuadrosICMSRO::TDados FQuadros;
};
