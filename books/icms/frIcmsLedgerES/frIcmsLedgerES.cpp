/*
 * Supplies the ES parts of the ICMS assessment book: its two queries, the assessment quadro and
 * the ICMS to pay. ImprimirQuadrosApuracao walks the assessment rows and after each one calls
 * ImprimirOutrasOperacoes, which lists the manual operations of that same code from the cursor
 * CriarCurOutraOperacao opens. The code ranges are written out separately for the query, the
 * titles, the value column and the manual list, so a change to one must be checked against the
 * others.
 */
#include "frIcmsLedgerES.h"

#include "Nutil.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "nDMConexao.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

namespace {
std::string Codigo(double v) { return Nutil::ValorParaSQL(Variant(v), TFieldType::ftFloat); }
bool Entre(double c, double de, double ate) { return c >= de && c <= ate; }
}  // namespace

TfrIcmsLedgerES::TfrIcmsLedgerES(TnrwReport* _ARep) : TnLivroApuracaoICMSBlocoFixo(_ARep) {
    PerfilICMS2().ClasseApuracao = "TnFisDPGerarICMSES";
    PerfilICMS2().ComRecolhimento = false;
    // Every quadro text is fitted to the width of its label.
    PerfilICMS2().LimiteLinhaQuadro = 0;
    PerfilICMS().EstadoDosQuadros = "ES";
    // The provider owns its tables: the reference only goes.
    Passada().Emprestar(cdsICMSRecolher);
}

// The text in digitos goes straight into the IN list, so it must be non-empty and comma-separated.
// Totals are grouped by the CFOP's first four digits, so 1102 and 1102001 would add up under 1102,
// but also by dates, so two months stay separate rows.
std::string TfrIcmsLedgerES::SQLMovimento(const std::string& digitos) const {
    return "select DATAINICIAL, DATAFINAL, cast(SUBSTR(cast(T.CODIGOCFOP as varchar(10)), 1, 4) as integer) CODIGOCFOP, "
           "T.CODIGOOPERACAOFIS, cast(sum(T.VALORTOTAL) as numeric(16,2)) VALORTOTAL from TOTALCFOP T where "
           "T.CODIGOEMPRESA = :pCodigoEmpresa and T.CODIGOESTAB   = :pCodigoEstab and T.DATAINICIAL >= :pDataInicial and "
           "T.DATAFINAL <= :pDataFinal and T.TIPOIMPOSTO in  (" +
           Nutil::ValorParaSQL(Variant(1), TFieldType::ftInteger) + "," +
           Nutil::ValorParaSQL(Variant(3), TFieldType::ftInteger) +
           ")  AND SUBSTR(cast(T.CODIGOCFOP as varchar(10)), 1, 1) IN (" + digitos +
           ") group by DATAINICIAL, DATAFINAL, cast(SUBSTR(cast(T.CODIGOCFOP as varchar(10)), 1, 4) as integer), "
           "T.CODIGOOPERACAOFIS order by cast(SUBSTR(cast(T.CODIGOCFOP as varchar(10)), 1, 4) as integer) ";
}

// The parentheses around the OR branches keep the company, establishment and date conditions in
// force for every code. 47045 and 47015 also fall inside the ranges, so naming them adds no rows.
void TfrIcmsLedgerES::CriarCurOutraOperacao() {
    AbrirOutraOperacao(
        "SELECT CODIGOOPERACAOFIS, VALOROUTRAOPERACAOFIS, OBSERVOUTRAOPERACAOFIS FROM OUTRAOPERACAOICMSES WHERE "
        "CODIGOEMPRESA = :CODIGEMPRESA AND CODIGOESTAB = :CODIGOESTAB AND DATALCTOFIS BETWEEN :DATAINICIAL AND :DATAFINAL "
        "AND (CODIGOOPERACAOFIS IN (" + Codigo(47065) + ", " + Codigo(47045) + ", " + Codigo(47015) + ") " +
            "OR (CODIGOOPERACAOFIS BETWEEN " + Codigo(47030) + " and " + Codigo(47055) + ") " +
            "OR (CODIGOOPERACAOFIS BETWEEN " + Codigo(47000) + " and " + Codigo(47020) + "))" +
            "AND OBSERVOUTRAOPERACAOFIS IS NOT NULL ORDER BY CODIGOOPERACAOFIS");
}

void TfrIcmsLedgerES::ImprimirOutrasOperacoes(double codigo) {
    OutraOperacao()->CancelRange();
    // 47065 is accepted alone: the other codes from 47060 to 47070 share its title but list no
    // manual operations.
    if (codigo == 47065 || Entre(codigo, 47030, 47055) || Entre(codigo, 47000, 47020))
        ListarOutrasOperacoes(OutraOperacao(), codigo, codigo, "    ");
}

void TfrIcmsLedgerES::DepoisDoPeriodo() {
    cdsICMSRecolher = Nutildb::CDS(DMApuracao()->FindComponent("cdsICMSRecolher"));
}

void TfrIcmsLedgerES::ImprimirQuadrosApuracao() {
    TnClientDataSet* q = CdsApuracao();
    TField* fCodigo = q->FieldByName("CodigoOperacao");
    TField* fDescricao = q->FieldByName("Descricao");
    TField* fValor = q->FieldByName("Valor");
    RepParam("pTipoMovimento", "");
    bool debito = false, credito = false, saldo = false;
    // Next is called in the body so that Eof can be tested right after it: section 12 prints once,
    // after the last row, and not at all for an empty set.
    for (q->First(); !q->Eof();) {
        const double codigo = fCodigo->AsFloat();
        // Each title prints once, at the first row of its range. A code outside the title ranges,
        // such as 47072, prints under whichever title came last.
        if (!debito && Entre(codigo, 47000, 47020)) {
            debito = true;
            ImprimirTituloApuracaoFixo("DÉBITO DO IMPOSTO", false);
        } else if (!credito && (Entre(codigo, 47030, 47055) || Entre(codigo, 47060, 47070))) {
            credito = true;
            ImprimirTituloApuracaoFixo("CRÉDITO DO IMPOSTO", false);
        } else if (!saldo && Entre(codigo, 47075, 47080)) {
            saldo = true;
            ImprimirTituloApuracaoFixo("APURAÇÃO DO SALDO", false);
        }
        // Both columns are cleared because only one is filled below; the previous row's amount
        // would otherwise stay in the other. 47015 fills pAuxiliar, 47065 fills pValor.
        RepParam("pValor", "");
        RepParam("pAuxiliar", "");
        RepParam("pTexto", fDescricao->AsString());
        const bool auxiliar = Entre(codigo, 47000, 47020) || Entre(codigo, 47030, 47055) || codigo == 47675 || codigo == 47680;
        RepParam(auxiliar ? "pAuxiliar" : "pValor", Valor(fValor->AsFloat()));
        RepPrintSection(11);
        ImprimirOutrasOperacoes(codigo);
        q->Next();
        if (q->Eof()) RepPrintSection(12);
    }
    DefinirCabecalhoFixo(0);
}

void TfrIcmsLedgerES::ImprimirRecolher() {
    ImprimirRecolherFixo(cdsICMSRecolher, cdsICMSRecolher->FieldByName("CodigoImposto"),
                         cdsICMSRecolher->FieldByName("DataVencimento"), cdsICMSRecolher->FieldByName("Valor"),
                         [](TField* f) { return f->AsString(); }, true);
}

NRW_REGISTRAR_CLASSE(TfrIcmsLedgerES)
