/*
 * Prints the parts of an ICMS assessment book that its base TnLivroApuracaoICMSSCPR leaves to it:
 * supplier lines under the summary, complementary information, the statement of a special regime
 * and, for SC, a tax substitution quadro read from a separate module. PeriodosDoLivro opens the
 * queries between DataInicial() and DataFinal(), and the printing methods then narrow them with
 * filters to the current period. The complementary information must print before the regime
 * statement, which reads the filter left on curInfoCompl to decide on its heading. Lines are drawn
 * by filling report parameters and then printing a numbered section.
 */
#include "frIcmsLedgerSC.h"

#include <map>

#include "Exception.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnImpressorBlocos.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrIcmsLedgerSC)

namespace {


// Codes of a line of complementary information in the state's totals.
constexpr int kOrigem = 690, kNumero = 691, kData = 693, kValor = 694, kUltimoComplementar = 695;

}  // namespace

// curInfoCompl and curOpcaoICMS are opened by this class and registered as owned; cdsTotalICMS is
// a component found inside DMTotalICMS(), so it is registered as borrowed.
TfrIcmsLedgerSC::TfrIcmsLedgerSC(TnrwReport* _ARep) : TnLivroApuracaoICMSSCPR(_ARep, "SC") {
    PerfilICMS().LimiteObservacao = 90;
    Passada().Possuir(curInfoCompl);
    Passada().Possuir(curOpcaoICMS);
    Passada().Emprestar(cdsTotalICMS);
    Modulos().Possuir(FDMSubstTribSC);
    Modulos().Possuir(curFornecedor);
}

// Lists the labels this class looks up with LabelByName; the strings must match those used in
// InicioPassadaICMS and ImprimirDemonstrativoRegime. They are appended, so names already in the
// list stay.
void TfrIcmsLedgerSC::NomesProprios(TnrwNomesUsados& n) const {
    n.Objetos.insert(n.Objetos.end(), {"etiDescricao", "etiColNumero", "etiColData", "etiColValorDebito", "etiColOrigem"});
}

// The state's totals and options are tables named after it: only the
// states whose tables the host has.
const TfrIcmsLedgerSC::TTabelasEstado& TfrIcmsLedgerSC::TabelasEstado() const {
    // Each entry gives, in order, the totals table, the options table, the option's date column
    // and its assessment flag column. The names are joined into SQL text as they stand, so they
    // come from this fixed map and not from the parameter itself.
    static const std::map<std::string, TTabelasEstado> kTabelas = {
        {"SC", {"TOTALICMSSC", "OPCAOICMSSC", "DATAICMSSC", "APURAICMSSC"}},
        {"RS", {"TOTALICMSRS", "OPCAOICMSRS", "DATAICMSRS", "APURAICMSRS"}},
        {"PR", {"TOTALICMSPR", "OPCAOICMSPR", "DATAICMSPR", "APURAICMSPR"}}};
    auto it = kTabelas.find(Estado());
    if (it == kTabelas.end())
        throw Exception("O estado " + Nutil::CitarValor(Estado()) +
                        " não tem os totais e as opções do ICMS que este livro lista: informe o estado do livro.");
    // The reference points into the static map, so callers may keep it after the call.
    return it->second;
}

// The book has no parameter events: the form enables no field by the terms.
void TfrIcmsLedgerSC::DoParamChange(TObject* Sender, TnpqParamItem* Item) { TnrwBaseDll::DoParamChange(Sender, Item); }

// Called only for its exception: a state without an entry in the map is refused at validation, not
// at the first query that needs a table name.
void TfrIcmsLedgerSC::ValidarParametrosICMS() { TabelasEstado(); }

void TfrIcmsLedgerSC::InicioPassadaICMS() {
    // The column band of the complementary information names its columns.
    for (const char* n : {"etiColNumero", "etiColData", "etiColValorDebito", "etiColOrigem"})
        Rep()->LabelByName(n)->Visible = false;
}

void TfrIcmsLedgerSC::ProvedoresCriados() {
    // Must exist before PeriodosDoLivro, which sets parameters on it without a null check.
    FDMSubstTribSC = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPGerarDIME");
}

// Returns the periods unchanged; the call serves to load the establishment's data once its periods
// are known. With no period, nothing is queried.
std::vector<TnPeriodoLivro> TfrIcmsLedgerSC::PeriodosDoLivro(std::vector<TnPeriodoLivro> p) {
    if (p.empty()) return p;
    TnClientDataSet* estab = CdsEstab();
    // Company and establishment are set here; the starting date changes with each period and is
    // set in CarregarDMSubTributEDifal just before the module runs.
    FDMSubstTribSC->Params()->SetValues("pCodigoEmpresa", estab->FieldByName("CodigoEmpresa")->AsString());
    FDMSubstTribSC->Params()->SetValues("pCodigoEstab", estab->FieldByName("CodigoEstab")->AsString());
    CriarCurInfoCompl();
    CriarCurOpcaoICMS();
    return p;
}

// Types 3 and 4 are the ones the complementary information and the regime statement pass to
// DefinirCabecalho; each repeats the section that opens its own block. Other types belong to the
// base.
void TfrIcmsLedgerSC::ImprimirCabecalhoColunas() {
    if (TipoCabecalho() == 3) RepPrintSection(20);
    else if (TipoCabecalho() == 4) RepPrintSection(13);
    else TnLivroApuracaoICMSSCPR::ImprimirCabecalhoColunas();
}

// ---- the summary ----

// A row detailing the operations 571 to 573 under sequence 1 takes the name
// of the operation it details.
void TfrIcmsLedgerSC::PrepararResumo(TnClientDataSet* resumo) {
    // A field object follows the dataset's current row, so fetching the three once serves the
    // whole loop.
    TField* fClassif = resumo->FieldByName("CLASSIF");
    TField* fSequencia = resumo->FieldByName("SEQUENCIA");
    TField* fDescricao = resumo->FieldByName("DESCROPERACAOFIS");
    for (resumo->First(); !resumo->Eof(); resumo->Next()) {
        const int classif = fClassif->AsInteger();
        // For example, a row with CLASSIF 572 and SEQUENCIA 1 gets the name of operation 572; the
        // same row with SEQUENCIA 2, or one with CLASSIF 574, keeps its description.
        if (classif < 571 || classif > 573 || fSequencia->AsInteger() != 1) continue;
        const Variant nome = nDMSQLDataSet->PegarValorCampo("OPERACAOFIS", "DESCROPERACAOFIS",
                                                            "CODIGOOPERACAOFIS = " + Nutil::ValorParaSQL(Variant(classif)));
        resumo->Edit();
        // An operation without a name clears the description.
        fDescricao->SetAsString(nome.IsNull() ? "" : nome.AsString());
        resumo->Post();
    }
}

void TfrIcmsLedgerSC::DepoisDaLinhaResumo(TnClientDataSet* resumo) {
    TField* fPessoa = resumo->FieldByName("CODIGOPESSOA");
    // Only detail rows that carry a person get the extra supplier line; rows with a null person or
    // a SEQUENCIA of zero or less end here.
    if (fPessoa->IsNull() || resumo->FieldByName("SEQUENCIA")->AsInteger() <= 0) return;
    CriarCurFornecedor();
    // The search uses the index on CODIGOPESSOA set in CriarCurFornecedor. A person outside that
    // query's selection is not found and gets no line.
    if (!curFornecedor->FindKey({fPessoa->AsInteger()})) return;
    TestarQuebraResumo();
    RepParam("pTexto", curFornecedor->FieldByName("NOMEPESSOA")->AsString() + "  " +
                           curFornecedor->FieldByName("INSCRESTAD")->AsString() + " pela NF Nr. " +
                           resumo->FieldByName("NUMERONF")->AsString() + "  " +
                           resumo->FieldByName("DATALCTOFIS")->AsString());
    // Section 14 also prints lines with amounts, so the value is blanked to keep an earlier one
    // off this text line.
    RepParam("pValor", "");
    RepParam("pAuxiliar", "");
    RepPrintSection(14);
}

void TfrIcmsLedgerSC::CriarCurFornecedor() {
    // The query depends on neither establishment nor period, so one load serves every later call.
    if (curFornecedor) return;
    curFornecedor = Nutildb::ExecutarSQL(
        "select CODIGOPESSOA ,NOMEPESSOA ,INSCRESTAD from PESSOA where TIPOINSCR > 1 or PRODUTRURAL = '1' order by "
        "CODIGOPESSOA ");
    curFornecedor->SetIndexFieldNames("CODIGOPESSOA");
}

// ---- complementary information and the special regimes ----

void TfrIcmsLedgerSC::CriarCurInfoCompl() {
    // The order must follow the placeholders in the SQL below; the last value, 1000, is the lowest
    // SEQ read.
    const TVariantArray valores = {CodigoEmpresa(), CodigoEstab(), Variant::FromDate(DataInicial()),
                                   Variant::FromDate(DataFinal()), 1000};
    if (!curInfoCompl) {
        curInfoCompl = Nutildb::ExecutarSQL(
            "select T.DATATOTAL ,T.SEQ ,T.CODIGOOPERACAOFIS ,T.VALORTEXTO ,T.VALORTOTAL ,O.DESCROPERACAOFIS from " +
                TabelasEstado().Totais +
                " T join OPERACAOFIS O on O.CODIGOOPERACAOFIS = T.CODIGOOPERACAOFIS where T.CODIGOEMPRESA = "
                ":CodigoEmpresa and T.CODIGOESTAB = :CodigoEstab and T.DATATOTAL between :DataInicial and :DataFinal "
                "and T.SEQ >= :pCodigoSequencial ",
            valores);
    } else {
        // Later calls keep the dataset and run the same query again with the new values.
        Nutildb::RefreshSQL(curInfoCompl, valores, true);
    }
    // ImprimirInformacoesComplementares detects a group by a change of SEQ from one row to the
    // next, so this order must keep a group's rows adjacent.
    curInfoCompl->SetIndexFieldNames("DATATOTAL;SEQ;CODIGOOPERACAOFIS");
}

void TfrIcmsLedgerSC::CriarCurOpcaoICMS() {
    const TTabelasEstado& t = TabelasEstado();
    const TVariantArray valores = {CodigoEmpresa(), CodigoEstab(), Variant::FromDate(DataFinal())};
    if (!curOpcaoICMS) {
        // There is no lower date limit: the option in force may have begun long before the range
        // printed.
        curOpcaoICMS = Nutildb::ExecutarSQL("select " + t.DataOpcao + " ,REGIMEAPURACAO from " + t.Opcoes +
                                                " where CODIGOEMPRESA = :CodigoEmpresa and CODIGOESTAB = :CodigoEstab and " +
                                                t.DataOpcao + " <= :DataFinal and " + t.ApuraOpcao + " = " +
                                                Nutil::ValorParaSQL(Variant(std::string("1"))) + " order by " +
                                                t.DataOpcao + " desc ",
                                            valores);
    } else {
        Nutildb::RefreshSQL(curOpcaoICMS, valores, true);
    }
    // The descending order is what lets BuscarRegimeApuracao take the first row as the latest
    // option.
    curOpcaoICMS->AddIndex("ixIndice", t.DataOpcao, ixDescending);
    curOpcaoICMS->SetIndexName("ixIndice");
}

void TfrIcmsLedgerSC::CriarCurComplementares() {
    // Has to be set before the switch below, since the regime statement filters and reads this
    // dataset. The index lists its items in order of operation code.
    cdsTotalICMS = Nutildb::CDS(DMTotalICMS()->FindComponent("cdsTotalICMS"));
    cdsTotalICMS->SetIndexFieldNames("CODIGOOPERACAOFIS");
    ImprimirInformacoesComplementares();
    // Regimes 1, 3 and 7 have a statement, each over its own inclusive range of operation codes;
    // the others, and 0 for no option found, print none.
    switch (BuscarRegimeApuracao()) {
        case 1: ImprimirDemonstrativoRegime("DEMONSTRATIVO DO REGIME SIMPLES", 600, 608); break;
        case 3: ImprimirDemonstrativoRegime("DEMONSTRATIVO DO REGIME DE ESTIMATIVA FISCAL", 620, 626); break;
        case 7: ImprimirDemonstrativoRegime("DEMONSTRATIVO DO REGIME DE BARES E RESTAURANTES", 610, 616); break;
        default: break;
    }
}

// One line a group of rows of one SEQ: its origin, number, date and value.
void TfrIcmsLedgerSC::ImprimirInformacoesComplementares() {
    DefinirCabecalho(3);
    // Both ends are included. Codes 692 and 695 pass the filter but fill no column in the switch
    // below.
    curInfoCompl->SetFilter(
        "CODIGOOPERACAOFIS >= " + Nutil::ValorParaFiltro(Variant(kOrigem)) + " and CODIGOOPERACAOFIS <= " +
        Nutil::ValorParaFiltro(Variant(kUltimoComplementar)) + " and DATATOTAL >= " +
        Nutil::ValorParaFiltro(Variant::FromDate(MapPeriodo()->DataInicial->AsDateTime())) + " and DATATOTAL <= " +
        Nutil::ValorParaFiltro(Variant::FromDate(MapPeriodo()->DataFinal->AsDateTime())));
    curInfoCompl->SetFiltered(true);
    // The filter stays on after the return; ImprimirDemonstrativoRegime relies on it to know
    // whether anything was printed here.
    if (curInfoCompl->IsEmpty()) return;
    const bool grafico = ModeloImpressao() == 1;
    TField* fSeq = curInfoCompl->FieldByName("SEQ");
    TField* fCodigo = curInfoCompl->FieldByName("CODIGOOPERACAOFIS");
    TField* fTexto = curInfoCompl->FieldByName("VALORTEXTO");
    TField* fValor = curInfoCompl->FieldByName("VALORTOTAL");
    RepPrintSection(20);
    bool novaLinha = true;
    curInfoCompl->First();
    while (!curInfoCompl->Eof()) {
        // A group without one of the codes leaves its column empty.
        if (novaLinha)
            for (const char* n : {"pOrigem", "pNumero", "pData", "pValor"}) RepParam(n, "");
        switch (fCodigo->AsInteger()) {
            case kOrigem: RepParam("pOrigem", fTexto->AsString()); break;
            case kNumero: RepParam("pNumero", fTexto->AsString()); break;
            case kData: RepParam("pData", fTexto->AsString()); break;
            case kValor: RepParam("pValor", Valor(fValor->AsFloat())); break;
            default: break;
        }
        // Kept before Next, because fSeq then reads the following row. With rows 1000/690,
        // 1000/691, 1000/694 and 1001/690, the line prints once Next reaches 1001, with pData
        // still empty.
        const int seq = fSeq->AsInteger();
        curInfoCompl->Next();
        // The end of the data also closes a group, otherwise the last line would never print; it
        // is tested first so that fSeq is not read past the end.
        novaLinha = curInfoCompl->Eof() || fSeq->AsInteger() != seq;
        if (!novaLinha) continue;
        // In graphic mode, when section 18 no longer fits, the table is closed with section 22 and
        // the page end is flagged before the pending line prints.
        if (grafico && !Rep()->SuppressPageEnd && !Rep()->DelphiCanPrintSection(18)) {
            RepPrintSection(22);
            Rep()->SetCSLIsPageEnd(true);
        }
        // The dataset already stands on the next group, but the parameters still hold the finished
        // one.
        RepPrintSection(21);
    }
    if (grafico) RepPrintSection(22);
}

int TfrIcmsLedgerSC::BuscarRegimeApuracao() {
    // With options dated 01/01/2024 and 15/02/2025, a period ending 31/01/2025 keeps only the
    // first; one ending 28/02/2025 keeps both, and First() lands on 15/02/2025.
    curOpcaoICMS->SetFilter(TabelasEstado().DataOpcao + " <= " + Nutil::ValorParaFiltro(Variant::FromDate(PeriodoFinal())));
    curOpcaoICMS->SetFiltered(true);
    if (curOpcaoICMS->IsEmpty()) return 0;
    curOpcaoICMS->First();
    return curOpcaoICMS->FieldByName("REGIMEAPURACAO")->AsInteger();
}

void TfrIcmsLedgerSC::ImprimirDemonstrativoRegime(const std::string& titulo, int primeiro, int ultimo) {
    DefinirCabecalho(4);
    cdsTotalICMS->SetFilter("CodigoOperacaoFis >= " + Nutil::ValorParaFiltro(Variant(primeiro)) +
                            " and CodigoOperacaoFis <= " + Nutil::ValorParaFiltro(Variant(ultimo)));
    cdsTotalICMS->SetFiltered(true);
    // A regime without totals in its range prints neither title nor heading.
    if (cdsTotalICMS->IsEmpty()) return;
    const bool grafico = ModeloImpressao() == 1;
    RepParam("pTipoResumo", "I N F O R M A Ç Õ E S   C O M P L E M E N T A R E S");
    // Under complementary information printed above, the statement goes on
    // under its title.
    if (curInfoCompl->IsEmpty()) RepPrintSection(13);
    RepParam("pAuxiliar", "");
    RepParam("pValor", "Valor");
    RepParam("pTexto", titulo);
    TnpqLabel* descricao = Rep()->LabelByName("etiDescricao");
    if (grafico) descricao->Font.Bold = true;
    RepPrintSection(14);
    // The title and the items share section 14 and its label, so the style is reset before the
    // items print.
    descricao->Font.Bold = descricao->Font.Italic = descricao->Font.Underline = false;
    TnImpressorBlocos::ImprimirSeCouber(*Rep(), 15);
    TField* fClassif = cdsTotalICMS->FieldByName("ClassifOperacaoFis");
    TField* fDescr = cdsTotalICMS->FieldByName("DescrOperacaoFis");
    TField* fValor = cdsTotalICMS->FieldByName("ValorTotal");
    for (cdsTotalICMS->First(); !cdsTotalICMS->Eof(); cdsTotalICMS->Next()) {
        if (grafico && !Rep()->SuppressPageEnd && !Rep()->DelphiCanPrintSection(18)) {
            RepPrintSection(15);
            Rep()->SetCSLIsPageEnd(true);
        }
        // The item of the statement: the classification's last three digits.
        const std::string classif = Trim(fClassif->AsString());
        // Copy counts from 1: "90007" has length 5, so three characters from position 3 give
        // "007", printed as "007 - " and the description. A shorter classification is kept whole
        // and fails the length test below.
        const std::string item = Length(classif) >= 3 ? Copy(classif, Length(classif) - 2, 3) : classif;
        int numero = 0;
        // The digit test is needed besides the conversion: "-12" has three characters and converts
        // to a number, yet is no item number.
        if (Length(item) != 3 || !TryStrToInt(item, numero) || item.find_first_not_of("0123456789") != std::string::npos)
            throw Exception("A classificação '" + fClassif->AsString() + "' da operação " +
                            cdsTotalICMS->FieldByName("CodigoOperacaoFis")->AsString() +
                            " não termina em três algarismos: não é possível numerá-la no " + titulo + ".");
        RepParam("pTexto", FormatFloat("000", numero) + " - " + fDescr->AsString());
        RepParam("pValor", Valor(fValor->AsFloat()));
        RepPrintSection(14);
    }
    if (grafico) RepPrintSection(15);
}

// ---- tax substitution: quadro 11 of the DIME for SC itself ----

void TfrIcmsLedgerSC::CarregarDMSubTributEDifal() {
    // The module runs after the starting date is set, and ImprimirQuadro11DIME later reads the
    // result from its cdsQuadro11.
    TnLivroApuracaoICMSSCPR::CarregarDMSubTributEDifal();
    FDMSubstTribSC->Params()->SetValues("pDataInicial", MapPeriodo()->DataInicial->AsString());
    FDMSubstTribSC->Executar();
    RepParam("pAuxiliar", "");
}

void TfrIcmsLedgerSC::ImprimirQuadroST(const std::string& uf) {
    if (uf == "SC") ImprimirQuadro11DIME();
    else TnLivroApuracaoICMSSCPR::ImprimirQuadroST(uf);
}

void TfrIcmsLedgerSC::ImprimirQuadro11DIME() {
    TnClientDataSet* quadro = Nutildb::CDS(FDMSubstTribSC->FindComponent("cdsQuadro11"));
    TField* fSeq = quadro->FieldByName("SEQ");
    TField* fDescr = quadro->FieldByName("DESCR");
    TField* fValor = quadro->FieldByName("VALOR");
    bool comValor = false;
    // Stops at the first value above zero. Null, zero and negative values do not count, so a
    // quadro holding only those is left out.
    for (quadro->First(); !quadro->Eof() && !comValor; quadro->Next()) comValor = !fValor->IsNull() && fValor->AsFloat() > 0;
    if (!comValor) return;
    // Comes after the test above, so a quadro that is left out does not affect the page.
    FimDePagina();
    ImprimirNomeQuadro(GetNomeQuadroSTOuDIFAL("SC", 13));
    int n = 1;
    for (quadro->First(); !quadro->Eof(); quadro->Next()) {
        // SEQ only decides whether a line is numbered; the number printed is a running count. Rows
        // with SEQ "1", blank and "5" print as 01, plain text and 02.
        if (!Trim(fSeq->AsString()).empty()) {
            RepParam("pTexto", FormatFloat("00", n++) + " - " + fDescr->AsString());
            RepParam("pValor", Valor(fValor->AsFloat()));
        } else {
            // A line of text only: no number, no value.
            RepParam("pTexto", fDescr->AsString());
            RepParam("pValor", "");
        }
        RepPrintSection(14);
    }
    TnImpressorBlocos::ImprimirSeCouber(*Rep(), 15);
}
