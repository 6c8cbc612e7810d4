#pragma once
// The monthly ICMS statement of SE: for each establishment the entries and
// exits by CFOP, each closed by the totals of its lines, then the tax debits,
// the tax credits and the balance, every summary line followed by its
// detail lines, as the SE provider computes them. Zero lines are left out by
// the provider, on the statement's request.
#include <memory>
#include <string>
#include <vector>

#include "TnDeclaracaoEsqueleto.h"
#include "TnQuadrosICMSSE.h"

class TfrIcmsStatementSE : public TnDeclaracaoEsqueleto {
public:
    using TnDeclaracaoEsqueleto::TnDeclaracaoEsqueleto;
    std::string Versao() override { return "[versao: 1.1.141.0]"; }

protected:
    std::string ClasseProvedor() const override { return "TnFisDPGerarICMSSE"; }
    // Step 2: no parameter record.
    std::unique_ptr<TnReportParams> CriarRegistro() override { return nullptr; }
    // Step 7d: the zero omission is the provider's.
    void MaisParametros() override;
    void PegarDataSets() override;
    void ImprimirBlocos() override;
    // Step 7h: a page end only between establishments, and only on pQuebra;
    // a change of company forces none.
    void DepoisEstabelecimento(bool haMais) override;
    // Step 10: the fetched datasets are freed with the run.
    bool LiberarDataSetsNoFim() const override { return true; }

private:
    void ImprimirEntradas();
    void ImprimirSaidas();
    void ImprimirCFOP(TnClientDataSet* ds, bool entradas);
    // The total line of a CFOP block, from the block's sums of its columns.
    void ImprimirTotal(const std::vector<double>& soma, int bandaLinha, int bandaColunas);
    void ImprimirOperacoes(TnQuadrosICMSSE::TQuadro q, const std::string& titulo);
    // One line of a quadro, summary or detail.
    void ImprimirOperacao(const TnQuadrosICMSSE::TOperacao& r, bool negrito);
    // A block's opening: the page ends first unless the title, a spacer and
    // the column header fit; then the title, the spacer and the header.
    void AbrirBloco(const std::string& titulo, int bandaColunas, bool testar);
    void ImprimirTitulo(const std::string& titulo);
    void ImprimirEspaco();
    // The row band, on a new page under the column header when it no longer fits.
    void ImprimirLinha(int bandaLinha, int bandaColunas);

    TnClientDataSet *cdsEntradas = nullptr, *cdsSaidas = nullptr;
    TnQuadrosICMSSE::TDados FQuadros;
};
