#pragma once
// The statements laid out as the state's assessment register (PB, and RN
// built from it): no parameter record, the variables written by name, the
// entries and exits by CFOP with their tax-substitution columns, the
// assessment lines of band 14 and the state debits of band 19. A statement
// holds its provider, its block order and how it spaces, fits and numbers
// its blocks.
#include <initializer_list>
#include <memory>
#include <string>

#include "TnDeclaracaoEsqueleto.h"

class TnDeclaracaoRegistroApuracao : public TnDeclaracaoEsqueleto {
public:
    using TnDeclaracaoEsqueleto::TnDeclaracaoEsqueleto;

protected:
    // Step 2: none; every variable is written by name.
    std::unique_ptr<TnReportParams> CriarRegistro() override { return nullptr; }
    // Step 7e: the datasets both statements read, then the statement's own.
    void PegarDataSets() final;
    virtual void PegarProprios() {}

    // The title of a block: pTexto, band 16.
    void ImprimirTitulo(const std::string& titulo);
    // The font of the CFOP row's value labels (band 11).
    void DefinirEstiloLinha(bool negrito);
    // A row by CFOP (entries or exits): the nine variables, its style, band 11.
    void ImprimirLinhaCFOP(bool entradas, bool negrito);
    // With zero omission asked for: the current row of ds has all of campos 0.
    bool Zerada(TnClientDataSet* ds, std::initializer_list<const char*> campos) const;
    // The state debits' rows, band 19 each; none is left out.
    void ImprimirLinhasDebitosEst();
    // An assessment line: pTexto1 and pValor1, band 14.
    void ImprimirLinha(const std::string& texto, const std::string& valor);

    // The datasets both statements read, fetched after each run.
    TnClientDataSet* Entradas() const { return cdsEntrada; }
    TnClientDataSet* Saidas() const { return cdsSaida; }
    TnClientDataSet* Debitos() const { return cdsDebito; }
    TnClientDataSet* Creditos() const { return cdsCredito; }
    TnClientDataSet* Icms() const { return cdsICMS; }
    TnClientDataSet* DebitosEst() const { return cdsDebitoEst; }

private:
    TnClientDataSet* cdsEntrada = nullptr;
    TnClientDataSet* cdsSaida = nullptr;
    TnClientDataSet* cdsDebito = nullptr;
    TnClientDataSet* cdsCredito = nullptr;
    TnClientDataSet* cdsICMS = nullptr;
    TnClientDataSet* cdsDebitoEst = nullptr;
};
