#pragma once
// The host's helper of the employer's contribution on revenue: the
// company's settings of a period (CFGCONTPATRONAL), and, through
// ContPatronalNCM, the activity codes and rates of the contribution's
// operations (CFGOPERACAOCONTRIBUICAOPREV) and of the classifications of
// manufactured goods (CONTPATRONALNCM) in force on a date. Everything is
// read from those tables; nothing found reads as 0 or "".
#include <map>
#include <string>

#include "DateUtils.h"
#include "TObject.h"

class TnContPatronalNCM : public rtl::TObject {
public:
    // The date whose rows are in force.
    void SetDataInicial(rtl::TDateTime data);
    std::string GetCodAtividadePrestServico(double operacao);
    std::string GetCodAtividadeFabrica(const std::string& ncm);
    double GetAliquotaOperacao(double operacao);
    double GetAliquotaNCM(const std::string& ncm);
    // "coluna in ('8471.30.12', ...)" of the classifications in force, or
    // "1 = 0" when none is. The column must be a plain name.
    std::string GetFiltoSQLNCM(const std::string& coluna);

private:
    struct TAtividade {
        std::string Codigo;
        double Aliquota = 0;
    };
    const TAtividade& Operacao(double operacao);
    const TAtividade& NCM(const std::string& ncm);
    rtl::TDateTime FData = 0;
    std::map<long long, TAtividade> FOperacoes;
    std::map<std::string, TAtividade> FNCMs;
};

class TnUtilContPatronal : public rtl::TObject {
public:
    // The company and the date whose settings are read (again at each call).
    void SetCodigoEmpresa(int empresa);
    void SetDataFinal(rtl::TDateTime data);
    // The operation code of the company's principal activity.
    double AtividadePrincipal();
    int GetCodigoImpostoTIC();
    int GetVariacaoImpostoTIC();
    int GetCodigoImpostoOUTROS();
    int GetVariacaoImpostoOUTROS();
    int GetCodigoImpostoComercio();
    int GetVariacaoImpostoComercio();
    // The company assesses the contribution through the EFD-Reinf.
    bool GetApuraEFDReinf();
    // The month column of a base name in the contribution provider's
    // tables: "Mar2025.Receita" for "Receita" and a day of March 2025.
    std::string NomeFieldMes(const std::string& base, rtl::TDateTime data) const;
    TnContPatronalNCM ContPatronalNCM;

private:
    int Inteiro(const char* coluna);
    void Carregar();
    int FEmpresa = 0;
    rtl::TDateTime FData = 0;
    bool FCarregado = false;
    std::map<std::string, double> FValores;
};

namespace Nutilcontpatronal_u {
// The host's shared helper; never freed by a report.
TnUtilContPatronal* UtilControlePatronal();
}  // namespace Nutilcontpatronal_u
