/*
 * Prints the federal Simples lines of each company, either as a grid with up to four months to a
 * band or as one sheet a month. The run reads the period and options first, then for each company
 * has the provider fill a table, clones it for looking ahead, and hands the block printer a set of
 * callbacks. Those callbacks share state that moves with the row: whether a group is being
 * skipped, the title waiting to print and, on sheets, whether zeros show. They therefore depend on
 * rows arriving in table order, with each title ahead of its items.
 */
#include "frFederalSimplesStatement.h"

#include "Exception.h"
#include "Nrwutilapp.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "TnpqObjetos.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrFederalSimplesStatement)

namespace {

// Bands 8 to 10 serve the monthly sheets and 12 to 15 the grid; band 11 closes the header of both.
constexpr int kBandaItemFicha = 8;
constexpr int kBandaDetalheFicha = 9;
constexpr int kBandaMesFicha = 10;
constexpr int kBandaColunas = 11;
constexpr int kBandaItem = 12;
constexpr int kBandaDetalhe = 13;
constexpr int kBandaMeses = 14;
constexpr int kBandaTitulo = 15;


}  // namespace

TfrFederalSimplesStatement::TfrFederalSimplesStatement(TnrwReport* _ARep) : TnRelatorio(_ARep) {
    // cdsDados points at a table held by FProvedor, while cdsCopia is this report's own clone.
    Passada().Emprestar(cdsDados);
    Passada().Possuir(cdsCopia);
}

TnrwNomesUsados TfrFederalSimplesStatement::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pCompetInicial", "pCompetFinal", "pDetalhar", "pImpFichaIndiv"};
    n.Bandas = {1, 8, 9, 10, 11, 12, 13, 14, 15};
    n.Objetos = {"Etiqueta9", "Etiqueta10", "R1", "R2", "R3", "R4", "R5", "R12"};
    n.Variaveis = {"pAnoBase", "pNomeMes", "R1", "R2", "R3", "R4", "R5", "C1", "C2", "C3", "C4", "C5"};
    return n;
}

void TfrFederalSimplesStatement::LerCompetencias() {
    const Nfederal::TnCompetencias c =
        Nfederal::CompetenciasDoAno(ParamData("pCompetInicial"), ParamData("pCompetFinal"));
    FCompetIni = c.Inicio;
    FCompetFim = c.Fim;
    // A month a column, the first and the last included.
    FIntervaloDatas.clear();
    // January to May gives five entries, Jan to Mai; an entry's position is the month index that
    // ColunaMes takes.
    for (TDateTime m = FCompetIni; m <= FCompetFim; m = IncMonth(m, 1))
        FIntervaloDatas.push_back(Nfederal::AbreviaturaMes(MonthOf(m)));
    FIntervalo = static_cast<int>(FIntervaloDatas.size());
}

void TfrFederalSimplesStatement::Imprimir() {
    TnClientDataSet* empresas = CdsEstab();
    empresas->First();
    // Runs before any header, so a refused period ends the run with nothing printed.
    LerCompetencias();
    FDetalharItems = ParamInteiro("pDetalhar", 0) == 1;
    FImpFichaIndiv = ParamInteiro("pImpFichaIndiv", 0) == 1;
    // ColunaMes reads this parameter back to name the grid's columns, so it must be set before any
    // block is built.
    RepParam("pAnoBase", IntToStr(YearOf(FCompetIni)));
    CriarCabecalho({.Individual = true, .Opcao5 = true, .Numero2 = 0, .Numero3 = 0});
    FProvedor.Param("pCompetenciaIni").SetValue(RepParam("pCompetInicial"));
    FProvedor.Param("pCompetenciaFim").SetValue(RepParam("pCompetFinal"));
    FProvedor.Param("pDetalhar").SetValue(FDetalharItems ? "1" : "0");
    bool parar = false;
    bool primeira = true;
    TnrwBaseDll::PercorrerEstabelecimentos(
        [&] {
            const int empresa = static_cast<int>(empresas->Fields(0)->AsInteger());
            // Each company's grid on pages of its own, under its own header.
            if (!primeira && !Ficha() && !Rep()->SuppressPageEnd) Rep()->SetCSLIsPageEnd(true);
            primeira = false;
            Cabecalho().Executar(empresa);
            FProvedor.Param("pCodigoEmpresa").SetValue(empresas->Fields(0)->AsString());
            FProvedor.Executar();
            cdsDados = &FProvedor.Tabela("cdsDados");
            const int registros = cdsDados->RecordCount();
            // Cloned again for each company, since the provider has just run for a new one. The
            // clone has its own position, so looking ahead leaves the printed row where it is.
            cdsCopia = Nutildb::CloneCDS(cdsDados);
            ImprimirEmpresa();
            parar = Rep()->CSLShowProgress(1, registros);
        },
        [&](int, int) { return parar; });
}

void TfrFederalSimplesStatement::ImprimirEmpresa() {
    const TnBloco b = Bloco();
    if (!Ficha()) {
        // The grid needs one pass over the rows, as its months sit side by side; the sheets below
        // repeat the rows for each month.
        FBlocos.ImprimirPeriodo(TnModoPeriodo::MesesEmColunas, 1, [&] { FBlocos.Imprimir(b); }, [] {});
        return;
    }
    // A sheet a month, each ending its page.
    FBlocos.ImprimirPeriodo(
        TnModoPeriodo::FichaPorMes, FIntervalo,
        [&] {
            RepParam("pNomeMes", Nfederal::NomeMes(MonthOf(IncMonth(FCompetIni, FBlocos.MesAtual()))));
            // Each sheet weighs its groups afresh: a group left out at the end
            // of the month before leaves nothing out of this one.
            FPulando = false;
            FBlocos.Imprimir(b);
        },
        [this] {
            if (!Rep()->SuppressPageEnd) Rep()->SetCSLIsPageEnd(true);
        });
}

TnBloco TfrFederalSimplesStatement::Bloco() {
    TnBloco b;
    b.Dados = cdsDados;
    FPulando = false;
    TField* seq = cdsDados->FieldByName("SEQ");
    // A blank SEQ marks a title. An item row can only end a skip, and does so at 60, before Pular
    // is asked about that row, so the item 60 itself prints. A SEQ such as 01.1 is no integer and
    // converts to 0.
    b.AntesLinha = [this, seq] {
        if (!Trim(seq->AsString()).empty()) {
            if (FPulando && StrToIntDef(seq->AsString(), 0) == 60) FPulando = false;
            return;
        }
        FPulando = PularGrupoZerado();
        // The title prints before its first item, from what its row held.
        FTitulo = TextoItem();
        FValorTitulo = Ficha() ? cdsDados->FieldByName(ColunaMes(FBlocos.MesAtual()))->AsFloat() : 0;
    };
    // Relies on AntesLinha having already weighed the group, so the title of a skipped group is
    // held back along with its items.
    b.Titulos.Eh = [this, seq] { return !FPulando && Trim(seq->AsString()).empty(); };
    b.Titulos.Imprimir = [this](bool) { ImprimirTitulo(); };
    b.Pular = [this] { return FPulando; };
    b.Linha = [this] { return ImprimirItem(); };
    TnMesesBloco& m = b.Meses;
    m.Numeradas = true;
    m.Prefixo = "R";
    // R1 takes the text and R2 to R5 the values, the same four months to a band that
    // ImprimirCabecalhoMeses lays out; the two must change together.
    m.PorLinha = 4;
    m.Ficha = 1;
    for (int i = 0; i < FIntervalo; ++i) m.Nomes.push_back(ColunaMes(i));
    m.Texto = [this] { return TextoItem(); };
    if (Ficha())
        m.Formato = [this](int, TField* f) { return FormatFloat(FMostrarZeros ? "#,##0.00" : "#,###.##", f->AsFloat()); };
    return b;
}

std::string TfrFederalSimplesStatement::ColunaMes(int mes) const {
    // The sheet names its month as the month's prefix in capitals; the grid
    // by the range's months and the base year (either found whatever the case).
    if (Ficha()) {
        const TDateTime m = IncMonth(FCompetIni, mes);
        return AnsiUpperCase(Nfederal::AbreviaturaMes(MonthOf(m))) + FormatDateTime("yyyy", m);
    }
    return FIntervaloDatas[static_cast<std::size_t>(mes)] + RepParam("pAnoBase");
}

// Finds the title in the clone and steps to the row after it, the group's first item. That item
// alone decides: if item 15 is zero in all the months, an item 16 with 7 in March is dropped too.
// A title not found in the clone keeps its group.
bool TfrFederalSimplesStatement::PularGrupoZerado() {
    const auto texto = [](TnClientDataSet& ds, const char* campo) { return ds.FieldByName(campo)->AsString(); };
    if (!cdsCopia->FindKey({texto(*cdsDados, "CLASSIF"), texto(*cdsDados, "CODIGO"), texto(*cdsDados, "DESCRICAO")}))
        return false;
    cdsCopia->Next();
    if (Ficha()) return cdsCopia->FieldByName(ColunaMes(FBlocos.MesAtual()))->AsFloat() == 0;
    for (int i = 0; i < FIntervalo; ++i)
        if (cdsCopia->FieldByName(ColunaMes(i))->AsFloat() != 0) return false;
    return true;
}

bool TfrFederalSimplesStatement::EhLinhaDestaque() const {
    if (Trim(cdsDados->FieldByName("SEQ")->AsString()).empty()) return true;
    switch (cdsDados->FieldByName("CODIGO")->AsInteger()) {
        case 10: case 15: case 22: case 25: case 32: case 35: case 42: case 45: case 52: case 60: case 66:
            return true;
        default:
            return false;
    }
}

// A detailed line has a SEQ of two levels or more, such as 01.1, and goes to a band of its own
// when the option is on.
bool TfrFederalSimplesStatement::Detalhado() const {
    return FDetalharItems && Nrwutilapp::QtdNiveis(cdsDados->FieldByName("SEQ")->AsString()) >= 2;
}

std::string TfrFederalSimplesStatement::TextoItem() const {
    const std::string seq = cdsDados->FieldByName("SEQ")->AsString();
    const std::string descricao = cdsDados->FieldByName("DESCRICAO")->AsString();
    return Trim(seq).empty() ? descricao : seq + "." + descricao;
}

// Bold stays on a label until changed, so each row sets it on or off explicitly.
void TfrFederalSimplesStatement::Negrito(std::initializer_list<const char*> etiquetas, bool negrito) {
    for (const char* e : etiquetas) Rep()->LabelByName(e)->Font.Bold = negrito;
}

// Parameters keep their last value; without this, a band holding fewer than four months would
// repeat figures from the one before.
void TfrFederalSimplesStatement::LimparLinha(char prefixo) {
    for (int i = 1; i <= 5; ++i) RepParam(std::string(1, prefixo) + IntToStr(i), "");
}

// Codes up to 13 and from 60 show zeros. Codes 15, 35 and 45 decide by their own value in the
// month, and the other codes inherit the last decision. With 15 at zero, a zero in 16 is blank;
// with 35 at 2,00, a zero in 36 shows as 0,00.
bool TfrFederalSimplesStatement::MostrarZeros() {
    if (Trim(cdsDados->FieldByName("SEQ")->AsString()).empty()) return false;
    const long long codigo = cdsDados->FieldByName("CODIGO")->AsInteger();
    if (codigo <= 13 || codigo >= 60) return true;
    if (codigo == 15 || codigo == 35 || codigo == 45)
        return cdsDados->FieldByName(ColunaMes(FBlocos.MesAtual()))->AsFloat() != 0;
    return FMostrarZeros;
}

void TfrFederalSimplesStatement::ImprimirTitulo() {
    // A title is bold, and shows no zero.
    if (Ficha()) {
        // Carries over to the items below until one decides for itself, so a code 14 right after a
        // title still hides its zeros.
        FMostrarZeros = false;
        Negrito({"Etiqueta9", "Etiqueta10"}, true);
        RepParam("R1", FTitulo);
        RepParam("R2", FormatFloat("#,###.##", FValorTitulo));
        Rep()->RepPrintSection(kBandaItemFicha);
        return;
    }
    LimparLinha('R');
    Negrito({"R1", "R2", "R3", "R4", "R5", "R12"}, true);
    RepParam("R1", FTitulo);
    Rep()->RepPrintSection(kBandaTitulo);
}

int TfrFederalSimplesStatement::ImprimirItem() {
    const bool destaque = EhLinhaDestaque();
    if (Ficha()) {
        FMostrarZeros = MostrarZeros();
        Negrito({"Etiqueta9", "Etiqueta10"}, destaque);
        return Detalhado() ? kBandaDetalheFicha : kBandaItemFicha;
    }
    LimparLinha('R');
    Negrito({"R1", "R2", "R3", "R4", "R5", "R12"}, destaque);
    return Detalhado() ? kBandaDetalhe : kBandaItem;
}

void TfrFederalSimplesStatement::AposCabecalho() {
    if (Ficha()) {
        Rep()->RepPrintSection(kBandaMesFicha);
    } else {
        ImprimirCabecalhoMeses();
    }
    Rep()->RepPrintSection(kBandaColunas);
}

// For five months, Jan to Abr fill C2 to C5 and print, then Mai goes to C2 of a second band. The
// clearing also empties C1, so the caption appears on the first band alone.
void TfrFederalSimplesStatement::ImprimirCabecalhoMeses() {
    LimparLinha('C');
    RepParam("C1", "Discriminação");
    int coluna = 2;
    for (const std::string& mes : FIntervaloDatas) {
        RepParam("C" + IntToStr(coluna), mes);
        if (coluna == 5) {
            Rep()->RepPrintSection(kBandaMeses);
            LimparLinha('C');
            coluna = 2;
        } else {
            ++coluna;
        }
    }
    // Column 2 here means the last band was full and has already printed, as with four or eight
    // months; printing again would add an empty band.
    if (coluna != 2) Rep()->RepPrintSection(kBandaMeses);
}
