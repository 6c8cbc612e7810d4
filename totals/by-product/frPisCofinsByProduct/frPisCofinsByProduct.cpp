// PIS/COFINS by product: receipts, base, rates and values of the product
// lines of a period, entries then exits, from the report's own SQL. Model 1
// lists every line under its product with the product's total, the
// movement's total and the closing tables; models 2 and 3 give one line per
// product (under its NCM in model 3), or, with groupings, one line per
// product or NCM under nested CST, CFOP, credit/debit type and rate groups
// with their subtotals and the closing tables.
#include <algorithm>
#include <array>
#include <map>
#include <cmath>
#include <memory>
#include <set>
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
#include "TnFormProduto.h"
#include "TnRelatorioProduto.h"
#include "TnQuebra.h"
#include "TnrwBaseDll.h"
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
    for (std::size_t i = 0; i < args.size(); ++i) t = StringReplace(t, "%" + std::to_string(i) + ":s", args[i]);
    return t;
}

const char* const kSelectAnalitico =
    "SELECT CAST('%1:s' AS VARCHAR(1)) ORIGEM, L.CODIGOEMPRESA, L.CODIGOESTAB, L.EMITENTENF, L.CDMODELO, L.DATALCTOFIS, "
    "L.CHAVELCTOFIS%0:s CHAVELCTOFIS, L.ESPECIENF, LPC.CDSITUATRIBUTCOFINS, LPC.CDSITUATRIBUTPIS, L.SUBSERIENF, "
    "L.SERIENF, L.NUMERONF, L.CODIGOPESSOA, LPC.BASECALCULOPISCOFINS, LPC.CODIGOCFOP, LPC.RECEITAPISCOFINS, LPC.ALIQPIS, "
    "LPC.VALORPIS, LPC.VALORCOFINS, ALIQCOFINS, LPC.%2:s, LPC.%2:sPIS, LP.SEQ, LP.CODIGOPRODUTO, LP.QUANTIDADE, "
    "LP.VLRFRETE, LP.VALORDESPESA, LP.VALORDESCONTO, LP.CSTIPI, LP.VALORIPI, LP.CSTSTICMS, LP.VALORSUBTRIBUT, "
    "LP.ALIQICMS, LP.VALORTOTAL, LP.BASECALCULOICMS, LP.VALORICMS, P.REFERENPRODUTO, P.DESCRPRODUTO, P.CODIGONCM, "
    "P.DACONTIPORECEITA ";

const char* const kSelectSintetico =
    "SELECT P.CODIGOPRODUTO, P.REFERENPRODUTO, P.DESCRPRODUTO, P.CODIGONCM, P.DACONTIPORECEITA, SUM(LP.QUANTIDADE) "
    "QUANTIDADE, SUM(LP.VLRFRETE) VLRFRETE, SUM(LP.VALORDESPESA) VALORDESPESA, SUM(LP.VALORDESCONTO) VALORDESCONTO, "
    "SUM(LP.VALORIPI) VALORIPI, SUM(LP.VALORSUBTRIBUT) VALORSUBTRIBUT, LPC.CODIGOESTAB, SUM(LPC.RECEITAPISCOFINS) "
    "RECEITAPISCOFINS, SUM(LPC.BASECALCULOPISCOFINS) BASECALCULOPISCOFINS, SUM(LPC.VALORPIS) VALORPIS, "
    "SUM(LPC.VALORCOFINS) VALORCOFINS ";

const char* const kGrupoSintetico =
    " GROUP BY  P.CODIGONCM,  P.REFERENPRODUTO,  P.CODIGOPRODUTO,   P.DESCRPRODUTO,  P.DACONTIPORECEITA,  "
    "LPC.CODIGOESTAB ";

const char* const kSomasAgrupamento =
    "LPC.%1:s, LPC.%1:sPIS, LPC.CDSITUATRIBUTPIS, LPC.CDSITUATRIBUTCOFINS, LPC.ALIQPIS, LPC.ALIQCOFINS, LPC.CODIGOCFOP, "
    "LPC.Quantidade, SUM(LPC.BASECALCULOPISCOFINS) VALORTOTAL,  SUM(LPC.RECEITAPISCOFINS) RECEITAPISCOFINS, "
    "SUM(LPC.BASECALCULOPISCOFINS) BASECALCULOPISCOFINS, SUM(LPC.VALORPIS) VALORPIS, SUM(LPC.VALORCOFINS) VALORCOFINS ";

const char* const kSelectAgrupamento2 =
    "select L.CODIGOEMPRESA, L.CODIGOESTAB, P.CODIGOPRODUTO, P.REFERENPRODUTO, P.DESCRPRODUTO, P.CODIGONCM, "
    "P.DACONTIPORECEITA, ";
const char* const kSelectAgrupamento3 = "select L.CODIGOEMPRESA, L.CODIGOESTAB, P.CODIGONCM, P.DACONTIPORECEITA, ";

const char* const kChavesAgrupamento =
    " LPC.%1:s,  LPC.%1:sPIS,  LPC.CDSITUATRIBUTPIS,  LPC.CDSITUATRIBUTCOFINS,  LPC.ALIQPIS,  LPC.ALIQCOFINS,  "
    "LPC.CODIGOCFOP,  LPC.Quantidade ";
const char* const kGrupoAgrupamento2 =
    " GROUP BY L.CODIGOEMPRESA,  L.CODIGOESTAB,  P.CODIGOPRODUTO,  P.REFERENPRODUTO,  P.DESCRPRODUTO,  P.CODIGONCM,  "
    "P.DACONTIPORECEITA, ";
const char* const kGrupoAgrupamento3 =
    " GROUP BY L.CODIGOEMPRESA,  L.CODIGOESTAB,  P.CODIGONCM,  P.DACONTIPORECEITA, ";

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
std::string Arredondado(double v) { return Valor(Nutil::RoundValor(v, 2)); }
std::string Aliquota(double v) { return FormatFloat("#,##0.0000", v); }
std::string Cst(const std::string& c) { return Nutil::PreencherEsquerda(c, 2, '0'); }

// Amounts the closing tables add as currency: in units of 1/10000.
double Moeda(double v) { return static_cast<double>(std::llround(v * 10000.0)); }
double DeMoeda(double v) { return v / 10000.0; }

struct TRecTotal {
    double Quantidade = 0, ValorContabil = 0, BaseImposto = 0, ValorImposto = 0, ValorPIS = 0, ValorCOFINS = 0,
           ValorTotal = 0, Frete = 0, Despesas = 0, Desconto = 0, ValorIPI = 0, ValorST = 0;
};

// The columns of the movement's rows; a column the load does not select
// stays unbound and reads as Null.
class TMapLcto {
public:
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

double N(const TField* f) { return f ? f->AsFloat() : 0.0; }
std::string S(const TField* f) { return f ? f->AsString() : std::string(); }
int I(const TField* f) { return f ? f->AsInteger() : 0; }

// The kinds of the closing table.
enum TTipoTotalizacao { ttCstPIS, ttCstCOFINS, ttCFOP, ttDebCredPIS, ttDebCredCOFINS, ttAliqPIS, ttAliqCOFINS };
// Values of a row of the closing table.
enum TValorTotalizacao { tvQuantidade, tvValorContabil, tvBaseImposto, tvValorImposto, tvValorPIS, tvValorCOFINS,
                         tvValorTotal, tvQuantos };

// The closing table: per kind, the sums of the lines by the text of their
// key, read in the text order of the keys. The row of the key of the line
// before is kept, so that a run of lines of one key converts it once.
class TTotalizacao {
public:
    struct TLinha {
        std::string Chave;
        double Numero = 0;  // the key read as a number (the rate tables')
        int Estab = 0;      // branch of the line that made the row
        std::array<double, tvQuantos> Valores{};
    };
    // The row of the line's key, made when the key first comes.
    TLinha& Linha(int tipo, const TField* campo, int estab) {
        TTipo& t = FTipos[static_cast<std::size_t>(tipo)];
        const Variant bruto = campo ? campo->Value() : Variant();
        if (!t.Ultima || !(bruto == t.UltimoBruto)) {
            const std::string chave = campo ? campo->AsString() : std::string();
            auto [it, novo] = t.Linhas.try_emplace(chave);
            if (novo) {
                it->second.Chave = chave;
                it->second.Numero = StrToFloatDef(chave, 0);
                it->second.Estab = estab;
            }
            t.Ultima = &it->second;
            t.UltimoBruto = bruto;
        }
        return *t.Ultima;
    }
    std::vector<const TLinha*> Linhas(int tipo) const {
        std::vector<const TLinha*> out;
        for (const auto& [k, l] : FTipos[static_cast<std::size_t>(tipo)].Linhas) out.push_back(&l);
        return out;
    }
    bool Vazia() const {
        return std::all_of(FTipos.begin(), FTipos.end(), [](const TTipo& t) { return t.Linhas.empty(); });
    }
    void Limpar() {
        for (auto& t : FTipos) t = TTipo{};
    }

private:
    struct TTipo {
        std::map<std::string, TLinha> Linhas;
        TLinha* Ultima = nullptr;
        Variant UltimoBruto;
    };
    std::array<TTipo, 7> FTipos;
};

// The levels of the grouped listing, outermost first.
enum TNivelAgrupamento { naCST, naCFOP, naDebCred, naAliquota };

}  // namespace

class TfrPisCofinsByProduct : public TnRelatorioProduto {
public:
    using TnRelatorioProduto::TnRelatorioProduto;

    std::string Versao() override { return "[versao: 1.1.129.0]"; }

protected:
    // This report's debit types come from nine SPED tables and its model
    // also switches the analytic columns.
    TnFormProduto::TDiferencas DiferencasDoForm() const override {
        return {kTabelasDebito, true,
                [](TnpqPowerParam& p, bool sintetico) { p.EdEnabledField("pGerarDados", !sintetico); }};
    }
    void Iniciar() override;
    TnCabecalhoRelatorio* Cabecalho() const override { return FCabecalho.get(); }
    // The loads take the whole establishment parameter.
    void ListarEmpresa(int codigoEmpresa) override;
    void Liberar() override;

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
    TVariantArray ValoresBase() const {
        return {FCodigoEmpresa, Variant::FromDate(FDataInicial), Variant::FromDate(FDataFinal)};
    }
    void CarregarDados2();
    void CriarCursorLctoInvalido(int m);
    // Lines whose PIS, COFINS, base and receipts add up to 0 are neither
    // listed nor totalled, unless pValor asks for them.
    bool ImprimirZerado(double pis, double cofins, double base, double receita) const {
        return FValorZerado || pis + cofins + base + receita != 0;
    }
    bool ImprimirZerado() const {
        const TMapLcto& m = *FMapLctos;
        return ImprimirZerado(N(m.VALORPIS), N(m.VALORCOFINS), N(m.BASECALCULOPISCOFINS), N(m.RECEITAPISCOFINS));
    }
    void CarregarDadosAgrupamento();
    std::string OrdenarCampos() const;
    std::string OrdenarCamposAgrupamento() const;
    void Carregar(const std::string& sql, const TVariantArray& valores);
    std::string TipoMovimento() const { return FTipoMovimento == 1 ? "TIPOCREDITO" : "TIPODEBITO"; }

    // ---- listings
    void ListarAnalitico() {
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

    void Totalizar(TRecTotal& t, bool comTotal) const;
    void ImprimirTotais(const TRecTotal& t, bool arredondar);
    void ImprimirTotalProduto(const std::string& legenda);
    void ImprimirTotalMovimento();
    void ImprimirLinhaTotal(TRecTotal& t, const std::string& legenda, bool negrito);
    void ImprimirTotalProdutoSintetico();
    bool PodeImprimirTotal(const TRecTotal& t) const {
        return t.ValorImposto > 0 || StrToIntDef(Trim(RepParam("pEHPISCOFINS")), 1) == 1;
    }

    void QuebrarPagina();
    void ImprimirTipoMovimento();
    void ImprimirQuebraFilial();
    void Negrito(const std::vector<const char*>& rotulos, bool negrito);

    // ---- closing tables
    void CriarCDSTotalizacao() { FTotalizacao = std::make_unique<TTotalizacao>(); }
    void GerarTotalizacao();
    void GerarTotalizacaoCds(int tipo, const TField* chave);
    void GerarTotalizacaoCdsDebCred(int tipo, const TField* chave);
    void ImprimirTotalizacao();
    void CabecalhoTotalizacao(const std::string& titulo, const std::string& dsc, const std::string& impCab,
                              const std::string& cofCab);
    void ListarTotalizacaoCST(const std::string& t);
    void ListarTotalizacaoCFOP();
    void ListarTotalizacaoDEBCRED(const std::string& t);
    void ListarTotalizacaoALIQ();
    static std::string RetornaCst(const std::string& c);

    // ---- state
    TnClientDataSetPtr curLctoProduto;
    std::unique_ptr<TTotalizacao> FTotalizacao;
    // Keys of the documents left out of the analytic movement.
    std::unordered_set<std::int64_t> CurLctoInvalido;
    std::unique_ptr<TMapLcto> FMapLctos;
    int FModelo = 0;
    bool FQuebraPorMovimento = false, FAgruparRegistros = false, FAgruparRegistrosCst = false,
         FAgruparRegistrosNat = false, FAgruparRegistrosCredDeb = false, FAgruparRegistrosAlq = false,
         FDetalharProdutos = true;
    std::string FClassificacaoFiscal, FCFOP, FTipoCredito, FTipoDebito, FDescricao, FAgrupar, FGerarTotalizacao,
        FGerarDados, FCodigoCST, FParametroMov, FDescrFilial, FCodigoEstab, FCodigoProduto;
    int FOldCodEstab = 0;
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
    TRecTotal FTotalProduto, FTotalMovimento, FTotalProdutoSintetico;
    std::string FMascaraQtde;
    std::unique_ptr<TnCabecalhoRelatorio> FCabecalho;
};

// ---------------------------------------------------------------- run

void TfrPisCofinsByProduct::Iniciar() {
    CarregarParametros();
    FTotalProduto = FTotalMovimento = FTotalProdutoSintetico = TRecTotal{};
    AjustarColunas();
}

void TfrPisCofinsByProduct::Liberar() {
    FCabecalho.reset();
    Nutildb::DestruirSQL(curLctoProduto);
    FTotalizacao.reset();
}

void TfrPisCofinsByProduct::ListarEmpresa(int empresa) {
    CarregarFiliais(empresa);
    DeterminarAgrupamento();
    ConfigurarCabecalho();
    FCodigoEmpresa = empresa;
    FCabecalho->Executar(FCodigoEmpresa);
    FUsarReferenciaProduto = UsaReferenciaProduto(FCodigoEmpresa);
    FMascaraQtde = TnConsultasProduto::GetMaskQtdeCasaDecimal(FCodigoEmpresa);
    CriarCDSTotalizacao();
    CarregarTabelaSped();
    DeterminarAgrupamento();
    CarregarCFOP(FCodigoEmpresa, RepParam("pCodigoEstab"));
    if (FModelo == 1) ListarAnalitico();
    else if (FModelo == 2 || FModelo == 3) {
        if (FAgruparRegistros) ListarAgrupamento();
        else ListarSintetico();
    }
}

void TfrPisCofinsByProduct::CarregarParametros() {
    TnpqPowerParam* p = GetParams();
    auto inteiro = [this](const char* nome, int padrao) { return StrToIntDef(Trim(RepParam(nome)), padrao); };
    // Several branches may be printed unless the parameter is one code.
    auto multipla = [this] {
        int n = 0;
        return !(TryStrToInt(Trim(RepParam("pCodigoEstab")), n) && n != 0);
    };
    FCodigoEstab = p->GetValues("pCodigoEstab");
    FDataInicial = ParamDataExigida("pDataInicial");
    FDataFinal = ParamDataExigida("pDataFinal");
    // The declared parameters (the period's order) before anything is read;
    // a date that is none has told its own conversion error above.
    ConferirParametros();
    FOrdenar = inteiro("pOrdenar", 0);
    FCodigoProduto = p->GetValues("pCodigoProduto");
    SetMultiplaSelecaoFilial(multipla());
    FGerarTotalizacao = p->GetValues("pGerarTotalizacao");
    FGerarDados = p->GetValues("pGerarDados");
    FClassificacaoFiscal = Trim(p->GetValues("pClassifFiscal"));
    FCFOP = Trim(p->GetValues("pCFOP"));
    FTipoCredito = Trim(p->GetValues("pTipoCredito"));
    FTipoDebito = Trim(p->GetValues("pTipoDebito"));
    FQuebraPorMovimento = inteiro("pQuebraPorMovimento", 0) == 1;
    FParametroMov = p->GetValues("pTipoMovimento");
    FModelo = inteiro("pModelo", 0);
    FAgrupar = Trim(RepParam("pAgrupar"));
    FDetalharProdutos = inteiro("pDetalharProdutos", 1) == 1;
    FValorZerado = inteiro("pValor", 0) == 1;
    FCodigoCST = Trim(RepParam("pCST"));

    FTotalizarCST = VerificarOpcao("1", FGerarTotalizacao);
    FTotalizarCFOP = VerificarOpcao("2", FGerarTotalizacao);
    FTotalizarDebCred = VerificarOpcao("3", FGerarTotalizacao);
    FTotalizarAliq = VerificarOpcao("4", FGerarTotalizacao);
    bool* const colunas[] = {&FGerarFornecedor, &FGerarNumeroNF, &FGerarEspecie, &FGerarSerie, &FGerarCodProduto,
                             &FGerarReferencia, &FGerarNCM, &FGerarCFOP, &FGerarFrete, &FGerarDespesas,
                             &FGerarDesconto, &FGerarIPI, &FGerarST, &FGerarTipoDebCredPIS, &FGerarTipoDebCredCOFINS};
    for (std::size_t i = 0; i < std::size(colunas); ++i)
        *colunas[i] = VerificarOpcao(IntToStr(static_cast<std::int64_t>(i + 1)), FGerarDados);
    LiberarFiliais();
    SetMultiplaSelecaoFilial(multipla());
}

void TfrPisCofinsByProduct::ConfigurarCabecalho() {
    FCabecalho.reset();
    const int banda = FModelo == 1 ? 16 : FAgruparRegistros ? 21 : 9;
    FCabecalho = std::make_unique<TnCabecalhoRelatorio>(Rep(), false, false, false, false, false, TVariantArray{8, 8},
                                                        banda, 1, 1, Trim(RepParam("pCodigoEstab")), "", false);
}

bool TfrPisCofinsByProduct::VerificarOpcao(const std::string& opcao, const std::string& lista) const {
    if (lista.empty()) return false;
    for (const auto& item : Nutil::StrToStrArray(lista, ";"))
        if (SameText(Trim(item), opcao)) return true;
    return false;
}

bool TfrPisCofinsByProduct::VerificarMovimento() const {
    if (FTipoMovimento == 1) return VerificarOpcao("1", FParametroMov);
    if (FTipoMovimento == 2) return VerificarOpcao("2", FParametroMov);
    return false;
}

void TfrPisCofinsByProduct::DeterminarAgrupamento() {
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
    const char* Cabecalho;
    const char* Detalhe;
    std::vector<const char*> Companheiros;
};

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
            if (std::string(o).starts_with("Linha")) Rep()->ShapeByName(o)->Visible = g.ligado;
            else Rep()->LabelByName(o)->Visible = g.ligado;
        }
        if (g.ligado) largura += Rep()->LabelByName(g.medido)->Width + 4;
    }
    if (largura > 413)
        throw Exception("Espaço insuficiente para geração dos dados. Selecione menos opções no parâmetro \"Gerar Dados\".");
    PosicionarColunas();
}

void TfrPisCofinsByProduct::PosicionarColunas() {
    TnrwReport* r = Rep();
    auto L = [r](const char* n) { return r->LabelByName(n); };
    L("EtqPISTitulo")->Width = FGerarTipoDebCredPIS ? L("EtqTipoPIS")->Left + L("EtqTipoPIS")->Width - L("EtqPISCST")->Left
                                                    : L("EtqPISValor")->Left + L("EtqPISValor")->Width - L("EtqPISCST")->Left;
    L("EtqCOFINSTitulo")->Width =
        FGerarTipoDebCredCOFINS ? L("EtqTipoCOFINS")->Left + L("EtqTipoCOFINS")->Width - L("EtqCOFINSCST")->Left
                                : L("EtqCOFINSValor")->Left + L("EtqCOFINSValor")->Width - L("EtqCOFINSCST")->Left;
    double pos = 30;
    for (std::size_t i = 0; i < kPosicoes.size(); ++i) {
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
    std::string c;
    if (!Trim(FCodigoEstab).empty()) c += FilterInterval("L.CODIGOESTAB", FCodigoEstab, tiNumero, true, 3);
    if (!Trim(FCodigoProduto).empty()) c += FilterInterval("LPC.CODIGOPRODUTO", FCodigoProduto, tiNumero, true, 3);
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
        c += " and (" + FilterIntervalMarcado(col, tipos, "pTipo", valores, false) + " or   " +
             FilterIntervalMarcado(col + "PIS", tipos, "pTipo", valores, false) + ")";
    }
    return c;
}

void TfrPisCofinsByProduct::Carregar(const std::string& sql, const TVariantArray& valores) {
    curLctoProduto = Nutildb::ExecutarSQL(sql, valores, false, false, -1, "", nullptr, true);
    FMapLctos->Mapear(*curLctoProduto);
}

void TfrPisCofinsByProduct::CriarCursorLctoInvalido(int m) {
    std::string sql = Formatar(kLctoInvalido, {m == 1 ? "ENT" : "SAI"});
    const std::string estab = Trim(GetParams()->GetValues("pCodigoEstab"));
    if (!estab.empty()) sql += FilterInterval("L.CODIGOESTAB", estab, tiNumero, true, 1);
    TnClientDataSetPtr ds = Nutildb::ExecutarSQL(sql, ValoresBase(), true, true, -1, "", nullptr, true);
    CurLctoInvalido.clear();
    TField* chave = ds->FieldByName("CHAVELCTOFIS");
    for (ds->First(); !ds->Eof(); ds->Next()) CurLctoInvalido.insert(chave->AsLargeInt());
}

void TfrPisCofinsByProduct::CarregarDados2() {
    TVariantArray valores = ValoresBase();
    const std::string es = FTipoMovimento == 1 ? "ENT" : "SAI";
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
    if (FModelo == 1) return " L.CODIGOESTAB, P.REFERENPRODUTO, L.DATALCTOFIS, CHAVELCTOFIS";
    switch (FOrdenar) {
        case 1: return FUsarReferenciaProduto && FModelo != 3 ? "P.REFERENPRODUTO" : "P.CODIGOPRODUTO";
        case 2: return "P.DESCRPRODUTO";
        case 3: return "P.CODIGONCM";
        default: return "";
    }
}

void TfrPisCofinsByProduct::CarregarDadosAgrupamento() {
    TVariantArray valores = ValoresBase();
    const std::string es = FTipoMovimento == 1 ? "ENT" : "SAI";
    const std::vector<std::string> args = {es, TipoMovimento()};
    std::string c = CondicaoComum(valores);
    if (!FDetalharProdutos) {
        c += " AND P.DACON = :pDacon";
        valores.push_back(Variant("1"));
    }
    const bool m2 = FModelo == 2;
    std::string sql = Formatar(std::string(m2 ? kSelectAgrupamento2 : kSelectAgrupamento3) + kSomasAgrupamento + kFrom, args) +
                      c + Formatar(std::string(m2 ? kGrupoAgrupamento2 : kGrupoAgrupamento3) + kChavesAgrupamento, args) +
                      (FValorZerado ? "" : kComValorAgrupado) + " ORDER BY " + OrdenarCamposAgrupamento();
    if (m2) sql += ", P.REFERENPRODUTO ";
    if (FOrdenar != 3) sql += ", P.CODIGONCM ";
    Carregar(sql, valores);
}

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
    return out.empty() ? out : "L.CODIGOESTAB," + out;
}

// ---------------------------------------------------------------- listings

template <class F>
void TfrPisCofinsByProduct::Movimento(int m, F passos) {
    curLctoProduto.reset();
    FMapLctos = std::make_unique<TMapLcto>();
    auto fim = AoSair([this] {
        Nutildb::DestruirSQL(curLctoProduto);
        FMapLctos.reset();
    });
    FTipoMovimento = m;
    if (VerificarMovimento()) passos();
}

void TfrPisCofinsByProduct::ListarAnaliticoEntradaSaida(int m) {
    Movimento(m, [this, m] {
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
    CriarCDSTotalizacao();
    // A product run: the listed lines of one product with no listed line of
    // another between them (the lines left out neither open nor close one);
    // its header before the first line, its total after the last.
    bool emCurso = false;
    Variant produto;
    for (curLctoProduto->First(); !curLctoProduto->Eof(); curLctoProduto->Next()) {
        if (!ImprimirZerado()) continue;
        if (CurLctoInvalido.count(m.CHAVELCTOFIS ? m.CHAVELCTOFIS->AsLargeInt() : 0)) continue;
        const Variant esta = m.CODIGOPRODUTO ? m.CODIGOPRODUTO->Value() : Variant();
        if (emCurso && !(esta == produto)) {
            ImprimirTotalProduto(FDescricao);
            emCurso = false;
        }
        RepParam("RNrLcto", S(m.CHAVELCTOFIS));
        RepParam("RDataLcto", S(m.DATALCTOFIS));
        RepParam("REspecie", S(m.ESPECIENF));
        RepParam("RCSTCofins", Cst(S(m.CDSITUATRIBUTCOFINS)));
        RepParam("RCSTPIS", Cst(S(m.CDSITUATRIBUTPIS)));
        const std::string sub = S(m.SUBSERIENF);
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
        RepParam("RValorPIS", Arredondado(N(m.VALORPIS)));
        RepParam("RValorCOFINS", Arredondado(N(m.VALORCOFINS)));
        RepParam("RQuantidade", Aliquota(N(m.Quantidade)));
        RepParam("RFrete", Valor(N(m.VLRFRETE)));
        RepParam("RDespesas", Valor(N(m.VALORDESPESA)));
        RepParam("RDesconto", Valor(N(m.VALORDESCONTO)));
        RepParam("RCSTIPI", m.CSTIPI && !m.CSTIPI->IsNull() ? Cst(S(m.CSTIPI)) : "");
        RepParam("RCSTST", m.CSTSTICMS && !m.CSTSTICMS->IsNull() ? Cst(S(m.CSTSTICMS)) : "");
        RepParam("RValorIPI", Valor(N(m.VALORIPI)));
        RepParam("RValorST", Valor(N(m.VALORSUBTRIBUT)));
        RepParam("RTipoDebCredPIS", S(entrada ? m.TIPOCREDITOPIS : m.TIPODEBITOPIS));
        RepParam("RTipoDebCredCOFINS", S(entrada ? m.TIPOCREDITO : m.TIPODEBITO));
        Totalizar(FTotalProduto, true);
        Totalizar(FTotalMovimento, true);
        GerarTotalizacao();
        FDescricao = "*** Total Produto";
        if (!emCurso) {
            RepParam("RDescProduto", S(m.CODIGOPRODUTO) + " - " + S(m.DESCRPRODUTO));
            RepPrintSection(24);
            emCurso = true;
            produto = esta;
        }
        RepPrintSection(12);
    }
    if (emCurso) ImprimirTotalProduto(FDescricao);
    if (!FTotalizacao->Vazia()) {
        ImprimirTotalMovimento();
        ImprimirTotalizacao();
    }
}

void TfrPisCofinsByProduct::ImprimirSintetico() {
    TMapLcto& m = *FMapLctos;
    // Each movement announces its first branch.
    FOldCodEstab = -1;
    for (curLctoProduto->First(); !curLctoProduto->Eof(); curLctoProduto->Next()) {
        if (!ImprimirZerado()) continue;
        if (FModelo == 2) ImprimirQuebraFilial();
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
        Totalizar(FTotalProdutoSintetico, false);
    }
    ImprimirTotalProdutoSintetico();
}

void TfrPisCofinsByProduct::ImprimirAgrupamento() {
    TMapLcto& m = *FMapLctos;
    FOldCodEstab = -1;
    const int LN = (FAgruparRegistrosCst ? 1 : 0) + (FAgruparRegistrosNat ? 1 : 0);
    const int LD = LN + (FAgruparRegistrosCredDeb ? 1 : 0);
    const int LA = LD + (FAgruparRegistrosAlq ? 1 : 0);
    TField* tipo = curLctoProduto->FindField(TipoMovimento());
    std::string prefixo;
    auto cabecalho = [this, &prefixo](int nivel, const std::string& legenda) {
        if (nivel > 0) prefixo = std::string(static_cast<std::size_t>(3 * nivel), ' ');
        RepParam("pAgrupar", (nivel > 0 ? prefixo : std::string()) + legenda);
        RepPrintSection(20);
    };

    // The engine's levels, outermost first; the rate pair is two breaks, the
    // PIS rate's silent, so that a change of either opens a rate group.
    TnQuebra quebra;
    std::vector<int> niveis;     // level of the grouping of each break (-1: silent)
    std::array<int, 4> linhas{}; // lines in the open group of each grouping
    auto nivelDe = [&](int n) {
        for (int k = n; k < 4; ++k) linhas[static_cast<std::size_t>(k)] = 0;
    };
    for (TField* f : {m.RECEITAPISCOFINS, m.BASECALCULOPISCOFINS, m.VALORPIS, m.VALORCOFINS}) quebra.AddTotalizador(f);
    if (FAgruparRegistrosCst) {
        niveis.push_back(naCST);
        quebra.AddQuebra("CST", m.CDSITUATRIBUTPIS, nullptr, [&, cabecalho] {
            nivelDe(naCST);
            cabecalho(0, RetornaCst(Cst(S(m.CDSITUATRIBUTPIS))));
        });
    }
    if (FAgruparRegistrosNat) {
        niveis.push_back(naCFOP);
        quebra.AddQuebra("CFOP", m.CODIGOCFOP, nullptr, [&, cabecalho] {
            nivelDe(naCFOP);
            const std::string d = DescricaoCFOP(I(m.CODIGOESTAB), I(m.CODIGOCFOP));
            cabecalho(LN, Nfissfuncoes_u::FormatarCFOP(I(m.CODIGOCFOP)) + (d.empty() ? "" : " - " + d));
        });
    }
    if (FAgruparRegistrosCredDeb) {
        niveis.push_back(naDebCred);
        quebra.AddQuebra("Tipo", tipo, nullptr, [&, cabecalho] {
            nivelDe(naDebCred);
            const std::string d = DescricaoTabelaSped(S(tipo));
            cabecalho(LD, S(tipo) + (d.empty() ? "" : " - " + d));
        });
    }
    if (FAgruparRegistrosAlq) {
        niveis.push_back(-1);
        quebra.AddQuebra("", m.ALIQPIS);
        niveis.push_back(naAliquota);
        quebra.AddQuebra("Alíquota", m.ALIQCOFINS, nullptr, [&, cabecalho] {
            nivelDe(naAliquota);
            cabecalho(LA, "Alíquota de " + FormatFloat("#,####0.0000", N(m.ALIQPIS)) + "% PIS e " +
                              FormatFloat("#,####0.0000", N(m.ALIQCOFINS)) + "% COFINS");
        });
    }
    // The groups that close after a line, with their sums.
    std::vector<std::pair<int, TnDoubleArray>> fechados;
    quebra.OnImprimirTotal = {this, [&](const std::string&, bool, const TnDoubleArray& totais) {
                                  const int n = niveis[static_cast<std::size_t>(quebra.Nivel())];
                                  if (n >= 0) fechados.emplace_back(n, totais);
                              }};
    for (curLctoProduto->First(); !curLctoProduto->Eof(); curLctoProduto->Next()) {
        if (FModelo == 2) ImprimirQuebraFilial();
        quebra.IniciarBloco();
        for (auto& l : linhas) ++l;
        RepParam("pAgruparProduto", FModelo == 2 ? prefixo + "   " + S(m.REFERENPRODUTO) + "  " + S(m.CODIGONCM) + " " +
                                                       " " + S(m.DESCRPRODUTO)
                                                 : prefixo + "   " + S(m.CODIGONCM));
        RepParam("pAgruparSped", S(tipo));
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
        fechados.clear();
        quebra.FinalizarBloco();
        // At most one subtotal a line: that of the outermost group that
        // closes here with enough lines (three for CST, CFOP and type, two
        // for a rate).
        for (int n : {naCST, naCFOP, naDebCred, naAliquota}) {
            const auto f = std::find_if(fechados.begin(), fechados.end(), [n](const auto& x) { return x.first == n; });
            if (f == fechados.end()) continue;
            if (linhas[static_cast<std::size_t>(n)] < (n == naAliquota ? 2 : 3)) continue;
            ImprimirTotalizacaoAgrupamento(n == naCST ? std::string() : prefixo, f->second);
            break;
        }
    }
    if (!FTotalizacao->Vazia()) ImprimirTotalizacao();
}

void TfrPisCofinsByProduct::ImprimirTotalizacaoAgrupamento(const std::string& prefixo, const TnDoubleArray& t) {
    const std::vector<const char*> rotulos = {"pAgruparProduto", "pAgruparReceita", "pAgruparBase", "pAgruparPisValor",
                                              "pAgruparCofinsValor"};
    Negrito(rotulos, true);
    auto fim = AoSair([&] { Negrito(rotulos, false); });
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

void TfrPisCofinsByProduct::Totalizar(TRecTotal& t, bool comTotal) const {
    const TMapLcto& m = *FMapLctos;
    t.Quantidade += N(m.Quantidade);
    t.ValorContabil += N(m.RECEITAPISCOFINS);
    t.BaseImposto += N(m.BASECALCULOPISCOFINS);
    t.ValorPIS += N(m.VALORPIS);
    t.ValorCOFINS += N(m.VALORCOFINS);
    t.ValorIPI += N(m.VALORIPI);
    t.Frete += N(m.VLRFRETE);
    t.Despesas += N(m.VALORDESPESA);
    t.Desconto += N(m.VALORDESCONTO);
    t.ValorST += N(m.VALORSUBTRIBUT);
    if (comTotal) t.ValorTotal = DeMoeda(Moeda(t.ValorTotal) + Moeda(N(m.VALORTOTAL)));
}

void TfrPisCofinsByProduct::ImprimirTotais(const TRecTotal& t, bool arredondar) {
    auto v = [arredondar](double x) { return arredondar ? Arredondado(x) : Valor(x); };
    RepParam("RQuantidade", arredondar ? FormatFloat(FMascaraQtde, Nutil::RoundValor(t.Quantidade, 2))
                                       : Aliquota(t.Quantidade));
    RepParam("RBaseCalculo", v(t.BaseImposto));
    RepParam("RVlrImposto", v(t.ValorImposto));
    RepParam("RValorCOFINS", Arredondado(t.ValorCOFINS));
    RepParam("RValorPIS", Arredondado(t.ValorPIS));
    RepParam("RReceita", v(t.ValorContabil));
    RepParam("RFrete", v(t.Frete));
    RepParam("RDespesas", v(t.Despesas));
    RepParam("RDesconto", v(t.Desconto));
    RepParam("RValorIPI", v(t.ValorIPI));
    RepParam("RValorST", v(t.ValorST));
}

void TfrPisCofinsByProduct::ImprimirTotalProduto(const std::string& legenda) {
    ImprimirLinhaTotal(FTotalProduto, legenda, false);
}

void TfrPisCofinsByProduct::ImprimirTotalMovimento() {
    ImprimirLinhaTotal(FTotalMovimento, FTipoMovimento == 1 ? "Total de Entradas" : "Total de Saídas", true);
}

void TfrPisCofinsByProduct::ImprimirLinhaTotal(TRecTotal& t, const std::string& legenda, bool negrito) {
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
    Negrito(rotulos, true);
    {
        auto fim = AoSair([&] { Negrito(rotulos, false); });
        RepParam("RDescricao", legenda);
        RepParam("RTotal", Valor(t.ValorTotal));
        if (PodeImprimirTotal(t)) RepPrintSection(15);
    }
    LinhaEmBranco();
    t = TRecTotal{};
}

void TfrPisCofinsByProduct::ImprimirTotalProdutoSintetico() {
    ImprimirTotais(FTotalProdutoSintetico, false);
    TnpqLabel* d = Rep()->LabelByName("etiDescricao");
    d->Left = RetornaTabulacao(0);
    d->Width = 300;
    RepParam("RDescricao", "Total Produto");
    LinhaEmBranco();
    if (PodeImprimirTotal(FTotalProdutoSintetico)) RepPrintSection(23);
    LinhaEmBranco();
    FTotalProdutoSintetico = TRecTotal{};
}

void TfrPisCofinsByProduct::Negrito(const std::vector<const char*>& rotulos, bool negrito) {
    for (const char* r : rotulos) Rep()->LabelByName(r)->Font.Bold = negrito;
}

// ---------------------------------------------------------------- break lines

void TfrPisCofinsByProduct::QuebrarPagina() {
    RepParam("pDescrTipo", FTipoMovimento == 1 ? " - Entrada" : " - Saída");
    if (FQuebraPorMovimento && FTipoMovimento == 2) RepEndOfPage(true);
}

void TfrPisCofinsByProduct::ImprimirTipoMovimento() {
    RepParam("RQuebra", FTipoMovimento == 1 ? "- Entradas" : "- Saídas");
    RepPrintSection(10);
}



void TfrPisCofinsByProduct::ImprimirQuebraFilial() {
    const int estab = I(FMapLctos->CODIGOESTAB);
    if (!MultiplaSelecaoFilial() || estab == FOldCodEstab) return;
    if (FModelo == 2) LinhaEmBranco();
    FDescrFilial = DescricaoFilial(estab);
    RepParam("RQuebra", "Filial: " + FDescrFilial);
    if (FModelo != 1) RepPrintSection(10);
    LinhaEmBranco();
    FOldCodEstab = estab;
}

// ---------------------------------------------------------------- closing tables

void TfrPisCofinsByProduct::GerarTotalizacao() {
    const TMapLcto& m = *FMapLctos;
    if (FTotalizarCST) {
        GerarTotalizacaoCds(ttCstPIS, m.CDSITUATRIBUTPIS);
        GerarTotalizacaoCds(ttCstCOFINS, m.CDSITUATRIBUTCOFINS);
    }
    if (FTotalizarCFOP) GerarTotalizacaoCds(ttCFOP, m.CODIGOCFOP);
    if (FTotalizarDebCred && (FTipoMovimento == 1 || FTipoMovimento == 2)) {
        const bool e = FTipoMovimento == 1;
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
    TTotalizacao::TLinha& l = FTotalizacao->Linha(tipo, chave, I(m.CODIGOESTAB));
    auto& v = l.Valores;
    const double qtd = N(m.Quantidade), base = N(m.BASECALCULOPISCOFINS);
    v[tvQuantidade] += qtd;
    v[tvValorContabil] += N(m.RECEITAPISCOFINS);
    if (tipo == ttAliqPIS || tipo == ttAliqCOFINS) {
        // A rate per unit applies to the quantity.
        if (I(m.DACONTIPORECEITA) == 10) {
            v[tvBaseImposto] += qtd;
            v[tvValorImposto] += qtd * l.Numero;
        } else {
            v[tvBaseImposto] += base;
            v[tvValorImposto] += base * (l.Numero / 100);
        }
    } else {
        v[tvBaseImposto] += base;
    }
    v[tvValorPIS] += Moeda(N(m.VALORPIS));
    v[tvValorCOFINS] += Moeda(N(m.VALORCOFINS));
    v[tvValorTotal] += Moeda(N(m.VALORTOTAL));
}

void TfrPisCofinsByProduct::GerarTotalizacaoCdsDebCred(int tipo, const TField* chave) {
    const TMapLcto& m = *FMapLctos;
    auto& v = FTotalizacao->Linha(tipo, chave, I(m.CODIGOESTAB)).Valores;
    v[tvQuantidade] += N(m.Quantidade);
    v[tvValorContabil] += N(m.RECEITAPISCOFINS);
    v[tvBaseImposto] += N(m.BASECALCULOPISCOFINS);
    v[tvValorTotal] += Moeda(N(m.VALORTOTAL));
    if (tipo == ttDebCredPIS) v[tvValorPIS] += Moeda(N(m.VALORPIS));
    else v[tvValorCOFINS] += Moeda(N(m.VALORCOFINS));
}

void TfrPisCofinsByProduct::ImprimirTotalizacao() {
    if (FTotalizarCST) {
        ListarTotalizacaoCST("PIS");
        ListarTotalizacaoCST("COFINS");
    }
    if (FTotalizarCFOP) ListarTotalizacaoCFOP();
    if (FTotalizarDebCred) {
        ListarTotalizacaoDEBCRED("PIS");
        ListarTotalizacaoDEBCRED("COFINS");
    }
    if (FTotalizarAliq) ListarTotalizacaoALIQ();
    FTotalizacao->Limpar();
}

void TfrPisCofinsByProduct::CabecalhoTotalizacao(const std::string& titulo, const std::string& dsc,
                                                 const std::string& impCab, const std::string& cofCab) {
    RepParam("pTotalizacao", titulo);
    RepParam("pTotalizacaoDsc", dsc);
    RepParam("pTotalizacaoImpCab", impCab);
    RepParam("pTotalizacaoCOFINSCab", cofCab);
    RepPrintSection(19);
    RepPrintSection(17);
    RepPrintSection(19);
}

namespace {
// Receipts and base of a row of a closing table.
void LinhaTotalizacao(TnrwBaseDll& r, const TTotalizacao::TLinha& l, const std::string& dsc, const std::string& imp,
                      const std::string& cof) {
    r.RepParam("pTotalizacaoDscIt", dsc);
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
    for (const auto* l : FTotalizacao->Linhas(pis ? ttCstPIS : ttCstCOFINS))
        LinhaTotalizacao(*this, *l, RetornaCst(Cst(l->Chave)),
                         Arredondado(DeMoeda(l->Valores[pis ? tvValorPIS : tvValorCOFINS])), "");
}

void TfrPisCofinsByProduct::ListarTotalizacaoCFOP() {
    CabecalhoTotalizacao("Totalização por Natureza da Operação (CFOP)", "Natureza da Operação (CFOP)", "R$ PIS",
                         "R$ COFINS");
    for (const auto* l : FTotalizacao->Linhas(ttCFOP)) {
        const std::string d = DescricaoCFOP(l->Estab, StrToIntDef(l->Chave, 0));
        LinhaTotalizacao(*this, *l, Nfissfuncoes_u::FormatarCFOP(l->Chave) + (d.empty() ? "" : " - " + d),
                         Arredondado(DeMoeda(l->Valores[tvValorPIS])), Arredondado(DeMoeda(l->Valores[tvValorCOFINS])));
    }
}

void TfrPisCofinsByProduct::ListarTotalizacaoDEBCRED(const std::string& t) {
    const bool pis = t == "PIS";
    CabecalhoTotalizacao("Totalização por tipo Débito/Crédito", "Totalização por tipo Débito/Crédito " + t, "R$ " + t, "");
    for (const auto* l : FTotalizacao->Linhas(pis ? ttDebCredPIS : ttDebCredCOFINS)) {
        const std::string& chave = l->Chave;
        const std::string d = DescricaoTabelaSped(chave);
        LinhaTotalizacao(*this, *l, chave + (d.empty() ? "" : " - " + d),
                         Arredondado(DeMoeda(l->Valores[pis ? tvValorPIS : tvValorCOFINS])), "");
    }
}

void TfrPisCofinsByProduct::ListarTotalizacaoALIQ() {
    CabecalhoTotalizacao("Totalização por Alíquota de Pis/Cofins", "Alíquota de Pis/Cofins", "", "R$ Imposto");
    RepParam("pTotalizacaoImp", "");
    for (int tipo : {ttAliqPIS, ttAliqCOFINS})
        for (const auto* l : FTotalizacao->Linhas(tipo))
            LinhaTotalizacao(*this, *l,
                             "Alíquota de " + FormatFloat("0.0000", l->Numero) + " " +
                                 (tipo == ttAliqPIS ? "% PIS" : "% COFINS"),
                             "", Valor(l->Valores[tvValorImposto]));
}

// A code the list lacks is shown as it is.
std::string TfrPisCofinsByProduct::RetornaCst(const std::string& c) {
    for (const auto& t : Nfissconsts::LstCSTCxPIS)
        if (t.substr(0, 2) == c) return t;
    return c;
}

NRW_REGISTRAR_CLASSE(TfrPisCofinsByProduct)
