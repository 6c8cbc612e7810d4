// The DIPJ IPI statement on a small fixture: company 1 with establishments 1
// and 2; each case writes the provider's result rows of the fichas it needs.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AoSair.h"
#include "NrwTestHost.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TObject.h"
#include "TnProvedorTabelas.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

const char* const kClasse = "TnFisDPGerarDIPJIPI";

// Each ficha's result table, its columns after the range and SEQ, and the
// variables of its line band in column order.
struct TFicha {
    int Ficha, Cabecalho, Linha;
    std::string Colunas;
    std::vector<std::string> Variaveis;
};
const std::vector<TFicha> kFichas = {
    {19, 8, 9, "CNPJCPF, TIPOESTABELECIMENTO, SUBSTITUTO, SUBSTITUIDO, ESCRITURACAOELETRONICA",
     {"p19CnpjCpf", "p19TipoEstabelecimento", "p19Substituto", "p19Substituido", "p19EscrtElet", "p19DtInicial",
      "p19DtFinal"}},
    {20, 11, 12, "CNPJCONTRIBUINTE, MES, PERIODO, SALDOCREDOR, DEBITO, CREDITO, SALDOAPURADO, CREDORDEVEDOR",
     {"p20CnpjContrib", "p20Mes", "p20Periodo", "p20SaldoCred", "p20Debito", "p20Credito", "p20SaldoApurado",
      "p20CredorDevedor"}},
    {21, 14, 15, "DESCRICAO, BASECOMCREDITO, BASESEMCREDITO, IPICREDITADO",
     {"p21Descri", "p21CCredito", "p21SCredito", "p21IPICred"}},
    {22, 17, 18, "DESCRICAO, BASECOMDEBITO, BASESEMDEBITO, IPIDEBITADO",
     {"p22Descri", "p22CDebito", "p22SDebito", "p22IPIDebi"}},
    {23, 20, 21, "ORDEM, CNPJCPF, VALOR, SUBSTTRIBUTARIA", {"p23Ordem", "p23CnpjCpf", "p23Valor", "p23SubsTrib"}},
    {24, 23, 24, "ORDEM, CLASSIFICACAOFISCAL, EX, INSUMOMERCADORIA, VALOR, SUBSTTRIBUTARIA",
     {"p24Ordem", "p24ClassFisc", "p24Ex", "p24InsMerc", "p24Valor", "p24SubsTribut"}},
    {25, 26, 27, "ORDEM, CNPJCPF, VALOR, SUBSTTRIBUTARIA", {"p25Ordem", "p25CnpjCpf", "p25Valor", "p25SubsTrib"}},
    {26, 29, 30, "ORDEM, CLASSIFICACAOFISCAL, EX, INSUMOMERCADORIA, VALOR, SUBSTTRIBUTARIA",
     {"p26Ordem", "p26ClassFisc", "p26Ex", "p26InsMerc", "p26Valor", "p26SubsTribut"}},
};

const TFicha& Ficha(int n) { return kFichas[static_cast<std::size_t>(n - 19)]; }

class DipjIpi : public ::testing::Test {
protected:
    THostTeste host{"frDipjIpi"};

    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz", "SP");
        b.Estab(1, 2, "Filial", "SP");
    }
    // A row of the ficha: the establishment, the range, SEQ, then the
    // ficha's own columns as SQL values.
    void Linha(int ficha, int seq, const std::string& valores, int estab = 1, const std::string& ini = "2025-01-01",
               const std::string& fim = "2025-12-31") {
        host.Banco().Sql("INSERT INTO DP_FISDPGERARDIPJIPI_FICHA" + std::to_string(ficha) +
                         " (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, DATAFINAL, SEQ, " + Ficha(ficha).Colunas +
                         ") VALUES (1, " + std::to_string(estab) + ", '" + ini + "', '" + fim + "', " +
                         std::to_string(seq) + ", " + valores + ")");
    }
    TResultado Rodar(const std::string& ini = "01/01/2025", const std::string& fim = "31/12/2025",
                     const std::string& estab = "1") {
        return host.Executar({{"pDataInicial", ini}, {"pDataFinal", fim}}, "1", estab);
    }
    // Every band: "H19" a ficha's head, "19:" a line with its variables,
    // "F" the closing band, "P" the page head.
    static std::vector<std::string> Impresso(const TResultado& r) {
        std::vector<std::string> out;
        for (const auto* b : r.Bandas()) {
            if (b->banda == 1) out.push_back("P");
            if (b->banda == 10) out.push_back("F");
            for (const TFicha& f : kFichas) {
                if (b->banda == f.Cabecalho) out.push_back("H" + std::to_string(f.Ficha));
                if (b->banda != f.Linha) continue;
                std::string t = std::to_string(f.Ficha) + ":";
                for (std::size_t i = 0; i < f.Variaveis.size(); ++i) t += (i ? "|" : "") + b->Var(f.Variaveis[i]);
                out.push_back(t);
            }
        }
        return out;
    }
};

// Every column by its position: each value stands under its own variable,
// the amounts as "%10.2f" writes them with the decimal comma; the fichas in
// the order 19 to 26, each after the closing band of the one before, all on
// one page. The last row's values stay in the variables after the run.
TEST_F(DipjIpi, FichasPorPosicao) {
    Linha(19, 1, "'12.345.678/0001-90', 'Equiparado', 'Não', 'Sim', 'S'");
    Linha(20, 1, "'12.345.678/0001-90', 'Janeiro', '1º Decêndio', 0, 1234.5, 200, 1034.5, 'Devedor'", 1,
          "2025-01-01", "2025-01-10");
    Linha(20, 1, "'12.345.678/0001-90', 'Janeiro', '2º Decêndio', 0.005, -12.3, 12345678.9, 0, 'Credor'", 1,
          "2025-01-11", "2025-01-20");
    Linha(21, 1, "'1.101 - Compra', 1, 2, 3");
    Linha(22, 1, "'5.101 - Venda', 4, 5, 6");
    Linha(23, 1, "'01', '11.111.111/0001-11', 7, 'Não'");
    Linha(24, 1, "'01', '4407.10.00', '02', 'Insumo', 8, 'Sim'");
    Linha(25, 1, "'01', '22.222.222/0001-22', 9, 'Sim'");
    Linha(26, 1, "'01', '9403.30.00', '', 'Produto', 10, 'Não'");
    const TResultado r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const std::vector<std::string> esperado = {
        "P",
        "H19",
        "19:12.345.678/0001-90|Equiparado|Não|Sim|S|01/01/2025|31/12/2025",
        "F",
        "H20",
        "20:12.345.678/0001-90|Janeiro|1º Decêndio|      0,00|   1234,50|    200,00|   1034,50|Devedor",
        "20:12.345.678/0001-90|Janeiro|2º Decêndio|      0,01|    -12,30|12345678,90|      0,00|Credor",
        "F",
        "H21",
        "21:1.101 - Compra|      1,00|      2,00|      3,00",
        "F",
        "H22",
        "22:5.101 - Venda|      4,00|      5,00|      6,00",
        "F",
        "H23",
        "23:01|11.111.111/0001-11|      7,00|Não",
        "F",
        "H24",
        "24:01|4407.10.00|02|Insumo|      8,00|Sim",
        "F",
        "H25",
        "25:01|22.222.222/0001-22|      9,00|Sim",
        "F",
        "H26",
        "26:01|9403.30.00||Produto|     10,00|Não",
        "F"};
    EXPECT_EQ(Impresso(r), esperado);
    EXPECT_EQ(r.Trace().Paginas(), 1);
    TnpqPowerParam& vars = *r.Rep().GetParams();
    EXPECT_EQ(vars.GetValues("p19CnpjCpf"), "12.345.678/0001-90");
    EXPECT_EQ(vars.GetValues("p20Periodo"), "2º Decêndio");
    EXPECT_EQ(vars.GetValues("p20Debito"), "    -12,30");
}

// A ficha without rows prints nothing, not even its head; the rows are the
// establishment's and the range's (a sub-period outside it, another
// establishment's, a year's ficha in a shorter range are not); without rows
// at all nothing prints, not a page. Two establishments print one after
// the other.
TEST_F(DipjIpi, FichasVaziasEIntervalo) {
    Linha(19, 1, "'A', 'B', 'C', 'D', 'E'");
    Linha(20, 1, "'X', 'Março', '1º Decêndio', 0, 1, 0, 1, 'Devedor'", 1, "2025-03-01", "2025-03-10");
    Linha(20, 1, "'X', 'Abril', '1º Decêndio', 0, 2, 0, 2, 'Devedor'", 1, "2025-04-01", "2025-04-10");
    Linha(20, 1, "'Y', 'Março', '1º Decêndio', 0, 3, 0, 3, 'Devedor'", 2, "2025-03-01", "2025-03-10");
    Linha(23, 1, "'01', 'Z', 4, 'Não'");
    EXPECT_EQ(Impresso(Rodar("01/03/2025", "31/03/2025")),
              (std::vector<std::string>{"P", "H20", "20:X|Março|1º Decêndio|      0,00|      1,00|      0,00|      1,00|Devedor",
                                        "F"}));
    EXPECT_EQ(Impresso(Rodar()),
              (std::vector<std::string>{"P", "H19", "19:A|B|C|D|E|01/01/2025|31/12/2025", "F", "H20",
                                        "20:X|Março|1º Decêndio|      0,00|      1,00|      0,00|      1,00|Devedor",
                                        "20:X|Abril|1º Decêndio|      0,00|      2,00|      0,00|      2,00|Devedor",
                                        "F", "H23", "23:01|Z|      4,00|Não", "F"}));
    // Two establishments: each one's rows together, in establishment order.
    EXPECT_EQ(Impresso(Rodar("01/03/2025", "31/03/2025", "2;1")),
              (std::vector<std::string>{"P", "H20", "20:X|Março|1º Decêndio|      0,00|      1,00|      0,00|      1,00|Devedor",
                                        "20:Y|Março|1º Decêndio|      0,00|      3,00|      0,00|      3,00|Devedor",
                                        "F"}));
    const TResultado vazio = Rodar("01/01/2024", "31/12/2024");
    ASSERT_FALSE(vazio.Falhou()) << vazio.Erro();
    EXPECT_TRUE(vazio.Bandas().empty());
    EXPECT_EQ(vazio.Trace().Paginas(), 0);
}

// Ficha 21 of n lines before one line of ficha 22: a line that does not
// fit with the closing band closes its page with that band and goes on
// under the page head alone; ficha 22's head goes to a new page when it does
// not fit; a head the closing band would follow onto a page of its own ends
// its page without it. Over the counts tried, all three happen.
TEST_F(DipjIpi, FimDePagina) {
    Linha(22, 1, "'Venda', 1, 1, 1");
    bool continuou = false, cabecalhoNaNova = false, cabecalhoNoFim = false;
    auto linha = [](const std::string& s) { return s.rfind("21:", 0) == 0 || s.rfind("22:", 0) == 0; };
    for (int n = 1; n <= 80; ++n) {
        SCOPED_TRACE(n);
        host.Banco().Sql("DELETE FROM DP_FISDPGERARDIPJIPI_FICHA21");
        for (int i = 1; i <= n; ++i) Linha(21, i, "'L" + std::to_string(i) + "', 1, 1, 1");
        const TResultado r = Rodar();
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        const std::vector<std::string> v = Impresso(r);
        int linhas = 0, cabecalhos = 0;
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (v[i] == "H21" || v[i] == "H22") ++cabecalhos;
            if (v[i].rfind("21:", 0) == 0) {
                EXPECT_EQ(v[i], "21:L" + std::to_string(++linhas) + "|      1,00|      1,00|      1,00");
            }
            if (v[i] != "P" || i == 0) continue;
            ASSERT_LT(i + 1, v.size());
            const std::string& antes = v[i - 1];
            const std::string& depois = v[i + 1];
            EXPECT_TRUE(antes == "F" || antes == "H22") << antes;
            EXPECT_TRUE(linha(depois) || (depois == "H22" && antes == "F")) << depois;
            continuou = continuou || (antes == "F" && linha(depois));
            cabecalhoNaNova = cabecalhoNaNova || depois == "H22";
            cabecalhoNoFim = cabecalhoNoFim || antes == "H22";
        }
        EXPECT_EQ(linhas, n);
        EXPECT_EQ(cabecalhos, 2);
        EXPECT_EQ(v.back(), "F");
    }
    EXPECT_TRUE(continuou);
    EXPECT_TRUE(cabecalhoNaNova);
    EXPECT_TRUE(cabecalhoNoFim);
}

// The provider as the run sees it: the four parameters when it runs.
class TGravador : public TnProvedorTabelas {
public:
    TGravador(const TnDeclaracaoProvedor& d, rtl::TComponent* o, std::vector<std::string>& execucoes)
        : TnProvedorTabelas(d, o), FExecucoes(execucoes) {}
    void Executar() override {
        std::string t;
        for (const char* p : {"pDataInicial", "pDataFinal", "pCodigoEmpresa", "pCodigoEstab"})
            t += "|" + Params()->GetValues(p);
        FExecucoes.push_back(t);
        TnProvedorTabelas::Executar();
    }

private:
    std::vector<std::string>& FExecucoes;
};

// The provider is made once, given the four texts of
// the report's parameters as they stand, and released at the end of the
// run, also when the run fails: the provider refusing an empty date, a
// table lacking a column the statement reads by position.
TEST_F(DipjIpi, ProvedorLiberadoAoFim) {
    Linha(23, 1, "'01', 'Z', 4, 'Não'");
    const Nutilform::TFabrica original = Nutilform::FabricaRegistrada(kClasse);
    const auto restaurar = rtl::AoSair([&] { Nutilform::RegistrarClasse(kClasse, original); });
    std::unique_ptr<rtl::TComponent> modelo(original(nullptr));
    const TnDeclaracaoProvedor& inteira = dynamic_cast<TnProvedorTabelas&>(*modelo).Declaracao();
    // The declaration with ficha 23's last column left out.
    TnDeclaracaoProvedor curta = inteira;
    for (TnTabelaProvedor& t : curta.Tabelas)
        if (t.Componente == "cdsFicha23") t.Campos.pop_back();
    bool semColuna = false;
    std::vector<const rtl::TObject*> modulos;
    std::vector<std::string> execucoes;
    Nutilform::RegistrarClasse(kClasse, [&](rtl::TComponent* o) -> rtl::TComponent* {
        rtl::TComponent* m = new TGravador(semColuna ? curta : inteira, o, execucoes);
        modulos.push_back(m);
        return m;
    });
    struct TCaso {
        const char* Nome;
        std::string Inicio, Estab;
        bool SemColuna;
        std::string Execucao;
        std::string Erro;  // empty: the run prints
    };
    const TCaso casos[] = {
        {"Impressa", "01/01/2025", "1;2", false, "|01/01/2025|31/12/2025|1|1;2", ""},
        {"DataVazia", "", "1", false, "||31/12/2025|1|1", "parâmetro 'pDataInicial' não informado"},
        {"TabelaSemColuna", "01/01/2025", "1", true, "|01/01/2025|31/12/2025|1|1",
         "Índice de campo fora dos limites (3)"},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        modulos.clear();
        execucoes.clear();
        semColuna = c.SemColuna;
        const TResultado r = Rodar(c.Inicio, "31/12/2025", c.Estab);
        EXPECT_EQ(r.Falhou(), !c.Erro.empty()) << r.Erro();
        if (!c.Erro.empty()) {
            EXPECT_NE(r.Erro().find(c.Erro), std::string::npos) << r.Erro();
        }
        EXPECT_EQ(execucoes, std::vector<std::string>{c.Execucao});
        ASSERT_EQ(modulos.size(), 1u);
        EXPECT_FALSE(rtl::TObject::IsLive(modulos[0]));
        if (c.Erro.empty()) {
            EXPECT_EQ(Impresso(r), (std::vector<std::string>{"P", "H23", "23:01|Z|      4,00|Não", "F"}));
        }
    }
}

}  // namespace
