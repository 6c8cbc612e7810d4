/*
 * Tracks nested groups over a walk of rows by comparing the key kept when a group opened with the
 * key read from the current row. PrimeiraMudada finds the outermost level that differs;
 * AbrirGrupos opens from that level inward and FecharDesde closes from the innermost level back to
 * it. The sums live in FQuebras, the totalizers' first and Somar's values after them. FNivel and
 * FFechandoDesde hold a level only while headers or footers run.
 */
#include "TnQuebra.h"

#include <algorithm>

#include "AoSair.h"
#include "Exception.h"
#include "TnClientDataSet.h"

namespace {
// The level in hand for the length of an event.
auto NivelEmCurso(int& nivel, std::size_t valor) {
    // The earlier value is put back, not a fixed -1, so an event raised inside another one leaves
    // the outer level as it was.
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
    TQuebraReg q;
    q.Legenda = legenda;
    q.Campo = campo;
    q.Descricao = std::move(descricao);
    q.Imprimir = std::move(imprimir);
    q.NivelDado = nivel;
    q.Flag = flag;
    Registrar(std::move(q));
}

void TnQuebra::AddQuebra(TnDefinicaoQuebra d) {
    if (!d.Campo && !(d.Chave && d.Linhas))
        throw rtl::Exception("TnQuebra: a quebra '" + d.Legenda + "' não tem campo nem chave com suas linhas");
    TQuebraReg q;
    q.Legenda = std::move(d.Legenda);
    q.Campo = d.Campo;
    q.Chave = std::move(d.Chave);
    q.Linhas = d.Linhas;
    q.Imprimir = std::move(d.Cabecalho);
    q.Rodape = std::move(d.Rodape);
    Registrar(std::move(q));
}

void TnQuebra::Registrar(TQuebraReg q) {
    if (q.Campo) {
        // A break on a field takes its rows and key from the field, replacing a Chave or Linhas
        // given in the definition.
        q.Linhas = q.Campo->DataSet();
        TField* campo = q.Campo;
        q.Chave = [campo] { return campo->Value(); };
    }
    // The next row is looked at on the rows' own dataset: every break is on it.
    if (!FQuebras.empty() && q.Linhas != FQuebras.front().Linhas)
        throw rtl::Exception("TnQuebra: a quebra '" + q.Legenda + "' é de outro conjunto de dados que a primeira");
    FQuebras.push_back(std::move(q));
}

void TnQuebra::SetFieldQuebraPagina(TField* campo) { FCamposPagina.push_back(campo); }

bool TnQuebra::FimDePagina(const TQuebraReg& q) const {
    return q.Campo && std::find(FCamposPagina.begin(), FCamposPagina.end(), q.Campo) != FCamposPagina.end();
}

// Stops at the first level that is closed or whose key changed. With open keys 1, 5, 9 and a row
// of 1, 6, 9 it gives 1, so the third level counts as changed although its own key is the same.
std::size_t TnQuebra::PrimeiraMudada() const {
    std::size_t i = 0;
    while (i < FQuebras.size() && FQuebras[i].Aberta && FQuebras[i].Chave() == FQuebras[i].Valor) ++i;
    return i;
}

void TnQuebra::AbrirGrupos() {
    const std::size_t abre = PrimeiraMudada();
    // The new groups get their keys and sums before the first header runs, so an outer header can
    // already read Chave and Totais of the levels inside it.
    for (std::size_t i = abre; i < FQuebras.size(); ++i) {
        TQuebraReg& q = FQuebras[i];
        q.Aberta = true;
        q.Valor = q.Chave();
        // The carry asked for by TransportarSomas serves one opening: the old sums stay and the
        // mark is cleared.
        if (q.Transportar) q.Transportar = false;
        else q.Somas.assign(FTotalizadores.size(), 0.0);
    }
    for (std::size_t i = abre; i < FQuebras.size(); ++i) {
        auto emCurso = NivelEmCurso(FNivel, i);
        const TQuebraReg& q = FQuebras[i];
        if (q.Imprimir) q.Imprimir();
        else if (q.Descricao) OnImprimirCabecalho(q.Descricao());
    }
}

void TnQuebra::IniciarBloco() {
    AbrirGrupos();
    TnDoubleArray valores(FTotalizadores.size(), 0.0);
    for (std::size_t t = 0; t < FTotalizadores.size(); ++t) valores[t] = FTotalizadores[t]->AsFloat();
    for (TQuebraReg& q : FQuebras) {
        // The list only grows here, since Somar may have put its own values past the totalizers'.
        if (q.Somas.size() < FTotalizadores.size()) q.Somas.resize(FTotalizadores.size(), 0.0);
        for (std::size_t t = 0; t < FTotalizadores.size(); ++t) q.Somas[t] += valores[t];
    }
}

void TnQuebra::Somar(const TnDoubleArray& valores) {
    for (TQuebraReg& q : FQuebras) {
        if (!q.Aberta) continue;
        // Somar's columns start after the totalizers: with two of them, valores[0] goes into
        // Somas[2]. A new slot starts at 0, which is the first soma that a rule from SetAcumular
        // receives.
        const std::size_t base = FTotalizadores.size();
        if (q.Somas.size() < base + valores.size()) q.Somas.resize(base + valores.size(), 0.0);
        for (std::size_t t = 0; t < valores.size(); ++t) {
            double& soma = q.Somas[base + t];
            soma = t < FAcumular.size() && FAcumular[t] ? FAcumular[t](soma, valores[t]) : soma + valores[t];
        }
    }
}

void TnQuebra::SetAcumular(std::size_t coluna, TnAcumular acumular) {
    if (FAcumular.size() <= coluna) FAcumular.resize(coluna + 1);
    FAcumular[coluna] = std::move(acumular);
}

// Steps to the next row, compares the keys there and steps back. The result is worked out before
// the guard restores the row, so the keys are the next row's, while the footers run later on the
// group's last row.
std::size_t TnQuebra::PrimeiraQueFecha() const {
    if (FQuebras.empty()) return 0;
    TnClientDataSet* linhas = FQuebras.front().Linhas;
    const int atual = linhas->RecNo();
    auto volta = rtl::AoSair([&] { linhas->SetRecNo(atual); });
    linhas->Next();
    if (linhas->Eof()) return 0;
    return PrimeiraMudada();
}

void TnQuebra::FecharDesde(std::size_t fecha) {
    auto fechando = NivelEmCurso(FFechandoDesde, fecha);
    // Counts down from the last level to fecha inclusive: three breaks and fecha 1 visit 2, then
    // 1. When fecha equals the number of breaks, nothing closes.
    for (std::size_t i = FQuebras.size(); i-- > fecha;) {
        TQuebraReg& q = FQuebras[i];
        if (!q.Aberta) continue;
        {
            auto emCurso = NivelEmCurso(FNivel, i);
            if (q.Rodape) {
                q.Rodape();
            } else {
                const TnDoubleArray somas = q.Somas;
                OnImprimirTotal(q.Legenda, FimDePagina(q), somas);
            }
        }
        // The group is marked closed only after its footer, because Totais gives zeros and Chave
        // gives Null for a closed one.
        q.Aberta = false;
        if (!q.Transportar) q.Somas.assign(FTotalizadores.size(), 0.0);
    }
}

// For rows with keys 1, 1, 2 and values 10, 5, 7 in one break, the first row finds key 1 ahead and
// closes nothing; the second finds 2 and closes the group with 15; the third finds no row and
// closes with 7.
void TnQuebra::FinalizarBloco() { FecharDesde(PrimeiraQueFecha()); }

void TnQuebra::FecharGrupos() {
    if (FQuebras.empty()) return;
    // At the end there is no row to read keys from, so every open group closes without comparing.
    FecharDesde(FQuebras.front().Linhas->Eof() ? 0 : PrimeiraMudada());
}

void TnQuebra::FecharGruposDesde(int nivel) { FecharDesde(static_cast<std::size_t>(std::max(nivel, 0))); }

bool TnQuebra::Continua(int nivel) const {
    // Aberta is tested first: an open level means FQuebras is not empty, so front() is valid.
    if (!Aberta(nivel) || FQuebras.front().Linhas->Eof()) return false;
    return PrimeiraMudada() > static_cast<std::size_t>(nivel);
}

void TnQuebra::TransportarSomas() {
    if (FNivel < 0) throw rtl::Exception("TnQuebra: transporte de somas fora de um rodapé");
    FQuebras[static_cast<std::size_t>(FNivel)].Transportar = true;
}

rtl::Variant TnQuebra::Chave(int nivel) const {
    return Aberta(nivel) ? FQuebras[static_cast<std::size_t>(nivel)].Valor : rtl::Variant();
}

bool TnQuebra::Aberta(int nivel) const {
    return nivel >= 0 && nivel < QuantidadeQuebras() && FQuebras[static_cast<std::size_t>(nivel)].Aberta;
}

TnDoubleArray TnQuebra::Totais(int nivel) const {
    if (Aberta(nivel)) return FQuebras[static_cast<std::size_t>(nivel)].Somas;
    return TnDoubleArray(FTotalizadores.size(), 0.0);
}
