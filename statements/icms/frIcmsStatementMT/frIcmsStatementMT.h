#pragma once
// The monthly ICMS statement of MT: for each establishment the initial data,
// stock, entries and exits by CFOP, assessment and payment, annexes I and II
// by municipality, the GI-ICMS by state, the GIA-ST, the exempt values, the
// means of production, the tax credits and the ICMS to pay, as the MT
// provider computes them.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "TnDeclaracaoEsqueleto.h"

class TfrIcmsStatementMT : public TnDeclaracaoEsqueleto {
public:
    using TnDeclaracaoEsqueleto::TnDeclaracaoEsqueleto;
    std::string Versao() override { return "[versao: 1.1.96.0]"; }

protected:
    std::string ClasseProvedor() const override { return "TnFisDPGerarICMSMT"; }
    std::unique_ptr<TnReportParams> CriarRegistro() override;
    // Step 4: the statement keeps no month end.
    bool EscreveDataFinal() const override { return false; }
    // Pattern D asked for only by the parameter's exact text "1".
    bool OmissaoPedida() const override;
    void PegarDataSets() override;
    void ImprimirBlocos() override;

private:
    // A block of the statement: the title, bands 16 and 18, the column
    // header (its captions written first), the rows, band 17.
    TnBloco Bloco(TnClientDataSet* ds, const std::string& titulo, int bandaColunas, int bandaLinha,
                  std::function<void()> legendas = {});
    // The assessment and GIA-ST form: a heading row shows no value; zero
    // rows are left out on request.
    void ImprimirApuracao(TnClientDataSet* ds, const std::string& titulo);
    void ImprimirDadosIniciais();
    void ImprimirEstoque();
    void ImprimirEntradaSaida();
    void ImprimirAnexo(TnClientDataSet* ds, const std::string& titulo);
    void ImprimirGIEntradas();
    void ImprimirGISaidas();
    void ImprimirIsencao();
    void ImprimirMeioProducao();
    void ImprimirCredFiscais();
    void ImprimirICMRecolher();

    TnClientDataSet *cdsApuracao = nullptr, *cdsEstoque = nullptr, *cdsDadosIniciais = nullptr, *cdsAnexoI = nullptr,
                    *cdsAnexoII = nullptr, *cdsEntradaSaida = nullptr, *cdsGI_ICMS_Ent = nullptr,
                    *cdsGI_ICMS_SAI = nullptr, *cdsGiaST = nullptr, *cdsIsencao = nullptr, *cdsMeioProducao = nullptr,
                    *cdsICMRecolher = nullptr, *cdsCredFiscais = nullptr;
};
