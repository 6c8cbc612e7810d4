/*
 * Prints a monthly closing sheet for each establishment of the run, with the tax option, revenue,
 * purchases and the federal, state and municipal taxes of the month. Imprimir reads and checks the
 * parameters, prepares the header and the list of months, then walks the establishments; each one
 * sets its company, state and registrations and prints its months through ImprimirMes, which calls
 * the sections in page order. Company, establishment, month limits and regime travel in members
 * rather than arguments, so they must be set before a section that reads them is called. The
 * cursors are members too, handed over in the constructor for release at the end of the run.
 */
#include "frMonthlyClosingMap.h"

#include "AoSair.h"
#include "DateUtils.h"
#include "Exception.h"
#include "Ndialogs.h"
#include "Nutildb.h"
#include "Nutillalur_u.h"
#include "Nutillucropresumido_u.h"
#include "Nutillucroreal_u.h"
#include "Nutilopcaoefd_u.h"
#include "SysUtils.h"
#include "TnPeriodoApurado.h"
#include "Vexfuncoes_u.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrMonthlyClosingMap)

namespace {

constexpr int kErro = 1;  // the dialog's kind

// The limits this text names, 12/2014 and 01/2015, are the years tested in ValidarParametros, so
// text and test change together.
const char* const kTextoDaconEFD =
    "O período selecionado não pode compreender as competências do ano calendário 2014 e 2015 no mesmo "
    "intervalo.\r\n\r\n"
    "Ao informar competencia igual ou inferior a 12/2014 o Mapa de Fechamento será gerado com base no DACON.\r\n"
    "Ao informar competencia igual ou superior a 01/2015 o Mapa de fechamento será gerado com base do "
    "Demonstrativo EFD Contribuições.";

// Filters by company alone, so it brings all the company's establishments and not just those
// chosen for the run. The head-office test in ImprimirEstabelecimento counts these rows and relies
// on that.
const char* const kSqlEstab =
    " SELECT CODIGOESTAB, APELIDOESTAB, SOCIEDADECONTAPARTICIPACAO  FROM ESTAB  WHERE CODIGOEMPRESA = :CODIGOEMPRESA ";

}  // namespace

// The cursors are registered one by one, so a cursor member added to the class needs its own line
// here to be released with the others.
TfrMonthlyClosingMap::TfrMonthlyClosingMap(TnrwReport* _ARep) : TnRelatorio(_ARep) {
    // Every cursor goes at the end of the run, also when it fails.
    Passada().Possuir(cdsPeriodo);
    Passada().Possuir(cdsOpcaoTributaria);
    Passada().Possuir(curEstab);
    Passada().Possuir(curFaturamento);
    Passada().Possuir(curCompras);
    Passada().Possuir(curFaturamentoCIAP);
    Passada().Possuir(curImposto);
    Passada().Possuir(curPeriodoIPI);
    Passada().Possuir(curImpostoVcto);
    Passada().Possuir(curComplementar);
    Passada().Possuir(curOperacaoFis);
    Passada().Possuir(curOutraOperacaoFis);
    Passada().Possuir(curOutraOperacaoRS);
    Passada().Possuir(curOutraOperacaoRSSimples);
    Passada().Possuir(curOutraOperacaoSC);
    Passada().Possuir(curOutraOperacaoPR);
    Passada().Possuir(curOutraOperacaoST);
    Passada().Possuir(curOutraOperacaoOutros);
    Passada().Possuir(curTotalIPI);
    Passada().Possuir(curTotalICMSPR);
    Passada().Possuir(FCdsRetencaoPIS);
    Passada().Possuir(FCdsRetencaoCOFINS);
    Passada().Possuir(curDebitoEstadual);
    Passada().Possuir(curDebitoMunicipal);
    Passada().Possuir(curEntRetidaApuDARF);
    Passada().Possuir(curREFISPAES);
    Passada().Possuir(curSaiRetidaNaoCred);
    Passada().Possuir(curTotalNatureza);
    Passada().Possuir(curPeriodoICMSMT);
}

// The lists grow by group of sections, which is why the band numbers are out of order. No band or
// object is listed twice; check the earlier groups before adding one.
TnrwNomesUsados TfrMonthlyClosingMap::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pCompetInicial",  "pCompetFinal",   "pImprimirTotalNatureza", "pImprimirDetalhamento",
                    "pDetalhaRetencao", "pEFDOperCSTCons", "pEFDCredApuPer",         "pTipoApuracaoPisCofins",
                    "pTipoApuracaoIRPJCSLL"};
    n.Bandas = {1, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20, 21, 22, 23, 30, 31};
    n.Objetos = {"etiLinha", "etiTracejado", "Etiqueta77", "Etiqueta160", "Etiqueta4", "Etiqueta136", "Etiqueta110",
                 "etqBase", "etqValor", "etqIsentas", "etqOutras"};
    n.Variaveis = {"RSubTitulo", "RTexto", "R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8", "C1", "C2",
                   "C3",         "C4",     "C5", "RPeriodo", "pInscrEstad", "pInscrMunic"};
    // The EFD Contribuições sections: their column headers and lines, and
    // the labels whose captions and style they change.
    n.Bandas.insert(n.Bandas.end(), {42, 43});
    n.Objetos.insert(n.Objetos.end(), {"Etiqueta114", "Etiqueta137", "Etiqueta72", "Etiqueta74", "Etiqueta73",
                                       "Etiqueta152", "Etiqueta36", "Etiqueta18", "Etiqueta15", "Etiqueta16",
                                       "Etiqueta17", "Etiqueta19", "Etiqueta20", "Etiqueta142", "Etiqueta93",
                                       "Etiqueta92", "Etiqueta91", "Etiqueta90", "Etiqueta138"});
    // The municipal debits and the EFD retentions: their headers and lines,
    // and the retention columns of the real profit.
    n.Bandas.insert(n.Bandas.end(), {18, 19});
    n.Objetos.insert(n.Objetos.end(), {"Etiqueta79", "Etiqueta80"});
    n.Variaveis.push_back("R9");
    // The state sections: the debits, DIME quadro 12, RS annex X and Simples,
    // the tax substitution.
    n.Bandas.insert(n.Bandas.end(), {28, 29, 32, 33, 34, 35, 36, 37, 40, 41});
    // The IPI, withheld-tax and federal-debit sections.
    n.Bandas.insert(n.Bandas.end(), {24, 25, 26, 27});
    n.Variaveis.insert(n.Variaveis.end(), {"CTipo", "pValorCtb"});
    return n;
}

// The inherited step comes first, and the control is looked up after it. When the form has no
// control for this parameter, nothing is reset.
void TfrMonthlyClosingMap::DepoisConfigurar(TWinControl* _AParent) {
    TnRelatorio::DepoisConfigurar(_AParent);
    // The option starts unticked whenever the form is built.
    if (TnFraControle* c = GetParams()->EdFindFieldControl("pEFDCredApuPer")) c->GetFieldValido()->SetValue("0");
}

// With no establishment the run ends before the parameters are read, so a wrong period goes
// unreported in that case. The LALUR cleanup is armed only after validation, ahead of the first
// use of that control, and as a scope guard it also runs when a section throws.
void TfrMonthlyClosingMap::Imprimir() {
    TnClientDataSet* estab = CdsEstab();
    if (estab->IsEmpty()) return;
    LerParametros();
    ValidarParametros();
    // The shared LALUR control goes with the run.
    auto lalur = AoSair([] { Nutillalur_u::ControleLALURDestroy(); });

    // The header has to exist before the loop below, since each establishment runs it with its own
    // company.
    CriarCabecalho({.Opcao1 = false,
                    .Opcao2 = false,
                    .Individual = true,
                    .Opcao4 = false,
                    .Opcao5 = true,
                    .Bandas = {8, 8},
                    .BandaColunas = -1,
                    .Numero2 = 1,
                    .Numero3 = 1,
                    .Estabelecimentos = Trim(RepParam("pCodigoEstab")),
                    .Texto = "",
                    .OpcaoFinal = false});
    CriarPeriodos();
    // -1 means no company yet; ImprimirEstabelecimento puts the real code in when a company's
    // first establishment comes up.
    FCodigoEmpresa = -1;
    FEmpresaMatriz = false;
    PercorrerEstabelecimentos([this] { ImprimirEstabelecimento(); });
}

void TfrMonthlyClosingMap::LerParametros() {
    FCompetInicial = ParamData("pCompetInicial");
    // Competence 03/2025 thus ends at the last instant of 31/03/2025, not on the day typed, and
    // the last month is covered whole. The initial date is kept as given.
    FCompetFinal = EndOfTheMonth(ParamData("pCompetFinal"));
    FImprimirTotalNatureza = ParamLigado("pImprimirTotalNatureza");
    FImprimirDetalhamento = ParamInteiro("pImprimirDetalhamento", 0);
    FDetalhaRetencao = ParamLigado("pDetalhaRetencao");
    FImprimirOperCSTConsEFD = ParamLigado("pEFDOperCSTCons");
    FImprimirCredApurPerEFD = ParamLigado("pEFDCredApuPer");
    FResumoApuracao = ParamInteiro("pTipoApuracaoPisCofins", 0);
    // The number is cut to one byte before it becomes the enumeration, so 257 would read as 1. A
    // value matching neither tApuDIPJ nor tApuECF prints neither of those two calculations.
    FTipoApuIRPJCSLL = static_cast<TTipoApuIRPJCSLL>(static_cast<std::uint8_t>(ParamInteiro("pTipoApuracaoIRPJCSLL", 0)));
}

void TfrMonthlyClosingMap::ValidarParametros() {
    // The order of the competences (the end taken at the end of its month).
    ConferirParametros();
    // The PIS/COFINS of 2014 came from the DACON, from 2015 on from the EFD:
    // one run never mixes them.
    if (YearOf(FCompetInicial) <= 2014 && YearOf(FCompetFinal) >= 2015) {
        // A run from 12/2014 to 01/2015 stops here, while 01/2013 to 12/2014 or 01/2015 to 12/2016
        // passes. The dialog is the user's only explanation: the exception that follows carries no
        // text and just ends the run.
        Ndialogs::nMessageDlg(kTextoDaconEFD, kErro, {"OK"}, 0);
        throw EAbort("");
    }
}

void TfrMonthlyClosingMap::CriarPeriodos() {
    // Built once from the competences, which must already be read. Each row is a month, with its
    // first date in field 0 and its last in field 1, the positions ImprimirEstabelecimento reads.
    if (!cdsPeriodo) cdsPeriodo = Nfederal::CriarPeriodos(FCompetInicial, FCompetFinal);
}

void TfrMonthlyClosingMap::CarregarEstabelecimentos() {
    // Has to be read before the call below, which fills curEstab. Tested afterwards it would be
    // false even the first time, and the index and field positions would never be set. For later
    // companies the same query runs again with the same columns, so the positions still hold.
    const bool primeiro = !curEstab;
    Nutildb::ExecutarOuAtualizar(curEstab, kSqlEstab, {FCodigoEmpresa});
    if (!primeiro) return;
    curEstab->SetIndexFieldNames("CODIGOESTAB");
    ixFil_CodigoEstab = curEstab->FieldByName("CODIGOESTAB")->Index();
    ixFil_ApelidoEstab = curEstab->FieldByName("APELIDOESTAB")->Index();
    ixFil_SCP = curEstab->FieldByName("SOCIEDADECONTAPARTICIPACAO")->Index();
}

// The company's code is stored before its establishments are loaded, because the query takes it
// from FCodigoEmpresa. Later establishments of the same company reuse the rows.
void TfrMonthlyClosingMap::ImprimirEstabelecimento() {
    TnClientDataSet* estab = CdsEstab();
    FCodigoEstab = CodigoEstab();
    if (PrimeiroDaEmpresa()) {
        FCodigoEmpresa = CodigoEmpresa();
        CarregarEstabelecimentos();
    }
    // The head office is the establishment's own (1, or the company's only
    // one), and the state its own row's: what the first establishment of
    // the company or of the run was never stands for another.
    FEmpresaMatriz = FCodigoEstab == 1 || curEstab->RecordCount() == 1;
    FSiglaEstado = estab->FieldByName("SIGLAESTADO")->AsString();

    RepParam("pInscrEstad",
        "Inscrição Estadual: " + Vexfuncoes_u::FormatarInscricaoEstadual(estab->FieldByName("INSCRESTAD")->AsString()));
    const std::string municipal = estab->FieldByName("INSCRMUNIC")->AsString();
    // An establishment without a municipal registration gets an empty text, so no caption is left
    // without a number. It is still assigned, or the previous establishment's would remain.
    RepParam("pInscrMunic", municipal.empty() ? std::string() : "Inscrição Municipal: " + municipal);
    Cabecalho().Executar(FCodigoEmpresa);

    // A sheet per month: the first band of each starts a page.
    FBlocos.ImprimirPeriodo(
        TnModoPeriodo::FichaPorMes, cdsPeriodo->RecordCount(),
        [this] {
            // The month index counts from 0 and record numbers from 1: for 01/2025 to 03/2025,
            // indexes 0 to 2 reach records 1 to 3. The dates are taken from that record, so this
            // goes first, and the regime lookup and the sections follow the dates.
            cdsPeriodo->SetRecNo(FBlocos.MesAtual() + 1);
            FDataInicial = cdsPeriodo->Fields(0)->AsDateTime();
            FDataFinal = cdsPeriodo->Fields(1)->AsDateTime();
            RepParam("RPeriodo", FormatDateTime("mm/yyyy", FDataInicial));
            ConsultarRegimeLALUR();
            ImprimirMes();
        },
        [this] {
            if (!Rep()->SuppressPageEnd) Rep()->SetCSLIsPageEnd(true);
        });
}

void TfrMonthlyClosingMap::ConsultarRegimeLALUR() {
    // The regime of the month printed, in the year of the month.
    TnUtilLALUR& lalur = Nutillalur_u::ControleLALUR();
    // For 03/2025 the window is 01/01/2025 to 31/12/2025. It is set again for each month, so a run
    // from 11/2015 to 02/2016 changes window with the year. The regime is asked for by the option
    // date found for the month, hence the window before the lookup.
    lalur.SetCodigoEmpresa(FCodigoEmpresa);
    lalur.SetDataInicial(StartOfTheYear(FDataInicial));
    lalur.SetDataFinal(EndOfTheYear(FDataInicial));
    FRegimeApuracao = lalur.GetRegimeApuracao(lalur.ProcurarDataOpcao(FDataInicial));
}

void TfrMonthlyClosingMap::ImprimirMes() {
    ImprimirOpcaoTributaria();
    ImprimirDemonstrativoFaturamento();
    ImprimirDemonstrativoCompras();
    ImprimirDemonstrativoIsentasCIAP();
    ImprimirCreditosCIAP();
    ImprimirExclusoesValorAdicionado();
    ImprimirImpostosFederais();
    ImprimirImpostosEstaduais();
    ImprimirImpostosMunicipais();
    if (FDetalhaRetencao) ImprimirRetencoesEFD();
    if (FImprimirTotalNatureza) ImprimirTotaisNatureza();
}

void TfrMonthlyClosingMap::ImprimirImpostosFederais() {
    ImprimirSimplesFederal();
    ImprimirSuperSimples();
    // 0 selects the DACON statement and 1 the EFD one, the latter only when VerificarOpcaoEFD
    // agrees. With any other value, or 1 without the option, neither is printed.
    if (FResumoApuracao == 0)
        ImprimirLucroRealDACON();
    else if (FResumoApuracao == 1 && VerificarOpcaoEFD())
        ImprimirEFDContribuicoes();
    // Decides two places: LALUR here, and the presumed-profit IRPJ and CSLL further down. PIS and
    // COFINS between them are called whatever the choice.
    const bool dipj = FTipoApuIRPJCSLL == TTipoApuIRPJCSLL::tApuDIPJ;
    if (dipj)
        ImprimirLALUR();
    else if (FTipoApuIRPJCSLL == TTipoApuIRPJCSLL::tApuECF)
        ImprimirECF();
    ImprimirLucroPresumido(15, "Impostos Federais - PIS");
    ImprimirLucroPresumido(16, "Impostos Federais - COFINS");
    if (dipj) {
        ImprimirLucroPresumido(21, "Impostos Federais - IRPJ");
        ImprimirLucroPresumido(26, "Impostos Federais - CSLL");
    }
    ImprimirIPI();
    ImprimirEntradasRetidasNaoApuradas();
    ImprimirRetencoesEntradas();
    ImprimirSaidasRetidasNaoCreditadas();
    ImprimirRefisPaes();
    ImprimirContribuicaoPrevidenciaria();
}

bool TfrMonthlyClosingMap::VerificarOpcaoEFD() {
    // Presumed or real profit in the month, or the EFD option: the first
    // that answers yes decides.
    TnUtilLucroPresumido& presumido = Nutillucropresumido_u::ControleLucroPresumido();
    presumido.SetCodigoEmpresa(FCodigoEmpresa);
    presumido.SetDataInicial(FDataInicial);
    presumido.SetDataFinal(FDataFinal);
    TnUtilLucroReal& real = Nutillucroreal_u::ControleLucroReal();
    real.LimparDados();
    real.SetCodigoEmpresa(FCodigoEmpresa);
    real.SetDataInicial(FDataInicial);
    real.SetDataFinal(FDataFinal);
    // Both the presumed and the real profit checks need this date, so it is found before either is
    // asked. DateOf drops the time of day, which the month's last date may carry.
    const TDateTime dataOpcao = real.ProcurarDataOpcao(DateOf(FDataFinal));
    TnUtilOpcaoEFD& efd = Nutilopcaoefd_u::ControleOpcaoEFD();
    efd.CodigoEmpresa = FCodigoEmpresa;
    efd.Data = FDataFinal;
    return presumido.ApuraLucroPresumido() || presumido.ApuraLucroPresumido(dataOpcao) ||
           real.ApuraLucroReal(dataOpcao) || efd.GetEhOptanteEFD();
}

// The standard SPED statement replaces all the state sections at once. Otherwise each is called in
// turn, with no test of the state here. Tax substitution stands outside the choice and is called
// in both cases.
void TfrMonthlyClosingMap::ImprimirImpostosEstaduais() {
    if (UsaDemonstrativoSPEDPadrao()) {
        ImprimirSPEDPadrao();
    } else {
        ImprimirICMSRSNormal();
        ImprimirICMSRSSimples();
        ImprimirICMSSC();
        ImprimirICMSPR();
        ImprimirICMSPA();
        ImprimirICMSAP();
        ImprimirICMSAL();
        ImprimirICMSPE();
        ImprimirICMSSP();
        ImprimirICMSRN();
        ImprimirICMSCE();
        ImprimirICMSPB();
        ImprimirICMSMG();
        ImprimirICMSMA();
        ImprimirICMSMT();
        ImprimirICMSRO();
        ImprimirICMSBA();
        ImprimirICMSRJ();
        ImprimirICMSGO();
        ImprimirICMSDF();
        ImprimirICMSES();
        ImprimirICMSMS();
        ImprimirICMSSE();
        ImprimirICMSOutrosEstados();
    }
    ImprimirICMSSubstituicaoTributaria();
}

// The flag is set last, once the separator and the section title are on the new page.
void TfrMonthlyClosingMap::AposCabecalho() {
    // Every new page repeats the head of the section being printed.
    ImprimirSeparador(false);
    FBlocos.ImprimirDetalheTitulo();
    FCabecalhoImpresso = true;
}
