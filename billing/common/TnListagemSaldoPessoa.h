#pragma once
// TnListagemSaldoPessoa: the listings of the trade bills of each person that
// read the person-balance provider (TnFisDPGerarSaldoPessoa): the pending
// instalments and the payments. One walk a company (the host's cursor holds
// a row per establishment, the provider lists the run's establishments of
// the company at once), under the page header of that company; the provider
// is made once a print with the listing's fixed options and run for each
// company before its walk.
#include <memory>
#include <string>
#include <vector>

#include "TnCabecalhoRelatorio.h"
#include "TnDMPowerParam.h"
#include "TnListagem.h"
#include "Variant.h"

class TnListagemSaldoPessoa : public TnListagem {
public:
    explicit TnListagemSaldoPessoa(TnrwReport* rep);

protected:
    // A fixed option of the provider: a date, a whole number or a text, set
    // as such.
    struct TOpcao {
        std::string Nome;
        rtl::Variant Valor;
    };
    // The provider's fixed options, in the order they are set.
    virtual std::vector<TOpcao> OpcoesDoProvedor() const = 0;
    virtual TnOpcoesCabecalho OpcoesDoCabecalho() const = 0;
    // The company's run made: its walk's rows.
    virtual TnClientDataSet* Linhas() override = 0;

    // The page header made, its handler hooked, the provider made: after
    // the listing's own parameters are read and checked.
    void Iniciar() override;
    void IniciarPassagem() override;
    void Liberar() override;
    bool UmaPassagemPorLinha() const final { return true; }
    bool UmaPassagemPorEmpresa() const final { return true; }

    // ---- Steps for the listings.
    int CodigoEmpresa() const { return FCodigoEmpresa; }
    // A table of the provider's last run, found by name.
    TnClientDataSet* TabelaDoProvedor(const std::string& nome) const;
    // A person as the lines show it: the code, two blanks, the name.
    static std::string TextoPessoa(const rtl::Variant& codigo, const std::string& nome);
    // A total line: the caption in its variable, the variables of vazias
    // emptied, the sums of the engine's group level (of the whole walk when
    // nivel < 0) in its columns' variables; the band.
    void ImprimirLinhaTotal(int banda, const std::string& variavel, const std::string& legenda, int nivel,
                            const std::vector<std::string>& vazias = {});
    // A page end before the next company's lines (a company that printed).
    void TerminarPaginaAntesDaProxima() { FTerminarPagina = true; }
    static std::string Valor(double v);

private:
    void DoAfterSection(rtl::TObject* Sender, int Section);
    std::unique_ptr<TnCabecalhoRelatorio> FCabecalho;
    std::unique_ptr<TnDMPowerParam> FProvedor;
    int FCodigoEmpresa = 0;
    bool FTerminarPagina = false;
};
