/*
 * Prints the GARE forms by running one query per establishment and writing a band for each copy of
 * each row it returns. Imprimir reads the parameters and finds the due date once, then walks the
 * establishments cursor; on each turn CarregarDados replaces cdsDado and ImprimirEstabelecimento
 * goes through it, with EscreverFormulario setting the band's variables. These steps share their
 * state through the members, so the order matters: parameters and tax code come before the due
 * date, and the field pointers into cdsDado hold only until the next query.
 */
#include "frIvaGareStatementSP.h"

#include "AoSair.h"
#include "DateUtils.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "Nutilinclusao.h"
#include "SysUtils.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrIvaGareStatementSP)

namespace {

constexpr int kBandaGare = 8;
const char* const kMascaraValor = "#,##0.00";
// The operation code of the ICMS due by substitution on entries.
constexpr int kOperacaoSubTributEntrada = 11471;

// Substitution rows pair with product lines by SEQ, CFOP and product as well as by key: by key
// alone an invoice of three items would join nine times and triple its sums. Grouping by
// PR.ALIQICMS gives an invoice with products at 12% and 18% two rows, hence two forms. The month
// is tested on the substitution row's own date, and a null ALIQIVA drops out like a zero.
const char* const kSqlDados =
    "select L.CODIGOEMPRESA, L.CODIGOESTAB, L.DATAEMISSAO, P.INSCRFEDERAL, P.NOMEPESSOA, L.NUMERONF, PR.ALIQICMS, "
    "sum(LS.BASECALCULOSUBTRIBUT) as BASECALCULOSUBTRIBUT, sum(LS.VALORSUBTRIBUT) as VALORSUBTRIBUT, "
    "sum(LP.VALORICMS) as VALORICMS "
    "from LCTOFISENT L "
    "join LCTOFISENTSUBTRIBUT LS on LS.CODIGOEMPRESA = L.CODIGOEMPRESA and LS.CHAVELCTOFISENT = L.CHAVELCTOFISENT "
    "join LCTOFISENTPRODUTO LP on LP.CODIGOEMPRESA = LS.CODIGOEMPRESA and LP.CHAVELCTOFISENT = LS.CHAVELCTOFISENT "
    "and LP.SEQ = LS.SEQ and LP.CODIGOCFOP = LS.CODIGOCFOP and LP.CODIGOPRODUTO = LS.CODIGOPRODUTO "
    "join PESSOA P on P.CODIGOPESSOA = L.CODIGOPESSOA "
    "join PRODUTO PR on PR.CODIGOEMPRESA = LS.CODIGOEMPRESA and PR.CODIGOPRODUTO = LS.CODIGOPRODUTO "
    "join ESTAB E on E.CODIGOESTAB = L.CODIGOESTAB and E.CODIGOEMPRESA = L.CODIGOEMPRESA and E.SIGLAESTADO = 'SP' "
    "where LS.DATALCTOFIS between :pDataIni and :pDataFim and Coalesce(LS.ALIQIVA, 0) > 0 %s "
    "group by L.CODIGOEMPRESA, L.CODIGOESTAB, L.DATAEMISSAO, P.INSCRFEDERAL, P.NOMEPESSOA, L.NUMERONF, PR.ALIQICMS";

std::string Valor(double v) { return FormatFloat(kMascaraValor, v); }

}  // namespace

// Reacts to pQtdVia alone and refuses a count below 1, for which the loop over the copies would
// print nothing.
void TfrIvaGareStatementSP::DoParamChange(TObject*, TnpqParamItem* _AParam) {
    if (!_AParam || !SameText(_AParam->Name(), "pQtdVia")) return;
    if (GetParams()->EdFindFieldControl("pQtdVia")->GetAsInteger() < 1)
        throw EnParam(_AParam, "Quantidade de Vias Inválida!");
}

void TfrIvaGareStatementSP::DoParamEnter(TObject*, TnpqParamItem*) {}
void TfrIvaGareStatementSP::DoParamExit(TObject*, TnpqParamItem*) {}

// The variables listed are the ones EscreverFormulario sets and the parameters the ones
// LerParametros reads, so a name changed there has to change here too.
TnrwNomesUsados TfrIvaGareStatementSP::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pChaveLctoFisIni", "pChaveLctoFisFim", "pPeriodo", "pQtdVia", "pPercJuros", "pPercMulta"};
    n.Bandas = {kBandaGare};
    n.Variaveis = {"pDatavencimento", "pReferencia", "pPercJuros",    "pPercMulta",      "pNumeroNF",
                   "pIncrFederal",    "pNomePessoa", "pVlrICMSDestacadoNF", "pVlrICMSSubTrib", "pVlrSubTriBut",
                   "pVlrdebito",      "pVlrJuros",   "pVlrMulta"};
    return n;
}

void TfrIvaGareStatementSP::LerParametros() {
    TnpqPowerParam* p = GetParams();
    FChaveLctoIni = p->Param("pChaveLctoFisIni")->GetAsInteger();
    FChaveLctoFim = p->Param("pChaveLctoFisFim")->GetAsInteger();
    FPeriodo = ParamDataExigida("pPeriodo");
    FQtdVia = static_cast<std::int16_t>(p->Param("pQtdVia")->GetAsInteger());
    // Percentages are trimmed and read leniently: " 1,5 " gives 1.5, while an empty or unreadable
    // text gives 0 and so no interest or fine.
    FPercJuros = StrToFloatDef(Trim(RepParam("pPercJuros")), 0);
    FPercMulta = StrToFloatDef(Trim(RepParam("pPercMulta")), 0);
}

// The due date of the tax's period that holds the reference month's day
// (the latest one to start, should periods overlap); "" when none does.
std::string TfrIvaGareStatementSP::PegarDataVencimento() const {
    const std::string dia = Nutil::ValorParaSQL(Variant::FromDate(DateOf(FPeriodo)));
    // The ordering travels at the end of the condition text. With the reference day 15/02/2026, a
    // period from 01/02 to 28/02 due on 20/03/2026 gives "20/03/2026".
    const Variant v = nDMSQLDataSet->PegarValorCampo(
        "IMPOSTOVENCIMENTO", "VENCIMENTOQUOTA1",
        " CODIGOIMPOSTO = " + Nutil::ValorParaSQL(Variant(static_cast<int>(FCodigoImposto))) +
            " AND VARIACAOIMPOSTO = " + Nutil::ValorParaSQL(Variant(static_cast<int>(FVariacaoImposto))) +
            " AND PERIODOAPURACAOINICIAL <= " + dia + " AND PERIODOAPURACAOFINAL >= " + dia +
            " order by PERIODOAPURACAOINICIAL desc");
    return v.IsNull() ? std::string() : FormatDateTime("dd/mm/yyyy", v.AsDate());
}

// The invoices of the current establishment: its company and establishment
// make the condition, with the range of keys and the operation code.
void TfrIvaGareStatementSP::CarregarDados() {
    std::string cond = Nutilinclusao::FilterInterval("LS.CODIGOEMPRESA", fldCodigoEmpresa->AsString(),
                                                     Nutilinclusao::tiNumero, true, 1);
    if (fldCodigoEstab->AsInteger() > 0)
        cond += Nutilinclusao::FilterInterval("LS.CODIGOESTAB", fldCodigoEstab->AsString(), Nutilinclusao::tiNumero,
                                              true, 1);
    // A key of 0 leaves that end of the range open; equal keys at both ends select a single entry.
    if (FChaveLctoIni != 0) cond += " and LS.CHAVELCTOFISENT >=" + std::to_string(FChaveLctoIni);
    if (FChaveLctoFim != 0) cond += " and LS.CHAVELCTOFISENT <=" + std::to_string(FChaveLctoFim);
    cond += " and LS.CODIGOOPERACAOFIS = " + std::to_string(kOperacaoSubTributEntrada);
    std::string sql = kSqlDados;
    // The condition takes the place of the two characters "%s", inside the where clause and ahead
    // of the group by, so its parts must join on with "and".
    sql.replace(sql.find("%s"), 2, cond);
    cdsDado = Nutildb::ExecutarSQL(sql, {Variant::FromDate(DateOf(StartOfTheMonth(FPeriodo))),
                                         Variant::FromDate(DateOf(EndOfTheMonth(FPeriodo)))});
    // The range set in ImprimirEstabelecimento works on these index fields, in this order.
    cdsDado->SetIndexFieldNames("CODIGOEMPRESA;CODIGOESTAB");
    // The pointers are taken again after each query because they belong to the dataset just
    // replaced.
    fldDataEmissao = cdsDado->FieldByName("DATAEMISSAO");
    fldInscrFederal = cdsDado->FieldByName("INSCRFEDERAL");
    fldNomePessoa = cdsDado->FieldByName("NOMEPESSOA");
    fldNumeroNF = cdsDado->FieldByName("NUMERONF");
    fldValorSubTriBut = cdsDado->FieldByName("VALORSUBTRIBUT");
    fldValorIcms = cdsDado->FieldByName("VALORICMS");
    fldAliqIcms = cdsDado->FieldByName("ALIQICMS");
    fldBaseCalculoSubTribut = cdsDado->FieldByName("BASECALCULOSUBTRIBUT");
}

void TfrIvaGareStatementSP::EscreverFormulario() {
    TnpqPowerParam* p = GetParams();
    const double st = fldValorSubTriBut->AsFloat();
    p->SetValues("pDatavencimento", FDataVencimento);
    p->SetValues("pReferencia", RepParam("pPeriodo"));
    p->SetValues("pPercJuros", RepParam("pPercJuros"));
    p->SetValues("pPercMulta", RepParam("pPercMulta"));
    p->SetValues("pNumeroNF", Nutil::PadCharLeft(fldNumeroNF->AsString(), 9, '0'));
    p->SetValues("pIncrFederal", fldInscrFederal->AsString());
    p->SetValues("pNomePessoa", fldNomePessoa->AsString());
    p->SetValues("pVlrICMSDestacadoNF", Valor(fldValorIcms->AsFloat()));
    // The tax on the substitution base is worked out here from the product's rate, not read: a
    // base of 1.500 at 18% gives 270,00.
    p->SetValues("pVlrICMSSubTrib", Valor(fldBaseCalculoSubTribut->AsFloat() * (fldAliqIcms->AsFloat() / 100)));
    p->SetValues("pVlrSubTriBut", Valor(st));
    p->SetValues("pVlrdebito", Valor(st));
    // Interest and fine are each rounded to cents on their own: 141,09 at 1,5% is 2,11635 and
    // prints as 2,12.
    p->SetValues("pVlrJuros", Valor(Nutil::RoundValor(st * (FPercJuros / 100), 2)));
    p->SetValues("pVlrMulta", Valor(Nutil::RoundValor(st * (FPercMulta / 100), 2)));
}

// Each invoice's forms, a page to each invoice.
void TfrIvaGareStatementSP::ImprimirEstabelecimento() {
    const Variant empresa = fldCodigoEmpresa->Value(), estab = fldCodigoEstab->Value();
    cdsDado->SetRange({empresa, estab}, {empresa, estab});
    // The range is lifted on leaving the method, also when printing throws.
    auto semFaixa = AoSair([this] { cdsDado->CancelRange(); });
    cdsDado->First();
    while (!cdsDado->Eof()) {
        const std::string nota = fldNumeroNF->AsString();
        EscreverFormulario();
        for (int via = 0; via < FQtdVia; ++via) RepPrintSection(kBandaGare);
        cdsDado->Next();
        // The row just printed is compared with the one now current, so two rates of an invoice
        // stay on one page and a new number starts another.
        if (fldNumeroNF->AsString() != nota) RepEndOfPage(true);
    }
}

TfrIvaGareStatementSP::TfrIvaGareStatementSP(TnrwReport* _ARep) : TnRelatorio(_ARep) {
    // The fields listed are those CarregarDados takes from cdsDado; the company and establishment
    // fields stay out, as they belong to the establishments cursor.
    Passada().Possuir(cdsDado);
    for (TField** f : {&fldDataEmissao, &fldInscrFederal, &fldNomePessoa, &fldNumeroNF, &fldValorSubTriBut,
                       &fldValorIcms, &fldAliqIcms, &fldBaseCalculoSubTribut})
        Passada().Emprestar(*f);
}

void TfrIvaGareStatementSP::Imprimir() {
    TnClientDataSet* estab = CdsEstab();
    if (estab->IsEmpty()) return;
    LerParametros();
    FCodigoImposto = 63;
    FVariacaoImposto = 2;
    fldCodigoEmpresa = estab->FieldByName("CODIGOEMPRESA");
    fldCodigoEstab = estab->FieldByName("CODIGOESTAB");
    // Found once for the run, since it depends on the reference day and the tax code but not on
    // the establishment.
    FDataVencimento = PegarDataVencimento();

    // Each establishment's own invoices, on pages of its own: the condition
    // is made from its row, so that every establishment of the run gets its
    // forms.
    bool primeiro = true;
    PercorrerEstabelecimentos([this, &primeiro] {
        // The page ends before each establishment after the first, so the run doesn't open with a
        // break.
        if (!primeiro) RepEndOfPage(true);
        primeiro = false;
        CarregarDados();
        ImprimirEstabelecimento();
    });
}
