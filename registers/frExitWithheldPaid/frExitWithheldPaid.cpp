/*
 * Lists the taxes withheld on exit postings with the amount withheld, the amount received and the
 * balance, either by the receipts of a period or by what is still pending at the expected dates.
 * Each establishment gets one pass for each tax code requested. A pass reads the postings with
 * their summed receipts, then all receipts up to the end date, and ImprimirLinha walks the two
 * together through the mappers FLcto and FPgto. Two totalisers are fed side by side, one for the
 * tax and one for the establishment. Recebidos() selects the mode and with it the statements,
 * captions and label positions, so the parameters must be read first.
 */
#include "frExitWithheldPaid.h"

#include <set>

#include "Exception.h"
#include "Nutil.h"
#include "Nutilinclusao.h"
#include "SysUtils.h"
#include "TnCondicaoSql.h"
#include "TnTotalizador.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrExitWithheldPaid)

namespace {

// Band 8 prints the postings, the receipts and the total lines alike; band 9 prints the tax's
// title and the establishment's. A change to either layout affects all its uses.
constexpr int kBandaLinha = 8, kBandaCabecalho = 9, kBandaAntesTotal = 10, kBandaSeparador = 11;
const char* const kMoeda = "#,##0.00";
const char* const kAvisoIssqn =
    "Estabelecimento não controla recebimento de ISSQN! Não possui informações de Retenções a Receber.";
// The texts that LimparLinha blanks. R13 and R14 are left out because they belong to the titles of
// band 9, which must survive a line being cleared.
const char* const kVariaveisLinha[] = {"R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8", "R9", "R10", "R11", "R12"};

// A tax code's columns of LCTOFISSAIRETIDO and its texts: the identifiers
// of the statements come from this table only.
struct TImposto {
    int Codigo;
    const char* Nome;
    const char* Coluna;
    const char* Previsao;
    // The expected date's condition, before the end date alone or before
    // the start and the end.
    const char* AteFim;
    // Ends at "between "; the caller adds the two markers and the "and".
    const char* Entre;
};

// Each code has its own amount column, but the expected date is shared: by 20 and 21, by 22 and
// 23, and by 24 to 26.
const TImposto kImpostos[] = {
    {20, "IRRF", "VALORIRRF", "DATAPREVIRRFIRPJ", " and LR.DATAPREVIRRFIRPJ <= ", " and LR.DATAPREVIRRFIRPJ between "},
    {21, "IRPJ", "VALORIRPJ", "DATAPREVIRRFIRPJ", " and LR.DATAPREVIRRFIRPJ <= ", " and LR.DATAPREVIRRFIRPJ between "},
    {22, "INSS", "VALORINSS", "DATAPREVISSQN", " and LR.DATAPREVISSQN    <= ", " and LR.DATAPREVISSQN    between "},
    {23, "ISSQN", "VALORISSQN", "DATAPREVISSQN", " and LR.DATAPREVISSQN <= ", " and LR.DATAPREVISSQN between "},
    {24, "PIS", "VALORPIS", "DATAPREVPISCOFINSCSLL", " and LR.DATAPREVPISCOFINSCSLL <= ",
     " and LR.DATAPREVPISCOFINSCSLL between "},
    {25, "COFINS", "VALORCOFINS", "DATAPREVPISCOFINSCSLL", " and LR.DATAPREVPISCOFINSCSLL <= ",
     " and LR.DATAPREVPISCOFINSCSLL between "},
    {26, "CSLL", "VALORCSLL", "DATAPREVPISCOFINSCSLL", " and LR.DATAPREVPISCOFINSCSLL <= ",
     " and LR.DATAPREVPISCOFINSCSLL between "},
};

// The definition's checklist admits only these codes.
const TImposto& Imposto(int codigo) {
    for (const auto& i : kImpostos)
        if (i.Codigo == codigo) return i;
    // An unknown code stops here, so callers can use the reference without a check, and column
    // names joined into a statement never come from the parameter's text.
    throw Exception("Tipo de imposto inválido: '" + IntToStr(codigo) + "'.");
}

// The markers of a statement, each value bound once, in the order its
// marker first appears in the text.
class TMarcas {
public:
    // Keeps a reference to the caller's values, which must outlive this object and be empty when a
    // new statement begins.
    explicit TMarcas(TVariantArray& valores) : FValores(valores) {}
    std::string operator()(const std::string& nome, const Variant& valor) {
        // A repeated name returns its marker again but adds no value. The pending statement with a
        // start date uses pDataFinal twice, in the join and in the where clause, and binds it
        // once, at the first place.
        if (FNomes.insert(nome).second) FValores.push_back(valor);
        return ":" + nome;
    }
    // The list's condition (" and (...)"), its values in their place; "" for an empty list.
    std::string Lista(const std::string& coluna, const std::vector<Nutilinclusao::TIntervalo>& lista) {
        // The condition makes its own markers, outside FNomes, and its values are added at the
        // moment of the call. The call must therefore stand exactly where its text enters the
        // statement.
        provedores::TCondicao c("pCodigoPessoa");
        const std::string trecho = c.Trecho(coluna, lista);
        FValores.insert(FValores.end(), c.Valores().begin(), c.Valores().end());
        return trecho.empty() ? "" : " and " + trecho;
    }

private:
    TVariantArray& FValores;
    std::set<std::string> FNomes;
};

// Amounts as the statements' numeric(14,2) hold them.
double Centavos(double v) { return Nutil::RoundValorBcd(v, 2); }

}  // namespace

// The names must match the columns and aliases selected by MontarSqlLancamentos. VALORIMPOSTO and
// PREVISAOIMPOSTO are aliases of a column that changes with the tax, and BASECALCULO and VALOR are
// sums over the posting's receipts.
std::vector<TnMapa::TCampo> TLctoMapper::Campos() {
    return {{"CODIGOEMPRESA", &CODIGOEMPRESA}, {"CHAVELCTOFISSAI", &CHAVELCTOFISSAI},
            {"CODIGOPESSOA", &CODIGOPESSOA},   {"DATALCTOFIS", &DATALCTOFIS},
            {"NUMERONF", &NUMERONF},           {"ESPECIENF", &ESPECIENF},
            {"SERIENF", &SERIENF},             {"SUBSERIENF", &SUBSERIENF},
            {"VALORCONTABIL", &VALORCONTABIL}, {"VALORIMPOSTO", &VALORIMPOSTO},
            {"PREVISAOIMPOSTO", &PREVISAOIMPOSTO}, {"NOMEPESSOA", &NOMEPESSOA},
            {"BASECALCULO", &BASECALCULO},     {"VALOR", &VALOR}};
}

// Here BASECALCULO and VALOR belong to a single receipt, unlike the sums of the same names in
// TLctoMapper.
std::vector<TnMapa::TCampo> TPgtoMapper::Campos() {
    return {{"CODIGOEMPRESA", &CODIGOEMPRESA}, {"CHAVELCTOFISSAI", &CHAVELCTOFISSAI}, {"TIPOIMPOSTO", &TIPOIMPOSTO},
            {"SEQ", &SEQ},                     {"DATAPAGAMENTO", &DATAPAGAMENTO},     {"BASECALCULO", &BASECALCULO},
            {"VALOR", &VALOR}};
}

TfrExitWithheldPaid::TfrExitWithheldPaid(TnrwReport* _ARep) : TnListagem(_ARep) {
    Passada().Possuir(FCabecalho);
    // The receipts' cursor comes from Consultar as a plain pointer and is never deleted in this
    // class, so it is lent and not owned.
    Passada().Emprestar(cdsPgto);
}

TnrwNomesUsados TfrExitWithheldPaid::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pDataInicial", "pDataFinal",           "pCodigoPessoa",  "pTipoImposto", "pTipoSituacao",
                    "pOrdenar",     "pImpressaoIndividual", "pQuebraImposto", "pCodigoEstab"};
    n.Bandas = {TnrwReport::PageHeaderBand, kBandaLinha, kBandaCabecalho, kBandaAntesTotal, kBandaSeparador};
    // Names such as R1 appear both as objects and as variables: the label is moved or resized,
    // while the variable carries its text.
    n.Objetos = {"C1", "C2", "C3", "C12", "C20", "R1", "R8", "R9", "R10", "R11", "R20"};
    n.Variaveis = {"C1", "C2", "C3", "C4", "RNao", "R1", "R2", "R3", "R4", "R5", "R6",
                   "R8", "R9", "R10", "R11", "R12", "R13", "R14", "R20"};
    return n;
}

// ---- the run

void TfrExitWithheldPaid::LerParametros() {
    // The dates' checks ("Data Inválida!") and the tax codes' are the definition's.
    ConferirParametros();
    // A zero start date means that the period has no beginning; the statements then compare with
    // the end date alone.
    FDataInicial = ParamData("pDataInicial");
    FDataFinal = ParamData("pDataFinal");
    FCodigoPessoa = Trim(RepParam("pCodigoPessoa"));
    // A wrong person list stops the print before anything prints.
    Nutilinclusao::LerLista(FCodigoPessoa);
    FTipoImposto.clear();
    // Blank items are skipped and the order is kept, so "20;;23" gives one pass for 20 and then
    // one for 23.
    for (const std::string& item : Nutil::StrToStrArray(RepParam("pTipoImposto"), ";"))
        if (!Trim(item).empty()) FTipoImposto.push_back(Imposto(StrToInt(Trim(item))).Codigo);
    if (FTipoImposto.empty()) throw Exception("Informe ao menos um tipo de imposto.");
    FTipoSituacao = ParamInteiro("pTipoSituacao", 1);
    FOrdenar = ParamInteiro("pOrdenar", 1);
    FImpressaoIndividual = ParamInteiro("pImpressaoIndividual", 1) == 1;
    FQuebrarPagPorImposto = ParamInteiro("pQuebraImposto", 0) == 1;
    const std::string estab = Trim(RepParam("pCodigoEstab"));
    // The establishment's title is needed only where several may be printed: the parameter is
    // blank or holds a dot or a semicolon. "1" prints none, "1;3" prints one for each.
    FImpCabecalhoEstab = estab.empty() || estab.find('.') != std::string::npos || estab.find(';') != std::string::npos;
}

void TfrExitWithheldPaid::Iniciar() {
    // Must come first: the captions, the heading's options and the label positions below depend on
    // what it reads.
    LerParametros();
    RepParam("C1", "Vlr.Imposto");
    RepParam("C2", "Vlr Recebido");
    RepParam("C3", "Vlr Saldo");
    RepParam("C4", Recebidos() ? "Data Recebido" : "Data Previsão");
    RepParam("RNao", Recebidos() ? "" : " Não");
    FCabecalho = std::make_unique<TnCabecalhoRelatorio>(
        Rep(), TnOpcoesCabecalho{.Individual = FImpressaoIndividual,
                                 .Opcao5 = true,
                                 .BandaColunas = -1,
                                 .Numero2 = -1,
                                 .Numero3 = -1,
                                 .Estabelecimentos = Trim(RepParam("pCodigoEstab"))});
    // Liberar undoes this link.
    Ligar(Rep()->AfterSection, &TfrExitWithheldPaid::DoAfterSection);
    MoverEtiquetas();
    // With no previous codes the first establishment counts as new, and AntesDaPrimeiraLinha
    // prints no separator before it.
    FOldCodEmpresa.clear();
    FOldCodEstab.clear();
    // The messages' list has one column, for the ISSQN warning.
    Rep()->MsgConfigurar({"Mensagem"});
}

void TfrExitWithheldPaid::MoverEtiquetas() {
    struct TPosicao {
        const char* Coluna;
        const char* Valor;
        double Recebidos, Pendentes;
    };
    // In the received mode the tax column moves left from 491 to 455 and the received one right
    // from 564 to 590, which opens the place at 530 for the receipts' base.
    const TPosicao posicoes[] = {
        {"C1", "R9", 455, 491}, {"C2", "R10", 590, 564}, {"C3", "R11", 645, 636}, {"C12", "R8", 380, 408}};
    // A caption and its value take the same position, so a column stays aligned in both modes.
    for (const auto& p : posicoes)
        for (const char* nome : {p.Coluna, p.Valor}) Rep()->LabelByName(nome)->Left = Recebidos() ? p.Recebidos : p.Pendentes;
    // The base of the receipts shows in the received mode only: no width,
    // and hidden, so that its caption is not laid out against its neighbours.
    for (const char* nome : {"C20", "R20"}) {
        TnpqLabel* l = Rep()->LabelByName(nome);
        if (Recebidos()) l->Left = 530;
        // Width and visibility are set in both modes, so a run does not depend on the state left
        // in the labels.
        l->Width = Recebidos() ? 62 : 0;
        l->Visible = Recebidos();
    }
}

void TfrExitWithheldPaid::DefinirTotaisDoCursor(TnTotalizador& totais, TnClientDataSet& cursor) {
    // The period's sums are each establishment's own.
    const TField* empresa = cursor.FieldByName("CODIGOEMPRESA");
    const TField* estab = cursor.FieldByName("CODIGOESTAB");
    // The key joins company and establishment, since an establishment number can occur in two
    // companies: "1/2" and "2/2" are different groups. The function reads the fields when it is
    // called, so the cursor must live as long as the totaliser.
    totais.Grupo("estab", [empresa, estab] { return Variant(empresa->AsString() + "/" + estab->AsString()); });
    // The columns must keep the order used in DefinirTotais: ImprimirLinha adds to both totalisers
    // with the same column indices.
    totais.Coluna("R9", kMoeda);
    totais.Coluna("R10", kMoeda);
    totais.Coluna("R11", kMoeda);
}

void TfrExitWithheldPaid::AntesDasPassagens() {
    TnClientDataSet* estab = CursorPrincipal();
    FCodigoEmpresa = estab->FieldByName("CODIGOEMPRESA")->AsInteger();
    FCodigoEstab = estab->FieldByName("CODIGOESTAB")->AsInteger();
    FCabecalho->Executar(FCodigoEmpresa);
    // Runs after the two codes are set, because its query binds them.
    FControla = LerControleIssqn();
    // Covers all the taxes of the establishment, unlike FComLinhas, which is reset at each pass.
    FImpresso = false;
}

// Takes the option in force at the end date, that is, the latest row dated on or before it. The
// company and establishment markers appear twice in the condition, but each has one value, in the
// order of first appearance.
bool TfrExitWithheldPaid::LerControleIssqn() const {
    const TVariantArray v = nDMSQLDataSet->PegarValorCampo(
        "OPCAOISSQN", "CONTROLARECEBIMENTO",
        " CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB   = :pCodigoEstab and DATAISSQN = (select max(DATAISSQN) "
        "from OPCAOISSQN where  CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB = :pCodigoEstab and DATAISSQN <= "
        ":pDataFinal)",
        {FCodigoEmpresa, FCodigoEstab, Variant::FromDate(FDataFinal)});
    // No row, a null or a number other than 1 all mean that the receipts are not controlled.
    return !v.empty() && !v[0].IsNull() && v[0].AsInteger() == 1;
}

// The count of finished passes is the index of the next tax: with "20;23", 0 selects 20, 1 selects
// 23 and 2 ends the establishment.
bool TfrExitWithheldPaid::MaisUmaPassagem(int feitas) {
    if (feitas >= static_cast<int>(FTipoImposto.size())) return false;
    FImposto = FTipoImposto[static_cast<std::size_t>(feitas)];
    return true;
}

// The mappers and the cursor belong to the previous tax's results, so they are dropped before the
// next queries. FComLinhas stays false unless Linhas finds postings.
void TfrExitWithheldPaid::IniciarPassagem() {
    FComLinhas = false;
    FLcto = nullptr;
    FPgto = nullptr;
    cdsPgto = nullptr;
}

// Text and values grow together: each call of m must happen in the order of its marker in the
// text, or a value would be bound to the wrong marker.
std::string TfrExitWithheldPaid::MontarSqlLancamentos(TVariantArray& valores) const {
    const TImposto& i = Imposto(FImposto);
    TMarcas m(valores);
    const std::string coluna = i.Coluna, previsao = i.Previsao;
    // The receipts up to the end date, or those of the period.
    const auto periodo = [&](const std::string& ateFim, const std::string& entre) {
        if (FDataInicial == 0) return ateFim + m("pDataFinal", Variant::FromDate(FDataFinal));
        // Kept in a variable so that the start date is bound before the end date; inside a single
        // expression the order of the two calls would not be guaranteed.
        const std::string inicio = m("pDataInicial", Variant::FromDate(FDataInicial));
        return entre + inicio + " and " + m("pDataFinal", Variant::FromDate(FDataFinal));
    };
    std::string sql =
        "select    L.CODIGOEMPRESA   ,L.CHAVELCTOFISSAI   ,L.CODIGOPESSOA   ,L.DATALCTOFIS   ,L.NUMERONF   "
        ",L.ESPECIENF   ,L.SERIENF   ,L.SUBSERIENF   ,L.VALORCONTABIL ";
    sql += " ,LR." + coluna + "   VALORIMPOSTO, LR." + previsao + " PREVISAOIMPOSTO";
    sql += "  ,PES.NOMEPESSOA ";
    // A posting without receipts has a null sum from the left join, which becomes zero here.
    sql += "  ,cast(coalesce(sum(LP.BASECALCULO), 0) as numeric(14,2)) BASECALCULO ";
    sql += "  ,cast(coalesce(sum(LP.VALOR), 0) as numeric(14,2)) VALOR ";
    sql += "from LCTOFISSAI L         ";
    sql += "join LCTOFISSAIRETIDO LR  on L.CODIGOEMPRESA = LR.CODIGOEMPRESA  ";
    sql += "                         and L.CHAVELCTOFISSAI = LR.CHAVELCTOFISSAI ";
    sql += "left join PESSOA PES on L.CODIGOPESSOA = PES.CODIGOPESSOA ";
    sql += "left join LCTOFISSAIRETIDOPAGAMENTO LP on LP.CODIGOEMPRESA = LR.CODIGOEMPRESA ";
    sql += "                                      and LP.CHAVELCTOFISSAI = LR.CHAVELCTOFISSAI ";
    // The tax is tested in the join and not in the where clause, so a pending posting without any
    // receipt stays in the result with a received amount of zero.
    sql += "                                      and LP.TIPOIMPOSTO = " + m("pTipoImposto", FImposto);
    // Pending: the balance takes every receipt up to the end date, as the
    // running balance of the receipts' lines does.
    if (!Recebidos()) sql += " and LP.DATAPAGAMENTO <= " + m("pDataFinal", Variant::FromDate(FDataFinal));
    sql += " where L.CODIGOEMPRESA = " + m("pCodigoEmpresa", FCodigoEmpresa) + " ";
    sql += "   and L.CODIGOESTAB = " + m("pCodigoEstab", FCodigoEstab) + " ";
    sql += m.Lista("L.CODIGOPESSOA", Nutilinclusao::LerLista(FCodigoPessoa));
    // The received mode filters by the date of the receipt, which drops postings without one and
    // limits the sums to the period. The pending mode filters by the tax's expected date and
    // leaves the receipts to the join above.
    sql += Recebidos() ? periodo(" and LP.DATAPAGAMENTO <= ", " and LP.DATAPAGAMENTO between ")
                       : periodo(i.AteFim, i.Entre);
    sql += " group by L.CODIGOEMPRESA, L.CHAVELCTOFISSAI, L.CODIGOPESSOA, L.DATALCTOFIS, L.NUMERONF, L.ESPECIENF, "
           "L.SERIENF, ";
    sql += " L.SUBSERIENF, L.VALORCONTABIL ";
    // The tax's two columns are selected without a sum, so they must be repeated in the grouping.
    sql += " ,LR." + coluna + ", LR." + previsao + " ";
    sql += ",PES.NOMEPESSOA";
    // Postings of one day (or one expected date) by their keys.
    sql += " order by  " + std::string(FOrdenar == 1 ? "L.DATALCTOFIS" : "L.CHAVELCTOFISSAI") + ", LR." + previsao +
           ", L.CHAVELCTOFISSAI";
    return sql;
}

// All the receipts of the establishment's tax up to the end date, read once
// and walked posting by posting.
std::string TfrExitWithheldPaid::MontarSqlRecebimentos(TVariantArray& valores) const {
    TMarcas m(valores);
    std::string sql =
        "select    LP.CODIGOEMPRESA   ,LP.CHAVELCTOFISSAI   ,LP.TIPOIMPOSTO   ,LP.SEQ   ,LP.DATAPAGAMENTO   "
        ",LP.BASECALCULO   ,LP.VALOR from LCTOFISSAI L join LCTOFISSAIRETIDO LR on L.CODIGOEMPRESA = "
        "LR.CODIGOEMPRESA and L.CHAVELCTOFISSAI = LR.CHAVELCTOFISSAI join LCTOFISSAIRETIDOPAGAMENTO LP on "
        "LP.CODIGOEMPRESA = LR.CODIGOEMPRESA and LP.CHAVELCTOFISSAI = LR.CHAVELCTOFISSAI  where L.CODIGOEMPRESA = ";
    // One marker a statement: the order of the operands of + is not the text's.
    sql += m("pCodigoEmpresa", FCodigoEmpresa);
    sql += "    and L.CODIGOESTAB = " + m("pCodigoEstab", FCodigoEstab);
    sql += "    and LP.TIPOIMPOSTO     = " + m("pTipoImposto", FImposto) + " ";
    // There is no lower limit even when the period has a start: earlier receipts are not shown,
    // but ImprimirLinha needs them for the running balance.
    sql += "   and LP.DATAPAGAMENTO <= " + m("pDataFinal", Variant::FromDate(FDataFinal));
    sql += m.Lista("L.CODIGOPESSOA", Nutilinclusao::LerLista(FCodigoPessoa));
    sql += " order by LP.CODIGOEMPRESA, LP.CHAVELCTOFISSAI, LP.TIPOIMPOSTO, LP.SEQ";
    return sql;
}

TnClientDataSet* TfrExitWithheldPaid::Linhas() {
    // Without control of receipts there is nothing pending to state for ISSQN, so the pass gives
    // the warning and has no rows. The received mode still runs its query.
    if (FImposto == 23 && !FControla && !Recebidos()) {
        Rep()->MsgMensagem(1, kAvisoIssqn);
        return nullptr;
    }
    TVariantArray valores;
    TnClientDataSet* lctos = Consultar(MontarSqlLancamentos(valores), valores);
    // Leaves before the second query, with FComLinhas still false, so the tax prints no total.
    if (lctos->IsEmpty()) return nullptr;
    FLcto = lctos->PegarMapa<TLctoMapper>();
    // The list is reused; values left from the first statement would shift those of the second.
    valores.clear();
    cdsPgto = Consultar(MontarSqlRecebimentos(valores), valores);
    // The walk in ImprimirLinha selects a posting's receipts by the first field of this index; SEQ
    // then sets the order in which the balance falls.
    cdsPgto->SetIndexFieldNames("CHAVELCTOFISSAI;SEQ");
    FPgto = cdsPgto->PegarMapa<TPgtoMapper>();
    FComLinhas = true;
    return lctos;
}

void TfrExitWithheldPaid::DefinirTotais(TnTotalizador& totais, TnClientDataSet&) {
    // The indices kept here are also used on the establishment's totaliser, whose columns are
    // declared in the same order.
    FColImposto = totais.Coluna("R9", kMoeda);
    FColRecebido = totais.Coluna("R10", kMoeda);
    FColSaldo = totais.Coluna("R11", kMoeda);
}

// The old codes change only in DepoisDasPassagens, so the answer is true during all the passes of
// an establishment and false while its period total is printed. Both codes are compared because
// the number alone can repeat in another company.
bool TfrExitWithheldPaid::EstabNovo() const {
    const TnClientDataSet* estab = CursorPrincipal();
    return estab->FieldByName("CODIGOEMPRESA")->AsString() != FOldCodEmpresa ||
           estab->FieldByName("CODIGOESTAB")->AsString() != FOldCodEstab;
}

void TfrExitWithheldPaid::AntesDaPrimeiraLinha() {
    // The tax's title must be printed before the establishment's, as ImprimirCabecalhoEstab writes
    // its own text to R13.
    RepParam("R13", Imposto(FImposto).Nome);
    RepParam("R14", "");
    RepPrintSection(kBandaCabecalho);
    // Another company's first tax is on a page of its own already (PaginaPorEmpresa).
    if (!FOldCodEmpresa.empty() && !FOldCodEstab.empty() && FOldCodEmpresa == IntToStr(FCodigoEmpresa)) {
        // Reached from the second establishment of the same company on, once for each tax with
        // postings.
        RepPrintSection(kBandaSeparador);
        RepPrintSection(kBandaAntesTotal);
        ImprimirCabecalhoEstab();
    }
}

void TfrExitWithheldPaid::LimparLinha() {
    // A report variable keeps its text until it is written again, so a column left alone would
    // repeat the previous line's value.
    for (const char* v : kVariaveisLinha) RepParam(v, "");
    RepParam("R20", "");
}

void TfrExitWithheldPaid::ImprimirLinha() {
    const TLctoMapper& l = *FLcto;
    // Both amounts are rounded to cents before the subtraction and the result again after it, so
    // the comparison with zero below is not upset by binary fractions.
    const double imposto = Centavos(l.VALORIMPOSTO->AsFloat()), recebido = Centavos(l.VALOR->AsFloat());
    const double saldo = Centavos(imposto - recebido);
    // A settled posting leaves before the sums, so in the pending mode it is in neither the lines
    // nor the totals. A negative balance is still listed.
    if (!Recebidos() && saldo == 0) return;
    LimparLinha();
    RepParam("R1", l.CHAVELCTOFISSAI->AsString());
    RepParam("R2", l.CODIGOPESSOA->AsString() + " " + l.NOMEPESSOA->AsString());
    RepParam("R3", FormatDateTime("dd/mm/yyyy", l.DATALCTOFIS->AsDateTime()));
    RepParam("R4", l.NUMERONF->AsString());
    RepParam("R5", l.ESPECIENF->AsString());
    const std::string sub = Trim(l.SUBSERIENF->AsString());
    // The subserie is trimmed only for the test: serie 1 with subserie 2 gives "1/2", and a blank
    // subserie leaves "1".
    RepParam("R6", sub.empty() ? l.SERIENF->AsString() : l.SERIENF->AsString() + "/" + l.SUBSERIENF->AsString());
    RepParam("R8", FormatFloat(kMoeda, l.VALORCONTABIL->AsFloat()));
    RepParam("R9", FormatFloat(kMoeda, imposto));
    // This is the posting's sum, seen only if no receipt is printed; ImprimirRecebimento replaces
    // it with the amount of each receipt.
    RepParam("R10", FormatFloat(kMoeda, recebido));
    RepParam("R11", FormatFloat(kMoeda, saldo));
    FImpresso = true;
    for (TnTotalizador* t : {Totais(), TotaisDoCursor()}) {
        // Added here, outside the walk over the receipts, so that a posting with several receipts
        // counts its tax once.
        t->Somar(FColImposto, imposto);
        t->Somar(FColRecebido, recebido);
    }
    double corrente = imposto;
    bool impressa = false;
    PercorrerNaFaixa(*cdsPgto, {l.CHAVELCTOFISSAI->Value()}, [&] {
        // The balance falls before the tests below, so receipts outside the period count too. With
        // 100 withheld, 30 received before the period and 50 within it, the one line shown has 50
        // received and a balance of 20.
        corrente = Centavos(corrente - FPgto->VALOR->AsFloat());
        const TDateTime dia = FPgto->DATAPAGAMENTO->AsDateTime();
        const bool zero = FPgto->BASECALCULO->AsFloat() == 0 && FPgto->VALOR->AsFloat() == 0;
        // The return leaves only this receipt; the walk goes on with the next one.
        if (dia > FDataFinal || dia < FDataInicial || zero) return;
        ImprimirRecebimento(corrente);
        impressa = true;
    });
    // The total takes the balance after every receipt up to the end date, not the tax less the
    // received sum. In the received mode, the example of 100, 30 and 50 adds 100, 50 and 20 to the
    // three columns.
    for (TnTotalizador* t : {Totais(), TotaisDoCursor()}) t->Somar(FColSaldo, corrente);
    // A posting in the sums prints its line, with receipts to show or not.
    if (!impressa) RepPrintSection(kBandaLinha);
}

// The first receipt shown carries the posting's columns, the next ones only their own.
void TfrExitWithheldPaid::ImprimirRecebimento(double saldo) {
    // Reads the receipt on which FPgto stands, so it may be called only from within the walk of
    // ImprimirLinha.
    RepParam("R10", FormatFloat(kMoeda, FPgto->VALOR->AsFloat()));
    RepParam("R11", FormatFloat(kMoeda, saldo));
    RepParam("R12", DateToStr(FPgto->DATAPAGAMENTO->AsDateTime()));
    // The column of the base is hidden in the pending mode, so its text is left blank there.
    if (Recebidos()) RepParam("R20", FormatFloat(kMoeda, FPgto->BASECALCULO->AsFloat()));
    RepPrintSection(kBandaLinha);
    // Clearing after the print is what leaves the posting's columns empty on its following
    // receipts.
    LimparLinha();
}

void TfrExitWithheldPaid::ImprimirLinhaTotal(const std::string& legenda, const TnTotalizador& totais, int nivel) {
    RepPrintSection(kBandaAntesTotal);
    LimparLinha();
    TnpqLabel* r1 = Rep()->LabelByName("R1");
    // R1 is normally the narrow column of the posting's key. It is widened for the legend and must
    // be put back after the print, since the next postings use the same label.
    r1->Width = 426;
    r1->Alignment = 0;
    RepParam("R1", legenda);
    // A negative level shows the whole totaliser, as the tax's total does; level 0 shows the group
    // by establishment. The amounts go into R9 to R11, so the line must be cleared before this and
    // not after.
    if (nivel < 0)
        totais.MostrarGeral(*GetParams());
    else
        totais.Mostrar(*GetParams(), nivel);
    RepParam("R20", "");
    RepPrintSection(kBandaLinha);
    r1->Width = 48;
    r1->Alignment = 1;
}

void TfrExitWithheldPaid::FimDaPassagem() {
    if (!FComLinhas) return;
    ImprimirLinhaTotal(std::string("Total do Imposto ") + Imposto(FImposto).Nome, *Totais(), -1);
    // Set after the tax's total has been printed, and only for a tax that had postings.
    if (FQuebrarPagPorImposto) Rep()->SetCSLIsPageEnd(true);
}

void TfrExitWithheldPaid::DepoisDasPassagens() {
    const TnClientDataSet* estab = CursorPrincipal();
    // The codes are stored even if the establishment printed nothing, and before its total: a page
    // opened by that total is then headed as a continuation.
    FOldCodEmpresa = estab->FieldByName("CODIGOEMPRESA")->AsString();
    FOldCodEstab = estab->FieldByName("CODIGOESTAB")->AsString();
    // True if at least one posting of one of the taxes was printed; otherwise the establishment
    // has no period total.
    if (FImpresso)
        ImprimirLinhaTotal("Total do Período " + RepParam("pDataInicial") + " a " + RepParam("pDataFinal"),
                           *TotaisDoCursor(), 0);
}

void TfrExitWithheldPaid::ImprimirCabecalhoEstab() {
    if (!FImpCabecalhoEstab) return;
    const TnClientDataSet* estab = CursorPrincipal();
    const std::string apelido = Trim(estab->FieldByName("APELIDOESTAB")->AsString());
    // The code is padded to four digits: establishment 3 starts with "Filial: 0003", followed by
    // its name and, if there is one, " - " and its short name. R13 keeps this text afterwards, so
    // a caller that still needs the old title must save it.
    RepParam("R13", "Filial: " + FormatFloat("0000", estab->FieldByName("CODIGOESTAB")->AsFloat()) + "  " +
                        estab->FieldByName("NOMEESTAB")->AsString() + (apelido.empty() ? "" : " - " + apelido));
    RepParam("R14", "");
    RepPrintSection(kBandaCabecalho);
}

void TfrExitWithheldPaid::DoAfterSection(TObject*, int Section) {
    // The titles printed below are band 9, so an event raised by them ends at this test and does
    // not print further titles.
    if (Section != TnrwReport::PageHeaderBand) return;
    // A band 9 that opened the page prints after this with its own texts.
    const std::string r13 = RepParam("R13"), r14 = RepParam("R14");
    if (EstabNovo()) {
        ImprimirCabecalhoEstab();
    } else if (FImpCabecalhoEstab) {
        RepParam("R14", "Continuação...");
        RepPrintSection(kBandaCabecalho);
    }
    // Puts back the title that was waiting to be printed, which the establishment's heading or the
    // continuation text has replaced.
    RepParam("R13", r13);
    RepParam("R14", r14);
}

// The handler is a method of this object, so the report must not keep it once the run is over.
void TfrExitWithheldPaid::Liberar() { Desligar(Rep()->AfterSection); }
