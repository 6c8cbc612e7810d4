/*
 * Registers TfrFiscalHistories with the NRW_REGISTRAR_CLASSE macro; its column and parameter
 * choices are inline in the header.
 */
#include "frFiscalHistories.h"

#include "nrwBaseDllReg.h"

NRW_REGISTRAR_CLASSE(TfrFiscalHistories)
