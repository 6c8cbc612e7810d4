// Stand-in of the host's withheld-tax listing (TnFisDPListarImpostoRetido):
// the documents of an establishment with a federal tax withheld, a row a
// document and tax, as the host's result table holds them. pLctoFisRetido
// "0" gives the withholdings not yet assessed (no federal debit took them),
// "1" those assessed; DATA is the day the tax was withheld. pEntrada,
// pSaida and pImposto are kept: the host's rows are the entries it listed.
// cdsPessoa: the persons of the listed rows, indexed on CODIGOPESSOA.
#include "Nutilform.h"
#include "TnProvedorTabelas.h"
#include "TnTabelasResultado.h"

namespace {

using T = TFieldType;

const TnDeclaracaoProvedor kListarImpostoRetido{
    "TnFisDPListarImpostoRetido",
    {{"pEntrada", TnpqTipoParam::Inteiro, "", TnFiltroParam::Nenhum},
     {"pSaida", TnpqTipoParam::Inteiro, "", TnFiltroParam::Nenhum},
     {"pImposto", TnpqTipoParam::Inteiro, "", TnFiltroParam::Nenhum},
     {"pLctoFisRetido", TnpqTipoParam::Inteiro, "LCTOFISRETIDO", TnFiltroParam::Igual, true},
     {"pDataInicial", TnpqTipoParam::Data, "DATA", TnFiltroParam::APartirDe, true},
     {"pDataFinal", TnpqTipoParam::Data, "DATA", TnFiltroParam::Ate, true},
     {"pCodigoEmpresa", TnpqTipoParam::Inteiro, "CODIGOEMPRESA", TnFiltroParam::Igual, true},
     {"pCodigoEstab", TnpqTipoParam::Inteiro, "CODIGOESTAB", TnFiltroParam::Igual, true}},
    {{"cdsDados",
      "DP_FISDPLISTARIMPOSTORETIDO",
      {{"CODIGOEMPRESA", T::ftInteger},
       {"CODIGOESTAB", T::ftInteger},
       {"LCTOFISRETIDO", T::ftInteger},
       {"CODIGOPESSOA", T::ftInteger},
       {"CHAVELCTOFIS", T::ftInteger},
       {"DATALCTOFIS", T::ftDate},
       {"NUMERONF", T::ftInteger},
       {"ESPECIENF", T::ftString, 20},
       {"SERIENF", T::ftString, 4},
       {"VALORCONTABIL", T::ftFloat},
       {"DATA", T::ftDate},
       {"BASECALCULO", T::ftFloat},
       {"ALIQ", T::ftFloat},
       {"VALOR", T::ftFloat},
       {"CODIGOIMPOSTO", T::ftInteger},
       {"VARIACAOIMPOSTO", T::ftInteger},
       {"TIPOIMPOSTO", T::ftInteger},
       {"INSCRFEDERAL", T::ftString, 20}},
      "DATA, CHAVELCTOFIS, TIPOIMPOSTO"},
     {"cdsPessoa",
      "DP_FISDPLISTARIMPOSTORETIDO_PES",
      {{"CODIGOPESSOA", T::ftInteger},
       {"NOMEPESSOA", T::ftString, 100},
       {"SIGLAESTADO", T::ftString, 2},
       {"INSCRFEDERAL", T::ftString, 20}},
      "CODIGOPESSOA"}}};
NRW_REGISTRAR_PROVEDOR(kListarImpostoRetido)

// A row a document and withheld tax (TIPOIMPOSTO 20 IRRF, 21 IRPJ, 24 PIS,
// 25 COFINS, 26 CSLL); LCTOFISRETIDO 1 once a federal debit took it.
const TnResultadosProvedor kResultadosImpostoRetido{
    "retidos-federais",
    1,
    {{"DP_FISDPLISTARIMPOSTORETIDO",
      {{"CODIGOEMPRESA", "INTEGER", true},
       {"CODIGOESTAB", "INTEGER", true},
       {"LCTOFISRETIDO", "SMALLINT", true, "0"},
       {"CODIGOPESSOA", "INTEGER"},
       {"CHAVELCTOFIS", "INTEGER", true},
       {"DATALCTOFIS", "DATE"},
       {"NUMERONF", "INTEGER"},
       {"ESPECIENF", "VARCHAR(20)"},
       {"SERIENF", "VARCHAR(4)"},
       {"VALORCONTABIL", "DOUBLE PRECISION", false, "0"},
       {"DATA", "DATE", true},
       {"BASECALCULO", "DOUBLE PRECISION", false, "0"},
       {"ALIQ", "DOUBLE PRECISION", false, "0"},
       {"VALOR", "DOUBLE PRECISION", false, "0"},
       {"CODIGOIMPOSTO", "INTEGER"},
       {"VARIACAOIMPOSTO", "INTEGER"},
       {"TIPOIMPOSTO", "SMALLINT", true},
       {"INSCRFEDERAL", "VARCHAR(20)"}},
      {},
      {{"DP_FISDPLISTARIMPOSTORETIDO_PES",
        "SELECT P.CODIGOPESSOA, P.NOMEPESSOA, P.SIGLAESTADO, P.INSCRFEDERAL FROM PESSOA P WHERE EXISTS (SELECT 1 "
        "FROM DP_FISDPLISTARIMPOSTORETIDO R WHERE R.CODIGOPESSOA = P.CODIGOPESSOA)"}}}}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosImpostoRetido)
