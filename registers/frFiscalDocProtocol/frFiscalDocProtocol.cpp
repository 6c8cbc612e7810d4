/*
 * Prints, for each establishment of the run, a protocol of its fiscal documents: the recipient's
 * data, then for every month of the period a list of entries and a list of exits, two documents to
 * a band, each list closed by its count and accounting total. Iniciar builds the table of months
 * and a provider whose fixed parameters serve the whole run; AntesDasPassagens runs that provider
 * once per establishment. The walks then share the provider's one document table: MaisUmaPassagem
 * picks the month and origin, and Linhas narrows the table to them with a filter. Column positions
 * must be resolved before any row is read.
 */
#include "frFiscalDocProtocol.h"

#include <initializer_list>
#include <utility>

#include "Nrwutilapp.h"
#include "Nutil.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnTotalizador.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrFiscalDocProtocol)

namespace {

// Band 10 holds a pair of documents, 11 a line of free text and 12 a blank line. Band 14 is not
// printed in this code: it is used to test whether a list still has room to start.
constexpr int kBandaDocumentos = 10, kBandaTexto = 11, kBandaEspaco = 12, kBandaInicioLista = 14;
const char* const kMoeda = "#,##0.00";
// Base names: Coluna and NomesDaDefinicao append "1" for the left half of the band and "2" for the
// right one, as in RDia1 and RDia2.
const char* const kVariaveisColuna[] = {"RDia", "RSerie", "RNrLcto", "RInscrFederal", "RValor"};

// A column's text, empty when the table has no current row to read.
std::string Texto(const TnClientDataSet* ds, bool achado, int ix) {
    return achado ? ds->Fields(ix)->AsString() : std::string();
}

}  // namespace

TfrFiscalDocProtocol::TfrFiscalDocProtocol(TnrwReport* _ARep) : TnListagem(_ARep) {
    Passada().Possuir(FCabecalho);
    Passada().Possuir(FProvedor);
    Passada().Possuir(cdsPeriodo);
    // These four point at tables that belong to FProvedor, so this class must not delete them.
    Passada().Emprestar(cdsDados);
    Passada().Emprestar(cdsFilial);
    Passada().Emprestar(cdsPessoa);
    Passada().Emprestar(cdsMunicipio);
}

TnrwNomesUsados TfrFiscalDocProtocol::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pDataInicial", "pDataFinal", "pCodigoEstab"};
    n.Bandas = {kBandaDocumentos, kBandaTexto, kBandaEspaco, kBandaInicioLista};
    n.Variaveis = {"RTexto"};
    // Five base names with two suffixes give ten variables, besides RTexto. They must match the
    // names that Coluna builds.
    for (const char* v : kVariaveisColuna)
        for (const char* c : {"1", "2"}) n.Variaveis.push_back(std::string(v) + c);
    return n;
}

std::string TfrFiscalDocProtocol::DescricaoMes(int mes) {
    static const char* const kMeses[] = {"JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",   "MAIO",     "JUNHO",
                                         "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
    // A month outside 1 to 12 gives an empty text instead of reading past the array; 3 gives
    // kMeses[2], "MARÇO".
    return mes >= 1 && mes <= 12 ? kMeses[mes - 1] : "";
}

// ---- the run

void TfrFiscalDocProtocol::Iniciar() {
    // The start after the end is refused; a date left empty reads 0.
    ConferirParametros();
    FDataInicial = ParamData("pDataInicial");
    FDataFinal = ParamData("pDataFinal");
    // The results are dropped: as in Delphi, a column that does not exist raises here, before the
    // provider is created.
    CursorPrincipal()->FieldByName("CODIGOEMPRESA");
    CursorPrincipal()->FieldByName("CODIGOESTAB");
    FCabecalho = std::make_unique<TnCabecalhoRelatorio>(
        Rep(), TnOpcoesCabecalho{.Bandas = {8, 8}, .BandaColunas = -1, .Numero2 = 1, .Numero3 = 1,
                                 .Estabelecimentos = Trim(RepParam("pCodigoEstab"))});
    // Liberar undoes this link.
    Ligar(Rep()->AfterSection, &TfrFiscalDocProtocol::DoAfterSection);
    GerarPeriodos();
    FProvedor = Nutilform::CriarDMNovoComo<TnFisDPListarLctoFisTotal>("TnFisDPListarLctoFisTotal");
    TnpqPowerParam& p = *FProvedor->Params();
    // What is set here holds for the whole run; the company and the establishment change, so
    // AntesDasPassagens sets them before each execution.
    p.Param("pDataInicial")->SetAsDate(FDataInicial);
    p.Param("pDataFinal")->SetAsDate(FDataFinal);
    p.Param("pTipoTotal")->SetAsString("0");
    for (const char* s : {"pListarICMS", "pListarISS", "pListarIPI", "pSaida", "pEntrada", "pListarDadosPessoa"})
        p.Param(s)->SetAsString("1");
}

void TfrFiscalDocProtocol::GerarPeriodos() {
    if (!cdsPeriodo) {
        cdsPeriodo = std::make_unique<TnClientDataSet>();
        cdsPeriodo->FieldDefs().Add("ANO", TFieldType::ftInteger);
        cdsPeriodo->FieldDefs().Add("MES", TFieldType::ftInteger);
        cdsPeriodo->FieldDefs().Add("DATAINICIAL", TFieldType::ftDate);
        cdsPeriodo->FieldDefs().Add("DATAFINAL", TFieldType::ftDate);
        cdsPeriodo->CreateDataSet();
        // The rows are appended once and never undone, so no change log is needed.
        cdsPeriodo->SetLogChanges(false);
        cdsPeriodo->SetIndexFieldNames("ANO;MES");
        ixPER_Mes = cdsPeriodo->FieldByName("MES")->Index();
        ixPER_DataInicial = cdsPeriodo->FieldByName("DATAINICIAL")->Index();
        ixPER_DataFinal = cdsPeriodo->FieldByName("DATAFINAL")->Index();
    }
    // The first year starts at the start date's month and the last one ends at the end date's
    // month; years between take all twelve. From 15/11/2024 to 10/02/2025 the rows are 11/2024,
    // 12/2024, 1/2025 and 2/2025.
    const int anoInicial = YearOf(FDataInicial), anoFinal = YearOf(FDataFinal);
    for (int ano = anoInicial; ano <= anoFinal; ++ano) {
        const int primeiro = ano == anoInicial ? MonthOf(FDataInicial) : 1;
        const int ultimo = ano == anoFinal ? MonthOf(FDataFinal) : 12;
        for (int mes = primeiro; mes <= ultimo; ++mes) {
            const TDateTime inicio = EncodeDate(ano, mes, 1);
            // Each row spans the whole month, even where the period starts or ends inside it; the
            // exact dates go to the provider. The values follow the order of the field
            // definitions.
            cdsPeriodo->AppendRecord({ano, mes, Variant::FromDate(inicio), Variant::FromDate(EndOfTheMonth(inicio))});
        }
    }
}

void TfrFiscalDocProtocol::DoAfterSection(TObject* Sender, int Section) {
    // The header object exists only once Iniciar has created it, hence the null test.
    if (Section == TnrwReport::PageHeaderBand && FCabecalho) FCabecalho->ImpressaoCabecalho(Sender);
}

void TfrFiscalDocProtocol::AntesDasPassagens() {
    TnClientDataSet* estab = CursorPrincipal();
    FCodigoEmpresa = estab->FieldByName("CODIGOEMPRESA")->AsInteger();
    FCodigoEstab = estab->FieldByName("CODIGOESTAB")->AsInteger();
    FCabecalho->Executar(FCodigoEmpresa);
    TnpqPowerParam& p = *FProvedor->Params();
    p.Param("pCodigoEmpresa")->SetValue(IntToStr(FCodigoEmpresa));
    p.Param("pCodigoEstab")->SetValue(IntToStr(FCodigoEstab));
    FProvedor->Executar();
    // Its tax lines are not read here: they go at once (its next run makes
    // them anew), so that a year of documents does not keep them too.
    delete FProvedor->TabelaImposto;
    // Cleared so that the provider does not hold a pointer to the freed table.
    FProvedor->TabelaImposto = nullptr;
    cdsDados = FProvedor->cdsDados;
    // Inside one walk the establishment and origin are fixed, so the documents come out by day,
    // then by number, kind and series.
    TnFisDPListarLctoFisTotal::AtualizarIndice(cdsDados, "CODIGOESTAB;ORIGEM;DATALCTOFIS;NUMERONF;ESPECIENF;SERIENF");
    FComDocumentos = !cdsDados->IsEmpty();
    // Without documents nothing is printed for the establishment, not even the recipient:
    // MaisUmaPassagem reads this flag and refuses the first walk.
    if (!FComDocumentos) return;
    cdsFilial = FProvedor->Tabela("cdsFilial");
    cdsPessoa = FProvedor->Tabela("cdsPessoa");
    cdsMunicipio = FProvedor->Tabela("cdsMunicipio");
    // FindKey searches by the active index, so each table is ordered by the code it is looked up
    // with.
    cdsFilial->SetIndexFieldNames("CODIGOESTAB");
    cdsPessoa->SetIndexFieldNames("CODIGOPESSOA");
    cdsMunicipio->SetIndexFieldNames("CODIGOMUNIC");
    // Has to come before ImprimirDestinatario, which already reads the columns by these positions.
    IndexarCampos();
    ImprimirDestinatario();
}

// Keeps each column's position in a member, so that the rows are read by index instead of
// searching for the name every time.
void TfrFiscalDocProtocol::IndexarCampos() {
    using TColunas = std::initializer_list<std::pair<int*, const char*>>;
    const auto posicoes = [](const TnClientDataSet& ds, TColunas colunas) {
        for (const auto& [ix, campo] : colunas) *ix = ds.FieldByName(campo)->Index();
    };
    posicoes(*cdsDados, {{&ixDAD_Origem, "ORIGEM"}, {&ixDAD_ChaveLctoFis, "CHAVELCTOFIS"}, {&ixDAD_SerieNF, "SERIENF"},
                         {&ixDAD_SubSerieNF, "SUBSERIENF"}, {&ixDAD_DataLctoFis, "DATALCTOFIS"},
                         {&ixDAD_ValorContabil, "VALORCONTABIL"}, {&ixDAD_CodigoPessoa, "CODIGOPESSOA"}});
    posicoes(*cdsPessoa, {{&ixPES_InscrFederal, "INSCRFEDERAL"}});
    posicoes(*cdsFilial, {{&ixFIL_NomeEstab, "NOMEESTAB"}, {&ixFIL_InscrFederal, "INSCRFEDERAL"},
                          {&ixFIL_TipoInscr, "TIPOINSCR"}, {&ixFIL_DddFone, "DDDFONE"},
                          {&ixFIL_NumeroFone, "NUMEROFONE"}, {&ixFIL_LogradEstab, "LOGRADESTAB"},
                          {&ixFIL_EnderecoEstab, "ENDERECOESTAB"}, {&ixFIL_NumEnderEstab, "NUMENDERESTAB"},
                          {&ixFIL_ComplEnderEstab, "COMPLENDERESTAB"}, {&ixFIL_BairroEnderEstab, "BAIRROENDERESTAB"},
                          {&ixFIL_SiglaEstado, "SIGLAESTADO"}, {&ixFIL_CodigoMunic, "CODIGOMUNIC"},
                          {&ixFIL_CepEnderEstab, "CEPENDERESTAB"}});
    posicoes(*cdsMunicipio, {{&ixMUN_NomeMunic, "NOMEMUNIC"}});
}

void TfrFiscalDocProtocol::ImprimirTexto(const std::string& texto) {
    RepParam("RTexto", texto);
    RepPrintSection(kBandaTexto);
}

// An establishment or a municipality the provider's tables lack prints its
// parts empty, never another row's.
void TfrFiscalDocProtocol::ImprimirDestinatario() {
    const TnClientDataSet* f = cdsFilial;
    const bool filial = cdsFilial->FindKey({FCodigoEstab});
    const auto texto = [&](int ix) { return Texto(f, filial, ix); };
    // A null part is left out together with its comma: number 120, no complement and district
    // Centro give "120, Centro, " before the municipality.
    const auto parte = [&](int ix) { return filial && !f->Fields(ix)->IsNull() ? f->Fields(ix)->AsString() + ", " : ""; };
    ImprimirTexto("DESTINATÁRIO: " + AnsiUpperCase(texto(ixFIL_NomeEstab)) + "  -  " +
                  Nrwutilapp::FormatarInscrFed(filial ? f->Fields(ixFIL_TipoInscr)->AsInteger() : 0,
                                               texto(ixFIL_InscrFederal), true));
    // The municipality's code comes from the establishment's row, so it is looked up only when
    // that row was found.
    const bool municipio = filial && cdsMunicipio->FindKey({f->Fields(ixFIL_CodigoMunic)->Value()});
    std::string endereco = "Endereço: " + texto(ixFIL_LogradEstab) + " " + texto(ixFIL_EnderecoEstab) + ", " +
                           parte(ixFIL_NumEnderEstab) + parte(ixFIL_ComplEnderEstab) + parte(ixFIL_BairroEnderEstab) +
                           Texto(cdsMunicipio, municipio, ixMUN_NomeMunic) + " / " + texto(ixFIL_SiglaEstado) + " - " +
                           texto(ixFIL_CepEnderEstab);
    if (const std::string fone = texto(ixFIL_NumeroFone); !fone.empty())
        endereco += "   -   Telefone: " + Nrwutilapp::FormatarDddFone(texto(ixFIL_DddFone), fone, true);
    ImprimirTexto(endereco);
    LinhaEmBranco(kBandaEspaco, "RTexto");
}

// Two walks a month, in the months' order: its entries, then its exits.
bool TfrFiscalDocProtocol::MaisUmaPassagem(int feitas) {
    if (!FComDocumentos) return false;
    // For January and February the walks are 0 January entries, 1 January exits, 2 February
    // entries, 3 February exits; at 4 Next reaches the end and the walks stop. Odd walks stay on
    // the same month.
    if (feitas == 0)
        cdsPeriodo->First();
    else if (feitas % 2 == 0)
        cdsPeriodo->Next();
    FOrigem = feitas % 2 == 0 ? "A" : "B";
    return !cdsPeriodo->Eof();
}

TnClientDataSet* TfrFiscalDocProtocol::Linhas() {
    ListarProtocoloFiscal(FOrigem);
    // A month without documents of this origin gives null, and FimDaPassagem then prints no totals
    // for it.
    return cdsDados->IsEmpty() ? nullptr : cdsDados;
}

void TfrFiscalDocProtocol::ListarProtocoloFiscal(const std::string& origem) {
    const Variant inicio = cdsPeriodo->Fields(ixPER_DataInicial)->Value(),
                  fim = cdsPeriodo->Fields(ixPER_DataFinal)->Value();
    // Replaces the filter of the previous walk on the same table; both ends of the month are
    // included.
    cdsDados->SetFilter("ORIGEM = " + Nutil::ValorParaFiltro(Variant(origem), TFieldType::ftString) +
                        " and DATALCTOFIS >= " + Nutil::ValorParaFiltro(inicio, TFieldType::ftDate) +
                        " and DATALCTOFIS <= " + Nutil::ValorParaFiltro(fim, TFieldType::ftDate));
    cdsDados->SetFiltered(true);
}

// The count and the accounting total of a list.
void TfrFiscalDocProtocol::DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) {
    // Each row adds 1, so the column's total is the number of documents.
    FColQtde = totais.Coluna("", [] { return 1.0; }, "#,##0");
    FColValor = totais.Coluna("", linhas.Fields(ixDAD_ValorContabil), kMoeda);
}

// A list starts where its room is left, under its title.
void TfrFiscalDocProtocol::AntesDaPrimeiraLinha() {
    // Zero makes the first document of every list take the left column, whatever the previous list
    // ended on.
    FColunaAtual = 0;
    // When band 14 no longer fits, the page is marked as ended before the title is printed, unless
    // page ends are suppressed.
    if (Rep()->SuppressPageEnd == 0 && !Rep()->DelphiCanPrintSection(kBandaInicioLista)) Rep()->SetCSLIsPageEnd(true);
    // The "S" makes the plural of the upper-cased type: "ENTRADAS de MARÇO".
    ImprimirTexto(AnsiUpperCase(Tipo()) + "S de " + DescricaoMes(cdsPeriodo->Fields(ixPER_Mes)->AsInteger()));
}

std::string TfrFiscalDocProtocol::Tipo() const { return FOrigem == "A" ? "Entrada" : "Saída"; }

void TfrFiscalDocProtocol::Coluna(int n, bool comDocumento) {
    const std::string c = std::to_string(n);
    if (!comDocumento) {
        // Blanks the unused half, which would otherwise keep the document last set there.
        for (const char* v : kVariaveisColuna) RepParam(v + c, "");
        return;
    }
    const TnClientDataSet& d = *cdsDados;
    const std::string sub = d.Fields(ixDAD_SubSerieNF)->AsString();
    const TField* valor = d.Fields(ixDAD_ValorContabil);
    // The person is looked up for entries alone; on exits the federal registration stays empty.
    const bool pessoa = FOrigem == "A" && cdsPessoa->FindKey({d.Fields(ixDAD_CodigoPessoa)->Value()});
    RepParam("RDia" + c, d.Fields(ixDAD_DataLctoFis)->AsString());
    RepParam("RSerie" + c, d.Fields(ixDAD_SerieNF)->AsString() + (sub.empty() ? "" : "/" + sub));
    RepParam("RNrLcto" + c, d.Fields(ixDAD_ChaveLctoFis)->AsString());
    RepParam("RInscrFederal" + c, Texto(cdsPessoa, pessoa, ixPES_InscrFederal));
    // A null value prints as empty, not as 0,00.
    RepParam("RValor" + c, valor->IsNull() ? "" : FormatFloat(kMoeda, valor->AsFloat()));
}

void TfrFiscalDocProtocol::ImprimirLinha() {
    // Runs 1, 2, 1, 2 from the initial 0, and the band prints when the right column is filled.
    // With five documents it prints after the second and the fourth; the fifth waits for
    // FimDaPassagem.
    FColunaAtual = FColunaAtual % 2 + 1;
    Coluna(FColunaAtual, true);
    if (FColunaAtual == 2) RepPrintSection(kBandaDocumentos);
}

void TfrFiscalDocProtocol::FimDaPassagem() {
    if (!LinhasDaPassagem()) return;
    // An odd number of documents leaves the last one set but not printed, so its band goes out
    // here with the right half blank.
    if (FColunaAtual == 1) {
        Coluna(2, false);
        RepPrintSection(kBandaDocumentos);
    }
    const TnTotalizador& totais = *Totais();
    // This blank line is mere spacing, skipped where the text band no longer fits.
    if (Rep()->DelphiCanPrintSection(kBandaTexto)) ImprimirTexto("");
    ImprimirTexto("*** Quantidade de Notas de " + Tipo() + ": " + FormatFloat("#,##0", totais.TotalGeral(FColQtde)) +
                  "    " + "*** Valor Contábil Total " + FormatFloat(kMoeda, totais.TotalGeral(FColValor)));
    LinhaEmBranco(kBandaEspaco, "RTexto");
}

void TfrFiscalDocProtocol::Liberar() { Desligar(Rep()->AfterSection); }
