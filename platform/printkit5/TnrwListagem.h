#pragma once
// The run that listings share: nothing at all for an empty establishments
// cursor; otherwise the listing's start, one step per establishment with the
// progress after it, and its end. Liberar runs after the run, also when it
// fails; events hooked with Ligar come off by themselves.
#include "TnrwBaseDll.h"

class TnrwListagem : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;
    void ImprimirInterno() override;

protected:
    // Parameters, modules and event hooks, once the cursor is known not to be
    // empty.
    virtual void Iniciar() {}
    // The current establishment of CdsEstab().
    virtual void ImprimirEstabelecimento() = 0;
    // After the last establishment (not after a stop asked through progress).
    virtual void Finalizar() {}
    // What the run made goes.
    virtual void Liberar() {}
};
