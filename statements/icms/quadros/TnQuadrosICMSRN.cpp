/*
 * Gives RN's two datasets to their members and resolves a row's columns at construction; Total is
 * true only for a TipoReg of 1.
 */
#include "TnQuadrosICMSRN.h"

void TnQuadrosICMSRN::Buscar(TDados& d, const std::function<void(const char*, TnClientDataSet*&)>& buscar) {
    buscar("cdsApuracao", d.Apuracao);
    buscar("cdsICMS", d.ICMS);
}

TnQuadrosICMSRN::TLinha::TLinha(TnClientDataSet* ds)
    : Descr(ds->FieldByName("Descr")), Valor(ds->FieldByName("Valor")), TipoReg(ds->FieldByName("TipoReg")) {}

bool TnQuadrosICMSRN::TLinha::Total() const { return TipoReg->AsInteger() == 1; }
