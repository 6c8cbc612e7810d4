/*
 * Prints the employer contribution report company by company and month by month. Imprimir reads
 * the parameters once and walks the establishments; for a new company it fetches the list of
 * periods and runs the provider once over the whole range. ImprimirPeriodo then sets FDataInicial,
 * and the listing methods use it to pick that month's columns out of the same tables, so none of
 * them may run before it. The contribution lines go through FContribuicao, while processes,
 * percentages and balances share ImprimirBloco. Values reach the layout through named report
 * variables, several of which are reused by more than one block.
 */
#include "frEmployerContribution.h"

#include "DateUtils.h"
#include "Nutilcontpatronal_u.h"
#include "SysUtils.h"
#include "TnPeriodoApurado.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrEmployerContribution)

namespace {

constexpr int kBandaColunas = 9;
constexpr int kBandaLinha = 10;
constexpr int kBandaEmBranco = 11;
constexpr int kBandaTitulo = 12;
constexpr int kBandaPercentual = 13;
constexpr int kBandaColunasSaldos = 14;
constexpr int kBandaSaldo = 15;
constexpr int kBandaColunasReinf = 16;
constexpr int kBandaLinhaReinf = 17;
constexpr int kBandaColunasPercentuais = 18;
constexpr int kBandaColunasProcessos = 19;
constexpr int kBandaProcesso = 20;

// The operation whose line of the percentages is an amount.
constexpr int kOperacaoValor = 13050;

const char* const kClasse = "TnFisDPGerarContPatronal";

}  // namespace

// Config() runs while the object is still being built, so it may only set constants and capture
// this; its callbacks read fields such as FBandaColunas later, when they print. The provider is
// held by a unique_ptr here, whereas the four tables are handles read out of it, hence owned
// against borrowed.
TfrEmployerContribution::TfrEmployerContribution(TnrwReport* _ARep)
    : TnRelatorio(_ARep), FContribuicao(FBlocos, *Rep(), Config()) {
    Passada().Possuir(FDMContribPatronal);
    Passada().Possuir(cdsPeriodo);
    Passada().Emprestar(cdsContribPatronal);
    Passada().Emprestar(cdsSaldos);
    Passada().Emprestar(cdsPercentuais);
    Passada().Emprestar(cdsProcessos);
}

Nfederal::TnConfigContPatronal TfrEmployerContribution::Config() {
    Nfederal::TnConfigContPatronal c;
    c.VarDescricao = "pOperacao";
    c.VarReceita = "pReceita";
    c.VarBase = "pBaseCalculo";
    c.VarImposto = "pReceitaImposto";
    c.ValorAbsoluto = true;
    c.VarOutras = "pOutras";
    c.VarAdicoes = "pAdicoes";
    c.TipoEmBranco = 10;
    // pOutras also receives the figures of ListarPercentuais and LimparParametros does not touch
    // it, so blanking it here keeps one period's last percentage out of the next period's lines.
    c.Cabecalho = [this](bool) {
        Rep()->RepPrintSection(FBandaColunas);
        RepParam("pOutras", "");
        RepParam("pAdicoes", "");
    };
    c.LinhaEmBranco = [this] { ImprimirLinhaEmBranco(); };
    return c;
}

TnrwNomesUsados TfrEmployerContribution::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pDataInicial", "pDataFinal", "pDetalhar", "pOcultar", "pTipoImposto"};
    n.Bandas = {1, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    n.Variaveis = {"pTituloOutras", "RPeriodo",     "pOperacao",   "pReceita",      "pBaseCalculo",    "pReceitaImposto",
                   "pOutras",       "pAdicoes",     "pTitulo",     "pDescricao",    "pNumero",         "pIndicativo",
                   "pExigibilidade", "pAtividade",  "pValor",      "pSaldoAnterior", "pSaldoUtilizado", "pSaldoAtual"};
    return n;
}

void TfrEmployerContribution::Imprimir() {
    if (CdsEstab()->IsEmpty()) return;
    // No test of the order of the dates: a start after the end finds no
    // period.
    FCompetInicial = ParamData("pDataInicial");
    // An end of 15/03/2025 counts as the end of 31/03/2025, so the last month is taken whole.
    FCompetFinal = EndOfTheMonth(ParamData("pDataFinal"));
    FDetalhar = ParamInteiro("pDetalhar", 0);
    FOcultar = ParamInteiro("pOcultar", 0);
    FTipoImposto = ParamInteiro("pTipoImposto", 0);
    // The other values' column follows the start of the run, for every
    // period of it.
    FCampoOutras.clear();
    // The later limit is tested first, since a 2013 start would also pass the 2012 test. A run
    // from 11/2012 to 02/2013 uses ReceitaOutras throughout, January and February included; a
    // start before 08/2012 leaves the field empty.
    if (FCompetInicial >= EncodeDate(2013, 1, 1)) {
        FCampoOutras = "Exclusao";
        RepParam("pTituloOutras", "Exclusões");
    } else if (FCompetInicial >= EncodeDate(2012, 8, 1)) {
        FCampoOutras = "ReceitaOutras";
        RepParam("pTituloOutras", "Outras Receitas");
    }
    // FContribuicao got its settings in the constructor, before the parameters were read, so the
    // field chosen above has to be handed over before the first period prints.
    FContribuicao.Config().CampoOutras = FCampoOutras;
    CriarCabecalho({.Bandas = {8, 8},
                    .BandaColunas = -1,
                    .Numero2 = 1,
                    .Numero3 = 1,
                    .Estabelecimentos = Trim(RepParam("pCodigoEstab")),
                    .Texto = "",
                    .OpcaoFinal = false});
    // Zero stands for no company yet, so the first establishment is not taken for a repeat.
    FCodigoEmpresa = 0;
    // Consecutive establishments of one company print it once.
    PercorrerEstabelecimentos([this] {
        // Only the previous company is remembered: companies 1, 1, 2 print 1 and 2, but 1, 2, 1
        // would print company 1 twice.
        if (CodigoEmpresa() == FCodigoEmpresa) return;
        FCodigoEmpresa = CodigoEmpresa();
        Cabecalho().Executar(FCodigoEmpresa);
        CriarCdsPeriodo();
        CriarDMContribPatronal();
        for (; !cdsPeriodo->Eof(); cdsPeriodo->Next()) {
            ImprimirPeriodo();
            // Each period closes its page.
            if (!Rep()->SuppressPageEnd) Rep()->SetCSLIsPageEnd(true);
        }
    });
}

// Both ends widen to whole months: 10/03/2025 to 15/04/2025 looks for periods from 01/03 to 30/04.
// FCodigoEmpresa must already be set.
void TfrEmployerContribution::CriarCdsPeriodo() {
    TnClientDataSetPtr apurados = Nfederal::BuscarPeriodoApurado(
        FCodigoEmpresa, StartOfTheMonth(ParamData("pDataInicial")), EndOfTheMonth(ParamData("pDataFinal")), FTipoImposto);
    cdsPeriodo = Nfederal::PeriodosDistintos(*apurados);
}

void TfrEmployerContribution::CriarDMContribPatronal() {
    // Created for the first company and reused for the following ones; only the run below is
    // repeated.
    if (!FDMContribPatronal) FDMContribPatronal = std::make_unique<Nfederal::TnProvedor>(kClasse, "Relatorio");
    Nfederal::TnContribuicaoPatronal::Executar(*FDMContribPatronal,
                                              {FDetalhar, FOcultar, FCompetInicial, FCompetFinal, FCodigoEmpresa});
    // Each run replaces the tables: their handles are read again.
    TnDMPowerParam& dm = FDMContribPatronal->Obter();
    cdsContribPatronal = Nfederal::TabelaDoHandle(dm, "pcdsContPatronal");
    cdsSaldos = Nfederal::TabelaDoHandle(dm, "pcdsSaldos");
    cdsPercentuais = Nfederal::TabelaDoHandle(dm, "pcdsPercentuais");
    cdsProcessos = Nfederal::TabelaDoHandle(dm, "pcdsProcessos");
}

void TfrEmployerContribution::ImprimirPeriodo() {
    const Nfederal::TMapPeriodo& periodo = *cdsPeriodo->PegarMapa<Nfederal::TMapPeriodo>();
    FDataInicial = periodo.DataInicial->AsDateTime();
    FDataFinal = periodo.DataFinal->AsDateTime();
    RepParam("RPeriodo", FormatDateTime("mm/yyyy", FDataInicial));
    LimparParametros();
    ListarContribPatronal();
    ListarProcessos();
    // Tested on each period, unlike the choice of FCampoOutras: in a run from 07/2012 to 08/2012,
    // July prints no percentages or balances and August does.
    if (FDataInicial >= EncodeDate(2012, 8, 1)) {
        ListarPercentuais();
        ListarSaldos();
    }
}

// Report variables keep their last value, and pOperacao is also written by the percentages and
// balances, so the previous period's texts are wiped before the new one prints.
void TfrEmployerContribution::LimparParametros() {
    for (const char* v : {"pOperacao", "pReceita", "pBaseCalculo", "pReceitaImposto"}) RepParam(v, "");
}

void TfrEmployerContribution::ImprimirLinhaEmBranco() { Rep()->RepPrintSection(kBandaEmBranco); }

// The column name depends on the period, so a name or field obtained for one month must not be
// kept for the next.
std::string TfrEmployerContribution::Coluna(const std::string& base) const {
    return Nfederal::TnContribuicaoPatronal::Coluna(base, FDataInicial);
}

void TfrEmployerContribution::ListarContribPatronal() {
    TnUtilContPatronal& util = *Nutilcontpatronal_u::UtilControlePatronal();
    // Company and date go in before the question is asked. It is asked again for each period, so
    // one run can switch between bands 9 and 10 and bands 16 and 17.
    util.SetCodigoEmpresa(FCodigoEmpresa);
    util.SetDataFinal(FDataInicial);
    const bool reinf = util.GetApuraEFDReinf();
    // Set before Imprimir, because the heading callback from Config() reads it while printing.
    FBandaColunas = reinf ? kBandaColunasReinf : kBandaColunas;
    FContribuicao.Imprimir(cdsContribPatronal, FDataInicial, reinf ? kBandaLinhaReinf : kBandaLinha);
}

// Fills in b.Abertura and prints the block; the caller supplies the table and its lines. The
// callback holds the arguments by reference, which works because the printing ends before this
// method returns.
void TfrEmployerContribution::ImprimirBloco(TnBloco& b, const std::string& titulo, int bandaColunas, int bandaLinha) {
    b.Abertura = [&] {
        // Pairs of a band and its count. The data line is counted with the three opening bands
        // although it is not printed here, so the heading is measured together with one line below
        // it.
        FBlocos.IniciarNaPagina({kBandaEmBranco, 1, kBandaTitulo, 1, bandaColunas, 1, bandaLinha, 1});
        RepParam("pTitulo", titulo);
        for (int banda : {kBandaEmBranco, kBandaTitulo, bandaColunas}) Rep()->RepPrintSection(banda);
    };
    FBlocos.Imprimir(b);
}

void TfrEmployerContribution::ListarProcessos() {
    // Without rows the block is left out whole, title and column heads included.
    if (!Nfederal::TabelaComLinhas(cdsProcessos)) return;
    TField* decisao = cdsProcessos->FieldByName("DECISAO");
    TnBloco b;
    b.Dados = cdsProcessos;
    // Only the first two characters of DECISAO are printed, so 'ABCDE' would give 'AB'; this is
    // why it is not a plain entry in Colunas.
    b.AntesLinha = [this, decisao] { RepParam("pExigibilidade", Copy(decisao->AsString(), 1, 2)); };
    b.Colunas = {{"pDescricao", "PROCESSOJUDADM"},
                 {"pNumero", "NUMEROPROC"},
                 {"pIndicativo", "CODIGOINDICSUSP"},
                 {"pAtividade", "CODIGOATIVIDADE"},
                 {"pValor", Coluna("VALORSUSPENSAO"), TnFormatoColuna::Valor}};
    b.BandaLinha = kBandaProcesso;
    ImprimirBloco(b, "Processos Judiciais/Administrativos", kBandaColunasProcessos, kBandaProcesso);
}

void TfrEmployerContribution::ListarPercentuais() {
    if (!Nfederal::TabelaComLinhas(cdsPercentuais)) return;
    TField* descricao = cdsPercentuais->FieldByName("Descricao");
    TField* operacao = cdsPercentuais->FieldByName("CODIGOOPERACAO");
    TField* valor = cdsPercentuais->FieldByName(Coluna("Valor"));
    TField* percentual = cdsPercentuais->FieldByName(Coluna("Percentual"));
    // The first line prints as an amount, every later one as a percentage,
    // whatever its operation.
    std::string formato = "#,##0.00";
    TnBloco b;
    b.Dados = cdsPercentuais;
    // Linha fills the variables itself and returns the band to print, since the source column
    // changes by row: operation 13050 reads Valor, the others Percentual. It changes formato by
    // reference, so the switch after the first line lasts for the rest of the block and starts
    // afresh in the next period.
    b.Linha = [&]() -> int {
        RepParam("pOperacao", descricao->AsString());
        const double v = operacao->AsInteger() == kOperacaoValor ? valor->AsFloat() : percentual->AsFloat();
        RepParam("pOutras", FormatFloat(formato, v));
        formato = "#,##0.00%";
        return kBandaPercentual;
    };
    ImprimirBloco(b, "Percentuais Receita", kBandaColunasPercentuais, kBandaPercentual);
}

void TfrEmployerContribution::ListarSaldos() {
    if (!Nfederal::TabelaComLinhas(cdsSaldos)) return;
    TnBloco b;
    b.Dados = cdsSaldos;
    // The description goes into pOperacao, the variable the contribution lines use too; the three
    // amounts come from the period's own columns.
    b.Colunas = {{"pOperacao", "Descricao"},
                 {"pSaldoAnterior", Coluna("SaldoAnterior"), TnFormatoColuna::Valor},
                 {"pSaldoUtilizado", Coluna("SaldoUtilizado"), TnFormatoColuna::Valor},
                 {"pSaldoAtual", Coluna("SaldoAtual"), TnFormatoColuna::Valor}};
    b.BandaLinha = kBandaSaldo;
    ImprimirBloco(b, "Saldos", kBandaColunasSaldos, kBandaSaldo);
}
