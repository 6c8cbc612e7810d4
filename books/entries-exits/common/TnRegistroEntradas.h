#pragma once
// The registers of entries (book type 1) on the registers' shared run. Per
// establishment the postings provider lists the documents of the whole
// range; each sub-period filters them, prints the model's document lines and
// totals, or the page without movement; an issuers list may follow the last
// sub-period. A model gives its lines, its totals and the data of its
// differences (TnPerfilEntradas).
#include <string>
#include <vector>

#include "TnRegistroFiscal.h"

// The bands of the issuers list: before the page end of a page break, after
// it, and the heading, line and closing bands.
struct TnBandasEmitentes {
    std::vector<int> Cabecalho;
    int Linha = 0;
    std::vector<int> QuebraAntes;
    std::vector<int> QuebraDepois;
    int Fechamento = 0;
};

struct TnPerfilEntradas {
    int CodigoEmitentes = 4;
    int CodigoOutrasOperacoes = 3;
    std::string TituloEmitentes;  // empty: not written
    TnBandasEmitentes BandasEmitentesGrafico;
    TnBandasEmitentes BandasEmitentesOutros;

    // Tax-substitution list: the band before a page break inside the list
    // (0: no fit test), a blank line after each operation total, the closing.
    int BandaQuebraSubstituicao = 0;
    bool BrancoAposTotalOperacao = false;
    TnBandaModelo FechamentoSubstituicao;
    // Annexes XIV and XV: the statement, the heading of annex XV, the band
    // before a page break ahead of an entry (graphic; 0: no fit test), blank
    // lines after the total of annex XIV, the closing band (graphic).
    std::string SqlAnexos;
    std::string LegendaAnexoXV;
    int BandaQuebraAnexo = 0;
    int BrancosAposTotalAnexo = 1;
    int FechamentoAnexos = 0;
    // Other operations of GO: heading and line bands.
    TnBandaModelo CabecalhoOutrasOperacoes;
    TnBandaModelo LinhaOutrasOperacoes;
};

class TnRegistroEntradas : public TnRegistroFiscal {
public:
    explicit TnRegistroEntradas(TnrwReport* _ARep);
    ~TnRegistroEntradas() override;

protected:
    // The family's names, then the model's.
    void NomesDoRegistro(TnrwNomesUsados& n) const final;
    virtual void NomesDoModelo(TnrwNomesUsados& n) const {}
    // The document line of the tax-substitution list, from cdsEntrada's row.
    virtual void PreencherLinhaSubstituicao() = 0;
    virtual void DepoisLinhaSubstituicao() {}
    // The ST list's totals print a zero tax as empty.
    virtual bool ImpostoZeroEmBrancoST() const { return false; }

    void LerParametrosRegistro() override;
    std::string TipoLivroProprio() const override { return "1"; }
    std::string IndiceLancamentos() const override;
    void DepoisUltimoPeriodo() override;
    void ImprimirOperacoesSubstituicao() override;
    void ImprimirAnexos() override;
    void DepoisObservacao() override;

    void ImprimirListaEmitentes();
    // The period's other-value details of the postings (cdsCFOPICMSSP), by the
    // model's statement and index.
    void CarregarOutrasCFOPDet(const std::string& sql, const std::string& indice);
    void ImprimirOutrasOperacoes();
    static std::string MontarListaOperacoes(const std::vector<double>& codigos);

    bool ListarEmitente() const { return DadosPessoa(); }
    bool ListarEmitentes() const { return FListarEmitentes; }
    int Ordem() const { return FOrdem; }

    TnClientDataSet* CFOPICMSSP() const { return cdsCFOPICMSSP.get(); }

    // Filled in by the constructors; read-only once the book runs.
    TnPerfilEntradas& PerfilEntradas() { return FPerfilEntradas; }
    const TnPerfilEntradas& PerfilEntradas() const { return FPerfilEntradas; }

private:
    TnPerfilEntradas FPerfilEntradas;
    TnClientDataSetPtr cdsCFOPICMSSP;
    bool FListarEmitentes = false;
    int FOrdem = 1;
};
