// Parte A: the demonstration of the real profit of one period (fichas 9 and
// 17), its lines under the headings "Adições" and "Exclusões", printed for
// the months of monthly determination and for December.
#include <cmath>

#include "DateUtils.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "frLalurPartA.h"

using namespace rtl;

namespace {

// The wording of a line whose amount is negative, by operation code.
struct TnTextoNegativo {
    int codigo;
    const char* de;
    const char* para;
};
// A code appears once in the table, so a line gets at most one replacement. The search ignores
// case, so the capitals of the wording need not agree: for 3377 "Lucro Real" becomes "PREJUÍZO DO
// EXERCÍCIO".
const TnTextoNegativo kNegativos[] = {
    {3300, "LUCRO Líquido", "Prejuízo"},      {3308, "LUCRO Líquido", "Prejuízo "},
    {3377, "LUCRO REAL", "PREJUÍZO DO EXERCÍCIO"}, {3390, "LUCRO REAL", "PREJUÍZO DO EXERCÍCIO"},
    {3395, "LUCRO REAL", "PREJUÍZO DO EXERCÍCIO"}, {3370, "LUCRO REAL", "PREJUÍZO"},
    {3530, "LUCRO líquido", "Prejuízo"},      {3538, "LUCRO líquido", "Prejuízo "},
    {3590, "BASE", "BASE NEGATIVA"},           {3600, "BASE", "BASE NEGATIVA"},
    {3610, "BASE", "BASE NEGATIVA"},
};

std::string Valor(double v, bool zeroVazio) {
    if (zeroVazio && v == 0) return "";
    // The sign is dropped: -1500 and 1500 give the same text. For the codes in kNegativos, the
    // wording of the line tells the loss.
    return FormatFloat("#,##0.00", std::fabs(v));
}

}  // namespace

// Walks the lines of cdsSaldoLalur and looks up the amounts of each by operation code in
// cdsTotalLalur, so both datasets must be loaded for the company before the call.
void TfrLalurPartA::ImprimirDemonstracao(int ficha) {
    TnClientDataSet* livro = cdsSaldoLalur;
    TnClientDataSet* total = cdsTotalLalur;
    livro->First();
    total->First();
    // Totals are taken from the first day of the month even when the period starts later: a period
    // from 10/03/2010 still finds a total dated 01/03/2010.
    const TDateTime inicioMes = StartOfTheMonth(FPeriodoInicial);
    total->SetFilter("DATATOTAL >=" + Nutil::ValorParaFiltro(Variant::FromDate(inicioMes)) +
                     " and DATATOTAL <=" + Nutil::ValorParaFiltro(Variant::FromDate(FPeriodoFinal)));
    total->SetFiltered(true);

    if (FRegimeApur == 1) {
        Variant forma = nDMSQLDataSet->PegarValorCampo(
            "OPCAOLALUR", "FORMADETERMINACAO",
            "CodigoEmpresa = " + Nutil::ValorParaSQL(Variant(FCodigoEmpresa)) + " and DataLalur between " +
                Nutil::ValorParaSQL(Variant::FromDate(inicioMes)) + " and " +
                Nutil::ValorParaSQL(Variant::FromDate(FPeriodoFinal)));
        // A month without a recorded option gives 0, which is replaced below by the last
        // determination known.
        FDeterminacao = Nutil::VarToIntDef(forma, 0);
    } else {
        // A regime other than 1 has no monthly option to read; 2 makes its lines print in whatever
        // month the period ends.
        FDeterminacao = 2;
    }
    // FOldDeterminacao starts at 4, which is neither 1 nor 2, so before the first recorded option
    // this value alone makes no line print.
    if (FDeterminacao == 0) FDeterminacao = FOldDeterminacao;
    const bool dezembro = MonthOf(FPeriodoFinal) == 12;
    auto guardarDeterminacao = [this] {
        if (FDeterminacao != 0) FOldDeterminacao = FDeterminacao;
    };

    if (ficha == 17) {
        // Ficha 17 stops at code 3610; later lines of the dataset are not walked.
        livro->SetFilter("CODIGOOPERACAOFIS <=3610");
        livro->SetFiltered(true);
        livro->First();
    }
    total->SetIndexFieldNames("DATATOTAL");
    total->First();

    if (total->IsEmpty()) {
        if (FFormaDetermicao == 2) ImprimirPeriodoSemMovimentacao(false);
        if (!FImpValorZero) {
            AImp = false;
            // ImprimirLivros reads this after Parte A: false turns FDate on for Parte B.
            FParte1 = false;
        }
        if (FDeterminacao == 1 && !dezembro) AdicionarMensagemMesNaoGerado(FPeriodoInicial, FPeriodoFinal);
        guardarDeterminacao();
        return;
    }

    int linha = 0;
    TField* codigo = livro->FieldByName("CODIGOOPERACAOFIS");
    TField* historico = livro->FieldByName("HISTORICO");
    for (livro->First(); !livro->Eof(); livro->Next()) {
        // Counted before a line can be left out, so the printed numbers may have gaps: if the
        // second of three lines has no amounts and zeros are blank, 1 and 3 are printed.
        ++linha;
        AImp = true;
        RepParam("R1", " " + FormatDateTime("dd/mm/yyyy", FPeriodoFinal));
        RepParam("R2", IntToStr(linha) + "  " + historico->AsString());
        // FindKey searches by the current index, which was by date for the test above; without
        // this change the code would be compared with dates.
        total->SetIndexFieldNames("CODIGOOPERACAOFIS");
        DefinirQuebra();
        const int cod = codigo->AsInteger();
        const bool achou = total->FindKey({cod});
        if (achou) {
            const double v1 = total->FieldByName("VALOR1")->AsFloat(), v2 = total->FieldByName("VALOR2")->AsFloat();
            if (v1 < 0 || v2 < 0)
                for (const TnTextoNegativo& n : kNegativos)
                    if (n.codigo == cod)
                        RepParam("R2", StringReplace(historico->AsString(), n.de, n.para, rfReplaceAll | rfIgnoreCase));
        }
        auto valores = [&] {
            RepParam("R3", Valor(total->FieldByName("VALOR1")->AsFloat(), FImpValorZero));
            RepParam("R4", Valor(total->FieldByName("VALOR2")->AsFloat(), FImpValorZero));
        };
        if (!FImpValorZero) {
            if (achou) {
                valores();
            } else {
                RepParam("R3", "0,00");
                RepParam("R4", "0,00");
            }
        } else {
            // With blank zeros a line without amounts is left out.
            if (!achou) continue;
            valores();
            // FAViso remembers the last determination that was 1 or 2. Another value, such as the
            // initial 4, leaves it alone, so the lines go on printing or being reported as before.
            if (FDeterminacao == 2) FAViso = true;
            if (FDeterminacao == 1) FAViso = false;
        }
        // Determination 2 prints in any month and December prints under any determination. With
        // determination 1 a period ending in March is only reported in the messages, while one
        // ending in December is printed.
        if (FDeterminacao == 2 || dezembro || (FImpValorZero && FAViso))
            ImprimirLinhaDemonstracao();
        else
            AdicionarMensagemMesNaoGerado(FPeriodoInicial, FPeriodoFinal);
        guardarDeterminacao();
    }
}

void TfrLalurPartA::DefinirQuebra() {
    // Emptied first, so that a line outside the groups asks for no heading even if FImpQuebra1
    // still holds the group of a line that was left out.
    RepParam("pQuebra", "");
    const int cod = cdsSaldoLalur->FieldByName("CODIGOOPERACAOFIS")->AsInteger();
    const std::string texto = cdsSaldoLalur->FieldByName("CODIGOOPERACAOFIS")->AsString();
    // The lists are asked before the numeric ranges. 3335 and 3364 are tested apart, to put them
    // under the heading whatever the lists answer.
    if (Nutillalur_u::EhAdicaoFicha09A2007(texto) || cod == 3335) {
        RepParam("pQuebra", "Adições");
        FImpQuebra1 = 1;
    } else if (Nutillalur_u::EhExclusaoFicha09A2007(texto) || cod == 3364) {
        RepParam("pQuebra", "Exclusões");
        FImpQuebra1 = 2;
    } else if (cod >= 3531 && cod <= 3560) {
        RepParam("pQuebra", "Adições");
        // The CSLL groups use 10 and 11 where the others use 1 and 2, so a change from one kind to
        // the other counts as a new group although the heading reads the same. Codes 3561 to 3564
        // match neither CSLL range.
        FImpQuebra1 = 10;
    } else if (cod >= 3565 && cod <= 3585) {
        RepParam("pQuebra", "Exclusões");
        FImpQuebra1 = 11;
    }
}

void TfrLalurPartA::ImprimirLinhaDemonstracao() {
    TnrwReport* rep = Rep();
    // The heading comes out once per group: with 3565 followed by 3566, both in group 11, the
    // first prints "Exclusões" and the second finds AOLdImpQuebra already at 11.
    if (FImpQuebra1 != 0 && FImpQuebra1 != AOLdImpQuebra && !RepParam("pQuebra").empty()) {
        RepPrintSection(13);
        if (!rep->DelphiCanPrintSection(std::vector<int>{24, 2})) rep->SetCSLIsPageEnd(true);
        RepPrintSection(16);
        RepPrintSection(13);
        AOLdImpQuebra = FImpQuebra1;
    }
    FImpQuebra1 = 0;
    // Cleared only after band 16 has printed the heading, and before the line itself goes out.
    RepParam("pQuebra", "");
    if (ModeloImpressao() == 2) {
        RepPrintSection(9);
        FImpQebra = true;
    } else {
        FImpQebra = true;
        const int teste = ATipoReconhecimento.empty() ? 22 : FImprimeAssinaturas;
        // The signatures go out when the larger test band no longer fits but band 21 still does,
        // that is, while the page has just enough room left for them. The request comes first,
        // then the signatures.
        if (FTodasPaginas == 1 && !rep->DelphiCanPrintSection(teste) && rep->DelphiCanPrintSection(21)) {
            ImprimirRequerimento();
            ImprimirAssinaturas();
            RepPrintSection(10);
        }
        // The first line does not force a page end, which would leave the page just started
        // without lines.
        if (!AEhPrimeira && !rep->DelphiCanPrintSection(FDetVerifImp)) rep->SetCSLIsPageEnd(true);
        RepPrintSection(9);
    }
    LimparValores();
    AEhPrimeira = false;
    if (ModeloImpressao() != 1) {
        // The room for the next line is tested after this one is printed, so the page is closed
        // with band 10 now. Tax type 2 is measured with band 8, the others with band 24.
        const int teste = FTipoImposto == 2 ? 8 : 24;
        if (!rep->DelphiCanPrintSection(teste)) {
            RepPrintSection(10);
            rep->SetCSLIsPageEnd(true);
        }
    }
}
