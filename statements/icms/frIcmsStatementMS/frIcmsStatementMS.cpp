/*
 * Prints the statement as a fixed run of eleven blocks, one dataset to a block. PegarDataSets
 * stores the dataset pointers first; ImprimirBlocos then calls one method per block, which fills a
 * TnBloco with an opening, columns and a line band and hands it to Blocos().Imprimir. Openings
 * that use band 12 or 13 as a header also save its text and weight in FTextoCabecalho and
 * FCabecalhoNegrito. DepoisCabecalho reads these when a page turns in the middle of a block.
 */
#include "frIcmsStatementMS.h"

#include <utility>

#include "SysUtils.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrIcmsStatementMS)

void TfrIcmsStatementMS::MaisParametros() {
    // The block methods here never test an amount for zero, so this "1" or "0" is how the user's
    // choice takes effect.
    DM()->Params()->Param("pOcultarZerados")->SetValue(Blocos().OmitirZerados() ? "1" : "0");
}

// The members start null and the block methods copy them as they stand, so this has to run before
// ImprimirBlocos.
void TfrIcmsStatementMS::PegarDataSets() {
    Buscar("cdsContrib", cdsContrib);
    Buscar("cdsEntradas", cdsEntradas);
    Buscar("cdsSaidas", cdsSaidas);
    Buscar("cdsApuracao", cdsApuracao);
    Buscar("cdsImpostoRecolher", cdsImpostoRecolher);
    Buscar("cdsSubTributaria", cdsSubTributaria);
    Buscar("cdsDifAliq", cdsDifAliq);
    Buscar("cdsEstoques", cdsEstoques);
    Buscar("cdsAtivo", cdsAtivo);
    Buscar("cdsPassivo", cdsPassivo);
    Buscar("cdsDRE", cdsDRE);
}

// The call order is the order on paper, which differs from the order of fetching: the tax to pay
// prints after the rate difference.
void TfrIcmsStatementMS::ImprimirBlocos() {
    ImprimirDadosIniciais();
    ImprimirEntradas();
    ImprimirSaidas();
    ImprimirApuracao();
    ImprimirApuracaoST();
    ImprimirDifAliquota();
    ImprimirImpostoRecolher();
    ImprimirEstoques();
    ImprimirAtivo();
    ImprimirPassivo();
    ImprimirDRE();
}

void TfrIcmsStatementMS::DepoisEstabelecimento(bool haMais) {
    // With haMais false nothing is forced, so the last establishment leaves no page end behind it.
    if (Quebra() == 1 && haMais) Rep()->SetCSLIsPageEnd(true);
}

void TfrIcmsStatementMS::DepoisCabecalho() {
    const int banda = Blocos().DetalheTitulo();
    // Headers such as 24, 26 and 16 print again without touching any variable; a band of zero or
    // less means there is nothing to repeat.
    if (banda != 12 && banda != 13) {
        if (banda > 0) RepPrintSection(banda);
        return;
    }
    // Bands 12 and 13 show the line's variables: the header prints with its
    // own text, and the row under way gets its values back.
    TnpqPowerParam* p = GetParams();
    // These are copies because the two calls below overwrite the variables. If the page turns at
    // row "7 Linha" with 7,00, the header prints "Apuração" and no value, and then the row prints
    // with its own text and 7,00.
    const std::string descricao = p->GetValues("pDescricao"), valor = p->GetValues("pValor");
    p->SetValues("pDescricao", FTextoCabecalho);
    p->SetValues("pValor", "");
    if (FCabecalhoNegrito)
        ImprimirNegrito(banda);
    else
        RepPrintSection(banda);
    // Without this step the row under way would print as a second heading with no amount.
    p->SetValues("pDescricao", descricao);
    p->SetValues("pValor", valor);
}

void TfrIcmsStatementMS::ImprimirTitulo(const std::string& titulo) { Blocos().ImprimirTitulo(10, "pTexto", titulo); }

void TfrIcmsStatementMS::ImprimirEspaco() { Blocos().ImprimirSeCouber(11); }

// Each block's header stands under new page headers only while its lines
// print, so no line of an ended block repeats on later pages.
TnBloco TfrIcmsStatementMS::Titulado(TnClientDataSet* ds, const std::string& titulo, int bandaColunas,
                                     int bandaLinha) {
    TnBloco b;
    b.Dados = ds;
    b.RepetirColunas = true;
    // The title is captured by value: the opening runs later, inside Blocos().Imprimir, when the
    // caller's temporary string is gone.
    b.Abertura = [this, titulo, bandaColunas] {
        ImprimirTitulo(titulo);
        ImprimirEspaco();
        Blocos().ImprimirColunas(bandaColunas);
    };
    b.BandaLinha = bandaLinha;
    b.BandaEspaco = 11;
    return b;
}

void TfrIcmsStatementMS::ImprimirDadosIniciais() {
    TnBloco b = Titulado(cdsContrib, "Dados Iniciais", 12, 13);
    // Band 12 shows the line's variables: its header shows none, not the
    // last line of the previous establishment.
    b.Abertura = [this, abrir = std::move(b.Abertura)] {
        // A repeat of band 12 takes its text from here, so the heading left by an earlier list has
        // to go too, not just the two layout variables.
        FTextoCabecalho.clear();
        FCabecalhoNegrito = false;
        RepParam("pDescricao", "");
        RepParam("pValor", "");
        abrir();
    };
    // The provider's text, as it gives it.
    b.Colunas = {{"pDescricao", "Descricao"}, {"pValor", "Valor"}};
    Blocos().Imprimir(b);
}

void TfrIcmsStatementMS::ImprimirEstado(TnClientDataSet* ds, const std::string& titulo) {
    using F = TnFormatoColuna;
    TnBloco b;
    b.Dados = ds;
    b.RepetirColunas = true;
    b.Abertura = [this, titulo] {
        Blocos().ImprimirColunas(24);
        // The heading is an ordinary band 25 with the title in the state column. The other eight
        // variables are emptied, or "Saídas" would print beside the amounts of the last entries
        // row. A page turn repeats band 24 alone, without this heading.
        RepParam("pUF", titulo);
        for (const char* v : {"pValorContabil", "pBaseCalculo", "pAliquotaLegal", "pValorImposto", "pIsentas", "pOutras",
                              "pBsCalculoST", "pICMSST"})
            RepParam(v, "");
        ImprimirNegrito(25);
    };
    b.Colunas = {{"pUF", "SIGLAESTADO"},
                 {"pValorContabil", "ValorContabil", F::Valor},
                 {"pBaseCalculo", "BASECALCULO", F::Valor},
                 {"pAliquotaLegal", "ALIQIMPOSTO", F::Valor},
                 {"pValorImposto", "VALORIMPOSTO", F::Valor},
                 {"pIsentas", "ISENTASIMPOSTO", F::Valor},
                 {"pOutras", "OUTRASIMPOSTO", F::Valor},
                 {"pBsCalculoST", "BASECALCULOST", F::Valor},
                 {"pICMSST", "VALORIMPOSTOST", F::Valor}};
    b.BandaLinha = 25;
    b.BandaEspaco = 11;
    Blocos().Imprimir(b);
}

void TfrIcmsStatementMS::ImprimirEntradas() { ImprimirEstado(cdsEntradas, "Entradas"); }

void TfrIcmsStatementMS::ImprimirSaidas() { ImprimirEstado(cdsSaidas, "Saídas"); }

// Shared by the lists whose rows are a numbered description and one amount. The heading is a bold
// band 12 or 13 and the rows use band 13, so both write to the same two variables.
void TfrIcmsStatementMS::ImprimirLista(TnClientDataSet* ds, const std::string& titulo, int bandaTitulo) {
    TnBloco b;
    b.Dados = ds;
    b.RepetirColunas = true;
    b.Abertura = [this, titulo, bandaTitulo] {
        // Saved apart because the first row overwrites pDescricao, and a later page still needs
        // the heading.
        FTextoCabecalho = titulo;
        FCabecalhoNegrito = true;
        RepParam("pDescricao", titulo);
        RepParam("pValor", "");
        // A heading that opens a page stands on it once.
        ImprimirNegrito(bandaTitulo);
        Blocos().DefinirDetalheTitulo(bandaTitulo);
    };
    b.Colunas = {{"pValor", "Valor", TnFormatoColuna::Valor}};
    b.Linha = [this, ds] {
        // Seq 1 with "Por saídas" gives "1 Por saídas". The number returned is the band to print,
        // which is why BandaLinha is not set for lists.
        RepParam("pDescricao", ds->FieldByName("Seq")->AsString() + " " + ds->FieldByName("Descricao")->AsString());
        return 13;
    };
    b.BandaEspaco = 11;
    Blocos().Imprimir(b);
}

void TfrIcmsStatementMS::ImprimirApuracao() { ImprimirLista(cdsApuracao, "Apuração", 12); }

void TfrIcmsStatementMS::ImprimirApuracaoST() { ImprimirLista(cdsSubTributaria, "Apuração Substituição Ttributária "); }

void TfrIcmsStatementMS::ImprimirDifAliquota() {
    using F = TnFormatoColuna;
    TnBloco b = Titulado(cdsDifAliq, "Diferencial de Alíquota", 26, 27);
    b.Colunas = {{"pDescricao", "Descricao"},
                 {"pBaseCalculo", "ValorBaseCalculo", F::Valor},
                 {"pAliquota", "ValorAliq", F::Valor},
                 {"pImpostoRecolher", "ValorImposto", F::Valor}};
    Blocos().Imprimir(b);
}

void TfrIcmsStatementMS::ImprimirImpostoRecolher() {
    TnBloco b = Titulado(cdsImpostoRecolher, "Imposto A Recolher", 16, 17);
    // Code and due date go out as the dataset's own text; the amount alone gets the money format,
    // so 730.5 prints as 730,50.
    b.Colunas = {{"pCodigoImposto", "CodigoImposto"},
                 {"pDataVencimento", "DataVencimento"},
                 {"pValorRecolher", "ValorDebito", TnFormatoColuna::Valor}};
    Blocos().Imprimir(b);
}

// The blank at the end of the title is part of the printed text, and the tests compare it.
void TfrIcmsStatementMS::ImprimirEstoques() { ImprimirLista(cdsEstoques, "Estoques "); }

void TfrIcmsStatementMS::ImprimirAtivo() { ImprimirLista(cdsAtivo, "Ativo "); }

void TfrIcmsStatementMS::ImprimirPassivo() { ImprimirLista(cdsPassivo, "Passivo "); }

void TfrIcmsStatementMS::ImprimirDRE() { ImprimirLista(cdsDRE, "Demonstração de Resultado do Exercício "); }
