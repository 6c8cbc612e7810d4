#pragma once
// The SP GARE forms of the ICMS due by tax substitution on entries with an
// added-value margin (IVA): one form per invoice and ICMS rate of each SP
// establishment of the run, in the number of copies asked, with the interest
// and fine at the percentages given and the due date of the reference
// month's period.
#include <cstdint>
#include <string>

#include "TnClientDataSet.h"
#include "TnRelatorio.h"

class TfrIvaGareStatementSP : public TnRelatorio {
public:
    explicit TfrIvaGareStatementSP(TnrwReport* _ARep);

    std::string Versao() override { return "[versao: 1.0.0.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    TnrwNomesUsados NomesDaDefinicao() const override;

private:
    void Imprimir() override;
    void LerParametros();
    std::string PegarDataVencimento() const;
    void CarregarDados();
    void ImprimirEstabelecimento();
    void EscreverFormulario();

    std::int64_t FChaveLctoIni = 0, FChaveLctoFim = 0;
    rtl::TDateTime FPeriodo = 0;
    std::string FDataVencimento;
    std::int16_t FQtdVia = 0;
    std::int16_t FCodigoImposto = 63, FVariacaoImposto = 2;
    TnClientDataSetPtr cdsDado;
    double FPercJuros = 0, FPercMulta = 0;
    TField* fldCodigoEmpresa = nullptr;
    TField* fldCodigoEstab = nullptr;
    TField* fldDataEmissao = nullptr;
    TField* fldInscrFederal = nullptr;
    TField* fldNomePessoa = nullptr;
    TField* fldNumeroNF = nullptr;
    TField* fldValorSubTriBut = nullptr;
    TField* fldValorIcms = nullptr;
    TField* fldAliqIcms = nullptr;
    TField* fldBaseCalculoSubTribut = nullptr;
};
