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
    using TnDeclaracaoRoteiroProprio::TnDeclaracaoRoteiroProprio;
    std::string Versao() override { return "[versao: 1.0.0.0]"; }

protected:
    std::string ClasseProvedor() const override { return "TnFisDPDemonstrativoSPEDPadrao"; }
    void LerParametros() override;
    bool UltimoArgumentoCabecalho() const override { return true; }
    void AntesEstabelecimento(int) override;
    void CarregarDM() override;
    void ImprimirBlocos() override;

private:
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
