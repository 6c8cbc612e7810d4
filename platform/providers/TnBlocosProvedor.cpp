#include "TnBlocosProvedor.h"

#include <cstdlib>
#include <map>

#include "Exception.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::Variant;

TnClientDataSet* CriarBloco(rtl::TComponent* dono, const TnBlocoProvedor& b) {
    auto* d = new TnClientDataSet(dono);
    d->SetName(b.Componente);
    for (const auto& c : b.Campos) d->FieldDefs().Add(c.Nome, c.Tipo, c.Tipo == TFieldType::ftString ? 300 : 0);
    d->CreateDataSet();
    for (const auto& c : b.Campos)
        if (!c.Rotulo.empty()) d->FieldByName(c.Nome)->SetDisplayLabel(c.Rotulo);
    return d;
}

namespace {

Variant Converter(const std::string& classe, const TField& campo, const std::string& t) {
    switch (campo.DataType()) {
        case TFieldType::ftInteger:
        case TFieldType::ftSmallint:
            return Variant(static_cast<long long>(std::strtoll(t.c_str(), nullptr, 10)));
        case TFieldType::ftFloat:
        case TFieldType::ftCurrency:
            return Variant(std::strtod(t.c_str(), nullptr));
        case TFieldType::ftDate:
        case TFieldType::ftDateTime: {
            rtl::TDateTime d;
            if (!rtl::TryISOToDateTime(t, d)) throw rtl::Exception(classe + ": data inválida: '" + t + "'");
            return Variant::FromDate(d);
        }
        default:
            return Variant(t);
    }
}

}  // namespace

void PreencherBlocos(rtl::TComponent* dono, const std::string& classe, const std::string& tabela,
                     const std::vector<TnBlocoProvedor>& blocos, const Variant& e, const Variant& s, const Variant& i,
                     const Variant& f) {
    std::map<std::string, TnClientDataSet*> ds;
    for (const auto& b : blocos) {
        delete dono->FindComponent(b.Componente);
        ds[rtl::UpperCase(b.Componente)] = CriarBloco(dono, b);
    }
    TnClientDataSet linhas;
    ConexaoPadrao().Consultar("select DATASET, LINHA, CAMPO, VALOR from " + tabela +
                                  " where CODIGOEMPRESA = :e and CODIGOESTAB = :s and DATAPERIODO between :i and :f "
                                  "order by DATASET, LINHA",
                              {e, s, i, f}, linhas);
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
            campo->SetValue(Converter(classe, *campo, fValor->AsString()));
        }
        d->Post();
    }
    for (auto& [_, d] : ds) d->First();
}
