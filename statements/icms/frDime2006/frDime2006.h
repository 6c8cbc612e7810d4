#pragma once
// The statement of the monthly DIME of SC: for each establishment, the 38
// quadros of the DIME as its provider computes them, each under its title:
// the initial information, the fiscal values by CFOP, the summaries and
// assessments, the funds, the credits, the entries and revenue by
// municipality, the entries and exits by state, and the inventory, balance
// sheet and income statement quadros.
#include <string>

#include "TnDeclaracaoICMS.h"
#include "TnQuadrosDIME.h"

class TfrDime2006 : public TnDeclaracaoICMS {
public:
    using TnDeclaracaoICMS::TnDeclaracaoICMS;
    std::string Versao() override { return "[versao: 1.1.25.0]"; }

protected:
    std::string ClasseProvedor() const override { return "TnFisDPGerarDIME"; }
    // An empty cursor still makes (and frees) the page header and the provider.
    bool TestarCursorVazio() const override { return false; }
    void LerOpcoes() override;
    TArgsCabecalho ArgumentosCabecalho() const override;
    TnDataProvedor DataProvedor() const override { return TnDataProvedor::UmaVez; }
    TTituloQuadro TituloQuadro() const override { return {"pQuadro", "pDescQuadro", 21}; }
    void AntesEstabelecimento(int) override;
    void PegarDataSets() override;
    void ImprimirBlocos() override;
    // With pQuebra every establishment ends its page, the last one too.
    void DepoisPeriodo() override;
    void DepoisEstabelecimento(bool) override {}
    bool LiberarDataSetsNoFim() const override { return false; }

private:
    enum class TImpressor { Quadro, CFOP, Municipio, Quadro12, Quadro15, Quadro49, Quadro50 };
    struct TQuadro {
        int Numero;
        TnClientDataSet* TfrDime2006::*Tabela;
        TImpressor Impressor;
        const char* Descricao;
        bool Testado;  // printed only when QuadroTemValor
    };
    static const TQuadro kQuadros[];
    // "Quadro " and the number with two digits.
    static std::string NomeQuadro(int quadro);
    // The columns of a Seq/Descr/Valor quadro, looked up once before it prints.
    struct TCampos {
        TField *Seq = nullptr, *Descr = nullptr, *Valor = nullptr, *Origem = nullptr;
    };
    static TCampos LocalizarCampos(TnClientDataSet* ds, int quadro);
    void ImprimirQuadro(TnClientDataSet* ds, int quadro, const std::string& descricao);
    void ImprimirQuadroCFOP(TnClientDataSet* ds, int quadro, const std::string& descricao);
    // The quadros of one line band a row and fixed columns (47/48, 12, 49, 50).
    void ImprimirColunas(const TQuadro& q, TnClientDataSet* ds);
    void ImprimirQuadro15(const std::string& descricao);
    TnQuadrosDIME Quadros();

    bool FOmitirValorZerado = false;
    TField* FInscrFederal = nullptr;  // of the establishments cursor
    TnClientDataSet *cdsQuadro0 = nullptr, *cdsQuadro1 = nullptr, *cdsQuadro2 = nullptr, *cdsQuadro3 = nullptr,
                    *cdsQuadro4 = nullptr, *cdsQuadro5 = nullptr, *cdsQuadro6 = nullptr, *cdsQuadro7 = nullptr,
                    *cdsQuadro8 = nullptr, *cdsQuadro9 = nullptr, *cdsQuadro10 = nullptr, *cdsQuadro11 = nullptr,
                    *cdsQuadro12 = nullptr, *cdsQuadro13 = nullptr, *cdsQuadro14 = nullptr, *cdsQuadro15 = nullptr,
                    *cdsQuadro16 = nullptr, *cdsQuadro41 = nullptr, *cdsQuadro42 = nullptr, *cdsQuadro43 = nullptr,
                    *cdsQuadro44 = nullptr, *cdsQuadro45 = nullptr, *cdsQuadro46 = nullptr, *cdsQuadro47 = nullptr,
                    *cdsQuadro48 = nullptr, *cdsQuadro49 = nullptr, *cdsQuadro50 = nullptr, *cdsQuadro51 = nullptr,
                    *cdsQuadro80 = nullptr, *cdsQuadro81 = nullptr, *cdsQuadro82 = nullptr, *cdsQuadro83 = nullptr,
                    *cdsQuadro84 = nullptr, *cdsQuadro90 = nullptr, *cdsQuadro91 = nullptr, *cdsQuadro92 = nullptr,
                    *cdsQuadro93 = nullptr, *cdsQuadro94 = nullptr;
};
