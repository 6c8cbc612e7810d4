/*
 * Prints one row for each person with an entry in the establishment's date range, using bands and
 * profile values that it hands to TnLivro. For a period, one query fills curLctoPessoa and the
 * field pointers, then each row is copied into report parameters and printed. The graphic layout
 * also closes the table at every page end, which is why a row's room is checked before it prints.
 * FTeveEmitentes carries the query's outcome to AvisaNumeracao.
 */
#include "frIssuerList.h"

#include "AoSair.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "Vexfuncoes_u.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrIssuerList)

namespace {

// The distinct covers person columns only, so a person with several entries gives one row. Both
// dates of the between are included.
const char* const kSqlEmitentes =
    " select distinct L.CODIGOPESSOA ,P.NOMEPESSOA ,P.SIGLAESTADO ,P.INSCRFEDERAL ,P.INSCRESTAD ,P.TIPOINSCR "
    ",P.INSCRPROD ,P.PRODUTRURAL from LCTOFISENT L ,PESSOA P where L.CODIGOPESSOA = P.CODIGOPESSOA and "
    "L.CODIGOEMPRESA = :CodigoEmpresa and L.CODIGOESTAB = :CodigoEstab and L.DATALCTOFIS between :DataInicial "
    "and :DataFinal order by L.CODIGOPESSOA ";

// Section numbers as the report layout has them. The tests spell out the same numbers, so a full
// graphic page reads 1 8 9 10 12*68 11.
constexpr int kBandaTitulos = 8;
constexpr int kBandaColunas = 9;
constexpr int kBandaFimTitulos = 10;
constexpr int kBandaFechamento = 11;
constexpr int kBandaEmitente = 12;
constexpr int kBandaReservado = 13;

// The rules of the reserved page's rows, shorter there, and the column rules
// of the closing band, which the reserved page leaves out.
const char* const kLinhasReservado[] = {"Linha Vertical21", "Linha Vertical22", "Linha Vertical23", "Linha Vertical24"};
const char* const kColunasFechamento[] = {"Linha Vertical15", "Linha Vertical17", "Linha Vertical18",
                                          "Linha Vertical19"};

}  // namespace

TfrIssuerList::TfrIssuerList(TnrwReport* _ARep) : TnLivro(_ARep) {
    Perfil().TipoLivro = 1;
    Perfil().ValorCabecalho144 = false;
    Perfil().BandaTexto = kBandaReservado;
    Perfil().BandaFechamento = kBandaFechamento;
    Perfil().BandaTesteFim = kBandaFechamento;
    Perfil().EtiquetaTexto = "Etiqueta17";
    // The reserved page's rows take their text from the same variable that EscreverEmitente fills
    // with the issuer's name.
    Perfil().VariavelTexto = "pNomePessoa";
    Perfil().LegendaEmBranco = "     E S P A Ç O     R E S E R V A D O     ";
    Perfil().Diagonal.LinhasDepois = 22;
    Passada().Possuir(curLctoPessoa);
}

std::string TfrIssuerList::TextoConfirmacao() const {
    return "Deseja realmente atualizar a numeção dos livros e páginas no Controle dos Livros?";
}

void TfrIssuerList::NomesDoLivro(TnrwNomesUsados& n) const {
    // Appends, so names already in n stay. The bands and the variable set in Perfil() are not
    // repeated here.
    n.Bandas.insert(n.Bandas.end(), {kBandaTitulos, kBandaColunas, kBandaEmitente});
    n.Variaveis.insert(n.Variaveis.end(), {"pNomeEstab", "pInscrFed", "pInscrEstad", "pCodigoPessoa",
                                           "pSiglaEstadoPessoa", "pInscrEstadPessoa", "pInscrFederalPessoa"});
}

void TfrIssuerList::AntesEstabelecimento() {
    // Cleared so that the previous establishment's result cannot answer AvisaNumeracao before
    // ImprimirPeriodo has run its own query.
    FTeveEmitentes = false;
    EscreverDadosEstabelecimento(CdsEstab()->FieldByName("TipoInscr")->AsInteger() - 1);
}

// Must run before EscreverEmitente, which reads through the pointers set here. They are looked up
// again after each execution, so they belong to the dataset just read. The values are bound in the
// order of the placeholders in the SQL.
void TfrIssuerList::LerEmitentes() {
    TnClientDataSet* estab = CdsEstab();
    Nutildb::ExecutarOuAtualizar(curLctoPessoa, kSqlEmitentes,
                                 {estab->FieldByName("CodigoEmpresa")->AsInteger(),
                                  estab->FieldByName("CodigoEstab")->AsInteger(), Variant::FromDate(DataInicial()),
                                  Variant::FromDate(DataFinal())});
    fldPes_CodigoPessoa = curLctoPessoa->FieldByName("CODIGOPESSOA");
    fldPes_NomePessoa = curLctoPessoa->FieldByName("NOMEPESSOA");
    fldPes_SiglaEstado = curLctoPessoa->FieldByName("SIGLAESTADO");
    fldPes_InscrFederal = curLctoPessoa->FieldByName("INSCRFEDERAL");
    fldPes_InscrEstad = curLctoPessoa->FieldByName("INSCRESTAD");
    fldPes_TipoInscr = curLctoPessoa->FieldByName("TIPOINSCR");
    fldPes_InscrProd = curLctoPessoa->FieldByName("INSCRPROD");
    fldPes_ProdutRural = curLctoPessoa->FieldByName("PRODUTRURAL");
}

void TfrIssuerList::ImprimirPeriodo() {
    LerEmitentes();
    FTeveEmitentes = !curLctoPessoa->IsEmpty();
    if (!FTeveEmitentes) {
        // The page header and the column headers still print.
        RepPrintSection(TnrwReport::PageHeaderBand);
        return;
    }
    // The first row skips the room check, as there is no row above it whose table would need
    // closing.
    bool primeiro = true;
    for (curLctoPessoa->First(); !curLctoPessoa->Eof(); curLctoPessoa->Next()) {
        // The parameters are filled before a possible break; QuebrarAntesDoEmitente leaves them
        // alone, so they still hold this issuer when its row prints on the new page.
        EscreverEmitente();
        if (Grafico() && !primeiro) QuebrarAntesDoEmitente();
        RepPrintSection(kBandaEmitente);
        primeiro = false;
    }
    // The last row always has the closing band's room left.
    if (Grafico()) RepPrintSection(kBandaFechamento);
}

void TfrIssuerList::EscreverEmitente() {
    const std::string uf = fldPes_SiglaEstado->AsString();
    RepParam("pCodigoPessoa", fldPes_CodigoPessoa->AsString());
    RepParam("pNomePessoa", fldPes_NomePessoa->AsString());
    RepParam("pSiglaEstadoPessoa", uf);
    // A rural producer of RS is listed by its producer registration.
    const bool produtorRS = uf == "RS" && fldPes_ProdutRural->AsString() == "1";
    // In the test data, person 2 (RS, flag 1) shows 0291234567 instead of 0960001234, while person
    // 4 (SC, flag 1) keeps the state registration 251234567.
    RepParam("pInscrEstadPessoa",
             Vexfuncoes_u::FormatarInscricaoEstadual((produtorRS ? fldPes_InscrProd : fldPes_InscrEstad)->AsString()));
    // Type 4 overwrites the state set above and blanks the federal registration, so a person
    // stored with SP prints as EX. The state registration stays.
    if (fldPes_TipoInscr->AsInteger() == 4) {
        RepParam("pInscrFederalPessoa", "");
        RepParam("pSiglaEstadoPessoa", "EX");
    } else {
        RepParam("pInscrFederalPessoa", fldPes_InscrFederal->AsString());
    }
}

void TfrIssuerList::QuebrarAntesDoEmitente() {
    TnrwReport* rep = Rep();
    if (rep->SuppressPageEnd) return;
    // Needs room for the row and the closing band together; an exact fit stays on the page. The
    // test's 85 issuers split into 68 and 17 rows this way.
    if (rep->PrintTop() + rep->GetSections(kBandaEmitente)->Height() + rep->GetSections(kBandaFechamento)->Height() <=
        rep->PrintLimit())
        return;
    // The closing band goes out before the page end is set, so that it lands under the rows it
    // closes.
    RepPrintSection(kBandaFechamento);
    rep->SetCSLIsPageEnd(true);
    // The pending issuer is printed at the top of the next page by the caller.
}

void TfrIssuerList::ImprimirCabecalhoColunas() {
    RepPrintSection(kBandaTitulos);
    RepPrintSection(kBandaColunas);
    if (Grafico()) RepPrintSection(kBandaFimTitulos);
}

void TfrIssuerList::ImprimirPeriodoSemMovimentacao(bool branco) {
    if (!Grafico()) return ImprimirDiagonal(branco);
    TnrwReport* rep = Rep();
    // The height is added, so a negative value shortens the rules: 16 becomes 12 with -4, and 16
    // again with 4.
    const auto ajustar = [rep](double altura, bool colunas) {
        for (const char* nome : kLinhasReservado) rep->ShapeByName(nome)->Height += altura;
        for (const char* nome : kColunasFechamento) rep->ShapeByName(nome)->Visible = colunas;
    };
    // The column rules are shapes of the closing band only: hidden for the
    // page, they are hidden around that band.
    ajustar(-4, false);
    // Runs when the method is left, by an exception too, so later pages get their full rules back.
    // It has to stay a named variable that outlives ImprimirDiagonal.
    auto restaurar = AoSair([&] { ajustar(4, true); });
    ImprimirDiagonal(branco);
}
