#pragma once
// The state ICMS controls of an establishment, one by state: the factory
// gives the control of a state (the other states' one for a state without
// its own); the control, given the company, the establishment and the last
// day of a month, tells whether that month's ICMS is shown as the standard
// SPED statement (E110/E116) in place of the state's own statement. Each
// setter answers the control again, so the calls chain.
#include <memory>
#include <string>

#include "Types.h"

class IControleICMS {
public:
    virtual ~IControleICMS() = default;
    virtual IControleICMS& SetCodigoEmpresa(int codigo) = 0;
    virtual IControleICMS& SetCodigoEstab(int codigo) = 0;
    virtual IControleICMS& SetDataFinal(rtl::TDateTime data) = 0;
    // The establishment's EFD ICMS/IPI option in force on the final date
    // (OPCAOEFDICMSIPI) chooses the standard statement.
    virtual bool UsaDemonstrativoSPEDPadrao() = 0;
    // The state the control answers for ("OT": the other states).
    virtual const std::string& Estado() const = 0;
};

using IControleICMSPtr = std::shared_ptr<IControleICMS>;

namespace Nautocodcontroleicmsfactory_u {
// The control of the state (two letters; any case, blanks ignored); never
// empty.
IControleICMSPtr Factory(const std::string& sigla);
}  // namespace Nautocodcontroleicmsfactory_u
