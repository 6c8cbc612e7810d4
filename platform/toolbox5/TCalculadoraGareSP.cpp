#include "TCalculadoraGareSP.h"

#include <algorithm>

#include "DateUtils.h"
#include "Exception.h"
#include "Nutil.h"
#include "SysUtils.h"

TValoresGareSP TCalculadoraGareSP::Calcular(double valorDebito, rtl::TDateTime dataVencimento,
                                            rtl::TDateTime dataPagamento) {
    if (dataVencimento == 0)
        throw rtl::Exception("O débito não tem data de vencimento: os juros e a multa não podem ser calculados.");
    if (dataPagamento == 0) throw rtl::Exception("Informe a data de pagamento para calcular os juros e a multa.");
    if (valorDebito < 0)
        throw rtl::Exception("O valor do débito (" + rtl::FormatFloat("#,##0.00", valorDebito) +
                             ") não pode ser negativo.");
    TValoresGareSP r;
    const rtl::TDateTime vencimento = rtl::DateOf(dataVencimento), pagamento = rtl::DateOf(dataPagamento);
    if (pagamento <= vencimento) return r;
    r.DiasAtraso = rtl::DaysBetween(pagamento, vencimento);
    // A month late ends on the same day of the next month (its last day when
    // it has no such day); a day past it starts the next.
    r.MesesAtraso = 1;
    while (rtl::IncMonth(vencimento, r.MesesAtraso) < pagamento) ++r.MesesAtraso;
    const double multa = std::min(kMultaMaxima, kMultaDia * r.DiasAtraso);
    r.Multa = Nutil::RoundValor(valorDebito * multa / 100, 2);
    r.Juros = Nutil::RoundValor(valorDebito * kJurosMes * r.MesesAtraso / 100, 2);
    return r;
}
