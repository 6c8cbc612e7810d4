/*
 * Prints the PB assessment book on top of a base class that the constructor configures through its
 * profiles. For a period, AntesDoPeriodo first opens the other operations; ImprimirPeriodoNE then
 * prints the movement blocks, three summaries and the complementary information. The summaries
 * look up the opened operations by code and list them under their lines, so that query has to run
 * before them. Band 21 is the closing band shared by the blocks and the last part.
 */
#include "frIcmsLedgerPB.h"

#include "Nutil.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

namespace {
// Turns a code into SQL text for joining into the query, passing it as a float value.
std::string Literal(int n) { return Nutil::ValorParaSQL(Variant(static_cast<double>(n)), TFieldType::ftFloat); }
}  // namespace

TfrIcmsLedgerPB::TfrIcmsLedgerPB(TnrwReport* _ARep) : TnLivroApuracaoICMSNE(_ARep) {
    PerfilICMS2().ClasseApuracao = "TnFisDPGerarICMSPB";
    PerfilICMS().EstadoDosQuadros = "PB";
    PerfilICMS5().CampoCFOP = "CFOP";
    PerfilICMS5().CamposValores = {"VALORCONTABIL", "BASECALCULO", "ICMSCREDITADO", "ISENTAS", "OUTRAS"};
    PerfilICMS().AvisoAntesDoPrimeiro = false;
    PerfilNE().CampoImpostoSaidas = "ICMSDEBITADO";
    PerfilNE().TiposPulados = {2};
    PerfilICMS2().EstiloEmTodosModelos = false;
    PerfilICMS2().ReservaNasLinhas = true;
    // Has to agree with the 21 that FimBloco and ImprimirInfoCompl print themselves.
    Perfil().BandaFechamento = Perfil().BandaTesteFim = 21;
}

void TfrIcmsLedgerPB::NomesProprios(TnrwNomesUsados& n) const {
    for (int b : {19, 20, 21}) n.Bandas.push_back(b);
    n.Variaveis.insert(n.Variaveis.end(), {"pAuxiliar", "pNumero", "pData", "pValorInf", "pOrigem"});
}

// The period's other operations are read before its provider runs.
void TfrIcmsLedgerPB::AntesDoPeriodo() {
    // Codes 22641 to 22649 fall between the two ranges, and an operation with a null text is left
    // out as well, so neither can appear under a summary line.
    const std::string sql =
        "SELECT CODIGOOPERACAOFIS, VALOROUTRAOPERACAOFIS, OBSERVOUTRAOPERACAOFIS FROM OUTRAOPERACAOICMSPB WHERE "
        "CODIGOEMPRESA = :CODIGEMPRESA AND CODIGOESTAB = :CODIGOESTAB AND DATALCTOFIS BETWEEN :DATAINICIAL AND "
        ":DATAFINAL AND ((CODIGOOPERACAOFIS BETWEEN " +
        Literal(22500) + " and " + Literal(22640) + ")  " + "OR (CODIGOOPERACAOFIS BETWEEN " + Literal(22650) + " and " +
        Literal(22670) + "))" + "AND OBSERVOUTRAOPERACAOFIS IS NOT NULL " + "ORDER BY CODIGOOPERACAOFIS";
    AbrirOutraOperacao(sql);
}

void TfrIcmsLedgerPB::ImprimirPeriodoNE() {
    PaginasSemMovimento();
    if (!CdsEntradas()->IsEmpty()) ImprimirBloco(true);
    if (!CdsSaidas()->IsEmpty()) ImprimirBloco(false);
    // The summaries start on a new page whether or not a movement block was printed; an empty one
    // returns before its heading.
    QuebrarPagina();
    ImprimirResumo(Tabela("cdsDebitos"), "Débito do Imposto");
    ImprimirResumo(Tabela("cdsCreditos"), "Crédito do Imposto");
    ImprimirResumo(Tabela("cdsICMS"), "ICMS no Período");
    ImprimirInfoCompl();
}

// The exits' header only when the entries printed above them.
void TfrIcmsLedgerPB::CabecalhoSaidas() {
    // Bands 8, 14 and 9 are tested together, so the header is not printed here when there is no
    // room for more below it; the page is marked as ended instead.
    if (!Cabe({8, 1, 14, 1, 9, 1}) && !Rep()->SuppressPageEnd) {
        Rep()->SetCSLIsPageEnd(true);
    } else if (!CdsEntradas()->IsEmpty()) {
        RepPrintSection(8);
        RepPrintSection(14);
    }
}

void TfrIcmsLedgerPB::FimBloco(bool entradas) {
    // The exits close with band 21 in every mode, the entries only in mode 1.
    if (!entradas || ImpMovimento() == 1) RepPrintSection(21);
}

// 7: the complementary information's header, once.
void TfrIcmsLedgerPB::RepetirCabecalho(int tipo) {
    if (tipo == 7) {
        RepPrintSection(19);
        // Replaces the 7 set by ImprimirInfoCompl, so a later page break goes to the base class
        // and does not print band 19 again.
        DefinirCabecalho5(8);
    } else {
        TnLivroApuracaoICMSNE::RepetirCabecalho(tipo);
    }
}

void TfrIcmsLedgerPB::ImprimirResumo(TnClientDataSet* cds, const std::string& titulo) {
    if (cds->IsEmpty()) return;
    TField* fSeq = cds->FieldByName("SEQ");
    TField* fCodigo = cds->FieldByName("CodOperFis");
    TField* fDescr = cds->FieldByName("Descr");
    TField* fValor = cds->FieldByName("VALOR");
    ImprimirCabecalhoResumo(titulo, 8);
    for (cds->First(); !cds->Eof(); cds->Next()) {
        // SEQ is padded to three digits: 1 gives "001 - " before the text.
        RepParam("pTexto", FormatFloat("000", fSeq->AsFloat()) + " - " + fDescr->AsString());
        RepParam("pValor", Valor(fValor->AsFloat()));
        RepParam("pAuxiliar", "");
        RepPrintSection(11);
        ListarOperacoesDaLinha(fCodigo->AsInteger());
    }
    RepPrintSection(12);
}

// The operations a summary line lists: 22610 those of 22550 to 22575 and of
// 22580 to 22605, 22547 those of 22530 to 22545, any other its own.
void TfrIcmsLedgerPB::ListarOperacoesDaLinha(int codigo) {
    if (codigo == 22610) {
        // Two calls instead of one from 22550 to 22605, which would also take in the codes 22576
        // to 22579.
        ListarOutrasOperacoes(OutraOperacao(), 22550, 22575, "    ");
        ListarOutrasOperacoes(OutraOperacao(), 22580, 22605, "    ");
    } else if (codigo == 22547) {
        ListarOutrasOperacoes(OutraOperacao(), 22530, 22545, "    ");
    } else {
        ListarOutrasOperacoes(OutraOperacao(), codigo, codigo, "    ");
    }
}

void TfrIcmsLedgerPB::ImprimirInfoCompl() {
    TnClientDataSet* cds = Tabela("cdsDebitosEst");
    if (cds->IsEmpty()) {
        // With no rows the closing band is still due, so it is printed alone, without the header.
        ImprimirFechamento(21);
        return;
    }
    // The header and one line must fit together; otherwise the current page is closed with band 21
    // and both go to the next.
    if (!Cabe({19, 1, 20, 1})) {
        RepPrintSection(21);
        Rep()->SetCSLIsPageEnd(true);
    }
    RepPrintSection(19);
    // Set after the header has been printed, so that a page break among the rows below repeats it
    // through RepetirCabecalho.
    DefinirCabecalho5(7);
    TField* fCodigo = cds->FieldByName("CodigoImposto");
    TField* fData = cds->FieldByName("DataVencimento");
    TField* fValor = cds->FieldByName("ValorDebito");
    for (cds->First(); !cds->Eof(); cds->Next()) {
        RepParam("pNumero", fCodigo->AsString());
        RepParam("pData", fData->AsString());
        RepParam("pValorInf", Valor(fValor->AsFloat()));
        RepParam("pOrigem", "");
        RepPrintSection(20);
    }
}

NRW_REGISTRAR_CLASSE(TfrIcmsLedgerPB)
