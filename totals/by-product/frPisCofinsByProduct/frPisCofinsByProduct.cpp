// PIS/COFINS by product: receipts, base, rates and values of the product
// lines of a period, entries then exits, from the report's own SQL. Model 1
// lists every line under its product with the product's total, the
// movement's total and the closing tables; models 2 and 3 give one line per
// product (under its NCM in model 3), or, with groupings, one line per
// product or NCM under nested CST, CFOP, credit/debit type and rate groups
// with their subtotals and the closing tables.
#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_set>
#include <string>
#include <vector>

#include "AoSair.h"
#include "Exception.h"
#include "Nfissconsts.h"
#include "Nfissfuncoes_u.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "Nutilinclusao.h"
#include "SysUtils.h"
#include "TnCabecalhoRelatorio.h"
#include "TnClientDataSet.h"
#include "TnConsultasProduto.h"
#include "TnFDTableSQLite.h"
#include "TnFormProduto.h"
#include "TnRelatorioProduto.h"
#include "TnTotaisPorChave.h"
#include "TnTotalizador.h"
#include "TnrwBaseDll.h"
#include "nDMConexao.h"
#include "nrwBaseDllReg.h"

using namespace rtl;
using Nutilinclusao::FilterInterval;
using Nutilinclusao::FilterIntervalMarcado;
using Nutilinclusao::tiNumero;

namespace {

// The fixed texts are formatted first; the conditions built from the
// parameters are appended afterwards, so that nothing of a parameter is
// ever read as a format.
std::string Formatar(std::string t, const std::vector<std::string>& args) {
    // Argument i takes the place of the marker "%i:s": with {"ENT"}, "LCTOFIS%0:s" becomes
    // "LCTOFISENT". The arguments go in one after another, so an argument must not itself hold a
    // later marker.
    for (std::size_t i = 0; i < args.size(); ++i) t = StringReplace(t, "%" + std::to_string(i) + ":s", args[i]);
    return t;
}

// Markers here: 0 is ENT or SAI, 1 the movement's number, 2 the type column, TIPOCREDITO or
// TIPODEBITO; the same name with PIS appended is the PIS type and the plain one the COFINS type.
// In the grouping texts further down marker 1 is the type column, so the argument lists are not
// interchangeable.
const char* const kSelectAnalitico =
    "SELECT CAST('%1:s' AS VARCHAR(1)) ORIGEM, L.CODIGOEMPRESA, L.CODIGOESTAB, L.EMITENTENF, L.CDMODELO, L.DATALCTOFIS, "
    "L.CHAVELCTOFIS%0:s CHAVELCTOFIS, L.ESPECIENF, LPC.CDSITUATRIBUTCOFINS, LPC.CDSITUATRIBUTPIS, L.SUBSERIENF, "
    "L.SERIENF, L.NUMERONF, L.CODIGOPESSOA, LPC.BASECALCULOPISCOFINS, LPC.CODIGOCFOP, LPC.RECEITAPISCOFINS, LPC.ALIQPIS, "
    "LPC.VALORPIS, LPC.VALORCOFINS, ALIQCOFINS, LPC.%2:s, LPC.%2:sPIS, LP.SEQ, LP.CODIGOPRODUTO, LP.QUANTIDADE, "
    "LP.VLRFRETE, LP.VALORDESPESA, LP.VALORDESCONTO, LP.CSTIPI, LP.VALORIPI, LP.CSTSTICMS, LP.VALORSUBTRIBUT, "
    "LP.ALIQICMS, LP.VALORTOTAL, LP.BASECALCULOICMS, LP.VALORICMS, P.REFERENPRODUTO, P.DESCRPRODUTO, P.CODIGONCM, "
    "P.DACONTIPORECEITA ";

// One row per product and branch, already summed. No document, CST, CFOP, type or rate is
// selected, nor VALORTOTAL, so those members of TMapLcto stay null after this load. A column added
// here without a SUM must also go into kGrupoSintetico.
const char* const kSelectSintetico =
    "SELECT P.CODIGOPRODUTO, P.REFERENPRODUTO, P.DESCRPRODUTO, P.CODIGONCM, P.DACONTIPORECEITA, SUM(LP.QUANTIDADE) "
    "QUANTIDADE, SUM(LP.VLRFRETE) VLRFRETE, SUM(LP.VALORDESPESA) VALORDESPESA, SUM(LP.VALORDESCONTO) VALORDESCONTO, "
    "SUM(LP.VALORIPI) VALORIPI, SUM(LP.VALORSUBTRIBUT) VALORSUBTRIBUT, LPC.CODIGOESTAB, SUM(LPC.RECEITAPISCOFINS) "
    "RECEITAPISCOFINS, SUM(LPC.BASECALCULOPISCOFINS) BASECALCULOPISCOFINS, SUM(LPC.VALORPIS) VALORPIS, "
    "SUM(LPC.VALORCOFINS) VALORCOFINS ";

// Repeats the columns of the select that are not summed. The branch is among them, so a product
// moved in two branches gives two rows, which lets model 2 announce its branches.
const char* const kGrupoSintetico =
    " GROUP BY  P.CODIGONCM,  P.REFERENPRODUTO,  P.CODIGOPRODUTO,   P.DESCRPRODUTO,  P.DACONTIPORECEITA,  "
    "LPC.CODIGOESTAB ";

// Quantidade is part of the key and not summed, so two lines of a product with different
// quantities remain two rows. VALORTOTAL is here the summed base under another name, not the
// document's line value as in the analytic select.
const char* const kSomasAgrupamento =
    "LPC.%1:s, LPC.%1:sPIS, LPC.CDSITUATRIBUTPIS, LPC.CDSITUATRIBUTCOFINS, LPC.ALIQPIS, LPC.ALIQCOFINS, LPC.CODIGOCFOP, "
    "LPC.Quantidade, SUM(LPC.BASECALCULOPISCOFINS) VALORTOTAL,  SUM(LPC.RECEITAPISCOFINS) RECEITAPISCOFINS, "
    "SUM(LPC.BASECALCULOPISCOFINS) BASECALCULOPISCOFINS, SUM(LPC.VALORPIS) VALORPIS, SUM(LPC.VALORCOFINS) VALORCOFINS ";

// Ends in a comma because kSomasAgrupamento is appended directly. The columns up to that comma and
// the unsummed ones of kSomasAgrupamento must reappear in the GROUP BY built from
// kGrupoAgrupamento2 and kChavesAgrupamento.
const char* const kSelectAgrupamento2 =
    "select L.CODIGOEMPRESA, L.CODIGOESTAB, P.CODIGOPRODUTO, P.REFERENPRODUTO, P.DESCRPRODUTO, P.CODIGONCM, "
    "P.DACONTIPORECEITA, ";
// Model 3 leaves out code, reference and description, so rows of different products with one NCM
// and equal remaining keys merge into one.
const char* const kSelectAgrupamento3 = "select L.CODIGOEMPRESA, L.CODIGOESTAB, P.CODIGONCM, P.DACONTIPORECEITA, ";

// The second half of both GROUP BY lists. It names the unsummed columns of kSomasAgrupamento; the
// two have to change together.
const char* const kChavesAgrupamento =
    " LPC.%1:s,  LPC.%1:sPIS,  LPC.CDSITUATRIBUTPIS,  LPC.CDSITUATRIBUTCOFINS,  LPC.ALIQPIS,  LPC.ALIQCOFINS,  "
    "LPC.CODIGOCFOP,  LPC.Quantidade ";
const char* const kGrupoAgrupamento2 =
    " GROUP BY L.CODIGOEMPRESA,  L.CODIGOESTAB,  P.CODIGOPRODUTO,  P.REFERENPRODUTO,  P.DESCRPRODUTO,  P.CODIGONCM,  "
    "P.DACONTIPORECEITA, ";
const char* const kGrupoAgrupamento3 =
    " GROUP BY L.CODIGOEMPRESA,  L.CODIGOESTAB,  P.CODIGONCM,  P.DACONTIPORECEITA, ";

// The PIS/COFINS lines lead: a tax line without a matching product line stays, through the LEFT
// JOIN, with its LP columns null. SEQ in that join keeps a product that occurs twice in a document
// from pairing each tax line with both product lines. The text ends inside the WHERE, so that
// conditions, grouping and order can be appended as they are.
const char* const kFrom =
    "FROM LCTOFIS%0:s L "
    "INNER JOIN LCTOFIS%0:sPISCOFINS LPC ON LPC.CODIGOEMPRESA = L.CODIGOEMPRESA "
    "AND LPC.CHAVELCTOFIS%0:s = L.CHAVELCTOFIS%0:s AND LPC.CODIGOESTAB = L.CODIGOESTAB "
    "LEFT JOIN LCTOFIS%0:sPRODUTO LP ON LP.CODIGOEMPRESA = L.CODIGOEMPRESA AND LP.CHAVELCTOFIS%0:s = L.CHAVELCTOFIS%0:s "
    "AND LP.CODIGOESTAB = L.CODIGOESTAB AND LP.CODIGOPRODUTO = LPC.CODIGOPRODUTO AND LP.SEQ = LPC.SEQ "
    "INNER JOIN PRODUTO P ON P.CODIGOEMPRESA = LPC.CODIGOEMPRESA AND P.CODIGOPRODUTO = LPC.CODIGOPRODUTO "
    "WHERE L.CODIGOEMPRESA = :pCodigoEmpresa AND L.DATALCTOFIS BETWEEN :pDataInicial AND :pDataFinal ";

// The documents left out of the analytic listing: those with a CFOP line
// whose purpose is other than 0 or 4.
const char* const kLctoInvalido =
    "select distinct L.CHAVELCTOFIS%0:s CHAVELCTOFIS from LCTOFIS%0:sCFOP L join CFOP C on L.CODIGOEMPRESA = "
    "C.CODIGOEMPRESA and L.CODIGOESTAB = C.CODIGOESTAB and L.CODIGOCFOP = C.CODIGOCFOP where (NOT C.FINALIDADE IN "
    "(0, 4)) and L.CODIGOEMPRESA = :CodigoEmpresa and L.DATALCTOFIS between :DataInicial and :DataFinal";

// The grouped rows whose PIS, COFINS, base and receipts add up to 0 are
// left out by the query, so that the groups never see them; the sum is the
// one the listing would make of the row.
const char* const kComValorAgrupado =
    " HAVING (COALESCE(SUM(LPC.VALORPIS), 0) + COALESCE(SUM(LPC.VALORCOFINS), 0) + "
    "COALESCE(SUM(LPC.BASECALCULOPISCOFINS), 0) + COALESCE(SUM(LPC.RECEITAPISCOFINS), 0)) <> 0 ";

// Debit types of the exits: the SPED tables of these codes.
const std::vector<std::string> kTabelasDebito = {"4.3.05%", "4.3.10%", "4.3.11%", "4.3.12%", "4.3.13%",
                                                 "4.3.14%", "4.3.15%", "4.3.16%", "4.3.17%"};

std::string Valor(double v) { return FormatFloat("#,##0.00", v); }
// Rounds to the cent before formatting, so that RoundValor decides the last digit and the format
// has nothing left to round.
std::string Arredondado(double v) { return Valor(Nutil::RoundValor(v, 2)); }
std::string Aliquota(double v) { return FormatFloat("#,##0.0000", v); }
// Brings a CST to two digits, "1" to "01", the form RetornaCst compares and the columns print.
std::string Cst(const std::string& c) { return Nutil::PreencherEsquerda(c, 2, '0'); }

// Amounts the closing tables add as currency: in units of 1/10000.
double Moeda(double v) { return static_cast<double>(std::llround(v * 10000.0)); }
// Undoes Moeda after adding: 0.1 and 0.2 are held as 1000 and 2000, add up to exactly 3000 and
// come back as 0.3. A value stored through Moeda must pass here before it is printed.
double DeMoeda(double v) { return v / 10000.0; }

// The summed columns of a product's and a movement's totals on the listing
// engine, in their order.
enum TColunaTotal {
    // The order is that of the field list in DeclararTotais, and ImprimirTotais reads the totals
    // by these names; a new column has to be entered in both places. tcColunas is the number of
    // columns.
    tcQuantidade, tcReceita, tcBase, tcPis, tcCofins, tcTotal, tcFrete, tcDespesas, tcDesconto, tcIpi, tcST, tcColunas
};

// The columns of the movement's rows; a column the load does not select
// stays unbound and reads as Null.
class TMapLcto {
public:
    // The pointers belong to the dataset they were taken from and are void once it is replaced or
    // freed, which is why Carregar maps again after each load. Of the credit and debit columns one
    // pair is bound, that of the movement being listed.
    TField *CODIGOEMPRESA = nullptr, *CHAVELCTOFIS = nullptr, *CODIGOESTAB = nullptr, *CODIGOPRODUTO = nullptr,
           *REFERENPRODUTO = nullptr, *DESCRPRODUTO = nullptr, *CODIGONCM = nullptr, *TIPOCREDITO = nullptr,
           *TIPODEBITO = nullptr, *TIPOCREDITOPIS = nullptr, *TIPODEBITOPIS = nullptr, *RECEITAPISCOFINS = nullptr,
           *BASECALCULOPISCOFINS = nullptr, *CDSITUATRIBUTPIS = nullptr, *CDSITUATRIBUTCOFINS = nullptr,
           *ALIQPIS = nullptr, *VALORPIS = nullptr, *ALIQCOFINS = nullptr, *VALORCOFINS = nullptr,
           *CODIGOCFOP = nullptr, *Quantidade = nullptr, *VALORTOTAL = nullptr, *SUBSERIENF = nullptr,
           *DATALCTOFIS = nullptr, *ESPECIENF = nullptr, *SERIENF = nullptr, *NUMERONF = nullptr,
           *CODIGOPESSOA = nullptr, *ALIQICMS = nullptr, *VLRFRETE = nullptr, *VALORDESPESA = nullptr,
           *VALORDESCONTO = nullptr, *CSTIPI = nullptr, *VALORIPI = nullptr, *CSTSTICMS = nullptr,
           *VALORSUBTRIBUT = nullptr, *DACONTIPORECEITA = nullptr;

    // Pairs each column name with the address of its member and looks them up in one loop.
    // FindField gives null for a column the query lacks, so one map serves the analytic, synthetic
    // and grouped selects.
    void Mapear(TnClientDataSet& ds) {
        const std::pair<const char*, TField**> campos[] = {
            {"CODIGOEMPRESA", &CODIGOEMPRESA}, {"CHAVELCTOFIS", &CHAVELCTOFIS}, {"CODIGOESTAB", &CODIGOESTAB},
            {"CODIGOPRODUTO", &CODIGOPRODUTO}, {"REFERENPRODUTO", &REFERENPRODUTO}, {"DESCRPRODUTO", &DESCRPRODUTO},
            {"CODIGONCM", &CODIGONCM}, {"TIPOCREDITO", &TIPOCREDITO}, {"TIPODEBITO", &TIPODEBITO},
            {"TIPOCREDITOPIS", &TIPOCREDITOPIS}, {"TIPODEBITOPIS", &TIPODEBITOPIS},
            {"RECEITAPISCOFINS", &RECEITAPISCOFINS}, {"BASECALCULOPISCOFINS", &BASECALCULOPISCOFINS},
            {"CDSITUATRIBUTPIS", &CDSITUATRIBUTPIS}, {"CDSITUATRIBUTCOFINS", &CDSITUATRIBUTCOFINS},
            {"ALIQPIS", &ALIQPIS}, {"VALORPIS", &VALORPIS}, {"ALIQCOFINS", &ALIQCOFINS}, {"VALORCOFINS", &VALORCOFINS},
            {"CODIGOCFOP", &CODIGOCFOP}, {"Quantidade", &Quantidade}, {"VALORTOTAL", &VALORTOTAL},
            {"SUBSERIENF", &SUBSERIENF}, {"DATALCTOFIS", &DATALCTOFIS}, {"ESPECIENF", &ESPECIENF},
            {"SERIENF", &SERIENF}, {"NUMERONF", &NUMERONF}, {"CODIGOPESSOA", &CODIGOPESSOA}, {"ALIQICMS", &ALIQICMS},
            {"VLRFRETE", &VLRFRETE}, {"VALORDESPESA", &VALORDESPESA}, {"VALORDESCONTO", &VALORDESCONTO},
            {"CSTIPI", &CSTIPI}, {"VALORIPI", &VALORIPI}, {"CSTSTICMS", &CSTSTICMS},
            {"VALORSUBTRIBUT", &VALORSUBTRIBUT}, {"DACONTIPORECEITA", &DACONTIPORECEITA}};
        for (const auto& [nome, membro] : campos) *membro = ds.FindField(nome);
    }
};

// These readers take a null field as 0 or as an empty text. Through them one printing or totalling
// method can work on loads that select different columns.
double N(const TField* f) { return f ? f->AsFloat() : 0.0; }
std::string S(const TField* f) { return f ? f->AsString() : std::string(); }
int I(const TField* f) { return f ? f->AsInteger() : 0; }

// The kinds of the closing table: the first value of a row's key, the text
// of the line's key the second (rows read in its text order).
enum TTipoTotalizacao { ttCstPIS, ttCstCOFINS, ttCFOP, ttDebCredPIS, ttDebCredCOFINS, ttAliqPIS, ttAliqCOFINS };
// Values of a row of the closing table.
enum TValorTotalizacao { tvQuantidade, tvValorContabil, tvBaseImposto, tvValorImposto, tvValorPIS, tvValorCOFINS,
                         // From tvValorPIS to tvValorTotal the values are held in the units of
                         // Moeda, those before them as plain amounts. A new value must keep to one
                         // of the two ways, since the printing side applies DeMoeda value by
                         // value.
                         tvValorTotal, tvQuantos };

// The levels of the grouped listing, outermost first.
enum TNivelAgrupamento { naCST, naCFOP, naDebCred, naAliquota };

}  // namespace

// Iniciar reads the parameters and fits the columns, ListarEmpresa lists one company. Below it
// each listing runs entries and then exits through Movimento, which sets FTipoMovimento, lets the
// steps load and print, and then clears the movement's state. The queries, the choice of columns
// and the captions depend on FTipoMovimento, so loads and printing belong inside Movimento.
class TfrPisCofinsByProduct : public TnRelatorioProduto {
public:
    explicit TfrPisCofinsByProduct(TnrwReport* _ARep) : TnRelatorioProduto(_ARep) {
        Passada().Possuir(FCabecalho);
        // A movement's postings, their map, the documents it leaves out and
        // its closing table go at its end.
        FMovimento.Restaurar(FTotalizacao);
        // This set holds keys of one movement's tables. Left in place after the entries, a key in
        // it could hide an exit that happens to have the same number.
        FMovimento.Restaurar(CurLctoInvalido);
        // Map, file and dataset go together: the map points at the dataset's fields, and the
        // dataset was written to that file.
        FMovimento.Possuir(FMapLctos);
        FMovimento.Possuir(FArquivo);
        FMovimento.Possuir(curLctoProduto);
    }

    std::string Versao() override { return "[versao: 1.1.129.0]"; }

protected:
    // This report's debit types come from nine SPED tables and its model
    // also switches the analytic columns.
    TnFormProduto::TDiferencas DiferencasDoForm() const override {
        // The switches set from pGerarDados are read by AjustarColunas and PosicionarColunas for
        // model 1 alone, so the parameter is disabled for the synthetic models.
        return {kTabelasDebito, true,
                [](TnpqPowerParam& p, bool sintetico) { p.EdEnabledField("pGerarDados", !sintetico); }};
    }
    void Iniciar() override;
    // Gives null until ConfigurarCabecalho has built the header for a company.
    TnCabecalhoRelatorio* Cabecalho() const override { return FCabecalho.get(); }
    // The loads take the whole establishment parameter.
    void ListarEmpresa(int codigoEmpresa) override;

private:
    // ---- run
    void CarregarParametros();
    void ConfigurarCabecalho();
    void AjustarColunas();
    void PosicionarColunas();
    void DeterminarAgrupamento();
    bool VerificarOpcao(const std::string& opcao, const std::string& lista) const;
    bool VerificarMovimento() const;

    // ---- loads
    std::string CondicaoComum(TVariantArray& valores) const;
    // Company, start and end, in the order in which both kFrom and kLctoInvalido name them. The
    // names differ between the two texts, so the order is what ties value to marker; further
    // values are pushed behind these three as their conditions are appended.
    TVariantArray ValoresBase() const {
        return {FCodigoEmpresa, Variant::FromDate(FDataInicial), Variant::FromDate(FDataFinal)};
    }
    void CarregarDados2();
    void CriarCursorLctoInvalido(int m);
    // Lines whose PIS, COFINS, base and receipts add up to 0 are neither
    // listed nor totalled, unless pValor asks for them.
    bool ImprimirZerado(double pis, double cofins, double base, double receita) const {
        // A line with receipts and base of 100, PIS 1.65 and COFINS 7.60 adds up to 209.25 and is
        // listed. The grouped load makes the same test in SQL through kComValorAgrupado, so a
        // change here has to be made there too.
        return FValorZerado || pis + cofins + base + receita != 0;
    }
    // Tests the dataset's current row through the map, so it has a meaning only inside Movimento
    // and after a load.
    bool ImprimirZerado() const {
        const TMapLcto& m = *FMapLctos;
        return ImprimirZerado(N(m.VALORPIS), N(m.VALORCOFINS), N(m.BASECALCULOPISCOFINS), N(m.RECEITAPISCOFINS));
    }
    void CarregarDadosAgrupamento();
    std::string OrdenarCampos() const;
    std::string OrdenarCamposAgrupamento() const;
    // A movement's rows in the query's order: a walk from the first row to
    // the end, looking ahead at the next row, holds a lot of them at a time.
    void Carregar(const std::string& sql, const TVariantArray& valores);
    // Names the column of the COFINS type; with "PIS" appended it is the PIS type. It depends on
    // FTipoMovimento, and a value other than 1 counts as exits.
    std::string TipoMovimento() const { return FTipoMovimento == 1 ? "TIPOCREDITO" : "TIPODEBITO"; }

    // ---- listings
    void ListarAnalitico() {
        // Both calls are made whatever was chosen; a movement that pTipoMovimento lacks is passed
        // over inside Movimento. The synthetic and grouped listings do the same.
        ListarAnaliticoEntradaSaida(1);
        ListarAnaliticoEntradaSaida(2);
    }
    void ListarSintetico() {
        ListarSinteticoEntSai(1);
        ListarSinteticoEntSai(2);
    }
    void ListarAgrupamento() {
        ListarAgrupamentoEntradaSaida(1);
        ListarAgrupamentoEntradaSaida(2);
    }
    // One movement: its rows and their map live for it alone.
    template <class F>
    void Movimento(int m, F passos);
    void ListarAnaliticoEntradaSaida(int m);
    void ListarSinteticoEntSai(int m);
    void ListarAgrupamentoEntradaSaida(int m);
    void ImprimirDadosAnalitico();
    void ImprimirSintetico();
    void ImprimirAgrupamento();
    void ImprimirTotalizacaoAgrupamento(const std::string& prefixo, const TnDoubleArray& totais);

    // The columns of the totals; the lines' values of the document (only
    // with a product's and a movement's) add as currency.
    void DeclararTotais(TnTotalizador& t, bool comTotal) const;
    void ImprimirTotais(const TnDoubleArray& t, bool arredondar);
    void ImprimirTotalMovimento(const TnDoubleArray& t);
    void ImprimirLinhaTotal(const TnDoubleArray& t, const std::string& legenda, bool negrito);
    void ImprimirTotalProdutoSintetico(const TnDoubleArray& t);
    // These totals sum no tax of their own (it shows as zero): a total line
    // prints by pEHPISCOFINS alone.
    bool PodeImprimirTotal() const { return ParamInteiro("pEHPISCOFINS", 1) == 1; }

    void QuebrarPagina();
    void ImprimirTipoMovimento();
    void ImprimirQuebraFilial();
    void Negrito(const std::vector<const char*>& rotulos, bool negrito);

    // ---- closing tables
    void GerarTotalizacao();
    void GerarTotalizacaoCds(int tipo, const TField* chave);
    void GerarTotalizacaoCdsDebCred(int tipo, const TField* chave);
    // A line's values under the kind and the text of its key.
    void SomarTotalizacao(int tipo, const std::string& chave, const TnDoubleArray& valores);
    // The description of a closing table's row, read when its key first comes.
    std::string DescricaoTotalizacao(int tipo, const std::string& chave) const;
    void ImprimirTotalizacao();
    void CabecalhoTotalizacao(const std::string& titulo, const std::string& dsc, const std::string& impCab,
                              const std::string& cofCab);
    void ListarTotalizacaoCST(const std::string& t);
    void ListarTotalizacaoCFOP();
    void ListarTotalizacaoDEBCRED(const std::string& t);
    void ListarTotalizacaoALIQ();
    static std::string RetornaCst(const std::string& c);

    // ---- state
    std::unique_ptr<Nutildb::TArquivoTemporario> FArquivo;
    TnClientDataSetPtr curLctoProduto;
    // One row for each pair of kind and key text, with tvQuantos values. It fills line by line
    // while a movement prints and is emptied at its end, so entries and exits get closing tables
    // of their own.
    TnTotaisPorChave FTotalizacao{tvQuantos};
    // Keys of the documents left out of the analytic movement.
    std::unordered_set<std::int64_t> CurLctoInvalido;
    std::unique_ptr<TMapLcto> FMapLctos;
    TnEscopoPassada FMovimento;
    int FModelo = 0;
    bool FQuebraPorMovimento = false, FAgruparRegistros = false, FAgruparRegistrosCst = false,
         FAgruparRegistrosNat = false, FAgruparRegistrosCredDeb = false, FAgruparRegistrosAlq = false,
         FDetalharProdutos = true;
    // The parameters as given, kept as text: lists separated by ";" are searched by
    // VerificarOpcao, the others become conditions in CondicaoComum, where a blank one puts no
    // limit on the rows.
    std::string FClassificacaoFiscal, FCFOP, FTipoCredito, FTipoDebito, FAgrupar, FGerarTotalizacao, FGerarDados,
        FCodigoCST, FParametroMov, FCodigoEstab, FCodigoProduto;
    bool FUsarReferenciaProduto = false;
    int FCodigoEmpresa = 0;
    TDateTime FDataInicial = 0, FDataFinal = 0;
    int FOrdenar = 0, FTipoMovimento = 0;
    bool FTotalizarCST = false, FTotalizarCFOP = false, FTotalizarDebCred = false, FTotalizarAliq = false,
         FValorZerado = false;
    bool FGerarEspecie = false, FGerarSerie = false, FGerarReferencia = false, FGerarNCM = false, FGerarFrete = false,
         FGerarDespesas = false, FGerarDesconto = false, FGerarIPI = false, FGerarST = false,
         FGerarFornecedor = false, FGerarNumeroNF = false, FGerarCodProduto = false, FGerarCFOP = false,
         FGerarTipoDebCredPIS = false, FGerarTipoDebCredCOFINS = false;
    std::string FMascaraQtde;
    std::unique_ptr<TnCabecalhoRelatorio> FCabecalho;
};

// ---------------------------------------------------------------- run

void TfrPisCofinsByProduct::Iniciar() {
    // The parameters come first, since the columns depend on FModelo and the pGerarDados switches.
    // A choice of columns too wide for the page raises its exception here, ahead of the listing of
    // a company.
    CarregarParametros();
    AjustarColunas();
}

void TfrPisCofinsByProduct::ListarEmpresa(int empresa) {
    CarregarFiliais(empresa);
    // The grouping must be known before the header is built: ConfigurarCabecalho takes band 21 for
    // a grouped listing and band 9 for a plain synthetic one.
    DeterminarAgrupamento();
    ConfigurarCabecalho();
    // Set before the steps below, which take the company from this member; ValoresBase also binds
    // it in the queries.
    FCodigoEmpresa = empresa;
    FCabecalho->Executar(FCodigoEmpresa);
    // Decides in OrdenarCampos whether pOrdenar 1 sorts by the product's reference or by its code.
    FUsarReferenciaProduto = UsaReferenciaProduto(FCodigoEmpresa);
    FMascaraQtde = TnConsultasProduto::GetMaskQtdeCasaDecimal(FCodigoEmpresa);
    CarregarTabelaSped();
    DeterminarAgrupamento();
    // CFOP descriptions, like the SPED table above, are loaded before the listings, whose group
    // headings and closing tables look them up line by line.
    CarregarCFOP(FCodigoEmpresa, RepParam("pCodigoEstab"));
    // Model 1 ignores pAgrupar here; models 2 and 3 turn to the grouped listing as soon as one
    // grouping is chosen. With another value of pModelo nothing is listed.
    if (FModelo == 1) ListarAnalitico();
    else if (FModelo == 2 || FModelo == 3) {
        if (FAgruparRegistros) ListarAgrupamento();
        else ListarSintetico();
    }
}

void TfrPisCofinsByProduct::CarregarParametros() {
    TnpqPowerParam* p = GetParams();
    // Several branches may be printed unless the parameter is one code.
    auto multipla = [this] {
        // "5" parses to 5 and means one branch. "1;2" and a blank text do not parse and "0" is
        // taken as no code, so these three count as several branches and allow the branch lines of
        // model 2.
        int n = 0;
        return !(TryStrToInt(Trim(RepParam("pCodigoEstab")), n) && n != 0);
    };
    FCodigoEstab = p->GetValues("pCodigoEstab");
    FDataInicial = ParamDataExigida("pDataInicial");
    FDataFinal = ParamDataExigida("pDataFinal");
    // The declared parameters (the period's order) before anything is read;
    // a date that is none has told its own conversion error above.
    ConferirParametros();
    // The default 0 is none of the orders 1 to 3, so the synthetic query then gets no ORDER BY.
    FOrdenar = ParamInteiro("pOrdenar", 0);
    FCodigoProduto = p->GetValues("pCodigoProduto");
    SetMultiplaSelecaoFilial(multipla());
    FGerarTotalizacao = p->GetValues("pGerarTotalizacao");
    FGerarDados = p->GetValues("pGerarDados");
    FClassificacaoFiscal = Trim(p->GetValues("pClassifFiscal"));
    FCFOP = Trim(p->GetValues("pCFOP"));
    FTipoCredito = Trim(p->GetValues("pTipoCredito"));
    FTipoDebito = Trim(p->GetValues("pTipoDebito"));
    FQuebraPorMovimento = ParamInteiro("pQuebraPorMovimento", 0) == 1;
    FParametroMov = p->GetValues("pTipoMovimento");
    FModelo = ParamInteiro("pModelo", 0);
    // Kept in a member because the group headings later write their own text into the report
    // parameter pAgrupar; DeterminarAgrupamento is called again after that and must still find the
    // choice made.
    FAgrupar = Trim(RepParam("pAgrupar"));
    FDetalharProdutos = ParamInteiro("pDetalharProdutos", 1) == 1;
    FValorZerado = ParamInteiro("pValor", 0) == 1;
    FCodigoCST = Trim(RepParam("pCST"));

    FTotalizarCST = VerificarOpcao("1", FGerarTotalizacao);
    FTotalizarCFOP = VerificarOpcao("2", FGerarTotalizacao);
    FTotalizarDebCred = VerificarOpcao("3", FGerarTotalizacao);
    FTotalizarAliq = VerificarOpcao("4", FGerarTotalizacao);
    // The place in this array, counted from 1, is the option's number in pGerarDados: "2;7" turns
    // on the document number and the NCM, "15" the COFINS type. Inserting a switch in the middle
    // would shift the numbers of those after it.
    bool* const colunas[] = {&FGerarFornecedor, &FGerarNumeroNF, &FGerarEspecie, &FGerarSerie, &FGerarCodProduto,
                             &FGerarReferencia, &FGerarNCM, &FGerarCFOP, &FGerarFrete, &FGerarDespesas,
                             &FGerarDesconto, &FGerarIPI, &FGerarST, &FGerarTipoDebCredPIS, &FGerarTipoDebCredCOFINS};
    for (std::size_t i = 0; i < std::size(colunas); ++i)
        *colunas[i] = VerificarOpcao(IntToStr(static_cast<std::int64_t>(i + 1)), FGerarDados);
    SetMultiplaSelecaoFilial(multipla());
}

void TfrPisCofinsByProduct::ConfigurarCabecalho() {
    // The column titles have a band of their own for each listing: 16 analytic, 21 grouped, 9
    // plain synthetic.
    const int banda = FModelo == 1 ? 16 : FAgruparRegistros ? 21 : 9;
    FCabecalho = std::make_unique<TnCabecalhoRelatorio>(Rep(), TnOpcoesCabecalho{.Bandas = {8, 8}, .BandaColunas = banda, .Numero2 = 1, .Numero3 = 1, .Estabelecimentos = Trim(RepParam("pCodigoEstab"))});
}

bool TfrPisCofinsByProduct::VerificarOpcao(const std::string& opcao, const std::string& lista) const {
    // An empty list chooses nothing. Otherwise whole items are compared, with blanks around them
    // trimmed, so "1" is found in "1;2" and in " 1 ;3" but not in "15".
    if (lista.empty()) return false;
    for (const auto& item : Nutil::StrToStrArray(lista, ";"))
        if (SameText(Trim(item), opcao)) return true;
    return false;
}

bool TfrPisCofinsByProduct::VerificarMovimento() const {
    // An empty pTipoMovimento selects neither movement, so no rows are loaded.
    if (FTipoMovimento == 1) return VerificarOpcao("1", FParametroMov);
    if (FTipoMovimento == 2) return VerificarOpcao("2", FParametroMov);
    return false;
}

void TfrPisCofinsByProduct::DeterminarAgrupamento() {
    // The options 1 to 4 stand for CST, CFOP, credit/debit type and rates. The result depends on
    // FAgrupar alone, so a repeated call gives the same answer.
    FAgruparRegistrosCst = VerificarOpcao("1", FAgrupar);
    FAgruparRegistrosNat = VerificarOpcao("2", FAgrupar);
    FAgruparRegistrosCredDeb = VerificarOpcao("3", FAgrupar);
    FAgruparRegistrosAlq = VerificarOpcao("4", FAgrupar);
    FAgruparRegistros = FAgruparRegistrosCst || FAgruparRegistrosNat || FAgruparRegistrosCredDeb || FAgruparRegistrosAlq;
}

// ---------------------------------------------------------------- layout

namespace {

// Positions of the analytic columns: header, detail and what moves with
// them.
struct TPosicaoColuna {
    // Cabecalho and Detalhe name labels that share one left edge. Companheiros are the titles,
    // totals and rules to be set at that edge too; a name starting with "Linha" is a shape, the
    // others are labels.
    const char* Cabecalho;
    const char* Detalhe;
    std::vector<const char*> Companheiros;
};

// The order of the entries is the order of the columns from left to right. For a block of columns,
// such as PIS with CST, rate, value and type, the companions hang on the first entry, where the
// block begins.
const std::vector<TPosicaoColuna> kPosicoes = {
    {"EtqNumLcto", "EtqDetNumLcto", {}},
    {"EtqCliFor", "EtqDetCliFor", {}},
    {"EtqDataLcto", "EtqDetDataLcto", {}},
    {"EtqNumNF", "EtqDetNumNF", {}},
    {"EtqEspecie", "EtqDetEspecie", {}},
    {"EtqSerie", "EtqDetSerie", {}},
    {"EtqCodProduto", "EtqDetCodProduto", {}},
    {"EtqReferencia", "EtqDetReferencia", {}},
    {"EtqNCM", "EtqDetNCM", {}},
    {"EtqCFOP", "EtqDetCFOP", {}},
    {"EtqReceita", "EtqDetReceita", {"EtqTotReceita"}},
    {"EtqBaseCalc", "EtqDetBaseCalc", {"EtqTotBaseCalc"}},
    {"EtqQuantidade", "EtqDetQuantidade", {"EtqTotQuantidade"}},
    {"EtqFrete", "EtqDetFrete", {"EtqTotFrete"}},
    {"EtqDespesas", "EtqDetDespesas", {"EtqTotDespesas"}},
    {"EtqDesconto", "EtqDetDesconto", {"EtqTotDesconto"}},
    {"EtqPISCST", "EtqDetPISCST", {"EtqPISTitulo", "EtqTotPISValor", "LinhaPIS"}},
    {"EtqPISAliq", "EtqDetPISAliq", {}},
    {"EtqPISValor", "EtqDetPISValor", {}},
    {"EtqTipoPIS", "EtqDetCredDebPIS", {}},
    {"EtqCOFINSCST", "EtqDetCOFINSCST", {"EtqCOFINSTitulo", "EtqTotCOFINSValor", "LinhaCOFINS"}},
    {"EtqCOFINSAliq", "EtqDetCOFINSAliq", {}},
    {"EtqCOFINSValor", "EtqDetCOFINSValor", {}},
    {"EtqTipoCOFINS", "EtqDetCredDebCOFINS", {}},
    {"EtqIPICST", "EtqDetIPICST", {"EtqIPITitulo", "EtqTotIPIValor", "LinhaIPI"}},
    {"EtqIPIValor", "EtqDetIPIValor", {}},
    {"EtqSTCST", "EtqDetSTCST", {"EtqSTTitulo", "EtqTotSTValor", "LinhaST"}},
    {"EtqSTValor", "EtqDetSTValor", {}},
};

}  // namespace

void TfrPisCofinsByProduct::AjustarColunas() {
    if (FModelo == 2) Rep()->LabelByName("etiProduto")->SetCaption("Produto");
    if (FModelo == 3) Rep()->LabelByName("etiProduto")->SetCaption("Classificação Fiscal");
    if (FModelo != 1) return;
    // medido is the label whose width counts for the whole group. For IPI and ST it is the title
    // over the columns, so CST and value together are measured once.
    struct TGrupo {
        bool ligado;
        std::vector<const char*> objetos;
        const char* medido;
    };
    const TGrupo grupos[] = {
        {FGerarFornecedor, {"EtqCliFor", "EtqDetCliFor"}, "EtqCliFor"},
        {FGerarNumeroNF, {"EtqNumNF", "EtqDetNumNF"}, "EtqNumNF"},
        {FGerarSerie, {"EtqSerie", "EtqDetSerie"}, "EtqSerie"},
        {FGerarCodProduto, {"EtqCodProduto", "EtqDetCodProduto"}, "EtqCodProduto"},
        {FGerarReferencia, {"EtqReferencia", "EtqDetReferencia"}, "EtqReferencia"},
        {FGerarNCM, {"EtqNCM", "EtqDetNCM"}, "EtqNCM"},
        {FGerarCFOP, {"EtqCFOP", "EtqDetCFOP"}, "EtqCFOP"},
        {FGerarTipoDebCredPIS, {"EtqTipoPIS", "EtqDetCredDebPIS"}, "EtqDetCredDebPIS"},
        {FGerarTipoDebCredCOFINS, {"EtqTipoCOFINS", "EtqDetCredDebCOFINS"}, "EtqDetCredDebCOFINS"},
        {FGerarEspecie, {"EtqEspecie", "EtqDetEspecie"}, "EtqEspecie"},
        {FGerarFrete, {"EtqFrete", "EtqDetFrete", "EtqTotFrete"}, "EtqFrete"},
        {FGerarDespesas, {"EtqDespesas", "EtqTotDespesas", "EtqDetDespesas"}, "EtqDespesas"},
        {FGerarDesconto, {"EtqDesconto", "EtqDetDesconto", "EtqTotDesconto"}, "EtqDesconto"},
        {FGerarIPI,
         {"EtqIPITitulo", "EtqIPICST", "EtqIPIValor", "LinhaIPI", "EtqDetIPICST", "EtqDetIPIValor", "EtqTotIPIValor"},
         "EtqIPITitulo"},
        {FGerarST,
         {"EtqSTTitulo", "EtqSTCST", "EtqSTValor", "LinhaST", "EtqDetSTCST", "EtqDetSTValor", "EtqTotSTValor"},
         "EtqSTTitulo"},
    };
    double largura = 0;
    for (const auto& g : grupos) {
        for (const char* o : g.objetos) {
            // Shapes and labels are looked up by different methods, and the prefix "Linha" tells
            // which one a name needs.
            if (std::string(o).starts_with("Linha")) Rep()->ShapeByName(o)->Visible = g.ligado;
            else Rep()->LabelByName(o)->Visible = g.ligado;
        }
        // The 4 is the gap PosicionarColunas leaves after a column: two chosen columns 40 and 60
        // wide take 44 + 64 = 108.
        if (g.ligado) largura += Rep()->LabelByName(g.medido)->Width + 4;
    }
    // 413 is the room for the optional columns; document key, date, receipts, base, quantity and
    // the PIS and COFINS figures are not in the sum, as they cannot be switched off. Exactly 413
    // still passes. The check comes before a column is moved.
    if (largura > 413)
        throw Exception("Espaço insuficiente para geração dos dados. Selecione menos opções no parâmetro \"Gerar Dados\".");
    PosicionarColunas();
}

void TfrPisCofinsByProduct::PosicionarColunas() {
    TnrwReport* r = Rep();
    auto L = [r](const char* n) { return r->LabelByName(n); };
    // The title spans its block from the left edge of the CST to the right edge of the last column
    // shown, the type if chosen, else the value. It is measured before the loop below moves the
    // columns, and the rules under the titles take their width from it.
    L("EtqPISTitulo")->Width = FGerarTipoDebCredPIS ? L("EtqTipoPIS")->Left + L("EtqTipoPIS")->Width - L("EtqPISCST")->Left
                                                    : L("EtqPISValor")->Left + L("EtqPISValor")->Width - L("EtqPISCST")->Left;
    L("EtqCOFINSTitulo")->Width =
        FGerarTipoDebCredCOFINS ? L("EtqTipoCOFINS")->Left + L("EtqTipoCOFINS")->Width - L("EtqCOFINSCST")->Left
                                : L("EtqCOFINSValor")->Left + L("EtqCOFINSValor")->Width - L("EtqCOFINSCST")->Left;
    // The first visible column starts at 30. Later a pos of 0 means "not yet known" and is worked
    // out from the column placed last.
    double pos = 30;
    for (std::size_t i = 0; i < kPosicoes.size(); ++i) {
        // pos is 0 only right after a column was placed, so the entry before this one is that
        // column. A hidden column keeps the pos it found: with a column at 30 and 50 wide, the
        // next place is 84, and if the following entry is hidden the one after it goes to 84.
        if (pos == 0) {
            const TnpqLabel* antes = L(kPosicoes[i - 1].Cabecalho);
            pos = antes->Left + antes->Width + 4;
        }
        const TPosicaoColuna& c = kPosicoes[i];
        if (!L(c.Cabecalho)->Visible) continue;
        for (const char* o : c.Companheiros) {
            if (std::string(o).starts_with("Linha")) {
                TnpqShape* linha = r->ShapeByName(o);
                linha->Left = pos;
                // The rules of PIS and COFINS are drawn 6 shorter than their titles, whose width
                // was set above and changes with the type column.
                if (std::string(o) == "LinhaPIS") linha->Width = L("EtqPISTitulo")->Width - 6;
                if (std::string(o) == "LinhaCOFINS") linha->Width = L("EtqCOFINSTitulo")->Width - 6;
            } else {
                L(o)->Left = pos;
            }
        }
        L(c.Cabecalho)->Left = pos;
        L(c.Detalhe)->Left = pos;
        pos = 0;
    }
}

// ---------------------------------------------------------------- loads

std::string TfrPisCofinsByProduct::CondicaoComum(TVariantArray& valores) const {
    // Builds the text of the conditions and, in the same order, pushes the values of those that
    // are bound. A caller that adds a bound condition of its own must append its text and its
    // value after this call, as CarregarDadosAgrupamento does with pDacon.
    std::string c;
    if (!Trim(FCodigoEstab).empty()) c += FilterInterval("L.CODIGOESTAB", FCodigoEstab, tiNumero, true, 3);
    if (!Trim(FCodigoProduto).empty()) c += FilterInterval("LPC.CODIGOPRODUTO", FCodigoProduto, tiNumero, true, 3);
    // Classifications are texts and are passed as bound values through valores; the numeric lists
    // above and below go into the SQL by FilterInterval.
    if (!FClassificacaoFiscal.empty())
        c += FilterIntervalMarcado("P.CODIGONCM", FClassificacaoFiscal, "pNCM", valores, true) + " ";
    // A line must match in both CSTs.
    if (!FCodigoCST.empty())
        c += FilterInterval("LPC.CDSITUATRIBUTPIS", FCodigoCST, tiNumero, true) + " " +
             FilterInterval("LPC.CDSITUATRIBUTCOFINS", FCodigoCST, tiNumero, true) + " ";
    if (!FCFOP.empty()) c += FilterInterval("LPC.CODIGOCFOP", FCFOP, tiNumero, true) + " ";
    // A line remains when its COFINS or its PIS type matches.
    const std::string& tipos = FTipoMovimento == 1 ? FTipoCredito : FTipoMovimento == 2 ? FTipoDebito : std::string();
    if (!tipos.empty()) {
        const std::string col = "LPC." + TipoMovimento();
        // The two halves are asked for without a leading "and", as they stand inside one bracket;
        // without the bracket the "or" would undo the conditions before it. Each half is given
        // valores, so the values follow the order of the text.
        c += " and (" + FilterIntervalMarcado(col, tipos, "pTipo", valores, false) + " or   " +
             FilterIntervalMarcado(col + "PIS", tipos, "pTipo", valores, false) + ")";
    }
    return c;
}

void TfrPisCofinsByProduct::Carregar(const std::string& sql, const TVariantArray& valores) {
    // The rows go to a file as the query gives them; the walk reads them
    // back in the order they were written (no index).
    curLctoProduto.reset();
    // The earlier dataset has been released above, so its file can be replaced; the new file must
    // exist before the query, which writes its rows to it by name.
    FArquivo = std::make_unique<Nutildb::TArquivoTemporario>("piscofins");
    auto ds = Nutildb::ConsultarEmArquivo(ConexaoPadrao(), sql, valores, FArquivo->Nome);
    curLctoProduto = std::move(ds);
    // The fields of the new dataset are other objects than those of the previous one, so the map
    // is filled again before a row is read.
    FMapLctos->Mapear(*curLctoProduto);
}

void TfrPisCofinsByProduct::CriarCursorLctoInvalido(int m) {
    std::string sql = Formatar(kLctoInvalido, {m == 1 ? "ENT" : "SAI"});
    const std::string estab = Trim(GetParams()->GetValues("pCodigoEstab"));
    if (!estab.empty()) sql += FilterInterval("L.CODIGOESTAB", estab, tiNumero, true, 1);
    TnClientDataSetPtr ds = Nutildb::ExecutarSQL(sql, ValoresBase(), true, true, -1, "", nullptr, true);
    TField* chave = ds->FieldByName("CHAVELCTOFIS");
    // The keys go into a set, so the listing can ask for each line's document without another
    // query. Two branches are not told apart here: the key alone decides.
    for (ds->First(); !ds->Eof(); ds->Next()) CurLctoInvalido.insert(chave->AsLargeInt());
}

// Serves model 1 and the ungrouped models 2 and 3. The text grows in the order SQL demands: select
// and joins, conditions, grouping, order.
void TfrPisCofinsByProduct::CarregarDados2() {
    TVariantArray valores = ValoresBase();
    const std::string es = FTipoMovimento == 1 ? "ENT" : "SAI";
    // Called before the text is put together, because it also completes valores, which must be
    // whole when Carregar binds them.
    const std::string c = CondicaoComum(valores);
    std::string sql;
    if (FModelo == 1) {
        sql = Formatar(std::string(kSelectAnalitico) + kFrom, {es, IntToStr(FTipoMovimento), TipoMovimento()}) + c;
    } else {
        sql = Formatar(std::string(kSelectSintetico) + kFrom, {es}) + c + kGrupoSintetico;
    }
    // pOrdenar outside 1 to 3 orders nothing.
    const std::string ordem = OrdenarCampos();
    if (!ordem.empty()) sql += " ORDER BY " + ordem;
    Carregar(sql, valores);
}

std::string TfrPisCofinsByProduct::OrdenarCampos() const {
    // The branch comes first and then the product's reference, so a product moved in two branches
    // has a header and a total in each, unless no other product's line is listed between them.
    if (FModelo == 1) return " L.CODIGOESTAB, P.REFERENPRODUTO, L.DATALCTOFIS, CHAVELCTOFIS";
    switch (FOrdenar) {
        // Model 3 shares the synthetic select but does not use the reference for its order; with
        // pOrdenar 1 it sorts by product code.
        case 1: return FUsarReferenciaProduto && FModelo != 3 ? "P.REFERENPRODUTO" : "P.CODIGOPRODUTO";
        case 2: return "P.DESCRPRODUTO";
        case 3: return "P.CODIGONCM";
        default: return "";
    }
}

void TfrPisCofinsByProduct::CarregarDadosAgrupamento() {
    TVariantArray valores = ValoresBase();
    const std::string es = FTipoMovimento == 1 ? "ENT" : "SAI";
    // Two arguments here, with the type column as marker 1, as the grouping texts expect; the
    // analytic select needs three.
    const std::vector<std::string> args = {es, TipoMovimento()};
    std::string c = CondicaoComum(valores);
    // Without detailed products the rows are limited to products whose DACON is 1. The value is
    // pushed after those of CondicaoComum because its marker stands after theirs.
    if (!FDetalharProdutos) {
        c += " AND P.DACON = :pDacon";
        valores.push_back(Variant("1"));
    }
    const bool m2 = FModelo == 2;
    // Select, sums and joins are formatted in one piece and the GROUP BY in another, with the
    // conditions between them unformatted. The HAVING must stand between GROUP BY and ORDER BY.
    // OrdenarCamposAgrupamento is not empty here, since this load runs only with at least one
    // grouping chosen, so a comma may follow it.
    std::string sql = Formatar(std::string(m2 ? kSelectAgrupamento2 : kSelectAgrupamento3) + kSomasAgrupamento + kFrom, args) +
                      c + Formatar(std::string(m2 ? kGrupoAgrupamento2 : kGrupoAgrupamento3) + kChavesAgrupamento, args) +
                      (FValorZerado ? "" : kComValorAgrupado) + " ORDER BY " + OrdenarCamposAgrupamento();
    if (m2) sql += ", P.REFERENPRODUTO ";
    if (FOrdenar != 3) sql += ", P.CODIGONCM ";
    // Then the rest of the grouping's keys, so that two rows of one product
    // print in one order on every database.
    std::vector<std::string> ordem;
    // 10 is the length of " ORDER BY " with its blanks; rfind finds the last one, the order just
    // appended. What follows is cut at the commas to learn which keys are already in it.
    for (const auto& k : Nutil::StrToStrArray(sql.substr(sql.rfind(" ORDER BY ") + 10), ","))
        ordem.push_back(Trim(k));
    const std::string tipo = TipoMovimento();
    std::vector<std::string> chaves = {"L.CODIGOESTAB", "P.CODIGONCM", "P.DACONTIPORECEITA", "LPC." + tipo, "LPC." + tipo + "PIS",
                                       "LPC.CDSITUATRIBUTPIS", "LPC.CDSITUATRIBUTCOFINS", "LPC.ALIQPIS",
                                       "LPC.ALIQCOFINS", "LPC.CODIGOCFOP", "LPC.Quantidade"};
    if (m2) chaves.insert(chaves.begin() + 1, {"P.CODIGOPRODUTO", "P.REFERENPRODUTO", "P.DESCRPRODUTO"});
    // Appends the keys still missing and repeats none. In model 2 grouped by CFOP with pOrdenar 1
    // the order begins with branch, CFOP, reference and NCM; product code, description and the
    // other keys are then added behind them.
    for (const auto& k : chaves)
        if (std::find(ordem.begin(), ordem.end(), k) == ordem.end()) sql += ", " + k + " ";
    Carregar(sql, valores);
}

// The fields stand in the order in which ImprimirAgrupamento declares its groups: CST, CFOP, type,
// rate. If the two differed, a group would be closed and opened again for rows that belong
// together.
std::string TfrPisCofinsByProduct::OrdenarCamposAgrupamento() const {
    std::vector<std::string> campos;
    if (FAgruparRegistrosCst) campos.push_back("LPC.CDSITUATRIBUTPIS");
    if (FAgruparRegistrosNat) campos.push_back("LPC.CODIGOCFOP");
    if (FAgruparRegistrosCredDeb) campos.push_back("LPC." + TipoMovimento());
    if (FAgruparRegistrosAlq) campos.push_back("LPC.ALIQPIS");
    if (FOrdenar == 2 && FModelo != 3) campos.push_back("P.DESCRPRODUTO");
    if (FOrdenar == 3) campos.push_back("P.CODIGONCM");
    std::string out;
    for (const auto& f : campos) out += (out.empty() ? "" : ", ") + f;
    // The branch goes ahead of the grouping fields, so a model 2 listing goes through one branch
    // after another and announces each as it comes.
    return out.empty() ? out : "L.CODIGOESTAB," + out;
}

// ---------------------------------------------------------------- listings

template <class F>
void TfrPisCofinsByProduct::Movimento(int m, F passos) {
    // A fresh map for each movement, with nothing bound until Carregar fills it.
    FMapLctos = std::make_unique<TMapLcto>();
    // Registered before the steps run, so the movement's state is cleared on leaving the method by
    // any way, an exception in a query or a section included, and also when the movement was not
    // chosen.
    auto fim = AoSair([this] { FMovimento.Encerrar(); });
    // Must be set before VerificarMovimento, which answers for the movement held in this member.
    FTipoMovimento = m;
    if (VerificarMovimento()) passos();
}

void TfrPisCofinsByProduct::ListarAnaliticoEntradaSaida(int m) {
    Movimento(m, [this, m] {
        // The documents to leave out have to be known before the first line is considered; the
        // synthetic and grouped listings do not fill this set.
        CriarCursorLctoInvalido(m);
        QuebrarPagina();
        CarregarDados2();
        ImprimirTipoMovimento();
        ImprimirDadosAnalitico();
    });
}

void TfrPisCofinsByProduct::ListarSinteticoEntSai(int m) {
    Movimento(m, [this] {
        QuebrarPagina();
        // The movement's heading is printed before the load, so it appears even when the query
        // brings no rows.
        ImprimirTipoMovimento();
        CarregarDados2();
        ImprimirSintetico();
    });
}

void TfrPisCofinsByProduct::ListarAgrupamentoEntradaSaida(int m) {
    Movimento(m, [this] {
        QuebrarPagina();
        DeterminarAgrupamento();
        ImprimirTipoMovimento();
        CarregarDadosAgrupamento();
        ImprimirAgrupamento();
    });
}

void TfrPisCofinsByProduct::ImprimirDadosAnalitico() {
    TMapLcto& m = *FMapLctos;
    const bool entrada = FTipoMovimento == 1;
    TnTotalizador t(curLctoProduto.get());
    // true because the analytic select brings the document's line value, which the product and
    // movement totals add up as currency.
    DeclararTotais(t, true);
    // A product run: the listed lines of one product with no listed line of
    // another between them; its header before the first line, its total
    // after the last.
    t.Grupo(
        "Produto", m.CODIGOPRODUTO,
        [this, &m] {
            RepParam("RDescProduto", S(m.CODIGOPRODUTO) + " - " + S(m.DESCRPRODUTO));
            RepPrintSection(24);
        },
        [this, &t] { ImprimirLinhaTotal(t.Totais(t.Nivel()), "*** Total Produto", false); });
    // A line is listed when its values do not cancel out and its document is not in the set. Lines
    // turned down here reach neither the totals nor the closing tables.
    auto listar = [this, &m] {
        return ImprimirZerado() && !CurLctoInvalido.count(m.CHAVELCTOFIS ? m.CHAVELCTOFIS->AsLargeInt() : 0);
    };
    // The walk works on listed lines, so a product's run closes on its last listed line even if
    // others of the product follow that are left out.
    PercorrerListadas(t, *curLctoProduto, listar, [&] {
        RepParam("RNrLcto", S(m.CHAVELCTOFIS));
        RepParam("RDataLcto", S(m.DATALCTOFIS));
        RepParam("REspecie", S(m.ESPECIENF));
        RepParam("RCSTCofins", Cst(S(m.CDSITUATRIBUTCOFINS)));
        RepParam("RCSTPIS", Cst(S(m.CDSITUATRIBUTPIS)));
        const std::string sub = S(m.SUBSERIENF);
        // Series "1" with subseries "2" is shown as "1/2"; without a subseries the bare series
        // stands.
        RepParam("RSerie", sub.empty() ? S(m.SERIENF) : S(m.SERIENF) + "/" + sub);
        RepParam("RReferencia", S(m.REFERENPRODUTO));
        RepParam("RNCM", S(m.CODIGONCM));
        RepParam("RCodigoProduto", S(m.CODIGOPRODUTO));
        RepParam("RNumero", S(m.NUMERONF));
        RepParam("RPessoa", S(m.CODIGOPESSOA));
        RepParam("RBaseCalculo", Valor(N(m.BASECALCULOPISCOFINS)));
        RepParam("RReceita", Valor(N(m.RECEITAPISCOFINS)));
        RepParam("RCFOP", m.CODIGOCFOP && !m.CODIGOCFOP->IsNull() ? Nfissfuncoes_u::FormatarCFOP(I(m.CODIGOCFOP)) : "");
        RepParam("RAliqICMS", Valor(N(m.ALIQICMS)));
        RepParam("RAliqPIS", Aliquota(N(m.ALIQPIS)));
        RepParam("RAliqCOFINS", Aliquota(N(m.ALIQCOFINS)));
        // The line shows the tax rounded to the cent, while the totals add the unrounded field:
        // two lines of 1.004 print as 1.00 each and total 2.008, printed as 2.01.
        RepParam("RValorPIS", Arredondado(N(m.VALORPIS)));
        RepParam("RValorCOFINS", Arredondado(N(m.VALORCOFINS)));
        RepParam("RQuantidade", Aliquota(N(m.Quantidade)));
        RepParam("RFrete", Valor(N(m.VLRFRETE)));
        RepParam("RDespesas", Valor(N(m.VALORDESPESA)));
        RepParam("RDesconto", Valor(N(m.VALORDESCONTO)));
        // An absent CST is tested for before Cst pads it, so that it stays blank and does not look
        // like a code of zeros.
        RepParam("RCSTIPI", m.CSTIPI && !m.CSTIPI->IsNull() ? Cst(S(m.CSTIPI)) : "");
        RepParam("RCSTST", m.CSTSTICMS && !m.CSTSTICMS->IsNull() ? Cst(S(m.CSTSTICMS)) : "");
        RepParam("RValorIPI", Valor(N(m.VALORIPI)));
        RepParam("RValorST", Valor(N(m.VALORSUBTRIBUT)));
        // One of the two columns is bound, by the movement; the other is null in the map.
        RepParam("RTipoDebCredPIS", S(entrada ? m.TIPOCREDITOPIS : m.TIPODEBITOPIS));
        RepParam("RTipoDebCredCOFINS", S(entrada ? m.TIPOCREDITO : m.TIPODEBITO));
        // Adds the current row to the closing tables, and must therefore run while the walk still
        // stands on it.
        GerarTotalizacao();
        RepPrintSection(12);
    });
    // The movement's total goes with the closing tables: both are printed once a listed line has
    // put something into one of them.
    if (!FTotalizacao.Vazia()) {
        ImprimirTotalMovimento(t.TotaisGerais());
        ImprimirTotalizacao();
    }
}

void TfrPisCofinsByProduct::ImprimirSintetico() {
    TMapLcto& m = *FMapLctos;
    TnTotalizador t(curLctoProduto.get());
    // false because this select has no VALORTOTAL; the column stays in place and adds zeros, so
    // the positions of TColunaTotal hold.
    DeclararTotais(t, false);
    // Each movement announces its first branch.
    if (FModelo == 2) t.Grupo("Filial", m.CODIGOESTAB, [this] { ImprimirQuebraFilial(); });
    // The rows are already summed by product, so the zero test falls on a product's total in a
    // branch and not on its single lines.
    PercorrerListadas(t, *curLctoProduto, [this] { return ImprimirZerado(); }, [&] {
        RepParam("RDescricao", S(m.REFERENPRODUTO) + "   " + S(m.CODIGONCM) + "   " + S(m.DESCRPRODUTO) + " ");
        RepParam("RReceita", Valor(N(m.RECEITAPISCOFINS)));
        RepParam("RBaseCalculo", Valor(N(m.BASECALCULOPISCOFINS)));
        RepParam("RValorCOFINS", Arredondado(N(m.VALORCOFINS)));
        RepParam("RValorPIS", Arredondado(N(m.VALORPIS)));
        RepParam("RQuantidade", Aliquota(N(m.Quantidade)));
        RepParam("RFrete", Valor(N(m.VLRFRETE)));
        RepParam("RDespesas", Valor(N(m.VALORDESPESA)));
        RepParam("RDesconto", Valor(N(m.VALORDESCONTO)));
        RepParam("RValorIPI", Valor(N(m.VALORIPI)));
        RepParam("RValorST", Valor(N(m.VALORSUBTRIBUT)));
        RepPrintSection(23);
    });
    // Printed once for the movement, with the sums of the rows listed above, and with zeros when
    // there were none.
    ImprimirTotalProdutoSintetico(t.TotaisGerais());
}

void TfrPisCofinsByProduct::ImprimirAgrupamento() {
    TMapLcto& m = *FMapLctos;
    // Depth of indentation of the CFOP, type and rate headings; the CST heading stands at 0. With
    // CST, CFOP and rates chosen, LN and LD are 2 and LA is 3, so a rate heading is indented by 9
    // blanks. With CFOP alone LN is 1, which gives 3.
    const int LN = (FAgruparRegistrosCst ? 1 : 0) + (FAgruparRegistrosNat ? 1 : 0);
    const int LD = LN + (FAgruparRegistrosCredDeb ? 1 : 0);
    const int LA = LD + (FAgruparRegistrosAlq ? 1 : 0);
    TField* tipo = curLctoProduto->FindField(TipoMovimento());
    std::string prefixo;
    // prefixo stays as the last heading set it, and the lines and subtotals below are indented by
    // it. A heading of depth 0 leaves it alone: with CST as the only grouping it remains empty,
    // otherwise the deeper headings that follow set it.
    auto cabecalho = [this, &prefixo](int nivel, const std::string& legenda) {
        if (nivel > 0) prefixo = std::string(static_cast<std::size_t>(3 * nivel), ' ');
        RepParam("pAgrupar", (nivel > 0 ? prefixo : std::string()) + legenda);
        RepPrintSection(20);
    };
    // The branch line is no group of the grouping: a branch that changes
    // leaves the groups open. Each movement announces its first branch.
    TnTotalizador filiais(curLctoProduto.get());
    if (FModelo == 2) filiais.Grupo("Filial", m.CODIGOESTAB, [this] { ImprimirQuebraFilial(); });

    TnTotalizador t(curLctoProduto.get());
    // Receipts, base, PIS and COFINS become columns 0 to 3, the positions from which
    // ImprimirTotalizacaoAgrupamento prints.
    for (TField* f : {m.RECEITAPISCOFINS, m.BASECALCULOPISCOFINS, m.VALORPIS, m.VALORCOFINS}) t.Coluna("", f);
    // Counts the lines of a group by adding 1 for each; linhas keeps the column's index for the
    // test on subtotals.
    const int linhas = t.Coluna("", [] { return 1.0; });
    // The grouping of each level, outermost first (-1: silent); the rate pair
    // is two levels, the PIS rate's silent, so that a change of either opens
    // a rate group.
    std::vector<int> niveis;
    // A group closing with enough lines (three for CST, CFOP and type, two
    // for a rate) gives a subtotal; at most one a line: that of the
    // outermost group that closes there with enough.
    auto basta = [&](int nivel) {
        // niveis runs parallel to the groups of t: each push below goes with one call of Grupo, in
        // the same order. A group added without its push would make this read the wrong grouping.
        const int n = niveis[static_cast<std::size_t>(nivel)];
        return n >= 0 && t.Total(nivel, linhas) >= (n == naAliquota ? 2 : 3);
    };
    auto subtotal = [&] {
        const int nivel = t.Nivel();
        if (!basta(nivel)) return;
        // Looks from the outermost group inwards. If a CFOP group of three lines ends on the same
        // line as its CST group, which then has three or more, the CFOP's subtotal is held back
        // and the CST's alone is printed.
        for (int fora = 0; fora < nivel; ++fora)
            if (t.Fechando(fora) && basta(fora)) return;
        // The CST heading is not indented, so its subtotal is not either, although prefixo may
        // still hold the indentation of a deeper group.
        ImprimirTotalizacaoAgrupamento(niveis[static_cast<std::size_t>(nivel)] == naCST ? std::string() : prefixo,
                                       t.Totais(nivel));
    };
    if (FAgruparRegistrosCst) {
        // The group goes by the PIS CST, the field by which the query sorts; the COFINS CST is
        // shown on the lines but opens no group.
        niveis.push_back(naCST);
        t.Grupo("CST", m.CDSITUATRIBUTPIS,
                [&, cabecalho] { cabecalho(0, RetornaCst(Cst(S(m.CDSITUATRIBUTPIS)))); }, subtotal);
    }
    if (FAgruparRegistrosNat) {
        niveis.push_back(naCFOP);
        t.Grupo(
            "CFOP", m.CODIGOCFOP,
            [&, cabecalho] {
                // The description is asked for with the row's branch, since a CFOP may be
                // described differently from branch to branch.
                const std::string d = DescricaoCFOP(I(m.CODIGOESTAB), I(m.CODIGOCFOP));
                cabecalho(LN, Nfissfuncoes_u::FormatarCFOP(I(m.CODIGOCFOP)) + (d.empty() ? "" : " - " + d));
            },
            subtotal);
    }
    if (FAgruparRegistrosCredDeb) {
        niveis.push_back(naDebCred);
        t.Grupo(
            "Tipo", tipo,
            [&, cabecalho] {
                const std::string d = DescricaoTabelaSped(S(tipo));
                cabecalho(LD, S(tipo) + (d.empty() ? "" : " - " + d));
            },
            subtotal);
    }
    if (FAgruparRegistrosAlq) {
        // The -1 stands for the PIS rate's own level and makes basta refuse it a subtotal; the
        // pair's heading and subtotal come from the COFINS level inside it.
        niveis.push_back(-1);
        t.Grupo("", m.ALIQPIS);
        niveis.push_back(naAliquota);
        t.Grupo(
            "Alíquota", m.ALIQCOFINS,
            [&, cabecalho] {
                cabecalho(LA, "Alíquota de " + FormatFloat("#,####0.0000", N(m.ALIQPIS)) + "% PIS e " +
                                  FormatFloat("#,####0.0000", N(m.ALIQCOFINS)) + "% COFINS");
            },
            subtotal);
    }
    // No filter here: rows that add up to 0 were already dropped by the query's HAVING, unless
    // pValor asked for them.
    Percorrer(
        t, *curLctoProduto,
        [&] {
            RepParam("pAgruparProduto", FModelo == 2 ? prefixo + "   " + S(m.REFERENPRODUTO) + "  " + S(m.CODIGONCM) + " " +
                                                           " " + S(m.DESCRPRODUTO)
                                                     : prefixo + "   " + S(m.CODIGONCM));
            RepParam("pAgruparSped", S(tipo));
            // The CFOP column is filled when the lines are grouped by CFOP and stays blank
            // otherwise.
            RepParam("pAgruparCFOP", FAgruparRegistrosNat ? prefixo + S(m.CODIGOCFOP) : std::string());
            RepParam("pAgruparReceita", Valor(N(m.RECEITAPISCOFINS)));
            RepParam("pAgruparBase", Valor(N(m.BASECALCULOPISCOFINS)));
            RepParam("pAgruparPisCst", Cst(S(m.CDSITUATRIBUTPIS)));
            RepParam("pAgruparCofinsCst", Cst(S(m.CDSITUATRIBUTCOFINS)));
            RepParam("pAgruparPisAliq", FormatFloat("#,####0.0000", N(m.ALIQPIS)));
            RepParam("pAgruparCofinsAliq", FormatFloat("#,####0.0000", N(m.ALIQCOFINS)));
            RepParam("pAgruparPisValor", Arredondado(N(m.VALORPIS)));
            RepParam("pAgruparCofinsValor", Arredondado(N(m.VALORCOFINS)));
            RepPrintSection(22);
            GerarTotalizacao();
        },
        [&filiais] { filiais.Abrir(); });
    if (!FTotalizacao.Vazia()) ImprimirTotalizacao();
}

void TfrPisCofinsByProduct::ImprimirTotalizacaoAgrupamento(const std::string& prefixo, const TnDoubleArray& t) {
    const std::vector<const char*> rotulos = {"pAgruparProduto", "pAgruparReceita", "pAgruparBase", "pAgruparPisValor",
                                              "pAgruparCofinsValor"};
    // Subtotals use section 22, the one of the detail lines, so the bold face must go on before it
    // is printed and off afterwards; AoSair takes it off even if the section throws, and the next
    // detail line is plain again.
    Negrito(rotulos, true);
    auto fim = AoSair([&] { Negrito(rotulos, false); });
    // The report parameters still hold the values of the last detail line, which would otherwise
    // show up in the subtotal.
    for (const char* v : {"pAgruparSped", "pAgruparCFOP", "pAgruparPisCst", "pAgruparCofinsCst", "pAgruparPisAliq",
                          "pAgruparCofinsAliq"})
        RepParam(v, "");
    RepParam("pAgruparProduto", prefixo + "    **** Totalização");
    RepParam("pAgruparReceita", Valor(t[0]));
    RepParam("pAgruparBase", Valor(t[1]));
    RepParam("pAgruparPisValor", Arredondado(t[2]));
    RepParam("pAgruparCofinsValor", Arredondado(t[3]));
    RepPrintSection(22);
}

// ---------------------------------------------------------------- totals

void TfrPisCofinsByProduct::DeclararTotais(TnTotalizador& t, bool comTotal) const {
    const TMapLcto& m = *FMapLctos;
    // In the order of TColunaTotal. A field the load lacks is null here and adds 0, so the
    // synthetic and analytic listings can share this method.
    const TField* const campos[tcColunas] = {m.Quantidade,    m.RECEITAPISCOFINS, m.BASECALCULOPISCOFINS,
                                             m.VALORPIS,      m.VALORCOFINS,      comTotal ? m.VALORTOTAL : nullptr,
                                             m.VLRFRETE,      m.VALORDESPESA,     m.VALORDESCONTO,
                                             m.VALORIPI,      m.VALORSUBTRIBUT};
    // The field's pointer is copied into the function, which is called later for each row; the
    // dataset has to live as long as the totalizer.
    for (const TField* f : campos) t.Coluna("", [f] { return N(f); });
    // The document's values are added in units of 1/10000: a sum of 0.1 and a value of 0.2 become
    // 1000 + 2000 = 3000 and return as 0.3, so binary fractions do not pile up over many lines.
    t.Acumular(tcTotal, [](double soma, double v) { return DeMoeda(Moeda(soma) + Moeda(v)); });
}

void TfrPisCofinsByProduct::ImprimirTotais(const TnDoubleArray& t, bool arredondar) {
    auto v = [arredondar](double x) { return arredondar ? Arredondado(x) : Valor(x); };
    // The analytic totals round the quantity to two places and show it in the company's mask; the
    // synthetic total shows it with four decimals, as its lines do.
    RepParam("RQuantidade", arredondar ? FormatFloat(FMascaraQtde, Nutil::RoundValor(t[tcQuantidade], 2))
                                       : Aliquota(t[tcQuantidade]));
    RepParam("RBaseCalculo", v(t[tcBase]));
    RepParam("RVlrImposto", v(0));
    // PIS and COFINS are rounded to the cent in both listings; for the other amounts arredondar
    // decides.
    RepParam("RValorCOFINS", Arredondado(t[tcCofins]));
    RepParam("RValorPIS", Arredondado(t[tcPis]));
    RepParam("RReceita", v(t[tcReceita]));
    RepParam("RFrete", v(t[tcFrete]));
    RepParam("RDespesas", v(t[tcDespesas]));
    RepParam("RDesconto", v(t[tcDesconto]));
    RepParam("RValorIPI", v(t[tcIpi]));
    RepParam("RValorST", v(t[tcST]));
}

void TfrPisCofinsByProduct::ImprimirTotalMovimento(const TnDoubleArray& t) {
    ImprimirLinhaTotal(t, FTipoMovimento == 1 ? "Total de Entradas" : "Total de Saídas", true);
}

void TfrPisCofinsByProduct::ImprimirLinhaTotal(const TnDoubleArray& t, const std::string& legenda, bool negrito) {
    ImprimirTotais(t, true);
    TnpqLabel* d = Rep()->LabelByName("etiDescricao");
    d->Left = RetornaTabulacao(0);
    d->Width = 300;
    // The movement's total in bold.
    const std::vector<const char*> rotulos =
        negrito ? std::vector<const char*>{"etiDescricao2", "EtqTotReceita", "EtqTotBaseCalc", "EtqTotFrete",
                                           "EtqTotDespesas", "EtqTotDesconto", "EtqTotPISValor", "EtqTotCOFINSValor",
                                           "EtqTotIPIValor", "EtqTotSTValor"}
                : std::vector<const char*>{};
    // For a product's total the list is empty and nothing changes; for the movement's total the
    // labels go bold until the inner block ends.
    Negrito(rotulos, true);
    {
        auto fim = AoSair([&] { Negrito(rotulos, false); });
        RepParam("RDescricao", legenda);
        RepParam("RTotal", Valor(t[tcTotal]));
        // The block ends right after the section, so the bold face is off before the blank line
        // that follows. That blank line is printed even when pEHPISCOFINS keeps the total itself
        // back.
        if (PodeImprimirTotal()) RepPrintSection(15);
    }
    LinhaEmBranco();
}

void TfrPisCofinsByProduct::ImprimirTotalProdutoSintetico(const TnDoubleArray& t) {
    ImprimirTotais(t, false);
    TnpqLabel* d = Rep()->LabelByName("etiDescricao");
    d->Left = RetornaTabulacao(0);
    d->Width = 300;
    RepParam("RDescricao", "Total Produto");
    LinhaEmBranco();
    // The same section as the synthetic detail lines, whose parameters ImprimirTotais has just
    // overwritten with the totals, apart from the description set above.
    if (PodeImprimirTotal()) RepPrintSection(23);
    LinhaEmBranco();
}

void TfrPisCofinsByProduct::Negrito(const std::vector<const char*>& rotulos, bool negrito) {
    // Sets the face on the shared label itself, so whoever turns it on must turn it off again; a
    // name the layout lacks must not be passed.
    for (const char* r : rotulos) Rep()->LabelByName(r)->Font.Bold = negrito;
}

// ---------------------------------------------------------------- break lines

void TfrPisCofinsByProduct::QuebrarPagina() {
    // The movement's text is set before the page is ended, so that a page begun by the break can
    // already show it. The break comes ahead of the exits alone, the second movement in order.
    RepParam("pDescrTipo", FTipoMovimento == 1 ? " - Entrada" : " - Saída");
    if (FQuebraPorMovimento && FTipoMovimento == 2) RepEndOfPage(true);
}

void TfrPisCofinsByProduct::ImprimirTipoMovimento() {
    // RQuebra and section 10 also serve the branch line, so the text has to be set right before
    // each printing.
    RepParam("RQuebra", FTipoMovimento == 1 ? "- Entradas" : "- Saídas");
    RepPrintSection(10);
}



void TfrPisCofinsByProduct::ImprimirQuebraFilial() {
    // With a single branch chosen there is nothing to tell apart, and the line is left out along
    // with its blanks.
    if (!MultiplaSelecaoFilial()) return;
    if (FModelo == 2) LinhaEmBranco();
    RepParam("RQuebra", "Filial: " + DescricaoFilial(I(FMapLctos->CODIGOESTAB)));
    if (FModelo != 1) RepPrintSection(10);
    LinhaEmBranco();
}

// ---------------------------------------------------------------- closing tables

void TfrPisCofinsByProduct::GerarTotalizacao() {
    // Called once for each printed line. The same line goes into every kind chosen, so the tables
    // are separate views of the same amounts and must not be added together.
    const TMapLcto& m = *FMapLctos;
    if (FTotalizarCST) {
        GerarTotalizacaoCds(ttCstPIS, m.CDSITUATRIBUTPIS);
        GerarTotalizacaoCds(ttCstCOFINS, m.CDSITUATRIBUTCOFINS);
    }
    if (FTotalizarCFOP) GerarTotalizacaoCds(ttCFOP, m.CODIGOCFOP);
    if (FTotalizarDebCred && (FTipoMovimento == 1 || FTipoMovimento == 2)) {
        const bool e = FTipoMovimento == 1;
        // PIS and COFINS types are distinct columns and kinds, since one line may carry a
        // different type for each tax.
        GerarTotalizacaoCdsDebCred(ttDebCredPIS, e ? m.TIPOCREDITOPIS : m.TIPODEBITOPIS);
        GerarTotalizacaoCdsDebCred(ttDebCredCOFINS, e ? m.TIPOCREDITO : m.TIPODEBITO);
    }
    if (FTotalizarAliq) {
        GerarTotalizacaoCds(ttAliqPIS, m.ALIQPIS);
        GerarTotalizacaoCds(ttAliqCOFINS, m.ALIQCOFINS);
    }
}

void TfrPisCofinsByProduct::GerarTotalizacaoCds(int tipo, const TField* chave) {
    const TMapLcto& m = *FMapLctos;
    // The key is the field's text, which also fixes the order of the printed rows; a missing or
    // blank value has a row of its own under the empty text.
    const std::string k = chave ? chave->AsString() : std::string();
    TnDoubleArray v(tvQuantos, 0.0);
    const double qtd = N(m.Quantidade), base = N(m.BASECALCULOPISCOFINS);
    v[tvQuantidade] = qtd;
    v[tvValorContabil] = N(m.RECEITAPISCOFINS);
    if (tipo == ttAliqPIS || tipo == ttAliqCOFINS) {
        // The rate is read back from the key's text; an empty key counts as a rate of 0 and gives
        // a tax of 0.
        const double aliquota = StrToFloatDef(k, 0);
        // A rate per unit applies to the quantity.
        if (I(m.DACONTIPORECEITA) == 10) {
            // A quantity of 100 at a rate of 0.05 gives 5.00, and the base column shows the 100.
            v[tvBaseImposto] = qtd;
            v[tvValorImposto] = qtd * aliquota;
        } else {
            // A base of 1000 at 1.65 gives 1000 * 0.0165 = 16.50. The tax here is computed from
            // the rate, not taken from VALORPIS or VALORCOFINS, and is kept as a plain amount.
            v[tvBaseImposto] = base;
            v[tvValorImposto] = base * (aliquota / 100);
        }
    } else {
        v[tvBaseImposto] = base;
    }
    // These three are stored in the units of Moeda, so the tables pass them through DeMoeda before
    // printing.
    v[tvValorPIS] = Moeda(N(m.VALORPIS));
    v[tvValorCOFINS] = Moeda(N(m.VALORCOFINS));
    v[tvValorTotal] = Moeda(N(m.VALORTOTAL));
    SomarTotalizacao(tipo, k, v);
}

void TfrPisCofinsByProduct::GerarTotalizacaoCdsDebCred(int tipo, const TField* chave) {
    const TMapLcto& m = *FMapLctos;
    TnDoubleArray v(tvQuantos, 0.0);
    v[tvQuantidade] = N(m.Quantidade);
    v[tvValorContabil] = N(m.RECEITAPISCOFINS);
    v[tvBaseImposto] = N(m.BASECALCULOPISCOFINS);
    v[tvValorTotal] = Moeda(N(m.VALORTOTAL));
    // A row by PIS type receives the PIS value and one by COFINS type the COFINS value; the other
    // stays 0, as it does not belong to that type.
    if (tipo == ttDebCredPIS) v[tvValorPIS] = Moeda(N(m.VALORPIS));
    else v[tvValorCOFINS] = Moeda(N(m.VALORCOFINS));
    SomarTotalizacao(tipo, chave ? chave->AsString() : std::string(), v);
}

void TfrPisCofinsByProduct::SomarTotalizacao(int tipo, const std::string& chave, const TnDoubleArray& valores) {
    // Kind and text together form the key, so "1" as a CST and "1" as a type never share a row.
    // The description is passed as a function and worked out from the current line, which must
    // still be the one being added.
    FTotalizacao.Somar({tipo, chave}, [&] { return DescricaoTotalizacao(tipo, chave); }, valores);
}

// A CFOP is described as its branch's, that of the line that makes the row.
std::string TfrPisCofinsByProduct::DescricaoTotalizacao(int tipo, const std::string& chave) const {
    switch (tipo) {
        case ttCstPIS:
        case ttCstCOFINS: return RetornaCst(Cst(chave));
        case ttCFOP: {
            // The key holds no branch, so one CFOP used in two branches has a single row with the
            // description of the branch that came first.
            const std::string d = DescricaoCFOP(I(FMapLctos->CODIGOESTAB), StrToIntDef(chave, 0));
            return Nfissfuncoes_u::FormatarCFOP(chave) + (d.empty() ? "" : " - " + d);
        }
        case ttDebCredPIS:
        case ttDebCredCOFINS: {
            const std::string d = DescricaoTabelaSped(chave);
            return chave + (d.empty() ? "" : " - " + d);
        }
        default:
            return "Alíquota de " + FormatFloat("0.0000", StrToFloatDef(chave, 0)) + " " +
                   (tipo == ttAliqPIS ? "% PIS" : "% COFINS");
    }
}

void TfrPisCofinsByProduct::ImprimirTotalizacao() {
    if (FTotalizarCST) {
        // The order of the tables is fixed here and does not follow that of pGerarTotalizacao. A
        // chosen table prints its heading in any case, even if it found no rows.
        ListarTotalizacaoCST("PIS");
        ListarTotalizacaoCST("COFINS");
    }
    if (FTotalizarCFOP) ListarTotalizacaoCFOP();
    if (FTotalizarDebCred) {
        ListarTotalizacaoDEBCRED("PIS");
        ListarTotalizacaoDEBCRED("COFINS");
    }
    if (FTotalizarAliq) ListarTotalizacaoALIQ();
}

void TfrPisCofinsByProduct::CabecalhoTotalizacao(const std::string& titulo, const std::string& dsc,
                                                 const std::string& impCab, const std::string& cofCab) {
    RepParam("pTotalizacao", titulo);
    RepParam("pTotalizacaoDsc", dsc);
    RepParam("pTotalizacaoImpCab", impCab);
    RepParam("pTotalizacaoCOFINSCab", cofCab);
    // The column titles of section 17 are printed between two sections 19; the parameters above
    // must be set before the first of them.
    RepPrintSection(19);
    RepPrintSection(17);
    RepPrintSection(19);
}

namespace {
// Receipts and base of a row of a closing table, under its description.
void LinhaTotalizacao(TnrwBaseDll& r, const TnTotaisPorChave::TLinha& l, const std::string& imp,
                      const std::string& cof) {
    // Takes the two tax texts ready formatted, since the tables differ in which tax they show and
    // whether it needs DeMoeda. An unused column must be passed as an empty text, or it would keep
    // the text of an earlier line.
    r.RepParam("pTotalizacaoDscIt", l.Descricao);
    r.RepParam("pTotalizacaoRec", Valor(l.Valores[tvValorContabil]));
    r.RepParam("pTotalizacaoBas", Valor(l.Valores[tvBaseImposto]));
    r.RepParam("pTotalizacaoImp", imp);
    r.RepParam("pTotalizacaoCof", cof);
    r.RepPrintSection(18);
}
}  // namespace

void TfrPisCofinsByProduct::ListarTotalizacaoCST(const std::string& t) {
    const bool pis = t == "PIS";
    CabecalhoTotalizacao("Totalização por Código da Situação Tributária " + t, "Código da Situação Tributária " + t,
                         "R$ " + t, "");
    // Asking by kind alone brings that kind's rows. PIS and COFINS have separate tables, and each
    // shows the value of its own tax in the first tax column.
    for (const auto* l : FTotalizacao.Linhas({pis ? ttCstPIS : ttCstCOFINS}))
        LinhaTotalizacao(*this, *l, Arredondado(DeMoeda(l->Valores[pis ? tvValorPIS : tvValorCOFINS])), "");
}

void TfrPisCofinsByProduct::ListarTotalizacaoCFOP() {
    CabecalhoTotalizacao("Totalização por Natureza da Operação (CFOP)", "Natureza da Operação (CFOP)", "R$ PIS",
                         "R$ COFINS");
    // The only table with both taxes side by side, as a line has one CFOP for the two.
    for (const auto* l : FTotalizacao.Linhas({ttCFOP}))
        LinhaTotalizacao(*this, *l, Arredondado(DeMoeda(l->Valores[tvValorPIS])),
                         Arredondado(DeMoeda(l->Valores[tvValorCOFINS])));
}

void TfrPisCofinsByProduct::ListarTotalizacaoDEBCRED(const std::string& t) {
    const bool pis = t == "PIS";
    CabecalhoTotalizacao("Totalização por tipo Débito/Crédito", "Totalização por tipo Débito/Crédito " + t, "R$ " + t, "");
    // The value read must match the kind: GerarTotalizacaoCdsDebCred fills one tax in a row, so
    // the other column would print zero.
    for (const auto* l : FTotalizacao.Linhas({pis ? ttDebCredPIS : ttDebCredCOFINS}))
        LinhaTotalizacao(*this, *l, Arredondado(DeMoeda(l->Valores[pis ? tvValorPIS : tvValorCOFINS])), "");
}

void TfrPisCofinsByProduct::ListarTotalizacaoALIQ() {
    CabecalhoTotalizacao("Totalização por Alíquota de Pis/Cofins", "Alíquota de Pis/Cofins", "", "R$ Imposto");
    RepParam("pTotalizacaoImp", "");
    // PIS rates come first and COFINS rates after them under one heading; the row's description
    // says which tax it is. The computed tax was not stored through Moeda, so it is formatted as
    // it stands.
    for (int tipo : {ttAliqPIS, ttAliqCOFINS})
        for (const auto* l : FTotalizacao.Linhas({tipo})) LinhaTotalizacao(*this, *l, "", Valor(l->Valores[tvValorImposto]));
}

// A code the list lacks is shown as it is.
std::string TfrPisCofinsByProduct::RetornaCst(const std::string& c) {
    // Compares the first two characters of a list entry, so the code has to come padded by Cst:
    // "01" finds its entry, "1" would not. The whole entry, code and description, is returned.
    for (const auto& t : Nfissconsts::LstCSTCxPIS)
        if (t.substr(0, 2) == c) return t;
    return c;
}

NRW_REGISTRAR_CLASSE(TfrPisCofinsByProduct)
