#pragma once
// TnQuebra: the host's break engine. A report registers totalizer fields and
// nested breaks on fields of the rows it walks, in order from the outermost,
// and brackets each row with IniciarBloco and FinalizarBloco. The engine
// raises the header event of every group that opens at a row (outermost
// first) and the total event of every group that closes after it (innermost
// first, while the group's last row is still current), with the group's sums.
//
// A group of a break opens at the first row and wherever its field or the
// field of a break registered before it changes; it closes after its last
// row, the one whose next row opens another group of the break or that no
// row follows (FinalizarBloco looks at the next row and comes back). Levels
// are the order of registration: 0 for the first break.
#include <functional>
#include <string>
#include <vector>

#include "TObject.h"
#include "Variant.h"

class TField;

using TnDoubleArray = std::vector<double>;
// The header text of a group, read from the row that opens it.
using TnDescricaoQuebra = std::function<std::string()>;
// Prints a group's header itself, in place of the header event.
using TnImprimirQuebra = std::function<void()>;

class TnQuebra : public rtl::TObject {
public:
    // A group of a break with a description opens: the description's text.
    // A break without one opens its groups silently.
    rtl::TMethodEvent<const std::string&> OnImprimirCabecalho;
    // A group closes: its break's caption, whether its break is on a
    // page-break field, and its sums in the order the totalizers were added.
    rtl::TMethodEvent<const std::string&, bool, const TnDoubleArray&> OnImprimirTotal;

    // The field's value (Null as 0) is summed into every open group.
    void AddTotalizador(TField* campo);
    // A break on the field, inside those registered before it. nivel and
    // flag are kept as given; the levels the engine reports are its own.
    void AddQuebra(const std::string& legenda, TField* campo, TnDescricaoQuebra descricao = nullptr,
                   TnImprimirQuebra imprimir = nullptr, int nivel = 0, bool flag = false);
    // The groups of the break on this field close with the page-end flag
    // set (one call for each such field).
    void SetFieldQuebraPagina(TField* campo);

    // Before a row: the groups that open at it, then its values summed.
    void IniciarBloco();
    // After the row: the groups that the next row (or the end) closes.
    void FinalizarBloco();

    // The level of the break whose event is running; -1 outside the events.
    int Nivel() const { return FNivel; }
    int NivelAtual() const { return FNivel; }
    // The running sums of the open group of a level (zeros when none is open).
    TnDoubleArray Totais(int nivel) const;
    int QuantidadeQuebras() const { return static_cast<int>(FQuebras.size()); }

private:
    struct TQuebraReg {
        std::string Legenda;
        TField* Campo = nullptr;
        TnDescricaoQuebra Descricao;
        TnImprimirQuebra Imprimir;
        int NivelDado = 0;
        bool Flag = false;
        bool Aberta = false;
        rtl::Variant Valor;  // the field's value in the open group
        TnDoubleArray Somas;
    };
    bool FimDePagina(const TQuebraReg& q) const;
    // The first level whose group the next row would open again (the number
    // of breaks when none).
    std::size_t PrimeiraQueFecha() const;
    std::vector<TQuebraReg> FQuebras;
    std::vector<TField*> FTotalizadores;
    std::vector<TField*> FCamposPagina;
    int FNivel = -1;
};
