#pragma once
// The monthly ICMS statement of SP: for each establishment the eleven blocks
// the SP provider computes (summaries by CFOP, interstate movement, exits to
// the free-trade zones, DIPAM-B, own operations, tax substitution, export
// registrations); each row's kind decides the band that prints it.
#include <functional>
#include <string>
#include <vector>

#include "TnDeclaracaoICMS.h"
#include "TnQuadrosICMSSP.h"

class TfrIcmsStatementSP : public TnDeclaracaoICMS {
public:
    using TnDeclaracaoICMS::TnDeclaracaoICMS;
    std::string Versao() override { return "[versao: 1.0.0.0]"; }

protected:
    std::string ClasseProvedor() const override { return "TnFisDPGerarICMSSP"; }
    void PegarDataSets() override;
    void ImprimirBlocos() override;
    void DepoisCabecalho() override;
    void DepoisEstabelecimento(bool) override {}

private:
    // A block: title, column header (repeated under each new page header),
    // then each row that is not left out on the band its kind names.
    TnBloco Bloco(TnClientDataSet* ds, const std::string& titulo, int cabecalho, int detalhe,
                  std::vector<TnColunaBloco> colunas, std::vector<std::string> zeros = {});
    static std::function<int()> PorTipo(TnClientDataSet* ds, int linha, int total);
    void Movimento(TnClientDataSet* ds, const std::string& titulo);
    void Dipam(TnClientDataSet* ds, const std::string& titulo);
    void Operacoes(TnQuadrosICMSSP::TQuadro q, const std::string& titulo);

    TnClientDataSet *cdsEntrada = nullptr, *cdsSaida = nullptr, *cdsEntInter = nullptr, *cdsSaiInter = nullptr,
                    *cdsZonaFranca = nullptr, *cdsDIPAMB1 = nullptr, *cdsDIPAMB2 = nullptr, *cdsDIPAMB3 = nullptr,
                    *cdsExportacao = nullptr;
    TnQuadrosICMSSP::TDados FQuadros;
};
