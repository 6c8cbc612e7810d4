// Stand-ins of the host's ECF providers, one a form of taxation (real
// profit, presumed profit, immune and exempt): the coded lines of each ECF
// block with a value column a month or a quarter of the range, as the
// host's result table holds them.
#include <string>
#include <vector>

#include "Nutilform.h"
#include "TnProvedorTabelas.h"
#include "TnTabelasResultado.h"

namespace {

std::vector<TnParamProvedor> ParamsECF() {
    return {{"pTipoImposto", TnpqTipoParam::Inteiro, "", TnFiltroParam::Nenhum},
            {"pOcultar", TnpqTipoParam::Inteiro, "", TnFiltroParam::Nenhum},
            {"pSituacaoEspecial", TnpqTipoParam::Inteiro, "", TnFiltroParam::Nenhum},
            {"pDetalhar", TnpqTipoParam::Inteiro, "", TnFiltroParam::Nenhum},
            // A quarter's value may sit on any of its days: from the start of
            // the quarter, and the months before the range are left out by
            // their columns.
            {"pCompetenciaInicial", TnpqTipoParam::Data, "COMPETENCIA", TnFiltroParam::DesdeOTrimestre, true},
            {"pCompetenciaFinal", TnpqTipoParam::Data, "COMPETENCIA", TnFiltroParam::AteOMes, true},
            {"pCodigoEmpresa", TnpqTipoParam::Inteiro, "CODIGOEMPRESA", TnFiltroParam::Igual, true},
            {"pCodigoEstabSCP", TnpqTipoParam::Texto, "CODIGOESTABSCP", TnFiltroParam::IgualMesmoVazio}};
}

std::vector<TnTabelaProvedor> BlocosECF(const std::vector<std::string>& blocos) {
    std::vector<TnTabelaProvedor> tabelas;
    for (const auto& b : blocos) {
        TnTabelaProvedor& t = tabelas.emplace_back(
            b, "DP_FISDPGERARECF",
            std::vector<TnCampoProvedor>{{"CODIGOLANCAMENTO", TFieldType::ftString, 20},
                                         {"DESCRICAO", TFieldType::ftString, 200},
                                         {"TipoReg", TFieldType::ftString, 5}},
            "", std::vector<std::string>{"pCompetenciaInicial", "pCompetenciaFinal", "pCodigoEmpresa", "pCodigoEstabSCP"});
        t.ColunaComponente = "BLOCO";
        t.Periodos = {TnColunasPeriodo::Periodos, "pCompetenciaInicial", "pCompetenciaFinal", {}};
    }
    return tabelas;
}

const TnDeclaracaoProvedor kGerarECFLucroReal{
    "TnFisDPGerarECFLucroReal", ParamsECF(), BlocosECF({"cdsM300", "cdsM350", "cdsN620", "cdsN630", "cdsN660", "cdsN670"})};
const TnDeclaracaoProvedor kGerarECFLucroPres{"TnFisDPGerarECFLucroPres", ParamsECF(),
                                              BlocosECF({"cdsP200", "cdsP300", "cdsP400", "cdsP500"})};
const TnDeclaracaoProvedor kGerarECFImunesIsentas{"TnFisDPGerarECFImunesIsentas", ParamsECF(),
                                                  BlocosECF({"cdsU180", "cdsU182"})};

// A value of a line (ORDEM) of an ECF block (BLOCO the component) in a
// month, or in a quarter (PERIODICIDADE 2) on any of its days.
const TnResultadosProvedor kResultadosECF{"ecf",
                                          1,
                                          {{"DP_FISDPGERARECF",
                                            {{"BLOCO", "VARCHAR(10)"},
                                             {"CODIGOEMPRESA", "INTEGER"},
                                             {"CODIGOESTABSCP", "VARCHAR(10)", true, "''"},
                                             {"COMPETENCIA", "DATE"},
                                             {"PERIODICIDADE", "INTEGER"},
                                             {"ORDEM", "INTEGER"},
                                             {"CODIGOLANCAMENTO", "VARCHAR(20)"},
                                             {"DESCRICAO", "VARCHAR(200)"},
                                             {"TIPOREG", "VARCHAR(5)"},
                                             {"VALOR", "DOUBLE PRECISION"}}}}};

}  // namespace

NRW_REGISTRAR_PROVEDOR(kGerarECFLucroReal)
NRW_REGISTRAR_PROVEDOR(kGerarECFLucroPres)
NRW_REGISTRAR_PROVEDOR(kGerarECFImunesIsentas)
NRW_REGISTRAR_RESULTADOS(kResultadosECF)
