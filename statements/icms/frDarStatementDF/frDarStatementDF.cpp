/*
 * Prints a collection form for each debit that a generator of the host computes, and exports the
 * same debits from a tool button. Imprimir and ExportacaoDARClick are separate entries: each
 * rereads the parameters into the members, creates a generator of its own and runs it. They share
 * no result, only the action FAction, which Imprimir turns on or off according to whether it found
 * debits. DepoisConfigurar creates that button and sets up the tax controls while the parameter
 * form is being built.
 */
#include "frDarStatementDF.h"

#include "AoSair.h"
#include "DateUtils.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnDMPowerParam.h"
#include "TnFrmVisual.h"
#include "nrwBaseDllReg.h"

using rtl::FormatDateTime;
using rtl::FormatFloat;

namespace {
constexpr int kBandaDarTopo = 8;
constexpr int kBandaDarValores = 9;
// PreencherFormulario sets each of these names and NomesDaDefinicao declares them, so a variable
// added to the form belongs in both places.
const char* const kVariaveis[] = {"pRazaoSocial", "pEndereco", "pInfoInstrucao", "pCFDF",  "pCodReceita",
                                  "pCotaRef",     "pVencimento", "pExercicio",   "pPrincipal", "pMulta",
                                  "pJuros",       "pOutros",     "pValorTotal"};

// The export action of the form that holds the control; nullptr when that
// form is not the host's parameter form.
TAction* AcaoExportacao(rtl::TWinControl* controle) {
    // The cast gives nullptr for a missing parent form as well as for one of another class, so one
    // test covers both.
    auto* form = dynamic_cast<TnFrmVisual*>(GetParentForm(controle, true));
    return form ? form->ActionList()->FindAction("actExportacaoDAR") : nullptr;
}
}  // namespace

std::vector<TnMapa::TCampo> TMapDebito::Campos() {
    // Pairs each field name with the address of the member that receives it. The members start as
    // nullptr, so a field added to the class must be listed here before PreencherFormulario may
    // read it.
    return {{"NOMEESTAB", &NOMEESTAB},         {"DESCRTIPOLOGRAD", &DESCRTIPOLOGRAD},
            {"ENDERECOESTAB", &ENDERECOESTAB}, {"NUMENDERESTAB", &NUMENDERESTAB},
            {"COMPLENDERESTAB", &COMPLENDERESTAB}, {"BAIRROENDERESTAB", &BAIRROENDERESTAB},
            {"INSCRESTAD", &INSCRESTAD},       {"CODIGOIMPOSTO", &CODIGOIMPOSTO},
            {"VARIACAOIMPOSTO", &VARIACAOIMPOSTO}, {"DESCRIMPOSTO", &DESCRIMPOSTO},
            {"DATAFINAL", &DATAFINAL},         {"DATAVENCIMENTO", &DATAVENCIMENTO},
            {"VALORDEBITO", &VALORDEBITO},     {"PREVVALORMULTA", &PREVVALORMULTA},
            {"PREVVALORJUROS", &PREVVALORJUROS}};
}

TfrDarStatementDF::TfrDarStatementDF(TnrwReport* _ARep)
    : TnRelatorio(_ARep), FControleImposto(std::make_unique<TnControleImposto>()) {
    Passada().Emprestar(FMapDebito);
    // Read straight from the parameter because FTipoImposto is not loaded until LerParametros
    // runs. Type 1, also the default, takes group 2.18 and any other value 3.01, the same split by
    // which CriarGerador chooses between ICMS and ISS.
    const int tipo = ParamInteiro("pTipoImposto", 1);
    FControleImposto->AddImpostoGrupo(tipo == 1 ? "2.18" : "3.01");
}

TfrDarStatementDF::~TfrDarStatementDF() {
    // The action stays with the host's form; its handler goes with this
    // instance.
    SoltarAcao(FAction, this);
}

std::string TfrDarStatementDF::Versao() { return "[versao: 1.1.131.0]"; }

// Parameter events need no reaction, as the values are read afresh at each print or export.
void TfrDarStatementDF::DoParamChange(rtl::TObject*, TnpqParamItem*) {}
void TfrDarStatementDF::DoParamEnter(rtl::TObject*, TnpqParamItem*) {}
void TfrDarStatementDF::DoParamExit(rtl::TObject*, TnpqParamItem*) {}
void TfrDarStatementDF::DoAfterSection(rtl::TObject*, int) {}

TnrwNomesUsados TfrDarStatementDF::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pPeriodo", "pCodigoImposto", "pVariacaoImposto", "pQtdVias", "pTipoImposto"};
    n.Bandas = {kBandaDarTopo, kBandaDarValores};
    n.Variaveis.assign(std::begin(kVariaveis), std::end(kVariaveis));
    return n;
}

void TfrDarStatementDF::DepoisConfigurar(rtl::TWinControl* _AParent) {
    TnrwBaseDll::DepoisConfigurar(_AParent);
    // The control has to know both fields, code and variation, before CriarControleImposto is
    // called.
    FControleImposto->SetCodigoImposto(GetParams()->EdFindFieldControl("pCodigoImposto")->GetFieldValido());
    FControleImposto->SetVariacaoImposto(GetParams()->EdFindFieldControl("pVariacaoImposto")->GetFieldValido());
    FControleImposto->CriarControleImposto();
    // In a form of another class no button is made and FAction stays null, which Imprimir allows
    // for.
    if (auto* form = dynamic_cast<TnFrmVisual*>(GetParentForm(_AParent, true))) {
        form->CriarToolButton("ExportacaoDAR", "Exportar DAR", 289,
                              rtl::TNotifyEvent(this, &TfrDarStatementDF::ExportacaoDARClick), "F6", 0, -1, true, true,
                              true, nullptr, "");
        // The action is found again by the button's name with "act" in front; AcaoExportacao looks
        // for the same text, so the names must change together.
        FAction = form->ActionList()->FindAction("actExportacaoDAR");
        // Nothing can be exported until a print has found debits.
        if (FAction) FAction->Enabled = false;
    }
}

void TfrDarStatementDF::LerParametros() {
    FCodigoEmpresa = rtl::Trim(RepParam("pCodigoEmpresa"));
    FCodigoEstab = rtl::Trim(RepParam("pCodigoEstab"));
    // Any day of the month will do: 15/03/2025 becomes 01/03/2025 in FDataInicial, the date handed
    // to the generator as pPeriodo.
    const rtl::TDateTime periodo = ParamDataExigida("pPeriodo");
    FDataInicial = rtl::StartOfTheMonth(periodo);
    FDataFinal = rtl::EndOfTheMonth(periodo);
    FCodigoImposto = RepParam("pCodigoImposto");
    FVariacaoImposto = RepParam("pVariacaoImposto");
    FQtdVias = ParamInteiro("pQtdVias", 0);
    FTipoImposto = ParamInteiro("pTipoImposto", 1);
}

std::unique_ptr<TnDMPowerParamTab> TfrDarStatementDF::CriarGerador() const {
    // Any type other than 1 selects the ISS generator.
    return Nutilform::CriarDMNovoComo<TnDMPowerParamTab>(FTipoImposto == 1 ? "TnArqDPICMSDFExportacaoDARICMS"
                                                                           : "TnArqDPICMSDFExportacaoDARISS");
}

// Works on the members, so LerParametros must have run before it.
void TfrDarStatementDF::ExecutarGerador(TnDMPowerParamTab& gerador) const {
    TnpqPowerParam* p = gerador.Params();
    p->Param("pCodigoEmpresa")->SetAsString(FCodigoEmpresa);
    p->Param("pCodigoEstab")->SetAsString(FCodigoEstab);
    p->Param("pPeriodo")->SetAsDate(FDataInicial);
    p->Param("pCodigoImposto")->SetAsString(FCodigoImposto);
    p->Param("pVariacaoImposto")->SetAsString(FVariacaoImposto);
    p->DisplayParamsLoad(nullptr);
    gerador.Executar();
}

void TfrDarStatementDF::PreencherFormulario() {
    TnpqPowerParam* p = GetParams();
    const TMapDebito& d = *FMapDebito;
    // Reads the row on which the dataset stands; Imprimir moves to the next one between calls.
    const double principal = d.VALORDEBITO->AsFloat(), multa = d.PREVVALORMULTA->AsFloat(),
                 juros = d.PREVVALORJUROS->AsFloat();
    p->SetValues("pRazaoSocial", d.NOMEESTAB->AsString());
    // The parts are always joined by a space, so an empty complement leaves two spaces in a row.
    p->SetValues("pEndereco", d.DESCRTIPOLOGRAD->AsString() + " " + d.ENDERECOESTAB->AsString() + " " +
                                  d.NUMENDERESTAB->AsString() + " " + d.COMPLENDERESTAB->AsString() + " " +
                                  d.BAIRROENDERESTAB->AsString());
    p->SetValues("pInfoInstrucao", d.CODIGOIMPOSTO->AsString() + " - " + d.DESCRIMPOSTO->AsString());
    p->SetValues("pCFDF", Nutil::LimparStrToInteger(d.INSCRESTAD->AsString(), ""));
    p->SetValues("pCodReceita", d.CODIGOIMPOSTO->AsString());
    // Reference and year come from the end of the debit's period, not from its due date:
    // 31/03/2025 gives 03/2025 and 2025.
    p->SetValues("pCotaRef", FormatDateTime("MM/YYYY", d.DATAFINAL->AsDateTime()));
    p->SetValues("pVencimento", FormatDateTime("DD/MM/YYYY", d.DATAVENCIMENTO->AsDateTime()));
    p->SetValues("pExercicio", FormatDateTime("YYYY", d.DATAFINAL->AsDateTime()));
    p->SetValues("pPrincipal", FormatFloat("#,##0.00", principal));
    p->SetValues("pMulta", FormatFloat("#,##0.00", multa));
    p->SetValues("pJuros", FormatFloat("#,##0.00", juros));
    p->SetValues("pOutros", FormatFloat("#,##0.00", 0));
    // A principal of 100, a fine of 10 and interest of 5.50 give 115,50; pOutros is fixed at zero
    // and so takes no part in the sum.
    p->SetValues("pValorTotal", FormatFloat("#,##0.00", principal + multa + juros));
}

void TfrDarStatementDF::Imprimir() {
    LerParametros();
    // The dataset read below is a component of this generator, which therefore has to live until
    // the last form is printed.
    std::unique_ptr<TnDMPowerParamTab> gerador = CriarGerador();
    ExecutarGerador(*gerador);
    TnClientDataSet* debitos = Nutildb::CDS(gerador->FindComponent("nClientDataSet"));
    // The host prints on an instance of its own: the action is the one of
    // the parameter form the report object is open in.
    if (!FAction) FAction = AcaoExportacao(Rep()->ControleFormulario());
    // Set before the return on an empty result, so that a month without debits also turns off a
    // button that an earlier print turned on.
    if (FAction) FAction->Enabled = !debitos->IsEmpty();
    if (debitos->IsEmpty()) return;
    FMapDebito = debitos->PegarMapa<TMapDebito>();
    for (debitos->First(); !debitos->Eof(); debitos->Next()) {
        PreencherFormulario();
        // The two bands together make one copy. With no copies asked, the default, nothing prints,
        // though the button is still enabled.
        for (int via = 1; via <= FQtdVias; ++via) {
            RepPrintSection(kBandaDarTopo);
            RepPrintSection(kBandaDarValores);
            // Two copies a page.
            if (via % 2 == 0) Rep()->SetCSLIsPageEnd(true);
        }
    }
}

void TfrDarStatementDF::ExportacaoDARClick(rtl::TObject*) {
    // The form's instance is not the one the host printed on: the values
    // are the form's as they stand when the button is pressed.
    LerParametros();
    std::unique_ptr<TnDMPowerParamTab> gerador = CriarGerador();
    // Declared after the generator and so run before it is destroyed, also when an exception
    // leaves the method: the result is freed while its owner still exists.
    auto semResultado = rtl::AoSair([&gerador] { rtl::FreeAndNil(gerador->Resultado); });
    gerador->Inicializar();
    ExecutarGerador(*gerador);
    // A run that produced no result ends quietly, with nothing shown.
    if (gerador->Resultado) gerador->Resultado->Apresentar();
}

NRW_REGISTRAR_CLASSE(TfrDarStatementDF)
