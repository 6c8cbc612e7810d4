/*
 * Prints real-estate units one by one with the monthly revenue and cost lines of three registers,
 * then the totals of each unit and establishment. Iniciar reads the parameters, opens four queries
 * and maps the register columns. The engine then calls ImprimirLinha for each unit row, which
 * walks that unit's F200 months and looks up the F205 and F210 rows of the same month.
 * ImprimirLinhaRegistro both prints a line and adds it to the totals, so a total covers printed
 * lines only. Group headers are deferred until a month needs them, and two flags record whether
 * the current and the previous month printed anything.
 */
#include "frPresumedProfitRealEstateUnits.h"

#include "Nutil.h"
#include "Nutilinclusao.h"
#include "SysUtils.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrPresumedProfitRealEstateUnits)

namespace {

constexpr int kBandaEmpreendimento = 8;
constexpr int kBandaLinha = 9;
constexpr int kBandaColunasComTipo = 13, kBandaUnidadeComTipo = 14;
constexpr int kBandaColunasSemTipo = 15, kBandaUnidadeSemTipo = 16;
constexpr int kBandaOperacao = 17;
constexpr int kBandaTotal = 18;
constexpr int kBandaFimTotais = 19;
constexpr int kBandaEspaco = 20;
constexpr int kBandaFimMes = 23;

// The four figures of a register's line that its totals sum, in that order:
// received value (or cost), base, PIS, COFINS.
const char* const kVariaveisTotal[] = {"T6", "T7", "T9", "T11"};
// Also the step between the registers' first total columns: F200 takes 0 to 3, F205 4 to 7 and
// F210 8 to 11.
constexpr int kColunasRegistro = 4;

// The columns every register query reads after its key and month, by
// position: R6, R7, R8, R9, R10, R11 of the line.
constexpr int kPrimeiroValor = 4;
// Zero-based: COMPRECEB follows the three key columns in each register query, so a new column
// before it would shift both positions.
constexpr int kMesColuna = 3;

// Codes are compared as text with their leading zero: "01" has a description, while "1" or an
// unlisted code gives an empty text.
std::string DescricaoOperacao(const std::string& ind) {
    if (ind == "01") return "a Vista Unid.Concl.";
    if (ind == "02") return "a Prazo Unid.Concl.";
    if (ind == "03") return "a Vista Unid.Constr.";
    if (ind == "04") return "a Prazo Unid.Constr.";
    if (ind == "05") return "Outras";
    return "";
}

// Same matching as DescricaoOperacao; an unlisted type leaves R5 empty in the unit's line.
std::string DescricaoTipo(const std::string& tipo) {
    if (tipo == "01") return "Terr. p/Venda";
    if (tipo == "02") return "Terr. Loteamento";
    if (tipo == "03") return "Lote Desm.Terr.";
    if (tipo == "04") return "Unid.Inc.Imob.";
    if (tipo == "05") return "Prédio p/Venda";
    if (tipo == "06") return "Outras";
    return "";
}

// Builds the whole clause with its leading space, so it can follow a table name directly: two
// conditions a and b give " Where a and b", and an empty list gives no text at all, leaving the
// query unfiltered.
std::string Onde(const std::vector<std::string>& condicoes) {
    std::string out;
    for (const auto& c : condicoes) out += (out.empty() ? " Where " : " and ") + c;
    return out;
}

std::string Valor(const TField* campo) { return FormatFloat("#,##0.00", campo->AsFloat()); }

}  // namespace

TfrPresumedProfitRealEstateUnits::TfrPresumedProfitRealEstateUnits(TnrwReport* _ARep) : TnListagem(_ARep) {
    Passada().Possuir(FCabecalho);
    Passada().Emprestar(FDSUnidImob);
    for (TRegistro* r : {&FF200, &FF205, &FF210}) Passada().Emprestar(r->Tabela);
    Passada().Restaurar(FTeveImpressao);
    // This flag outlives a month and a unit. It has to start a run as false, because a leftover
    // true would ask for a page end at the first establishment.
    Passada().Restaurar(FMesAnteriorImprimiu);
}

// Holds each band constant above, plus band 1, which no method here prints directly.
TnrwNomesUsados TfrPresumedProfitRealEstateUnits::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pDataInicial", "pDataFinal", "pIndOper", "pIndUnidImob", "pNumCadImob", "pListarInfo"};
    n.Bandas = {1,
                kBandaEmpreendimento,
                kBandaLinha,
                kBandaColunasComTipo,
                kBandaUnidadeComTipo,
                kBandaColunasSemTipo,
                kBandaUnidadeSemTipo,
                kBandaOperacao,
                kBandaTotal,
                kBandaFimTotais,
                kBandaEspaco,
                kBandaFimMes};
    n.Variaveis = {"pPeriodo", "A1", "R1", "R2", "R3", "R5", "R6", "R7", "R8", "R9", "R10", "R11", "R12", "R13",
                   "T1", "T6", "T7", "T9", "T11"};
    return n;
}

// The order matters: the queries use the parameters, and MapearIndices takes field pointers from
// the tables that AbrirConsultas has just opened.
void TfrPresumedProfitRealEstateUnits::Iniciar() {
    CarregarParametros();
    AbrirConsultas();
    MapearIndices();
    // A run without units walks no row and prints nothing.
    if (!FDSUnidImob->IsEmpty()) PrepararImpressao();
}

void TfrPresumedProfitRealEstateUnits::Liberar() {}

void TfrPresumedProfitRealEstateUnits::CarregarParametros() {
    // Strict conversions: a text that is no date fails the run here.
    FDataInicial = StartOfTheMonth(ParamDataExigida("pDataInicial"));
    // Both ends widen to whole months: 15 January to 10 March covers 1 January to the end of 31
    // March.
    FDataFinal = EndOfTheMonth(ParamDataExigida("pDataFinal"));
    FCodigoEmpresa = Trim(RepParam("pCodigoEmpresa"));
    FCodigoEstab = Trim(RepParam("pCodigoEstab"));
    FIndOper = Trim(RepParam("pIndOper"));
    FIndUnidImob = Trim(RepParam("pIndUnidImob"));
    FNumCadImob = Trim(RepParam("pNumCadImob"));
    // Emptied first, so a repeated call does not add to the earlier list. The text "0;2" becomes
    // two entries, which list F200 and F210 and leave F205 out.
    FListaInfo.clear();
    const std::string lista = Trim(RepParam("pListarInfo"));
    if (!lista.empty())
        for (const auto& item : Nutil::StrToStrArray(lista, ";")) FListaInfo.push_back(item);
    RepParam("pPeriodo", "Período de " + FormatDateTime("mm/yyyy", FDataInicial) + " a " +
                             FormatDateTime("mm/yyyy", FDataFinal));
}

// Each list reaches the text only as validated numbers or as markers of its
// codes; the conditions are joined as a list, never cut by position.
std::vector<std::string> TfrPresumedProfitRealEstateUnits::CondicoesEmpresa() const {
    // These three columns exist in the unit table and in all the register tables, so one list of
    // conditions serves the four queries. An empty parameter adds no condition and therefore
    // restricts nothing.
    std::vector<std::string> out;
    const std::pair<const char*, const std::string*> listas[] = {
        {"CODIGOEMPRESA", &FCodigoEmpresa}, {"CODIGOESTAB", &FCodigoEstab}, {"NUMCADIMOB", &FNumCadImob}};
    for (const auto& [coluna, texto] : listas) {
        if (texto->empty()) continue;
        const std::string c = Trim(Nutilinclusao::FilterInterval(coluna, *texto, Nutilinclusao::tiNumero, false));
        if (!c.empty()) out.push_back(c);
    }
    return out;
}

void TfrPresumedProfitRealEstateUnits::AbrirConsultas() {
    const std::vector<std::string> empresa = CondicoesEmpresa();
    TVariantArray valores;
    std::vector<std::string> condicoes;
    // These two columns belong to the unit table alone. Their codes travel as markers, whose
    // values are collected in valores for that query only.
    const std::pair<const char*, const std::string*> codigos[] = {{"INDOPER", &FIndOper}, {"UNIDIMOB", &FIndUnidImob}};
    for (const auto& [coluna, texto] : codigos) {
        if (texto->empty()) continue;
        const std::string c =
            Trim(Nutilinclusao::FilterIntervalMarcado(coluna, *texto, std::string("p") + coluna, valores, false));
        if (!c.empty()) condicoes.push_back(c);
    }
    // The company conditions carry no markers, so appending them leaves valores matched to the
    // code conditions.
    condicoes.insert(condicoes.end(), empresa.begin(), empresa.end());
    FDSUnidImob = Consultar("SELECT CODIGOEMPRESA, CODIGOESTAB, NUMCADIMOB, IDENTEMP, CPFCNPJADQU, DTOPER, INDOPER, "
                            "UNIDIMOB FROM EFDUNIDIMOBILIARIA" +
                                Onde(condicoes) + " Order by CODIGOEMPRESA, CODIGOESTAB, NUMCADIMOB",
                            valores);

    // Only the revenue query is limited to the period. It decides which months are visited, so the
    // cost queries can load every month and still print none outside the period. Its Where is
    // already written, hence the further conditions are joined with "and" instead of going through
    // Onde.
    std::string vendidas = "SELECT CODIGOEMPRESA, CODIGOESTAB, NUMCADIMOB, COMPRECEB, VLTOTREC, VLBC VLBCPIS, CSTPIS, "
                           "VLPIS, CSTCOFINS, VLCOFINS FROM EFDUNIDIMOBVENDIDA WHERE COMPRECEB BETWEEN :pDataInicial "
                           "AND :pDataFinal";
    for (const auto& c : empresa) vendidas += " and " + c;
    FF200.Tabela = Consultar(vendidas + " Order by CODIGOEMPRESA, CODIGOESTAB, NUMCADIMOB, COMPRECEB",
                             {Variant::FromDate(FDataInicial), Variant::FromDate(FDataFinal)});
    // VLBCCUSINC is read twice on purpose of position: the incurred cost is its own base, and R6
    // and R7 must each find a value at positions 4 and 5.
    FF205.Tabela = Consultar("SELECT CODIGOEMPRESA, CODIGOESTAB, NUMCADIMOB, COMPRECEB, VLBCCUSINC, VLBCCUSINC, CSTPIS, "
                             "VLCREDPISDESC, CSTCOFINS, VLCREDCOFINSDESC FROM EFDUNIDIMOBCUSTOINC" +
                                 Onde(empresa) + " Order by CODIGOEMPRESA, CODIGOESTAB, NUMCADIMOB, COMPRECEB",
                             {});
    // Unlike the other registers, the rows of one unit and month are further ordered by SEQUENCIA.
    FF210.Tabela =
        Consultar("SELECT CODIGOEMPRESA, CODIGOESTAB, NUMCADIMOB, COMPRECEB, VLCUSORCAJU, VLBCCRED, CSTPIS, "
                  "VLCREDPISUTIL, CSTCOFINS, VLCREDCOFINSUTIL FROM EFDUNIDIMOBCUSTOORC " +
                      Onde(empresa) + " Order by CODIGOEMPRESA, CODIGOESTAB, NUMCADIMOB, COMPRECEB, SEQUENCIA",
                  {});
}

// Ties each register to its open table, its texts and its total columns. The fields are taken by
// position, so the three queries must keep the same column order: value, base, PIS CST, PIS,
// COFINS CST, COFINS.
void TfrPresumedProfitRealEstateUnits::MapearIndices() {
    const struct {
        TRegistro& r;
        const char* descricao;
        const char* total;
        const char* geral;
    } registros[] = {
        {FF200, "Unidade Imobiliária Vendida - F200", "Total F200 Empreendimento", "Total Geral F200:"},
        {FF205, "Custo Incorrido Unidade Imobiliária - F205", "Total F205 Empreendimento", "Total Geral F205:"},
        {FF210, "Custo Orçado Unidade Imobiliária - F210", "Total F210 Empreendimento", "Total Geral F210:"},
    };
    int coluna = 0;
    for (const auto& [r, descricao, total, geral] : registros) {
        r.Valores.clear();
        for (int i = 0; i < 6; ++i) r.Valores.push_back(r.Tabela->Fields(kPrimeiroValor + i));
        r.Mes = r.Tabela->Fields(kMesColuna);
        // Only F200 lines show their month, in R12. Mes is set for all three, since ImprimirCusto
        // reads the F200 one as a search key.
        r.Competencia = &r == &FF200 ? r.Mes : nullptr;
        r.Descricao = descricao;
        r.Total = total;
        r.TotalGeral = geral;
        r.Coluna = coluna;
        coluna += kColunasRegistro;
        // A unit's rows, and those of one of its months, are ranges of the query's order.
        r.Tabela->SetIndexFieldNames("CODIGOEMPRESA;CODIGOESTAB;NUMCADIMOB;COMPRECEB");
    }
}

void TfrPresumedProfitRealEstateUnits::PrepararImpressao() {
    FCabecalho = std::make_unique<TnCabecalhoRelatorio>(
        Rep(), TnOpcoesCabecalho{.Individual = true, .Opcao5 = true, .Bandas = {}, .BandaColunas = -1});
    auto listado = [this](const char* r) {
        for (const auto& item : FListaInfo)
            if (item == r) return true;
        return false;
    };
    FImprimeF200 = listado("0");
    FImprimeF205 = listado("1");
    FImprimeF210 = listado("2");
    // The column goes when the filter names a single type: every unit listed is of it.
    const auto tipos = Nutilinclusao::LerListaTexto(FIndUnidImob);
    // A filter with the one code 04 hides the column. Two entries, or a single range whose ends
    // differ, keep it.
    FMostraTipo = !(tipos.size() == 1 && tipos[0].Inicio == tipos[0].Fim);
}

// The company level has no header or footer of its own; the establishment header loads the
// company. The two level numbers are kept because the footers ask for their sums by level.
void TfrPresumedProfitRealEstateUnits::DefinirTotais(TnTotalizador& totais, TnClientDataSet&) {
    totais.Grupo("empresa", Unidade("CODIGOEMPRESA"));
    FNivelEstab = totais.Grupo(
        "estabelecimento", Unidade("CODIGOESTAB"), [this] { CabecalhoEstabelecimento(); },
        [this] { ImprimirTotalGeral(); });
    FNivelUnidade = totais.Grupo(
        "unidade", Unidade("NUMCADIMOB"), [this] { CabecalhoUnidade(); }, [this] { ImprimirTotalUnidade(); });
    totais.Adiar(FNivelEstab);
    totais.Adiar(FNivelUnidade);
    // Adds twelve columns in the order MapearIndices numbers them. The same four variable names
    // repeat for each register: the PIS of F205 is column 4 + 2 = 6 and is shown in T9, like the
    // PIS of F200 in column 2.
    for (int r = 0; r < 3; ++r)
        for (const char* v : kVariaveisTotal) totais.Coluna(v);
}

// The key has three of the index's four fields, so the range holds all the F200 months of the
// unit. When it is empty ImprimirMes never runs, and the deferred headers stay unprinted.
void TfrPresumedProfitRealEstateUnits::ImprimirUnidade() {
    const TVariantArray unidade{Unidade("CODIGOEMPRESA")->AsInteger(), Unidade("CODIGOESTAB")->AsInteger(),
                                Unidade("NUMCADIMOB")->AsInteger()};
    // The costs are looked up only for the months the unit received revenue in.
    PercorrerFaixa(*FF200.Tabela, unidade, [this] { ImprimirMes(); });
}

void TfrPresumedProfitRealEstateUnits::ImprimirMes() {
    // With its F200 lines listed, a unit's header block comes once, before
    // its first month: the page end it may give looks at the month before.
    if (FImprimeF200) Totais()->Cabecalhos();
    // Reset only after the headers above, and before the first line: from here on it tells whether
    // this month has printed, which ImprimirCusto and the closing band depend on.
    FTeveImpressao = false;
    if (FImprimeF200) ImprimirLinhaRegistro(FF200);
    if (FImprimeF205) ImprimirCusto(FF205);
    if (FImprimeF210) ImprimirCusto(FF210);
    if (FTeveImpressao) RepPrintSection(kBandaFimMes);
    // Set last, so that during the next month, even one of another unit, it still describes this
    // one.
    FMesAnteriorImprimiu = FTeveImpressao;
}

// Must run inside the F200 walk, because the month searched for comes from the current F200 row.
// Costs of a month without revenue are therefore never reached.
void TfrPresumedProfitRealEstateUnits::ImprimirCusto(TRegistro& registro) {
    const TVariantArray mes{Unidade("CODIGOEMPRESA")->AsInteger(), Unidade("CODIGOESTAB")->AsInteger(),
                            Unidade("NUMCADIMOB")->AsInteger(), FF200.Mes->Value()};
    PercorrerFaixa(
        *registro.Tabela, mes, [this, &registro] { ImprimirLinhaRegistro(registro); },
        [this] {
            // Without the F200 line, the month's first cost line brings the
            // unit's header block: the F210 lines of a month without F205
            // lines too, so that they never stand under another unit's.
            if (!FImprimeF200 && !FTeveImpressao) ImprimirCabecalhoUnidade();
        });
}

// Prints one line of any register and adds its four amounts to the totals. The sums take the field
// values, not the rounded texts, and skip the two CST codes at v[2] and v[4].
void TfrPresumedProfitRealEstateUnits::ImprimirLinhaRegistro(const TRegistro& registro) {
    const std::vector<TField*>& v = registro.Valores;
    RepParam("R6", Valor(v[0]));
    RepParam("R7", Valor(v[1]));
    // A code of one digit gains its zero: "1" prints as "01".
    RepParam("R8", Nutil::PreencherEsquerda(v[2]->AsString(), 2, '0'));
    RepParam("R9", Valor(v[3]));
    RepParam("R10", Nutil::PreencherEsquerda(v[4]->AsString(), 2, '0'));
    RepParam("R11", Valor(v[5]));
    // Written as empty for the cost registers, so the month of the F200 line printed before does
    // not remain in theirs.
    RepParam("R12", registro.Competencia ? DateToStr(registro.Competencia->AsDateTime()) : "");
    RepParam("R13", registro.Descricao);
    FTeveImpressao = true;
    RepPrintSection(kBandaLinha);
    Totais()->Somar(registro.Coluna, v[0]->AsFloat());
    Totais()->Somar(registro.Coluna + 1, v[1]->AsFloat());
    Totais()->Somar(registro.Coluna + 2, v[3]->AsFloat());
    Totais()->Somar(registro.Coluna + 3, v[5]->AsFloat());
}

// Used only when F200 is not listed. The deferred headers print if still pending, while the unit's
// line is repeated for each month that has cost lines.
void TfrPresumedProfitRealEstateUnits::ImprimirCabecalhoUnidade() {
    Totais()->Cabecalhos();
    LinhaUnidade();
}

void TfrPresumedProfitRealEstateUnits::CabecalhoEstabelecimento() {
    // The header's texts are made from the establishment named before the
    // company is loaded.
    FCabecalho->SetCodigoEstab(Unidade("CODIGOESTAB")->AsString());
    FCabecalho->Executar(Unidade("CODIGOEMPRESA")->AsInteger());
    // The next establishment starts a page when the last month processed
    // printed a line (without the F200 lines the block comes inside a month
    // whose own lines have not printed yet).
    if (FMesAnteriorImprimiu) RepEndOfPage(true);
}

// The two parts are independent. Without a development the column headings are left out together
// with its name, and an unlisted operation code prints with nothing after the dash.
void TfrPresumedProfitRealEstateUnits::CabecalhoUnidade() {
    // A unit without operation indicator or development prints no header of it.
    const std::string indicador = Unidade("INDOPER")->AsString();
    if (!indicador.empty()) {
        RepPrintSection(kBandaEspaco);
        RepParam("A1", "Indicador de Operação: " + indicador + " - " + DescricaoOperacao(indicador));
        RepPrintSection(kBandaOperacao);
    }
    const std::string empreendimento = Unidade("IDENTEMP")->AsString();
    if (!empreendimento.empty()) {
        RepParam("R1", empreendimento);
        RepPrintSection(kBandaEmpreendimento);
        RepPrintSection(FMostraTipo ? kBandaColunasComTipo : kBandaColunasSemTipo);
    }
    // Without F200, ImprimirCabecalhoUnidade prints this line right after the headers; printing it
    // here too would show it twice.
    if (FImprimeF200) LinhaUnidade();
}

void TfrPresumedProfitRealEstateUnits::LinhaUnidade() {
    RepParam("R2", Unidade("CPFCNPJADQU")->AsString());
    RepParam("R3", Unidade("DTOPER")->AsString());
    RepParam("R5", DescricaoTipo(Unidade("UNIDIMOB")->AsString()));
    RepPrintSection(FMostraTipo ? kBandaUnidadeComTipo : kBandaUnidadeSemTipo);
}

// Runs as the unit's footer. A register that is not listed, or that had no line, has nothing added
// to its columns and so gets no total.
void TfrPresumedProfitRealEstateUnits::ImprimirTotalUnidade() {
    bool algum = false;
    for (const TRegistro* r : {&FF200, &FF205, &FF210}) {
        // The test takes the register's four columns at the unit level; a result of zero or less
        // skips its line.
        if (Totais()->Soma(FNivelUnidade, r->Coluna, kColunasRegistro) <= 0) continue;
        RepParam("T1", r->Total);
        Totais()->Mostrar(*GetParams(), FNivelUnidade, r->Coluna, kColunasRegistro);
        RepPrintSection(kBandaTotal);
        algum = true;
    }
    // Closes the block only if at least one total was printed, so a unit without totals leaves no
    // stray band.
    if (algum) RepPrintSection(kBandaFimTotais);
}

// Same test as the unit's footer, at the establishment level. The registers are gathered before
// anything prints, because the spacing band must precede the first total and must not appear when
// there is none.
void TfrPresumedProfitRealEstateUnits::ImprimirTotalGeral() {
    std::vector<const TRegistro*> registros;
    for (const TRegistro* r : {&FF200, &FF205, &FF210})
        if (Totais()->Soma(FNivelEstab, r->Coluna, kColunasRegistro) > 0) registros.push_back(r);
    if (registros.empty()) return;
    RepPrintSection(kBandaEspaco);
    for (const TRegistro* r : registros) {
        RepParam("T1", r->TotalGeral);
        Totais()->Mostrar(*GetParams(), FNivelEstab, r->Coluna, kColunasRegistro);
        RepPrintSection(kBandaTotal);
    }
}
