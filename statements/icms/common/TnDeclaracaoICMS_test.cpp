// The frame's conventions, run on each built statement: the empty run, the
// page end between establishments, the total line after a block's last line,
// a block that runs onto a new page, and the statement's rule on zero values.
// Then the declared block and the period loop, and how the run's provider
// gets its parameters, on statements of the test's own run in the process.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AoSair.h"
#include "Exception.h"
#include "DeclaracaoTeste.h"
#include "Nutilform.h"
#include "Schema.h"
#include "TnDeclaracaoICMS.h"
#include "TnrwReport.h"

using nrwteste::BandasImpressas;
using nrwteste::LinhaBloco;
using nrwteste::TBancoTemporario;
using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

// The fields are filled by position in kCasos, so a new one must go in at the same place in each
// entry. Both ends of an expectation sit here: what is inserted, and the band texts that must come
// out.
struct TCaso {
    const char* Plugin;
    const char* Tabela;  // the provider's result table
    // Fills one table block of the establishment with n lines (amounts i * 10).
    std::function<void(TBancoTemporario&, int estab, int n)> Bloco;
    // Compared as the text before the colon of a printed band: 14 matches "14:TOTAL:|30,00|0,00"
    // and nothing of band 1 or 140.
    int BandaLinha;
    // The order of these names is the order of the values in Total, so changing one means changing
    // the other.
    std::vector<std::string> Vars;  // of the line band
    // With two lines of 10 and 20 the summed column reads 30,00, and the columns filled with zeros
    // read 0,00.
    std::string Total;              // the total line of two lines
    // The first bands of the page a long block runs onto.
    std::vector<int> NovaPagina;
    // A line whose amounts are all zero, and what of it prints.
    std::function<void(TBancoTemporario&)> Zerada;
    std::vector<std::string> ZeradaImpressa;
    // The column headers print in the line band (with captions for values).
    bool CabecalhoNaLinha;
    // The statement has the zero omission parameter (and ignores it).
    bool TemOmitir;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of TCaso. Without
// it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const TCaso& c, std::ostream* os) { *os << c.Plugin; }

// The rows are dated 2025-03-01 because Rodar asks for the month of 01/03/2025; data of another
// month would not belong to the period the tests print.
const TCaso kCasos[] = {
    {"frIcmsStatementRSNormal", "DP_FISDPGERARICMSRS_BLOCO",
     [](TBancoTemporario& b, int estab, int n) {
         // Only Entradas carries amounts, so the total line shows one summed column and one that
         // stays at zero. The numbered SiglaEstado keeps the lines distinct even with 120 of them.
         for (int i = 1; i <= n; ++i)
             LinhaBloco(b, "DP_FISDPGERARICMSRS_BLOCO", estab, "2025-03-01", "cdsAnexoXI", i,
                        {{"SiglaEstado", "U" + std::to_string(i)}, {"Entradas", 10.0 * i}, {"Saidas", 0.0}});
     },
     14, {"RTexto", "RValor1", "RValor2"}, "14:TOTAL:|30,00|0,00",
     // The page header's own column band, and the lines run on.
     {9, 14, 14},
     // A quadro prints no value of zero or less, whatever the parameters.
     [](TBancoTemporario& b) {
         // Three rows, one on each side of the rule: 5, 0 and -1. Only the first may appear in
         // ZeradaImpressa, as "12:1|Débito|5,00" under its captions.
         LinhaBloco(b, "DP_FISDPGERARICMSRS_BLOCO", 1, "2025-03-01", "cdsQuadroB", 1,
                    {{"Seq", 1}, {"Descr", "Débito"}, {"Valor", 5.0}});
         LinhaBloco(b, "DP_FISDPGERARICMSRS_BLOCO", 1, "2025-03-01", "cdsQuadroB", 2,
                    {{"Seq", 2}, {"Descr", "Zero"}, {"Valor", 0.0}});
         LinhaBloco(b, "DP_FISDPGERARICMSRS_BLOCO", 1, "2025-03-01", "cdsQuadroB", 3,
                    {{"Seq", 3}, {"Descr", "Negativo"}, {"Valor", -1.0}});
     },
     {"10:Quadro B|Apuração do ICMS", "12:Seq.|Descrição|Valor", "12:1|Débito|5,00"}, true, false},
    {"frIcmsStatementRJ", "DP_FISDPGERARICMSRJ_BLOCO",
     [](TBancoTemporario& b, int estab, int n) {
         // The code grows with i, from 1101 up to 1220 for the 120 lines of the long block, so no
         // two rows share a CodigoCFOP and each can print as a line of its own.
         for (int i = 1; i <= n; ++i)
             LinhaBloco(b, "DP_FISDPGERARICMSRJ_BLOCO", estab, "2025-03-01", "cdsOperInternaEntrada", i,
                        {{"CodigoCFOP", 1100 + i}, {"ValorContabil", 10.0 * i}, {"BaseCalculo", 0.0},
                         {"ValorImposto", 0.0}, {"Isentas", 0.0}, {"Outras", 0.0}});
     },
     12, {"pValor1", "pValor2", "pValor3", "pValor4", "pValor5", "pValor6"}, "12:TOTAL|30,00|0,00|0,00|0,00|0,00",
     // The section heading, the block title and its column headers again.
     {10, 9, 15, 10, 11, 12},
     // No line is left out: a zero prints as one.
     [](TBancoTemporario& b) {
         // This block is inserted first but expected last: the print order is the statement's, not
         // that of the rows. The two blocks also write a zero differently, "0" here and "0,00" in
         // the compensation.
         LinhaBloco(b, "DP_FISDPGERARICMSRJ_BLOCO", 1, "2025-03-01", "cdsApuracaoSaldos", 1,
                    {{"Descricao", "Saldo"}, {"Valor", 0.0}});
         LinhaBloco(b, "DP_FISDPGERARICMSRJ_BLOCO", 1, "2025-03-01", "cdsCompensacaoProprio", 1,
                    {{"Descricao", "Compensado"}, {"Valor", 0.0}});
     },
     {"10:", "9:SALDO CREDOR EXPORTAÇÃO", "15", "10:Compensação do Próprio", "26", "27:Compensado|0,00|", "10:",
      "10:Apuração dos Saldos", "32", "33:Saldo|0", "10:"},
     false, true},
};

class FrameDeclaracao : public ::testing::TestWithParam<TCaso> {
protected:
    // GetParam() may be used in a member initializer because GoogleTest sets the parameter before
    // it constructs the fixture. Each test gets a fixture, and so a host, of its own.
    THostTeste host{GetParam().Plugin};
    // Establishments 1 and 2 are the ones that exist; code 99, used for the empty run, must stay
    // unregistered.
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz");
        b.Estab(1, 2, "Filial");
    }
    // The parameters in extra follow pDataInicial, and estab is a list of codes separated by
    // semicolons, such as "1;2".
    TResultado Rodar(const std::string& estab, std::vector<std::pair<std::string, std::string>> extra = {}) {
        std::vector<std::pair<std::string, std::string>> p = {{"pDataInicial", "01/03/2025"}};
        p.insert(p.end(), extra.begin(), extra.end());
        return host.Executar(p, "1", estab);
    }
    // Keeps the bands whose text starts with the line band's number and a colon. Captions and
    // totals printed in that same band are therefore counted too, which is why the expected sizes
    // below depend on CabecalhoNaLinha.
    std::vector<std::string> Linhas(const TResultado& r) {
        std::vector<std::string> out;
        for (const auto& s : BandasImpressas(r, GetParam().Vars))
            if (s.rfind(std::to_string(GetParam().BandaLinha) + ":", 0) == 0) out.push_back(s);
        return out;
    }
};

// Establishment 1 has rows, so it is the empty selection, not a lack of figures, that must keep
// the run from printing even a page header.
TEST_P(FrameDeclaracao, NoEstablishmentPrintsNothing) {
    GetParam().Bloco(host.Banco(), 1, 2);
    auto r = Rodar("99");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_TRUE(r.Bandas().empty());
    EXPECT_EQ(r.Rep().PaginasImpressas(), 0);
}

TEST_P(FrameDeclaracao, TotalLineFollowsTheLastLine) {
    GetParam().Bloco(host.Banco(), 1, 2);
    auto r = Rodar("1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    auto linhas = Linhas(r);
    ASSERT_EQ(linhas.size(), GetParam().CabecalhoNaLinha ? 4u : 3u);  // (headers), two lines, total
    EXPECT_EQ(linhas.back(), GetParam().Total);
}

// One line per establishment gives a line and a total on each page, plus the captions where they
// share the band: pages {1, 1, 2, 2}, or {1, 1, 1, 2, 2, 2}.
TEST_P(FrameDeclaracao, EachEstablishmentStartsAPage) {
    GetParam().Bloco(host.Banco(), 1, 1);
    GetParam().Bloco(host.Banco(), 2, 1);
    auto r = Rodar("1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(r.Rep().PaginasImpressas(), 2);
    std::vector<int> paginas;
    // Only the bands of the last pass count, since bands of an earlier pass would list their pages
    // again. Calling back() is sound here because the loop body runs only when there is at least
    // one band.
    for (const auto* b : r.Bandas())
        if (b->banda == GetParam().BandaLinha && b->passada == r.Bandas().back()->passada) paginas.push_back(b->pagina);
    const std::vector<int> duasPaginas =
        GetParam().CabecalhoNaLinha ? std::vector<int>{1, 1, 1, 2, 2, 2} : std::vector<int>{1, 1, 2, 2};
    EXPECT_EQ(paginas, duasPaginas);
}

TEST_P(FrameDeclaracao, LongBlockRunsOntoANewPage) {
    GetParam().Bloco(host.Banco(), 1, 120);
    auto r = Rodar("1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    ASSERT_GE(r.Rep().PaginasImpressas(), 2);
    // Collects no more bands than the case expects, skipping the page header (band 1), so the
    // comparison covers how page 2 opens and not how far the block runs on it.
    std::vector<int> novaPagina;
    for (const auto* b : r.Bandas())
        if (b->pagina == 2 && b->banda != 1 && novaPagina.size() < GetParam().NovaPagina.size())
            novaPagina.push_back(b->banda);
    EXPECT_EQ(novaPagina, GetParam().NovaPagina);
    // No line is lost at the page end: 120 lines and the total.
    EXPECT_EQ(Linhas(r).size(), GetParam().CabecalhoNaLinha ? 122u : 121u);
}

TEST_P(FrameDeclaracao, ZeroLinesFollowTheStatementsRule) {
    GetParam().Zerada(host.Banco());
    for (const char* omitir : {"0", "1"}) {
        // A statement without the parameter runs once, without it. One that has it runs with 0 and
        // with 1 and must print the same both times, which proves that it ignores the value.
        if (!GetParam().TemOmitir && omitir[0] == '1') continue;
        auto r = GetParam().TemOmitir ? Rodar("1", {{"pOmitirValorZerado", omitir}}) : Rodar("1");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        auto bandas = BandasImpressas(r, {"R1", "RTexto", "RValor1", "pTitulo", "pValor1", "pValor2", "pValor3"});
        // The comparison is with the whole text "9", so a band 9 that prints a title, such as
        // "9:SALDO CREDOR EXPORTAÇÃO", stays in the list.
        bandas.erase(std::remove(bandas.begin(), bandas.end(), "9"), bandas.end());  // the RS header's column band
        EXPECT_EQ(bandas, GetParam().ZeradaImpressa) << "pOmitirValorZerado=" << omitir;
    }
}

// Establishment 1 has good data, so the failure comes in the middle of a run, when the provider
// and the section handler are already in place. The error must name the unknown block, and the
// report must be left without an AfterSection handler.
TEST_P(FrameDeclaracao, AProviderFailureEndsTheRunAndFreesItsObjects) {
    GetParam().Bloco(host.Banco(), 1, 1);
    // The second establishment's run fails in the provider.
    LinhaBloco(host.Banco(), GetParam().Tabela, 2, "2025-03-01", "Inexistente", 1, {{"Valor", 1.0}});
    auto r = Rodar("1;2");
    ASSERT_TRUE(r.Falhou());
    EXPECT_NE(r.Erro().find("Inexistente"), std::string::npos) << r.Erro();
    EXPECT_FALSE(r.Rep().AfterSection);
}

// The suffix drops the 15 characters of "frIcmsStatement", leaving RSNormal and RJ as test names.
// A plugin with another prefix would need another cut, as names must be unique and hold no
// punctuation.
INSTANTIATE_TEST_SUITE_P(Declaracoes, FrameDeclaracao, ::testing::ValuesIn(kCasos),
                         [](const auto& i) { return std::string(i.param.Plugin).substr(15); });

}  // namespace

namespace {

// A page of 240 units: the page header (50) and its column band 9 (10), then
// eighteen bands of 10; the parameters the frame reads.
TnrwDefinicao DefinicaoBlocos() {
    // The heights decide where pages end, so changing one moves the breaks BlocoLongo expects. The
    // five labels of band 12 explain the trailing bars in the expected texts: "Linha 2|5,00|||" is
    // a text, one value and three empty labels.
    return TnrwDefinicao::Ler(R"({
      "report": "frDeclaracaoTeste",
      "page": {"width": 8, "height": 2.5, "margins": {"top": 0, "bottom": 0, "left": 0, "right": 0}},
      "params": [
        {"name": "pDataInicial", "kind": "date"},
        {"name": "pOmitirValorZerado", "kind": "integer", "default": "0"},
        {"name": "pQuebra", "kind": "integer", "default": "0"},
        {"name": "pImpressaoIndividual", "kind": "integer", "default": "0"}],
      "bands": [
        {"number": 1, "height": 50},
        {"number": 9, "height": 10},
        {"number": 10, "height": 10, "objects": [
          {"type": "label", "name": "etiTitulo", "left": 0, "top": 0, "width": 300, "variable": "pTitulo"}]},
        {"number": 11, "height": 10},
        {"number": 12, "height": 10, "objects": [
          {"type": "label", "name": "etiTexto", "left": 0, "top": 0, "width": 200, "variable": "RTexto"},
          {"type": "label", "name": "etiValor1", "left": 200, "top": 0, "width": 100, "variable": "RValor1"},
          {"type": "label", "name": "etiValor2", "left": 300, "top": 0, "width": 100, "variable": "RValor2"},
          {"type": "label", "name": "etiValor3", "left": 400, "top": 0, "width": 100, "variable": "RValor3"},
          {"type": "label", "name": "etiValor4", "left": 500, "top": 0, "width": 100, "variable": "RValor4"}]},
        {"number": 13, "height": 10, "objects": [
          {"type": "label", "name": "etiTotal", "left": 0, "top": 0, "width": 200, "variable": "pTotal"}]},
        {"number": 14, "height": 10}
      ]})",
                              "frDeclaracaoTeste.report.json");
}

// A statement whose blocks the test gives; it runs no provider.
class TDeclaracaoTeste : public TnDeclaracaoICMS {
public:
    using TnDeclaracaoICMS::TnDeclaracaoICMS;
    using TnDeclaracaoICMS::Blocos;
    using TnDeclaracaoICMS::Meses;
    using TnrwBaseDll::RepParam;
    using TnrwBaseDll::RepPrintSection;
    // Must be set before the run, as calling an empty std::function throws. It receives the
    // statement so that a test can reach Blocos(), RepParam and RepPrintSection, made public
    // above.
    std::function<void(TDeclaracaoTeste&)> Conteudo;
    // Borrowed from the fixture, which owns the datasets. Dados() and Zerados() dereference them
    // without a test, so a statement built inside a test has to set those it uses.
    TnClientDataSet *FDados = nullptr, *FZerados = nullptr;
    TnClientDataSet& Dados() { return *FDados; }
    TnClientDataSet& Zerados() { return *FZerados; }
    TnModoPeriodo Modo = TnModoPeriodo::UmMes;
    rtl::TDateTime Fim = 0;  // of the period; 0: the month of pDataInicial

protected:
    std::string ClasseProvedor() const override { return ""; }
    bool EscreverInscricaoEstadual() const override { return false; }
    // The hook runs after LerOpcoes has taken the month of pDataInicial, so the longer period set
    // here replaces that month. With Fim at 31/07/2025 the period runs from March to July; with
    // Fim at 0 the single month stays.
    void DepoisParametros() override {
        if (Fim) DefinirPeriodo(DataInicial(), Fim);
    }
    TnModoPeriodo ModoPeriodo() const override { return Modo; }
    // Called once per establishment, or once per sheet when Modo is FichaPorMes, so Conteudo must
    // bear being run more than once.
    void ImprimirBlocos() override { Conteudo(*this); }
};
using TBlocoTeste = TnBloco;

// The order of the members matters: rep is built before declaracao, which takes its address, and
// is destroyed after it.
class BlocoDeclarado : public ::testing::Test {
protected:
    nrwteste::TBancoTemporario banco{Schema::Ddl()};
    TnClientDataSet estab, dados, zerados;
    TnrwReport rep{DefinicaoBlocos()};
    TDeclaracaoTeste declaracao{&rep};

    void SetUp() override {
        // The connection is a global, while each fixture has a temporary database of its own, so
        // it is pointed at the new one before anything else is done.
        nDMConexao = &banco.Modulo();
        banco.Sql("INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO, CODIGOESTAD) VALUES ('SP', 'São Paulo', 35)");
        banco.Empresa(1, "Empresa Um");
        banco.Estab(1, 1, "Matriz");
        // AppendRecord fills by position, so the records added here and in the provider test
        // follow this order: company, establishment, state registration.
        estab.FieldDefs().Add("CODIGOEMPRESA", TFieldType::ftInteger);
        estab.FieldDefs().Add("CODIGOESTAB", TFieldType::ftInteger);
        estab.FieldDefs().Add("INSCRESTAD", TFieldType::ftString, 20);
        estab.CreateDataSet();
        estab.AppendRecord({1, 1, ""});
        rep.SetCursor(&estab);
        rep.GetParams()->SetValues("pDataInicial", "01/03/2025");
        declaracao.FDados = &dados;
        declaracao.FZerados = &zerados;
        // Both datasets get the same seven fields in the order Texto, Valor, Mes1 to Mes5; Linhas
        // relies on that order when it appends.
        for (TnClientDataSet* ds : {&dados, &zerados}) {
            ds->FieldDefs().Add("Texto", TFieldType::ftString, 40);
            ds->FieldDefs().Add("Valor", TFieldType::ftCurrency);
            for (int m = 1; m <= 5; ++m) ds->FieldDefs().Add("Mes" + std::to_string(m), TFieldType::ftCurrency);
            ds->CreateDataSet();
            // The labels name the months from the start of the period: Mes1 is "03/2025" and Mes5
            // is "07/2025". The fixed leading zero holds for these five months only.
            for (int m = 1; m <= 5; ++m) ds->FieldByName("Mes" + std::to_string(m))->SetDisplayLabel("0" + std::to_string(m + 2) + "/2025");
        }
    }
    // n lines "Linha i" of Valor valor(i) and month m = 10 * m * i.
    static void Linhas(TnClientDataSet& ds, int n, const std::function<double(int)>& valor) {
        // For i = 2 the record is "Linha 2", valor(2), 20, 40, 60, 80, 100. Line and month can be
        // read back from an amount, so a wrong column shows in the expected texts.
        for (int i = 1; i <= n; ++i) {
            rtl::TVariantArray v = {"Linha " + std::to_string(i), valor(i)};
            for (int m = 1; m <= 5; ++m) v.push_back(10.0 * m * i);
            ds.AppendRecord(v);
        }
    }
    // Title band 10, column band 11, lines on band 12, zero test on Valor.
    static TBlocoTeste Bloco(TnClientDataSet* ds) {
        // Returns a fresh block that each test then changes, so no setting leaks from one block to
        // the next. It is static so that lambdas can call it without capturing the fixture.
        TBlocoTeste b;
        b.Dados = ds;
        b.VarTitulo = "pTitulo";
        b.Titulo = "Bloco";
        b.BandasTitulo = {10};
        b.BandaColunas = 11;
        b.BandaLinha = 12;
        b.Colunas = {{"RTexto", "Texto"}, {"RValor1", "Valor", TnFormatoColuna::Valor}};
        b.Zeros = {"Valor"};
        return b;
    }
    // "page/band:variables" of each band printed but the page header's.
    std::vector<std::string> Rodar(const std::function<void(TDeclaracaoTeste&)>& blocos) {
        // The run goes through rep.Executar and the bands are read from the trace afterwards, so
        // what is compared is what the report printed, not what the block was asked to print.
        declaracao.Conteudo = blocos;
        rep.Executar([&] { declaracao.ImprimirInterno(); });
        std::vector<std::string> out;
        for (const auto* b : rep.Trace().Bandas()) {
            if (b->banda == 1) continue;
            std::string t = std::to_string(b->pagina) + "/" + std::to_string(b->banda);
            // The first value follows a colon and the others a bar; a band without variables is
            // left as page and number, such as "1/11".
            for (std::size_t i = 0; i < b->variaveis.size(); ++i) t += (i ? "|" : ":") + b->variaveis[i].second;
            out.push_back(t);
        }
        return out;
    }
    // The slash belongs to the prefix, so page 1 does not also match page 10. At most n bands are
    // returned, in print order.
    static std::vector<std::string> DaPagina(const std::vector<std::string>& bandas, int pagina, std::size_t n) {
        std::vector<std::string> out;
        for (const auto& b : bandas)
            if (b.rfind(std::to_string(pagina) + "/", 0) == 0 && out.size() < n) out.push_back(b);
        return out;
    }
};

TEST_F(BlocoDeclarado, ZeroOmissionLeavesOutLinesAndADeferredBlockWhollyLeftOutPrintsNothing) {
    // The values are 0, 5 and 0, so with zero omission on only "Linha 2" is left.
    Linhas(dados, 3, [](int i) { return i == 2 ? 5.0 : 0.0; });
    Linhas(zerados, 2, [](int) { return 0.0; });
    rep.GetParams()->SetValues("pOmitirValorZerado", "1");
    auto bandas = Rodar([](TDeclaracaoTeste& d) {
        auto bloco = [&d](TnClientDataSet& ds, const char* titulo, bool adiada) {
            TBlocoTeste b = Bloco(&ds);
            b.Titulo = titulo;
            b.Adiada = adiada;
            b.BandaFim = 14;
            d.Blocos().Imprimir(b);
        };
        // The last two blocks hold the same zero lines and differ only in Adiada. The deferred one
        // prints nothing, not even its closing band 14; the other has already opened, so its
        // title, column header and closing band stand without a line.
        bloco(d.Dados(), "Bloco", false);
        bloco(d.Zerados(), "Adiado", true);
        bloco(d.Zerados(), "Aberto", false);
    });
    EXPECT_EQ(bandas, (std::vector<std::string>{"1/9", "1/10:Bloco", "1/11", "1/12:Linha 2|5,00|||", "1/14",
                                                "1/10:Aberto", "1/11", "1/14"}));
}

// A page end inside a block: the column header under the new page header
// (the writer's own page end), or the block's opening after the block's own
// (a line that needs the room of two).
struct TCasoLongo {
    const char* Nome;
    // Applied to the block made by Bloco() before it prints, so a case states only what differs
    // from that common form.
    std::function<void(TBlocoTeste&)> Ajustar;
    std::vector<std::string> NovaPagina;
    std::vector<std::string> Fim;  // the total, and the spacer where it fits
};
void PrintTo(const TCasoLongo& c, std::ostream* os) { *os << c.Nome; }

// BlocoDeclarado is a plain fixture, so the parameter comes in through WithParamInterface, and the
// unparameterized tests can go on using the same base.
class BlocoLongo : public BlocoDeclarado, public ::testing::WithParamInterface<TCasoLongo> {};

TEST_P(BlocoLongo, RepeatsItsHeaderAfterAPageEndAndLosesNoLine) {
    // Each line is worth its own number, so the total is 30 * 31 / 2 = 465, and a line lost or
    // added twice at the page end would change it.
    Linhas(dados, 30, [](int i) { return i; });
    auto bandas = Rodar([](TDeclaracaoTeste& d) {
        TBlocoTeste b = Bloco(&d.Dados());
        GetParam().Ajustar(b);
        b.Soma = {"Valor"};
        // The sums arrive in the order of Soma, so soma[0] is Valor. Capturing d by reference is
        // enough because the block is printed before this lambda returns.
        b.Total = [&d](const std::vector<double>& soma) {
            d.RepParam("pTotal", TnImpressorBlocos::Valor(soma[0]));
            d.RepPrintSection(13);
        };
        b.BandaEspaco = 14;
        d.Blocos().Imprimir(b);
    });
    EXPECT_EQ(DaPagina(bandas, 2, GetParam().NovaPagina.size()), GetParam().NovaPagina);
    EXPECT_EQ(std::count_if(bandas.begin(), bandas.end(), [](const std::string& b) { return b.find("/12:") != std::string::npos; }), 30);
    const std::size_t n = GetParam().Fim.size();
    ASSERT_GE(bandas.size(), n);
    EXPECT_EQ(std::vector<std::string>(bandas.end() - n, bandas.end()), GetParam().Fim);
}

// Eighteen bands fit under the page header: the title, the column header and
// sixteen lines on the first page.
INSTANTIATE_TEST_SUITE_P(
    Ajustes, BlocoLongo,
    ::testing::Values(TCasoLongo{"ColunasRepetidas", [](TBlocoTeste& b) { b.RepetirColunas = true; },
                                 {"2/9", "2/11", "2/12:Linha 17|17,00|||"},
                                 {"2/13:465,00", "2/14"}},
                      TCasoLongo{"AjusteDaLinha",
                                 [](TBlocoTeste& b) {
                                     b.Ajuste.Linha = 12;
                                     b.Ajuste.Vezes = 2;
                                 },
                                 {"2/9", "2/10:Bloco", "2/11", "2/12:Linha 16|16,00|||"},
                                 // The page is full: no spacer at its foot.
                                 {"2/12:Linha 30|30,00|||", "2/13:465,00"}}),
    [](const auto& i) { return std::string(i.param.Nome); });

TEST_F(BlocoDeclarado, MonthsAsColumnsRunFourToAPrintedLine) {
    Linhas(dados, 2, [](int i) { return i; });
    declaracao.Modo = TnModoPeriodo::MesesEmColunas;
    declaracao.Fim = rtl::EncodeDate(2025, 7, 31);
    auto bandas = Rodar([](TDeclaracaoTeste& d) {
        EXPECT_EQ(d.Meses(), 5);
        TBlocoTeste b = Bloco(&d.Dados());
        b.Colunas = {{"RTexto", "Texto"}};
        // With 2 here the amounts start at Mes1, which comes after Texto and Valor in the dataset.
        // Five months need two printed lines: four amounts beside the text, then the fifth alone
        // with the text left blank.
        b.Meses.Primeira = 2;
        d.Blocos().Imprimir(b);
    });
    EXPECT_EQ(bandas, (std::vector<std::string>{"1/9", "1/10:Bloco", "1/11", "1/12:Linha 1|10,00|20,00|30,00|40,00",
                                                "1/12:|50,00|||", "1/12:Linha 2|20,00|40,00|60,00|80,00",
                                                "1/12:|100,00|||"}));
}

TEST_F(BlocoDeclarado, OneSheetPerMonthPrintsTheBlocksOnceAMonthEachOnItsPage) {
    Linhas(dados, 1, [](int i) { return i; });
    declaracao.Modo = TnModoPeriodo::FichaPorMes;
    // March to May makes three sheets. MesAtual() counts from 0, so the sheets print Mes1, Mes2
    // and Mes3 of the same row: 10, 20 and 30. The list ends with the third sheet, so no further
    // page may be opened after it.
    declaracao.Fim = rtl::EncodeDate(2025, 5, 31);
    std::vector<int> meses;
    auto bandas = Rodar([&meses](TDeclaracaoTeste& d) {
        meses.push_back(d.Blocos().MesAtual());
        TBlocoTeste b = Bloco(&d.Dados());
        b.Colunas = {{"RTexto", "Texto"}};
        b.Meses.Primeira = 2;
        d.Blocos().Imprimir(b);
    });
    EXPECT_EQ(meses, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(bandas, (std::vector<std::string>{"1/9", "1/10:Bloco", "1/11", "1/12:Linha 1|10,00|||", "2/9",
                                                "2/10:Bloco", "2/11", "2/12:Linha 1|20,00|||", "3/9", "3/10:Bloco",
                                                "3/11", "3/12:Linha 1|30,00|||"}));
}

// What the statement gave to the run's scope goes at the clean-up of a run
// that fails in its blocks, so the next run starts without it.
class TDeclaracaoEscopo : public TDeclaracaoTeste {
public:
    // The members are given to the scope while still null and are filled later, during the run.
    // The scope must therefore act on the members themselves, not on the values they had here.
    explicit TDeclaracaoEscopo(TnrwReport* rep) : TDeclaracaoTeste(rep) {
        Passada().Possuir(FPropria);
        Passada().Emprestar(FEmprestada);
    }
    std::unique_ptr<TnClientDataSet> FPropria;
    TnClientDataSet* FEmprestada = nullptr;
};

TEST_F(BlocoDeclarado, AFailedRunResetsWhatItsStatementGaveToTheRunsScope) {
    TDeclaracaoEscopo d{&rep};
    d.FDados = &dados;
    d.Conteudo = [](TDeclaracaoTeste& t) {
        // The cast holds because d is a TDeclaracaoEscopo; Conteudo is declared with the base
        // type.
        auto& e = static_cast<TDeclaracaoEscopo&>(t);
        e.FPropria = std::make_unique<TnClientDataSet>();
        e.FEmprestada = &e.Dados();
        // Thrown once both pointers are set, so the null checks after the run can pass only if the
        // clean-up also ran on failure. The exception must still reach the caller.
        throw rtl::Exception("falhou no bloco");
    };
    EXPECT_THROW(rep.Executar([&] { d.ImprimirInterno(); }), rtl::Exception);
    EXPECT_EQ(d.FPropria, nullptr);
    EXPECT_EQ(d.FEmprestada, nullptr);
    EXPECT_FALSE(rep.AfterSection);
}

// How pDataInicial reaches the run's provider, and an establishment whose
// provider is none: each run's pDataInicial and estab as the provider saw
// them (the provider empties pDataInicial after each run).
struct TCasoProvedor {
    const char* Nome;
    TnDataProvedor Data;
    bool SemProvedorNoSegundo;
    std::vector<std::string> Execucoes;
};
void PrintTo(const TCasoProvedor& c, std::ostream* os) { *os << c.Nome; }

class TProvedorGravador : public TnDMPowerParam {
public:
    using TnDMPowerParam::TnDMPowerParam;
    // Static because the frame creates the provider by its class name and frees it at the
    // clean-up; the record has to outlive the object. It is shared by all cases, so each must
    // clear it first.
    static inline std::vector<std::string> Execucoes;
    void Executar() override {
        Execucoes.push_back(Params()->GetValues("pDataInicial") + " " + Params()->GetValues("pCodigoEstab") +
                            (Params()->GetValues("pMais") == "1" ? "+" : ""));
        // Emptying both parameters shows what the frame sets again: a date or a plus sign in the
        // next entry can only come from a new assignment before that run.
        Params()->SetValues("pDataInicial", "");
        Params()->SetValues("pMais", "");
    }
};

class TDeclaracaoProvedor : public TDeclaracaoTeste {
public:
    using TDeclaracaoTeste::TDeclaracaoTeste;
    TnDataProvedor Data = TnDataProvedor::CadaExecucao;
    bool SemProvedorNoSegundo = false;
    int Preparados = 0;

protected:
    // Must be the same text under which the test registers the class, since the provider is made
    // from this name.
    std::string ClasseProvedor() const override { return "TProvedorGravador"; }
    TnDataProvedor DataProvedor() const override { return Data; }
    void PrepararProvedor(TnDMPowerParam&) override { ++Preparados; }
    // Returning no provider for establishment 2 skips its run only; the provider made for the
    // whole run still exists and serves establishment 1.
    TnDMPowerParam* Provedor() override { return SemProvedorNoSegundo && CodigoEstab() == 2 ? nullptr : DM(); }
    void MaisParametros() override { DM()->Params()->SetValues("pMais", "1"); }
};

class ProvedorDaDeclaracao : public BlocoDeclarado, public ::testing::WithParamInterface<TCasoProvedor> {};

TEST_P(ProvedorDaDeclaracao, GetsPDataInicialAsItsFormSaysAndRunsOnlyForAnEstablishmentWithOne) {
    // The factory registry outlives the test, so the earlier entry is kept and put back on
    // leaving. The guard needs a name: a temporary would restore it at once, before the run.
    const Nutilform::TFabrica original = Nutilform::FabricaRegistrada("TProvedorGravador");
    Nutilform::RegistrarClasse("TProvedorGravador", [](rtl::TComponent* o) { return new TProvedorGravador(o); });
    auto restaurar = rtl::AoSair([&] { Nutilform::RegistrarClasse("TProvedorGravador", original); });
    banco.Estab(1, 2, "Filial");
    estab.AppendRecord({1, 2, ""});
    TProvedorGravador::Execucoes.clear();
    TDeclaracaoProvedor d{&rep};
    d.Data = GetParam().Data;
    d.SemProvedorNoSegundo = GetParam().SemProvedorNoSegundo;
    d.Conteudo = [](TDeclaracaoTeste&) {};
    rep.Executar([&] { d.ImprimirInterno(); });
    EXPECT_EQ(TProvedorGravador::Execucoes, GetParam().Execucoes);
    // One preparation for two establishments: PrepararProvedor belongs to the making of the
    // provider, not to each of its runs.
    EXPECT_EQ(d.Preparados, 1);
}

// An entry is the date, the establishment and a plus sign when MaisParametros was called. Set
// once, the date is there for establishment 1 and gone for 2, giving " 2+"; never set, it is blank
// in both; set for each run, it is in both.
INSTANTIATE_TEST_SUITE_P(
    Formas, ProvedorDaDeclaracao,
    ::testing::Values(
        TCasoProvedor{"CadaExecucao", TnDataProvedor::CadaExecucao, false,
                      {"01/03/2025 1+", "01/03/2025 2+"}},
        TCasoProvedor{"UmaVez", TnDataProvedor::UmaVez, false, {"01/03/2025 1+", " 2+"}},
        TCasoProvedor{"Nenhuma", TnDataProvedor::Nenhuma, false, {" 1+", " 2+"}},
        TCasoProvedor{"SemProvedor", TnDataProvedor::CadaExecucao, true, {"01/03/2025 1+"}}),
    [](const auto& i) { return std::string(i.param.Nome); });

}  // namespace
