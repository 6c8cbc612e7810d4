// The posting checks run as the host runs them, over a fixture of the
// integration's results: two companies of two establishments each (the
// second establishment of the first company without postings), their
// totals, page numbers, order, and each check's own lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "NrwTestHost.h"
#include "TnConferenciaLancamentos.h"
#include "nDMConexao.h"

namespace nrwteste {
namespace {

using TLinhas = std::vector<std::string>;
using C = TnConferenciaLancamentos;

// ---- origin keys

struct TChave {
    const char* chave;
    bool informar, conferencia;
    const char* origem, *tabela, *documento;
    bool movimento;
};

TEST(ChaveOrigem, DecodedByOrigin) {
    const TChave casos[] = {
        {"ME0000000123", false, false, "ME", "123", "123", false},
        {"MS0000004711", true, false, "*MS", "4711", "4711", false},
        {"RE00000000090102", false, true, "RE", "102", "9", false},
        {"MOVMS0000202501", false, false, "MS", "2501", "0", true},
        {"DP000001000000004501", false, false, "DP", "4501", "45-01", false},
        {"DP0000010000000045020007", true, true, "*DP", "7", "45-02", false},
        {"DR000000007702", false, false, "DR", "7702", "77-02", false},
        {"MEABCD", false, false, "ME", "0", "0", false},
        {"ME", false, true, "ME", "0", "0", false},
    };
    for (const TChave& c : casos) {
        SCOPED_TRACE(c.chave);
        const std::string origem = C::ChaveOrigem(c.chave, c.informar);
        EXPECT_EQ(origem, c.origem);
        EXPECT_EQ(C::CodTabCtb(c.chave), c.tabela);
        EXPECT_EQ(C::ChaveLcto(c.chave, origem, c.conferencia), c.documento);
        EXPECT_EQ(C::EhMovimento(c.chave), c.movimento);
    }
    EXPECT_FALSE(C::EhMovimento("mov0100"));
    EXPECT_EQ(C::ImpostoDaChave("APU390000202501"), 39);
    EXPECT_EQ(C::ImpostoDaChave("APUx1"), 0);
}

// ---- the fixture

class Conferencia : public ::testing::Test {
protected:
    void Preparar(THostTeste& host) {
        auto& b = host.Banco();
        b.Empresa(1, "Comercial Um");
        b.Estab(1, 1, "Matriz");
        b.Estab(1, 2, "Filial", "RS");
        b.Empresa(2, "Industrial Dois");
        b.Estab(2, 1, "Sede");
        b.Estab(2, 3, "Loja");
        b.Sql("INSERT INTO PLANOESPEC (CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, DESCRCONTA) VALUES "
              "(1, 1101, '1.1.01', 'Caixa'), (1, 2101, '2.1.01', 'Fornecedores'), (1, 4101, '4.1.01', 'Vendas'), "
              "(2, 1101, '1.1.01', 'Caixa geral'), (2, 4101, '4.1.01', 'Receita');"
              "INSERT INTO HISTORICOCTB (CODIGOHISTCTB, DESCRHISTCTB) VALUES (1, 'Compra conforme'), (2, 'Venda conforme')");
    }
    // A computed posting of a document.
    static void Lancamento(THostTeste& host, int empresa, int estab, const char* data, const char* origem, int chave,
                           int seq, rtl::Variant deb, rtl::Variant cred, double valor, int informar = 0, int hist = 1,
                           int parcela = 0, int movimento = 0) {
        host.Banco().Sql(
            "INSERT INTO DP_FISDPCONTABILIZACAO (CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTB, ORIGEM, CHAVELCTOFIS, PARCELA, "
            "MOVIMENTO, SEQ, CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB, CODIGOHISTCTB, COMPLHIST, INFORMAR, CODIGOTABCTB) "
            "VALUES (:e, :s, :d, :o, :k, :p, :m, :q, :db, :cr, :v, :h, :c, :i, 12)",
            {empresa, estab, data, origem, chave, parcela, movimento, seq, deb, cred, valor, hist,
             "NF " + std::to_string(chave), informar});
    }
    // The common fixture's postings: company 1's head office (a posting
    // with no credit side, one to be informed, one already informed),
    // company 2's two establishments.
    void Lancamentos(THostTeste& host) {
        const rtl::Variant nulo;
        Lancamento(host, 1, 1, "2025-01-20", "MS", 30, 1, 1101, 4101, 1000.005);
        Lancamento(host, 1, 1, "2025-01-10", "ME", 20, 1, 2101, 1101, 250.005, 1);
        Lancamento(host, 1, 1, "2025-01-15", "ME", 10, 1, 2101, nulo, 99.9, 2);
        Lancamento(host, 2, 1, "2025-01-05", "MS", 40, 1, 1101, 4101, 10);
        Lancamento(host, 2, 3, "2025-01-06", "MS", 50, 1, 9999, 4101, 20);
    }
};

TLinhas Linhas(const TResultado& r) {
    TLinhas out;
    for (const auto* b : r.Bandas()) {
        std::string l = std::to_string(b->banda) + "/" + std::to_string(b->numeroPagina);
        // R1, R2, ... in their number's order
        auto vars = b->variaveis;
        auto numero = [](const std::string& v) { return std::atoi(v.c_str() + 1); };
        std::sort(vars.begin(), vars.end(), [&](const auto& a, const auto& z) { return numero(a.first) < numero(z.first); });
        if (b->banda == 8 || b->banda == 10 || b->banda == 12)
            for (const auto& [nome, valor] : vars) l += " " + valor + "|";
        if (b->banda != 1 && b->banda != 11 && b->banda != 14) out.push_back(l);
    }
    return out;
}

std::vector<int> PaginasEFins(const TResultado& r) {
    std::vector<int> out;
    for (const auto& i : r.Trace().Itens)
        if (i.tipo == TnrwTraceItem::Tipo::FimPagina) out.push_back(-1);
        else if (i.tipo == TnrwTraceItem::Tipo::Banda && i.banda == 1) out.push_back(i.numeroPagina);
    return out;
}

class ConferenciaContabil : public Conferencia {
protected:
    THostTeste host{"frAccountingPostingCheck"};
    void SetUp() override {
        Preparar(host);
        Lancamentos(host);
    }
    TResultado Rodar(const TParams& extra = {}, const std::string& estab = "") {
        return host.Executar(Mesclar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/01/2025"}}, extra), "1;2", estab);
    }
};

// Each company's lines, then its block (the sums in cents at each value:
// 0,005 twice is 0,02); the first company's block follows its last
// establishment though that one has no postings; a page end and page 1
// again before the second company; a posting without a credit account
// counts on the debit side only; an account missing from the chart shows
// no name.
TEST_F(ConferenciaContabil, CompanyTotalsPagesAndLines) {
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r),
              (TLinhas{
                  "8/1 *ME| 20| 10/01/2025| 2101| 1101| 250,01| Compra conforme NF 20| Não| Fornecedores| Caixa|",
                  "8/1 ME| 10| 15/01/2025| 2101| | 99,90| Compra conforme NF 10| Sim| Fornecedores| |",
                  "8/1 MS| 30| 20/01/2025| 1101| 4101| 1.000,01| Compra conforme NF 30| Não| Caixa| Vendas|",
                  "10/1 Total da Empresa: 0001 Comercial Um|",
                  "12/1 3| 3| 2| 1| 1.349,92| 1.250,02| 99,90|",
                  "8/1 MS| 40| 05/01/2025| 1101| 4101| 10,00| Compra conforme NF 40| Não| Caixa geral| Receita|",
                  "8/1 MS| 50| 06/01/2025| 9999| 4101| 20,00| Compra conforme NF 50| Não| | Receita|",
                  "10/1 Total da Empresa: 0002 Industrial Dois|",
                  "12/1 2| 2| 2| 0| 30,00| 30,00| 0,00|",
              }));
    EXPECT_EQ(PaginasEFins(r), (std::vector<int>{1, -1, 1, -1}));
}

// The lines' origin and document only.
TLinhas Chaves(const TResultado& r) {
    TLinhas out;
    for (const auto* b : r.Bandas())
        if (b->banda == 8) out.push_back(b->Var("R1") + " " + b->Var("R2") + " " + b->Var("R8"));
    return out;
}

// By origin key then date, by date then key, or as the integration gave
// them (entries, exits, then bills); conference mode shows the table's code
// and leaves it out of the document.
TEST_F(ConferenciaContabil, OrderAndConferenceMode) {
    Lancamento(host, 1, 1, "2025-01-02", "DP", 45, 1, 2101, 1101, 50, 0, 1, 2);
    const struct {
        TParams params;
        TLinhas linhas;
    } casos[] = {
        {{{"pOrdenacao", "1"}}, {"DP 45-02 Não", "ME 10 Sim", "*ME 20 Não", "MS 30 Não"}},
        {{{"pOrdenacao", "2"}}, {"DP 45-02 Não", "*ME 20 Não", "ME 10 Sim", "MS 30 Não"}},
        {{{"pOrdenacao", "3"}}, {"ME 10 Sim", "*ME 20 Não", "MS 30 Não", "DP 45-02 Não"}},
        {{{"pOrdenacao", "1"}, {"pConferencia", "1"}}, {"DP 45-02 12", "ME 10 12", "*ME 20 12", "MS 30 12"}},
        {{{"pContabilizar", "3"}}, {"MS 30 Não"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.params.front().second);
        auto r = host.Executar(Mesclar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/01/2025"}}, c.params), "1", "1");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Chaves(r), c.linhas);
    }
}

// A posting that repeats everything the line shows is printed once in an
// establishment, and again in another one.
TEST_F(ConferenciaContabil, RepeatsWithinAnEstablishmentLeftOut) {
    Lancamento(host, 1, 1, "2025-01-10", "ME", 20, 2, 2101, 1101, 250.005, 1);
    Lancamento(host, 1, 2, "2025-01-10", "ME", 20, 1, 2101, 1101, 250.005, 1);
    auto r = host.Executar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/01/2025"}}, "1", "1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Chaves(r), (TLinhas{"*ME 20 Não", "ME 10 Sim", "MS 30 Não", "*ME 20 Não"}));
    EXPECT_EQ(r.Textos(12, {"etiTotR1", "etiTotR4"}), (TLinhas{"4|2"}));
}

// The integration failing ends the run with its message, its transaction
// undone; the dates are checked though no establishment is chosen.
TEST_F(ConferenciaContabil, ProviderFailureAndDates) {
    host.Banco().Sql("DROP TABLE DP_FISDPCONTABILIZACAOGER; DROP TABLE DP_FISDPCONTABILIZACAO");
    auto r = Rodar();
    EXPECT_TRUE(r.Falhou());
    EXPECT_NE(r.Erro().find("DP_FISDPCONTABILIZACAO"), std::string::npos) << r.Erro();
    EXPECT_TRUE(Chaves(r).empty());
    EXPECT_FALSE(nDMConexao->InTransaction());
    const struct {
        const char *inicio, *fim, *erro;
    } datas[] = {{"", "31/01/2025", "Data inicial inválida."},
                 {"01/01/2025", "x", "Data final inválida."},
                 {"01/02/2025", "31/01/2025", "Data inicial deve ser anteior a data final."}};
    for (const auto& d : datas) {
        auto s = host.Executar({{"pDataInicial", d.inicio}, {"pDataFinal", d.fim}}, "1", "9");
        EXPECT_EQ(s.Erro(), d.erro);
    }
    EXPECT_FALSE(host.Executar({{"pDataInicial", "31/01/2025"}, {"pDataFinal", "31/01/2025"}}, "1", "9").Falhou());
}

class ConferenciaGerencial : public Conferencia {
protected:
    THostTeste host{"frGeneralPostingCheck"};
    void SetUp() override {
        Preparar(host);
        Lancamentos(host);
        // Two shares of the entry 20, one on each side; the exit 30's share
        // of another nature goes on the credit side; the entry 10 has none.
        host.Banco().Sql(
            "INSERT INTO DP_FISDPCONTABILIZACAOGER (CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTB, ORIGEM, CHAVELCTOFIS, "
            "PARCELA, MOVIMENTO, SEQ, ITEM, NATURLCTOCTB, CODIGOCENTROCUSTO, VALORLCTOGER) VALUES "
            "(1, 1, '2025-01-10', 'ME', 20, 0, 0, 1, 1, 1, 10, 150.005), (1, 1, '2025-01-10', 'ME', 20, 0, 0, 1, 2, 2, 20, 100.005), "
            "(1, 1, '2025-01-20', 'MS', 30, 0, 0, 1, 1, 3, 10, 1000.005), (2, 1, '2025-01-05', 'MS', 40, 0, 0, 1, 1, 1, 10, 10)");
    }
};

TEST_F(ConferenciaGerencial, SharesOnTheirSides) {
    auto r = host.Executar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/01/2025"}}, "1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r),
              (TLinhas{
                  "8/1 ME| 20| 10/01/2025| 10| 2101| | 150,01| Compra conforme NF 20| Não| Fornecedores| |",
                  "8/1 ME| 20| 10/01/2025| 20| | 1101| 100,01| Compra conforme NF 20| Não| | Caixa|",
                  "8/1 MS| 30| 20/01/2025| 10| | 4101| 1.000,01| Compra conforme NF 30| Não| | Vendas|",
                  "10/1 Total da Empresa: 0001 Comercial Um|",
                  "12/1 3| 1| 2| 150,01| 1.100,02|",
                  "8/1 MS| 40| 05/01/2025| 10| 1101| | 10,00| Compra conforme NF 40| Não| Caixa geral| |",
                  "10/1 Total da Empresa: 0002 Industrial Dois|",
                  "12/1 1| 1| 0| 10,00| 0,00|",
              }));
    // Nothing at all without establishments, the dates unread.
    auto vazio = host.Executar({{"pDataInicial", "x"}}, "1", "9");
    EXPECT_FALSE(vazio.Falhou()) << vazio.Erro();
    EXPECT_TRUE(vazio.Bandas().empty());
}

// ---- the tax checks

// The assessments' postings over the common fixture, January and February
// 2025, of the ICMS (switch ICMS) and the presumed-profit PIS/COFINS
// (LucroPresumidoPISCOFINS), with their cost-centre shares; what company 1
// recorded of them.
class ConferenciaImposto : public Conferencia {
protected:
    std::unique_ptr<THostTeste> host;

    // A computed posting of an assessment: the switch that asks for it, the
    // tax of its key and the assessment (the month), its table's code.
    void Apuracao(int empresa, int estab, const char* data, const char* contabilizar, int imposto, int chave, int seq,
                  rtl::Variant deb, rtl::Variant cred, double valor, int tabela, int informar = 0) {
        host->Banco().Sql(
            "INSERT INTO DP_FISDPCONTABILIZACAOIMPOSTO (CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTB, CONTABILIZAR, IMPOSTO, "
            "CHAVEAPURACAO, SEQ, CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB, CODIGOHISTCTB, COMPLHIST, INFORMAR, CODIGOTABCTB) "
            "VALUES (:e, :s, :d, :o, :i, :k, :q, :db, :cr, :v, 0, :c, :inf, :t)",
            {empresa, estab, data, contabilizar, imposto, chave, seq, deb, cred, valor,
             "Apuração " + std::to_string(chave), informar, tabela});
    }
    // A share of that posting's side (nature 1: the debit).
    void Rateio(int empresa, int estab, const char* data, int imposto, int chave, int seq, int item, int natureza,
                int centro, double valor) {
        host->Banco().Sql(
            "INSERT INTO DP_FISDPCONTABILIZACAOIMPGER (CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTB, IMPOSTO, CHAVEAPURACAO, "
            "SEQ, ITEM, NATURLCTOCTB, CODIGOCENTROCUSTO, VALORLCTOGER) VALUES (:e, :s, :d, :i, :k, :q, :t, :n, :c, :v)",
            {empresa, estab, data, imposto, chave, seq, item, natureza, centro, valor});
    }
    // A posting of company 1's accounting.
    void Registrado(int chave, const char* data, const char* origem, rtl::Variant deb, rtl::Variant cred, double valor) {
        host->Banco().Sql(
            "INSERT INTO LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, CONTACTBCRED, "
            "VALORLCTOCTB, CHAVEORIGEM) VALUES (1, :k, 1, :d, :db, :cr, :v, :o)",
            {chave, data, deb, cred, valor, origem});
    }
    void RegistradoGer(int chaveCtb, int item, const char* data, int natureza, int centro, double valor) {
        host->Banco().Sql(
            "INSERT INTO LCTOGER (CODIGOEMPRESA, CHAVELCTOGER, CHAVELCTOCTB, DATALCTOCTB, NATURLCTOCTB, CODIGOCENTROCUSTO, "
            "VALORLCTOGER) VALUES (1, :g, :k, :d, :n, :c, :v)",
            {chaveCtb * 10 + item, chaveCtb, data, natureza, centro, valor});
    }

    // Company 1's head office: January's ICMS (one to be informed, one
    // without a credit side, each with a debit and a credit share; the
    // second's credit share of nature 0) and PIS/COFINS, February's ICMS;
    // a January real-profit PIS/COFINS asked by its own switch. Its branch
    // has none. Company 2: a February ICMS of tax 13, a January PIS/COFINS
    // of tax 34 with a share and one of tax 39 without.
    // Recorded: January's ICMS (the first 10,004 for 10,00; the Null credit
    // side as Null) and PIS/COFINS a cent above; company 2's ICMS, but in
    // company 1. Their shares: the first ICMS's debit share (another value,
    // the posting's is the one compared), its credit share in another cost
    // centre; the second's debit share; the PIS/COFINS's.
    TResultado Rodar(const char* plugin, const TParams& extra = {}) {
        host = std::make_unique<THostTeste>(plugin);
        Preparar(*host);
        const rtl::Variant nulo;
        const char* jan = "2025-01-31";
        const char* fev = "2025-02-28";
        Apuracao(1, 1, jan, "ICMS", 1, 202501, 1, 2101, 1101, 10, 101, 1);
        Apuracao(1, 1, jan, "ICMS", 1, 202501, 2, 2101, nulo, 5, 101);
        Apuracao(1, 1, jan, "LucroPresumidoPISCOFINS", 39, 202501, 1, 4101, 2101, 10, 139);
        Apuracao(1, 1, fev, "ICMS", 1, 202502, 1, 2101, 1101, 20, 101);
        Apuracao(1, 1, jan, "LucroRealPISCOFINS", 32, 202501, 1, 4101, 2101, 3, 132);
        Rateio(1, 1, jan, 1, 202501, 1, 1, 1, 10, 6);
        Rateio(1, 1, jan, 1, 202501, 1, 2, 2, 10, 10);
        Rateio(1, 1, jan, 1, 202501, 2, 1, 1, 20, 5);
        Rateio(1, 1, jan, 1, 202501, 2, 2, 0, 20, 5);
        Rateio(1, 1, fev, 1, 202502, 1, 1, 1, 10, 20);
        Rateio(1, 1, jan, 39, 202501, 1, 1, 2, 10, 10);
        Rateio(1, 1, jan, 32, 202501, 1, 1, 1, 10, 3);
        Apuracao(2, 1, fev, "ICMS", 13, 202502, 1, 1101, 4101, 30, 113);
        Apuracao(2, 3, jan, "LucroPresumidoPISCOFINS", 34, 202501, 1, 9999, 4101, 7.5, 134);
        Apuracao(2, 3, jan, "LucroPresumidoPISCOFINS", 39, 202501, 1, 1101, 4101, 2.5, 139);
        Rateio(2, 1, fev, 13, 202502, 1, 1, 1, 10, 30);
        Rateio(2, 3, jan, 34, 202501, 1, 1, 2, 10, 7.5);
        Registrado(1, jan, "APU010000202501", 2101, 1101, 10.004);
        Registrado(2, jan, "APU010000202501", 2101, nulo, 5);
        Registrado(3, jan, "APU390000202501", 4101, 2101, 10.01);
        Registrado(4, fev, "APU130000202502", 1101, 4101, 30);
        RegistradoGer(1, 1, jan, 1, 10, 999);
        RegistradoGer(1, 2, jan, 2, 30, 10);
        RegistradoGer(2, 1, jan, 1, 20, 5);
        RegistradoGer(3, 1, jan, 2, 10, 10);
        return host->Executar(Mesclar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", "28/02/2025"}}, extra), "1;2");
    }
};

// Month by month and tax by tax in the list's order, each establishment's
// lines, then its company's block (after company 1's branch without
// postings too); recorded: to the cent (10,004 is 10,00; 10,01 is not),
// a Null account matching a Null column, only under its own company; the
// tax names of this report (13, 34).
TEST_F(ConferenciaImposto, AccountingLinesTotalsAndRecorded) {
    auto r = Rodar("frAccountingPostingTaxCheck", {{"pContabilizar", "1;6"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r),
              (TLinhas{
                  "8/1 *ICMS| 31/01/2025| 2101| 1101| 10,00| Apuração 202501| Sim| Fornecedores| Caixa|",
                  "8/1 ICMS| 31/01/2025| 2101| | 5,00| Apuração 202501| Sim| Fornecedores| |",
                  "8/1 LP(PIS/COFINS)| 31/01/2025| 4101| 2101| 10,00| Apuração 202501| Não| Vendas| Fornecedores|",
                  "8/1 ICMS| 28/02/2025| 2101| 1101| 20,00| Apuração 202502| Não| Fornecedores| Caixa|",
                  "10/1 Total da Empresa: 0001 Comercial Um|",
                  "12/1 4| 4| 3| 1| 45,00| 40,00| 5,00|",
                  "8/1 Subst Tribut| 28/02/2025| 1101| 4101| 30,00| Apuração 202502| Não| Caixa geral| Receita|",
                  "8/1 LALUR| 31/01/2025| 9999| 4101| 7,50| Apuração 202501| Não| | Receita|",
                  "8/1 LP(PIS/COFINS)| 31/01/2025| 1101| 4101| 2,50| Apuração 202501| Não| Caixa geral| Receita|",
                  "10/1 Total da Empresa: 0002 Industrial Dois|",
                  "12/1 3| 3| 3| 0| 40,00| 40,00| 0,00|",
              }));
    EXPECT_EQ(PaginasEFins(r), (std::vector<int>{1, -1, 1, -1}));
    EXPECT_EQ(r.CortesEEncostos(), TLinhas{});
}

// Each computed posting's shares, the debit one with the debit account only
// and the credit one (any nature but 1) with the credit account only; a
// posting without shares prints nothing; recorded: the posting's date,
// accounts and value, then the share's nature and cost centre (not its
// value); this report's names (13, none for 34); no informed count nor
// balance in the block.
TEST_F(ConferenciaImposto, ManagerialLinesTotalsAndRecorded) {
    auto r = Rodar("frGeneralPostingTaxCheck", {{"pContabilizar", "1;5"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r),
              (TLinhas{
                  "8/1 *ICMS| 31/01/2025| 10| 2101| | 6,00| Apuração 202501| Sim| Fornecedores| |",
                  "8/1 *ICMS| 31/01/2025| 10| | 1101| 10,00| Apuração 202501| Não| | Caixa|",
                  "8/1 ICMS| 31/01/2025| 20| 2101| | 5,00| Apuração 202501| Sim| Fornecedores| |",
                  "8/1 ICMS| 31/01/2025| 20| | | 5,00| Apuração 202501| Não| | |",
                  "8/1 ICMS| 28/02/2025| 10| 2101| | 20,00| Apuração 202502| Não| Fornecedores| |",
                  "8/1 LP(PIS/COFINS)| 31/01/2025| 10| | 2101| 10,00| Apuração 202501| Não| | Fornecedores|",
                  "10/1 Total da Empresa: 0001 Comercial Um|",
                  "12/1 6| 3| 3| 31,00| 25,00|",
                  "8/1 Subst Trib| 28/02/2025| 10| 1101| | 30,00| Apuração 202502| Não| Caixa geral| |",
                  "8/1 | 31/01/2025| 10| | 4101| 7,50| Apuração 202501| Não| | Receita|",
                  "10/1 Total da Empresa: 0002 Industrial Dois|",
                  "12/1 2| 1| 1| 30,00| 7,50|",
              }));
    EXPECT_EQ(r.CortesEEncostos(), TLinhas{});
}

// Each report's codes: 6 and 10 of the accounting check are 5 and 8 of the
// managerial one; 10 there turns no switch on (the provider runs and
// gives nothing); the list's ends are trimmed, a code with blanks of its
// own is no code.
TEST_F(ConferenciaImposto, EachReportsTaxCodes) {
    struct {
        const char* plugin;
        const char* codigos;
        TLinhas origens;
    } casos[] = {
        {"frAccountingPostingTaxCheck", " 10;6 ", {"Lucro Real", "LP(PIS/COFINS)", "LALUR", "LP(PIS/COFINS)"}},
        {"frAccountingPostingTaxCheck", "10 ;6", {"LP(PIS/COFINS)", "LALUR", "LP(PIS/COFINS)"}},
        {"frAccountingPostingTaxCheck", "5;8", {}},
        {"frGeneralPostingTaxCheck", "10", {}},
        {"frGeneralPostingTaxCheck", "8;6", {"Lucro Real"}},
        {"frGeneralPostingTaxCheck", "5", {"LP(PIS/COFINS)", ""}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.plugin) + " " + c.codigos);
        auto r = Rodar(c.plugin, {{"pContabilizar", c.codigos}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(r.Textos(8, {"etiR1"}), c.origens);
        EXPECT_EQ(r.Textos(10, {"etiRTituloTotal"}).size(), 2u);
    }
}

// Conference mode: the number ending the origin key (the table's code) in
// place of the existence, the tax still named.
TEST_F(ConferenciaImposto, ConferenceShowsTheKeysNumber) {
    struct {
        const char* plugin;
        const char* objeto;
        TLinhas numeros;
    } casos[] = {
        {"frAccountingPostingTaxCheck", "etiR8", {"101", "101", "139", "101", "113", "134", "139"}},
        {"frGeneralPostingTaxCheck", "etiR9", {"101", "101", "101", "101", "101", "139", "113", "134"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.plugin);
        auto r = Rodar(c.plugin, {{"pContabilizar", "1;6;5"}, {"pConferencia", "1"}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(r.Textos(8, {c.objeto}), c.numeros);
        EXPECT_EQ(r.Textos(8, {"etiR1"}).front(), "*ICMS");
    }
}
}  // namespace
}  // namespace nrwteste
