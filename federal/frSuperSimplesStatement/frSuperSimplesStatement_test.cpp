// The Super Simples statement on a small fixture: companies 1 and 2, each
// with one establishment; each case writes the closed periods of type 33,
// the provider's calculation lines and its twelve months before the range.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "NrwTestHost.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;
using Tipo = TnrwTraceItem::Tipo;

namespace {

class Demonstrativo : public ::testing::Test {
protected:
    THostTeste host{"frSuperSimplesStatement"};

    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Empresa(2, "Empresa Dois");
        b.Estab(1, 1, "Matriz", "SP");
        b.Estab(2, 1, "Unica", "RS");
        b.Sql("INSERT INTO SOCIO (CODIGOEMPRESA, CODIGOSOCIO, NOMESOCIO, TIPOINSCR, INSCRFEDERAL, DATAINICIOSOCIO) "
              "VALUES (1, 7, 'Ana', 1, '111.222.333-44', '2010-01-01'), (2, 3, 'Bia', 2, '55.666.777/0001-88', "
              "'2010-01-01');"
              "INSERT INTO CFGEMPRESAORN (CODIGOEMPRESA, SOCIORESPCNPJ) VALUES (1, 7), (2, 3)");
    }
    // A closed Super Simples period: the month of inicio.
    void Fechado(int empresa, const std::string& inicio, const std::string& fim) {
        host.Banco().Sql("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, "
                         "DATAFINAL) VALUES (:e, 1, 33, :i, :f)",
                         {empresa, inicio, fim});
    }
    // A line of the calculation in a month: base, tax and rate (a title
    // with its tax alone, Null).
    void Linha(int empresa, const std::string& mes, int ordem, int codigo, int tipo, const std::string& descr,
               double base, double simples, double aliquota, int mesesAnteriores = 0) {
        for (const auto& [sub, v] : {std::pair<const char*, double>{"Base", base}, {"Simples", simples},
                                     {"Aliquota", aliquota}})
            host.Banco().Sql("INSERT INTO DP_FISDPGERARSSIMPLESFEDERAL (CODIGOEMPRESA, COMPETENCIA, ORDEM, SEQ, "
                             "DESCRICAO, TIPO, CODIGOOPERACAOFIS, SUBCOLUNA, VALOR, MESESANTERIORES) VALUES "
                             "(:e, :m, :o, :s, :d, :t, :c, :sub, :v, :a)",
                             {empresa, mes, ordem, std::to_string(ordem), descr, tipo, codigo, sub, v,
                              mesesAnteriores});
    }
    // The months before: a row a month from the first of 2024 given, named
    // M1, M2 ..., revenue 100 i and payroll 10 i.
    void MesesAntes(int empresa, int quantos, int primeiro = 1) {
        for (int i = 0; i < quantos; ++i) {
            const int mes = primeiro + i;
            char data[32];
            std::snprintf(data, sizeof data, "%04d-%02d-01", 2024 + (mes - 1) / 12, (mes - 1) % 12 + 1);
            host.Banco().Sql("INSERT INTO DP_FISDPGERARSSIMPLES_MESES (CODIGOEMPRESA, COMPETENCIA, MES, RECEITA, "
                             "FOLHA) VALUES (:e, :c, :m, :r, :f)",
                             {empresa, std::string(data), "M" + std::to_string(i + 1), 100.0 * (i + 1),
                              10.0 * (i + 1)});
        }
    }
    // A month with a title, a line, the revenue and payroll lines.
    void Mes(int empresa, const std::string& mes, double receita, double folha) {
        Linha(empresa, mes, 1, 2600, 2, "Receitas", 0, 0, 0);
        Linha(empresa, mes, 2, 0, 1, "Anexo I", receita, receita * 0.04, 4);
        Linha(empresa, mes, 3, 2686, 1, "Receita do mês", 0, receita, 0, 1);
        Linha(empresa, mes, 4, 2687, 1, "Folha do mês", 0, folha, 0, 1);
    }
    TResultado Rodar(const nrwteste::TParams& extra = {}, const std::string& empresa = "1") {
        return host.Executar(
            nrwteste::Mesclar({{"pCompetInicial", "01/01/2025"}, {"pCompetFinal", "31/12/2025"}}, extra), empresa);
    }
    // The bands as read back: "P" a page, "M:month" band 10, "L" band 8
    // and "D" band 9 (with texto, "L:R1|R2|R3|R4"), "-" band 17.
    static std::vector<std::string> Impresso(const TResultado& r, bool texto = false) {
        std::vector<std::string> v;
        for (const TnrwTraceItem& i : r.Trace().Itens) {
            if (i.tipo == Tipo::Pagina) v.push_back("P");
            if (i.tipo != Tipo::Banda) continue;
            const std::string linha =
                texto ? ":" + i.Var("R1") + "|" + i.Var("R2") + "|" + i.Var("R3") + "|" + i.Var("R4") : "";
            if (i.banda == 8) v.push_back("L" + linha);
            if (i.banda == 9) v.push_back("D" + linha);
            if (i.banda == 10) v.push_back("M:" + i.Var("pNomeMes"));
            if (i.banda == 17) v.push_back("-");
        }
        return v;
    }
    // Band 16 of each month, in order: "months|values".
    static std::vector<std::string> MesesAnteriores(const TResultado& r) {
        std::vector<std::string> v;
        for (const auto* i : r.Bandas()) {
            if (i->banda != 16) continue;
            std::string s;
            for (int n = 1; n <= 8; ++n) s += (n > 1 ? "|" : "") + i->Var("R" + std::to_string(n));
            v.push_back(s);
        }
        return v;
    }
};

// Company 1 closed January and February 2025, company 2 March; company 3
// nothing. Each month: a title and three lines, all printed.
class Comuns : public Demonstrativo {
protected:
    void SetUp() override {
        Demonstrativo::SetUp();
        host.Banco().Empresa(3, "Empresa Tres");
        host.Banco().Estab(3, 1, "Sem Periodo", "SC");
        Fechado(1, "2025-01-01", "2025-01-31");
        Fechado(1, "2025-02-01", "2025-02-28");
        Fechado(2, "2025-03-01", "2025-03-31");
        // The twelve months before each company's first closed month.
        MesesAntes(1, 12);
        MesesAntes(2, 12, 3);
        MesesAntes(3, 12);
        Mes(1, "2025-01-01", 1000, 200);
        Mes(1, "2025-02-01", 2000, 400);
        Mes(2, "2025-03-01", 3000, 600);
    }
};

const std::vector<std::string> L4 = {"L", "L", "L", "L"};
std::vector<std::string> Juntar(std::initializer_list<std::vector<std::string>> partes) {
    std::vector<std::string> v;
    for (const auto& p : partes) v.insert(v.end(), p.begin(), p.end());
    return v;
}

// ---- The behaviours the statements of months share.

TEST_F(Comuns, EmpresasPaginasEProgresso) {
    struct Caso {
        const char* nome;
        std::string empresas;
        nrwteste::TParams params;
        bool semListar;  // the form lacks pListarCodigoAcessoCpf
        bool suprimir;   // the writer's SuppressPageEnd
        std::vector<std::string> esperado;
        const char* rotulo;           // the access-code label
        std::vector<int> progresso;   // the total of each progress shown
    };
    const Caso casos[] = {
        // No closed period: nothing at all, not even a page or a progress.
        {"SemPeriodo", "3", {}, false, false, {}, "", {}},
        // Each company under its own page header; the month after the last
        // heads the company's end.
        {"DuasEmpresas", "1-3", {}, false, false,
         Juntar({{"P", "M:Janeiro"}, L4, {"-", "M:Fevereiro"}, L4, {"-", "M:Março", "P", "M:Março"}, L4,
                 {"-", "M:Abril"}}),
         "Código de Acesso:", {4, 4}},
        {"ListarZero", "2", {{"pListarCodigoAcessoCpf", "0"}}, false, false,
         Juntar({{"P", "M:Março"}, L4, {"-", "M:Abril"}}), "", {4}},
        {"ListarUm", "2", {{"pListarCodigoAcessoCpf", "1"}}, false, false,
         Juntar({{"P", "M:Março"}, L4, {"-", "M:Abril"}}), "Código de Acesso:", {4}},
        {"SemListar", "2", {}, true, false, Juntar({{"P", "M:Março"}, L4, {"-", "M:Abril"}}), "Código de Acesso:",
         {4}},
        // A page a month.
        {"FichaIndividual", "1-2", {{"pImpFichaIndiv", "1"}}, false, false,
         Juntar({{"P", "M:Janeiro"}, L4, {"P", "M:Fevereiro"}, L4, {"P", "M:Março"}, L4}), "Código de Acesso:",
         {4, 4}},
        // The writer suppresses page ends: the months and the companies run on.
        {"SemFimDePagina", "1-2", {{"pImpFichaIndiv", "1"}}, false, true,
         Juntar({{"P", "M:Janeiro"}, L4, {"-", "M:Fevereiro"}, L4, {"-", "M:Março"}, L4, {"-", "M:Abril"}}),
         "Código de Acesso:", {4, 4}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        host.Preparar = [&c](TnrwReport& rep) {
            rep.SuppressPageEnd = c.suprimir;
            if (c.semListar) rep.GetParams()->FindParam("pListarCodigoAcessoCpf")->SetDeclared(false);
        };
        const TResultado r = Rodar(c.params, c.empresas);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Impresso(r), c.esperado);
        std::vector<int> progresso;
        for (const auto* p : r.Trace().DoTipo(Tipo::Progresso)) {
            EXPECT_EQ(p->valor, 1);
            progresso.push_back(p->total);
        }
        EXPECT_EQ(progresso, c.progresso);
        // Every page header shows the company's responsible partner and the
        // label; the access code never prints.
        for (const auto* b : r.Bandas()) {
            if (b->banda != 1) continue;
            const bool um = b->Texto("etiEmpresa").find("Empresa Um") != std::string::npos;
            EXPECT_EQ(b->Texto("etiCPFCNPJValor"), um ? "111.222.333-44" : "55.666.777/0001-88");
            EXPECT_EQ(b->Texto("etiLabelCodigoAcesso"), c.rotulo);
            EXPECT_EQ(b->Texto("etiCodigoAcesso"), "");
            EXPECT_EQ(b->Texto("etiAnoBase"), "2025");
        }
    }
}

// Competences that are no dates, out of order or of two years end the run
// before anything prints.
TEST_F(Comuns, CompetenciasInvalidas) {
    const std::pair<nrwteste::TParams, const char*> casos[] = {
        {{{"pCompetInicial", ""}}, "Competência Inválida!"},
        {{{"pCompetFinal", ""}}, "Competência Inválida!"},
        {{{"pCompetInicial", "01/05/2025"}, {"pCompetFinal", "30/04/2025"}}, "Competência Inválida!"},
        {{{"pCompetInicial", "janeiro"}}, "Competência Inválida!"},
        {{{"pCompetInicial", "01/12/2024"}, {"pCompetFinal", "31/01/2025"}},
         "A Competência Inicial e Final devem estar no mesmo Ano!"},
    };
    for (const auto& [params, mensagem] : casos) {
        SCOPED_TRACE(mensagem);
        const TResultado r = Rodar(params, "1");
        EXPECT_TRUE(r.Falhou());
        EXPECT_EQ(r.Erro(), mensagem);
        EXPECT_TRUE(r.Bandas().empty());
    }
}

// The twelve months before each month: the provider's 2024 for January,
// then each month printed comes in at the end (its revenue and payroll from
// its lines 2686 and 2687) as the oldest goes, across the year's end; the
// next company starts again from its own provider's months.
TEST_F(Comuns, DozeMesesAnterioresRolam) {
    const TResultado r = Rodar({}, "1-2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const std::vector<std::string> esperado = {
        // January: revenue, then payroll.
        "M1|M2|M3|M4|100,00|200,00|300,00|400,00", "M5|M6|M7|M8|500,00|600,00|700,00|800,00",
        "M9|M10|M11|M12|900,00|1.000,00|1.100,00|1.200,00", "M1|M2|M3|M4|10,00|20,00|30,00|40,00",
        "M5|M6|M7|M8|50,00|60,00|70,00|80,00", "M9|M10|M11|M12|90,00|100,00|110,00|120,00",
        // February: January 2025 in the last place.
        "M2|M3|M4|M5|200,00|300,00|400,00|500,00", "M6|M7|M8|M9|600,00|700,00|800,00|900,00",
        "M10|M11|M12|Jan2025|1.000,00|1.100,00|1.200,00|1.000,00", "M2|M3|M4|M5|20,00|30,00|40,00|50,00",
        "M6|M7|M8|M9|60,00|70,00|80,00|90,00", "M10|M11|M12|Jan2025|100,00|110,00|120,00|200,00",
        // Company 2's March: its provider's months again.
        "M1|M2|M3|M4|100,00|200,00|300,00|400,00", "M5|M6|M7|M8|500,00|600,00|700,00|800,00",
        "M9|M10|M11|M12|900,00|1.000,00|1.100,00|1.200,00", "M1|M2|M3|M4|10,00|20,00|30,00|40,00",
        "M5|M6|M7|M8|50,00|60,00|70,00|80,00", "M9|M10|M11|M12|90,00|100,00|110,00|120,00"};
    EXPECT_EQ(MesesAnteriores(r), esperado);
    // Each block under its title, a blank line after it.
    std::vector<std::string> titulos;
    for (const auto* b : r.Bandas())
        if (b->banda == 15 && titulos.size() < 4) titulos.push_back(b->Var("R1"));
    EXPECT_EQ(titulos, (std::vector<std::string>{"Receita Bruta", "", "Folha de salários", ""}));
}

// ---- The statement's own cases.

// The lines of a month: a title always (bold), a line only with a positive
// base, tax or rate, each shown only when positive; with pDetalhar a line
// of TIPO 3 in its detailed band.
TEST_F(Demonstrativo, LinhasDoMes) {
    Fechado(1, "2025-03-01", "2025-03-31");
    MesesAntes(1, 12);
    Linha(1, "2025-03-01", 1, 2620, 1, "Titulo", 0, 0, 0);
    Linha(1, "2025-03-01", 2, 100, 1, "Negativa", -5, 0, -1);
    Linha(1, "2025-03-01", 3, 100, 1, "Base", 1234.5, 0, 0);
    Linha(1, "2025-03-01", 4, 100, 3, "Detalhe", 0, 12.5, 0);
    Linha(1, "2025-03-01", 5, 100, 1, "Aliquota", 0, -3, 2.25);
    Linha(1, "2025-03-01", 6, 2760, 3, "Outro titulo", 5, 5, 5);
    const std::pair<const char*, std::vector<std::string>> casos[] = {
        {"0", {"P", "M:Março", "L:1 - Titulo|||", "L:3 - Base|1.234,50||", "L:4 - Detalhe||12,50|",
               "L:5 - Aliquota|||2,2500", "L:6 - Outro titulo|||"}},
        {"1", {"P", "M:Março", "L:1 - Titulo|||", "L:3 - Base|1.234,50||", "D:4 - Detalhe||12,50|",
               "L:5 - Aliquota|||2,2500", "D:6 - Outro titulo|||"}},
    };
    for (const auto& [detalhar, esperado] : casos) {
        SCOPED_TRACE(detalhar);
        // A range of one month: no separator after it.
        const TResultado r =
            Rodar({{"pCompetInicial", "01/03/2025"}, {"pCompetFinal", "31/03/2025"}, {"pDetalhar", detalhar}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Impresso(r, true), esperado);
        EXPECT_EQ(MesesAnteriores(r).size(), 6u);
    }
}

// Closed April to June in a January to December range: those three months,
// then July heads the end, since it is not after the final competence; a
// month's table shorter than twelve repeats its last row.
TEST_F(Demonstrativo, MesesFechadosDoAno) {
    for (const char* m : {"2025-04-01", "2025-05-01", "2025-06-01"}) {
        Fechado(1, m, std::string(m).substr(0, 8) + "28");
        Linha(1, m, 1, 0, 1, "Linha", 1, 1, 1);
    }
    MesesAntes(1, 10, 4);
    const TResultado r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Impresso(r), (std::vector<std::string>{"P", "M:Abril", "L", "-", "M:Maio", "L", "-", "M:Junho", "L",
                                                     "-", "M:Julho"}));
    EXPECT_EQ(MesesAnteriores(r)[2], "M9|M10|M10|M10|900,00|1.000,00|1.000,00|1.000,00");
}

}  // namespace
