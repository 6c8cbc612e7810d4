/*
 * Makes the MA book available by registering its class; its settings sit in the constructor.
 */
#include "frIcmsLedgerMA.h"

#include "nrwBaseDllReg.h"

NRW_REGISTRAR_CLASSE(TfrIcmsLedgerMA)
