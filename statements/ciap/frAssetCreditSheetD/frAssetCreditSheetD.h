#pragma once
// The model D control sheet of the ICMS credit on fixed assets (CIAP), one
// per asset: its identification and the monthly appropriation table laid out
// in twelve lines, one a position of the asset's twelve-month cycle, each
// with a (month/year, factor, credit) triple a year. The rows, one a monthly
// credit of an asset, come from the host's main cursor, an asset's rows
// together and in the order of their dates.
#include <memory>
#include <string>

#include "TStringList.h"
#include "TnClientDataSet.h"
#include "TnListagem.h"
#include "TnTotalizador.h"

// A row of the main cursor.
class TMapCreditoBem : public TnMapa {
public:
    TField* CodigoEmpresa = nullptr;
    TField* CodigoEstab = nullptr;
    TField* ChaveLctoBem = nullptr;
    TField* Seq = nullptr;
    TField* DescrBem = nullptr;
    TField* DataApuracao = nullptr;
    TField* FatorCalculo = nullptr;
    TField* ValorCredito = nullptr;
    TField* InscrEstad = nullptr;
    TField* TipoVenda = nullptr;
    TField* NumeroNFVenda = nullptr;
    TField* SerieNFVenda = nullptr;
    TField* SubSerieNFVenda = nullptr;
    TField* EspecieNFVenda = nullptr;
    TField* ObservVenda = nullptr;
    TField* DataVenda = nullptr;
    std::vector<TCampo> Campos() override;
};

// A month of the appropriation table.
class TMapApropriacaoMensal : public TnMapa {
public:
    TField* Seq = nullptr;
    TField* Mes = nullptr;
    TField* Ano = nullptr;
    TField* Descricao = nullptr;
    TField* Fator = nullptr;
    TField* Valor = nullptr;
    TField* QtdeAprop = nullptr;
    std::vector<TCampo> Campos() override;
};

class TfrAssetCreditSheetD : public TnListagem {
public:
    explicit TfrAssetCreditSheetD(TnrwReport* _ARep);

    std::string Versao() override { return "[versao: 1.1.25.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    TnrwNomesUsados NomesDaDefinicao() const override;

protected:
    void Iniciar() override;
    void DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) override;
    void ImprimirLinha() override;

private:
    void ImprimirCabecalhoBem();
    void AdicionarMes();
    void ImprimirFicha();
    void ImprimirTabela();
    void PreencherPagina();
    void FimDePagina();
    void LimparVariaveis();

    int FModoImpressao = 2;
    // The walk's groups: the asset's sheet and, inside it, its months; the
    // months opened count the asset's cycle.
    int FNivelBem = 0;
    int FMesesDoBem = 0;
    std::unique_ptr<rtl::TStringList> FStr;
    TnpqLabel* FEtqTemp = nullptr;
    std::unique_ptr<TnClientDataSet> cdsApropriacaoMensal;
    std::unique_ptr<TMapCreditoBem> FLinha;
    std::unique_ptr<TMapApropriacaoMensal> FMes;
};
