/*
 * Prints the CE statement as five blocks in a fixed order: entries, exits, tax calculation, state
 * debits and tax substitution. PegarDataSets sets the dataset pointers that the printing methods
 * read, so it has to run before ImprimirBlocos. Each method describes its block as a TnBloco and
 * hands it to Blocos().Imprimir, and the line functions end in ImprimirLinhaBloco, which adds the
 * closing spacer. Values reach a section through RepParam, so they are set before the section
 * prints.
 */
#include "frIcmsStatementCE.h"

#include <utility>

#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrIcmsStatementCE)

namespace {

constexpr const char* kTituloEntradas = "Registro de Apuração do ICMS - Resumo de Entradas";
constexpr const char* kTituloSaidas = "Registro de Apuração Do ICMS - Resumo de Saídas";

}  // namespace

void TfrIcmsStatementCE::PegarDataSets() {
    Buscar("cdsEntradas", cdsEntrada);
    Buscar("cdsSaidas", cdsSaida);
    Buscar("cdsImposto", cdsImposto);
    Buscar("cdsDebito", cdsDebito);
    Buscar("cdsSubstTrib", cdsSubstTrib);
}

void TfrIcmsStatementCE::ImprimirBlocos() {
    ImprimirEntradas();
    ImprimirSaidas();
    ImprimirOperacoes(cdsImposto, "Cálculo do Imposto");
    ImprimirDebitosEst();
    ImprimirOperacoes(cdsSubstTrib, "Substituição Tributária");
}

void TfrIcmsStatementCE::ImprimirTitulo(const std::string& titulo) {
    RepParam("pTexto", titulo);
    RepPrintSection(16);
}

void TfrIcmsStatementCE::ImprimirEspaco() {
    // When the report answers that the sections cannot print, the spacer is simply left out;
    // nothing takes its place.
    if (Rep()->DelphiCanPrintSection({17, 2})) RepPrintSection(17);
}

int TfrIcmsStatementCE::ImprimirLinhaBloco(TnClientDataSet* ds, int banda) {
    RepPrintSection(banda);
    // The spacer follows the dataset's last row: with three rows, RecNo 1 and 2 add nothing and 3
    // prints it.
    if (ds->RecNo() >= ds->RecordCount()) ImprimirEspaco();
    return 0;
}

void TfrIcmsStatementCE::ImprimirEntradas() {
    ImprimirResumo(cdsEntrada, kTituloEntradas, "BaseCalculoICMS",
                   {"ValorContabil", "ValorICMS", "ValorIsentas", "ValorOutras"}, false);
}

void TfrIcmsStatementCE::ImprimirSaidas() {
    // Unlike the entries, the exits name their base among the zero fields and print their title
    // even without rows.
    ImprimirResumo(cdsSaida, kTituloSaidas, "BaseCalculoIcms",
                   {"ValorContabil", "ValorICMS", "ValorIsentas", "ValorOutras", "BaseCalculoIcms"}, true);
}

void TfrIcmsStatementCE::ImprimirResumo(TnClientDataSet* ds, const std::string& titulo, const std::string& campoBase,
                                        std::vector<std::string> zeros, bool tituloSemLinhas) {
    using F = TnFormatoColuna;
    TnBloco b;
    b.Dados = ds;
    b.RepetirColunas = true;
    // The column header is not printed here: it stands under the page header
    // of each page the block prints on.
    b.Abertura = [this, titulo] {
        Blocos().DefinirDetalheTitulo(10);
        ImprimirTitulo(titulo);
    };
    if (ds->IsEmpty()) {
        // Blocos().Imprimir is not reached without rows, so the opening is called by hand.
        if (tituloSemLinhas) b.Abertura();
        // Takes back the 10 that the opening sets, as no rows follow that would need the column
        // header.
        Blocos().DefinirDetalheTitulo(0);
        return;
    }
    b.Colunas = {{"pCFOP", "CodigoCFOP"},
                 {"pNatureza", "DescCFOP"},
                 {"pVlrContabil", "ValorContabil", F::Valor},
                 {"pVlrBsCalculo", campoBase, F::Valor},
                 {"pICMSCreditado", "ValorICMS", F::Valor},
                 {"pIsentas", "ValorIsentas", F::Valor},
                 {"pOutras", "ValorOutras", F::Valor}};
    b.Zeros = std::move(zeros);
    // A heading line shows no CFOP, in bold.
    b.Linha = [this, ds] {
        const bool cabecalho = ds->FieldByName("TipoReg")->AsInteger() == 1;
        // This has to come after pCFOP was filled from the columns, or the row's code would
        // replace the blank.
        if (cabecalho) RepParam("pCFOP", "");
        // The style is set on every row, not just on headings, so a detail line after a heading
        // returns to normal type.
        EstiloLabels({"Etiqueta13", "Etiqueta2", "Etiqueta15", "Etiqueta16", "Etiqueta17", "Etiqueta20"}, cabecalho);
        return ImprimirLinhaBloco(ds, 11);
    };
    Blocos().Imprimir(b);
}

void TfrIcmsStatementCE::ImprimirOperacoes(TnClientDataSet* ds, const std::string& titulo) {
    TnBloco b;
    b.Dados = ds;
    b.Abertura = [this, titulo] {
        ImprimirTitulo(titulo);
        RepPrintSection(12);
    };
    // Every line prints its own description and value, also one whose
    // description is empty; a heading shows no value, in bold; a detail line
    // is indented.
    b.Linha = [this, ds] {
        // Type 1 is a heading, in bold and without a value; type 2 is indented by four spaces; any
        // other type prints its description unindented, with its value.
        const int tipo = ds->FieldByName("TipoReg")->AsInteger();
        RepParam("pValor1", TnImpressorBlocos::Valor(ds->FieldByName("Valor")->AsFloat()));
        RepParam("pTexto1", (tipo == 2 ? "    " : "") + ds->FieldByName("Descricao")->AsString());
        EstiloLabels({"Etiqueta32", "Etiqueta33"}, tipo == 1);
        // The blank replaces the amount set above and so has to stay below it.
        if (tipo == 1) RepParam("pValor1", "");
        return ImprimirLinhaBloco(ds, 14);
    };
    Blocos().Imprimir(b);
}

void TfrIcmsStatementCE::ImprimirDebitosEst() {
    using F = TnFormatoColuna;
    TnClientDataSet* ds = cdsDebito;
    TnBloco b;
    b.Dados = ds;
    b.RepetirColunas = true;
    // The column header repeats from after its own print, so a title that
    // opens a page shows it once.
    b.Abertura = [this] {
        ImprimirTitulo("Registro de Apuração Do ICMS - Débito Estaduais");
        Blocos().ImprimirColunas(18);
    };
    // A debit without its assessed period prints the period empty.
    b.Colunas = {{"pDataInicialDebEst", "DataInicial", F::DataOuVazia},
                 {"pDataFinalDebEst", "DataFinal", F::DataOuVazia},
                 {"pDataVencDebEst", "DataVencimento", F::DataOuVazia},
                 {"pCodImpostoDebEst", "CodigoImposto"},
                 {"pValorDebitoEst", "ValorDebito", F::Valor}};
    // The columns supply all the values here, so a line only prints its section and, after the
    // last debit, the spacer.
    b.Linha = [this, ds] { return ImprimirLinhaBloco(ds, 19); };
    Blocos().Imprimir(b);
}
