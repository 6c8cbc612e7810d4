#pragma once
// The signature block of a company's books and statements, with its settings
// kept for the run: Nrwutilapp::ImprimeAssinaturas prints it (the partner in
// charge and the accountant, each in its band).
#include <string>

#include "TObject.h"
#include "Types.h"

class TnrwReport;

struct TRecParams {
    TnrwReport* Rep = nullptr;
    int BandaSocio = 0;         // band of the partner's block
    int BandaContador = 0;      // band of the accountant's block; 0: the partner's band
    int BandaAuxiliar = 0;      // the host's; not printed here
    int AssinSocio = 0;         // 1 or 2: the partner signs
    bool ImpContador = false;   // the accountant signs
    rtl::TDateTime Data = 0;    // the partner must be in office on it
    bool Redimensionar = false; // the host's; the layout decides sizes
    std::string CodigoCont;     // accountant; empty: the company's
    bool Flag = false;
    int TipoAssinaturaContador = 1;
    int TipoAssinaturaSocio = 1;
};

class TnControleAssinaturas : public rtl::TObject {
public:
    explicit TnControleAssinaturas(const TRecParams& params) : FParams(params) {}
    // Prints the blocks asked for; what is missing goes to Msg.
    void ImprimirAssinaturas(int codigoEmpresa);
    // The problems of the last print, empty when none.
    const std::string& Msg() const { return FMsg; }

private:
    TRecParams FParams;
    std::string FMsg;
};
