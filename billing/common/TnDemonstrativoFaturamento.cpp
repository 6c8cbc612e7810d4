/*
 * Prints a month-by-month revenue statement for each company of a cursor, as the shared part that
 * a concrete model completes. Iniciar checks and stores the parameters once; then for each company
 * IniciarPassagem builds one row per month in cdsDados, and Linhas hands those rows on to be
 * printed by ImprimirLinha. FimDaPassagem closes the company with the TOTAL row and the
 * signatures. FLayout decides the columns, their masks and their totals, while LerFontes reads the
 * amounts of the month held in FPeriodoIni and FPeriodoFin.
 */
#include "TnDemonstrativoFaturamento.h"

#include "DateUtils.h"
#include "Exception.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "TnCondicaoSql.h"
#include "TnTotalizador.h"
#include "Vexfuncoes_u.h"

using namespace rtl;

namespace {

// Month rows and the TOTAL row share this band, so both must fill the same variables.
constexpr int kBandaLinha = 11;

// The EFD documents with a revenue-form text: the table, its date and its
// value.
struct TRamo {
    const char* Tabela;
    const char* Data;
    const char* Valor;
};
// LerFontes also names CODIGOEMPRESA, CODIGOESTAB and FORMAFATURAMENTO in these tables, so a table
// added here needs those columns too.
const TRamo kRamos[] = {{"EFDF100DEMAISDOC", "DATALCTOFIS", "VALOROPER"},
                        {"EFDUNIDIMOBVENDIDA", "COMPRECEB", "VLTOTREC"},
                        {"EFDINCORPIMOBRET", "DATALCTOFIS", "RECRECEBRET"}};

}  // namespace

TnDemonstrativoFaturamento::TnDemonstrativoFaturamento(TnrwReport* rep) : TnListagem(rep) {
    // Both members are still null at this point: Iniciar creates the header and the first
    // company's pass creates the dataset.
    Passada().Possuir(FCabecalho);
    Passada().Possuir(cdsDados);
}

std::string TnDemonstrativoFaturamento::DescricaoMes(int mes) { return Vexfuncoes_u::DescricaoMes(mes); }

void TnDemonstrativoFaturamento::Iniciar() {
    // The declared checks (the revenue kind, the partner) before the dates'.
    ConferirParametros();
    FDataInicial = ParamData("pCompetInicial");
    if (FDataInicial == 0) throw Exception("Data inicial inválida.");
    const TDateTime fim = ParamData("pCompetFinal");
    if (fim == 0) throw Exception("Data final inválida.");
    // The end is widened before the comparison, so 15/03 to 01/03 of one year passes as 15/03 to
    // 31/03.
    FDataFinal = EndOfTheMonth(fim);
    if (FDataInicial > FDataFinal) throw Exception("Data inicial deve ser inferior a data final.");
    FIncluirLogo = ParamInteiro("pIncluirLogo", 0) == 1;
    FAssContador = ParamInteiro("pAssinCont", 0) == 1;
    // Any positive number turns this on, while the two flags above need exactly 1.
    FAssSocio = ParamInteiro("pAssinSocio", 0) > 0;
    FModelo = ParamInteiro("pModelo", 1);
    FTipoFaturamento = ParamInteiro("pTipoFaturamento", 0);
    FCodigoCont = Trim(RepParam("pCodigoCont"));
    // The layout and the signatures show the end of the last month.
    RepParam("pCompetFinal", DateToStr(FDataFinal));
    FCabecalho = std::make_unique<TnCabecalhoRelatorio>(
        Rep(), TnOpcoesCabecalho{.Opcao1 = FIncluirLogo, .Bandas = {9, 9, 8}, .BandaColunas = 10, .Numero2 = 1,
                                 .Numero3 = 1, .Estabelecimentos = Trim(RepParam("pCodigoEstab"))});
    Ligar(Rep()->AfterSection, &TnDemonstrativoFaturamento::DoAfterSection);
    Rep()->MsgConfigurar({"Mensagem"});
    // Runs last, so a model's own start can rely on the dates, flags and header set above.
    IniciarDemonstrativo();
}

// Undoes the link made in Iniciar, so the report no longer calls into this object.
void TnDemonstrativoFaturamento::Liberar() { Desligar(Rep()->AfterSection); }

void TnDemonstrativoFaturamento::DoAfterSection(TObject* Sender, int Section) {
    if (Section == TnrwReport::PageHeaderBand && FCabecalho) FCabecalho->ImpressaoCabecalho(Sender);
}

// The company's months: a row each, its figures null until a source adds
// to them.
void TnDemonstrativoFaturamento::IniciarPassagem() {
    TnClientDataSet* cursor = CursorPrincipal();
    FCodigoEmpresa = cursor->FieldByName("CODIGOEMPRESA")->AsInteger();
    FNomeEmpresa = cursor->FieldByName("NOMEEMPRESA")->AsString();
    std::vector<TFieldDef> defs = {{"Data", TFieldType::ftDate, 0}};
    for (const TFieldDef& d : CamposDoMes()) defs.push_back(d);
    std::vector<std::vector<Variant>> linhas;
    for (int ano = YearOf(FDataInicial); ano <= YearOf(FDataFinal); ++ano) {
        // Only the first and last years are cut short: 11/2023 to 02/2024 gives months 11 to 12,
        // then 1 to 2, four rows. The day of the initial date plays no part, as each row starts on
        // day 1.
        const int de = ano == YearOf(FDataInicial) ? MonthOf(FDataInicial) : 1;
        const int ate = ano == YearOf(FDataFinal) ? MonthOf(FDataFinal) : 12;
        for (int mes = de; mes <= ate; ++mes) {
            // LerFontes binds these two fields, so they must hold the row's month before
            // CarregarMes is called.
            FPeriodoIni = EncodeDate(ano, mes, 1);
            FPeriodoFin = EndOfTheMonth(FPeriodoIni);
            // Values go by position: the date at 0, then the fields in the order CamposDoMes gives
            // them.
            std::vector<Variant> linha(defs.size());
            linha[0] = Variant::FromDate(FPeriodoIni);
            CarregarMes(linha);
            linhas.push_back(std::move(linha));
        }
    }
    if (!cdsDados) cdsDados = std::make_unique<TnClientDataSet>();
    cdsDados->Carregar(defs, std::move(linhas));
    FCabecalho->Executar(FCodigoEmpresa);
    FLayout = cdsDados->IsEmpty() ? nullptr : Layout();
    // Without a layout Linhas returns null and no TOTAL is printed, but FimDaPassagem can still
    // print the signatures.
    if (!FLayout) return;
    RepParam("pTitulo", FLayout->Titulo);
    LimparParams();
    for (const TColuna& c : FLayout->Colunas)
        if (!c.VariavelLegenda.empty()) RepParam(c.VariavelLegenda, c.Legenda);
}

TnClientDataSet* TnDemonstrativoFaturamento::Linhas() { return FLayout ? cdsDados.get() : nullptr; }

void TnDemonstrativoFaturamento::DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) {
    FColunasTotal.clear();
    for (const TColuna& c : FLayout->Colunas)
        FColunasTotal.push_back(totais.Coluna("", [&linhas, &c] { return c.Valor(linhas); }, c.Mascara));
}

void TnDemonstrativoFaturamento::ImprimirLinha() {
    const TDateTime data = cdsDados->FieldByName("Data")->AsDateTime();
    RepParam("RMes", DescricaoMes(MonthOf(data)));
    RepParam("RAno", IntToStr(static_cast<std::int64_t>(YearOf(data))));
    for (const TColuna& c : FLayout->Colunas) {
        const double v = c.Valor(*cdsDados);
        // A column's own text function takes precedence over its mask.
        RepParam(c.Variavel, c.Texto ? c.Texto(v) : FormatFloat(c.Mascara, v));
    }
    RepPrintSection(kBandaLinha);
}

// The TOTAL of the printed columns, then the signatures of a company with
// months (whatever model it was printed in).
void TnDemonstrativoFaturamento::FimDaPassagem() {
    if (FLayout) {
        std::vector<double> somas;
        // Read in column order, so that somas[i] belongs to Colunas[i] below.
        for (int c : FColunasTotal) somas.push_back(Totais()->TotalGeral(c));
        LimparParams();
        RepParam("RMes", "TOTAL");
        RepParam("RAno", "");
        for (std::size_t i = 0; i < FLayout->Colunas.size(); ++i) {
            const TColuna& c = FLayout->Colunas[i];
            // TextoTotal receives all the sums, so a total can be derived from other columns, as a
            // ratio must be; failing that, the column's own sum is written as in a month row.
            RepParam(c.Variavel, c.TextoTotal ? c.TextoTotal(somas)
                                                    : c.Texto   ? c.Texto(somas[i])
                                                                : FormatFloat(c.Mascara, somas[i]));
        }
        RepPrintSection(kBandaLinha);
    }
    if ((FAssContador || FAssSocio) && cdsDados && !cdsDados->IsEmpty()) {
        LimparParams();
        ImprimirAssinaturas();
    }
}

void TnDemonstrativoFaturamento::LimparParams() {
    // Blanks R1 to R8 so that a layout with fewer columns, or the signatures, don't show text left
    // by an earlier row. RMes and RAno are not touched.
    for (int i = 1; i <= 8; ++i) RepParam("R" + IntToStr(i), "");
}

void TnDemonstrativoFaturamento::MensagemAssinatura(const std::string& texto) {
    // The mask pads the company code to four digits: 7 prints as 0007.
    if (!texto.empty())
        Rep()->MsgMensagem(1, "Empresa: " + FormatFloat("0000", FCodigoEmpresa) + " " + FNomeEmpresa + " - " + texto);
}

// The union of the sources, each summed by day (TOTALCFOP by its period)
// and code, its values bound: an EFD document counts under every code whose
// digits its revenue-form text holds.
TnClientDataSetPtr TnDemonstrativoFaturamento::LerFontes(const std::vector<int>& codigos, bool totalCfop) const {
    const auto estabs = Nutilinclusao::LerLista(Trim(RepParam("pCodigoEstab")));
    std::vector<std::string> partes;
    TVariantArray valores;
    int n = 0;
    auto ramo = [&](const std::string& sql, const std::string& empresa, const std::string& data,
                    const std::string& codigo, const std::string& estab, const std::string& fim) {
        // Each branch gets its own marker prefix (f0_, f1_ and so on), which keeps the names
        // distinct once the branches are joined in one statement.
        provedores::TCondicao c("f" + IntToStr(n++) + "_");
        c.Adicionar(empresa + " = " + c.Marca(Variant(FCodigoEmpresa)));
        // The markers in the order they stand in the text.
        const std::string de = c.Marca(Variant::FromDate(FPeriodoIni));
        // DateOf drops the time of day that EndOfTheMonth leaves on the last day.
        c.Adicionar(data + " between " + de + " and " + c.Marca(Variant::FromDate(DateOf(FPeriodoFin))));
        c.Lista(codigo, Nutilinclusao::Codigos(codigos));
        c.Lista(estab, estabs);
        partes.push_back(sql + c.Sql() + fim);
        // Appended branch by branch, in the same order as partes, so values and markers line up in
        // the joined text.
        valores.insert(valores.end(), c.Valores().begin(), c.Valores().end());
    };
    if (totalCfop)
        ramo("select DATAINICIAL, DATAFINAL, CODIGOOPERACAOFIS, cast(SUM(VALORTOTAL) as numeric(14,2)) SOMA from TOTALCFOP",
             "CODIGOEMPRESA", "DATAINICIAL", "CODIGOOPERACAOFIS", "CODIGOESTAB",
             " group by DATAINICIAL, DATAFINAL, CODIGOOPERACAOFIS");
    for (const TRamo& r : kRamos) {
        const std::string data = std::string("E.") + r.Data;
        // The date is selected twice to match the start and end columns of the TOTALCFOP branch,
        // since a union needs the same number of columns in each branch.
        ramo("select " + data + ", " + data + ", O.CODIGOOPERACAOFIS, cast(SUM(E." + r.Valor +
                 ") as numeric(14,2)) SOMA FROM OPERACAOFIS O JOIN " + r.Tabela +
                 " E ON E.FORMAFATURAMENTO LIKE '%'||CAST(O.CODIGOOPERACAOFIS AS VARCHAR(10))||'%'",
             "E.CODIGOEMPRESA", data, "O.CODIGOOPERACAOFIS", "E.CODIGOESTAB",
             " group by " + data + ", O.CODIGOOPERACAOFIS");
    }
    std::string sql;
    // "union all" keeps equal rows: two tables with 100.00 on the same day and code both count,
    // where a plain union would merge them.
    for (std::size_t i = 0; i < partes.size(); ++i) sql += (i ? " union all " : "") + partes[i];
    // Sorts the whole union by position, as the date columns have different names in the branches.
    return Nutildb::ExecutarSQL(sql + " ORDER BY 1, 2, 3", valores);
}
