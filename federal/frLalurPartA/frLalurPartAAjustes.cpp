// Parte A: the registers of adjustments of the net income of one period
// (IRPJ by ranges of operation codes in the layout version's order, CSLL by
// its additions and exclusions), general activity then rural, each closed by
// its totals line.
#include <algorithm>

#include "AoSair.h"
#include "DateUtils.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "frLalurPartA.h"

using namespace rtl;

namespace {

// Prints the adjustments of one period, the general activity before the rural one. ImprimirAjustes
// (IRPJ) and ImprimirAjustesCSLL each load the period's rows with one query, then filter them per
// activity and send the listed ones to ImprimirLinhaAjuste, which prints a line and adds its
// amount to the activity's sum. The heading waits for the first listed row and the totals depend
// on it, so an activity with nothing to list prints neither. When both activities are empty, the
// notice of a period without movement takes the register's place.
enum TnColunaAjuste { kAdicao = 0, kExclusao = 1 };

// One range of the IRPJ register in one activity pass.
struct TnFaixaAjuste {
    // Both ends are included.
    int baixo, alto;
    // A text that is not empty must end in "and", because Filtro puts the code test right after
    // it.
    const char* condicao;   // the rows listed ("" every row)
    const char* valor;      // the amount's column
    // When false, the amounts of the range go to the additions column.
    bool porLista;          // the column from the additions and exclusions lists
    std::vector<int> fora;  // codes never listed
};

// Shared by the first range of both activities: 3030, 3040 and 3080 fall within the general one,
// while the rural one, 3083 to 3098, holds none of these codes.
const std::vector<int> kForaA = {3030, 3040, 3080, 3100};
// 3143 closes the general range and 3166 lies in the rural one, so a single list serves both.
const std::vector<int> kForaB = {3143, 3166};
const std::vector<int> kForaC = {3302, 3306, 3307, 3308, 3335, 3364, 3370, 3377, 3390};

std::string Filtro(const std::string& condicao, int baixo, int alto) {
    // For the rural range 3083 to 3098 the filter reads VALORTOTAL2 <> 0 and code >= 3083 and code
    // <= 3098. With an empty condition only the two code tests remain.
    return condicao + " CODIGOOPERACAOFIS >= " + Nutil::ValorParaFiltro(Variant(baixo)) +
           " and  CODIGOOPERACAOFIS <= " + Nutil::ValorParaFiltro(Variant(alto));
}

}  // namespace

// The register's two summed columns of one activity pass.
static std::unique_ptr<TnTotalizador> NovaSoma(TnClientDataSet* linhas) {
    auto t = std::make_unique<TnTotalizador>(linhas);
    // The order matters: R3 becomes column 0 and R4 column 1, the values of kAdicao and kExclusao
    // that ImprimirLinhaAjuste passes to Somar.
    t->Coluna("R3");
    t->Coluna("R4");
    return t;
}

void TfrLalurPartA::ImprimirCabecalhoAtividade(const char* titulo) {
    // The heading goes out in band 9, the same as the lines, so the date and amounts of an earlier
    // line must be emptied first.
    for (const char* v : {"R1", "R3", "R4"}) RepParam(v, "");
    RepParam("R2", titulo);
    RepPrintSection(9);
    RepPrintSection(10);
}

void TfrLalurPartA::ImprimirLinhaAjuste(TnClientDataSet& ds, const char* campoValor, int coluna, TnTotalizador& soma) {
    // Room is tested with band 12 although the line prints in band 9. Without it, band 10 goes out
    // and the page is ended before the line's own values are set.
    if (!Rep()->DelphiCanPrintSection(12)) {
        RepPrintSection(10);
        Rep()->SetCSLIsPageEnd(true);
    }
    RepParam("R1", ds.FieldByName("DATATOTAL")->AsString());
    RepParam("R2", ds.FieldByName("DESCROPERACAOFIS")->AsString());
    const double valor = ds.FieldByName(campoValor)->AsFloat();
    // One of the two columns is filled and the other emptied, or the amount of the line before
    // would remain. With 1500 and kExclusao, R3 is empty and R4 shows the amount; with -1 both are
    // empty.
    RepParam("R3", coluna == kAdicao ? FormatFloat("#,##0.00", valor) : "");
    RepParam("R4", coluna == kExclusao ? FormatFloat("#,##0.00", valor) : "");
    // -1 is not a column of the sum, so such a line is printed but not added.
    if (coluna >= 0) soma.Somar(coluna, valor);
    RepPrintSection(9);
}

void TfrLalurPartA::ImprimirTotaisAjuste(bool rural, const TnTotalizador& soma) {
    RepParam("R1", " " + FormatDateTime("dd/mm/yyyy", FPeriodoFinal));
    RepParam("R2", rural ? " Totais das Adições e Exclusões, Atividades Rurais"
                         : " Totais das Adições e Exclusões, Atividades Gerais");
    // The sums must be written before band 9 prints, since R3 and R4 still hold the last line's
    // amounts.
    soma.MostrarGeral(*GetParams());
    RepPrintSection(10);
    RepPrintSection(9);
}

void TfrLalurPartA::ImprimirAjustes() {
    if (!FImprimeAjuste) return;
    // The join with OPERACAOFISORDEM also selects: a code without a row for both the version and
    // the competence set in LerParametros does not reach the register.
    TnClientDataSetPtr ds = Nutildb::ExecutarSQL(
        "select T.CODIGOOPERACAOFIS, T.CODIGOITEM, T.VALORTOTAL1, T.VALORTOTAL2, T.VALORTOTAL3, T.DATATOTAL, "
        "O.DESCROPERACAOFIS from TOTALLALUR T join OPERACAOFIS O on O.CODIGOOPERACAOFIS = T.CODIGOOPERACAOFIS "
        "join OPERACAOFISORDEM R on R.CODIGOOPERACAOFIS = T.CODIGOOPERACAOFIS and upper(R.VERSAOVALIDADOR) = upper(" +
            Nutil::ValorParaSQL(Variant(FVersaoValidador)) + ") and R.COMPETENCIA = " +
            Nutil::ValorParaSQL(Variant::FromDate(FCompetValidador)) +
            " where T.CODIGOOPERACAOFIS between :pini and :pfim and T.CODIGOEMPRESA = :pcodigo and T.DATATOTAL "
            "between :pDataIni and :pDataFin order by T.CODIGOOPERACAOFIS, T.DATATOTAL, R.ORDEM, T.CODIGOITEM",
        {3000, 3399, FCodigoEmpresa, Variant::FromDate(FPeriodoInicial), Variant::FromDate(FPeriodoFinal)}, true, true, -1);
    ds->SetIndexFieldNames("CODIGOOPERACAOFIS");
    bool algumCabecalho = false;
    for (const bool rural : {false, true}) {
        // A new sum for each activity keeps the general amounts out of the rural totals.
        auto soma = NovaSoma(ds.get());
        bool pendente = true;
        // General takes 3000 to 3080, 3105 to 3143 and 3301 to 3399; rural takes 3083 to 3098,
        // 3144 to 3167 and again 3301 to 3399. The last range is shared and told apart by the
        // amount, VALORTOTAL1 for general and VALORTOTAL2 for rural, so a row with both amounts
        // appears in both activities. In the middle range, rows of zero are dropped only when
        // zeros are to be blank.
        const std::vector<TnFaixaAjuste> faixas = {
            rural ? TnFaixaAjuste{3083, 3098, "VALORTOTAL2 <> 0  and", "VALORTOTAL2", false, kForaA}
                  : TnFaixaAjuste{3000, 3080, "VALORTOTAL2 <> 0  and", "VALORTOTAL2", false, kForaA},
            {rural ? 3144 : 3105, rural ? 3167 : 3143, FImpValorZero ? "VALORTOTAL2 <> 0 and" : "", "VALORTOTAL2", false,
             kForaB},
            {3301, 3399, rural ? "VALORTOTAL2 <> 0 and" : "VALORTOTAL1 <> 0 and", rural ? "VALORTOTAL2" : "VALORTOTAL1", true,
             kForaC}};
        for (const TnFaixaAjuste& f : faixas) {
            ds->SetFilter(Filtro(f.condicao, f.baixo, f.alto));
            ds->SetFiltered(true);
            for (ds->First(); !ds->Eof(); ds->Next()) {
                const int cod = ds->FieldByName("CODIGOOPERACAOFIS")->AsInteger();
                // Tested before the heading, so that a range holding only left-out codes does not
                // open the activity.
                if (std::find(f.fora.begin(), f.fora.end(), cod) != f.fora.end()) continue;
                if (pendente) {
                    if (rural) RepPrintSection(10);
                    ImprimirCabecalhoAtividade(rural ? "Atividade  Rural" : "Atividade  Geral");
                    pendente = false;
                }
                const std::string texto = ds->FieldByName("CODIGOOPERACAOFIS")->AsString();
                int coluna = kAdicao;
                // In the range 3301 to 3399 additions and exclusions are mixed, so the code's list
                // decides the column and the additions list is asked first.
                if (f.porLista) {
                    // A code in neither list shows no amount and adds to no total.
                    coluna = Nutillalur_u::EhAdicaoFicha09A2007(texto)     ? kAdicao
                             : Nutillalur_u::EhExclusaoFicha09A2007(texto) ? kExclusao
                                                                           : -1;
                }
                ImprimirLinhaAjuste(*ds, f.valor, coluna, *soma);
            }
        }
        ds->SetFiltered(false);
        if (!ds->IsEmpty() && !pendente) ImprimirTotaisAjuste(rural, *soma);
        algumCabecalho = algumCabecalho || !pendente;
    }
    ds->SetFiltered(false);
    if (algumCabecalho) {
        RepPrintSection(10);
        // Cleared only after something was printed: a period without adjustments leaves it true,
        // and the next call tries its own period.
        FImprimeAjuste = false;
        Rep()->SetCSLIsPageEnd(true);
    } else {
        ImprimirPeriodoSemMovimentacao(false);
    }
}

// Unlike the IRPJ register, this one neither reads nor clears FImprimeAjuste and does not depend
// on the layout version.
void TfrLalurPartA::ImprimirAjustesCSLL() {
    TnClientDataSetPtr ds = Nutildb::ExecutarSQL(
        "select T.CODIGOOPERACAOFIS, T.CODIGOITEM, T.VALORTOTAL1, T.VALORTOTAL2, T.DATATOTAL, O.DESCROPERACAOFIS "
        "from TOTALLALUR T join OPERACAOFIS O on O.CODIGOOPERACAOFIS = T.CODIGOOPERACAOFIS where T.CODIGOOPERACAOFIS "
        "between :pini and :pfim and T.CODIGOEMPRESA = :pcodigo and T.DATATOTAL between :pDataIni and :pDataFin "
        "order by T.DATATOTAL, T.CODIGOOPERACAOFIS, T.CODIGOITEM",
        {3531, 3582, FCodigoEmpresa, Variant::FromDate(FPeriodoInicial), Variant::FromDate(FPeriodoFinal)}, true, true, -1);
    bool algumCabecalho = false;
    for (const bool rural : {false, true}) {
        const char* valorCampo = rural ? "VALORTOTAL2" : "VALORTOTAL1";
        // The activity is told by the amount's column alone, so a row with both amounts is listed
        // once under each activity.
        ds->SetFilter(std::string(valorCampo) + " <> 0");
        ds->SetFiltered(true);
        auto soma = NovaSoma(ds.get());
        bool pendente = true;
        for (ds->First(); !ds->Eof(); ds->Next()) {
            const int cod = ds->FieldByName("CODIGOOPERACAOFIS")->AsInteger();
            if (cod == 3536 || cod == 3537 || cod == 3538 || (cod >= 3560 && cod <= 3564)) continue;
            if (pendente) {
                ImprimirCabecalhoAtividade(rural ? "Atividade Rural" : "Atividade Geral");
                pendente = false;
            }
            // The codes 3560 to 3564 were skipped above, so the limit falls in a gap: 3559 is
            // still an addition and 3565 is the first possible exclusion.
            ImprimirLinhaAjuste(*ds, valorCampo, cod < 3561 ? kAdicao : kExclusao, *soma);
        }
        if (!ds->IsEmpty() && !pendente) {
            ImprimirTotaisAjuste(rural, *soma);
            RepPrintSection(10);
        }
        ds->SetFiltered(false);
        algumCabecalho = algumCabecalho || !pendente;
    }
    // One activity with a listed row is enough to leave out the notice.
    if (!algumCabecalho) ImprimirPeriodoSemMovimentacao(false);
}
