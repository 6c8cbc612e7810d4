#pragma once
// The accounting histories (HISTORICOCTB) that the checks of the accounting
// postings show: the table read once, on first use, into the report's own
// dataset (which the report frees with its run), and a posting's history
// text from its history code and complement.
#include <string>

#include "TnClientDataSet.h"

class TnHistoricoCtb {
public:
    // The standard history's description joined with the complement
    // (Nutil::MontarHist), or the complement alone when the code names no
    // history; historicos is read when it is still empty.
    static std::string Texto(TnClientDataSetPtr& historicos, const TField& codigo, const TField& complemento);
};
