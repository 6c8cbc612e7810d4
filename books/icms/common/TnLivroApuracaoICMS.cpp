/*
 * Prints the ICMS assessment book: for an establishment's assessed periods it lists entries and
 * exits by CFOP, then the summary, optional complementary data, observations and the
 * tax-substitution and DIFAL/FCP quadros. InicioPassada creates the data providers,
 * AntesEstabelecimento prepares the establishment, PrepararPeriodo loads postings and totals, and
 * ImprimirPeriodo prints them, so the steps depend on that order. The profile FPerfilICMS switches
 * the optional parts. Two pieces of state run through the printing: FMapPeriodo, which reads the
 * current row of cdsPeriodo, and FTipoCabecalho, which decides the heading
 * ImprimirCabecalhoColunas puts out.
 */
#include "TnLivroApuracaoICMS.h"

#include <algorithm>
#include <map>

#include "DateUtils.h"
#include "Exception.h"
#include "Nfissfuncoes_u.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnImpressorBlocos.h"
#include "Vexfuncoes_u.h"

using namespace rtl;

// The test is on the sum of the five amounts, so a total that adds up to zero or less counts as
// having no value and ListarCFOPs leaves its line out.
bool TRecTotalICMS::TemValor() const { return ValorContabil + BaseCalculo + ValorImposto + Isentas + Outras > 0; }

std::string TnLivroApuracaoICMS::Valor(double v) { return FormatFloat("#,##0.00", v); }

// A CFOP that does not begin with a digit stops the run.
int TnLivroApuracaoICMS::GrupoCFOP(const std::string& cfop) {
    // An empty CFOP is read as a blank, so it fails the digit test below instead of indexing an
    // empty string.
    const char c = cfop.empty() ? ' ' : cfop[0];
    if (c < '0' || c > '9')
        throw Exception("O CFOP '" + cfop + "' não começa por um algarismo: não é possível agrupá-lo no livro de apuração do ICMS.");
    switch (c) {
        case '1':
        case '5': return 0;
        case '2':
        case '6': return 1;
        case '3':
        case '7': return 2;
        // The digits 0, 4, 8 and 9 belong to no group: such rows still count in their CFOP line
        // and in the general total, but in none of the three destination totals.
        default: return -1;
    }
}

TnLivroApuracaoICMS::TnLivroApuracaoICMS(TnrwReport* _ARep) : TnLivro(_ARep) {
    Perfil().TipoLivro = 6;
    Perfil().EnviarDataEncExercSocial = false;
    Perfil().BandaTexto = 12;
    Perfil().BandaFechamento = 17;
    Perfil().BandaTesteFim = 17;
    Perfil().TermoDoEstabelecimento = true;
    FPerfilICMS.EstadosRecusados = {"SC", "RS", "PR"};
    // The cursors of a pass are made again in the next; the providers'
    // tables are theirs.
    for (auto* c : {&cdsPeriodo, &curEstado, &curInfoCompl}) Passada().Possuir(*c);
    for (auto* t : {&cdsResumo, &cdsDetalhe, &cdsSubstTrib, &cdsObs, &cdsCFOP}) Passada().Emprestar(*t);
    Passada().Emprestar(FMapPeriodo);
    // The text list and the providers are handed to Modulos and not to Passada, because they are
    // created in the first pass and used again in the second.
    Modulos().Possuir(FStrLista);
    for (auto* dm : {&FDMTotalICMS, &FDMDifalFCP, &FDMSubstTrib, &FDMObs, &FDMFisco}) Modulos().Possuir(*dm);
}

// Changes the profile for a book tied to one state: no state is refused by name, and
// ClasseDosTotais picks the provider from the state instead. It has to run before the profile is
// read, as when names are declared or providers created. Both balance entries hold 1760, since
// ListarResumo reads two positions.
void TnLivroApuracaoICMS::PerfilTotaisDoEstado(const std::string& uf) {
    FPerfilICMS.EstadosRecusados.clear();
    FPerfilICMS.ClasseTotais = "TnFisDPListarTotalICMS";
    FPerfilICMS.TotaisDoEstado = true;
    FPerfilICMS.EstadoDosQuadros = uf;
    FPerfilICMS.CodigoDebito = 1750;
    FPerfilICMS.CodigoCredito = 1754;
    FPerfilICMS.CodigosSaldos = {1760, 1760};
    FPerfilICMS.QuebraMes = TnQuebraMes::Diferente;
    FPerfilICMS.ComDetalhe = false;
    FPerfilICMS.EstabelecimentoSoComPeriodos = true;
}

TnLivroApuracaoICMS::~TnLivroApuracaoICMS() = default;

void TnLivroApuracaoICMS::NomesDoLivro(TnrwNomesUsados& n) const {
    NomesDaGeracao(n);
    NomesProprios(n);
}

// The names depend on the profile: pDetalhe, bands 20 to 22 and the complementary variables are
// declared only when the parts that use them are switched on.
void TnLivroApuracaoICMS::NomesICMS(TnrwNomesUsados& n) const {
    n.Parametros.push_back("pEstado");
    if (FPerfilICMS.ComDetalhe) n.Parametros.push_back("pDetalhe");
    for (int b : {9, 10, 11, 13, 14, 15, 18, 19}) n.Bandas.push_back(b);
    if (FPerfilICMS.ComTotais || FPerfilICMS.ComComplementares)
        for (int b : {20, 21, 22}) n.Bandas.push_back(b);
    n.Objetos.insert(n.Objetos.end(), {"etiDescrCFOP", "Linha1D11", "etiLinhaVerticalResumo"});
    n.Variaveis.insert(n.Variaveis.end(),
                       {"pTipoMovimento", "pTipoOp", "pTipoImposto", "pCodigoCFOP", "pDescrCFOP", "pValorContabil",
                        "pBaseCalculo", "pValorImposto", "pIsentas", "pOutras", "pContaCtb", "pTipoResumo", "pValores",
                        "pValor", "pAuxiliar", "pNomeEstab", "pInscrFed", "pInscrEstad", "pDataPeriodoIni",
                        "pDataPeriodoFim"});
    if (FPerfilICMS.ComComplementares) n.Variaveis.insert(n.Variaveis.end(), {"pNumero", "pData", "pOrigem"});
}

void TnLivroApuracaoICMS::DoParamChange(TObject*, TnpqParamItem* Item) { HabilitarAssinaturasTermos(Item, false); }

// ---- parameters and the pass ----

void TnLivroApuracaoICMS::LerParametros() {
    if (FPerfilICMS.ComDetalhe) {
        RepParam("pContaCtb", "");
        // Only the value 1 turns the details on; an empty or non-numeric parameter falls back to
        // 0.
        FImpDetalhe = StrToIntDef(RepParam("pDetalhe"), 0) == 1;
    }
    FEstado = RepParam("pEstado");
    LerParametrosICMS();
}

// The state names a provider and a quadro title: only a state of the
// register passes, as a code.
void TnLivroApuracaoICMS::ValidarParametros() {
    ValidarLivro();
    ValidarParametrosICMS();
}

void TnLivroApuracaoICMS::ValidarLivro() {
    // The refused states are tested first, so that they get their own message before the checks
    // for a blank or unregistered state.
    const std::string uf = FEstado;
    for (const auto& recusado : FPerfilICMS.EstadosRecusados)
        if (uf == recusado) throw Exception("Não é possível listar o estado " + uf + " neste livro de apuração do ICMS.");
    if (Trim(uf).empty()) throw Exception("Informe o estado (pEstado) do livro de apuração do ICMS.");
    // The shape is tested before the database is asked: exactly two capital letters, so "sc" or
    // "S1" is rejected without a query.
    bool existe = uf.size() == 2 && std::all_of(uf.begin(), uf.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    if (existe) {
        auto ds = Nutildb::ExecutarSQL("select SIGLAESTADO from ESTADO where SIGLAESTADO = :uf and ESTADOBRASIL = '1'", {uf});
        existe = !ds->IsEmpty();
    }
    if (!existe)
        throw Exception("O estado " + Nutil::CitarValor(uf) +
                        " não é uma sigla do cadastro de estados: informe a sigla do estado do livro.");
    // Called for its exception alone: a state without a totals provider stops the run during
    // validation, before CriarProvedores needs the class.
    if (FPerfilICMS.ComTotais) ClasseDosTotais();
}

// The summary's provider: the fixed one, or the one of the book's state,
// from the states that have their own.
std::string TnLivroApuracaoICMS::ClasseDosTotais() const {
    // A book with a fixed provider returns here and accepts any state; the map below matters only
    // when the profile asks for the state's own totals.
    if (!FPerfilICMS.TotaisDoEstado) return FPerfilICMS.ClasseTotais;
    static const std::map<std::string, std::string> kClasses = {{"AL", "TnFisDPListarTotalICMSAL"},
                                                                {"RS", "TnFisDPListarTotalICMSRS"},
                                                                {"SC", "TnFisDPListarTotalICMSSC"},
                                                                {"PR", "TnFisDPListarTotalICMSPR"}};
    auto it = kClasses.find(FEstado);
    if (it == kClasses.end())
        throw Exception("O estado " + Nutil::CitarValor(FEstado) +
                        " não tem a apuração do ICMS deste livro: informe o estado do livro.");
    return it->second;
}

void TnLivroApuracaoICMS::InicioPassada() {
    FTipoCabecalho = 1;
    // The providers are created in the first pass and kept for the second, so only the report's
    // labels are looked up again.
    if (!SegundaPassagem()) CriarProvedores();
    FEtqDescrCFOP = Rep()->LabelByName(FPerfilICMS.EtiquetaDescrCFOP);
    // Null outside the graphic model. ImprimirObservacao uses the label under the same condition,
    // so the two tests must stay in step.
    FEtqObs = ModeloImpressao() == 1 ? Rep()->LabelByName("etiTexto") : nullptr;
    FTipoInscr = 0;
    InicioPassadaICMS();
}

// Creates only the providers the profile asks for. The others stay null, which
// ConfigurarEstabelecimento and CarregarTotaisDoPeriodo test before use.
void TnLivroApuracaoICMS::CriarProvedores() {
    if (FPerfilICMS.ComFisco) {
        FDMFisco = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPListarLctoFisFisco");
        for (const auto& [n, v] : ParametrosFisco()) FDMFisco->Params()->Param(n)->SetValue(v);
    }
    if (ComObservacoes()) {
        FDMObs = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnOrnDPListarControleLivroObs");
        FDMObs->Params()->Param("pTipoLivro")->SetValue("6");
    }
    if (FPerfilICMS.ComSubstTribEDifal) {
        FDMSubstTrib = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPGerarSubTribut");
        for (const auto& [n, v] : FPerfilICMS.ParametrosSubstTrib) FDMSubstTrib->Params()->Param(n)->SetValue(v);
        FDMDifalFCP = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPGerarDIFALFCP");
    }
    if (FPerfilICMS.ComTotais) FDMTotalICMS = Nutilform::CriarDMNovoComo<TnDMPowerParam>(ClasseDosTotais());
    FStrLista = std::make_unique<TStringList>();
    ProvedoresCriados();
}

// ---- establishments and periods ----

void TnLivroApuracaoICMS::AntesEstabelecimento() {
    TnClientDataSet* estab = CdsEstab();
    FCodigoEmpresa = estab->FieldByName("CodigoEmpresa")->AsInteger();
    FCodigoEstab = estab->FieldByName("CodigoEstab")->AsInteger();
    // With EstabelecimentoSoComPeriodos this step is left to PeriodosApurados, which takes it once
    // it has found a period; otherwise it happens here, whether or not there are periods.
    if (!FPerfilICMS.EstabelecimentoSoComPeriodos) ConfigurarEstabelecimento();
    AbrirCursoresEstabelecimento();
    AntesEstabelecimentoICMS();
}

void TnLivroApuracaoICMS::ConfigurarEstabelecimento() {
    TnClientDataSet* estab = CdsEstab();
    const std::string empresa = estab->FieldByName("CodigoEmpresa")->AsString();
    const std::string codigo = estab->FieldByName("CodigoEstab")->AsString();
    // Providers that the profile left out are null and skipped; the rest receive the establishment
    // here, so this must happen before they are executed for a period.
    for (TnDMPowerParam* dm : {FDMFisco.get(), FDMTotalICMS.get(), FDMObs.get(), FDMSubstTrib.get(), FDMDifalFCP.get()}) {
        if (!dm) continue;
        dm->Params()->SetValues("pCodigoEmpresa", empresa);
        dm->Params()->SetValues("pCodigoEstab", codigo);
    }
    // A kind the book does not know keeps the previous establishment's.
    switch (CdsEstab()->FieldByName("TipoInscr")->AsInteger()) {
        case 1: FTipoInscr = 0; break;
        case 2: FTipoInscr = 1; break;
        case 3: FTipoInscr = 2; break;
        default: break;
    }
    EscreverDadosEstabelecimento(FTipoInscr);
}

std::vector<TnPeriodoLivro> TnLivroApuracaoICMS::Periodos() {
    if (!ImprimeEstabelecimento()) return {};
    return PeriodosDoLivro(PeriodosApurados());
}

std::vector<TnPeriodoLivro> TnLivroApuracaoICMS::PeriodosApurados() {
    CursorPeriodosApurados(cdsPeriodo, 1);
    // The map reads the fields of the current row of cdsPeriodo, so moving that cursor changes the
    // dates FMapPeriodo returns.
    FMapPeriodo = cdsPeriodo->PegarMapa<TMapPeriodo>();
    std::vector<TnPeriodoLivro> out;
    for (cdsPeriodo->First(); !cdsPeriodo->Eof(); cdsPeriodo->Next())
        out.push_back({FMapPeriodo->DataInicial->AsDateTime(), FMapPeriodo->DataFinal->AsDateTime()});
    cdsPeriodo->First();
    // With no assessed period, one warning covers the whole run and the establishment is not
    // configured at this point.
    if (out.empty()) {
        AvisoPeriodoNaoApurado(DataInicial(), DataFinal());
        return out;
    }
    if (FPerfilICMS.EstabelecimentoSoComPeriodos) ConfigurarEstabelecimento();
    // Warns of the gap before the first period. For a run from 01/01 whose first period starts on
    // 01/02, the warning covers 01/01 to 31/01.
    if (FPerfilICMS.AvisoAntesDoPrimeiro && out.front().Inicial > DataInicial()) AvisoPeriodoNaoApurado(DataInicial(), IncDay(out.front().Inicial, -1));
    return out;
}

TnPeriodoLivro TnLivroApuracaoICMS::LimitarPeriodo(const TnPeriodoLivro& p) const {
    TnPeriodoLivro out = TnLivro::LimitarPeriodo(p);
    // The base class may shorten the period; this puts the original end back unless the profile
    // lets the end of activity limit it. The start stays as the base left it.
    if (!FPerfilICMS.FimAtividadeLimitaPeriodo) out.Final = p.Final;
    return out;
}

void TnLivroApuracaoICMS::DepoisEstabelecimento() {
    // Warns of the gap after the last period: with periods up to 30/04 and a run to 31/05, it
    // covers 01/05 to 31/05. DateOf keeps a time of day from counting as a gap, and TemPeriodos
    // avoids a second warning when PeriodosApurados has already covered the whole run.
    if (TemPeriodos() && DateOf(DataFinal()) > DateOf(PeriodoFinal())) AvisoPeriodoNaoApurado(IncDay(PeriodoFinal(), 1), DataFinal());
}

void TnLivroApuracaoICMS::AvisoPeriodoNaoApurado(TDateTime inicio, TDateTime fim) {
    TnLivro::AvisoPeriodoNaoApurado(inicio, fim, "dos impostos estaduais");
}

bool TnLivroApuracaoICMS::CandidatoQuebraMes(TDateTime proximoFinal) const {
    return CandidatoPorRegra(FPerfilICMS.QuebraMes, proximoFinal);
}

// A fixed sequence with a hook on either side: a book resets its own state in AntesDoPeriodo,
// before loading, and can use the loaded tables in DepoisDoPeriodo.
void TnLivroApuracaoICMS::PrepararPeriodo() {
    AntesDoPeriodo();
    CarregarPeriodo();
    DepoisDoPeriodo();
}

void TnLivroApuracaoICMS::CarregarPeriodo() { CarregarTotaisDoPeriodo(); }

// The period's postings and summary, before its opening term.
void TnLivroApuracaoICMS::CarregarTotaisDoPeriodo() {
    // Puts cdsPeriodo on the period being prepared. Without it FMapPeriodo would give the dates of
    // another row, both here and in the blocks printed later.
    cdsPeriodo->Locate("DATAINICIAL", {Variant::FromDate(PeriodoDaLista().Inicial)});
    const std::string ini = FMapPeriodo->DataInicial->AsString();
    const std::string fim = FMapPeriodo->DataFinal->AsString();
    CarregarTotaisCFOP(cdsDetalhe, cdsCFOP);
    // The heading shows the printed period, which LimitarPeriodo may have shortened, while the
    // providers are given the full assessed period from FMapPeriodo.
    GetParams()->SetValues("pDataPeriodoIni", DateToStr(PeriodoInicial()));
    GetParams()->SetValues("pDataPeriodoFim", DateToStr(PeriodoFinal()));
    // ListarCFOPs needs this order: it detects the end of a line or group by comparing
    // neighbouring rows, so rows of one CFOP have to be adjacent. The index on cdsCFOP below
    // serves its FindKey.
    cdsDetalhe->SetIndexFieldNames("ORIGEM;CODIGOCFOP");
    cdsCFOP->SetIndexFieldNames("CODIGOCFOP");
    if (AjustarCFOPcom7para4()) Nfissfuncoes_u::AjustarCFOPcom7para4(cdsCFOP);
    if (!FDMTotalICMS) return;
    FDMTotalICMS->Params()->SetValues("pDataInicial", ini);
    FDMTotalICMS->Params()->SetValues("pDataFinal", fim);
    FDMTotalICMS->Executar();
}

void TnLivroApuracaoICMS::CarregarTotaisCFOP(TnClientDataSet*& totais, TnClientDataSet*& cfops) {
    FDMFisco->Params()->SetValues("pDataInicial", FMapPeriodo->DataInicial->AsString());
    FDMFisco->Params()->SetValues("pDataFinal", FMapPeriodo->DataFinal->AsString());
    // Set only when the book has situations to ignore; otherwise the provider's own value is left
    // untouched.
    if (!SituacoesIgnorarFisco().empty())
        FDMFisco->Params()->SetValues("pCDSituacaoIgnorar", SituacoesIgnorarFisco());
    FDMFisco->Executar();
    // Both tables belong to the provider, so the caller receives plain pointers that it must not
    // free. They are fetched after Executar has filled them.
    totais = Nutildb::CDSM(FDMFisco->FindComponent("cdsTotalCFOP"));
    cfops = Nutildb::CDSM(FDMFisco->FindComponent("cdsCFOP"));
}

// Entries ("A") are listed before exits ("B"), an order that books keeping state between the two
// sides rely on. The observations and quadros execute their own providers when their turn comes;
// the postings and summary must already be loaded by PrepararPeriodo.
void TnLivroApuracaoICMS::ImprimirPeriodo() {
    ListarMovimento("A");
    ListarMovimento("B");
    ListarResumo();
    if (FPerfilICMS.ComComplementares) CriarCurComplementares();
    ImprimirObservacao();
    ImprimirSubTributEDifalFCP();
}

void TnLivroApuracaoICMS::FimDePagina() {
    if (!Rep()->SuppressPageEnd) Rep()->SetCSLIsPageEnd(true);
}

// The blocks choose the page heading through FTipoCabecalho: 1 prints the CFOP columns, 2 prints
// band 19 in the graphic model, and 0 prints nothing. A block therefore has to set the kind before
// it causes a page break.
void TnLivroApuracaoICMS::ImprimirCabecalhoColunas() {
    if (FTipoCabecalho == 1) {
        RepPrintSection(9);
    } else if (FTipoCabecalho == 2 && ModeloImpressao() == 1) {
        Rep()->ShapeByName("Linha1D11")->Visible = false;
        RepPrintSection(19);
    }
}

void TnLivroApuracaoICMS::AntesSemMovimentacao() {
    RepParam(Perfil().VariavelTexto, "");
    FTipoCabecalho = 1;
}

// ---- entries and exits by CFOP ----

void TnLivroApuracaoICMS::LimparParametros() {
    for (const char* n : {"pContaCtb", "pCodigoCFOP", "pDescrCFOP", "pValorContabil", "pBaseCalculo", "pValorImposto",
                          "pIsentas", "pOutras"})
        RepParam(n, "");
}

void TnLivroApuracaoICMS::ListarMovimento(const std::string& origem) {
    FTipoCabecalho = 1;
    FiltrarOrigem(cdsDetalhe, origem);
    FimDePagina();
    if (cdsDetalhe->IsEmpty()) {
        ImprimirPeriodoSemMovimentacao(false);
        return;
    }
    ListarCFOPs("Total Geral");
    FecharMovimento();
}

void TnLivroApuracaoICMS::ListarCFOPs(const std::string& totalGeral, const std::function<void()>& antesDaLinha) {
    TField* fCFOP = cdsDetalhe->FieldByName("CodigoCFOP");
    TField* fValores[] = {cdsDetalhe->FieldByName("ValorContabil"), cdsDetalhe->FieldByName("BaseImposto"),
                          cdsDetalhe->FieldByName("ValorImposto"), cdsDetalhe->FieldByName("IsentasImposto"),
                          cdsDetalhe->FieldByName("OutrasImposto")};
    TField* fConta = cdsDetalhe->FieldByName("ContaCtbLivro");
    TField* fDescricao = cdsCFOP->FieldByName("DESCRCFOP");
    TRecTotalICMS grupos[3], geral, linha;
    static const char* const kTotais[3] = {"Total No Estado", "Total Outro Estado", "Total Exterior"};
    // The account comes from the CFOP register or from the postings. Null here means the postings,
    // in which case the last row of a line decides the account printed.
    TField* fContaCFOP = FPerfilICMS.ContaDoCadastroCFOP ? cdsCFOP->FieldByName("ContaCtbLivro") : nullptr;
    FControleBorda = false;
    cdsDetalhe->First();
    while (!cdsDetalhe->Eof()) {
        if (antesDaLinha) antesDaLinha();
        const std::string cfop = fCFOP->AsString();
        TRecTotalICMS row{fValores[0]->AsFloat(), fValores[1]->AsFloat(), fValores[2]->AsFloat(),
                          fValores[3]->AsFloat(), fValores[4]->AsFloat()};
        // The adjustment comes before the sums, so the line, the group and the general total all
        // take the same adjusted amounts.
        AjustarValoresLinha(row);
        const int grupo = GrupoCFOP(cfop);
        if (grupo >= 0) grupos[grupo].Somar(row);
        linha.Somar(row);
        geral.Somar(row);
        if (!fContaCFOP) RepParam("pContaCtb", fConta->AsString());
        // Rows are joined by the first four digits, so 5102 and its subdivision 5102001 make one
        // line.
        const std::string chave = Copy(cfop, 1, 4);
        // The cursor moves ahead to see whether the line ends here. From this point the fields
        // describe the next row, so everything needed of the current one was copied or written
        // before.
        cdsDetalhe->Next();
        const bool fim = cdsDetalhe->Eof();
        const std::string proximo = fim ? "" : fCFOP->AsString();
        if (fim || Copy(proximo, 1, 4) != chave) {
            // A CFOP missing from the register still prints its amounts, with a blank description
            // and, when the account comes from the register, a blank account.
            const bool cadastrado = cdsCFOP->FindKey({StrToIntDef(chave, 0)});
            const std::string descricao = cadastrado ? fDescricao->AsString() : "";
            if (fContaCFOP) {
                // Clears what is left in the parameters before the account is written; doing it
                // afterwards would erase the account.
                LimparParametros();
                const std::string conta = cadastrado ? fContaCFOP->AsString() : "";
                // A registered account of "0" stands for no account and leaves the column blank.
                if (conta != "0") RepParam("pContaCtb", conta);
            }
            ValidarBanda(Nfissfuncoes_u::FormatarCFOP(chave), descricao, linha, 10);
            LimparParametros();
            linha = TRecTotalICMS{};
        }
        // The group goes on while the first digit stays the same. When it changes, or the table
        // ends, the destination total is printed if it has a value, followed by a band 10 with
        // blank parameters as spacing.
        if (!fim && !proximo.empty() && proximo[0] == cfop[0]) continue;
        if (grupo >= 0 && grupos[grupo].TemValor()) ValidarBanda("***", kTotais[grupo], grupos[grupo], 10);
        LimparParametros();
        RepPrintSection(10);
    }
    if (geral.TemValor()) ValidarBanda("***", totalGeral, geral, 10);
}

void TnLivroApuracaoICMS::FecharMovimento() {
    if (Rep()->SuppressPageEnd) return;
    if (ModeloImpressao() == 1) FecharLista();
    else if (ModeloImpressao() == 2) RepPrintSection(15);
}

// Band 11 closes a list here; its text line, the observations' in the text
// model, has nothing to show.
void TnLivroApuracaoICMS::FecharLista() {
    RepParam("pTexto", "");
    RepPrintSection(11);
}

// Tests the room before a line in the graphic model: if band 18 would not fit, the list is closed
// on this page and the page end is set, and the line is then printed after it.
void TnLivroApuracaoICMS::ValidarBanda(const std::string& codigo, const std::string& descricao, const TRecTotalICMS& t,
                                       int banda) {
    if (!Rep()->SuppressPageEnd && ModeloImpressao() == 1 && !Rep()->DelphiCanPrintSection(18)) {
        FecharLista();
        Rep()->SetCSLIsPageEnd(true);
    }
    ImprimirBanda(codigo, descricao, t, banda);
}

void TnLivroApuracaoICMS::ImprimirBanda(const std::string& codigo, const std::string& descricao, const TRecTotalICMS& t,
                                        int banda) {
    FStrLista->Clear();
    // An empty description becomes a blank because an empty text gives a list with no lines, and
    // the loop below would then print neither the code nor the values.
    FStrLista->SetText(descricao.empty() ? " " : descricao);
    // Counted with the line break, as the list holds it.
    if (Length(FStrLista->Text()) > FPerfilICMS.LimiteDescricaoCFOP) Rep()->WrapText(FStrLista.get(), FEtqDescrCFOP, true, true);
    const int n = FStrLista->Count();
    for (int i = 0; i < n; ++i) {
        // Breaks the page inside a long description. When PrimeiraLinhaSemQuebra is true,
        // FControleBorda holds the break back until one entry of the list has been printed
        // completely.
        if (!Rep()->DelphiCanPrintSection(18) && !Rep()->SuppressPageEnd &&
            (!PrimeiraLinhaSemQuebra() || FControleBorda)) {
            RepPrintSection(banda);
            RepEndOfPage(true);
        }
        if (i == 0) RepParam("pCodigoCFOP", codigo);
        RepParam("pDescrCFOP", FStrLista->Strings(i));
        if (i == n - 1) EscreverValores(t);
        RepPrintSection(banda);
        // Clearing after the first band keeps the code and account from repeating on the following
        // ones. The last line's values stay set, so ListarCFOPs clears them after a CFOP line or
        // group total.
        if (i == 0) LimparParametros();
    }
    FControleBorda = true;
}

void TnLivroApuracaoICMS::EscreverValores(const TRecTotalICMS& t) {
    RepParam("pValorContabil", Valor(t.ValorContabil));
    RepParam("pBaseCalculo", Valor(t.BaseCalculo));
    RepParam("pValorImposto", Valor(t.ValorImposto));
    RepParam("pIsentas", Valor(t.Isentas));
    RepParam("pOutras", Valor(t.Outras));
}

// ---- the assessment summary ----

std::string TnLivroApuracaoICMS::RetirarSinais(const std::string& texto) {
    // Only a sign at the very start is removed, and only one: "(=) Débito do imposto" becomes
    // "Débito do imposto". The cut at 3 relies on each sign having three characters.
    for (const char* sinal : {"(=)", "(-)", "(+)"})
        if (texto.rfind(sinal, 0) == 0) return Trim(texto.substr(3));
    return texto;
}

void TnLivroApuracaoICMS::AbrirBlocoResumo(const std::string& titulo, bool debito, bool primeira) {
    // The first block has no predecessor to close, so the separator is printed only from the
    // second one on.
    if (!primeira) RepPrintSection(15);
    RepParam("pTipoResumo", titulo);
    RepParam("pValores", debito ? "VALORES" : "");
    RepPrintSection(13);
    if (debito) RepPrintSection(ModeloImpressao() == 1 ? 22 : 20);
}

// Called before a summary line: if band 14 no longer fits, the block is closed, the page end is
// set and, in the graphic model, band 19 heads the continuation with its line visible. The
// separator has to come before the page end to stay with the block it closes.
void TnLivroApuracaoICMS::TestarQuebraResumo() {
    if (Rep()->SuppressPageEnd || Rep()->DelphiCanPrintSection(14)) return;
    RepPrintSection(15);
    Rep()->SetCSLIsPageEnd(true);
    if (ModeloImpressao() == 1) {
        Rep()->ShapeByName("Linha1D11")->Visible = true;
        RepPrintSection(19);
    }
}

void TnLivroApuracaoICMS::ListarResumoDetalhado() {
    DefinirCabecalho(0);
    TnClientDataSet* resumo = Nutildb::CDS(DMTotalICMS()->FindComponent("cdsDados"));
    // Within an operation code the row with CLASSIF 0 comes ahead of its details, so a heading row
    // is printed before the rows that explain it.
    resumo->SetIndexFieldNames("CODIGOOPERACAOFIS;CLASSIF;SEQUENCIA");
    if (resumo->IsEmpty()) return;
    TField* fCodigo = resumo->FieldByName("CODIGOOPERACAOFIS");
    TField* fDescricao = resumo->FieldByName("DESCROPERACAOFIS");
    TField* fValor = resumo->FieldByName("VALORTOTAL");
    TField* fClassif = resumo->FieldByName("CLASSIF");
    PrepararResumo(resumo);
    RepParam("pTipoMovimento", "");
    FimDePagina();
    bool primeira = true;
    for (resumo->First(); !resumo->Eof(); resumo->Next()) {
        const std::string descricao = RetirarSinais(fDescricao->AsString());
        const std::string valor = Valor(fValor->AsFloat());
        // A row with a CLASSIF is a detail: it gets a hyphen and its amount goes to the auxiliary
        // column. With 12,00 for "(+) Diferencial de alíquota" this prints "- Diferencial de
        // alíquota" and leaves the main value blank.
        if (fClassif->AsInteger() != 0) {
            RepParam("pTexto", "- " + descricao);
            RepParam("pValor", "");
            RepParam("pAuxiliar", valor);
        } else {
            const int codigo = fCodigo->AsInteger();
            // Three codes open a new block; a row with another code and CLASSIF 0 is listed as a
            // plain line of the block already open.
            if (codigo == FPerfilICMS.CodigoDebito) AbrirBlocoResumo("D É B I T O   D O   I M P O S T O", false, primeira);
            else if (codigo == FPerfilICMS.CodigoCredito) AbrirBlocoResumo("C R É D I T O   D O  I M P O S T O", false, primeira);
            else if (codigo == FPerfilICMS.CodigosSaldos.front())
                AbrirBlocoResumo("A P U R A Ç Ã O   D O S   S A L D O S", false, primeira);
            RepParam("pTexto", descricao);
            RepParam("pValor", valor);
            RepParam("pAuxiliar", "");
        }
        primeira = false;
        ImprimirLinhaResumo(resumo);
        DepoisDaLinhaResumo(resumo);
    }
    RepPrintSection(15);
}

void TnLivroApuracaoICMS::ImprimirLinhaResumo(TnClientDataSet*) {
    TestarQuebraResumo();
    RepPrintSection(14);
}

void TnLivroApuracaoICMS::ListarResumo() {
    FTipoCabecalho = 0;
    cdsResumo = Nutildb::CDS(FDMTotalICMS->FindComponent("cdsDados"));
    cdsResumo->SetIndexFieldNames("CODIGOOPERACAOFIS;CLASSIF;SEQUENCIA");
    if (cdsResumo->IsEmpty()) return;
    TField* fCodigo = cdsResumo->FieldByName("CODIGOOPERACAOFIS");
    TField* fDescricao = cdsResumo->FieldByName("DESCROPERACAOFIS");
    TField* fValor = cdsResumo->FieldByName("VALORTOTAL");
    TField* fClassif = cdsResumo->FieldByName("CLASSIF");
    // Of the two balances only the one with a value stays, when one has.
    const int saldoDevedor = FPerfilICMS.CodigosSaldos.at(0), saldoCredor = FPerfilICMS.CodigosSaldos.at(1);
    {
        // The clone has its own index and position, so looking for the other balance does not
        // disturb the loop's place in cdsResumo. It is released at the end of this scope, before
        // the printing loop starts.
        TnClientDataSetPtr saldos = Nutildb::CloneCDS(cdsResumo, true);
        saldos->SetIndexFieldNames("codigooperacaofis");
        for (cdsResumo->First(); !cdsResumo->Eof(); cdsResumo->Next()) {
            const int codigo = fCodigo->AsInteger();
            if ((codigo != saldoDevedor && codigo != saldoCredor) || fValor->AsFloat() <= 0) continue;
            // If the debit balance holds 102,00, the credit balance row is removed, and the
            // reverse. When neither has a positive value nothing is deleted and both are printed.
            if (saldos->FindKey({codigo == saldoDevedor ? saldoCredor : saldoDevedor})) saldos->Delete();
        }
    }
    RepParam("pTipoMovimento", "");
    FimDePagina();
    bool primeira = true;
    for (cdsResumo->First(); !cdsResumo->Eof(); cdsResumo->Next()) {
        const int classif = fClassif->AsInteger();
        const std::string descricao = RetirarSinais(fDescricao->AsString());
        // Rows with CLASSIF 1609 are printed like main rows, with their value in the main column,
        // even when details are off.
        if (classif != 0 && classif != 1609) {
            RepParam("pValor", "");
            RepParam("pAuxiliar", FImpDetalhe ? Valor(fValor->AsFloat()) : "");
            RepParam("pTexto", FImpDetalhe ? "- " + descricao : "");
        } else {
            const int codigo = fCodigo->AsInteger();
            if (codigo == FPerfilICMS.CodigoDebito) AbrirBlocoResumo("D É B I T O   D O   I M P O S T O", true, primeira);
            else if (codigo == FPerfilICMS.CodigoCredito) AbrirBlocoResumo("C R É D I T O   D O  I M P O S T O", false, primeira);
            else if (codigo == saldoDevedor || codigo == saldoCredor)
                AbrirBlocoResumo("A P U R A Ç Ã O   D O S   S A L D O S", false, primeira);
            RepParam("pTexto", descricao);
            RepParam("pValor", Valor(fValor->AsFloat()));
            RepParam("pAuxiliar", "");
        }
        primeira = false;
        TestarQuebraResumo();
        // A detail row leaves both parameters blank when details are off, and this test then keeps
        // it from printing an empty line. RepParam with one argument reads back the value just
        // set.
        if (!RepParam("pAuxiliar").empty() || !RepParam("pTexto").empty()) RepPrintSection(14);
    }
    RepPrintSection(15);
}

// ---- complementary information and observations ----

void TnLivroApuracaoICMS::CriarCurComplementares() {
    const TVariantArray valores = {FCodigoEmpresa, FCodigoEstab, Variant::FromDate(FMapPeriodo->DataInicial->AsDateTime()),
                                   Variant::FromDate(FMapPeriodo->DataFinal->AsDateTime())};
    // The query runs once and is refreshed with new dates for later periods, so the order of the
    // values must match that of the parameters in the statement.
    if (!curInfoCompl) {
        curInfoCompl = Nutildb::ExecutarSQL(
            "select DATALCTOCTR, CODIGOIMPOSTO, ORIGEMDADO, VALORDEBITO, OBSERVDEBITO from DEBITOESTADUAL Where "
            "CodigoEmpresa = :pCodigoEmpresa and CodigoEstab   = :pCodigoEstab and DATALCTOCTR between :pDataIni and "
            ":pDataFim",
            valores);
    } else {
        Nutildb::RefreshSQL(curInfoCompl, valores, true);
    }
    curInfoCompl->SetIndexFieldNames("DATALCTOCTR");
    const bool grafico = ModeloImpressao() == 1;
    auto limpar = [&] {
        for (const char* n : {"pNumero", "pData", "pValor", "pOrigem"}) RepParam(n, "");
    };
    if (curInfoCompl->IsEmpty()) {
        // A period without complementary data still prints its frame: the parameters are blanked
        // first so that the bands come out empty. The two models use different bands for it.
        limpar();
        if (grafico) {
            RepPrintSection(20);
            RepPrintSection(21);
        } else {
            RepPrintSection(21);
            RepPrintSection(22);
            RepPrintSection(15);
        }
        return;
    }
    for (curInfoCompl->First(); !curInfoCompl->Eof(); curInfoCompl->Next()) {
        RepParam("pNumero", curInfoCompl->FieldByName("CODIGOIMPOSTO")->AsString());
        RepParam("pData", curInfoCompl->FieldByName("DATALCTOCTR")->AsString());
        RepParam("pValor", Valor(curInfoCompl->FieldByName("VALORDEBITO")->AsFloat()));
        RepParam("pOrigem", "");
        RepPrintSection(grafico ? 20 : 21);
        RepPrintSection(grafico ? 21 : 22);
        // Blanked after each entry so that its number, date and value do not show up in bands
        // printed later; pValor in particular is shared with the summary and the quadros.
        limpar();
    }
}

void TnLivroApuracaoICMS::ImprimirObservacao() {
    // Pages opened from here on get the heading of the observations. The kind is set even when
    // there are none, and stays until the quadros or the next listing change it.
    FTipoCabecalho = 2;
    FDMObs->Params()->SetValues("pDataInicial", FMapPeriodo->DataInicial->AsString());
    FDMObs->Params()->SetValues("pDataFinal", FMapPeriodo->DataFinal->AsString());
    FDMObs->Executar();
    cdsObs = Nutildb::CDS(FDMObs->FindComponent("nClientDataSet"));
    if (cdsObs->IsEmpty()) return;
    const bool grafico = ModeloImpressao() == 1;
    if (grafico) {
        FEtqObs->Alignment = 0;
        // Hidden because the text runs across the place of the value column. It is shown again
        // after the closing band, and the return for an empty table comes before this point so the
        // line is never left hidden.
        Rep()->ShapeByName("etiLinhaVerticalResumo")->Visible = false;
    }
    RepParam("pTipoResumo", "O B S E R V A Ç Õ E S");
    RepPrintSection(13);
    TField* fTexto = cdsObs->FieldByName("Texto");
    for (cdsObs->First(); !cdsObs->Eof(); cdsObs->Next()) {
        // The text model prints an observation as one band; only the graphic model measures it and
        // wraps it to the width of the label.
        if (!grafico) {
            RepParam("pTexto", fTexto->AsString());
            RepPrintSection(11);
            continue;
        }
        FStrLista->Clear();
        FStrLista->SetText(fTexto->AsString());
        if (Length(FStrLista->Text()) > FPerfilICMS.LimiteObservacao) Rep()->WrapText(FStrLista.get(), FEtqObs, true, true);
        ImprimirLinhasObservacao(*FStrLista);
    }
    if (grafico) {
        RepPrintSection(17);
        Rep()->ShapeByName("etiLinhaVerticalResumo")->Visible = true;
    }
}

// ---- tax substitution and DIFAL/FCP ----

void TnLivroApuracaoICMS::ImprimirSubTributEDifalFCP() {
    // Some books compute the quadros for the printed period, which may be shorter, and others for
    // the whole assessed one. Both providers get the same dates, so their lists of states agree.
    const bool impresso = QuadrosNoPeriodoImpresso();
    const std::string ini = impresso ? DateToStr(PeriodoInicial()) : FMapPeriodo->DataInicial->AsString();
    const std::string fim = impresso ? DateToStr(PeriodoFinal()) : FMapPeriodo->DataFinal->AsString();
    for (TnDMPowerParam* dm : {FDMSubstTrib.get(), FDMDifalFCP.get()}) {
        dm->Params()->SetValues("pDataInicial", ini);
        dm->Params()->SetValues("pDataFinal", fim);
        dm->Executar();
    }
    auto lista = [](TnDMPowerParam* dm) { return dynamic_cast<TStringList*>(dm->GetPropertyObject("ListaUF")); };
    // Merges the states of both providers into a new list owned here. The state given as third
    // argument is the profile's if it has one, otherwise the one the book was run for.
    std::unique_ptr<TStringList> ufs(Nfissfuncoes_u::AgruparListasString(
        lista(FDMSubstTrib.get()), lista(FDMDifalFCP.get()),
        FPerfilICMS.EstadoDosQuadros.empty() ? FEstado : FPerfilICMS.EstadoDosQuadros));
    for (int i = 0; i < ufs->Count(); ++i) {
        const std::string uf = ufs->Strings(i);
        // The heading is switched off before the page break below. With QuadrosFechamentoSeCouber
        // this is left to ImprimirSubstituicaoTributaria, which does it only for a state that has
        // rows.
        if (!FPerfilICMS.QuadrosFechamentoSeCouber) FTipoCabecalho = 0;
        FecharAntesDaUF(FPerfilICMS.BandaFechamentoQuadro, FPerfilICMS.QuadrosFechamentoSeCouber);
        if (ImprimeSubstituicaoTributaria()) ImprimirSubstituicaoTributaria(uf);
        ImprimirApuracaoDIFALFCP(uf);
    }
}

// The page without movement, or a state without quadros, may have ended
// the page already.
void TnLivroApuracaoICMS::FecharAntesDaUF(int banda, bool seCouber) {
    if (!seCouber || Rep()->DelphiCanPrintSection(banda)) ImprimirFechamento(banda);
    FimDePagina();
}

void TnLivroApuracaoICMS::ImprimirFechamento(int banda) {
    // Printing a closing band with no page open would start a sheet holding little more than its
    // header, so the band is skipped when the page has already ended.
    if (Rep()->PaginaAberta()) RepPrintSection(banda);
}

void TnLivroApuracaoICMS::ImprimirSubstituicaoTributaria(const std::string& uf) {
    cdsSubstTrib = Nutildb::CDS(FDMSubstTrib->FindComponent("cdsDados"));
    cdsSubstTrib->SetRange({uf}, {uf});
    if (cdsSubstTrib->IsEmpty()) return;
    if (FPerfilICMS.QuadrosFechamentoSeCouber) FTipoCabecalho = 0;
    ImprimirNomeQuadro(GetNomeQuadroSTOuDIFAL(uf, 13));
    TField* fDescr = cdsSubstTrib->FieldByName("Descr");
    // The amount is taken by position, as the last column, so a provider that adds a column after
    // it would change what is printed.
    TField* fValor = cdsSubstTrib->Fields(cdsSubstTrib->FieldCount() - 1);
    int n = 0;
    for (cdsSubstTrib->First(); !cdsSubstTrib->Eof(); cdsSubstTrib->Next())
        ImprimirLinhaQuadro(FormatFloat("00", ++n) + " - " + fDescr->AsString(), fValor->AsFloat(), 13);
    // The closing band is left out when it no longer fits, rather than starting a new page for it
    // alone.
    TnImpressorBlocos::ImprimirSeCouber(*Rep(), FPerfilICMS.BandaFechamentoQuadro);
}

void TnLivroApuracaoICMS::ImprimirApuracaoDIFALFCP(const std::string& uf) {
    // Periods that start before the new DIFAL/FCP assessment have no such quadro. The test uses
    // the start of the assessed period, not of the printed one.
    if (!Nfissfuncoes_u::EhPeriodoNovaApuracaoDIFALFCP(FMapPeriodo->DataInicial->AsDateTime())) return;
    TnClientDataSet* ds = Nutildb::CDS(FDMDifalFCP->FindComponent("cdsDados"));
    ds->SetRange({uf}, {uf});
    if (ds->IsEmpty()) return;
    ImprimirNomeQuadro(GetNomeQuadroSTOuDIFAL(uf, 77));
    TField* fTipo = ds->FieldByName("TIPOREGISTRO");
    TField* fDescr = ds->FieldByName("DESCR");
    TField* fValor = ds->Fields(ds->FieldCount() - 1);
    int n = 0;
    for (ds->First(); !ds->Eof(); ds->Next()) {
        // Rows of type 1 are skipped before the counter moves, so the printed numbers run 01, 02,
        // 03 without gaps.
        if (fTipo->AsInteger() == 1) continue;
        ImprimirLinhaQuadro(FormatFloat("00", ++n) + " - " + fDescr->AsString(), fValor->AsFloat(), 77);
    }
    TnImpressorBlocos::ImprimirSeCouber(*Rep(), FPerfilICMS.BandaFechamentoQuadro);
}

void TnLivroApuracaoICMS::ImprimirLinhaQuadro(const std::string& texto, double valor, int) {
    RepParam("pTexto", texto);
    RepParam("pValor", Valor(valor));
    // The line is printed plainly when it fits together with the bands that may follow it on the
    // page. Otherwise it becomes the last one here: band 15 closes the quadro, the page end is
    // set, and band 17 is printed after it.
    if (Rep()->SuppressPageEnd || Rep()->DelphiCanPrintSection(std::vector<int>{14, 2, 15, 1})) {
        RepPrintSection(14);
        return;
    }
    RepPrintSection(14);
    RepPrintSection(15);
    Rep()->SetCSLIsPageEnd(true);
    RepPrintSection(17);
}

// Type 13 gives the tax-substitution title and any other value, such as 77, the DIFAL/FCP one. The
// state is compared with the one the book was run for; another state is titled as outside it, with
// its name added when the register has one.
std::string TnLivroApuracaoICMS::GetNomeQuadroSTOuDIFAL(const std::string& uf, int tipo) {
    const std::string quadro = tipo == 13 ? "S U B S T I T U I Ç Ã O   T R I B U T Á R I A" : "D I F A L / F C P";
    if (uf == FEstado) return "I C M S  -  " + quadro + "   N O   E S T A D O";
    std::string titulo = "I C M S  -   " + quadro + "   O U T R O S   E S T A D O S";
    const std::string nome = NomeEstado(uf);
    if (!nome.empty()) titulo += "  -  " + nome;
    return titulo;
}

std::string TnLivroApuracaoICMS::NomeEstado(const std::string& uf) {
    // Opens the cursor if this is the first name asked for; a state that is not found gives an
    // empty name, which the title then omits.
    CriarCurEstado();
    return curEstado->FindKey({uf}) ? curEstado->FieldByName("NOMEESTADO")->AsString() : "";
}

void TnLivroApuracaoICMS::ImprimirNomeQuadro(const std::string& titulo) {
    RepParam("pTipoResumo", titulo);
    RepPrintSection(BandaNomeQuadro());
}

void TnLivroApuracaoICMS::CriarCurEstado() {
    // The register is read once and the cursor reused for the names that follow, until the pass
    // that owns it ends.
    if (curEstado) return;
    curEstado = Nutildb::ExecutarSQL("select SIGLAESTADO ,NOMEESTADO from ESTADO where ESTADOBRASIL = '1' order by SIGLAESTADO ");
    // FindKey in NomeEstado searches by this index, so it has to be set as soon as the cursor is
    // opened.
    curEstado->SetIndexFieldNames("SIGLAESTADO");
}
