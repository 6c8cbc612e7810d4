/*
 * Drives a break engine (FQuebra) that opens and closes groups, and feeds it the values of the
 * declared columns. Each Grupo call wraps the header hook in AbrirGrupo, which decides whether the
 * header prints now, waits for Cabecalhos or is skipped because the group goes on from the walk
 * before. The Somar forms all end in Adicionar, which updates the open groups and the walk's total
 * together. Columns are matched by position across FColunas, FGeral and the value arrays, and
 * levels by position in FContinuacao. A group has to be open before values are added, or they
 * reach the walk's total without reaching that group.
 */
#include "TnTotalizador.h"

#include "Exception.h"
#include "SysUtils.h"
#include "TnClientDataSet.h"
#include "TnpqPowerParam.h"

TnTotalizador::TnTotalizador(TnClientDataSet* linhas) : FLinhas(linhas), FQuebra(std::make_unique<TnQuebra>()) {}

TnTotalizador::~TnTotalizador() = default;

int TnTotalizador::Grupo(TnDefinicaoQuebra d) {
    // The breaks a listing put on the engine itself come first.
    const auto nivel = static_cast<std::size_t>(FQuebra->QuantidadeQuebras());
    FContinuacao.resize(nivel + 1);
    FContinuacao[nivel].Cabecalho = std::move(d.Cabecalho);
    // The level is captured by number, not as a reference to its entry, because a later Grupo call
    // may move FContinuacao's elements.
    d.Cabecalho = [this, nivel] { AbrirGrupo(nivel); };
    FQuebra->AddQuebra(std::move(d));
    return FQuebra->QuantidadeQuebras() - 1;
}

void TnTotalizador::AbrirGrupo(std::size_t nivel) {
    TContinuacao& c = FContinuacao[nivel];
    const rtl::Variant chave = FQuebra->Chave(static_cast<int>(nivel));
    // Compared before the reset below, which lets just the first group of the level in this walk
    // go without its header. After a walk that ended on key 9, a first group 9 is silent, while a
    // 9 that comes back later prints.
    const bool retomado = c.Retomada && *c.Retomada == chave;
    c.Retomada.reset();
    c.Ultima = chave;
    // Columns that count a group's last value start over, so the new group's first value is added
    // whole instead of replacing one from the group before.
    for (TColuna& coluna : FColunas)
        if (coluna.NivelUltimo == static_cast<int>(nivel)) coluna.Anterior = 0;
    // A group that printed no line leaves its flag set; it must not pass to this one.
    c.Pendente = false;
    if (retomado || !c.Cabecalho) return;
    if (c.Adiado) c.Pendente = true;
    else c.Cabecalho();
}

void TnTotalizador::Adiar(int nivel) {
    if (nivel < 0 || nivel >= static_cast<int>(FContinuacao.size()))
        throw rtl::Exception("TnTotalizador: grupo inexistente");
    FContinuacao[static_cast<std::size_t>(nivel)].Adiado = true;
}

bool TnTotalizador::Cabecalhos() {
    bool algum = false;
    for (std::size_t i = 0; i < FContinuacao.size(); ++i) {
        TContinuacao& c = FContinuacao[i];
        // The flag outlives its group, so a closed level is passed over here until AbrirGrupo sets
        // it afresh.
        if (!c.Pendente || !Aberto(static_cast<int>(i))) continue;
        // Cleared first: a header that prints a line of its own asks again.
        c.Pendente = false;
        c.Cabecalho();
        algum = true;
    }
    return algum;
}

void TnTotalizador::Continuar(int nivel) {
    if (nivel < 0 || nivel >= static_cast<int>(FContinuacao.size()))
        throw rtl::Exception("TnTotalizador: grupo inexistente");
    FContinuacao[static_cast<std::size_t>(nivel)].Continua = true;
}

std::vector<rtl::Variant> TnTotalizador::Continuacao() const {
    std::vector<rtl::Variant> out(FContinuacao.size());
    // Ultima is kept after the group closes, so this can be asked once the walk has ended.
    for (std::size_t i = 0; i < out.size(); ++i)
        if (FContinuacao[i].Continua) out[i] = FContinuacao[i].Ultima;
    return out;
}

void TnTotalizador::Retomar(const std::vector<rtl::Variant>& chaves) {
    for (std::size_t i = 0; i < FContinuacao.size() && i < chaves.size(); ++i) {
        TContinuacao& c = FContinuacao[i];
        // Levels not yet marked by Continuar are skipped, so that call has to come before this
        // one.
        if (!c.Continua || chaves[i].IsNull()) continue;
        c.Retomada = chaves[i];
        // Ultima is set too, so a walk without rows hands the same key on to the next.
        c.Ultima = chaves[i];
    }
}

int TnTotalizador::Grupo(const std::string& nome, TField* campo, TnGancho cabecalho, TnGancho rodape) {
    if (!campo) throw rtl::Exception("TnTotalizador: o grupo '" + nome + "' não tem campo");
    return Grupo({nome, campo, nullptr, nullptr, std::move(cabecalho), std::move(rodape)});
}

int TnTotalizador::Grupo(const std::string& nome, TnChaveQuebra chave, TnGancho cabecalho, TnGancho rodape) {
    // A key function does not name a dataset, so FLinhas goes with it; the field form passes none.
    return Grupo({nome, nullptr, std::move(chave), FLinhas, std::move(cabecalho), std::move(rodape)});
}

int TnTotalizador::NovaColuna(TColuna c) {
    FColunas.push_back(std::move(c));
    // FGeral grows with FColunas, so one column number indexes both.
    FGeral.push_back(0.0);
    return Colunas() - 1;
}

int TnTotalizador::Coluna(const std::string& variavel, TField* campo, const std::string& formato) {
    if (!campo) throw rtl::Exception("TnTotalizador: a coluna '" + variavel + "' não tem campo");
    return NovaColuna({variavel, formato, campo, nullptr, nullptr});
}

int TnTotalizador::Coluna(const std::string& variavel, TnValor valor, const std::string& formato) {
    return NovaColuna({variavel, formato, nullptr, std::move(valor), nullptr});
}

int TnTotalizador::Coluna(const std::string& variavel, const std::string& formato) {
    return NovaColuna({variavel, formato, nullptr, nullptr, nullptr});
}

void TnTotalizador::IniciarLinha() {
    // Groups open before the values are added, so the row counts in the groups it starts and
    // AbrirGrupo has already cleared the last values.
    FQuebra->IniciarBloco();
    Somar();
}

void TnTotalizador::FinalizarLinha() { FQuebra->FinalizarBloco(); }

void TnTotalizador::Abrir() { FQuebra->AbrirGrupos(); }

void TnTotalizador::Fechar() { FQuebra->FecharGrupos(); }

void TnTotalizador::Encerrar() { Fechar(0); }

void TnTotalizador::Somar() {
    TnDoubleArray valores(FColunas.size(), 0.0);
    std::vector<bool> dados(FColunas.size(), false);
    bool algum = false;
    for (std::size_t i = 0; i < FColunas.size(); ++i) {
        const TColuna& c = FColunas[i];
        if (c.Campo) valores[i] = c.Campo->AsFloat();
        else if (c.Valor) valores[i] = c.Valor();
        else continue;
        dados[i] = algum = true;
    }
    if (algum) Adicionar(std::move(valores), dados);
}

void TnTotalizador::Somar(int coluna, double valor) {
    // Called for its range check, before the number is used as an index.
    ColunaDe(coluna);
    TnDoubleArray valores(FColunas.size(), 0.0);
    std::vector<bool> dados(FColunas.size(), false);
    valores[static_cast<std::size_t>(coluna)] = valor;
    dados[static_cast<std::size_t>(coluna)] = true;
    Adicionar(std::move(valores), dados);
}

void TnTotalizador::Somar(const TnDoubleArray& valores) {
    TnDoubleArray v(FColunas.size(), 0.0);
    for (std::size_t i = 0; i < v.size() && i < valores.size(); ++i) v[i] = valores[i];
    std::vector<bool> dados(FColunas.size(), false);
    // With fewer values than columns, the remaining columns count as not given, which is not the
    // same as given zero.
    for (std::size_t i = 0; i < dados.size() && i < valores.size(); ++i) dados[i] = true;
    Adicionar(std::move(v), dados);
}

// For a column set by UltimoDoGrupo, v becomes the difference from the value its group already
// counts, so ordinary addition replaces the old value at every level. Values 5 and then 7 in one
// group add 5 and then 2, leaving 7 in the group, in those outside it and in the walk's total.
void TnTotalizador::Adicionar(TnDoubleArray v, const std::vector<bool>& dados) {
    for (std::size_t i = 0; i < v.size(); ++i) {
        TColuna& c = FColunas[i];
        if (c.NivelUltimo < 0) continue;
        // Without this test, a value given to another column would subtract this column's last
        // value from the sums.
        if (!dados[i]) {
            v[i] = 0;
            continue;
        }
        // What the group counted so far gives way to this value.
        const double valor = v[i];
        v[i] -= c.Anterior;
        c.Anterior = valor;
    }
    FQuebra->Somar(v);
    for (std::size_t i = 0; i < v.size(); ++i) {
        const TnAcumular& a = FColunas[i].Acumular;
        FGeral[i] = a ? a(FGeral[i], v[i]) : FGeral[i] + v[i];
    }
}

TnTotalizador::TColuna& TnTotalizador::ColunaDe(int coluna) {
    if (coluna < 0 || coluna >= Colunas()) throw rtl::Exception("TnTotalizador: coluna inexistente");
    return FColunas[static_cast<std::size_t>(coluna)];
}

void TnTotalizador::UltimoDoGrupo(int coluna, int nivel) {
    TColuna& c = ColunaDe(coluna);
    if (nivel < 0 || nivel >= Grupos()) throw rtl::Exception("TnTotalizador: grupo inexistente");
    c.NivelUltimo = nivel;
    c.Anterior = 0;
}

void TnTotalizador::Acumular(int coluna, TnAcumular acumular) {
    // Copied here for FGeral's sums before the next line moves the rule into the engine for the
    // groups' sums.
    ColunaDe(coluna).Acumular = acumular;
    FQuebra->SetAcumular(static_cast<std::size_t>(coluna), std::move(acumular));
}

TnDoubleArray TnTotalizador::Totais(int nivel) const {
    TnDoubleArray out(FColunas.size(), 0.0);
    if (!Aberto(nivel)) return out;
    const TnDoubleArray somas = FQuebra->Totais(nivel);
    // Totalizers registered on the engine itself take the first places in its totals, and the
    // columns follow. With two of them, column 0 is read from somas[2].
    const std::size_t base = static_cast<std::size_t>(FQuebra->QuantidadeTotalizadores());
    for (std::size_t i = 0; i < out.size() && base + i < somas.size(); ++i) out[i] = somas[base + i];
    return out;
}

double TnTotalizador::Total(int nivel, int coluna) const {
    if (coluna < 0 || coluna >= Colunas()) throw rtl::Exception("TnTotalizador: coluna inexistente");
    return Totais(nivel)[static_cast<std::size_t>(coluna)];
}

double TnTotalizador::TotalGeral(int coluna) const {
    if (coluna < 0 || coluna >= Colunas()) throw rtl::Exception("TnTotalizador: coluna inexistente");
    return FGeral[static_cast<std::size_t>(coluna)];
}

void TnTotalizador::Exibir(TnpqPowerParam& variaveis, const TnDoubleArray& totais) const {
    for (std::size_t i = 0; i < FColunas.size() && i < totais.size(); ++i)
        if (!FColunas[i].Variavel.empty())
            variaveis.SetValues(FColunas[i].Variavel, rtl::FormatFloat(FColunas[i].Formato, totais[i]));
}

void TnTotalizador::Mostrar(TnpqPowerParam& variaveis, int nivel) const { Exibir(variaveis, Totais(nivel)); }

void TnTotalizador::MostrarGeral(TnpqPowerParam& variaveis) const { Exibir(variaveis, FGeral); }

void TnTotalizador::Mostrar(TnpqPowerParam& variaveis, const TnDoubleArray& valores) const {
    Exibir(variaveis, valores);
}

void TnTotalizador::ConferirColunas(int primeira, int quantas) const {
    // A range may end exactly at the last column and may be empty. With four columns, 2 and 2
    // pass, while 3 and 2 reach 5 and are refused.
    if (primeira < 0 || quantas < 0 || primeira + quantas > Colunas())
        throw rtl::Exception("TnTotalizador: coluna inexistente");
}

void TnTotalizador::Mostrar(TnpqPowerParam& variaveis, int nivel, int primeira, int quantas) const {
    ConferirColunas(primeira, quantas);
    // Read once for the whole range, since each Totais call builds a new array; a level that is
    // not open shows zeros.
    const TnDoubleArray totais = Totais(nivel);
    for (int i = primeira; i < primeira + quantas; ++i) {
        const TColuna& c = FColunas[static_cast<std::size_t>(i)];
        if (!c.Variavel.empty())
            variaveis.SetValues(c.Variavel, rtl::FormatFloat(c.Formato, totais[static_cast<std::size_t>(i)]));
    }
}

double TnTotalizador::Soma(int nivel, int primeira, int quantas) const {
    ConferirColunas(primeira, quantas);
    const TnDoubleArray totais = Totais(nivel);
    double soma = 0;
    // The totals are added plainly, without the columns' Acumular rules.
    for (int i = primeira; i < primeira + quantas; ++i) soma += totais[static_cast<std::size_t>(i)];
    return soma;
}
