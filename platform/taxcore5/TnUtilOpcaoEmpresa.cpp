/*
 * Holds a company and a period and passes them to the dated option lookups. Date searches return
 * the latest row whatever its flag, whereas the in-force checks need the flag at 1.
 */
#include "TnUtilOpcaoEmpresa.h"

#include <algorithm>
#include <utility>

#include "DateUtils.h"

TnUtilOpcaoEmpresa::TnUtilOpcaoEmpresa(std::string tabela, std::string colunaData, std::string colunaApura)
    : FOpcao(std::move(tabela), std::move(colunaData), std::move(colunaApura)) {}

void TnUtilOpcaoEmpresa::Limpar() {
    FEmpresa = 0;
    FDataInicial = 0;
    FDataFinal = 0;
}

rtl::TDateTime TnUtilOpcaoEmpresa::ProcurarDataOpcao(rtl::TDateTime dia, bool& encontrou) {
    rtl::TDateTime ate = rtl::DateOf(dia);
    // An end of 0 means no limit. With an end of 31 March, asking for 10 May searches up to 31
    // March.
    if (FDataFinal != 0) ate = std::min(ate, rtl::DateOf(FDataFinal));
    auto ds = FOpcao.Ultima(FEmpresa, ate);
    encontrou = !ds->IsEmpty();
    return encontrou ? ds->FieldByName(FOpcao.ColunaData())->AsDateTime() : 0;
}

rtl::TDateTime TnUtilOpcaoEmpresa::ProcurarDataOpcao(rtl::TDateTime dia) {
    bool encontrou = false;
    return ProcurarDataOpcao(dia, encontrou);
}

bool TnUtilOpcaoEmpresa::EmVigor(rtl::TDateTime dia) const {
    return dia != 0 && !FOpcao.EmVigor(FEmpresa, dia)->IsEmpty();
}

bool TnUtilOpcaoEmpresa::EmVigorNoPeriodo() const {
    if (FDataInicial == 0) return false;
    // An unset end is 0, so the larger date is the start and the period becomes that single day.
    return FOpcao.EmVigorNoPeriodo(FEmpresa, FDataInicial, std::max(FDataInicial, FDataFinal));
}

int TnUtilOpcaoEmpresa::DaOpcao(const char* coluna, rtl::TDateTime dataOpcao) const {
    if (dataOpcao == 0) return 0;
    auto ds = FOpcao.DaData(FEmpresa, dataOpcao, coluna);
    return ds->IsEmpty() ? 0 : ds->FieldByName(coluna)->AsInteger();
}
