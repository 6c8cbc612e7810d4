// The DEFAM worksheet: its quadros in order for each establishment, the
// services of each month beside the expense lines valued by their rules over
// a small chart worked out by hand, the company-type marks, the base year,
// the employees' rule, the accountant's lines, the page header of each
// establishment and the host's filter values around the balance providers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AoSair.h"
#include "DeclaracaoTeste.h"
#include "Exception.h"
#include "Nutilform.h"
#include "nDMDBXDataModel.h"

using nrwteste::BandasImpressas;
using nrwteste::TParams;
using nrwteste::TResultado;
using nrwteste::TTrocaProvedor;

namespace {

const std::vector<std::string> kTitulos = {"RQuadros", "RQuadroCol2"};
// Variables of the table band, number 15: four for the month and its services, two for the expense
// line beside it. The order here is the order of the values in the strings the tests compare.
const std::vector<std::string> kTabela = {"pMes", "pValorContabil", "pBaseCalculo", "pValorImposto", "pQJcol1", "pQJcol2"};
// The three text columns of band 14, which carries the lines of the accountant, the partner and
// the reviser.
const std::vector<std::string> kColunas = {"pQuadroKcol1", "pQuadroKcol2", "pQuadroKcol3"};

// Fixture with one company and two establishments in a temporary database. Postings, rules and
// expense lines are left to the tests, so a test that adds none sees the worksheet with zeros and
// blanks.
class Defam : public ::testing::Test {
protected:
    // Must stay declared before b: members are initialised in declaration order, and b is bound to
    // the database this host owns.
    nrwteste::THostTeste host{"frDefam"};
    nrwteste::TBancoTemporario& b = host.Banco();

    void SetUp() override {
        b.Empresa(1, "Empresa Um");
        b.Sql("INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC) VALUES ('SP', 3550308, 'São Paulo')");
        // The municipal registration is 1000 * e + e, so establishment 1 has 1001 and
        // establishment 2 has 2002. Quadro C can then tell which of the two was printed.
        for (int e : {1, 2})
            b.Sql("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL, INSCRMUNIC, "
                  "SIGLAESTADO, CODIGOMUNIC) VALUES (1, :e, :n, 2, '12.345.678/0001-90', :m, 'SP', 3550308)",
                  {e, "Estab " + std::to_string(e), std::to_string(1000 * e + e)});
    }
    // An exit of the establishment with one tax line (2 ISS, 13 ST, 1 ICMS).
    void Saida(int estab, int chave, const char* data, double valor, double imposto, int tipo = 2) {
        // A named parameter takes one value however often it appears: :k fills both the key and
        // the document number, so the list holds four values, in the order the names first appear.
        b.Sql("INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, DATALCTOFIS, NUMERONF, VALORCONTABIL) "
              "VALUES (1, :e, :k, :d, :k, :v)",
              {estab, chave, data, valor});
        // The accounting value and the base share :v, so both columns of the table show the same
        // amount. The rate stays 5 whatever imposto is, and the expected tax follows VALORIMPOSTO:
        // the March exit of 2000 with 40 prints 40,00, not 100,00.
        b.Sql("INSERT INTO LCTOFISSAICFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOCFOP, TIPOIMPOSTO, "
              "ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO) "
              "VALUES (1, :e, :k, 5933, :t, 5, :d, :v, :v, :i)",
              {estab, chave, tipo, data, valor, imposto});
    }
    // The expense lines, inserted last first: only the query orders them.
    void Despesas(const std::vector<std::pair<int, const char*>>& linhas) {
        // These rows carry no company or establishment, so the establishments print the same list
        // of lines; what differs between them is the rule given by Regra.
        for (auto it = linhas.rbegin(); it != linhas.rend(); ++it)
            b.Sql("INSERT INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS) VALUES (:c, :d)", {it->first, it->second});
    }
    // Ties a formula to one line of one establishment. A line left without a rule still prints,
    // valued 0,00, and adds nothing to the total.
    void Regra(int estab, int codigo, const char* regra) {
        b.Sql("INSERT INTO DIMESCREGRA (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, REGRAOPERACAOFIS) "
              "VALUES (1, :e, :c, :r)",
              {estab, codigo, regra});
    }
    // Type "A" is an account that takes postings; "S" is a synthetic one, whose balance gathers
    // the accounts below it in the classification, as "3.1" does for "3.1.01" to "3.1.03".
    void Conta(int conta, const char* classif, const char* tipo = "A") {
        b.Sql("INSERT INTO PLANOESPEC (CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA) "
              "VALUES (1, :c, :k, :d, :t)",
              {conta, classif, std::string("Conta ") + classif, tipo});
    }
    // Last posting key used. GoogleTest builds a new fixture for each test, so the keys start at 1
    // again; within a test the establishments share the sequence and cannot collide.
    int chaveCtb = 0;
    // Posts valor to the debit account and to the credit account. Passing 0 for one of them makes
    // a one-sided posting, enough for a rule that reads a single account. The origin "ZZ" marks a
    // closing posting, which the balance providers are asked to treat apart.
    void Lancar(int estab, const char* data, int debito, int credito, double valor, const char* origem = "CT") {
        b.Sql("INSERT INTO LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, "
              "CONTACTBCRED, VALORLCTOCTB, ORIGEMLCTOCTB) VALUES (1, :k, :e, :d, :db, :cr, :v, :o)",
              {++chaveCtb, estab, data, debito, credito, valor, origem});
    }
    // Revenue of one month, keyed by the first day of that month; Quadro H adds up the months of
    // the base year.
    void Faturado(int estab, const char* mes, double valor) {
        b.Sql("INSERT INTO DP_FISDPGERARFATURAMENTO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, TOTALFATURADO) "
              "VALUES (1, :e, :m, :v)",
              {estab, mes, valor});
    }
    // Employees and directors go in separate columns because pTrabalhadores decides whether the
    // directors are counted: 7 and 2 give 9, or 7 without them.
    void Folha(int estab, const char* mes, int empregados, int diretores) {
        b.Sql("INSERT INTO DP_FISDPAPURARNUMEROFUNCIONARIO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, FPAQTDFUNATU, "
              "FPAQTDDIRATU) VALUES (1, :e, :m, :f, :d)",
              {estab, mes, empregados, diretores});
    }
    // CFGEMPRESAORN links company 1 to accountant 5 and partner 3. The printed address also draws
    // on other tables: 'AV' becomes "Avenida" through TIPOLOGRAD, and code 3550308 becomes "São
    // Paulo" through the row made in SetUp.
    void Responsaveis() {
        b.Sql("INSERT INTO TIPOLOGRAD (CODIGOTIPOLOGRAD, DESCRTIPOLOGRAD) VALUES ('AV', 'Avenida');"
              "INSERT INTO CONTADOR (CODIGOCONT, NOMECONT, NUMEROREG, INSCRFEDERAL, DDDFONE, NUMEROFONE, SIGLAESTADO, "
              "CODIGOMUNIC, CODIGOTIPOLOGRAD, ENDERECOCONT, NUMENDERCONT, COMPLENDERCONT) VALUES (5, 'Caio Contador', "
              "'1SP234567', '111.222.333-44', '11', '3030-4040', 'SP', 3550308, 'AV', 'Paulista', '900', 'Sala 12');"
              "INSERT INTO SOCIO (CODIGOEMPRESA, CODIGOSOCIO, NOMESOCIO, INSCRFEDERAL, DDDFONE, NUMEROFONE) "
              "VALUES (1, 3, 'Sofia Sócia', '555.666.777-88', '11', '98888-7777');"
              "INSERT INTO CFGEMPRESAORN (CODIGOEMPRESA, CONTADORRESPCNPJ, SOCIORESPCNPJ) VALUES (1, 5, 3)");
    }
    // Runs the worksheet for company 1. estab may list several establishments separated by
    // semicolons, and a value in extra replaces the default of the same name, which is how the
    // base-year cases change pExercicio.
    TResultado Rodar(const std::string& estab, const TParams& extra = {}) {
        return host.Executar(nrwteste::Mesclar({{"pExercicio", "15/08/2026"}}, extra), "1", estab);
    }
    // The rows of the table of Quadros I and J, its heading first.
    static std::vector<std::string> Tabela(const TResultado& r) {
        // The heading stays at index 0, so for the first establishment January is at index 1 and
        // December at index 12.
        std::vector<std::string> out;
        // The band number and its colon take three characters, hence substr(3). A prefix of
        // another length would need both numbers changed.
        for (const auto& s : BandasImpressas(r, kTabela))
            if (s.rfind("15:", 0) == 0) out.push_back(s.substr(3));
        return out;
    }
    static std::vector<std::string> Titulos(const TResultado& r) {
        std::vector<std::string> out;
        for (const auto& s : BandasImpressas(r, kTitulos))
            if (s.rfind("10:", 0) == 0) out.push_back(s.substr(3));
        return out;
    }
};

// Fixes the whole sequence of bands for one establishment, spacing bands included, so a section
// added, dropped or moved shows up here first.
TEST_F(Defam, QuadrosOfAnEstablishmentInOrder) {
    // Services of 2025: two ISS exits in January, one in March; an ICMS
    // exit, a substitution line, and services of other years are not listed.
    Saida(1, 1, "2025-01-10", 1000, 50);
    // Joins the exit of the 10th in one row: 1000 + 500 gives 1.500,00 and 50 + 25 gives 75,00 of
    // tax.
    Saida(1, 2, "2025-01-20", 500, 25);
    Saida(1, 3, "2025-03-05", 2000, 40);
    // The ICMS exit falls in February and the substitution line in April, months with no ISS exit,
    // so a wrong tax type would turn their 0,00 into a figure.
    Saida(1, 4, "2025-02-11", 700, 126, 1);
    Saida(1, 5, "2025-04-11", 300, 54, 13);
    // One day before the base year and one day after its first following day: both dates lie
    // outside 01/01/2025 to 31/12/2025.
    Saida(1, 6, "2024-12-31", 900, 45);
    Saida(1, 7, "2026-01-02", 800, 40);
    // December of 2024 must stay out: the two months of 2025 give 1500 + 2000 = 3.500,00, and this
    // row would raise it to 4.499,00.
    Faturado(1, "2024-12-01", 999);
    Faturado(1, "2025-01-01", 1500);
    Faturado(1, "2025-03-01", 2000);
    // The employees of December, with the directors.
    Folha(1, "2025-11-01", 99, 9);
    // Quadro E takes this month, 7 + 2 = 9. The November row would give 108, so a reading of the
    // wrong month cannot pass unnoticed.
    Folha(1, "2025-12-01", 7, 2);
    // Code 1279 needs no rule: its line prints the sum of the lines before it, here 1500 + 250 =
    // 1.750,00.
    Despesas({{1264, "Aluguéis"}, {1265, "Energia"}, {1279, "Total das despesas"}});
    Conta(3101, "3.1.01");
    Conta(3102, "3.1.02");
    Lancar(1, "2025-03-10", 3101, 0, 1000);
    Lancar(1, "2025-06-10", 3101, 0, 500);
    Lancar(1, "2025-04-10", 3102, 0, 300);
    Lancar(1, "2025-05-10", 0, 3102, 50);
    Regra(1, 1264, "SALDO(3101)");
    Regra(1, 1265, "DEBITO(3102) - CREDITO(3102)");
    Responsaveis();

    auto r = Rodar("1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // Asking for the variables of three bands at once keeps the bands in one list. A band shows
    // the variables it has, and one with none of them appears as its bare number, such as "12" or
    // "9".
    std::vector<std::string> vars = kTitulos;
    for (const auto& v : kTabela) vars.push_back(v);
    for (const auto& v : kColunas) vars.push_back(v);
    EXPECT_EQ(BandasImpressas(r, vars),
              (std::vector<std::string>{
                  "12", "10:QUADRO B|", "13",
                  "9", "10:QUADRO C - Inscrição Municipal nr.: 1001|",
                  "9", "10:QUADRO D - Substitutiva: Não|",
                  "9", "10:QUADRO E - Nr. Empregados: 9|",
                  "9", "10:QUADRO F - Exercicio: 2026|",
                  "9", "10:QUADRO G - Ano-Base: 2025|",
                  "9", "10:QUADRO H - Receita Bruta Total: 3.500,00|",
                  "9", "10:QUADRO I - Prestação de Serviços|QUADRO J - Detalhamento das Despesas",
                  "15:Mês|Valor Contábil|Base Cálculo|Valor Imposto||",
                  "15:Janeiro |1.500,00|1.500,00|75,00|Aluguéis|1.500,00",
                  "15:Fevereiro |0,00|0,00|0,00|Energia|250,00",
                  "15:Março |2.000,00|2.000,00|40,00|Total das despesas|1.750,00",
                  "15:Abril |0,00|0,00|0,00||", "15:Maio |0,00|0,00|0,00||", "15:Junho |0,00|0,00|0,00||",
                  "15:Julho |0,00|0,00|0,00||", "15:Agosto |0,00|0,00|0,00||", "15:Setembro |0,00|0,00|0,00||",
                  "15:Outubro |0,00|0,00|0,00||", "15:Novembro |0,00|0,00|0,00||", "15:Dezembro |0,00|0,00|0,00||",
                  "9", "10:QUADRO K - Declaramos, sob as penas da lei, que as informações são verdadeiras|",
                  "14:Contador Responsável||",
                  "14:  Nome: Caio Contador|CPF: 111.222.333-44|CRC: 1SP234567",
                  "14:  Endereço: Avenida Paulista 900||Telefone: 11 3030-4040",
                  "14:  Complemento: Sala 12|Município: São Paulo|Assinatura: ",
                  "8",
                  "14:Responsável pela Empresa nessa Declaração||",
                  "14:  Nome: Sofia Sócia||Telefone: 11 98888-7777",
                  "14:  CPF: 555.666.777-88||Assinatura: ",
                  "9", "10:QUADRO L - Observações:|",
                  "9", "10:QUADRO M - Para uso do Orgão Receptor|",
                  "8", "14:Revisor||", "14:  Nome:|Cargo:|Rubrica:", "9"}));
    // Four steps of progress an establishment; the base year in the variables.
    std::vector<std::pair<int, int>> progresso;
    for (const auto* p : r.Trace().DoTipo(TnrwTraceItem::Tipo::Progresso)) progresso.emplace_back(p->valor, p->total);
    EXPECT_EQ(progresso, (std::vector<std::pair<int, int>>{{1, 4}, {2, 4}, {3, 4}, {4, 4}}));
    // Rodar passes just pExercicio, so these two values were written by the run itself: the year
    // of 15/08/2026 less one, from its first day to its last.
    EXPECT_EQ(r.Rep().GetParams()->GetValues("pDataInicial"), "01/01/2025");
    EXPECT_EQ(r.Rep().GetParams()->GetValues("pDataFinal"), "31/12/2025");
    EXPECT_TRUE(r.Mensagens().empty());
}

// Each establishment its own figures; the providers made once and run again.
TEST_F(Defam, SeveralEstablishmentsEachWithItsOwnFigures) {
    Saida(1, 1, "2025-01-10", 1000, 50);
    Saida(2, 2, "2025-01-15", 4000, 200);
    Faturado(1, "2025-01-01", 1000);
    Faturado(2, "2025-01-01", 4000);
    Folha(1, "2025-12-01", 7, 2);
    Folha(2, "2025-12-01", 20, 1);
    Despesas({{1264, "Aluguéis"}, {1279, "Total"}});
    Conta(3101, "3.1.01");
    Lancar(1, "2025-03-10", 3101, 0, 1000);
    Lancar(2, "2025-03-10", 3101, 0, 5000);
    Regra(1, 1264, "SALDO(3101)");
    // The same formula over other postings would already differ; halving it also proves the rule
    // is looked up again for the second establishment: 5000 / 2 = 2.500,00.
    Regra(2, 1264, "SALDO(3101) / 2");
    // The substitutes count the providers created while they are in place. They are kept in the
    // vector because they must outlive the run and still be read after it.
    std::vector<std::unique_ptr<TTrocaProvedor>> trocas;
    for (const char* c : {"TnFisDPListarLctoFisTotal", "TnFisDPGerarFaturamento", "TnFisDPApurarNumeroFuncionario",
                          "TnCtbDPGerarSaldoCtbIndividual"})
        trocas.push_back(std::make_unique<TTrocaProvedor>(c));

    auto r = Rodar("1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const std::vector<int> criados = {trocas[0]->Criados, trocas[1]->Criados, trocas[2]->Criados, trocas[3]->Criados};
    // The balance provider counts two because the worksheet keeps two of them, DIMECtb and
    // DIMEZera. A provider made anew for the second establishment would double these numbers.
    EXPECT_EQ(criados, (std::vector<int>{1, 1, 1, 2}));
    const auto t = Titulos(r);
    // Eleven titles an establishment. The second one therefore starts at index 11 with Quadro B,
    // and its Quadros C to H are at 12 to 17.
    ASSERT_EQ(t.size(), 22u);
    EXPECT_EQ(std::vector<std::string>(t.begin() + 1, t.begin() + 7),
              (std::vector<std::string>{"QUADRO C - Inscrição Municipal nr.: 1001|", "QUADRO D - Substitutiva: Não|",
                                        "QUADRO E - Nr. Empregados: 9|", "QUADRO F - Exercicio: 2026|",
                                        "QUADRO G - Ano-Base: 2025|", "QUADRO H - Receita Bruta Total: 1.000,00|"}));
    EXPECT_EQ(std::vector<std::string>(t.begin() + 12, t.begin() + 18),
              (std::vector<std::string>{"QUADRO C - Inscrição Municipal nr.: 2002|", "QUADRO D - Substitutiva: Não|",
                                        "QUADRO E - Nr. Empregados: 21|", "QUADRO F - Exercicio: 2026|",
                                        "QUADRO G - Ano-Base: 2025|", "QUADRO H - Receita Bruta Total: 4.000,00|"}));
    const auto linhas = Tabela(r);
    // A heading and twelve months for each of the two establishments, so the second January is at
    // 13 + 1 = 14.
    ASSERT_EQ(linhas.size(), 26u);
    EXPECT_EQ(linhas[1], "Janeiro |1.000,00|1.000,00|50,00|Aluguéis|1.000,00");
    EXPECT_EQ(linhas[2], "Fevereiro |0,00|0,00|0,00|Total|1.000,00");
    EXPECT_EQ(linhas[14], "Janeiro |4.000,00|4.000,00|200,00|Aluguéis|2.500,00");
    EXPECT_EQ(linhas[15], "Fevereiro |0,00|0,00|0,00|Total|2.500,00");
    // No page end between establishments: the second starts under the first
    // and runs onto a second page, whose header names it.
    std::vector<int> paginasQuadroB;
    for (const auto* band : r.Bandas())
        if (band->banda == 10 && band->Var("RQuadros") == "QUADRO B") paginasQuadroB.push_back(band->pagina);
    std::vector<std::string> cabecalhos;
    for (const auto* band : r.Bandas())
        if (band->banda == 1) cabecalhos.push_back(std::to_string(band->pagina) + ":" + band->Var("cabEstab"));
    EXPECT_EQ(paginasQuadroB, (std::vector<int>{1, 1}));
    EXPECT_EQ(cabecalhos, (std::vector<std::string>{"1:Estabelecimento: 0001 - Estab 1", "2:Estabelecimento: 0002 - Estab 2"}));
}

// The expense lines over a chart worked out by hand: the base year's
// balances without its closing postings, each establishment's own postings,
// a synthetic account, a line without a rule, and the total line closing
// the lines printed before it.
TEST_F(Defam, ExpenseLinesFromTheRulesOverTheBalances) {
    Conta(3, "3", "S");
    Conta(31, "3.1", "S");
    Conta(3101, "3.1.01");
    Conta(3102, "3.1.02");
    Conta(3103, "3.1.03");
    Conta(1102, "1.1.02");
    Conta(5101, "5.1.01");
    // Last year's rent, closed last year.
    Lancar(1, "2024-11-10", 3101, 1102, 400);
    Lancar(1, "2024-12-31", 5101, 3101, 400, "ZZ");
    Lancar(1, "2025-02-10", 3101, 1102, 1200);
    Lancar(1, "2025-08-10", 3101, 1102, 1200);
    // 310.4 + 289.6 makes exactly 600, with cents in the parts, so a provider that dropped the
    // decimals would print 599,00.
    Lancar(1, "2025-04-15", 3102, 1102, 310.4);
    Lancar(1, "2025-09-15", 3102, 1102, 289.6);
    Lancar(1, "2025-05-02", 3103, 1102, 900);
    Lancar(1, "2025-06-20", 1102, 3103, 150);
    // The three closings equal the year's balances, 2400, 600 and 750. If they were counted,
    // SALDO(3101), SALDO(3102) and the debit less credit of 3103 would come out as zero.
    Lancar(1, "2025-12-31", 5101, 3101, 2400, "ZZ");
    Lancar(1, "2025-12-31", 5101, 3102, 600, "ZZ");
    Lancar(1, "2025-12-31", 5101, 3103, 750, "ZZ");
    // Same account as establishment 1, whose 2.400,00 would become 7.400,00 if the postings were
    // not separated by establishment.
    Lancar(2, "2025-03-10", 3101, 1102, 5000);
    Despesas({{1264, "Aluguéis"}, {1265, "Energia"}, {1266, "Manutenção"}, {1267, "Seguros"}, {1268, "Demais"},
              {1279, "Total das despesas"}});
    Regra(1, 1264, "SALDO(3101)");
    Regra(1, 1265, "SALDO(3102)");
    Regra(1, 1266, "DEBITO(3103) - CREDITO(3103)");
    // The synthetic account 31 holds 2400 + 600 + 750 = 3750. Less the 2400 of 3101, plus an
    // opening balance of zero, the line gives 1.350,00.
    Regra(1, 1268, "SALDO(31) - SALDO(3101) + SALDOANTERIOR(3101)");
    // The other lines have no rule in establishment 2 and must print 0,00. A value there would
    // mean that the rules or the balances of establishment 1 were carried over.
    Regra(2, 1264, "SALDO(3101)");

    auto r = Rodar("1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> despesas;
    // "15:|" is a table row with both expense columns empty: the heading, and the months past the
    // last expense line. Six lines leave six such months.
    for (const auto& s : BandasImpressas(r, {"pQJcol1", "pQJcol2"}))
        if (s.rfind("15:", 0) == 0 && s != "15:|") despesas.push_back(s.substr(3));
    EXPECT_EQ(despesas, (std::vector<std::string>{// 2400 + 600 + 750 + 0 + 1350
                                                  "Aluguéis|2.400,00", "Energia|600,00", "Manutenção|750,00",
                                                  "Seguros|0,00", "Demais|1.350,00", "Total das despesas|5.100,00",
                                                  "Aluguéis|5.000,00", "Energia|0,00", "Manutenção|0,00",
                                                  "Seguros|0,00", "Demais|0,00", "Total das despesas|5.000,00"}));
}

// The table has as many rows as the longer of its two sides, twelve months or the number of
// expense lines, plus the heading.
TEST_F(Defam, TheTableHasAMonthOrAnExpenseLineARow) {
    // No expense line: the twelve months, with nothing beside them.
    auto semLinhas = Rodar("1");
    ASSERT_FALSE(semLinhas.Falhou()) << semLinhas.Erro();
    auto linhas = Tabela(semLinhas);
    ASSERT_EQ(linhas.size(), 13u);
    EXPECT_EQ(linhas[12], "Dezembro |0,00|0,00|0,00||");

    // Sixteen lines: four rows more, without a month.
    std::vector<std::pair<int, const char*>> dezesseis;
    static const char* const nomes[] = {"L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8",
                                        "L9", "L10", "L11", "L12", "L13", "L14", "L15", "Total"};
    // Covers the sixteen codes of the range at both ends: 1264 takes nomes[0] and 1279 takes
    // nomes[15], "Total".
    for (int c = 1264; c <= 1279; ++c) dezesseis.push_back({c, nomes[c - 1264]});
    Despesas(dezesseis);
    // Codes beside the range are not expense lines.
    Despesas({{1263, "Antes"}, {1280, "Depois"}});
    // A rule may be a plain calculation without accounts, with a comma for decimals: 7,5 * 2 = 15.
    // Code 1278 is index 14, "L15", the last line before the total, so the total is 15,00 as well.
    Regra(1, 1278, "7,5 * 2");
    // Runs over the same database as the first run, now with the lines added, so the difference
    // between the two tables comes from those lines alone.
    auto com16 = Rodar("1");
    ASSERT_FALSE(com16.Falhou()) << com16.Erro();
    linhas = Tabela(com16);
    ASSERT_EQ(linhas.size(), 17u);
    EXPECT_EQ(linhas[12], "Dezembro |0,00|0,00|0,00|L12|0,00");
    // Past December the four month columns are blank, not 0,00, while the expense columns go on.
    EXPECT_EQ(linhas[13], "||||L13|0,00");
    EXPECT_EQ(linhas[15], "||||L15|15,00");
    EXPECT_EQ(linhas[16], "||||Total|15,00");
}

TEST_F(Defam, CompanyTypeMarks) {
    // A null erro means the run must succeed with the six marks given; otherwise marcas is left
    // empty and the message is compared. The third case shows that blanks around an item are
    // dropped, an empty item is skipped and "02" counts as type 2.
    const struct {
        const char* tipos;
        std::vector<std::string> marcas;  // pT1 .. pT6
        const char* erro;
    } casos[] = {
        {"", {"", "", "", "", "", ""}, nullptr},
        {"1;3", {"X", "", "X", "", "", ""}, nullptr},
        {" 6 ; ;02", {"", "X", "", "", "", "X"}, nullptr},
        // An item names a layout variable: only the six types do.
        {"1;7", {}, "Tipo de empresa inválido: '7'. Informe os tipos de 1 a 6, separados por ponto e vírgula."},
        {"rabalhadores", {},
         "Tipo de empresa inválido: 'rabalhadores'. Informe os tipos de 1 a 6, separados por ponto e vírgula."},
        {"-1", {}, "Tipo de empresa inválido: '-1'. Informe os tipos de 1 a 6, separados por ponto e vírgula."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipos);
        auto r = Rodar("1", {{"pTipoEmpresa", c.tipos}, {"pTrabalhadores", "1"}});
        // A bad type must stop the run before the first band is printed, so no half-marked
        // worksheet comes out.
        if (c.erro) {
            EXPECT_EQ(r.Erro(), c.erro);
            EXPECT_TRUE(r.Bandas().empty());
            // Joined to the prefix "pT", the item "rabalhadores" would spell pTrabalhadores. The
            // value passed in must still be there, not replaced by an "X".
            EXPECT_EQ(r.Rep().GetParams()->GetValues("pTrabalhadores"), "1");
            continue;
        }
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        const auto bandas = BandasImpressas(r, {"pT1", "pT2", "pT3", "pT4", "pT5", "pT6"});
        std::string esperado = "13:";
        for (std::size_t i = 0; i < 6; ++i) esperado += (i ? "|" : "") + c.marcas[i];
        // The marks are on band 13, the third of the run, after band 12 and the title of Quadro B.
        EXPECT_EQ(bandas.at(2), esperado);
    }
}

// Changes one parameter at a time over the same postings, so a difference from the first case can
// be put down to that parameter.
TEST_F(Defam, BaseYearEmployeesRuleAndSubstitution) {
    Saida(1, 1, "2025-01-10", 1000, 50);
    Saida(1, 2, "2025-01-11", 300, 54, 13);
    Folha(1, "2025-12-01", 7, 2);
    // With substitution on, the line of type 13 joins the ISS one: 1000 + 300 = 1.300,00 and 50 +
    // 54 = 104,00. pSubstitutiva turns it on with 1 or 2, while pTrabalhadores leaves out the
    // directors with 1 and keeps them with 2.
    const struct {
        TParams params;
        const char* empregados;
        const char* substitutiva;
        const char* janeiro;  // the services of January
        const char* exercicio;
    } casos[] = {
        {{}, "9", "Não", "1.000,00|1.000,00|50,00", "2026"},
        {{{"pTrabalhadores", "1"}}, "7", "Não", "1.000,00|1.000,00|50,00", "2026"},
        {{{"pTrabalhadores", "2"}}, "9", "Não", "1.000,00|1.000,00|50,00", "2026"},
        {{{"pSubstitutiva", "1"}}, "9", "Sim", "1.300,00|1.300,00|104,00", "2026"},
        {{{"pSubstitutiva", "2"}}, "9", "Sim", "1.300,00|1.300,00|104,00", "2026"},
        // Any day of the exercise; none is the year of day zero.
        {{{"pExercicio", "31/12/2026"}}, "9", "Não", "1.000,00|1.000,00|50,00", "2026"},
        {{{"pExercicio", "01/01/2027"}}, "0", "Não", "0,00|0,00|0,00", "2027"},
        {{{"pExercicio", ""}}, "0", "Não", "0,00|0,00|0,00", "1899"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.empregados + std::string(" ") + c.substitutiva + " " + c.exercicio);
        auto r = Rodar("1", c.params);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        const auto t = Titulos(r);
        ASSERT_EQ(t.size(), 11u);  // titles 7 and 8 on one line
        EXPECT_EQ(t[2], std::string("QUADRO D - Substitutiva: ") + c.substitutiva + "|");
        EXPECT_EQ(t[3], std::string("QUADRO E - Nr. Empregados: ") + c.empregados + "|");
        EXPECT_EQ(t[4], std::string("QUADRO F - Exercicio: ") + c.exercicio + "|");
        // Derived from the expected exercise, so an empty date is covered too: day zero falls in
        // 1899 and the base year becomes 1898.
        EXPECT_EQ(t[5], "QUADRO G - Ano-Base: " + std::to_string(std::stoi(c.exercicio) - 1) + "|");
        EXPECT_EQ(Tabela(r).at(1), std::string("Janeiro |") + c.janeiro + "||");
    }
}

// Establishment 99 is not in the database. The run must end without error and before the balance
// and tax providers are created.
TEST_F(Defam, NoEstablishmentPrintsNothingAndMakesNoProvider) {
    TTrocaProvedor fis("TnFisDPListarLctoFisTotal"), saldo("TnCtbDPGerarSaldoCtbIndividual");
    auto r = Rodar("99");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_TRUE(r.Bandas().empty());
    // Counts cannot be negative, so a sum of zero proves that neither provider was made.
    EXPECT_EQ(fis.Criados + saldo.Criados, 0);
}

TEST_F(Defam, WithoutAResponsibleAccountantTheLinesPrintWithoutValues) {
    auto r = Rodar("1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> linhas;
    for (const auto& s : BandasImpressas(r, kColunas))
        if (s.rfind("14:", 0) == 0) linhas.push_back(s.substr(3));
    // The labels and the blanks between joined fields stay even with nothing to join: street type,
    // street and number leave three spaces after "Endereço:", and area code and phone leave two
    // after "Telefone:".
    EXPECT_EQ(linhas, (std::vector<std::string>{"Contador Responsável||", "  Nome: |CPF: |CRC: ",
                                                "  Endereço:   ||Telefone:  ", "  Complemento: |Município: |Assinatura: ",
                                                "Responsável pela Empresa nessa Declaração||", "  Nome: ||Telefone:  ",
                                                "  CPF: ||Assinatura: ", "Revisor||", "  Nome:|Cargo:|Rubrica:"}));
}

// A balance provider that tells the host's filter values it ran with, and
// fails when asked.
class TSaldoEspiao : public TnDMPowerParam {
public:
    // Builds an empty data set with the balance fields, so the run gets zero balances and the test
    // can look at the calls alone.
    explicit TSaldoEspiao(rtl::TComponent* o) : TnDMPowerParam(o) {
        auto* ds = new TnClientDataSet(this);
        ds->SetName("nClientDataSet");
        for (const char* f : {"SaldoAnterior", "Debito", "Credito", "SaldoAtual"}) ds->FieldDefs().Add(f, TFieldType::ftFloat, 0);
        ds->FieldDefs().Add("ContaCtb", TFieldType::ftInteger, 0);
        ds->CreateDataSet();
    }
    // Notes the call before it may throw, so a failed run is recorded as well. The three host
    // values are read here because they are expected to exist just while the provider runs.
    void Executar() override {
        std::string v;
        for (const char* g : {"gFiltroLctoCtbDataInicial", "gFiltroLctoCtbDataFinal", "gFiltroLctoCtb"})
            v += nDMDBXDataModel->ValoresGlobais().Values(g) + ";";
        // The entry reads name, host values each closed by a semicolon, origin filter,
        // establishment and filter flag, as in "DIMEZera:01/01/2025;31/12/2025;ZZ;ZZ:1:1".
        Vistos.push_back(Name() + ":" + v + FParams.GetValues("pFiltroOrigemLcto") + ":" +
                         FParams.GetValues("pCodigoEstab") + ":" + FParams.GetValues("pConsiderarFiltroLctoCtb"));
        // Fails in the second of the two providers, when the first has already run and the host
        // values are set: the point where cleaning up matters.
        if (Falhar && Name() == "DIMEZera") throw rtl::Exception("saldo indisponível");
    }
    // Static because the factory creates the spies inside the run and the test holds no pointer to
    // them; what they saw has to remain after they are gone.
    static inline std::vector<std::string> Vistos;
    static inline bool Falhar = false;
};

TEST_F(Defam, HostFilterValuesOnlyWhileTheBalancesRun) {
    // Taken before the spy is registered under the same name; afterwards the real factory could no
    // longer be asked for.
    const auto original = Nutilform::FabricaRegistrada("TnCtbDPGerarSaldoCtbIndividual");
    Nutilform::RegistrarClasse("TnCtbDPGerarSaldoCtbIndividual",
                               [](rtl::TComponent* o) -> rtl::TComponent* { return new TSaldoEspiao(o); });
    // Puts the factory and the flag back on leaving the test, also when an ASSERT returns early.
    // Otherwise later tests in the same process would run with the spy's empty balances.
    auto restaurar = rtl::AoSair([&] {
        Nutilform::RegistrarClasse("TnCtbDPGerarSaldoCtbIndividual", original);
        TSaldoEspiao::Falhar = false;
    });
    TSaldoEspiao::Vistos.clear();
    auto r = Rodar("1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // DIMECtb runs before DIMEZera in both establishments. They share period, establishment and
    // flag, and differ in the origin filter, which is empty for the first and "ZZ" for the second.
    EXPECT_EQ(TSaldoEspiao::Vistos,
              (std::vector<std::string>{"DIMECtb:01/01/2025;31/12/2025;ZZ;:1:1", "DIMEZera:01/01/2025;31/12/2025;ZZ;ZZ:1:1",
                                        "DIMECtb:01/01/2025;31/12/2025;ZZ;:2:1", "DIMEZera:01/01/2025;31/12/2025;ZZ;ZZ:2:1"}));
    // A count of zero means the values were removed, not merely blanked, so nothing of this filter
    // reaches whatever runs next in the host.
    EXPECT_EQ(nDMDBXDataModel->ValoresGlobais().Count(), 0);

    TSaldoEspiao::Falhar = true;
    auto falha = Rodar("1");
    // The provider's own message reaches the caller unchanged, while the host values are still
    // withdrawn.
    EXPECT_EQ(falha.Erro(), "saldo indisponível");
    EXPECT_EQ(nDMDBXDataModel->ValoresGlobais().Count(), 0);
    // A failed run must also leave no handler attached to the report's AfterSection event, since
    // the report is still in use here after the run has ended.
    EXPECT_EQ(falha.Rep().AfterSection.Data(), nullptr);
}

}  // namespace
