#pragma once
// The production and stock register, graphic model: each product's movement
// in a framed table under its header, the observations wrapped to their label.
#include "TnLivroEstoque.h"

class TfrInventoryBookGraphic : public TnLivroEstoque {
public:
    explicit TfrInventoryBookGraphic(TnrwReport* _ARep);

    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* Item) override { HabilitarAssinaturasTermos(Item); }

protected:
    int ModeloFixo() const override { return 1; }
    bool ConfirmaNaNuvem() const override { return true; }
    void NomesDoModelo(TnrwNomesUsados& n) const override;
    void IniciarProduto(bool primeiro) override;
    void ContinuarMovimento(bool primeiro) override;
    void FecharMovimento() override;
    void ImprimirObservacoes(TnClientDataSet* obs) override;
    void CabecalhoColunas(int tipoCabecalho) override;

private:
    // Band 13 with the table's side lines ending on its closing line.
    void FecharTabela();
};
