#pragma once
// The IPI option of an establishment (table OPCAOIPI): whether it assesses
// IPI and how. One shared object serves every report; no report frees it.
#include <cstdint>

#include "TObject.h"
#include "Types.h"

class TnUtilIPI : public rtl::TObject {
public:
    ~TnUtilIPI() override;
    void SetCodigoEmpresa(int codigo) { FEmpresa = codigo; }
    void SetCodigoEstab(int codigo) { FEstab = codigo; }
    void SetDataInicial(rtl::TDateTime data) { FData = data; }
    // Kind of assessment of the option in force on the date (1: detailed by
    // product); 0 without an option.
    std::int16_t GetTipoApuracao();
    // The establishment assesses IPI on the date.
    bool GetApuraIPI();

private:
    void Ler();
    int FEmpresa = 0;
    int FEstab = 0;
    rtl::TDateTime FData = 0;
    std::int16_t FTipoApuracao = 0;
    bool FApuraIPI = false;
};

namespace Nutilipi_u {
// The shared helper; made again on demand should anyone have freed it.
TnUtilIPI* ControleIPI();
}  // namespace Nutilipi_u
