/*
 * Takes a row's three fields by name, and keeps the block printer's zero omission switched on
 * until the scope ends.
 */
#include "TnQuadroEstadual.h"

TnLinhaQuadro::TnLinhaQuadro(TnClientDataSet* ds)
    : Seq(ds->FieldByName("Seq")), Descr(ds->FieldByName("Descr")), Valor(ds->FieldByName("Valor")) {}

TnOmissaoSempre::TnOmissaoSempre(TnImpressorBlocos& blocos, bool sempre)
    : FBlocos(blocos), FAnterior(blocos.OmitirZerados()) {
    if (sempre) FBlocos.DefinirOmitirZerados(true);
}

TnOmissaoSempre::~TnOmissaoSempre() { FBlocos.DefinirOmitirZerados(FAnterior); }
