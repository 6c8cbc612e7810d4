#pragma once
// The exit postings of the period that carry export data, establishment by
// establishment, for checking: under each posting its export declarations
// and, under each declaration, the goods: the entry documents received for
// export (EFD record 1110) or, for a posting without them, its own product
// lines (record 1105). One walk per establishment over the postings; the
// declarations and the goods are ranges of two further queries.
#include <memory>
#include <string>
#include <vector>

#include "TnClientDataSet.h"
#include "TnListagemPorEstab.h"

// A posting with export data (query 1).
class TMapLctoFis : public TnMapa {
public:
    TField *ChaveLctoFisSai = nullptr, *NumeroNF = nullptr, *SerieNF = nullptr, *CdModelo = nullptr,
           *DataLctoFis = nullptr, *ChaveNFeSai = nullptr;
    std::vector<TCampo> Campos() override;
};

// An export declaration of a posting (query 2).
class TMapLctoExport : public TnMapa {
public:
    TField *ChaveLctoFisSai = nullptr, *NumeroDeclaExport = nullptr, *DataDeclaExport = nullptr,
           *NaturezaExport = nullptr, *NumeroMemorando = nullptr, *DataRegExport = nullptr, *SeqExport = nullptr,
           *NumeroConhecEmbarque = nullptr, *DataConhecEmbarque = nullptr, *DataAverbacaoExport = nullptr,
           *TipoConhecEmbarque = nullptr, *CodigoPais = nullptr, *NomePais = nullptr;
    std::vector<TCampo> Campos() override;
};

// A goods row of a declaration (query 3). The query has no CDMODELO: that
// member stays unbound.
class TMapLctoDetalhe : public TnMapa {
public:
    TField *ChaveLctoFisSai = nullptr, *Origem = nullptr, *SeqExport = nullptr, *Seq = nullptr, *NumeroNF = nullptr,
           *CdModelo = nullptr, *SerieNF = nullptr, *CodigoPessoa = nullptr, *DataLctoFis = nullptr,
           *ChaveNFEEnt = nullptr, *Quantidade = nullptr, *UnidaDeMedida = nullptr, *CodigoProduto = nullptr,
           *DescrProduto = nullptr;
    std::vector<TCampo> Campos() override;
};

class TfrExportExitCheckSummary : public TnListagemPorEstab {
public:
    explicit TfrExportExitCheckSummary(TnrwReport* _ARep);
    std::string Versao() override { return "[versao: 1.0.0.0]"; }
    rtl::TIntegerDynArray CriarListaSectionsParaZebrar() override;
    rtl::TIntegerDynArray CriarListaSectionsTrocaCor() override;
    void DoParamChange(rtl::TObject*, TnpqParamItem*) override {}
    void DoParamEnter(rtl::TObject*, TnpqParamItem*) override {}
    void DoParamExit(rtl::TObject*, TnpqParamItem*) override {}
    TnrwNomesUsados NomesDaDefinicao() const override;

protected:
    void IniciarListagem() override;
    std::string Consulta(rtl::TVariantArray& valores) override;
    int BandaColunas() const override { return -1; }
    void IniciarPassagem() override;
    void DefinirQuebras(TnQuebra& quebra, TnClientDataSet& linhas) override;
    void AntesDaPrimeiraLinha() override;
    void ImprimirLinha() override;
    void FimDaPassagem() override;
    bool ContaNoProgresso() const override { return FTemLctoFis; }

private:
    // The key interval of the posting numbers on that field ("" without one).
    std::string FiltroLanc(const std::string& campo) const;
    void CarregarLctoExport();
    void CarregarLctoDetalhe();
    void ImprimirLctoExport();
    void ImprimirLctoDetalhe();
    void ImprimirEspaco();
    void Escrever(const std::vector<std::string>& valores);
    void LiberarMapas();

    std::string FNaturezaExportacao, FFiltroLanc;
    int FLancInicial = 0, FLancFinal = 0;
    // The statements of the declarations and the goods, built once for the run.
    std::string FSqlExport, FSqlDetalhe;
    // The walk's three queries (its own) and their records.
    TnClientDataSet *cdsLctoExport = nullptr, *cdsLctoDetalhe = nullptr;
    std::unique_ptr<TMapLctoFis> FMaplctoFis;
    std::unique_ptr<TMapLctoExport> FMapLctoExport;
    std::unique_ptr<TMapLctoDetalhe> FMapLctoDetalhe;
    bool FTemLctoFis = false;
};
