#pragma once
// The rule engine of the fiscal postings: one posting line (a document's
// CFOP, its tax rows) is loaded from the database, and a formula text over
// its named values is evaluated (TnAvaliadorRegra.h). Names, case ignored:
//   vlrContabil, vlrBaseCalculo, vlrICMS, vlrIsentas, vlrOutras  (ICMS rows)
//   vlrIPI, vlrSubTribut (the line's products),
//   vlrExValorAdicional (the line's excluded value, every row)
#include <cstdint>
#include <map>
#include <string>

#include "TObject.h"

class TnFisDMControleRegra : public rtl::TComponent {
public:
    explicit TnFisDMControleRegra(rtl::TComponent* owner = nullptr) : TComponent(owner) {}
    // The line of the CFOP of the posting (key of LCTOFISENT / LCTOFISSAI);
    // aliquota < 0 takes the rows of every rate. seq and completo are the
    // host's options of loading and change nothing here. A posting without
    // such a line loads zeros.
    void CarregarLctoBDEntradaCompleto(int empresa, std::int64_t chave, int seq, int cfop, double aliquota,
                                       bool completo);
    void CarregarLctoBDSaidaCompleto(int empresa, std::int64_t chave, int seq, int cfop, double aliquota,
                                     bool completo);
    // The formula's value for the loaded line; a formula that does not parse
    // or names an unknown value raises, as does one run with no line loaded.
    double ExecutarFormula(const std::string& formula) const;

private:
    void Carregar(const std::string& sufixo, int empresa, std::int64_t chave, int cfop, double aliquota);
    bool FCarregado = false;
    std::map<std::string, double> FValores;  // by upper-case name
};

namespace Nfisdmcontroleregra_u {
// The host's shared engine; never freed by a report.
TnFisDMControleRegra* ControleRegra();
}  // namespace Nfisdmcontroleregra_u
