#pragma once
// The block printer: a block (or quadro) of a report is declared once, as a
// TnBloco over a dataset, and printed by TnImpressorBlocos on the report
// object: its title and column header, its lines with columns by name or by
// position, month values (one or more a month, several months to a printed
// line), heading rows that print only before a line that prints, zero
// omission, lines in groups of N, summed columns with their total, the
// closing band and the spacer, a provider's description/value dataset
// (BlocoDescricaoValor); and the one rule of a band against the end of the
// page (fit, or end the page and print the openings again).
//
// A new report takes it so: it holds one TnImpressorBlocos on its report
// object (a member made from Rep()), calls ImprimirDetalheTitulo from its page
// header's AfterSection so that a column header stands again under every new
// page header, sets the zero omission from its parameter, and declares each
// block as a TnBloco it hands to Imprimir; a report of months runs its
// blocks through ImprimirPeriodo. Nothing of a family (provider, run,
// establishments) belongs here.
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "TnClientDataSet.h"
#include "TnrwReport.h"

// Quantidade "#,##0.000"; Contagem "#,##0"; ValorOuVazio as Valor, and an
// empty text for Null; Fixo as "%10.2f" writes it: two decimals, the decimal
// comma, no thousands separator, right-aligned in ten characters.
enum class TnFormatoColuna { Texto, Valor, Data, DataOuVazia, CFOP, Quantidade, Contagem, ValorOuVazio, Fixo };

// A column of the line: its layout variable, the dataset's field (by name, or
// by position when Posicao is 0 or more), the format.
struct TnColunaBloco {
    std::string Variavel, Campo;
    TnFormatoColuna Formato = TnFormatoColuna::Texto;
    int Posicao = -1;
};

// How a block meets the end of a page.
struct TnAjusteBloco {
    // Pairs (band, times) that the opening needs together; without the
    // room the page ends first.
    std::vector<int> Abertura;
    // The report object's SuppressPageEnd holds that page end back.
    bool Supressao = true;
    // The room (band, times) a line needs, tested once its variables are
    // written; without it the page ends and the block's Repetir prints.
    // 0: only the writer's own page end.
    int Linha = 0, Vezes = 1;
    // The band that closes a page the line leaves: measured once with the
    // line, and printed before that page ends when it still fits there (a
    // page of its own would hold nothing else). 0: none.
    int Fecho = 0;
    // The first row never ends a page of its own: the opening's test did.
    bool DesdeSegunda = false;
    // The column band prints only while this band (measured, never
    // printed) still fits; else the page ends after the band being printed
    // and the column band is left out. The report object's SuppressPageEnd
    // always prints it. 0: no measure.
    int SondaColunas = 0;
};

// Month values of a line, one field a month from Primeira to the last field
// (or the fields Colunas, or the month columns Nomes): with months as
// columns, PorLinha to a printed line (the text on the first only; a line
// of more months goes on under an empty text); with a sheet per month, the
// sheet's month alone in slot Ficha (its field from Primeira, or its name). Variables: Prefixo + "Texto", Prefixo +
// "Valor" + slot; Legendas writes the fields' display labels (a column
// header line).
struct TnMesesBloco {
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
    // The month columns by name ("Mar2025"), in place of positions.
    std::vector<std::string> Nomes;
    // Values a month: each month column's sub-columns, its fields named the
    // month's name, a point and the sub-column ("Mar2025.Base"). Variables:
    // Prefixo + "Valor" + slot + "." + sub-column; numbered, the values of a
    // slot follow one another (R2, R3, R4 the first month's, R5... the next).
    std::vector<std::string> Subcolunas;
    // The line's text at its row (the block's lines); none: the value of
    // Prefixo + "Texto".
    std::function<std::string()> Texto;
    // A month value's text, given the month (from 0 in the line's months)
    // and its field; none: "#,##0.00". Legendas writes labels all the same.
    std::function<std::string(int mes, TField* campo)> Formato;
    // Whether the block has month values at all.
    bool Ativo() const { return Primeira >= 0 || !Nomes.empty(); }
};

// Heading rows: a row that Eh tells is a heading prints in Banda (its Colunas
// written) only before the next line that prints; a heading followed by
// another heading, or by no line, is left out. It never counts in the sums.
struct TnTitulosBloco {
    std::function<bool()> Eh;
    int Banda = 0;
    std::vector<TnColunaBloco> Colunas;
    // Prints the heading in place of Banda (a spacer before it, another
    // style); depoisDeLinhas: lines of the block printed before it.
    std::function<void(bool depoisDeLinhas)> Imprimir;
};

// Lines in groups of Linhas: between two groups Banda prints (0: none) and,
// with NovaPagina, the page ends and the block's openings print again.
struct TnGruposBloco {
    int Linhas = 0;
    int Banda = 0;
    bool NovaPagina = false;
};

// Rows read in blocks of Tamanho from each block's first row: a block whose
// first Linhas rows hold one that Tem tells has a value prints those rows
// (back on its first row by FindKey on Chave, the dataset's index), the
// rest of the block is passed over; Depois follows each block printed. The
// opening waits for the first block that prints. A key that does not find
// the block's first row raises (it would print another block's rows); a
// last block shorter than Tamanho ends at the dataset's end.
struct TnBlocosDeLinhas {
    int Tamanho = 0, Linhas = 0;
    std::string Chave;
    std::function<bool()> Tem;
    std::function<void()> Depois;
};

struct TnBloco {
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
    std::vector<TnColunaBloco> Colunas;
    // Zero omission: with it asked for, a row whose fields Zeros are all
    // zero (or that Zerada finds zero) is left out.
    std::vector<std::string> Zeros;
    std::function<bool()> Zerada;
    // A row this tells is left out whatever the zero omission: it is no
    // line (a deferred opening waits on).
    std::function<bool()> Pular;
    // The lines end at the first row this tells (it and the rows after it
    // are left out).
    std::function<bool()> Fim;
    // At each row, before the zero test.
    std::function<void()> AntesLinha;
    // After the columns are written: the band of the row (0: none).
    std::function<int()> Linha;
    // After each line's band has printed (a page it opened included).
    std::function<void()> AposLinha;
    TnMesesBloco Meses;
    TnAjusteBloco Ajuste;
    TnTitulosBloco Titulos;
    TnGruposBloco Grupos;
    TnBlocosDeLinhas Blocos;
    // Fields summed over the lines printed; Total prints with the sums, or
    // each sum goes formatted into its VarTotal and BandaTotal prints.
    std::vector<std::string> Soma;
    std::function<void(const std::vector<double>&)> Total;
    std::vector<std::string> VarTotal;
    int BandaTotal = 0;
    // Closes the block after its lines (and total).
    int BandaFim = 0;
    // BandaFim only after at least this many lines (0: whenever the block opened).
    int LinhasFim = 0;
    // After the block: VarEspaco cleared, then the spacer band when it fits.
    int BandaEspaco = 0;
    std::string VarEspaco;
};

// A provider's description/value dataset printed as a block: its rows carry
// SEQ (Null on a heading row), DESCRICAO (or DESCR) and VALOR (or, without
// it, the last column holds the value). A heading prints only before a
// detail; each line goes through ImprimirLinha, and Abertura prints the head
// before the first line, so a dataset without a detail to print prints
// nothing.
struct TnDescricaoValor {
    TnClientDataSet* Dados = nullptr;
    // Only the details of a positive value, and within Condicao (a filter
    // over the dataset) when one is given.
    bool Filtrar = false;
    std::string Condicao;
    // The kind of tax: 31, 39 and 40 show blanks in place of the sequence
    // code, so the descriptions stay aligned.
    int Tipo = 0;
    // The value column by name (a sub-period's label), in place of VALOR
    // or the last column.
    std::string Valor;
    // Prints one line; a heading comes with the value 0.
    std::function<void(const std::string& texto, double valor)> ImprimirLinha;
    std::function<void()> Abertura;
};

// Rows laid across a band: PorBanda rows to each printed band, from the
// dataset's first row, Bandas times; slot s (from 1) of a band writes each
// column's value into its prefix followed by the number Primeira + s - 1
// (R1 to R4 the months, R5 to R8 their values). Past the last row the last
// one fills the places left.
struct TnColunaEmSlots {
    std::string Prefixo;
    int Primeira = 1;
    std::string Campo;
    TnFormatoColuna Formato = TnFormatoColuna::Texto;
};
struct TnLinhasEmColunas {
    TnClientDataSet* Dados = nullptr;
    int PorBanda = 4, Bandas = 1;
    int Banda = 0;
    std::vector<TnColunaEmSlots> Colunas;
};

// The period loop: one month, the months of the period as columns of each
// line, or one sheet per month (the blocks printed for each month, each
// after a page end).
enum class TnModoPeriodo { UmMes, MesesEmColunas, FichaPorMes };

// Lazy title: the block's title and column headers print only before its
// first line that prints, so a block whose lines are all left out prints
// nothing.
class TnTituloAdiado {
public:
    explicit TnTituloAdiado(std::function<void()> imprimir) : FImprimir(std::move(imprimir)) {}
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

// Filters a dataset for as long as the guard lives; the filter comes off
// after, also when printing fails.
class TnFiltroBloco {
public:
    TnFiltroBloco(TnClientDataSet* ds, const std::string& texto);
    TnFiltroBloco(TnFiltroBloco&& o) noexcept : FDs(o.FDs) { o.FDs = nullptr; }
    TnFiltroBloco(const TnFiltroBloco&) = delete;
    TnFiltroBloco& operator=(const TnFiltroBloco&) = delete;
    ~TnFiltroBloco();

private:
    TnClientDataSet* FDs;
};

// Labels moved for as long as the guard lives: each named label of the
// report object takes its Left (and Width), and at scope end (also on
// failure) the end position (and width) given, which need not be where it
// stood. A negative value leaves that measure as it stands.
struct TnPosicaoEtiqueta {
    std::string Nome;
    double Left = -1, Fim = -1;
    double Width = -1, FimWidth = -1;
};
class TnPosicoesEtiquetas {
public:
    TnPosicoesEtiquetas(TnrwReport& rep, std::vector<TnPosicaoEtiqueta> posicoes);
    TnPosicoesEtiquetas(const TnPosicoesEtiquetas&) = delete;
    TnPosicoesEtiquetas& operator=(const TnPosicoesEtiquetas&) = delete;
    ~TnPosicoesEtiquetas();

private:
    void Mover(bool fim);
    TnrwReport& FRep;
    std::vector<TnPosicaoEtiqueta> FPosicoes;
};

// How the page ends when what is asked does not fit: after the band being
// printed (between bands, at once) or at once.
enum class TnFimPagina { Depois, Agora };

class TnImpressorBlocos {
public:
    explicit TnImpressorBlocos(TnrwReport& rep) : FRelatorio(rep) {}

    // ---- The rule of a band against the page's end, for any report.
    // Whether the pairs (band, times) fit; when they do not, the page ends
    // (fim), unless supressao lets the report object's SuppressPageEnd hold
    // it back. True when they fit.
    static bool CaberOuTerminarPagina(TnrwReport& rep, const std::vector<int>& pares, TnFimPagina fim,
                                      bool supressao = true);
    // The column band where the measured band sonda (never printed) still
    // fits, or always under the report object's SuppressPageEnd; else the
    // page ends after the band being printed and the column band is left
    // out. True when it printed.
    static bool ImprimirColunasMedidas(TnrwReport& rep, int banda, int sonda);
    // Prints banda only when it fits (a spacer or a blank line): a band that
    // would open a page of its own is left out. True when it printed.
    static bool ImprimirSeCouber(TnrwReport& rep, int banda);

    bool ImprimirSeCouber(int banda) { return ImprimirSeCouber(FRelatorio, banda); }
    // The opening bands fit together (pairs of band, times); false ends the
    // page first, unless the report object suppresses page ends.
    void IniciarNaPagina(const std::vector<int>& pares) {
        CaberOuTerminarPagina(FRelatorio, pares, TnFimPagina::Depois);
    }
    // A line that needs its pair (banda, vezes) on the page; otherwise the
    // page ends and repetir prints the block's openings again first.
    template <class F>
    void ImprimirLinha(int banda, int vezes, F&& repetir) {
        if (!CaberOuTerminarPagina(FRelatorio, {banda, vezes}, TnFimPagina::Agora, false)) repetir();
        FRelatorio.RepPrintSection(banda);
    }

    // ---- Titles and the column header repeated under new page headers.
    // Title band: no column header repeated from now on, the title text, the band.
    void ImprimirTitulo(int banda, const std::string& variavel, const std::string& texto);
    // Column headers: the band, repeated under new page headers from now on.
    void ImprimirColunas(int banda);
    // The column header band repeated under each new page header (0: none),
    // with the subtitle band antes printed before it (0: none).
    int DetalheTitulo() const { return FDetalheTitulo; }
    void DefinirDetalheTitulo(int banda, int antes = 0) {
        FDetalheTitulo = banda;
        FAntesDetalhe = antes;
    }
    // From the page header's AfterSection: the head standing.
    void ImprimirDetalheTitulo();
    // A head printed in place: when one of its bands opens a page, the
    // repeated head leaves out the bands printed here (never twice).
    void ImprimirCabecalho(const std::vector<int>& bandas);

    // ---- Zero omission (the report's parameter).
    bool OmitirZerados() const { return FOmitirZerados; }
    void DefinirOmitirZerados(bool omitir) { FOmitirZerados = omitir; }
    // With zero omission on, a line whose amounts are all zero is left out.
    bool Omitir(std::initializer_list<double> valores) const;

    // ---- Blocks.
    void Imprimir(const TnBloco& b);
    // The block of a description/value dataset, to be printed by Imprimir
    // (its fit rules may be added). A dataset lacking SEQ, or DESCRICAO and
    // DESCR, raises; so does a value column whose name holds "]" when it is
    // filtered.
    static TnBloco BlocoDescricaoValor(const TnDescricaoValor& d);
    // Rows across bands (TnLinhasEmColunas).
    void ImprimirLinhasEmColunas(const TnLinhasEmColunas& l);
    // The month values of the current row (TnMesesBloco), ending on band.
    void ImprimirMeses(TnClientDataSet* ds, const TnMesesBloco& m, const std::string& texto, int banda);
    static std::string Formatar(TField* f, TnFormatoColuna formato);
    static std::string Valor(double v);
    static std::string Fixo(double v);
    static std::string Data(rtl::TDateTime d);

    // ---- The period loop: blocos for the period, or for each sheet (a page
    // end before each but the first, unless the report object suppresses
    // page ends); depois after the last, still on its month.
    void ImprimirPeriodo(TnModoPeriodo modo, int fichas, const std::function<void()>& blocos,
                         const std::function<void()>& depois);
    TnModoPeriodo ModoPeriodo() const { return FModo; }
    // The month being printed, from 0 (a sheet per month; 0 otherwise).
    int MesAtual() const { return FMesAtual; }

private:
    bool Omitida(const TnBloco& b) const;
    void ImprimirBlocos(const TnBloco& b, TnTituloAdiado& abertura);
    void Escrever(const std::vector<TnColunaBloco>& colunas, TnClientDataSet* ds);

    TnrwReport& FRelatorio;
    int FDetalheTitulo = 0, FAntesDetalhe = 0;
    std::vector<int> FEmCurso;  // the bands of the head printed in place
    bool FOmitirZerados = false;
    TnModoPeriodo FModo = TnModoPeriodo::UmMes;
    int FMesAtual = 0;
};
