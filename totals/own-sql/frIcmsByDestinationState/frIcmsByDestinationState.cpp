// The ICMS of the exits of transport documents, establishment after
// establishment: the postings of the period by nature of operation (CFOP),
// each with the destination state of its freight data, and the totals of
// each nature and of the period. Model 1 prints each nature's header, its
// document lines and its total; model 2 one total line a nature; any other
// model the document lines and the totals, without the headers.
#include <string>

#include "Nutilinclusao.h"
#include "SysUtils.h"
#include "TnCondicaoSql.h"
#include "TnListagemPorEstab.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

namespace {

// These numbers must match the bands of the report definition. Band 10 carries both the blank
// lines and the nature headers, band 12 both the nature totals and the period total.
constexpr int kBandaColunas = 9;
constexpr int kBandaQuebra = 10;
constexpr int kBandaDocumento = 11;
constexpr int kBandaTotal = 12;

// One line a tax row of a posting: the rows are grouped by their key, so
// that a posting with several freight rows counts once and two tax rows of
// equal values count both. A posting whose freight rows name several
// destination states shows the first of them in the alphabet.
const char* const kColunas =
    "S.CHAVELCTOFISSAI, S.CODIGOPESSOA, S.DATALCTOFIS, S.NUMERONF, S.ESPECIENF, S.SERIENF, c.CODIGOCFOP, O.DESCRCFOP, "
    "c.VALORCONTABILIMPOSTO, c.BASECALCULOIMPOSTO, c.VALORIMPOSTO, c.ISENTASIMPOSTO, c.OUTRASIMPOSTO";

// Document lines and totals share this mask, so their figures look alike: 1000 prints as 1000,00,
// without a thousands separator.
constexpr const char* kMascara = "0.00";
std::string Valor(double v) { return FormatFloat(kMascara, v); }

}  // namespace

// A line of the query.
class TnMapDados : public TnMapa {
public:
    // The fields stay null until DefinirTotais maps the query's dataset. After that they give the
    // values of its current row, so they hold no copy of a line.
    TField *CHAVELCTOFISSAI = nullptr, *CODIGOPESSOA = nullptr, *DATALCTOFIS = nullptr, *NUMERONF = nullptr,
           *ESPECIENF = nullptr, *SERIENF = nullptr, *CODIGOCFOP = nullptr, *DESCRCFOP = nullptr,
           *VALORCONTABILIMPOSTO = nullptr, *BASECALCULOIMPOSTO = nullptr, *VALORIMPOSTO = nullptr,
           *ISENTASIMPOSTO = nullptr, *OUTRASIMPOSTO = nullptr, *SIGLAESTADODEST = nullptr;
    // Pairs each column name with the address of its pointer, so that the mapper can fill it. A
    // column added to the query needs an entry here before ImprimirLinha can read it.
    std::vector<TCampo> Campos() override {
        return {{"CHAVELCTOFISSAI", &CHAVELCTOFISSAI},
                {"CODIGOPESSOA", &CODIGOPESSOA},
                {"DATALCTOFIS", &DATALCTOFIS},
                {"NUMERONF", &NUMERONF},
                {"ESPECIENF", &ESPECIENF},
                {"SERIENF", &SERIENF},
                {"CODIGOCFOP", &CODIGOCFOP},
                {"DESCRCFOP", &DESCRCFOP},
                {"VALORCONTABILIMPOSTO", &VALORCONTABILIMPOSTO},
                {"BASECALCULOIMPOSTO", &BASECALCULOIMPOSTO},
                {"VALORIMPOSTO", &VALORIMPOSTO},
                {"ISENTASIMPOSTO", &ISENTASIMPOSTO},
                {"OUTRASIMPOSTO", &OUTRASIMPOSTO},
                {"SIGLAESTADODEST", &SIGLAESTADODEST}};
    }
};

// Fills in the steps of the base listing. IniciarListagem reads the parameters that the later
// steps rely on, Consulta builds the query, and DefinirTotais ties its columns to the totals and
// the nature breaks. ImprimirLinha then handles each row and FimDaPassagem closes the
// establishment with the period total.
class TfrIcmsByDestinationState : public TnListagemPorEstab {
public:
    using TnListagemPorEstab::TnListagemPorEstab;
    std::string Versao() override { return "[versao: 1.1.99.0]"; }
    void DoParamChange(TObject*, TnpqParamItem*) override {}
    void DoParamEnter(TObject*, TnpqParamItem*) override {}
    void DoParamExit(TObject*, TnpqParamItem*) override {}
    // Declares the names the code expects in the report definition. A parameter, band, label or
    // variable newly used in the methods below belongs in these lists as well.
    TnrwNomesUsados NomesDaDefinicao() const override {
        TnrwNomesUsados n;
        n.Parametros = {"pDataInicial", "pDataFinal", "pModelo", "pCodigoCFOP", "pSiglaEstado"};
        n.Bandas = {kBandaColunas, kBandaQuebra, kBandaDocumento, kBandaTotal};
        n.Objetos = {"etiNrLcto", "etiPessoa", "etiDataLctoFis", "etiNumeroConhec", "etiEspecieNF", "etiSerieNF",
                     "etiUFDest"};
        n.Variaveis = {"pQuebra",    "pNrLcto",   "pCliente",     "pDataLcto",    "pNrConhec",
                       "pEspecie",   "pSerie",    "pUFDestino",   "pVlrContabil", "pBaseICMS",
                       "pValorICMS", "pIsentasICMS", "pOutrasICMS", "pTotalQuebra"};
        return n;
    }

protected:
    void IniciarListagem() override {
        // Only 1 and 2 are ever compared, so the default 0 gives the document lines and totals
        // without headers.
        FModelo = ParamInteiro("pModelo", 0);
        FCodigoCfop = Trim(RepParam("pCodigoCFOP"));
        FEstado = Trim(RepParam("pSiglaEstado"));
        RepObjCaption("etiNrLcto", FModelo == 2 ? "Natureza" : "Nr Lcto");
        // These labels head the document columns for model 1 only. Model 0 prints the same
        // document lines with the labels hidden.
        for (const char* n :
             {"etiPessoa", "etiDataLctoFis", "etiNumeroConhec", "etiEspecieNF", "etiSerieNF", "etiUFDest"})
            Rep()->LabelByName(n)->Visible = FModelo == 1;
    }
    int BandaColunas() const override { return kBandaColunas; }
    std::string Consulta(TVariantArray& valores) override {
        provedores::TCondicao c("p");
        // Both inner joins to the posting are also filters: a bill without a freight row, or
        // without a tax row, yields no line.
        std::string sql = std::string("select ") + kColunas +
                          ", min(F.SIGLAESTADODEST) as SIGLAESTADODEST "
                          "from LCTOFISSAI S "
                          // A document's tax rows carry its establishment:
                          // the rows are read through the establishment's.
                          "join LCTOFISSAICFOP c on c.CODIGOEMPRESA = s.CODIGOEMPRESA and "
                          "c.CHAVELCTOFISSAI = s.CHAVELCTOFISSAI and c.CODIGOESTAB = s.CODIGOESTAB "
                          "join LCTOFISSAICONFRETE F on f.CODIGOEMPRESA = s.CODIGOEMPRESA and "
                          "f.CHAVELCTOFISSAI = s.CHAVELCTOFISSAI "
                          "join CFOP O on O.CODIGOEMPRESA = C.CODIGOEMPRESA and O.CODIGOESTAB = C.CODIGOESTAB and "
                          "O.CODIGOCFOP = C.CODIGOCFOP "
                          "where s.CODIGOEMPRESA = :pCodigoEmpresa and s.CODIGOESTAB = :pCodigoEstab and "
                          "s.DATALCTOFIS between :pDataInicial and :pDataFinal ";
        // The filter works on the freight rows before min() picks a state. A bill to RJ and MG
        // shows MG when unfiltered, but RJ when RJ is asked for.
        if (!FEstado.empty()) sql += "and F.SIGLAESTADODEST = " + c.Marca(FEstado) + " ";
        // A list such as 5000..5999 takes 5353 and leaves out 6353; a text that is no list stops
        // the run. An empty result adds no condition, since a bare "and" would break the
        // statement.
        const std::string cfops = c.Trecho("C.CODIGOCFOP", Nutilinclusao::LerLista(FCodigoCfop));
        if (!cfops.empty()) sql += "and " + cfops + " ";
        // TIPOIMPOSTO and ALIQIMPOSTO are grouped though not selected: a bill with 80,00 at rate 0
        // and 80,00 at rate 12 stays two lines and adds 160,00. The order starts with the CFOP
        // because the nature breaks need its rows side by side.
        sql += "and s.CANCELADA <> '1' "
               "and s.CDMODELO in('10','11','26','57','8','8B','9') "
               "group by " + std::string(kColunas) + ", c.TIPOIMPOSTO, c.ALIQIMPOSTO "
               "order by C.CODIGOCFOP, S.DATALCTOFIS, S.CHAVELCTOFISSAI, c.TIPOIMPOSTO, c.ALIQIMPOSTO";
        // Taken once both filters have added their values. The company, establishment and date
        // markers are not filled here.
        valores = c.Valores();
        return sql;
    }
    void IniciarPassagem() override {
        Cabecalho().SetCodigoEstab(IntToStr(CodigoEstab()));
        Cabecalho().Executar(CodigoEmpresa());
    }
    void DefinirTotais(TnTotalizador& t, TnClientDataSet& linhas) override {
        // Must come first: the columns and the group below take the field pointers, which are null
        // before the mapping.
        FieldMapper().MapearFields(&linhas, &FMapDados);
        const TnMapDados& d = FMapDados;
        // The totals go to the same variables that Valores fills for a document line. For nature
        // 5353, lines of 500, 80 and 80 give 660,00 in pVlrContabil.
        t.Coluna("pVlrContabil", d.VALORCONTABILIMPOSTO, kMascara);
        t.Coluna("pBaseICMS", d.BASECALCULOIMPOSTO, kMascara);
        t.Coluna("pValorICMS", d.VALORIMPOSTO, kMascara);
        t.Coluna("pIsentasICMS", d.ISENTASIMPOSTO, kMascara);
        t.Coluna("pOutrasICMS", d.OUTRASIMPOSTO, kMascara);
        // Model 1 alone has an opening step, which prints the header. The others pass none and
        // caption the total with just the code and description.
        if (FModelo == 1)
            t.Grupo("natureza", d.CODIGOCFOP, [this] { ImprimirNatureza(); },
                    [this] { ImprimirTotalNatureza("Total Natureza: "); });
        else
            t.Grupo("natureza", d.CODIGOCFOP, nullptr, [this] { ImprimirTotalNatureza(""); });
    }
    void ImprimirLinha() override {
        const TnMapDados& d = FMapDados;
        // Model 2 prints nothing by row; its output comes from the closing step of the group and
        // from FimDaPassagem.
        if (FModelo != 2) {
            RepParam("pNrLcto", d.CHAVELCTOFISSAI->AsString());
            RepParam("pCliente", d.CODIGOPESSOA->AsString());
            RepParam("pDataLcto", d.DATALCTOFIS->AsString());
            RepParam("pNrConhec", d.NUMERONF->AsString());
            RepParam("pEspecie", d.ESPECIENF->AsString());
            RepParam("pSerie", d.SERIENF->AsString());
            RepParam("pUFDestino", d.SIGLAESTADODEST->AsString());
            // The order is fixed by the indexes in Valores: accounting value, base, tax, exempt,
            // other.
            Valores({d.VALORCONTABILIMPOSTO->AsFloat(), d.BASECALCULOIMPOSTO->AsFloat(), d.VALORIMPOSTO->AsFloat(),
                     d.ISENTASIMPOSTO->AsFloat(), d.OUTRASIMPOSTO->AsFloat()});
            RepPrintSection(kBandaDocumento);
        }
    }
    // An establishment without bills gets this total too, with 0,00 in the five columns.
    void FimDaPassagem() override {
        LinhaEmBranco(kBandaQuebra, "pQuebra");
        RepParam("pTotalQuebra",
                 "Total do Período de " + DateToStr(DataInicial()) + " a " + DateToStr(DataFinal()));
        // Writes the overall sums over whatever the last line or nature left in the variables, so
        // it has to precede the printing of the band.
        Totais()->MostrarGeral(*GetParams());
        RepPrintSection(kBandaTotal);
    }

private:
    // Model 1: a blank line and the nature's header, from its first line.
    void ImprimirNatureza() {
        LinhaEmBranco(kBandaQuebra, "pQuebra");
        // The same band and variable as the blank line, so the text is set only after that line is
        // out.
        RepParam("pQuebra", "Natureza: " + FMapDados.CODIGOCFOP->AsString() + " - " + FMapDados.DESCRCFOP->AsString());
        RepPrintSection(kBandaQuebra);
    }
    // The nature's total, its last line still current.
    void ImprimirTotalNatureza(const std::string& legenda) {
        RepParam("pTotalQuebra", legenda + IntToStr(static_cast<std::int64_t>(FMapDados.CODIGOCFOP->AsInteger())) +
                                     " - " + FMapDados.DESCRCFOP->AsString());
        Totais()->Mostrar(*GetParams(), Totais()->Nivel());
        RepPrintSection(kBandaTotal);
    }
    // Reads five elements without checking the size, so the caller must pass all five.
    void Valores(const TnDoubleArray& v) {
        RepParam("pVlrContabil", Valor(v[0]));
        RepParam("pBaseICMS", Valor(v[1]));
        RepParam("pValorICMS", Valor(v[2]));
        RepParam("pIsentasICMS", Valor(v[3]));
        RepParam("pOutrasICMS", Valor(v[4]));
    }

    int FModelo = 0;
    std::string FCodigoCfop, FEstado;
    // Points into the dataset given to DefinirTotais and is mapped again on each call of it.
    TnMapDados FMapDados;
};

NRW_REGISTRAR_CLASSE(TfrIcmsByDestinationState)
