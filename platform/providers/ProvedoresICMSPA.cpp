// Stand-in of the host's PA assessment provider (TnFisDPGerarDIEF): for the
// company, establishment and the start of a period, the DIEF's quadro 11
// (entries and exits by CFOP), quadros 18 to 20 and Anexo III, from the
// host's result tables; pExisteApuracao tells whether the state's
// assessment was run for the period.
#include "Nutilform.h"
#include "TnProvedorTabelas.h"
#include "nDMConexao.h"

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
       {"ValorICMS", TFieldType::ftFloat}},
      "SEQ",
      kFiltros}}};

class TnFisDPGerarDIEF : public TnProvedorTabelas {
public:
    explicit TnFisDPGerarDIEF(rtl::TComponent* owner) : TnProvedorTabelas(kGerarDIEF, owner) {}

    void Executar() override {
        TnProvedorTabelas::Executar();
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
