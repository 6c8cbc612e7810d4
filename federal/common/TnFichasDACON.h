#pragma once
// The DACON fichas of the real-profit PIS/COFINS, as the provider
// TnFisDPGerarLRDACON gives them: each ficha declared once (its dataset, the
// titles of the PIS and of the COFINS pass, the pass it prints in, the labels
// it moves, its captions, the rows it prints and the cells of its line), and
// printed through the block printer. The statement and the closing map each
// hold a TnImpressorFichasDACON with their configuration (bands, heading
// step, spacing, regime, the six-column form), and print the fichas they
// list in their own order.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Nfederal.h"
#include "TnImpressorBlocos.h"

namespace Nfederal {

// The band of a ficha's line, by its role: five columns, six columns, three
// (fichas 11 and 12 in the statement), a text and one value.
enum class TnBandaDACON : std::uint8_t { Cinco, Seis, Tres, UmValor };

// The PIS/COFINS regime of ficha 15B/25B's columns: non-cumulative only,
// both, or both with the cumulative column left empty.
enum class TnRegimeDACON : std::uint8_t { NaoCumulativo, Ambos, AmbosSemCumulativo };

// Lines: one a row; Periodo: each row's period on a line of its own before
// it; Blocos: ficha 14's blocks of thirteen rows; Quadro: the blocks after the
// fichas (credits, proportions), which open as one in the statement.
enum class TnTipoFichaDACON : std::uint8_t { Linhas, Periodo, Blocos, Quadro };

struct TnConfigDACON;

// A cell of the line: a field of the row (text, or Formato), the month
// column with its suffix, or a text made from the row; none of them: empty.
struct TnCelulaDACON {
    std::string Variavel;
    std::string Campo;
    bool Mes = false;
    std::string Sufixo;
    TnFormatoColuna Formato = TnFormatoColuna::ValorOuVazio;
    std::function<std::string(TnClientDataSet&, const TnConfigDACON&)> Texto = {};
};

// The captions (C1 to C5; with six columns, those of the six labels) and the
// line of a ficha.
struct TnFormaDACON {
    std::array<std::string, 5> Legendas;
    std::vector<TnCelulaDACON> Linha;
    TnBandaDACON Banda = TnBandaDACON::Cinco;
    // The text's and the sequence's labels change places while it prints.
    bool MoveEtiquetas = false;
};

struct TnFichaDACON {
    std::string Codigo;  // "06A", "CRED" ...
    std::string Componente;
    std::array<std::string, 2> Titulos;  // the PIS pass's, the COFINS pass's
    int Passe = 0;                       // 0 both
    TnTipoFichaDACON Tipo = TnTipoFichaDACON::Linhas;
    // The closing map's heading step runs before its title.
    bool Cabecalho = false;
    // No spacing line after it.
    bool SemEspaco = false;
    // A row prints only when this field is not empty ("" every row).
    std::string Filtro;
    // The five-column form; ficha 15B/25B has one a regime (TnRegimeDACON's
    // order).
    std::vector<TnFormaDACON> Formas;
    // The six-column form, where the ficha has one.
    std::optional<TnFormaDACON> Seis;
};

// The fichas, each once.
const std::vector<TnFichaDACON>& FichasDACON();
const TnFichaDACON& FichaDACON(const std::string& codigo);

// What the statement and the closing map print differently.
struct TnConfigDACON {
    // The title's bands (the first after the heading step) and the column
    // bands; the band measured before the column band (by ficha where it
    // differs), 0 for none.
    std::vector<int> BandasTitulo;
    int BandaColunas = 0, BandaColunasSeis = 0;
    int BandaSonda = 0;
    std::map<std::string, int> SondaPorFicha;
    std::map<TnBandaDACON, int> BandasLinha;
    // The six-column form where a ficha has one: the variable of its first
    // caption and the labels of the other five.
    bool SeisColunas = false;
    std::string VarSeis;
    std::array<std::string, 5> EtiquetasSeis;
    // The labels moved: the text's (to 60, back to 30) and the sequence's
    // (to 30, back to 438).
    std::vector<std::string> EtiquetasTexto, EtiquetasSeq;
    // The blocks after the fichas fit together on the page with their title,
    // column and line bands, or the page ends first; no measured band then.
    bool AberturaQuadros = false;
    // Ficha 14's indentation of a line whose TIPO is not 2.
    int Recuo14 = 0;
    // Titles of the report's own, by ficha.
    std::map<std::string, std::string> TitulosProprios;
    // Captions of the report's own, by ficha.
    std::map<std::string, std::array<std::string, 5>> LegendasProprias;
    // The heading step before a ficha's title; after its first title band;
    // the spacing line after a ficha (and after each of ficha 14's blocks);
    // before a ficha is looked at.
    std::function<void(const TnFichaDACON&)> Cabecalho, AposSeparador, Antes;
    std::function<void()> Espaco;
    std::function<TnRegimeDACON()> Regime;
};

// Prints the fichas of one pass (1 PIS, 2 COFINS) of a month from the
// provider's datasets.
class TnImpressorFichasDACON {
public:
    TnImpressorFichasDACON(TnImpressorBlocos& blocos, TnrwReport& rep, TnConfigDACON config)
        : FBlocos(blocos), FRep(rep), FConfig(std::move(config)) {}

    void Iniciar(int passe, rtl::TDateTime mes, TnProvedor& provedor);
    int Passe() const { return FPasse; }
    // The ficha, when its pass holds and its dataset is not empty.
    void Imprimir(const std::string& codigo);
    void Imprimir(std::initializer_list<const char*> codigos) {
        for (const char* c : codigos) Imprimir(c);
    }
    const TnConfigDACON& Config() const { return FConfig; }

private:
    void Abrir(const TnFichaDACON& f, const TnFormaDACON& forma, bool seis);
    void Escrever(const TnFormaDACON& forma, TnClientDataSet& ds);
    int Banda(TnBandaDACON b) const;

    TnImpressorBlocos& FBlocos;
    TnrwReport& FRep;
    TnConfigDACON FConfig;
    int FPasse = 1;
    std::string FMes;
    TnProvedor* FProvedor = nullptr;
};

}  // namespace Nfederal
