/*
 * Gives the option base class the presumed-profit table, date column and flag column, and defines
 * the shared control.
 */
#include "Nutillucropresumido_u.h"

#include "TnControleCompartilhado.h"

TnUtilLucroPresumido::TnUtilLucroPresumido()
    : TnUtilOpcaoEmpresa("OPCAOLUCROPRESUMIDO", "DATALUCROPRESUMIDO", "APURALUCROPRESUMIDO") {}

NRW_CONTROLE_COMPARTILHADO(TnUtilLucroPresumido, Nutillucropresumido_u, ControleLucroPresumido)
