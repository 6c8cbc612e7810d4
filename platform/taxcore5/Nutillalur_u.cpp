#include "Nutillalur_u.h"

#include "TnControleCompartilhado.h"

TnUtilLALUR::TnUtilLALUR() : TnUtilOpcaoEmpresa("OPCAOLALUR", "DATALALUR", "APURALALUR") {}

NRW_CONTROLE_COMPARTILHADO(TnUtilLALUR, Nutillalur_u, ControleLALUR)
