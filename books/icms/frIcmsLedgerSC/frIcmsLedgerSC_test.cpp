// The ICMS assessment book of SC on a small Joinville establishment:
// February, March and April 2025, the SC summary with its suppliers, the
// complementary information of TOTALICMSSC, the statements of the special
// regimes and quadro 11 of the DIME.
#include <gtest/gtest.h>

#include <memory>

#include "AssinaturasTeste.h"
#include "LivroTeste.h"
#include "NrwTestHost.h"
#include "TnClientDataSet.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

const std::string kFornecedorLongo =
    "Cooperativa Agroindustrial dos Produtores de Embalagens do Vale do Itajaí e do Litoral Catarinense";

class LivroICMSSC : public ::testing::Test {
protected:
    THostTeste host{"frIcmsLedgerSC"};

    void SetUp() override {
        auto& b = host.Banco();
        b.Sql("INSERT OR IGNORE INTO ESTADO (SIGLAESTADO, NOMEESTADO, ESTADOBRASIL) VALUES ('SC', 'Santa Catarina', '1'), "
              "('PR', 'Paraná', '1'), ('RS', 'Rio Grande do Sul', '1')");
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Filial Joinville", "SC");
        b.Sql(
            "INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, FRENTEVERSO, "
            "TIPOIMPNUMERACAO) VALUES (1, 1, 6, 1, 1, 0, 1);"
            "INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) VALUES "
            "(1, 1, 1, '2025-02-01', '2025-02-28'), (1, 1, 1, '2025-03-01', '2025-03-31'), "
            "(1, 1, 1, '2025-04-01', '2025-04-30');"
            "INSERT INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS) VALUES (572, 'Estorno de crédito de saídas "
            "com base reduzida'), (690, 'Origem'), (691, 'Número'), (693, 'Data'), (694, 'Valor'), (695, 'Observação');"
            "INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, TIPOINSCR, INSCRFEDERAL, INSCRESTAD, SIGLAESTADO) VALUES "
            "(7, '" + kFornecedorLongo + "', 2, '11.111.111/0001-11', '254.000.111', 'SC'), "
            "(8, 'João da Silva', 1, '123.456.789-09', '', 'SC');"
            // Bares e restaurantes from January; April back to the normal
            // regime (the option not assessed in SC does not count).
            "INSERT INTO OPCAOICMSSC (CODIGOEMPRESA, CODIGOESTAB, DATAICMSSC, APURAICMSSC, REGIMEAPURACAO) VALUES "
            "(1, 1, '2025-01-01', '1', 7), (1, 1, '2025-04-01', '1', 2), (1, 1, '2025-04-15', '0', 1);"
            "INSERT INTO DP_FISDPLISTARTOTALICMS (CLASSE, CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, CODIGOOPERACAOFIS, "
            "DESCROPERACAOFIS, VALORTOTAL, CLASSIF, SEQUENCIA, CODIGOPESSOA, DATALCTOFIS, NUMERONF) VALUES "
            "('SC', 1, 1, '2025-02-01', 1750, '(=) Débito do imposto', 180, 0, 0, NULL, NULL, NULL), "
            "('SC', 1, 1, '2025-02-01', 1751, 'Estorno', 12, 572, 1, NULL, NULL, NULL), "
            "('SC', 1, 1, '2025-02-01', 1751, 'Estorno de junho', 3, 572, 2, NULL, NULL, NULL), "
            "('SC', 1, 1, '2025-02-01', 1754, '(+) Crédito do imposto', 90, 0, 0, 7, '2025-02-03', '55'), "
            "('SC', 1, 1, '2025-02-01', 1755, 'Crédito presumido', 8, 1, 1, 7, '2025-02-05', '1234'), "
            "('SC', 1, 1, '2025-02-01', 1755, 'Crédito de pessoa sem cadastro', 2, 1, 2, 99, '2025-02-06', '77'), "
            "('SC', 1, 1, '2025-02-01', 1760, '(=) Saldo devedor', 102, 0, 0, NULL, NULL, NULL);"
            // Complementary information of February: a line with origin,
            // number and value, and one without a number.
            "INSERT INTO TOTALICMSSC (CODIGOEMPRESA, CODIGOESTAB, DATATOTAL, SEQ, CODIGOOPERACAOFIS, VALORTEXTO, "
            "VALORTOTAL) VALUES (1, 1, '2025-02-10', 1000, 690, 'DCIP', NULL), (1, 1, '2025-02-10', 1000, 691, '123', NULL), "
            "(1, 1, '2025-02-10', 1000, 694, NULL, 50), (1, 1, '2025-02-12', 1001, 690, 'TTD', NULL), "
            "(1, 1, '2025-02-12', 1001, 695, 'nada a mostrar', NULL), (1, 1, '2025-02-12', 1001, 694, NULL, 20), "
            "(1, 1, '2025-02-12', 999, 691, 'abaixo de 1000', NULL);"
            "INSERT INTO DP_FISDPLISTARTOTALICMS_TOTAL (CLASSE, CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, CODIGOOPERACAOFIS, "
            "DESCROPERACAOFIS, VALORTOTAL, CLASSIFOPERACAOFIS) VALUES "
            "('SC', 1, 1, '2025-02-01', 610, 'Receita bruta', 1000, 'SC.BAR.005'), "
            "('SC', 1, 1, '2025-02-01', 611, 'ICMS devido', 51, 'SC.BAR.012'), "
            "('SC', 1, 1, '2025-02-01', 620, 'Estimativa', 9, 'SC.EST.001'), "
            "('SC', 1, 1, '2025-03-01', 616, 'ICMS devido', 40, 'SC.BAR.003'), "
            "('SC', 1, 1, '2025-04-01', 610, 'Receita bruta', 700, 'SC.BAR.001');");
        host.Banco().Sql("INSERT INTO LCTOFISENT (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, DATALCTOFIS, DATAEMISSAO, "
                         "NUMERONF, ESPECIENF, SERIENF, CDMODELO, EMITENTENF, SIGLAESTADOORIGEM, VALORCONTABIL) VALUES "
                         "(1, 1, 1, '2025-02-03', '2025-02-03', 1, 'NFE', '1', '55', 'T', 'SC', 1000);"
                         "INSERT INTO LCTOFISENTCFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOCFOP, TIPOIMPOSTO, "
                         "ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO) VALUES "
                         "(1, 1, 1, 1102, 1, 17, '2025-02-03', 1000, 1000, 170);");
    }

    TResultado Rodar(nrwteste::TParams extra = {}) {
        return host.Executar(nrwteste::Mesclar({{"pDataInicial", "01/02/2025"}, {"pDataFinal", "30/04/2025"},
                                                {"ReportFor", "1"}, {"pImprimirTermos", "0"}, {"pEstado", "SC"}},
                                               extra));
    }

    // From the summary on: "13:title", "14:text=value|aux", "20", "21:origin|number|date|value", "22".
    static std::vector<std::string> Blocos(const TResultado& r, bool comLinhas = true) {
        std::vector<std::string> l;
        bool resumo = false;
        for (const auto* b : r.Bandas()) {
            if (b->banda == 13) resumo = true;
            if (!resumo) continue;
            if (b->banda == 1) l.push_back("1");
            if (b->banda == 13) l.push_back("13:" + b->Var("pTipoResumo"));
            if (b->banda == 14 && comLinhas) l.push_back(b->Var("pTexto") + "=" + b->Var("pValor") + "|" + b->Var("pAuxiliar"));
            if (b->banda == 20 || b->banda == 22) l.push_back(std::to_string(b->banda));
            if (b->banda == 21)
                l.push_back("21:" + b->Var("pOrigem") + "|" + b->Var("pNumero") + "|" + b->Var("pData") + "|" + b->Var("pValor"));
        }
        return l;
    }
};

}  // namespace

TEST_F(LivroICMSSC, SummaryNamesTheClassifiedRowsAndTheirSuppliers) {
    auto r = Rodar({{"pDataFinal", "28/02/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto l = Blocos(r);
    const std::vector<std::string> esperado = {
        "13:D É B I T O   D O   I M P O S T O", "Débito do imposto=180,00|",
        // Sequence 1 of 572 takes the operation's name; sequence 2 keeps its own.
        "- Estorno de crédito de saídas com base reduzida=|12,00", "- Estorno de junho=|3,00",
        "13:C R É D I T O   D O  I M P O S T O",
        // A main row with its person and sequence 0: no supplier line.
        "Crédito do imposto=90,00|", "- Crédito presumido=|8,00",
        // The whole line, however long: the writer fits it to the label.
        kFornecedorLongo + "  254.000.111 pela NF Nr. 1234  05/02/2025=|",
        // A person without a row names no one.
        "- Crédito de pessoa sem cadastro=|2,00", "13:A P U R A Ç Ã O   D O S   S A L D O S", "Saldo devedor=102,00|"};
    ASSERT_GE(l.size(), esperado.size());
    EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + static_cast<long>(esperado.size())), esperado);
}

TEST_F(LivroICMSSC, ComplementaryInformationAndTheStatementOfTheRegime) {
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> l;
    bool depoisDoSaldo = false;
    for (const auto& s : Blocos(r)) {
        if (s.rfind("13:D É B I T O", 0) == 0 || s.rfind("13:O B S", 0) == 0 || s.rfind("13:I C M S", 0) == 0) depoisDoSaldo = false;
        if (depoisDoSaldo && s != "1") l.push_back(s);
        if (s.rfind("Saldo devedor", 0) == 0) depoisDoSaldo = true;
    }
    const std::vector<std::string> esperado = {
        // February: two lines (the second without the first's number), then
        // the statement of regime 7 under them, its items numbered by their
        // classification.
        "20", "21:DCIP|123||50,00", "21:TTD|||20,00", "22",
        "DEMONSTRATIVO DO REGIME DE BARES E RESTAURANTES=Valor|", "005 - Receita bruta=1.000,00|",
        "012 - ICMS devido=51,00|",
        // March: no complementary information, the statement under its title.
        "13:I N F O R M A Ç Õ E S   C O M P L E M E N T A R E S", "DEMONSTRATIVO DO REGIME DE BARES E RESTAURANTES=Valor|",
        "003 - ICMS devido=40,00|"};
    // April: the normal regime prints no statement (and March and April have
    // no summary of their own).
    EXPECT_EQ(l, esperado);
    // The title of the statement is bold in the graphic model only.
    for (const auto* b : r.Bandas())
        if (b->banda == 14 && b->Var("pTexto").rfind("DEMONSTRATIVO", 0) == 0) {
            EXPECT_EQ(b->Texto("etiDescricao"), "DEMONSTRATIVO DO REGIME DE BARES E RESTAURANTES");
        }
}

TEST_F(LivroICMSSC, AClassificationThatEndsInNoDigitsEndsTheRunNamingIt) {
    host.Banco().Sql("UPDATE DP_FISDPLISTARTOTALICMS_TOTAL SET CLASSIFOPERACAOFIS = 'SC.BAR.0X5' WHERE CODIGOOPERACAOFIS = 611");
    auto r = Rodar({{"pDataFinal", "28/02/2025"}});
    ASSERT_TRUE(r.Falhou());
    EXPECT_EQ(r.Erro(), "A classificação 'SC.BAR.0X5' da operação 611 não termina em três algarismos: não é possível "
                        "numerá-la no DEMONSTRATIVO DO REGIME DE BARES E RESTAURANTES.");
}

TEST_F(LivroICMSSC, TheTaxSubstitutionOfScIsQuadro11OfTheDime) {
    host.Banco().Sql(
        "INSERT INTO DP_FISDPGERARDIME_QUADRO11 (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, ORDEM, SEQ, DESCR, VALOR) VALUES "
        "(1, 1, '2025-02-01', 1, '', 'Operações próprias', NULL), (1, 1, '2025-02-01', 2, '1', 'ICMS retido', 100), "
        "(1, 1, '2025-02-01', 3, ' ', 'Apuração', NULL), (1, 1, '2025-02-01', 4, '2', 'Créditos', 0), "
        "(1, 1, '2025-02-01', 5, '3', 'Saldo a recolher', 95), "
        // March: nothing of value, no quadro.
        "(1, 1, '2025-03-01', 1, '1', 'ICMS retido', 0), (1, 1, '2025-03-01', 2, '2', 'Créditos', NULL);"
        "INSERT INTO DP_FISDPGERARSUBTRIBUT (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SIGLAESTADO, SEQ, DESCR, VALOR) VALUES "
        "(1, 1, '2025-02-01', 'SC', 1, 'Do provedor de ST', 1), (1, 1, '2025-03-01', 'SC', 1, 'Do provedor de ST', 1), "
        "(1, 1, '2025-03-01', 'PR', 1, 'ICMS-ST retido', 30);"
        "INSERT INTO DP_FISDPGERARDIFALFCP (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SIGLAESTADO, SEQ, TIPOREGISTRO, DESCR, "
        "VALOR) VALUES (1, 1, '2025-02-01', 'SC', 1, 0, 'DIFAL devido', 25);");
    auto r = Rodar({{"pDataFinal", "31/03/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> l;
    bool quadros = false;
    for (const auto& s : Blocos(r)) {
        if (s.rfind("13:I C M S", 0) == 0) quadros = true;
        if (s.rfind("13:D É B I T O", 0) == 0 || s.rfind("13:I N F O", 0) == 0 || s == "20") quadros = false;
        if (quadros && s != "1") l.push_back(s);
    }
    const std::vector<std::string> esperado = {
        "13:I C M S  -  S U B S T I T U I Ç Ã O   T R I B U T Á R I A   N O   E S T A D O",
        // A line of text only is not numbered.
        "Operações próprias=|", "01 - ICMS retido=100,00|", "Apuração=|", "02 - Créditos=0,00|",
        "03 - Saldo a recolher=95,00|",
        "13:I C M S  -  D I F A L / F C P   N O   E S T A D O", "01 - DIFAL devido=25,00|",
        // March: the other state from the ST provider.
        "13:I C M S  -   S U B S T I T U I Ç Ã O   T R I B U T Á R I A   O U T R O S   E S T A D O S  -  Paraná",
        "01 - ICMS-ST retido=30,00|"};
    EXPECT_EQ(l, esperado);
}

TEST_F(LivroICMSSC, TheStatesTablesAndTheCloudsWriteBack) {
    // The state's totals and options are the tables of pEstado: RS and PR
    // print their own complementary information; a state without them is refused.
    for (const std::string uf : {"RS", "PR"}) {
        SCOPED_TRACE(uf);
        host.Banco().Sql("INSERT INTO TOTALICMS" + uf + " (CODIGOEMPRESA, CODIGOESTAB, DATATOTAL, SEQ, CODIGOOPERACAOFIS, "
                         "VALORTEXTO) VALUES (1, 1, '2025-02-10', 1000, 690, 'Origem " + uf + "')");
        auto r = Rodar({{"pEstado", uf}, {"pDataFinal", "28/02/2025"}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> origens;
        for (const auto* b : r.Bandas())
            if (b->banda == 21) origens.push_back(b->Var("pOrigem"));
        EXPECT_EQ(origens, std::vector<std::string>{"Origem " + uf});
    }
    auto r = Rodar({{"pEstado", "SP"}});
    EXPECT_EQ(r.Erro(), "O estado 'SP' não tem a apuração do ICMS deste livro: informe o estado do livro.");
    EXPECT_TRUE(r.Bandas().empty());
    // In the cloud the write-back asks nothing.
    host.Cloud = true;
    auto s = Rodar({{"pAtualizarControleLivro", "1"}, {"pDataFinal", "28/02/2025"}});
    ASSERT_FALSE(s.Falhou()) << s.Erro();
    EXPECT_TRUE(s.Perguntas().empty());
    auto ds = std::make_unique<TnClientDataSet>();
    host.Banco().Conexao().Consultar("select count(*) as N from CONTROLELIVROPERIODO where TIPOLIVRO = 6", {}, *ds);
    EXPECT_EQ(ds->FieldByName("N")->AsInteger(), 1);
}

// The book has no parameter events: the form enables no field by the terms.
TEST_F(LivroICMSSC, TheFormLeavesTheSignatureFieldsAsTheyAre) {
    nrwteste::VerificarAssinaturas(host, "TfrIcmsLedgerSC", "[versao: 1.1.31.0]",
                                   {{"0", "0", "pImprimirTermos", true, true}, {"1", "0", "pAssinCont", true, true}});
}
