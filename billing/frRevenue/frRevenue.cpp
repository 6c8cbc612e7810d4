/*
 * Builds a company's monthly statement out of assessed totals kept by numeric code.
 * IniciarDemonstrativo comes first: it opens the quotations, creates the signature block and fills
 * FLayouts, which Cotacao, ImprimirAssinaturas and Layout then use. CarregarMes turns one month's
 * sources into a row whose cells follow CamposDoMes, and the columns of the layout chosen by
 * Layout read that row by field name. FModelo and FTipoFaturamento together decide which codes are
 * read and which columns show.
 */
#include "frRevenue.h"

#include <cmath>
#include <functional>

#include "DateUtils.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrRevenue)

namespace {

// Positions in the month's row. After cData they follow the order of CamposDoMes, so a field added
// or moved there must move here too.
enum { cData, cFaturado, cCompras, cFaturadoInx, cComprasInx, cLucro, cPercentual, cServ };
constexpr int kBandaAssinatura = 12;
const char* const kMoeda = "#,##0.00";
const char* const kIndexado = "#,##0.0000";

// A null figure reads as zero, so a month that CarregarMes left blank still prints 0,00.
double Campo(const TnClientDataSet& d, const char* nome) {
    const TField* f = d.FieldByName(nome);
    return f->IsNull() ? 0 : f->AsFloat();
}

// Negative figures of the margin between parentheses, without their sign.
std::string Lucro(double v) {
    return v < 0 ? "(" + FormatFloat(kMoeda, -v) + ")" : FormatFloat(kMoeda, v);
}
std::string Percentual(double v) {
    return v < 0 ? "(" + FormatFloat(kMoeda, -v) + " %)" : FormatFloat(kMoeda, v) + " %";
}
// The percentage of the profit in the revenue: none without profit, all of
// it lost when there is only purchases.
double PercentualDoTotal(double faturado, double compras, double lucro) {
    // The order of the tests matters: the second one keeps a zero revenue out of the division.
    // Revenue 1.000 with purchases 250 gives 75; revenue 0 with purchases 500 gives -100.
    if (lucro == 0) return 0;
    if (faturado == 0) return compras > 0 ? -100 : 0;
    return lucro * 100 / faturado;
}
// A month's: nothing on a revenue below zero.
double PercentualDoMes(double faturado, double compras, double lucro) {
    // TOTAL skips this guard and may divide by a negative sum: a profit of -2.700 on a revenue of
    // -200 gives 1.350 %.
    return faturado < 0 ? 0 : PercentualDoTotal(faturado, compras, lucro);
}

}  // namespace

TfrRevenue::TfrRevenue(TnrwReport* _ARep) : TnDemonstrativoFaturamento(_ARep) {
    // Both members are still null here; IniciarDemonstrativo gives them their objects.
    Passada().Possuir(curMoeda);
    Passada().Possuir(FControleAssinatura);
}

TnrwNomesUsados TfrRevenue::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pCompetInicial", "pCompetFinal",  "pCodigoMoeda",  "pIncluirLogo",
                    "pAssinCont",     "pAssinSocio",   "pModelo",       "pTipoFaturamento",
                    "pCodigoEstab",   "pCodigoCont",   "pGerarAssinaturaContador", "pGerarAssinaturaSocio"};
    n.Bandas = {8, 9, 10, 11, kBandaAssinatura};
    n.Objetos = {"etiTituloMes", "etiTextoMes", "etiTituloAno", "etiTextoAno"};
    for (int i = 1; i <= 8; ++i) n.Objetos.push_back("etiValor" + IntToStr(i));
    n.Variaveis = {"pTitulo", "RMes", "RAno", "R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8"};
    return n;
}

// The revenue kinds the model prints: the federal one with goods and
// services apart only in the models that have its layouts.
void TfrRevenue::DoParamChange(TObject*, TnpqParamItem* _AParam) {
    if (!_AParam || !SameText(_AParam->Name(), "pModelo")) return;
    TnpqPowerParam* p = GetParams();
    // Null when the form has no such control or it is of another type; there is then no list to
    // refill.
    auto* combo = dynamic_cast<TnFraCtrlNDComboBox*>(p->EdFindFieldControl("pTipoFaturamento"));
    if (!combo) return;
    const int modelo = p->EdFindFieldControl("pModelo")->GetAsInteger();
    // The list is rebuilt whole, so going from model 2 to model 4 drops 507.
    combo->ClearItems();
    combo->AddValorNomes("501", "Federal - Junto");
    if (modelo >= 1 && modelo <= 3) combo->AddValorNomes("507", "Federal - Separado");
    combo->AddValorNomes("502", "Estadual");
    combo->AddValorNomes("503", "Serviços");
}

void TfrRevenue::IniciarDemonstrativo() {
    FCodigoMoeda = ParamInteiro("pCodigoMoeda", 0);
    // Models 2 and 4 are the ones whose layouts carry currency columns.
    FIndexarMoeda = FModelo == 2 || FModelo == 4;
    FDescrMoedaInx = " ";
    if (FCodigoMoeda != 0) {
        // All quotations of the currency are read once; Cotacao only moves a filter over them for
        // each month.
        curMoeda = Nutildb::ExecutarSQL(
            "select DATACOTACAO ,VALORCOTACAO from COTACAO where CODIGOMOEDA = :CodigoMoeda order by DATACOTACAO desc",
            {Variant(FCodigoMoeda)});
        // Newest first: Cotacao takes the first row that passes its filter and depends on this
        // order.
        curMoeda->AddIndex("ixIndice", "DATACOTACAO", ixDescending);
        curMoeda->SetIndexName("ixIndice");
        if (FIndexarMoeda) {
            const TVariantArray nome =
                nDMSQLDataSet->PegarValorCampo("MOEDA", "NOMEMOEDA", "CODIGOMOEDA = :c", {Variant(FCodigoMoeda)});
            // A currency that is not found leaves the name empty, and the captions then read
            // "FATURADO ()".
            FDescrMoedaInx = nome.empty() || nome[0].IsNull() ? "" : nome[0].AsString();
        }
    }
    TRecParams r;
    r.Rep = Rep();
    r.BandaSocio = kBandaAssinatura;
    r.AssinSocio = ParamInteiro("pAssinSocio", 0);
    r.ImpContador = FAssContador;
    r.Data = ParamData("pCompetFinal");
    r.Redimensionar = true;
    r.CodigoCont = FCodigoCont;
    r.TipoAssinaturaContador = ParamInteiro("pGerarAssinaturaContador", 0);
    r.TipoAssinaturaSocio = ParamInteiro("pGerarAssinaturaSocio", 0);
    FControleAssinatura = std::make_unique<TnControleAssinaturas>(r);
    // The name goes into the captions as the layouts are built, so it has to be settled before
    // this point.
    const std::string m = FDescrMoedaInx;
    auto campo = [](const char* nome) { return [nome](const TnClientDataSet& d) { return Campo(d, nome); }; };
    // Goods are what is left of the total after services, 1.000 less 300 giving 700, so the two
    // columns add up to the revenue beside them.
    auto mercadorias = [](const TnClientDataSet& d) { return Campo(d, "TotalFaturado") - Campo(d, "TotalServ"); };
    // Column k of the layout: its caption in R<k>, its value in R<k+4>.
    auto coluna = [](const std::string& legenda, std::function<double(const TnClientDataSet&)> valor,
                     const std::string& mascara = kMoeda) {
        return TColuna{"", "", legenda, std::move(valor), mascara};
    };
    // Places a column at position k, 1 to 4: position 3 puts the caption in R3 and the value in
    // R7.
    auto em = [](TColuna c, int k) {
        c.VariavelLegenda = "R" + IntToStr(k);
        c.Variavel = "R" + IntToStr(k + 4);
        return c;
    };
    const TColuna faturado = coluna("FATURADO (R$)", campo("TotalFaturado"));
    const TColuna faturadoInx = coluna("FATURADO (" + m + ")", campo("TotalFaturadoInx"), kIndexado);
    const TColuna compras = coluna("COMPRAS (R$)", campo("TotalCompras"));
    const TColuna comprasInx = coluna("COMPRAS (" + m + ")", campo("TotalComprasInx"), kIndexado);
    const TColuna mercad = coluna("MERCAD/PROD (R$)", mercadorias);
    const TColuna servicos = coluna("SERVIÇOS (R$)", campo("TotalServ"));
    TColuna lucro = em(coluna("LUCRO BRUTO", campo("TotalLucro")), 3);
    lucro.Texto = Lucro;
    TColuna percentual = em(coluna("% LUCRO BRUTO", campo("PercentualLucro")), 4);
    percentual.Texto = Percentual;
    // The share in TOTAL comes from the summed columns, not from adding the months' percentages.
    // The indexes follow the column order of the margin layout: revenue, purchases, profit. Sums
    // of 1.000, 750 and 250 give 25,00 %.
    percentual.TextoTotal = [](const std::vector<double>& s) { return Percentual(PercentualDoTotal(s[0], s[1], s[2])); };
    // Layout picks by position: the first five entries serve models 1 to 5, the last three the
    // separate federal revenue in models 1 to 3. A new entry in between would shift them.
    FLayouts = {
        {"Demonstrativo Mensal do Faturamento", {em(faturado, 3)}},
        {"Demonstrativo Mensal do Faturamento Indexado", {em(faturado, 2), em(faturadoInx, 3)}},
        {"Demonstrativo Mensal do Faturamento/Compras", {em(faturado, 2), em(compras, 3)}},
        {"Demonstrativo Mensal do Faturamento/Compras Indexado",
         {em(faturado, 1), em(compras, 2), em(faturadoInx, 3), em(comprasInx, 4)}},
        {"Demonstrativo Mensal do Faturamento / Margem de Lucro", {em(faturado, 1), em(compras, 2), lucro, percentual}},
        {"Demonstrativo Mensal do Faturamento", {em(mercad, 2), em(servicos, 3), em(faturado, 4)}},
        {"Demonstrativo Mensal do Faturamento Indexado",
         {em(mercad, 1), em(servicos, 2), em(faturado, 3), em(faturadoInx, 4)}},
        {"Demonstrativo Mensal do Faturamento/Compras", {em(mercad, 1), em(servicos, 2), em(faturado, 3), em(compras, 4)}},
    };
}

std::vector<TFieldDef> TfrRevenue::CamposDoMes() const {
    using F = TFieldType;
    // The indexed figures have four decimals, as CarregarMes rounds them.
    return {{"TotalFaturado", F::ftBCD, 2},    {"TotalCompras", F::ftBCD, 2}, {"TotalFaturadoInx", F::ftBCD, 4},
            {"TotalComprasInx", F::ftBCD, 4}, {"TotalLucro", F::ftBCD, 2},   {"PercentualLucro", F::ftBCD, 2},
            {"TotalServ", F::ftBCD, 2}};
}

double TfrRevenue::Cotacao() {
    // Without a currency curMoeda was never opened, so this return must come before it is used.
    if (FCodigoMoeda == 0) return 0;
    // With quotations of 5 on 31/01 and 4 on 15/02, January takes 5, February takes 4, and
    // December before them finds no row and gets 0.
    curMoeda->SetFilter("DATACOTACAO <= " + Nutil::ValorParaFiltro(Variant::FromDate(FPeriodoFin)));
    curMoeda->SetFiltered(true);
    curMoeda->First();
    return curMoeda->Eof() ? 0 : curMoeda->FieldByName("VALORCOTACAO")->AsFloat();
}

void TfrRevenue::CarregarMes(std::vector<Variant>& linha) {
    const double cotacao = Cotacao();
    const bool separado = FTipoFaturamento == 507;
    // Purchases, 504 and 505, are read for every kind. The separate federal revenue also needs 503
    // for its services part.
    const std::vector<int> codigos =
        separado ? std::vector<int>{501, 503, 504, 505} : std::vector<int>{FTipoFaturamento, 504, 505};
    TnClientDataSetPtr fontes = LerFontes(codigos, true);
    // The row keeps its figures unset, which the columns show as zero.
    if (fontes->IsEmpty()) return;
    double faturado = 0, compras = 0, servicos = 0;
    bool temServ = false;
    for (fontes->First(); !fontes->Eof(); fontes->Next()) {
        const int codigo = fontes->Fields(2)->AsInteger();
        const double soma = fontes->Fields(3)->IsNull() ? 0 : fontes->Fields(3)->AsFloat();
        if (codigo == 504 || codigo == 505) {
            compras += soma;
        } else if (separado && codigo == 503) {
            // Services are already inside the 501 total, so here they are kept apart and not added
            // to the revenue.
            servicos += soma;
            temServ = true;
        } else if (separado ? codigo == 501 || codigo == 502 : codigo == 501 || codigo == 502 || codigo == 503) {
            faturado += soma;
        }
    }
    linha[cFaturado] = Variant(faturado);
    linha[cCompras] = Variant(compras);
    if (temServ) linha[cServ] = Variant(servicos);
    // A month without a quotation stays unindexed, which also avoids dividing by zero.
    if (FIndexarMoeda && FCodigoMoeda != 0 && cotacao > 0) {
        // Only positive figures are converted: 1.000 at a quotation of 4 gives 250,0000.
        if (faturado > 0) linha[cFaturadoInx] = Variant(Nutil::RoundValor(faturado / cotacao, 4));
        if (compras > 0) linha[cComprasInx] = Variant(Nutil::RoundValor(compras / cotacao, 4));
    }
    const double lucro = faturado - compras;
    linha[cLucro] = Variant(lucro);
    linha[cPercentual] = Variant(Nutil::RoundValor(PercentualDoMes(faturado, compras, lucro), 2));
}

// The layout of the model (the separate federal revenue's in models 1 to
// 3): its value columns shown, the month and year columns placed.
const TnDemonstrativoFaturamento::TLayout* TfrRevenue::Layout() {
    if (FModelo < 1 || FModelo > 5) return nullptr;
    // 507 in model 2 gives entry 6. In models 4 and 5, which have no separate layout, it falls
    // back to the ordinary entry, 3 or 4.
    const int indice = FTipoFaturamento == 507 && FModelo <= 3 ? FModelo + 4 : FModelo - 1;
    const TLayout& l = FLayouts[indice];
    for (int i = 1; i <= 8; ++i) {
        bool visivel = false;
        // Label i goes with variable R<i>, so a column at position 3 shows labels 3 and 7. All
        // eight are set on each call, leaving nothing over from another layout.
        for (const TColuna& c : l.Colunas) visivel = visivel || c.VariavelLegenda == "R" + IntToStr(i) || c.Variavel == "R" + IntToStr(i);
        Rep()->LabelByName("etiValor" + IntToStr(i))->Visible = visivel;
    }
    // The first three layouts use only positions 2 and 3, so month and year move right; the others
    // reach position 1 or 4 and need the room.
    const bool estreito = indice <= 2;
    for (const char* n : {"etiTituloMes", "etiTextoMes"}) Rep()->LabelByName(n)->Left = estreito ? 198 : 54;
    for (const char* n : {"etiTituloAno", "etiTextoAno"}) Rep()->LabelByName(n)->Left = estreito ? 300 : 156;
    return &l;
}

void TfrRevenue::ImprimirAssinaturas() {
    FControleAssinatura->ImprimirAssinaturas(FCodigoEmpresa);
    // Read after printing, so that it carries what the block of this company lacked.
    MensagemAssinatura(FControleAssinatura->Msg());
}
