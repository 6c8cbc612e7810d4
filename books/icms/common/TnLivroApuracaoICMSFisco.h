#pragma once
// The second-generation ICMS book whose entries and exits come from the
// per-CFOP totals of the fiscal-posting listing provider, run for every
// assessed period after the state's own provider. A state's book gives the
// provider's class, its quadros and its complementary information.
#include <memory>
#include <string>

#include "TnLivroApuracaoICMS2.h"

// What a state's book changes in the movement and the debits.
struct TnPerfilFisco {
    // A CFOP line is the first four characters of the code, with every row
    // that starts with them (false: a code with the rows of its
    // subdivisions that follow it, printed as the last one read).
    bool LinhaPorQuatroDigitos = false;
};

class TnLivroApuracaoICMSFisco : public TnLivroApuracaoICMS2 {
public:
    explicit TnLivroApuracaoICMSFisco(TnrwReport* _ARep);
    ~TnLivroApuracaoICMSFisco() override;

protected:
    // ---- the variations of one book ----
    // A CFOP line by four digits is shown under the code of the last row
    // read (false: the four characters).
    virtual bool CodigoDaUltimaLinha() const { return false; }
    // An origin without rows prints nothing of its own: the exits only
    // close the one block of entries and exits.
    virtual bool OrigemVaziaEncerra() const { return false; }
    // The title of the debits repeats on the first page they run on only.
    virtual bool TituloDebitosUmaVez() const { return false; }

    void ValidarParametrosICMS() final;
    void ProvedoresCriados() override;
    void AbrirCursoresEstabelecimento() override;
    void CarregarPeriodo() override;
    void ImprimirPeriodo() override;
    void ImprimirCabecalhoColunas() override;

    // ---- the state's hooks ----
    // The state's provider, run for every assessed period.
    virtual std::string ClasseEstado() const = 0;
    // Before the providers run: the state's own cursors of the period (by
    // default its manual operations).
    virtual void AntesProvedores() { CriarCurOutraOperacao(); }
    // The provider's datasets of the period are at hand.
    virtual void DadosEstado() {}
    virtual void ImprimirQuadrosEstado() = 0;
    virtual void ImprimirInfoComplEstado() = 0;

    // The state debits (or ICMS to pay) of a provider dataset.
    void ImprimirDebitos(TnClientDataSet* cds, const std::string& campoValor, const std::string& variacao = "");

    TnDMPowerParam* DMEstado() const { return FDMEstado.get(); }
    void DefinirTipoCabecalho(int tipo) { FTipoCab = tipo; }

    // Filled in by the constructors; read-only once the book runs.
    TnPerfilFisco& PerfilFisco() { return FPerfilFisco; }
    const TnPerfilFisco& PerfilFisco() const { return FPerfilFisco; }

private:
    TnPerfilFisco FPerfilFisco;

    void ImprimirEntradasSaidasFisco();
    void ImprimirMovimentoFisco(bool entradas);

    std::unique_ptr<TnDMPowerParam> FDMEstado;
    int FImprimirMovimento = 0;
    int FTipoCab = 0;
    bool FTemMovEntrada = false;
    bool FTemMovSaida = false;
};
