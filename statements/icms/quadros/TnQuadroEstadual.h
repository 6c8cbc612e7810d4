#pragma once
// The state quadro printers: each state's quadros as its provider hands them
// (the dataset, the record of the columns its lines read, which rows are
// lines) are printed here once, for every report that shows them: the
// state's statement and the monthly closing map.
//
// A new report takes the printer of its state (TnQuadrosICMSRS, ...RO ...),
// gives it the provider's datasets and its own block printer, and for each
// quadro the form it prints it in (TnFormaQuadro): the layout of the block
// (opening, room tests, closing, spacer: a TnBloco without data), how a line
// is written from the row's record and which band prints it, and which rows
// are left out. Nothing of a statement's run or of the map's sections is
// here: a printer needs no report class, only the block printer.
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "TnClientDataSet.h"
#include "TnImpressorBlocos.h"

// How a quadro's zero rule leaves rows out: as the report's zero omission
// asks (the block printer's), or always.
enum class TnOmissaoQuadro { Pedida, Sempre };

// A quadro as its caller prints it. R is the quadro's row record (its fields
// by name, taken at the first row).
template <class R>
struct TnFormaQuadro {
    TnFormaQuadro() = default;
    // A form of the layout alone: the block's own columns and bands make the lines.
    explicit TnFormaQuadro(TnBloco bloco) : Bloco(std::move(bloco)) {}

    TnBloco Bloco;
    // Writes the line's variables from the row; the band that prints it (0:
    // the hook printed it, or none).
    std::function<int(const R&)> Linha;
    // A row that the zero rule leaves out (none: every row is a line).
    std::function<bool(const R&)> Zerada;
    TnOmissaoQuadro Omissao = TnOmissaoQuadro::Pedida;
};

// The zero omission on for as long as it lives, the report's own restored after.
// The row of a quadro of Seq, Descr and Valor (the RS and SC quadros).
struct TnLinhaQuadro {
    explicit TnLinhaQuadro(TnClientDataSet* ds);
    TField *Seq, *Descr, *Valor;
};

class TnOmissaoSempre {
public:
    TnOmissaoSempre(TnImpressorBlocos& blocos, bool sempre);
    TnOmissaoSempre(const TnOmissaoSempre&) = delete;
    TnOmissaoSempre& operator=(const TnOmissaoSempre&) = delete;
    ~TnOmissaoSempre();

private:
    TnImpressorBlocos& FBlocos;
    bool FAnterior;
};

// Prints ds as one quadro in form f; an empty or missing dataset prints nothing.
template <class R>
void ImprimirQuadroEstadual(TnImpressorBlocos& blocos, TnClientDataSet* ds, TnFormaQuadro<R> f) {
    if (!ds || ds->IsEmpty()) return;
    TnBloco b = std::move(f.Bloco);
    b.Dados = ds;
    auto registro = std::make_shared<std::optional<R>>();
    auto linha = [ds, registro]() -> const R& {
        if (!*registro) registro->emplace(ds);
        return **registro;
    };
    if (f.Zerada) b.Zerada = [linha, z = std::move(f.Zerada)] { return z(linha()); };
    if (f.Linha) b.Linha = [linha, l = std::move(f.Linha)] { return l(linha()); };
    TnOmissaoSempre omissao(blocos, f.Omissao == TnOmissaoQuadro::Sempre);
    blocos.Imprimir(b);
}
