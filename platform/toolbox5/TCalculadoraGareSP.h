#pragma once
// The interest and fine of a late SP state debit paid on a GARE form, for a
// payment date. The rules (ours; the state's rate tables are not kept here):
//   - paid on or before the due date: no interest and no fine;
//   - fine for late payment: 0,33% of the debit a day late, at most 20%;
//   - interest: 1% of the debit a month or part of a month late, the months
//     counted from the due date;
//   - each rounded to cents, half away from zero.
#include "Types.h"

struct TValoresGareSP {
    double Juros = 0;
    double Multa = 0;
    int DiasAtraso = 0;
    int MesesAtraso = 0;
};

class TCalculadoraGareSP {
public:
    static constexpr double kMultaDia = 0.33;     // % a day late
    static constexpr double kMultaMaxima = 20.0;  // % at most
    static constexpr double kJurosMes = 1.0;      // % a month or part of one

    // Raises when a value the rules need is missing (no due date, no payment
    // date) or cannot be a debit (a negative amount).
    static TValoresGareSP Calcular(double valorDebito, rtl::TDateTime dataVencimento, rtl::TDateTime dataPagamento);
};
