#pragma once
// The cancelled, denied and voided fiscal documents of a period: for each
// company of the run its entries, then its exits, in the situations asked
// for, establishment by establishment under a heading, one line for each
// tax line of a document (its CFOP and accounting value). One listing per
// company, each on pages of its own (not under SuppressPageEnd): a walk for
// each movement over the report's own query; the exits of a company whose
// entries printed start on a new page.
#include <string>
#include <vector>

#include "DateUtils.h"
#include "TnClientDataSet.h"
#include "TnListagemFiliais.h"
#include "Variant.h"

class TfrCancelledFiscalDocs : public TnListagemFiliais {
public:
    explicit TfrCancelledFiscalDocs(TnrwReport* _ARep);
    std::string Versao() override { return "[versao: 1.1.3.0]"; }
    void DoParamChange(rtl::TObject*, TnpqParamItem*) override {}
    void DoParamEnter(rtl::TObject*, TnpqParamItem*) override {}
    void DoParamExit(rtl::TObject*, TnpqParamItem*) override {}
    TnrwNomesUsados NomesDaDefinicao() const override;

protected:
    void Iniciar() override;
    bool UmaPassagemPorLinha() const override { return true; }
    // The report picks a company's establishments itself (pCodigoEstab).
    bool UmaPassagemPorEmpresa() const override { return true; }
    // Each company on pages of its own, save under SuppressPageEnd; the
    // page end before the exits stays even then.
    bool PaginaPorEmpresa() const override;
    void AntesDasPassagens() override;
    // Entries, then exits, as pTipoMovimento asks.
    bool MaisUmaPassagem(int feitas) override;
    void IniciarPassagem() override;
    TnClientDataSet* Linhas() override { return FDocumentos; }
    void DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) override;
    void ImprimirLinha() override;
    void FimDaPassagem() override;
    void CabecalhoDaPagina(rtl::TObject* Sender) override;

private:
    void LerParametros();
    // RTipoSituacao and the codes of the situations asked for.
    void LerSituacoes();
    void MontarConsultas();
    void CabecalhoFilial();
    void Separador();

    rtl::TDateTime FDataInicial = 0, FDataFinal = 0;
    int FCodigoEmpresa = 0;
    int FOrdenar = 0;
    bool FEntrada = false, FSaida = false;
    bool FQuebrarPagina = false;
    bool FExibirSituacaoDoc = false;
    // The walk in course lists the entries.
    bool FListaEntradas = false;
    // The company is the main cursor's first row: its headings take no
    // leading separator.
    bool FPrimeiraLinha = false;
    std::vector<int> FSituacoes;
    // The statements, built once a print, and the values of their lists.
    std::string FSqlFilial, FSqlEntrada, FSqlSaida;
    rtl::TVariantArray FValoresFilial, FValoresDocumentos;

    TnClientDataSetPtr curFilial, curEntrada, curSaida;
    TnClientDataSet* FDocumentos = nullptr;
    int ixFIL_APELIDOESTAB = -1, ixFIL_NOMEESTAB = -1;
    int ix_CODIGOESTAB = -1, ix_CHAVELCTOFIS = -1, ix_CODIGOPESSOA = -1, ix_NUMERONF = -1, ix_ESPECIENF = -1,
        ix_SERIENF = -1, ix_SUBSERIENF = -1, ix_DATALCTOFIS = -1, ix_CDSITUACAO = -1, ix_CODIGOCFOP = -1,
        ix_VALORCONTABILIMPOSTO = -1;
};
