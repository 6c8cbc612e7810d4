/*
 * Reads the EFD option through FOpcao for the CodigoEmpresa and Data of the moment, with the
 * integer columns passing through Inteiro. Set both members before calling a getter, as no answer
 * is kept between calls.
 */
#include "Nutilopcaoefd_u.h"

#include "TnControleCompartilhado.h"

TnUtilOpcaoEFD::TnUtilOpcaoEFD() : FOpcao("OPCAOEFD", "DATAEFD", "APURAEFD") {}

// Read again at each question: the callers change the members between them.
int TnUtilOpcaoEFD::Inteiro(const char* coluna) const { return FOpcao.ValorEmVigor(CodigoEmpresa, Data, coluna); }

bool TnUtilOpcaoEFD::GetEhOptanteEFD() const { return !FOpcao.EmVigor(CodigoEmpresa, Data)->IsEmpty(); }

rtl::TDateTime TnUtilOpcaoEFD::GetDataEFD() const { return FOpcao.DataEmVigor(CodigoEmpresa, Data); }

std::uint8_t TnUtilOpcaoEFD::GetIncTributaria() const {
    return static_cast<std::uint8_t>(Inteiro("INCIDENCIATRIBUTARIA"));
}

NRW_CONTROLE_COMPARTILHADO(TnUtilOpcaoEFD, Nutilopcaoefd_u, ControleOpcaoEFD)
