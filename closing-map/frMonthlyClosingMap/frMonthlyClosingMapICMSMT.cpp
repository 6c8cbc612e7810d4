// The ICMS of MT of the month, without a provider: the totals by operation
// code that the host's MT assessment keeps in TOTALICMSMT, three blocks for
// each assessed sub-period that ends in the month (the assessment, the
// payment, the other credits and tax benefits), so a month of ten-day
// periods prints its three one after the other.
#include "frMonthlyClosingMap.h"

#include "AoSair.h"
#include "DateUtils.h"
#include "Nutildb.h"
#include "SysUtils.h"

using namespace rtl;

namespace {

// The ten-day periods in the order of the month.
const char* const kSqlPeriodosMT =
    "select DATAINICIAL ,DATAFINAL from PERIODOAPURADOFIS where CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB = "
    ":pCodigoEstab and TIPOIMPOSTO = :pTipoImposto and DATAFINAL between :pDataInicial and :pDataFinal order by "
    "DATAINICIAL ";

}  // namespace

void TfrMonthlyClosingMap::ImprimirICMSMT() {
    if (FSiglaEstado != "MT" || ICMSNaoApurado()) return;
    DefinirDetalheCabecalho(kBandaDescricao);
    TnClientDataSetPtr quadro;
    // The call's cursor goes at its end, also when printing fails.
    const auto destruir = AoSair([&quadro] { Nutildb::DestruirSQL(quadro); });
    CarregarPeriodosICMSMT();
    TnClientDataSet& periodos = *curPeriodoICMSMT;
    for (periodos.First(); !periodos.Eof(); periodos.Next()) {
        const TDateTime inicio = periodos.Fields(0)->AsDateTime();
        const TDateTime fim = periodos.Fields(1)->AsDateTime();
        ImprimirQuadroMT(quadro, inicio, fim, 29700, 29740, "Apuração - " + DescrDecendio(inicio, fim));
        ImprimirQuadroMT(quadro, inicio, fim, 29745, 29756, "Recolhimento");
        ImprimirQuadroMT(quadro, inicio, fim, 29500, 29699, "Detalhamento de Outros Créditos e Benefícios Fiscais");
    }
}

void TfrMonthlyClosingMap::CarregarPeriodosICMSMT() {
    Nutildb::ExecutarOuAtualizar(curPeriodoICMSMT, kSqlPeriodosMT,
                                 {FCodigoEmpresa, FCodigoEstab, 1, Variant::FromDate(FDataInicial),
                                  Variant::FromDate(FDataFinal)});
}

std::string TfrMonthlyClosingMap::DescrDecendio(TDateTime inicio, TDateTime fim) {
    const int dia = DayOf(inicio);
    if (dia == 1 && DayOf(fim) == 10) return "1º Decêndio";
    if (dia == 11) return "2º Decêndio";
    if (dia == 21) return "3º Decêndio";
    return "";
}

void TfrMonthlyClosingMap::ImprimirQuadroMT(TnClientDataSetPtr& quadro, TDateTime inicio, TDateTime fim, int inicial,
                                            int final, const std::string& titulo) {
    Nutildb::ExecutarOuAtualizar(quadro, SqlTotaisPorOperacao("totalicmsmt"),
                                 {inicial, final, Variant::FromDate(inicio), Variant::FromDate(fim), FCodigoEmpresa,
                                  FCodigoEstab});
    TQuadroEstadual mt;
    mt.Descricao = "DescrOperacaoFis";
    mt.Valor = "ValorTotal";
    ImprimirQuadroEstadual(quadro.get(), titulo, mt);
}
