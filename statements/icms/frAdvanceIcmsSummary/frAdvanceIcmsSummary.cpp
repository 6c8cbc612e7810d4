/*
 * Prints a summary of assessed ICMS for each establishment, with one line per operation code under
 * headings. Imprimir checks the dates and walks the establishments. For each one the option in
 * force picks the code range and the provider class, and a check that the preceding month was
 * assessed comes before any provider run. A range that is not made of whole months runs the
 * provider twice: first for an earlier balance, then for the range itself with that balance handed
 * in. ListarResumo then matches the operation descriptions against the provider's cdsTotal. The
 * steps share state through members, so their order matters.
 */
#include "frAdvanceIcmsSummary.h"

#include "AoSair.h"
#include "DateUtils.h"
#include "Exception.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrAdvanceIcmsSummary)

namespace {

constexpr int kBandaLinha = 9;
constexpr int kBandaTitulo = 10;
constexpr int kBandaSeparador = 11;

const char* const kTituloDebito = "D É B I T O   D O   I M P O S T O";
const char* const kTituloCredito = "C R É D I T O   D O  I M P O S T O";
const char* const kTituloSaldos = "A P U R A Ç Ã O   D O S   S A L D O S";

// One row an option table whose option in force on :pdata (its newest row
// up to that day) assesses the ICMS, named by the state of the option.
std::string SqlOpcaoICMS() {
    std::string sql;
    for (const char* uf : {"SC", "PR", "RS", "AL", "OUTROS"}) {
        // The suffix builds all three names: SC gives table OPCAOICMSSC with columns DATAICMSSC
        // and APURAICMSSC.
        const std::string u = uf, tabela = "OPCAOICMS" + u, data = "DATAICMS" + u;
        if (!sql.empty()) sql += " union ";
        // The flag is tested outside the subselect on purpose: the newest row is chosen first,
        // then checked. With 1 from January and 0 from March, a run for April gets no row, instead
        // of falling back to January's.
        sql += "select '" + u + "' as Estado from " + tabela + " O where O.CODIGOEMPRESA = :pCodigoEmpresa and " +
               "O.CODIGOESTAB = :pCodigoEstado and O.APURAICMS" + u + " = 1 and O." + data + " = (select max(X." +
               data + ") from " + tabela + " X where X.CODIGOEMPRESA = :pcodigoempresa and X.CODIGOESTAB = " +
               ":pCodigoEstado and X." + data + " <= :pdata)";
    }
    return sql;
}

const char* const kSqlOperacoes =
    "select DESCROPERACAOFIS, CODIGOOPERACAOFIS from OPERACAOFIS where CODIGOOPERACAOFIS between :pCodigoOPIni and "
    ":pCodigoOPFin order by CODIGOOPERACAOFIS";

}  // namespace

void TfrAdvanceIcmsSummary::DoParamChange(TObject*, TnpqParamItem*) {}
void TfrAdvanceIcmsSummary::DoParamEnter(TObject*, TnpqParamItem*) {}
void TfrAdvanceIcmsSummary::DoParamExit(TObject*, TnpqParamItem*) {}

TnrwNomesUsados TfrAdvanceIcmsSummary::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pCompetInicial", "pCompetFinal"};
    n.Bandas = {kBandaLinha, kBandaTitulo, kBandaSeparador};
    n.Variaveis = {"pPeriodo", "pNomeEstab", "pDataPeriodoIni", "pDataPeriodoFim", "pTipoResumo", "pTexto", "pValor"};
    return n;
}

void TfrAdvanceIcmsSummary::DoBeforeSection(TObject*, int) {}
void TfrAdvanceIcmsSummary::DoAfterPage(TObject*) {}

TfrAdvanceIcmsSummary::TfrAdvanceIcmsSummary(TnrwReport* _ARep) : TnRelatorio(_ARep) {
    // Everything goes, whatever the pass the run ended in.
    Passada().Possuir(CdsOperacao);
    Passada().Possuir(curOpcaoIcms);
    Passada().Possuir(FDMTotalICMS);
    // Lent, not owned: this table is obtained from FDMTotalICMS, which is already owned above.
    Passada().Emprestar(cdsResumo);
}

void TfrAdvanceIcmsSummary::Imprimir() {
    TnClientDataSet* estab = CdsEstab();
    if (estab->IsEmpty()) return;

    FDataInicial = ParamData("pCompetInicial");
    FDataFinal = ParamData("pCompetFinal");
    if (FDataInicial == 0 || FDataFinal == 0) throw Exception("Competência não informada!");
    if (FDataInicial > FDataFinal) throw Exception("Competência final menor que inicial!");

    const std::string textoIni = GetParams()->GetValues("pCompetInicial");
    const std::string textoFim = GetParams()->GetValues("pCompetFinal");
    // Copy counts from 1, so 01/03/2025 gives 03/2025. Texts 01/03/2025 and 31/05/2025 give
    // "03/2025 a 05/2025"; identical texts print the month once.
    RepParam("pPeriodo", textoIni == textoFim ? Copy(textoIni, 4, 7) : Copy(textoIni, 4, 7) + " a " + Copy(textoFim, 4, 7));

    CriarCabecalho({.Bandas = {8, 8}, .Numero2 = 1, .Numero3 = 1, .Estabelecimentos = Trim(RepParam("pCodigoEstab"))});
    auto antes = LigarNoEscopo(Rep()->BeforeSection, &TfrAdvanceIcmsSummary::DoBeforeSection);
    auto pagina = LigarNoEscopo(Rep()->AfterPage, &TfrAdvanceIcmsSummary::DoAfterPage);

    fldNomeEstab = estab->FieldByName("NomeEstab");
    fldInscrEstad = estab->FieldByName("InscrEstad");
    PercorrerEstabelecimentos([this] { ImprimirEstabelecimento(); });
}

void TfrAdvanceIcmsSummary::ImprimirEstabelecimento() {
    // Comes first because the code range, the provider class and the balance filter all depend on
    // it. Any option but RS and OUTROS, the empty one included, ends the run before a provider is
    // created.
    FOpcaoICMS = OpcaoICMSEmpresa();
    if (FOpcaoICMS == "RS") {
        FCodigoOPIni = 1501;
        FCodigoOPFin = 1532;
    } else if (FOpcaoICMS == "OUTROS") {
        FCodigoOPIni = 1598;
        FCodigoOPFin = 1613;
    } else {
        // The run ends here; the host must not take it for a summary printed.
        throw Exception("Relatório válido somente para optantes do ICMS Rio Grande do Sul e Demais Estados");
    }

    cdsResumo = nullptr;  // the last establishment's provider goes with its totals
    FDMTotalICMS = Nutilform::CriarDMNovoComo<TnDMPowerParam>(
        FOpcaoICMS == "RS" ? "TnFisDPApurarICMSRS2006" : "TnFisDPApurarICMSOutrosEstados2006");
    Cabecalho().Executar(CodigoEmpresa());
    FDMTotalICMS->Params()->Param("pCodigoEmpresa")->SetValue(IntToStr(CodigoEmpresa()));
    FDMTotalICMS->Params()->Param("pCodigoEstab")->SetValue(IntToStr(CodigoEstab()));
    GetParams()->SetValues("pNomeEstab", fldNomeEstab->AsString());

    // The whole months around the range: 10/03/2025 to 20/03/2025 gives 01/03/2025 and the last
    // instant of 31/03/2025. They serve the check of the preceding month and the test for whole
    // months.
    APrimeiro = StartOfTheMonth(FDataInicial);
    AUltimo = EndOfTheMonth(FDataFinal);

    // Looks for the period holding the day before the first month: for a range starting on
    // 10/03/2025, that day is 28/02/2025.
    FFiltro = "CODIGOEMPRESA = " + Nutil::ValorParaSQL(CodigoEmpresa(), TFieldType::ftInteger) +
              " and CODIGOESTAB = " + Nutil::ValorParaSQL(CodigoEstab(), TFieldType::ftInteger) + " and " +
              Nutil::ValorParaSQL(Variant::FromDate(APrimeiro - 1), TFieldType::ftDate) +
              "  between DATAINICIAL and DATAFINAL " + " and TIPOIMPOSTO = 1";
    AAux = nDMSQLDataSet->PegarValorCampo("PERIODOAPURADOFIS", "ATUALIZADO", FFiltro);
    if (AAux.IsNull()) throw Exception("Mês anterior não apurado");

    FApu = false;
    FValor = 0;
    // EndOfTheMonth carries the time 23:59:59.999, so both ends go through DateOf; compared raw, a
    // final date at midnight would never match. A range from 01/03 to 31/03 skips the balance run
    // and keeps FValor at 0.
    if (!(APrimeiro == FDataInicial && DateOf(AUltimo) == DateOf(FDataFinal))) {
        BuscarSaldoAnterior();
        FApu = true;
    }

    FPeriodoInicial = FDataInicial;
    FPeriodoFinal = FDataFinal;
    GetParams()->SetValues("pDataPeriodoIni", DateToStr(FPeriodoInicial));
    GetParams()->SetValues("pDataPeriodoFim", DateToStr(FPeriodoFinal));
    // In the run-time's own number form, which the provider reads.
    FDMTotalICMS->Params()->Param("pValor")->SetValue(FloatToStr(FValor));
    // pValor must be set before this call. After BuscarSaldoAnterior this is the second run of the
    // same provider, which is why the balance was copied to FValor first.
    ExecutarProvedor(FDataInicial, FDataFinal, FApu);

    ListarResumo();
    // Also covers the early return of ListarResumo on an empty table, which leaves before its own
    // page end.
    if (!Rep()->SuppressPageEnd) Rep()->SetCSLIsPageEnd(true);
}

std::string TfrAdvanceIcmsSummary::OpcaoICMSEmpresa() {
    curOpcaoIcms = Nutildb::ExecutarSQL(SqlOpcaoICMS(), {CodigoEmpresa(), CodigoEstab(), Variant::FromDate(FDataInicial)},
                                        false);
    curOpcaoIcms->First();
    // No row gives an empty string, which the caller refuses with an exception.
    return curOpcaoIcms->Eof() ? std::string() : curOpcaoIcms->Fields(0)->AsString();
}

void TfrAdvanceIcmsSummary::ExecutarProvedor(TDateTime inicio, TDateTime fim, bool apu) {
    TnpqPowerParam* p = FDMTotalICMS->Params();
    p->Param("pDataInicial")->SetValue(DateToStr(inicio));
    p->Param("pDataFinal")->SetValue(DateToStr(fim));
    // A summary only reads the assessment: neither run may record it as the
    // period's (above all the run of the first days alone).
    p->Param("pSalvar")->SetValue("0");
    // On only for the main run of a range that is not whole months; the balance run passes false.
    p->Param("pApu")->SetValue(apu ? "1" : "0");
    FDMTotalICMS->Executar();
}

void TfrAdvanceIcmsSummary::BuscarSaldoAnterior() {
    FValor = 0;
    const TDateTime inicioMes = StartOfTheMonth(FDataInicial);
    // The days of the month before the range; a range from the 1st runs the
    // 1st alone, for the balance the month opens with.
    const TDateTime vespera = IncDay(DateOf(FDataInicial), -1);
    // A range from 10/03 runs 01/03 to 09/03. One from 01/03 to 15/03 has its eve in February,
    // before the month's start, so it runs 01/03 to 01/03.
    ExecutarProvedor(inicioMes, vespera >= inicioMes ? vespera : FDataInicial, false);

    cdsResumo = FDMTotalICMS->Tabela("cdsTotal");
    const bool outros = FOpcaoICMS == "OUTROS";
    // The code read follows the run just made: 1610 or 1520 when the range starts on the 1st, 1613
    // or 1531 when earlier days of the month were run.
    const char* filtro = APrimeiro == FDataInicial ? (outros ? "CodigoOperacaofis = 1610" : "CodigoOperacaofis = 1520")
                                                   : (outros ? "CodigoOperacaofis = 1613" : "CodigoOperacaofis = 1531");
    // The main run reads every code again: the filter goes once the balance is read.
    auto semFiltro = AoSair([this] {
        cdsResumo->SetFiltered(false);
        cdsResumo->SetFilter("");
    });
    cdsResumo->SetFilter(filtro);
    cdsResumo->SetFiltered(true);
    cdsResumo->First();
    // Without a row for the code, FValor stays at the 0 set on entry.
    if (!cdsResumo->Eof()) FValor = cdsResumo->FieldByName("VALORTOTAL")->AsFloat();
}

void TfrAdvanceIcmsSummary::BuscarDescrOPeracao() {
    // The bounds come from ImprimirEstabelecimento. The query's order by code matters:
    // ListarResumo opens its headings as the codes go up.
    CdsOperacao = Nutildb::ExecutarSQL(kSqlOperacoes, {FCodigoOPIni, FCodigoOPFin});
}

void TfrAdvanceIcmsSummary::ImprimirTitulo(const std::string& titulo) {
    // The extra separator depends on where First or FindKey last left cdsResumo: at its beginning
    // none is printed.
    if (!cdsResumo->Bof()) RepPrintSection(kBandaSeparador);
    RepParam("pTipoResumo", titulo);
    RepPrintSection(kBandaSeparador);
    RepPrintSection(kBandaTitulo);
}

void TfrAdvanceIcmsSummary::ListarResumo() {
    BuscarDescrOPeracao();
    cdsResumo = FDMTotalICMS->Tabela("cdsTotal");
    // FindKey below searches on this index, so it must be set before the loop.
    cdsResumo->SetIndexFieldNames("CODIGOOPERACAOFIS");
    if (cdsResumo->IsEmpty()) return;

    CdsOperacao->First();
    cdsResumo->First();
    bool debito = false, credito = false, saldos = false;
    TField* fDescr = CdsOperacao->FieldByName("DESCROPERACAOFIS");
    TField* fCodigo = CdsOperacao->FieldByName("CODIGOOPERACAOFIS");
    // The descriptions drive the loop, not the results, so a code absent from cdsTotal still
    // prints its line, with 0,00.
    for (; !CdsOperacao->Eof(); CdsOperacao->Next()) {
        const int codigo = static_cast<int>(fCodigo->AsInteger());
        const std::string texto = "- " + fDescr->AsString();
        if (cdsResumo->FindKey({codigo})) {
            switch (codigo) {
                case 1501:
                    ImprimirTitulo("Q U A D R O  A");
                    ImprimirTitulo(kTituloCredito);
                    saldos = true;
                    break;
                case 1508:
                case 1598:
                    ImprimirTitulo(kTituloDebito);
                    debito = true;
                    break;
                case 1515:
                    ImprimirTitulo("Q U A D R O  B");
                    break;
                case 1604:
                    ImprimirTitulo(kTituloCredito);
                    credito = true;
                    break;
                case 1608:
                case 1609:
                    ImprimirTitulo(kTituloSaldos);
                    saldos = true;
                    break;
                default:
                    break;
            }
            RepParam("pTexto", texto);
            // This pValor belongs to the report; the provider's parameter of the same name carried
            // the earlier balance.
            RepParam("pValor", FormatFloat("#,##0.00", cdsResumo->FieldByName("VALORTOTAL")->AsFloat()));
        } else {
            RepParam("pTexto", texto);
            RepParam("pValor", "0,00");
            // Opens the heading when a code of the block has no result. If 1598 and 1599 are both
            // absent, 1598 prints the heading and sets the flag, and 1599 prints only its line.
            if (codigo >= 1598 && codigo <= 1603 && !debito) {
                ImprimirTitulo(kTituloDebito);
                debito = true;
            } else if (codigo >= 1604 && codigo <= 1607 && !credito) {
                ImprimirTitulo(kTituloCredito);
                credito = true;
            }
            if (codigo >= 1608 && !saldos) {
                ImprimirTitulo(kTituloSaldos);
                saldos = true;
            }
        }
        RepPrintSection(kBandaLinha);
    }
    RepParam("pTipoMovimento", "");
    RepPrintSection(kBandaSeparador);
    if (!Rep()->SuppressPageEnd) Rep()->SetCSLIsPageEnd(true);
}
