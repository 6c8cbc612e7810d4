// The MG statement: the operations quadros by group with their total lines,
// the information quadros with their headings under zero omission, the
// state debits and the column headers again under a new page's header.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DeclaracaoTeste.h"

using nrwteste::BandasImpressas;
using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

// Runs the whole MG statement against a test database and compares the printed bands as strings of
// band number and values. The tests store provider rows through Oper and Info for March 2025 and
// run the report with Rodar; the first two then reduce the result with Bandas, while the page
// break test reads the recorded bands itself. The expected lists fix the order as well as the
// content, so an added or lost spacing band fails them too.
class DeclaracaoMG : public ::testing::Test {
protected:
    THostTeste host{"frIcmsStatementMG"};
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz");
    }
    // A line of entries or exits: contabil in ValorContabil, outras in ValorOutras
    // and, for entries, semAprov in ValorImpostoSemAprov.
    void Oper(const char* lado, int seq, int codigo, int total, const char* descricao, double contabil,
              double semAprov = 0, double outras = 0) {
        // A detail line names its group in total: code 1102 with total 23015 belongs to the group
        // whose total line is the row with code 23015 and total 0. Tax base and tax stay unset,
        // since the compared bands do not show them.
        host.Banco().Sql("INSERT INTO DP_FISDPGERARICMSMG_OPER (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, LADO, SEQ, "
                         "CODIGOOPERACAOFIS, CODIGOOPERACAOFISTOTAL, DESCROPERACAOFIS, VALORCONTABIL, "
                         "VALORIMPOSTOSEMAPROV, VALOROUTRAS) VALUES (1, 1, '2025-03-01', :l, :n, :c, :t, :d, :v, :s, :o)",
                         {lado, seq, codigo, total, descricao, contabil, semAprov, outras});
    }
    // The value is a Variant so that a null can be stored. A null makes the row a heading, printed
    // without a number, while 0.0 prints as 0,00 and falls under zero omission.
    void Info(const char* dataset, int seq, const char* descricao, const rtl::Variant& valor) {
        host.Banco().Sql("INSERT INTO DP_FISDPGERARICMSMG_INFO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, DATASET, SEQ, "
                         "DESCRICAO, VALORTOTAL) VALUES (1, 1, '2025-03-01', :ds, :n, :d, :v)",
                         {dataset, seq, descricao, valor});
    }
    TResultado Rodar(const char* omitir = "0") {
        return host.Executar({{"pDataInicial", "01/03/2025"}, {"pOmitirValorZerado", omitir}}, "1", "1");
    }
    static std::vector<std::string> Bandas(const TResultado& r) {
        // Band variables outside this list do not reach the strings. A band that sets none of them
        // is reduced to its bare number, as with 16, 10 and 13 in the expected lists.
        auto b = BandasImpressas(r, {"pTexto", "pOperacao", "pVlrContabil", "pICMSNaoCreditado", "pOutras", "pTexto1",
                                     "pValor1", "pDataInicialDebEst", "pDataFinalDebEst", "pDataVencDebEst",
                                     "pCodImpostoDebEst", "pValorDebitoEst"});
        // The comparison takes the whole string, so a band that merely begins with 9 or carries a
        // listed value would stay.
        b.erase(std::remove(b.begin(), b.end(), "9"), b.end());  // the page header's column band
        return b;
    }
};

// Zero omission is off here, so the test covers order, grouping and legends. The total lines print
// the report's own legend, such as "Entradas do Estado", and not the stored description "Total do
// estado".
TEST_F(DeclaracaoMG, QuadrosInOrderWithGroupsTotalsAndDebits) {
    Oper("E", 1, 1102, 23015, "Compras no estado", 100);
    Oper("E", 2, 23015, 0, "Total do estado", 100);
    // Its group 23020 has no row with that code, so the expected list shows the detail line and
    // then goes straight to the gap.
    Oper("E", 3, 2102, 23020, "Compras de outros estados", 50, 2);
    // A line that adds up to no total prints in no detail pass.
    Oper("E", 4, 1949, 0, "Avulsa", 7);
    // The exits band has no column for tax without credit: the 200 and the 3 print as 200,00 and
    // 3,00 side by side.
    Oper("S", 1, 5102, 23035, "Vendas no estado", 200, 0, 3);
    Oper("S", 2, 23035, 0, "Total do estado", 200, 0, 3);
    Info("cdsObrigacoes", 1, "ICMS a recolher", 18.0);
    Info("cdsInfoSimplesNacional", 1, "Receita", 0.0);
    // The null amount prints as a heading with nothing after the bar, and the 36 as 36,00.
    host.Banco().Sql("INSERT INTO DP_FISDPGERARICMSMG (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, DESCRICAO, "
                     "VALORTOTAL) VALUES (1, 1, '2025-03-01', 1, 'DÉBITO DO IMPOSTO', NULL), "
                     "(1, 1, '2025-03-01', 2, 'Por saídas', 36)");
    // The state debit is expected to show the first and last day of this row's period before its
    // due date.
    host.Banco().Sql("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) "
                     "VALUES (1, 1, 1, '2025-03-01', '2025-03-31')");
    // The zero amount is deliberate test data: the line must still appear, ending in 0,00.
    host.Banco().Sql("INSERT INTO DEBITOESTADUAL (CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, CODIGOIMPOSTO, CHAVEORIGEM, "
                     "VALORDEBITO, DATAVENCIMENTO) VALUES (1, 1, '2025-03-31', 1206, 'FI-ICMSMGFIEF', 0, '2025-04-09')");
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Bandas(r),
              (std::vector<std::string>{
                  "20:Quadro IV - Operações e Prestações de Entrada", "16", "10",
                  "11:Compras no estado|100,00|0,00|0,00", "11:Entradas do Estado|100,00|0,00|0,00", "16",
                  "11:Compras de outros estados|50,00|2,00|0,00",
                  // The groups without a total line print only their details.
                  "16", "16", "20:Quadro V - Operações e Prestações de Saída", "16", "13",
                  "14:Vendas no estado|200,00|3,00", "14:Saídas do Estado|200,00|3,00", "16", "16",
                  "16", "20:Quadro VIII - Apuração do ICMS no Período", "16", "17", "18:DÉBITO DO IMPOSTO|",
                  "18:Por saídas|36,00", "16", "20:Quadro IV - Obrigações do Período", "16", "17",
                  "18:ICMS a recolher|18,00", "16", "20:Informações Simpples Nacional", "16", "17", "18:Receita|0,00",
                  // A state debit prints whatever its value, with its assessed period.
                  "16", "20:Registro de Apuração - Débitos Estaduais", "16", "21",
                  "22:01/03/2025|31/03/2025|09/04/2025|1206|0,00"}));
}

TEST_F(DeclaracaoMG, ZeroOmission) {
    Oper("E", 1, 1102, 23015, "Zerada", 0);
    // The book value is zero but the tax without credit is 4, so this line must survive the
    // omission; one nonzero amount is enough.
    Oper("E", 2, 1556, 23015, "Só sem aproveitamento", 0, 4);
    Oper("S", 1, 5102, 23035, "Zerada", 0);
    // Headings print only before a line with a value; zero lines drop out,
    // negative ones stay.
    Info("cdsOutroCredDeb", 1, "Título 1", rtl::Variant());
    // This heading directly follows another. With omission on, the first has no line with a value
    // before the next heading and drops out, while this one stays because 5,00 follows it.
    Info("cdsOutroCredDeb", 2, "Título 2", rtl::Variant());
    Info("cdsOutroCredDeb", 3, "Estorno", 5.0);
    // No line follows this heading, so it goes when zeros are omitted.
    Info("cdsOutroCredDeb", 4, "Título final", rtl::Variant());
    Info("cdsInfoCompl", 1, "Zero", 0.0);
    Info("cdsInfoCompl", 2, "Ajuste", -2.5);
    Info("cdsInfoEconom", 1, "Zero", 0.0);
    // Together with the zero line above, this leaves the economic quadro without a value, so under
    // omission its title and column header disappear as well.
    Info("cdsInfoEconom", 2, "Título", rtl::Variant());
    // Both runs read the same stored rows, so the differences between the two lists come from the
    // parameter alone.
    for (const char* omitir : {"0", "1"}) {
        SCOPED_TRACE(omitir);
        auto r = Rodar(omitir);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> esperado = {"20:Quadro IV - Operações e Prestações de Entrada", "16", "10"};
        if (omitir[0] == '0') {
            // Without omission, a heading gets a gap before it unless it is the first line of its
            // quadro: "Título 1" follows the column header directly, "Título 2" comes after band
            // 16.
            esperado.insert(esperado.end(),
                            {"11:Zerada|0,00|0,00|0,00", "11:Só sem aproveitamento|0,00|4,00|0,00", "16", "16", "16",
                             "20:Quadro V - Operações e Prestações de Saída", "16", "13", "14:Zerada|0,00|0,00", "16",
                             "16", "16", "20:Quadro VI - Outros Créditos / Débitos", "16", "17", "18:Título 1|",
                             "16", "18:Título 2|", "18:Estorno|5,00", "16", "18:Título final|", "16",
                             "20:Quadro X - Informações Complementares", "16", "17", "18:Zero|0,00", "18:Ajuste|-2,50",
                             "16", "20:Quadro XI - Informações Econômicas", "16", "17", "18:Zero|0,00", "16",
                             "18:Título|"});
        } else {
            // The exits quadro keeps its title; the economic one prints nothing.
            esperado.insert(esperado.end(),
                            {"11:Só sem aproveitamento|0,00|4,00|0,00", "16", "16", "16",
                             "20:Quadro V - Operações e Prestações de Saída", "16", "13", "16", "16", "16",
                             "20:Quadro VI - Outros Créditos / Débitos", "16", "17", "18:Título 2|", "18:Estorno|5,00",
                             "16", "20:Quadro X - Informações Complementares", "16", "17", "18:Ajuste|-2,50"});
        }
        EXPECT_EQ(Bandas(r), esperado);
    }
}

TEST_F(DeclaracaoMG, ColumnHeadersRepeatUnderANewPagesHeader) {
    // Ninety lines are meant to overflow the first page. The amounts start at 1, so none of them
    // is zero.
    for (int i = 1; i <= 90; ++i) Info("cdsSubTribut", i, ("Retido " + std::to_string(i)).c_str(), 1.0 * i);
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // Stops the test here if the list fitted one page, since there would be no second page to
    // examine.
    ASSERT_GE(r.Rep().PaginasImpressas(), 2);
    std::vector<int> novaPagina;
    // The recorded bands may belong to more than one pass, so the pass of the last band is the one
    // read. The first four bands of page 2 are enough to show what opens the page.
    for (const auto* b : r.Bandas())
        if (b->pagina == 2 && b->passada == r.Bandas().back()->passada && novaPagina.size() < 4)
            novaPagina.push_back(b->banda);
    // Page header, its column band, the repeated column header 17, and then the next detail line.
    EXPECT_EQ(novaPagina, (std::vector<int>{1, 9, 17, 18}));
}

}  // namespace
