/*
 * Prints the IPI assessment of each selected establishment for a range of months within one year.
 * Imprimir looks up the assessed periods, lets a data module compute the lines, takes the month
 * columns from the field names of the result and picks one of three layouts: text alone, months
 * side by side, or one page run for each month. FPeriodos and FIndex link the layouts to
 * AposCabecalho, which takes its column headings from them, so both have to be set before an
 * establishment prints its first band.
 */
#include "frIpiStatement.h"

#include "DateUtils.h"
#include "Exception.h"
#include "Nrwutilapp.h"
#include "Nutildb.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrIpiStatement)

std::string TfrIpiStatement::Versao() { return "[versao: 1.1.6.0]"; }

// The parameter events do nothing; Imprimir reads the values when it starts.
void TfrIpiStatement::DoParamChange(TObject*, TnpqParamItem*) {}
void TfrIpiStatement::DoParamEnter(TObject*, TnpqParamItem*) {}
void TfrIpiStatement::DoParamExit(TObject*, TnpqParamItem*) {}

// Hands the members that live across a pass to the pass handling. FDM and cdsPeriodoApurado are
// registered as owned, but cdsDados just as lent, because it is a table obtained from FDM and must
// not be released on its own.
TfrIpiStatement::TfrIpiStatement(TnrwReport* _ARep) : TnRelatorio(_ARep) {
    Passada().Restaurar(FPeriodos);
    Passada().Possuir(FDM);
    Passada().Emprestar(cdsDados);
    Passada().Possuir(cdsPeriodoApurado);
}

namespace {
// The end date moves to the last moment of its month.
TDateTime FimDoMes(TDateTime d) { return d == 0 ? 0 : EndOfTheMonth(d); }
}  // namespace

void TfrIpiStatement::Imprimir() {
    TnClientDataSet* estab = CdsEstab();
    estab->First();
    int contador = 0;
    bool primeiro = true;
    const int total = estab->RecordCount();
    TField* ixCodigoEmpresa = estab->FieldByName("CODIGOEMPRESA");
    TField* ixCodigoEstab = estab->FieldByName("CODIGOESTAB");

    TnpqPowerParam* p = GetParams();
    FImpFichaIndiv = StrToInt(p->GetValues("pImpFichaIndiv")) == 1;
    const bool detalhar = StrToInt(p->GetValues("pDetalhar")) == 1;
    const bool individual = StrToInt(p->GetValues("pImpressaoIndividual")) == 1;
    FDataInicial = ParamData("pDataInicial");
    // A final date of 10/05/2025 becomes the last moment of 31/05/2025. A missing date stays 0, so
    // that the test below still recognises it.
    FDataFinal = FimDoMes(ParamData("pDataFinal"));
    // Both dates must lie in the same year because the month columns are found further down by
    // that one year in their names.
    if (FDataInicial == 0 || FDataFinal == 0 || FDataInicial > FDataFinal || YearOf(FDataInicial) != YearOf(FDataFinal))
        throw Exception("Competência Inválida!");

    TnCabecalhoRelatorio& cabecalho = CriarCabecalho({.Individual = individual, .Opcao5 = true});

    FDM = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPGerarIPI");
    FDM->Params()->Param("pCompetenciaIni")->SetValue(DateToStr(FDataInicial));
    FDM->Params()->Param("pCompetenciaFim")->SetValue(DateToStr(FDataFinal));
    FDM->Params()->Param("pDetalhar")->SetValue(detalhar ? "1" : "0");

    // Establishments without an assessed period or without lines are skipped before anything is
    // printed for them.
    for (; !estab->Eof(); estab->Next()) {
        // The columns of the establishment before must not reach the headings of this one. FIndex
        // starts at -1 because ImprimirFichaIndividual raises it before it prints a month.
        FPeriodos.clear();
        FIndex = -1;
        BuscarPeriodoApurado(ixCodigoEmpresa->AsInteger());
        if (!FTemPeriodoAp) continue;
        // Narrows the range to the latest end date found: with December asked for and October the
        // last assessed month, the module gets the end of October. It is set anew in each round,
        // over the value of the round before.
        FDM->Params()->Param("pCompetenciaFim")->SetValue(cdsPeriodoApurado->FieldByName("MAIOR_DATA")->AsString());
        ++contador;
        Rep()->CSLShowProgress(contador, total);
        cabecalho.SetCodigoEstab(ixCodigoEstab->AsString());
        cabecalho.Executar(ixCodigoEmpresa->AsInteger());
        FDM->Params()->Param("pCodigoEmpresa")->SetValue(ixCodigoEmpresa->AsString());
        FDM->Params()->Param("pCodigoEstab")->SetValue(ixCodigoEstab->AsString());
        FDM->Executar();
        cdsDados = FDM->Tabela("cdsDados");
        // Leaving here keeps primeiro true, so the first establishment that does print gets
        // neither a page break nor a reset page number. The field pointers below are fetched again
        // for each result.
        if (cdsDados->IsEmpty()) continue;
        fldSeq = cdsDados->FieldByName("SEQ");
        fldDescricao = cdsDados->FieldByName("DESCRICAO");
        fldTipo = cdsDados->FieldByName("TIPO");
        if (!primeiro) {
            // Each further establishment on a page of its own, numbered anew.
            Rep()->SetCSLIsPageEnd(true);
            Rep()->SetPageNo(0);
        }
        // A column counts as a month when its name contains the four digits of the year and it is
        // visible. Its DisplayLabel becomes the heading.
        const std::string ano = FormatFloat("0000", YearOf(FDataInicial));
        for (int i = 0; i < cdsDados->FieldCount(); ++i) {
            TField* f = cdsDados->Fields(i);
            if (f->FieldName().find(ano) != std::string::npos && f->Visible())
                FPeriodos.push_back({f->FieldName(), f->DisplayLabel()});
        }
        if (FPeriodos.empty())
            ImprimirSemColunas(primeiro);
        else if (!FImpFichaIndiv)
            ImprimirEmColunas(primeiro);
        else
            ImprimirFichaIndividual(primeiro);
        primeiro = false;
    }
}

void TfrIpiStatement::BuscarPeriodoApurado(int codigoEmpresa) {
    const TDateTime ini = FDataInicial;
    const TDateTime fim = FDataFinal;
    // The four values follow the first appearance of the names in the statement, and repeated
    // names take the same value. The subselect puts the latest end date in every row, so the
    // caller can read it from whichever row is current.
    cdsPeriodoApurado = Nutildb::ExecutarSQL(
        "select TIPOIMPOSTO ,DATAINICIAL ,DATAFINAL ,P.CODIGOUSUARIO ,DATAHORAUSUARIO ,U.NOMEUSUARIO ,ATUALIZADO ,(select "
        "max(DATAFINAL) from PERIODOAPURADOFIS Where CODIGOEMPRESA = :pCodigoEmpresa and DATAINICIAL between :pDataIni and "
        ":pDataFinal and TIPOIMPOSTO = :pTipoImposto) MAIOR_DATA from PERIODOAPURADOFIS P left join USUARIO U on "
        "P.CODIGOUSUARIO = U.CODIGOUSUARIO Where P.CODIGOEMPRESA = :pCodigoEmpresa and P.DATAINICIAL between :pDataIni "
        "and :pDataFinal and P.TIPOIMPOSTO = :pTipoImposto",
        {codigoEmpresa, Variant::FromDate(ini), Variant::FromDate(fim), 10}, true, true, -1);
    FTemPeriodoAp = !cdsPeriodoApurado->IsEmpty();
    if (FTemPeriodoAp) cdsPeriodoApurado->SetIndexFieldNames("DATAINICIAL");
}

// A line without SEQ is the bare description. At one level, SEQ 1 with the description X gives
// "1.X"; deeper levels get five spaces in front.
std::string TfrIpiStatement::TextoLinha() const {
    if (fldSeq->IsNull()) return fldDescricao->AsString();
    if (Nrwutilapp::QtdNiveis(fldSeq->AsString()) == 1) return fldSeq->AsString() + "." + fldDescricao->AsString();
    return "     " + fldSeq->AsString() + "." + fldDescricao->AsString();
}

// The font stays on the label after printing, so the callers set it for each line, also to false;
// otherwise the lines after a bold one would be bold too.
void TfrIpiStatement::Estilo(const std::vector<const char*>& labels, bool negrito) {
    for (const char* l : labels) Rep()->LabelByName(l)->Font.Bold = negrito;
}

// Used when no month column was found: descriptions alone, and the period text comes from the
// dates, as there are no column labels to take it from.
void TfrIpiStatement::ImprimirSemColunas(bool primeiro) {
    if (primeiro)
        GetParams()->SetValues("pPeriodo", "Período de " + FormatDateTime("mm/yyyy", FDataInicial) + " a " +
                                               FormatDateTime("mm/yyyy", FDataFinal));
    for (cdsDados->First(); !cdsDados->Eof(); cdsDados->Next()) {
        RepParam("R1", "");
        RepParam("R2", "");
        Estilo({"R11", "R21"}, fldTipo->AsInteger() == 1);
        RepParam("R1", TextoLinha());
        RepPrintSection(11);
    }
}

// The period text is written once, for the first establishment printed. FPeriodos must not be
// empty here, which Imprimir ensures by its choice of layout.
void TfrIpiStatement::EscreverPeriodoColunas(bool primeiro) {
    if (!primeiro) return;
    if (FPeriodos.size() == 1)
        GetParams()->SetValues("pPeriodo", "Período de " + FPeriodos.front().Display);
    else
        GetParams()->SetValues("pPeriodo", "Período de " + FPeriodos.front().Display + " a " + FPeriodos.back().Display);
}

void TfrIpiStatement::ImprimirEmColunas(bool primeiro) {
    EscreverPeriodoColunas(primeiro);
    auto limpar = [&] {
        for (const char* r : {"R1", "R2", "R3", "R4", "R5"}) RepParam(r, "");
    };
    for (cdsDados->First(); !cdsDados->Eof(); cdsDados->Next()) {
        limpar();
        Estilo({"R1", "R2", "R3", "R4", "R5"}, fldTipo->AsInteger() == 1);
        if (fldSeq->IsNull()) {
            RepParam("R1", fldDescricao->AsString());
            RepPrintSection(9);
            continue;
        }
        RepParam("R1", TextoLinha());
        // k is the number of the parameter last filled, with R1 taken by the description. Six
        // months fill R2 to R5, print, then fill R2 and R3 of a second line whose R1 is blank.
        int k = 1;
        for (const auto& per : FPeriodos) {
            ++k;
            RepParam("R" + std::to_string(k), FormatFloat("#,##0.00", cdsDados->FieldByName(per.Campo)->AsFloat()));
            if (k == 5) {
                // Four months a line; the rest go on further lines.
                RepPrintSection(9);
                limpar();
                k = 1;
            }
        }
        // After four, eight or twelve months the last line is already out and k is back at 1, so
        // no blank line follows.
        if (k != 1) RepPrintSection(9);
    }
}

void TfrIpiStatement::ImprimirFichaIndividual(bool primeiro) {
    EscreverPeriodoColunas(primeiro);
    for (const auto& per : FPeriodos) {
        // Raised before the first band of the month, so that AposCabecalho heads the page with
        // this month.
        ++FIndex;
        for (cdsDados->First(); !cdsDados->Eof(); cdsDados->Next()) {
            RepParam("R1", "");
            RepParam("R2", "");
            Estilo({"R11", "R21"}, fldTipo->AsInteger() == 1);
            if (fldSeq->IsNull()) {
                RepParam("R1", fldDescricao->AsString());
            } else {
                RepParam("R1", TextoLinha());
                RepParam("R2", FormatFloat("#,##0.00", cdsDados->FieldByName(per.Campo)->AsFloat()));
            }
            RepPrintSection(11);
        }
        // Ends the page after each month; a single month needs no break here, as Imprimir sets the
        // one before the next establishment.
        if (FPeriodos.size() > 1) Rep()->SetCSLIsPageEnd(true);
    }
}

// Wraps after four months just as ImprimirEmColunas does, so that C2 to C5 stand over R2 to R5.
// The two must be changed together.
void TfrIpiStatement::ImprimirCabecalhoColunas() {
    auto limpar = [&] {
        for (const char* c : {"C1", "C2", "C3", "C4", "C5"}) RepParam(c, "");
    };
    limpar();
    RepParam("C1", "Discriminação");
    int k = 1;
    for (const auto& per : FPeriodos) {
        ++k;
        RepParam("C" + std::to_string(k), per.Display);
        if (k == 5) {
            RepPrintSection(8);
            limpar();
            k = 1;
        }
    }
    if (k != 1) RepPrintSection(8);
    RepPrintSection(12);
}

void TfrIpiStatement::AposCabecalho() {
    if (FImpFichaIndiv) {
        // FIndex is still -1 until the first month starts, and the heading is then left empty.
        bool valido = FIndex >= 0 && FIndex < static_cast<int>(FPeriodos.size());
        RepParam("C1", !FPeriodos.empty() && valido ? FPeriodos[static_cast<std::size_t>(FIndex)].Display : std::string());
        RepPrintSection(10);
        RepPrintSection(12);
    } else if (!FPeriodos.empty()) {
        ImprimirCabecalhoColunas();
    } else {
        RepParam("C1", "");
        RepPrintSection(10);
        RepPrintSection(12);
    }
}
