/*
 * Prints an ISSQN statement by establishment, for a range of months within one year. The options
 * are read and checked first, then the assessed periods are fetched, and an establishment prints
 * only if there are such periods and its own dataset has rows. The month columns found in that
 * dataset are kept in FPeriodos, which decides the period text, the layout mode and the bands
 * used. Column headers and lines both depend on that mode, so the two must stay in step.
 */
#include "frIssqnStatement.h"

#include "DateUtils.h"
#include "Exception.h"
#include "Nrwutilapp.h"
#include "SysUtils.h"
#include "TnPeriodoApurado.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrIssqnStatement)

namespace {
constexpr int kTipoISS = 2;
// Band 8: the column headers of up to four months; 9: a line of them; 10:
// the plain column header (a sheet's month, or none); 11: a line of one
// month or none; 12: under the column headers.
constexpr int kBandaColunasMeses = 8, kBandaLinhaMeses = 9, kBandaColunas = 10, kBandaLinha = 11,
              kBandaFimColunas = 12;
}  // namespace

TfrIssqnStatement::TfrIssqnStatement(TnrwReport* _ARep) : TnDeclaracaoRoteiroProprio(_ARep) {
    Passada().Possuir(cdsPeriodoApurado);
    Passada().Restaurar(FPeriodos);
    Passada().Restaurar(FImpresso);
    Passada().Restaurar(FTemPeriodoAp);
    Passada().Emprestar(fldSeq);
    Passada().Emprestar(fldDescricao);
    Passada().Emprestar(fldTipo);
}

std::string TfrIssqnStatement::Versao() { return "[versao: 1.1.6.0]"; }

TnrwNomesUsados TfrIssqnStatement::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pDataInicial", "pDataFinal", "pImpFichaIndiv", "pDetalhar", "pImpressaoIndividual"};
    n.Bandas = {1, kBandaColunasMeses, kBandaLinhaMeses, kBandaColunas, kBandaLinha, kBandaFimColunas};
    n.Objetos = {"R1", "R2", "R3", "R4", "R5", "R11", "R21"};
    n.Variaveis = {"pPeriodo", "C1", "C2", "C3", "C4", "C5", "R1", "R2", "R3", "R4", "R5"};
    return n;
}

void TfrIssqnStatement::LerOpcoes() {
    const TDateTime inicio = ParamData("pDataInicial");
    const TDateTime fim = ParamData("pDataFinal");
    FImpFichaIndiv = StrToInt(RepParam("pImpFichaIndiv")) == 1;
    FDetalhar = StrToInt(RepParam("pDetalhar")) == 1;
    FImpressaoIndividual = StrToInt(RepParam("pImpressaoIndividual")) == 1;
    // A zero date is refused. The end is then stretched to its month's last day before comparing,
    // so 15/03 to 10/03 of one year passes as 15/03 to 31/03. Both ends must share a year because
    // PegarDataSets finds the month columns by the starting year alone.
    if (inicio == 0 || fim == 0) throw Exception("Competência Inválida!");
    const TDateTime ultimo = LastDayOfMonth(fim);
    if (inicio > ultimo || YearOf(inicio) != YearOf(ultimo)) throw Exception("Competência Inválida!");
    DefinirPeriodo(inicio, ultimo);
}

TnDeclaracaoICMS::TArgsCabecalho TfrIssqnStatement::ArgumentosCabecalho() const {
    TArgsCabecalho a;
    a.Individual = FImpressaoIndividual;
    // DepoisCabecalho prints the column header itself, choosing its band by mode, so no fixed band
    // is given here.
    a.BandaColunas = -1;
    return a;
}

void TfrIssqnStatement::PrepararProvedor(TnDMPowerParam& dm) {
    dm.Params()->Param("pDetalhar")->SetValue(FDetalhar ? "1" : "0");
}

void TfrIssqnStatement::AntesProvedor() {
    // PegarDataSets only appends to FPeriodos, so columns left from an earlier run would be
    // repeated without this.
    FPeriodos.clear();
    BuscarPeriodoApurado(kTipoISS);
}

void TfrIssqnStatement::BuscarPeriodoApurado(int tipoImposto) {
    // By company: the periods of any of its establishments count.
    cdsPeriodoApurado = Nfederal::BuscarPeriodoApurado(CodigoEmpresa(), DataInicial(), DataFinal(), tipoImposto);
    FTemPeriodoAp = !cdsPeriodoApurado->IsEmpty();
}

void TfrIssqnStatement::MaisParametros() {
    TnpqPowerParam* p = DM()->Params();
    p->Param("pCompetenciaIni")->SetValue(DateToStr(cdsPeriodoApurado->FieldByName("DATAINICIAL")->AsDateTime()));
    p->Param("pCompetenciaFim")->SetValue(DateToStr(cdsPeriodoApurado->FieldByName("MAIOR_DATA")->AsDateTime()));
}

bool TfrIssqnStatement::ImprimeEstabelecimento() {
    // Without an assessed period the test stops at the flag and cdsDados is not fetched.
    return FTemPeriodoAp && !Buscar("cdsDados", cdsDados)->IsEmpty();
}

void TfrIssqnStatement::PegarDataSets() {
    fldSeq = cdsDados->FieldByName("SEQ");
    fldDescricao = cdsDados->FieldByName("DESCRICAO");
    fldTipo = cdsDados->FieldByName("TIPO");
    const std::string ano = IntToStr(YearOf(DataInicial()));
    for (int i = 0; i < cdsDados->FieldCount(); ++i) {
        TField* f = cdsDados->Fields(i);
        // A month column is a visible field with the year in its name, such as "2025" for a range
        // starting in 01/2025. Dataset order becomes column order, and TextoPeriodo takes the
        // first and last entries as the ends of the period.
        if (Pos(ano, f->FieldName()) > 0 && f->Visible()) FPeriodos.push_back({f->FieldName(), f->DisplayLabel()});
    }
}

std::string TfrIssqnStatement::TextoPeriodo() const {
    if (FPeriodos.empty())
        return "Período de " + FormatDateTime("mm/yyyy", DataInicial()) + " a " +
               FormatDateTime("mm/yyyy", DataFinal());
    std::string texto = "Período de " + FPeriodos.front().ADisplay;
    if (FPeriodos.size() > 1) texto += " a " + FPeriodos.back().ADisplay;
    return texto;
}

void TfrIssqnStatement::AntesEstabelecimento(int) {
    if (FImpresso) {
        // Each further establishment on pages of its own, numbered anew.
        Rep()->SetCSLIsPageEnd(true);
        Rep()->SetPageNo(0);
    } else {
        // The period of the first establishment printed heads every page.
        RepParam("pPeriodo", TextoPeriodo());
    }
    FImpresso = true;
}

TnModoPeriodo TfrIssqnStatement::ModoPeriodo() const {
    // Having no month columns wins over the option of one sheet per month, which keeps
    // DepoisCabecalho from indexing an empty FPeriodos.
    if (FPeriodos.empty()) return TnModoPeriodo::UmMes;
    return FImpFichaIndiv ? TnModoPeriodo::FichaPorMes : TnModoPeriodo::MesesEmColunas;
}

TnMesesBloco TfrIssqnStatement::Meses(bool cabecalho) const {
    TnMesesBloco m;
    for (const TColunaPeriodo& p : FPeriodos) m.Nomes.push_back(p.ACampo);
    m.Numeradas = true;
    m.Prefixo = cabecalho ? "C" : "R";
    m.Legendas = cabecalho;
    // The text is a callback because it depends on the record current when the line prints; the
    // header gets its caption from DepoisCabecalho instead.
    if (!cabecalho) m.Texto = [this] { return TextoLinha(); };
    return m;
}

// A title shows its description alone. Otherwise SEQ 2 gives "2." and the description, and a SEQ
// of more than one level gets the same form indented by five spaces.
std::string TfrIssqnStatement::TextoLinha() const {
    if (Titulo()) return fldDescricao->AsString();
    const std::string texto = fldSeq->AsString() + "." + fldDescricao->AsString();
    return Nrwutilapp::QtdNiveis(fldSeq->AsString()) == 1 ? texto : "     " + texto;
}

void TfrIssqnStatement::ImprimirBlocos() {
    const bool colunas = ModoPeriodo() == TnModoPeriodo::MesesEmColunas;
    const int banda = colunas ? kBandaLinhaMeses : kBandaLinha;
    TnBloco b;
    b.Dados = cdsDados;
    b.AntesLinha = [this, colunas] {
        const bool negrito = fldTipo->AsInteger() == 1;
        // Blanks what the previous line left, so a title or a block of fewer months does not
        // repeat old values: five variables with months side by side, two otherwise.
        for (int i = 1; i <= (colunas ? 5 : 2); ++i) RepParam("R" + IntToStr(i), "");
        if (colunas)
            EstiloLabels({"R1", "R2", "R3", "R4", "R5"}, negrito);
        else
            EstiloLabels({"R11", "R21"}, negrito);
    };
    // A group title is its description alone, without month values.
    b.Linha = [this, banda] {
        RepParam("R1", TextoLinha());
        // Ordinary lines hand their band back to the block printer. A title prints its own band
        // and returns 0, except when there are no month columns, where it is treated like any
        // other line.
        if (!Titulo() || FPeriodos.empty()) return banda;
        RepPrintSection(banda);
        return 0;
    };
    if (!FPeriodos.empty()) b.Meses = Meses(false);
    Blocos().Imprimir(b);
}

void TfrIssqnStatement::DepoisCabecalho() {
    switch (ModoPeriodo()) {
    case TnModoPeriodo::MesesEmColunas:
        // With fewer months than the band has room for, the unused captions must be empty rather
        // than keep earlier ones.
        for (int i = 1; i <= 5; ++i) RepParam("C" + IntToStr(i), "");
        Blocos().ImprimirMeses(cdsDados, Meses(true), "Discriminação", kBandaColunasMeses);
        break;
    case TnModoPeriodo::FichaPorMes:
        // MesAtual counts from zero here, and at() throws if it falls outside FPeriodos.
        RepParam("C1", FPeriodos.at(static_cast<std::size_t>(Blocos().MesAtual())).ADisplay);
        RepPrintSection(kBandaColunas);
        break;
    case TnModoPeriodo::UmMes:
        RepParam("C1", "");
        RepPrintSection(kBandaColunas);
        break;
    }
    RepPrintSection(kBandaFimColunas);
}
