/*
 * Fills one row per month with revenue and purchases split into cash, term and other, and prints
 * it through one of two layouts. CarregarMes adds the provider's totals for the forms asked and
 * then the documents, into cells placed by the column enum, whose order CamposDoMes repeats.
 * IniciarDemonstrativo has to run first: it reads FFormas, which both the loading and
 * HabilitaEtiquetas test, and builds the layouts that Layout chooses between by FModelo.
 */
#include "frRevenueByPaymentForm.h"

#include <memory>

#include "DateUtils.h"
#include "Nrwutilapp.h"
#include "Nutildb.h"
#include "Nutilform.h"
#include "Nutilinclusao.h"
#include "SysUtils.h"
#include "TnDMPowerParam.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrRevenueByPaymentForm)

namespace {

// The cells of the forms follow their group's total in the order 0 cash, 1 term, 2 other, so
// cFatAVista + forma and cComAVista + forma reach a form's cell: form 1 gives 3 for revenue and 7
// for purchases. From cFaturado on, the order must match CamposDoMes.
enum { cData, cFaturado, cFatAVista, cFatAPrazo, cFatOutros, cCompras, cComAVista, cComAPrazo, cComOutros };
constexpr int kBandaSocio = 12, kBandaContador = 13;
// The payment forms, each with its columns: cash, term, other.
const char* const kFormas[] = {"AVista", "APrazo", "Outros"};
constexpr int kPosicoesFaturado[] = {216, 298, 380}, kPosicoesCompras[] = {544, 626, 708};

// A cell still null counts as zero, so the first amount of the month starts the sum.
double Somar(const Variant& v, double valor) { return (v.IsNull() ? 0 : v.AsFloat()) + valor; }

}  // namespace

TnrwNomesUsados TfrRevenueByPaymentForm::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pCompetInicial", "pCompetFinal", "pIncluirLogo", "pAssinCont",  "pAssinSocio",
                    "pModelo",        "pTipoFaturamento", "pCodigoEstab", "pCodigoCont", "pFormaPGTO"};
    n.Bandas = {8, 9, 10, 11, kBandaSocio, kBandaContador};
    n.Objetos = {"etiTituloCompras", "etiTotalCompras"};
    // Builds the label names the same way as HabilitaEtiquetas, for example etiTotalComprasAPrazo,
    // so a change to kFormas reaches both.
    for (const char* f : kFormas)
        for (const char* g : {"Faturado", "Compras"}) {
            n.Objetos.push_back(std::string("etiTitulo") + g + f);
            n.Objetos.push_back(std::string("etiTotal") + g + f);
        }
    n.Variaveis = {"pTitulo", "RMes", "RAno", "R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8"};
    return n;
}

void TfrRevenueByPaymentForm::IniciarDemonstrativo() {
    FFormas = RepParam("pFormaPGTO");
    auto campo = [](const char* nome) {
        // The name is captured by value because the reader lives on in the layouts after this
        // method returns; the pointer stays good since the names passed are string literals.
        return [nome](const TnClientDataSet& d) {
            const TField* f = d.FieldByName(nome);
            return f->IsNull() ? 0.0 : f->AsFloat();
        };
    };
    auto coluna = [&campo](const char* variavel, const char* nome) { return TColuna{variavel, "", "", campo(nome)}; };
    FFaturamento = {"Demonstrativo Mensal do Faturamento",
                    {coluna("R1", "TotalFaturado"), coluna("R2", "TotalFaturadoAVista"),
                     coluna("R3", "TotalFaturadoAPrazo"), coluna("R4", "TotalFaturadoOutros")}};
    // Copied before R5 to R8 are added, so the first model keeps its four columns.
    FFaturamentoCompras = FFaturamento;
    FFaturamentoCompras.Titulo = "Demonstrativo Mensal do Faturamento/Compras";
    for (const auto& [v, n] : {std::pair{"R5", "TotalCompras"}, {"R6", "TotalComprasAVista"},
                               {"R7", "TotalComprasAPrazo"}, {"R8", "TotalComprasOutros"}})
        FFaturamentoCompras.Colunas.push_back(coluna(v, n));
}

std::vector<TFieldDef> TfrRevenueByPaymentForm::CamposDoMes() const {
    std::vector<TFieldDef> d;
    for (const char* n : {"TotalFaturado", "TotalFaturadoAVista", "TotalFaturadoAPrazo", "TotalFaturadoOutros",
                          "TotalCompras", "TotalComprasAVista", "TotalComprasAPrazo", "TotalComprasOutros"})
        d.push_back({n, TFieldType::ftBCD, 2});
    return d;
}

void TfrRevenueByPaymentForm::CarregarTotalCFOP(std::vector<Variant>& linha, int forma) {
    auto provedor = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPGerarTotalCFOP");
    provedor->Preparar();
    TnpqPowerParam& p = *provedor->Params();
    p.Param("pCodigoEmpresa")->SetValue(IntToStr(FCodigoEmpresa));
    p.Param("pCodigoEstab")->SetValue(Trim(RepParam("pCodigoEstab")));
    p.Param("pDataInicial")->SetValue(DateToStr(FPeriodoIni));
    p.Param("pDataFinal")->SetValue(DateToStr(FPeriodoFin));
    p.Param("pGravarTotal")->SetValue("0");
    p.Param("pIndPagto")->SetValue(IntToStr(forma));
    provedor->Executar();
    TnClientDataSet* t = Nutildb::CDS(provedor->FindComponent("nClientDataSet"));
    TField* codigo = t->FieldByName("CodigoOperacaoFis");
    TField* valor = t->FieldByName("ValorTotal");
    for (t->First(); !t->Eof(); t->Next()) {
        const int c = codigo->AsInteger();
        const double v = valor->IsNull() ? 0 : valor->AsFloat();
        // Revenue counts when the operation is the kind asked: with 501 asked, a 502 total is left
        // out. Purchases, 504 and 505, count whatever that kind is. An amount goes both to its
        // group's total and to its form's cell, so 300 of 501 at term adds 300 to cells 1 and 3.
        if (c == FTipoFaturamento && (c == 501 || c == 502 || c == 503)) {
            linha[cFaturado] = Variant(Somar(linha[cFaturado], v));
            linha[cFatAVista + forma] = Variant(Somar(linha[cFatAVista + forma], v));
        } else if (c == 504 || c == 505) {
            linha[cCompras] = Variant(Somar(linha[cCompras], v));
            linha[cComAVista + forma] = Variant(Somar(linha[cComAVista + forma], v));
        }
    }
}

// The month: the assessed totals of each form asked, then the EFD documents,
// which always count under the other form.
void TfrRevenueByPaymentForm::CarregarMes(std::vector<Variant>& linha) {
    for (int forma = 0; forma <= 2; ++forma)
        if (Nutilinclusao::CheckInInclusion(Variant(forma), FFormas)) CarregarTotalCFOP(linha, forma);
    // Read whatever forms were asked, even none, so the month's total can exceed the visible
    // columns: with term alone, 300 at term and a document of 50 print a total of 350 beside 300.
    TnClientDataSetPtr fontes = LerFontes({FTipoFaturamento, 504, 505}, false);
    for (fontes->First(); !fontes->Eof(); fontes->Next()) {
        const int c = fontes->Fields(2)->AsInteger();
        const double v = fontes->Fields(3)->IsNull() ? 0 : fontes->Fields(3)->AsFloat();
        if (c == 501 || c == 502 || c == 503) {
            linha[cFaturado] = Variant(Somar(linha[cFaturado], v));
            linha[cFatOutros] = Variant(Somar(linha[cFatOutros], v));
        } else if (c == 504 || c == 505) {
            linha[cCompras] = Variant(Somar(linha[cCompras], v));
            linha[cComOutros] = Variant(Somar(linha[cComOutros], v));
        }
    }
}

// The columns of the forms asked, each group's from its first position.
void TfrRevenueByPaymentForm::HabilitaEtiquetas() {
    auto grupo = [this](const char* nome, const int (&posicoes)[3], bool mostrar) {
        bool visivel[3];
        for (int f = 0; f < 3; ++f) visivel[f] = mostrar && Nutilinclusao::CheckInInclusion(Variant(f), FFormas);
        int posicao[3] = {posicoes[0], posicoes[1], posicoes[2]};
        // Closes the gaps from left to right: without cash, term takes the first place and other
        // the second; without term, other takes term's place. For other alone, 216, 298, 380
        // becomes 216, 216, 298 and then 216, 216, 216.
        if (!visivel[0]) {
            posicao[2] = posicao[1];
            posicao[1] = posicoes[0];
        }
        if (!visivel[1]) posicao[2] = posicao[1];
        for (int f = 0; f < 3; ++f)
            for (const char* tipo : {"etiTitulo", "etiTotal"}) {
                TnpqLabel* l = Rep()->LabelByName(std::string(tipo) + nome + kFormas[f]);
                l->Left = posicao[f];
                l->Visible = visivel[f];
            }
    };
    grupo("Faturado", kPosicoesFaturado, true);
    grupo("Compras", kPosicoesCompras, FModelo == 2);
    Rep()->LabelByName("etiTituloCompras")->Visible = FModelo == 2;
    Rep()->LabelByName("etiTotalCompras")->Visible = FModelo == 2;
}

const TnDemonstrativoFaturamento::TLayout* TfrRevenueByPaymentForm::Layout() {
    // A model other than 1 or 2 has no layout, and the labels are then left as they were.
    if (FModelo != 1 && FModelo != 2) return nullptr;
    HabilitaEtiquetas();
    return FModelo == 1 ? &FFaturamento : &FFaturamentoCompras;
}

void TfrRevenueByPaymentForm::ImprimirAssinaturas() {
    MensagemAssinatura(Nrwutilapp::ImprimeAssinaturas(Rep(), kBandaSocio, kBandaContador, ParamInteiro("pAssinSocio", 0),
                                                      FCodigoEmpresa, FAssContador, DateToStr(FDataFinal), true,
                                                      FCodigoCont, false, false));
}
