/*
 * Lists fiscal documents in chosen situations, entries and exits in separate passages. Iniciar
 * reads the parameters and builds the SQL once; the base class then drives the hooks for each
 * company: AntesDasPassagens loads its establishments, MaisUmaPassagem picks the side,
 * IniciarPassagem runs that side's query, and ImprimirLinha prints its rows until FimDaPassagem.
 * FListaEntradas tells the hooks which side is in course, and FDocumentos points at that side's
 * cursor. FExibirSituacaoDoc chooses between the bands with and without the situation column.
 */
#include "frCancelledFiscalDocs.h"

#include "Nfissfuncoes_u.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "Nutilinclusao.h"
#include "Nutilpessoa_u.h"
#include "SysUtils.h"
#include "TnCondicaoSql.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrCancelledFiscalDocs)

namespace {

// The column headings and the line each have a plain band and one with the situation; the two
// choices must agree or the columns shift. kBandaFilial serves both the establishment heading and
// the blank separator.
constexpr int kBandaColunas = 10, kBandaColunasSituacao = 11, kBandaLinha = 12, kBandaLinhaSituacao = 13,
              kBandaFilial = 14;

// The form's situations, taken when the run asks for none.
const char* const kSituacoesDoFormulario = "2;4;5";

// The caption of a situation in the title (plural) or on a line; another
// code has none.
std::string TituloSituacao(int codigo) {
    switch (codigo) {
        case 2: return "Cancelados";
        case 4: return "Denegado";
        case 5: return "Inutilizado";
        default: return "";
    }
}

// Only code 2 needs a singular of its own; the other captions are the same in the title and on a
// line.
std::string Situacao(int codigo) { return codigo == 2 ? "Cancelado" : TituloSituacao(codigo); }

// The document query of one side (ENT or SAI); the lists' conditions follow.
std::string SqlDocumentos(const std::string& s, const std::string& listas) {
    // The inner join yields one row per CFOP of a document, and a document with no CFOP row does
    // not appear. The key column carries the side in its name, so it is aliased to CHAVELCTOFIS to
    // let both sides share the same index list and field lookups.
    return " select L.CODIGOESTAB ,L.CHAVELCTOFIS" + s +
           " CHAVELCTOFIS ,L.CODIGOPESSOA ,L.NUMERONF ,L.ESPECIENF ,L.SERIENF ,L.SUBSERIENF ,L.DATALCTOFIS "
           ",L.CDSITUACAO ,C.CODIGOCFOP ,C.VALORCONTABILIMPOSTO from LCTOFIS" +
           s + " L inner join LCTOFIS" + s +
           "CFOP C on C.CODIGOEMPRESA = L.CODIGOEMPRESA and C.CODIGOESTAB = L.CODIGOESTAB and C.CHAVELCTOFIS" + s +
           " = L.CHAVELCTOFIS" + s +
           " where L.CODIGOEMPRESA = :CodigoEmpresa and L.DATALCTOFIS between :pDataInicial and :pDataFinal " +
           listas;
}

// An empty fragment stays empty, so an unrestricted list leaves no dangling "and" in the
// statement.
std::string E(const std::string& trecho) { return trecho.empty() ? trecho : " and " + trecho + " "; }

}  // namespace

// The three cursors belong to this class; FDocumentos only points into curEntrada or curSaida and
// is therefore lent, not owned.
TfrCancelledFiscalDocs::TfrCancelledFiscalDocs(TnrwReport* _ARep) : TnListagemFiliais(_ARep) {
    Passada().Possuir(curFilial);
    Passada().Possuir(curEntrada);
    Passada().Possuir(curSaida);
    Passada().Emprestar(FDocumentos);
}

// Declares the names this report uses from its definition. A parameter, band or variable added to
// the code below has to be added here too.
TnrwNomesUsados TfrCancelledFiscalDocs::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pDataInicial", "pDataFinal", "pOrdenar", "pTipoMovimento", "pTipoSituacaoDocumento",
                    "pCodigoEstab"};
    n.Bandas = {1, kBandaColunas, kBandaColunasSituacao, kBandaLinha, kBandaLinhaSituacao, kBandaFilial};
    n.Variaveis = {"RTipoSituacao", "RDescrMovimento", "RTipoPessoa", "RQuebra",   "RNrLcto",
                   "RPessoa",       "RDataLcto",       "RNumero",     "REspecie",  "RSerie",
                   "RSubSerie",     "RNatureza",       "RValorContabil", "RSituacaoDoc"};
    return n;
}

// ---- the run

void TfrCancelledFiscalDocs::LerParametros() {
    ConferirParametros();
    FDataInicial = ParamData("pDataInicial");
    FDataFinal = ParamData("pDataFinal");
    FOrdenar = ParamInteiro("pOrdenar", 0);
    const std::string movimento = RepParam("pTipoMovimento");
    // The movement text is searched for digits, so "1;2" turns on both sides. With neither digit
    // there is no passage, and the company lists nothing.
    FEntrada = ContainsText(movimento, "1");
    FSaida = ContainsText(movimento, "2");
}

// Turns the text into codes and a title: "2;5" gives "Cancelados/Inutilizado", while "2" gives
// "Cancelados". A code without a caption still takes its slash, so "2;3;5" reads
// "Cancelados//Inutilizado".
void TfrCancelledFiscalDocs::LerSituacoes() {
    std::string texto = Trim(RepParam("pTipoSituacaoDocumento"));
    if (texto.empty()) texto = kSituacoesDoFormulario;
    const TnStringArray itens = Nutil::StrToStrArray(texto, ";");
    FSituacoes.clear();
    std::string titulo;
    for (std::size_t i = 0; i < itens.size(); ++i) {
        // A text that is no integer ends the run with the conversion's error.
        FSituacoes.push_back(StrToInt(itens[i]));
        titulo += TituloSituacao(FSituacoes.back());
        if (i + 1 < itens.size()) titulo += "/";
    }
    RepParam("RTipoSituacao", titulo);
    // With one situation the title already says it, so the column is dropped. Entries are counted,
    // not distinct codes: "2;2" keeps the column.
    FExibirSituacaoDoc = itens.size() > 1;
}

void TfrCancelledFiscalDocs::Iniciar() {
    LerParametros();
    CriarCabecalho(TnOpcoesCabecalho{.Bandas = {8, 8}, .BandaColunas = -1, .Numero2 = 1, .Numero3 = 1});
    // Must run before MontarConsultas, which builds the condition from FSituacoes.
    LerSituacoes();
    MontarConsultas();
}

// The lists reach the statements only as bound numbers, after the company
// (and the dates).
void TfrCancelledFiscalDocs::MontarConsultas() {
    const auto estabs = Nutilinclusao::LerLista(Trim(RepParam("pCodigoEstab")));
    // The establishment filter is built twice because the two statements bind different values:
    // this one the company and the establishments, the document queries also the dates and
    // situations. Each TCondicao keeps the values for its own statement.
    provedores::TCondicao filial("pFilial");
    FSqlFilial = "select CODIGOESTAB, APELIDOESTAB, NOMEESTAB from ESTAB where CodigoEmpresa = :CodigoEmpresa" +
                 E(filial.Trecho("CODIGOESTAB", estabs));
    FValoresFilial = filial.Valores();
    // Every code asked for is a code, 0 too: the list syntax's "all" would
    // list the regular documents.
    provedores::TCondicao listas("pLista");
    // Situations go in before establishments, and Valores is taken once both are in. Entries and
    // exits share this text and these values, so a condition added here affects both sides.
    std::string condicoes = E(listas.Trecho("L.CDSITUACAO", Nutilinclusao::Codigos(FSituacoes)));
    condicoes += E(listas.Trecho("L.CODIGOESTAB", estabs));
    FValoresDocumentos = listas.Valores();
    FSqlEntrada = SqlDocumentos("ENT", condicoes);
    FSqlSaida = SqlDocumentos("SAI", condicoes);
}

bool TfrCancelledFiscalDocs::PaginaPorEmpresa() const { return !Rep()->SuppressPageEnd; }

void TfrCancelledFiscalDocs::AntesDasPassagens() {
    // Cleared per company, so that entries printed for the previous one do not force a page break
    // before this one's exits.
    FQuebrarPagina = false;
    FPrimeiraLinha = CursorPrincipal()->RecNo() == 1;
    FCodigoEmpresa = CursorPrincipal()->FieldByName("CODIGOEMPRESA")->AsInteger();
    Cabecalho()->Executar(FCodigoEmpresa);
    TVariantArray valores{FCodigoEmpresa};
    valores.insert(valores.end(), FValoresFilial.begin(), FValoresFilial.end());
    Nutildb::DestruirSQL(curFilial);
    curFilial = Nutildb::ExecutarSQL(FSqlFilial, valores);
    // CabecalhoFilial finds establishments with FindKey, which searches on this index.
    curFilial->SetIndexFieldNames("CODIGOESTAB");
    ixFIL_APELIDOESTAB = curFilial->FieldByName("APELIDOESTAB")->Index();
    ixFIL_NOMEESTAB = curFilial->FieldByName("NOMEESTAB")->Index();
}

// With both sides asked for, feitas 0 is the entries, 1 the exits, and 2 ends the company. With
// exits alone, feitas 0 is already the exits and 1 ends it.
bool TfrCancelledFiscalDocs::MaisUmaPassagem(int feitas) {
    const int passagens = (FEntrada ? 1 : 0) + (FSaida ? 1 : 0);
    if (feitas >= passagens) return false;
    FListaEntradas = FEntrada && feitas == 0;
    return true;
}

void TfrCancelledFiscalDocs::IniciarPassagem() {
    // A reference to the member, so the new cursor is stored in the class and outlives this call.
    TnClientDataSetPtr& ds = FListaEntradas ? curEntrada : curSaida;
    // The order follows the placeholders in SqlDocumentos: company, start date, end date, then the
    // list values.
    TVariantArray valores{FCodigoEmpresa, Variant::FromDate(FDataInicial), Variant::FromDate(FDataFinal)};
    valores.insert(valores.end(), FValoresDocumentos.begin(), FValoresDocumentos.end());
    Nutildb::DestruirSQL(ds);
    ds = Nutildb::ExecutarSQL(FListaEntradas ? FSqlEntrada : FSqlSaida, valores);
    // The key and the CFOP after the date keep one order on every database.
    ds->SetIndexFieldNames(FOrdenar == 1 ? "CODIGOESTAB;DATALCTOFIS;CHAVELCTOFIS;CODIGOCFOP"
                                         : "CODIGOESTAB;CHAVELCTOFIS;CODIGOCFOP");
    FDocumentos = ds.get();
    // Positions are looked up again for each query, so the line printing can read fields by index
    // instead of by name.
    for (auto [ix, nome] : {std::pair{&ix_CODIGOESTAB, "CODIGOESTAB"}, {&ix_CHAVELCTOFIS, "CHAVELCTOFIS"},
                            {&ix_CODIGOPESSOA, "CODIGOPESSOA"}, {&ix_NUMERONF, "NUMERONF"},
                            {&ix_ESPECIENF, "ESPECIENF"}, {&ix_SERIENF, "SERIENF"}, {&ix_SUBSERIENF, "SUBSERIENF"},
                            {&ix_DATALCTOFIS, "DATALCTOFIS"}, {&ix_CDSITUACAO, "CDSITUACAO"},
                            {&ix_CODIGOCFOP, "CODIGOCFOP"}, {&ix_VALORCONTABILIMPOSTO, "VALORCONTABILIMPOSTO"}})
        *ix = ds->FieldByName(nome)->Index();
    // An empty side leaves before the captions and the page break, so it causes no blank page.
    // FDocumentos is already set, and Linhas hands over the empty cursor.
    if (ds->IsEmpty()) return;
    RepParam("RDescrMovimento", FListaEntradas ? "Entradas" : "Saídas");
    RepParam("RTipoPessoa", FListaEntradas ? "Fornecedor" : "Cliente");
    if (FQuebrarPagina) RepEndOfPage(true);
}

// Each establishment opens under its heading.
void TfrCancelledFiscalDocs::DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) {
    // The group changes whenever CODIGOESTAB does, which works because both sort orders in
    // IniciarPassagem begin with that field; otherwise a heading would repeat.
    totais.Grupo("Filial", linhas.Fields(ix_CODIGOESTAB), [this] { CabecalhoFilial(); });
}

// Prints the heading band with an empty text, which makes a blank line of the same height.
void TfrCancelledFiscalDocs::Separador() {
    RepParam("RQuebra", "");
    RepPrintSection(kBandaFilial);
}

// An establishment missing from ESTAB is headed by its code alone.
void TfrCancelledFiscalDocs::CabecalhoFilial() {
    if (!FPrimeiraLinha) Separador();
    const TField* estab = FDocumentos->Fields(ix_CODIGOESTAB);
    const bool achou = curFilial->FindKey({estab->Value()});
    // Establishment 7 named "Loja Sul" with short name "Sul" is headed "0007  Loja Sul - Sul".
    // Without an ESTAB row the name parts are empty and the dash remains.
    RepParam("RQuebra", FormatFloat("0000", estab->AsFloat()) + "  " +
                            (achou ? curFilial->Fields(ixFIL_NOMEESTAB)->AsString() : "") + " - " +
                            (achou ? curFilial->Fields(ixFIL_APELIDOESTAB)->AsString() : ""));
    RepPrintSection(kBandaFilial);
    Separador();
}

// Prints one CFOP row, so a document with two CFOPs takes two lines, each with its own accounting
// value.
void TfrCancelledFiscalDocs::ImprimirLinha() {
    const TnClientDataSet& d = *FDocumentos;
    TnUtilPessoa& pessoas = *Nutilpessoa_u::ControlePessoa();
    const TField* pessoa = d.Fields(ix_CODIGOPESSOA);
    // The null test comes first so that a document without a person is not looked up. NOMEPESSOA
    // is read from the record this search has just found, hence only when achou is true; otherwise
    // the line shows "Desconhecido".
    const bool achou = !pessoa->IsNull() && pessoas.EncontrarPessoaPorCodigo(pessoa->AsLargeInt());
    RepParam("RNrLcto", d.Fields(ix_CHAVELCTOFIS)->AsString());
    RepParam("RPessoa",
             pessoa->AsString() + "  " + (achou ? pessoas.GetValorCampo("NOMEPESSOA").AsString() : "Desconhecido"));
    RepParam("RDataLcto", d.Fields(ix_DATALCTOFIS)->AsString());
    RepParam("RNumero", d.Fields(ix_NUMERONF)->AsString());
    RepParam("REspecie", d.Fields(ix_ESPECIENF)->AsString());
    RepParam("RSerie", d.Fields(ix_SERIENF)->AsString());
    RepParam("RSubSerie", d.Fields(ix_SUBSERIENF)->AsString());
    RepParam("RNatureza", Nfissfuncoes_u::FormatarCFOP(d.Fields(ix_CODIGOCFOP)->AsString()));
    RepParam("RValorContabil", FormatFloat("#,##0.00", d.Fields(ix_VALORCONTABILIMPOSTO)->AsFloat()));
    // Set on every line: an unknown code shows none rather than the line before's.
    RepParam("RSituacaoDoc", Situacao(d.Fields(ix_CDSITUACAO)->AsInteger()));
    RepPrintSection(FExibirSituacaoDoc ? kBandaLinhaSituacao : kBandaLinha);
}

void TfrCancelledFiscalDocs::FimDaPassagem() {
    // Records that entries were listed, so the exits passage of the same company opens on a new
    // page if it has rows.
    if (FListaEntradas && FDocumentos && !FDocumentos->IsEmpty()) FQuebrarPagina = true;
    // Drops the borrowed pointer; the cursor itself stays in its member until the next company's
    // passage replaces it.
    FDocumentos = nullptr;
}

void TfrCancelledFiscalDocs::CabecalhoDaPagina(TObject* Sender) {
    TnListagemFiliais::CabecalhoDaPagina(Sender);
    // The column headings follow the inherited page header on each page, using the same flag as
    // ImprimirLinha.
    RepPrintSection(FExibirSituacaoDoc ? kBandaColunasSituacao : kBandaColunas);
}
