// The month-by-month ICMS statement of PR.
#include "TnDeclaracaoMensal.h"
#include "nrwBaseDllReg.h"

// Everything but the version and the provider's class name comes from TnDeclaracaoMensal, whose
// constructors it inherits as they are.
class TfrIcmsStatementPR : public TnDeclaracaoMensal {
public:
    using TnDeclaracaoMensal::TnDeclaracaoMensal;
    std::string Versao() override { return "[versao: 1.1.17.0]"; }

protected:
    std::string ClasseProvedor() const override { return "TnFisDPGerarICMSPR"; }
};

NRW_REGISTRAR_CLASSE(TfrIcmsStatementPR)
