// The payments of trade bills run as the host runs it, over two companies'
// receivable bills worked out by hand: the instalment form by day and by
// person with the accounting check, the total carried over a page, the
// movement form, and the orders the breaks refuse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DuplicatasTeste.h"
#include "NrwTestHost.h"
#include "TnFisFuncoes.h"

namespace nrwteste {
namespace {

using TLinhas = std::vector<std::string>;

// Company 1, January–April 2025: bill 10 (estab 1, person 1) instalment 1
// due 10/02 paid 60 on 05/02 and 40 with 2 of interest and 1 of fine on
// 12/02, its posting recorded; instalment 2 due 10/03 paid 95 with 5 of
// discount, no posting; bill 11 (estab 2, person 2, no series) due 10/02
// paid 50 with 1 of interest on 15/02, its posting recorded in June; bill 12
// paid in May. Company 2: bill 20 due 05/03 paid 30 on 01/03.
class Pagamentos : public ::testing::Test {
protected:
    THostTeste host{"frBillPaymentMovement"};
    void SetUp() override {
        TDuplicatasTeste f(host.Banco()), g(host.Banco(), 2);
        f.Estab(1, "Matriz").Estab(2, "Filial", "RS").Pessoa(1, "Cliente Um").Pessoa(2, "Cliente Dois");
        g.Estab(1, "Outra");
        host.Banco().Sql("UPDATE ESTAB SET APELIDOESTAB = CASE CODIGOESTAB WHEN 1 THEN 'MTZ' ELSE 'FIL' END");
        const long long a = f.Duplicata("SAI", 1, 1, "10", "2025-01-10");
        f.Parcela(a, 1, "2025-02-10", 100).Parcela(a, 2, "2025-03-10", 100);
        f.Pagamento(a, 1, "2025-02-05", 60).Pagamento(a, 1, "2025-02-12", 40, 0, 2, 1).Pagamento(a, 2, "2025-03-10", 95, 5);
        f.LancamentoCtb(TnFisFuncoes::PegarChaveOrigemDup("F", a, "1", 1, 1, -1), "2025-02-12");
        const long long b = f.Duplicata("SAI", 2, 2, "11", "2025-01-20", "");
        f.Parcela(b, 1, "2025-02-10", 50).Pagamento(b, 1, "2025-02-15", 50, 0, 1);
        f.LancamentoCtb(TnFisFuncoes::PegarChaveOrigemDup("F", b, "1", 1, 2, -1), "2025-06-01", 2);
        const long long c = f.Duplicata("SAI", 1, 2, "12", "2025-04-10");
        f.Parcela(c, 1, "2025-05-10", 70).Pagamento(c, 1, "2025-05-10", 70);
        const long long d = g.Duplicata("SAI", 1, 1, "20", "2025-02-01");
        g.Parcela(d, 1, "2025-03-05", 30).Pagamento(d, 1, "2025-03-01", 30);
    }
    TResultado Rodar(const TParams& extra = {}, const std::string& empresas = "1;2") {
        return host.Executar(Mesclar({{"pTipoPessoa", "2"},
                                      {"pModelo", "1"},
                                      {"pQuebra", "1"},
                                      {"pOrdenar", "2"},
                                      {"pIntegracaoContabil", "1"},
                                      {"pDataInicial", "01/01/2025"},
                                      {"pDataFinal", "30/04/2025"},
                                      {"pCodigoEstab", "1;2"}},
                                     extra),
                             empresas, "1;2");
    }
    static TLinhas Corpo(const TResultado& r) { return r.Linhas({10, 11, 12}); }
};

const std::string kPeriodo = "12 Total do Período  de 01/01/2025 a 30/04/2025";

// By due day, by amount inside it: the person once while it repeats, the
// posting found ("Sim") or not, also when it is dated outside the period;
// the companies one after the other, each with its period's total.
TEST_F(Pagamentos, ParcelasPorDiaComAContabilidade) {
    const TResultado r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Corpo(r), (TLinhas{"11 1  Cliente Um MTZ 10/1-1 12/02/2025 10/02/2025 00 40,00 2,00 1,00 0,00 Sim",
                                 "11 2  Cliente Dois FIL 11-1 15/02/2025 10/02/2025 00 50,00 1,00 0,00 0,00 Não",
                                 "11 1  Cliente Um MTZ 10/1-1 05/02/2025 10/02/2025 00 60,00 0,00 0,00 0,00 Sim",
                                 "12 *** Total do Dia 10/02/2025 150,00 3,00 1,00 0,00",
                                 "10",
                                 "11 1  Cliente Um MTZ 10/1-2 10/03/2025 10/03/2025 00 95,00 0,00 0,00 5,00 Não",
                                 "12 *** Total do Dia 10/03/2025 95,00 0,00 0,00 5,00",
                                 "10",
                                 kPeriodo + " 245,00 3,00 1,00 5,00",
                                 "11 1  Cliente Um MTZ 20/1-1 01/03/2025 05/03/2025 00 30,00 0,00 0,00 0,00 Não",
                                 "12 *** Total do Dia 05/03/2025 30,00 0,00 0,00 0,00",
                                 "10",
                                 kPeriodo + " 30,00 0,00 0,00 0,00"}));
    EXPECT_EQ(r.Trace().Paginas(), 1);
    EXPECT_TRUE(r.Rep().LabelByName("etiContabilidade")->Visible);
    EXPECT_EQ(r.CortesEEncostos(), TLinhas{});
}

// By person, by date inside it; without the accounting check its column
// stays empty and its heading hidden.
TEST_F(Pagamentos, ParcelasPorPessoaSemAContabilidade) {
    const TResultado r = Rodar({{"pQuebra", "2"}, {"pOrdenar", "1"}, {"pIntegracaoContabil", "0"}}, "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Corpo(r), (TLinhas{"11 1  Cliente Um MTZ 10/1-1 05/02/2025 10/02/2025 00 60,00 0,00 0,00 0,00",
                                 "11 MTZ 10/1-1 12/02/2025 10/02/2025 00 40,00 2,00 1,00 0,00",
                                 "11 MTZ 10/1-2 10/03/2025 10/03/2025 00 95,00 0,00 0,00 5,00",
                                 "12 *** Total 195,00 2,00 1,00 5,00",
                                 "10",
                                 "11 2  Cliente Dois FIL 11-1 15/02/2025 10/02/2025 00 50,00 1,00 0,00 0,00",
                                 "12 *** Total 50,00 1,00 0,00 0,00",
                                 "10",
                                 kPeriodo + " 245,00 3,00 1,00 5,00"}));
    EXPECT_FALSE(r.Rep().LabelByName("etiContabilidade")->Visible);
}

// Each "*** Total Transportado" is the last line of its page, with the sum
// of its group so far; the line after it, on the next page, shows the
// person again; the period's total covers every payment. A first day of n
// payments puts the second day's first line at every place of the page's
// end, in both forms (the movement's lines are the day's persons).
std::vector<std::string> Transportes(const TResultado& r) {
    std::vector<const TnrwTraceItem*> bandas;
    for (const TnrwTraceItem* b : r.Bandas())
        if (b->banda >= 10) bandas.push_back(b);
    std::vector<std::string> erros;
    for (std::size_t i = 0; i < bandas.size(); ++i) {
        if (bandas[i]->Var("RDescricao") != "*** Total Transportado") continue;
        if (i + 1 >= bandas.size() || bandas[i + 1]->pagina != bandas[i]->pagina + 1)
            erros.push_back("transporte fora do fim da página " + std::to_string(bandas[i]->pagina));
        else if (bandas[i + 1]->Var("RDescricao").empty())
            erros.push_back("pessoa não repetida na página " + std::to_string(bandas[i + 1]->pagina));
    }
    return erros;
}

TEST(PagamentosPaginas, TotalTransportadoNoFimDaPagina) {
    THostTeste host("frBillPaymentMovement");
    TDuplicatasTeste f(host.Banco());
    f.Estab(1, "Matriz");
    for (int p = 1; p <= 60; ++p) f.Pessoa(p, "Pessoa " + std::to_string(p), "SP", 0);
    // One payment a day from the 1st to the 18th, thirty on the 19th: a
    // period from the day d takes 48 - d + 1 of them.
    const long long a = f.Duplicata("SAI", 1, 1, "30", "2025-01-02");
    f.Parcela(a, 1, "2025-01-20", 1000);
    for (int dia = 1; dia <= 18; ++dia) f.Pagamento(a, 1, "2025-01-" + std::string(dia < 10 ? "0" : "") + std::to_string(dia), 1);
    for (int i = 1; i <= 30; ++i) f.Pagamento(a, 1, "2025-01-19", 1);
    for (int p = 1; p <= 60; ++p) {
        const long long b = f.Duplicata("SAI", 1, p, std::to_string(100 + p), "2025-01-03");
        f.Parcela(b, 1, "2025-01-25", 10).Pagamento(b, 1, "2025-01-25", 2);
    }
    auto rodar = [&host](const std::string& modelo, int dia) {
        const std::string inicio = std::string(dia < 10 ? "0" : "") + std::to_string(dia) + "/01/2025";
        return host.Executar({{"pTipoPessoa", "2"}, {"pModelo", modelo}, {"pQuebra", "1"}, {"pOrdenar", "2"},
                              {"pDataInicial", inicio}, {"pDataFinal", "31/01/2025"}},
                             "1", "1");
    };
    for (int dia = 1; dia <= 19; ++dia) {
        SCOPED_TRACE(dia);
        const TResultado r = rodar("1", dia);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_GE(r.Trace().Paginas(), 2);
        EXPECT_EQ(Transportes(r), std::vector<std::string>{});
        EXPECT_EQ(r.Linhas({12}).back(), "12 Total do Período  de " + std::string(dia < 10 ? "0" : "") +
                                             std::to_string(dia) + "/01/2025 a 31/01/2025 " +
                                             std::to_string(48 - dia + 1 + 120) + ",00 0,00 0,00 0,00");
    }
    const TResultado movimento = rodar("2", 1);
    ASSERT_FALSE(movimento.Falhou()) << movimento.Erro();
    EXPECT_GE(movimento.Trace().Paginas(), 2);
    EXPECT_EQ(Transportes(movimento), std::vector<std::string>{});
}

// The movement of each day with a payment, its person once, the day's
// total; a company whose days hold no payment prints its blank line and a
// period of zeros.
TEST_F(Pagamentos, FormaDoMovimento) {
    const TResultado r = Rodar({{"pModelo", "2"}}, "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Corpo(r), (TLinhas{"12 1  Cliente Um MTZ 60,00 0,00 0,00 0,00",
                                 "12 *** Total do Dia 05/02/2025 60,00 0,00 0,00 0,00",
                                 "10",
                                 "12 1  Cliente Um MTZ 40,00 2,00 1,00 0,00",
                                 "12 *** Total do Dia 12/02/2025 40,00 2,00 1,00 0,00",
                                 "10",
                                 "12 2  Cliente Dois FIL 50,00 1,00 0,00 0,00",
                                 "12 *** Total do Dia 15/02/2025 50,00 1,00 0,00 0,00",
                                 "10",
                                 "12 1  Cliente Um MTZ 95,00 0,00 0,00 5,00",
                                 "12 *** Total do Dia 10/03/2025 95,00 0,00 0,00 5,00",
                                 "10",
                                 kPeriodo + " 245,00 3,00 1,00 5,00"}));
    const TResultado semPagamento =
        Rodar({{"pModelo", "2"}, {"pDataInicial", "01/04/2025"}, {"pDataFinal", "30/04/2025"}}, "1");
    ASSERT_FALSE(semPagamento.Falhou()) << semPagamento.Erro();
    EXPECT_EQ(Corpo(semPagamento), (TLinhas{"10", "12 Total do Período  de 01/04/2025 a 30/04/2025 0,00 0,00 0,00 0,00"}));
}

TEST(PagamentosParametros, OrdensQueAQuebraRecusa) {
    THostTeste host("frBillPaymentMovement");
    TDuplicatasTeste(host.Banco()).Estab(1);
    for (int quebra : {1, 2})
        for (int ordem : {1, 2, 3}) {
            SCOPED_TRACE(std::to_string(quebra) + "/" + std::to_string(ordem));
            const TResultado r = host.Executar(
                {{"pQuebra", std::to_string(quebra)}, {"pOrdenar", std::to_string(ordem)}}, "1", "1");
            const bool recusa = (quebra == 1 && ordem == 1) || (quebra == 2 && ordem == 3);
            EXPECT_EQ(r.Falhou(), recusa) << r.Erro();
            if (recusa) {
                EXPECT_EQ(r.Erro(), "Opção de ordem inválida para a quebra em vigor.");
            }
        }
    const TResultado datas = host.Executar({{"pDataInicial", "02/01/2025"}, {"pDataFinal", "01/01/2025"}}, "1", "1");
    EXPECT_EQ(datas.Erro(), "Data inicial deve ser inferior a data final.");
}

}  // namespace
}  // namespace nrwteste
