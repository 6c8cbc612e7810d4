/*
 * Runs the provider once per chosen tax and prints the managerial shares it computes, each with a
 * yes or no for whether it is already recorded. The two tables below feed the shared base: one
 * when a tax's parameters are set, the other when its origin is named.
 */
#include "frGeneralPostingTaxCheck.h"

#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrGeneralPostingTaxCheck)

namespace {

// Where its codes and names differ from its accounting twin's.
const TnConferenciaLancamentos::TChavesImposto kContabilizar = {
    {"5", "pContabilizarLucroPresumidoPISCOFINS"},
    {"6", "pContabilizarSIMPLES"},
    {"8", "pContabilizarLucroRealPISCOFINS"},
    {"10", nullptr},
    {"11", "pContabilizarLucroRealIRPJCSLL"},
};
const TnConferenciaLancamentos::TNomesImposto kImpostos = {{13, "Subst Trib"}, {34, nullptr}};

}  // namespace

TnrwNomesUsados TfrGeneralPostingTaxCheck::NomesDaDefinicao() const {
    return NomesDaFamilia({"R1", "R3", "R4", "R5", "R6", "R7", "R8", "R9", "R10", "R11"});
}

std::string TfrGeneralPostingTaxCheck::GetDescrImposto(const std::string& _AChaveOrigem) {
    return DescrImposto(_AChaveOrigem, kImpostos);
}

void TfrGeneralPostingTaxCheck::PrepararProvedor(TnpqPowerParam& p) {
    ParametrosDoRelatorio(p);
}

// n is a position in Impostos(), from 0 to Execucoes() - 1, not a tax code. The parameters must be
// complete before the provider runs.
void TfrGeneralPostingTaxCheck::Executar(TnDMPowerParam& provedor, int n) {
    TnpqPowerParam& p = *provedor.Params();
    ParametrosDoEstabelecimento(p);
    Contabilizar(p, Impostos()[static_cast<std::size_t>(n)], kContabilizar);
    provedor.Executar();
}

bool TfrGeneralPostingTaxCheck::ExisteLctoCtb() {
    return Registrado(
        "select C.DataLctoCtb, C.ContaCtbDeb, C.ContaCtbCred, C.ValorLctoCtb, G.NaturLctoCtb, G.CodigoCentroCusto "
        "from LctoGer G join LctoCtb C on C.CodigoEmpresa = G.CodigoEmpresa and C.ChaveLctoCtb = G.ChaveLctoCtb "
        "where G.CodigoEmpresa = :pCodigoEmpresa and G.DataLctoCtb between :pDataInicial and :pDataFinal "
        "and C.ChaveOrigem = :pChaveOrigem",
        "DataLctoCtb;ContaCtbDeb;ContaCtbCred;ValorLctoCtb;NaturLctoCtb;CodigoCentroCusto",
        {"NATURLCTOCTB", "CODIGOCENTROCUSTO"});
}

void TfrGeneralPostingTaxCheck::ImprimirLinha() {
    // The lookup goes in as a function, so ImprimirGerenciais decides when it runs, and it
    // compares against the share current at that moment.
    ImprimirGerenciais(OrigemImposto(kImpostos), std::nullopt, [this] { return SimNao([this] { return ExisteLctoCtb(); }); });
}
