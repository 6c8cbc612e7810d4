/*
 * Hands the kept settings to Nrwutilapp::ImprimeAssinaturas and keeps the text it returns; without
 * a report it prints nothing and leaves the message empty, and a zero date goes as empty text.
 */
#include "TnControleAssinaturas.h"

#include "DateUtils.h"
#include "Nrwutilapp.h"

void TnControleAssinaturas::ImprimirAssinaturas(int codigoEmpresa) {
    FMsg.clear();
    if (!FParams.Rep) return;
    FMsg = Nrwutilapp::ImprimeAssinaturas(FParams.Rep, FParams.BandaSocio, FParams.BandaContador, FParams.AssinSocio,
                                          codigoEmpresa, FParams.ImpContador,
                                          FParams.Data == 0 ? "" : rtl::DateToStr(FParams.Data), true,
                                          FParams.CodigoCont, FParams.Redimensionar, FParams.Flag);
}
