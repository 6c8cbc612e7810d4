#pragma once
// The ICMS assessment book of Santa Catarina: the first-generation book with
// the layouts of entries and exits it shares with PR, the SC summary with the
// suppliers of its rows, the complementary information of the state's
// totals, the statement of a special regime, and quadro 11 of the DIME as
// the tax substitution of SC itself.
#include <string>

#include "MovimentoSCPR.h"

class TfrIcmsLedgerSC : public TnLivroApuracaoICMSSCPR {
public:
    explicit TfrIcmsLedgerSC(TnrwReport* _ARep);
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* Item) override;

protected:
    void NomesProprios(TnrwNomesUsados& n) const override;
    void ValidarParametrosICMS() override;
    void InicioPassadaICMS() override;
    void ProvedoresCriados() override;
    std::vector<TnPeriodoLivro> PeriodosDoLivro(std::vector<TnPeriodoLivro> apurados) override;
    void ImprimirCabecalhoColunas() override;
    void CriarCurComplementares() override;
    void PrepararResumo(TnClientDataSet* resumo) override;
    void DepoisDaLinhaResumo(TnClientDataSet* resumo) override;
    void CarregarDMSubTributEDifal() override;
    void ImprimirQuadroST(const std::string& uf) override;

private:
    // The state's tables of the ICMS, by pEstado.
    struct TTabelasEstado {
        std::string Totais, Opcoes, DataOpcao, ApuraOpcao;
    };
    const TTabelasEstado& TabelasEstado() const;
    void CriarCurFornecedor();
    void CriarCurInfoCompl();
    void CriarCurOpcaoICMS();
    void ImprimirInformacoesComplementares();
    int BuscarRegimeApuracao();
    void ImprimirDemonstrativoRegime(const std::string& titulo, int primeiro, int ultimo);
    void ImprimirQuadro11DIME();

    std::unique_ptr<TnDMPowerParam> FDMSubstTribSC;
    TnClientDataSetPtr curFornecedor;
    TnClientDataSetPtr curInfoCompl;
    TnClientDataSetPtr curOpcaoICMS;
    TnClientDataSet* cdsTotalICMS = nullptr;  // the totals provider's
};
