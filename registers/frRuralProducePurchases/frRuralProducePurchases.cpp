/*
 * Prints a company's purchases from rural producers by supplier and establishment, with their
 * documents in model 1 and amounts alone in model 2. Iniciar settles the parameters and builds the
 * SQL; AntesDasPassagens runs it for the current company and sorts the datasets for the ranges
 * used later. The rows of cdsTotal are walked in up to two passes, one an option, and each row
 * finds its indicators and documents through the same supplier, establishment and option key.
 * Inner totals come from grouped queries, while outer, option and period totals are accumulated on
 * the way. FOpcao holds the pass in progress, 0 meaning none.
 */
#include "frRuralProducePurchases.h"

#include <iterator>

#include "Nutil.h"
#include "Nutildb.h"
#include "Nutilinclusao.h"
#include "SysUtils.h"
#include "TnCondicaoSql.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrRuralProducePurchases)

namespace {

constexpr int kBandaQuebra = 8, kBandaDocumento = 9, kBandaTotal = 10, kBandaCabecalho = 11, kBandaColunas = 12;
const char* const kMoeda = "#,##0.00";

// The five amounts: their columns and the variables they print in.
const char* const kColunas[5] = {"VALORCONTABIL", "VALORBRUTO", "CONTRIBPREVID", "RAT", "SENAR"};
// Runs in step with kColunas: one index names a column and the variable it prints in, and these
// names serve again as the totalizer's columns. A change of order or count has to be made in both
// arrays and in the loops of five.
const char* const kVariaveis[5] = {"RValorContabil", "RBaseFunRural", "RContribPrevid", "RRat", "RSenar"};

const char* const kIndicadores[] = {
    "1 Aquisição de produtor rural pessoa física ou segurado especial em geral",
    "2 Aquisição de produtor rural pessoa física ou segurado especial em geral por entidade executora do Programa de "
    "Aquisição de Alimentos - PAA",
    "3 Aquisição de produtor rural pessoa jurídica por entidade executora do PAA",
    "4 Aquisição de produtor rural pessoa física ou segurado especial em geral - Produção isenta (Lei 13.606/2018)",
    "5 Aquisição de produtor rural pessoa física ou segurado especial em geral por entidade executora do PAA - "
    "Produção isenta (Lei 13.606/2018)",
    "6 Aquisição de produtor rural pessoa jurídica por entidade executora do PAA - Produção isenta (Lei "
    "13.606/2018)",
    "7 Aquisição de produtor rural pessoa física ou segurado especial para fins de exportação"};

std::string TextoIndicador(int codigo) {
    // Codes start at 1, so code 7 reads the last text, while 0 or 8 gives an empty one instead of
    // reading outside the array.
    return codigo >= 1 && codigo <= static_cast<int>(std::size(kIndicadores)) ? kIndicadores[codigo - 1] : "";
}

const char* const kOpcoes[] = {"***Totais Comercialização da Produção ", "***Totais Folha de Pagamento "};

// A document's accounting value counts once in its option, on its lowest
// acquisition row (P1), whatever rows it holds.
const char* const kContabil = "case when P1.SEQ is null then 0 else L.VALORCONTABIL end";
// P1 holds the lowest SEQ of a document within an option, and the left join leaves it null on the
// document's other rows. Take a document of 1,000.00 with SEQ 1 and 2 in option 1 and SEQ 3 in
// option 2: rows 1 and 3 carry 1,000.00 as accounting value, row 2 carries 0.
const char* const kCorpo =
    " from LCTOFISENTFUNRURAL LR"
    " join LCTOFISENTFUNRURALAQUISICAO LA on LA.CODIGOEMPRESA = LR.CODIGOEMPRESA"
    " and LA.CHAVELCTOFISENT = LR.CHAVELCTOFISENT and LA.SEQ = LR.SEQ"
    " join LCTOFISENT L on L.CODIGOEMPRESA = LR.CODIGOEMPRESA and L.CHAVELCTOFISENT = LR.CHAVELCTOFISENT"
    " left join (select CODIGOEMPRESA, CHAVELCTOFISENT, OPCAOTRIBPRODUTORRURAL, min(SEQ) as SEQ"
    " from LCTOFISENTFUNRURAL where CODIGOEMPRESA = :pCodigoEmpresa"
    " group by CODIGOEMPRESA, CHAVELCTOFISENT, OPCAOTRIBPRODUTORRURAL) P1"
    " on P1.CODIGOEMPRESA = LR.CODIGOEMPRESA and P1.CHAVELCTOFISENT = LR.CHAVELCTOFISENT and P1.SEQ = LR.SEQ"
    " where L.CODIGOEMPRESA = :pCodigoEmpresa and L.DATALCTOFIS >= :pDataInicial and L.DATALCTOFIS <= :pDataFinal";

std::string Somas() {
    // The list ends with the option as a plain column, which both grouped statements must
    // therefore keep in their group by.
    return std::string(", sum(") + kContabil +
           ") as VALORCONTABIL, sum(LA.VALORBRUTO) as VALORBRUTO, sum(LA.CONTRIBPREVID) as CONTRIBPREVID,"
           " sum(LA.RAT) as RAT, sum(LA.SENAR) as SENAR, LR.OPCAOTRIBPRODUTORRURAL";
}

// A list's condition after the others ("" for an empty list).
std::string E(const std::string& trecho) { return trecho.empty() ? trecho : " and " + trecho; }

// Resolves the column names once per dataset, in the order of kColunas, so that the walks read the
// amounts by position.
void Posicoes(const TnClientDataSet& ds, int (&ix)[5]) {
    for (int i = 0; i < 5; ++i) ix[i] = ds.FieldByName(kColunas[i])->Index();
}

}  // namespace

TfrRuralProducePurchases::TfrRuralProducePurchases(TnrwReport* _ARep) : TnListagemFiliais(_ARep) {
    Passada().Possuir(cdsFilial);
    Passada().Possuir(cdsTotal);
    Passada().Possuir(cdsTotalIndAquisicao);
    Passada().Possuir(cdsDocFiscal);
}

void TfrRuralProducePurchases::DoParamChange(TObject*, TnpqParamItem* _AParam) {
    // Only pModelo has an effect on the other fields: the additional information is open for model
    // 2 alone, since the model 1 branch of ImprimirLinha does not look at it.
    if (!_AParam || !SameText(_AParam->Name(), "pModelo")) return;
    TnpqPowerParam* p = GetParams();
    p->EdEnabledField("pListarInfAdicional", p->EdFindFieldControl("pModelo")->GetAsInteger() == 2);
}

TnrwNomesUsados TfrRuralProducePurchases::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pDataInicial",  "pDataFinal",         "pModelo", "pQuebra", "pDetalharValoresIndicativo",
                    "pCodigoPessoa", "pListarInfAdicional"};
    n.Bandas = {1, kBandaQuebra, kBandaDocumento, kBandaTotal, kBandaCabecalho, kBandaColunas};
    n.Objetos = {"etiQuebra",      "etiTotal",    "etiNrLcto",    "etiPessoa",
                 "etiDataLctoFis", "etiNumeroNF", "etiEspecieNF", "etiSerieNF"};
    n.Variaveis = {"RQuebra", "RTotal", "RDataLctoFis", "RNumeroNF", "REspecieNF", "RSerieNF", "RChaveLctoFis"};
    n.Variaveis.insert(n.Variaveis.end(), std::begin(kVariaveis), std::end(kVariaveis));
    return n;
}

// ---- the run

void TfrRuralProducePurchases::LerParametros() {
    ConferirParametros();
    FDataInicial = ParamData("pDataInicial");
    FDataFinal = ParamData("pDataFinal");
    FModelo = ParamInteiro("pModelo", 0);
    FQuebra = ParamInteiro("pQuebra", 0);
    FDetalharValoresIndicativo = ParamInteiro("pDetalharValoresIndicativo", 0) == 1;
    FListarInfAdicional = RepParam("pListarInfAdicional") == "1";
    LerSelecaoFilial();
    // Without a multiple selection the model overrides pQuebra: model 2 takes the establishment as
    // outer group (2), model 1 the supplier (1). Either way the establishment's own headings and
    // totals are then left out by CabecalhoExterno, FimExterno and ImprimirLinha. LerSelecaoFilial
    // has to come before this test.
    if (!MultiplaSelecaoFilial() && FModelo == 2) FQuebra = 2;
    if (!MultiplaSelecaoFilial() && FModelo == 1) FQuebra = 1;
}

void TfrRuralProducePurchases::Iniciar() {
    // Comes first because the labels depend on the model and on the break as LerParametros leaves
    // it.
    LerParametros();
    ConfigurarEtiquetas();
    CriarCabecalho(TnOpcoesCabecalho{
        .Bandas = {kBandaCabecalho, kBandaCabecalho}, .BandaColunas = kBandaColunas, .Numero2 = 1, .Numero3 = 1});
    FDicPessoa.clear();
    MontarConsultas();
}

int TfrRuralProducePurchases::Esquerda(int nivel) const {
    if (nivel == 0) return 30;
    // With several establishments, levels 1 and 3 start at 48 and 84. With one, the establishment
    // level is not printed, so everything below moves one step left, to 30 and 66.
    return 30 + 18 * (MultiplaSelecaoFilial() ? nivel : nivel - 1);
}

void TfrRuralProducePurchases::ConfigurarEtiquetas() {
    TnpqLabel* nrLcto = Rep()->LabelByName("etiNrLcto");
    nrLcto->Visible = FModelo == 1 || (FModelo == 2 && FQuebra == 2);
    // In model 2 broken by establishment this label heads the supplier column instead of the entry
    // number; its caption stays empty until InicioDaEmpresa writes it.
    if (FModelo == 2 && FQuebra == 2) {
        nrLcto->Left = Esquerda(1);
        nrLcto->Width = 60;
        nrLcto->Alignment = 0;
        nrLcto->SetCaption("");
    } else if (FModelo == 1) {
        nrLcto->Left = Esquerda(0);
        nrLcto->Width = 45;
        nrLcto->Alignment = 1;
        nrLcto->SetCaption("Nr Lcto");
    }
    Rep()->LabelByName("etiPessoa")->Visible = false;
    for (const char* nome : {"etiDataLctoFis", "etiNumeroNF", "etiEspecieNF", "etiSerieNF"})
        Rep()->LabelByName(nome)->Visible = FModelo == 1;
}

// The statements of the print: the lists reach them only as bound numbers,
// after the company and the dates.
void TfrRuralProducePurchases::MontarConsultas() {
    const auto estabs = Nutilinclusao::LerLista(Trim(RepParam("pCodigoEstab")));
    const auto pessoas = Nutilinclusao::LerLista(Trim(RepParam("pCodigoPessoa")));
    // One condition object serves both lists, so its values cover establishments and suppliers
    // together. They are taken after both fragments are built and belong to the three statements
    // that share corpo.
    provedores::TCondicao listas("pLista");
    std::string filtros = E(listas.Trecho("LR.CODIGOESTAB", estabs));
    filtros += E(listas.Trecho("L.CODIGOPESSOA", pessoas));
    FValoresListas = listas.Valores();
    const std::string corpo = kCorpo + filtros;
    // Gives one row for each establishment, supplier and option of the company, which is the unit
    // ImprimirLinha prints.
    FSqlTotal = "select LR.CODIGOEMPRESA, LR.CODIGOESTAB, L.CODIGOPESSOA" + Somas() + corpo + " group by " +
                " LR.CODIGOEMPRESA, " + " LR.CODIGOESTAB, " + " L.CODIGOPESSOA, " + " LR.OPCAOTRIBPRODUTORRURAL ";
    FSqlIndicador = "select LR.CODIGOEMPRESA, LR.CODIGOESTAB, LR.INDAQUISICAO, L.CODIGOPESSOA" + Somas() + corpo +
                    " group by " + " LR.CODIGOEMPRESA, " + " LR.CODIGOESTAB, " + " L.CODIGOPESSOA, " +
                    " LR.INDAQUISICAO, " + " LR.OPCAOTRIBPRODUTORRURAL ";
    // Not grouped: a document with three acquisition rows gives three lines, and within an option
    // only the one with the lowest SEQ shows the accounting value, the others 0.
    FSqlDocumento = std::string(
                        "select LR.CODIGOEMPRESA, LR.CODIGOESTAB, LR.CHAVELCTOFISENT, LR.SEQ, LR.INDAQUISICAO, "
                        "L.DATALCTOFIS, L.NUMERONF, L.ESPECIENF, L.SERIENF, L.CODIGOPESSOA, ") +
                    kContabil +
                    " as VALORCONTABIL, LA.VALORBRUTO, LA.CONTRIBPREVID, LA.RAT, LA.SENAR, LR.OPCAOTRIBPRODUTORRURAL" +
                    corpo;
    // The establishments need a condition of their own, as this statement binds the company and
    // the establishment list but no dates or suppliers.
    provedores::TCondicao filial("pFilial");
    FSqlFilial =
        "select    E.CODIGOEMPRESA,    E.CODIGOESTAB,    E.APELIDOESTAB,    E.NOMEESTAB  from ESTAB E  "
        "where E.CODIGOEMPRESA = :pCodigoEmpresa" +
        E(filial.Trecho("E.CODIGOESTAB", estabs));
    FValoresFilial = filial.Valores();
}

void TfrRuralProducePurchases::AntesDasPassagens() {
    FCodigoEmpresa = CursorPrincipal()->FieldByName("CODIGOEMPRESA")->AsInteger();
    Cabecalho()->Executar(FCodigoEmpresa);
    // The company is given once although the statements name :pCodigoEmpresa twice; the dates
    // follow, then the list values.
    TVariantArray valores{FCodigoEmpresa, Variant::FromDate(FDataInicial), Variant::FromDate(FDataFinal)};
    valores.insert(valores.end(), FValoresListas.begin(), FValoresListas.end());
    // A refresh keeps the range the company before left.
    const auto executar = [&valores](TnClientDataSetPtr& ds, const std::string& sql, const std::string& indice) {
        Nutildb::ExecutarOuAtualizar(ds, sql, valores);
        ds->CancelRange();
        ds->SetIndexFieldNames(indice);
    };
    // Each option's rows are a range of the totals.
    executar(cdsTotal, FSqlTotal,
             FQuebra == 2 ? "OPCAOTRIBPRODUTORRURAL;CODIGOESTAB;CODIGOPESSOA"
                          : "OPCAOTRIBPRODUTORRURAL;CODIGOPESSOA;CODIGOESTAB");
    // The first three fields follow the order of the key built in ImprimirIndicadores. A change
    // here without the same change there would make the range select other rows.
    executar(cdsTotalIndAquisicao, FSqlIndicador, "CODIGOPESSOA;CODIGOESTAB;OPCAOTRIBPRODUTORRURAL;INDAQUISICAO");
    // A key of three values covers all documents of a row, and a fourth narrows it to one
    // indicator. The remaining fields only set the printing order: date, document, acquisition
    // row.
    executar(cdsDocFiscal, FSqlDocumento,
             "CODIGOPESSOA;CODIGOESTAB;OPCAOTRIBPRODUTORRURAL;INDAQUISICAO;DATALCTOFIS;CHAVELCTOFISENT;SEQ");
    TVariantArray filial{FCodigoEmpresa};
    filial.insert(filial.end(), FValoresFilial.begin(), FValoresFilial.end());
    Nutildb::ExecutarOuAtualizar(cdsFilial, FSqlFilial, filial);
    // FindKey searches on this index with the establishment code as its single value.
    cdsFilial->SetIndexFieldNames("CODIGOESTAB");

    // Positions are looked up after the statements have run, for each company anew, because the
    // columns are those of the filled datasets.
    ixFIL_APELIDOESTAB = cdsFilial->FieldByName("APELIDOESTAB")->Index();
    ixFIL_NOMEESTAB = cdsFilial->FieldByName("NOMEESTAB")->Index();
    ixTOT_CODIGOESTAB = cdsTotal->FieldByName("CODIGOESTAB")->Index();
    ixTOT_CODIGOPESSOA = cdsTotal->FieldByName("CODIGOPESSOA")->Index();
    ixTOT_OPCAOTRIBPRODUTORRURAL = cdsTotal->FieldByName("OPCAOTRIBPRODUTORRURAL")->Index();
    Posicoes(*cdsTotal, ixTOT);
    ixIND_INDAQUISICAO = cdsTotalIndAquisicao->FieldByName("INDAQUISICAO")->Index();
    Posicoes(*cdsTotalIndAquisicao, ixIND);
    ixDOC_DATALCTOFIS = cdsDocFiscal->FieldByName("DATALCTOFIS")->Index();
    ixDOC_NUMERONF = cdsDocFiscal->FieldByName("NUMERONF")->Index();
    ixDOC_ESPECIENF = cdsDocFiscal->FieldByName("ESPECIENF")->Index();
    ixDOC_SERIENF = cdsDocFiscal->FieldByName("SERIENF")->Index();
    ixDOC_CHAVELCTOFISENT = cdsDocFiscal->FieldByName("CHAVELCTOFISENT")->Index();
    Posicoes(*cdsDocFiscal, ixDOC);
    InicioDaEmpresa();
}

void TfrRuralProducePurchases::InicioDaEmpresa() {
    FDescPessoa = "Fornecedor: ";
    Rep()->LabelByName("etiPessoa")->SetCaption("Fornec");
    if (FModelo == 2 && FQuebra == 2) Rep()->LabelByName("etiNrLcto")->SetCaption("Fornecedor");
}

bool TfrRuralProducePurchases::MaisUmaPassagem(int feitas) {
    // feitas counts the passes already made: 0 leads to option 1, 1 to option 2, and 2 ends the
    // walk. For another model, or with no rows, FOpcao is left as it is, which DepoisDasPassagens
    // reads as nothing printed.
    if (feitas >= 2 || (FModelo != 1 && FModelo != 2) || cdsTotal->IsEmpty()) return false;
    FOpcao = feitas + 1;
    return true;
}

// The company's period total over its two options.
void TfrRuralProducePurchases::DefinirTotaisDoCursor(TnTotalizador& totais, TnClientDataSet& cursor) {
    totais.Grupo("Empresa", cursor.FieldByName("CODIGOEMPRESA"));
    // These columns have no field behind them; FimDaPassagem adds each option's totals to them.
    // Their order must match that of DefinirTotais, because the amounts arrive as a plain array.
    for (const char* v : kVariaveis) totais.Coluna(v, kMoeda);
}

// Works on the first field of cdsTotal's index, which is why the option leads it under either
// break.
void TfrRuralProducePurchases::IniciarPassagem() { cdsTotal->SetRange({FOpcao}, {FOpcao}); }

// The outer group (establishment or supplier) closes with its total; every
// row of cdsTotal is one inner group.
void TfrRuralProducePurchases::DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) {
    // The group field must be the one that follows the option in cdsTotal's index; otherwise the
    // rows of one group would not be adjacent and it would open and close several times.
    totais.Grupo(
        "Externo", linhas.Fields(FQuebra == 2 ? ixTOT_CODIGOESTAB : ixTOT_CODIGOPESSOA), [this] { CabecalhoExterno(); },
        [this] { FimExterno(); });
    for (int i = 0; i < 5; ++i) totais.Coluna(kVariaveis[i], linhas.Fields(ixTOT[i]), kMoeda);
}

std::string TfrRuralProducePurchases::NomePessoa(int codigo) {
    // The same supplier comes back for other establishments, options and companies, so the row is
    // kept for the whole run and queried once.
    if (auto it = FDicPessoa.find(codigo); it != FDicPessoa.end()) return it->second.NomePessoa;
    const TVariantArray v = nDMSQLDataSet->PegarValorCampo(
        "PESSOA", "NOMEPESSOA, SIGLAESTADO, CODIGOMUNIC, PRODUTRURAL, TIPOINSCR, INSCRFEDERAL, INSCRPROD, INSCRESTAD",
        "CODIGOPESSOA = :c", {codigo});
    // A code without a row is looked up again the next time.
    if (v.empty()) return "";
    // The entry is created only after the row is known to exist. The positions in v follow the
    // column list of the request above.
    TRecPessoa& r = FDicPessoa[codigo];
    r.Codigo = codigo;
    r.NomePessoa = v[0].AsString();
    r.SiglaEstado = v[1].AsString();
    r.CodigoMunic = v[2].IsNull() ? 0 : v[2].AsInteger();
    r.ProdutRural = v[3].IsNull() ? 0 : v[3].AsInteger();
    // A null kind becomes -1, so it stays distinct from a stored 0; the two numbers above fall
    // back to 0.
    r.TipoInsc = v[4].IsNull() ? -1 : v[4].AsInteger();
    r.InscrFederal = v[5].AsString();
    r.InscrProd = v[6].AsString();
    r.InscrEstad = v[7].AsString();
    return r.NomePessoa;
}

// ---- the walk

void TfrRuralProducePurchases::ImprimirQuebra(const std::string& texto, int nivel) {
    // One label serves every level, so its position is set before each print; otherwise it would
    // keep that of the last heading.
    Rep()->LabelByName("etiQuebra")->Left = Esquerda(nivel);
    RepParam("RQuebra", texto);
    RepPrintSection(kBandaQuebra);
}

void TfrRuralProducePurchases::Total(const std::string& texto, int nivel, const TnDoubleArray& valores) {
    Rep()->LabelByName("etiTotal")->Left = Esquerda(nivel);
    RepParam("RTotal", texto);
    // Expects at least five amounts in the order of kVariaveis, as Valores and the totalizer's
    // columns supply them.
    for (std::size_t i = 0; i < 5; ++i) RepParam(kVariaveis[i], FormatFloat(kMoeda, valores[i]));
    RepPrintSection(kBandaTotal);
}

TnDoubleArray TfrRuralProducePurchases::Valores(const TnClientDataSet& ds, const int (&ix)[5]) const {
    TnDoubleArray v;
    for (int i : ix) v.push_back(ds.Fields(i)->AsFloat());
    return v;
}

void TfrRuralProducePurchases::LinhaVazia() {
    Rep()->LabelByName("etiQuebra")->Left = Esquerda(0);
    LinhaEmBranco(kBandaQuebra, "RQuebra");
}

void TfrRuralProducePurchases::CabecalhoExterno() {
    // A single establishment gets no heading of its own, but a supplier does even then, because
    // model 1 prints no inner heading in that case.
    if (!MultiplaSelecaoFilial() && FQuebra != 1) return;
    const TnClientDataSet& t = *cdsTotal;
    if (FQuebra == 2) {
        const std::string codigo = FormatFloat("0000", t.Fields(ixTOT_CODIGOESTAB)->AsFloat());
        // An establishment that is not found still prints, with its code and blank names.
        const bool achou = cdsFilial->FindKey({t.Fields(ixTOT_CODIGOESTAB)->Value()});
        const std::string apelido = achou ? cdsFilial->Fields(ixFIL_APELIDOESTAB)->AsString() : "";
        const std::string nome = achou ? cdsFilial->Fields(ixFIL_NOMEESTAB)->AsString() : "";
        // Code 3 with name Loja Sul and short name Sul gives "Filial: 0003  Loja Sul - Sul" here
        // and "Total Filial: 0003  Sul" for the closing line.
        FDescrQuebra = "Filial: " + codigo + "  " + nome + " - " + apelido;
        FDescrTotal = "Total Filial: " + codigo + "  " + apelido;
    } else {
        const int pessoa = t.Fields(ixTOT_CODIGOPESSOA)->AsInteger();
        FDescrQuebra = FDescPessoa + t.Fields(ixTOT_CODIGOPESSOA)->AsString() + "  " + NomePessoa(pessoa);
    }
    ImprimirQuebra(FDescrQuebra, 0);
}

void TfrRuralProducePurchases::FimExterno() {
    // Only establishments among several close with a total, the same case in which
    // CabecalhoExterno has set FDescrTotal.
    if (!MultiplaSelecaoFilial() || FQuebra != 2) return;
    Total(FDescrTotal, 0, Totais()->Totais(Totais()->Nivel()));
    LinhaVazia();
    // Tells DepoisDaLinha that a blank line has just been printed, so that it does not add a
    // second one.
    FTotalExterno = true;
}

void TfrRuralProducePurchases::ImprimirLinha() {
    const TnClientDataSet& t = *cdsTotal;
    const int pessoa = t.Fields(ixTOT_CODIGOPESSOA)->AsInteger();
    const std::string nome = NomePessoa(pessoa);
    if (FQuebra == 2) {
        FDescrSubQuebra = t.Fields(ixTOT_CODIGOPESSOA)->AsString() + "  " + nome;
        FDescrSubTotal = nome;
    } else {
        const bool achou = cdsFilial->FindKey({t.Fields(ixTOT_CODIGOESTAB)->Value()});
        FDescrSubTotal = FormatFloat("0000", t.Fields(ixTOT_CODIGOESTAB)->AsFloat()) + "  " +
                         (achou ? cdsFilial->Fields(ixFIL_APELIDOESTAB)->AsString() : "");
        FDescrSubQuebra = FModelo == 2 ? nome : FDescrSubTotal;
    }
    // False only for a single establishment under a supplier: the inner group is then the whole
    // outer group, and its heading and total would repeat it.
    const bool interna = MultiplaSelecaoFilial() || FQuebra == 2;
    const TnDoubleArray valores = Valores(t, ixTOT);
    if (FModelo == 1) {
        if (interna) ImprimirQuebra(FDescrSubQuebra, 1);
        if (FDetalharValoresIndicativo)
            ImprimirIndicadores();
        else
            ImprimirDocumentos({t.Fields(ixTOT_CODIGOPESSOA)->Value(), t.Fields(ixTOT_CODIGOESTAB)->Value(),
                                t.Fields(ixTOT_OPCAOTRIBPRODUTORRURAL)->Value()});
        if (interna) Total("Total " + FDescrSubTotal, 1, valores);
    } else {
        if (FListarInfAdicional) {
            if (interna) ImprimirQuebra(FDescrSubQuebra, 1);
            // The heading above already carries the text, so the line of amounts below it prints
            // without one.
            FDescrSubQuebra = "";
        }
        Total(FDescrSubQuebra, 1, valores);
        if (FDetalharValoresIndicativo) ImprimirIndicadores();
    }
}

void TfrRuralProducePurchases::ImprimirDocumentos(const TVariantArray& chave) {
    // The key is a prefix of cdsDocFiscal's index: three values from ImprimirLinha, four from
    // ImprimirIndicadores.
    PercorrerNaFaixa(*cdsDocFiscal, chave, [this] {
        const TnClientDataSet& d = *cdsDocFiscal;
        RepParam("RDataLctoFis", FormatDateTime("dd/mm/yyyy", d.Fields(ixDOC_DATALCTOFIS)->AsDateTime()));
        RepParam("RNumeroNF", d.Fields(ixDOC_NUMERONF)->AsString());
        RepParam("REspecieNF", d.Fields(ixDOC_ESPECIENF)->AsString());
        RepParam("RSerieNF", d.Fields(ixDOC_SERIENF)->AsString());
        RepParam("RChaveLctoFis", d.Fields(ixDOC_CHAVELCTOFISENT)->AsString());
        for (std::size_t i = 0; i < 5; ++i) RepParam(kVariaveis[i], FormatFloat(kMoeda, d.Fields(ixDOC[i])->AsFloat()));
        RepPrintSection(kBandaDocumento);
    });
}

// Each acquisition indicator of the row: model 1 its documents under its
// text and its total, model 2 a line of its amounts.
void TfrRuralProducePurchases::ImprimirIndicadores() {
    const TnClientDataSet& t = *cdsTotal;
    const TVariantArray chave{t.Fields(ixTOT_CODIGOPESSOA)->Value(), t.Fields(ixTOT_CODIGOESTAB)->Value(),
                              t.Fields(ixTOT_OPCAOTRIBPRODUTORRURAL)->Value()};
    TnClientDataSet& ind = *cdsTotalIndAquisicao;
    PercorrerNaFaixa(ind, chave, [&] {
        const std::string texto = TextoIndicador(ind.Fields(ixIND_INDAQUISICAO)->AsInteger());
        if (FModelo == 1) {
            ImprimirQuebra(texto, 3);
            // The indicator goes on a copy, since chave is needed unchanged for the indicators
            // still to come. The inner walk moves cdsDocFiscal only, so the range on ind stays in
            // place.
            TVariantArray doIndicador = chave;
            doIndicador.push_back(ind.Fields(ixIND_INDAQUISICAO)->Value());
            ImprimirDocumentos(doIndicador);
            Total("Total", 3, Valores(ind, ixIND));
        } else {
            Total(texto, 3, Valores(ind, ixIND));
        }
    });
    LinhaVazia();
}

void TfrRuralProducePurchases::DepoisDaLinha() {
    // Model 1 separates its rows with a blank line, unless FimExterno has just left one. The flag
    // is cleared each time so that it affects one row only.
    if (!FTotalExterno && FModelo == 1) LinhaVazia();
    FTotalExterno = false;
}

void TfrRuralProducePurchases::FimDaPassagem() {
    // With indicators the last row has already ended in a blank line, printed by
    // ImprimirIndicadores.
    if (FModelo == 2 && !FDetalharValoresIndicativo) LinhaVazia();
    const TnDoubleArray& grupo = Totais()->TotaisGerais();
    Total(kOpcoes[FOpcao - 1], 0, grupo);
    LinhaVazia();
    // Carries the option into the period total: 1,000.00 in option 1 and 250.00 in option 2 make
    // 1,250.00 for the company.
    TotaisDoCursor()->Somar(grupo);
}

void TfrRuralProducePurchases::DepoisDasPassagens() {
    cdsTotal->CancelRange();
    // Nothing was walked: another model, or no acquisitions.
    if (FOpcao == 0) return;
    // Reset for the next company: if that one has no acquisitions, a value left here would make it
    // print a period total and a page of its own.
    FOpcao = 0;
    if (FModelo == 2 && !MultiplaSelecaoFilial()) LinhaVazia();
    Total("Total do Período de " + DateToStr(FDataInicial) + " a " + DateToStr(FDataFinal), 0,
          TotaisDoCursor()->Totais(0));
    // Each company ends its page, also where the writer holds page ends back.
    RepEndOfPage(true);
    InicioDaEmpresa();
}

void TfrRuralProducePurchases::LiberarListagem() {
    FDicPessoa.clear();
    // A run that stops before DepoisDasPassagens would otherwise leave its pass number to the next
    // one.
    FOpcao = 0;
}
