/*
 * Prints one year of an establishment's amounts by month, in three parts: complementary values of
 * entries by state, tax paid on interstate entries, and the substitution debit of exits. Each part
 * runs its statement through Consultar, turns the rows into an in-memory table with one column a
 * month, and prints it through the variables R1 to R12; a part without rows prints nothing.
 * LerOpcoes has to set FCompetencia before that, as it supplies the year. Apart from the printing,
 * DepoisConfigurar puts a button on the form, whose click fills and runs a separate generator
 * module.
 */
#include "frStdaStatementSP.h"

#include <array>

#include "AoSair.h"
#include "DateUtils.h"
#include "Exception.h"
#include "Nutildb.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnDMPowerParam.h"
#include "TnFrmVisual.h"
#include "Vexfuncoes_u.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrStdaStatementSP)

namespace {

// Band numbers of the report definition. NomesDaDefinicao declares the same six, so a band added
// here belongs there too.
constexpr int kBandaLinhaUF = 9;
constexpr int kBandaTotalUF = 10;
constexpr int kBandaTitulo = 11;
constexpr int kBandaLinha = 12;
constexpr int kBandaFecho = 13;
constexpr int kBandaEspaco = 14;

const char* const kGerador = "TnArqDPGerarArqSTDASP";

// These names are also the field names of the tables made by CriarTabela, and their order is the
// calendar's: month 3 is index 2, "Mar".
const std::array<const char*, 12> kMeses = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun",
                                            "Jul", "Ago", "Set", "Out", "Nov", "Dez"};

// The month's column; nullptr for a number outside 1 to 12.
const char* ColunaDoMes(int mes) { return mes >= 1 && mes <= 12 ? kMeses[static_cast<std::size_t>(mes - 1)] : nullptr; }

// The operation codes written into the statement in place of its %s, in order.
std::string ComCodigos(std::string sql, std::initializer_list<int> codigos) {
    // Each code replaces the first %s still left, so the codes fill the placeholders from left to
    // right: {17105, 17130} turns "in (%s, %s)" into "in (17105, 17130)". Codes beyond the last
    // placeholder are ignored.
    for (int c : codigos) {
        const std::size_t p = sql.find("%s");
        if (p == std::string::npos) break;
        sql.replace(p, 2, IntToStr(c));
    }
    return sql;
}

// Complementary values of the entries (differential rate) by the supplier's
// state and month.
const std::string kSqlEntradasPorUF = ComCodigos(
    "select P.SIGLAESTADO, extract(month from L.DATALCTOFIS) as COMPETENCIA, "
    "sum(coalesce(LC.VALORCOMPL, 0)) as VALOR "
    "from LCTOFISENT L "
    "join LCTOFISENTCOMPL LC on LC.CODIGOEMPRESA = L.CODIGOEMPRESA and LC.CHAVELCTOFISENT = L.CHAVELCTOFISENT "
    "join PESSOA P on P.CODIGOPESSOA = L.CODIGOPESSOA "
    "where L.CODIGOEMPRESA = :pCodigoEmpresa and L.CODIGOESTAB = :pCodigoEstab "
    "and LC.CODIGOOPERACAOFIS in (%s, %s) and extract(year from L.DATALCTOFIS) = :pAno "
    "group by P.SIGLAESTADO, extract(month from L.DATALCTOFIS)",
    {17105, 17130});

// Tax paid to SP on interstate entries: the entries' substitution, then the
// GNRE collected for SP, each by month.
const std::string kSqlEntradaInterestadual = ComCodigos(
    "select extract(month from L.DATALCTOFIS) as COMPETENCIA, sum(coalesce(LST.VALORSUBTRIBUT, 0)) as VALOR "
    "from LCTOFISENT L "
    "join LCTOFISENTSUBTRIBUT LST on LST.CODIGOEMPRESA = L.CODIGOEMPRESA and LST.CHAVELCTOFISENT = L.CHAVELCTOFISENT "
    "where L.CODIGOEMPRESA = :pCodigoEmpresa and L.CODIGOESTAB = :pCodigoEstab and LST.CODIGOOPERACAOFIS = %s "
    "and extract(year from L.DATALCTOFIS) = :pAno "
    "group by extract(month from L.DATALCTOFIS) "
    "union all "
    "select extract(month from G.DATALCTOFIS) as COMPETENCIA, sum(coalesce(G.VALORGNRE, 0)) as VALOR "
    "from GNRESTADUAL G "
    "where G.CODIGOEMPRESA = :pCodigoEmpresa and G.CODIGOESTAB = :pCodigoEstab and G.SIGLAESTADOFAVORECIDO = 'SP' "
    "and extract(year from G.DATALCTOFIS) = :pAno "
    "group by extract(month from G.DATALCTOFIS)",
    {11471});

// Substitution debit of the exits by month: the exits' substitution less
// the entries' of the month and the credit carried from the month before
// (a December credit counts for January); never below zero.
const std::string kSqlSaidaInterna = ComCodigos(
    "select D.COMPETENCIA, D.ANO, D.VALORSAIDAS, D.VALORENTRADAS, D.CREDITOANTERIOR, "
    "case when D.VALORSAIDAS - (D.VALORENTRADAS + D.CREDITOANTERIOR) > 0 "
    "then D.VALORSAIDAS - (D.VALORENTRADAS + D.CREDITOANTERIOR) else 0 end as VALORDEBITO "
    "from (select S.COMPETENCIA, S.ANO, S.VALORSAIDAS, "
    "coalesce((select sum(LE.VALORSUBTRIBUT) from LCTOFISENT E "
    "join LCTOFISENTSUBTRIBUT LE on LE.CODIGOEMPRESA = E.CODIGOEMPRESA and LE.CHAVELCTOFISENT = E.CHAVELCTOFISENT "
    "where E.CODIGOEMPRESA = :pCodigoEmpresa and E.CODIGOESTAB = :pCodigoEstab "
    "and LE.CODIGOOPERACAOFIS in (%s, %s) "
    "and extract(year from E.DATALCTOFIS) = S.ANO and extract(month from E.DATALCTOFIS) = S.COMPETENCIA), 0) "
    "as VALORENTRADAS, "
    "coalesce((select sum(T.VALORTOTAL) from TOTALSUBTRIBUT T "
    "where T.CODIGOEMPRESA = :pCodigoEmpresa and T.CODIGOESTAB = :pCodigoEstab and T.CODIGOOPERACAOFIS = %s "
    "and (case when extract(month from T.DATAINICIAL) = 12 then 1 "
    "else extract(month from T.DATAINICIAL) + 1 end) = S.COMPETENCIA "
    "and (case when extract(month from T.DATAINICIAL) = 12 then extract(year from T.DATAINICIAL) + 1 "
    "else extract(year from T.DATAINICIAL) end) = S.ANO), 0) as CREDITOANTERIOR "
    "from (select extract(month from L.DATALCTOFIS) as COMPETENCIA, extract(year from L.DATALCTOFIS) as ANO, "
    "sum(coalesce(LST.VALORSUBTRIBUT, 0)) as VALORSAIDAS "
    "from LCTOFISSAI L "
    "join LCTOFISSAISUBTRIBUT LST on LST.CODIGOEMPRESA = L.CODIGOEMPRESA and LST.CHAVELCTOFISSAI = L.CHAVELCTOFISSAI "
    "where L.CODIGOEMPRESA = :pCodigoEmpresa and L.CODIGOESTAB = :pCodigoEstab and LST.CODIGOOPERACAOFIS = %s "
    "and extract(year from L.DATALCTOFIS) = :pAno "
    "group by extract(month from L.DATALCTOFIS), extract(year from L.DATALCTOFIS)) S) D "
    "order by D.ANO, D.COMPETENCIA",
    {11404, 11407, 1014, 11402});

const char* const kTituloEntradaInterestadual =
    "Imposto recolhido para SP, por contribuinte paulista optante do Simples Nacional, decorrente de operações de "
    "entrada interestadual conforme Artigo 426-A.";
const char* const kTituloSaidaInterna =
    "Imposto recolhido para SP, por contribuinte paulista optante do Simples Nacional, decorrente de operações de "
    "saída interna de mercadorias sujeitas à ST.";

}  // namespace

TfrStdaStatementSP::~TfrStdaStatementSP() {
    // The form outlives the instance that put the button on it.
    SoltarAcao(FAction, this);
}

TnrwNomesUsados TfrStdaStatementSP::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pCompetencia"};
    n.Bandas = {kBandaLinhaUF, kBandaTotalUF, kBandaTitulo, kBandaLinha, kBandaFecho, kBandaEspaco};
    // R0 carries the state and R1 to R12 the months from January to December; RTexto carries the
    // title of a single-row part.
    n.Variaveis = {"R0", "RTexto"};
    for (int i = 1; i <= 12; ++i) n.Variaveis.push_back("R" + IntToStr(i));
    return n;
}

void TfrStdaStatementSP::DepoisConfigurar(TWinControl* _AParent) {
    // When the parent form is of another type, no button is made and FAction is left untouched.
    auto* form = dynamic_cast<TnFrmVisual*>(GetParentForm(_AParent, true));
    if (!form) return;
    form->CriarToolButton("Configuracao", "Preencher Planilha", 223,
                          TNotifyEvent(this, &TfrStdaStatementSP::ConfiguracaoClick), "F6", 0, -1, true, true, true,
                          nullptr, "");
    // The action is looked up by the button's name with "act" in front, so this must come after
    // CriarToolButton.
    FAction = form->ActionList()->FindAction("actConfiguracao");
    if (FAction) FAction->Enabled = true;
}

// Creates the generator, copies three values from the form into its parameters, lets it show its
// own parameters and then presents the result, if there is one.
void TfrStdaStatementSP::ConfiguracaoClick(TObject*) {
    TComponent* modulo = Nutilform::CriarDM(kGerador, nullptr, "");
    // Guards run in reverse order of declaration: the result window is freed first and the module
    // that holds it last, also when an exception leaves the method.
    auto liberar = AoSair([] { Vexfuncoes_u::DestruirDM(kGerador, ""); });
    auto* gerador = dynamic_cast<TnDMPowerParamTab*>(modulo);
    // A null module and one of another class both end here, as the cast gives null for either; the
    // guard above still runs.
    if (!gerador) throw Exception("O módulo '" + std::string(kGerador) + "' não é um gerador de arquivos");
    // Declared before Inicializar, so a result is released whichever later step fails. FreeAndNil
    // does nothing when Resultado is null.
    auto semJanela = AoSair([gerador] { FreeAndNil(gerador->Resultado); });
    gerador->Inicializar();
    // The values the form holds now, not those of the last print.
    TnpqPowerParam* tela = GetParams();
    TnpqPowerParam* p = gerador->Params();
    p->Param("pCodigoEmpresa")->SetAsString(Trim(tela->EdFindFieldControl("pCodigoEmpresa")->GetAsString()));
    p->Param("pCodigoEstab")->SetAsString(Trim(tela->EdFindFieldControl("pCodigoEstab")->GetAsString()));
    // The names differ between the two sides: the form's pCompetencia fills the generator's
    // pCompet, as a date and not as text.
    p->Param("pCompet")->SetAsDate(tela->EdFindFieldControl("pCompetencia")->GetAsDate());
    p->DisplayParamsLoad(nullptr);
    // Resultado can still be null after the parameters were shown; then there is nothing to
    // present.
    if (gerador->Resultado) gerador->Resultado->Apresentar();
}

// Only the year of this date matters to the statements: 15/03/2025 prints all of 2025.
void TfrStdaStatementSP::LerOpcoes() { FCompetencia = ParamData("pCompetencia"); }

// Months never written stay null and read as 0 through AsFloat, so a record needs values only for
// the months that have them.
TnClientDataSetPtr TfrStdaStatementSP::CriarTabela(bool comUF) {
    auto tabela = std::make_unique<TnClientDataSet>();
    if (comUF) tabela->FieldDefs().Add("UF", TFieldType::ftString, 2);
    for (const char* mes : kMeses) tabela->FieldDefs().Add(mes, TFieldType::ftFloat);
    tabela->CreateDataSet();
    // FindKey in ImprimirEntradasPorUF searches on this index; it also makes the states print in
    // alphabetical order.
    if (comUF) tabela->SetIndexFieldNames("UF");
    return tabela;
}

TnClientDataSetPtr TfrStdaStatementSP::Consultar(const std::string& sql) const {
    // The values follow the order in which all three statements first name their parameters:
    // company, establishment, year.
    return Nutildb::ExecutarSQL(sql, {CodigoEmpresa(), CodigoEstab(), YearOf(FCompetencia)}, false);
}

// Reads the current record, so the caller must have positioned the table first.
void TfrStdaStatementSP::EscreverMeses(TnClientDataSet& tabela) {
    double valores[12];
    for (int i = 0; i < 12; ++i) valores[i] = tabela.FieldByName(kMeses[static_cast<std::size_t>(i)])->AsFloat();
    EscreverMeses(valores);
}

// valores must hold twelve numbers; index 0 goes to R1, January.
void TfrStdaStatementSP::EscreverMeses(const double* valores) {
    TnpqPowerParam* p = GetParams();
    for (int i = 0; i < 12; ++i) p->SetValues("R" + IntToStr(i + 1), TnImpressorBlocos::Valor(valores[i]));
}

void TfrStdaStatementSP::ImprimirBlocos() {
    ImprimirEntradasPorUF();
    // Entries with substitution and GNRE collections of one month both
    // count for it.
    ImprimirLinhaMeses(kSqlEntradaInterestadual, "VALOR", true, kTituloEntradaInterestadual);
    // This statement is grouped by month within one year, so it gives at most one row a month and
    // nothing has to be added up. With exits of 500, entries of 300 and a carried credit of 50 the
    // debit is 150; with exits of 300 it is 0. January takes its credit from December of the year
    // before, and a month without exits has no row.
    ImprimirLinhaMeses(kSqlSaidaInterna, "VALORDEBITO", false, kTituloSaidaInterna);
}

void TfrStdaStatementSP::ImprimirEntradasPorUF() {
    // Holds one record a state: rows for MG in months 1 and 3 become a single MG record with Jan
    // and Mar filled.
    const TnClientDataSetPtr tabela = CriarTabela(true);
    {
        // The inner block frees the query's dataset before printing starts; only the table is
        // needed from there on.
        TnClientDataSetPtr ds = Consultar(kSqlEntradasPorUF);
        TField* fUF = ds->FieldByName("SIGLAESTADO");
        TField* fMes = ds->FieldByName("COMPETENCIA");
        TField* fValor = ds->FieldByName("VALOR");
        for (ds->First(); !ds->Eof(); ds->Next()) {
            const std::string uf = fUF->AsString();
            // FindKey moves to the state's record when it exists, so Edit changes that one;
            // otherwise a new record starts with its state. As the statement groups by state and
            // month, no month is written twice.
            if (tabela->FindKey({uf})) {
                tabela->Edit();
            } else {
                tabela->Append();
                tabela->FieldByName("UF")->SetAsString(uf);
            }
            // A month number outside 1 to 12 gives no column: the value is skipped, yet the record
            // is still posted.
            if (const char* coluna = ColunaDoMes(fMes->AsInteger())) tabela->FieldByName(coluna)->SetAsFloat(fValor->AsFloat());
            tabela->Post();
        }
    }
    // Without rows the total is left out as well.
    if (!tabela->IsEmpty()) {
        TnpqPowerParam* p = GetParams();
        double totais[12] = {};
        for (tabela->First(); !tabela->Eof(); tabela->Next()) {
            p->SetValues("R0", tabela->FieldByName("UF")->AsString());
            EscreverMeses(*tabela);
            // Asked before the row prints, as printing uses up the space being measured, and acted
            // on only afterwards: the row still goes out on this page, which is then marked as
            // ended.
            const bool cabe = Rep()->DelphiCanPrintSection({kBandaLinhaUF, 2});
            RepPrintSection(kBandaLinhaUF);
            if (!cabe) Rep()->SetCSLIsPageEnd(true);
            for (int i = 0; i < 12; ++i) totais[i] += tabela->FieldByName(kMeses[static_cast<std::size_t>(i)])->AsFloat();
        }
        // The totals reuse R1 to R12, so they can be written only after the last state has
        // printed.
        EscreverMeses(totais);
        const bool cabe = Rep()->DelphiCanPrintSection({kBandaTotalUF, 2});
        RepPrintSection(kBandaTotalUF);
        if (!cabe) Rep()->SetCSLIsPageEnd(true);
    }
}

// Folds all rows of the statement into one record and prints it under titulo. somar tells whether
// rows of the same month are added or the later one replaces the earlier.
void TfrStdaStatementSP::ImprimirLinhaMeses(const std::string& sql, const char* campo, bool somar,
                                            const std::string& titulo) {
    const TnClientDataSetPtr tabela = CriarTabela(false);
    {
        TnClientDataSetPtr ds = Consultar(sql);
        TField* fMes = ds->FieldByName("COMPETENCIA");
        TField* fValor = ds->FieldByName(campo);
        for (ds->First(); !ds->Eof(); ds->Next()) {
            // The first row creates the only record and every later one edits it; Post leaves the
            // table positioned on it.
            if (tabela->IsEmpty())
                tabela->Append();
            else
                tabela->Edit();
            if (const char* coluna = ColunaDoMes(fMes->AsInteger())) {
                TField* f = tabela->FieldByName(coluna);
                // With somar, a substitution of 100 and a GNRE of 40 in March give 140 in Mar. The
                // first addition starts from a null field, which reads as 0.
                f->SetAsFloat((somar ? f->AsFloat() : 0.0) + fValor->AsFloat());
            }
            tabela->Post();
        }
    }
    // Any row creates the record, so a year whose amounts are all zero still prints its line.
    if (!tabela->IsEmpty()) {
        Blocos().ImprimirSeCouber(kBandaEspaco);
        GetParams()->SetValues("RTexto", titulo);
        RepPrintSection(kBandaTitulo);
        tabela->First();
        EscreverMeses(*tabela);
        // The same page check as for the state rows: measured before the line prints, applied
        // after it.
        const bool cabe = Rep()->DelphiCanPrintSection({kBandaLinha, 2});
        RepPrintSection(kBandaLinha);
        if (!cabe) Rep()->SetCSLIsPageEnd(true);
        RepPrintSection(kBandaFecho);
    }
}
