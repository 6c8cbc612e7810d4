/*
 * Lists, month by month, the service revenue of the establishments of one municipality, with the
 * tax due, the rate and the Simples option of each. Iniciar reads the parameters and loads the
 * postings, the assessed totals and the accounting office before a row is handled. DefinirTotais
 * then ties the printing to groups of month, company and establishment: a group's start gathers
 * what its line needs, and its end prints. This relies on the main query's order matching the
 * groups, and on FMes, set when a month starts and read by the establishment lines inside it.
 */
#include "frMonthlyServicesRendered.h"

#include "DateUtils.h"
#include "Nutil.h"
#include "SysUtils.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrMonthlyServicesRendered)

namespace {

constexpr int kBandaLinha = 9;
constexpr int kBandaTotalMes = 10;
constexpr int kBandaLocalData = 11;

// The municipality the declaration is made to, as its code is stored.
const char* const kCodigoRaisMunicipio = "4105409";
// The trailing comma and space are part of the text, because the date is appended directly to it.
const char* const kLocal = "Chopinzinho, ";
constexpr int kOperacaoISSRecolher = 458;
const char* const kFormato = "#,##0.00";

std::string Valor(double v) { return FormatFloat(kFormato, v); }

// One list serves two uses: NomesDaDefinicao declares these names and LimparCamposLinha blanks
// them before a line. A variable added to the line belongs here, or its old value could stay for
// the next establishment.
const char* const kVariaveisLinha[] = {"pNome",      "pReceitaTributavel", "pReceitaISSRetido", "pReceitaForaMunicipio",
                                       "pAliquota", "pISSRecolher",       "pOpcaoPeloSimples"};

}  // namespace

// The two helpers, which Iniciar creates with make_unique, are handed over as owned, while the
// datasets that come from Consultar are only lent. A new member has to be registered on the
// matching side.
TfrMonthlyServicesRendered::TfrMonthlyServicesRendered(TnrwReport* _ARep) : TnListagem(_ARep) {
    Passada().Possuir(FUtilISSQN);
    Passada().Possuir(FUtilSimples);
    Passada().Emprestar(FCDSValorTotalISSQN);
    Passada().Emprestar(FCDSEscritorio);
    Passada().Emprestar(FCDSLctoFisSaiCFOP);
}

// The cursor can outlive this object, so its earlier handler is put back. That happens only while
// the handler is still this object's own; one that somebody else has installed since is left
// alone.
TfrMonthlyServicesRendered::~TfrMonthlyServicesRendered() {
    if (FCursorConfigurado && FCursorConfigurado->BeforeOpen.Data() == this)
        FCursorConfigurado->BeforeOpen = FBeforeOpenAnterior;
}

void TfrMonthlyServicesRendered::DepoisConfigurar(TWinControl* _AParent) {
    TnListagem::DepoisConfigurar(_AParent);
    TnClientDataSet* cursor = CdsEstab();
    // A second call must stop here. Otherwise the handler saved as the earlier one would be this
    // object's own, and the destructor would put back a pointer to an object being destroyed.
    if (cursor->BeforeOpen.Data() == this) return;
    FCursorConfigurado = cursor;
    FBeforeOpenAnterior = cursor->BeforeOpen;
    cursor->BeforeOpen = TNotifyEvent(this, &TfrMonthlyServicesRendered::DoBeforeOpen);
}

TnrwNomesUsados TfrMonthlyServicesRendered::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pDataInicial", "pDataFinal", "pEscritorio"};
    n.Bandas = {1, kBandaLinha, kBandaTotalMes, kBandaLocalData};
    n.Variaveis = {"pEscritorioNome", "pEscritorioEndereco", "pEscritorioFone", "pEscritorioEmail", "pMesAno",
                   "pTotalReceitaTributavel", "pTotalReceitaISSRetido", "pTotalReceitaForaMunicipio",
                   "pTotalISSRecolher", "pContadorNome", "pData"};
    n.Variaveis.insert(n.Variaveis.end(), std::begin(kVariaveisLinha), std::end(kVariaveisLinha));
    return n;
}

// The order matters: the dates must be known before the queries that filter by them. With no
// postings the rest is skipped, so the office, the totals and the helpers stay unset; the code
// that uses them runs from the groups of posting rows.
void TfrMonthlyServicesRendered::Iniciar() {
    CarregarParametros();
    CarregarCDSLctoFisSaiCPOP();
    if (FCDSLctoFisSaiCFOP->IsEmpty()) return;
    CarregarCDSValorTotalISSQN();
    CarregarCDSEscritorio();
    FUtilISSQN = std::make_unique<TnUtilISSQN>();
    FUtilSimples = std::make_unique<TnUtilSSimplesFederal>();
}

void TfrMonthlyServicesRendered::CarregarParametros() {
    // Blank: no bound; a text that is no date stops the run.
    const auto data = [this](const char* nome) {
        // Zero stands for "no bound", and CriarFiltroDatas leaves out the condition for it. Only a
        // text that is not blank reaches the strict conversion.
        return Trim(RepParam(nome)).empty() ? TDateTime(0) : ParamDataExigida(nome);
    };
    FDataInicial = data("pDataInicial");
    FDataFinal = data("pDataFinal");
}

// Appends to Filtro and pushes one value for each marker written, start before end, so text and
// values stay in step. From 10/01/2025 to 15/03/2025 it gives >= 10/01/2025 and < 01/04/2025: the
// start is kept to the day, the end is widened to its month. The strict comparison also takes in a
// posting with a time on 31/03.
void TfrMonthlyServicesRendered::CriarFiltroDatas(std::string& Filtro, const std::string& Campo, bool ComAnd,
                                                  TVariantArray& valores) const {
    std::string filtro;
    if (FDataInicial != 0) {
        filtro = Campo + " >= :pDataInicial";
        valores.push_back(Variant::FromDate(FDataInicial));
    }
    if (FDataFinal != 0) {
        // The whole month of the last day asked, and nothing after it.
        filtro += (filtro.empty() ? "" : " AND ") + Campo + " < :pDataFinal";
        valores.push_back(Variant::FromDate(IncMonth(StartOfTheMonth(FDataFinal), 1)));
    }
    // The AND is added only when a condition was written; with both dates blank the caller's SQL
    // stays as it was.
    if (ComAnd && !filtro.empty()) filtro = " AND " + filtro;
    Filtro += filtro;
}

void TfrMonthlyServicesRendered::CarregarCDSLctoFisSaiCPOP() {
    // The municipality's establishments lead the join (a cross join keeps
    // them outer): their postings are found by their own keys. Each posting's
    // ISS rows are summed first, so its withheld base counts once; then a
    // row for each month, establishment and customer, the customer's
    // municipality read once for it.
    TVariantArray valores = {kCodigoRaisMunicipio};
    // P has one row for each posting, so a withheld row joins it once. Postings rows of 600 and
    // 400 with a withheld base of 1000 give 1000 and 1000; joined before summing, the base would
    // come to 2000. The smallest date of each month, establishment and customer stands for the
    // group.
    std::string sql =
        "SELECT X.DATALCTOFIS, E.CODIGOEMPRESA, E.NOMEEMPRESA, ES.CODIGOESTAB, ES.APELIDOESTAB, "
        "MPL.CODIGORAIS CODIGORAISMUNICPESSOA, X.VALORCONTABILIMPOSTO, X.BASECALCULOISSQN FROM ("
        "SELECT P.CODIGOEMPRESA, P.CODIGOESTAB, L.CODIGOPESSOA, EXTRACT(YEAR FROM L.DATALCTOFIS) ANO, "
        "EXTRACT(MONTH FROM L.DATALCTOFIS) MES, MIN(L.DATALCTOFIS) DATALCTOFIS, "
        "SUM(P.VALORCONTABILIMPOSTO) VALORCONTABILIMPOSTO, SUM(LR.BASECALCULOISSQN) BASECALCULOISSQN FROM ("
        "SELECT LC.CODIGOEMPRESA, LC.CODIGOESTAB, LC.CHAVELCTOFISSAI, SUM(LC.VALORCONTABILIMPOSTO) VALORCONTABILIMPOSTO "
        "FROM MUNICIPIO M JOIN ESTAB ES ON ES.SIGLAESTADO = M.SIGLAESTADO AND ES.CODIGOMUNIC = M.CODIGOMUNIC "
        "CROSS JOIN LCTOFISSAICFOP LC WHERE LC.CODIGOEMPRESA = ES.CODIGOEMPRESA AND LC.CODIGOESTAB = ES.CODIGOESTAB "
        "AND M.CODIGORAIS = :pMunicipio AND (LC.TIPOIMPOSTO = 2 OR LC.TIPOIMPOSTO = 3)";
    // The rows carry their document's date: the same bounds on them use the index.
    CriarFiltroDatas(sql, "LC.DATALCTOFIS", true, valores);
    sql += " GROUP BY LC.CODIGOEMPRESA, LC.CODIGOESTAB, LC.CHAVELCTOFISSAI) P "
           "JOIN LCTOFISSAI L ON L.CODIGOEMPRESA = P.CODIGOEMPRESA AND L.CHAVELCTOFISSAI = P.CHAVELCTOFISSAI";
    // The second use of the filter writes the same marker names into the SQL, and their values are
    // already in valores. These copies are thrown away so that a marker is not given two values.
    TVariantArray repetidos;  // the same markers, bound once
    CriarFiltroDatas(sql, "L.DATALCTOFIS", true, repetidos);
    // The left join keeps postings without a withheld row. The final order must start with year,
    // month, company and establishment, as the groups of DefinirTotais do; otherwise a group would
    // end and start again, printing its line or month total more than once.
    sql += " LEFT JOIN LCTOFISSAIRETIDO LR ON LR.CODIGOEMPRESA = L.CODIGOEMPRESA "
           "AND LR.CHAVELCTOFISSAI = L.CHAVELCTOFISSAI AND LR.CODIGOESTAB = L.CODIGOESTAB "
           "GROUP BY P.CODIGOEMPRESA, P.CODIGOESTAB, L.CODIGOPESSOA, EXTRACT(YEAR FROM L.DATALCTOFIS), "
           "EXTRACT(MONTH FROM L.DATALCTOFIS)) X "
           "JOIN ESTAB ES ON ES.CODIGOEMPRESA = X.CODIGOEMPRESA AND ES.CODIGOESTAB = X.CODIGOESTAB "
           "JOIN EMPRESA E ON E.CODIGOEMPRESA = ES.CODIGOEMPRESA "
           "JOIN PESSOA PL ON PL.CODIGOPESSOA = X.CODIGOPESSOA "
           "JOIN MUNICIPIO MPL ON MPL.SIGLAESTADO = PL.SIGLAESTADO AND MPL.CODIGOMUNIC = PL.CODIGOMUNIC "
           "ORDER BY X.ANO, X.MES, E.CODIGOEMPRESA, ES.CODIGOESTAB, X.DATALCTOFIS";
    FCDSLctoFisSaiCFOP = Consultar(sql, valores);
    TnClientDataSet& ds = *FCDSLctoFisSaiCFOP;
    // The field pointers belong to this dataset, so they have to be fetched again whenever the
    // query is run again.
    ixLctoFisSaiCfopDATALCTOFIS = ds.FieldByName("DATALCTOFIS");
    ixLctoFisSaiCfopCODIGOEMPRESA = ds.FieldByName("CODIGOEMPRESA");
    ixLctoFisSaiCfopNOMEEMPRESA = ds.FieldByName("NOMEEMPRESA");
    ixLctoFisSaiCfopCODIGOESTAB = ds.FieldByName("CODIGOESTAB");
    ixLctoFisSaiCfopAPELIDOESTAB = ds.FieldByName("APELIDOESTAB");
    ixLctoFisSaiCfopCODIGORAISMUNICPESSOA = ds.FieldByName("CODIGORAISMUNICPESSOA");
    ixLctoFisSaiCfopVALORCONTABILIMPOSTO = ds.FieldByName("VALORCONTABILIMPOSTO");
    ixLctoFisSaiCfopBASECALCULOISSQN = ds.FieldByName("BASECALCULOISSQN");
}

void TfrMonthlyServicesRendered::CarregarCDSValorTotalISSQN() {
    // Operation and municipality come first because their markers precede the date markers that
    // CriarFiltroDatas adds, along with their values.
    TVariantArray valores = {kOperacaoISSRecolher, kCodigoRaisMunicipio};
    std::string sql = "SELECT T.CODIGOEMPRESA, T.CODIGOESTAB, T.DATATOTAL, T.VALORTOTAL FROM TOTALISSQN T "
                      "JOIN ESTAB ES ON ES.CODIGOEMPRESA = T.CODIGOEMPRESA AND ES.CODIGOESTAB = T.CODIGOESTAB "
                      "JOIN MUNICIPIO M ON M.SIGLAESTADO = ES.SIGLAESTADO AND M.CODIGOMUNIC = ES.CODIGOMUNIC "
                      "WHERE T.CODIGOOPERACAOFIS = :pOperacao AND M.CODIGORAIS = :pMunicipio ";
    CriarFiltroDatas(sql, "T.DATATOTAL", true, valores);
    sql += " ORDER BY T.CODIGOEMPRESA, T.CODIGOESTAB, T.DATATOTAL";
    FCDSValorTotalISSQN = Consultar(sql, valores);
    // The index begins with company and establishment, the two keys by which ValorISSRecolher
    // looks up its range.
    FCDSValorTotalISSQN->SetIndexFieldNames("CODIGOEMPRESA;CODIGOESTAB;DATATOTAL");
}

void TfrMonthlyServicesRendered::CarregarCDSEscritorio() {
    // The code reaches the statements only as a bound text.
    const std::string escritorio = RepParam("pEscritorio");
    // The join to MUNICIPIO is an inner one, so an office without a matching municipality gives an
    // empty dataset; InicioMes then prints the heading variables blank. The street type is
    // optional and does not drop the row.
    FCDSEscritorio = Consultar(
        "SELECT C.NOMECONT, TL.DESCRTIPOLOGRAD LOGRADCONT, C.ENDERECOCONT, C.NUMENDERCONT, C.BAIRROENDERCONT, "
        "C.CEPENDERCONT, C.DDDFONE, C.NUMEROFONE, C.EMAIL, M.SIGLAESTADO, M.NOMEMUNIC FROM CONTADOR C "
        "JOIN MUNICIPIO M ON M.SIGLAESTADO = C.SIGLAESTADO AND M.CODIGOMUNIC = C.CODIGOMUNIC "
        "AND C.CODIGOCONT = :pEscritorio "
        "LEFT JOIN TipoLogradouro TL ON TL.CODIGOTIPOLOGRAD = C.CODIGOTIPOLOGRAD",
        {escritorio});
    FCDSEscritorio->First();
    // The name is read again without the joins, so the signature can still be filled when the
    // office query above is empty.
    TnClientDataSet* nome = Consultar("SELECT NOMECONT FROM CONTADOR WHERE CODIGOCONT = :pEscritorio", {escritorio});
    FContadorNome = nome->IsEmpty() ? "" : nome->FieldByName("NOMECONT")->AsString();
}

// Groups are declared from the outermost in. The rows have one line per customer, and the columns
// add them up into a printed line for each establishment and a total for each month.
void TfrMonthlyServicesRendered::DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) {
    TField* data = ixLctoFisSaiCfopDATALCTOFIS;
    // The key joins year and month, March 2025 becoming 2025 * 100 + 3 = 202503, so the same month
    // of two years stays apart.
    FNivelMes = totais.Grupo(
        "mes", [data] { return Variant(YearOf(data->AsDateTime()) * 100 + MonthOf(data->AsDateTime())); },
        [this] { InicioMes(); }, [this] { FimMes(); });
    // This group prints nothing, but it is needed: establishment 1 of one company may be followed
    // by establishment 1 of the next, and the establishment code alone would not show the change.
    totais.Grupo("empresa", ixLctoFisSaiCfopCODIGOEMPRESA);
    FNivelEstab = totais.Grupo("estab", ixLctoFisSaiCfopCODIGOESTAB, [this] { InicioLinha(); },
                               [this] { ImprimirLinhaEstab(); });
    FColTributavel = totais.Coluna("pReceitaTributavel", ixLctoFisSaiCfopVALORCONTABILIMPOSTO, kFormato);
    FColRetido = totais.Coluna("pReceitaISSRetido", ixLctoFisSaiCfopBASECALCULOISSQN, kFormato);
    TField* municipio = ixLctoFisSaiCfopCODIGORAISMUNICPESSOA;
    TField* valor = ixLctoFisSaiCfopVALORCONTABILIMPOSTO;
    // A customer of the declaring municipality counts as 0 and another with its full value, so
    // this column is a part of the taxable revenue and not an addition to it.
    FColFora = totais.Coluna(
        "pReceitaForaMunicipio",
        [municipio, valor] { return municipio->AsString() == kCodigoRaisMunicipio ? 0.0 : valor->AsFloat(); },
        kFormato);
    // No field feeds this column. The tax due is one figure per establishment and month, so
    // InicioLinha adds it once; read from the rows it would be repeated for each customer.
    FColISS = totais.Coluna("pISSRecolher", kFormato);
}

void TfrMonthlyServicesRendered::InicioMes() {
    // Set to the first of the month, for example 01/03/2025 for a posting of 17/03/2025. The
    // establishment lines of the month use it as the start of their period.
    FMes = StartOfTheMonth(ixLctoFisSaiCfopDATALCTOFIS->AsDateTime());
    TnpqPowerParam& p = *GetParams();
    const TnClientDataSet& e = *FCDSEscritorio;
    const auto campo = [&e](const char* nome) { return e.FieldByName(nome)->AsString(); };
    // An empty office dataset has no row to read, so each variable is then set to an empty text,
    // which also clears what an earlier run may have left.
    const bool temEscritorio = !e.IsEmpty();
    p.SetValues("pEscritorioNome", temEscritorio ? campo("NOMECONT") : "");
    p.SetValues("pEscritorioEndereco",
                temEscritorio ? campo("LOGRADCONT") + " " + campo("ENDERECOCONT") + ", " + "Nº " + campo("NUMENDERCONT") +
                                    ", " + "Bairro " + campo("BAIRROENDERCONT") + ", " + campo("NOMEMUNIC") + " - " +
                                    campo("SIGLAESTADO") + "   " + campo("CEPENDERCONT")
                              : "");
    p.SetValues("pEscritorioFone", temEscritorio ? "(" + campo("DDDFONE") + ") " + campo("NUMEROFONE") : "");
    p.SetValues("pEscritorioEmail", temEscritorio ? campo("EMAIL") : "");
    p.SetValues("pMesAno", FormatDateTime("mm/yyyy", FMes));
}

void TfrMonthlyServicesRendered::InicioLinha() {
    const int empresa = ixLctoFisSaiCfopCODIGOEMPRESA->AsInteger();
    const int estab = ixLctoFisSaiCfopCODIGOESTAB->AsInteger();
    // The name is composed while the cursor is on the establishment's first row.
    // ImprimirLinhaEstab uses this copy, so it does not depend on where the cursor stands when the
    // group ends.
    FNomeLinha = IntToStr(empresa) + " " + ixLctoFisSaiCfopNOMEEMPRESA->AsString() + " - " + IntToStr(estab) + " " +
                 ixLctoFisSaiCfopAPELIDOESTAB->AsString();
    // Added once at the start of the establishment, this amount enters both its line and the month
    // total that ImprimirTotalMes reads.
    Totais()->Somar(FColISS, ValorISSRecolher());
    FUtilSimples->SetCodigoEmpresa(empresa);
    FUtilSimples->SetDataInicial(FMes);
    FUtilSimples->SetDataFinal(EndOfTheMonth(FMes));
    // The company and the month's bounds must be set before this call, which takes no arguments. A
    // date of zero gives "Não Optante".
    FOpcaoSimples = FUtilSimples->PegarDataOpcaoFinal() != 0 ? "Optante" : "Não Optante";
    FUtilISSQN->SetCodigoEmpresa(empresa);
    FUtilISSQN->SetCodigoEstab(estab);
    // The rows of an establishment are sorted by date within the month, so the rate is the one in
    // force on its earliest posting.
    FAliquota = FUtilISSQN->GetAliqISSQN(ixLctoFisSaiCfopDATALCTOFIS->AsDateTime());
}

double TfrMonthlyServicesRendered::ValorISSRecolher() const {
    // The totals of the month's assessed periods (one a month as the host keeps them).
    const TDateTime fim = IncMonth(FMes, 1);
    TnClientDataSet& t = *FCDSValorTotalISSQN;
    TField* data = t.FieldByName("DATATOTAL");
    TField* valor = t.FieldByName("VALORTOTAL");
    double total = 0;
    PercorrerFaixa(t, {ixLctoFisSaiCfopCODIGOEMPRESA->AsInteger(), ixLctoFisSaiCfopCODIGOESTAB->AsInteger()},
                   [&] {
                       // FMes is included and fim is not: for March, a total dated 31/03 counts
                       // and one of 01/04 does not. With no match the result stays 0.
                       if (data->AsDateTime() >= FMes && data->AsDateTime() < fim) total += valor->AsFloat();
                   });
    return total;
}

void TfrMonthlyServicesRendered::LimparCamposLinha() {
    for (const char* v : kVariaveisLinha) GetParams()->SetValues(v, "");
}

void TfrMonthlyServicesRendered::ImprimirLinhaEstab() {
    // Clearing comes first, because the parameters keep their values between bands and the calls
    // below fill them again.
    LimparCamposLinha();
    TnpqPowerParam& p = *GetParams();
    // The columns carry the names of the line's variables, so this fills the four amounts; the
    // name, the rate and the option are not columns and are set by hand.
    Totais()->Mostrar(p, FNivelEstab);
    p.SetValues("pNome", FNomeLinha);
    p.SetValues("pAliquota", Valor(FAliquota) + "%");
    p.SetValues("pOpcaoPeloSimples", FOpcaoSimples);
    RepPrintSection(kBandaLinha);
}

void TfrMonthlyServicesRendered::FimMes() {
    ImprimirTotalMes();
    ImprimirLocalData();
    // Marked after both closing bands, so that the total and the signature stay on the page of
    // their month.
    Rep()->SetCSLIsPageEnd(true);
}

void TfrMonthlyServicesRendered::ImprimirTotalMes() {
    TnpqPowerParam& p = *GetParams();
    const TnTotalizador& t = *Totais();
    // The totals are read at the month's level, so this has to run from the month's end, while
    // they still hold that month.
    p.SetValues("pTotalReceitaTributavel", Valor(t.Total(FNivelMes, FColTributavel)));
    p.SetValues("pTotalReceitaISSRetido", Valor(t.Total(FNivelMes, FColRetido)));
    p.SetValues("pTotalReceitaForaMunicipio", Valor(t.Total(FNivelMes, FColFora)));
    p.SetValues("pTotalISSRecolher", Valor(t.Total(FNivelMes, FColISS)));
    RepPrintSection(kBandaTotalMes);
}

void TfrMonthlyServicesRendered::ImprimirLocalData() {
    TnpqPowerParam& p = *GetParams();
    // The clock is read once, so day, month and year agree even if midnight passes while the text
    // is built.
    const TDateTime hoje = Nutil::Now();
    p.SetValues("pContadorNome", FContadorNome);
    p.SetValues("pData", kLocal + FormatDateTime("dd", hoje) + " de " + FormatDateTime("mmmm", hoje) + " de " +
                             FormatDateTime("yyyy", hoje));
    RepPrintSection(kBandaLocalData);
}
