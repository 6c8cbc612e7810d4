#include "TnQuadrosDIME.h"

#include "SysUtils.h"

std::string TnQuadrosDIME::Componente(int numero) { return "cdsQuadro" + rtl::IntToStr(numero); }

TnQuadrosDIME::TLinha::TLinha(TnClientDataSet* ds)
    : Seq(ds->FieldByName("Seq")), Descr(ds->FieldByName("Descr")), Valor(ds->FieldByName("Valor")) {}

TnQuadrosDIME::TPagamento::TPagamento(TnClientDataSet* ds)
    : Origem(ds->FieldByName("Origem")),
      CodigoReceita(ds->FieldByName("CodigoReceita")),
      ClasseVencimento(ds->FieldByName("ClasseVencimento")),
      DataVencimento(ds->FieldByName("DataVencimento")),
      Valor(ds->FieldByName("Valor")),
      NumeroAcordo(ds->FieldByName("NumeroAcordo")) {}
