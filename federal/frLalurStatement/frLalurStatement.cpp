/*
 * Prints the LALUR fichas company by company and, within each, month by month. Imprimir reads the
 * parameters into members, builds the header and the month list, then walks the establishments and
 * calls ImprimirEmpresa for each new company. That method finds the tax regime of each month and,
 * where the month is due, has ListarFichas run the provider and pass its result to FFichas.
 * FFichas prints through the callbacks set up in Config. These share FImpCabecalho with the month
 * loop and AposCabecalho, which decides whether a spacing band goes before a ficha.
 */
#include "frLalurStatement.h"

#include "DateUtils.h"
#include "SysUtils.h"
#include "TnPeriodoApurado.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrLalurStatement)

namespace {

constexpr int kBandaTitulo = 10;
constexpr int kBandaColunas = 11;
constexpr int kBandaLinha = 13;
constexpr int kBandaEspaco = 14;
constexpr int kBandaSonda = 15;  // measured only: a ficha's head with its first lines
constexpr int kTrimestral = 2;

}  // namespace

// Config runs while FFichas is being built, before the members declared after it are initialised.
// It may therefore capture this in its callbacks but must not read those members itself.
TfrLalurStatement::TfrLalurStatement(TnrwReport* _ARep) : TnRelatorio(_ARep), FFichas(FBlocos, *Rep(), Config()) {
    Passada().Possuir(cdsPeriodo);
    Passada().Possuir(FUtilLA);
}

Nfederal::TnConfigLALUR TfrLalurStatement::Config() {
    Nfederal::TnConfigLALUR c;
    c.BandaTitulo = kBandaTitulo;
    c.BandaLinha = kBandaLinha;
    c.VarSequencia = "R1";
    c.VarTexto = "R2";
    c.VarValores = {"R3", "R4", "R5"};
    c.VarLegendaSequencia = "C1";
    c.VarLegendaTexto = "C2";
    c.VarLegendas = {"C3", "C4", "C5"};
    // Passed as a function because the option is read in Imprimir, long after this configuration
    // is made.
    c.OcultarRural = [this] { return FOcultarRural; };
    c.Limpar = [this] { LimparParametros(); };
    // A head that would not fit starts the next page, where no spacing
    // comes before it.
    c.AntesTitulo = [this](const Nfederal::TnFichaLALUR&) {
        if (!Rep()->DelphiCanPrintSection(kBandaSonda)) {
            Rep()->SetCSLIsPageEnd(true);
            FImpCabecalho = true;
        }
        if (!FImpCabecalho) RepPrintSection(kBandaEspaco);
    };
    c.Colunas = [this] {
        RepPrintSection(kBandaColunas);
        FImpCabecalho = false;
    };
    // A page header that prints between two lines sets the flag again. Clearing it after each line
    // makes the next ficha on that page get its spacing band.
    c.AposLinha = [this] { FImpCabecalho = false; };
    return c;
}

TnrwNomesUsados TfrLalurStatement::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pDataInicial", "pDataFinal", "pTipoImposto", "pDetalhar", "pOcultar", "pOcultarRural",
                    "pImpressaoIndividual"};
    // The bands and the R and C variables repeat what Config hands out, so a change there has to
    // be made here too.
    n.Bandas = {1, 8, 9, kBandaTitulo, kBandaColunas, kBandaLinha, kBandaEspaco, kBandaSonda};
    n.Variaveis = {"pSubTitulo", "pPeriodo", "R1", "R2", "R3", "R4", "R5", "C1", "C2", "C3", "C4", "C5"};
    return n;
}

void TfrLalurStatement::Imprimir() {
    if (CdsEstab()->IsEmpty()) return;
    FUtilLA = std::make_unique<TnUtilLALUR>();
    FUtilLA->SetForcaRefresh(true);
    FCompetInicial = ParamData("pDataInicial");
    // With 20/03/2025 and 01/03/2025 the end becomes 31/03/2025, so the check below accepts the
    // pair.
    FCompetFinal = EndOfTheMonth(ParamData("pDataFinal"));
    FTipoImposto = ParamInteiro("pTipoImposto", 0);
    FDetalhar = ParamInteiro("pDetalhar", 0);
    FOcultar = ParamInteiro("pOcultar", 0);
    FOcultarRural = ParamLigado("pOcultarRural");
    // "A data inicial deve ser inferior a data final.", the end taken at
    // the end of its month.
    ConferirParametros();
    switch (FTipoImposto) {
        case 1: RepParam("pSubTitulo", "Lucro Real - IRPJ"); break;
        case 2: RepParam("pSubTitulo", "Lucro Real - CSLL"); break;
        case 3: RepParam("pSubTitulo", "Lucro Real - IRPJ/CSLL"); break;
        default: break;
    }
    CriarCabecalho({.Opcao1 = false,
                    .Opcao2 = false,
                    .Individual = ParamLigado("pImpressaoIndividual"),
                    .Opcao4 = false,
                    .Opcao5 = true,
                    .Bandas = {8, 8},
                    .BandaColunas = 9,
                    .Numero2 = 0,
                    .Numero3 = 0,
                    .Estabelecimentos = Trim(RepParam("pCodigoEstab")),
                    .Texto = "",
                    .OpcaoFinal = false});
    // Needs both dates already read and checked, as the month list is made from them.
    CriarCdsPeriodo();
    FCodigoEmpresa = 0;
    FParar = false;
    int feitos = 0;
    const int total = CdsEstab()->RecordCount();
    // Consecutive establishments of one company print it once.
    PercorrerEstabelecimentos(TnPercurso{[&] {
                                             // The count goes up before repeated companies are
                                             // skipped, so progress is in establishments and
                                             // reaches the total. A stop request is looked at
                                             // between establishments, not inside the month loop.
                                             FParar = Rep()->CSLShowProgress(++feitos, total);
                                             if (!PrimeiroDaEmpresa()) return;
                                             FCodigoEmpresa = CodigoEmpresa();
                                             Cabecalho().Executar(FCodigoEmpresa);
                                             ImprimirEmpresa();
                                         },
                                         {},
                                         [this](int, int) { return FParar; }});
}

void TfrLalurStatement::AposCabecalho() { FImpCabecalho = true; }

void TfrLalurStatement::CriarCdsPeriodo() {
    // One list serves the whole run; each company rewinds it with First.
    if (!cdsPeriodo) cdsPeriodo = Nfederal::CriarPeriodos(FCompetInicial, FCompetFinal);
}

void TfrLalurStatement::ImprimirEmpresa() {
    for (cdsPeriodo->First(); !cdsPeriodo->Eof(); cdsPeriodo->Next()) {
        FImpCabecalho = true;
        FDataInicial = cdsPeriodo->FieldByName("DATAINICIAL")->AsDateTime();
        FDataFinal = cdsPeriodo->FieldByName("DATAFINAL")->AsDateTime();
        // The option in force on the month's first day.
        FUtilLA->SetCodigoEmpresa(FCodigoEmpresa);
        FUtilLA->SetDataInicial(FDataInicial);
        FUtilLA->SetDataFinal(FDataFinal);
        // Looked up again each month so that a change of regime inside the range counts. With a
        // monthly option from 2020-01-01 and a quarterly one from 2025-04-01, January to March
        // print one by one, April and May are skipped, and June prints as 2ºTri.2025.
        FDataOpcao = FUtilLA->ProcurarDataOpcao(FDataInicial);
        FEhTrimestral = FUtilLA->GetRegimeApuracao(FDataOpcao) == kTrimestral;
        const int mes = MonthOf(FDataInicial);
        const bool fimTrimestre = mes % 3 == 0;
        // The other months of a quarter keep the period of the last one.
        if (!FEhTrimestral)
            RepParam("pPeriodo", FormatDateTime("mm/yyyy", FDataInicial));
        else if (fimTrimestre)
            RepParam("pPeriodo", IntToStr(mes / 3) + "ºTri." + FormatDateTime("yyyy", FDataInicial));
        if (!FEhTrimestral || fimTrimestre) ListarFichas();
        // Each month closes its page.
        if (!Rep()->SuppressPageEnd) Rep()->SetCSLIsPageEnd(true);
    }
}

void TfrLalurStatement::ListarFichas() {
    FDMLalur.Param("pTipoImposto").SetValue(IntToStr(FTipoImposto));
    FDMLalur.Param("pCompetenciaIni").SetAsDate(FDataInicial);
    FDMLalur.Param("pCompetenciaFim").SetAsDate(FDataFinal);
    FDMLalur.Param("pCodigoEmpresa").SetValue(IntToStr(FCodigoEmpresa));
    FDMLalur.Param("pDetalhar").SetAsInteger(FDetalhar);
    FDMLalur.Param("pOcultar").SetAsInteger(FOcultar);
    FDMLalur.Executar();
    // Must follow Executar, whose rows it receives. For a quarter, the field name and the dates
    // sent above are those of its last month alone.
    FFichas.Iniciar(Nutillalur_u::NomeMesField(FDataInicial), FDMLalur);
    // With both taxes the IRPJ fichas come first.
    if (FTipoImposto == 1 || FTipoImposto == 3) FFichas.ImprimirImposto(1);
    if (FTipoImposto == 2 || FTipoImposto == 3) FFichas.ImprimirImposto(2);
}

void TfrLalurStatement::LimparParametros() {
    // Covers the same five R and five C names that Config assigns, so a ficha with fewer columns
    // does not show texts left by the one before.
    for (int i = 1; i <= 5; ++i) {
        RepParam("R" + IntToStr(i), "");
        RepParam("C" + IntToStr(i), "");
    }
}
