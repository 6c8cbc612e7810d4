/*
 * Validates the period, loads one year's revenue into an in-memory table, then prints one band for
 * each row of the main cursor. Iniciar does all the reading up front and leaves CdsDados indexed
 * by company; ImprimirLinha only looks the current company up there and runs no query. The month
 * number as text ties the steps together, as it names the table's column and, after an R, the
 * report parameter. Liberar drops what Iniciar set up.
 */
#include "frFederalRevenue.h"

#include "DateUtils.h"
#include "Exception.h"
#include "Nutildb.h"
#include "Nutilinclusao.h"
#include "SysUtils.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

namespace frFederalRevenue {

namespace {

constexpr int kBandaEmpresa = 9;
constexpr int kCodigoOperacaoFaturamento = 501;
constexpr const char* kMascara = "##,###,##0.00";

// Month 3 gives column "3" in CdsDados and parameter "R3" on the band, so loading and printing
// must both go through this name.
std::string Mes(int n) { return IntToStr(static_cast<std::int64_t>(n)); }

}  // namespace

void TfrFederalRevenue::DoParamChange(TObject*, TnpqParamItem*) {}
void TfrFederalRevenue::DoParamEnter(TObject*, TnpqParamItem*) {}
void TfrFederalRevenue::DoParamExit(TObject*, TnpqParamItem*) {}

TnrwNomesUsados TfrFederalRevenue::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pCompetInicial", "pCompetFinal", "CodigoEmpresa"};
    n.Bandas = {kBandaEmpresa};
    for (int m = 1; m <= 12; ++m) n.Variaveis.push_back("R" + Mes(m));
    return n;
}

void TfrFederalRevenue::DoAfterSection(TObject* Sender, int Section) {
    // FCabecalho exists only between the end of Iniciar and Liberar; outside that span the event
    // does nothing.
    if (Section == 1 && FCabecalho) FCabecalho->ImpressaoCabecalho(Sender);
}

void TfrFederalRevenue::Iniciar() {
    // The band's labels show the company's code and name from these columns:
    // a cursor without them fails here, before anything is read.
    fldCodigoEmpresa = CursorPrincipal()->FieldByName("CodigoEmpresa");
    fldNomeEmpesa = CursorPrincipal()->FieldByName("NomeEmpresa");
    CarregarParametros();
    // Whole dates are compared, so 20/03 to 10/03 is refused even within one month; equal dates
    // pass.
    if (FDataInicial > FDataFinal) throw Exception("A Data Inicial deve ser menor que a Data Final!");
    // The columns carry no year: December 2014 and December 2015 would both land in column "12".
    if (YearOf(FDataInicial) != YearOf(FDataFinal))
        throw Exception("A competência inicial e final deverá compreender o mesmo ano");
    CriarTabelaMeses();
    CarregarFaturamento();
    FCabecalho = std::make_unique<TnCabecalhoRelatorio>(
        Rep(), TnOpcoesCabecalho{.Bandas = {8, 8}, .BandaColunas = -1, .Numero2 = 1, .Numero3 = 1,
                                 .Estabelecimentos = Trim(GetParams()->GetValues("pCodigoEstab"))});
    Ligar(Rep()->AfterSection, &TfrFederalRevenue::DoAfterSection);
}

void TfrFederalRevenue::CarregarParametros() {
    TnpqPowerParam* p = GetParams();
    FDataInicial = ParamData("pCompetInicial");
    FDataFinal = ParamData("pCompetFinal");
    FCodigoEmpresa = Trim(p->GetValues("CodigoEmpresa"));
    FCodigoEstab = Trim(p->GetValues("pCodigoEstab"));
}

void TfrFederalRevenue::CriarTabelaMeses() {
    CdsDados = std::make_unique<TnClientDataSet>();
    CdsDados->FieldDefs().Add("CodigoEmpresa", TFieldType::ftFloat);
    for (int m = 1; m <= 12; ++m) CdsDados->FieldDefs().Add(Mes(m), TFieldType::ftFloat);
    CdsDados->CreateDataSet();
    // FindKey searches through this index, both while loading and while printing.
    CdsDados->SetIndexFieldNames("CodigoEmpresa");
}

// The company and establishment lists reach the text only as the validated
// numbers of their conditions, each with its own connective; the dates and
// the operation code are bound.
void TfrFederalRevenue::CarregarFaturamento() {
    std::string sql =
        "select CODIGOEMPRESA , EXTRACT(MONTH FROM DATAINICIAL) MES , sum(coalesce(VALORTOTAL, 0)) VALOR from TOTALCFOP "
        "Where DATAINICIAL between :pDataInicial and :pDataFinal and CODIGOOPERACAOFIS = :pCodigoOperacaoFis ";
    sql += Nutilinclusao::FilterInterval("CODIGOEMPRESA", FCodigoEmpresa, Nutilinclusao::tiNumero, true, 1);
    // An empty list adds no condition, so every establishment of the company is summed.
    if (!FCodigoEstab.empty())
        sql += Nutilinclusao::FilterInterval("CODIGOESTAB", FCodigoEstab, Nutilinclusao::tiNumero, true, 1);
    sql += std::string("group by ") + "CODIGOEMPRESA " + ", EXTRACT(MONTH FROM DATAINICIAL) " + "order by " +
           "CODIGOEMPRESA " + ", EXTRACT(MONTH FROM DATAINICIAL) ";
    // The values follow the order of the placeholders in the text. The range is widened to whole
    // months: 01/03/2015 to 15/08/2015 is queried as 01/03 to 31/08.
    const TVariantArray valores = {Variant::FromDate(StartOfTheMonth(DateOf(FDataInicial))),
                                   Variant::FromDate(DateOf(EndOfTheMonth(FDataFinal))),
                                   kCodigoOperacaoFaturamento};
    TnClientDataSetPtr faturamento = Nutildb::ExecutarSQL(sql, valores, true, false, -1, "", nullptr, true);
    TField* empresa = faturamento->FieldByName("CODIGOEMPRESA");
    TField* mes = faturamento->FieldByName("MES");
    TField* valor = faturamento->FieldByName("VALOR");
    for (faturamento->First(); !faturamento->Eof(); faturamento->Next()) {
        // The query gives one row per company and month. A company with January, March and
        // December is appended once and then edited twice, keeping a single row.
        if (CdsDados->FindKey({empresa->AsInteger()})) CdsDados->Edit();
        else CdsDados->Append();
        CdsDados->FieldByName("CODIGOEMPRESA")->SetAsFloat(empresa->AsInteger());
        // Months without a row stay null and read as 0 when printed.
        CdsDados->FieldByName(mes->AsString())->SetAsFloat(valor->AsFloat());
        CdsDados->Post();
    }
}

void TfrFederalRevenue::ImprimirLinha() {
    // FindKey also positions CdsDados on the company's row, which ImprimirEmpresa then reads.
    if (CdsDados->FindKey({fldCodigoEmpresa->AsInteger()})) ImprimirEmpresa();
    else ImprimirEmpresaSemValor();
}

void TfrFederalRevenue::ImprimirEmpresa() {
    for (int m = 1; m <= 12; ++m)
        GetParams()->SetValues("R" + Mes(m), FormatFloat(kMascara, CdsDados->FieldByName(Mes(m))->AsFloat()));
    RepPrintSection(kBandaEmpresa);
}

void TfrFederalRevenue::ImprimirEmpresaSemValor() {
    // The parameters keep their values between lines, so without this the previous company's
    // months would print again.
    for (int m = 1; m <= 12; ++m) GetParams()->SetValues("R" + Mes(m), FormatFloat(kMascara, 0));
    RepPrintSection(kBandaEmpresa);
}

void TfrFederalRevenue::Liberar() {
    FCabecalho.reset();
    CdsDados.reset();
    Desligar(Rep()->AfterSection);
    fldCodigoEmpresa = nullptr;
    fldNomeEmpesa = nullptr;
}

}  // namespace frFederalRevenue

using frFederalRevenue::TfrFederalRevenue;
NRW_REGISTRAR_CLASSE(TfrFederalRevenue)
