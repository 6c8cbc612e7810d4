#pragma once
// The ISSQN option of an establishment (table OPCAOISSQN): the row dated on
// or before a day is the option in force then, with its ISS rate and the
// rules by which the employee providers count the establishment's employees
// and total its payroll. The callers set the company and the establishment
// first; every getter answers 0 (or empty) without an option.
#include <string>

#include "TObject.h"
#include "Types.h"
#include "Variant.h"

class TnUtilISSQN : public rtl::TObject {
public:
    TnUtilISSQN() = default;
    ~TnUtilISSQN() override;
    void SetCodigoEmpresa(int codigo) { FEmpresa = codigo; }
    void SetCodigoEstab(int codigo) { FEstab = codigo; }
    // The date of the option in force on the day (the day's time left out).
    rtl::TDateTime ProcurarDataOpcao(rtl::TDateTime dia) const;
    // The rule texts of the option of that date.
    std::string GetRegraQtdeFunc(rtl::TDateTime dataOpcao) const;
    std::string GetRegraTotalFolhaFunc(rtl::TDateTime dataOpcao) const;
    // The ISS rate in percent in force on the day.
    double GetAliqISSQN(rtl::TDateTime dia) const;

private:
    // A column of the option dated dataOpcao.
    rtl::Variant DaOpcao(const char* coluna, rtl::TDateTime dataOpcao) const;
    int FEmpresa = 0;
    int FEstab = 0;
};

namespace Nutilissqn_u {
// The host's shared option object; no report frees it.
TnUtilISSQN& ControleISSQN();
void ControleISSQNDestroy();
}  // namespace Nutilissqn_u
