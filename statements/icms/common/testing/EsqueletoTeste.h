#pragma once
// What every statement built on TnDeclaracaoEsqueleto does alike, as one
// parameterised suite: a statement's test gives its case and instantiates
// EsqueletoDeclaracao with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "DeclaracaoTeste.h"
#include "Nutilform.h"
#include "TnrwReport.h"
#include "testing/CaminhoTemporario.h"

namespace nrwteste {

struct TCasoEsqueleto {
    const char* Plugin;
    const char* Provedor;    // its provider's class name
    const char* Componente;  // a dataset the statement fetches
    // One row that prints, for the establishment of the company, March 2025.
    std::function<void(TBancoTemporario&, int empresa, int estab)> Linha;
    int BandaLinha;  // of that row
    // What an establishment without figures prints.
    std::vector<std::string> Vazio;
    // A heading row, a row of zeros and a row with a value of one block
    // (establishment 1); the variables of its row band; what prints without
    // and with zero omission.
    std::function<void(TBancoTemporario&)> Zeros;
    std::vector<std::string> VarsZeros;
    std::vector<std::string> ZerosSem, ZerosCom;
    // n rows of the statement's longest block (establishment 1), and the
    // first bands of the page it runs onto, the page header's own aside.
    std::function<void(TBancoTemporario&, int n)> Longo;
    std::vector<int> NovaPagina;
    // A new company starts a new page even with pQuebra 0.
    bool QuebraPorEmpresa = true;
    // The establishments run on: no page end between them, whatever pQuebra
    // and the company.
    bool Seguidos = false;
    // What the fixture's establishment 1 needs to print at all.
    std::function<void(TBancoTemporario&)> Cadastro = {};
};

inline void PrintTo(const TCasoEsqueleto& c, std::ostream* os) { *os << c.Plugin; }

// The statement of one establishment of the demo company for a month, run
// through the host into text; empty (and the test failed) when the run fails.
inline std::string TextoDemo(const std::string& plugin, const std::string& estab, const std::string& data) {
    namespace fs = std::filesystem;
    const fs::path dir = CaminhoTemporario(plugin + "-demo");
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string db = (dir / "demo.db").string(), txt = (dir / "saida.txt").string();
    std::string texto;
    if (const std::string erro = BancoDemo(db); !erro.empty()) {
        ADD_FAILURE() << erro;
    } else {
        const auto run = RodarHost("run " + plugin + " --db \"" + db + "\" --empresa 1 --estab " + estab +
                                   " -p pDataInicial=" + data + " -o \"" + txt + "\"");
        if (run.codigo != 0)
            ADD_FAILURE() << run.texto;
        else
            texto = LerArquivo(txt);
    }
    fs::remove_all(dir);
    return texto;
}

class EsqueletoDeclaracao : public ::testing::TestWithParam<TCasoEsqueleto> {
protected:
    THostTeste host{GetParam().Plugin};
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz");
        if (GetParam().Cadastro) GetParam().Cadastro(b);
    }
    TResultado Rodar(const std::string& estab, TParams extra = {}, const std::string& empresa = "1") {
        return host.Executar(Mesclar({{"pDataInicial", "01/03/2025"}}, extra), empresa, estab);
    }
    // The bands printed, without the page header's column band.
    static std::vector<std::string> Bandas(const TResultado& r, const std::vector<std::string>& vars = {}) {
        auto b = BandasImpressas(r, vars);
        b.erase(std::remove(b.begin(), b.end(), "9"), b.end());
        return b;
    }
    // The first n bands of a page, the page header's aside.
    static std::vector<int> DaPagina(const TResultado& r, int pagina, std::size_t n) {
        std::vector<int> out;
        for (const auto* b : r.Bandas())
            if (b->pagina == pagina && b->banda != 1 && b->banda != 9 && out.size() < n) out.push_back(b->banda);
        return out;
    }
};

TEST_P(EsqueletoDeclaracao, AnEmptyRunPrintsNothingAndMakesNoProvider) {
    GetParam().Linha(host.Banco(), 1, 1);
    TTrocaProvedor troca(GetParam().Provedor);
    auto r = Rodar("99");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_TRUE(r.Bandas().empty());
    EXPECT_EQ(r.Rep().PaginasImpressas(), 0);
    EXPECT_TRUE(r.Trace().DoTipo(TnrwTraceItem::Tipo::Progresso).empty());
    EXPECT_EQ(troca.Criados, 0);
}

TEST_P(EsqueletoDeclaracao, AnEstablishmentWithoutFiguresPrintsOnlyWhatAlwaysPrints) {
    TTrocaProvedor troca(GetParam().Provedor);
    auto r = Rodar("1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Bandas(r), GetParam().Vazio);
    EXPECT_EQ(troca.Criados, 1);
}

// Three establishments of one company and one of another: they run on
// within the company (the new company on a new page, where the statement
// breaks there), or each on its page with pQuebra 1; progress after each.
TEST_P(EsqueletoDeclaracao, PageEndsBetweenEstablishmentsAndCompaniesWithProgress) {
    auto& b = host.Banco();
    b.Estab(1, 2, "Filial Norte");
    b.Estab(1, 3, "Filial Sul");
    b.Empresa(2, "Empresa Dois");
    b.Estab(2, 1, "Matriz Dois");
    for (auto [empresa, estab] : {std::pair{1, 1}, {1, 2}, {1, 3}, {2, 1}}) GetParam().Linha(b, empresa, estab);
    for (const char* quebra : {"0", "1"}) {
        SCOPED_TRACE(std::string("pQuebra ") + quebra);
        auto r = Rodar("", {{"pQuebra", quebra}}, "1;2");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<int> paginas;
        for (const auto* item : r.Bandas())
            if (item->banda == GetParam().BandaLinha) paginas.push_back(item->pagina);
        const std::vector<int> continuas{1, 1, 1, GetParam().QuebraPorEmpresa ? 2 : 1};
        EXPECT_EQ(paginas, GetParam().Seguidos ? (std::vector<int>{1, 1, 1, 1})
                           : quebra[0] == '0'  ? continuas
                                               : (std::vector<int>{1, 2, 3, 4}));
        EXPECT_EQ(r.Rep().PaginasImpressas(), paginas.back());  // no page after the last
        std::vector<std::pair<int, int>> progresso;
        for (const auto* p : r.Trace().DoTipo(TnrwTraceItem::Tipo::Progresso)) progresso.emplace_back(p->valor, p->total);
        EXPECT_EQ(progresso, (std::vector<std::pair<int, int>>{{1, 4}, {2, 4}, {3, 4}, {4, 4}}));
    }
}

TEST_P(EsqueletoDeclaracao, ZeroOmissionLeavesOutZeroRowsButNeverHeadingRows) {
    GetParam().Zeros(host.Banco());
    for (const char* omitir : {"0", "1"}) {
        SCOPED_TRACE(std::string("pOmitirValorZerado ") + omitir);
        auto r = Rodar("1", {{"pOmitirValorZerado", omitir}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> linhas;
        for (const auto& s : Bandas(r, GetParam().VarsZeros))
            if (s.find(':') != std::string::npos) linhas.push_back(s);
        EXPECT_EQ(linhas, omitir[0] == '0' ? GetParam().ZerosSem : GetParam().ZerosCom);
    }
}

// A block that runs over a page shows, under the new page header, what the
// statement repeats; the next establishment's page shows the header alone.
TEST_P(EsqueletoDeclaracao, ALongBlockRunsOntoANewPageAndTheNextEstablishmentStartsClean) {
    host.Banco().Estab(1, 2, "Filial");
    GetParam().Longo(host.Banco(), 80);
    GetParam().Linha(host.Banco(), 1, 2);
    auto r = Rodar("1;2", {{"pQuebra", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const int paginas = r.Rep().PaginasImpressas();
    // The first establishment over two pages; the second on a page of its
    // own, unless the establishments run on.
    ASSERT_GE(paginas, GetParam().Seguidos ? 2 : 3);
    EXPECT_EQ(DaPagina(r, 2, GetParam().NovaPagina.size()), GetParam().NovaPagina);
    if (GetParam().Seguidos) {
        // The second establishment starts on the page where the first ends.
        const auto& itens = r.Trace().Itens;
        const auto progresso = std::find_if(itens.begin(), itens.end(), [&r](const auto& i) {
            return i.tipo == TnrwTraceItem::Tipo::Progresso && i.passada == r.Trace().UltimaPassada();
        });
        ASSERT_TRUE(progresso != itens.begin() && progresso != itens.end());
        const auto depois = std::find_if(progresso, itens.end(),
                                         [](const auto& i) { return i.tipo == TnrwTraceItem::Tipo::Banda; });
        ASSERT_NE(depois, itens.end());
        EXPECT_EQ(depois->pagina, paginas);
        EXPECT_EQ(std::prev(progresso)->pagina, paginas);
        return;
    }
    TResultado so2 = Rodar("2");
    ASSERT_FALSE(so2.Falhou()) << so2.Erro();
    // The last page is the second establishment's, as it prints alone.
    const auto inicio = DaPagina(so2, 1, 3);
    EXPECT_EQ(DaPagina(r, paginas, inicio.size()), inicio);
}

TEST_P(EsqueletoDeclaracao, AMissingDatasetEndsTheRunNamingItAndItsProvider) {
    GetParam().Linha(host.Banco(), 1, 1);
    TTrocaProvedor troca(GetParam().Provedor, GetParam().Componente);
    auto r = Rodar("1");
    ASSERT_TRUE(r.Falhou());
    EXPECT_NE(r.Erro().find(GetParam().Componente), std::string::npos) << r.Erro();
    EXPECT_NE(r.Erro().find(GetParam().Provedor), std::string::npos) << r.Erro();
    EXPECT_FALSE(r.Rep().AfterSection);
}

}  // namespace nrwteste
