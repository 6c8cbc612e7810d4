#pragma once
// The CFOP rules of each establishment: under each CFOP the fiscal
// operations it has a rule for, each with its rule.
#include "TnListagemCfop.h"

class TfrCfopRules : public TnListagemOperacoesCfop {
public:
    using TnListagemOperacoesCfop::TnListagemOperacoesCfop;

protected:
    TTabela Tabela() const override { return {"CFOPREGRA", "R", "REGRAOPERACAOFIS", "RRegra"}; }
};
