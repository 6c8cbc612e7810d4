// The real-profit PIS/COFINS of the head office as DACON fichas, both taxes
// every month, PIS first; the withheld amounts of each tax are kept for the
// month's EFD retentions.
#include "frMonthlyClosingMap.h"

#include "Nutildb.h"
#include "SysUtils.h"

using namespace rtl;

namespace {

constexpr int kCodigoLucroReal = 32;
constexpr int kBandaColunas = 16;

}  // namespace

Nfederal::TnConfigDACON TfrMonthlyClosingMap::ConfigDACON() {
    using Nfederal::TnBandaDACON;
    Nfederal::TnConfigDACON c;
    c.BandasTitulo = {kBandaLinhaValor};
    c.BandaColunas = kBandaColunas;
    c.BandaColunasSeis = 30;
    c.BandaSonda = 11;
    c.SondaPorFicha = {{"PROP", 12}};
    c.BandasLinha = {{TnBandaDACON::Cinco, 17}, {TnBandaDACON::Seis, 31}, {TnBandaDACON::UmValor, kBandaLinhaValor}};
    c.SeisColunas = true;
    c.VarSeis = "RSubTitulo";
    c.EtiquetasSeis = {"Etiqueta110", "etqBase", "etqValor", "etqIsentas", "etqOutras"};
    c.EtiquetasTexto = {"Etiqueta77", "Etiqueta160"};
    c.EtiquetasSeq = {"Etiqueta4", "Etiqueta136"};
    c.TitulosProprios = {{"18A", "Ficha 18A - Cálculo da Cofins - Regime Cumulativo"}};
    c.LegendasProprias = {{"PROP", {"Descrição", "", "", "Proporção(%)", ""}}};
    c.Cabecalho = [this](const Nfederal::TnFichaDACON& f) {
        if (f.Cabecalho) ImprimirCabecalhoImposto(FFichasDACON.Passe());
    };
    // Every ficha starts from a clear line (ficha 13/23 whether or not it
    // prints): band 17 also shows R6 and R7, which the five-column lines
    // never write, and a six-column ficha leaves its R6 behind.
    c.Antes = [this](const Nfederal::TnFichaDACON&) { LimparLinha(); };
    c.Espaco = [this] { ImprimirSubTituloVazio(); };
    c.Regime = [this] {
        return cdsOpcaoTributaria->Fields(ixOpc_RegimeApuracao)->AsString() == "Não-Cumulativo"
                   ? Nfederal::TnRegimeDACON::NaoCumulativo
                   : Nfederal::TnRegimeDACON::Ambos;
    };
    return c;
}

void TfrMonthlyClosingMap::ImprimirLucroRealDACON() {
    for (int i = 1; i <= 5; ++i) RepParam("C" + IntToStr(i), "");
    // The options row of code 32 stays current: its regime names ficha
    // 15B's columns.
    if (!OpcaoEmVigor(kCodigoLucroReal) || !ExistePeriodoApurado(kCodigoLucroReal) || !FEmpresaMatriz) return;
    for (int passe = 1; passe <= 2; ++passe) {
        FCabecalhoImposto = false;
        ParametrosMesEmpresa(FDMLucroReal);
        FDMLucroReal.Param("pTipoImposto").SetValue(IntToStr(passe));
        FDMLucroReal.Executar();
        if (FDetalhaRetencao)
            (passe == 1 ? FCdsRetencaoPIS : FCdsRetencaoCOFINS) =
                Nutildb::CloneCDS(&FDMLucroReal.Tabela("cdsRetidosNaFonte"));
        DefinirDetalheCabecalho(kBandaColunas);
        FFichasDACON.Iniciar(passe, FDataInicial, FDMLucroReal);
        FFichasDACON.Imprimir({"04A", "05A", "06A", "06B", "08A", "15A", "18A", "25A", "07B", "09A", "10A", "13", "14",
                               "15B", "CRED", "PROP"});
    }
    FecharSecao();
}

void TfrMonthlyClosingMap::ImprimirCabecalhoImposto(int passe) {
    if (FCabecalhoImposto) return;
    if (passe == 1) {
        RepParam("RSubTitulo", "LUCRO REAL - PIS");
    } else {
        ImprimirSubTituloVazio();
        RepParam("RSubTitulo", "LUCRO REAL  - COFINS");
    }
    FCabecalhoImpresso = false;
    LimparLinha();
    for (int i = 1; i <= 5; ++i) RepParam("C" + IntToStr(i), "");
    ImprimirCabecalhoSecao();
    FCabecalhoImposto = true;
}
