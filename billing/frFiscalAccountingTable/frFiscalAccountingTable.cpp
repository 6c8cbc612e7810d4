/*
 * Registers TfrFiscalAccountingTable with the NRW_REGISTRAR_CLASSE macro; its column, parameter
 * and search choices are inline in the header.
 */
#include "frFiscalAccountingTable.h"

#include "nrwBaseDllReg.h"

NRW_REGISTRAR_CLASSE(TfrFiscalAccountingTable)
