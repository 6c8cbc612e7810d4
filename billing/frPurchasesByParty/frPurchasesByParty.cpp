/*
 * Supplies the purchases side of a ranking by person: the provider and its settings, the
 * parameters for the run and for each row, and the person lookup.
 */
#include "frPurchasesByParty.h"

#include "Nutilpessoa_u.h"
#include "TnpqPowerParam.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrPurchasesByParty)

const TnRankingPessoa::TDiferencas& TfrPurchasesByParty::Diferencas() const {
    // The values are matched by position, so their order must follow TDiferencas; being static,
    // the returned reference stays valid after the call.
    static const TDiferencas d{"TnFisDPGerarCompraPessoa",
                               "cdsCompra",
                               "Fornecedores",
                               "",
                               "VALOR TOTAL",
                               nullptr,
                               "pTipoCompra",
                               true,
                               {"CODIGOEMPRESA", "CODIGOESTAB"}};
    return d;
}

void TfrPurchasesByParty::ParamsDaImpressao(TnpqPowerParam& p) {
    p.Param("pDataInicial")->SetAsDate(ParamData("pDataInicial"));
    p.Param("pDataFinal")->SetAsDate(ParamData("pDataFinal"));
    p.Param("pTipoCompra")->SetAsString(RepParam("pTipoCompra"));
}

void TfrPurchasesByParty::ParamsDaLinha(TnpqPowerParam& p) {
    // Company and establishment come from the cursor's current row, so it must already stand on
    // the row being run.
    TnClientDataSet* cursor = CursorPrincipal();
    p.Param("pCodigoEmpresa")->SetValue(cursor->FieldByName("CODIGOEMPRESA")->AsString());
    p.Param("pCodigoEstab")->SetValue(cursor->FieldByName("CODIGOESTAB")->AsString());
}

bool TfrPurchasesByParty::EncontrarPessoa(long long codigo) {
    return Nutilpessoa_u::ControlePessoa()->EncontrarPessoaPorCodigo(codigo);
}

// Only the column is passed, so EncontrarPessoa must have located the person first.
Variant TfrPurchasesByParty::CampoPessoa(const std::string& coluna) const {
    return Nutilpessoa_u::ControlePessoa()->GetValorCampo(coluna);
}
