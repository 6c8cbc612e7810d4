/*
 * Registers the CFOP rules listing; the inherited walk prints it.
 */
#include "frCfopRules.h"

#include "nrwBaseDllReg.h"

NRW_REGISTRAR_CLASSE(TfrCfopRules)
