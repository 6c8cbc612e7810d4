/*
 * Prints one control sheet per establishment: an identification band, a list of its assets, then a
 * table by month and fraction. Imprimir walks the establishments and runs the asset query for
 * each. ImprimirBens prints the list and, asset by asset, has SomarCreditosDoBem read the credit
 * rows and pass group sums to LancarGrupo, which fills FApuracao. ImprimirApuracao prints what was
 * gathered there, so it has to come after ImprimirBens. The FImp flags tell DoAfterSection which
 * column header a new page needs, so they must follow the part being printed.
 */
#include "frAssetCreditSheetC.h"

#include "DateUtils.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "TnCiap.h"
#include "TnTotalizador.h"
#include "Vexfuncoes_u.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrAssetCreditSheetC)

namespace {

constexpr int kBandaIdentificacao = 8;
constexpr int kBandaBem = 9;
constexpr int kBandaFechoBens = 10;
constexpr int kBandaColunasApuracao = 11;
constexpr int kBandaApuracao = 12;
constexpr int kBandaFechoApuracao = 13;
constexpr int kBandaCabe = 14;  // never printed: the room of a line and its closing line
constexpr int kBandaColunasBens = 15;
// The ReportFor value of the graphic model. It only changes the band that closes the monthly table
// at a page break.
constexpr int kGrafico = 1;

const char* const kMoeda = "#,##0.00";

// The values of a line of the monthly table: the exits and coefficient of
// the first group written, and the sums of the balances and credits.
enum TnValorApuracao { kTributadas, kSaidas, kCoeficiente, kAcumulado, kApropriado, kValoresApuracao };

// The fraction of each apportionment rule on this sheet; the others, 1/48.
const Ciap::TnTextoCodigo kFracoes[] = {{1, "1/60"}, {3, "1/12"}, {4, "1/36"}, {5, "1/42"}};
// Used when TextoDoCodigo finds no entry in kFracoes, so rules 2, 6 and 7, and also 0 or 99, print
// 1/48.
const char* const kFracaoOutras = "1/48";

// Entry 0 is blank so that position 1 is January; ImprimirApuracao passes month numbers from 1 to
// 12.
const Ciap::TnNomesMeses kMeses = {"",      "Janeiro", "Feveiro", "Março",    "Abril",   "Maio",    "Junho",
                                   "Julho", "Agosto",  "Setembro", "Outubro", "Novembro", "Dezembro"};

// Takes the assets whose span from entry to calculation limit touches the period. For 2025, a
// limit of 31/12/2024 or an entry on 10/01/2026 leaves the asset out. SAIDAS is the asset's credit
// within the period, null when it has none. The sale date is not filtered here; ImprimirBens does
// that.
const char* const kSqlBens =
    "select B.CHAVELCTOBEM, B.NUMERONF, B.DATALCTOFIS, B.DATALIMITECALCULO, B.VALORCREDITOICMS, B.VALORCREDITOICMSIND, "
    "B.TIPOVENDA, B.DATAVENDA, B.NUMERONFVENDA, (select sum(C.VALORCREDITO) from LCTOBEMCREDITO C where "
    "C.CODIGOEMPRESA = :pCodigoEmpresa and C.CODIGOESTAB = :pCodigoEstab and C.CHAVELCTOBEM = B.CHAVELCTOBEM and "
    "C.DATAAPURACAO between :pDataInicial and :pDataFinal) as SAIDAS, B.DESCRBEM from LCTOBEM B "
    "where B.CODIGOEMPRESA = :pCodigoEmpresa and B.CODIGOESTAB = :pCodigoEstab and "
    "B.DATALIMITECALCULO >= :pDataInicial and B.DATALCTOFIS <= :pDataFinal";

// Uses the same date window as SAIDAS in kSqlBens, so the credits that go into the monthly table
// agree with the exit value on the asset's line. The join is there for the rule, which is kept on
// the asset and not on the credit row.
const char* const kSqlCreditos =
    "select C.CHAVELCTOBEM, C.SEQ, C.PERIODOAPURACAO, C.DATAAPURACAO, C.VALORTOTALVENDAS, C.VALORTOTALISENTAS, "
    "C.VALORCREDITO, B.REGRACALCULO from LCTOBEMCREDITO C join LCTOBEM B on B.CODIGOEMPRESA = C.CODIGOEMPRESA and "
    "B.CODIGOESTAB = C.CODIGOESTAB and B.CHAVELCTOBEM = C.CHAVELCTOBEM where C.CODIGOEMPRESA = :pCodigoEmpresa and "
    "C.CODIGOESTAB = :pCodigoEstab and C.DATAAPURACAO between :pDataInicial and :pDataFinal and "
    "C.CHAVELCTOBEM = :pChaveLctoBem";

}  // namespace

// Ties column names to the members the code reads through the map. The members start as null, so a
// column must be listed here before code may use its pointer.
std::vector<TnMapa::TCampo> TMapQuery::Campos() {
    return {{"CodigoEmpresa", &CodigoEmpresa},
            {"CodigoEstab", &CodigoEstab},
            {"InscrEstad", &InscrEstad},
            {"InscrFederal", &InscrFederal},
            {"TipoInscr", &TipoInscr}};
}

// The names must match the select list of kSqlBens, including the alias SAIDAS.
std::vector<TnMapa::TCampo> TMapLctoBem::Campos() {
    return {{"CHAVELCTOBEM", &CHAVELCTOBEM},
            {"NUMERONF", &NUMERONF},
            {"DATALCTOFIS", &DATALCTOFIS},
            {"VALORCREDITOICMS", &VALORCREDITOICMS},
            {"TIPOVENDA", &TIPOVENDA},
            {"DATAVENDA", &DATAVENDA},
            {"NUMERONFVENDA", &NUMERONFVENDA},
            {"SAIDAS", &SAIDAS},
            {"DESCRBEM", &DESCRBEM},
            {"DATALIMITECALCULO", &DATALIMITECALCULO},
            {"VALORCREDITOICMSIND", &VALORCREDITOICMSIND}};
}

std::vector<TnMapa::TCampo> TMapCredito::Campos() {
    return {{"CHAVELCTOBEM", &CHAVELCTOBEM},
            {"SEQ", &SEQ},
            {"PERIODOAPURACAO", &PERIODOAPURACAO},
            {"DATAAPURACAO", &DATAAPURACAO},
            {"VALORTOTALVENDAS", &VALORTOTALVENDAS},
            {"VALORTOTALISENTAS", &VALORTOTALISENTAS},
            {"VALORCREDITO", &VALORCREDITO},
            {"REGRACALCULO", &REGRACALCULO}};
}

// Editing a parameter triggers nothing in this report; the values are read and checked when
// Imprimir runs.
void TfrAssetCreditSheetC::DoParamChange(TObject*, TnpqParamItem*) {}
void TfrAssetCreditSheetC::DoParamEnter(TObject*, TnpqParamItem*) {}
void TfrAssetCreditSheetC::DoParamExit(TObject*, TnpqParamItem*) {}

TnrwNomesUsados TfrAssetCreditSheetC::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"ReportFor", "pDataInicial", "pDataFinal"};
    // kBandaCabe belongs in the list although it is not printed, because the code asks the report
    // whether it would fit.
    n.Bandas = {kBandaIdentificacao,   kBandaBem,          kBandaFechoBens, kBandaColunasApuracao,
                kBandaApuracao,        kBandaFechoApuracao, kBandaCabe,     kBandaColunasBens};
    n.Variaveis = {"pAno",    "pInscrEstad", "pInscrFederal",   "RCodigo",     "RData",       "RNotaFiscal",
                   "RDescricao", "REntrada", "RSaida",          "RSaldoAcumulado", "RMes",    "RTributadas",
                   "RTotalSaidas", "RCoeficiente", "RFracaoMensal", "RCredito"};
    return n;
}

// Each new page of the asset list or of the monthly table repeats its
// column header.
void TfrAssetCreditSheetC::DoAfterSection(TObject*, int Section) {
    // Printing a column header raises this event again, but with that band's number, so the test
    // on the page header stops any recursion. While the identification prints, a new page gets no
    // column header.
    if (Section != TnrwReport::PageHeaderBand || FImpIdentificacao) return;
    if (FImpDemonstrBase) RepPrintSection(kBandaColunasBens);
    else if (FImpDemonstrAPuracao) RepPrintSection(kBandaColunasApuracao);
}

// kValoresApuracao closes the enum and so gives the table its number of columns; a new value has
// to go before it.
TfrAssetCreditSheetC::TfrAssetCreditSheetC(TnrwReport* _ARep) : TnRelatorio(_ARep), FApuracao(kValoresApuracao) {
    Passada().Possuir(curLctoBem);
    Passada().Possuir(curLctoBemCredito);
    Passada().Possuir(FMapQuery);
    Passada().Possuir(FLctoBem);
    Passada().Possuir(FCredito);
    // The table's columns hold cents: each sum is rounded as it takes a value.
    for (const int v : {kAcumulado, kApropriado})
        FApuracao.Acumular(v, [](double soma, double valor) { return RoundTo(soma + valor, 2); });
}

void TfrAssetCreditSheetC::Imprimir() {
    FModoImpressao = ParamInteiro("ReportFor", 2);
    FDataInicial = ParamDataExigida("pDataInicial");
    FDataFinal = ParamDataExigida("pDataFinal");
    // The declared parameters (the period's order) before anything is read;
    // a date that is none has told its own conversion error above.
    ConferirParametros();
    TnClientDataSet* estab = CdsEstab();
    const TMapQuery& q = Ciap::Mapear(FMapQuery, estab);
    // Linked before the first band is printed, so that page headers reach the handler from the
    // start.
    Ligar(Rep()->AfterSection, &TfrAssetCreditSheetC::DoAfterSection);
    // The year comes from the final date alone: a period from 01/01/2021 to 31/12/2025 shows 2025.
    RepParam("pAno", IntToStr(YearOf(FDataFinal)));

    const int total = estab->RecordCount();
    int passo = 0;
    for (estab->First(); !estab->Eof();) {
        Rep()->CSLShowProgress(++passo, total);
        FImpIdentificacao = FImpDemonstrBase = FImpDemonstrAPuracao = false;
        FCodigoEmpresa = q.CodigoEmpresa->AsInteger();
        FCodigoEstab = q.CodigoEstab->AsInteger();
        Nutildb::ExecutarOuAtualizar(curLctoBem, kSqlBens,
                                     {FCodigoEmpresa, FCodigoEstab, Variant::FromDate(FDataInicial),
                                      Variant::FromDate(FDataFinal)});
        curLctoBem->SetIndexFieldNames("CHAVELCTOBEM");
        curLctoBem->First();
        // ImprimirBens and the methods it calls read the asset through FLctoBem, so the map is
        // tied to the cursor before any of them runs.
        Ciap::Mapear(FLctoBem, curLctoBem.get());
        // An establishment without assets in the period prints nothing, not even its
        // identification.
        if (!curLctoBem->IsEmpty()) {
            ImprimirIdentificacao();
            ImprimirBens();
            ImprimirApuracao();
        }
        estab->Next();
        // Each establishment's sheet is numbered from its first page.
        Rep()->SetPageNo(0);
        // Ends the page, so the next establishment's sheet opens on a fresh one.
        Rep()->SetCSLIsPageEnd(true);
    }
}

void TfrAssetCreditSheetC::ImprimirIdentificacao() {
    const TMapQuery& q = *FMapQuery;
    FImpIdentificacao = true;
    RepParam("pInscrEstad", Vexfuncoes_u::FormatarInscricaoEstadual(q.InscrEstad->AsString()));
    const int tipo = q.TipoInscr->AsInteger();
    std::string inscr = Trim(q.InscrFederal->AsString());
    // Types 1 to 3 map to the enum's values 0 to 2. With another type the inscription prints as
    // stored, only trimmed.
    if (tipo >= 1 && tipo <= 3) {
        TnTipoInscrFederal kind = static_cast<TnTipoInscrFederal>(tipo - 1);
        inscr = Vexfuncoes_u::FormatarInscrFederal(kind, q.InscrFederal->AsString(), FCodigoEmpresa, true);
    }
    RepParam("pInscrFederal", inscr);
    RepPrintSection(kBandaIdentificacao);
    FImpIdentificacao = false;
}

void TfrAssetCreditSheetC::ImprimirBens() {
    const TMapLctoBem& b = *FLctoBem;
    // Drops the groups of the previous establishment, which would otherwise be added to this one's
    // table.
    FApuracao.Limpar();
    // The header goes before its flag: a header that opens a page is not
    // printed twice at its top.
    RepPrintSection(kBandaColunasBens);
    FImpDemonstrBase = true;
    for (curLctoBem->First(); !curLctoBem->Eof(); curLctoBem->Next()) {
        const bool baixado = !b.DATAVENDA->IsNull();
        // An asset sold or lost before the first day is left out of the list and, as the loop
        // skips SomarCreditosDoBem too, out of the monthly table, even if it has credit rows in
        // the period. One that left on the first day itself stays.
        if (baixado && b.DATAVENDA->AsDateTime() < FDataInicial) continue;
        ImprimirLinhaBem(b.DATALCTOFIS->AsString(), b.NUMERONF->AsString(), b.DESCRBEM->AsString(), false);
        // An asset that has left gets a second line with the exit date and note. Type 1 reads as
        // sold, any other type as lost.
        if (baixado)
            ImprimirLinhaBem(b.DATAVENDA->AsString(), b.NUMERONFVENDA->AsString(),
                             b.TIPOVENDA->AsInteger() == 1 ? "Obs.: Este bem foi vendido." : "Obs.: Este bem foi perdido.",
                             true);
        SomarCreditosDoBem();
    }
    RepPrintSection(kBandaFechoBens);
    FImpDemonstrBase = false;
}

void TfrAssetCreditSheetC::ImprimirLinhaBem(const std::string& data, const std::string& notaFiscal,
                                            const std::string& descricao, bool saida) {
    const TMapLctoBem& b = *FLctoBem;
    // An asset without credit in the period has a null SAIDAS, which counts as zero here, so its
    // balance equals its entry. With credits of 80, 100, 66.67 and 10 on an entry of 4,800.00, the
    // exit is 256.67 and the balance 4,543.33.
    const double entrada = b.VALORCREDITOICMS->AsFloat(), saidas = b.SAIDAS->AsFloat();
    RepParam("RCodigo", saida ? std::string() : FloatToStr(b.CHAVELCTOBEM->AsFloat()));
    RepParam("RData", data);
    RepParam("RNotaFiscal", notaFiscal);
    RepParam("RDescricao", descricao);
    // The exit line blanks the code and the values, since the asset's entry line has just set
    // them.
    RepParam("REntrada", saida ? std::string() : FormatFloat(kMoeda, entrada));
    RepParam("RSaida", saida ? std::string() : FormatFloat(kMoeda, saidas));
    RepParam("RSaldoAcumulado", saida ? std::string() : FormatFloat(kMoeda, entrada - saidas));
    // When the line and its closing line no longer fit together, the list is closed on this page.
    // The line then opens the next page, below the column header that DoAfterSection repeats.
    if (!Rep()->DelphiCanPrintSection(kBandaCabe)) {
        RepPrintSection(kBandaFechoBens);
        Rep()->SetCSLIsPageEnd(true);
    }
    RepPrintSection(kBandaBem);
}

// The asset's credit rows of the period into the monthly table, a group a
// month and rule: the group's exits and coefficient, and the asset's balance
// and credit.
void TfrAssetCreditSheetC::SomarCreditosDoBem() {
    const TMapLctoBem& b = *FLctoBem;
    Nutildb::ExecutarOuAtualizar(curLctoBemCredito, kSqlCreditos,
                                 {FCodigoEmpresa, FCodigoEstab, Variant::FromDate(FDataInicial),
                                  Variant::FromDate(FDataFinal), static_cast<long long>(Ciap::ChaveBem(b.CHAVELCTOBEM))});
    // Groups are formed from neighbouring rows, so the rows must come in date order for each month
    // to form a single group.
    curLctoBemCredito->SetIndexFieldNames("DATAAPURACAO;REGRACALCULO");
    const TMapCredito& c = Ciap::Mapear(FCredito, curLctoBemCredito.get());
    if (curLctoBemCredito->IsEmpty()) return;
    // The asset's base counts once in each of its groups, however many
    // credit rows the group has.
    const double base =
        b.VALORCREDITOICMSIND->AsFloat() > 0 ? b.VALORCREDITOICMSIND->AsFloat() : b.VALORCREDITOICMS->AsFloat();
    // A group a month (its year and month as yyyymm) and, inside it, a rule.
    TnTotalizador t(curLctoBemCredito.get());
    // Taxed exits are the total sales less the exempt ones: 100,000 less 20,000 gives 80,000.
    const int tributadas =
        t.Coluna("", [&c] { return c.VALORTOTALVENDAS->AsFloat() - c.VALORTOTALISENTAS->AsFloat(); });
    const int saidas = t.Coluna("", c.VALORTOTALVENDAS);
    const int credito = t.Coluna("", c.VALORCREDITO);
    t.Grupo("Mes", [&c] {
        const TDateTime data = c.DATAAPURACAO->AsDateTime();
        return Variant(YearOf(data) * 100 + MonthOf(data));
    });
    t.Grupo("Regra", [&c] { return Variant(c.REGRACALCULO->AsInteger()); }, {}, [&] {
        // The group's sums, not the rows' own factors, give the coefficient. Two March rows of
        // 30,000 with 10,000 exempt make 40,000 / 60,000 = 0.66666667. A month without exits gets
        // 0 instead of a division by zero.
        const int nivel = t.Nivel();
        const double s = t.Total(nivel, saidas), tr = t.Total(nivel, tributadas), cr = t.Total(nivel, credito);
        const double coeficiente = s > 0 ? Nutil::RoundValor(tr / s, 8) : 0;
        const TDateTime data = c.DATAAPURACAO->AsDateTime();
        // The balance is the full base less this group's credit alone; it does not carry on from
        // the month before. A base of 4,800 with 76.67 credited in March gives 4,723.33.
        LancarGrupo(YearOf(data), MonthOf(data), c.REGRACALCULO->AsInteger(), tr, s, coeficiente, base - cr, cr);
    });
    // Both calls run before Next, because the columns and group keys read the cursor's current row
    // through c.
    for (curLctoBemCredito->First(); !curLctoBemCredito->Eof(); curLctoBemCredito->Next()) {
        t.IniciarLinha();
        t.FinalizarLinha();
    }
}

// A month and fraction keeps the exits and coefficient of the first group
// written; the balances and credits of every asset add up. The table holds
// cents (the coefficient to 8 places).
void TfrAssetCreditSheetC::LancarGrupo(int ano, int mes, int regra, double tributadas, double saidas,
                                       double coeficiente, double acumulado, double credito) {
    const char* texto = Ciap::TextoDoCodigo(kFracoes, regra);
    // The key holds the fraction's text, not the rule, so rules 2 and 7 share the 1/48 line of a
    // month.
    const TVariantArray chave{ano, mes, std::string(texto ? texto : kFracaoOutras)};
    TnDoubleArray valores(kValoresApuracao, 0.0);
    // For a key already present the first three values stay zero, so adding them changes nothing.
    // In January, asset 1 sets 80,000, 100,000 and 0.8 for 1/48; assets 3 and 6 then add only
    // balances and credits: 4,720 + 1,177.50 + 472 = 6,369.50.
    if (FApuracao.Linhas(chave).empty()) {
        valores[kTributadas] = RoundTo(tributadas, 2);
        valores[kSaidas] = RoundTo(saidas, 2);
        valores[kCoeficiente] = RoundTo(coeficiente, 8);
    }
    valores[kAcumulado] = acumulado;
    valores[kApropriado] = credito;
    FApuracao.Somar(chave, "", valores);
}

void TfrAssetCreditSheetC::ImprimirApuracao() {
    TnTotaisPorChave::TImpressao como;
    como.Titulo = [this] {
        RepPrintSection(kBandaColunasApuracao);
        FImpDemonstrAPuracao = true;
    };
    como.Linha = [this](const TnTotaisPorChave::TLinha& l) {
        const TnDoubleArray& v = l.Valores;
        // The positions follow the key built in LancarGrupo: year, month, fraction.
        RepParam("RMes", Ciap::NomeDoMes(kMeses, static_cast<int>(l.Chave[1].AsInteger())) + "/" +
                             IntToStr(static_cast<int>(l.Chave[0].AsInteger())));
        RepParam("RTributadas", FormatFloat(kMoeda, v[kTributadas]));
        RepParam("RTotalSaidas", FormatFloat(kMoeda, v[kSaidas]));
        RepParam("RSaldoAcumulado", FormatFloat(kMoeda, v[kAcumulado]));
        RepParam("RCredito", FormatFloat(kMoeda, v[kApropriado]));
        RepParam("RCoeficiente", FormatFloat("#,##0.00000000", v[kCoeficiente]));
        RepParam("RFracaoMensal", l.Chave[2].AsString());
        if (!Rep()->DelphiCanPrintSection(kBandaCabe)) {
            // At a page break the graphic model closes the table with its own band, and the other
            // models with the one that closes the asset list. The end of the table uses
            // kBandaFechoApuracao in both cases.
            RepPrintSection(FModoImpressao == kGrafico ? kBandaFechoApuracao : kBandaFechoBens);
            Rep()->SetCSLIsPageEnd(true);
        }
        RepPrintSection(kBandaApuracao);
    };
    como.Total = [this](const TnDoubleArray&) {
        RepPrintSection(kBandaFechoApuracao);
        // Cleared only after the closing band, so that if this band opens a page, the column
        // header is still repeated above it.
        FImpDemonstrAPuracao = false;
    };
    FApuracao.Imprimir({}, como);
}
