#pragma once
// The rural produce a company bought (FunRural): its entry documents with
// the accounting value, the gross value that is the contribution's base, the
// contribution, RAT and SENAR withheld, grouped by the producer's taxation
// option, then by establishment or by supplier, with totals per group, per
// option and per period. Model 1 lists every document (optionally under its
// acquisition indicator), model 2 a line per establishment and supplier.
// One listing per company: a walk for each taxation option over the
// company's totals by establishment and supplier.
#include <map>
#include <string>

#include "DateUtils.h"
#include "TnClientDataSet.h"
#include "TnListagemFiliais.h"

class TfrRuralProducePurchases : public TnListagemFiliais {
public:
    explicit TfrRuralProducePurchases(TnrwReport* _ARep);
    std::string Versao() override { return "[versao: 21.4.0.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamEnter(rtl::TObject*, TnpqParamItem*) override {}
    void DoParamExit(rtl::TObject*, TnpqParamItem*) override {}
    TnrwNomesUsados NomesDaDefinicao() const override;

protected:
    void Iniciar() override;
    bool UmaPassagemPorLinha() const override { return true; }
    bool UmaPassagemPorEmpresa() const override { return true; }
    void AntesDasPassagens() override;
    // Option 1, then option 2, in the models that print.
    bool MaisUmaPassagem(int feitas) override;
    void DefinirTotaisDoCursor(TnTotalizador& totais, TnClientDataSet& cursor) override;
    void IniciarPassagem() override;
    TnClientDataSet* Linhas() override { return cdsTotal.get(); }
    void DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) override;
    void ImprimirLinha() override;
    void DepoisDaLinha() override;
    void FimDaPassagem() override;
    void DepoisDasPassagens() override;
    void LiberarListagem() override;

private:
    struct TRecPessoa {
        int Codigo = 0;
        std::string NomePessoa, SiglaEstado, InscrFederal, InscrProd, InscrEstad;
        int CodigoMunic = 0, ProdutRural = 0, TipoInsc = -1;
    };

    void LerParametros();
    void ConfigurarEtiquetas();
    void MontarConsultas();
    void InicioDaEmpresa();
    std::string NomePessoa(int codigo);
    int Esquerda(int nivel) const;

    // ---- the walk
    void CabecalhoExterno();
    void FimExterno();
    void ImprimirDocumentos(const rtl::TVariantArray& chave);
    void ImprimirIndicadores();
    void ImprimirQuebra(const std::string& texto, int nivel);
    void Total(const std::string& texto, int nivel, const TnDoubleArray& valores);
    TnDoubleArray Valores(const TnClientDataSet& ds, const int (&ix)[5]) const;
    void LinhaVazia();

    rtl::TDateTime FDataInicial = 0, FDataFinal = 0;
    int FModelo = 0, FQuebra = 0, FCodigoEmpresa = 0, FOpcao = 0;
    bool FDetalharValoresIndicativo = false, FListarInfAdicional = false;
    // The outer group printed its total (a blank line follows it).
    bool FTotalExterno = false;
    std::string FDescPessoa, FDescrQuebra, FDescrTotal, FDescrSubQuebra, FDescrSubTotal;
    // The statements, built once a print, and the values of their lists.
    std::string FSqlTotal, FSqlIndicador, FSqlDocumento, FSqlFilial;
    rtl::TVariantArray FValoresListas, FValoresFilial;

    TnClientDataSetPtr cdsFilial, cdsTotal, cdsTotalIndAquisicao, cdsDocFiscal;
    std::map<int, TRecPessoa> FDicPessoa;

    int ixFIL_APELIDOESTAB = -1, ixFIL_NOMEESTAB = -1;
    int ixTOT_CODIGOESTAB = -1, ixTOT_CODIGOPESSOA = -1, ixTOT_OPCAOTRIBPRODUTORRURAL = -1;
    int ixTOT[5] = {-1, -1, -1, -1, -1};
    int ixIND_INDAQUISICAO = -1;
    int ixIND[5] = {-1, -1, -1, -1, -1};
    int ixDOC_DATALCTOFIS = -1, ixDOC_NUMERONF = -1, ixDOC_ESPECIENF = -1, ixDOC_SERIENF = -1,
        ixDOC_CHAVELCTOFISENT = -1;
    int ixDOC[5] = {-1, -1, -1, -1, -1};
};
