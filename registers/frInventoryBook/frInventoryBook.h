#pragma once
// The production and stock register, text model (print model 176): each
// product's movement under its header line, the observations a line each.
#include "TnLivroEstoque.h"

class TfrInventoryBook : public TnLivroEstoque {
public:
    explicit TfrInventoryBook(TnrwReport* _ARep);

protected:
    int ModeloFixo() const override { return 0; }
    void AntesCabecalho() override { Rep()->LayoutOptionCode = 176; }
    bool ProvedoresPorPassada() const override { return true; }
    void NomesDoModelo(TnrwNomesUsados& n) const override;
    void IniciarProduto(bool primeiro) override;
    void ContinuarMovimento(bool primeiro) override;
    void FecharMovimento() override;
    void DepoisProdutos() override;
    void ImprimirObservacoes(TnClientDataSet* obs) override;
    void CabecalhoColunas(int tipoCabecalho) override;
};
