#pragma once
// Fiscal helpers shared by the providers and the reports that meet the
// accounting: the origin key under which the accounting records what a
// fiscal posting or a bill gave.
#include <string>

class TnFisFuncoes {
public:
    // The origin key (LCTOCTB.CHAVEORIGEM) of a trade bill's instalment:
    // tipo "E" (payable, of entries): "DP", the establishment in six digits,
    // the bill's key in ten and the instalment in two; "F" (receivable, of
    // exits): "DR", the key in ten and the instalment in two. The accounting
    // records one posting per instalment, so the payment's sequence and the
    // person are taken and left out. Another kind, or an instalment that is
    // not a number, raises rtl::Exception.
    static std::string PegarChaveOrigemDup(const std::string& tipo, long long chave, const std::string& parcela,
                                           int seq, int estab, int pessoa);
};
