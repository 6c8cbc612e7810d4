/*
 * Runs an accounting provider for each establishment of the main cursor, walks the postings it
 * leaves in a shared dataset, and prints lines and company totals. Iniciar reads the parameters
 * and builds the page header and the provider. AntesDasPassagens then sets the current
 * establishment, and IniciarPassagem runs the provider and points FCtb, and FGer when asked, at
 * its results. The print methods read the row FCtb stands on and add to the totals, whose company
 * group calls ImprimirTotalEmpresa. Two lookups are reused across rows: the chart of accounts by
 * company, and the recorded postings by company and origin key.
 */
#include "TnConferenciaLancamentos.h"

#include "Exception.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnHistoricoCtb.h"
#include "TnTotalizador.h"

using namespace rtl;

namespace {

// These numbers are repeated as literals in the band list of NomesDaFamilia, so a change here must
// be made there too.
constexpr int kBandaLinha = 8;
constexpr int kBandaTituloTotal = 10;
constexpr int kBandaAposTitulo = 11;
constexpr int kBandaTotal = 12;
constexpr int kBandaColunas = 14;
const char* const kMoeda = "#,##0.00";

// A text read as a whole number (0 when it is not one), written back in the
// shortest form.
std::string Numero(const std::string& texto) {
    std::int64_t n = 0;
    if (!TryStrToInt64(Trim(texto), n)) n = 0;
    return std::to_string(n);
}

// Characters de to ate (from 1) of s, as far as s goes.
std::string Trecho(const std::string& s, std::size_t de, std::size_t ate) {
    // substr throws when it starts past the end, so a short key gives an empty text here instead.
    // de counts from 1 and must not be 0.
    if (de > s.size() || ate < de) return "";
    return s.substr(de - 1, ate - de + 1);
}

// Only texto is put in upper case, so parte must already be upper case to be found.
bool Contem(const std::string& texto, const char* parte) { return UpperCase(texto).find(parte) != std::string::npos; }

std::string TextoConta(const TField& conta) { return conta.IsNull() ? "" : conta.AsString(); }

}  // namespace

TnConferenciaLancamentos::TnConferenciaLancamentos(TnrwReport* _ARep) : TnListagem(_ARep) {
    Passada().Possuir(FCabecalho);
    Passada().Possuir(FProvedor);
    Passada().Possuir(curPlanoEspec);
    Passada().Possuir(curHistorico);
    Passada().Possuir(curLctoCtb);
    Passada().Emprestar(FCtb);
    Passada().Emprestar(FGer);
    // These three values say what the cached cursors hold: FCodigoEmpresa the chart of accounts,
    // the FOld pair the recorded postings. They have to be reset along with those cursors, or a
    // new run would take an absent or stale cursor for a loaded one.
    Passada().Restaurar(FCodigoEmpresa);
    Passada().Restaurar(FOldCodigoEmpresaCtb);
    Passada().Restaurar(FOldChaveOrigem);
}

void TnConferenciaLancamentos::DoParamChange(TObject*, TnpqParamItem*) {}
void TnConferenciaLancamentos::DoParamEnter(TObject*, TnpqParamItem*) {}
void TnConferenciaLancamentos::DoParamExit(TObject*, TnpqParamItem*) {}

// ---- origin keys

bool TnConferenciaLancamentos::EhMovimento(const std::string& chave) { return chave.compare(0, 3, "MOV") == 0; }

std::string TnConferenciaLancamentos::ChaveOrigem(const std::string& chave, bool informar) {
    return (informar ? "*" : "") + (EhMovimento(chave) ? Trecho(chave, 4, 5) : Trecho(chave, 1, 2));
}

// A key of four characters or fewer is read whole: "RE00000000090102" gives "102", while "ME" is
// no number and gives "0".
std::string TnConferenciaLancamentos::CodTabCtb(const std::string& chave) {
    return Numero(chave.size() > 4 ? chave.substr(chave.size() - 4) : chave);
}

// The origin is searched for, not compared, because it may carry the leading "*". Bills also have
// a two-character instalment, kept with its zero: "DP000001000000004501" gives "45-01". The other
// origins are read from character 3 on.
std::string TnConferenciaLancamentos::ChaveLcto(const std::string& chave, const std::string& origem, bool conferencia) {
    if (Contem(origem, "DP")) return Numero(Trecho(chave, 9, 18)) + "-" + Trecho(chave, 19, 20);
    if (Contem(origem, "DR")) return Numero(Trecho(chave, 3, 12)) + "-" + Trecho(chave, 13, 14);
    if (!conferencia) return Numero(Trecho(chave, 3, chave.size()));
    // Two origin characters and four of table code leave no document in a key of six or fewer,
    // which gives "0". The size test also keeps the unsigned subtraction from wrapping on very
    // short keys. "RE00000000090102" gives "9".
    return Numero(chave.size() > 6 ? Trecho(chave, 3, chave.size() - 4) : "");
}

// Numero returns a valid number for whatever text it gets, here at most two characters, so
// std::stoi cannot throw. "APU390000202501" gives 39 and "APUx1" gives 0.
int TnConferenciaLancamentos::ImpostoDaChave(const std::string& chave) { return std::stoi(Numero(Trecho(chave, 4, 5))); }

// ---- tax postings

namespace {

// The tax codes and names as the accounting tax check has them; its
// managerial twin gives its differences.
const std::pair<const char*, const char*> kChavesImposto[] = {
    {"1", "pContabilizarICMS"},
    {"2", "pContabilizarISS"},
    {"3", "pContabilizarIPI"},
    {"4", "pContabilizarFunRural"},
    {"5", "pContabilizarSIMPLES"},
    {"6", "pContabilizarLucroPresumidoPISCOFINS"},
    {"7", "pContabilizarLucroPresumidoIRPJCSLL"},
    {"8", "pContabilizarLucroRealIRPJCSLL"},
    {"9", "pContabilizarSSimples"},
    {"10", "pContabilizarLucroRealPISCOFINS"},
};
// Keyed by the number inside the origin key, which is not the code used in pContabilizar: IPI is
// 10 here but code "3" in kChavesImposto.
const std::pair<int, const char*> kNomesImposto[] = {
    {1, "ICMS"},          {2, "ISS"},           {10, "IPI"},           {11, "FunRural"},
    {13, "Subst Tribut"}, {30, "SIMPLES Fed"},  {32, "Lucro Real"},    {33, "Super SIMPLES"},
    {34, "LALUR"},        {39, "LP(PIS/COFINS)"}, {40, "LP(IRPJ/CSLL)"},
};

// The report's own entry for the key, else the family's; nullptr when none.
template <class K, class P, class F>
const char* Procurar(const K& chave, const P& proprios, const F& familia) {
    // The first match ends the search even when its value is nullptr, so a report can hide a
    // family entry by listing its key with nullptr.
    for (const auto& [k, v] : proprios)
        if (k == chave) return v;
    for (const auto& [k, v] : familia)
        if (k == chave) return v;
    return nullptr;
}

}  // namespace

std::string TnConferenciaLancamentos::DescrImposto(const std::string& chave, const TNomesImposto& proprios) {
    const char* nome = Procurar(ImpostoDaChave(chave), proprios, kNomesImposto);
    return nome ? nome : "";
}

void TnConferenciaLancamentos::Contabilizar(TnpqPowerParam& p, const std::string& codigo, const TChavesImposto& proprios) {
    // The same provider object serves all the runs, so the switch of the previous code has to be
    // cleared first. A report's own entries must name one of these ten switches, or theirs would
    // stay on for the next code.
    for (const auto& [c, chave] : kChavesImposto) p.Param(chave)->SetValue("0");
    // The code must match exactly: "10 " with its blank finds no entry and leaves all ten switches
    // off.
    if (const char* chave = Procurar(codigo, proprios, kChavesImposto)) p.Param(chave)->SetValue("1");
}

// ---- the run

int TnConferenciaLancamentos::VerificarOpcao(const std::string& opcao) const {
    // This is a substring test on the whole list, not a comparison with each code, so a code that
    // is part of another one is found in it as well.
    return Contem(FContabilizar, UpperCase(opcao).c_str()) ? 1 : 0;
}

TnrwNomesUsados TnConferenciaLancamentos::NomesDaFamilia(std::vector<std::string> variaveis) {
    TnrwNomesUsados n;
    n.Parametros = {"pDataInicial", "pDataFinal", "pConferencia", "pContabilizar", "pOrdenacao", "pCodigoEstab"};
    n.Bandas = {8, 10, 11, 12, 13, 14};
    n.Variaveis = std::move(variaveis);
    return n;
}

void TnConferenciaLancamentos::ParametrosFixos(TnpqPowerParam& p) const {
    p.Param("pIndividual")->SetValue("0");
    p.Param("pGravarLctoCtb")->SetValue("0");
    p.Param("pConferencia")->SetValue(RepParam("pConferencia"));
}

void TnConferenciaLancamentos::ParametrosDoRelatorio(TnpqPowerParam& p) const {
    p.Param("pDataInicial")->SetAsDate(FDataInicial);
    p.Param("pDataFinal")->SetAsDate(FDataFinal);
    ParametrosFixos(p);
}

void TnConferenciaLancamentos::ParametrosDoEstabelecimento(TnpqPowerParam& p) const {
    p.Param("pCodigoEmpresa")->SetValue(IntToStr(FCodigoEmpresa));
    p.Param("pCodigoEstab")->SetValue(IntToStr(FCodigoEstab));
}

void TnConferenciaLancamentos::Iniciar() {
    ConferirParametros();
    FDataInicial = ParamData("pDataInicial");
    FDataFinal = ParamData("pDataFinal");
    FConferencia = ParamInteiro("pConferencia", 0) == 1;
    FContabilizar = RepParam("pContabilizar");
    // Only the ends of the list are trimmed before the split: " 10;6 " yields "10" and "6", but
    // "10 ;6" keeps the blank in "10 ", which Contabilizar then does not recognise.
    FImpostos = Nutil::StrToStrArray(Trim(FContabilizar), ";");
    FOrdenacao = GetOrdenacao();
    for (const char* c : {"CODIGOEMPRESA", "CODIGOESTAB", "NOMEEMPRESA"}) CursorPrincipal()->FieldByName(c);
    FCabecalho = std::make_unique<TnCabecalhoRelatorio>(
        Rep(), TnOpcoesCabecalho{.Individual = true, .Opcao5 = true, .Bandas = {13, 13}, .BandaColunas = kBandaColunas,
                                 .Numero2 = 1, .Numero3 = 1, .Estabelecimentos = Trim(RepParam("pCodigoEstab"))});
    // Linked after FCabecalho is built, because DoAfterSection uses it without a null check.
    Ligar(Rep()->AfterSection, &TnConferenciaLancamentos::DoAfterSection);
    // One provider is made per run of the report. What PrepararProvedor sets here stays in its
    // parameters, and Executar adds what changes between establishments and runs.
    FProvedor = Nutilform::CriarDMNovoComo<TnDMPowerParam>(ClasseProvedor());
    PrepararProvedor(*FProvedor->Params());
}

// Unlinks the handler that Iniciar linked, so that no later section reaches DoAfterSection once
// the header object is gone.
void TnConferenciaLancamentos::Liberar() { Desligar(Rep()->AfterSection); }

void TnConferenciaLancamentos::DoAfterSection(TObject* Sender, int Section) {
    if (Section == TnrwReport::PageHeaderBand) FCabecalho->ImpressaoCabecalho(Sender);
}

std::string TnConferenciaLancamentos::GetOrdenacao() const {
    // A missing parameter counts as 2, by date. A number other than 1 or 2 gives an empty index,
    // which leaves the postings in the order the provider produced them.
    switch (ParamInteiro("pOrdenacao", 2)) {
        case 1: return "CHAVEORIGEM;DATALCTOCTB";
        case 2: return "DATALCTOCTB;CHAVEORIGEM";
        default: return "";
    }
}

void TnConferenciaLancamentos::DefinirTotaisDoCursor(TnTotalizador& totais, TnClientDataSet& cursor) {
    totais.Grupo("Empresa", cursor.FieldByName("CODIGOEMPRESA"), {}, [this] { ImprimirTotalEmpresa(); });
    FLinhas = totais.Coluna("", "0");
    FDebitos = totais.Coluna("", "0");
    FCreditos = totais.Coluna("", "0");
    FInformar = totais.Coluna("", "0");
    FValorDeb = totais.Coluna("", kMoeda);
    FValorCred = totais.Coluna("", kMoeda);
    // The sums in cents at every value added, as the host's are.
    for (int c : {FValorDeb, FValorCred})
        totais.Acumular(c, [](double soma, double valor) { return Nutil::RoundValor(soma + valor, 2); });
}

void TnConferenciaLancamentos::AntesDasPassagens() {
    TnClientDataSet* estab = CursorPrincipal();
    const int empresa = estab->FieldByName("CODIGOEMPRESA")->AsInteger();
    // Must come before FCodigoEmpresa is overwritten, since the old value tells whether the loaded
    // chart still fits. The initial -1 makes the first establishment load it.
    if (empresa != FCodigoEmpresa) CarregarPlanoEspec(empresa);
    FCodigoEmpresa = empresa;
    FCodigoEstab = estab->FieldByName("CODIGOESTAB")->AsInteger();
    FNomeEmpresa = estab->FieldByName("NOMEEMPRESA")->AsString();
    FCabecalho->Executar(empresa);
    // Numbers the runs from 0 again for this establishment; IniciarPassagem hands the number to
    // Executar and then raises it.
    FExecucao = 0;
    NovoEstabelecimento();
}

void TnConferenciaLancamentos::IniciarPassagem() {
    // The provider has to run before the datasets are fetched, because they hold its results.
    Executar(*FProvedor, FExecucao++);
    FCtb = &Nutildb::PrepararDM("TnFisDMLctoFisCtb", "", false, true, "")->Principal();
    FCtb->SetFiltered(false);
    FCtb->SetFilter("");
    FCtb->SetIndexFieldNames(FOrdenacao);
    if (Gerencial()) {
        FGer = &Nutildb::PrepararDM("TnFisDMLctoFisGer", "", false, true, "")->Principal();
        // ImprimirGerenciais leaves its filter on the last posting it printed, so it is taken off
        // before the new results are used.
        FGer->SetFiltered(false);
        FGer->SetFilter("");
    }
}

void TnConferenciaLancamentos::CarregarPlanoEspec(int empresa) {
    const char* const sql = "select CONTACTB, DESCRCONTA from PLANOESPEC where CODIGOEMPRESA = :CodigoEmpresa";
    if (!curPlanoEspec) {
        curPlanoEspec = Nutildb::ExecutarSQL(sql, {empresa}, true, true, -1, "", nullptr, true);
        curPlanoEspec->SetIndexFieldNames("CONTACTB");
        // The position found here stays valid after a refresh, which repeats the same select for
        // another company.
        ixPE_DESCRCONTA = curPlanoEspec->FieldByName("DESCRCONTA")->Index();
    } else {
        Nutildb::RefreshSQL(curPlanoEspec, {empresa}, true);
    }
}

std::string TnConferenciaLancamentos::NomeConta(const TField& conta) const {
    if (conta.IsNull() || conta.AsString().empty()) return "";
    // FindKey searches by the CONTACTB index set in CarregarPlanoEspec, which must have run for
    // this company. An account missing from the chart gives an empty name, not an error.
    if (!curPlanoEspec->FindKey({Variant(conta.AsString())})) return "";
    return curPlanoEspec->Fields(ixPE_DESCRCONTA)->AsString();
}

std::string TnConferenciaLancamentos::GetHistorico(const TField& codigo, const TField& complemento) {
    return TnHistoricoCtb::Texto(curHistorico, codigo, complemento);
}

void TnConferenciaLancamentos::PrepararContabilizacao(TnpqPowerParam& p) const {
    ParametrosDoRelatorio(p);
    const char* const opcoes[] = {"pEntrada", "pEntradaRet", "pSaida", "pDuplicataEnt", "pDuplicataSai"};
    // Codes 1 to 5 follow the order of the array: pContabilizar "3" sets pSaida to 1 and the other
    // four to 0.
    for (int i = 0; i < 5; ++i) p.Param(opcoes[i])->SetAsInteger(VerificarOpcao(std::to_string(i + 1)));
}

std::string TnConferenciaLancamentos::InformadoOuTabela() const {
    // A posting with INFORMAR 1 therefore shows "Não" here; it is marked by the "*" before its
    // origin instead.
    return SimNao([this] { return Campo("INFORMAR").AsInteger() == 2; });
}

// ---- the posting current

const TField& TnConferenciaLancamentos::Campo(const char* nome) const { return *FCtb->FieldByName(nome); }
std::string TnConferenciaLancamentos::Chave() const { return Campo("CHAVEORIGEM").AsString(); }
bool TnConferenciaLancamentos::Informar() const { return Campo("INFORMAR").AsInteger() == 1; }

std::string TnConferenciaLancamentos::OrigemImposto(const TNomesImposto& proprios) const {
    return (Informar() ? "*" : "") + DescrImposto(Chave(), proprios);
}

std::string TnConferenciaLancamentos::SimNao(const std::function<bool()>& registrado) const {
    if (FConferencia) return CodTabCtb(Chave());
    return registrado() ? "Sim" : "Não";
}

void TnConferenciaLancamentos::Somar(bool debito, double valor) {
    TnTotalizador& t = *TotaisDoCursor();
    t.Somar(debito ? FDebitos : FCreditos, 1);
    t.Somar(debito ? FValorDeb : FValorCred, valor);
}

void TnConferenciaLancamentos::ImprimirLancamento(const std::string& r1, const std::optional<std::string>& r2,
                                                  const std::string& r8) {
    const TField& deb = Campo("CONTACTBDEB");
    const TField& cred = Campo("CONTACTBCRED");
    const double valor = Campo("VALORLCTOCTB").AsFloat();
    RepParam("R1", r1);
    // Left unset for reports whose line has no R2, such as the tax checks.
    if (r2) RepParam("R2", *r2);
    RepParam("R3", Campo("DATALCTOCTB").AsString());
    RepParam("R4", TextoConta(deb));
    RepParam("R5", TextoConta(cred));
    RepParam("R6", FormatFloat(kMoeda, valor));
    RepParam("R7", GetHistorico(Campo("CODIGOHISTCTB"), Campo("COMPLHIST")));
    RepParam("R8", r8);
    RepParam("R9", NomeConta(deb));
    RepParam("R10", NomeConta(cred));
    RepPrintSection(kBandaLinha);
    TnTotalizador& t = *TotaisDoCursor();
    t.Somar(FLinhas, 1);
    // A posting with both accounts counts on both sides.
    if (!deb.IsNull()) Somar(true, valor);
    // A posting of 99.90 without a credit account raises only the debits. Among three postings
    // that makes 3 debits against 2 credits, and a balance of 99.90 if the other two have both
    // accounts.
    if (!cred.IsNull()) Somar(false, valor);
    if (Informar()) t.Somar(FInformar, 1);
}

void TnConferenciaLancamentos::ImprimirGerenciais(const std::string& r1, const std::optional<std::string>& r2,
                                                  const std::function<std::string()>& r9) {
    RepParam("R1", r1);
    if (r2) RepParam("R2", *r2);
    RepParam("R3", Campo("DATALCTOCTB").AsString());
    RepParam("R8", GetHistorico(Campo("CODIGOHISTCTB"), Campo("COMPLHIST")));
    // SEQ is needed because several postings can share one origin key, and each must get its own
    // shares. When none match, the loop below prints and counts nothing.
    FGer->SetFilter("CODIGOEMPRESA = " + Nutil::ValorParaFiltro(Variant(FCodigoEmpresa)) + " and CHAVEORIGEM = " +
                    Nutil::ValorParaFiltro(Variant(Chave())) +
                    " and SEQ = " + Nutil::ValorParaFiltro(Variant(Campo("SEQ").AsInteger())));
    FGer->SetFiltered(true);
    const TField* natureza = FGer->FieldByName("NATURLCTOCTB");
    const TField* centro = FGer->FieldByName("CODIGOCENTROCUSTO");
    const TField* valor = FGer->FieldByName("VALORLCTOGER");
    const TField& deb = Campo("CONTACTBDEB");
    const TField& cred = Campo("CONTACTBCRED");
    for (FGer->First(); !FGer->Eof(); FGer->Next()) {
        // Nature 1 is the debit side; any other value, Null included, goes to the credit side.
        const bool debito = !natureza->IsNull() && natureza->AsInteger() == 1;
        // The side that does not apply is blanked on purpose, since report variables keep their
        // value from one printed line to the next.
        RepParam("R5", debito ? TextoConta(deb) : "");
        RepParam("R6", debito ? "" : TextoConta(cred));
        RepParam("R10", debito ? NomeConta(deb) : "");
        RepParam("R11", debito ? "" : NomeConta(cred));
        RepParam("R4", centro->AsString());
        RepParam("R7", FormatFloat(kMoeda, valor->AsFloat()));
        // Called inside the loop because the answer may depend on the share FGer stands on, as
        // when Registrado compares managerial fields.
        RepParam("R9", r9());
        // The share counts on its side even when the posting has no account there, unlike in
        // ImprimirLancamento.
        Somar(debito, valor->AsFloat());
        RepPrintSection(kBandaLinha);
        // Counts shares, not postings: one posting with a debit and a credit share adds 2.
        TotaisDoCursor()->Somar(FLinhas, 1);
    }
}

bool TnConferenciaLancamentos::Registrado(const std::string& sql, const std::string& indice,
                                          const std::vector<const char*>& gerenciais) {
    const std::string chave = Chave();
    // Consecutive postings with the same key reuse the rows already read. The sql text is not part
    // of this test, and the index is set only at the first opening, so a report must pass the same
    // sql and indice on each call.
    if (!curLctoCtb || FCodigoEmpresa != FOldCodigoEmpresaCtb || chave != FOldChaveOrigem) {
        FOldCodigoEmpresaCtb = FCodigoEmpresa;
        FOldChaveOrigem = chave;
        const TVariantArray valores{FCodigoEmpresa, Variant::FromDate(FDataInicial), Variant::FromDate(FDataFinal),
                                    Variant(chave)};
        // Taken before the call below, which fills curLctoCtb and would make the test useless
        // afterwards.
        const bool novo = !curLctoCtb;
        Nutildb::ExecutarOuAtualizar(curLctoCtb, sql, valores);
        if (novo) curLctoCtb->SetIndexFieldNames(indice);
    }
    // The index must start with date, debit and credit account in this order. A Null account is
    // passed as Null and matches a recorded Null.
    const TVariantArray contas{Campo("DATALCTOCTB").Value(), Campo("CONTACTBDEB").Value(), Campo("CONTACTBCRED").Value()};
    const double valor = Nutil::RoundValor(Campo("VALORLCTOCTB").AsFloat(), 2);
    // The sql must return the value as its fourth column, with the managerial fields from the
    // fifth on in the order of gerenciais.
    const TField* registrado = curLctoCtb->Fields(3);
    bool achou = false;
    // The accounts and date by the index, the value to the cent: a float
    // that differs below the cent is the same posting.
    PercorrerFaixa(*curLctoCtb, contas, [&] {
        // Both values are rounded the same way, so they can be compared exactly: a recorded 10.004
        // matches 10.00, but 10.01 does not. After a match the remaining rows are skipped by
        // returning early.
        if (achou || Nutil::RoundValor(registrado->AsFloat(), 2) != valor) return;
        bool iguais = true;
        // With an empty list, date, accounts and value decide alone and FGer is not touched. A
        // report that passes names needs Gerencial() to be true, or FGer would be null here.
        for (std::size_t i = 0; i < gerenciais.size() && iguais; ++i)
            iguais = Variant::Compare(curLctoCtb->Fields(static_cast<int>(4 + i))->Value(),
                                      FGer->FieldByName(gerenciais[i])->Value(), false) == 0;
        achou = iguais;
    });
    return achou;
}

// ---- the company's totals

void TnConferenciaLancamentos::ImprimirTotalEmpresa() {
    const TnTotalizador& t = *TotaisDoCursor();
    auto total = [&t](int coluna) { return t.Total(0, coluna); };
    // The main cursor may already stand on the next company, so the code and name come from the
    // members AntesDasPassagens set for the one being closed.
    RepParam("R1", "Total da Empresa: " + FormatFloat("0000", FCodigoEmpresa) + " " + FNomeEmpresa);
    RepPrintSection(kBandaTituloTotal);
    RepPrintSection(kBandaAposTitulo);
    // R1 is reused for the line count, so the title bands must be printed before this point.
    RepParam("R1", FormatFloat("0", total(FLinhas)));
    RepParam("R2", FormatFloat("0", total(FDebitos)));
    RepParam("R3", FormatFloat("0", total(FCreditos)));
    RepParam("R5", FormatFloat(kMoeda, total(FValorDeb)));
    RepParam("R6", FormatFloat(kMoeda, total(FValorCred)));
    if (TotalComInformar()) {
        RepParam("R4", FormatFloat("0", total(FInformar)));
        // Rounding the difference removes the tiny remainder that subtracting two doubles can
        // leave.
        RepParam("R7", FormatFloat(kMoeda, Nutil::RoundValor(total(FValorDeb) - total(FValorCred), 2)));
    }
    RepPrintSection(kBandaTotal);
    // The next page shows the company now current (the last one at the end).
    FCabecalho->Executar(CursorPrincipal()->FieldByName("CODIGOEMPRESA")->AsInteger());
    if (!Rep()->SuppressPageEnd) Rep()->SetCSLIsPageEnd(true);
    // The next page is counted up from 0 and so prints as page 1.
    Rep()->SetPageNo(0);
}
