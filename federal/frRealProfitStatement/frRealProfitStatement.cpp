/*
 * Prints the PIS/COFINS statement company by company and month by month. Control runs from
 * Imprimir, which loads the parameters into members, through ImprimirEmpresa, which finds the
 * assessed months, to ImprimirFichas, which runs the provider once per tax and hands its tables to
 * the ficha printer. That printer calls back into the functions set up in Config for subtitles and
 * for the regime. Those callbacks read FImposto, FTipoImposto and the month's dates, so these must
 * be set before a ficha prints. FImposto keeps the user's choice, 0 for both taxes, while
 * FTipoImposto follows the tax being printed.
 */
#include "frRealProfitStatement.h"

#include <map>

#include "DateUtils.h"
#include "Nutil.h"
#include "TnPeriodoApurado.h"
#include "SysUtils.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrRealProfitStatement)

namespace {

constexpr int kBandaTitulo = 9;
constexpr int kBandaSubTitulo = 11;
constexpr int kBandaSonda = 12;  // measured only
constexpr int kBandaSeparador = 13;
constexpr int kBandaColunas = 14;
constexpr int kBandaColunasRetidos = 16;
constexpr int kBandaRetido = 17;
constexpr int kTipoLucroReal = 32;

const char* const kPIS = "LUCRO REAL - PIS";
const char* const kCOFINS = "LUCRO REAL - COFINS";

}  // namespace

// Config() runs inside the initialiser list, after FBlocos is built but before the members
// declared below FFichas have their values. It may capture this in callbacks that run later, but
// must not read those members while it fills the configuration.
TfrRealProfitStatement::TfrRealProfitStatement(TnrwReport* _ARep) : TnRelatorio(_ARep), FFichas(FBlocos, *Rep(), Config()) {
    Passada().Possuir(cdsPeriodo);
    Passada().Possuir(cdsPeriodoApurado);
    Passada().Possuir(FUtilLucroReal);
}

Nfederal::TnConfigDACON TfrRealProfitStatement::Config() {
    using Nfederal::TnBandaDACON;
    Nfederal::TnConfigDACON c;
    c.BandasTitulo = {kBandaSeparador, kBandaTitulo};
    c.BandaColunas = kBandaColunas;
    c.BandaSonda = kBandaSonda;
    c.BandasLinha = {{TnBandaDACON::Cinco, 10}, {TnBandaDACON::Tres, 15}, {TnBandaDACON::UmValor, kBandaTitulo}};
    c.EtiquetasTexto = {"Etiqueta7", "Etiqueta24"};
    c.EtiquetasSeq = {"Etiqueta12", "Etiqueta19"};
    c.AberturaQuadros = true;
    c.Recuo14 = 3;
    c.Cabecalho = [this](const Nfederal::TnFichaDACON&) { ImprimirSubTituloImposto(); };
    // Both taxes on the same pages: the tax shows above its first fichas.
    c.AposSeparador = [this](const Nfederal::TnFichaDACON& f) {
        // Pass 1 is PIS and pass 2 COFINS. With the break by tax the variable is still set but the
        // band is left out, because AposCabecalho prints it.
        if (FImposto != 0 || (f.Codigo != "06A" && f.Codigo != "06B")) return;
        RepParam("RSubTitulo", FFichas.Passe() == 1 ? kPIS : kCOFINS);
        if (!FQuebra) Rep()->RepPrintSection(kBandaSubTitulo);
    };
    c.Regime = [this] { return Regime(); };
    return c;
}

void TfrRealProfitStatement::DoParamChange(TObject*, TnpqParamItem* _AParam) {
    // SameText ignores case, so PTIPOIMPOSTO matches too. A null item or a change to another
    // parameter leaves pQuebra as it was.
    if (!_AParam || !SameText(_AParam->Name(), "pTipoImposto")) return;
    TnpqPowerParam* p = GetParams();
    // The break by tax only means something with both taxes.
    const bool ambos = p->EdFindFieldControl("pTipoImposto")->GetAsInteger() == 0;
    p->EdEnabledField("pQuebra", ambos);
    p->EdRequiredField("pQuebra", ambos);
}

TnrwNomesUsados TfrRealProfitStatement::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pDataInicial", "pDataFinal", "pTipoImposto", "pQuebra", "pDetalhaRetencao", "pDetalhar", "pOcultar"};
    n.Bandas = {1, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    n.Objetos = {"Etiqueta7", "Etiqueta24", "Etiqueta12", "Etiqueta19"};
    n.Variaveis = {"RSubTitulo", "RPeriodo", "R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8", "R9",
                   "C1",         "C2",       "C3", "C4", "C5"};
    return n;
}

void TfrRealProfitStatement::Imprimir() {
    if (CdsEstab()->IsEmpty()) return;
    RepParam("RSubTitulo", "");
    FDetalhar = ParamInteiro("pDetalhar", 0);
    FOcultar = ParamInteiro("pOcultar", 0);
    // 0 asks for both taxes, 1 for PIS and 2 for COFINS. With 0, ImprimirFichas later replaces
    // FTipoImposto by the number of the pass.
    FTipoImposto = FImposto = ParamInteiro("pTipoImposto", 0);
    FQuebra = ParamLigado("pQuebra");
    FDetalhaRetencao = ParamLigado("pDetalhaRetencao");
    if (!FUtilLucroReal) FUtilLucroReal = std::make_unique<TnUtilLucroReal>();
    // "A data inicial deve ser inferior a data final.", the end taken at
    // the end of its month.
    ConferirParametros();
    RepParam("RSubTitulo", FImposto == 0 || FImposto == 1 ? kPIS : kCOFINS);
    CriarCabecalho({.Bandas = {8, 8},
                    .BandaColunas = -1,
                    .Numero2 = 1,
                    .Numero3 = 1,
                    .Estabelecimentos = Trim(RepParam("pCodigoEstab")),
                    .Texto = "",
                    .OpcaoFinal = false});
    FCodigoEmpresa = -1;
    FParar = false;
    int empresas = 0;
    const int total = CdsEstab()->RecordCount();
    PercorrerEstabelecimentos(TnPercurso{[&] {
                                             // The loop walks establishments but the report is per
                                             // company: with establishments 1 and 2 of company 1
                                             // selected, the second one returns here and the
                                             // company prints once.
                                             if (!PrimeiroDaEmpresa()) return;
                                             FCodigoEmpresa = CodigoEmpresa();
                                             ImprimirEmpresa();
                                             FParar = Rep()->CSLShowProgress(++empresas, total);
                                         },
                                         {},
                                         [this](int, int) { return FParar; }});
}

void TfrRealProfitStatement::ImprimirEmpresa() {
    Cabecalho().Executar(FCodigoEmpresa);
    // The dates are widened to whole months, so 15/03/2025 to 10/04/2025 searches from 01/03 to
    // the end of 30/04. A company with no period of this tax type leaves the loop below without
    // rows and prints no ficha.
    cdsPeriodoApurado = Nfederal::BuscarPeriodoApurado(FCodigoEmpresa, StartOfTheMonth(ParamData("pDataInicial")),
                                                       EndOfTheMonth(ParamData("pDataFinal")), kTipoLucroReal);
    CriarCdsPeriodo();
    for (cdsPeriodo->First(); !cdsPeriodo->Eof(); cdsPeriodo->Next()) {
        FDataInicial = cdsPeriodo->FieldByName("DATAINICIAL")->AsDateTime();
        FDataFinal = cdsPeriodo->FieldByName("DATAFINAL")->AsDateTime();
        RepParam("RPeriodo", FormatDateTime("mm/yyyy", FDataInicial));
        // Each month on a page of its own.
        if (!Rep()->SuppressPageEnd) Rep()->SetCSLIsPageEnd(true);
        ImprimirFichas();
        if (!Rep()->SuppressPageEnd) Rep()->SetCSLIsPageEnd(true);
    }
    // Both must be emptied before the next company: CriarCdsPeriodo builds the list only when
    // there is none, so a list left here would make the next company run over this one's months.
    cdsPeriodo.reset();
    cdsPeriodoApurado.reset();
}

// Reduces the assessed periods to distinct ones, so a month assessed at two establishments is
// printed once.
void TfrRealProfitStatement::CriarCdsPeriodo() {
    if (!cdsPeriodo) cdsPeriodo = Nfederal::PeriodosDistintos(*cdsPeriodoApurado);
}

void TfrRealProfitStatement::ImprimirFichas() {
    // Lets the subtitle print again, once, in the new month.
    FSubTituloMes = false;
    FDMLucroReal.Param("pDetalhar").SetAsInteger(FDetalhar);
    FDMLucroReal.Param("pOcultar").SetAsInteger(FOcultar);
    FDMLucroReal.Param("pCompetenciaIni").SetAsDate(FDataInicial);
    FDMLucroReal.Param("pCompetenciaFim").SetAsDate(FDataFinal);
    FDMLucroReal.Param("pCodigoEmpresa").SetValue(IntToStr(FCodigoEmpresa));
    FImposto = ParamInteiro("pTipoImposto", 0);
    const int passes = FImposto == 0 ? 2 : 1;
    for (int passe = 1; passe <= passes; ++passe) {
        // With both taxes the pass number is the tax: pass 1 runs the provider for PIS, pass 2 for
        // COFINS. With one tax chosen there is a single pass, so choice 2 sends 2 even though
        // passe is 1.
        FDMLucroReal.Param("pTipoImposto").SetAsInteger(FImposto == 0 ? passe : FImposto);
        FDMLucroReal.Executar();
        RepParam("RSubTitulo", FDMLucroReal.Param("pTipoImposto").GetAsInteger() == 1 ? kPIS : kCOFINS);
        if (FImposto == 0) FTipoImposto = passe;
        FDetalheCabecalho = kBandaColunas;
        // Has to follow Executar, since the fichas are printed from the tables of the run just
        // made. The second pass runs the same provider again, so a tax must be fully printed
        // before the next one starts.
        FFichas.Iniciar(FTipoImposto, FDataInicial, FDMLucroReal);
        FFichas.Imprimir({"06A", "06B", "07B", "08A", "15A", "18A", "25A", "11", "12", "13", "14", "15B"});
        ImprimirRetidos();
        FFichas.Imprimir({"CRED", "PROP", "CST53", "CST54", "CST55"});
        // This page end does not look at SuppressPageEnd, unlike those in ImprimirEmpresa: the
        // break by tax still happens when the other page ends are suppressed.
        if (FQuebra) {
            Rep()->RepPrintSection(kBandaSeparador);
            Rep()->SetCSLIsPageEnd(true);
        }
    }
}

// Called back by the ficha printer to choose the columns of ficha 15B. It needs FUtilLucroReal,
// created in Imprimir, and the current company and month.
Nfederal::TnRegimeDACON TfrRealProfitStatement::Regime() {
    FUtilLucroReal->SetCodigoEmpresa(FCodigoEmpresa);
    FUtilLucroReal->SetDataInicial(FDataInicial);
    FUtilLucroReal->SetDataFinal(FDataFinal);
    bool encontrou = false;
    const TDateTime opcao = FUtilLucroReal->ProcurarDataOpcao(FDataInicial, encontrou);
    // The regime is stored per company and option date, so the date found for the month is part of
    // the key and not the month itself.
    const Variant v = nDMSQLDataSet->PegarValorCampo(
        "OPCAOLUCROREAL", "REGIMEAPUPISCOFINS",
        "CodigoEmpresa = " + Nutil::ValorParaSQL(Variant(FCodigoEmpresa), TFieldType::ftInteger) + " and " +
            "DataLucroReal = " + Nutil::ValorParaSQL(Variant::FromDate(opcao), TFieldType::ftDate));
    // No stored regime counts as 1, the non-cumulative column alone. 2 shows both columns, and
    // another number, such as 3, shows both with the cumulative one left empty.
    switch (StrToInt(v.IsNull() ? std::string("1") : v.AsString())) {
        case 1: return Nfederal::TnRegimeDACON::NaoCumulativo;
        case 2: return Nfederal::TnRegimeDACON::Ambos;
        default: return Nfederal::TnRegimeDACON::AmbosSemCumulativo;
    }
}

void TfrRealProfitStatement::ImprimirRetidos() {
    TnClientDataSet& ds = FDMLucroReal.Tabela("cdsRetidosNaFonte");
    // The table belongs to the provider's current run, so these rows are those of the tax of this
    // pass. Without rows not even the title prints.
    if (!FDetalhaRetencao || ds.IsEmpty()) return;
    // A stored nature code to its description; a code the list lacks
    // prints as stored.
    const std::map<std::string, std::string> naturezas = Nfederal::NaturezasRetencao(ds);
    TField* natureza = ds.FieldByName("IndNatRet");
    TnBloco b;
    b.Dados = &ds;
    b.Abertura = [this] {
        // Must come before R1 and R2 are set, because it may clear R1 to R5 through
        // LimparParametros.
        ImprimirSubTituloImposto();
        RepParam("R1", "Retenções EFD");
        RepParam("R2", "");
        FBlocos.IniciarNaPagina({kBandaSeparador, 1, kBandaTitulo, 1, kBandaColunasRetidos, 1, kBandaRetido, 1});
        for (int banda : {kBandaSeparador, kBandaTitulo, kBandaColunasRetidos}) Rep()->RepPrintSection(banda);
    };
    // R2 is filled by hand for each row, which is why it is missing from the columns below: code
    // 01 prints its description, while an unlisted 77 prints as 77. The lambda refers to locals of
    // this method, so the block must be printed before returning.
    b.AntesLinha = [&] {
        auto it = naturezas.find(natureza->AsString());
        RepParam("R2", it != naturezas.end() ? it->second : natureza->AsString());
    };
    using F = TnFormatoColuna;
    b.Colunas = {{"R1", "DataLctoFis"},         {"R3", "PrRecRet"},           {"R4", "TipoDebito"},
                 {"R5", "VlRetApu", F::Valor},  {"R6", "VlRetDed", F::Valor}, {"R7", "VlRetPer", F::Valor},
                 {"R8", "VlRetDComp", F::Valor}, {"R9", "SldRet", F::Valor}};
    b.BandaLinha = kBandaRetido;
    FBlocos.Imprimir(b);
}

// Prints the subtitle before the first block of the month that asks for it, when a single tax was
// chosen. Later blocks return at once, and with both taxes the subtitle comes from AposSeparador
// or AposCabecalho.
void TfrRealProfitStatement::ImprimirSubTituloImposto() {
    if (FSubTituloMes || FImposto == 0) return;
    RepParam("RSubTitulo", FTipoImposto == 1 ? kPIS : kCOFINS);
    LimparParametros();
    // Cleared so that ImprimirCabecalhoSecao does not skip the bands because an earlier page
    // header already set the flag.
    FCabecalhoImpresso = false;
    ImprimirCabecalhoSecao();
    FSubTituloMes = true;
}

void TfrRealProfitStatement::ImprimirCabecalhoSecao() {
    LimparParametros();
    if (!Rep()->SuppressHeaderRepeat && !FCabecalhoImpresso) {
        // Band 12 serves as a probe of the room left. If it does not fit, a page end is requested
        // instead of printing the subtitle and column bands at the foot of the page. With
        // SuppressPageEnd neither branch runs.
        if (!Rep()->SuppressPageEnd && !Rep()->DelphiCanPrintSection(kBandaSonda)) {
            Rep()->SetCSLIsPageEnd(true);
        } else if (!Rep()->SuppressPageEnd && FImposto != 0) {
            Rep()->RepPrintSection(kBandaSubTitulo);
            Rep()->RepPrintSection(FDetalheCabecalho);
        }
    }
    FCabecalhoImpresso = true;
}

// Blanks R1 to R5 and C1 to C4, so that texts of one block do not show in the next. R6 to R9 and
// C5 keep their values.
void TfrRealProfitStatement::LimparParametros() {
    for (int i = 1; i <= 5; ++i) RepParam("R" + IntToStr(i), "");
    for (int i = 1; i <= 4; ++i) RepParam("C" + IntToStr(i), "");
}

void TfrRealProfitStatement::AposCabecalho() {
    // With both taxes on the same pages one subtitle could not stand for the whole page, so none
    // is printed here.
    if (FImposto != 0 || FQuebra) Rep()->RepPrintSection(kBandaSubTitulo);
    FCabecalhoImpresso = true;
}
