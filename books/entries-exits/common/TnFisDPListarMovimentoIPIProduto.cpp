/*
 * Sums the product lines of the fiscal postings in SQL and copies the sums into in-memory tables,
 * working out the book and tax values row by row. Executar chooses between two variants: one adds
 * up entries and exits by CFOP and also lists the CFOPs found, the other gives rows per document
 * for one direction. Both read through curDados, which lives only during a run, while the result
 * tables remain for the caller. The result tables are built on the first run and emptied on later
 * ones, so their columns follow the flags of that first run.
 */
#include "TnFisDPListarMovimentoIPIProduto.h"

#include "AoSair.h"
#include "Exception.h"
#include "Nutildb.h"
#include "SysUtils.h"

namespace {

// The first four characters of the CFOP code, as an integer; anything else
// is the conversion error the reports see.
int Cfop4(TField* f) { return rtl::StrToInt(rtl::Copy(f->AsString(), 1, 4)); }

// An empty amount comes out as zero, so it can enter the sums below without a test.
double V(TnClientDataSet* d, const char* campo) { return d->FieldByName(campo)->AsFloat(); }

// Shared by both queries. It opens with a space and ends without a comma, so the text before it
// must end in a comma and the text after it must bring its own.
const char* kSomas =
    " SUM(LP.VALORTOTAL) VALORTOTAL, SUM(LP.BASECALCULOIPI) BASECALCULOIPI, SUM(LP.ALIQIPI) ALIQIPI,"
    " SUM(LP.VALORIPI) VALORIPI, SUM(LP.ISENTASIPI) ISENTASIPI, SUM(LP.OUTRASIPI) OUTRASIPI";

}  // namespace

TnFisDPListarMovimentoIPIProduto::~TnFisDPListarMovimentoIPIProduto() = default;

void TnFisDPListarMovimentoIPIProduto::Executar() {
    // Releases the query's rows on every way out, including an exception such as a CFOP code that
    // isn't a number.
    auto fim = rtl::AoSair([this] { curDados.reset(); });
    if (FEhLivroIPI)
        ExecutarLivroIPI();
    else
        ExecutarRegistro();
}

void TnFisDPListarMovimentoIPIProduto::ExecutarLivroIPI() {
    // FCdsCFOP stands for both tables here, since this variant makes them together.
    if (!FCdsCFOP) {
        FCdsCFOP = std::make_unique<TnClientDataSetMem>();
        FCdsCFOP->FieldDefs().Add("CODIGOESTAB", TFieldType::ftInteger);
        // A float here but an integer in the movement table, which is why AppendRecord below casts
        // the code to double.
        FCdsCFOP->FieldDefs().Add("CODIGOCFOP", TFieldType::ftFloat);
        FCdsCFOP->FieldDefs().Add("DESCRCFOP", TFieldType::ftString, 50);
        FCdsCFOP->CreateDataSet();
        // FindKey below passes an establishment and a code, so the index must have these two
        // fields in this order.
        FCdsCFOP->SetIndexFieldNames("CODIGOESTAB;CODIGOCFOP");
        FCdsMovimentoIPI = std::make_unique<TnClientDataSetMem>();
        FCdsMovimentoIPI->FieldDefs().Add("ORIGEM", TFieldType::ftString, 1);
        for (const char* f : {"CODIGOESTAB", "TIPOIMPOSTO", "CODIGOCFOP"})
            FCdsMovimentoIPI->FieldDefs().Add(f, TFieldType::ftInteger);
        for (const char* f : {"VALORTOTAL", "VALORCONTABIL", "BASEIMPOSTO", "VALORIMPOSTO", "ISENTASIMPOSTO", "OUTRASIMPOSTO"})
            FCdsMovimentoIPI->FieldDefs().Add(f, TFieldType::ftFloat);
        FCdsMovimentoIPI->CreateDataSet();
        FCdsMovimentoIPI->SetIndexFieldNames("ORIGEM;CODIGOCFOP");
    } else {
        // The caller may have re-indexed or filtered the last run's tables.
        FCdsCFOP->SetFiltered(false);
        // Besides the caller's order, this restores the key that FindKey depends on.
        FCdsCFOP->SetIndexFieldNames("CODIGOESTAB;CODIGOCFOP");
        FCdsCFOP->EmptyDataSet();
        FCdsMovimentoIPI->SetFiltered(false);
        FCdsMovimentoIPI->SetIndexFieldNames("ORIGEM;CODIGOCFOP");
        FCdsMovimentoIPI->EmptyDataSet();
    }
    // Builds one half of the union; the halves differ in the origin letter, the two tables and the
    // key column. The join also matches the posting's rate with the line's ICMS rate, so a
    // document with postings at 12 and 18 doesn't count each line twice. Grouping is by full CFOP
    // code, not by document.
    auto metade = [](const char* origem, const char* cfop, const char* produto, const char* chave) {
        return std::string("SELECT CAST('") + origem + "' AS VARCHAR(1)) ORIGEM, LP.CODIGOCFOP, C.DESCRCFOP, C.APURAIPI," +
               kSomas +
               ", SUM(LP.VALORSUBTRIBUT) VALORSUBTRIBUT, SUM(LP.VALORDESPESA) VALORDESPESA, SUM(LP.VLRFRETE) VLRFRETE,"
               " SUM(LP.VLRSEGURO) VLRSEGURO, SUM(LP.VALORDESCONTO) VALORDESCONTO, SUM(LP.ABATNAOTRIB) ABATNAOTRIB"
               " FROM " + cfop + " L JOIN " + produto + " LP ON LP.CODIGOEMPRESA = L.CODIGOEMPRESA AND LP.CODIGOESTAB = "
               "L.CODIGOESTAB AND LP." + chave + " = L." + chave + " AND LP.CODIGOCFOP = L.CODIGOCFOP AND L.ALIQIMPOSTO = "
               "LP.ALIQICMS JOIN CFOP C ON C.CODIGOEMPRESA = L.CODIGOEMPRESA AND C.CODIGOESTAB = L.CODIGOESTAB AND "
               "C.CODIGOCFOP = L.CODIGOCFOP WHERE L.CODIGOEMPRESA = :pCodigoEmpresa AND L.CODIGOESTAB = :pCodigoEstab AND "
               "L.DATALCTOFIS BETWEEN :pDataInicial AND :pDataFinal AND L.TIPOIMPOSTO IN (1, 3) GROUP BY LP.CODIGOCFOP, "
               "C.CODIGOCFOP, C.DESCRCFOP, C.APURAIPI";
    };
    // "A" marks entries and "B" exits, and the index on ORIGEM puts the entries first.
    std::string sql = metade("A", "LCTOFISENTCFOP", "LCTOFISENTPRODUTO", "CHAVELCTOFISENT") + " UNION ALL " +
                      metade("B", "LCTOFISSAICFOP", "LCTOFISSAIPRODUTO", "CHAVELCTOFISSAI");
    // Four values are enough for both halves, because they use the same four parameter names.
    curDados = Nutildb::ExecutarSQLMem(sql, {FCodigoEmpresa, FCodigoEstab, rtl::Variant::FromDate(FDataInicial),
                                             rtl::Variant::FromDate(FDataFinal)});
    TnClientDataSet* d = curDados.get();
    for (d->First(); !d->Eof(); d->Next()) {
        // Codes longer than four digits lose their tail: 5101001 and 5101002 both become 5101, yet
        // remain separate movement rows.
        const int cfop = Cfop4(d->FieldByName("CODIGOCFOP"));
        // What the document adds to the goods, less discount and rebate. With 5 of tax
        // substitution, expenses of 1, 2 and 3, a discount of 4 and a rebate of 0.5, this gives 11
        // - 4.5 = 6.5. It enters the book value together with the IPI.
        const double acrescimos = V(d, "VALORSUBTRIBUT") + V(d, "VALORDESPESA") + V(d, "VLRFRETE") + V(d, "VLRSEGURO") -
                                  (V(d, "VALORDESCONTO") + V(d, "ABATNAOTRIB"));
        FCdsMovimentoIPI->Append();
        auto set = [&](const char* campo, const rtl::Variant& v) { FCdsMovimentoIPI->FieldByName(campo)->SetValue(v); };
        set("ORIGEM", d->FieldByName("ORIGEM")->Value());
        set("CODIGOESTAB", FCodigoEstab);
        set("TIPOIMPOSTO", 10);
        set("CODIGOCFOP", cfop);
        set("VALORCONTABIL", V(d, "VALORTOTAL") + V(d, "VALORIPI") + acrescimos);
        // With APURAIPI at 1, the "others" column is what remains after the exempt part: 300 + 6.5
        // - 50 = 256.5. It is not taken from OUTRASIPI. For other CFOPs the full amount goes to
        // "others", and total, base, tax and exempt stay empty rather than zero.
        if (d->FieldByName("APURAIPI")->AsInteger() == 1) {
            set("VALORTOTAL", V(d, "VALORTOTAL"));
            set("BASEIMPOSTO", V(d, "BASECALCULOIPI"));
            set("VALORIMPOSTO", V(d, "VALORIPI"));
            set("ISENTASIMPOSTO", V(d, "ISENTASIPI"));
            set("OUTRASIMPOSTO", V(d, "VALORTOTAL") + acrescimos - V(d, "ISENTASIPI"));
        } else {
            set("OUTRASIMPOSTO", V(d, "VALORTOTAL") + acrescimos);
        }
        FCdsMovimentoIPI->Post();
        // Keeps each four-digit code once in the list. When several full codes shorten to the same
        // one, the description is that of the row read first.
        if (!FCdsCFOP->FindKey({FCodigoEstab, cfop})) {
            FCdsCFOP->AppendRecord({FCodigoEstab, static_cast<double>(cfop), d->FieldByName("DESCRCFOP")->Value()});
        }
    }
    FCdsCFOP->First();
    FCdsMovimentoIPI->First();
}

// Gives one row per document and CFOP, and per rate when the query groups by it, for exits or
// entries as FEhSaida says.
void TnFisDPListarMovimentoIPIProduto::ExecutarRegistro() {
    // Serves as the column name in both the query and the result table, so callers find the
    // document's key under a different name for each direction.
    const char* chave = FEhSaida ? "CHAVELCTOFISSAI" : "CHAVELCTOFISENT";
    const bool comAliquota = FEhSaida || FQuebrarPorAliquota;  // exits always group by rate
    // The key column and the optional rate column are fixed here. Later runs on the same object
    // must keep FEhSaida and FQuebrarPorAliquota as they were.
    if (!FCdsMovimentoIPI) {
        FCdsMovimentoIPI = std::make_unique<TnClientDataSetMem>();
        FCdsMovimentoIPI->FieldDefs().Add("ORIGEM", TFieldType::ftString, 1);
        for (const char* f : {"CODIGOESTAB", chave, "TIPOIMPOSTO", "APURAIPI", "CODIGOCFOP"})
            FCdsMovimentoIPI->FieldDefs().Add(f, TFieldType::ftInteger);
        for (const char* f : {"VALORTOTAL", "VALORCONTABIL", "BASEIMPOSTO", "VALORIMPOSTO", "ISENTASIMPOSTO", "OUTRASIMPOSTO",
                              "VALORSUBTRIBUT", "BASECALCULOSUBTRIBUT"})
            FCdsMovimentoIPI->FieldDefs().Add(f, TFieldType::ftFloat);
        // Depends on the caller's flag and not on comAliquota: exits without the break still come
        // in one row per rate, but the rows don't show which rate.
        if (FQuebrarPorAliquota) FCdsMovimentoIPI->FieldDefs().Add("ALIQIMPOSTO", TFieldType::ftFloat);
        FCdsMovimentoIPI->CreateDataSet();
        FCdsMovimentoIPI->SetIndexFieldNames(std::string(chave) + ";CODIGOCFOP" + (FQuebrarPorAliquota ? ";ALIQIMPOSTO" : ""));
    } else {
        FCdsMovimentoIPI->SetFiltered(false);
        FCdsMovimentoIPI->SetIndexFieldNames(std::string(chave) + ";CODIGOCFOP" + (FQuebrarPorAliquota ? ";ALIQIMPOSTO" : ""));
        FCdsMovimentoIPI->EmptyDataSet();
    }
    const std::string cfopTab = FEhSaida ? "LCTOFISSAICFOP" : "LCTOFISENTCFOP";
    const std::string prodTab = FEhSaida ? "LCTOFISSAIPRODUTO" : "LCTOFISENTPRODUTO";
    // Goes into both the SELECT and the GROUP BY and carries its own comma, so the SQL stays valid
    // when it is empty.
    const std::string aliq = comAliquota ? " L.ALIQIMPOSTO," : "";
    std::string sql =
        std::string("SELECT LP.") + chave + ", LP.CODIGOCFOP, C.DESCRCFOP," + aliq + " C.APURAIPI," + kSomas +
        ", SUM(LP.BASECALCULOSUBTRIBUT) BASECALCULOSUBTRIBUT, SUM(LP.VALORSUBTRIBUT) VALORSUBTRIBUT FROM " + cfopTab +
        " L JOIN " + prodTab + " LP ON LP.CODIGOEMPRESA = L.CODIGOEMPRESA AND LP.CODIGOESTAB = L.CODIGOESTAB AND LP." +
        chave + " = L." + chave + " AND LP.CODIGOCFOP = L.CODIGOCFOP AND L.ALIQIMPOSTO = LP.ALIQICMS JOIN CFOP C ON "
        "C.CODIGOEMPRESA = L.CODIGOEMPRESA AND C.CODIGOESTAB = L.CODIGOESTAB AND C.CODIGOCFOP = L.CODIGOCFOP WHERE "
        "L.CODIGOEMPRESA = :pCodigoEmpresa AND L.CODIGOESTAB = :pCodigoEstab AND L.DATALCTOFIS BETWEEN :pDataInicial AND "
        ":pDataFinal AND L.TIPOIMPOSTO IN (1, 3) GROUP BY LP." + chave + ", LP.CODIGOCFOP, C.CODIGOCFOP, C.DESCRCFOP," +
        aliq + " C.APURAIPI";
    curDados = Nutildb::ExecutarSQLMem(sql, {FCodigoEmpresa, FCodigoEstab, rtl::Variant::FromDate(FDataInicial),
                                             rtl::Variant::FromDate(FDataFinal)});
    TnClientDataSet* d = curDados.get();
    for (d->First(); !d->Eof(); d->Next()) {
        FCdsMovimentoIPI->Append();
        auto set = [&](const char* campo, const rtl::Variant& v) { FCdsMovimentoIPI->FieldByName(campo)->SetValue(v); };
        set("CODIGOESTAB", FCodigoEstab);
        set("TIPOIMPOSTO", 10);
        set("APURAIPI", d->FieldByName("APURAIPI")->Value());
        set("CODIGOCFOP", Cfop4(d->FieldByName("CODIGOCFOP")));
        set(chave, d->FieldByName(chave)->Value());
        set("BASECALCULOSUBTRIBUT", d->FieldByName("BASECALCULOSUBTRIBUT")->Value());
        set("VALORSUBTRIBUT", d->FieldByName("VALORSUBTRIBUT")->Value());
        // Without the break the result table has no such field to write to.
        if (FQuebrarPorAliquota) set("ALIQIMPOSTO", d->FieldByName("ALIQIMPOSTO")->Value());
        // Unlike the book variant, the accounting value here leaves out the IPI and the extras,
        // and "others" comes from OUTRASIPI. When APURAIPI isn't 1, the total goes to "others" but
        // the IPI is still kept: a line of 80 with 8 of IPI gives 80, 80 and 8, with total, base
        // and exempt left empty.
        if (d->FieldByName("APURAIPI")->AsInteger() == 1) {
            set("VALORTOTAL", V(d, "VALORTOTAL"));
            set("VALORCONTABIL", V(d, "VALORTOTAL"));
            set("BASEIMPOSTO", V(d, "BASECALCULOIPI"));
            set("VALORIMPOSTO", V(d, "VALORIPI"));
            set("ISENTASIMPOSTO", V(d, "ISENTASIPI"));
            set("OUTRASIMPOSTO", V(d, "OUTRASIPI"));
        } else {
            set("VALORCONTABIL", V(d, "VALORTOTAL"));
            set("OUTRASIMPOSTO", V(d, "VALORTOTAL"));
            set("VALORIMPOSTO", V(d, "VALORIPI"));
        }
        FCdsMovimentoIPI->Post();
    }
    FCdsMovimentoIPI->First();
}
