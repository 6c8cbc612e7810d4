/*
 * Iniciar prepares once what the walks share: the dates, the query text with the report's own
 * values, and the page header object with its after-section hook. Linhas then runs that same text
 * for each cursor row, its company and establishment read from the current row. Liberar drops the
 * header and the hook.
 */
#include "TnListagemPorEstab.h"

#include "SysUtils.h"

void TnListagemPorEstab::Iniciar() {
    ConferirParametros();
    if (PorPeriodo()) {
        FDataInicial = ParamData("pDataInicial");
        FDataFinal = ParamData("pDataFinal");
    }
    CursorPrincipal()->FieldByName("CODIGOESTAB");
    CursorPrincipal()->FieldByName("CODIGOEMPRESA");
    IniciarListagem();
    // A second run on the same object would otherwise hand Consulta the values of the first.
    FValores.clear();
    FSql = Consulta(FValores);
    TnOpcoesCabecalho opcoes{.Bandas = {8, 8}, .BandaColunas = BandaColunas(), .Numero2 = 1, .Numero3 = 1,
                             .Estabelecimentos = rtl::Trim(RepParam("pCodigoEstab"))};
    OpcoesCabecalho(opcoes);
    FCabecalho = std::make_unique<TnCabecalhoRelatorio>(Rep(), opcoes);
    Ligar(Rep()->AfterSection, &TnListagemPorEstab::DoAfterSection);
}

void TnListagemPorEstab::Liberar() {
    LiberarListagem();
    FCabecalho.reset();
    Desligar(Rep()->AfterSection);
}

int TnListagemPorEstab::CodigoEmpresa() const { return CursorPrincipal()->FieldByName("CODIGOEMPRESA")->AsInteger(); }
int TnListagemPorEstab::CodigoEstab() const { return CursorPrincipal()->FieldByName("CODIGOESTAB")->AsInteger(); }

TnClientDataSet* TnListagemPorEstab::Linhas() { return ConsultarDoEstab(FSql, FValores); }

TnClientDataSet* TnListagemPorEstab::ConsultarDoEstab(const std::string& sql, const rtl::TVariantArray& valores) {
    // With a period the order is company, establishment, first day, last day, then valores;
    // without one, valores start in third place.
    rtl::TVariantArray todos{CodigoEmpresa(), CodigoEstab()};
    if (PorPeriodo()) todos.insert(todos.end(), {rtl::Variant::FromDate(FDataInicial), rtl::Variant::FromDate(FDataFinal)});
    todos.insert(todos.end(), valores.begin(), valores.end());
    return Consultar(sql, todos);
}

void TnListagemPorEstab::DoAfterSection(rtl::TObject* Sender, int Section) {
    if (Section != TnrwReport::PageHeaderBand) return;
    FCabecalho->ImpressaoCabecalho(Sender);
    AposCabecalho();
}

