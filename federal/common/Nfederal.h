#pragma once
// Months and sub-periods as the federal providers name their columns, and the
// holder of a provider that a run creates once and runs again with new
// parameters (per establishment, per month).
#include <map>
#include <memory>
#include <string>

#include "TnClientDataSet.h"
#include "TnDMPowerParam.h"
#include "Types.h"

namespace Nfederal {

// "Jan" .. "Dez"; a month outside 1..12 raises.
std::string AbreviaturaMes(int mes);
// "Janeiro" .. "Dezembro"; a month outside 1..12 raises.
std::string NomeMes(int mes);
// The month column of the providers' monthly tables: "Set2023".
std::string NomeColunaMes(rtl::TDateTime d);
// The label of a sub-period (fortnight, ten days) or of the month:
// "2ª Qui. Mar2025", "Mar2025". It is also the name of the sub-period's
// value column in the providers' datasets.
std::string DescrPeriodo(rtl::TDateTime inicio, rtl::TDateTime fim);

// The competences of a statement of one year: the first day of the start's
// month and the last moment of the end's. "Competência Inválida!" when
// either is no date (0) or the start follows the end; "A Competência
// Inicial e Final devem estar no mesmo Ano!" when they lie in two years.
struct TnCompetencias {
    rtl::TDateTime Inicio = 0, Fim = 0;
};
TnCompetencias CompetenciasDoAno(rtl::TDateTime inicial, rtl::TDateTime final_);

// A data provider created by class name on first use and kept until the
// holder goes; each run takes the parameters as last set.
class TnProvedor {
public:
    explicit TnProvedor(std::string classe) : FClasse(std::move(classe)) {}
    // The factory's named instance (CriarDM without an owner), released
    // with DestruirDM when the holder goes.
    TnProvedor(std::string classe, std::string instancia)
        : FClasse(std::move(classe)), FInstancia(std::move(instancia)), FNomeado(true) {}
    ~TnProvedor();
    TnProvedor(const TnProvedor&) = delete;
    TnProvedor& operator=(const TnProvedor&) = delete;
    const std::string& Classe() const { return FClasse; }
    // Whether the provider was made (by a first use).
    bool Criado() const { return FProvedor != nullptr || FModulo != nullptr; }
    // The provider, created on the first call (an unknown class raises).
    TnDMPowerParam& Obter();
    // The provider's parameter of that name, to be set before Executar.
    TnpqParamItem& Param(const std::string& nome) { return *Obter().Params()->Param(nome); }
    void Executar() { Obter().Executar(); }
    // The result table of that name; a name the provider lacks raises,
    // naming the provider and the table.
    TnClientDataSet& Tabela(const std::string& nome) { return *Obter().Tabela(nome); }
    // The result table of that name, nullptr when the last run made none
    // (a table a provider makes only for some runs).
    TnClientDataSet* ProcurarTabela(const std::string& nome);

private:
    std::string FClasse;
    std::string FInstancia;
    bool FNomeado = false;
    std::unique_ptr<TnDMPowerParam> FProvedor;
    TnDMPowerParam* FModulo = nullptr;  // the named instance, the factory's
};

// The partner who signs for the company on the date: the one that the
// company configuration names as responsible for the CNPJ
// (CFGEMPRESAORN.SOCIORESPCNPJ) while the partnership covers the date (a
// partnership without an end runs on). Zero or one row: NOMESOCIO,
// DESCRCARGO, INSCRFEDERAL, TIPOINSCR (1 CPF, 2 CNPJ), USALINHAASSINATURA.
TnClientDataSetPtr ConsultarSocioResponsavel(int codigoEmpresa, rtl::TDateTime data);
// The same partner whatever the dates of the partnership (the statements
// that print the company's responsible registration).
TnClientDataSetPtr ConsultarSocioResponsavel(int codigoEmpresa);

// The natures of a retention at source of a table of withheld amounts (its
// field IndNatRet): each stored code to its description, from the host's
// definition of the field (lines description=code).
std::map<std::string, std::string> NaturezasRetencao(const TnClientDataSet& retidos);

}  // namespace Nfederal
