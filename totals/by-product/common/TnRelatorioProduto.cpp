#include "TnRelatorioProduto.h"

#include "Nutildb.h"
#include "TnImpressorBlocos.h"

void TnRelatorioProduto::DepoisConfigurar(rtl::TWinControl* _AParent) {
    TnrwBaseDll::DepoisConfigurar(_AParent);
    FForm = std::make_unique<TnFormProduto>(*this, DiferencasDoForm());
    FForm->DepoisConfigurar();
}

void TnRelatorioProduto::DoAfterSection(rtl::TObject*, int Section) {
    if (Section == 1 && FCabecalho) FCabecalho->ImpressaoCabecalho();
}

int TnRelatorioProduto::RetornaTabulacao(int nivel) const {
    if (nivel == 0) return 30;
    const int n = !FMultiplaSelecaoFilial && nivel > 1 ? nivel - 1 : nivel;
    return 30 + 18 * n;
}

void TnRelatorioProduto::LinhaEmBranco() {
    Rep()->LabelByName("etiQuebra")->Left = RetornaTabulacao(0);
    RepParam("RQuebra", "");
    TnImpressorBlocos::ImprimirSeCouber(*Rep(), 10);
}

void TnRelatorioProduto::LiberarConsultas() {
    Nutildb::DestruirSQL(cdsUsarReferencia);
    Nutildb::DestruirSQL(cdsCFOP);
    Nutildb::DestruirSQL(cdsTabelaSped);
    Nutildb::DestruirSQL(curFilial);
    FCabecalho.reset();
}
