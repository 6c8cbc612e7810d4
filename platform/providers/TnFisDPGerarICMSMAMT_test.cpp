// The MA and MT assessment providers on the demo database, run as the state
// statements run them: the datasets by name, their columns, the rows of a
// month in the provider's order.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Nutildb.h"
#include "Nutilform.h"
#include "TnDMPowerParam.h"
#include "nDMConexao.h"
#include "testing/BancoTemporario.h"
#include "testing/CaminhoTemporario.h"

namespace {

// What a dataset must look like: the component's name and its field names, in the order they must
// appear.
struct TDataset {
    const char* componente;
    std::vector<std::string> colunas;
};

// The demo database is copied once for the suite, while the connection and the provider are new
// for each test. Tests share the file, so one that wrote to it would change what the next one
// reads.
class ProvedoresICMSMAMT : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        FArquivo = nrwteste::CaminhoTemporario("demo-icms-ma-mt.db");
        // The copy reports a failure as text, so an empty result means it worked.
        ASSERT_EQ(nrwteste::CopiarBancoDemo(FArquivo), "");
    }
    // Runs after the last test's fixture is gone, and with it the connection that had the file
    // open.
    static void TearDownTestSuite() { std::filesystem::remove(FArquivo); }
    void SetUp() override {
        FDm = std::make_unique<TnDMConexao>(std::make_unique<TnConexaoSQLite>(FArquivo));
        // The global only borrows the connection; FDm keeps the ownership.
        nDMConexao = FDm.get();
    }
    void TearDown() override {
        // The provider goes first, while the connection is still in place. The global is then
        // cleared, because FDm dies with the fixture and the pointer would outlive it.
        FProvedor.reset();
        nDMConexao = nullptr;
    }

    // The statement's parameters, in its order, then one run.
    void Rodar(const std::string& classe, int estab, const std::string& data) {
        // Created at the first call only: later calls in the same test reuse the instance and
        // ignore classe, so a test must keep to one class.
        if (!FProvedor) FProvedor = Nutilform::CriarDMNovoComo<TnDMPowerParam>(classe);
        FProvedor->Params()->Param("pDataInicial")->SetValue(data);
        FProvedor->Params()->Param("pCodigoEmpresa")->SetValue("1");
        FProvedor->Params()->Param("pCodigoEstab")->SetValue(std::to_string(estab));
        FProvedor->Executar();
    }
    // Looks the dataset up by name at each call, so a result taken after a run is the one the
    // provider holds at that moment.
    TnClientDataSet* T(const char* componente) { return Nutildb::CDS(FProvedor->FindComponent(componente)); }
    // The rows of a dataset from its first, each the listed columns as text.
    std::vector<std::string> Linhas(const char* componente, std::initializer_list<const char*> colunas) {
        TnClientDataSet* ds = T(componente);
        std::vector<std::string> linhas;
        for (ds->First(); !ds->Eof(); ds->Next()) {
            std::string l;
            // An empty field still leaves its separator, so a heading row of operation 0 without a
            // value reads "0|", distinct from "0|0".
            for (const char* c : colunas) l += (l.empty() ? "" : "|") + ds->FieldByName(c)->AsString();
            linhas.push_back(l);
        }
        return linhas;
    }
    // Both demo months fill every dataset with exactly its columns; another
    // establishment's run gives none of them.
    void TodosPreenchidos(const std::string& classe, int estab, const std::vector<TDataset>& datasets) {
        // Both months run on the same instance, so the second also shows that a provider can be
        // run again.
        for (const char* data : {"01/01/2025", "01/02/2025"}) {
            Rodar(classe, estab, data);
            for (const auto& d : datasets) {
                SCOPED_TRACE(classe + " " + data + " " + d.componente);
                TnClientDataSet* ds = T(d.componente);
                std::vector<std::string> colunas;
                for (int i = 0; i < ds->FieldCount(); ++i) colunas.push_back(ds->Fields(i)->FieldName());
                // The whole list is compared, so a missing, extra, renamed or moved column fails.
                EXPECT_EQ(colunas, d.colunas);
                EXPECT_FALSE(ds->IsEmpty());
            }
        }
        // Establishment 1 is asked on the instance that has just been filled, so rows left over
        // from the earlier run would show here. The provider ends up empty, and a test must call
        // Rodar again before it reads any rows.
        Rodar(classe, 1, "01/02/2025");
        for (const auto& d : datasets) EXPECT_TRUE(T(d.componente)->IsEmpty()) << d.componente;
    }

    static inline std::string FArquivo;
    std::unique_ptr<TnDMConexao> FDm;
    std::unique_ptr<TnDMPowerParam> FProvedor;
};

TEST_F(ProvedoresICMSMAMT, MAServesTheStatementDatasetsOfTheDemoMonths) {
    // Four of the datasets share this layout, two for goods and two for freight.
    const std::vector<std::string> cfop{"CodigoCFOP", "ValorContabil", "BaseCalculo", "ValorImposto", "Isentas", "Outras"};
    TodosPreenchidos("TnFisDPGerarICMSMA", 7,
                     {{"MemEntrada", cfop},
                      {"MemSaida", cfop},
                      {"MemConFreteEnt", cfop},
                      {"MemConFreteSai", cfop},
                      {"cdsTalao", {"Modelo", "Serie", "Numero", "ValorContabil", "BaseCalculo", "Imposto", "Isentas", "Outras"}},
                      {"cdsApuracao", {"CodigoOperacao", "Descricao", "Valor"}},
                      {"cdsRecolhimento", {"Descricao", "Valor"}}});
    // Any day of the month asks for the month.
    Rodar("TnFisDPGerarICMSMA", 7, "15/02/2025");
    // The day asked is the 15th, yet the rows of the whole month are expected.
    EXPECT_EQ(Linhas("MemEntrada", {"CodigoCFOP"}), (std::vector<std::string>{"1102", "2102"}));
    // The order is the provider's, not that of the codes: 5405 comes after 6102. It is also the
    // row without a tax base, its 588 being all exempt.
    EXPECT_EQ(Linhas("MemSaida", {"CodigoCFOP", "BaseCalculo", "Isentas"}),
              (std::vector<std::string>{"5102|8232|0", "6102|2604|0", "5405|0|588"}));
    EXPECT_EQ(Linhas("MemConFreteEnt", {"CodigoCFOP"}), (std::vector<std::string>{"1353", "2353"}));
    // Number holds a range as text, with its leading zeros, one row for each series.
    EXPECT_EQ(Linhas("cdsTalao", {"Modelo", "Serie", "Numero"}),
              (std::vector<std::string>{"02|D-1|000151 a 000200", "02|D-2|000001 a 000020"}));
    // The heading rows (operation 0) and a zero payment the statement omits.
    auto apuracao = Linhas("cdsApuracao", {"CodigoOperacao", "Descricao"});
    // Stops the test here if rows are missing, before the two lines below index them.
    ASSERT_GE(apuracao.size(), 2u);
    EXPECT_EQ(apuracao[0], "0|DÉBITO DO IMPOSTO");
    EXPECT_EQ(apuracao[1], "29700|Por saídas com débito do imposto");
    // The second payment is worth zero and must still be in the dataset, since leaving it out is
    // the statement's task.
    EXPECT_EQ(Linhas("cdsRecolhimento", {"Valor"})[1], "0");
}

TEST_F(ProvedoresICMSMAMT, MTServesTheStatementDatasetsOfTheDemoMonths) {
    const std::vector<std::string> quadro{"CodigoOperacao", "Descricao", "Valor"};
    const std::vector<std::string> anexo{"Descricao", "Municipio", "Valor"};
    // The names are matched as written, with their mixed case, as in "cdsGI_ICMS_Ent" beside
    // "cdsGI_ICMS_SAI".
    TodosPreenchidos(
        "TnFisDPGerarICMSMT", 6,
        {{"cdsApuracao", quadro},
         {"cdsDadosIniciais", {"Descricao", "Valor"}},
         {"cdsEstoque", {"Descricao", "TributacaoNormal", "IsentaNaoTributada", "Outras"}},
         {"cdsEntradaSaida", {"CodigoCFOP", "ValorContabil", "BaseCalculo", "ValorImposto", "Isentas", "Outras", "IPI", "Retido"}},
         {"cdsAnexoI", anexo},
         {"cdsAnexoII", anexo},
         {"cdsGI_ICMS_Ent", {"SiglaEstado", "ValorContabil", "BaseCalculo", "Outras", "DemaisValores", "PetroleEnergia", "OutrosProdutos"}},
         {"cdsGI_ICMS_SAI", {"SiglaEstado", "ValorContabil", "ValorContabilNaoContr", "BaseCalculo", "BaseCalculoNaoContr", "Outras",
                             "DemaisValores", "ICMSST"}},
         {"cdsGiaST", quadro},
         {"cdsIsencao", {"Descricao", "Valor"}},
         {"cdsMeioProducao", {"CodigoMeio", "Descricao", "Quantidade", "ValorTotalCusto", "InformacaoAdicional"}},
         {"cdsICMRecolher", {"CodigoImposto", "VariacaoImposto", "Descricao", "DataVencimento", "Valor"}},
         {"cdsCredFiscais", {"Descricao", "CredPeriodoAnt", "CredAproPeriodo", "CredRecebTranf", "CredUtilizadoPer", "CredFiscalTransp"}}});
    // Runs establishment 6 again, as the check above ended on establishment 1 and left the
    // datasets empty.
    Rodar("TnFisDPGerarICMSMT", 6, "01/02/2025");
    // The figures the provider gives as text stay its text.
    EXPECT_EQ(Linhas("cdsEstoque", {"TributacaoNormal"}), (std::vector<std::string>{"181.250,00", "179.900,00"}));
    // As in MA, 5405 closes the list after 6102, so sorting by code would break the expected
    // order.
    EXPECT_EQ(Linhas("cdsEntradaSaida", {"CodigoCFOP"}), (std::vector<std::string>{"1102", "2102", "5102", "6102", "5405"}));
    EXPECT_EQ(Linhas("cdsAnexoII", {"Municipio"}), (std::vector<std::string>{"Rondonópolis"}));
    EXPECT_EQ(Linhas("cdsGI_ICMS_Ent", {"SiglaEstado"}), (std::vector<std::string>{"GO", "SP"}));
    // MS has no tax withheld and shows 0, while PR's 43,26 has the decimal comma of a number
    // turned into text.
    EXPECT_EQ(Linhas("cdsGI_ICMS_SAI", {"SiglaEstado", "ICMSST"}), (std::vector<std::string>{"MS|0", "PR|43,26"}));
    // A heading row first, then a line with a value and one of zero.
    EXPECT_EQ(Linhas("cdsGiaST", {"CodigoOperacao", "Valor"}), (std::vector<std::string>{"0|", "31010|88,2", "31020|0"}));
    // Two rows share code 1112 and the due date, and only the variation tells them apart;
    // February's tax falls due on 10 March.
    EXPECT_EQ(Linhas("cdsICMRecolher", {"CodigoImposto", "VariacaoImposto", "DataVencimento"}),
              (std::vector<std::string>{"1112|0|10/03/2025", "1112|2|10/03/2025"}));
}

}  // namespace
