// The exits with freight, run as the host runs it over March 2025 of a head
// office in SP (1), a branch in RS (2) and a branch without freight (3).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "NrwTestHost.h"

namespace nrwteste {
namespace {

using TLinhas = std::vector<std::string>;

// The head office's exit 10 carried two invoices (listed by number, not in
// the order posted), exit 11 none; exit 12 names a person and a
// municipality that are not registered; exit 14 carried one. The RS
// branch's exit 20 carried one, 21 none. The branch 3 has an exit, no
// freight. February holds an exit of the head office, no freight.
const char* const kFixture = R"SQL(
INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC) VALUES ('SP', 3550308, 'São Paulo'),
  ('RS', 4314902, 'Porto Alegre');
INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, TIPOINSCR, INSCRFEDERAL, INSCRESTAD, SIGLAESTADO, CODIGOMUNIC) VALUES
  (2, 'Cliente Dois', 2, '23.456.789/0001-55', ' 244.555 ', 'SP', 3550308),
  (5, 'Transportes Rápidos Ltda', 2, '45.987.321/0001-10', '110.042.490.114', 'SP', 3550308);
INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOPESSOA, DATALCTOFIS, NUMERONF, NUMERONFFINAL,
  ESPECIENF, SERIENF, SUBSERIENF, SIGLAESTADOORIGEM, CODIGOMUNICORIGEM, VALORCONTABIL) VALUES
  (1, 1, 10, 5, '2025-03-05', 123, 125, 'CTE', '1', NULL, 'SP', 3550308, 1000),
  (1, 1, 11, 5, '2025-03-02', 126, 126, 'CTE', '1', NULL, 'SP', 3550308, 500),
  (1, 1, 12, 7, '2025-03-01', 40, 40, 'CTE', 'U', '', 'SP', 9999999, 90),
  (1, 1, 14, 2, '2025-03-20', 41, 41, 'CTE', 'U', NULL, 'SP', 3550308, 150),
  (1, 1, 15, 2, '2025-02-10', 42, 42, 'CTE', 'U', NULL, 'SP', 3550308, 60),
  (1, 2, 20, 5, '2025-03-03', 500, 500, 'CTE', '3', '1', 'RS', 4314902, 200),
  (1, 2, 21, 5, '2025-03-04', 501, 501, 'CTE', '3', '1', 'RS', 4314902, 210),
  (1, 3, 30, 5, '2025-03-04', 700, 700, 'CTE', '1', NULL, 'SP', 3550308, 310);
INSERT INTO LCTOFISSAICFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO,
  DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO)
  SELECT CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, 6352, 1, 12, DATALCTOFIS, VALORCONTABIL, VALORCONTABIL,
  VALORCONTABIL * 0.12 FROM LCTOFISSAI;
INSERT INTO LCTOFISSAICONFRETE (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, DATALCTOFIS, NUMERONF, ESPECIENF,
  SERIENF, SUBSERIENF, VALORTOTALNF, SIGLAESTADO, INSCRFEDERAL, INSCRESTAD, SIGLAESTADODEST, INSCRFEDERALDEST,
  INSCRESTADDEST) VALUES
  (1, 1, 10, 1, '2025-03-05', 901, 'NFE', '2', 'A', 1450.5, 'SP', '12.345.678/0001-90', '110.042.490.114', 'RS',
   '87.654.321/0001-09', '096/1234567'),
  (1, 1, 10, 2, '2025-03-05', 900, 'NFE', '1', '', 300, 'SP', '12.345.678/0001-90', '110.042.490.114', 'RS',
   '87.654.321/0001-09', '096/1234567'),
  (1, 1, 12, 1, '2025-03-01', 77, 'NF', '1', NULL, 80, 'SP', NULL, NULL, 'SP', NULL, NULL),
  (1, 1, 14, 1, '2025-03-20', 950, 'NFE', '1', NULL, 120, 'SP', '12.345.678/0001-90', '110.042.490.114', 'SP',
   '23.456.789/0001-55', '244.555'),
  (1, 2, 20, 1, '2025-03-03', 10, 'NFE', '5', NULL, 120, 'RS', '12.345.678/0002-70', '096/0123456', 'SP',
   '45.987.321/0001-10', '110.042.490.114');
)SQL";

// What each document prints, hand-worked: its line, the carried invoices'
// heading, the invoices, their total and the separator.
const TLinhas kDoc10 = {
    "11:10|05/03|São Paulo|5 Transportes Rápidos Ltda|SP|110.042.490.114|45.987.321/0001-10|000123-000125|CTE|1.000,00|1",
    "13:",
    "14:SP|110.042.490.114|12.345.678/0001-90|RS|096/1234567|87.654.321/0001-09|000900|NFE|1|300,00",
    "14:SP|110.042.490.114|12.345.678/0001-90|RS|096/1234567|87.654.321/0001-09|000901|NFE|2/A|1.450,50",
    "12:2|1.750,50",
    "10:"};
const TLinhas kDoc12 = {"11:12|01/03|Não identificado|7 Não identificado|SP|||000040-000040|CTE|90,00|U", "13:",
                        "14:SP|||SP|||000077|NF|1|80,00", "12:1|80,00", "10:"};
const TLinhas kDoc14 = {
    "11:14|20/03|São Paulo|2 Cliente Dois|SP|244.555|23.456.789/0001-55|000041-000041|CTE|150,00|U", "13:",
    "14:SP|110.042.490.114|12.345.678/0001-90|SP|244.555|23.456.789/0001-55|000950|NFE|1|120,00", "12:1|120,00",
    "10:"};
const TLinhas kDoc20 = {
    "11:20|03/03|Porto Alegre|5 Transportes Rápidos Ltda|RS|110.042.490.114|45.987.321/0001-10|000500-000500|CTE|200,00|3/1",
    "13:", "14:RS|096/0123456|12.345.678/0002-70|SP|110.042.490.114|45.987.321/0001-10|000010|NFE|5|120,00",
    "12:1|120,00", "10:"};

TLinhas Juntar(std::initializer_list<TLinhas> partes) {
    TLinhas out;
    for (const auto& p : partes) out.insert(out.end(), p.begin(), p.end());
    return out;
}

class SaidasComFrete : public ::testing::Test {
protected:
    THostTeste host{"frExitFreightList"};
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Comercial Um");
        b.Estab(1, 1, "Matriz");
        b.Estab(1, 2, "Filial Gaúcha", "RS", 2, "12.345.678/0002-70");
        b.Estab(1, 3, "Filial Sem Frete", "SP", 2, "12.345.678/0003-51");
        b.Sql(kFixture);
    }
    TResultado Rodar(const std::string& estab = "1", const TParams& extra = {}) {
        return host.Executar(Mesclar({{"pDataInicial", "01/03/2025"},
                                      {"pDataFinal", "31/03/2025"},
                                      {"pOrdenar", "1"},
                                      {"pCodigoEstab", estab}},
                                     extra),
                             "1", estab);
    }
    // The report's own bands, each with the values it shows.
    static TLinhas Linhas(const TResultado& r) {
        static const std::map<int, std::vector<const char*>> kVariaveis = {
            {11, {"RChaveLctoFis", "RDataEmissao", "RMunicipio", "RPessoa", "RUF", "RInscrEstadual", "RInscrFederal",
                  "RNumeroNF", "REspecie", "RValor", "RSerie"}},
            {13, {}},
            {14, {"R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8", "R9", "R10"}},
            {12, {"RQtdeItens", "RValor"}},
            {10, {"RTexto"}}};
        TLinhas out;
        for (const auto* b : r.Bandas()) {
            const auto v = kVariaveis.find(b->banda);
            if (v == kVariaveis.end()) continue;
            std::string s = std::to_string(b->banda) + ":";
            for (std::size_t i = 0; i < v->second.size(); ++i) s += (i ? "|" : "") + b->Var(v->second[i]);
            out.push_back(s);
        }
        return out;
    }
    // The page of each document line (band 11), by its key.
    static std::vector<std::pair<std::string, int>> PaginasDosDocumentos(const TResultado& r) {
        std::vector<std::pair<std::string, int>> out;
        for (const auto* b : r.Bandas())
            if (b->banda == 11) out.emplace_back(b->Var("RChaveLctoFis"), b->pagina);
        return out;
    }
};

// The orders: by date, by person, by the keys alone (any other code); the
// document without carried invoices never prints, the others with theirs
// by number; the unknown person and municipality; the ranges of numbers
// and the series with and without a sub-series.
TEST_F(SaidasComFrete, DocumentosComNotasTransportadas) {
    struct TCaso {
        const char* ordenar;
        TLinhas esperado;
    };
    for (const auto& c : {TCaso{"1", Juntar({kDoc12, kDoc10, kDoc14})}, TCaso{"2", Juntar({kDoc14, kDoc10, kDoc12})},
                          TCaso{"3", Juntar({kDoc10, kDoc12, kDoc14})}}) {
        SCOPED_TRACE(c.ordenar);
        const TResultado r = Rodar("1", {{"pOrdenar", c.ordenar}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Linhas(r), c.esperado);
        EXPECT_EQ(r.CortesEEncostos(), TLinhas{});
    }
}

// Several establishments in one run: each lists all its carried invoices,
// whatever range the establishment before left on them, and ends its page;
// one without freight, or a period without it, prints nothing and ends no
// page.
TEST_F(SaidasComFrete, EstabelecimentosEPeriodoSemFrete) {
    const TResultado r = Rodar("1;3;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), Juntar({kDoc12, kDoc10, kDoc14, kDoc20}));
    EXPECT_EQ(PaginasDosDocumentos(r),
              (std::vector<std::pair<std::string, int>>{{"12", 1}, {"10", 1}, {"14", 1}, {"20", 2}}));
    EXPECT_EQ(r.Trace().Paginas(), 2);

    const TResultado fevereiro = Rodar("1;3;2", {{"pDataInicial", "01/02/2025"}, {"pDataFinal", "28/02/2025"}});
    ASSERT_FALSE(fevereiro.Falhou()) << fevereiro.Erro();
    EXPECT_TRUE(Linhas(fevereiro).empty());
    const TResultado semFrete = Rodar("3;2");
    ASSERT_FALSE(semFrete.Falhou()) << semFrete.Erro();
    EXPECT_EQ(Linhas(semFrete), kDoc20);
    EXPECT_EQ(PaginasDosDocumentos(semFrete), (std::vector<std::pair<std::string, int>>{{"20", 1}}));
}

// With page ends held back the establishments follow on one page.
TEST_F(SaidasComFrete, SemFimDePagina) {
    host.Preparar = [](TnrwReport& rep) { rep.SuppressPageEnd = 1; };
    const TResultado r = Rodar("1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), Juntar({kDoc12, kDoc10, kDoc14, kDoc20}));
    EXPECT_EQ(r.Trace().Paginas(), 1);
}

// A document that no longer fits goes to the next page with its carried
// invoices and total: many documents of two invoices each.
TEST_F(SaidasComFrete, DocumentoNaoSeParteEntrePaginas) {
    host.Banco().Sql(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40) "
        "INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOPESSOA, DATALCTOFIS, NUMERONF, "
        "NUMERONFFINAL, ESPECIENF, SERIENF, SIGLAESTADOORIGEM, CODIGOMUNICORIGEM, VALORCONTABIL) "
        "SELECT 1, 1, 100 + i, 5, '2025-03-21', 1000 + i, 1000 + i, 'CTE', '1', 'SP', 3550308, 10 FROM n;"
        "INSERT INTO LCTOFISSAICFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, "
        "DATALCTOFIS, VALORCONTABILIMPOSTO) SELECT 1, 1, CHAVELCTOFISSAI, 6352, 1, 12, DATALCTOFIS, 10 FROM LCTOFISSAI "
        "WHERE CHAVELCTOFISSAI > 100;"
        "INSERT INTO LCTOFISSAICONFRETE (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, DATALCTOFIS, NUMERONF, "
        "VALORTOTALNF) SELECT 1, 1, CHAVELCTOFISSAI, s.q, DATALCTOFIS, s.q, 5 FROM LCTOFISSAI, "
        "(SELECT 1 AS q UNION ALL SELECT 2) s WHERE CHAVELCTOFISSAI > 100;");
    const TResultado r = Rodar("1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    ASSERT_GT(r.Trace().Paginas(), 2);
    int documentos = 0;
    const auto bandas = r.Bandas();
    for (std::size_t i = 0; i < bandas.size(); ++i) {
        if (bandas[i]->banda != 11) continue;
        ++documentos;
        // The line, the heading, the invoices and the total on one page.
        for (std::size_t k = i + 1; k < bandas.size() && bandas[k]->banda != 12; ++k)
            EXPECT_EQ(bandas[k]->pagina, bandas[i]->pagina) << bandas[i]->Var("RChaveLctoFis");
    }
    EXPECT_EQ(documentos, 43);
}

// The parameters' faults end the run with their message, before anything
// prints; a malformed list of establishments is refused.
TEST_F(SaidasComFrete, Falhas) {
    struct TCaso {
        TParams params;
        const char* erro;
    };
    for (const auto& c : {TCaso{{{"pDataInicial", ""}}, "Data inicial inválida."},
                          TCaso{{{"pDataFinal", "31/02/2025"}}, "Data final inválida."},
                          TCaso{{{"pDataInicial", "01/04/2025"}}, "Data inicial deve ser inferior a data final."},
                          TCaso{{{"pOrdenar", "0"}}, "Nenhuma ordem foi definida."},
                          TCaso{{{"pOrdenar", "x"}}, "Nenhuma ordem foi definida."},
                          TCaso{{{"pCodigoEstab", "1;x"}}, ""}}) {
        const TResultado r = Rodar("1", c.params);
        EXPECT_TRUE(r.Falhou());
        if (*c.erro) {
            EXPECT_EQ(r.Erro(), c.erro);
        }
        EXPECT_TRUE(Linhas(r).empty());
    }
}

}  // namespace
}  // namespace nrwteste
