#pragma once
// The monthly ICMS statement of RS, normal regime: for each establishment the
// quadros A, B, C and E and the annexes I to XVI of the state return, as the
// RS provider computes them, in 24 blocks.
#include <string>

#include "TnDeclaracaoICMS.h"
#include "TnQuadrosICMSRS.h"

class TfrIcmsStatementRSNormal : public TnDeclaracaoICMS {
public:
    using TnDeclaracaoICMS::TnDeclaracaoICMS;
    std::string Versao() override { return "[versao: 1.1.17.0]"; }

    // A column of a table block: its variable, its header (a fixed caption or
    // the display label of a field, or of two joined by " - "), what a line
    // shows, and whether it is summed.
    struct TColuna {
        enum TTipo { Texto, Valor, Juncao };
        const char* Var;
        TTipo Tipo;
        const char* Campo;
        const char* Campo2 = nullptr;  // Juncao: Campo + " - " + Campo2
        const char* Cabecalho = nullptr;  // fixed caption; nullptr: the label
    };

protected:
    std::string ClasseProvedor() const override { return "TnFisDPGerarICMSRS"; }
    bool TestarCursorVazio() const override { return false; }
    void LerOpcoes() override;
    bool EscreveDataFinal() const override { return false; }
    TArgsCabecalho ArgumentosCabecalho() const override;
    TnDataProvedor DataProvedor() const override { return TnDataProvedor::UmaVez; }
    void ImprimirBlocos() override;
    void DepoisCabecalho() override {}
    void AntesEstabelecimento(int) override { FEstabImpresso = false; }
    void DepoisEstabelecimento(bool) override;
    bool LiberarDataSetsNoFim() const override { return false; }

private:
    void ImprimirTituloBloco(const char* codigo, const char* descricao);
    void ImprimirQuadro(const char* codigo, const char* descricao);
    void ImprimirTabela(const char* codigo, const char* descricao, int banda, const std::vector<TColuna>& colunas);
    void ImprimirAnexoX(const char* codigo, const char* descricao);
    // A table block: its title, the column header from the captions, a line
    // a row, the total of its amounts.
    TnBloco BlocoTabela(const char* codigo, const char* descricao, int banda, const std::vector<TColuna>& colunas);
    void ImprimirAnexoVIII(const char* codigo, const char* descricao);
    std::string Rotulo(const char* campo) const;

    bool FEstabImpresso = false;
    TnClientDataSet* cdsDados = nullptr;
};
