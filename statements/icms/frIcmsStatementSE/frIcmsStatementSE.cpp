/*
 * Prints two tables by CFOP and three quadros of operations for an establishment, from datasets
 * fetched beforehand into members. Each block is described by callbacks for its opening, its lines
 * and, for the CFOP tables, its total, and the shared block printer walks the rows and calls them.
 * The callbacks set report variables and then print a band or return its number. A variable keeps
 * its last value, so a line must set each one its band shows.
 */
#include "frIcmsStatementSE.h"

#include "SysUtils.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrIcmsStatementSE)

namespace {

// Bands of the layout.
constexpr int kTitulo = 10, kEspaco = 11, kColunasSaidas = 12, kLinhaSaidas = 13, kColunasEntradas = 14,
              kLinhaEntradas = 15, kColunasOperacoes = 16, kLinhaOperacoes = 17;

}  // namespace

// Passes the zero option on as "1" or "0", so that zero lines are gone before the datasets arrive
// and the totals sum just what prints.
void TfrIcmsStatementSE::MaisParametros() {
    DM()->Params()->Param("pOcultarZerados")->SetValue(Blocos().OmitirZerados() ? "1" : "0");
}

void TfrIcmsStatementSE::PegarDataSets() {
    Buscar("cdsEntradas", cdsEntradas);
    Buscar("cdsSaidas", cdsSaidas);
    // The quadros helper names its own datasets; the lambda lends it this class's Buscar to fill
    // FQuadros.
    TnQuadrosICMSSE::Buscar(FQuadros, [this](const char* c, TnClientDataSet*& m) { Buscar(c, m); });
}

void TfrIcmsStatementSE::ImprimirBlocos() {
    ImprimirEntradas();
    ImprimirSaidas();
    using Q = TnQuadrosICMSSE::TQuadro;
    ImprimirOperacoes(Q::Debitos, "Débitos do Imposto");
    ImprimirOperacoes(Q::Creditos, "Créditos do Imposto");
    ImprimirOperacoes(Q::Saldo, "Saldo");
}

void TfrIcmsStatementSE::DepoisEstabelecimento(bool haMais) {
    // Without haMais the last establishment would ask for a page end with nothing to follow it.
    if (Quebra() == 1 && haMais) Rep()->SetCSLIsPageEnd(true);
}

void TfrIcmsStatementSE::ImprimirTitulo(const std::string& titulo) {
    RepParam("pTexto", titulo);
    RepPrintSection(kTitulo);
}

void TfrIcmsStatementSE::ImprimirEspaco() { Blocos().ImprimirSeCouber(kEspaco); }

void TfrIcmsStatementSE::ImprimirLinha(int bandaLinha, int bandaColunas) {
    Blocos().ImprimirLinha(bandaLinha, 1, [this, bandaColunas] { RepPrintSection(bandaColunas); });
}

void TfrIcmsStatementSE::AbrirBloco(const std::string& titulo, int bandaColunas, bool testar) {
    // The row band is not in the list, so the first row may still move to the next page, under a
    // repeated column header.
    if (testar)
        TnImpressorBlocos::CaberOuTerminarPagina(*Rep(), {kTitulo, 1, kEspaco, 1, bandaColunas, 1}, TnFimPagina::Agora,
                                                 false);
    ImprimirTitulo(titulo);
    ImprimirEspaco();
    RepPrintSection(bandaColunas);
}

void TfrIcmsStatementSE::ImprimirEntradas() { ImprimirCFOP(cdsEntradas, true); }

// The exits make no fit test of their own before the title.
void TfrIcmsStatementSE::ImprimirSaidas() { ImprimirCFOP(cdsSaidas, false); }

void TfrIcmsStatementSE::ImprimirCFOP(TnClientDataSet* ds, bool entradas) {
    using F = TnFormatoColuna;
    const int colunas = entradas ? kColunasEntradas : kColunasSaidas;
    const int linha = entradas ? kLinhaEntradas : kLinhaSaidas;
    TnBloco b;
    b.Dados = ds;
    b.Abertura = [this, entradas, colunas] { AbrirBloco(entradas ? "Entradas" : "Saídas", colunas, entradas); };
    // The order matters: the sums follow it, and ImprimirTotal matches them to its variables by
    // position.
    b.Colunas = {{"pValorContabil", "VALORCONTABIL", F::Valor},
                 {"pBaseCalculo", "BASECALCULO", F::Valor},
                 {"pImpostoDebCred", entradas ? "IMPOSTOCREDITADO" : "IMPOSTODEBITADO", F::Valor},
                 {"pIsentas", "ISENTASNTRIBUTADAS", F::Valor},
                 {"pOutras", "OUTRAS", F::Valor},
                 {"pBaseCalculoRetidos", "BASECALCULORETIDOS", F::Valor},
                 {"pImpostosRetidos", "IMPOSTOSRETIDOS", F::Valor}};
    // Added last to take position 7, the place of pDifAliquota in ImprimirTotal.
    if (entradas) b.Colunas.push_back({"pDifAliquota", "VALORCOMPL", F::Valor});
    b.Linha = [this, ds, entradas, linha] {
        RepParam("pCFOP", ds->FieldByName("CFOP")->AsString() + " - " + ds->FieldByName("DESCRCFOP")->AsString());
        // The exits have no difference of rate: the column shows zero, as on
        // their total, never the entries' last figure.
        if (!entradas) RepParam("pDifAliquota", TnImpressorBlocos::Valor(0));
        // Returning the band leaves the printing to the block printer; the quadros print their own
        // lines and return 0.
        return linha;
    };
    b.Ajuste.Linha = linha;
    b.Repetir = [this, colunas] { RepPrintSection(colunas); };
    // The block sums its columns; the exits' difference of rate sums nothing.
    for (const TnColunaBloco& c : b.Colunas) b.Soma.push_back(c.Campo);
    b.Total = [this, linha, colunas](const std::vector<double>& soma) { ImprimirTotal(soma, linha, colunas); };
    b.BandaEspaco = kEspaco;
    Blocos().Imprimir(b);
}

void TfrIcmsStatementSE::ImprimirTotal(const std::vector<double>& soma, int bandaLinha, int bandaColunas) {
    RepParam("pCFOP", "Total");
    // The sums in the order of the block's columns; the exits show no
    // difference of rate.
    const char* const variaveis[] = {"pValorContabil", "pBaseCalculo", "pImpostoDebCred", "pIsentas",
                                     "pOutras",        "pBaseCalculoRetidos", "pImpostosRetidos", "pDifAliquota"};
    // The entries bring eight sums, the exits seven: at i = 7 the exits have none left, and
    // pDifAliquota gets 0,00 in place of the entries' total.
    for (std::size_t i = 0; i < std::size(variaveis); ++i)
        RepParam(variaveis[i], TnImpressorBlocos::Valor(i < soma.size() ? soma[i] : 0));
    // The total shares the band of the ordinary rows, so bold has to be switched off again or the
    // next establishment's rows would print bold too.
    DefinirEstiloSecao(bandaLinha, true);
    ImprimirLinha(bandaLinha, bandaColunas);
    DefinirEstiloSecao(bandaLinha, false);
}

void TfrIcmsStatementSE::ImprimirOperacoes(TnQuadrosICMSSE::TQuadro q, const std::string& titulo) {
    using Q = TnQuadrosICMSSE;
    // The line callback holds this local by reference, which works because the quadro is printed
    // in full before the method returns.
    const Q quadros(Blocos(), FQuadros);
    TnFormaQuadro<Q::TResumo> f;
    f.Bloco.Abertura = [this, titulo] { AbrirBloco(titulo, kColunasOperacoes, true); };
    // Each summary line, then the detail lines of its operation.
    f.Linha = [this, &quadros, q](const Q::TResumo& r) {
        ImprimirOperacao(r, r.Cabecalho());
        // Only details of the summary line's own operation follow it: one of operation 13 does not
        // print under a summary line of operation 12. They are plain even under a bold heading.
        quadros.ImprimirDetalhes(q, r, [this](const Q::TOperacao& d) { ImprimirOperacao(d, false); });
        return 0;
    };
    f.Bloco.BandaEspaco = kEspaco;
    quadros.ImprimirOperacoes(q, std::move(f));
}

void TfrIcmsStatementSE::ImprimirOperacao(const TnQuadrosICMSSE::TOperacao& r, bool negrito) {
    RepParam("pSequencia", r.Seq->AsString());
    RepParam("pDescricao", r.Descricao->AsString());
    RepParam("pValor", TnImpressorBlocos::Valor(r.Valor->AsFloat()));
    // Bold is set on the row band alone, so a column header repeated on a new page just before
    // this line keeps its own style.
    if (negrito) DefinirEstiloSecao(kLinhaOperacoes, true);
    ImprimirLinha(kLinhaOperacoes, kColunasOperacoes);
    if (negrito) DefinirEstiloSecao(kLinhaOperacoes, false);
}
