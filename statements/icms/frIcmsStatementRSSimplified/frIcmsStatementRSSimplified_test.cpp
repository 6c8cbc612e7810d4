// The RS simplified statement's own blocks: the ICMS to pay by due date and
// the own debits not paid, after the month table, with their blank lines,
// page ends and the room they need at the foot of a page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeclaracaoTeste.h"

using nrwteste::BandasImpressas;
using nrwteste::TBancoTemporario;
using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

class DeclaracaoRSSimplificada : public ::testing::Test {
protected:
    THostTeste host{"frIcmsStatementRSSimplified"};
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Porto Alegre", "RS");
        b.Estab(1, 2, "Caxias", "RS");
        b.Estab(1, 3, "Pelotas", "RS");
    }
    void Resumo(int estab, int n = 1) {
        for (int i = 1; i <= n; ++i)
            host.Banco().Sql("INSERT INTO DP_FISDPGERARICMSRSSIMPLES (CODIGOEMPRESA, CODIGOESTAB, COMPETENCIA, CLASSIF, "
                             "CODIGO, DESCRICAO, SEQ, ANOREFERENCIA, VALOR) VALUES (1, :s, '2025-03-01', :k, 1401, "
                             "'Receita bruta do mês', :q, 2025, 1000)",
                             {estab, i, std::to_string(i)});
    }
    void Icms(int estab, const char* ordem, const char* vencimento, double proprio, double st,
              const char* competencia = "2025-03-01") {
        host.Banco().Sql("INSERT INTO DP_FISDPGERARICMSRSSIMPLES_ICMS (CODIGOEMPRESA, CODIGOESTAB, COMPETENCIA, ORDEM, "
                         "DATAVENCIMENTO, VALORPROPRIO, VALORST) VALUES (1, :s, :c, :o, :d, :p, :t)",
                         {estab, competencia, ordem, vencimento, proprio, st});
    }
    void Fator(int estab, int dia, double valor, const char* competencia = "2025-03-01") {
        host.Banco().Sql("INSERT INTO DP_FISDPGERARICMSRSSIMPLESFATOR (CODIGOEMPRESA, CODIGOESTAB, COMPETENCIA, "
                         "DIAVENCIMENTO, VALORPROPRIO) VALUES (1, :s, :c, :d, :v)",
                         {estab, competencia, dia, valor});
    }
    TResultado Rodar(const std::string& estab, const char* inicio = "01/03/2025") {
        return host.Executar({{"pCompetInicial", inicio}, {"pCompetFinal", "31/03/2025"}}, "1", estab);
    }
    static std::vector<std::string> Linhas(const TResultado& r) {
        std::vector<std::string> out;
        for (const auto& s : BandasImpressas(r, {"RTexto", "RValor1", "RValor2"}, true))
            if (s.find("/9") == std::string::npos && s.find("/13") == std::string::npos) out.push_back(s);
        return out;
    }
};

TEST_F(DeclaracaoRSSimplificada, BothBlocksFollowTheMonthTableWithTheProvidersCaptions) {
    Resumo(1);
    Icms(1, "1", "20/04/2025", 942.72, 0);
    Icms(1, "2", "20/05/2025", 100, 12.5);
    Fator(1, 5, 212.4);
    auto r = Rodar("1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (std::vector<std::string>{
                             "1/10:1.Receita bruta do mês|1.000,00|",
                             "1/12:",
                             "1/12:ICMS A RECOLHER",
                             "1/14:Data|ICMS próprio|ICMS ST",
                             "1/14:1º:  20/04/2025|942,72|0,00",
                             "1/14:2º:  20/05/2025|100,00|12,50",
                             "1/12:",
                             "1/12:DÉBITOS PRÓPRIOS VENCIDOS NA OCORRÊNCIA DO FATO GERADOR E NÃO PAGOS",
                             "1/14:Dia do vencimento|Valor|",
                             "1/14:05|212,40|",
                         }));
}

// Every month has its own first due date and its own overdue debit of a
// day: over two months they print month by month, whatever order the
// provider's rows were written in.
TEST_F(DeclaracaoRSSimplificada, OverTwoMonthsTheDueDatesAndDebitsPrintMonthByMonth) {
    Resumo(1);
    Icms(1, "1", "20/04/2025", 300, 0);
    Icms(1, "1", "20/03/2025", 200, 0, "2025-02-01");
    Fator(1, 5, 30);
    Fator(1, 5, 20, "2025-02-01");
    auto r = Rodar("1", "01/02/2025");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    auto linhas = Linhas(r);
    std::vector<std::string> blocos;
    for (const auto& l : linhas)
        if (l.find("2025|") != std::string::npos || l.rfind("1/14:05|", 0) == 0) blocos.push_back(l);
    EXPECT_EQ(blocos, (std::vector<std::string>{"1/14:1º:  20/03/2025|200,00|0,00", "1/14:1º:  20/04/2025|300,00|0,00",
                                                "1/14:05|20,00|", "1/14:05|30,00|"}));
}

// Without a month table: no blank line before the first block; the ICMS to
// pay asks the next establishment onto a new page, the overdue debits alone
// let it run on.
TEST_F(DeclaracaoRSSimplificada, WithoutAMonthTableTheBlocksOpenTheEstablishment) {
    Icms(1, "1", "20/04/2025", 50, 0);
    Fator(2, 10, 30);
    Resumo(3);
    auto r = Rodar("1;2;3");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (std::vector<std::string>{
                             "1/12:ICMS A RECOLHER",
                             "1/14:Data|ICMS próprio|ICMS ST",
                             "1/14:1º:  20/04/2025|50,00|0,00",
                             "2/12:DÉBITOS PRÓPRIOS VENCIDOS NA OCORRÊNCIA DO FATO GERADOR E NÃO PAGOS",
                             "2/14:Dia do vencimento|Valor|",
                             "2/14:10|30,00|",
                             "2/10:1.Receita bruta do mês|1.000,00|",
                         }));
}

// With a sheet a month, the blocks stand on the last sheet, under its
// caption; so does an establishment that has no month table of its own.
TEST_F(DeclaracaoRSSimplificada, WithASheetAMonthTheBlocksFollowTheLastSheet) {
    Resumo(1);
    host.Banco().Sql("INSERT INTO DP_FISDPGERARICMSRSSIMPLES (CODIGOEMPRESA, CODIGOESTAB, COMPETENCIA, CLASSIF, CODIGO, "
                     "DESCRICAO, SEQ, ANOREFERENCIA, VALOR) VALUES (1, 1, '2025-04-01', 1, 1401, 'Receita bruta do mês', "
                     "'1', 2025, 2000)");
    Icms(1, "1", "20/04/2025", 50, 0);
    Icms(2, "1", "20/04/2025", 60, 0);
    auto r = host.Executar(
        {{"pCompetInicial", "01/03/2025"}, {"pCompetFinal", "30/04/2025"}, {"pFichaIndividual", "1"}}, "1", "1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> bandas;
    for (const auto& s : BandasImpressas(r, {"CValor1", "CValor4", "RTexto", "RValor1"}, true))
        if (s.find("/13") == std::string::npos) bandas.push_back(s);
    EXPECT_EQ(bandas, (std::vector<std::string>{
                          "1/9:|03/2025", "1/11:1.Receita bruta do mês|1.000,00",
                          "2/9:|04/2025", "2/11:1.Receita bruta do mês|2.000,00", "2/12:", "2/12:ICMS A RECOLHER",
                          "2/14:Data|ICMS próprio", "2/14:1º:  20/04/2025|50,00",
                          "3/9:|04/2025", "3/12:ICMS A RECOLHER", "3/14:Data|ICMS próprio", "3/14:1º:  20/04/2025|60,00"}));
}

// Whatever the month table leaves of the page, the block's title, captions
// and first line stand together, even when the writer asks for no forced
// page ends; at some length the block opens the next page.
TEST_F(DeclaracaoRSSimplificada, ABlockStartsANewPageWhenItsOpeningDoesNotFit) {
    Icms(1, "1", "20/04/2025", 50, 0);
    host.Preparar = [](TnrwReport& rep) { rep.SuppressPageEnd = 1; };
    bool abriuPagina = false;
    for (int n = 60; n <= 90; ++n) {
        host.Banco().Sql("DELETE FROM DP_FISDPGERARICMSRSSIMPLES");
        Resumo(1, n);
        auto r = Rodar("1");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        int titulo = -1;
        std::vector<int> bloco;
        for (const auto* b : r.Bandas()) {
            if (b->banda == 12 && b->Var("RTexto") == "ICMS A RECOLHER") titulo = b->pagina;
            if (b->banda == 14) bloco.push_back(b->pagina);
        }
        SCOPED_TRACE(n);
        ASSERT_EQ(bloco.size(), 2u);
        EXPECT_EQ(bloco, (std::vector<int>{titulo, titulo}));
        if (titulo > 1) {
            // The page opens with its header, the captions and the title.
            std::vector<int> inicio;
            for (const auto* b : r.Bandas())
                if (b->pagina == titulo && inicio.size() < 4) inicio.push_back(b->banda);
            abriuPagina = abriuPagina || inicio == std::vector<int>{1, 9, 13, 12};
        }
    }
    EXPECT_TRUE(abriuPagina);
}

}  // namespace
