// The customers and suppliers with movement on a small fixture: the blocks
// each pTipoPessoas prints, the persons once each with their registrations
// and phone, the address line, a block without rows, the headings of a
// block over two pages, held page ends, the date check.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "DocumentosFiscaisTeste.h"
#include "NrwTestHost.h"

namespace nrwteste {
namespace {

using TLinhas = std::vector<std::string>;

class ClientesEFornecedores : public ::testing::Test {
protected:
    THostTeste host{"frCustomerSupplierMovement"};
    TDocumentosFiscaisTeste docs{host.Banco()};

    void SetUp() override {
        docs.Municipio("SP", 3550308, "São Paulo").Municipio("RS", 4314902, "Porto Alegre");
        docs.Estab(1, "Matriz", "Matriz", {.Uf = "SP", .Municipio = 3550308})
            .Estab(2, "Filial Gaúcha", "Filial", {.Uf = "RS", .Municipio = 4314902}, 2, "12.345.678/0002-70")
            .Estab(3, "Filial Parada", "Parada", {.Uf = "SP", .Municipio = 3550308}, 2, "12.345.678/0003-51");
        docs.Pessoa({.Codigo = 1, .Nome = "Alfa Comércio Ltda", .TipoInscr = 2, .InscrFederal = "12345678000190",
                     .InscrEstadual = " 110.042.490.114 ",
                     .Endereco = {.Logradouro = "R", .Endereco = "das Flores", .Numero = "10", .Bairro = "Centro",
                                  .Ddd = "11", .Fone = "3333-4444", .Municipio = 3550308}})
            .Pessoa({.Codigo = 2, .Nome = "Beta Silva", .TipoInscr = 1, .InscrFederal = "12345678909",
                     .Endereco = {.Logradouro = "AV", .Endereco = "Ipiranga", .Numero = "200", .Complemento = "Sala 2",
                                  .Bairro = "Azenha", .Fone = "98765-4321", .Uf = "RS", .Municipio = 4314902}})
            .Pessoa({.Codigo = 3, .Nome = "Gama Exterior", .TipoInscr = 4, .InscrFederal = " ABC-123 "})
            .Pessoa({.Codigo = 4, .Nome = "Delta Sem Tipo", .TipoInscr = std::nullopt, .InscrFederal = " 999 "})
            .Pessoa({.Codigo = 9, .Nome = "Fora do Período", .InscrFederal = "98765432000110"});
        // Alfa bought twice; the person of February is out of the period.
        Saida(1, 1, 1, "2025-01-05").Saida(1, 2, 1, "2025-01-20").Saida(1, 3, 2, "2025-01-31").Saida(1, 4, 9, "2025-02-01");
        Entrada(1, 11, 3, "2025-01-02").Entrada(1, 12, 4, "2025-01-03").Entrada(1, 13, 1, "2025-01-04");
        // The branch bought only; the third had no movement.
        Entrada(2, 21, 2, "2025-01-10");
    }
    ClientesEFornecedores& Saida(int estab, long long chave, int pessoa, const std::string& data) {
        docs.Documento({.Lado = 'B', .Estab = estab, .Chave = chave, .Pessoa = pessoa, .Data = data,
                        .Numero = static_cast<int>(chave), .Valor = 10});
        return *this;
    }
    ClientesEFornecedores& Entrada(int estab, long long chave, int pessoa, const std::string& data) {
        docs.Documento({.Lado = 'A', .Estab = estab, .Chave = chave, .Pessoa = pessoa, .Data = data,
                        .Numero = static_cast<int>(chave), .Valor = 10});
        return *this;
    }
    TResultado Rodar(const std::string& estab = "1", const TParams& extra = {}) {
        return host.Executar(Mesclar({{"pDataInicial", "01/01/2025"},
                                      {"pDataFinal", "31/01/2025"},
                                      {"pTipoPessoas", "1"},
                                      {"pDetalhar", "0"},
                                      {"pCodigoEstab", estab}},
                                     extra),
                             "1", estab);
    }
    // The report's bands by page: "page band:values".
    static TLinhas Linhas(const TResultado& r) {
        static const std::map<int, std::vector<const char*>> kVariaveis = {
            {9, {"R1", "R2", "R3", "R4"}}, {10, {"R1"}}, {11, {"RSubTitulo"}}, {13, {}}, {14, {}}, {15, {}}};
        TLinhas out;
        for (const auto* b : r.Bandas()) {
            const auto v = kVariaveis.find(b->banda);
            if (v == kVariaveis.end()) continue;
            std::string s = std::to_string(b->pagina) + " " + std::to_string(b->banda) + ":";
            for (std::size_t i = 0; i < v->second.size(); ++i) s += (i ? "|" : "") + b->Var(v->second[i]);
            out.push_back(s);
        }
        return out;
    }
};

TLinhas Juntar(std::initializer_list<TLinhas> partes) {
    TLinhas out;
    for (const auto& p : partes) out.insert(out.end(), p.begin(), p.end());
    return out;
}

TLinhas Bloco(int pagina, const std::string& titulo, const TLinhas& pessoas) {
    const std::string p = std::to_string(pagina) + " ";
    TLinhas out = {p + "11:" + titulo, p + "14:", p + "13:"};
    for (const auto& l : pessoas) out.push_back(p + "9:" + l);
    return out;
}

const std::string kAlfa = "Alfa Comércio Ltda|12.345.678/0001-90|110.042.490.114|(11) 3333-4444";
const std::string kBeta = "Beta Silva|123.456.789-09||98765-4321";
const std::string kDelta = "Delta Sem Tipo|999||";
const std::string kGama = "Gama Exterior|ABC-123||";

// Each value of pTipoPessoas: both blocks (also empty or not a number), the
// suppliers on a new page; customers or suppliers alone; any other value
// nothing. A person with several documents once; the kind of registration
// only for the register's three (another or none: the text trimmed).
TEST_F(ClientesEFornecedores, BlocosPorTipoDePessoas) {
    const TLinhas ambos = Juntar({Bloco(1, "CLIENTES", {kAlfa, kBeta}), Bloco(2, "FORNECEDORES", {kAlfa, kDelta, kGama})});
    struct TCaso {
        const char* tipo;
        TLinhas esperado;
    };
    for (const auto& c : {TCaso{"1", ambos}, TCaso{"", ambos}, TCaso{"x", ambos},
                          TCaso{"2", Bloco(1, "CLIENTES", {kAlfa, kBeta})},
                          TCaso{"3", Bloco(1, "FORNECEDORES", {kAlfa, kDelta, kGama})}, TCaso{"4", {}},
                          TCaso{"0", {}}}) {
        SCOPED_TRACE(c.tipo);
        const TResultado r = Rodar("1", {{"pTipoPessoas", c.tipo}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Linhas(r), c.esperado);
        EXPECT_EQ(r.CortesEEncostos(), TLinhas{});
    }
}

// The column captions and the address column only with the address line.
TEST_F(ClientesEFornecedores, Legendas) {
    const TResultado r = Rodar("1", {{"pTipoPessoas", "2"}, {"pDetalhar", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(r.Textos(14, {"etiColNome", "etiColInscrFederal", "etiColInscrEstadual", "etiColTelefone"}),
              TLinhas{"Razão Social|Inscrição Federal|Inscrição Estadual|Telefone"});
    EXPECT_EQ(r.Textos(15, {"etiColEndereco"}), TLinhas{"Endereço"});
    EXPECT_EQ(Rodar("1", {{"pTipoPessoas", "2"}}).Textos(15, {"etiColEndereco"}), TLinhas{});
}

// The phone: the bare number without an area code, the code in parentheses
// and a blank before the number.
TEST_F(ClientesEFornecedores, Telefone) {
    struct TCaso {
        const char *ddd, *fone, *esperado;
    };
    const TCaso casos[] = {{"", "3333-0001", "3333-0001"}, {"51", "3333-0002", "(51) 3333-0002"},
                           {"47", "", "(47) "},           {"", "", ""}};
    int codigo = 100;
    for (const auto& c : casos) {
        docs.Pessoa({.Codigo = codigo, .Nome = "Fone " + std::to_string(codigo),
                     .Endereco = {.Ddd = c.ddd, .Fone = c.fone}});
        Saida(3, codigo, codigo, "2025-01-15");
        ++codigo;
    }
    const TResultado r = Rodar("3", {{"pTipoPessoas", "2"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    TLinhas esperado, obtido;
    for (const auto& c : casos) esperado.push_back(c.esperado);
    for (const auto* b : r.Bandas())
        if (b->banda == 9) obtido.push_back(b->Var("R4"));
    EXPECT_EQ(obtido, esperado);
}

// Three establishments: a block without rows still prints its subtitle and
// headings, each block on a page of its own; with the address line each
// person's address follows, blanks and commas kept where some of it is empty.
TEST_F(ClientesEFornecedores, EstabelecimentosBlocoVazioEEndereco) {
    const TResultado r = Rodar("1;2;3");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), Juntar({Bloco(1, "CLIENTES", {kAlfa, kBeta}), Bloco(2, "FORNECEDORES", {kAlfa, kDelta, kGama}),
                                 Bloco(3, "CLIENTES", {}), Bloco(4, "FORNECEDORES", {kBeta}), Bloco(5, "CLIENTES", {}),
                                 Bloco(6, "FORNECEDORES", {})}));
    EXPECT_EQ(r.Trace().Paginas(), 6);

    const TResultado d = Rodar("1", {{"pDetalhar", "1"}});
    ASSERT_FALSE(d.Falhou()) << d.Erro();
    EXPECT_EQ(Linhas(d), (TLinhas{"1 11:CLIENTES", "1 14:", "1 15:", "1 13:", "1 9:" + kAlfa,
                                  "1 10:R das Flores 10 , Centro, São Paulo/SP", "1 9:" + kBeta,
                                  "1 10:AV Ipiranga 200 Sala 2, Azenha, Porto Alegre/RS", "2 11:FORNECEDORES", "2 14:",
                                  "2 15:", "2 13:", "2 9:" + kAlfa, "2 10:R das Flores 10 , Centro, São Paulo/SP", "2 9:" + kDelta,
                                  "2 10:   , , /SP", "2 9:" + kGama, "2 10:   , , /SP"}));
    EXPECT_EQ(d.CortesEEncostos(), TLinhas{});
}

// A block over several pages: its headings once a page under the page
// header, then the line after them, the first page included.
TEST_F(ClientesEFornecedores, CabecalhosUmaVezPorPagina) {
    for (int i = 0; i < 70; ++i) {
        const int codigo = 200 + i;
        docs.Pessoa({.Codigo = codigo, .Nome = "Cliente " + std::to_string(codigo), .InscrFederal = "11222333000181"});
        Saida(1, 1000 + i, codigo, "2025-01-10");
    }
    const TResultado r = Rodar("1", {{"pDetalhar", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const int paginas = r.Trace().Paginas();
    ASSERT_GE(paginas, 4);
    std::map<int, std::map<int, int>> contagem;  // page → band → count
    std::map<int, int> primeira;                 // page → its first band of the report's own
    for (const auto* b : r.Bandas()) {
        if (b->banda < 9) continue;
        ++contagem[b->pagina][b->banda];
        primeira.emplace(b->pagina, b->banda);
    }
    for (int p = 1; p <= paginas; ++p) {
        SCOPED_TRACE(p);
        for (const int banda : {11, 14, 15, 13}) EXPECT_EQ(contagem[p][banda], 1) << banda;
        EXPECT_EQ(primeira[p], 11);
    }
    EXPECT_EQ(r.Textos(13, {"Etiqueta11", "Etiqueta18"}), TLinhas(paginas, "Pessoas com movimento no período|"));
    EXPECT_EQ(r.CortesEEncostos(), TLinhas{});
}

// Page ends or header repeats held back, over three establishments (the
// branch with customers and suppliers, the third without movement): each
// block gets its subtitle and headings once, a block without rows too; with
// page ends held the establishments follow on the page in course, whose
// block starts print them, while the suppliers still start a page, whose
// header prints them.
TEST_F(ClientesEFornecedores, SemFimDePagina) {
    Saida(2, 31, 4, "2025-01-11");
    Saida(2, 32, 3, "2025-01-12");
    const TLinhas c1 = {kAlfa, kBeta}, f1 = {kAlfa, kDelta, kGama}, c2 = {kDelta, kGama}, f2 = {kBeta};
    struct TCaso {
        std::uint8_t semFim, semRepeticao;
        const char* tipo;
        TLinhas esperado;
    };
    const TLinhas seguidos = Juntar({Bloco(1, "CLIENTES", c1), Bloco(2, "FORNECEDORES", f1), Bloco(2, "CLIENTES", c2),
                                     Bloco(3, "FORNECEDORES", f2), Bloco(3, "CLIENTES", {}), Bloco(4, "FORNECEDORES", {})});
    const TLinhas paginados = Juntar({Bloco(1, "CLIENTES", c1), Bloco(2, "FORNECEDORES", f1), Bloco(3, "CLIENTES", c2),
                                      Bloco(4, "FORNECEDORES", f2), Bloco(5, "CLIENTES", {}),
                                      Bloco(6, "FORNECEDORES", {})});
    const TCaso casos[] = {
        {1, 0, "1", seguidos},
        {1, 1, "1", seguidos},
        {0, 1, "1", paginados},
        {1, 0, "2", Juntar({Bloco(1, "CLIENTES", c1), Bloco(1, "CLIENTES", c2), Bloco(1, "CLIENTES", {})})},
        {1, 0, "3", Juntar({Bloco(1, "FORNECEDORES", f1), Bloco(1, "FORNECEDORES", f2), Bloco(1, "FORNECEDORES", {})})},
        {0, 1, "2", Juntar({Bloco(1, "CLIENTES", c1), Bloco(2, "CLIENTES", c2), Bloco(3, "CLIENTES", {})})},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.semFim) + std::to_string(c.semRepeticao) + " " + c.tipo);
        host.Preparar = [&c](TnrwReport& rep) {
            rep.SuppressPageEnd = c.semFim;
            rep.SuppressHeaderRepeat = c.semRepeticao;
        };
        const TResultado r = Rodar("1;2;3", {{"pTipoPessoas", c.tipo}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Linhas(r), c.esperado);
        EXPECT_EQ(r.CortesEEncostos(), TLinhas{});
    }
}

// Page ends held back, the branch's customers starting where the head
// office's suppliers leave the page: at the foot, the turn falls before,
// inside or after their headings. Every page that holds rows of a block
// opens with that block's headings, once, and each row sits under the
// subtitle of its own block.
TEST_F(ClientesEFornecedores, SemFimDePaginaNoPeDaPagina) {
    docs.Pessoa({.Codigo = 50, .Nome = "Zeta Cliente da Filial"});
    Saida(2, 31, 50, "2025-01-11");
    host.Preparar = [](TnrwReport& rep) { rep.SuppressPageEnd = 1; };
    int viradas = 0;  // runs whose branch's headings were cut by the page turn
    for (int n = 0; n < 42; ++n) {
        const int codigo = 300 + n;
        docs.Pessoa({.Codigo = codigo, .Nome = "Fornecedor " + std::to_string(codigo)});
        Entrada(1, 5000 + n, codigo, "2025-01-10");
        if (n < 30) continue;
        SCOPED_TRACE(n);
        const TResultado r = Rodar("1;2");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        // The rows in block order: the head office's two customers and 3 + n + 1
        // suppliers, the branch's customer, the branch's supplier.
        std::vector<std::string> titulos(2, "CLIENTES");
        titulos.resize(2 + 3 + n + 1, "FORNECEDORES");
        titulos.push_back("CLIENTES");
        titulos.push_back("FORNECEDORES");
        std::size_t linha = 0;
        std::map<int, std::vector<std::string>> subtitulos;  // page → its subtitles in order
        std::map<int, int> primeira;                          // page → its first band of the report's own
        for (const auto* b : r.Bandas()) {
            if (b->banda < 9) continue;
            primeira.emplace(b->pagina, b->banda);
            if (b->banda == 11) subtitulos[b->pagina].push_back(b->Var("RSubTitulo"));
            if (b->banda != 9) continue;
            ASSERT_LT(linha, titulos.size());
            ASSERT_FALSE(subtitulos[b->pagina].empty()) << b->Var("R1");
            EXPECT_EQ(subtitulos[b->pagina].back(), titulos[linha]) << b->Var("R1");
            ++linha;
        }
        EXPECT_EQ(linha, titulos.size());
        for (const auto& [pagina, lista] : subtitulos) {
            SCOPED_TRACE(pagina);
            EXPECT_EQ(primeira[pagina], 11);
            EXPECT_EQ(std::set<std::string>(lista.begin(), lista.end()).size(), lista.size());
        }
        viradas += std::count(subtitulos[2].begin(), subtitulos[2].end(), "CLIENTES") &&
                   std::count(subtitulos[3].begin(), subtitulos[3].end(), "CLIENTES");
    }
    EXPECT_GT(viradas, 0);
}

// The start after the end: refused before anything prints.
TEST_F(ClientesEFornecedores, DataInicialAposAFinal) {
    const TResultado r = Rodar("1", {{"pDataInicial", "01/02/2025"}});
    EXPECT_TRUE(r.Falhou());
    EXPECT_EQ(r.Erro(), "A data inicial deve ser inferior a data final.");
    EXPECT_TRUE(Linhas(r).empty());
}

}  // namespace
}  // namespace nrwteste
