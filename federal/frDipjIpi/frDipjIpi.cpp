#include "frDipjIpi.h"

#include <vector>

#include "Nfederal.h"
#include "TnImpressorBlocos.h"
#include "nrwBaseDllReg.h"

NRW_REGISTRAR_CLASSE(TfrDipjIpi)

namespace {

const char* const kClasse = "TnFisDPGerarDIPJIPI";

// The closing band of every ficha.
constexpr int kBandaFecho = 10;

using F = TnFormatoColuna;

// A ficha: its provider table, its head and line bands, and the layout
// variable of each column position (the provider's column order).
struct TFichaDIPJ {
    const char* Tabela;
    int BandaCabecalho, BandaLinha;
    std::vector<std::pair<const char*, F>> Colunas;
};

const TFichaDIPJ kFichas[] = {
    {"cdsFicha19",
     8,
     9,
     {{"p19CnpjCpf", F::Texto},
      {"p19TipoEstabelecimento", F::Texto},
      {"p19Substituto", F::Texto},
      {"p19Substituido", F::Texto},
      {"p19EscrtElet", F::Texto},
      {"p19DtInicial", F::Texto},
      {"p19DtFinal", F::Texto}}},
    {"cdsFicha20",
     11,
     12,
     {{"p20CnpjContrib", F::Texto},
      {"p20Mes", F::Texto},
      {"p20Periodo", F::Texto},
      {"p20SaldoCred", F::Fixo},
      {"p20Debito", F::Fixo},
      {"p20Credito", F::Fixo},
      {"p20SaldoApurado", F::Fixo},
      {"p20CredorDevedor", F::Texto}}},
    {"cdsFicha21",
     14,
     15,
     {{"p21Descri", F::Texto}, {"p21CCredito", F::Fixo}, {"p21SCredito", F::Fixo}, {"p21IPICred", F::Fixo}}},
    {"cdsFicha22",
     17,
     18,
     {{"p22Descri", F::Texto}, {"p22CDebito", F::Fixo}, {"p22SDebito", F::Fixo}, {"p22IPIDebi", F::Fixo}}},
    {"cdsFicha23",
     20,
     21,
     {{"p23Ordem", F::Texto}, {"p23CnpjCpf", F::Texto}, {"p23Valor", F::Fixo}, {"p23SubsTrib", F::Texto}}},
    {"cdsFicha24",
     23,
     24,
     {{"p24Ordem", F::Texto},
      {"p24ClassFisc", F::Texto},
      {"p24Ex", F::Texto},
      {"p24InsMerc", F::Texto},
      {"p24Valor", F::Fixo},
      {"p24SubsTribut", F::Texto}}},
    {"cdsFicha25",
     26,
     27,
     {{"p25Ordem", F::Texto}, {"p25CnpjCpf", F::Texto}, {"p25Valor", F::Fixo}, {"p25SubsTrib", F::Texto}}},
    {"cdsFicha26",
     29,
     30,
     {{"p26Ordem", F::Texto},
      {"p26ClassFisc", F::Texto},
      {"p26Ex", F::Texto},
      {"p26InsMerc", F::Texto},
      {"p26Valor", F::Fixo},
      {"p26SubsTribut", F::Texto}}},
};

// The four parameters go to the provider as the form left their texts.
void CriarDMDIPJIPI(Nfederal::TnProvedor& dm, const TnpqPowerParam& params) {
    for (const char* p : {"pDataInicial", "pDataFinal", "pCodigoEmpresa", "pCodigoEstab"})
        dm.Param(p).SetValue(params.GetValues(p));
    dm.Executar();
}

std::vector<TnClientDataSet*> PegarFichas(Nfederal::TnProvedor& dm) {
    std::vector<TnClientDataSet*> tabelas;
    for (const TFichaDIPJ& f : kFichas) tabelas.push_back(&dm.Tabela(f.Tabela));
    return tabelas;
}

// The values of a row, by the table's name: each column position to its
// variable. A table of another name writes nothing.
std::vector<TnColunaBloco> PreencherCamposFicha(const TnClientDataSet& ds) {
    std::vector<TnColunaBloco> colunas;
    for (const TFichaDIPJ& f : kFichas) {
        if (ds.Name() != f.Tabela) continue;
        int posicao = 0;
        for (const auto& [variavel, formato] : f.Colunas) colunas.push_back({variavel, "", formato, posicao++});
    }
    return colunas;
}

// The head goes to a new page when it does not fit; a line that does not
// fit with the closing band closes the page with it and goes on, without a
// head, on the next.
void ImprimirFichaDIPJ(TnImpressorBlocos& blocos, TnClientDataSet* ds, int cabecalho, int linha) {
    TnBloco b;
    b.Dados = ds;
    b.BandasTitulo = {cabecalho};
    b.Ajuste.Abertura = {cabecalho, 1};
    b.Ajuste.Supressao = false;
    b.Ajuste.Linha = linha;
    b.Ajuste.Fecho = kBandaFecho;
    b.Repetir = [] {};
    b.BandaLinha = linha;
    b.Colunas = PreencherCamposFicha(*ds);
    b.BandaFim = kBandaFecho;
    blocos.Imprimir(b);
}

}  // namespace

TnrwNomesUsados TfrDipjIpi::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pDataInicial", "pDataFinal"};
    n.Bandas = {kBandaFecho};
    for (const TFichaDIPJ& f : kFichas) {
        n.Bandas.push_back(f.BandaCabecalho);
        n.Bandas.push_back(f.BandaLinha);
        for (const auto& c : f.Colunas) n.Variaveis.push_back(c.first);
    }
    return n;
}

void TfrDipjIpi::Imprimir() {
    // The factory's named instance, released at the end of the run, also
    // when it fails: left behind, every print would keep one more.
    Nfederal::TnProvedor dm(kClasse, "");
    CriarDMDIPJIPI(dm, *Rep()->GetParams());
    const std::vector<TnClientDataSet*> fichas = PegarFichas(dm);
    TnImpressorBlocos blocos(*Rep());
    for (std::size_t i = 0; i < fichas.size(); ++i)
        ImprimirFichaDIPJ(blocos, fichas[i], kFichas[i].BandaCabecalho, kFichas[i].BandaLinha);
}
