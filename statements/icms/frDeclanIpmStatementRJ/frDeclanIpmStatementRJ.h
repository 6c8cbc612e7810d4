#pragma once
// The statement of the annual DECLAN-IPM of RJ: for each establishment its
// quadros A to F as the DECLAN provider computes them, each establishment on
// a page of its own. The printed values go into the report's parameters
// through its parameter record.
#include <functional>
#include <memory>
#include <string>

#include "TnDeclaracaoICMS.h"
#include "TnParamMapper.h"
#include "TnTotalizador.h"

class TfrDeclanIpmStatementRJ : public TnDeclaracaoRoteiroProprio {
public:
    using TnDeclaracaoRoteiroProprio::TnDeclaracaoRoteiroProprio;
    std::string Versao() override { return "[versao: 1.0.0.0]"; }

protected:
    std::string ClasseProvedor() const override { return "TnFisDPGerarICMSRJDECLAN"; }
    std::unique_ptr<TnReportParams> CriarRegistro() override { return std::make_unique<TParams>(); }
    void LerOpcoes() override;
    // pDataFinal and the base year, through the record.
    void DepoisParametros() override;
    void AntesEstabelecimento(int anterior) override;
    void PegarDataSets() override;
    void ImprimirBlocos() override;
    void LiberarProprios() override;

private:
    class TParams : public TnReportParams {
    public:
        TnpqParamItem *pTitulo = nullptr, *pSubTitulo = nullptr, *pDescricao = nullptr, *pDataFinal = nullptr,
                      *pAnoBase = nullptr, *pValor = nullptr, *pUF = nullptr, *pMunicipio = nullptr, *pMes = nullptr,
                      *pReceitaEstab = nullptr, *pReceitaEmp = nullptr;
        std::vector<TParam> Params() override;
    };
    // A quadro: the spacer before it (all but A), its title, and when its
    // dataset has rows the spacer and a band per row, as linha writes it.
    void Quadro(TnClientDataSet* ds, const std::string& titulo, bool espacoAntes, const std::function<int()>& linha);
    TParams& Params() const { return Registro<TParams>(); }

    // The establishments printed, as groups of their company.
    std::unique_ptr<TnTotalizador> FEstabelecimentos;
    TnClientDataSet *cdsDeclanQuadroA = nullptr, *cdsDeclanQuadroB = nullptr, *cdsDeclanQuadroC = nullptr,
                    *cdsDeclanQuadroD = nullptr, *cdsDeclanQuadroE = nullptr, *cdsDeclanQuadroF = nullptr;
};
