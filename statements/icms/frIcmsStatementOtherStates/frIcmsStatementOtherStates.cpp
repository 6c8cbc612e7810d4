// The month-by-month ICMS statement of the states without a statement of
// their own.
#include "TnDeclaracaoMensal.h"
#include "nrwBaseDllReg.h"

class TfrIcmsStatementOtherStates : public TnDeclaracaoMensal {
public:
    using TnDeclaracaoMensal::TnDeclaracaoMensal;
    std::string Versao() override { return "[versao: 1.1.17.0]"; }

protected:
    std::string ClasseProvedor() const override { return "TnFisDPGerarICMSOutrosEstados"; }
};

NRW_REGISTRAR_CLASSE(TfrIcmsStatementOtherStates)
