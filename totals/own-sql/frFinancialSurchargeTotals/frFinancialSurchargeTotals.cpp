// The exit postings with a financial surcharge, establishment after
// establishment: one line a posting with its document, customer, accounting
// value and surcharge, and the establishment's totals of both.
#include <string>

#include "SysUtils.h"
#include "TnListagemPorEstab.h"
#include "Vexfuncoes_u.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

namespace {

constexpr int kBandaLancamento = 9;
constexpr int kBandaTotal = 10;
constexpr int kBandaTexto = 11;

// Two decimals and grouped thousands: 1234.57 prints as 1.234,57 with the separators the tests
// expect.
std::string Valor(double v) { return FormatFloat("#,##0.00", v); }

}  // namespace

// The overrides share state: IniciarListagem sets the flag that decides on captions, DefinirTotais
// binds the fields that ImprimirLinha reads for each posting, and the columns it declares are
// printed by FimDaPassagem.
class TfrFinancialSurchargeTotals : public TnListagemPorEstab {
public:
    using TnListagemPorEstab::TnListagemPorEstab;
    std::string Versao() override { return "[versao: 1.1.26.0]"; }
    void DoParamChange(TObject*, TnpqParamItem*) override {}
    void DoParamEnter(TObject*, TnpqParamItem*) override {}
    void DoParamExit(TObject*, TnpqParamItem*) override {}
    // The variables are those filled through RepParam or by the totals, and the bands those
    // printed below; names and numbers here have to agree with these uses.
    TnrwNomesUsados NomesDaDefinicao() const override {
        TnrwNomesUsados n;
        n.Parametros = {"pDataInicial", "pDataFinal"};
        n.Bandas = {kBandaLancamento, kBandaTotal, kBandaTexto};
        n.Variaveis = {"RNrLcto", "RNumeroNF",      "RNumeroNFFinal",  "REspecie", "RSerie",
                       "RDataSaida", "RCliente",    "RValorContabil", "RAcresFinanceiro", "RTexto"};
        return n;
    }

protected:
    // The flag is false just for a plain nonzero number such as 1. An empty value, 0, a list like
    // 1;2;3 or an interval like 1..3 all come out as 0 and turn the captions on.
    void IniciarListagem() override {
        // Not one establishment's number: several, each under its caption.
        FMultiplaSelecaoFilial = StrToIntDef(Trim(RepParam("pCodigoEstab")), 0) == 0;
        CursorPrincipal()->FieldByName("APELIDOESTAB");
    }
    int BandaColunas() const override { return -1; }
    // Reads one establishment at a time, with both end dates included. The last condition drops
    // null, zero and negative surcharges, and the inner join drops a posting whose person is not
    // registered. There is no order by: the order comes from the index set in DefinirTotais.
    std::string Consulta(TVariantArray&) override {
        return "select L.CHAVELCTOFISSAI ,L.NUMERONF ,L.NUMERONFFINAL ,L.ESPECIENF ,L.SERIENF ,L.SUBSERIENF "
               ",L.DATALCTOFIS ,L.VALORCONTABIL ,L.ACRESCIMOFINANCEIRO ,L.CODIGOPESSOA ,P.NOMEPESSOA from LCTOFISSAI L "
               "join PESSOA P on P.CODIGOPESSOA = L.CODIGOPESSOA where L.CODIGOEMPRESA = :pCodigoEmpresa and "
               "L.CODIGOESTAB = :pCodigoEstab and L.DATALCTOFIS between :pDataInicial and :pDataFinal and "
               "L.ACRESCIMOFINANCEIRO > 0 ";
    }
    void DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) override {
        // Postings print by key, not by date or number: key 12 comes before key 30 whichever was
        // entered first.
        linhas.SetIndexFieldNames("CHAVELCTOFISSAI");
        auto f = [&linhas](const char* nome) { return linhas.FieldByName(nome); };
        ixChaveLctoFisSai = f("CHAVELCTOFISSAI");
        ixNumeroNF = f("NUMERONF");
        ixNumeroNFFinal = f("NUMERONFFINAL");
        ixEspecieNF = f("ESPECIENF");
        ixSerieNF = f("SERIENF");
        ixSubSerieNF = f("SUBSERIENF");
        ixDataLctoFis = f("DATALCTOFIS");
        ixValorContabil = f("VALORCONTABIL");
        ixAcrescimoFinanceiro = f("ACRESCIMOFINANCEIRO");
        ixCodigoPessoa = f("CODIGOPESSOA");
        ixNomePessoa = f("NOMEPESSOA");
        // The totals carry the same variable names as the posting line, so band 10 shows the sums
        // where band 9 shows single amounts: 250,25 and 1.500,00 give 1.750,25.
        totais.Coluna("RValorContabil", f("VALORCONTABIL"));
        totais.Coluna("RAcresFinanceiro", f("ACRESCIMOFINANCEIRO"));
    }
    // An establishment with postings: the page header's company, and under
    // several establishments the caption of this one.
    void AntesDaPrimeiraLinha() override {
        Cabecalho().Executar(CodigoEmpresa());
        if (!FMultiplaSelecaoFilial) return;
        RepParam("RTexto", "Filial: " + CursorPrincipal()->FieldByName("APELIDOESTAB")->AsString());
        RepPrintSection(kBandaTexto);
        // The spacer reuses the caption's band and variable, so it has to come after the caption
        // is printed.
        LinhaEmBranco(kBandaTexto, "RTexto");
    }
    void ImprimirLinha() override {
        RepParam("RNrLcto", ixChaveLctoFisSai->AsString());
        // Numbers padded as text: one with letters prints as it is.
        RepParam("RNumeroNF", Vexfuncoes_u::FmtNumero(ixNumeroNF->AsString(), 6));
        RepParam("RNumeroNFFinal", Vexfuncoes_u::FmtNumero(ixNumeroNFFinal->AsString(), 6));
        RepParam("REspecie", ixEspecieNF->AsString());
        // The trimmed copy just decides whether there is a sub-series: series D with A prints D/A,
        // while series 1 with a blank sub-series prints 1 without a slash.
        const std::string sub = Trim(ixSubSerieNF->AsString());
        RepParam("RSerie", sub.empty() ? ixSerieNF->AsString() : ixSerieNF->AsString() + "/" + ixSubSerieNF->AsString());
        RepParam("RDataSaida", ixDataLctoFis->AsString());
        RepParam("RCliente", ixCodigoPessoa->AsString() + "  " + ixNomePessoa->AsString());
        RepParam("RValorContabil", Valor(ixValorContabil->AsFloat()));
        RepParam("RAcresFinanceiro", Valor(ixAcrescimoFinanceiro->AsFloat()));
        RepPrintSection(kBandaLancamento);
    }
    void FimDaPassagem() override {
        // An establishment without postings prints neither a zero total nor a blank line, just as
        // it gets no caption.
        if (LinhasDaPassagem()->IsEmpty()) return;
        // Puts the sums into the report parameters, replacing the last posting's amounts, so it
        // must run before the total band is printed.
        Totais()->MostrarGeral(*GetParams());
        RepPrintSection(kBandaTotal);
        LinhaEmBranco(kBandaTexto, "RTexto");
    }

private:
    bool FMultiplaSelecaoFilial = false;
    // Bound once to the result set and read on its current row, which spares a lookup by name for
    // each posting. They are null until DefinirTotais runs, so ImprimirLinha cannot be called
    // before it.
    const TField *ixChaveLctoFisSai = nullptr, *ixNumeroNF = nullptr, *ixNumeroNFFinal = nullptr,
                 *ixEspecieNF = nullptr, *ixSerieNF = nullptr, *ixSubSerieNF = nullptr, *ixDataLctoFis = nullptr,
                 *ixValorContabil = nullptr, *ixAcrescimoFinanceiro = nullptr, *ixCodigoPessoa = nullptr,
                 *ixNomePessoa = nullptr;
};

NRW_REGISTRAR_CLASSE(TfrFinancialSurchargeTotals)
