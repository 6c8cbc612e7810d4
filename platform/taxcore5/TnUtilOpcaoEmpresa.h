#pragma once
// A control of one of the company's dated options, given the company and a
// period by setters before it is asked (the LALUR, real-profit and
// presumed-profit controls).
#include <string>

#include "TObject.h"
#include "TnOpcaoDatada.h"
#include "Types.h"

class TnUtilOpcaoEmpresa : public rtl::TObject {
public:
    void SetCodigoEmpresa(int codigo) { FEmpresa = codigo; }
    // The option in force in a period may be dated before its start: the
    // start bounds no lookup of an option date.
    void SetDataInicial(rtl::TDateTime data) { FDataInicial = data; }
    void SetDataFinal(rtl::TDateTime data) { FDataFinal = data; }
    // The date of the company's latest option on or before the day, and not
    // after the end of the period set; 0 when there is none.
    rtl::TDateTime ProcurarDataOpcao(rtl::TDateTime dia);
    rtl::TDateTime ProcurarDataOpcao(rtl::TDateTime dia, bool& encontrou);

protected:
    TnUtilOpcaoEmpresa(std::string tabela, std::string colunaData, std::string colunaApura);
    // Forgets the company and the period.
    void Limpar();
    // The company's option is in force on the day.
    bool EmVigor(rtl::TDateTime dia) const;
    // ... on some day of the period set (its start alone without an end).
    bool EmVigorNoPeriodo() const;
    rtl::TDateTime DataFinal() const { return FDataFinal; }
    // The column of the company's option of that date; 0 without one.
    int DaOpcao(const char* coluna, rtl::TDateTime dataOpcao) const;

private:
    TnOpcaoDatada FOpcao;
    int FEmpresa = 0;
    rtl::TDateTime FDataInicial = 0;
    rtl::TDateTime FDataFinal = 0;
};
