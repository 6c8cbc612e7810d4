// What every numbered book of the stock registers, the list of issuers, the
// ECF exits book, the register of trade bills and the ledger of trade bills
// by person does on the book protocol, run on each book of the table: the
// terms with the sheet count of the first pass, the write-back against what
// they printed, two establishments of one company and one of another, an
// establishment without movement, the sheet limit on an establishment's last
// sheet, front-and-back with the blank page before the closing term, and the
// confirmation refused.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "EmitentesTeste.h"
#include "DuplicatasTeste.h"
#include "EstoqueTeste.h"
#include "LeiturasTeste.h"
#include "LivroTeste.h"
#include "NrwTestHost.h"
#include "Nutildb.h"

using nrwteste::PaginasDoLivro;
using nrwteste::TBancoTemporario;
using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

// An establishment of the fixture and the rows of its content in January
// 2025 (0: none in the range).
struct TEstabLivro {
    int empresa, estab, linhas;
};

struct TLivroNumerado {
    const char* plugin;
    int tipoLivro;
    bool termos;
    nrwteste::TParams params;  // January 2025 in the book's own parameters
    // The legend of the blank back page.
    const char* legendaEmBranco;
    // The companies and establishments with their content.
    std::function<void(TBancoTemporario&, const std::vector<TEstabLivro>&)> montar;
    // The message of the refused write-back.
    const char* cancelamento = "Processo cancelado pelo usuário.";
    // An establishment without content in the range gets no book at all
    // (false: a book of one sheet).
    bool semConteudoSemLivro = false;
    // The row's name where a plug-in has more than one row.
    const char* nome = nullptr;
};

std::string NomeDoLivro(const TLivroNumerado& l) { return l.nome ? l.nome : l.plugin; }
void PrintTo(const TLivroNumerado& l, std::ostream* os) { *os << NomeDoLivro(l); }

void MontarEstoque(TBancoTemporario& b, const std::vector<TEstabLivro>& estabs) {
    std::map<int, std::unique_ptr<nrwteste::TEstoqueTeste>> empresas;
    for (const auto& e : estabs) {
        auto& f = empresas[e.empresa];
        if (!f) {
            f = std::make_unique<nrwteste::TEstoqueTeste>(b, e.empresa);
            f->Produto(1, "Parafuso");
        }
        f->Estab(e.estab, "Fábrica " + std::to_string(e.estab));
        // Without movement the product still has its stock.
        if (e.linhas) f->Linhas(e.estab, 1, e.linhas);
        else f->Saldo(e.estab, 1, "2025-01-01", 5);
    }
}

void MontarEmitentes(TBancoTemporario& b, const std::vector<TEstabLivro>& estabs) {
    std::set<int> empresas;
    for (const auto& e : estabs) {
        if (empresas.insert(e.empresa).second) b.Empresa(e.empresa, "Empresa " + std::to_string(e.empresa));
        b.Estab(e.empresa, e.estab, "Filial " + std::to_string(e.estab));
        nrwteste::EmitentesDoEstab(b, e.empresa, e.estab, e.linhas);
    }
}

void MontarLeituras(TBancoTemporario& b, const std::vector<TEstabLivro>& estabs) {
    std::map<int, std::unique_ptr<nrwteste::TLeiturasTeste>> empresas;
    for (const auto& e : estabs) {
        auto& f = empresas[e.empresa];
        if (!f) f = std::make_unique<nrwteste::TLeiturasTeste>(b, e.empresa);
        f->Estab(e.estab, "Loja " + std::to_string(e.estab));
        f->Leituras(e.estab, e.linhas);
    }
}

// n receivable or payable bills of one instalment an establishment.
std::function<void(TBancoTemporario&, const std::vector<TEstabLivro>&)> MontarDuplicatas(const std::string& lado) {
    return [lado](TBancoTemporario& b, const std::vector<TEstabLivro>& estabs) {
        std::map<int, std::unique_ptr<nrwteste::TDuplicatasTeste>> empresas;
        for (const auto& e : estabs) {
            auto& f = empresas[e.empresa];
            if (!f) f = std::make_unique<nrwteste::TDuplicatasTeste>(b, e.empresa);
            f->Estab(e.estab, "Loja " + std::to_string(e.estab));
            f->Duplicatas(lado, e.estab, e.linhas);
        }
    };
}

const TLivroNumerado kLivros[] = {
    {"frInventoryBookGraphic", 4, true, {{"pCompetInicial", "01/01/2025"}, {"pCompetFinal", "31/01/2025"}},
     "            E M     B R A N C O            ", MontarEstoque},
    {"frInventoryBook", 4, true, {{"pCompetInicial", "01/01/2025"}, {"pCompetFinal", "31/01/2025"}},
     "            E M     B R A N C O            ", MontarEstoque},
    {"frIssuerList", 1, false,
     {{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/01/2025"}, {"ReportFor", "1"}},
     "     E S P A Ç O     R E S E R V A D O     ", MontarEmitentes},
    {"frEcfExitBookGraphic", 7, true, {{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/01/2025"}},
     "            E M     B R A N C O            ", MontarLeituras, "A impressão foi cancelada pelo usuário.", true},
    {"frEcfExitBook", 7, true, {{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/01/2025"}},
     "            E M     B R A N C O            ", MontarLeituras, "A impressão foi cancelada pelo usuário.", true},
    {"frEntryBillBook", 17, true,
     {{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/01/2025"}, {"pMovimento", "1"}, {"ReportFor", "1"}},
     "            E M     B R A N C O            ", MontarDuplicatas("SAI"), "A impressão foi cancelada pelo usuário.",
     false, "frEntryBillBookReceber"},
    {"frEntryBillBook", 15, true,
     {{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/01/2025"}, {"pMovimento", "0"}, {"ReportFor", "0"}},
     "            E M     B R A N C O            ", MontarDuplicatas("ENT"), "A impressão foi cancelada pelo usuário.",
     false, "frEntryBillBookPagar"},
    {"frPartyLedger", 18, true,
     {{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/01/2025"}, {"pTipoPessoa", "2"}, {"pImpRelCadaFilial", "1"},
      {"ReportFor", "1"}},
     "     E S P A Ç O     R E S E R V A D O     ", MontarDuplicatas("SAI"), "A impressão foi cancelada pelo usuário.",
     false, "frPartyLedgerClientes"},
    {"frPartyLedger", 18, true,
     {{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/01/2025"}, {"pTipoPessoa", "1"}, {"pImpRelCadaFilial", "1"},
      {"ReportFor", "0"}},
     "     E S P A Ç O     R E S E R V A D O     ", MontarDuplicatas("ENT"), "A impressão foi cancelada pelo usuário.",
     false, "frPartyLedgerFornecedores"},
};

class LivrosNumerados : public ::testing::TestWithParam<TLivroNumerado> {
protected:
    THostTeste host{GetParam().plugin};
    const TLivroNumerado& livro = GetParam();

    void Montar(const std::vector<TEstabLivro>& estabs) { livro.montar(host.Banco(), estabs); }
    void Numeracao(int empresa, int estab, int limite = 0, bool frenteVerso = false) {
        host.Banco().Sql("DELETE FROM CONTROLELIVRO WHERE CODIGOEMPRESA = :e AND CODIGOESTAB = :s AND TIPOLIVRO = :t",
                         {empresa, estab, livro.tipoLivro});
        host.Banco().Sql(
            "INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, FRENTEVERSO, "
            "TIPOIMPNUMERACAO, LIMITEFOLHALIVRO) VALUES (:e, :s, :t, 1, 1, :f, 1, :l)",
            {empresa, estab, livro.tipoLivro, frenteVerso ? 1 : 0, limite ? rtl::Variant(limite) : rtl::Variant()});
    }
    TResultado Rodar(const std::string& empresas, const std::string& estabs, bool gravar = false) {
        nrwteste::TParams p = livro.params;
        if (livro.termos) p.push_back({"pImprimirTermos", "1"});
        if (gravar) {
            p.push_back({"pAtualizarControleLivro", "1"});
            host.Respostas = {0};
        }
        return host.Executar(p, empresas, estabs);
    }
    // The last pass's books: with terms checked as the protocol makes them;
    // the last sheet of each book, in the order they printed ("book/sheet":
    // the closing term's, or the book's last page without terms).
    std::vector<std::string> Livros(const TResultado& r, int limite = 1 << 30) {
        const auto paginas = PaginasDoLivro(r);
        std::vector<std::string> out;
        if (livro.termos) {
            EXPECT_EQ(r.Trace().UltimaPassada(), 2);
            nrwteste::ConferirLivros(paginas, limite);
            for (const auto& p : paginas)
                if (p[0] == 'E') out.push_back(p.substr(1));
            return out;
        }
        // Without terms: a book ends where the next page starts another
        // book or the sheets start again.
        std::string anterior;
        for (const auto& p : paginas) {
            if (p == "-") continue;
            const int folha = std::stoi(p.substr(p.find('/') + 1));
            EXPECT_LE(folha, limite) << p;
            if (!anterior.empty() && (folha == 1 || p.substr(0, p.find('/')) != anterior.substr(0, anterior.find('/'))))
                out.push_back(anterior);
            anterior = p;
        }
        if (!anterior.empty()) out.push_back(anterior);
        return out;
    }
    // The recorded books' last sheets, by company and establishment.
    std::vector<std::string> Gravados() {
        std::vector<std::string> out;
        std::unique_ptr<TnClientDataSet> ds(Nutildb::ExecutarSQL(
            "select NUMLIVROFINAL, NUMPAGINAFINAL from CONTROLELIVROPERIODO where TIPOLIVRO = :t order by "
            "CODIGOEMPRESA, CODIGOESTAB, NUMLIVROFINAL, NUMPAGINAFINAL",
            {livro.tipoLivro}, true, true, -1, "", &host.Banco().Conexao()));
        for (ds->First(); !ds->Eof(); ds->Next())
            out.push_back(ds->Fields(0)->AsString() + "/" + ds->Fields(1)->AsString());
        return out;
    }
    // The numbered sheets of the run's only establishment, free of limits.
    int Folhas(const std::string& estabs) {
        const auto livros = Livros(Rodar("1", estabs));
        EXPECT_EQ(livros.size(), 1u);
        if (livros.empty()) return 0;
        const int folhas = std::stoi(livros[0].substr(livros[0].find('/') + 1));
        return livro.termos ? folhas - 1 : folhas;
    }
};

}  // namespace

// Two establishments of company 1 with movement, one without, and one of
// company 2: each is a book of its own from sheet 1, its opening term counts
// the sheets the first pass printed, and the write-back records what the
// terms (or, without terms, the pages) said.
TEST_P(LivrosNumerados, EachEstablishmentABookAndTheWriteBackAsPrinted) {
    Montar({{1, 1, 150}, {1, 2, 20}, {1, 3, 0}, {2, 1, 90}});
    for (const auto& [e, s] : {std::pair{1, 1}, {1, 2}, {1, 3}, {2, 1}}) Numeracao(e, s);
    const auto r = Rodar("1;2", "", true);
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto livros = Livros(r);
    ASSERT_EQ(livros.size(), livro.semConteudoSemLivro ? 3u : 4u) << ::testing::PrintToString(PaginasDoLivro(r));
    EXPECT_GT(std::stoi(livros[0].substr(2)), livro.termos ? 2 : 1);
    // The establishment without movement: one sheet, or no book at all.
    if (!livro.semConteudoSemLivro) {
        EXPECT_EQ(livros[2], livro.termos ? "1/2" : "1/1");
    }
    EXPECT_EQ(Gravados(), livros);
    for (const auto& m : r.Mensagens()) EXPECT_NE(m.Tipo, 0) << m.Texto;
}

// The sheet limit falling on an establishment's last sheet closes its book
// once, with no next book opened for nothing; one sheet less carries the
// last sheet into book 2.
TEST_P(LivrosNumerados, TheSheetLimitOnTheEstablishmentsLastSheet) {
    Montar({{1, 1, 150}, {1, 2, 20}});
    Numeracao(1, 1);
    const int folhas = Folhas("1");
    ASSERT_GE(folhas, 2);
    for (int limite : {folhas, folhas - 1}) {
        SCOPED_TRACE("limite " + std::to_string(limite));
        host.Banco().Sql("DELETE FROM CONTROLELIVROPERIODO");
        Numeracao(1, 1, limite);
        Numeracao(1, 2, limite);
        const auto r = Rodar("1", "1;2", true);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        const auto livros = Livros(r, limite);
        const std::string fim = std::to_string(livro.termos ? limite + 1 : limite);
        if (limite == folhas) {
            EXPECT_EQ(livros, (std::vector<std::string>{"1/" + fim, livro.termos ? "1/2" : "1/1"}));
        } else {
            EXPECT_EQ(livros, (std::vector<std::string>{"1/" + fim, livro.termos ? "2/2" : "2/1",
                                                        livro.termos ? "1/2" : "1/1"}));
        }
        // The write-back keeps an establishment's range of sheets: up to its last book's last.
        EXPECT_EQ(Gravados(), (std::vector<std::string>{livros[livros.size() - 2], livros.back()}));
    }
}

// Front and back with an odd count of pages: the blank back page follows the
// establishment's last page, before its closing term, and takes its sheet.
TEST_P(LivrosNumerados, FrontAndBackTheBlankPageBeforeTheClosingTerm) {
    Montar({{1, 1, 3}, {1, 2, 3}});
    Numeracao(1, 1, 0, true);
    Numeracao(1, 2);
    const auto r = Rodar("1", "1;2", true);
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto paginas = PaginasDoLivro(r);
    const std::vector<std::string> esperado =
        livro.termos ? std::vector<std::string>{"A1/3", "1/1", "1/2", "E1/3", "A1/2", "1/1", "E1/2"}
                     : std::vector<std::string>{"1/1", "1/2", "1/1"};
    EXPECT_EQ(paginas, esperado);
    // The blank page is the second sheet of establishment 1.
    std::vector<int> legenda;
    for (const auto* b : r.Bandas())
        for (const auto& [n, v] : b->variaveis)
            if (v == livro.legendaEmBranco) legenda.push_back(b->pagina);
    ASSERT_EQ(legenda.size(), 1u);
    EXPECT_EQ(Livros(r), Gravados());
}

// A refused write-back prints nothing and records nothing, in the book's
// own words.
TEST_P(LivrosNumerados, TheConfirmationRefused) {
    Montar({{1, 1, 5}});
    Numeracao(1, 1);
    nrwteste::TParams p = livro.params;
    p.push_back({"pAtualizarControleLivro", "1"});
    if (livro.termos) p.push_back({"pImprimirTermos", "1"});
    host.Respostas = {1};
    const auto r = host.Executar(p, "1", "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(r.Perguntas().size(), 1u);
    EXPECT_TRUE(r.Bandas().empty());
    ASSERT_EQ(r.Mensagens().size(), 1u);
    EXPECT_EQ(r.Mensagens()[0].Tipo, 0);
    EXPECT_EQ(r.Mensagens()[0].Texto, livro.cancelamento);
    EXPECT_TRUE(Gravados().empty());
}

INSTANTIATE_TEST_SUITE_P(Livros, LivrosNumerados, ::testing::ValuesIn(kLivros),
                         [](const auto& i) { return NomeDoLivro(i.param); });
