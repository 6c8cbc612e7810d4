/*
 * Prints accounting rules row by row for each company of a run, under a title wherever the ficha
 * read from the row's classification changes. Iniciar turns the parameters into one SQL text and
 * its tail of marker values. Linhas then runs that text for the current company, and the grouping
 * of DefinirTotais decides when a title precedes a row. FImpCabecalho ties the printing methods
 * together: page headers and company starts set it, printed rows and titles clear it, and a title
 * reads it to decide on its spacing band.
 */
#include "frLalurAccountingRules.h"

#include "Nutil.h"
#include "Nutildb.h"
#include "Nutillalur_u.h"
#include "SysUtils.h"
#include "TnImpressorBlocos.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrLalurAccountingRules)

namespace {

constexpr int kBandaTitulo = 9;
constexpr int kBandaRegra = 10;
constexpr int kBandaEspaco = 11;
constexpr int kBandaSondaTitulo = 12;  // measured only
// This is a value of pFicha, not a ficha number, so it has no entry in TituloFicha.
constexpr int kTodasAsFichas = 1;
// Kind 10 lists both kinds of the ficha.
constexpr int kAmbos = 10;

// A row without a rule has no TIPO and ends in the default, so its kind column prints blank.
std::string TextoTipo(int tipo) {
    switch (tipo) {
        case 1: return "Total";
        case 2: return "Parcela não Dedutível";
        case 3: return "Atividades em Geral";
        case 4: return "Atividade Rural";
        case 5: return "Valor";
        default: return "";
    }
}

std::string TituloFicha(int ficha) {
    switch (ficha) {
        case 4: return "Ficha 04A - CUSTO DOS BENS E SERVIÇOS VENDIDOS";
        case 5: return "Ficha 05A - DESPESAS OPERACIONAIS";
        case 6: return "Ficha 06A - DEMONSTRAÇÃO DO RESULTADO";
        case 9: return "Ficha 09A - DEMONSTRAÇÃO DO LUCRO REAL";
        case 11: return "Ficha 11 - CÁLCULO DO IMPOSTO DE RENDA MENSAL POR ESTIMATIVA";
        case 12: return "Ficha 12A - CÁLCULO DO IMPOSTO DE RENDA SOBRE O LUCRO REAL";
        case 16: return "Ficha 16 - CÁLCULO DA CONTRIBUIÇÃO SOCIAL SOBRE O LUCRO LÍQUIDO MENSAL POR ESTIMATIVA";
        case 17: return "Ficha 17 - CÁLCULO DA CONTRIBUIÇÃO SOCIAL SOBRE O LUCRO LÍQUIDO";
        default: return "";
    }
}

// The kinds of amount the form offers for the ficha ("name=value").
std::vector<std::string> TiposDaFicha(const std::string& textoFicha, std::int64_t ficha) {
    // Fichas outside the two groups, such as 11, and an empty choice fall through to the single
    // kind 5.
    if (!textoFicha.empty()) {
        if (ficha == 4 || ficha == 5) return {"Ambos=10", "Total=1", "Parcela não Dedutível=2"};
        if (ficha == 6 || ficha == 9 || ficha == 17) return {"Ambos=10", "Atividades em Geral=3", "Atividade Rural=4"};
    }
    return {"Valor=5"};
}

}  // namespace

TfrLalurAccountingRules::TfrLalurAccountingRules(TnrwReport* _ARep) : TnListagem(_ARep) {
    Passada().Restaurar(FImpCabecalho);
    Passada().Possuir(FCabecalho);
    Passada().Possuir(cdsRegras);
}

void TfrLalurAccountingRules::DoParamChange(TObject*, TnpqParamItem* _AParam) {
    if (!_AParam || !SameText(_AParam->Name(), "pFicha")) return;
    TnpqPowerParam* p = GetParams();
    TnFraControle* ficha = p->EdFindFieldControl("pFicha");
    TnFraControle* tipo = p->EdFindFieldControl("pTipo");
    const std::string texto = ficha->GetAsString();
    // A reference into the field's definition: the list is changed in place, so it must be filled
    // before Refresh makes the control offer the new kinds.
    TStringList& lista = Nutil::PegarDefinicao(tipo->GetFieldValido()->Name()).Valores;
    lista.Clear();
    for (const std::string& l : TiposDaFicha(texto, texto.empty() ? 0 : ficha->GetAsInteger())) lista.Add(l);
    tipo->Refresh();
    // An empty ficha also counts as a single one here, so the kind stays enabled and required
    // until "1" is chosen.
    const bool umaFicha = texto != "1";
    p->EdEnabledField("pTipo", umaFicha);
    p->EdRequiredField("pTipo", umaFicha);
}

TnrwNomesUsados TfrLalurAccountingRules::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pAnoCalendarioLA", "pFicha", "pTipo", "pOcultar", "pImpressaoIndividual"};
    n.Bandas = {1, kBandaTitulo, kBandaRegra, kBandaEspaco, kBandaSondaTitulo};
    n.Variaveis = {"R1", "R2", "R3", "R4"};
    return n;
}

void TfrLalurAccountingRules::Iniciar() {
    // The layout version: the one of 2008 for the years before it, that of
    // 2009 from 2008 on.
    TDateTime ano = ParamData("pAnoCalendarioLA");
    // Without a year the date becomes 2008-01-01, which fails the test below and so selects the
    // 2009 layout.
    if (ano == 0) ano = EncodeDate(2008, 1, 1);
    if (YearOf(ano) < 2008) {
        FAnoCalendario = EncodeDate(2008, 1, 1);
        FVersaoValidador = "DIPJ2008v1.1";
    } else {
        // This is the COMPETENCIA key of the layout's order rows, not the year asked for: 2015
        // also looks up 2009-01-01.
        FAnoCalendario = EncodeDate(2009, 1, 1);
        FVersaoValidador = "DIPJ2009v2.0";
    }
    const int ficha = ParamInteiro("pFicha", 0);
    // With every ficha listed, a kind left over in pTipo is ignored: pFicha 1 with pTipo 2 still
    // lists kinds 1, 3 and 4.
    const int tipo = ficha == kTodasAsFichas ? 0 : ParamInteiro("pTipo", 0);
    const bool ocultar = ParamInteiro("pOcultar", 0) == 1;
    const bool individual = ParamInteiro("pImpressaoIndividual", 1) == 1;
    Ligar(Rep()->AfterSection, &TfrLalurAccountingRules::DoAfterSection);
    FCabecalho = std::make_unique<TnCabecalhoRelatorio>(
        Rep(), TnOpcoesCabecalho{.Individual = individual, .Opcao5 = true, .Bandas = {8, 8}, .BandaColunas = -1,
                                 .Numero2 = 0, .Numero3 = 0});

    // Operations without a rule are listed too unless they are hidden.
    FSql = std::string("select O.CODIGOOPERACAOFIS, O.DESCROPERACAOFIS, O.CLASSIFOPERACAOFIS, R.ORDEM, LR.TIPO, "
                       "LR.REGRAOPERACAOFIS from OPERACAOFIS O ") +
           (ocultar ? "join" : "left join") +
           " LALURREGRACTB LR on LR.CODIGOOPERACAOFIS = O.CODIGOOPERACAOFIS and LR.CODIGOEMPRESA = :pCodigoEmpresa "
           "join OPERACAOFISORDEM R on R.CODIGOOPERACAOFIS = O.CODIGOOPERACAOFIS and R.VERSAOVALIDADOR = :pValidador "
           "and R.COMPETENCIA = :pAnoCalendario "
           "where O.CODIGOOPERACAOFIS between :pCodigoInicial and :pCodigoFinal";
    // Both ends are inclusive. The range for all fichas is not the union of the single ones: code
    // 3680 is listed for ficha 17 alone but not here.
    if (ficha == kTodasAsFichas) FValores = {3000, 3669};
    else FValores = {Nutillalur_u::RetornaCodOpeFisConst(ficha, true), Nutillalur_u::RetornaCodOpeFisConst(ficha, false)};
    if (tipo != 0 && tipo != kAmbos) {
        FSql += " and LR.TIPO = :pTipo";
        // Must stay the last value, as :pTipo is the last marker in the text.
        FValores.push_back(tipo);
    }
    // Rows of one order number (the two kinds of an operation) in a fixed order.
    FSql += " order by R.ORDEM, O.CODIGOOPERACAOFIS, LR.TIPO";
}

void TfrLalurAccountingRules::Liberar() { Desligar(Rep()->AfterSection); }

TnClientDataSet* TfrLalurAccountingRules::Linhas() {
    // The values follow the order of the markers in FSql: company, version, date, first and last
    // code, then the kind if there is one.
    TVariantArray valores{CursorPrincipal()->FieldByName("CODIGOEMPRESA")->AsInteger(), FVersaoValidador,
                          Variant::FromDate(FAnoCalendario)};
    valores.insert(valores.end(), FValores.begin(), FValores.end());
    Nutildb::ExecutarOuAtualizar(cdsRegras, FSql, valores);
    return cdsRegras.get();
}

void TfrLalurAccountingRules::AntesDaPrimeiraLinha() {
    FCabecalho->Executar(CursorPrincipal()->FieldByName("CODIGOEMPRESA")->AsInteger());
    FImpCabecalho = true;
}

void TfrLalurAccountingRules::DefinirTotais(TnTotalizador& totais, TnClientDataSet&) {
    const int ficha = totais.Grupo(
        "ficha", [this] { return Variant(Ficha()); }, [this] { ImprimirTituloFicha(Ficha()); });
    // Keeps the group open from one company to the next, so the same ficha at the start of the
    // next company prints no second title.
    totais.Continuar(ficha);
}

int TfrLalurAccountingRules::Ficha() const {
    // From the second character up to the first blank ("F04A 01": 4).
    const std::string classif = cdsRegras->FieldByName("CLASSIFOPERACAOFIS")->AsString();
    // "F17 CSLL" has its blank at 3 and gives "17"; "F04A CUSTOS" gives "04A", cleaned to 4. A
    // text with nothing between its first character and the blank ends as 0, whose title is empty.
    const std::size_t branco = classif.find(' ');
    std::string numero;
    if (branco == std::string::npos) numero = classif.size() > 1 ? classif.substr(1) : "";
    else if (branco > 1) numero = classif.substr(1, branco - 1);
    return StrToIntDef(Nutil::LimparStrToInteger(numero, "0"), 0);
}

void TfrLalurAccountingRules::ImprimirLinha() {
    const TnClientDataSet& r = *cdsRegras;
    LimparColunas();
    const std::string ordem = r.FieldByName("ORDEM")->AsString();
    // Pads one digit only: "7" prints as "07", "12" stays as it is.
    RepParam("R1", ordem.size() == 1 ? "0" + ordem : ordem);
    RepParam("R2", r.FieldByName("DESCROPERACAOFIS")->AsString());
    RepParam("R3", TextoTipo(r.FieldByName("TIPO")->AsInteger()));
    RepParam("R4", r.FieldByName("REGRAOPERACAOFIS")->AsString());
    RepPrintSection(kBandaRegra);
    // From here on a title follows a row, so the next one gets its spacing band.
    FImpCabecalho = false;
}

// R1 is filled before the room is measured with the probe band. If the title moves to a new page,
// the flag is set and the spacing band is left out, so the title sits right under the page header.
void TfrLalurAccountingRules::ImprimirTituloFicha(int ficha) {
    LimparColunas();
    RepParam("R1", TituloFicha(ficha));
    // The title's page ends even when the writer holds page ends back.
    if (!TnImpressorBlocos::CaberOuTerminarPagina(*Rep(), {kBandaSondaTitulo, 1}, TnFimPagina::Agora, false))
        FImpCabecalho = true;
    if (!FImpCabecalho) RepPrintSection(kBandaEspaco);
    RepPrintSection(kBandaTitulo);
    FImpCabecalho = false;
}

void TfrLalurAccountingRules::LimparColunas() {
    // Rows and titles share R1, and a title fills nothing else, so the row columns are emptied
    // first.
    for (const char* v : {"R1", "R2", "R3", "R4"}) RepParam(v, "");
}

// Runs after any section, hence the filter on the page header. It uses FCabecalho, which Iniciar
// must have created before the first header prints.
void TfrLalurAccountingRules::DoAfterSection(TObject* Sender, int Section) {
    if (Section != TnrwReport::PageHeaderBand) return;
    FCabecalho->ImpressaoCabecalho(Sender);
    FImpCabecalho = true;
}
