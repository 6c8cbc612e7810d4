/*
 * Keeps rows of running sums in a map ordered by key, so that rows sharing the first values of
 * their keys lie side by side. Somar finds or makes the row and hands the values to Adicionar,
 * which applies each value's own rule. Reading, printing and clearing go through Trecho, which
 * turns a key prefix into a range of the map. The pointers handed out point into the map and last
 * until Limpar takes their rows out.
 */
#include "TnTotaisPorChave.h"

#include <algorithm>

// A key sorts just before the longer keys that begin with it, {1} before {1, 5}; Trecho relies on
// this to start at the first match.
bool TnTotaisPorChave::TMenor::operator()(const rtl::TVariantArray& a, const rtl::TVariantArray& b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return rtl::Variant::Compare(x, y) < 0;
    });
}

void TnTotaisPorChave::Somar(const rtl::TVariantArray& chave, const std::string& descricao,
                             const TnDoubleArray& valores) {
    Somar(chave, [&descricao] { return descricao; }, valores);
}

void TnTotaisPorChave::Somar(const rtl::TVariantArray& chave, const std::function<std::string()>& descricao,
                             const TnDoubleArray& valores) {
    auto [it, nova] = FLinhas.try_emplace(chave);
    TLinha& l = it->second;
    if (nova) {
        l.Chave = chave;
        l.Descricao = descricao ? descricao() : std::string();
        // Sized before Adicionar runs, which indexes somas up to FValores without checking it.
        l.Valores.assign(FValores, 0.0);
        l.Chegada = FChegadas++;
    }
    Adicionar(l.Valores, valores);
}

void TnTotaisPorChave::Acumular(std::size_t valor, TnAcumular acumular) {
    // The gap is filled with empty rules, which Adicionar takes as plain addition.
    if (FAcumular.size() <= valor) FAcumular.resize(valor + 1);
    FAcumular[valor] = std::move(acumular);
}

void TnTotaisPorChave::Adicionar(TnDoubleArray& somas, const TnDoubleArray& valores) const {
    for (std::size_t i = 0; i < FValores && i < valores.size(); ++i) {
        const bool regra = i < FAcumular.size() && FAcumular[i];
        somas[i] = regra ? FAcumular[i](somas[i], valores[i]) : somas[i] + valores[i];
    }
}

std::pair<TnTotaisPorChave::TMapa::const_iterator, TnTotaisPorChave::TMapa::const_iterator> TnTotaisPorChave::Trecho(
    const rtl::TVariantArray& prefixo) const {
    auto inicio = FLinhas.lower_bound(prefixo);
    auto fim = inicio;
    // The size test comes first, so std::equal never reads past a shorter key. An empty prefix
    // matches every key and gives the whole map.
    while (fim != FLinhas.end() && fim->first.size() >= prefixo.size() &&
           std::equal(prefixo.begin(), prefixo.end(), fim->first.begin(),
                      [](const auto& x, const auto& y) { return rtl::Variant::Compare(x, y) == 0; }))
        ++fim;
    return {inicio, fim};
}

std::vector<const TnTotaisPorChave::TLinha*> TnTotaisPorChave::Linhas(const rtl::TVariantArray& prefixo) const {
    std::vector<const TLinha*> out;
    auto [inicio, fim] = Trecho(prefixo);
    for (auto it = inicio; it != fim; ++it) out.push_back(&it->second);
    return out;
}

std::vector<const TnTotaisPorChave::TLinha*> TnTotaisPorChave::LinhasPorChegada(const rtl::TVariantArray& prefixo) const {
    auto out = Linhas(prefixo);
    std::stable_sort(out.begin(), out.end(), [](const TLinha* a, const TLinha* b) { return a->Chegada < b->Chegada; });
    return out;
}

TnDoubleArray TnTotaisPorChave::Soma(const rtl::TVariantArray& prefixo) const {
    TnDoubleArray soma(FValores, 0.0);
    // The rows' sums pass through the rules again: with rounding to cents, rows of 0.01 and 0 give
    // 0.01.
    for (const TLinha* l : Linhas(prefixo)) Adicionar(soma, l->Valores);
    return soma;
}

bool TnTotaisPorChave::Imprimir(const rtl::TVariantArray& prefixo, const TImpressao& como) const {
    const auto linhas = Linhas(prefixo);
    if (linhas.empty()) return false;
    if (como.Titulo) como.Titulo();
    for (const TLinha* l : linhas)
        if (como.Linha) como.Linha(*l);
    if (como.Total) como.Total(Soma(prefixo));
    return true;
}

void TnTotaisPorChave::Limpar(const rtl::TVariantArray& prefixo) {
    auto [inicio, fim] = Trecho(prefixo);
    // FChegadas is not wound back, so a key that returns takes a later place.
    FLinhas.erase(inicio, fim);
}
