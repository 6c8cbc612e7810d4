#pragma once
// The LALUR and DIPJ fichas as the provider TnFisDPGerarLADIPJ gives them:
// each ficha declared once (its number and code, its dataset, its title, the
// tax it belongs to, the values of its month column and their captions), and
// printed through the block printer. The LALUR statement and the closing map
// each hold a TnImpressorFichasLALUR with their configuration (bands, the
// variables of the sequence, the text, the captions and the values, a Null
// value as 0,00 or left out, the rural column, the steps around a ficha), and
// print the fichas of the kinds they ask for.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Nfederal.h"
#include "TnImpressorBlocos.h"

namespace Nfederal {

// The values of a ficha's month column: the column itself; its sub-columns
// VALORTOTAL1 and VALORTOTAL2; VALORTOTAL1 to VALORTOTAL3.
enum class TnValoresLALUR : std::uint8_t { Um, Dois, Tres };

struct TnFichaLALUR {
    int Numero = 0;          // 4, 5, 6, 9, 11, 12, 16, 17, 21, 22
    std::string Codigo;      // "04A" ...
    // The dataset; that of an IPI ficha is an establishment's (NomeFichaIPI).
    std::string Componente;
    // An IPI ficha's title is followed by the establishment's short name.
    std::string Titulo;
    int Imposto = 0;  // 1 IRPJ, 2 CSLL, 0 the IPI fichas of the establishments
    TnValoresLALUR Valores = TnValoresLALUR::Um;
    // General and rural activity: the statement may leave the rural column out.
    bool Rural = false;
    // Captions of the value slots, the last slot on the right; a ficha of
    // one value fills the last, of two the last two.
    std::array<std::string, 3> Legendas;
};

// The fichas, each once, in the order they print.
const std::vector<TnFichaLALUR>& FichasLALUR();
const TnFichaLALUR& FichaLALUR(int numero);
// The numbers of a tax's fichas (1 IRPJ, 2 CSLL), in order.
std::vector<int> FichasDoImposto(int imposto);

// What the statement and the closing map print differently.
struct TnConfigLALUR {
    int BandaTitulo = 0, BandaLinha = 0;
    // The variables of a line: sequence, text, the three value slots.
    std::string VarSequencia, VarTexto;
    std::array<std::string, 3> VarValores;
    // The captions: of the sequence, of the text, of the three value slots.
    std::string VarLegendaSequencia, VarLegendaTexto;
    std::array<std::string, 3> VarLegendas;
    // A Null value is left out (else it prints as 0,00).
    bool NuloVazio = false;
    // Fichas 06A, 09A and 17 print the general activity alone, in the last
    // slot, captioned "Ativ. em Geral".
    std::function<bool()> OcultarRural;
    // Clears the variables before the head and before each line.
    std::function<void()> Limpar;
    // Before the title: the report's heading or spacing; the column band
    // (its own fit rule); after each line; after the ficha.
    std::function<void(const TnFichaLALUR&)> AntesTitulo;
    std::function<void()> Colunas, AposLinha, Depois;
};

// Prints the fichas of one provider run, reading the month column by name.
class TnImpressorFichasLALUR {
public:
    TnImpressorFichasLALUR(TnImpressorBlocos& blocos, TnrwReport& rep, TnConfigLALUR config)
        : FBlocos(blocos), FRep(rep), FConfig(std::move(config)) {}

    // The month column's name (each report names it with its own function)
    // and the provider just run.
    void Iniciar(std::string mes, TnProvedor& provedor);
    // A ficha of the company, when its dataset is not empty.
    void Imprimir(int numero);
    // A tax's fichas (1 IRPJ, 2 CSLL), in order.
    void ImprimirImposto(int imposto);
    // An establishment's IPI ficha (21 or 22), when the run made its dataset
    // and it is not empty; its title ends in the short name.
    void ImprimirIPI(int numero, const std::string& apelidoEstab);
    const TnConfigLALUR& Config() const { return FConfig; }

private:
    void Imprimir(const TnFichaLALUR& f, TnClientDataSet& ds, const std::string& titulo);
    void Abrir(const TnFichaLALUR& f, const std::string& titulo, bool soGeral);
    void Escrever(const TnFichaLALUR& f, TnClientDataSet& ds, bool soGeral);

    TnImpressorBlocos& FBlocos;
    TnrwReport& FRep;
    TnConfigLALUR FConfig;
    std::string FMes;
    TnProvedor* FProvedor = nullptr;
};

}  // namespace Nfederal
