/*
 * Registers the other states' book, whose constructor is in the header.
 */
#include "frIcmsLedgerOtherStates.h"

#include "nrwBaseDllReg.h"

NRW_REGISTRAR_CLASSE(TfrIcmsLedgerOtherStates)
