/*
 * Runs the printing of a numbered book: ImprimirInterno is one pass, which reads the parameters,
 * hooks the page events, walks the establishments and their periods and, at the end, may record
 * the numbering. The page events do the numbering: DoBeforeSection takes a sheet from
 * FDMControleLivro for the header, and DoAfterPage closes a book and opens the next. With opening
 * and closing terms the book is printed in two passes, because an opening term states a sheet
 * count known only once the book is closed. The first pass stores these counts in cdsConfigLivro,
 * and the existence of that dataset is what marks the second. FLivAtual, FFolhaAtual and
 * FTotPagina are shared by the walk and the events, so the order of steps in
 * ImprimirEstabelecimento matters.
 */
#include "TnLivro.h"

#include <algorithm>

#include "AoSair.h"
#include "DateUtils.h"
#include "Exception.h"
#include "Ndialogs.h"
#include "Nutildb.h"
#include "Nutil.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnImpressorBlocos.h"
#include "Vexfuncoes_u.h"

using namespace rtl;

namespace {
const char* const kLegendaSemMovimento = "P E R Í O D O    S E M    M O V I M E N T O";
const char* const kTextoConfirmacao =
    "Deseja realmente atualizar a numeração dos livros e páginas no controle dos livros?";
}  // namespace

TnLivro::TnLivro(TnrwReport* _ARep) : TnrwBaseDll(_ARep) { Ligar(Rep()->BeforeReport, &TnLivro::DoBeforeReport); }

TnLivro::~TnLivro() = default;

// The caption is set anew before each report, so a run without terms does not keep the page count
// of a run that had them.
void TnLivro::DoBeforeReport(TObject*) {
    if (!TemTermos()) return;
    Rep()->LabelByName(FPerfil.EtiquetaDuasPassagens)->SetCaption(ParamLigado("pImprimirTermos") ? "@PageCount" : "");
}

std::string TnLivro::TextoConfirmacao() const { return kTextoConfirmacao; }

// The names depend on what the book can print: ReportFor is listed when the model is not fixed,
// the term parameters when it has terms, and the closing bands when the graphic model 1 is
// possible or the profile closes in all models. NomesDoLivro comes last and adds the book's own.
TnrwNomesUsados TnLivro::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {NomeDataInicial(), NomeDataFinal(), "pAtualizarControleLivro"};
    if (ModeloFixo() < 0) n.Parametros.push_back("ReportFor");
    if (TemTermos()) {
        n.Parametros.insert(n.Parametros.end(), {"pImprimirTermos", "pAssinCont", "pAssinSocio"});
        if (FPerfil.EnviarCodigoCont) n.Parametros.push_back("pCodigoCont");
        if (FPerfil.EnviarDataEncExercSocial) n.Parametros.push_back("pDataEncExercSocial");
    }
    n.Bandas = {TnrwReport::PageHeaderBand, FPerfil.BandaTexto};
    if (ModeloFixo() < 0 || ModeloFixo() == 1 || FPerfil.FechamentoEmTodosModelos)
        n.Bandas.insert(n.Bandas.end(), {FPerfil.BandaFechamento, FPerfil.BandaTesteFim});
    n.Objetos = {FPerfil.EtiquetaTexto};
    if (TemTermos()) n.Objetos.push_back(FPerfil.EtiquetaDuasPassagens);
    n.Variaveis = {"pNumLivro", "pNumFolha", FPerfil.VariavelTexto};
    NomesDoLivro(n);
    return n;
}

// ---- the run ----

bool TnLivro::LerParametrosEConfirmar() {
    // Must be read before CriarConfigLivro, which ImprimirInterno calls later in the first pass.
    // Without terms that dataset is not created, and a pass counts as a first one.
    FSegundaPassagem = cdsConfigLivro != nullptr;
    // The second pass keeps the first's range: a book may write layout
    // variables of the parameters' names while it prints. A book printed
    // inside another gets its range from the container at every print.
    if (!FSegundaPassagem || Rep()->Composto()) {
        FDataInicial = LerData(NomeDataInicial(), false);
        FDataFinal = LerData(NomeDataFinal(), true);
    }
    FModeloImpressao = ModeloFixo() >= 0 ? ModeloFixo() : ParamInteiro("ReportFor", 0);
    FImprimirTermos = TemTermos() && ParamLigado("pImprimirTermos");
    FAtualizarControleLivro = ParamLigado("pAtualizarControleLivro");
    // No establishment has this code, so the first IniciarNumeracao of the pass sees a change and
    // clears FEncerrado.
    FEmpresaNumerada = FEstabNumerado = -1;
    LerParametros();
    // The second pass reads its parameters but is neither checked nor confirmed again, so the user
    // is not asked twice in one run.
    if (FSegundaPassagem || !ValidaEConfirma()) return true;

    // The book's own checks come with the order of the dates, at its moment.
    const auto& ordem = DeclaracaoParam(NomeDataFinal()).Ordem;
    // A book whose final date declares no order has its own checks made after the confirmation.
    // With a declared moment they follow it: frIcmsLedgerRS refuses a wrong range before the
    // question, frIpiLedger after it.
    const TnrwMomento proprias = ordem ? ordem->Momento : TnrwMomento::DepoisDaConfirmacao;
    const auto conferir = [&](TnrwMomento momento) {
        ConferirParametros(momento);
        if (proprias == momento) ValidarParametros();
    };
    conferir(TnrwMomento::AntesDaConfirmacao);
    // In the cloud the question is asked only by a book that wants it there; otherwise the
    // write-back goes ahead unasked.
    if (FAtualizarControleLivro && (ConfirmaNaNuvem() || !Nutil::EhCloud())) {
        // The answer is the index of the button: 0 is "Sim", and any other value cancels the run.
        if (Ndialogs::nMessageDlg(TextoConfirmacao(), 3, {"Sim", "Não"}, 0, 1, 1) != 0) {
            Rep()->MsgConfigurar({"Mensagem"});
            Rep()->MsgMensagem(0, TextoCancelamento());
            return false;
        }
    }
    conferir(TnrwMomento::DepoisDaConfirmacao);
    return true;
}

std::string TnLivro::TextoTipoLivro() const { return IntToStr(TipoLivro()); }

// A landscape book without a landscape term of its own falls back to the portrait one of the same
// model.
std::string TnLivro::NomeTermo() const {
    bool grafico = FModeloImpressao == 1;
    if (EhPaisagem()) {
        const std::string& n = grafico ? FPerfil.TermoGraficoPaisagem : FPerfil.TermoTextoPaisagem;
        if (!n.empty()) return n;
    }
    return grafico ? FPerfil.TermoGrafico : FPerfil.TermoTexto;
}

// One pass over the whole book. Nothing is printed for an empty establishment list, nor after a
// refusal or an interruption in an earlier pass.
void TnLivro::ImprimirInterno() {
    TnClientDataSet* estab = CdsEstab();
    if (estab->IsEmpty() || FCancelado || FInterrompido) return;
    if (!LerParametrosEConfirmar()) {
        // A refusal holds for the whole run, second pass included.
        FCancelado = true;
        return;
    }
    if (IsDrawNormal()) Rep()->MsgConfigurar({"Mensagem"});

    FImpressaoReservado = false;
    FAberturaSemFolha = false;
    // Filled while the first pass closes its establishments and read by the second in DoAfterPage,
    // so it has to outlive the first.
    if (!FSegundaPassagem) FLivrosSemFolha.clear();
    FSemNumeracao.clear();
    FPassada.Encerrar();
    InicioPassada();
    FTermo = false;
    TnrwReport* rep = Rep();
    // The pass's events come off after its end, also when it fails.
    auto aposPagina = LigarNoEscopo(rep->AfterPage, &TnLivro::DoAfterPage);
    auto antesSecao = LigarNoEscopo(rep->BeforeSection, &TnLivro::DoBeforeSection);
    auto aposSecao = LigarNoEscopo(rep->AfterSection, &TnLivro::DoAfterSection);
    // Locals are destroyed in reverse order, so declaring this one last makes FimDaPassada run
    // while the event links are still in place, on an early return or an exception too.
    auto fim = AoSair([this] { FimDaPassada(); });

    // Each pass gets a new module, so the second does not go on from the numbers the first one
    // handed out.
    FDMControleLivro.reset(CriarControleLivro());
    // The base closes books at months itself and tells the module.
    FDMControleLivro->QuebrarNoMesListado = false;
    if (LivroAnexo() != 0) FDMControleLivro->SetLivroAnexo(LivroAnexo());
    if (!FSegundaPassagem) {
        FDMRepAE.reset();
        if (FImprimirTermos) {
            // Created before the term report is tried: if that fails and the terms are not
            // mandatory, the next pass is still known as the second and can record the numbering.
            CriarConfigLivro();
            try {
                FDMRepAE = Nutilform::CriarDMNovoComo<TnDMReport>(NomeTermo());
            } catch (const Exception& e) {
                if (TermosObrigatorios())
                    throw Exception("Não foi possível preparar os termos de abertura e encerramento (" + NomeTermo() +
                                    "): " + e.Message() + ". O livro não foi impresso.");
                // The book goes on without its terms: with FDMRepAE null, ImprimirTermo returns at
                // once.
                Ndialogs::nShowMessage(e.Message());
                FDMRepAE.reset();
            }
        }
    }

    PrepararPassada();

    // The term range, from the establishment the cursor stands on.
    LimitarTermo();

    ImprimirLivros();

    // A book cut short by the user is not recorded as printed.
    if (FInterrompido) return;
    // With terms asked, the first pass only measures and the second records, so the numbering is
    // written once. The module must still hold this pass's numbers here; FimDaPassada may drop it
    // right after.
    if (FAtualizarControleLivro && (!FImprimirTermos || FSegundaPassagem) && GravaControleLivro()) {
        // Widens the range recorded, not the one printed: 10/01/2025 to 20/02/2025 is stored as
        // 01/01/2025 to 28/02/2025.
        if (GravarMesesInteiros()) {
            FDMControleLivro->SetDataInicial(StartOfTheMonth(FDataInicial));
            FDMControleLivro->SetDataFinal(LastDayOfMonth(FDataFinal));
        }
        try {
            FDMControleLivro->InserirPeriodoBanco(FImprimirTermos && FDMRepAE);
        } catch (const Exception& e) {
            // A book that lists the failure keeps its printed pages and ends here, without
            // announcing set-ups that were not added.
            if (!FalhaDaGravacaoNaLista()) throw;
            Rep()->MsgMensagem(0, "A numeração dos livros e páginas não foi atualizada no controle dos livros: " +
                                      e.Message());
            return;
        }
        // Comes after the write, since the list of added set-ups it reads is a result of it.
        AvisarImplantacoes();
    }
}

void TnLivro::ImprimirLivros() {
    // Tells DoAfterPage that FPeriodos and FIndicePeriodo describe the establishment under way;
    // outside this walk it must not take them for an exhausted list.
    TSinalizador porEstabelecimento(FPorEstabelecimento);
    const auto passo = [this] {
        if (!FInterrompido) ImprimirEstabelecimento();
    };
    if (ProgressoPorEstabelecimento())
        PercorrerEstabelecimentos(passo, [this](int feitos, int total) {
            const bool parar = Rep()->CSLShowProgress(feitos, total);
            // A stop ends the walk in either case. For a book where it also counts as an
            // interruption, ImprimirInterno then leaves the numbering unrecorded.
            if (parar && ParadaInterrompe()) InterromperImpressao();
            return parar;
        });
    else
        PercorrerEstabelecimentos(passo, [this](int, int) { return FInterrompido; });
}

// Points the numbering module at an establishment and a range before any sheet is asked of it.
// With reiniciar false the counters go on, so several ranges or establishments can share one book.
void TnLivro::IniciarNumeracao(int empresa, int estab, TDateTime inicial, TDateTime final, bool reiniciar) {
    FDMControleLivro->SetCodigoEmpresa(empresa);
    FDMControleLivro->SetCodigoEstab(estab);
    FDMControleLivro->SetDataInicial(inicial);
    FDMControleLivro->SetDataFinal(final);
    FDMControleLivro->SetTipoLivro(TipoLivro());
    if (LivroAnexo() != 0) FDMControleLivro->SetLivroAnexo(LivroAnexo());
    // A book closed for good (nothing of it came after its closing term)
    // stays closed while the same company and establishment number on.
    if (empresa != FEmpresaNumerada || estab != FEstabNumerado) FEncerrado = false;
    FEmpresaNumerada = empresa;
    FEstabNumerado = estab;
    if (!reiniciar) return;
    // Book 0 means that no page has taken a number yet; ImprimirEstabelecimento uses it to know
    // that an opening term is still due.
    FLivAtual = 0;
    FTotPagina = 0;
    FAbertoSemPagina = false;
}

// Calls the step once for each run of rows with the same company, so the rows of a company must be
// adjacent: companies 1, 1, 2 give two steps, but 1, 2, 1 would give three. The separate first-row
// flag lets a company with code 0 through.
bool TnLivro::PercorrerEmpresas(const std::function<void()>& passo) {
    TnClientDataSet* estab = CdsEstab();
    bool primeiro = true;
    int anterior = 0;
    return PercorrerEstabelecimentos([&] {
        const int empresa = estab->FieldByName("CODIGOEMPRESA")->AsInteger();
        if (!primeiro && empresa == anterior) return;
        primeiro = false;
        anterior = empresa;
        passo();
    });
}

// Closes the book from outside the establishment walk; it does nothing without terms or when the
// closing term has already been dealt with.
void TnLivro::EncerrarLivro() {
    if (!FImprimirTermos || FEncerrado) return;
    // The counters restarted for a last period that printed nothing: the
    // book still closes after the last sheet handed out, not as book 0.
    if (FLivAtual == 0) FDMControleLivro->UltimaLivroFolha(FLivAtual, FFolhaAtual);
    EncerrarEstabelecimento();
}

// Prints one establishment: it starts the numbering, lists the periods within the activity, and
// for each of them prepares, opens the book if needed, prints and ends the page. Ending the page
// is what lets DoAfterPage print the closing term.
void TnLivro::ImprimirEstabelecimento() {
    if (PassarEstabelecimento()) return;
    TnClientDataSet* estab = CdsEstab();
    IniciarNumeracao(estab->FieldByName("CODIGOEMPRESA")->AsInteger(), estab->FieldByName("CODIGOESTAB")->AsInteger(),
                     FDataInicial, FDataFinal);
    // Each establishment has its own activity dates, so a profile with a term per establishment
    // needs the range worked out again here; otherwise the one from the start of the pass holds.
    if (FPerfil.TermoDoEstabelecimento) LimitarTermo();
    ImprimirConteudo([this] { AntesEstabelecimento(); });
    FPeriodos = Periodos();
    // A period outside the activity would print an inverted range.
    std::erase_if(FPeriodos, [this](const TnPeriodoLivro& p) { return ForaDaAtividade(p); });
    for (FIndicePeriodo = 0; FIndicePeriodo < FPeriodos.size();) {
        TnPeriodoLivro p = LimitarPeriodo(FPeriodos[FIndicePeriodo]);
        FPeriodoInicial = p.Inicial;
        FPeriodoFinal = p.Final;
        if (FPerfil.LimparQuebraNoPeriodo) FQuebrarLivro = false;
        // The period's set-up and content print alike in both passes; the
        // opening term between them does not.
        ImprimirConteudo([this] { PrepararPeriodo(); });
        // A period before that printed nothing left its opening term
        // waiting for the book's first page.
        if (FLivAtual == 0 && !FAbertoSemPagina && PeriodoComConteudo()) ImprimirTermo(1, 0, 0);
        ImprimirConteudo([this] { ImprimirPeriodo(); });
        // An interrupted period leaves at once, with no closing term.
        if (FInterrompido) return;
        if (AvisoNumeracaoPorPeriodo()) VerifNumeracaoLivro();
        // Advanced here and not at the loop's end: ImprimirEspacoReservado looks at the next
        // period for a book break, and a page ended from now on must find the list exhausted after
        // the last period, so that DoAfterPage closes the establishment.
        ++FIndicePeriodo;
        ImprimirEspacoReservado();
        if (PeriodosEsgotados()) {
            // While the flag is up, page events raised by the closing content print no terms and
            // no book header.
            TSinalizador semQuebra(FTermo);
            DepoisUltimoPeriodo();
        }
        // Normally the end of the page raises the event that closes or changes the book. When page
        // ends are suppressed no such event comes from here, so a book that needs it has the
        // handler called directly.
        if (!Rep()->SuppressPageEnd) Rep()->SetCSLIsPageEnd(true);
        else if (AposPaginaSemFimDePagina()) DoAfterPage(Rep());
        // A period that ended its last page by itself leaves no open page to raise the event, so
        // the pending break is carried out by hand.
        if (QuebraComPaginasEncerradas() && FQuebrarLivro && !Rep()->PaginaAberta()) DoAfterPage(Rep());
    }
    // A last period that printed nothing ends no page: its book still closes.
    if (TemPeriodos() && FImprimirTermos && !FEncerrado && FLivAtual > 0) {
        EncerrarEstabelecimento();
        if (!Rep()->SuppressPageEnd) Rep()->SetCSLIsPageEnd(true);
    }
    // The mark belongs to this establishment's last book; left up, it would make the next
    // establishment skip its closing term.
    FAberturaSemFolha = false;
    DepoisEstabelecimento();
    if (!AvisoNumeracaoPorPeriodo() && AvisaNumeracao()) VerifNumeracaoLivro();
}

// Lets the report reuse a part instead of building it again. Whatever the part changes in the book
// and later steps read must be carried by EstadoDoConteudo and RestaurarEstadoDoConteudo, or the
// passes would differ.
void TnLivro::ImprimirConteudo(const std::function<void()>& parte) {
    if (!ConteudoReaproveitado()) return parte();
    Rep()->ImprimirParte(parte, [this] { return EstadoDoConteudo(); },
                         [this](int estado) { RestaurarEstadoDoConteudo(estado); });
}

void TnLivro::FimDaPassada() {
    FimPassada();
    FPassada.Encerrar();
    // A container that records the numbering keeps its module until then.
    if (GravaControleLivro()) FDMControleLivro.reset();
    // What lives across the passes goes after the last one.
    if (LiberarNoFimDaPassada()) {
        // Dropping cdsConfigLivro too early would turn the second pass into another first one;
        // dropping it after the last lets the next print start afresh.
        FDMRepAE.reset();
        cdsConfigLivro.reset();
        FModulos.Encerrar();
    }
}

// ---- activity and periods ----

void TnLivro::LimitarTermo() {
    if (TermoDaFaixaPedida()) {
        FPeriodoTermoIni = FDataInicial;
        FPeriodoTermoFim = FDataFinal;
        return;
    }
    // A missing start date reads as 0 and loses to FDataInicial in the maximum. A missing end has
    // to be tested for, because the minimum with 0 would replace the final date.
    FPeriodoTermoIni = std::max(FDataInicial, InicioAtividade());
    FPeriodoTermoFim = FimAtividade() == 0 ? FDataFinal : std::min(FDataFinal, FimAtividade());
}

// Gives 0 both for a null date and for a field the dataset lacks; the activity limits read 0 as no
// limit.
TDateTime TnLivro::DataDoCursor(const std::string& campo) const {
    TField* f = CdsEstab()->FindField(campo);
    return f && !f->IsNull() ? f->AsDateTime() : 0;
}

std::vector<TnPeriodoLivro> TnLivro::PeriodosDoTipo(int tipo) const {
    std::vector<TnPeriodoLivro> out;
    TnClientDataSetPtr periodos = Vexfuncoes_u::GerarDataPeriodo(FDataInicial, FDataFinal, tipo);
    // The walk prints the periods in list order, so they are read by their sequence.
    periodos->SetIndexFieldNames("Seq");
    for (periodos->First(); !periodos->Eof(); periodos->Next())
        out.push_back({periodos->FieldByName("DataInicial")->AsDateTime(), periodos->FieldByName("DataFinal")->AsDateTime()});
    return out;
}

TDateTime TnLivro::InicioAtividade() const { return DataDoCursor("DataInicioAtiv"); }

TDateTime TnLivro::FimAtividade() const { return DataDoCursor("DataEncerAtiv"); }

// Cuts a period to the activity. With a start on 10/03, 01/03 to 31/03 becomes 10/03 to 31/03,
// while 01/02 to 28/02 becomes the inverted 10/03 to 28/02, which ForaDaAtividade reports. Under
// SoInicio the end of the activity is not looked at.
TnPeriodoLivro TnLivro::LimitarPeriodo(const TnPeriodoLivro& p) const {
    TnPeriodoLivro out = p;
    if (FPerfil.LimiteAtividade == TnLimiteAtividade::SoInicio) {
        // A period that ends before the start is then inverted: the walk drops it.
        const TDateTime inicio = DataDoCursor(FPerfil.CampoInicioAtividade);
        if (inicio != 0) out.Inicial = std::max(out.Inicial, inicio);
        return out;
    }
    if (InicioAtividade() != 0) out.Inicial = std::max(out.Inicial, InicioAtividade());
    if (FimAtividade() != 0) out.Final = std::min(out.Final, FimAtividade());
    return out;
}

bool TnLivro::ForaDaAtividade(const TnPeriodoLivro& p) const {
    const TnPeriodoLivro limitado = LimitarPeriodo(p);
    // Compares days without their times, so a period cut down to a single day stays in.
    return DateOf(limitado.Inicial) > DateOf(limitado.Final);
}

// Keeps the periods that print and hands each the end dates of those skipped just before it, for
// ExisteOutroLivro. If February and March are skipped, April carries both ends; skipped periods
// after the last printed one are dropped, as no book can start there.
std::vector<TnPeriodoLivro> TnLivro::PeriodosImpressos(const std::vector<TnPeriodoLivro>& todos,
                                                      const std::function<bool(const TnPeriodoLivro&)>& imprime) {
    std::vector<TnPeriodoLivro> out;
    std::vector<TDateTime> deixados;
    for (const auto& p : todos) {
        if (!imprime(p)) {
            deixados.push_back(p.Final);
            continue;
        }
        out.push_back(p);
        out.back().FinaisDeixados = std::move(deixados);
        // A moved-from vector has no guaranteed content, so it is cleared before it collects
        // again.
        deixados.clear();
    }
    return out;
}

// ---- layout ----

TnpqObjeto* TnPosicoesLayout::Objeto(const std::string& nome) const {
    TnpqObjeto* o = FRep->ObjectByName(nome);
    // Fails with the names of the report and the object, instead of letting the callers follow a
    // null pointer.
    if (!o) throw Exception(FRep->Definicao().Report + ": objeto '" + nome + "' não existe na definição do relatório");
    return o;
}

void TnPosicoesLayout::Esquerda(const std::string& nome, double paisagem, double retrato) const {
    Objeto(nome)->Left = FPaisagem ? paisagem : retrato;
}

void TnPosicoesLayout::Largura(const std::string& nome, double paisagem, double retrato) const {
    Objeto(nome)->Width = FPaisagem ? paisagem : retrato;
}

void TnPosicoesLayout::Mostrar(const std::string& nome) const { Objeto(nome)->Visible = FPaisagem; }

// ---- helpers of the assessment books ----

void TnLivro::CursorPeriodosApurados(TnClientDataSetPtr& cds, int tipoImposto) const {
    TnClientDataSet* estab = CdsEstab();
    // The order follows the parameters in the SQL text and serves both the first query and the
    // refresh. A period is chosen by its start, so with a range from 10/01 one that began on 01/01
    // is left out, even if it ends inside the range.
    const TVariantArray valores = {estab->FieldByName("CodigoEmpresa")->AsInteger(),
                                   estab->FieldByName("CodigoEstab")->AsInteger(), tipoImposto,
                                   Variant::FromDate(FDataInicial), Variant::FromDate(FDataFinal)};
    if (!cds) {
        cds = Nutildb::ExecutarSQL(
            "select DATAINICIAL, DATAFINAL from PERIODOAPURADOFIS where CODIGOEMPRESA = :CodigoEmpresa and CODIGOESTAB = "
            ":CodigoEstab and TIPOIMPOSTO = :Imposto and DATAINICIAL between :DataInicial and :DataFinal ",
            valores);
    } else {
        Nutildb::RefreshSQL(cds, valores, true);
    }
    cds->SetIndexFieldNames("DATAINICIAL");
}

// Leaves the dataset filtered on the origin and sets the matching captions. "A" means entries and
// credit; any other origin is captioned as exits and debit.
void TnLivro::FiltrarOrigem(TnClientDataSet* totais, const std::string& origem) {
    totais->SetFilter("ORIGEM = " + Nutil::ValorParaFiltro(Variant(origem)));
    totais->SetFiltered(true);
    const bool entrada = origem == "A";
    RepParam("pTipoMovimento", entrada ? "E N T R A D A S" : "S A Í D A S");
    RepParam("pTipoOp", entrada ? "Crédito" : "Débito");
    RepParam("pTipoImposto", entrada ? "Creditado" : "Debitado");
}

// The nome argument is the name of the field to read, not the text to print.
void TnLivro::EscreverNomeEstabelecimento(int tipoInscrFederal, const std::string& nome) {
    TnClientDataSet* estab = CdsEstab();
    TnpqPowerParam* p = GetParams();
    p->SetValues("pNomeEstab", estab->FieldByName(nome)->AsString());
    p->SetValues("pInscrFed", Vexfuncoes_u::FormatarInscrFederal(static_cast<TnTipoInscrFederal>(tipoInscrFederal),
                                                                   estab->FieldByName("InscrFederal")->AsString(),
                                                                   estab->FieldByName("CodigoEmpresa")->AsInteger(), true));
}

void TnLivro::HabilitarAssinaturasTermos(TnpqParamItem* item, bool dataEncerramento) {
    if (!item) return;
    TnpqPowerParam* p = GetParams();
    if (SameText(item->Name(), "pImprimirTermos")) {
        const bool termos = ParamLigado("pImprimirTermos");
        p->EdEnabledField("pAssinCont", termos);
        p->EdEnabledField("pAssinSocio", termos);
        if (dataEncerramento) p->EdEnabledField("pDataEncExercSocial", termos);
        // The accountant's code needs both the terms and the accountant's signature, so it is
        // worked out again when either parameter changes.
        p->EdEnabledField("pCodigoCont", termos && p->GetValues("pAssinCont") == "1");
    }
    if (SameText(item->Name(), "pAssinCont")) p->EdEnabledField("pCodigoCont", p->GetValues("pAssinCont") == "1");
}

int TnLivro::TipoInscrDoCursor(int outro) const {
    const int tipo = CdsEstab()->FieldByName("TipoInscr")->AsInteger();
    // Turns the stored 1 to 3 into 0 to 2, so 2 gives 1; values such as 0 or 4 give the caller's
    // fallback.
    return tipo >= 1 && tipo <= 3 ? tipo - 1 : outro;
}

std::string TnLivro::FormatarValorLivro(double valor, bool mostrarZero) const {
    if (!IsDrawNormal()) return "";
    if (valor == 0) return mostrarZero ? "0,00" : "";
    // Above 99,999,999.00 the thousands separators go, which saves width: 123456789.5 takes 12
    // characters instead of 14.
    return FormatFloat(valor > 99999999.0 ? "########0.00" : "##,###,##0.00", valor);
}

void TnLivro::EscreverDadosEstabelecimento(int tipoInscrFederal, const std::string& nome) {
    EscreverNomeEstabelecimento(tipoInscrFederal, nome);
    TnClientDataSet* estab = CdsEstab();
    TnpqPowerParam* p = GetParams();
    p->SetValues("pInscrEstad",
                 "Inscrição Estadual: " + Vexfuncoes_u::FormatarInscricaoEstadual(estab->FieldByName("InscrEstad")->AsString()));
}

void TnLivro::ImprimirLinhasObservacao(const TStringList& linhas, const TnLinhasObservacao& b) {
    for (int i = 0; i < linhas.Count(); ++i) {
        // Tests the room before each line; when it is lacking, the closing band goes at the foot
        // of this page and the line starts the next.
        if (!Rep()->DelphiCanPrintSection(b.Teste)) {
            RepPrintSection(b.Fechamento);
            RepEndOfPage(true);
        }
        RepParam(b.Variavel, linhas[i]);
        RepPrintSection(b.Linha);
    }
    // Clears the variable, so that the blank line, printed if it fits, does not repeat the last
    // remark.
    RepParam(b.Variavel, "");
    if (Rep()->DelphiCanPrintSection(b.TesteBranco)) RepPrintSection(b.Linha);
}

// The result is a component of the provider, so the caller must keep the provider alive while
// reading it.
TnClientDataSet* TnLivro::ListarObservacoes(TnDMPowerParam& provedor) {
    TnClientDataSet* estab = CdsEstab();
    TnpqPowerParam* p = provedor.Params();
    p->SetValues("pCodigoEmpresa", estab->FieldByName("CODIGOEMPRESA")->AsString());
    p->SetValues("pCodigoEstab", estab->FieldByName("CODIGOESTAB")->AsString());
    p->SetValues("pDataInicial", DateToStr(PeriodoInicial()));
    p->SetValues("pDataFinal", DateToStr(PeriodoFinal()));
    provedor.Executar();
    return Nutildb::CDS(provedor.FindComponent("nClientDataSet"));
}

void TnLivro::ImprimirObservacaoQuebrada(const std::string& texto, const std::string& rotulo,
                                         const TnLinhasObservacao& b) {
    TStringList linhas;
    linhas.SetText(texto);
    // Breaks the text by the label that will show it, so each resulting line fits one printed
    // band.
    Rep()->WrapText(&linhas, Rep()->LabelByName(rotulo), true, true);
    ImprimirLinhasObservacao(linhas, b);
}

void TnLivro::AvisoPeriodoNaoApurado(TDateTime inicio, TDateTime fim, const std::string& imposto) {
    // Said only in the drawing pass, so a measuring pass does not list the same warning twice.
    if (!IsDrawNormal()) return;
    Rep()->MsgMensagem(1, Vexfuncoes_u::CriarTextoItemEmpresa(CdsEstab(), true) + " : Não foi efetuada a apuração " +
                              imposto + " no período (" + DateToStr(inicio) + " a " + DateToStr(fim) + ")");
}

// ---- terms ----

void TnLivro::CriarConfigLivro() {
    if (cdsConfigLivro) return;
    cdsConfigLivro = std::make_unique<TnClientDataSet>();
    cdsConfigLivro->SetName("cdsConfigLivro");
    cdsConfigLivro->FieldDefs().Add("CodigoEmpresa", TFieldType::ftInteger);
    cdsConfigLivro->FieldDefs().Add("CodigoEstab", TFieldType::ftInteger);
    cdsConfigLivro->FieldDefs().Add("DataPeriodo", TFieldType::ftDate);
    cdsConfigLivro->FieldDefs().Add("NumLivro", TFieldType::ftInteger);
    cdsConfigLivro->FieldDefs().Add("QtdeFolhas", TFieldType::ftInteger);
    cdsConfigLivro->CreateDataSet();
    cdsConfigLivro->SetLogChanges(false);
    // ImprimirTermo searches with FindNearest on exactly these fields, so its key must keep their
    // order.
    cdsConfigLivro->SetIndexFieldNames("CodigoEmpresa;CodigoEstab;DataPeriodo;NumLivro");
}

// Prints an opening term (1) or a closing one (2). Closing terms of the first pass store their
// sheet count; opening terms of the second look it up, while those of the first print zeros and
// just take their room.
void TnLivro::ImprimirTermo(int termo, int livro, int folhas) {
    if (!FImprimirTermos || !FDMRepAE || FImpressaoReservado) return;
    // Set before the page is ended below, so the event of that page does not start another term.
    TSinalizador termoEmCurso(FTermo);
    if (!Rep()->SuppressPageEnd) Rep()->SetCSLIsPageEnd(true);
    TnClientDataSet* estab = CdsEstab();
    const int empresa = estab->FieldByName("CODIGOEMPRESA")->AsInteger();
    const int codigo = EstabelecimentoDoLivro();
    if (termo == 1 && FSegundaPassagem) {
        // The count of the book this term opens; a row of another
        // establishment (or none) is no count at all.
        livro = 0;
        folhas = 0;
        // The row carries the period in which the book closed, which may be later than the one
        // that opens it. If book 3 opens in January and closes in March, the key 31/01 with book 3
        // lands on the row of 31/03, past book 2 closed in January.
        cdsConfigLivro->FindNearest({empresa, codigo, Variant::FromDate(FPeriodoFinal), FLivAtual + 1});
        if (!cdsConfigLivro->IsEmpty() && !cdsConfigLivro->Eof() &&
            cdsConfigLivro->FieldByName("CodigoEmpresa")->AsInteger() == empresa &&
            cdsConfigLivro->FieldByName("CodigoEstab")->AsInteger() == codigo) {
            livro = cdsConfigLivro->FieldByName("NumLivro")->AsInteger();
            folhas = cdsConfigLivro->FieldByName("QtdeFolhas")->AsInteger();
        }
    }
    if (termo == 2 && !FSegundaPassagem && cdsConfigLivro)
        cdsConfigLivro->AppendRecord({empresa, codigo, Variant::FromDate(FPeriodoFinal), livro, folhas});
    ConfigurarTermo(termo, livro, folhas);
    RepInterno(FDMRepAE.get());
    // The book is open but has no page yet; the next real header clears the mark, and until then
    // ImprimirEstabelecimento does not open it again.
    if (termo == 1) FAbertoSemPagina = true;
    if (termo == 2) {
        FDMControleLivro->TermoEncerramento(livro, folhas);
        // The next book starts on a front page, so the count that tells front from back begins
        // again.
        FTotPagina = 0;
    }
}

void TnLivro::ConfigurarTermo(int termo, int livro, int folhas) {
    TnpqPowerParam* p = FDMRepAE->GetParams();
    TnClientDataSet* estab = CdsEstab();
    p->SetValues("pTermo", IntToStr(termo));
    p->SetValues("pTipoLivro", TextoTipoLivro());
    p->SetValues("pNumeroLivro", IntToStr(livro));
    p->SetValues("pNumeroFolha", IntToStr(folhas));
    // The term states the range from LimitarTermo, not the period being printed when the book
    // closes.
    p->SetValues("pDataInicial", DateToStr(FPeriodoTermoIni));
    p->SetValues("pDataFinal", DateToStr(FPeriodoTermoFim));
    p->SetValues("pAssinCont", RepParam("pAssinCont"));
    if (FPerfil.EnviarCodigoCont) p->SetValues("pCodigoCont", RepParam("pCodigoCont"));
    p->SetValues("pAssinSocio", RepParam("pAssinSocio"));
    p->SetValues("pCodigoEmpresa", estab->FieldByName("CODIGOEMPRESA")->AsString());
    p->SetValues("pCodigoEstab", estab->FieldByName("CODIGOESTAB")->AsString());
    if (FPerfil.EnviarDataEncExercSocial) p->SetValues("pDataEncExercSocial", RepParam("pDataEncExercSocial"));
    if (const std::string titulo = TituloDoLivro(); !titulo.empty()) p->SetValues("pTituloLivro", titulo);
}

// ---- special pages ----

void TnLivro::ImprimirEspacoReservado() {
    // Relies on the period index having been advanced already, and leaves the answer for
    // DoAfterPage, which makes the break when the page ends.
    FQuebrarLivro = ExisteOutroLivro();
    // A full book whose every page takes a sheet has no sheet left for a
    // blank back page: its closing term, or the next book, follows.
    const bool cheio = FDMControleLivro->GetImpressaoTodasPaginas() && FFolhaAtual == FDMControleLivro->LimiteFolhaLivro;
    // An odd count means the last page is a front: after 3 pages a blank fourth fills the back of
    // the sheet. A month break skips it, as the closing term follows.
    if (UsaEspacoReservado() && !FQuebrarLivro && !cheio && FDMControleLivro->GetFrenteVerso() && FTotPagina % 2 == 1) {
        TSinalizador reservado(FImpressaoReservado);
        if (!Rep()->SuppressPageEnd) Rep()->SetCSLIsPageEnd(true);
        ImprimirPeriodoSemMovimentacao(true);
    }
    // With terms the closing term restarts the page count; without them it restarts here after
    // each period.
    if (!FImprimirTermos) FTotPagina = 0;
}

// Says whether a period ending on this date may start a new book. Under FimDeMes, after January,
// an end on 28/02/2025 qualifies and one on 15/02/2025 does not; FimDoMesFinal accepts just the
// last day of the month in which the whole range ends.
bool TnLivro::CandidatoPorRegra(TnQuebraMes regra, TDateTime proximo) const {
    switch (regra) {
        case TnQuebraMes::Nenhuma: return false;
        case TnQuebraMes::FimDeMes: return proximo != FPeriodoFinal && DateOf(proximo) == LastDayOfMonth(proximo);
        case TnQuebraMes::MesDiferente: return MonthOf(proximo) != MonthOf(FPeriodoFinal);
        case TnQuebraMes::FimDoMesFinal: return proximo != FPeriodoFinal && DateOf(proximo) == LastDayOfMonth(FDataFinal);
        case TnQuebraMes::Diferente: return proximo != FPeriodoFinal;
    }
    return false;
}

bool TnLivro::ExisteOutroLivro() {
    if (PeriodosEsgotados()) return false;
    // The next period, and those left out of the book before it: a listed
    // month on any of them starts the new book with the next one printed.
    const TnPeriodoLivro& seguinte = FPeriodos[FIndicePeriodo];
    std::vector<TDateTime> finais;
    for (TDateTime f : seguinte.FinaisDeixados) finais.push_back(LimitarPeriodo({seguinte.Inicial, f}).Final);
    finais.push_back(LimitarPeriodo(seguinte).Final);
    // The rule filters the dates first, so the database is asked only when some date can cause a
    // break.
    std::erase_if(finais, [this](TDateTime f) { return !CandidatoQuebraMes(f); });
    if (finais.empty()) return false;
    TnClientDataSet* estab = CdsEstab();
    Variant meses = nDMSQLDataSet->PegarValorCampo(
        "CONTROLELIVRO", "INCLIVROMES",
        Nutil::ValorParaSQL(estab->FieldByName("CODIGOEMPRESA"), "=", true) + " and " +
            Nutil::ValorParaSQL(estab->FieldByName("CODIGOESTAB"), "=", true) + " and TIPOLIVRO = " +
            Nutil::ValorParaSQL(Variant(TipoLivro())));
    if (meses.IsNull()) return false;
    // The semicolons around the list and the month make the match exact: month 1 is found in "1;
    // 7" but not in "10;12".
    const std::string lista = ";" + StringReplace(meses.AsString(), " ", "") + ";";
    return std::any_of(finais.begin(), finais.end(),
                       [&](TDateTime f) { return Pos(";" + IntToStr(MonthOf(f)) + ";", lista) > 0; });
}

void TnLivro::ImprimirPeriodoSemMovimentacao(bool branco) {
    AntesSemMovimentacao();
    ImprimirDiagonal(branco);
}

// Draws a slanting line of asterisks across an empty page, with the legend in the middle. The
// lines before it are indented by the step times the line number; those after it start beyond the
// legend's length, so with step 1, a legend of 40 and no offset the first one has 41 spaces.
void TnLivro::ImprimirDiagonal(bool branco) {
    const TnDiagonal d = DiagonalSemMovimento();
    const int banda = BandaSemMovimento();
    const bool paisagem = EhPaisagem();
    const int linhas = paisagem ? d.LinhasPaisagem : d.Linhas;
    const int passo = paisagem ? d.PassoPaisagem : d.Passo;
    const int passoDepois = d.PassoDepois > 0 && !paisagem ? d.PassoDepois : passo;
    const bool grafico = FModeloImpressao == 1;
    auto formas = [&](bool visivel) {
        if (grafico)
            for (const auto& nome : FPerfil.FormasRetrato) Rep()->ShapeByName(nome)->Visible = visivel;
    };
    formas(!paisagem);
    const std::string& var = FPerfil.VariavelTexto;
    TnpqLabel* etiqueta = Rep()->LabelByName(FPerfil.EtiquetaTexto);
    // The measuring pass of a book that asks it prints the same bands, blank.
    const bool escrever = !FPerfil.DiagonalSoAoDesenhar || IsDrawNormal();
    RepParam(var, "");
    for (int i = 1; i <= linhas; ++i) {
        if (escrever) RepParam(var, std::string(static_cast<std::size_t>(passo * i), ' ') + "**");
        if (i >= d.PrimeiraLinha) RepPrintSection(banda);
    }
    if (escrever) {
        etiqueta->Alignment = 2;
        if (branco && LegendaEmBrancoDestacada()) {
            etiqueta->Font.Bold = true;
            etiqueta->Font.Size = 12;
        }
    }
    AntesDaLegenda();
    const std::string legenda = branco ? FPerfil.LegendaEmBranco : kLegendaSemMovimento;
    if (escrever) RepParam(var, legenda);
    const int L = Length(legenda);
    RepPrintSection(banda);
    // Puts the label back, since the same label prints the book's ordinary text afterwards.
    if (escrever) {
        etiqueta->Alignment = 0;
        etiqueta->Font.Bold = false;
        etiqueta->Font.Size = 8;
    }
    const int depois = paisagem ? d.LinhasPaisagem : d.LinhasDepois;
    for (int i = 1; i <= depois; ++i) {
        if (escrever)
            RepParam(var, std::string(static_cast<std::size_t>(passoDepois * (i + L + d.Deslocamento)), ' ') + "**");
        // The lower half prints only while there is room, so it does not push the line onto
        // another page.
        TnImpressorBlocos::ImprimirSeCouber(*Rep(), banda);
    }
    RepParam(var, "");
    const bool fechou =
        (grafico || FPerfil.FechamentoEmTodosModelos) && Rep()->DelphiCanPrintSection(FPerfil.BandaTesteFim);
    if (fechou) RepPrintSection(FPerfil.BandaFechamento);
    // Shapes hidden for landscape come back here, as later pages share them.
    formas(true);
    // Not done for the blank back page, whose end is left to the steps in ImprimirEstabelecimento.
    if (fechou && !branco && FPerfil.FimDePaginaAposFechamento) Rep()->SetCSLIsPageEnd(true);
}

void TnLivro::VerifNumeracaoLivro() {
    // A book printed inside another one leaves the numbering's warnings to it.
    if (Rep()->Composto()) return;
    if (FDMControleLivro->GetExisteNumeracaoLivro() || !IsDrawNormal()) return;
    TnClientDataSet* estab = CdsEstab();
    const std::string empresa = Vexfuncoes_u::CriarTextoItemEmpresa(estab, true);
    Rep()->MsgMensagem(1, empresa + " : Não foi encontrada a implantação da numeração das páginas para este livro.");
    if (!FAtualizarControleLivro) return;
    // Said once the write-back has added the set-up: an establishment that
    // numbered no sheet gets none.
    const int e = estab->FieldByName("CODIGOEMPRESA")->AsInteger(), s = estab->FieldByName("CODIGOESTAB")->AsInteger();
    // With a warning per period the same establishment comes here several times; it is kept once,
    // so its added set-up is announced once.
    if (std::none_of(FSemNumeracao.begin(), FSemNumeracao.end(),
                     [&](const auto& t) { return std::get<0>(t) == e && std::get<1>(t) == s; }))
        FSemNumeracao.emplace_back(e, s, empresa);
}

void TnLivro::AvisarImplantacoes() {
    if (!IsDrawNormal()) return;
    const auto& adicionadas = FDMControleLivro->ImplantacoesAdicionadas();
    for (const auto& [e, s, empresa] : FSemNumeracao)
        if (std::find(adicionadas.begin(), adicionadas.end(), std::make_pair(e, s)) != adicionadas.end())
            Rep()->MsgMensagem(1, empresa + " : Adicionada implantação da numeração das páginas para este livro (valores padrão).");
}

// ---- page events ----

void TnLivro::DoBeforeSection(TObject*, int Section) {
    if (Section != TnrwReport::PageHeaderBand) return;
    // A real page has reached the open book, so it is no longer one without a sheet. Headers
    // printed during a term do not count.
    if (!FTermo) FAberturaSemFolha = FAbertoSemPagina = false;
    // The count is read before this page is added: 0 is a front and takes a sheet, 1 is its back
    // and takes none, 2 is the next front.
    if (!FDMControleLivro->GetImpressaoTodasPaginas() && FTotPagina % 2 == 1) {
        // A back page carries no number and takes no sheet.
        EscreverNumeracao(false, 0, 0);
    } else {
        FDMControleLivro->PegarLivroFolha(FLivAtual, FFolhaAtual, DataDaFolha());
        if (NumeraPaginaDoEscritor()) Rep()->SetPageNo(FFolhaAtual);
        EscreverNumeracao(true, FLivAtual, FFolhaAtual);
    }
    ++FTotPagina;
    if ((FPerfil.ValorCabecalho144 && FModeloImpressao == 2) || (FPerfil.ValorCabecalho144EmTexto && FModeloImpressao != 1))
        Rep()->PageHeaderValue = 144;
    if (!FTermo) AntesCabecalho();
}

void TnLivro::EscreverNumeracao(bool numerada, int livro, int folha) {
    RepParam("pNumLivro", numerada ? "Livro: " + FormatFloat("0000", livro) : "");
    RepParam("pNumFolha", numerada ? FDMControleLivro->DescrFolhaLivro + ": " + FormatFloat("0000", folha) : "");
}

void TnLivro::DoAfterSection(TObject*, int Section) {
    if (Section == TnrwReport::PageHeaderBand && !FTermo) ImprimirCabecalhoColunas();
}

// Decides at each page end whether the book closes: for good after the establishment's last
// period, or with a new opening term when the sheet limit or a month break is reached. Pages of
// the terms themselves, and those ended while the blank back page prints, are passed over.
void TnLivro::DoAfterPage(TObject* Sender) {
    PaginaEmbutida(Sender);
    // The front page before a blank back page: the closing term, or the next
    // book, comes after the back page, on a sheet of its own.
    if (!FImprimirTermos || FTermo || FImpressaoReservado) return;
    if (FPorEstabelecimento && PeriodosEsgotados()) {
        if (!FEncerrado) EncerrarEstabelecimento();
    } else if (FFolhaAtual == FDMControleLivro->LimiteFolhaLivro ||
               (FQuebrarLivro && QuebraMesEncerraLivro())) {
        // Worked out before FolhaEncerramento, which may change FFolhaAtual and so hide which of
        // the two reasons closed the book.
        const bool mes = FFolhaAtual != FDMControleLivro->LimiteFolhaLivro;
        const int folha = FolhaEncerramento();
        ImprimirTermo(2, FLivAtual, folha);
        if (FLivrosSemFolha.count(LivroAtual())) {
            // The first pass found nothing more of the establishment.
            FEncerrado = true;
        } else {
            ImprimirTermo(1, 0, 0);
            FAberturaSemFolha = true;
        }
        // The module is told of a month break, which it cannot see from the sheet count; a book
        // that reached its limit needs no such call.
        if (mes) FDMControleLivro->NovoLivro();
        FQuebrarLivro = false;
    }
    if (!Rep()->SuppressPageEnd) Rep()->SetCSLIsPageEnd(true);
}

// Counts a page of a report printed inside this one. Its header took a sheet without passing
// through this book's DoBeforeSection, so the last book and sheet are read back from the module.
void TnLivro::PaginaEmbutida(TObject* Sender) {
    auto* filho = dynamic_cast<TnrwReport*>(Sender);
    if (!filho || filho == Rep() || filho->Composto() != Rep() || !FDMControleLivro) return;
    FAberturaSemFolha = false;
    ++FTotPagina;
    FDMControleLivro->UltimaLivroFolha(FLivAtual, FFolhaAtual);
}

int TnLivro::EstabelecimentoDoLivro() const { return CdsEstab()->FieldByName("CODIGOESTAB")->AsInteger(); }

std::tuple<int, int, int> TnLivro::LivroAtual() const {
    return {CdsEstab()->FieldByName("CODIGOEMPRESA")->AsInteger(), EstabelecimentoDoLivro(), FLivAtual};
}

void TnLivro::EncerrarEstabelecimento() {
    // Set before anything prints, so neither a later page event nor the end of
    // ImprimirEstabelecimento closes the same book again.
    FEncerrado = true;
    if (FAberturaSemFolha) {
        // The book before closed full on the establishment's last page: the
        // one opened after it got no sheet, so no term closes it, and the
        // second pass does not open it.
        FLivrosSemFolha.insert(LivroAtual());
        FAberturaSemFolha = false;
        return;
    }
    const int folha = FolhaEncerramento();
    ImprimirTermo(2, FLivAtual, folha);
}

// Gives the sheet number the closing term states: one past the last sheet, so 50 after sheet 49,
// unless the book closes on its last sheet. In that case the header variables may first be written
// again from the module's last number.
int TnLivro::FolhaEncerramento() {
    if (!EncerramentoNaUltimaFolha()) return FFolhaAtual + 1;
    if (RenumeraEncerramento(FTotPagina, FDMControleLivro->GetImpressaoTodasPaginas()) && FDMControleLivro->UltimaLivroFolha(FLivAtual, FFolhaAtual)) {
        if (NumeraPaginaDoEscritor()) Rep()->SetPageNo(FFolhaAtual);
        EscreverNumeracao(true, FLivAtual, FFolhaAtual);
    }
    return FFolhaAtual;
}

void TnLivro::RepInternoNumerado(TnrwReportModule* modulo) {
    // The numbering is shared for the life of this object, so it has to be created before the
    // inner report runs and last until it ends.
    TnDMControleLivro::TNumeracaoCompartilhada numeracao(*FDMControleLivro);
    RepInterno(modulo);
}
