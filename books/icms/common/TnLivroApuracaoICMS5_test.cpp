// What the ICMS books fed by their state's provider share, run on each built
// book: the CFOP blocks with their subtotals, the page without movement,
// the warnings of periods without assessment, the date checks, and the terms
// of two passes with the write-back.
#include <algorithm>
#include <cctype>
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "TnrwDocumento.h"

#include "LivroTeste.h"
#include "NrwTestHost.h"
#include "TnLivroApuracaoICMS5BA.h"

using nrwteste::TBancoTemporario;
using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

// A CFOP row of a period as the state's provider gives it.
struct CFOP {
    std::string codigo, descricao;
    double contabil, imposto;
};

struct Livro {
    std::string plugin, uf;
    // The provider's rows of one establishment's period: entries, exits.
    std::function<void(TBancoTemporario&, int estab, const std::string& periodo, const std::vector<CFOP>& entradas,
                       const std::vector<CFOP>& saidas)>
        Periodo = {};
    // The provider says the period was not assessed (empty: the book cannot tell).
    std::function<void(TBancoTemporario&, int estab, const std::string& periodo)> SemApuracao = {};
    // The CFOP lines are the frame's: codes as given, long descriptions
    // wrapped, an empty band after a subtotal.
    bool LinhasDoFrame = true;
    // The message of dates out of order, and whether it comes once the
    // write-back is confirmed.
    std::string OrdemDatas = "A Data Final deve ser maior que a Data Inicial";
    bool OrdemAposConfirmar = false;
    // An empty band follows a subtotal; a stretch before the first assessed
    // period is warned of.
    bool linhaAposSubtotal = true;
    bool avisoAntesDoPrimeiro = true;
    // The page without movement, the date checks and the quadros' titles
    // are the frame's (false: the second generation's, tested by the book).
    bool formasDoFrame = true;
    // The text model prints on the frame's bands of that model (the book's
    // layout has their variants).
    bool TextoDoFrame = false;
    // What a new establishment of the fixture needs of the book's own (empty: nothing).
    std::function<void(TBancoTemporario&, int estab)> NovoEstab = {};
    // The book's own parameters of every run.
    nrwteste::TParams Params = {};
    // The book prints in the form of the BA book: its own page without
    // movement, the quadros titled by pEstado.
    bool formaBA = false;
    // The tax-substitution and DIFAL/FCP quadros print.
    bool quadrosUF = true;
    // After the page without movement the book's Part prints the heading of
    // an empty part on a sheet of its own: the complementary information's
    // header, or the exits' closing band under their column header.
    bool parteVaziaNaFolha = false;
};

void PrintTo(const Livro& l, std::ostream* os) { *os << l.plugin; }

void PeriodoAP(TBancoTemporario& b, int estab, const std::string& periodo, const std::vector<CFOP>& entradas,
               const std::vector<CFOP>& saidas) {
    b.Sql("INSERT INTO DP_FISDPGERARDIAP_PERIODO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO) VALUES (1, :s, :p)",
          {estab, periodo});
    int seq = 0;
    for (const auto* lista : {&entradas, &saidas})
        for (const auto& c : *lista)
            b.Sql("INSERT INTO DP_FISDPGERARDIAP_CFOP (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, TABELA, SEQ, CODIGOCFOP, "
                  "DESCRCFOP, CODCONTABIL, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO, ISENTASIMPOSTO, "
                  "OUTRASIMPOSTO) VALUES (1, :s, :p, :t, :q, :c, :d, 0, :v, :v, :i, 0, 0)",
                  {estab, periodo, lista == &entradas ? "E" : "S", ++seq, c.codigo, c.descricao, c.contabil, c.imposto});
}

// GO: the movement grouped by CFOP, its descriptions from the CFOP register.
void PeriodoGO(TBancoTemporario& b, int estab, const std::string& periodo, const std::vector<CFOP>& entradas,
               const std::vector<CFOP>& saidas) {
    int seq = 0;
    for (const auto* lista : {&entradas, &saidas})
        for (const auto& c : *lista) {
            b.Sql("INSERT INTO DP_FISDPGERARICMSGO_MOVIMENTO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, LADO, SEQ, CFOP, "
                  "NATUREZA, VALORCONTABIL, BASECALCULO, ICMS) VALUES (1, :s, :p, :l, :q, :c, 'Natureza', :v, :v, :i)",
                  {estab, periodo, lista == &entradas ? "E" : "S", ++seq, c.codigo, c.contabil, c.imposto});
            b.Sql("INSERT OR IGNORE INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP) VALUES (1, :s, :c, :d)",
                  {estab, std::stoi(c.codigo), c.descricao});
        }
}

void SemApuracaoAP(TBancoTemporario& b, int estab, const std::string& periodo) {
    b.Sql("DELETE FROM DP_FISDPGERARDIAP_PERIODO WHERE CODIGOESTAB = :s AND DATAPERIODO = :p", {estab, periodo});
}

// The postings of a period and the establishment's CFOP register, for the
// books whose movement comes from the fiscal-postings listing.
void PeriodoLancamentos(TBancoTemporario& b, int estab, const std::string& periodo, const std::vector<CFOP>& entradas,
                        const std::vector<CFOP>& saidas) {
    static int chave = 0;
    for (const auto* lista : {&entradas, &saidas})
        for (const auto& c : *lista) {
            const std::string t = lista == &entradas ? "ENT" : "SAI";
            ++chave;
            b.Sql("INSERT OR IGNORE INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO) VALUES "
                  "(1, :s, :c, :d, '0')",
                  {estab, std::stoi(c.codigo), c.descricao});
            b.Sql("INSERT INTO LCTOFIS" + t + " (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + t +
                      ", DATALCTOFIS, DATAEMISSAO, NUMERONF, ESPECIENF, SERIENF, CDMODELO, EMITENTENF, SIGLAESTADOORIGEM, "
                      "VALORCONTABIL) VALUES (1, :s, :k, :p, :p, :k, 'NFE', '1', '55', 'P', 'SP', :v)",
                  {estab, chave, periodo, c.contabil});
            b.Sql("INSERT INTO LCTOFIS" + t + "CFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + t +
                      ", CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, "
                      "VALORIMPOSTO) VALUES (1, :s, :k, :c, 1, 12, :p, :v, :v, :i)",
                  {estab, chave, std::stoi(c.codigo), periodo, c.contabil, c.imposto});
        }
}

void PeriodoPA(TBancoTemporario& b, int estab, const std::string& periodo, const std::vector<CFOP>& entradas,
               const std::vector<CFOP>& saidas) {
    b.Sql("INSERT INTO DP_FISDPGERARDIEF_PERIODO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO) VALUES (1, :s, :p)",
          {estab, periodo});
    int seq = 0;
    for (const auto* lista : {&entradas, &saidas})
        for (const auto& c : *lista)
            b.Sql(std::string("INSERT INTO ") + (lista == &entradas ? "DP_FISDPGERARDIEF_Q11ENT" : "DP_FISDPGERARDIEF_Q11SAI") +
                      " (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, TIPO, CODIGOCFOP, DESCRCFOP, CODCONTABIL, "
                      "VALORCONTABIL, BASECALCULO, VALORIMPOSTO, ISENTAS, OUTRAS) VALUES (1, :s, :p, :q, 0, :c, :d, 0, :v, "
                      ":v, :i, 0, 0)",
                  {estab, periodo, ++seq, c.codigo, c.descricao, c.contabil, c.imposto});
}

void SemApuracaoPA(TBancoTemporario& b, int estab, const std::string& periodo) {
    b.Sql("DELETE FROM DP_FISDPGERARDIEF_PERIODO WHERE CODIGOESTAB = :s AND DATAPERIODO = :p", {estab, periodo});
}

void PeriodoPE(TBancoTemporario& b, int estab, const std::string& periodo, const std::vector<CFOP>& entradas,
               const std::vector<CFOP>& saidas) {
    int seq = 0;
    for (const auto* lista : {&entradas, &saidas})
        for (const auto& c : *lista)
            b.Sql("INSERT INTO DP_FISDPGERARICMSPE_CFOP (CLASSE, CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, TABELA, SEQ, CFOP, "
                  "NATUREZA, VALORCONTABIL, BASECALCULO, ICMS, ISENTAS, OUTRAS) VALUES ('TnFisDPGerarICMSPE', 1, :s, :p, :t, "
                  ":q, :c, :d, :v, :v, :i, 0, 0)",
                  {estab, periodo, lista == &entradas ? "E" : "S", ++seq, c.codigo, c.descricao, c.contabil, c.imposto});
}

// SEF I.
void EstabPE(TBancoTemporario& b, int estab) {
    b.Sql("INSERT INTO OPCAOICMSPE (CODIGOEMPRESA, CODIGOESTAB, DATAOPCAO, TIPOAPURACAO) VALUES (1, :s, '2020-01-01', 1)",
          {estab});
}

// PB, RN and CE: the movement tables of their providers.
std::function<void(TBancoTemporario&, int, const std::string&, const std::vector<CFOP>&, const std::vector<CFOP>&)>
PeriodoNE(const std::string& uf) {
    return [uf](TBancoTemporario& b, int estab, const std::string& periodo, const std::vector<CFOP>& entradas,
                const std::vector<CFOP>& saidas) {
        const bool ce = uf == "CE";
        const std::string sql =
            "INSERT INTO DP_FISDPGERARICMS" + uf + "_MOVIMENTO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, LADO, ORDEM, " +
            (ce ? "CODIGOCFOP, VALORCONTABIL, BASECALCULOICMS, VALORICMS" : "CFOP, VALORCONTABIL, BASECALCULO, ICMSCREDITADO") +
            ") VALUES (1, :s, :p, :l, :o, :c, :v, :v, :i)";
        int ordem = 0;
        for (const auto* lista : {&entradas, &saidas})
            for (const auto& c : *lista)
                b.Sql(sql, {estab, periodo, lista == &entradas ? "E" : "S", ++ordem, c.codigo, c.contabil, c.imposto});
    };
}

// MS: the totals by CFOP of the run (valor contábil 560, imposto 562), on
// the period's 15th day.
void PeriodoMS(TBancoTemporario& b, int estab, const std::string& periodo, const std::vector<CFOP>& entradas,
               const std::vector<CFOP>& saidas) {
    const std::string dia = periodo.substr(0, 8) + "15";
    for (const auto* lista : {&entradas, &saidas})
        for (const auto& c : *lista)
            for (const auto& [codigo, valor] : {std::pair<int, double>{560, c.contabil}, {562, c.imposto}})
                b.Sql("INSERT INTO TOTALCFOP (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, DATAFINAL, CODIGOCFOP, TIPOIMPOSTO, "
                      "CODIGOOPERACAOFIS, VALORTOTAL) VALUES (1, :s, :d, :d, :c, 1, :o, :v)",
                      {estab, dia, std::stoi(c.codigo), codigo, valor});
}

// RO: the provider's datasets by the origin of the first digit.
void PeriodoRO(TBancoTemporario& b, int estab, const std::string& periodo, const std::vector<CFOP>& entradas,
               const std::vector<CFOP>& saidas) {
    static const char* const kOrigens[] = {"Estado", "OutEstado", "Exterior"};
    int seq = 0;
    for (const auto* lista : {&entradas, &saidas})
        for (const auto& c : *lista) {
            const int d = (c.codigo[0] - '0') % 4;
            const std::string tabela = (lista == &entradas ? "Ent" : "Sai") + std::string(kOrigens[d >= 1 && d <= 3 ? d - 1 : 0]);
            b.Sql("INSERT INTO DP_FISDPGERARICMSRO_MOVIMENTO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, TABELA, SEQ, CFOP, "
                  "VALORCONTABIL, BASECALCULO, VALORIMPOSTO, ISENTAS, OUTRAS) VALUES (1, :s, :p, :t, :q, :c, :v, :v, :i, 0, 0)",
                  {estab, periodo, tabela, ++seq, c.codigo, c.contabil, c.imposto});
        }
}

class LivroICMS5 : public ::testing::TestWithParam<Livro> {
protected:
    THostTeste host{GetParam().plugin};

    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        Estab(1);
    }

    void Estab(int estab) {
        host.Banco().Estab(1, estab, "Estab " + std::to_string(estab), "SP");
        host.Banco().Sql("INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, FRENTEVERSO, "
                         "TIPOIMPNUMERACAO) VALUES (1, :s, 6, 1, 1, 0, 1)",
                         {estab});
        if (GetParam().NovoEstab) GetParam().NovoEstab(host.Banco(), estab);
    }

    // An assessed period with its provider rows.
    void Periodo(int estab, const std::string& ini, const std::string& fim, const std::vector<CFOP>& entradas = {},
                 const std::vector<CFOP>& saidas = {{"5102", "Venda", 100, 18}}) {
        host.Banco().Sql("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) "
                         "VALUES (1, :s, 1, :i, :f)",
                         {estab, ini, fim});
        GetParam().Periodo(host.Banco(), estab, ini, entradas, saidas);
    }

    TResultado Rodar(nrwteste::TParams extra = {}, const std::string& estab = "") {
        return host.Executar(nrwteste::Mesclar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/03/2025"},
                                                {"ReportFor", "1"}, {"pImprimirTermos", "0"}, {"pImprimirMovimento", "0"}},
                                               nrwteste::Mesclar(GetParam().Params, extra)),
                             "1", estab);
    }

    static std::vector<std::string> Avisos(const TResultado& r) {
        std::vector<std::string> out;
        for (const auto& m : r.Mensagens()) {
            const auto p = m.Texto.find(" : ");
            out.push_back(std::to_string(m.Tipo) + (p == std::string::npos ? m.Texto : m.Texto.substr(p)));
        }
        return out;
    }

    // "code|description|contábil|imposto" of the CFOP lines (band 9, graphic).
    static std::vector<std::string> Linhas(const TResultado& r) {
        std::vector<std::string> out;
        for (const auto* b : r.Bandas())
            if (b->banda == 9)
                out.push_back(b->Var("pCodigoCFOP") + "|" + b->Var("pDescrCFOP") + "|" + b->Var("pValorContabil") + "|" +
                              b->Var("pValorImposto"));
        return out;
    }
};

const std::vector<Livro>& Livros() {
    static const std::vector<Livro> livros = {
        Livro{.plugin = "frIcmsLedgerAP", .uf = "AP", .Periodo = PeriodoAP,
              .SemApuracao = SemApuracaoAP, .TextoDoFrame = true, .parteVaziaNaFolha = true},
        Livro{.plugin = "frIcmsLedgerGO", .uf = "GO", .Periodo = PeriodoGO,
              .LinhasDoFrame = false,
              .OrdemDatas = "A data inicial deve ser menor que a data final!",
              .OrdemAposConfirmar = true},
        Livro{.plugin = "frIcmsLedgerBA", .uf = "BA", .Periodo = PeriodoLancamentos,
              .linhaAposSubtotal = false, .avisoAntesDoPrimeiro = false,
              .formasDoFrame = false, .parteVaziaNaFolha = true},
        Livro{.plugin = "frIcmsLedgerPA", .uf = "PA", .Periodo = PeriodoPA,
              .SemApuracao = SemApuracaoPA, .LinhasDoFrame = false,
              .OrdemDatas = "A data inicial deve ser menor que a data final!",
              .OrdemAposConfirmar = true, .TextoDoFrame = true},
        Livro{.plugin = "frIcmsLedgerPE", .uf = "PE", .Periodo = PeriodoPE,
              .LinhasDoFrame = false,
              .OrdemDatas = "A data inicial deve ser menor que a data final!",
              .OrdemAposConfirmar = true, .NovoEstab = EstabPE,
              .Params = {{"pEstado", "PE"}}},
        Livro{.plugin = "frIcmsLedgerPB", .uf = "PB", .Periodo = PeriodoNE("PB"),
              .LinhasDoFrame = false, .avisoAntesDoPrimeiro = false,
              .formasDoFrame = false, .quadrosUF = false},
        Livro{.plugin = "frIcmsLedgerRN", .uf = "RN", .Periodo = PeriodoNE("RN"),
              .LinhasDoFrame = false, .formasDoFrame = false, .quadrosUF = false},
        Livro{.plugin = "frIcmsLedgerCE", .uf = "CE", .Periodo = PeriodoNE("CE"),
              .LinhasDoFrame = false, .formasDoFrame = false, .quadrosUF = false},
        Livro{.plugin = "frIcmsLedgerMS", .uf = "MS", .Periodo = PeriodoMS,
              .LinhasDoFrame = false,
              .OrdemDatas = "A data inicial deve ser inferior a data final.",
              .avisoAntesDoPrimeiro = false, .formaBA = true},
        Livro{.plugin = "frIcmsLedgerRO", .uf = "RO", .Periodo = PeriodoRO,
              .LinhasDoFrame = false,
              .OrdemDatas = "A data inicial deve ser inferior a data final.",
              .avisoAntesDoPrimeiro = false, .formaBA = true, .parteVaziaNaFolha = true}};
    return livros;
}

// The books of which f holds.
template <typename F>
std::vector<Livro> LivrosOnde(F f) {
    std::vector<Livro> r;
    for (const auto& l : Livros())
        if (std::invoke(f, l)) r.push_back(l);
    return r;
}

std::string Nome(const ::testing::TestParamInfo<Livro>& info) { return info.param.plugin; }

// The books whose CFOP lines, text model, page without movement, or date
// checks and quadro titles are the frame's, those whose provider tells that
// a period was not assessed, and those that print no empty part on a sheet
// of its own.
class LivroICMS5LinhasDoFrame : public LivroICMS5 {};
class LivroICMS5TextoDoFrame : public LivroICMS5 {};
class LivroICMS5PaginaDoFrame : public LivroICMS5 {};
class LivroICMS5FormasDoFrame : public LivroICMS5 {};
class LivroICMS5SemApuracao : public LivroICMS5 {};
class LivroICMS5SemParteVazia : public LivroICMS5 {};

}  // namespace

TEST_P(LivroICMS5LinhasDoFrame, CfopBlocksWithSubtotalsWrapsAndGroupsWithoutValue) {
    const std::string d36(36, 'a'), d37 = "Compra para comercialização em operação";
    Periodo(1, "2025-01-01", "2025-01-31", {{"1102", d36, 10, 1}, {"1949", "Zero", 0, 0}, {"2102", d37, 20, 2}},
            {{"5101", "Venda A", 100, 18}, {"5102", "Venda B", 50, 9}, {"6101", "Venda C", 30, 3}, {"9101", "Outra", 5, 0}});
    auto r = Rodar({{"pDataFinal", "31/01/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    auto linhas = Linhas(r);
    // 37 characters wrap: the code on the first band, the amounts on the last.
    const auto k = static_cast<std::size_t>(
        std::find_if(linhas.begin(), linhas.end(), [](const std::string& l) { return l.rfind("2102|", 0) == 0; }) -
        linhas.begin());
    ASSERT_GE(linhas.size(), k + 2);
    EXPECT_EQ(linhas[k].substr(linhas[k].size() - 2), "||");
    EXPECT_EQ(linhas[k + 1].substr(0, 1), "|");
    EXPECT_EQ(linhas[k + 1].substr(linhas[k + 1].size() - 11), "|20,00|2,00");
    EXPECT_EQ(linhas[k].substr(5, linhas[k].size() - 7) + " " + linhas[k + 1].substr(1, linhas[k + 1].size() - 12), d37);
    linhas.erase(linhas.begin() + static_cast<long>(k), linhas.begin() + static_cast<long>(k) + 2);
    std::vector<std::string> esperado = {
                             "1102|" + d36 + "|10,00|1,00",
                             // A group adding up to 0 gets its line but no subtotal.
                             "1949|Zero|0,00|0,00",
                             "***|Total No Estado|10,00|1,00",
                             "|||",
                             "***|Total Outro Estado|20,00|2,00",
                             "|||",
                             "***|Total Geral Entradas|30,00|3,00",
                             "5101|Venda A|100,00|18,00",
                             "5102|Venda B|50,00|9,00",
                             "***|Total No Estado|150,00|27,00",
                             "|||",
                             "6101|Venda C|30,00|3,00",
                             "***|Total Outro Estado|30,00|3,00",
                             "|||",
                             // Another first digit counts in the grand total only.
                             "9101|Outra|5,00|0,00",
                             "***|Total Geral Saídas|185,00|30,00",
                         };
    // The empty band after a subtotal, where the book prints one.
    if (!GetParam().linhaAposSubtotal) esperado.erase(std::remove(esperado.begin(), esperado.end(), "|||"), esperado.end());
    EXPECT_EQ(linhas, esperado);
}

// The text model prints its own bands: what reaches the paper is the CFOP
// block with its column header and lines, as in the graphic model.
TEST_P(LivroICMS5TextoDoFrame, TextModelPrintsTheCfopBlockOnItsOwnBands) {
    Periodo(1, "2025-01-01", "2025-01-31", {}, {{"5102", "Venda de mercadoria", 100, 18}});
    for (const char* modelo : {"0", "1"}) {
        SCOPED_TRACE(modelo);
        auto r = Rodar({{"pDataFinal", "31/01/2025"}, {"ReportFor", modelo}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        const std::string texto = TnrwRender::Texto(r.Rep().Documento());
        const auto linha = texto.find("5102");
        ASSERT_NE(linha, std::string::npos) << texto;
        const std::string resto = texto.substr(linha, texto.find('\n', linha) - linha);
        EXPECT_NE(resto.find("Venda de mercadoria"), std::string::npos) << resto;
        EXPECT_NE(resto.find("100,00"), std::string::npos) << resto;
        EXPECT_LT(texto.find("Descrição"), linha) << texto;
    }
}

TEST_P(LivroICMS5PaginaDoFrame, PeriodWithoutMovementByPrintingMode) {
    Periodo(1, "2025-01-01", "2025-01-31", {}, {});
    for (const auto& [modo, titulos] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"0", {"E N T R A D A S / S A Í D A S"}}, {"1", {"E N T R A D A S", "S A Í D A S"}}}) {
        auto r = Rodar({{"pDataFinal", "31/01/2025"}, {"pImprimirMovimento", modo}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> vistos;
        int legendas = 0;
        for (const auto* b : r.Bandas()) {
            if (b->banda == 8) vistos.push_back(b->Var("pTipoMovimento"));
            if (b->banda == 17 && b->Var("pTexto") == "P E R Í O D O    S E M    M O V I M E N T O") ++legendas;
        }
        EXPECT_EQ(vistos, titulos) << modo;
        EXPECT_EQ(legendas, static_cast<int>(titulos.size())) << modo;
    }
}

// A period with exits only: their column header heads the page once,
// whether printed in place or repeated under the page header.
TEST_P(LivroICMS5, ExitsAloneHeadTheirPageOnce) {
    Periodo(1, "2025-01-01", "2025-01-31");
    for (const char* modo : {"0", "2"})
        for (const char* modelo : {"1", "0"}) {
            SCOPED_TRACE(std::string(modo) + "/" + modelo);
            auto r = Rodar({{"pDataFinal", "31/01/2025"}, {"pImprimirMovimento", modo}, {"ReportFor", modelo}});
            ASSERT_FALSE(r.Falhou()) << r.Erro();
            // The bands of the page header's kind (8, or 9 in a text model on
            // the frame's bands) before the first line.
            const int cabecalho = GetParam().TextoDoFrame && std::string(modelo) == "0" ? 9 : 8;
            const int linha = cabecalho == 9 ? 10 : 9;
            int vezes = 0;
            for (const auto* b : r.Bandas()) {
                if (b->banda == linha) break;
                if (b->banda == cabecalho) ++vezes;
            }
            EXPECT_EQ(vezes, 1);
        }
}

TEST_P(LivroICMS5, WarningsOfPeriodsWithoutAssessment) {
    Estab(2);
    Estab(3);
    host.Banco().Sql("UPDATE ESTAB SET DATAENCERATIV = '2025-03-15' WHERE CODIGOESTAB = 3");
    // 1: February and March; 2: none; 3: January and February, closed in March.
    Periodo(1, "2025-02-01", "2025-02-28");
    Periodo(1, "2025-03-01", "2025-03-31");
    Periodo(3, "2025-01-01", "2025-01-31");
    Periodo(3, "2025-02-01", "2025-02-28");
    std::vector<std::string> esperado = {
        // Before establishment 1's first period, where the book warns of it.
        "1 : Não foi efetuada a apuração dos impostos estaduais no período (01/01/2025 a 31/01/2025)",
        "1 : Não foi efetuada a apuração dos impostos estaduais no período (01/01/2025 a 31/03/2025)",
        "1 : Não foi efetuada a apuração dos impostos estaduais no período (01/03/2025 a 31/03/2025)"};
    if (!GetParam().avisoAntesDoPrimeiro) esperado.erase(esperado.begin());
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Avisos(r), esperado);

    // Closed inside January: February lies outside the activity and prints
    // nothing, the warning names what follows the activity's end.
    host.Banco().Sql("UPDATE ESTAB SET DATAENCERATIV = '2025-01-20' WHERE CODIGOESTAB = 3");
    auto fechado = Rodar({}, "3");
    ASSERT_FALSE(fechado.Falhou()) << fechado.Erro();
    EXPECT_EQ(Avisos(fechado), (std::vector<std::string>{
                                   "1 : Não foi efetuada a apuração dos impostos estaduais no período (21/01/2025 a 31/03/2025)"}));
    std::set<std::string> cabecalhos;
    for (const auto* b : fechado.Bandas())
        if (b->banda == 1) cabecalhos.insert(b->Var("pDataPeriodoIni") + "-" + b->Var("pDataPeriodoFim"));
    EXPECT_EQ(cabecalhos, (std::set<std::string>{"01/01/2025-20/01/2025"}));
    if (!GetParam().SemApuracao) return;
    // The provider's own word: the period itself is named, the others print.
    GetParam().SemApuracao(host.Banco(), 1, "2025-02-01");
    auto r2 = Rodar({}, "1");
    ASSERT_FALSE(r2.Falhou()) << r2.Erro();
    EXPECT_EQ(Avisos(r2), (std::vector<std::string>{
                              "1 : Não foi efetuada a apuração dos impostos estaduais no período (01/01/2025 a 31/01/2025)",
                              "1 : Não foi efetuada a apuração dos impostos estaduais no período (01/02/2025 a 28/02/2025)"}));
    std::vector<std::string> periodos;
    for (const auto* b : r2.Bandas())
        if (b->banda == 1) periodos.push_back(b->Var("pDataPeriodoIni"));
    ASSERT_FALSE(periodos.empty());
    EXPECT_EQ(periodos.front(), "01/03/2025");
}

TEST_P(LivroICMS5FormasDoFrame, InvalidDatesStopTheRunBeforeTheConfirmation) {
    Periodo(1, "2025-01-01", "2025-01-31");
    const std::vector<std::pair<nrwteste::TParams, std::string>> casos = {
        {{{"pDataInicial", "32/01/2025"}}, "Data inicial inválida!"},
        {{{"pDataInicial", ""}}, "Data inicial inválida!"},
        {{{"pDataFinal", "abc"}}, "Data Final inválida!"},
        {{{"pDataFinal", "31/12/2024"}}, GetParam().OrdemDatas}};
    for (const auto& [params, mensagem] : casos) {
        auto p = params;
        p.push_back({"pAtualizarControleLivro", "1"});
        host.Respostas = {0};
        auto r = Rodar(p);
        EXPECT_TRUE(r.Falhou()) << mensagem;
        EXPECT_EQ(r.Erro(), mensagem);
        // A book may check the order only once the write-back is confirmed.
        const bool depois = GetParam().OrdemAposConfirmar && mensagem == GetParam().OrdemDatas;
        EXPECT_EQ(r.Perguntas().size(), depois ? 1u : 0u) << mensagem;
        EXPECT_TRUE(r.Bandas().empty()) << mensagem;
    }
    // Equal dates pass.
    auto r = Rodar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", "01/01/2025"}});
    EXPECT_FALSE(r.Falhou()) << r.Erro();
}

TEST_P(LivroICMS5, TwoPassTermsCarryTheSheetCountAndTheWriteBackGoesOn) {
    Estab(2);
    host.Banco().Sql("UPDATE ESTAB SET DATAINICIOATIV = '2025-01-10' WHERE CODIGOESTAB = 1;"
                     "UPDATE ESTAB SET DATAENCERATIV = '2025-02-20' WHERE CODIGOESTAB = 2");
    Periodo(1, "2025-01-01", "2025-01-31");
    Periodo(1, "2025-02-01", "2025-02-28");
    Periodo(2, "2025-01-01", "2025-01-31");
    host.Respostas = {0};
    auto r = Rodar({{"pImprimirTermos", "1"}, {"pAtualizarControleLivro", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    ASSERT_EQ(r.Trace().UltimaPassada(), 2);
    EXPECT_EQ(r.Perguntas().size(), 1u);
    std::vector<std::string> termos;
    for (const auto* t : r.Trace().DoTipo(TnrwTraceItem::Tipo::Modulo))
        if (t->passada == 2)
            termos.push_back(t->Var("pTermo") + ":" + t->Var("pCodigoEstab") + ":" + t->Var("pNumeroLivro") + "/" +
                             t->Var("pNumeroFolha") + ":" + t->Var("pDataInicial") + "-" + t->Var("pDataFinal"));
    // The opening term shows the book and its sheets, closing term included.
    ASSERT_GE(termos.size(), 4u);
    const std::string folhas = termos[1].substr(4, termos[1].find(':', 4) - 4);  // "1/N" of the closing term
    EXPECT_EQ(termos[0], "1:1:" + folhas + ":10/01/2025-31/03/2025");
    EXPECT_EQ(termos[1], "2:1:" + folhas + ":10/01/2025-31/03/2025");
    EXPECT_EQ(termos[2].substr(0, 4), "1:2:");
    EXPECT_NE(termos[2].find("01/01/2025-20/02/2025"), std::string::npos) << termos[2];
    EXPECT_NE(folhas, "0/0");

    // The numbering written back goes on in the next run.
    host.Respostas = {0};
    auto r2 = Rodar({{"pAtualizarControleLivro", "1"}}, "1");
    ASSERT_FALSE(r2.Falhou()) << r2.Erro();
    const auto seguintes = nrwteste::PaginasDoLivro(r2);
    ASSERT_FALSE(seguintes.empty());
    EXPECT_EQ(seguintes.front(), "1/" + std::to_string(std::stoi(folhas.substr(2)) + 1));
}

TEST_P(LivroICMS5SemApuracao, ALastPeriodWithoutAssessmentStillClosesTheBook) {
    Periodo(1, "2025-02-01", "2025-02-28");
    Periodo(1, "2025-03-01", "2025-03-31");
    GetParam().SemApuracao(host.Banco(), 1, "2025-03-01");
    auto r = Rodar({{"pDataInicial", "01/02/2025"}, {"pImprimirTermos", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto paginas = nrwteste::PaginasDoLivro(r);
    ASSERT_GE(paginas.size(), 3u);
    EXPECT_EQ(paginas.front().substr(0, 2), "A1");
    EXPECT_EQ(paginas.back().substr(0, 2), "E1");
    // Both terms carry the same count: the closing term's sheet included.
    EXPECT_EQ(paginas.front().substr(1), paginas.back().substr(1));
    EXPECT_EQ(Avisos(r).size(), 1u);

    // A book whose only period has no assessment prints no sheet, so no term.
    auto s = Rodar({{"pDataInicial", "01/03/2025"}, {"pImprimirTermos", "1"}});
    ASSERT_FALSE(s.Falhou()) << s.Erro();
    EXPECT_TRUE(nrwteste::PaginasDoLivro(s).empty()) << ::testing::PrintToString(nrwteste::PaginasDoLivro(s));
    EXPECT_EQ(Avisos(s).size(), 1u);
}

// An establishment whose last page falls exactly on the sheet limit gets its
// closing term once, and the next establishment its own book: in both passes
// and both print models. A book whose last page ends inside the period (the
// page end after the movement, nothing printing after it) gets, in the
// counting pass only, the opening of a next book that no sheet follows; the
// second pass leaves it out.
TEST_P(LivroICMS5, ALastPageOnTheSheetLimitClosesTheBookOnce) {
    Estab(2);
    Periodo(1, "2025-01-01", "2025-01-31", {{"1102", "Compra", 10, 1}});
    Periodo(2, "2025-01-01", "2025-01-31", {{"1102", "Compra", 10, 1}});
    for (const char* modelo : {"1", "0"}) {
        SCOPED_TRACE(modelo);
        host.Banco().Sql("DELETE FROM CFGEMPRESAORN");
        const nrwteste::TParams p = {{"pDataFinal", "31/01/2025"}, {"pImprimirTermos", "1"}, {"ReportFor", modelo}};
        auto medida = Rodar(p, "1");
        ASSERT_FALSE(medida.Falhou()) << medida.Erro();
        const int folhas = static_cast<int>(nrwteste::PaginasDoLivro(medida).size()) - 2;
        ASSERT_GT(folhas, 0);
        host.Banco().Sql("INSERT INTO CFGEMPRESAORN (CODIGOEMPRESA, DESCRFOLHALIVRO, LIMITEFOLHALIVRO) VALUES (1, 'Folha', :l)",
                         {folhas});
        auto r = Rodar(p);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        const std::string n = std::to_string(folhas + 1);
        for (int passada : {1, 2}) {
            std::vector<std::string> termos;
            const auto todas = nrwteste::PaginasDoLivro(r, passada);
            for (std::size_t i = 0; i < todas.size(); ++i) {
                const std::string& x = todas[i];
                const bool semFolha = x[0] == 'A' && (i + 1 == todas.size() || !std::isdigit(static_cast<unsigned char>(todas[i + 1][0])));
                if (semFolha && passada == 1 && i > 0 && todas[i - 1][0] == 'E') continue;
                if (x[0] == 'A' || x[0] == 'E') termos.push_back(x);
            }
            const std::string aberto = passada == 1 ? "A0/0" : "A1/" + n;
            EXPECT_EQ(termos, (std::vector<std::string>{aberto, "E1/" + n, aberto, "E1/" + n})) << passada;
        }
        const auto paginas = nrwteste::PaginasDoLivro(r);
        EXPECT_EQ(paginas.back(), "E1/" + n);
        EXPECT_EQ(paginas[static_cast<std::size_t>(folhas)], "1/" + std::to_string(folhas));
    }
}

TEST_P(LivroICMS5FormasDoFrame, TaxSubstitutionAndDifalQuadrosByState) {
    const std::string uf = GetParam().uf;
    const std::string outro = uf == "BA" ? "PA" : "BA";
    host.Banco().Sql("INSERT OR IGNORE INTO ESTADO (SIGLAESTADO, NOMEESTADO, ESTADOBRASIL) VALUES ('BA', 'Bahia', '1'), "
                     "('PA', 'Pará', '1'), (:u, 'Casa', '1')",
                     {uf});
    Periodo(1, "2025-01-01", "2025-01-31");
    host.Banco().Sql("INSERT INTO DP_FISDPGERARSUBTRIBUT (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SIGLAESTADO, SEQ, DESCR, VALOR) "
                     "VALUES (1, 1, '2025-01-01', :u, 1, 'ST retido', 12.5)",
                     {uf});
    host.Banco().Sql("INSERT INTO DP_FISDPGERARDIFALFCP (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SIGLAESTADO, SEQ, TIPOREGISTRO, "
                     "DESCR, VALOR) VALUES (1, 1, '2025-01-01', :o, 1, 1, 'Cabeçalho', 0), "
                     "(1, 1, '2025-01-01', :o, 2, 0, 'DIFAL a recolher', 7), (1, 1, '2025-01-01', :o, 3, 0, 'FCP', 1)",
                     {outro});
    const bool ba = GetParam().formaBA;
    nrwteste::TParams params = {{"pDataFinal", "31/01/2025"}};
    if (ba) params.push_back({"pEstado", uf});
    auto r = Rodar(params);
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> quadros;
    bool em = false;
    for (const auto* b : r.Bandas()) {
        const std::string t = b->Var("pTipoResumo");
        if (b->banda == 10 && t.rfind(ba ? "ICMS - " : "I C M S", 0) == 0) {
            em = true;
            quadros.push_back(t);
        } else if (em && b->banda == 11) {
            quadros.push_back(b->Var("pTexto") + "=" + b->Var("pValor"));
        }
    }
    const std::string nomeOutro = outro == "BA" ? "Bahia" : "Pará";
    EXPECT_EQ(quadros, (std::vector<std::string>{
                           ba ? "ICMS - SUBSTITUIÇÃO TRIBUTÁRIA NO ESTADO"
                              : "I C M S  -  S U B S T I T U I Ç Ã O   T R I B U T Á R I A   N O   E S T A D O",
                           "01 - ST retido=12,50",
                           // A state of the DIFAL/FCP list only; its header row neither prints nor counts.
                           (ba ? "ICMS - DIFAL/FCP OUTROS ESTADOS  -  " : "I C M S  -   D I F A L / F C P   O U T R O S   E S T A D O S  -  ") + nomeOutro,
                           "01 - DIFAL a recolher=7,00",
                           "02 - FCP=1,00",
                       }));
}

// A period without movement and without assessment whose tax-substitution
// and DIFAL/FCP lists are not empty: after the page without movement the
// rule before a state's quadros, or the closing band of an empty part, has
// nothing left to close, and no sheet may hold only its page header (with
// what the page events repeat under it). Each sheet shows the page without
// movement or a quadro with its line.
TEST_P(LivroICMS5SemParteVazia, APeriodWithoutMovementLeavesNoSheetWithItsHeaderAlone) {
    const std::string uf = GetParam().uf, outro = uf == "BA" ? "PA" : "BA";
    Periodo(1, "2025-01-01", "2025-01-31", {}, {});
    host.Banco().Sql("INSERT INTO DP_FISDPGERARSUBTRIBUT (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SIGLAESTADO, SEQ, DESCR, VALOR) "
                     "VALUES (1, 1, '2025-01-01', :u, 1, 'ST retido', 12.5)",
                     {uf});
    host.Banco().Sql("INSERT INTO DP_FISDPGERARDIFALFCP (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SIGLAESTADO, SEQ, TIPOREGISTRO, "
                     "DESCR, VALOR) VALUES (1, 1, '2025-01-01', :o, 1, 0, 'DIFAL a recolher', 7)",
                     {outro});
    auto parametros = [&](const char* modo, const char* modelo) {
        nrwteste::TParams p = {{"pDataFinal", "31/01/2025"}, {"pImprimirMovimento", modo}, {"ReportFor", modelo}};
        if (GetParam().formaBA) p.push_back({"pEstado", uf});
        return p;
    };
    const int paginas = GetParam().quadrosUF ? 3 : 1;
    // Joined or apart: one page without movement or two (with 0 the MS book prints none).
    for (const char* modo : {"2", "1"})
        for (const char* modelo : {"1", "0"}) {
            SCOPED_TRACE(std::string(modo) + "/" + modelo);
            auto r = Rodar(parametros(modo, modelo));
            ASSERT_FALSE(r.Falhou()) << r.Erro();
            std::vector<std::string> esperadas(std::string(modo) == "1" ? 2 : 1, "sem movimento");
            if (GetParam().quadrosUF) esperadas.insert(esperadas.end(), {"ST", "DIFAL"});
            EXPECT_EQ(nrwteste::ConteudoDasFolhas(r, {{"sem movimento", "S E M    M O V I M E N T O"},
                                                      {"ST", "01 - ST retido"},
                                                      {"DIFAL", "01 - DIFAL a recolher"}}),
                      esperadas);
            // The sheets numbered are the sheets printed.
            std::vector<std::string> numeros;
            for (std::size_t i = 1; i <= esperadas.size(); ++i) numeros.push_back("1/" + std::to_string(i));
            EXPECT_EQ(nrwteste::PaginasDoLivro(r), numeros);
        }
    // The range written back is the sheets printed.
    host.Respostas = {0};
    auto p = parametros("2", "1");
    p.push_back({"pAtualizarControleLivro", "1"});
    auto g = Rodar(p);
    ASSERT_FALSE(g.Falhou()) << g.Erro();
    auto ds = std::make_unique<TnClientDataSet>();
    host.Banco().Conexao().Consultar(
        "select NUMPAGINAINICIAL || '-' || NUMPAGINAFINAL as F from CONTROLELIVROPERIODO where TIPOLIVRO = 6", {}, *ds);
    ASSERT_EQ(ds->RecordCount(), 1);
    EXPECT_EQ(ds->FieldByName("F")->AsString(), "1-" + std::to_string(paginas));
}

// Each book once, and the cases of one form only on the books that have it.
INSTANTIATE_TEST_SUITE_P(Livros, LivroICMS5, ::testing::ValuesIn(Livros()), Nome);
INSTANTIATE_TEST_SUITE_P(Livros, LivroICMS5LinhasDoFrame, ::testing::ValuesIn(LivrosOnde(&Livro::LinhasDoFrame)), Nome);
INSTANTIATE_TEST_SUITE_P(Livros, LivroICMS5TextoDoFrame, ::testing::ValuesIn(LivrosOnde(&Livro::TextoDoFrame)), Nome);
INSTANTIATE_TEST_SUITE_P(Livros, LivroICMS5FormasDoFrame, ::testing::ValuesIn(LivrosOnde(&Livro::formasDoFrame)), Nome);
INSTANTIATE_TEST_SUITE_P(Livros, LivroICMS5PaginaDoFrame,
                         ::testing::ValuesIn(LivrosOnde([](const Livro& l) { return l.formasDoFrame && !l.formaBA; })),
                         Nome);
INSTANTIATE_TEST_SUITE_P(Livros, LivroICMS5SemParteVazia,
                         ::testing::ValuesIn(LivrosOnde([](const Livro& l) { return !l.parteVaziaNaFolha; })), Nome);
INSTANTIATE_TEST_SUITE_P(Livros, LivroICMS5SemApuracao,
                         ::testing::ValuesIn(LivrosOnde([](const Livro& l) { return bool(l.SemApuracao); })), Nome);

// The CFOP register and the movement of the totals by CFOP speak each
// connection's own length function and cast.
TEST(SQLDaConexao, LengthFunctionAndCastByConnectionKind) {
    struct Caso {
        int tipo;
        std::string funcao, condicao, codigo;
    };
    for (const Caso& c : {Caso{1, "LENGTH", "(CODIGOCFOP) = 4 ", "T.CODIGOCFOP"},
                          Caso{2, "STRLEN", "(CODIGOCFOP) = 4 ", "T.CODIGOCFOP"},
                          Caso{3, "LENGTH", "(cast(CODIGOCFOP as varchar(10))) = 4 ", "cast(T.CODIGOCFOP as varchar(10))"},
                          Caso{4, "STRLEN", "(CODIGOCFOP) = 4 ", "T.CODIGOCFOP"}}) {
        SCOPED_TRACE(c.tipo);
        EXPECT_EQ(TnLivroApuracaoICMS5BA::SQLCFOPDaConexao(c.tipo),
                  "select CODIGOCFOP, DESCRCFOP, ContaCtbLivro from CFOP where " + c.funcao + c.condicao +
                      "and CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB   = :pCodigoEstab order by CODIGOCFOP");
        const std::string m = TnLivroApuracaoICMS5BA::SQLMovimentoDaConexao(c.tipo, "'1', '2', '3'");
        for (const std::string& trecho : {"CAST(SUBSTR(" + c.codigo + ", 1, 4) as Integer) CODIGOCFOP",
                                          " AND SUBSTR(" + c.codigo + ", 1, 1) IN ('1', '2', '3') ",
                                          "group by DATAINICIAL, DATAFINAL, SUBSTR(" + c.codigo + ", 1, 4), "})
            EXPECT_NE(m.find(trecho), std::string::npos) << trecho << "\n" << m;
        if (c.tipo != 3) {
            EXPECT_EQ(m.find("cast(T.CODIGOCFOP"), std::string::npos);
        }
    }
}
