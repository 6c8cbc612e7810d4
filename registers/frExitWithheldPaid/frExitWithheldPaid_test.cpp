// The withheld taxes on exits, received and pending, on a fixture of exits
// with their withheld taxes and receipts: the lines and totals of both
// modes, the establishments' headers and separators, the page ends, the
// ISSQN warning and the refused parameters.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "NrwTestHost.h"
#include "RetidosSaidaTeste.h"
#include "SysUtils.h"

namespace nrwteste {
namespace {

using TLinhas = std::vector<std::string>;

const char* const kAviso =
    "Estabelecimento não controla recebimento de ISSQN! Não possui informações de Retenções a Receber.";

// The header, separator and line bands in order: "9 <R13>[ <R14>]", "10",
// "11", "8 <R1>"; with the page each opened on when asked.
TLinhas Sequencia(const TResultado& r, bool paginas = false) {
    TLinhas out;
    for (const auto* b : r.Bandas()) {
        std::string s;
        if (b->banda == 9) {
            s = "9 " + b->Var("R13") + (b->Var("R14").empty() ? "" : " " + b->Var("R14"));
        } else if (b->banda == 8) {
            s = "8 " + b->Var("R1");
        } else if (b->banda == 10 || b->banda == 11) {
            s = std::to_string(b->banda);
        } else {
            continue;
        }
        out.push_back(paginas ? std::to_string(b->numeroPagina) + ": " + s : s);
    }
    return out;
}

// Each band 8: key or caption | tax | received | balance | day | base.
TLinhas Valores(const TResultado& r) { return r.Textos(8, {"R1", "R9", "R10", "R11", "R12", "R20"}); }

double Soma(TBancoTemporario& banco, const std::string& sql) {
    TnClientDataSet ds;
    banco.Conexao().Consultar(sql, {}, ds);
    return ds.Fields(0)->AsFloat();
}

class Retidos : public ::testing::Test {
protected:
    THostTeste host{"frExitWithheldPaid"};
    TRetidosSaidaTeste f{host.Banco()};

    void SetUp() override {
        f.Empresa(1, "Serviços Um");
        f.Estab(1, 40, "Filial Santos", "SANTOS", true);
        f.Estab(1, 41, "Filial Passo Fundo", "", false);
        f.Pessoa(1, "Cliente Um").Pessoa(2, "Cliente Dois");
    }
    TResultado Rodar(const std::string& situacao, const std::string& impostos, const std::string& estab = "40",
                     const TParams& extra = {}, const std::string& empresa = "1") {
        return host.Executar(Mesclar({{"pDataInicial", "01/01/2025"},
                                      {"pDataFinal", "31/01/2025"},
                                      {"pTipoImposto", impostos},
                                      {"pTipoSituacao", situacao}},
                                     extra),
                             empresa, estab);
    }
    // One exit of the establishment with IRRF and PIS withheld and received in full.
    void SaidaDoisImpostos(int empresa, int estab, long long chave, double irrf, double pis) {
        f.Saida(empresa, estab, chave, 1, "2025-01-10", static_cast<int>(chave), 1000);
        f.Retido(empresa, chave, 20, irrf, "2025-01-15").Retido(empresa, chave, 24, pis, "2025-01-15");
        f.Recebimento(empresa, chave, 20, 1, "2025-01-15", 1000, irrf);
        f.Recebimento(empresa, chave, 24, 1, "2025-01-15", 1000, pis);
    }
};

// Received in full (100), in part (101), over two receipts one of them
// before the period (102), not at all (103), one receipt of nothing (104),
// and an exit expected before the period without receipts (105).
TEST_F(Retidos, BothModesListTheirPostingsReceiptsAndBalances) {
    // 101 before 100 on the same day: the postings go by day, then key.
    f.Saida(1, 40, 101, 2, "2025-01-10", 11, 1100).Retido(1, 101, 20, 20, "2025-01-20");
    f.Saida(1, 40, 100, 1, "2025-01-10", 10, 1000, "A").Retido(1, 100, 20, 15, "2025-01-15");
    f.Saida(1, 40, 102, 1, "2025-01-05", 12, 1200).Retido(1, 102, 20, 30, "2025-01-20");
    f.Saida(1, 40, 103, 2, "2025-01-12", 13, 1300).Retido(1, 103, 20, 12, "2025-01-25");
    f.Saida(1, 40, 104, 1, "2025-01-14", 14, 1400).Retido(1, 104, 20, 9, "2025-01-24");
    f.Saida(1, 40, 105, 1, "2024-12-20", 15, 1500).Retido(1, 105, 20, 7, "2024-12-31");
    f.Recebimento(1, 100, 20, 1, "2025-01-15", 1000, 15);
    f.Recebimento(1, 101, 20, 1, "2025-01-20", 1100, 8);
    // The receipts go by their sequence, whatever the order they were recorded in.
    f.Recebimento(1, 102, 20, 2, "2025-01-20", 1200, 20);
    f.Recebimento(1, 102, 20, 1, "2024-12-28", 1200, 10);
    f.Recebimento(1, 104, 20, 1, "2025-01-16", 0, 0);
    struct TCaso {
        const char* nome;
        const char* situacao;
        TParams params;
        TLinhas linhas;
    };
    const TCaso casos[] = {
        {"received",
         "1",
         {},
         {"102|30,00|20,00|0,00|20/01/2025|1.200,00", "100|15,00|15,00|0,00|15/01/2025|1.000,00",
          "101|20,00|8,00|12,00|20/01/2025|1.100,00", "104|9,00|0,00|9,00||",
          "Total do Imposto IRRF|74,00|43,00|21,00||", "Total do Período 01/01/2025 a 31/01/2025|74,00|43,00|21,00||"}},
        // Paid off before the period's end (102, 100): nothing to receive.
        {"pending",
         "2",
         {},
         {"101|20,00|8,00|12,00|20/01/2025|", "103|12,00|0,00|12,00||", "104|9,00|0,00|9,00||",
          "Total do Imposto IRRF|41,00|8,00|33,00||", "Total do Período 01/01/2025 a 31/01/2025|41,00|8,00|33,00||"}},
        {"received without a start",
         "1",
         {{"pDataInicial", ""}},
         {"102|30,00|10,00|20,00|28/12/2024|1.200,00", "||20,00|0,00|20/01/2025|1.200,00",
          "100|15,00|15,00|0,00|15/01/2025|1.000,00", "101|20,00|8,00|12,00|20/01/2025|1.100,00",
          "104|9,00|0,00|9,00||", "Total do Imposto IRRF|74,00|53,00|21,00||",
          "Total do Período  a 31/01/2025|74,00|53,00|21,00||"}},
        {"pending without a start",
         "2",
         {{"pDataInicial", ""}},
         {"105|7,00|0,00|7,00||", "101|20,00|8,00|12,00|20/01/2025|", "103|12,00|0,00|12,00||",
          "104|9,00|0,00|9,00||", "Total do Imposto IRRF|48,00|8,00|40,00||",
          "Total do Período  a 31/01/2025|48,00|8,00|40,00||"}},
        {"received, one customer",
         "1",
         {{"pCodigoPessoa", "2"}},
         {"101|20,00|8,00|12,00|20/01/2025|1.100,00", "Total do Imposto IRRF|20,00|8,00|12,00||",
          "Total do Período 01/01/2025 a 31/01/2025|20,00|8,00|12,00||"}},
        {"pending, an interval of customers",
         "2",
         {{"pCodigoPessoa", "1..1"}},
         {"104|9,00|0,00|9,00||", "Total do Imposto IRRF|9,00|0,00|9,00||",
          "Total do Período 01/01/2025 a 31/01/2025|9,00|0,00|9,00||"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const TResultado r = Rodar(c.situacao, "20", "40", c.params);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Valores(r), c.linhas);
        EXPECT_EQ(r.Textos(9, {"R13"}), TLinhas{"IRRF"});
        EXPECT_TRUE(r.Mensagens().empty());
    }
    // The series with its sub-series, the person and the day of the posting.
    const TResultado r = Rodar("1", "20");
    EXPECT_EQ(r.Textos(8, {"R2", "R3", "R4", "R5", "R6"})[1], "1 Cliente Um|10/01/2025|10|NFS|1/A");
    // The received total is what the receipts of the period hold.
    EXPECT_EQ(Valores(r)[4], "Total do Imposto IRRF|74,00|" +
                                 rtl::FormatFloat("#,##0.00", Soma(host.Banco(),
                                                              "SELECT SUM(VALOR) FROM LCTOFISSAIRETIDOPAGAMENTO "
                                                              "WHERE DATAPAGAMENTO BETWEEN '2025-01-01' AND '2025-01-31'")) +
                                 "|21,00||");
}

// Two establishments of one company with two taxes each: the second one's
// taxes each open with the separator and its header; each period total
// holds its own establishment's sums.
TEST_F(Retidos, TheSecondEstablishmentsTaxesOpenWithItsHeader) {
    SaidaDoisImpostos(1, 40, 200, 15, 6.5);
    SaidaDoisImpostos(1, 41, 300, 30, 13);
    const TResultado r = Rodar("1", "20;24", "40;41");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const std::string santos = "9 Filial: 0040  Filial Santos - SANTOS", passo = "9 Filial: 0041  Filial Passo Fundo";
    const std::string periodo = "8 Total do Período 01/01/2025 a 31/01/2025";
    EXPECT_EQ(Sequencia(r), (TLinhas{santos, "9 IRRF", "8 200", "10", "8 Total do Imposto IRRF", "9 PIS", "8 200", "10",
                                     "8 Total do Imposto PIS", "10", periodo, "9 IRRF", "11", "10", passo, "8 300", "10",
                                     "8 Total do Imposto IRRF", "9 PIS", "11", "10", passo, "8 300", "10",
                                     "8 Total do Imposto PIS", "10", periodo}));
    const TLinhas totais = r.Textos(8, {"R1", "R9", "R10", "R11"});
    EXPECT_EQ(totais[4], "Total do Período 01/01/2025 a 31/01/2025|21,50|21,50|0,00");
    const double retido41 = Soma(host.Banco(), "SELECT SUM(VALORIRRF + VALORPIS) FROM LCTOFISSAIRETIDO WHERE CODIGOESTAB = 41");
    EXPECT_EQ(totais.back(), "Total do Período 01/01/2025 a 31/01/2025|" + rtl::FormatFloat("#,##0.00", retido41) + "|43,00|0,00");
}

// The establishments' headers print for a list or an interval, not for one code.
TEST_F(Retidos, EstablishmentHeadersOnlyForAListOrAnInterval) {
    SaidaDoisImpostos(1, 40, 200, 15, 6.5);
    struct TCaso {
        const char* estab;
        TLinhas cabecalhos;
    };
    const TCaso casos[] = {{"40", {"IRRF"}},
                           {"40;41", {"Filial: 0040  Filial Santos - SANTOS", "IRRF"}},
                           {"40..41", {"Filial: 0040  Filial Santos - SANTOS", "IRRF"}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.estab);
        const TResultado r = Rodar("1", "20", c.estab);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(r.Textos(9, {"R13"}), c.cabecalhos);
    }
}

// Each tax total ends the page: the next tax's header opens the new page
// under the establishment's header and keeps its own text; the period
// total alone on a page follows a continuation line.
TEST_F(Retidos, ATaxTotalEndsThePageWhenAsked) {
    SaidaDoisImpostos(1, 40, 200, 15, 6.5);
    const TResultado r = Rodar("1", "20;24", "40;41", {{"pQuebraImposto", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const std::string santos = "9 Filial: 0040  Filial Santos - SANTOS";
    EXPECT_EQ(Sequencia(r, true),
              (TLinhas{"1: " + santos, "1: 9 IRRF", "1: 8 200", "1: 10", "1: 8 Total do Imposto IRRF", "2: " + santos,
                       "2: 9 PIS", "2: 8 200", "2: 10", "2: 8 Total do Imposto PIS", "3: 9 PIS Continuação...", "3: 10",
                       "3: 8 Total do Período 01/01/2025 a 31/01/2025"}));
}

// A second company starts on a new page numbered 1 before its first tax;
// a company without movement prints nothing.
TEST_F(Retidos, ASecondCompanyStartsOnANewPageNumberedFromOne) {
    f.Empresa(2, "Serviços Dois").Estab(2, 40, "Dois Santos", "", true);
    f.Empresa(3, "Serviços Três").Estab(3, 40, "Três Santos", "", true);
    SaidaDoisImpostos(1, 40, 200, 15, 6.5);
    SaidaDoisImpostos(1, 41, 300, 30, 13);
    SaidaDoisImpostos(2, 40, 200, 45, 19.5);
    const TResultado r = Rodar("1", "20;24", "40;41", {}, "1;2;3");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // From the second company's first band on.
    const TLinhas todas = Sequencia(r, true);
    auto inicio = todas.begin();
    while (inicio != todas.end() && inicio->find("Dois Santos") == std::string::npos) ++inicio;
    const TLinhas segunda(inicio, todas.end());
    const TLinhas esperada = {"1: 9 Filial: 0040  Dois Santos", "1: 9 IRRF", "1: 8 200", "1: 10",
                              "1: 8 Total do Imposto IRRF", "1: 9 PIS", "1: 8 200", "1: 10",
                              "1: 8 Total do Imposto PIS", "1: 10", "1: 8 Total do Período 01/01/2025 a 31/01/2025"};
    EXPECT_EQ(segunda, esperada);
    const auto bandas = r.Bandas();
    EXPECT_EQ(bandas.back()->pagina, 2);
    EXPECT_EQ(r.Textos(1, {"etiEmpresa"}), (TLinhas{"Serviços Um", "Serviços Dois"}));
}

// Pending, IRRF and ISSQN: 41 does not control the receipt of its ISSQN
// (its latest option up to the end date, the max() of the options) and
// gets the warning; its IRRF and the next establishment's two taxes print.
TEST_F(Retidos, TheIssqnWarningForAnEstablishmentWithoutItsControl) {
    f.Estab(1, 42, "Filial Três");
    f.OpcaoIssqn(1, 41, "2025-02-01", true);
    for (const auto& [estab, chave] : {std::pair{40, 400}, {41, 410}, {42, 420}}) {
        f.Saida(1, estab, chave, 1, "2025-01-10", chave, 1000);
        f.Retido(1, chave, 20, 15, "2025-01-20").Retido(1, chave, 23, 50, "2025-01-20");
    }
    struct TCaso {
        const char* situacao;
        const char* fim;
        TLinhas impostos;
        bool aviso;
    };
    const TCaso casos[] = {
        {"2", "31/01/2025", {"IRRF", "ISSQN", "IRRF", "IRRF", "ISSQN"}, true},
        // From February 41 controls it.
        {"2", "28/02/2025", {"IRRF", "ISSQN", "IRRF", "ISSQN", "IRRF", "ISSQN"}, false},
        {"1", "31/01/2025", {}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.situacao) + " " + c.fim);
        const TResultado todos = Rodar(c.situacao, "20;23", "40;41;42", {{"pDataFinal", c.fim}});
        ASSERT_FALSE(todos.Falhou()) << todos.Erro();
        TLinhas impostos;
        for (const auto& s : todos.Textos(9, {"R13"}))
            if (s.rfind("Filial", 0) != 0) impostos.push_back(s);
        EXPECT_EQ(impostos, c.impostos);
        std::vector<std::string> mensagens;
        for (const auto& m : todos.Mensagens()) mensagens.push_back(std::to_string(m.Tipo) + "|" + m.Texto);
        EXPECT_EQ(mensagens, c.aviso ? TLinhas{std::string("1|") + kAviso} : TLinhas{});
    }
}

// Parameters refused before anything prints.
TEST_F(Retidos, WrongParametersAreRefusedBeforeAnythingPrints) {
    SaidaDoisImpostos(1, 40, 200, 15, 6.5);
    struct TCaso {
        TParams params;
        const char* mensagem;
    };
    const TCaso casos[] = {
        {{{"pTipoImposto", "20;27"}}, "Tipo de imposto inválido: '20;27'."},
        {{{"pTipoImposto", "2x"}}, "Tipo de imposto inválido: '2x'."},
        {{{"pTipoImposto", ""}}, "Informe ao menos um tipo de imposto."},
        {{{"pDataFinal", ""}}, "Data Inválida!"},
        {{{"pDataInicial", "01/02/2025"}}, "Data Inválida!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        const TResultado r = Rodar("1", "20", "40;41", c.params);
        EXPECT_TRUE(r.Falhou());
        EXPECT_EQ(r.Erro(), c.mensagem);
        EXPECT_TRUE(r.Bandas().empty());
    }
}

}  // namespace
}  // namespace nrwteste
