#pragma once
// The frame of the state ICMS statements: for the period and each chosen
// establishment, the state provider's figures block by block. The run and
// its provider are here once, and the block printer (TnImpressorBlocos) is
// held as by any report; a statement holds its provider, datasets, block
// declarations and the hooks where its state departs from the frame.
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
#include "TnImpressorBlocos.h"
#include "TnrwBaseDll.h"

class TnDeclaracaoICMS : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;
    void ImprimirInterno() override;
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoAfterSection(rtl::TObject* Sender, int Section);

protected:
    // The page header helper's arguments (the host's options).
    struct TArgsCabecalho {
        bool b1 = false, b2 = false, individual = false, b4 = false, b5 = true;
        int bandaColunas = 9, i2 = -1, i3 = -1;
        bool flag = false;
    };

    // ---- Variation points; the defaults are the DF form.
    // A statement of its own queries names none ("") and runs no provider.
    virtual std::string ClasseProvedor() const = 0;
    // Creates the provider (by its class name, through the module factory).
    virtual std::unique_ptr<TnDMPowerParam> CriarProvedor();
    // An empty cursor returns before anything is created.
    virtual bool TestarCursorVazio() const { return true; }
    // Reads the parameters into the members.
    virtual void LerParametros();
    // Layout variable pDataFinal, before the loop.
    virtual void EscreverDataFinal();
    virtual TArgsCabecalho ArgumentosCabecalho() const;
    // The page header names the establishment printed (SetCodigoEstab).
    virtual bool CabecalhoDoEstabelecimento() const { return false; }
    // pDataInicial as a date once before the loop, or as text before each run.
    virtual bool DataProvedorUmaVez() const { return false; }
    // Layout variable pInscrEstadual of each establishment.
    virtual bool EscreverInscricaoEstadual() const { return true; }
    // The provider's parameters of one establishment, then its run (a
    // statement with more parameters sets them and calls this one).
    virtual void CarregarDM();
    // Parameters of a provider beyond the three, set after them.
    virtual void MaisParametros() {}
    // Fetches the datasets after each run (Buscar for each).
    virtual void PegarDataSets() {}
    // The provider runs first for each establishment (progress shown
    // before it), and ImprimeEstabelecimento then tells whether anything of
    // the establishment prints: page header, datasets, blocks, page end.
    virtual bool ProvedorPrimeiro() const { return false; }
    virtual bool ImprimeEstabelecimento() { return true; }
    // The blocks of one establishment; with a sheet per month, of the sheet's
    // month (MesAtual).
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
    // At the clean-up, before the frame's own objects: what the statement
    // created itself.
    virtual void LiberarProprios() {}

    // ---- Block conventions.
    // A provider dataset into its member (of the run's provider, or of dm);
    // the member is cleared at the end.
    TnClientDataSet* Buscar(const std::string& componente, TnClientDataSet*& membro, TnDMPowerParam* dm = nullptr);
    // A provider of the establishment's own in place of the last one, which
    // goes with the datasets fetched from it (their members are cleared).
    void TrocarProvedor(std::unique_ptr<TnDMPowerParam> dm);
    // The block printer, held as by any report; the statements print
    // through these names of it.
    TnImpressorBlocos& Blocos() { return FBlocos; }
    void IniciarBlocoNaPagina(const std::vector<int>& pares) { FBlocos.IniciarNaPagina(pares); }
    void ImprimirTitulo(int banda, const std::string& variavel, const std::string& texto) {
        FBlocos.ImprimirTitulo(banda, variavel, texto);
    }
    void ImprimirColunas(int banda) { FBlocos.ImprimirColunas(banda); }
    void ImprimirSeCouber(int banda) { FBlocos.ImprimirSeCouber(banda); }
    template <class F>
    void ImprimirLinha(int banda, int vezes, F&& repetir) {
        FBlocos.ImprimirLinha(banda, vezes, std::forward<F>(repetir));
    }
    bool Omitir(std::initializer_list<double> valores) const { return FBlocos.Omitir(valores); }
    // Font style of every label and memo of a band, or of named labels.
    void EstiloBanda(int banda, bool negrito);
    void EstiloLabels(std::initializer_list<const char*> labels, bool negrito);
    // Filters a dataset for as long as the returned guard lives.
    [[nodiscard]] static TnFiltroBloco Filtrar(TnClientDataSet* ds, const std::string& texto) { return {ds, texto}; }
    // "campo = valor", the value written as the filter language reads it.
    static std::string FiltroIgual(const std::string& campo, const rtl::Variant& valor);
    static std::string Valor(double v) { return TnImpressorBlocos::Valor(v); }
    static std::string Data(rtl::TDateTime d) { return TnImpressorBlocos::Data(d); }

    // Column sums of a block, from the lines printed.
    struct TTotais {
        std::vector<double> Soma;
        explicit TTotais(std::size_t n = 0) : Soma(n, 0.0) {}
        void Zerar() { std::fill(Soma.begin(), Soma.end(), 0.0); }
        void Somar(std::size_t i, double v) { Soma.at(i) += v; }
    };

    // ---- Declared blocks (TnBloco).
    void ImprimirBloco(const TnBloco& b) { FBlocos.Imprimir(b); }
    void ImprimirMeses(TnClientDataSet* ds, const TnMesesBloco& m, const std::string& texto, int banda) {
        FBlocos.ImprimirMeses(ds, m, texto, banda);
    }
    static std::string Formatar(TField* f, TnFormatoColuna formato) { return TnImpressorBlocos::Formatar(f, formato); }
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
    // The month being printed, from 0 (a sheet per month; 0 otherwise).
    int MesAtual() const { return FBlocos.MesAtual(); }

    TnDMPowerParam* DM() const { return FDM.get(); }
    TnCabecalhoRelatorio* Cabecalho() const { return FCabecalho.get(); }
    int CodigoEmpresa() const { return FCodigoEmpresa; }
    int CodigoEstab() const { return FCodigoEstab; }
    rtl::TDateTime DataInicial() const { return FDataInicial; }
    rtl::TDateTime DataFinal() const { return FDataFinal; }
    bool OmitirVlrZerado() const { return FBlocos.OmitirZerados(); }
    void DefinirOmitirVlrZerado(bool omitir) { FBlocos.DefinirOmitirZerados(omitir); }
    int Quebra() const { return FQuebra; }
    void DefinirQuebra(int quebra) { FQuebra = quebra; }
    bool ImpressaoIndividual() const { return FImpressaoIndividual; }
    // The column header band repeated under each new page header (0: none).
    int DetalheTitulo() const { return FBlocos.DetalheTitulo(); }
    void DefinirDetalheTitulo(int banda) { FBlocos.DefinirDetalheTitulo(banda); }

private:
    void Liberar();
    void ImprimirPeriodo();

    std::unique_ptr<TnCabecalhoRelatorio> FCabecalho;
    std::unique_ptr<TnDMPowerParam> FDM;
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
    void EscreverDataFinal() override;
    bool DataProvedorUmaVez() const override { return true; }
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
    void EscreverDataFinal() override {}
    TArgsCabecalho ArgumentosCabecalho() const override {
        TArgsCabecalho a;
        a.b5 = false;
        a.bandaColunas = -1;
        a.i2 = 1;
        a.i3 = 1;
        a.flag = UltimoArgumentoCabecalho();
        return a;
    }
    virtual bool UltimoArgumentoCabecalho() const { return false; }
    bool EscreverInscricaoEstadual() const override { return false; }
    void DepoisCabecalho() override {}
    void DepoisEstabelecimento(bool) override {}
    bool LiberarDataSetsNoFim() const override { return false; }
};
