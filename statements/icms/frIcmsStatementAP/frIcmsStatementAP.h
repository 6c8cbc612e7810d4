#pragma once
// The monthly ICMS statement of AP: for each establishment with a state
// assessment in the month, the blocks of the DIAP as its provider computes
// them; an establishment without one is a warning in the message list.
#include <functional>
#include <string>

#include "TnDeclaracaoICMS.h"

class TfrIcmsStatementAP : public TnDeclaracaoICMS {
public:
    using TnDeclaracaoICMS::TnDeclaracaoICMS;
    std::string Versao() override { return "[versao: 1.0.0.0]"; }

protected:
    std::string ClasseProvedor() const override { return "TnFisDPGerarDIAP"; }
    void LerParametros() override;
    void EscreverDataFinal() override;
    bool DataProvedorUmaVez() const override { return true; }
    bool ProvedorPrimeiro() const override { return true; }
    bool ImprimeEstabelecimento() override;
    void PegarDataSets() override;
    void ImprimirBlocos() override;
    bool LiberarDataSetsNoFim() const override { return false; }

private:
    struct TBloco {
        int Grupo, Colunas, Linha;
        const char* Titulo;
    };
    void Titulo(const TBloco& b);
    // inicio: at each row, before the zero test; zerada: the row's amounts
    // are all zero; linha: fills the line and says whether its band prints.
    void Bloco(TnClientDataSet* d, const TBloco& b, const std::function<bool()>& zerada,
               const std::function<bool()>& linha, const std::function<void()>& inicio = {});

    TnClientDataSet *cdsDadosDIAP = nullptr, *cdsEstoque = nullptr, *cdsEntradas = nullptr, *cdsSaidas = nullptr,
                    *cdsApuracao = nullptr, *cdsOutrosCred = nullptr, *cdsAnexoI = nullptr, *cdsAnexoII = nullptr,
                    *cdsIsenRed = nullptr, *cdsGIICMSEnt = nullptr, *cdsGIICMSSai = nullptr, *cdsOperacSubs = nullptr,
                    *cdsDetalhaDI = nullptr, *cdsTotaisDI = nullptr, *cdsRecolhimento = nullptr;
};
