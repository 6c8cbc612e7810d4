/*
 * Builds the statement one company and one tax at a time. Imprimir checks the range, creates one
 * provider for the whole run and, on each cursor row with assessed periods, runs it for each tax
 * chosen. ImprimirImposto turns the visible month columns of the result into FPeriodos, which
 * decides between bare descriptions, one sheet a month and months side by side. The first section
 * printed on a page brings the page header and, through AposCabecalho, the column headers, so
 * FPeriodos, FIndex and the caption variables must be ready before any section prints.
 */
#include "frPresumedProfitStatement.h"

#include "DateUtils.h"
#include "Exception.h"
#include "Nrwutilapp.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnPeriodoApurado.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrPresumedProfitStatement)

namespace {

// Bands 8 and 9 are the header and line of the side-by-side layout, 10 and 11 those of the single
// column; band 12 closes either header.
constexpr int kBandaColunas = 8;
constexpr int kBandaLinhaColunas = 9;
constexpr int kBandaColunaUnica = 10;
constexpr int kBandaLinhaUnica = 11;
constexpr int kBandaFimColunas = 12;
constexpr int kBandaSeparador = 13;
constexpr int kBandaImposto = 14;
constexpr int kLinhaNegrito = 1;

// Presumed profit and its PIS/COFINS and IRPJ/CSLL assessments.
const std::vector<int> kTiposApurados = {31, 39, 40};

// Null for a code outside 1 to 4; the caller then leaves the name variables as they are.
const char* NomeImposto(int codigo) {
    switch (codigo) {
        case 1: return "PIS/Pasep";
        case 2: return "COFINS";
        case 3: return "IRPJ";
        case 4: return "CSLL";
        default: return nullptr;
    }
}

// The taxes of a choice, in the order they print; any other value goes to
// the provider as it is.
std::vector<int> ImpostosDaEscolha(int escolha) {
    switch (escolha) {
        case 0: return {1, 2, 3, 4};
        case 5: return {1, 2};
        case 6: return {3, 4};
        default: return {escolha};
    }
}

// Must agree with ImpostosDaEscolha: a choice that yields several taxes but is not listed here
// would print them without separators or a break by tax.
bool Combinada(int escolha) { return escolha == 0 || escolha == 5 || escolha == 6; }

// The end date moves to the last moment of its month.
TDateTime FimDoMes(TDateTime d) { return d == 0 ? 0 : EndOfTheMonth(d); }

}  // namespace

TfrPresumedProfitStatement::TfrPresumedProfitStatement(TnrwReport* _ARep) : TnRelatorio(_ARep) {
    Passada().Restaurar(FPeriodos);
    Passada().Restaurar(FIndex);
    Passada().Possuir(FDM);
    // Borrowed, not owned: it points at a table of FDM.
    Passada().Emprestar(cdsDados);
    Passada().Possuir(cdsPeriodoApurado);
}

void TfrPresumedProfitStatement::DoParamChange(TObject*, TnpqParamItem* _AParam) {
    if (!_AParam || !SameText(_AParam->Name(), "pTipoImposto")) return;
    TnpqPowerParam* p = GetParams();
    // The break by tax only means something when several taxes print.
    const bool b = Combinada(p->EdFindFieldControl("pTipoImposto")->GetAsInteger());
    // Enabled and required change together, so a disabled field is never demanded: choice 3 turns
    // both off, choice 5 both on.
    p->EdEnabledField("pQuebra", b);
    p->EdRequiredField("pQuebra", b);
}

TnrwNomesUsados TfrPresumedProfitStatement::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pDataInicial", "pDataFinal", "pImpFichaIndiv", "pImpressaoIndividual",
                    "pQuebra",      "pTipoImposto", "pDetalhar",     "pOcultar"};
    n.Bandas = {1, 8, 9, 10, 11, 12, 13, 14};
    n.Objetos = {"R1", "R2", "R3", "R4", "R5", "R11", "R21"};
    n.Variaveis = {"pImposto", "pPeriodo", "RSubTitulo", "R1", "R2", "R3", "R4", "R5",
                   "C1",       "C2",       "C3",         "C4", "C5"};
    return n;
}

void TfrPresumedProfitStatement::Imprimir() {
    FPrimeiraEmpresa = true;
    FDataInicial = ParamData("pDataInicial");
    // Taken to the month's end before the checks, so 15/01/2025 to 01/01/2025 becomes a valid
    // range ending on 31/01/2025.
    FDataFinal = FimDoMes(ParamData("pDataFinal"));
    FImpFichaIndiv = StrToInt(RepParam("pImpFichaIndiv")) == 1;
    const bool individual = StrToInt(RepParam("pImpressaoIndividual")) == 1;
    FQuebra = ParamInteiro("pQuebra", 0) == 1;
    // One year only, because ImprimirImposto finds the month columns by the start date's year;
    // months of a second year would be left out.
    if (FDataInicial == 0 || FDataFinal == 0 || FDataInicial > FDataFinal || YearOf(FDataInicial) != YearOf(FDataFinal))
        throw Exception("Competência Inválida!");

    CriarCabecalho({.Individual = individual, .Opcao5 = true});

    FDM = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPGerarLucroPresumido");
    TnpqPowerParam* dm = FDM->Params();
    dm->Param("pCompetenciaIni")->SetValue(DateToStr(FDataInicial));
    dm->Param("pCompetenciaFim")->SetValue(DateToStr(FDataFinal));
    dm->Param("pDetalhar")->SetValue(RepParam("pDetalhar"));
    dm->Param("pOcultar")->SetValue(RepParam("pOcultar"));

    // Read once before the loop: ImprimirImposto writes the tax's name into pTipoImposto.
    const int escolha = ParamInteiro("pTipoImposto", 0);
    const std::vector<int> impostos = ImpostosDaEscolha(escolha);
    const bool combinada = Combinada(escolha);

    TnClientDataSet* estab = CdsEstab();
    const int total = estab->RecordCount();
    int contador = 0;
    // Starts as the first row's company, so that row asks for no page end. With rows of companies
    // 1, 1 and 2, only the third does.
    int ultimaEmpresa = estab->IsEmpty() ? 0 : static_cast<int>(estab->FieldByName("CODIGOEMPRESA")->AsInteger());
    // Every row of the cursor: two of one company print it twice.
    PercorrerEstabelecimentos(TnPercurso{[&] {
                                             CarregarPeriodoApurado();
                                             // Leaves before the counter, the last company and
                                             // FPrimeiraEmpresa change, so a skipped company has
                                             // no effect on the page breaks of the next.
                                             if (!FTemPeriodoAp) return;
                                             dm->Param("pCompetenciaIni")->SetValue(DateToStr(FDataInicial));
                                             // Set again for each company: with a range to
                                             // December and the last assessment ending on
                                             // 31/05/2025, the provider stops at May.
                                             dm->Param("pCompetenciaFim")->SetValue(
                                                 cdsPeriodoApurado->FieldByName("MAIOR_DATA")->AsString());
                                             if (CodigoEmpresa() != ultimaEmpresa) Rep()->SetCSLIsPageEnd(true);
                                             ultimaEmpresa = CodigoEmpresa();
                                             Rep()->CSLShowProgress(++contador, total);
                                             Cabecalho().Executar(CodigoEmpresa());
                                             dm->Param("pCodigoEmpresa")->SetValue(IntToStr(CodigoEmpresa()));
                                             for (int codigo : impostos) ImprimirImposto(codigo, combinada);
                                             // Cleared after the first row printed, not the first
                                             // company: a second row of the same company already
                                             // counts as a later one.
                                             FPrimeiraEmpresa = false;
                                         },
                                         {},
                                         [](int, int) { return false; }});
}

void TfrPresumedProfitStatement::CarregarPeriodoApurado() {
    // Cleared first, so a failing search cannot leave the previous company's answer behind.
    FTemPeriodoAp = false;
    cdsPeriodoApurado = Nfederal::BuscarPeriodoApurado(CodigoEmpresa(), ParamData("pDataInicial"),
                                                       FimDoMes(ParamData("pDataFinal")), kTiposApurados);
    FTemPeriodoAp = !cdsPeriodoApurado->IsEmpty();
}

void TfrPresumedProfitStatement::ImprimirImposto(int codigo, bool combinada) {
    TnpqPowerParam* vars = GetParams();
    FDM->Params()->Param("pTipoImposto")->SetAsInteger(codigo);
    FDM->Executar();
    cdsDados = FDM->Tabela("cdsDados");
    // A tax without rows leaves here, before any separator, page end or change to the names.
    if (cdsDados->IsEmpty()) return;
    FIndex = -1;
    FPeriodos.clear();
    fldSeq = cdsDados->FieldByName("SEQ");
    fldDescricao = cdsDados->FieldByName("DESCRICAO");
    fldTipo = cdsDados->FieldByName("TIPO");
    if (const char* nome = NomeImposto(codigo)) {
        vars->SetValues("pImposto", nome);
        vars->SetValues("pTipoImposto", nome);
    }
    // The taxes one after another on the same pages: each under its separator.
    const bool separados = combinada && !FQuebra && !FImpFichaIndiv;
    // Pages shared by several taxes cannot name one in their header; the name stays in
    // pTipoImposto for the separator band.
    if (separados) vars->SetValues("pImposto", "");
    if (!FPrimeiraEmpresa && FQuebra) {
        Rep()->SetCSLIsPageEnd(true);
        // The next page counts up from zero, so each tax starts again at page 1.
        Rep()->SetPageNo(0);
    }
    const std::string ano = FormatFloat("0000", YearOf(FDataInicial));
    for (int i = 0; i < cdsDados->FieldCount(); ++i) {
        TField* f = cdsDados->Fields(i);
        // A column such as Jan2025 contains the year and is taken; SEQ, DESCRICAO and TIPO do not.
        // Hidden months are dropped, and column order becomes print order.
        if (Pos(ano, f->FieldName()) > 0 && f->Visible()) FPeriodos.push_back({f->FieldName(), f->DisplayLabel()});
    }
    // Without months the caption shows the requested range, with one just its label, otherwise the
    // first and last labels, even if a month between them is hidden.
    std::string periodo;
    if (FPeriodos.empty())
        periodo = FormatDateTime("mm/yyyy", FDataInicial) + " a " + FormatDateTime("mm/yyyy", FDataFinal);
    else if (FPeriodos.size() == 1)
        periodo = FPeriodos.front().Display;
    else
        periodo = FPeriodos.front().Display + " a " + FPeriodos.back().Display;
    vars->SetValues("pPeriodo", "Período de " + periodo);
    if (separados)
        for (int banda : {kBandaSeparador, kBandaImposto, kBandaSeparador}) RepPrintSection(banda);

    // Tested before the one-month-a-sheet option, which would loop over no months and print
    // nothing.
    if (FPeriodos.empty()) {
        for (cdsDados->First(); !cdsDados->Eof(); cdsDados->Next()) ImprimirLinhaUnica(nullptr);
    } else if (FImpFichaIndiv) {
        for (const TPeriodo& p : FPeriodos) {
            // Advanced before the rows print, because the new page's header takes its caption from
            // FIndex.
            ++FIndex;
            for (cdsDados->First(); !cdsDados->Eof(); cdsDados->Next()) ImprimirLinhaUnica(&p);
            Rep()->SetCSLIsPageEnd(true);
        }
    } else {
        ImprimirLadoALado();
    }
    if (combinada && FQuebra) RepEndOfPage(true);
}

// A row without SEQ is a title and shows its description alone. One level gives "01.Receita"; any
// deeper level gets the same five-space indent, as in "     01.1.Vendas".
std::string TfrPresumedProfitStatement::TextoLinha() const {
    if (fldSeq->IsNull()) return fldDescricao->AsString();
    if (Nrwutilapp::QtdNiveis(fldSeq->AsString()) == 1) return fldSeq->AsString() + "." + fldDescricao->AsString();
    return "     " + fldSeq->AsString() + "." + fldDescricao->AsString();
}

void TfrPresumedProfitStatement::Estilo(std::initializer_list<const char*> etiquetas) {
    // Reads the current row and sets bold on or off each time, since the labels keep their font
    // from one row to the next.
    const bool negrito = fldTipo->AsInteger() == kLinhaNegrito;
    for (const char* e : etiquetas) Rep()->LabelByName(e)->Font.Bold = negrito;
}

void TfrPresumedProfitStatement::ImprimirLinhaUnica(const TPeriodo* periodo) {
    RepParam("R1", "");
    // Emptied first: a title row or a call without a period does not fill R2, and the previous
    // amount would print again.
    RepParam("R2", "");
    Estilo({"R11", "R21"});
    RepParam("R1", TextoLinha());
    // A title line never shows an amount.
    if (periodo && !fldSeq->IsNull())
        RepParam("R2", FormatFloat("#,##0.00", cdsDados->FieldByName(periodo->Campo)->AsFloat()));
    RepPrintSection(kBandaLinhaUnica);
    RepParam("RSubTitulo", "");
}

TnMesesBloco TfrPresumedProfitStatement::Meses(const std::string& prefixo, bool legendas) const {
    TnMesesBloco m;
    m.Prefixo = prefixo;
    m.Numeradas = true;
    m.Legendas = legendas;
    // Four amounts plus the text fill the five columns. Header and lines share this layout, so
    // five periods split as four and one in both and captions stay above their amounts.
    m.PorLinha = 4;
    for (const TPeriodo& p : FPeriodos) m.Nomes.push_back(p.Campo);
    return m;
}

void TfrPresumedProfitStatement::ImprimirLadoALado() {
    const TnMesesBloco meses = Meses("R", false);
    for (cdsDados->First(); !cdsDados->Eof(); cdsDados->Next()) {
        for (const char* r : {"R1", "R2", "R3", "R4", "R5"}) RepParam(r, "");
        Estilo({"R1", "R2", "R3", "R4", "R5"});
        if (fldSeq->IsNull()) {
            RepParam("R1", fldDescricao->AsString());
            RepPrintSection(kBandaLinhaColunas);
            continue;
        }
        // Four periods a line; the rest go on further lines under an empty text.
        FBlocos.ImprimirMeses(cdsDados, meses, TextoLinha(), kBandaLinhaColunas);
    }
}

void TfrPresumedProfitStatement::ImprimirCabecalhoColunas() {
    // The header has its own C variables because it may print while a line's R values are already
    // set and waiting.
    for (const char* c : {"C1", "C2", "C3", "C4", "C5"}) RepParam(c, "");
    FBlocos.ImprimirMeses(cdsDados, Meses("C", true), "Discriminação", kBandaColunas);
    RepPrintSection(kBandaFimColunas);
}

void TfrPresumedProfitStatement::AposCabecalho() {
    if (FImpFichaIndiv) {
        // FIndex is -1 until the first sheet starts and stays so when there are no months; the
        // caption is then blank.
        const bool valido = FIndex >= 0 && FIndex < static_cast<int>(FPeriodos.size());
        RepParam("C1", valido ? FPeriodos[static_cast<std::size_t>(FIndex)].Display : std::string());
        RepPrintSection(kBandaColunaUnica);
        RepPrintSection(kBandaFimColunas);
    } else if (!FPeriodos.empty()) {
        ImprimirCabecalhoColunas();
    } else {
        RepParam("C1", "");
        RepPrintSection(kBandaColunaUnica);
        RepPrintSection(kBandaFimColunas);
    }
}
