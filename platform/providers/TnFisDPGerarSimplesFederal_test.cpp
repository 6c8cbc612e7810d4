// The federal Simples stand-in: the company's lines of the months asked,
// each value added up over them and each month's in a column of its own, the
// heading rows without SEQ or value, the detailed lines only when asked, the
// lines in the order of their classification, and a run without a
// competence refused.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Exception.h"
#include "Nutildb.h"
#include "Nutilform.h"
#include "Schema.h"
#include "TnDMPowerParam.h"
#include "testing/BancoTemporario.h"

namespace {

const char* const kFixture = R"SQL(
INSERT INTO DP_FISDPGERARSIMPLESFEDERAL (CODIGOEMPRESA, COMPETENCIA, ORDEM, SEQ, DESCRICAO, VALOR, DETALHADO) VALUES
  (1, '2025-01-01', 1, NULL, 'Receita bruta', NULL, 0),
  (1, '2025-01-01', 2, '01', 'Receita do mês', 1000.10, 0),
  (1, '2025-01-01', 3, '02', 'Vendas à vista', 600, 1),
  (1, '2025-01-01', 4, '03', 'Simples a recolher', 54.01, 0),
  (1, '2025-02-01', 1, NULL, 'Receita bruta', NULL, 0),
  (1, '2025-02-01', 2, '01', 'Receita do mês', 2000.20, 0),
  (1, '2025-02-01', 4, '03', 'Simples a recolher', 108.02, 0),
  (1, '2025-04-01', 2, '01', 'Receita do mês', 9999, 0),
  (2, '2025-01-01', 2, '01', 'Receita do mês', 7777, 0);
)SQL";

TEST(SimplesFederal, LinhasDosMesesDaEmpresa) {
    nrwteste::TBancoTemporario banco{Schema::Ddl() + kFixture};
    std::unique_ptr<TnDMPowerParam> dm = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPGerarSimplesFederal");
    TnClientDataSet* dados = dm->Tabela("cdsDados");
    EXPECT_TRUE(dados->IsEmpty());  // before a run: the fields, no rows
    EXPECT_NE(dados->FindField("VALOR"), nullptr);
    struct Caso {
        const char* nome;
        const char* ini;
        const char* fim;
        const char* detalhar;
        std::vector<std::string> linhas;
    };
    const Caso casos[] = {
        {"um mês", "01/02/2025", "28/02/2025", "0",
         {"(nulo)|Receita bruta|(nulo)", "01|Receita do mês|2000,2", "03|Simples a recolher|108,02"}},
        {"dois meses, do dia 15", "15/01/2025", "28/02/2025", "0",
         {"(nulo)|Receita bruta|(nulo)", "01|Receita do mês|3000,3", "03|Simples a recolher|162,03"}},
        {"detalhado", "01/01/2025", "31/01/2025", "1",
         {"(nulo)|Receita bruta|(nulo)", "01|Receita do mês|1000,1", "02|Vendas à vista|600",
          "03|Simples a recolher|54,01"}},
        {"sem linhas", "01/03/2025", "31/03/2025", "1", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto* p = dm->Params();
        p->Param("pCodigoEmpresa")->SetValue("1");
        p->Param("pCompetenciaIni")->SetValue(c.ini);
        p->Param("pCompetenciaFim")->SetValue(c.fim);
        p->Param("pDetalhar")->SetValue(c.detalhar);
        p->Param("pOcultar")->SetAsInteger(1);
        dm->Executar();
        std::vector<std::string> linhas;
        const auto texto = [&](const char* campo) {
            TField* f = dados->FieldByName(campo);
            return f->IsNull() ? std::string("(nulo)") : f->AsString();
        };
        for (dados->First(); !dados->Eof(); dados->Next())
            linhas.push_back(texto("SEQ") + "|" + texto("DESCRICAO") + "|" + texto("VALOR"));
        EXPECT_EQ(linhas, c.linhas);
    }
    dm->Params()->Param("pCompetenciaIni")->SetValue("");
    EXPECT_THROW(dm->Executar(), rtl::Exception);
}

// A column a month of the range after the line's fields (January to April
// here, March without a row: 0), found whatever the case of its name; a
// sub-item stands under its item by its classification (the others by their
// place); the index CLASSIF;CODIGO;DESCRICAO is current, and a copy of the
// table keeps it for its key searches.
TEST(SimplesFederal, MesesEClassificacao) {
    nrwteste::TBancoTemporario banco{Schema::Ddl() + kFixture +
                                     "INSERT INTO DP_FISDPGERARSIMPLESFEDERAL (CODIGOEMPRESA, COMPETENCIA, ORDEM, SEQ, "
                                     "DESCRICAO, VALOR, DETALHADO, CLASSIF, CODIGO, CODIGOESTAB) VALUES "
                                     "(1, '2025-02-01', 9, '01.1', '0001 Matriz - 5.102 Venda', 20, 1, '0002.1', 1, 1);"};
    std::unique_ptr<TnDMPowerParam> dm = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPGerarSimplesFederal");
    auto* p = dm->Params();
    p->Param("pCodigoEmpresa")->SetAsInteger(1);
    p->Param("pCompetenciaIni")->SetAsDate(rtl::EncodeDate(2025, 1, 1));
    p->Param("pCompetenciaFim")->SetAsDate(rtl::EncodeDate(2025, 4, 30));
    p->Param("pDetalhar")->SetAsInteger(1);
    dm->Executar();
    TnClientDataSet* dados = dm->Tabela("cdsDados");
    std::vector<std::string> campos;
    for (int i = 0; i < dados->FieldCount(); ++i)
        campos.push_back(dados->Fields(i)->FieldName() + ":" + dados->Fields(i)->DisplayLabel());
    EXPECT_EQ(campos, (std::vector<std::string>{"SEQ:SEQ", "CLASSIF:CLASSIF", "CODIGO:CODIGO", "DESCRICAO:DESCRICAO",
                                                "CODIGOESTAB:CODIGOESTAB", "VALOR:VALOR", "Jan2025:01/2025",
                                                "Fev2025:02/2025", "Mar2025:03/2025", "Abr2025:04/2025"}));
    EXPECT_EQ(dados->IndexFields(), (std::vector<std::string>{"CLASSIF", "CODIGO", "DESCRICAO"}));
    std::vector<std::string> linhas;
    for (dados->First(); !dados->Eof(); dados->Next())
        linhas.push_back(dados->FieldByName("CLASSIF")->AsString() + "|" + dados->FieldByName("SEQ")->AsString() + "|" +
                         dados->FieldByName("CODIGOESTAB")->AsString() + "|" + dados->FieldByName("JAN2025")->AsString() +
                         "|" + dados->FieldByName("fev2025")->AsString() + "|" +
                         dados->FieldByName("MAR2025")->AsString() + "|" + dados->FieldByName("abr2025")->AsString());
    EXPECT_EQ(linhas, (std::vector<std::string>{"0001|||0|0|0|0", "0002|01||1000,1|2000,2|0|9999",
                                                "0002.1|01.1|1|0|20|0|0", "0003|02||600|0|0|0",
                                                "0004|03||54,01|108,02|0|0"}));
    auto copia = Nutildb::CloneCDS(dados);
    ASSERT_TRUE(copia->FindKey({"0002.1", "1", "0001 Matriz - 5.102 Venda"}));
    copia->Next();
    EXPECT_EQ(copia->FieldByName("SEQ")->AsString(), "02");
}

}  // namespace
