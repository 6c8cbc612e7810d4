#pragma once
// Book control: the book and sheet numbers of statutory books, from the
// numbering set-up (CONTROLELIVRO), the company's sheet limit and caption
// (CFGEMPRESAORN) and the ranges recorded by earlier prints
// (CONTROLELIVROPERIODO). Numbering continues from the last recorded sheet;
// a book ends at the sheet limit, and a month listed in INCLIVROMES starts a
// new one. InserirPeriodoBanco records what this module numbered, one row a
// period, in one transaction; nothing is written otherwise.
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "TObject.h"
#include "Types.h"

class TField;

class TnDMControleLivro : public rtl::TComponent {
public:
    explicit TnDMControleLivro(rtl::TComponent* owner = nullptr);
    ~TnDMControleLivro() override;

    void SetCodigoEmpresa(int codigo);
    void SetCodigoEstab(int codigo);
    void SetDataInicial(rtl::TDateTime data) { FDataInicial = data; }
    void SetDataFinal(rtl::TDateTime data) { FDataFinal = data; }
    void SetTipoLivro(int tipo);
    // 0 the main book, 1 an annex (the list of issuers).
    void SetLivroAnexo(int anexo);

    // Numbering is set up for the company, establishment and book type.
    bool GetExisteNumeracaoLivro();
    // Every page is numbered; false: only the fronts of the sheets.
    bool GetImpressaoTodasPaginas();
    // Books are printed on both sides of the sheet.
    bool GetFrenteVerso();
    // The months (1..12) that start a new book.
    std::vector<int> MesesNovoLivro();

    // The book and sheet of the page about to be printed, for the period that
    // ends on the date: the first call of an establishment (book 0) takes the
    // sheet after the last recorded one; later calls the next sheet, the
    // next book past the limit or at a listed month.
    void PegarLivroFolha(int& livro, int& folha, rtl::TDateTime data);
    // The book and sheet last handed out (in the shared numbering, see
    // TNumeracaoCompartilhada), without taking a sheet; false before the first.
    bool UltimaLivroFolha(int& livro, int& folha) const;

    // While it lives, every other module of the same company, establishment
    // and book type numbers through this one (a book printed inside another
    // book's pages): this module hands out their sheets and records them.
    class TNumeracaoCompartilhada {
    public:
        explicit TNumeracaoCompartilhada(TnDMControleLivro& principal);
        ~TNumeracaoCompartilhada();
        TNumeracaoCompartilhada(const TNumeracaoCompartilhada&) = delete;
        TNumeracaoCompartilhada& operator=(const TNumeracaoCompartilhada&) = delete;

    private:
        TnDMControleLivro* FPrincipal;
    };
    // The next page opens a new book (a book closed before its sheet limit).
    void NovoLivro() { FNovoLivro = true; }
    // The closing term of book `livro` was printed as sheet `folha`.
    void TermoEncerramento(int livro, int folha);
    // Records the books and sheets numbered since the module was made; with
    // terms printed, a range that ends a book ends on the sheet that book's
    // closing term printed, so the next print starts after it.
    // Raises, writing nothing, when another print recorded sheets of one of
    // these books after this module read where its numbering continues.
    void InserirPeriodoBanco(bool termos);
    // The company and establishment codes whose default numbering set-up
    // (CONTROLELIVRO) the last InserirPeriodoBanco added.
    const std::vector<std::pair<int, int>>& ImplantacoesAdicionadas() const { return FAdicionadas; }

    // Sheets per book and the sheet caption ("Folha"), read directly. The
    // limit is the book's own (CONTROLELIVRO.LIMITEFOLHALIVRO) when its
    // set-up gives one, else the company's; it follows the setters.
    int LimiteFolhaLivro = 500;
    // A month of INCLIVROMES starts a new book (the books that close their
    // book at such a month turn this on).
    bool QuebrarNoMesListado = true;
    std::string DescrFolhaLivro = "Folha";

private:
    struct TFaixa {
        rtl::TDateTime data = 0;
        int livroIni = 0, folhaIni = 0, livroFim = 0, folhaFim = 0;
    };
    using TChave = std::tuple<int, int, int, int>;  // company, establishment, book type, annex
    void LerConfiguracao();
    // LimiteFolhaLivro for the current key.
    void LerLimiteLivro();
    bool LerControle();
    // The last recorded book and sheet of the current key; none before the
    // first print.
    std::optional<std::pair<int, int>> UltimaFolhaGravada(const TChave& k) const;
    // A number of the set-up or of a recorded range: empty or below 1 the
    // default, out of range an error naming the book.
    int Numero(TField* campo, const char* tabela, int padrao, int minimo) const;
    static std::string Identificacao(const TChave& k);
    TChave Chave() const { return {FEmpresa, FEstab, FTipoLivro, FAnexo}; }
    // The module that numbers for this one (nullptr: itself).
    TnDMControleLivro* Principal() const;

    int FEmpresa = 0, FEstab = 0, FTipoLivro = 0, FAnexo = 0;
    int FLimiteEmpresa = 500;
    rtl::TDateTime FDataInicial = 0, FDataFinal = 0;
    bool FControleLido = false;
    bool FNovoLivro = false;
    bool FExiste = false;
    bool FTodasPaginas = true;
    bool FFrenteVerso = false;
    int FLivroInicial = 1, FFolhaInicial = 1;
    std::string FMeses;
    std::map<TChave, rtl::TDateTime> FUltimaData;
    // Where the numbering of each key continued from, as read.
    std::map<TChave, std::optional<std::pair<int, int>>> FLido;
    // What was numbered: by key, the runs of sheets of one period end in
    // print order (a date handed out again after another starts a new run,
    // so no recorded range covers another's sheets).
    std::map<TChave, std::vector<TFaixa>> FNumerado;
    // The last book and sheet handed out, by key.
    std::map<TChave, std::pair<int, int>> FUltimaFolha;
    // The sheet of each book's closing term, by key and book.
    std::map<TChave, std::map<int, int>> FTermo;
    std::vector<std::pair<int, int>> FAdicionadas;
};

// A new book-control module, owned by the caller.
TnDMControleLivro* CriarControleLivro();

// The title of a book type (1 to 22); other codes have none.
std::string TituloTipoLivro(int tipo);
