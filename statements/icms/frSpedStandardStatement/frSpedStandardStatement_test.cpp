// The SPED standard statement: each block's columns come from its dataset's
// fields, the summaries of totals end with the sums of their last three
// amounts, and every establishment prints its own summaries, E registers and
// the 1920 registers of each of its sub-assessments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeclaracaoTeste.h"

using nrwteste::BandasImpressas;
using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

// Company 1 with two establishments. Resumo and Registro write their rows with the fixed period
// 2025-03-01, which is why every test asks for a day in March 2025.
class DemonstrativoSPED : public ::testing::Test {
protected:
    THostTeste host{"frSpedStandardStatement"};
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz");
        // The branch gets a CNPJ of its own so that the page headers of the two establishments can
        // be told apart.
        b.Estab(1, 2, "Filial", "SP", 2, "12.345.678/0002-71");
    }
    // The CST is fixed at 000. Rows with lado "S" come out in the summary of exits, and ordem
    // numbers the rows within it.
    void Resumo(int estab, const char* lado, int ordem, int cfop, double aliq, double opr, double base, double icms) {
        host.Banco().Sql("INSERT INTO DP_SPEDPADRAO_RESUMO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, LADO, ORDEM, CST, CFOP, "
                         "ALIQUOTA, VALOROPERACAO, BASECALCULO, VALORICMS) VALUES (1, :e, '2025-03-01', :l, :o, '000', :c, "
                         ":a, :v, :b, :i)",
                         {estab, lado, ordem, cfop, aliq, opr, base, icms});
    }
    // Only a register with a due date, such as E116, passes vencimento; the others leave the
    // Variant empty. A row with sub "3" and reg "1925" prints on the page of sub-assessment 3.
    void Registro(int estab, const char* sub, const char* reg, int ordem, const char* codigo, const char* descricao,
                  double valor, const rtl::Variant& vencimento = rtl::Variant()) {
        host.Banco().Sql("INSERT INTO DP_SPEDPADRAO_REGISTRO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, INDSUBAPURACAO, "
                         "REGISTRO, ORDEM, CODIGO, DESCRICAO, VALOR, DATAVENCIMENTO) VALUES (1, :e, '2025-03-01', :s, :r, "
                         ":o, :c, :d, :v, :dv)",
                         {estab, sub, reg, ordem, codigo, descricao, valor, vencimento});
    }
    // The statement loops over this table, so a Registro row with an indicator prints only if the
    // indicator is registered here too.
    void SubApuracao(int estab, const char* indicador, const char* descricao) {
        host.Banco().Sql("INSERT INTO INDSUBAPURACAOEMPRESA (CODIGOEMPRESA, CODIGOESTAB, INDICADOR, DESCRICAOCOMPLEMENTAR) "
                         "VALUES (1, :e, :i, :d)",
                         {estab, indicador, descricao});
    }
    // Writes each band as page/band:values, with the values joined by a bar. RValor4 is not in the
    // list, so a summary row shows the operation amount and then the tax, without the base between
    // them; the base is checked only through RTotal1.
    static std::vector<std::string> Bandas(const TResultado& r) {
        return BandasImpressas(r,
                               {"RTexto", "RTextoSub", "CTexto0", "CTexto1", "CTexto2", "CTexto3", "RValor0", "RValor1",
                                "RValor2", "RValor3", "RValor5", "RTextoTotal", "RTotal0", "RTotal1", "RTotal2"},
                               true);
    }
};

// Establishment 1 has exits, two E registers and two sub-assessments; establishment 2 has a single
// E110 row, so anything else on its page would have leaked from the first.
TEST_F(DemonstrativoSPED, EachEstablishmentPrintsItsSummariesRegistersAndSubAssessments) {
    Resumo(1, "S", 1, 5102, 18, 1000, 1000, 180);
    // The base (400) differs from the operation amount (500), so the three totals 1.500,00,
    // 1.400,00 and 228,00 are all distinct and a swapped column would show.
    Resumo(1, "S", 2, 6102, 12, 500, 400, 48);
    Registro(1, "", "E110", 1, "02", "VL_TOT_DEBITOS", 228);
    Registro(1, "", "E116", 1, "000", "", 228, rtl::Variant::FromDate(rtl::EncodeDate(2025, 4, 10)));
    SubApuracao(1, "3", "Incentivo A");
    SubApuracao(1, "4", "Incentivo B");
    // The two sub-assessments get different registers, so a provider loaded with the wrong
    // indicator would print the wrong block.
    Registro(1, "3", "1925", 1, "SP99", "Valor declaratório", 12.5);
    Registro(1, "4", "1920", 1, "01", "VL_TOT_TRANSF_DEBITOS_OA", 40);
    Registro(2, "", "E110", 1, "02", "VL_TOT_DEBITOS", 7);
    // A day in the middle of the month is given on purpose: the titles must still read 03/2025.
    auto r = host.Executar({{"pCompetInicial", "15/03/2025"}}, "1", "1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const std::string titulo = "18:DEMONSTRATIVO SPED PADRÃO - ICMS PRÓPRIO - PERÍODO: 03/2025";
    // Blocks without rows leave no band at all, not even a heading, so E111 and E115 are absent
    // between E110 and E116. Page numbers run on across establishments: the second one starts at
    // page 5.
    EXPECT_EQ(Bandas(r),
              (std::vector<std::string>{
                  // Exits: no entries nor adjustments, so the entries page is empty.
                  "1/" + titulo, "1/13",
                  "1/12:RESUMO TOTAIS DOS DOCUMENTOS DE SAÍDAS DE MERCADORIAS E PRESTAÇÃO DE SERVIÇOS",
                  "1/9:CST|CFOP|Alíquota|Valor da Operação", "1/10:000|5.102|18,00|1.000,00|180,00",
                  "1/10:000|6.102|12,00|500,00|48,00", "1/12:", "1/11:Total|1.500,00|1.400,00|228,00",
                  "2/" + titulo, "2/13", "2/12:REGISTROS FISCAIS DA APURAÇÃO DO ICMS - OPERAÇÕES PRÓPRIAS - E110",
                  "2/17:Campo|Descrição|Valor", "2/16:02|VL_TOT_DEBITOS|228,00", "2/13",
                  "2/12:OBRIGAÇÕES DO ICMS PRÓPRIO RECOLHIDO OU A RECOLHER - E116",
                  "2/17:Código da Obrigação|Valor|Vencimento", "2/16:000|228,00|10/04/2025",
                  "3/12:DEMONSTRATIVO SPED PADRÃO - SUB-APURAÇÃO (3) - PERÍODO: 03/2025", "3/12:Incentivo A", "3/13",
                  "3/12:VALORES DECLARATÓRIOS - 1925",
                  // 1925: code, description, value.
                  "3/17:Código|Descrição|Valor", "3/16:SP99|Valor declaratório|12,50",
                  "4/12:DEMONSTRATIVO SPED PADRÃO - SUB-APURAÇÃO (4) - PERÍODO: 03/2025", "4/12:Incentivo B", "4/13",
                  "4/12:SUB-APURAÇÃO DO ICMS - 1920", "4/17:Campo|Descrição|Valor",
                  "4/16:01|VL_TOT_TRANSF_DEBITOS_OA|40,00",
                  // The second establishment: its own provider, no sub-assessment.
                  "5/" + titulo, "5/13", "5/12:REGISTROS FISCAIS DA APURAÇÃO DO ICMS - OPERAÇÕES PRÓPRIAS - E110",
                  "5/17:Campo|Descrição|Valor", "5/16:02|VL_TOT_DEBITOS|7,00"}));
    // Each establishment's page header shows its own registrations.
    std::vector<std::string> cnpj;
    // Bands are recorded for every pass of the report. Keeping those of the last band's pass
    // counts each page header, band 1, once.
    for (const auto* b : r.Bandas())
        if (b->banda == 1 && b->passada == r.Bandas().back()->passada)
            for (const auto& [nome, valor] : b->variaveis)
                if (nome == "pInscrFederal") cnpj.push_back(std::to_string(b->pagina) + ":" + valor);
    // The first header belongs to establishment 1 and the last, on page 5, to establishment 2.
    EXPECT_EQ(cnpj.front(), "1:CNPJ: 12.345.678/0001-90");
    EXPECT_EQ(cnpj.back(), "5:CNPJ: 12.345.678/0002-71");
}

// The sub-assessments by their indicators, whatever order they were
// registered in, each with its own provider's registers.
TEST_F(DemonstrativoSPED, SubAssessmentsInTheOrderOfTheirIndicators) {
    // Registered in descending order, so printing them in insertion order would fail the test.
    // Each amount is ten times its indicator, 30 for "3", which ties a register row to its
    // sub-assessment.
    for (const char* indicador : {"5", "4", "3"}) {
        // The temporary string lives until the end of the full expression, so c_str() stays valid
        // throughout the call.
        SubApuracao(1, indicador, (std::string("Incentivo ") + indicador).c_str());
        Registro(1, indicador, "1920", 1, "01", "VL_TOT_TRANSF_DEBITOS_OA", 10.0 * std::stoi(indicador));
    }
    auto r = host.Executar({{"pCompetInicial", "01/03/2025"}}, "1", "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> sub;
    // Keeps the two heading lines and the register rows. Band 16 also serves the E registers, but
    // none is inserted here, so only 1920 rows pass.
    for (const std::string& b : Bandas(r))
        if (b.find("/12:DEMONSTRATIVO SPED PADRÃO - SUB") != std::string::npos || b.find("/12:Incentivo") != std::string::npos ||
            b.find("/16:") != std::string::npos)
            sub.push_back(b);
    // The pages count from 1 because the own-operations groups before them have no rows and take
    // no page.
    const std::string sub03 = "12:DEMONSTRATIVO SPED PADRÃO - SUB-APURAÇÃO (";
    EXPECT_EQ(sub, (std::vector<std::string>{"1/" + sub03 + "3) - PERÍODO: 03/2025", "1/12:Incentivo 3",
                                             "1/16:01|VL_TOT_TRANSF_DEBITOS_OA|30,00",
                                             "2/" + sub03 + "4) - PERÍODO: 03/2025", "2/12:Incentivo 4",
                                             "2/16:01|VL_TOT_TRANSF_DEBITOS_OA|40,00",
                                             "3/" + sub03 + "5) - PERÍODO: 03/2025", "3/12:Incentivo 5",
                                             "3/16:01|VL_TOT_TRANSF_DEBITOS_OA|50,00"}));
}

// Establishment 99 is not among those SetUp creates: the run must succeed and still print none of
// the watched bands.
TEST_F(DemonstrativoSPED, AnEmptyCursorPrintsNothing) {
    auto r = host.Executar({{"pCompetInicial", "01/03/2025"}}, "1", "99");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_TRUE(Bandas(r).empty());
}

}  // namespace
