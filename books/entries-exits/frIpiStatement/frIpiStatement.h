#pragma once
// IPI statement of a company: for every establishment with assessed IPI
// periods in the months asked, the statement lines of the IPI provider, in
// month columns, one sheet per month, or as the bare descriptions.
#include <memory>
#include <string>
#include <vector>

#include "TnClientDataSet.h"
#include "TnDMPowerParam.h"
#include "TnRelatorio.h"

class TfrIpiStatement : public TnRelatorio {
public:
    explicit TfrIpiStatement(TnrwReport* _ARep);
    std::string Versao() override;
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override;

private:
    // Its own walk: the progress counts the establishments with assessed
    // periods, shown before each one prints.
    void Imprimir() override;
    // Under the page header the column headers of the page's months.
    void AposCabecalho() override;
    struct TPeriodo {
        std::string Campo;
        std::string Display;
    };
    void BuscarPeriodoApurado(int codigoEmpresa);
    std::string TextoLinha() const;
    void ImprimirSemColunas(bool primeiro);
    void ImprimirEmColunas(bool primeiro);
    void ImprimirFichaIndividual(bool primeiro);
    void ImprimirCabecalhoColunas();
    void EscreverPeriodoColunas(bool primeiro);
    void Estilo(const std::vector<const char*>& labels, bool negrito);

    int FIndex = -1;
    bool FImpFichaIndiv = false;
    bool FTemPeriodoAp = false;
    rtl::TDateTime FDataInicial = 0;
    rtl::TDateTime FDataFinal = 0;
    TnClientDataSetPtr cdsPeriodoApurado;
    std::vector<TPeriodo> FPeriodos;
    std::unique_ptr<TnDMPowerParam> FDM;
    TnClientDataSet* cdsDados = nullptr;  // the provider's
    TField* fldSeq = nullptr;
    TField* fldDescricao = nullptr;
    TField* fldTipo = nullptr;
};
