#pragma once
// TnConferenciaLancamentos: the checks of what the host's accounting
// integration computes from the fiscal postings (the accounting or the
// managerial postings, of the fiscal postings or of the tax assessments),
// listed without being recorded. For each establishment of the main cursor
// the report runs the integration's provider once or more (a walk each run)
// and lists the postings it left in the shared posting module; each company
// closes, after its last establishment, with its totals block, a page end
// and its page numbers started again.
//
// A report of the family says which provider it runs and how (its fixed
// parameters, its runs of an establishment), and prints a posting as a line
// (ImprimirLancamento) or as its managerial lines (ImprimirGerenciais).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "DateUtils.h"
#include "TnCabecalhoRelatorio.h"
#include "TnDMClientDataSet.h"
#include "TnDMPowerParam.h"
#include "TnListagem.h"

class TnConferenciaLancamentos : public TnListagem {
public:
    explicit TnConferenciaLancamentos(TnrwReport* _ARep);
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoAfterSection(rtl::TObject* Sender, int Section);

    // ---- the origin key of a posting (CHAVEORIGEM)
    // A key of the period's movement ("MOV" and the origin).
    static bool EhMovimento(const std::string& chave);
    // The origin ("ME", "MS", "RE", "DP", "DR"; of a movement key its
    // characters 4 and 5), after "*" for a posting to be informed.
    static std::string ChaveOrigem(const std::string& chave, bool informar);
    // The number in the last four characters (the accounting table's code
    // in conference mode), without leading zeros; 0 when they are not one.
    static std::string CodTabCtb(const std::string& chave);
    // The document key, as the origin (ChaveOrigem) tells it to be read;
    // in conference mode the last four characters are not the document's.
    static std::string ChaveLcto(const std::string& chave, const std::string& origem, bool conferencia);
    // The tax of a tax posting's key: its characters 4 and 5 as a number (0
    // when they are not one).
    static int ImpostoDaChave(const std::string& chave);

    // ---- the tax postings (TnFisDPContabilizacaoImposto)
    // A report's own entries for tax codes of pContabilizar (the provider's
    // switch each turns on, nullptr for none), before the family's table.
    using TChavesImposto = std::vector<std::pair<const char*, const char*>>;
    // A report's own tax names by the number of a key's characters 4 and 5
    // (nullptr for none), before the family's table.
    using TNomesImposto = std::vector<std::pair<int, const char*>>;
    // The key's tax name; empty when it has none.
    static std::string DescrImposto(const std::string& chave, const TNomesImposto& proprios = {});
    // Every one of the provider's ten switches off, then the code's on (no
    // switch for a code without one: the provider runs with none).
    static void Contabilizar(TnpqPowerParam& p, const std::string& codigo, const TChavesImposto& proprios = {});

protected:
    // ---- the report's hooks
    virtual const char* ClasseProvedor() const = 0;
    // The provider made for the run: the parameters it keeps for every run.
    virtual void PrepararProvedor(TnpqPowerParam& p) {}
    // The establishment current, before its runs.
    virtual void NovoEstabelecimento() {}
    // The establishment's runs of the provider.
    virtual int Execucoes() const { return 1; }
    // Run n (from 0) of the establishment: its parameters, and the run.
    virtual void Executar(TnDMPowerParam& provedor, int n) = 0;
    // Each posting prints its managerial lines: the managerial module is
    // fetched with the accounting one.
    virtual bool Gerencial() const { return false; }
    // The dates are checked also when no establishment is chosen.
    virtual bool ConfereSemEstabelecimentos() const { return false; }
    // The company's totals: the postings to be informed and the balance
    // (R4, R7) are shown.
    virtual bool TotalComInformar() const { return true; }

    // ---- steps for the hooks
    // The family's parameters and bands, with the report's line variables.
    static TnrwNomesUsados NomesDaFamilia(std::vector<std::string> variaveis);
    rtl::TDateTime DataInicial() const { return FDataInicial; }
    rtl::TDateTime DataFinal() const { return FDataFinal; }
    bool Conferencia() const { return FConferencia; }
    // 1 when pContabilizar holds the text, case ignored; else 0.
    int VerificarOpcao(const std::string& opcao) const;
    // The tax codes of pContabilizar, split at ";", in their order.
    const rtl::TnStringArray& Impostos() const { return FImpostos; }
    // What every run is told: compute only (nothing recorded), in the
    // report's conference mode.
    void ParametrosFixos(TnpqPowerParam& p) const;
    // The report's period, then the fixed parameters.
    void ParametrosDoRelatorio(TnpqPowerParam& p) const;
    // The establishment current: its company's and its own code.
    void ParametrosDoEstabelecimento(TnpqPowerParam& p) const;
    int CodigoEmpresa() const { return FCodigoEmpresa; }
    int CodigoEstab() const { return FCodigoEstab; }
    // The fiscal postings' provider (TnFisDPContabilizacao): the period, not
    // recorded, the conference mode and the origins pContabilizar asks for.
    void PrepararContabilizacao(TnpqPowerParam& p) const;
    // A fiscal posting's last column: in conference mode its table's code,
    // otherwise whether it was informed ("Sim" for INFORMAR 2).
    std::string InformadoOuTabela() const;

    // The posting current (the walk's row) and its fields.
    TnClientDataSet& Lancamentos() const { return *FCtb; }
    const TField& Campo(const char* nome) const;
    std::string Chave() const;
    bool Informar() const;
    // The origin of a tax posting: "*" for one to be informed, then the tax.
    std::string OrigemImposto(const TNomesImposto& proprios = {}) const;
    // Whether the posting is recorded ("Sim", "Não"), or in conference mode
    // the number of its key (nothing then read).
    std::string SimNao(const std::function<bool()>& registrado) const;

    // The posting as one line of band 8: r1, r2 (when given), r8, and the
    // accounts, value, history and account names; counted in the totals.
    void ImprimirLancamento(const std::string& r1, const std::optional<std::string>& r2, const std::string& r8);
    // The posting's managerial lines, each a line of band 8: r1, r2 (when
    // given), the date and the history once, then each line's side, cost
    // centre, value and r9 (read with the line current); counted.
    void ImprimirGerenciais(const std::string& r1, const std::optional<std::string>& r2,
                            const std::function<std::string()>& r9);
    // Whether the company's recorded postings of the period under the
    // posting's origin key hold one with its date, accounts and value (to
    // the cent) and, after them, the fields given of the current managerial
    // line; sql reads them (markers: the company, the first and last day,
    // the origin key), indice orders them by those columns in that order.
    bool Registrado(const std::string& sql, const std::string& indice, const std::vector<const char*>& gerenciais = {});

private:
    bool LeCursorPrincipal() const final { return !ConfereSemEstabelecimentos(); }
    bool UmaPassagemPorLinha() const final { return true; }
    void Iniciar() final;
    void DefinirTotaisDoCursor(TnTotalizador& totais, TnClientDataSet& cursor) final;
    void AntesDasPassagens() final;
    bool MaisUmaPassagem(int feitas) final { return feitas < Execucoes(); }
    void IniciarPassagem() final;
    TnClientDataSet* Linhas() final { return FCtb; }
    void Liberar() final;

    void CarregarPlanoEspec(int empresa);
    std::string NomeConta(const TField& conta) const;
    std::string GetHistorico(const TField& codigo, const TField& complemento);
    std::string GetOrdenacao() const;
    void Somar(bool debito, double valor);
    void ImprimirTotalEmpresa();

    std::unique_ptr<TnCabecalhoRelatorio> FCabecalho;
    std::unique_ptr<TnDMPowerParam> FProvedor;
    TnClientDataSetPtr curPlanoEspec, curHistorico, curLctoCtb;
    int ixPE_DESCRCONTA = -1;
    TnClientDataSet* FCtb = nullptr;
    TnClientDataSet* FGer = nullptr;
    rtl::TDateTime FDataInicial = 0, FDataFinal = 0;
    bool FConferencia = false;
    std::string FContabilizar, FOrdenacao;
    rtl::TnStringArray FImpostos;
    int FCodigoEmpresa = -1, FCodigoEstab = 0;
    std::string FNomeEmpresa;
    int FExecucao = 0;
    // The recorded postings read for this company and origin key.
    int FOldCodigoEmpresaCtb = 0;
    std::string FOldChaveOrigem;
    // The company's totals columns.
    int FLinhas = -1, FDebitos = -1, FCreditos = -1, FInformar = -1, FValorDeb = -1, FValorCred = -1;
};
