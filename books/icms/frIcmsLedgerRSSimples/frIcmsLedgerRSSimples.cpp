/*
 * Prints the RS ICMS book for periods under a Simples regime, on top of the ledger base class.
 * InicioPassadaICMS creates the assessment module, PeriodosDoLivro points it and the option table
 * at the current establishment and filters the periods, and ImprimirPeriodo runs it and hands its
 * datasets to FQuadros. The module must therefore exist before the periods are chosen.
 * FUltimoFinal carries the end of the last period examined to DepoisEstabelecimento.
 */
#include "frIcmsLedgerRSSimples.h"

#include <algorithm>

#include "DateUtils.h"
#include "Nutildb.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "Vexfuncoes_u.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrIcmsLedgerRSSimples)

TfrIcmsLedgerRSSimples::TfrIcmsLedgerRSSimples(TnrwReport* _ARep)
    : TnLivroApuracaoICMS(_ARep),
      FQuadros(*this, TnBandasSimplesRS{}, [](const std::string& d) { return RetirarSinais(d); }) {
    Perfil().EnviarDataEncExercSocial = true;
    PerfilICMS().EstadosRecusados.clear();
    PerfilICMS().ComTotais = false;
    PerfilICMS().EstadoDosQuadros = "RS";
    PerfilICMS().QuebraMes = TnQuebraMes::Diferente;
    PerfilICMS().ComDetalhe = false;
    PerfilICMS().EstabelecimentoSoComPeriodos = true;
    PerfilICMS().ComComplementares = false;
    PerfilICMS().LimiteDescricaoCFOP = 35;
    PerfilICMS().LimiteObservacao = 0;
    PerfilICMS().QuadrosFechamentoSeCouber = true;
    FOpcao.Pertencer(Passada());
    Modulos().Possuir(FDMICMSRSSimples);
}

void TfrIcmsLedgerRSSimples::NomesProprios(TnrwNomesUsados& n) const {
    n.Objetos.insert(n.Objetos.end(), {"etiValor1", "etiValor2"});
    n.Variaveis.insert(n.Variaveis.end(), {"pValor1", "pValor2"});
}

// The closing date field can be edited only while the terms are to be printed. A null Item still
// reaches the base handler but changes nothing here.
void TfrIcmsLedgerRSSimples::DoParamChange(TObject* Sender, TnpqParamItem* Item) {
    TnLivroApuracaoICMS::DoParamChange(Sender, Item);
    if (Item && SameText(Item->Name(), "pImprimirTermos"))
        GetParams()->EdEnabledField("pDataEncExercSocial", ParamLigado("pImprimirTermos"));
}

void TfrIcmsLedgerRSSimples::ValidarParametrosICMS() { TabelasICMSEstado(Estado()); }

void TfrIcmsLedgerRSSimples::InicioPassadaICMS() {
    FQuadros.AjustarDetalhe1(false);
    // A second pass keeps using the module created in the first one; only the band adjustment
    // above is repeated.
    if (SegundaPassagem()) return;
    FDMICMSRSSimples = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPGerarICMSRSSimples");
    FDMICMSRSSimples->Params()->Param("pDetalhar")->SetValue("0");
}

// Only the periods under a Simples regime at their end print; each other
// one is a warning and prints nothing, though a month listed for a new book
// still closes the book before it.
std::vector<TnPeriodoLivro> TfrIcmsLedgerRSSimples::PeriodosDoLivro(std::vector<TnPeriodoLivro> todos) {
    // Zero means that no period was examined, which keeps the previous establishment's date out of
    // DepoisEstabelecimento.
    FUltimoFinal = 0;
    if (todos.empty()) return todos;
    TnClientDataSet* estab = CdsEstab();
    FDMICMSRSSimples->Params()->SetValues("pCodigoEmpresa", estab->FieldByName("CodigoEmpresa")->AsString());
    FDMICMSRSSimples->Params()->SetValues("pCodigoEstab", estab->FieldByName("CodigoEstab")->AsString());
    FOpcao.Abrir(Estado(), CodigoEmpresa(), CodigoEstab(), DataFinal(), true);
    return PeriodosImpressos(todos, [this](const TnPeriodoLivro& p) {
        // The regime is judged on one day, the period's end or the end of activity if earlier. An
        // option dated 15/02 thus decides the whole of February, and a March period with activity
        // ending on 10/03 is judged on 10/03.
        const TDateTime fim = FimAtividade() != 0 ? std::min(p.Final, FimAtividade()) : p.Final;
        // Stored before the tests, so a refused period still counts as assessed and is not
        // reported as missing later.
        FUltimoFinal = fim;
        if (ForaDaAtividade(p)) return false;
        if (RegimeSimples(FOpcao.BuscarRegimeApuracao(fim))) return true;
        if (IsDrawNormal())
            Rep()->MsgMensagem(1, Vexfuncoes_u::CriarTextoItemEmpresa(CdsEstab(), true) +
                                      " : Regime de apuração diferente de SIMPLES.");
        return false;
    });
}

void TfrIcmsLedgerRSSimples::DepoisEstabelecimento() {
    // With periods assessed up to 28/02 and a run up to 31/03, the warning covers 01/03 to 31/03.
    if (FUltimoFinal != 0 && DateOf(DataFinal()) > DateOf(FUltimoFinal))
        AvisoPeriodoNaoApurado(IncDay(FUltimoFinal, 1), DataFinal());
}

void TfrIcmsLedgerRSSimples::ImprimirPeriodo() {
    ListarMovimento("A");
    ListarMovimento("B");
    // Company and establishment were already set in PeriodosDoLivro; only the dates change, and
    // they must be in place before Executar fills the datasets read below.
    FDMICMSRSSimples->Params()->SetValues("pCompetenciaIni", MapPeriodo()->DataInicial->AsString());
    FDMICMSRSSimples->Params()->SetValues("pCompetenciaFim", MapPeriodo()->DataFinal->AsString());
    FDMICMSRSSimples->Executar();
    // The option in force at the period's end gives the establishment type.
    FOpcao.BuscarRegimeApuracao(PeriodoFinal());
    const bool grafico = ModeloImpressao() == 1;
    TnClientDataSet* resumo = Nutildb::CDS(FDMICMSRSSimples->FindComponent("cdsDados"));
    resumo->SetIndexFieldNames("CLASSIF;CODIGO");
    // The header is set up only for a dataset with rows, while the three FQuadros calls run either
    // way.
    if (!resumo->IsEmpty()) {
        DefinirCabecalho(0);
        RepParam("pTipoMovimento", "");
    }
    FQuadros.ListarResumo(resumo, FOpcao.TipoEstabelecimento(), PeriodoFinal(), grafico);
    TnClientDataSet* icms = Nutildb::CDS(FDMICMSRSSimples->FindComponent("cdsICMS"));
    if (!icms->IsEmpty()) DefinirCabecalho(0);
    FQuadros.ListarICMS(icms, grafico);
    TnClientDataSet* fator = Nutildb::CDS(FDMICMSRSSimples->FindComponent("cdsFator"));
    if (!fator->IsEmpty()) DefinirCabecalho(0);
    FQuadros.ListarFator(fator, grafico);
    ImprimirObservacao();
    ImprimirSubTributEDifalFCP();
}
