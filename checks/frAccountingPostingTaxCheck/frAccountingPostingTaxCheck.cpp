/*
 * Runs the integration once for each pair of month and tax, and prints each posting with a yes or
 * no on its being recorded already. NovoEstabelecimento cuts the period into months; their number
 * times that of the taxes gives the runs, and Executar turns a run's number back into its pair.
 */
#include "frAccountingPostingTaxCheck.h"

#include "Vexfuncoes_u.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrAccountingPostingTaxCheck)

TnrwNomesUsados TfrAccountingPostingTaxCheck::NomesDaDefinicao() const {
    return NomesDaFamilia({"R1", "R3", "R4", "R5", "R6", "R7", "R8", "R9", "R10"});
}

std::string TfrAccountingPostingTaxCheck::GetDescrImposto(const std::string& _AChaveOrigem) {
    return DescrImposto(_AChaveOrigem);
}

void TfrAccountingPostingTaxCheck::NovoEstabelecimento() {
    FPeriodos.clear();
    TnClientDataSetPtr periodos = Vexfuncoes_u::GerarDataPeriodo(DataInicial(), DataFinal(), tpMensal);
    for (periodos->First(); !periodos->Eof(); periodos->Next())
        FPeriodos.emplace_back(periodos->FieldByName("DataInicial")->AsDateTime(),
                               periodos->FieldByName("DataFinal")->AsDateTime());
}

void TfrAccountingPostingTaxCheck::Executar(TnDMPowerParam& provedor, int n) {
    // The quotient picks the month and the remainder the tax: with 3 taxes, n = 4 is the second
    // month (4 / 3 = 1) and the second tax (4 % 3 = 1).
    const auto& [inicio, fim] = FPeriodos[static_cast<std::size_t>(n) / Impostos().size()];
    provedor.Preparar();
    TnpqPowerParam& p = *provedor.Params();
    ParametrosFixos(p);
    ParametrosDoEstabelecimento(p);
    // Set after the establishment's parameters, so that the month's bounds are the ones in force
    // when the provider runs.
    p.Param("pDataInicial")->SetAsDate(inicio);
    p.Param("pDataFinal")->SetAsDate(fim);
    Contabilizar(p, Impostos()[static_cast<std::size_t>(n) % Impostos().size()]);
    provedor.Executar();
}

bool TfrAccountingPostingTaxCheck::ExisteLctoCtb() {
    // The statement has no condition on the establishment: postings recorded under any
    // establishment of the company are searched.
    return Registrado(
        "select DataLctoCtb, ContaCtbDeb, ContaCtbCred, ValorLctoCtb from LctoCtb where CodigoEmpresa = :pCodigoEmpresa "
        "and DataLctoCtb between :pDataInicial and :pDataFinal and ChaveOrigem = :pChaveOrigem",
        "DataLctoCtb;ContaCtbDeb;ContaCtbCred;ValorLctoCtb");
}

void TfrAccountingPostingTaxCheck::ImprimirLinha() {
    ImprimirLancamento(OrigemImposto(), std::nullopt, SimNao([this] { return ExisteLctoCtb(); }));
}
