#pragma once
// The exits with freight: for each establishment of the run its exit
// documents of the period that list the invoices they carried
// (LCTOFISSAICONFRETE), each with its carried invoices, their count and
// value. The documents and persons come from the host's totals provider;
// the carried invoices and municipalities from the report's own queries.
// One walk per establishment over the provider's documents; each document
// is a group of the walk whose lines are its carried invoices.
#include <memory>
#include <string>

#include "DateUtils.h"
#include "TnCabecalhoRelatorio.h"
#include "TnClientDataSet.h"
#include "TnFisDPListarLctoFisTotal.h"
#include "TnListagem.h"

class TfrExitFreightList : public TnListagem {
public:
    explicit TfrExitFreightList(TnrwReport* _ARep);
    std::string Versao() override { return "[versao: 1.1.17.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    TnrwNomesUsados NomesDaDefinicao() const override;

    void DoAfterSection(rtl::TObject* Sender, int Section);

protected:
    void Iniciar() override;
    bool UmaPassagemPorLinha() const override { return true; }
    void AntesDasPassagens() override;
    TnClientDataSet* Linhas() override;
    void DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) override;
    void ImprimirLinha() override;
    void FimDaPassagem() override;
    void Liberar() override;

private:
    // The index of the documents for an order (1 date, 2 person, any other
    // the keys alone).
    static std::string MontarIndice(int ordenar);
    void LerParametros();
    void CarregarMunicipio();
    // The establishment's carried invoices of the period; false when it has none.
    bool CarregarFrete();
    void ImprimirDocumento();
    void ImprimirFrete();
    void ImprimirTotalFrete();
    bool PodeTerminarPagina() const;

    rtl::TDateTime FDataInicial = 0, FDataFinal = 0;
    int FOrdenar = 0;
    int FCodigoEmpresa = 0, FCodigoEstab = 0;
    // The establishment's walk prints its documents.
    bool FComFrete = false;

    std::unique_ptr<TnCabecalhoRelatorio> FCabecalho;
    std::unique_ptr<TnFisDPListarLctoFisTotal> FProvedor;
    TnClientDataSetPtr curMunicipio, curFrete;
    TnClientDataSet *cdsDocFiscal = nullptr, *cdsPessoa = nullptr;
    int FColQtde = -1, FColValor = -1;

    int ixDOC_ChaveLctoFis = -1, ixDOC_DataLctoFis = -1, ixDOC_CodigoPessoa = -1, ixDOC_SiglaEstado = -1,
        ixDOC_CodigoMunic = -1, ixDOC_NumeroNF = -1, ixDOC_NumeroNFFinal = -1, ixDOC_EspecieNF = -1,
        ixDOC_ValorContabil = -1, ixDOC_SerieNF = -1, ixDOC_SubSerieNF = -1;
    int ixPES_NomePessoa = -1, ixPES_InscrEstad = -1, ixPES_InscrFederal = -1;
    int ixMUN_NomeMunic = -1;
    int ixFRE_SiglaEstado = -1, ixFRE_InscrEstad = -1, ixFRE_InscrFederal = -1, ixFRE_SiglaEstadoDest = -1,
        ixFRE_InscrEstadDest = -1, ixFRE_InscrFederalDest = -1, ixFRE_NumeroNF = -1, ixFRE_EspecieNF = -1,
        ixFRE_SerieNF = -1, ixFRE_SubSerieNF = -1, ixFRE_ValorTotalNF = -1;
};
