#include "TnQuadroEstadual.h"

TnOmissaoSempre::TnOmissaoSempre(TnImpressorBlocos& blocos, bool sempre)
    : FBlocos(blocos), FAnterior(blocos.OmitirZerados()) {
    if (sempre) FBlocos.DefinirOmitirZerados(true);
}

TnOmissaoSempre::~TnOmissaoSempre() { FBlocos.DefinirOmitirZerados(FAnterior); }
