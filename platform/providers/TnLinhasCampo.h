#pragma once
// Result tables of one row a field of a line (DATASET, LINHA, CAMPO, VALOR):
// fills the provider's datasets from such rows, read in DATASET, LINHA order.
#include <cstdlib>
#include <map>
#include <string>

#include "DateUtils.h"
#include "Exception.h"
#include "SysUtils.h"
#include "TnClientDataSet.h"

namespace nrwprovedores {

inline rtl::Variant ValorDoCampo(const std::string& classe, const TField& campo, const std::string& t) {
    switch (campo.DataType()) {
        case TFieldType::ftInteger:
        case TFieldType::ftSmallint:
            return rtl::Variant(static_cast<long long>(std::strtoll(t.c_str(), nullptr, 10)));
        case TFieldType::ftFloat:
        case TFieldType::ftCurrency:
            return rtl::Variant(std::strtod(t.c_str(), nullptr));
        case TFieldType::ftDate:
        case TFieldType::ftDateTime: {
            rtl::TDateTime d;
            if (!rtl::TryISOToDateTime(t, d)) throw rtl::Exception(classe + ": data inválida: '" + t + "'");
            return rtl::Variant::FromDate(d);
        }
        default:
            return rtl::Variant(t);
    }
}

// ds: the datasets by their upper-case component name. A field without a
// row, or with a null value, stays null.
inline void PreencherLinhasCampo(const std::string& classe, TnClientDataSet& linhas,
                                 const std::map<std::string, TnClientDataSet*>& ds) {
    TField* fDs = linhas.FieldByName("DATASET");
    TField* fLinha = linhas.FieldByName("LINHA");
    TField* fCampo = linhas.FieldByName("CAMPO");
    TField* fValor = linhas.FieldByName("VALOR");
    for (linhas.First(); !linhas.Eof();) {
        auto it = ds.find(rtl::UpperCase(fDs->AsString()));
        if (it == ds.end()) throw rtl::Exception(classe + ": conjunto de dados desconhecido: '" + fDs->AsString() + "'");
        TnClientDataSet* d = it->second;
        const std::string nome = fDs->AsString();
        const int linha = fLinha->AsInteger();
        d->Append();
        for (; !linhas.Eof() && rtl::SameText(fDs->AsString(), nome) && fLinha->AsInteger() == linha; linhas.Next()) {
            if (fValor->IsNull()) continue;
            TField* campo = d->FindField(fCampo->AsString());
            if (!campo) throw rtl::Exception(classe + ": campo desconhecido em " + nome + ": '" + fCampo->AsString() + "'");
            campo->SetValue(ValorDoCampo(classe, *campo, fValor->AsString()));
        }
        d->Post();
    }
    for (auto& [_, d] : ds) d->First();
}

}  // namespace nrwprovedores
