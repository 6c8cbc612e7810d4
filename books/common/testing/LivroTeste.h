#pragma once
// What the book tests read from a run: the book-numbering protocol's pages.
#include <string>
#include <vector>

#include "NrwTestHost.h"

namespace nrwteste {

// The pages of a book in a pass (0: the last): "A1/4" an opening term of book
// 1 with 4 sheets, "E1/4" a closing one, "1/2" book 1 sheet 2 from the page
// header's book and sheet labels, "-" a page without number.
std::vector<std::string> PaginasDoLivro(const TResultado& r, int passada = 0, const std::string& rotuloLivro = "etiNumLivro",
                                        const std::string& rotuloFolha = "etiNumFolha");

}  // namespace nrwteste
