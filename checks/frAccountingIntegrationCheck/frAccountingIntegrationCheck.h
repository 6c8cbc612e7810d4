#pragma once
// The check of the accounting integration by CFOP: for each establishment of
// the run, the accounting postings recorded from its fiscal postings of one
// origin (entries, withheld entries or exits) in the period, found again by
// their origin key (and, for entries and exits, the CFOP line's accounting
// table), listed under the CFOP of the fiscal posting; after each CFOP the
// totals by account (debits, credits and the difference of an account used
// on both sides), after the establishment the same over all its CFOPs. One
// walk per establishment over the report's own query.
#include <memory>
#include <string>

#include "TnClientDataSet.h"
#include "TnListagemPorEstab.h"
#include "TnTotaisPorChave.h"

// A row of the postings query.
class TnMapIntegracao : public TnMapa {
public:
    TField *CFOP = nullptr, *ORIGEM = nullptr, *DATALCTO = nullptr, *CODIGOCTBDEB = nullptr, *DESCRCONTADEB = nullptr,
           *CLASSIFCONTADEB = nullptr, *CODIGOCTBCRED = nullptr, *DESCRCONTACRED = nullptr, *CLASSIFCONTACRED = nullptr,
           *VALORLCTOCTB = nullptr, *CODIGOHISTORICO = nullptr, *COMPLEMENTOHISTORICO = nullptr,
           *CODIGOTABCTBFIS = nullptr;
    std::vector<TCampo> Campos() override;
};

class TfrAccountingIntegrationCheck : public TnListagemPorEstab {
public:
    explicit TfrAccountingIntegrationCheck(TnrwReport* _ARep);
    std::string Versao() override { return "[versao: 1.1.147.10]"; }
    void DoParamChange(rtl::TObject*, TnpqParamItem*) override {}
    void DoParamEnter(rtl::TObject*, TnpqParamItem*) override {}
    void DoParamExit(rtl::TObject*, TnpqParamItem*) override {}
    TnrwNomesUsados NomesDaDefinicao() const override;

protected:
    void IniciarListagem() override;
    std::string Consulta(rtl::TVariantArray& valores) override;
    int BandaColunas() const override { return -1; }
    void OpcoesCabecalho(TnOpcoesCabecalho& opcoes) const override;
    void IniciarPassagem() override;
    void DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) override;
    void ImprimirLinha() override;
    void FimDaPassagem() override;
    void LiberarListagem() override;

private:
    // The text of the origin's query: the origin (1 to 3) and the optional
    // conditions on the CFOP and the accounting table, already built.
    static std::string MontarSQL(int origem, const std::string& condicoes);
    void LimparVariaveis();
    // Ends the page before a posting whose line no longer fits: an empty
    // line heads the next page.
    void FimSeNaoCouber();
    // A CFOP's block opens: its heading, the current row's CFOP.
    void AbrirCFOP();
    // A summary step: the totals of the table by account, then emptied.
    void QuebraCFOP(TnTotaisPorChave& totais, bool blocoAberto);
    void ImprimirTexto(const std::string& texto);
    void AcumularTotais();
    void AcumularConta(TnTotaisPorChave& totais, const TField& conta, const TField& classif, const TField& descr,
                       bool debito);
    void Commit();

    int FOrigem = 1;
    bool FImpIndividual = true;
    // The read transaction of the establishment in course is open.
    bool FLendo = false;
    TnMapIntegracao FMap;
    TnClientDataSetPtr FCurHistorico;
    // The account totals of the current CFOP and of the establishment.
    std::unique_ptr<TnTotaisPorChave> FCdsTotalCFOP, FCdsTotalGeralCFOP;
};
