// Stand-ins of the host's RS (TnFisDPGerarICMSRS) and RJ (TnFisDPGerarICMSRJ)
// assessment providers and of the RJ DECLAN-IPM's (TnFisDPGerarICMSRJDECLAN),
// for the company, establishment and the month of pDataInicial. Each serves its statement's result datasets, with their field
// types and display labels, from the host's result table of the provider (one
// row a field of a line); RJ's also serves the assessment with its title rows
// (cdsOperacoesProprias) and the ICMS to pay (cdsICMRecolher), which its
// assessment book reads too.
#include <string>
#include <utility>
#include <vector>

#include "Nutilform.h"
#include "TnBlocosProvedor.h"
#include "TnTabelasResultado.h"

namespace {

using TnCampo = TnCampoBloco;
using TnBloco = TnBlocoProvedor;

// Constants, not macros or run-time variables, so they already have their values when the
// namespace-scope lists further down are built at start-up.
constexpr TFieldType S = TFieldType::ftString, N = TFieldType::ftFloat, I = TFieldType::ftInteger, D = TFieldType::ftDate;

// Builds the RS list: a dataset name paired with its fields in order, each field a name, a type
// and, where one is given, a display label. Shapes that several datasets share are built first and
// copied into the entries, so a change to quadro reaches the four quadros and cdsAnexoVII
// together.
std::vector<TnBloco> BlocosRS() {
    // Codigo: the line's code in the assessment (the closing map picks lines by it).
    const std::vector<TnCampo> quadro = {
        {"Seq", I, "Seq."}, {"Descr", S, "Descrição"}, {"Valor", N, "Valor"}, {"Codigo", I, "Código"}};
    // The tax column is the only difference between the two annexes that use this shape:
    // cfop("Credito", "Crédito") puts a Credito column fifth of eight, between BaseCalculo and
    // IsentaNaoTribut, and annex V gets Debito in the same place. Both callers pass string
    // literals, so the pointers stay valid after the call.
    auto cfop = [](const char* imposto, const char* rotulo) {
        return std::vector<TnCampo>{{"CodigoCFOP", S, "CFOP"},           {"DescrCFOP", S, "Descrição"},
                                    {"ValorContabil", N, "Valor Contábil"}, {"BaseCalculo", N, "Base de Cálculo"},
                                    {imposto, N, rotulo},                {"IsentaNaoTribut", N, "Isentas"},
                                    {"Outras", N, "Outras"},             {"ImportExcluidas", N, "Import. Excl."}};
    };
    // Shared by annexes II and VI.
    const std::vector<TnCampo> anexo = {{"InscrEstad", S, "Inscrição Estadual"}, {"CodigoAnexo", S, "Código"},
                                        {"ValorCredito", N, "Valor do Crédito"}};
    // Shared by annexes Va and Vb.
    const std::vector<TnCampo> saida = {{"CodigoCFOP", S, "CFOP"}, {"DescrCFOP", S, "Descrição"},
                                        {"CodigoAnexo", S, "Código"}, {"ValorSaida", N, "Valor das Saídas"}};
    // The shorter CFOP shape of annexes VIIa and VIIb: as in cfop, the caller names the tax
    // column, here the last of four.
    auto st = [](const char* imposto, const char* rotulo) {
        return std::vector<TnCampo>{{"CodigoCFOP", S, "CFOP"}, {"DescrCFOP", S, "Descrição"},
                                    {"BaseCalculo", N, "Base de Cálculo"}, {imposto, N, rotulo}};
    };
    // Shared by annexes XIV and XV.
    const std::vector<TnCampo> outros = {{"CODIGOANEXO", S, "Código"}, {"Especificacao", S, "Especificação"},
                                         {"VALORDEBITOCREDITO", N, "Valor"}};
    // The names are those by which a dataset and its fields are known, so they keep their mixed
    // spelling (CODIGOANEXO in two annexes, CodigoAnexo in the others). Fields such as DataInicial
    // carry a type alone and no label. ValorCHPLIC is text in spite of its name, unlike the
    // amounts beside it.
    return {
        {"cdsQuadroA", quadro},
        {"cdsQuadroB", quadro},
        {"cdsQuadroC", quadro},
        {"cdsQuadroE", quadro},
        {"cdsAnexoI", cfop("Credito", "Crédito")},
        {"cdsAnexoII", anexo},
        {"cdsAnexoIII",
         {{"ValorCHPLIC", S, "CHPLIC"}, {"CodigoAnexo", S, "Código"}, {"ValorCredito", N, "Valor do Crédito"}}},
        {"cdsAnexoIIIa",
         {{"CodigoAnexo", S, "Código"},
          {"ClasseAnexo", S, "Classe"},
          {"NumeroAutorizacao", S, "Autorização"},
          {"NumeroParcela", S, "Parcela"},
          {"InscrEstad", S, "Inscrição Estadual"},
          {"ValorCredito", N, "Valor do Crédito"}}},
        {"cdsAnexoIV",
         {{"DataInicial", D},
          {"DataFinal", D},
          {"DataVencimento", D},
          {"ValorDevido", N, "Valor Devido"},
          {"ValorPago", N, "Valor Pago"},
          {"ValorCredito", N, "Valor do Crédito"}}},
        {"cdsAnexoV", cfop("Debito", "Débito")},
        {"cdsAnexoVa", saida},
        {"cdsAnexoVb", saida},
        {"cdsAnexoVI", anexo},
        {"cdsAnexoVII", quadro},
        {"cdsAnexoVIIa", st("Credito", "Crédito")},
        {"cdsAnexoVIIb", st("Debito", "Débito")},
        {"cdsAnexoVIII",
         {{"TipoApuracao", I},
          {"DataInicial", D},
          {"DataFinal", D},
          {"DataVencimento", D, "Vencimento"},
          {"ICMSProprio", N, "ICMS Próprio"},
          {"ICMSSubTribut", N, "ICMS Sub Tribut"},
          {"InscrEstad", S, "Inscrição Estadual"},
          {"PgtoFatoGeradorICMS", N},
          {"PgtoFatoGeradorSubTribut", N}}},
        {"cdsAnexoIX",
         {{"DataVencimento", D, "Vencimento"},
          {"ICMSProprio", N, "ICMS Próprio"},
          {"ICMSSubTribut", N, "ICMS Sub Tribut"},
          {"InscrEstad", S, "Inscrição Estadual"}}},
        {"cdsAnexoX",
         {{"DataInicial", D},
          {"DataFinal", D},
          {"DataVencimento", D},
          {"ICMSProprio", N, "ICMS Próprio"},
          {"ICMSSubTribut", N},
          {"InscrEstad", S, "Inscrição Estadual"}}},
        {"cdsAnexoXI", {{"SiglaEstado", S, "UF"}, {"Entradas", N, "Entradas"}, {"Saidas", N, "Saídas"}}},
        {"cdsAnexoXII",
         {{"CodigoPais", S, "País"}, {"DescrPais", S, "Nome"}, {"Entradas", N, "Entradas"}, {"Saidas", N, "Saídas"}}},
        {"cdsAnexoXIV", outros},
        {"cdsAnexoXV", outros},
        {"cdsAnexoXVI",
         {{"NOMEMUNIC", S, "Município"},
          {"DESCRTIPONATUREZA", S, "Natureza"},
          {"VALORSERVICO", N, "Valor dos Serviços"},
          {"VALORCUSTOS", N, "Valor dos Custos"}}},
    };
}

// Builds the RJ list, 25 datasets, by appending to a vector, because twelve of them are added in a
// loop. No field here has a label. CodigoCFOP is an integer in this list but text in the RS one,
// so the two lists can't share their CFOP shapes.
std::vector<TnBloco> BlocosRJ() {
    const std::vector<TnCampo> movimento = {{"CodigoCFOP", I}, {"ValorContabil", N}, {"BaseCalculo", N},
                                            {"ValorImposto", N}, {"Isentas", N},      {"Outras", N}};
    // A copy, so that the two columns added below reach the tax-substitution datasets only: st
    // ends with eight fields while movimento keeps its six.
    std::vector<TnCampo> st = movimento;
    st.push_back({"BaseCalculoST", N});
    st.push_back({"Retido", N});
    // The shape of the twelve adjustment datasets named in the loop below, six for own operations
    // and six for tax substitution.
    const std::vector<TnCampo> descricao = {
        {"Descricao", S}, {"Dado1", S}, {"Dado2", S}, {"Valor", N}, {"DescrComplementar", S}};
    // Shared by cdsCompensacaoEstab and cdsCreditosRecebidos; cdsCompensacaoProprio has only three
    // of these eight fields and is written out on its own.
    const std::vector<TnCampo> compensacao = {{"Descricao", S}, {"SerieNF", S},  {"SubSerieNF", S},
                                              {"NumeroNF", S},  {"IscrFederalDest", S}, {"Valor", N},
                                              {"Processo", S},  {"DadoComplementar", S}};
    std::vector<TnBloco> b = {{"cdsOperInternaEntrada", movimento}, {"cdsOperInternaSaida", movimento},
                              {"cdsSTEntrada", st},                 {"cdsSTSaida", st}};
    for (const char* d : {"cdsOperInternaOutrosCreditos", "cdsOperInternaOutrosDebitos", "cdsOperInternaEstornoCreditos",
                          "cdsOperInternaEstornoDebitos", "cdsOperInternaDeducoes", "cdsOperInternaPrazosEspeciais",
                          "cdsSTOutrosCreditos", "cdsSTOutrosDebitos", "cdsSTEstornoCreditos", "cdsSTEstornoDebitos",
                          "cdsSTDeducao", "cdsSTPrazosEspeciais"})
        b.push_back({d, descricao});
    // Has one field more than descricao, Dado3 between Dado2 and Valor, so it can't join the loop
    // above.
    b.push_back({"cdsOutrosICMSDevidos",
                 {{"Descricao", S}, {"Dado1", S}, {"Dado2", S}, {"Dado3", S}, {"Valor", N}, {"DescrComplementar", S}}});
    b.push_back({"cdsOperInterEstaduaisEntrada",
                 {{"SiglaEstado", S}, {"ValorContabil", N}, {"BaseCalculo", N}, {"ValorImposto", N}, {"Isentas", N},
                  {"Outras", N}, {"PetroleEnergia", N}, {"OutrosProdutos", N}}});
    // Not the mirror of the entries: the accounting value and the tax base each come twice, with
    // and without NaoContrib, and ImpostoST stands where the entries have ValorImposto and the two
    // product columns.
    b.push_back({"cdsOperInterEstaduaisSaida",
                 {{"SiglaEstado", S}, {"ValorContabilNaoContrib", N}, {"ValorContabil", N}, {"BaseCalculoNaoContrib", N},
                  {"BaseCalculo", N}, {"Isentas", N}, {"Outras", N}, {"ImpostoST", N}}});
    b.push_back({"cdsZonaFranca",
                 {{"TipoRegistro", I}, {"CodigoCFOP", I}, {"NomeMunicipio", S}, {"NrSuframaDestino", S},
                  {"InscrFederal", S}, {"DataEmissao", D}, {"NumeroNF", S}, {"Serie", S}, {"SubSerie", S},
                  {"ValorICMSAbatido", N}, {"Valor", N}}});
    b.push_back({"cdsCompensacaoProprio", {{"Descricao", S}, {"Valor", N}, {"DadoComplementar", S}}});
    b.push_back({"cdsCompensacaoEstab", compensacao});
    b.push_back({"cdsCreditosRecebidos", compensacao});
    b.push_back({"cdsApuracaoSaldos", {{"Descricao", S}, {"Valor", N}}});
    b.push_back({"cdsOperacoesST", {{"Descricao", S}, {"valor", N}}});
    return b;
}

// Built once at start-up and used by every instance the factories below create. They must stay
// above kRegistrado: within one source file such objects are initialised in the order they are
// written, so the lists are complete before any factory is registered.
const std::vector<TnBloco> kBlocosRS = BlocosRS();
const std::vector<TnBloco> kBlocosRJ = BlocosRJ();

// The RJ DECLAN-IPM of the year before the month given: its quadros A to F,
// the rows of TipoRegistro 0 the headings of their groups.
std::vector<TnBloco> BlocosDECLAN() {
    const std::vector<TnCampo> resumo = {{"TipoRegistro", I}, {"Descricao", S}, {"Valor", N}};
    // Valor is text in quadro A but a number in quadros B to E; quadro F has two revenue columns
    // in its place.
    return {{"cdsDeclanQuadroA", {{"Descricao", S}, {"Valor", S}}},
            {"cdsDeclanQuadroB", resumo},
            {"cdsDeclanQuadroC", resumo},
            {"cdsDeclanQuadroD", resumo},
            {"cdsDeclanQuadroE", {{"SiglaEstado", S}, {"NomeMunic", S}, {"Descricao", S}, {"Valor", N}}},
            {"cdsDeclanQuadroF",
             {{"TipoRegistro", I}, {"Descricao", S}, {"ReceitaBrutaEstab", N}, {"ReceitaBrutaEmpresa", N}}}};
}

const std::vector<TnBloco> kBlocosDECLAN = BlocosDECLAN();

// The lambda is called on the spot, so the three classes are registered while the program starts;
// the constant exists only to make that happen.
const bool kRegistrado = [] {
    Nutilform::RegistrarClasse("TnFisDPGerarICMSRS", [](rtl::TComponent* o) -> rtl::TComponent* {
        return new TnProvedorBlocos(o, "TnFisDPGerarICMSRS", "DP_FISDPGERARICMSRS_BLOCO", kBlocosRS);
    });
    Nutilform::RegistrarClasse("TnFisDPGerarICMSRJ", [](rtl::TComponent* o) -> rtl::TComponent* {
        // The first query matches DATAPERIODO to :i exactly: with months stored by their first
        // day, 1 March finds March's rows and 15 March finds none. Its upper bound adds a
        // condition only when :f is before :i, and then no row comes back. SEQ keeps the title
        // rows in place among their lines. The second query picks debts by DATALCTOCTR, both ends
        // included, and not by due date: one entered on 31 March and due on 10 April belongs to
        // March. The aliases give the fields the names their readers ask for.
        return new TnProvedorBlocos(
            o, "TnFisDPGerarICMSRJ", "DP_FISDPGERARICMSRJ_BLOCO", kBlocosRJ,
            {{"cdsOperacoesProprias",
              "select TIPOREGISTRO as TipoRegistro, CODIGOOPERACAOFIS as CodigoOperacaoFis, DESCRICAO as Descricao, VALOR "
              "from DP_FISDPGERARICMSRJ where CODIGOEMPRESA = :e and CODIGOESTAB = :s and DATAPERIODO = :i and DATAPERIODO <= :f "
              "order by SEQ"},
             {"cdsICMRecolher",
              "select DATAVENCIMENTO as DataVencimento, CODIGOIMPOSTO as CodigoImposto, VARIACAOIMPOSTO as "
              "VariacaoImposto, OBSERVDEBITO as Descricao, VALORDEBITO as Valor from DEBITOESTADUAL where CODIGOEMPRESA "
              "= :e and CODIGOESTAB = :s and DATALCTOCTR between :i and :f and CHAVEORIGEM = 'FI-ICMSRJFIEF' "
              "order by DATAVENCIMENTO, CODIGOIMPOSTO, VARIACAOIMPOSTO"}});
    });
    Nutilform::RegistrarClasse("TnFisDPGerarICMSRJDECLAN", [](rtl::TComponent* o) -> rtl::TComponent* {
        return new TnProvedorBlocos(o, "TnFisDPGerarICMSRJDECLAN", "DP_FISDPGERARICMSRJDECLAN_BLOCO", kBlocosDECLAN);
    });
    return true;
}();

}  // namespace

// The result tables of the host database these providers read.
namespace {

// The table names must equal those handed to the providers above, since nothing but the text links
// a provider to its table.
const TnResultadosProvedor kResultadosStatementsIcms{
    "statements-icms",
    1,
     // What the RS and RJ statement providers serve: one row a field of a line of
     // a result dataset, for the month that starts at DATAPERIODO. A field without
     // a row is null.
    {Providers::TabelaDeBlocos("DP_FISDPGERARICMSRS_BLOCO"),
     Providers::TabelaDeBlocos("DP_FISDPGERARICMSRJ_BLOCO"),
     // The RJ DECLAN-IPM, for the month given to its provider.
     Providers::TabelaDeBlocos("DP_FISDPGERARICMSRJDECLAN_BLOCO")}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosStatementsIcms)
