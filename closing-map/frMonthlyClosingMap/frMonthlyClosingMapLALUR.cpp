// The LALUR and DIPJ fichas of the head office's month, when the run
// assesses IRPJ and CSLL by the DIPJ: the provider run for each of its ten
// kinds, the IRPJ fichas under "LALUR - IRPJ", the CSLL fichas under
// "LALUR - CSLL", and each establishment's IPI fichas 21 and 22 under
// "LALUR - IPI"; a kind prints its subtitle only before its first ficha.
#include "frMonthlyClosingMap.h"

#include "DateUtils.h"
#include "SysUtils.h"

using namespace rtl;

namespace {

constexpr int kCodigoLALUR = 34;
constexpr int kTrimestral = 2;
constexpr int kBandaTitulo = 13;
constexpr int kBandaColunas = 16;
constexpr int kBandaLinha = 17;

}  // namespace

Nfederal::TnConfigLALUR TfrMonthlyClosingMap::ConfigLALUR() {
    Nfederal::TnConfigLALUR c;
    c.BandaTitulo = kBandaTitulo;
    c.BandaLinha = kBandaLinha;
    c.VarSequencia = "R2";
    c.VarTexto = "R1";
    c.VarValores = {"R3", "R4", "R5"};
    c.VarLegendaSequencia = "C5";
    c.VarLegendaTexto = "C1";
    c.VarLegendas = {"C2", "C3", "C4"};
    c.NuloVazio = true;
    c.Limpar = [this] { LimparLinha(); };
    c.AntesTitulo = [this](const Nfederal::TnFichaLALUR&) { ImprimirCabecalhoLALUR(); };
    // Without room, the page header's head prints the column band.
    c.Colunas = [this] { TnImpressorBlocos::ImprimirColunasMedidas(*Rep(), kBandaColunas, kBandaSonda); };
    // After each ficha the subtitle is empty: a page that begins inside a
    // later ficha repeats its column heads alone.
    c.Depois = [this] {
        ImprimirSubTituloVazio();
        RepParam("RSubTitulo", "");
        FLALURImpresso = true;
    };
    return c;
}

void TfrMonthlyClosingMap::ImprimirLALUR() {
    TDateTime inicio = FDataInicial, fim = FDataFinal;
    // A quarter-end month of the quarterly regime: the year so far.
    if (FRegimeApuracao == kTrimestral && MonthOf(FDataInicial) % 3 == 0) {
        inicio = StartOfTheYear(FDataInicial);
        fim = EndOfTheMonth(FDataInicial);
    }
    if (!OpcaoEmVigor(kCodigoLALUR) || !ExistePeriodoApurado(kCodigoLALUR, inicio, fim) || !FEmpresaMatriz) return;
    FLALURImpresso = false;
    DefinirDetalheCabecalho(kBandaColunas);
    TnPosicoesEtiquetas posicoes(*Rep(), {{"Etiqueta77", 60, 30},
                                          {"Etiqueta160", 60, 30},
                                          {"Etiqueta4", 30, 438},
                                          {"Etiqueta136", 30, 438}});
    FDMLalur.Param("pCompetenciaIni").SetAsDate(inicio);
    FDMLalur.Param("pCompetenciaFim").SetAsDate(fim);
    FDMLalur.Param("pCodigoEmpresa").SetValue(IntToStr(FCodigoEmpresa));
    FDMLalur.Param("pDetalhar").SetAsInteger(FImprimirDetalhamento);
    FDMLalur.Param("pOcultar").SetAsInteger(1);
    for (FTipoLALUR = 1; FTipoLALUR <= 10; ++FTipoLALUR) {
        FCabecalhoLALUR = false;
        FDMLalur.Param("pTipoImposto").SetValue(IntToStr(FTipoLALUR));
        FDMLalur.Executar();
        FFichasLALUR.Iniciar(NomeColunaMes(FDataInicial), FDMLalur);
        if (FTipoLALUR <= 2) {
            FFichasLALUR.ImprimirImposto(FTipoLALUR);
            continue;
        }
        // Ficha 21 of every establishment, then ficha 22; the establishment
        // stays current while its ficha prints.
        for (int ficha : {21, 22})
            for (curEstab->First(); !curEstab->Eof(); curEstab->Next())
                FFichasLALUR.ImprimirIPI(ficha, curEstab->Fields(ixFil_ApelidoEstab)->AsString());
    }
    if (FLALURImpresso) FecharSecao();
}

void TfrMonthlyClosingMap::ImprimirCabecalhoLALUR() {
    if (FCabecalhoLALUR) return;
    RepParam("RSubTitulo", FTipoLALUR == 1 ? "LALUR - IRPJ" : FTipoLALUR == 2 ? "LALUR - CSLL" : "LALUR - IPI");
    FCabecalhoImpresso = false;
    LimparLinha();
    for (int i = 1; i <= 5; ++i) RepParam("C" + IntToStr(i), "");
    ImprimirCabecalhoSecao();
    FCabecalhoLALUR = true;
}
