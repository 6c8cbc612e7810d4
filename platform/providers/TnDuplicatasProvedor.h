#pragma once
// What the providers of the trade bills by person share: the fixed options
// they serve, the selection of the bills and the SQL pieces that read a
// side's instalments (PARCELA) or payments (PGTO) joined to their bill.
#include <string>
#include <utility>
#include <vector>

#include "DateUtils.h"
#include "Nutilinclusao.h"
#include "TnCondicaoSql.h"
#include "TnpqPowerParam.h"

namespace provedores {

// A fixed option and the values served; any other is refused.
using TFixos = std::vector<std::pair<const char*, std::vector<const char*>>>;

// Raises at the first option whose trimmed value is not served, naming it;
// com, when given, says under which other option ("com pX '1'").
void RecusarNaoServidos(const TnpqPowerParam& params, const std::string& provedor, const TFixos& fixos,
                        const std::string& com = "");

// The bills counted: the company, its establishments and persons (empty:
// all), a credit title (empty: all) and the period.
struct TFiltroDuplicatas {
    long long Empresa = 0;
    std::vector<Nutilinclusao::TIntervalo> Estabs, Pessoas;
    std::string Titulo;
    rtl::TDateTime De = 0, Ate = 0;
};

// pCodigoEmpresa, pCodigoPessoa, pTituloCredito and the period (the start
// after the end raises); the establishments are the caller's.
TFiltroDuplicatas LerFiltroDuplicatas(const TnpqPowerParam& params, const std::string& provedor);

// The bills of the selection, their header under D and the table read
// under T; the markers named after the prefix.
TCondicao Contam(const TFiltroDuplicatas& f, const std::string& prefixo);

// The column within the period (the markers in the order of their values).
void NoPeriodo(TCondicao& c, const std::string& coluna, const TFiltroDuplicatas& f);

// " from" the side's table (PARCELA or PGTO) under T joined to its bill
// under D; a payable bill is also its person's.
std::string Juncao(const std::string& lado, const std::string& tabela);

// "select" the person, establishment, number, series (empty for none) and
// key of the bill and the instalment of T, followed by ", ".
std::string Colunas(const std::string& lado);

}  // namespace provedores
