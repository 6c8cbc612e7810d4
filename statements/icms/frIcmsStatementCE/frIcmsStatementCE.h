#pragma once
// The monthly ICMS statement of CE: for each establishment the entries and
// the exits summarised by CFOP, the tax calculation, the state debits and the
// tax substitution, as the CE provider computes them.
#include <memory>
#include <string>
#include <vector>

#include "TnDeclaracaoEsqueleto.h"

class TfrIcmsStatementCE : public TnDeclaracaoEsqueleto {
public:
    using TnDeclaracaoEsqueleto::TnDeclaracaoEsqueleto;
    std::string Versao() override { return "[versao: 1.1.100.0]"; }

protected:
    std::string ClasseProvedor() const override { return "TnFisDPGerarICMSCE"; }
    // Step 2: no record; the layout variables go through the report's
    // parameter set.
    std::unique_ptr<TnReportParams> CriarRegistro() override { return nullptr; }
    void PegarDataSets() override;
    void ImprimirBlocos() override;
    // Step 7h: the establishments run on, whatever pQuebra and the company.
    void DepoisEstabelecimento(bool) override {}

private:
    void ImprimirTitulo(const std::string& titulo);
    // Band 17, only while two of it still fit.
    void ImprimirEspaco();
    // The line's band, then the spacer when it was the dataset's last row.
    int ImprimirLinhaBloco(TnClientDataSet* ds, int banda);
    void ImprimirEntradas();
    void ImprimirSaidas();
    // A summary by CFOP: its base from its own field, a line left out on
    // request when its fields zeros are all zero; tituloSemLinhas: the title
    // prints even without a line under it.
    void ImprimirResumo(TnClientDataSet* ds, const std::string& titulo, const std::string& campoBase,
                        std::vector<std::string> zeros, bool tituloSemLinhas);
    void ImprimirOperacoes(TnClientDataSet* ds, const std::string& titulo);
    void ImprimirDebitosEst();

    TnClientDataSet *cdsEntrada = nullptr, *cdsSaida = nullptr, *cdsImposto = nullptr, *cdsDebito = nullptr,
                    *cdsSubstTrib = nullptr;
};
