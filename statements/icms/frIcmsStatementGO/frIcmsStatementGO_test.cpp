// The GO statement: the skeleton's shared behaviour, then its ten blocks in
// order with the exits' tax substitution in one column, the zero omission of
// each block, the last block's fit test (also when it has nothing to print),
// any day of the month and the demo run.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "EsqueletoTeste.h"

using nrwteste::BandasImpressas;
using nrwteste::EsqueletoDeclaracao;
using nrwteste::TBancoTemporario;
using nrwteste::TCasoEsqueleto;
using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

using TCampos = nrwteste::TCamposBloco;

void Linha(TBancoTemporario& b, const std::string& tabela, int seq, TCampos campos, int empresa = 1, int estab = 1) {
    nrwteste::LinhaMarco(b, "DP_FISDPGERARICMSGO_" + tabela, seq, campos, empresa, estab);
}

// A line of the debits ('D'), credits ('C'), balances ('A'), additional
// information ('I'), deductions ('B') or tax substitution ('S').
void Quadro(TBancoTemporario& b, const char* tabela, int seq, const char* descricao, double valor, int empresa = 1,
            int estab = 1) {
    Linha(b, "QUADRO", seq, {{"TABELA", tabela}, {"DESCRICAO", descricao}, {"VALOR", valor}, {"CODIGOOPERACAO", 700 + seq}},
          empresa, estab);
}

void Movimento(TBancoTemporario& b, const char* lado, int seq, const char* cfop, double contabil, double stEstado = 0,
               double stOutras = 0, double st = 0) {
    Linha(b, "MOVIMENTO", seq,
          {{"LADO", lado}, {"CFOP", cfop}, {"NATUREZA", std::string("Operação ") + cfop}, {"VALORCONTABIL", contabil},
           {"BASECALCULO", contabil}, {"ICMS", 17.0}, {"ISENTAS", 1.0}, {"OUTRAS", 2.0}, {"ICMSSUBS", st},
           {"ICMSSUBSESTADO", stEstado}, {"ICMSSUBSOUTRASUF", stOutras}});
}

void Controle(TBancoTemporario& b, int seq, const char* descricao, double anterior) {
    Linha(b, "CONTROLE", seq,
          {{"CODIGOOPERACAO", 600 + seq}, {"DESCRICAO", descricao}, {"CREDPERANT", anterior},
           {"TOTALCREDAPROPERIODO", 10.0}, {"TOTALCREDRECEBTRANSF", 0.0}, {"TOTALCREDITUTILIZADOPER", 5.0},
           {"SALDOCREDITOFISCALTRANSP", anterior + 5}});
}

void Recolher(TBancoTemporario& b, int seq, double valor, int estab = 1) {
    Linha(b, "RECOLHER", seq,
          {{"DATAINICIAL", "2025-03-01"}, {"DATAFINAL", "2025-03-31"}, {"DATAVENCIMENTO", "2025-04-10"},
           {"CODIGOIMPOSTO", "108"}, {"VALORDEBITO", valor}},
          1, estab);
}

const std::vector<std::string> kVars{"pTitulo",  "pOperacao", "pCFOP", "pDescricao", "pValorContabil", "pBaseCalculo",
                                     "pImposto", "pImpostoST", "pIsentas", "pOutras", "pValor", "R1", "R2", "R3", "R4",
                                     "R5"};

const TCasoEsqueleto kGO{
    "frIcmsStatementGO",
    "TnFisDPGerarICMSGO",
    "cdsControleCred",
    [](TBancoTemporario& b, int empresa, int estab) { Quadro(b, "D", 1, "Por saídas", 10, empresa, estab); },
    13,
    // Every block prints nothing without its lines.
    {},
    // No heading rows: a debit line of zero goes, whatever it is.
    [](TBancoTemporario& b) {
        Quadro(b, "D", 1, "Outros débitos", 0);
        Quadro(b, "D", 2, "Por saídas", 10);
    },
    {"pTitulo", "pDescricao", "pValor"},
    {"12:Débito de Imposto", "13:Outros débitos|0,00", "13:Por saídas|10,00"},
    {"12:Débito de Imposto", "13:Por saídas|10,00"},
    [](TBancoTemporario& b, int n) {
        for (int i = 1; i <= n; ++i) Quadro(b, "D", i, "Linha", i);
    },
    // No column header stands again on a continued page.
    {13, 13},
};

INSTANTIATE_TEST_SUITE_P(GO, EsqueletoDeclaracao, ::testing::Values(kGO), [](const auto&) { return std::string("GO"); });

class DeclaracaoGO : public ::testing::Test {
protected:
    THostTeste host{"frIcmsStatementGO"};
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz");
    }
    TResultado Rodar(const std::string& estab = "1", nrwteste::TParams extra = {}) {
        return host.Executar(nrwteste::Mesclar({{"pDataInicial", "01/03/2025"}}, extra), "1", estab);
    }
    static std::vector<std::string> Bandas(const TResultado& r) {
        auto b = BandasImpressas(r, kVars);
        b.erase(std::remove(b.begin(), b.end(), "9"), b.end());
        return b;
    }
    // Each dataset of the statement with one line of a value and one of zero.
    void TodosOsBlocos() {
        auto& b = host.Banco();
        Movimento(b, "E", 1, "1.403", 100, 0, 0, 8.5);
        Movimento(b, "E", 2, "1.102", 0);
        Movimento(b, "S", 3, "5.405", 200, 12.25, 3.5);
        Movimento(b, "S", 4, "6.102", 0);
        int seq = 0;
        for (const char* t : {"D", "C", "I", "B", "A", "S"}) {
            Quadro(b, t, ++seq, (std::string("Com valor ") + t).c_str(), 50);
            Quadro(b, t, ++seq, (std::string("Zerada ") + t).c_str(), 0);
        }
        Controle(b, 1, "Acumulado", 30);
        Controle(b, 2, "Sem saldo", 0);
        Recolher(b, 1, 801.59);
        Recolher(b, 2, 0);
    }
};

TEST_F(DeclaracaoGO, TenBlocksInTheStatesOrderTheExitsSubstitutionSummed) {
    TodosOsBlocos();
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Bandas(r),
              (std::vector<std::string>{
                  "21", "10:Entradas",
                  // The entries' own substitution; the exits' within and outside the state together.
                  "11:1.403|Operação 1.403|100,00|100,00|17,00|8,50|1,00|2,00",
                  "11:1.102|Operação 1.102|0,00|0,00|17,00|0,00|1,00|2,00", "21", "10:Saídas",
                  "11:5.405|Operação 5.405|200,00|200,00|17,00|15,75|1,00|2,00",
                  "11:6.102|Operação 6.102|0,00|0,00|17,00|0,00|1,00|2,00",
                  "21", "12:Débito de Imposto", "13:Com valor D|50,00", "13:Zerada D|0,00",
                  "21", "12:Crédito de Imposto", "13:Com valor C|50,00", "13:Zerada C|0,00",
                  "21", "12:Informações Adicionais", "13:Com valor I|50,00", "13:Zerada I|0,00",
                  "21", "12:Abatimento / Deduções", "13:Com valor B|50,00", "13:Zerada B|0,00",
                  "21", "19:Controle de Créditos Fiscais", "20:601|Acumulado|30,00|10,00|0,00|5,00|35,00",
                  "20:602|Sem saldo|0,00|10,00|0,00|5,00|5,00",
                  "21", "12:Apuração", "13:Com valor A|50,00", "13:Zerada A|0,00",
                  "21", "12:Substituição Tributária", "13:Com valor S|50,00", "13:Zerada S|0,00",
                  "21", "23:ICMS a Recolher", "24:01/03/2025|31/03/2025|10/04/2025|108|801,59",
                  "24:01/03/2025|31/03/2025|10/04/2025|108|0,00"}));
    // The month's end goes back for the layout.
    EXPECT_EQ(r.Bandas().front()->Var("pDataFinal"), "31/03/2025");
}

// Only the debits, credits, assessment and tax substitution leave out their
// zero lines; a block whose lines all go still shows its title and header.
TEST_F(DeclaracaoGO, ZeroOmissionLeavesOutOnlyTheValueListsZeroLines) {
    TodosOsBlocos();
    Quadro(host.Banco(), "S", 20, "Outra zerada", 0);
    host.Banco().Sql("DELETE FROM DP_FISDPGERARICMSGO_QUADRO WHERE TABELA = 'C' AND VALOR <> 0");
    for (const char* omitir : {"0", "1"}) {
        SCOPED_TRACE(std::string("pOmitirValorZerado ") + omitir);
        auto r = Rodar("1", {{"pOmitirValorZerado", omitir}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        // Each line by its key, each title by its text.
        std::vector<std::string> linhas;
        for (const auto* item : r.Bandas()) {
            if (item->passada != r.Bandas().back()->passada) continue;
            switch (item->banda) {
                case 10: case 12: case 19: case 23: linhas.push_back("[" + item->Var("pTitulo") + "]"); break;
                case 11: linhas.push_back(item->Var("pCFOP")); break;
                case 13: case 20: linhas.push_back(item->Var("pDescricao")); break;
                case 24: linhas.push_back(item->Var("R5")); break;
                default: break;
            }
        }
        std::vector<std::string> esperadas{"[Entradas]", "1.403", "1.102", "[Saídas]", "5.405", "6.102",
                                           "[Débito de Imposto]", "Com valor D", "Zerada D",
                                           "[Crédito de Imposto]", "Zerada C",
                                           "[Informações Adicionais]", "Com valor I", "Zerada I",
                                           "[Abatimento / Deduções]", "Com valor B", "Zerada B",
                                           "[Controle de Créditos Fiscais]", "Acumulado", "Sem saldo",
                                           "[Apuração]", "Com valor A", "Zerada A",
                                           "[Substituição Tributária]", "Com valor S", "Zerada S", "Outra zerada",
                                           "[ICMS a Recolher]", "801,59", "0,00"};
        if (omitir[0] == '1')
            for (const char* fora : {"Zerada D", "Zerada C", "Zerada A", "Zerada S", "Outra zerada"})
                esperadas.erase(std::find(esperadas.begin(), esperadas.end(), fora));
        EXPECT_EQ(linhas, esperadas);
    }
}

// Without room for band 22 after a block's spacer the page ends; the last
// block tests it before it looks at its lines, so an establishment whose
// ICMS to pay is empty may still end the page, and the next one of the same
// company then starts at the top of a new page.
TEST_F(DeclaracaoGO, TheLastBlocksFitTestEndsThePageEvenWithoutLines) {
    host.Banco().Estab(1, 2, "Filial");
    int novas = 0, fimNaPrimeira = 0;
    for (int n = 62; n <= 82; ++n) {
        host.Banco().Sql("DELETE FROM DP_FISDPGERARICMSGO_QUADRO");
        for (int i = 1; i <= n; ++i) Quadro(host.Banco(), "D", i, "Linha", i);
        Quadro(host.Banco(), "D", 1, "Filial", 1, 1, 2);
        auto r = Rodar("1;2");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        // The first establishment's last line, the second's first band.
        int ultima = 0, segunda = 0;
        int vistas = 0;
        for (const auto* item : r.Bandas()) {
            if (item->passada != r.Bandas().back()->passada) continue;
            if (item->banda == 13 && item->Var("pDescricao") == "Linha" && ++vistas == n) ultima = item->pagina;
            if (item->banda == 21 && vistas == n && !segunda) segunda = item->pagina;
        }
        ASSERT_GT(ultima, 0);
        if (ultima != 1) continue;
        ++fimNaPrimeira;
        if (segunda == 2) ++novas;
    }
    // The first establishment ends on page 1 for many n; the second starts a
    // page for more of them than a lack of room for its spacer alone explains.
    ASSERT_GT(fimNaPrimeira, 5);
    EXPECT_GE(novas, 3);
}

// The provider takes the month of the day given; the statement prints the
// month that holds it.
TEST_F(DeclaracaoGO, AnyDayOfTheMonthPrintsItsMonth) {
    Quadro(host.Banco(), "D", 1, "Por saídas", 10);
    auto r = Rodar("1", {{"pDataInicial", "17/03/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Bandas(r), (std::vector<std::string>{"21", "12:Débito de Imposto", "13:Por saídas|10,00"}));
    EXPECT_EQ(r.Bandas().front()->Var("pDataFinal"), "31/03/2025");
}

TEST_F(DeclaracaoGO, TheDemoStatementOfMarchFillsEveryBlock) {
    const std::string t = nrwteste::TextoDemo("frIcmsStatementGO", "15", "01/03/2025");
    for (const char* s : {"Entradas", "Saídas", "Débito de Imposto", "Crédito de Imposto", "Informações Adicionais",
                          "Abatimento / Deduções", "Controle de Créditos Fiscais", "Apuração", "Substituição Tributária",
                          "ICMS a Recolher", "Crédito acumulado por exportação", "ICMS-ST retido nas saídas internas",
                          "240,89", "10/04/2025"})
        EXPECT_NE(t.find(s), std::string::npos) << s;
}

}  // namespace
