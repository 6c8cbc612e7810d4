#pragma once
// The ES DOT statement of a calendar year: for each establishment the DOT
// operation codes with their values under the titles of quadros A, B and C
// and, on request, the values of the detailed codes by municipality with a
// total per code.
#include <memory>
#include <string>

#include "TnDeclaracaoICMS.h"
#include "TnFisDPListarDadosICMSESDOT.h"

class TMapApuracaoDOT;
class TMapDetalhe;

class TfrDotAssessmentStatement : public TnDeclaracaoRoteiroProprio {
public:
    explicit TfrDotAssessmentStatement(TnrwReport* _ARep);
    std::string Versao() override { return "[versao: 1.1.2.0]"; }

protected:
    // None for the run: TnFisDPListarDadosICMSESDOT is linked and created
    // for each establishment (PegarDataSets).
    std::string ClasseProvedor() const override { return ""; }
    void LerOpcoes() override;
    void AntesEstabelecimento(int) override;
    void PegarDataSets() override;
    void ImprimirBlocos() override;

private:
    void ImprimirOperacoes();
    void ImprimirDetalhe();

    bool FPodeImprimirA = true, FPodeImprimirB = true;
    bool FOmitirValorZerado = false, FListarDetalhamento = false;
    TField *Fld_CodigoEmpresa = nullptr, *Fld_CodigoEstab = nullptr, *Fld_InscrFederal = nullptr;
    TMapApuracaoDOT* FMapApuracaoDOT = nullptr;
    TMapDetalhe* FMapDetalhe = nullptr;
    std::unique_ptr<TnFisDPListarDadosICMSESDOT> FListarDadosICMSESDOT;
    TnClientDataSet* cdsOperacoesDot = nullptr;
    TnClientDataSet* cdsDetalheDot = nullptr;
};
