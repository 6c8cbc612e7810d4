#include "TnDeclaracaoICMS.h"

#include <algorithm>

#include "AoSair.h"
#include "Nfissfuncoes_u.h"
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
    DefinirMes(ParamData("pDataInicial"));
    FOmitirVlrZerado = ParamInteiro("pOmitirValorZerado", 0) == 1;
    FQuebra = ParamInteiro("pQuebra", 0);
    FImpressaoIndividual = ParamInteiro("pImpressaoIndividual", 0) == 1;
}

void TnDeclaracaoICMS::EscreverDataFinal() { GetParams()->SetValues("pDataFinal", DateToStr(FDataFinal)); }

TnDeclaracaoICMS::TArgsCabecalho TnDeclaracaoICMS::ArgumentosCabecalho() const {
    TArgsCabecalho a;
    a.individual = FImpressaoIndividual;
    return a;
}

std::unique_ptr<TnDMPowerParam> TnDeclaracaoICMS::CriarProvedor() {
    if (ClasseProvedor().empty()) return nullptr;
    return Nutilform::CriarDMNovoComo<TnDMPowerParam>(ClasseProvedor());
}

void TnDeclaracaoICMS::CarregarDM() {
    if (!FDM) return;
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
    if (FDM && DataProvedorUmaVez()) FDM->Params()->Param("pDataInicial")->SetAsDate(FDataInicial);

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

TnClientDataSet* TnDeclaracaoICMS::Buscar(const std::string& componente, TnClientDataSet*& membro, TnDMPowerParam* dm) {
    membro = (dm ? dm : FDM.get())->Tabela(componente);
    if (std::find(FBuscados.begin(), FBuscados.end(), &membro) == FBuscados.end()) FBuscados.push_back(&membro);
    return membro;
}

void TnDeclaracaoICMS::TrocarProvedor(std::unique_ptr<TnDMPowerParam> dm) {
    for (TnClientDataSet** m : FBuscados) *m = nullptr;
    FDM = std::move(dm);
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

void TnDeclaracaoICMS::DefinirPeriodo(TDateTime inicio, TDateTime fim) {
    FDataInicial = inicio;
    FDataFinal = fim;
}

void TnDeclaracaoICMS::DefinirMes(TDateTime dia) { DefinirPeriodo(dia, EndOfTheMonth(dia)); }

int TnDeclaracaoICMS::Meses() const {
    const int n = (YearOf(FDataFinal) - YearOf(FDataInicial)) * 12 + MonthOf(FDataFinal) - MonthOf(FDataInicial) + 1;
    return std::max(n, 1);
}

void TnDeclaracaoICMS::ImprimirPeriodo() {
    FMesAtual = 0;
    if (ModoPeriodo() != TModoPeriodo::FichaPorMes) {
        ImprimirBlocos();
        DepoisPeriodo();
        return;
    }
    const int n = Fichas();
    for (int mes = 0; mes < n; ++mes) {
        FMesAtual = mes;
        if (mes > 0 && !Rep()->SuppressPageEnd) RepEndOfPage(true);
        ImprimirBlocos();
    }
    // What follows the sheets stands on the last one.
    DepoisPeriodo();
    FMesAtual = 0;
}

std::string TnDeclaracaoICMS::Formatar(TField* f, TFormato formato) {
    switch (formato) {
        case TFormato::Valor:
            return Valor(f->AsFloat());
        case TFormato::Data:
            return Data(f->AsDateTime());
        case TFormato::DataOuVazia:
            return f->IsNull() ? std::string() : Data(f->AsDateTime());
        case TFormato::CFOP:
            return Nfissfuncoes_u::FormatarCFOP(f->AsString());
        case TFormato::Quantidade:
            return FormatFloat("#,##0.000", f->AsFloat());
        case TFormato::Contagem:
            return FormatFloat("#,##0", f->AsFloat());
        case TFormato::Texto:
            break;
    }
    return f->AsString();
}

bool TnDeclaracaoICMS::Omitida(const TBloco& b) const {
    if (!FOmitirVlrZerado) return false;
    if (b.Zerada) return b.Zerada();
    if (b.Zeros.empty()) return false;
    return std::all_of(b.Zeros.begin(), b.Zeros.end(),
                       [&b](const std::string& c) { return b.Dados->FieldByName(c)->AsFloat() == 0; });
}

void TnDeclaracaoICMS::ImprimirBloco(const TBloco& b) {
    TnClientDataSet* ds = b.Dados;
    if (!ds || ds->IsEmpty()) return;
    if (b.RepetirColunas) FDetalheTitulo = 0;
    const auto abrir = [this, &b] {
        if (!b.Ajuste.Abertura.empty() && !(b.Ajuste.Supressao && Rep()->SuppressPageEnd) &&
            !Rep()->DelphiCanPrintSection(b.Ajuste.Abertura))
            Rep()->SetCSLIsPageEnd(true);
        if (b.Abertura) {
            b.Abertura();
            return;
        }
        if (!b.VarTitulo.empty()) RepParam(b.VarTitulo, b.Titulo);
        for (int banda : b.BandasTitulo) RepPrintSection(banda);
        if (!b.BandaColunas) return;
        if (b.RepetirColunas)
            ImprimirColunas(b.BandaColunas);
        else
            RepPrintSection(b.BandaColunas);
    };
    TTituloAdiado abertura(abrir);
    if (!b.Adiada) abertura.Garantir();
    std::optional<TFiltro> filtro;
    if (!b.Filtro.empty()) filtro.emplace(Filtrar(ds, b.Filtro));
    std::vector<TField*> soma;
    for (const std::string& c : b.Soma) soma.push_back(ds->FieldByName(c));
    std::vector<double> somas(soma.size(), 0.0);
    for (ds->First(); !ds->Eof(); ds->Next()) {
        if (b.AntesLinha) b.AntesLinha();
        if (Omitida(b)) continue;
        abertura.Garantir();
        for (const TColuna& c : b.Colunas) RepParam(c.Variavel, Formatar(ds->FieldByName(c.Campo), c.Formato));
        const int banda = b.Linha ? b.Linha() : b.BandaLinha;
        if (b.Ajuste.Linha && !(b.Ajuste.DesdeSegunda && ds->RecNo() <= 1) &&
            !Rep()->DelphiCanPrintSection({b.Ajuste.Linha, b.Ajuste.Vezes})) {
            RepEndOfPage(true);
            if (b.Repetir)
                b.Repetir();
            else
                abrir();
        }
        for (std::size_t i = 0; i < soma.size(); ++i) somas[i] += soma[i]->AsFloat();
        if (!banda) continue;
        if (b.Meses.Primeira >= 0)
            ImprimirMeses(ds, b.Meses, RepParam(b.Meses.Prefixo + "Texto"), banda);
        else
            RepPrintSection(banda);
    }
    if (b.RepetirColunas) FDetalheTitulo = 0;
    if (!abertura.Impresso()) return;  // a deferred block that printed no line
    if (b.Total) b.Total(somas);
    if (b.BandaFim) RepPrintSection(b.BandaFim);
    if (!b.VarEspaco.empty()) RepParam(b.VarEspaco, "");
    if (b.BandaEspaco) ImprimirSeCouber(b.BandaEspaco);
}

void TnDeclaracaoICMS::ImprimirMeses(TnClientDataSet* ds, const TMeses& m, const std::string& texto, int banda) {
    const std::string vTexto = m.Numeradas ? m.Prefixo + "1" : m.Prefixo + "Texto";
    auto vValor = [&m](int slot) { return m.Numeradas ? m.Prefixo + IntToStr(slot + 1) : m.Prefixo + "Valor" + IntToStr(slot); };
    auto escrever = [&](int slot, int coluna) {
        TField* f = ds->Fields(coluna);
        RepParam(vValor(slot), m.Legendas ? f->DisplayLabel() : Valor(f->AsFloat()));
    };
    RepParam(vTexto, texto);
    if (ModoPeriodo() == TModoPeriodo::FichaPorMes) {
        if (m.Primeira + FMesAtual < ds->FieldCount()) escrever(m.Ficha, m.Primeira + FMesAtual);
        RepPrintSection(banda);
        return;
    }
    std::vector<int> colunas = m.Colunas;
    if (colunas.empty())
        for (int c = m.Primeira; c < ds->FieldCount(); ++c) colunas.push_back(c);
    int slot = m.PrimeiroSlot;
    for (int c : colunas) {
        if (slot > m.PorLinha) {
            RepPrintSection(banda);
            RepParam(vTexto, "");
            for (int i = 1; i <= m.PorLinha; ++i) RepParam(vValor(i), "");
            slot = 1;
        }
        escrever(slot++, c);
    }
    RepPrintSection(banda);
}

std::unique_ptr<TnClientDataSet> TnDeclaracaoICMS::CriarPares(const TLadoPar& esquerda, const TLadoPar& direita,
                                                              const std::string& indice) {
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
