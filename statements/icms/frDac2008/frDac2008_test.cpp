// The DAC statement: the nozzles and seals of each fuel pump, the indicators
// of Quadro I, the totals of the entries, the rows of zero value, the order
// of each quadro, several establishments on one run, an empty run and a
// provider that lacks a quadro.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "DeclaracaoTeste.h"

using nrwteste::TCamposBloco;
using nrwteste::TResultado;
using nrwteste::TTrocaProvedor;

namespace {

// Base of the tests below. A test fills the provider's tables row by row, runs the statement and
// compares the printed bands, each as its number and the asked variables it carries, parted by
// bars. A band with none of them shows as its number alone ("11"), and an empty variable keeps its
// place ("17:Devido||10,00"). Comparing whole lists also proves that nothing else was printed.
class DeclaracaoDAC : public nrwteste::TDeclaracaoEstabsMarco {
protected:
    // The last two names are the title's variables, so band 10 reads as "10:Quadro I|Informações
    // Iniciais" whatever variables a test asks for.
    DeclaracaoDAC()
        : TDeclaracaoEstabsMarco("frDac2008", "DP_FISDPGERARDACAL_BLOCO", "AL", {"RNomeQuadro", "RDescQuadro"}) {}
    // omitir null: pOmitirValorZerado left to its default.
    TResultado RodarDAC(const std::string& estab = "1", const char* omitir = nullptr) {
        // The establishments go to Executar as one text, so "1;2;3" runs three of them in that
        // order.
        std::vector<std::pair<std::string, std::string>> p = {{"pDataInicial", "01/03/2025"}};
        // The pointer is tested, not the text: "0" is still passed on as a parameter, and only
        // null leaves it out.
        if (omitir) p.push_back({"pOmitirValorZerado", omitir});
        return host.Executar(p, "1", estab);
    }
    // Series, maker and model together identify a pump; the rows of Bico and Lacre repeat all
    // three to belong to it.
    void Bomba(int linha, const char* serie, const char* fabricante, const char* modelo, int estab = 1) {
        Linha("cdsQXIVPIBombas", linha, {{"SERIE", serie}, {"FABRICANTE", fabricante}, {"MODELO", modelo}}, estab);
    }
    // The fuel is fixed and the tank takes the nozzle's number, so nozzle 2 is expected as "Num
    // Bico: 2|Combustível: 01 - Gasolina|Tanque: 2".
    void Bico(int linha, const char* serie, const char* fabricante, const char* modelo, int bico, int estab = 1) {
        Linha("cdsQXIVPIBicos", linha,
              {{"SERIE", serie}, {"FABRICANTE", fabricante}, {"MODELO", modelo}, {"NUMBICO", bico},
               {"TIPOCOMBUST", "01"}, {"DESCRCOMBUST", "Gasolina"}, {"NUMTANQUE", bico}},
              estab);
    }
    // It takes no establishment, so seals can only be added where Linha puts them by default.
    void Lacre(int linha, const char* serie, const char* fabricante, const char* modelo, const char* lacre) {
        Linha("cdsQXIVPILacres", linha,
              {{"SERIE", serie}, {"FABRICANTE", fabricante}, {"MODELO", modelo}, {"NUMLACRE", lacre}});
    }
    // The values of a variable in the bands of that number, in print order.
    static std::vector<std::string> Valores(const TResultado& r, int banda, const std::string& variavel) {
        // The print order is kept, so comparing the result with a literal list checks the sorting
        // of a quadro as well as its values.
        std::vector<std::string> v;
        for (const auto* b : r.Bandas())
            if (b->banda == banda) v.push_back(b->Var(variavel));
        return v;
    }
};

// The pumps are entered as C1, A1, B1 and must print as A1, B1, C1, while the nozzles of A1 are
// entered as 2, 1 and must print as 1, 2. Under each pump the nozzles come before the seals.
TEST_F(DeclaracaoDAC, EachPumpListsItsOwnNozzlesAndSeals) {
    // Pumps in the order of their series; a nozzle of another maker under a
    // pump's series belongs to no pump; a quote in a value is a value.
    Bomba(1, "C1", "Wayne", "X");
    Bomba(2, "A1", "Wayne", "X");
    // Both the maker and the model hold an apostrophe, the character that delimits text in a
    // filter expression. Nozzle 3 and seal L-B appear under B1 only if it is carried through the
    // filter as part of the value.
    Bomba(3, "B1", "O'Brien", "Y'2");
    Bico(1, "A1", "Wayne", "X", 2);
    Bico(2, "B1", "O'Brien", "Y'2", 3);
    Bico(3, "A1", "Wayne", "X", 1);
    // Series and model agree with pump A1 and only the maker differs. Matching on the series alone
    // would print a nozzle 9 under A1, which the exact list below rules out.
    Bico(4, "A1", "Outro", "X", 9);
    Lacre(1, "B1", "O'Brien", "Y'2", "L-B");
    Lacre(2, "A1", "Wayne", "X", "L-A");
    auto r = RodarDAC();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // Pump, nozzle and seal lines share band 35 and its three texts; a seal fills just the first,
    // hence the two bars at the end of its line.
    EXPECT_EQ(Bandas(r, {"RDescrBBL1", "RDescrBBL2", "RDescrBBL3"}),
              (std::vector<std::string>{
                  "10:Quadro XIV PI|Informações Mensais dos Estoques de Combustíveis - Bombas, Bicos e Lacres da Bomba",
                  "35:Bomba: Número de Série: A1|Fabricante: Wayne|Modelo: X",
                  "35:     Num Bico: 1|Combustível: 01 - Gasolina|Tanque: 1",
                  "35:     Num Bico: 2|Combustível: 01 - Gasolina|Tanque: 2",
                  "35:     Lacre Sefaz: L-A||",
                  "35:Bomba: Número de Série: B1|Fabricante: O'Brien|Modelo: Y'2",
                  "35:     Num Bico: 3|Combustível: 01 - Gasolina|Tanque: 3",
                  "35:     Lacre Sefaz: L-B||",
                  // A pump without nozzles or seals prints its line alone.
                  "35:Bomba: Número de Série: C1|Fabricante: Wayne|Modelo: X"}));
}

// An indicator is answered with Não for "0" and with Sim for anything else, a missing value
// included. The description decides what is an indicator, and its capital letter counts.
TEST_F(DeclaracaoDAC, QuadroIAnswersItsIndicatorsAndHidesTheValueHeader) {
    // The same "0" as in the next row, but under a description that is no indicator: it has to
    // print as the plain 0.
    Linha("cdsQI", 1, {{"Seq", "01"}, {"Descr", "Inscrição"}, {"Valor", "0"}});
    Linha("cdsQI", 2, {{"Seq", "02"}, {"Descr", "Indicador de retificação"}, {"Valor", "0"}});
    Linha("cdsQI", 3, {{"Seq", "03"}, {"Descr", "Indicador de movimento"}, {"Valor", "1"}});
    // "N" pins down that the answer is not read from letters: it is not "0", so it prints as Sim.
    Linha("cdsQI", 4, {{"Seq", "04"}, {"Descr", "Indicador de regime"}, {"Valor", "N"}});
    Linha("cdsQI", 5, {{"Seq", "05"}, {"Descr", "Indicador sem valor"}});
    Linha("cdsQI", 6, {{"Seq", "06"}, {"Descr", "indicador em minúsculas"}, {"Valor", "0"}});
    Linha("cdsQVIPI", 1, {{"INDICE", 1}, {"Seq", "001"}, {"Descr", "Débitos"}, {"Valor", "0"}});
    auto r = RodarDAC();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Bandas(r, {"RSequencia", "RDescricao", "RValor"}),
              (std::vector<std::string>{"10:Quadro I|Informações Iniciais", "11", "15:01|Inscrição|0",
                                        "15:02|Indicador de retificação|Não", "15:03|Indicador de movimento|Sim",
                                        "15:04|Indicador de regime|Sim", "15:05|Indicador sem valor|Sim",
                                        "15:06|indicador em minúsculas|0", "10:Quadro VI PI|Débitos do Imposto",
                                        "11", "12:001|Débitos|0"}));
    // The value column's header stands over the values of the other quadros only.
    std::vector<std::string> cabecalho;
    for (const auto* b : r.Bandas())
        if (b->banda == 11) cabecalho.push_back(b->Texto("etD3Valor"));
    EXPECT_EQ(cabecalho, (std::vector<std::string>{"", "Valor"}));
    // An empty text alone could also come from a label printed without content, so this checks
    // that the label is absent. Index 1 is the header of Quadro I, right after its title at index
    // 0.
    EXPECT_FALSE(r.Bandas()[1]->TemTexto("etD3Valor"));
}

// One combination of the two tables behind the entries: Linhas adds the CFOP rows, Totais the row
// of totals. Impresso lists the bands expected of Quadro II PI alone, since the test adds those of
// the exits itself.
struct TCasoTotais {
    const char* Nome;
    bool Linhas, Totais;
    std::vector<std::string> Impresso;
};

class TotaisQuadroII : public DeclaracaoDAC, public ::testing::WithParamInterface<TCasoTotais> {};

// The total band 22 depends on either table having rows, while the title and the column header
// depend on the lines alone. The exits follow in every case, so "Nenhum" expects just their three
// bands.
TEST_P(TotaisQuadroII, StandUnderTheEntriesWheneverEitherPartExists) {
    if (GetParam().Linhas) {
        // CFOP 2102 is entered before 1102, so the expected lists also check the order by CFOP.
        Linha("cdsQIIPI", 1, {{"CodigoCFOP", "2102"}, {"VlrContabil", 20.0}, {"VlrSubstTrib", 2.0}});
        Linha("cdsQIIPI", 2, {{"CodigoCFOP", "1102"}, {"VlrContabil", 10.0}, {"VlrSubstTrib", 1.0}});
    }
    // The totals have a table of their own and are not summed from the lines: in "SoLinhas" the
    // lines add up to 30,00 and band 22 still reads 0,00.
    if (GetParam().Totais)
        Linha("cdsQIIPIReg25", 1, {{"ValorContabil", 30.0}, {"SubsTribut", 3.0}});
    // The exits stand on their own.
    Linha("cdsQIIPII", 1, {{"CodigoCFOP", "5102"}, {"VlrContabil", 7.0}});
    auto r = RodarDAC();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> esperado = GetParam().Impresso;
    // The exit row was given no VlrSubstTrib, and a missing amount prints as 0,00. No band 22
    // follows the exits.
    for (const char* s : {"10:Quadro II PII|Saídas de Bens e Mercadorias e/ou Aquisição de Serviços de Transportes e de "
                          "Comunicação",
                          "13", "14:5102|7,00|0,00"})
        esperado.push_back(s);
    EXPECT_EQ(Bandas(r, {"RCFOP", "RValorContabil", "RSubstTrib"}), esperado);
}

// Shared by the two cases that have lines; the leading "10:" is the title's band number and
// belongs to the compared text.
const char* const kTituloII =
    "10:Quadro II PI|Entrada de Bens e Mercadorias e/ou Aquisição de Serviços de Transportes e de Comunicação";

// The lambda makes Nome the suffix of each test's name, so it must be unique within the list and
// hold only characters that GoogleTest accepts in a name.
INSTANTIATE_TEST_SUITE_P(
    DAC, TotaisQuadroII,
    ::testing::Values(
        TCasoTotais{"LinhasETotais", true, true, {kTituloII, "13", "14:1102|10,00|1,00", "14:2102|20,00|2,00",
                                                  "22:30,00|3,00"}},
        // Without its row the totals read as zero.
        TCasoTotais{"SoLinhas", true, false, {kTituloII, "13", "14:1102|10,00|1,00", "14:2102|20,00|2,00",
                                              "22:0,00|0,00"}},
        // Without lines the totals stand alone, under no title.
        TCasoTotais{"SoTotais", false, true, {"22:30,00|3,00"}},
        TCasoTotais{"Nenhum", false, false, {}}),
    [](const auto& i) { return std::string(i.param.Nome); });

// Runs the same rows with the omission by default, on and off. It touches Quadros IX PI, X PI and
// X PII, while IX PII and XI print their zero rows in all three runs.
TEST_F(DeclaracaoDAC, RowsOfZeroValueAndTheirTitles) {
    Linha("cdsQIXPI", 1, {{"SEQ", 1}, {"Receita", "Zero"}, {"Valor", 0.0}});
    // A negative amount is left out together with the zeros: of 0, -3 and 10 only the 10 remains
    // when the omission is on.
    Linha("cdsQIXPI", 2, {{"SEQ", 2}, {"Receita", "Negativo"}, {"Valor", -3.0}});
    Linha("cdsQIXPI", 3, {{"SEQ", 3}, {"Receita", "Devido"}, {"Valor", 10.0}});
    Linha("cdsQIXPII", 1, {{"SEQ", 1}, {"Receita", "Pago zero"}, {"Pagamento", "10/03/2025"}, {"Valor", 0.0}});
    // An initial value of -5 with a final one of 0 is left out, while 0 with 7 in the next row
    // stays, so a zero in one column is not enough to drop a row.
    Linha("cdsQXPI", 1, {{"Seq", "01"}, {"Descr", "Baixa"}, {"ValorInicial", -5.0}, {"ValorFinal", 0.0}});
    Linha("cdsQXPI", 2, {{"Seq", "02"}, {"Descr", "Entra"}, {"ValorInicial", 0.0}, {"ValorFinal", 7.0}});
    // The only row of Quadro X PII is zero. With the omission on, its title and column header must
    // vanish too, since the title waits for a first row to print.
    Linha("cdsQXPII", 1, {{"Seq", "01"}, {"Descr", "Nada"}, {"ValorInicial", 0.0}, {"ValorFinal", 0.0}});
    // The value of this quadro is text and prints as it was entered.
    Linha("cdsQXI", 1, {{"Seq", "01"}, {"Descr", "Despesa zero"}, {"Valor", "0,00"}});
    const std::vector<std::string> vars = {"RReceita", "RVencimento", "RDescricao", "RValor", "RValorInicial",
                                           "RValorFinal"};
    // This piece and the next are the same in every run. They are kept apart because Quadro X
    // prints between them.
    const std::vector<std::string> sempre = {
        "10:Quadro IX PII|Obrigações Fiscais Pagas no Período de Referência", "18", "19:Pago zero|10/03/2025|0,00"};
    const std::vector<std::string> fim = {"10:Quadro XI|Outras Despesas no Período", "11", "12:Despesa zero|0,00"};
    std::vector<std::string> omitidas = {
        "10:Quadro IX PI|Obrigações Fiscais Apuradas no Período de Referência (para Posterior Pagamento)", "16",
        "17:Devido||10,00"};
    omitidas.insert(omitidas.end(), sempre.begin(), sempre.end());
    for (const char* s : {"10:Quadro X PI|Balanço Estoque", "20", "21:Entra|0,00|7,00"}) omitidas.push_back(s);
    omitidas.insert(omitidas.end(), fim.begin(), fim.end());
    // Null and "1" share one expected list, which fixes the default as omission on. The cast gives
    // both elements the same type, without which the list would not compile.
    for (const char* omitir : {static_cast<const char*>(nullptr), "1"}) {
        SCOPED_TRACE(omitir ? omitir : "padrão");
        auto r = RodarDAC("1", omitir);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Bandas(r, vars), omitidas);
    }
    // With the omission off, each row entered appears, the zero and the negative ones too, still
    // in the order of SEQ.
    std::vector<std::string> todas = {
        "10:Quadro IX PI|Obrigações Fiscais Apuradas no Período de Referência (para Posterior Pagamento)", "16",
        "17:Zero||0,00", "17:Negativo||-3,00", "17:Devido||10,00"};
    todas.insert(todas.end(), sempre.begin(), sempre.end());
    // The space before "Balanço Patrimonial" is part of the printed title, and the comparison is
    // exact.
    for (const char* s : {"10:Quadro X PI|Balanço Estoque", "20", "21:Baixa|-5,00|0,00", "21:Entra|0,00|7,00",
                          "10:Quadro X PII| Balanço Patrimonial", "20", "21:Nada|0,00|0,00"})
        todas.push_back(s);
    todas.insert(todas.end(), fim.begin(), fim.end());
    auto r = RodarDAC("1", "0");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Bandas(r, vars), todas);
}

// Rows are entered against their expected order, so a quadro that merely kept the order of entry
// would fail. Each list below reads a band number that only one of the filled quadros prints.
TEST_F(DeclaracaoDAC, EachQuadroPrintsInTheOrderOfItsIndex) {
    Linha("cdsQI", 1, {{"Seq", "02"}});
    Linha("cdsQI", 2, {{"Seq", "01"}});
    Linha("cdsQIIPI", 1, {{"CodigoCFOP", "2102"}});
    Linha("cdsQIIPI", 2, {{"CodigoCFOP", "1102"}});
    Linha("cdsQIII", 1, {{"CodigoMunicipio", "2704302"}});
    Linha("cdsQIII", 2, {{"CodigoMunicipio", "2700300"}});
    Linha("cdsQVPI", 1, {{"SiglaEstado", "SP"}});
    Linha("cdsQVPI", 2, {{"SiglaEstado", "PE"}});
    // The debits by their index, not by their line number.
    Linha("cdsQVIPI", 1, {{"INDICE", 2}, {"Seq", "001"}});
    // INDICE runs against both the line number and Seq here: either of those would give 001, 002,
    // while INDICE gives 002, 001.
    Linha("cdsQVIPI", 2, {{"INDICE", 1}, {"Seq", "002"}});
    Linha("cdsQIXPII", 1, {{"SEQ", 2}, {"Receita", "b"}});
    Linha("cdsQIXPII", 2, {{"SEQ", 1}, {"Receita", "a"}});
    Linha("cdsQXIIIPII", 1, {{"SEQ", 2}, {"IncrFederal", "b"}});
    Linha("cdsQXIIIPII", 2, {{"SEQ", 1}, {"IncrFederal", "a"}});
    // Three keys decide the order: pump sequence, then series, then nozzle. The row entered first
    // has the highest sequence and must come last.
    Linha("cdsQXIVPII", 1, {{"SEQBOMBA", 2}, {"SERIE", "A"}, {"NUMBICO", 1}});
    Linha("cdsQXIVPII", 2, {{"SEQBOMBA", 1}, {"SERIE", "B"}, {"NUMBICO", 1}});
    Linha("cdsQXIVPII", 3, {{"SEQBOMBA", 1}, {"SERIE", "A"}, {"NUMBICO", 2}});
    Linha("cdsQXIVPII", 4, {{"SEQBOMBA", 1}, {"SERIE", "A"}, {"NUMBICO", 1}});
    // The tank comes first and the fuel second: the two rows of tank 1 are entered as fuel 02, 01
    // and must print as 01, 02.
    Linha("cdsQXIVPIII", 1, {{"TANQUE", 2}, {"TIPOCOMBUST", "01"}});
    Linha("cdsQXIVPIII", 2, {{"TANQUE", 1}, {"TIPOCOMBUST", "02"}});
    Linha("cdsQXIVPIII", 3, {{"TANQUE", 1}, {"TIPOCOMBUST", "01"}});
    auto r = RodarDAC();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    using V = std::vector<std::string>;
    EXPECT_EQ(Valores(r, 15, "RSequencia"), (V{"01", "02"}));
    EXPECT_EQ(Valores(r, 14, "RCFOP"), (V{"1102", "2102"}));
    EXPECT_EQ(Valores(r, 28, "RCodigoMunicipio"), (V{"2700300", "2704302"}));
    // Quadro V PI prints the state's letters in the variable RCFOP; band 34 below uses the same
    // variable for the supplier's registration.
    EXPECT_EQ(Valores(r, 30, "RCFOP"), (V{"PE", "SP"}));
    EXPECT_EQ(Valores(r, 12, "RSequencia"), (V{"002", "001"}));
    EXPECT_EQ(Valores(r, 19, "RReceita"), (V{"a", "b"}));
    EXPECT_EQ(Valores(r, 34, "RCFOP"), (V{"a", "b"}));
    std::vector<std::string> bicos;
    // Joining the three keys into one text lets a single comparison check them all: "1A2" is
    // sequence 1, series A, nozzle 2.
    for (const auto* b : r.Bandas())
        if (b->banda == 37) bicos.push_back(b->Var("RBomba") + b->Var("RNumSerial") + b->Var("RBico"));
    EXPECT_EQ(bicos, (V{"1A1", "1A2", "1B1", "2A1"}));
    std::vector<std::string> tanques;
    for (const auto* b : r.Bandas())
        if (b->banda == 39) tanques.push_back(b->Var("RTanque") + "/" + b->Var("RCodCombustivel"));
    EXPECT_EQ(tanques, (V{"1/01", "1/02", "2/01"}));
}

// Checks the three number formats, with a dot for thousands and a comma for decimals: the quantity
// 1234.5 prints as 1.234,500, the amount 99.9 as 99,90 and the count 1234 as 1.234.
TEST_F(DeclaracaoDAC, QuantitiesCountsAndTheColumnsOfEachSuppliersPart) {
    Linha("cdsQIII", 1,
          {{"CodigoMunicipio", "2704302"}, {"Municipio", "Maceió"}, {"CodigoProduto", "P1"}, {"Unidade", "L"},
           {"Quantidade", 1234.5}, {"ValorTotal", 99.9}});
    Linha("cdsQXIIPI", 1, {{"Seq", "01"}, {"QuantidadeCanceladas", 1234.0}});
    // The amounts 10, 1, 2, 3 and 4 all differ, so two columns that changed places would show up
    // in band 34.
    Linha("cdsQXIIIPI", 1,
          {{"SEQ", 1}, {"InscrEstadual", "24.1"}, {"VlrBaseCalculo", 10.0}, {"VlrICMS", 1.0}, {"VlrDevolucoes", 2.0},
           {"VlrICMSDevolucoes", 3.0}, {"VlrRessarcimentos", 4.0}});
    // Both supplier parts share bands 33 and 34 but fill the last three columns differently. Here
    // RValorDeducoes carries the document "G-1", and the returns and their ICMS move one column
    // on, to RICMSDeducoes and RRessarcimento.
    Linha("cdsQXIIIPII", 1,
          {{"SEQ", 1}, {"IncrFederal", "61.5"}, {"GNER_DAR", "G-1"}, {"VlrBaseCalculo", 10.0}, {"VlrICMS", 1.0},
           {"VlrDevolucoes", 2.0}, {"VlrICMSDevolucoes", 3.0}});
    auto r = RodarDAC();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Bandas(r, {"RCodigoMunicipio", "RMunicipio", "RCodigoProduto", "RQuantidade", "RUnidade", "RValor",
                         "RSequencia", "RCanceladas", "RInscricao", "RTitDeducoes", "RTitICMSDeducoes",
                         "RTitRessarcimento", "RCFOP", "RBaseCalculo", "RImpCredDeb", "RValorDeducoes",
                         "RICMSDeducoes", "RRessarcimento"}),
              (std::vector<std::string>{
                  "10:Quadro III|Detalhamento das Operações por Município das Operações Internas", "27",
                  "28:2704302|Maceió|P1|1.234,500|L|99,90", "10:Quadro XII PI|Relatório de Notas Fiscais", "23",
                  "24:01|1.234", "10:Quadro XIII PI|Fornecedores Inscritos no CACEAL",
                  "33:Inscrição Estadual|Devoluções|ICMS Devoluções|Ressarcimentos", "34:24.1|10,00|1,00|2,00|3,00|4,00",
                  "10:Quadro XIII PII|Fornecedores Não Inscritos no CACEAL",
                  // The federal registration's part: the GNRE or DAR, then the returns.
                  "33:Inscrição Federal|GNRE/DAR|Devoluções|ICMS Devoluções", "34:61.5|10,00|1,00|G-1|2,00|3,00"}));
}

TEST_F(DeclaracaoDAC, EstablishmentsFollowOneAnotherWithoutAPageEnd) {
    // Each establishment has its own pump; the third has nothing to print.
    for (int e : {1, 2}) {
        // A series for each establishment, S1 and S2, makes a pump or nozzle printed under the
        // wrong one visible.
        const std::string serie = "S" + std::to_string(e);
        Linha("cdsQVIPI", 1, {{"INDICE", 1}, {"Seq", "001"}, {"Descr", "Estab " + std::to_string(e)}, {"Valor", "1"}},
              e);
        Bomba(1, serie.c_str(), "Wayne", "X", e);
        // The loop number serves as nozzle and as establishment, so establishment 2 must list
        // nozzle 2 and not nozzle 1.
        Bico(1, serie.c_str(), "Wayne", "X", e, e);
    }
    auto r = RodarDAC("1;2;3");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // Titles and column headers are printed again for establishment 2, and establishment 3 adds no
    // band, not even a title.
    EXPECT_EQ(Bandas(r, {"RDescricao", "RDescrBBL1"}),
              (std::vector<std::string>{"10:Quadro VI PI|Débitos do Imposto", "11", "12:Estab 1",
                                        "10:Quadro XIV PI|Informações Mensais dos Estoques de Combustíveis - Bombas, "
                                        "Bicos e Lacres da Bomba",
                                        "35:Bomba: Número de Série: S1", "35:     Num Bico: 1",
                                        "10:Quadro VI PI|Débitos do Imposto", "11", "12:Estab 2",
                                        "10:Quadro XIV PI|Informações Mensais dos Estoques de Combustíveis - Bombas, "
                                        "Bicos e Lacres da Bomba",
                                        "35:Bomba: Número de Série: S2", "35:     Num Bico: 2"}));
    // Two establishments fit on a single page because the change of establishment does not ask for
    // a new one.
    EXPECT_EQ(r.Rep().PaginasImpressas(), 1);
    // Progress counts every establishment, the one that prints nothing too.
    EXPECT_EQ(r.Trace().DoTipo(TnrwTraceItem::Tipo::Progresso).size(), 3u);
}

// An establishment list that yields nothing is a successful run with no output, not an error.
TEST_F(DeclaracaoDAC, NoEstablishmentCreatesNoProvider) {
    // The swap must be in place before the run, as Criados counts the providers created under that
    // class name while it stands.
    TTrocaProvedor troca("TnFisDPGerarDACAL");
    auto r = RodarDAC("99");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(troca.Criados, 0);
    EXPECT_TRUE(r.Bandas().empty());
}

// The list holds the tables that the substitute does deliver: all those the statement takes except
// cdsQXIVPILacres. A table newly taken by the statement has to be added here as well, or the error
// may name that one instead.
TEST_F(DeclaracaoDAC, AQuadroThatTheProviderLacksEndsTheRunNamingIt) {
    nrwteste::TProvedorIncompleto troca(
        "TnFisDPGerarDACAL",
        {"cdsQI", "cdsQIIPI", "cdsQIIPIReg25", "cdsQIIPII", "cdsQIII", "cdsQIV", "cdsQVPI", "cdsQVPII", "cdsQVIPI",
         "cdsQVIPII", "cdsQVIPIII", "cdsQIXPI", "cdsQIXPII", "cdsQXPI", "cdsQXPII", "cdsQXPIII", "cdsQXI",
         "cdsQXIIPI", "cdsQXIIPII", "cdsQXIIIPI", "cdsQXIIIPII", "cdsQXIVPIBombas", "cdsQXIVPIBicos", "cdsQXIVPII",
         "cdsQXIVPIII"});
    auto r = RodarDAC();
    ASSERT_TRUE(r.Falhou());
    // The message has to name the quadro, the provider class and the table, so that the gap can be
    // traced from the text alone.
    EXPECT_EQ(r.Erro(), "Quadro XIV PI: o provedor TnFisDPGerarDACAL não entregou a tabela 'cdsQXIVPILacres'.");
    EXPECT_TRUE(r.Bandas().empty());
    // The run ended early, and the report must still be left without an AfterSection handler.
    EXPECT_FALSE(r.Rep().AfterSection);
}

}  // namespace
