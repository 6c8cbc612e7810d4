// The register of services taken on a small establishment, January to
// March 2025: January without entries; February one supply whose ISS, IPI
// and ICMS rows are on one document and nothing withheld; March a service
// with its ISS withheld, beside two withheld entries the book leaves out
// (one of a CFOP of purpose 3, one without base). Observations of every
// month, and one of another establishment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssinaturasTeste.h"
#include "LivroTeste.h"
#include "NrwTestHost.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

const char* const kSemMovimento = "P E R Í O D O    S E M    M O V I M E N T O";
const char* const kObservacoes = "O B S E R V A Ç Õ E S";
const char* const kLonga =
    "Os serviços de instalação dos equipamentos foram prestados no estabelecimento conforme o contrato de "
    "fornecimento, com o ISS retido na fonte e recolhido em guia própria até o dia dez do mês seguinte ao da "
    "prestação, e o IPI destacado nas notas fiscais do fornecedor.";

void Preencher(THostTeste& host) {
    auto& b = host.Banco();
    b.Empresa(1, "Empresa Um");
    b.Estab(1, 1, "Matriz");
    b.Estab(1, 2, "Filial");
    b.Sql(R"SQL(
UPDATE ESTAB SET INSCRMUNIC = '1234567', CODIGOATIVMUNIC = '0107', DATAINICIOATIV = '2020-01-01';
INSERT INTO CFGEMPRESAORN (CODIGOEMPRESA, DESCRFOLHALIVRO, LIMITEFOLHALIVRO) VALUES (1, 'Folha', 500);
INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, TIPOINSCR, INSCRFEDERAL, INSCRESTAD, SIGLAESTADO, CODIGOMUNIC) VALUES
  (2, 'Prestador Beta ME', 2, '22.222.222/0001-22', '', 'SP', 3550308),
  (3, 'Fornecedor Gama Ltda', 2, '33.333.333/0001-33', '77', 'RJ', 3304557);
INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO, FINALIDADE) VALUES
  (1, 1, 1933, 'Serviço tomado', '4101', 0), (1, 1, 2933, 'Serviço tomado de fora', '4102', 3),
  (1, 1, 1556, 'Material de uso e consumo', '1101', 0);
INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) VALUES
  (1, 1, 2, '2025-01-01', '2025-01-31'), (1, 1, 2, '2025-02-01', '2025-02-28'), (1, 1, 2, '2025-03-01', '2025-03-31');
INSERT INTO LCTOFISENT (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOPESSOA, DATALCTOFIS, DATAEMISSAO, NUMERONF,
  NUMERONFFINAL, ESPECIENF, SERIENF, CDMODELO, SIGLAESTADOORIGEM, VALORCONTABIL) VALUES
  (1, 1, 10, 3, '2025-02-05', '2025-02-03', 501, 501, 'NFE', '1', '55', 'RJ', 1100),
  (1, 1, 11, 2, '2025-03-10', '2025-03-09', 502, 502, 'NFSE', 'A', '99', 'SP', 300),
  (1, 1, 12, 2, '2025-03-11', '2025-03-11', 509, 509, 'NFSE', 'A', '98', 'SP', 70);
INSERT INTO LCTOFISENTCFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO,
  DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO, ISENTASIMPOSTO, OUTRASIMPOSTO) VALUES
  (1, 1, 10, 1933, 2, 5, '2025-02-05', 400, 400, 20, 0, 0),
  (1, 1, 10, 1556, 10, 10, '2025-02-05', 700, 600, 60, 50, 50),
  (1, 1, 10, 1556, 1, 18, '2025-02-05', 700, 600, 108, 0, 0),
  (1, 1, 11, 1933, 2, 5, '2025-03-10', 300, 300, 15, 0, 0),
  (1, 1, 12, 1933, 2, 5, '2025-03-11', 70, 70, 3.5, 0, 0);
INSERT INTO LCTOFISENTRETIDO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENTRETIDO, DATALCTOFIS, DATAEMISSAO, NUMERONF,
  ESPECIENF, SERIENF, CODIGOCFOP, CODIGOPESSOA, VALORCONTABIL, BASECALCULOISSQN, ALIQISSQN, VALORISSQN) VALUES
  (1, 1, 30, '2025-03-10', '2025-03-09', 502, 'NFSE', 'A', 1933, 2, 300, 300, 5, 15),
  (1, 1, 31, '2025-03-12', '2025-03-12', 503, 'NFSE', 'A', 2933, 2, 90, 90, 5, 4.5),
  (1, 1, 32, '2025-03-14', '2025-03-14', 504, 'NFSE', 'A', 1933, 2, 80, 0, 0, 0);
INSERT INTO CONTROLELIVROOBS (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, DATAOBS, SEQ, TEXTO) VALUES
  (1, 1, 22, '2025-01-31', 1, 'Observação de janeiro'), (1, 1, 22, '2025-02-28', 2, 'Observação de fevereiro'),
  (1, 2, 22, '2025-02-28', 3, 'Observação da filial'), (1, 1, 3, '2025-02-28', 4, 'Observação do outro livro');
)SQL");
    b.Sql("INSERT INTO CONTROLELIVROOBS (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, DATAOBS, SEQ, TEXTO) VALUES "
          "(1, 1, 22, '2025-03-31', 5, :t)",
          {kLonga});
}

class LivroTomados : public ::testing::Test {
protected:
    THostTeste host{"frServicesTakenBook"};

    void SetUp() override { Preencher(host); }
    TResultado Rodar(const nrwteste::TParams& extra = {}) {
        return host.Executar(nrwteste::Mesclar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/03/2025"},
                                                {"ReportFor", "0"}, {"pImprimirTermos", "0"}, {"pListarRetidos", "0"},
                                                {"pImprimirDadosEmitente", "0"}},
                                               extra),
                             "1", "1");
    }

    // Each list's lines under the page heading they print on: "heading:
    // date|number|emission|issuer|UF|CFOP|account|accounting|base|rate|tax|
    // exempt|other|R1", or "heading: -" for its page without movement.
    static std::vector<std::string> Listas(const TResultado& r) {
        std::vector<std::string> out;
        std::string movimento;
        for (const auto* b : r.Bandas()) {
            if (!b->texto.empty()) continue;
            if (b->banda == 1) movimento = b->Var("pTipoMovimento");
            if (b->banda == 12 && b->Var("pTexto") == kSemMovimento) out.push_back(movimento + ": -");
            if (b->banda != 10) continue;
            std::string l = movimento + ": " + b->Var("pData");
            for (const char* v : {"pNumeroNF", "pEmisao", "pCodEmitente", "pUF", "pContaFiscal", "pContaCtbLivro",
                                  "pValorContabil", "pBaseCalculo", "pAliqImposto", "pValorImposto", "pIsentas",
                                  "pOutras", "R1"})
                l += "|" + b->Var(v);
            out.push_back(l);
        }
        return out;
    }

    // The observations as printed: "period band:text" for each band after
    // their title, up to the first band of another kind.
    static std::vector<std::string> Observacoes(const TResultado& r) {
        std::vector<std::string> out;
        const auto bandas = r.Bandas();
        std::string periodo;
        for (std::size_t i = 0; i < bandas.size(); ++i) {
            if (bandas[i]->banda == 1) periodo = bandas[i]->Var("pDataPeriodoIni");
            if (bandas[i]->banda != 13 || bandas[i]->Var("pTipoResumo") != kObservacoes) continue;
            for (std::size_t j = i + 1; j < bandas.size() && (bandas[j]->banda == 12 || bandas[j]->banda == 17); ++j)
                out.push_back(periodo + " " + std::to_string(bandas[j]->banda) + ":" + bandas[j]->Var("pTexto"));
        }
        return out;
    }
};

}  // namespace

// The general list gives one line for each tax row of an entry but ICMS; the
// withheld list shows no exempt or other amounts; a list without rows in the
// period prints its page without movement and the other one still prints;
// pListarRetidos 1 leaves the withheld list out.
TEST_F(LivroTomados, BothListsWithTheirTotals) {
    const std::string e = "E N T R A D A S: ", er = "E N T R A D A S   R E T I D A S: ";
    const std::vector<std::string> janeiro = {e + "-"}, janeiroRetidas = {er + "-"};
    const std::vector<std::string> fevereiro = {
        e + "05/02|000000501|03/02/2025|00000003|RJ|1.933|4101|1.100,00|400,00|5,00|20,00|0,00|0,00|",
        e + "05/02|000000501|03/02/2025|00000003|RJ|1.556|1101|1.100,00|600,00|10,00|60,00|50,00|50,00|",
        e + "|||||||2.200,00|1.000,00||80,00|50,00|50,00|   Total Geral"};
    const std::vector<std::string> fevereiroRetidas = {er + "-"};
    const std::vector<std::string> marco = {
        e + "10/03|000000502|09/03/2025|00000002|SP|1.933|4101|300,00|300,00|5,00|15,00|0,00|0,00|",
        e + "|||||||300,00|300,00||15,00|0,00|0,00|   Total Geral"};
    const std::vector<std::string> marcoRetidas = {
        er + "10/03|000000502|09/03/2025|00000002|SP|1.933|4101|300,00|300,00|5,00|15,00|0,00|0,00|",
        er + "|||||||300,00|300,00||15,00|0,00|0,00|   Total Geral"};
    for (const char* opcao : {"0", "1", "2"}) {
        SCOPED_TRACE(std::string("pListarRetidos ") + opcao);
        const bool retidas = std::string(opcao) != "1";
        auto r = Rodar({{"pListarRetidos", opcao}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> esperado;
        for (const auto* parte : {&janeiro, &janeiroRetidas, &fevereiro, &fevereiroRetidas, &marco, &marcoRetidas}) {
            if (!retidas && (parte == &janeiroRetidas || parte == &fevereiroRetidas || parte == &marcoRetidas)) continue;
            esperado.insert(esperado.end(), parte->begin(), parte->end());
        }
        EXPECT_EQ(Listas(r), esperado);
    }
}

// One number of two issuers prints by issuer, a document's lines by tax (the
// ISS first), CFOP and rate, in either list, whatever the order written.
TEST_F(LivroTomados, LinesOfOneNumberByIssuerThenTaxCfopAndRate) {
    host.Banco().Sql(
        "INSERT INTO LCTOFISENT (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOPESSOA, DATALCTOFIS, DATAEMISSAO, "
        "NUMERONF, ESPECIENF, SERIENF, CDMODELO, VALORCONTABIL) VALUES "
        "(1, 1, 41, 3, '2025-03-20', '2025-03-20', 600, 'NFSE', 'A', '99', 500), "
        "(1, 1, 40, 2, '2025-03-20', '2025-03-20', 600, 'NFSE', 'A', '99', 100);"
        "INSERT INTO LCTOFISENTCFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, "
        "DATALCTOFIS, BASECALCULOIMPOSTO, VALORIMPOSTO) VALUES "
        "(1, 1, 41, 1556, 10, 10, '2025-03-20', 100, 10), (1, 1, 41, 1933, 2, 5, '2025-03-20', 200, 10), "
        "(1, 1, 41, 1556, 2, 2, '2025-03-20', 300, 6), (1, 1, 40, 1933, 2, 5, '2025-03-20', 100, 5);"
        "INSERT INTO LCTOFISENTRETIDO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENTRETIDO, DATALCTOFIS, DATAEMISSAO, "
        "NUMERONF, ESPECIENF, SERIENF, CODIGOCFOP, CODIGOPESSOA, VALORCONTABIL, BASECALCULOISSQN, ALIQISSQN, "
        "VALORISSQN) VALUES (1, 1, 34, '2025-03-20', '2025-03-20', 600, 'NFSE', 'A', 1933, 3, 500, 500, 5, 25), "
        "(1, 1, 33, '2025-03-20', '2025-03-20', 600, 'NFSE', 'A', 1933, 2, 100, 100, 5, 5)");
    auto r = Rodar({{"pDataInicial", "01/03/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> linhas;
    std::string movimento;
    for (const auto* b : r.Bandas()) {
        if (b->banda == 1) movimento = b->Var("pTipoMovimento");
        if (b->banda == 10 && b->Var("pNumeroNF") == "000000600")
            linhas.push_back(std::string(movimento.find("R E T I D A S") == std::string::npos ? "E " : "R ") +
                             b->Var("pCodEmitente") + "|" +
                             b->Var("pContaFiscal") + "|" + b->Var("pAliqImposto"));
    }
    // "E" the general list, "R" the withheld one.
    EXPECT_EQ(linhas, (std::vector<std::string>{"E 00000002|1.933|5,00", "E 00000003|1.556|2,00", "E 00000003|1.933|5,00",
                                                "E 00000003|1.556|10,00", "R 00000002|1.933|5,00",
                                                "R 00000003|1.933|5,00"}));
}

// Under each document its issuer's name and registration; a line whose two
// issuer lines would not fit goes to the next page with them, in both models.
TEST_F(LivroTomados, IssuerLinesStayWithTheirDocument) {
    // Sixty more services of February, one ISS row each.
    host.Banco().Sql(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 59) INSERT INTO LCTOFISENT "
        "(CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOPESSOA, DATALCTOFIS, DATAEMISSAO, NUMERONF, ESPECIENF, "
        "SERIENF, CDMODELO, VALORCONTABIL) SELECT 1, 1, 100 + i, 2, '2025-02-20', '2025-02-20', 600 + i, 'NFSE', 'A', "
        "'99', 10 FROM n;"
        "INSERT INTO LCTOFISENTCFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, "
        "DATALCTOFIS, BASECALCULOIMPOSTO, VALORIMPOSTO) SELECT 1, 1, CHAVELCTOFISENT, 1933, 2, 5, DATALCTOFIS, 10, 0.5 "
        "FROM LCTOFISENT WHERE CHAVELCTOFISENT >= 100");
    for (const char* modelo : {"0", "1"}) {
        SCOPED_TRACE(std::string("modelo ") + modelo);
        auto r = Rodar({{"pDataInicial", "01/02/2025"}, {"pDataFinal", "28/02/2025"}, {"ReportFor", modelo},
                        {"pListarRetidos", "1"}, {"pImprimirDadosEmitente", "1"}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        const auto bandas = r.Bandas();
        int documentos = 0, paginas = 0;
        for (std::size_t i = 0; i < bandas.size(); ++i) {
            if (bandas[i]->banda == 1) ++paginas;
            if (bandas[i]->banda != 10 || !bandas[i]->Var("R1").empty()) continue;
            ++documentos;
            ASSERT_LT(i + 2, bandas.size());
            const bool fornecedor = bandas[i]->Var("pNumeroNF") == "000000501";
            EXPECT_EQ(bandas[i + 1]->banda, 14);
            EXPECT_EQ(bandas[i + 1]->Var("pTexto"), fornecedor ? "Fornecedor Gama Ltda" : "Prestador Beta ME");
            EXPECT_EQ(bandas[i + 2]->Var("pTexto"), fornecedor ? "CNPJ: 33.333.333/0001-33" : "CNPJ: 22.222.222/0001-22");
            EXPECT_EQ(bandas[i + 2]->banda, 14);
            EXPECT_EQ(bandas[i + 2]->pagina, bandas[i]->pagina) << bandas[i]->Var("pNumeroNF");
        }
        EXPECT_EQ(documentos, 62);
        EXPECT_GE(paginas, 3);
    }
}

// Observations print after the lists of a period once the establishment has
// printed a document line (January, before any, prints none), those of its
// own book and establishment only: whole on band 12 in the text model,
// wrapped to the label in the graphic one with a blank line after each.
TEST_F(LivroTomados, ObservationsOnceADocumentPrinted) {
    const std::string fevereiro = "01/02/2025 12:Observação de fevereiro";
    {
        auto r = Rodar();
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Observacoes(r), (std::vector<std::string>{fevereiro, "01/03/2025 12:" + std::string(kLonga)}));
    }
    auto r = Rodar({{"ReportFor", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto obs = Observacoes(r);
    ASSERT_GE(obs.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(obs.begin(), obs.begin() + 3),
              (std::vector<std::string>{fevereiro, "01/02/2025 12:", "01/02/2025 17:"}));
    // March: the long text on several lines, the blank line and the closing one.
    std::string longa;
    for (std::size_t i = 3; i + 2 < obs.size(); ++i) {
        ASSERT_EQ(obs[i].rfind("01/03/2025 12:", 0), 0u) << obs[i];
        longa += (longa.empty() ? "" : " ") + obs[i].substr(14);
    }
    EXPECT_GE(obs.size() - 5, 2u);
    EXPECT_EQ(longa, kLonga);
    EXPECT_EQ(obs[obs.size() - 2], "01/03/2025 12:");
    EXPECT_EQ(obs.back(), "01/03/2025 17:");
}

// The month break reads the month list of this book's own numbering
// (type 22), for the period that follows; another book's list does not break it.
TEST_F(LivroTomados, MonthBreakOnTheBooksOwnMonths) {
    struct Caso {
        const char* mesesOutro;    // INCLIVROMES of the ISS book (type 3)
        const char* mesesProprio;  // of this book (type 22)
        const char* segundoLivro;  // first period of book 2 ("" none)
    };
    for (const Caso& c : {Caso{"3", "", ""}, Caso{"2", "3", "01/03/2025"}, Caso{"3", "2", "01/02/2025"}}) {
        SCOPED_TRACE(std::string(c.mesesOutro) + " / " + c.mesesProprio);
        host.Banco().Sql("DELETE FROM CONTROLELIVRO");
        for (auto [tipo, meses] : {std::pair{3, c.mesesOutro}, std::pair{22, c.mesesProprio}})
            host.Banco().Sql("INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, "
                             "INCLIVROMES, FRENTEVERSO, TIPOIMPNUMERACAO) VALUES (1, 1, :t, 1, 1, :m, 0, 1)",
                             {tipo, *meses ? rtl::Variant(meses) : rtl::Variant()});
        auto r = Rodar({{"pImprimirTermos", "1"}, {"pListarRetidos", "1"}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        nrwteste::ConferirLivros(nrwteste::PaginasDoLivro(r, 2));
        std::string segundo;
        for (const auto* b : r.Bandas())
            if (b->banda == 1 && b->texto.empty() && segundo.empty() && b->Texto("etiNumLivro") == "Livro: 0002")
                segundo = b->Texto("etiPeriodoIni");
        EXPECT_EQ(segundo, c.segundoLivro);
    }
}

// pListarRetidos must be a whole number: the run fails with the conversion's
// error before anything prints.
TEST_F(LivroTomados, ListarRetidosNotAWholeNumberFails) {
    for (const char* valor : {"x", "1,5", ""}) {
        SCOPED_TRACE(std::string("'") + valor + "'");
        auto r = Rodar({{"pListarRetidos", valor}});
        EXPECT_TRUE(r.Falhou());
        EXPECT_EQ(r.Erro(), "'" + std::string(valor) + "' não é um valor inteiro válido");
        EXPECT_TRUE(r.Bandas().empty());
    }
}

// The page header's period ends at the establishment's closing date or at
// the run's end, whichever comes first; the warning of the rest of the run
// starts the day after; a document after the closing date inside its
// period still prints.
TEST_F(LivroTomados, PeriodEndsAtTheClosingDateOrTheRunsEnd) {
    host.Banco().Sql("INSERT INTO LCTOFISENT (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOPESSOA, DATALCTOFIS, "
                     "DATAEMISSAO, NUMERONF, ESPECIENF, SERIENF, CDMODELO, VALORCONTABIL) VALUES (1, 1, 40, 2, "
                     "'2025-02-20', '2025-02-20', 777, 'NFSE', 'A', '99', 10);"
                     "INSERT INTO LCTOFISENTCFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOCFOP, TIPOIMPOSTO, "
                     "ALIQIMPOSTO, DATALCTOFIS, BASECALCULOIMPOSTO, VALORIMPOSTO) VALUES (1, 1, 40, 1933, 2, 5, "
                     "'2025-02-20', 10, 0.5)");
    struct Caso {
        const char* encerramento;
        const char* fim;
        std::vector<std::string> periodos;  // start-end of each page header's period
        std::vector<std::string> avisos;
    };
    const std::string empresa = "Empresa 0001 - Empresa Um, estabelecimento 0001 - Matriz : ";
    const Caso casos[] = {
        {"2025-02-15", "31/03/2025", {"01/01/2025-31/01/2025", "01/02/2025-15/02/2025"},
         {empresa + "Não foi efetuada a apuração do ISSQN no período (16/02/2025 a 31/03/2025)"}},
        {"", "20/03/2025", {"01/01/2025-31/01/2025", "01/02/2025-28/02/2025", "01/03/2025-20/03/2025"}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.encerramento) + " " + c.fim);
        host.Banco().Sql("UPDATE ESTAB SET DATAENCERATIV = :d WHERE CODIGOESTAB = 1",
                         {*c.encerramento ? rtl::Variant(c.encerramento) : rtl::Variant()});
        host.Banco().Sql("DELETE FROM CONTROLELIVRO");
        host.Banco().Sql("INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, "
                         "FRENTEVERSO, TIPOIMPNUMERACAO) VALUES (1, 1, 22, 1, 1, 0, 1)");
        auto r = Rodar({{"pDataFinal", c.fim}, {"pListarRetidos", "1"}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> periodos;
        bool depois = false;
        for (const auto* b : r.Bandas()) {
            if (b->banda == 1) {
                const std::string p = b->Var("pDataPeriodoIni") + "-" + b->Var("pDataPeriodoFim");
                if (periodos.empty() || periodos.back() != p) periodos.push_back(p);
            }
            depois = depois || (b->banda == 10 && b->Var("pNumeroNF") == "000000777");
        }
        EXPECT_EQ(periodos, c.periodos);
        EXPECT_TRUE(depois);
        std::vector<std::string> avisos;
        for (const auto& m : r.Mensagens()) avisos.push_back(m.Texto);
        EXPECT_EQ(avisos, c.avisos);
    }
}

// The form: the terms' signatures and the end of the social year follow
// pImprimirTermos, the accountant's code follows pAssinCont.
TEST_F(LivroTomados, SignatureParametersFollowTheTerms) {
    nrwteste::VerificarAssinaturas(host, "TfrServicesTakenBook", "[versao: 1.1.31.0]",
                                   {{"0", "1", "pImprimirTermos", false, false},
                                    {"1", "1", "pImprimirTermos", true, true},
                                    {"1", "0", "pAssinCont", true, false}},
                                   true);
}
