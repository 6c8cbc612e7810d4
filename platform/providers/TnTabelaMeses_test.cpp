// The month table of the month-by-month statements' providers: a line per
// operation and text in the order the lines first come, a column a month of
// the range labelled with its month, 0 where a month lacks the line, after
// the line's code and its value over the range.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Nutildb.h"
#include "Nutilform.h"
#include "Schema.h"
#include "TnDMPowerParam.h"
#include "testing/BancoTemporario.h"

namespace {

TEST(TabelaMeses, ALineAMonthLacksKeepsItsPlaceAndTheOthersTheirValues) {
    nrwteste::TBancoTemporario b(Schema::Ddl());
    // February has the three lines; March lacks "Outros débitos", so its
    // credits stand one row higher.
    struct {
        const char* mes;
        int seq, operacao;
        const char* texto;
        double valor;
    } linhas[] = {{"2025-02-01", 1, 0, "DÉBITOS", 0},    {"2025-02-01", 2, 100, "Saídas", 20},
                  {"2025-02-01", 3, 105, "Outros débitos", 7}, {"2025-02-01", 4, 200, "Entradas", 2},
                  {"2025-03-01", 1, 0, "DÉBITOS", 0},    {"2025-03-01", 2, 100, "Saídas", 30},
                  {"2025-03-01", 3, 200, "Entradas", 3}};
    for (const auto& l : linhas)
        b.Sql("INSERT INTO DP_FISDPGERARICMS (CLASSE, CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, CODIGOOPERACAO, "
              "DESCRICAO, VALOR) VALUES ('TnFisDPGerarICMSPR', 1, 1, :p, :q, :c, :d, :v)",
              {l.mes, l.seq, l.operacao, l.texto, l.operacao ? rtl::Variant(l.valor) : rtl::Variant()});
    auto dm = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPGerarICMSPR");
    for (auto [p, v] : {std::pair{"pCompetenciaIni", "15/02/2025"}, {"pCompetenciaFim", "30/04/2025"},
                        {"pCodigoEmpresa", "1"}, {"pCodigoEstab", "1"}})
        dm->Params()->Param(p)->SetValue(v);
    dm->Executar();
    TnClientDataSet* ds = Nutildb::CDS(dm->FindComponent("cdsDados"));
    std::vector<std::string> colunas;
    for (int i = 0; i < ds->FieldCount(); ++i) colunas.push_back(ds->Fields(i)->DisplayLabel());
    EXPECT_EQ(colunas, (std::vector<std::string>{"Seq", "Descricao", "CODIGO", "VALOR", "02/2025", "03/2025", "04/2025"}));
    std::vector<std::string> tabela;
    for (ds->First(); !ds->Eof(); ds->Next()) {
        std::string l = ds->FieldByName("Seq")->IsNull() ? "-" : ds->FieldByName("Seq")->AsString();
        for (int i = 1; i < ds->FieldCount(); ++i) l += "|" + ds->Fields(i)->AsString();
        tabela.push_back(l);
    }
    EXPECT_EQ(tabela, (std::vector<std::string>{"-|DÉBITOS|0|0|0|0|0", "1|Saídas|100|50|20|30|0",
                                                "2|Outros débitos|105|7|7|0|0", "3|Entradas|200|5|2|3|0"}));
}

// The ICMS sub-periods assessed: a month split in ten days or fortnights
// has a hidden column a sub-period after the months, its kind first, with
// the line's value of its code (0 without one); a month assessed whole, or
// another establishment's periods, add none.
TEST(TabelaMeses, SubPeriodsOfTheICMSCloseTheTableHidden) {
    nrwteste::TBancoTemporario b(Schema::Ddl());
    for (const char* mes : {"2025-02-01", "2025-03-01"})
        b.Sql("INSERT INTO DP_FISDPGERARICMS (CLASSE, CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, CODIGOOPERACAO, "
              "DESCRICAO, VALOR) VALUES ('TnFisDPGerarICMSOutrosEstados', 1, 1, :p, 1, 0, 'SALDOS', NULL), "
              "('TnFisDPGerarICMSOutrosEstados', 1, 1, :p, 2, 1701, 'A recolher', 90)",
              {mes});
    b.Sql("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) VALUES "
          "(1, 1, 1, '2025-02-01', '2025-02-28'), (1, 1, 1, '2025-03-01', '2025-03-15'), "
          "(1, 1, 1, '2025-03-16', '2025-03-31'), (1, 1, 10, '2025-02-01', '2025-02-10'), "
          "(1, 2, 1, '2025-02-11', '2025-02-20');"
          "INSERT INTO DP_FISDPGERARICMS_PERIODO (CLASSE, CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, CODIGOOPERACAO, "
          "VALOR) VALUES ('TnFisDPGerarICMSOutrosEstados', 1, 1, '2025-03-16', 1701, 55), "
          "('TnFisDPGerarICMSPR', 1, 1, '2025-03-01', 1701, 99)");
    auto dm = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPGerarICMSOutrosEstados");
    for (auto [p, v] : {std::pair{"pCompetenciaIni", "01/02/2025"}, {"pCompetenciaFim", "31/03/2025"},
                        {"pCodigoEmpresa", "1"}, {"pCodigoEstab", "1"}})
        dm->Params()->Param(p)->SetValue(v);
    dm->Executar();
    TnClientDataSet* ds = Nutildb::CDS(dm->FindComponent("cdsDados"));
    std::vector<std::string> colunas;
    for (int i = 0; i < ds->FieldCount(); ++i)
        colunas.push_back(ds->Fields(i)->FieldName() + "=" + ds->Fields(i)->DisplayLabel() +
                          (ds->Fields(i)->Visible() ? "" : " (oculta)"));
    EXPECT_EQ(colunas, (std::vector<std::string>{"Seq=Seq", "Descricao=Descricao", "CODIGO=CODIGO", "VALOR=VALOR",
                                                 "Valor202502=02/2025", "Valor202503=03/2025",
                                                 "Qui1Mar2025=1ª Qui. Mar2025 (oculta)",
                                                 "Qui2Mar2025=2ª Qui. Mar2025 (oculta)"}));
    std::vector<std::string> tabela;
    for (ds->First(); !ds->Eof(); ds->Next()) {
        std::string l = ds->FieldByName("Seq")->IsNull() ? "-" : ds->FieldByName("Seq")->AsString();
        for (int i = 1; i < ds->FieldCount(); ++i) l += "|" + ds->Fields(i)->AsString();
        tabela.push_back(l);
    }
    EXPECT_EQ(tabela, (std::vector<std::string>{"-|SALDOS|0|0|0|0|0|0", "1|A recolher|1701|180|90|90|0|55"}));
}

// The tax-substitution lines: a row a line of a state in the books' order,
// a column a month of the range for the statement, and the period's value
// last, where the books read it.
TEST(TabelaMeses, TaxSubstitutionServesTheMonthsAndThePeriodLast) {
    nrwteste::TBancoTemporario b(Schema::Ddl());
    struct {
        const char* mes;
        const char* uf;
        int seq, tipo;
        double valor;
    } linhas[] = {{"2025-01-01", "SP", 1, 0, 10}, {"2025-01-01", "SP", 2, 1, 99}, {"2025-02-01", "SP", 1, 0, 20},
                  {"2025-02-01", "MG", 1, 0, 5},  {"2025-04-01", "SP", 1, 0, 70}};
    for (const auto& l : linhas)
        b.Sql("INSERT INTO DP_FISDPGERARSUBTRIBUT (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SIGLAESTADO, SEQ, DESCR, VALOR, "
              "TIPOREGISTRO) VALUES (1, 1, :p, :u, :q, 'Linha', :v, :t)",
              {l.mes, l.uf, l.seq, l.valor, l.tipo});
    auto dm = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPGerarSubTribut");
    for (auto [p, v] : {std::pair{"pDataInicial", "01/01/2025"}, {"pDataFinal", "28/02/2025"}, {"pCodigoEmpresa", "1"},
                        {"pCodigoEstab", "1"}})
        dm->Params()->Param(p)->SetValue(v);
    dm->Executar();
    TnClientDataSet* ds = Nutildb::CDS(dm->FindComponent("cdsDados"));
    std::vector<std::string> colunas;
    for (int i = 0; i < ds->FieldCount(); ++i) colunas.push_back(ds->Fields(i)->FieldName() + "=" + ds->Fields(i)->DisplayLabel());
    EXPECT_EQ(colunas, (std::vector<std::string>{"SIGLAESTADO=SIGLAESTADO", "SEQ=SEQ", "ORDEM=ORDEM", "Descr=Descr",
                                                 "TipoRegistro=TipoRegistro", "CODIGO=CODIGO", "VALOR202501=01/2025",
                                                 "VALOR202502=02/2025", "VALOR=VALOR"}));
    std::vector<std::string> tabela;
    for (ds->First(); !ds->Eof(); ds->Next()) {
        std::string l = ds->Fields(0)->AsString();
        for (int i = 1; i < ds->FieldCount(); ++i) l += "|" + ds->Fields(i)->AsString();
        tabela.push_back(l);
    }
    EXPECT_EQ(tabela, (std::vector<std::string>{"MG|1|1|Linha|0||0|5|5", "SP|1|1|Linha|0||10|20|30", "SP|2|2|Linha|1||99|0|99"}));
}

}  // namespace
