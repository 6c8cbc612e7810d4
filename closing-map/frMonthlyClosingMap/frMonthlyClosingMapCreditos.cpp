// The month's CIAP credits of the establishment (one summary line) and the
// exclusions from the value added (one line per establishment, with the
// general total of the head office's).
#include "frMonthlyClosingMap.h"

#include <vector>

#include "DateUtils.h"
#include "SysUtils.h"

using namespace rtl;

namespace {

constexpr int kBandaColunasCIAP = 20;
constexpr int kBandaLinhaCIAP = 21;
constexpr int kBandaColunasExclusoes = 22;
constexpr int kBandaLinhaExclusoes = 23;

}  // namespace

// Code 7 gives "0007", two spaces and the short name; an unknown code gives an empty text. The
// search moves curEstab, which matters to a caller that is walking through it.
std::string TfrMonthlyClosingMap::RotuloEstab(int codigo) {
    if (!curEstab->FindKey({Variant(codigo)})) return "";
    return FormatFloat("0000", codigo) + "  " + curEstab->Fields(ixFil_ApelidoEstab)->AsString();
}

// Runs the provider and keeps a pointer to its table, which ADM still owns. The column indexes are
// taken again after each run, and ImprimirCreditosCIAP depends on them.
void TfrMonthlyClosingMap::CarregarCreditosCIAP() {
    ADM.Param("pCodigoEmpresa").SetAsInteger(FCodigoEmpresa);
    ADM.Param("pCodigoEstab").SetAsInteger(FCodigoEstab);
    // The range is widened to the whole calendar month of the final date: 15 March gives 1 to 31
    // March.
    ADM.Param("pDataInicialPer").SetAsDate(StartOfTheMonth(FDataFinal));
    ADM.Param("pDataFinalPer").SetAsDate(EndOfTheMonth(FDataFinal));
    ADM.Param("pAtualizaValorMoeda").SetValue("1");
    ADM.Executar();
    curCreditosCIAP = &ADM.Tabela("nClientDataset");
    ixCre_ValorCreditoCred = curCreditosCIAP->FieldByName("VALORCREDITOCRED")->Index();
    ixCre_ValorCreditoNCred = curCreditosCIAP->FieldByName("VALORCREDITONCRED")->Index();
    ixCre_ValorCreditoACred = curCreditosCIAP->FieldByName("VALORCREDITOACRED")->Index();
    ixCre_ValorCreditoPeriodo = curCreditosCIAP->FieldByName("VALORCREDITOPERIODO")->Index();
}

// The rows are never printed one by one; they are added into a single line for the establishment.
// With no rows, not even the head is printed.
void TfrMonthlyClosingMap::ImprimirCreditosCIAP() {
    CarregarCreditosCIAP();
    TnClientDataSet& ds = *curCreditosCIAP;
    if (ds.IsEmpty()) return;
    // The line takes five values and the table fills four, so the fifth stays at the zero set
    // here.
    TnDoubleArray valores;
    ZerarTotais(valores);
    const int colunas[] = {ixCre_ValorCreditoCred, ixCre_ValorCreditoNCred, ixCre_ValorCreditoACred,
                           ixCre_ValorCreditoPeriodo};
    for (ds.First(); !ds.Eof(); ds.Next())
        for (int i = 0; i < 4; ++i) valores[i] += ds.Fields(colunas[i])->AsFloat();
    FCabecalhoImpresso = false;
    DefinirDetalheCabecalho(kBandaColunasCIAP);
    RepParam("RSubTitulo", "DEMONSTRATIVO DOS CRÉDITOS DO CIAP");
    ImprimirCabecalhoSecao();
    ImprimirLinha5Valores(RotuloEstab(FCodigoEstab), valores, kBandaLinhaCIAP);
    FecharSecao();
}

// Only the title and the header band are prepared here. The head itself comes out in
// ImprimirExclusoesEstab, with the first establishment that has rows, so empty ones in front of it
// do not bring it out early.
void TfrMonthlyClosingMap::ImprimirExclusoesValorAdicionado() {
    DefinirDetalheCabecalho(kBandaColunasExclusoes);
    RepParam("RSubTitulo", "EXCLUSÕES DO VALOR ADICIONADO");
    FCabecalhoImpresso = false;
    // The provider is told once that it lists by establishment.
    if (!FDMExcVlrAdic.Criado()) FDMExcVlrAdic.Param("pListarPorEmpresa").SetAsInteger(0);
    // The dates and the company hold for the whole section; ImprimirExclusoesEstab changes only
    // the establishment between runs.
    FDMExcVlrAdic.Param("pDataInicial").SetAsDate(FDataInicial);
    FDMExcVlrAdic.Param("pDataFinal").SetAsDate(FDataFinal);
    FDMExcVlrAdic.Param("pCodigoEmpresa").SetValue(IntToStr(FCodigoEmpresa));
    TnDoubleArray linha;
    if (FEmpresaMatriz) {
        // The codes first: the labels are looked up in the same cursor.
        std::vector<int> codigos;
        for (curEstab->First(); !curEstab->Eof(); curEstab->Next())
            codigos.push_back(static_cast<int>(curEstab->Fields(ixFil_CodigoEstab)->AsInteger()));
        TnDoubleArray geral;
        ZerarTotais(geral);
        int linhas = 0;
        for (const int codigo : codigos)
            if (ImprimirExclusoesEstab(codigo, linha)) {
                // The array is reused by each call, so it is added before the next one overwrites
                // it. A call that returns false has not refilled it, and its old values must not
                // be added.
                SomarTotais(geral, linha);
                ++linhas;
            }
        // With a single line the total would only repeat it.
        if (linhas > 1) ImprimirLinha5Valores("*** Total Geral", geral, kBandaLinhaExclusoes);
    } else {
        ImprimirExclusoesEstab(FCodigoEstab, linha);
    }
    FecharSecao();
}

// Runs the provider for one establishment and prints its line. The result tells the caller whether
// the array was filled and a line printed; with no rows the array is left as it was.
bool TfrMonthlyClosingMap::ImprimirExclusoesEstab(int codigo, TnDoubleArray& valores) {
    FDMExcVlrAdic.Param("pCodigoEstab").SetValue(IntToStr(codigo));
    FDMExcVlrAdic.Executar();
    TnClientDataSet& ds = FDMExcVlrAdic.Tabela("nClientDataSet");
    if (ds.IsEmpty()) return false;
    ZerarTotais(valores);
    const std::string rotulo = RotuloEstab(codigo);
    if (!FCabecalhoImpresso) ImprimirCabecalhoSecao();
    TField* origem = ds.FieldByName("ORIGEM");
    TField* contabil = ds.FieldByName("VALORCONTABIL");
    TField* outras = ds.FieldByName("OUTRASEXCLUSOES");
    TField* regra = ds.FieldByName("ENTRABASEVALORADICIONAL");
    for (ds.First(); !ds.Eof(); ds.Next()) {
        // Exits in positions 0 and 1, entries in 2 and 3: what enters the
        // base, then what is excluded from it.
        const int base = origem->AsString() == "B" ? 0 : 2;
        const auto r = regra->AsInteger();
        // Rule 1 adds the book value to the base and rule 2 to the exclusions; with any other rule
        // the book value is left out.
        if (r == 1) valores[base] += contabil->AsFloat();
        else if (r == 2) valores[base + 1] += contabil->AsFloat();
        // The other exclusions count under any rule, if positive. An exit with rule 1, book value
        // 100 and other exclusions of 10 adds 100 to position 0 and 10 to position 1.
        if (outras->AsFloat() > 0) valores[base + 1] += outras->AsFloat();
    }
    // Net exits less net entries: exits of 1000 with 100 excluded and entries of 400 with 50
    // excluded give 900 - 350 = 550.
    valores[4] = (valores[0] - valores[1]) - (valores[2] - valores[3]);
    ImprimirLinha5Valores(rotulo, valores, kBandaLinhaExclusoes);
    return true;
}
