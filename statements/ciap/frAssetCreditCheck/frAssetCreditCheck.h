#pragma once
// The check of the asset credit postings of the CIAP control: per
// establishment, each asset chosen with its ICMS credit and the credit
// appropriated before the period, under it its credit rows with the running
// balance, and the establishment's credit of the period and total balance,
// from the report's own queries of the CIAP tables.
#include <cstdint>
#include <memory>
#include <string>

#include "TnClientDataSet.h"
#include "TnRelatorio.h"
#include "TnTotalizador.h"

class TfrAssetCreditCheck : public TnRelatorio {
public:
    explicit TfrAssetCreditCheck(TnrwReport* _ARep);

    std::string Versao() override { return "[versao: 1.1.93.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    TnrwNomesUsados NomesDaDefinicao() const override;

private:
    void Imprimir() override;
    void AposCabecalho() override;
    void ImprimirEstab();
    void ImprimirTituloEstab();
    std::string SqlBens() const;
    double SaldoAnterior(std::int64_t chave) const;
    // The asset's credit rows, their credit summed into the establishment's
    // total: that of the rows listed and that of those inside the period.
    void ImprimirCreditos(std::int64_t chave, double saldoAnterior, TnTotalizador& estab);

    TnClientDataSetPtr curCreditos;
    TnClientDataSetPtr curDados;
    bool FImprimirD2 = false;
    bool FMultiplaSelecaoFilial = false;
    rtl::TDateTime FDataInicial = 0;
    rtl::TDateTime FDataFinal = 0;
    std::string FApelidoEstab;
    std::string FMascara = "#,##0.00";
    std::string FChaveBem;
    int FSituacao = 0;
    int FFormula = 0;
    TField* ixApelidoEstab = nullptr;
    // The establishments' walk: the title of one prints as its group opens.
    std::unique_ptr<TnTotalizador> FFiliais;
};
