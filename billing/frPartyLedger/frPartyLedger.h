#pragma once
// The ledger of trade bills by person (book 18 unless told): for the
// customers (receivable) or the suppliers (payable) of each establishment,
// or of each company, sub-period by sub-period, every person with movement
// with its opening balance, one line for each bill, payment and discount
// in the debit and credit columns and the running balance; the totals of
// the sub-period; the persons with only an opening balance when asked; the
// page without movement for a sub-period with nobody. The figures are the
// trade-bills provider's.
#include <memory>
#include <string>
#include <vector>

#include "TnClientDataSet.h"
#include "TnDMPowerParam.h"
#include "TnLivro.h"

class TnTotalizador;

class TfrPartyLedger : public TnLivro {
public:
    explicit TfrPartyLedger(TnrwReport* _ARep);
    ~TfrPartyLedger() override;

    std::string Versao() override { return "[versao: 1.1.4.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* Item) override { HabilitarAssinaturasTermos(Item, false); }

protected:
    void NomesDoLivro(TnrwNomesUsados& n) const override;
    void LerParametros() override;
    bool TermoDaFaixaPedida() const override { return true; }
    bool AvisaNumeracao() const override { return false; }
    bool LegendaEmBrancoDestacada() const override { return false; }
    int TipoLivro() const override { return ParamInteiro("pTipoLivro", 18); }
    std::string TextoTipoLivro() const override { return RepParam("pTipoLivro"); }
    std::string TituloDoLivro() const override;
    std::vector<TnPeriodoLivro> Periodos() override { return PeriodosDoTipo(FTotalizacao); }
    void PrepararPassada() override;
    void AntesEstabelecimento() override;
    void PrepararPeriodo() override;
    void ImprimirPeriodo() override;
    void ImprimirCabecalhoColunas() override {
        RepPrintSection(8);
        RepPrintSection(9);
    }

private:
    // The movements of the sub-period, one for each bill, run of payments
    // and discount, from the provider's instalment rows.
    void MontarMovimento();
    void ImprimirSoComSaldo();
    void ImprimirRazao();
    void ImprimirCabecalhoPessoa();
    void ImprimirSaldoAnterior(double saldo);
    void ImprimirTotais();
    void NovosTotais();
    void LinhaDeTotal(const std::string& titulo, double valor);
    // A value as the ledger shows it: negative in parentheses, the closing
    // one in the mark's variable.
    std::string Valor(double v, const std::string& marca);
    bool Clientes() const { return FTipoPessoa == 2; }

    int FModelo = 0;
    int FTipoPessoa = 0;
    int FTotalizacao = 3;
    bool FImprimirSemMovimento = false;
    bool FPorEstabelecimento = true;
    bool FMultiplaSelecaoFilial = false;
    // Nothing has printed in the sub-period yet.
    bool FImpSemMov = true;
    std::unique_ptr<TnDMPowerParam> ADM;
    TnClientDataSet* cdsRangePessoa = nullptr;
    TnClientDataSet* cdsDuplicata = nullptr;
    TnClientDataSet* cdsParcela = nullptr;
    TnClientDataSetPtr cdsMovimento;
    // The sub-period's totals: bills, payments, discounts, opening balances.
    std::unique_ptr<TnTotalizador> FTotal;
};
