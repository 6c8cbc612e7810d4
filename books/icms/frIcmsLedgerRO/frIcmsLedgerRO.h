#pragma once
// The ICMS assessment book of RO: the entries and exits of the state's
// provider in six datasets by origin, grouped by the first five characters of
// the CFOP with the register's description and account, the 27xxx assessment
// with the manual other operations under its lines, and the state debits to pay.
#include "TnLivroApuracaoICMS5BA.h"

class TfrIcmsLedgerRO : public TnLivroApuracaoICMS5BA {
public:
    explicit TfrIcmsLedgerRO(TnrwReport* _ARep);
    std::string Versao() override { return "[versao: 1.1.99.0]"; }

protected:
    TnOutraOperacaoICMS5 DefinicaoOutraOperacao() const override {
        return {"OUTRAOPERACAOICMSRO", {{27000, 27025}, {27030, 27045}, {27095, 27120}}, "OR ("};
    }
    void GetDMs() override;
    void ImprimirMovimento() override;
    void ImprimirApuracaoEstado() override;
    void ImprimirOutrasOperacoes(double codigo) override;
    void ImprimirCabecalhoColunas() override;

private:
    void ImprimirMovimentoRO(bool entradas);
    // The CFOP lines of one origin's dataset, added into the block's totals.
    void ImprimirQuadroRO(TnClientDataSet* cds);
    void ImprimirGrupoApuracao(const std::string& titulo, double de, double ate);
    bool ComMovimento(bool entradas) const;

    // The provider's: entries, then exits, each in the state, other states, abroad.
    TnClientDataSet* cdsMovimento[6] = {};
    TnClientDataSet* cdsApuracaoRO = nullptr;
    TnClientDataSet* cdsDebEstadual = nullptr;
    // The block's totals: in the state, other states, abroad, and all.
    TRecTotalICMS FTotais[3], FTotalGeral;
};
