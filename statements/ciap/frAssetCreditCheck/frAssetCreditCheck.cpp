/*
 * Prints the chosen assets of each establishment with their credit rows, a running balance and a
 * closing total line. Imprimir checks the parameters, sets up the header and walks the
 * establishments; ImprimirEstab queries the assets, prints each with its earlier balance and hands
 * it to ImprimirCreditos for the rows. One totalizer per asset gives the balance beside each row,
 * and one per establishment takes the asset's sums when its rows end. Values reach a band through
 * named report parameters, so they are set before it is printed. FSituacao shapes both queries, so
 * the SQL text and the bound values must change together.
 */
#include "frAssetCreditCheck.h"

#include "Exception.h"
#include "Nutil.h"
#include "Nutilciap.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "TnCiap.h"
#include "TnImpressorBlocos.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrAssetCreditCheck)

namespace {

constexpr int kBandaCredito = 8;
constexpr int kBandaBem = 9;
constexpr int kBandaSeparador = 10;
constexpr int kBandaColunas = 13;
constexpr int kBandaTotais = 14;
constexpr int kBandaTexto = 17;

// The establishment's total, in its columns' order: the credit of the rows
// listed, and the credit before and inside the period.
enum TnTotalEstab { kTotalListado, kTotalCredito };

// Which assets: entered up to the period's end, those still in use then, or
// (any other value) those sold or lost in the period; 3 lists their credit
// rows from the first one.
constexpr int kTodos = 1;
constexpr int kEmUso = 2;
constexpr int kBaixadosDesdeOInicio = 3;

// The fraction of each apportionment rule on this check.
const Ciap::TnTextoCodigo kFracoes[] = {{1, "1/60"}, {2, "1/48"}, {3, "1/12"}, {4, "1/36"},
                                        {5, "1/42"}, {6, "1/24"}, {7, "1/30"}};

// Ends after a complete condition: each filter that SqlBens adds brings its own leading "and".
const char* const kSqlBens =
    "select B.CODIGOEMPRESA, B.CODIGOESTAB, B.CHAVELCTOBEM, B.DESCRBEM, B.DATALCTOFIS, B.DATAVENDA, "
    "B.VALORCREDITOICMS, B.REGRACALCULO from LCTOBEM B where B.CODIGOEMPRESA = :pCodigoEmpresa and "
    "B.CODIGOESTAB = :pCodigoEstab";

// Ends in "and", so it is no complete statement until ImprimirCreditos appends the date condition
// and the order.
const char* const kSqlCreditos =
    "select C.SEQ, C.DATAAPURACAO, C.VALORTOTALVENDAS, C.VALORTOTALISENTAS, C.FATORCALCULO, C.VALORCREDITO "
    "from LCTOBEMCREDITO C where C.CODIGOEMPRESA = :pCodigoEmpresa and C.CODIGOESTAB = :pCodigoEstab and "
    "C.CHAVELCTOBEM = :pChaveLctoBem and ";

}  // namespace

void TfrAssetCreditCheck::DoParamChange(TObject*, TnpqParamItem*) {}
void TfrAssetCreditCheck::DoParamEnter(TObject*, TnpqParamItem*) {}
void TfrAssetCreditCheck::DoParamExit(TObject*, TnpqParamItem*) {}

TnrwNomesUsados TfrAssetCreditCheck::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pDataInicial", "pDataFinal", "pTipoSituacao", "pChaveLctoBem"};
    // The literal 12 is the column band that Imprimir hands to CriarCabecalho; the others are
    // printed by this class itself.
    n.Bandas = {kBandaCredito, kBandaBem, kBandaSeparador, 12, kBandaColunas, kBandaTotais, kBandaTexto};
    n.Objetos = {"etiDataVenda"};
    n.Variaveis = {"pFormula",   "pSaldoAnterior", "RDataLctoFis",       "RValorCreditoICMS", "RChaveLctoBem",
                   "RDescrBem",  "RDataVenda",     "pCredito",           "RSeq",              "RDataApuracao",
                   "RValorTotalIsentas", "RValorTotalVendas", "RFatorCalculo", "RValorCredito", "pTotalValor",
                   "pTotalCredito", "R1"};
    return n;
}

// The members are registered while still empty and are filled later, during the run.
TfrAssetCreditCheck::TfrAssetCreditCheck(TnrwReport* _ARep) : TnRelatorio(_ARep) {
    Passada().Possuir(curCreditos);
    Passada().Possuir(curDados);
    Passada().Possuir(FFiliais);
}

// Every page: under the header the column header and, after the first page,
// the separator.
void TfrAssetCreditCheck::AposCabecalho() {
    RepPrintSection(kBandaColunas);
    // The flag is read before it is set: the first header after the reset in Imprimir prints no
    // separator, because the first asset prints its own, and the later ones do.
    if (FImprimirD2) RepPrintSection(kBandaSeparador);
    FImprimirD2 = true;
    Rep()->ReportOptionBits = 176;
}

void TfrAssetCreditCheck::Imprimir() {
    FImprimirD2 = false;
    FDataInicial = ParamData("pDataInicial");
    FDataFinal = ParamData("pDataFinal");
    FSituacao = ParamInteiro("pTipoSituacao", 0);
    const std::string estabs = RepParam("pCodigoEstab");
    // A single code such as "2" parses as a number and gives false; "1..3" does not parse, falls
    // back to -1 and turns the titles on.
    FMultiplaSelecaoFilial = StrToIntDef(estabs, -1) == -1;
    FChaveBem = RepParam("pChaveLctoBem");
    // The final date is tested first, so with both dates blank the message is about that one. Text
    // that is no date, such as "xx", arrives here as 0. Equal dates pass.
    if (FDataFinal == 0) throw Exception("Data final inválida.");
    if (FDataInicial == 0) throw Exception("Data inicial inválida.");
    if (FDataInicial > FDataFinal) throw Exception("Data inicial não pode ser maior que data final.");

    ixApelidoEstab = CdsEstab()->FieldByName("ApelidoEstab");
    CriarCabecalho({.Bandas = {11, 11}, .BandaColunas = 12, .Numero2 = 1, .Numero3 = 1, .Estabelecimentos = Trim(estabs)});
    // With several establishments chosen, a title opens each one that prints.
    FFiliais = std::make_unique<TnTotalizador>(CdsEstab());
    FFiliais->Grupo("Empresa", [this] { return Variant(CodigoEmpresa()); });
    // The title hangs on the group's opening, not on the walk: ImprimirEstab calls Abrir only
    // after finding assets, so an establishment without any gets no title.
    FFiliais->Grupo("Estab", [this] { return Variant(CodigoEstab()); }, [this] { ImprimirTituloEstab(); });
    PercorrerEstabelecimentos([this] {
        // Must be set before ImprimirEstab, whose group opening puts it in the title.
        FApelidoEstab = ixApelidoEstab->AsString();
        Cabecalho().Executar(CodigoEmpresa());
        ImprimirEstab();
    });
}

// The in-use filter names :pDataFinal twice but gets one value for it. An asset sold on the final
// day itself is no longer in use (the comparison is >) and belongs to the sold ones (between
// includes both ends).
std::string TfrAssetCreditCheck::SqlBens() const {
    std::string sql = kSqlBens;
    if (FSituacao == kTodos) sql += " and B.DATALCTOFIS <= :pDataFinal";
    else if (FSituacao == kEmUso)
        sql += " and B.DATALCTOFIS <= :pDataFinal and (B.DATAVENDA is null or B.DATAVENDA > :pDataFinal)";
    else sql += " and B.DATAVENDA between :pDataInicial and :pDataFinal";
    // The control answers for the company, establishment and start date it holds, so all three are
    // set before ExcluirComponentes is asked, again for each establishment.
    TnUtilCIAP* ciap = Nutilciap::ControleCIAP();
    ciap->SetCodigoEmpresa(CodigoEmpresa());
    ciap->SetCodigoEstab(CodigoEstab());
    ciap->SetDataInicial(FDataInicial);
    if (ciap->ExcluirComponentes()) sql += Nutilciap::CondicaoSemComponentes("B");
    // With "20; 30..40" only key 20 and the keys from 30 to 40 remain; with no key given the
    // assets are not narrowed. Text that is not a list of keys raises an exception and never
    // enters the SQL.
    sql += Ciap::CondicaoChavesBem("B.CHAVELCTOBEM", FChaveBem);
    return sql + " order by B.CODIGOEMPRESA, B.CODIGOESTAB, B.CHAVELCTOBEM, B.DATALCTOFIS";
}

// The title line of an establishment, once while it goes on.
void TfrAssetCreditCheck::ImprimirTituloEstab() {
    // Parameters keep their value between bands, so the previous establishment's total is cleared
    // before the title band prints.
    RepParam("pTotalValor", "");
    // RecNo is the place in the selection, so the blank line depends on that and not on whether an
    // earlier establishment printed.
    if (CdsEstab()->RecNo() != 1) {
        RepParam("R1", "");
        TnImpressorBlocos::ImprimirSeCouber(*Rep(), kBandaTexto);
    }
    RepParam("R1", "Filial: " + FApelidoEstab);
    RepPrintSection(kBandaTexto);
}

void TfrAssetCreditCheck::ImprimirEstab() {
    TVariantArray valores{CodigoEmpresa(), CodigoEstab()};
    // The same choice as the last branch of SqlBens: only its filter has :pDataInicial, and it
    // comes before :pDataFinal, so the start date is pushed first.
    if (FSituacao != kTodos && FSituacao != kEmUso) valores.push_back(Variant::FromDate(FDataInicial));
    valores.push_back(Variant::FromDate(FDataFinal));
    curDados = Nutildb::ExecutarSQL(SqlBens(), valores, true);
    if (curDados->IsEmpty()) return;
    if (FMultiplaSelecaoFilial) FFiliais->Abrir();

    const TField* chave = curDados->FieldByName("CHAVELCTOBEM");
    const TField* regra = curDados->FieldByName("REGRACALCULO");
    const TField* descr = curDados->FieldByName("DESCRBEM");
    const TField* venda = curDados->FieldByName("DATAVENDA");
    const TField* lcto = curDados->FieldByName("DATALCTOFIS");
    const TField* credito = curDados->FieldByName("VALORCREDITOICMS");
    TnTotalizador t(curDados.get());
    // These two columns are addressed by position, through TnTotalEstab and the pair that
    // ImprimirCreditos adds; changing their order here alone would swap the totals.
    t.Coluna("pTotalValor", FMascara);  // kTotalListado
    t.Coluna("pTotalCredito", FMascara);  // kTotalCredito
    for (curDados->First(); !curDados->Eof(); curDados->Next()) {
        const std::int64_t k = Ciap::ChaveBem(chave);
        const double saldoAnterior = SaldoAnterior(k);
        FFormula = regra->AsInteger();
        // A rule the control does not know has no fraction to show: the
        // asset's register is to be put right, not printed with another's.
        const char* fracao = Ciap::TextoDoCodigo(kFracoes, FFormula);
        // A null rule is refused too, and the message then says "em branco" in place of a number.
        if (!fracao)
            throw Exception("O bem " + IntToStr(k) + " (" + Trim(descr->AsString()) + ") do estabelecimento " +
                            FormatFloat("0000", CodigoEstab()) + " tem a regra de cálculo " +
                            (regra->IsNull() ? std::string("em branco") : IntToStr(FFormula)) +
                            ", que não é uma regra do CIAP (1 a 7). Corrija o cadastro do bem e emita a conferência "
                            "novamente.");
        RepParam("pFormula", fracao);
        // ImprimirCreditos adds only the period's credit to this column, so the earlier part goes
        // in here. An asset with 170,00 before the period and rows of 100,00 and 110,00 in it adds
        // 170,00 now and 210,00 later, 380,00 in all.
        t.Somar(kTotalCredito, saldoAnterior);
        RepParam("pSaldoAnterior", FormatFloat(FMascara, saldoAnterior));
        RepParam("RDataLctoFis", lcto->AsString());
        RepParam("RValorCreditoICMS", FormatFloat(FMascara, credito->AsFloat()));
        RepParam("RChaveLctoBem", IntToStr(k));
        RepParam("RDescrBem", descr->AsString());
        RepParam("RDataVenda", venda->AsString());
        // Set both ways for each asset, since the label would otherwise stay as the previous asset
        // left it.
        Rep()->LabelByName("etiDataVenda")->Visible = !venda->IsNull();
        // Only where it fits: an asset that starts a new page gets the separator from
        // AposCabecalho.
        if (CdsEstab()->RecNo() != 0) TnImpressorBlocos::ImprimirSeCouber(*Rep(), kBandaSeparador);
        RepPrintSection(kBandaBem);
        ImprimirCreditos(k, saldoAnterior, t);
    }
    t.MostrarGeral(*GetParams());
    TnImpressorBlocos::ImprimirSeCouber(*Rep(), kBandaSeparador);
    RepPrintSection(kBandaTotais);
}

// The credit appropriated before the period: that of this asset alone.
double TfrAssetCreditCheck::SaldoAnterior(std::int64_t chave) const {
    const Variant v = nDMSQLDataSet->PegarValorCampo(
        "LCTOBEMCREDITO", "sum(VALORCREDITO)",
        " CODIGOEMPRESA = " + Nutil::ValorParaSQL(Variant(CodigoEmpresa())) +
            " and CODIGOESTAB = " + Nutil::ValorParaSQL(Variant(CodigoEstab())) +
            " and DATAAPURACAO < " + Nutil::ValorParaSQL(Variant::FromDate(FDataInicial), TFieldType::ftDate) +
            " and CHAVELCTOBEM = " + Nutil::ValorParaSQL(Variant(static_cast<long long>(chave))));
    // A sum over no rows is null, as for an asset whose first credit lies inside the period; its
    // balance starts at 0.
    return v.IsNull() ? 0 : v.AsFloat();
}

void TfrAssetCreditCheck::ImprimirCreditos(std::int64_t chave, double saldoAnterior, TnTotalizador& estab) {
    const bool desdeOInicio = FSituacao == kBaixadosDesdeOInicio;
    TVariantArray valores{CodigoEmpresa(), CodigoEstab(), static_cast<long long>(chave)};
    if (!desdeOInicio) valores.push_back(Variant::FromDate(FDataInicial));
    valores.push_back(Variant::FromDate(FDataFinal));
    // FSituacao does not change during a run, so the text is the same for each asset and only the
    // values differ. curCreditos holds one asset's rows at a time.
    Nutildb::ExecutarOuAtualizar(curCreditos,
                                 std::string(kSqlCreditos) +
                                     (desdeOInicio ? "C.DATAAPURACAO <= :pDataFinal"
                                                   : "C.DATAAPURACAO between :pDataInicial and :pDataFinal") +
                                     " order by C.SEQ, C.DATAAPURACAO",
                                 valores);
    const TField* seq = curCreditos->FieldByName("SEQ");
    const TField* data = curCreditos->FieldByName("DATAAPURACAO");
    const TField* vendas = curCreditos->FieldByName("VALORTOTALVENDAS");
    const TField* isentas = curCreditos->FieldByName("VALORTOTALISENTAS");
    const TField* fator = curCreditos->FieldByName("FATORCALCULO");
    TField* valor = curCreditos->FieldByName("VALORCREDITO");
    // Listed from the first credit, the rows before the period are the ones
    // the previous balance sums: the balance runs from nothing through them,
    // and only the period's rows add to the establishment's balance.
    TnTotalizador t(curCreditos.get());
    const int listado = t.Coluna("", valor);
    // Only the lower bound is tested, as the query has already cut the rows at the final date.
    // Outside situation 3 this sum equals the listed one.
    const int noPeriodo = t.Coluna("", [&] { return data->AsDateTime() >= FDataInicial ? valor->AsFloat() : 0.0; });
    const int saldo = t.Coluna("pCredito", valor, FMascara);
    // Seeds the balance before the first row. With 170,00 earlier, rows of 100,00 and 110,00 show
    // 270,00 and 380,00; in situation 3 a row of 50,00 before the period and one of 50,00 in it
    // show 50,00 and 100,00.
    t.Somar(saldo, desdeOInicio ? 0 : saldoAnterior);
    for (curCreditos->First(); !curCreditos->Eof(); curCreditos->Next()) {
        const double v = valor->AsFloat();
        t.Somar();
        // After Somar and before the band, so the pCredito on a row already includes that row's
        // credit.
        t.MostrarGeral(*GetParams());
        RepParam("RSeq", FormatFloat("00000", seq->AsInteger()));
        RepParam("RDataApuracao", data->AsString());
        RepParam("RValorTotalIsentas", FormatFloat(FMascara, isentas->AsFloat()));
        RepParam("RValorTotalVendas", FormatFloat(FMascara, vendas->AsFloat()));
        RepParam("RValorCredito", FormatFloat(FMascara, v));
        RepParam("RFatorCalculo", FormatFloat("#,##0.00000000", fator->AsFloat()));
        RepPrintSection(kBandaCredito);
    }
    // The pair follows TnTotalEstab. In situation 3, 50,00 before the period and 50,00 in it give
    // 100,00 listed and 50,00 in the period; with the 50,00 that ImprimirEstab added beforehand,
    // both totals reach 100,00. An asset without rows adds zeros.
    estab.Somar({t.TotalGeral(listado), t.TotalGeral(noPeriodo)});
}
