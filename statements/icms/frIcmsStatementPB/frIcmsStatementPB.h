#pragma once
// The monthly ICMS statement of PB: for each establishment the entries and
// exits by CFOP, the assessment in numbered lines (credits, presumed and
// programme credits, debits, the ICMS of the period, other information), the
// annual data, tax substitution, the Simples Nacional information and the
// state debits, as the PB provider computes them.
#include <string>

#include "TnDeclaracaoRegistroApuracao.h"

class TfrIcmsStatementPB : public TnDeclaracaoRegistroApuracao {
public:
    using TnDeclaracaoRegistroApuracao::TnDeclaracaoRegistroApuracao;
    std::string Versao() override { return "[versao: 1.1.93.0]"; }

protected:
    std::string ClasseProvedor() const override { return "TnFisDPGerarICMSPB"; }
    void PegarProprios() override;
    void ImprimirBlocos() override;
    // Step 7h: with pQuebra 1 each establishment after the first starts a
    // page; a new company alone does not.
    void DepoisEstabelecimento(bool haMais) override;

private:
    void ImprimirEntradas();
    void ImprimirSaidas();
    void ImprimirMovimento(bool entradas, const std::string& titulo);
    void ImprimirCabecalhoApuracao();
    void ImprimirBlocoApuracao(TnClientDataSet* ds, const std::string& titulo, bool subordinado);
    void ImprimirBlocoAgrupado(TnClientDataSet* ds, const std::string& titulo);
    void ImprimirDebitosEst();
    void ImprimirEspaco();
    // The texts of an assessment line: "03.Descr" and its value, or the
    // description alone for a heading line (no value).
    void TextosLinha(TnClientDataSet* ds);

    TnClientDataSet *cdsDadosAnuais = nullptr, *cdsInfSimples = nullptr, *cdsSubstTribut = nullptr,
                    *cdsOutrasInf = nullptr, *cdsCreditosPresum = nullptr, *cdsChequeHabit = nullptr,
                    *cdsChequeEduc = nullptr;
};
