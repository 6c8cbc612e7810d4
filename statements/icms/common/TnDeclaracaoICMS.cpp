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
    FDataInicial = StrToDateDef(RepParam("pDataInicial"), 0);
    FDataFinal = EndOfTheMonth(FDataInicial);
    FOmitirVlrZerado = StrToIntDef(RepParam("pOmitirValorZerado"), 0) == 1;
    FQuebra = StrToIntDef(RepParam("pQuebra"), 0);
    FImpressaoIndividual = StrToIntDef(RepParam("pImpressaoIndividual"), 0) == 1;
}

void TnDeclaracaoICMS::EscreverDataFinal() { GetParams()->SetValues("pDataFinal", DateToStr(FDataFinal)); }

TnDeclaracaoICMS::TArgsCabecalho TnDeclaracaoICMS::ArgumentosCabecalho() const {
    TArgsCabecalho a;
    a.individual = FImpressaoIndividual;
    return a;
}

std::unique_ptr<TnDMPowerParam> TnDeclaracaoICMS::CriarProvedor() {
    return Nutilform::CriarDMNovoComo<TnDMPowerParam>(ClasseProvedor());
}

void TnDeclaracaoICMS::CarregarDM() {
    if (!DataProvedorUmaVez()) FDM->Params()->Param("pDataInicial")->SetValue(DateToStr(FDataInicial));
    FDM->Params()->Param("pCodigoEmpresa")->SetValue(IntToStr(FCodigoEmpresa));
    FDM->Params()->Param("pCodigoEstab")->SetValue(IntToStr(FCodigoEstab));
    MaisParametros();
    FDM->Executar();
}

void TnDeclaracaoICMS::DepoisCabecalho() {
    if (FDetalheTitulo > 0) RepPrintSection(FDetalheTitulo);
}

void TnDeclaracaoICMS::DepoisEstabelecimento(bool haMais) {
    if (FQuebra == 1 && haMais) Rep()->SetCSLIsPageEnd(true);
}

void TnDeclaracaoICMS::DoAfterSection(TObject* Sender, int Section) {
    if (Section != 1) return;
    FCabecalho->ImpressaoCabecalho(Sender);
    DepoisCabecalho();
}

void TnDeclaracaoICMS::ImprimirInterno() {
    TnClientDataSet* estab = CdsEstab();
    if (TestarCursorVazio() && estab->IsEmpty()) return;
    LerParametros();
    EscreverDataFinal();
    // Positions taken once; a cursor without rows may lack the fields.
    const bool vazio = estab->IsEmpty();
    TField* fEstab = vazio ? nullptr : estab->FieldByName("CODIGOESTAB");
    TField* fEmpresa = vazio ? nullptr : estab->FieldByName("CODIGOEMPRESA");
    TField* fInscr = vazio ? nullptr : estab->FieldByName("INSCRESTAD");

    auto fim = AoSair([this] { Liberar(); });
    Ligar(Rep()->AfterSection, &TnDeclaracaoICMS::DoAfterSection);
    const TArgsCabecalho a = ArgumentosCabecalho();
    FCabecalho = std::make_unique<TnCabecalhoRelatorio>(Rep(), a.b1, a.b2, a.individual, a.b4, a.b5, TVariantArray{8, 8},
                                                        a.bandaColunas, a.i2, a.i3, Trim(RepParam("pCodigoEstab")), "",
                                                        a.flag);
    FDM = CriarProvedor();
    if (DataProvedorUmaVez()) FDM->Params()->Param("pDataInicial")->SetAsDate(FDataInicial);

    FDetalheTitulo = 0;
    int contador = 0;
    const int total = estab->RecordCount();
    estab->First();
    int anterior = estab->Eof() ? 0 : fEstab->AsInteger();
    const bool primeiro = ProvedorPrimeiro();
    while (!estab->Eof()) {
        if (primeiro) Rep()->CSLShowProgress(++contador, total);
        FCodigoEstab = fEstab->AsInteger();
        FCodigoEmpresa = fEmpresa->AsInteger();
        if (primeiro) {
            CarregarDM();
            if (!ImprimeEstabelecimento()) {
                estab->Next();
                continue;
            }
            PegarDataSets();
        }
        FCabecalho->Executar(FCodigoEmpresa);
        AntesEstabelecimento(anterior);
        if (EscreverInscricaoEstadual())
            GetParams()->SetValues("pInscrEstadual",
                                   "Inscrição Estadual: " + Vexfuncoes_u::FormatarInscricaoEstadual(fInscr->AsString()));
        if (!primeiro) {
            CarregarDM();
            PegarDataSets();
        }
        ImprimirBlocos();
        if (!primeiro) Rep()->CSLShowProgress(++contador, total);
        anterior = FCodigoEstab;
        estab->Next();
        DepoisEstabelecimento(!estab->Eof());
    }
}

void TnDeclaracaoICMS::Liberar() {
    LiberarProprios();
    Desligar(Rep()->AfterSection);
    FCabecalho.reset();
    for (TnClientDataSet** m : FBuscados) {
        if (LiberarDataSetsNoFim() && *m && FDM) delete *m;  // its provider lets go of it
        *m = nullptr;
    }
    FBuscados.clear();
    FDM.reset();
}

TnClientDataSet* TnDeclaracaoICMS::Buscar(const std::string& componente, TnClientDataSet*& membro) {
    membro = FDM->Tabela(componente);
    if (std::find(FBuscados.begin(), FBuscados.end(), &membro) == FBuscados.end()) FBuscados.push_back(&membro);
    return membro;
}

void TnDeclaracaoICMS::IniciarBlocoNaPagina(const std::vector<int>& pares) {
    if (!Rep()->SuppressPageEnd && !Rep()->DelphiCanPrintSection(pares)) Rep()->SetCSLIsPageEnd(true);
}

void TnDeclaracaoICMS::ImprimirTitulo(int banda, const std::string& variavel, const std::string& texto) {
    FDetalheTitulo = 0;
    RepParam(variavel, texto);
    RepPrintSection(banda);
}

void TnDeclaracaoICMS::ImprimirColunas(int banda) {
    // Columns that open a page stand under its header once, after no others.
    FDetalheTitulo = 0;
    RepPrintSection(banda);
    FDetalheTitulo = banda;
}

void TnDeclaracaoICMS::ImprimirSeCouber(int banda) {
    if (Rep()->DelphiCanPrintSection(banda)) RepPrintSection(banda);
}

bool TnDeclaracaoICMS::Omitir(std::initializer_list<double> valores) const {
    return FOmitirVlrZerado && std::all_of(valores.begin(), valores.end(), [](double v) { return v == 0; });
}

void TnDeclaracaoICMS::EstiloBanda(int banda, bool negrito) {
    for (TnpqObjeto* o : Rep()->ObjetosDaBanda(banda))
        if (auto* l = dynamic_cast<TnpqLabel*>(o)) l->Font.Bold = negrito;
}

void TnDeclaracaoICMS::EstiloLabels(std::initializer_list<const char*> labels, bool negrito) {
    for (const char* l : labels) Rep()->LabelByName(l)->Font.Bold = negrito;
}

std::string TnDeclaracaoICMS::Valor(double v) { return FormatFloat("#,##0.00", v); }
std::string TnDeclaracaoICMS::Data(TDateTime d) { return FormatDateTime("dd/mm/yyyy", d); }

TnDeclaracaoICMS::TFiltro::~TFiltro() {
    if (!FDs) return;
    FDs->SetFiltered(false);
    FDs->SetFilter("");
}

TnDeclaracaoICMS::TFiltro TnDeclaracaoICMS::Filtrar(TnClientDataSet* ds, const std::string& texto) {
    TFiltro f(ds);
    ds->SetFilter(texto);
    ds->SetFiltered(true);
    return f;
}

std::string TnDeclaracaoICMS::FiltroIgual(const std::string& campo, const Variant& valor) {
    return campo + " = " + Nutil::ValorParaFiltro(valor);
}
