// The list of issuers on the fixture of EmitentesTeste.h: its registration
// rules, its one row a person, the pending issuer of a page break, the
// reserved page of front-and-back printing, the annex's numbering and the
// refusal of the write-back, in both print models.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "EmitentesTeste.h"
#include "LivroTeste.h"
#include "NrwTestHost.h"
#include "Nutildb.h"

using nrwteste::PaginasDoLivro;
using nrwteste::TEmitentesTeste;
using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

const char* const kLegenda = "     E S P A Ç O     R E S E R V A D O     ";
const std::vector<std::string> kModelos = {"0", "1"};

class ListaDeEmitentes : public ::testing::Test {
protected:
    THostTeste host{"frIssuerList"};

    void Montar(const TEmitentesTeste& o = {}) { nrwteste::MontarEmitentes(host.Banco(), o); }
    TResultado Rodar(const std::string& modelo, const std::string& estab, const nrwteste::TParams& extra = {}) {
        return host.Executar(nrwteste::Mesclar({{"pDataInicial", nrwteste::kEmitentesInicio},
                                                {"pDataFinal", nrwteste::kEmitentesFim},
                                                {"ReportFor", modelo}},
                                               extra),
                             "1", estab);
    }
    // The recorded ranges: "estab annex first-last" (book/sheet).
    std::vector<std::string> Gravado() {
        std::vector<std::string> out;
        std::unique_ptr<TnClientDataSet> ds(Nutildb::ExecutarSQL(
            "select CODIGOESTAB, ANEXO, NUMLIVROINICIAL, NUMPAGINAINICIAL, NUMLIVROFINAL, NUMPAGINAFINAL from "
            "CONTROLELIVROPERIODO where TIPOLIVRO = 1 order by CODIGOESTAB, ANEXO, NUMPAGINAINICIAL",
            {}, true, true, -1, "", &host.Banco().Conexao()));
        for (ds->First(); !ds->Eof(); ds->Next()) {
            const auto f = [&](int i) { return ds->Fields(i)->AsString(); };
            out.push_back(f(0) + " " + f(1) + " " + f(2) + "/" + f(3) + "-" + f(4) + "/" + f(5));
        }
        return out;
    }
};

std::vector<std::string> Codigos(const TResultado& r) { return r.Textos(12, {"etlCodigo"}); }

// The bands of each page of the run, a run of rows as one: "1 8 9 12*5 11".
std::vector<std::string> BandasPorPagina(const TResultado& r) {
    std::vector<std::vector<std::pair<int, int>>> paginas;
    for (const auto* b : r.Bandas()) {
        if (static_cast<int>(paginas.size()) < b->pagina) paginas.resize(static_cast<std::size_t>(b->pagina));
        auto& p = paginas[static_cast<std::size_t>(b->pagina - 1)];
        const bool linha = b->banda == 12 || b->banda == 13;
        if (linha && !p.empty() && p.back().first == b->banda) ++p.back().second;
        else p.emplace_back(b->banda, linha ? 1 : 0);
    }
    std::vector<std::string> out;
    for (const auto& p : paginas) {
        std::string s;
        for (const auto& [banda, n] : p) s += (s.empty() ? "" : " ") + std::to_string(banda) + (n ? "*" + std::to_string(n) : "");
        out.push_back(s);
    }
    return out;
}

}  // namespace

TEST_F(ListaDeEmitentes, EachIssuerOnceWithTheRegistrationsItIsListedBy) {
    Montar();
    for (const auto& modelo : kModelos) {
        SCOPED_TRACE("ReportFor " + modelo);
        const auto r = Rodar(modelo, "1");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(r.Textos(12, {"etlCodigo", "etlUF", "etlInscrEstad", "etlInscrFederal"}),
                  (std::vector<std::string>{
                      "1|SP|110042490114|11222333000181",  // two entries, one row
                      "2|RS|0291234567|12345678909",       // the RS rural producer: its producer registration
                      "3|RS|0961112223|22333444000172",    // RS, not a rural producer
                      "4|SC|251234567|98765432100",        // the flag outside RS changes nothing
                      "5|EX|ISENTO|",                      // abroad, whatever its state says
                  }));
        EXPECT_EQ(r.Textos(12, {"etlNome"})[1], "Produtor Gaúcho");
    }
}

// The fault's fixture: 85 issuers run over the first page. The row that
// finds no room for itself and the closing band opens the next page.
TEST_F(ListaDeEmitentes, TheIssuerPendingAtAPageBreakOpensTheNextPage) {
    Montar({.extras = 80});
    std::vector<std::string> todos = {"1", "2", "3", "4", "5"};
    for (int i = 0; i < 80; ++i) todos.push_back(std::to_string(101 + i));
    for (const auto& modelo : kModelos) {
        SCOPED_TRACE("ReportFor " + modelo);
        const auto r = Rodar(modelo, "1");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Codigos(r), todos);
        const auto paginas = BandasPorPagina(r);
        ASSERT_EQ(paginas.size(), 2u);
        if (modelo == "1") {
            EXPECT_EQ(paginas, (std::vector<std::string>{"1 8 9 10 12*68 11", "1 8 9 10 12*17 11"}));
        } else {
            EXPECT_EQ(paginas[0].rfind("1 8 9 12*", 0), 0u);
            EXPECT_EQ(paginas[1].rfind("1 8 9 12*", 0), 0u);
        }
        EXPECT_TRUE(r.CortesEEncostos().empty()) << r.CortesEEncostos()[0];
    }
}

// Front and back: an odd page count ends with the reserved page, 24 rows,
// the legend in the centre and 22 rows; in the graphic layout its closing
// band has no column rules and its rows' rules are 4 shorter. Its sheet is
// numbered only where every page is.
TEST_F(ListaDeEmitentes, FrontAndBackEndsAnOddCountWithTheReservedPage) {
    struct Caso {
        std::string modelo;
        bool todas;
        std::vector<std::string> folhas;
    };
    for (const auto& c : {Caso{"0", true, {"1/1", "1/2"}}, Caso{"1", true, {"1/1", "1/2"}},
                          Caso{"1", false, {"1/1", "-"}}}) {
        SCOPED_TRACE("ReportFor " + c.modelo + (c.todas ? " todas" : " frente"));
        THostTeste h{"frIssuerList"};
        nrwteste::MontarEmitentes(h.Banco(), {.frenteVerso = true, .todasPaginas = c.todas});
        const auto r = h.Executar({{"pDataInicial", nrwteste::kEmitentesInicio}, {"pDataFinal", nrwteste::kEmitentesFim},
                                   {"ReportFor", c.modelo}},
                                  "1", "1");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(PaginasDoLivro(r), c.folhas);
        std::vector<std::string> linhas;
        for (const auto* b : r.Bandas())
            if (b->banda == 13) linhas.push_back(b->Var("pNomePessoa"));
        ASSERT_EQ(linhas.size(), 47u);
        EXPECT_EQ(linhas[0], "   **");
        EXPECT_EQ(linhas[23], std::string(72, ' ') + "**");
        EXPECT_EQ(linhas[24], kLegenda);
        // After the legend the rows go on from its 43 characters + 15.
        EXPECT_EQ(linhas[25], std::string(3 * (1 + 43 + 15), ' ') + "**");
        EXPECT_EQ(linhas[46], std::string(3 * (22 + 43 + 15), ' ') + "**");
        const auto paginas = BandasPorPagina(r);
        ASSERT_EQ(paginas.size(), 2u);
        EXPECT_EQ(paginas[1], c.modelo == "1" ? "1 8 9 10 13*47 11" : "1 8 9 13*47");
        // The legend keeps the label's own font.
        TnpqLabel* etiqueta = r.Rep().LabelByName("Etiqueta17");
        EXPECT_FALSE(etiqueta->Font.Bold);
        EXPECT_EQ(etiqueta->Font.Size, 8);
        if (c.modelo != "1") continue;
        // The rules as drawn: the reserved page's closing band keeps its
        // outer rules only, the rows' rules are 12 high; all are back after.
        const auto& doc = r.Rep().Documento();
        ASSERT_EQ(doc.paginas.size(), 2u);
        const auto verticais = [&](std::size_t pagina, double altura) {
            return std::count_if(doc.paginas[pagina].itens.begin(), doc.paginas[pagina].itens.end(), [&](const TnrwItem& i) {
                return i.tipo == TnrwItem::Tipo::Linha && i.w == 0 && std::abs(i.h - altura) < 0.01;
            });
        };
        EXPECT_EQ(verticais(0, 4), 6);
        EXPECT_EQ(verticais(1, 4), 2);
        EXPECT_EQ(verticais(1, 12), 47 * 4);
        EXPECT_EQ(r.Rep().ShapeByName("Linha Vertical21")->Height, 16);
        EXPECT_TRUE(r.Rep().ShapeByName("Linha Vertical15")->Visible);
    }
}

// An establishment without entries shows its page header and column headers
// on a sheet of its own, gets no numbering warning, and, front and back, its
// reserved page; the next one starts on a new page.
TEST_F(ListaDeEmitentes, AnEstablishmentWithoutEntriesPrintsItsHeadersOnly) {
    for (const auto& modelo : kModelos) {
        SCOPED_TRACE("ReportFor " + modelo);
        THostTeste h{"frIssuerList"};
        nrwteste::MontarEmitentes(h.Banco(), {.controle = false});
        const auto r = h.Executar({{"pDataInicial", nrwteste::kEmitentesInicio}, {"pDataFinal", nrwteste::kEmitentesFim},
                                   {"ReportFor", modelo}},
                                  "1", "1;2;3");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        const std::string cab = modelo == "1" ? "1 8 9 10" : "1 8 9";
        const std::string fim = modelo == "1" ? " 11" : "";
        EXPECT_EQ(BandasPorPagina(r), (std::vector<std::string>{cab + " 12*5" + fim, cab + " 12*2" + fim, cab}));
        std::vector<std::string> avisos;
        for (const auto& m : r.Mensagens()) avisos.push_back(m.Texto);
        EXPECT_EQ(avisos.size(), 2u);
        for (const auto& a : avisos) EXPECT_EQ(a.find("Joinville"), std::string::npos) << a;
    }
    THostTeste h{"frIssuerList"};
    nrwteste::MontarEmitentes(h.Banco(), {.frenteVerso = true});
    const auto r = h.Executar({{"pDataInicial", nrwteste::kEmitentesInicio}, {"pDataFinal", nrwteste::kEmitentesFim},
                               {"ReportFor", "1"}},
                              "1", "3");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(BandasPorPagina(r), (std::vector<std::string>{"1 8 9 10", "1 8 9 10 13*47 11"}));
    EXPECT_EQ(PaginasDoLivro(r), (std::vector<std::string>{"1/1", "1/2"}));
}

// The annex numbers its own sheets: it goes on from annex 1's last recorded
// sheet, not from the register's, per establishment; the writer's page
// numbers stay its own count; the write-back records annex 1.
TEST_F(ListaDeEmitentes, TheAnnexNumbersItsOwnSheetsAndLeavesThePageNumbers) {
    Montar({.extras = 80});
    host.Banco().Sql(
        "INSERT INTO CONTROLELIVROPERIODO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, DATAPERIODO, ANEXO, NUMLIVROINICIAL, "
        "NUMPAGINAINICIAL, NUMLIVROFINAL, NUMPAGINAFINAL) VALUES (1, 1, 1, '2024-12-31', 0, 1, 1, 1, 40), "
        "(1, 1, 1, '2024-12-31', 1, 1, 1, 1, 7), (1, 2, 1, '2024-12-31', 0, 1, 1, 1, 30)");
    host.Respostas = {0};
    const auto r = Rodar("1", "1;2", {{"pAtualizarControleLivro", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(PaginasDoLivro(r), (std::vector<std::string>{"1/8", "1/9", "1/1"}));
    std::vector<int> numeros;
    for (const auto* b : r.Bandas())
        if (b->banda == 1) numeros.push_back(b->numeroPagina);
    EXPECT_EQ(numeros, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Gravado(), (std::vector<std::string>{"1 0 1/1-1/40", "1 1 1/1-1/7", "1 1 1/8-1/9", "2 0 1/1-1/30",
                                                   "2 1 1/1-1/1"}));
    EXPECT_TRUE(r.Mensagens().empty());
}

// The question, also in the cloud, and its refusal: nothing printed, nothing
// recorded.
TEST_F(ListaDeEmitentes, ARefusedWriteBackPrintsAndRecordsNothing) {
    Montar();
    for (bool nuvem : {false, true}) {
        SCOPED_TRACE(nuvem ? "nuvem" : "local");
        host.Cloud = nuvem;
        host.Respostas = {1};
        const auto r = Rodar("1", "1;2", {{"pAtualizarControleLivro", "1"}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(r.Perguntas(), (std::vector<std::string>{
                                     "Deseja realmente atualizar a numeção dos livros e páginas no Controle dos Livros?"}));
        EXPECT_TRUE(r.Bandas().empty());
        ASSERT_EQ(r.Mensagens().size(), 1u);
        EXPECT_EQ(r.Mensagens()[0].Tipo, 0);
        EXPECT_EQ(r.Mensagens()[0].Texto, "Processo cancelado pelo usuário.");
        EXPECT_TRUE(Gravado().empty());
    }
}
