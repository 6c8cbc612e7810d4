// The rectification letters over the definition's query on a fixture of
// documents with their irregularities: one letter a document of a company,
// each on its own page.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "IrregularidadesTeste.h"
#include "NrwTestHost.h"

namespace nrwteste {
namespace {

using TLinhas = std::vector<std::string>;

// Each page: the bands printed on it, in order.
TLinhas Paginas(const TResultado& r) {
    TLinhas out;
    int pagina = 0;
    for (const auto* b : r.Bandas()) {
        if (b->pagina != pagina) {
            out.emplace_back();
            pagina = b->pagina;
        }
        out.back() += (out.back().empty() ? "" : " ") + std::to_string(b->banda);
    }
    return out;
}

const std::string kCarta3 = "1 8 9 12 10 11 13 14 14 14 15", kCarta2 = "1 8 9 12 10 11 13 14 14 15";

class Cartas : public ::testing::Test {
protected:
    THostTeste host{"frPostingRectification"};
    TIrregularidadesTeste f{host.Banco()};

    void SetUp() override {
        f.Empresa(1, "Comércio Um").Empresa(2, "Comércio Dois");
        f.Pessoa(1, "Fornecedor Um", 2, "12.345.678/0001-90");
    }
    TResultado Rodar(const std::string& origem) {
        return host.Executar({{"pOrigem", origem}, {"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/01/2025"}},
                             "1;2", "1");
    }
};

struct TCasoCartas {
    const char* nome;
    const char* origem;
    std::function<void(TIrregularidadesTeste&)> documentos;
    TLinhas paginas;
    TLinhas empresas;       // band 1 of each page
    TLinhas irregularidades;  // each band 14: code|text
};

TEST_F(Cartas, OneLetterADocumentOfACompanyEachOnItsOwnPage) {
    const std::vector<TCasoCartas> casos = {
        {"3 + 2 irregularities of two documents", "A",
         [](TIrregularidadesTeste& f) {
             f.Irregularidade(4, "Natureza da operação");
             f.Documento("ENT", 1, 10, 1, 100, "2025-01-05", {4, 2, 9});
             f.Documento("ENT", 1, 11, 1, 101, "2025-01-06", {1, 3});
             // Outside the period, and an exit: no letter.
             f.Documento("ENT", 1, 12, 1, 102, "2025-02-01", {1});
             f.Documento("SAI", 1, 13, 1, 103, "2025-01-05", {1});
         },
         {kCarta3, kCarta2},
         {"Comércio Um", "Comércio Um"},
         {"4|Natureza da operação", "2|Irregularidade 2", "9|Irregularidade 9", "1|Irregularidade 1",
          "3|Irregularidade 3"}},
        {"one key under two companies", "B",
         [](TIrregularidadesTeste& f) {
             f.Documento("SAI", 1, 20, 1, 200, "2025-01-05", {5, 6});
             f.Documento("SAI", 2, 20, 1, 200, "2025-01-05", {7, 8, 1});
         },
         {kCarta2, kCarta3},
         {"Comércio Um", "Comércio Dois"},
         {"5|Irregularidade 5", "6|Irregularidade 6", "7|Irregularidade 7", "8|Irregularidade 8",
          "1|Irregularidade 1"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        host.Banco().Sql("DELETE FROM LCTOFISENTIRREGULARIDADE; DELETE FROM LCTOFISSAIIRREGULARIDADE; "
                         "DELETE FROM LCTOFISENT; DELETE FROM LCTOFISSAI; DELETE FROM IRREGULARIDADE;");
        c.documentos(f);
        const TResultado r = Rodar(c.origem);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Paginas(r), c.paginas);
        EXPECT_EQ(r.Textos(1, {"etiEmpresa"}), c.empresas);
        EXPECT_EQ(r.Textos(14, {"etiCodigoIrregularidade", "etiIrregularidade"}), c.irregularidades);
        EXPECT_TRUE(r.Mensagens().empty());
    }
}

// The same key of an entry and of an exit: the movement chooses the rows,
// the box and the document's variables.
TEST_F(Cartas, TheMovementMarksItsBoxAndFillsItsOwnVariables) {
    f.Documento("ENT", 1, 30, 1, 123, "2025-01-10", {1}, "2", "NFE");
    f.Documento("SAI", 1, 30, 1, 456, "2025-01-11", {2}, "3", "CTE");
    struct TCaso {
        const char* origem;
        std::string caixas, documento, irregularidade;
    };
    const TCaso casos[] = {
        {"A", "[     ]|[ X ]", "123|2|10/01/2025|NFE||||", "1|Irregularidade 1"},
        {"B", "[ X ]|[     ]", "||||456|3|11/01/2025|CTE", "2|Irregularidade 2"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.origem);
        const TResultado r = Rodar(c.origem);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(r.Textos(11, {"etiXNossa", "etiXVossa"}), TLinhas{c.caixas});
        EXPECT_EQ(r.Textos(10, {"etiNumeroNotaent", "etiSerieNF", "etiDataEmissao", "etiEspecieNF", "etiNumeroNotasai",
                                "etiSerieNFsai", "etiDataLctoFis", "etiEspecieNFsai"}),
                  TLinhas{c.documento});
        EXPECT_EQ(r.Textos(14, {"etiCodigoIrregularidade", "etiIrregularidade"}), TLinhas{c.irregularidade});
    }
}

// The registration's caption: CNPJ for 2, CPF for any other kind.
TEST_F(Cartas, TheRegistrationIsACnpjOnlyForKindTwo) {
    f.Pessoa(2, "João da Silva", 1, "123.456.789-09");
    f.Pessoa(3, "Obra Central", 3, "12.345.67890/12");
    f.Documento("SAI", 1, 40, 1, 1, "2025-01-05", {1});
    f.Documento("SAI", 1, 41, 2, 2, "2025-01-05", {1});
    f.Documento("SAI", 1, 42, 3, 3, "2025-01-05", {1});
    const TResultado r = Rodar("B");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(r.Textos(8, {"etiNomePessoa", "etiInscrFederal"}),
              (TLinhas{"Fornecedor Um|CNPJ: 12.345.678/0001-90", "João da Silva|CPF: 123.456.789-09",
                       "Obra Central|CPF: 12.345.67890/12"}));
}

// A person without a municipality or a state: one warning a letter with
// what is missing, and the letter prints all the same.
TEST_F(Cartas, AnIncompleteRegisterGivesOneWarningAndTheLetterPrints) {
    struct TCaso {
        const char* nome;
        const char* uf;
        int municipio;
        TLinhas mensagens;
    };
    const TCaso casos[] = {
        {"both", "", 0,
         {"1|Cadastro da pessoa Sem Cadastro incompleto, Município em branco, verificar. Cadastro da pessoa Sem "
          "Cadastro incompleto, Sigla do Estado em branco, verificar. "}},
        {"municipality", "RS", 0,
         {"1|Cadastro da pessoa Sem Cadastro incompleto, Município em branco, verificar. "}},
        {"complete", "RS", 7, {}},
    };
    int pessoa = 10;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        host.Banco().Sql("DELETE FROM LCTOFISSAIIRREGULARIDADE; DELETE FROM LCTOFISSAI;");
        f.Pessoa(++pessoa, "Sem Cadastro", 2, "", c.uf, c.municipio, "Porto Alegre");
        // Two irregularities: the register is checked once a letter.
        f.Documento("SAI", 1, 50, pessoa, 1, "2025-01-05", {1, 2});
        const TResultado r = Rodar("B");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        TLinhas mensagens;
        for (const auto& m : r.Mensagens()) mensagens.push_back(std::to_string(m.Tipo) + "|" + m.Texto);
        EXPECT_EQ(mensagens, c.mensagens);
        EXPECT_EQ(Paginas(r), TLinhas{kCarta2});
    }
}

// The blank line under the letter's head only where it still fits: on a
// page that the head fills, the letter goes on on the next one without it.
TEST_F(Cartas, TheBlankLineOnlyWhenItFits) {
    f.Documento("ENT", 1, 60, 1, 1, "2025-01-05", {1});
    for (const bool cabe : {true, false}) {
        SCOPED_TRACE(cabe);
        host.Preparar = [cabe](TnrwReport& rep) {
            if (cabe) return;
            const TnrwDefinicao& d = rep.Definicao();
            const double cabeca = rep.AlturaBanda(1) + rep.AlturaBanda(8) + rep.AlturaBanda(9);
            // Half the blank line left under the head; the closing part
            // still fits on a page of its own.
            ASSERT_LE(rep.AlturaBanda(1) + rep.AlturaBanda(15), cabeca);
            rep.SetPaperHeight((cabeca + rep.AlturaBanda(12) / 2) / 96 + d.Page.MarginTop + d.Page.MarginBottom);
        };
        const TResultado r = Rodar("A");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        const TLinhas esperado = cabe ? TLinhas{"1 8 9 12 10 11 13 14 15"} : TLinhas{"1 8 9", "1 10 11 13 14", "1 15"};
        EXPECT_EQ(Paginas(r), esperado);
    }
}

}  // namespace
}  // namespace nrwteste
