#pragma once
// The annual declaration of a Simples Nacional company for a period (the
// DASN up to 2011, the DEFIS afterwards), for each company of the run: the
// identification, the company's economic and tax information with its
// exports and its partners' income, each establishment's information with
// its interstate movement and its municipalities, and the summary of each
// period of assessment, as the declaration provider gives its boxes.
#include <memory>
#include <string>

#include "Nfederal.h"
#include "TnClientDataSet.h"
#include "TnRelatorio.h"

class TfrDasn2008 : public TnRelatorio {
public:
    explicit TfrDasn2008(TnrwReport* _ARep);

    std::string Versao() override { return "[versao: 1.1.40.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    TnrwNomesUsados NomesDaDefinicao() const override;

private:
    void Imprimir() override;
    void ImprimirEmpresa();
    // The provider's boxes of the company, their orders and the links of the
    // boxes of an establishment and of a period to their masters.
    void CarregarQuadros();
    void DesligarQuadros();

    void ImprimirLinhaEmBranco();
    void ImprimirTitulo(const std::string& texto, bool separador, bool brancoAntes, bool brancoDepois);
    void ImprimirCampo(const std::string& rotulo, const std::string& valor, bool brancoAntes = false);
    // Fields by position; campoTitulo -1: none.
    void ImprimirQuadro(TnClientDataSet* tabela, int campoId, int campoValor, int campoTitulo = -1);
    void ImprimirQuadroMunicipio(TnClientDataSet* tabela);
    void ImprimirLinha3(const std::string& v1, const std::string& v2, const std::string& v3, const std::string& id);
    void ImprimirSocios();
    void ImprimirEstabelecimentos();
    void ImprimirResumo();

    rtl::TDateTime FDataInicial = 0, FDataFinal = 0;
    bool FListarCodigoAcesso = false;
    std::unique_ptr<Nfederal::TnProvedor> FProvedor;
    // The provider's tables (not owned).
    TnClientDataSet *cdsQI = nullptr, *cdsQIIGI = nullptr, *cdsQIIGII = nullptr, *cdsQIIGIII = nullptr;
    TnClientDataSet *cdsQIIIGI = nullptr, *cdsQIIIGII = nullptr, *cdsQIIIGIII = nullptr, *cdsQIIIGIV = nullptr;
    TnClientDataSet *cdsQIIIGV = nullptr, *cdsQIIIGVI = nullptr, *cdsQIIIGVII = nullptr;
    TnClientDataSet *cdsQIVGI = nullptr, *cdsQIVGII = nullptr;
    // The masters of the establishments' and the periods' boxes, made for
    // each company.
    std::unique_ptr<TDataSource> nDsQIIIGI, nDsQIVGI;
};
