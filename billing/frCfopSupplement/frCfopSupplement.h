#pragma once
// The CFOP supplements of each establishment: under each CFOP the fiscal
// operations it supplements, each with the fiscal-accounting table entry it
// uses (its code and the company's description of it).
#include "TnListagemCfop.h"

class TfrCfopSupplement : public TnListagemOperacoesCfop {
public:
    TfrCfopSupplement(TnrwReport* _ARep);

protected:
    TTabela Tabela() const override { return {"CFOPCOMPL", "CC", "CODIGOTABCTBFIS", "RTabelaContabil"}; }
    void AntesDaPrimeiraLinha() override;
    void EscreverColuna(const TField& coluna) override;

private:
    // The company's fiscal-accounting table, read again for another company.
    TnClientDataSetPtr curTabelaCtbFis;
    int FOldCodigoEmpresa = -1;
    int ixTAB_DescrTabCtbFis = -1;
};
