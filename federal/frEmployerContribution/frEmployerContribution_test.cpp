// The employer contribution statement on a small fixture: company 1 with
// establishments 1 and 2, company 2 with establishment 5; the provider's
// result rows written by each case.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../common/testing/ContribuicaoPatronalCasos.h"
#include "NrwTestHost.h"
#include "SysUtils.h"
#include "TObject.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;
namespace cp = nrwteste::contpatronal;

namespace {

class Contribuicao : public ::testing::Test {
protected:
    THostTeste host{"frEmployerContribution"};

    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Empresa(2, "Empresa Dois");
        b.Estab(1, 1, "Matriz", "SP");
        b.Estab(1, 2, "Filial", "SP");
        b.Estab(2, 5, "Unica", "SC");
    }
    TResultado Rodar(const std::string& ini = "01/03/2025", const std::string& fim = "31/03/2025",
                     const nrwteste::TParams& extra = {}, const std::string& estab = "1",
                     const std::string& empresa = "1") {
        return host.Executar(
            nrwteste::Mesclar({{"pDataInicial", ini}, {"pDataFinal", fim}, {"pTipoImposto", "45"}}, extra), empresa,
            estab);
    }
    // Every band by its role: "P:" a page header with its period, "H:" the
    // column heads with the other values' title (HR: the EFD-Reinf form),
    // "L:" a line (LR: the EFD-Reinf form), "B" a blank line, "T:" a title,
    // "HP", "HS", "HJ" the heads of the percentages, balances and
    // proceedings, "%:", "S:", "J:" their lines.
    static std::vector<std::string> Impresso(const TResultado& r) {
        static const std::vector<std::string> linha = {"pOperacao", "pReceita", "pBaseCalculo", "pReceitaImposto",
                                                       "pOutras",   "pAdicoes"};
        static const std::map<int, std::pair<std::string, std::vector<std::string>>> papeis = {
            {1, {"P:", {"RPeriodo"}}},
            {9, {"H:", {"pTituloOutras"}}},
            {16, {"HR:", {"pTituloOutras"}}},
            {10, {"L:", linha}},
            {17, {"LR:", linha}},
            {11, {"B", {}}},
            {12, {"T:", {"pTitulo"}}},
            {18, {"HP", {}}},
            {13, {"%:", {"pOperacao", "pOutras"}}},
            {14, {"HS", {}}},
            {15, {"S:", {"pOperacao", "pSaldoAnterior", "pSaldoUtilizado", "pSaldoAtual"}}},
            {19, {"HJ", {}}},
            {20, {"J:", {"pDescricao", "pNumero", "pIndicativo", "pExigibilidade", "pAtividade", "pValor"}}},
        };
        std::vector<std::string> out;
        for (const auto* b : r.Bandas()) {
            auto it = papeis.find(b->banda);
            if (it == papeis.end()) continue;
            std::string t = it->second.first;
            for (std::size_t i = 0; i < it->second.second.size(); ++i)
                t += (i ? "|" : "") + b->Var(it->second.second[i]);
            out.push_back(t);
        }
        return out;
    }
};

// ---- The behaviours the closing map shares (ContribuicaoPatronalCasos.h).

class TabelaDaDeclaracao : public Contribuicao, public ::testing::WithParamInterface<cp::TCasoContribuicao> {};

TEST_P(TabelaDaDeclaracao, ImprimeAContribuicao) {
    const cp::TCasoContribuicao& c = GetParam();
    cp::PrepararBanco(host.Banco());
    const auto alterado = cp::Preparar(host.Banco(), c);
    const TResultado r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> v;
    for (const std::string& s : Impresso(r))
        if (s.rfind("P:", 0) != 0) v.push_back(s == "H:Exclusões" ? "H" : s);
    EXPECT_EQ(v, c.Declaracao);
}

INSTANTIATE_TEST_SUITE_P(Casos, TabelaDaDeclaracao, ::testing::ValuesIn(cp::CasosContribuicao()),
                         [](const auto& i) { return std::string(i.param.Nome); });

// ---- The statement's own behaviours.

// Periods around August 2012: the other values' column by the start of the
// run, for every period of it; the percentages (the first line a plain
// amount, the later ones with a percent sign, whatever their operation)
// and the balances only from 08/2012; the proceedings always; each period
// on a page of its own.
TEST_F(Contribuicao, PeriodosAntesEDepoisDeAgosto2012) {
    auto& b = host.Banco();
    b.Sql("INSERT INTO CFGCONTPATRONAL (CODIGOEMPRESA, DATAINICIAL, DATAFINAL) VALUES (1, '2012-01-01', '2013-12-31')");
    std::string sql;
    for (const char* mes : {"2012-07-01", "2012-08-01", "2012-10-01", "2013-01-01"}) {
        b.Sql("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) "
              "VALUES (1, 1, 45, :i, date(:i, '+1 month', '-1 day'))",
              {mes});
        sql += cp::Linha(1, 1, 13020, "Venda", 100, 90, 1, mes) + cp::Valor(1, "ReceitaOutras", 11, mes) +
               cp::Valor(1, "Exclusao", 22, mes) + cp::Valor(1, "VALORSUSPENSAO", 5, mes, "cdsProcessos") +
               cp::Valor(1, "Percentual", 30, mes, "cdsPercentuais") + cp::Valor(2, "Valor", 1000, mes, "cdsPercentuais") +
               cp::Valor(3, "Percentual", 70, mes, "cdsPercentuais") + cp::Valor(1, "SaldoAnterior", 10, mes, "cdsSaldos") +
               cp::Valor(1, "SaldoUtilizado", 2, mes, "cdsSaldos") + cp::Valor(1, "SaldoAtual", 8, mes, "cdsSaldos");
    }
    b.Sql(sql);
    b.Sql("UPDATE DP_FISDPGERARCONTPATRONAL SET PROCESSOJUDADM = 'Judicial', NUMEROPROC = '123', CODIGOINDICSUSP = '01', "
          "DECISAO = '03 - Depósito', CODIGOATIVIDADE = '31012000' WHERE TABELA = 'cdsProcessos';"
          "UPDATE DP_FISDPGERARCONTPATRONAL SET DESCRICAO = 'Saldo' WHERE TABELA = 'cdsSaldos';"
          "UPDATE DP_FISDPGERARCONTPATRONAL SET DESCRICAO = CASE ORDEM WHEN 1 THEN 'Não sujeita' WHEN 2 THEN "
          "'Receita bruta' ELSE 'Sujeita' END, CODIGOOPERACAO = CASE ORDEM WHEN 1 THEN 13051 WHEN 2 THEN 13050 ELSE "
          "13052 END WHERE TABELA = 'cdsPercentuais'");
    const std::vector<std::string> processos = {"B", "T:Processos Judiciais/Administrativos", "HJ",
                                                "J:Judicial|123|01|03|31012000|5,00"};
    const std::vector<std::string> blocos2012 = {"B", "T:Percentuais Receita", "HP", "%:Não sujeita|30,00",
                                                 "%:Receita bruta|1.000,00%", "%:Sujeita|70,00%", "B", "T:Saldos",
                                                 "HS", "S:Saldo|10,00|2,00|8,00"};
    auto juntar = [](std::initializer_list<std::vector<std::string>> partes) {
        std::vector<std::string> v;
        for (const auto& p : partes) v.insert(v.end(), p.begin(), p.end());
        return v;
    };
    const std::vector<std::string> julho = {"P:07/2012", "H:", "L:Venda|100,00|90,00|1,00||"};
    const std::vector<std::string> agosto = {"P:08/2012", "H:", "L:Venda|100,00|90,00|1,00||"};
    EXPECT_EQ(Impresso(Rodar("01/07/2012", "31/08/2012")), juntar({julho, processos, agosto, processos, blocos2012}));

    // Only the contribution's heads and lines.
    auto contribuicao = [&](const std::string& ini, const std::string& fim) {
        std::vector<std::string> v;
        for (const std::string& l : Impresso(Rodar(ini, fim)))
            if (l.rfind("P:", 0) == 0 || l.rfind("H:", 0) == 0 || l.rfind("L:", 0) == 0) v.push_back(l);
        return v;
    };
    EXPECT_EQ(contribuicao("01/10/2012", "31/01/2013"),
              (std::vector<std::string>{"P:10/2012", "H:Outras Receitas", "L:Venda|100,00|90,00|1,00|11,00|",
                                        "P:01/2013", "H:Outras Receitas", "L:Venda|100,00|90,00|1,00|11,00|"}));
    EXPECT_EQ(contribuicao("01/01/2013", "31/01/2013"),
              (std::vector<std::string>{"P:01/2013", "H:Exclusões", "L:Venda|100,00|90,00|1,00|22,00|"}));
    // The start after the end is not refused: no period is found.
    const TResultado invertido = Rodar("01/02/2013", "31/01/2013");
    EXPECT_FALSE(invertido.Falhou()) << invertido.Erro();
    EXPECT_TRUE(Impresso(invertido).empty());
}

// A company assessed through the EFD-Reinf prints the table's other form;
// with pOcultar = 1 the provider leaves the proceedings, percentages and
// balances closed, and they print nothing.
TEST_F(Contribuicao, EFDReinfEBlocosFechados) {
    cp::PrepararBanco(host.Banco(), true);
    host.Banco().Sql(cp::Linha(1, 1, 13020, "Venda", 100, 90, 1) + cp::Valor(1, "VALORSUSPENSAO", 5, "2025-03-01", "cdsProcessos") +
                     cp::Valor(1, "Percentual", 30, "2025-03-01", "cdsPercentuais") +
                     cp::Valor(1, "SaldoAtual", 8, "2025-03-01", "cdsSaldos"));
    const std::vector<std::string> reinf = {"P:03/2025", "HR:Exclusões", "LR:|100,00|90,00|1,00|0,00|"};
    auto comBlocos = reinf;
    for (const char* l : {"B", "T:Processos Judiciais/Administrativos", "HJ", "J:|||||5,00", "B",
                          "T:Percentuais Receita", "HP", "%:|30,00", "B", "T:Saldos", "HS", "S:|0,00|0,00|8,00"})
        comBlocos.push_back(l);
    host.Banco().Sql("UPDATE DP_FISDPGERARCONTPATRONAL SET DESCRICAO = NULL");
    EXPECT_EQ(Impresso(Rodar()), comBlocos);
    EXPECT_EQ(Impresso(Rodar("01/03/2025", "31/03/2025", {{"pOcultar", "1"}})), reinf);
}

// Consecutive establishments of one company print it once; a company
// without assessed periods prints nothing (no page). The provider is the
// factory's named instance "Relatorio", made once and run once a company
// for the whole range, and released at the end of the run, also when it
// fails: a handle that is no whole number fails with the conversion error,
// one of something that is not a table names the parameter.
TEST_F(Contribuicao, EmpresasEProvedor) {
    cp::PrepararBanco(host.Banco());
    host.Banco().Sql(cp::Linha(1, 1, 13020, "Venda", 100, 90, 1));
    // The month assessed at the branch too is one period of the company.
    host.Banco().Sql("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) "
                     "VALUES (1, 2, 45, '2025-03-01', '2025-03-31')");
    struct TExecucao {
        std::string Nome, Empresa, Inicio, Fim;
        const rtl::TObject* Modulo;
    };
    std::vector<TExecucao> execucoes;
    std::string texto;
    cp::TProvedorAlterado espiao([&](TnProvedorTabelas& p) {
        execucoes.push_back({p.Name(), p.Params()->GetValues("pCodigoEmpresa"), p.Params()->GetValues("pCompetenciaIni"),
                             p.Params()->GetValues("pCompetenciaFim"), &p});
        if (texto == "modulo") texto = rtl::IntToStr(p.Handle());
        if (!texto.empty()) p.Params()->Param("pcdsContPatronal")->SetValue(texto);
    });
    const TResultado r = Rodar("01/01/2025", "31/03/2025", {}, "", "1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Impresso(r), (std::vector<std::string>{"P:03/2025", "H:Exclusões", "L:Venda|100,00|90,00|1,00|0,00|"}));
    ASSERT_EQ(execucoes.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(execucoes[i].Nome, "Relatorio");
        EXPECT_EQ(execucoes[i].Empresa, std::to_string(i + 1));
        EXPECT_EQ(execucoes[i].Modulo, execucoes[0].Modulo);
        EXPECT_EQ(rtl::Copy(execucoes[i].Inicio, 1, 10), "01/01/2025");
        EXPECT_EQ(rtl::Copy(execucoes[i].Fim, 1, 10), "31/03/2025");
    }
    EXPECT_FALSE(rtl::TObject::IsLive(execucoes[0].Modulo));

    for (const auto& [valor, erro] : {std::pair<std::string, std::string>{"12a", "'12a' não é um valor inteiro válido"},
                                      {"modulo", "não identifica uma tabela de resultado"}}) {
        SCOPED_TRACE(valor);
        execucoes.clear();
        texto = valor;
        const TResultado f = Rodar();
        EXPECT_TRUE(f.Falhou());
        EXPECT_NE(f.Erro().find(erro), std::string::npos) << f.Erro();
        ASSERT_EQ(execucoes.size(), 1u);
        EXPECT_FALSE(rtl::TObject::IsLive(execucoes[0].Modulo));
    }
}

}  // namespace
