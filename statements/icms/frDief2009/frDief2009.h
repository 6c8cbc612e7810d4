#pragma once
// The statement of the monthly DIEF of PA: for each establishment with a
// state assessment in the month, the quadros 10 to 20 and the annexes I, III
// and V as the DIEF provider computes them, each under its title.
#include <string>

#include "TnDeclaracaoICMS.h"

class TfrDief2009 : public TnDeclaracaoComApuracao {
public:
    using TnDeclaracaoComApuracao::TnDeclaracaoComApuracao;
    std::string Versao() override { return "[versao: 1.0.0.0]"; }

protected:
    std::string ClasseProvedor() const override { return "TnFisDPGerarDIEF"; }
    TTituloQuadro TituloQuadro() const override { return {"pQuadro", "pDescrQuadro", 22}; }
    void PegarDataSets() override;
    void ImprimirBlocos() override;

private:
    // The title of a quadro code: 10 "Quadro 10", 1416 "Quadro 14 e 16", 1 "Anexo I".
    static std::string NomeQuadro(int quadro);
    TnBloco Quadro(TnClientDataSet* ds, int quadro, const std::string& descricao, int bandaColunas, int bandaLinha,
                   std::vector<TnColunaBloco> colunas, std::function<void()> titulos = {});
    void ImprimirQuadro(TnClientDataSet* ds, int quadro, const std::string& descricao, const std::string& titValor);
    void ImprimirQuadroCFOP(TnClientDataSet* ds, const std::string& descricao, const std::string& titCom,
                            const std::string& titSem, const std::string& titTipoImposto);
    void ImprimirQuadroAnos(TnClientDataSet* ds, int quadro, const std::string& descricao);
    void ImprimirAnexoI(TnClientDataSet* ds, const std::string& descricao);
    void ImprimirAnexoIII();
    void ImprimirAnexoV();
    // The activity of the exits of Anexo I by the establishment's PA option.
    static std::string DescricaoAtividadeAnexoI(int codigo);

    TnClientDataSet *cdsQuadro10 = nullptr, *cdsQuadro11Ent = nullptr, *cdsQuadro11Sai = nullptr,
                    *cdsQuadro12 = nullptr, *cdsQuadro13 = nullptr, *cdsQuadro14e16 = nullptr,
                    *cdsQuadro15e17 = nullptr, *cdsQuadro18 = nullptr, *cdsQuadro19 = nullptr, *cdsQuadro20 = nullptr,
                    *cdsAnexoIEnt = nullptr, *cdsAnexoISai = nullptr, *cdsAnexoIII = nullptr, *cdsAnexoV = nullptr;
};
