// The cancelled, denied and voided documents on a fixture of two companies:
// the movements and situations asked for, the establishments' headings and
// separators, the pages of each company and of the exits, the person
// register and the order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DocumentosFiscaisTeste.h"
#include "NrwTestHost.h"
#include "TnClientDataSet.h"

namespace nrwteste {
namespace {

using TTextos = std::vector<std::string>;

// The bands of the run, each page's after a "|".
std::string Folhas(const TResultado& r) {
    std::string s;
    int pagina = 0;
    for (const auto* b : r.Bandas()) {
        if (b->pagina != pagina && pagina != 0) s += " |";
        pagina = b->pagina;
        s += (s.empty() ? "" : " ") + std::to_string(b->banda);
    }
    return s;
}

TDocumentoTeste Doc(char lado, int estab, long long chave, int situacao, const std::string& data = "2025-01-10",
                    std::vector<TLinhaCfopTeste> linhas = {}) {
    TDocumentoTeste d;
    d.Lado = lado;
    d.Estab = estab;
    d.Chave = chave;
    d.Pessoa = lado == 'A' ? 10 : 20;
    d.Data = data;
    d.Numero = static_cast<int>(chave) + 1000;
    d.Situacao = situacao;
    d.Linhas = linhas.empty() ? std::vector<TLinhaCfopTeste>{{lado == 'A' ? 1102 : 5102, 1, 100.0}} : linhas;
    return d;
}

class Cancelados : public ::testing::Test {
protected:
    THostTeste host{"frCancelledFiscalDocs"};
    TDocumentosFiscaisTeste f{host.Banco()};

    void SetUp() override {
        f.Estab(1, "Comércio Um Matriz", "MATRIZ", {});
        f.Pessoa({.Codigo = 10, .Nome = "Fornecedor Dez"}).Pessoa({.Codigo = 20, .Nome = "Cliente Vinte"});
    }
    // A null movement leaves pTipoMovimento unset.
    TResultado Rodar(const char* movimento, const std::string& situacao, const TParams& extra = {},
                     const std::string& empresas = "1") {
        TParams params{{"pDataInicial", "01/01/2025"},
                       {"pDataFinal", "31/01/2025"},
                       {"pTipoSituacaoDocumento", situacao}};
        if (movimento) params.emplace_back("pTipoMovimento", movimento);
        return host.Executar(Mesclar(params, extra), empresas);
    }
};

// Entries 11 (2), 12 (4), 13 (5), 14 (regular), 15 (2, February); exits 21
// (2), 22 (3), 23 (5): what each movement and list of situations lists,
// under which title and in which band.
TEST_F(Cancelados, TheMovementsAndSituationsChooseTheListsTheTitleAndTheColumn) {
    for (const TDocumentoTeste& d : {Doc('A', 1, 11, 2), Doc('A', 1, 12, 4), Doc('A', 1, 13, 5), Doc('A', 1, 14, 0),
                                     Doc('A', 1, 15, 2, "2025-02-03"), Doc('B', 1, 21, 2), Doc('B', 1, 22, 3),
                                     Doc('B', 1, 23, 5)})
        f.Documento(d);
    struct TCaso {
        const char* movimento;
        const char* situacao;
        std::string folhas;
        TTextos titulos;  // band 1 of each page: situations|movement
        TTextos linhas;   // each line: key|situation (band 13) or key (band 12)
    };
    const std::string entradas = "1 11 14 14 13 13", saidas = "1 11 14 14 13";
    const TCaso casos[] = {
        {"1;2", "2;4", entradas + " | " + saidas, {"Cancelados/Denegado|Entradas", "Cancelados/Denegado|Saídas"},
         {"11|Cancelado", "12|Denegado", "21|Cancelado"}},
        {"2", "5", "1 10 14 14 12", {"Inutilizado|Saídas"}, {"23"}},
        {"", "2;4;5", "", {}, {}},
        // Unset, the movement asks for no list either.
        {nullptr, "2;4;5", "", {}, {}},
        {"1;2", "2;3", "1 11 14 14 13 | " + saidas + " 13", {"Cancelados/|Entradas", "Cancelados/|Saídas"},
         {"11|Cancelado", "21|Cancelado", "22|"}},
        // None asked for: the form's three, never the regular documents.
        {"1;2", "", "1 11 14 14 13 13 13 | " + saidas + " 13",
         {"Cancelados/Denegado/Inutilizado|Entradas", "Cancelados/Denegado/Inutilizado|Saídas"},
         {"11|Cancelado", "12|Denegado", "13|Inutilizado", "21|Cancelado", "23|Inutilizado"}},
        // A code the title does not know: no caption, its documents listed.
        {"2", "3", "1 10 14 14 12", {"|Saídas"}, {"22"}},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(std::string(c.movimento ? c.movimento : "(unset)") + " / " + c.situacao);
        const TResultado r = Rodar(c.movimento, c.situacao);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Folhas(r), c.folhas);
        EXPECT_EQ(r.Textos(1, {"etiTipoSituacao", "etiDescrMovimento"}), c.titulos);
        TTextos linhas = r.Textos(13, {"etiRNrLcto13", "etiRSituacaoDoc13"});
        for (const std::string& l : r.Textos(12, {"etiRNrLcto12"})) linhas.push_back(l);
        EXPECT_EQ(linhas, c.linhas);
    }
}

// Company 1: entries of establishments 1 and 2 (a person not in the
// register, an ICMS and an IPI line under one CFOP), an exit of 1. Company
// 2: no entries, exits of its establishment 1 and of an establishment ESTAB
// does not hold. Each company on pages of its own; the first company's
// headings take no leading separator, the second's every one.
TEST_F(Cancelados, EachCompanyOnItsOwnPagesEachEstablishmentUnderItsHeading) {
    f.Estab(2, "Comércio Um Filial", "FILIAL", {});
    f.Documento(Doc('A', 1, 11, 2));
    TDocumentoTeste ipi = Doc('A', 2, 31, 4, "2025-01-12", {{1102, 1, 250.0}, {1102, 10, 25.5}});
    ipi.Pessoa = 99;
    f.Documento(ipi).Documento(Doc('B', 1, 21, 2));
    TDocumentosFiscaisTeste g{host.Banco(), 2};
    g.Estab(1, "Comércio Dois Matriz", "MATRIZ 2", {});
    g.Documento(Doc('B', 1, 41, 4)).Documento(Doc('B', 3, 42, 2));
    const TResultado r = Rodar("1;2", "2;4", {}, "1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Folhas(r), "1 11 14 14 13 14 14 13 13 | 1 11 14 14 13 | 1 11 14 14 14 13 14 14 14 13");
    EXPECT_EQ(r.Textos(1, {"etiEmpresa", "etiDescrMovimento"}),
              (TTextos{"Comércio 1|Entradas", "Comércio 1|Saídas", "Comércio 2|Saídas"}));
    EXPECT_EQ(r.Textos(14, {"etiQuebra"}),
              (TTextos{"0001  Comércio Um Matriz - MATRIZ", "", "0002  Comércio Um Filial - FILIAL", "",
                       "0001  Comércio Um Matriz - MATRIZ", "", "", "0001  Comércio Dois Matriz - MATRIZ 2", "", "",
                       "0003   - ", ""}));
    EXPECT_EQ(r.Textos(13, {"etiRNrLcto13", "etiRPessoa13", "etiRNumero13", "etiRNatureza13", "etiRValorContabil13"}),
              (TTextos{"11|10  Fornecedor Dez|1011|1.102|100,00", "31|99  Desconhecido|1031|1.102|250,00",
                       "31|99  Desconhecido|1031|1.102|25,50", "21|20  Cliente Vinte|1021|5.102|100,00",
                       "41|20  Cliente Vinte|1041|5.102|100,00", "42|20  Cliente Vinte|1042|5.102|100,00"}));
    // As many lines as tax lines of the documents asked for.
    int linhas = 0;
    for (const std::string s : {"ENT", "SAI"}) {
        TnClientDataSet conta;
        host.Banco().Conexao().Consultar("SELECT count(*) FROM LCTOFIS" + s + " L JOIN LCTOFIS" + s +
                                             "CFOP C ON C.CODIGOEMPRESA = L.CODIGOEMPRESA AND C.CHAVELCTOFIS" + s +
                                             " = L.CHAVELCTOFIS" + s + " WHERE L.CDSITUACAO IN (2, 4)",
                                         {}, conta);
        linhas += conta.Fields(0)->AsInteger();
    }
    EXPECT_EQ(static_cast<int>(r.Textos(13, {"etiRNrLcto13"}).size()), linhas);
}

// Under SuppressPageEnd the companies run on without a page end between
// them; the page end before a company's exits stays.
TEST_F(Cancelados, UnderSuppressPageEndTheCompaniesShareTheirPages) {
    f.Documento(Doc('A', 1, 11, 2)).Documento(Doc('B', 1, 21, 2));
    TDocumentosFiscaisTeste g{host.Banco(), 2};
    g.Estab(1, "Comércio Dois Matriz", "MATRIZ 2", {});
    g.Documento(Doc('B', 1, 41, 2));
    const struct {
        bool suprimir;
        std::string folhas;
        TTextos empresas;  // band 1 of each page
    } casos[] = {{false, "1 10 14 14 12 | 1 10 14 14 12 | 1 10 14 14 14 12", {"Comércio 1", "Comércio 1", "Comércio 2"}},
                 {true, "1 10 14 14 12 | 1 10 14 14 12 14 14 14 12", {"Comércio 1", "Comércio 1"}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.suprimir);
        host.Preparar = [&c](TnrwReport& rep) { rep.SuppressPageEnd = c.suprimir; };
        const TResultado r = Rodar("1;2", "2", {}, "1;2");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Folhas(r), c.folhas);
        EXPECT_EQ(r.Textos(1, {"etiEmpresa"}), c.empresas);
        EXPECT_EQ(r.Textos(12, {"etiRNrLcto12"}), (TTextos{"11", "21", "41"}));
    }
}

// pCodigoEstab restricts both queries; a company whose entries are all
// outside it prints its exits on its first page.
TEST_F(Cancelados, TheEstablishmentsAskedForAndEmptyEntriesWithoutAPageEnd) {
    f.Estab(2, "Comércio Um Filial", "FILIAL", {});
    f.Documento(Doc('A', 2, 11, 2)).Documento(Doc('B', 1, 21, 2)).Documento(Doc('B', 2, 22, 2));
    const TResultado r = Rodar("1;2", "2", {{"pCodigoEstab", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Folhas(r), "1 10 14 14 12");
    EXPECT_EQ(r.Textos(12, {"etiRNrLcto12"}), TTextos{"21"});
}

// Within an establishment: by the posting date (1) or by the key.
TEST_F(Cancelados, TheOrderIsByDateOrByKey) {
    f.Documento(Doc('B', 1, 50, 2, "2025-01-20")).Documento(Doc('B', 1, 51, 2, "2025-01-05"));
    const struct {
        const char* ordenar;
        TTextos linhas;
    } casos[] = {{"1", {"51|05/01/2025", "50|20/01/2025"}}, {"0", {"50|20/01/2025", "51|05/01/2025"}},
                 {"2", {"50|20/01/2025", "51|05/01/2025"}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ordenar);
        const TResultado r = Rodar("2", "2", {{"pOrdenar", c.ordenar}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(r.Textos(12, {"etiRNrLcto12", "etiRDataLcto12"}), c.linhas);
    }
}

// A situation that is no integer and reversed dates end the run before
// anything prints.
TEST_F(Cancelados, ABadSituationOrReversedDatesEndTheRunBeforeAnyPrint) {
    f.Documento(Doc('B', 1, 21, 2));
    const struct {
        const char* nome;
        const char* situacao;
        TParams extra;
        const char* erro;
    } casos[] = {{"non-integer item", "2;x", {}, "x"},
                 {"reversed dates", "2", {{"pDataInicial", "01/02/2025"}}, "Data inicial deve ser inferior a data final."}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const TResultado r = Rodar("1;2", c.situacao, c.extra);
        ASSERT_TRUE(r.Falhou());
        EXPECT_NE(r.Erro().find(c.erro), std::string::npos) << r.Erro();
        EXPECT_TRUE(r.Bandas().empty());
    }
}

// A list longer than a page goes on under the page header and the column
// heading of the situations.
TEST_F(Cancelados, ALongListGoesOnUnderTheColumnHeading) {
    for (int i = 0; i < 70; ++i) f.Documento(Doc('B', 1, 100 + i, i % 2 ? 2 : 4));
    const TResultado r = Rodar("1;2", "2;4");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const std::string folhas = Folhas(r);
    ASSERT_NE(folhas.find(" | "), std::string::npos);
    for (std::size_t ini = 0; ini != std::string::npos; ini = folhas.find(" | ", ini + 1))
        EXPECT_EQ(folhas.substr(ini == 0 ? 0 : ini + 3, 4), "1 11") << folhas;
    EXPECT_EQ(r.Textos(13, {"etiRNrLcto13"}).size(), 70u);
    EXPECT_EQ(r.Textos(14, {"etiQuebra"}).size(), 2u);
}

}  // namespace
}  // namespace nrwteste
