/*
 * Prints a year's revenue for each company under the federal Simples and ends with a list of those
 * whose total reached the limit of their kind. Iniciar checks the parameters, fixes the year and
 * creates cdsLimites; the group set in DefinirTotais calls ImprimirEmpresa, which prints a
 * company's line and may add it to that table; Finalizar prints the table if it has rows. A
 * company without an option date, or with no option still open, gets a message in place of its
 * line.
 */
#include "frFederalSimplesRevenue.h"

#include <algorithm>

#include "DateUtils.h"
#include "Exception.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "TnTotalizador.h"
#include "Vexfuncoes_u.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrFederalSimplesRevenue)

namespace {

constexpr int kBandaEmpresa = 8;
constexpr int kBandaTitulo = 9;
constexpr int kBandaLista = 10;
const char* const kFormato = "#,##0.00";

// The date order matters: CalcularMesesOpcao walks the rows from oldest to newest, and each one
// can change what the earlier ones left.
const char* const kSqlOpcoes =
    "select DATASIMPLESFEDERAL, APURASIMPLESFEDERAL, TIPOEMPRESA from OPCAOSIMPLESFEDERAL "
    "where CODIGOEMPRESA = :pCodigoEmpresa and DATASIMPLESFEDERAL <= :pDataSimpFederal order by DATASIMPLESFEDERAL ";

// The sums of a company's revenue, by the operation it totals: 1 to 3 a
// revenue group each, any other a deduction.
struct TGrupoReceita {
    const char* Variavel;
    bool (*Do)(int operacao);
};
// The four conditions cover every operation without overlap, so a row adds to exactly one of R3 to
// R6. ImprimirEmpresa also takes the deductions by position, as kGrupos[3], so that entry has to
// keep its place.
constexpr TGrupoReceita kGrupos[] = {
    {"R3", [](int op) { return op == 1; }},
    {"R4", [](int op) { return op == 2; }},
    {"R5", [](int op) { return op == 3; }},
    {"R6", [](int op) { return op < 1 || op > 3; }},
};
constexpr const char* kVariavelTotal = "R7";

}  // namespace

TfrFederalSimplesRevenue::TfrFederalSimplesRevenue(TnrwReport* _ARep) : TnListagem(_ARep) {
    Passada().Possuir(curOpcao);
    Passada().Possuir(curReceita);
    Passada().Possuir(FSimples);
    Passada().Possuir(cdsLimites);
}

TnrwNomesUsados TfrFederalSimplesRevenue::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pAnoBase", "oStep_1"};
    n.Bandas = {1, kBandaEmpresa, kBandaTitulo, kBandaLista};
    n.Variaveis = {"pAnoBase", "R1", "R2", "R3", "R4", "R5", "R6", "R7"};
    return n;
}

void TfrFederalSimplesRevenue::Iniciar() {
    // A new table for each run, so no company of an earlier run stays in it. ImprimirEmpresa
    // appends to it and ImprimirLimites reads it.
    cdsLimites = std::make_unique<TnClientDataSet>();
    cdsLimites->FieldDefs().Add("CODIGOEMPRESA", TFieldType::ftSmallint);
    cdsLimites->FieldDefs().Add("NOMEEMPRESA", TFieldType::ftString, 100);
    cdsLimites->FieldDefs().Add("TIPOEMPRESA", TFieldType::ftInteger);
    cdsLimites->CreateDataSet();
    cdsLimites->SetLogChanges(false);

    const TDateTime ano = ParamData("pAnoBase");
    if (ano == 0) throw Exception("Data Inicial Inválida!");
    // The order of the final list is read here, before any company prints,
    // with the conversion error a bad value gives.
    FOrdemPorNome = StrToInt(RepParam("oStep_1")) != 0;
    // Any date of the year will do, since the period is widened to run from 1 January to 31
    // December.
    FDataInicial = StartOfTheYear(ano);
    FDataFinal = EndOfTheYear(ano);
    // Replaces the date by its four-digit year, which is what the report shows and what the next
    // line converts. It has to come after ParamData has read the parameter as a date.
    RepParam("pAnoBase", FormatDateTime("yyyy", ano));
    FAnoBase = StrToInt(RepParam("pAnoBase"));

    FSimples = std::make_unique<TnUtilSimplesFederal>();
    Rep()->MsgConfigurar({"Mensagem"});
    // Gives at most one row per operation from 1 to 6, already summed over the year. Under
    // kGrupos, operations 4 to 6 are the deductions.
    FSqlReceita = "select CODIGOOPERACAOFIS, SUM(VALORTOTAL) VALORTOTAL from TOTALSIMPLESFEDERAL "
                  "where CODIGOEMPRESA = :pCodigoEmpresa and CODIGOOPERACAOFIS between " +
                  Nutil::ValorParaSQL(Variant(1)) + " and " + Nutil::ValorParaSQL(Variant(6)) +
                  " and DATATOTAL between :pDataInicial and :pDataFinal " +
                  "group by CODIGOOPERACAOFIS " + "order by CODIGOOPERACAOFIS ";
}

void TfrFederalSimplesRevenue::DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) {
    // The cursor has a row an establishment: each company once.
    totais.Grupo("CODIGOEMPRESA", linhas.FieldByName("CODIGOEMPRESA"), [this] { ImprimirEmpresa(); });
}

// Finds the start and the kind of the option still open after the last row read; the caller counts
// the months. Returns false with both at 0 when there is no row or when the last change closed the
// option.
bool TfrFederalSimplesRevenue::CalcularMesesOpcao(int empresa, TDateTime& inicio, int& tipo) {
    // FDataFinal falls on 31 December and one day is taken off, so the rows read are those dated
    // up to 30 December.
    Nutildb::ExecutarOuAtualizar(curOpcao, kSqlOpcoes, {empresa, Variant::FromDate(IncDay(FDataFinal, -1))});
    inicio = 0;
    tipo = 0;
    const TField* data = curOpcao->FieldByName("DATASIMPLESFEDERAL");
    const TField* apura = curOpcao->FieldByName("APURASIMPLESFEDERAL");
    const TField* tipoEmpresa = curOpcao->FieldByName("TIPOEMPRESA");
    for (curOpcao->First(); !curOpcao->Eof(); curOpcao->Next()) {
        if (apura->AsInteger() == 1) {
            if (inicio == 0) {
                // DateOf drops the time before the day is tested. An option of 15/03 gives 01/04,
                // while one of 01/03 keeps 01/03.
                const TDateTime d = DateOf(data->AsDateTime());
                // An option taken during a month counts from the next one.
                inicio = DayOf(d) == 1 ? d : StartOfTheMonth(IncMonth(d, 1));
                tipo = tipoEmpresa->AsInteger();
            } else if (tipoEmpresa->AsInteger() != tipo) {
                // A change of kind while the option is open keeps the first start date, so the
                // months go on counting from there under the newer kind.
                tipo = tipoEmpresa->AsInteger();
            }
        } else if (apura->AsInteger() == 0) {
            // Clearing the start lets a later row with 1 open a new option with its own date. Rows
            // with values other than 0 and 1 change nothing.
            inicio = 0;
            tipo = 0;
        }
    }
    return inicio != 0 || tipo != 0;
}

void TfrFederalSimplesRevenue::ImprimirEmpresa() {
    TnClientDataSet* cursor = CursorPrincipal();
    const int empresa = cursor->FieldByName("CODIGOEMPRESA")->AsInteger();
    const std::string nome = cursor->FieldByName("NOMEEMPRESA")->AsString();
    // The same object serves all companies, so its company and period are set again before each
    // search.
    FSimples->SetCodigoEmpresa(empresa);
    FSimples->SetDataInicial(FDataInicial);
    FSimples->SetDataFinal(FDataFinal);
    const TDateTime dataOpcao = FSimples->ProcurarDataOpcao(FDataFinal);
    if (dataOpcao == 0) {
        Rep()->MsgMensagem(0, Vexfuncoes_u::CriarTextoItemEmpresa(cursor, false) +
                                  " - Não foi possível obter a data de opção da empresa.");
        return;
    }
    TDateTime inicio = 0;
    int tipoOpcao = 0;
    if (!CalcularMesesOpcao(empresa, inicio, tipoOpcao)) {
        Rep()->MsgMensagem(0, FormatFloat("0000", empresa) + "  " + nome + " - " +
                                  "Empresa não é mais optante pelo Simples Federal!");
        return;
    }
    // An option opened in an earlier year spans more than this one, so the count is held at 12,
    // which below stands for the whole year.
    const int meses = std::min(Vexfuncoes_u::MonthsBetween(inicio, FDataFinal), 12);

    Nutildb::ExecutarOuAtualizar(curReceita, FSqlReceita,
                                 {empresa, Variant::FromDate(FDataInicial), Variant::FromDate(FDataFinal)});
    const TField* operacao = curReceita->FieldByName("CODIGOOPERACAOFIS");
    const TField* valor = curReceita->FieldByName("VALORTOTAL");
    TnTotalizador receita(curReceita.get());
    // The lambda may keep g by reference because it names an element of the static kGrupos, not a
    // copy made in the loop. The field pointers read whichever row is current when Somar runs.
    for (const TGrupoReceita& g : kGrupos)
        receita.Coluna(g.Variavel, [&g, operacao, valor] { return g.Do(operacao->AsInteger()) ? valor->AsFloat() : 0; },
                       kFormato);
    // Deductions enter with a minus sign here but with their own sign in R6: 1000 in operation 1,
    // 500 in 2 and 200 in 4 give R6 200,00 and R7 1.300,00. The returned column number is used
    // below to read this sum.
    const int total = receita.Coluna(
        kVariavelTotal, [operacao, valor] { return kGrupos[3].Do(operacao->AsInteger()) ? -valor->AsFloat() : valor->AsFloat(); },
        kFormato);
    for (curReceita->First(); !curReceita->Eof(); curReceita->Next()) receita.Somar();
    // The sums are complete only after the loop, and they must be in the report parameters before
    // the company's band is printed.
    receita.MostrarGeral(*GetParams());

    // A whole year under the option takes the kind of the option in force
    // at the year's end; a part of it, the kind of the option it opened.
    const int tipo = meses == 12 ? Nutil::VarToIntDef(nDMSQLDataSet->PegarValorCampo(
                                                         "OPCAOSIMPLESFEDERAL", "TIPOEMPRESA",
                                                         "CODIGOEMPRESA = " + Nutil::ValorParaSQL(Variant(empresa)) +
                                                             " and DATASIMPLESFEDERAL = " +
                                                             Nutil::ValorParaSQL(Variant::FromDate(DateOf(dataOpcao)))),
                                                     0)
                                 : tipoOpcao;
    // Every kind other than kTipoME prints as EPP, here and in the titles of the final list.
    RepParam("R2", tipo == Nutilsimplesfederal_u::kTipoME ? "ME" : "EPP");
    // TemLimite comes first, so a limit is asked only for kinds that have one. The limit depends
    // on the year, the months under the option and the kind, and a total equal to it already puts
    // the company on the list.
    if (Nutilsimplesfederal_u::TemLimite(tipo) &&
        // The total as printed, in cents: a sum of cents that prints the
        // limit reaches it.
        RoundTo(receita.TotalGeral(total), 2) >= Nutilsimplesfederal_u::LimiteReceita(FAnoBase, meses, tipo))
        cdsLimites->AppendRecord({empresa, nome, tipo});
    // The line is printed whether or not the company went to the list of limits.
    RepPrintSection(kBandaEmpresa);
}

void TfrFederalSimplesRevenue::Finalizar() {
    if (!cdsLimites->IsEmpty()) ImprimirLimites();
}

void TfrFederalSimplesRevenue::ImprimirLimites() {
    // The kind leads the index so that each kind forms one unbroken run of rows and gets a single
    // title; name or code only orders the companies within it.
    cdsLimites->SetIndexFieldNames(std::string("TIPOEMPRESA;") + (FOrdemPorNome ? "NOMEEMPRESA" : "CODIGOEMPRESA"));
    const TField* codigo = cdsLimites->FieldByName("CODIGOEMPRESA");
    const TField* nome = cdsLimites->FieldByName("NOMEEMPRESA");
    TField* tipo = cdsLimites->FieldByName("TIPOEMPRESA");
    TnTotalizador lista(cdsLimites.get());
    lista.Grupo("TIPOEMPRESA", tipo, [this, tipo] {
        RepParam("R1", tipo->AsInteger() == Nutilsimplesfederal_u::kTipoME
                           ? "Empresas que Ultrapassaram o Limite de ME"
                           : "Empresas que Ultrapassaram o Limite de EPP");
        RepPrintSection(kBandaTitulo);
    });
    for (cdsLimites->First(); !cdsLimites->Eof(); cdsLimites->Next()) {
        // The title and the company's line share R1, so a new kind's title has to be dealt with
        // before R1 is filled for the row.
        lista.IniciarLinha();
        // Codes are padded to four digits, so 7 prints as "0007".
        RepParam("R1", FormatFloat("0000", codigo->AsInteger()) + "  " + nome->AsString());
        RepPrintSection(kBandaLista);
        lista.FinalizarLinha();
    }
}
