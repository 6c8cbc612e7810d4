/*
 * Runs a report company by company within one scope, FPassada, which is closed before the run
 * starts and again when it ends. The two row walks drive a totals engine that the report has set
 * up, and the header event and the blank line print through the shared report object. The look-up
 * methods pass the cursors held here to TnConsultasProduto, so a description is found only after
 * the matching load.
 */
#include "TnRelatorioProduto.h"

#include <set>

#include "AoSair.h"
#include "TnConsultasProduto.h"
#include "TnImpressorBlocos.h"

TnRelatorioProduto::TnRelatorioProduto(TnrwReport* _ARep) : TnrwBaseDll(_ARep) {
    // The look-ups go after what the report gave.
    for (TnClientDataSetPtr* c : {&curFilial, &cdsTabelaSped, &cdsCFOP, &cdsUsarReferencia}) FPassada.Possuir(*c);
}

void TnRelatorioProduto::DepoisConfigurar(rtl::TWinControl* _AParent) {
    TnrwBaseDll::DepoisConfigurar(_AParent);
    // The assignment destroys any former form object, which unties its handlers, before the new
    // one ties its own in the next step.
    FForm = std::make_unique<TnFormProduto>(*this, DiferencasDoForm());
    FForm->DepoisConfigurar();
}

void TnRelatorioProduto::ImprimirInterno() {
    // Drops whatever an earlier run left before this one makes its own objects.
    FPassada.Encerrar();
    TnClientDataSet* cursor = CdsEstab();
    cursor->First();
    if (cursor->Eof()) return;
    auto fim = rtl::AoSair([this] { FPassada.Encerrar(); });
    Iniciar();
    // Declared after fim and therefore destroyed before it, so the tie goes before the run's
    // objects do.
    auto ligacao = LigarNoEscopo(Rep()->AfterSection, &TnRelatorioProduto::DoAfterSection);
    // The loads take the whole establishment parameter: a company is listed
    // once, however many of its establishments the cursor holds.
    std::set<int> empresas;
    PercorrerEstabelecimentos([&] {
        const int empresa = static_cast<int>(cursor->FieldByName("CODIGOEMPRESA")->AsInteger());
        // insert tells whether the company is new: rows of companies 1, 1 and 2 give two listings,
        // one for 1 and one for 2.
        if (empresas.insert(empresa).second) ListarEmpresa(empresa);
    });
}

void TnRelatorioProduto::Percorrer(TnTotalizador& totais, TnClientDataSet& linhas,
                                   const std::function<void()>& linha, const std::function<void()>& antes) {
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
        if (antes) antes();
        totais.IniciarLinha();
        linha();
        totais.FinalizarLinha();
    }
}

void TnRelatorioProduto::PercorrerListadas(TnTotalizador& totais, TnClientDataSet& linhas,
                                           const std::function<bool()>& listar,
                                           const std::function<void()>& linha) {
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
        // Skipped before the engine sees the row. With rows of groups A, B and A where B is left
        // out, A stays open throughout and closes once.
        if (!listar()) continue;
        totais.Fechar();
        totais.Abrir();
        totais.Somar();
        linha();
    }
    totais.Fechar();
}

void TnRelatorioProduto::DoAfterSection(rtl::TObject*, int Section) {
    if (Section == 1 && Cabecalho()) Cabecalho()->ImpressaoCabecalho();
}

int TnRelatorioProduto::RetornaTabulacao(int nivel) const {
    if (nivel == 0) return 30;
    // Level 2 starts at 66 when several branches are chosen. With a single one it counts as level
    // 1 and starts at 48, the place level 1 has in both cases.
    const int n = !FMultiplaSelecaoFilial && nivel > 1 ? nivel - 1 : nivel;
    return 30 + 18 * n;
}

void TnRelatorioProduto::LinhaEmBranco() {
    // The label is moved back to the first position, since a caption printed before may have left
    // it indented.
    Rep()->LabelByName("etiQuebra")->Left = RetornaTabulacao(0);
    RepParam("RQuebra", "");
    TnImpressorBlocos::ImprimirSeCouber(*Rep(), 10);
}

void TnRelatorioProduto::CarregarFiliais(int codigoEmpresa) {
    TnConsultasProduto::CriarCursorFilial(curFilial, codigoEmpresa);
}

std::string TnRelatorioProduto::DescricaoFilial(int codigoEstab) const {
    return TnConsultasProduto::DescricaoFilial(curFilial.get(), codigoEstab);
}

bool TnRelatorioProduto::UsaReferenciaProduto(int codigoEmpresa) {
    return TnConsultasProduto::UsaReferenciaProduto(cdsUsarReferencia, codigoEmpresa);
}

void TnRelatorioProduto::CarregarCFOP(int codigoEmpresa, const std::string& codigoEstab) {
    TnConsultasProduto::CriarCdsCFOP(cdsCFOP, codigoEmpresa, codigoEstab);
}

std::string TnRelatorioProduto::DescricaoCFOP(int codigoEstab, int codigoCFOP) const {
    return TnConsultasProduto::DescricaoCFOP(cdsCFOP.get(), codigoEstab, codigoCFOP);
}

void TnRelatorioProduto::CarregarTabelaSped() { TnConsultasProduto::CriarCdsTabelaSped(cdsTabelaSped); }

std::string TnRelatorioProduto::DescricaoTabelaSped(const std::string& codigo) const {
    return TnConsultasProduto::DescricaoTabelaSped(cdsTabelaSped.get(), codigo);
}
