#pragma once
// What the ICMS books of RS share: the state's ICMS tables by the fixed map
// of the states that have them, the establishment's ICMS options of the
// state with the regime in force at a date, and the quadros of the RS Simples
// assessment (summary, ICMS to pay by due date, own debts overdue) that the
// Simples book and the simplified book print with their own bands.
#include <functional>
#include <string>

#include "Nutildb.h"
#include "TnClientDataSet.h"
#include "TnLivro.h"
#include "TnrwBaseDll.h"
#include "Types.h"

// The ICMS tables of a state: options (with their date and assessment flag
// columns) and assessment totals.
struct TnTabelasICMSEstado {
    std::string Opcao, DataOpcao, ApuraOpcao, Totais;
};
// The tables of the state; a state outside the map raises, naming it.
const TnTabelasICMSEstado& TabelasICMSEstado(const std::string& uf);

// Regimes of the ICMS options: 2 normal, 1 and 3 Simples.
constexpr int kRegimeNormal = 2;
inline bool RegimeSimples(int regime) { return regime == 1 || regime == 3; }

// The ICMS options of the establishment for the state that assess ICMS and
// are dated up to the run's end, latest first.
class TnOpcaoICMSEstado {
public:
    // Opens the cursor the first time, refreshes it after.
    void Abrir(const std::string& uf, int empresa, int estab, rtl::TDateTime dataFinal, bool comTipoEstabelecimento);
    // The regime of the latest option dated on or before the date (0: none);
    // the cursor stays on that option.
    int BuscarRegimeApuracao(rtl::TDateTime data);
    // The establishment type of the option found (0: none).
    int TipoEstabelecimento() const;
    // The cursor lasts as long as the given scope's pass.
    void Pertencer(TnEscopoPassada& escopo) { escopo.Possuir(curOpcaoICMS); }

private:
    TnClientDataSetPtr curOpcaoICMS;
    std::string FColunaData;
};

// The bands and rules by which a book prints the RS Simples quadros.
struct TnBandasSimplesRS {
    int Ajuste = 18;               // the fit test
    int Titulo = 13;               // block or quadro title
    int Linha = 14;                // a summary line
    int Separador = 15;            // closes a block
    int CabecalhoContinuado = 19;  // a block continued on a new page (graphic model)
    int LinhaQuadro = 12;          // a line of the two-value quadros
    int FechamentoQuadro = 17;
    bool FechamentoSoQuandoCabe = true;
    // The Simples book's own rules: the summary on a new page, no fit test
    // while the host suppresses page ends, the shape "Linha1D11" shown before
    // a continued block.
    bool LivroSimples = true;
};

class TnQuadrosSimplesRS {
public:
    // descricao: how a summary line's description prints.
    TnQuadrosSimplesRS(TnrwBaseDll& livro, TnBandasSimplesRS bandas, std::function<std::string(const std::string&)> descricao);
    // tipoEstabelecimento: of the option in force; periodoFinal: its year
    // decides whether the value column's figures print.
    void ListarResumo(TnClientDataSet* resumo, int tipoEstabelecimento, rtl::TDateTime periodoFinal, bool grafico);
    void ListarICMS(TnClientDataSet* icms, bool grafico);
    void ListarFator(TnClientDataSet* fator, bool grafico);
    // The line labels for two values (true) or the summary's one.
    void AjustarDetalhe1(bool doisValores);

private:
    bool Cabe(int banda) const { return FLivro.Rep()->DelphiCanPrintSection(banda); }
    void Banda(int banda) { FLivro.RepPrintSection(banda); }
    void FecharQuadro(bool grafico);
    TnrwBaseDll& FLivro;
    TnBandasSimplesRS FBandas;
    std::function<std::string(const std::string&)> FDescricao;
};
