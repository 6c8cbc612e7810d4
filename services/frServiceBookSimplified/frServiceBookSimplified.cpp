/*
 * Prints a services book in which the exits of each period are grouped by ISS rate, with one row
 * per day, a period total and summary lines for each rate. ImprimirConteudoPeriodo drives a
 * period: the data modules run first, the column positions are read from their tables, and then
 * the sections print in a fixed order, from the rate blocks to the closing forms. The rate blocks
 * work on copies in memory of the tax lines and documents, which are read again for each period.
 * FTipoCabecalho, set by each section, tells ImprimirCabecalhoColunas which column heading a page
 * gets. FImprimiu records that something was printed, so that an establishment with no content can
 * receive the page without movement.
 */
#include "frServiceBookSimplified.h"

#include <algorithm>

#include "AoSair.h"
#include "DateUtils.h"
#include "Nrwutilapp.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnFDTableSQLite.h"
#include "TnFisDPListarLctoFisTotal.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrServiceBookSimplified)

namespace {

// Two decimals with a thousands separator, so that zero prints as a figure and not as a blank;
// callers that want a blank pass an empty string instead.
std::string Dinheiro(double v) { return FormatFloat("#,##0.00", v); }
// Pads a document number to nine digits: 77 gives "000000077". TextoNotas relies on both ends of a
// range being formatted here when it replaces the end of a range.
std::string Numero(double v) { return FormatFloat("000000000", v); }
std::string Filtro(const Variant& v) { return Nutil::ValorParaFiltro(v); }
// Built during static initialisation, so ValorParaFiltro must not depend on static objects of
// other source files that may not exist yet.
const std::string kOrigemSaida = "ORIGEM = " + Nutil::ValorParaFiltro(Variant("B"));

}  // namespace

// ---- totals ----

void IniciarTotal(TTotalISS& t) { t = TTotalISS{}; }

// Derives the deductions from amounts already added up. With an accounting value of 400, exempt
// 50, others 0 and a withheld base of 100, Deducao is 150 and LiquidoTributavel 250. Neither goes
// below zero. DeducaoAcumulada receives the withheld base alone (100), because SomarTotal adds the
// exempt and other amounts itself.
void CalcularDeducoes(TTotalISS& t) {
    t.Deducao = std::max(0.0, t.Isentas + t.Outras + t.BaseRetida);
    t.DeducaoAcumulada = t.BaseRetida;
    t.LiquidoTributavel = std::max(0.0, t.ValorContabil - t.Deducao);
}

// Adds o to d. Without calcular the three deduction fields of d stay as they are, which suits
// partial sums whose deductions are worked out later from the whole.
void SomarTotal(TTotalISS& d, const TTotalISS& o, bool calcular) {
    d.ValorContabil += o.ValorContabil;
    d.BaseCalculo += o.BaseCalculo;
    d.ImpostoDevido += o.ImpostoDevido;
    d.BaseRetida += o.BaseRetida;
    d.ImpostoRetido += o.ImpostoRetido;
    d.Isentas += o.Isentas;
    d.Outras += o.Outras;
    if (!calcular) return;
    // The deductions are worked out on a copy, so o is not changed and whatever its own deduction
    // fields held is ignored.
    TTotalISS c = o;
    CalcularDeducoes(c);
    d.Deducao += c.Deducao;
    // The net amount is floored at zero before it is added, so the total is the sum of the floored
    // parts. A day of 100 with deductions of 150 adds 0 and a day of 200 without deductions adds
    // 200: the period shows 200, not 300 - 150.
    d.LiquidoTributavel += c.LiquidoTributavel;
    // Withheld base, exempt and other amounts are added as they stand, without the floor at zero
    // that Deducao has.
    d.DeducaoAcumulada += c.DeducaoAcumulada + c.Isentas + c.Outras;
}

// ---- the book ----

TfrServiceBookSimplified::TfrServiceBookSimplified(TnrwReport* _ARep) : TnLivroServico(_ARep) {
    Perfil().TipoLivro = 9;
    // Band 12 is the text line that ImprimirTexto prints, and band 17 the closing band that the
    // sections print when it still fits.
    Perfil().BandaTexto = 12;
    Perfil().BandaFechamento = 17;
    Perfil().BandaTesteFim = 17;
    Perfil().FechamentoEmTodosModelos = true;
    Perfil().Diagonal.Linhas = 26;
    Perfil().Diagonal.LinhasDepois = 26;
    Perfil().Diagonal.Passo = 3;
    Perfil().Diagonal.Deslocamento = 10;
    // Owning pointers are registered with Possuir, and plain pointers to objects held elsewhere
    // with Emprestar. A new member should follow the same split: cdsDocFiscal and its companions
    // point to tables of the modules held by FDMLcto and FDMRetido, and must not be treated as
    // owned.
    for (auto* m : {&FDMLcto, &FDMRetido, &FDMDemo}) Modulos().Possuir(*m);
    Modulos().Possuir(FStrLista);
    Modulos().Possuir(cdsNotas);
    for (auto* c : {&curOpcao, &curOutraOperacao, &FCdsCloneImposto}) Passada().Possuir(*c);
    for (auto** t : {&cdsDocFiscal, &cdsImposto, &cdsDocFiscalRet, &cdsImpostoRet, &cdsPessoa, &cdsMunicipio})
        Passada().Emprestar(*t);
    Passada().Emprestar(FLcto);
    Passada().Emprestar(FEtqNotas);
    Passada().Emprestar(FEtqObs);
}

std::string TfrServiceBookSimplified::Versao() { return "[versao: 1.1.31.0]"; }

// Appends to the lists the layout names this book works with: parameters, bands, objects and
// variables. Keep it in step with the RepPrintSection, LabelByName and RepParam calls below.
void TfrServiceBookSimplified::NomesDoServico(TnrwNomesUsados& n) const {
    for (const char* p : {"pListarAutorizacaoNF", "pListarTermoOcorrencia", "pConsiderarImpostoPago"})
        n.Parametros.push_back(p);
    for (int b : {9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33})
        n.Bandas.push_back(b);
    for (const char* o : {"Etiqueta13", "Etiqueta15", "Etiqueta16", "Etiqueta17", "Etiqueta23", "Etiqueta65",
                          "Etiqueta69", "etiNotas", "etiTexto", "etiAliq", "etiLinhaVerticalResumo"})
        n.Objetos.push_back(o);
    // InicioPassada looks these three shapes up in model 1 only, so the other models do not name
    // them.
    if (ModeloImpressao() == 1)
        for (const char* o : {"Linha Vertical38", "Linha Vertical39", "Linha Vertical40"}) n.Objetos.push_back(o);
    for (const char* v : {"pDia", "pNotas", "pTotal", "pDeducaoFat", "pDeducaoISSQN", "pLiquidoTrib", "pSubTitulo",
                          "CPessoa", "pNumeroNF", "pEspecie", "pSerie", "pPessoa", "pCNPJ", "pMunicipio", "pUF",
                          "pBaseISSQNRet", "pValorISSQNRet", "pData"})
        n.Variaveis.push_back(v);
}

void TfrServiceBookSimplified::LerParametros() {
    TnLivroServico::LerParametros();
    // Not a number ends the run with the conversion's error.
    FAssinSocio = ParamInteiro("pAssinSocio", 0);
    // FAssinSocio keeps the number itself for ImprimeAssinaturas, while FImpSocio just tells
    // whether a partner's signature is wanted, which is so for the values 1 and 2.
    const int socio = StrToInt(RepParam("pAssinSocio"));
    FImpSocio = socio == 1 || socio == 2;
    // StrToInt raises an error on text that is not a number, so each of the flags read this way
    // must arrive as one. Any number other than 1 switches the flag off.
    FImpContador = StrToInt(RepParam("pAssinCont")) == 1;
    FCodigoCont = Trim(RepParam("pCodigoCont"));
    FListarRetencao = StrToInt(RepParam("pListarRetidos")) == 1;
    FListarApuracaoISSQN = StrToInt(RepParam("pListarApuracaoISSQN")) == 1;
    FListarAutorizacaoNF = StrToInt(RepParam("pListarAutorizacaoNF")) == 1;
    FListarTermoOcorrencia = StrToInt(RepParam("pListarTermoOcorrencia")) == 1;
    FConsiderarImpostoPago = ParamLigado("pConsiderarImpostoPago");
}

// Puts the labels and the heading state back to their starting point on each pass, since sections
// change captions, fonts and visibility while they print.
void TfrServiceBookSimplified::InicioPassada() {
    TnLivroServico::InicioPassada();
    FTipoCabecalho = 1;
    FImprimiuSemMovimento = false;
    const bool grafico = ModeloImpressao() == 1;
    Rep()->LabelByName("Etiqueta13")->SetCaption("Doc. Comprobatórios");
    Rep()->LabelByName("Etiqueta16")->SetCaption("Total");
    Rep()->LabelByName("Etiqueta17")->SetCaption("Dedução");
    for (const char* n : {"Etiqueta15", "Etiqueta23"}) Rep()->LabelByName(n)->Visible = false;
    if (grafico)
        for (const char* n : {"Linha Vertical38", "Linha Vertical39", "Linha Vertical40"})
            Rep()->ShapeByName(n)->Visible = false;
    else
        for (const char* n : {"Etiqueta65", "Etiqueta69"}) Rep()->LabelByName(n)->Visible = false;
    FEtqNotas = Rep()->LabelByName("etiNotas");
    FEtqObs = Rep()->LabelByName("etiTexto");
    // A second pass stops here: it has set its labels up again, but creates no new string list or
    // modules.
    if (SegundaPassagem()) return;
    FStrLista = std::make_unique<TStringList>();
    FDMLcto = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPListarLctoFisTotal");
    // This module is asked for exits and not for entries; its tables feed the rate blocks.
    for (auto [nome, valor] : {std::pair{"pEntrada", "0"}, {"pSaida", "1"}, {"pListarISS", "1"}, {"pTipoTotal", "0"}})
        FDMLcto->Params()->Param(nome)->SetValue(valor);
    FDMRetido = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPListarLctoFisRetidoTotal");
    // Entries and exits are both requested here: ImprimirNotas needs the withheld lines of either
    // origin, and ImprimirNotasRetidas lists each origin in turn.
    for (auto [nome, valor] : {std::pair{"pListarDadosPessoa", "1"}, {"pEntrada", "1"}, {"pSaida", "1"},
                               {"pListarISS", "1"}, {"pTipoTotal", "0"}})
        FDMRetido->Params()->Param(nome)->SetValue(valor);
    FDMDemo = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPGerarISSQN");
    FDMDemo->Params()->Param("pDetalhar")->SetValue("0");
}

// Clears the printed flag before the periods are listed, so that DepoisUltimoPeriodo judges the
// establishment by its own periods and not by those of the one before.
std::vector<TnPeriodoLivro> TfrServiceBookSimplified::Periodos() {
    // Live in both passes: the establishment's set-up may be played back.
    FImprimiu = false;
    return TnLivroServico::Periodos();
}

// Packs what the column heading depends on into one integer. The low four bits hold
// FTipoCabecalho, 16 and 32 the two flags, and the bits from 8 up the position of the rate in
// FAliquotasDoEstado. Heading type 1 with FImprimiu set and the third rate gives 1 + 32 + 512 =
// 545.
int TfrServiceBookSimplified::EstadoDoConteudo() const {
    auto it = std::find(FAliquotasDoEstado.begin(), FAliquotasDoEstado.end(), FAliqFiltro);
    // A rate not met before is appended, so positions already handed out stay valid. Entries must
    // not be removed or reordered while a packed state may still be restored.
    if (it == FAliquotasDoEstado.end()) it = FAliquotasDoEstado.insert(it, FAliqFiltro);
    return FTipoCabecalho | (FImprimiuSemMovimento ? 16 : 0) | (FImprimiu ? 32 : 0) |
           static_cast<int>(it - FAliquotasDoEstado.begin()) << 8;
}

// Reverses EstadoDoConteudo: 545 gives type 1, FImprimiu set and position 2. The position must
// come from this same object's list; at() throws when it lies outside.
void TfrServiceBookSimplified::RestaurarEstadoDoConteudo(int estado) {
    FTipoCabecalho = estado & 15;
    FImprimiuSemMovimento = (estado & 16) != 0;
    FImprimiu = (estado & 32) != 0;
    FAliqFiltro = FAliquotasDoEstado.at(static_cast<std::size_t>(estado >> 8));
}

void TfrServiceBookSimplified::AntesEstabelecimento() {
    TnLivroServico::AntesEstabelecimento();
    TnClientDataSet* estab = CdsEstab();
    FCodigoEmpresa = estab->FieldByName("CodigoEmpresa")->AsInteger();
    FCodigoEstab = estab->FieldByName("CodigoEstab")->AsInteger();
    // The establishment is set once for all three modules. The dates change with each period and
    // are set just before each module runs.
    for (TnDMPowerParam* m : {FDMLcto.get(), FDMRetido.get(), FDMDemo.get()}) {
        m->Params()->Param("pCodigoEmpresa")->SetValue(IntToStr(FCodigoEmpresa));
        m->Params()->Param("pCodigoEstab")->SetValue(IntToStr(FCodigoEstab));
    }
}

void TfrServiceBookSimplified::ImprimirConteudoPeriodo() {
    // The order of these two calls matters: CarregarIndices reads column positions from the tables
    // that CarregarProvedores has just assigned.
    CarregarProvedores();
    CarregarIndices();
    ImprimirNotas();
    // The title comes first, then the exits (D), then the entries (C). Each list returns without
    // printing when its filter finds no document.
    if (FListarRetencao) {
        ImprimirTituloObservacoes();
        ImprimirNotasRetidas("D");
        ImprimirNotasRetidas("C");
    }
    ImprimirOutrasOperacoes();
    ImprimirObservacao();
    ImprimirDemonstrativoISSQN();
    // The forms belong to the end of the book, so they print in the period that ends on the run's
    // final date. DateOf drops the time of day, which would otherwise make equal days differ.
    if (DateOf(PeriodoFinal()) == DateOf(DataFinal())) {
        if (FListarAutorizacaoNF) ImprimirFormulario("AUTORIZAÇÃO DE IMPRESSÃO DE DOCUMENTOS FISCAIS", 21, 22);
        if (FListarTermoOcorrencia) ImprimirFormulario("TERMO DE OCORRÊNCIA", 23, 24);
    }
}

// An establishment whose periods printed nothing gets the page without
// movement, inside its book.
void TfrServiceBookSimplified::DepoisUltimoPeriodo() {
    if (!FImprimiu) ImprimirPeriodoSemMovimentacao(false);
}

void TfrServiceBookSimplified::DepoisEstabelecimento() {
    TnLivroServico::DepoisEstabelecimento();
    // An establishment with periods has already been dealt with by DepoisUltimoPeriodo; printing
    // here as well would repeat the page.
    if (TemPeriodos()) return;
    // Without an assessed period the page without movement is the book's
    // only sheet: its terms open and close it like any other.
    AbrirLivro();
    ImprimirPeriodoSemMovimentacao(false);
    FimDePagina();
}

void TfrServiceBookSimplified::CarregarProvedores() {
    // Marks the documents held in memory as out of date. Without this, LerDocumentosDoPeriodo
    // would not run again and the day lists would show the previous period's documents.
    FDocumentosLidos = false;
    const std::string de = DateToStr(PeriodoDaLista().Inicial), ate = DateToStr(PeriodoDaLista().Final);
    for (TnDMPowerParam* m : {FDMLcto.get(), FDMRetido.get()}) {
        m->Params()->Param("pDataInicial")->SetValue(de);
        m->Params()->Param("pDataFinal")->SetValue(ate);
        m->Executar();
    }
    // The concrete type gives direct access to its tables and to UsarFDTableSQLite. FLcto is used
    // at once without a test, so FDMLcto has to hold exactly this kind of module.
    FLcto = dynamic_cast<TnFisDPListarLctoFisTotal*>(FDMLcto.get());
    // The table pointers are taken again after each run of the modules, not kept from the previous
    // period.
    cdsDocFiscal = FLcto->TabelaDocFiscal;
    cdsImposto = FLcto->TabelaImposto;
    cdsDocFiscalRet = FDMRetido->Tabela("cdsDocFiscal");
    cdsImpostoRet = FDMRetido->Tabela("cdsImposto");
    cdsMunicipio = FDMRetido->Tabela("cdsMunicipio");
    // FindKey in ImprimirNotasRetidas passes state and municipality in this order; changing the
    // index means changing that call too.
    cdsMunicipio->SetIndexFieldNames("SIGLAESTADO;CODIGOMUNIC");
    cdsPessoa = FDMRetido->Tabela("cdsPessoa");
    cdsPessoa->SetIndexFieldNames("CODIGOPESSOA");
}

// Looks the column positions up by name once per period, so the row loops can read fields by
// position. A missing column shows up here rather than in the middle of printing. The ixIMP_
// positions also serve the copy made by ClonarImposto.
void TfrServiceBookSimplified::CarregarIndices() {
    auto ix = [](TnClientDataSet* t, const char* nome) { return t->FieldByName(nome)->Index(); };
    TnClientDataSet* d = cdsDocFiscal;
    ixDOC_DataLctoFis = ix(d, "DataLctoFis");
    ixDOC_Cancelada = ix(d, "Cancelada");
    ixDOC_NumeroNF = ix(d, "NumeroNF");
    ixDOC_NumeroNFFinal = ix(d, "NumeroNFFinal");
    ixDOC_ChaveLctoFis = ix(d, "ChaveLctoFis");
    TnClientDataSet* i = cdsImposto;
    ixIMP_ChaveLctoFis = ix(i, "ChaveLctoFis");
    ixIMP_DataLctoFis = ix(i, "DataLctoFis");
    ixIMP_ValorContabil = ix(i, "ValorContabil");
    ixIMP_BaseCalculo = ix(i, "BaseImposto");
    ixIMP_ValorImposto = ix(i, "VALORIMPOSTO");
    ixIMP_Isentas = ix(i, "IsentasImposto");
    ixIMP_Outras = ix(i, "OutrasImposto");
    ixIMP_Aliq = ix(i, "AliqImposto");
    TnClientDataSet* r = cdsImpostoRet;
    ixIMPR_ChaveLctoFis = ix(r, "ChaveLctoFis");
    ixIMPR_BaseCalculoRet = ix(r, "BaseImpostoRet");
    ixIMPR_ValorImpostoRet = ix(r, "ValorImpostoRet");
    TnClientDataSet* dr = cdsDocFiscalRet;
    ixDOCR_ChaveLctoFis = ix(dr, "ChaveLctoFis");
    ixDOCR_NumeroNF = ix(dr, "NumeroNF");
    ixDOCR_NumeroNFFinal = ix(dr, "NumeroNFFinal");
    ixDOCR_EspecieNF = ix(dr, "EspecieNF");
    ixDOCR_SubSerieNF = ix(dr, "SubserieNF");
    ixDOCR_SerieNF = ix(dr, "SerieNF");
    ixDOCR_CodigoPessoa = ix(dr, "CodigoPessoa");
    ixDOCR_CodigoMunic = ix(dr, "CodigoMunicOrigem");
    ixDOCR_SiglaEstado = ix(dr, "SiglaEstadoOrigem");
    ixPES_NomePessoa = ix(cdsPessoa, "NomePessoa");
    ixPES_InscrFederal = ix(cdsPessoa, "InscrFederal");
    ixMUN_NomeMunic = ix(cdsMunicipio, "NomeMunic");
}

// ---- the rate blocks ----

void TfrServiceBookSimplified::ImprimirNotas() {
    // While this flag is false, the block being printed also accepts rate zero and cancelled
    // documents in its day lists; once true, lists match the exact rate and leave cancelled
    // documents out. It becomes true when a zero rate opens the period, or after the first block.
    FImprimiuAliqZero = false;
    cdsDocFiscal->SetFilter(kOrigemSaida + " and CDMODELO <> 98 ");
    cdsDocFiscal->SetFiltered(true);
    TnFisDPListarLctoFisTotal::AtualizarIndice(cdsDocFiscal, "CHAVELCTOFIS");
    cdsImposto->SetFilter(kOrigemSaida);
    cdsImposto->SetFiltered(true);
    TnFisDPListarLctoFisTotal::AtualizarIndice(cdsImposto, "ALIQIMPOSTO;DATALCTOFIS;CHAVELCTOFIS;");
    // No exit document under this filter means no rate block and no summary, and FImprimiu keeps
    // the value it had.
    if (cdsDocFiscal->IsEmpty()) return;
    FImprimiu = true;
    // The copy and what was read of it go with the period, also when
    // printing it fails.
    auto liberar = AoSair([this] {
        FCdsCloneImposto.reset();
        FLinhas.clear();
        FAliquotasDaChave.clear();
    });
    // Has to run while cdsDocFiscal still carries the filter set above, because
    // LerDocumentosDoPeriodo takes from it the documents whose amounts count.
    if (!FDocumentosLidos) LerDocumentosDoPeriodo();
    ClonarImposto();
    const std::vector<TLinhaImposto>& linhas = FLinhas;
    const std::size_t n = linhas.size();
    std::size_t atual = 0;
    // Documents without any tax line still get a page and a summary, both without values.
    if (n == 0) {
        ImprimirPeriodoSemMovimentacao(false);
        ImprimirResumo(0, 0, 0);
        return;
    }
    // The lines are sorted by rate, so a zero rate shows on the first line. Cancelled documents at
    // the front are skipped so that they do not open a block of their own.
    if (linhas[0].Aliq == 0) {
        FImprimiuAliqZero = true;
        while (atual < n && EhDocumentoCancelado(linhas[atual].Chave)) ++atual;
    }
    // FOldAliq is the rate of the next line to consume, and FAliqFiltro the rate of the block
    // being printed. They are equal at the start of a block and part as soon as the last line of
    // the rate has been consumed.
    FOldAliq = atual < n ? linhas[atual].Aliq : 0;
    FiltrarClone(FImprimiuAliqZero ? TFiltroClone::Aliquota : TFiltroClone::AliquotaOuZero, FOldAliq);
    FAliqFiltro = FOldAliq;
    // When each line belonged to a cancelled document, stepping back to the last one lets the loop
    // run, so the days and the cancelled documents are still printed.
    if (atual == n) --atual;
    // Reads the withheld exits before the loop, which sets a filter of its own on the same table.
    LerRetidosDasSaidas();

    const TDateTime inicio = PeriodoDaLista().Inicial;
    const int primeiroDia = DayOf(inicio), ultimoDia = DayOf(PeriodoDaLista().Final);
    // The date of a day of the period's month (past its end: the days after it).
    const TDateTime primeiroDoMes = EncodeDate(YearOf(inicio), MonthOf(inicio), 1);
    auto dataDoDia = [&](int dia) { return IncDay(primeiroDoMes, dia - 1); };
    bool trocouAliquota = false;
    bool primeiroBloco = true;
    // The next line changed the rate: the remaining days of this block show
    // no values.
    auto verificarTroca = [&] {
        // The copy's filter moves to the new rate at once, but FAliqFiltro does not, so TextoNotas
        // finds no document of the new rate for the days left in this block.
        if (atual < n && linhas[atual].Aliq != FOldAliq) {
            FOldAliq = linhas[atual].Aliq;
            FiltrarClone(TFiltroClone::Aliquota, FOldAliq);
            trocouAliquota = true;
        }
    };
    // A line of the block's rate whose day lies outside the days of the
    // period's month is consumed, so that the block comes to an end.
    auto consumirForaDoDia = [&](int dia) {
        while (atual < n && linhas[atual].Aliq == FOldAliq && (dia < 0 || linhas[atual].Data < dataDoDia(dia))) ++atual;
        // The skipped lines may have been the last of the rate, so the change is tested here as
        // well as after each counted line.
        verificarTroca();
    };
    // One turn per rate. A turn ends either at the first line of another rate or with no lines
    // left, and the next turn consumes at least one line, so the loop comes to an end.
    while (atual < n) {
        // Drops the documents loaded for the previous rate but not listed there; they would
        // otherwise block the same numbers in CarregarNotasDia.
        cdsNotas->EmptyDataSet();
        TTotalISS periodo;
        FTipoCabecalho = 1;
        // The ISS withheld on entries: paid by tax substitution.
        cdsImpostoRet->SetFilter("Origem=" + Filtro(Variant("C")));
        cdsImpostoRet->SetFiltered(true);
        // This sum does not depend on the rate, so each block's summary carries the same amount
        // for the period.
        for (cdsImpostoRet->First(); !cdsImpostoRet->Eof(); cdsImpostoRet->Next())
            periodo.ImpostoRetido += cdsImpostoRet->Fields(ixIMPR_ValorImpostoRet)->AsFloat();
        cdsImpostoRet->SetFiltered(false);
        for (int d = primeiroDia; d <= ultimoDia; ++d) {
            // The day's documents are loaded before its lines are consumed. Consuming the last
            // line of the rate moves the copy's filter on, and the documents of this very day
            // would then be looked up under the wrong rate.
            CarregarNotasDia(d);
            TTotalISS dia, retido;
            if (!trocouAliquota) {
                // Lines dated before this day would never equal it and would hold back all that
                // follow, so they are passed over first.
                consumirForaDoDia(d);
                while (!trocouAliquota && atual < n && DayOf(linhas[atual].Data) == d) {
                    const TLinhaImposto& l = linhas[atual];
                    double retidoLinha = 0;
                    if (const auto r = FRetidoDaSaida.find(l.Chave); r != FRetidoDaSaida.end()) {
                        retido.BaseRetida += r->second.first;
                        retidoLinha = r->second.second;
                    }
                    // A line whose document is cancelled, or was left out by the documents'
                    // filter, is consumed but adds no accounting value, base or tax.
                    const auto doc = FCanceladaDaChave.find(l.Chave);
                    if (doc != FCanceladaDaChave.end() && !doc->second) {
                        TTotalISS linha;
                        linha.ValorContabil = l.Contabil;
                        linha.BaseCalculo = l.Base;
                        linha.Isentas = l.Isentas;
                        linha.Outras = l.Outras;
                        // The tax due excludes what the customer withheld: a line with tax 15 of
                        // which 5 was withheld adds 10.
                        linha.ImpostoDevido = l.Imposto - retidoLinha;
                        SomarTotal(dia, linha, false);
                    }
                    ++atual;
                    verificarTroca();
                }
            }
            // The withheld base must be in the day's sum before the deductions are worked out,
            // since it is part of them. Value 300, exempt 50 and withheld base 100 give a
            // deduction of 150 and a net amount of 150.
            SomarTotal(dia, retido, false);
            CalcularDeducoes(dia);
            // With calcular on, the period's deductions grow from this complete day and not from
            // single lines.
            SomarTotal(periodo, dia, true);

            FStrLista->Clear();
            FStrLista->Add(TextoNotas(false, true, d));
            Rep()->WrapText(FStrLista.get(), FEtqNotas, true, true);
            // Each day keeps its row even when wrapping leaves no text.
            if (FStrLista->Count() == 0) FStrLista->Add(" ");
            const int k = FStrLista->Count();
            for (int i = 0; i < k; ++i) {
                // A long list of numbers takes several rows: the day shows on the first and the
                // amounts on the last.
                const bool ultima = i == k - 1;
                // A continuation row first checks that there is room; band 11 then closes the page
                // before the list goes on.
                if (i > 0) VerificarQuebra(11, 26);
                RepParam("pNotas", (*FStrLista)[i]);
                RepParam("pDia", i == 0 ? IntToStr(d) : std::string());
                RepParam("pTotal", " ");
                RepParam("pDeducaoFat", ultima ? Dinheiro(dia.ValorContabil) : std::string());
                RepParam("pDeducaoISSQN", ultima ? Dinheiro(dia.Deducao) : std::string());
                RepParam("pLiquidoTrib", ultima ? Dinheiro(dia.LiquidoTributavel) : std::string());
                RepPrintSection(10);
            }
        }
        // Consumes what is left of the rate, such as lines dated after the last day. Without it
        // the outer loop would print the same rate again without end.
        if (!trocouAliquota) consumirForaDoDia(-1);
        VerificarQuebra(11, 10);
        RepParam("pDia", "**");
        RepParam("pNotas", "TOTAL DO PERÍODO");
        RepParam("pTotal", " ");
        RepParam("pDeducaoFat", Dinheiro(periodo.ValorContabil));
        // Shows withheld base plus exempt and other amounts, not the sum of the daily deductions
        // with their floor at zero.
        RepParam("pDeducaoISSQN", Dinheiro(periodo.DeducaoAcumulada));
        RepParam("pLiquidoTrib", Dinheiro(periodo.LiquidoTributavel));
        RepPrintSection(10);
        ImprimirSeCouber(11, false);
        // The cancelled documents are gathered for the whole period, so one list after the first
        // block is enough.
        if (primeiroBloco) ImprimirNotasCanceladas();
        primeiroBloco = false;
        ImprimirResumo(std::max(0.0, periodo.LiquidoTributavel), periodo.ImpostoDevido, periodo.ImpostoRetido);
        Rep()->SetCSLIsPageEnd(true);
        // Adopted once the summary has been printed: pages opened during the block or its summary
        // still have to show the rate that was just listed.
        FAliqFiltro = FOldAliq;
        trocouAliquota = false;
        // From the second block on, the day lists match the exact rate and leave cancelled
        // documents out.
        FImprimiuAliqZero = true;
    }
}

// A document of the lines' listing (exits, not of model 98) that is cancelled.
bool TfrServiceBookSimplified::EhDocumentoCancelado(std::int64_t chave) const {
    // A key without a document does not count as cancelled here; ImprimirNotas nevertheless leaves
    // its amounts out, because it also requires the document to be found.
    const auto it = FCanceladaDaChave.find(chave);
    return it != FCanceladaDaChave.end() && it->second;
}

// The first withheld exit line of each key.
void TfrServiceBookSimplified::LerRetidosDasSaidas() {
    FRetidoDaSaida.clear();
    TnClientDataSet* r = cdsImpostoRet;
    // Without an index the rows come in the table's own order, which decides what counts as the
    // first line of a key; emplace then ignores the later ones.
    r->SetIndexFieldNames("");
    r->SetFilter("ORIGEM = " + Filtro(Variant("D")));
    r->SetFiltered(true);
    for (r->First(); !r->Eof(); r->Next())
        FRetidoDaSaida.emplace(r->Fields(ixIMPR_ChaveLctoFis)->Value().AsInteger(),
                               std::pair{r->Fields(ixIMPR_BaseCalculoRet)->AsFloat(),
                                         r->Fields(ixIMPR_ValorImpostoRet)->AsFloat()});
    r->SetFiltered(false);
}

// An independent copy of the tax lines: an SQLite table is copied to a file
// of its own, deleted with the copy. It is read once, in the order its
// lines were listed: the lines in rate, date and key order for the blocks,
// and the rates of each key for the day lists (the block's rates narrow
// what they find, the key's lines in that order).
void TfrServiceBookSimplified::ClonarImposto() {
    // The two kinds of table need different ways of copying; after this the copy is used in the
    // same way for both.
    if (FLcto->UsarFDTableSQLite)
        FCdsCloneImposto = Nutildb::CopiarTabelaSQLite(*Nutildb::FDTSQLite(cdsImposto), "Clone");
    else
        FCdsCloneImposto = Nutildb::CloneCDS(cdsImposto);
    TnClientDataSet* c = FCdsCloneImposto.get();
    // The filter and order are set on the copy itself. The empty index keeps the lines as listed,
    // and that order decides which rate AliquotaNoClone finds first.
    c->SetFilter(kOrigemSaida);
    c->SetFiltered(true);
    TnFisDPListarLctoFisTotal::AtualizarIndice(c, "");
    FLinhas.clear();
    FAliquotasDaChave.clear();
    // The copy has the tax lines' columns, in their places.
    TField* f[] = {c->Fields(ixIMP_ChaveLctoFis), c->Fields(ixIMP_DataLctoFis), c->Fields(ixIMP_Aliq),
                   c->Fields(ixIMP_ValorContabil), c->Fields(ixIMP_BaseCalculo), c->Fields(ixIMP_ValorImposto),
                   c->Fields(ixIMP_Isentas), c->Fields(ixIMP_Outras)};
    for (c->First(); !c->Eof(); c->Next()) {
        // The time of day is dropped so that lines of one day compare equal when sorted and when
        // set against the start of a day.
        const TLinhaImposto l{f[0]->Value().AsInteger(), DateOf(f[1]->AsDateTime()), f[2]->AsFloat(), f[3]->AsFloat(),
                              f[4]->AsFloat(), f[5]->AsFloat(), f[6]->AsFloat(), f[7]->AsFloat()};
        // Collected before the sort below, so each key keeps its rates in listed order. A document
        // with lines at 5 and 2 stores 5, 2, while FLinhas ends up with the line at 2 first.
        FAliquotasDaChave[l.Chave].push_back(l.Aliq);
        FLinhas.push_back(l);
    }
    // The order of the provider's index on rate, date and key: lines of one
    // key keep the order they were listed in.
    std::stable_sort(FLinhas.begin(), FLinhas.end(), [](const TLinhaImposto& a, const TLinhaImposto& b) {
        if (a.Aliq != b.Aliq) return a.Aliq < b.Aliq;
        if (a.Data != b.Data) return a.Data < b.Data;
        return a.Chave < b.Chave;
    });
    // Created once and kept for later periods; ImprimirNotas empties it at the start of each
    // block.
    if (!cdsNotas) {
        cdsNotas = std::make_unique<TnClientDataSet>();
        auto& d = cdsNotas->FieldDefs();
        // The order of these columns is the order in which CarregarNotasDia passes its values to
        // AppendRecord.
        d.Add("Dia", TFieldType::ftInteger);
        d.Add("NumeroNF", TFieldType::ftInteger);
        d.Add("NumeroNFFinal", TFieldType::ftInteger);
        d.Add("Cancelada", TFieldType::ftString, 1);
        d.Add("Aliq", TFieldType::ftFloat);
        cdsNotas->CreateDataSet();
        // Rows are added and deleted for each day; without this the dataset would keep a log of
        // all those changes.
        cdsNotas->SetLogChanges(false);
        // The index serves two users: FindKey looks for a number already loaded, and TextoNotas
        // needs ascending numbers to join neighbours into ranges.
        cdsNotas->SetIndexFieldNames("NumeroNF");
    }
}

// No dataset is filtered here. The kind and the rate are just noted, and AliquotaNoClone applies
// them on each lookup; for the kind Zero the rate is ignored.
void TfrServiceBookSimplified::FiltrarClone(TFiltroClone filtro, double aliquota) {
    FFiltroClone = filtro;
    FAliquotaClone = aliquota;
}

// Adds to cdsNotas the documents of one day, or of the whole period when dia is 0, that have a
// line at a rate the current filter accepts. Rows already there are kept.
void TfrServiceBookSimplified::CarregarNotasDia(int dia) {
    if (!FDocumentosLidos) LerDocumentosDoPeriodo();
    const std::vector<std::size_t>* doDia = nullptr;
    if (dia > 0) {
        // A day beyond the slots for 0 to 31 has no documents.
        if (static_cast<std::size_t>(dia) >= FDocumentosDoDia.size()) return;
        doDia = &FDocumentosDoDia[static_cast<std::size_t>(dia)];
    }
    const std::size_t n = doDia ? doDia->size() : FDocumentos.size();
    for (std::size_t k = 0; k < n; ++k) {
        const TDocumentoDia& d = FDocumentos[doDia ? (*doDia)[k] : k];
        // Each number is held once: if two documents carry number 15, the first one loaded stays
        // until TextoNotas lists and deletes it, or the table is emptied.
        if (cdsNotas->FindKey({d.Numero})) continue;
        const auto aliquota = AliquotaNoClone(d.Chave);
        if (!aliquota) continue;
        // The rate stored is the one that matched, which lets TextoNotas tell this block's
        // documents from those loaded for the next rate.
        cdsNotas->AppendRecord({dia, d.Numero, d.Final, IntToStr(d.Cancelada), *aliquota});
    }
}

// The rate of the copy's first line of the key that the block's rates
// take (the copy's lines of a key in its order).
std::optional<double> TfrServiceBookSimplified::AliquotaNoClone(std::int64_t chave) const {
    const auto it = FAliquotasDaChave.find(chave);
    if (it == FAliquotasDaChave.end()) return std::nullopt;
    for (double a : it->second) {
        // For a key with rates 2 and 5, Aliquota at 5 gives 5, AliquotaOuZero at 2 gives 2, and
        // Zero gives nothing. Exact comparison of the doubles works because the rate filtered by
        // comes from these same lines.
        const bool aceita = FFiltroClone == TFiltroClone::Zero       ? a == 0
                            : FFiltroClone == TFiltroClone::Aliquota ? a == FAliquotaClone
                                                                     : a == FAliquotaClone || a == 0;
        if (aceita) return a;
    }
    return std::nullopt;
}

// The exits' documents of the period in the documents' order, and those of
// each day of the month of its start: the day lists take them from here, not
// from a filter of the documents a day.
void TfrServiceBookSimplified::LerDocumentosDoPeriodo() {
    FDocumentosLidos = true;
    FDocumentos.clear();
    // With 32 slots a day from 1 to 31 is its own position; slot 0 stays empty.
    FDocumentosDoDia.assign(32, {});
    TnClientDataSet* d = cdsDocFiscal;
    // The documents the lines' amounts count (their filter as it stands),
    // by key.
    FCanceladaDaChave.clear();
    for (d->First(); !d->Eof(); d->Next())
        FCanceladaDaChave.emplace(d->Fields(ixDOC_ChaveLctoFis)->Value().AsInteger(),
                                  d->Fields(ixDOC_Cancelada)->AsInteger() == 1);
    // The filter is saved here and put back at the end, as the table belongs to the module and
    // ImprimirNotas set it up.
    const std::string filtroAntes = d->Filter();
    const bool filtradoAntes = d->Filtered();
    // The second reading drops the condition on the model, so the day lists can take in documents
    // that the amounts above leave out.
    d->SetFilter(kOrigemSaida);
    d->SetFiltered(true);
    const TDateTime inicio = PeriodoDaLista().Inicial;
    const int ano = YearOf(inicio), mes = MonthOf(inicio);
    for (d->First(); !d->Eof(); d->Next()) {
        const TDateTime data = d->Fields(ixDOC_DataLctoFis)->AsDateTime();
        // The size before push_back is the position the document is about to take. A document
        // dated in another month enters the period's list alone and appears under no day.
        if (YearOf(data) == ano && MonthOf(data) == mes) FDocumentosDoDia[DayOf(data)].push_back(FDocumentos.size());
        FDocumentos.push_back({d->Fields(ixDOC_NumeroNF)->Value(), d->Fields(ixDOC_NumeroNFFinal)->Value(),
                               d->Fields(ixDOC_ChaveLctoFis)->Value().AsInteger(),
                               StrToIntDef(d->Fields(ixDOC_Cancelada)->AsString(), 0)});
    }
    d->SetFilter(filtroAntes);
    d->SetFiltered(filtradoAntes);
}

// Turns the matching rows of cdsNotas into a text of numbers and ranges, and deletes the rows it
// used. Numbers 1, 2, 3 and 7 give "000000001 a 000000003, 000000007". With no match the result is
// a single space, which ImprimirNotasCanceladas tests for.
std::string TfrServiceBookSimplified::TextoNotas(bool canceladas, bool filtrarAliquota, int dia) {
    std::string filtro = dia > 0 ? "Dia = " + IntToStr(dia) + " and " : std::string();
    // The first block, when no zero rate opened the period, lists cancelled documents among the
    // others; otherwise a call takes either the cancelled or the valid ones.
    if (FImprimiuAliqZero || canceladas)
        filtro += " Cancelada = " + Filtro(Variant(std::string(canceladas ? "1" : "0")));
    else
        filtro += " (Cancelada = '0' or Cancelada = '1') ";
    if (filtrarAliquota) {
        // Filters by the rate being printed and not by FOldAliq, which may already have moved to
        // the next one.
        const std::string aliq = Filtro(FAliqFiltro);
        filtro += FImprimiuAliqZero ? " and Aliq = " + aliq : " and (Aliq = " + aliq + " or Aliq = 0)";
    }
    cdsNotas->SetFilter(filtro);
    cdsNotas->SetFiltered(true);
    std::string texto = " ";
    double ultimo = 0;
    for (cdsNotas->First(); !cdsNotas->Eof();) {
        const double inicio = cdsNotas->FieldByName("NumeroNF")->AsFloat();
        const double fim = cdsNotas->FieldByName("NumeroNFFinal")->AsFloat();
        const std::string faixa = inicio != fim ? Numero(inicio) + " a " + Numero(fim) : Numero(inicio);
        if (texto == " ") {
            texto = faixa;
        } else if (inicio == ultimo + 1) {
            // If the text already ends in a range up to the previous number, that end is replaced;
            // otherwise a range is opened. After 1 and 2 the text ends in " a 000000002", and
            // number 3 turns it into " a 000000003".
            const std::string fimAnterior = " a " + Numero(ultimo);
            if (texto.size() >= fimAnterior.size() && texto.compare(texto.size() - fimAnterior.size(), fimAnterior.size(), fimAnterior) == 0)
                texto.replace(texto.size() - Numero(ultimo).size(), std::string::npos, Numero(fim));
            else
                texto += " a " + Numero(fim);
        } else {
            texto += ", " + faixa;
        }
        ultimo = fim;
        // Deleting moves to the next row, which is why the loop has no Next. It also keeps a later
        // call from listing the same document again.
        cdsNotas->Delete();
    }
    cdsNotas->SetFilter("");
    cdsNotas->SetFiltered(false);
    return texto;
}

// Lists the cancelled documents that have a line at rate zero, together with cancelled ones the
// day lists left in cdsNotas. It must therefore run before the next block empties the table.
void TfrServiceBookSimplified::ImprimirNotasCanceladas() {
    const TFiltroClone filtro = FFiltroClone;
    // The kind is swapped directly instead of through FiltrarClone, so the rate noted for the next
    // block is kept and restoring the kind is enough.
    FFiltroClone = TFiltroClone::Zero;
    CarregarNotasDia(0);
    FFiltroClone = filtro;
    const std::string texto = TextoNotas(true, false, 0);
    if (texto == " ") return;
    RepParam("pTexto", "Notas Canceladas: " + texto);
    RepPrintSection(12);
    RepPrintSection(17);
}

// ---- the assessment lines ----

bool TfrServiceBookSimplified::EhRegimeEstimativa() {
    // The values follow the order of the parameters in the query. The newest option dated on or
    // before the start of the period decides, and without one the estimate regime does not apply.
    const TVariantArray valores = {FCodigoEmpresa, FCodigoEstab, Variant::FromDate(PeriodoDaLista().Inicial)};
    // The query is opened once and then refreshed with the values of each period.
    if (!curOpcao)
        curOpcao = Nutildb::ExecutarSQL(
            "select DATAISSQN, REGIMEESTIMAFIXA, APURAISSQN from OPCAOISSQN where CODIGOEMPRESA = :pCodigoEmpresa and "
            "CODIGOESTAB = :pCodigoEstab and DATAISSQN <= :pDataInicial order by DATAISSQN desc",
            valores);
    else
        Nutildb::RefreshSQL(curOpcao, valores, true);
    curOpcao->First();
    if (curOpcao->Eof()) return false;
    return curOpcao->FieldByName("APURAISSQN")->AsInteger() != 0 &&
           curOpcao->FieldByName("REGIMEESTIMAFIXA")->AsInteger() != 0;
}

// Reads the total stored for the first day of the period. No stored total gives an empty text,
// while a stored zero gives "0,00", so the two cases stay apart for the caller.
std::string TfrServiceBookSimplified::ValorEstimativa() {
    const Variant v = nDMSQLDataSet->PegarValorCampo(
        "TOTALISSQN", "VALORTOTAL",
        "CODIGOEMPRESA = " + Nutil::ValorParaSQL(Variant(FCodigoEmpresa)) + " and CODIGOESTAB = " +
            Nutil::ValorParaSQL(Variant(FCodigoEstab)) + " and CODIGOOPERACAOFIS = 458 and DATATOTAL = " +
            Nutil::ValorParaSQL(Variant::FromDate(PeriodoDaLista().Inicial)));
    return v.IsNull() ? std::string() : Dinheiro(v.AsFloat());
}

// Finds the due date of the debit whose entry date and final date are those of the period; an
// empty text means that there is none.
std::string TfrServiceBookSimplified::DataVencimento() {
    const Variant v = nDMSQLDataSet->PegarValorCampo(
        "DEBITOMUNICIPAL", "DATAVENCIMENTO",
        "CODIGOEMPRESA = " + Nutil::ValorParaSQL(Variant(FCodigoEmpresa)) + " and DATALCTOCTR = " +
            Nutil::ValorParaSQL(Variant::FromDate(PeriodoDaLista().Inicial)) + " and DATAFINAL = " +
            Nutil::ValorParaSQL(Variant::FromDate(PeriodoDaLista().Final)));
    return v.IsNull() ? std::string() : DateToStr(v.AsDate());
}

// A summary line that no longer fits first closes the page with band 17 and continues on the next
// one.
void TfrServiceBookSimplified::ImprimirLinhaResumo(const std::string& texto, const std::string& valor) {
    VerificarQuebra(17, 25);
    RepParam("pTexto", texto);
    RepParam("pTotal", valor);
    RepPrintSection(25);
}

// Under the estimate regime line A carries its label alone and the stored estimate goes to line B;
// otherwise line B stays without a value. Line C gets a due date and an amount only when
// FConsiderarImpostoPago is set.
void TfrServiceBookSimplified::ImprimirResumo(double liquido, double imposto, double retidoEntradas) {
    const bool estimativa = EhRegimeEstimativa();
    const std::string valorEstimativa = ValorEstimativa();
    const std::string textoA = "A) Soma mensal do líquido tributável em R$ ";
    if (estimativa)
        ImprimirLinhaResumo(textoA, "");
    else
        ImprimirLinhaResumo(textoA + Dinheiro(liquido), valorEstimativa.empty() ? "0,00" : Dinheiro(imposto));
    ImprimirLinhaResumo("B) Estimativa Fiscal", estimativa ? valorEstimativa : std::string());
    const std::string textoC = "C) Total Recolhido do mês em ";
    if (!FConsiderarImpostoPago)
        ImprimirLinhaResumo(textoC, "");
    else
        ImprimirLinhaResumo(textoC + DataVencimento(), estimativa ? valorEstimativa : Dinheiro(imposto));
    ImprimirLinhaResumo("D) Total Recolhido em                     p/ intimação ou ato de infração nr.", "");
    ImprimirLinhaEmBranco();
    ImprimirLinhaResumo("Imposto recolhido por substituição tributária: ", Dinheiro(retidoEntradas));
    ImprimirAssinaturas();
    ImprimirLinhaEmBranco();
    ImprimirSeCouber(17, false);
}

void TfrServiceBookSimplified::ImprimirAssinaturas() {
    // With neither signature requested, nothing is printed and no message can arise.
    if (!FImpSocio && !FImpContador) return;
    const std::string falta = Nrwutilapp::ImprimeAssinaturas(Rep(), 27, 28, FAssinSocio, FCodigoEmpresa, FImpContador,
                                                             DateToStr(PeriodoFinal()), true, FCodigoCont, false, false);
    // The text returned is reported with the company and establishment, but just when
    // IsDrawNormal() holds, not for other kinds of drawing.
    if (!falta.empty() && IsDrawNormal())
        Rep()->MsgMensagem(1, "Empresa: " + FormatFloat("0000", FCodigoEmpresa) + " " +
                                  CdsEstab()->FieldByName("NomeEstab")->AsString() + " - " + falta);
}

// ---- after the blocks ----

void TfrServiceBookSimplified::ImprimirTituloObservacoes() {
    // Type 0 has no column heading, so pages opened under it do not carry the rate heading of the
    // blocks.
    FTipoCabecalho = 0;
    if (ModeloImpressao() == 1) Rep()->ShapeByName("etiLinhaVerticalResumo")->Visible = false;
    RepParam("pSubTitulo", Nrwutilapp::PorEspacosEntreLetras("OBSERVAÇÕES"));
    // With the filter off the test covers entries and exits together; when there is neither, no
    // page is started for the title.
    cdsDocFiscalRet->SetFiltered(false);
    if (cdsDocFiscalRet->IsEmpty()) return;
    FimDePagina();
    RepPrintSection(13);
}

// Prints the withheld documents of one origin, a row for each number, followed by their total.
// Origin "C" means entries and names the provider; the other origin means exits and names the
// customer.
void TfrServiceBookSimplified::ImprimirNotasRetidas(const std::string& origem) {
    const bool entradas = origem == "C";
    TnClientDataSet* docs = cdsDocFiscalRet;
    docs->SetFilter("ORIGEM = " + Filtro(Variant(origem)) + " and " + "CANCELADA = 0 " +
                    (entradas ? " and FINALIDADE <> 3 " : " and CDMODELO <>  98 "));
    docs->SetFiltered(true);
    if (docs->IsEmpty()) return;
    FImprimiu = true;
    TnClientDataSet* imps = cdsImpostoRet;
    imps->SetFilter("ORIGEM = " + Filtro(Variant(origem)));
    imps->SetFiltered(true);
    // The inner loop needs this index twice: FindKey searches by key, and the lines of one key
    // must follow each other.
    imps->SetIndexFieldNames("CHAVELCTOFIS");
    // From here on new pages get band 18 as column heading, the same band that is printed below at
    // the start of the list.
    FTipoCabecalho = 2;
    if (!Rep()->DelphiCanPrintSection(26)) FimDePagina();
    ImprimirTexto(std::string("NOTAS FISCAIS RETIDAS - ") + (entradas ? "ENTRADAS" : "SAÍDAS"), true);
    RepParam("CPessoa", std::string(entradas ? "Prestador" : "Tomador") + " do Serviço");
    if (!SuprimeFimDePagina()) {
        ImprimirLinhaTracejada();
        RepPrintSection(18);
    }
    // The number leads the index because the loops gather neighbouring rows of equal number into
    // one printed row.
    docs->SetIndexFieldNames("NUMERONF;ESPECIENF;SERIENF;SUBSERIENF");
    TTotalISS lista;
    // There is no Next in this loop: the inner loop moves past at least the row it starts on. The
    // descriptive fields are read first, so they come from the first row of the number.
    for (docs->First(); !docs->Eof();) {
        const Variant numero = docs->Fields(ixDOCR_NumeroNF)->Value();
        const double inicio = docs->Fields(ixDOCR_NumeroNF)->AsFloat();
        const double fim = docs->Fields(ixDOCR_NumeroNFFinal)->AsFloat();
        // A range such as "000000001-000000003" is shown for exits only; entries show their first
        // number.
        RepParam("pNumeroNF", !entradas && inicio != fim ? Numero(inicio) + "-" + Numero(fim) : Numero(inicio));
        RepParam("pEspecie", docs->Fields(ixDOCR_EspecieNF)->AsString());
        const std::string subserie = docs->Fields(ixDOCR_SubSerieNF)->AsString();
        RepParam("pSerie", !entradas && !Trim(subserie).empty()
                               ? docs->Fields(ixDOCR_SerieNF)->AsString() + "/" + subserie
                               : docs->Fields(ixDOCR_SerieNF)->AsString());
        const Variant pessoa = docs->Fields(ixDOCR_CodigoPessoa)->Value();
        if (!pessoa.IsNull() && cdsPessoa->FindKey({pessoa})) {
            RepParam("pPessoa", pessoa.AsString() + " " + cdsPessoa->Fields(ixPES_NomePessoa)->AsString());
            RepParam("pCNPJ", cdsPessoa->Fields(ixPES_InscrFederal)->AsString());
        } else {
            // The variables keep their value between rows, so they are cleared; otherwise the
            // previous document's person would be shown.
            RepParam("pPessoa", "");
            RepParam("pCNPJ", "");
        }
        const std::string uf = docs->Fields(ixDOCR_SiglaEstado)->AsString();
        const Variant municipio = docs->Fields(ixDOCR_CodigoMunic)->Value();
        RepParam("pMunicipio", !municipio.IsNull() && cdsMunicipio->FindKey({uf, municipio})
                                   ? cdsMunicipio->Fields(ixMUN_NomeMunic)->AsString()
                                   : std::string());
        RepParam("pUF", uf);
        TTotalISS documento;
        // Every row of the document (one a key) adds its withheld lines.
        for (; !docs->Eof() && docs->Fields(ixDOCR_NumeroNF)->Value() == numero; docs->Next()) {
            const Variant chave = docs->Fields(ixDOCR_ChaveLctoFis)->Value();
            // A document row without withheld lines adds nothing, but the row still prints.
            if (!imps->FindKey({chave})) continue;
            for (; !imps->Eof() && imps->Fields(ixIMPR_ChaveLctoFis)->Value() == chave; imps->Next()) {
                documento.BaseRetida += imps->Fields(ixIMPR_BaseCalculoRet)->AsFloat();
                documento.ImpostoRetido += imps->Fields(ixIMPR_ValorImpostoRet)->AsFloat();
            }
        }
        SomarTotal(lista, documento, false);
        RepParam("pBaseISSQNRet", Dinheiro(documento.BaseRetida));
        RepParam("pValorISSQNRet", Dinheiro(documento.ImpostoRetido));
        VerificarQuebra(20, 26);
        RepPrintSection(19);
    }
    ImprimirSeCouber(20, false);
    RepParam("pTexto", std::string("Total das retenções de ") + (entradas ? "entradas" : "saídas"));
    RepParam("pBaseISSQNRet", Dinheiro(lista.BaseRetida));
    RepParam("pValorISSQNRet", Dinheiro(lista.ImpostoRetido));
    RepPrintSection(29);
    ImprimirSeCouber(30, false);
    // The tax table is left unfiltered for whoever uses it next; the documents' filter is set
    // again by each call.
    imps->SetFiltered(false);
}

void TfrServiceBookSimplified::ImprimirOutrasOperacoes() {
    const TVariantArray valores = {FCodigoEmpresa, FCodigoEstab, Variant::FromDate(PeriodoDaLista().Inicial),
                                   Variant::FromDate(PeriodoDaLista().Final), 440, 446};
    // The query is created once with its date order and later refreshed with the new period's
    // values, given in the order of its parameters.
    if (!curOutraOperacao) {
        curOutraOperacao = Nutildb::ExecutarSQL(
            "select OO.CODIGOOPERACAOFIS, OO.DATALCTOFIS, OO.VALOROUTRAOPERACAOFIS, OO.OBSERVOUTRAOPERACAOFIS, "
            "O.DESCROPERACAOFIS from OUTRAOPERACAOFIS OO join OPERACAOFIS O on O.CODIGOOPERACAOFIS = "
            "OO.CODIGOOPERACAOFIS where OO.CODIGOEMPRESA = :CodigoEmpresa and OO.CODIGOESTAB = :CodigoEstab and "
            "OO.DATALCTOFIS between :DataInicial and :DataFinal and OO.CODIGOOPERACAOFIS between :CodInicial and "
            ":CodFinal",
            valores);
        curOutraOperacao->SetIndexFieldNames("DATALCTOFIS");
    } else {
        Nutildb::RefreshSQL(curOutraOperacao, valores, true);
    }
    TnClientDataSet* oo = curOutraOperacao.get();
    if (oo->IsEmpty()) return;
    FImprimiu = true;
    FTipoCabecalho = 5;
    if (ModeloImpressao() == 1) Rep()->ShapeByName("etiLinhaVerticalResumo")->Visible = false;
    if (!Rep()->DelphiCanPrintSection(26)) FimDePagina();
    ImprimirTexto("OUTRAS OPERAÇÕES", true);
    if (!SuprimeFimDePagina()) {
        ImprimirLinhaTracejada();
        RepPrintSection(31);
    }
    double debitos = 0, creditos = 0;
    for (oo->First(); !oo->Eof(); oo->Next()) {
        const std::string observacao = oo->FieldByName("OBSERVOUTRAOPERACAOFIS")->AsString();
        const std::string descricao = oo->FieldByName("DESCROPERACAOFIS")->AsString();
        const double valor = oo->FieldByName("VALOROUTRAOPERACAOFIS")->AsFloat();
        RepParam("pData", DateToStr(oo->FieldByName("DATALCTOFIS")->AsDateTime()));
        RepParam("pTexto", observacao.empty() ? descricao : descricao + " - " + observacao);
        RepParam("pValor", Dinheiro(valor));
        RepPrintSection(32);
        const int codigo = oo->FieldByName("CODIGOOPERACAOFIS")->AsInteger();
        // Codes 440 to 442 count as debits, 445 and 446 as credits; 443 and 444 are listed but
        // enter neither sum. A 442 of 100, a 445 of 30 and a 443 of 10 give a total of 70.
        if (codigo >= 440 && codigo <= 442) debitos += valor;
        else if (codigo >= 445 && codigo <= 446) creditos += valor;
    }
    // The total uses the same band as the rows, so the date of the last row has to be cleared.
    RepParam("pData", "");
    RepParam("pTexto", "Total das Outras Operações");
    // Debits less credits, so the total is negative when the credits are larger.
    RepParam("pValor", Dinheiro(debitos - creditos));
    RepPrintSection(32);
    ImprimirSeCouber(33, false);
}

// Observations count as content: an establishment that has nothing else does not get the page
// without movement.
void TfrServiceBookSimplified::CabecalhoObservacoes() {
    FImprimiu = true;
    ImprimirTexto("OUTRAS OBSERVAÇÕES", true);
    ImprimirSeCouber(17, false);
}

void TfrServiceBookSimplified::ImprimirLinhasDaObservacao(const TStringList& linhas) {
    for (int i = 0; i < linhas.Count(); ++i) {
        // Room is checked before each line, so a long observation can run over several pages, each
        // closed by band 17.
        VerificarQuebra(17, 12);
        ImprimirTexto(linhas[i], false);
    }
    ImprimirLinhaEmBranco();
}

void TfrServiceBookSimplified::FimObservacoes() { ImprimirSeCouber(17, false); }

void TfrServiceBookSimplified::ImprimirDemonstrativoISSQN() {
    if (!FListarApuracaoISSQN) return;
    TnpqPowerParam* p = FDMDemo->Params();
    // The establishment was already set in AntesEstabelecimento; just the dates are missing here.
    p->Param("pCompetenciaIni")->SetValue(DateToStr(PeriodoDaLista().Inicial));
    p->Param("pCompetenciaFim")->SetValue(DateToStr(PeriodoDaLista().Final));
    FDMDemo->Executar();
    TnClientDataSet* dados = FDMDemo->Tabela("cdsDados");
    if (dados->IsEmpty()) return;
    FImprimiu = true;
    FimDePagina();
    const bool grafico = ModeloImpressao() == 1;
    // The vertical line is hidden for the title alone and shown again before the rows.
    if (grafico) Rep()->ShapeByName("etiLinhaVerticalResumo")->Visible = false;
    FTipoCabecalho = 0;
    RepParam("pSubTitulo", Nrwutilapp::PorEspacosEntreLetras("ISS - DEMONSTRATIVO DA APURAÇÃO"));
    RepPrintSection(13);
    if (grafico) Rep()->ShapeByName("etiLinhaVerticalResumo")->Visible = true;
    TField* seq = dados->FieldByName("Seq");
    TField* descricao = dados->FieldByName("Descricao");
    // The amount is read from the last column, whatever its name. A column added after it in
    // cdsDados would be printed as the value.
    TField* valor = dados->Fields(dados->FieldCount() - 1);
    bool primeira = true;
    for (dados->First(); !dados->Eof(); dados->Next(), primeira = false) {
        // A row with a sequence is a line of the statement; one without is the heading of a new
        // group.
        if (!Trim(seq->AsString()).empty()) {
            VerificarQuebra(15, 14);
            // The sequence must be numeric text, or the conversion fails; 3 is shown as "03".
            RepParam("pTexto", FormatFloat("00", StrToFloat(seq->AsString())) + " - " + descricao->AsString());
            // Zero and negative amounts are left blank.
            RepParam("pValor", valor->AsFloat() > 0 ? Dinheiro(valor->AsFloat()) : std::string());
            RepPrintSection(14);
        } else {
            // Band 15 closes the group before, so it is skipped when the first row is itself a
            // heading.
            if (!primeira) RepPrintSection(15);
            RepParam("pSubTitulo", descricao->AsString());
            RepPrintSection(13);
        }
    }
    ImprimirSeCouber(15, false);
}

// Prints a form on a page of its own: the heading band once, the body band at least once and then
// again until band 26 no longer fits. The loop ends because each body uses up part of the page.
void TfrServiceBookSimplified::ImprimirFormulario(const std::string& titulo, int cabeca, int corpo) {
    FimDePagina();
    if (ModeloImpressao() == 1) Rep()->ShapeByName("etiLinhaVerticalResumo")->Visible = false;
    // Type 6 repeats the title band, so pSubTitulo must keep this title while the form prints.
    FTipoCabecalho = 6;
    RepParam("pSubTitulo", Nrwutilapp::PorEspacosEntreLetras(titulo));
    RepPrintSection(cabeca);
    // The form fills the rest of its page.
    RepPrintSection(corpo);
    while (Rep()->DelphiCanPrintSection(26)) RepPrintSection(corpo);
    ImprimirSeCouber(17, false);
}

// ---- pages ----

void TfrServiceBookSimplified::AntesSemMovimentacao() {
    TnLivroServico::AntesSemMovimentacao();
    // Makes the next heading of type 1 leave the rate out, as a page without movement belongs to
    // no rate.
    FImprimiuSemMovimento = true;
    TnpqLabel* texto = Rep()->LabelByName("etiTexto");
    // ImprimirTexto writes through this same label, so its style is put back to plain before the
    // page is printed.
    texto->Font.Bold = false;
    texto->Font.Italic = false;
    texto->Font.Size = 8;
}

// Prints the column heading that belongs to the section in progress. A new section needs its own
// type here, or its further pages open without column titles; types not listed print nothing.
void TfrServiceBookSimplified::ImprimirCabecalhoColunas() {
    switch (FTipoCabecalho) {
        case 1:
            Rep()->LabelByName("etiAliq")->SetCaption(
                FImprimiuSemMovimento ? std::string() : "Alíquota: " + Dinheiro(FAliqFiltro) + " %");
            RepPrintSection(9);
            // The flag serves one heading; the pages that follow show their rate again.
            FImprimiuSemMovimento = false;
            break;
        case 2: RepPrintSection(18); break;
        case 5: RepPrintSection(31); break;
        case 6: RepPrintSection(13); break;
        default: break;
    }
}

// Tests whether band teste still fits and, if not, closes the page with band fechamento and ends
// it. Nothing is done while page ends are suppressed.
void TfrServiceBookSimplified::VerificarQuebra(int fechamento, int teste) {
    if (!Rep()->DelphiCanPrintSection(teste) && !SuprimeFimDePagina()) ImprimirSeCouber(fechamento, true);
}

// A closing band without room is left out rather than pushed onto another page; with quebrar the
// page ends in either case.
void TfrServiceBookSimplified::ImprimirSeCouber(int banda, bool quebrar) {
    if (Rep()->DelphiCanPrintSection(banda)) RepPrintSection(banda);
    if (quebrar) FimDePagina();
}

void TfrServiceBookSimplified::ImprimirTexto(const std::string& texto, bool negrito) {
    TnpqLabel* etiqueta = Rep()->LabelByName("etiTexto");
    // Bold is applied in model 1 only, but cleared below in each model, so that the next plain
    // text does not inherit it.
    if (ModeloImpressao() == 1 && negrito) etiqueta->Font.Bold = true;
    RepParam("pTexto", texto);
    RepPrintSection(12);
    etiqueta->Font.Bold = false;
}

void TfrServiceBookSimplified::ImprimirLinhaEmBranco() {
    // A blank line has no use at the foot of a page, so it is dropped when it does not fit instead
    // of opening a new one.
    if (Rep()->DelphiCanPrintSection(12)) ImprimirTexto("", false);
}

void TfrServiceBookSimplified::ImprimirLinhaTracejada() {
    // The ruled line is made of characters, and only model 2 uses it.
    if (ModeloImpressao() != 2) return;
    RepParam("pTexto", std::string(200, '-'));
    if (Rep()->DelphiCanPrintSection(12)) RepPrintSection(12);
}
