#pragma once
// The side of the trade bills a report reads, from the text the user gives
// ("Ent" payable, from the entries; "Sai" receivable, from the exits; any
// letter case), and the names of its tables and columns: only these two
// sides ever reach the SQL text.
#include <string>

class TnLadoDuplicata {
public:
    // Raises a clear message for any other text.
    explicit TnLadoDuplicata(const std::string& texto);

    // "Ent" or "Sai", as the parameter and column names spell it.
    const std::string& Texto() const { return FTexto; }
    bool Pagar() const { return FTexto == "Ent"; }
    // DUPLICATAENT / DUPLICATASAI, and the tables of its instalments and payments.
    std::string Tabela(const std::string& sufixo = "") const { return "DUPLICATA" + FSufixo + sufixo; }
    // A column of the side: "NUMERODUPLICATA" gives NUMERODUPLICATAENT.
    std::string Coluna(const std::string& nome) const { return nome + FSufixo; }
    // A parameter of the side: "pNumeroDuplicata" gives pNumeroDuplicataEnt.
    std::string Parametro(const std::string& nome) const { return nome + FTexto; }

private:
    std::string FTexto, FSufixo;
};

// A list of bill numbers as the user types it ("12;34"), made to match the
// numbers as they are stored (right-aligned in 25): each piece without
// apostrophes and blanks around it, padded on the left to 25 and quoted,
// joined by ";". Applied twice it gives the same text; empty stays empty.
std::string NormalizarNumerosDuplicata(const std::string& texto);
