/*
 * Lists withheld taxes by establishment, either under each tax or under each document, in one pass
 * for entries and another for exits. LerParametros fixes the choices of the run; each pass then
 * queries its movement, where a document has one row with three columns per tax, and MontarLinhas
 * turns those rows into one line per document and tax. The lines are walked in the order they were
 * added, so the movement's index and the loops that add them decide how the groups fall. The hooks
 * set in DefinirTotais print the headings and totals around the lines. The document texts stay
 * outside the lines, in FDocumentos, and are read through Doc.
 */
#include "frWithheldTaxList.h"

#include <iterator>

#include "Exception.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "Vexfuncoes_u.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrWithheldTaxList)

namespace {

// Some bands serve more than one purpose. Band 8 prints captions, blank lines and the period total
// of the by-document listing; band 9 prints the detail lines and the totals per person; band 15
// prints a document's taxes and, at the end of an establishment, the totals per tax.
constexpr int kBandaQuebra = 8;
constexpr int kBandaDetalhe = 9;
constexpr int kBandaTotal = 10;
constexpr int kBandaCabecalho = 11;
constexpr int kBandaColunasImposto = 12;
constexpr int kBandaPessoa = 13;
constexpr int kBandaColunasDocumento = 14;
constexpr int kBandaLinhaDocumento = 15;
constexpr int kBandaTotalDocumento = 16;
constexpr int kBandaTotaisImposto = 17;

// The movement datasets' leading columns; the tax triples follow them.
constexpr int kColunasIniciais = 13;
// The movement's document columns the lines read, kept once per document.
const char* const kColunasDocumento[] = {"NOMEPESSOA", "INSCRFEDERAL", "INSCRESTAD", "TIPOINSCR",
                                         "NUMERONF",   "ESPECIENF",    "SERIENF",    "DATALCTO"};
// The leading columns each line keeps: its keys and its summed value.
bool Chave(const std::string& nome) {
    return nome == "CODIGOESTAB" || nome == "CHAVELCTOFIS" || nome == "CODIGOPESSOA" || nome == "VALORCONTABIL";
}

// The taxes, in the order of the by-tax listing: their number in pImposto,
// the suffix of their columns and their slot in the by-document totals
// (also the order of their columns in the datasets).
struct TImposto {
    // The number pImposto uses, which also goes into the lines' IMPOSTO column and separates the
    // tax groups.
    int Numero;
    // Appended to BASECALCULO, ALIQ, VALOR, CODIGOIMPOSTO and VARIACAOIMPOSTO to form column
    // names, so it must match the database spelling; it is also printed as the tax's description.
    const char* Nome;
    int Slot;
};
// The two orders differ: IRRF comes before IRPJ in the by-tax listing, while slots 1 and 2 put
// IRPJ before IRRF. MontarSQL counts slots from 0 up to the size of this table, so the slots must
// stay unique and without gaps, or a tax would get no columns.
constexpr TImposto kImpostos[] = {{2, "INSS", 0}, {3, "IRRF", 2}, {4, "IRPJ", 1}, {5, "ISSQN", 3},
                                  {6, "PIS", 4},  {7, "COFINS", 5}, {8, "CSLL", 6}};
// Must stay equal to the IRPJ number in kImpostos: MontarSQL and MontarLinhas compare against it
// to leave the tax out of the entries, and a mismatch would make them ask for columns that are not
// there.
constexpr int kIRPJ = 4;
// The taxes whose code and variation the tax-code parameters restrict, in
// the order of the condition.
constexpr int kImpostosComCodigo[] = {3, 8, 6, 7};

// The tax of a triple: the first name (in slot order) that its value
// column's name holds.
const TImposto* ImpostoDaColuna(const std::string& coluna) {
    // The table is not in slot order, so the search goes through all of it and keeps the match
    // with the lowest slot. VALORPIS gives PIS; a name that holds no tax gives null, and the
    // caller then adds no line.
    const TImposto* achado = nullptr;
    for (const TImposto& i : kImpostos)
        if (ContainsText(coluna, i.Nome) && (!achado || i.Slot < achado->Slot)) achado = &i;
    return achado;
}

// Callers pass numbers taken from kImpostos or kImpostosComCodigo, so the exception is reached
// only when those two tables no longer agree.
const TImposto& ImpostoDeNumero(int numero) {
    for (const TImposto& i : kImpostos)
        if (i.Numero == numero) return i;
    throw Exception("Imposto desconhecido: " + std::to_string(numero));
}

std::string Valor(double v) { return FormatFloat("#,##0.00", v); }

}  // namespace

// The datasets and the per-tax totals are registered with the pass through Possuir. cdsTotal is
// not among them: Iniciar creates it once, and it is emptied rather than rebuilt.
TfrWithheldTaxList::TfrWithheldTaxList(TnrwReport* _ARep)
    : TnListagemFiliais(_ARep), FControleImposto(std::make_unique<TnControleImposto>()) {
    for (const char* grupo : {"1.02", "1.11", "1.12"}) FControleImposto->AddImpostoGrupo(grupo);
    Passada().Possuir(curEstab);
    Passada().Possuir(curEntrada);
    Passada().Possuir(curSaida);
    Passada().Possuir(cdsLinhas);
    Passada().Possuir(FTotaisImposto);
}

// The tax control gets the code and variation fields before CriarControleImposto is called; its
// tax groups were added in the constructor.
void TfrWithheldTaxList::DepoisConfigurar(TWinControl* _AParent) {
    TnListagemFiliais::DepoisConfigurar(_AParent);
    TnpqPowerParam* p = GetParams();
    FControleImposto->SetCodigoImposto(p->EdFindFieldControl("pCodigoImposto")->GetFieldValido());
    FControleImposto->SetVariacaoImposto(p->EdFindFieldControl("pVariacaoImposto")->GetFieldValido());
    FControleImposto->CriarControleImposto();
}

// Keeps the dependent parameters in step with the choices. pQuebra is open only for model 1, and
// pTotalizarPessoa and pImposto only when the break is by tax.
void TfrWithheldTaxList::DoParamChange(TObject*, TnpqParamItem* _AParam) {
    if (!_AParam) return;
    TnpqPowerParam* p = GetParams();
    if (SameText(_AParam->Name(), "pModelo")) {
        const bool detalhado = p->EdFindFieldControl("pModelo")->GetAsString() == "1";
        p->EdEnabledField("pQuebra", detalhado);
        p->EdRequiredField("pQuebra", detalhado);
    } else if (SameText(_AParam->Name(), "pQuebra")) {
        const bool porImposto = p->EdFindFieldControl("pQuebra")->GetAsString() == "1";
        for (const char* nome : {"pTotalizarPessoa", "pImposto"}) {
            p->EdEnabledField(nome, porImposto);
            p->EdRequiredField(nome, porImposto);
        }
        // Leaving the by-tax break also resets the two closed parameters, because LerParametros
        // reads them whatever their state. Without the reset, an old pTotalizarPessoa of 1 would
        // make Indice sort a by-document listing by person.
        if (!porImposto) {
            p->EdFindFieldControl("pTotalizarPessoa")->SetAsString("0");
            p->EdFindFieldControl("pImposto")->SetAsString("1");
        }
    }
}

// Names the parameters, bands, labels and variables that the code below reaches by text or number,
// so a name added or renamed there belongs here too.
TnrwNomesUsados TfrWithheldTaxList::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pDataInicial",     "pDataFinal",    "pModelo",        "pTipoMovimento", "pTotalizarPessoa",
                    "pIncluirDadosPessoa", "pQuebra",    "pImpressaoIndividual", "pOrdenar", "pCodigoPessoa",
                    "pCodigoImposto",   "pVariacaoImposto", "pImposto"};
    n.Bandas = {1, kBandaQuebra, kBandaDetalhe, kBandaTotal, kBandaCabecalho, kBandaColunasImposto, kBandaPessoa,
                kBandaColunasDocumento, kBandaLinhaDocumento, kBandaTotalDocumento, kBandaTotaisImposto};
    n.Objetos = {"etiPessoa",  "etiNrLcto",   "etiDataLctoFis", "etiNumeroNF", "etiEspecieNF",
                 "etiSerieNF", "etiAliquota", "etiQuebra",      "etiTotal",    "etqTotQuebra"};
    n.Variaveis = {"RModelo",       "RTipo",          "RQuebra",       "pValorTotal",  "RChaveLctoFis",
                   "RInfoPessoa",   "RInscrFederal",  "RInscrEstadual", "RCodigoPessoa", "RDataLctoFis",
                   "RNumeroNF",     "REspecieNF",     "RSerieNF",      "RValorContabil", "RBaseCalculo",
                   "RAliquota",     "RValorImposto",  "RTotal"};
    return n;
}

// ---- The run

void TfrWithheldTaxList::Iniciar() {
    // Has to come first: the labels, the RModelo text and the column band of the header all depend
    // on FModelo, FQuebra and FIncluirDadosPessoa.
    LerParametros();
    Rep()->LabelByName("etiPessoa")->Visible = !FIncluirDadosPessoa;
    // May override the visibility just given to etiPessoa: model 2 without totals per person hides
    // it even when the person's data are not included.
    ConfigurarEtiquetas();
    RepParam("RModelo", FQuebra == 1 ? "Imposto" : "Documento Fiscal");
    CriarCabecalho(TnOpcoesCabecalho{.Individual = FImpIndividual,
                                     .Opcao5 = true,
                                     .Bandas = {kBandaCabecalho, kBandaCabecalho},
                                     .BandaColunas = FQuebra == 1 ? kBandaColunasImposto : kBandaColunasDocumento,
                                     .Numero2 = -1,
                                     .Numero3 = -1});
    ixQ_CODIGOEMPRESA = CursorPrincipal()->FieldByName("CODIGOEMPRESA")->Index();
    // Holds one row per tax total printed in model 1, for ImprimirTotalPeriodo to repeat at the
    // end of the pass. The structure survives from run to run and only the rows are removed; with
    // the change log off, the appended rows are not also kept as pending changes.
    if (!cdsTotal) {
        cdsTotal = std::make_unique<TnClientDataSet>();
        cdsTotal->FieldDefs().Add("VlrContabil", TFieldType::ftFloat);
        cdsTotal->FieldDefs().Add("BsCalculo", TFieldType::ftFloat);
        cdsTotal->FieldDefs().Add("ValorImposto", TFieldType::ftFloat);
        cdsTotal->FieldDefs().Add("DescrImposto", TFieldType::ftString, 50);
        cdsTotal->CreateDataSet();
        cdsTotal->SetLogChanges(false);
    }
}

void TfrWithheldTaxList::LerParametros() {
    ConferirParametros();
    FDataInicial = ParamData("pDataInicial");
    FDataFinal = ParamData("pDataFinal");
    FModelo = ParamInteiro("pModelo", 0);
    // A missing or zero pModelo ends the run here, before anything is queried or printed.
    if (FModelo == 0) throw Exception("Nenhum modelo foi selecionado.");
    const std::string movimento = RepParam("pTipoMovimento");
    FListarEntrada = ContainsText(movimento, "1");
    FListarSaida = ContainsText(movimento, "2");
    // The order of this list is the order of the passes: entries (A), then exits (B). A
    // pTipoMovimento holding both 1 and 2 gives two passes, one holding only 2 gives a single pass
    // of exits, and one holding neither gives no pass.
    FMovimentos.clear();
    if (FListarEntrada) FMovimentos.push_back("A");
    if (FListarSaida) FMovimentos.push_back("B");
    FTotalizarPessoa = ParamInteiro("pTotalizarPessoa", 0) == 1;
    FIncluirDadosPessoa = ParamInteiro("pIncluirDadosPessoa", 0) == 1;
    LerSelecaoFilial();
    // Models other than 1 have no by-document form, so they use the by-tax break whatever pQuebra
    // holds. Later code can therefore take FQuebra other than 1 to mean model 1.
    FQuebra = FModelo == 1 ? ParamInteiro("pQuebra", 1) : 1;
    FImpIndividual = ParamInteiro("pImpressaoIndividual", 1) == 1;
    FOrdem = ParamInteiro("pOrdenar", 1);
    // The lists reach the SQL only as the numbers FilterInterval accepted.
    FFiltroEstab = Nutilinclusao::FilterInterval("CODIGOESTAB", Trim(RepParam("pCodigoEstab")), Nutilinclusao::tiNumero,
                                                 true, 1);
    FFiltroPessoa = Nutilinclusao::FilterInterval("P.CodigoPessoa", Trim(RepParam("pCodigoPessoa")),
                                                  Nutilinclusao::tiNumero, true, 1);
    FImpostos = Nutilinclusao::LerLista(RepParam("pImposto"));
}

// An empty list selects no tax, so a by-tax listing without pImposto has no lines. The by-document
// lines do not ask this method and show every tax with amounts.
bool TfrWithheldTaxList::ImpostoSelecionado(int numero) const {
    return !FImpostos.empty() && Nutilinclusao::EstaNaLista(numero, FImpostos);
}

// Left position of a caption by indentation step. With several establishments, step 1 stands at 30
// + 18 = 48, under the establishment's heading at 30; with a single one there is no such heading,
// and steps 0 and 1 both stand at 30.
int TfrWithheldTaxList::PosicaoColuna(int passo) const {
    if (passo == 0) return 30;
    return 30 + 18 * (MultiplaSelecaoFilial() ? passo : passo - 1);
}

// The first column changes with the model: the person in model 2 with totals per person, the tax
// in model 2 without them, and the document key in model 1. Both branches that show etiNrLcto set
// its position, alignment and caption, so nothing an earlier run left in the label shows through.
void TfrWithheldTaxList::ConfigurarEtiquetas() {
    TnpqLabel* pessoa = Rep()->LabelByName("etiPessoa");
    TnpqLabel* nrLcto = Rep()->LabelByName("etiNrLcto");
    if (FModelo == 2 && FTotalizarPessoa) {
        pessoa->Visible = !FIncluirDadosPessoa;
        nrLcto->Visible = false;
    } else if (FModelo == 2) {
        pessoa->Visible = false;
        nrLcto->Visible = true;
        nrLcto->Left = PosicaoColuna(1);
        nrLcto->Alignment = 0;
        nrLcto->SetCaption("Imposto");
    } else {
        nrLcto->Left = PosicaoColuna(0);
        nrLcto->Alignment = 1;
        nrLcto->SetCaption("Nr Lcto");
        nrLcto->Visible = true;
        pessoa->Visible = !FIncluirDadosPessoa;
    }
    for (const char* nome : {"etiDataLctoFis", "etiNumeroNF", "etiEspecieNF", "etiSerieNF", "etiAliquota"})
        Rep()->LabelByName(nome)->Visible = FModelo == 1;
}

// The establishments must be loaded before the passes start, because MaisUmaPassagem reads
// curEstab. When none matches, neither the header nor any pass runs.
void TfrWithheldTaxList::AntesDasPassagens() {
    FCodigoEmpresa = CursorPrincipal()->Fields(ixQ_CODIGOEMPRESA)->AsInteger();
    CarregarEstab();
    if (!curEstab->IsEmpty()) Cabecalho()->Executar(FCodigoEmpresa);
}

bool TfrWithheldTaxList::MaisUmaPassagem(int feitas) {
    if (curEstab->IsEmpty() || feitas >= static_cast<int>(FMovimentos.size())) return false;
    // Sets the movement of the coming pass. The query, the dataset chosen, the captions and the
    // person's label all read it, so it has to change before IniciarPassagem. With both movements
    // chosen, feitas 0 gives A, 1 gives B and 2 ends the run.
    FTipoMovimento = FMovimentos[static_cast<std::size_t>(feitas)];
    return true;
}

void TfrWithheldTaxList::CarregarEstab() {
    // Noted before the query, since that call fills the pointer. The index gives MontarLinhas its
    // establishments in code order and is the key that FindKey searches in CabecalhoFilial.
    const bool primeira = !curEstab;
    Nutildb::ExecutarOuAtualizar(
        curEstab, "select CODIGOESTAB, NOMEESTAB, APELIDOESTAB from ESTAB where CODIGOEMPRESA = :CodigoEmpresa" + FFiltroEstab,
        {FCodigoEmpresa});
    if (primeira) curEstab->SetIndexFieldNames("CODIGOESTAB");
}

void TfrWithheldTaxList::IniciarPassagem() {
    // The movement has to be loaded before the reference below is taken, because on a first pass
    // the pointer is still null.
    CarregarMovimento();
    TnClientDataSet& ds = FTipoMovimento == "A" ? *curEntrada : *curSaida;
    PrepararMovimento();
    // New for each pass, so that the entries' totals per tax do not run into those of the exits.
    // The three values are accounting value, base and tax.
    FTotaisImposto = std::make_unique<TnTotaisPorChave>(3);
    MontarLinhas(ds);
}

void TfrWithheldTaxList::CarregarMovimento() {
    TnClientDataSetPtr& ds = FTipoMovimento == "A" ? curEntrada : curSaida;
    // The values follow the order in which their names first appear in the SQL. The code and
    // variation are given once, although the condition may repeat their names for up to four
    // taxes.
    TVariantArray valores{Variant::FromDate(FDataInicial), Variant::FromDate(FDataFinal), FCodigoEmpresa};
    const std::string sql = MontarSQL();
    // The same test decides in MontarFiltroImposto whether the condition is written, so the SQL
    // and its list of values always agree.
    if (FiltroDeCodigo())
        valores.insert(valores.end(), {StrToIntDef(Trim(RepParam("pCodigoImposto")), 0),
                                       StrToIntDef(Trim(RepParam("pVariacaoImposto")), 0)});
    const bool primeira = !ds;
    Nutildb::ExecutarOuAtualizar(ds, sql, valores);
    if (primeira) {
        const std::string indice = Indice();
        if (!indice.empty()) ds->SetIndexFieldNames(indice);
    }
}

// Both selects begin with the same 13 columns, the number in kColunasIniciais, and the tax triples
// start right after them. A column added to or taken from the leading ones must change in both
// selects and in that constant, or the triples would be read from the wrong place. SIGLAESTADO
// stands in a different position in each, which does no harm because leading columns are found by
// name.
std::string TfrWithheldTaxList::MontarSQL() const {
    const bool entrada = FTipoMovimento == "A";
    const std::string a = entrada ? "LER" : "LSR";
    std::string sql;
    if (entrada)
        sql = "select LER.CODIGOESTAB, LER.CHAVELCTOFISENTRETIDO as CHAVELCTOFIS, P.CODIGOPESSOA, P.NOMEPESSOA, "
              "P.SIGLAESTADO, P.INSCRFEDERAL, P.INSCRESTAD, P.TIPOINSCR, LER.NUMERONF, LER.ESPECIENF, LER.SERIENF, "
              "LER.DATAEMISSAO as DATALCTO, LER.VALORCONTABIL";
    else
        sql = "select LSR.CODIGOESTAB, LS.CHAVELCTOFISSAI as CHAVELCTOFIS, P.CODIGOPESSOA, P.NOMEPESSOA, "
              "P.INSCRFEDERAL, P.INSCRESTAD, P.TIPOINSCR, P.SIGLAESTADO, LS.NUMERONF, LS.ESPECIENF, LS.SERIENF, "
              "LS.DATALCTOFIS as DATALCTO, LS.VALORCONTABIL";
    // The triples in slot order; the entries have no IRPJ.
    for (int slot = 0; slot < static_cast<int>(std::size(kImpostos)); ++slot)
        for (const TImposto& i : kImpostos)
            if (i.Slot == slot && (!entrada || i.Numero != kIRPJ)) {
                // Base, rate and value must stay together in this order, because AdicionarLinha
                // reads them as base, base + 1 and base + 2.
                const std::string n = i.Nome;
                sql += ", " + a + ".BASECALCULO" + n + ", " + a + ".ALIQ" + n + ", " + a + ".VALOR" + n;
            }
    if (entrada)
        sql += " from LCTOFISENTRETIDO LER join PESSOA P on LER.CODIGOPESSOA = P.CODIGOPESSOA";
    else
        sql += " from LCTOFISSAIRETIDO LSR join LCTOFISSAI LS on LS.CODIGOEMPRESA = LSR.CODIGOEMPRESA and "
               "LS.CHAVELCTOFISSAI = LSR.CHAVELCTOFISSAI join PESSOA P on P.CODIGOPESSOA = LS.CODIGOPESSOA";
    sql += " where " + a + ".DATALCTOFIS between :pDataInicial and :pDataFinal and " + a +
           ".CODIGOEMPRESA = :pCodigoEmpresa";
    // Only the establishments listed: the others' rows would never leave
    // the establishment filters, and a year of them is the run's memory.
    sql += Nutilinclusao::FilterInterval(a + ".CODIGOESTAB", Trim(RepParam("pCodigoEstab")), Nutilinclusao::tiNumero,
                                         true, 1);
    sql += FFiltroPessoa;
    return sql + MontarFiltroImposto(a);
}

// True when a code or variation was given and at least one of IRRF, CSLL, PIS and COFINS is
// selected. For the other taxes alone the two parameters restrict nothing.
bool TfrWithheldTaxList::FiltroDeCodigo() const {
    if (Trim(RepParam("pCodigoImposto")).empty() && Trim(RepParam("pVariacaoImposto")).empty()) return false;
    for (int numero : kImpostosComCodigo)
        if (ImpostoSelecionado(numero)) return true;
    return false;
}

// Builds one alternative per selected tax. With IRRF and PIS on the entries it gives " and
// ((LER.CODIGOIMPOSTOIRRF = ... ) or (LER.CODIGOIMPOSTOPIS = ... ))". The condition picks whole
// movement rows, so a document kept for its IRRF still brings the triples of its other taxes.
std::string TfrWithheldTaxList::MontarFiltroImposto(const std::string& alias) const {
    if (!FiltroDeCodigo()) return "";
    std::string pecas;
    for (int numero : kImpostosComCodigo) {
        if (!ImpostoSelecionado(numero)) continue;
        const std::string n = ImpostoDeNumero(numero).Nome;
        pecas += " or (" + alias + ".CODIGOIMPOSTO" + n + " = :pCodigoImposto and " + alias + ".VARIACAOIMPOSTO" + n +
                 " = :pVariacaoImposto)";
    }
    // Drops the four characters of the leading " or "; the outer parentheses keep the alternatives
    // from loosening the date and company conditions before them.
    return pecas.empty() ? "" : " and (" + pecas.substr(4) + ")";
}

// Every key starts with the establishment. When totals per person are asked, the person comes
// next, so that each person's lines stand together and give one total; model 2 always sorts this
// way and ignores pOrdenar.
std::string TfrWithheldTaxList::Indice() const {
    if (FModelo == 2) return "CODIGOESTAB;CODIGOPESSOA";
    static const char* const kPessoa[] = {"CODIGOESTAB;CODIGOPESSOA;CHAVELCTOFIS",
                                          "CODIGOESTAB;CODIGOPESSOA;DATALCTO;ESPECIENF;SERIENF;NUMERONF",
                                          "CODIGOESTAB;CODIGOPESSOA;ESPECIENF;SERIENF;NUMERONF"};
    static const char* const kImposto[] = {"CODIGOESTAB;CHAVELCTOFIS;CODIGOPESSOA",
                                           "CODIGOESTAB;DATALCTO;ESPECIENF;SERIENF;NUMERONF;CODIGOPESSOA",
                                           "CODIGOESTAB;ESPECIENF;SERIENF;NUMERONF;CODIGOPESSOA"};
    static const char* const kDocumento[] = {"CODIGOESTAB;CHAVELCTOFIS", "CODIGOESTAB;DATALCTO;ESPECIENF;SERIENF;NUMERONF",
                                             "CODIGOESTAB;ESPECIENF;SERIENF;NUMERONF"};
    // An order outside 1 to 3 gives an empty text, and CarregarMovimento then sets no index. The
    // check also guards the table access below.
    if (FOrdem < 1 || FOrdem > 3) return "";
    const auto& tabela = FTotalizarPessoa ? kPessoa : FQuebra == 1 ? kImposto : kDocumento;
    return tabela[FOrdem - 1];
}

void TfrWithheldTaxList::PrepararMovimento() {
    const bool entrada = FTipoMovimento == "A";
    RepParam("RTipo", entrada ? "Entrada" : "Saída");
    if (FQuebra == 1) Rep()->LabelByName("etiPessoa")->SetCaption(entrada ? "Fornecedor" : "Cliente");
}

void TfrWithheldTaxList::IndexarCampos(const TnClientDataSet& ds) {
    // The document's columns kept once per document, in this order.
    FColunasDocumento.clear();
    // These are positions in the movement, but the texts are stored in the order of
    // kColunasDocumento. The positions passed to Doc refer to that stored order, so a change to
    // the array must be matched there.
    for (const char* nome : kColunasDocumento) FColunasDocumento.push_back(ds.FieldByName(nome)->Index());
    // The document key's position in the movement; ix_CHAVELCTOFIS is its position in cdsLinhas,
    // and the two must not be exchanged.
    ix_CHAVEMOVIMENTO = ds.FieldByName("CHAVELCTOFIS")->Index();
}

// Fills cdsLinhas, which has no index of its own: the walk follows the order of appending. By tax
// the order is establishment, tax, then the movement's index; by document it is establishment,
// document, then slot. Groups close when their field changes, so another nesting of these loops
// would split them.
void TfrWithheldTaxList::MontarLinhas(TnClientDataSet& ds) {
    cdsLinhas = std::make_unique<TnClientDataSet>();
    const std::vector<TFieldDef> defs = ds.Definicoes();
    // The document's other columns stand once per document, not on each of
    // its tax lines: a year of lines would hold them many times over.
    for (int i = 0; i < kColunasIniciais; ++i)
        if (Chave(defs[static_cast<std::size_t>(i)].Name)) cdsLinhas->FieldDefs().Add(defs[static_cast<std::size_t>(i)]);
    // The position of the document's texts in FDocumentos. From here on, the definitions must keep
    // the order in which AdicionarLinha puts its values.
    cdsLinhas->FieldDefs().Add("DOCUMENTO", TFieldType::ftInteger);
    cdsLinhas->FieldDefs().Add("IMPOSTO", TFieldType::ftInteger);
    cdsLinhas->FieldDefs().Add("DESCRIMPOSTO", TFieldType::ftString, 10);
    cdsLinhas->FieldDefs().Add("SLOT", TFieldType::ftInteger);
    for (const char* nome : {"BASECALCULO", "ALIQ", "VALOR"}) cdsLinhas->FieldDefs().Add(nome, TFieldType::ftFloat);
    cdsLinhas->CreateDataSet();
    cdsLinhas->SetLogChanges(false);
    IndexarCampos(ds);
    FDocumentos.clear();
    FPosDocumento.clear();
    ix_CODIGOESTAB = cdsLinhas->FieldByName("CODIGOESTAB")->Index();
    ix_CHAVELCTOFIS = cdsLinhas->FieldByName("CHAVELCTOFIS")->Index();
    ix_CODIGOPESSOA = cdsLinhas->FieldByName("CODIGOPESSOA")->Index();
    ix_VALORCONTABIL = cdsLinhas->FieldByName("VALORCONTABIL")->Index();
    ix_DOCUMENTO = cdsLinhas->FieldByName("DOCUMENTO")->Index();
    const auto ix = [this](const char* nome) { return cdsLinhas->FieldByName(nome)->Index(); };
    ix_IMPOSTO = ix("IMPOSTO");
    ix_DESCRIMPOSTO = ix("DESCRIMPOSTO");
    ix_SLOT = ix("SLOT");
    ix_BASECALCULO = ix("BASECALCULO");
    ix_ALIQ = ix("ALIQ");
    ix_VALOR = ix("VALOR");
    // By this point the empty dataset, its columns and their positions exist, so FimDaPassagem can
    // still ask cdsLinhas whether it is empty.
    if (ds.IsEmpty()) return;

    const bool porImposto = FQuebra == 1;
    for (curEstab->First(); !curEstab->Eof(); curEstab->Next()) {
        const std::string cond = Nutil::ValorParaFiltro(curEstab->FieldByName("CODIGOESTAB"), "=", true);
        if (porImposto) {
            for (const TImposto& i : kImpostos) {
                if (!ImpostoSelecionado(i.Numero) || (i.Numero == kIRPJ && FTipoMovimento == "A")) continue;
                const std::string n = i.Nome;
                // One amount other than zero is enough, so a tax with only a rate still gets its
                // line. The by-document branch applies the same rule to each triple.
                ds.SetFilter(cond + " and (BASECALCULO" + n + " <> 0 or ALIQ" + n + " <> 0 or VALOR" + n + " <> 0)");
                ds.SetFiltered(true);
                const int base = ds.FieldByName("BASECALCULO" + n)->Index();
                for (ds.First(); !ds.Eof(); ds.Next()) AdicionarLinha(ds, i.Numero, n, base);
                ds.SetFiltered(false);
                ds.SetFilter("");
            }
        } else {
            ds.SetFilter(cond);
            ds.SetFiltered(true);
            // Steps through the triples of each row at columns 13, 16, 19 and so on. The entries
            // have 13 + 6 x 3 = 31 columns, so their last triple starts at 28; the exits, with
            // IRPJ, have 34 and end with the triple at 31.
            for (ds.First(); !ds.Eof(); ds.Next())
                for (int base = kColunasIniciais; base + 2 < ds.FieldCount(); base += 3) {
                    if (ds.Fields(base)->AsFloat() == 0 && ds.Fields(base + 1)->AsFloat() == 0 &&
                        ds.Fields(base + 2)->AsFloat() == 0)
                        continue;
                    const TImposto* i = ImpostoDaColuna(ds.Fields(base + 2)->FieldName());
                    if (i) AdicionarLinha(ds, i->Numero, i->Nome, base);
                }
            // The filter is removed before the next establishment sets its own, which leaves the
            // movement unfiltered at the end.
            ds.SetFiltered(false);
            ds.SetFilter("");
        }
    }
}

void TfrWithheldTaxList::AdicionarLinha(const TnClientDataSet& ds, int imposto, const std::string& descr, int base) {
    // The first line of a document stores its texts and takes the next free position; later lines
    // find that position again. The first document gets 0, its second tax finds 0 and stores
    // nothing, and the next document gets 1. By tax this also works when the same document returns
    // under another tax.
    const auto [pos, novo] = FPosDocumento.try_emplace(ds.Fields(ix_CHAVEMOVIMENTO)->AsFloat(), FDocumentos.size());
    if (novo) {
        TVariantArray doc;
        for (int i : FColunasDocumento) doc.push_back(Variant(ds.Fields(i)->AsString()));
        FDocumentos.push_back(std::move(doc));
    }
    // The kept leading columns come first, in the movement's order, which is also how MontarLinhas
    // defined them.
    TVariantArray v;
    for (int i = 0; i < kColunasIniciais; ++i)
        if (Chave(ds.Fields(i)->FieldName())) v.push_back(ds.Fields(i)->Value());
    v.push_back(static_cast<int>(pos->second));
    v.insert(v.end(), {imposto, descr, ImpostoDeNumero(imposto).Slot, ds.Fields(base)->AsFloat(),
                       ds.Fields(base + 1)->AsFloat(), ds.Fields(base + 2)->AsFloat()});
    cdsLinhas->AppendRecord(v);
}

// The columns are added in the order accounting value, base, tax and line count.
// ImprimirTotalImpostos and ImprimirTotalPeriodo pass their own arrays in this order, with 0 for
// the count, so a change here must be repeated there.
void TfrWithheldTaxList::DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) {
    FColContabil = totais.Coluna("RValorContabil", linhas.Fields(ix_VALORCONTABIL));
    FColBase = totais.Coluna("RBaseCalculo", linhas.Fields(ix_BASECALCULO));
    FColImposto = totais.Coluna("RValorImposto", linhas.Fields(ix_VALOR));
    // Adds 1 per line and has no variable to print to. The by-document headings use it to learn
    // whether any line came before them.
    FColLinhas = totais.Coluna("", [] { return 1.0; }, "0");
    TField* estab = linhas.Fields(ix_CODIGOESTAB);
    TField* pessoa = linhas.Fields(ix_CODIGOPESSOA);
    if (FQuebra == 1) {
        totais.Grupo(
            "Filial", estab, [this] { CabecalhoFilial(false); },
            [this] {
                if (FModelo == 2 && !FTotalizarPessoa) ImprimirLinhaEmBranco();
            });
        totais.Grupo("Imposto", linhas.Fields(ix_IMPOSTO), [this] { ImprimirCabecalhoImposto(); },
                     [this] { ImprimirTotalImposto(); });
        // The person group opens for two separate reasons: to print the person's data before the
        // lines (model 1 with the data included) or a total after them. Each hook stays empty when
        // its reason does not hold.
        const bool registros = FModelo == 1 && FIncluirDadosPessoa;
        if (FTotalizarPessoa || registros)
            totais.Grupo("Pessoa", pessoa, registros ? TnTotalizador::TnGancho([this] {
                RepParam("RInfoPessoa", TextoPessoa());
                RepParam("RInscrFederal",
                         Vexfuncoes_u::FormatarInscrFederal(
                             static_cast<TnTipoInscrFederal>(StrToIntDef(Doc(ix_TIPOINSCR), 0) - 1),
                             Doc(ix_INSCRFEDERAL), true));
                RepParam("RInscrEstadual",
                         Vexfuncoes_u::FormatarInscricaoEstadual(Doc(ix_INSCRESTADUAL)));
                RepPrintSection(kBandaPessoa);
            })
                                                    : TnTotalizador::TnGancho{},
                         FTotalizarPessoa ? TnTotalizador::TnGancho([this] { ImprimirTotalPessoa(); })
                                          : TnTotalizador::TnGancho{});
    } else {
        // Each establishment's first heading follows the walk's last lines
        // after a blank line, and so does each document after the first.
        totais.Grupo(
            "Filial", estab, [this] { CabecalhoFilial(Totais()->TotalGeral(FColLinhas) > 0); },
            [this] { ImprimirTotalImpostos(); });
        // Total(0, ...) reads the establishment's group, so the count is zero at its first
        // document and no blank line is printed there. The returned level ties the accounting
        // value to the document: one of 5,000 with three taxes adds 5,000 to the totals, not
        // 15,000.
        const int documento = totais.Grupo(
            "Documento", linhas.Fields(ix_CHAVELCTOFIS), [this] { CabecalhoDocumento(Totais()->Total(0, FColLinhas) > 0); },
            [this] { ImprimirTotalDocumento(); });
        // A document's accounting value counts once, whatever taxes it holds.
        totais.UltimoDoGrupo(FColContabil, documento);
    }
}

// In model 2 nothing is printed per line; its output comes entirely from the group totals.
void TfrWithheldTaxList::ImprimirLinha() {
    if (FQuebra != 1) ImprimirLinhaDocumento();
    else if (FModelo == 1) ImprimirDetalhe();
}

void TfrWithheldTaxList::FimDaPassagem() {
    // A pass without lines prints no period total and does not end the page.
    if (cdsLinhas->IsEmpty()) return;
    ImprimirTotalPeriodo();
    RepEndOfPage(true);
}

// Removes rows left over when a run stops before ImprimirTotalPeriodo has emptied the table; the
// structure stays for the next run.
void TfrWithheldTaxList::LiberarListagem() {
    if (cdsTotal) cdsTotal->EmptyDataSet();
}

// ---- The walk

std::string TfrWithheldTaxList::TextoPessoa() const {
    return cdsLinhas->Fields(ix_CODIGOPESSOA)->AsString() + "  " + Doc(ix_NOMEPESSOA);
}

// Text of the current line's document, where coluna is a position in kColunasDocumento and not a
// dataset column. It needs cdsLinhas to stand on a line.
std::string TfrWithheldTaxList::Doc(int coluna) const {
    return FDocumentos[static_cast<std::size_t>(cdsLinhas->Fields(ix_DOCUMENTO)->AsInteger())]
                      [static_cast<std::size_t>(coluna)]
                          .AsString();
}

std::string TfrWithheldTaxList::Formatar(int coluna) const { return Valor(cdsLinhas->Fields(coluna)->AsFloat()); }

void TfrWithheldTaxList::ImprimirQuebra(const std::string& texto, int passo, const std::string& valorTotal) {
    Rep()->LabelByName("etiQuebra")->Left = PosicaoColuna(passo);
    RepParam("RQuebra", texto);
    // A caption shows no amount of a period total printed before it.
    RepParam("pValorTotal", valorTotal);
    RepPrintSection(kBandaQuebra);
}

void TfrWithheldTaxList::ImprimirLinhaEmBranco() {
    Rep()->LabelByName("etiQuebra")->Left = PosicaoColuna(0);
    RepParam("pValorTotal", "");
    LinhaEmBranco(kBandaQuebra, "RQuebra");
}

// Prints nothing when a single establishment is selected. Otherwise it moves curEstab to the
// current line's establishment, since the lines hold only its code.
void TfrWithheldTaxList::CabecalhoFilial(bool naoPrimeira) {
    if (!MultiplaSelecaoFilial()) return;
    if (naoPrimeira) ImprimirLinhaEmBranco();
    curEstab->FindKey({cdsLinhas->Fields(ix_CODIGOESTAB)->Value()});
    Rep()->LabelByName("etiQuebra")->Left = PosicaoColuna(0);
    RepParam("pValorTotal", "");
    ImprimirFilial(*curEstab, kBandaQuebra, "RQuebra", [this] { ImprimirLinhaEmBranco(); });
}

void TfrWithheldTaxList::ImprimirCabecalhoImposto() {
    FDescrImposto = cdsLinhas->Fields(ix_DESCRIMPOSTO)->AsString();
    // Model 2 without totals per person prints one line per tax and so needs no caption above it;
    // the bare tax name becomes the text of that line. The other cases print the caption and keep
    // both texts for the group's end.
    if (FModelo != 2 || FTotalizarPessoa) {
        FDescrQuebra = "Imposto: " + FDescrImposto;
        FDescrTotal = "*** Total " + FDescrQuebra;
        ImprimirQuebra(FDescrQuebra, 1);
    } else {
        FDescrTotal = FDescrImposto;
    }
}

void TfrWithheldTaxList::ImprimirDetalhe() {
    const TnClientDataSet& l = *cdsLinhas;
    RepParam("RChaveLctoFis", l.Fields(ix_CHAVELCTOFIS)->AsString());
    RepParam("RCodigoPessoa", FIncluirDadosPessoa ? std::string() : TextoPessoa());
    RepParam("RDataLctoFis", Doc(ix_DATALCTO));
    RepParam("RNumeroNF", Doc(ix_NUMERONF));
    RepParam("REspecieNF", Doc(ix_ESPECIENF));
    RepParam("RSerieNF", Doc(ix_SERIENF));
    RepParam("RValorContabil", Formatar(ix_VALORCONTABIL));
    RepParam("RBaseCalculo", Formatar(ix_BASECALCULO));
    RepParam("RAliquota", Formatar(ix_ALIQ));
    RepParam("RValorImposto", Formatar(ix_VALOR));
    RepPrintSection(kBandaDetalhe);
}

// In model 2 this is the person's only line, so it carries the name; in model 1 it closes the
// detail lines above it and carries a caption. Both use the detail band, to stand in the same
// columns.
void TfrWithheldTaxList::ImprimirTotalPessoa() {
    const std::string legenda =
        FModelo == 2 ? TextoPessoa() : FTipoMovimento == "A" ? "Total Fornecedor" : "Total Cliente";
    ImprimirLinhaTotal(Totais()->Totais(Totais()->Nivel()), legenda, 1, true);
}

void TfrWithheldTaxList::ImprimirTotalImposto() {
    const TnDoubleArray total = Totais()->Totais(Totais()->Nivel());
    if (FModelo == 1) {
        // Kept for the repetition at the end of the pass. FDescrQuebra already reads "Imposto:
        // IRRF", so the line there becomes "Total do Imposto: IRRF".
        cdsTotal->AppendRecord({total[static_cast<std::size_t>(FColContabil)], total[static_cast<std::size_t>(FColBase)],
                                total[static_cast<std::size_t>(FColImposto)], FDescrQuebra});
        ImprimirLinhaTotal(total, FDescrTotal, 1, false);
        ImprimirLinhaEmBranco();
    } else if (FModelo == 2) {
        ImprimirLinhaTotal(total, FDescrTotal, 1, false);
        if (FTotalizarPessoa) ImprimirLinhaEmBranco();
    }
}

void TfrWithheldTaxList::ImprimirLinhaTotal(const TnDoubleArray& total, const std::string& legenda, int passo,
                                       bool detalhe) {
    Rep()->LabelByName("etiTotal")->Left = PosicaoColuna(passo);
    RepParam("RTotal", legenda);
    // The variables keep their last values, so the detail fields are cleared first; otherwise a
    // total in the detail band would show the previous document's number and date. RCodigoPessoa
    // is cleared here too and therefore gets its legend only afterwards.
    for (const char* v : {"RChaveLctoFis", "RCodigoPessoa", "RDataLctoFis", "RNumeroNF", "REspecieNF", "RSerieNF",
                          "RAliquota"})
        RepParam(v, "");
    Totais()->Mostrar(*GetParams(), total);
    if (detalhe) {
        RepParam("RCodigoPessoa", legenda);
        RepPrintSection(kBandaDetalhe);
    } else {
        RepPrintSection(kBandaTotal);
    }
}

void TfrWithheldTaxList::CabecalhoDocumento(bool naoPrimeira) {
    const TnClientDataSet& l = *cdsLinhas;
    if (naoPrimeira) ImprimirLinhaEmBranco();
    // Asks for room for the column band before the heading is printed; when there is none, the
    // page is marked as ended.
    if (!Rep()->DelphiCanPrintSection(kBandaColunasDocumento)) Rep()->SetCSLIsPageEnd(true);
    const std::string sep = "   ";
    ImprimirQuebra("Nr. Lcto: " + l.Fields(ix_CHAVELCTOFIS)->AsString() + sep + "Data Lcto: " +
                       Doc(ix_DATALCTO) + sep + "Número: " + Doc(ix_NUMERONF) + sep +
                       "Espécie: " + Doc(ix_ESPECIENF) + sep + "Série: " +
                       Doc(ix_SERIENF) + sep + "Valor Contábil: " + Formatar(ix_VALORCONTABIL),
                   1);
    std::string pessoa = std::string(FTipoMovimento == "A" ? "Fornecedor: " : "Cliente: ") +
                         l.Fields(ix_CODIGOPESSOA)->AsString() + " " + Doc(ix_NOMEPESSOA);
    if (FIncluirDadosPessoa)
        pessoa += sep +
                  Vexfuncoes_u::FormatarInscrFederal(static_cast<TnTipoInscrFederal>(StrToIntDef(Doc(ix_TIPOINSCR), 0) - 1),
                                                     Doc(ix_INSCRFEDERAL), true) +
                  "   Inscr. Estadual: " + Vexfuncoes_u::FormatarInscricaoEstadual(Doc(ix_INSCRESTADUAL));
    ImprimirQuebra(pessoa, 1);
}

void TfrWithheldTaxList::ImprimirLinhaDocumento() {
    const TnClientDataSet& l = *cdsLinhas;
    const std::string descr = l.Fields(ix_DESCRIMPOSTO)->AsString();
    // Adds the line to its tax's total for the establishment; having the slot in the key keeps
    // each tax apart. The accounting value counts under every tax here: a document of 5,000 with
    // IRRF and PIS adds 5,000 to each of the two totals.
    FTotaisImposto->Somar({l.Fields(ix_CODIGOESTAB)->Value(), l.Fields(ix_SLOT)->Value()}, descr,
                          {l.Fields(ix_VALORCONTABIL)->AsFloat(), l.Fields(ix_BASECALCULO)->AsFloat(),
                           l.Fields(ix_VALOR)->AsFloat()});
    RepParam("RCodigoPessoa", descr);
    RepParam("RBaseCalculo", Formatar(ix_BASECALCULO));
    RepParam("RAliquota", Formatar(ix_ALIQ));
    RepParam("RValorImposto", Formatar(ix_VALOR));
    // The document's accounting value is in its heading.
    RepParam("RValorContabil", "");
    RepPrintSection(kBandaLinhaDocumento);
}

void TfrWithheldTaxList::ImprimirTotalDocumento() {
    Rep()->LabelByName("etqTotQuebra")->Left = PosicaoColuna(1);
    RepParam("RTotal", "*** Total Lançamento:");
    for (const char* v : {"RAliquota", "RBaseCalculo", "RValorContabil"}) RepParam(v, "");
    // Only the tax values are added up for a document; the base, rate and accounting value were
    // cleared above so that the last line's do not show.
    RepParam("RValorImposto", Valor(Totais()->Total(Totais()->Nivel(), FColImposto)));
    RepPrintSection(kBandaTotalDocumento);
}

// Runs when an establishment closes and prints only the totals whose key starts with its code. The
// code is read from the current line, so cdsLinhas must still stand on a line of that
// establishment.
void TfrWithheldTaxList::ImprimirTotalImpostos() {
    TnTotaisPorChave::TImpressao como;
    como.Titulo = [this] { RepPrintSection(kBandaTotaisImposto); };
    como.Linha = [this](const TnTotaisPorChave::TLinha& l) {
        RepParam("RAliquota", "");
        Totais()->Mostrar(*GetParams(), TnDoubleArray{l.Valores[0], l.Valores[1], l.Valores[2], 0});
        RepParam("RCodigoPessoa", "Total do " + l.Descricao);
        RepPrintSection(kBandaLinhaDocumento);
    };
    FTotaisImposto->Imprimir({cdsLinhas->Fields(ix_CODIGOESTAB)->Value()}, como);
}

void TfrWithheldTaxList::ImprimirTotalPeriodo() {
    const std::string texto = "Total do Período de " + DateToStr(FDataInicial) + " a " + DateToStr(FDataFinal);
    // The by-document listing shows a single amount, the tax total, through the caption band. The
    // by-tax listing goes on to fill all three value columns.
    if (FQuebra != 1) {
        ImprimirLinhaEmBranco();
        ImprimirQuebra(texto, 0, Valor(Totais()->TotalGeral(FColImposto)));
        return;
    }
    if (FModelo == 1) {
        Rep()->LabelByName("etiTotal")->Left = PosicaoColuna(1);
        for (cdsTotal->First(); !cdsTotal->Eof(); cdsTotal->Next()) {
            RepParam("RAliquota", "");
            Totais()->Mostrar(*GetParams(), TnDoubleArray{cdsTotal->FieldByName("VlrContabil")->AsFloat(),
                                                          cdsTotal->FieldByName("BsCalculo")->AsFloat(),
                                                          cdsTotal->FieldByName("ValorImposto")->AsFloat(), 0});
            RepParam("RTotal", "Total do " + cdsTotal->FieldByName("DescrImposto")->AsString());
            RepPrintSection(kBandaTotal);
        }
        // Emptied once printed, so that with both movements chosen the exits' total does not
        // repeat the taxes of the entries.
        cdsTotal->EmptyDataSet();
    }
    // TotaisGerais covers the whole pass, that is, all establishments of one movement; entries and
    // exits are not added together.
    ImprimirLinhaTotal(Totais()->TotaisGerais(), texto, 0, false);
}
