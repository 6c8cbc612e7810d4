#pragma once
// Stand-in of the host's base-calculation provider of the employer's
// contribution on revenue: the documents of one establishment and period
// under the CFOPs of the configuration it is given, one row per document and
// CFOP, with the values its rules name. It lists and adds up what the
// posting tables hold; the rules are the caller's.
//
// Parameters (text): pCodigoEmpresa, pCodigoEstab (one code), pDataInicial,
// pDataFinal (dd/mm/yyyy or ISO), pEntrada, pSaida ("1": the movement is
// listed), pCarregarPISCOFINSOutros (changes nothing here).
// Configuration (SetConfigNatureza): the rows it shows (CODIGOESTAB,
// CODIGOCFOP); only the establishment's CFOPs among them are listed. None
// given, or none of the establishment: no rows.
// Result cdsBaseCalculo: ORIGEM ("A" entries, "B" exits), CODIGOESTAB,
// CODIGOCFOP, CODIGOPESSOA, CHAVELCTOFIS, DATALCTOFIS, NUMERONF and the
// values vlrContabil, vlrBaseCalculo, vlrICMS, vlrIsentas, vlrOutras (the
// ICMS rows), vlrISS (the ISS rows), vlrIPI, vlrSubTribut (the document's
// product lines of the CFOP). Cancelled documents are left out.
#include "TnClientDataSet.h"
#include "TnDMPowerParam.h"

class TnFisDPGerarBaseCalculoPrincipal : public TnDMPowerParam {
public:
    using TnDMPowerParam::TnDMPowerParam;
    // Readies the provider for a run.
    virtual void Inicializar() {}
    // The host's choice of its basic formulas; changes nothing here.
    void SetFormulaBasica(bool basica) { FFormulaBasica = basica; }

protected:
    bool FFormulaBasica = true;
};

class TnFisDPGerarBaseCalculoContrPrevid : public TnFisDPGerarBaseCalculoPrincipal {
public:
    explicit TnFisDPGerarBaseCalculoContrPrevid(rtl::TComponent* owner = nullptr);
    // The configuration rows to list (the caller's; read at Executar).
    void SetConfigNatureza(TnClientDataSet* config) { FConfig = config; }
    void Executar() override;
    TnClientDataSet* cdsBaseCalculo = nullptr;  // owned by the provider

private:
    TnClientDataSet* FConfig = nullptr;
};
