// The calculation of the added value of establishments over months of one
// year, from the host's provider of the calculation: model 1 a statement per
// establishment CFOP by CFOP with the groups of the base and the exclusions,
// the net totals and the added value; model 2 a line per establishment under
// its company, with company totals and the run's total.
#include <memory>
#include <string>

#include "DateUtils.h"
#include "Exception.h"
#include "Nfissfuncoes_u.h"
#include "Nutil.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnClientDataSet.h"
#include "TnDMPowerParam.h"
#include "TnpqObjetos.h"
#include "TnRelatorio.h"
#include "TnTotalizador.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

// Queries the provider again for each establishment and prints from the table that comes back.
// Imprimir checks the parameters, sets what stays the same for the whole run and starts the walk
// over CdsEstab; ImprimirEstabelecimento then fills in the company and establishment, executes and
// hands over to the chosen model. Model 1 filters the table group by group and passes amounts to
// ImprimirLiquido through fields, so its calls depend on their order. Model 2 sums the rows in one
// pass into an array that FEmpresas accumulates, and FimEmpresa closes those totals.
class TfrAddedValueCalc : public TnRelatorio {
public:
    explicit TfrAddedValueCalc(TnrwReport* _ARep) : TnRelatorio(_ARep) {
        Passada().Possuir(FDM);
        Passada().Emprestar(cdsTotal);
        Passada().Possuir(FEmpresas);
    }
    std::string Versao() override { return "[versao: 1.1.5.0]"; }
    void DoParamChange(TObject*, TnpqParamItem*) override {}
    void DoParamEnter(TObject*, TnpqParamItem*) override {}
    void DoParamExit(TObject*, TnpqParamItem*) override {}

private:
    void Imprimir() override;
    // Only the statement of each establishment has the column header.
    bool CabecalhoNasPaginas() const override { return FModelo == 1; }
    void ImprimirEstabelecimento();
    // After a company's establishments: its total, when it had several, and
    // after the last company the office's.
    void FimEmpresa(bool ultima);
    void ImprimirModelo1();
    // A group of the model-1 statement: its rows and its total; the sum.
    double ImprimirGrupo(const std::string& titulo, const std::string& origem, const std::string& coluna, int regra);
    void ImprimirLiquido(const std::string& texto, const std::string& origem);
    void Linha(int posicao, const std::string& natureza, const std::string& regra, double valor);
    void Separador();
    // Model 2's companies: a heading at the first establishment printed of
    // each, a total after its establishments when it had several.
    void DeclararEmpresas();
    void ImprimirModelo2();
    // A line of model 2: an establishment's values or a total.
    void ImprimirFilial(const std::string& nome, const TnDoubleArray& valores);

    // True when pCodigoEstab does not read as one nonzero number: "1;2" and an empty text both
    // fall back to 0 in StrToIntDef, while "1" gives false.
    bool FMultiplaSelecaoFilial = false;
    std::unique_ptr<TnDMPowerParam> FDM;
    std::unique_ptr<TnTotalizador> FEmpresas;
    // Taken from FDM after each execution and not owned here, so it must not be used once FDM is
    // gone.
    TnClientDataSet* cdsTotal = nullptr;
    TDateTime FDataInicial = 0, FDataFinal = 0;
    int FModelo = 0;
    double FTotalLiquidoSaida = 0, FTotalLiquidoEntrada = 0;
    // Shared by exits and entries in turn: the entries overwrite them once the exits' net has been
    // taken.
    double FBaseValorAdicionado = 0, FExclusoes = 0, FOutrasExclusoes = 0;
    int FCalcularVlrAdicional = 1;
};

NRW_REGISTRAR_CLASSE(TfrAddedValueCalc)

namespace {
std::string Dinheiro(double v) { return FormatFloat("#,##0.00", v); }

// Model 2's columns, in the order of a line; then the establishments counted.
const char* const kColunas[] = {"RSaidasBase", "RSaidasExclusoes", "REntradasBase", "REntradasExclusoes",
                                "RValorAdicionado"};
enum { cSaidasBase, cSaidasExclusoes, cEntradasBase, cEntradasExclusoes, cValorAdicionado, cFiliais };
}  // namespace

void TfrAddedValueCalc::Imprimir() {
    TnClientDataSet* estab = CdsEstab();
    if (estab->IsEmpty()) return;
    FCalcularVlrAdicional = ParamInteiro("pCalcularVlrAdicional", 1);
    // Both ends widen to whole months, so 15/03/2025 to 10/04/2025 becomes 01/03/2025 to
    // 30/04/2025. The order check below sees the widened dates: 20/03 to 10/03 of one year passes
    // as the whole of March.
    FDataInicial = StartOfTheMonth(ParamDataExigida("pCompetInicial"));
    FDataFinal = EndOfTheMonth(ParamDataExigida("pCompetFinal"));
    if (FDataInicial > FDataFinal) throw Exception("Período inicial superior ao final.");
    if (YearOf(FDataInicial) != YearOf(FDataFinal))
        throw Exception("O ano do período final deve ser o mesmo do inicial.");
    FModelo = ParamInteiro("pModelo", 0);
    if (FModelo == 0) throw Exception("pModelo não informado no relatório.");
    FMultiplaSelecaoFilial = StrToIntDef(Trim(RepParam("pCodigoEstab")), 0) == 0;

    CriarCabecalho({.Bandas = {8, 8}, .BandaColunas = 9, .Numero2 = 1, .Numero3 = 1, .Estabelecimentos = Trim(RepParam("pCodigoEstab"))});
    // Written back so that the report's parameters hold the widened dates, not those typed.
    RepParam("pDataInicial", DateToStr(FDataInicial));
    RepParam("pDataFinal", DateToStr(FDataFinal));
    // One module serves the whole run; only the company and the establishment change between
    // executions.
    FDM = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPListarDemoCalcValorAdicionado");
    TnpqPowerParam* p = FDM->Params();
    p->Param("pDataInicial")->SetAsDate(FDataInicial);
    p->Param("pDataFinal")->SetAsDate(FDataFinal);
    p->Param("pListarPorEmpresa")->SetAsInteger(FModelo == 2 ? 1 : 0);
    p->Param("pCalcularVlrAdicional")->SetAsInteger(FCalcularVlrAdicional);
    // Has to come before the walk, since ImprimirModelo2 and FimEmpresa use FEmpresas.
    DeclararEmpresas();
    PercorrerEstabelecimentos({[this] { ImprimirEstabelecimento(); }, [this](bool ultima) { FimEmpresa(ultima); }});
}

void TfrAddedValueCalc::ImprimirEstabelecimento() {
    FTotalLiquidoSaida = FTotalLiquidoEntrada = 0;
    TnpqPowerParam* p = FDM->Params();
    p->Param("pCodigoEmpresa")->SetValue(IntToStr(CodigoEmpresa()));
    p->Param("pCodigoEstab")->SetValue(IntToStr(CodigoEstab()));
    FDM->Executar();
    cdsTotal = FDM->Tabela("nClientDataSet");
    if (FModelo == 1) {
        Cabecalho().Executar(CodigoEmpresa());
        ImprimirModelo1();
    } else if (FModelo == 2) {
        ImprimirModelo2();
    }
}

void TfrAddedValueCalc::DeclararEmpresas() {
    TnClientDataSet* estab = CdsEstab();
    FEmpresas = std::make_unique<TnTotalizador>(estab);
    TnTotalizador& t = *FEmpresas;
    // The order of declaration gives the indexes of the enum, by which both the totals and a
    // line's array are read; a new column must go into the names and the enum at the same place.
    for (const char* c : kColunas) t.Coluna(c);
    t.Coluna("");  // the establishments printed
    // The handlers outlive this method. They may keep t because it refers to the object FEmpresas
    // holds, not to a local one.
    t.Grupo(
        "CODIGOEMPRESA", estab->FieldByName("CODIGOEMPRESA"),
        [this, estab, &t] {
            // The blank line parts it from the company printed before.
            if (t.TotalGeral(cFiliais) > 0) Separador();
            RepParam("RTotal", FormatFloat("0000", estab->FieldByName("CODIGOEMPRESA")->AsInteger()) + "  " +
                                   estab->FieldByName("NOMEEMPRESA")->AsString());
            RepPrintSection(8);
        },
        [this, &t] {
            // A company of one establishment has no total of its own.
            if (t.Total(0, cFiliais) > 1)
                ImprimirFilial("TOTAL EMPRESA " + FormatFloat("0000", CodigoEmpresa()), t.Totais(0));
        });
}

void TfrAddedValueCalc::FimEmpresa(bool ultima) {
    if (FModelo != 2) return;
    // Closing the company first puts its total above the office's.
    FEmpresas->Fechar(0);
    if (ultima) {
        Separador();
        ImprimirFilial("TOTAL ESCRITÓRIO", FEmpresas->TotaisGerais());
    }
}

void TfrAddedValueCalc::Linha(int posicao, const std::string& natureza, const std::string& regra, double valor) {
    // Totals (30) and CFOP lines (48) share one label, so the position is set for each line;
    // otherwise a total would keep the indent of the line before it.
    Rep()->LabelByName("etiDescricao")->Left = posicao;
    RepParam("RNatureza", natureza);
    RepParam("RRegra", regra);
    RepParam("RValorContabil", Dinheiro(valor));
    RepPrintSection(11);
}

void TfrAddedValueCalc::Separador() {
    // Titles print in the same band, so the text is cleared to leave the line blank.
    RepParam("RTotal", "");
    RepPrintSection(10);
}

void TfrAddedValueCalc::ImprimirModelo1() {
    if (cdsTotal->IsEmpty()) return;
    if (FMultiplaSelecaoFilial) {
        RepParam("RTotal", IntToStr(CodigoEstab()) + "  " + CdsEstab()->FieldByName("APELIDOESTAB")->AsString());
        RepPrintSection(10);
        Separador();
    }
    FBaseValorAdicionado = FExclusoes = FOutrasExclusoes = 0;
    // Only shown: the sum is dropped because the next two groups list base and exclusions apart.
    // Exits of 1.200,00 in the base and 300,00 excluded show 1.500,00 here.
    ImprimirGrupo("SAÍDAS - TOTAIS", "B", "VALORCONTABIL", 0);
    FBaseValorAdicionado = ImprimirGrupo("Saídas - (+) Base Valor Adicionado", "B", "VALORCONTABIL", 1);
    FExclusoes = ImprimirGrupo("Saídas - (-) Exclusões", "B", "VALORCONTABIL", 2);
    // Rule 0 adds no rule to the filter, so a row of the base counts here too when it carries
    // other exclusions.
    FOutrasExclusoes = ImprimirGrupo("Saídas - (-) Outras Exclusões", "B", "OUTRASEXCLUSOES", 0);
    // Must stand between the exits' three groups and the entries', which reuse the same fields.
    ImprimirLiquido("(+) SAÍDAS - TOTAL LÍQUIDO", "B");
    ImprimirGrupo("ENTRADAS - TOTAIS", "A", "VALORCONTABIL", 0);
    FBaseValorAdicionado = ImprimirGrupo("Entradas - (+) Base Valor Adicionado", "A", "VALORCONTABIL", 1);
    FExclusoes = ImprimirGrupo("Entradas - (-) Exclusões", "A", "VALORCONTABIL", 2);
    FOutrasExclusoes = ImprimirGrupo("Entradas - (-) Outras Exclusões", "A", "OUTRASEXCLUSOES", 0);
    ImprimirLiquido("(-) ENTRADAS - TOTAL LÍQUIDO", "A");
    Linha(30, "(=) TOTAL DO VALOR ADICIONADO NO PERÍODO", "", FTotalLiquidoSaida - FTotalLiquidoEntrada);
    RepEndOfPage(true);
}

double TfrAddedValueCalc::ImprimirGrupo(const std::string& titulo, const std::string& origem, const std::string& coluna,
                                        int regra) {
    // Zero and negative amounts stay out of both the lines and the sum: an exit of -80 is neither
    // printed nor deducted.
    std::string filtro = "ORIGEM = " + Nutil::ValorParaFiltro(Variant(origem)) + " and " + coluna + " > 0";
    if (regra) filtro += " and ENTRABASEVALORADICIONAL = " + IntToStr(regra);
    cdsTotal->SetFilter(filtro);
    cdsTotal->SetFiltered(true);
    // Lines follow the description, not the code: 5.949 "Outra saída" comes before 5.102 "Venda".
    cdsTotal->SetIndexFieldNames("DESCRCFOP");
    double soma = 0;
    if (!cdsTotal->IsEmpty()) {
        RepParam("RTotal", titulo);
        RepPrintSection(10);
        for (cdsTotal->First(); !cdsTotal->Eof(); cdsTotal->Next()) {
            const double v = cdsTotal->FieldByName(coluna)->AsFloat();
            Linha(48,
                  Nfissfuncoes_u::FormatarCFOP(cdsTotal->FieldByName("CODIGOCFOP")->AsString()) + "  " +
                      cdsTotal->FieldByName("DESCRCFOP")->AsString(),
                  cdsTotal->FieldByName("REGRABASEEXVALORADICIONADO")->AsString(), v);
            soma += v;
        }
    }
    cdsTotal->SetFiltered(false);
    cdsTotal->SetFilter("");
    // With positive values only, the sum is 0 just when no row passed, so an empty group prints no
    // title, total or blank line and returns 0.
    if (soma != 0) {
        Linha(30, "*** Total", "", soma);
        Separador();
    }
    return soma;
}

void TfrAddedValueCalc::ImprimirLiquido(const std::string& texto, const std::string& origem) {
    // For instance 1.200,00 - (300,00 + 50,00) = 850,00. The origin then decides which net total
    // keeps it, "A" being the entries.
    const double liquido = FBaseValorAdicionado - (FExclusoes + FOutrasExclusoes);
    (origem == "A" ? FTotalLiquidoEntrada : FTotalLiquidoSaida) = liquido;
    Linha(30, texto, "", liquido);
    Separador();
}

void TfrAddedValueCalc::ImprimirModelo2() {
    if (cdsTotal->IsEmpty()) return;
    // Comes after the check for rows, so an establishment without any neither opens its company's
    // heading nor counts towards its total.
    FEmpresas->Abrir();
    TnDoubleArray l(cFiliais + 1, 0.0);
    // Only the positive values, as the statement of each establishment
    // (model 1) adds them: both models give one added value.
    for (cdsTotal->First(); !cdsTotal->Eof(); cdsTotal->Next()) {
        const bool saida = cdsTotal->FieldByName("ORIGEM")->AsString() == "B";
        const double contabil = cdsTotal->FieldByName("VALORCONTABIL")->AsFloat();
        const double outras = cdsTotal->FieldByName("OUTRASEXCLUSOES")->AsFloat();
        const int regra = cdsTotal->FieldByName("ENTRABASEVALORADICIONAL")->AsInteger();
        double& base = l[saida ? cSaidasBase : cEntradasBase];
        double& exclusoes = l[saida ? cSaidasExclusoes : cEntradasExclusoes];
        // The rule decides only where the book value goes, and a rule other than 1 or 2 leaves it
        // out. Other exclusions are added whatever the rule: a row of 1.000,00 under rule 1 with
        // 50,00 of them adds to both sums.
        if (contabil > 0 && regra == 1) base += contabil;
        if (contabil > 0 && regra == 2) exclusoes += contabil;
        if (outras > 0) exclusoes += outras;
    }
    // Net exits less net entries: (1.200 - 350) - (400 - 100) = 550.
    l[cValorAdicionado] = (l[cSaidasBase] - l[cSaidasExclusoes]) - (l[cEntradasBase] - l[cEntradasExclusoes]);
    // Summed with the values, this becomes the number of establishments printed, which decides on
    // the company's total and on the blank line before a heading.
    l[cFiliais] = 1;
    ImprimirFilial(FormatFloat("0000", CodigoEstab()) + " - " + CdsEstab()->FieldByName("APELIDOESTAB")->AsString(), l);
    // Follows Abrir, whose heading handler reads the count of what was printed before this
    // establishment.
    FEmpresas->Somar(l);
}

// Takes a whole array in the order of the columns, be it one establishment's, a company's totals
// or the run's.
void TfrAddedValueCalc::ImprimirFilial(const std::string& nome, const TnDoubleArray& valores) {
    RepParam("REmpresa", nome);
    FEmpresas->Mostrar(*GetParams(), valores);
    RepPrintSection(9);
}
