#pragma once
// Monthly revenue net of returns: for each company of the run, a line a
// month of the range with the billing of the month (the sum over persons of
// the host's billing by person, optionally of one registration kind and of
// chosen CFOPs) less the returns received (the accounting value of the
// entries with return CFOPs, from a query of the report's own); after the
// company, when asked, the signature block of the accountant and a partner.
// Each company prints on pages of its own.
//
// Another plug-in holds a report class of the same name: this one lives in
// its own namespace.
#include <memory>
#include <string>

#include "TnCabecalhoRelatorio.h"
#include "TnClientDataSet.h"
#include "TnDMPowerParam.h"
#include "TnListagem.h"

namespace frRevenueTotalsByParty {

// A row of the provider's billing by person.
class TMapDados : public TnMapa {
public:
    TField* CodigoPessoa = nullptr;
    TField* ValorFat = nullptr;
    std::vector<TCampo> Campos() override { return {{"CodigoPessoa", &CodigoPessoa}, {"ValorFat", &ValorFat}}; }
};

// A month of the range.
class TMapPeriodo : public TnMapa {
public:
    TField* DataInicial = nullptr;
    TField* DataFinal = nullptr;
    std::vector<TCampo> Campos() override { return {{"DataInicial", &DataInicial}, {"DataFinal", &DataFinal}}; }
};

class TfrFederalRevenue : public TnListagem {
public:
    using TnListagem::TnListagem;

    std::string Versao() override { return "[versao: 1.0.0.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    TnrwNomesUsados NomesDaDefinicao() const override;
    void DoAfterSection(rtl::TObject* Sender, int Section);

protected:
    void Iniciar() override;
    // One walk a company: the months of the range. The provider and the
    // returns query take the whole establishment selection, so a further
    // cursor row of a company would print its months again.
    bool UmaPassagemPorLinha() const override { return true; }
    bool PaginaPorEmpresa() const override { return true; }
    void IniciarPassagem() override;
    TnClientDataSet* Linhas() override;
    void ImprimirLinha() override;
    void FimDaPassagem() override;
    void Liberar() override;

private:
    void CarregarValorReceita();
    // The month's billing of the provider's rows, and its returns.
    double SomarFaturamento();
    double ValorDeducao(int codigoEmpresa);
    void ImprimirAssinaturas();

    rtl::TDateTime FDataInicial = 0, FDataFinal = 0;
    std::string FCodigoEstab;
    int FTipoPessoa = 0;
    bool FConfigFaturamento = false;
    bool FAssContador = false;
    bool FAssSocio = false;
    bool FImprimirCont = true;
    int FCodigoSocio = 0;
    std::string FFatCFOPReceita, FFatCFOPDeducao;
    std::string FCodigoCont;
    std::string FTipoFaturamento;

    int FCodigoEmpresa = 0;
    std::string FNomeEmpresa;

    std::unique_ptr<TnCabecalhoRelatorio> FCabecalho;
    TnClientDataSetPtr cdsPeriodo;
    std::unique_ptr<TMapPeriodo> FMapPeriodo;
    std::unique_ptr<TMapDados> FMapDados;
    TnClientDataSet* cdsDados = nullptr;  // the provider's
    TnDMPowerParam* FDM = nullptr;        // kept by the module factory until released
};

}  // namespace frRevenueTotalsByParty
