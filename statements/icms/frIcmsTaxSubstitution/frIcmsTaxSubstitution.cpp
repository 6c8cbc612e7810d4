/*
 * Prints one table per establishment, with the month columns discovered at run time from the field
 * names. LerOpcoes fixes the range, PegarDataSets sorts the table, and
 * ImprimirSubstituicaoTributaria collects the columns, then prints state by state. The page header
 * code reads the same FPeriodos and FColunasPeriodos through MesesDaLinha, so they must be filled
 * before the first line prints.
 */
#include "frIcmsTaxSubstitution.h"

#include "DateUtils.h"
#include "Exception.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "TnpqObjetos.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

TfrIcmsTaxSubstitution::TfrIcmsTaxSubstitution(TnrwReport* _ARep) : TnDeclaracaoRoteiroProprio(_ARep) {
    Passada().Possuir(curEstado);
}

void TfrIcmsTaxSubstitution::LerOpcoes() {
    FCompetIni = ParamData("pDataInicial");
    const TDateTime final = ParamData("pDataFinal");
    // A missing final date stays 0 so that the check below catches it; 01/03/2025 becomes the end
    // of March, which makes a single month a valid range.
    FCompetFim = final == 0 ? 0 : EndOfTheMonth(final);
    // Both ends must fall in one year because the month columns are later picked by the year of
    // FCompetIni alone.
    if (FCompetIni == 0 || FCompetFim == 0 || FCompetIni > FCompetFim || YearOf(FCompetIni) != YearOf(FCompetFim))
        throw Exception("Competência Inválida!");
    DefinirPeriodo(FCompetIni, FCompetFim);
}

TnDeclaracaoICMS::TArgsCabecalho TfrIcmsTaxSubstitution::ArgumentosCabecalho() const {
    TArgsCabecalho a;
    a.Opcao5 = false;
    // Turns off the header's own column band; DepoisCabecalho prints the column heads instead, and
    // band 9 serves here for lines of values.
    a.BandaColunas = -1;
    return a;
}

void TfrIcmsTaxSubstitution::PrepararProvedor(TnDMPowerParam& dm) {
    dm.Params()->Param("pDataFinal")->SetAsDate(FCompetFim);
}

void TfrIcmsTaxSubstitution::PegarDataSets() {
    Buscar("cdsDados", cdsSubstTrib);
    // The print loop starts a state whenever the code changes, so rows of one state must be
    // adjacent.
    cdsSubstTrib->SetIndexFieldNames("SIGLAESTADO;ORDEM");
}

void TfrIcmsTaxSubstitution::CriarCurEstado() {
    if (curEstado) return;
    curEstado = Nutildb::ExecutarSQL(
        "select SIGLAESTADO, NOMEESTADO from ESTADO where ESTADOBRASIL = '1' order by SIGLAESTADO");
    ixEST_NomeEstado = curEstado->FieldByName("NOMEESTADO")->Index();
    // FindKey in the print loop searches by this index.
    curEstado->SetIndexFieldNames("SIGLAESTADO");
}

void TfrIcmsTaxSubstitution::LiberarProprios() {
    FPeriodos.clear();
    FColunasPeriodos.clear();
}

bool TfrIcmsTaxSubstitution::PularRegistro() const { return cdsSubstTrib->FieldByName("TipoRegistro")->AsInteger() == 1; }

TnMesesBloco TfrIcmsTaxSubstitution::MesesDaLinha(bool cabecalho) const {
    TnMesesBloco m;
    m.Colunas = FColunasPeriodos;
    m.Prefixo = cabecalho ? "C" : "R";
    m.Legendas = cabecalho;
    m.Numeradas = true;
    // Two or three months stand in the last columns of their line.
    const std::size_t n = FPeriodos.size();
    // Slots count the value positions after the description: two months start at slot 3 and fill
    // R4 and R5, three start at slot 2 and fill R3 to R5.
    m.PrimeiroSlot = n == 2 ? 3 : n == 3 ? 2 : 1;
    return m;
}

void TfrIcmsTaxSubstitution::ImprimirSubstituicaoTributaria() {
    if (cdsSubstTrib->IsEmpty()) return;
    TField* fSigla = cdsSubstTrib->FieldByName("SiglaEstado");
    TField* fDescr = cdsSubstTrib->FieldByName("Descr");
    CriarCurEstado();
    // Column positions belong to the current establishment's table and are collected afresh for
    // it.
    FPeriodos.clear();
    FColunasPeriodos.clear();
    const std::string ano = IntToStr(YearOf(FCompetIni));
    for (int i = 0; i < cdsSubstTrib->FieldCount(); ++i) {
        TField* f = cdsSubstTrib->Fields(i);
        // For 2025, VALOR202501 is taken if visible, while a plain VALOR column is passed over.
        if (Pos(ano, f->FieldName()) == 0 || !f->Visible()) continue;
        FPeriodos.emplace_back(f->FieldName(), f->DisplayLabel());
        FColunasPeriodos.push_back(i);
    }
    // Without a month column nothing can be laid out: say so rather than
    // print a statement without values.
    if (FPeriodos.empty())
        throw Exception("A substituição tributária do estabelecimento " + IntToStr(CodigoEstab()) +
                        " não tem coluna de mês de " + ano + " a imprimir.");
    const std::size_t n = FPeriodos.size();
    // k is the number of value slots left free, and the description widens by 108 for each: one
    // month gives 3 * 108 + 324 = 648, four or more give 324.
    const int k = n == 1 ? 3 : n == 2 ? 2 : n == 3 ? 1 : 0;
    Rep()->LabelByName("etiDiscriminacao")->Width = k * 108 + 324;
    RepParam("pPeriodo", n == 1 ? "Período de " + FPeriodos.front().second
                                : "Período de " + FPeriodos.front().second + " a " + FPeriodos.back().second);
    const TnMesesBloco meses = MesesDaLinha(false);
    std::string atual;
    int linha = 1;
    for (cdsSubstTrib->First(); !cdsSubstTrib->Eof(); cdsSubstTrib->Next()) {
        const std::string sigla = fSigla->AsString();
        if (sigla != atual) {
            // Every state after the first starts a page of its own.
            if (!Rep()->SuppressPageEnd && !atual.empty()) Rep()->SetCSLIsPageEnd(true);
            // Set after the page end and before the state's first line, so the next page header
            // shows the new name; an unknown state leaves it blank.
            RepParam("CEstado",
                     curEstado->FindKey({sigla}) ? "- " + curEstado->Fields(ixEST_NomeEstado)->AsString() : "");
            atual = sigla;
            linha = 1;
        }
        // Clears what the previous line left, as not all five variables are written when there are
        // few months.
        for (int i = 1; i <= 5; ++i) RepParam("R" + IntToStr(i), "");
        // Skipped rows do not advance linha, so the printed numbers run 01, 02 without a gap.
        if (PularRegistro()) continue;
        Blocos().ImprimirMeses(cdsSubstTrib, meses, FormatFloat("00", linha) + " - " + fDescr->AsString(),
                               n == 1 ? 11 : 9);
        ++linha;
    }
    // Closes the last state's page, so the next establishment starts on a new one.
    if (!Rep()->SuppressPageEnd) Rep()->SetCSLIsPageEnd(true);
}

// One month uses the fixed head on band 10, matching value band 11; longer ranges need captions
// placed over their slots.
void TfrIcmsTaxSubstitution::DepoisCabecalho() {
    if (FPeriodos.size() > 1) {
        ImprimeCabecalho();
        return;
    }
    RepPrintSection(10);
    RepPrintSection(12);
}

void TfrIcmsTaxSubstitution::ImprimeCabecalho() {
    for (int i = 1; i <= 5; ++i) RepParam("C" + IntToStr(i), "");
    // Uses the same slots as the value lines, so captions stand above their values; five months
    // take two bands 8, the second with only the fifth caption.
    Blocos().ImprimirMeses(cdsSubstTrib, MesesDaLinha(true), "Discriminação", 8);
    RepPrintSection(12);
}

NRW_REGISTRAR_CLASSE(TfrIcmsTaxSubstitution)
