/*
 * Builds the queries over one dated option table. The lookups in force start from the latest row
 * up to a day and then judge its flag, while the lookup by exact date ignores the flag. Table and
 * column names are joined into the SQL text, and the company and dates go as parameters.
 */
#include "TnOpcaoDatada.h"

#include <utility>

#include "DateUtils.h"
#include "Nutildb.h"

namespace {
rtl::Variant Dia(rtl::TDateTime d) { return rtl::Variant::FromDate(rtl::DateOf(d)); }
}  // namespace

TnOpcaoDatada::TnOpcaoDatada(std::string tabela, std::string colunaData, std::string colunaApura)
    : FTabela(std::move(tabela)), FData(std::move(colunaData)), FApura(std::move(colunaApura)) {}

TnClientDataSetPtr TnOpcaoDatada::Ultima(int empresa, rtl::TDateTime dia, const std::string& colunas) const {
    // Descending order puts the latest row first, where callers read it; older rows may follow it
    // in the dataset.
    return Nutildb::ExecutarSQL("select " + FData + ", " + FApura + (colunas.empty() ? "" : ", " + colunas) + " from " +
                                    FTabela + " where CODIGOEMPRESA = :e and " + FData + " <= :d order by " + FData +
                                    " desc",
                                {empresa, Dia(dia)});
}

TnClientDataSetPtr TnOpcaoDatada::EmVigor(int empresa, rtl::TDateTime dia, const std::string& colunas) const {
    auto ds = Ultima(empresa, dia, colunas);
    // The flag is tested after the latest row is chosen, not in the query, or an ended option
    // would revive: with rows 2020 flag 1 and 2022 flag 0, a day in 2023 must give empty.
    if (!ds->IsEmpty() && ds->FieldByName(FApura)->AsInteger() != 1) ds->EmptyDataSet();
    return ds;
}

int TnOpcaoDatada::ValorEmVigor(int empresa, rtl::TDateTime dia, const std::string& coluna) const {
    auto ds = EmVigor(empresa, dia, coluna);
    return ds->IsEmpty() ? 0 : ds->FieldByName(coluna)->AsInteger();
}

rtl::TDateTime TnOpcaoDatada::DataEmVigor(int empresa, rtl::TDateTime dia) const {
    auto ds = EmVigor(empresa, dia);
    return ds->IsEmpty() ? 0 : ds->FieldByName(FData)->AsDateTime();
}

TnClientDataSetPtr TnOpcaoDatada::DaData(int empresa, rtl::TDateTime data, const std::string& colunas) const {
    return Nutildb::ExecutarSQL("select " + colunas + " from " + FTabela + " where CODIGOEMPRESA = :e and " + FData +
                                    " = :d",
                                {empresa, Dia(data)});
}

bool TnOpcaoDatada::EmVigorNoPeriodo(int empresa, rtl::TDateTime inicio, rtl::TDateTime fim) const {
    // This covers an option already running at the start, so the query below looks strictly after
    // that day.
    if (!EmVigor(empresa, inicio)->IsEmpty()) return true;
    // Or a row dated within the period starts it.
    auto ds = Nutildb::ExecutarSQL("select " + FApura + " from " + FTabela + " where CODIGOEMPRESA = :e and " + FData +
                                       " > :i and " + FData + " <= :f and " + FApura + " = 1",
                                   {empresa, Dia(inicio), Dia(fim)});
    return !ds->IsEmpty();
}
