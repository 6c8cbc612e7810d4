#pragma once
// The rule engine of the fiscal postings: one posting line (a document's
// CFOP, its tax rows) is loaded from the database, and a formula text over
// its named values is evaluated (TnAvaliadorRegra.h). Names, case ignored:
//   vlrContabil, vlrBaseCalculo, vlrICMS, vlrIsentas, vlrOutras  (ICMS rows)
//   vlrIPI, vlrSubTribut (the line's products),
//   vlrExValorAdicional (the line's excluded value, every row)
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "TObject.h"
#include "Variant.h"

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

    // While one is alive, the rows of the document last read serve its next
    // lines too: for a report that loads the lines of the documents it lists
    // one after another, while nothing writes them.
    class TGuardarDocumento {
    public:
        explicit TGuardarDocumento(TnFisDMControleRegra* regra) : FRegra(regra) { FRegra->FGuardar = true; }
        ~TGuardarDocumento() {
            FRegra->FGuardar = false;
            FRegra->FDocumento.clear();
            FRegra->FChaveDocumento.reset();
        }
        TGuardarDocumento(const TGuardarDocumento&) = delete;
        TGuardarDocumento& operator=(const TGuardarDocumento&) = delete;

    private:
        TnFisDMControleRegra* FRegra;
    };

private:
    void Carregar(const std::string& sufixo, int empresa, std::int64_t chave, int cfop, double aliquota);
    bool FCarregado = false;
    std::map<std::string, double> FValores;  // by upper-case name
    bool FGuardar = false;
    std::optional<std::tuple<std::string, int, std::int64_t>> FChaveDocumento;
    std::vector<std::vector<rtl::Variant>> FDocumento;
};

namespace Nfisdmcontroleregra_u {
// The host's shared engine; never freed by a report.
TnFisDMControleRegra* ControleRegra();
}  // namespace Nfisdmcontroleregra_u
