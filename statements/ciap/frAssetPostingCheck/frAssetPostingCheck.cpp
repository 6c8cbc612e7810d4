/*
 * Lists, for each establishment, the assets and their credits in the month of a given date, with
 * totals at the end. Imprimir reads and checks the parameters, then runs Carregar and
 * ImprimirEstab for each establishment; the second depends on the data set the first leaves in
 * curDados, already filtered and sorted. An establishment left with no rows prints nothing,
 * neither heading nor totals.
 */
#include "frAssetPostingCheck.h"

#include "DateUtils.h"
#include "Exception.h"
#include "Nutil.h"
#include "SysUtils.h"
#include "TnCiap.h"
#include "TnTotalizador.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrAssetPostingCheck)

namespace {

constexpr int kBandaBem = 8;
constexpr int kBandaFim = 9;
constexpr int kBandaSeparador = 10;
constexpr int kBandaColunas = 12;
constexpr int kBandaFilial = 13;
constexpr int kBandaTotal = 14;
const char* const kMoeda = "#,##0.00";

// The kinds of goods the user gave ("1;3") as the filter's list ("1, 3"):
// each one a whole number, or the run stops naming what is wrong.
std::string ListaTipos(const std::string& texto) {
    std::string lista;
    // The bound includes the end of the text so that an empty last piece is seen: "1;3" yields "1"
    // and "3", while "1;" yields "1" and then an empty piece, which is refused.
    for (std::size_t i = 0; i <= texto.size();) {
        std::size_t j = texto.find(';', i);
        if (j == std::string::npos) j = texto.size();
        const std::string t = Trim(texto.substr(i, j - i));
        i = j + 1;
        int n = 0;
        // The digit test refuses signs and inner spaces, and TryStrToInt refuses numbers too large
        // for an int.
        if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos || !TryStrToInt(t, n))
            throw Exception("Identificação da mercadoria inválida: " + Nutil::CitarValor(texto) +
                            ". Informe os códigos separados por \";\" (por exemplo 1;3).");
        // Written back from the number, not the text, so "03" enters the list as "3".
        lista += (lista.empty() ? "" : ", ") + IntToStr(n);
    }
    return lista;
}

}  // namespace

void TfrAssetPostingCheck::DoParamChange(TObject*, TnpqParamItem*) {}
void TfrAssetPostingCheck::DoParamEnter(TObject*, TnpqParamItem*) {}
void TfrAssetPostingCheck::DoParamExit(TObject*, TnpqParamItem*) {}

TnrwNomesUsados TfrAssetPostingCheck::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pOrdem", "pTipoSituacao", "pDataFinal", "pChaveLctoBem", "pIdentifMercadoria"};
    n.Bandas = {kBandaBem, kBandaFim, kBandaSeparador, kBandaColunas, kBandaFilial, kBandaTotal};
    n.Variaveis = {"pDescrQuebra", "pTotalDescr",       "pDataInicial",  "pDataFinal",
                   "RChaveLctoFis", "RDescrBem",        "RDataLctoFis",  "RDataVenda",
                   "RValorCreditoICMS", "pTotalCredito", "pTotalValor",  "pTotalValorCredito"};
    return n;
}

TfrAssetPostingCheck::TfrAssetPostingCheck(TnrwReport* _ARep) : TnRelatorio(_ARep) {
    Passada().Possuir(ADM);
    Passada().Emprestar(curDados);
}

void TfrAssetPostingCheck::Imprimir() {
    FTipoOrdem = ParamInteiro("pOrdem", 1);
    FTipoSituacao = ParamInteiro("pTipoSituacao", 0);
    FDataFinal = ParamData("pDataFinal");
    FChaveBem = Trim(RepParam("pChaveLctoBem"));
    const std::string tipos = Trim(RepParam("pIdentifMercadoria"));
    // Blank means no filter by kind. It is tested here because ListaTipos refuses an empty text.
    FIdentMercadoria = tipos.empty() ? "" : ListaTipos(tipos);
    const std::string estabs = Trim(RepParam("pCodigoEstab"));

    TnClientDataSet* estab = CdsEstab();
    // The results of these lookups are dropped; the columns are looked up here ahead of the header
    // and the loop, before any band is printed.
    estab->FieldByName("CodigoEmpresa");
    estab->FieldByName("CodigoEstab");
    estab->FieldByName("NomeEstab");
    estab->FieldByName("ApelidoEstab");
    CriarCabecalho({.Bandas = {11, 11}, .BandaColunas = kBandaColunas, .Numero2 = 1, .Numero3 = 1,
                    .Estabelecimentos = estabs});
    PercorrerEstabelecimentos([this] {
        Carregar();
        ImprimirEstab();
    });
}

void TfrAssetPostingCheck::Carregar() {
    // Any day stands for its whole month: 15/03/2025 loads from 01/03/2025 to 31/03/2025. DateOf
    // drops the time that EndOfTheMonth carries.
    curDados = Ciap::CarregarLctoBemCredito(ADM, CodigoEmpresa(), CodigoEstab(), DateOf(StartOfTheMonth(FDataFinal)),
                                            DateOf(EndOfTheMonth(FDataFinal)),
                                            FChaveBem.empty() ? Variant() : Variant(FChaveBem));
    // Switched off first and turned on again only if a condition results, so a run without
    // conditions lists every loaded row.
    curDados->SetFiltered(false);
    std::string filtro;
    // Situation 1 keeps assets with no sale date, 0 keeps both, and any other value keeps those
    // with one.
    if (FTipoSituacao == 1) filtro = "DATAVENDA = null";
    else if (FTipoSituacao != 0) filtro = "DATAVENDA <> null";
    // Situation 1 with kinds 1 and 3 gives "DATAVENDA = null AND IdentificacaoMercadoria in (1,
    // 3)"; the AND is added only after a first condition.
    if (!FIdentMercadoria.empty())
        filtro += (filtro.empty() ? "" : " AND ") + std::string("IdentificacaoMercadoria in (") + FIdentMercadoria + ")";
    if (!filtro.empty()) {
        curDados->SetFilter(filtro);
        curDados->SetFiltered(true);
    }
    // Order 1 sorts by asset key and 2 by description; other values set no index here.
    if (FTipoOrdem == 1) curDados->SetIndexFieldNames("CHAVELCTOBEM");
    else if (FTipoOrdem == 2) curDados->SetIndexFieldNames("DESCRLCTOBEM");
}

void TfrAssetPostingCheck::ImprimirEstab() {
    // Looked up on each call, because Carregar assigns curDados anew for each establishment.
    const TField* chave = curDados->FieldByName("ChaveLctoBem");
    const TField* descr = curDados->FieldByName("DescrLctoBem");
    const TField* entrada = curDados->FieldByName("DataEntrada");
    TField* credito = curDados->FieldByName("TotalCredito");
    TField* aCreditar = curDados->FieldByName("ValorCreditoACred");
    const TField* venda = curDados->FieldByName("DataVenda");
    // The establishment's totals; its heading at the first row.
    TnTotalizador t(curDados);
    // The column names are the report variables that MostrarGeral fills: pTotalValorCredito sums
    // TotalCredito, and pTotalValor sums ValorCreditoACred.
    t.Coluna("pTotalValorCredito", credito, kMoeda);
    t.Coluna("pTotalValor", aCreditar, kMoeda);
    bool impresso = false;
    for (curDados->First(); !curDados->Eof(); curDados->Next()) {
        // The heading waits for the first row, which is how an empty establishment stays out of
        // the report.
        if (!impresso) {
            Cabecalho().Executar(CodigoEmpresa());
            // Pads the code to four digits, so 7 becomes "0007".
            const std::string codigo = FormatFloat("0000", CodigoEstab());
            const std::string apelido = CdsEstab()->FieldByName("ApelidoEstab")->AsString();
            RepParam("pDescrQuebra",
                     "Filial: " + codigo + "  " + CdsEstab()->FieldByName("NomeEstab")->AsString() + " - " + apelido);
            RepParam("pTotalDescr", "Total Filial: " + codigo + "  " + apelido);
            // The month goes to the page header before the heading opens the
            // run's first page.
            RepParam("pDataInicial", FormatDateTime("DD/MM/YYYY", StartOfTheMonth(FDataFinal)));
            RepParam("pDataFinal", FormatDateTime("DD/MM/YYYY", EndOfTheMonth(FDataFinal)));
            RepPrintSection(kBandaFilial);
            impresso = true;
        }
        // Adds the current row to both columns, so it must run exactly once a row.
        t.Somar();
        RepParam("RChaveLctoFis", chave->AsString());
        RepParam("RDescrBem", descr->AsString());
        RepParam("RDataLctoFis", entrada->AsString());
        RepParam("RDataVenda", venda->AsString());
        RepParam("RValorCreditoICMS", FormatFloat(kMoeda, credito->AsFloat()));
        // Despite its prefix this is a row value, the asset's ValorCreditoACred, whose sum goes to
        // pTotalValor.
        RepParam("pTotalCredito", FormatFloat(kMoeda, aCreditar->AsFloat()));
        RepPrintSection(kBandaBem);
    }
    if (!impresso) return;
    // Puts the sums into the parameters before the total band that shows them is printed.
    t.MostrarGeral(*GetParams());
    RepPrintSection(kBandaSeparador);
    RepPrintSection(kBandaTotal);
    RepPrintSection(kBandaFim);
}
