// The export exits for checking, run as the host runs it, over January 2025
// of a head office in SP (1), a branch in RS without exports that month (2)
// and another in RS (3).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NrwTestHost.h"

namespace nrwteste {
namespace {

using TLinhas = std::vector<std::string>;

// Exit 10 of the head office, sold abroad (a state without country), with
// two declarations whose goods came on entries 501 and 502 (its own lines
// never show); exit 11, an indirect export to a trading company in SP, with
// its two product lines; exit 12 (nature 4) to a person whose state has no
// row; exit 13 without export data; exit 14 of February. Exit 20 of the
// first branch is of February; exit 30 of the second, of the old model 1.
const char* const kFixture = R"SQL(
INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO, ESTADOBRASIL) VALUES ('EX', 'Exterior', '0');
UPDATE ESTADO SET CODIGOPAIS = 1058 WHERE SIGLAESTADO IN ('SP', 'RS');
INSERT INTO PAIS (CODIGOPAIS, NOMEPAIS) VALUES (1058, 'Brasil');
INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, SIGLAESTADO) VALUES (11, 'Global Trading', 'EX'),
  (2, 'Comercial Exportadora', 'SP'), (5, 'Sem Estado', 'ZZ'), (7, 'Fornecedor', 'SP');
INSERT INTO PRODUTO (CODIGOEMPRESA, CODIGOPRODUTO, DESCRPRODUTO, UNIDADEMEDIDA) VALUES (1, 1, 'Panela', 'UN'),
  (1, 2, 'Jogo de talheres', 'JG');
INSERT INTO LCTOFISENT (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOPESSOA, DATALCTOFIS, NUMERONF, SERIENF,
  CDMODELO, CHAVENFEENT) VALUES (1, 1, 501, 7, '2025-01-03', 9001, '1', '55', 'E501'),
  (1, 1, 502, 7, '2025-01-04', 9002, '2', '55', 'E502');
INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOPESSOA, DATALCTOFIS, NUMERONF, SERIENF,
  CDMODELO, CHAVENFESAI) VALUES
  (1, 1, 10, 11, '2025-01-10', 100, '1', '55', 'S10'), (1, 1, 11, 2, '2025-01-15', 101, '1', '55', NULL),
  (1, 1, 12, 5, '2025-01-20', 102, '1', '55', NULL), (1, 1, 13, 2, '2025-01-21', 103, '1', '55', NULL),
  (1, 1, 14, 11, '2025-02-03', 104, '1', '55', NULL), (1, 2, 20, 11, '2025-02-05', 200, '1', '55', NULL),
  (1, 3, 30, 11, '2025-01-18', 300, '3', '1', NULL);
INSERT INTO LCTOFISSAIPRODUTO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, DATALCTOFIS, CODIGOPRODUTO,
  CODIGOCFOP, QUANTIDADE) VALUES
  (1, 1, 10, 1, '2025-01-10', 1, 7101, 10), (1, 1, 10, 2, '2025-01-10', 2, 7101, 4),
  (1, 1, 11, 1, '2025-01-15', 2, 5501, 3), (1, 1, 11, 2, '2025-01-15', 1, 5501, 1),
  (1, 1, 12, 1, '2025-01-20', 1, 5501, 2), (1, 1, 13, 1, '2025-01-21', 1, 5102, 2),
  (1, 1, 14, 1, '2025-02-03', 1, 7101, 2), (1, 2, 20, 1, '2025-02-05', 1, 7101, 2),
  (1, 3, 30, 1, '2025-01-18', 1, 7101, 7);
INSERT INTO LCTOFISSAIEXPORT (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQEXPORT, NATUREZAEXPORT,
  NUMERODECLAEXPORT, DATADECLAEXPORT, NUMEROMEMORANDO, DATAREGEXPORT, NUMEROCONHECEMBARQUE, DATACONHECEMBARQUE,
  DATAAVERBACAOEXPORT, TIPOCONHECEMBARQUE) VALUES
  (1, 1, 10, 2, 3, 'D10B', '2025-01-11', NULL, '2025-01-12', 'C10B', '2025-01-13', NULL, 5),
  (1, 1, 10, 1, 1, 'D10A', '2025-01-10', NULL, '2025-01-11', 'C10A', '2025-01-12', '2025-01-20', 10),
  (1, 1, 11, 1, 2, 'D11', '2025-01-16', 'ME11', '2025-01-17', 'C11', '2025-01-18', NULL, 99),
  (1, 1, 12, 1, 4, 'D12', '2025-01-21', 'ME12', '2025-01-22', 'C12', '2025-01-23', NULL, 1),
  (1, 1, 14, 1, 1, 'D14', '2025-02-03', NULL, '2025-02-04', 'C14', '2025-02-05', NULL, 1),
  (1, 2, 20, 1, 1, 'D20', '2025-02-05', NULL, '2025-02-06', 'C20', '2025-02-07', NULL, 1),
  (1, 3, 30, 1, 1, 'D30', '2025-01-19', NULL, '2025-01-20', 'C30', '2025-01-21', NULL, 1);
INSERT INTO LCTOFISSAIEXPENT (CODIGOEMPRESA, CHAVELCTOFISSAI, SEQEXPORT, CHAVELCTOFISENT, SEQSAI, QUANTIDADE) VALUES
  (1, 10, 1, 501, 1, 0.5), (1, 10, 1, 502, 1, 9.5), (1, 10, 2, 502, 2, 4);
)SQL";

class ExportacaoConferencia : public ::testing::Test {
protected:
    THostTeste host{"frExportExitCheckSummary"};
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Comercial Um");
        b.Estab(1, 1, "Matriz");
        b.Estab(1, 2, "Filial", "RS");
        b.Estab(1, 3, "Filial Sul", "RS");
        b.Sql(kFixture);
    }
    TResultado Rodar(const TParams& extra = {}, const std::string& estab = "1;2;3") {
        return host.Executar(
            Mesclar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/01/2025"}, {"pCodigoEstab", estab}}, extra),
            "1", estab);
    }
};

// Each band but the page header as its number and the texts it showed,
// blanks left out; progress as "progresso n/total".
TLinhas Listado(const TResultado& r) {
    TLinhas out;
    for (const auto& it : r.Trace().Itens) {
        if (it.tipo == TnrwTraceItem::Tipo::Progresso)
            out.push_back("progresso " + std::to_string(it.valor) + "/" + std::to_string(it.total));
        if (it.tipo != TnrwTraceItem::Tipo::Banda || it.banda == 1) continue;
        std::string l = std::to_string(it.banda);
        for (const auto& [objeto, texto] : it.textos)
            if (!texto.empty()) l += " " + texto;
        out.push_back(l);
    }
    return out;
}

// The postings listed (R01 of band 13).
TLinhas Lancamentos(const TResultado& r) {
    TLinhas out;
    for (const auto* b : r.Bandas())
        if (b->banda == 13) out.push_back(b->Var("R01"));
    return out;
}

// Exit 10: each declaration with the entries that carried its goods (a
// quantity below 1 without its integer digit, a bill type outside the table
// empty, the state without a country "-"); exit 11: its product lines under
// their own heading; exit 12: no declarations (its person's state has no
// row). The branch without exports prints nothing and takes no step of the
// progress; the other branch's model 1 exit shows its line.
TEST_F(ExportacaoConferencia, PostingsDeclarationsAndGoods) {
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const TLinhas colunasLcto = {"9 Lançamento Número NF Série Modelo Data Chave da NF-e"};
    const std::string colunasExport =
        "10 Seq. Declaração Data Decl. Natureza Memorando Data Reg. Conhecimento Data Conh. Tipo Averbação País";
    const std::string colunasEntradas =
        "11 Nota Entrada Série Data Entrada Pessoa Chave da NF-e de Entrada Quantidade Unidade Produto";
    const std::string colunasProdutos = "12 Item Produto Descrição";
    EXPECT_EQ(Listado(r),
              (TLinhas{colunasLcto[0],
                       "13 10 100 1 55 10/01/2025 S10",
                       "18",
                       colunasExport,
                       "14 1 D10A 10/01/2025 Exportação Direta 11/01/2025 C10A 12/01/2025 BL 20/01/2025 -",
                       "18",
                       colunasEntradas,
                       "15 9001 1 03/01/2025 11 E501 ,50 UN 1",
                       "15 9002 2 04/01/2025 11 E502 9,50 UN 1",
                       "18",
                       colunasExport,
                       "14 2 D10B 11/01/2025 Exportação Direta Regime Simplificado 12/01/2025 C10B 13/01/2025 -",
                       "18",
                       colunasEntradas,
                       "15 9002 2 04/01/2025 11 E502 4,00 JG 2",
                       "17",
                       "18",
                       colunasLcto[0],
                       "13 11 101 1 55 15/01/2025",
                       "18",
                       colunasExport,
                       "14 1 D11 16/01/2025 Exportação Indireta ME11 17/01/2025 C11 18/01/2025 Outros 1058-Brasil",
                       "18",
                       colunasProdutos,
                       "16 1 2 Jogo de talheres",
                       "16 2 1 Panela",
                       "17",
                       "18",
                       colunasLcto[0],
                       "13 12 102 1 55 20/01/2025",
                       "17",
                       "18",
                       "progresso 1/3",
                       colunasLcto[0],
                       "13 30 300 3 1 18/01/2025",
                       "18",
                       colunasExport,
                       "14 1 D30 19/01/2025 Exportação Direta 20/01/2025 C30 21/01/2025 AWB -",
                       "18",
                       colunasProdutos,
                       "16 1 1 Panela",
                       "17",
                       "18",
                       "progresso 2/3"}));
}

// The entries of one declaration by date and number, whatever the order
// of their keys and of their writing: 503 of an earlier day first, then
// 505 and 504 of one day by their numbers.
TEST_F(ExportacaoConferencia, EntriesOfADeclarationByDateAndNumber) {
    host.Banco().Sql(
        "INSERT INTO LCTOFISENT (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOPESSOA, DATALCTOFIS, NUMERONF, "
        "SERIENF, CDMODELO, CHAVENFEENT) VALUES (1, 1, 504, 7, '2025-01-05', 9005, '1', '55', 'E504'), "
        "(1, 1, 505, 7, '2025-01-05', 9004, '1', '55', 'E505'), (1, 1, 503, 7, '2025-01-02', 9003, '1', '55', 'E503');"
        "INSERT INTO LCTOFISSAIEXPENT (CODIGOEMPRESA, CHAVELCTOFISSAI, SEQEXPORT, CHAVELCTOFISENT, SEQSAI, QUANTIDADE) "
        "VALUES (1, 10, 1, 504, 1, 1), (1, 10, 1, 505, 1, 1), (1, 10, 1, 503, 1, 1)");
    auto r = Rodar({}, "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    TLinhas notas;
    for (const auto* b : r.Bandas())
        if (b->banda == 15) notas.push_back(b->Var("R01"));
    EXPECT_EQ(notas, (TLinhas{"9003", "9001", "9002", "9004", "9005", "9002"}));
}

// The natures and the posting-number interval choose the postings; the
// parameters' faults stop the run before anything prints.
TEST_F(ExportacaoConferencia, NaturesAndPostingInterval) {
    struct TCaso {
        TParams params;
        TLinhas lancamentos;
        std::string erro;
    };
    const TCaso casos[] = {
        {{{"pNaturezaExportacao", "1;2"}}, {"10", "11", "30"}, ""},
        {{{"pNaturezaExportacao", " 4 "}}, {"12"}, ""},
        {{{"pNaturezaExportacao", "3"}}, {"10"}, ""},
        {{{"pLancInicial", "11"}, {"pLancFinal", "12"}}, {"11", "12"}, ""},
        {{{"pLancInicial", "0"}, {"pLancFinal", "0"}}, {"10", "11", "12", "30"}, ""},
        {{{"pNaturezaExportacao", "1;x"}}, {}, "Lista de códigos inválida"},
        {{{"pNaturezaExportacao", "1) or (1=1"}}, {}, "Lista de códigos inválida"},
        {{{"pLancInicial", "10"}}, {}, "O número do lançamento inicial deve ser inferior ao número do lançamento final."},
        {{{"pDataInicial", "01/02/2025"}}, {}, "A data inicial deve ser inferior a data final."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.params.front().first + "=" + c.params.front().second);
        auto r = Rodar(c.params);
        if (c.erro.empty()) {
            ASSERT_FALSE(r.Falhou()) << r.Erro();
            EXPECT_EQ(Lancamentos(r), c.lancamentos);
        } else {
            EXPECT_TRUE(r.Falhou());
            EXPECT_NE(r.Erro().find(c.erro), std::string::npos) << r.Erro();
            EXPECT_TRUE(Lancamentos(r).empty());
        }
    }
    // With the interval, the goods still follow their posting: exit 11's lines.
    auto r = Rodar({{"pLancInicial", "11"}, {"pLancFinal", "11"}});
    EXPECT_EQ(r.Textos(16, {"etiProdR01", "etiProdR03"}), (TLinhas{"1|Jogo de talheres", "2|Panela"}));
}

// A posting starts on a page while its heading, its first declaration's and
// the goods' heading fit there together, once each; where they do not the
// page ends first.
TEST_F(ExportacaoConferencia, PostingStartsWhereItsHeadingsFit) {
    for (int k = 0; k < 40; ++k) {
        const int chave = 100 + k;
        host.Banco().Sql(
            "INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOPESSOA, DATALCTOFIS, NUMERONF, "
            "SERIENF, CDMODELO) VALUES (1, 2, :k, 11, '2025-01-25', :k, '1', '55')",
            {chave});
        host.Banco().Sql("INSERT INTO LCTOFISSAIEXPORT (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQEXPORT, "
                         "NATUREZAEXPORT, NUMERODECLAEXPORT) VALUES (1, 2, :k, 1, 1, 'D')",
                         {chave});
        // Some postings with one product line, some with three.
        for (int seq = 1; seq <= (k % 3 == 0 ? 3 : 1); ++seq)
            host.Banco().Sql("INSERT INTO LCTOFISSAIPRODUTO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, "
                             "DATALCTOFIS, CODIGOPRODUTO, CODIGOCFOP, QUANTIDADE) VALUES "
                             "(1, 2, :k, :s, '2025-01-25', 1, 7101, 1)",
                             {chave, seq});
    }
    auto r = Rodar({{"ReportFor", "1"}}, "2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const TnrwReport& rep = r.Rep();
    const double abertura = rep.AlturaBanda(9) + rep.AlturaBanda(10) + rep.AlturaBanda(11);
    const auto bandas = r.Bandas();
    ASSERT_GE(bandas.back()->pagina, 3);
    double usado = 0;
    int pagina = 0, apertados = 0, quebras = 0;
    for (std::size_t i = 0; i < bandas.size(); ++i) {
        const auto* b = bandas[i];
        if (b->pagina != pagina) {
            // A page that a posting opens: the last one could not take it.
            if (b->banda == 1 && i + 1 < bandas.size() && bandas[i + 1]->banda == 9 && pagina > 0) {
                EXPECT_GT(usado + abertura, rep.AlturaUtil()) << "page " << pagina;
                ++quebras;
            }
            pagina = b->pagina;
            usado = 0;
        }
        if (b->banda == 9 && usado > rep.AlturaBanda(1)) {
            EXPECT_LE(usado + abertura, rep.AlturaUtil()) << "page " << pagina;
            // Room for the three, but not for band 9 ten times over.
            if (usado + 10 * rep.AlturaBanda(9) + rep.AlturaBanda(11) > rep.AlturaUtil()) ++apertados;
        }
        usado += rep.AlturaBanda(b->banda);
    }
    EXPECT_GT(quebras, 0);
    EXPECT_GT(apertados, 0);
}

// Stripes only in the graphic model, over bands 9 to 16.
TEST_F(ExportacaoConferencia, StripesInTheGraphicModel) {
    for (const char* modelo : {"0", "1"}) {
        SCOPED_TRACE(modelo);
        auto r = Rodar({{"ReportFor", modelo}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        int cinza = 0, detalhe = 0;
        for (const auto* b : r.Bandas()) {
            if (b->banda < 9 || b->banda > 16) {
                EXPECT_FALSE(b->zebrada) << b->banda;
                continue;
            }
            ++detalhe;
            cinza += b->zebrada;
        }
        if (std::string(modelo) == "1") {
            EXPECT_GT(cinza, 0);
            EXPECT_LT(cinza, detalhe);
        } else {
            EXPECT_EQ(cinza, 0);
        }
    }
}

}  // namespace
}  // namespace nrwteste
