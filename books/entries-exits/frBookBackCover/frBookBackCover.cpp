#include "frBookBackCover.h"

#include "DateUtils.h"
#include "SysUtils.h"
#include "TnClientDataSet.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrBookBackCover)

std::string TfrBookBackCover::Versao() { return "[versao: 1.0.0.0]"; }

void TfrBookBackCover::DoParamChange(TObject*, TnpqParamItem*) {}
void TfrBookBackCover::DoParamEnter(TObject*, TnpqParamItem*) {}
void TfrBookBackCover::DoParamExit(TObject*, TnpqParamItem*) {}

namespace {
// The federal registration line by the kind of registration; empty for a
// kind the book does not know.
std::string LinhaInscricao(int tipoInscr, const std::string& inscr) {
    switch (tipoInscr) {
        case 1: return "CPF:  " + inscr;
        case 2: return "CNPJ: " + inscr;
        case 3: return "CEI:  " + inscr;
        default: return "";
    }
}
}  // namespace

void TfrBookBackCover::Iniciar() {
    TnpqPowerParam* params = GetParams();
    // Only a to z are raised in the title; the names raise accented letters too.
    params->SetValues("pTituloLivro", UpperCase(params->GetValues("pTituloLivro")));
    params->SetValues("pNumeroLivro", "Nº " + params->GetValues("pNumero"));
    const std::string dataInicial = params->GetValues("pDataInicial");
    const std::string dataFinal = params->GetValues("pDataFinal");
    const int anoInicial = YearOf(ParamDataExigida("pDataInicial"));
    const int anoFinal = YearOf(ParamDataExigida("pDataFinal"));
    // The declared parameters (the period's order) before anything is read;
    // a date that is none has told its own conversion error above.
    ConferirParametros();
    std::string ano = "ANO " + IntToStr(anoInicial);
    if (anoFinal != anoInicial) ano += "/" + IntToStr(anoFinal);
    params->SetValues("pAno", ano);
    params->SetValues("pExercicio", params->GetValues("pGeraInfExercicio") == "1"
                                        ? "EXERCÍCIO " + dataInicial + " a " + dataFinal
                                        : std::string());
}

void TfrBookBackCover::ImprimirEstabelecimento() {
    TnClientDataSet* estab = CdsEstab();
    TnpqPowerParam* params = GetParams();
    params->SetValues("pNomeEstab", AnsiUpperCase(estab->FieldByName("NomeEstabCompleto")->AsString()));
    // An unknown kind shows no registration rather than the previous one.
    params->SetValues("pInscrFederal", LinhaInscricao(estab->FieldByName("TipoInscr")->AsInteger(),
                                                      estab->FieldByName("InscrFederal")->AsString()));
    RepPrintSection(8);
    RepPrintSection(9);
}
