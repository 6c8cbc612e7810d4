// Stand-in of the host's BA assessment provider (TnFisDPGerarICMSBA): for the
// company, establishment and the start of an assessed period, quadro 14 of
// the assessment and the ICMS to pay that the ICMS book of BA reads, and for
// the BA statement the entries and exits by state, the stock, the other
// assessment lists, the supplementary schedule by municipality and the
// "Desenvolve" assessment, from the host's result tables.
#include <initializer_list>
#include <utility>
#include <vector>

#include "Nutilform.h"
#include "TnProvedorTabelas.h"
#include "TnTabelasResultado.h"

namespace {

const std::vector<std::string> kFiltros = {"pCodigoEmpresa", "pCodigoEstab", "pDataInicial"};

TnTabelaProvedor Tabela(const char* componente, const char* tabela, std::vector<TnCampoProvedor> campos,
                        const char* ordem = "SEQ") {
    return {componente, tabela, std::move(campos), ordem, kFiltros};
}

// An assessment list of the statement: its value is text, as the provider
// writes it ("1.234,56").
TnTabelaProvedor Operacoes(const char* componente, const char* tabela) {
    return Tabela(componente, tabela,
                  {{"Ordem", TFieldType::ftInteger},
                   {"TipoReg", TFieldType::ftInteger},
                   {"Descricao", TFieldType::ftString, 200},
                   {"Valor", TFieldType::ftString, 30}},
                  "ORDEM");
}

std::vector<TnCampoProvedor> Valores(std::vector<TnCampoProvedor> campos, std::initializer_list<const char*> valores) {
    for (const char* v : valores) campos.emplace_back(v, TFieldType::ftFloat);
    return campos;
}

const TnDeclaracaoProvedor kGerarICMSBA{
    "TnFisDPGerarICMSBA",
    {{"pCodigoEmpresa", TnpqTipoParam::Inteiro, "CODIGOEMPRESA", TnFiltroParam::Igual, true},
     {"pCodigoEstab", TnpqTipoParam::Inteiro, "CODIGOESTAB", TnFiltroParam::Igual, true},
     // The month of the day given, as the statement passes it; the book passes its start.
     {"pDataInicial", TnpqTipoParam::Data, "DATAPERIODO", TnFiltroParam::Mes, true}},
    {{"cdsQuadro14",
      "DP_FISDPGERARICMSBA_QUADRO14",
      {{"Ordem", TFieldType::ftInteger},
       {"operacao", TFieldType::ftInteger},
       {"Descricao", TFieldType::ftString, 200},
       {"VALOR", TFieldType::ftFloat},
       {"TipoReg", TFieldType::ftInteger}},
      "ORDEM",
      kFiltros},
     {"cdsICMSRecolher",
      "DP_FISDPGERARICMSBA_RECOLHER",
      {{"DataVencimento", TFieldType::ftDate},
       {"CodigoImposto", TFieldType::ftInteger},
       {"VariacaoImposto", TFieldType::ftInteger},
       {"Valor", TFieldType::ftFloat},
       {"Descricao", TFieldType::ftString, 200}},
      "SEQ",
      kFiltros},
     Tabela("cdsQuadro08", "DP_FISDPGERARICMSBA_QUADRO08",
            Valores({{"SiglaEstado", TFieldType::ftString, 2}},
                    {"ValorContabil", "BaseCalculo", "Isentas", "Outras", "PetroleoEnergia", "OutrosProdutos"})),
     Tabela("cdsQuadro09", "DP_FISDPGERARICMSBA_QUADRO09",
            Valores({{"SiglaEstado", TFieldType::ftString, 2}},
                    {"VlContNaoContrib", "VlContContrib", "BCNaoContrib", "BCContrib", "Isentas", "Outras", "IcmsRetido"})),
     Tabela("cdsQuadro12", "DP_FISDPGERARICMSBA_QUADRO12",
            Valores({{"TipoEstoque", TFieldType::ftInteger},
                     {"TipoReg", TFieldType::ftInteger},
                     {"CodigoNatureza", TFieldType::ftInteger},
                     {"DescrNatureza", TFieldType::ftString, 200}},
                    {"Tributadas", "Isentas", "Outras", "Total"})),
     Operacoes("cdsQuadro13", "DP_FISDPGERARICMSBA_QUADRO13"),
     Operacoes("cdsDesenvolve", "DP_FISDPGERARICMSBA_DESENVOLVE"),
     Operacoes("cdsQuadro15a18", "DP_FISDPGERARICMSBA_QUADRO15A18"),
     Operacoes("cdsQuadro19e20", "DP_FISDPGERARICMSBA_QUADRO19E20"),
     Operacoes("cdsQuadro21", "DP_FISDPGERARICMSBA_QUADRO21"),
     Tabela("cdsCSDMA", "DP_FISDPGERARICMSBA_CSDMA",
            Valores({{"Origem", TFieldType::ftString, 20},
                     {"TipoReg", TFieldType::ftInteger},
                     {"CodigoMunic", TFieldType::ftInteger},
                     {"NomeMunic", TFieldType::ftString, 100}},
                    {"BaseCalculo", "Isentas", "Outras"}))}};

}  // namespace

NRW_REGISTRAR_PROVEDOR(kGerarICMSBA)

// The result tables of the host database these providers read.
namespace {

const TnColunaResultado kSeq{"SEQ", "INTEGER", true};

TnColunaResultado Numero(const char* nome) { return {nome, "DOUBLE PRECISION", false, "0"}; }

TnTabelaResultado PorSeq(const char* nome, std::vector<TnColunaResultado> colunas,
                         std::initializer_list<const char*> numeros) {
    colunas.insert(colunas.begin(), kSeq);
    for (const char* n : numeros) colunas.push_back(Numero(n));
    return Providers::TabelaDoPeriodo(nome, std::move(colunas), {"SEQ"});
}

// A list of the statement's assessment: TIPOREG 1 a heading line; the value
// as the provider's text, null on a heading.
TnTabelaResultado OperacoesDoPeriodo(const char* nome) {
    return Providers::TabelaDoPeriodo(nome,
                                      {{"ORDEM", "INTEGER", true},
                                       {"TIPOREG", "INTEGER", false, "0"},
                                       {"DESCRICAO", "VARCHAR(200)"},
                                       {"VALOR", "VARCHAR(30)"}},
                                      {"ORDEM"});
}

const TnResultadosProvedor kResultadosIcmsBa{
    "icms-ba",
    1,
     // TnFisDPGerarICMSBA: the BA assessment of a period as the provider hands it
     // to the ICMS book of BA. DATAPERIODO is the start of the assessed period.
     //
     // Quadro 14 of the assessment: a line by operation code (credits 30075 to
     // 30100, debits 30050 to 30070, balances 30105 to 30120), in its order.
    {Providers::TabelaDoPeriodo("DP_FISDPGERARICMSBA_QUADRO14",
      {{"ORDEM", "INTEGER", true},
       {"OPERACAO", "INTEGER", true},
       {"DESCRICAO", "VARCHAR(200)"},
       {"VALOR", "DOUBLE PRECISION", false, "0"},
       {"TIPOREG", "INTEGER", false, "0"}},
      {"ORDEM"}),
     // The ICMS to pay of the period: tax code and variation, due date, amount.
     Providers::TabelaDoPeriodo("DP_FISDPGERARICMSBA_RECOLHER",
      {{"SEQ", "INTEGER", true},
       {"DATAVENCIMENTO", "DATE"},
       {"CODIGOIMPOSTO", "INTEGER"},
       {"VARIACAOIMPOSTO", "INTEGER"},
       {"VALOR", "DOUBLE PRECISION", false, "0"},
       {"DESCRICAO", "VARCHAR(200)"}},
      {"SEQ"}),
     // The statement's entries and exits by state.
     PorSeq("DP_FISDPGERARICMSBA_QUADRO08", {{"SIGLAESTADO", "CHAR(2)"}},
            {"VALORCONTABIL", "BASECALCULO", "ISENTAS", "OUTRAS", "PETROLEOENERGIA", "OUTROSPRODUTOS"}),
     PorSeq("DP_FISDPGERARICMSBA_QUADRO09", {{"SIGLAESTADO", "CHAR(2)"}},
            {"VLCONTNAOCONTRIB", "VLCONTCONTRIB", "BCNAOCONTRIB", "BCCONTRIB", "ISENTAS", "OUTRAS", "ICMSRETIDO"}),
     // The stock by nature (TIPOREG 1 a heading line).
     PorSeq("DP_FISDPGERARICMSBA_QUADRO12",
            {{"TIPOESTOQUE", "INTEGER"}, {"TIPOREG", "INTEGER", false, "0"}, {"CODIGONATUREZA", "INTEGER"},
             {"DESCRNATUREZA", "VARCHAR(200)"}},
            {"TRIBUTADAS", "ISENTAS", "OUTRAS", "TOTAL"}),
     OperacoesDoPeriodo("DP_FISDPGERARICMSBA_QUADRO13"),
     OperacoesDoPeriodo("DP_FISDPGERARICMSBA_DESENVOLVE"),
     OperacoesDoPeriodo("DP_FISDPGERARICMSBA_QUADRO15A18"),
     OperacoesDoPeriodo("DP_FISDPGERARICMSBA_QUADRO19E20"),
     OperacoesDoPeriodo("DP_FISDPGERARICMSBA_QUADRO21"),
     // The supplementary schedule by municipality (TIPOREG 1 a heading line).
     PorSeq("DP_FISDPGERARICMSBA_CSDMA",
            {{"ORIGEM", "VARCHAR(20)"}, {"TIPOREG", "INTEGER", false, "0"}, {"CODIGOMUNIC", "INTEGER"},
             {"NOMEMUNIC", "VARCHAR(100)"}},
            {"BASECALCULO", "ISENTAS", "OUTRAS"})}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosIcmsBa)
