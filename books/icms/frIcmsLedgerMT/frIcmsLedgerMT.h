#pragma once
// The ICMS assessment book of MT: the second-generation book with the MT
// assessment, its option check and its manual other operations.
#include "TnLivroApuracaoICMS2.h"

class TfrIcmsLedgerMT : public TnLivroApuracaoICMS2 {
public:
    explicit TfrIcmsLedgerMT(TnrwReport* _ARep);
    std::string Versao() override { return "[versao: 1.1.99.0]"; }

protected:
    void ValidarOpcaoEstabelecimentos() override;
    void CriarCurOutraOperacao() override;
    void ImprimirOutrasOperacoes(double codigo) override;
};
