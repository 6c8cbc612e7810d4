#pragma once
// The monthly ICMS statement of RN: for each establishment the entries and
// exits by CFOP, the debit, credit, assessment and ICMS lists and the state
// debits, as the RN provider computes them. Laid out as PB's, but it never
// tests a fit nor ends a page itself: the writer alone breaks pages.
#include <string>

#include "TnDeclaracaoRegistroApuracao.h"
#include "TnQuadrosICMSRN.h"

class TfrIcmsStatementRN : public TnDeclaracaoRegistroApuracao {
public:
    using TnDeclaracaoRegistroApuracao::TnDeclaracaoRegistroApuracao;
    std::string Versao() override { return "[versao: 1.1.88.0]"; }

protected:
    std::string ClasseProvedor() const override { return "TnFisDPGerarICMSRN"; }
    void PegarProprios() override;
    void ImprimirBlocos() override;
    // Step 7h: the establishments run on, whatever pQuebra says.
    void DepoisEstabelecimento(bool) override {}

private:
    void ImprimirEntradas();
    void ImprimirSaidas();
    void ImprimirMovimento(bool entradas, const std::string& titulo);
    void ImprimirCabecalhoApuracao();
    void ImprimirDebito();
    void ImprimirCredito();
    void ImprimirApuracao();
    void ImprimirICMS();
    // One of the four lists, in the form of the assessment and ICMS quadros;
    // comEstilo: its TipoReg 1 rows print bold.
    TnFormaQuadro<TnQuadrosICMSRN::TLinha> FormaLista(const std::string& titulo, bool comEstilo);
    TnQuadrosICMSRN Quadros() { return {Blocos(), {cdsApuracao, Icms()}}; }
    void ImprimirDebitosEst();
    void ImprimirEspaco() { RepPrintSection(17); }
    void DefinirEstiloValor(bool negrito);

    TnClientDataSet* cdsApuracao = nullptr;
};
