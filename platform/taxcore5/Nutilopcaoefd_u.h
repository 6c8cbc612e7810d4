#pragma once
// The EFD Contribuições option of a company (table OPCAOEFD) in force on a
// day: whether it opts for it, the tax incidence and the PIS and COFINS of
// each regime. The callers write the company and the day into the members;
// every getter answers for them as they are then, 0 when no option is in
// force. One shared object serves every report; no report frees it.
#include <cstdint>

#include "TObject.h"
#include "TnOpcaoDatada.h"
#include "Types.h"

class TnUtilOpcaoEFD : public rtl::TObject {
public:
    TnUtilOpcaoEFD();
    ~TnUtilOpcaoEFD() override;
    int CodigoEmpresa = 0;
    rtl::TDateTime Data = 0;

    bool GetEhOptanteEFD() const;
    // The date of the option in force.
    rtl::TDateTime GetDataEFD() const;
    // 1 non-cumulative only, 2 cumulative only, 3 both.
    std::uint8_t GetIncTributaria() const;
    int GetCodigoImpostoPISNCum() const { return Inteiro("CODIGOIMPOSTOPISNCUM"); }
    std::int16_t GetVariacaoImpostoPISNCum() const { return Variacao("VARIACAOIMPOSTOPISNCUM"); }
    int GetCodigoImpostoPISCum() const { return Inteiro("CODIGOIMPOSTOPISCUM"); }
    std::int16_t GetVariacaoImpostoPISCum() const { return Variacao("VARIACAOIMPOSTOPISCUM"); }
    int GetCodigoImpostoCOFINSNCum() const { return Inteiro("CODIGOIMPOSTOCOFINSNCUM"); }
    std::int16_t GetVariacaoImpostoCOFINSNCum() const { return Variacao("VARIACAOIMPOSTOCOFINSNCUM"); }
    int GetCodigoImpostoCOFINSCum() const { return Inteiro("CODIGOIMPOSTOCOFINSCUM"); }
    std::int16_t GetVariacaoImpostoCOFINSCum() const { return Variacao("VARIACAOIMPOSTOCOFINSCUM"); }

private:
    int Inteiro(const char* coluna) const;
    std::int16_t Variacao(const char* coluna) const { return static_cast<std::int16_t>(Inteiro(coluna)); }
    TnOpcaoDatada FOpcao;
};

namespace Nutilopcaoefd_u {
// The shared control, made on first use.
TnUtilOpcaoEFD& ControleOpcaoEFD();
// Frees it; a later ControleOpcaoEFD makes a new one.
void ControleOpcaoEFDDestroy();
}  // namespace Nutilopcaoefd_u
