// What the ICMS books of SC and PR share, run on each built book: the three
// layouts of entries and exits over February 2025 with entries and exits,
// March with exits only, April with entries only and May with neither; the
// summary that lists every detail row; the states they accept.
#include <gtest/gtest.h>

#include "LivroTeste.h"
#include "NrwTestHost.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

struct TLivro {
    const char* plugin;
    const char* uf;
};

class LivrosSCPR : public ::testing::TestWithParam<TLivro> {
protected:
    THostTeste host{GetParam().plugin};

    void SetUp() override {
        auto& b = host.Banco();
        const std::string uf = GetParam().uf;
        b.Sql("INSERT OR IGNORE INTO ESTADO (SIGLAESTADO, NOMEESTADO, ESTADOBRASIL) VALUES ('SC', 'Santa Catarina', '1'), "
              "('PR', 'Paraná', '1')");
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Filial", uf);
        b.Sql("INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, FRENTEVERSO, "
              "TIPOIMPNUMERACAO) VALUES (1, 1, 6, 1, 1, 0, 1);"
              "INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) VALUES "
              "(1, 1, 1, '2025-02-01', '2025-02-28'), (1, 1, 1, '2025-03-01', '2025-03-31'), "
              "(1, 1, 1, '2025-04-01', '2025-04-30'), (1, 1, 1, '2025-05-01', '2025-05-31');"
              "INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO) VALUES "
              "(1, 1, 1102, 'Compra para comercialização', '1150'), (1, 1, 5102, 'Venda de mercadoria', '3110'), "
              "(1, 1, 5102001, 'Venda de mercadoria - balcão', '3119');"
              "INSERT INTO DP_FISDPLISTARTOTALICMS (CLASSE, CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, CODIGOOPERACAOFIS, "
              "DESCROPERACAOFIS, VALORTOTAL, CLASSIF, SEQUENCIA) VALUES "
              "('" + uf + "', 1, 1, '2025-02-01', 1750, '(=) Débito do imposto', 180, 0, 0), "
              "('" + uf + "', 1, 1, '2025-02-01', 1751, '(+) Diferencial de alíquota', 12, 1, 2), "
              "('" + uf + "', 1, 1, '2025-02-01', 1754, '(+) Crédito do imposto', 90, 0, 0), "
              "('" + uf + "', 1, 1, '2025-02-01', 1760, '(=) Saldo devedor', 102, 0, 0);");
        Lancar("ENT", 1, "2025-02-03", 1102, 1000, 1000, 180);
        // One CFOP line over two codes: the account of its last row.
        Lancar("SAI", 1, "2025-02-10", 5102, 2000, 2000, 360);
        Lancar("SAI", 2, "2025-02-11", 5102001, 300, 300, 54);
        Lancar("SAI", 3, "2025-03-10", 5102, 100, 100, 18);
        Lancar("ENT", 2, "2025-04-10", 1102, 300, 300, 54);
    }

    void Lancar(const std::string& t, int chave, const std::string& data, int cfop, double contabil, double base,
                double imposto) {
        host.Banco().Sql("INSERT INTO LCTOFIS" + t + " (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + t +
                             ", DATALCTOFIS, DATAEMISSAO, NUMERONF, ESPECIENF, SERIENF, CDMODELO, EMITENTENF, "
                             "SIGLAESTADOORIGEM, VALORCONTABIL) VALUES (1, 1, :c, :d, :d, :c, 'NFE', '1', '55', 'P', :u, :v)",
                         {chave, data, GetParam().uf, contabil});
        host.Banco().Sql("INSERT INTO LCTOFIS" + t + "CFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + t +
                             ", CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, "
                             "VALORIMPOSTO) VALUES (1, 1, :c, :f, 1, 18, :d, :v, :b, :i)",
                         {chave, cfop, data, contabil, base, imposto});
    }

    TResultado Rodar(nrwteste::TParams extra = {}) {
        return host.Executar(nrwteste::Mesclar({{"pDataInicial", "01/02/2025"}, {"pDataFinal", "31/05/2025"},
                                                {"ReportFor", "1"}, {"pImprimirTermos", "0"}, {"pEstado", GetParam().uf}},
                                               extra));
    }

    // The listing's skeleton: page headers, column headers, totals, notes,
    // pages without movement and the summary's blocks.
    static std::vector<std::string> Esqueleto(const TResultado& r) {
        std::vector<std::string> l;
        for (const auto* b : r.Bandas()) {
            if (b->banda == 1) l.push_back("1");
            if (b->banda == 9) l.push_back("9:" + b->Var("pTipoMovimento"));
            if (b->banda == 10 && b->Var("pCodigoCFOP") == "***") l.push_back("10:" + b->Var("pDescrCFOP"));
            if (b->banda == 23) l.push_back("23:" + b->Var("pSemMov"));
            if (b->banda == 12 && b->Var("pTexto").find("M O V I M E N T O") != std::string::npos) l.push_back("12:sem movimento");
            if (b->banda == 13) l.push_back("13");
        }
        return l;
    }
};

}  // namespace

TEST_P(LivrosSCPR, ThreeLayoutsOfEntriesAndExits) {
    const std::string ent = "9:E N T R A D A S ", sai = "9:S A Í D A S", juntas = "9:E N T R A D A S / S A Í D A S";
    const std::string te = "10:Total Geral Entradas", ts = "10:Total Geral Saídas", ne = "10:Total No Estado";
    const std::string sem = "12:sem movimento";
    struct Caso {
        const char* modo;
        std::vector<std::string> esperado;
    };
    const Caso casos[] = {
        // Each side on pages of its own; an empty side prints its page.
        {"1",
         {"1", ent, ne, te, "1", sai, ne, ts, "1", "13", "13", "13",  // February
          "1", ent, sem, "1", sai, ne, ts,                            // March
          "1", ent, ne, te, "1", sai, sem,                            // April
          "1", ent, sem, "1", sai, sem}},                             // May
        // The sides one after the other, under the header of the page.
        {"0",
         {"1", ent, ne, te, ne, ts, "1", "13", "13", "13",  //
          "1", ent, sem, ne, ts,                            //
          "1", ent, ne, te, sem,                            //
          "1", ent, sem, "1", sai, sem}},
        // One heading; the exits under listed entries repeat the header; a
        // note for the side without movement; May's page once.
        {"2",
         {"1", juntas, ne, te, juntas, ne, ts, "1", "13", "13", "13",  //
          "1", juntas, ne, ts, "23:Entradas Sem Movimento",            //
          "1", juntas, ne, te, "23:Saídas Sem Movimento",              //
          "1", juntas, sem}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string("pImprimirMovimento ") + c.modo);
        auto r = Rodar({{"pImprimirMovimento", c.modo}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Esqueleto(r), c.esperado);
    }
    // Absent, the sides follow one another.
    auto r = Rodar({{"pDataFinal", "28/02/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Esqueleto(r), (std::vector<std::string>{"1", ent, ne, te, ne, ts, "1", "13", "13", "13"}));
}

TEST_P(LivrosSCPR, CfopLinesCarryTheAccountOfTheirLastRowAndTheSummaryEveryDetail) {
    auto r = Rodar({{"pDataFinal", "28/02/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> linhas, resumo;
    for (const auto* b : r.Bandas()) {
        if (b->banda == 10 && !b->Var("pCodigoCFOP").empty())
            linhas.push_back(b->Var("pContaCtb") + "|" + b->Var("pCodigoCFOP") + "|" + b->Var("pValorContabil"));
        if (b->banda == 13) resumo.push_back("13:" + b->Var("pTipoResumo"));
        if (b->banda == 14) resumo.push_back(b->Var("pTexto") + "=" + b->Var("pValor") + "|" + b->Var("pAuxiliar"));
    }
    EXPECT_EQ(linhas, (std::vector<std::string>{"1150|1.102|1.000,00", "|***|1.000,00", "|***|1.000,00",
                                                "3119|5.102|2.300,00", "|***|2.300,00", "|***|2.300,00"}));
    // Without pDetalhe the detail row lists, with its hyphen.
    EXPECT_EQ(resumo, (std::vector<std::string>{"13:D É B I T O   D O   I M P O S T O", "Débito do imposto=180,00|",
                                                "- Diferencial de alíquota=|12,00", "13:C R É D I T O   D O  I M P O S T O",
                                                "Crédito do imposto=90,00|", "13:A P U R A Ç Ã O   D O S   S A L D O S",
                                                "Saldo devedor=102,00|"}));
}

// December 2015 lists two states: BA only for DIFAL/FCP, which has no quadro
// before 2016, then SP with a tax-substitution quadro. The rule before SP's
// quadros has nothing to close once BA's turn ended the page, and opens no
// sheet that would hold only its page header.
TEST_P(LivrosSCPR, AStateWithoutQuadrosLeavesNoSheetWithItsHeaderAlone) {
    host.Banco().Sql("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) VALUES "
                     "(1, 1, 1, '2015-12-01', '2015-12-31');"
                     "INSERT INTO DP_FISDPGERARDIFALFCP (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SIGLAESTADO, SEQ, TIPOREGISTRO, "
                     "DESCR, VALOR) VALUES (1, 1, '2015-12-01', 'BA', 1, 0, 'DIFAL a recolher', 7);"
                     "INSERT INTO DP_FISDPGERARSUBTRIBUT (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SIGLAESTADO, SEQ, DESCR, VALOR) "
                     "VALUES (1, 1, '2015-12-01', 'SP', 1, 'ST retido', 12.5)");
    for (const char* modelo : {"1", "0"}) {
        auto r = Rodar({{"pDataInicial", "01/12/2015"}, {"pDataFinal", "31/12/2015"}, {"ReportFor", modelo}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(nrwteste::ConteudoDasFolhas(r, {{"sem movimento", "S E M    M O V I M E N T O"}, {"ST", "01 - ST retido"}}),
                  (std::vector<std::string>{"sem movimento", "sem movimento", "ST"}))
            << modelo;
    }
}

INSTANTIATE_TEST_SUITE_P(Livros, LivrosSCPR,
                         ::testing::Values(TLivro{"frIcmsLedgerSC", "SC"}, TLivro{"frIcmsLedgerPR", "PR"}),
                         [](const auto& i) { return std::string(i.param.plugin); });
