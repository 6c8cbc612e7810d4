/*
 * Turns a run's trace into short page codes and checks the book numbering on them. PaginasDoLivro
 * produces the list that ConferirLivros walks in print order, so its codes must keep the form the
 * checker parses. ConteudoDasFolhas instead looks at which text each sheet shows. TTermosQueFalham
 * stands apart: it swaps a registered factory for one that throws, for as long as the object
 * lives.
 */
#include "LivroTeste.h"

#include <gtest/gtest.h>

namespace nrwteste {

std::vector<std::string> PaginasDoLivro(const TResultado& r, int passada, const std::string& rotuloLivro,
                                        const std::string& rotuloFolha) {
    if (passada == 0) passada = r.Trace().UltimaPassada();
    std::vector<std::string> out;
    for (const auto& i : r.Trace().Itens) {
        if (i.passada != passada) continue;
        if (i.tipo == TnrwTraceItem::Tipo::Modulo)
            out.push_back((i.Var("pTermo") == "1" ? "A" : "E") + i.Var("pNumeroLivro") + "/" + i.Var("pNumeroFolha"));
        if (i.tipo == TnrwTraceItem::Tipo::Banda && i.banda == 1 && i.texto.empty()) {
            // "Livro: 0001", "Folha: 0002"
            const std::string l = i.Texto(rotuloLivro), f = i.Texto(rotuloFolha);
            // Parsing drops the label and the leading zeros, so "Livro: 0001" gives "1". When the
            // book label has text, the sheet label must hold a number too, or stoi throws.
            auto numero = [](const std::string& t) { return std::to_string(std::stoi(t.substr(t.find(':') + 1))); };
            out.push_back(l.empty() ? "-" : numero(l) + "/" + numero(f));
        }
    }
    return out;
}

std::vector<std::string> ConteudoDasFolhas(const TResultado& r,
                                           const std::vector<std::pair<std::string, std::string>>& marcas) {
    std::vector<std::size_t> achadas;  // of each sheet, the first mark it shows
    for (const auto* b : r.Bandas()) {
        // A module's bands (the terms) carry its name.
        if (!b->texto.empty()) continue;
        if (b->banda == 1) {
            // The size of marcas stands for "no mark found yet" and ends up as "?".
            achadas.push_back(marcas.size());
            continue;
        }
        if (achadas.empty()) continue;
        auto mostra = [](const auto& pares, const std::string& texto) {
            for (const auto& [chave, valor] : pares)
                if (valor.find(texto) != std::string::npos) return true;
            return false;
        };
        // Only marks before the one already held are tried, so the lowest index wins whatever the
        // band order: with 3 marks a sheet goes 3, then 2, then 0.
        for (std::size_t i = 0; i < achadas.back(); ++i)
            if (mostra(b->textos, marcas[i].second) || mostra(b->variaveis, marcas[i].second)) {
                achadas.back() = i;
                break;
            }
    }
    std::vector<std::string> out;
    for (std::size_t i : achadas) out.push_back(i < marcas.size() ? marcas[i].first : "?");
    return out;
}

}  // namespace nrwteste

namespace nrwteste {

std::string ConferirLivros(const std::vector<std::string>& paginas, int limite) {
    SCOPED_TRACE(::testing::PrintToString(paginas));
    std::string aberto, ultimo;
    int livro = 0, folhas = 0;
    for (const std::string& p : paginas) {
        if (p[0] == 'A' || p[0] == 'E') {
            // Two characters are enough to tell book 0 from book 10: "A0/4" gives "0/", "A10/4"
            // gives "10".
            EXPECT_NE(p.substr(1, 2), "0/") << "termo do livro 0: " << p;
        }
        if (p[0] == 'A') {
            EXPECT_TRUE(aberto.empty()) << "abertura sem encerramento antes: " << p;
            aberto = p.substr(1);
            folhas = 0;
        } else if (p[0] == 'E') {
            EXPECT_EQ(p.substr(1), aberto) << "o termo de abertura conta outra folha";
            // The closing term takes the number after the last sheet: A1/4, 1/1, 1/2, 1/3, E1/4.
            EXPECT_EQ(p.substr(1), std::to_string(livro) + "/" + std::to_string(folhas + 1));
            ultimo = p.substr(1);
            // Clearing it makes a second closing term fail the comparison with the opening one.
            aberto.clear();
        } else if (p != "-") {
            EXPECT_FALSE(aberto.empty()) << "folha fora de um livro: " << p;
            livro = std::stoi(p.substr(0, p.find('/')));
            EXPECT_EQ(std::stoi(p.substr(p.find('/') + 1)), ++folhas) << p;
            EXPECT_LE(folhas, limite) << p;
        }
    }
    EXPECT_TRUE(aberto.empty()) << "livro sem termo de encerramento";
    return ultimo;
}

TTermosQueFalham::TTermosQueFalham(const std::string& modulo, const std::string& erro)
    : FModulo(modulo), FOriginal(Nutilform::FabricaRegistrada(modulo)) {
    EXPECT_TRUE(FOriginal) << modulo;
    // The original factory is already saved by the initializer list. The text is captured by copy
    // because the factory outlives the constructor's argument, and the explicit return type is
    // needed since a body that only throws would deduce void.
    Nutilform::RegistrarClasse(modulo, [erro](rtl::TComponent*) -> rtl::TComponent* { throw rtl::Exception(erro); });
}

TTermosQueFalham::~TTermosQueFalham() { Nutilform::RegistrarClasse(FModulo, FOriginal); }

}  // namespace nrwteste
