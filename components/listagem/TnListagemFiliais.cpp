/*
 * Ties one page header object and the several-establishments flag to a run, both handed to the
 * run's scope in the constructor. CriarCabecalho builds the object and hooks the after-section
 * event, which brings each page header band to CabecalhoDaPagina, and Liberar unhooks it. The flag
 * starts false, so ImprimirFilial prints nothing until LerSelecaoFilial has read the parameter.
 */
#include "TnListagemFiliais.h"

#include "SysUtils.h"
#include "Vexfuncoes_u.h"

TnListagemFiliais::TnListagemFiliais(TnrwReport* _ARep) : TnListagem(_ARep) {
    Passada().Possuir(FCabecalho);
    Passada().Restaurar(FMultiplaSelecaoFilial);
}

bool TnListagemFiliais::MultiplaSelecao(const std::string& codigoEstab) {
    // A list such as "1;2" is no integer, so the default 0 answers true, as blank and "0" do; "3"
    // answers false.
    return rtl::StrToIntDef(rtl::Trim(codigoEstab), 0) == 0;
}

void TnListagemFiliais::LerSelecaoFilial() { FMultiplaSelecaoFilial = MultiplaSelecao(RepParam("pCodigoEstab")); }

void TnListagemFiliais::CriarCabecalho(TnOpcoesCabecalho opcoes) {
    opcoes.Estabelecimentos = rtl::Trim(RepParam("pCodigoEstab"));
    FCabecalho = std::make_unique<TnCabecalhoRelatorio>(Rep(), opcoes);
    LigarPaginas();
}

void TnListagemFiliais::LigarPaginas() { Ligar(Rep()->AfterSection, &TnListagemFiliais::DoAfterSection); }

void TnListagemFiliais::DoAfterSection(rtl::TObject* Sender, int Section) {
    if (Section == TnrwReport::PageHeaderBand) CabecalhoDaPagina(Sender);
}

void TnListagemFiliais::CabecalhoDaPagina(rtl::TObject* Sender) {
    // LigarPaginas can hook the event with no header object made, hence the null check.
    if (FCabecalho) FCabecalho->ImpressaoCabecalho(Sender);
}

bool TnListagemFiliais::ImprimirFilial(TnClientDataSet& estab, int banda, const std::string& variavel,
                                       const std::function<void()>& linhaEmBranco) {
    if (!FMultiplaSelecaoFilial) return false;
    RepParam(variavel, "Filial: " + Vexfuncoes_u::CriarTextoItemEstab(&estab, true));
    RepPrintSection(banda);
    if (linhaEmBranco)
        linhaEmBranco();
    else
        LinhaEmBranco(banda, variavel);
    return true;
}

void TnListagemFiliais::Liberar() {
    Desligar(Rep()->AfterSection);
    LiberarListagem();
}
