/*
 * Prints the blocks of the BA statement from eleven datasets. PegarDataSets binds them and must
 * run before ImprimirBlocos, which calls one printing method per table and a shared one for the
 * six lists of operations. The tables get their opening from Tabela, the lists from
 * ImprimirTituloOperacao. Each method maps the dataset's fields to a typed record, hands the block
 * printer callbacks that read the current row, and returns the band to print. Layout variables are
 * shared between blocks, so a callback has to write them before its band goes out.
 */
#include "frIcmsStatementBA.h"

#include "Nutil.h"
#include "SysUtils.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrIcmsStatementBA)

std::vector<TnMapa::TCampo> TMapQuadro08::Campos() {
    // Pairs each dataset field name with the address of the member that receives the field, as the
    // other Campos methods do. The quoted name must match the dataset; the member may be called
    // anything.
    return {{"SiglaEstado", &SiglaEstado}, {"ValorContabil", &ValorContabil},     {"BaseCalculo", &BaseCalculo},
            {"Isentas", &Isentas},         {"Outras", &Outras},                   {"PetroleoEnergia", &PetroleoEnergia},
            {"OutrosProdutos", &OutrosProdutos}};
}

std::vector<TnMapa::TCampo> TMapQuadro09::Campos() {
    return {{"SiglaEstado", &SiglaEstado}, {"VlContNaoContrib", &VlContNaoContrib}, {"VlContContrib", &VlContContrib},
            {"BCNaoContrib", &BCNaoContrib}, {"BCContrib", &BCContrib},             {"Isentas", &Isentas},
            {"Outras", &Outras},           {"IcmsRetido", &IcmsRetido}};
}

std::vector<TnMapa::TCampo> TMapQuadro12::Campos() {
    return {{"TipoEstoque", &TipoEstoque}, {"TipoReg", &TipoReg},       {"CodigoNatureza", &CodigoNatureza},
            {"DescrNatureza", &DescrNatureza}, {"Tributadas", &Tributadas}, {"Isentas", &Isentas},
            {"Outras", &Outras},           {"Total", &Total}};
}

std::vector<TnMapa::TCampo> TMapCdsOperacao::Campos() {
    return {{"Ordem", &Ordem}, {"TipoReg", &TipoReg}, {"Descricao", &Descricao}, {"Valor", &Valor}};
}

std::vector<TnMapa::TCampo> TMapCSDMA::Campos() {
    return {{"Origem", &Origem},           {"TipoReg", &TipoReg}, {"CodigoMunic", &CodigoMunic},
            {"NomeMunic", &NomeMunic},     {"BaseCalculo", &BaseCalculo}, {"Isentas", &Isentas},
            {"Outras", &Outras}};
}

std::vector<TnMapa::TCampo> TMapICMSRecolher::Campos() {
    return {{"CodigoImposto", &CodigoImposto}, {"VariacaoImposto", &VariacaoImposto}, {"Descricao", &Descricao},
            {"DataVencimento", &DataVencimento}, {"Valor", &Valor}};
}

// Reads a Brazilian-style number text: the dots go, the comma is the decimal mark, and the result
// is rounded to two places. "1.234,56" becomes "1234,56" and then 1234.56. Text that is not a
// number counts as 0. A dot must therefore be a thousands separator: "12.5" would read as 125.
double TfrIcmsStatementBA::TextoParaValor(const std::string& texto) {
    // The run-time's reading has the decimal comma fixed: the C locale of the
    // machine never changes what "1.234,56" is.
    return Nutil::RoundValor(StrToFloatDef(StringReplace(texto, ".", ""), 0), 2);
}

void TfrIcmsStatementBA::PegarDataSets() {
    Buscar("cdsQuadro08", cdsQuadro08);
    Buscar("cdsQuadro09", cdsQuadro09);
    Buscar("cdsQuadro12", cdsQuadro12);
    Buscar("cdsQuadro13", cdsQuadro13);
    Buscar("cdsQuadro14", cdsQuadro14);
    Buscar("cdsQuadro15a18", cdsQuadro15a18);
    Buscar("cdsQuadro19e20", cdsQuadro19e20);
    Buscar("cdsQuadro21", cdsQuadro21);
    Buscar("cdsCSDMA", cdsCSDMA);
    Buscar("cdsICMSRecolher", cdsICMSRecolher);
    Buscar("cdsDesenvolve", cdsDesenvolve);
}

// The sequence of calls is the sequence on paper. The entries come first and are the only table
// opened without a spacer above it.
void TfrIcmsStatementBA::ImprimirBlocos() {
    ImprimirEntradas();
    ImprimirSaidas();
    ImprimirEstoque();
    ImprimirOperacoes(cdsQuadro13, "Valores Fiscais Dedutíveis");
    ImprimirOperacoes(cdsQuadro14, "Apuração do Imposto");
    ImprimirOperacoes(cdsDesenvolve, "Apuração Desenvolve");
    ImprimirOperacoes(cdsQuadro15a18, "ICMS Subst. e Importação/Diferimento/Imp. Recolhido");
    ImprimirOperacoes(cdsQuadro19e20, "Crédito Fiscal Acumulado");
    ImprimirOperacoes(cdsQuadro21, "Informações Complementares");
    ImprimirCSDMA();
    ImprimirICMSRecolher();
}

// Marks the page as ended after an establishment only when the break option is 1; otherwise the
// next one follows on the same page.
void TfrIcmsStatementBA::DepoisEstabelecimento(bool) {
    if (Quebra() == 1) Rep()->SetCSLIsPageEnd(true);
}

void TfrIcmsStatementBA::ImprimirEspaco() { Blocos().ImprimirSeCouber(22); }

void TfrIcmsStatementBA::ImprimirTitulo(const std::string& titulo) { Blocos().ImprimirTitulo(17, "pTexto", titulo); }

// Builds the opening shared by the tables; the caller adds Linha and, where zero rows may be left
// out, Zerada. In ajuste each band the opening or the first lines need is followed by a number, so
// a table that changes its bands must change this list too.
TnBloco TfrIcmsStatementBA::Tabela(TnClientDataSet* ds, const std::string& titulo, int bandaColunas,
                                   std::vector<int> ajuste, bool espacoAntes) {
    TnBloco b;
    b.Dados = ds;
    b.RepetirColunas = true;
    // Title and list are captured by value because the block is returned and its opening runs
    // after this method has ended. IniciarNaPagina comes before the title so that the page is
    // settled before anything of the table is on it.
    b.Abertura = [this, titulo, bandaColunas, ajuste = std::move(ajuste), espacoAntes] {
        if (espacoAntes) ImprimirEspaco();
        Blocos().IniciarNaPagina(ajuste);
        ImprimirTitulo(titulo);
        ImprimirEspaco();
        Blocos().ImprimirColunas(bandaColunas);
    };
    return b;
}

namespace {
// True only if every amount is exactly 0; a single non-zero one keeps the row. An empty list also
// gives true.
bool Zerados(const TfrIcmsStatementBA::TValores& valores) {
    for (const auto& [variavel, campo] : valores)
        if (campo->AsFloat() != 0) return false;
    return true;
}
}  // namespace

void TfrIcmsStatementBA::EscreverValores(const TValores& valores) {
    for (const auto& [variavel, campo] : valores) RepParam(variavel, TnImpressorBlocos::Valor(campo->AsFloat()));
}

void TfrIcmsStatementBA::ImprimirEntradas() {
    // The fields are bound once and read again at each row, so the same m and valores serve the
    // whole table.
    auto m = FieldMapper().MapearFields<TMapQuadro08>(cdsQuadro08);
    TnBloco b = Tabela(cdsQuadro08, "Entradas de Mercadorias, Bens e/ou Aquisições de Serviços", 10,
                       {17, 1, 22, 1, 10, 1, 11, 1}, false);
    const TValores valores{{"pVlrContabilCtr", m->ValorContabil}, {"pVlrBsCalculoCtr", m->BaseCalculo},
                           {"pIsentas", m->Isentas},              {"pOutras", m->Outras},
                           {"pPetEnergia", m->PetroleoEnergia},   {"pOutrosProd", m->OutrosProdutos}};
    // This and the Linha callback hold references to locals of this method. That works because
    // Imprimir uses the block before the method returns; the block must not be stored for later.
    b.Zerada = [&valores] { return Zerados(valores); };
    b.Linha = [this, &m, &valores] {
        RepParam("pUF", m->SiglaEstado->AsString());
        EscreverValores(valores);
        return 11;
    };
    Blocos().Imprimir(b);
}

void TfrIcmsStatementBA::ImprimirSaidas() {
    auto m = FieldMapper().MapearFields<TMapQuadro09>(cdsQuadro09);
    // Same scheme as the entries, with amounts split between two kinds of customer and the
    // retained tax added, and with a spacer before the title.
    TnBloco b = Tabela(cdsQuadro09, "Saídas de Mercadorias e/ou Prestações de Serviços", 12, {17, 1, 22, 1, 12, 1, 13, 1});
    const TValores valores{{"pVlrContabilNCtr", m->VlContNaoContrib}, {"pVlrContabilCtr", m->VlContContrib},
                           {"pVlrBsCalculoNCtr", m->BCNaoContrib},    {"pVlrBsCalculoCtr", m->BCContrib},
                           {"pIsentas", m->Isentas},                  {"pOutras", m->Outras},
                           {"pICMSRetido", m->IcmsRetido}};
    b.Zerada = [&valores] { return Zerados(valores); };
    b.Linha = [this, &m, &valores] {
        RepParam("pUF", m->SiglaEstado->AsString());
        EscreverValores(valores);
        return 13;
    };
    Blocos().Imprimir(b);
}

void TfrIcmsStatementBA::ImprimirEstoque() {
    auto m = FieldMapper().MapearFields<TMapQuadro12>(cdsQuadro12);
    TnBloco b = Tabela(cdsQuadro12, "Demonstrativo de Estoque", 14, {17, 1, 22, 1, 14, 1, 15, 2});
    const TValores valores{
        {"pTributadas", m->Tributadas}, {"pIsentas", m->Isentas}, {"pOutras", m->Outras}, {"pTotal", m->Total}};
    // Heading rows too: a heading without amounts goes with them.
    b.Zerada = [&valores] { return Zerados({valores.begin(), valores.begin() + 3}); };
    b.Linha = [this, &m, &valores] {
        // A row of kind 1 is a heading: it prints the name alone in band 16 and leaves the amount
        // variables untouched.
        if (m->TipoReg->AsInteger() == 1) {
            RepParam("pCabecalho", m->DescrNatureza->AsString());
            return 16;
        }
        RepParam("pNatureza", m->DescrNatureza->AsString());
        EscreverValores(valores);
        return 15;
    };
    Blocos().Imprimir(b);
}

void TfrIcmsStatementBA::ImprimirCSDMA() {
    auto m = FieldMapper().MapearFields<TMapCSDMA>(cdsCSDMA);
    TnBloco b = Tabela(cdsCSDMA, "Cédula Suplementar de Declaração e Apuração Mensal do ICMS", 23,
                       {17, 1, 22, 1, 23, 1, 16, 1, 24, 1});
    // No zero test is set here, so rows without amounts print even when zero rows are being left
    // out. Headings use band 16, shared with the stock table, and its pCabecalho variable.
    b.Linha = [this, &m] {
        if (m->TipoReg->AsInteger() == 1) {
            RepParam("pCabecalho", m->NomeMunic->AsString());
            return 16;
        }
        RepParam("pMunicipio", m->NomeMunic->AsString());
        EscreverValores({{"pVlrBsCalculoCtr", m->BaseCalculo}, {"pIsentas", m->Isentas}, {"pOutras", m->Outras}});
        return 24;
    };
    Blocos().Imprimir(b);
}

void TfrIcmsStatementBA::ImprimirICMSRecolher() {
    auto m = FieldMapper().MapearFields<TMapICMSRecolher>(cdsICMSRecolher);
    TnBloco b = Tabela(cdsICMSRecolher, "ICMS a Recolher", 20, {17, 1, 22, 1, 20, 1, 21, 1});
    b.Linha = [this, &m] {
        // Code and variation share one variable, joined by a dash: "10" and "2" give "10 - 2".
        // Like the previous table, this one has no zero test.
        RepParam("pCodImpostoDebEst", m->CodigoImposto->AsString() + " - " + m->VariacaoImposto->AsString());
        RepParam("pDescrImposto", m->Descricao->AsString());
        RepParam("pDataVencDebEst", m->DataVencimento->AsString());
        RepParam("pValorDebitoEst", TnImpressorBlocos::Valor(m->Valor->AsFloat()));
        return 21;
    };
    Blocos().Imprimir(b);
}

void TfrIcmsStatementBA::ImprimirTituloOperacao(const std::string& titulo) {
    // Settles the page for spacer, title, column header and the first lines in band 19 before any
    // of them prints. Unlike in Tabela, the column header follows the title with no spacer
    // between.
    Blocos().IniciarNaPagina({22, 1, 17, 1, 18, 1, 19, 2});
    ImprimirEspaco();
    ImprimirTitulo(titulo);
    Blocos().ImprimirColunas(18);
}

// A heading line prints only in bold, just above the first detail line that
// follows it (a spacer between it and the lines before); the title waits for
// the first detail line.
void TfrIcmsStatementBA::ImprimirOperacoes(TnClientDataSet* ds, const std::string& titulo) {
    // An empty list leaves here, before the closing spacer, so it takes no room on the page.
    if (ds->IsEmpty()) return;
    auto m = FieldMapper().MapearFields<TMapCdsOperacao>(ds);
    const auto cabecalho = [&m] { return m->TipoReg->AsInteger() == 1; };
    // Serves headings and details alike. A null value gives an empty text instead of "0,00"; any
    // other is read and formatted anew, so "1.234,5" prints as "1.234,50".
    const auto escrever = [this, &m] {
        RepParam("pTexto1", m->Descricao->AsString());
        RepParam("pValor1",
                 m->Valor->IsNull() ? std::string() : TnImpressorBlocos::Valor(TextoParaValor(m->Valor->AsString())));
    };
    TnBloco b;
    b.Dados = ds;
    b.RepetirColunas = true;
    b.Adiada = true;
    b.Abertura = [this, &titulo] { ImprimirTituloOperacao(titulo); };
    // The heading's texts are written at its row and stand until it prints.
    b.AntesLinha = [&cabecalho, &escrever] {
        if (cabecalho()) escrever();
    };
    b.Titulos.Eh = cabecalho;
    // Headings and details share band 19 and its two variables. The heading therefore has to be
    // printed before Linha writes the detail's texts over its own.
    b.Titulos.Imprimir = [this](bool depoisDeLinhas) {
        if (depoisDeLinhas) ImprimirEspaco();
        ImprimirNegrito(19);
    };
    // The test uses the rounded value, so "0,004" counts as zero, and so does a text that is not a
    // number.
    b.Zerada = [&m] { return TextoParaValor(m->Valor->AsString()) == 0; };
    b.Linha = [&escrever] {
        escrever();
        return 19;
    };
    // The callbacks refer to locals and to the caller's title, so the block has to be printed
    // within this call.
    Blocos().Imprimir(b);
    // The list closes with the spacer even when none of its lines printed.
    ImprimirEspaco();
}
