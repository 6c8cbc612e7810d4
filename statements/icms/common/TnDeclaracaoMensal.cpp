/*
 * Prints an establishment's ICMS lines with their month values, either four months to a line or as
 * one sheet a month. LerOpcoes checks the competence range and keeps it. PegarDataSets then
 * fetches the table and finds its first month column, FIndexInicial, which the mode, the sheet
 * count, the captions and the lines all depend on. ImprimirBlocos walks the table, and records in
 * FColunaFicha the month whose caption DepoisCabecalho repeats on new pages.
 */
#include "TnDeclaracaoMensal.h"

#include "Exception.h"
#include "SysUtils.h"
#include "TnpqObjetos.h"

using namespace rtl;

void TnDeclaracaoMensal::LerOpcoes() {
    FCompetIni = ParamData("pCompetInicial");
    const TDateTime final = ParamData("pCompetFinal");
    FFichaIndividual = ParamInteiro("pFichaIndividual", 0) == 1;
    // A zero date stands for a missing competence, which includes text that is no date, such as
    // "março".
    if (FCompetIni == 0 || final == 0) throw Exception("Competência não informada!");
    // Moving the end to the close of its month comes before the order check, so 15/03/2025 to
    // 01/03/2025 passes as March.
    FCompetFim = EndOfTheMonth(final);
    if (FCompetIni > FCompetFim) throw Exception("Competência final menor que inicial!");
    // PrimeiraColunaMes looks for a single year, that of FCompetIni, so a range may not cross into
    // another.
    if (YearOf(FCompetIni) != YearOf(FCompetFim)) throw Exception("A Competência inicial e final devem estar no mesmo Ano!");
    DefinirPeriodo(FCompetIni, FCompetFim);
    // The months as the dates give them, whatever form the texts had.
    const std::string ini = FormatDateTime("mm/yyyy", FCompetIni), fim = FormatDateTime("mm/yyyy", FCompetFim);
    RepParam("pPeriodo", ini == fim ? ini : ini + " a " + fim);
}

void TnDeclaracaoMensal::ParametrosPeriodo(TnDMPowerParam& dm) const {
    dm.Params()->Param("pCompetenciaIni")->SetValue(DateToStr(FCompetIni));
    dm.Params()->Param("pCompetenciaFim")->SetValue(DateToStr(FCompetFim));
    dm.Params()->Param("pDetalhar")->SetValue("0");
}

void TnDeclaracaoMensal::PegarDataSets() {
    Buscar("cdsDados", cdsDados, Provedor());
    // Clears what the previous establishment left in the report variables.
    LimparVariaveis();
    if (!cdsDados->IsEmpty()) PrimeiraColunaMes();
    PegarProprios();
}

void TnDeclaracaoMensal::PrimeiraColunaMes() {
    // The month columns: from the first whose display name holds the year
    // to the last visible one.
    FIndexInicial = 0;
    const std::string ano = IntToStr(YearOf(FCompetIni));
    for (int i = 0; i < cdsDados->FieldCount(); ++i)
        if (Pos(ano, cdsDados->Fields(i)->DisplayName()) > 0) {
            FIndexInicial = i;
            break;
        }
}

void TnDeclaracaoMensal::LimparVariaveis() {
    for (const char* p : {"C", "R"}) {
        RepParam(std::string(p) + "Texto", "");
        for (int i = 1; i <= 4; ++i) RepParam(std::string(p) + "Valor" + IntToStr(i), "");
    }
}

TnModoPeriodo TnDeclaracaoMensal::ModoPeriodo() const {
    // Without month columns or rows there is nothing to split into sheets, so the option gives way
    // to the column mode.
    return FFichaIndividual && FIndexInicial != 0 && cdsDados && !cdsDados->IsEmpty() ? TnModoPeriodo::FichaPorMes
                                                                                     : TnModoPeriodo::MesesEmColunas;
}

int TnDeclaracaoMensal::FimColunasMes() const {
    // A provider may keep hidden columns of its own after the months.
    int fim = cdsDados->FieldCount();
    while (fim > 0 && !cdsDados->Fields(fim - 1)->Visible()) --fim;
    return fim;
}

// Holds only once FIndexInicial is found: columns 2 to 4 give 5 - 2 = 3 sheets, while index 0
// would count the text columns too.
int TnDeclaracaoMensal::Fichas() const { return FimColunasMes() - FIndexInicial; }

TnMesesBloco TnDeclaracaoMensal::MesesDaLinha(bool cabecalho) const {
    TnMesesBloco m;
    m.Primeira = FIndexInicial;
    if (FIndexInicial > 0)
        for (int c = FIndexInicial, fim = FimColunasMes(); c < fim; ++c) m.Colunas.push_back(c);
    m.Prefixo = cabecalho ? "C" : "R";
    m.Legendas = cabecalho;
    // A sheet's value goes in the first variable of its line (band 11).
    m.Ficha = 1;
    return m;
}

void TnDeclaracaoMensal::DepoisCabecalho() {
    // The column captions under every page header; with a sheet a month, the
    // caption of the sheet printed last (also over the blocks that follow it).
    const std::string texto = "Discriminação";
    if (FFichaIndividual && FIndexInicial > 0) {
        RepParam("CTexto", texto);
        // FColunaFicha may come from an earlier table with more fields, hence the bound.
        if (FColunaFicha < cdsDados->FieldCount()) RepParam("CValor4", cdsDados->Fields(FColunaFicha)->DisplayLabel());
        RepPrintSection(9);
    } else if (FIndexInicial > 0) {
        Blocos().ImprimirMeses(cdsDados, MesesDaLinha(true), texto, 9);
    } else {
        RepParam("CTexto", texto);
        RepPrintSection(9);
    }
    RepPrintSection(13);
}

void TnDeclaracaoMensal::ImprimirBlocos() {
    if (cdsDados->IsEmpty()) return;
    TField* fSeq = cdsDados->FieldByName("Seq");
    TField* fDescricao = cdsDados->FieldByName("Descricao");
    const bool ficha = ModoPeriodo() == TnModoPeriodo::FichaPorMes;
    // Set before the first band below, since a band that opens a new page brings DepoisCabecalho,
    // which reads it.
    FColunaFicha = FIndexInicial + Blocos().MesAtual();
    for (cdsDados->First(); !cdsDados->Eof(); cdsDados->Next()) {
        // A null Seq marks a group heading. One in the first record gets no blank line before it.
        if (fSeq->IsNull()) {
            if (cdsDados->RecNo() > 1) ImprimirLinhaEmBranco();
            ImprimirTituloGrupo(fDescricao->AsString());
            continue;
        }
        const std::string texto = fSeq->AsString() + "." + fDescricao->AsString();
        if (FIndexInicial != 0)
            Blocos().ImprimirMeses(cdsDados, MesesDaLinha(false), texto, ficha ? 11 : 10);
        else
            ImprimirDescricao(texto);
    }
}

void TnDeclaracaoMensal::ImprimirTituloGrupo(const std::string& texto) {
    EstiloLabels({"etiTitulo"}, true);
    RepParam("RTexto", texto);
    RepPrintSection(12);
}

void TnDeclaracaoMensal::ImprimirLinhaEmBranco() {
    // Without this test the blank line would move to the next page and stand above the heading
    // there.
    if (!Rep()->DelphiCanPrintSection(12)) return;
    EstiloLabels({"etiTitulo"}, false);
    RepParam("RTexto", "");
    RepPrintSection(12);
}

void TnDeclaracaoMensal::ImprimirDescricao(const std::string& texto) {
    EstiloLabels({"etiTitulo"}, false);
    RepParam("RTexto", texto);
    RepPrintSection(12);
}

bool TnDeclaracaoMensal::PaginaPropria() const { return (cdsDados && !cdsDados->IsEmpty()) || PropriosComLinhas(); }

void TnDeclaracaoMensal::DepoisEstabelecimento(bool haMais) {
    // The last establishment ends no page, which would otherwise leave an empty one behind.
    if (PaginaPropria() && haMais && !Rep()->SuppressPageEnd) RepEndOfPage(true);
}
