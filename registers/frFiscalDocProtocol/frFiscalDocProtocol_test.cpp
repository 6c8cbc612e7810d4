// The protocol of fiscal documents, run as the host runs it on the
// documents of a São Paulo head office (1) and a Porto Alegre branch (2)
// from November 2024 to March 2025.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "DocumentosFiscaisTeste.h"
#include "NrwTestHost.h"

namespace nrwteste {
namespace {

using TLinhas = std::vector<std::string>;

const std::string kDestinatario1 = "11:DESTINATÁRIO: MATRIZ SÃO JOSÉ  -  12.345.678/0001-90";
const std::string kEndereco1 =
    "11:Endereço: R Rua das Flores, 100, Sala 2, Centro, São Paulo / SP - 01000-000   -   Telefone: (11) 3333-4444";
// Without number, complement, district and phone.
const std::string kDestinatario2 = "11:DESTINATÁRIO: FILIAL GAÚCHA  -  12.345.678/0002-70";
const std::string kEndereco2 = "11:Endereço: AV Av. Brasil, Porto Alegre / RS - 90000-000";

// The lines of b after those of a.
TLinhas operator+(TLinhas a, const TLinhas& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class Protocolo : public ::testing::Test {
protected:
    THostTeste host{"frFiscalDocProtocol"};
    TDocumentosFiscaisTeste f{host.Banco()};

    void SetUp() override {
        f.Municipio("SP", 3550308, "São Paulo").Municipio("RS", 4314902, "Porto Alegre");
        f.Estab(1, "Matriz São José", "Matriz",
                {.Logradouro = "R", .Endereco = "Rua das Flores", .Numero = "100", .Complemento = "Sala 2",
                 .Bairro = "Centro", .Cep = "01000-000", .Ddd = "11", .Fone = "33334444", .Municipio = 3550308});
        f.Estab(2, "Filial Gaúcha", "Filial",
                {.Logradouro = "AV", .Endereco = "Av. Brasil", .Cep = "90000-000", .Uf = "RS", .Municipio = 4314902},
                2, "12.345.678/0002-70");
        f.Pessoa({.Codigo = 1, .Nome = "Fornecedor Um", .InscrFederal = "22.222.222/0001-22"});
        f.Pessoa({.Codigo = 2, .Nome = "Cliente Dois", .InscrFederal = "33.333.333/0001-33"});
    }
    void Doc(char lado, int estab, long long chave, int pessoa, const std::string& data, std::optional<double> valor,
             const std::string& serie = "1", const std::string& subserie = "", int situacao = 0) {
        f.Documento({.Lado = lado, .Estab = estab, .Chave = chave, .Pessoa = pessoa, .Data = data, .Serie = serie,
                     .Subserie = subserie, .Numero = static_cast<int>(chave), .NumeroFinal = static_cast<int>(chave),
                     .Situacao = situacao, .Valor = valor,
                     .Linhas = {{.Cfop = lado == 'A' ? 1102 : 5102, .Valor = valor.value_or(0)}}});
    }
    // The head office's documents: November's first entry and February's
    // last fall outside the period asked; January's entries are three, one
    // of a person not registered and without a value; its exits two, one
    // of them cancelled; February has entries only; March nothing. The
    // branch has one exit in January.
    void Documentos() {
        Doc('A', 1, 10, 1, "2024-11-10", 50);
        Doc('A', 1, 11, 1, "2024-11-20", 1000.5, "1", "A");
        Doc('B', 1, 20, 2, "2024-12-05", 300);
        Doc('A', 1, 12, 9, "2025-01-03", std::nullopt);
        Doc('A', 1, 13, 1, "2025-01-10", 200);
        Doc('A', 1, 14, 1, "2025-01-20", 100);
        Doc('B', 1, 21, 2, "2025-01-15", 1234567.8);
        Doc('B', 1, 22, 2, "2025-01-25", 40, "1", "", 2);
        Doc('A', 1, 15, 1, "2025-02-10", 10);
        Doc('A', 1, 16, 1, "2025-02-11", 20);
        Doc('B', 2, 30, 1, "2025-01-31", 75);
    }
    TResultado Rodar(const std::string& inicio, const std::string& fim, const std::string& estab = "1;2",
                     const std::string& empresa = "1") {
        return host.Executar({{"pDataInicial", inicio}, {"pDataFinal", fim}, {"pCodigoEstab", estab}}, empresa,
                             estab);
    }
    // The report's lines: the texts (11) and the documents' lines (10), each
    // column's values.
    static TLinhas Linhas(const TResultado& r) {
        TLinhas out;
        for (const auto* b : r.Bandas()) {
            if (b->banda == 11) out.push_back("11:" + b->Var("RTexto"));
            if (b->banda != 10) continue;
            std::string s = "10:";
            for (const char* n : {"1", "2"})
                for (const char* v : {"RDia", "RSerie", "RNrLcto", "RInscrFederal", "RValor"})
                    s += (s.size() > 3 ? "|" : "") + b->Var(std::string(v) + n);
            out.push_back(s);
        }
        return out;
    }
};

const TLinhas kNovembro = {"11:ENTRADAS de NOVEMBRO", "10:20/11/2024|1/A|11|22.222.222/0001-22|1.000,50|||||", "11:",
                           "11:*** Quantidade de Notas de Entrada: 1    *** Valor Contábil Total 1.000,50"};
const TLinhas kDezembro = {"11:SAÍDAS de DEZEMBRO", "10:05/12/2024|1|20||300,00|||||", "11:",
                           "11:*** Quantidade de Notas de Saída: 1    *** Valor Contábil Total 300,00"};
// The person not registered and the value that is none print empty; the
// value adds nothing.
const TLinhas kJaneiro = {
    "11:ENTRADAS de JANEIRO", "10:03/01/2025|1|12|||10/01/2025|1|13|22.222.222/0001-22|200,00",
    "10:20/01/2025|1|14|22.222.222/0001-22|100,00|||||", "11:",
    "11:*** Quantidade de Notas de Entrada: 3    *** Valor Contábil Total 300,00",
    // An exit never shows a registration; the cancelled one is listed and
    // counted like the others.
    "11:SAÍDAS de JANEIRO", "10:15/01/2025|1|21||1.234.567,80|25/01/2025|1|22||40,00", "11:",
    "11:*** Quantidade de Notas de Saída: 2    *** Valor Contábil Total 1.234.607,80"};
const TLinhas kFevereiro = {"11:ENTRADAS de FEVEREIRO", "10:10/02/2025|1|15|22.222.222/0001-22|10,00|||||", "11:",
                            "11:*** Quantidade de Notas de Entrada: 1    *** Valor Contábil Total 10,00"};
const TLinhas kFilial = {kDestinatario2,
                         kEndereco2,
                         "11:SAÍDAS de JANEIRO",
                         "10:31/01/2025|1|30||75,00|||||",
                         "11:",
                         "11:*** Quantidade de Notas de Saída: 1    *** Valor Contábil Total 75,00"};

// The months of the period in calendar order, each list only its month's
// documents of the period; a side or a month without documents prints
// nothing, an establishment without any no addressee block.
TEST_F(Protocolo, TheMonthsOfThePeriodEachWithItsEntriesThenExits) {
    Documentos();
    struct TCaso {
        const char* nome;
        const char *inicio, *fim, *estab;
        TLinhas linhas;
    };
    const TCaso casos[] = {
        {"across a year end", "15/11/2024", "10/02/2025", "1;2",
         TLinhas{kDestinatario1, kEndereco1} + kNovembro + kDezembro + kJaneiro + kFevereiro + kFilial},
        {"a month with entries only", "01/02/2025", "28/02/2025", "1",
         {kDestinatario1, kEndereco1, "11:ENTRADAS de FEVEREIRO",
          "10:10/02/2025|1|15|22.222.222/0001-22|10,00|11/02/2025|1|16|22.222.222/0001-22|20,00", "11:",
          "11:*** Quantidade de Notas de Entrada: 2    *** Valor Contábil Total 30,00"}},
        {"a period without movement", "01/03/2025", "31/03/2025", "1;2", {}},
        {"one day", "20/01/2025", "20/01/2025", "1",
         {kDestinatario1, kEndereco1, "11:ENTRADAS de JANEIRO", "10:20/01/2025|1|14|22.222.222/0001-22|100,00|||||",
          "11:", "11:*** Quantidade de Notas de Entrada: 1    *** Valor Contábil Total 100,00"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const TResultado r = Rodar(c.inicio, c.fim, c.estab);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Linhas(r), c.linhas);
        EXPECT_EQ(r.CortesEEncostos(), TLinhas{});
    }
}

// The checks: only a start after the end is refused (the same day, and a
// start that is no date, run); an empty cursor prints nothing and checks
// nothing.
TEST_F(Protocolo, OnlyAStartAfterTheEndIsRefused) {
    Doc('B', 1, 20, 2, "2024-12-05", 300);
    struct TCaso {
        const char *nome, *inicio, *fim, *estab;
        std::string erro;
        std::size_t linhas;
    };
    const TCaso casos[] = {
        {"reversed", "10/02/2025", "01/02/2025", "1", "A data inicial deve ser inferior a data final.", 0},
        {"reversed, no establishment", "10/02/2025", "01/02/2025", "9", "", 0},
        {"no start", "", "31/12/2024", "1", "", 6},
        {"the same day", "05/12/2024", "05/12/2024", "1", "", 6},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const TResultado r = Rodar(c.inicio, c.fim, c.estab);
        EXPECT_EQ(r.Erro(), c.erro);
        EXPECT_EQ(Linhas(r).size(), c.linhas);
    }
}

// A municipality the provider's table lacks prints an empty name, never
// another establishment's.
TEST_F(Protocolo, AMunicipalityNotRegisteredPrintsEmpty) {
    f.Estab(3, "Filial Serra", "Serra", {.Logradouro = "R", .Endereco = "Rua X", .Numero = "5", .Cep = "95000-000",
                                        .Uf = "RS", .Municipio = 4399999},
            2, "12.345.678/0003-51");
    Doc('B', 2, 30, 1, "2025-01-31", 75);
    Doc('B', 3, 40, 1, "2025-01-31", 80);
    const TResultado r = Rodar("01/01/2025", "31/01/2025", "2;3");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const TLinhas l = Linhas(r);
    ASSERT_EQ(l.size(), 12u);
    EXPECT_EQ(l[1], kEndereco2);
    EXPECT_EQ(l[7], "11:Endereço: R Rua X, 5,  / RS - 95000-000");
}

// Each page: the company of its header, then its addressee blocks and list
// titles, and "+n" for each run of n lines of documents.
TLinhas Paginas(const TResultado& r) {
    TLinhas out;
    int pagina = 0, linhas = 0;
    const auto fechar = [&] {
        if (linhas) out.back() += " +" + std::to_string(linhas);
        linhas = 0;
    };
    for (const auto* b : r.Bandas()) {
        if (b->pagina != pagina) {
            fechar();
            out.emplace_back();
            pagina = b->pagina;
        }
        if (b->banda == 1) out.back() += b->Var("cabEmpresa");
        if (b->banda == 10) ++linhas;
        const std::string t = b->banda == 11 ? b->Var("RTexto") : "";
        if (t.rfind("DESTINATÁRIO", 0) == 0 || t.rfind("ENTRADAS", 0) == 0 || t.rfind("SAÍDAS", 0) == 0) {
            fechar();
            out.back() += " | " + t.substr(0, t.find("  -  "));
        }
    }
    fechar();
    return out;
}

// Two establishments of a company and one of another, the first with a
// list that leaves too little room for the next to start: the exits of
// January start on a new page, where the second establishment follows
// without a page end; the other company starts a page under its header.
// Under SuppressPageEnd the report ends no page: the lists and the
// companies follow one another where the writer's pages leave room.
TEST_F(Protocolo, AListStartsOnANewPageWhereItsRoomIsLeftAndEachCompanyOnItsOwn) {
    for (int i = 0; i < 118; ++i) Doc('A', 1, 1000 + i, 1, "2025-01-10", 1);
    Doc('B', 1, 21, 2, "2025-01-15", 5);
    Doc('B', 2, 30, 1, "2025-01-31", 75);
    TDocumentosFiscaisTeste outra{host.Banco(), 2};
    outra.Estab(1, "Outra Matriz", "Outra", {.Logradouro = "R", .Endereco = "Rua B", .Cep = "01000-000",
                                             .Municipio = 3550308});
    outra.Documento({.Lado = 'B', .Estab = 1, .Chave = 50, .Pessoa = 2, .Data = "2025-01-05", .Numero = 50,
                     .NumeroFinal = 50, .Valor = 9, .Linhas = {{.Cfop = 5102, .Valor = 9}}});
    for (const bool suprimir : {false, true}) {
        SCOPED_TRACE(suprimir);
        host.Preparar = [suprimir](TnrwReport& rep) { rep.SuppressPageEnd = suprimir; };
        const TResultado r = host.Executar(
            {{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/01/2025"}, {"pCodigoEstab", "1;2"}}, "1;2", "1;2");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Paginas(r),
                  (suprimir ? TLinhas{"Comércio 1 | DESTINATÁRIO: MATRIZ SÃO JOSÉ | ENTRADAS de JANEIRO +59 | SAÍDAS de "
                                      "JANEIRO +1",
                                      "Comércio 1 | DESTINATÁRIO: FILIAL GAÚCHA | SAÍDAS de JANEIRO +1 | DESTINATÁRIO: "
                                      "OUTRA MATRIZ | SAÍDAS de JANEIRO +1"}
                            : TLinhas{"Comércio 1 | DESTINATÁRIO: MATRIZ SÃO JOSÉ | ENTRADAS de JANEIRO +59",
                                      "Comércio 1 | SAÍDAS de JANEIRO +1 | DESTINATÁRIO: FILIAL GAÚCHA | SAÍDAS de JANEIRO +1",
                                      "Comércio 2 | DESTINATÁRIO: OUTRA MATRIZ | SAÍDAS de JANEIRO +1"}));
        EXPECT_EQ(Linhas(r)[63], "11:*** Quantidade de Notas de Entrada: 118    *** Valor Contábil Total 118,00");
    }
}

}  // namespace
}  // namespace nrwteste
