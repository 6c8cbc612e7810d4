#pragma once
// The ICMS assessment book of DF: the entries and exits of the postings
// provider, the four quadros of the DF assessment provider with the
// adjustments that add up to each line, and the state debits.
#include <string>

#include "TnLivroApuracaoICMSFisco.h"

// An adjustment under a quadro line.
class TMapAjuste : public TnMapa {
public:
    TField* CODIGOOPERACAOFIS = nullptr;
    TField* DESCROPERACAOFIS = nullptr;
    TField* CLASSIFOPERACAOFIS = nullptr;
    TField* CODIGOAJUSTE = nullptr;
    TField* VALORPERACAOFIS = nullptr;
    std::vector<TCampo> Campos() override {
        return {{"CODIGOOPERACAOFIS", &CODIGOOPERACAOFIS},
                {"DESCROPERACAOFIS", &DESCROPERACAOFIS},
                {"CLASSIFOPERACAOFIS", &CLASSIFOPERACAOFIS},
                {"CODIGOAJUSTE", &CODIGOAJUSTE},
                {"VALORPERACAOFIS", &VALORPERACAOFIS}};
    }
};

class TfrIcmsLedgerDF : public TnLivroApuracaoICMSFisco {
public:
    explicit TfrIcmsLedgerDF(TnrwReport* _ARep);
    std::string Versao() override { return "[versao: 1.1.101.0]"; }

protected:
    std::string ClasseEstado() const override { return "TnFisDPGerarICMSDF"; }
    void AntesProvedores() override;
    void DadosEstado() override;
    void ImprimirQuadrosEstado() override;
    void ImprimirInfoComplEstado() override;

private:
    static std::string SQLOpeTotalizadora();
    static std::string SQLAjuste(bool comTotaisDF);
    void CriarCurAjuste();
    void ImprimirQuadro(TnClientDataSet* cds, const std::string& titulo);
    void ImprimirAjustes(double codigo);
    std::string DescricaoAjuste();

    TnClientDataSetPtr curAjuste;
    TMapAjuste* FMapAjuste = nullptr;  // curAjuste's
    bool FAjusteComTotais = false;
    int FRegime = 0;
    // The provider's datasets: never freed here.
    TnClientDataSet* cdsDebito = nullptr;
    TnClientDataSet* cdsCredito = nullptr;
    TnClientDataSet* cdsApuracao = nullptr;
    TnClientDataSet* cdsObrigacao = nullptr;
    TnClientDataSet* cdsDebitoEst = nullptr;
};
