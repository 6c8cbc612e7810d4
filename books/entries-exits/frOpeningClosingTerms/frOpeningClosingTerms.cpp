/*
 * Prints the opening and closing terms of a fiscal or accounting book, one pass per company and
 * establishment row. Imprimir turns the parameters into member flags, opens the sorted company
 * query, and for each row copies its fields, sets the book model and prints the terms asked for. A
 * term is built in a fixed order: text and header parameters first, then the data elements, then
 * the body with its signatures, since the bands show whatever the parameters hold when they are
 * printed. Members such as FDadosTermo, FDataInicial and FDescPaginas carry state between these
 * steps.
 */
#include "frOpeningClosingTerms.h"

#include "DateUtils.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "Nutilinclusao.h"
#include "Nutilipi_u.h"
#include "Nrwutilapp.h"
#include "SysUtils.h"
#include "TnClientDataSet.h"
#include "TnImpressorBlocos.h"
#include "Vexfuncoes_u.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrOpeningClosingTerms)

namespace {

// The data view joins its legends and values with this.
const char* const kSeparador = "/-#%*&-/";

// Data views looked up by name at run time: the first gives the running text of a term, the second
// its legends and values as one joined string.
const char* const kVisaoTexto = "ornVTextoTermo";
const char* const kVisaoDados = "ornVDadosTermo";

// Bands of the layout.
constexpr int kBandaCabecalhoTermo = 8;
constexpr int kBandaDado = 9;
constexpr int kBandaLocalData = 10;
constexpr int kBandaSocio = 11;
constexpr int kBandaContador = 12;
constexpr int kBandaPreenchimento = 13;  // graphic filler; text model: the blank-page marking
constexpr int kBandaFechamento = 14;
// CompletarPagina also uses this band as its measure of the room left on the page.
constexpr int kBandaMarcacao = 15;       // graphic blank-page marking

// Dotted leader put after a legend: one space and 101 pairs of dot and space, 203 characters in
// total.
std::string PegarPontilhado() {
    std::string s = " ";
    for (int i = 0; i < 101; ++i) s += ". ";
    return s;
}

// Element i (from 1) of the term's data, "" past its end.
std::string Elemento(const TnStringArray& dados, std::size_t i) {
    // Index 0 has to be refused before the subtraction, because i is unsigned and i - 1 would wrap
    // to a huge value.
    return i >= 1 && i <= dados.size() ? dados[i - 1] : std::string();
}

}  // namespace

std::string TfrOpeningClosingTerms::Versao() { return "[versao: 1.1.23.0]"; }

TfrOpeningClosingTerms::TfrOpeningClosingTerms(TnrwReport* _ARep) : TnRelatorio(_ARep) {
    // FFlag and FDescPaginas change while companies are printed, and Imprimir resets them only
    // when the company changes. The first company therefore depends on the values they hold when
    // the run starts.
    Passada().Possuir(FControleAssinatura);
    Passada().Possuir(curEmpresas);
    Passada().Restaurar(FFlag);
    Passada().Restaurar(FDescPaginas);
}

// Spaced-out title for book types 1 to 22; type 1 is the first entry, so the order of the table is
// part of the contract. Any other number gives an empty title.
std::string TfrOpeningClosingTerms::TituloEspacado(int tipoLivro) {
    static const char* const titulos[] = {
        "R E G I S T R O   D E   E N T R A D A S",
        "R E G I S T R O   D E   S A Í D A S",
        "R E G I S T R O   D O S   S E R V I Ç O S   P R E S T A D O S",
        "R E G I S T R O   D E   P R O D U Ç Ã O   E   E S T O Q U E",
        "A P U R A Ç Ã O   D O   I P I",
        "A P U R A Ç Ã O   D O   I C M  S",
        "R E S U M O   D E   C U P O N S   F I S C A I S",
        "R E G I S T R O   D O   I C M S   S I M P L I F I C A D O   D A   E P P  -  R S",
        "R E G I S T R O   S E R V I Ç O S   S I M P L I F I C A D O",
        "R E G I S T R O   E N T R A D A S   E   S A Í D A S",
        "D O   I N V E N T Á R I O",
        "R A Z Ã O",
        "D I Á R I O",
        "A P U R A Ç Ã O   D O   L A L U R",
        "R A Z Ã O   D U P L I C A T A S   A   R E C E B E R",
        "R A Z Ã O   D U P L I C A T A S   A   P A G A R",
        "R E G I S T R O   D U P L I C A T A S   A   R E C E B E R",
        "R E G I S T R O   D U P L I C A T A S   A   P A G A R",
        "L A L U R  I R P J",
        "L A L U R  C S L L",
        "R E G I S T R O  D E  S E R V I Ç O S  I S S  F L O R I A N Ó P O L I S",
        "R E G I S T R O  D E  S E R V I Ç O S  T O M A D O S",
    };
    return tipoLivro >= 1 && tipoLivro <= 22 ? titulos[tipoLivro - 1] : "";
}

// Turns the configured page word into a singular label with a capital: "FOLHAS" becomes "Folhas"
// and then "Folha". Every trailing s is removed, not just one, and empty input stays empty.
std::string TfrOpeningClosingTerms::FormatarDescrFolha(const std::string& texto) {
    if (texto.empty()) return "";
    std::string s = AnsiUpperCase(Copy(texto, 1, 1)) + AnsiLowerCase(Copy(texto, 2, Length(texto)));
    while (!s.empty() && (s.back() == 's' || s.back() == 'S')) s.pop_back();
    return s;
}

void TfrOpeningClosingTerms::Imprimir() {
    // The declared parameters (the period's order) before anything is read.
    ConferirParametros();
    TnpqPowerParam* p = GetParams();

    // ConfigurarCabecalhoTermo writes this parameter only for book types 3 and 9, so it starts out
    // blank for the others.
    RepParam("pAtivMuncipal", "");
    FCodigoCont = Trim(p->GetValues("pCodigoCont"));
    FModoGrafico = ParamInteiro("ReportFor", 0) == 1;
    // The parameter is inverted: 0 turns resizing on, and any other number turns it off.
    FRedimensionar = ParamInteiro("rRedimensionar", 0) == 0;
    p->SetValues("pModelo", "");
    // Values 1 and 2 both ask for partner signatures. FImpSocio keeps only that yes or no, while
    // PreencherParamsAssinatura hands on the number itself.
    const int assinSocio = StrToInt(p->GetValues("pAssinSocio"));
    FImpSocio = assinSocio == 1 || assinSocio == 2;
    FImpContador = StrToInt(p->GetValues("pAssinCont")) == 1;
    p->SetValues("pTituloDoLivro", TituloEspacado(ParamInteiro("pTipoLivro", 1)));

    AbrirEmpresas();
    // With no matching company nothing is printed, and neither the column positions nor the
    // signature control are set up.
    if (curEmpresas->IsEmpty()) return;

    LerPosicoes();
    // One signature control serves the whole run. It is built here because its parameters copy
    // FImpContador, FRedimensionar and FCodigoCont, which must already have been read.
    TRecParams params;
    PreencherParamsAssinatura(params);
    FControleAssinatura = std::make_unique<TnControleAssinaturas>(params);
    // The page word of the first company is read here; the loop below reads it again only when the
    // company code changes.
    LerDescrPaginas(curEmpresas->Fields(ixCodigoEmpresa)->AsInteger());
    Rep()->MsgConfigurar({"Mensagem"});

    const int total = curEmpresas->RecordCount();
    int k = 0;
    while (!curEmpresas->Eof()) {
        ++k;
        p->SetValues("pControleCustoEmpresa", IntToStr(curEmpresas->Fields(ixCodigoEmpresa)->AsInteger()));
        CopiarLinha();
        ConfigurarModelo();
        // pTermo selects the terms: 1 opening, 2 closing, 3 both with a page end between them. The
        // three reads use the fallbacks 1, 3 and 2, each of which meets its own test, so an unset
        // parameter behaves like 3.
        if (const int t = ParamInteiro("pTermo", 1); t == 1 || t == 3) ImprimirAbertura();
        if (ParamInteiro("pTermo", 3) == 3 && !Rep()->SuppressPageEnd) Rep()->SetCSLIsPageEnd(true);
        if (const int t = ParamInteiro("pTermo", 2); t == 2 || t == 3) ImprimirEncerramento();
        // Progress counts query rows, so a company with three establishments advances it three
        // times. A true result ends the run after the terms of the current row.
        if (Rep()->CSLShowProgress(k, total)) break;
        // Kept from before Next, to be compared with the row that follows.
        const int anterior = FCodigoEmpresa;
        curEmpresas->Next();
        if (!curEmpresas->Eof()) {
            const int empresa = curEmpresas->Fields(ixCodigoEmpresa)->AsInteger();
            if (empresa != anterior) {
                // Both values belong to a company. Without the reset, the new company would lose
                // its signature warning, and would inherit the page word of the previous one
                // whenever it has none of its own, because LerDescrPaginas leaves the field alone
                // on null.
                FFlag = false;
                FDescPaginas = "Folha";
                LerDescrPaginas(empresa);
            }
        }
        Rep()->SetCSLIsPageEnd(true);
    }
}

void TfrOpeningClosingTerms::AbrirEmpresas() {
    const std::string empresas = Trim(GetParams()->GetValues("pCodigoEmpresa"));
    const std::string estabs = Trim(GetParams()->GetValues("pCodigoEstab"));
    // The outer join keeps a company that has no establishment row; its F columns are then null.
    // The condition 0 = 0 gives the optional filters below a where clause to extend.
    std::string sql =
        "select E.CODIGOEMPRESA ,E.NOMEEMPRESA ,F.CODIGOESTAB ,F.DATAINICIOATIV ,F.INSCRMUNIC ,F.INSCRFEDERAL "
        ",F.TIPOINSCR ,F.INSCRESTAD ,F.CODIGOATIVMUNIC from EMPRESA E left outer join VESTABHISTORICOATUAL F on "
        "E.CODIGOEMPRESA = F.CODIGOEMPRESA where 0 = 0 ";
    // The lists are validated codes; anything else is refused with its message.
    if (!empresas.empty())
        sql += Nutilinclusao::FilterInterval("E.CODIGOEMPRESA", empresas, Nutilinclusao::tiNumero, true, 6) + "\r\n";
    // Filtering on an F column also drops the companies without an establishment, since a null
    // code matches no list.
    if (!estabs.empty())
        sql += Nutilinclusao::FilterInterval("F.CODIGOESTAB", estabs, Nutilinclusao::tiNumero, true, 6) + "\r\n";
    // Company, then establishment. Imprimir detects a new company by comparing neighbouring rows,
    // so the rows of one company must stay together.
    sql += "order by 1, 3";
    curEmpresas = Nutildb::ExecutarSQL(sql, {}, true, false, -1, "", nullptr, true);
    curEmpresas->First();
}

// Resolves the column positions once, so that reading a row needs no search by name. Must run
// after AbrirEmpresas and before the first use of an ix member.
void TfrOpeningClosingTerms::LerPosicoes() {
    ixCodigoEmpresa = curEmpresas->FieldByName("CODIGOEMPRESA")->Index();
    ixNomeEmpresa = curEmpresas->FieldByName("NOMEEMPRESA")->Index();
    ixCodigoEstab = curEmpresas->FieldByName("CODIGOESTAB")->Index();
    ixDataInicioAtiv = curEmpresas->FieldByName("DATAINICIOATIV")->Index();
    ixInscrMunic = curEmpresas->FieldByName("INSCRMUNIC")->Index();
    ixInscrFederal = curEmpresas->FieldByName("INSCRFEDERAL")->Index();
    ixTipoInscr = curEmpresas->FieldByName("TIPOINSCR")->Index();
    ixInscrEstad = curEmpresas->FieldByName("INSCRESTAD")->Index();
    ixCodigoAtivMunic = curEmpresas->FieldByName("CODIGOATIVMUNIC")->Index();
}

// Copies the current row into members, from which the printing methods take their company and
// establishment. Has to be called again after each Next, or the terms would repeat the previous
// row.
void TfrOpeningClosingTerms::CopiarLinha() {
    FCodigoEmpresa = curEmpresas->Fields(ixCodigoEmpresa)->AsInteger();
    FNomeEmpresa = curEmpresas->Fields(ixNomeEmpresa)->AsString();
    FCodigoEstab = curEmpresas->Fields(ixCodigoEstab)->AsInteger();
    // Stays a Variant so that ImprimirAbertura can tell a missing start date from a real one.
    FDataInicioAtiv = curEmpresas->Fields(ixDataInicioAtiv)->Value();
    FInscrMunicipal = curEmpresas->Fields(ixInscrMunic)->AsString();
    FInscrFed = curEmpresas->Fields(ixInscrFederal)->AsString();
    FTipoInscr = curEmpresas->Fields(ixTipoInscr)->AsInteger();
    FInscrEstad = curEmpresas->Fields(ixInscrEstad)->AsString();
    FCodigoAtivMunic = curEmpresas->Fields(ixCodigoAtivMunic)->AsString();
}

void TfrOpeningClosingTerms::LerDescrPaginas(int codigoEmpresa) {
    const Variant v = nDMSQLDataSet->PegarValorCampo("CFGEMPRESAORN", "DESCRFOLHALIVRO",
                                                     "CODIGOEMPRESA = " + Nutil::ValorParaSQL(Variant(codigoEmpresa)));
    // Null keeps the word already in FDescPaginas, which Imprimir has set to "Folha" when changing
    // company.
    if (!v.IsNull()) FDescPaginas = FormatarDescrFolha(v.AsString());
}

// Prepares what depends on the row before a term is printed. FDataInicial is set here, and both
// ImprimirAbertura and PegarNomeEstabCompleto rely on it.
void TfrOpeningClosingTerms::ConfigurarModelo() {
    TnpqPowerParam* p = GetParams();
    TnUtilIPI* ipi = Nutilipi_u::ControleIPI();
    // Company, establishment and start date go to the IPI control first, because GetApuraIPI is
    // asked further down on behalf of this row.
    ipi->SetCodigoEmpresa(FCodigoEmpresa);
    ipi->SetCodigoEstab(FCodigoEstab);
    FDataInicial = ParamDataExigida("pDataInicial");
    ipi->SetDataInicial(FDataInicial);
    // Book types without a branch below print no model, so the text must be blank rather than left
    // from an earlier row.
    p->SetValues("pModelo", "");
    const std::string tipo = p->GetValues("pTipoLivro");
    if (tipo == "1")
        p->SetValues("pModelo", StrToIntDef(p->GetValues("pModeloP1A"), 0) == 1 ? "M O D E L O    P 1"
                                                                                 : "M O D E L O    P 1 - A");
    else if (tipo == "2" || tipo == "23")
        p->SetValues("pModelo", ipi->GetApuraIPI() ? "M O D E L O    P 2" : "M O D E L O    P 2 - A");
    else if (tipo == "6")
        p->SetValues("pModelo", "M O D E L O    P 9");
}

void TfrOpeningClosingTerms::ImprimirAbertura() {
    TnpqPowerParam* p = GetParams();
    const std::string dataInicial = p->GetValues("pDataInicial");
    // The last argument tells the view which text to build: "1" for the opening term, "2" for the
    // closing term.
    p->SetValues("pTextoTermo", PegarTextoTermo(IntToStr(FCodigoEmpresa), Trim(dataInicial), Trim(p->GetValues("pDataFinal")),
                                                Trim(p->GetValues("pNumeroLivro")), Trim(p->GetValues("pNumeroFolha")), "1"));
    ConfigurarCabecalhoTermo(true, 1, true, true);
    FDadosTermo = Nutil::StrToStrArray(PegarDadosTermo(dataInicial, IntToStr(FCodigoEmpresa), IntToStr(FCodigoEstab)),
                                       kSeparador);
    // An establishment that opened after the start of the period dates its
    // opening term with its first day.
    TDateTime dataTermo = FDataInicial;
    // With a period starting on 1 January, an establishment that began on 15 March dates its term
    // 15 March, while one that began years earlier keeps 1 January. DateOf drops the time of day.
    if (!FDataInicioAtiv.IsNull() && FDataInicioAtiv.AsDate() > dataTermo) dataTermo = DateOf(FDataInicioAtiv.AsDate());
    ImprimirCorpoTermo(dataTermo, true);
    ImprimirVersoAbertura();
}

void TfrOpeningClosingTerms::ImprimirEncerramento() {
    TnpqPowerParam* p = GetParams();
    const std::string dataFinal = p->GetValues("pDataFinal");
    p->SetValues("pTextoTermo", PegarTextoTermo(IntToStr(FCodigoEmpresa), Trim(p->GetValues("pDataInicial")), Trim(dataFinal),
                                                Trim(p->GetValues("pNumeroLivro")), Trim(p->GetValues("pNumeroFolha")), "2"));
    // The page number passed as 0 is a placeholder: for a closing term the header method replaces
    // it with pNumeroFolha.
    ConfigurarCabecalhoTermo(false, 0, true, true);
    FDadosTermo =
        Nutil::StrToStrArray(PegarDadosTermo(dataFinal, IntToStr(FCodigoEmpresa), IntToStr(FCodigoEstab)), kSeparador);
    // The closing term takes the end of the period as it is, with no adjustment for the
    // establishment's own dates.
    ImprimirCorpoTermo(ParamDataExigida("pDataFinal"), false);
}

// Fills the header parameters and label visibility, so it must run before a band that shows them
// is printed. The opening term calls it for the front as page 1 and, when there is a back, again
// as page 2 with the labels hidden.
void TfrOpeningClosingTerms::ConfigurarCabecalhoTermo(bool abertura, int pagina, bool etiquetaVisivel,
                                                      bool mostrarLivro) {
    TnpqPowerParam* p = GetParams();
    if (abertura) {
        p->SetValues("pTipoTermo", "A B E R T U R A");
    } else {
        p->SetValues("pTipoTermo", "E N C E R R A M E N T O");
        pagina = StrToInt(Trim(p->GetValues("pNumeroFolha")));
    }
    // The kind of term reads "T E R M O   D E" + kind: both parts come and go together.
    Rep()->LabelByName("EtiquetaTipoTermo")->Visible = etiquetaVisivel;
    Rep()->LabelByName("EtiTermoDe")->Visible = etiquetaVisivel;
    // Book 7, page 1 and the word "Folha" give " Livro: 0007  Folha: 0001".
    if (mostrarLivro)
        p->SetValues("pLivro", " Livro: " + FormatFloat("0000", StrToInt(Trim(p->GetValues("pNumeroLivro")))) + "  " +
                                   FDescPaginas + ": " + FormatFloat("0000", pagina));
    else
        p->SetValues("pLivro", "");

    // When pexiste is empty the name and registration parameters below are left untouched.
    if (p->GetValues("pexiste").empty()) return;
    // The opening term shows the establishment's name as it stood at the start of the period; the
    // closing term shows the company name.
    p->SetValues("pCabecalho", abertura ? PegarNomeEstabCompleto() : FNomeEmpresa);
    std::string inscrFed;
    switch (FTipoInscr) {
        case 1: inscrFed = Vexfuncoes_u::FormatarInscrFederal(tifCPF, FInscrFed, FCodigoEmpresa, true); break;
        case 2: inscrFed = Vexfuncoes_u::FormatarInscrFederal(tifCNPJ, FInscrFed, FCodigoEmpresa, true); break;
        case 3: inscrFed = Vexfuncoes_u::FormatarInscrFederal(tifCEI, FInscrFed, FCodigoEmpresa, true); break;
        // No kind to mask it with: shown as it is on file.
        default: inscrFed = Nrwutilapp::FormatarInscrFed(FTipoInscr, FInscrFed, true); break;
    }
    p->SetValues("pInscrFed", inscrFed);
    const int tipoLivro = ParamInteiro("pTipoLivro", 1);
    // Books 3 and 9 show the municipal registration and activity. Book 21 shows the municipal
    // registration only if the state one is blank; the remaining books show the state
    // registration.
    if (tipoLivro == 3 || tipoLivro == 9) {
        RepParam("pInscrEstadMunicipal", "Inscrição Municipal: " + FInscrMunicipal);
        RepParam("pAtivMuncipal", FCodigoAtivMunic.empty() ? std::string() : "Atividade Municipal: " + FCodigoAtivMunic);
    } else if (tipoLivro == 21 && Trim(FInscrEstad).empty()) {
        RepParam("pInscrEstadMunicipal", "Inscrição Municipal: " + FInscrMunicipal);
    } else {
        RepParam("pInscrEstadMunicipal", "Inscrição Estadual: " + Vexfuncoes_u::FormatarInscricaoEstadual(FInscrEstad));
    }
}

// Reads the name from the latest history row dated no later than the start of the period: with
// rows from January and June and a start in March, the January name is used. The alias EH travels
// with the view name because the subquery refers back to it.
std::string TfrOpeningClosingTerms::PegarNomeEstabCompleto() {
    const TDateTime data = FDataInicial;
    const std::string where =
        "CODIGOEMPRESA = " + Nutil::ValorParaSQL(Variant(FCodigoEmpresa)) +
        " AND CODIGOESTAB  = " + Nutil::ValorParaSQL(Variant(FCodigoEstab)) +
        " AND EH.DATAHISTORICO = (SELECT MAX(EH2.DATAHISTORICO) FROM ESTABHISTORICO EH2 " +
        " WHERE EH2.CODIGOEMPRESA = EH.CODIGOEMPRESA " + " AND EH2.CODIGOESTAB = EH.CODIGOESTAB " +
        " AND EH2.DATAHISTORICO <= " + Nutil::ValorParaSQL(Variant::FromDate(data)) + ")";
    return nDMSQLDataSet->PegarValorCampo("VESTABHISTORICO EH", "EH.NOMEESTABCOMPLETO", where).AsString();
}

std::string TfrOpeningClosingTerms::PegarTextoTermo(const std::string& empresa, const std::string& inicio,
                                                    const std::string& fim, const std::string& livro,
                                                    const std::string& folhas, const std::string& tipo) {
    TnrwServicoVisoes* visoes = Rep()->ServicoVisoes();
    // The view receives its values by position, in an order that differs from this method's own
    // parameters: book, pages, company, start, end, kind.
    const std::string texto =
        visoes->ExecutarVisao(visoes->PegarIndiceVisao(kVisaoTexto), nullptr, {livro, folhas, empresa, inicio, fim, tipo});
    return Nrwutilapp::PorEspacosEntrePalavras(texto);
}

std::string TfrOpeningClosingTerms::PegarDadosTermo(const std::string& data, const std::string& empresa,
                                                    const std::string& estab) {
    // The end of the fiscal year takes precedence; the end of the period stands in when it is
    // blank.
    std::string encerramento = GetParams()->GetValues("pDataEncExercSocial");
    if (Trim(encerramento).empty()) encerramento = GetParams()->GetValues("pDataFinal");
    TnrwServicoVisoes* visoes = Rep()->ServicoVisoes();
    return visoes->ExecutarVisao(visoes->PegarIndiceVisao(kVisaoDados), nullptr, {empresa, estab, data, encerramento});
}

// Prints one term from FDadosTermo, which alternates legend and value. The caller must have filled
// that list, the term text and the header beforehand.
void TfrOpeningClosingTerms::ImprimirCorpoTermo(TDateTime dataTermo, bool abertura) {
    TnpqPowerParam* p = GetParams();
    RepPrintSection(kBandaCabecalhoTermo);
    // The opening term leaves out the last element, the closing term the
    // last two.
    const std::size_t n = FDadosTermo.size();
    // The size checks keep the unsigned subtraction from wrapping on a short list. With 17
    // elements the opening term covers indexes 0 to 15 and prints eight pairs; the closing term
    // covers 0 to 14 and prints seven, because the legend at 14 is not followed by its value.
    const std::size_t fim = abertura ? (n >= 1 ? n - 1 : 0) : (n >= 2 ? n - 2 : 0);
    for (std::size_t i = 0; i < fim; ++i) {
        const std::string& item = FDadosTermo[i];
        // Even indexes hold legends and odd ones values. A legend only sets its parameter; the
        // band is printed with the value, which puts both on one line.
        if (i % 2 == 0) {
            std::string legenda = item;
            if (item == "OAB" || item == "Junta Comercial")
                legenda = "Registrado na " + item;
            else if (item == "Cartório")
                legenda = "Registrado no " + item;
            p->SetValues("pLegenda", legenda + PegarPontilhado());
        } else {
            p->SetValues("pTexto", item);
            RepPrintSection(kBandaDado);
        }
    }
    if (n == 0) {
        // No data: an empty date line rather than the last value printed.
        p->SetValues("pTexto", "");
    } else {
        // Place (state), date.
        p->SetValues("pTexto", Elemento(FDadosTermo, 8) + " (" + Elemento(FDadosTermo, 14) + "), " +
                                   FormatDateTime(" d \"de\" mmmm \"de\" yyyy", dataTermo));
    }
    RepPrintSection(kBandaLocalData);
    if (FImpSocio || FImpContador) ImprimirAssinaturasEmpresa();
    if (FModoGrafico) CompletarPagina();
}

// Graphic model: fills the page down to its closing band.
void TfrOpeningClosingTerms::CompletarPagina() {
    // A filler without height would never fill anything.
    if (Rep()->AlturaBanda(kBandaPreenchimento) > 0)
        while (Rep()->DelphiCanPrintSection(kBandaMarcacao)) RepPrintSection(kBandaPreenchimento);
    // Printed even when the filler has no height. The filling stops once the marking band no
    // longer fits, so the space left at that point is smaller than that band.
    RepPrintSection(kBandaFechamento);
}

// Relies on FImpContador, FRedimensionar and FCodigoCont already being set by Imprimir. The result
// serves both terms, so the opening term's signatures also work with the end date of the period.
void TfrOpeningClosingTerms::PreencherParamsAssinatura(TRecParams& params) {
    TnpqPowerParam* p = GetParams();
    params.Rep = Rep();
    params.BandaSocio = kBandaSocio;
    params.BandaContador = kBandaContador;
    params.BandaAuxiliar = kBandaFechamento;
    params.AssinSocio = StrToInt(p->GetValues("pAssinSocio"));
    params.ImpContador = FImpContador;
    params.Data = ParamData("pDataFinal");
    params.Redimensionar = FRedimensionar;
    params.CodigoCont = FCodigoCont;
    params.Flag = false;
    params.TipoAssinaturaContador = 1;
    params.TipoAssinaturaSocio = 1;
}

void TfrOpeningClosingTerms::ImprimirAssinaturasEmpresa() {
    FControleAssinatura->ImprimirAssinaturas(FCodigoEmpresa);
    // Read after printing, so that it reflects the signatures just handled for this company.
    const std::string msg = FControleAssinatura->Msg();
    // One warning per company, however many terms and establishments it has.
    if (!msg.empty() && !FFlag) {
        Rep()->MsgMensagem(1, "Empresa: " + FormatFloat("0000", FCodigoEmpresa) + " " + FNomeEmpresa + " - " + msg);
        FFlag = true;
    }
}

// Adds the back page of the opening term if the book control record for this company,
// establishment and book type has FRENTEVERSO equal to 1. A missing record counts as 0 and adds
// nothing.
void TfrOpeningClosingTerms::ImprimirVersoAbertura() {
    const std::string where = " CODIGOEMPRESA = " + Nutil::ValorParaSQL(Variant(FCodigoEmpresa)) + " and " +
                              " CODIGOESTAB = " + Nutil::ValorParaSQL(Variant(FCodigoEstab)) + " and " +
                              " TIPOLIVRO = " + Nutil::ValorParaSQL(Variant(ParamInteiro("pTipoLivro", 1)));
    if (Vexfuncoes_u::VarToIntDef(nDMSQLDataSet->PegarValorCampo("CONTROLELIVRO", "FRENTEVERSO", where), 0) != 1)
        return;
    // Closes the front page before the header parameters change to those of the back.
    if (!Rep()->SuppressPageEnd) Rep()->SetCSLIsPageEnd(true);
    const int numeracao =
        Vexfuncoes_u::VarToIntDef(nDMSQLDataSet->PegarValorCampo("CONTROLELIVRO", "TIPOIMPNUMERACAO", where), 0);
    // Page 2, without the kind-of-term labels. Book and page number appear when TIPOIMPNUMERACAO
    // is 0, which is also the result when there is no record.
    ConfigurarCabecalhoTermo(true, 2, false, numeracao == 0);
    // The back of the sheet is a page of its own, with its header, even when
    // nothing else goes on it.
    if (!Rep()->PaginaAberta()) RepPrintSection(TnrwReport::PageHeaderBand);
    if (ParamLigado("pImpMov")) ImprimirPeriodoSemMovimentacao();
}

// Marks a blank page with a falling diagonal of asterisks, a centred message and a second diagonal
// below it. The band count is the same when IsDrawNormal is false, but the text stays empty, so
// the marking takes up its space without being drawn.
void TfrOpeningClosingTerms::ImprimirPeriodoSemMovimentacao() {
    // The band differs by model: the graphic one has a marking band of its own, while the text one
    // uses the band that serves as filler in the graphic model.
    const int banda = FModoGrafico ? kBandaMarcacao : kBandaPreenchimento;
    const bool paisagem = Rep()->Orientation() == 1;
    const int linhas = paisagem ? 15 : 24;
    const int passo = paisagem ? 5 : 3;
    const int deslocamento = paisagem ? 10 : 15;
    const int passoInferior = paisagem ? 4 : 3;
    TnpqPowerParam* p = GetParams();

    RepParam("pDescricao", "");
    for (int i = 1; i <= linhas; ++i) {
        // The indent grows by one step per line: 3, 6 and so on to 72 over 24 portrait lines, or 5
        // to 75 over 15 landscape lines.
        if (IsDrawNormal()) RepParam("pDescricao", StringOfChar(' ', i * passo) + "**");
        RepPrintSection(banda);
    }
    TnpqLabel* etiqueta = Rep()->LabelByName("EtiSemMovimento");
    if (IsDrawNormal()) {
        etiqueta->Alignment = 2;
        etiqueta->Font.Size = 12;
        etiqueta->Font.Bold = true;
        RepParam("pDescricao", "            E M     B R A N C O            ");
    }
    // Measured now, because the loop below overwrites pDescricao. The length shifts the lower
    // diagonal to the right of the message.
    const int l = Length(p->GetValues("pDescricao"));
    RepPrintSection(banda);
    // The same label draws the lower diagonal, so it goes back to plain left-aligned 8 point
    // before the next line is printed. These are fixed values; the earlier settings are not saved.
    etiqueta->Alignment = 0;
    etiqueta->Font.Bold = false;
    etiqueta->Font.Italic = false;
    etiqueta->Font.Underline = false;
    etiqueta->Font.Size = 8;
    for (int j = 1; j <= linhas; ++j) {
        // In portrait the first line is indented (1 + 15 + l) * 3 = 48 + 3 * l spaces, and each
        // further line adds 3. Landscape starts at (1 + 10 + l) * 4 and adds 4.
        if (IsDrawNormal()) RepParam("pDescricao", StringOfChar(' ', (j + deslocamento + l) * passoInferior) + "**");
        TnImpressorBlocos::ImprimirSeCouber(*Rep(), banda);
    }
    // The filler of the graphic model shows the same variable.
    RepParam("pDescricao", "");
    if (FModoGrafico) CompletarPagina();
}
