#pragma once
// The frame of the state ICMS statements: for the period and each chosen
// establishment, the state provider's figures block by block. The run, the
// period loop and the declared block (dataset, opening, columns, zero
// omission, fit, totals, spacer) are here once; a statement holds its
// provider, datasets, block declarations and the hooks where its state
// departs from the frame.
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
    // The opening bands fit together (pairs of band, times); false ends the
    // page first, unless the report object suppresses page ends.
    void IniciarBlocoNaPagina(const std::vector<int>& pares);
    // Title band: FDetalheTitulo := 0, the title text, the band.
    void ImprimirTitulo(int banda, const std::string& variavel, const std::string& texto);
    // Column headers: the band, repeated under new page headers from now on.
    void ImprimirColunas(int banda);
    // Prints band when it fits (the spacer of the DF form).
    void ImprimirSeCouber(int banda);
    // A line that needs its pair (banda, vezes) on the page; otherwise the
    // page ends and repetir prints the block's openings again first.
    template <class F>
    void ImprimirLinha(int banda, int vezes, F&& repetir) {
        if (!Rep()->DelphiCanPrintSection({banda, vezes})) {
            RepEndOfPage(true);
            repetir();
        }
        RepPrintSection(banda);
    }
    // Lazy title: the block's title and column headers print only before its
    // first line that prints, so a block whose lines are all left out prints
    // nothing.
    class TTituloAdiado {
    public:
        explicit TTituloAdiado(std::function<void()> imprimir) : FImprimir(std::move(imprimir)) {}
        void Garantir() {
            if (FPendente) {
                FPendente = false;
                FImprimir();
            }
        }
        bool Impresso() const { return !FPendente; }

    private:
        std::function<void()> FImprimir;
        bool FPendente = true;
    };
    // With zero omission on, a line whose amounts are all zero is left out.
    bool Omitir(std::initializer_list<double> valores) const;
    // Font style of every label and memo of a band, or of named labels.
    void EstiloBanda(int banda, bool negrito);
    void EstiloLabels(std::initializer_list<const char*> labels, bool negrito);
    // Filters a dataset for as long as the returned guard lives; the filter
    // comes off after, also when printing fails.
    class TFiltro {
    public:
        explicit TFiltro(TnClientDataSet* ds) : FDs(ds) {}
        TFiltro(TFiltro&& o) noexcept : FDs(o.FDs) { o.FDs = nullptr; }
        TFiltro(const TFiltro&) = delete;
        TFiltro& operator=(const TFiltro&) = delete;
        ~TFiltro();

    private:
        TnClientDataSet* FDs;
    };
    [[nodiscard]] static TFiltro Filtrar(TnClientDataSet* ds, const std::string& texto);
    // "campo = valor", the value written as the filter language reads it.
    static std::string FiltroIgual(const std::string& campo, const rtl::Variant& valor);
    static std::string Valor(double v);
    static std::string Data(rtl::TDateTime d);

    // Column sums of a block, from the lines printed.
    struct TTotais {
        std::vector<double> Soma;
        explicit TTotais(std::size_t n = 0) : Soma(n, 0.0) {}
        void Zerar() { std::fill(Soma.begin(), Soma.end(), 0.0); }
        void Somar(std::size_t i, double v) { Soma.at(i) += v; }
    };

    // ---- Declared blocks.
    // Quantidade "#,##0.000"; Contagem "#,##0".
    enum class TFormato { Texto, Valor, Data, DataOuVazia, CFOP, Quantidade, Contagem };
    // A column of the line: its layout variable, the dataset's field, the format.
    struct TColuna {
        std::string Variavel, Campo;
        TFormato Formato = TFormato::Texto;
    };
    // How a block meets the end of a page.
    struct TAjuste {
        // Pairs (band, times) that the opening needs together; without the
        // room the page ends first.
        std::vector<int> Abertura;
        // The report object's SuppressPageEnd holds that page end back.
        bool Supressao = true;
        // The room (band, times) a line needs, tested once its variables are
        // written; without it the page ends and the block's Repetir prints.
        // 0: only the writer's own page end.
        int Linha = 0, Vezes = 1;
        // The first row never ends a page of its own: the opening's test did.
        bool DesdeSegunda = false;
    };
    // Month values of a line, one field a month from Primeira to the last
    // field: with months as columns, PorLinha to a printed line (the text on
    // the first only); with a sheet per month, the sheet's month alone in
    // slot Ficha. Variables: Prefixo + "Texto", Prefixo + "Valor" + slot;
    // Legendas writes the fields' display labels (a column header line).
    struct TMeses {
        int Primeira = -1;
        int PorLinha = 4, Ficha = 1;
        std::string Prefixo = "R";
        bool Legendas = false;
        // The month fields by position, in place of Primeira to the last.
        std::vector<int> Colunas;
        // The first month's slot: a short range fills the last slots of its line.
        int PrimeiroSlot = 1;
        // Numbered from the text: Prefixo + "1" the text, Prefixo + (slot + 1) a value.
        bool Numeradas = false;
    };
    struct TBloco {
        TnClientDataSet* Dados = nullptr;  // an empty dataset prints nothing
        // The lines are the rows this filter passes; the block opens on the
        // whole dataset, and the filter comes off at its end.
        std::string Filtro;
        // The opening: the title text into its variable, the title bands in
        // order, then the column header band; Abertura prints in their place.
        std::string VarTitulo, Titulo;
        std::vector<int> BandasTitulo;
        int BandaColunas = 0;
        std::function<void()> Abertura;
        // The column header stands under each new page header while the lines
        // print.
        bool RepetirColunas = false;
        // The opening waits for the first line that prints, so a block whose
        // lines are all left out prints nothing.
        bool Adiada = false;
        // What prints again after the block's own page end; the opening when
        // empty.
        std::function<void()> Repetir;
        int BandaLinha = 0;
        std::vector<TColuna> Colunas;
        // Zero omission: with it asked for, a row whose fields Zeros are all
        // zero (or that Zerada finds zero) is left out.
        std::vector<std::string> Zeros;
        std::function<bool()> Zerada;
        // At each row, before the zero test.
        std::function<void()> AntesLinha;
        // After the columns are written: the band of the row (0: none).
        std::function<int()> Linha;
        TMeses Meses;
        TAjuste Ajuste;
        // Fields summed over the lines printed; Total prints with the sums.
        std::vector<std::string> Soma;
        std::function<void(const std::vector<double>&)> Total;
        // Closes the block after its lines (and total).
        int BandaFim = 0;
        // After the block: VarEspaco cleared, then the spacer band when it fits.
        int BandaEspaco = 0;
        std::string VarEspaco;
    };
    void ImprimirBloco(const TBloco& b);
    // The month values of the current row (TMeses), ending on band.
    void ImprimirMeses(TnClientDataSet* ds, const TMeses& m, const std::string& texto, int banda);
    static std::string Formatar(TField* f, TFormato formato);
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
    TBloco BlocoQuadro(TnClientDataSet* ds, const std::string& nome, const std::string& descricao, int bandaColunas,
                       int bandaLinha, std::vector<TColuna> colunas = {});

    // ---- The period loop: one month, the months of the period as columns of
    // each line, or one sheet per month (the blocks printed for each month,
    // each after a page end).
    enum class TModoPeriodo { UmMes, MesesEmColunas, FichaPorMes };
    virtual TModoPeriodo ModoPeriodo() const { return TModoPeriodo::UmMes; }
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
    int MesAtual() const { return FMesAtual; }

    TnDMPowerParam* DM() const { return FDM.get(); }
    TnCabecalhoRelatorio* Cabecalho() const { return FCabecalho.get(); }
    int CodigoEmpresa() const { return FCodigoEmpresa; }
    int CodigoEstab() const { return FCodigoEstab; }
    rtl::TDateTime DataInicial() const { return FDataInicial; }
    rtl::TDateTime DataFinal() const { return FDataFinal; }
    bool OmitirVlrZerado() const { return FOmitirVlrZerado; }
    void DefinirOmitirVlrZerado(bool omitir) { FOmitirVlrZerado = omitir; }
    int Quebra() const { return FQuebra; }
    void DefinirQuebra(int quebra) { FQuebra = quebra; }
    bool ImpressaoIndividual() const { return FImpressaoIndividual; }
    // The column header band repeated under each new page header (0: none).
    int DetalheTitulo() const { return FDetalheTitulo; }
    void DefinirDetalheTitulo(int banda) { FDetalheTitulo = banda; }

private:
    void Liberar();
    void ImprimirPeriodo();
    bool Omitida(const TBloco& b) const;

    std::unique_ptr<TnCabecalhoRelatorio> FCabecalho;
    std::unique_ptr<TnDMPowerParam> FDM;
    int FCodigoEmpresa = 0, FCodigoEstab = 0;
    std::vector<TnClientDataSet**> FBuscados;
    rtl::TDateTime FDataInicial = 0, FDataFinal = 0;
    bool FOmitirVlrZerado = false;
    int FQuebra = 0;
    bool FImpressaoIndividual = false;
    int FDetalheTitulo = 0;
    int FMesAtual = 0;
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
