#pragma once
// The second-generation ICMS book whose entries and exits come from the
// per-CFOP totals of the fiscal-posting listing provider, run for every
// assessed period after the state's own provider. A state's book gives the
// provider's class, its quadros and its complementary information.
#include <memory>
#include <string>

#include "TnLivroApuracaoICMS2.h"

class TnLivroApuracaoICMSFisco : public TnLivroApuracaoICMS2 {
public:
    explicit TnLivroApuracaoICMSFisco(TnrwReport* _ARep);
    ~TnLivroApuracaoICMSFisco() override;

protected:
    void ValidarParametros() override;
    void ProvedoresCriados() override;
    void AntesEstabelecimento() override;
    void PrepararPeriodo() override;
    void ImprimirPeriodo() override;
    void ImprimirCabecalhoColunas() override;
    void LiberarModulos() override;

    // ---- the state's hooks ----
    // Before the providers run: the state's own cursors of the period.
    virtual void AntesProvedores() {}
    // The provider's datasets of the period are at hand.
    virtual void DadosEstado() {}
    virtual void ImprimirQuadrosEstado() = 0;
    virtual void ImprimirInfoComplEstado() = 0;

    // The state debits (or ICMS to pay) of a provider dataset.
    void ImprimirDebitos(TnClientDataSet* cds, const std::string& campoValor, const std::string& variacao = "");

    TnDMPowerParam* DMEstado() const { return FDMEstado.get(); }
    void DefinirTipoCabecalho(int tipo) { FTipoCab = tipo; }

    std::string FClasseEstado;

private:
    void ImprimirEntradasSaidasFisco();
    void ImprimirMovimentoFisco(bool entradas);

    std::unique_ptr<TnDMPowerParam> FDMEstado;
    int FImprimirMovimento = 0;
    int FTipoCab = 0;
    bool FTemMovEntrada = false;
    bool FTemMovSaida = false;
};
