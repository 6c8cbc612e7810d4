/*
 * Runs a statement over the cursor of establishments: parameters, page header and provider are set
 * up once, then each establishment is loaded and printed. ImprimirInterno drives this and calls
 * the hooks in a fixed order, with the current company, establishment and period kept in members
 * they share. ProvedorPrimeiro decides whether the data is loaded before the header, which lets an
 * establishment be skipped, or after it. Liberar takes the run's objects down again.
 */
#include "TnDeclaracaoICMS.h"

#include <algorithm>

#include "AoSair.h"
#include "Nutil.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnpqObjetos.h"
#include "Vexfuncoes_u.h"

using namespace rtl;

void TnDeclaracaoICMS::DoParamChange(TObject*, TnpqParamItem*) {}
void TnDeclaracaoICMS::DoParamEnter(TObject*, TnpqParamItem*) {}
void TnDeclaracaoICMS::DoParamExit(TObject*, TnpqParamItem*) {}

void TnDeclaracaoICMS::LerParametros() {
    // The variables are blanked first so that nothing from an earlier run shows; the record is
    // bound before LerOpcoes, whose overrides may then use its items.
    for (const std::string& v : VariaveisEmBranco()) GetParams()->SetValues(v, "");
    FRegistro = CriarRegistro();
    if (FRegistro) ParamMapper().MapearParams(GetParams(), FRegistro.get());
    LerOpcoes();
}

void TnDeclaracaoICMS::LerOpcoes() {
    // Only the start date is read: the period runs from that day, not from the first of its month,
    // to the month's end.
    DefinirMes(ParamData("pDataInicial"));
    FBlocos.DefinirOmitirZerados(ParamInteiro("pOmitirValorZerado", 0) == 1);
    FQuebra = ParamInteiro("pQuebra", 0);
    FImpressaoIndividual = ParamInteiro("pImpressaoIndividual", 0) == 1;
}

void TnDeclaracaoICMS::EscreverDataFinal() {
    // Needs the period LerParametros has set; DateToStr leaves out the time of day that
    // EndOfTheMonth gives.
    if (EscreveDataFinal()) GetParams()->SetValues("pDataFinal", DateToStr(FDataFinal));
}

TnpqParamItem* TnDeclaracaoICMS::ItemRegistro(const std::string& nome) const {
    // Gives nullptr for a statement without a record or a name the record lacks, so callers must
    // test it. Names match without regard to case.
    if (!FRegistro) return nullptr;
    for (const auto& p : FRegistro->Params())
        if (SameText(p.Nome, nome)) return *p.Membro;
    return nullptr;
}

TnDeclaracaoICMS::TArgsCabecalho TnDeclaracaoICMS::ArgumentosCabecalho() const {
    TArgsCabecalho a;
    a.Individual = FImpressaoIndividual;
    return a;
}

std::unique_ptr<TnDMPowerParam> TnDeclaracaoICMS::CriarProvedor() {
    if (ClasseProvedor().empty()) return nullptr;
    auto dm = Nutilform::CriarDMNovoComo<TnDMPowerParam>(ClasseProvedor());
    // With UmaVez the date is set here for the whole run; with CadaExecucao CarregarDM sets it
    // before each execution. PrepararProvedor comes afterwards and can still change it.
    if (DataProvedor() == TnDataProvedor::UmaVez) dm->Params()->Param("pDataInicial")->SetAsDate(FDataInicial);
    PrepararProvedor(*dm);
    return dm;
}

void TnDeclaracaoICMS::CarregarDM() {
    AntesProvedor();
    TnDMPowerParam* dm = Provedor();
    if (!dm) return;
    if (DataProvedor() == TnDataProvedor::CadaExecucao)
        dm->Params()->Param("pDataInicial")->SetValue(DateToStr(FDataInicial));
    dm->Params()->Param("pCodigoEmpresa")->SetValue(IntToStr(FCodigoEmpresa));
    dm->Params()->Param("pCodigoEstab")->SetValue(IntToStr(FCodigoEstab));
    // Runs after the common parameters and before Executar, so a statement can add to them or
    // replace them for this establishment.
    MaisParametros();
    dm->Executar();
}

void TnDeclaracaoICMS::DepoisCabecalho() { FBlocos.ImprimirDetalheTitulo(); }

void TnDeclaracaoICMS::DepoisEstabelecimento(bool haMais) {
    if (FQuebra == 1 && haMais) Rep()->SetCSLIsPageEnd(true);
}

void TnDeclaracaoICMS::DoAfterSection(TObject* Sender, int Section) {
    // Band 1 is the page header. Its contents are printed first and the block's column titles
    // after it, so a block that runs over a page gets its titles again.
    if (Section != 1) return;
    FCabecalho->ImpressaoCabecalho(Sender);
    DepoisCabecalho();
}

void TnDeclaracaoICMS::ImprimirInterno() {
    TnClientDataSet* estab = CdsEstab();
    if (TestarCursorVazio() && estab->IsEmpty()) return;
    // Set before anything is created, so Liberar also runs when a later step throws. The return
    // above it comes before there is anything to release.
    auto fim = AoSair([this] { Liberar(); });
    LerParametros();
    EscreverDataFinal();
    DepoisParametros();
    // Positions taken once; a cursor without rows may lack the fields.
    const bool vazio = estab->IsEmpty();
    // With no rows these stay null; that is harmless because the loop, the only other place that
    // uses them, is not entered.
    TField* fEstab = vazio ? nullptr : estab->FieldByName("CODIGOESTAB");
    TField* fEmpresa = vazio ? nullptr : estab->FieldByName("CODIGOEMPRESA");
    TField* fInscr = vazio ? nullptr : estab->FieldByName("INSCRESTAD");

    // The handler uses FCabecalho, so the header must exist before the first band is printed.
    Ligar(Rep()->AfterSection, &TnDeclaracaoICMS::DoAfterSection);
    const TArgsCabecalho a = ArgumentosCabecalho();
    FCabecalho = std::make_unique<TnCabecalhoRelatorio>(
        Rep(), TnOpcoesCabecalho{.Opcao1 = a.Opcao1, .Opcao2 = a.Opcao2, .Individual = a.Individual,
                                 .Opcao4 = a.Opcao4, .Opcao5 = a.Opcao5, .Bandas = {8, 8},
                                 .BandaColunas = a.BandaColunas, .Numero2 = a.Numero2, .Numero3 = a.Numero3,
                                 .Estabelecimentos = Trim(RepParam("pCodigoEstab")), .OpcaoFinal = a.OpcaoFinal});
    FDM = CriarProvedor();

    FBlocos.DefinirDetalheTitulo(0);
    int contador = 0;
    const int total = estab->RecordCount();
    estab->First();
    // For the first establishment the previous one is itself, so AntesEstabelecimento sees no
    // change.
    int anterior = estab->Eof() ? 0 : fEstab->AsInteger();
    const bool primeiro = ProvedorPrimeiro();
    while (!estab->Eof()) {
        if (primeiro) Rep()->CSLShowProgress(++contador, total);
        FCodigoEstab = fEstab->AsInteger();
        FCodigoEmpresa = fEmpresa->AsInteger();
        if (primeiro) {
            CarregarDM();
            // A skipped establishment prints no header, leaves anterior as it was and gets no
            // DepoisEstabelecimento; its progress step is already counted.
            if (!ImprimeEstabelecimento()) {
                estab->Next();
                continue;
            }
            PegarDataSets();
        }
        if (CabecalhoDoEstabelecimento()) FCabecalho->SetCodigoEstab(IntToStr(FCodigoEstab));
        FCabecalho->Executar(FCodigoEmpresa);
        AntesEstabelecimento(anterior);
        if (EscreverInscricaoEstadual())
            GetParams()->SetValues("pInscrEstadual",
                                   "Inscrição Estadual: " + Vexfuncoes_u::FormatarInscricaoEstadual(fInscr->AsString()));
        if (!primeiro) {
            CarregarDM();
            PegarDataSets();
        }
        ImprimirPeriodo();
        if (!primeiro) Rep()->CSLShowProgress(++contador, total);
        anterior = FCodigoEstab;
        // The cursor moves before the hook so that the hook learns whether more follow and can
        // read the next row; FCodigoEstab and FCodigoEmpresa still name the printed one.
        estab->Next();
        DepoisEstabelecimento(!estab->Eof());
    }
}

void TnDeclaracaoICMS::Liberar() {
    // The order matters: the statement's own things go while provider and datasets still exist,
    // and the event is detached before the header it uses is destroyed. The fetched datasets are
    // dealt with before their provider goes.
    LiberarProprios();
    FPassada.Encerrar();
    Desligar(Rep()->AfterSection);
    FCabecalho.reset();
    for (TnClientDataSet** m : FBuscados) {
        if (LiberarDataSetsNoFim() && *m && FDM) delete *m;  // its provider lets go of it
        *m = nullptr;
    }
    FBuscados.clear();
    FDM.reset();
    FRegistro.reset();
}

TnClientDataSet* TnDeclaracaoICMS::Buscar(const std::string& componente, TnClientDataSet*& membro, TnDMPowerParam* dm) {
    membro = (dm ? dm : FDM.get())->Tabela(componente);
    // Keeps the member's address, not the dataset, so that Liberar and TrocarProvedor can null it;
    // the member must stay in place until then. A member fetched again for each establishment is
    // listed once.
    if (std::find(FBuscados.begin(), FBuscados.end(), &membro) == FBuscados.end()) FBuscados.push_back(&membro);
    return membro;
}

void TnDeclaracaoICMS::TrocarProvedor(std::unique_ptr<TnDMPowerParam> dm) {
    // The old provider goes with the assignment below, so the pointers fetched from it are cleared
    // first. The members stay listed and have to be fetched again from the new provider.
    for (TnClientDataSet** m : FBuscados) *m = nullptr;
    FDM = std::move(dm);
}

void TnDeclaracaoICMS::EstiloBanda(int banda, bool negrito) {
    // Objects of the band that are not labels keep their style. The change lasts until it is set
    // back.
    for (TnpqObjeto* o : Rep()->ObjetosDaBanda(banda))
        if (auto* l = dynamic_cast<TnpqLabel*>(o)) l->Font.Bold = negrito;
}

void TnDeclaracaoICMS::EstiloLabels(std::initializer_list<const char*> labels, bool negrito) {
    for (const char* l : labels) Rep()->LabelByName(l)->Font.Bold = negrito;
}

std::string TnDeclaracaoICMS::FiltroIgual(const std::string& campo, const Variant& valor) {
    return campo + " = " + Nutil::ValorParaFiltro(valor);
}

void TnDeclaracaoICMS::DefinirPeriodo(TDateTime inicio, TDateTime fim) {
    FDataInicial = inicio;
    FDataFinal = fim;
}

void TnDeclaracaoICMS::DefinirMes(TDateTime dia) { DefinirPeriodo(dia, EndOfTheMonth(dia)); }

int TnDeclaracaoICMS::Meses() const {
    // Counts both end months: November 2024 to February 2025 gives 12 + 2 - 11 + 1 = 4. A period
    // that ends before it starts still gives 1.
    const int n = (YearOf(FDataFinal) - YearOf(FDataInicial)) * 12 + MonthOf(FDataFinal) - MonthOf(FDataInicial) + 1;
    return std::max(n, 1);
}

void TnDeclaracaoICMS::ImprimirPeriodo() {
    // Fichas is asked only when the mode prints a form per month; the other modes pass 1.
    FBlocos.ImprimirPeriodo(ModoPeriodo(), ModoPeriodo() == TnModoPeriodo::FichaPorMes ? Fichas() : 1,
                            [this] { ImprimirBlocos(); }, [this] { DepoisPeriodo(); });
}

std::unique_ptr<TnClientDataSet> TnDeclaracaoICMS::CriarPares(const TLadoPar& esquerda, const TLadoPar& direita,
                                                              const std::string& indice) {
    // One row holds a line of each side, so the two sides need different field names. The caller
    // owns the dataset.
    auto pares = std::make_unique<TnClientDataSet>();
    TFieldDefs& d = pares->FieldDefs();
    d.Add(esquerda.Seq, TFieldType::ftInteger);
    d.Add("Ordem", TFieldType::ftInteger);
    d.Add(esquerda.Descr, TFieldType::ftString, 100);
    d.Add(esquerda.Valor, TFieldType::ftFMTBcd, 14);
    d.Add(direita.Seq, TFieldType::ftInteger);
    d.Add(direita.Descr, TFieldType::ftString, 100);
    d.Add(direita.Valor, TFieldType::ftFMTBcd, 14);
    pares->CreateDataSet();
    pares->SetIndexFieldNames(indice);
    return pares;
}

void TnDeclaracaoICMS::JuntarLista(TnClientDataSet& pares, TnClientDataSet* lista, const TLadoPar& lado) {
    int linha = 0;
    for (lista->First(); !lista->Eof(); lista->Next()) {
        ++linha;
        // FindKey searches the current index, which must therefore start with Ordem. If the first
        // list has 3 lines and the second 5, rows 1 to 3 are completed and rows 4 and 5 are added
        // with the first side left empty.
        if (pares.FindKey({linha})) {
            pares.Edit();
        } else {
            pares.Append();
            pares.FieldByName("Ordem")->SetAsInteger(linha);
        }
        pares.FieldByName(lado.Seq)->SetValue(lista->FieldByName("Seq")->Value());
        pares.FieldByName(lado.Descr)->SetValue(lista->FieldByName("Descr")->Value());
        pares.FieldByName(lado.Valor)->SetValue(lista->FieldByName("Valor")->Value());
        pares.Post();
    }
    // The lines stand in their order again.
    const std::string indice = pares.IndexFieldNames();
    pares.SetIndexFieldNames(indice);
}
