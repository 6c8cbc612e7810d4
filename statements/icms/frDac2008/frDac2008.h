#pragma once
// The statement of the monthly DAC of AL: for each establishment, quadros I
// to XIV as the DAC provider computes them, each under its title, one after
// another; the writer alone breaks the pages.
#include <string>
#include <vector>

#include "TnDeclaracaoICMS.h"

class TfrDac2008 : public TnDeclaracaoRoteiroProprio {
public:
    using TnDeclaracaoRoteiroProprio::TnDeclaracaoRoteiroProprio;
    std::string Versao() override { return "[versao: 1.1.40.0]"; }

protected:
    std::string ClasseProvedor() const override { return "TnFisDPGerarDACAL"; }
    void LerOpcoes() override;
    TnDataProvedor DataProvedor() const override { return TnDataProvedor::UmaVez; }
    TTituloQuadro TituloQuadro() const override { return {"RNomeQuadro", "RDescQuadro"}; }
    void PegarDataSets() override;
    void ImprimirBlocos() override;

private:
    // What a quadro does to the label etD3Valor before its title.
    enum class TRotuloValor { Inalterado, Visivel, Invisivel };
    TnBloco Quadro(TnClientDataSet* ds, const std::string& nome, const std::string& descricao, TRotuloValor rotulo,
                   int bandaColunas, int bandaLinha, std::vector<TnColunaBloco> colunas);
    // A quadro of description and value (Quadro I: its indicators as Sim/Não).
    void ImprimirQuadro(TnClientDataSet* ds, const std::string& descricao, const std::string& nome);
    void ImprimirQuadroCFOP(TnClientDataSet* ds, const std::string& descricao, const std::string& nome);
    void ImprimirTotaisQuadroIIPI();
    // Quadros IX PI, X PI and X PII: with the omission on, the rows that
    // Zerada finds zero are left out, and the title waits for the first row.
    void ImprimirQuadroSemZeros(TnBloco b, std::function<bool()> zerada);
    void ImprimirQuadroXIII(TnClientDataSet* ds, const std::string& descricao, const std::string& nome,
                            const std::string& inscricao, std::vector<TnColunaBloco> colunas,
                            const std::vector<std::string>& titulos);
    void ImprimirBombas();
    // The pump's nozzles or seals: ds filtered on the pump's filter.
    void FiltrarDaBomba(TnClientDataSet* ds, const std::string& filtro);
    void LinhaBomba(const std::string& texto1, const std::string& texto2, const std::string& texto3);

    TnClientDataSet *cdsQI = nullptr, *cdsQIIPI = nullptr, *cdsQIIPIReg25 = nullptr, *cdsQIIPII = nullptr,
                    *cdsQIII = nullptr, *cdsQIV = nullptr, *cdsQVPI = nullptr, *cdsQVPII = nullptr,
                    *cdsQVIPI = nullptr, *cdsQVIPII = nullptr, *cdsQVIPIII = nullptr, *cdsQIXPI = nullptr,
                    *cdsQIXPII = nullptr, *cdsQXPI = nullptr, *cdsQXPII = nullptr, *cdsQXPIII = nullptr,
                    *cdsQXI = nullptr, *cdsQXIIPI = nullptr, *cdsQXIIPII = nullptr, *cdsQXIIIPI = nullptr,
                    *cdsQXIIIPII = nullptr, *cdsQXIVPIBombas = nullptr, *cdsQXIVPIBicos = nullptr,
                    *cdsQXIVPILacres = nullptr, *cdsQXIVPII = nullptr, *cdsQXIVPIII = nullptr;
    int ixBombasSerie = 0, ixBombasFabricante = 0, ixBombasModelo = 0;
};
