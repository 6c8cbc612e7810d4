// The BA statement: the skeleton's shared behaviour, then its eleven blocks
// in order, the assessment lists' headings and zero omission, the provider's
// amounts read alike under any locale, the page fit of a block and the demo
// run.
#include <gtest/gtest.h>

#include <algorithm>

#include <clocale>
#include <initializer_list>
#include <locale>
#include <string>
#include <utility>
#include <vector>

#include "EsqueletoTeste.h"
#include "SysUtils.h"

using nrwteste::BandasImpressas;
using nrwteste::EsqueletoDeclaracao;
using nrwteste::TBancoTemporario;
using nrwteste::TCasoEsqueleto;
using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

using TCampos = std::initializer_list<std::pair<const char*, rtl::Variant>>;

// The suffix completes the provider's table name, so "QUADRO08" writes to
// DP_FISDPGERARICMSBA_QUADRO08. Company and establishment default to 1; only rows meant for
// another establishment pass them.
void Linha(TBancoTemporario& b, const std::string& tabela, int seq, TCampos campos, int empresa = 1, int estab = 1) {
    nrwteste::LinhaMarco(b, "DP_FISDPGERARICMSBA_" + tabela, seq, campos, empresa, estab);
}

// The one amount fills the accounting value, the base and OUTROSPRODUTOS and leaves the other
// columns at zero. An entry of 1000 for SE is therefore expected as
// 11:SE|1.000,00|1.000,00|0,00|0,00|0,00|1.000,00.
void Entrada(TBancoTemporario& b, int seq, const char* uf, double contabil, int empresa = 1, int estab = 1) {
    Linha(b, "QUADRO08", seq,
          {{"SIGLAESTADO", uf}, {"VALORCONTABIL", contabil}, {"BASECALCULO", contabil}, {"ISENTAS", 0.0},
           {"OUTRAS", 0.0}, {"PETROLEOENERGIA", 0.0}, {"OUTROSPRODUTOS", contabil}},
          empresa, estab);
}

// A line of an assessment list: tipo 1 a heading; valor the provider's text.
// Quadro 14 is the book's too: its lines keep an operation code.
void Operacao(TBancoTemporario& b, const std::string& tabela, int ordem, int tipo, const std::string& descricao,
              const rtl::Variant& valor, int estab = 1) {
    const bool q14 = tabela == "QUADRO14";
    b.Sql("INSERT INTO DP_FISDPGERARICMSBA_" + tabela +
              " (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, ORDEM, TIPOREG, DESCRICAO, VALOR" +
              (q14 ? ", OPERACAO" : "") + ") VALUES (1, :s, '2025-03-01', :o, :t, :d, :v" + (q14 ? ", :c" : "") + ")",
          q14 ? rtl::TVariantArray{estab, ordem, tipo, descricao, valor, 30049 + ordem}
              : rtl::TVariantArray{estab, ordem, tipo, descricao, valor});
}

// The members are set by position, so a new or moved member of the case type has to be matched
// here. The two expected lists differ only in the line of 0,00, which zero omission leaves out.
const TCasoEsqueleto kBA{
    "frIcmsStatementBA",
    "TnFisDPGerarICMSBA",
    "cdsDesenvolve",
    [](TBancoTemporario& b, int empresa, int estab) { Entrada(b, 1, "BA", 100, empresa, estab); },
    11,
    // Every block prints nothing without its rows.
    {},
    [](TBancoTemporario& b) {
        // The heading carries a null amount and the zero comes as the text "0,00", so omission has
        // to judge the value read from the text.
        Operacao(b, "QUADRO13", 1, 1, "Créditos", rtl::Variant());
        Operacao(b, "QUADRO13", 2, 0, "Zerado", "0,00");
        Operacao(b, "QUADRO13", 3, 0, "Presumido", "1.234,56");
    },
    {"pTexto1", "pValor1"},
    // The heading prints in bold above its first detail line.
    {"19:Créditos|", "19:Zerado|0,00", "19:Presumido|1.234,56"},
    {"19:Créditos|", "19:Presumido|1.234,56"},
    [](TBancoTemporario& b, int n) {
        // Amounts start at 1, so none of the n rows is a zero row.
        for (int i = 1; i <= n; ++i) Entrada(b, i, "BA", i);
    },
    // The entries' column header stands again under the new page header.
    {10, 11},
    // Only pQuebra ends a page between establishments.
    false,
};

// The name function replaces the numeric index, so the cases are listed with the suffix BA instead
// of 0.
INSTANTIATE_TEST_SUITE_P(BA, EsqueletoDeclaracao, ::testing::Values(kBA), [](const auto&) { return std::string("BA"); });

class DeclaracaoBA : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so every test starts with its own host and
    // has to insert the rows it prints.
    THostTeste host{"frIcmsStatementBA"};
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz");
    }
    // Several establishments go in one string, separated by semicolons as in "1;2". An omitir of
    // "0" keeps the zero lines and "1" leaves them out. Only the start date is passed; the end of
    // the period has to come from the report.
    TResultado Rodar(const std::string& estab = "1", const char* omitir = "0") {
        return host.Executar({{"pDataInicial", "01/03/2025"}, {"pOmitirValorZerado", omitir}}, "1", estab);
    }
    // The printed bands become strings of the band number and its values, such as
    // 15:Revenda|100,00|20,00|0,00|120,00. The values stand in the order of the names below
    // (pNatureza, pTributadas, pIsentas, pOutras, pTotal for a stock row), so reordering the names
    // changes the expected strings. With comPagina the page comes first, as in 2/12.
    static std::vector<std::string> Bandas(const TResultado& r, bool comPagina = false) {
        auto b = BandasImpressas(r,
                                 {"pTexto", "pCabecalho", "pNatureza", "pTributadas", "pMunicipio", "pUF",
                                  "pVlrContabilNCtr", "pVlrContabilCtr", "pVlrBsCalculoNCtr", "pVlrBsCalculoCtr",
                                  "pIsentas", "pOutras", "pPetEnergia", "pOutrosProd", "pICMSRetido", "pTotal", "pTexto1",
                                  "pValor1", "pCodImpostoDebEst", "pDescrImposto", "pDataVencDebEst", "pValorDebitoEst"},
                                 comPagina);
        // Band 9 is left out of the comparisons, in both forms: "9" without a page and "3/9" with
        // one. The slash in the suffix keeps a band such as 3/19 in the list.
        std::erase_if(b, [](const std::string& s) { return s == "9" || s.ends_with("/9"); });
        return b;
    }
};

// Each block with a row, for two establishments: the second prints only its
// own figures, after the first's.
TEST_F(DeclaracaoBA, ElevenBlocksInTheStatesOrderForEachEstablishment) {
    auto& b = host.Banco();
    b.Estab(1, 2, "Filial");
    Entrada(b, 1, "SE", 1000);
    // Seven different amounts, 1 to 7, make two swapped columns visible in the expected 13:PE
    // line.
    Linha(b, "QUADRO09", 1,
          {{"SIGLAESTADO", "PE"}, {"VLCONTNAOCONTRIB", 1.0}, {"VLCONTCONTRIB", 2.0}, {"BCNAOCONTRIB", 3.0},
           {"BCCONTRIB", 4.0}, {"ISENTAS", 5.0}, {"OUTRAS", 6.0}, {"ICMSRETIDO", 7.0}});
    // The heading row has an amount of its own, yet only its description is expected, as
    // 16:Estoque inicial.
    Linha(b, "QUADRO12", 1, {{"TIPOREG", 1}, {"DESCRNATUREZA", "Estoque inicial"}, {"TRIBUTADAS", 1.0}});
    Linha(b, "QUADRO12", 2,
          {{"TIPOREG", 0}, {"DESCRNATUREZA", "Revenda"}, {"TRIBUTADAS", 100.0}, {"ISENTAS", 20.0}, {"TOTAL", 120.0}});
    struct Lista {
        const char *tabela, *titulo;
    };
    const Lista listas[] = {{"QUADRO13", "Valores Fiscais Dedutíveis"},
                            {"QUADRO14", "Apuração do Imposto"},
                            {"DESENVOLVE", "Apuração Desenvolve"},
                            {"QUADRO15A18", "ICMS Subst. e Importação/Diferimento/Imp. Recolhido"},
                            {"QUADRO19E20", "Crédito Fiscal Acumulado"},
                            {"QUADRO21", "Informações Complementares"}};
    int ordem = 0;
    // Quadro 14's amount is a number (the book's), the other lists' the provider's text.
    for (const Lista& l : listas) {
        // Each list gets its own amount, 1.000,00 for QUADRO13 up to 6.000,00 for QUADRO21, so a
        // list printed from another's dataset would show the wrong figure.
        ++ordem;
        // The table name doubles as the line's description. It is compared as a std::string
        // because comparing two char pointers would compare addresses, not text.
        Operacao(b, l.tabela, 1, 0, l.tabela,
                 std::string(l.tabela) == "QUADRO14" ? rtl::Variant(ordem * 1000.0)
                                                     : rtl::Variant(rtl::IntToStr(ordem) + ".000,00"));
    }
    Linha(b, "CSDMA", 1, {{"TIPOREG", 1}, {"NOMEMUNIC", "Entradas"}});
    Linha(b, "CSDMA", 2, {{"NOMEMUNIC", "Salvador"}, {"BASECALCULO", 50.0}, {"ISENTAS", 1.0}, {"OUTRAS", 2.0}});
    Linha(b, "RECOLHER", 1,
          {{"CODIGOIMPOSTO", 806}, {"VARIACAOIMPOSTO", 0}, {"DESCRICAO", "ICMS normal"},
           {"DATAVENCIMENTO", "2025-04-09"}, {"VALOR", 730.5}});
    // The second establishment gets this row alone. Its ten other blocks must stay silent, and
    // none of the first one's figures may come again.
    Linha(b, "RECOLHER", 1,
          {{"CODIGOIMPOSTO", 1145}, {"VARIACAOIMPOSTO", 2}, {"DESCRICAO", "Antecipação"},
           {"DATAVENCIMENTO", "2025-04-25"}, {"VALOR", 12.0}},
          1, 2);
    auto r = Rodar("1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> esperado{
        // The first block opens without a spacer.
        "17:Entradas de Mercadorias, Bens e/ou Aquisições de Serviços", "22", "10",
        "11:SE|1.000,00|1.000,00|0,00|0,00|0,00|1.000,00",
        "22", "17:Saídas de Mercadorias e/ou Prestações de Serviços", "22", "12",
        "13:PE|1,00|2,00|3,00|4,00|5,00|6,00|7,00",
        "22", "17:Demonstrativo de Estoque", "22", "14", "16:Estoque inicial", "15:Revenda|100,00|20,00|0,00|120,00",
    };
    // The count starts again so that the expected amounts follow the same order as the inserted
    // ones. It rises once per list, when the inner list of strings is built.
    ordem = 0;
    // A list closes with a spacer and the next block opens with its own, so two bands 22 in a row
    // are expected between them.
    for (const Lista& l : listas)
        for (const std::string& s : {std::string("22"), "17:" + std::string(l.titulo), std::string("18"),
                                     std::string("19:") + l.tabela + "|" + rtl::IntToStr(++ordem) + ".000,00",
                                     std::string("22")})
            esperado.push_back(s);
    for (const char* s : {"22", "17:Cédula Suplementar de Declaração e Apuração Mensal do ICMS", "22", "23",
                          "16:Entradas", "24:Salvador|50,00|1,00|2,00", "22", "17:ICMS a Recolher", "22", "20",
                          "21:806 - 0|ICMS normal|09/04/2025|730,50",
                          // The second establishment: its one block.
                          "22", "17:ICMS a Recolher", "22", "20", "21:1145 - 2|Antecipação|25/04/2025|12,00"})
        esperado.push_back(s);
    const auto bandas = Bandas(r);
    EXPECT_EQ(bandas, esperado);
    // The run was given 01/03/2025 alone, so this end date shows that the report works out the
    // last day of the month itself.
    EXPECT_EQ(r.Bandas().front()->Var("pDataFinal"), "31/03/2025");
}

// Headings of an assessment list print only, in bold, above a printed detail
// line; a list whose detail lines are all left out prints one spacer.
TEST_F(DeclaracaoBA, AssessmentHeadingsStandOnlyAbovePrintedDetailLines) {
    auto& b = host.Banco();
    // The lines cover a heading followed by another heading, one with a non-zero detail line, one
    // whose only detail line is zero, and one at the end of the list.
    Operacao(b, "QUADRO13", 1, 1, "Sem detalhe", rtl::Variant());
    Operacao(b, "QUADRO13", 2, 1, "Créditos", rtl::Variant());
    Operacao(b, "QUADRO13", 3, 0, "Presumido", "10,00");
    Operacao(b, "QUADRO13", 4, 0, "Energia", "0,00");
    Operacao(b, "QUADRO13", 5, 1, "Outras", rtl::Variant());
    Operacao(b, "QUADRO13", 6, 0, "Esporte", "0,00");
    Operacao(b, "QUADRO13", 7, 1, "No fim", rtl::Variant());
    Operacao(b, "QUADRO21", 1, 1, "Informações", rtl::Variant());
    // A zero written as "0" and a null amount both count as zero under omission, so this list
    // loses all its detail lines, and its heading with them.
    Operacao(b, "QUADRO21", 2, 0, "Zerada", "0");
    Operacao(b, "QUADRO21", 3, 0, "Sem valor", rtl::Variant());
    const std::vector<std::string> titulo{"22", "17:Valores Fiscais Dedutíveis", "18"};
    struct Caso {
        const char* omitir;
        std::vector<std::string> bandas;
    };
    // "Sem detalhe" and "No fim" have no detail line below them and are expected in neither run.
    // "Outras" depends on the setting: with "0" it prints above "Esporte", after a spacer that
    // parts it from the group before; with "1" its only detail line is gone and so is the heading.
    const Caso casos[] = {
        {"0",
         {"22", "17:Valores Fiscais Dedutíveis", "18", "19:Créditos|", "19:Presumido|10,00", "19:Energia|0,00", "22",
          "19:Outras|", "19:Esporte|0,00", "22",
          // A null value prints empty.
          "22", "17:Informações Complementares", "18", "19:Informações|", "19:Zerada|0,00", "19:Sem valor|", "22"}},
        {"1",
         {"22", "17:Valores Fiscais Dedutíveis", "18", "19:Créditos|", "19:Presumido|10,00", "22",
          // Nothing but the closing spacer.
          "22"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.omitir);
        auto r = Rodar("1", c.omitir);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Bandas(r), c.bandas);
        if (c.omitir[0] == '0') {
            EXPECT_TRUE(nrwteste::ImpressoNegrito(r, "Créditos"));
            EXPECT_FALSE(nrwteste::ImpressoNegrito(r, "Presumido"));
        }
    }
}

// The provider writes its amounts with thousands points and the decimal
// comma: they read alike whatever the machine's locale says of numbers.
TEST_F(DeclaracaoBA, ProviderAmountsReadTheSameUnderAPointDecimalLocale) {
    struct Caso {
        const char* texto;
        const char* impresso;
    };
    // A plain point-decimal reading of "1.234,56" would stop at the comma and give 1.234. The
    // other cases cover several thousands points, a negative amount, text that is no number, an
    // empty text, and rounding to cents: 0,004 falls to 0,00 and 12,345 rises to 12,35.
    const Caso casos[] = {{"1.234,56", "1.234,56"}, {"12.345.678,9", "12.345.678,90"}, {"-1.000,5", "-1.000,50"},
                          {"0,004", "0,00"},        {"abc", "0,00"},                  {"", "0,00"},
                          {"12,345", "12,35"}};
    int ordem = 0;
    // The text is also the line's description, so a wrong line names its own case, as in
    // 19:abc|0,00.
    for (const Caso& c : casos) Operacao(host.Banco(), "QUADRO13", ++ordem, 0, c.texto, c.texto);
    // The name is copied because the pointer from setlocale may be overwritten by the next call.
    const std::string antes = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
    // The C and the C++ locale are both set, since number reading may go through either. This call
    // also sets the C locale, so the decimal point is checked only after it.
    const std::locale global = std::locale::global(std::locale::classic());
    ASSERT_EQ(std::localeconv()->decimal_point[0], '.');
    auto r = Rodar();
    // Both locales belong to the whole process and are put back before the result is asserted,
    // because a failed ASSERT leaves the test at once. The C locale comes last, as
    // std::locale::global can change it too.
    std::locale::global(global);
    std::setlocale(LC_ALL, antes.c_str());
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> linhas;
    // Only band 19 holds the list's lines; the title, header and spacers are passed over.
    for (const auto& s : BandasImpressas(r, {"pTexto1", "pValor1"}))
        if (s.rfind("19:", 0) == 0) linhas.push_back(s);
    std::vector<std::string> esperado;
    for (const Caso& c : casos) esperado.push_back(std::string("19:") + c.texto + "|" + c.impresso);
    EXPECT_EQ(linhas, esperado);
}

// The stock's headings go with their amounts under zero omission.
TEST_F(DeclaracaoBA, StockZeroOmissionDropsHeadingsWithoutAmounts) {
    auto& b = host.Banco();
    // A stock heading is judged by its own amounts. This one has none and goes under omission
    // although "Revenda" prints below it, while "Estoque final" stays for its 1.0 although its
    // only detail line is dropped. The assessment lists work the other way, by the detail lines
    // that follow.
    Linha(b, "QUADRO12", 1, {{"TIPOREG", 1}, {"DESCRNATUREZA", "Estoque inicial"}});
    Linha(b, "QUADRO12", 2, {{"TIPOREG", 0}, {"DESCRNATUREZA", "Revenda"}, {"TRIBUTADAS", 100.0}, {"TOTAL", 100.0}});
    Linha(b, "QUADRO12", 3, {{"TIPOREG", 1}, {"DESCRNATUREZA", "Estoque final"}, {"OUTRAS", 1.0}});
    Linha(b, "QUADRO12", 4, {{"TIPOREG", 0}, {"DESCRNATUREZA", "Consumo"}});
    for (const char* omitir : {"0", "1"}) {
        SCOPED_TRACE(omitir);
        auto r = Rodar("1", omitir);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> esperado{"22", "17:Demonstrativo de Estoque", "22", "14"};
        if (omitir[0] == '0') esperado.push_back("16:Estoque inicial");
        esperado.push_back("15:Revenda|100,00|0,00|0,00|100,00");
        esperado.push_back("16:Estoque final");
        if (omitir[0] == '0') esperado.push_back("15:Consumo|0,00|0,00|0,00|0,00");
        EXPECT_EQ(Bandas(r), esperado);
    }
}

// A day inside the month prints that month, as its first day does.
TEST_F(DeclaracaoBA, AnyDayOfTheMonthPrintsItsMonth) {
    Linha(host.Banco(), "QUADRO12", 1, {{"TIPOREG", 0}, {"DESCRNATUREZA", "Revenda"}, {"TRIBUTADAS", 100.0}, {"TOTAL", 100.0}});
    const auto primeiro = Bandas(Rodar());
    auto r = host.Executar({{"pDataInicial", "17/03/2025"}, {"pOmitirValorZerado", "0"}}, "1", "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Bandas(r), primeiro);
    // Two empty runs would be equal as well, so the row itself has to be found.
    EXPECT_NE(std::find(primeiro.begin(), primeiro.end(), "15:Revenda|100,00|0,00|0,00|100,00"), primeiro.end());
}

// However long the entries run, the exits' title, spacer, header and first
// row stand together on one page, and a page that opens between two blocks
// repeats no column header.
TEST_F(DeclaracaoBA, ABlockNearThePageFootStartsOnANewPage) {
    auto& b = host.Banco();
    // One exits row is enough: the test needs the title, spacer, header and first row.
    Linha(b, "QUADRO09", 1, {{"SIGLAESTADO", "PE"}, {"VLCONTCONTRIB", 2.0}});
    bool novaPagina = false;
    // Each further entry moves the exits' opening one row down, so the range carries it across the
    // foot of a page. If band heights or the page size change, the range may have to move too.
    for (int n = 66; n <= 80; ++n) {
        SCOPED_TRACE(n);
        b.Sql("DELETE FROM DP_FISDPGERARICMSBA_QUADRO08");
        for (int i = 1; i <= n; ++i) Entrada(b, i, "BA", i);
        auto r = Rodar();
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        const auto bandas = Bandas(r, true);
        // The bands carry their page before the slash, so "2/12" gives 2.
        const auto pagina = [](const std::string& s) { return std::stoi(s.substr(0, s.find('/'))); };
        std::size_t titulo = 0;
        while (titulo < bandas.size() && bandas[titulo].find("/17:Saídas") == std::string::npos) ++titulo;
        // Up to three bands past the title are read below, so they must exist; this also fails
        // when the title was not found.
        ASSERT_LT(titulo + 3, bandas.size());
        // From the title the spacer stands at +1, the column header, band 12, at +2 and the first
        // row at +3. Title and header must share a page, and so must title and row.
        EXPECT_EQ(bandas[titulo + 2], std::to_string(pagina(bandas[titulo])) + "/12");
        EXPECT_EQ(pagina(bandas[titulo + 3]), pagina(bandas[titulo]));
        // The title opens its page: no header of the entries before it.
        if (pagina(bandas[titulo]) > pagina(bandas[titulo - 1])) novaPagina = true;
        for (std::size_t i = 1; i < bandas.size(); ++i) {
            // A page that starts with the entries' header must go on with an entry: for
            // "2/11:BA|..." the three characters after the slash are "11:". A header with anything
            // else below it was repeated for no row.
            if (pagina(bandas[i]) != pagina(bandas[i - 1]) && bandas[i].ends_with("/10")) {
                EXPECT_EQ(bandas.at(i + 1).substr(bandas[i + 1].find('/') + 1, 3), "11:");
            }
        }
    }
    // Without one run in which the title moved to a new page, the checks above would pass without
    // having met the case they are for.
    EXPECT_TRUE(novaPagina);
}

// Only the presence of each text is checked, not its order. The last three are row values, not
// titles, so a block with a title but no rows is noticed; "806 - 0" is a tax code joined with its
// variation.
TEST_F(DeclaracaoBA, TheDemoStatementOfMarchFillsEveryBlock) {
    const std::string t = nrwteste::TextoDemo("frIcmsStatementBA", "16", "01/03/2025");
    for (const char* s : {"Entradas de Mercadorias", "Saídas de Mercadorias", "Demonstrativo de Estoque",
                          "Valores Fiscais Dedutíveis", "Apuração do Imposto", "Apuração Desenvolve",
                          "ICMS Subst. e Importação", "Crédito Fiscal Acumulado", "Informações Complementares",
                          "Cédula Suplementar", "ICMS a Recolher", "Feira de Santana", "806 - 0", "1.373,22"})
        EXPECT_NE(t.find(s), std::string::npos) << s;
}

}  // namespace
