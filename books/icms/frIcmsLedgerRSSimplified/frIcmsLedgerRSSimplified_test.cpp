// The simplified ICMS book of RS on a small RS establishment: January to
// March 2025, the normal regime in January and a Simples regime from
// February on; the registers of entries and exits print in place.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "NrwTestHost.h"
#include "Nutildb.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

using Params = nrwteste::TParams;

class LivroICMSRSSimplificado : public ::testing::Test {
protected:
    THostTeste host{"frIcmsLedgerRSSimplified"};

    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Sql("INSERT OR IGNORE INTO ESTADO (SIGLAESTADO, NOMEESTADO, ESTADOBRASIL) VALUES ('RS', 'Rio Grande do Sul', '1')");
        b.Estab(1, 1, "Filial Porto Alegre", "RS");
        // March is assessed for ICMS and for the Super Simples: one period.
        b.Sql("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) VALUES "
              "(1, 1, 1, '2025-01-01', '2025-01-31'), (1, 1, 1, '2025-02-01', '2025-02-28'), "
              "(1, 1, 33, '2025-03-01', '2025-03-31'), (1, 1, 1, '2025-03-01', '2025-03-31');"
              "INSERT INTO OPCAOICMSRS (CODIGOEMPRESA, CODIGOESTAB, DATAICMSRS, APURAICMSRS, REGIMEAPURACAO, "
              "TIPOESTABELECIMENTO) VALUES (1, 1, '2024-01-01', '1', 2, 1), (1, 1, '2025-02-15', '1', 1, 1)");
    }
    void Numeracao(const std::string& meses, int limite) {
        host.Banco().Sql("INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, INCLIVROMES, "
                         "FRENTEVERSO, TIPOIMPNUMERACAO) VALUES (1, 1, 8, 1, 1, :m, 0, 1)",
                         {meses.empty() ? rtl::Variant() : rtl::Variant(meses)});
        host.Banco().Sql("INSERT INTO CFGEMPRESAORN (CODIGOEMPRESA, DESCRFOLHALIVRO, LIMITEFOLHALIVRO) VALUES (1, 'Folha', :l)",
                         {limite});
    }
    TResultado Rodar(Params extra = {}) {
        return host.Executar(nrwteste::Mesclar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/03/2025"},
                                                {"ReportFor", "1"}, {"pImprimirTermos", "1"}, {"pEstado", "RS"}},
                                               extra));
    }
    // The book's pages in the drawn pass: "A1/4" an opening term of book 1
    // with 4 sheets, "E1/4" a closing one, "E:1/2" an entry book page on
    // book 1 sheet 2 ("S:" exits, ":" the book's own pages).
    static std::vector<std::string> Paginas(const TResultado& r) {
        std::vector<std::string> out;
        const int passada = r.Trace().UltimaPassada();
        auto numero = [](const std::string& t) { return std::to_string(std::stoi(t.substr(t.find(':') + 1))); };
        for (const auto& i : r.Trace().Itens) {
            if (i.passada != passada) continue;
            if (i.tipo == TnrwTraceItem::Tipo::Modulo && !i.Var("pTermo").empty())
                out.push_back((i.Var("pTermo") == "1" ? "A" : "E") + i.Var("pNumeroLivro") + "/" + i.Var("pNumeroFolha"));
            if (i.tipo != TnrwTraceItem::Tipo::Banda || i.banda != 1) continue;
            const std::string origem = i.texto.empty() ? "" : i.texto == "frEntryBook" ? "E" : i.texto == "frExitBook" ? "S" : "?";
            if (origem == "?") continue;
            out.push_back(origem + ":" + numero(i.Var("pNumLivro")) + "/" + numero(i.Var("pNumFolha")));
        }
        return out;
    }
    std::vector<std::string> Gravado() {
        std::vector<std::string> out;
        std::unique_ptr<TnClientDataSet> ds(Nutildb::ExecutarSQL(
            "select TIPOLIVRO, DATAPERIODO, NUMLIVROINICIAL, NUMPAGINAINICIAL, NUMLIVROFINAL, NUMPAGINAFINAL from "
            "CONTROLELIVROPERIODO order by NUMLIVROINICIAL, NUMPAGINAINICIAL",
            {}, true, true, -1, "", &host.Banco().Conexao()));
        for (ds->First(); !ds->Eof(); ds->Next()) {
            std::string l;
            for (int f = 0; f < ds->FieldCount(); ++f) l += (f ? " " : "") + ds->Fields(f)->AsString();
            out.push_back(l);
        }
        return out;
    }
};

}  // namespace

// Only the Simples periods print, each with the entry book, then the exit
// book, on the book's own sheets; the modules get the period and the book's
// settings, and the refused month only warns. An activity that ends inside
// the last period leaves that period whole.
TEST_F(LivroICMSRSSimplificado, TheRegistersPrintInPlaceOnTheBooksSheets) {
    Numeracao("", 500);
    host.Banco().Sql("UPDATE ESTAB SET DATAENCERATIV = '2025-03-10'");
    for (const char* modelo : {"1", "0"}) {
        SCOPED_TRACE(modelo);
        auto r = Rodar({{"ReportFor", modelo}, {"pImprimirDadosEmitente", "1"}, {"pImprimirDadosCliente", "0"},
                        {"pTotalizacao", "3"}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Paginas(r), (std::vector<std::string>{"A1/4", "E:1/1", "S:1/2", "E:1/3", "S:1/4", "E1/4"}));
        const std::string sufixo = std::string(modelo) == "1" ? "Grafico" : "";
        std::vector<std::string> modulos;
        for (const auto* m : r.Trace().DoTipo(TnrwTraceItem::Tipo::Modulo)) {
            if (!m->Var("pTermo").empty()) continue;
            modulos.push_back(m->texto + " " + m->Var("pDataInicial") + "-" + m->Var("pDataFinal") + " " +
                              m->Var("pImprimirDadosPessoa"));
            EXPECT_EQ(m->Var("pTipoLivro"), "8");
            EXPECT_EQ(m->Var("pRelatorioComposto"), "1");
            EXPECT_EQ(m->Var("pImprimirTermos"), "0");
            EXPECT_EQ(m->Var("pTitulo"), "REGISTRO DO ICMS SIMPLIFICADO DA EPP - RS");
        }
        EXPECT_EQ(modulos, (std::vector<std::string>{"rpEntryBook" + sufixo + " 01/02/2025-28/02/2025 1",
                                                     "rpExitBook" + sufixo + " 01/02/2025-28/02/2025 0",
                                                     "rpEntryBook" + sufixo + " 01/03/2025-31/03/2025 1",
                                                     "rpExitBook" + sufixo + " 01/03/2025-31/03/2025 0"}));
        int avisos = 0;
        for (const auto& m : r.Mensagens())
            if (m.Texto.find(" : Regime de apuração diferente de SIMPLES.") != std::string::npos) ++avisos;
        EXPECT_EQ(avisos, 1);
    }
}

// A sheet limit reached on an embedded page and a month of INCLIVROMES
// close the book there and open the next one before the next page; a limit
// reached on the last page closes the book once.
TEST_F(LivroICMSRSSimplificado, SheetLimitAndMonthBreakInsideTheBook) {
    struct Caso {
        const char* meses;
        int limite;
        std::vector<std::string> paginas;
    };
    const Caso casos[] = {
        {"", 3, {"A1/3", "E:1/1", "S:1/2", "E:1/3", "E1/3", "A2/1", "S:2/1", "E2/1"}},
        {"3", 500, {"A1/2", "E:1/1", "S:1/2", "E1/2", "A2/2", "E:2/1", "S:2/2", "E2/2"}},
        // Full on the last page: closed once.
        {"", 4, {"A1/4", "E:1/1", "S:1/2", "E:1/3", "S:1/4", "E1/4"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.meses);
        host.Banco().Sql("DELETE FROM CONTROLELIVRO; DELETE FROM CFGEMPRESAORN");
        Numeracao(c.meses, c.limite);
        auto r = Rodar();
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Paginas(r), c.paginas);
    }
}

// The write-back records the book's sheets under type 8 alone, embedded
// pages included, up to the sheet its closing term carries, and a second run
// continues on the next one; the range asked from the 10th to the 20th
// prints the period that starts inside it.
TEST_F(LivroICMSRSSimplificado, WriteBackUnderTheBooksTypeContinues) {
    Numeracao("", 500);
    const Params p = {{"pDataInicial", "10/02/2025"}, {"pDataFinal", "20/03/2025"}, {"pAtualizarControleLivro", "1"}};
    host.Respostas = {0};
    auto r = Rodar(p);
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Paginas(r), (std::vector<std::string>{"A1/2", "E:1/1", "S:1/2", "E1/2"}));
    EXPECT_EQ(Gravado(), (std::vector<std::string>{"8 31/03/2025 1 1 1 2"}));
    host.Respostas = {0};
    auto r2 = Rodar(Params{{"pImprimirTermos", "0"}, {"pAtualizarControleLivro", "1"}});
    ASSERT_FALSE(r2.Falhou()) << r2.Erro();
    EXPECT_EQ(Paginas(r2), (std::vector<std::string>{"E:1/3", "S:1/4", "E:1/5", "S:1/6"}));
    EXPECT_EQ(Gravado().size(), 3u);
    EXPECT_EQ(Gravado().back(), "8 31/03/2025 1 5 1 6");
}

// A book whose periods are all outside the Simples prints no sheet and so
// no term: the warnings say why. The terms carry the range asked, not the
// activity's.
TEST_F(LivroICMSRSSimplificado, NoPeriodPrintedNoTerm) {
    Numeracao("", 500);
    host.Banco().Sql("UPDATE ESTAB SET DATAINICIOATIV = '2025-01-15'");
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto termos = r.Trace().DoTipo(TnrwTraceItem::Tipo::Modulo);
    ASSERT_FALSE(termos.empty());
    EXPECT_EQ(termos[0]->Var("pDataInicial"), "01/01/2025");
    EXPECT_EQ(termos[0]->Var("pDataFinal"), "31/03/2025");
    EXPECT_EQ(termos[0]->Var("pTipoLivro"), "8");

    host.Banco().Sql("DELETE FROM OPCAOICMSRS");
    auto s = Rodar();
    ASSERT_FALSE(s.Falhou()) << s.Erro();
    EXPECT_TRUE(Paginas(s).empty());
    EXPECT_TRUE(s.Trace().DoTipo(TnrwTraceItem::Tipo::Modulo).empty());
    std::vector<std::string> avisos;
    for (const auto& m : s.Mensagens()) avisos.push_back(m.Texto.substr(m.Texto.find(" : ") + 3));
    EXPECT_EQ(avisos, (std::vector<std::string>(3, "Regime de apuração diferente de SIMPLES.")));
}

// Front-and-back printing: each register evens its own pages, the RS
// Simples quadros after them make an odd page count, which the book's blank
// back page evens before the closing term. A state outside the map of the states with ICMS options is refused
// before anything prints.
TEST_F(LivroICMSRSSimplificado, QuadrosAfterTheRegistersAndTheBlankBackPage) {
    Numeracao("", 500);
    auto& b = host.Banco();
    b.Sql("UPDATE CONTROLELIVRO SET FRENTEVERSO = 1; DELETE FROM PERIODOAPURADOFIS WHERE DATAINICIAL = '2025-03-01'");
    b.Sql("INSERT INTO DP_FISDPGERARICMSRSSIMPLES (CODIGOEMPRESA, CODIGOESTAB, COMPETENCIA, CLASSIF, CODIGO, DESCRICAO, SEQ, "
          "ANOREFERENCIA, VALOR) VALUES (1, 1, '2025-02-01', 1, 1400, 'RECEITA BRUTA', '', 2025, 0), "
          "(1, 1, '2025-02-01', 2, 1401, 'Receita (+) do mês', '7', 2025, 1234.5)");
    auto r = Rodar({{"pImprimirApuracaoICMS", "1"}, {"pDataFinal", "28/02/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Paginas(r), (std::vector<std::string>{"A1/6", "E:1/1", "E:1/2", "S:1/3", "S:1/4", ":1/5", ":1/6", "E1/6"}));
    std::vector<std::string> quadro;
    bool branco = false;
    for (const auto* x : r.Bandas()) {
        if (!x->texto.empty()) continue;
        if (x->banda == 10) quadro.push_back(x->Var("pTipoResumo"));
        if (x->banda == 11) quadro.push_back(x->Var("pTexto") + "=" + x->Var("pValor"));
        if (x->banda == 9 && x->Var("pTexto").find("E M     B R A N C O") != std::string::npos) branco = true;
    }
    EXPECT_EQ(quadro, (std::vector<std::string>{"RECEITA BRUTA", "7.   Receita (+) do mês=1.234,50",
                                                "XX.  Tipo Estabelecimento: Único="}));
    EXPECT_TRUE(branco);

    auto recusado = Rodar({{"pEstado", "SC"}});
    EXPECT_TRUE(recusado.Falhou());
    EXPECT_EQ(recusado.Erro(), "O estado 'SC' não tem as opções de ICMS deste livro: informe o estado do livro.");
    EXPECT_EQ(recusado.Trace().Paginas(), 0);
}

// Without numbering set up for the book, the warning comes once per
// establishment: the registers printed inside it leave it to the book.
TEST_F(LivroICMSRSSimplificado, TheNumberingWarningComesOnce) {
    auto r = Rodar({{"pImprimirTermos", "0"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    int avisos = 0;
    for (const auto& m : r.Mensagens())
        if (m.Texto.find(" : Não foi encontrada a implantação da numeração das páginas para este livro.") != std::string::npos)
            ++avisos;
    EXPECT_EQ(avisos, 1);
    EXPECT_EQ(Paginas(r), (std::vector<std::string>{"E:1/1", "S:1/2", "E:1/3", "S:1/4"}));
}

// What the write-back records for each establishment ends on the sheet its
// book's closing term carries, with a sheet limit, a month break, the quadros
// and two establishments, and the next print starts on the sheet after it.
TEST_F(LivroICMSRSSimplificado, TheRecordedRangeEndsOnTheClosingTermsSheet) {
    auto& b = host.Banco();
    b.Estab(1, 2, "Filial Caxias", "RS");
    b.Sql("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) "
          "SELECT CODIGOEMPRESA, 2, TIPOIMPOSTO, DATAINICIAL, DATAFINAL FROM PERIODOAPURADOFIS WHERE CODIGOESTAB = 1;"
          "INSERT INTO OPCAOICMSRS (CODIGOEMPRESA, CODIGOESTAB, DATAICMSRS, APURAICMSRS, REGIMEAPURACAO, TIPOESTABELECIMENTO) "
          "SELECT CODIGOEMPRESA, 2, DATAICMSRS, APURAICMSRS, REGIMEAPURACAO, TIPOESTABELECIMENTO FROM OPCAOICMSRS "
          "WHERE CODIGOESTAB = 1");
    struct Caso {
        const char* meses;
        int limite;
        const char* quadros;
    };
    for (const Caso& c : {Caso{"", 500, "0"}, Caso{"", 3, "0"}, Caso{"3", 500, "1"}, Caso{"3", 3, "1"}}) {
        SCOPED_TRACE(std::string(c.meses) + "/" + std::to_string(c.limite) + "/" + c.quadros);
        b.Sql("DELETE FROM CONTROLELIVRO; DELETE FROM CFGEMPRESAORN; DELETE FROM CONTROLELIVROPERIODO");
        Numeracao(c.meses, c.limite);
        b.Sql("INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, INCLIVROMES, FRENTEVERSO, "
              "TIPOIMPNUMERACAO) SELECT CODIGOEMPRESA, 2, TIPOLIVRO, NUMLIVRO, NUMPAGINA, INCLIVROMES, FRENTEVERSO, "
              "TIPOIMPNUMERACAO FROM CONTROLELIVRO WHERE CODIGOESTAB = 1");
        host.Respostas = {0};
        auto r = Rodar({{"pAtualizarControleLivro", "1"}, {"pImprimirApuracaoICMS", c.quadros}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::map<std::string, std::string> termo;
        for (const auto* m : r.Trace().DoTipo(TnrwTraceItem::Tipo::Modulo))
            if (m->passada == r.Trace().UltimaPassada() && m->Var("pTermo") == "2")
                termo[m->Var("pCodigoEstab")] = m->Var("pNumeroLivro") + "/" + m->Var("pNumeroFolha");
        std::unique_ptr<TnClientDataSet> ds(Nutildb::ExecutarSQL(
            "select CODIGOESTAB, max(NUMLIVROFINAL * 10000 + NUMPAGINAFINAL) F from CONTROLELIVROPERIODO group by CODIGOESTAB",
            {}, true, true, -1, "", &host.Banco().Conexao()));
        std::map<std::string, std::string> gravado;
        for (ds->First(); !ds->Eof(); ds->Next()) {
            const int f = ds->FieldByName("F")->AsInteger();
            gravado[ds->FieldByName("CODIGOESTAB")->AsString()] = std::to_string(f / 10000) + "/" + std::to_string(f % 10000);
        }
        EXPECT_EQ(gravado, termo);
        EXPECT_EQ(termo.size(), 2u);
        // The next print of the first establishment starts on the next sheet.
        auto s = host.Executar(nrwteste::Mesclar({{"pDataInicial", "01/03/2025"}, {"pDataFinal", "31/03/2025"},
                                                  {"ReportFor", "1"}, {"pImprimirTermos", "0"}, {"pEstado", "RS"}},
                                                 {}),
                               "1", "1");
        ASSERT_FALSE(s.Falhou()) << s.Erro();
        const auto paginas = Paginas(s);
        ASSERT_FALSE(paginas.empty());
        const std::string& fim = termo["1"];
        const int livro = std::stoi(fim), folha = std::stoi(fim.substr(fim.find('/') + 1));
        const std::string proxima = folha + 1 > c.limite ? std::to_string(livro + 1) + "/1"
                                                         : std::to_string(livro) + "/" + std::to_string(folha + 1);
        EXPECT_EQ(paginas.front().substr(2), proxima);
    }
}
