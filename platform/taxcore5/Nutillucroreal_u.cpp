/*
 * Gives the option base class the real-profit table's names and defines the shared control.
 */
#include "Nutillucroreal_u.h"

#include "TnControleCompartilhado.h"

TnUtilLucroReal::TnUtilLucroReal() : TnUtilOpcaoEmpresa("OPCAOLUCROREAL", "DATALUCROREAL", "APURALUCROREAL") {}

NRW_CONTROLE_COMPARTILHADO(TnUtilLucroReal, Nutillucroreal_u, ControleLucroReal)
