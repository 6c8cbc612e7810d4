// The check of the ECF exit postings: each posting from a fiscal printer
// with its surcharge and other IPI, its ICMS and ISS lines by rate, the
// totals of each day or printer.
#include "TnConferenciaLeituras.h"
#include "nrwBaseDllReg.h"

class TfrEcfExitCheck : public TnConferenciaLeituras {
public:
    explicit TfrEcfExitCheck(TnrwReport* _ARep)
        : TnConferenciaLeituras(_ARep, {.Origem = TnOrigemLeitura::ECF,
                                        .Totais = {"TOTALBRUTO", "VALORCANCELADO", "VALORDESCONTO", "VALORISENTO",
                                                   "VALORSUBTRIBUT", "VALORNAOINCIDENCIA"},
                                        .Acrescimos = true}) {}
    void DoParamChange(rtl::TObject*, TnpqParamItem*) override {}
    void DoParamEnter(rtl::TObject*, TnpqParamItem*) override {}
    void DoParamExit(rtl::TObject*, TnpqParamItem*) override {}
};

NRW_REGISTRAR_CLASSE(TfrEcfExitCheck)
