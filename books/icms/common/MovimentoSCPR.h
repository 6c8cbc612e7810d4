#pragma once
// What the ICMS books of SC and PR share on the first-generation book: the
// entries and exits in one of three layouts chosen by pImprimirMovimento
// (1 each side on new pages, 2 both sides under one heading with a note for a
// side without movement, any other value both sides one after the other),
// the summary by the operation codes 1750, 1754 and 1760 with every detail
// row listed, and the quadros' pages that leave the column header to the
// quadro.
#include <string>

#include "TnLivroApuracaoICMS.h"

// The entries and exits of a period in one of the layouts (the mode): 1 each
// side on new pages, 2 both sides under one heading with a note for a side
// without movement, any other value both sides one after the other. It keeps
// the period's flags of the book it lists for.
class TnMovimentoICMS {
public:
    // cabecalhoComSupressao: in the combined layout the exits' column header
    // prints also while the writer suppresses page ends.
    TnMovimentoICMS(TnLivroApuracaoICMS& livro, bool cabecalhoComSupressao = false)
        : FLivro(livro), FCabecalhoComSupressao(cabecalhoComSupressao) {}
    // At the start of each period, and before its blocks.
    void IniciarPeriodo() {
        FImpLinha = true;
        FImpCab = false;
    }
    void IniciarBlocos() { FImpEnt = FImpSai = FImp = false; }
    void Listar(const std::string& origem, int modo);

private:
    void Nota(const std::string& texto);

    TnLivroApuracaoICMS& FLivro;
    bool FCabecalhoComSupressao;
    bool FImpLinha = true;  // combined layout: no entry row read in the period yet
    bool FImpCab = false;   // combined layout: the column header before the exits is not due
    bool FImpEnt = false;   // the period has entries
    bool FImpSai = false;   // the period has exits
    bool FImp = false;      // a note of a side without movement printed
};

class TnLivroApuracaoICMSSCPR : public TnLivroApuracaoICMS {
public:
    // uf: the state the book's quadros put first.
    TnLivroApuracaoICMSSCPR(TnrwReport* _ARep, const std::string& uf);
    TnrwNomesUsados NomesDaDefinicao() const override;

protected:
    void LerParametros() override;
    void PrepararPeriodo() override;
    void ListarMovimento(const std::string& origem) override;
    void ListarResumo() override;
    void ImprimirSubTributEDifalFCP() override;

    // The period's blocks, its flags of the layouts cleared first.
    void ImprimirPeriodo() override;
    // The providers of the quadros run for the period.
    virtual void CarregarDMSubTributEDifal();
    // The tax-substitution quadro of a state.
    virtual void ImprimirQuadroST(const std::string& uf);

    int ImpMovimento() const { return FImpMovimento; }

private:
    TnMovimentoICMS FMovimento{*this};
    int FImpMovimento = 0;
};
