// The demonstratives of billing, purchases and CIAP exempt exits: the month
// and year-to-date sums of fixed operation codes in TOTALCFOP, one line per
// establishment and period kind ('M' month, 'A' year), with the grand
// totals when the table holds more than one establishment.
#include "frMonthlyClosingMap.h"

#include <array>

#include "SysUtils.h"
#include "TnTotalizador.h"

using namespace rtl;

namespace {

constexpr int kBandaColunas = 16;
constexpr int kBandaLinha = 17;

enum class TTipo { Faturamento, Compras, IsentasCIAP };

// The totals position of an operation code (-1: none of the table's).
int Posicao(int codigo) {
    // Codes of different demonstratives share a position, such as 503 of billing and 504 of
    // purchases. They do not mix, because each statement loads only its own codes. No code takes
    // position 4, which stays at zero.
    switch (codigo) {
        case 503: case 504: return 0;
        case 502: case 505: return 1;
        case 501: case 512: return 2;
        case 511: return 3;
        default: return -1;
    }
}

}  // namespace

// The codes go into the statement's list as they stand. Each must also be known to Posicao, or its
// rows would be read and left out of the sums.
struct TfrMonthlyClosingMap::TDemonstrativo {
    TTipo Tipo;
    const char* Codigos;
    const char* SubTitulo;
    std::array<const char*, 4> Legendas;
};

// With a base of 1000 and a part of 250 the factor is 0.75. A zero base gives 1, which avoids the
// division.
double TfrMonthlyClosingMap::CalcularFator(double a, double b) { return a == 0 ? 1 : 1 - b / a; }

// Each demonstrative has its own cursor because the code list is part of the statement's text, and
// a refresh would not change it.
void TfrMonthlyClosingMap::ImprimirDemonstrativoFaturamento() {
    static const TDemonstrativo d{TTipo::Faturamento, "501, 502, 503", "DEMONSTRATIVO DO FATURAMENTO",
                                  {"Matriz/Filial", "Serviço", "Estadual", "Federal"}};
    ImprimirDemonstrativo(d, curFaturamento);
}

void TfrMonthlyClosingMap::ImprimirDemonstrativoCompras() {
    static const TDemonstrativo d{TTipo::Compras, "504, 505", "DEMONSTRATIVO DAS COMPRAS",
                                  {"Matriz/Filial", "Mercadorias", "Produtos", "Total"}};
    ImprimirDemonstrativo(d, curCompras);
}

void TfrMonthlyClosingMap::ImprimirDemonstrativoIsentasCIAP() {
    static const TDemonstrativo d{TTipo::IsentasCIAP, "511, 512",
                                  "DEMONSTRATIVO DO TOTAL DAS SAÍDAS ISENTAS/FATURAMENTO PARA O CIAP",
                                  {"Matriz/Filial", "Faturamento", "Isentas", "Fator"}};
    ImprimirDemonstrativo(d, curFaturamentoCIAP);
}

void TfrMonthlyClosingMap::ImprimirDemonstrativo(const TDemonstrativo& d, TnClientDataSetPtr& cursor) {
    // Loading comes first, since it also sets the column indexes that the table below reads.
    CarregarTotalCFOP(cursor, d.Codigos);
    if (cursor->IsEmpty()) return;
    FCabecalhoImpresso = false;
    for (int i = 0; i < 4; ++i) RepParam("C" + std::to_string(i + 1), d.Legendas[i]);
    DefinirDetalheCabecalho(kBandaColunas);
    RepParam("RSubTitulo", d.SubTitulo);
    ImprimirCabecalhoSecao();
    ImprimirTabelaTotalCFOP(d, *cursor);
}

void TfrMonthlyClosingMap::ImprimirTabelaTotalCFOP(const TDemonstrativo& d, TnClientDataSet& ds) {
    // The cells of a line (and of a grand total) from its five positions.
    const auto celulas = [&](const double* p) {
        switch (d.Tipo) {
            case TTipo::Faturamento:
                for (int i = 0; i < 3; ++i) RepParam("R" + std::to_string(i + 3), TnImpressorBlocos::Valor(p[i]));
                break;
            case TTipo::Compras:
                RepParam("R3", TnImpressorBlocos::Valor(p[0]));
                RepParam("R4", TnImpressorBlocos::Valor(p[1]));
                // The total of purchases is not a column of the query: it is added here from the
                // two positions.
                RepParam("R5", TnImpressorBlocos::Valor(p[0] + p[1]));
                break;
            case TTipo::IsentasCIAP:
                RepParam("R3", TnImpressorBlocos::Valor(p[2]));
                RepParam("R4", TnImpressorBlocos::Valor(p[3]));
                // Position 2 holds code 512 and position 3 code 511. In the grand total the factor
                // is worked out again from the summed amounts; the factors of the lines are not
                // added.
                RepParam("R5", FormatFloat("0.0000", CalcularFator(p[2], p[3])));
                break;
        }
    };

    TField* estab = ds.Fields(ixTot_CodigoEstab);
    TField* periodo = ds.Fields(ixTot_Periodo);
    TField* codigo = ds.Fields(ixTot_CodigoOperacaoFis);
    TField* valor = ds.Fields(ixTot_ValorTotal);
    const auto anual = [periodo] { return periodo->AsString() == "A"; };
    std::string textoEstab;
    int estabelecimentos = 0;
    bool primeira = true;

    TnTotalizador t(&ds);
    t.Grupo("CODIGOESTAB", estab, [&] {
        // A blank line between establishments.
        if (!primeira) ImprimirSubTituloVazio();
        const int e = static_cast<int>(estab->AsInteger());
        textoEstab = FormatFloat("0000", e) + "  " +
                     (curEstab->FindKey({Variant(e)}) ? curEstab->Fields(ixFil_ApelidoEstab)->AsString() : "");
        LimparLinhaValores();
        // The month's rows sort before the year's, since the period is ordered descending. An
        // establishment whose first row is already "A" therefore has no month rows, and its month
        // line is printed here.
        if (anual()) {  // no sums in the month: a month line of zeros
            RepParam("R1", textoEstab);
            RepParam("R2", "Mês");
            Rep()->RepPrintSection(kBandaLinha);
        }
        ++estabelecimentos;
    });
    // A line is printed as each period closes, from the sums of that group. The callback still
    // reads the period field, so the dataset must stand on a row of the closing group when it
    // runs.
    t.Grupo("PERIODO", periodo, {}, [&] {
        const TnDoubleArray s = t.Totais(t.Nivel());
        // The ten sums are two sets of five; a year line starts reading at position 5.
        celulas(s.data() + (anual() ? 5 : 0));
        RepParam("R1", textoEstab);
        RepParam("R2", anual() ? "Ano" : "Mês");
        Rep()->RepPrintSection(kBandaLinha);
        LimparLinhaValores();
    });
    // Month positions 0 to 4, then the year's.
    for (int k = 0; k < 10; ++k)
        t.Coluna("", [&, k] {
            const int p = Posicao(static_cast<int>(codigo->AsInteger()));
            // Each row feeds at most one of the ten columns: code 502 in a year row has position 1
            // + 5 = 6, so only column 6 takes its value and the others add zero. An unknown code
            // adds nothing.
            return p >= 0 && p + (anual() ? 5 : 0) == k ? valor->AsFloat() : 0.0;
        });
    for (ds.First(); !ds.Eof(); ds.Next()) {
        t.IniciarLinha();
        // Cleared between opening and closing the row, so that the group opened by the first row
        // has already seen it as true.
        primeira = false;
        t.FinalizarLinha();
    }
    // With one establishment the grand totals would only repeat its lines.
    if (estabelecimentos > 1) {
        // The grand totals fill their cells as a line does.
        ImprimirSubTituloVazio();
        const TnDoubleArray& g = t.TotaisGerais();
        for (const bool ano : {false, true}) {
            LimparLinhaValores();
            RepParam("R1", "*** Total Geral");
            RepParam("R2", ano ? "Ano" : "Mês");
            celulas(g.data() + (ano ? 5 : 0));
            Rep()->RepPrintSection(kBandaLinha);
        }
    }
    FecharSecao();
}
