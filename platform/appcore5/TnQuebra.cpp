#include "TnQuebra.h"

#include <algorithm>

#include "AoSair.h"
#include "Exception.h"
#include "TnClientDataSet.h"

namespace {
// The level in hand for the length of an event.
auto NivelEmCurso(int& nivel, std::size_t valor) {
    const int anterior = nivel;
    nivel = static_cast<int>(valor);
    return rtl::AoSair([&nivel, anterior] { nivel = anterior; });
}
}  // namespace

void TnQuebra::AddTotalizador(TField* campo) {
    if (!campo) throw rtl::Exception("TnQuebra: totalizador sem campo");
    FTotalizadores.push_back(campo);
}

void TnQuebra::AddQuebra(const std::string& legenda, TField* campo, TnDescricaoQuebra descricao,
                         TnImprimirQuebra imprimir, int nivel, bool flag) {
    if (!campo) throw rtl::Exception("TnQuebra: a quebra '" + legenda + "' não tem campo");
    // The next row is looked at on the rows' own dataset: every break is on it.
    if (!FQuebras.empty() && campo->DataSet() != FQuebras.front().Campo->DataSet())
        throw rtl::Exception("TnQuebra: a quebra '" + legenda + "' é de outro conjunto de dados que a primeira");
    TQuebraReg q;
    q.Legenda = legenda;
    q.Campo = campo;
    q.Descricao = std::move(descricao);
    q.Imprimir = std::move(imprimir);
    q.NivelDado = nivel;
    q.Flag = flag;
    FQuebras.push_back(std::move(q));
}

void TnQuebra::SetFieldQuebraPagina(TField* campo) { FCamposPagina.push_back(campo); }

bool TnQuebra::FimDePagina(const TQuebraReg& q) const {
    return std::find(FCamposPagina.begin(), FCamposPagina.end(), q.Campo) != FCamposPagina.end();
}

void TnQuebra::IniciarBloco() {
    std::size_t abre = 0;
    while (abre < FQuebras.size() && FQuebras[abre].Aberta && FQuebras[abre].Campo->Value() == FQuebras[abre].Valor)
        ++abre;
    for (std::size_t i = abre; i < FQuebras.size(); ++i) {
        TQuebraReg& q = FQuebras[i];
        q.Aberta = true;
        q.Valor = q.Campo->Value();
        q.Somas.assign(FTotalizadores.size(), 0.0);
    }
    for (std::size_t i = abre; i < FQuebras.size(); ++i) {
        auto emCurso = NivelEmCurso(FNivel, i);
        const TQuebraReg& q = FQuebras[i];
        if (q.Imprimir) q.Imprimir();
        else if (q.Descricao) OnImprimirCabecalho(q.Descricao());
    }
    for (TQuebraReg& q : FQuebras) {
        q.Somas.resize(FTotalizadores.size(), 0.0);
        for (std::size_t t = 0; t < FTotalizadores.size(); ++t) q.Somas[t] += FTotalizadores[t]->AsFloat();
    }
}

std::size_t TnQuebra::PrimeiraQueFecha() const {
    if (FQuebras.empty()) return 0;
    TnClientDataSet* linhas = FQuebras.front().Campo->DataSet();
    const int atual = linhas->RecNo();
    auto volta = rtl::AoSair([&] { linhas->SetRecNo(atual); });
    linhas->Next();
    if (linhas->Eof()) return 0;
    std::size_t i = 0;
    while (i < FQuebras.size() && FQuebras[i].Campo->Value() == FQuebras[i].Valor) ++i;
    return i;
}

void TnQuebra::FinalizarBloco() {
    const std::size_t fecha = PrimeiraQueFecha();
    for (std::size_t i = FQuebras.size(); i-- > fecha;) {
        TQuebraReg& q = FQuebras[i];
        if (!q.Aberta) continue;
        const TnDoubleArray somas = q.Somas;
        {
            auto emCurso = NivelEmCurso(FNivel, i);
            OnImprimirTotal(q.Legenda, FimDePagina(q), somas);
        }
        q.Aberta = false;
        q.Somas.assign(FTotalizadores.size(), 0.0);
    }
}

TnDoubleArray TnQuebra::Totais(int nivel) const {
    if (nivel >= 0 && nivel < QuantidadeQuebras() && FQuebras[static_cast<std::size_t>(nivel)].Aberta)
        return FQuebras[static_cast<std::size_t>(nivel)].Somas;
    return TnDoubleArray(FTotalizadores.size(), 0.0);
}
