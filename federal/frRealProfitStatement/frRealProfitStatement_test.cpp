// The real-profit PIS/COFINS statement on a small fixture: company 1 with
// establishments 1 and 2, March 2025 assessed for tax type 32, the
// provider's result rows written by each case.
#include <gtest/gtest.h>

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

}  // namespace
