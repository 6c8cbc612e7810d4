#pragma once
// The production and stock register (book type 4) on the book protocol, as
// both print models share it: per establishment and a range of whole months,
// every product with its previous balance, its stock movement and its entry
// and exit totals, then the book's observations; the page without movement
// and the blank back page; an establishment whose stock control starts
// after the range is warned of and passed over. The figures come from the
// movement provider; the book sums only each product's entries and exits.
// A model gives its bands and objects through the hooks below.
#include <memory>
#include <string>
#include <vector>

#include "TStringList.h"
#include "TnClientDataSet.h"
#include "TnDMPowerParam.h"
#include "TnLivro.h"

class TnLivroEstoque : public TnLivro {
public:
    explicit TnLivroEstoque(TnrwReport* _ARep);
    ~TnLivroEstoque() override;

    std::string Versao() override { return "[versao: 1.1.31.0]"; }

protected:
    // ---- what each model gives ----
    // Its bands, objects and variables beyond the shared ones.
    virtual void NomesDoModelo(TnrwNomesUsados& n) const = 0;
    // The product's header and the head of its movement, up to the selection
    // of its movement (SelecionarMovimento); primeiro: the establishment's
    // first product.
    virtual void IniciarProduto(bool primeiro) = 0;
    // The product's movement goes on on a new page; primeiro: before its
    // first movement line.
    virtual void ContinuarMovimento(bool primeiro) = 0;
    // After the product's last movement line, its totals (ImprimirTotais).
    virtual void FecharMovimento() = 0;
    // After the establishment's last product, before the page without movement.
    virtual void DepoisProdutos() {}
    // The observations of the book control, a row each (column Texto).
    virtual void ImprimirObservacoes(TnClientDataSet* obs) = 0;
    // The column header under the page header, by FTipoCabecalho.
    virtual void CabecalhoColunas(int tipoCabecalho) = 0;
    // The providers are made anew in every pass (false: kept for both).
    virtual bool ProvedoresPorPassada() const { return false; }

    // ---- for the models ----
    // Bands that fit together under the print position (PrintTop, GetSections).
    bool Cabem(const std::vector<int>& bandas);
    // The page ends, unless the host suppresses page ends.
    void FimDePagina();
    // Selects the current product's movement, on its first line; true when
    // it has any.
    bool SelecionarMovimento();
    // The establishment has no movement in its range (with no product selected).
    bool MovimentoVazio() const { return cdsMovim->IsEmpty(); }
    // The product header's previous balance as a continuation ("Continuação...",
    // the label "labelSaldoAnt" hidden) while band prints.
    void ImprimirContinuacao(int banda);
    // The product's entry and exit totals in band.
    void ImprimirTotais(int banda);

private:
    void NomesDoLivro(TnrwNomesUsados& n) const final;
    std::string NomeDataInicial() const final { return "pCompetInicial"; }
    std::string NomeDataFinal() const final { return "pCompetFinal"; }
    rtl::TDateTime LerData(const std::string& nome, bool final) const final;
    std::string TextoCancelamento() const final { return "Processo cancelado pelo usuário."; }
    bool PassarEstabelecimento() final;
    void InicioPassada() final;
    void FimPassada() final;
    std::vector<TnPeriodoLivro> Periodos() final;
    void AntesEstabelecimento() final;
    void PrepararPeriodo() final;
    void ImprimirPeriodo() final;
    void ImprimirCabecalhoColunas() final { CabecalhoColunas(FTipoCabecalho); }
    void AntesSemMovimentacao() final;
    TnDiagonal DiagonalSemMovimento() const final;
    bool ConteudoReaproveitado() const final { return true; }
    int EstadoDoConteudo() const final { return FTipoCabecalho; }
    void RestaurarEstadoDoConteudo(int tipo) final { FTipoCabecalho = tipo; }

    void LerMovimento();
    void ImprimirProduto(bool primeiro);
    void ImprimirLinhaMovimento();

    struct TotalProduto {
        double Quantidade = 0, Valor = 0, ValorIPI = 0;
    };

    std::unique_ptr<TnDMPowerParam> FDM;
    std::unique_ptr<TnDMPowerParam> FDMObs;
    TnClientDataSet* cdsProduto = nullptr;
    TnClientDataSet* cdsMovim = nullptr;
    int ixPRO_CodigoProduto = 0, ixPRO_ReferenProduto = 0, ixPRO_DescrProduto = 0, ixPRO_UnidadeMedida = 0,
        ixPRO_CodigoNCM = 0, ixPRO_SaldoAnt = 0;
    int ixMOV_NumeroNF = 0, ixMOV_EspecieNF = 0, ixMOV_SerieNF = 0, ixMOV_SubSerieNF = 0, ixMOV_DataLctoFis = 0,
        ixMOV_ContaCtb = 0, ixMOV_CodigoCFOP = 0, ixMOV_Origem = 0, ixMOV_TipoEstoque = 0, ixMOV_Valor = 0,
        ixMOV_ValorIPI = 0, ixMOV_Saldo = 0, ixMOV_Quantidade = 0;
    int FCasasDec = 0;
    std::string FDisplayFormat;
    bool FUsaReferencia = false;
    int FTipoCabecalho = 1;
    // The page without movement of an establishment that has products.
    bool FSemMovimento = false;
    TotalProduto FTotalEnt, FTotalSai;
};
