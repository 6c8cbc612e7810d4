#pragma once
// The DF collection forms (DAR) of the state debits of one company,
// establishment and month, one form a debit in the number of copies asked,
// and the "Exportar DAR" tool button of the parameter form, which exports
// the same debits through the host's DAR file generator.
#include <memory>
#include <string>

#include "TnClientDataSet.h"
#include "TnControleImposto.h"
#include "TnRelatorio.h"

class TAction;
class TnDMPowerParamTab;

// A debit row of the generator's nClientDataSet.
class TMapDebito : public TnMapa {
public:
    TField* NOMEESTAB = nullptr;
    TField* DESCRTIPOLOGRAD = nullptr;
    TField* ENDERECOESTAB = nullptr;
    TField* NUMENDERESTAB = nullptr;
    TField* COMPLENDERESTAB = nullptr;
    TField* BAIRROENDERESTAB = nullptr;
    TField* INSCRESTAD = nullptr;
    TField* CODIGOIMPOSTO = nullptr;
    TField* VARIACAOIMPOSTO = nullptr;
    TField* DESCRIMPOSTO = nullptr;
    TField* DATAFINAL = nullptr;
    TField* DATAVENCIMENTO = nullptr;
    TField* VALORDEBITO = nullptr;
    TField* PREVVALORMULTA = nullptr;
    TField* PREVVALORJUROS = nullptr;
    std::vector<TCampo> Campos() override;
};

class TfrDarStatementDF : public TnRelatorio {
public:
    explicit TfrDarStatementDF(TnrwReport* _ARep);
    ~TfrDarStatementDF() override;

    std::string Versao() override;
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DepoisConfigurar(rtl::TWinControl* _AParent) override;
    TnrwNomesUsados NomesDaDefinicao() const override;

    void DoAfterSection(rtl::TObject* Sender, int Section);

private:
    void Imprimir() override;
    void LerParametros();
    std::unique_ptr<TnDMPowerParamTab> CriarGerador() const;
    void ExecutarGerador(TnDMPowerParamTab& gerador) const;
    void PreencherFormulario();
    void ExportacaoDARClick(rtl::TObject* Sender);

    TAction* FAction = nullptr;
    rtl::TDateTime FDataInicial = 0;
    rtl::TDateTime FDataFinal = 0;
    std::string FCodigoEmpresa;
    std::string FCodigoEstab;
    std::string FCodigoImposto;
    std::string FVariacaoImposto;
    int FQtdVias = 0;
    int FTipoImposto = 1;
    TMapDebito* FMapDebito = nullptr;
    std::unique_ptr<TnControleImposto> FControleImposto;
};
