#pragma once
// The gaps in the numbering of the documents each establishment issued in
// the period: its exits, the ranges of its cancelled CF-e and the entries it
// issued itself, grouped by species, series and subseries (trimmed); a group
// whose numbers leave holes prints the range it covers and the numbers
// missing from it, a group without holes nothing. Each establishment ends
// its page.
#include <string>
#include <vector>

#include "TnListagemPorEstab.h"

class TField;

class TfrIssuedFiscalDocs : public TnListagemPorEstab {
public:
    using TnListagemPorEstab::TnListagemPorEstab;
    std::string Versao() override { return "[versao: 1.1.18.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    TnrwNomesUsados NomesDaDefinicao() const override;

protected:
    void IniciarListagem() override;
    std::string Consulta(rtl::TVariantArray& valores) override;
    int BandaColunas() const override { return -1; }
    void AposCabecalho() override;
    void IniciarPassagem() override;
    void DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) override;
    void ImprimirLinha() override;
    void FimDaPassagem() override;
    bool PaginaPorEmpresa() const override;

private:
    long long Numero() const;
    // A null final number, or one below the first, is the row's own number.
    long long NumeroFinal() const;
    std::string Grupo() const;
    void AbrirGrupo();
    void FecharGrupo();
    void ImprimirCabecalhoDoGrupo();
    // The numbers de..ate appended to itens (a run too long to list, one item).
    static void Acrescentar(std::vector<std::string>& itens, long long de, long long ate);

    std::string FEspecie, FSerie, FSubserie;
    int FNumeroDocIni = 0, FNumeroDocFim = 0;
    // The number parameters typed (each one then a condition of the query).
    bool FComNumeroDocIni = false, FComNumeroDocFim = false;
    TField *FEspecieNF = nullptr, *FSerieNF = nullptr, *FSubSerieNF = nullptr, *FNumeroNF = nullptr,
           *FNumeroNFFinal = nullptr;
    long long FPrimeiro = 0, FUltimo = 0;
    std::vector<std::string> FFaltantes;
    bool FGrupoImpresso = false;
    // A group's heading being printed by the report (the page it opens
    // prints it no more under its header).
    bool FCabecalhoDoGrupo = false;
};
