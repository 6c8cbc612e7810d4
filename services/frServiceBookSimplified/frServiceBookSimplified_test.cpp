// The simplified register of services: its blocks by ISS rate (the day
// lines with the ranges of the day's numbers, the period's total, the
// cancelled documents, the assessment lines with and without the estimate
// regime), the withheld documents, the other operations, the ISSQN
// statement, the forms, the signatures, and the two modes of the totals
// provider.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "LivroTeste.h"
#include "Nutildb.h"
#include "ServicoTeste.h"
#include "TnFisDPListarLctoFisTotal.h"

using nrwteste::TResultado;
using nrwteste::TServicos;

namespace {

using L = std::vector<std::string>;

class LivroSimplificado : public ::testing::Test {
protected:
    nrwteste::THostTeste host{"frServiceBookSimplified"};
    TServicos s{host.Banco()};

    void SetUp() override {
        s.TipoLivro = 9;
        s.Estab(1, "Matriz");
        s.Periodos(1, {"2025-01"});
    }

    TResultado Rodar(nrwteste::TParams extra = {}) {
        return host.Executar(nrwteste::Mesclar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/01/2025"},
                                                {"ReportFor", "1"}, {"pImprimirTermos", "0"}},
                                               extra));
    }

    // January: documents 1 to 3, 5 and 7 to 9 on the 5th at 5 % (2 with ISS
    // withheld by the taker), 4 cancelled on the 5th, 10 on the 6th at 2 %,
    // and a service taken with ISS withheld.
    void DuasAliquotas() {
        s.Saida(1, "2025-01-05", 1, {5}, {100});
        const int dois = s.Saida(1, "2025-01-05", 2, {5}, {200});
        s.SaidaRetida(dois, 200, 10);
        s.Saida(1, "2025-01-05", 3, {5}, {300});
        s.Cancelar(s.Saida(1, "2025-01-05", 4, {0}, {0}));
        s.Saida(1, "2025-01-05", 5, {5}, {50});
        s.Faixa(s.Saida(1, "2025-01-05", 7, {5}, {70}), 9);
        s.Saida(1, "2025-01-06", 10, {2}, {1000});
        s.EntradaRetida(1, "2025-01-20", 77, 50, 2.5);
    }

    // "pDia|pNotas|pDeducaoFat|pDeducaoISSQN|pLiquidoTrib" of band 10 with a
    // day number or amounts.
    static L Dias(const TResultado& r) {
        L out;
        for (const auto* b : r.Bandas())
            if (b->banda == 10 && b->texto.empty() && (b->Var("pDeducaoFat") != "0,00" || b->Var("pDia") == "**"))
                out.push_back(b->Var("pDia") + "|" + b->Var("pNotas") + "|" + b->Var("pDeducaoFat") + "|" +
                              b->Var("pDeducaoISSQN") + "|" + b->Var("pLiquidoTrib"));
        return out;
    }
    // "pTexto=pTotal" of band 25.
    static L Resumo(const TResultado& r) {
        L out;
        for (const auto* b : r.Bandas())
            if (b->banda == 25 && b->texto.empty()) out.push_back(b->Var("pTexto") + "=" + b->Var("pTotal"));
        return out;
    }
    static L Cabecalhos(const TResultado& r) {
        L out;
        for (const auto* b : r.Bandas())
            if (b->banda == 9) out.push_back(std::to_string(b->pagina) + ":" + b->Texto("etiAliq"));
        return out;
    }
};

}  // namespace

// The cancelled rate-0 line first is skipped: the 2 % block, then the 5 %
// block, each listing every day of January and closing its page. The
// 5th's numbers merge into ranges; the withheld base is the day's deduction.
TEST_F(LivroSimplificado, RateBlocksWorkedByHand) {
    DuasAliquotas();
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Dias(r), (L{"6|000000010|1.000,00|0,00|1.000,00", "**|TOTAL DO PERÍODO|1.000,00|0,00|1.000,00",
                          "5|000000001 a 000000003, 000000005, 000000007 a 000000009|720,00|200,00|520,00",
                          "**|TOTAL DO PERÍODO|720,00|200,00|520,00"}));
    int dias = 0;
    for (const auto* b : r.Bandas()) dias += b->banda == 10 && !b->Var("pDia").empty() && b->Var("pDia") != "**";
    EXPECT_EQ(dias, 62);
    // The cancelled document after the first block only.
    const auto textos = nrwteste::TextosDaBanda12(r);
    EXPECT_EQ(std::count(textos.begin(), textos.end(), "Notas Canceladas: 000000004"), 1);
    const std::string a = "A) Soma mensal do líquido tributável em R$ ";
    const std::string d = "D) Total Recolhido em                     p/ intimação ou ato de infração nr.=";
    EXPECT_EQ(Resumo(r), (L{a + "1.000,00=0,00", "B) Estimativa Fiscal=", "C) Total Recolhido do mês em =", d,
                            "Imposto recolhido por substituição tributária: =2,50", a + "520,00=0,00",
                            "B) Estimativa Fiscal=", "C) Total Recolhido do mês em =", d,
                            "Imposto recolhido por substituição tributária: =2,50"}));
    // Each block opens its pages under its rate.
    const L cab = Cabecalhos(r);
    ASSERT_GE(cab.size(), 2u);
    EXPECT_EQ(cab.front().substr(cab.front().find(':') + 1), "Alíquota: 2,00 %");
    EXPECT_EQ(cab.back().substr(cab.back().find(':') + 1), "Alíquota: 5,00 %");
    int paginaDoTotal = 0;
    for (const auto* b : r.Bandas())
        if (b->banda == 10 && b->Var("pDia") == "**" && b->Var("pDeducaoFat") == "1.000,00") paginaDoTotal = b->pagina;
    for (const auto* b : r.Bandas())
        if (b->banda == 10 && b->Var("pNotas").find("000000001") == 0) {
            EXPECT_GT(b->pagina, paginaDoTotal);
        }
}

// Line A's amount is the month's ISS once operation 458 has a value; under
// the estimate regime line A has none and B and C show the estimate, with
// the municipal debit's due date.
TEST_F(LivroSimplificado, AssessmentLinesWithAndWithoutTheEstimate) {
    s.Saida(1, "2025-01-05", 1, {5}, {100});
    host.Banco().Sql(
        "INSERT INTO TOTALISSQN (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATATOTAL, VALORTOTAL) VALUES "
        "(1, 1, 458, '2025-01-01', 300);"
        "INSERT INTO DEBITOMUNICIPAL (CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, DATAFINAL, CODIGOIMPOSTO, "
        "DATAVENCIMENTO) VALUES (1, 1, '2025-01-01', '2025-01-31', 3001, '2025-02-10');");
    const std::string a = "A) Soma mensal do líquido tributável em R$ ";
    auto normal = Rodar({{"pConsiderarImpostoPago", "1"}});
    ASSERT_FALSE(normal.Falhou()) << normal.Erro();
    const L n = Resumo(normal);
    ASSERT_GE(n.size(), 3u);
    EXPECT_EQ(L(n.begin(), n.begin() + 3),
              (L{a + "100,00=5,00", "B) Estimativa Fiscal=", "C) Total Recolhido do mês em 10/02/2025=5,00"}));

    host.Banco().Sql(
        "INSERT INTO OPCAOISSQN (CODIGOEMPRESA, CODIGOESTAB, DATAISSQN, APURAISSQN, PERIODOAPUISSQN, "
        "REGIMEESTIMAFIXA) VALUES (1, 1, '2024-06-01', 1, 3, 0), (1, 1, '2025-01-01', 1, 3, 1), "
        "(1, 1, '2025-02-01', 1, 3, 0)");
    auto estimativa = Rodar({{"pConsiderarImpostoPago", "1"}});
    ASSERT_FALSE(estimativa.Falhou()) << estimativa.Erro();
    const L e = Resumo(estimativa);
    ASSERT_GE(e.size(), 3u);
    EXPECT_EQ(L(e.begin(), e.begin() + 3),
              (L{a + "=", "B) Estimativa Fiscal=300,00", "C) Total Recolhido do mês em 10/02/2025=300,00"}));
}

// The withheld documents, exits first (the range of an exit's numbers, its
// customer and municipality), then entries; the other operations with their
// balance (440 less 446; 443 listed, not summed).
TEST_F(LivroSimplificado, WithheldDocumentsAndOtherOperations) {
    const int k = s.Saida(1, "2025-01-05", 1, {5}, {200});
    s.Faixa(k, 3);
    host.Banco().Sql("UPDATE LCTOFISSAI SET CODIGOMUNICORIGEM = 200 WHERE CHAVELCTOFISSAI = :c", {k});
    s.SaidaRetida(k, 200, 10);
    s.EntradaRetida(1, "2025-01-20", 77, 50, 2.5);
    host.Banco().Sql(
        "INSERT INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS, CODIGOGRUOPERACAOFIS) VALUES "
        "(443, 'Ajustes', 8);"
        "INSERT INTO OUTRAOPERACAOFIS (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, "
        "VALOROUTRAOPERACAOFIS, OBSERVOUTRAOPERACAOFIS) VALUES (1, 1, 440, '2025-01-10', 1, 100, 'Diferença'), "
        "(1, 1, 443, '2025-01-11', 1, 30, NULL), (1, 1, 446, '2025-01-12', 1, 40, NULL), "
        "(1, 1, 446, '2025-02-12', 1, 999, NULL)");
    auto r = Rodar({{"pListarRetidos", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    L retidos;
    for (const auto* b : r.Bandas()) {
        if (b->banda == 18) retidos.push_back("18:" + b->Var("CPessoa"));
        if (b->banda == 19)
            retidos.push_back(b->Var("pNumeroNF") + "|" + b->Var("pPessoa") + "|" + b->Var("pMunicipio") + "|" +
                              b->Var("pUF") + "|" + b->Var("pBaseISSQNRet") + "|" + b->Var("pValorISSQNRet"));
        if (b->banda == 29) retidos.push_back(b->Var("pTexto") + "|" + b->Var("pValorISSQNRet"));
    }
    EXPECT_EQ(retidos, (L{"18:Tomador do Serviço", "000000001-000000003|1 Cliente Um Ltda|Campinas|SP|200,00|10,00",
                          "Total das retenções de saídas|10,00", "18:Prestador do Serviço",
                          "000000077|2 Prestador Dois ME|São Paulo|SP|50,00|2,50",
                          "Total das retenções de entradas|2,50"}));
    L operacoes;
    for (const auto* b : r.Bandas())
        if (b->banda == 32) operacoes.push_back(b->Var("pData") + "|" + b->Var("pTexto") + "|" + b->Var("pValor"));
    EXPECT_EQ(operacoes, (L{"10/01/2025|Por saídas de serviços - Diferença|100,00", "11/01/2025|Ajustes|30,00",
                            "12/01/2025|Outros créditos|40,00", "|Total das Outras Operações|60,00"}));
}

// The memory tables and the SQLite tables of the totals provider print the
// same book; the copy of the tax lines leaves no file behind.
TEST_F(LivroSimplificado, MemoryAndSQLiteTablesPrintTheSame) {
    DuasAliquotas();
    std::vector<std::string> paginas[2];
    for (bool sqlite : {false, true}) {
        TnFisDPListarLctoFisTotal::DefinirUsarSQLite(sqlite);
        auto r = Rodar({{"pListarRetidos", "1"}});
        TnFisDPListarLctoFisTotal::DefinirUsarSQLite(false);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        for (const auto* b : r.Bandas()) {
            std::string linha = std::to_string(b->pagina) + ":" + std::to_string(b->banda);
            for (const auto& [n, v] : b->variaveis) linha += "|" + v;
            paginas[sqlite].push_back(linha);
        }
    }
    EXPECT_EQ(paginas[0], paginas[1]);
}

// Signatures asked for that the company lacks: the book prints and the
// message names the company and the establishment.
TEST_F(LivroSimplificado, SignatureFailureIsPosted) {
    s.Saida(1, "2025-01-05", 1, {5}, {100});
    auto r = Rodar({{"pAssinSocio", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto m = nrwteste::Mensagens(r);
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(m.front().rfind("Empresa: 0001 Matriz - ", 0), 0u) << m.front();
}

// A period that runs into the next month has no day of its own month after
// its start: its tax lines are consumed and the block still ends.
TEST_F(LivroSimplificado, PeriodAcrossTwoMonthsEnds) {
    host.Banco().Sql("DELETE FROM PERIODOAPURADOFIS");
    host.Banco().Sql("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) "
                     "VALUES (1, 1, 2, '2025-01-15', '2025-02-14'), (1, 1, 2, '2025-02-15', '2025-03-31')");
    s.Saida(1, "2025-01-20", 1, {5}, {100});
    s.Saida(1, "2025-02-05", 2, {2}, {50});
    // The second period's days run to the 31st of February's month.
    s.Saida(1, "2025-02-20", 3, {5}, {100});
    s.Saida(1, "2025-03-20", 4, {2}, {50});
    auto r = Rodar({{"pDataFinal", "31/03/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    int totais = 0;
    for (const auto* b : r.Bandas()) totais += b->banda == 10 && b->Var("pNotas") == "TOTAL DO PERÍODO";
    EXPECT_EQ(totais, 4);
}

// The ISSQN statement of the period (its titles and numbered lines, a value
// only above zero), and the two forms after the run's last period only,
// each filling its page.
TEST_F(LivroSimplificado, IssqnStatementAndTheForms) {
    s.Periodos(1, {"2025-02"});
    s.Saida(1, "2025-01-05", 1, {5}, {100});
    s.Saida(1, "2025-02-05", 2, {5}, {100});
    host.Banco().Sql(
        "INSERT INTO DP_FISDPGERARISSQN (CODIGOEMPRESA, CODIGOESTAB, COMPETENCIA, ORDEM, SEQ, DESCRICAO, TIPO, VALOR) "
        "VALUES (1, 1, '2025-01-01', 1, NULL, 'DÉBITO DO IMPOSTO', 1, NULL), "
        "(1, 1, '2025-01-01', 2, '1', 'Por saídas de serviços', 0, 5), "
        "(1, 1, '2025-01-01', 3, '2', 'Outros débitos', 0, 0), "
        "(1, 1, '2025-01-01', 4, NULL, 'APURAÇÃO', 1, NULL), "
        "(1, 1, '2025-01-01', 5, '3', 'Saldo devedor', 0, 5)");
    auto r = Rodar({{"pDataFinal", "28/02/2025"}, {"pListarApuracaoISSQN", "1"}, {"pListarAutorizacaoNF", "1"},
                    {"pListarTermoOcorrencia", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    L demonstrativo;
    for (const auto* b : r.Bandas()) {
        if (b->banda == 13) demonstrativo.push_back(b->Var("pSubTitulo"));
        if (b->banda == 14) demonstrativo.push_back(b->Var("pTexto") + "=" + b->Var("pValor"));
        if (b->banda == 15) demonstrativo.push_back("15");
    }
    EXPECT_EQ(demonstrativo,
              (L{"I S S   -   D E M O N S T R A T I V O   D A   A P U R A Ç Ã O", "DÉBITO DO IMPOSTO",
                 "01 - Por saídas de serviços=5,00", "02 - Outros débitos=", "15", "APURAÇÃO", "03 - Saldo devedor=5,00",
                 "15", "A U T O R I Z A Ç Ã O   D E   I M P R E S S Ã O   D E   D O C U M E N T O S   F I S C A I S",
                 "T E R M O   D E   O C O R R Ê N C I A"}));
    std::map<int, int> corpo;  // pages of the form bodies
    int paginaAutorizacao = 0, paginaOcorrencia = 0, ultimaPagina = 0;
    for (const auto* b : r.Bandas()) {
        if (b->banda == 21) paginaAutorizacao = b->pagina;
        if (b->banda == 23) paginaOcorrencia = b->pagina;
        if (b->banda == 22 || b->banda == 24) ++corpo[b->pagina];
        ultimaPagina = std::max(ultimaPagina, b->pagina);
    }
    EXPECT_EQ(paginaOcorrencia, paginaAutorizacao + 1);
    EXPECT_EQ(paginaOcorrencia, ultimaPagina);
    EXPECT_GT(corpo[paginaAutorizacao], 10);
    EXPECT_GT(corpo[paginaOcorrencia], 10);
}

// Terms whose module cannot be made: the book prints without them after the
// message, and the write-back records that no term was printed (the next
// print starts on the sheet after the last page).
TEST_F(LivroSimplificado, TermsModuleFailurePrintsWithoutTermsAndRecordsNone) {
    s.Saida(1, "2025-01-05", 1, {5}, {100});
    s.Controle(1);
    const nrwteste::TTermosQueFalham termos("rpOpeningClosingTermsGrafico", "Definição do termo não encontrada");
    host.Respostas = {0};
    auto r = Rodar({{"pImprimirTermos", "1"}, {"pAtualizarControleLivro", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(r.Avisos(), (L{"Definição do termo não encontrada"}));
    EXPECT_EQ(nrwteste::PaginasDoLivro(r, 1), (L{"1/1"}));
    std::unique_ptr<TnClientDataSet> ds(Nutildb::ExecutarSQL(
        "select NUMPAGINAINICIAL, NUMPAGINAFINAL from CONTROLELIVROPERIODO where TIPOLIVRO = 9", {}, true, true, -1, "",
        &host.Banco().Conexao()));
    ASSERT_EQ(ds->RecordCount(), 1);
    EXPECT_EQ(ds->FieldByName("NUMPAGINAFINAL")->AsInteger(), 1);
}

// An entry withheld under the same key as an exit is not the exit's: the
// exit's day has no deduction and its ISS is whole.
TEST_F(LivroSimplificado, EntryKeyIsNotTheExitsWithheldLine) {
    const int k = s.Saida(1, "2025-01-05", 1, {5}, {100});
    host.Banco().Sql("INSERT INTO LCTOFISENTRETIDO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENTRETIDO, DATALCTOFIS, "
                     "NUMERONF, ESPECIENF, SERIENF, CODIGOCFOP, CODIGOPESSOA, VALORCONTABIL, BASECALCULOISSQN, "
                     "ALIQISSQN, VALORISSQN) VALUES (1, 1, :k, '2025-01-05', 9, 'NFSE', 'A', 1933, 2, 80, 80, 5, 4)",
                     {k});
    host.Banco().Sql("INSERT INTO TOTALISSQN (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATATOTAL, VALORTOTAL) "
                     "VALUES (1, 1, 458, '2025-01-01', 0)");
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Dias(r), (L{"5|000000001|100,00|0,00|100,00", "**|TOTAL DO PERÍODO|100,00|0,00|100,00"}));
    const L resumo = Resumo(r);
    ASSERT_FALSE(resumo.empty());
    EXPECT_EQ(resumo.front(), "A) Soma mensal do líquido tributável em R$ 100,00=5,00");
}
