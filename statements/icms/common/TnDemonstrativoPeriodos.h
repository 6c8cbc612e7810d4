#pragma once
// The statements printed establishment by establishment and, for each, sub-
// period by sub-period of the run's period (the RS annexes, the PRODEPE
// statements): no page header helper and no provider of the frame; the page
// header shows what the statement writes for each sub-period.
//
// The run: an empty cursor prints nothing; the statement's parameters; the
// sub-periods (GerarDataPeriodo); then for each establishment its set-up and,
// for each sub-period, the page header's values, the sub-period's print and
// its end. No progress is shown. What a statement makes it gives to the pass
// scope, which frees it also when the run fails.
#include <string>

#include "TnClientDataSet.h"
#include "TnRelatorio.h"

class TnDemonstrativoPeriodos : public TnRelatorio {
public:
    using TnRelatorio::TnRelatorio;
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}

protected:
    void Imprimir() final;
    // Under each page header, the column header band of ColunasDaPagina.
    void AposCabecalho() final;

    // ---- Variation points.
    // Reads the statement's parameters; the run's period with DefinirPeriodo.
    virtual void LerParametros() = 0;
    // The kind of sub-period (TnTipoPeriodo).
    virtual int TipoPeriodo() const;
    // The column header band under each page header (0: none; the handler
    // is hooked only for a statement that has one).
    virtual bool ComColunas() const { return false; }
    virtual int ColunasDaPagina() const { return 0; }
    // Before the sub-periods of the cursor's current establishment.
    virtual void AntesEstabelecimento() {}
    // The page header's values of the sub-period: the RS form by default.
    virtual void EscreverCabecalho();
    virtual void ImprimirPeriodo() = 0;
    // After each sub-period: the page ends after the current band.
    virtual void DepoisPeriodo();

    // A page that says the sub-period had no movement: a diagonal of "**"
    // lines, the notice centred on label EtiSemMovimento, and a diagonal
    // after it for as long as the page has room, all on band banda
    // (variable pDescricao); then the page ends, unless the report object
    // suppresses page ends.
    void ImprimirPeriodoSemMovimentacao(int banda);

    void DefinirPeriodo(rtl::TDateTime inicio, rtl::TDateTime fim) {
        FDataInicial = inicio;
        FDataFinal = fim;
    }
    rtl::TDateTime DataInicial() const { return FDataInicial; }
    rtl::TDateTime DataFinal() const { return FDataFinal; }
    // The sub-period being printed.
    rtl::TDateTime PeriodoInicial() const { return FPeriodoInicial; }
    rtl::TDateTime PeriodoFinal() const { return FPeriodoFinal; }
    static std::string Valor(double v);

private:
    rtl::TDateTime FDataInicial = 0, FDataFinal = 0, FPeriodoInicial = 0, FPeriodoFinal = 0;
};
