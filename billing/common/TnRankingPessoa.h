#pragma once
// TnRankingPessoa: the rankings of the persons by value of a by-person
// provider (the largest customers by revenue, the largest suppliers by
// purchases): for each cursor row (or company) the provider's table in
// descending value, its first N persons (a person the register lacks takes
// its place and prints nothing), a blank line and the total; the signature
// block after the last row of the key the listing signs.
#include <memory>
#include <string>
#include <vector>

#include "TnCabecalhoRelatorio.h"
#include "TnDMPowerParam.h"
#include "TnListagem.h"

class TnRankingPessoa : public TnListagem {
public:
    explicit TnRankingPessoa(TnrwReport* rep);
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    TnrwNomesUsados NomesDaDefinicao() const override;

protected:
    // What a ranking holds of its own.
    struct TDiferencas {
        const char* Provedor;
        const char* Tabela;
        const char* TipoPessoa;   // RTipoPessoa
        const char* Branco;       // the blank line's texts
        const char* Total;        // the total line's caption
        const char* InscrTotal;   // its RInscrFederal (nullptr: left as the blank line left it)
        const char* ParamTipo;    // the provider's kind parameter, read from the form
        bool VazioImprime;        // an empty table still prints its blank and total lines
        std::vector<const char*> ChaveAssinatura;  // the cursor fields the signatures follow
    };
    virtual const TDiferencas& Diferencas() const = 0;
    // The provider's parameters set once a run.
    virtual void ParamsDaImpressao(TnpqPowerParam& p) = 0;
    // The provider's parameters of the cursor row.
    virtual void ParamsDaLinha(TnpqPowerParam& p) = 0;
    // A person of the register current: found or not.
    virtual bool EncontrarPessoa(long long codigo) = 0;
    virtual rtl::Variant CampoPessoa(const std::string& coluna) const = 0;

    void Iniciar() override;
    bool UmaPassagemPorLinha() const final { return true; }
    void DefinirTotaisDoCursor(TnTotalizador& totais, TnClientDataSet& cursor) override;
    void IniciarPassagem() override;
    TnClientDataSet* Linhas() override;
    void ImprimirLinha() override;
    void FimDaPassagem() override;
    bool ContaNoProgresso() const override;
    void Liberar() override;

    std::string CodigoEstabSelecao() const { return FCodigoEstab; }

private:
    void DoAfterSection(rtl::TObject* Sender, int Section);
    void ImprimirAssinaturas();
    std::unique_ptr<TnCabecalhoRelatorio> FCabecalho;
    std::unique_ptr<TnDMPowerParam> FProvedor;
    TnClientDataSet* FTabela = nullptr;
    rtl::TDateTime FDataInicial = 0, FDataFinal = 0;
    bool FAssContador = false, FAssSocio = false;
    int FNumMax = 0, FCodigoEmpresa = 0, FCodigoSocio = 0;
    std::string FCodigoCont, FCodigoEstab, FNomeEmpresa;
    double FTotal = 0;
    // The walk of the row (or company) made found rows.
    bool FComLinhas = false, FPassou = false;
};
