/*
 * Registers the graphic model, which overrides nothing of TnLivroECF.
 */
#include "frEcfExitBookGraphic.h"

#include "nrwBaseDllReg.h"

NRW_REGISTRAR_CLASSE(TfrEcfExitBookGraphic)
