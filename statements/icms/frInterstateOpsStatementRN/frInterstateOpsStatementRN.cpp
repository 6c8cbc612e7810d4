/*
 * Runs four grouped SELECTs for an establishment, the sums by state and the substitution amounts
 * for both entries and exits, and prints them as two lists. CarregarTotais fills the four datasets
 * and hands them to the base class, whose accessors the printing methods then read. The entries
 * list is spread over three steps that share FEntradas: one creates it, one adds each line to it
 * and one prints its totals, so they have to run in that order. The exits list is walked from
 * start to end in ListarSaida.
 */
#include "frInterstateOpsStatementRN.h"

#include <vector>

#include "Nutildb.h"
#include "SysUtils.h"
#include "TnTotalizador.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrInterstateOpsStatementRN)

namespace {

// ISS rows are not interstate operations of goods.
constexpr int kTipoImpostoISS = 2;
// Operation codes of the tax substitution: entries on petroleum and energy
// (11401) and on other products; exits.
const std::vector<int> kOperacoesSTEntrada = {11401, 11446, 11447};
const std::vector<int> kOperacoesSTSaida = {11402, 11444, 11445, 11403};

// %0 the side (ENT, SAI), %1 the exits' kind of person, %3 the entries'
// sums for use and consumption and for fixed assets.
const char* const kSql =
    "select E.SIGLAESTADO, E.NOMEESTADO, %1"
    "cast(sum(LC.VALORCONTABILIMPOSTO) as numeric(16,2)) as VALORCONTABIL, "
    "cast(sum(LC.BASECALCULOIMPOSTO) as numeric(16,2)) as BASECALCULO, "
    "cast(sum(LC.OUTRASIMPOSTO) as numeric(16,2)) as OUTRAS%3 "
    "from LCTOFIS%0CFOP LC "
    "join LCTOFIS%0 L on L.CODIGOEMPRESA = LC.CODIGOEMPRESA and L.CODIGOESTAB = LC.CODIGOESTAB "
    "and L.CHAVELCTOFIS%0 = LC.CHAVELCTOFIS%0 "
    "join PESSOA P on P.CODIGOPESSOA = L.CODIGOPESSOA "
    "left join ESTADO E on E.SIGLAESTADO = P.SIGLAESTADO "
    "where L.CODIGOEMPRESA = :pCodigoEmpresa and L.CODIGOESTAB = :pCodigoEstab "
    "and L.DATALCTOFIS between :pDataIni and :pDataFim "
    "and substring(cast(LC.CODIGOCFOP as varchar(7)) from 1 for 1) in ('2', '6') "
    "and LC.TIPOIMPOSTO <> :pTipoImposto "
    "group by %1E.SIGLAESTADO, E.NOMEESTADO";

// Starts with a comma because it directly follows the last column of kSql. Both sums are a
// breakdown of VALORCONTABIL, not an addition to it: 1000 under 2102 and 200 under 2556 give
// VALORCONTABIL 1200 and VLRUSOCONSUMO 200.
const char* const kSomasEntrada =
    ", cast(sum(case when LC.CODIGOCFOP in (2556, 2407) then LC.VALORCONTABILIMPOSTO else 0 end) as numeric(16,2)) "
    "as VLRUSOCONSUMO, "
    "cast(sum(case when LC.CODIGOCFOP in (2551, 2406) then LC.VALORCONTABILIMPOSTO else 0 end) as numeric(16,2)) "
    "as VLRATIVOIMOB";

// Groups by the substitution row's own state and also by the person's, so that an amount whose row
// names no state can still be counted for the person's state.
const char* const kSqlST =
    "select ST.SIGLAESTADO, ST.CODIGOOPERACAOFIS, P.SIGLAESTADO as SIGLAESTADOPESSOA, "
    "cast(sum(ST.VALORSUBTRIBUT) as numeric(16,2)) as VALORSUBTRIBUT "
    "from LCTOFIS%0 L "
    "join LCTOFIS%0SUBTRIBUT ST on ST.CODIGOEMPRESA = L.CODIGOEMPRESA and ST.CHAVELCTOFIS%0 = L.CHAVELCTOFIS%0 "
    "join PESSOA P on P.CODIGOPESSOA = L.CODIGOPESSOA "
    "where L.CODIGOEMPRESA = :pCodigoEmpresa and L.CODIGOESTAB = :pCodigoEstab "
    "and L.DATALCTOFIS between :pDataIni and :pDataFim "
    "and substring(cast(ST.CODIGOCFOP as varchar(7)) from 1 for 1) in ('2', '6') "
    "and ST.CODIGOOPERACAOFIS in (%2) "
    "group by ST.SIGLAESTADO, ST.CODIGOOPERACAOFIS, P.SIGLAESTADO";

// GetSqlST and Valores both take their codes from here, which keeps the markers and the values
// equal in number and order.
const std::vector<int>& OperacoesST(bool entrada) { return entrada ? kOperacoesSTEntrada : kOperacoesSTSaida; }

// The columns of the entries' totals line and of the exits' lines, as they
// are summed.
enum { eContabil, eBase, eOutras, eUsoConsumo, eAtivo, ePetroleoEnergia, eOutrosProdutos, kColunasEntrada };
// The order is that of the values in the Somar calls of ListarSaida. The last name is the number
// of columns, so a new column goes before it.
enum { sContabil, sBase, sContabilNCont, sBaseNCont, sOutras, sOutrosProdutos, kColunasSaida };

void DeclararColunas(TnTotalizador& t, int colunas) {
    for (int i = 0; i < colunas; ++i) t.Coluna("");
}

}  // namespace

TfrInterstateOpsStatementRN::TfrInterstateOpsStatementRN(TnrwReport* _ARep) : TnDemonstrativoInterestadual(_ARep) {
    for (TnClientDataSetPtr* ds : {&FLctoEnt, &FLctoSai, &FLctoEntST, &FLctoSaiST}) Passada().Possuir(*ds);
    Passada().Possuir(FEntradas);
}

// Defined here because the header only forward-declares TnTotalizador, and the unique_ptr needs
// the complete type to destroy it.
TfrInterstateOpsStatementRN::~TfrInterstateOpsStatementRN() = default;

std::string TfrInterstateOpsStatementRN::GetSql(bool entrada) {
    std::string s = StringReplace(kSql, "%0", entrada ? "ENT" : "SAI");
    // %1 stands in both the select list and the group by. Exits thus get a row for each
    // CONTRIBUINTE value of a state, entries a single row per state.
    s = StringReplace(s, "%1", entrada ? "" : "L.CONTRIBUINTE, ");
    return StringReplace(s, "%3", entrada ? kSomasEntrada : "");
}

std::string TfrInterstateOpsStatementRN::GetSqlST(bool entrada) {
    // One marker a code: the codes go as values.
    std::string marcadores;
    // The four exit codes give ":pOperacao0, :pOperacao1, :pOperacao2, :pOperacao3".
    for (std::size_t i = 0; i < OperacoesST(entrada).size(); ++i)
        marcadores += (i ? ", :pOperacao" : ":pOperacao") + std::to_string(i);
    return StringReplace(StringReplace(kSqlST, "%0", entrada ? "ENT" : "SAI"), "%2", marcadores);
}

// Values are matched by position: company, establishment, first and last date, then the tax type
// or the operation codes. Reordering the conditions in either SELECT means reordering them here.
// The exits' substitution, for example, takes 4 + 4 = 8 values.
TVariantArray TfrInterstateOpsStatementRN::Valores(bool entrada, bool st) const {
    // The markers in the order they first appear.
    std::vector<int> extras = st ? OperacoesST(entrada) : std::vector<int>{kTipoImpostoISS};
    TVariantArray v;
    v.reserve(4 + extras.size());
    v.emplace_back(CodigoEmpresa());
    v.emplace_back(CodigoEstab());
    v.push_back(Variant::FromDate(DataInicial()));
    v.push_back(Variant::FromDate(DataFinal()));
    for (int e : extras) v.emplace_back(e);
    return v;
}

void TfrInterstateOpsStatementRN::CarregarTotaisEntrada() {
    FLctoEnt = Nutildb::ExecutarSQL(GetSql(true), Valores(true, false));
    CarregarTotaisSTEntrada();
}

void TfrInterstateOpsStatementRN::CarregarTotaisSaida() {
    FLctoSai = Nutildb::ExecutarSQL(GetSql(false), Valores(false, false));
    CarregarTotaisSTSaida();
}

void TfrInterstateOpsStatementRN::CarregarTotaisSTEntrada() {
    FLctoEntST = Nutildb::ExecutarSQL(GetSqlST(true), Valores(true, true));
}

void TfrInterstateOpsStatementRN::CarregarTotaisSTSaida() {
    FLctoSaiST = Nutildb::ExecutarSQL(GetSqlST(false), Valores(false, true));
}

void TfrInterstateOpsStatementRN::CarregarTotais() {
    CarregarTotaisEntrada();
    CarregarTotaisSaida();
    // Passes plain pointers while the members keep ownership, so this comes after all four loads:
    // assigning a member again would leave an earlier pointer dangling.
    DefinirTotais(FLctoEnt.get(), FLctoEntST.get(), FLctoSai.get(), FLctoSaiST.get());
}

void TfrInterstateOpsStatementRN::AbrirEntradas() {
    FEntradas = std::make_unique<TnTotalizador>(LctoEnt());
    DeclararColunas(*FEntradas, kColunasEntrada);
}

void TfrInterstateOpsStatementRN::CompletarLinhaEntrada() {
    const TMapLcto& l = LctoFisEnt();
    const double usoConsumo = Ler(l.VLRUSOCONSUMO), ativo = Ler(l.VLRATIVOIMOB);
    EscreverValor("pUsoConsumo", usoConsumo);
    EscreverValor("pAtivoImobilizado", ativo);
    // The seven values follow the order of the entries enum; FecharEntradas reads the totals back
    // by those names.
    FEntradas->Somar({Ler(l.VALORCONTABIL), Ler(l.BASECALCULO), Ler(l.OUTRAS), usoConsumo, ativo, ValorSTPetroEnergia(),
                      ValorSTOutros()});
}

void TfrInterstateOpsStatementRN::FecharEntradas() {
    const TnDoubleArray& t = FEntradas->TotaisGerais();
    // The line takes five values and skips eUsoConsumo and eAtivo, which are written separately
    // below, before the section is printed.
    EscreverLinhaEntrada("TOTAIS", {t[eContabil], t[eBase], t[eOutras], t[ePetroleoEnergia], t[eOutrosProdutos]});
    EscreverValor("pUsoConsumo", t[eUsoConsumo]);
    EscreverValor("pAtivoImobilizado", t[eAtivo]);
    RepPrintSection(10);
}

// The heading and the totals line are printed even when there are no exits; the totals are then
// zeros.
void TfrInterstateOpsStatementRN::ListarSaida() {
    IniciarSaidas();
    RepPrintSection(11);
    TnClientDataSet* estados = Estados();
    TnClientDataSet* saidas = LctoSai();
    const TMapLcto& l = LctoFisSai();
    const auto imprimir = [this](const std::string& estado, const TnDoubleArray& v) {
        ImprimirLinhaSaida(estado, {v[sContabil], v[sBase], v[sContabilNCont], v[sBaseNCont], v[sOutras],
                                    v[sOutrosProdutos]});
    };
    // A state's line: its exits by kind of person and its substitution.
    TnTotalizador t(estados);
    DeclararColunas(t, kColunasSaida);
    bool comSaidas = false, comST = false;
    // The callback runs when the group is closed and captures the two flags by reference, so it
    // sees what the loop found for the current state. A state with neither exits nor substitution
    // is printed only if every state is to be listed.
    t.Grupo("SIGLAESTADO", Estado().SIGLAESTADO, {}, [&] {
        if (ListarEstado() || comSaidas || comST) imprimir(Texto(Estado().NOMEESTADO), t.Totais(0));
    });
    // Lifts any range still set on the states, so that the loop visits them all.
    estados->CancelRange();
    for (estados->First(); !estados->Eof(); estados->Next()) {
        t.Abrir();
        const std::string uf = Texto(Estado().SIGLAESTADO);
        PosicionarCursor(saidas, uf);
        // Besides telling whether the state has substitution, this call looks up the amount that
        // ValorSTOutrosProd returns below, so it must come first.
        comST = BuscarValoresSTSaida(uf);
        comSaidas = false;
        for (saidas->First(); !saidas->Eof(); saidas->Next()) {
            comSaidas = true;
            const double contabil = Ler(l.VALORCONTABIL), base = Ler(l.BASECALCULO), outras = Ler(l.OUTRAS);
            // Both kinds of person end up on one line: 2500 with CONTRIBUINTE 1 and 300 with 0
            // give 2500 in the first pair of columns and 300 in the second. Any value other than 1
            // counts as non-contributor, while OUTRAS is not split.
            if (Texto(l.CONTRIBUINTE) == "1")
                t.Somar({contabil, base, 0, 0, outras, 0});
            else
                t.Somar({0, 0, contabil, base, outras, 0});
        }
        // The state's substitution counts once, also for a state without
        // exit rows of its own, and its line then shows it.
        t.Somar(sOutrosProdutos, ValorSTOutrosProd());
        // Closing the group prints the state's line, so everything has to be summed before this.
        t.Fechar(0);
    }
    imprimir("TOTAIS", t.TotaisGerais());
    RepPrintSection(13);
}
