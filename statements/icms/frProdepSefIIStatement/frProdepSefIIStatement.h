#pragma once
// The PRODEPE incentive of PE for the establishments under SEF II: for each
// establishment and month the provider's postings line by line, entries
// then exits, with a total at each change of sub-assessment and at the end
// of each movement, and the month's totalisation by sub-assessment with the
// incentive and the ICMS still to pay.
#include <memory>
#include <string>
#include <vector>

#include "TnDMPowerParam.h"
#include "TnDemonstrativoProdepe.h"

class TfrProdepSefIIStatement : public TnDemonstrativoProdepe {
public:
    explicit TfrProdepSefIIStatement(TnrwReport* _ARep) : TnDemonstrativoProdepe(_ARep) {
        Passada().Possuir(FDM);
        Passada().Emprestar(curDados);
        Passada().Possuir(cdsTotalGerarSubApuracao);
    }
    std::string Versao() override { return "[versao: 1.1.2.0]"; }

protected:
    void LerParametros() override;
    void AntesEstabelecimento() override;
    void ImprimirPeriodo() override;

private:
    // Whether the code is one of the sub-assessments asked for.
    bool VerificarOpcao(const std::string& codigo) const;
    void ImprimirMovimentacao();
    void Totalizar();
    void ImprimirTotal();

    std::string FMovimento, FTipoIncentivo;
    std::vector<std::string> FSubApuracoes;
    bool FNaoIncentivado = false;
    int FIncentivo = 0;
    int FBandaCabEntradas = 8, FBandaDetEntradas = 9, FBandaCabSaidas = 10, FBandaDetSaidas = 11, FBandaTotal = 13,
        FBandaTotalizacao = 12;
    std::unique_ptr<TnDMPowerParam> FDM;
    TnClientDataSet* curDados = nullptr;
    std::unique_ptr<TnClientDataSet> cdsTotalGerarSubApuracao;
};
