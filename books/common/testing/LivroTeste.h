#pragma once
// What the book tests read from a run: the book-numbering protocol's pages.
#include <string>
#include <utility>
#include <vector>

#include "Nutilform.h"
#include "NrwTestHost.h"

namespace nrwteste {

// The pages of a book in a pass (0: the last): "A1/4" an opening term of book
// 1 with 4 sheets, "E1/4" a closing one, "1/2" book 1 sheet 2 from the page
// header's book and sheet labels, "-" a page without number.
std::vector<std::string> PaginasDoLivro(const TResultado& r, int passada = 0, const std::string& rotuloLivro = "etiNumLivro",
                                        const std::string& rotuloFolha = "etiNumFolha");

// The books of a pass's pages (PaginasDoLivro) as the protocol makes them: each
// opening term counts the sheets up to its book's closing term, the sheets
// run from 1 without a gap up to the limit, no term speaks of book 0, no
// term is printed twice and every book is closed. The last closing term
// ("book/sheet"), empty when none.
std::string ConferirLivros(const std::vector<std::string>& paginas, int limite = 1 << 30);

// What each numbered sheet of the last pass shows under its page header:
// the name of the first of the marks (name, text) whose text one of its
// bands shows in part, "?" for a sheet that shows none of them.
std::vector<std::string> ConteudoDasFolhas(const TResultado& r,
                                           const std::vector<std::pair<std::string, std::string>>& marcas);

// While it lives, making the terms module of that name raises the error:
// the module cannot be made. The module's own factory comes back after.
class TTermosQueFalham {
public:
    TTermosQueFalham(const std::string& modulo, const std::string& erro);
    ~TTermosQueFalham();
    TTermosQueFalham(const TTermosQueFalham&) = delete;
    TTermosQueFalham& operator=(const TTermosQueFalham&) = delete;

private:
    std::string FModulo;
    Nutilform::TFabrica FOriginal;
};

}  // namespace nrwteste
