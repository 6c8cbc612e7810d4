// Parte A of one establishments record: the periods of the company's regime
// (months under the annual regime, quarters under the quarterly one) and,
// in each, its fichas, each numbered by the book control for its period.
#include <algorithm>

#include "DateUtils.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "frLalurPartA.h"

using namespace rtl;

namespace {
// Turns the company's regime into a list of periods and prints the fichas of each. ImprimirParteA
// builds the list and sets the period fields, then calls ImprimirFicha, which has GerarLivroParteA
// create a new provider, points the shared datasets at its tables, starts the numbering and prints
// a register or a demonstration. PegarRegimeApuracao must run first, because it loads FUtilLalur
// with the company and range that PegarFormaDeterminacao then relies on.
const char* const kTituloAjustes = "PARTE A - REGISTRO DOS AJUSTES DO LUCRO LÍQUIDO DO PERÍODO";
const char* const kTituloDemonstracao = "PARTE A - DEMONSTRAÇÃO DO LUCRO REAL";

// Integer division groups the months by three: August gives (8 - 1) / 3 + 1 = 3.
int Trimestre(int mes) { return (mes - 1) / 3 + 1; }
}  // namespace

int TfrLalurPartA::PegarRegimeApuracao() {
    FUtilLalur->SetCodigoEmpresa(FCodigoEmpresa);
    FUtilLalur->SetDataInicial(FDataInicial);
    FUtilLalur->SetDataFinal(FDataFinal);
    // The option is looked up at the end of the range, so one regime governs the whole run.
    return FUtilLalur->GetRegimeApuracao(FUtilLalur->ProcurarDataOpcao(FDataFinal));
}

// Asked with each period's end, so the form can change from one period to the next within a run.
int TfrLalurPartA::PegarFormaDeterminacao(TDateTime data) {
    return FUtilLalur->GetFormaDeterminacao(FUtilLalur->ProcurarDataOpcao(data));
}

std::vector<TnPeriodoLivro> TfrLalurPartA::GerarPeriodosTrimestrais() const {
    // The quarters of each year of the range, whole (the first is not cut to
    // the range's start), within the establishment's activity.
    std::vector<TnPeriodoLivro> out;
    const int anoIni = YearOf(FDataInicial), anoFim = YearOf(FDataFinal);
    // A zero date means none was typed, and the month then comes from FDataInicial.
    const int trimIni = Trimestre(MonthOf(DataInicial() != 0 ? DataInicial() : FDataInicial));
    const int trimFim = Trimestre(MonthOf(FDataFinal));
    for (int ano = anoIni; ano <= anoFim; ++ano) {
        // Only the first and last years are cut. From 01/10/2024 to 31/03/2025, 2024 gives quarter
        // 4 alone and 2025 quarter 1 alone.
        const int primeiro = ano == anoIni ? trimIni : 1, ultimo = ano == anoFim ? trimFim : 4;
        for (int q = primeiro; q <= ultimo; ++q) {
            // Quarter 3 runs from month 3 * 3 - 2 = 7 to the last day of month 9.
            TDateTime inicio = EncodeDate(ano, 3 * q - 2, 1);
            TDateTime fim = LastDayOfMonth(EncodeDate(ano, 3 * q, 1));
            // Zero stands for no activity limit. A start on 15/02/2025 makes the first quarter
            // begin that day.
            if (InicioAtividade() != 0 && inicio <= InicioAtividade()) inicio = InicioAtividade();
            if (FimAtividade() != 0 && FimAtividade() < fim) fim = FimAtividade();
            out.push_back({inicio, fim});
        }
    }
    return out;
}

void TfrLalurPartA::ImprimirParteA() {
    FParteImp = 1;
    FTrocouData = false;
    FCab = 1;
    // The count must match the fichas ImprimirFicha can choose: three for tax 1, one for tax 2.
    if (FTipoImposto == 1) FQtdeImp = 3;
    if (FTipoImposto == 2) FQtdeImp = 1;
    FRegimeApur = PegarRegimeApuracao();

    std::vector<TnPeriodoLivro> periodos;
    // A regime other than 1 or 2 leaves the list empty, and no ficha is printed.
    if (FRegimeApur == 1) {
        TnClientDataSetPtr ds = Vexfuncoes_u::GerarDataPeriodo(FDataInicial, FDataFinal, 3);
        for (ds->First(); !ds->Eof(); ds->Next())
            periodos.push_back({ds->FieldByName("DataInicial")->AsDateTime(), ds->FieldByName("DataFinal")->AsDateTime()});
    } else if (FRegimeApur == 2) {
        periodos = GerarPeriodosTrimestrais();
    }

    for (const TnPeriodoLivro& p : periodos) {
        FFormaDetermicao = PegarFormaDeterminacao(p.Final);
        // Raised for each period and lowered once the register has printed, so under tax 1 ficha 4
        // prints it and ficha 5 does not repeat it.
        FTrocouData = true;
        FPeriodoInicial = p.Inicial;
        FPeriodoFinal = p.Final;
        FImprimeAjuste = true;
        FPeriodoTermoIni = FPeriodoInicial;
        FPeriodoTermoFim = FPeriodoFinal;
        LimitarPelaAtividade(FPeriodoTermoIni, FPeriodoTermoFim);
        GetParams()->SetValues("pDataPeriodoIni", DateToStr(FPeriodoTermoIni));
        GetParams()->SetValues("pDataPeriodoFim", DateToStr(FPeriodoTermoFim));
        for (int i = 1; i <= FQtdeImp; ++i) ImprimirFicha(i);
        AOLdImpQuebra = 0;
    }
    // The datasets of the record's last ficha go with its provider.
    cdsTotalLalur = nullptr;
    cdsSaldoLalur = nullptr;
    FDMLivro.reset();
}

void TfrLalurPartA::GerarLivroParteA(int ficha) {
    // Both pointers may still refer to tables of the previous ficha's provider, so they are
    // cleared before it is released.
    cdsTotalLalur = nullptr;
    cdsSaldoLalur = nullptr;
    FDMLivro.reset();
    FDMLivro = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDpGerarLivroLalur");
    TnpqPowerParam* p = FDMLivro->Params();
    p->SetValues("pCodigoEmpresa", IntToStr(FCodigoEmpresa));
    // The provider gets the whole range, not the period being printed.
    p->SetValues("pDataInicial", DateToStr(FDataInicial));
    p->SetValues("pDataFinal", DateToStr(FDataFinal));
    p->SetValues("pFicha", IntToStr(ficha));
    p->SetValues("pTipoImposto", IntToStr(FTipoImposto));
    FDMLivro->Executar();
}

void TfrLalurPartA::ImprimirFicha(int i) {
    static const int kFichasIRPJ[] = {4, 5, 9};
    // The index i counts from 1 and must not pass 3, the size of the table; tax 2 ignores it.
    FFicha = FTipoImposto == 2 ? 17 : kFichasIRPJ[i - 1];
    const bool demonstracao = FFicha == 9 || FFicha == 17;
    auto legendasDemonstracao = [this] {
        RepParam("P1", "Ativ. em Geral-R$");
        RepParam("P2", "Ativ. Rural-R$");
        RepParam("pDescr", kTituloDemonstracao);
    };
    auto legendasAjustes = [this] {
        RepParam("P1", "Adições");
        RepParam("P2", "Exclusões");
        RepParam("pDescr", kTituloAjustes);
    };
    if (demonstracao)
        legendasDemonstracao();
    else
        legendasAjustes();

    GerarLivroParteA(FFicha);
    cdsTotalLalur = FDMLivro->Tabela("cdsTotal");
    if (demonstracao) cdsSaldoLalur = FDMLivro->Tabela("cdsLivro");
    // The columns the fichas read; one the provider lacks ends the run.
    for (const char* c : {"DESCROPERACAOFIS", "VALOR1", "VALOR2", "CodigoItem", "DATATOTAL"}) cdsTotalLalur->FieldByName(c);

    TnClientDataSet* estab = CdsEstab();
    IniciarNumeracao(estab->FieldByName("CODIGOEMPRESA")->AsInteger(), 1, FPeriodoInicial, FPeriodoFinal);
    EscreverCabecalhoEmpresa();
    AEhPrimeira = true;

    // Under the annual regime the register waits for December unless the form of determination is
    // 2; under the quarterly regime no period is held back.
    const bool periodoDoRegistro =
        FRegimeApur == 2 || FFormaDetermicao == 2 || MonthOf(FPeriodoFinal) == 12;
    if (FFicha == 17) {
        if (FImpAjustes == 1 && periodoDoRegistro) {
            // The captions change to the register's for the adjustments and must change back
            // before the demonstration prints.
            legendasAjustes();
            ImprimirAjustesCSLL();
            FImpQebra = false;
            LimparValores();
            legendasDemonstracao();
        }
        if (FImpAjustes != 1) Rep()->SetCSLIsPageEnd(true);
        LimparValores();
        if (!Rep()->SuppressPageEnd) Rep()->SetCSLIsPageEnd(true);
    }
    if (demonstracao) {
        // Cleared first so that the test below sees only what ImprimirDemonstracao sets.
        FImpQebra = false;
        ImprimirDemonstracao(FFicha);
        if (FImpQebra && Rep()->DelphiCanPrintSection(21)) {
            // Model 2 prints band 10 before the signatures, model 1 after them.
            if (ModeloImpressao() == 2) RepPrintSection(10);
            if (FTodasPaginas == 1) {
                ImprimirRequerimento();
                ImprimirAssinaturas();
            }
            if (ModeloImpressao() == 1) RepPrintSection(10);
        }
    } else if (FImpAjustes == 1) {
        RepParam("pDescr", kTituloAjustes);
        if (FTrocouData && periodoDoRegistro) {
            ImprimirAjustes();
            FTrocouData = false;
        }
        RepParam("pDescr", kTituloDemonstracao);
    }
    if (AImp) {
        if (!Rep()->DelphiCanPrintSection(FDetVerifImp))
            Rep()->SetCSLIsPageEnd(true);
        else
            LimparValores();
    }
    LimparValores();
    if (!Rep()->SuppressPageEnd) Rep()->SetCSLIsPageEnd(true);
    // Lowered on leaving, so the next ficha does not inherit it.
    AImp = false;
}
