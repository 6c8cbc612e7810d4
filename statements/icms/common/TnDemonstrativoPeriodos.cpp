/*
 * Drives a printed run made of establishments, each split into the same list of sub-periods.
 * Imprimir builds that list once and replays it for every establishment, storing the current
 * bounds in FPeriodoInicial and FPeriodoFinal before the hooks that write the header and print.
 * Derived statements supply the period and the content through the virtual methods.
 */
#include "TnDemonstrativoPeriodos.h"

#include "SysUtils.h"
#include "TnpqObjetos.h"
#include "Vexfuncoes_u.h"

using namespace rtl;

int TnDemonstrativoPeriodos::TipoPeriodo() const { return tpMensal; }

void TnDemonstrativoPeriodos::AposCabecalho() {
    if (ColunasDaPagina() > 0) RepPrintSection(ColunasDaPagina());
}

void TnDemonstrativoPeriodos::Imprimir() {
    // The declared parameters (the period's order) before anything is read.
    ConferirParametros();
    TnClientDataSet* estab = CdsEstab();
    if (estab->IsEmpty()) return;
    // Asked before LerParametros, so ComColunas cannot depend on what that method reads;
    // ColunasDaPagina is asked later, at each page header.
    if (ComColunas()) LigarPaginas();
    LerParametros();
    // LerParametros must have called DefinirPeriodo by now; otherwise both dates are still 0.
    TnClientDataSetPtr periodos = Vexfuncoes_u::GerarDataPeriodo(FDataInicial, FDataFinal, TipoPeriodo());
    periodos->SetIndexFieldNames("Seq");
    // Looked up once: each field object follows the cursor and gives the value of its current row.
    TField* fInicio = periodos->FieldByName("DataInicial");
    TField* fFim = periodos->FieldByName("DataFinal");
    auto estabelecimento = [&] {
        AntesEstabelecimento();
        // First rewinds the shared list, which the previous establishment left at its end.
        for (periodos->First(); !periodos->Eof(); periodos->Next()) {
            FPeriodoInicial = fInicio->AsDateTime();
            FPeriodoFinal = fFim->AsDateTime();
            EscreverCabecalho();
            ImprimirPeriodo();
            DepoisPeriodo();
        }
    };
    PercorrerEstabelecimentos({estabelecimento, {}, [](int, int) { return false; }});
}

void TnDemonstrativoPeriodos::EscreverCabecalho() {
    TnClientDataSet* estab = CdsEstab();
    const std::string cnpj = estab->FieldByName("INSCRFEDERAL")->AsString();
    const std::string inscr = estab->FieldByName("INSCRESTAD")->AsString();
    TnpqPowerParam* p = GetParams();
    // An establishment without a CNPJ shows none, never the one before it.
    p->SetValues("pInscrFed", cnpj.empty() ? "" : "CNPJ: " + cnpj);
    p->SetValues("pInscrEstad", inscr.empty() ? "" : "Inscrição Estadual: " + inscr);
    p->SetValues("pDataPeriodoIni", DateToStr(FPeriodoInicial));
    p->SetValues("pDataPeriodoFim", DateToStr(FPeriodoFinal));
}

void TnDemonstrativoPeriodos::DepoisPeriodo() { Rep()->SetCSLIsPageEnd(true); }

void TnDemonstrativoPeriodos::ImprimirPeriodoSemMovimentacao(int banda) {
    TnpqPowerParam* p = GetParams();
    p->SetValues("pDescricao", "");
    for (int i = 1; i <= 24; ++i) {
        p->SetValues("pDescricao", std::string(3 * i, ' ') + "**");
        RepPrintSection(banda);
    }
    TnpqLabel* aviso = Rep()->LabelByName("EtiSemMovimento");
    aviso->Alignment = 2;
    p->SetValues("pDescricao", "P E R Í O D O    S E M    M O V I M E N T O");
    // Counted in characters: the accented letter is one.
    const int l = Length(p->GetValues("pDescricao"));
    RepPrintSection(banda);
    // The label outlives this call, so centring is undone before the next lines use it.
    aviso->Alignment = 0;
    aviso->Font.Size = 8;
    aviso->Font.Bold = false;
    aviso->Font.Italic = false;
    aviso->Font.Underline = false;
    for (int i = 1; i <= 24 && Rep()->DelphiCanPrintSection(banda); ++i) {
        // With l = 43, the first line is indented 3 * (1 + 43 + 15) = 177 spaces, and each next
        // one 3 more.
        p->SetValues("pDescricao", std::string(3 * (i + l + 15), ' ') + "**");
        RepPrintSection(banda);
    }
    if (!Rep()->SuppressPageEnd) Rep()->SetCSLIsPageEnd(true);
}

// Two decimals always show: 0 gives "0.00" and 1234.5 gives "1,234.50", with the configured
// separators.
std::string TnDemonstrativoPeriodos::Valor(double v) { return FormatFloat("##,###,##0.00", v); }
