#include "TnProvedorTabelas.h"

#include <gtest/gtest.h>

#include "Exception.h"
#include "Nutilform.h"
#include "nDMConexao.h"
#include "testing/BancoTemporario.h"

namespace {
const TnDeclaracaoProvedor kTeste{
    "TnFisDPTesteTabelas",
    {{"pCodigoEmpresa", TnpqTipoParam::Inteiro, "CODIGOEMPRESA", TnFiltroParam::Igual, true},
     {"pCodigoEstab", TnpqTipoParam::Texto, "CODIGOESTAB", TnFiltroParam::Lista},
     {"pDataInicial", TnpqTipoParam::Data, "DATA", TnFiltroParam::APartirDe},
     {"pDataFinal", TnpqTipoParam::Data, "DATA", TnFiltroParam::Ate},
     {"pDetalhar", TnpqTipoParam::Inteiro, "", TnFiltroParam::Nenhum}},
    {{"cdsDados", "DP_TESTE_DADOS",
      {{"CODIGOEMPRESA", TFieldType::ftInteger}, {"CODIGOESTAB", TFieldType::ftInteger}, {"DATA", TFieldType::ftDate},
       {"VALOR", TFieldType::ftFloat}},
      "CODIGOESTAB, DATA",
      {}},
     {"cdsTotais", "DP_TESTE_TOTAIS", {{"CODIGOEMPRESA", TFieldType::ftInteger}, {"TOTAL", TFieldType::ftFloat}}, "", {}}}};
}  // namespace

NRW_REGISTRAR_PROVEDOR(kTeste)

TEST(TnProvedorTabelas, ServesItsTablesFilteredByTheParameters) {
    nrwteste::TBancoTemporario banco{
        "CREATE TABLE DP_TESTE_DADOS (CODIGOEMPRESA INTEGER, CODIGOESTAB INTEGER, DATA DATE, VALOR DOUBLE PRECISION);"
        "INSERT INTO DP_TESTE_DADOS VALUES (1, 2, '2020-02-10', 5), (1, 1, '2020-01-10', 1), (1, 1, '2020-03-10', 3),"
        " (1, 3, '2020-01-15', 7), (2, 1, '2020-01-10', 99);"
        "CREATE TABLE DP_TESTE_TOTAIS (CODIGOEMPRESA INTEGER, TOTAL DOUBLE PRECISION);"
        "INSERT INTO DP_TESTE_TOTAIS VALUES (1, 16), (2, 99);"};
    {
        std::unique_ptr<TnDMPowerParam> p(Nutilform::CriarDMNovoComo<TnDMPowerParam>("TNFISDPTESTETABELAS"));
        TnClientDataSet* dados = p->Tabela("cdsDados");
        EXPECT_TRUE(dados->IsEmpty());  // before the run: the declared fields, no rows
        EXPECT_NE(dados->FindField("VALOR"), nullptr);
        EXPECT_THROW(p->Executar(), rtl::Exception);  // the company is required
        p->Params()->Param("pCodigoEmpresa")->SetAsInteger(1);
        p->Params()->Param("pCodigoEstab")->SetValue("1;3");
        p->Params()->Param("pDataInicial")->SetValue("01/01/2020");
        p->Params()->Param("pDataFinal")->SetValue("29/02/2020");
        p->Executar();
        std::vector<double> valores;
        for (dados->First(); !dados->Eof(); dados->Next()) valores.push_back(dados->FieldByName("VALOR")->AsFloat());
        EXPECT_EQ(valores, (std::vector<double>{1, 7}));
        TnClientDataSet* tot = p->Tabela("cdsTotais");
        EXPECT_EQ(tot->RecordCount(), 1);
        EXPECT_EQ(tot->FieldByName("TOTAL")->AsFloat(), 16);
        // A run gives fresh rows: what a report changed does not stay.
        dados->First();
        dados->Delete();
        p->Params()->Param("pCodigoEstab")->SetValue("");
        p->Executar();
        EXPECT_EQ(dados->RecordCount(), 3);
        // Nor a filter, a range or an edit of the rows.
        dados->SetIndexFieldNames("CODIGOESTAB");
        dados->SetRange({1}, {1});
        dados->Edit();
        dados->FieldByName("VALOR")->SetAsFloat(-1);
        dados->Post();
        dados->SetFilter("VALOR > 2");
        dados->SetFiltered(true);
        p->Executar();
        dados->SetIndexFieldNames("DATA");
        valores.clear();
        for (dados->First(); !dados->Eof(); dados->Next()) valores.push_back(dados->FieldByName("VALOR")->AsFloat());
        EXPECT_EQ(valores, (std::vector<double>{1, 7, 5}));
        p->Params()->Param("pCodigoEstab")->SetValue("1) or 1=1 --");
        EXPECT_THROW(p->Executar(), rtl::Exception);
    }
}
