// What the PB and RN statements share, run on both: the form of an
// assessment line, the bold rows by CFOP, a CFOP block over a page with its
// header repeated, state debits without dates and the month of any day.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "DeclaracaoTeste.h"
#include "RegistroApuracaoTeste.h"

namespace nrwteste {
namespace {

struct TCasoRegistro {
    const char* Plugin;
    std::string UF;
    // A credit line of Seq 3 "Outros créditos" worth 7, and the texts it prints.
    std::function<void(TBancoTemporario&)> Credito;
    std::string TextoCredito;
    // The provider's kind of a row by CFOP printed bold, and one printed plain.
    int TipoNegrito, TipoPlano;
};

void PrintTo(const TCasoRegistro& c, std::ostream* os) { *os << c.Plugin; }

const TCasoRegistro kCasos[] = {
    {"frIcmsStatementPB", "PB", [](TBancoTemporario& b) { LinhaPB(b, "C", 1, 3, "Outros créditos", 7); },
     "14:03.Outros créditos|7,00", 2, 1},
    {"frIcmsStatementRN", "RN", [](TBancoTemporario& b) { LinhaRN(b, "C", 1, "Outros créditos", 7); },
     "14:Outros créditos|7,00", 1, 2},
};

class RegistroApuracao : public TDeclaracaoMarco, public ::testing::WithParamInterface<TCasoRegistro> {
protected:
    RegistroApuracao() : TDeclaracaoMarco(GetParam().Plugin) {}
};

// PB numbers a line "03." with no blank before its description; RN prints
// the description alone.
TEST_P(RegistroApuracao, AnAssessmentLineAsTheStatePrintsIt) {
    GetParam().Credito(host.Banco());
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto bandas = BandasImpressas(r, {"pTexto1", "pValor1"});
    EXPECT_NE(std::find(bandas.begin(), bandas.end(), GetParam().TextoCredito), bandas.end())
        << ::testing::PrintToString(bandas);
}

// A row of the state's bold kind prints its values bold, the next one plain.
TEST_P(RegistroApuracao, RowsByCFOPBoldByTheirKind) {
    auto& b = host.Banco();
    MovimentoCFOP(b, GetParam().UF, "E", 1, "1102", {11}, GetParam().TipoNegrito);
    MovimentoCFOP(b, GetParam().UF, "E", 2, "1403", {22}, GetParam().TipoPlano);
    MovimentoCFOP(b, GetParam().UF, "E", 3, "2102", {33}, GetParam().TipoNegrito);
    MovimentoCFOP(b, GetParam().UF, "E", 4, "2403", {44});
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_TRUE(ImpressoNegrito(r, "11,00"));
    EXPECT_FALSE(ImpressoNegrito(r, "22,00"));
    EXPECT_TRUE(ImpressoNegrito(r, "33,00"));
    EXPECT_FALSE(ImpressoNegrito(r, "44,00"));
}

// Entries over a page: the new page shows the CFOP column header under its
// page header, then the rows go on; the assessment after them has its own.
TEST_P(RegistroApuracao, EntriesOverAPageRepeatTheColumnHeader) {
    for (int i = 1; i <= 120; ++i) MovimentoCFOP(host.Banco(), GetParam().UF, "E", i, "1102", {double(i)});
    GetParam().Credito(host.Banco());
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    ASSERT_EQ(r.Rep().PaginasImpressas(), 2);
    std::vector<int> pagina2;
    for (const auto* item : r.Bandas())
        if (item->pagina == 2 && item->banda != 1 && item->banda != 9 && pagina2.size() < 3)
            pagina2.push_back(item->banda);
    EXPECT_EQ(pagina2, (std::vector<int>{10, 11, 11}));
}

// A debit without its assessed period prints the dates empty, not as the
// day zero.
TEST_P(RegistroApuracao, AStateDebitWithoutDatesPrintsThemEmpty) {
    DebitoEstadual(host.Banco(), GetParam().UF, 1, 9, 1, false);
    DebitoEstadual(host.Banco(), GetParam().UF, 2, 8);
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> linhas;
    for (const auto& s : BandasImpressas(r, {"pDataInicialDebEst", "pDataFinalDebEst", "pDataVencDebEst",
                                             "pCodImpostoDebEst", "pValorDebitoEst"}))
        if (s.rfind("19:", 0) == 0) linhas.push_back(s);
    EXPECT_EQ(linhas, (std::vector<std::string>{"19:|||1120|9,00", "19:01/03/2025|31/03/2025|15/04/2025|1120|8,00"}));
}

// The provider takes the month of the day the user gives, not that day alone.
TEST_P(RegistroApuracao, ADayInsideTheMonthPrintsTheWholeMonth) {
    MovimentoCFOP(host.Banco(), GetParam().UF, "E", 1, "1102", {10});
    auto r = host.Executar({{"pDataInicial", "15/03/2025"}}, "1", "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto bandas = BandasImpressas(r, {"pCFOP"});
    EXPECT_NE(std::find(bandas.begin(), bandas.end(), "11:1102"), bandas.end()) << ::testing::PrintToString(bandas);
    EXPECT_EQ(r.Bandas().front()->Var("pDataFinal"), "31/03/2025");
}

INSTANTIATE_TEST_SUITE_P(PBRN, RegistroApuracao, ::testing::ValuesIn(kCasos),
                         [](const auto& i) { return std::string(i.param.Plugin).substr(15); });

}  // namespace
}  // namespace nrwteste
