// Stand-ins of the host's accounting integration, run to check what it
// would post without posting it: for a company's establishment and a range
// of posting dates, the accounting postings that the integration computes
// (read from the host's result tables, where its arithmetic left them) go
// into the shared posting table modules, with their managerial (cost-centre)
// shares.
//  - TnFisDPContabilizacao: the postings of the fiscal postings and their
//    bills, by origin: pEntrada ("ME"), pEntradaRet ("RE"), pSaida ("MS"),
//    pDuplicataEnt ("DP"), pDuplicataSai ("DR");
//  - TnFisDPContabilizacaoImposto: the postings of the tax assessments, by
//    the switches pContabilizar<tax> (ICMS, ISS, IPI, FunRural, SIMPLES,
//    LucroPresumidoPISCOFINS, LucroPresumidoIRPJCSLL, LucroRealIRPJCSLL,
//    SSimples, LucroRealPISCOFINS).
//
// Parameters: pCodigoEmpresa, pCodigoEstab, pDataInicial, pDataFinal; the
// switches (1 on); pConferencia (1: the keys end in the accounting table's
// code); pIndividual (taken, as the host's option); pGravarLctoCtb (only 0:
// these stand-ins never record).
//
// Origin key (CHAVEORIGEM) of a posting: "ME", "MS" or "RE" and the fiscal
// posting's key in ten digits; "MOV" and the origin before the ten digits
// for a posting of the period's movement; "DP", the establishment in six
// digits, the bill's key in ten and its instalment in two; "DR", the key in
// ten and the instalment in two; "APU", the tax in two digits and the
// assessment's key in ten. In conference mode the table's code follows in
// four digits.
//
// Results, refilled at each run in the order of the origins above (of the
// result rows for the taxes), then by key and sequence:
//  - TnFisDMLctoFisCtb: CODIGOEMPRESA, CODIGOESTAB, CHAVEORIGEM, SEQ,
//    DATALCTOCTB, CONTACTBDEB and CONTACTBCRED (the account codes as text,
//    Null on a side the posting lacks), VALORLCTOCTB, CODIGOHISTCTB,
//    COMPLHIST, INFORMAR;
//  - TnFisDMLctoFisGer: CODIGOEMPRESA, CHAVEORIGEM, SEQ (its posting's),
//    NATURLCTOCTB (1 debit side), CODIGOCENTROCUSTO, VALORLCTOGER.
#include <string>
#include <vector>

#include "DateUtils.h"
#include "Exception.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnCondicaoSql.h"
#include "TnDMClientDataSet.h"
#include "TnDMPowerParam.h"
#include "TnFisFuncoes.h"
#include "TnParamsProvedor.h"
#include "TnTabelaProvedor.h"
#include "TnTabelasResultado.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

const char* const kModuloCtb = "TnFisDMLctoFisCtb";
const char* const kModuloGer = "TnFisDMLctoFisGer";

const bool kModulos = (Nutildb::RegistrarDMCompartilhado(kModuloCtb), Nutildb::RegistrarDMCompartilhado(kModuloGer), true);

using F = TFieldType;
const std::vector<TFieldDef> kCamposCtb = {
    {"CODIGOEMPRESA", F::ftInteger, 0}, {"CODIGOESTAB", F::ftInteger, 0}, {"CHAVEORIGEM", F::ftString, 30},
    {"SEQ", F::ftInteger, 0},           {"DATALCTOCTB", F::ftDate, 0},     {"CONTACTBDEB", F::ftString, 20},
    {"CONTACTBCRED", F::ftString, 20},  {"VALORLCTOCTB", F::ftFloat, 0},   {"CODIGOHISTCTB", F::ftInteger, 0},
    {"COMPLHIST", F::ftString, 300},    {"INFORMAR", F::ftInteger, 0}};
const std::vector<TFieldDef> kCamposGer = {{"CODIGOEMPRESA", F::ftInteger, 0},   {"CHAVEORIGEM", F::ftString, 30},
                                           {"SEQ", F::ftInteger, 0},             {"NATURLCTOCTB", F::ftInteger, 0},
                                           {"CODIGOCENTROCUSTO", F::ftFloat, 0}, {"VALORLCTOGER", F::ftFloat, 0}};

long long Inteiro(const Variant& v) { return v.IsNull() ? 0LL : static_cast<long long>(v.AsFloat()); }

std::string Digitos(const Variant& v, int n) {
    std::string s = std::to_string(Inteiro(v));
    return s.size() >= static_cast<std::size_t>(n) ? s : std::string(n - s.size(), '0') + s;
}

Variant Conta(const Variant& v) { return v.IsNull() ? v : Variant(Digitos(v, 1)); }

// What tells one provider from the other: its result tables, the columns
// that key a posting (read first, in this order), how they make the origin
// key, and which rows its switches ask for.
struct TTipoContabilizacao {
    const char* Classe;
    const char* Tabela;
    const char* TabelaGer;
    std::vector<const char*> Chave;
    // The origin key from the key columns' values and the establishment.
    std::string (*ChaveOrigem)(const std::vector<Variant>& linha, const Variant& estab);
    // The column the switches pick rows by, and each switch's value of it,
    // in the order the rows come.
    const char* ColunaOpcao;
    std::vector<std::pair<const char*, const char*>> Opcoes;
    const char* Ordem;  // after the switches' order
};

std::string ChaveFiscal(const std::vector<Variant>& l, const Variant& estab) {
    const std::string origem = l[0].AsString();
    if (origem == "DP" || origem == "DR")
        return TnFisFuncoes::PegarChaveOrigemDup(origem == "DP" ? "E" : "F", Inteiro(l[1]), Digitos(l[2], 1), 0,
                                                 static_cast<int>(Inteiro(estab)), -1);
    if (!l[3].IsNull() && l[3].AsInteger() == 1) return "MOV" + origem + Digitos(l[1], 10);
    return origem + Digitos(l[1], 10);
}

std::string ChaveImposto(const std::vector<Variant>& l, const Variant&) { return "APU" + Digitos(l[0], 2) + Digitos(l[1], 10); }

const TTipoContabilizacao kFiscal{"TnFisDPContabilizacao",
                                  "DP_FISDPCONTABILIZACAO",
                                  "DP_FISDPCONTABILIZACAOGER",
                                  {"ORIGEM", "CHAVELCTOFIS", "PARCELA", "MOVIMENTO"},
                                  ChaveFiscal,
                                  "ORIGEM",
                                  {{"pEntrada", "ME"},
                                   {"pEntradaRet", "RE"},
                                   {"pSaida", "MS"},
                                   {"pDuplicataEnt", "DP"},
                                   {"pDuplicataSai", "DR"}},
                                  "C.CHAVELCTOFIS, C.PARCELA, C.MOVIMENTO, C.SEQ"};

const TTipoContabilizacao kImposto{"TnFisDPContabilizacaoImposto",
                                   "DP_FISDPCONTABILIZACAOIMPOSTO",
                                   "DP_FISDPCONTABILIZACAOIMPGER",
                                   {"IMPOSTO", "CHAVEAPURACAO"},
                                   ChaveImposto,
                                   "CONTABILIZAR",
                                   {{"pContabilizarICMS", "ICMS"},
                                    {"pContabilizarISS", "ISS"},
                                    {"pContabilizarIPI", "IPI"},
                                    {"pContabilizarFunRural", "FunRural"},
                                    {"pContabilizarSIMPLES", "SIMPLES"},
                                    {"pContabilizarLucroPresumidoPISCOFINS", "LucroPresumidoPISCOFINS"},
                                    {"pContabilizarLucroPresumidoIRPJCSLL", "LucroPresumidoIRPJCSLL"},
                                    {"pContabilizarLucroRealIRPJCSLL", "LucroRealIRPJCSLL"},
                                    {"pContabilizarSSimples", "SSimples"},
                                    {"pContabilizarLucroRealPISCOFINS", "LucroRealPISCOFINS"}},
                                   "C.IMPOSTO, C.CHAVEAPURACAO, C.SEQ"};

class TnProvedorContabilizacao : public TnDMPowerParam {
public:
    TnProvedorContabilizacao(rtl::TComponent* owner, const TTipoContabilizacao& tipo) : TnDMPowerParam(owner), FTipo(tipo) {
        for (const char* p : {"pCodigoEmpresa", "pCodigoEstab", "pDataInicial", "pDataFinal", "pIndividual",
                              "pGravarLctoCtb", "pConferencia"})
            FParams.Param(p);
        for (const auto& o : FTipo.Opcoes) FParams.Param(o.first);
    }

    void Executar() override {
        const TnpqPowerParam& p = FParams;
        const std::string classe = FTipo.Classe;
        if (provedores::InteiroParam(p, classe, "pGravarLctoCtb", 0) != 0)
            throw rtl::Exception(classe + ": este módulo não grava lançamentos contábeis (pGravarLctoCtb deve ser 0)");
        const bool conferencia = provedores::InteiroParam(p, classe, "pConferencia", 0) == 1;
        provedores::TCondicao c;
        c.Adicionar("C.CODIGOEMPRESA = " + c.Marca(provedores::InteiroParam(p, classe, "pCodigoEmpresa")));
        c.Adicionar("C.CODIGOESTAB = " + c.Marca(provedores::InteiroParam(p, classe, "pCodigoEstab")));
        const std::string de = c.Marca(Variant::FromDate(rtl::DateOf(provedores::DataParam(p, classe, "pDataInicial"))));
        c.Adicionar("C.DATALCTOCTB between " + de + " and " +
                    c.Marca(Variant::FromDate(rtl::DateOf(provedores::DataParam(p, classe, "pDataFinal")))));
        std::string pedidas, ordem;
        int n = 0;
        for (const auto& o : FTipo.Opcoes) {
            if (!provedores::OpcaoParam(p, o.first)) continue;
            const std::string m = c.Marca(std::string(o.second));
            pedidas += (pedidas.empty() ? "" : ", ") + m;
            ordem += " when " + m + " then " + std::to_string(n++);
        }
        std::vector<std::vector<Variant>> ctb, ger;
        if (!pedidas.empty()) {
            c.Adicionar("C." + std::string(FTipo.ColunaOpcao) + " in (" + pedidas + ")");
            const std::string ordenar = " order by case C." + std::string(FTipo.ColunaOpcao) + ordem + " end, " + FTipo.Ordem;
            std::string chave, juncao;
            for (const char* k : FTipo.Chave) {
                chave += std::string("C.") + k + ", ";
                juncao += std::string(" and G.") + k + " = C." + k;
            }
            const std::string comum = "C.CODIGOTABCTB, C.CODIGOESTAB, C.SEQ, ";
            ctb = Ler(chave + comum +
                          "C.DATALCTOCTB, C.CONTACTBDEB, C.CONTACTBCRED, C.VALORLCTOCTB, C.CODIGOHISTCTB, C.COMPLHIST, "
                          "C.INFORMAR from " + FTipo.Tabela + " C" + c.Sql() + ordenar,
                      c.Valores(), conferencia);
            ger = Ler(chave + comum + "G.NATURLCTOCTB, G.CODIGOCENTROCUSTO, G.VALORLCTOGER from " + FTipo.TabelaGer +
                          " G join " + FTipo.Tabela + " C on C.CODIGOEMPRESA = G.CODIGOEMPRESA and C.CODIGOESTAB = "
                          "G.CODIGOESTAB and C.DATALCTOCTB = G.DATALCTOCTB" + juncao + " and C.SEQ = G.SEQ" + c.Sql() +
                          ordenar + ", G.ITEM",
                      c.Valores(), conferencia);
        }
        const Variant empresa(provedores::InteiroParam(p, classe, "pCodigoEmpresa"));
        for (auto& l : ctb) {
            // CODIGOESTAB, CHAVEORIGEM, SEQ, then the posting's columns
            l.insert(l.begin(), empresa);
            l[5] = Conta(l[5]);
            l[6] = Conta(l[6]);
        }
        for (auto& l : ger) l[0] = empresa;  // in place of the establishment
        Preencher(kModuloCtb, kCamposCtb, std::move(ctb));
        Preencher(kModuloGer, kCamposGer, std::move(ger));
    }

private:
    // The rows with their origin key in place of the key columns (and of
    // the table's code): the establishment, the key, the rest as read.
    std::vector<std::vector<Variant>> Ler(const std::string& colunas, const rtl::TVariantArray& valores, bool conferencia) {
        std::vector<TFieldDef> defs;
        std::vector<std::vector<Variant>> linhas;
        ConexaoPadrao().ConsultarLinhas("select " + colunas, valores, defs, linhas);
        const std::size_t k = FTipo.Chave.size();
        for (auto& l : linhas) {
            const Variant estab = l[k + 1];
            std::string chave = FTipo.ChaveOrigem(l, estab);
            if (conferencia) chave += Digitos(l[k], 4);
            std::vector<Variant> out;
            out.reserve(l.size() - k);
            out.push_back(estab);
            out.emplace_back(std::move(chave));
            for (std::size_t i = k + 2; i < l.size(); ++i) out.push_back(std::move(l[i]));
            l = std::move(out);
        }
        return linhas;
    }

    static void Preencher(const char* modulo, const std::vector<TFieldDef>& defs, std::vector<std::vector<Variant>> linhas) {
        TnClientDataSet& t = Nutildb::PrepararDM(modulo)->Principal();
        provedores::LimparTabela(t);
        provedores::TiparLinhas(t, defs, linhas);
        t.Carregar(defs, std::move(linhas));
    }

    const TTipoContabilizacao& FTipo;
};

class TnFisDPContabilizacao : public TnProvedorContabilizacao {
public:
    explicit TnFisDPContabilizacao(rtl::TComponent* owner) : TnProvedorContabilizacao(owner, kFiscal) {}
};

class TnFisDPContabilizacaoImposto : public TnProvedorContabilizacao {
public:
    explicit TnFisDPContabilizacaoImposto(rtl::TComponent* owner) : TnProvedorContabilizacao(owner, kImposto) {}
};

}  // namespace

NRW_REGISTRAR_MODULO(TnFisDPContabilizacao)
NRW_REGISTRAR_MODULO(TnFisDPContabilizacaoImposto)

namespace {

std::vector<TnColunaResultado> Juntar(std::vector<TnColunaResultado> a, const std::vector<TnColunaResultado>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A row of an establishment's date under its document's (or assessment's)
// key columns, then its own.
std::vector<TnColunaResultado> Linha(const std::vector<TnColunaResultado>& chave,
                                     const std::vector<TnColunaResultado>& proprias) {
    return Juntar(Juntar({{"CODIGOEMPRESA", "INTEGER", true}, {"CODIGOESTAB", "INTEGER", true}, {"DATALCTOCTB", "DATE", true}},
                         chave),
                  proprias);
}
// The postings the integration computed: each under its document (or
// assessment) and its sequence there, with the accounting table whose rule
// gave it.
std::vector<TnColunaResultado> Lancamento(const std::vector<TnColunaResultado>& chave) {
    return Linha(chave, {{"SEQ", "INTEGER", true},
                         {"CONTACTBDEB", "INTEGER"},
                         {"CONTACTBCRED", "INTEGER"},
                         {"VALORLCTOCTB", "DOUBLE PRECISION", false, "0"},
                         {"CODIGOHISTCTB", "INTEGER"},
                         {"COMPLHIST", "VARCHAR(300)"},
                         {"INFORMAR", "INTEGER", false, "0"},
                         {"CODIGOTABCTB", "INTEGER", false, "0"}});
}
// A posting's managerial shares, one an item.
std::vector<TnColunaResultado> Gerencial(const std::vector<TnColunaResultado>& chave) {
    return Linha(chave, {{"SEQ", "INTEGER", true},
                         {"ITEM", "INTEGER", true},
                         {"NATURLCTOCTB", "INTEGER", true},
                         {"CODIGOCENTROCUSTO", "INTEGER", true},
                         {"VALORLCTOGER", "DOUBLE PRECISION", false, "0"}});
}

const std::vector<TnColunaResultado> kChaveFiscal = {{"ORIGEM", "VARCHAR(2)", true},
                                                     {"CHAVELCTOFIS", "INTEGER", true},
                                                     {"PARCELA", "INTEGER", true, "0"},
                                                     {"MOVIMENTO", "INTEGER", true, "0"}};
const std::vector<TnColunaResultado> kChaveImposto = {{"IMPOSTO", "INTEGER", true}, {"CHAVEAPURACAO", "INTEGER", true}};
// The switch whose run computes the posting (pContabilizar and this name).
const std::vector<TnColunaResultado> kOpcaoImposto = {{"CONTABILIZAR", "VARCHAR(40)", true}};

// Keyed for the runs' reading: an establishment's postings of a range of
// dates.
const TnResultadosProvedor kResultadosContabilizacao{
    "contabil-lancamentos",
    1,
    {{"DP_FISDPCONTABILIZACAO",
      Lancamento(kChaveFiscal),
      {"CODIGOEMPRESA", "CODIGOESTAB", "DATALCTOCTB", "ORIGEM", "CHAVELCTOFIS", "PARCELA", "MOVIMENTO", "SEQ"}},
     {"DP_FISDPCONTABILIZACAOGER",
      Gerencial(kChaveFiscal),
      {"CODIGOEMPRESA", "CODIGOESTAB", "DATALCTOCTB", "ORIGEM", "CHAVELCTOFIS", "PARCELA", "MOVIMENTO", "SEQ", "ITEM"}},
     {"DP_FISDPCONTABILIZACAOIMPOSTO",
      Lancamento(Juntar(kOpcaoImposto, kChaveImposto)),
      {"CODIGOEMPRESA", "CODIGOESTAB", "DATALCTOCTB", "IMPOSTO", "CHAVEAPURACAO", "SEQ"}},
     {"DP_FISDPCONTABILIZACAOIMPGER",
      Gerencial(kChaveImposto),
      {"CODIGOEMPRESA", "CODIGOESTAB", "DATALCTOCTB", "IMPOSTO", "CHAVEAPURACAO", "SEQ", "ITEM"}}}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosContabilizacao)
