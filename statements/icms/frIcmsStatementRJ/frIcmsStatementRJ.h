#pragma once
// The monthly ICMS statement of RJ: for each establishment the eight sections
// of the state return as the RJ provider computes them, each block with its
// title, column headers and lines; a line that finds no room repeats the
// section heading, the block title and the column headers on the new page.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "TnDeclaracaoICMS.h"
#include "TnQuadrosICMSRJ.h"

class TfrIcmsStatementRJ : public TnDeclaracaoICMS {
public:
    using TnDeclaracaoICMS::TnDeclaracaoICMS;
    std::string Versao() override { return "[versao: 1.0.0.0]"; }

protected:
    std::string ClasseProvedor() const override { return "TnFisDPGerarICMSRJ"; }
    void LerOpcoes() override;
    // pDataFinal written as a date, and the title emptied.
    bool EscreveDataFinal() const override { return false; }
    void DepoisParametros() override;
    TArgsCabecalho ArgumentosCabecalho() const override;
    bool EscreverInscricaoEstadual() const override { return false; }
    void PegarDataSets() override;
    void ImprimirBlocos() override;
    void DepoisCabecalho() override {}
    void AntesEstabelecimento(int anterior) override;
    void DepoisEstabelecimento(bool) override {}
    bool LiberarDataSetsNoFim() const override { return false; }

private:
    using TPasso = std::function<void()>;
    void Espaco();
    void Secao(const std::string& texto);
    void Titulo(const std::string& texto);
    void Limpar();
    // Columns pValor1, pValor2, ... in order; a null field leaves its
    // variable to the line.
    struct TCampo {
        const char* Campo;
        TnFormatoColuna Formato = TnFormatoColuna::Texto;
    };
    static std::vector<TnColunaBloco> Campos(std::initializer_list<TCampo> campos);
    // A block: nothing when empty; abertura, then each line on band
    // bandaLinha, repeating repetir after a page end; the spacer after.
    TnBloco Bloco(TnClientDataSet* ds, const TPasso& abertura, int bandaLinha, const TPasso& repetir,
                  std::vector<TnColunaBloco> colunas);
    // A block of a section: title, column headers (bandaLinha - 1), lines.
    TnBloco BlocoSecao(TnClientDataSet* ds, const std::string& secao, bool temSecao, const std::string& titulo,
                       int bandaLinha, std::vector<TnColunaBloco> colunas);
    void Descricoes(TnClientDataSet* ds, const std::string& secao, const std::string& titulo);
    void Movimento(TnClientDataSet* ds, const std::string& titulo);
    // A description/value quadro of a section: pValor1 the description,
    // pValor2 the value (formatted or as the provider wrote it).
    void Operacoes(TnQuadrosICMSRJ::TQuadro q, const std::string& secao, bool temSecao, const std::string& titulo,
                   bool formatado);

    TnClientDataSet *cdsZonaFranca = nullptr, *cdsCompensacaoProprio = nullptr,
                    *cdsICMRecolher = nullptr, *cdsOperInternaEntrada = nullptr, *cdsOperInternaSaida = nullptr,
                    *cdsSTEntrada = nullptr, *cdsSTSaida = nullptr, *cdsOperInternaOutrosCreditos = nullptr,
                    *cdsOperInternaOutrosDebitos = nullptr, *cdsOperInternaEstornoCreditos = nullptr,
                    *cdsOperInternaEstornoDebitos = nullptr, *cdsOperInternaDeducoes = nullptr,
                    *cdsOperInternaPrazosEspeciais = nullptr, *cdsSTOutrosCreditos = nullptr,
                    *cdsSTOutrosDebitos = nullptr, *cdsSTEstornoCreditos = nullptr, *cdsSTEstornoDebitos = nullptr,
                    *cdsSTDeducao = nullptr, *cdsSTPrazosEspeciais = nullptr, *cdsOutrosICMSDevidos = nullptr,
                    *cdsOperInterEstaduaisEntrada = nullptr, *cdsOperInterEstaduaisSaida = nullptr,
                    *cdsCompensacaoEstab = nullptr, *cdsCreditosRecebidos = nullptr;
    TnQuadrosICMSRJ Quadros() { return {Blocos(), FQuadros}; }
    TnQuadrosICMSRJ::TDados FQuadros;
};
