#include "TnListagemPorEstab.h"

#include "SysUtils.h"

void TnListagemPorEstab::Iniciar() {
    ConferirParametros();
    FDataInicial = ParamData("pDataInicial");
    FDataFinal = ParamData("pDataFinal");
    CursorPrincipal()->FieldByName("CODIGOESTAB");
    CursorPrincipal()->FieldByName("CODIGOEMPRESA");
    IniciarListagem();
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

TnClientDataSet* TnListagemPorEstab::Linhas() {
    rtl::TVariantArray valores{CodigoEmpresa(), CodigoEstab(), rtl::Variant::FromDate(FDataInicial),
                               rtl::Variant::FromDate(FDataFinal)};
    valores.insert(valores.end(), FValores.begin(), FValores.end());
    return Consultar(FSql, valores);
}

void TnListagemPorEstab::DoAfterSection(rtl::TObject* Sender, int Section) {
    if (Section == TnrwReport::PageHeaderBand) FCabecalho->ImpressaoCabecalho(Sender);
}

