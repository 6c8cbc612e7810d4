/*
 * Prints PIS and COFINS credit balances month by month for each row of the establishment cursor,
 * with totals by tax. Imprimir loads the parameters and the month list, then for each row
 * AbrirCreditos runs one query over the whole period and ImprimirCreditos narrows it to one month
 * at a time. A TnTotalizador groups the rows by tax and calls back to print heads and totals. The
 * printing methods take their values through FPeriodo and FCredito, which read the current row of
 * their datasets, so the position of those datasets is state they all share.
 */
#include "frPisCofinsCreditBalance.h"

#include "AoSair.h"
#include "DateUtils.h"
#include "Nfederal.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "TnTotalizador.h"
#include "Vexfuncoes_u.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrPisCofinsCreditBalance)

namespace {

constexpr int kBandaDepoisTotal = 11;
constexpr int kBandaImposto = 12;
constexpr int kBandaMes = 13;
constexpr int kBandaColunas = 14;
constexpr int kBandaLinha = 15;
constexpr int kPIS = 15;
// Serves both the tax and the origin parameter. Just this value drops the condition from the
// query; any other, 0 included, is compared with the column.
constexpr int kTodos = 3;
const char* const kFormato = "#,##0.00";

// The amounts of a line, in the order of its columns: the variable and the
// field it shows (and its total adds up).
struct TValorLinha {
    const char* Variavel;
    // A pointer to member rather than a field, so the table can be constant and is applied to
    // whichever map FCredito holds at the time.
    TField* TMapCredSPED::*Campo;
};
// Drives the declared variables, the detail lines and the total columns alike. A new amount needs
// an entry here, a field in Campos and a column in the query.
constexpr TValorLinha kValores[] = {
    {"pCrOriginal", &TMapCredSPED::VLCREDAPU},
    {"pCrExtenso", &TMapCredSPED::VLCREDEXTAPU},
    {"pCrApurado", &TMapCredSPED::VLTOTCREDAPU},
    {"pCrDescontado", &TMapCredSPED::VLCREDDESCPAANT},
    {"pCrRessarc", &TMapCredSPED::VLCREDPERPAANT},
    {"pCrComp", &TMapCredSPED::VLCREDDCOMPPAANT},
    {"pCrDispPeriodo", &TMapCredSPED::SDCREDDISPEFD},
    {"pCrRessarcPeriodo", &TMapCredSPED::VLCREDPEREFD},
    {"pCrCompPeriodo", &TMapCredSPED::VLCREDDCOMPEFD},
    {"pCreTransfPeriodo", &TMapCredSPED::VLCREDTRANS},
    {"pCrOutras", &TMapCredSPED::VLCREDOUT},
    {"pSaldoCr", &TMapCredSPED::SLDCREDFIM},
};

}  // namespace

// The names must match the columns selected in AbrirCreditos. The date column is left out because
// its name depends on the source table.
std::vector<TnMapa::TCampo> TMapCredSPED::Campos() {
    return {{"CODCRED", &CODCRED},
            {"PERAPUCRED", &PERAPUCRED},
            {"ORIGCRED", &ORIGCRED},
            {"CNPJSUC", &CNPJSUC},
            {"VLCREDAPU", &VLCREDAPU},
            {"VLCREDEXTAPU", &VLCREDEXTAPU},
            {"VLTOTCREDAPU", &VLTOTCREDAPU},
            {"VLCREDDESCPAANT", &VLCREDDESCPAANT},
            {"VLCREDPERPAANT", &VLCREDPERPAANT},
            {"VLCREDDCOMPPAANT", &VLCREDDCOMPPAANT},
            {"SDCREDDISPEFD", &SDCREDDISPEFD},
            {"VLCREDDESCEFD", &VLCREDDESCEFD},
            {"VLCREDPEREFD", &VLCREDPEREFD},
            {"VLCREDDCOMPEFD", &VLCREDDCOMPEFD},
            {"VLCREDTRANS", &VLCREDTRANS},
            {"VLCREDOUT", &VLCREDOUT},
            {"SLDCREDFIM", &SLDCREDFIM},
            {"IMPOSTO", &IMPOSTO}};
}

TfrPisCofinsCreditBalance::TfrPisCofinsCreditBalance(TnrwReport* _ARep) : TnRelatorio(_ARep) {
    Passada().Possuir(CdsPeriodo);
    Passada().Possuir(cdsDados);
    // The maps are taken from the two datasets above, so they are registered as borrowed and not
    // as owned.
    Passada().Emprestar(FPeriodo);
    Passada().Emprestar(FCredito);
}

TnrwNomesUsados TfrPisCofinsCreditBalance::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pImposto", "pOrigem", "pQuebra", "pCompetInicial", "pCompetFinal", "pOrigemDados"};
    n.Bandas = {1, 8, kBandaDepoisTotal, kBandaImposto, kBandaMes, kBandaColunas, kBandaLinha};
    n.Variaveis = {"pDataInicial", "pTIPOIMPOSTO", "pDescMes", "pPeriodo", "pTipoCredito", "pOrigemRel", "pCNPJ"};
    for (const TValorLinha& v : kValores) n.Variaveis.emplace_back(v.Variavel);
    return n;
}

void TfrPisCofinsCreditBalance::Imprimir() {
    if (CdsEstab()->IsEmpty()) return;
    CriarCabecalho({.Opcao1 = false,
                    .Opcao2 = false,
                    .Individual = false,
                    .Opcao4 = false,
                    .Opcao5 = false,
                    .Bandas = {8, 8},
                    .BandaColunas = kBandaColunas,
                    .Numero2 = 0,
                    .Numero3 = 0,
                    .Estabelecimentos = "",
                    .Texto = "",
                    .OpcaoFinal = false});
    // Comes before CarregarPeriodos, which builds the months from the dates read here.
    CarregarParametros();
    CarregarPeriodos();
    // Each row of the cursor stands for its company.
    PercorrerEstabelecimentos([this] {
        AbrirCreditos();
        ImprimirCreditos();
    });
}

void TfrPisCofinsCreditBalance::CarregarParametros() {
    FImposto = ParamInteiro("pImposto", 0);
    FOrigem = ParamInteiro("pOrigem", 0);
    FQuebraPagina = ParamInteiro("pQuebra", 0) == 1;
    FDataInicial = ParamDataExigida("pCompetInicial");
    FDataFinal = ParamDataExigida("pCompetFinal");
    // Only 1 selects the EFD table; 0, the fallback, and other values select the Lucro Real one.
    FOrigemDados = ParamInteiro("pOrigemDados", 0) == 1 ? TnOrigemDados::tpEFDContribuicoes
                                                          : TnOrigemDados::tpLucroRealPISCOFINS;
}

void TfrPisCofinsCreditBalance::CarregarPeriodos() {
    CdsPeriodo = Vexfuncoes_u::GerarDataPeriodo(FDataInicial, FDataFinal, tpMensal);
    FPeriodo = CdsPeriodo->PegarMapa<TMapPeriodo>();
}

void TfrPisCofinsCreditBalance::AbrirCreditos() {
    const bool efd = FOrigemDados == TnOrigemDados::tpEFDContribuicoes;
    // The two tables differ here just in their name and date column. The rest of the select list
    // is common, which lets one map serve both.
    const std::string data = efd ? "T.DATATOTAL" : "T.DATALCTOFIS";
    std::string sql = "SELECT " + data +
                      ", T.CODCRED, T.PERAPUCRED, T.ORIGCRED, T.CNPJSUC, T.VLCREDAPU, T.VLCREDEXTAPU, "
                      "T.VLTOTCREDAPU, T.VLCREDDESCPAANT, T.VLCREDPERPAANT, T.VLCREDDCOMPPAANT, T.SDCREDDISPEFD, "
                      "T.VLCREDDESCEFD, T.VLCREDPEREFD, T.VLCREDDCOMPEFD, T.VLCREDTRANS, T.VLCREDOUT, T.SLDCREDFIM, "
                      "T.IMPOSTO FROM " +
                      std::string(efd ? "EFDSALDOCOMPCRED T " : "TOTALLUCROREALCREDSPED T ") +
                      "WHERE T.CODIGOEMPRESA = :pCodigoEmpresa AND " + data + " BETWEEN :pDataIni AND :pDataFim";
    // With pImposto 15 and pOrigem 3, the query filters on tax 15 and takes credits of every
    // origin.
    if (FImposto != kTodos) sql += " AND T.IMPOSTO = " + Nutil::ValorParaSQL(Variant(FImposto));
    if (FOrigem != kTodos) sql += " AND T.ORIGCRED = " + Nutil::ValorParaSQL(Variant(FOrigem));
    // Within one date the rows of a tax come together, which the grouping by IMPOSTO relies on to
    // open and close each tax once.
    sql += " ORDER BY " + data + ", T.IMPOSTO, T.CODCRED";
    // Cleared before the dataset is replaced, so that it does not go on pointing at a map of the
    // old one.
    FCredito = nullptr;
    cdsDados = Nutildb::ExecutarSQL(sql, {CodigoEmpresa(), Variant::FromDate(FDataInicial), Variant::FromDate(FDataFinal)},
                                    true, false, -1, "", nullptr, true);
    // SetRange works on the index fields, so the date has to be the index. The substr drops the
    // "T." alias: "T.DATATOTAL" becomes "DATATOTAL".
    cdsDados->SetIndexFieldNames(data.substr(2));
    FCredito = cdsDados->PegarMapa<TMapCredSPED>();
}

// The totaliser is local because it is tied to the dataset and fields opened for this company; the
// next company gets new ones.
void TfrPisCofinsCreditBalance::ImprimirCreditos() {
    // One level, the tax: its heads open it, its total closes it.
    TnTotalizador totais(cdsDados.get());
    totais.Grupo(
        "IMPOSTO", FCredito->IMPOSTO,
        [this] {
            if (!Rep()->SuppressPageEnd) ImprimirCabecalhoImposto();
        },
        [this, &totais] { FecharImposto(totais); });
    for (const TValorLinha& v : kValores) totais.Coluna(v.Variavel, FCredito->*v.Campo, kFormato);

    for (CdsPeriodo->First(); !CdsPeriodo->Eof(); CdsPeriodo->Next()) {
        const TDateTime inicio = FPeriodo->DataInicial->AsDateTime();
        cdsDados->SetRange({Variant::FromDate(inicio)}, {Variant::FromDate(FPeriodo->DataFinal->AsDateTime())});
        // Set up before the empty-month check, so the range is dropped on that continue as well as
        // at the normal end of the pass.
        auto faixa = AoSair([this] { cdsDados->CancelRange(); });
        // A month without credits prints no header and asks for no page end.
        if (cdsDados->IsEmpty()) continue;
        RepParam("pDataInicial", FormatDateTime("mm/yyyy", inicio));
        Cabecalho().Executar(CodigoEmpresa());
        // The month's rows end at the range's end, where every tax closes
        // (totals printed): the next month opens with its own tax and month
        // heads, whatever tax the month before ended with.
        for (cdsDados->First(); !cdsDados->Eof();) {
            totais.Abrir();
            // Without page ends the tax and month bands come before each line. The group's opening
            // callback prints them only in the other mode, so the first line never gets them
            // twice.
            if (Rep()->SuppressPageEnd) ImprimirCabecalhoImposto();
            ImprimirLinha();
            totais.Somar();
            // The row is summed before moving on, and the move comes before Fechar, so
            // FecharImposto can tell from Eof whether the month has run out.
            cdsDados->Next();
            totais.Fechar();
        }
        totais.Encerrar();
        Rep()->SetCSLIsPageEnd(true);
    }
}

void TfrPisCofinsCreditBalance::ImprimirCabecalhoImposto() {
    // Reads the current credit row, so the dataset must stand on a row of the tax being opened.
    // Any code other than kPIS is labelled COFINS.
    RepParam("pTIPOIMPOSTO", FCredito->IMPOSTO->AsInteger() == kPIS ? "PIS" : "COFINS");
    RepPrintSection(kBandaImposto);
    const TDateTime inicio = FPeriodo->DataInicial->AsDateTime();
    RepParam("pDescMes", Nfederal::NomeMes(MonthOf(inicio)) + "/" +
                             IntToStr(static_cast<std::int64_t>(YearOf(FPeriodo->DataFinal->AsDateTime()))));
    RepPrintSection(kBandaMes);
}

void TfrPisCofinsCreditBalance::ImprimirLinha() {
    const TMapCredSPED& c = *FCredito;
    const TDateTime periodo = c.PERAPUCRED->AsDateTime();
    RepParam("pPeriodo", Nfederal::AbreviaturaMes(MonthOf(periodo)) + "/" +
                             IntToStr(static_cast<std::int64_t>(YearOf(periodo))));
    RepParam("pTipoCredito", c.CODCRED->AsString());
    RepParam("pOrigemRel", c.ORIGCRED->AsInteger() == 1 ? "Própria" : "Sucedida");
    const std::string cnpj = c.CNPJSUC->AsString();
    // An empty number or one of zeros alone, such as 00000000000000, has no character other than
    // 0, so the search gives npos and the column stays blank.
    const bool semSucessora = Nutil::LimparStrToInteger(cnpj, "0").find_first_not_of('0') == std::string::npos;
    RepParam("pCNPJ", semSucessora ? std::string()
                                   : Vexfuncoes_u::FormatarInscrFederal(tifCNPJ, cnpj, CodigoEmpresa(), true));
    for (const TValorLinha& v : kValores) RepParam(v.Variavel, FormatFloat(kFormato, (c.*v.Campo)->AsFloat()));
    RepPrintSection(kBandaLinha);
}

// With page ends, a month holding both taxes prints two totals, one as each tax closes. Without
// them, the first tax's sums are carried forward and a single total covers both at the month's
// end.
void TfrPisCofinsCreditBalance::FecharImposto(TnTotalizador& totais) {
    const bool fimDoMes = cdsDados->Eof();
    // Without page ends the month's taxes run into one total, at its end.
    if (!fimDoMes && Rep()->SuppressPageEnd) return totais.Transportar();
    ImprimirTotal(totais);
    // Skipped for the month's last tax, as ImprimirCreditos ends the page itself after the loop.
    if (!fimDoMes && FQuebraPagina) Rep()->SetCSLIsPageEnd(true);
}

void TfrPisCofinsCreditBalance::ImprimirTotal(const TnTotalizador& totais) {
    // The total reuses the detail band, so the texts of the last line are blanked and the period
    // column carries the label. ImprimirLinha sets all four again for the next row.
    RepParam("pTipoCredito", "");
    RepParam("pOrigemRel", "");
    RepParam("pCNPJ", "");
    RepParam("pPeriodo", "*** Total");
    // The sums go into the variables named when the columns were added, the same ones the detail
    // lines fill.
    totais.Mostrar(*GetParams(), totais.Nivel());
    RepPrintSection(kBandaLinha);
    RepPrintSection(kBandaDepoisTotal);
}
