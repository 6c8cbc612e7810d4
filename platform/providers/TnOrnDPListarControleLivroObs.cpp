// Stand-in of the host's provider of the books' observations: the rows of
// CONTROLELIVROOBS of a book type in a date range, one observation a row
// (column Texto), in date and sequence order; without an establishment, those
// of every establishment (the LALUR's, type 19, are the company's).
#include "Nutilform.h"
#include "TnProvedorTabelas.h"

namespace {
const TnDeclaracaoProvedor kObservacoes{
    "TnOrnDPListarControleLivroObs",
    {{"pTipoLivro", TnpqTipoParam::Inteiro, "TIPOLIVRO", TnFiltroParam::Igual},
     {"pCodigoEmpresa", TnpqTipoParam::Inteiro, "CODIGOEMPRESA", TnFiltroParam::Igual},
     {"pCodigoEstab", TnpqTipoParam::Inteiro, "CODIGOESTAB", TnFiltroParam::Igual},
     {"pDataInicial", TnpqTipoParam::Data, "DATAOBS", TnFiltroParam::APartirDe},
     {"pDataFinal", TnpqTipoParam::Data, "DATAOBS", TnFiltroParam::Ate}},
    {{"nClientDataSet", "CONTROLELIVROOBS",
      {{"CODIGOEMPRESA", TFieldType::ftInteger}, {"CODIGOESTAB", TFieldType::ftInteger}, {"TIPOLIVRO", TFieldType::ftInteger},
       {"DATAOBS", TFieldType::ftDate}, {"SEQ", TFieldType::ftInteger}, {"Texto", TFieldType::ftString, 2000}},
      "DATAOBS, SEQ",
      {}}},
    false,
    nullptr,
    // The books release the dataset after each company's observations.
    true};
}  // namespace

NRW_REGISTRAR_PROVEDOR(kObservacoes)
