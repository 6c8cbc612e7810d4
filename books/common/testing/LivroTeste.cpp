#include "LivroTeste.h"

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
            auto numero = [](const std::string& t) { return std::to_string(std::stoi(t.substr(t.find(':') + 1))); };
            out.push_back(l.empty() ? "-" : numero(l) + "/" + numero(f));
        }
    }
    return out;
}

}  // namespace nrwteste
