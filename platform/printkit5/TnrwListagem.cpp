/*
 * Steps through a listing, arming Liberar before Iniciar so that a failing start still releases.
 */
#include "TnrwListagem.h"

#include "AoSair.h"
#include "TnClientDataSet.h"

void TnrwListagem::ImprimirInterno() {
    if (CdsEstab()->IsEmpty()) return;
    auto fim = rtl::AoSair([this] { Liberar(); });
    Iniciar();
    if (PercorrerEstabelecimentos([this] { ImprimirEstabelecimento(); })) Finalizar();
}
