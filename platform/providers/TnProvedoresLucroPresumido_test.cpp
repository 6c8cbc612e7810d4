// The presumed-profit statement's provider: its lines with a column a month
// of the range whose name holds the year, each labelled and shown, also where
// the tax has no line that month (a quarterly tax), so that every tax of a
// run has the same columns.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Nutilform.h"
#include "Schema.h"
#include "TnProvedorTabelas.h"
#include "testing/BancoTemporario.h"

namespace {

TEST(TnFisDPGerarLucroPresumido, UmaColunaVisivelPorMesDoIntervalo) {
    nrwteste::TBancoTemporario b(Schema::Ddl());
    // The IRPJ of the first quarter in March; the PIS every month.
    b.Sql("INSERT INTO DP_FISDPGERARLUCROPRESUMIDO (CODIGOEMPRESA, TIPOIMPOSTO, COMPETENCIA, ORDEM, SEQ, DESCRICAO, "
          "TIPO, VALOR) VALUES (4, 3, '2025-03-01', 1, NULL, 'Base', 1, NULL), (4, 3, '2025-03-01', 2, '01', "
          "'Receita', 0, 300), (4, 1, '2025-01-01', 1, '01', 'Receita', 0, 10), (4, 1, '2025-02-01', 1, '01', "
          "'Receita', 0, 20), (4, 1, '2025-03-01', 1, '01', 'Receita', 0, 30)");
    std::unique_ptr<TnProvedorTabelas> p = Nutilform::CriarDMNovoComo<TnProvedorTabelas>("TnFisDPGerarLucroPresumido");
    struct Caso {
        int imposto;
        std::vector<std::string> colunas;  // name:label, "(oculta)" when hidden
        std::size_t linhas;
    };
    const std::vector<std::string> meses = {"SEQ:SEQ",         "DESCRICAO:DESCRICAO", "TIPO:TIPO",
                                            "Jan2025:01/2025", "Fev2025:02/2025",     "Mar2025:03/2025"};
    const Caso casos[] = {{3, meses, 2}, {1, meses, 1}, {4, meses, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.imposto);
        p->Params()->Param("pCodigoEmpresa")->SetValue("4");
        p->Params()->Param("pTipoImposto")->SetAsInteger(c.imposto);
        p->Params()->Param("pCompetenciaIni")->SetValue("01/01/2025");
        p->Params()->Param("pCompetenciaFim")->SetValue("31/03/2025");
        p->Executar();
        TnClientDataSet& ds = *p->Tabela("cdsDados");
        std::vector<std::string> colunas;
        for (int i = 0; i < ds.FieldCount(); ++i)
            colunas.push_back(ds.Fields(i)->FieldName() + ":" + ds.Fields(i)->DisplayLabel() +
                              (ds.Fields(i)->Visible() ? "" : " (oculta)"));
        EXPECT_EQ(colunas, c.colunas);
        EXPECT_EQ(static_cast<std::size_t>(ds.RecordCount()), c.linhas);
    }
}

}  // namespace
