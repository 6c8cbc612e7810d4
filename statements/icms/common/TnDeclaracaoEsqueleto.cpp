/*
 * Gives the statements built on this skeleton their shared parameter record, page-end rule and
 * block patterns. The record exposes its members by name and address so that the frame can bind
 * and look them up. The printing helpers either print fixed bands directly or fill a TnBloco,
 * which describes title, rows and closing band for the block printer.
 */
#include "TnDeclaracaoEsqueleto.h"

#include "SysUtils.h"

using namespace rtl;

std::vector<TnReportParams::TParam> TnRegistroEsqueleto::Params() {
    return {{"pQuebra", &pQuebra},
            {"pOmitirValorZerado", &pOmitirValorZerado},
            {"pImposto", &pImposto},
            {"pOutras", &pOutras},
            {"pIsentas", &pIsentas},
            {"pBaseCalculo", &pBaseCalculo},
            {"pValorContabil", &pValorContabil},
            {"pCFOP", &pCFOP},
            {"pInscrEstadual", &pInscrEstadual},
            {"pInscrFederal", &pInscrFederal},
            {"pTitulo", &pTitulo},
            {"pValor", &pValor}};
}

std::vector<TnReportParams::TParam> TnRegistroEsqueleto::Com(std::vector<TParam> proprios) {
    // The qualified call bypasses virtual dispatch; a plain Params() would come back to the
    // override of a record that builds its list through Com, without end.
    std::vector<TParam> p = TnRegistroEsqueleto::Params();
    p.insert(p.end(), proprios.begin(), proprios.end());
    return p;
}

void TnDeclaracaoEsqueleto::DepoisEstabelecimento(bool haMais) {
    // This page end comes before the haMais test, so it also applies after the last establishment.
    if (Quebra() == 1) Rep()->SetCSLIsPageEnd(true);
    if (!haMais) return;
    // A new company always starts a page; a new establishment only when the
    // record's pQuebra asks for it.
    TnClientDataSet* estab = CdsEstab();
    TnpqParamItem* quebra = ItemRegistro("pQuebra");
    const bool porEstab = quebra && StrToIntDef(Trim(quebra->GetAsString()), 0) == 1;
    // The cursor already stands on the next establishment, while CodigoEmpresa() and CodigoEstab()
    // still hold the one just printed. Comparing them is what detects the change, so this must run
    // after Next and before the members are updated.
    if (estab->FieldByName("CODIGOEMPRESA")->AsInteger() != CodigoEmpresa() ||
        (porEstab && estab->FieldByName("CODIGOESTAB")->AsInteger() != CodigoEstab()))
        Rep()->SetCSLIsPageEnd(true);
}

void TnDeclaracaoEsqueleto::ImprimirGrupo(const std::string& titulo) {
    RepPrintSection(17);
    RepParam("pTitulo", titulo);
    RepPrintSection(18);
    RepPrintSection(16);
}

std::vector<TnColunaBloco> TnDeclaracaoEsqueleto::ColunasValores(const std::string& campoImposto) {
    using F = TnFormatoColuna;
    return {{"pValorContabil", "ValorContabil", F::Valor},
            {"pImposto", campoImposto, F::Valor},
            {"pIsentas", "Isentas", F::Valor},
            {"pOutras", "Outras", F::Valor},
            {"pBaseCalculo", "BaseCalculo", F::Valor}};
}

void TnDeclaracaoEsqueleto::ImprimirCFOP(const std::string& titulo, TnClientDataSet* ds) {
    TnBloco b;
    b.Dados = ds;
    b.VarTitulo = "pTitulo";
    b.Titulo = titulo;
    b.BandasTitulo = {10};
    b.BandaLinha = 11;
    b.Colunas = {{"pCFOP", "CFOP"}, {"pDescricao", "DescrCFOP"}};
    // The default tax field is used, so the dataset needs ValorImposto besides CFOP, DescrCFOP,
    // ValorContabil, Isentas, Outras and BaseCalculo.
    for (TnColunaBloco& c : ColunasValores()) b.Colunas.push_back(std::move(c));
    b.BandaFim = 16;
    Blocos().Imprimir(b);
}

TnBloco TnDeclaracaoEsqueleto::BlocoAjustado(TnClientDataSet* ds, const std::string& titulo,
                                                               std::vector<int> bandasAjuste,
                                                               std::vector<int> bandasTitulo) {
    // Only the frame of the block is filled: the caller still sets the row band and the columns,
    // then prints it.
    TnBloco b;
    b.Dados = ds;
    for (int banda : bandasAjuste) b.Ajuste.Abertura.insert(b.Ajuste.Abertura.end(), {banda, 1});
    b.VarTitulo = "pTitulo";
    b.Titulo = titulo;
    b.BandasTitulo = std::move(bandasTitulo);
    b.BandaFim = 16;
    return b;
}

void TnDeclaracaoEsqueleto::ImprimirNegrito(int banda) {
    DefinirEstiloSecao(banda, true);
    RepPrintSection(banda);
    // The style stays on the band's objects after printing, so it is taken off again or the
    // following rows would be bold too.
    DefinirEstiloSecao(banda, false);
}
