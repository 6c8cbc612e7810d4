// The ICMS of the month of an establishment of MA, BA, GO, DF, ES or MS (the
// state the run started on): the state provider's tables as
// description/value blocks, the ICMS to pay of ES and BA in their own
// layouts, GO monthly or its three ten-day periods added up by operation
// code, MS's rate differential and tax to pay.
#include "frMonthlyClosingMap.h"

#include <utility>

#include "AoSair.h"
#include "DateUtils.h"
#include "Nutilicmsgo.h"
#include "SysUtils.h"
#include "Vexfuncoes_u.h"

using namespace rtl;

namespace {

constexpr int kBandaQuatroColunas = 29;
constexpr int kBandaCabecalhoTres = 38;
constexpr int kBandaTresColunas = 39;
constexpr int kBandaCabecalhoDifAliq = 42;
constexpr int kBandaLinhaDifAliq = 43;

// GO's three blocks, in their order: the provider's table and its caption.
const std::pair<const char*, const char*> kQuadrosGO[] = {
    {"cdsApuracao", "Apuração ICMS Normal"},
    {"cdsCreditos", "Controle Créditos Fiscais"},
    {"cdsSubTributaria", "Apuração ICMS Substituição Tributária"},
};

}  // namespace

// The blocks come out in list order with the standard form. A table without rows leaves no trace,
// neither caption nor separator.
void TfrMonthlyClosingMap::ImprimirQuadrosProvedor(
    Nfederal::TnProvedor& provedor, std::initializer_list<std::pair<const char*, const char*>> quadros) {
    for (const auto& [tabela, legenda] : quadros) ImprimirQuadroEstadual(&provedor.Tabela(tabela), legenda);
}

// False means the provider was not run for this establishment, so the caller must return before it
// reads the provider's tables. With detalhe false the column header is left as it was.
bool TfrMonthlyClosingMap::ExecutarICMSEstado(const char* estado, Nfederal::TnProvedor& provedor, bool detalhe) {
    if (FSiglaEstado != estado || ICMSNaoApurado()) return false;
    if (detalhe) DefinirDetalheCabecalho(kBandaDescricao);
    ExecutarProvedorEstadual(provedor, "");
    return true;
}

void TfrMonthlyClosingMap::ImprimirICMSMA() {
    if (!ExecutarICMSEstado("MA", FDMICMSMA, true)) return;
    ImprimirQuadrosProvedor(FDMICMSMA,
                            {{"cdsApuracao", "Apuração do Imposto"}, {"cdsRecolhimento", "Recolhimento no Período"}});
}

void TfrMonthlyClosingMap::ImprimirICMSBA() {
    if (!ExecutarICMSEstado("BA", FDMICMSBA, true)) return;
    ImprimirQuadrosProvedor(FDMICMSBA, {{"cdsQuadro14", "Apuração do Imposto"}});
    // The provider's run above also filled this table; it is printed last and in its own layout
    // because it has more columns than a description and a value.
    ImprimirDebitosEstaduaisBA(FDMICMSBA.Tabela("cdsICMSRecolher"));
}

void TfrMonthlyClosingMap::ImprimirICMSDF() {
    // The column header stays the one of the section printed before.
    if (!ExecutarICMSEstado("DF", FDMICMSDF, false)) return;
    ImprimirQuadrosProvedor(FDMICMSDF,
                            {{"cdsApuracao", "Apuração do Imposto"}, {"cdsObrigacao", "Obrigações a Recolher"}});
}

void TfrMonthlyClosingMap::ImprimirICMSES() {
    if (!ExecutarICMSEstado("ES", FDMICMSES, true)) return;
    ImprimirQuadrosProvedor(FDMICMSES, {{"cdsApuracao", "Apuração"},
                                        {"cdsRecolhimento", "Recolhimento"},
                                        {"cdsOutrosCreditos", "Outros Créditos"},
                                        {"cdsCreditosAcumulados", "Créditos Acumulados"},
                                        {"cdsOutrosDebitos", "Outros Débitos"}});
    ImprimirDebitosEstaduaisES(FDMICMSES.Tabela("cdsICMSRecolher"));
}

// The part ES and BA share: the layout supplies the band, the captions, the columns and the
// variable that takes the tax code joined to its variation. The lambdas keep a reference to the
// layout, which the callers build as a temporary; it lives until the call ends, and the block is
// printed within it.
void TfrMonthlyClosingMap::ImprimirLayoutDebitosESBA(TnClientDataSet& dados, const TLayoutDebitosESBA& layout) {
    TField* imposto = dados.FieldByName("CodigoImposto");
    TField* variacao = dados.FieldByName("VariacaoImposto");
    TnBloco b;
    b.Dados = &dados;
    b.Abertura = [this, &layout] {
        // The title line and the captions use the same R variables, so the title must be printed
        // before the captions overwrite them. The same band then serves for the captions and the
        // rows.
        RepParam("R1", "Débitos Estaduais");
        RepParam("R2", " ");
        ImprimirBandaCabecalho({kBandaLinhaValor});
        for (const auto& [variavel, legenda] : layout.Legendas) RepParam(variavel, legenda);
        ImprimirBandaCabecalho({layout.Banda});
    };
    b.Colunas = layout.Colunas;
    b.Linha = [this, &layout, imposto, variacao] {
        // Code 12 with variation 3 reads "12 / 3" with the separator of ES and "12/3" with that of
        // BA. This variable is left out of the layout's Colunas because it is made from two
        // fields.
        RepParam(layout.VariavelImposto, imposto->AsString() + layout.Separador + variacao->AsString());
        return layout.Banda;
    };
    b.BandaFim = kBandaSeparador;
    FBlocos.Imprimir(b);
}

void TfrMonthlyClosingMap::ImprimirDebitosEstaduaisES(TnClientDataSet& dados) {
    // R3 has a caption but no entry among the columns: it is the variable that receives tax and
    // variation together.
    ImprimirLayoutDebitosESBA(
        dados, {kBandaTresColunas,
                {{"R1", "Descrição"}, {"R2", "Vencimento"}, {"R3", "Imposto / Variação"}, {"R5", "Valor Débito"}},
                {{"R1", "Descricao"}, {"R2", "DataVencimento"}, {"R5", "Valor", TnFormatoColuna::Valor}},
                "R3",
                " / "});
}

void TfrMonthlyClosingMap::ImprimirDebitosEstaduaisBA(TnClientDataSet& dados) {
    // Here the joined tax and variation go to R1, the first column, so the column list begins at
    // R2.
    ImprimirLayoutDebitosESBA(
        dados, {kBandaQuatroColunas,
                {{"R1", "Código Imposto"}, {"R2", "Descrição"}, {"R3", "Vencimento"}, {"R4", "Valor Débito"}},
                {{"R2", "Descricao"}, {"R3", "DataVencimento"}, {"R4", "Valor", TnFormatoColuna::Valor}},
                "R1",
                "/"});
}

void TfrMonthlyClosingMap::ImprimirICMSGO() {
    if (FSiglaEstado != "GO" || ICMSNaoApurado()) return;
    TnUtilICMSGO* go = Nutilicmsgo::ControleICMSGO();
    // The GO control object is given the establishment and the final date before it is asked for
    // the assessment period, so that the answer is for this establishment and not for one set
    // earlier.
    go->SetCodigoEmpresa(FCodigoEmpresa);
    go->SetCodigoEstab(FCodigoEstab);
    go->SetDataFinal(FDataFinal);
    DefinirDetalheCabecalho(kBandaDescricao);
    // Any period other than tpMensal takes the ten-day path.
    if (go->GetPERIODOAPUICMSGO() == tpMensal)
        ImprimirICMSGOMensal();
    else
        ImprimirICMSGODecendial();
}

// One run covers the month, so the provider's own tables are printed directly. FindComponent may
// give null for a table, and that block is then left out.
void TfrMonthlyClosingMap::ImprimirICMSGOMensal() {
    ExecutarProvedorEstadual(FDMICMSGO, "");
    TComponent& provedor = FDMICMSGO.Obter();
    for (const auto& [tabela, legenda] : kQuadrosGO) ImprimirQuadroEstadual(provedor.FindComponent(tabela), legenda);
}

void TfrMonthlyClosingMap::ImprimirICMSGODecendial() {
    // The work tables go with the call, also when it fails.
    TnClientDataSetPtr acumulados[std::size(kQuadrosGO)];
    // The provider runs three times, from the 1st, the 11th and the 21st of the month of
    // FDataInicial. For a March run that means 1, 11 and 21 March. The rows of one run are added
    // up before the next run starts.
    for (int dia : {1, 11, 21}) {
        FDMICMSGO.Param("pCodigoEmpresa").SetAsInteger(FCodigoEmpresa);
        FDMICMSGO.Param("pCodigoEstab").SetAsInteger(FCodigoEstab);
        FDMICMSGO.Param("pDataInicial").SetAsDate(EncodeDate(YearOf(FDataInicial), MonthOf(FDataInicial), dia));
        FDMICMSGO.Executar();
        TComponent& provedor = FDMICMSGO.Obter();
        // The index ties together the provider's table, its accumulator and its caption, so the
        // order of kQuadrosGO decides all three.
        for (std::size_t i = 0; i < std::size(kQuadrosGO); ++i)
            if (auto* origem = dynamic_cast<TnClientDataSet*>(provedor.FindComponent(kQuadrosGO[i].first)))
                AcumularQuadroGO(*origem, acumulados[i]);
    }
    // Printing waits until the three periods are added up. An accumulator that was never created
    // is still null, and its block prints nothing.
    for (std::size_t i = 0; i < std::size(kQuadrosGO); ++i)
        ImprimirQuadroEstadual(acumulados[i].get(), kQuadrosGO[i].second);
}

// Adds one period's rows to the running totals, one row per CodigoOperacao.
void TfrMonthlyClosingMap::AcumularQuadroGO(TnClientDataSet& origem, TnClientDataSetPtr& acumulado) {
    if (!acumulado) {
        acumulado = std::make_unique<TnClientDataSet>(nullptr);
        // The accumulator takes its fields from the first table it meets, which is what lets the
        // rows be copied by position below. The index must be on CodigoOperacao because FindKey
        // searches by the current index.
        acumulado->FieldDefs().Assign(origem.FieldDefs());
        acumulado->CreateDataSet();
        acumulado->SetIndexFieldNames("CodigoOperacao");
    }
    TField* operacao = origem.FieldByName("CodigoOperacao");
    TField* valor = origem.FieldByName("Valor");
    TField* soma = acumulado->FieldByName("Valor");
    for (origem.First(); !origem.Eof(); origem.Next()) {
        if (acumulado->FindKey({operacao->Value()})) {
            acumulado->Edit();
        } else {
            // A new operation copies the whole row, description included, and then sets its sum to
            // 0, because the addition below serves new and existing rows alike. Without the reset
            // a first value of 100 would count twice and give 200.
            acumulado->Append();
            for (int i = 0; i < origem.FieldCount(); ++i) acumulado->Fields(i)->SetValue(origem.Fields(i)->Value());
            soma->SetAsFloat(0);
        }
        // An operation with 100, 50 and 25 in the three periods ends at 175. One that appears in a
        // single period keeps that period's value.
        soma->SetAsFloat(soma->AsFloat() + valor->AsFloat());
        acumulado->Post();
    }
}

void TfrMonthlyClosingMap::ImprimirICMSMS() {
    if (!ExecutarICMSEstado("MS", FDMICMSMS, true)) return;
    ImprimirQuadrosProvedor(FDMICMSMS, {{"cdsApuracao", "Apuração"}, {"cdsSubTributaria", "Apuração ST"}});
    ImprimirDiferencialAliquotas();
    ImprimirImpostoRecolher();
}

void TfrMonthlyClosingMap::ImprimirDiferencialAliquotas() {
    // This table comes from the provider run that ImprimirICMSMS starts, so the method must be
    // called after it.
    TnClientDataSet& dados = FDMICMSMS.Tabela("cdsDifAliq");
    TField* imposto = dados.FieldByName("ValorImposto");
    TnBloco b;
    b.Dados = &dados;
    // Rows with no tax are skipped, so a table with rows may still print none. The opening is
    // deferred for that reason, to keep the caption and header from standing over nothing.
    b.Adiada = true;
    b.Abertura = [this] {
        RepParam("RSubTitulo", AnsiUpperCase("Diferencial de Alíquotas a Receber"));
        ImprimirBandaCabecalho({kBandaSubTitulo, kBandaCabecalhoDifAliq});
        RepParam("RSubTitulo", "");
    };
    b.Pular = [imposto] { return imposto->AsFloat() == 0; };
    b.Colunas = {{"R1", "Descricao"},
                 {"R2", "ValorBaseCalculo", TnFormatoColuna::Valor},
                 {"R4", "ValorAliq", TnFormatoColuna::Valor},
                 {"R3", "ValorImposto", TnFormatoColuna::Valor}};
    b.BandaLinha = kBandaLinhaDifAliq;
    b.BandaFim = kBandaSeparador;
    FBlocos.Imprimir(b);
}

void TfrMonthlyClosingMap::ImprimirImpostoRecolher() {
    TnClientDataSet& dados = FDMICMSMS.Tabela("cdsImpostoRecolher");
    TField* debito = dados.FieldByName("ValorDebito");
    // The header's labels go back as they stood after the block, also when
    // it fails: the next establishment of the run may be of another state
    // whose sections print band 38.
    struct TEstado {
        TnpqLabel* Etiqueta;
        double Left, Width;
        bool Visible;
    };
    std::vector<TEstado> estados;
    for (const char* nome : {"Etiqueta64", "Etiqueta65", "Etiqueta129", "Etiqueta130"}) {
        TnpqLabel* e = Rep()->LabelByName(nome);
        estados.push_back({e, e->Left, e->Width, e->Visible});
    }
    // The guard is created after the states are saved and before the opening moves a label. It is
    // declared after the vector it refers to, so it runs while the vector still exists.
    const auto repor = AoSair([&estados] {
        for (const TEstado& s : estados) {
            s.Etiqueta->Left = s.Left;
            s.Etiqueta->Width = s.Width;
            s.Etiqueta->Visible = s.Visible;
        }
    });
    TnBloco b;
    b.Dados = &dados;
    b.Adiada = true;
    b.Abertura = [this] {
        RepParam("RSubTitulo", AnsiUpperCase("Imposto a Recolher"));
        ImprimirBandaCabecalho({kBandaSubTitulo});
        // In each pair the second label is hidden and the first takes over its place: Etiqueta65
        // stands where Etiqueta64 was, Etiqueta130 where Etiqueta129 was. The source label's
        // position is never changed, so running the opening again gives the same result. The
        // header band must be printed after this loop.
        for (const auto& [destino, origem] : {std::pair{"Etiqueta65", "Etiqueta64"}, std::pair{"Etiqueta130", "Etiqueta129"}}) {
            TnpqLabel* o = Rep()->LabelByName(origem);
            TnpqLabel* d = Rep()->LabelByName(destino);
            d->Left = o->Left;
            d->Width = o->Width;
            o->Visible = false;
        }
        ImprimirBandaCabecalho({kBandaCabecalhoTres});
        // The subtitle is cleared only after both bands are out, so it does not pass to a later
        // block.
        RepParam("RSubTitulo", "");
    };
    b.Pular = [debito] { return debito->AsFloat() == 0; };
    b.Colunas = {{"R1", "CodigoImposto"}, {"R2", "DataVencimento"}, {"R3", "ValorDebito", TnFormatoColuna::Valor}};
    b.BandaLinha = kBandaTresColunas;
    b.BandaFim = kBandaSeparador;
    FBlocos.Imprimir(b);
}
