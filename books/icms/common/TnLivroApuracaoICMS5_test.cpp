// What the ICMS books fed by their state's provider share, run on each built
// book: the CFOP blocks with their subtotals, the page without movement,
// the warnings of periods without assessment, the date checks, and the terms
// of two passes with the write-back.
#include <functional>

#include <gtest/gtest.h>

#include "LivroTeste.h"
#include "NrwTestHost.h"
#include "TnLivroApuracaoICMS5BA.h"

using nrwteste::TBancoTemporario;
using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

// A CFOP row of a period as the state's provider gives it.
struct CFOP {
    std::string codigo, descricao;
    double contabil, imposto;
};

struct Livro {
    std::string plugin, uf;
    // The provider's rows of one establishment's period: entries, exits.
    std::function<void(TBancoTemporario&, int estab, const std::string& periodo, const std::vector<CFOP>& entradas,
                       const std::vector<CFOP>& saidas)>
        Periodo;
    // The provider says the period was not assessed (empty: the book cannot tell).
    std::function<void(TBancoTemporario&, int estab, const std::string& periodo)> SemApuracao;
    // The book prints in the form of the BA book: its own CFOP blocks and
    // page without movement, no warning before the first assessed period,
    // its own text of the dates' order, the quadros titled by pEstado.
    bool formaBA = false;
};

void PrintTo(const Livro& l, std::ostream* os) { *os << l.plugin; }

void PeriodoAP(TBancoTemporario& b, int estab, const std::string& periodo, const std::vector<CFOP>& entradas,
               const std::vector<CFOP>& saidas) {
    b.Sql("INSERT INTO DP_FISDPGERARDIAP_PERIODO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO) VALUES (1, :s, :p)",
          {estab, periodo});
    int seq = 0;
    for (const auto* lista : {&entradas, &saidas})
        for (const auto& c : *lista)
            b.Sql("INSERT INTO DP_FISDPGERARDIAP_CFOP (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, TABELA, SEQ, CODIGOCFOP, "
                  "DESCRCFOP, CODCONTABIL, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO, ISENTASIMPOSTO, "
                  "OUTRASIMPOSTO) VALUES (1, :s, :p, :t, :q, :c, :d, 0, :v, :v, :i, 0, 0)",
                  {estab, periodo, lista == &entradas ? "E" : "S", ++seq, c.codigo, c.descricao, c.contabil, c.imposto});
}

void SemApuracaoAP(TBancoTemporario& b, int estab, const std::string& periodo) {
    b.Sql("DELETE FROM DP_FISDPGERARDIAP_PERIODO WHERE CODIGOESTAB = :s AND DATAPERIODO = :p", {estab, periodo});
}

// MS: the totals by CFOP of the run (valor contábil 560, imposto 562), on
// the period's 15th day.
void PeriodoMS(TBancoTemporario& b, int estab, const std::string& periodo, const std::vector<CFOP>& entradas,
               const std::vector<CFOP>& saidas) {
    const std::string dia = periodo.substr(0, 8) + "15";
    for (const auto* lista : {&entradas, &saidas})
        for (const auto& c : *lista)
            for (const auto& [codigo, valor] : {std::pair<int, double>{560, c.contabil}, {562, c.imposto}})
                b.Sql("INSERT INTO TOTALCFOP (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, DATAFINAL, CODIGOCFOP, TIPOIMPOSTO, "
                      "CODIGOOPERACAOFIS, VALORTOTAL) VALUES (1, :s, :d, :d, :c, 1, :o, :v)",
                      {estab, dia, std::stoi(c.codigo), codigo, valor});
}

// RO: the provider's datasets by the origin of the first digit.
void PeriodoRO(TBancoTemporario& b, int estab, const std::string& periodo, const std::vector<CFOP>& entradas,
               const std::vector<CFOP>& saidas) {
    static const char* const kOrigens[] = {"Estado", "OutEstado", "Exterior"};
    int seq = 0;
    for (const auto* lista : {&entradas, &saidas})
        for (const auto& c : *lista) {
            const int d = (c.codigo[0] - '0') % 4;
            const std::string tabela = (lista == &entradas ? "Ent" : "Sai") + std::string(kOrigens[d >= 1 && d <= 3 ? d - 1 : 0]);
            b.Sql("INSERT INTO DP_FISDPGERARICMSRO_MOVIMENTO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, TABELA, SEQ, CFOP, "
                  "VALORCONTABIL, BASECALCULO, VALORIMPOSTO, ISENTAS, OUTRAS) VALUES (1, :s, :p, :t, :q, :c, :v, :v, :i, 0, 0)",
                  {estab, periodo, tabela, ++seq, c.codigo, c.contabil, c.imposto});
        }
}

class LivroICMS5 : public ::testing::TestWithParam<Livro> {
protected:
    THostTeste host{GetParam().plugin};

    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        Estab(1);
    }

    void Estab(int estab) {
        host.Banco().Estab(1, estab, "Estab " + std::to_string(estab), "SP");
        host.Banco().Sql("INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, FRENTEVERSO, "
                         "TIPOIMPNUMERACAO) VALUES (1, :s, 6, 1, 1, 0, 1)",
                         {estab});
    }

    // An assessed period with its provider rows.
    void Periodo(int estab, const std::string& ini, const std::string& fim, const std::vector<CFOP>& entradas = {},
                 const std::vector<CFOP>& saidas = {{"5102", "Venda", 100, 18}}) {
        host.Banco().Sql("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) "
                         "VALUES (1, :s, 1, :i, :f)",
                         {estab, ini, fim});
        GetParam().Periodo(host.Banco(), estab, ini, entradas, saidas);
    }

    TResultado Rodar(nrwteste::TParams extra = {}, const std::string& estab = "") {
        return host.Executar(nrwteste::Mesclar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/03/2025"},
                                                {"ReportFor", "1"}, {"pImprimirTermos", "0"}, {"pImprimirMovimento", "0"}},
                                               extra),
                             "1", estab);
    }

    static std::vector<std::string> Avisos(const TResultado& r) {
        std::vector<std::string> out;
        for (const auto& m : r.Mensagens()) {
            const auto p = m.Texto.find(" : ");
            out.push_back(std::to_string(m.Tipo) + (p == std::string::npos ? m.Texto : m.Texto.substr(p)));
        }
        return out;
    }

    // "code|description|contábil|imposto" of the CFOP lines (band 9, graphic).
    static std::vector<std::string> Linhas(const TResultado& r) {
        std::vector<std::string> out;
        for (const auto* b : r.Bandas())
            if (b->banda == 9)
                out.push_back(b->Var("pCodigoCFOP") + "|" + b->Var("pDescrCFOP") + "|" + b->Var("pValorContabil") + "|" +
                              b->Var("pValorImposto"));
        return out;
    }
};

}  // namespace

TEST_P(LivroICMS5, CfopBlocksWithSubtotalsWrapsAndGroupsWithoutValue) {
    if (GetParam().formaBA) GTEST_SKIP() << "the book's own blocks";
    const std::string d36(36, 'a'), d37 = "Compra para comercialização em operação";
    Periodo(1, "2025-01-01", "2025-01-31", {{"1102", d36, 10, 1}, {"1949", "Zero", 0, 0}, {"2102", d37, 20, 2}},
            {{"5101", "Venda A", 100, 18}, {"5102", "Venda B", 50, 9}, {"6101", "Venda C", 30, 3}, {"4101", "Outra", 5, 0}});
    auto r = Rodar({{"pDataFinal", "31/01/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    auto linhas = Linhas(r);
    // 37 characters wrap: the code on the first band, the amounts on the last.
    ASSERT_GE(linhas.size(), 6u);
    EXPECT_EQ(linhas[4].substr(0, 5), "2102|");
    EXPECT_EQ(linhas[4].substr(linhas[4].size() - 2), "||");
    EXPECT_EQ(linhas[5].substr(0, 1), "|");
    EXPECT_EQ(linhas[5].substr(linhas[5].size() - 11), "|20,00|2,00");
    EXPECT_EQ(linhas[4].substr(5, linhas[4].size() - 7) + " " + linhas[5].substr(1, linhas[5].size() - 12), d37);
    linhas.erase(linhas.begin() + 4, linhas.begin() + 6);
    EXPECT_EQ(linhas, (std::vector<std::string>{
                             "1102|" + d36 + "|10,00|1,00",
                             // A group adding up to 0 gets its line but no subtotal.
                             "1949|Zero|0,00|0,00",
                             "***|Total No Estado|10,00|1,00",
                             "|||",
                             "***|Total Outro Estado|20,00|2,00",
                             "|||",
                             "***|Total Geral Entradas|30,00|3,00",
                             "5101|Venda A|100,00|18,00",
                             "5102|Venda B|50,00|9,00",
                             "***|Total No Estado|150,00|27,00",
                             "|||",
                             "6101|Venda C|30,00|3,00",
                             "***|Total Outro Estado|30,00|3,00",
                             "|||",
                             // Another first digit counts in the grand total only.
                             "4101|Outra|5,00|0,00",
                             "***|Total Geral Saídas|185,00|30,00",
                         }));
}

TEST_P(LivroICMS5, PeriodWithoutMovementByPrintingMode) {
    if (GetParam().formaBA) GTEST_SKIP() << "the book's own page";
    Periodo(1, "2025-01-01", "2025-01-31", {}, {});
    for (const auto& [modo, titulos] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"0", {"E N T R A D A S / S A Í D A S"}}, {"1", {"E N T R A D A S", "S A Í D A S"}}}) {
        auto r = Rodar({{"pDataFinal", "31/01/2025"}, {"pImprimirMovimento", modo}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> vistos;
        int legendas = 0;
        for (const auto* b : r.Bandas()) {
            if (b->banda == 8) vistos.push_back(b->Var("pTipoMovimento"));
            if (b->banda == 17 && b->Var("pTexto") == "P E R Í O D O    S E M    M O V I M E N T O") ++legendas;
        }
        EXPECT_EQ(vistos, titulos) << modo;
        EXPECT_EQ(legendas, static_cast<int>(titulos.size())) << modo;
    }
}

TEST_P(LivroICMS5, WarningsOfPeriodsWithoutAssessment) {
    Estab(2);
    Estab(3);
    host.Banco().Sql("UPDATE ESTAB SET DATAENCERATIV = '2025-03-15' WHERE CODIGOESTAB = 3");
    // 1: February and March; 2: none; 3: January and February, closed in March.
    Periodo(1, "2025-02-01", "2025-02-28");
    Periodo(1, "2025-03-01", "2025-03-31");
    Periodo(3, "2025-01-01", "2025-01-31");
    Periodo(3, "2025-02-01", "2025-02-28");
    std::vector<std::string> esperado = {
        "1 : Não foi efetuada a apuração dos impostos estaduais no período (01/01/2025 a 31/01/2025)",
        "1 : Não foi efetuada a apuração dos impostos estaduais no período (01/01/2025 a 31/03/2025)",
        "1 : Não foi efetuada a apuração dos impostos estaduais no período (01/03/2025 a 31/03/2025)"};
    if (GetParam().formaBA) esperado.erase(esperado.begin());
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Avisos(r), esperado);
    if (!GetParam().SemApuracao) return;
    // The provider's own word: the period itself is named, the others print.
    GetParam().SemApuracao(host.Banco(), 1, "2025-02-01");
    auto r2 = Rodar({}, "1");
    ASSERT_FALSE(r2.Falhou()) << r2.Erro();
    EXPECT_EQ(Avisos(r2), (std::vector<std::string>{
                              "1 : Não foi efetuada a apuração dos impostos estaduais no período (01/01/2025 a 31/01/2025)",
                              "1 : Não foi efetuada a apuração dos impostos estaduais no período (01/02/2025 a 28/02/2025)"}));
    std::vector<std::string> periodos;
    for (const auto* b : r2.Bandas())
        if (b->banda == 1) periodos.push_back(b->Var("pDataPeriodoIni"));
    ASSERT_FALSE(periodos.empty());
    EXPECT_EQ(periodos.front(), "01/03/2025");
}

TEST_P(LivroICMS5, InvalidDatesStopTheRunBeforeTheConfirmation) {
    Periodo(1, "2025-01-01", "2025-01-31");
    const std::vector<std::pair<nrwteste::TParams, std::string>> casos = {
        {{{"pDataInicial", "32/01/2025"}}, "Data inicial inválida!"},
        {{{"pDataInicial", ""}}, "Data inicial inválida!"},
        {{{"pDataFinal", "abc"}}, "Data Final inválida!"},
        {{{"pDataFinal", "31/12/2024"}},
         GetParam().formaBA ? "A data inicial deve ser inferior a data final." : "A Data Final deve ser maior que a Data Inicial"}};
    for (const auto& [params, mensagem] : casos) {
        auto p = params;
        p.push_back({"pAtualizarControleLivro", "1"});
        auto r = Rodar(p);
        EXPECT_TRUE(r.Falhou()) << mensagem;
        EXPECT_EQ(r.Erro(), mensagem);
        EXPECT_TRUE(r.Perguntas().empty()) << mensagem;
        EXPECT_TRUE(r.Bandas().empty()) << mensagem;
    }
    // Equal dates pass.
    auto r = Rodar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", "01/01/2025"}});
    EXPECT_FALSE(r.Falhou()) << r.Erro();
}

TEST_P(LivroICMS5, TwoPassTermsCarryTheSheetCountAndTheWriteBackGoesOn) {
    Estab(2);
    host.Banco().Sql("UPDATE ESTAB SET DATAINICIOATIV = '2025-01-10' WHERE CODIGOESTAB = 1;"
                     "UPDATE ESTAB SET DATAENCERATIV = '2025-02-20' WHERE CODIGOESTAB = 2");
    Periodo(1, "2025-01-01", "2025-01-31");
    Periodo(1, "2025-02-01", "2025-02-28");
    Periodo(2, "2025-01-01", "2025-01-31");
    host.Respostas = {0};
    auto r = Rodar({{"pImprimirTermos", "1"}, {"pAtualizarControleLivro", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    ASSERT_EQ(r.Trace().UltimaPassada(), 2);
    EXPECT_EQ(r.Perguntas().size(), 1u);
    std::vector<std::string> termos;
    for (const auto* t : r.Trace().DoTipo(TnrwTraceItem::Tipo::Modulo))
        if (t->passada == 2)
            termos.push_back(t->Var("pTermo") + ":" + t->Var("pCodigoEstab") + ":" + t->Var("pNumeroLivro") + "/" +
                             t->Var("pNumeroFolha") + ":" + t->Var("pDataInicial") + "-" + t->Var("pDataFinal"));
    // The opening term shows the book and its sheets, closing term included.
    ASSERT_GE(termos.size(), 4u);
    const std::string folhas = termos[1].substr(4, termos[1].find(':', 4) - 4);  // "1/N" of the closing term
    EXPECT_EQ(termos[0], "1:1:" + folhas + ":10/01/2025-31/03/2025");
    EXPECT_EQ(termos[1], "2:1:" + folhas + ":10/01/2025-31/03/2025");
    EXPECT_EQ(termos[2].substr(0, 4), "1:2:");
    EXPECT_NE(termos[2].find("01/01/2025-20/02/2025"), std::string::npos) << termos[2];
    EXPECT_NE(folhas, "0/0");

    // The numbering written back goes on in the next run.
    host.Respostas = {0};
    auto r2 = Rodar({{"pAtualizarControleLivro", "1"}}, "1");
    ASSERT_FALSE(r2.Falhou()) << r2.Erro();
    const auto seguintes = nrwteste::PaginasDoLivro(r2);
    ASSERT_FALSE(seguintes.empty());
    EXPECT_EQ(seguintes.front(), "1/" + std::to_string(std::stoi(folhas.substr(2)) + 1));
}

TEST_P(LivroICMS5, ALastPeriodWithoutAssessmentStillClosesTheBook) {
    if (!GetParam().SemApuracao) GTEST_SKIP() << "the provider does not tell";
    Periodo(1, "2025-02-01", "2025-02-28");
    Periodo(1, "2025-03-01", "2025-03-31");
    GetParam().SemApuracao(host.Banco(), 1, "2025-03-01");
    auto r = Rodar({{"pDataInicial", "01/02/2025"}, {"pImprimirTermos", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto paginas = nrwteste::PaginasDoLivro(r);
    ASSERT_GE(paginas.size(), 3u);
    EXPECT_EQ(paginas.front().substr(0, 2), "A1");
    EXPECT_EQ(paginas.back().substr(0, 2), "E1");
    // Both terms carry the same count: the closing term's sheet included.
    EXPECT_EQ(paginas.front().substr(1), paginas.back().substr(1));
    EXPECT_EQ(Avisos(r).size(), 1u);
}

TEST_P(LivroICMS5, TaxSubstitutionAndDifalQuadrosByState) {
    const std::string uf = GetParam().uf;
    const std::string outro = uf == "BA" ? "PA" : "BA";
    host.Banco().Sql("INSERT OR IGNORE INTO ESTADO (SIGLAESTADO, NOMEESTADO, ESTADOBRASIL) VALUES ('BA', 'Bahia', '1'), "
                     "('PA', 'Pará', '1'), (:u, 'Casa', '1')",
                     {uf});
    Periodo(1, "2025-01-01", "2025-01-31");
    host.Banco().Sql("INSERT INTO DP_FISDPGERARSUBTRIBUT (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SIGLAESTADO, SEQ, DESCR, VALOR) "
                     "VALUES (1, 1, '2025-01-01', :u, 1, 'ST retido', 12.5)",
                     {uf});
    host.Banco().Sql("INSERT INTO DP_FISDPGERARDIFALFCP (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SIGLAESTADO, SEQ, TIPOREGISTRO, "
                     "DESCR, VALOR) VALUES (1, 1, '2025-01-01', :o, 1, 1, 'Cabeçalho', 0), "
                     "(1, 1, '2025-01-01', :o, 2, 0, 'DIFAL a recolher', 7), (1, 1, '2025-01-01', :o, 3, 0, 'FCP', 1)",
                     {outro});
    const bool ba = GetParam().formaBA;
    nrwteste::TParams params = {{"pDataFinal", "31/01/2025"}};
    if (ba) params.push_back({"pEstado", uf});
    auto r = Rodar(params);
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> quadros;
    bool em = false;
    for (const auto* b : r.Bandas()) {
        const std::string t = b->Var("pTipoResumo");
        if (b->banda == 10 && t.rfind(ba ? "ICMS - " : "I C M S", 0) == 0) {
            em = true;
            quadros.push_back(t);
        } else if (em && b->banda == 11) {
            quadros.push_back(b->Var("pTexto") + "=" + b->Var("pValor"));
        }
    }
    const std::string nomeOutro = outro == "BA" ? "Bahia" : "Pará";
    EXPECT_EQ(quadros, (std::vector<std::string>{
                           ba ? "ICMS - SUBSTITUIÇÃO TRIBUTÁRIA NO ESTADO"
                              : "I C M S  -  S U B S T I T U I Ç Ã O   T R I B U T Á R I A   N O   E S T A D O",
                           "01 - ST retido=12,50",
                           // A state of the DIFAL/FCP list only; its header row neither prints nor counts.
                           (ba ? "ICMS - DIFAL/FCP OUTROS ESTADOS  -  " : "I C M S  -   D I F A L / F C P   O U T R O S   E S T A D O S  -  ") + nomeOutro,
                           "01 - DIFAL a recolher=7,00",
                           "02 - FCP=1,00",
                       }));
}

INSTANTIATE_TEST_SUITE_P(Livros, LivroICMS5,
                         ::testing::Values(Livro{"frIcmsLedgerAP", "AP", PeriodoAP, SemApuracaoAP},
                                           Livro{"frIcmsLedgerMS", "MS", PeriodoMS, {}, true},
                                           Livro{"frIcmsLedgerRO", "RO", PeriodoRO, {}, true}),
                         [](const auto& info) { return info.param.plugin; });

// The CFOP register and the movement of the totals by CFOP speak each
// connection's own length function and cast.
TEST(SQLDaConexao, LengthFunctionAndCastByConnectionKind) {
    struct Caso {
        int tipo;
        std::string funcao, condicao, codigo;
    };
    for (const Caso& c : {Caso{1, "LENGTH", "(CODIGOCFOP) = 4 ", "T.CODIGOCFOP"},
                          Caso{2, "STRLEN", "(CODIGOCFOP) = 4 ", "T.CODIGOCFOP"},
                          Caso{3, "LENGTH", "(cast(CODIGOCFOP as varchar(10))) = 4 ", "cast(T.CODIGOCFOP as varchar(10))"},
                          Caso{4, "STRLEN", "(CODIGOCFOP) = 4 ", "T.CODIGOCFOP"}}) {
        SCOPED_TRACE(c.tipo);
        EXPECT_EQ(TnLivroApuracaoICMS5BA::SQLCFOPDaConexao(c.tipo),
                  "select CODIGOCFOP, DESCRCFOP, ContaCtbLivro from CFOP where " + c.funcao + c.condicao +
                      "and CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB   = :pCodigoEstab order by CODIGOCFOP");
        const std::string m = TnLivroApuracaoICMS5BA::SQLMovimentoDaConexao(c.tipo, "'1', '2', '3'");
        for (const std::string& trecho : {"CAST(SUBSTR(" + c.codigo + ", 1, 4) as Integer) CODIGOCFOP",
                                          " AND SUBSTR(" + c.codigo + ", 1, 1) IN ('1', '2', '3') ",
                                          "group by DATAINICIAL, DATAFINAL, SUBSTR(" + c.codigo + ", 1, 4), "})
            EXPECT_NE(m.find(trecho), std::string::npos) << trecho << "\n" << m;
        if (c.tipo != 3) {
            EXPECT_EQ(m.find("cast(T.CODIGOCFOP"), std::string::npos);
        }
    }
}
