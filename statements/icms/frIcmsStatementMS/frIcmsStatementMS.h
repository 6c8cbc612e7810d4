#pragma once
// The monthly ICMS statement of MS: for each establishment the initial data,
// the entries and exits by state, the assessment, the tax-substitution
// assessment, the rate difference, the tax to pay and the stock, assets,
// liabilities and income statement lists, as the MS provider computes them
// (it also leaves out the zero lines when the user asks).
#include <memory>
#include <string>

#include "TnDeclaracaoEsqueleto.h"

class TfrIcmsStatementMS : public TnDeclaracaoEsqueleto {
public:
    using TnDeclaracaoEsqueleto::TnDeclaracaoEsqueleto;
    std::string Versao() override { return "[versao: 1.1.118.0]"; }

protected:
    std::string ClasseProvedor() const override { return "TnFisDPGerarICMSMS"; }
    // Step 2: no parameter record.
    std::unique_ptr<TnReportParams> CriarRegistro() override { return nullptr; }
    // Step 7d: the zero lines are the provider's to leave out.
    void MaisParametros() override;
    void PegarDataSets() override;
    void ImprimirBlocos() override;
    // Step 7h: a page end after each establishment but the last; a change of
    // company forces nothing.
    void DepoisEstabelecimento(bool haMais) override;
    // Step 9: the header of the block under way, as it printed.
    void DepoisCabecalho() override;
    // Step 10: the fetched datasets freed with the provider.
    bool LiberarDataSetsNoFim() const override { return true; }

private:
    // A titled block: its title, a spacer, the column header, the lines.
    TnBloco Titulado(TnClientDataSet* ds, const std::string& titulo, int bandaColunas, int bandaLinha);
    void ImprimirTitulo(const std::string& titulo);
    void ImprimirEspaco();
    void ImprimirDadosIniciais();
    void ImprimirEstado(TnClientDataSet* ds, const std::string& titulo);
    void ImprimirEntradas();
    void ImprimirSaidas();
    void ImprimirLista(TnClientDataSet* ds, const std::string& titulo, int bandaTitulo = 13);
    void ImprimirApuracao();
    void ImprimirApuracaoST();
    void ImprimirDifAliquota();
    void ImprimirImpostoRecolher();
    void ImprimirEstoques();
    void ImprimirAtivo();
    void ImprimirPassivo();
    void ImprimirDRE();

    // What the repeated header of bands 12 and 13 shows: the line band's own
    // variables hold the row under way.
    std::string FTextoCabecalho;
    bool FCabecalhoNegrito = false;

    TnClientDataSet *cdsContrib = nullptr, *cdsEntradas = nullptr, *cdsImpostoRecolher = nullptr,
                    *cdsApuracao = nullptr, *cdsSubTributaria = nullptr, *cdsDifAliq = nullptr, *cdsSaidas = nullptr,
                    *cdsEstoques = nullptr, *cdsAtivo = nullptr, *cdsPassivo = nullptr, *cdsDRE = nullptr;
};
