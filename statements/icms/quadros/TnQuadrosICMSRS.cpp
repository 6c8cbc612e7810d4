/*
 * Resolves the columns of annex X and of the Simples' ICMS rows once, at construction; the same
 * field pointers then give each row's values as the dataset's cursor moves.
 */
#include "TnQuadrosICMSRS.h"

TnQuadrosICMSRS::TAnexoX::TAnexoX(TnClientDataSet* ds)
    : DataInicial(ds->FieldByName("DataInicial")),
      DataFinal(ds->FieldByName("DataFinal")),
      DataVencimento(ds->FieldByName("DataVencimento")),
      ICMSProprio(ds->FieldByName("ICMSProprio")),
      ICMSSubTribut(ds->FieldByName("ICMSSubTribut")),
      InscrEstad(ds->FieldByName("InscrEstad")) {}

TnQuadrosICMSRSSimples::TICMS::TICMS(TnClientDataSet* ds)
    : Ordem(ds->FieldByName("Ordem")),
      DataVencimento(ds->FieldByName("DataVencimento")),
      ValorProprio(ds->FieldByName("ValorProprio")),
      ValorST(ds->FieldByName("ValorST")) {}
