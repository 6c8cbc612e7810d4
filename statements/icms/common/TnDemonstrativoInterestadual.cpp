/*
 * Prints, for each establishment, a list of entries and then a list of exits by state, joining two
 * datasets on SIGLAESTADO: the states and the period's totals. One of them is walked and the other
 * is narrowed to the same state, so the bound records FEstado and FLctoFisEnt always read matching
 * rows. Parameters, states and totals are loaded again for each establishment, in that order,
 * before either list runs. The substitution amounts are summed state by state into members that
 * hold only the last state searched.
 */
#include "TnDemonstrativoInterestadual.h"

#include "AoSair.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "SysUtils.h"

using namespace rtl;

namespace {

// Operation codes of the entries' substitution on petroleum and energy.
constexpr int kSTPetroleoEnergia = 11401;

}  // namespace

std::vector<TnMapa::TCampo> TMapLcto::Campos() {
    return {{"SIGLAESTADO", &SIGLAESTADO},
            {"NOMEESTADO", &NOMEESTADO},
            {"VALORCONTABIL", &VALORCONTABIL},
            {"BASECALCULO", &BASECALCULO},
            {"OUTRAS", &OUTRAS},
            {"VLRUSOCONSUMO", &VLRUSOCONSUMO},
            {"VLRATIVOIMOB", &VLRATIVOIMOB},
            {"CONTRIBUINTE", &CONTRIBUINTE},
            {"ValorContabilNContrib", &ValorContabilNContrib},
            {"BaseCalculoNContribuinte", &BaseCalculoNContribuinte}};
}

std::vector<TnMapa::TCampo> TMapEstado::Campos() {
    return {{"SIGLAESTADO", &SIGLAESTADO}, {"NOMEESTADO", &NOMEESTADO}};
}

TnDemonstrativoInterestadual::TnDemonstrativoInterestadual(TnrwReport* _ARep) : TnRelatorio(_ARep) {
    Passada().Possuir(curEstado);
    // These are plain pointers that a statement hands over through DefinirTotais, so they are
    // registered as borrowed, unlike curEstado, which this class owns.
    for (TnClientDataSet** ds : {&curLctoEnt, &curLctoSai, &curLctoEntST, &curLctoSaiST}) Passada().Emprestar(*ds);
    // The records point into the datasets and go with them.
    Passada().Possuir(FLctoFisSai);
    Passada().Possuir(FLctoFisEnt);
    Passada().Possuir(FEstado);
}

void TnDemonstrativoInterestadual::Imprimir() {
    // The declared parameters (the period's order) before anything is read.
    ConferirParametros();
    // The statement hooks no handler: the event is left clear, whoever set it.
    auto semEvento = AoSair([this] { Rep()->AfterSection = nullptr; });
    // Runs before CarregarParams, so an override cannot yet rely on DataInicial, DataFinal or
    // ListarEstado for this run.
    AntesEstabelecimentos();
    // Each establishment ends its page, the last one too.
    PercorrerEstabelecimentos({[this] { ImprimirEstabelecimento(); }, {}, [this](int passo, int total) {
                                   DepoisEstabelecimento(passo, total);
                                   // Set after DepoisEstabelecimento, so whatever that step prints
                                   // still belongs to the establishment's page.
                                   if (!Rep()->SuppressPageEnd) Rep()->SetCSLIsPageEnd(true);
                                   return false;
                               }});
}

void TnDemonstrativoInterestadual::ImprimirEstabelecimento() {
    CarregarParams();
    CarregarEstado();
    CarregarTotais();
    ListarEntradas();
    ListarSaida();
}

void TnDemonstrativoInterestadual::CarregarParams() {
    FDataInicial = ParamData("pDataInicial");
    FDataFinal = ParamData("pDataFinal");
    // Only the value 1 lists every state; any other number lists just the states found in the
    // totals.
    FListarEstado = ParamInteiro("pListarEstado", 0) == 1;
}

void TnDemonstrativoInterestadual::CarregarEstado() {
    // The record points at fields of the old dataset, which the next assignment frees, so it is
    // dropped first.
    FEstado.reset();
    curEstado = Nutildb::ExecutarSQL(
        "select SIGLAESTADO, NOMEESTADO from ESTADO where ESTADOBRASIL = '1' and SIGLAESTADO <> 'ZF'");
    curEstado->SetIndexFieldNames("SIGLAESTADO");
    FEstado = FieldMapper().MapearFields<TMapEstado>(curEstado.get());
}

// The two totals datasets are used at once and must not be null. They need the index because
// PosicionarCursor sets its range on the index key; the substitution datasets are searched by
// filter and need none.
void TnDemonstrativoInterestadual::DefinirTotais(TnClientDataSet* ent, TnClientDataSet* entST, TnClientDataSet* sai,
                                                 TnClientDataSet* saiST) {
    curLctoEnt = ent;
    curLctoEntST = entST;
    curLctoSai = sai;
    curLctoSaiST = saiST;
    curLctoEnt->SetIndexFieldNames("SIGLAESTADO");
    curLctoSai->SetIndexFieldNames("SIGLAESTADO");
    FLctoFisEnt = FieldMapper().MapearFields<TMapLcto>(curLctoEnt);
    FLctoFisSai = FieldMapper().MapearFields<TMapLcto>(curLctoSai);
}

std::pair<TnClientDataSet*, TnClientDataSet*> TnDemonstrativoInterestadual::OrigemLista(TnClientDataSet* totais) const {
    // With every state listed, a state without movement still gets its line; otherwise only states
    // present in the totals do.
    if (FListarEstado) return {curEstado.get(), totais};
    return {totais, curEstado.get()};
}

void TnDemonstrativoInterestadual::PosicionarCursor(TnClientDataSet* ds, const std::string& estado) {
    ds->CancelRange();
    ds->SetRange({Variant(estado)}, {Variant(estado)});
}

void TnDemonstrativoInterestadual::FiltrarST(TnClientDataSet* ds, const std::string& estado) const {
    const std::string uf = Nutil::ValorParaFiltro(Variant(estado));
    // Deliberately wider than what counts: it also lets in rows of the state's persons whose line
    // names another substitution state, and PercorrerST drops those. Each call replaces the
    // previous state's filter.
    ds->SetFilter(" (SIGLAESTADO = " + uf + ") or (SIGLAESTADOPESSOA = " + uf + ")");
    ds->SetFiltered(true);
}

template <class F>
bool TnDemonstrativoInterestadual::PercorrerST(TnClientDataSet* ds, const std::string& estado, F&& somar) {
    TField* siglaST = ds->FieldByName("SIGLAESTADO");
    TField* operacao = ds->FieldByName("CODIGOOPERACAOFIS");
    TField* valor = ds->FieldByName("VALORSUBTRIBUT");
    bool contou = false;
    for (ds->First(); !ds->Eof(); ds->Next()) {
        // The line's substitution state wins; the person's state counts only
        // where the line names none.
        const std::string st = siglaST->AsString();
        // For PE, a line naming PE counts whatever the person's state, and a line naming none
        // counts when the person is from PE. A line naming RN with a person from PE is skipped
        // here and counts for RN, so no amount is added to two states.
        if (!st.empty() && st != estado) continue;
        somar(operacao->AsInteger(), valor->AsFloat());
        // Set even when the amount is 0, so the result tells a state without rows from one whose
        // rows sum to zero.
        contou = true;
    }
    return contou;
}

void TnDemonstrativoInterestadual::BuscarValoresSTEntrada(const std::string& estado) {
    // The walk only adds, so both sums must start from zero or the previous state's amounts would
    // carry over. Two rows of code 11401 worth 10 and 5 and one of another code worth 3 give 15
    // and 3.
    FValorSTPetroEnergia = 0;
    FValorSTOutros = 0;
    FiltrarST(curLctoEntST, estado);
    PercorrerST(curLctoEntST, estado, [this](int operacao, double v) {
        (operacao == kSTPetroleoEnergia ? FValorSTPetroEnergia : FValorSTOutros) += v;
    });
}

bool TnDemonstrativoInterestadual::BuscarValoresSTSaida(const std::string& estado) {
    FValorSTOutrosProd = 0;
    FiltrarST(curLctoSaiST, estado);
    return PercorrerST(curLctoSaiST, estado, [this](int, double v) { FValorSTOutrosProd += v; });
}

void TnDemonstrativoInterestadual::ListarEntradas() {
    const auto [origem, lado] = OrigemLista(curLctoEnt);
    // With nothing to walk the list is left out whole: no header, no closing band, and neither
    // AbrirEntradas nor FecharEntradas is called.
    if (origem->IsEmpty()) return;
    RepPrintSection(9);
    AbrirEntradas();
    TField* sigla = origem->FieldByName("SIGLAESTADO");
    for (origem->First(); !origem->Eof(); origem->Next()) {
        const std::string estado = sigla->AsString();
        // Must come before the line is written, since the records read whatever row their dataset
        // is on; they need no new binding for each state.
        PosicionarCursor(lado, estado);
        BuscarValoresSTEntrada(estado);
        const TMapLcto& l = *FLctoFisEnt;
        EscreverLinhaEntrada(Texto(FEstado->NOMEESTADO), {Ler(l.VALORCONTABIL), Ler(l.BASECALCULO), Ler(l.OUTRAS),
                                                          FValorSTPetroEnergia, FValorSTOutros});
        CompletarLinhaEntrada();
        RepPrintSection(10);
    }
    // The side dataset still has the last state's range here, so an override that walks it whole
    // must cancel the range first.
    FecharEntradas();
    RepPrintSection(13);
}

void TnDemonstrativoInterestadual::IniciarSaidas() {
    // ListarEntradas does not end its page, so ListarSaida has to call this before its first band
    // to start on a new one.
    if (!Rep()->SuppressPageEnd) Rep()->SetCSLIsPageEnd(true);
}

void TnDemonstrativoInterestadual::EscreverLinhaEntrada(const std::string& estado, const TLinhaEntrada& l) {
    Escrever("pEstado", estado);
    EscreverValor("pValorContabil", l.ValorContabil);
    EscreverValor("pBaseCalculo", l.BaseCalculo);
    EscreverValor("pOutras", l.Outras);
    EscreverValor("pPetroleoEnergia", l.PetroleoEnergia);
    EscreverValor("pOutrosProdutos", l.OutrosProdutos);
}

// Unlike EscreverLinhaEntrada, this prints the band itself, so a variable a statement adds must be
// written before the call. All the values are written each time, because pEstado, pPetroleoEnergia
// and pOutrosProdutos are also used by the entries list.
void TnDemonstrativoInterestadual::ImprimirLinhaSaida(const std::string& estado, const TLinhaSaida& l) {
    Escrever("pEstado", estado);
    EscreverValor("pVlrContabilCont", l.VlrContabilCont);
    EscreverValor("pBaseCalcCont", l.BaseCalcCont);
    EscreverValor("pVlrContabilNCont", l.VlrContabilNCont);
    EscreverValor("pBaseCalcNCont", l.BaseCalcNCont);
    // The exits' column of petroleum and energy shows their other values.
    EscreverValor("pPetroleoEnergia", l.Outras);
    EscreverValor("pOutrosProdutos", l.OutrosProdutos);
    RepPrintSection(12);
}

void TnDemonstrativoInterestadual::Escrever(const std::string& nome, const std::string& texto) {
    GetParams()->SetValues(nome, texto);
}

void TnDemonstrativoInterestadual::EscreverValor(const std::string& nome, double valor) {
    // The zeros of the mask keep one whole digit and two decimals, so a zero amount prints as a
    // figure and not as a blank.
    Escrever(nome, FormatFloat("##,###,##0.00", valor));
}

// The null test lets statements with different columns share one record: a column missing from the
// dataset leaves its pointer null.
double TnDemonstrativoInterestadual::Ler(const TField* f) { return f ? f->AsFloat() : 0.0; }

std::string TnDemonstrativoInterestadual::Texto(const TField* f) { return f ? f->AsString() : ""; }
