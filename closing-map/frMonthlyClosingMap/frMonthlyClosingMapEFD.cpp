// The EFD Contribuições sections of a month: the operations consolidated by
// CST of each tax, the consolidation of the contribution, the credit
// proportions and the credit assessed in the period, from the provider run
// once for the month. Each block writes its own captions into the shared
// column header labels and puts them back after its lines.
#include "frMonthlyClosingMap.h"

#include "Nutil.h"
#include "TnLegendasGuardadas.h"
#include "TnTotalizador.h"

using namespace rtl;

namespace {

constexpr int kBandaColunasCST = 22;
constexpr int kBandaLinhaCST = 23;
constexpr int kBandaColunasEFD = 42;
constexpr int kBandaLinhaEFD = 43;
constexpr int kSemCreditoApurado = 31;  // the option code that leaves the credit block out
constexpr int kCentro = 2, kEsquerda = 0;

// A line of the consolidation.
class TMapConsContrib : public TnMapa {
public:
    TField* TIPOREG = nullptr;  // 1 prints in bold
    TField* DESCRICAO = nullptr;
    TField* VALORPIS = nullptr;
    TField* VALORCOFINS = nullptr;
    // Pairs each column name with the address of the member that receives its field, which is how
    // the mapper fills the pointers the printing loop reads.
    std::vector<TCampo> Campos() override {
        return {{"TIPOREG", &TIPOREG}, {"DESCRICAO", &DESCRICAO}, {"VALORPIS", &VALORPIS}, {"VALORCOFINS", &VALORCOFINS}};
    }
};

// A line of the credit proportions.
class TMapProporcaoCredito : public TnMapa {
public:
    TField* DESCRICAO = nullptr;
    TField* VALOR = nullptr;
    std::vector<TCampo> Campos() override { return {{"DESCRICAO", &DESCRICAO}, {"VALOR", &VALOR}}; }
};

// The order matters: the captions given to Legendas are listed in the order of these names.
const std::vector<std::string> kColunasEFD = {"Etiqueta114", "Etiqueta137", "Etiqueta72"};
// These are the labels of the line, not of the column header: their bold changes from row to row
// in the consolidation.
const std::vector<std::string> kEstiloConsolidacao = {"Etiqueta73", "Etiqueta152", "Etiqueta36"};
const std::vector<std::string> kColunasCST = {"Etiqueta18", "Etiqueta15", "Etiqueta16",
                                              "Etiqueta17", "Etiqueta19", "Etiqueta20"};
const std::vector<std::string> kLinhaCST = {"Etiqueta142", "Etiqueta93", "Etiqueta92",
                                            "Etiqueta91",  "Etiqueta90", "Etiqueta138"};

// The provider's amounts are texts: printed as it gives them.
bool ValorVazio(const TField* f) { return f->AsString().empty(); }

}  // namespace

void TfrMonthlyClosingMap::ImprimirEFDContribuicoes() {
    // The credit block needs both the report's own flag and the absence of option 31 in force.
    const bool creditoApurado = FImprimirCredApurPerEFD && !OpcaoEmVigor(kSemCreditoApurado);
    FDMEFD.Param("pCompetenciaIni").SetAsDate(FDataInicial);
    FDMEFD.Param("pCodigoEmpresa").SetAsInteger(FCodigoEmpresa);
    FDMEFD.Param("pCodigoEstabSCP").SetAsString(PegarEstabSCP(FCodigoEstab));
    FDMEFD.Param("pDetalhar").SetAsInteger(FImprimirDetalhamento);
    // Each block below reads a table of this one run, so the provider has to run before them and
    // is not run again between them.
    FDMEFD.Executar();
    if (FImprimirOperCSTConsEFD) ImprimirOperacoesCSTEFD();
    ImprimirConsolidacaoEFD();
    ImprimirProporcaoCreditoEFD();
    if (creditoApurado) ImprimirCreditoApuradoEFD();
}

// Clears the line and the captions C1 to C5 before printing, so that nothing written by an earlier
// section shows in this one. The caller must already have chosen the header band and set the
// column labels.
void TfrMonthlyClosingMap::ImprimirCabecalhoEFD(const std::string& titulo) {
    RepParam("RSubTitulo", titulo);
    FCabecalhoImpresso = false;
    LimparLinha();
    for (int i = 1; i <= 5; ++i) RepParam("C" + std::to_string(i), "");
    ImprimirCabecalhoSecao();
}

void TfrMonthlyClosingMap::ImprimirConsolidacaoEFD() {
    TnClientDataSet& dados = FDMEFD.Tabela("cdsConsContrib");
    // A table with fewer than two columns has nothing to map, so it is treated like an empty one.
    if (dados.IsEmpty() || dados.FieldCount() < 2) return;
    TnLegendasGuardadas colunas(*Rep(), kColunasEFD);
    // Not used again by name: it stands for the whole scope because the loop below changes the
    // bold of these labels.
    TnLegendasGuardadas estilo(*Rep(), kEstiloConsolidacao);
    colunas.Legendas({"", "PIS/PASEP R$", "COFINS R$"});
    DefinirDetalheCabecalho(kBandaColunasEFD);
    ImprimirCabecalhoEFD("CONSOLIDAÇÃO DA CONTRIBUIÇÃO NO PERÍODO - EFD");
    auto linha = FieldMapper().MapearFields<TMapConsContrib>(&dados);
    // No line type is expected to be -1, so the first row sets the style whatever its type, zero
    // included.
    int ultimoTipo = -1;
    for (dados.First(); !dados.Eof(); dados.Next()) {
        // The style changes where the line type does.
        const int tipo = static_cast<int>(linha->TIPOREG->AsInteger());
        if (tipo != ultimoTipo) {
            for (const std::string& n : kEstiloConsolidacao) Rep()->LabelByName(n)->Font.Bold = tipo == 1;
            ultimoTipo = tipo;
        }
        // A row with a description and no amount in either tax is a title and is not printed. One
        // amount is enough to keep it, and a text of zero counts as an amount.
        const bool titulo = !linha->DESCRICAO->AsString().empty() && ValorVazio(linha->VALORPIS) &&
                            ValorVazio(linha->VALORCOFINS);
        // The skip comes after the style change, so ultimoTipo still matches the labels when the
        // next row is printed.
        if (titulo) continue;
        RepParam("R1", linha->DESCRICAO->AsString());
        // PIS goes to R4 and COFINS to R3, as in the credit block; the numbers do not follow the
        // order of the captions.
        RepParam("R4", linha->VALORPIS->AsString());
        RepParam("R3", linha->VALORCOFINS->AsString());
        RepPrintSection(kBandaLinhaEFD);
    }
    linha.reset();
    FecharSecao();
}

void TfrMonthlyClosingMap::ImprimirProporcaoCreditoEFD() {
    TnClientDataSet& dados = FDMEFD.Tabela("cdsProporcao");
    if (dados.IsEmpty()) return;
    // One label more than the other blocks use is kept and blanked, since this table has a
    // description and a single value and needs no captions.
    TnLegendasGuardadas colunas(*Rep(), {"Etiqueta114", "Etiqueta137", "Etiqueta72", "Etiqueta74"});
    colunas.Legendas({"", "", "", ""});
    DefinirDetalheCabecalho(kBandaColunasEFD);
    ImprimirCabecalhoEFD("PROPORÇÕES DE CRÉDITO");
    auto linha = FieldMapper().MapearFields<TMapProporcaoCredito>(&dados);
    for (dados.First(); !dados.Eof(); dados.Next()) {
        RepParam("R1", linha->DESCRICAO->AsString());
        // Only R3 is written; R4, which the consolidation filled, is emptied when the head clears
        // the line.
        RepParam("R3", linha->VALOR->AsString());
        RepPrintSection(kBandaLinhaEFD);
    }
    linha.reset();
    FecharSecao();
}

void TfrMonthlyClosingMap::ImprimirCreditoApuradoEFD() {
    TnClientDataSet& dados = FDMEFD.Tabela("cdsCredApuRel");
    if (dados.IsEmpty() || dados.FieldCount() < 2) return;
    TnLegendasGuardadas colunas(*Rep(), kColunasEFD);
    colunas.Legendas({"", "PIS/Pasep", "COFINS"});
    DefinirDetalheCabecalho(kBandaColunasEFD);
    ImprimirCabecalhoEFD("CRÉDITO APURADO PERÍODO - EFD");
    const TField* descricao = dados.FieldByName("Descricao");
    const TField* pis = dados.FieldByName("ValorPis");
    const TField* cofins = dados.FieldByName("ValorCofins");
    // A separator closes each credit type's lines.
    TnTotalizador grupos(&dados);
    // The group has no opening action and adds no sums: it serves only to notice the change of
    // credit type. Its closing also ends the last type, which is why no close follows the loop.
    grupos.Grupo("CodTipoCred", dados.FieldByName("CodTipoCred"), {}, [this] { FecharSecao(); });
    for (dados.First(); !dados.Eof();) {
        grupos.Abrir();
        RepParam("R1", descricao->AsString());
        RepParam("R4", pis->AsString());
        RepParam("R3", cofins->AsString());
        RepPrintSection(kBandaLinhaEFD);
        // The cursor moves between Abrir and Fechar, so Fechar runs when the next row, or the end,
        // is already in view.
        dados.Next();
        grupos.Fechar();
    }
}

void TfrMonthlyClosingMap::ImprimirOperacoesCSTEFD() {
    TnClientDataSet& saidasPIS = FDMEFD.Tabela("cdsTotalCSTSaiPIS");
    TnClientDataSet& entradasPIS = FDMEFD.Tabela("cdsTotalCSTEntPIS");
    TnClientDataSet& saidasCOFINS = FDMEFD.Tabela("cdsTotalCSTSaiCOFINS");
    TnClientDataSet& entradasCOFINS = FDMEFD.Tabela("cdsTotalCSTEntCOFINS");
    // Nothing is printed only when all four tables are empty. If just one has rows, both taxes
    // still get their heads.
    if (saidasPIS.IsEmpty() && entradasPIS.IsEmpty() && saidasCOFINS.IsEmpty() && entradasCOFINS.IsEmpty()) return;
    TnLegendasGuardadas colunas(*Rep(), kColunasCST);
    TnLegendasGuardadas linha(*Rep(), kLinhaCST);
    // The tables are held by reference, so the list only pairs the provider's tables with their
    // captions and copies no data.
    struct TImposto {
        const char* Titulo;
        const char* Base;
        const char* Valor;
        TnClientDataSet& Saidas;
        TnClientDataSet& Entradas;
    };
    const TImposto impostos[] = {
        {"OPERAÇÕES CST CONSOLIDADO - EFD - PIS/PASEP", "Base Cálculo PIS/PASEP", "Valor PIS/PASEP", saidasPIS,
         entradasPIS},
        {"OPERAÇÕES CST CONSOLIDADO - EFD - COFINS", "Base Cálculo COFINS", "Valor COFINS", saidasCOFINS,
         entradasCOFINS},
    };
    bool primeiro = true;
    for (const TImposto& i : impostos) {
        if (!primeiro) ImprimirSeparador(false);
        primeiro = false;
        // Set again for each tax, since the base and value captions carry its name, and before the
        // head that shows them.
        colunas.Legendas({"CST", "", "", "Valor Total do Item", i.Base, i.Valor});
        Rep()->LabelByName("Etiqueta18")->Alignment = kCentro;
        DefinirDetalheCabecalho(kBandaColunasCST);
        ImprimirCabecalhoEFD(i.Titulo);
        // Exits come before entries; a table without rows adds neither lines nor a total under the
        // head.
        ImprimirTotaisCST(i.Saidas, "RECEITAS/SAÍDAS");
        ImprimirTotaisCST(i.Entradas, "AQUIS/CUSTOS/ENTRADAS");
    }
    FecharSecao();
    // The alignments are set back to left explicitly, here for the column label and below for the
    // first label of the line, where the last total also left bold on.
    Rep()->LabelByName("Etiqueta18")->Alignment = kEsquerda;
    AjustarEstiloCST(kEsquerda, false);
}

void TfrMonthlyClosingMap::ImprimirTotaisCST(TnClientDataSet& dados, const std::string& titulo) {
    if (dados.IsEmpty()) return;
    // A line a CST (the code as the rows give it, a text) and one of the
    // whole table; the first two of the five values stay at zero.
    TnTotalizador totais(&dados);
    // The three sums take positions 0 to 2, in the order of this list.
    for (const char* campo : {"Receita", "BaseCalculo", "ValorContrib"}) totais.Coluna("", dados.FieldByName(campo));
    // Moves the sums to the last three of five places: 100, 80 and 6 become 0, 0, 100, 80, 6.
    auto valores = [](const TnDoubleArray& t) { return TnDoubleArray{0, 0, t[0], t[1], t[2]}; };
    // The line of a CST is printed when its group closes, with the cursor already past its rows.
    // The code therefore comes from the group's key and not from the field, which would give the
    // next CST.
    totais.Grupo("CodigoCST", dados.FieldByName("CodigoCST"), {}, [this, &totais, valores] {
        // Bold is turned off for each line, because the total of the table printed before leaves
        // it on.
        AjustarEstiloCST(kCentro, false);
        // A code of one digit is filled to two, so "1" prints as "01"; longer padding is never
        // added.
        ImprimirLinha3Valores(Nutil::PreencherEsquerda(totais.Chave(0).AsString(), 2, '0'), valores(totais.Totais(0)),
                              kBandaLinhaCST);
    });
    for (dados.First(); !dados.Eof();) {
        totais.Abrir();
        // The row is added while the cursor still stands on it; after Next its amounts would be
        // those of the following row.
        totais.Somar();
        dados.Next();
        totais.Fechar();
    }
    // Set after the loop, when the last CST has been printed, so that only the total comes out in
    // bold.
    AjustarEstiloCST(kCentro, true);
    ImprimirLinha3Valores("TOTAL " + titulo, valores(totais.TotaisGerais()), kBandaLinhaCST);
}

// The alignment applies only to the first label, which holds the code or the total's text; the
// bold applies to all six. The labels keep this style until the next call.
void TfrMonthlyClosingMap::AjustarEstiloCST(int alinhamento, bool negrito) {
    Rep()->LabelByName("Etiqueta142")->Alignment = alinhamento;
    for (const std::string& n : kLinhaCST) Rep()->LabelByName(n)->Font.Bold = negrito;
}
