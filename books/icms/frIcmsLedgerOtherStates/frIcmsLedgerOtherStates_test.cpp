// The ICMS assessment book of the other states on a small SP establishment:
// assessed months February and March 2025 inside a run from January to
// April, with entries and exits by CFOP, the summary of the totals provider,
// state debits, observations and the tax-substitution and DIFAL/FCP quadros.
#include <gtest/gtest.h>

#include "LivroTeste.h"
#include "NrwTestHost.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

using Params = nrwteste::TParams;

// This text has exactly the greatest length expected to stay on one band, so one more character
// would change what the test proves.
const std::string kDescricao36 = "Compra de mercadoria para revenda SP";  // 36 characters
// Wrapping falls between words within 36 characters. "Compra para comercialização em" has 30 and
// the next word would make it 39, so the text takes three bands of 30, 34 and 33 characters.
const std::string kDescricaoLonga =
    "Compra para comercialização em operação com mercadoria sujeita ao regime de substituição tributária";

// Every test gets its own fixture object with the data of SetUp, so the tests may update the
// book's control row or add entries without an effect on one another.
class LivroICMS : public ::testing::Test {
protected:
    THostTeste host{"frIcmsLedgerOtherStates"};

    // January has a period of tax type 10 only, which does not count as assessed for this book, so
    // the run reports that month and prints no page for it. "EX" is registered but marked as not
    // Brazilian, which the test of the state codes relies on.
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz", "SP");
        b.Sql(
            "INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO, ESTADOBRASIL) VALUES ('MG', 'Minas Gerais', '1'), "
            "('BA', 'Bahia', '1'), ('AL', 'Alagoas', '1'), ('EX', 'Exterior', '0');"
            "INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, FRENTEVERSO, "
            "TIPOIMPNUMERACAO) VALUES (1, 1, 6, 1, 1, 0, 1);"
            "INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) VALUES "
            "(1, 1, 1, '2025-02-01', '2025-02-28'), (1, 1, 1, '2025-03-01', '2025-03-31'), "
            "(1, 1, 10, '2025-01-01', '2025-01-31');"
            "INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO) VALUES "
            "(1, 1, 1102, '" + kDescricao36 + "', '1150'), (1, 1, 1403, '" + kDescricaoLonga + "', '1151'), "
            "(1, 1, 5102, 'Venda de mercadoria', '3110'), (1, 1, 5102001, 'Venda de mercadoria - filial', '3110'), "
            "(1, 1, 6102, 'Venda para outro estado', '3111'), (1, 1, 7102, 'Venda para o exterior', '3112');");
        // February: entries of 1102 and 1403, exits of 5102 over two codes,
        // 6102 and 7102. March: exits only.
        Lancar("ENT", 1, "2025-02-03", 1102, 1000, 1000, 180, 0, 0);
        // The whole amount goes to the last column, so base and tax stay zero. With the long
        // description of 1403, it also shows on which of the wrapped bands the values land.
        Lancar("ENT", 2, "2025-02-04", 1403, 500, 0, 0, 0, 500);
        Lancar("SAI", 1, "2025-02-10", 5102, 2000, 2000, 360, 0, 0);
        // A seven-digit CFOP whose first four digits are 5102. It has to merge with the row above:
        // 2.000 + 300 = 2.300,00 and 360 + 54 = 414,00.
        Lancar("SAI", 2, "2025-02-11", 5102001, 300, 300, 54, 0, 0);
        Lancar("SAI", 3, "2025-02-12", 6102, 800, 800, 96, 0, 0);
        Lancar("SAI", 4, "2025-02-13", 7102, 400, 0, 0, 400, 0);
        // March has no entries, so its book opens with the "no movement" page of that side.
        Lancar("SAI", 5, "2025-03-10", 5102, 100, 100, 18, 0, 0);
        // The summary of February: the debtor balance has a value, so the
        // creditor one goes; a detail row under the other debits.
        Resumo("2025-02-01", {{1598, "001 - Por saídas com débito do imposto", 546, 0, 1},
                              {1599, "002 - Outros débitos", 10, 0, 2},
                              {1599, "(+) Diferencial de alíquota", 10, 1, 3},
                              {1604, "005 - Por entradas com crédito do imposto", 180, 0, 4},
                              {1608, "(=) 011 - Saldo devedor", 376, 0, 5},
                              {1609, "(=) 014 - Saldo credor", 0, 0, 6}});
        // March: both balances without value stay.
        Resumo("2025-03-01", {{1598, "001 - Por saídas com débito do imposto", 18, 0, 1},
                              {1604, "005 - Por entradas com crédito do imposto", 0, 0, 2},
                              {1608, "(=) 011 - Saldo devedor", 0, 0, 3},
                              {1609, "(=) 014 - Saldo credor", 0, 0, 4}});
        // The observation of book type 5 must not reach this book, which is type 6. MG is inserted
        // ahead of SP so that the expected order, with the book's own state first, cannot come
        // from the order of insertion.
        b.Sql(
            "INSERT INTO DEBITOESTADUAL (CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, CODIGOIMPOSTO, VALORDEBITO) VALUES "
            "(1, 1, '2025-02-20', 46, 376);"
            "INSERT INTO CONTROLELIVROOBS (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, DATAOBS, SEQ, TEXTO) VALUES "
            "(1, 1, 6, '2025-02-27', 1, 'Observação de fevereiro'), (1, 1, 5, '2025-02-27', 1, 'Do livro do IPI');"
            // Tax substitution of SP and MG in February; DIFAL/FCP of BA, with
            // a row the book does not print.
            "INSERT INTO DP_FISDPGERARSUBTRIBUT (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SIGLAESTADO, SEQ, DESCR, VALOR) "
            "VALUES (1, 1, '2025-02-01', 'MG', 1, 'ICMS-ST retido', 40), (1, 1, '2025-02-01', 'SP', 1, 'ICMS-ST retido', 90),"
            " (1, 1, '2025-02-01', 'SP', 2, 'Saldo a recolher', 90);"
            "INSERT INTO DP_FISDPGERARDIFALFCP (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SIGLAESTADO, SEQ, TIPOREGISTRO, "
            "DESCR, VALOR) VALUES (1, 1, '2025-02-01', 'BA', 1, 1, 'Controle', 1), "
            "(1, 1, '2025-02-01', 'BA', 2, 0, 'DIFAL devido', 25);");
    }

    // The side, "ENT" or "SAI", completes the table and key names, so other values would name
    // tables that the tests do not use. Each call writes the document and a single CFOP row under
    // the same key. A key is used once per side, while entries and exits may share a number
    // because they live in separate tables.
    void Lancar(const std::string& t, int chave, const std::string& data, int cfop, double contabil, double base,
                double imposto, double isentas, double outras) {
        // A placeholder that appears twice is bound once: the key also serves as the document
        // number, and the date also as the issue date, so three values are enough.
        host.Banco().Sql("INSERT INTO LCTOFIS" + t + " (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + t +
                             ", DATALCTOFIS, DATAEMISSAO, NUMERONF, ESPECIENF, SERIENF, CDMODELO, EMITENTENF, "
                             "SIGLAESTADOORIGEM, VALORCONTABIL) VALUES (1, 1, :c, :d, :d, :c, 'NFE', '1', '55', 'P', 'SP', :v)",
                         {chave, data, contabil});
        host.Banco().Sql("INSERT INTO LCTOFIS" + t + "CFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + t +
                             ", CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, "
                             "VALORIMPOSTO, ISENTASIMPOSTO, OUTRASIMPOSTO) VALUES (1, 1, :c, :f, 1, 18, :d, :v, :b, :i, :e, :o)",
                         {chave, cfop, data, contabil, base, imposto, isentas, outras});
    }

    // The rows are written as brace lists, so the order of the fields matters. A "classif" of 1
    // marks a detail row, whose amount goes to the auxiliary column, and "sequencia" holds the
    // row's place in the summary.
    struct LinhaResumo {
        int codigo;
        std::string descricao;
        double valor;
        int classif, sequencia;
    };
    // These amounts are stored as given and are not worked out from the documents: February's
    // debit is 546,00 although the tax of its exits adds up to 510,00. A change to the documents
    // therefore leaves the expected summary as it is. The period is named by its first day.
    void Resumo(const std::string& periodo, const std::vector<LinhaResumo>& linhas) {
        for (const auto& l : linhas)
            host.Banco().Sql("INSERT INTO DP_FISDPLISTARTOTALICMS (CLASSE, CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, "
                             "CODIGOOPERACAOFIS, DESCROPERACAOFIS, VALORTOTAL, CLASSIF, SEQUENCIA) "
                             "VALUES ('OUTROS', 1, 1, :p, :c, :d, :v, :k, :s)",
                             {periodo, l.codigo, l.descricao, l.valor, l.classif, l.sequencia});
    }

    // The defaults cover January to April in SP, without terms. The tests count on the entries in
    // "extra" replacing defaults of the same name, as when they shorten the run to February.
    TResultado Rodar(Params extra = {}) {
        return host.Executar(nrwteste::Mesclar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", "30/04/2025"},
                                                {"ReportFor", "1"}, {"pImprimirTermos", "0"}, {"pEstado", "SP"}},
                                               extra));
    }

    // "account|code|description|contábil|base|imposto|isentas|outras" of the band 10 rows.
    static std::vector<std::string> Linhas(const TResultado& r) {
        std::vector<std::string> out;
        // Totals and spacer lines are band 10 too, so they stay in the result. A spacer has all
        // eight fields empty and reads as seven bars, and the first bands of a wrapped description
        // have no values.
        for (const auto* b : r.Bandas())
            if (b->banda == 10)
                out.push_back(b->Var("pContaCtb") + "|" + b->Var("pCodigoCFOP") + "|" + b->Var("pDescrCFOP") + "|" +
                              b->Var("pValorContabil") + "|" + b->Var("pBaseCalculo") + "|" + b->Var("pValorImposto") +
                              "|" + b->Var("pIsentas") + "|" + b->Var("pOutras"));
        return out;
    }
    // The summary, quadros and observations: "13:title", "14:text=value|aux", "12:text", "11:text", "21:...".
    static std::vector<std::string> Blocos(const TResultado& r) {
        std::vector<std::string> out;
        for (const auto* b : r.Bandas()) {
            // The value heading is added only when the band carries one. In the expected lists
            // only the first title of each month has it, and the later titles end without a bar.
            if (b->banda == 13) out.push_back("13:" + b->Var("pTipoResumo") + (b->Var("pValores").empty() ? "" : "|" + b->Var("pValores")));
            if (b->banda == 14) out.push_back("14:" + b->Var("pTexto") + "=" + b->Var("pValor") + "|" + b->Var("pAuxiliar"));
            // Bands 11 and 12 also come without text or with asterisks in it. These are left out
            // so that only observations and the "no movement" legend remain.
            if ((b->banda == 12 || b->banda == 11) && !b->Var("pTexto").empty() && b->Var("pTexto").find("**") == std::string::npos)
                out.push_back(std::to_string(b->banda) + ":" + b->Var("pTexto"));
            if (b->banda == 21) out.push_back("21:" + b->Var("pNumero") + "|" + b->Var("pData") + "|" + b->Var("pValor"));
        }
        return out;
    }
};

}  // namespace

// A subtotal follows each group of CFOPs with the same first digit: 1 and 5 inside the state, 6
// another state, 7 abroad. The exits close with 2.300 + 800 + 400 = 3.500,00, of which 2.300 + 800
// = 3.100,00 has a tax base and 414 + 96 = 510,00 is tax.
TEST_F(LivroICMS, EntriesAndExitsByCfopWithTheirTotals) {
    auto r = Rodar({{"pDataFinal", "28/02/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const std::vector<std::string> esperadas = {
        // 36 characters stay on one band; a longer description wraps, the
        // code and account on its first band and the values on its last.
        "1150|1.102|" + kDescricao36 + "|1.000,00|1.000,00|180,00|0,00|0,00",
        "1151|1.403|Compra para comercialização em|||||",
        "||operação com mercadoria sujeita ao|||||",
        "||regime de substituição tributária|500,00|0,00|0,00|0,00|500,00",
        "|***|Total No Estado|1.500,00|1.000,00|180,00|0,00|500,00",
        "|||||||",
        "|***|Total Geral|1.500,00|1.000,00|180,00|0,00|500,00",
        // 5102 and 5102001 share their first four digits: one line.
        "3110|5.102|Venda de mercadoria|2.300,00|2.300,00|414,00|0,00|0,00",
        "|***|Total No Estado|2.300,00|2.300,00|414,00|0,00|0,00",
        "|||||||",
        "3111|6.102|Venda para outro estado|800,00|800,00|96,00|0,00|0,00",
        "|***|Total Outro Estado|800,00|800,00|96,00|0,00|0,00",
        "|||||||",
        "3112|7.102|Venda para o exterior|400,00|0,00|0,00|400,00|0,00",
        "|***|Total Exterior|400,00|0,00|0,00|400,00|0,00",
        "|||||||",
        "|***|Total Geral|3.500,00|3.100,00|510,00|400,00|0,00",
    };
    EXPECT_EQ(Linhas(r), esperadas);
    // Each list on a page of its own, under the column header of its side.
    std::vector<std::string> cabecalhos;
    // One header is expected per side, so the test also holds that neither list runs on to a
    // second page with this data.
    for (const auto* b : r.Bandas())
        if (b->banda == 9) cabecalhos.push_back(b->Var("pTipoMovimento") + "|" + b->Var("pTipoImposto"));
    EXPECT_EQ(cabecalhos, (std::vector<std::string>{"E N T R A D A S|Creditado", "S A Í D A S|Debitado"}));
    // The page header, and the stretches of the run without assessment.
    EXPECT_EQ(r.Bandas()[0]->Texto("etiPeriodoIni"), "01/02/2025");
    // The run may leave other messages, so only those about the missing assessment are kept.
    // Exactly one is expected, for January, since February is assessed and the run ends there.
    std::vector<std::string> avisos;
    for (const auto& m : r.Mensagens())
        if (m.Texto.find("apuração dos impostos estaduais") != std::string::npos) avisos.push_back(m.Texto);
    EXPECT_EQ(avisos, (std::vector<std::string>{"Empresa 0001 - Empresa Um, estabelecimento 0001 - Matriz : Não foi efetuada "
                                                "a apuração dos impostos estaduais no período (01/01/2025 a 31/01/2025)"}));
}

// February tests the rows that carry values and March the ones that do not. With a debtor balance
// of 376,00 the creditor line is dropped, while two balances of zero both stay.
TEST_F(LivroICMS, SummaryComplementaryInformationObservationsAndQuadros) {
    auto r = Rodar({{"pDataFinal", "28/02/2025"}, {"pDetalhe", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // The signs "(=)" and "(+)" are taken off the descriptions, and a detail row gets a dash in
    // front. The lines of a quadro are numbered as they print: "DIFAL devido" has sequence 2 in
    // its table but appears as 01, because the row before it is not printed.
    const std::vector<std::string> esperado = {
        "13:D É B I T O   D O   I M P O S T O|VALORES",
        "14:001 - Por saídas com débito do imposto=546,00|",
        "14:002 - Outros débitos=10,00|",
        "14:- Diferencial de alíquota=|10,00",  // a detail row, its sign removed
        "13:C R É D I T O   D O  I M P O S T O",
        "14:005 - Por entradas com crédito do imposto=180,00|",
        "13:A P U R A Ç Ã O   D O S   S A L D O S",
        "14:011 - Saldo devedor=376,00|",  // the creditor balance went
        "21:46|20/02/2025|376,00",
        "13:O B S E R V A Ç Õ E S",
        "12:Observação de fevereiro",
        // The book's own state first, then the others by name.
        "13:I C M S  -  S U B S T I T U I Ç Ã O   T R I B U T Á R I A   N O   E S T A D O",
        "14:01 - ICMS-ST retido=90,00|",
        "14:02 - Saldo a recolher=90,00|",
        "13:I C M S  -   D I F A L / F C P   O U T R O S   E S T A D O S  -  Bahia",
        "14:01 - DIFAL devido=25,00|",
        "13:I C M S  -   S U B S T I T U I Ç Ã O   T R I B U T Á R I A   O U T R O S   E S T A D O S  -  Minas Gerais",
        "14:01 - ICMS-ST retido=40,00|",
    };
    EXPECT_EQ(Blocos(r), esperado);

    // Without pDetalhe the detail row prints nothing; March keeps both
    // balances without value, and has no state debit.
    auto s = Rodar({{"pDataInicial", "01/03/2025"}, {"pDataFinal", "31/03/2025"}});
    ASSERT_FALSE(s.Falhou()) << s.Erro();
    // The block of the state debits prints its band even when there is none to list, which gives
    // "21:||" at the end.
    const std::vector<std::string> marco = {
        "13:D É B I T O   D O   I M P O S T O|VALORES", "14:001 - Por saídas com débito do imposto=18,00|",
        "13:C R É D I T O   D O  I M P O S T O",         "14:005 - Por entradas com crédito do imposto=0,00|",
        // Each balance listed opens its block.
        "13:A P U R A Ç Ã O   D O S   S A L D O S",      "14:011 - Saldo devedor=0,00|",
        "13:A P U R A Ç Ã O   D O S   S A L D O S",      "14:014 - Saldo credor=0,00|",
        "21:||",
    };
    const auto blocos = Blocos(s);
    // The first block is left out of this comparison and checked by itself below, as it belongs to
    // the entries page and not to the summary.
    EXPECT_EQ(std::vector<std::string>(blocos.begin() + 1, blocos.end()), marco) << "entries: no movement first";
    EXPECT_EQ(blocos.front(), "12:P E R Í O D O    S E M    M O V I M E N T O");
}

TEST_F(LivroICMS, TheStateOfTheBookIsACodeOfTheRegister) {
    struct Caso {
        std::string estado;
        std::string erro;  // empty: accepted
    };
    const std::string outro = "O estado '";
    // The cases fall into groups: states refused by name, an empty code, texts that match no
    // registered code, and "EX", which is registered but is not a Brazilian state. The text with
    // quotes must come back in the message exactly as it was given. SP and AL show that valid
    // codes still pass.
    const Caso casos[] = {
        {"SC", "Não é possível listar o estado SC neste livro de apuração do ICMS."},
        {"RS", "Não é possível listar o estado RS neste livro de apuração do ICMS."},
        {"PR", "Não é possível listar o estado PR neste livro de apuração do ICMS."},
        {"", "Informe o estado (pEstado) do livro de apuração do ICMS."},
        {"S", outro + "S' não é uma sigla do cadastro de estados: informe a sigla do estado do livro."},
        {"C;R", outro + "C;R' não é uma sigla do cadastro de estados: informe a sigla do estado do livro."},
        {"XX", outro + "XX' não é uma sigla do cadastro de estados: informe a sigla do estado do livro."},
        {"sp' or '1'='1", outro + "sp' or '1'='1' não é uma sigla do cadastro de estados: informe a sigla do estado do livro."},
        {"EX", outro + "EX' não é uma sigla do cadastro de estados: informe a sigla do estado do livro."},
        {"SP", ""},
        {"AL", ""},
    };
    for (const auto& c : casos) {
        // The trace adds the state to each failure message, since all cases share the same
        // assertions.
        SCOPED_TRACE("pEstado '" + c.estado + "'");
        auto r = Rodar({{"pEstado", c.estado}, {"pDataFinal", "28/02/2025"}});
        // A successful run is turned into an empty text, so one comparison covers both the
        // accepted and the refused states.
        EXPECT_EQ(r.Falhou() ? r.Erro() : "", c.erro);
        if (!c.erro.empty()) {
            // The state has to be refused before printing starts, so a failed run leaves no band
            // behind.
            EXPECT_TRUE(r.Bandas().empty());
        }
    }
    // The state is the valid default here, so the reversed dates alone cause the error.
    auto r = Rodar({{"pDataInicial", "01/03/2025"}, {"pDataFinal", "28/02/2025"}});
    EXPECT_EQ(r.Erro(), "A data inicial deve ser menor que a data final!");
}

TEST_F(LivroICMS, PrintModelsCloseTheListsAndTheObservationsByTheirBands) {
    struct Caso {
        const char* modelo;
        std::vector<int> depoisDoTotal;  // the bands after the exits' "Total Geral"
    };
    // After the exits' grand total, model "1" prints a band 11, model "2" a band 15 and model "0"
    // nothing.
    const Caso casos[] = {{"1", {11}}, {"2", {15}}, {"0", {}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string("ReportFor ") + c.modelo);
        auto r = Rodar({{"pDataFinal", "28/02/2025"}, {"ReportFor", c.modelo}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        const auto bandas = r.Bandas();
        std::size_t fim = 0;
        // Entries and exits both end with "Total Geral", so the loop runs to the end and keeps the
        // last one, which is that of the exits.
        for (std::size_t i = 0; i < bandas.size(); ++i)
            if (bandas[i]->banda == 10 && bandas[i]->Var("pDescrCFOP") == "Total Geral") fim = i;
        std::vector<int> depois;
        // The scan stops at the first summary title, band 13, or page header, band 1, so only the
        // bands that close the list are gathered.
        for (std::size_t i = fim + 1; i < bandas.size() && bandas[i]->banda != 13 && bandas[i]->banda != 1; ++i)
            depois.push_back(bandas[i]->banda);
        EXPECT_EQ(depois, c.depoisDoTotal);
        // The observation: band 12 in the graphic model, band 11 in the others.
        int obs = 0;
        // If the text is not found, the value stays 0, which matches neither expected band and
        // fails the check.
        for (const auto* b : bandas)
            if (b->Var("pTexto") == "Observação de fevereiro") obs = b->banda;
        EXPECT_EQ(obs, std::string(c.modelo) == "1" ? 12 : 11);
    }
}

// The first establishment starts on 10/02 and the second closes on 20/03, each inside the run. If
// the dates of one were carried over to the other, the terms or the page headers would show it.
TEST_F(LivroICMS, EachEstablishmentsTermsCarryItsOwnActivity) {
    auto& b = host.Banco();
    b.Estab(1, 2, "Filial", "SP", 2, "12.345.678/0002-70");
    b.Sql("UPDATE ESTAB SET DATAINICIOATIV = '2025-02-10' WHERE CODIGOESTAB = 1;"
          "UPDATE ESTAB SET DATAENCERATIV = '2025-03-20' WHERE CODIGOESTAB = 2;"
          "INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, FRENTEVERSO, "
          "TIPOIMPNUMERACAO) VALUES (1, 2, 6, 1, 1, 0, 1);"
          "INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) VALUES "
          "(1, 2, 1, '2025-02-01', '2025-02-28'), (1, 2, 1, '2025-03-01', '2025-03-31');");
    host.Respostas = {0};
    auto r = Rodar({{"pImprimirTermos", "1"}, {"pAtualizarControleLivro", "1"}, {"pDataInicial", "01/02/2025"},
                    {"pDataFinal", "31/03/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    ASSERT_EQ(r.Trace().UltimaPassada(), 2);
    std::vector<std::string> termos, periodos;
    for (const auto* t : r.Trace().DoTipo(TnrwTraceItem::Tipo::Modulo))
        termos.push_back(t->Var("pCodigoEstab") + ":" + t->Var("pDataInicial") + "-" + t->Var("pDataFinal"));
    // Each establishment has two terms with the same dates. The run from 01/02 to 31/03 is cut at
    // the start for the first and at the end for the second.
    EXPECT_EQ(termos, (std::vector<std::string>{"1:10/02/2025-31/03/2025", "1:10/02/2025-31/03/2025",
                                                "2:01/02/2025-20/03/2025", "2:01/02/2025-20/03/2025"}));
    for (const auto* c : r.Bandas()) {
        // Not every band 1 holds the establishment's name, so the label is tested before it is
        // read.
        if (c->banda == 1 && c->TemTexto("etiNomeEstab")) periodos.push_back(c->Texto("etiNomeEstab") + " " + c->Texto("etiPeriodoIni") + "-" + c->Texto("etiPeriodoFim"));
    }
    // The page dates are cut twice, by the assessed period and by the activity: the first page
    // starts on 10/02 instead of 01/02, and the last one ends on 20/03 instead of 31/03.
    EXPECT_EQ(periodos.front(), "Matriz 10/02/2025-28/02/2025");
    EXPECT_EQ(periodos.back(), "Filial 01/03/2025-20/03/2025");

    // The numbering written back goes on in the next run.
    host.Respostas = {0};
    auto r2 = Rodar({{"pAtualizarControleLivro", "1"}, {"pDataInicial", "01/02/2025"}, {"pDataFinal", "28/02/2025"}});
    ASSERT_FALSE(r2.Falhou()) << r2.Erro();
    // Both lists must hold pages before they are compared, so that an empty result is reported as
    // such.
    const auto paginas = nrwteste::PaginasDoLivro(r);
    const auto seguintes = nrwteste::PaginasDoLivro(r2);
    ASSERT_FALSE(paginas.empty());
    ASSERT_FALSE(seguintes.empty());
    // Each establishment's book, its terms counting the closing one's sheet;
    // the next run goes on after it.
    EXPECT_EQ(paginas, (std::vector<std::string>{"A1/10", "1/1", "1/2", "1/3", "1/4", "1/5", "1/6", "1/7", "1/8", "1/9",
                                                 "E1/10", "A1/5", "1/1", "1/2", "1/3", "1/4", "E1/5"}));
    // The first book uses six pages for February and three for March, and its closing term counts
    // as sheet 10, so the next run starts at 11 and its February ends at 16. The second book
    // closed on 5 and goes on with 6 and 7.
    EXPECT_EQ(seguintes, (std::vector<std::string>{"1/11", "1/12", "1/13", "1/14", "1/15", "1/16", "1/6", "1/7"}));
}

// The total has to be even: February's six pages need nothing more, while March's three get one
// reserved page and become four.
TEST_F(LivroICMS, FrontAndBackKeepsTheBookEndingOnABackPage) {
    host.Banco().Sql("UPDATE CONTROLELIVRO SET FRENTEVERSO = 1");
    auto r = Rodar({{"pDataFinal", "28/02/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    int reservadas = 0;
    // Band 12 also carries observations and the "no movement" legend, so the reserved page is
    // recognised by its exact text, spaces included.
    for (const auto* b : r.Bandas())
        if (b->banda == 12 && b->Var("pTexto") == "            E M     B R A N C O            ") ++reservadas;
    // February prints entries, exits, the summary and three quadro pages: an
    // even count, no reserved page; March alone (entries without movement,
    // exits, summary) an odd one.
    EXPECT_EQ(reservadas, 0);
    auto s = Rodar({{"pDataInicial", "01/03/2025"}, {"pDataFinal", "31/03/2025"}});
    ASSERT_FALSE(s.Falhou()) << s.Erro();
    // The counter is used for both runs and must start again from zero, or pages of the first
    // would be added to the second.
    reservadas = 0;
    for (const auto* b : s.Bandas())
        if (b->banda == 12 && b->Var("pTexto") == "            E M     B R A N C O            ") ++reservadas;
    EXPECT_EQ(reservadas, 1);
}

TEST_F(LivroICMS, ACfopThatIsNoNumberEndsTheRunNamingIt) {
    // The minus sign makes the first character of the code something other than a digit, and the
    // grouping needs a digit there. Key 9 is free among the entries of SetUp, and the date lies in
    // February so that the run reads the row.
    Lancar("ENT", 9, "2025-02-20", -1102, 10, 10, 1, 0, 0);
    auto r = Rodar({{"pDataFinal", "28/02/2025"}});
    // The run must fail as a whole and not just skip the row. The message is compared only after
    // that is certain, and it has to quote the code with its sign.
    ASSERT_TRUE(r.Falhou());
    EXPECT_EQ(r.Erro(), "O CFOP '-1102' não começa por um algarismo: não é possível agrupá-lo no livro de apuração do ICMS.");
}
