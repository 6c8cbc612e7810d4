// The ISSQN provider: the lines of the assessment with a value column a month
// of the range, each named with its year and labelled with its heading, as
// the ISSQN statement and the service books read them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Nutilform.h"
#include "Schema.h"
#include "TnProvedorTabelas.h"
#include "testing/BancoTemporario.h"

TEST(TnFisDPGerarISSQN, AColumnAMonthUnderTheLinesOfTheEstablishment) {
    nrwteste::TBancoTemporario b(Schema::Ddl());
    // A group title, a line of both months, one of February alone in bold;
    // another establishment's line and a month past the range.
    b.Sql("INSERT INTO DP_FISDPGERARISSQN (CODIGOEMPRESA, CODIGOESTAB, COMPETENCIA, ORDEM, SEQ, DESCRICAO, TIPO, VALOR) "
          "VALUES (1, 33, '2025-01-01', 1, NULL, 'Receitas', 0, NULL), (1, 33, '2025-02-01', 1, NULL, 'Receitas', 0, NULL), "
          "(1, 33, '2025-01-01', 2, '1', 'Serviços', 0, 1000), (1, 33, '2025-02-01', 2, '1', 'Serviços', 0, 1200), "
          "(1, 33, '2025-02-01', 3, '1.1', 'ISS a recolher', 1, 60), (1, 34, '2025-01-01', 2, '1', 'Outra', 0, 9), "
          "(1, 33, '2025-03-01', 2, '1', 'Serviços', 0, 7)");
    std::unique_ptr<TnProvedorTabelas> p = Nutilform::CriarDMNovoComo<TnProvedorTabelas>("TnFisDPGerarISSQN");
    p->Params()->Param("pCodigoEmpresa")->SetValue("1");
    p->Params()->Param("pCodigoEstab")->SetValue("33");
    p->Params()->Param("pCompetenciaIni")->SetValue("01/01/2025");
    p->Params()->Param("pCompetenciaFim")->SetValue("28/02/2025");
    p->Executar();
    TnClientDataSet& ds = *p->Tabela("cdsDados");
    std::vector<std::string> colunas, linhas;
    for (int i = 0; i < ds.FieldCount(); ++i) colunas.push_back(ds.Fields(i)->FieldName() + ":" + ds.Fields(i)->DisplayLabel());
    EXPECT_EQ(colunas, (std::vector<std::string>{"SEQ:SEQ", "DESCRICAO:DESCRICAO", "TIPO:TIPO", "Jan2025:01/2025",
                                                 "Fev2025:02/2025"}));
    for (ds.First(); !ds.Eof(); ds.Next()) {
        std::string l = ds.FieldByName("SEQ")->IsNull() ? "(título)" : ds.FieldByName("SEQ")->AsString();
        for (int i = 1; i < ds.FieldCount(); ++i)
            l += "|" + (ds.Fields(i)->IsNull() ? std::string("-") : ds.Fields(i)->AsString());
        linhas.push_back(l);
    }
    EXPECT_EQ(linhas, (std::vector<std::string>{"(título)|Receitas|0|-|-", "1|Serviços|0|1000|1200",
                                                "1.1|ISS a recolher|1|-|60"}));
}
