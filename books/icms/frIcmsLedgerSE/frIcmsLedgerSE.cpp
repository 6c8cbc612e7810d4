/*
 * Fills in the steps that the base book TnLivroApuracaoICMSBlocoFixo leaves to the state: the
 * constructor chooses the assessment provider, and the overrides fetch and print its data.
 * DepoisDoPeriodo looks up the six provider tables again and reruns the state debit query, so it
 * has to run before the printing methods, which read those members. A quadro walks a summary table
 * and prints under each row the detail rows with the same operation code. The ICMS to pay comes
 * from the book's own debit query, not from the provider.
 */
#include "frIcmsLedgerSE.h"

#include "Nutil.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

namespace {
const char* const kTituloRegistro = "R E G I S T R O   D E   A P U R A Ç Ã O   D O   I C M S - S E";
const char* const kTituloResumo = "R E S U M O   D A   A P U R A Ç Ã O   D O   I C M S - S E";
// The printed width of a tax code.
constexpr int kLarguraCodigoImposto = 4;
}  // namespace

TfrIcmsLedgerSE::TfrIcmsLedgerSE(TnrwReport* _ARep) : TnLivroApuracaoICMSBlocoFixo(_ARep) {
    PerfilICMS2().ClasseApuracao = "TnFisDPGerarICMSSE";
    PerfilICMS2().ComRecolhimento = false;
    PerfilICMS2().TabelaApuracao = "";
    PerfilICMS().ComSubstTribEDifal = false;
    // Every CFOP description is fitted to the width of its label.
    PerfilICMS().LimiteDescricaoCFOP = 0;
    // The provider owns its tables: the references only go.
    for (auto* t : {&cdsCreditosImposto, &cdsCreditosImpostoDet, &cdsDebitosImposto, &cdsDebitosImpostoDet, &cdsSaldo,
                    &cdsSaldoDet})
        Passada().Emprestar(*t);
    // Unlike the six borrowed pointers above, this dataset is held by the book's own smart pointer
    // and filled by its own query.
    Passada().Possuir(cdsDebitosEstaduais);
}

std::string TfrIcmsLedgerSE::TituloRegistro() const { return kTituloRegistro; }

// The page header's title switches between the register and the summary.
void TfrIcmsLedgerSE::NomesProprios(TnrwNomesUsados& n) const {
    // Both names are appended, so those already in the list stay. pSeq is the sequence column of
    // the quadro lines.
    n.Variaveis.insert(n.Variaveis.end(), {"pTituloCab", "pSeq"});
}

// With a width of 4, "12" becomes "0012", while "12345" is already wider and comes out unchanged.
std::string TfrIcmsLedgerSE::FormatarCodigoImposto(const std::string& codigo) {
    // A longer code keeps all its digits.
    return Nutil::PreencherEsquerda(codigo, kLarguraCodigoImposto, '0');
}

// The tables are found by component name, so each string must match the provider's name for it
// exactly.
void TfrIcmsLedgerSE::DepoisDoPeriodo() {
    auto tabela = [this](const char* nome) { return Nutildb::CDS(DMApuracao()->FindComponent(nome)); };
    cdsCreditosImposto = tabela("cdsCreditosImposto");
    cdsCreditosImpostoDet = tabela("cdsCreditosImpostoDet");
    cdsDebitosImposto = tabela("cdsDebitosImposto");
    cdsDebitosImpostoDet = tabela("cdsDebitosImpostoDet");
    cdsSaldo = tabela("cdsSaldo");
    cdsSaldoDet = tabela("cdsSaldoDet");
    CriarCurDebitosEstaduais();
}

// The ICMS to pay of the assessed period: a run of several periods lists in
// each only the debits dated within it. The order names its table: both
// tables have the tax code.
void TfrIcmsLedgerSE::CriarCurDebitosEstaduais() {
    // The values follow the order of the placeholders in the SQL. BETWEEN includes both ends, so a
    // debit dated 28/02 belongs to a February period. The inner join leaves out a debit whose code
    // and variation have no row in IMPOSTO.
    const TVariantArray v = {CodigoEmpresa(), CodigoEstab(), Variant::FromDate(PeriodoInicial()),
                             Variant::FromDate(PeriodoFinal())};
    Nutildb::ExecutarOuAtualizar(
        cdsDebitosEstaduais,
        "SELECT D.DATAVENCIMENTO, D.CODIGOIMPOSTO, D.VARIACAOIMPOSTO, D.VALORDEBITO, O.DESCRIMPOSTO FROM DEBITOESTADUAL D "
        "join IMPOSTO O ON D.CODIGOIMPOSTO   = O.CODIGOIMPOSTO AND D.VARIACAOIMPOSTO = O.VARIACAOIMPOSTO WHERE "
        "D.CODIGOEMPRESA = :CODIGOEMPRESA AND D.CODIGOESTAB = :CODIGOESTAB AND D.DATALCTOCTR BETWEEN :DATAINICIAL AND "
        ":DATAFINAL AND D.CHAVEORIGEM = 'FI-ICMSSE2016' ORDER BY D.DATAVENCIMENTO, D.CODIGOIMPOSTO, D.VARIACAOIMPOSTO",
        v);
    cdsDebitosEstaduais->First();
}

void TfrIcmsLedgerSE::ImprimirQuadrosApuracao() {
    ImprimirQuadroApuracao(cdsDebitosImposto, cdsDebitosImpostoDet, "DÉBITO DO IMPOSTO");
    ImprimirQuadroApuracao(cdsCreditosImposto, cdsCreditosImpostoDet, "CRÉDITO DO IMPOSTO");
    ImprimirQuadroApuracao(cdsSaldo, cdsSaldoDet, "APURAÇÃO DO SALDO");
}

// An empty summary prints neither the title nor the closing band 12, because the title waits for
// the first record.
void TfrIcmsLedgerSE::ImprimirQuadroApuracao(TnClientDataSet* resumo, TnClientDataSet* detalhe,
                                             const std::string& titulo) {
    // Set before any band of the quadro, so that a page opened by its title already carries the
    // summary's name.
    RepParam("pTituloCab", kTituloResumo);
    RepParam("pTipoMovimento", "");
    TField* fSeq = resumo->FieldByName("SEQ");
    TField* fDescr = resumo->FieldByName("DESCROPERACAOFIS");
    TField* fValor = resumo->FieldByName("VALOR");
    TField* fCodigo = resumo->FieldByName("CODIGOOPERACAOFIS");
    for (resumo->First(); !resumo->Eof(); resumo->Next()) {
        if (resumo->RecNo() <= 1) ImprimirTituloApuracaoFixo(titulo, true);
        // Both columns are cleared first because parameters keep their value between bands: a
        // detail's auxiliary amount would otherwise show on the next summary line.
        RepParam("pValor", "");
        RepParam("pAuxiliar", "");
        RepParam("pSeq", fSeq->AsString());
        RepParam("pTexto", fDescr->AsString());
        RepParam("pValor", Valor(fValor->AsFloat()));
        RepPrintSection(11);
        ImprimirDetalheApuracao(detalhe, fCodigo->AsFloat());
    }
    if (!resumo->IsEmpty()) RepPrintSection(12);
    DefinirCabecalhoFixo(0);
}

// Narrows the detail table to one operation code. The filter stays on at the end, and the next
// call replaces it. It does not disturb the caller's loop, which walks another dataset. A code
// without details prints nothing.
void TfrIcmsLedgerSE::ImprimirDetalheApuracao(TnClientDataSet* detalhe, double codigo) {
    detalhe->SetFiltered(false);
    detalhe->SetFilter("CODIGOOPERACAOFIS = " + Nutil::ValorParaFiltro(Variant(codigo)));
    detalhe->SetFiltered(true);
    TField* fSeq = detalhe->FieldByName("SEQ");
    TField* fDescr = detalhe->FieldByName("DESCROPERACAOFIS");
    TField* fValor = detalhe->FieldByName("VALOR");
    for (detalhe->First(); !detalhe->Eof(); detalhe->Next()) {
        RepParam("pValor", "");
        RepParam("pAuxiliar", "");
        RepParam("pSeq", fSeq->AsString());
        RepParam("pTexto", fDescr->AsString());
        RepParam("pAuxiliar", Valor(fValor->AsFloat()));
        RepPrintSection(11);
    }
}

void TfrIcmsLedgerSE::ImprimirRecolher() {
    TnClientDataSet* d = cdsDebitosEstaduais.get();
    ImprimirRecolherFixo(d, d->FieldByName("CODIGOIMPOSTO"), d->FieldByName("DATAVENCIMENTO"),
                         d->FieldByName("VALORDEBITO"), [](TField* f) { return FormatarCodigoImposto(f->AsString()); },
                         false);
}

NRW_REGISTRAR_CLASSE(TfrIcmsLedgerSE)
