#pragma once
// The SPED standard statement of a month: for each establishment the
// summaries of the exit and entry documents, the E registers of the own
// operations and, for each ICMS sub-assessment the company keeps for the
// establishment, its 1920 registers. Each block prints as many columns as
// its dataset has fields, headed by the fields' display names.
#include <string>

#include "TnDeclaracaoICMS.h"

class TfrSpedStandardStatement : public TnDeclaracaoRoteiroProprio {
public:
    explicit TfrSpedStandardStatement(TnrwReport* _ARep);
    std::string Versao() override { return "[versao: 1.0.0.0]"; }

protected:
    std::string ClasseProvedor() const override { return "TnFisDPDemonstrativoSPEDPadrao"; }
    void LerOpcoes() override;
    TArgsCabecalho ArgumentosCabecalho() const override;
    void AntesEstabelecimento(int) override;
    void MaisParametros() override { Indicar(*DM(), FIndSubApuracao); }
    void ImprimirBlocos() override;

private:
    // The assessment kind and the sub-assessment's indicator.
    static void Indicar(TnDMPowerParam& dm, const std::string& indicador);
    // A sub-assessment's own provider, run as the run's is with its indicator.
    void Carregar(TnDMPowerParam* dm, const std::string& indicador) const;
    void Bloco(int tipo, TnDMPowerParam* dm);
    void Separador();

    TnClientDataSet* FcdsDadosResumoICMS = nullptr;
    TnClientDataSet* FcdsDadosResumoAjuste = nullptr;
    TnClientDataSet* FcdsDadosBlocoE = nullptr;
    TnClientDataSet* FcdsDadosBloco1900 = nullptr;
    int FIndexInicial = 0;
    bool FImprimeTituloGeral = true;
    std::string FIndSubApuracao;
    // mm/yyyy of the month asked for.
    std::string FMes;
};
