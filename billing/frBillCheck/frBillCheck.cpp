/*
 * Prints a listing of bills with their instalments, payments and balances as they stood at a final
 * date, in one of three models. ConferirAntesDoCursor fixes the side (FLado), then Iniciar reads
 * the parameters and has PegarParcela fold one SQL query into the map FDuplicatas. Models 1 and 2
 * walk the host's main cursor and look each row up in that map by its key; model 3 walks a dataset
 * that Linhas builds from the map and goes back to the cursor just for the documents.
 * DefinirTotais sets up the groups whose opening and closing handlers print separators and totals,
 * fed by the amounts that the row methods add. Liberar undoes what the run changed on the report
 * and the cursor.
 */
#include "frBillCheck.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "Exception.h"
#include "Ndialogs.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "Nutilinclusao.h"
#include "SysUtils.h"
#include "TnTotalizador.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrBillCheck)

namespace {

// Bands 16 and 17 have no constant: Iniciar passes them as plain numbers to the page header, and
// NomesDaDefinicao lists them the same way. A band renumbered in the definition has to change in
// each of these places.
constexpr int kBandaEmpresas = 2, kBandaEstab = 3, kBandaDuplicata = 8, kBandaColunasParcela = 9,
              kBandaParcela = 10, kBandaSeparador = 11, kBandaColunasAnalitico = 12, kBandaRegua = 13,
              kBandaColunasSintetico = 14, kBandaSintetico = 15, kBandaTotalAnalitico = 18, kBandaTotal = 19,
              kBandaColunasPessoa = 20, kBandaPessoa = 21;
const char* const kMoeda = "#,##0.00";
const char* const kSqlNota =
    "select ESPECIENF ,NUMERONF ,SERIENF from LCTOFISSAI where CODIGOEMPRESA = :pCodigoEmpresa and CHAVELCTOFISSAI = "
    ":pChaveLcto ";

// An amount fixed at four places, the way the bills' balances are compared.
double Fixo(double v) { return std::round(v * 10000.0) / 10000.0; }

// The side's canonical spelling, or the text as it stands when it names none
// (the run refuses it; the form only compares names with it).
std::string TipoCanonico(const std::string& texto) {
    try {
        return TnLadoDuplicata(Trim(texto)).Texto();
    } catch (const Exception&) {
        return Trim(texto);
    }
}

}  // namespace

TfrBillCheck::TfrBillCheck(TnrwReport* _ARep) : TnListagem(_ARep) {
    Passada().Possuir(FCabecalho);
    Passada().Possuir(curNota);
    Passada().Possuir(curPessoas);
    Passada().Restaurar(FDuplicatas);
}

TnrwNomesUsados TfrBillCheck::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    // Both the Ent and the Sai spelling of the bill parameters are listed, since the side is known
    // only once pTipo is read and the run then uses one of each pair.
    n.Parametros = {"pModelo",          "pTipo",           "pCodigoEstab",       "pListarSaldoZero",
                    "oStep_1",          "pCodigoEmpresa",  "pChaveDuplicataEnt", "pChaveDuplicataSai",
                    "pNumeroDuplicataEnt", "pNumeroDuplicataSai", "pCodigoPessoa", "pDataInicial",
                    "pDataFinal"};
    n.Bandas = {kBandaEmpresas,     kBandaEstab,   kBandaDuplicata,        kBandaColunasParcela,
                kBandaParcela,      kBandaSeparador, kBandaColunasAnalitico, kBandaRegua,
                kBandaColunasSintetico, kBandaSintetico, 16, 17, kBandaTotalAnalitico, kBandaTotal,
                kBandaColunasPessoa, kBandaPessoa};
    // The label that ImprimirTotalPeriodo realigns while it prints the total.
    n.Objetos = {"etiPessoa"};
    n.Variaveis = {"pDuplicata", "pNF", "pEstab", "R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8"};
    return n;
}

// ---- the form

void TfrBillCheck::DepoisConfigurar(TWinControl*) { FTipo = TipoCanonico(RepParam("pTipo")); }

void TfrBillCheck::DoParamChange(TObject*, TnpqParamItem* _AParam) {
    if (!_AParam) return;
    TnpqPowerParam* p = GetParams();
    const std::string& nome = _AParam->Name();
    // The side may change on the form after the set-up read it.
    if (nome == "pTipo") FTipo = TipoCanonico(p->EdFindFieldControl("pTipo")->GetAsString());
    // What follows guards a pair of parameters, so a change to either one has to lead to the
    // check.
    if (nome != "pModelo" && nome != "oStep_1") return;
    TnFraControle* ordem = p->EdFindFieldControl("oStep_1");
    // Model 3 prints one line per person and has no bill lines to put in order, so the pair model
    // 3 with order 1 is not allowed to stand.
    if (p->EdFindFieldControl("pModelo")->GetAsString() != "3" || ordem->GetAsString() != "1") return;
    // Once the order is 0, a change event raised by this very assignment would stop at the test
    // above.
    ordem->SetAsInteger(0);
    // The message appears when the user picked the order; when it was the model that changed, the
    // order goes back to 0 silently.
    if (nome == "oStep_1") Ndialogs::ShowMessage("O modelo super sintético não pode ser ordenado por Duplicatas!");
}

// On leaving the number filter of the current side, the typed list is replaced on the form by its
// normalised text. MontarConsulta normalises the parameter again, so the query does not depend on
// this event having happened.
void TfrBillCheck::DoParamExit(TObject*, TnpqParamItem* _AParam) {
    if (!_AParam || _AParam->Name() != "pNumeroDuplicata" + FTipo) return;
    GetParams()->EdFindFieldControl(_AParam->Name())->SetAsString(CarregarFiltroDuplicata());
}

std::string TfrBillCheck::CarregarFiltroDuplicata() const {
    TnFraControle* c = GetParams()->EdFindFieldControl("pNumeroDuplicata" + FTipo);
    // A form without the control for this side gives an empty filter.
    return c ? NormalizarNumerosDuplicata(c->GetAsString()) : "";
}

// ---- the run

void TfrBillCheck::ConferirAntesDoCursor() {
    // Unlike TipoCanonico, nothing is caught here, so a text that names no side stops the run. The
    // later uses of *FLado do not test it and rely on this step having come first.
    FLado.emplace(RepParam("pTipo"));
    FTipo = FLado->Texto();
    // The final date cuts the payments off: checked before any row is read.
    ConferirParametros();
}

void TfrBillCheck::Iniciar() {
    // A model outside 1 to 3 is not corrected: the instalments are not loaded and Linhas returns
    // nullptr.
    FModelo = ParamInteiro("pModelo", 1);
    FListarSaldoZero = ParamInteiro("pListarSaldoZero", 0) == 1;
    FOrdenar = ParamInteiro("oStep_1", 0);
    FDataFinal = ParamData("pDataFinal");
    const std::string estab = Trim(RepParam("pCodigoEstab"));
    // True just for one establishment given as a plain number: "2" gives true, while an empty
    // text, "0" or a list such as "1,2" falls back to 0 and gives false.
    FFilialUnica = StrToIntDef(estab, 0) != 0;
    // With a single establishment the company and establishment bands are hidden. This alters the
    // report's own sections, so Liberar has to show them again.
    Rep()->GetSections(kBandaEmpresas)->Visible = !FFilialUnica;
    Rep()->GetSections(kBandaEstab)->Visible = !FFilialUnica;
    FCabecalho = std::make_unique<TnCabecalhoRelatorio>(
        Rep(), TnOpcoesCabecalho{.Bandas = {16, 16}, .BandaColunas = 17, .Numero2 = 1, .Numero3 = 1,
                                 .Estabelecimentos = estab});
    Ligar(Rep()->AfterSection, &TfrBillCheck::DoAfterSection);
    // Must stay after the parameters above: the query and the fold read FModelo, FDataFinal and
    // FListarSaldoZero.
    if (FModelo >= 1 && FModelo <= 3) PegarParcela();
}

void TfrBillCheck::Liberar() {
    // The persons' lookups leave the host's cursor in its own order again.
    if (FModelo == 3 && CursorPrincipal()) CursorPrincipal()->SetIndexFieldNames("");
    Desligar(Rep()->AfterSection);
    Rep()->GetSections(kBandaEmpresas)->Visible = true;
    Rep()->GetSections(kBandaEstab)->Visible = true;
}

// Runs after each section but acts on the page header alone, so every new page gets the heading,
// then the column titles of the model, then the ruler, in that order.
void TfrBillCheck::DoAfterSection(TObject* Sender, int Section) {
    if (Section != TnrwReport::PageHeaderBand || !FCabecalho) return;
    FCabecalho->ImpressaoCabecalho(Sender);
    RepPrintSection(FModelo == 1 ? kBandaColunasAnalitico : FModelo == 3 ? kBandaColunasPessoa : kBandaColunasSintetico);
    RepPrintSection(kBandaRegua);
}

// ---- the instalments

double TfrBillCheck::TParcela::Baixado() const {
    double s = 0;
    for (const TPagamento& g : Pagamentos) s += g.Pago + g.Desconto;
    return s;
}

// Builds the query text and appends its bound values to valores. The values carry no names, so
// they must be pushed in the order in which their markers appear in the text: first those of the
// bill numbers, then the first date, then the final date.
std::string TfrBillCheck::MontarConsulta(TVariantArray& valores) const {
    const TnLadoDuplicata& l = *FLado;
    const std::string num = l.Coluna("NUMERODUPLICATA"), chave = l.Coluna("CHAVEDUPLICATA");
    std::string sql = "select P.CODIGOEMPRESA ,P.CODIGOESTAB ,P.NUMERODUPLICATA" + l.Texto() + " " +
                      ",P.NUMEROPARCELA ,P.DATAVENCIMENTO ,P.VALORPARCELA ,P.SITUACAO ,P.CHAVEDUPLICATA" + l.Texto() +
                      " ,D.CODIGOPESSOA ,G.DATAPGTO ,cast(sum(G.VALORDESCONTO) as numeric(14,2)) VALORDESCONTO "
                      ",cast(sum(G.VALORPAGO) as numeric(14,2)) VALORPAGO ";
    // The persons' names only for the model by person.
    const bool pessoas = FModelo == 3;
    // The column, the join to PESSOA and the group by entry depend on the same flag; one without
    // the others would make the SQL invalid.
    if (pessoas) sql += ",PE.NOMEPESSOA ";
    sql += "from " + l.Tabela() + " D join " + l.Tabela("PARCELA") +
           " P on D.CODIGOEMPRESA = P.CODIGOEMPRESA and D.CODIGOESTAB = P.CODIGOESTAB ";
    // On the payable side the person is part of what identifies a bill, so the joins to the
    // instalments and to the payments both compare it. Without it, bills of two suppliers that
    // share a key would mix.
    if (l.Pagar()) sql += " and D.CODIGOPESSOA = P.CODIGOPESSOA ";
    // A left join, so that an instalment without payments still yields one row, with a null
    // DATAPGTO.
    sql += " and D." + chave + " = P." + chave + " left join " + l.Tabela("PGTO") +
           " G on P.CODIGOEMPRESA = G.CODIGOEMPRESA and P.CODIGOESTAB = G.CODIGOESTAB ";
    if (l.Pagar()) sql += " and P.CODIGOPESSOA = G.CODIGOPESSOA ";
    sql += " and P." + chave + " = G." + chave + " and P.NUMEROPARCELA = G.NUMEROPARCELA ";
    if (pessoas) sql += "join PESSOA PE on D.CODIGOPESSOA = PE.CODIGOPESSOA ";
    // Only the conditions that say something are joined: a list that takes
    // every code leaves no dangling "and".
    std::vector<std::string> condicoes;
    auto numeros = [&](const std::string& param, const std::string& coluna) {
        const std::string c = Trim(Nutilinclusao::FilterInterval(coluna, Trim(RepParam(param)), Nutilinclusao::tiNumero, false));
        if (!c.empty()) condicoes.push_back(c);
    };
    auto textos = [&](const std::string& texto, const std::string& coluna, const std::string& marcador) {
        const std::string c = Trim(Nutilinclusao::FilterIntervalMarcado(coluna, texto, marcador, valores, false));
        if (!c.empty()) condicoes.push_back(c);
    };
    numeros("pCodigoEmpresa", "P.CODIGOEMPRESA");
    numeros("pCodigoEstab", "P.CODIGOESTAB");
    // The keys are whole numbers, bound as texts of the list like the numbers.
    numeros(l.Parametro("pChaveDuplicata"), "P." + chave);
    textos(NormalizarNumerosDuplicata(Trim(RepParam(l.Parametro("pNumeroDuplicata")))), "P." + num, "pNumero");
    numeros("pCodigoPessoa", "D.CODIGOPESSOA");
    condicoes.push_back("D.DATALCTOFIS >= :pDataInicial");
    // The final date limits the bills here, not the payments. A payment condition in the where
    // clause would drop an instalment whose payments all came later, instead of showing it as
    // open; PegarParcela makes that cut row by row.
    condicoes.push_back("D.DATALCTOFIS <= :pDataFinal");
    // An empty first date reads as date zero: no lower bound.
    valores.push_back(Variant::FromDate(ParamData("pDataInicial")));
    valores.push_back(Variant::FromDate(FDataFinal));
    // The two date conditions are present in every run, so there is at least one entry to carry
    // the "where".
    for (std::size_t i = 0; i < condicoes.size(); ++i) sql += (i ? " and " : " where ") + condicoes[i];
    // Payments of one instalment on the same date are summed into one row, so the fold receives
    // one row per instalment and payment date.
    sql += " group by P.CODIGOEMPRESA ,P.CODIGOESTAB ,P.NUMERODUPLICATA" + l.Texto() +
           " ,P.NUMEROPARCELA ,P.DATAVENCIMENTO ,P.VALORPARCELA ,P.SITUACAO ,P.CHAVEDUPLICATA" + l.Texto() +
           " ,D.CODIGOPESSOA ,G.DATAPGTO " + (pessoas ? ",PE.NOMEPESSOA " : "");
    return sql;
}

// One pass over the rows (an instalment with each of its payment dates):
// the payments after the final date count as not made, each instalment's
// value once in its bill; then the bills with nothing open go, unless the
// settled ones are listed too.
void TfrBillCheck::PegarParcela() {
    FDuplicatas.clear();
    TVariantArray valores;
    const std::string sql = MontarConsulta(valores);
    // The rows are folded as they are read: the fold is all the models read.
    const TnLadoDuplicata& l = *FLado;
    // The order must match the enum below, which indexes col. Outside model 3 the query has no
    // NOMEPESSOA, so that slot repeats CODIGOPESSOA to keep the positions and to avoid the missing
    // column error.
    const std::vector<std::string> nomes = {"CODIGOEMPRESA", "CODIGOESTAB",   "CODIGOPESSOA",
                                            l.Coluna("CHAVEDUPLICATA"), l.Coluna("NUMERODUPLICATA"),
                                            FModelo == 3 ? "NOMEPESSOA" : "CODIGOPESSOA",
                                            "NUMEROPARCELA", "DATAVENCIMENTO", "VALORPARCELA",
                                            "DATAPGTO",      "VALORPAGO",     "VALORDESCONTO"};
    enum { cEmpresa, cEstab, cPessoa, cChave, cNumero, cNome, cParcela, cVencimento, cValor, cPgto, cPago, cDesconto };
    std::vector<std::size_t> col;
    Nutildb::LerSQLPorLotes(sql, valores, [&](const std::vector<TFieldDef>& defs, std::vector<std::vector<Variant>>& lote) {
        // The column positions are resolved with the first batch and kept for the later ones.
        if (col.empty())
            for (const std::string& n : nomes) {
                auto f = std::find_if(defs.begin(), defs.end(), [&](const TFieldDef& d) { return SameText(d.Name, n); });
                if (f == defs.end()) throw Exception("Campo " + n + " não encontrado");
                col.push_back(static_cast<std::size_t>(f - defs.begin()));
            }
        for (const std::vector<Variant>& r : lote) {
            auto v = [&](int c) -> const Variant& { return r[col[c]]; };
            // The key goes through a floating value into a 64-bit integer, exact for whole numbers
            // up to 2^53. ChaveDoCursor converts the same way, so both sides meet on the same map
            // key.
            const TChave chave{static_cast<int>(v(cEmpresa).AsInteger()), static_cast<int>(v(cEstab).AsInteger()),
                               static_cast<int>(v(cPessoa).AsInteger()), static_cast<long long>(v(cChave).AsFloat())};
            TDuplicata& d = FDuplicatas[chave];
            // An empty list means that the bill was created just now by the lookup above: its
            // first row adds an instalment further down, so the heading fields are filled once.
            if (d.Parcelas.empty()) {
                d.Chave = chave;
                d.Numero = v(cNumero).AsString();
                if (FModelo == 3) d.NomePessoa = v(cNome).AsString();
            }
            const int numero = static_cast<int>(v(cParcela).AsInteger());
            auto p = std::find_if(d.Parcelas.begin(), d.Parcelas.end(), [&](const TParcela& x) { return x.Numero == numero; });
            // The value is added only when the instalment is new. An instalment of 100.00 paid on
            // two dates arrives as two rows and adds 100.00 to the bill, not 200.00.
            if (p == d.Parcelas.end()) {
                p = d.Parcelas.insert(d.Parcelas.end(),
                                      TParcela{numero, v(cVencimento).IsNull() ? 0 : v(cVencimento).AsDate(),
                                               v(cValor).AsFloat(), {}});
                d.Valor += p->Valor;
            }
            TPagamento g;
            const bool pago = !v(cPgto).IsNull();
            if (pago) g.Data = v(cPgto).AsDate();
            // A payment on the final date itself counts. A later one keeps its date but leaves its
            // amounts at zero.
            if (pago && g.Data <= FDataFinal) {
                g.Pago = v(cPago).AsFloat();
                g.Desconto = v(cDesconto).AsFloat();
            }
            d.Pago += g.Pago;
            d.Desconto += g.Desconto;
            // Stored even when nothing was paid in time: ImprimirAnalitico prints from the
            // payments, and an instalment with an empty list would not appear at all.
            p->Pagamentos.push_back(g);
        }
    });
    for (auto it = FDuplicatas.begin(); it != FDuplicatas.end();) {
        TDuplicata& d = it->second;
        // ImprimirAnalitico keeps a running balance, so the order set here decides the balances it
        // shows. The number settles instalments due on the same day.
        std::sort(d.Parcelas.begin(), d.Parcelas.end(), [](const TParcela& a, const TParcela& b) {
            return std::tie(a.Vencimento, a.Numero) < std::tie(b.Vencimento, b.Numero);
        });
        for (TParcela& p : d.Parcelas)
            std::stable_sort(p.Pagamentos.begin(), p.Pagamentos.end(),
                             [](const TPagamento& a, const TPagamento& b) { return a.Data < b.Data; });
        // Rounding to four places keeps floating residue from holding a settled bill open: 0.00001
        // becomes 0 and the bill goes, while 0.01 stays. A negative balance, from a bill paid in
        // excess, goes too. erase returns the next iterator, which is why the loop header does not
        // advance.
        if (!FListarSaldoZero && Fixo(d.Saldo()) <= 0)
            it = FDuplicatas.erase(it);
        else
            ++it;
    }
}

// Must name the four parts in the order of the key built in PegarParcela: company, establishment,
// person, bill key. Otherwise the lookups would miss or find another bill.
TfrBillCheck::TChave TfrBillCheck::ChaveDoCursor() const {
    TnClientDataSet* c = CursorPrincipal();
    return {c->FieldByName("CODIGOEMPRESA")->AsInteger(), c->FieldByName("CODIGOESTAB")->AsInteger(),
            c->FieldByName("CODIGOPESSOA")->AsInteger(),
            static_cast<long long>(c->FieldByName("CHAVEDUPLICATA")->AsFloat())};
}

// The cursor's bill as the instalments' query found it (nullptr: a bill the
// query's filters left out, or one with nothing open).
const TfrBillCheck::TDuplicata* TfrBillCheck::DuplicataDoCursor() const {
    const auto it = FDuplicatas.find(ChaveDoCursor());
    return it == FDuplicatas.end() ? nullptr : &it->second;
}

std::string TfrBillCheck::NumeroDoCursor() const {
    TnClientDataSet* c = CursorPrincipal();
    const std::string serie = c->FieldByName(FLado->Coluna("SERIEDUPLICATA"))->AsString();
    const std::string numero = Trim(c->FieldByName(FLado->Coluna("NUMERODUPLICATA"))->AsString());
    // Number 123 of series A reads "123/A"; without a series just "123".
    return serie.empty() ? numero : numero + "/" + serie;
}

std::string TfrBillCheck::PegarDadosNota(const std::string& empresa, const std::string& chave) {
    const TVariantArray valores = {Variant(static_cast<long long>(StrToIntDef(empresa, 0))),
                                   Variant(StrToFloatDef(chave, 0))};
    Nutildb::ExecutarOuAtualizar(curNota, kSqlNota, valores);
    // A note that is not found gives two spaces, the same shape as three empty fields joined.
    if (curNota->IsEmpty()) return "  ";
    return curNota->FieldByName("ESPECIENF")->AsString() + " " + curNota->FieldByName("NUMERONF")->AsString() + " " +
           curNota->FieldByName("SERIENF")->AsString();
}

// Only the exits have a document; the side's own posting key first, the
// other side's when the cursor has no such column.
std::string TfrBillCheck::DocumentoDoCursor() {
    if (FLado->Pagar()) return "";
    TnClientDataSet* c = CursorPrincipal();
    TField* f = c->FindField(FLado->Coluna("CHAVELCTOFIS"));
    if (!f) f = c->FindField("CHAVELCTOFISENT");
    const std::string chave = f ? f->AsString() : "";
    // A cursor with neither column, or a row with an empty key, gives an empty text without
    // running the query.
    if (chave.empty()) return "";
    return PegarDadosNota(c->FieldByName("CODIGOEMPRESA")->AsString(), chave);
}

std::string TfrBillCheck::LegendaPeriodo() const {
    return "Total Período: " + RepParam("pDataInicial") + " a " + RepParam("pDataFinal");
}

// Pairs names and amounts by position. The loop follows the names and does not check the other
// list, so valores must be at least as long as variaveis.
void TfrBillCheck::Valores(const std::vector<const char*>& variaveis, const std::vector<double>& valores) {
    for (std::size_t i = 0; i < variaveis.size(); ++i) RepParam(variaveis[i], FormatFloat(kMoeda, valores[i]));
}

// ---- the walk: the main cursor's bills (models 1 and 2), the persons' bills (3)

TnClientDataSet* TfrBillCheck::Linhas() {
    if (FModelo == 1 || FModelo == 2) return CursorPrincipal();
    if (FModelo != 3) return nullptr;
    using F = TFieldType;
    std::vector<std::vector<Variant>> linhas;
    for (const auto& [chave, d] : FDuplicatas) {
        const auto& [empresa, estab, pessoa, ch] = chave;
        linhas.push_back({Variant(static_cast<long long>(empresa)), Variant(d.NomePessoa),
                          Variant(static_cast<long long>(pessoa)), Variant(static_cast<long long>(estab)),
                          Variant(ch), Variant(d.Numero), Variant(d.Valor), Variant(d.Pago), Variant(d.Desconto)});
    }
    curPessoas = std::make_unique<TnClientDataSet>();
    // The fields are matched by position with the rows built above, so a column added to one list
    // has to go in the same place in the other.
    curPessoas->Carregar({{"CODIGOEMPRESA", F::ftInteger, 0}, {"NOMEPESSOA", F::ftString, 100},
                          {"CODIGOPESSOA", F::ftInteger, 0}, {"CODIGOESTAB", F::ftInteger, 0},
                          {"CHAVEDUPLICATA", F::ftLargeint, 0}, {"NUMERODUPLICATA", F::ftString, 25},
                          {"VALORPARCELA", F::ftFloat, 0}, {"VALORPAGO", F::ftFloat, 0},
                          {"VALORDESCONTO", F::ftFloat, 0}},
                         std::move(linhas));
    // The company leads in both orders because the groups break on it first. By name, the code
    // follows so that two persons with the same name do not interleave. The establishment is left
    // out, so a person's bills from several establishments fall into one line.
    curPessoas->SetIndexFieldNames(FOrdenar == 2 ? "CODIGOEMPRESA;NOMEPESSOA;CODIGOPESSOA;CHAVEDUPLICATA;NUMERODUPLICATA"
                                                 : "CODIGOEMPRESA;CODIGOPESSOA;CHAVEDUPLICATA;NUMERODUPLICATA");
    return curPessoas.get();
}

void TfrBillCheck::DefinirTotais(TnTotalizador& t, TnClientDataSet& linhas) {
    // The last company of the walk ends no page.
    linhas.Last();
    // Holds the last company only if the rows come ordered by company, which the groups below need
    // as well.
    const int ultima = linhas.FieldByName("CODIGOEMPRESA")->AsInteger();
    linhas.First();
    auto fimDeEmpresa = [this, &t, ultima] {
        RepPrintSection(kBandaSeparador);
        if (FModelo == 1)
            ImprimirTotalAnalitico();
        else
            ImprimirTotalPeriodo();
        // Models 2 and 3 start each company on a new page. The last one is excepted, since nothing
        // follows it.
        if (FModelo != 1 && !Rep()->SuppressPageEnd && t.Chave(0).AsInteger() != ultima) Rep()->SetCSLIsPageEnd(true);
    };
    // Registered first, so the company is group 0, the index used by Chave(0) and Fechando(0)
    // here.
    t.Grupo("empresa", linhas.FieldByName("CODIGOEMPRESA"),
            [this, &linhas] {
                FCabecalho->Executar(linhas.FieldByName("CODIGOEMPRESA")->AsInteger());
                // Lets the first establishment of each company open without a separator in model
                // 2.
                FPrimeiroEstab = true;
            },
            fimDeEmpresa);
    if (FModelo == 1 && !FFilialUnica) {
        // One separator where the company closes too.
        t.Grupo("estab", linhas.FieldByName("CODIGOESTAB"), {}, [this, &t] {
            // When the company closes along with its last establishment, fimDeEmpresa prints the
            // separator, and a second one here would double it.
            if (!t.Fechando(0)) RepPrintSection(kBandaSeparador);
        });
    } else if (FModelo == 2) {
        // The establishments of a company apart, by a separator.
        t.Grupo("estab", linhas.FieldByName("CODIGOESTAB"), [this, &linhas] {
            if (!FPrimeiroEstab) RepPrintSection(kBandaSeparador);
            RepParam("pEstab", linhas.FieldByName("CODIGOESTAB")->AsString());
            FPrimeiroEstab = false;
            RepPrintSection(kBandaEstab);
        });
    } else if (FModelo == 3) {
        // Works at the closing only: the person's line consists of sums, known once the last of
        // the bills has been added.
        t.Grupo("pessoa", linhas.FieldByName("CODIGOPESSOA"), {}, [this] { ImprimirPessoa(); });
    }
    // The order of these columns is the order of the values in each call to Somar: value, paid,
    // discount, balance.
    FValor = t.Coluna("");
    FPago = t.Coluna("");
    FDesconto = t.Coluna("");
    FSaldo = t.Coluna("");
}

void TfrBillCheck::ImprimirLinha() {
    // Model 3 prints nothing per row; it adds the amounts, and the closing of the person's group
    // prints the line.
    if (FModelo == 3) return ImprimirSuperSintetico();
    // Every bill goes through the groups, printed or not: one left out
    // still closes its company.
    const TDuplicata* d = DuplicataDoCursor();
    if (!d) return;
    if (FModelo == 1)
        ImprimirAnalitico(*d);
    else
        ImprimirSintetico(*d);
}

void TfrBillCheck::ImprimirAnalitico(const TDuplicata& d) {
    RepParam("pDuplicata", NumeroDoCursor());
    // Cleared for a bill without a document, not the one before's.
    RepParam("pNF", DocumentoDoCursor());
    RepPrintSection(kBandaDuplicata);
    // The balance runs across the whole bill and does not restart with each instalment. With
    // instalments of 100.00 and 50.00 and 40.00 paid on the first, the lines show 60.00 and then
    // 110.00.
    double saldo = 0;
    std::set<std::string> impressas;
    bool primeira = true;
    for (const TParcela& p : d.Parcelas) {
        saldo += p.Valor;
        // The situation at the final date, from the payments up to it.
        const double baixado = Fixo(p.Baixado());
        // For an instalment of 100.00, nothing paid is "Aberto", 40.00 is "Pagamento Parcial" and
        // 100.00 or more is "Quitado". The first test wins, so an instalment of zero value without
        // payments reads "Aberto".
        const char* situacao = baixado <= 0 ? "Aberto" : baixado >= Fixo(p.Valor) ? "Quitado" : "Pagamento Parcial";
        for (const TPagamento& g : p.Pagamentos) {
            // The column titles wait for the first instalment line and print once per bill.
            if (primeira) RepPrintSection(kBandaColunasParcela);
            primeira = false;
            saldo -= g.Pago + g.Desconto;
            // The running balance is part of the compared text, so two real payments of the same
            // amount stay apart: 10.00 paid twice on 100.00 leaves 90.00 and then 80.00, and both
            // lines print.
            const std::string linha = IntToStr(p.Numero) + ";" + DateToStr(p.Vencimento) + ";" +
                                      FormatFloat(kMoeda, p.Valor) + ";" + FormatFloat(kMoeda, g.Pago) + ";" +
                                      FormatFloat(kMoeda, g.Desconto) + ";" + FormatFloat(kMoeda, saldo) + ";" +
                                      situacao;
            // Two payment rows that show the same (both after the final date) print once.
            if (!impressas.insert(linha).second) continue;
            RepParam("R1", IntToStr(p.Numero));
            // PegarParcela stores a null due date as 0, which must print as blank and not as a
            // date.
            RepParam("R2", p.Vencimento == 0 ? std::string() : DateToStr(p.Vencimento));
            Valores({"R3", "R4", "R5", "R6"}, {p.Valor, g.Pago, g.Desconto, saldo});
            RepParam("R7", situacao);
            RepPrintSection(kBandaParcela);
        }
    }
    // The bill's sums are the fold's.
    Totais()->Somar({d.Valor, d.Pago, d.Desconto, d.Saldo()});
    if (!FListarSaldoZero && d.Valor == 0 && d.Pago == 0 && d.Desconto == 0 && d.Saldo() == 0) return;
    // The total reuses the instalment band, so R2 and R7 are cleared below; they would still show
    // the due date and situation of the last instalment.
    RepParam("R1", "Total");
    RepParam("R2", "");
    Valores({"R3", "R4", "R5", "R6"}, {d.Valor, d.Pago, d.Desconto, d.Saldo()});
    RepParam("R7", "");
    RepPrintSection(kBandaParcela);
}

void TfrBillCheck::ImprimirTotalAnalitico() {
    // The sums are read at the totaliser's current level, so this belongs in the closing of a
    // group, where DefinirTotais calls it.
    const int n = Totais()->Nivel();
    RepParam("R1", LegendaPeriodo());
    RepParam("R2", "");
    Valores({"R3", "R4", "R5", "R6"}, {Totais()->Total(n, FValor), Totais()->Total(n, FPago),
                                       Totais()->Total(n, FDesconto), Totais()->Total(n, FSaldo)});
    RepParam("R7", "");
    RepPrintSection(kBandaTotalAnalitico);
}

void TfrBillCheck::ImprimirSintetico(const TDuplicata& d) {
    TnClientDataSet* c = CursorPrincipal();
    RepParam("R1", NumeroDoCursor());
    RepParam("R2", c->FieldByName("DATALCTOFIS")->AsString());
    RepParam("R3", c->FieldByName("CODIGOPESSOA")->AsString() + "  " + c->FieldByName("NOMEPESSOA")->AsString());
    // Only the printed balance is rounded to two places; Somar below receives it as it is, so the
    // totals do not add up rounded figures.
    Valores({"R4", "R5", "R6", "R7"}, {d.Valor, d.Pago, d.Desconto, Nutil::RoundValor(d.Saldo(), 2)});
    RepParam("R8", DocumentoDoCursor());
    RepPrintSection(kBandaSintetico);
    Totais()->Somar({d.Valor, d.Pago, d.Desconto, d.Saldo()});
}

// The totals of the company, in the person's column.
void TfrBillCheck::ImprimirTotalPeriodo() {
    const int n = Totais()->Nivel();
    TnpqLabel* pessoa = Rep()->LabelByName("etiPessoa");
    // The alignment is changed for this one print: it has to be set before the band goes out and
    // returns to 0 right after it.
    pessoa->Alignment = 1;
    RepParam("R1", "");
    RepParam("R2", "");
    RepParam("R3", LegendaPeriodo());
    Valores({"R4", "R5", "R6", "R7"}, {Totais()->Total(n, FValor), Totais()->Total(n, FPago),
                                       Totais()->Total(n, FDesconto), Totais()->Total(n, FSaldo)});
    RepParam("R8", "");
    RepPrintSection(kBandaTotal);
    pessoa->Alignment = 0;
}

void TfrBillCheck::ImprimirSuperSintetico() {
    TnClientDataSet* l = LinhasDaPassagem();
    const double valor = l->FieldByName("VALORPARCELA")->AsFloat(), pago = l->FieldByName("VALORPAGO")->AsFloat(),
                 desconto = l->FieldByName("VALORDESCONTO")->AsFloat();
    // The rows carry no balance, so it is derived here: 100.00 less 60.00 paid and 5.00 discount
    // adds 35.00.
    Totais()->Somar({valor, pago, desconto, valor - pago - desconto});
}

// A person's line: its bills' sums, and the document of its first bill in
// the cursor's order.
void TfrBillCheck::ImprimirPessoa() {
    TnClientDataSet* l = LinhasDaPassagem();
    const int n = Totais()->Nivel();
    const Variant empresa = l->FieldByName("CODIGOEMPRESA")->AsVariant(), pessoa = l->FieldByName("CODIGOPESSOA")->AsVariant();
    RepParam("R1", "");
    RepParam("R2", "");
    RepParam("R3", pessoa.AsString() + "  " + l->FieldByName("NOMEPESSOA")->AsString());
    Valores({"R4", "R5", "R6", "R7"}, {Totais()->Total(n, FValor), Totais()->Total(n, FPago),
                                       Totais()->Total(n, FDesconto), Nutil::RoundValor(Totais()->Total(n, FSaldo), 2)});
    std::string documento;
    // The payable side shows no document, so the cursor is neither reordered nor searched.
    if (!FLado->Pagar()) {
        TnClientDataSet* c = CursorPrincipal();
        // The range search below passes company and person, so the index must start with these
        // fields in this order. Reordering the main cursor does not disturb the walk, which in
        // model 3 runs over curPessoas.
        c->SetIndexFieldNames("CODIGOEMPRESA;CODIGOPESSOA");
        PercorrerFaixa(*c, {empresa, pessoa}, [] {}, [this, &documento] { documento = DocumentoDoCursor(); });
    }
    RepParam("R8", documento);
    RepPrintSection(kBandaPessoa);
}
