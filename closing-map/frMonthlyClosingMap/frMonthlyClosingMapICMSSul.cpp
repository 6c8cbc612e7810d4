// The ICMS of the month of an establishment whose ICMS options name RS
// (normal regime with its quadros and annex X, or the Simples) or SC (the
// DIME quadros of its regime, quadro 12 and the line of quadro 0 code 904),
// and the ICMS withheld by tax substitution per destination state, for every
// establishment whose ICMS is assessed.
#include "frMonthlyClosingMap.h"

#include "SysUtils.h"

using namespace rtl;

namespace {

// A header band and the row band that belongs to it go in pairs, here and in the lines below. The
// header band is set as the page header, so its columns have to match those of the rows.
constexpr int kCabecalhoAnexoX = 34, kLinhaAnexoX = 35;
constexpr int kCabecalhoRSSimples = 36, kLinhaRSSimples = 37;
constexpr int kCabecalhoQuadro12 = 32, kLinhaQuadro12 = 33;
constexpr int kCabecalhoST = 40, kLinhaST = 41;
constexpr int kQuadro0Informado = 904;

// The DIME's quadros of each regime, by the regime's first letters, tested
// in this order.
struct TRegimeSC {
    // Compared with the start of the regime in upper case, so the prefixes must be in upper case
    // too.
    const char* Prefixo;
    const char* SubTitulo;
    std::vector<std::pair<const char*, const char*>> Quadros;
};
// "SIMPLES N" has to stay before "SIMPLES": the regime "SIMPLES NACIONAL" begins with both, and
// with the order reversed it would print quadro 6 under the wrong subtitle.
const TRegimeSC kRegimesSC[] = {
    {"SIMPLES N", "IMPOSTOS ESTADUAIS - ICMS/SC - REGIME SIMPLES NACIONAL", {}},
    {"SIMPLES", "IMPOSTOS ESTADUAIS - ICMS/SC - REGIME SIMPLES", {{"cdsQuadro6", "DIME - Quadro 6"}}},
    {"NORMAL", "IMPOSTOS ESTADUAIS - ICMS/SC - REGIME NORMAL",
     {{"cdsQuadro4", "DIME - Quadro 4"}, {"cdsQuadro5", "DIME - Quadro 5"}}},
    {"BARES", "IMPOSTOS ESTADUAIS - ICMS/SC - REGIME BARES E RESTAURANTES", {{"cdsQuadro7", "DIME - Quadro 7"}}},
    {"ESTIMATIVA", "IMPOSTOS ESTADUAIS - ICMS/SC - REGIME ESTIMATIVA FISCAL", {{"cdsQuadro8", "DIME - Quadro 8"}}},
};

}  // namespace

std::string TfrMonthlyClosingMap::CampoOpcao(int indice) const {
    // Reads the current record of the tax options without a test of its own. The callers first
    // make sure that an ICMS option is in force.
    return cdsOpcaoTributaria->Fields(indice)->AsString();
}

void TfrMonthlyClosingMap::ImprimirICMSRSNormal() {
    // The regime must be exactly "NORMAL" here and exactly "SIMPLES" in the other RS section,
    // whereas SC compares prefixes. A regime with more text after the word prints neither of the
    // RS sections.
    if (!OpcaoICMS() || CampoOpcao(ixOpc_Estado) != "RS" || AnsiUpperCase(CampoOpcao(ixOpc_RegimeApuracao)) != "NORMAL")
        return;
    FDMICMSRS.Param("pDataInicial").SetAsDate(FDataInicial);
    FDMICMSRS.Param("pCodigoEmpresa").SetAsInteger(FCodigoEmpresa);
    FDMICMSRS.Param("pCodigoEstab").SetAsInteger(FCodigoEstab);
    FDMICMSRS.Executar();
    // Starts a new section: nothing has printed its heading yet, and the first block that has
    // something to show will do it.
    FCabecalhoImpresso = false;
    RepParam("RSubTitulo", "IMPOSTOS ESTADUAIS - ICMS/RS - NORMAL");
    DefinirDetalheCabecalho(kBandaDescricao);
    ImprimirQuadroRS("B", "Apuração do ICMS", false);
    ImprimirAnexoXRS();
    // Other and complementary operations take the same range of codes, 1501 to 1548, so a change
    // to one call belongs in both.
    ImprimirOutrasOperacoes(1501, 1548, curOutraOperacaoRS, "OUTRAOPERACAOICMSRS", "");
    ImprimirOperacoesComplementares(1501, 1548);
    ImprimirQuadroRS("C", "Informações Econômicas", true);
    FecharSecao();
}

// Prints quadro B or C from the table named after its letter. A first filter decides whether there
// is anything worth a quadro; it ends with its braces, before the block sets the filter that
// chooses the rows.
void TfrMonthlyClosingMap::ImprimirQuadroRS(const std::string& tipo, const std::string& titulo, bool separar) {
    TnClientDataSet& ds = FDMICMSRS.Tabela("cdsQuadro" + tipo);
    const bool apuracao = tipo == "B";
    {
        // Codes 1526 and 1527 alone never make the apuração print.
        const TnFiltroBloco teste(
            &ds, apuracao ? "Valor > 0 and (Codigo is null or (Codigo <> 1526 and Codigo <> 1527))" : "Valor > 0");
        if (ds.IsEmpty()) return;
    }
    TField* seq = ds.FieldByName("Seq");
    TField* descr = ds.FieldByName("Descr");
    TField* valor = ds.FieldByName("Valor");
    TnBloco b;
    b.Dados = &ds;
    b.Filtro = apuracao ? "Valor > 0" : "Valor > 0 and Codigo in (1535, 1536, 1537, 1538)";
    b.Adiada = true;
    b.Abertura = [&] {
        // The quadro's own column header, not annex X's left standing.
        DefinirDetalheCabecalho(kBandaDescricao);
        RepParam("RTexto", "Quadro " + tipo + (titulo.empty() ? "" : " - " + titulo));
        ImprimirCabecalhoBloco(separar);
    };
    b.Linha = [&] {
        // Row 32 of the economic information is a count, not an amount.
        ImprimirLinhaValor(seq->AsString() + "  " + descr->AsString(), valor->AsFloat(),
                           apuracao || seq->AsString() != "32");
        // The row has already been printed by the call above, so there is no band left to name.
        return 0;
    };
    FBlocos.Imprimir(b);
}

void TfrMonthlyClosingMap::ImprimirAnexoXRS() {
    TnClientDataSet& ds = FDMICMSRS.Tabela("cdsAnexoX");
    if (ds.IsEmpty()) return;
    RepParam("RSubTitulo", "Discriminação ICMS Recolhido, Inclusive Saldo Devedor Acumulado");
    DefinirDetalheCabecalho(kCabecalhoAnexoX);
    TnBloco b;
    b.Dados = &ds;
    b.Abertura = [this] { ImprimirCabecalhoBloco(true); };
    b.Colunas = {{"R1", "DATAINICIAL", TnFormatoColuna::Data},     {"R2", "DATAFINAL", TnFormatoColuna::Data},
                 {"R3", "DATAVENCIMENTO", TnFormatoColuna::Data},  {"R4", "ICMSPROPRIO", TnFormatoColuna::Valor},
                 {"R5", "ICMSSUBTRIBUT", TnFormatoColuna::Valor},  {"R6", "INSCRESTAD"}};
    b.BandaLinha = kLinhaAnexoX;
    // The sums reach the total in this order: 0 is the own ICMS, 1 the ICMS of the substitution.
    // Rows of 100 and 50 with 10 and 5 give 150 in R4 and 15 in R5.
    b.Soma = {"ICMSPROPRIO", "ICMSSUBTRIBUT"};
    b.Total = [this, &ds](const std::vector<double>& somas) {
        // A single row would only be repeated by its total.
        if (ds.RecordCount() <= 1) return;
        RepParam("R1", "*** Total:");
        // The total uses the band of the rows, so the due date, the final date and the state
        // registration of the last row have to be emptied.
        RepParam("R2", "");
        RepParam("R3", "");
        RepParam("R4", TnImpressorBlocos::Valor(somas[0]));
        RepParam("R5", TnImpressorBlocos::Valor(somas[1]));
        RepParam("R6", "");
        Rep()->RepPrintSection(kLinhaAnexoX);
    };
    FBlocos.Imprimir(b);
}

void TfrMonthlyClosingMap::ImprimirICMSRSSimples() {
    if (!OpcaoICMS() || CampoOpcao(ixOpc_Estado) != "RS" ||
        AnsiUpperCase(CampoOpcao(ixOpc_RegimeApuracao)) != "SIMPLES")
        return;
    // Set only while the provider has not been created; later runs keep the value and change just
    // the months and the establishment.
    if (!FDMICMSRSSimples.Criado()) FDMICMSRSSimples.Param("pDetalhar").SetAsInteger(0);
    FDMICMSRSSimples.Param("pCompetenciaIni").SetValue(DateToStr(FDataInicial));
    FDMICMSRSSimples.Param("pCompetenciaFim").SetValue(DateToStr(FDataFinal));
    FDMICMSRSSimples.Param("pCodigoEmpresa").SetAsInteger(FCodigoEmpresa);
    FDMICMSRSSimples.Param("pCodigoEstab").SetAsInteger(FCodigoEstab);
    FDMICMSRSSimples.Executar();
    FCabecalhoImpresso = false;
    ImprimirQuadroDescricaoValor("DEMONSTRATIVO -ICMS/RS - SIMPLES", "", &FDMICMSRSSimples.Tabela("cdsDados"), true,
                                 false, "", 0);
    ImprimirSeparador(false);
    // The statement above may have set the flag; clearing it again lets the tax block open with
    // its own subtitle and header.
    FCabecalhoImpresso = false;
    RepParam("RSubTitulo", "IMPOSTOS ESTADUAIS - ICMS/RS - SIMPLES");
    TnClientDataSet& icms = FDMICMSRSSimples.Tabela("cdsICMS");
    // Tax code and variation as one text: code 12 with variation 3 prints "12/3". The row refers
    // to this string, so it must live until the block has printed.
    const std::string imposto = CampoOpcao(ixOpc_CodigoImposto) + "/" + CampoOpcao(ixOpc_VariacaoImposto);
    TnBloco b;
    b.Dados = &icms;
    b.Abertura = [this] {
        DefinirDetalheCabecalho(kCabecalhoRSSimples);
        ImprimirCabecalhoSecao();
    };
    b.Colunas = {{"R2", "DATAVENCIMENTO"},
                 {"R3", "VALORPROPRIO", TnFormatoColuna::Valor},
                 {"R4", "VALORST", TnFormatoColuna::Valor}};
    b.Linha = [this, &imposto] {
        RepParam("R1", imposto);
        return kLinhaRSSimples;
    };
    FBlocos.Imprimir(b);
    ImprimirOutrasOperacoes(1400, 1453, curOutraOperacaoRSSimples, "OUTRAOPERACAOICMSRS", "");
    ImprimirOperacoesComplementares(1400, 1453);
    FecharSecao();
}

void TfrMonthlyClosingMap::ImprimirICMSSC() {
    if (!OpcaoICMS() || CampoOpcao(ixOpc_Estado) != "SC") return;
    FDMICMSSC.Param("pDataInicial").SetAsDate(FDataInicial);
    FDMICMSSC.Param("pCodigoEmpresa").SetAsInteger(FCodigoEmpresa);
    FDMICMSSC.Param("pCodigoEstab").SetAsInteger(FCodigoEstab);
    FDMICMSSC.Executar();
    FCabecalhoImpresso = false;
    const std::string regime = AnsiUpperCase(CampoOpcao(ixOpc_RegimeApuracao));
    // Each quadro under the section's subtitle as it stands.
    const auto quadro = [this](const char* tabela, const char* legenda) {
        // The subtitle is read back when the quadro prints, so the loop over the regimes has to
        // set it before the first call.
        ImprimirQuadroDescricaoValor(RepParam("RSubTitulo"), legenda, &FDMICMSSC.Tabela(tabela), true, false, "", 0);
    };
    for (const TRegimeSC& r : kRegimesSC) {
        if (regime.compare(0, std::char_traits<char>::length(r.Prefixo), r.Prefixo) != 0) continue;
        RepParam("RSubTitulo", r.SubTitulo);
        if (r.Quadros.empty()) {
            // The Simples Nacional: its subtitle alone opens the section.
            ImprimirBandaCabecalho({kBandaSubTitulo});
            // No quadro follows to set the flag, so it is set by hand. Quadros 9 and 10 then find
            // the section open, and the line of quadro 0 below is allowed to print.
            FCabecalhoImpresso = true;
        }
        for (const auto& [tabela, legenda] : r.Quadros) quadro(tabela, legenda);
        // Only the first matching prefix counts.
        break;
    }
    quadro("cdsQuadro9", "DIME - Quadro 9");
    quadro("cdsQuadro10", "DIME - Quadro 10");
    ImprimirQuadro12DIME();
    ImprimirOutrasOperacoes(567, 999, curOutraOperacaoSC, "OUTRAOPERACAOICMSSC", "");
    // The count of quadro 0 is an addition to a section already opened: alone it never starts one.
    if (FCabecalhoImpresso) {
        TnClientDataSet& q0 = FDMICMSSC.Tabela("cdsQuadro0");
        // The search by key works on the index, so the index by code must be set first.
        q0.SetIndexFieldNames("CODIGO");
        if (q0.FindKey({Variant(kQuadro0Informado)})) {
            const auto informado = static_cast<int>(q0.FieldByName("VALOR")->AsInteger());
            // A count such as 3 prints as a whole number and not as an amount; zero prints no
            // line.
            if (informado > 0) ImprimirLinhaValor(q0.FieldByName("DESCR")->AsString(), informado, false);
        }
    }
    ImprimirOperacoesComplementares(567, 999);
    FecharSecao();
}

void TfrMonthlyClosingMap::ImprimirQuadro12DIME() {
    TnClientDataSet& ds = FDMICMSSC.Tabela("cdsQuadro12");
    if (ds.IsEmpty()) return;
    DefinirDetalheCabecalho(kCabecalhoQuadro12);
    TnBloco b;
    b.Dados = &ds;
    b.Abertura = [this] {
        ImprimirCabecalhoBloco(
            true, [this] { RepParam("RSubTitulo", RepParam("RSubTitulo") + " - Quadro 12"); },
            [this] { ImprimirLinhaValor("DIME - Quadro 12", 0, true); });
    };
    // The day of the first date and the whole of the last one, as in "01 a" followed by the last
    // day of the month. It is the same for all rows and so is not a column of the table.
    const std::string periodo = FormatDateTime("dd", FDataInicial) + " a " + DateToStr(FDataFinal);
    b.Colunas = {{"R1", "ORIGEM"},           {"R3", "CODIGORECEITA"},
                 {"R4", "CLASSEVENCIMENTO"}, {"R5", "DATAVENCIMENTO", TnFormatoColuna::Data},
                 {"R6", "NUMEROACORDO"},     {"R7", "VALOR", TnFormatoColuna::Valor}};
    b.Linha = [this, &periodo] {
        RepParam("R2", periodo);
        return kLinhaQuadro12;
    };
    FBlocos.Imprimir(b);
}

void TfrMonthlyClosingMap::ImprimirICMSSubstituicaoTributaria() {
    if (!OpcaoICMS()) return;
    FDMSubstTrib.Param("pCodigoEmpresa").SetAsInteger(FCodigoEmpresa);
    FDMSubstTrib.Param("pCodigoEstab").SetAsInteger(FCodigoEstab);
    FDMSubstTrib.Param("pDataInicial").SetValue(DateToStr(FDataInicial));
    FDMSubstTrib.Param("pDataFinal").SetValue(DateToStr(FDataFinal));
    FDMSubstTrib.Executar();
    TnClientDataSet& ds = FDMSubstTrib.Tabela("cdsDados");
    // The loop below closes a state when the next row names another, so the rows of a state must
    // stand together. Without this order a state could get several lines.
    ds.SetIndexFieldNames("SIGLAESTADO;CODIGO");
    if (ds.IsEmpty()) return;
    FCabecalhoImpresso = false;
    RepParam("RSubTitulo", "IMPOSTOS ESTADUAIS - ICMS - SUBSTITUIÇÃO TRIBUTÁRIA");
    DefinirDetalheCabecalho(kCabecalhoST);
    ImprimirCabecalhoSecao();
    TnDoubleArray linha, total;
    ZerarTotais(linha);
    ZerarTotais(total);
    TField* estado = ds.FieldByName("SiglaEstado");
    TField* codigo = ds.FieldByName("Codigo");
    // Taken by position: the value has to stay the last field of the table.
    TField* valor = ds.Fields(ds.FieldCount() - 1);  // the period's value
    ds.First();
    while (!ds.Eof()) {
        // Kept as a copy before moving on, because the field will then show the next row's state.
        const std::string atual = estado->AsString();
        switch (codigo->AsInteger()) {
            case 1010: linha[0] += valor->AsFloat(); break;
            case 1013: linha[1] += valor->AsFloat(); break;
            // Codes 1010, 1013 and 1014 go to the first three columns; other codes add nothing.
            case 1014: linha[2] += valor->AsFloat(); break;
            default: break;
        }
        ds.Next();
        // The end is tested first, so the last state is closed without reading a row after it.
        // With MG 1010 = 100, MG 1013 = 20 and SP 1010 = 50, MG closes with 100 and 20, SP with
        // 50, and the total is 150 and 20.
        if (ds.Eof() || estado->AsString() != atual) {
            ImprimirLinha5Valores(atual, linha, kLinhaST);
            SomarTotais(total, linha);
            // Emptied only after it has been added to the total, so the next state starts from
            // zero.
            ZerarTotais(linha);
        }
    }
    ImprimirLinha5Valores("*** Total", total, kLinhaST);
    ImprimirOutrasOperacoesST();
    FecharSecao();
}

void TfrMonthlyClosingMap::ImprimirOutrasOperacoesST() {
    // Reached only after the states have printed, so a month without withheld ICMS shows none of
    // these operations. The state is passed as an extra field because each line begins with it.
    CarregarOutraOperacao(1000, 1020, curOutraOperacaoST, "OUTRAOPERACAOSUBTRIBUT", "SIGLAESTADO");
    TnClientDataSet& ds = *curOutraOperacaoST;
    if (ds.IsEmpty()) return;
    ImprimirSubTituloVazio();
    RepParam("RTexto", "Outras Operações");
    ImprimirBandaCabecalho({kBandaDescricao});
    TField* estado = ds.FieldByName("SIGLAESTADO");
    TnBloco b;
    b.Dados = &ds;
    b.Soma = {"VALOROUTRAOPERACAOFIS"};
    b.Linha = [this, &ds, estado] {
        ImprimirLinhaValor(estado->AsString() + "  " +
                               DescrOperacao(static_cast<int>(ds.Fields(ixOO_CodigoOperacaoFis)->AsInteger()),
                                             ds.Fields(ixOO_ObservOutraOperacaoFis)->AsString(), true),
                           ds.Fields(ixOO_ValorOutraOperacaoFis)->AsFloat(), true);
        return 0;
    };
    b.Total = [this](const std::vector<double>& somas) {
        // Unlike annex X, no count of rows is tested here: the total prints for a single operation
        // too.
        ImprimirLinhaValor("*** Total das outras operações", somas[0], true);
    };
    FBlocos.Imprimir(b);
}
