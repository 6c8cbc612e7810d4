// The register of exits on a small SP establishment: exits of January and
// February 2025 (March without movement).
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "LivroTeste.h"
#include "NrwTestHost.h"
#include "SysUtils.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

using Params = nrwteste::TParams;
using Linhas = std::vector<std::string>;

class LivroSaidas : public ::testing::Test {
protected:
    THostTeste host{"frExitBook"};

    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz", "SP");
        b.Sql(
            "INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, TIPOINSCR, INSCRFEDERAL, INSCRESTAD, SIGLAESTADO) VALUES "
            "(7, 'Cliente Paulista Ltda', 2, '11.111.111/0001-11', '111.111.111.111', 'SP'),"
            "(8, 'Consumidor Final', 1, '', '', 'SP');"
            "INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO, APURAIPI) VALUES "
            "(1, 1, 5102, 'Venda de mercadoria', '3110', 1), (1, 1, 6102, 'Venda para outro estado', '3110', 1),"
            "(1, 1, 5405, 'Venda com ST', '3110', 0), (1, 1, 7101, 'Exportação', '3120', 1);"
            "INSERT INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS, CODIGOGRUOPERACAOFIS) VALUES "
            "(11400, 'Substituição tributária retida nas saídas', 11), (11499, 'Controle interno', 24);");
        // January: a sale with ICMS and IPI; February: one without IPI.
        Nota(10, "2025-01-10", 500, "SP");
        Imposto(10, "2025-01-10", 5102, 1, 18, 1100, 1000, 180, 0, 100);
        Imposto(10, "2025-01-10", 5102, 10, 10, 1100, 1000, 100, 0, 0);
        Nota(11, "2025-02-05", 501, "RJ");
        Imposto(11, "2025-02-05", 6102, 1, 12, 400, 400, 48, 0, 0);
    }

    void Nota(int chave, const std::string& data, int numero, const std::string& uf, int contribuinte = 1,
              const std::string& modelo = "55", const std::string& especie = "NFE", const std::string& serie = "1",
              int pessoa = 7) {
        host.Banco().Sql(
            "INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOPESSOA, DATALCTOFIS, DATAEMISSAO, "
            "NUMERONF, NUMERONFFINAL, ESPECIENF, SERIENF, SUBSERIENF, CDMODELO, CANCELADA, EMITENTENF, CONTRIBUINTE, "
            "SIGLAESTADOORIGEM, VALORCONTABIL) VALUES (1, 1, :c, :p, :d, :d, :n, :n, :e, :s, '', :m, 0, 'P', :k, :uf, 0)",
            {chave, pessoa, data, numero, especie, serie, modelo, contribuinte, uf});
    }
    void Imposto(int chave, const std::string& data, int cfop, int tipo, double aliq, double contabil, double base,
                 double imposto, double isentas, double outras, rtl::Variant operacao = {}) {
        host.Banco().Sql(
            "INSERT INTO LCTOFISSAICFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOCFOP, TIPOIMPOSTO, "
            "ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO, ISENTASIMPOSTO, "
            "OUTRASIMPOSTO, VALOREXVALORADICIONAL, CODIGOOPERACAOFIS) VALUES (1, 1, :c, :f, :t, :a, :d, :v, :b, :i, :e, "
            ":o, 0, :op)",
            {chave, cfop, tipo, aliq, data, contabil, base, imposto, isentas, outras, operacao});
    }

    TResultado Rodar(Params extra = {}) {
        return host.Executar(nrwteste::Mesclar(
            {{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/03/2025"}, {"ReportFor", "1"}, {"pImprimirTermos", "0"}},
            extra));
    }

    // "band:pNumeroNF-pNumeroNFFinal|pImposto|pValorContabil|pBaseCalculo|pAliquota|pValorImposto|pIsentas|pOutras".
    static Linhas Documentos(const TResultado& r) {
        Linhas out;
        for (const auto* b : r.Bandas())
            if (b->banda == 9 || b->banda == 10)
                out.push_back(std::to_string(b->banda) + ":" + b->Var("pNumeroNF") + "-" + b->Var("pNumeroNFFinal") + "|" +
                              b->Var("pImposto") + "|" + b->Var("pValorContabil") + "|" + b->Var("pBaseCalculo") + "|" +
                              b->Var("pAliquota") + "|" + b->Var("pValorImposto") + "|" + b->Var("pIsentas") + "|" +
                              b->Var("pOutras"));
        return out;
    }
    // "caption:contábil|base|imposto|isentas|outras" of a tax's totals (ICMS, IPI, SUBS).
    static Linhas Totais(const TResultado& r, const std::string& imp) {
        Linhas out;
        for (const auto* b : r.Bandas())
            if (b->banda == 20)
                out.push_back(b->Texto("EtiTituloTotal") + ":" + b->Var("pTotalVlrContabil" + imp) + "|" +
                              b->Var("pTotalBs" + imp) + "|" + b->Var("pTotalVlr" + imp) + "|" + b->Var("pTotalIse" + imp) +
                              "|" + b->Var("pTotalOut" + imp));
        return out;
    }
    static double Valor(const std::string& t) {
        std::string s;
        for (char c : t)
            if (c != '.') s += c == ',' ? '.' : c;
        return s.empty() ? 0 : std::atof(s.c_str());
    }
    // "book/sheet" of each numbered page header, "A"/"E" and the module's
    // book type for the terms.
    static Linhas Paginas(const TResultado& r) {
        Linhas out;
        for (const auto& i : r.Trace().Itens) {
            if (i.passada != r.Trace().UltimaPassada()) continue;
            if (i.tipo == TnrwTraceItem::Tipo::Modulo)
                out.push_back((i.Var("pTermo") == "1" ? "A" : "E") + i.Var("pNumeroLivro") + "/" + i.Var("pNumeroFolha") +
                              "@" + i.Var("pTipoLivro"));
            if (i.tipo == TnrwTraceItem::Tipo::Banda && i.banda == 1 && i.texto.empty()) {
                const std::string l = i.Texto("EtqLivroFolha"), f = i.Texto("EtqPeriodo");
                auto n = [](const std::string& t) { return std::to_string(std::stoi(t.substr(t.find(':') + 1))); };
                out.push_back(l.empty() ? "-" : n(l) + "/" + n(f));
            }
        }
        return out;
    }
};

}  // namespace

TEST_F(LivroSaidas, LinesModelsAndTotalsOfTheSubPeriods) {
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Documentos(r), (Linhas{
                                 "9:500-500|ICMS|1.100,00|1.000,00|18,00|180,00|0,00|100,00",
                                 "10:500-500|IPI||1.000,00| |100,00|0,00|0,00",
                                 // February has no IPI: model P2-A without the tax column
                                 "9:501-501||400,00|400,00|12,00|48,00|0,00|0,00",
                             }));
    Linhas modelos;
    for (const auto* b : r.Bandas())
        if (b->banda == 1) modelos.push_back(b->Var("pModelo") + "|" + b->Var("pDataPeriodoIni"));
    EXPECT_EQ(modelos, (Linhas{"Modelo P2|01/01/2025", "Modelo P2-A|01/02/2025", "Modelo P2-A|01/03/2025"}));
    EXPECT_EQ(Totais(r, "ICMS"), (Linhas{"Total da Página:1.100,00|1.000,00|180,00|0,00|100,00",
                                         "Total do Período:1.100,00|1.000,00|180,00|0,00|100,00",
                                         "Total da Página:400,00|400,00|48,00|0,00|0,00",
                                         "Total do Período:400,00|400,00|48,00|0,00|0,00"}));
    // March: the page without movement.
    int semMovimento = 0;
    for (const auto* b : r.Bandas())
        if (b->banda == 16 && b->Var("pDescricao") == "P E R Í O D O    S E M    M O V I M E N T O") ++semMovimento;
    EXPECT_EQ(semMovimento, 1);
}

TEST_F(LivroSaidas, TheTaxColumnCaptionsFollowTheModel) {
    // February: ST without IPI.
    host.Banco().Sql("DELETE FROM LCTOFISSAICFOP WHERE CHAVELCTOFISSAI = 11");
    Imposto(11, "2025-02-05", 6102, 13, 18, 400, 500, 30, 0, 0, 11400);
    struct Caso {
        const char* modelo;
        Linhas esperado;  // pModelo;pSep1;etiImposto;etiIPI of each sub-period's first page
    };
    const Caso casos[] = {
        {"1", {"Modelo P2;;ICMS\r\nIPI;", "Modelo P2-A;;ICMS\r\nST;"}},
        {"0", {"Modelo P2;|;ICMS;IPI", "Modelo P2-A;|;ICMS;ST"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modelo);
        auto r = Rodar({{"ReportFor", c.modelo}, {"pDataFinal", "28/02/2025"}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        Linhas vistos;
        std::string modelo;
        for (const auto* b : r.Bandas()) {
            if (b->banda == 1) modelo = b->Var("pModelo");
            if (b->banda == 8)
                vistos.push_back(modelo + ";" + b->Var("pSep1") + ";" + b->Texto("etiImposto") + ";" + b->Texto("etiIPI"));
        }
        EXPECT_EQ(vistos, c.esperado);
    }
}

TEST_F(LivroSaidas, CouponsOfADayMergeKeepingTheirTaxTypesApart) {
    // Three coupons on the 15th (one of another CFOP), one with an IPI row of
    // the ICMS rate; one on the 16th.
    int chave = 20;
    for (auto [numero, cfop] : std::vector<std::pair<int, int>>{{31, 5102}, {32, 5102}, {33, 5405}}) {
        Nota(chave, "2025-01-15", numero, "SP", 0, "2D", "CF", "ECF", 8);
        Imposto(chave, "2025-01-15", cfop, 1, 18, 100 * (numero - 30), cfop == 5102 ? 100 * (numero - 30) : 0,
                cfop == 5102 ? 18 * (numero - 30) : 0, 0, cfop == 5102 ? 0 : 300);
        ++chave;
    }
    Imposto(21, "2025-01-15", 5102, 10, 18, 200, 200, 20, 0, 0);
    Nota(30, "2025-01-16", 34, "SP", 0, "2D", "CF", "ECF", 8);
    Imposto(30, "2025-01-16", 5102, 1, 18, 50, 50, 9, 0, 0);
    auto r = Rodar({{"pListarCFAgrupado", "1"}, {"pDataFinal", "31/01/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Documentos(r), (Linhas{
                                 "9:500-500|ICMS|1.100,00|1.000,00|18,00|180,00|0,00|100,00",
                                 "10:500-500|IPI||1.000,00| |100,00|0,00|0,00",
                                 // the day's range over all its coupons; the IPI row stays an IPI row
                                 "9:31-33|ICMS|300,00|300,00|18,00|54,00|0,00|0,00",
                                 // a merged row prints its accounting value also inside the key
                                 "10:31-33|IPI|200,00|200,00| |20,00|0,00|0,00",
                                 "9:31-33|ICMS|300,00|0,00|18,00|0,00|0,00|300,00",
                                 "9:34-34|ICMS|50,00|50,00|18,00|9,00|0,00|0,00",
                             }));
    EXPECT_EQ(Totais(r, "ICMS").back(), "Total do Período:1.750,00|1.350,00|243,00|0,00|400,00");
    EXPECT_EQ(Totais(r, "IPI").back(), "Total do Período:|1.200,00|120,00|0,00|0,00");
}
