#pragma once
// The check of the accounting postings that the host's integration computes
// from an establishment's fiscal postings and their bills, without recording
// them: a line a posting (a repeat within the establishment left out), with
// its accounts and their names, value and history, and each company's totals.
#include <string>

#include "TnClientDataSet.h"
#include "TnConferenciaLancamentos.h"

class TfrAccountingPostingCheck : public TnConferenciaLancamentos {
public:
    explicit TfrAccountingPostingCheck(TnrwReport* _ARep);
    std::string Versao() override { return "[versao: 1.1.22.0]"; }
    TnrwNomesUsados NomesDaDefinicao() const override;

protected:
    const char* ClasseProvedor() const override { return "TnFisDPContabilizacao"; }
    bool ConfereSemEstabelecimentos() const override { return true; }
    void PrepararProvedor(TnpqPowerParam& p) override;
    void NovoEstabelecimento() override;
    void Executar(TnDMPowerParam& provedor, int n) override;
    void ImprimirLinha() override;

private:
    void CriarVerifExiste();
    bool LancamentoRepetido();

    // The postings printed for the establishment, by all they show.
    TnClientDataSetPtr curVerifExiste;
    std::string FChaveOrigem, FCodTabCtb, FChaveLcto;
};
