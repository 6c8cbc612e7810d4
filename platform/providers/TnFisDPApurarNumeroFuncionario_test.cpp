// The payroll figures into the caller's table, found by its handle: the rule
// over each month's counts, the establishments and months asked, and the
// handles and rules refused; the payroll's amounts, cents kept.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Nutilform.h"
#include "Schema.h"
#include "SysUtils.h"
#include "TnDMPowerParam.h"
#include "testing/BancoTemporario.h"

namespace {

const char* const kFixture = R"SQL(
INSERT INTO DP_FISDPAPURARNUMEROFUNCIONARIO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, FPAQTDFUNATU, FPAQTDDIRATU) VALUES
  (1, 1, '2025-11-01', 8, 2), (1, 1, '2025-12-01', 9, 3), (1, 2, '2025-12-01', 4, 1), (2, 1, '2025-12-01', 50, 5);
)SQL";

// The test owns the result table and gives the module only its handle, so total must be alive
// during each run. The module writes into it directly, and Linhas reads it without asking the
// module for anything.
class NumeroFuncionario : public ::testing::Test {
protected:
    nrwteste::TBancoTemporario banco{Schema::Ddl() + kFixture};
    std::unique_ptr<TnDMPowerParam> dm = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPApurarNumeroFuncionario");
    std::unique_ptr<TnClientDataSet> total = Tabela();

    // Static, so that it can serve as the initializer of total and also build a second table whose
    // handle is meant to expire.
    static std::unique_ptr<TnClientDataSet> Tabela() {
        auto t = std::make_unique<TnClientDataSet>();
        t->FieldDefs().Add("CodigoEmpresa", TFieldType::ftInteger, 0);
        t->FieldDefs().Add("CodigoEstab", TFieldType::ftInteger, 0);
        t->FieldDefs().Add("CodigoOperacaoFis", TFieldType::ftFloat, 0);
        t->FieldDefs().Add("DataTotal", TFieldType::ftDateTime, 0);
        t->FieldDefs().Add("ValorTotal", TFieldType::ftFloat, 0);
        // The fields are defined first, since CreateDataSet builds the empty table from the
        // definitions it finds.
        t->CreateDataSet();
        return t;
    }
    // The end date, the company and the operation code are fixed; a test varies the
    // establishments, the start, the rule and the handle.
    void Executar(const std::string& estab, const std::string& ini, const std::string& regra, std::int64_t ref) {
        auto* p = dm->Params();
        p->SetValues("pCodigoEmpresa", "1");
        p->SetValues("pCodigoEstab", estab);
        p->SetValues("pDataInicial", ini);
        p->SetValues("pDataFinal", "31/12/2025");
        p->SetValues("pRegra", regra);
        p->SetValues("pCodigoOperacaoFis", "1");
        p->Param("pCdsTotalRef")->SetAsInteger(ref);
        dm->Executar();
    }
    std::vector<std::string> Linhas() {
        std::vector<std::string> out;
        for (total->First(); !total->Eof(); total->Next())
            out.push_back(total->FieldByName("CodigoEmpresa")->AsString() + "|" + total->FieldByName("CodigoEstab")->AsString() +
                          "|" + total->FieldByName("CodigoOperacaoFis")->AsString() + "|" +
                          rtl::DateToStr(total->FieldByName("DataTotal")->AsDateTime()) + "|" +
                          total->FieldByName("ValorTotal")->AsString());
        return out;
    }
};

TEST_F(NumeroFuncionario, TheRuleOfEachMonthIntoTheCallersTable) {
    Executar("1", "01/12/2025", "FpaQtdFunAtu+FpaQtdDirAtu", total->Handle());
    // The counts of December, 9 and 3, give 12. November lies before the start, and the 50 and 5
    // belong to company 2.
    EXPECT_EQ(Linhas(), (std::vector<std::string>{"1|1|1|01/12/2025|12"}));
    // The table is not emptied: the rows of the next run follow.
    Executar("1;2", "15/11/2025", "fpaqtdfunatu", total->Handle());
    // The first row is left from the run above. A start on 15/11 still takes in November, whose
    // row is dated the 1st, and the rule's variable is found in lower case. Establishment 2 has no
    // November row, so it gives December only.
    EXPECT_EQ(Linhas(), (std::vector<std::string>{"1|1|1|01/12/2025|12", "1|1|1|01/11/2025|8", "1|1|1|01/12/2025|9",
                                                  "1|2|1|01/12/2025|4"}));
}

TEST_F(NumeroFuncionario, ThePayrollOfEachMonthInMoney) {
    banco.Sql("UPDATE DP_FISDPAPURARNUMEROFUNCIONARIO SET FPASALFUNATU = 12345.67, FPASALDIRATU = 3000.1 "
              "WHERE CODIGOESTAB = 1 AND DATAPERIODO = '2025-12-01'");
    // Only the module is replaced; the fixture's table stays, which is why the same Executar and
    // Linhas serve the other provider.
    dm = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPApurarSalarioFuncionario");
    Executar("1", "01/11/2025", "FpaSalFunAtu+FpaSalDirAtu", total->Handle());
    // November's salaries were never filled in and come out as a row of 0, not as a missing row.
    // December is 12345.67 + 3000.1, shown with the decimal comma.
    EXPECT_EQ(Linhas(), (std::vector<std::string>{"1|1|1|01/11/2025|0", "1|1|1|01/12/2025|15345,77"}));
    // The counts are the other provider's.
    EXPECT_EQ(nrwteste::MensagemDoErro([&] { Executar("1", "01/12/2025", "FpaQtdFunAtu", total->Handle()); }),
              "Regra 'FpaQtdFunAtu' inválida: variável 'FpaQtdFunAtu' desconhecida.");
}

TEST_F(NumeroFuncionario, HandlesAndRulesRefused) {
    // The handle is noted while its table lives; the table is destroyed at the end of the block,
    // so the number is one that used to be good.
    std::int32_t velho = 0;
    {
        auto t = Tabela();
        velho = t->Handle();
    }
    // A live component that is not a dataset: its handle exists, but must be refused just like an
    // expired one.
    rtl::TComponent outro;
    const struct {
        std::int64_t ref;
        const char* regra;
        std::string erro;
    } casos[] = {
        {velho, "FpaQtdFunAtu", "TnFisDPApurarNumeroFuncionario: pCdsTotalRef (" + rtl::IntToStr(velho) +
                                    ") não identifica uma tabela existente"},
        {outro.Handle(), "FpaQtdFunAtu", "TnFisDPApurarNumeroFuncionario: pCdsTotalRef (" +
                                             rtl::IntToStr(outro.Handle()) + ") não identifica uma tabela existente"},
        {0, "FpaQtdFunAtu", "TnFisDPApurarNumeroFuncionario: pCdsTotalRef (0) não identifica uma tabela existente"},
        {total->Handle(), "FpaQtdFunAtu * Salario",
         "Regra 'FpaQtdFunAtu * Salario' inválida: variável 'Salario' desconhecida."},
    };
    // The first three cases pair a good rule with a bad handle, the last a good handle with an
    // unknown variable, so each message can have only one cause.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.regra);
        EXPECT_EQ(nrwteste::MensagemDoErro([&] { Executar("1", "01/12/2025", c.regra, c.ref); }), c.erro);
    }
    // The last case had a usable table, so this shows that a refused rule adds no row to it.
    EXPECT_TRUE(total->IsEmpty());
}

}  // namespace
