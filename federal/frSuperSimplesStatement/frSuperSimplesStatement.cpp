/*
 * Prints a company's Simples statement month by month: earlier revenue and payroll first, then the
 * month's calculation lines. Imprimir fixes the period and options and walks the establishments;
 * ImprimirEmpresa runs the provider for the company's calculated period, and ImprimirMeses loops
 * over its months. Each month's lines leave their revenue and payroll in FReceitaMes and
 * FFolhaMes, which RolarMesesAnteriores then pushes into the earlier-months table for the next
 * month's heading. The steps within a month therefore can't be reordered.
 */
#include "frSuperSimplesStatement.h"

#include <algorithm>

#include "DateUtils.h"
#include "Exception.h"
#include "SysUtils.h"
#include "TnPeriodoApurado.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrSuperSimplesStatement)

namespace {

constexpr int kSuperSimples = 33;
constexpr int kBandaLinha = 8;
constexpr int kBandaLinhaDetalhada = 9;
constexpr int kBandaMes = 10;
constexpr int kBandaColunas = 11;
constexpr int kBandaTituloMeses = 15;
constexpr int kBandaMesesAnteriores = 16;
constexpr int kBandaSeparador = 17;
constexpr int kTipoDetalhe = 3;
// ImprimirLinhas picks these two operations out by code; their Simples column supplies the revenue
// and payroll of the month for the earlier-months table.
constexpr int kReceitaBruta = 2686;
constexpr int kFolhaSalarios = 2687;

// Title lines print in bold with their text alone, and print even though they carry no amounts.
bool EhLinhaTitulo(int codigo) {
    static const int kTitulos[] = {2600, 2620, 2645, 2650, 2660, 2661, 2670, 2680, 2685, 2690, 2695, 2760};
    return std::find(std::begin(kTitulos), std::end(kTitulos), codigo) != std::end(kTitulos);
}

// Zero and negative values become empty text, not "0,00"; ImprimirLinhas depends on that emptiness
// to drop lines without values.
std::string Positivo(const TField* f, const char* mascara) {
    return f->AsFloat() > 0 ? FormatFloat(mascara, f->AsFloat()) : std::string();
}

}  // namespace

TfrSuperSimplesStatement::TfrSuperSimplesStatement(TnrwReport* _ARep) : TnRelatorio(_ARep) {
    Passada().Possuir(cdsPeriodoApurado);
    Passada().Possuir(FSocio);
    // These two merely point at tables inside FDMSuperSimples, so they are lent, unlike the two
    // above, which hold query results this report must release.
    Passada().Emprestar(cdsDados);
    Passada().Emprestar(cdsMesesAnteriores);
}

TnrwNomesUsados TfrSuperSimplesStatement::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pCompetInicial", "pCompetFinal", "pDetalhar", "pImpFichaIndiv", "pListarCodigoAcessoCpf"};
    n.Bandas = {1, kBandaLinha, kBandaLinhaDetalhada, kBandaMes, kBandaColunas, kBandaTituloMeses,
                kBandaMesesAnteriores, kBandaSeparador};
    n.Objetos = {"Etiqueta9", "Etiqueta2"};
    n.Variaveis = {"pAnoBase", "pLabelCodigoAcesso", "pCodigoAcesso", "pCPFCNPJValor", "pNomeMes",
                   "R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8"};
    return n;
}

void TfrSuperSimplesStatement::Imprimir() {
    RepParam("pLabelCodigoAcesso", "Código de Acesso:");
    const Nfederal::TnCompetencias c =
        Nfederal::CompetenciasDoAno(ParamData("pCompetInicial"), ParamData("pCompetFinal"));
    FCompetIni = c.Inicio;
    FCompetFim = DateOf(c.Fim);  // the last day of the final month
    FDetalharItems = ParamInteiro("pDetalhar", 0) == 1;
    FImpFichaIndiv = ParamInteiro("pImpFichaIndiv", 0) == 1;
    RepParam("pAnoBase", IntToStr(YearOf(FCompetIni)));
    CriarCabecalho({.Individual = true, .Opcao5 = true, .Numero2 = 0, .Numero3 = 0});
    // The month heading and the column headings stand under every page header.
    FBlocos.DefinirDetalheTitulo(kBandaColunas, kBandaMes);
    FDMSuperSimples.Param("pOcultar").SetValue("1");
    FDMSuperSimples.Param("pMesesAntAvaliarCompetFinal").SetValue("1");
    FDMSuperSimples.Param("pDetalhar").SetValue(FDetalharItems ? "1" : "0");
    FParar = false;
    // The walk goes by establishment but the statement is by company, so the work is done on a
    // company's first establishment and the others pass without printing. FParar, set after each
    // printed company, ends the walk.
    PercorrerEstabelecimentos(TnPercurso{[this] {
                                             if (!PrimeiroDaEmpresa()) return;
                                             FCodigoEmpresa = CodigoEmpresa();
                                             ImprimirEmpresa();
                                         },
                                         {},
                                         [this](int, int) { return FParar; }});
}

void TfrSuperSimplesStatement::AposCabecalho() { FBlocos.ImprimirDetalheTitulo(); }

// Leaves both the dataset and FTemPeriodoAp behind; the flag must be read before the dataset is
// used, as an empty one has no period to take dates from.
void TfrSuperSimplesStatement::BuscarPeriodoApurado(int tipoImposto) {
    cdsPeriodoApurado = Nfederal::BuscarPeriodoApurado(FCodigoEmpresa, FCompetIni, FCompetFim, tipoImposto);
    FTemPeriodoAp = !cdsPeriodoApurado->IsEmpty();
}

// A company without a calculated period is left before any page end or header, so it leaves no
// trace on paper.
void TfrSuperSimplesStatement::ImprimirEmpresa() {
    BuscarPeriodoApurado(kSuperSimples);
    if (!FTemPeriodoAp) {
        cdsPeriodoApurado.reset();
        return;
    }
    // Each company under its own page header: the months of the one before
    // leave the page.
    if (!Rep()->SuppressPageEnd) Rep()->SetCSLIsPageEnd(true);
    Cabecalho().Executar(FCodigoEmpresa);
    // The months printed run from the calculated period's first date to its largest, which need
    // not match the competences asked for.
    const TDateTime primeiro = cdsPeriodoApurado->FieldByName("DATAINICIAL")->AsDateTime();
    const TDateTime ultimo = cdsPeriodoApurado->FieldByName("MAIOR_DATA")->AsDateTime();
    FDMSuperSimples.Param("pCodigoEmpresa").SetValue(IntToStr(FCodigoEmpresa));
    FDMSuperSimples.Param("pCompetInicial").SetValue(DateToStr(primeiro));
    FDMSuperSimples.Param("pCompetFinal").SetValue(DateToStr(ultimo));
    FDMSuperSimples.Executar();
    // Taken after Executar so that both pointers refer to this company's results; the month loop
    // reads one and modifies the other.
    cdsDados = &FDMSuperSimples.Tabela("cdsDados");
    cdsMesesAnteriores = &FDMSuperSimples.Tabela("cdsMesesAnteriores");

    FSocio = Nfederal::ConsultarSocioResponsavel(FCodigoEmpresa);
    RepParam("pCPFCNPJValor", FSocio->IsEmpty() ? std::string() : FSocio->FieldByName("INSCRFEDERAL")->AsString());
    RepParam("pCodigoAcesso", "");
    if (GetParams()->ParamUnCheck("pListarCodigoAcessoCpf") && ParamInteiro("pListarCodigoAcessoCpf", 1) == 0)
        RepParam("pLabelCodigoAcesso", "");
    const int total = cdsDados->RecordCount();

    ImprimirMeses(primeiro, ultimo);
    FParar = Rep()->CSLShowProgress(1, total);
    cdsPeriodoApurado.reset();
}

void TfrSuperSimplesStatement::ImprimirMeses(TDateTime mes, TDateTime ultimo) {
    // Set before anything of the month prints, because the page header's detail title includes the
    // month band and reads this variable.
    RepParam("pNomeMes", Nfederal::NomeMes(MonthOf(mes)));
    while (mes <= ultimo) {
        // Cleared each month so that one lacking the revenue or payroll line enters the table as
        // zero instead of repeating the previous month's value.
        FReceitaMes = FFolhaMes = 0;
        const std::string prefixo = Nfederal::NomeColunaMes(mes);
        ImprimirMesesAnteriores();
        ImprimirLinhas(prefixo);
        RolarMesesAnteriores(prefixo);
        mes = IncMonth(mes, 1);
        // The name moves on before the headings below go out, since they belong to the next month:
        // after January, the band must already say February. With individual sheets a page end is
        // asked for instead, and the new page's header brings the headings through AposCabecalho.
        RepParam("pNomeMes", Nfederal::NomeMes(MonthOf(mes)));
        if (!Rep()->SuppressPageEnd && FImpFichaIndiv)
            Rep()->SetCSLIsPageEnd(true);
        else if (mes <= FCompetFim)
            FBlocos.ImprimirCabecalho({kBandaSeparador, kBandaMes, kBandaColunas});
    }
}

void TfrSuperSimplesStatement::ImprimirMesesAnteriores() {
    // Two blocks over the same rows, differing in the value column: months fill the variables from
    // R1, amounts those from R5.
    for (const auto& [titulo, campo] : {std::pair<const char*, const char*>{"Receita Bruta", "RECEITA"},
                                        {"Folha de salários", "FOLHA"}}) {
        RepParam("R1", titulo);
        Rep()->RepPrintSection(kBandaTituloMeses);
        FBlocos.ImprimirLinhasEmColunas(
            {cdsMesesAnteriores, 4, 3, kBandaMesesAnteriores, {{"R", 1, "MES"}, {"R", 5, campo, TnFormatoColuna::Valor}}});
        // The title band is printed again with an empty R1, which closes the block with a blank
        // line and keeps the title from lingering in R1.
        RepParam("R1", "");
        Rep()->RepPrintSection(kBandaTituloMeses);
    }
}

void TfrSuperSimplesStatement::ImprimirLinhas(const std::string& prefixo) {
    const TField* codigo = cdsDados->FieldByName("CODIGOOPERACAOFIS");
    const TField* seq = cdsDados->FieldByName("SEQ");
    const TField* tipo = cdsDados->FieldByName("TIPO");
    const TField* descricao = cdsDados->FieldByName("DESCRICAO");
    // The provider has a set of columns per month, named by the month's prefix, so the same rows
    // are read again each month through different fields.
    const TField* base = cdsDados->FieldByName(prefixo + ".Base");
    const TField* simples = cdsDados->FieldByName(prefixo + ".Simples");
    const TField* aliquota = cdsDados->FieldByName(prefixo + ".Aliquota");
    // Shared by the lambdas below: AntesLinha fills them and Pular judges them, so AntesLinha must
    // run first for each row.
    std::string r1, r2, r3, r4;
    TnBloco b;
    b.Dados = cdsDados;
    b.AntesLinha = [&] {
        const int operacao = codigo->AsInteger();
        // Captured before the line is judged, so the amounts reach the earlier-months table even
        // if the line itself is skipped.
        if (operacao == kReceitaBruta) FReceitaMes = simples->AsFloat();
        if (operacao == kFolhaSalarios) FFolhaMes = simples->AsFloat();
        const bool titulo = EhLinhaTitulo(operacao);
        // Set on every row, not just on titles, because the labels keep their font and the lines
        // after a title would stay bold.
        for (const char* e : {"Etiqueta9", "Etiqueta2"}) Rep()->LabelByName(e)->Font.Bold = titulo;
        const std::string texto = seq->AsString() + " - " + descricao->AsString();
        if (titulo) {
            r1 = texto;
            r2 = r3 = r4 = "";
        } else {
            r2 = Positivo(base, "#,##0.00");
            r3 = Positivo(simples, "#,##0.00");
            r4 = Positivo(aliquota, "#,##0.0000");
            // An ordinary line with no positive amount loses its text too, which makes Pular drop
            // it: 0, 0 and 0 print nothing, while a base of 1500 alone prints the text and
            // "1.500,00".
            r1 = r2.empty() && r3.empty() && r4.empty() ? "" : texto;
        }
        RepParam("R1", r1);
        RepParam("R2", r2);
        RepParam("R3", r3);
        RepParam("R4", r4);
    };
    b.Pular = [&] { return r1.empty() && r2.empty() && r3.empty() && r4.empty(); };
    // The detailed band needs both a detail row and pDetalhar at 1; otherwise a detail row uses
    // the common band.
    b.Linha = [&] { return tipo->AsInteger() == kTipoDetalhe && FDetalharItems ? kBandaLinhaDetalhada : kBandaLinha; };
    FBlocos.Imprimir(b);
}

void TfrSuperSimplesStatement::RolarMesesAnteriores(const std::string& prefixo) {
    // The window moves a month: the oldest goes, the month printed comes in.
    cdsMesesAnteriores->First();
    // One out and one in keeps the number of months constant: a table from January to December
    // 2024 becomes February 2024 to January 2025. An empty table has nothing to delete and just
    // gains the month.
    if (!cdsMesesAnteriores->IsEmpty()) cdsMesesAnteriores->Delete();
    cdsMesesAnteriores->Append();
    cdsMesesAnteriores->FieldByName("MES")->SetAsString(prefixo);
    cdsMesesAnteriores->FieldByName("RECEITA")->SetAsFloat(FReceitaMes);
    cdsMesesAnteriores->FieldByName("FOLHA")->SetAsFloat(FFolhaMes);
    cdsMesesAnteriores->Post();
}
