#pragma once
// The fiscal-accounting table register (TABELACTBFIS) of the run's
// companies, one line an entry of the host's main cursor, those whose
// description holds pDescrHistCtb as typed.
#include "TnListagemPorDescricao.h"

class TfrFiscalAccountingTable : public TnListagemPorDescricao {
public:
    using TnListagemPorDescricao::TnListagemPorDescricao;

protected:
    TField* Coluna(TnClientDataSet& cursor) const override { return cursor.FieldByName("DescrTabCtbFis"); }
    std::string Parametro() const override { return "pDescrHistCtb"; }
    bool ProcuraComoDigitado() const override { return true; }
};
