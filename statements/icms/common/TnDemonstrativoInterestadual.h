#pragma once
// The statements of interstate operations by state (RN's statement, PE's GIA
// statement): for each establishment the entries from other states, then on
// a page of their own the exits to other states, each state with the ICMS
// tax substitution of its operations. No page header helper: the header
// band shows the cursor's company and establishment itself.
//
// The run, the states, the search of a state's substitution amounts and the
// entries list are here once; a statement brings its figures (its own SQL or
// a generator's datasets), its exits list and what its entries list adds.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TnClientDataSet.h"
#include "TnRelatorio.h"

// The figures of a state (of a state and kind of person in RN's exits),
// bound by column name: a column the dataset lacks stays unbound and reads 0.
class TMapLcto : public TnMapa {
public:
    TField *SIGLAESTADO = nullptr, *NOMEESTADO = nullptr, *VALORCONTABIL = nullptr, *BASECALCULO = nullptr,
           *OUTRAS = nullptr, *VLRUSOCONSUMO = nullptr, *VLRATIVOIMOB = nullptr, *CONTRIBUINTE = nullptr,
           *ValorContabilNContrib = nullptr, *BaseCalculoNContribuinte = nullptr;
    std::vector<TCampo> Campos() override;
};

class TMapEstado : public TnMapa {
public:
    TField *SIGLAESTADO = nullptr, *NOMEESTADO = nullptr;
    std::vector<TCampo> Campos() override;
};

class TnDemonstrativoInterestadual : public TnRelatorio {
public:
    explicit TnDemonstrativoInterestadual(TnrwReport* _ARep);
    std::string Versao() override { return "[versao: 1.1.2.0]"; }

protected:
    void Imprimir() final;

    // ---- Variation points.
    // Before the first establishment.
    virtual void AntesEstabelecimentos() {}
    // The establishment's figures, handed to the frame with DefinirTotais.
    virtual void CarregarTotais() = 0;
    // The entries list: after its header band, before each line's band 10
    // (the frame has written the line's common values), and before its
    // closing band.
    virtual void AbrirEntradas() {}
    virtual void CompletarLinhaEntrada() {}
    virtual void FecharEntradas() {}
    virtual void ListarSaida() = 0;
    // After an establishment's lists, in place of the walk's progress; the
    // page ends after it.
    virtual void DepoisEstabelecimento(int passo, int total) {}

    // ---- Steps the statements share.
    // The totals datasets (by state, indexed here on SIGLAESTADO and bound to
    // their records) and the substitution ones (by state and operation code).
    void DefinirTotais(TnClientDataSet* ent, TnClientDataSet* entST, TnClientDataSet* sai, TnClientDataSet* saiST);
    // A list walks every state when all are listed, the totals dataset aside;
    // otherwise the totals dataset, the states aside.
    std::pair<TnClientDataSet*, TnClientDataSet*> OrigemLista(TnClientDataSet* totais) const;
    // Only the dataset's rows whose index key is the state.
    static void PosicionarCursor(TnClientDataSet* ds, const std::string& estado);
    // The exits' substitution of the state into ValorSTOutrosProd; false when
    // no row of the state counted.
    bool BuscarValoresSTSaida(const std::string& estado);
    // The exits list starts on a page of its own, unless page ends are
    // suppressed.
    void IniciarSaidas();
    struct TLinhaEntrada {
        double ValorContabil = 0, BaseCalculo = 0, Outras = 0, PetroleoEnergia = 0, OutrosProdutos = 0;
    };
    // The values of an entries line (or the totals line) common to the
    // statements; band 10 prints after them.
    void EscreverLinhaEntrada(const std::string& estado, const TLinhaEntrada& l);
    struct TLinhaSaida {
        double VlrContabilCont = 0, BaseCalcCont = 0, VlrContabilNCont = 0, BaseCalcNCont = 0, Outras = 0,
               OutrosProdutos = 0;
    };
    // Band 12 of the state (or the totals line) with its values.
    void ImprimirLinhaSaida(const std::string& estado, const TLinhaSaida& l);
    // A layout value, money written "##,###,##0.00".
    void Escrever(const std::string& nome, const std::string& texto);
    void EscreverValor(const std::string& nome, double valor);
    static double Ler(const TField* f);
    static std::string Texto(const TField* f);

    TnClientDataSet* Estados() const { return curEstado.get(); }
    const TMapEstado& Estado() const { return *FEstado; }
    const TMapLcto& LctoFisEnt() const { return *FLctoFisEnt; }
    const TMapLcto& LctoFisSai() const { return *FLctoFisSai; }
    TnClientDataSet* LctoEnt() const { return curLctoEnt; }
    TnClientDataSet* LctoSai() const { return curLctoSai; }
    double ValorSTPetroEnergia() const { return FValorSTPetroEnergia; }
    double ValorSTOutros() const { return FValorSTOutros; }
    double ValorSTOutrosProd() const { return FValorSTOutrosProd; }
    bool ListarEstado() const { return FListarEstado; }
    rtl::TDateTime DataInicial() const { return FDataInicial; }
    rtl::TDateTime DataFinal() const { return FDataFinal; }

private:
    void CarregarParams();
    void CarregarEstado();
    void ListarEntradas();
    void BuscarValoresSTEntrada(const std::string& estado);
    // The substitution rows of the state: those of its substitution state,
    // and of its persons where the line names none.
    void FiltrarST(TnClientDataSet* ds, const std::string& estado) const;
    template <class F>
    static bool PercorrerST(TnClientDataSet* ds, const std::string& estado, F&& somar);
    void ImprimirEstabelecimento();

    rtl::TDateTime FDataInicial = 0, FDataFinal = 0;
    bool FListarEstado = false;
    TnClientDataSetPtr curEstado;
    TnClientDataSet *curLctoEnt = nullptr, *curLctoSai = nullptr, *curLctoEntST = nullptr, *curLctoSaiST = nullptr;
    std::unique_ptr<TMapEstado> FEstado;
    std::unique_ptr<TMapLcto> FLctoFisEnt, FLctoFisSai;
    double FValorSTPetroEnergia = 0, FValorSTOutros = 0, FValorSTOutrosProd = 0;
};
