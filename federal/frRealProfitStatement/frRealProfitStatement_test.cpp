// The real-profit PIS/COFINS statement on a small fixture: company 1 with
// establishments 1 and 2, March 2025 assessed for tax type 32, the
// provider's result rows written by each case.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../common/testing/FichasDACONCasos.h"
#include "NrwTestHost.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;
namespace dacon = nrwteste::dacon;

namespace {

const dacon::TPapeis kPapeis = {
    {9, {"V:", {"R1", "R2"}}},
    {10, {"L:", {"R1", "R2", "R3", "R4", "R5"}}},
    {11, {"S:", {"RSubTitulo"}}},
    {13, {"-", {}}},
    {14, {"C:", {"C1", "C2", "C3", "C4", "C5"}}},
    {15, {"L3:", {"R1", "R2", "R3"}}},
    {16, {"RC", {}}},
    {17, {"R:", {"R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8", "R9"}}},
};

class Declaracao : public ::testing::Test {
protected:
    THostTeste host{"frRealProfitStatement"};

    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Empresa(2, "Empresa Dois");
        b.Estab(1, 1, "Matriz", "SP");
        b.Estab(1, 2, "Filial", "SP");
        b.Estab(2, 5, "Unica", "SC");
        Apurado(1, "2025-03-01", "2025-03-31");
    }
    void Apurado(int estab, const char* ini, const char* fim, int empresa = 1) {
        host.Banco().Sql("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, "
                         "DATAFINAL) VALUES (:e, :s, 32, :i, :f)",
                         {empresa, estab, ini, fim});
    }
    TResultado Rodar(const nrwteste::TParams& extra = {}, const std::string& estab = "1",
                     const std::string& empresa = "1") {
        return host.Executar(nrwteste::Mesclar({{"pDataInicial", "01/03/2025"},
                                                {"pDataFinal", "31/03/2025"},
                                                {"pTipoImposto", "1"}},
                                               extra),
                             empresa, estab);
    }
    static std::vector<std::string> Fichas(const TResultado& r) {
        std::vector<std::string> v;
        for (const std::string& s : dacon::PorPapel(r, kPapeis))
            if (s != "-") v.push_back(s);
        return v;
    }
};

// ---- The behaviours the closing map shares (FichasDACONCasos.h).

class FichasDaDeclaracao : public Declaracao, public ::testing::WithParamInterface<dacon::TCasoFichas> {};

TEST_P(FichasDaDeclaracao, ImprimeAsFichas) {
    const dacon::TCasoFichas& c = GetParam();
    host.Banco().Sql(c.Linhas);
    host.Preparar = [&c](TnrwReport& rep) { rep.SuppressHeaderRepeat = c.SemRepetir; };
    const TResultado r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> v = Fichas(r);
    if (c.AposPagina) {
        auto p = std::find(v.begin(), v.end(), "P");
        ASSERT_NE(p, v.end());
        v = std::vector<std::string>(p, std::min(p + 3, v.end()));
    }
    EXPECT_EQ(v, c.Declaracao);
    // The moved labels stand where they were after the fichas.
    EXPECT_EQ(r.Rep().LabelByName("Etiqueta7")->Left, 30);
    EXPECT_EQ(r.Rep().LabelByName("Etiqueta24")->Left, 30);
    EXPECT_EQ(r.Rep().LabelByName("Etiqueta12")->Left, 438);
    EXPECT_EQ(r.Rep().LabelByName("Etiqueta19")->Left, 438);
}

INSTANTIATE_TEST_SUITE_P(Casos, FichasDaDeclaracao, ::testing::ValuesIn(dacon::CasosFichas()),
                         [](const auto& i) { return std::string(i.param.Nome); });

// ---- The statement's own behaviours.

// A line of a ficha of one tax (1 PIS, 2 COFINS) in March.
std::string Linha(const char* tabela, int imposto, const char* discr, const char* sub, const char* valor) {
    return std::string("INSERT INTO DP_FISDPGERARLRDACON_MESES (CODIGOEMPRESA, TIPOIMPOSTO, TABELA, ORDEM, "
                       "DISCRIMINACAO, SEQUENCIA, COMPETENCIA, SUBCOLUNA, VALOR) VALUES (1, ") +
           std::to_string(imposto) + ", '" + tabela + "', 1, '" + discr + "', '01', '2025-03-01', '" + sub + "', " +
           valor + ");";
}

// The taxes chosen and the break by tax: which fichas print, their titles,
// the subtitles and the page ends.
TEST_F(Declaracao, ImpostosEQuebra) {
    host.Banco().Sql(Linha("cdsFicha07B", 1, "Receita PIS", "Base", "10") + Linha("cdsFicha07B", 2, "Receita COFINS", "Base", "20") +
                     Linha("cdsFicha08A", 1, "Cumulativo PIS", "Base", "1") + Linha("cdsFicha18A", 2, "Cumulativo COFINS", "Base", "2") +
                     Linha("cdsFicha08A", 2, "Nunca", "Base", "9") + Linha("cdsFicha18A", 1, "Nunca", "Base", "9"));
    struct Caso {
        const char* imposto;
        const char* quebra;
        std::vector<std::string> esperado;  // subtitles, titles and pages
    };
    const std::string k07 = "V:Ficha 07B - Cálculo da Contribuição para o PIS/PASEP - Regimes Não-Cumulativo e Cumulativo|";
    const std::string k17 = "V:Ficha 17B - Cálculo da Cofins - Regimes Não-Cumulativo e Cumulativo|";
    const std::string k08 = "V:Ficha 08A - Cálculo da Contribuição para o PIS/PASEP - Regime Cumulativo|";
    const std::string k18 = "V:Ficha 18A - Cálculo da Contribuição para o Cofins - Regime Cumulativo|";
    const std::string pis = "S:LUCRO REAL - PIS", cofins = "S:LUCRO REAL - COFINS";
    const Caso casos[] = {
        {"1", "0", {pis, pis, k07, k08}},
        {"2", "0", {cofins, cofins, k17, k18}},
        // Both taxes on the same pages: no subtitle outside fichas 06A/06B.
        {"0", "0", {k07, k08, k17, k18}},
        // A page a tax, its subtitle on each.
        {"0", "1", {pis, k07, k08, "P", cofins, k17, k18}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.imposto) + "/" + c.quebra);
        const TResultado r = Rodar({{"pTipoImposto", c.imposto}, {"pQuebra", c.quebra}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> v;
        for (const std::string& t : Fichas(r))
            if (t[0] == 'S' || t == "P" || t.rfind("V:Ficha", 0) == 0) v.push_back(t);
        EXPECT_EQ(v, c.esperado);
    }
}

// The withheld amounts only when asked, each nature by its name (a code
// the list lacks as stored), a Null amount as zero.
TEST_F(Declaracao, RetidosNaFonte) {
    host.Banco().Sql("INSERT INTO DP_FISDPGERARLRDACON_RETIDOS (CODIGOEMPRESA, TIPOIMPOSTO, COMPETENCIA, ORDEM, "
                     "DATALCTOFIS, INDNATRET, PRRECRET, TIPODEBITO, VLRETAPU, VLRETDED, VLRETPER, VLRETDCOMP, SLDRET) "
                     "VALUES (1, 1, '2025-03-01', 1, '10/03/2025', '01', '03/2025', 'Próprio', 100, 50, 25, 0, NULL), "
                     "(1, 1, '2025-03-01', 2, '11/03/2025', '77', '03/2025', 'Outro', 1, 2, 3, 4, 5)");
    const auto retidos = [&](const char* detalhar) {
        const TResultado r = Rodar({{"pDetalhaRetencao", detalhar}});
        EXPECT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> v;
        for (const std::string& t : Fichas(r))
            if (t[0] == 'R' || t.rfind("V:Ret", 0) == 0) v.push_back(t);
        return v;
    };
    EXPECT_TRUE(retidos("0").empty());
    EXPECT_EQ(retidos("1"), (std::vector<std::string>{
                                "V:Retenções EFD|", "RC",
                                "R:10/03/2025|Retenção por órgãos públicos|03/2025|Próprio|100,00|50,00|25,00|0,00|0,00",
                                "R:11/03/2025|77|03/2025|Outro|1,00|2,00|3,00|4,00|5,00"}));
}

// Ficha 15B's columns by the month's PIS/COFINS regime: 1 the
// non-cumulative alone, 2 both, another both with the cumulative empty; no
// regime counts as 1.
TEST_F(Declaracao, RegimeDaFicha15B) {
    host.Banco().Sql(Linha("cdsFicha15B", 1, "Total", "NaoCumulativo", "7") + Linha("cdsFicha15B", 1, "Total", "Cumulativo", "3"));
    struct Caso {
        const char* regime;
        std::vector<std::string> esperado;
    };
    const Caso casos[] = {
        {nullptr, {"C:Discriminação|||Não-Cumulativo|Seq", "L:Total|01|||7,00"}},
        {"1", {"C:Discriminação|||Não-Cumulativo|Seq", "L:Total|01|||7,00"}},
        {"2", {"C:Discriminação||Não-Cumulativo|Cumulativo|Seq", "L:Total|01||7,00|3,00"}},
        {"3", {"C:Discriminação||Não-Cumulativo|Cumulativo|Seq", "L:Total|01||7,00|"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.regime ? c.regime : "sem");
        host.Banco().Sql("DELETE FROM OPCAOLUCROREAL");
        if (c.regime)
            host.Banco().Sql(std::string("INSERT INTO OPCAOLUCROREAL (CODIGOEMPRESA, DATALUCROREAL, APURALUCROREAL, "
                                         "REGIMEAPUPISCOFINS) VALUES (1, '2024-01-01', 1, ") + c.regime + ")");
        const TResultado r = Rodar();
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        const std::vector<std::string> v = Fichas(r);
        EXPECT_EQ(std::vector<std::string>(v.end() - 2, v.end()), c.esperado);
    }
}

// The companies and months of the run: two establishments of a company
// print it once (a month assessed at both once too); a company without an
// assessed month prints nothing; the start after the end fails before any
// band.
TEST_F(Declaracao, EmpresasEMeses) {
    host.Banco().Sql(Linha("cdsFicha07B", 1, "Receita", "Base", "10"));
    Apurado(2, "2025-03-01", "2025-03-31");
    const auto titulos = [](const TResultado& r) {
        int n = 0;
        for (const std::string& t : Fichas(r)) n += t.rfind("V:Ficha", 0) == 0;
        return n;
    };
    const TResultado duas = Rodar({}, "1;2");
    ASSERT_FALSE(duas.Falhou()) << duas.Erro();
    EXPECT_EQ(titulos(duas), 1);
    const TResultado outra = Rodar({}, "5", "2");
    ASSERT_FALSE(outra.Falhou()) << outra.Erro();
    EXPECT_TRUE(outra.Bandas().empty());
    const TResultado invertido = Rodar({{"pDataInicial", "01/04/2025"}, {"pDataFinal", "31/03/2025"}});
    EXPECT_TRUE(invertido.Falhou());
    EXPECT_EQ(invertido.Erro(), "A data inicial deve ser inferior a data final.");
    EXPECT_TRUE(invertido.Bandas().empty());
}

// The break by tax is asked for only with both taxes; another parameter
// changes nothing.
TEST_F(Declaracao, QuebraSoComOsDoisImpostos) {
    TnrwReport rep(host.Plugin().Definicao());
    std::unique_ptr<TnrwBaseDll> inst(host.Plugin().ClassDll()->Create(&rep));
    EXPECT_EQ(inst->Versao(), "[versao: 1.0.0.0]");
    TnpqPowerParam* p = rep.GetParams();
    struct TCaso {
        const char* imposto;
        const char* alterado;
        bool habilitado;
    };
    for (const auto& c : {TCaso{"1", "pTipoImposto", false}, TCaso{"0", "PTIPOIMPOSTO", true},
                          TCaso{"2", "pQuebra", true}, TCaso{"2", "ptipoimposto", false}}) {
        SCOPED_TRACE(std::string(c.imposto) + c.alterado);
        p->SetValues("pTipoImposto", c.imposto);
        inst->DoParamChange(nullptr, p->Param(c.alterado));
        EXPECT_EQ(p->Param("pQuebra")->Enabled(), c.habilitado);
        EXPECT_EQ(p->Param("pQuebra")->Required(), c.habilitado);
    }
}

// The blocks after the fichas: the credits available (rows without a
// type left out, a heading row without indent), the credit proportions and
// the CST proportions in 53, 54, 55 order (an empty one not printed); with
// the writer's SuppressPageEnd no page ends but the break by tax's.
TEST_F(Declaracao, CreditosEProporcoes) {
    host.Banco().Sql(
        "INSERT INTO DP_FISDPGERARLRDACON_LINHAS (TABELA, CODIGOEMPRESA, TIPOIMPOSTO, COMPETENCIA, ORDEM, TIPO, "
        "DATACREDITO, VALORCREDITO, DESCRICAO, VALOR) VALUES "
        "('cdsCreditosDisponiveis', 1, 1, '2025-03-01', 1, 'Créditos do mês', NULL, NULL, NULL, NULL), "
        "('cdsCreditosDisponiveis', 1, 1, '2025-03-01', 2, 'Aquisição', '03/2025', 10, NULL, NULL), "
        "('cdsCreditosDisponiveis', 1, 1, '2025-03-01', 3, '', '03/2025', 99, NULL, NULL), "
        "('cdsProporcao', 1, 1, '2025-03-01', 1, NULL, NULL, NULL, 'Receitas', NULL), "
        "('cdsProporcao', 1, 1, '2025-03-01', 2, NULL, NULL, NULL, 'Tributada', 88), "
        "('cdsProporcaoCst55', 1, 1, '2025-03-01', 1, NULL, NULL, NULL, 'Exportação', 4.35), "
        "('cdsProporcaoCst53', 1, 1, '2025-03-01', 1, NULL, NULL, NULL, 'Demais', NULL), "
        "('cdsProporcaoCst53', 1, 1, '2025-03-01', 2, NULL, NULL, NULL, 'Tributada', 95.654)");
    const std::vector<std::string> esperado = {
        "V:Créditos Disponíveis|", "C:Tipo||Data de Crédito|Valor do Crédito|", "L:Créditos do mês||||",
        "L:    Aquisição|||03/2025|10,00", "V:Proporção dos Créditos|", "C:|||Proporção(%)|", "L:Receitas||||",
        "L:    Tributada||||88,00", "V:Proporção Tributada e Não Tributada - CST 53|", "C:|||Proporção(%)|",
        "V:Demais|", "V:    Tributada|95,65", "V:Proporção Não Tributada e Exportação - CST 55|",
        "C:|||Proporção(%)|", "V:    Exportação|4,35"};
    const auto blocos = [](const TResultado& r) {
        const std::vector<std::string> v = Fichas(r);
        auto i = std::find(v.begin(), v.end(), "V:Créditos Disponíveis|");
        return std::vector<std::string>(i, v.end());
    };
    const TResultado r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(blocos(r), esperado);

    host.Preparar = [](TnrwReport& rep) { rep.SuppressPageEnd = true; };
    const TResultado sem = Rodar();
    ASSERT_FALSE(sem.Falhou()) << sem.Erro();
    EXPECT_EQ(blocos(sem), esperado);
    const std::vector<std::string> f = Fichas(sem);
    EXPECT_EQ(std::count(f.begin(), f.end(), "P"), 0);
    const TResultado quebra = Rodar({{"pTipoImposto", "0"}, {"pQuebra", "1"}});
    ASSERT_FALSE(quebra.Falhou()) << quebra.Erro();
    const std::vector<std::string> q = Fichas(quebra);
    // COFINS on a page of its own; the page end after it opens none.
    EXPECT_EQ(std::count(q.begin(), q.end(), "P"), 1);
}

}  // namespace
