#pragma once
// The DARM of single professionals (ISS): the layout's form, filled from the
// document's parameters and the establishment, for each establishment of the
// run; each company on pages of its own when asked. Each establishment is
// given to the host's shared ISSQN option object as it prints.
#include <memory>
#include <string>

#include "TnParamMapper.h"
#include "TnRelatorio.h"

// The document's parameters, bound by name.
class TMapParam : public TnReportParams {
public:
    TnpqParamItem* pCodigoEmpresa = nullptr;
    TnpqParamItem* pCodigoEstab = nullptr;
    TnpqParamItem* pImprimirIndividual = nullptr;
    TnpqParamItem* pCompetInicial = nullptr;
    TnpqParamItem* pCompetFinal = nullptr;
    TnpqParamItem* pReceita = nullptr;
    TnpqParamItem* pDataVencimento = nullptr;
    TnpqParamItem* pCompetencia = nullptr;
    TnpqParamItem* pInfoComplementar = nullptr;
    TnpqParamItem* pValorTributo = nullptr;
    TnpqParamItem* pValorMora = nullptr;
    TnpqParamItem* pValorMulta = nullptr;
    TnpqParamItem* pValorTotal = nullptr;
    std::vector<TParam> Params() override;
};

class TfrDarmSingleProfessional : public TnRelatorio {
public:
    explicit TfrDarmSingleProfessional(TnrwReport* _ARep);
    std::string Versao() override { return "[versao: 1.0.0.0]"; }
    TnrwNomesUsados NomesDaDefinicao() const override;

    void DoAfterPage(rtl::TObject* Sender);

private:
    void Imprimir() override;
    void ValidarDado();

    std::unique_ptr<TMapParam> FParams;
};
