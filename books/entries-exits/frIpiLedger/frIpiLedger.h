#pragma once
// The IPI assessment book (book type 5): per assessed IPI period the entries
// and exits by CFOP, the period's assessment, the other operations and the
// observations, on the shared book protocol.
#include <memory>
#include <string>

#include "TStringList.h"
#include "TnFisListarMovimentoIPI.h"
#include "TnLivro.h"

// Valor contábil, base, imposto, isentas and outras.
struct TRecTotal {
    double Valores[5] = {0, 0, 0, 0, 0};
};

class TfrIpiLedger : public TnLivro {
public:
    explicit TfrIpiLedger(TnrwReport* _ARep);
    std::string Versao() override;

protected:
    std::vector<TnPeriodoLivro> Periodos() override;
    void ImprimirPeriodo() override;
    void ImprimirCabecalhoColunas() override;
    void AntesEstabelecimento() override;
    void DepoisEstabelecimento() override;
    void InicioPassada() override;
    bool CandidatoQuebraMes(rtl::TDateTime proximoFinal) const override;
    bool QuebraMesEncerraLivro() const override { return false; }
    void AntesSemMovimentacao() override;

private:
    void AvisoPeriodoNaoApurado(rtl::TDateTime inicio, rtl::TDateTime fim);
    bool VerificarDetalhamentoIPI();
    void ListarMovimento(const std::string& origem);
    void ValidarBanda();
    void ImprimirBanda(const std::string& cfop, const std::string& descricao, const TRecTotal& t);
    void LimparParametros();
    void ListarResumo();
    void CriarCurTotalIPI();
    void ImprimirTituloResumo(const std::string& titulo, bool primeira);
    void ImprimirObservacao();
    void ImprimirOutrasOperacoes(const std::vector<int>& codigos);
    void CriarCurObsEstIPI(int codigo);

    std::unique_ptr<TnFisListarMovimentoIPI> FGerarMovimentoIPI;
    std::unique_ptr<TnDMPowerParam> FDMObs;
    std::unique_ptr<rtl::TStringList> FStrObs;
    TnpqLabel* FEtqObs = nullptr;
    TnClientDataSetPtr cdsPeriodo;
    TnClientDataSetMem* cdsDetalhe = nullptr;  // the movement units'
    TnClientDataSetMem* cdsCFOP = nullptr;
    TnClientDataSetPtr curTotalIPI;
    TnClientDataSetPtr curObsEstIPI;
    std::string FSqlObsEstIPI;
    // The column heading printed under every page header.
    int FTipoCabecalho = 0;
    int FCodigoEmpresa = 0;
    int FCodigoEstab = 0;
    double FTotal = 0;
    bool FTemDebitos = false, FTemCreditos = false;
    bool FTemDebitosCompl = false, FTemCreditosCompl = false;
    bool FDebito = false, FCredito = false;
    bool FImprimiuEstorno = false;
    bool FQuebra = true;
    int FSeq = 1;
    // The period as stored (the assessment and the other operations use it).
    TnPeriodoLivro FPeriodoApurado;
};
