#pragma once
// TnListagemCfop: the register listings of each establishment's CFOP
// configuration (the supplements, the rules, the taxes each CFOP gives):
// a walk a chosen establishment over the report's query of its own lines,
// a heading (band 9) at each new group with a separator (band 11) before it
// where it fits, except before the establishment's first; the page ends
// after an establishment that printed and at a change of company (unless
// SuppressPageEnd is set).
// The query's markers are the company and the establishment; the filters
// on the operations, the CFOPs and the description are written here once.
#include <string>

#include "TnListagemPorEstab.h"

class TnListagemCfop : public TnListagemPorEstab {
public:
    using TnListagemPorEstab::TnListagemPorEstab;

protected:
    static constexpr int kBandaGrupo = 9, kBandaSeparador = 11;

    // The group of the current row, and its heading's text.
    virtual rtl::Variant ChaveDoGrupo() const = 0;
    virtual std::string TextoDoGrupo() const = 0;
    // The rows' order (fields of the walk's rows).
    virtual std::string Indice() const = 0;
    // Whether the walk prints its rows in groups: a grouping the report
    // does not know prints nothing, neither heading nor page end.
    virtual bool Agrupa() const { return true; }

    // The conditions of the form's filters, in this order: the operations
    // (pCodigoOperacaoFis on colunaOperacao), the CFOPs (pCodigoCFOP on
    // colunaCfop), the description (pDescricao, bound, on colunaDescricao:
    // the lines whose description holds it in any letter case).
    std::string Filtros(const std::string& colunaOperacao, const std::string& colunaCfop,
                        const std::string& colunaDescricao, rtl::TVariantArray& valores) const;

    bool PorPeriodo() const final { return false; }
    // No page end of the listing's own under SuppressPageEnd, at a change
    // of company either.
    bool PaginaPorEmpresa() const override { return !Rep()->SuppressPageEnd; }
    int BandaColunas() const override { return -1; }
    void IniciarPassagem() override;
    void DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) override;
    void FimDaPassagem() override;
};

// The operations tied to each CFOP of the establishment (a table of
// CFOP, operation and one column of its own): a heading a CFOP, a line an
// operation with its code, its description and the table's column.
class TnListagemOperacoesCfop : public TnListagemCfop {
public:
    using TnListagemCfop::TnListagemCfop;
    std::string Versao() override { return "[versao: 1.1.18.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    TnrwNomesUsados NomesDaDefinicao() const override;

protected:
    static constexpr int kBandaLinha = 10;
    // The table, its alias, its own column and the line's variable of it.
    struct TTabela {
        const char* Nome;
        const char* Alias;
        const char* Coluna;
        const char* Variavel;
    };
    virtual TTabela Tabela() const = 0;
    // The line's variable of the table's column, the row current: the
    // column as text.
    virtual void EscreverColuna(const TField& coluna) { RepParam(Tabela().Variavel, coluna.AsString()); }

    std::string Consulta(rtl::TVariantArray& valores) override;
    rtl::Variant ChaveDoGrupo() const override;
    std::string TextoDoGrupo() const override;
    std::string Indice() const override { return "CODIGOCFOP;CODIGOOPERACAOFIS"; }
    void DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) override;
    void ImprimirLinha() override;

private:
    int ixCodigoCFOP = -1, ixDescrCFOP = -1, ixCodigoOperacaoFis = -1, ixDescrOperacaoFis = -1, ixColuna = -1;
};
