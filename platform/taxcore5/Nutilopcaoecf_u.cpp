/*
 * Answers each question about a company's ECF option by asking FOpcao for the CodigoEmpresa and
 * Data held at that moment. The scalar getters take one column or the date of the row in force,
 * while the two record getters hand a column map to LerRegistro, which fills the members through
 * it. No answer is kept here, so both members must be set before a getter is called.
 */
#include "Nutilopcaoecf_u.h"

#include <string>
#include <utility>
#include <vector>

#include "TnControleCompartilhado.h"

// Table, date column and flag column: a later row with the flag 0 ends the option.
TnUtilOpcaoECF::TnUtilOpcaoECF() : FOpcao("OPCAOECF", "DATAECF", "APURAECF") {}

// Read again at each question: the callers change the members between them.
bool TnUtilOpcaoECF::EhOptanteECF() const { return !FOpcao.EmVigor(CodigoEmpresa, Data)->IsEmpty(); }

std::uint8_t TnUtilOpcaoECF::GetPeriodoApuracao() const {
    return static_cast<std::uint8_t>(FOpcao.ValorEmVigor(CodigoEmpresa, Data, "PERIODOAPURACAO"));
}

std::uint8_t TnUtilOpcaoECF::GetFormaTribLucro() const {
    return static_cast<std::uint8_t>(FOpcao.ValorEmVigor(CodigoEmpresa, Data, "FORMATRIBUTLUCRO"));
}

rtl::TDateTime TnUtilOpcaoECF::GetDataECF() const { return FOpcao.DataEmVigor(CodigoEmpresa, Data); }

namespace {
// A record's members by their columns in OPCAOECF.
template <class T>
using TColunas = std::vector<std::pair<const char*, int T::*>>;

// The record of the option in force, its period first; all 0 without one.
template <class T>
T LerRegistro(const TnOpcaoDatada& opcao, int empresa, rtl::TDateTime dia, const TColunas<T>& colunas) {
    // The members' own initialisers make this the all-zero record returned when no option is in
    // force.
    T r;
    std::string lista = "PERIODOAPURACAO";
    // The list asked for and the columns read back come from the same map, so a pair added to it
    // is both fetched and stored.
    for (const auto& c : colunas) lista += std::string(", ") + c.first;
    auto ds = opcao.EmVigor(empresa, dia, lista);
    if (ds->IsEmpty()) return r;
    r.PeriodoApuracao = static_cast<std::uint8_t>(ds->FieldByName("PERIODOAPURACAO")->AsInteger());
    // A NULL column gives 0, so an option taxed by the other form returns its period with the
    // codes at 0.
    for (const auto& c : colunas) r.*c.second = ds->FieldByName(c.first)->AsInteger();
    return r;
}
}  // namespace

TLucroReal TnUtilOpcaoECF::GetLucroReal() const {
    using R = TLucroReal;
    // The form of taxation is not tested here; GetFormaTribLucro tells which of the two records
    // applies.
    static const TColunas<R> colunas = {
        {"CODIGOIMPOSTOIRPJLR", &R::CodigoImpostoIRPJ},           {"VARIACAOIMPOSTOIRPJLR", &R::VariacaoImpostoIRPJ},
        {"CODIGOIMPOSTOIRPJANUALLR", &R::CodigoImpostoIRPJAnual}, {"VARIACAOIMPOSTOIRPJANUALLR", &R::VariacaoImpostoIRPJAnual},
        {"CODIGOIMPOSTOCSLLLR", &R::CodigoImpostoCSLL},           {"VARIACAOIMPOSTOCSLLLR", &R::VariacaoImpostoCSLL},
        {"CODIGOIMPOSTOCSLLANUALLR", &R::CodigoImpostoCSLLAnual}, {"VARIACAOIMPOSTOCSLLANUALLR", &R::VariacaoImpostoCSLLAnual}};
    return LerRegistro(FOpcao, CodigoEmpresa, Data, colunas);
}

TLucroPresumido TnUtilOpcaoECF::GetLucroPresumido() const {
    using P = TLucroPresumido;
    static const TColunas<P> colunas = {
        {"CODIGOIMPOSTOIRPJLP", &P::CodigoImpostoIRPJ},       {"VARIACAOIMPOSTOIRPJLP", &P::VariacaoImpostoIRPJ},
        {"CODIGOIMPOSTOIRPJLMELP", &P::CodigoImpostoIRPJLME}, {"VARIACAOIMPOSTOIRPJLMELP", &P::VariacaoImpostoIRPJLME},
        {"CODIGOIMPOSTOCSLLLP", &P::CodigoImpostoCSLL},       {"VARIACAOIMPOSTOCSLLLP", &P::VariacaoImpostoCSLL}};
    return LerRegistro(FOpcao, CodigoEmpresa, Data, colunas);
}

NRW_CONTROLE_COMPARTILHADO(TnUtilOpcaoECF, Nutilopcaoecf_u, ControleOpcaoECF)
