/*
 * Prints the complementary information of the book: state debits read once for the whole run and
 * then cut down to each period. PeriodosDoLivro loads curInfoCompl from DEBITOESTADUAL, between
 * the run's first and last dates, as soon as there is a period to print. CriarCurComplementares
 * then narrows that same dataset by a filter on the posting date and prints what is left, so the
 * load has to come first.
 */
#include "frIcmsLedgerPR.h"

#include "Nutil.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrIcmsLedgerPR)

TfrIcmsLedgerPR::TfrIcmsLedgerPR(TnrwReport* _ARep) : TnLivroApuracaoICMSSCPR(_ARep, "PR") {
    PerfilICMS().FimAtividadeLimitaPeriodo = false;
    // The dataset is registered while it is still unset; CriarCurInfoCompl opens it later.
    Passada().Possuir(curInfoCompl);
}

void TfrIcmsLedgerPR::ProvedoresCriados() { DMSubstTrib()->Params()->Param("pIgnorarIcmsDifa")->SetAsInteger(1); }

// With no period nothing is queried, and the list goes back unchanged in either case.
std::vector<TnPeriodoLivro> TfrIcmsLedgerPR::PeriodosDoLivro(std::vector<TnPeriodoLivro> p) {
    if (!p.empty()) CriarCurInfoCompl();
    return p;
}

// The state debits of the run that the book's assessment posted.
void TfrIcmsLedgerPR::CriarCurInfoCompl() {
    // The values stand in the order of the placeholders in the statement, and both the first query
    // and the refresh use them. The last one ties the debits to the state: for PR it is
    // FI-ICMSPR2006, so a debit with another origin key stays out.
    const TVariantArray valores = {CodigoEmpresa(), CodigoEstab(), Variant::FromDate(DataInicial()),
                                   Variant::FromDate(DataFinal()), "FI-ICMS" + Estado() + "2006"};
    if (!curInfoCompl) {
        curInfoCompl = Nutildb::ExecutarSQL(
            "select CODIGOIMPOSTO ,DATAVENCIMENTO ,VALORDEBITO ,DATALCTOCTR from DEBITOESTADUAL where CODIGOEMPRESA = "
            ":pCodigoEmpresa and CODIGOESTAB = :pCodigoEstab and DATALCTOCTR between :pDataInicial and :pDataFinal and "
            "CHAVEORIGEM = :pChaveOrigem ",
            valores);
    } else {
        Nutildb::RefreshSQL(curInfoCompl, valores, true);
    }
    // The statement has no ORDER BY, so this index alone sets the print order.
    curInfoCompl->SetIndexFieldNames("DATAVENCIMENTO;CODIGOIMPOSTO;VALORDEBITO");
}

// The period's debits, by due date.
void TfrIcmsLedgerPR::CriarCurComplementares() {
    DefinirCabecalho(0);
    // The filter is switched off while its text changes from the last period to this one.
    curInfoCompl->SetFiltered(false);
    curInfoCompl->SetFilter("DATALCTOCTR >= " + Nutil::ValorParaFiltro(Variant::FromDate(MapPeriodo()->DataInicial->AsDateTime())) +
                            " and DATALCTOCTR <= " +
                            Nutil::ValorParaFiltro(Variant::FromDate(MapPeriodo()->DataFinal->AsDateTime())));
    curInfoCompl->SetFiltered(true);
    // Leaving before band 20 keeps a period without debits free of an empty table.
    if (curInfoCompl->IsEmpty()) return;
    const bool grafico = ModeloImpressao() == 1;
    TField* fImposto = curInfoCompl->FieldByName("CODIGOIMPOSTO");
    TField* fVencimento = curInfoCompl->FieldByName("DATAVENCIMENTO");
    TField* fValor = curInfoCompl->FieldByName("VALORDEBITO");
    RepPrintSection(20);
    for (curInfoCompl->First(); !curInfoCompl->Eof(); curInfoCompl->Next()) {
        // In model 1, when band 18 no longer fits, band 22 closes the table and the page is marked
        // as ended before the next debit prints.
        if (grafico && !Rep()->SuppressPageEnd && !Rep()->DelphiCanPrintSection(18)) {
            RepPrintSection(22);
            Rep()->SetCSLIsPageEnd(true);
        }
        RepParam("pNumero", fImposto->AsString());
        RepParam("pData", fVencimento->AsString());
        RepParam("pValor", Valor(fValor->AsFloat()));
        RepParam("pOrigem", "");
        RepPrintSection(21);
    }
    if (grafico) RepPrintSection(22);
}
