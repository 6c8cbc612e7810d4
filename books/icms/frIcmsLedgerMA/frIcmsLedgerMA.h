#pragma once
// The ICMS assessment book of MA: the second-generation book with the MA
// assessment, without option check or manual operations.
#include "TnLivroApuracaoICMS2.h"

class TfrIcmsLedgerMA : public TnLivroApuracaoICMS2 {
public:
    explicit TfrIcmsLedgerMA(TnrwReport* _ARep) : TnLivroApuracaoICMS2(_ARep) {
        PerfilICMS2().ClasseApuracao = "TnFisDPGerarICMSMA";
        PerfilICMS2().ChaveOrigemDebito = "FI-ICMSMAFIEF";
        PerfilICMS().EstadoDosQuadros = "MA";
    }
    std::string Versao() override { return "[versao: 1.1.96.0]"; }

protected:
    bool CFOPComoTexto() const override { return true; }
};
