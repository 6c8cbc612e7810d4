#pragma once
// The ECF option of a company (table OPCAOECF) in force on a day: whether it
// assesses the IRPJ/CSLL by the ECF, its period, its form of taxation of the
// profit and the taxes of each form. The callers write the company and the
// day into the members; every getter answers for them as they are then, 0
// when no option is in force. One shared object serves every report; no
// report frees it.
#include <cstdint>

#include "TObject.h"
#include "TnOpcaoDatada.h"
#include "Types.h"

// The real profit's taxes: of the period and annual.
struct TLucroReal {
    std::uint8_t PeriodoApuracao = 0;  // 1 monthly, 2 quarterly
    int CodigoImpostoIRPJ = 0;
    int VariacaoImpostoIRPJ = 0;
    int CodigoImpostoIRPJAnual = 0;
    int VariacaoImpostoIRPJAnual = 0;
    int CodigoImpostoCSLL = 0;
    int VariacaoImpostoCSLL = 0;
    int CodigoImpostoCSLLAnual = 0;
    int VariacaoImpostoCSLLAnual = 0;
};

// The presumed profit's taxes: two IRPJ and the CSLL.
struct TLucroPresumido {
    std::uint8_t PeriodoApuracao = 0;
    int CodigoImpostoIRPJ = 0;
    int VariacaoImpostoIRPJ = 0;
    int CodigoImpostoIRPJLME = 0;
    int VariacaoImpostoIRPJLME = 0;
    int CodigoImpostoCSLL = 0;
    int VariacaoImpostoCSLL = 0;
};

class TnUtilOpcaoECF : public rtl::TObject {
public:
    // The forms of taxation of the profit.
    static constexpr std::uint8_t kLucroReal = 1, kLucroPresumido = 5, kImunesIsentas = 9;
    TnUtilOpcaoECF();
    ~TnUtilOpcaoECF() override;
    int CodigoEmpresa = 0;
    rtl::TDateTime Data = 0;

    bool EhOptanteECF() const;
    // 1 monthly, 2 quarterly.
    std::uint8_t GetPeriodoApuracao() const;
    // 1 real profit, 5 presumed profit, 9 immune or exempt.
    std::uint8_t GetFormaTribLucro() const;
    // The date of the option in force.
    rtl::TDateTime GetDataECF() const;
    TLucroReal GetLucroReal() const;
    TLucroPresumido GetLucroPresumido() const;

private:
    TnOpcaoDatada FOpcao;
};

namespace Nutilopcaoecf_u {
// The shared control, made on first use.
TnUtilOpcaoECF& ControleOpcaoECF();
// Frees it; a later ControleOpcaoECF makes a new one.
void ControleOpcaoECFDestroy();
}  // namespace Nutilopcaoecf_u
