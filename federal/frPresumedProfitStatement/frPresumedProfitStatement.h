#pragma once
// The presumed-profit statement of PIS/Pasep, COFINS, IRPJ and CSLL: for each
// row of the establishments cursor whose company has periods assessed for
// presumed profit (tax types 31, 39 and 40) in the range, the lines of the
// provider TnFisDPGerarLucroPresumido, run once a tax up to the company's last
// assessed period; the months it shows printed four to a line, one a sheet,
// or, without any, the bare descriptions.
#include <memory>
#include <string>
#include <vector>

#include "TnClientDataSet.h"
#include "TnDMPowerParam.h"
#include "TnImpressorBlocos.h"
#include "TnRelatorio.h"

class TfrPresumedProfitStatement : public TnRelatorio {
public:
    explicit TfrPresumedProfitStatement(TnrwReport* _ARep);

    std::string Versao() override { return "[versao: 1.1.6.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamEnter(rtl::TObject*, TnpqParamItem*) override {}
    void DoParamExit(rtl::TObject*, TnpqParamItem*) override {}
    TnrwNomesUsados NomesDaDefinicao() const override;

private:
    struct TPeriodo {
        std::string Campo;
        std::string Display;
    };

    void Imprimir() override;
    // Under the page header: the column headers of the tax being printed.
    void AposCabecalho() override;
    void CarregarPeriodoApurado();
    void ImprimirCabecalhoColunas();
    void ImprimirImposto(int codigo, bool combinada);
    std::string TextoLinha() const;
    void Estilo(std::initializer_list<const char*> etiquetas);
    // The single-column line of the current row, the value of campo (none:
    // no value).
    void ImprimirLinhaUnica(const TPeriodo* periodo);
    void ImprimirLadoALado();
    TnMesesBloco Meses(const std::string& prefixo, bool legendas) const;

    int FIndex = -1;
    bool FImpFichaIndiv = false;
    bool FTemPeriodoAp = false;
    bool FQuebra = false;
    bool FPrimeiraEmpresa = true;
    rtl::TDateTime FDataInicial = 0, FDataFinal = 0;
    TnClientDataSetPtr cdsPeriodoApurado;
    std::vector<TPeriodo> FPeriodos;
    std::unique_ptr<TnDMPowerParam> FDM;
    TnClientDataSet* cdsDados = nullptr;  // the provider's
    TField* fldSeq = nullptr;
    TField* fldDescricao = nullptr;
    TField* fldTipo = nullptr;
    TnImpressorBlocos FBlocos{*Rep()};
};
