// Stand-in of the host's PA assessment provider (TnFisDPGerarDIEF): for the
// company, establishment and the start of a period, the DIEF's quadro 11
// (entries and exits by CFOP), quadros 18 to 20 and Anexo III from the
// host's result tables, and the DIEF's other quadros and annexes for the
// month of that start (one row a field of a line); pExisteApuracao tells
// whether the state's assessment was run for the period.
#include "Nutilform.h"
#include "TnBlocosProvedor.h"
#include "TnProvedorTabelas.h"
#include "nDMConexao.h"
#include "TnTabelasResultado.h"

namespace {

const std::vector<std::string> kFiltros = {"pCodigoEmpresa", "pCodigoEstab", "pDataInicial"};

TnTabelaProvedor Quadro11(const char* componente, const char* tabela) {
    return {componente,
            tabela,
            {{"TIPO", TFieldType::ftInteger},
             {"CodigoCFOP", TFieldType::ftString, 10, "CODIGOCFOP"},
             {"DesrCFOP", TFieldType::ftString, 200, "DESCRCFOP"},
             {"CodContabil", TFieldType::ftInteger},
             {"VlrContabil", TFieldType::ftFloat, 0, "VALORCONTABIL"},
             {"OperacaoImposto.BaseCalculo", TFieldType::ftFloat, 0, "BASECALCULO"},
             {"OperacaoImposto.ValorImposto", TFieldType::ftFloat, 0, "VALORIMPOSTO"},
             {"OperacaoSemImposto.Isentas", TFieldType::ftFloat, 0, "ISENTAS"},
             {"OperacaoSemImposto.Outras", TFieldType::ftFloat, 0, "OUTRAS"}},
            "SEQ",
            kFiltros};
}

TnTabelaProvedor QuadroApuracao(const char* componente, const char* tabela) {
    return {componente,
            tabela,
            {{"Codigo", TFieldType::ftInteger},
             {"SEQ", TFieldType::ftInteger},
             {"TIPO", TFieldType::ftInteger},
             {"Descr", TFieldType::ftString, 200},
             {"Valor", TFieldType::ftFloat}},
            "CODIGO, SEQ",
            kFiltros};
}

const TnDeclaracaoProvedor kGerarDIEF{
    "TnFisDPGerarDIEF",
    {{"pCodigoEmpresa", TnpqTipoParam::Inteiro, "CODIGOEMPRESA", TnFiltroParam::Igual, true},
     {"pCodigoEstab", TnpqTipoParam::Inteiro, "CODIGOESTAB", TnFiltroParam::Igual, true},
     {"pDataInicial", TnpqTipoParam::Data, "DATAPERIODO", TnFiltroParam::Igual, true},
     {"pExisteApuracao", TnpqTipoParam::Texto, "", TnFiltroParam::Nenhum}},
    {Quadro11("cdsQ11Ent", "DP_FISDPGERARDIEF_Q11ENT"),
     Quadro11("cdsQ11Sai", "DP_FISDPGERARDIEF_Q11SAI"),
     QuadroApuracao("cdsQ18", "DP_FISDPGERARDIEF_Q18"),
     QuadroApuracao("cdsQ19", "DP_FISDPGERARDIEF_Q19"),
     QuadroApuracao("cdsQ20", "DP_FISDPGERARDIEF_Q20"),
     {"cdsAnexoIII",
      "DP_FISDPGERARDIEF_ANEXOIII",
      {{"CodigoImposto", TFieldType::ftString, 10},
       {"DescrImposto", TFieldType::ftString, 200},
       {"ValorICMS", TFieldType::ftFloat},
       {"ValorResComp", TFieldType::ftFloat},
       {"ValorTotal", TFieldType::ftFloat}},
      "SEQ",
      kFiltros}},
    false,
    nullptr,
    // The closing map frees the quadros and the annex it printed.
    true};

constexpr TFieldType S = TFieldType::ftString, N = TFieldType::ftFloat;

// The quadros of the DIEF beyond the book's: taxpayer data (Valor as the
// text the declaration shows), the month's other figures, the stocks of two
// years (the previous year's row of each Seq first), the annexes.
std::vector<TnBlocoProvedor> BlocosDIEF() {
    const std::vector<TnCampoBloco> seq = {{"Seq", S}, {"Descr", S}, {"Valor", N}};
    const std::vector<TnCampoBloco> municipio = {{"CodigoMunic", S}, {"NomeMunic", S}, {"Valor", N}};
    return {{"cdsQ10", {{"Seq", S}, {"Descr", S}, {"ValorTexto", S}, {"Valor", S}}},
            {"cdsQ12", seq},
            {"cdsQ13", seq},
            {"cdsQ14e16", seq},
            {"cdsQ15e17", seq},
            {"cdsAnexoIEnt", municipio},
            {"cdsAnexoISai", municipio},
            {"cdsAnexoV",
             {{"InscrFederal", S}, {"RazaoSocial", S}, {"Bandeira", S}, {"TotalVenda", N}, {"TotalEstorno", N}}}};
}

const std::vector<TnBlocoProvedor> kBlocosDIEF = BlocosDIEF();

class TnFisDPGerarDIEF : public TnProvedorTabelasBlocos {
public:
    explicit TnFisDPGerarDIEF(rtl::TComponent* owner)
        : TnProvedorTabelasBlocos(kGerarDIEF, "DP_FISDPGERARDIEF_BLOCO", kBlocosDIEF, owner) {}

    void Executar() override {
        TnProvedorTabelasBlocos::Executar();
        TnClientDataSet existe;
        ConexaoPadrao().Consultar("select count(*) as N from DP_FISDPGERARDIEF_PERIODO where CODIGOEMPRESA = :e and "
                                  "CODIGOESTAB = :s and DATAPERIODO = :p",
                                  {FParams.Param("pCodigoEmpresa")->GetAsVariant(),
                                   FParams.Param("pCodigoEstab")->GetAsVariant(),
                                   FParams.Param("pDataInicial")->GetAsVariant()},
                                  existe);
        FParams.SetValues("pExisteApuracao", existe.Fields(0)->AsInteger() > 0 ? "1" : "0");
    }
};

const bool registrado = [] {
    Nutilform::RegistrarClasse("TnFisDPGerarDIEF",
                               [](rtl::TComponent* o) -> rtl::TComponent* { return new TnFisDPGerarDIEF(o); });
    return true;
}();

}  // namespace

// The result tables of the host database these providers read.
namespace {

// Quadro 11 of one side: the lines by CFOP (TIPO 0 the CFOP lines).
TnTabelaResultado QuadroCfop(const char* nome) {
    return Providers::TabelaDoPeriodo(nome,
                                      {{"SEQ", "INTEGER", true},
                                       {"TIPO", "INTEGER", true},
                                       {"CODIGOCFOP", "VARCHAR(10)"},
                                       {"DESCRCFOP", "VARCHAR(200)"},
                                       {"CODCONTABIL", "INTEGER"},
                                       {"VALORCONTABIL", "DOUBLE PRECISION"},
                                       {"BASECALCULO", "DOUBLE PRECISION"},
                                       {"VALORIMPOSTO", "DOUBLE PRECISION"},
                                       {"ISENTAS", "DOUBLE PRECISION"},
                                       {"OUTRAS", "DOUBLE PRECISION"}});
}

// Quadros 18 to 20: the lines by the DIEF's line code.
TnTabelaResultado QuadroLinhas(const char* nome) {
    return Providers::TabelaDoPeriodo(nome,
                                      {{"CODIGO", "INTEGER", true},
                                       {"SEQ", "INTEGER", true},
                                       {"TIPO", "INTEGER", true},
                                       {"DESCR", "VARCHAR(200)"},
                                       {"VALOR", "DOUBLE PRECISION"}});
}

const TnResultadosProvedor kResultadosIcmsPa{
    "icms-pa",
    1,
     // TnFisDPGerarDIEF: the PA assessment of a period in the form of the DIEF.
     // A period the state's assessment was run for.
    {Providers::TabelaDoPeriodo("DP_FISDPGERARDIEF_PERIODO", {}),
     // Quadro 11: the entries and the exits by CFOP (TIPO 0 the CFOP lines).
     QuadroCfop("DP_FISDPGERARDIEF_Q11ENT"),
     QuadroCfop("DP_FISDPGERARDIEF_Q11SAI"),
     // Quadros 18 (debits), 19 (credits) and 20 (balances): the lines by the
     // DIEF's line code.
     QuadroLinhas("DP_FISDPGERARDIEF_Q18"),
     QuadroLinhas("DP_FISDPGERARDIEF_Q19"),
     QuadroLinhas("DP_FISDPGERARDIEF_Q20"),
     // Anexo III: the ICMS to pay by revenue code.
     Providers::TabelaDoPeriodo("DP_FISDPGERARDIEF_ANEXOIII",
      {{"SEQ", "INTEGER", true},
       {"CODIGOIMPOSTO", "VARCHAR(10)"},
       {"DESCRIMPOSTO", "VARCHAR(200)"},
       {"VALORICMS", "DOUBLE PRECISION"},
       {"VALORRESCOMP", "DOUBLE PRECISION", false, "0"},
       {"VALORTOTAL", "DOUBLE PRECISION", false, "0"}}),
     // The other quadros and annexes, one row a field of a line.
     Providers::TabelaDeBlocos("DP_FISDPGERARDIEF_BLOCO")}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosIcmsPa)
