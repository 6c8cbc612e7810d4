// The SE book: the fixed block of subtotals with its codes, the three quadros
// from the provider's summary and detail rows, and the ICMS to pay of each
// period from the state debits.
#include <gtest/gtest.h>

#include "LivroTeste.h"
#include "NrwTestHost.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

// Fixture with one SE establishment and two assessed periods, February and March 2025. The data
// are uneven on purpose of coverage: February has movement, debits and a balance but no credits,
// while March has only a credit row and one debit to pay.
class LivroSE : public ::testing::Test {
protected:
    THostTeste host{"frIcmsLedgerSE"};

    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        // OR IGNORE lets the insert pass if the database already holds the state.
        b.Sql("INSERT OR IGNORE INTO ESTADO (SIGLAESTADO, NOMEESTADO, ESTADOBRASIL) VALUES ('SE', 'Sergipe', '1')");
        b.Estab(1, 1, "Matriz", "SE");
        // The tax codes have 2, 5 and 7 digits, to fall on both sides of the printed width of 4.
        // The debits are dated on the last day of their period, which checks that the upper limit
        // is included. The one of 99 has another CHAVEORIGEM and must not be printed.
        b.Sql("INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, FRENTEVERSO, "
              "TIPOIMPNUMERACAO) VALUES (1, 1, 6, 1, 1, 0, 1);"
              "INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) VALUES "
              "(1, 1, 1, '2025-02-01', '2025-02-28'), (1, 1, 1, '2025-03-01', '2025-03-31');"
              "INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO) VALUES "
              "(1, 1, 1102, 'Compra', '1150');"
              "INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, DESCRIMPOSTO) VALUES (12, 0, 'A'), (12345, 0, 'B'), "
              "(1234567, 0, 'C');"
              "INSERT INTO DEBITOESTADUAL (CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, CODIGOIMPOSTO, CHAVEORIGEM, "
              "VALORDEBITO, VARIACAOIMPOSTO, DATAVENCIMENTO) VALUES "
              "(1, 1, '2025-02-28', 12, 'FI-ICMSSE2016', 10, 0, '2025-03-15'),"
              "(1, 1, '2025-02-28', 12345, 'FI-ICMSSE2016', 20, 0, '2025-03-16'),"
              "(1, 1, '2025-02-28', 1234567, 'FI-ICMSSE2016', 30, 0, '2025-03-17'),"
              "(1, 1, '2025-02-28', 12, 'OUTRA', 99, 0, '2025-03-15'),"
              "(1, 1, '2025-03-31', 12, 'FI-ICMSSE2016', 40, 0, '2025-04-15');");
        // 5949 is missing from the CFOP register.
        for (int cfop : {1102, 5949})
            for (int k = 0; k < 5; ++k)
                b.Sql("INSERT INTO TOTALCFOP (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, DATAFINAL, CODIGOCFOP, "
                      "TIPOIMPOSTO, CODIGOOPERACAOFIS, VALORTOTAL) VALUES (1, 1, '2025-02-01', '2025-02-28', :c, 1, :o, :v)",
                      {cfop, 560 + k, k < 2 ? 1000.0 : 0.0});
        int ordem = 0;
        for (const auto& [periodo, tabela, seq, codigo, descr, valor] :
             std::vector<std::tuple<std::string, std::string, std::string, int, std::string, double>>{
                 {"2025-02-01", "cdsDebitosImposto", "001", 1, "Por saídas", 50},
                 {"2025-02-01", "cdsDebitosImposto", "002", 2, "Outros débitos", 7},
                 {"2025-02-01", "cdsDebitosImpostoDet", "001.1", 1, "Vendas", 30},
                 {"2025-02-01", "cdsDebitosImpostoDet", "001.2", 1, "Transferências", 20},
                 {"2025-02-01", "cdsSaldo", "011", 11, "Saldo devedor", 57},
                 {"2025-03-01", "cdsCreditosImposto", "005", 5, "Por entradas", 3}})
            b.Sql("INSERT INTO DP_FISDPGERARICMSSE (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, TABELA, ORDEM, SEQ, "
                  "CODIGOOPERACAOFIS, DESCROPERACAOFIS, VALOR) VALUES (1, 1, :p, :t, :o, :s, :c, :d, :v)",
                  {periodo, tabela, ++ordem, seq, codigo, descr, valor});
    }

    // Runs the book over both periods for SE. Entries in extra take the place of the defaults with
    // the same name.
    TResultado Rodar(nrwteste::TParams extra = {}) {
        return host.Executar(nrwteste::Mesclar({{"pDataInicial", "01/02/2025"}, {"pDataFinal", "31/03/2025"},
                                                {"ReportFor", "1"}, {"pImprimirTermos", "0"}, {"pEstado", "SE"},
                                                {"pImprimirMovimento", "2"}},
                                               extra),
                             "1");
    }

    // Flattens the printed bands into one string each, in print order, starting with the band
    // number. Bands not listed here, such as the page header (1) and band 13, are dropped, so a
    // test that depends on them has to read r.Bandas() itself.
    static std::vector<std::string> Bandas(const TResultado& r) {
        std::vector<std::string> out;
        for (const auto* b : r.Bandas()) {
            if (b->banda == 9 || b->banda == 22)
                out.push_back(std::to_string(b->banda) + ":" + b->Var("pCodigoCFOP") + "|" + b->Var("pDescrCFOP") + "|" +
                              b->Var("pContaCtb") + "|" + b->Var("pValorContabil"));
            if (b->banda == 10) out.push_back("10:" + b->Var("pTipoResumo"));
            // The auxiliary column comes before the value: a summary line reads "11:001|Por
            // saídas=|50,00" and a detail line "11:001.1|Vendas=30,00|". An amount in the wrong
            // column therefore changes the string.
            if (b->banda == 11)
                out.push_back("11:" + b->Var("pSeq") + "|" + b->Var("pTexto") + "=" + b->Var("pAuxiliar") + "|" +
                              b->Var("pValor"));
            if (b->banda == 12) out.push_back("12");
            if (b->banda == 19) out.push_back("19");
            if (b->banda == 20) out.push_back("20:" + b->Var("pNumero") + "|" + b->Var("pData") + "|" + b->Var("pValorInf"));
            if (b->banda == 21) out.push_back("21");
        }
        return out;
    }
};

}  // namespace

// Follows both periods from the CFOP lines to the ICMS to pay. The comparison covers the whole
// list in order, so an extra, missing or misplaced band fails as much as a wrong amount. CFOP 1102
// counts under 1.000 and 5949 under 5.000, the codes that CodigosBloco gives to the state's own
// entries and exits.
TEST_F(LivroSE, BlockQuadrosAndTheIcmsToPayOfEachPeriod) {
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Bandas(r),
              (std::vector<std::string>{
                  "9:1102||1150|1.000,00", "21", "22:     |SUB TOTAIS||", "22:1.000|DO ESTADO||1.000,00",
                  "22:2.000|DE OUTROS ESTADOS||0,00", "22:3.000|DO EXTERIOR||0,00", "22:     |TOTAIS||1.000,00",
                  // A CFOP missing from the register: no account.
                  "9:5949|||1.000,00", "21", "22:     |SUB TOTAIS||", "22:5.000|PARA O ESTADO||1.000,00",
                  "22:6.000|PARA OUTROS ESTADOS||0,00", "22:7.000|PARA O EXTERIOR||0,00", "22:     |TOTAIS||1.000,00",
                  "21",
                  // No credit rows: no credit title. Details under their line, in the auxiliary column.
                  "10:DÉBITO DO IMPOSTO", "11:|=COLUNA AUXILIAR|SOMAS", "12", "11:001|Por saídas=|50,00",
                  "11:001.1|Vendas=30,00|", "11:001.2|Transferências=20,00|", "11:002|Outros débitos=|7,00", "12",
                  "10:APURAÇÃO DO SALDO", "11:|=COLUNA AUXILIAR|SOMAS", "12", "11:011|Saldo devedor=|57,00",
                  "12",
                  // Codes filled to four without losing digits; only this period's debits of the book's key.
                  "19", "20:0012|15/03/2025|10,00", "20:12345|16/03/2025|20,00", "20:1234567|17/03/2025|30,00", "21",
                  // March: no movement, only the credit quadro, its own debit.
                  "10:CRÉDITO DO IMPOSTO", "11:|=COLUNA AUXILIAR|SOMAS", "12", "11:005|Por entradas=|3,00",
                  "12", "19", "20:0012|15/04/2025|40,00"}));
}

// The page header names the register over the movement and the summary over
// the quadros and the ICMS to pay; a page without movement belongs to the
// register.
TEST_F(LivroSE, EachPageCarriesTheTitleOfWhatItHolds) {
    // The titles are spelled out again because the book's constants sit in an unnamed namespace of
    // its source file and can't be reached from here. A change of title has to be made in both
    // places.
    const std::string registro = "R E G I S T R O   D E   A P U R A Ç Ã O   D O   I C M S - S E";
    const std::string resumo = "R E S U M O   D A   A P U R A Ç Ã O   D O   I C M S - S E";
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // "title|first band under the page's headers" of each page.
    std::vector<std::string> paginas;
    // True from a page header (band 1) until the first band after it that is not band 8. Only that
    // band's number is added to the page's entry, and the rest of the page is ignored.
    bool aberta = false;
    for (const auto* b : r.Bandas()) {
        if (b->banda == 1) {
            paginas.push_back(b->Texto("etiTitulo") + "|");
            aberta = true;
        } else if (aberta && b->banda != 8) {
            paginas.back() += std::to_string(b->banda);
            aberta = false;
        }
    }
    // Two pages for each period: the register, then the summary opened by the title of its first
    // quadro (band 10). February's register starts with a CFOP line (9), while March has no
    // movement and starts with band 13.
    EXPECT_EQ(paginas, (std::vector<std::string>{registro + "|9", resumo + "|10", registro + "|13", resumo + "|10"}));
}
