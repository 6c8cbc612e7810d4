/*
 * Prints the MG statement: the entries and exits by group of operations, then a run of description
 * and value lists, then the state debits. For the operations, LigarCampos binds the shared field
 * members to the dataset in hand, and Passada then filters that dataset twice per group, first for
 * the detail lines and then for their total. The lists look one row ahead to drop headings with
 * nothing under them. The debits are a plain TnBloco given to the shared printer. A block whose
 * dataset is empty prints nothing, not even its title.
 */
#include "frIcmsStatementMG.h"

#include "Nutil.h"
#include "SysUtils.h"
#include "TnClientDataSet.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrIcmsStatementMG)

void TfrIcmsStatementMG::PegarDataSets() {
    Buscar("cdsEntrada", cdsEntrada);
    Buscar("cdsSaida", cdsSaida);
    Buscar("cdsOutroCredDeb", cdsOutroCredDeb);
    Buscar("cdsSubTribut", cdsSubTribut);
    Buscar("cdsApuracao", cdsApuracao);
    Buscar("cdsObrigacoes", cdsObrigacoes);
    Buscar("cdsICMSRecolher", cdsICMSRecolher);
    Buscar("cdsInfoCompl", cdsInfoCompl);
    Buscar("cdsInfoEconom", cdsInfoEconom);
    Buscar("cdsInfoSimplesNacional", cdsInfoSimplesNacional);
}

void TfrIcmsStatementMG::ImprimirBlocos() {
    // The second member lists bands with a count for the fit test, here 20, 16, 10 and 11 once
    // each. The exits ask for band 16 twice because Operacoes calls Espaco before their title as
    // well as after it; a change to the opening must be matched in these counts.
    Operacoes({cdsEntrada,
               {20, 1, 16, 1, 10, 1, 11, 1},
               true,
               "Quadro IV - Operações e Prestações de Entrada",
               10,
               11,
               {{23015, "Entradas do Estado"}, {23020, "Entradas de Outros Estados"}, {23025, "Entradas do Exterior"}}});
    Operacoes({cdsSaida,
               {20, 1, 16, 2, 13, 1, 14, 1},
               false,
               "Quadro V - Operações e Prestações de Saída",
               13,
               14,
               {{23035, "Saídas do Estado"}, {23040, "Saídas de Outros Estados"}, {23045, "Saídas do Exterior"}}});
    Informacoes(cdsOutroCredDeb, "Quadro VI - Outros Créditos / Débitos");
    Informacoes(cdsSubTribut, "Quadro VII - ICMS Substituto Tributário");
    Informacoes(cdsApuracao, "Quadro VIII - Apuração do ICMS no Período");
    Informacoes(cdsObrigacoes, "Quadro IV - Obrigações do Período");
    Informacoes(cdsInfoCompl, "Quadro X - Informações Complementares");
    Informacoes(cdsInfoEconom, "Quadro XI - Informações Econômicas");
    Informacoes(cdsInfoSimplesNacional, "Informações Simpples Nacional");
    DebitosEstaduais();
}

void TfrIcmsStatementMG::LigarCampos(TnClientDataSet* ds, bool entradas) {
    // The fields are members shared by both operation blocks, so this must run for a dataset
    // before Passada reads it; otherwise Passada would filter one dataset and read the amounts of
    // the other.
    fldCodOperFis = ds->FieldByName("CodigoOperacaoFis");
    fldCodOperFisTotal = ds->FieldByName("CodigoOperacaoFisTotal");
    fldSeq = ds->FieldByName("Seq");
    fldDescrOperacaoFis = ds->FieldByName("DescrOperacaoFis");
    fldValorContabil = ds->FieldByName("ValorContabil");
    fldBaseCalculo = ds->FieldByName("BaseCalculo");
    fldValorImposto = ds->FieldByName("ValorImposto");
    // Exits have no tax without appropriation; the last entries binding stays.
    if (entradas) fldValorImpostoSemAprov = ds->FieldByName("ValorImpostoSemAprov");
    fldValorIsentas = ds->FieldByName("ValorIsentas");
    fldValorNaoTributada = ds->FieldByName("ValorNaoTributada");
    fldValorParcReduzida = ds->FieldByName("ValorParcReduzida");
    fldValorSubsTrib = ds->FieldByName("ValorSubsTribut");
    fldValorDiferida = ds->FieldByName("ValorDiferida");
    fldValorSuspensa = ds->FieldByName("ValorSuspensa");
    fldValorOutras = ds->FieldByName("ValorOutras");
}

void TfrIcmsStatementMG::Operacoes(const TQuadro& q) {
    // This test comes first because the steps after it print at once, without waiting for a line.
    if (q.ds->IsEmpty()) return;
    Blocos().DefinirDetalheTitulo(0);
    Blocos().IniciarNaPagina(q.pares);
    if (!q.entradas) Espaco();
    Titulo(q.titulo);
    Espaco();
    Blocos().ImprimirColunas(q.colunas);
    LigarCampos(q.ds, q.entradas);
    bool primeiro = true;
    for (const TGrupo& g : q.grupos) {
        if (!primeiro) Espaco();
        primeiro = false;
        // The order puts the detail lines above their total. The spacer goes between groups, so
        // the first group follows the column header directly.
        Passada(q, g, false);
        Passada(q, g, true);
    }
}

// A detail pass takes the lines that add up to the group's total line, a
// total pass the total line itself.
void TfrIcmsStatementMG::Passada(const TQuadro& q, const TGrupo& g, bool total) {
    TnClientDataSet* ds = q.ds;
    // The filter is switched off while its text changes, then on again. For group 23015 the detail
    // pass keeps lines with CodigoOperacaoFisTotal = 23015, and the total pass the line with
    // CodigoOperacaoFis = 23015.
    ds->SetFiltered(false);
    ds->SetFilter(std::string(total ? "CodigoOperacaoFis = " : "CodigoOperacaoFisTotal = ") +
                  Nutil::ValorParaFiltro(Variant(static_cast<double>(g.codigo)), TFieldType::ftFloat));
    ds->SetFiltered(true);
    // Each pass starts by resetting the band's style, since a total pass may have switched it on
    // and it would carry over to the next group's details.
    EstiloBanda(q.linha, false);
    auto f = [](TField* c) { return c->AsFloat(); };
    for (ds->First(); !ds->Eof(); ds->Next()) {
        const bool semTotal = fldCodOperFisTotal->AsInteger() == 0;
        // The zero test covers the same amounts the line prints. Entries have one more, the tax
        // without appropriation; for exits that field is still bound to the entries' dataset and
        // must not be read.
        const bool zerada =
            q.entradas
                ? Blocos().Omitir({f(fldValorContabil), f(fldBaseCalculo), f(fldValorImposto),
                                   f(fldValorImpostoSemAprov), f(fldValorIsentas), f(fldValorNaoTributada),
                                   f(fldValorParcReduzida), f(fldValorDiferida), f(fldValorSuspensa),
                                   f(fldValorSubsTrib), f(fldValorOutras)})
                : Blocos().Omitir({f(fldValorContabil), f(fldBaseCalculo), f(fldValorImposto), f(fldValorIsentas),
                                   f(fldValorNaoTributada), f(fldValorParcReduzida), f(fldValorDiferida),
                                   f(fldValorSuspensa), f(fldValorSubsTrib), f(fldValorOutras)});
        if (zerada || (!total && semTotal)) continue;
        // A total takes its text from the group's legend, not from the description stored in its
        // row.
        RepParam("pOperacao", total ? std::string(g.legenda) : fldDescrOperacaoFis->AsString());
        RepParam("pVlrContabil", TnImpressorBlocos::Valor(f(fldValorContabil)));
        RepParam("pVlrBsCalculo", TnImpressorBlocos::Valor(f(fldBaseCalculo)));
        RepParam("pICMSCreditado", TnImpressorBlocos::Valor(f(fldValorImposto)));
        if (q.entradas) RepParam("pICMSNaoCreditado", TnImpressorBlocos::Valor(f(fldValorImpostoSemAprov)));
        RepParam("pIsentas", TnImpressorBlocos::Valor(f(fldValorIsentas)));
        RepParam("pNaoTrib", TnImpressorBlocos::Valor(f(fldValorNaoTributada)));
        RepParam("pBaseCalcRed", TnImpressorBlocos::Valor(f(fldValorParcReduzida)));
        RepParam("pDiferidas", TnImpressorBlocos::Valor(f(fldValorDiferida)));
        RepParam("pSuspensas", TnImpressorBlocos::Valor(f(fldValorSuspensa)));
        RepParam("pSubTrib", TnImpressorBlocos::Valor(f(fldValorSubsTrib)));
        RepParam("pOutras", TnImpressorBlocos::Valor(f(fldValorOutras)));
        if (semTotal) EstiloBanda(q.linha, true);
        RepPrintSection(q.linha);
    }
}

// A lazy-title block: with zero omission a line without value (a heading)
// prints only when a line with a value follows it.
void TfrIcmsStatementMG::Informacoes(TnClientDataSet* ds, const std::string& titulo) {
    if (ds->IsEmpty()) return;
    Blocos().DefinirDetalheTitulo(0);
    // A heading has a null value, and null <> 0 is not true in a filter, so the "is null" part is
    // what keeps headings in. The lookahead below then decides which of them print.
    if (Blocos().OmitirZerados()) {
        // Zero lines drop out; headings and negative amounts stay.
        ds->SetFilter("ValorTotal is null or ValorTotal <> 0");
        ds->SetFiltered(true);
    }
    TField* fDescricao = ds->FieldByName("Descricao");
    TField* fValor = ds->FieldByName("ValorTotal");
    // The opening waits for the first line that really prints, so a list reduced to bare headings
    // leaves no title behind. It captures by reference, which holds because it is used only within
    // this call.
    TnTituloAdiado cabecalho([&] {
        Blocos().IniciarNaPagina({20, 1, 16, 2, 17, 1, 18, 1});
        Espaco();
        Titulo(titulo);
        Espaco();
        Blocos().ImprimirColunas(17);
    });
    for (ds->First(); !ds->Eof();) {
        // Both texts are copied before Next, because afterwards the fields show the following row.
        // That row is what the heading test needs: under omission, for rows A (null), B (null) and
        // C (10), A is dropped since B has no value, and B prints since C has one. A heading on
        // the last row is dropped through Eof, tested before the field is read.
        const std::string descricao = fDescricao->AsString();
        const std::string valor = fValor->IsNull() ? std::string() : TnImpressorBlocos::Valor(fValor->AsFloat());
        ds->Next();
        if (Blocos().OmitirZerados() && valor.empty() && (ds->Eof() || fValor->IsNull())) continue;
        // The first printed line follows the column header at once; a later heading gets a spacer
        // above it to set its group apart.
        if (!cabecalho.Impresso())
            cabecalho.Garantir();
        else if (valor.empty())
            Espaco();
        // The style is set for every line, so a value line after a heading does not keep the
        // heading's style.
        EstiloBanda(18, valor.empty());
        RepParam("pTexto1", descricao);
        RepParam("pValor1", valor);
        RepPrintSection(18);
    }
}

void TfrIcmsStatementMG::DebitosEstaduais() {
    using F = TnFormatoColuna;
    // The check cannot be left to the block printer, because the spacer below prints before the
    // block is handed over.
    if (cdsICMSRecolher->IsEmpty()) return;
    Blocos().DefinirDetalheTitulo(0);
    Espaco();
    TnBloco b;
    b.Dados = cdsICMSRecolher;
    // The counts follow the order of bands around the opening: spacer, title, column header 21 and
    // one row on band 22.
    b.Ajuste.Abertura = {16, 1, 20, 1, 21, 1, 22, 1};
    b.Abertura = [this] {
        Titulo("Registro de Apuração - Débitos Estaduais");
        Espaco();
        Blocos().ImprimirColunas(21);
    };
    b.RepetirColunas = true;
    b.Colunas = {{"pDataInicialDebEst", "DataInicial", F::Data},
                 {"pDataFinalDebEst", "DataFinal", F::Data},
                 {"pDataVencDebEst", "DataVencimento", F::Data},
                 {"pCodImpostoDebEst", "CodigoImposto"},
                 {"pValorDebitoEst", "ValorDebito", F::Valor}};
    b.BandaLinha = 22;
    Blocos().Imprimir(b);
}
