#pragma once
// The ICMS assessment book of RS for Simples companies: the first-generation
// book for the periods under a Simples regime of RS, with the RS Simples
// quadros (summary, ICMS to pay, own debts overdue) in place of the summary.
#include <memory>

#include "IcmsRS.h"
#include "TnLivroApuracaoICMS.h"

class TfrIcmsLedgerRSSimples : public TnLivroApuracaoICMS {
public:
    explicit TfrIcmsLedgerRSSimples(TnrwReport* _ARep);
    ~TfrIcmsLedgerRSSimples() override;
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* Item) override;
    TnrwNomesUsados NomesDaDefinicao() const override;

protected:
    bool PrimeiraLinhaSemQuebra() const override { return true; }
    void ValidarParametros() override;
    void InicioPassada() override;
    std::vector<TnPeriodoLivro> Periodos() override;
    void DepoisEstabelecimento() override;
    void ImprimirPeriodo() override;
    void LiberarModulos() override;
    void FimPassada() override;

private:
    std::unique_ptr<TnDMPowerParam> FDMICMSRSSimples;
    TnOpcaoICMSEstado FOpcao;
    TnQuadrosSimplesRS FQuadros;
    rtl::TDateTime FUltimoFinal = 0;  // the establishment's last assessed period's end
};
