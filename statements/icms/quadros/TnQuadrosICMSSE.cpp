/*
 * Prints the SE summaries and, for one summary row, the detail rows of the same operation. A
 * TQuadro value picks the matching pair of datasets through Resumo and Detalhe. The summary goes
 * through the common quadro printer, while the details are filtered and walked here.
 */
#include "TnQuadrosICMSSE.h"

#include "Nutil.h"

void TnQuadrosICMSSE::Buscar(TDados& d, const std::function<void(const char*, TnClientDataSet*&)>& buscar) {
    buscar("cdsCreditosImposto", d.CreditosImposto);
    buscar("cdsCreditosImpostoDet", d.CreditosImpostoDet);
    buscar("cdsDebitosImposto", d.DebitosImposto);
    buscar("cdsDebitosImpostoDet", d.DebitosImpostoDet);
    buscar("cdsSaldo", d.Saldo);
    buscar("cdsSaldoDet", d.SaldoDet);
}

TnQuadrosICMSSE::TOperacao::TOperacao(TnClientDataSet* ds)
    : Seq(ds->FieldByName("SEQ")),
      Descricao(ds->FieldByName("DESCROPERACAOFIS")),
      Valor(ds->FieldByName("VALOR")),
      CodigoOperacao(ds->FieldByName("CODIGOOPERACAOFIS")) {}

TnQuadrosICMSSE::TResumo::TResumo(TnClientDataSet* ds) : TOperacao(ds), TipoReg(ds->FieldByName("TIPOREG")) {}

bool TnQuadrosICMSSE::TResumo::Cabecalho() const { return TipoReg->AsInteger() == 1; }

TnClientDataSet* TnQuadrosICMSSE::Resumo(TQuadro q) const {
    return q == TQuadro::Debitos ? FDados.DebitosImposto : q == TQuadro::Creditos ? FDados.CreditosImposto : FDados.Saldo;
}

// Must pair with Resumo for each quadro, or a summary line would be followed by another quadro's
// details.
TnClientDataSet* TnQuadrosICMSSE::Detalhe(TQuadro q) const {
    return q == TQuadro::Debitos    ? FDados.DebitosImpostoDet
           : q == TQuadro::Creditos ? FDados.CreditosImpostoDet
                                    : FDados.SaldoDet;
}

void TnQuadrosICMSSE::ImprimirOperacoes(TQuadro q, TnFormaQuadro<TResumo> f) const {
    ImprimirQuadroEstadual(FBlocos, Resumo(q), std::move(f));
}

void TnQuadrosICMSSE::ImprimirDetalhes(TQuadro q, const TResumo& r,
                                       const std::function<void(const TOperacao&)>& linha) const {
    TnClientDataSet* detalhe = Detalhe(q);
    // The old filter is switched off before its text changes and the new one is switched on only
    // when complete.
    detalhe->SetFiltered(false);
    detalhe->SetFilter("CODIGOOPERACAOFIS = " + Nutil::ValorParaFiltro(rtl::Variant(r.CodigoOperacao->AsFloat())));
    detalhe->SetFiltered(true);
    if (detalhe->IsEmpty()) return;
    // One row object serves the whole loop, as its fields follow the cursor; linha must therefore
    // leave the cursor of detalhe where it is.
    const TOperacao d(detalhe);
    for (detalhe->First(); !detalhe->Eof(); detalhe->Next()) linha(d);
}
