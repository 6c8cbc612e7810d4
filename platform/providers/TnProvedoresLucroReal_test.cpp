// The real-profit providers: the DACON fichas with their month groups, the
// EFD Contribuições of a month and establishment, the ECF blocks with their
// period columns; every table there after every run.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Nutil.h"
#include "Nutilform.h"
#include "Schema.h"
#include "TnProvedorTabelas.h"
#include "nDMConexao.h"
#include "testing/BancoTemporario.h"
#include "testing/CaminhoTemporario.h"

namespace {

using Provedor = std::unique_ptr<TnProvedorTabelas>;

// Sets the parameters as text and does not run the provider, so a test can still change them and
// decides itself when to call Executar.
Provedor Criar(const std::string& classe, std::initializer_list<std::pair<const char*, const char*>> params) {
    Provedor p = Nutilform::CriarDMNovoComo<TnProvedorTabelas>(classe);
    for (auto [nome, valor] : params) p->Params()->Param(nome)->SetValue(valor);
    return p;
}

// The fields, a group as its name and its columns' "Grupo[Grupo.A,Grupo.B]".
std::vector<std::string> Colunas(TnClientDataSet& ds) {
    // FieldCount counts a group once, its columns hanging below it in Filhos. For children A and B
    // the inner loop adds "[A" and then ",B]"; a field without children keeps its plain name.
    std::vector<std::string> c;
    for (int i = 0; i < ds.FieldCount(); ++i) {
        const TField* f = ds.Fields(i);
        std::string nome = f->FieldName();
        for (std::size_t k = 0; k < f->Filhos().size(); ++k)
            nome += (k ? "," : "[") + f->Filhos()[k]->FieldName() + (k + 1 == f->Filhos().size() ? "]" : "");
        c.push_back(nome);
    }
    return c;
}

// The rows in the cursor's order, the columns' values (a group's in its
// place) joined by "|", Null as "-".
std::vector<std::string> Linhas(TnClientDataSet& ds) {
    // ColunaCount goes over the value columns, so a group adds one value for each of its columns
    // and none for itself. The walk leaves the cursor past the last row: call First before reading
    // a field afterwards.
    std::vector<std::string> linhas;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        std::string l;
        for (int i = 0; i < ds.ColunaCount(); ++i)
            l += (i ? "|" : "") + (ds.Coluna(i)->IsNull() ? std::string("-") : ds.Coluna(i)->AsString());
        linhas.push_back(l);
    }
    return linhas;
}

// Stores one cell of a ficha: a month and a subcolumn of a line. Calls with the same tabela, ordem
// and texto build up one line of the result. An empty sub is for fichas whose months have no
// subcolumns, and seq stays Null unless the ficha is ordered by it.
void MesDACON(nrwteste::TBancoTemporario& b, int empresa, int imposto, const char* tabela, int ordem, const char* texto,
              const char* mes, const char* sub, rtl::Variant valor, rtl::Variant seq = {}) {
    b.Sql("INSERT INTO DP_FISDPGERARLRDACON_MESES (CODIGOEMPRESA, TIPOIMPOSTO, TABELA, ORDEM, SEQ, TIPO, DISCRIMINACAO, "
          "SEQUENCIA, COMPETENCIA, SUBCOLUNA, VALOR) VALUES (:e, :i, :t, :o, :s, 1, :d, '01', :m, :c, :v)",
          {empresa, imposto, tabela, ordem, seq, texto, mes, sub, valor});
}

TEST(TnFisDPGerarLRDACON, MonthGroupsOfTheRangeWithNullWhereAValueIsMissing) {
    nrwteste::TBancoTemporario b(Schema::Ddl());
    // January and February of PIS; March is past the range, the other tax
    // and company are not asked for.
    MesDACON(b, 1, 1, "cdsFicha06A", 1, "Receita bruta", "2025-01-10", "Tributada", 100.0);
    MesDACON(b, 1, 1, "cdsFicha06A", 1, "Receita bruta", "2025-01-10", "NaoTributada", 5.0);
    MesDACON(b, 1, 1, "cdsFicha06A", 1, "Receita bruta", "2025-02-01", "Tributada", 200.0);
    // A cell stored as Null, unlike Exportacao, which has no row at all; both must come out as
    // Null.
    MesDACON(b, 1, 1, "cdsFicha06A", 1, "Receita bruta", "2025-02-01", "NaoTributada", rtl::Variant());
    // The line's only value is in March, so the whole line has to stay out, not appear with empty
    // months.
    MesDACON(b, 1, 1, "cdsFicha06A", 2, "Só em março", "2025-03-01", "Tributada", 9.0);
    MesDACON(b, 1, 2, "cdsFicha06A", 1, "COFINS", "2025-01-10", "Tributada", 7.0);
    MesDACON(b, 2, 1, "cdsFicha06A", 1, "Outra empresa", "2025-01-10", "Tributada", 8.0);
    MesDACON(b, 1, 1, "cdsFicha06B", 1, "Outra ficha", "2025-01-10", "Tributada", 6.0);
    MesDACON(b, 1, 1, "cdsFicha15A", 1, "Contribuição", "2025-02-20", "", 30.0);
    // Ficha 14's rows in the order of their SEQ, each found again by it.
    MesDACON(b, 1, 1, "cdsFicha14", 1, "Terceira", "2025-01-01", "", 1.0, 3);
    // SEQ runs against ORDEM here (3, 1, 2 for 1, 2, 3), so the result shows which of the two
    // decides the order.
    MesDACON(b, 1, 1, "cdsFicha14", 2, "Primeira", "2025-01-01", "", 2.0, 1);
    MesDACON(b, 1, 1, "cdsFicha14", 3, "Segunda", "2025-01-01", "", rtl::Variant(), 2);
    // The range starts on the 15th, yet the January values dated the 10th are expected: the start
    // counts by its month, not its day.
    auto p = Criar("TnFisDPGerarLRDACON", {{"pCodigoEmpresa", "1"},
                                           {"pTipoImposto", "1"},
                                           {"pCompetenciaIni", "15/01/2025"},
                                           {"pCompetenciaFim", "28/02/2025"},
                                           {"pDetalhar", "0"},
                                           {"pOcultar", "1"}});
    p->Executar();
    TnClientDataSet& f06 = *p->Tabela("cdsFicha06A");
    // Exportacao has no value in any row, so its columns can't come from the data. Both months
    // carry the same three subcolumns.
    EXPECT_EQ(Colunas(f06), (std::vector<std::string>{"DISCRIMINACAO", "SEQUENCIA",
                                                      "Jan2025[Jan2025.Tributada,Jan2025.NaoTributada,Jan2025.Exportacao]",
                                                      "Fev2025[Fev2025.Tributada,Fev2025.NaoTributada,Fev2025.Exportacao]"}));
    EXPECT_EQ(f06.FieldByName("Fev2025")->DisplayLabel(), "02/2025");
    // A column inside a group is found by its full dotted name, and its label puts the month's
    // label before its own.
    EXPECT_EQ(f06.FieldByName("Fev2025.Exportacao")->DisplayLabel(), "02/2025 Exportacao");
    // January gives 100, 5 and no Exportacao; February gives 200, the stored Null and no
    // Exportacao.
    EXPECT_EQ(Linhas(f06), (std::vector<std::string>{"Receita bruta|01|100|5|-|200|-|-"}));
    // Linhas left the cursor at the end, so it goes back to the row before the field is read.
    f06.First();
    EXPECT_EQ(f06.FieldByName("Fev2025.Tributada")->AsFloat(), 200.0);
    // Without subcolumns each month is a single value: nothing in January, 30 in February.
    EXPECT_EQ(Linhas(*p->Tabela("cdsFicha15A")), (std::vector<std::string>{"Contribuição|01|-|30"}));

    TnClientDataSet& f14 = *p->Tabela("cdsFicha14");
    EXPECT_EQ(f14.IndexFieldNames(), "SEQ");
    EXPECT_EQ(Linhas(f14), (std::vector<std::string>{"1|1|Primeira|2|-", "2|1|Segunda|-|-", "3|1|Terceira|1|-"}));
    // FindKey searches by the index fields, here SEQ, and moves the cursor to the row found, which
    // the next line reads.
    ASSERT_TRUE(f14.FindKey({2}));
    EXPECT_EQ(f14.FieldByName("DISCRIMINACAO")->AsString(), "Segunda");

    // A ficha no row fills is there after the run, with its columns.
    p->Params()->Param("pTipoImposto")->SetValue("2");
    // The same provider runs again with only the tax changed, so rows of the first run must give
    // way while the month columns stay.
    p->Executar();
    EXPECT_EQ(Linhas(*p->Tabela("cdsFicha06A")), (std::vector<std::string>{"COFINS|01|7|-|-|-|-|-"}));
    // No row of this test belongs to ficha 15B, so its month groups have to come from the range
    // and not from the rows.
    EXPECT_NE(p->Tabela("cdsFicha15B")->FindField("Fev2025.Cumulativo"), nullptr);
    for (const auto& t : p->Declaracao().Tabelas) {
        SCOPED_TRACE(t.Componente);
        EXPECT_TRUE(p->Tabela(t.Componente)->Active());
        // The other tax has a row in ficha 06A alone, so the rest must be empty, ficha 14
        // included, which had three rows a moment ago.
        if (t.Componente != "cdsFicha06A") {
            EXPECT_TRUE(p->Tabela(t.Componente)->IsEmpty());
        }
    }
}

// The line fichas: the rows of the component in their order; the withheld
// amounts, whose nature field lists the natures of a retention.
TEST(TnFisDPGerarLRDACON, LineTablesAndTheNaturesOfTheWithheldAmounts) {
    nrwteste::TBancoTemporario b(Schema::Ddl());
    // ORDEM 2 is stored before 1 to show the sorting. PERIODO is only text to display: the range
    // goes by COMPETENCIA, so lines of 01/2025 and 02/2025 belong to March, and the line of
    // competence April stays out.
    b.Sql("INSERT INTO DP_FISDPGERARLRDACON_LINHAS (TABELA, CODIGOEMPRESA, TIPOIMPOSTO, COMPETENCIA, ORDEM, PERIODO, ORIGEM, "
          "TIPOCRED, VALORCRED, CREDITO) VALUES ('cdsFicha13', 1, 1, '2025-03-01', 2, '02/2025', 'Mercado interno', "
          "'Básico', 10, NULL), ('cdsFicha13', 1, 1, '2025-03-01', 1, '01/2025', 'Importação', 'Básico', 20, NULL), "
          "('cdsFicha11', 1, 1, '2025-03-01', 1, '01/2025', 'Importação', 'Básico', NULL, 99), "
          "('cdsFicha13', 1, 1, '2025-04-01', 1, '03/2025', 'Importação', 'Básico', 30, NULL)");
    b.Sql("INSERT INTO DP_FISDPGERARLRDACON_RETIDOS (CODIGOEMPRESA, TIPOIMPOSTO, COMPETENCIA, ORDEM, DATALCTOFIS, INDNATRET, "
          "PRRECRET, TIPODEBITO, VLRETAPU, VLRETDED, VLRETPER, VLRETDCOMP, SLDRET) VALUES "
          "(1, 1, '2025-03-10', 1, '10/03/2025', '03', '03/2025', 'Contribuição', 50, 20, 0, 0, 30)");
    auto p = Criar("TnFisDPGerarLRDACON", {{"pCodigoEmpresa", "1"},
                                           {"pTipoImposto", "1"},
                                           {"pCompetenciaIni", "01/03/2025"},
                                           {"pCompetenciaFim", "31/03/2025"}});
    p->Executar();
    EXPECT_EQ(Linhas(*p->Tabela("cdsFicha13")),
              (std::vector<std::string>{"01/2025|Importação|Básico|20", "02/2025|Mercado interno|Básico|10"}));
    // Ficha 11 shows the credit before the credit's value, hence 99 and then Null; ficha 13 above
    // has no credit column.
    EXPECT_EQ(Linhas(*p->Tabela("cdsFicha11")), (std::vector<std::string>{"01/2025|Importação|Básico|99|-"}));
    TnClientDataSet& retidos = *p->Tabela("cdsRetidosNaFonte");
    EXPECT_EQ(Linhas(retidos), (std::vector<std::string>{"10/03/2025|03|03/2025|Contribuição|50|20|0|0|30"}));
    // The field's definition holds lines of the form text=code. Values looks a code up by its
    // text, and "03" is the one the row above carries.
    const rtl::TStringList& naturezas = Nutil::PegarDefinicao(retidos.FieldByName("IndNatRet")).Valores;
    // A lower bound, so that a nature added to the list does not break the test.
    EXPECT_GE(naturezas.Count(), 3);
    EXPECT_EQ(naturezas[0], "Retenção por órgãos públicos=01");
    EXPECT_EQ(naturezas.Values("Retenção por pessoas jurídicas de direito privado"), "03");
}

// The EFD of the company outside participation accounts ('') is not that of
// establishment 5, and the other way round; CST rows by code, then line.
TEST(TnFisDPGerarEFDContribuicoes, AnEmptyEstablishmentStillFilters) {
    nrwteste::TBancoTemporario b(Schema::Ddl());
    // The amounts are stored as texts already formatted, and must come out letter for letter. The
    // rows differ by establishment and month, so a filter left off would show as an extra line.
    b.Sql("INSERT INTO DP_FISDPGERAREFDCONTRIB (TABELA, CODIGOEMPRESA, CODIGOESTABSCP, COMPETENCIA, ORDEM, TIPOREG, "
          "DESCRICAO, VALORPIS, VALORCOFINS) VALUES ('cdsConsContrib', 1, '', '2025-02-01', 1, 1, 'Contribuição', "
          "'12.345,67', '56.789,01'), ('cdsConsContrib', 1, '5', '2025-02-01', 1, 2, 'Da SCP', '1,00', '2,00'), "
          "('cdsConsContrib', 1, '', '2025-03-01', 1, 2, 'Março', '3,00', '4,00')");
    b.Sql("INSERT INTO DP_FISDPGERAREFDCONTRIB (TABELA, CODIGOEMPRESA, COMPETENCIA, ORDEM, CODIGOCST, RECEITA, BASECALCULO, "
          "VALORCONTRIB) VALUES ('cdsTotalCSTSaiPIS', 1, '2025-02-01', 1, '50', 10, 10, 1), "
          "('cdsTotalCSTSaiPIS', 1, '2025-02-01', 3, '01', 30, 30, 3), ('cdsTotalCSTSaiPIS', 1, '2025-02-01', 2, '01', 20, 20, 2)");
    struct Caso {
        const char* estab;
        std::vector<std::string> consolidacao, cst;
    } casos[] = {{"", {"1|Contribuição|12.345,67|56.789,01"}, {"01|20|20|2", "01|30|30|3", "50|10|10|1"}},
                 {"5", {"2|Da SCP|1,00|2,00"}, {}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.estab);
        // A single date picks the month: the 10th of February finds rows dated the 1st, and the
        // March row stays out.
        auto p = Criar("TnFisDPGerarEFDContribuicoes",
                       {{"pCompetenciaIni", "10/02/2025"}, {"pCodigoEmpresa", "1"}, {"pCodigoEstabSCP", c.estab}});
        p->Executar();
        EXPECT_EQ(Linhas(*p->Tabela("cdsConsContrib")), c.consolidacao);
        EXPECT_EQ(Linhas(*p->Tabela("cdsTotalCSTSaiPIS")), c.cst);
        // Tables without rows must still be open after the run, not just missing their data.
        for (const char* t : {"cdsProporcao", "cdsCredApuRel", "cdsTotalCSTEntPIS", "cdsTotalCSTSaiCOFINS", "cdsTotalCSTEntCOFINS"})
            EXPECT_TRUE(p->Tabela(t)->Active() && p->Tabela(t)->IsEmpty()) << t;
    }
}

// A monthly company's block has a column a month of the range; a quarterly
// one's a column for the quarter, whatever day of it the value sits on, also
// when the range starts inside the quarter.
TEST(TnFisDPGerarECFLucroReal, PeriodColumnsByTheRowsPeriodicity) {
    nrwteste::TBancoTemporario b(Schema::Ddl());
    // Company 1 has rows of periodicity 1, by month, and company 2 of periodicity 2, by quarter.
    // The quarterly values sit on 10 January and 31 March to show that both land in the same
    // column.
    b.Sql("INSERT INTO DP_FISDPGERARECF (BLOCO, CODIGOEMPRESA, COMPETENCIA, PERIODICIDADE, ORDEM, CODIGOLANCAMENTO, DESCRICAO, "
          "TIPOREG, VALOR) VALUES "
          "('cdsM300', 1, '2025-01-01', 1, 1, '1', 'Lucro líquido', 'A', 10), "
          "('cdsM300', 1, '2025-02-01', 1, 1, '1', 'Lucro líquido', 'A', 20), "
          "('cdsM300', 1, '2025-03-01', 1, 2, '2', 'Adições', 'A', 5), "
          "('cdsM300', 1, '2025-01-01', 1, 3, '3', 'Só em janeiro', 'A', 1), "
          "('cdsN620', 2, '2025-01-10', 2, 1, '1', 'Base de cálculo', 'E', 300), "
          "('cdsN620', 2, '2025-03-31', 2, 2, '2', 'IRPJ devido', 'E', NULL)");
    // With a range from 15/02 to 31/03, the monthly block loses January, and with it the line that
    // has a value only there, but keeps February's value of the 1st. The quarterly block still
    // shows the 300 of 10 January under 1T2025, since the range reaches into that quarter.
    struct Caso {
        const char* empresa;
        const char* bloco;
        std::vector<std::string> colunas, linhas;
    } casos[] = {{"1",
                  "cdsM300",
                  {"CODIGOLANCAMENTO", "DESCRICAO", "TipoReg", "Fev2025", "Mar2025"},
                  {"1|Lucro líquido|A|20|-", "2|Adições|A|-|5"}},
                 {"2",
                  "cdsN620",
                  {"CODIGOLANCAMENTO", "DESCRICAO", "TipoReg", "1T2025"},
                  {"1|Base de cálculo|E|300", "2|IRPJ devido|E|-"}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.bloco);
        auto p = Criar("TnFisDPGerarECFLucroReal", {{"pCompetenciaInicial", "15/02/2025"},
                                                    {"pCompetenciaFinal", "31/03/2025"},
                                                    {"pCodigoEmpresa", c.empresa},
                                                    {"pCodigoEstabSCP", ""},
                                                    {"pTipoImposto", "0"}});
        p->Executar();
        TnClientDataSet& ds = *p->Tabela(c.bloco);
        EXPECT_EQ(Colunas(ds), c.colunas);
        EXPECT_EQ(Linhas(ds), c.linhas);
        // Each company has rows in one block only, so the other five must be empty. The
        // std::string makes the comparison one of text and not of pointers.
        for (const char* t : {"cdsM300", "cdsM350", "cdsN620", "cdsN630", "cdsN660", "cdsN670"})
            if (t != std::string(c.bloco)) {
                EXPECT_TRUE(p->Tabela(t)->IsEmpty()) << t;
            }
    }
    // The other forms' providers serve their own blocks.
    for (auto [classe, bloco] : {std::pair{"TnFisDPGerarECFLucroPres", "cdsP500"}, {"TnFisDPGerarECFImunesIsentas", "cdsU182"}}) {
        // The database holds no rows for these blocks; what counts is that the provider knows the
        // table and the run goes through.
        auto p = Criar(classe, {{"pCompetenciaInicial", "01/01/2025"}, {"pCompetenciaFinal", "31/03/2025"}, {"pCodigoEmpresa", "1"}});
        p->Executar();
        EXPECT_TRUE(p->Tabela(bloco)->IsEmpty()) << classe;
    }
}

}  // namespace

namespace {

// The demo's real profit of company 1, January to March 2025, through the
// providers: every DACON table of both taxes, every EFD table each month and
// the six real-profit ECF blocks of the first quarter have rows; ficha 14 is
// two blocks of 13, the second without a value; the withheld natures are all
// in the list.
TEST(ProvedoresLucroRealDemo, TheDemoQuarterFillsEveryTable) {
    auto arquivo = nrwteste::CaminhoTemporario("demo-lucro-real.db");
    // CopiarBancoDemo answers with an empty text when the copy worked. Otherwise the test stops
    // here, before the shared connection is changed.
    ASSERT_EQ(nrwteste::CopiarBancoDemo(arquivo), "");
    TnDMConexao dm(std::make_unique<TnConexaoSQLite>(arquivo));
    TnDMConexao* anterior = nDMConexao;
    // Criar hands the providers no connection, so the demo copy is put in the shared pointer
    // before the first one is created.
    nDMConexao = &dm;
    for (const char* imposto : {"1", "2"}) {
        SCOPED_TRACE(imposto);
        auto p = Criar("TnFisDPGerarLRDACON", {{"pCodigoEmpresa", "1"},
                                               {"pTipoImposto", imposto},
                                               {"pCompetenciaIni", "01/01/2025"},
                                               {"pCompetenciaFim", "31/03/2025"}});
        p->Executar();
        for (const auto& t : p->Declaracao().Tabelas) EXPECT_FALSE(p->Tabela(t.Componente)->IsEmpty()) << t.Componente;
        TnClientDataSet& f14 = *p->Tabela("cdsFicha14");
        // The count is settled first because the next loop turns SEQ into an index of a
        // two-element array.
        ASSERT_EQ(f14.RecordCount(), 26);
        int comValor[2] = {0, 0};
        // SEQ 1 to 13 falls in block 0 and 14 to 26 in block 1: (13 - 1) / 13 is 0, (14 - 1) / 13
        // is 1. March tells whether a line has a value.
        for (f14.First(); !f14.Eof(); f14.Next())
            if (!f14.FieldByName("Mar2025")->IsNull()) ++comValor[(f14.FieldByName("SEQ")->AsInteger() - 1) / 13];
        EXPECT_GT(comValor[0], 0);
        EXPECT_EQ(comValor[1], 0);
        TnClientDataSet& retidos = *p->Tabela("cdsRetidosNaFonte");
        std::set<std::string> naturezas;
        // Keeps the code after the first "=" of each line, so "Retenção por órgãos públicos=01"
        // gives "01".
        for (const auto& l : Nutil::PegarDefinicao(retidos.FieldByName("IndNatRet")).Valores.Items())
            naturezas.insert(l.substr(l.find('=') + 1));
        for (retidos.First(); !retidos.Eof(); retidos.Next())
            EXPECT_TRUE(naturezas.count(retidos.FieldByName("IndNatRet")->AsString()));
    }
    // This provider serves one month per run, so the quarter takes three.
    for (const char* mes : {"01/01/2025", "01/02/2025", "01/03/2025"}) {
        auto p = Criar("TnFisDPGerarEFDContribuicoes",
                       {{"pCompetenciaIni", mes}, {"pCodigoEmpresa", "1"}, {"pCodigoEstabSCP", ""}});
        p->Executar();
        for (const auto& t : p->Declaracao().Tabelas) EXPECT_FALSE(p->Tabela(t.Componente)->IsEmpty()) << mes << t.Componente;
    }
    auto ecf = Criar("TnFisDPGerarECFLucroReal", {{"pCompetenciaInicial", "01/01/2025"},
                                                  {"pCompetenciaFinal", "31/03/2025"},
                                                  {"pCodigoEmpresa", "1"},
                                                  {"pCodigoEstabSCP", ""}});
    ecf->Executar();
    for (const auto& t : ecf->Declaracao().Tabelas) {
        TnClientDataSet& ds = *ecf->Tabela(t.Componente);
        EXPECT_FALSE(ds.IsEmpty()) << t.Componente;
        // The quarter's column must be there in every block, so the demo's company 1 has to be
        // quarterly in all six: monthly rows would give a column for each month instead.
        EXPECT_NE(ds.FindField("1T2025"), nullptr) << t.Componente;
    }
    nDMConexao = anterior;
}

}  // namespace
