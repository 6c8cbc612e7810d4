#pragma once
// The model C control sheet of the ICMS credit on fixed assets (CIAP), one
// per establishment: the identification, the establishment's assets with
// their credit, the credit appropriated in the period and the balance, and
// the monthly appropriation table that the report sums over all assets,
// from its own two queries of the CIAP tables.
#include <memory>
#include <string>

#include "TnClientDataSet.h"
#include "TnRelatorio.h"
#include "TnTotaisPorChave.h"

// The establishments cursor.
class TMapQuery : public TnMapa {
public:
    TField* CodigoEmpresa = nullptr;
    TField* CodigoEstab = nullptr;
    TField* InscrEstad = nullptr;
    TField* InscrFederal = nullptr;
    TField* TipoInscr = nullptr;
    std::vector<TCampo> Campos() override;
};

// An asset of the establishment (query 1).
class TMapLctoBem : public TnMapa {
public:
    TField* CHAVELCTOBEM = nullptr;
    TField* NUMERONF = nullptr;
    TField* DATALCTOFIS = nullptr;
    TField* VALORCREDITOICMS = nullptr;
    TField* TIPOVENDA = nullptr;
    TField* DATAVENDA = nullptr;
    TField* NUMERONFVENDA = nullptr;
    TField* SAIDAS = nullptr;
    TField* DESCRBEM = nullptr;
    TField* DATALIMITECALCULO = nullptr;
    TField* VALORCREDITOICMSIND = nullptr;
    std::vector<TCampo> Campos() override;
};

// A credit row of the asset (query 2).
class TMapCredito : public TnMapa {
public:
    TField* CHAVELCTOBEM = nullptr;
    TField* SEQ = nullptr;
    TField* PERIODOAPURACAO = nullptr;
    TField* DATAAPURACAO = nullptr;
    TField* VALORTOTALVENDAS = nullptr;
    TField* VALORTOTALISENTAS = nullptr;
    TField* VALORCREDITO = nullptr;
    TField* REGRACALCULO = nullptr;
    std::vector<TCampo> Campos() override;
};

class TfrAssetCreditSheetC : public TnRelatorio {
public:
    explicit TfrAssetCreditSheetC(TnrwReport* _ARep);

    std::string Versao() override { return "[versao: 1.1.25.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    TnrwNomesUsados NomesDaDefinicao() const override;

    void DoAfterSection(rtl::TObject* Sender, int Section);

private:
    void Imprimir() override;
    void ImprimirIdentificacao();
    void ImprimirBens();
    // An asset's line: the entry (with its values) or, saida, the exit.
    void ImprimirLinhaBem(const std::string& data, const std::string& notaFiscal, const std::string& descricao,
                          bool saida);
    void SomarCreditosDoBem();
    void LancarGrupo(int ano, int mes, int regra, double tributadas, double saidas, double coeficiente,
                     double acumulado, double credito);
    void ImprimirApuracao();

    rtl::TDateTime FDataInicial = 0;
    rtl::TDateTime FDataFinal = 0;
    int FCodigoEmpresa = 0;
    int FCodigoEstab = 0;
    int FModoImpressao = 2;
    bool FImpIdentificacao = false;
    bool FImpDemonstrBase = false;
    bool FImpDemonstrAPuracao = false;
    TnClientDataSetPtr curLctoBem;
    TnClientDataSetPtr curLctoBemCredito;
    std::unique_ptr<TMapQuery> FMapQuery;
    std::unique_ptr<TMapLctoBem> FLctoBem;
    std::unique_ptr<TMapCredito> FCredito;
    // The monthly appropriation table of the establishment, by year, month
    // and fraction.
    TnTotaisPorChave FApuracao;
};
