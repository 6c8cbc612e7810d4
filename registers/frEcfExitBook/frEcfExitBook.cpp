/*
 * Supplies the captions and observations of the text model, while the walk over the readings is
 * left to TnLivroECF.
 */
#include "frEcfExitBook.h"

#include "SysUtils.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrEcfExitBook)

TfrEcfExitBook::TfrEcfExitBook(TnrwReport* _ARep) : TnLivroECF(_ARep) { Perfil().EnviarDataEncExercSocial = false; }

// Printer "7" gives "007 " with its trailing space; a code that is not a number gives 000.
std::string TfrEcfExitBook::LegendaTotal(const std::string& impressora, const std::string& data) const {
    if (Ordem() == 1) return "Total em: " + data;
    return "Total da Impressora Fiscal: " + FormatFloat("000", StrToIntDef(impressora, 0)) + " ";
}

void TfrEcfExitBook::ImprimirObservacoes(TnClientDataSet* obs) {
    if (obs->IsEmpty()) return;
    GetParams()->SetValues("pTipoResumo", "O B S E R V A Ç Õ E S");
    RepPrintSection(16);
    // Fetched once: the field follows the cursor, so each pass reads the current record.
    TField* texto = obs->FieldByName("Texto");
    for (obs->First(); !obs->Eof(); obs->Next()) {
        GetParams()->SetValues("pTexto", texto->AsString());
        RepPrintSection(17);
    }
}
