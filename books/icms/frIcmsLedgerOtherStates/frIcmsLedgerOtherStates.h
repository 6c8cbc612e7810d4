#pragma once
// The ICMS assessment book of the states without a book of their own (all
// but SC, RS and PR): the first-generation book with its own values.
#include "TnLivroApuracaoICMS.h"

class TfrIcmsLedgerOtherStates : public TnLivroApuracaoICMS {
public:
    explicit TfrIcmsLedgerOtherStates(TnrwReport* _ARep) : TnLivroApuracaoICMS(_ARep) {}
};
