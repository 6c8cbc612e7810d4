#pragma once
// The check of the DMED detail of the service exits, establishment after
// establishment: the exits of the period whose ISS lines (tax type 2) are of
// a CFOP that details the DMED, of the companies that file it, each with its
// beneficiaries and, where their values do not add up to its value, the
// difference; by payer instead (its revenue over its exits, then its
// beneficiaries); the DMED total of each day (pTotalizar 7) and of the
// period. An establishment without such exits gets a page of its own
// marked as a period without movement. Striped in the graphic model.
#include <string>
#include <vector>

#include "TnClientDataSet.h"
#include "TnListagemPorEstab.h"
#include "TnTotaisPorChave.h"
#include "Types.h"

class TfrDmedCheckSummary : public TnListagemPorEstab {
public:
    explicit TfrDmedCheckSummary(TnrwReport* _ARep);
    std::string Versao() override { return "[versao: 1.0.0.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    TnrwNomesUsados NomesDaDefinicao() const override;
    void DoBeforeSection(rtl::TObject* Sender, int Section);

    // The order list of an order code in a grouping mode; "" for a code
    // outside the list.
    static std::string GetOrdenacao(int ordenacao, int totalizar);

protected:
    void IniciarListagem() override;
    std::string Consulta(rtl::TVariantArray& valores) override;
    int BandaColunas() const override { return -1; }
    void AposCabecalho() override;
    void IniciarPassagem() override;
    void DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) override;
    void ImprimirLinha() override;
    void FimDaPassagem() override;
    void LiberarListagem() override;

private:
    // A row of the query: an exit, with one of its DMED rows (none: the
    // person's own name and number, no value).
    class TMapDados : public TnMapa {
    public:
        TField *CHAVELCTOFISSAI = nullptr, *DATALCTOFIS = nullptr, *NUMERONF = nullptr, *NUMERONFFINAL = nullptr,
               *ESPECIENF = nullptr, *SERIENF = nullptr, *VALORCONTABIL = nullptr, *TOMADOR = nullptr,
               *INSCRFEDTOMAD = nullptr, *BENEFICIARIO = nullptr, *INSCRFEDBENEF = nullptr, *VALORDMED = nullptr,
               *DATANASCBENEF = nullptr;
        std::vector<TCampo> Campos() override;
    };
    bool PorTomador() const;
    std::string ChaveTomador() const;
    std::string ChaveBeneficiario() const;
    // The revenue of each payer over its exits (each counted once) and its
    // DMED values, from the walk's rows.
    void SomarPorTomador(TnClientDataSet& linhas);
    void ImprimirTitulo();
    // The separator under a group, the page ended when no two more lines fit.
    void ImprimirSeparador();
    void ImprimirLcto(double valor);
    void ImprimirDetalhe(double valor);
    void FimDoGrupo(double diferenca);
    void ImprimirTexto(const std::string& texto, double valor);
    void ImprimirTotalDiario(double valor);
    void ImprimirTotalPeriodo(double valor);
    void ImprimirPeriodoSemMov();
    void QuebrarPagina();
    void VerificarQuebra(int banda);
    void LimparParams();

    int FImpTotal = 0, FOrdenacao = 1, FLctoInicial = 0, FLctoFinal = 0;
    bool FGrafico = false;
    int FBandaTitulo = 0, FBandaDetalhe = 0;
    std::string FEspecie, FCodigoPessoa;
    rtl::TColor FCorZebra = 0;
    TMapDados FDados;
    int FColDmed = -1, FNivelGrupo = -1, FNivelDia = -1, FNivelBeneficiario = -1;
    // By payer: (payer key, exit key) -> revenue once for the exit, DMED values.
    TnTotaisPorChave FPorTomador{2};
};
