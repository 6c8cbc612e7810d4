// The Super Simples statement of the month and the presumed profit's PIS,
// COFINS, IRPJ and CSLL, each for the head office of a company whose option
// is in force and whose month was assessed; with the retentions detailed,
// the presumed profit's withheld PIS and COFINS are kept for the month's
// EFD retentions.
#include "frMonthlyClosingMap.h"

#include "DateUtils.h"
#include "Exception.h"
#include "Nutildb.h"
#include "SysUtils.h"

using namespace rtl;

namespace {

constexpr int kSuperSimples = 33;
constexpr int kLucroPresumido = 31;
constexpr int kPresumidoPisCofins = 39;
constexpr int kPresumidoIrpjCsll = 40;
constexpr int kBandaColunasSuperSimples = 42;
constexpr int kBandaLinhaSuperSimples = 43;
constexpr int kLinhaSemValores = 2;
constexpr int kTrimestral = 2;

std::string ValorPositivo(const TField* f) { return f->AsFloat() > 0 ? TnImpressorBlocos::Valor(f->AsFloat()) : ""; }

}  // namespace

void TfrMonthlyClosingMap::ImprimirSuperSimples() {
    if (!OpcaoEmVigor(kSuperSimples) || !ExistePeriodoApurado(kSuperSimples) || !FEmpresaMatriz) return;
    FDMSuperSimples.Param("pDetalhar").SetAsInteger(FImprimirDetalhamento);
    FDMSuperSimples.Param("pOcultar").SetAsInteger(1);
    FDMSuperSimples.Param("pCompetInicial").SetAsDate(FDataInicial);
    FDMSuperSimples.Param("pCompetFinal").SetAsDate(FDataFinal);
    FDMSuperSimples.Param("pCodigoEmpresa").SetValue(IntToStr(FCodigoEmpresa));
    FDMSuperSimples.Executar();
    TnClientDataSet& ds = FDMSuperSimples.Tabela("cdsDados");
    if (ds.IsEmpty()) return;
    // The month's columns are the last ones, whatever the month's name.
    const std::string mes = ds.Fields(ds.FieldCount() - 1)->FieldName();
    const TField* seq = ds.FieldByName("SEQ");
    const TField* descricao = ds.FieldByName("DESCRICAO");
    const TField* tipo = ds.FieldByName("TIPO");
    const TField* base = ds.FieldByName(mes + ".Base");
    const TField* simples = ds.FieldByName(mes + ".Simples");
    const TField* aliquota = ds.FieldByName(mes + ".Aliquota");

    FCabecalhoImpresso = false;
    DefinirDetalheCabecalho(kBandaColunasSuperSimples);
    RepParam("RSubTitulo", "IMPOSTOS FEDERAIS - SUPER SIMPLES");
    ImprimirCabecalhoSecao();
    for (ds.First(); !ds.Eof(); ds.Next()) {
        LimparLinha();
        RepParam("R1", seq->AsString() + "  " + descricao->AsString());
        if (tipo->AsInteger() != kLinhaSemValores) {
            RepParam("R2", ValorPositivo(base));
            RepParam("R3", ValorPositivo(simples));
            RepParam("R4", ValorPositivo(aliquota));
        }
        Rep()->RepPrintSection(kBandaLinhaSuperSimples);
    }
    FecharSecao();
}

Nfederal::TnProvedor& TfrMonthlyClosingMap::ProvedorPresumido(int imposto, int& tipoImposto) {
    switch (imposto) {
        case 15: tipoImposto = 1; return FDMPis;
        case 16: tipoImposto = 2; return FDMCofins;
        case 21: tipoImposto = 3; return FDMIRPJ;
        case 26: tipoImposto = 4; return FDMCSLL;
        default: throw Exception("Imposto do lucro presumido não previsto: " + IntToStr(imposto));
    }
}

void TfrMonthlyClosingMap::ParametrosMesEmpresa(Nfederal::TnProvedor& provedor) {
    provedor.Param("pDetalhar").SetAsInteger(FImprimirDetalhamento);
    provedor.Param("pOcultar").SetAsInteger(1);
    provedor.Param("pCompetenciaIni").SetAsDate(FDataInicial);
    provedor.Param("pCompetenciaFim").SetAsDate(FDataFinal);
    provedor.Param("pCodigoEmpresa").SetValue(IntToStr(FCodigoEmpresa));
}

void TfrMonthlyClosingMap::ImprimirLucroPresumido(int imposto, const std::string& titulo) {
    // The first option found stays current: its period rules IRPJ and CSLL.
    if (!OpcaoEmVigor(kLucroPresumido) && !OpcaoEmVigor(kPresumidoIrpjCsll) && !OpcaoEmVigor(kPresumidoPisCofins))
        return;
    const bool pisCofins = imposto == 15 || imposto == 16;
    const bool irpjCsll = imposto == 21 || imposto == 26;
    const int apuracao = pisCofins ? kPresumidoPisCofins : irpjCsll ? kPresumidoIrpjCsll : imposto;
    if (!ExistePeriodoApurado(apuracao) && !ExistePeriodoApurado(kLucroPresumido)) return;
    if (!FEmpresaMatriz) return;
    int tipoImposto = 0;
    Nfederal::TnProvedor& provedor = ProvedorPresumido(imposto, tipoImposto);
    // Each tax's provider keeps the kind it was made with.
    if (!provedor.Criado()) provedor.Param("pTipoImposto").SetAsInteger(tipoImposto);
    ParametrosMesEmpresa(provedor);
    provedor.Executar();
    TnClientDataSet& dados = provedor.Tabela("cdsDados");
    // A quarterly IRPJ or CSLL is of the quarter's last month.
    if (irpjCsll && cdsOpcaoTributaria->Fields(ixOpc_PeriodoApuracao)->AsInteger() == kTrimestral &&
        MonthOf(FDataInicial) % 3 != 0)
        return;
    FCabecalhoImpresso = false;
    ImprimirQuadroDescricaoValor(titulo, "", &dados, false, true, "", kLucroPresumido);
    if (FDetalhaRetencao && pisCofins) GuardarRetencoesPresumido(imposto);
}

void TfrMonthlyClosingMap::GuardarRetencoesPresumido(int imposto) {
    ParametrosMesEmpresa(FDMLucroPresumido);
    FDMLucroPresumido.Param("pTipoImposto").SetValue(imposto == 15 ? "1" : "2");
    FDMLucroPresumido.Executar();
    (imposto == 15 ? FCdsRetencaoPIS : FCdsRetencaoCOFINS) =
        Nutildb::CloneCDS(&FDMLucroPresumido.Tabela("cdsRetidosNaFonte"));
}
