// The month's ICMS as the standard statement of the EFD ICMS/IPI, where the
// state's control chooses it in place of the state's own section: the
// values of record E110 and the obligations of record E116, both from the
// host's provider and read by column position.
#include "frMonthlyClosingMap.h"

#include <memory>

#include "DateUtils.h"
#include "Nautocodcontroleicmsfactory_u.h"
#include "SysUtils.h"

using namespace rtl;

namespace {

// The same band numbers as the federal debits use, so a change to their layout reaches both
// sections.
constexpr int kBandaCabecalhoE116 = 28;
constexpr int kBandaLinhaE116 = 29;
constexpr int kBlocoE110 = 1, kBlocoE116 = 4;

}  // namespace

// Asks the control object of the company's state, made by the factory from FSiglaEstado, after
// giving it the company, the establishment and the month's end.
bool TfrMonthlyClosingMap::UsaDemonstrativoSPEDPadrao() {
    const IControleICMSPtr controle = Nautocodcontroleicmsfactory_u::Factory(FSiglaEstado);
    return controle->SetCodigoEmpresa(FCodigoEmpresa)
        .SetCodigoEstab(FCodigoEstab)
        .SetDataFinal(FDataFinal)
        .UsaDemonstrativoSPEDPadrao();
}

// Runs the provider for the month, then prints the E110 block and after it the E116 one. Without
// E110 rows neither prints, even if there are obligations.
void TfrMonthlyClosingMap::ImprimirSPEDPadrao() {
    FDMICMSAutoCod.Param("pCodigoEmpresa").SetAsInteger(FCodigoEmpresa);
    FDMICMSAutoCod.Param("pCodigoEstab").SetAsInteger(FCodigoEstab);
    FDMICMSAutoCod.Param("pTipoApuracao").SetAsString("1");
    FDMICMSAutoCod.Param("pIndSubApuracao").SetAsString("1");
    FDMICMSAutoCod.Param("pDataInicial").SetAsDate(FDataInicial);
    FDMICMSAutoCod.Executar();
    TnClientDataSet& e110 = FDMICMSAutoCod.Tabela("nClientDataSetE110");
    if (e110.IsEmpty()) return;
    FCabecalhoImpresso = false;
    // Must come before CampoOpcao below, which reads the regime from the option this call leaves
    // current.
    if (!OpcaoEmVigor(1)) return;
    const std::string regime = AnsiUpperCase(CampoOpcao(ixOpc_RegimeApuracao));
    const std::string subTitulo = "IMPOSTOS ESTADUAIS - ICMS/" + FSiglaEstado;
    // Only the start of the upper-cased text counts, so "Normal mensal" is taken as NORMAL.
    // Another regime, or an empty one, ends the method before anything is printed.
    if (regime.compare(0, 6, "NORMAL") == 0)
        RepParam("RSubTitulo", subTitulo + " - NORMAL");
    else if (regime.compare(0, 7, "SIMPLES") == 0)
        RepParam("RSubTitulo", subTitulo + " - SIMPLES");
    else
        return;
    ImprimirQuadroSPED("Valores de Apuração (E110)", e110, kBlocoE110);
    ImprimirQuadroSPED("Obrigações ICMS Recolhido ou a Recolher (E116)", e110, kBlocoE116);
}

// One call prints one block, chosen by the type; a type other than the two prints nothing. E110
// rows are required for both.
void TfrMonthlyClosingMap::ImprimirQuadroSPED(const std::string& legenda, TnClientDataSet& e110, int tipo) {
    e110.First();
    if (e110.IsEmpty()) return;
    if (tipo == kBlocoE110) {
        RepParam("RTexto", legenda);
        DefinirDetalheCabecalho(kBandaDescricao);
        ImprimirBandaCabecalho({kBandaSubTitulo, kBandaDescricao});
        // Every line, a value of 0 too.
        for (; !e110.Eof(); e110.Next()) {
            // The first two columns are joined into the description and the third is the value, so
            // the provider's column order must not change.
            RepParam("R1", e110.Fields(0)->AsString() + " " + e110.Fields(1)->AsString());
            RepParam("R2", TnImpressorBlocos::Valor(e110.Fields(2)->AsFloat()));
            RepPrintSection(kBandaLinhaValor);
        }
        FecharSecao();
        return;
    }
    if (tipo != kBlocoE116) return;
    TnClientDataSet& e116 = FDMICMSAutoCod.Tabela("nClientDataSetE116");
    e116.First();
    ImprimirSubTituloVazio();
    if (e116.IsEmpty()) return;
    RepParam("R1", legenda);
    // Cleared because the legend borrows the value line, and R2 still holds the last value of the
    // E110 block.
    RepParam("R2", "");
    RepPrintSection(kBandaLinhaValor);
    DefinirDetalheCabecalho(kBandaCabecalhoE116);
    RepPrintSection(kBandaCabecalhoE116);
    // The month's period, the same on every line.
    const std::string periodo = FormatDateTime("dd", FDataInicial) + " a " + FormatDateTime("dd/mm/yyyy", FDataFinal);
    for (; !e116.Eof(); e116.Next()) {
        RepParam("R1", periodo);
        // The columns do not print in dataset order: the third goes to R3, and the second, the
        // amount, goes last to R4.
        RepParam("R2", e116.Fields(0)->AsString());
        RepParam("R3", e116.Fields(2)->AsString());
        RepParam("R4", TnImpressorBlocos::Valor(e116.Fields(1)->AsFloat()));
        RepPrintSection(kBandaLinhaE116);
    }
    RepPrintSection(kBandaSeparador);
}
