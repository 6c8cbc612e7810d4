#pragma once
// What the reports of the CIAP control share: the texts they print by code
// (each report holds its own table, as the reports differ in them), the
// condition on a list of asset keys, and the asset's key as it is stored.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "TnClientDataSet.h"
#include "Variant.h"

namespace Ciap {

// A code and its text, a row of a report's table.
struct TnTextoCodigo {
    int Codigo;
    const char* Texto;
};
// The text of the code in the table; nullptr when the table lacks it.
const char* TextoDoCodigo(std::span<const TnTextoCodigo> tabela, int codigo);

// The names of the months by number, row 0 standing for no month.
using TnNomesMeses = std::array<const char*, 13>;
// The month's name; "" for a number outside 1 to 12.
std::string NomeDoMes(const TnNomesMeses& nomes, int mes);

// The condition (" and ... ") that keeps the assets whose key is in the list
// or interval the user gave ("1001;1005..1010"); "" for an empty text. The
// keys are whole numbers checked one by one: any other text raises.
std::string CondicaoChavesBem(const std::string& coluna, const std::string& chaves);

// An asset's key (CHAVELCTOBEM) as stored: a whole number of up to 64 bits.
std::int64_t ChaveBem(const TField* campo);

// Binds the record to the dataset's columns (made on the first call, bound
// again after every run of its query); a column the dataset lacks raises the
// dataset's own error, before anything is read.
void ExigirCampos(TnMapa& mapa, const TnClientDataSet& ds);
template <class T>
T& Mapear(std::unique_ptr<T>& mapa, TnClientDataSet* ds) {
    if (!mapa) mapa = std::make_unique<T>();
    FieldMapper().MapearFields(ds, mapa.get());
    ExigirCampos(*mapa, *ds);
    return *mapa;
}

}  // namespace Ciap

class TnDMPowerParam;

namespace Ciap {

// The CIAP provider (TnFisDPGerarLctoBemCretidoTotal) of an establishment for
// the period, the previous establishment's freed first; the key (text or
// integer) only when the user gave one. Its dataset nClientDataset.
TnClientDataSet* CarregarLctoBemCredito(std::unique_ptr<TnDMPowerParam>& dm, int empresa, int estab,
                                        rtl::TDateTime inicio, rtl::TDateTime fim, const rtl::Variant& chave);

}  // namespace Ciap

namespace Ciap {

// The day whose quotation applies to a date: for a currency quoted once a
// month (kind 1) the first day of its month, for any other the date itself.
rtl::TDateTime DataValidaCotacao(int tipoCotacao, rtl::TDateTime data);
// The currency's quotation on the date (MOEDA's kind, then the latest
// COTACAO on or before the day that applies); 0 without one.
double ValorMoeda(int codigoMoeda, rtl::TDateTime data);

}  // namespace Ciap

class TnrwBaseDll;

namespace Ciap {

// The provider's assets by the installments of their rule, then by key (1),
// entry date (2) or description (3); any other value keeps its order.
void OrdenarPorRegra(TnClientDataSet* ds, int ordem);
// The establishment's title ("Filial: " and its short name) on the text
// band, with the blank line after it when that fits.
void TituloFilial(TnrwBaseDll& relatorio, const std::string& apelido, int banda);
void LinhaEmBranco(TnrwBaseDll& relatorio, int banda);

}  // namespace Ciap
