// The pending trade bills run as the host runs it, over two companies'
// receivable bills worked out by hand: by person and by due date, the
// detailed form, one establishment, the instalments due before a base date,
// the refusals and the form's events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DuplicatasTeste.h"
#include "NrwTestHost.h"
#include "TnpqPowerParam.h"

namespace nrwteste {
namespace {

using TLinhas = std::vector<std::string>;

// Company 1, instalments due January–April 2025: bill 10 (estab 1, person
// 2) 100 due 10/02 paid 30 and 100 due 10/03; bill 11 (estab 1, person 1,
// no series) 50 due 10/02; bill 12 (estab 2, person 1) settled; bill 13
// (estab 2, person 2, series A, title 01) 200 due 01/03 paid 20 with 5 of
// discount; bill 14 due in May; bill 15 (estab 1, person 1) 60 due 10/03
// paid after the end. Company 2: bill 20 of 30 due 01/04.
class Pendentes : public ::testing::Test {
protected:
    THostTeste host{"frBills"};
    TDuplicatasTeste f{host.Banco()}, g{host.Banco(), 2};
    void SetUp() override {
        f.Estab(1, "Matriz").Estab(2, "Filial", "RS").Pessoa(1, "Cliente Um").Pessoa(2, "Cliente Dois", "RS", 2, "Porto Alegre");
        g.Estab(1, "Outra");
        host.Banco().Sql("UPDATE ESTAB SET APELIDOESTAB = CASE CODIGOESTAB WHEN 1 THEN 'MTZ' ELSE 'FIL' END");
        const long long a = f.Duplicata("SAI", 1, 2, "10", "2025-01-10");
        f.Parcela(a, 1, "2025-02-10", 100).Parcela(a, 2, "2025-03-10", 100).Pagamento(a, 1, "2025-02-01", 30);
        f.Parcela(f.Duplicata("SAI", 1, 1, "11", "2025-01-15", ""), 1, "2025-02-10", 50);
        const long long c = f.Duplicata("SAI", 2, 1, "12", "2025-02-01");
        f.Parcela(c, 1, "2025-02-20", 80).Pagamento(c, 1, "2025-02-20", 80);
        const long long d = f.Duplicata("SAI", 2, 2, "13", "2025-02-05", "A", "01");
        f.Parcela(d, 1, "2025-03-01", 200).Pagamento(d, 1, "2025-03-01", 20, 5);
        f.Parcela(f.Duplicata("SAI", 1, 1, "14", "2025-04-02"), 1, "2025-05-10", 40);
        const long long e = f.Duplicata("SAI", 1, 1, "15", "2025-02-10");
        f.Parcela(e, 1, "2025-03-10", 60).Pagamento(e, 1, "2025-05-01", 60);
        g.Parcela(g.Duplicata("SAI", 1, 1, "20", "2025-03-01"), 1, "2025-04-01", 30);
    }
    TResultado Rodar(const TParams& extra = {}, const std::string& empresas = "1;2") {
        TResultado r = host.Executar(Mesclar({{"pTipoMovimento", "2"},
                                              {"pQuebra", "1"},
                                              {"pDataInicial", "01/01/2025"},
                                              {"pDataFinal", "30/04/2025"},
                                              {"pCodigoEstab", "1;2"}},
                                             extra),
                                     empresas, "1;2");
        return r;
    }
    static TLinhas Corpo(const TResultado& r) { return r.Linhas({8, 11, 12, 13}); }
};

const std::string kTracos(240, '_');
const std::string kPeriodo = "12 Total do Período de 01/01/2025 a 30/04/2025";

TEST_F(Pendentes, PorPessoaComOsTotaisDeCadaNivel) {
    const TResultado r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Corpo(r), (TLinhas{"8 Filial: 0001  Matriz - MTZ",
                                 "8",
                                 "11 2  Cliente Dois 10/02/2025 00 10/1-1 100,00 30,00 0,00 70,00",
                                 "11 10/03/2025 00 10/1-2 100,00 0,00 0,00 100,00",
                                 "12 *** Total do Cliente 200,00 30,00 0,00 170,00",
                                 "8 " + kTracos,
                                 "11 1  Cliente Um 10/02/2025 00 11-1 50,00 0,00 0,00 50,00",
                                 // Paid after the end: still open.
                                 "11 10/03/2025 00 15/1-1 60,00 0,00 0,00 60,00",
                                 "12 *** Total do Cliente 110,00 0,00 0,00 110,00",
                                 "8 " + kTracos,
                                 "12 *** Total da Filial: 0001  Matriz - MTZ 310,00 30,00 0,00 280,00",
                                 "8",
                                 "8 Filial: 0002  Filial - FIL",
                                 "8",
                                 "11 2  Cliente Dois 01/03/2025 01 13/A-1 200,00 20,00 5,00 175,00",
                                 "12 *** Total do Cliente 200,00 20,00 5,00 175,00",
                                 "8 " + kTracos,
                                 "12 *** Total da Filial: 0002  Filial - FIL 200,00 20,00 5,00 175,00",
                                 "8",
                                 kPeriodo + " 510,00 50,00 5,00 455,00",
                                 "8 Filial: 0001  Outra - MTZ",
                                 "8",
                                 "11 1  Cliente Um 01/04/2025 00 20/1-1 30,00 0,00 0,00 30,00",
                                 "12 *** Total do Cliente 30,00 0,00 0,00 30,00",
                                 "8 " + kTracos,
                                 "12 *** Total da Filial: 0001  Outra - MTZ 30,00 0,00 0,00 30,00",
                                 "8",
                                 kPeriodo + " 30,00 0,00 0,00 30,00"}));
    // Each company on a page of its own.
    EXPECT_EQ(r.Trace().Paginas(), 2);
    EXPECT_EQ(r.CortesEEncostos(), TLinhas{});
}

// By due date, one establishment: each line with its person, a total a
// day (two persons' instalments of one day under one total), no
// establishment headings or totals; the persons by code.
TEST_F(Pendentes, PorVencimentoNumEstabelecimento) {
    const TResultado r = Rodar({{"pQuebra", "2"}, {"pOrdem", "1"}, {"pCodigoEstab", "1"}}, "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Corpo(r), (TLinhas{"11 1  Cliente Um 10/02/2025 00 11-1 50,00 0,00 0,00 50,00",
                                 "11 2  Cliente Dois 10/02/2025 00 10/1-1 100,00 30,00 0,00 70,00",
                                 "12 *** Total do Dia 10/02/2025 150,00 30,00 0,00 120,00",
                                 "8 " + kTracos,
                                 "11 1  Cliente Um 10/03/2025 00 15/1-1 60,00 0,00 0,00 60,00",
                                 "11 2  Cliente Dois 10/03/2025 00 10/1-2 100,00 0,00 0,00 100,00",
                                 "12 *** Total do Dia 10/03/2025 160,00 0,00 0,00 160,00",
                                 "8 " + kTracos,
                                 kPeriodo + " 310,00 30,00 0,00 280,00"}));
}

// The detailed form groups by person whatever the break, heads each person
// with city and telephone and rules the notes' column; before a base date
// only the instalments due before it (strictly).
TEST_F(Pendentes, DetalhadoAteADataBase) {
    host.Banco().Sql("UPDATE PESSOA SET DDDFONE = '11', NUMEROFONE = '32221234' WHERE CODIGOPESSOA = 1");
    const TResultado r = Rodar({{"pQuebra", "2"}, {"pDetalharParcela", "1"}, {"pTipoPendencia", "2"},
                                {"pDataBaseNow", "10/03/2025"}}, "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const std::string tracos(80, '_');
    const TLinhas corpo = Corpo(r);
    ASSERT_GE(corpo.size(), 7u);
    EXPECT_EQ(TLinhas(corpo.begin(), corpo.begin() + 7),
              (TLinhas{"8 Filial: 0001  Matriz - MTZ",
                       "8",
                       "13 Cliente: 2  Cliente Dois Cidade: Porto Alegre - RS",
                       "11 " + tracos + " 10/02/2025 00 10/1-1 100,00 30,00 0,00 70,00",
                       "12 *** Total do Cliente 100,00 30,00 0,00 70,00",
                       "8 " + kTracos,
                       "13 Cliente: 1  Cliente Um Cidade: São Paulo - SP Telefone: (11) 3222-1234"}));
    EXPECT_EQ(r.Textos(10, {"etiPessoa"}).front(), "Observação");
}

// An establishment the register lacks: its heading and total name no
// establishment, never the one before.
TEST_F(Pendentes, EstabelecimentoForaDoCadastro) {
    f.Parcela(f.Duplicata("SAI", 9, 1, "90", "2025-02-01"), 1, "2025-03-01", 15);
    const TResultado r = Rodar({{"pCodigoEstab", ""}}, "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const TLinhas corpo = Corpo(r);
    ASSERT_GE(corpo.size(), 8u);
    EXPECT_EQ(TLinhas(corpo.end() - 8, corpo.end()),
              (TLinhas{"8 Filial: ", "8", "11 1  Cliente Um 01/03/2025 00 90/1-1 15,00 0,00 0,00 15,00",
                       "12 *** Total do Cliente 15,00 0,00 0,00 15,00", "8 " + kTracos,
                       "12 *** Total da Filial:  15,00 0,00 0,00 15,00", "8", kPeriodo + " 525,00 50,00 5,00 470,00"}));
}

TEST(PendentesParametros, RecusasEEventosDoFormulario) {
    THostTeste host("frBills");
    TDuplicatasTeste(host.Banco()).Estab(1);
    struct TCaso {
        TParams params;
        const char* erro;
    };
    for (const TCaso& c : {TCaso{{{"pDataInicial", "01/05/2025"}, {"pDataFinal", "30/04/2025"}},
                                 "Data inicial deve ser inferior a data final."},
                           TCaso{{{"pTipoPendencia", "2"}}, "Informe a data base."}}) {
        const TResultado r = host.Executar(c.params, "1", "1");
        EXPECT_TRUE(r.Falhou());
        EXPECT_EQ(r.Erro(), c.erro);
    }
}

// The base date only with the instalments due before it; the detailed
// form only grouped by person, and the break's change clears it.
TEST(PendentesFormulario, DataBaseEDetalhamento) {
    THostTeste host("frBills");
    TDuplicatasTeste(host.Banco()).Estab(1);
    struct TCaso {
        TParams params;
        bool dataBase, detalhar;
    };
    for (const TCaso& c : {TCaso{{{"pTipoPendencia", "2"}, {"pDataBaseNow", "01/04/2025"}}, true, true},
                           TCaso{{{"pTipoPendencia", "1"}}, false, true},
                           TCaso{{{"pDetalharParcela", "1"}, {"pQuebra", "2"}}, true, false},
                           TCaso{{{"pDetalharParcela", "1"}, {"pQuebra", "1"}}, true, true}}) {
        const TResultado r = host.Executar(c.params, "1", "1");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        TnpqPowerParam& p = *r.Rep().GetParams();
        if (c.params.front().first == "pTipoPendencia") {
            EXPECT_EQ(p.Param("pDataBaseNow")->Enabled(), c.dataBase);
        }
        if (c.params.front().first == "pDetalharParcela") {
            EXPECT_EQ(p.Param("pDetalharParcela")->Enabled(), c.detalhar);
            EXPECT_EQ(p.Param("pDetalharParcela")->GetAsString(), "0");
        }
    }
}

}  // namespace
}  // namespace nrwteste
