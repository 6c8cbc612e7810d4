/*
 * Names an SC quadro's dataset by its number and takes the fields of a payment row by name, ready
 * for the caller's line hook.
 */
#include "TnQuadrosDIME.h"

#include "SysUtils.h"

std::string TnQuadrosDIME::Componente(int numero) { return "cdsQuadro" + rtl::IntToStr(numero); }

TnQuadrosDIME::TPagamento::TPagamento(TnClientDataSet* ds)
    : Origem(ds->FieldByName("Origem")),
      CodigoReceita(ds->FieldByName("CodigoReceita")),
      ClasseVencimento(ds->FieldByName("ClasseVencimento")),
      DataVencimento(ds->FieldByName("DataVencimento")),
      Valor(ds->FieldByName("Valor")),
      NumeroAcordo(ds->FieldByName("NumeroAcordo")) {}
