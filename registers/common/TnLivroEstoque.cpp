/*
 * Prints the stock register by running the movement provider once per period and walking its two
 * tables together: an outer loop over the products and, for each, the movement table filtered down
 * to that product. The model's hooks choose bands and page breaks, while this code fills the
 * report variables, sums entries and exits and keeps the filter and the column header kind that
 * the hooks rely on. LerMovimento must come before any product is printed, since it sets the table
 * pointers and column positions. Those pointers belong to the provider, so they are dropped
 * whenever it is remade or released.
 */
#include "TnLivroEstoque.h"

#include "DateUtils.h"
#include "Nfisdmcontroleestab_u.h"
#include "Nfissfuncoes_u.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "Vexfuncoes_u.h"

using namespace rtl;

namespace {
const char* const kContinuacao = "Continuação...";
const char* const kValor = "#,##0.00";

// Column positions are looked up by name once per provider run, so the loops over rows can read
// fields by index.
int Indice(TnClientDataSet* ds, const char* campo) { return ds->FieldByName(campo)->Index(); }
}  // namespace

// Both tables and both providers are still null here; InicioPassada makes the providers and
// LerMovimento finds the tables inside FDM.
TnLivroEstoque::TnLivroEstoque(TnrwReport* _ARep) : TnLivro(_ARep) {
    Perfil().TipoLivro = 4;
    Perfil().EnviarDataEncExercSocial = true;
    Perfil().ValorCabecalho144 = false;
    Perfil().TermoDoEstabelecimento = true;
    Perfil().BandaTexto = 14;
    Perfil().BandaFechamento = 15;
    Perfil().BandaTesteFim = 15;
    Perfil().VariavelTexto = "pNumeroNF";
    // The provider's tables go with it.
    Modulos().Emprestar(cdsProduto);
    Modulos().Emprestar(cdsMovim);
    Modulos().Possuir(FDM);
    Modulos().Possuir(FDMObs);
}

TnLivroEstoque::~TnLivroEstoque() = default;

// A report variable written by this class has its name in this list, so a new SetValues on the
// report needs an entry here too. The model adds its own names last.
void TnLivroEstoque::NomesDoLivro(TnrwNomesUsados& n) const {
    for (const char* v : {"pDataPerIni", "pDataPerFim", "pInscrFed", "pInscrEstad", "pProduto", "pUnidadeMedida",
                          "pClassifFiscal", "pSaldoAnt", "pNumeroNF", "pEspecieNF", "pSerieNF", "pDataLctoFis",
                          "pContaCtb", "pCodigoCFOP", "pOrigem", "pTipoEstoque", "pQuantidade", "pValor", "pValorIPI",
                          "pSaldo", "pOrigemTotEnt", "pOrigemTotSai", "pQuantidadeTotEnt", "pQuantidadeTotSai",
                          "pValorTotEnt", "pValorIPITotEnt", "pValorTotSai", "pValorIPITotSai", "pDescricao"})
        n.Variaveis.push_back(v);
    n.Parametros.push_back("pDataEncExercSocial");
    n.Objetos.push_back("labelSaldoAnt");
    NomesDoModelo(n);
}

// Whole months: the first day of the first, the last day of the last.
TDateTime TnLivroEstoque::LerData(const std::string& nome, bool final) const {
    // A range given as 15/01/2025 to 10/03/2025 is run as 01/01/2025 to 31/03/2025.
    const TDateTime d = ParamData(nome);
    return final ? LastDayOfMonth(d) : StartOfTheMonth(d);
}

bool TnLivroEstoque::PassarEstabelecimento() {
    // A missing column or a null date lets the establishment print. Only the days are compared,
    // and a control starting on the first day of the range still prints: with a range from
    // 01/01/2025, a start on 02/01/2025 is passed over.
    TField* inicio = CdsEstab()->FindField("DataInicialControleEstoque");
    if (!inicio || inicio->IsNull() || DateOf(inicio->AsDateTime()) <= DateOf(DataInicial())) return false;
    // Only the warning depends on the kind of pass; the result does not, so every pass skips the
    // same establishments.
    if (IsDrawNormal())
        Rep()->MsgMensagem(0, Vexfuncoes_u::CriarTextoItemEmpresa(CdsEstab(), false) +
                                  " : A data de início do controle da produção e estoque é posterior ao período informado.");
    return true;
}

void TnLivroEstoque::InicioPassada() {
    // Kept providers survive into the next pass together with the table pointers and column
    // positions found in them.
    if (FDM && !ProvedoresPorPassada()) return;
    FDM = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPListarMovimentoItem");
    FDMObs = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnOrnDPListarControleLivroObs");
    FDMObs->Params()->SetValues("pTipoLivro", "4");
    // The old tables went with the provider just replaced, so the pointers stay null until
    // LerMovimento runs.
    cdsProduto = cdsMovim = nullptr;
}

void TnLivroEstoque::FimPassada() {
    if (!ProvedoresPorPassada()) return;
    // The pointers are cleared before the provider that owns their tables is destroyed.
    cdsProduto = cdsMovim = nullptr;
    FDMObs.reset();
    FDM.reset();
}

// The run's months, bounded by the base to the establishment's activity.
std::vector<TnPeriodoLivro> TnLivroEstoque::Periodos() { return {{DataInicial(), DataFinal()}}; }

void TnLivroEstoque::AntesEstabelecimento() {
    EscreverDadosEstabelecimento(TipoInscrDoCursor(1));
}

void TnLivroEstoque::PrepararPeriodo() {
    GetParams()->SetValues("pDataPerIni", DateToStr(PeriodoInicial()));
    GetParams()->SetValues("pDataPerFim", DateToStr(PeriodoFinal()));
    // Kind 1 is the column header of the product pages; ImprimirPeriodo changes it to 0 for the
    // observations.
    FTipoCabecalho = 1;
}

void TnLivroEstoque::ImprimirPeriodo() {
    LerMovimento();
    bool primeiro = true;
    for (cdsProduto->First(); !cdsProduto->Eof(); cdsProduto->Next()) {
        ImprimirProduto(primeiro);
        primeiro = false;
    }
    // The last product's filter is still on here. It is lifted so that DepoisProdutos and the test
    // below judge the movement of the whole period, not that of one product.
    cdsMovim->SetFilter("");
    cdsMovim->SetFiltered(true);
    DepoisProdutos();
    if (cdsMovim->IsEmpty()) {
        // The flag is up only during this call, because DiagonalSemMovimento reads it to make room
        // for the product headers already printed.
        FSemMovimento = true;
        ImprimirPeriodoSemMovimentacao(false);
        FSemMovimento = false;
        FimDePagina();
    }

    // This has to change before the observations print, as a page header printed among them picks
    // its column header by this value.
    FTipoCabecalho = 0;
    ImprimirObservacoes(ListarObservacoes(*FDMObs));
}

void TnLivroEstoque::LerMovimento() {
    TnClientDataSet* estab = CdsEstab();
    const int empresa = estab->FieldByName("CodigoEmpresa")->AsInteger();
    const int codigo = estab->FieldByName("CodigoEstab")->AsInteger();
    TnpqPowerParam* p = FDM->Params();
    p->Param("pDataInicial")->SetAsString(DateToStr(PeriodoInicial()));
    p->Param("pDataFinal")->SetAsString(DateToStr(PeriodoFinal()));
    p->Param("pFiltrarIndMov")->SetAsInteger(1);
    p->Param("pCodigoEmpresa")->SetAsString(IntToStr(empresa));
    p->Param("pCodigoEstab")->SetAsString(IntToStr(codigo));
    FDM->Executar();
    cdsProduto = Nutildb::CDS(FDM->FindComponent("nClientDataSet"));
    cdsMovim = Nutildb::CDS(FDM->FindComponent("cdsMovimento"));
    // The positions hold for the tables just fetched, so they are read again after each run of the
    // provider.
    ixPRO_CodigoProduto = Indice(cdsProduto, "CodigoProduto");
    ixPRO_ReferenProduto = Indice(cdsProduto, "ReferenProduto");
    ixPRO_DescrProduto = Indice(cdsProduto, "DescrProduto");
    ixPRO_UnidadeMedida = Indice(cdsProduto, "UnidadeMedida");
    ixPRO_CodigoNCM = Indice(cdsProduto, "CodigoNCM");
    ixPRO_SaldoAnt = Indice(cdsProduto, "SaldoAnt");
    ixMOV_NumeroNF = Indice(cdsMovim, "NumeroNF");
    ixMOV_EspecieNF = Indice(cdsMovim, "EspecieNF");
    ixMOV_SerieNF = Indice(cdsMovim, "SerieNF");
    ixMOV_SubSerieNF = Indice(cdsMovim, "SubSerieNF");
    ixMOV_DataLctoFis = Indice(cdsMovim, "DataLctoFis");
    ixMOV_ContaCtb = Indice(cdsMovim, "ContaCtb");
    ixMOV_CodigoCFOP = Indice(cdsMovim, "CodigoCFOP");
    ixMOV_Origem = Indice(cdsMovim, "Origem");
    ixMOV_TipoEstoque = Indice(cdsMovim, "TipoEstoque");
    ixMOV_Valor = Indice(cdsMovim, "Valor");
    ixMOV_ValorIPI = Indice(cdsMovim, "ValorIPI");
    ixMOV_Saldo = Indice(cdsMovim, "Saldo");
    ixMOV_Quantidade = Indice(cdsMovim, "Quantidade");
    // The totals reuse the quantity format of the movement column, so they show the same decimals
    // as the lines above them.
    FDisplayFormat = cdsMovim->Fields(ixMOV_Quantidade)->DisplayFormat();
    FCasasDec = Nfisdmcontroleestab_u::ControleEstab()->AsInteger(empresa, codigo, "QtdeCasaDecimal");
    TnClientDataSetPtr ref = Nutildb::ExecutarSQL(
        "select USAREFERENCIAPROD from CFGEMPRESAORN where CodigoEmpresa = :pCodigoEmpresa ", {empresa});
    // A company without a configuration row shows its products by code.
    FUsaReferencia = !ref->IsEmpty() && ref->Fields(0)->AsString() == "1";
}

void TnLivroEstoque::ImprimirProduto(bool primeiro) {
    FTotalEnt = FTotalSai = {};
    TnpqPowerParam* p = GetParams();
    const std::string chave = FUsaReferencia ? Copy(cdsProduto->Fields(ixPRO_ReferenProduto)->AsString(), 1, 15)
                                             : cdsProduto->Fields(ixPRO_CodigoProduto)->AsString();
    p->SetValues("pProduto", chave + " " + cdsProduto->Fields(ixPRO_DescrProduto)->AsString());
    p->SetValues("pUnidadeMedida", cdsProduto->Fields(ixPRO_UnidadeMedida)->AsString());
    p->SetValues("pClassifFiscal", cdsProduto->Fields(ixPRO_CodigoNCM)->AsString());
    p->SetValues("pSaldoAnt", cdsProduto->Fields(ixPRO_SaldoAnt)->DisplayText());
    // The hook must leave the movement filtered to this product and on its first line, by way of
    // SelecionarMovimento; the loop below starts from wherever the cursor stands.
    IniciarProduto(primeiro);
    // A product without movement prints its header but no totals.
    if (cdsMovim->Eof()) return;
    for (bool primeiraLinha = true; !cdsMovim->Eof(); cdsMovim->Next(), primeiraLinha = false) {
        ImprimirLinhaMovimento();
        // Room is asked for two lines although one is printed. With a band 10 of height 5 and 8
        // left on the page, the line already moves to the next page.
        if (!Cabem({10, 10})) ContinuarMovimento(primeiraLinha);
        RepPrintSection(10);
    }
    FecharMovimento();
}

// Fills the variables of one line and adds it to the totals without printing, so it must run
// exactly once per row or the totals count the row twice.
void TnLivroEstoque::ImprimirLinhaMovimento() {
    TnClientDataSet* m = cdsMovim;
    TnpqPowerParam* p = GetParams();
    p->SetValues("pNumeroNF", m->Fields(ixMOV_NumeroNF)->AsString());
    p->SetValues("pEspecieNF", m->Fields(ixMOV_EspecieNF)->AsString());
    const std::string serie = m->Fields(ixMOV_SerieNF)->AsString(), sub = m->Fields(ixMOV_SubSerieNF)->AsString();
    p->SetValues("pSerieNF", !serie.empty() && !sub.empty() ? serie + "/" + sub : serie + sub);
    p->SetValues("pDataLctoFis", m->Fields(ixMOV_DataLctoFis)->AsString());
    p->SetValues("pContaCtb", m->Fields(ixMOV_ContaCtb)->AsString());
    p->SetValues("pCodigoCFOP", Nfissfuncoes_u::FormatarCFOP(Copy(m->Fields(ixMOV_CodigoCFOP)->AsString(), 1, 4)));
    const bool entrada = m->Fields(ixMOV_Origem)->AsString() == "A";
    p->SetValues("pOrigem", entrada ? "E" : "S");
    p->SetValues("pTipoEstoque", m->Fields(ixMOV_TipoEstoque)->AsString());
    p->SetValues("pQuantidade", m->Fields(ixMOV_Quantidade)->DisplayText());
    const double valor = m->Fields(ixMOV_Valor)->AsFloat(), ipi = m->Fields(ixMOV_ValorIPI)->AsFloat();
    p->SetValues("pValor", FormatFloat(kValor, valor));
    p->SetValues("pValorIPI", FormatFloat(kValor, ipi));
    p->SetValues("pSaldo", m->Fields(ixMOV_Saldo)->DisplayText());
    TotalProduto& t = entrada ? FTotalEnt : FTotalSai;
    // Each sum is rounded as it grows, so the result can differ from rounding once at the end: two
    // values of 10.004 give 20.00, not 20.01.
    t.Quantidade = Nutil::RoundValor(t.Quantidade + m->Fields(ixMOV_Quantidade)->AsFloat(), FCasasDec);
    t.Valor = Nutil::RoundValor(t.Valor + valor, 2);
    t.ValorIPI = Nutil::RoundValor(t.ValorIPI + ipi, 2);
}

// The filter stays on after the return, until the next product replaces it or ImprimirPeriodo
// lifts it.
bool TnLivroEstoque::SelecionarMovimento() {
    cdsMovim->SetFilter(Nutil::ValorParaFiltro(cdsProduto->Fields(ixPRO_CodigoProduto), "=", true));
    cdsMovim->SetFiltered(true);
    cdsMovim->First();
    return !cdsMovim->Eof();
}

void TnLivroEstoque::ImprimirContinuacao(int banda) {
    TnpqLabel* rotulo = Rep()->LabelByName("labelSaldoAnt");
    rotulo->Visible = false;
    // The balance text is not put back; the next product sets its own. The caption must be shown
    // again, since nothing else here does it.
    GetParams()->SetValues("pSaldoAnt", kContinuacao);
    RepPrintSection(banda);
    rotulo->Visible = true;
}

void TnLivroEstoque::ImprimirTotais(int banda) {
    TnpqPowerParam* p = GetParams();
    p->SetValues("pOrigemTotEnt", "E");
    p->SetValues("pOrigemTotSai", "S");
    p->SetValues("pQuantidadeTotEnt", FormatFloat(FDisplayFormat, FTotalEnt.Quantidade));
    p->SetValues("pQuantidadeTotSai", FormatFloat(FDisplayFormat, FTotalSai.Quantidade));
    p->SetValues("pValorTotEnt", FormatFloat(kValor, FTotalEnt.Valor));
    p->SetValues("pValorIPITotEnt", FormatFloat(kValor, FTotalEnt.ValorIPI));
    p->SetValues("pValorTotSai", FormatFloat(kValor, FTotalSai.Valor));
    p->SetValues("pValorIPITotSai", FormatFloat(kValor, FTotalSai.ValorIPI));
    RepPrintSection(banda);
}

// Only measures and never ends the page; bands that reach the limit exactly still fit.
bool TnLivroEstoque::Cabem(const std::vector<int>& bandas) {
    int altura = 0;
    for (int b : bandas) altura += Rep()->GetSections(b)->Height();
    return Rep()->PrintTop() + altura <= Rep()->PrintLimit();
}

void TnLivroEstoque::FimDePagina() {
    if (!Rep()->SuppressPageEnd) Rep()->SetCSLIsPageEnd(true);
}

void TnLivroEstoque::AntesSemMovimentacao() {
    // The diagonal and its legend print through this same variable, which may still hold the
    // document number of the last movement line.
    RepParam("pNumeroNF", "");
    FTipoCabecalho = 1;
}

// Between the product headers of an establishment without movement the
// diagonal fills what the headers leave of the page.
TnDiagonal TnLivroEstoque::DiagonalSemMovimento() const {
    TnDiagonal d = Perfil().Diagonal;
    // The product table is null before the first reading, which counts as no products.
    const int p = cdsProduto ? cdsProduto->RecordCount() : 0;
    // Up to 48 products, the lines left are split evenly around the legend and an odd one is
    // dropped: 5 products leave 43, so 21 on each side.
    if (FSemMovimento && p > 0) d.Linhas = p <= 48 ? (48 - p) / 2 : (p % 48) / 2;
    else d.Linhas = 24;
    d.LinhasDepois = d.Linhas;
    return d;
}
