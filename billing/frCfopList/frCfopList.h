#pragma once
// The CFOP register of the run's establishments, over the host's main cursor
// (one row a CFOP, by company, establishment and code): a short list, each
// CFOP with whether it has supplements, or a complete one, each CFOP with
// its tax flags and withheld rates, its added-value exclusion and the
// operations of its supplements. pDescrCFOP keeps the CFOPs whose
// description holds it. An establishment's heading prints over its first
// CFOP that prints; each company starts a page of its own.
#include <string>

#include "TnListagem.h"

class TField;

class TfrCfopList : public TnListagem {
public:
    explicit TfrCfopList(TnrwReport* _ARep);
    std::string Versao() override { return "[versao: 1.1.2.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    TnrwNomesUsados NomesDaDefinicao() const override;

    // Under every page header: the column heading (short list) and the
    // separator.
    void DoAdd(rtl::TObject* Sender, int Section);
    // pCol<n>: the label and "Sim" or "Não" by the flag, with the rate
    // (when there is one) after a "Sim".
    void ExibirImposto(const TField* flag, const std::string& rotulo, const TField* aliquota, int n);
    // pRegraBase: the label and the column's text; false (pRegraBase empty)
    // when the column gives no line. The exclusion's column holds a code.
    bool ExisteValor(const TField* campo, const std::string& rotulo);

protected:
    void ConferirAntesDoCursor() override;
    void Iniciar() override;
    // A page end the writer holds back is none the report makes either.
    bool PaginaPorEmpresa() const override { return !Rep()->SuppressPageEnd; }
    void DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) override;
    void ImprimirLinha() override;
    bool ContaNoProgresso() const override { return FImpressa; }
    void Liberar() override;

private:
    bool Resumida() const { return FTipo == 2; }
    bool Selecionada() const;
    // The heading over an establishment's first printed CFOP, and its
    // supplements read.
    void AbrirEstabelecimento();
    void ImprimirResumida();
    void ImprimirCompleta();

    int FTipo = 0;
    std::string FDescricao;
    bool FImpressa = false;
    // Nothing printed on the page since its header.
    bool FInicioDaPagina = true;
    TnClientDataSetPtr FComplementos;
    TField *FCodigoEmpresa = nullptr, *FCodigoEstab = nullptr, *FCodigoCfop = nullptr, *FDescrCfop = nullptr,
           *FExValorAdicional = nullptr, *FRegraExValorAdicional = nullptr;
    // The flag lines' columns: the flag and the rate (nullptr: none, or an
    // empty place) of each place of each line.
    struct TLugarImposto {
        const TField* Flag = nullptr;
        const TField* Aliquota = nullptr;
    };
    TLugarImposto FLugares[4][4];
};
