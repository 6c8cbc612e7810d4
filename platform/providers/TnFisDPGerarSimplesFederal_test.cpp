// The federal Simples stand-in: the company's lines of the months asked,
// each value added up over them, the heading rows without SEQ or value, the
// detailed lines only when asked, and a run without a competence refused.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Exception.h"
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

}  // namespace
