#pragma once
// The per-establishment state statements (RO, MA, MT and the ones built on
// them): the frame's run with the statement's parameter record, the page
// ends between establishments and companies, the datasets left to their
// provider, and the block-printing patterns they share. The record is bound
// by the frame (CriarRegistro) before the parameters are read.
#include <memory>
#include <string>
#include <vector>

#include "TnDeclaracaoICMS.h"
#include "TnParamMapper.h"

// The record's members that the statements with blocks by CFOP share, first
// in their records' order; a statement's record adds its own after them.
class TnRegistroEsqueleto : public TnReportParams {
public:
    TnpqParamItem *pQuebra = nullptr, *pOmitirValorZerado = nullptr, *pImposto = nullptr, *pOutras = nullptr,
                  *pIsentas = nullptr, *pBaseCalculo = nullptr, *pValorContabil = nullptr, *pCFOP = nullptr,
                  *pInscrEstadual = nullptr, *pInscrFederal = nullptr, *pTitulo = nullptr, *pValor = nullptr;
    std::vector<TParam> Params() override;

protected:
    // These members, then the statement's own.
    std::vector<TParam> Com(std::vector<TParam> proprios);
};

class TnDeclaracaoEsqueleto : public TnDeclaracaoICMS {
public:
    using TnDeclaracaoICMS::TnDeclaracaoICMS;

protected:
    // ---- Variation points of the skeleton.
    // The statement's own record (its members name its parameters);
    // nullptr: a statement without one.
    std::unique_ptr<TnReportParams> CriarRegistro() override = 0;
    // Pattern D: zero omission asked for (pOmitirValorZerado read as 1).
    virtual bool OmissaoPedida() const { return Blocos().OmitirZerados(); }

    // ---- Block-printing patterns.
    // A: group heading: band 17, the title into pTitulo, band 18, band 16.
    void ImprimirGrupo(const std::string& titulo);
    // B: CFOP block: title and column header on band 10, a row of band 11
    // for each CFOP, band 16 to close; nothing when the dataset is empty.
    void ImprimirCFOP(const std::string& titulo, TnClientDataSet* ds);
    // The five amounts of a row by CFOP, the tax from its own field.
    static std::vector<TnColunaBloco> ColunasValores(const std::string& campoImposto = "ValorImposto");
    // C: fit-tested block: the opening's bands (one each) must fit together,
    // or the page ends first (unless the writer suppresses page ends); then
    // the title into pTitulo, the title bands (band 17 first, as a rule), the
    // rows and band 16.
    TnBloco BlocoAjustado(TnClientDataSet* ds, const std::string& titulo, std::vector<int> bandasAjuste,
                          std::vector<int> bandasTitulo);
    // D: a row left out: omission asked for, the row's test finds it zero,
    // and it is not a heading row of the provider.
    bool OmitirZerada(bool zerada, bool cabecalho = false) const {
        return OmissaoPedida() && zerada && !cabecalho;
    }
    // E: a heading row: the band's labels and memos bold for one print.
    void DefinirEstiloSecao(int banda, bool negrito) { EstiloBanda(banda, negrito); }
    void ImprimirNegrito(int banda);
    // F: the column header band, repeated under each new page header until
    // the block's last row (ImprimirColunas, DetalheTitulo, DoAfterSection).

    // The frame's hooks as the skeleton sets them (a statement that departs
    // in a step overrides the one of that step).
    void DepoisEstabelecimento(bool haMais) override;
    bool LiberarDataSetsNoFim() const override { return false; }
};
