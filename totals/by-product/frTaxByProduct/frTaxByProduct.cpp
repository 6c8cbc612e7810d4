// Tax totals by product: for one tax (ICMS, ISS, IPI, ST or PIS/COFINS) the
// host's by-product provider's totals of the period, entries then exits.
// Model 1 lists the postings under each product with the product's total;
// models 2 and 3 give one line per product or per NCM. Each movement closes
// with its total and the closing tables chosen in pGerarTotalizacao.
#include <array>
#include <cmath>
#include <map>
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
#include "TnrwBaseDll.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

namespace {

std::string Valor(double v) { return FormatFloat("#,##0.00", v); }
double N(const TField* f) { return f ? f->AsFloat() : 0.0; }
std::string S(const TField* f) { return f ? f->AsString() : std::string(); }
int I(const TField* f) { return f ? f->AsInteger() : 0; }
double Somar(double total, double v) { return Nutil::RoundValorBcd(total + v, 2); }
std::string RemoverPontos(const std::string& s) { return StringReplace(s, ".", "", rfReplaceAll); }

struct TRecTotal {
    double Quantidade = 0, ValorContabil = 0, BaseImposto = 0, ValorImposto = 0, IsentasImposto = 0,
           OutrasImposto = 0, ValorPIS = 0, ValorCOFINS = 0, ValorTotal = 0;
};

// The columns a listing reads; one its options do not need stays nullptr
// and reads as empty.
struct TColunas {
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

TField* Se(bool cond, TnClientDataSet* ds, const std::string& nome) { return cond ? ds->FieldByName(nome) : nullptr; }

// Kinds of the closing table.
enum TTipo {
    tpCst = 1, tpNat = 2, tpCredDeb = 3, tpAliqPis = 4, tpAliqCofins = 5, tpAliqIcms = 6, tpCstIcms = 7,
    tpNatIcms = 8, tpCstIss = 10, tpNatIss = 11, tpCstSubTrib = 12, tpNatSubTrib = 13, tpCstIpi = 14,
    tpNatIpi = 15, tpEstadoSubTrib = 16, tpServico = 17, tpNCM = 18
};
// Columns of a row of the closing table.
enum TCampoTot {
    ctReceita, ctBase, ctPis, ctCofins, ctQuantidade, ctValorIcms, ctIsentasIcms, ctOutrasIcms, ctValorIss,
    ctIsentasIss, ctOutrasIss, ctValorSubTrib, ctValorIpi, ctIsentasIpi, ctOutrasIpi, ctQuantos
};
struct TLinhaTot {
    int Estab = 0;  // establishment of the posting that made the row
    std::array<double, ctQuantos> V{};
};
// One row per (kind, key), read in key order within a kind.
using TTotalizacao = std::map<std::pair<int, std::string>, TLinhaTot>;

// The option codes, in the order of the flags.
enum TOpcao {
    opCst, opNat, opCredDeb, opAlq, opCstIcms, opNatIcms, opAlqIcms, opNatIss, opCstIss, opNatSubTrib,
    opCstSubTrib, opCstIpi, opNatIpi, opEstadoSubTrib, opCodigoServico, opNCM, opQuantas
};
const char* const kCodigos[opQuantas] = {"1", "2", "3", "4", "5", "6", "7", "8",
                                         "9", "10", "11", "12", "13", "16", "17", "18"};
using TOpcoes = std::array<bool, opQuantas>;

// The grouped listing: one key level, a tax of a product line, a product
// line (and the sum of a group's lines).
struct TRecChave {
    std::string Chave, Dados;
    int Tipo = 0;
    TField *Campo = nullptr, *Campo2 = nullptr;
    int Grau = 0;
    bool Imprimir = true;
};
struct TRecImposto {
    std::string Cst;
    double Aliq = 0, Valor = 0;
};
struct TRecProduto {
    int Itens = 0;
    std::string Produto, Descricao, Referencia, NCM, CFOP, TabSped;
    double Quantidade = 0, Receita = 0, BaseCalc = 0;
    TRecImposto Pis, Cofins, Icms, Iss, Ipi, SubTrib;
    double VlrIsentas = 0, VlrOutras = 0;
};
// The levels in their fixed order: option, level code and column (and the
// second column of the PIS/COFINS rate).
struct TNivelDef {
    int Opcao, Tipo;
    const char *Coluna, *Coluna2;
};
const TNivelDef kNiveis[] = {
    {0, 1, "CDSITUATRIBUTPIS", nullptr}, {4, 7, "CODIGOSITUACAOTRIBUT", nullptr}, {1, 2, "CODIGOCFOP", nullptr},
    {5, 8, "CODIGOCFOP", nullptr},       {2, 3, "TABELASPED", nullptr},           {3, 4, "ALIQPIS", "ALIQCOFINS"},
    {6, 6, "ALIQICMS", nullptr},         {8, 10, "CSTISS", nullptr},              {14, 17, "CODLST", nullptr},
    {7, 11, "CODIGOCFOP", nullptr},      {10, 12, "CSTSTICMS", nullptr},          {9, 13, "CODIGOCFOP", nullptr},
    {11, 14, "CSTIPI", nullptr},         {13, 16, "SIGLAESTADO", nullptr},        {12, 15, "CODIGOCFOP", nullptr},
    {15, 18, "CODIGONCM", nullptr}};
constexpr int kMaxNiveis = 7;

std::string Procurar(const std::vector<std::string>& lista, const std::string& codigo, std::size_t n) {
    for (const auto& t : lista)
        if (t.substr(0, n) == codigo) return t;
    return std::string();
}

}  // namespace

class TfrTaxByProduct : public TnRelatorioProduto {
public:
    using TnRelatorioProduto::TnRelatorioProduto;

    std::string Versao() override { return "[versao: 1.1.92.0]"; }
    void ImprimirInterno() override;
    void DoParamChange(TObject*, TnpqParamItem*) override {}
    void DoParamEnter(TObject*, TnpqParamItem*) override {}
    void DoParamExit(TObject*, TnpqParamItem*) override {}

protected:
    // This report's debit types come from the SPED tables 4.3.05 and its
    // model switches nothing further.
    TnFormProduto::TDiferencas DiferencasDoForm() const override { return {{"4.3.05"}, false, nullptr}; }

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
    void Passagem();
    TnpqLabel* LabelUnCheck(const std::string& nome) const;
    bool ICMS_ISS_IPI() const { return FListarICMS || FListarISS || FListarIPI; }
    bool ComQuantidade() const { return ICMS_ISS_IPI() || FListarSubTribut; }

    // ---- listings
    void CarregarIndicesCampos();
    bool TemValorLancamento() const;
    bool TemValorPisCofins(double a, double b, double c, double d) const {
        return FValor || a != 0 || b != 0 || c != 0 || d != 0;
    }
    void ListarAnalitico();
    void ListarSintetico();
    void ImprimirTipoMovimento();
    void ImprimirQuebraFilial();
    void ImprimirQuebraProduto();
    void ImprimirDadosAnalitico();
    void ImprimirTotal(const TColunas* linha, const TRecTotal& base, const std::string& legenda, int nivel,
                       bool linhaEmBranco, bool quantidade);
    void ImprimirTotalMovimento();
    void TotalizarMovimento(TRecTotal& t, const TColunas& c) const;
    bool MudouMovimento() const { return !cdsTotal->Eof() && S(FTot.ORIGEM) != FOldOrigem; }
    bool FimMovimento() const { return cdsTotal->Eof() || S(FTot.ORIGEM) != FOldOrigem; }
    bool MudouFilial() const { return FMultiplaSelecaoFilial && I(FTot.CODIGOESTAB) != FOldCodEstab; }

    // ---- grouped listing
    void ListarAgrupamento();
    void DescreverNivel(TRecChave& n) const;
    std::string TextoCFOP() const;
    std::string ChaveGrupo() const;
    std::string ChaveLinha() const;
    bool MovimentoMudou() const { return cdsDetalhe->Eof() || S(FDet.ORIGEM) != FOrigemAgrupada; }
    void FecharMovimentoAgrupado();
    bool ImprimirMovimentoAgrupado(bool forcado);
    bool QuebrarFilialAgrupada();
    void ListarRegistrosGrupo();
    void CarregarRegistroAgrupado(TRecProduto& r) const;
    void FormatarLinhaAgrupada(bool negrito);
    void ImprimirValoresAgrupados(const TRecProduto& r, bool total);
    std::vector<TRecChave> FChaves;
    TRecProduto FRegistro, FTotalGrupo;
    std::string FOrigemAgrupada;
    int FEstabAgrupado = 0;
    TField *FDetALIQISS = nullptr, *FDetALIQIPI = nullptr;

    // ---- closing tables
    void GerarTotalizacao();
    void AcumularTotalizacao(int tipo, const std::string& chave);
    void ListarTotalizacao();
    void TituloTotalizacao(const std::string& titulo, const std::string& dsc, bool pisCofins,
                           const std::string& pis = "R$ Pis", const std::string& cofins = "R$ Cofins");
    void ListarTabela(int tipo, const std::string& titulo, const std::string& dsc, int linha,
                      std::string (TfrTaxByProduct::*chave)(int, const std::string&, const TLinhaTot&) const);
    void ListarTotalizacaoALIQ();
    std::string ChaveCst(int, const std::string& k, const TLinhaTot&) const { return RetornaCst(k); }
    std::string ChaveCstIcms(int, const std::string& k, const TLinhaTot&) const {
        return RetornaCstIcms(Nutil::PadCharLeft(k, 3, '0'));
    }
    std::string ChaveCFOP(int, const std::string& k, const TLinhaTot& l) const;
    std::string ChaveDebCred(int, const std::string& k, const TLinhaTot&) const;
    std::string ChaveTexto(int, const std::string& k, const TLinhaTot&) const { return k; }
    std::string ChaveCstIss(int, const std::string& k, const TLinhaTot&) const {
        return k.empty() ? k : RetornaCstIss(Nutil::PadCharLeft(k, 2, '0'));
    }
    std::string ChaveServico(int, const std::string& k, const TLinhaTot&) const {
        return k.empty() ? k : FormatFloat("0\".\"00", StrToFloatDef(k, 0));
    }
    std::string ChaveCstSubTrib(int, const std::string& k, const TLinhaTot&) const {
        return k.empty() ? k : RetornaCstIcms2013(Nutil::PadCharLeft(k, 3, '0'));
    }
    std::string ChaveCstIpi(int, const std::string& k, const TLinhaTot&) const {
        return k.empty() ? k : RetornaCstIpi(Nutil::PadCharLeft(k, 2, '0'));
    }
    std::string RetornaCst(const std::string& c) const { return Procurar(Nfissconsts::LstCSTCxPIS, c, 2); }
    std::string RetornaCstIcms(const std::string& c) const {
        return Procurar(EncodeDate(2013, 1, 1) > FDataInicial ? Nfissconsts::LstCSTCxICMS
                                                              : Nfissconsts::LstCSTCxICMS_2013,
                        c, 3);
    }
    std::string RetornaCstIcms2013(const std::string& c) const {
        return Procurar(Nfissconsts::LstCSTCxICMS_2013, c, 3);
    }
    std::string RetornaCstIpi(const std::string& c) const { return Procurar(Nfissconsts::LstCSTCxIPI, c, 2); }
    std::string RetornaCstIss(const std::string& c) const { return Procurar(Nfissconsts::LstCSTCxISS, c, 2); }

    // ---- state
    std::unique_ptr<TnDMPowerParam> FDP;
    std::unique_ptr<TTotalizacao> cdsTotalizacao;
    TnClientDataSet *cdsTotal = nullptr, *cdsTotalAliq = nullptr, *cdsDetalhe = nullptr;
    TColunas FTot, FDet;
    std::set<int> FEmpresas;

    TDateTime FDataInicial = 0, FDataFinal = 0;
    std::string FSiglaEstado, FImposto, FCstIcms, FAliqIcms, FCfop, FTipoCredito, FTipoDebito, FCodigoCstISS,
        FCodigoSubTribut, FCodigoCstIPI, FCodigoServico, FAgrupar, FTotalizacao, FMaskQtdeCasaDecimal,
        FDescrFilial, FOldOrigem, FTotOrigemAux;
    bool FQuebraPorMovimento = false, FControle = false, FListarICMS = false,
         FListarISS = false, FListarIPI = false, FListarSubTribut = false, FListarPISCOFINS = false, FValor = false,
         FUsarReferenciaProduto = false, FPaisagem = false, FICMSProdPaissagem = false, FImprimeNovo = false,
         FGerarTotalizacao = false, FAgruparRegistros = false;
    TOpcoes FAgruparRegistrosOp{}, FGerarTotalizacaoOp{};
    int FCodigoEmpresa = 0, FModelo = 0, FOrdenar = 0, FOldCodEstab = -1, FDetalharLancamento = 0,
        FTotCodigoEstabAux = 0;
    double FOldCodProduto = -1, FTotCodigoProdutoAux = 0;
    TRecTotal FTotalPeriodo, FTotalNulo;
    TnpqParamItem* FParam = nullptr;  // the layout's pCst, owned by the report object
};

// ---------------------------------------------------------------- run

void TfrTaxByProduct::ImprimirInterno() {
    FImprimeNovo = false;
    TnClientDataSet* cursor = CdsEstab();
    cursor->First();
    if (cursor->Eof()) return;
    CarregarParametros();
    FAgruparRegistrosOp = LerOpcoes(FAgrupar);
    FAgruparRegistros = false;
    for (bool b : FAgruparRegistrosOp) FAgruparRegistros |= b;
    FGerarTotalizacaoOp = LerOpcoes(FTotalizacao);
    FGerarTotalizacao = false;
    for (bool b : FGerarTotalizacaoOp) FGerarTotalizacao |= b;
    FDetalharLancamento = ContainsText(RepParam("pModelo"), "1") || FAgruparRegistros ? 1 : 0;
    AjustarLayout();
    // A layout that filters by the CST of PIS/COFINS has the new analytic
    // lines: SPED table, CFOP and both CSTs on each posting.
    FParam = GetParams()->ParamUnCheck("pCst");
    FImprimeNovo = FParam != nullptr && FModelo == 1;
    const int cabecalho = FModelo == 1 && FImprimeNovo ? 16 : FAgruparRegistros && !AgrupaSomenteCST() ? 21 : 9;
    FCabecalho = std::make_unique<TnCabecalhoRelatorio>(Rep(), TnOpcoesCabecalho{.Bandas = {8, 8}, .BandaColunas = cabecalho, .Numero2 = 1, .Numero3 = 1, .Estabelecimentos = Trim(RepParam("pCodigoEstab"))});
    auto ligacao = LigarNoEscopo(Rep()->AfterSection, &TfrTaxByProduct::DoAfterSection);
    auto fim = AoSair([this] {
        LiberarConsultas();
        cdsTotal = cdsTotalAliq = cdsDetalhe = nullptr;
        FDP.reset();
        cdsTotalizacao.reset();
    });
    if (FGerarTotalizacao) cdsTotalizacao = std::make_unique<TTotalizacao>();
    TnConsultasProduto::CriarCdsTabelaSped(cdsTabelaSped);
    ConfigurarProvedor();
    FEmpresas.clear();
    PercorrerEstabelecimentos([this] { Passagem(); });
}

// The provider lists the whole establishment selection of a company, so a
// company is listed once, however many of its establishments the cursor
// holds.
void TfrTaxByProduct::Passagem() {
    FCodigoEmpresa = CdsEstab()->FieldByName("CODIGOEMPRESA")->AsInteger();
    if (!FEmpresas.insert(FCodigoEmpresa).second) return;
    FCabecalho->Executar(FCodigoEmpresa);
    FUsarReferenciaProduto = TnConsultasProduto::UsaReferenciaProduto(cdsUsarReferencia, FCodigoEmpresa);
    TnpqPowerParam& p = *FDP->Params();
    p.Param("pCodigoEmpresa")->SetValue(IntToStr(static_cast<std::int64_t>(FCodigoEmpresa)));
    p.Param("pCodigoEstab")->SetValue(Trim(RepParam("pCodigoEstab")));
    p.Param("pSomenteTotais")->SetValue(FModelo == 1 || FAgruparRegistros ? "0" : "1");
    FDP->Executar();
    cdsTotalAliq = FDP->Tabela("nClientDataSetTotalAliq");
    cdsTotal = FDP->Tabela("nClientDataSetTotal");
    cdsTotal->SetIndexFieldNames(IndiceTotal());
    cdsDetalhe = nullptr;
    if (cdsTotal->IsEmpty()) return;
    FMaskQtdeCasaDecimal = TnConsultasProduto::GetMaskQtdeCasaDecimal(FCodigoEmpresa);
    TnConsultasProduto::CriarCursorFilial(curFilial, FCodigoEmpresa);
    TnConsultasProduto::CriarCdsCFOP(cdsCFOP, FCodigoEmpresa, RepParam("pCodigoEstab"));
    if (FModelo == 1) {
        cdsDetalhe = FDP->Tabela("nClientDataSet");
        cdsDetalhe->SetIndexFieldNames("ORIGEM;CODIGOPRODUTO;CODIGOESTAB;DATALCTOFIS;CHAVELCTOFIS");
        ListarAnalitico();
    } else if (!FAgruparRegistros) {
        ListarSintetico();
    } else {
        cdsDetalhe = FDP->Tabela("nClientDataSet");
        ListarAgrupamento();
    }
}


void TfrTaxByProduct::CarregarParametros() {
    auto inteiro = [this](const char* nome, int padrao) { return StrToIntDef(Trim(RepParam(nome)), padrao); };
    auto opcional = [this](const char* nome) {
        return GetParams()->ParamUnCheck(nome) ? Trim(RepParam(nome)) : std::string();
    };
    FDataInicial = ParamData("pDataInicial");
    FDataFinal = ParamData("pDataFinal");
    FModelo = inteiro("pModelo", 0);
    FOrdenar = inteiro("pOrdenar", 0);
    FListarICMS = inteiro("pListarICMS", 0) == 1;
    FListarISS = inteiro("pListarISS", 0) == 1;
    FListarIPI = inteiro("pListarIPI", 0) == 1;
    FListarSubTribut = inteiro("pListarSUBTRIBUT", 0) == 1;
    FListarPISCOFINS = inteiro("pListarPISCOFINS", 0) == 1;
    FQuebraPorMovimento = inteiro("pQuebraPorMovimento", 0) == 1;
    FValor = inteiro("pValor", 0) == 1;
    FICMSProdPaissagem = inteiro("pModeloImpressao", 0) == 1;
    FPaisagem = inteiro("pModeloImpressao", 1) == 2;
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
    FMultiplaSelecaoFilial = StrToIntDef(Trim(RepParam("pCodigoEstab")), 0) == 0;
    if (FDataInicial > FDataFinal) throw Exception("Data inicial deve ser inferior a data final.");
    DefinirImposto();
    for (const char* v : {"RQuantidade", "RReceita", "RBaseCalculo", "RVlrImposto", "RIsentas", "ROutras", "RAliqPIS",
                          "RValorPIS", "RAliqCOFINS", "RValorCOFINS"})
        RepParam(v, "");
}

void TfrTaxByProduct::DefinirImposto() {
    FImposto = FListarICMS        ? "ICMS"
               : FListarISS       ? "ISS"
               : FListarIPI       ? "IPI"
               : FListarSubTribut ? "SUBTRIBUT"
               : FListarPISCOFINS ? "PISCOFINS"
                                  : "";
    if (FImposto.empty()) throw Exception("O tipo de imposto não foi definido nos parâmetros do relatório.");
}

bool TfrTaxByProduct::VerificarOpcao(const std::string& codigo, const std::string& lista) const {
    if (lista.empty()) return false;
    for (const auto& item : Nutil::StrToStrArray(lista, ";"))
        if (SameText(item, codigo)) return true;
    return false;
}

TOpcoes TfrTaxByProduct::LerOpcoes(const std::string& lista) const {
    TOpcoes o{};
    for (int i = 0; i < opQuantas; ++i) o[static_cast<std::size_t>(i)] = VerificarOpcao(kCodigos[i], lista);
    return o;
}

bool TfrTaxByProduct::AgrupaSomenteCST() const {
    const auto& a = FAgruparRegistrosOp;
    const bool cst = a[opCst] || a[opCstIcms] || a[opCstIss] || a[opCstSubTrib] || a[opCstIpi];
    const bool outros = a[opNat] || a[opCredDeb] || a[opAlq] || a[opNatIcms] || a[opAlqIcms] || a[opNatIss] ||
                        a[opNatSubTrib] || a[opNatIpi] || a[opEstadoSubTrib] || a[opCodigoServico];
    return cst && !outros;
}

TnpqLabel* TfrTaxByProduct::LabelUnCheck(const std::string& nome) const {
    return dynamic_cast<TnpqLabel*>(Rep()->ObjectByName(nome));
}

void TfrTaxByProduct::AjustarLayout() {
    TnrwReport* r = Rep();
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
    if (FListarPISCOFINS) {
        r->LabelByName("etiAliqPIS")->Visible = FModelo == 1;
        if (!FPaisagem) r->LabelByName("etiAliqCOFINS")->Visible = FModelo == 1;
        auto mover = [r](std::initializer_list<const char*> nomes, double left) {
            for (const char* n : nomes) r->LabelByName(n)->Left = left;
        };
        if (FPaisagem) {
            const bool a = FModelo == 1;
            mover({"etiValorContabil", "etiTotContabil"}, a ? 527 : 605);
            mover({"etiBaseCalculo", "etiTotBaseCalculo"}, a ? 629 : 715);
            mover({"etiValorPIS", "etiTotalPIS"}, a ? 772 : 820);
            if (a) mover({"Etiqueta29"}, 930);
        } else {
            const bool a = FModelo == 1;
            TnpqLabel* vc = r->LabelByName("etiValorContabil2");
            vc->Left = a ? 174 : 470;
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

std::string TfrTaxByProduct::IndiceTotal() const {
    switch (FOrdenar) {
        case 1:
            return FUsarReferenciaProduto && FModelo != 3 ? "ORIGEM;CODIGOESTAB;REFERENPRODUTO"
                                                          : "ORIGEM;CODIGOESTAB;CODIGOPRODUTO";
        case 2: return "ORIGEM;CODIGOESTAB;DESCRPRODUTO";
        case 3: return "ORIGEM;CODIGOESTAB;CODIGONCM";
        default: return "";
    }
}

void TfrTaxByProduct::ConfigurarProvedor() {
    FDP = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPListarLctoFisProdutoTotal");
    TnpqPowerParam& p = *FDP->Params();
    auto inteiro = [this](const char* nome) { return StrToIntDef(Trim(RepParam(nome)), 0); };
    const std::string mov = RepParam("pTipoMovimento");
    p.Param("pDataInicial")->SetAsDate(FDataInicial);
    p.Param("pDataFinal")->SetAsDate(FDataFinal);
    p.Param("pListarICMS")->SetAsInteger(inteiro("pListarICMS"));
    p.Param("pListarISS")->SetAsInteger(inteiro("pListarISS"));
    p.Param("pListarIPI")->SetAsInteger(inteiro("pListarIPI"));
    p.Param("pListarSubTribut")->SetAsInteger(inteiro("pListarSubTribut"));
    p.Param("pListarPISCOFINS")->SetAsInteger(inteiro("pListarPISCOFINS"));
    p.Param("pLancamentoIni")->SetAsFloat(StrToFloatDef(Trim(RepParam("pLancamentoIni")), 0));
    p.Param("pLancamentoFim")->SetAsFloat(StrToFloatDef(Trim(RepParam("pLancamentoFim")), 0));
    p.Param("pEntrada")->SetAsInteger(ContainsText(mov, "1") ? 1 : 0);
    p.Param("pSaida")->SetAsInteger(ContainsText(mov, "2") ? 1 : 0);
    p.Param("pListarDescrProduto")->SetAsInteger(FAgruparRegistros ? 1 : 0);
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
    if (inteiro("pDetalharProdutos") == 2) p.Param("pListarSomenteDACON")->SetAsInteger(1);
}



// ---------------------------------------------------------------- columns

void TfrTaxByProduct::CarregarIndicesCampos() {
    const bool pc = FListarPISCOFINS, qtd = ComQuantidade(), ii = ICMS_ISS_IPI();
    const auto& g = FGerarTotalizacaoOp;
    auto valores = [&](TColunas& c, TnClientDataSet* ds) {
        c.ORIGEM = ds->FieldByName("ORIGEM");
        c.CODIGOESTAB = ds->FieldByName("CODIGOESTAB");
        c.CODIGOPRODUTO = ds->FieldByName("CODIGOPRODUTO");
        c.CODIGONCM = ds->FieldByName("CODIGONCM");
        c.BASE = ds->FieldByName("BASECALCULO" + FImposto);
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
    FDet = TColunas{};
    if (!cdsDetalhe) return;
    TnClientDataSet* d = cdsDetalhe;
    valores(FDet, d);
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
        if (!FDet.VALORTOTAL) FDet.VALORTOTAL = d->FieldByName("VALORTOTAL");
        if (!FDet.QUANTIDADE) FDet.QUANTIDADE = d->FieldByName("QUANTIDADE");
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
    if (ICMS_ISS_IPI())
        return N(c.BASE) != 0 || N(c.VALOR) != 0 || N(c.ISENTAS) != 0 || N(c.OUTRAS) != 0 || N(c.VALORTOTAL) != 0 ||
               N(c.QUANTIDADE) != 0;
    if (FListarSubTribut) return N(c.BASE) != 0 || N(c.VALOR) != 0 || N(c.VALORTOTAL) != 0 || N(c.QUANTIDADE) != 0;
    if (FListarPISCOFINS) return TemValorPisCofins(N(c.VALORPIS), N(c.VALORCOFINS), N(c.BASE), N(c.RECEITAPISCOFINS));
    return true;
}

// ---------------------------------------------------------------- listings

void TfrTaxByProduct::ListarAnalitico() {
    FTotalPeriodo = TRecTotal{};
    CarregarIndicesCampos();
    cdsTotal->First();
    ImprimirTipoMovimento();
    while (!cdsTotal->Eof()) {
        // Every product is listed: one whose values add up to less than
        // zero (returns, credit notes) too.
        FTotOrigemAux = S(FTot.ORIGEM);
        FTotCodigoProdutoAux = N(FTot.CODIGOPRODUTO);
        FTotCodigoEstabAux = I(FTot.CODIGOESTAB);
        const TVariantArray chave{FTotOrigemAux, FTotCodigoProdutoAux, FTotCodigoEstabAux};
        bool imprimir = cdsDetalhe->FindKey(chave);
        if (imprimir && FListarPISCOFINS) {
            imprimir = false;
            for (; !cdsDetalhe->Eof() && S(FDet.ORIGEM) == FTotOrigemAux &&
                   N(FDet.CODIGOPRODUTO) == FTotCodigoProdutoAux && I(FDet.CODIGOESTAB) == FTotCodigoEstabAux;
                 cdsDetalhe->Next())
                if (TemValorPisCofins(N(FDet.VALORPIS), N(FDet.VALORCOFINS), N(FDet.BASE), N(FDet.RECEITAPISCOFINS))) {
                    imprimir = true;
                    break;
                }
        }
        if (imprimir) {
            std::string legenda = "*** Total Produto";
            if (FPaisagem) legenda += " " + S(FTot.CODIGOPRODUTO) + " - " + S(FTot.DESCRPRODUTO);
            ImprimirQuebraFilial();
            ImprimirDadosAnalitico();
            ImprimirTotal(&FTot, FTotalNulo, legenda, 0, true, true);
            FControle = true;
        }
        cdsTotal->Next();
        if (FimMovimento()) ImprimirTotalMovimento();
    }
}

void TfrTaxByProduct::ListarSintetico() {
    CarregarIndicesCampos();
    cdsTotal->First();
    ImprimirTipoMovimento();
    while (!cdsTotal->Eof()) {
        ImprimirQuebraFilial();
        std::string descr;
        if (FModelo != 3 && FUsarReferenciaProduto)
            descr = S(FTot.REFERENPRODUTO).substr(0, 15) + "  " + S(FTot.CODIGONCM) + "  " + S(FTot.DESCRPRODUTO);
        else if (FModelo == 3)
            descr = S(FTot.CODIGONCM);
        else  // a product line names the product, as the column title says
            descr = S(FTot.CODIGOPRODUTO) + "  " + S(FTot.CODIGONCM) + "  " + S(FTot.DESCRPRODUTO);
        if (FListarPISCOFINS && FModelo == 2 && !S(FTot.DACONCODIGOESPEC).empty())
            descr += " (" + S(FTot.DACONCODIGOESPEC) + ")";
        const bool imprimir =
            !FListarPISCOFINS || TemValorPisCofins(N(FTot.VALORPIS), Nutil::RoundValor(N(FTot.VALORCOFINS), 2),
                                                   N(FTot.BASE), N(FTot.RECEITAPISCOFINS));
        if (imprimir) {
            ImprimirTotal(&FTot, FTotalNulo, descr, 0, false, true);
            TotalizarMovimento(FTotalPeriodo, FTot);
            FControle = true;
        }
        cdsTotal->Next();
        if (FimMovimento()) ImprimirTotalMovimento();
    }
}

void TfrTaxByProduct::ImprimirTipoMovimento() {
    FOldOrigem = S(FTot.ORIGEM);
    FOldCodEstab = -1;
    FOldCodProduto = -1;
    FControle = false;
    FTotalPeriodo = TRecTotal{};
    RepParam("pDescrTipo", "");
    if (FModelo == 1) Rep()->LabelByName("etiPessoa")->SetCaption("Pessoa");
    RepParam("RQuebra", FOldOrigem == "A" ? "- Entradas" : "- Saídas");
    Rep()->LabelByName("etiQuebra")->Left = RetornaTabulacao(0);
    RepPrintSection(10);
    LinhaEmBranco();
}

void TfrTaxByProduct::ImprimirQuebraFilial() {
    if (!MudouFilial()) return;
    if (FModelo != 1 && FControle) LinhaEmBranco();
    const int estab = I(FTot.CODIGOESTAB);
    FDescrFilial = TnConsultasProduto::DescricaoFilial(curFilial.get(), estab);
    RepParam("RQuebra", "Filial: " + FDescrFilial);
    if (FModelo != 1) RepPrintSection(10);
    LinhaEmBranco();
    FOldCodEstab = estab;
    FOldCodProduto = -1;
}

void TfrTaxByProduct::ImprimirQuebraProduto() {
    if (N(FTot.CODIGOPRODUTO) == FOldCodProduto) return;
    static const char* const kProduto[] = {"RReferencia", "RCodigoProduto", "RNCM", "RDescricaoProduto"};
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
    if (!FPaisagem) RepPrintSection(10);
    // Band 10 also carries the movement, branch and blank lines: the product
    // shows on its own header only.
    if (FImprimeNovo)
        for (const char* v : kProduto) RepParam(v, "");
    FOldCodProduto = N(FTot.CODIGOPRODUTO);
}

void TfrTaxByProduct::ImprimirDadosAnalitico() {
    const TColunas& c = FDet;
    cdsDetalhe->FindKey({FTotOrigemAux, FTotCodigoProdutoAux, FTotCodigoEstabAux});
    while (!cdsDetalhe->Eof() && S(c.ORIGEM) == FTotOrigemAux && N(c.CODIGOPRODUTO) == FTotCodigoProdutoAux &&
           I(c.CODIGOESTAB) == FTotCodigoEstabAux) {
        if (TemValorLancamento()) {
            ImprimirQuebraProduto();
            RepParam("RNrLcto", S(c.CHAVELCTOFIS));
            RepParam("RDataLcto", c.DATALCTOFIS->IsNull() ? std::string() : DateToStr(c.DATALCTOFIS->AsDateTime()));
            RepParam("REspecie", S(c.ESPECIENF));
            if (FImprimeNovo) {
                RepParam("RSPED", S(c.TABELASPED));
                RepParam("RCFOP", Nfissfuncoes_u::FormatarCFOP(S(c.CODIGOCFOP)));
                RepParam("RCSTPIS", FormatFloat("00", N(c.CDSITUATRIBUTPIS)));
                RepParam("RCSTCofins", FormatFloat("00", N(c.CDSITUATRIBUTCOFINS)));
            }
            // An empty sub-series is none.
            RepParam("RSerie", S(c.SUBSERIENF).empty() ? S(c.SERIENF) : S(c.SERIENF) + "/" + S(c.SUBSERIENF));
            RepParam("RNumero", S(c.NUMERONF));
            RepParam("RPessoa", S(c.CODIGOPESSOA));
            RepParam("RBaseCalculo", Valor(N(c.BASE)));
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
            if (FImprimeNovo && !FPaisagem) {
                RepPrintSection(14);
                RepPrintSection(13);
            } else {
                RepPrintSection(12);
            }
            TotalizarMovimento(FTotalPeriodo, c);
        }
        if (FGerarTotalizacao) GerarTotalizacao();
        cdsDetalhe->Next();
    }
}

void TfrTaxByProduct::TotalizarMovimento(TRecTotal& t, const TColunas& c) const {
    t.BaseImposto = Somar(t.BaseImposto, N(c.BASE));
    if (!FListarPISCOFINS) t.ValorTotal = Somar(t.ValorTotal, N(c.VALORTOTAL));
    if (ComQuantidade()) {
        t.ValorImposto = Somar(t.ValorImposto, N(c.VALOR));
        t.Quantidade = Somar(t.Quantidade, N(c.QUANTIDADE));
    }
    if (ICMS_ISS_IPI()) {
        t.IsentasImposto = Somar(t.IsentasImposto, N(c.ISENTAS));
        t.OutrasImposto = Somar(t.OutrasImposto, N(c.OUTRAS));
    }
    if (FListarPISCOFINS) {
        t.ValorContabil = Somar(t.ValorContabil, N(c.RECEITAPISCOFINS));
        t.ValorCOFINS = Somar(t.ValorCOFINS, N(c.VALORCOFINS));
        t.ValorPIS = Somar(t.ValorPIS, N(c.VALORPIS));
    }
}

void TfrTaxByProduct::ImprimirTotal(const TColunas* linha, const TRecTotal& base, const std::string& legenda,
                                    int nivel, bool linhaEmBranco, bool quantidade) {
    TRecTotal t = base;
    if (linha) {
        const TColunas& c = *linha;
        t.BaseImposto = N(c.BASE);
        if (ComQuantidade()) {
            t.Quantidade = N(c.QUANTIDADE);
            t.ValorImposto = N(c.VALOR);
        }
        if (ICMS_ISS_IPI()) {
            t.IsentasImposto = N(c.ISENTAS);
            t.OutrasImposto = N(c.OUTRAS);
        }
        if (FListarPISCOFINS) {
            t.ValorContabil = N(c.RECEITAPISCOFINS);
            t.ValorCOFINS = Nutil::RoundValor(N(c.VALORCOFINS), 2);
            t.ValorPIS = Nutil::RoundValor(N(c.VALORPIS), 2);
        } else {
            t.ValorTotal = N(c.VALORTOTAL);
        }
    }
    RepParam("RQuantidade", quantidade ? FormatFloat(FMaskQtdeCasaDecimal, t.Quantidade) : std::string());
    RepParam("RIsentas", Valor(t.IsentasImposto));
    RepParam("ROutras", Valor(t.OutrasImposto));
    RepParam("RBaseCalculo", Valor(t.BaseImposto));
    RepParam("RVlrImposto", Valor(t.ValorImposto));
    RepParam("RValorCOFINS", Valor(t.ValorCOFINS));
    RepParam("RValorPIS", Valor(t.ValorPIS));
    RepParam("RReceita", Valor(t.ValorContabil));
    RepParam("RTotal", Valor(t.ValorTotal));
    TnpqLabel* d = Rep()->LabelByName("etiDescricao");
    d->Left = RetornaTabulacao(nivel);
    d->Width = 300;
    RepParam("RDescricao", legenda);
    if (t.ValorImposto > 0 || StrToIntDef(Trim(RepParam("pEHPISCOFINS")), 1) == 1) RepPrintSection(FPaisagem ? 15 : 11);
    if (linhaEmBranco) LinhaEmBranco();
}

void TfrTaxByProduct::ImprimirTotalMovimento() {
    if (FControle) {
        if (FModelo != 1) LinhaEmBranco();
        std::string texto;
        if (!FQuebraPorMovimento) texto = std::string(" de ") + (FOldOrigem == "A" ? "Entradas" : "Saídas");
        texto += " do Período de " + DateToStr(FDataInicial) + " a " + DateToStr(FDataFinal);
        ImprimirTotal(nullptr, FTotalPeriodo, "Total" + texto, 0, false, true);
        if (FGerarTotalizacao && !cdsTotalizacao->empty()) ListarTotalizacao();
    }
    if (MudouMovimento()) {
        if (FQuebraPorMovimento) RepEndOfPage(true);
        else LinhaEmBranco();
        ImprimirTipoMovimento();
    }
}

// ---------------------------------------------------------------- grouped listing

void TfrTaxByProduct::ListarAgrupamento() {
    CarregarIndicesCampos();
    FRegistro = FTotalGrupo = TRecProduto{};
    // The levels of the options chosen, in their fixed order; the columns of
    // those past the seventh still sort the postings.
    FChaves.clear();
    std::string indice;
    for (const auto& n : kNiveis) {
        if (!FAgruparRegistrosOp[static_cast<std::size_t>(n.Opcao)]) continue;
        indice += std::string(n.Coluna) + ";";
        if (static_cast<int>(FChaves.size()) == kMaxNiveis) continue;
        TRecChave c;
        c.Tipo = n.Tipo;
        c.Campo = cdsDetalhe->FieldByName(n.Coluna);
        c.Campo2 = n.Coluna2 ? cdsDetalhe->FieldByName(n.Coluna2) : nullptr;
        c.Grau = static_cast<int>(FChaves.size()) + 1;
        FChaves.push_back(c);
    }
    if (!indice.empty()) indice.pop_back();
    if (FModelo == 2) indice += ";REFERENPRODUTO";
    if (FModelo == 3) indice += ";CODIGONCM";
    if (FOrdenar == 1) indice += ";CODIGOPRODUTO";
    if (FOrdenar == 2) indice += ";DESCRPRODUTO";
    if (FOrdenar == 3) indice += ";CODIGONCM";
    cdsDetalhe->SetIndexFieldNames("ORIGEM;CODIGOESTAB;" + indice);
    cdsDetalhe->First();
    FEstabAgrupado = I(FDet.CODIGOESTAB);
    FOrigemAgrupada = S(FDet.ORIGEM);
    ImprimirMovimentoAgrupado(true);
    while (!cdsDetalhe->Eof()) {
        // The movement closes (its tables, the page or the blank lines)
        // before the branch line of the next one.
        FecharMovimentoAgrupado();
        FTotOrigemAux = S(FDet.ORIGEM);
        if (MovimentoMudou()) {
            if (FQuebraPorMovimento) {
                RepEndOfPage(true);
            } else {
                LinhaEmBranco();
                LinhaEmBranco();
            }
        }
        // A new movement or branch prints its headings again.
        if (ImprimirMovimentoAgrupado(false) | QuebrarFilialAgrupada())
            for (auto& n : FChaves) n.Chave.clear();
        for (auto& n : FChaves) {
            DescreverNivel(n);
            if (!n.Imprimir) continue;
            for (auto& abaixo : FChaves)
                if (abaixo.Grau > n.Grau) abaixo.Chave.clear();
            RepParam("pAgrupar", std::string(static_cast<std::size_t>(n.Grau) * 3, ' ') + n.Dados);
            RepPrintSection(20);
            RepParam("pAgrupar", FAgrupar);
        }
        ListarRegistrosGrupo();
    }
    FecharMovimentoAgrupado();
}

std::string TfrTaxByProduct::TextoCFOP() const {
    const std::string d = TnConsultasProduto::DescricaoCFOP(cdsCFOP.get(), I(FDet.CODIGOESTAB), I(FDet.CODIGOCFOP));
    return Nfissfuncoes_u::FormatarCFOP(S(FDet.CODIGOCFOP)) + (d.empty() ? "" : " - " + d);
}

void TfrTaxByProduct::DescreverNivel(TRecChave& n) const {
    const std::string v = S(n.Campo);
    if (v == n.Chave) {
        n.Imprimir = false;
        return;
    }
    n.Chave = v;
    n.Imprimir = true;
    auto aliq = [](double a) { return FormatFloat("#,####0.0000", a); };
    switch (n.Tipo) {
        case 1: n.Dados = RetornaCst(Nutil::PadCharLeft(v, 2, '0')); break;
        case 7: n.Dados = RetornaCstIcms(Nutil::PadCharLeft(v, 3, '0')); break;
        case 2: case 8: case 11: case 13: case 15: n.Dados = TextoCFOP(); break;
        case 3: {
            const std::string d = TnConsultasProduto::DescricaoTabelaSped(cdsTabelaSped.get(), v);
            n.Dados = d.empty() ? v : v + " - " + d;
            break;
        }
        case 4:
            n.Dados = "Aliquota de " + aliq(N(n.Campo)) + " % Pis e " + aliq(N(n.Campo2)) + " % de Cofins";
            break;
        case 6: n.Dados = "Aliquota de " + aliq(N(n.Campo)) + " % de Icms"; break;
        case 10: n.Dados = RetornaCstIss(Nutil::PadCharLeft(v, 2, '0')); break;
        case 17: n.Dados = v.empty() ? v : "Código de Serviço: " + FormatFloat("0\".\"00", StrToFloatDef(v, 0)); break;
        case 12: n.Dados = RetornaCstIcms2013(Nutil::PadCharLeft(v, 3, '0')); break;
        case 14: n.Dados = v.empty() ? v : RetornaCstIpi(Nutil::PadCharLeft(v, 2, '0')); break;
        default: n.Dados = v;  // state, NCM
    }
}

std::string TfrTaxByProduct::ChaveGrupo() const {
    std::string k = S(FDet.ORIGEM) + S(FDet.CODIGOESTAB);
    for (const auto& n : FChaves) k += "|" + n.Chave;
    return k;
}

std::string TfrTaxByProduct::ChaveLinha() const {
    std::string k = S(FDet.ORIGEM) + S(FDet.CODIGOESTAB);
    for (const auto& n : FChaves) k += "|" + S(n.Campo);
    return k;
}

void TfrTaxByProduct::FecharMovimentoAgrupado() {
    if (MovimentoMudou() && FGerarTotalizacao && !cdsTotalizacao->empty()) ListarTotalizacao();
}

bool TfrTaxByProduct::ImprimirMovimentoAgrupado(bool forcado) {
    if (!forcado && S(FDet.ORIGEM) == FOrigemAgrupada) return false;
    FOrigemAgrupada = S(FDet.ORIGEM);
    RepParam("RQuebra", FOrigemAgrupada == "A" ? "- Entradas" : "- Saídas");
    RepPrintSection(10);
    return true;
}

bool TfrTaxByProduct::QuebrarFilialAgrupada() {
    if (!FMultiplaSelecaoFilial || I(FDet.CODIGOESTAB) == FEstabAgrupado) return false;
    LinhaEmBranco();
    RepParam("RQuebra", "Filial: " + TnConsultasProduto::DescricaoFilial(curFilial.get(), I(FDet.CODIGOESTAB)));
    RepPrintSection(10);
    LinhaEmBranco();
    FEstabAgrupado = I(FDet.CODIGOESTAB);
    return true;
}

void TfrTaxByProduct::ListarRegistrosGrupo() {
    const std::string movimento = S(FDet.ORIGEM);
    for (;;) {
        FRegistro = TRecProduto{};
        // A product line: the postings of one product (in model 2 its
        // reference and its code, so that products without a reference stay
        // apart) within the group.
        for (;;) {
            CarregarRegistroAgrupado(FRegistro);
            if (FGerarTotalizacao) GerarTotalizacao();
            cdsDetalhe->Next();
            if (cdsDetalhe->Eof() || S(FDet.ORIGEM) != movimento) break;
            if (FModelo == 2 ? (FRegistro.Referencia != S(FDet.REFERENPRODUTO) ||
                                FRegistro.Produto != S(FDet.CODIGOPRODUTO))
                             : FRegistro.NCM != S(FDet.CODIGONCM))
                break;
            if (ChaveGrupo() != ChaveLinha()) break;
        }
        TRecProduto& t = FTotalGrupo;
        const TRecProduto& r = FRegistro;
        ++t.Itens;
        t.Quantidade += r.Quantidade;
        t.Receita += r.Receita;
        t.BaseCalc += r.BaseCalc;
        t.Pis.Valor += r.Pis.Valor;
        t.Cofins.Valor += r.Cofins.Valor;
        t.Icms.Valor += r.Icms.Valor;
        t.Iss.Valor += r.Iss.Valor;
        t.Ipi.Valor += r.Ipi.Valor;
        t.SubTrib.Valor += r.SubTrib.Valor;
        t.VlrIsentas += r.VlrIsentas;
        t.VlrOutras += r.VlrOutras;
        t.Pis.Aliq = r.Pis.Aliq;
        t.Cofins.Aliq = r.Cofins.Aliq;
        ImprimirValoresAgrupados(r, false);
        if (cdsDetalhe->Eof() || S(FDet.ORIGEM) != movimento || ChaveGrupo() != ChaveLinha()) break;
    }
    if (FTotalGrupo.Itens > 1) ImprimirValoresAgrupados(FTotalGrupo, true);
    FTotalGrupo = TRecProduto{};
}

void TfrTaxByProduct::CarregarRegistroAgrupado(TRecProduto& r) const {
    const TColunas& c = FDet;
    r.Produto = S(c.CODIGOPRODUTO);
    r.Referencia = S(c.REFERENPRODUTO);
    r.NCM = S(c.CODIGONCM);
    r.Descricao = S(c.DESCRPRODUTO);
    r.CFOP = Nfissfuncoes_u::FormatarCFOP(S(c.CODIGOCFOP));
    auto pad = [](const std::string& v, int n) { return v.empty() ? v : Nutil::PadCharLeft(v, n, '0'); };
    auto somar = [&](TRecImposto& i) {
        r.Quantidade += N(c.QUANTIDADE);
        r.Receita += N(c.VALORTOTAL);
        r.BaseCalc += N(c.BASE);
        i.Valor += N(c.VALOR);
        r.VlrIsentas += N(c.ISENTAS);
        r.VlrOutras += N(c.OUTRAS);
    };
    if (FListarPISCOFINS) {
        r.TabSped = S(c.TABELASPED);
        r.Pis.Cst = Nutil::PadCharLeft(S(c.CDSITUATRIBUTPIS), 2, '0');
        r.Pis.Aliq = N(c.ALIQPIS);
        r.Cofins.Cst = Nutil::PadCharLeft(S(c.CDSITUATRIBUTCOFINS), 2, '0');
        r.Cofins.Aliq = N(c.ALIQCOFINS);
        r.Receita += N(c.RECEITAPISCOFINS);
        r.BaseCalc += N(c.BASE);
        r.Pis.Valor += N(c.VALORPIS);
        r.Cofins.Valor += N(c.VALORCOFINS);
    } else if (FListarISS) {
        r.Iss.Aliq = N(FDetALIQISS);
        if (!S(c.CSTISS).empty()) r.Iss.Cst = S(c.CSTISS);
        somar(r.Iss);
    } else if (FListarIPI) {
        r.Ipi.Aliq = N(FDetALIQIPI);
        if (!S(c.CSTIPI).empty()) r.Ipi.Cst = pad(S(c.CSTIPI), 2);
        somar(r.Ipi);
    } else if (FListarSubTribut) {
        if (!S(c.CSTSTICMS).empty()) r.SubTrib.Cst = pad(S(c.CSTSTICMS), 3);
        r.Quantidade += N(c.QUANTIDADE);
        r.Receita += N(c.VALORTOTAL);
        r.BaseCalc += N(c.BASE);
        r.SubTrib.Valor += N(c.VALOR);
    } else {
        r.Icms.Aliq = N(c.ALIQICMS);
        r.Icms.Cst = S(c.CODIGOSITUACAOTRIBUT);
        somar(r.Icms);
    }
}

namespace {
// The variables of the grouped line of each tax, in the order of the
// tax's choice: CST, rate, value (ST has no rate).
struct TVarImposto {
    const char *Cst, *Aliq, *Valor;
};
const TVarImposto kVarIss{"pAgruparIssCST", "pAgruparIssAliq", "pAgruparIssValor"};
const TVarImposto kVarIpi{"pAgruparIpiCST", "pAgruparIpiAliq", "pAgruparIpiValor"};
const TVarImposto kVarSubTrib{"pAgruparSubTribCST", nullptr, "pAgruparSubTributValor"};
const TVarImposto kVarIcms{"pAgruparIcmsCST", "pAgruparIcmsAliq", "pAgruparImcsValor"};
}  // namespace

void TfrTaxByProduct::FormatarLinhaAgrupada(bool negrito) {
    std::vector<const char*> r = {"pAgruparProduto", "pAgruparCFOP"};
    if (FListarPISCOFINS) {
        r.insert(r.end(), {"pAgruparSped", "pAgruparReceita", "pAgruparBase", "pAgruparPisCst", "pAgruparPisAliq",
                           "pAgruparPisValor", "pAgruparCofinsCst", "pAgruparCofinsAliq", "pAgruparCofinsValor"});
    } else {
        const TVarImposto& v = FListarISS ? kVarIss : FListarIPI ? kVarIpi : FListarSubTribut ? kVarSubTrib : kVarIcms;
        r.insert(r.end(), {"pAgruparQuantidade", v.Cst, v.Valor});
        if (!FListarSubTribut || FListarISS || FListarIPI)
            r.insert(r.end(), {"pAgruparReceita", "pAgruparBase", v.Aliq, "pAgruparIsentas", "pAgruparOutras"});
    }
    for (const char* n : r) Rep()->LabelByName(n)->Font.Bold = negrito;
}

void TfrTaxByProduct::ImprimirValoresAgrupados(const TRecProduto& r, bool total) {
    FormatarLinhaAgrupada(total);
    auto fim = AoSair([this, total] {
        if (total) FormatarLinhaAgrupada(false);
    });
    const std::string recuo(static_cast<std::size_t>(FChaves.size() + 1) * 3, ' ');
    if (total) RepParam("pAgruparProduto", recuo + "*** Totalização");
    else if (FModelo == 2) RepParam("pAgruparProduto", recuo + r.Referencia + "  " + r.NCM + "  " + r.Descricao);
    else RepParam("pAgruparProduto", recuo + r.NCM);
    RepParam("pAgruparCFOP", total || AgrupaSomenteCST() ? std::string() : r.CFOP);
    RepParam("pAgruparReceita", Valor(r.Receita));
    RepParam("pAgruparBase", Valor(r.BaseCalc));
    auto texto = [total](const std::string& t) { return total ? std::string() : t; };
    auto aliq = [total](double a) { return total ? std::string() : FormatFloat("#,####0.0000", a); };
    if (FListarPISCOFINS) {
        RepParam("pAgruparSped", texto(r.TabSped));
        RepParam("pAgruparPisCst", texto(r.Pis.Cst));
        RepParam("pAgruparCofinsCst", texto(r.Cofins.Cst));
        RepParam("pAgruparPisAliq", aliq(r.Pis.Aliq));
        RepParam("pAgruparPisValor", Valor(r.Pis.Valor));
        RepParam("pAgruparCofinsAliq", aliq(r.Cofins.Aliq));
        RepParam("pAgruparCofinsValor", Valor(r.Cofins.Valor));
    } else {
        const bool st = !FListarISS && !FListarIPI && FListarSubTribut;
        const TVarImposto& v = FListarISS ? kVarIss : FListarIPI ? kVarIpi : st ? kVarSubTrib : kVarIcms;
        const TRecImposto& i = FListarISS ? r.Iss : FListarIPI ? r.Ipi : st ? r.SubTrib : r.Icms;
        RepParam(v.Cst, texto(i.Cst));
        RepParam("pAgruparQuantidade", FormatFloat(FMaskQtdeCasaDecimal, r.Quantidade));
        RepParam(v.Valor, Valor(i.Valor));
        if (!st) {
            RepParam(v.Aliq, aliq(i.Aliq));
            RepParam("pAgruparIsentas", Valor(r.VlrIsentas));
            RepParam("pAgruparOutras", Valor(r.VlrOutras));
        }
    }
    RepPrintSection(22);
}

// ---------------------------------------------------------------- closing tables

void TfrTaxByProduct::GerarTotalizacao() {
    const TColunas& c = FDet;
    const auto& g = FGerarTotalizacaoOp;
    auto pad = [](const TField* f, int n) { return Nutil::PadCharLeft(S(f), n, '0'); };
    auto padVazio = [&](const TField* f, int n) { return S(f).empty() ? std::string() : pad(f, n); };
    if (g[opCst]) AcumularTotalizacao(tpCst, pad(c.CDSITUATRIBUTPIS, 2));
    if (g[opCstIcms]) AcumularTotalizacao(tpCstIcms, pad(c.CODIGOSITUACAOTRIBUT, 3));
    if (g[opNat]) AcumularTotalizacao(tpNat, S(c.CODIGOCFOP));
    if (g[opNatIcms]) AcumularTotalizacao(tpNatIcms, S(c.CODIGOCFOP));
    if (g[opCredDeb]) AcumularTotalizacao(tpCredDeb, S(c.TABELASPED));
    if (g[opAlq]) {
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
    auto [it, novo] = cdsTotalizacao->try_emplace({tipo, chave.substr(0, 50)});
    if (novo) it->second.Estab = I(c.CODIGOESTAB);
    auto& v = it->second.V;
    auto somar = [&v](int campo, double x) { v[static_cast<std::size_t>(campo)] = Somar(v[static_cast<std::size_t>(campo)], x); };
    const double qtd = N(c.QUANTIDADE), total = N(c.VALORTOTAL), base = N(c.BASE), valor = N(c.VALOR),
                 isentas = N(c.ISENTAS), outras = N(c.OUTRAS);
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
        case tpNCM: grupo(ctValorIcms, ctIsentasIcms, ctOutrasIcms); break;
        case tpCstIss:
        case tpNatIss:
        case tpServico: grupo(ctValorIss, ctIsentasIss, ctOutrasIss); break;
        case tpCstIpi:
        case tpNatIpi: grupo(ctValorIpi, ctIsentasIpi, ctOutrasIpi); break;
        case tpCstSubTrib:
        case tpNatSubTrib:
        case tpEstadoSubTrib:
            somar(ctQuantidade, qtd);
            somar(ctBase, base);
            somar(ctValorSubTrib, valor);
            break;
        default:
            somar(ctReceita, N(c.RECEITAPISCOFINS));
            somar(ctBase, base);
            if (tipo != tpAliqCofins) somar(ctPis, N(c.VALORPIS));
            if (tipo != tpAliqPis) somar(ctCofins, N(c.VALORCOFINS));
    }
}

namespace {
// The value lines of the closing tables.
enum TLinhaValores { lvPisCofins, lvIcms, lvIpi, lvIss, lvSubTrib };
}  // namespace

void TfrTaxByProduct::ListarTotalizacao() {
    auto limpar = AoSair([this] { cdsTotalizacao->clear(); });
    using T = TfrTaxByProduct;
    const auto& g = FGerarTotalizacaoOp;
    const std::string cfop = "Totalização por Natureza da Operação (CFOP)", dscCfop = "Natureza da Operação (CFOP)";
    if (g[opCst])
        ListarTabela(tpCst, "Totalização por Código da Situação Tributária Pis/Cofins",
                     "Código da Situação Tributária Pis/Cofins", lvPisCofins, &T::ChaveCst);
    if (g[opCstIcms])
        ListarTabela(tpCstIcms, "Totalização por Código da Situação Tributária ICMS",
                     "Código da Situação Tributária ICMS", lvIcms, &T::ChaveCstIcms);
    if (g[opNat]) ListarTabela(tpNat, cfop, dscCfop, lvPisCofins, &T::ChaveCFOP);
    if (g[opNatIcms]) ListarTabela(tpNatIcms, cfop, dscCfop, lvIcms, &T::ChaveCFOP);
    if (g[opCredDeb])
        ListarTabela(tpCredDeb, "Totalização por Tipo de Crédito/Débito", "Tipo de Crédito/Débito", lvPisCofins,
                     &T::ChaveDebCred);
    if (g[opAlq]) ListarTotalizacaoALIQ();
    if (g[opAlqIcms])
        ListarTabela(tpAliqIcms, "Totalização por Alíquota de ICMS", "Alíquota de ICMS", lvIcms, &T::ChaveTexto);
    if (g[opCstIss])
        ListarTabela(tpCstIss, "Totalização por Código da Situação Tributária ISS",
                     "Código da Situação Tributária ISS", lvIss, &T::ChaveCstIss);
    if (g[opCodigoServico])
        ListarTabela(tpServico, "Totalização por Código de Servico - Tabela Lei 116/2003", "Códido de Serviço", lvIss,
                     &T::ChaveServico);
    if (g[opNatIss]) ListarTabela(tpNatIss, cfop, dscCfop, lvIss, &T::ChaveCFOP);
    if (g[opCstSubTrib])
        ListarTabela(tpCstSubTrib, "Totalização por Código da Substituição Tributária",
                     "Código da Substituição Tributária", lvSubTrib, &T::ChaveCstSubTrib);
    if (g[opNatSubTrib]) ListarTabela(tpNatSubTrib, cfop, dscCfop, lvSubTrib, &T::ChaveCFOP);
    if (g[opEstadoSubTrib])
        ListarTabela(tpEstadoSubTrib, "Totalização por Estado da Substituição Tributária", "Estado ", lvSubTrib,
                     &T::ChaveTexto);
    if (g[opCstIpi])
        ListarTabela(tpCstIpi, "Totalização por Código da Situação Tributária IPI", "Código da Situação Tributária IPI",
                     lvIpi, &T::ChaveCstIpi);
    if (g[opNatIpi]) ListarTabela(tpNatIpi, cfop, dscCfop, lvIpi, &T::ChaveCFOP);
    if (g[opNCM])
        ListarTabela(tpNCM, "Totalização por Classificação Fiscal/NCM", "Classificação Fiscal", lvIcms, &T::ChaveTexto);
}

void TfrTaxByProduct::TituloTotalizacao(const std::string& titulo, const std::string& dsc, bool pisCofins,
                                        const std::string& pis, const std::string& cofins) {
    RepParam("pTotalizacao", titulo);
    RepParam("pTotalizacaoDsc", dsc);
    if (pisCofins) {
        RepParam("pTotalizacaoPISCab", pis);
        RepParam("pTotalizacaoCOFINSCab", cofins);
    }
    RepPrintSection(19);
    RepPrintSection(17);
    RepPrintSection(19);
}

void TfrTaxByProduct::ListarTabela(int tipo, const std::string& titulo, const std::string& dsc, int linha,
                                   std::string (TfrTaxByProduct::*chave)(int, const std::string&,
                                                                         const TLinhaTot&) const) {
    TituloTotalizacao(titulo, dsc, linha == lvPisCofins);
    auto it = cdsTotalizacao->lower_bound({tipo, std::string()});
    for (; it != cdsTotalizacao->end() && it->first.first == tipo; ++it) {
        const auto& v = it->second.V;
        auto f = [&v](int campo) { return Valor(v[static_cast<std::size_t>(campo)]); };
        RepParam("pTotalizacaoDscIt", (this->*chave)(tipo, it->first.second, it->second));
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
                const int base = linha == lvIcms ? ctValorIcms : linha == lvIpi ? ctValorIpi : ctValorIss;
                RepParam(linha == lvIcms ? "pTotVlrIcms" : linha == lvIpi ? "pTotVlrIpi" : "pTotVlrIss", f(base));
                RepParam("pTotVlrIsentas", f(base + 1));
                RepParam("pTotVlrOutras", f(base + 2));
            }
        }
        RepPrintSection(18);
    }
}

std::string TfrTaxByProduct::ChaveCFOP(int, const std::string& k, const TLinhaTot& l) const {
    const std::string d = TnConsultasProduto::DescricaoCFOP(cdsCFOP.get(), l.Estab, StrToIntDef(k, 0));
    return Nfissfuncoes_u::FormatarCFOP(k) + (d.empty() ? "" : " - " + d);
}

std::string TfrTaxByProduct::ChaveDebCred(int, const std::string& k, const TLinhaTot&) const {
    const std::string d = TnConsultasProduto::DescricaoTabelaSped(cdsTabelaSped.get(), k);
    return d.empty() ? k : k + " - " + d;
}

void TfrTaxByProduct::ListarTotalizacaoALIQ() {
    TituloTotalizacao("Totalização por Alíquota de Pis/Cofins", "Alíquota de Pis/Cofins", true, "", "R$ Imposto");
    TnClientDataSet* a = cdsTotalAliq;
    a->SetIndexFieldNames("CODIGOESTABSCP;ORIGEM;IMPOSTO;ALIQUOTA");
    a->SetRange({0, FTotOrigemAux}, {0, FTotOrigemAux});
    a->First();
    TField *imp = a->FieldByName("IMPOSTO"), *aliq = a->FieldByName("ALIQUOTA"), *rec = a->FieldByName("RECEITA"),
           *bas = a->FieldByName("BASECALCULO");
    double receita = 0, base = 0;
    while (!a->Eof()) {
        receita += N(rec);
        base += N(bas);
        const int imposto = I(imp);
        const double aliquota = N(aliq);
        a->Next();
        if (!a->Eof() && I(imp) == imposto && N(aliq) == aliquota) continue;
        RepParam("pTotalizacaoDscIt", "Alíquota de " + FormatFloat("0.00", aliquota) + " % de " +
                                          (imposto == 15 ? "Pis" : "Cofins"));
        RepParam("pTotalizacaoRec", Valor(receita));
        RepParam("pTotalizacaoBas", Valor(base));
        RepParam("pTotalizacaoPis", "");
        RepParam("pTotalizacaoCof", Valor(Nutil::RoundValor(Nutil::Dividir(base * aliquota, 100), 2)));
        RepPrintSection(18);
        receita = base = 0;
    }
}

NRW_REGISTRAR_CLASSE(TfrTaxByProduct)
