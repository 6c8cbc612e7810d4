// The federal taxes withheld and the federal debits of the establishment's
// month: the entries whose withheld tax no debit took yet, the debits that
// came from entry withholdings, the exits whose withheld IRRF, PIS, COFINS
// or CSLL is not fully paid up to the month's end, and the REFIS/PAES
// instalments.
#include "frMonthlyClosingMap.h"

#include <vector>

#include "Nutildb.h"
#include "SysUtils.h"

using namespace rtl;

namespace {

// The document bands serve both the withheld entries and the withheld exits; the debit bands serve
// both lists of federal debits. A change of layout or of the R parameters touches two sections
// each time.
constexpr int kBandaColunasDocumento = 26;
constexpr int kBandaDocumento = 27;
constexpr int kBandaColunasDebito = 28;
constexpr int kBandaDebito = 29;

// The withheld taxes a section prints, by their code.
struct TImpostoRetido {
    // Used in two ways: compared with the tax code of the provider's rows for entries, and written
    // into the statement for exits to find the payments of the tax.
    int Codigo;
    const char* Nome;
    const char* Coluna;  // of LCTOFISSAIRETIDO, after VALOR and SITUACAO
};
// Adding a tax here also adds a select to the exits' statement, so LCTOFISSAIRETIDO must have its
// VALOR and SITUACAO columns.
constexpr TImpostoRetido kImpostosRetidos[] = {{20, "IRRF", "IRRF"}, {24, "PIS", "PIS"}, {25, "COFINS", "COFINS"},
                                               {26, "CSLL", "CSLL"}};

// Gives null for a code outside the table; the caller must test it before using the name.
const char* NomeImpostoRetido(int codigo) {
    for (const TImpostoRetido& i : kImpostosRetidos)
        if (i.Codigo == codigo) return i.Nome;
    return nullptr;
}

// The exists keeps a debit linked to several withheld entries as a single row; a join would repeat
// it, and its value, once per entry. The columns must stay the same as those of kSqlREFISPAES,
// since one loader and one printing method serve both.
const char* const kSqlEntRetidaApuDARF =
    "select D.CODIGOIMPOSTO ,D.VARIACAOIMPOSTO ,D.DATALCTOCTR ,D.DATAFINAL ,D.DATAVENCIMENTO ,D.VALORDEBITO from "
    "DEBITOFEDERAL D where D.CODIGOEMPRESA = :pCodigoEmpresa and D.CODIGOESTAB = :pCodigoEstab and D.FORMADEBITO <> 1 "
    "and D.DATAFINAL between :pDataInicial and :pDataFinal and exists (select 1 from LCTOFISENTRETIDODEBITOFED RDF "
    "where RDF.CODIGOEMPRESA = D.CODIGOEMPRESA and RDF.CODIGOESTAB = D.CODIGOESTAB and RDF.CHAVEDEBITOFED = "
    "D.CHAVEDEBITOFED) ";
// Joins the tax by code and variation together, because the code alone could match several
// variations and repeat the debit.
const char* const kSqlREFISPAES =
    "select D.CODIGOIMPOSTO ,D.VARIACAOIMPOSTO ,D.DATALCTOCTR ,D.DATAFINAL ,D.DATAVENCIMENTO ,D.VALORDEBITO from "
    "DEBITOFEDERAL D join IMPOSTO I on I.CODIGOIMPOSTO = D.CODIGOIMPOSTO and I.VARIACAOIMPOSTO = D.VARIACAOIMPOSTO "
    "where D.CODIGOEMPRESA = :pCodigoEmpresa and D.CODIGOESTAB = :pCodigoEstab and D.FORMADEBITO <> 1 and "
    "I.CODIGOGRUPOIMPOSTO = '1.92' and D.DATAFINAL between :pDataInicial and :pDataFinal ";

// A select of the exits of one withheld tax: what of the amount withheld is
// still unpaid, while the amount is above 0 and its situation 1 or 2. The
// withheld rows lead the join (a cross join keeps them outer, the join's
// terms in the where): they are few beside the exits, which every month
// would otherwise be read from the first up to the month's end.
std::string SqlSaiRetidaNaoCred(const TImpostoRetido& i) {
    // For PIS the text names VALORPIS and SITUACAOPIS and the payments of type 24. With 1,000.00
    // withheld and payments of 400.00, VALORIMPOSTO is 600.00. Without any payment the sum is
    // null, and the coalesce turns it into 0 so that the full amount remains.
    const std::string c = i.Coluna;
    return "select R.CHAVELCTOFISSAI ,R.DATALCTOFIS ,L.CODIGOPESSOA ,PES.NOMEPESSOA ,L.NUMERONF ,L.NUMERONFFINAL "
           ",L.ESPECIENF ,L.SERIENF ,L.SUBSERIENF ,L.VALORCONTABIL ,cast('" + std::string(i.Nome) +
           "' as varchar(10)) as TIPOIMPOSTO ,cast(R.VALOR" + c +
           " - coalesce((select sum(P.VALOR) from LCTOFISSAIRETIDOPAGAMENTO P where P.CODIGOEMPRESA = R.CODIGOEMPRESA "
           "and P.CHAVELCTOFISSAI = R.CHAVELCTOFISSAI and P.TIPOIMPOSTO = " + IntToStr(i.Codigo) +
           "), 0) as numeric(14, 2)) as VALORIMPOSTO from LCTOFISSAIRETIDO R cross join LCTOFISSAI L join PESSOA PES on "
           "PES.CODIGOPESSOA = L.CODIGOPESSOA where L.CODIGOEMPRESA = R.CODIGOEMPRESA and L.CHAVELCTOFISSAI = "
           "R.CHAVELCTOFISSAI and L.CODIGOEMPRESA = :pCodigoEmpresa and L.CODIGOESTAB = :pCodigoEstab and "
           "L.DATALCTOFIS <= :pDataFinal and R.VALOR" + c + " > 0 and R.SITUACAO" + c + " in (1, 2) ";
}

// Built at the first call and kept for the life of the program, so the returned reference stays
// valid.
const std::string& SqlSaiRetidaNaoCred() {
    static const std::string sql = [] {
        std::string s;
        // UNION drops equal rows, but the TIPOIMPOSTO literal differs in each select, so rows of
        // two taxes are not merged. The cast of that literal to varchar(10) gives the selects one
        // type for names of different lengths.
        for (const TImpostoRetido& i : kImpostosRetidos) s += (s.empty() ? "" : " UNION ") + SqlSaiRetidaNaoCred(i);
        return s;
    }();
    return sql;
}

// An exit of curSaiRetidaNaoCred.
class TMapRetidoNaoCreditado : public TnMapa {
public:
    TField* CHAVELCTOFISSAI = nullptr;
    TField* DATALCTOFIS = nullptr;
    TField* CODIGOPESSOA = nullptr;
    TField* NOMEPESSOA = nullptr;
    TField* NUMERONF = nullptr;
    TField* NUMERONFFINAL = nullptr;
    TField* ESPECIENF = nullptr;
    TField* SERIENF = nullptr;
    TField* SUBSERIENF = nullptr;
    TField* VALORCONTABIL = nullptr;
    TField* TIPOIMPOSTO = nullptr;
    TField* VALORIMPOSTO = nullptr;
    // Pairs a column name with the member that receives its field. A new column needs a member, an
    // entry here and a place in the exits' select list.
    std::vector<TCampo> Campos() override {
        return {{"CHAVELCTOFISSAI", &CHAVELCTOFISSAI}, {"DATALCTOFIS", &DATALCTOFIS},   {"CODIGOPESSOA", &CODIGOPESSOA},
                {"NOMEPESSOA", &NOMEPESSOA},           {"NUMERONF", &NUMERONF},         {"NUMERONFFINAL", &NUMERONFFINAL},
                {"ESPECIENF", &ESPECIENF},             {"SERIENF", &SERIENF},           {"SUBSERIENF", &SUBSERIENF},
                {"VALORCONTABIL", &VALORCONTABIL},     {"TIPOIMPOSTO", &TIPOIMPOSTO},   {"VALORIMPOSTO", &VALORIMPOSTO}};
    }
};

std::string Valor(const TField* f) { return FormatFloat("#,##0.00", f->AsFloat()); }

}  // namespace

// Runs the provider for the establishment's month and points cdsImpostoRetido at its result. The
// dataset belongs to the provider, so the pointer must not be freed here.
void TfrMonthlyClosingMap::CarregarImpostoRetido(bool lctoFisRetido) {
    // The choice of entries without exits, and of tax 0, is given once, before the provider is
    // created. The flag, the dates and the establishment change between calls and are set every
    // time.
    if (!FDMImpostoRetido.Criado()) {
        FDMImpostoRetido.Param("pEntrada").SetAsInteger(1);
        FDMImpostoRetido.Param("pSaida").SetAsInteger(0);
        FDMImpostoRetido.Param("pImposto").SetAsInteger(0);
    }
    FDMImpostoRetido.Param("pLctoFisRetido").SetValue(lctoFisRetido ? "1" : "0");
    FDMImpostoRetido.Param("pDataInicial").SetAsDate(FDataInicial);
    FDMImpostoRetido.Param("pDataFinal").SetAsDate(FDataFinal);
    FDMImpostoRetido.Param("pCodigoEmpresa").SetValue(IntToStr(FCodigoEmpresa));
    FDMImpostoRetido.Param("pCodigoEstab").SetValue(IntToStr(FCodigoEstab));
    FDMImpostoRetido.Executar();
    cdsImpostoRetido = &FDMImpostoRetido.Tabela("cdsDados");
    // The order is set after every run, unlike that of the cursors in this class, which is set
    // when they are created.
    cdsImpostoRetido->SetIndexFieldNames("CHAVELCTOFIS;NUMERONF;ESPECIENF;SERIENF;DATA");
}

// Prints the provider's rows one by one, taking the supplier's name from a second table of the
// same provider.
void TfrMonthlyClosingMap::ImprimirEntradasRetidasNaoApuradas() {
    CarregarImpostoRetido(false);
    TnClientDataSet& ds = *cdsImpostoRetido;
    if (ds.IsEmpty()) return;
    TnClientDataSet& pessoas = FDMImpostoRetido.Tabela("cdsPessoa");
    FCabecalhoImpresso = false;
    RepParam("RSubTitulo", "IMPOSTOS FEDERAIS - ENTRADAS RETIDAS NÃO APURADAS NO PERÍODO");
    RepParam("CTipo", "Fornecedor");
    // The head's caption, before its first print too.
    RepParam("pValorCtb", "Valor Contábil");
    DefinirDetalheCabecalho(kBandaColunasDocumento);
    ImprimirCabecalhoSecao();
    // The fields are looked up by name once, before the loop; they then give the values of
    // whichever row is current.
    const TField* pessoa = ds.FieldByName("CODIGOPESSOA");
    const TField* chave = ds.FieldByName("CHAVELCTOFIS");
    const TField* numero = ds.FieldByName("NUMERONF");
    const TField* especie = ds.FieldByName("ESPECIENF");
    const TField* serie = ds.FieldByName("SERIENF");
    const TField* contabil = ds.FieldByName("VALORCONTABIL");
    const TField* data = ds.FieldByName("DATA");
    const TField* valor = ds.FieldByName("VALOR");
    const TField* tipo = ds.FieldByName("TIPOIMPOSTO");
    for (ds.First(); !ds.Eof(); ds.Next()) {
        const char* nome = NomeImpostoRetido(static_cast<int>(tipo->AsInteger()));
        // Rows of a tax outside kImpostosRetidos are skipped, which also keeps a null name from
        // reaching RepParam below.
        if (!nome) continue;
        RepParam("pValorCtb", "Valor Contábil");
        RepParam("R1", chave->AsString());
        // A supplier missing from the table leaves this column blank, without even the code; the
        // line still prints with its values.
        RepParam("R2", pessoas.FindKey({pessoa->Value()})
                           ? pessoa->AsString() + "  " + pessoas.FieldByName("NOMEPESSOA")->AsString()
                           : std::string());
        RepParam("R3", data->AsString());
        // Pads the number to six digits: 1234 prints as 001234. Longer numbers are not cut.
        RepParam("R4", FormatFloat("000000", numero->AsFloat()));
        RepParam("R5", especie->AsString());
        RepParam("R6", serie->AsString());
        RepParam("R7", Valor(contabil));
        RepParam("R8", nome);
        RepParam("R9", Valor(valor));
        RepPrintSection(kBandaDocumento);
    }
    FecharSecao();
}

// Cursor, statement and positions belong together: the statement is used to create the cursor and
// the positions are filled only then, so a caller must pass the same three on every call.
void TfrMonthlyClosingMap::CarregarDebitoFederal(TnClientDataSetPtr& cursor, const char* sql,
                                                 TPosicoesDebito& posicoes) {
    const bool primeiro = !cursor;
    Nutildb::ExecutarOuAtualizar(cursor, sql,
                                 {FCodigoEmpresa, FCodigoEstab, Variant::FromDate(FDataInicial),
                                  Variant::FromDate(FDataFinal)});
    if (!primeiro) return;
    cursor->SetIndexFieldNames("DATALCTOCTR;CODIGOIMPOSTO;VARIACAOIMPOSTO;VALORDEBITO");
    // The values follow the order of the members of TPosicoesDebito. They are all positions, so
    // two swapped ones would still compile and print the wrong columns.
    posicoes = {cursor->FieldByName("DATALCTOCTR")->Index(),   cursor->FieldByName("DATAFINAL")->Index(),
                cursor->FieldByName("CODIGOIMPOSTO")->Index(), cursor->FieldByName("VARIACAOIMPOSTO")->Index(),
                cursor->FieldByName("DATAVENCIMENTO")->Index(), cursor->FieldByName("VALORDEBITO")->Index()};
}

void TfrMonthlyClosingMap::CarregarEntRetidaApuDARF() {
    CarregarDebitoFederal(curEntRetidaApuDARF, kSqlEntRetidaApuDARF, ixERA);
}

void TfrMonthlyClosingMap::CarregarREFISPAES() { CarregarDebitoFederal(curREFISPAES, kSqlREFISPAES, ixREFIS); }

// Reads the rows through the positions given, so the dataset must be the one they were taken from.
// An empty one prints nothing, not even the title.
void TfrMonthlyClosingMap::ImprimirDebitosFederais(TnClientDataSet& ds, const TPosicoesDebito& ix,
                                                   const std::string& titulo) {
    if (ds.IsEmpty()) return;
    FCabecalhoImpresso = false;
    RepParam("RSubTitulo", titulo);
    DefinirDetalheCabecalho(kBandaColunasDebito);
    ImprimirCabecalhoSecao();
    for (ds.First(); !ds.Eof(); ds.Next()) {
        // Only the day of the first date is shown, then the whole final date: a debit entered on
        // day 5 starts with "05 a ".
        RepParam("R1", FormatDateTime("dd", ds.Fields(ix.DataLctoCtr)->AsDateTime()) + " a " +
                           ds.Fields(ix.DataFinal)->AsString());
        RepParam("R2", PegarDescrImposto(static_cast<int>(ds.Fields(ix.CodigoImposto)->AsInteger()),
                                         static_cast<int>(ds.Fields(ix.VariacaoImposto)->AsInteger())));
        RepParam("R3", ds.Fields(ix.DataVencimento)->AsString());
        RepParam("R4", Valor(ds.Fields(ix.ValorDebito)));
        RepPrintSection(kBandaDebito);
    }
    FecharSecao();
}

void TfrMonthlyClosingMap::ImprimirRetencoesEntradas() {
    CarregarEntRetidaApuDARF();
    ImprimirDebitosFederais(*curEntRetidaApuDARF, ixERA, "IMPOSTOS FEDERAIS - RETENÇÕES APURADAS PELAS ENTRADAS");
}

void TfrMonthlyClosingMap::ImprimirRefisPaes() {
    CarregarREFISPAES();
    ImprimirDebitosFederais(*curREFISPAES, ixREFIS, "IMPOSTOS FEDERAIS - REFIS/PAES");
}

// Takes just the month's end as a date: exits of earlier months stay in the list while their
// situation is 1 or 2.
void TfrMonthlyClosingMap::CarregarSaiRetidaNaoCred() {
    const bool primeiro = !curSaiRetidaNaoCred;
    Nutildb::ExecutarOuAtualizar(curSaiRetidaNaoCred, SqlSaiRetidaNaoCred(),
                                 {FCodigoEmpresa, FCodigoEstab, Variant::FromDate(FDataFinal)});
    // No positions are stored here, as the printing method maps the fields by name. With the tax
    // last in the index, the several taxes of one exit come on adjacent lines.
    if (primeiro)
        curSaiRetidaNaoCred->SetIndexFieldNames("CHAVELCTOFISSAI;NUMERONF;ESPECIENF;SERIENF;SUBSERIENF;TIPOIMPOSTO");
}

void TfrMonthlyClosingMap::ImprimirSaidasRetidasNaoCreditadas() {
    CarregarSaiRetidaNaoCred();
    TnClientDataSet& ds = *curSaiRetidaNaoCred;
    if (ds.IsEmpty()) return;
    FCabecalhoImpresso = false;
    RepParam("RSubTitulo", "IMPOSTOS FEDERAIS - SAÍDAS RETIDAS NÃO CREDITADAS NO PERÍODO");
    // The bands are shared with the entries section, which puts "Fornecedor" here; the caption
    // must be set before the head prints.
    RepParam("CTipo", "Cliente");
    RepParam("pValorCtb", "Valor Contábil");
    DefinirDetalheCabecalho(kBandaColunasDocumento);
    ImprimirCabecalhoSecao();
    // Mapped once for the whole loop: the field objects follow the dataset's current row. The map
    // is made anew at each print.
    const auto r = FieldMapper().MapearFields<TMapRetidoNaoCreditado>(&ds);
    for (ds.First(); !ds.Eof(); ds.Next()) {
        RepParam("R1", r->CHAVELCTOFISSAI->AsString());
        RepParam("R2", r->CODIGOPESSOA->AsString() + "  " + r->NOMEPESSOA->AsString());
        RepParam("R3", r->DATALCTOFIS->AsString());
        RepParam("R4", FormatFloat("000000", r->NUMERONF->AsFloat()));
        RepParam("R5", r->ESPECIENF->AsString());
        RepParam("R6", r->SERIENF->AsString());
        RepParam("R7", Valor(r->VALORCONTABIL));
        RepParam("R8", r->TIPOIMPOSTO->AsString());
        // What is still unpaid, as computed by the statement, and not the amount first withheld.
        RepParam("R9", Valor(r->VALORIMPOSTO));
        RepPrintSection(kBandaDocumento);
    }
    FecharSecao();
}
