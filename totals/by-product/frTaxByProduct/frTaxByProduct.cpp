// Tax totals by product: for one tax (ICMS, ISS, IPI, ST or PIS/COFINS) the
// host's by-product provider's totals of the period, entries then exits.
// Model 1 lists the postings under each product with the product's total;
// models 2 and 3 give one line per product or per NCM. Each movement closes
// with its total and the closing tables chosen in pGerarTotalizacao.
#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "AoSair.h"
#include "DateUtils.h"
#include "Exception.h"
#include "Nfissconsts.h"
#include "Nfissfuncoes_u.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnCabecalhoRelatorio.h"
#include "TnClientDataSet.h"
#include "TnConsultasProduto.h"
#include "TnDMPowerParam.h"
#include "TnFormProduto.h"
#include "TnRelatorioProduto.h"
#include "TnTotaisPorChave.h"
#include "TnTotalizador.h"
#include "TnrwBaseDll.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

namespace {

// Amounts are shown with two decimals whatever precision they carry, so a printed line may hide a
// fraction that the sums still see.
std::string Valor(double v) { return FormatFloat("#,##0.00", v); }
// A null column counts as zero. This lets the sums and zero tests run over the same set of columns
// for every tax without asking first which of them were bound.
double N(const TField* f) { return f ? f->AsFloat() : 0.0; }
std::string S(const TField* f) { return f ? f->AsString() : std::string(); }
int I(const TField* f) { return f ? f->AsInteger() : 0; }
// The host adds these amounts as two-decimal ones, rounding at each value.
double SomarDecimal(double total, double v) { return Nutil::RoundValorBcd(total + v, 2); }
// Takes the dots out of a dotted code, so "1234.56.78" becomes "12345678".
std::string RemoverPontos(const std::string& s) { return StringReplace(s, ".", "", rfReplaceAll); }

// The columns of a movement's total on the listing engine, in their order,
// and the variables they show in; the last counts the products listed.
enum TColunaTotal {
    // The values double as column numbers in TnTotalizador: DeclararTotais declares the columns in
    // a loop from 0 to tcColunas - 1, and ValoresDoMovimento fills an array of that size. A new
    // column has to go before tcColunas and needs its entry at the same place in kVariaveisTotal.
    tcQuantidade, tcReceita, tcBase, tcImposto, tcIsentas, tcOutras, tcPis, tcCofins, tcTotal, tcProdutos, tcColunas
};
const char* const kVariaveisTotal[tcColunas] = {"RQuantidade", "RReceita",  "RBaseCalculo", "RVlrImposto",
                                                "RIsentas",    "ROutras",   "RValorPIS",    "RValorCOFINS",
                                                "RTotal",      ""};
// The columns of a grouped line and of its group's total; the lines of a
// group and the rows of a line are counted.
enum TColunaAgrupada {
    // These numbers have to follow the order of the calls in DeclararColunasAgrupadas, where each
    // column takes its number from its turn. Swapping two names here without swapping the calls
    // would print one amount under another's title.
    gcQuantidade, gcReceita, gcBase, gcImposto, gcIsentas, gcOutras, gcPis, gcCofins, gcItens, gcLinhas, gcColunas
};

// The columns a listing reads; one its options do not need stays nullptr
// and reads as empty.
struct TColunas {
    // Each pointer reads the row its dataset currently stands on, so a value changes whenever the
    // cursor moves. Code that steps to another row must first copy what it still needs into a
    // local variable.
    TField *ORIGEM = nullptr, *CODIGOESTAB = nullptr, *CODIGOPRODUTO = nullptr, *REFERENPRODUTO = nullptr,
           *DESCRPRODUTO = nullptr, *CODIGONCM = nullptr, *DACONCODIGOESPEC = nullptr, *BASE = nullptr,
           *VALOR = nullptr, *ISENTAS = nullptr, *OUTRAS = nullptr, *QUANTIDADE = nullptr, *VALORTOTAL = nullptr,
           *RECEITAPISCOFINS = nullptr, *VALORPIS = nullptr, *VALORCOFINS = nullptr, *ALIQPIS = nullptr,
           *ALIQCOFINS = nullptr;
    // Postings only.
    TField *CHAVELCTOFIS = nullptr, *DATALCTOFIS = nullptr, *CODIGOPESSOA = nullptr, *NUMERONF = nullptr,
           *ESPECIENF = nullptr, *SERIENF = nullptr, *SUBSERIENF = nullptr, *CODIGOCFOP = nullptr, *CODLST = nullptr,
           *SIGLAESTADO = nullptr, *CDSITUATRIBUTPIS = nullptr, *CDSITUATRIBUTCOFINS = nullptr, *ALIQICMS = nullptr,
           *CODIGOSITUACAOTRIBUT = nullptr, *CSTISS = nullptr, *CSTSTICMS = nullptr, *CSTIPI = nullptr,
           *TABELASPED = nullptr;
};

// The dataset is asked for the column only when the condition holds, so a listing does not depend
// on a column that its options leave out.
TField* Se(bool cond, TnClientDataSet* ds, const std::string& nome) { return cond ? ds->FieldByName(nome) : nullptr; }

// Kinds of the closing table.
enum TTipo {
    // The kind is the first part of the closing table's key. Several kinds read the same column,
    // such as the CFOP ones (2, 8, 11, 13 and 15), and the separate numbers keep their rows apart.
    // The Tipo numbers in kNiveis follow the same numbering, which DescreverNivel relies on.
    tpCst = 1, tpNat = 2, tpCredDeb = 3, tpAliqPis = 4, tpAliqCofins = 5, tpAliqIcms = 6, tpCstIcms = 7,
    tpNatIcms = 8, tpCstIss = 10, tpNatIss = 11, tpCstSubTrib = 12, tpNatSubTrib = 13, tpCstIpi = 14,
    tpNatIpi = 15, tpEstadoSubTrib = 16, tpServico = 17, tpNCM = 18
};
// Columns of a row of the closing table.
enum TCampoTot {
    // Within ICMS, ISS and IPI the value, exempt and other columns must stay next to each other in
    // this order: ListarTabela finds the last two as value + 1 and value + 2. For IPI these are
    // 12, 13 and 14.
    ctReceita, ctBase, ctPis, ctCofins, ctQuantidade, ctValorIcms, ctIsentasIcms, ctOutrasIcms, ctValorIss,
    ctIsentasIss, ctOutrasIss, ctValorSubTrib, ctValorIpi, ctIsentasIpi, ctOutrasIpi, ctQuantos
};
// A row per (kind, key) on the closing tables, read in key order within a
// kind.

// The option codes, in the order of the flags.
enum TOpcao {
    // These are positions in TOpcoes, not the codes the user's list holds. Position and code part
    // ways twice: codes start at 1, and 14 and 15 are not used, so opEstadoSubTrib is position 13
    // with code "16".
    opCst, opNat, opCredDeb, opAlq, opCstIcms, opNatIcms, opAlqIcms, opNatIss, opCstIss, opNatSubTrib,
    opCstSubTrib, opCstIpi, opNatIpi, opEstadoSubTrib, opCodigoServico, opNCM, opQuantas
};
// Entry i is the code of the option at position i of TOpcao, so the two lists have to grow and
// move together.
const char* const kCodigos[opQuantas] = {"1", "2", "3", "4", "5", "6", "7", "8",
                                         "9", "10", "11", "12", "13", "16", "17", "18"};
using TOpcoes = std::array<bool, opQuantas>;

// A key level of the grouped listing: its level code and column (and the
// second column of the PIS/COFINS rate).
struct TNivel {
    // Campo is the column whose change opens the level. Campo2 stays null except at the PIS/COFINS
    // rate, where DescreverNivel puts both rates in one heading.
    int Tipo = 0;
    TField *Campo = nullptr, *Campo2 = nullptr;
};
// The levels in their fixed order: option, level code and column (and the
// second column of the PIS/COFINS rate).
struct TNivelDef {
    // Opcao is a position in TOpcoes, the same as the TOpcao values, while Tipo selects the
    // wording in DescreverNivel.
    int Opcao, Tipo;
    const char *Coluna, *Coluna2;
};
// The order of the entries is the order of nesting and of sorting. An option that comes earlier
// here encloses a later one, whatever order the user chose them in: codes "2;1" still give the CST
// of PIS/COFINS outside and the CFOP inside.
const TNivelDef kNiveis[] = {
    {0, 1, "CDSITUATRIBUTPIS", nullptr}, {4, 7, "CODIGOSITUACAOTRIBUT", nullptr}, {1, 2, "CODIGOCFOP", nullptr},
    {5, 8, "CODIGOCFOP", nullptr},       {2, 3, "TABELASPED", nullptr},           {3, 4, "ALIQPIS", "ALIQCOFINS"},
    {6, 6, "ALIQICMS", nullptr},         {8, 10, "CSTISS", nullptr},              {14, 17, "CODLST", nullptr},
    {7, 11, "CODIGOCFOP", nullptr},      {10, 12, "CSTSTICMS", nullptr},          {9, 13, "CODIGOCFOP", nullptr},
    {11, 14, "CSTIPI", nullptr},         {13, 16, "SIGLAESTADO", nullptr},        {12, 15, "CODIGOCFOP", nullptr},
    {15, 18, "CODIGONCM", nullptr}};
constexpr int kMaxNiveis = 7;

// Returns the whole entry, code and text, of the first one whose leading n characters equal the
// code. The code must already be padded to n characters: with n = 2, "1" matches nothing while
// "01" finds its entry. An unknown code gives an empty text.
std::string Procurar(const std::vector<std::string>& lista, const std::string& codigo, std::size_t n) {
    for (const auto& t : lista)
        if (t.substr(0, n) == codigo) return t;
    return std::string();
}
}  // namespace

// Iniciar prepares what holds for the whole run: options, layout, header and provider parameters.
// ListarEmpresa then runs the provider for a company and binds the columns again. The printing
// methods take few arguments because they read the current row through FTot (totals) and FDet
// (postings), so they depend on the walk having left the right row current.
class TfrTaxByProduct : public TnRelatorioProduto {
public:
    // The run's page header, provider and its tables, and closing table go
    // at its end.
    explicit TfrTaxByProduct(TnrwReport* _ARep) : TnRelatorioProduto(_ARep) {
        // The smart pointers are still empty at this point, since Iniciar fills them later. What
        // is registered is therefore the member itself, not an object it holds.
        Passada().Possuir(cdsTotalizacao);
        Passada().Possuir(FDP);
        // The three tables come from FDP, and this class keeps plain pointers to them that it does
        // not delete. Their addresses are passed because ListarEmpresa sets the pointers anew for
        // each company.
        for (TnClientDataSet** t : {&cdsDetalhe, &cdsTotalAliq, &cdsTotal}) Passada().Emprestar(*t);
        Passada().Possuir(FCabecalho);
    }

    std::string Versao() override { return "[versao: 1.1.92.0]"; }
    void DoParamChange(TObject*, TnpqParamItem*) override {}
    void DoParamEnter(TObject*, TnpqParamItem*) override {}
    void DoParamExit(TObject*, TnpqParamItem*) override {}

protected:
    // This report's debit types come from the SPED tables 4.3.05 and its
    // model switches nothing further.
    TnFormProduto::TDiferencas DiferencasDoForm() const override { return {{"4.3.05"}, false, nullptr}; }
    void Iniciar() override;
    // Null until Iniciar has built the header. FCabecalho keeps the ownership.
    TnCabecalhoRelatorio* Cabecalho() const override { return FCabecalho.get(); }
    // The provider lists the whole establishment selection of a company.
    void ListarEmpresa(int codigoEmpresa) override;

private:
    // ---- run
    void CarregarParametros();
    void DefinirImposto();
    bool VerificarOpcao(const std::string& codigo, const std::string& lista) const;
    TOpcoes LerOpcoes(const std::string& lista) const;
    bool AgrupaSomenteCST() const;
    void AjustarLayout();
    std::string IndiceTotal() const;
    void ConfigurarProvedor();
    TnpqLabel* LabelUnCheck(const std::string& nome) const;
    // The three taxes whose rows have exempt and other amounts besides base and value.
    bool ICMS_ISS_IPI() const { return FListarICMS || FListarISS || FListarIPI; }
    // The taxes with one tax value and a quantity. PIS/COFINS has two values, one for each
    // contribution, and shows no quantity.
    bool ComQuantidade() const { return ICMS_ISS_IPI() || FListarSubTribut; }

    // ---- listings
    void CarregarIndicesCampos();
    bool TemValorLancamento() const;
    bool TemValorPisCofins(double a, double b, double c, double d) const {
        // With pValor on, a row passes even when all four amounts are zero. Otherwise one non-zero
        // amount is enough, and a negative one counts.
        return FValor || a != 0 || b != 0 || c != 0 || d != 0;
    }
    void ListarProdutos();
    void DeclararTotais(TnTotalizador& t) const;
    void ImprimirProdutoAnalitico(TnTotalizador& t, int movimento, int filial);
    void ImprimirProdutoSintetico(TnTotalizador& t);
    void ImprimirTipoMovimento();
    void ImprimirQuebraFilial(const TnTotalizador& t, int movimento);
    void ImprimirQuebraProduto();
    void ImprimirDadosAnalitico(TnTotalizador& t);
    void ImprimirTotal(const TnTotalizador& t, const TnDoubleArray& valores, const std::string& legenda,
                       bool linhaEmBranco);
    void ImprimirTotalMovimento(const TnTotalizador& t);
    // A posting's (or a product row's) values added into the movement's total.
    TnDoubleArray ValoresDoMovimento(const TColunas& c) const;
    // A product row's own values, as its total line shows them.
    TnDoubleArray ValoresDoProduto() const;
    // A look at the next row and back: a walk in lots answers it from the
    // rows it holds, where a count would list them all.
    bool HaProximaLinha(TnClientDataSet& linhas) const {
        // At the end there is no current row to come back to, so the answer is given before the
        // cursor is touched.
        if (linhas.Eof()) return false;
        const int atual = linhas.RecNo();
        linhas.Next();
        const bool ha = !linhas.Eof();
        // The callers are group footers called from inside a walk, which goes on from the current
        // row. Without going back, the walk would lose a row.
        linhas.SetRecNo(atual);
        return ha;
    }

    // ---- grouped listing
    void ListarAgrupamento();
    std::vector<TNivel> NiveisAgrupados();
    void DeclararColunasAgrupadas(TnTotalizador& t) const;
    std::string DescreverNivel(const TNivel& n) const;
    std::string TextoCFOP() const;
    void ImprimirMovimentoAgrupado();
    void FecharMovimentoAgrupado();
    bool FilialMudou() const;
    void ImprimirQuebraFilialAgrupada();
    std::string UltimoCst(TField* campo) const;
    // The CST of each field the line's postings passed so far last had.
    std::vector<std::pair<TField*, std::string>> FCstsDaLinha;
    void FormatarLinhaAgrupada(bool negrito);
    void ImprimirValoresAgrupados(const TnDoubleArray& v, bool total, std::size_t niveis);
    // The rates of ISS and IPI, shown on grouped lines. Each is bound only when its tax is listed.
    TField *FDetALIQISS = nullptr, *FDetALIQIPI = nullptr;

    // ---- closing tables
    void GerarTotalizacao();
    void AcumularTotalizacao(int tipo, const std::string& chave);
    void ListarTotalizacao(const std::string& origem);
    void TituloTotalizacao(const std::string& titulo, const std::string& dsc, bool pisCofins,
                           const std::string& pis = "R$ Pis", const std::string& cofins = "R$ Cofins");
    void ListarTabela(int tipo, const std::string& titulo, const std::string& dsc, int linha);
    void ListarTotalizacaoALIQ(const std::string& origem);
    // A row's description, read from the posting that makes it (a CFOP is
    // its branch's).
    std::string DescricaoTotalizacao(int tipo, const std::string& k) const;
    // Two-character codes: the caller pads, as Procurar compares the full width.
    std::string RetornaCst(const std::string& c) const { return Procurar(Nfissconsts::LstCSTCxPIS, c, 2); }
    // The start of the period picks the table, even when the period runs past the change. A period
    // starting on 31/12/2012 uses the older list throughout, and one starting on 01/01/2013 uses
    // the 2013 list, because the comparison is strict.
    std::string RetornaCstIcms(const std::string& c) const {
        return Procurar(EncodeDate(2013, 1, 1) > FDataInicial ? Nfissconsts::LstCSTCxICMS
                                                              : Nfissconsts::LstCSTCxICMS_2013,
                        c, 3);
    }
    // The CST of the tax substitution is described from the 2013 list whatever the period, unlike
    // that of ICMS.
    std::string RetornaCstIcms2013(const std::string& c) const {
        return Procurar(Nfissconsts::LstCSTCxICMS_2013, c, 3);
    }
    std::string RetornaCstIpi(const std::string& c) const { return Procurar(Nfissconsts::LstCSTCxIPI, c, 2); }
    std::string RetornaCstIss(const std::string& c) const { return Procurar(Nfissconsts::LstCSTCxISS, c, 2); }

    // ---- state
    std::unique_ptr<TnCabecalhoRelatorio> FCabecalho;
    std::unique_ptr<TnDMPowerParam> FDP;
    // Created only when a closing table was asked for, so FGerarTotalizacao has to be tested
    // before each use. It holds one movement's rows at a time, as ListarTotalizacao empties it.
    std::unique_ptr<TnTotaisPorChave> cdsTotalizacao;
    // cdsDetalhe stays null when models 2 and 3 run without groupings. CarregarIndicesCampos takes
    // that as the sign that there are no postings to bind.
    TnClientDataSet *cdsTotal = nullptr, *cdsTotalAliq = nullptr, *cdsDetalhe = nullptr;
    // FTot is bound to the totals table and FDet to the postings. Both use the same struct so that
    // ValoresDoMovimento works on either.
    TColunas FTot, FDet;

    TDateTime FDataInicial = 0, FDataFinal = 0;
    std::string FSiglaEstado, FImposto, FCstIcms, FAliqIcms, FCfop, FTipoCredito, FTipoDebito, FCodigoCstISS,
        FCodigoSubTribut, FCodigoCstIPI, FCodigoServico, FAgrupar, FTotalizacao, FMaskQtdeCasaDecimal;
    bool FQuebraPorMovimento = false, FListarICMS = false, FListarISS = false, FListarIPI = false,
         FListarSubTribut = false, FListarPISCOFINS = false, FValor = false, FUsarReferenciaProduto = false,
         FPaisagem = false, FICMSProdPaissagem = false, FImprimeNovo = false, FGerarTotalizacao = false,
         FAgruparRegistros = false;
    // Both are indexed by TOpcao. The same codes serve for grouping lines and for choosing closing
    // tables, but they come from two separate parameters.
    TOpcoes FAgruparRegistrosOp{}, FGerarTotalizacaoOp{};
    int FCodigoEmpresa = 0, FModelo = 0, FOrdenar = 0, FDetalharLancamento = 0;
    TnpqParamItem* FParam = nullptr;  // the layout's pCst, owned by the report object
};

// ---------------------------------------------------------------- run

void TfrTaxByProduct::Iniciar() {
    // This goes first because everything after it reads the fields it sets: the two option lists,
    // the model and the tax flags.
    CarregarParametros();
    FAgruparRegistrosOp = LerOpcoes(FAgrupar);
    FAgruparRegistros = false;
    // True when at least one known code was found. A list made only of unknown codes therefore
    // counts as no grouping at all.
    for (bool b : FAgruparRegistrosOp) FAgruparRegistros |= b;
    FGerarTotalizacaoOp = LerOpcoes(FTotalizacao);
    FGerarTotalizacao = false;
    for (bool b : FGerarTotalizacaoOp) FGerarTotalizacao |= b;
    // Postings are needed for model 1 and for any grouping, since a grouped line is added up from
    // them. The || binds tighter than the ?:, so both conditions decide between 1 and 0.
    FDetalharLancamento = ContainsText(RepParam("pModelo"), "1") || FAgruparRegistros ? 1 : 0;
    // Runs after the grouping options are read, because some titles are shown or hidden by them.
    AjustarLayout();
    // A layout that filters by the CST of PIS/COFINS has the new analytic
    // lines: SPED table, CFOP and both CSTs on each posting.
    FParam = GetParams()->ParamUnCheck("pCst");
    FImprimeNovo = FParam != nullptr && FModelo == 1;
    // Picks the band with the column titles: 16 for the new analytic lines, 21 for groupings that
    // include more than CSTs, and 9 for the rest. Grouping by "1" alone gives 9, while "1;2" adds
    // the CFOP and gives 21.
    const int cabecalho = FModelo == 1 && FImprimeNovo ? 16 : FAgruparRegistros && !AgrupaSomenteCST() ? 21 : 9;
    FCabecalho = std::make_unique<TnCabecalhoRelatorio>(
        Rep(), TnOpcoesCabecalho{.Bandas = {8, 8}, .BandaColunas = cabecalho, .Numero2 = 1, .Numero3 = 1,
                                 .Estabelecimentos = Trim(RepParam("pCodigoEstab"))});
    if (FGerarTotalizacao) {
        cdsTotalizacao = std::make_unique<TnTotaisPorChave>(ctQuantos);
        // Every column of the closing table adds with rounding at each step, as the movement's
        // totals do, so that both reach the same cents from the same postings.
        for (std::size_t v = 0; v < static_cast<std::size_t>(ctQuantos); ++v)
            cdsTotalizacao->Acumular(v, SomarDecimal);
    }
    // The headings and closing rows by credit or debit type look their descriptions up in this
    // table, so it is loaded before any listing.
    CarregarTabelaSped();
    // Comes last because it passes on values worked out above, such as FDetalharLancamento and the
    // state option of the closing tables.
    ConfigurarProvedor();
}

// Sets the company's parameters, runs the provider, loads the descriptions and then chooses the
// listing. Model 1 is tested before the groupings, so it prints its postings under products even
// when grouping options are set.
void TfrTaxByProduct::ListarEmpresa(int codigoEmpresa) {
    FCodigoEmpresa = codigoEmpresa;
    FCabecalho->Executar(FCodigoEmpresa);
    FUsarReferenciaProduto = UsaReferenciaProduto(FCodigoEmpresa);
    TnpqPowerParam& p = *FDP->Params();
    p.Param("pCodigoEmpresa")->SetValue(IntToStr(static_cast<std::int64_t>(FCodigoEmpresa)));
    p.Param("pCodigoEstab")->SetValue(Trim(RepParam("pCodigoEstab")));
    // "0" also asks for the postings, which model 1 prints and the groupings add up. Otherwise the
    // totals are enough.
    p.Param("pSomenteTotais")->SetValue(FModelo == 1 || FAgruparRegistros ? "0" : "1");
    // The parameters must be complete before this call, and the tables are fetched after it.
    FDP->Executar();
    cdsTotalAliq = FDP->Tabela("nClientDataSetTotalAliq");
    cdsTotal = FDP->Tabela("nClientDataSetTotal");
    cdsTotal->SetIndexFieldNames(IndiceTotal());
    // Clears the table of the company before. If it stayed set, CarregarIndicesCampos would bind
    // postings for a listing that has none.
    cdsDetalhe = nullptr;
    // A company without rows prints nothing beyond what its header does, and the lookups below are
    // not loaded for it.
    if (cdsTotal->IsEmpty()) return;
    // The number of decimals of quantities is set by company, so the mask is read again here,
    // before the totals are declared with it.
    FMaskQtdeCasaDecimal = TnConsultasProduto::GetMaskQtdeCasaDecimal(FCodigoEmpresa);
    CarregarFiliais(FCodigoEmpresa);
    CarregarCFOP(FCodigoEmpresa, RepParam("pCodigoEstab"));
    if (FModelo == 1) {
        cdsDetalhe = FDP->Tabela("nClientDataSet");
        // A document's lines of one product by their sequence.
        cdsDetalhe->SetIndexFieldNames("ORIGEM;CODIGOPRODUTO;CODIGOESTAB;DATALCTOFIS;CHAVELCTOFIS;SEQ");
        ListarProdutos();
    } else if (!FAgruparRegistros) {
        ListarProdutos();
    } else {
        cdsDetalhe = FDP->Tabela("nClientDataSet");
        ListarAgrupamento();
    }
}
void TfrTaxByProduct::CarregarParametros() {
    // For parameters that not every layout has: a missing one reads as empty instead of being
    // asked for by name.
    auto opcional = [this](const char* nome) {
        return GetParams()->ParamUnCheck(nome) ? Trim(RepParam(nome)) : std::string();
    };
    FDataInicial = ParamData("pDataInicial");
    FDataFinal = ParamData("pDataFinal");
    FModelo = ParamInteiro("pModelo", 0);
    FOrdenar = ParamInteiro("pOrdenar", 0);
    FListarICMS = ParamInteiro("pListarICMS", 0) == 1;
    FListarISS = ParamInteiro("pListarISS", 0) == 1;
    FListarIPI = ParamInteiro("pListarIPI", 0) == 1;
    FListarSubTribut = ParamInteiro("pListarSUBTRIBUT", 0) == 1;
    FListarPISCOFINS = ParamInteiro("pListarPISCOFINS", 0) == 1;
    FQuebraPorMovimento = ParamInteiro("pQuebraPorMovimento", 0) == 1;
    FValor = ParamInteiro("pValor", 0) == 1;
    // This flag and FPaisagem read the same parameter, 1 for this one and 2 for the other, so they
    // are never both true. Each fallback differs from the value tested, so a missing parameter
    // sets neither.
    FICMSProdPaissagem = ParamInteiro("pModeloImpressao", 0) == 1;
    FPaisagem = ParamInteiro("pModeloImpressao", 1) == 2;
    FSiglaEstado = Trim(RepParam("pSiglaEstado"));
    FCodigoCstISS = opcional("pCodigoCSTISS");
    FCodigoSubTribut = opcional("pCodigoSubTribut");
    FCodigoCstIPI = opcional("pCodigoCstIpi");
    FCodigoServico = opcional("pCodigoServico");
    FCstIcms = Trim(RepParam("pCstIcms"));
    FAliqIcms = Trim(RepParam("pAliqIcms"));
    FCfop = Trim(RepParam("pCfop"));
    FTipoCredito = Trim(RepParam("pTipoCredito"));
    FTipoDebito = Trim(RepParam("pTipoDebito"));
    FTotalizacao = Trim(RepParam("pGerarTotalizacao"));
    FAgrupar = Trim(RepParam("pAgrupar"));
    // Anything that is not a single non-zero number counts as several branches: "0", an empty text
    // and "1;2" all turn into 0, while "3" is one branch. Branch headings are printed only in the
    // multiple case.
    SetMultiplaSelecaoFilial(StrToIntDef(Trim(RepParam("pCodigoEstab")), 0) == 0);
    // Stops the run before the provider is created. Equal dates pass and give a period of one day.
    if (FDataInicial > FDataFinal) throw Exception("Data inicial deve ser inferior a data final.");
    // Needs the five tax flags read above.
    DefinirImposto();
    // Columns the chosen tax does not fill would otherwise keep whatever value their variables
    // already had, so all of them start empty.
    for (const char* v : {"RQuantidade", "RReceita", "RBaseCalculo", "RVlrImposto", "RIsentas", "ROutras", "RAliqPIS",
                          "RValorPIS", "RAliqCOFINS", "RValorCOFINS"})
        RepParam(v, "");
}

void TfrTaxByProduct::DefinirImposto() {
    // The first flag set wins, in this order. The name is also the ending of the column names:
    // "ICMS" makes CarregarIndicesCampos read BASECALCULOICMS, VALORICMS, ISENTASICMS and
    // OUTRASICMS.
    FImposto = FListarICMS        ? "ICMS"
               : FListarISS       ? "ISS"
               : FListarIPI       ? "IPI"
               : FListarSubTribut ? "SUBTRIBUT"
               : FListarPISCOFINS ? "PISCOFINS"
                                  : "";
    // Without a tax there would be no column names to read, so the run ends here with a message
    // for the user.
    if (FImposto.empty()) throw Exception("O tipo de imposto não foi definido nos parâmetros do relatório.");
}

// Compares whole items of the list. A search inside the text would find "1" in "10;11" and switch
// on an option nobody chose.
bool TfrTaxByProduct::VerificarOpcao(const std::string& codigo, const std::string& lista) const {
    if (lista.empty()) return false;
    for (const auto& item : Nutil::StrToStrArray(lista, ";"))
        if (SameText(item, codigo)) return true;
    return false;
}

// Turns a list of codes into flags. For example, "1;16" sets opCst and opEstadoSubTrib, and codes
// not in kCodigos are ignored.
TOpcoes TfrTaxByProduct::LerOpcoes(const std::string& lista) const {
    TOpcoes o{};
    for (int i = 0; i < opQuantas; ++i) o[static_cast<std::size_t>(i)] = VerificarOpcao(kCodigos[i], lista);
    return o;
}

// True when a CST grouping is chosen together with none of the groupings in the second list.
// Iniciar uses it to choose the column titles, and ImprimirValoresAgrupados leaves the CFOP of the
// line blank by it, so titles and lines agree. With no grouping at all it is false.
bool TfrTaxByProduct::AgrupaSomenteCST() const {
    const auto& a = FAgruparRegistrosOp;
    const bool cst = a[opCst] || a[opCstIcms] || a[opCstIss] || a[opCstSubTrib] || a[opCstIpi];
    const bool outros = a[opNat] || a[opCredDeb] || a[opAlq] || a[opNatIcms] || a[opAlqIcms] || a[opNatIss] ||
                        a[opNatSubTrib] || a[opNatIpi] || a[opEstadoSubTrib] || a[opCodigoServico];
    return cst && !outros;
}

// For labels that only some layouts have. The cast gives null both when the object is missing and
// when it is not a label, so the caller has to test the result.
TnpqLabel* TfrTaxByProduct::LabelUnCheck(const std::string& nome) const {
    return dynamic_cast<TnpqLabel*>(Rep()->ObjectByName(nome));
}

void TfrTaxByProduct::AjustarLayout() {
    TnrwReport* r = Rep();
    // Models 2 and 3 have one product or NCM column, while model 1 has the columns of the posting
    // instead. These labels are shown and hidden as opposites.
    r->LabelByName("etiProduto")->Visible = FModelo == 2 || FModelo == 3;
    for (const char* e : {"etiNrLcto", "etiDataLcto", "etiNumero", "etiEspecie", "etiSerie", "etiPessoa"})
        r->LabelByName(e)->Visible = FModelo == 1;
    if (TnpqLabel* cst = LabelUnCheck("etiqCst")) cst->Visible = FAgruparRegistrosOp[opCstIpi];
    // The CFOP, CST and rate of ICMS of the postings are titled only when
    // their columns are filled.
    const bool icmsLcto = FModelo == 1 && FICMSProdPaissagem && !FListarPISCOFINS;
    if (TnpqLabel* cfop = LabelUnCheck("etiCFOP")) cfop->Visible = FAgruparRegistrosOp[opNatIpi] || icmsLcto;
    for (const char* e : {"etiCSTLcto", "etiAliqLcto"})
        if (TnpqLabel* l = LabelUnCheck(e)) l->Visible = icmsLcto;
    // The PIS and COFINS rates belong to a posting and are titled only in model 1. Where they are
    // shown, the amount columns move left to make room, and without them the amounts take the
    // freed space.
    if (FListarPISCOFINS) {
        r->LabelByName("etiAliqPIS")->Visible = FModelo == 1;
        if (!FPaisagem) r->LabelByName("etiAliqCOFINS")->Visible = FModelo == 1;
        // Gives several labels the same left edge, so a column title and the label of its total
        // stay aligned.
        auto mover = [r](std::initializer_list<const char*> nomes, double left) {
            for (const char* n : nomes) r->LabelByName(n)->Left = left;
        };
        if (FPaisagem) {
            const bool a = FModelo == 1;
            mover({"etiValorContabil", "etiTotContabil"}, a ? 527 : 605);
            mover({"etiBaseCalculo", "etiTotBaseCalculo"}, a ? 629 : 715);
            mover({"etiValorPIS", "etiTotalPIS"}, a ? 772 : 820);
            // This label is moved only in model 1. In the other models it stays where the layout
            // has it.
            if (a) mover({"Etiqueta29"}, 930);
        } else {
            const bool a = FModelo == 1;
            TnpqLabel* vc = r->LabelByName("etiValorContabil2");
            vc->Left = a ? 174 : 470;
            // The second label of a column takes the width of the first, so that a change of width
            // in the layout carries over to both.
            vc->Width = r->LabelByName("etiValorContabil")->Width;
            TnpqLabel* bc = r->LabelByName("etiBaseCalculo2");
            bc->Left = a ? 282 : 550;
            bc->Width = r->LabelByName("etiBaseCalculo")->Width;
            r->LabelByName("etiValorPIS2")->Left = a ? 480 : 635;
        }
    }
    if (FModelo == 2) r->LabelByName("etiProduto")->SetCaption("Produto");
    if (FModelo == 3) r->LabelByName("etiProduto")->SetCaption("Classificação Fiscal");
}

// Each order starts with movement and branch, because ListarProdutos opens its groups on them and
// needs their rows together. The user's choice only orders the products within a branch.
std::string TfrTaxByProduct::IndiceTotal() const {
    switch (FOrdenar) {
        case 1:
            // Model 3 has a row per NCM and no reference column to sort by, so it falls back to
            // the product code.
            return FUsarReferenciaProduto && FModelo != 3 ? "ORIGEM;CODIGOESTAB;REFERENPRODUTO"
                                                          : "ORIGEM;CODIGOESTAB;CODIGOPRODUTO";
        case 2: return "ORIGEM;CODIGOESTAB;DESCRPRODUTO";
        case 3: return "ORIGEM;CODIGOESTAB;CODIGONCM";
        default: return "";
    }
}

void TfrTaxByProduct::ConfigurarProvedor() {
    // The provider is created by its name and owned by FDP. Company and branches are not set here,
    // since ListarEmpresa sets them before each run.
    FDP = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPListarLctoFisProdutoTotal");
    TnpqPowerParam& p = *FDP->Params();
    const std::string mov = RepParam("pTipoMovimento");
    p.Param("pDataInicial")->SetAsDate(FDataInicial);
    p.Param("pDataFinal")->SetAsDate(FDataFinal);
    p.Param("pListarICMS")->SetAsInteger(ParamInteiro("pListarICMS", 0));
    p.Param("pListarISS")->SetAsInteger(ParamInteiro("pListarISS", 0));
    p.Param("pListarIPI")->SetAsInteger(ParamInteiro("pListarIPI", 0));
    p.Param("pListarSubTribut")->SetAsInteger(ParamInteiro("pListarSubTribut", 0));
    p.Param("pListarPISCOFINS")->SetAsInteger(ParamInteiro("pListarPISCOFINS", 0));
    p.Param("pLancamentoIni")->SetAsFloat(StrToFloatDef(Trim(RepParam("pLancamentoIni")), 0));
    p.Param("pLancamentoFim")->SetAsFloat(StrToFloatDef(Trim(RepParam("pLancamentoFim")), 0));
    // Both movements can be chosen at once: "1;2" contains each digit and asks for entries and
    // exits.
    p.Param("pEntrada")->SetAsInteger(ContainsText(mov, "1") ? 1 : 0);
    p.Param("pSaida")->SetAsInteger(ContainsText(mov, "2") ? 1 : 0);
    p.Param("pListarDescrProduto")->SetAsInteger(FAgruparRegistros ? 1 : 0);
    // Makes the provider's totals come as one row per NCM, which is what model 3 prints.
    p.Param("pAgruparPorCodigoNCM")->SetValue(FModelo == 3 ? "1" : "0");
    p.Param("pCodigoProduto")->SetValue(Trim(RepParam("pCodigoProduto")));
    p.Param("pCodigoServico")->SetAsString(FCodigoServico);
    p.Param("pClassifFiscal")->SetAsString(RepParam("pClassifFiscal"));
    p.Param("pEspecie")->SetAsString(Trim(RepParam("pEspecie")));
    p.Param("pSerie")->SetAsString(Trim(RepParam("pSerie")));
    p.Param("pCodigoCST")->SetAsString(Trim(RepParam("pCST")));
    p.Param("pDetalharLancamentos")->SetAsInteger(FDetalharLancamento);
    p.Param("pTipoCredito")->SetAsString(FTipoCredito);
    p.Param("pTipoDebito")->SetAsString(FTipoDebito);
    p.Param("pCodigoCSTICMS")->SetAsString(FCstIcms);
    p.Param("pAliquotaICMS")->SetAsString(FAliqIcms);
    p.Param("pCFOP")->SetAsString(FCfop);
    p.Param("pReferenciaProduto")->SetAsString("");
    p.Param("pListarCFOP")->SetAsString("1");
    p.Param("pCodigoCSTISS")->SetAsString(FCodigoCstISS);
    p.Param("pCodigoSubTribut")->SetAsString(FCodigoSubTribut);
    p.Param("pCodigoCSTIpi")->SetAsString(FCodigoCstIPI);
    p.Param("pTotalizaAliqPC")->SetAsInteger(1);
    p.Param("pSiglaEstado")->SetAsString(FSiglaEstado);
    // The state of the tax substitution is also read for its closing table.
    p.Param("pListarSiglaEstado")
        ->SetAsString(FListarSubTribut || FGerarTotalizacaoOp[opEstadoSubTrib] ? "1" : "0");
    // The parameter is set only for this choice. Otherwise the provider keeps its own default.
    if (ParamInteiro("pDetalharProdutos", 0) == 2) p.Param("pListarSomenteDACON")->SetAsInteger(1);
}



// ---------------------------------------------------------------- columns

void TfrTaxByProduct::CarregarIndicesCampos() {
    // Binds the columns of both tables for the tax being listed. It has to run after the tables
    // are fetched and before groups or totals are declared, since those copy the field pointers.
    const bool pc = FListarPISCOFINS, qtd = ComQuantidade(), ii = ICMS_ISS_IPI();
    const auto& g = FGerarTotalizacaoOp;
    // The value columns have the same names in the totals and in the postings, so one function
    // binds both. Those that do not belong to the tax are set to null.
    auto valores = [&](TColunas& c, TnClientDataSet* ds) {
        c.ORIGEM = ds->FieldByName("ORIGEM");
        c.CODIGOESTAB = ds->FieldByName("CODIGOESTAB");
        c.CODIGOPRODUTO = ds->FieldByName("CODIGOPRODUTO");
        c.CODIGONCM = ds->FieldByName("CODIGONCM");
        // The base exists for every tax, with the tax's name as its ending: BASECALCULOIPI, for
        // example, or BASECALCULOPISCOFINS.
        c.BASE = ds->FieldByName("BASECALCULO" + FImposto);
        // Under PIS/COFINS the revenue takes the place of the document's total value, so one of
        // the two columns is bound for the listing and not the other.
        c.VALORTOTAL = Se(!pc, ds, "VALORTOTAL");
        c.VALOR = Se(qtd, ds, "VALOR" + FImposto);
        c.QUANTIDADE = Se(qtd, ds, "QUANTIDADE");
        c.ISENTAS = Se(ii, ds, "ISENTAS" + FImposto);
        c.OUTRAS = Se(ii, ds, "OUTRAS" + FImposto);
        c.RECEITAPISCOFINS = Se(pc, ds, "RECEITAPISCOFINS");
        c.VALORPIS = Se(pc, ds, "VALORPIS");
        c.VALORCOFINS = Se(pc, ds, "VALORCOFINS");
    };
    valores(FTot, cdsTotal);
    FTot.DESCRPRODUTO = cdsTotal->FieldByName("DESCRPRODUTO");
    FTot.REFERENPRODUTO = Se(FModelo != 3, cdsTotal, "REFERENPRODUTO");
    FTot.DACONCODIGOESPEC = Se(FModelo != 3 && pc, cdsTotal, "DACONCODIGOESPEC");
    // Drops the bindings of the company before, so that when there are no postings every column
    // reads as empty.
    FDet = TColunas{};
    if (!cdsDetalhe) return;
    TnClientDataSet* d = cdsDetalhe;
    valores(FDet, d);
    // The first pair fixes the element type, a pointer to the member and a column name, and the
    // others convert to it. Writing through *campo sets the member of FDet itself, not a copy.
    for (auto [campo, nome] : {std::pair{&FDet.CHAVELCTOFIS, "CHAVELCTOFIS"}, {&FDet.DATALCTOFIS, "DATALCTOFIS"},
                               {&FDet.CODIGOPESSOA, "CODIGOPESSOA"}, {&FDet.NUMERONF, "NUMERONF"},
                               {&FDet.ESPECIENF, "ESPECIENF"}, {&FDet.SERIENF, "SERIENF"},
                               {&FDet.SUBSERIENF, "SUBSERIENF"}, {&FDet.CODIGOCFOP, "CODIGOCFOP"}})
        *campo = d->FieldByName(nome);
    // The keys of the postings: each read when the listing shows it or a
    // closing table adds by it.
    const bool ag = FAgruparRegistros;
    FDet.REFERENPRODUTO = Se(ag, d, "REFERENPRODUTO");
    FDet.DESCRPRODUTO = Se(ag, d, "DESCRPRODUTO");
    FDet.CODLST = Se(FListarISS || g[opCodigoServico], d, "CODLST");
    // Looked up with FindField because the column may be absent: the provider is asked for it only
    // for tax substitution or its closing table. It then stays null and reads as empty.
    FDet.SIGLAESTADO = d->FindField("SIGLAESTADO");
    FDet.CDSITUATRIBUTPIS = Se(FParam || g[opCst] || (ag && pc), d, "CDSITUATRIBUTPIS");
    FDet.CDSITUATRIBUTCOFINS = Se(FParam || (ag && pc), d, "CDSITUATRIBUTCOFINS");
    FDetALIQISS = Se(FListarISS, d, "ALIQISS");
    FDetALIQIPI = Se(FListarIPI, d, "ALIQIPI");
    FDet.ALIQICMS = Se(!pc || g[opAlqIcms], d, "ALIQICMS");
    FDet.CODIGOSITUACAOTRIBUT = Se(!pc || g[opCstIcms], d, "CODIGOSITUACAOTRIBUT");
    FDet.CSTISS = Se(FListarISS || g[opCstIss], d, "CSTISS");
    FDet.CSTSTICMS = Se(FListarSubTribut || g[opCstSubTrib], d, "CSTSTICMS");
    FDet.CSTIPI = Se(FListarIPI || g[opCstIpi], d, "CSTIPI");
    FDet.TABELASPED = Se(pc || g[opCredDeb], d, "TABELASPED");
    FDet.ALIQPIS = Se(pc || g[opAlq], d, "ALIQPIS");
    FDet.ALIQCOFINS = Se(pc || g[opAlq], d, "ALIQCOFINS");
    // The closing tables add values of every group they were asked for.
    if (FGerarTotalizacao) {
        // Only columns still null are filled, so what the listing has already bound is kept. From
        // here on a bound column no longer proves that it belongs to the tax listed, so the
        // printing code has to test the tax flags.
        if (!FDet.VALORTOTAL) FDet.VALORTOTAL = d->FieldByName("VALORTOTAL");
        if (!FDet.QUANTIDADE) FDet.QUANTIDADE = d->FieldByName("QUANTIDADE");
        // PIS/COFINS has no single tax value column. Its two amounts are bound separately below.
        if (!FDet.VALOR && FImposto != "PISCOFINS") FDet.VALOR = d->FieldByName("VALOR" + FImposto);
        if (!FDet.RECEITAPISCOFINS) FDet.RECEITAPISCOFINS = d->FieldByName("RECEITAPISCOFINS");
        if (!FDet.VALORPIS) FDet.VALORPIS = d->FieldByName("VALORPIS");
        if (!FDet.VALORCOFINS) FDet.VALORCOFINS = d->FieldByName("VALORCOFINS");
        if (!FDet.ISENTAS && FImposto != "PISCOFINS" && FImposto != "SUBTRIBUT") {
            FDet.ISENTAS = d->FieldByName("ISENTAS" + FImposto);
            FDet.OUTRAS = d->FieldByName("OUTRAS" + FImposto);
        }
    }
}

// A posting is listed when any of its values is not zero, so that what the
// lines leave out adds nothing to the closing tables either; returns (negative
// values) are listed and totalled.
bool TfrTaxByProduct::TemValorLancamento() const {
    const TColunas& c = FDet;
    // Each column is tested on its own rather than as a sum, since a base of 100 and a value of
    // -100 would cancel out. A posting with nothing but a quantity is still listed.
    if (ICMS_ISS_IPI())
        return N(c.BASE) != 0 || N(c.VALOR) != 0 || N(c.ISENTAS) != 0 || N(c.OUTRAS) != 0 || N(c.VALORTOTAL) != 0 ||
               N(c.QUANTIDADE) != 0;
    if (FListarSubTribut) return N(c.BASE) != 0 || N(c.VALOR) != 0 || N(c.VALORTOTAL) != 0 || N(c.QUANTIDADE) != 0;
    // Here pValor can let a posting through with all amounts at zero, which the other taxes do not
    // allow.
    if (FListarPISCOFINS) return TemValorPisCofins(N(c.VALORPIS), N(c.VALORCOFINS), N(c.BASE), N(c.RECEITAPISCOFINS));
    return true;
}
// ---------------------------------------------------------------- listings

// Models 1 to 3 without groupings: the rows of the provider's totals (a
// product, or an NCM) under their movement and branch; each movement closes
// with its total and its closing tables.
void TfrTaxByProduct::ListarProdutos() {
    // The groups below copy the field pointers when they are declared, so the columns have to be
    // bound first.
    CarregarIndicesCampos();
    TnTotalizador t(cdsTotal);
    DeclararTotais(t);
    const bool analitico = FModelo == 1;
    // The footer reads the totals of the totalizer it is declared on, so t is captured by
    // reference. That holds because t lives until Percorrer has finished.
    const int movimento =
        t.Grupo("Movimento", FTot.ORIGEM, [this] { ImprimirTipoMovimento(); }, [this, &t] { ImprimirTotalMovimento(t); });
    // A line a product: each branch opens with its line. The postings: the
    // line comes before the branch's first product listed.
    const int filial = analitico ? t.Grupo("Filial", FTot.CODIGOESTAB)
                                 : t.Grupo("Filial", FTot.CODIGOESTAB, [this, &t, movimento] {
                                       ImprimirQuebraFilial(t, movimento);
                                   });
    Percorrer(t, *cdsTotal, [&] {
        if (analitico) ImprimirProdutoAnalitico(t, movimento, filial);
        else ImprimirProdutoSintetico(t);
    });
}

void TfrTaxByProduct::DeclararTotais(TnTotalizador& t) const {
    for (int c = 0; c < tcColunas; ++c) {
        // Called in enum order so that column c gets number c. Quantities use the company's mask
        // and amounts use two decimals.
        const int n = t.Coluna(kVariaveisTotal[c], c == tcQuantidade ? FMaskQtdeCasaDecimal : "#,##0.00");
        // The count of products keeps plain addition. The amounts go through SomarDecimal, which
        // rounds each partial sum: 10.00 plus 1.234 becomes 11.23 before the next value is added.
        if (c != tcProdutos) t.Acumular(n, [](double soma, double v) { return SomarDecimal(soma, v); });
    }
}

// Returns one value per TColunaTotal, with zero in the columns the tax does not have. Product rows
// and postings go through the same code, so models 1 and 2 build their movement totals by the same
// rules.
TnDoubleArray TfrTaxByProduct::ValoresDoMovimento(const TColunas& c) const {
    TnDoubleArray v(tcColunas, 0.0);
    v[tcBase] = N(c.BASE);
    // The tax flag decides, not the pointer: when closing tables are on, VALORTOTAL is also bound
    // for PIS/COFINS and would otherwise enter the total.
    if (!FListarPISCOFINS) v[tcTotal] = N(c.VALORTOTAL);
    if (ComQuantidade()) {
        v[tcImposto] = N(c.VALOR);
        v[tcQuantidade] = N(c.QUANTIDADE);
    }
    if (ICMS_ISS_IPI()) {
        v[tcIsentas] = N(c.ISENTAS);
        v[tcOutras] = N(c.OUTRAS);
    }
    if (FListarPISCOFINS) {
        v[tcReceita] = N(c.RECEITAPISCOFINS);
        v[tcCofins] = N(c.VALORCOFINS);
        v[tcPis] = N(c.VALORPIS);
    }
    return v;
}

// Rounds PIS and COFINS for the printed line only. The movement receives the values of
// ValoresDoMovimento, which are rounded as they are added.
TnDoubleArray TfrTaxByProduct::ValoresDoProduto() const {
    TnDoubleArray v = ValoresDoMovimento(FTot);
    if (FListarPISCOFINS) {
        v[tcCofins] = Nutil::RoundValor(v[tcCofins], 2);
        v[tcPis] = Nutil::RoundValor(v[tcPis], 2);
    }
    return v;
}

void TfrTaxByProduct::ImprimirProdutoAnalitico(TnTotalizador& t, int movimento, int filial) {
    // Every product is listed: one whose values add up to less than zero
    // (returns, credit notes) too.
    const std::string origem = S(FTot.ORIGEM);
    const double produto = N(FTot.CODIGOPRODUTO);
    const int estab = I(FTot.CODIGOESTAB);
    // The product's postings are read alone (equal terms the provider's
    // file answers), in the index's order.
    cdsDetalhe->SetFilter("ORIGEM = " + Nutil::ValorParaFiltro(Variant(origem)) +
                          " and CODIGOPRODUTO = " + Nutil::ValorParaFiltro(Variant(produto)) +
                          " and CODIGOESTAB = " + Nutil::ValorParaFiltro(Variant(estab)));
    // The filter stays on after the product is done and is replaced at the next one. First is
    // needed because the cursor could stand anywhere after the filter changes.
    cdsDetalhe->SetFiltered(true);
    cdsDetalhe->First();
    bool imprimir = !cdsDetalhe->Eof();
    // For PIS/COFINS a product is skipped when none of its postings has an amount, unless pValor
    // is on. The search stops at the first one that has, and the cursor then goes back so that
    // printing starts from the first posting.
    if (imprimir && FListarPISCOFINS) {
        imprimir = false;
        for (; !cdsDetalhe->Eof(); cdsDetalhe->Next())
            if (TemValorPisCofins(N(FDet.VALORPIS), N(FDet.VALORCOFINS), N(FDet.BASE), N(FDet.RECEITAPISCOFINS))) {
                imprimir = true;
                break;
            }
        cdsDetalhe->First();
    }
    // Leaves before anything is printed or added, so a skipped product does not open its branch or
    // count in the movement.
    if (!imprimir) return;
    std::string legenda = "*** Total Produto";
    // The landscape layout prints no heading for the product, so its total line carries the code
    // and the description.
    if (FPaisagem) legenda += " " + S(FTot.CODIGOPRODUTO) + " - " + S(FTot.DESCRPRODUTO);
    // A count of zero means this is the first product printed in the branch, so the branch line
    // comes now. The count goes up only at the end of the method.
    if (t.Total(filial, tcProdutos) == 0) ImprimirQuebraFilial(t, movimento);
    // Prints the postings and adds each one to the totals as it goes.
    ImprimirDadosAnalitico(t);
    // The product's total comes from the provider's row, not from adding the postings just
    // printed.
    ImprimirTotal(t, ValoresDoProduto(), legenda, true);
    // Only the count is added, since the values have already entered through the postings. Adding
    // the product's row as well would double the movement's total.
    t.Somar(tcProdutos, 1);
}

void TfrTaxByProduct::ImprimirProdutoSintetico(TnTotalizador& t) {
    std::string descr;
    // The reference is cut at 15 characters, and a shorter one is kept as it is. Model 3 shows the
    // NCM alone because its row stands for many products.
    if (FModelo != 3 && FUsarReferenciaProduto)
        descr = S(FTot.REFERENPRODUTO).substr(0, 15) + "  " + S(FTot.CODIGONCM) + "  " + S(FTot.DESCRPRODUTO);
    else if (FModelo == 3)
        descr = S(FTot.CODIGONCM);
    else  // a product line names the product, as the column title says
        descr = S(FTot.CODIGOPRODUTO) + "  " + S(FTot.CODIGONCM) + "  " + S(FTot.DESCRPRODUTO);
    if (FListarPISCOFINS && FModelo == 2 && !S(FTot.DACONCODIGOESPEC).empty())
        descr += " (" + S(FTot.DACONCODIGOESPEC) + ")";
    // The other taxes print every row of the totals. PIS/COFINS needs a non-zero amount or pValor,
    // and a row left out here also stays out of the movement's total.
    const bool imprimir =
        !FListarPISCOFINS || TemValorPisCofins(N(FTot.VALORPIS), Nutil::RoundValor(N(FTot.VALORCOFINS), 2),
                                               N(FTot.BASE), N(FTot.RECEITAPISCOFINS));
    if (!imprimir) return;
    ImprimirTotal(t, ValoresDoProduto(), descr, false);
    TnDoubleArray v = ValoresDoMovimento(FTot);
    // The count travels in the same array as the amounts, so one call adds the row and marks that
    // the movement has something to close.
    v[tcProdutos] = 1;
    t.Somar(v);
}

void TfrTaxByProduct::ImprimirTipoMovimento() {
    RepParam("pDescrTipo", "");
    if (FModelo == 1) Rep()->LabelByName("etiPessoa")->SetCaption("Pessoa");
    // "A" marks the entries, and any other value is taken as exits.
    RepParam("RQuebra", S(FTot.ORIGEM) == "A" ? "- Entradas" : "- Saídas");
    Rep()->LabelByName("etiQuebra")->Left = RetornaTabulacao(0);
    RepPrintSection(10);
    LinhaEmBranco();
}

void TfrTaxByProduct::ImprimirQuebraFilial(const TnTotalizador& t, int movimento) {
    // With a single branch chosen the heading would say nothing new, so it is left out.
    if (!MultiplaSelecaoFilial()) return;
    // The blank line separates a branch from the products above it. For the first branch of a
    // movement there are none yet, as the movement's title has just been printed.
    if (FModelo != 1 && t.Total(movimento, tcProdutos) != 0) LinhaEmBranco();
    RepParam("RQuebra", "Filial: " + DescricaoFilial(I(FTot.CODIGOESTAB)));
    if (FModelo != 1) RepPrintSection(10);
    LinhaEmBranco();
}

// The product's heading, before its first posting listed.
void TfrTaxByProduct::ImprimirQuebraProduto() {
    static const char* const kProduto[] = {"RReferencia", "RCodigoProduto", "RNCM", "RDescricaoProduto"};
    // The new layout has a variable for each part of the product, while the others show it as one
    // text in RQuebra.
    if (FImprimeNovo) {
        RepParam("RReferencia", S(FTot.REFERENPRODUTO).substr(0, 15));
        RepParam("RCodigoProduto", S(FTot.CODIGOPRODUTO));
        RepParam("RNCM", RemoverPontos(S(FTot.CODIGONCM)));
        RepParam("RDescricaoProduto", S(FTot.DESCRPRODUTO));
    } else {
        std::string texto = (FUsarReferenciaProduto ? S(FTot.REFERENPRODUTO).substr(0, 15) : S(FTot.CODIGOPRODUTO)) +
                            "  " + S(FTot.CODIGONCM) + "  " + S(FTot.DESCRPRODUTO);
        if (FListarPISCOFINS && !S(FTot.DACONCODIGOESPEC).empty()) texto += " (" + S(FTot.DACONCODIGOESPEC) + ")";
        RepParam("RQuebra", texto);
    }
    // Landscape skips the heading, and the product is named in its total line instead.
    if (!FPaisagem) RepPrintSection(10);
    // Band 10 also carries the movement, branch and blank lines: the product
    // shows on its own header only.
    if (FImprimeNovo)
        for (const char* v : kProduto) RepParam(v, "");
}

// The product's postings, the filter on them at their first.
void TfrTaxByProduct::ImprimirDadosAnalitico(TnTotalizador& t) {
    const TColunas& c = FDet;
    bool cabecalho = false;
    while (!cdsDetalhe->Eof()) {
        if (TemValorLancamento()) {
            // The heading waits for the first posting that passes the test, so a product whose
            // postings are all zero gets no heading without lines under it.
            if (!cabecalho) ImprimirQuebraProduto();
            cabecalho = true;
            RepParam("RNrLcto", S(c.CHAVELCTOFIS));
            // An empty date is printed blank instead of as the zero date.
            RepParam("RDataLcto", c.DATALCTOFIS->IsNull() ? std::string() : DateToStr(c.DATALCTOFIS->AsDateTime()));
            RepParam("REspecie", S(c.ESPECIENF));
            if (FImprimeNovo) {
                RepParam("RSPED", S(c.TABELASPED));
                RepParam("RCFOP", Nfissfuncoes_u::FormatarCFOP(S(c.CODIGOCFOP)));
                // Shows the code with two digits, so 1 comes out as "01".
                RepParam("RCSTPIS", FormatFloat("00", N(c.CDSITUATRIBUTPIS)));
                RepParam("RCSTCofins", FormatFloat("00", N(c.CDSITUATRIBUTCOFINS)));
            }
            // An empty sub-series is none.
            RepParam("RSerie", S(c.SUBSERIENF).empty() ? S(c.SERIENF) : S(c.SERIENF) + "/" + S(c.SUBSERIENF));
            RepParam("RNumero", S(c.NUMERONF));
            RepParam("RPessoa", S(c.CODIGOPESSOA));
            RepParam("RBaseCalculo", Valor(N(c.BASE)));
            // The column is null under PIS/COFINS unless a closing table by CST of ICMS asked for
            // it, so the pointer is tested as well as the layout.
            if (FICMSProdPaissagem && c.CODIGOSITUACAOTRIBUT) {
                RepParam("RCFOP", Nfissfuncoes_u::FormatarCFOP(S(c.CODIGOCFOP)));
                RepParam("RCSTICMS", Nutil::PadCharLeft(S(c.CODIGOSITUACAOTRIBUT), 3, '0'));
                RepParam("RAliqICMS", Valor(N(c.ALIQICMS)));
            }
            if (ComQuantidade()) {
                RepParam("RVlrImposto", Valor(N(c.VALOR)));
                RepParam("RQuantidade", FormatFloat(FMaskQtdeCasaDecimal, N(c.QUANTIDADE)));
            }
            if (ICMS_ISS_IPI()) {
                RepParam("RIsentas", Valor(N(c.ISENTAS)));
                RepParam("ROutras", Valor(N(c.OUTRAS)));
            }
            if (FListarPISCOFINS) {
                RepParam("RReceita", Valor(N(c.RECEITAPISCOFINS)));
                RepParam("RAliqPIS", FormatFloat("#,##0.0000", N(c.ALIQPIS)));
                RepParam("RValorPIS", Valor(N(c.VALORPIS)));
                RepParam("RAliqCOFINS", FormatFloat("#,##0.0000", N(c.ALIQCOFINS)));
                RepParam("RValorCOFINS", Valor(N(c.VALORCOFINS)));
            } else {
                RepParam("RTotal", Valor(N(c.VALORTOTAL)));
            }
            // In portrait the new analytic posting takes two bands, 14 and then 13. The other
            // layouts fit it in band 12.
            if (FImprimeNovo && !FPaisagem) {
                RepPrintSection(14);
                RepPrintSection(13);
            } else {
                RepPrintSection(12);
            }
            // The values added are those of the posting just printed, so the movement's total
            // agrees with the lines above it.
            t.Somar(ValoresDoMovimento(c));
        }
        if (FGerarTotalizacao) GerarTotalizacao();
        cdsDetalhe->Next();
    }
}

void TfrTaxByProduct::ImprimirTotal(const TnTotalizador& t, const TnDoubleArray& valores, const std::string& legenda,
                                    bool linhaEmBranco) {
    // Puts each value in the variable its column was declared with in DeclararTotais. The values
    // are passed in, so the same line serves a product and a whole movement.
    t.Mostrar(*GetParams(), valores);
    TnpqLabel* d = Rep()->LabelByName("etiDescricao");
    // The description label is set again at each total, as the line needs it at the left margin
    // and 300 wide.
    d->Left = RetornaTabulacao(0);
    d->Width = 300;
    RepParam("RDescricao", legenda);
    // Under PIS/COFINS the tcImposto column stays at zero, so the line depends on pEHPISCOFINS
    // being 1, which is also the fallback when it is missing.
    if (valores[tcImposto] > 0 || ParamInteiro("pEHPISCOFINS", 1) == 1)
        RepPrintSection(FPaisagem ? 15 : 11);
    if (linhaEmBranco) LinhaEmBranco();
}

// The movement's footer, its last row current: its total and closing tables
// when it listed a product; then the page, or a blank line, before the next.
void TfrTaxByProduct::ImprimirTotalMovimento(const TnTotalizador& t) {
    const std::string origem = S(FTot.ORIGEM);
    // Nivel is the group being closed, here the movement. With no product printed there is neither
    // a total nor a closing table.
    if (t.Total(t.Nivel(), tcProdutos) != 0) {
        if (FModelo != 1) LinhaEmBranco();
        std::string texto;
        // When each movement has its own pages its title is enough. Otherwise the total names it,
        // as in "Total de Entradas do Período de".
        if (!FQuebraPorMovimento) texto = std::string(" de ") + (origem == "A" ? "Entradas" : "Saídas");
        texto += " do Período de " + DateToStr(FDataInicial) + " a " + DateToStr(FDataFinal);
        ImprimirTotal(t, t.Totais(t.Nivel()), "Total" + texto, false);
        // An empty closing table is skipped altogether, with its titles.
        if (FGerarTotalizacao && !cdsTotalizacao->Vazia()) ListarTotalizacao(origem);
    }
    // After the last movement neither a page break nor a blank line follows, which avoids an empty
    // page at the end.
    if (!HaProximaLinha(*cdsTotal)) return;
    if (FQuebraPorMovimento) RepEndOfPage(true);
    else LinhaEmBranco();
}

// ---------------------------------------------------------------- grouped listing

// The levels of the options chosen, in their fixed order, sort the postings
// (the columns of those past the seventh only sort them).
std::vector<TNivel> TfrTaxByProduct::NiveisAgrupados() {
    std::vector<TNivel> niveis;
    std::string indice;
    for (const auto& n : kNiveis) {
        if (!FAgruparRegistrosOp[static_cast<std::size_t>(n.Opcao)]) continue;
        // The column enters the index before the limit is tested, so an eighth option still sorts
        // the rows although it opens no level.
        indice += std::string(n.Coluna) + ";";
        if (static_cast<int>(niveis.size()) == kMaxNiveis) continue;
        niveis.push_back({n.Tipo, cdsDetalhe->FieldByName(n.Coluna),
                          n.Coluna2 ? cdsDetalhe->FieldByName(n.Coluna2) : nullptr});
    }
    // Takes off the last semicolon, as each part added below begins with its own. Options 1 and 2
    // leave "CDSITUATRIBUTPIS;CODIGOCFOP".
    if (!indice.empty()) indice.pop_back();
    if (FModelo == 2) indice += ";REFERENPRODUTO";
    if (FModelo == 3) indice += ";CODIGONCM";
    if (FOrdenar == 1) indice += ";CODIGOPRODUTO";
    if (FOrdenar == 2) indice += ";DESCRPRODUTO";
    if (FOrdenar == 3) indice += ";CODIGONCM";
    // A line's postings by date, document and sequence, whatever order the
    // database read them in: the line shows its last posting's rate (in
    // model 2 a product's postings together, the line being the product's).
    if (FModelo == 2 && FOrdenar != 1) indice += ";CODIGOPRODUTO";
    indice += ";DATALCTOFIS;CHAVELCTOFIS;SEQ";
    // The index has to follow the nesting of the groups in ListarAgrupamento: movement, branch,
    // levels, then product or NCM. If it did not, rows of one group would lie apart and the group
    // would open more than once.
    cdsDetalhe->SetIndexFieldNames("ORIGEM;CODIGOESTAB;" + indice);
    return niveis;
}

// The postings of a grouped line add the values of the tax listed.
void TfrTaxByProduct::DeclararColunasAgrupadas(TnTotalizador& t) const {
    // The calls below are made in the order of TColunaAgrupada, from which each column gets its
    // number. All ten are needed, even those that always give zero for the tax.
    const TColunas& c = FDet;
    // Tax substitution is recognised only when ISS and IPI are off, the same precedence used when
    // the line is printed.
    const bool pc = FListarPISCOFINS, st = !pc && !FListarISS && !FListarIPI && FListarSubTribut;
    // Builds a reader that keeps the field pointer and reads it again on each row. When the column
    // does not apply it gives zero without looking at the field.
    auto valor = [](bool sim, TField* f) { return [sim, f] { return sim ? N(f) : 0.0; }; };
    t.Coluna("", valor(!pc, c.QUANTIDADE));
    // One column serves both cases: the revenue for PIS/COFINS and the document's total value for
    // the other taxes.
    t.Coluna("", valor(true, pc ? c.RECEITAPISCOFINS : c.VALORTOTAL));
    t.Coluna("", valor(true, c.BASE));
    t.Coluna("", valor(!pc, c.VALOR));
    t.Coluna("", valor(!pc && !st, c.ISENTAS));
    t.Coluna("", valor(!pc && !st, c.OUTRAS));
    t.Coluna("", valor(pc, c.VALORPIS));
    t.Coluna("", valor(pc, c.VALORCOFINS));
    // No source: the footer of each line adds 1 here, so that the group knows how many lines it
    // has printed.
    t.Coluna("");
    // Counts rows, so a zero in a group means that none of its rows has been added yet.
    t.Coluna("", [] { return 1.0; });
}

// Models 2 and 3 with groupings: the postings under their movement, branch
// and key levels, a line per product (model 2) or NCM (model 3) of a group,
// the group's total when it has more than one line, and the movement's
// closing tables.
void TfrTaxByProduct::ListarAgrupamento() {
    // Comes before the columns are declared, which copy pointers out of FDet.
    CarregarIndicesCampos();
    const std::vector<TNivel> niveis = NiveisAgrupados();
    TnTotalizador t(cdsDetalhe);
    DeclararColunasAgrupadas(t);
    t.Grupo("Movimento", FDet.ORIGEM, [this] { ImprimirMovimentoAgrupado(); }, [this] { FecharMovimentoAgrupado(); });
    t.Grupo("Filial", FDet.CODIGOESTAB, [this] { ImprimirQuebraFilialAgrupada(); });
    for (std::size_t k = 0; k < niveis.size(); ++k) {
        const TNivel n = niveis[k];
        // The number of the group declared just before this one, which is the level around it: the
        // branch for the first level, the previous level for the others.
        const int fora = t.Grupos() - 1;
        // A level opens where its text changes; one without a value has no
        // heading where it opens with the group around it.
        auto cabecalho = [this, &t, n, k, fora] {
            // An empty key at the very start of the surrounding group has no heading. If rows were
            // already listed there, the heading is printed even without text, so that the lines
            // below do not seem to belong to the previous key.
            if (S(n.Campo).empty() && t.Total(fora, gcLinhas) == 0) return;
            // Each level is indented three spaces more than the one around it: 3 for the first and
            // 6 for the second.
            RepParam("pAgrupar", std::string((k + 1) * 3, ' ') + DescreverNivel(n));
            RepPrintSection(20);
            // The heading borrows the parameter that holds the user's grouping codes, so the codes
            // are put back as soon as it is printed.
            RepParam("pAgrupar", FAgrupar);
        };
        TnTotalizador::TnGancho rodape;
        // Only the innermost level has a total. It is left out when the group printed a single
        // line, which would just be repeated.
        if (k + 1 == niveis.size())
            rodape = [this, &t, &niveis] {
                if (t.Total(t.Nivel(), gcItens) > 1) ImprimirValoresAgrupados(t.Totais(t.Nivel()), true, niveis.size());
            };
        // Groups by the text of the column, the same text that the heading tests and describes.
        t.Grupo("Nivel", [campo = n.Campo] { return Variant(S(campo)); }, cabecalho, rodape);
    }
    // A line: the postings of one product (in model 2 its reference and its
    // code, so that products without a reference stay apart) within the
    // group.
    auto produto = [this] {
        return Variant(FModelo == 2 ? S(FDet.REFERENPRODUTO) + "\n" + S(FDet.CODIGOPRODUTO) : S(FDet.CODIGONCM));
    };
    FCstsDaLinha.clear();
    // Only the CST columns bound for this listing are followed, so UltimoCst never finds an
    // unbound one.
    for (TField* f : {FDet.CSTISS, FDet.CSTIPI, FDet.CSTSTICMS})
        if (f) FCstsDaLinha.emplace_back(f, std::string());
    auto abrirLinha = [this] {
        // Each line starts without a CST, or it could show one that belonged to the product
        // before.
        for (auto& c : FCstsDaLinha) c.second.clear();
    };
    t.Grupo("Linha", produto, abrirLinha, [this, &t, &niveis] {
        // The line is printed when its group closes, with its sums complete and its last posting
        // current. It is then counted in gcItens, which the footer of the level reads afterwards.
        ImprimirValoresAgrupados(t.Totais(t.Nivel()), false, niveis.size());
        t.Somar(gcItens, 1);
    });
    Percorrer(t, *cdsDetalhe, [this] {
        // An empty CST does not replace one already seen. Postings with "01", "02" and an empty
        // one give "02".
        for (auto& [campo, cst] : FCstsDaLinha)
            if (!S(campo).empty()) cst = S(campo);
        if (FGerarTotalizacao) GerarTotalizacao();
    });
}

// The description is looked up with the branch of the current posting. When there is none, the
// formatted code stands alone, without the dash.
std::string TfrTaxByProduct::TextoCFOP() const {
    const std::string d = DescricaoCFOP(I(FDet.CODIGOESTAB), I(FDet.CODIGOCFOP));
    return Nfissfuncoes_u::FormatarCFOP(S(FDet.CODIGOCFOP)) + (d.empty() ? "" : " - " + d);
}

std::string TfrTaxByProduct::DescreverNivel(const TNivel& n) const {
    const std::string v = S(n.Campo);
    // Rates in headings have four decimals, so that values such as 0.6500 and 1.6500 line up.
    auto aliq = [](double a) { return FormatFloat("#,####0.0000", a); };
    switch (n.Tipo) {
        // The CST may come without its leading zeros, and Procurar needs the full width: "1"
        // becomes "01" here and "001" for ICMS.
        case 1: return RetornaCst(Nutil::PadCharLeft(v, 2, '0'));
        case 7: return RetornaCstIcms(Nutil::PadCharLeft(v, 3, '0'));
        // Five kinds share the CFOP column and differ only in the tax they were chosen for, so the
        // text is the same.
        case 2: case 8: case 11: case 13: case 15: return TextoCFOP();
        case 3: {
            const std::string d = DescricaoTabelaSped(v);
            // A type missing from the SPED table is shown by its code alone.
            return d.empty() ? v : v + " - " + d;
        }
        case 4: return "Aliquota de " + aliq(N(n.Campo)) + " % Pis e " + aliq(N(n.Campo2)) + " % de Cofins";
        case 6: return "Aliquota de " + aliq(N(n.Campo)) + " % de Icms";
        case 10: return RetornaCstIss(Nutil::PadCharLeft(v, 2, '0'));
        // The quoted dot in the mask splits off the last two digits, so 1401 is shown as "14.01".
        // An empty code is returned as it is, or it would read as zero and show "0.00".
        case 17: return v.empty() ? v : "Código de Serviço: " + FormatFloat("0\".\"00", StrToFloatDef(v, 0));
        case 12: return RetornaCstIcms2013(Nutil::PadCharLeft(v, 3, '0'));
        // An empty CST stays empty. Padding it would turn it into "00", which is a different code.
        case 14: return v.empty() ? v : RetornaCstIpi(Nutil::PadCharLeft(v, 2, '0'));
        default: return v;  // state, NCM
    }
}

void TfrTaxByProduct::ImprimirMovimentoAgrupado() {
    RepParam("RQuebra", S(FDet.ORIGEM) == "A" ? "- Entradas" : "- Saídas");
    RepPrintSection(10);
}

// The movement closes with its tables, then the page or two blank lines
// before the next one.
void TfrTaxByProduct::FecharMovimentoAgrupado() {
    // The footer runs with the movement's last posting current, so ORIGEM still names the movement
    // being closed.
    if (FGerarTotalizacao && !cdsTotalizacao->Vazia()) ListarTotalizacao(S(FDet.ORIGEM));
    if (!HaProximaLinha(*cdsDetalhe)) return;
    if (FQuebraPorMovimento) {
        RepEndOfPage(true);
    } else {
        LinhaEmBranco();
        LinhaEmBranco();
    }
}

// Whether the branch differs from the row before (the first branch of the
// listing is under the movement's line alone).
bool TfrTaxByProduct::FilialMudou() const {
    const int atual = cdsDetalhe->RecNo();
    // The first row has none before it to compare with.
    if (atual <= 1) return false;
    // Copied before the step back, because the same field shows the previous row's branch after
    // Prior.
    const int estab = I(FDet.CODIGOESTAB);
    cdsDetalhe->Prior();
    const int anterior = I(FDet.CODIGOESTAB);
    // Goes back to the row on which the group is opening, so that the walk and the headings that
    // follow see the right posting.
    cdsDetalhe->SetRecNo(atual);
    return anterior != estab;
}

void TfrTaxByProduct::ImprimirQuebraFilialAgrupada() {
    // The row before may belong to the other movement. If exits open with the branch that closed
    // the entries, no branch line is printed again.
    if (!MultiplaSelecaoFilial() || !FilialMudou()) return;
    LinhaEmBranco();
    RepParam("RQuebra", "Filial: " + DescricaoFilial(I(FDet.CODIGOESTAB)));
    RepPrintSection(10);
    LinhaEmBranco();
}

// A line shows the CST of its last posting that has one.
std::string TfrTaxByProduct::UltimoCst(TField* campo) const {
    // Finds the entry by the field's pointer. An unbound column is not in the list and gives an
    // empty text.
    for (const auto& [f, cst] : FCstsDaLinha)
        if (f == campo) return cst;
    return std::string();
}

namespace {
// The variables of the grouped line of each tax, in the order of the
// tax's choice: CST, rate, value (ST has no rate).
struct TVarImposto {
    const char *Cst, *Aliq, *Valor;
};
// The names in these entries are those of the layout, so they must be kept letter for letter.
const TVarImposto kVarIss{"pAgruparIssCST", "pAgruparIssAliq", "pAgruparIssValor"};
const TVarImposto kVarIpi{"pAgruparIpiCST", "pAgruparIpiAliq", "pAgruparIpiValor"};
const TVarImposto kVarSubTrib{"pAgruparSubTribCST", nullptr, "pAgruparSubTributValor"};
const TVarImposto kVarIcms{"pAgruparIcmsCST", "pAgruparIcmsAliq", "pAgruparImcsValor"};
}  // namespace

void TfrTaxByProduct::FormatarLinhaAgrupada(bool negrito) {
    // Collects only the labels of the tax's own layout, because LabelByName is called for each and
    // the other taxes' labels need not exist there.
    std::vector<const char*> r = {"pAgruparProduto", "pAgruparCFOP"};
    if (FListarPISCOFINS) {
        r.insert(r.end(), {"pAgruparSped", "pAgruparReceita", "pAgruparBase", "pAgruparPisCst", "pAgruparPisAliq",
                           "pAgruparPisValor", "pAgruparCofinsCst", "pAgruparCofinsAliq", "pAgruparCofinsValor"});
    } else {
        const TVarImposto& v = FListarISS ? kVarIss : FListarIPI ? kVarIpi : FListarSubTribut ? kVarSubTrib : kVarIcms;
        r.insert(r.end(), {"pAgruparQuantidade", v.Cst, v.Valor});
        // Tax substitution stops at quantity, CST and value. The test also keeps its null rate
        // name out of the list.
        if (!FListarSubTribut || FListarISS || FListarIPI)
            r.insert(r.end(), {"pAgruparReceita", "pAgruparBase", v.Aliq, "pAgruparIsentas", "pAgruparOutras"});
    }
    for (const char* n : r) Rep()->LabelByName(n)->Font.Bold = negrito;
}

// A grouped line (its last posting current) or its group's total.
void TfrTaxByProduct::ImprimirValoresAgrupados(const TnDoubleArray& v, bool total, std::size_t niveis) {
    const TColunas& c = FDet;
    FormatarLinhaAgrupada(total);
    // Takes the bold off again when the method ends, however it ends, so that the lines after a
    // total are printed in normal type.
    auto fim = AoSair([this, total] {
        if (total) FormatarLinhaAgrupada(false);
    });
    // Pads codes with zeros but leaves an empty one empty, so a missing CST is not shown as "00".
    auto pad = [](const std::string& s, int n) { return s.empty() ? s : Nutil::PadCharLeft(s, n, '0'); };
    // One step deeper than the innermost heading: with two levels the headings are at 3 and 6
    // spaces and the lines at 9.
    const std::string recuo((niveis + 1) * 3, ' ');
    if (total) RepParam("pAgruparProduto", recuo + "*** Totalização");
    else if (FModelo == 2)
        RepParam("pAgruparProduto", recuo + S(c.REFERENPRODUTO) + "  " + S(c.CODIGONCM) + "  " + S(c.DESCRPRODUTO));
    else RepParam("pAgruparProduto", recuo + S(c.CODIGONCM));
    // A total covers several lines and has no single CFOP. It is also blank when the groupings are
    // by CST alone.
    RepParam("pAgruparCFOP", total || AgrupaSomenteCST() ? std::string() : Nfissfuncoes_u::FormatarCFOP(S(c.CODIGOCFOP)));
    RepParam("pAgruparReceita", Valor(v[gcReceita]));
    RepParam("pAgruparBase", Valor(v[gcBase]));
    // The codes and rates belong to the last posting of the line, so this helper and the next one
    // blank them in a total, where they would describe only one of its lines.
    auto texto = [total](const std::string& t) { return total ? std::string() : t; };
    auto aliq = [total](double a) { return total ? std::string() : FormatFloat("#,####0.0000", a); };
    if (FListarPISCOFINS) {
        RepParam("pAgruparSped", texto(S(c.TABELASPED)));
        RepParam("pAgruparPisCst", texto(Nutil::PadCharLeft(S(c.CDSITUATRIBUTPIS), 2, '0')));
        RepParam("pAgruparCofinsCst", texto(Nutil::PadCharLeft(S(c.CDSITUATRIBUTCOFINS), 2, '0')));
        RepParam("pAgruparPisAliq", aliq(N(c.ALIQPIS)));
        RepParam("pAgruparPisValor", Valor(v[gcPis]));
        RepParam("pAgruparCofinsAliq", aliq(N(c.ALIQCOFINS)));
        RepParam("pAgruparCofinsValor", Valor(v[gcCofins]));
    } else {
        const bool st = !FListarISS && !FListarIPI && FListarSubTribut;
        const TVarImposto& var = FListarISS ? kVarIss : FListarIPI ? kVarIpi : st ? kVarSubTrib : kVarIcms;
        // Lines have no CST or rate of their own in a total.
        std::string cst;
        double aliquota = 0;
        if (!total) {
            if (FListarISS) {
                // ISS, IPI and tax substitution show the last CST that was not empty among the
                // line's postings. ICMS below takes it straight from the last posting.
                cst = UltimoCst(c.CSTISS);
                aliquota = N(FDetALIQISS);
            } else if (FListarIPI) {
                cst = pad(UltimoCst(c.CSTIPI), 2);
                aliquota = N(FDetALIQIPI);
            } else if (st) {
                cst = pad(UltimoCst(c.CSTSTICMS), 3);
            } else {
                cst = S(c.CODIGOSITUACAOTRIBUT);
                aliquota = N(c.ALIQICMS);
            }
        }
        RepParam(var.Cst, cst);
        RepParam("pAgruparQuantidade", FormatFloat(FMaskQtdeCasaDecimal, v[gcQuantidade]));
        RepParam(var.Valor, Valor(v[gcImposto]));
        // Tax substitution has no rate, exempt or other columns. Its rate name is null, so it must
        // not reach RepParam.
        if (!st) {
            RepParam(var.Aliq, aliq(aliquota));
            RepParam("pAgruparIsentas", Valor(v[gcIsentas]));
            RepParam("pAgruparOutras", Valor(v[gcOutras]));
        }
    }
    // Lines and group totals share this band and differ by the bold type and the blank codes.
    RepPrintSection(22);
}
// ---------------------------------------------------------------- closing tables

void TfrTaxByProduct::GerarTotalizacao() {
    // Adds the current posting once to each table chosen, under its own kind. The tables are
    // independent views of the same postings, so their sums are not meant to be added together.
    const TColunas& c = FDet;
    const auto& g = FGerarTotalizacaoOp;
    auto pad = [](const TField* f, int n) { return Nutil::PadCharLeft(S(f), n, '0'); };
    // A posting without a CST keeps an empty key and gets a row of its own, instead of being mixed
    // with code "00".
    auto padVazio = [&](const TField* f, int n) { return S(f).empty() ? std::string() : pad(f, n); };
    if (g[opCst]) AcumularTotalizacao(tpCst, pad(c.CDSITUATRIBUTPIS, 2));
    if (g[opCstIcms]) AcumularTotalizacao(tpCstIcms, pad(c.CODIGOSITUACAOTRIBUT, 3));
    if (g[opNat]) AcumularTotalizacao(tpNat, S(c.CODIGOCFOP));
    if (g[opNatIcms]) AcumularTotalizacao(tpNatIcms, S(c.CODIGOCFOP));
    if (g[opCredDeb]) AcumularTotalizacao(tpCredDeb, S(c.TABELASPED));
    if (g[opAlq]) {
        // The table by PIS/COFINS rate is printed from the provider's own totals in
        // ListarTotalizacaoALIQ. These rows still matter: when this is the only table chosen, they
        // keep cdsTotalizacao from being empty, and an empty one would stop ListarTotalizacao from
        // being called.
        AcumularTotalizacao(tpAliqPis, FormatFloat("#,##0.00", N(c.ALIQPIS)));
        AcumularTotalizacao(tpAliqCofins, FormatFloat("#,##0.00", N(c.ALIQCOFINS)));
    }
    if (g[opAlqIcms])
        AcumularTotalizacao(tpAliqIcms, "Alíquota  de " + FormatFloat("#,##0.00", N(c.ALIQICMS)) + " % de ICMS");
    if (g[opCstIss]) AcumularTotalizacao(tpCstIss, padVazio(c.CSTISS, 2));
    if (g[opCodigoServico]) AcumularTotalizacao(tpServico, S(c.CODLST));
    if (g[opNatIss]) AcumularTotalizacao(tpNatIss, S(c.CODIGOCFOP));
    if (g[opCstSubTrib]) AcumularTotalizacao(tpCstSubTrib, padVazio(c.CSTSTICMS, 3));
    if (g[opNatSubTrib]) AcumularTotalizacao(tpNatSubTrib, S(c.CODIGOCFOP));
    if (g[opEstadoSubTrib]) AcumularTotalizacao(tpEstadoSubTrib, S(c.SIGLAESTADO));
    if (g[opCstIpi]) AcumularTotalizacao(tpCstIpi, padVazio(c.CSTIPI, 2));
    if (g[opNatIpi]) AcumularTotalizacao(tpNatIpi, S(c.CODIGOCFOP));
    if (g[opNCM]) AcumularTotalizacao(tpNCM, S(c.CODIGONCM));
}

void TfrTaxByProduct::AcumularTotalizacao(int tipo, const std::string& chave) {
    const TColunas& c = FDet;
    TnDoubleArray v(ctQuantos, 0.0);
    // Sets the column rather than adding to it. The adding happens in cdsTotalizacao, which
    // receives the whole array.
    auto somar = [&v](int campo, double x) { v[static_cast<std::size_t>(campo)] = x; };
    const double qtd = N(c.QUANTIDADE), total = N(c.VALORTOTAL), base = N(c.BASE), valor = N(c.VALOR),
                 isentas = N(c.ISENTAS), outras = N(c.OUTRAS);
    // ICMS, ISS and IPI fill the same three shared columns and differ only in which columns take
    // the value, exempt and other amounts.
    auto grupo = [&](int vlr, int ise, int out) {
        somar(ctQuantidade, qtd);
        somar(ctReceita, total);
        somar(ctBase, base);
        somar(vlr, valor);
        somar(ise, isentas);
        somar(out, outras);
    };
    switch (tipo) {
        case tpAliqIcms:
        case tpCstIcms:
        case tpNatIcms:
        // The table by NCM uses the ICMS columns, and ListarTotalizacao accordingly prints it with
        // the ICMS value line.
        case tpNCM: grupo(ctValorIcms, ctIsentasIcms, ctOutrasIcms); break;
        case tpCstIss:
        case tpNatIss:
        case tpServico: grupo(ctValorIss, ctIsentasIss, ctOutrasIss); break;
        case tpCstIpi:
        case tpNatIpi: grupo(ctValorIpi, ctIsentasIpi, ctOutrasIpi); break;
        case tpCstSubTrib:
        case tpNatSubTrib:
        case tpEstadoSubTrib:
            // Tax substitution leaves the revenue at zero, as ListarTabela does not print it for
            // this kind.
            somar(ctQuantidade, qtd);
            somar(ctBase, base);
            somar(ctValorSubTrib, valor);
            break;
        default:
            somar(ctReceita, N(c.RECEITAPISCOFINS));
            somar(ctBase, base);
            // A row by rate holds only the amount of its own tax. The CST, CFOP and credit type
            // rows have both.
            if (tipo != tpAliqCofins) somar(ctPis, N(c.VALORPIS));
            if (tipo != tpAliqPis) somar(ctCofins, N(c.VALORCOFINS));
    }
    // Keys are cut at 50 characters before the lookup, so the row and its description use the same
    // text.
    const std::string k = chave.substr(0, 50);
    // The description is passed as a function because it depends on the current posting, whose
    // branch gives the CFOP its text. Later postings with the same key add to the row and keep
    // that description.
    cdsTotalizacao->Somar({tipo, k}, [&] { return DescricaoTotalizacao(tipo, k); }, v);
}

std::string TfrTaxByProduct::DescricaoTotalizacao(int tipo, const std::string& k) const {
    switch (tipo) {
        case tpCst: return RetornaCst(k);
        case tpCstIcms: return RetornaCstIcms(Nutil::PadCharLeft(k, 3, '0'));
        case tpNat:
        case tpNatIcms:
        case tpNatIss:
        case tpNatSubTrib:
        case tpNatIpi: {
            // A key that is not a number looks up CFOP 0. If no description comes back, the code
            // is shown alone.
            const std::string d = DescricaoCFOP(I(FDet.CODIGOESTAB), StrToIntDef(k, 0));
            return Nfissfuncoes_u::FormatarCFOP(k) + (d.empty() ? "" : " - " + d);
        }
        case tpCredDeb: {
            const std::string d = DescricaoTabelaSped(k);
            return d.empty() ? k : k + " - " + d;
        }
        case tpCstIss: return k.empty() ? k : RetornaCstIss(Nutil::PadCharLeft(k, 2, '0'));
        // Formatted as in the grouped heading, 1401 as "14.01", but without the words before it.
        case tpServico: return k.empty() ? k : FormatFloat("0\".\"00", StrToFloatDef(k, 0));
        case tpCstSubTrib: return k.empty() ? k : RetornaCstIcms2013(Nutil::PadCharLeft(k, 3, '0'));
        case tpCstIpi: return k.empty() ? k : RetornaCstIpi(Nutil::PadCharLeft(k, 2, '0'));
        default: return k;  // the ICMS rate, the state, the NCM
    }
}

namespace {
// The value lines of the closing tables.
enum TLinhaValores { lvPisCofins, lvIcms, lvIpi, lvIss, lvSubTrib };
}  // namespace

void TfrTaxByProduct::ListarTotalizacao(const std::string& origem) {
    // Empties the table when the method ends, even through an exception. Without this the exits
    // would start from the sums of the entries.
    auto limpar = AoSair([this] { cdsTotalizacao->Limpar(); });
    const auto& g = FGerarTotalizacaoOp;
    // The tables by CFOP share one title and are told apart by their value columns.
    const std::string cfop = "Totalização por Natureza da Operação (CFOP)", dscCfop = "Natureza da Operação (CFOP)";
    if (g[opCst])
        ListarTabela(tpCst, "Totalização por Código da Situação Tributária Pis/Cofins",
                     "Código da Situação Tributária Pis/Cofins", lvPisCofins);
    if (g[opCstIcms])
        ListarTabela(tpCstIcms, "Totalização por Código da Situação Tributária ICMS",
                     "Código da Situação Tributária ICMS", lvIcms);
    if (g[opNat]) ListarTabela(tpNat, cfop, dscCfop, lvPisCofins);
    if (g[opNatIcms]) ListarTabela(tpNatIcms, cfop, dscCfop, lvIcms);
    if (g[opCredDeb])
        ListarTabela(tpCredDeb, "Totalização por Tipo de Crédito/Débito", "Tipo de Crédito/Débito", lvPisCofins);
    // The only table that needs the movement: its rows come from the provider and cover both
    // movements, while cdsTotalizacao holds just the current one.
    if (g[opAlq]) ListarTotalizacaoALIQ(origem);
    if (g[opAlqIcms])
        ListarTabela(tpAliqIcms, "Totalização por Alíquota de ICMS", "Alíquota de ICMS", lvIcms);
    if (g[opCstIss])
        ListarTabela(tpCstIss, "Totalização por Código da Situação Tributária ISS",
                     "Código da Situação Tributária ISS", lvIss);
    if (g[opCodigoServico])
        ListarTabela(tpServico, "Totalização por Código de Servico - Tabela Lei 116/2003", "Códido de Serviço", lvIss);
    if (g[opNatIss]) ListarTabela(tpNatIss, cfop, dscCfop, lvIss);
    if (g[opCstSubTrib])
        ListarTabela(tpCstSubTrib, "Totalização por Código da Substituição Tributária",
                     "Código da Substituição Tributária", lvSubTrib);
    if (g[opNatSubTrib]) ListarTabela(tpNatSubTrib, cfop, dscCfop, lvSubTrib);
    if (g[opEstadoSubTrib])
        ListarTabela(tpEstadoSubTrib, "Totalização por Estado da Substituição Tributária", "Estado ", lvSubTrib);
    if (g[opCstIpi])
        ListarTabela(tpCstIpi, "Totalização por Código da Situação Tributária IPI", "Código da Situação Tributária IPI",
                     lvIpi);
    if (g[opNatIpi]) ListarTabela(tpNatIpi, cfop, dscCfop, lvIpi);
    if (g[opNCM])
        ListarTabela(tpNCM, "Totalização por Classificação Fiscal/NCM", "Classificação Fiscal", lvIcms);
}

void TfrTaxByProduct::TituloTotalizacao(const std::string& titulo, const std::string& dsc, bool pisCofins,
                                        const std::string& pis, const std::string& cofins) {
    RepParam("pTotalizacao", titulo);
    RepParam("pTotalizacaoDsc", dsc);
    // The captions of the two amount columns are set only for PIS/COFINS tables, since the other
    // taxes have value lines with columns of their own.
    if (pisCofins) {
        RepParam("pTotalizacaoPISCab", pis);
        RepParam("pTotalizacaoCOFINSCab", cofins);
    }
    RepPrintSection(19);
    RepPrintSection(17);
    RepPrintSection(19);
}

// Prints the titles and then one band 18 for each row of the kind. The linha argument chooses
// which columns are read and which variables they are shown in.
void TfrTaxByProduct::ListarTabela(int tipo, const std::string& titulo, const std::string& dsc, int linha) {
    TituloTotalizacao(titulo, dsc, linha == lvPisCofins);
    // Asking with the kind alone returns all its rows, whatever the second part of their key.
    for (const TnTotaisPorChave::TLinha* l : cdsTotalizacao->Linhas({tipo})) {
        const TnDoubleArray& v = l->Valores;
        auto f = [&v](int campo) { return Valor(v[static_cast<std::size_t>(campo)]); };
        RepParam("pTotalizacaoDscIt", l->Descricao);
        if (linha == lvPisCofins) {
            RepParam("pTotalizacaoRec", f(ctReceita));
            RepParam("pTotalizacaoBas", f(ctBase));
            RepParam("pTotalizacaoPis", Valor(Nutil::RoundValor(v[ctPis], 2)));
            RepParam("pTotalizacaoCof", Valor(Nutil::RoundValor(v[ctCofins], 2)));
        } else {
            RepParam("pTotQuantidade", f(ctQuantidade));
            RepParam("pTotBaseCalculo", f(ctBase));
            if (linha == lvSubTrib) {
                RepParam("pTotVlrSubTribut", f(ctValorSubTrib));
            } else {
                RepParam("pTotVlrContabil", f(ctReceita));
                // Position of the tax's value column. The exempt and other amounts are the next
                // two: for ISS the value is column 8, and 9 and 10 follow.
                const int base = linha == lvIcms ? ctValorIcms : linha == lvIpi ? ctValorIpi : ctValorIss;
                RepParam(linha == lvIcms ? "pTotVlrIcms" : linha == lvIpi ? "pTotVlrIpi" : "pTotVlrIss", f(base));
                RepParam("pTotVlrIsentas", f(base + 1));
                RepParam("pTotVlrOutras", f(base + 2));
            }
        }
        RepPrintSection(18);
    }
}

void TfrTaxByProduct::ListarTotalizacaoALIQ(const std::string& origem) {
    // This table shows one tax per row, so a single amount column is enough. The PIS caption is
    // left blank and the COFINS column is titled "R$ Imposto".
    TituloTotalizacao("Totalização por Alíquota de Pis/Cofins", "Alíquota de Pis/Cofins", true, "", "R$ Imposto");
    TnClientDataSet* a = cdsTotalAliq;
    // The index comes before the range because the range applies to its first two columns. It also
    // puts rows of the same tax and rate next to each other, which the loop below needs.
    a->SetIndexFieldNames("CODIGOESTABSCP;ORIGEM;IMPOSTO;ALIQUOTA");
    a->SetRange({0, origem}, {0, origem});
    a->First();
    TField *imp = a->FieldByName("IMPOSTO"), *aliq = a->FieldByName("ALIQUOTA"), *rec = a->FieldByName("RECEITA"),
           *bas = a->FieldByName("BASECALCULO");
    double receita = 0, base = 0;
    while (!a->Eof()) {
        receita += N(rec);
        base += N(bas);
        // Tax and rate are copied before Next, since afterwards the fields show the following row.
        const int imposto = I(imp);
        const double aliquota = N(aliq);
        a->Next();
        // Rows are gathered until the tax or the rate changes or the rows end, so the last group
        // is printed too.
        if (!a->Eof() && I(imp) == imposto && N(aliq) == aliquota) continue;
        RepParam("pTotalizacaoDscIt", "Alíquota de " + FormatFloat("0.00", aliquota) + " % de " +
                                          (imposto == 15 ? "Pis" : "Cofins"));
        RepParam("pTotalizacaoRec", Valor(receita));
        RepParam("pTotalizacaoBas", Valor(base));
        RepParam("pTotalizacaoPis", "");
        // The tax is worked out from the summed base and rounded once. Rows with bases of 100 and
        // 200 at 1.65 print a base of 300.00 and a tax of 4.95.
        RepParam("pTotalizacaoCof", Valor(Nutil::RoundValor(Nutil::Dividir(base * aliquota, 100), 2)));
        RepPrintSection(18);
        // Starts the next tax and rate from zero.
        receita = base = 0;
    }
}

NRW_REGISTRAR_CLASSE(TfrTaxByProduct)
