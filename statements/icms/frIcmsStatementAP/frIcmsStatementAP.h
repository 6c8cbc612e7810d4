#pragma once
// The monthly ICMS statement of AP: for each establishment with a state
// assessment in the month, the blocks of the DIAP as its provider computes
// them; an establishment without one is a warning in the message list.
#include <string>
#include <vector>

#include "TnDeclaracaoICMS.h"

class TfrIcmsStatementAP : public TnDeclaracaoComApuracao {
public:
    using TnDeclaracaoComApuracao::TnDeclaracaoComApuracao;
    std::string Versao() override { return "[versao: 1.0.0.0]"; }

protected:
    std::string ClasseProvedor() const override { return "TnFisDPGerarDIAP"; }
    std::vector<std::string> VariaveisEmBranco() const override;
    void PegarDataSets() override;
    void ImprimirBlocos() override;

private:
    // A block of the DIAP: its group and title, the column header band, the
    // line band, the line's columns and the fields of its zero test.
    TnBloco Bloco(TnClientDataSet* d, int grupo, int colunas, int linha, const char* titulo,
                  std::vector<TnColunaBloco> campos, std::vector<std::string> zeros = {});

    TnClientDataSet *cdsDadosDIAP = nullptr, *cdsEstoque = nullptr, *cdsEntradas = nullptr, *cdsSaidas = nullptr,
                    *cdsApuracao = nullptr, *cdsOutrosCred = nullptr, *cdsAnexoI = nullptr, *cdsAnexoII = nullptr,
                    *cdsIsenRed = nullptr, *cdsGIICMSEnt = nullptr, *cdsGIICMSSai = nullptr, *cdsOperacSubs = nullptr,
                    *cdsDetalhaDI = nullptr, *cdsTotaisDI = nullptr, *cdsRecolhimento = nullptr;
};
