// The ISS service book on a small establishment: January 2025 with two
// exit documents (one at two rates, its ISS withheld by the taker; one whose
// withheld record holds no ISS), a cancelled one of model 98 and three
// services taken with ISS withheld (one without base or ISS, one of a CFOP
// of purpose 3); February with a model 98 exit only and one service taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "AssinaturasTeste.h"
#include "NrwTestHost.h"
#include "ServicoTeste.h"
#include "Nutildb.h"
#include "TnpqPowerParam.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

using Params = nrwteste::TParams;

const char* const kSemMovimento = "P E R Í O D O    S E M    M O V I M E N T O";
const char* const kObservacoes = "O B S E R V A Ç Õ E S";

void Preencher(THostTeste& host) {
    auto& b = host.Banco();
    b.Empresa(1, "Empresa Um");
    b.Estab(1, 1, "Matriz");
    b.Sql(R"SQL(
UPDATE ESTAB SET INSCRMUNIC = '1234567', CODIGOATIVMUNIC = '0107';
INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO) VALUES ('RJ', 'Rio de Janeiro');
INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC) VALUES ('SP', 3550308, 'São Paulo'), ('RJ', 3304557, 'Rio de Janeiro');
INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, TIPOINSCR, INSCRFEDERAL, INSCRESTAD, SIGLAESTADO, CODIGOMUNIC) VALUES
  (1, 'Tomador Alfa Ltda', 2, '11.111.111/0001-11', 'ISENTO', 'SP', 3550308),
  (2, 'Prestador Beta ME', 2, '22.222.222/0001-22', '', 'RJ', 3304557);
INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO, FINALIDADE) VALUES
  (1, 1, 5933, 'Prestação de serviço', '3101', 0), (1, 1, 6933, 'Prestação de serviço fora do estado', '3102', 0),
  (1, 1, 1933, 'Serviço tomado', '4101', 0), (1, 1, 2933, 'Serviço tomado de fora', '4102', 3);
INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) VALUES
  (1, 1, 2, '2025-01-01', '2025-01-31'), (1, 1, 2, '2025-02-01', '2025-02-28');
INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOPESSOA, DATALCTOFIS, DATAEMISSAO, NUMERONF,
  NUMERONFFINAL, ESPECIENF, SERIENF, SUBSERIENF, CDMODELO, COMPLHIST) VALUES
  (1, 1, 10, 1, '2025-01-10', '2025-01-10', 101, 101, 'NFS', 'A', '', '99', 'Contrato 7'),
  (1, 1, 11, 1, '2025-01-20', '2025-01-20', 102, 102, 'NFS', 'A', '', '99', NULL),
  (1, 1, 12, 1, '2025-01-25', '2025-01-25', 103, 103, 'NFS', 'A', '', '98', NULL),
  (1, 1, 13, 1, '2025-02-10', '2025-02-10', 104, 104, 'NFS', 'A', '', '98', NULL);
INSERT INTO LCTOFISSAICFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS,
  VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO, ISENTASIMPOSTO, OUTRASIMPOSTO) VALUES
  (1, 1, 10, 5933, 2, 2, '2025-01-10', 600, 600, 12, 0, 0),
  (1, 1, 10, 5933, 2, 5, '2025-01-10', 400, 350, 17.5, 0, 50),
  (1, 1, 11, 6933, 2, 5, '2025-01-20', 200, 0, 0, 200, 0),
  (1, 1, 12, 5933, 2, 5, '2025-01-25', 999, 999, 49.95, 0, 0),
  (1, 1, 13, 5933, 2, 5, '2025-02-10', 80, 80, 4, 0, 0);
INSERT INTO LCTOFISSAIRETIDO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, DATALCTOFIS, BASECALCULOISSQN, ALIQISSQN, VALORISSQN) VALUES
  (1, 1, 10, '2025-01-10', 950, 3.13, 29.5), (1, 1, 11, '2025-01-20', 200, 0, 0);
INSERT INTO LCTOFISENTRETIDO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENTRETIDO, DATALCTOFIS, NUMERONF, ESPECIENF, SERIENF,
  CODIGOCFOP, CODIGOPESSOA, VALORCONTABIL, BASECALCULOISSQN, ALIQISSQN, VALORISSQN) VALUES
  (1, 1, 30, '2025-01-12', 90, 'NFS', 'B', 1933, 2, 300, 300, 5, 15),
  (1, 1, 31, '2025-01-13', 91, 'NFS', 'B', 1933, 2, 100, 0, 0, 0),
  (1, 1, 32, '2025-01-14', 92, 'NFS', 'B', 2933, 2, 70, 70, 5, 3.5),
  (1, 1, 33, '2025-02-05', 95, 'NFS', 'C', 1933, 2, 50, 50, 5, 2.5);
INSERT INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS, CODIGOGRUOPERACAOFIS) VALUES
  (440, 'Por saídas com débito do imposto', 8), (441, 'Outros débitos', 8), (445, 'Por entradas com crédito', 8),
  (448, 'Saldo devedor', 8), (449, 'Saldo credor', 8), (420, 'Do IPI', 7);
INSERT INTO TOTALISSQN (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATATOTAL, VALORTOTAL) VALUES
  (1, 1, 440, '2025-01-01', 29.5), (1, 1, 445, '2025-01-01', 15), (1, 1, 448, '2025-01-01', 14.5);
INSERT INTO CONTROLELIVROOBS (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, DATAOBS, SEQ, TEXTO) VALUES
  (1, 1, 3, '2025-01-31', 1, 'Observação de janeiro');
)SQL");
}

TResultado Rodar(THostTeste& host, const Params& extra = {}) {
    return host.Executar(nrwteste::Mesclar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", "28/02/2025"},
                                            {"ReportFor", "0"}, {"pImprimirTermos", "0"}, {"pListarRetidos", "0"},
                                            {"pListarApuracaoISSQN", "0"}},
                                           extra));
}

class LivroISS : public ::testing::Test {
protected:
    THostTeste host{"frIssServiceBook"};

    void SetUp() override { Preencher(host); }
    TResultado Rodar(const Params& extra = {}) { return ::Rodar(host, extra); }

    // The withheld lists as printed in the text models: "[page heading /
    // CPessoa]" for the column header, a row per document, the total.
    static std::vector<std::string> ListasRetidos(const TResultado& r) {
        std::vector<std::string> out;
        std::string movimento;
        for (const auto* b : r.Bandas()) {
            if (b->banda == 1) movimento = b->Var("pTipoMovimento");
            if (b->banda == 21) out.push_back("[" + movimento + " / " + b->Var("CPessoa") + "]");
            if (b->banda == 22)
                out.push_back(b->Var("pNumeroNF") + " " + b->Var("pPessoa") + " " + b->Var("pMunicipio") + "/" +
                              b->Var("pUF") + " " + b->Var("pBs") + " " + b->Var("pValorRet"));
            if (b->banda == 24) out.push_back(b->Var("pTotal") + " " + b->Var("pTotalBs") + " " + b->Var("pTotalVlr"));
        }
        return out;
    }

    // The description lines under the exit lines, joined as the label
    // wrapped them.
    static std::string Descricoes(const TResultado& r) {
        std::string s;
        for (const auto* b : r.Bandas())
            if (b->banda == 10 && !b->Var("R1").empty()) s += b->Var("R1") + " ";
        return s;
    }

    static int Ocorrencias(const std::string& texto, const std::string& parte) {
        int n = 0;
        for (auto p = texto.find(parte); p != std::string::npos; p = texto.find(parte, p + 1)) ++n;
        return n;
    }

    static int SemMovimento(const TResultado& r) {
        int n = 0;
        for (const auto* b : r.Bandas())
            if (b->banda == 12 && b->Var("pTexto") == kSemMovimento) ++n;
        return n;
    }
};

}  // namespace

// What each value of pListarRetidos prints of the ISS withheld at source.
// The exits list gets the two-rate document once; the withheld record
// without ISS and the services taken without base or ISS are no rows.
TEST_F(LivroISS, WithheldListsByOption) {
    const std::vector<std::string> saidas = {"[S A Í D A S   R E T I D A S / Tomador do Serviço]",
                                             "000000101 Tomador Alfa Ltda São Paulo/SP 950,00 29,50",
                                             "Total das Retenções de Saídas 950,00 29,50"};
    const std::vector<std::string> entradas = {"[E N T R A D A S   R E T I D A S / Prestador do Serviço]",
                                               "000000090 Prestador Beta ME Rio de Janeiro/RJ 300,00 15,00",
                                               "Total das Retenções de Entradas 300,00 15,00",
                                               // February: no exits, the services taken still listed.
                                               "[E N T R A D A S   R E T I D A S / Prestador do Serviço]",
                                               "000000095 Prestador Beta ME Rio de Janeiro/RJ 50,00 2,50",
                                               "Total das Retenções de Entradas 50,00 2,50"};
    auto juntas = [&](bool s, bool e) {
        std::vector<std::string> out;
        if (s) out.insert(out.end(), saidas.begin(), saidas.end());
        if (e) out.insert(out.end(), entradas.begin(), entradas.end());
        return out;
    };
    struct Caso {
        int opcao;
        int linhasRetido;  // the "* ISS retido " line, under each line of the document
        bool listaSaidas, listaEntradas;
    };
    const Caso casos[] = {{0, 0, false, false}, {1, 0, false, false}, {2, 2, false, false}, {3, 0, true, true},
                          {4, 0, false, true},  {5, 0, true, false},  {6, 2, true, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE("pListarRetidos " + std::to_string(c.opcao));
        auto r = Rodar({{"pListarRetidos", std::to_string(c.opcao)}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Ocorrencias(Descricoes(r), "* ISS retido Tomador Alfa Ltda - 11.111.111/0001-11 de São Paulo/SP - 29,50"),
                  c.linhasRetido);
        // The exits list precedes January's services taken.
        EXPECT_EQ(ListasRetidos(r), juntas(c.listaSaidas, c.listaEntradas));
        // February's exits are all of model 98: its cancelled page, whatever the option.
        EXPECT_EQ(SemMovimento(r), 1);
    }
}

// The period's totals by CFOP end in the summary's variables, the last CFOP
// of the period standing; each period starts them again.
TEST_F(LivroISS, TotalsByCfopAfterAPeriod) {
    struct Caso {
        const char* nome;
        const char* sql;
        const char* fim;
        std::string esperado;  // RTotal|RValorContabil|RBaseImposto|RValorImposto|RIsentasImposto|ROutrasImposto
    };
    const Caso casos[] = {
        // 6933 closes January; its exempt amount stays out, as the summary
        // comes after the withheld entries' list.
        {"last CFOP of January", "", "31/01/2025", "6933  Prestação de serviço fora do estado|200,00|0,00|0,00|0,00|0,00"},
        // The two-rate document adds its accounting value once.
        {"two rates of one document", "DELETE FROM LCTOFISSAICFOP WHERE CHAVELCTOFISSAI = 11", "31/01/2025",
         "5933  Prestação de serviço|1.000,00|950,00|29,50|0,00|0,00"},
        // A CFOP first met on a document's second line takes that line's value.
        {"CFOP first met on a later line",
         "DELETE FROM LCTOFISSAICFOP WHERE CHAVELCTOFISSAI = 11; INSERT INTO LCTOFISSAICFOP (CODIGOEMPRESA, CODIGOESTAB, "
         "CHAVELCTOFISSAI, CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, "
         "VALORIMPOSTO) VALUES (1, 1, 10, 6933, 2, 5, '2025-01-10', 40, 40, 2)",
         "31/01/2025", "6933  Prestação de serviço fora do estado|40,00|40,00|2,00|0,00|0,00"},
        // February: only the service taken (its CFOP is none of the exits',
        // so no description), January's 300,00 of 1933 gone.
        {"services taken only, after another period", "", "28/02/2025", "1933  |50,00|50,00|2,50|0,00|0,00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        THostTeste h{"frIssServiceBook"};
        Preencher(h);
        if (*c.sql) h.Banco().Sql(c.sql);
        auto r = ::Rodar(h, {{"pDataFinal", c.fim}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        TnpqPowerParam* p = r.Rep().GetParams();
        std::string valores = p->GetValues("RTotal");
        for (const char* n : {"RValorContabil", "RBaseImposto", "RValorImposto", "RIsentasImposto", "ROutrasImposto"})
            valores += "|" + p->GetValues(n);
        EXPECT_EQ(valores, c.esperado);
    }
}

// Exits of model 98 are no lines: a period with no other exits gets the
// cancelled page, 24 rows of the diagonal before its caption and as many of
// the 24 after it as the page holds, under the exits' column header while
// no service taken has been listed in the run.
TEST_F(LivroISS, ModelNinetyEightExitsGiveTheCancelledPage) {
    struct Caso {
        const char* inicio;
        const char* modelo;
        bool cabecalho;  // band 9 under the page header
        int fecho;       // the page's last band
    };
    const Caso casos[] = {{"01/02/2025", "0", true, 12}, {"01/02/2025", "1", true, 17}, {"01/01/2025", "0", false, 12}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.inicio) + " modelo " + c.modelo);
        auto r = Rodar({{"pDataInicial", c.inicio}, {"ReportFor", c.modelo}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        // February's exits page.
        int numero = 0;
        for (const auto* b : r.Bandas())
            if (!numero && b->banda == 1 && b->Var("pDataPeriodoIni") == "01/02/2025") numero = b->pagina;
        std::vector<const TnrwTraceItem*> pagina;
        for (const auto* b : r.Bandas())
            if (b->pagina == numero) pagina.push_back(b);
        ASSERT_GE(pagina.size(), 2u);
        EXPECT_EQ(pagina[0]->Var("pTipoMovimento"), "S A Í D A S");
        EXPECT_EQ(pagina[1]->banda == 9, c.cabecalho);
        int antes = 0, depois = 0;
        bool legenda = false;
        for (const auto* b : pagina) {
            if (b->banda != 12) continue;
            if (b->Var("pTexto") == kSemMovimento) legenda = true;
            else ++(legenda ? depois : antes);
        }
        EXPECT_TRUE(legenda);
        EXPECT_EQ(antes, 24);
        EXPECT_GT(depois, 0);
        EXPECT_LE(depois, 24);
        EXPECT_EQ(pagina.back()->banda, c.fecho);
        // January's document of model 98 is no line either.
        for (const auto* b : r.Bandas()) EXPECT_EQ(b->Var("pTexto").rfind("000000103", 0), std::string::npos);
    }
}

// The exits' total line prints in the third model only, closed by band 15.
TEST_F(LivroISS, TotalLineOnlyInTheThirdModel) {
    for (const char* modelo : {"0", "1", "2"}) {
        SCOPED_TRACE(modelo);
        auto r = Rodar({{"ReportFor", modelo}, {"pDataFinal", "31/01/2025"}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        const auto bandas = r.Bandas();
        std::vector<std::string> totais;
        for (std::size_t i = 0; i < bandas.size(); ++i)
            if (bandas[i]->banda == 10 && bandas[i]->Var("pTexto") == "Total Geral")
                totais.push_back(bandas[i]->Var("pData") + " " + bandas[i]->Var("pValorContabil") + " " +
                                 bandas[i]->Var("pBaseCalculo") + " " + bandas[i]->Var("pValorImposto") + " " +
                                 bandas[i]->Var("pIsentas") + " " + bandas[i]->Var("pOutras") + " then " +
                                 (i + 1 < bandas.size() ? std::to_string(bandas[i + 1]->banda) : "-"));
        EXPECT_EQ(totais, std::string(modelo) == "2"
                              ? std::vector<std::string>{"*** 1.200,00 950,00 29,50 200,00 50,00 then 15"}
                              : std::vector<std::string>{});
    }
}

// In the graphic model a line that no longer fits closes the frame (band
// 11) before the page ends; the text model leaves the page end to the
// writer, with no closing line.
TEST_F(LivroISS, GraphicFrameClosesBeforeALineThatDoesNotFit) {
    for (int i = 0; i < 60; ++i) {
        host.Banco().Sql("INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOPESSOA, DATALCTOFIS, "
                         "NUMERONF, NUMERONFFINAL, ESPECIENF, SERIENF, CDMODELO) VALUES (1, 1, :c, 1, '2025-01-28', :n, :n, "
                         "'NFS', 'A', '99')",
                         {100 + i, 200 + i});
        host.Banco().Sql("INSERT INTO LCTOFISSAICFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOCFOP, TIPOIMPOSTO, "
                         "ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO) VALUES "
                         "(1, 1, :c, 5933, 2, 5, '2025-01-28', 10, 10, 0.5)",
                         {100 + i});
    }
    for (const char* modelo : {"0", "1"}) {
        SCOPED_TRACE(modelo);
        auto r = Rodar({{"ReportFor", modelo}, {"pDataFinal", "31/01/2025"}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        // The exits' pages: their bands after the column header.
        std::vector<std::vector<int>> paginas;
        for (const auto* b : r.Bandas()) {
            if (b->banda == 1) paginas.emplace_back();
            else if (b->banda != 9) paginas.back().push_back(b->banda);
        }
        ASSERT_GE(paginas.size(), 2u);
        const bool grafico = std::string(modelo) == "1";
        const std::vector<int> fechos = {paginas[0].back(), paginas[1].back()};
        EXPECT_EQ(fechos, grafico ? std::vector<int>({11, 11}) : std::vector<int>({10, 10}));
        EXPECT_EQ(std::count(paginas[0].begin(), paginas[0].end(), 11), grafico ? 1 : 0);
    }
}

// Each heading of the assessment after the first closes the group before it.
TEST_F(LivroISS, AssessmentGroupsCloseBeforeEachHeading) {
    host.Banco().Sql("DELETE FROM CONTROLELIVROOBS");
    auto r = Rodar({{"pDataFinal", "31/01/2025"}, {"pListarApuracaoISSQN", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const std::vector<std::string> bloco = nrwteste::BlocoApuracao(r, true);
    EXPECT_EQ(bloco, (std::vector<std::string>{"D É B I T O   D O   I M P O S T O", "Por saídas com débito do imposto=29,50",
                                               "Outros débitos=0,00", "15", "C R É D I T O   D O  I M P O S T O",
                                               "Por entradas com crédito=15,00", "15",
                                               "A P U R A Ç Ã O   D O S   S A L D O S", "Saldo devedor=14,50",
                                               "Saldo credor=0,00", "15"}));
}

// The observations' heading prints for a period that has observations only.
TEST_F(LivroISS, ObservationsHeadingOnlyWithObservations) {
    struct Caso {
        const char* modelo;
        int banda;  // of an observation
    };
    for (const Caso& c : {Caso{"0", 11}, Caso{"1", 12}}) {
        SCOPED_TRACE(c.modelo);
        auto r = Rodar({{"ReportFor", c.modelo}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> obs;
        const auto bandas = r.Bandas();
        std::string periodo;
        for (std::size_t i = 0; i < bandas.size(); ++i) {
            if (bandas[i]->banda == 1) periodo = bandas[i]->Var("pDataPeriodoIni");
            if (bandas[i]->banda == 13 && bandas[i]->Var("pTipoResumo") == kObservacoes && i + 1 < bandas.size())
                obs.push_back(periodo + " " + std::to_string(bandas[i + 1]->banda) + ":" + bandas[i + 1]->Var("pTexto"));
        }
        EXPECT_EQ(obs, std::vector<std::string>{"01/01/2025 " + std::to_string(c.banda) + ":Observação de janeiro"});
    }
}

// In the graphic model the withheld lists keep their column header under
// every page header, with a rule after each document.
TEST_F(LivroISS, GraphicWithheldListsUnderTheirOwnHeader) {
    auto r = Rodar({{"ReportFor", "1"}, {"pListarRetidos", "6"}, {"pDataFinal", "31/01/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> paginas;
    for (const auto* b : r.Bandas()) {
        if (b->banda == 1) paginas.emplace_back();
        std::string& p = paginas.back();
        p += (p.empty() ? "" : " ") + std::to_string(b->banda);
        if (b->banda == 26) p += "(" + b->Var("CPessoa") + ")";
        if (b->banda == 24) p += "(" + b->Var("pNumeroNF") + ")";
        if (b->banda == 27) p += "(" + b->Var("pTotal") + " " + b->Var("pTotalVlr") + ")";
    }
    ASSERT_EQ(paginas.size(), 3u);
    EXPECT_EQ(paginas[1], "1 26(Tomador do Serviço) 23 24(000000101) 17 27(Total das Retenções de Saídas 29,50) 17");
    // The observations follow on the same page, under their heading.
    EXPECT_EQ(paginas[2],
              "1 26(Prestador do Serviço) 23 24(000000090) 17 27(Total das Retenções de Entradas 15,00) 17 13 12 12 17");
}

// A stop asked at the progress after an establishment ends the run: the
// next establishment is not printed and the numbering is not recorded.
TEST_F(LivroISS, StopAtTheProgressRecordsNoNumbering) {
    host.Banco().Estab(1, 2, "Filial");
    for (bool parar : {false, true}) {
        SCOPED_TRACE(parar ? "stopped" : "to the end");
        host.Banco().Sql("DELETE FROM CONTROLELIVROPERIODO");
        host.Respostas = {0};
        host.Preparar = [parar](TnrwReport& rep) { rep.OnProgress = [parar](int, int) { return parar; }; };
        auto r = Rodar({{"pAtualizarControleLivro", "1"}, {"pDataFinal", "31/01/2025"}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::unique_ptr<TnClientDataSet> ds(Nutildb::ExecutarSQL("select count(*) as N from CONTROLELIVROPERIODO where "
                                                                 "TIPOLIVRO = 3",
                                                                 {}, true, true, -1, "", &host.Banco().Conexao()));
        EXPECT_EQ(ds->FieldByName("N")->AsInteger() > 0, !parar);
        bool filial = false;
        for (const auto& m : r.Mensagens()) filial = filial || m.Texto.find("estabelecimento 0002") != std::string::npos;
        EXPECT_EQ(filial, !parar);
    }
}

// The form: the terms' signatures follow pImprimirTermos (its name in any
// case), the accountant's code follows pAssinCont.
TEST_F(LivroISS, SignatureParametersFollowTheTerms) {
    nrwteste::VerificarAssinaturas(host, "TfrIssServiceBook", "[versao: 1.1.31.0]",
                                   {{"0", "1", "PIMPRIMIRTERMOS", false, false},
                                    {"1", "1", "pImprimirTermos", true, true},
                                    {"1", "0", "pImprimirTermos", true, false},
                                    {"1", "0", "pAssinCont", true, false},
                                    {"0", "1", "pAssinCont", true, true}},
                                   true);
}
