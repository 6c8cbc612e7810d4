/*
 * Fills the page header parameters from the establishment cursor's current row and the sub-period
 * bounds held by the base class, checking the registration kind before formatting.
 */
#include "TnDemonstrativoProdepe.h"

#include "Exception.h"
#include "SysUtils.h"
#include "Vexfuncoes_u.h"

using namespace rtl;

void TnDemonstrativoProdepe::EscreverCabecalho() {
    TnClientDataSet* estab = CdsEstab();
    TnpqPowerParam* p = GetParams();
    p->SetValues("pDataPeriodoIni", DateToStr(PeriodoInicial()));
    p->SetValues("pDataPeriodoFim", DateToStr(PeriodoFinal()));
    const int tipo = estab->FieldByName("TipoInscr")->AsInteger();
    // Checked before the cast, so 0 or 4 stops the run instead of becoming an enum value without a
    // meaning.
    if (tipo < 1 || tipo > 3)
        throw Exception("Estabelecimento " + FormatFloat("0000", CodigoEstab()) + ": tipo de inscrição federal " +
                        IntToStr(tipo) + " inválido (1 CPF, 2 CNPJ ou 3 CEI).");
    // The column counts from 1 and the enum from 0: 2 becomes 1.
    FTipoInscr = static_cast<TnTipoInscrFederal>(tipo - 1);
    p->SetValues("pInscrFederal", Vexfuncoes_u::FormatarInscrFederal(FTipoInscr, estab->FieldByName("InscrFederal")->AsString(),
                                                                   CodigoEmpresa(), true));
    // The label is written even when the state registration is empty, unlike in the base class's
    // header.
    p->SetValues("pInscrEstadual", "Inscrição Estadual: " + Vexfuncoes_u::FormatarInscricaoEstadual(
                                                                estab->FieldByName("INSCRESTAD")->AsString()));
}
