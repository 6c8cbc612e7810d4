#pragma once
// The company's options that a host table keeps by date (OPCAOLALUR,
// OPCAOEFD ...): each row holds from its date on, until a later row of the
// company; the flag of the row tells whether the option is in force then (a
// later row with 0 ends it).
#include <string>

#include "TnClientDataSet.h"
#include "Types.h"

class TnOpcaoDatada {
public:
    // Names of the table and of its date and flag columns: constants of the
    // callers, never a user's text.
    TnOpcaoDatada(std::string tabela, std::string colunaData, std::string colunaApura);
    // The company's latest row dated on or before the day (options are dated
    // by day: the day's time is left out), with the date column and the
    // columns asked ("A, B"); empty when there is none.
    TnClientDataSetPtr Ultima(int empresa, rtl::TDateTime dia, const std::string& colunas = "") const;
    // The same row when its flag is 1, else empty: the option in force.
    TnClientDataSetPtr EmVigor(int empresa, rtl::TDateTime dia, const std::string& colunas = "") const;
    // A column of the option in force, as an integer (0 without one).
    int ValorEmVigor(int empresa, rtl::TDateTime dia, const std::string& coluna) const;
    // The date of the option in force; 0 without one.
    rtl::TDateTime DataEmVigor(int empresa, rtl::TDateTime dia) const;
    // The row of the company dated on that day, with the columns asked.
    TnClientDataSetPtr DaData(int empresa, rtl::TDateTime data, const std::string& colunas) const;
    // Whether the company's option is in force on some day from inicio to fim.
    bool EmVigorNoPeriodo(int empresa, rtl::TDateTime inicio, rtl::TDateTime fim) const;
    const std::string& ColunaData() const { return FData; }

private:
    std::string FTabela, FData, FApura;
};
