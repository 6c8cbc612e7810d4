// The withheld tax list on a small fixture: company 1 with the head office
// (1) and a branch (2), January 2025. Entries of the head office: 101 (IRRF
// and PIS), 102 (INSS and IRRF), 103 (IRRF of another code); of the branch:
// 201 (IRRF and ISSQN), 203 withholding nothing and 202 of February. Exits:
// 501 of the head office (IRPJ, IRRF, ISSQN) and 601 of the branch (ISSQN).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "NrwTestHost.h"

namespace nrwteste {
namespace {

using TLinhas = std::vector<std::string>;

const char* const kFixture = R"SQL(
INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, TIPOINSCR, INSCRFEDERAL, INSCRESTAD) VALUES
  (10, 'Fornecedor Alfa', 2, '11222333000181', '110.042.490.114'), (20, 'Fornecedor Beta', 1, '12345678909', NULL),
  (30, 'Cliente Gama', 2, '44555666000199', 'ISENTO');
INSERT INTO LCTOFISENTRETIDO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENTRETIDO, DATALCTOFIS, DATAEMISSAO, NUMERONF,
  ESPECIENF, SERIENF, CODIGOPESSOA, VALORCONTABIL, BASECALCULOINSS, ALIQINSS, VALORINSS, BASECALCULOIRRF, ALIQIRRF,
  VALORIRRF, BASECALCULOISSQN, ALIQISSQN, VALORISSQN, BASECALCULOPIS, ALIQPIS, VALORPIS, CODIGOIMPOSTOIRRF,
  VARIACAOIMPOSTOIRRF) VALUES
  (1, 1, 101, '2025-01-06', '2025-01-05', 1001, 'NFS', 'A', 10, 1000, 0, 0, 0, 1000, 1.5, 15, 0, 0, 0, 1000, 0.65, 6.5, 1708, 1),
  (1, 1, 102, '2025-01-11', '2025-01-10', 1002, 'NFS', 'A', 20, 2000, 2000, 11, 220, 2000, 1, 20, 0, 0, 0, 0, 0, 0, 1708, 1),
  (1, 1, 103, '2025-01-16', '2025-01-15', 1003, 'NFS', 'B', 10, 500, 0, 0, 0, 500, 1.5, 7.5, 0, 0, 0, 0, 0, 0, 8045, 1),
  (1, 2, 201, '2025-01-21', '2025-01-20', 2001, 'NFS', 'A', 20, 3000, 0, 0, 0, 3000, 1.5, 45, 3000, 5, 150, 0, 0, 0, 1708, 1),
  (1, 2, 202, '2025-02-01', '2025-01-31', 2002, 'NFS', 'A', 10, 999, 0, 0, 0, 999, 1, 9.99, 0, 0, 0, 0, 0, 0, 1708, 1),
  (1, 2, 203, '2025-01-22', '2025-01-22', 2003, 'NFS', 'A', 10, 400, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL);
INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOPESSOA, DATALCTOFIS, NUMERONF, ESPECIENF,
  SERIENF, VALORCONTABIL) VALUES (1, 1, 501, 30, '2025-01-25', 5001, 'NFS', 'A', 4000),
  (1, 2, 601, 30, '2025-01-28', 6001, 'NFS', 'A', 1000);
INSERT INTO LCTOFISSAIRETIDO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, DATALCTOFIS, BASECALCULOIRPJ, ALIQIRPJ,
  VALORIRPJ, BASECALCULOIRRF, ALIQIRRF, VALORIRRF, BASECALCULOISSQN, ALIQISSQN, VALORISSQN) VALUES
  (1, 1, 501, '2025-01-25', 4000, 1.2, 48, 4000, 1.5, 60, 4000, 2, 80),
  (1, 2, 601, '2025-01-28', 0, 0, 0, 0, 0, 0, 1000, 2, 20);
)SQL";

const std::string kPeriodo = "Total do Período de 01/01/2025 a 31/01/2025";

class ListagemRetidos : public ::testing::Test {
protected:
    THostTeste host{"frWithheldTaxList"};
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Comercial Um");
        b.Estab(1, 1, "Matriz");
        b.Estab(1, 2, "Filial");
        b.Sql(kFixture);
    }
    TResultado Rodar(const TParams& extra, const std::string& estab = "1") {
        return host.Executar(Mesclar({{"pDataInicial", "01/01/2025"},
                                      {"pDataFinal", "31/01/2025"},
                                      {"pModelo", "1"},
                                      {"pTipoMovimento", "1"},
                                      {"pImposto", "2;3;4;5;6;7;8"}},
                                     extra),
                             "1", estab);
    }
    // The listing's bands: the number, then the texts shown, blanks left out.
    static TLinhas Linhas(const TResultado& r, const std::vector<int>& bandas = {8, 9, 10, 13, 15, 16, 17}) {
        TLinhas out;
        for (const auto* b : r.Bandas()) {
            if (std::find(bandas.begin(), bandas.end(), b->banda) == bandas.end()) continue;
            std::string l = std::to_string(b->banda);
            bool primeiro = true;
            for (const auto& [nome, texto] : b->textos)
                if (!texto.empty()) {
                    l += (primeiro ? " " : "|") + texto;
                    primeiro = false;
                }
            out.push_back(l);
        }
        return out;
    }
    // The first band of that number as Linhas gives it ("" when none printed).
    static std::string Primeira(const TResultado& r, int banda) {
        const TLinhas l = Linhas(r, {banda});
        return l.empty() ? "" : l.front();
    }
    static std::string Filial(int codigo) {
        return codigo == 1 ? "8 Filial: 0001 - Matriz" : "8 Filial: 0002 - Filial";
    }
};

// The detailed model by tax for one establishment: no establishment
// heading, each tax's lines (the entries' emission dates) and total, the
// summary of the tax totals and the period's total; the February entry and
// the one withholding nothing are not listed.
TEST_F(ListagemRetidos, DetailedByTax) {
    const TResultado r = Rodar({});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r, {12}), (TLinhas{"12 Nr Lcto|Fornecedor|Data|Número|Espécie|Série|Valor Contábil|Base de "
                                        "Cálculo|Alíquota|Valor Imposto"}));
    EXPECT_EQ(Linhas(r), (TLinhas{
                             "8 Imposto: INSS",
                             "9 102|20  Fornecedor Beta|10/01/2025|1002|NFS|A|2.000,00|2.000,00|11,00|220,00",
                             "10 *** Total Imposto: INSS|2.000,00|2.000,00|220,00",
                             "8",
                             "8 Imposto: IRRF",
                             "9 101|10  Fornecedor Alfa|05/01/2025|1001|NFS|A|1.000,00|1.000,00|1,50|15,00",
                             "9 102|20  Fornecedor Beta|10/01/2025|1002|NFS|A|2.000,00|2.000,00|1,00|20,00",
                             "9 103|10  Fornecedor Alfa|15/01/2025|1003|NFS|B|500,00|500,00|1,50|7,50",
                             "10 *** Total Imposto: IRRF|3.500,00|3.500,00|42,50",
                             "8",
                             "8 Imposto: PIS",
                             "9 101|10  Fornecedor Alfa|05/01/2025|1001|NFS|A|1.000,00|1.000,00|0,65|6,50",
                             "10 *** Total Imposto: PIS|1.000,00|1.000,00|6,50",
                             "8",
                             "10 Total do Imposto: INSS|2.000,00|2.000,00|220,00",
                             "10 Total do Imposto: IRRF|3.500,00|3.500,00|42,50",
                             "10 Total do Imposto: PIS|1.000,00|1.000,00|6,50",
                             "10 " + kPeriodo + "|6.500,00|6.500,00|269,00",
                         }));
}

// Both establishments and both movements, with the persons' registrations
// and totals: the company is listed once for each movement though the run
// chose two of its establishments, each establishment under its heading,
// each total of its own rows only, the exits on a page of their own.
TEST_F(ListagemRetidos, TwoEstablishmentsPersonsEntriesAndExits) {
    const TResultado r = Rodar({{"pTipoMovimento", "1;2"},
                                {"pImposto", "3;5"},
                                {"pTotalizarPessoa", "1"},
                                {"pIncluirDadosPessoa", "1"}},
                               "1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const std::string alfa = "13 10  Fornecedor Alfa|CNPJ/CPF:|11.222.333/0001-81|Inscr. Estadual:|110.042.490.114";
    const std::string beta = "13 20  Fornecedor Beta|CNPJ/CPF:|123.456.789-09|Inscr. Estadual:";
    const std::string gama = "13 30  Cliente Gama|CNPJ/CPF:|44.555.666/0001-99|Inscr. Estadual:|ISENTO";
    EXPECT_EQ(Linhas(r), (TLinhas{
                             Filial(1), "8", "8 Imposto: IRRF",
                             alfa,
                             "9 101|05/01/2025|1001|NFS|A|1.000,00|1.000,00|1,50|15,00",
                             "9 103|15/01/2025|1003|NFS|B|500,00|500,00|1,50|7,50",
                             "9 Total Fornecedor|1.500,00|1.500,00|22,50",
                             beta,
                             "9 102|10/01/2025|1002|NFS|A|2.000,00|2.000,00|1,00|20,00",
                             "9 Total Fornecedor|2.000,00|2.000,00|20,00",
                             "10 *** Total Imposto: IRRF|3.500,00|3.500,00|42,50", "8",
                             Filial(2), "8", "8 Imposto: IRRF",
                             beta,
                             "9 201|20/01/2025|2001|NFS|A|3.000,00|3.000,00|1,50|45,00",
                             "9 Total Fornecedor|3.000,00|3.000,00|45,00",
                             "10 *** Total Imposto: IRRF|3.000,00|3.000,00|45,00", "8",
                             "8 Imposto: ISSQN",
                             beta,
                             "9 201|20/01/2025|2001|NFS|A|3.000,00|3.000,00|5,00|150,00",
                             "9 Total Fornecedor|3.000,00|3.000,00|150,00",
                             "10 *** Total Imposto: ISSQN|3.000,00|3.000,00|150,00", "8",
                             "10 Total do Imposto: IRRF|3.500,00|3.500,00|42,50",
                             "10 Total do Imposto: IRRF|3.000,00|3.000,00|45,00",
                             "10 Total do Imposto: ISSQN|3.000,00|3.000,00|150,00",
                             "10 " + kPeriodo + "|9.500,00|9.500,00|237,50",
                             Filial(1), "8", "8 Imposto: IRRF",
                             gama,
                             "9 501|25/01/2025|5001|NFS|A|4.000,00|4.000,00|1,50|60,00",
                             "9 Total Cliente|4.000,00|4.000,00|60,00",
                             "10 *** Total Imposto: IRRF|4.000,00|4.000,00|60,00", "8",
                             "8 Imposto: ISSQN",
                             gama,
                             "9 501|25/01/2025|5001|NFS|A|4.000,00|4.000,00|2,00|80,00",
                             "9 Total Cliente|4.000,00|4.000,00|80,00",
                             "10 *** Total Imposto: ISSQN|4.000,00|4.000,00|80,00", "8",
                             Filial(2), "8", "8 Imposto: ISSQN",
                             gama,
                             "9 601|28/01/2025|6001|NFS|A|1.000,00|1.000,00|2,00|20,00",
                             "9 Total Cliente|1.000,00|1.000,00|20,00",
                             "10 *** Total Imposto: ISSQN|1.000,00|1.000,00|20,00", "8",
                             "10 Total do Imposto: IRRF|4.000,00|4.000,00|60,00",
                             "10 Total do Imposto: ISSQN|4.000,00|4.000,00|80,00",
                             "10 Total do Imposto: ISSQN|1.000,00|1.000,00|20,00",
                             "10 " + kPeriodo + "|9.000,00|9.000,00|160,00",
                         }));
    // The person's column gives way to the registrations; the exits' pages
    // name the customer.
    EXPECT_EQ(Primeira(r, 12), "12 Nr Lcto|Data|Número|Espécie|Série|Valor Contábil|Base de Cálculo|Alíquota|Valor Imposto");
    int paginaEntradas = 0, paginaSaidas = 0;
    for (const auto* b : r.Bandas()) {
        const std::string texto = b->textos.empty() ? "" : b->textos.front().second;
        if (texto == kPeriodo && !paginaEntradas) paginaEntradas = b->pagina;
        if (texto == "Filial: 0001 - Matriz" && paginaEntradas) paginaSaidas = b->pagina;
    }
    EXPECT_EQ(paginaSaidas, paginaEntradas + 1);
    EXPECT_EQ(r.CortesEEncostos(), TLinhas{});
}

// The summary model: without person totals each tax on one line under each
// establishment, a blank line after it (a by-document break asked for still
// lists by tax); with them a line per person under each tax, and no summary
// of the tax totals.
TEST_F(ListagemRetidos, Summary) {
    // The taxes chosen after the break (the form's break by document resets them).
    const TResultado sem = host.Executar({{"pDataInicial", "01/01/2025"},
                                          {"pDataFinal", "31/01/2025"},
                                          {"pModelo", "2"},
                                          {"pTipoMovimento", "1"},
                                          {"pQuebra", "2"},
                                          {"pImposto", "2;3;4;5;6;7;8"}},
                                         "1", "1;2");
    ASSERT_FALSE(sem.Falhou()) << sem.Erro();
    EXPECT_EQ(Primeira(sem, 12), "12 Imposto|Valor Contábil|Base de Cálculo|Valor Imposto");
    EXPECT_EQ(Linhas(sem), (TLinhas{
                               Filial(1), "8",
                               "10 INSS|2.000,00|2.000,00|220,00",
                               "10 IRRF|3.500,00|3.500,00|42,50",
                               "10 PIS|1.000,00|1.000,00|6,50", "8",
                               Filial(2), "8",
                               "10 IRRF|3.000,00|3.000,00|45,00",
                               "10 ISSQN|3.000,00|3.000,00|150,00", "8",
                               "10 " + kPeriodo + "|12.500,00|12.500,00|464,00",
                           }));
    const TResultado com = Rodar({{"pModelo", "2"}, {"pTotalizarPessoa", "1"}});
    ASSERT_FALSE(com.Falhou()) << com.Erro();
    EXPECT_EQ(Primeira(com, 12), "12 Fornecedor|Valor Contábil|Base de Cálculo|Valor Imposto");
    EXPECT_EQ(Linhas(com), (TLinhas{
                               "8 Imposto: INSS",
                               "9 20  Fornecedor Beta|2.000,00|2.000,00|220,00",
                               "10 *** Total Imposto: INSS|2.000,00|2.000,00|220,00", "8",
                               "8 Imposto: IRRF",
                               "9 10  Fornecedor Alfa|1.500,00|1.500,00|22,50",
                               "9 20  Fornecedor Beta|2.000,00|2.000,00|20,00",
                               "10 *** Total Imposto: IRRF|3.500,00|3.500,00|42,50", "8",
                               "8 Imposto: PIS",
                               "9 10  Fornecedor Alfa|1.000,00|1.000,00|6,50",
                               "10 *** Total Imposto: PIS|1.000,00|1.000,00|6,50", "8",
                               "10 " + kPeriodo + "|6.500,00|6.500,00|269,00",
                           }));
}

// Document by document, both establishments and both movements: each
// document's heading, its taxes and total, and after each establishment the
// totals per tax of that establishment's documents of that movement only; a
// document's accounting value counts in the total of each tax it carries.
// The document withholding nothing prints nothing.
TEST_F(ListagemRetidos, ByDocument) {
    const TResultado r = Rodar({{"pQuebra", "2"}, {"pTipoMovimento", "1;2"}, {"pImposto", "1"}}, "1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Primeira(r, 14), "14 Imposto|Valor Contábil|Base de Cálculo|Alíquota|Valor Imposto");
    EXPECT_EQ(Linhas(r), (TLinhas{
                             Filial(1), "8",
                             "8 Nr. Lcto: 101   Data Lcto: 05/01/2025   Número: 1001   Espécie: NFS   Série: A   "
                             "Valor Contábil: 1.000,00",
                             "8 Fornecedor: 10 Fornecedor Alfa",
                             "15 IRRF|1.000,00|1,50|15,00",
                             "15 PIS|1.000,00|0,65|6,50",
                             "16 *** Total Lançamento:|21,50", "8",
                             "8 Nr. Lcto: 102   Data Lcto: 10/01/2025   Número: 1002   Espécie: NFS   Série: A   "
                             "Valor Contábil: 2.000,00",
                             "8 Fornecedor: 20 Fornecedor Beta",
                             "15 INSS|2.000,00|11,00|220,00",
                             "15 IRRF|2.000,00|1,00|20,00",
                             "16 *** Total Lançamento:|240,00", "8",
                             "8 Nr. Lcto: 103   Data Lcto: 15/01/2025   Número: 1003   Espécie: NFS   Série: B   "
                             "Valor Contábil: 500,00",
                             "8 Fornecedor: 10 Fornecedor Alfa",
                             "15 IRRF|500,00|1,50|7,50",
                             "16 *** Total Lançamento:|7,50",
                             "17 Total por Imposto",
                             "15 Total do INSS|2.000,00|2.000,00|220,00",
                             "15 Total do IRRF|3.500,00|3.500,00|42,50",
                             "15 Total do PIS|1.000,00|1.000,00|6,50",
                             "8", Filial(2), "8",
                             "8 Nr. Lcto: 201   Data Lcto: 20/01/2025   Número: 2001   Espécie: NFS   Série: A   "
                             "Valor Contábil: 3.000,00",
                             "8 Fornecedor: 20 Fornecedor Beta",
                             "15 IRRF|3.000,00|1,50|45,00",
                             "15 ISSQN|3.000,00|5,00|150,00",
                             "16 *** Total Lançamento:|195,00",
                             "17 Total por Imposto",
                             "15 Total do IRRF|3.000,00|3.000,00|45,00",
                             "15 Total do ISSQN|3.000,00|3.000,00|150,00",
                             "8", "8 " + kPeriodo + "|464,00",
                             Filial(1), "8",
                             "8 Nr. Lcto: 501   Data Lcto: 25/01/2025   Número: 5001   Espécie: NFS   Série: A   "
                             "Valor Contábil: 4.000,00",
                             "8 Cliente: 30 Cliente Gama",
                             "15 IRPJ|4.000,00|1,20|48,00",
                             "15 IRRF|4.000,00|1,50|60,00",
                             "15 ISSQN|4.000,00|2,00|80,00",
                             "16 *** Total Lançamento:|188,00",
                             "17 Total por Imposto",
                             "15 Total do IRPJ|4.000,00|4.000,00|48,00",
                             "15 Total do IRRF|4.000,00|4.000,00|60,00",
                             "15 Total do ISSQN|4.000,00|4.000,00|80,00",
                             "8", Filial(2), "8",
                             "8 Nr. Lcto: 601   Data Lcto: 28/01/2025   Número: 6001   Espécie: NFS   Série: A   "
                             "Valor Contábil: 1.000,00",
                             "8 Cliente: 30 Cliente Gama",
                             "15 ISSQN|1.000,00|2,00|20,00",
                             "16 *** Total Lançamento:|20,00",
                             "17 Total por Imposto",
                             "15 Total do ISSQN|1.000,00|1.000,00|20,00",
                             "8", "8 " + kPeriodo + "|208,00",
                         }));
    EXPECT_EQ(r.CortesEEncostos(), TLinhas{});
}

// Nothing to list prints nothing at all, not even a period's total: no
// movement asked for, a month without withholdings.
TEST_F(ListagemRetidos, NothingToList) {
    for (const TParams& p : {TParams{{"pTipoMovimento", "3"}},
                             TParams{{"pTipoMovimento", "1;2"}, {"pDataInicial", "01/03/2025"}, {"pDataFinal", "31/03/2025"}}}) {
        SCOPED_TRACE(p.front().second);
        const TResultado r = Rodar(p, "1;2");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_TRUE(r.Bandas().empty());
    }
}

// The captions' steps: with one establishment the tax caption stands where
// the period's total does; with several, the establishment's heading takes
// that place and the tax caption moves one step (18) right.
TEST_F(ListagemRetidos, CaptionPositions) {
    const auto x = [](const TResultado& r, const std::string& valor) {
        for (const auto& p : r.Rep().Documento().paginas)
            for (const auto& i : p.itens)
                if (i.valor == valor) return i.x;
        return -1.0;
    };
    const TResultado um = Rodar({{"pImposto", "2"}});
    ASSERT_FALSE(um.Falhou()) << um.Erro();
    EXPECT_EQ(x(um, "Imposto: INSS"), x(um, kPeriodo));
    const TResultado dois = Rodar({{"pImposto", "2"}}, "1;2");
    ASSERT_FALSE(dois.Falhou()) << dois.Erro();
    EXPECT_EQ(x(dois, "Filial: 0001 - Matriz"), x(dois, kPeriodo));
    EXPECT_EQ(x(dois, "Imposto: INSS") - x(dois, kPeriodo), 18);
    EXPECT_EQ(x(dois, "Imposto: INSS") - x(um, "Imposto: INSS"), 18);
}

// The persons and the federal tax code restrict the rows; the lists reach
// the SQL only as the numbers they hold, a code that is no number as 0 (the
// variation alone still restricts, with code 0).
TEST_F(ListagemRetidos, PersonsAndTaxCode) {
    struct TCaso {
        TParams params;
        TLinhas esperado;
    };
    const TCaso casos[] = {
        {{{"pCodigoPessoa", "10"}},
         {"10 IRRF|1.500,00|1.500,00|22,50", "10 PIS|1.000,00|1.000,00|6,50", "10 " + kPeriodo + "|2.500,00|2.500,00|29,00"}},
        {{{"pCodigoImposto", "1708"}, {"pVariacaoImposto", "1"}, {"pImposto", "3"}},
         {"10 IRRF|3.000,00|3.000,00|35,00", "10 " + kPeriodo + "|3.000,00|3.000,00|35,00"}},
        {{{"pCodigoImposto", "8045"}, {"pVariacaoImposto", "1"}, {"pImposto", "2;3"}},
         {"10 IRRF|500,00|500,00|7,50", "10 " + kPeriodo + "|500,00|500,00|7,50"}},
        {{{"pVariacaoImposto", "1"}, {"pImposto", "3"}}, {}},
        {{{"pCodigoImposto", "1708) or (1 = 1"}, {"pVariacaoImposto", "1"}, {"pImposto", "3"}}, {}},
        // INSS has no tax code: the condition is left out.
        {{{"pCodigoImposto", "1708"}, {"pVariacaoImposto", "1"}, {"pImposto", "2"}},
         {"10 INSS|2.000,00|2.000,00|220,00", "10 " + kPeriodo + "|2.000,00|2.000,00|220,00"}},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.params.front().second);
        TParams p = Mesclar({{"pModelo", "2"}}, c.params);
        const TResultado r = Rodar(p);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        TLinhas v = Linhas(r);
        v.erase(std::remove(v.begin(), v.end(), "8"), v.end());
        EXPECT_EQ(v, c.esperado);
    }
}

// Each fault of the parameters stops the run before anything prints.
TEST_F(ListagemRetidos, ParameterErrors) {
    const std::pair<TParams, std::string> casos[] = {
        {{{"pDataInicial", ""}}, "Data inicial inválida."},
        {{{"pDataFinal", ""}}, "Data final inválida."},
        {{{"pDataInicial", "01/02/2025"}}, "Data inicial deve ser inferior a data final."},
        {{{"pModelo", "0"}}, "Nenhum modelo foi selecionado."},
        {{{"pCodigoPessoa", "10;x"}},
         "Lista de códigos inválida: '10;x'. Informe códigos numéricos separados por ';' ou intervalos como 1..5."},
    };
    for (const auto& [params, erro] : casos) {
        SCOPED_TRACE(erro);
        const TResultado r = Rodar(params);
        EXPECT_TRUE(r.Falhou());
        EXPECT_EQ(r.Erro(), erro);
        EXPECT_TRUE(r.Bandas().empty());
    }
    // The report reads the establishments' list itself.
    const TResultado r = Rodar({{"pCodigoEstab", "1..x"}}, "1");
    EXPECT_TRUE(r.Falhou());
    EXPECT_EQ(r.Erro(),
              "Lista de códigos inválida: '1..x'. Informe códigos numéricos separados por ';' ou intervalos como 1..5.");
    EXPECT_TRUE(r.Bandas().empty());
}

// The form: the model enables the break, the break the person totals and
// the taxes (a by-document break sets them to 0 and 1); the tax-code fields
// take the taxes of the groups 1.02, 1.11 and 1.12.
TEST_F(ListagemRetidos, FormEvents) {
    TFormularioTeste form(host.Plugin());
    TnpqPowerParam* p = form.Rep().GetParams();
    EXPECT_EQ(p->Param("pCodigoImposto")->Restricao(), "impostos do grupo 1.02, 1.11, 1.12");
    EXPECT_EQ(p->Param("pVariacaoImposto")->Restricao(), "impostos do grupo 1.02, 1.11, 1.12");

    TnrwReport rep(host.Plugin().Definicao());
    std::unique_ptr<TnrwBaseDll> inst(host.Plugin().ClassDll()->Create(&rep));
    EXPECT_EQ(inst->Versao(), "[versao: 1.1.35.0]");
    p = rep.GetParams();
    struct TCaso {
        const char* nome;
        const char* valor;
        const char* alterado;
        const char* habilitado;  // the field it enables
        bool ligado;
    };
    for (const TCaso& c : {TCaso{"pModelo", "2", "pModelo", "pQuebra", false}, TCaso{"pModelo", "1", "PMODELO", "pQuebra", true},
                           TCaso{"pQuebra", "1", "pquebra", "pTotalizarPessoa", true},
                           TCaso{"pQuebra", "1", "pQuebra", "pImposto", true}}) {
        SCOPED_TRACE(std::string(c.valor) + c.alterado + c.habilitado);
        p->SetValues(c.nome, c.valor);
        p->Param(c.habilitado)->SetEnabled(!c.ligado);
        inst->DoParamChange(nullptr, p->Param(c.alterado));
        EXPECT_EQ(p->Param(c.habilitado)->Enabled(), c.ligado);
        EXPECT_EQ(p->Param(c.habilitado)->Required(), c.ligado);
    }
    p->SetValues("pTotalizarPessoa", "1");
    p->SetValues("pImposto", "2;3");
    p->SetValues("pQuebra", "2");
    inst->DoParamChange(nullptr, p->Param("pQuebra"));
    for (const char* nome : {"pTotalizarPessoa", "pImposto"}) {
        EXPECT_FALSE(p->Param(nome)->Enabled()) << nome;
        EXPECT_FALSE(p->Param(nome)->Required()) << nome;
    }
    EXPECT_EQ(p->Param("pTotalizarPessoa")->GetAsString(), "0");
    EXPECT_EQ(p->Param("pImposto")->GetAsString(), "1");
    // Another parameter changes nothing.
    p->SetValues("pModelo", "2");
    inst->DoParamChange(nullptr, p->Param("pOrdenar"));
    EXPECT_TRUE(p->Param("pQuebra")->Enabled());
}

}  // namespace
}  // namespace nrwteste
