// The receipts detail run as the host runs it, over a small set of bills
// worked out by hand. Company 1, period 01/01/2025 to 31/03/2025:
// - bill 10 (estab 1, credit title 00), posted 05/01 for 1.000,00, two
//   instalments of 600 (due 10/02) and 400 (due 10/03), the bill's total
//   1.000: the first received 300 on 10/02 and 290 with 10 of discount on
//   20/02, the second 400 on 12/03. Its lines: CFOP 5102 with IPI 50 and
//   discount 20, PIS/COFINS 01/01 on a base of 700; CFOP 5405 with ST 100,
//   PIS 04 and COFINS 06 on a base of 200. A payment of p carries p/1000 of
//   each line's IPI, ST and discount, and (p + discount)/1000 of its base.
// - bill 11 (estab 1, credit title 01), its instalment of value 0 due and
//   received (50) on 15/02: every share 0; its line has no PIS situation and
//   the COFINS situation 10, which no constant describes.
// - bill 12 (estab 2) due 10/04, received 100 on 01/03: only by receipt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DuplicatasTeste.h"
#include "NrwTestHost.h"
#include "RecebimentosTeste.h"
#include "TnpqPowerParam.h"

namespace nrwteste {
namespace {

using TLinhas = std::vector<std::string>;

class Recebimentos : public ::testing::Test {
protected:
    THostTeste host{"frBillReceiptDetail"};
    TDuplicatasTeste f{host.Banco()};
    TRecebimentosTeste r{host.Banco()};
    void SetUp() override {
        f.Estab(1).Estab(2, "Filial").Pessoa(1, "Cliente Um");
        r.Titulo("00", "Duplicata").Titulo("01", "Cheque");
        for (int estab : {1, 2}) r.Cfop(estab, 5102, "Venda de mercadoria").Cfop(estab, 5405, "Venda com ST");
        const long long a = f.Duplicata("SAI", 1, 1, "10", "2025-01-05", "1", "00");
        f.Lancamento(a, 501, 1000).Parcela(a, 1, "2025-02-10", 600).Parcela(a, 2, "2025-03-10", 400);
        f.Pagamento(a, 1, "2025-02-10", 300).Pagamento(a, 1, "2025-02-20", 290, 10).Pagamento(a, 2, "2025-03-12", 400);
        r.Produto(1, a, 1, "2025-01-05", 5102, 50, 0, 20, 1, 1, 700).Produto(1, a, 2, "2025-01-05", 5405, 0, 100, 0, 4, 6, 200);
        const long long b = f.Duplicata("SAI", 1, 1, "11", "2025-01-20", "1", "01");
        f.Lancamento(b, 502, 0).Parcela(b, 1, "2025-02-15", 0).Pagamento(b, 1, "2025-02-15", 50);
        r.Produto(1, b, 1, "2025-01-20", 5102, 10, 0, 0, -1, 10, 100);
        const long long c = f.Duplicata("SAI", 2, 1, "12", "2025-02-01", "1", "00");
        f.Lancamento(c, 503, 100).Parcela(c, 1, "2025-04-10", 100).Pagamento(c, 1, "2025-03-01", 100);
        r.Produto(2, c, 1, "2025-02-01", 5102, 5, 0, 0, 1, 1, 100);
    }
    TResultado Rodar(const TParams& extra = {}) {
        return host.Executar(Mesclar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/03/2025"}}, extra), "1",
                             "1;2");
    }
    // The headers (8) and totals (10) in order, a total by its caption and
    // the amount received.
    static TLinhas Grupos(const TResultado& r) {
        TLinhas out;
        for (const auto* b : r.Bandas()) {
            if (b->banda == 8) out.push_back(b->Texto("etiRTexto").empty() ? "8" : "8 " + b->Texto("etiRTexto"));
            if (b->banda == 10) out.push_back("10 " + b->Texto("eti10R0") + " " + b->Texto("eti10R7"));
            if (b->banda == 11) out.push_back("11");
        }
        return out;
    }
};

const char* const kSit01 = "Situação Tributária: 01 - Operação Tributável com Alíquota Básica";
const char* const kSit04 = "Situação Tributária: 04 - Operação Tributável Monofásica - Revenda a Alíquota Zero";

// Without a grouping: by due date, CFOP and situation, each share as worked
// out above, and only the company's total after a blank line.
TEST_F(Recebimentos, PartesDeCadaPagamento) {
    const TResultado r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(r.Linhas({8, 9, 10}),
              (TLinhas{"9 05/01/2025 5.102 10 \\ 1 10/02/2025 01 1.000,00 15,00 0,00 6,00 600,00 210,00 300,00 00",
                       "9 05/01/2025 5.102 10 \\ 1 10/02/2025 01 1.000,00 14,50 0,00 5,80 600,00 210,00 290,00 00",
                       "9 05/01/2025 5.405 10 \\ 1 10/02/2025 04 1.000,00 0,00 30,00 0,00 600,00 60,00 300,00 00",
                       "9 05/01/2025 5.405 10 \\ 1 10/02/2025 04 1.000,00 0,00 29,00 0,00 600,00 60,00 290,00 00",
                       "9 20/01/2025 5.102 11 \\ 1 15/02/2025 10 0,00 0,00 0,00 0,00 0,00 0,00 50,00 01",
                       "9 05/01/2025 5.102 10 \\ 2 10/03/2025 01 1.000,00 20,00 0,00 8,00 400,00 280,00 400,00 00",
                       "9 05/01/2025 5.405 10 \\ 2 10/03/2025 04 1.000,00 0,00 40,00 0,00 400,00 80,00 400,00 00",
                       "8",
                       "10 Total Geral 6.000,00 49,50 99,00 19,80 3.200,00 900,00 2.030,00"}));
    EXPECT_EQ(r.Rep().GetParams()->GetValues("pCabVencReceb"), "Vencimento");
    EXPECT_TRUE(r.CortesEEncostos().empty()) << r.CortesEEncostos().front();
}

// Each grouping alone, and two nested in either order of the text: the
// outer groups in the order 1, 4, 2, 3, 5 whatever the text says; a later
// first-level group under a separator and a blank line.
TEST_F(Recebimentos, Agrupamentos) {
    struct TCaso {
        std::string agrupar;
        TLinhas grupos;
    };
    const std::vector<TCaso> casos = {
        {"1",
         {"8  Vencimento: 10/02/2025", "10 Total do Vencimento 1.180,00", "11", "8", "8  Vencimento: 15/02/2025",
          "10 Total do Vencimento 50,00", "11", "8", "8  Vencimento: 10/03/2025", "10 Total do Vencimento 800,00", "8",
          "10 Total Geral 2.030,00", "11"}},
        {"4",
         {"8  Recebimento: 10/02/2025", "10 Total do Recebimento 600,00", "11", "8", "8  Recebimento: 15/02/2025",
          "10 Total do Recebimento 50,00", "11", "8", "8  Recebimento: 20/02/2025", "10 Total do Recebimento 580,00",
          "11", "8", "8  Recebimento: 12/03/2025", "10 Total do Recebimento 800,00", "8", "10 Total Geral 2.030,00",
          "11"}},
        {"2",
         {"8  Natureza: 5.102 - Venda de mercadoria", "10 Total da Natureza 1.040,00", "11", "8",
          "8  Natureza: 5.405 - Venda com ST", "10 Total da Natureza 990,00", "8", "10 Total Geral 2.030,00", "11"}},
        {"3",
         {std::string("8  ") + kSit01, "10 Total da Situação Tributária 990,00", "11", "8", std::string("8  ") + kSit04,
          "10 Total da Situação Tributária 990,00", "11", "8", "8  Situação Tributária: ",
          "10 Total da Situação Tributária 50,00", "8", "10 Total Geral 2.030,00", "11"}},
        {"5",
         {"8  Título de Crédito: 00 - Duplicata", "10 Total do Título de Crédito 1.980,00", "11", "8",
          "8  Título de Crédito: 01 - Cheque", "10 Total do Título de Crédito 50,00", "8", "10 Total Geral 2.030,00",
          "11"}},
    };
    for (const TCaso& c : casos) {
        const TResultado r = Rodar({{"pAgrupar", c.agrupar}, {"pQuebrarPagina", ""}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Grupos(r), c.grupos) << c.agrupar;
    }
    const TLinhas aninhados = {"8  Vencimento: 10/02/2025",
                               "8   Natureza: 5.102 - Venda de mercadoria",
                               "10 Total da Natureza 590,00",
                               "8   Natureza: 5.405 - Venda com ST",
                               "10 Total da Natureza 590,00",
                               "10 Total do Vencimento 1.180,00",
                               "11",
                               "8",
                               "8  Vencimento: 15/02/2025",
                               "8   Natureza: 5.102 - Venda de mercadoria",
                               "10 Total da Natureza 50,00",
                               "10 Total do Vencimento 50,00",
                               "11",
                               "8",
                               "8  Vencimento: 10/03/2025",
                               "8   Natureza: 5.102 - Venda de mercadoria",
                               "10 Total da Natureza 400,00",
                               "8   Natureza: 5.405 - Venda com ST",
                               "10 Total da Natureza 400,00",
                               "10 Total do Vencimento 800,00",
                               "8",
                               "10 Total Geral 2.030,00",
                               "11"};
    for (const char* agrupar : {"1;2", "2;1"}) {
        const TResultado r = Rodar({{"pAgrupar", agrupar}, {"pQuebrarPagina", ""}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Grupos(r), aninhados) << agrupar;
    }
}

// A page break on a level ends the page under each of its totals (after a
// separator); the groups inside it do not.
TEST_F(Recebimentos, QuebraDePaginaPorNivel) {
    struct TCaso {
        std::string quebrar;
        std::vector<int> paginas;  // the page of each total, in order
    };
    for (const TCaso& c : {TCaso{"", {1, 1, 1, 1, 1, 1, 1, 1, 1}}, TCaso{"1", {1, 1, 1, 2, 2, 3, 3, 3, 4}},
                           TCaso{"2", {1, 2, 3, 3, 4, 4, 5, 6, 6}}, TCaso{"1;2", {1, 2, 3, 4, 5, 6, 7, 8, 9}}}) {
        const TResultado r = Rodar({{"pAgrupar", "1;2"}, {"pQuebrarPagina", c.quebrar}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<int> paginas;
        for (const auto* b : r.Bandas())
            if (b->banda == 10) paginas.push_back(b->pagina);
        EXPECT_EQ(paginas, c.paginas) << c.quebrar;
    }
}

// The situation list keeps the lines whose PIS or COFINS situation is in it.
TEST_F(Recebimentos, SituacaoTributaria) {
    struct TCaso {
        std::string cst;
        TLinhas totais;
    };
    for (const TCaso& c : {TCaso{"1", {"10 Total Geral 990,00"}}, TCaso{"4", {"10 Total Geral 990,00"}},
                           TCaso{"6", {"10 Total Geral 990,00"}}, TCaso{"10", {"10 Total Geral 50,00"}},
                           TCaso{"4;10", {"10 Total Geral 1.040,00"}}}) {
        const TResultado r = Rodar({{"pCst", c.cst}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        TLinhas totais;
        for (const std::string& g : Grupos(r))
            if (g.rfind("10 ", 0) == 0) totais.push_back(g);
        EXPECT_EQ(totais, c.totais) << c.cst;
    }
}

// By receipt date the period is on the payments (bill 12, due after it, is
// in), the fourth column shows the receipt date under "Recebimento", and the
// form groups by receipt rather than by due date.
TEST_F(Recebimentos, PorDataDeRecebimento) {
    const TResultado r = Rodar({{"pAgrupar", "1"}, {"pGerarPorDataReceb", "1"}, {"pQuebrarPagina", ""}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(r.Rep().GetParams()->GetValues("pAgrupar"), "4");
    EXPECT_EQ(r.Rep().GetParams()->GetValues("pCabVencReceb"), "Recebimento");
    EXPECT_EQ(r.Textos(9, {"eti9R3", "eti9R4"}),
              (TLinhas{"10 \\ 1|10/02/2025", "10 \\ 1|10/02/2025", "11 \\ 1|15/02/2025", "10 \\ 1|20/02/2025",
                       "10 \\ 1|20/02/2025", "12 \\ 1|01/03/2025", "10 \\ 2|12/03/2025", "10 \\ 2|12/03/2025"}));
    EXPECT_EQ(Grupos(r).back(), "11");
    EXPECT_EQ(Grupos(r)[Grupos(r).size() - 2], "10 Total Geral 2.130,00");
}

// The lists of the run: bills by number as typed, instalments, CFOPs,
// establishments, credit title; equal dates are a period of one day.
TEST_F(Recebimentos, Filtros) {
    struct TCaso {
        TParams params;
        std::string total;
    };
    for (const TCaso& c : {TCaso{{{"pNumeroDuplicata", "11"}}, "50,00"},
                           TCaso{{{"pNumeroDuplicata", "10;12"}, {"pNumeroParcela", "2"}}, "800,00"},
                           TCaso{{{"pCfop", "5405"}}, "990,00"},
                           TCaso{{{"pTituloCredito", "01"}}, "50,00"},
                           TCaso{{{"pCodigoEstab", "2"}, {"pGerarPorDataReceb", "1"}, {"pAgrupar", ""}}, "100,00"},
                           TCaso{{{"pDataInicial", "15/02/2025"}, {"pDataFinal", "15/02/2025"}}, "50,00"}}) {
        const TResultado r = Rodar(c.params);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(r.Textos(10, {"eti10R0", "eti10R7"}), TLinhas{"Total Geral|" + c.total}) << c.params.front().second;
    }
}

// Two documents of bill 13, one in each establishment, equal in every key
// the listing sorts on, written in the reverse of their order: they print in
// the order of their value, on every database. A payment of a tenth of the
// bill carries 16,025 of its IPI of 160,25: 16,03.
TEST_F(Recebimentos, DuasNotasDeUmaDuplicataEMeioCentavo) {
    const long long a = f.Duplicata("SAI", 1, 1, "13", "2025-01-07", "1", "00");
    f.Lancamento(a, 504, 3365.30).Parcela(a, 1, "2025-03-08", 3365.30).Pagamento(a, 1, "2025-03-08", 336.53);
    r.Produto(1, a, 1, "2025-01-07", 5102, 160.25, 0, 0, 1, 1, 3365.30);
    const long long b = f.Duplicata("SAI", 2, 1, "13", "2025-01-07", "1", "00");
    f.Lancamento(b, 505, 1000).Parcela(b, 1, "2025-03-08", 1000).Pagamento(b, 1, "2025-03-08", 100);
    r.Produto(2, b, 1, "2025-01-07", 5102, 10, 0, 0, 1, 1, 1000);
    const TResultado t = Rodar({{"pNumeroDuplicata", "13"}});
    ASSERT_FALSE(t.Falhou()) << t.Erro();
    EXPECT_EQ(t.Linhas({9, 10}),
              (TLinhas{"9 07/01/2025 5.102 13 \\ 1 08/03/2025 01 1.000,00 1,00 0,00 0,00 1.000,00 100,00 100,00 00",
                       "9 07/01/2025 5.102 13 \\ 1 08/03/2025 01 3.365,30 16,03 0,00 0,00 3.365,30 336,53 336,53 00",
                       "10 Total Geral 4.365,30 17,03 0,00 0,00 4.365,30 436,53 436,53"}));
}

// A final date before the initial one is refused before anything prints; an
// empty cursor (no establishment of the run) prints nothing and says nothing.
TEST_F(Recebimentos, RecusaENada) {
    const TResultado r = Rodar({{"pDataInicial", "01/04/2025"}, {"pDataFinal", "31/03/2025"}});
    ASSERT_TRUE(r.Falhou());
    EXPECT_EQ(r.Erro(), "A data inicial deve ser inferior a data final.");
    EXPECT_TRUE(r.Linhas({8, 9, 10, 11}).empty());
    const TResultado vazio = host.Executar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/03/2025"}}, "9", "9");
    ASSERT_FALSE(vazio.Falhou()) << vazio.Erro();
    EXPECT_TRUE(vazio.Bandas().empty());
    EXPECT_TRUE(vazio.Mensagens().empty());
}

// A listing longer than a page: every page but the last closes under a
// separator, the next opens with the page header, and no line is lost.
TEST(RecebimentosPaginas, SeparadorAoFimDeCadaPagina) {
    THostTeste host{"frBillReceiptDetail"};
    TDuplicatasTeste f(host.Banco());
    TRecebimentosTeste r(host.Banco());
    f.Estab(1).Pessoa(1, "Cliente Um");
    r.Titulo("00", "Duplicata").Cfop(1, 5102, "Venda de mercadoria");
    constexpr int kDuplicatas = 120;
    for (int i = 1; i <= kDuplicatas; ++i) {
        const std::string dia = "2025-02-" + std::string(i % 28 < 9 ? "0" : "") + std::to_string(i % 28 + 1);
        const long long k = f.Duplicata("SAI", 1, 1, std::to_string(100 + i), dia);
        f.Lancamento(k, i, 100).Parcela(k, 1, dia, 100).Pagamento(k, 1, dia, 100);
        r.Produto(1, k, 1, dia, 5102, 0, 0, 0, 1, 1, 100);
    }
    const TResultado res = host.Executar({{"pDataInicial", "01/02/2025"}, {"pDataFinal", "28/02/2025"},
                                          {"pAgrupar", "1"}, {"pQuebrarPagina", ""}}, "1", "1");
    ASSERT_FALSE(res.Falhou()) << res.Erro();
    const auto& itens = res.Trace().Itens;
    const int ultima = res.Trace().UltimaPassada();
    int fins = 0, detalhes = 0;
    const TnrwTraceItem* anterior = nullptr;
    for (const TnrwTraceItem& i : itens) {
        if (i.passada != ultima) continue;
        if (i.tipo == TnrwTraceItem::Tipo::FimPagina && i.pagina < res.Trace().Paginas()) {
            ++fins;
            ASSERT_TRUE(anterior);
            EXPECT_EQ(anterior->banda, 11) << "page " << i.pagina;
        }
        if (i.tipo == TnrwTraceItem::Tipo::Banda) {
            // A separator closes a page or stands before a first-level
            // group's blank line.
            if (anterior && anterior->banda == 11) {
                EXPECT_TRUE(i.banda == 1 || i.banda == 8) << "page " << i.pagina;
            }
            detalhes += i.banda == 9;
            anterior = &i;
        }
    }
    EXPECT_GE(fins, 2);
    EXPECT_EQ(detalhes, kDuplicatas);
    EXPECT_EQ(static_cast<int>(res.Textos(1, {"etiNumPagina"}).size()), res.Trace().Paginas());
}

// The form: the dating of the period picks the date grouping, and the page
// breaks offered (and ticked) are the groupings ticked.
TEST(RecebimentosFormulario, EventosDoFormulario) {
    THostTeste host{"frBillReceiptDetail"};
    TDuplicatasTeste(host.Banco()).Estab(1);
    struct TCaso {
        TParams params;
        std::string agrupar, quebrar;
        std::vector<bool> agruparHabilitado, quebrarHabilitado;
    };
    const std::vector<TCaso> casos = {
        {{{"pAgrupar", "2;3"}}, "2;3", "2;3", {true, true, true, true, true}, {false, false, true, true, false}},
        {{{"pAgrupar", "2;5"}, {"pGerarPorDataReceb", "1"}}, "4;2;5", "4;2;5", {false, true, true, true, true},
         {false, true, true, false, true}},
        {{{"pAgrupar", "4;3"}, {"pGerarPorDataReceb", "0"}}, "1;3", "1;3", {true, false, true, true, true},
         {true, false, false, true, false}},
        {{{"pAgrupar", "1;2"}, {"pQuebrarPagina", "2"}}, "1;2", "2", {true, true, true, true, true},
         {true, false, true, false, false}},
    };
    for (const TCaso& c : casos) {
        const TResultado r = host.Executar(c.params, "1", "1");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        TnpqPowerParam& p = *r.Rep().GetParams();
        EXPECT_EQ(p.GetValues("pAgrupar"), c.agrupar);
        EXPECT_EQ(p.GetValues("pQuebrarPagina"), c.quebrar);
        std::vector<bool> agrupar, quebrar;
        for (std::size_t i = 0; i < 5; ++i) {
            agrupar.push_back(p.FindParam("pAgrupar")->ItemEnabled(i));
            quebrar.push_back(p.FindParam("pQuebrarPagina")->ItemEnabled(i));
        }
        EXPECT_EQ(agrupar, c.agruparHabilitado) << c.agrupar;
        EXPECT_EQ(quebrar, c.quebrarHabilitado) << c.agrupar;
    }
    // The host's form shows the items it does not offer.
    const TSaidaHost s = RodarHost("params frBillReceiptDetail -p pGerarPorDataReceb=1");
    ASSERT_EQ(s.codigo, 0) << s.texto;
    EXPECT_NE(s.texto.find("4 (itens desabilitados 1)"), std::string::npos) << s.texto;
    EXPECT_NE(s.texto.find("4 (itens desabilitados 1;2;3;5)"), std::string::npos) << s.texto;
}

}  // namespace
}  // namespace nrwteste
