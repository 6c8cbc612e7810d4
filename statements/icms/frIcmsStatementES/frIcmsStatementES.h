#pragma once
// The monthly ICMS statement of ES: for each establishment the initial data,
// stock, costs, Quadro F, the assessment and payment with its fuel and
// service sub-blocks, GI/ICMS by state, tax substitution and the ICMS to pay,
// as the ES provider computes them; the report only lays the rows out.
#include <initializer_list>
#include <string>

#include "TnDeclaracaoICMS.h"

class TfrIcmsStatementES : public TnDeclaracaoICMS {
public:
    using TnDeclaracaoICMS::TnDeclaracaoICMS;
    std::string Versao() override { return "[versao: 1.1.118.0]"; }

protected:
    std::string ClasseProvedor() const override { return "TnFisDPGerarICMSES"; }
    void MaisParametros() override;
    void PegarDataSets() override;
    void ImprimirBlocos() override;

private:
    // A title starts a block: the last block's columns repeat under no page
    // header from it on, also in the next establishment.
    void Titulo(const std::string& texto) { Blocos().ImprimirTitulo(10, "pTexto", texto); }
    void Espaco() { Blocos().ImprimirSeCouber(11); }
    // A sub-block's caption row: bold, its value columns empty.
    void Legenda(int banda, const char* variavel, const std::string& legenda, std::initializer_list<const char*> valores);
    void Simples(TnClientDataSet* ds, const std::string& titulo, std::string (*descricao)(TnClientDataSet*),
                 bool formatado);
    // Rows whose TipoRegistro "0" heads a group (bold, no values).
    template <class F>
    void Grupos(TnClientDataSet* ds, int banda, F linha);
    void QuadroF();
    void ApuracaoRecolhimento();
    void ComLegenda(TnClientDataSet* ds, const std::string& legenda, bool municipio);
    void Combustivel();
    void Servicos();
    void GI();
    void ICMSRecolher();

    TnClientDataSet *cdsDadosIniciais = nullptr, *cdsEstoque = nullptr, *cdsCustoseDespesas = nullptr,
                    *cdsQuadroFEntradas = nullptr, *cdsQuadroFSaidas = nullptr, *cdsQuadroFTotais = nullptr,
                    *cdsApuracao = nullptr, *cdsRecolhimento = nullptr, *cdsOutrosDebitos = nullptr,
                    *cdsOutrosCreditos = nullptr, *cdsCreditosAcumulados = nullptr, *cdsCombustivelTotais = nullptr,
                    *cdsCombustivelEstoque = nullptr, *cdsServEnEletrica = nullptr, *cdsServTransportes = nullptr,
                    *cdsServComunicacao = nullptr, *cdsGIEntradas = nullptr, *cdsGISaidas = nullptr,
                    *cdsSubsTribut = nullptr, *cdsICMSRecolher = nullptr;
};
