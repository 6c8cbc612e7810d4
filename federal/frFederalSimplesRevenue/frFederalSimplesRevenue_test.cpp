// The federal Simples revenue of a base year against the ME and EPP limits:
// companies opting all year or from a month of it, a company without an
// option, one that left the Simples, one of another kind, and the list of
// those that reached their limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NrwTestHost.h"

namespace nrwteste {
namespace {

using TLinhas = std::vector<std::string>;

struct TEmpresa {
    int codigo;
    const char* nome;
    // "date apura kind" rows of OPCAOSIMPLESFEDERAL, as SQL values.
    std::vector<const char*> opcoes;
    // "date, operation, value" rows of TOTALSIMPLESFEDERAL.
    std::vector<const char*> totais;
};

class ReceitaSimplesFederal : public ::testing::Test {
protected:
    THostTeste host{"frFederalSimplesRevenue"};

    void Inserir(const std::vector<TEmpresa>& empresas) {
        auto& b = host.Banco();
        for (const TEmpresa& e : empresas) {
            b.Empresa(e.codigo, e.nome);
            b.Estab(e.codigo, 1, e.nome);
            const std::string c = std::to_string(e.codigo);
            for (const char* o : e.opcoes)
                b.Sql("INSERT INTO OPCAOSIMPLESFEDERAL (CODIGOEMPRESA, DATASIMPLESFEDERAL, APURASIMPLESFEDERAL, "
                      "TIPOEMPRESA) VALUES (" + c + ", " + o + ")");
            int estab = 1;
            for (const char* t : e.totais)
                b.Sql("INSERT INTO TOTALSIMPLESFEDERAL (CODIGOEMPRESA, CODIGOESTAB, DATATOTAL, CODIGOOPERACAOFIS, "
                      "VALORTOTAL) VALUES (" + c + ", " + std::to_string(estab++) + ", " + t + ")");
        }
    }

    TResultado Rodar(const std::string& ano, const std::string& empresas, const TParams& extra = {}) {
        return host.Executar(Mesclar({{"pAnoBase", ano}, {"oStep_1", "0"}}, extra), empresas);
    }
};

// "8 code name kind | group 1 | group 2 | group 3 | deductions | total",
// "9 title" and "10 company" of the final list.
TLinhas Linhas(const TResultado& r) {
    TLinhas out;
    for (const auto* b : r.Bandas()) {
        if (b->banda == 8)
            out.push_back("8 " + b->Texto("etiCodigoEmpresa") + " " + b->Texto("etiNomeEmpresa") + " " + b->Var("R2") +
                          " | " + b->Var("R3") + " | " + b->Var("R4") + " | " + b->Var("R5") + " | " + b->Var("R6") +
                          " | " + b->Var("R7"));
        if (b->banda == 9 || b->banda == 10) out.push_back(std::to_string(b->banda) + " " + b->Var("R1"));
    }
    return out;
}

TLinhas Mensagens(const TResultado& r) {
    TLinhas out;
    for (const auto& m : r.Mensagens()) out.push_back(std::to_string(m.Tipo) + " " + m.Texto);
    return out;
}

// 2010: an EPP that opted on 15 March counts from April, nine months, and
// reaches 1.800.000,00 exactly (the deductions out of its groups); an ME of
// the whole year at 240.000,00; deductions above the revenue never reach a
// limit; a kind other than ME or EPP shows EPP and is never listed; the
// companies without an option or out of the Simples at the year's end get a
// message alone; the totals of another year do not count.
TEST_F(ReceitaSimplesFederal, LimitsOfTheYearAndOfTheMonthsUnderTheOption) {
    Inserir({
        {1, "Sabiá Comércio", {"'2010-03-15', 1, 2"},
         {"'2010-04-30', 1, 1500000", "'2010-06-30', 2, 200000", "'2010-12-31', 3, 150000", "'2010-08-31', 4, 50000",
          "'2009-12-31', 1, 999"}},
        {2, "Tico-Tico ME", {"'2005-01-01', 1, 1"}, {"'2010-01-31', 1, 240000"}},
        {3, "Canário ME", {"'2005-01-01', 1, 1"}, {"'2010-01-31', 1, 100000", "'2010-02-28', 5, 150000"}},
        {4, "Bem-te-vi Ltda", {}, {"'2010-01-31', 1, 900000"}},
        {5, "Tucano Ltda", {"'2008-01-01', 1, 1", "'2010-05-01', 0, 1"}, {"'2010-01-31', 1, 900000"}},
        {6, "Arara S.A.", {"'2004-01-01', 1, 3"}, {"'2010-01-31', 1, 9000000"}},
        {7, "Andorinha ME", {"'2007-02-01', 1, 1"}, {"'2010-03-31', 2, 500000", "'2010-03-31', 6, 1000"}},
    });
    auto r = Rodar("01/01/2010", "1-7");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (TLinhas{
                             "8 0001 Sabiá Comércio EPP | 1.500.000,00 | 200.000,00 | 150.000,00 | 50.000,00 | 1.800.000,00",
                             "8 0002 Tico-Tico ME ME | 240.000,00 | 0,00 | 0,00 | 0,00 | 240.000,00",
                             "8 0003 Canário ME ME | 100.000,00 | 0,00 | 0,00 | 150.000,00 | -50.000,00",
                             "8 0006 Arara S.A. EPP | 9.000.000,00 | 0,00 | 0,00 | 0,00 | 9.000.000,00",
                             "8 0007 Andorinha ME ME | 0,00 | 500.000,00 | 0,00 | 1.000,00 | 499.000,00",
                             "9 Empresas que Ultrapassaram o Limite de ME",
                             "10 0002  Tico-Tico ME",
                             "10 0007  Andorinha ME",
                             "9 Empresas que Ultrapassaram o Limite de EPP",
                             "10 0001  Sabiá Comércio",
                         }));
    EXPECT_EQ(Mensagens(r),
              (TLinhas{"0 Empresa 0004 - Bem-te-vi Ltda - Não foi possível obter a data de opção da empresa.",
                       "0 0005  Tucano Ltda - Empresa não é mais optante pelo Simples Federal!"}));
    EXPECT_EQ(r.Rep().GetParams()->GetValues("pAnoBase"), "2010");

    // By name within each kind.
    r = Rodar("31/12/2010", "1-7", {{"oStep_1", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const TLinhas linhas = Linhas(r);
    ASSERT_GE(linhas.size(), 4u);
    EXPECT_EQ(TLinhas(linhas.end() - 5, linhas.end()),
              (TLinhas{"9 Empresas que Ultrapassaram o Limite de ME", "10 0007  Andorinha ME", "10 0002  Tico-Tico ME",
                       "9 Empresas que Ultrapassaram o Limite de EPP", "10 0001  Sabiá Comércio"}));
}

// 2013: an ME under the option for six months reaches 180.000,00 exactly, in
// whole reais or in cents, a cent less does not; an option dated 31 December
// is not read, so the company is not opting; a whole year takes the kind of the option in force
// at its end, whatever the options before it say.
TEST_F(ReceitaSimplesFederal, SixMonthsOfAnMeAndTheKindOfAWholeYear) {
    Inserir({
        {1, "Pardal ME", {"'2013-07-01', 1, 1"}, {"'2013-07-31', 1, 100000", "'2013-09-30', 2, 80000"}},
        {2, "Rolinha ME", {"'2013-07-01', 1, 1"}, {"'2013-07-31', 1, 179999.99"}},
        {3, "Gaivota Ltda", {"'2013-12-31', 1, 1"}, {"'2013-12-31', 1, 50000"}},
        {4, "Garça Ltda", {"'2011-01-01', 1, 1", "'2013-04-01', 2, 2"}, {"'2013-05-31', 1, 370000"}},
        // Cents whose sum as binary fractions falls short of what prints.
        {5, "Sanhaço ME", {"'2013-07-01', 1, 1"},
         {"'2013-07-31', 1, 154217.34", "'2013-08-31', 2, 12154.33", "'2013-09-30', 3, 13628.33"}},
    });
    auto r = Rodar("15/06/2013", "1-5");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (TLinhas{
                             "8 0001 Pardal ME ME | 100.000,00 | 80.000,00 | 0,00 | 0,00 | 180.000,00",
                             "8 0002 Rolinha ME ME | 179.999,99 | 0,00 | 0,00 | 0,00 | 179.999,99",
                             "8 0004 Garça Ltda EPP | 370.000,00 | 0,00 | 0,00 | 0,00 | 370.000,00",
                             "8 0005 Sanhaço ME ME | 154.217,34 | 12.154,33 | 13.628,33 | 0,00 | 180.000,00",
                             "9 Empresas que Ultrapassaram o Limite de ME",
                             "10 0001  Pardal ME",
                             "10 0005  Sanhaço ME",
                         }));
    EXPECT_EQ(Mensagens(r), (TLinhas{"0 0003  Gaivota Ltda - Empresa não é mais optante pelo Simples Federal!"}));
}

// A company of several establishments of the run prints once.
TEST_F(ReceitaSimplesFederal, ACompanyOnceWhateverItsEstablishments) {
    Inserir({{1, "Pardal ME", {"'2013-01-01', 1, 1"}, {"'2013-07-31', 1, 1000", "'2013-08-31', 1, 500"}}});
    host.Banco().Estab(1, 2, "Filial");
    auto r = Rodar("01/01/2013", "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (TLinhas{"8 0001 Pardal ME ME | 1.500,00 | 0,00 | 0,00 | 0,00 | 1.500,00"}));
}

// A bad base year, and a bad order of the list: the run fails before
// anything prints (the order with the conversion error of its text).
TEST_F(ReceitaSimplesFederal, BadParametersFailBeforeAnyPrint) {
    Inserir({{1, "Pardal ME", {"'2013-01-01', 1, 1"}, {"'2013-07-31', 1, 400000"}}});
    struct Caso {
        TParams params;
        const char* erro;
    };
    const Caso casos[] = {
        {{{"pAnoBase", ""}}, "Data Inicial Inválida!"},
        {{{"pAnoBase", "2013"}}, "Data Inicial Inválida!"},
        {{{"oStep_1", "nome"}}, "'nome' não é um valor inteiro válido"},
        {{{"pAnoBase", ""}, {"oStep_1", "nome"}}, "Data Inicial Inválida!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.erro);
        auto r = Rodar("01/01/2013", "1", c.params);
        ASSERT_TRUE(r.Falhou());
        EXPECT_EQ(r.Erro(), c.erro);
        EXPECT_TRUE(r.Bandas().empty());
    }
}

}  // namespace
}  // namespace nrwteste
