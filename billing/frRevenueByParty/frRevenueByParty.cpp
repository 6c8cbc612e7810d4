/*
 * Ranks customers by billed value, once per company, by supplying the particulars that
 * TnRankingPessoa asks for. Diferencas names the data source and the texts, the two Params methods
 * fill its parameters, and EncontrarPessoa with CampoPessoa look each person up in curPessoa,
 * which Iniciar loads.
 */
#include "frRevenueByParty.h"

#include "Nutildb.h"
#include "SysUtils.h"
#include "TnpqPowerParam.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrRevenueByParty)

TfrRevenueByParty::TfrRevenueByParty(TnrwReport* _ARep) : TnRankingPessoa(_ARep) { Passada().Possuir(curPessoa); }

const TnRankingPessoa::TDiferencas& TfrRevenueByParty::Diferencas() const {
    // Static because the caller receives a reference, which must outlive the call.
    static const TDiferencas d{"TnFisDPGerarFaturamentoPessoa",
                               "cdsFaturamento",
                               "Clientes",
                               " ",
                               "*** Total do Faturamento",
                               " ",
                               "pTipoFaturamento",
                               false,
                               {"CODIGOEMPRESA"}};
    return d;
}

void TfrRevenueByParty::Iniciar() {
    TnRankingPessoa::Iniciar();
    curPessoa = Nutildb::ExecutarSQL(" select CodigoPessoa, NomePessoa, TipoInscr, InscrFederal from Pessoa");
    // FindKey in EncontrarPessoa searches by this index, so the person's code must remain its
    // field.
    curPessoa->SetIndexFieldNames("CODIGOPESSOA");
}

void TfrRevenueByParty::ParamsDaImpressao(TnpqPowerParam& p) {
    p.Param("pDataInicial")->SetAsDate(ParamData("pDataInicial"));
    p.Param("pDataFinal")->SetAsDate(ParamData("pDataFinal"));
    p.Param("pTipoFaturamento")->SetAsString(RepParam("pTipoFaturamento"));
    p.Param("pCodigoEstab")->SetAsString(CodigoEstabSelecao());
}

void TfrRevenueByParty::ParamsDaLinha(TnpqPowerParam& p) {
    p.Param("pCodigoEmpresa")->SetValue(CursorPrincipal()->FieldByName("CODIGOEMPRESA")->AsString());
}

// Leaves curPessoa on the person found; CampoPessoa reads that current row, so it is meaningful
// only after a true result.
bool TfrRevenueByParty::EncontrarPessoa(long long codigo) { return curPessoa->FindKey({Variant(codigo)}); }

Variant TfrRevenueByParty::CampoPessoa(const std::string& coluna) const {
    return curPessoa->FieldByName(coluna)->Value();
}
