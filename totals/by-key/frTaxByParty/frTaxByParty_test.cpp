// The totals by person: the captions with the person's registrations, the
// persons by name, the producers only, the registrations on a line of their
// own, and the grouping by federal registration (persons in the order of
// their registrations, two persons sharing one, both movements, one and two
// establishments), with the form's switch of the line of its own, and a
// person's documents of one day in key order.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "TnpqPowerParam.h"
#include "TnrwBaseDll.h"
#include "TotaisChaveTeste.h"

namespace nrwteste {
namespace {

using TLinhas = std::vector<std::string>;

class TotaisPorPessoa : public ::testing::Test {
protected:
    THostTeste host{"frTaxByParty"};
    void SetUp() override {
        auto& b = host.Banco();
        Cadastro(b);
        // In the order of the registrations (kind, then number) the persons
        // come 3, 5, 1, 4, 2: not the order of their codes. 1 and 4 share
        // one CNPJ; 5 is a rural producer.
        b.Sql("UPDATE PESSOA SET INSCRFEDERAL = '11111111000111', INSCRESTAD = '111222333444' WHERE CODIGOPESSOA = 1");
        b.Sql("INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, TIPOINSCR, INSCRFEDERAL, PRODUTRURAL, INSCRPROD, "
              "SIGLAESTADO) VALUES (3, 'Ana Souza', 1, '12345678909', 0, NULL, 'SP'), "
              "(4, 'Fornecedor Paulista Filial', 2, '11111111000111', 0, NULL, 'SP'), "
              "(5, 'José Produtor', 1, '32165498700', 1, '0291234567', 'RS')");
        Lancar(b, {'A', 1, 101, "2025-03-02", 11, 1}, {{1102, 1, 12, 1000, 1000, 120}});
        Lancar(b, {'A', 2, 102, "2025-03-03", 12, 4}, {{2102, 1, 12, 300, 300, 36}});
        Lancar(b, {'A', 1, 103, "2025-03-04", 13, 5}, {{1102, 1, 12, 200, 200, 24}});
        Lancar(b, {'A', 2, 104, "2025-03-05", 14, 1}, {{1102, 1, 12, 100, 100, 12}});
        Lancar(b, {'A', 1, 105, "2025-03-06", 15, 3}, {{1102, 1, 12, 40, 40, 4.8}});
        Lancar(b, {'B', 1, 201, "2025-03-10", 21, 2, "RJ"}, {{6102, 1, 12, 500, 500, 60}});
        Lancar(b, {'B', 2, 202, "2025-03-11", 22, 4}, {{5102, 1, 12, 50, 50, 6}});
        Lancar(b, {'B', 1, 203, "2025-03-12", 23, 4}, {{5102, 1, 12, 80, 80, 9.6}});
    }
    TResultado Rodar(const TParams& p, const std::string& estab = "1;2") {
        return host.Executar(Mesclar({{"pDataInicial", "01/03/2025"}, {"pDataFinal", "31/03/2025"},
                                      {"pTipoImposto", "1"}, {"pTipoMovimento", "1;2"}, {"pOrdenar", "2"}},
                                     p),
                             "1", estab);
    }
};

const char* const kAna = "Ana Souza - Inscr. Federal: 123.456.789-09 - Inscr. Estadual: ";
const char* const kJose = "José Produtor - Inscr. Federal: 321.654.987-00 - Inscr. Produtor: 0291234567";
const char* const kFornecedor = "Fornecedor Paulista - Inscr. Federal: 11.111.111/0001-11 - Inscr. Estadual: 111222333444";
const char* const kFilial = "Fornecedor Paulista Filial - Inscr. Federal: 11.111.111/0001-11 - Inscr. Estadual: ";
const char* const kEntradas = "Total de Entradas do Período de 01/03/2025 a 31/03/2025|1.640,00|1.640,00|196,80";

const char* const kCliente = "Cliente Carioca - Inscr. Federal: 22.222.222/0001-22 - Inscr. Estadual: ";
const std::string kPeriodo = "do Período de 01/03/2025 a 31/03/2025|";

// The listing by person with the establishment under it, and by
// establishment with the persons under it: captions and order.
TEST_F(TotaisPorPessoa, SyntheticCaptionsCarryTheRegistrationsOfEachKindOfPerson) {
    // A person the register lacks.
    Lancar(host.Banco(), {'A', 2, 106, "2025-03-07", 16, 99}, {{1102, 1, 12, 7, 7, 0.84}});
    struct TCaso {
        const char* nome;
        TParams p;
        TLinhas linhas;
    };
    for (const auto& k : std::vector<TCaso>{
             {"suppliers apart, a person not registered",
              {{"pModelo", "2"}, {"pQuebra", "1"}, {"pTipoMovimento", "1"}, {"pQuebraPorMovimento", "1"},
               {"pCodigoPessoa", "1-3;99"}},
              {"Q:Fornecedor: 1  " + std::string(kFornecedor), "T:0001  MTZ|1.000,00|1.000,00|120,00",
               "T:0002  SUL|100,00|100,00|12,00", "T:Total Fornecedor: 1  Fornecedor Paulista|1.100,00|1.100,00|132,00",
               "Q:", "Q:Fornecedor: 3  " + std::string(kAna), "T:0001  MTZ|40,00|40,00|4,80",
               "T:Total Fornecedor: 3  Ana Souza|40,00|40,00|4,80", "Q:", "Q:Fornecedor: 99  ",
               "T:0002  SUL|7,00|7,00|0,84", "T:Total Fornecedor: 99  |7,00|7,00|0,84", "Q:",
               "T:Total " + kPeriodo + "1.147,00|1.147,00|137,64", "--"}},
             {"rural producers only",
              {{"pModelo", "2"}, {"pQuebra", "1"}, {"pListarAgropecuario", "1"}},
              {"Q:- Entradas", "Q:", "Q:Produtor: 5  " + std::string(kJose), "T:0001  MTZ|200,00|200,00|24,00",
               "T:Total Produtor: 5  José Produtor|200,00|200,00|24,00", "Q:",
               "T:Total de Entradas " + kPeriodo + "200,00|200,00|24,00", "--"}},
             {"persons by name under the establishment",
              {{"pModelo", "2"}, {"pQuebra", "2"}, {"pOrdenar", "5"}, {"pTipoMovimento", "1"}, {"pCodigoPessoa", "1-5"}},
              {"Q:- Entradas", "Q:", "Q:Filial: 0001  Matriz - MTZ", "T:3  Ana Souza|40,00|40,00|4,80",
               "T:1  Fornecedor Paulista|1.000,00|1.000,00|120,00", "T:5  José Produtor|200,00|200,00|24,00",
               "T:Total Filial: 0001  MTZ|1.240,00|1.240,00|148,80", "Q:", "Q:Filial: 0002  Filial Sul - SUL",
               "T:1  Fornecedor Paulista|100,00|100,00|12,00", "T:4  Fornecedor Paulista Filial|300,00|300,00|36,00",
               "T:Total Filial: 0002  SUL|400,00|400,00|48,00", "Q:", "T:" + std::string(kEntradas), "--"}},
         }) {
        SCOPED_TRACE(k.nome);
        auto r = Rodar(k.p);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Linhas(r), k.linhas);
    }
}

// Two persons of one name, ordered by name with the person first: a group
// each, with all of its establishments.
TEST_F(TotaisPorPessoa, PersonsOfOneNameByNameKeepAGroupEach) {
    host.Banco().Sql("UPDATE PESSOA SET NOMEPESSOA = 'Fornecedor Paulista' WHERE CODIGOPESSOA = 4");
    Lancar(host.Banco(), {'A', 1, 106, "2025-03-07", 16, 4}, {{1102, 1, 12, 10, 10, 1.2}});
    auto r = Rodar({{"pModelo", "2"}, {"pQuebra", "1"}, {"pOrdenar", "5"}, {"pTipoMovimento", "1"},
                    {"pCodigoPessoa", "1;4"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const std::string filial = "Fornecedor Paulista - Inscr. Federal: 11.111.111/0001-11 - Inscr. Estadual: ";
    EXPECT_EQ(Linhas(r), (TLinhas{"Q:- Entradas", "Q:", "Q:Pessoa: 1  " + std::string(kFornecedor),
                                  "T:0001  MTZ|1.000,00|1.000,00|120,00", "T:0002  SUL|100,00|100,00|12,00",
                                  "T:Total Pessoa: 1  Fornecedor Paulista|1.100,00|1.100,00|132,00", "Q:",
                                  "Q:Pessoa: 4  " + filial, "T:0001  MTZ|10,00|10,00|1,20",
                                  "T:0002  SUL|300,00|300,00|36,00",
                                  "T:Total Pessoa: 4  Fornecedor Paulista|310,00|310,00|37,20", "Q:",
                                  "T:Total de Entradas " + kPeriodo + "1.410,00|1.410,00|169,20", "--"}));
}

// With pListarInfAdicional the person's caption stands on a line of its own
// (with the registrations in the synthetic model), and the lines name no
// person of their own.
TEST_F(TotaisPorPessoa, RegistrationsOnALineOfTheirOwnUnderEachEstablishment) {
    const TParams base = {{"pQuebra", "2"}, {"pTipoMovimento", "1"}, {"pCodigoPessoa", "1"}, {"pListarInfAdicional", "1"}};
    auto r = Rodar(Mesclar(base, {{"pModelo", "2"}}));
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const std::string pessoa = "Q:Pessoa: 1  " + std::string(kFornecedor);
    const std::string total = "T:Total de Entradas " + kPeriodo + "1.100,00|1.100,00|132,00";
    EXPECT_EQ(Linhas(r), (TLinhas{"Q:- Entradas", "Q:", "Q:Filial: 0001  Matriz - MTZ", pessoa,
                                  "T:|1.000,00|1.000,00|120,00", "T:Total Filial: 0001  MTZ|1.000,00|1.000,00|120,00",
                                  "Q:", "Q:Filial: 0002  Filial Sul - SUL", pessoa, "T:|100,00|100,00|12,00",
                                  "T:Total Filial: 0002  SUL|100,00|100,00|12,00", "Q:", total, "--"}));
    const TnrwTraceItem* colunas = nullptr;
    for (const auto* b : r.Bandas())
        if (!colunas && b->banda == 12) colunas = b;
    ASSERT_TRUE(colunas);
    EXPECT_EQ(colunas->Texto("etiNrLcto"), "Pessoa");
    EXPECT_FALSE(colunas->TemTexto("etiPessoa"));

    r = Rodar(Mesclar(base, {{"pModelo", "1"}}));
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (TLinhas{"Q:- Entradas", "Q:", "Q:Filial: 0001  Matriz - MTZ",
                                  "Q:Pessoa: 1  Fornecedor Paulista", "D:101 12,00|1.000,00|1.000,00|120,00",
                                  "T:Total Fornecedor Paulista|1.000,00|1.000,00|120,00",
                                  "T:Total Filial: 0001  MTZ|1.000,00|1.000,00|120,00", "Q:",
                                  "Q:Filial: 0002  Filial Sul - SUL", "Q:Pessoa: 1  Fornecedor Paulista",
                                  "D:104 12,00|100,00|100,00|12,00", "T:Total Fornecedor Paulista|100,00|100,00|12,00",
                                  "T:Total Filial: 0002  SUL|100,00|100,00|12,00", "Q:", total, "--"}));
    for (const auto* b : r.Bandas()) {
        if (b->banda == 9) {
            EXPECT_EQ(b->Var("RCodigoPessoa"), "");
        }
        if (b->banda == 12) {
            EXPECT_FALSE(b->TemTexto("etiPessoa"));
        }
    }
}

// By registration, every document under its person in the order of the
// registrations: persons sharing one CNPJ under one header, each with its
// total; a registration without lines in a movement prints nothing.
TEST_F(TotaisPorPessoa, AnalyticByRegistrationSharesTheHeaderOfOneCnpj) {
    auto r = Rodar({{"pModelo", "1"}, {"pQuebra", "3"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const std::string cnpj = "Pessoa: 11111111000111  Fornecedor Paulista";
    EXPECT_EQ(Linhas(r), (TLinhas{
                             "Q:- Entradas", "Q:",
                             "Q:Pessoa: 12345678909  Ana Souza", "D:105 12,00|40,00|40,00|4,80",
                             "T:Total Pessoa: 12345678909  Ana Souza|40,00|40,00|4,80", "Q:",
                             "Q:Pessoa: 32165498700  José Produtor", "D:103 12,00|200,00|200,00|24,00",
                             "T:Total Pessoa: 32165498700  José Produtor|200,00|200,00|24,00", "Q:",
                             "Q:" + cnpj, "D:101 12,00|1.000,00|1.000,00|120,00", "D:104 12,00|100,00|100,00|12,00",
                             "T:Total " + cnpj + "|1.100,00|1.100,00|132,00", "Q:",
                             "D:102 12,00|300,00|300,00|36,00", "T:Total " + cnpj + "|300,00|300,00|36,00", "Q:",
                             "T:" + std::string(kEntradas), "Q:",
                             "Q:- Saídas", "Q:",
                             "Q:" + cnpj, "D:203 12,00|80,00|80,00|9,60", "D:202 12,00|50,00|50,00|6,00",
                             "T:Total " + cnpj + "|130,00|130,00|15,60", "Q:",
                             "Q:Pessoa: 22.222.222/0001-22  Cliente Carioca", "D:201 12,00|500,00|500,00|60,00",
                             "T:Total Pessoa: 22.222.222/0001-22  Cliente Carioca|500,00|500,00|60,00", "Q:",
                             "T:Total de Saídas " + kPeriodo + "630,00|630,00|75,60", "Q:", "--"}));
}

// A person's documents of one day, by date, print by their key whatever
// order the database reads them in (posted here in the reverse of it).
TEST_F(TotaisPorPessoa, DocumentsOfOneDayByDatePrintInTheOrderOfTheirKeys) {
    Lancar(host.Banco(), {'A', 1, 108, "2025-03-06", 18, 3}, {{1102, 1, 12, 30, 30, 3.6}});
    Lancar(host.Banco(), {'A', 1, 107, "2025-03-06", 17, 3}, {{1102, 1, 12, 20, 20, 2.4}});
    auto r = Rodar({{"pModelo", "1"}, {"pQuebra", "3"}, {"pOrdenar", "1"}, {"pTipoMovimento", "1"},
                    {"pCodigoPessoa", "3"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (TLinhas{"Q:- Entradas", "Q:", "Q:Pessoa: 12345678909  Ana Souza",
                                  "D:105 12,00|40,00|40,00|4,80", "D:107 12,00|20,00|20,00|2,40",
                                  "D:108 12,00|30,00|30,00|3,60",
                                  "T:Total Pessoa: 12345678909  Ana Souza|90,00|90,00|10,80", "Q:",
                                  "T:Total de Entradas " + kPeriodo + "90,00|90,00|10,80", "Q:", "--"}));
}

// Over two establishments each person opens its group with its captions,
// looked up by code while the persons are walked in the order of their
// registrations: every person once, in that order, and the exits open
// their first person's group although the entries ended with it.
TEST_F(TotaisPorPessoa, SyntheticByRegistrationVisitsEveryPersonOnceOverTwoEstablishments) {
    auto r = Rodar({{"pModelo", "2"}, {"pQuebra", "3"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const std::string filial = "11111111000111 - Fornecedor Paulista Filial|";
    EXPECT_EQ(Linhas(r), (TLinhas{
                             "Q:- Entradas", "Q:",
                             "Q:Pessoa: 3  " + std::string(kAna), "T:12345678909 - Ana Souza|40,00|40,00|4,80",
                             "Q:Pessoa: 5  " + std::string(kJose), "T:32165498700 - José Produtor|200,00|200,00|24,00",
                             "Q:Pessoa: 1  " + std::string(kFornecedor),
                             "T:11111111000111 - Fornecedor Paulista|1.000,00|1.000,00|120,00",
                             "T:11111111000111 - Fornecedor Paulista|100,00|100,00|12,00",
                             "Q:Pessoa: 4  " + std::string(kFilial), "T:" + filial + "300,00|300,00|36,00",
                             "T:Total das Entradas " + kPeriodo + "1.640,00|1.640,00|196,80", "Q:",
                             "Q:- Saídas", "Q:",
                             "Q:Pessoa: 4  " + std::string(kFilial), "T:" + filial + "80,00|80,00|9,60",
                             "T:" + filial + "50,00|50,00|6,00",
                             "Q:Pessoa: 2  " + std::string(kCliente),
                             "T:22.222.222/0001-22 - Cliente Carioca|500,00|500,00|60,00",
                             "T:Total das Saídas " + kPeriodo + "630,00|630,00|75,60", "Q:", "--"}));
}

// One establishment keeps the grouping by registration, each person's
// caption on a line of its own; movements apart are split by a page end only
// when the company has entries.
TEST_F(TotaisPorPessoa, OneEstablishmentByRegistrationWithMovementsApart) {
    const TParams p = {{"pModelo", "2"}, {"pQuebra", "3"}, {"pQuebraPorMovimento", "1"}, {"pListarInfAdicional", "1"}};
    auto r = Rodar(p, "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (TLinhas{"Q:12345678909 - Ana Souza", "T:|40,00|40,00|4,80",
                                  "Q:32165498700 - José Produtor", "T:|200,00|200,00|24,00",
                                  "Q:11111111000111 - Fornecedor Paulista", "T:|1.000,00|1.000,00|120,00",
                                  "T:Total das Entradas " + kPeriodo + "1.240,00|1.240,00|148,80", "Q:", "--",
                                  "Q:11111111000111 - Fornecedor Paulista Filial", "T:|80,00|80,00|9,60",
                                  "Q:22.222.222/0001-22 - Cliente Carioca", "T:|500,00|500,00|60,00",
                                  "T:Total das Saídas " + kPeriodo + "580,00|580,00|69,60", "Q:", "--"}));
    EXPECT_EQ(r.Bandas().front()->Var("RTipo"), " - Entrada");
    r = Rodar(Mesclar(p, {{"pTipoMovimento", "2"}}), "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const TLinhas saidas = Linhas(r);
    ASSERT_FALSE(saidas.empty());
    EXPECT_EQ(saidas.front(), "Q:11111111000111 - Fornecedor Paulista Filial");
    // Only the end of the listing closes its page.
    EXPECT_EQ(std::count(saidas.begin(), saidas.end(), "--"), 1);
    EXPECT_EQ(saidas.back(), "--");
}

// Postings of a person the register lacks, and of none, are listed and
// totalled in every grouping: after the registrations in the grouping by
// registration, as a group of their own when the person comes first.
TEST_F(TotaisPorPessoa, PersonsTheRegisterLacksAreNeverLeftOut) {
    auto& b = host.Banco();
    Lancar(b, {'A', 2, 106, "2025-03-07", 16, 99}, {{1102, 1, 12, 7, 7, 0.84}});
    Lancar(b, {'B', 1, 204, "2025-03-13", 24, 2, "RJ"}, {{6102, 1, 12, 9, 9, 1.08}});
    b.Sql("UPDATE LCTOFISSAI SET CODIGOPESSOA = NULL WHERE CHAVELCTOFISSAI = 204");
    auto r = Rodar({{"pModelo", "1"}, {"pQuebra", "3"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    TLinhas l = Linhas(r);
    for (const std::string& e : {std::string("Q:Pessoa: 99  "), std::string("D:106 12,00|7,00|7,00|0,84"),
                                 std::string("T:Total Pessoa: 99  |7,00|7,00|0,84"),
                                 "T:Total de Entradas " + kPeriodo + "1.647,00|1.647,00|197,64",
                                 std::string("Q:Pessoa:   "), std::string("D:204 12,00|9,00|9,00|1,08"),
                                 "T:Total de Saídas " + kPeriodo + "639,00|639,00|76,68"})
        EXPECT_NE(std::find(l.begin(), l.end(), e), l.end()) << e;
    r = Rodar({{"pModelo", "2"}, {"pQuebra", "3"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    l = Linhas(r);
    for (const std::string& e : {"T:Total das Entradas " + kPeriodo + "1.647,00|1.647,00|197,64",
                                 "T:Total das Saídas " + kPeriodo + "639,00|639,00|76,68"})
        EXPECT_NE(std::find(l.begin(), l.end(), e), l.end()) << e;
    // Person first: the exits open with the group of no person, whose
    // total is its own.
    r = Rodar({{"pModelo", "2"}, {"pQuebra", "1"}, {"pTipoMovimento", "2"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    l = Linhas(r);
    ASSERT_GE(l.size(), 3u);
    EXPECT_EQ(l[0], "Q:- Saídas");
    const auto grupo = std::find(l.begin(), l.end(), "Q:Pessoa:   ");
    ASSERT_NE(grupo, l.end());
    EXPECT_NE(std::find(grupo, l.end(), "T:Total Pessoa:   |9,00|9,00|1,08"), l.end());
}

// The form offers the registrations on a line of their own in the
// synthetic model only.
TEST_F(TotaisPorPessoa, ChoosingTheModelSwitchesTheLineOfItsOwn) {
    TnrwReport rep(host.Plugin().Definicao());
    std::unique_ptr<TnrwBaseDll> inst(host.Plugin().ClassDll()->Create(&rep));
    EXPECT_EQ(inst->Versao(), "[versao: 1.1.22.0]");
    TnpqPowerParam* p = rep.GetParams();
    struct TCaso {
        const char* modelo;
        const char* alterado;
        bool habilitado;
    };
    for (const auto& c : {TCaso{"1", "pModelo", false}, TCaso{"2", "PMODELO", true}, TCaso{"1", "pQuebra", true},
                          TCaso{"1", "pmodelo", false}}) {
        SCOPED_TRACE(std::string(c.modelo) + c.alterado);
        p->SetValues("pModelo", c.modelo);
        inst->DoParamChange(nullptr, p->Param(c.alterado));
        EXPECT_EQ(p->Param("pListarInfAdicional")->Enabled(), c.habilitado);
    }
}

}  // namespace
}  // namespace nrwteste
