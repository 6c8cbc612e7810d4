/*
 * Assigns the two SP datasets to their members and resolves one row type that serves both.
 * Cabecalho is true for TipoRegistro 1 only, so other kinds count as lines.
 */
#include "TnQuadrosICMSSP.h"

void TnQuadrosICMSSP::Buscar(TDados& d, const std::function<void(const char*, TnClientDataSet*&)>& buscar) {
    buscar("cdsProp", d.Prop);
    buscar("cdsSubstTribut", d.SubstTribut);
}

TnQuadrosICMSSP::TOperacao::TOperacao(TnClientDataSet* ds)
    : TipoRegistro(ds->FieldByName("TipoRegistro")),
      CodigoOperacao(ds->FieldByName("CodigoOperacao")),
      Classif(ds->FieldByName("Classif")),
      Descricao(ds->FieldByName("Descricao")),
      Valor(ds->FieldByName("Valor")) {}

bool TnQuadrosICMSSP::TOperacao::Cabecalho() const { return TipoRegistro->AsInteger() == 1; }
