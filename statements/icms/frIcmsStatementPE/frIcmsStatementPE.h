#pragma once
// The monthly ICMS statement of PE: for each establishment that opted into
// the PE regime, the entries and exits by CFOP, the tax debits beside the
// tax credits and the balances beside the obligations to pay, as the
// provider of its assessment kind (SEF I or SEF II) computes them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "TnDeclaracaoEsqueleto.h"

class TfrIcmsStatementPE : public TnDeclaracaoEsqueleto {
public:
    explicit TfrIcmsStatementPE(TnrwReport* _ARep);
    std::string Versao() override { return "[versao: 1.0.0.0]"; }

protected:
    // None for the run; each establishment gets the provider of its
    // assessment kind (AntesProvedor).
    std::string ClasseProvedor() const override { return ""; }
    // No parameter record.
    std::unique_ptr<TnReportParams> CriarRegistro() override { return nullptr; }
    std::vector<std::string> VariaveisEmBranco() const override;
    void DepoisParametros() override;
    // Progress first, then the establishment's provider; one that did not
    // opt into the regime runs none and prints nothing.
    bool ProvedorPrimeiro() const override { return true; }
    void AntesProvedor() override;
    TnDMPowerParam* Provedor() override { return FOptante ? DM() : nullptr; }
    bool ImprimeEstabelecimento() override { return FOptante; }
    void PegarDataSets() override;
    void ImprimirBlocos() override;
    // A new page only by pQuebra; a new company forces none.
    void DepoisEstabelecimento(bool haMais) override;

private:
    std::string ClasseApuracao() const;
    void CriarDMApuracao();
    void ImprimirTituloRegistro(bool entradas);
    void ImprimirMovimento(bool entradas);
    void ImprimirEntradas() { ImprimirMovimento(true); }
    void ImprimirSaidas() { ImprimirMovimento(false); }
    void JuntarDebitoCredito(TnClientDataSet* lista, bool direita);
    void JuntarApuracaoObrigacao(TnClientDataSet* lista, bool direita);
    void ImprimirDuasColunas(TnClientDataSet* ds, const TLadoPar& direita, const std::string& titulo1,
                             const std::string& titulo2, int bandaFim);
    void ImprimirDebitoCredito();
    void ImprimirApuracaoObrigacao();
    void LimparValores();

    // The sides of the two-column blocks: the first list on the left, the
    // second on the right.
    static const TLadoPar kEsquerda, kCredito, kObrigacao;

    TnClientDataSet *cdsEntradas = nullptr, *cdsSaidas = nullptr, *cdsDebitos = nullptr, *cdsCreditos = nullptr,
                    *cdsApuracao = nullptr, *cdsObrigacoes = nullptr;
    // The work tables of the two-column blocks, the establishment's own.
    std::unique_ptr<TnClientDataSet> cdsDebitoCredito, cdsApuracaoObrigacao;
    std::int16_t FTipo = 0;
    bool FOptante = false;
};
