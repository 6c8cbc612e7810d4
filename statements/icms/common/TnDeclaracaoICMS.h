#pragma once
// The frame of the state ICMS statements: for the period and each chosen
// establishment, the state provider's figures block by block. The run and
// its provider are here once, and the block printer (TnImpressorBlocos) is
// held as by any report; a statement holds its provider, datasets, block
// declarations and the hooks where its state departs from the frame. What a
// statement makes or borrows for a run it gives once to Passada(), in its
// constructor: it goes at the run's clean-up, also when the run fails.
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "DateUtils.h"
#include "TnCabecalhoRelatorio.h"
#include "TnClientDataSet.h"
#include "TnDMPowerParam.h"
#include "TnEscopoPassada.h"
#include "TnImpressorBlocos.h"
#include "TnParamMapper.h"
#include "TnrwBaseDll.h"

// How a statement's provider gets pDataInicial: as text before each run, as
// a date once after it is made, or not at all.
enum class TnDataProvedor { CadaExecucao, UmaVez, Nenhuma };

class TnDeclaracaoICMS : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;
    // The run, step by step (each step is the frame's; the hooks named are
    // where a statement departs):
    //   1  empty cursor: nothing happens                      TestarCursorVazio
    //   2  the parameters: variables cleared, the record      VariaveisEmBranco, CriarRegistro,
    //      bound, the values read, what follows from them     LerOpcoes, DepoisParametros
    //      (pDataFinal written back between the last two)     EscreveDataFinal
    //   3  AfterSection, page header, the run's provider      ArgumentosCabecalho, ClasseProvedor,
    //                                                         DataProvedor, PrepararProvedor
    //   4  per establishment: its provider's run, datasets,   AntesProvedor, Provedor, MaisParametros,
    //      blocks of the period, page ends                    PegarDataSets, ImprimirBlocos ...
    //   5  clean-up, also when the run fails                  LiberarProprios, then Passada()
    void ImprimirInterno() final;
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoAfterSection(rtl::TObject* Sender, int Section);

protected:
    // The page header helper's arguments, in the host's order. Individual
    // and BandaColunas change what the header prints; the others are the
    // host's options, passed as the statement gives them.
    struct TArgsCabecalho {
        bool Opcao1 = false, Opcao2 = false;
        // The establishment printed is named rather than the selection.
        bool Individual = false;
        bool Opcao4 = false, Opcao5 = true;
        // The column header band printed under the header (none when 0 or below).
        int BandaColunas = 9;
        int Numero2 = -1, Numero3 = -1;
        bool OpcaoFinal = false;
    };

    // ---- Variation points; the defaults are the DF form.
    // The run's provider, made once before the loop; none (""): a statement
    // of its own queries, or one that makes its providers establishment by
    // establishment (AntesProvedor, Provedor).
    virtual std::string ClasseProvedor() const = 0;
    // An empty cursor returns before anything is created.
    virtual bool TestarCursorVazio() const { return true; }
    // Layout variables the statement shows but does not always write,
    // cleared before the parameters are read.
    virtual std::vector<std::string> VariaveisEmBranco() const { return {}; }
    // The statement's parameter record, bound to the report's parameters
    // before they are read (nullptr: none); freed at the clean-up.
    virtual std::unique_ptr<TnReportParams> CriarRegistro() { return nullptr; }
    // Reads the parameters into the members: the DF form reads the month of
    // pDataInicial, pOmitirValorZerado, pQuebra and pImpressaoIndividual.
    virtual void LerOpcoes();
    // Layout variable pDataFinal, written once after the parameters.
    virtual bool EscreveDataFinal() const { return true; }
    // Once the parameters are read and pDataFinal written, before the page
    // header and the provider are made: the run's own checks, the variables
    // it writes once, the message list it uses.
    virtual void DepoisParametros() {}
    virtual TArgsCabecalho ArgumentosCabecalho() const;
    // The page header names the establishment printed (SetCodigoEstab).
    virtual bool CabecalhoDoEstabelecimento() const { return false; }
    // How the run's provider gets pDataInicial.
    virtual TnDataProvedor DataProvedor() const { return TnDataProvedor::CadaExecucao; }
    // The run's provider's parameters that hold for the whole run, set once
    // after it is made.
    virtual void PrepararProvedor(TnDMPowerParam& dm) {}
    // Layout variable pInscrEstadual of each establishment.
    virtual bool EscreverInscricaoEstadual() const { return true; }
    // Before each establishment's provider is asked for: what the statement
    // makes or writes for the establishment (its own provider, its title).
    virtual void AntesProvedor() {}
    // The provider that runs for the current establishment (nullptr: none
    // runs): the run's by default.
    virtual TnDMPowerParam* Provedor() { return DM(); }
    // Parameters of a provider beyond pDataInicial and the two codes, set
    // after them, before each run.
    virtual void MaisParametros() {}
    // Fetches the datasets after each run (Buscar for each).
    virtual void PegarDataSets() {}
    // The provider runs first for each establishment (progress shown
    // before it), and ImprimeEstabelecimento then tells whether anything of
    // the establishment prints: page header, datasets, blocks, page end.
    virtual bool ProvedorPrimeiro() const { return false; }
    virtual bool ImprimeEstabelecimento() { return true; }
    // The blocks of one establishment; with a sheet per month, of the sheet's
    // month (Blocos().MesAtual()).
    virtual void ImprimirBlocos() = 0;
    // Under the page header of each page, after the header itself.
    virtual void DepoisCabecalho();
    // Before an establishment's blocks (anterior: the previous row's code, or
    // the first row's own).
    virtual void AntesEstabelecimento(int anterior) {}
    // After its blocks and progress, with the cursor already on the next
    // row; haMais: there is one.
    virtual void DepoisEstabelecimento(bool haMais);
    // Frees the fetched datasets at the end (DF form) rather than leaving
    // them to the provider.
    virtual bool LiberarDataSetsNoFim() const { return true; }
    // At the clean-up, before Passada() and the frame's own objects: what
    // the statement created itself that Passada() can't hold.
    virtual void LiberarProprios() {}

    // The run's scope: owning pointers and borrowed tables given to it once
    // are reset at the clean-up, the last given first.
    TnEscopoPassada& Passada() { return FPassada; }

    // A new provider of ClasseProvedor, prepared as the run's is (nullptr
    // when the statement names none).
    std::unique_ptr<TnDMPowerParam> CriarProvedor();
    // The record, as the statement's own type.
    template <class T>
    T& Registro() const {
        return static_cast<T&>(*FRegistro);
    }
    // A parameter of the record by name (nullptr when it has none).
    TnpqParamItem* ItemRegistro(const std::string& nome) const;

    // ---- Block conventions.
    // A provider dataset into its member (of the run's provider, or of dm);
    // the member is cleared at the end.
    TnClientDataSet* Buscar(const std::string& componente, TnClientDataSet*& membro, TnDMPowerParam* dm = nullptr);
    // A provider of the establishment's own in place of the last one, which
    // goes with the datasets fetched from it (their members are cleared).
    void TrocarProvedor(std::unique_ptr<TnDMPowerParam> dm);
    // The block printer, held as by any report: the statements print their
    // blocks, titles, column headers and lines through it, and it holds the
    // zero omission and the column header repeated under a new page header.
    TnImpressorBlocos& Blocos() { return FBlocos; }
    const TnImpressorBlocos& Blocos() const { return FBlocos; }
    // Font style of every label and memo of a band, or of named labels.
    void EstiloBanda(int banda, bool negrito);
    void EstiloLabels(std::initializer_list<const char*> labels, bool negrito);
    // Filters a dataset for as long as the returned guard lives.
    [[nodiscard]] static TnFiltroBloco Filtrar(TnClientDataSet* ds, const std::string& texto) { return {ds, texto}; }
    // "campo = valor", the value written as the filter language reads it.
    static std::string FiltroIgual(const std::string& campo, const rtl::Variant& valor);

    // Two lists side by side: line p of a pairs table holds the p-th row
    // (Seq, Descr, Valor) of each list; a side without one stays null.
    struct TLadoPar {
        std::string Seq, Descr, Valor;  // the side's columns in the pairs table
    };
    // The empty pairs table: the left side's Seq, Ordem (the line), its Descr
    // and Valor, then the right side's; in the order of indice, Ordem first.
    static std::unique_ptr<TnClientDataSet> CriarPares(const TLadoPar& esquerda, const TLadoPar& direita,
                                                       const std::string& indice);
    static void JuntarLista(TnClientDataSet& pares, TnClientDataSet* lista, const TLadoPar& lado);

    // ---- Quadros: the declarations printed quadro by quadro (a title band
    // naming the quadro, its column header band, a line band per row).
    // How the declaration's titles print: band 10 with the quadro's name and
    // description in these variables, after a room test of BandaAjuste (0:
    // none) that ends the page first when it fails.
    struct TTituloQuadro {
        std::string VarNome, VarDescricao;
        int BandaAjuste = 0;
    };
    virtual TTituloQuadro TituloQuadro() const { return {}; }
    // A quadro's dataset from the run's provider: one the provider lacks ends
    // the run with a message naming the quadro and the component.
    TnClientDataSet* BuscarQuadro(const std::string& quadro, const std::string& componente, TnClientDataSet*& membro);
    // The title band, then the column header band (0: none).
    void ImprimirTituloQuadro(int bandaColunas, const std::string& nome, const std::string& descricao);
    // Whether the quadro has values: its Valor summed is not zero, or (a
    // quadro of texts) some Valor is neither null, empty nor "0".
    static bool QuadroTemValor(TnClientDataSet* ds, bool textos = false);
    // A quadro as a block: its title and column header, a line band per
    // row; from the second row on, a line that finds no room for BandaAjuste
    // ends the page and the title and header open the next one.
    TnBloco BlocoQuadro(TnClientDataSet* ds, const std::string& nome, const std::string& descricao, int bandaColunas,
                        int bandaLinha, std::vector<TnColunaBloco> colunas = {});

    // ---- The period loop: one month, the months of the period as columns of
    // each line, or one sheet per month (the blocks printed for each month,
    // each after a page end).
    virtual TnModoPeriodo ModoPeriodo() const { return TnModoPeriodo::UmMes; }
    // The sheets of a sheet per month.
    virtual int Fichas() const { return Meses(); }
    // After the blocks of the period (after the last sheet).
    virtual void DepoisPeriodo() {}
    void DefinirPeriodo(rtl::TDateTime inicio, rtl::TDateTime fim);
    // The month of dia: from dia to the last moment of its month.
    void DefinirMes(rtl::TDateTime dia);
    // Months from the month of DataInicial to that of DataFinal.
    int Meses() const;

    TnDMPowerParam* DM() const { return FDM.get(); }
    TnCabecalhoRelatorio* Cabecalho() const { return FCabecalho.get(); }
    int CodigoEmpresa() const { return FCodigoEmpresa; }
    int CodigoEstab() const { return FCodigoEstab; }
    rtl::TDateTime DataInicial() const { return FDataInicial; }
    rtl::TDateTime DataFinal() const { return FDataFinal; }
    int Quebra() const { return FQuebra; }
    void DefinirQuebra(int quebra) { FQuebra = quebra; }
    bool ImpressaoIndividual() const { return FImpressaoIndividual; }

private:
    // The frame's steps (see the run above).
    void LerParametros();
    void EscreverDataFinal();
    void CarregarDM();
    void Liberar();
    void ImprimirPeriodo();

    TnEscopoPassada FPassada;
    std::unique_ptr<TnCabecalhoRelatorio> FCabecalho;
    std::unique_ptr<TnDMPowerParam> FDM;
    std::unique_ptr<TnReportParams> FRegistro;
    int FCodigoEmpresa = 0, FCodigoEstab = 0;
    std::vector<TnClientDataSet**> FBuscados;
    rtl::TDateTime FDataInicial = 0, FDataFinal = 0;
    int FQuebra = 0;
    bool FImpressaoIndividual = false;
    TnImpressorBlocos FBlocos{*Rep()};
};

// The statements whose provider says whether the establishment has a state
// assessment in the month (pExisteApuracao): one without it is a warning in
// the message list and prints nothing; the provider takes the month once.
class TnDeclaracaoComApuracao : public TnDeclaracaoICMS {
public:
    using TnDeclaracaoICMS::TnDeclaracaoICMS;

protected:
    // The warnings go to the message list.
    void DepoisParametros() override;
    TnDataProvedor DataProvedor() const override { return TnDataProvedor::UmaVez; }
    bool ProvedorPrimeiro() const override { return true; }
    bool ImprimeEstabelecimento() override;
    bool LiberarDataSetsNoFim() const override { return false; }
};

// The statements that keep of the frame only the empty-cursor test, the page
// header and the provider's life: no pDataFinal, no inscription variable, no
// column headers under a new page header, no page end between
// establishments, the datasets left to their provider.
class TnDeclaracaoRoteiroProprio : public TnDeclaracaoICMS {
public:
    using TnDeclaracaoICMS::TnDeclaracaoICMS;

protected:
    bool EscreveDataFinal() const override { return false; }
    TArgsCabecalho ArgumentosCabecalho() const override {
        TArgsCabecalho a;
        a.Opcao5 = false;
        a.BandaColunas = -1;
        a.Numero2 = 1;
        a.Numero3 = 1;
        return a;
    }
    bool EscreverInscricaoEstadual() const override { return false; }
    void DepoisCabecalho() override {}
    void DepoisEstabelecimento(bool) override {}
    bool LiberarDataSetsNoFim() const override { return false; }
};
