#pragma once
// The advance summary of the ICMS assessment of a range of competence
// months, for each establishment that assesses its ICMS under the option of
// RS or of the other states: every operation code of the option with the
// value the assessment provider computed for it, under the titles of
// debits, credits and balances. A range that is not whole months first has
// the provider compute the balance of the first month's days before it.
#include <memory>
#include <string>

#include "TnClientDataSet.h"
#include "TnDMPowerParam.h"
#include "TnRelatorio.h"
#include "Variant.h"

class TfrAdvanceIcmsSummary : public TnRelatorio {
public:
    explicit TfrAdvanceIcmsSummary(TnrwReport* _ARep);

    std::string Versao() override { return "[versao: 1.0.0.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    TnrwNomesUsados NomesDaDefinicao() const override;

    void DoBeforeSection(rtl::TObject* Sender, int Section);
    void DoAfterPage(rtl::TObject* Sender);

private:
    void Imprimir() override;
    void ImprimirEstabelecimento();
    std::string OpcaoICMSEmpresa();
    void BuscarSaldoAnterior();
    void ListarResumo();
    void BuscarDescrOPeracao();
    void ImprimirTitulo(const std::string& titulo);
    // The provider's run over the days given, saving nothing.
    void ExecutarProvedor(rtl::TDateTime inicio, rtl::TDateTime fim, bool apu);

    rtl::TDateTime FDataInicial = 0, FDataFinal = 0;
    rtl::TDateTime APrimeiro = 0, AUltimo = 0;
    rtl::TDateTime FPeriodoInicial = 0, FPeriodoFinal = 0;
    std::string FFiltro;
    rtl::Variant AAux;
    std::string FOpcaoICMS;
    TField *fldNomeEstab = nullptr, *fldInscrEstad = nullptr;
    int FCodigoOPIni = 0, FCodigoOPFin = 0;
    bool FApu = false;
    double FValor = 0;
    std::unique_ptr<TnDMPowerParam> FDMTotalICMS;
    TnClientDataSetPtr curOpcaoIcms, CdsOperacao;
    TnClientDataSet* cdsResumo = nullptr;  // the provider's
};
