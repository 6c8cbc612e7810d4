#pragma once
// The fiscal histories register (HISTFIS), one line a history of the host's
// main cursor, those whose description holds pDescrhistfis.
#include "TnListagemPorDescricao.h"

class TfrFiscalHistories : public TnListagemPorDescricao {
public:
    using TnListagemPorDescricao::TnListagemPorDescricao;

protected:
    // The description is the cursor's second column.
    TField* Coluna(TnClientDataSet& cursor) const override { return cursor.Fields(1); }
    std::string Parametro() const override { return "pDescrhistfis"; }
};
