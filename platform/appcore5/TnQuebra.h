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
//
// A walk that moves to the next row before it closes anything (the totals
// printed with the next row current) calls AbrirGrupos at a row, Somar with
// what it adds, and FecharGrupos after the move instead.
#include <functional>
#include <string>
#include <vector>

#include "TObject.h"
#include "Variant.h"

class TField;
class TnClientDataSet;

using TnDoubleArray = std::vector<double>;
// The header text of a group, read from the row that opens it.
using TnDescricaoQuebra = std::function<std::string()>;
// Prints a group's header itself, in place of the header event.
using TnImprimirQuebra = std::function<void()>;
// The key of a break read from the current row by the report.
using TnChaveQuebra = std::function<rtl::Variant()>;
// How a running sum takes a value: the new sum.
using TnAcumular = std::function<double(double soma, double valor)>;

// A break declared whole: its key is a field of the rows or a function of
// their current row (then Linhas names the rows, which the engine looks
// ahead on); Rodape prints the total of its groups in place of the total
// event (reading Totais(Nivel())).
struct TnDefinicaoQuebra {
    std::string Legenda;
    TField* Campo = nullptr;
    TnChaveQuebra Chave;
    TnClientDataSet* Linhas = nullptr;
    TnImprimirQuebra Cabecalho;
    TnImprimirQuebra Rodape;
};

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
    void AddQuebra(TnDefinicaoQuebra definicao);
    // The groups of the break on this field close with the page-end flag
    // set (one call for each such field).
    void SetFieldQuebraPagina(TField* campo);

    // Before a row: the groups that open at it, then its values summed.
    void IniciarBloco();
    // After the row: the groups that the next row (or the end) closes.
    void FinalizarBloco();

    // Opens, at the current row, the groups of every break from the first
    // without an open group or whose key changed (headers outermost first),
    // adding nothing.
    void AbrirGrupos();
    // After the move to the next row: the groups that row does not continue
    // close, innermost first (all of them at the end of the rows).
    void FecharGrupos();
    // The open groups of the level and of those inside it close, innermost
    // first, whatever the current row.
    void FecharGruposDesde(int nivel);
    // Whether the current row continues the open group of the level (and
    // those outside it): false at the end of the rows.
    bool Continua(int nivel) const;
    // Adds the values into every open group, after the totalizers' sums.
    void Somar(const TnDoubleArray& valores);
    // The sums of one of Somar's values (its place among them) take it by
    // the report's rule rather than by plain addition.
    void SetAcumular(std::size_t coluna, TnAcumular acumular);
    // Whether a group of the level is open.
    bool Aberta(int nivel) const;
    // The key of the open group of a level, as it was when the group opened
    // (Null when none is open): what a footer printed after the move names.
    rtl::Variant Chave(int nivel) const;
    // In a footer: the sums of the closing group are not cleared but run on
    // into the next group of its level.
    void TransportarSomas();

    // The level of the break whose event is running; -1 outside the events.
    int Nivel() const { return FNivel; }
    // While groups close: the outermost level that closes with them (its
    // footer runs after those inside it); -1 outside.
    int FechandoDesde() const { return FFechandoDesde; }
    int NivelAtual() const { return FNivel; }
    // The running sums of the open group of a level (zeros when none is open).
    TnDoubleArray Totais(int nivel) const;
    int QuantidadeQuebras() const { return static_cast<int>(FQuebras.size()); }
    // Somar's values follow the totalizers' sums in Totais.
    int QuantidadeTotalizadores() const { return static_cast<int>(FTotalizadores.size()); }

private:
    struct TQuebraReg {
        std::string Legenda;
        TField* Campo = nullptr;
        TnChaveQuebra Chave;
        TnClientDataSet* Linhas = nullptr;
        TnDescricaoQuebra Descricao;
        TnImprimirQuebra Imprimir;
        TnImprimirQuebra Rodape;
        int NivelDado = 0;
        bool Flag = false;
        bool Aberta = false;
        bool Transportar = false;  // the next group starts from these sums
        rtl::Variant Valor;  // the field's value in the open group
        TnDoubleArray Somas;
    };
    void Registrar(TQuebraReg q);
    bool FimDePagina(const TQuebraReg& q) const;
    // The first level whose group the current row does not continue (the
    // number of breaks when it continues them all).
    std::size_t PrimeiraMudada() const;
    // The first level whose group the next row would open again (0 when no
    // row follows).
    std::size_t PrimeiraQueFecha() const;
    // The open groups from the level on close, innermost first.
    void FecharDesde(std::size_t nivel);
    std::vector<TQuebraReg> FQuebras;
    std::vector<TField*> FTotalizadores;
    std::vector<TField*> FCamposPagina;
    std::vector<TnAcumular> FAcumular;
    int FNivel = -1;
    int FFechandoDesde = -1;
};
