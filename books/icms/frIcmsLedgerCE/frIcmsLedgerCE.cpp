/*
 * Sets up the shared book with the CE provider class, its CFOP field and value fields, then prints
 * a period in a fixed order: pages without movement, entries, exits, assessment lines, state
 * debits. An empty entries or exits table prints no block. The assessment rows carry their layout
 * in TIPOREG, so the order of the provider's rows decides under which title a line falls.
 */
#include "frIcmsLedgerCE.h"

#include "SysUtils.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

TfrIcmsLedgerCE::TfrIcmsLedgerCE(TnrwReport* _ARep) : TnLivroApuracaoICMSNE(_ARep) {
    PerfilICMS2().ClasseApuracao = "TnFisDPGerarICMSCE";
    PerfilICMS().EstadoDosQuadros = "CE";
    PerfilICMS5().CampoCFOP = "CODIGOCFOP";
    PerfilICMS5().CamposValores = {"VALORCONTABIL", "BASECALCULOICMS", "VALORICMS", "VALORISENTAS", "VALOROUTRAS"};
    PerfilNE().TiposPulados = {1};
}

void TfrIcmsLedgerCE::ImprimirPeriodoNE() {
    PaginasSemMovimento();
    if (!CdsEntradas()->IsEmpty()) ImprimirBloco(true);
    if (!CdsSaidas()->IsEmpty()) ImprimirBloco(false);
    ImprimirApuracaoCE();
    ImprimirDebitosEstaduais(Tabela("cdsDebito"));
}

// A row of kind 1 opens a quadro titled with its text; kind 2 is indented
// without its number.
void TfrIcmsLedgerCE::ImprimirApuracaoCE() {
    TnClientDataSet* cds = Tabela("cdsImposto");
    TField* fSeq = cds->FieldByName("SEQ");
    TField* fDescr = cds->FieldByName("DESCRICAO");
    TField* fValor = cds->FieldByName("VALOR");
    TField* fTipo = cds->FieldByName("TIPOREG");
    for (cds->First(); !cds->Eof(); cds->Next()) {
        const int tipo = fTipo->AsInteger();
        // Kind 2 gets fourteen blanks; the other kinds get SEQ in three digits, so 7 becomes "007
        // - ".
        RepParam("pTexto", tipo == 2 ? std::string(14, ' ') + fDescr->AsString()
                                     : FormatFloat("000", fSeq->AsFloat()) + " - " + fDescr->AsString());
        RepParam("pValor", Valor(fValor->AsFloat()));
        if (tipo == 1)
            ImprimirCabecalhoResumo(fDescr->AsString(), 5);
        else
            RepPrintSection(11);
    }
}

NRW_REGISTRAR_CLASSE(TfrIcmsLedgerCE)
