// The GO book: CFOP lines by the CFOP's four digits with the register's
// descriptions, the provider's own entry rows left out (also at a group's
// end), the header repeated on a new page, the GO assessment quadros, the
// home state of the quadros' titles, the signature parameters.
#include <algorithm>

#include <gtest/gtest.h>

#include "AssinaturasTeste.h"
#include "LivroTeste.h"
#include "NrwTestHost.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

class LivroGO : public ::testing::Test {
protected:
    THostTeste host{"frIcmsLedgerGO"};

    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Filial Goiânia");
        b.Sql("INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, FRENTEVERSO, "
              "TIPOIMPNUMERACAO) VALUES (1, 1, 6, 1, 1, 0, 1);"
              "INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) VALUES "
              "(1, 1, 1, '2025-01-01', '2025-01-31');"
              // 1403 is not in the register.
              "INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP) VALUES (1, 1, 1102, 'Compra do registro'), "
              "(1, 1, 2102, 'Compra interestadual'), (1, 1, 5102, 'Venda de mercadoria adquirida ou recebida de terceiros "
              "em operação interna');");
    }

    void Movimento(const std::string& lado, int seq, const std::string& cfop, double valor, double icms, int tipoReg = 0) {
        host.Banco().Sql("INSERT INTO DP_FISDPGERARICMSGO_MOVIMENTO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, LADO, SEQ, "
                         "TIPOREG, CFOP, NATUREZA, VALORCONTABIL, BASECALCULO, ICMS) VALUES (1, 1, '2025-01-01', :l, :q, :t, "
                         ":c, 'Natureza do provedor', :v, :v, :i)",
                         {lado, seq, tipoReg, cfop, valor, icms});
    }

    void Quadro(const std::string& tabela, int seq, const std::string& descricao, double valor) {
        host.Banco().Sql("INSERT INTO DP_FISDPGERARICMSGO_QUADRO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, TABELA, SEQ, "
                         "DESCRICAO, VALOR) VALUES (1, 1, '2025-01-01', :t, :q, :d, :v)",
                         {tabela, seq, descricao, valor});
    }

    TResultado Rodar(nrwteste::TParams extra = {}) {
        return host.Executar(nrwteste::Mesclar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/01/2025"},
                                                {"ReportFor", "1"}, {"pImprimirTermos", "0"}, {"pImprimirMovimento", "0"}},
                                               extra));
    }
};

}  // namespace

TEST_F(LivroGO, CfopLinesByFourDigitKeyWithRegisterDescriptions) {
    Movimento("E", 1, "1.102", 100, 17);
    Movimento("E", 2, "1102", 50, 8.5);  // the same key without its dot
    Movimento("E", 3, "1.403", 30, 0);
    Movimento("E", 4, "1.403", 999, 99, 1);  // the provider's own row, last of its group
    Movimento("E", 5, "2.102", 20, 1.4);
    Movimento("E", 6, "2.102", 500, 50, 1);  // ... and last of the block
    Movimento("S", 1, "5.102", 300, 51);
    Movimento("S", 2, "0", 5, 0);  // no CFOP: left out
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> linhas, cabecalhos;
    for (const auto* b : r.Bandas()) {
        if (b->banda == 9)
            linhas.push_back(b->Var("pCodigoCFOP") + "|" + b->Var("pDescrCFOP") + "|" + b->Var("pValorContabil") + "|" +
                             b->Var("pValorImposto"));
        if (b->banda == 8) cabecalhos.push_back(b->Var("pTipoOp") + "/" + b->Var("pTipoImposto"));
    }
    EXPECT_EQ(linhas, (std::vector<std::string>{
                          "1.102|Compra do registro|150,00|25,50",
                          // Missing from the register: no description.
                          "1.403||30,00|0,00",
                          // No empty band after a subtotal.
                          "***|Total No Estado|180,00|25,50",
                          "2.102|Compra interestadual|20,00|1,40",
                          "***|Total Outro Estado|20,00|1,40",
                          "***|Total Geral Entradas|200,00|26,90",
                          // A long description is not wrapped.
                          "5.102|Venda de mercadoria adquirida ou recebida de terceiros em operação interna|300,00|51,00",
                          "***|Total No Estado|300,00|51,00",
                          "***|Total Geral Saídas|300,00|51,00",
                      }));
    // The entries' header under the page header, the exits' printed in place.
    EXPECT_EQ(cabecalhos, (std::vector<std::string>{"Créditos/Creditado", "Débitos/Debitado"}));
}

TEST_F(LivroGO, NewPagesRepeatTheHeaderInProgressOnce) {
    // Exits only: their header opens the page; enough lines for a second page.
    for (int i = 0; i < 90; ++i) Movimento("S", i + 1, "5." + std::to_string(100 + i), 10, 1);
    Quadro("A", 1, "Saldo devedor", 90);
    for (const auto& modelo : {"1", "0"}) {
        SCOPED_TRACE(modelo);
        auto r = Rodar({{"ReportFor", modelo}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        // Per page: the bands after the page header, as "8", "9", "10:title" ...
        std::vector<std::vector<std::string>> paginas;
        for (const auto* b : r.Bandas()) {
            if (b->banda == 1) paginas.emplace_back();
            if (b->banda == 1 || paginas.empty()) continue;
            std::string s = std::to_string(b->banda);
            if (b->banda == 10) s += ":" + b->Var("pTipoResumo");
            if (b->banda == 11) s += ":" + b->Var("pTexto");
            paginas.back().push_back(s);
        }
        ASSERT_GE(paginas.size(), 2u);
        // No page-header value of its own in the text model.
        EXPECT_EQ(r.Rep().PageHeaderValue, 0);
        const std::vector<std::string> inicio = modelo == std::string("1") ? std::vector<std::string>{"8", "12", "9"}
                                                                           : std::vector<std::string>{"20", "8", "12", "9"};
        EXPECT_EQ(std::vector<std::string>(paginas[0].begin(), paginas[0].begin() + inicio.size()), inicio);
        // A full page closes with an empty line; the next repeats the header once.
        const auto& p1 = paginas[0];
        EXPECT_EQ(p1.back(), "11:");
        EXPECT_EQ(std::vector<std::string>(paginas[1].begin(), paginas[1].begin() + 3),
                  (std::vector<std::string>{"8", "12", "9"}));
        // The balances quadro: title, rule, column captions, its line, the rule.
        const auto& ultima = paginas.back();
        auto it = std::find(ultima.begin(), ultima.end(), "10:Apuração dos Saldos");
        ASSERT_NE(it, ultima.end());
        EXPECT_EQ(std::vector<std::string>(it, it + 5),
                  (std::vector<std::string>{"10:Apuração dos Saldos", "12", "11:Descrição", "11:Saldo devedor", "12"}));
    }
}

TEST_F(LivroGO, AssessmentQuadrosAndIcmsToPay) {
    Movimento("E", 1, "1.102", 100, 17);
    Movimento("S", 1, "5.102", 300, 51);
    Quadro("C", 1, "Por entradas com crédito do imposto", 17);
    Quadro("D", 1, "Por saídas com débito do imposto", 51);
    Quadro("A", 1, "Saldo devedor", 34);
    Quadro("T", 1, "Dados do contribuinte", 0);
    host.Banco().Sql("INSERT INTO DP_FISDPGERARICMSGO_RECOLHER (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, DATAINICIAL, "
                     "DATAFINAL, DATAVENCIMENTO, CODIGOIMPOSTO, VALORDEBITO) VALUES (1, 1, '2025-01-01', 1, '2025-01-01', "
                     "'2025-01-31', '2025-02-10', '108', 1234.5);"
                     "INSERT INTO DP_FISDPGERARSUBTRIBUT (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SIGLAESTADO, SEQ, DESCR, VALOR) "
                     "VALUES (1, 1, '2025-01-01', 'GO', 1, 'ST retido', 12.5)");
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> quadros;
    for (const auto* b : r.Bandas()) {
        if (b->banda == 10) quadros.push_back("T:" + b->Var("pTipoResumo"));
        if (b->banda == 11) quadros.push_back(b->Var("pTexto") + "=" + b->Var("pValor"));
        if (b->banda == 15) quadros.push_back("ICMS a recolher");
        if (b->banda == 16)
            quadros.push_back(b->Var("pDataInicialImp") + "|" + b->Var("pDataFinalImp") + "|" + b->Var("pDataVencImp") + "|" +
                              b->Var("pCodImposto") + "|" + b->Var("pValorDeb"));
    }
    EXPECT_EQ(quadros, (std::vector<std::string>{
                           "T:Crédito do Imposto", "Por entradas com crédito do imposto=17,00",
                           "T:Débito do Imposto", "Por saídas com débito do imposto=51,00",
                           "T:Apuração dos Saldos", "Descrição=Valor", "Saldo devedor=34,00",
                           "ICMS a recolher", "01/01/2025|31/01/2025|10/02/2025|108|1.234,50",
                           "T:I C M S  -  S U B S T I T U I Ç Ã O   T R I B U T Á R I A   N O   E S T A D O",
                           "01 - ST retido=12,50",
                       }));
    // Without pEstado the book's own state is another state in the titles.
    host.Banco().Sql("INSERT OR IGNORE INTO ESTADO (SIGLAESTADO, NOMEESTADO, ESTADOBRASIL) VALUES ('GO', 'Goiás', '1')");
    auto r2 = Rodar({{"pEstado", ""}});
    ASSERT_FALSE(r2.Falhou()) << r2.Erro();
    std::vector<std::string> titulos;
    for (const auto* b : r2.Bandas())
        if (b->banda == 10 && b->Var("pTipoResumo").rfind("I C M S", 0) == 0) titulos.push_back(b->Var("pTipoResumo"));
    EXPECT_EQ(titulos, (std::vector<std::string>{
                           "I C M S  -   S U B S T I T U I Ç Ã O   T R I B U T Á R I A   O U T R O S   E S T A D O S  -  Goiás"}));
}

// The page without movement ends its page: the balances quadro opens the
// next one, and its title shows there once, not repeated by the page events.
TEST_F(LivroGO, BalancesAfterThePageWithoutMovementShowTheirTitleOnce) {
    Quadro("A", 1, "Saldo credor", 12);
    for (const char* modelo : {"1", "0"}) {
        auto r = Rodar({{"ReportFor", modelo}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> pagina2;
        for (const auto* b : r.Bandas()) {
            if (b->pagina != 2 || b->banda == 1) continue;
            const std::string v = b->banda == 10 ? b->Var("pTipoResumo") : b->banda == 11 ? b->Var("pTexto") : "";
            pagina2.push_back(std::to_string(b->banda) + (v.empty() ? "" : ":" + v));
        }
        EXPECT_EQ(pagina2, (std::vector<std::string>{"10:Apuração dos Saldos", "12", "11:Descrição", "11:Saldo credor", "12"}))
            << modelo;
    }
}

// A period without movement and without assessment rows, with a
// tax-substitution quadro: the page without movement ends its page, and the
// rule before the state's quadros has nothing left to close; no numbered
// sheet holds only its page header.
TEST_F(LivroGO, ThePageWithoutMovementLeavesNoSheetWithItsHeaderAlone) {
    host.Banco().Sql("INSERT INTO DP_FISDPGERARSUBTRIBUT (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SIGLAESTADO, SEQ, DESCR, VALOR) "
                     "VALUES (1, 1, '2025-01-01', 'GO', 1, 'ST retido', 12.5)");
    for (const char* modelo : {"1", "0"}) {
        SCOPED_TRACE(modelo);
        auto r = Rodar({{"ReportFor", modelo}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(nrwteste::ConteudoDasFolhas(r, {{"sem movimento", "S E M    M O V I M E N T O"}, {"ST", "01 - ST retido"}}),
                  (std::vector<std::string>{"sem movimento", "ST"}));
        EXPECT_EQ(nrwteste::PaginasDoLivro(r), (std::vector<std::string>{"1/1", "1/2"}));
    }
}

TEST_F(LivroGO, SignatureParametersFollowTheTermsAsText) {
    // Only the text "1" turns a flag on; the item's name is matched in any case.
    nrwteste::VerificarAssinaturas(host, "TfrIcmsLedgerGO", "[versao: 1.0.0.0]",
                                   {{"1", "1", "PIMPRIMIRTERMOS", true, true},
                                    {"2", "1", "pImprimirTermos", false, false},
                                    {"1", "2", "pImprimirTermos", true, false},
                                    {"0", "1", "pAssinCont", true, true}});
}

// Wherever the page ends in the balances or in the ICMS to pay, a new page
// repeats the header of what it goes on with: a quadro's title over that
// quadro's lines, the ICMS to pay's columns over its rows; none is left with
// a title alone.
TEST_F(LivroGO, PagesEndingInTheQuadrosRepeatTheirOwnHeader) {
    for (bool saldos : {true, false})
        for (int n = 58; n <= 66; ++n) {
            SCOPED_TRACE(std::to_string(n) + (saldos ? " com saldos" : " sem saldos"));
            host.Banco().Sql("DELETE FROM DP_FISDPGERARICMSGO_MOVIMENTO; DELETE FROM DP_FISDPGERARICMSGO_QUADRO; "
                             "DELETE FROM DP_FISDPGERARICMSGO_RECOLHER");
            // The exits' lines move the quadros down the page line by line.
            for (int i = 0; i < n; ++i) Movimento("S", i + 1, "5." + std::to_string(100 + i), 10, 1);
            if (saldos)
                for (int k = 1; k <= 3; ++k) Quadro("A", k, "Saldo " + std::to_string(k), 90);
            for (int k = 1; k <= 3; ++k)
                host.Banco().Sql("INSERT INTO DP_FISDPGERARICMSGO_RECOLHER (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, "
                                 "DATAINICIAL, DATAFINAL, DATAVENCIMENTO, CODIGOIMPOSTO, VALORDEBITO) VALUES (1, 1, "
                                 "'2025-01-01', :s, '2025-01-01', '2025-01-31', '2025-02-10', '108', 10)",
                                 {k});
            auto r = Rodar();
            ASSERT_FALSE(r.Falhou()) << r.Erro();
            // Per page: a title (10) has a line (11) after it, a row of the ICMS
            // to pay (16) its columns (15) before it.
            bool titulo = false, linha = false, colunas = false;
            int pagina = 0;
            auto fechar = [&] { EXPECT_FALSE(titulo && !linha) << "página " << pagina << " só com o título"; };
            for (const auto* b : r.Bandas()) {
                if (b->banda == 1) {
                    fechar();
                    ++pagina;
                    titulo = linha = colunas = false;
                }
                if (b->banda == 10) titulo = true;
                if (b->banda == 11 && titulo) linha = true;
                if (b->banda == 15) colunas = true;
                if (b->banda == 16) {
                    EXPECT_TRUE(colunas) << "página " << pagina;
                }
            }
            fechar();
        }
}
