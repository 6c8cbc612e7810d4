#pragma once
// TnTotalizador: the listing and totals engine. A report that groups rows
// and prints their totals takes it instead of keeping a previous key or a
// total struct of its own: it declares its group levels (outermost first)
// with the key of each and the hooks that print a group's header and
// footer, and its summed columns (the layout variable a total shows in, the
// value summed, the mask); the engine keeps the running totals of every
// open group and of the whole walk, and a footer reads them (Total, Mostrar).
// The groups are the host's break engine's (TnQuebra), so a group opens at
// the first row and wherever its key or an outer one changes.
//
// Two walks: a listing that prints a group's footer with its last row still
// current brackets each row with IniciarLinha and FinalizarLinha (the engine
// looks ahead at the next row); one whose footers follow the move to the
// next row calls Abrir at a row, Somar with what it adds, and Fechar after
// the move. TnListagem drives the first walk for the listings on it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TnQuebra.h"
#include "Variant.h"

class TField;
class TnClientDataSet;
class TnpqPowerParam;

class TnTotalizador {
public:
    using TnGancho = std::function<void()>;
    using TnValor = std::function<double()>;

    // The rows the keys are read on (and looked ahead on).
    explicit TnTotalizador(TnClientDataSet* linhas);
    ~TnTotalizador();
    TnTotalizador(const TnTotalizador&) = delete;
    TnTotalizador& operator=(const TnTotalizador&) = delete;

    // ---- Declaration (before the first row).
    // A group level inside those declared before it, keyed on a field of the
    // rows or on a value the report reads from the current row; the level
    // (0 the outermost). Hooks left empty print nothing.
    int Grupo(const std::string& nome, TField* campo, TnGancho cabecalho = {}, TnGancho rodape = {});
    int Grupo(const std::string& nome, TnChaveQuebra chave, TnGancho cabecalho = {}, TnGancho rodape = {});
    // A summed column: the value of a field (Null as 0) of whatever row that
    // field's dataset stands on, or one the report reads. The column number.
    int Coluna(const std::string& variavel, TField* campo, const std::string& formato = "#,##0.00");
    int Coluna(const std::string& variavel, TnValor valor, const std::string& formato = "#,##0.00");
    // A column the report feeds itself (Somar(coluna, valor)). A column
    // without a variable is summed and read, never shown (a count of lines).
    int Coluna(const std::string& variavel, const std::string& formato = "#,##0.00");
    // A level whose groups go on from one walk to the next (a listing walked
    // once for each company whose group headers follow the whole run): its
    // first group of a walk opens without its header when its key is the
    // one the level's last group had in the walk before (Retomar). Its
    // footer still closes every walk.
    void Continuar(int nivel);
    // A level whose header waits for a line of its group: it prints when the
    // report calls Cabecalhos while the group is open, once for the group,
    // and never for a group that printed nothing (a unit whose rows of
    // another table give no line).
    void Adiar(int nivel);
    // For the next walk's engine: the key of the last group of each level
    // that goes on (the one handed on when no group opened here), Null for
    // the other levels.
    std::vector<rtl::Variant> Continuacao() const;
    // The keys the walk before left (its engine's Continuacao), handed on to
    // the levels that go on; after the declaration, before the first row.
    void Retomar(const std::vector<rtl::Variant>& chaves);
    // Where the report's sums of a column are not plain additions (rounded
    // at each value, as the host's decimal sums are): how its sums take a
    // value, at every level and in the walk's total.
    void Acumular(int coluna, TnAcumular acumular);
    // A column whose rows repeat one item, a group of a level declared here
    // (an asset that several rows of a provider give, each with its figures
    // as they stand): each group of the level counts the value of its last
    // row only, every value taken replacing the one before it in that group,
    // in the groups outside it and in the walk's total (plain additions).
    void UltimoDoGrupo(int coluna, int nivel);

    // ---- The walk with the last row current at a footer.
    // The groups that open at the current row, then the columns' values added.
    void IniciarLinha();
    // The groups that the next row (or the end) closes.
    void FinalizarLinha();

    // ---- The walk with the footers after the move.
    // The groups that open at the current row (their totals at zero).
    void Abrir();
    // After the move: the groups the current row does not continue close
    // (all of them at the end of the rows).
    void Fechar();
    // The groups of the level and inside it close now (a walk that takes
    // its rows by range, or skips some, ends a group itself).
    void Fechar(int nivel) { FQuebra->FecharGruposDesde(nivel); }
    // Whether the current row continues the open group of the level: the
    // walk's own loops over one group's rows ask it.
    bool Continua(int nivel) const { return FQuebra->Continua(nivel); }
    // Every open group closes though rows follow: a walk over some of the
    // rows (a range read from its first row) that stops before their end.
    void Encerrar();

    // Before a line: the headers still waiting of the open groups, outermost
    // first. Whether any printed.
    bool Cabecalhos();

    // ---- Sums: into every open group and the walk's total.
    // The values of the columns that read a field or a value.
    void Somar();
    void Somar(int coluna, double valor);
    // One value for each column, in their order.
    void Somar(const TnDoubleArray& valores);

    // ---- Reading.
    // The level whose hook is running (-1 outside the hooks).
    int Nivel() const { return FQuebra->Nivel(); }
    bool Aberto(int nivel) const { return FQuebra->Aberta(nivel); }
    // The key of the open group of a level as it opened (Null when none is
    // open): a footer that runs after the move names its group by it.
    rtl::Variant Chave(int nivel) const { return FQuebra->Chave(nivel); }
    // In a footer: the closing group's totals are not cleared but go on into
    // the next group of its level (a group whose footer prints nothing and
    // leaves its rows to the next one's total).
    void Transportar() { FQuebra->TransportarSomas(); }
    // In a footer: whether the open group of that level closes at this row
    // too (a report that prints one subtotal where several groups close
    // asks which of them are closing).
    bool Fechando(int nivel) const {
        return Aberto(nivel) && FQuebra->FechandoDesde() >= 0 && nivel >= FQuebra->FechandoDesde();
    }
    // The running totals of the open group of a level (zeros when none is
    // open); in a footer, those of the group that closes.
    double Total(int nivel, int coluna) const;
    TnDoubleArray Totais(int nivel) const;
    // The totals of every row summed in the walk.
    double TotalGeral(int coluna) const;
    const TnDoubleArray& TotaisGerais() const { return FGeral; }
    // Each column's variable gets the level's total in its mask.
    void Mostrar(TnpqPowerParam& variaveis, int nivel) const;
    void MostrarGeral(TnpqPowerParam& variaveis) const;
    // Each column's variable gets its value among these (one for each
    // column, in their order): a line of a row's own values shown as a total.
    void Mostrar(TnpqPowerParam& variaveis, const TnDoubleArray& valores) const;
    // The level's totals of quantas columns from primeira on, each in its
    // variable: several sets of columns that share the variables of one
    // total line (the same figures of different registers).
    void Mostrar(TnpqPowerParam& variaveis, int nivel, int primeira, int quantas) const;
    // The sum of those totals of the level.
    double Soma(int nivel, int primeira, int quantas) const;
    int Colunas() const { return static_cast<int>(FColunas.size()); }
    int Grupos() const { return FQuebra->QuantidadeQuebras(); }
    // The host's engine under it (for a listing that registers breaks or
    // totalizers of its own on it).
    TnQuebra& Quebra() { return *FQuebra; }

private:
    struct TColuna {
        std::string Variavel, Formato;
        TField* Campo = nullptr;
        TnValor Valor;
        TnAcumular Acumular;
        int NivelUltimo = -1;  // UltimoDoGrupo's level
        double Anterior = 0;   // the value its open group counts
    };
    int Grupo(TnDefinicaoQuebra definicao);
    int NovaColuna(TColuna c);
    TColuna& ColunaDe(int coluna);
    // The values of the columns given (dados) into the sums.
    void Adicionar(TnDoubleArray valores, const std::vector<bool>& dados);
    void Exibir(TnpqPowerParam& variaveis, const TnDoubleArray& totais) const;
    // A level's header, told whether its group goes on from the walk before.
    void AbrirGrupo(std::size_t nivel);
    void ConferirColunas(int primeira, int quantas) const;
    struct TContinuacao {
        bool Continua = false;
        bool Adiado = false, Pendente = false;  // the header waits for a line
        TnGancho Cabecalho;
        rtl::Variant Ultima;          // key of the level's last group
        std::optional<rtl::Variant> Retomada;  // the walk before's, until a group opens
    };
    TnClientDataSet* FLinhas;
    std::unique_ptr<TnQuebra> FQuebra;
    std::vector<TContinuacao> FContinuacao;  // one for each level
    std::vector<TColuna> FColunas;
    TnDoubleArray FGeral;
};
