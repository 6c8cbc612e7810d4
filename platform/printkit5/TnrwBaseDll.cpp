/*
 * Ties a report class to the report object it prints into: it runs the print, walks the
 * establishments, and reads and checks the parameters. Values are kept as text in the report
 * object's parameter list; the typed readers look up the declaration, refuse another kind, and
 * then convert the text. ConferirParametros builds on these readers to apply the checks declared
 * for a moment. The report object is not owned and must outlive this instance, whose destructor
 * still uses it.
 */
#include "TnrwBaseDll.h"

#include "AoSair.h"
#include "Citacao.h"
#include "DateUtils.h"
#include "Exception.h"
#include "SysUtils.h"
#include "TnClientDataSet.h"

TnrwBaseDll::TnrwBaseDll(TnrwReport* _ARep) : FRep(_ARep) {}

TnrwBaseDll::~TnrwBaseDll() {
    // Desligar clears an event only while it points at this instance, so a handler that another
    // object has hooked since stays.
    Desligar(FRep->BeforeReport);
    Desligar(FRep->AfterPage);
    Desligar(FRep->LayoutSetup);
    Desligar(FRep->BeforeSection);
    Desligar(FRep->AfterSection);
}

bool TnrwBaseDll::PercorrerEstabelecimentos(const std::function<void()>& passo,
                                            const std::function<bool(int, int)>& progresso) {
    TnClientDataSet* estab = CdsEstab();
    const int total = estab->RecordCount();
    int k = 0;
    // The loop moves the cursor itself, so a passo that moves it too makes the walk skip or repeat
    // rows. Without rows nothing is called and the result is true.
    for (estab->First(); !estab->Eof(); estab->Next()) {
        passo();
        ++k;
        // The stop is asked after the row is done: with 3 rows and a stop at k = 2, two rows have
        // run and the cursor stays on the second. A stop at the last row also gives false.
        if (progresso ? progresso(k, total) : FRep->CSLShowProgress(k, total)) return false;
    }
    return true;
}

void TnrwBaseDll::ExecutarImpressao() {
    FRep->SetSectionsZebradas(CriarListaSectionsParaZebrar(), CriarListaSectionsTrocaCor());
    // Set up before the run, so the lists come off also when Executar throws.
    auto semListas = rtl::AoSair([this] { FRep->SetSectionsZebradas({}, {}); });
    FRep->Executar([this] { ImprimirInterno(); });
}

std::string TnrwBaseDll::Versao() { return "[versao: 1.0.0.0]"; }
rtl::TIntegerDynArray TnrwBaseDll::CriarListaSectionsParaZebrar() { return {}; }
rtl::TIntegerDynArray TnrwBaseDll::CriarListaSectionsTrocaCor() { return {}; }
void TnrwBaseDll::RepInterno(TnrwReportModule* module) {
    if (module) FRep->ImprimirModulo(*module, module->ClassName());
}
void TnrwBaseDll::ImprimirInterno() {}
void TnrwBaseDll::DoParamChange(rtl::TObject*, TnpqParamItem*) {}
void TnrwBaseDll::DoParamEnter(rtl::TObject*, TnpqParamItem*) {}
void TnrwBaseDll::DoParamExit(rtl::TObject*, TnpqParamItem*) {}
void TnrwBaseDll::DoZebradoBeforeSection(rtl::TObject*, int) {}
void TnrwBaseDll::DepoisConfigurar(rtl::TWinControl*) {}
void TnrwBaseDll::AntesConfigurar(rtl::TWinControl*) {}
TnrwNomesUsados TnrwBaseDll::NomesDaDefinicao() const { return {}; }

TnClientDataSet* TnrwBaseDll::CdsEstab() const {
    if (TnClientDataSet* c = FRep->Cursor()) return c;
    auto* self = const_cast<TnrwBaseDll*>(this);
    if (!self->FCursorVazio) {
        self->FCursorVazio = std::make_unique<TnClientDataSet>();
        self->FCursorVazio->CreateDataSet();
    }
    return self->FCursorVazio.get();
}

std::string TnrwBaseDll::RepParam(const std::string& name) const { return FRep->GetParams()->GetValues(name); }
void TnrwBaseDll::RepParam(const std::string& name, const std::string& value) { FRep->GetParams()->SetValues(name, value); }
void TnrwBaseDll::RepParam(const std::string& name, std::int64_t value) { FRep->GetParams()->SetValues(name, value); }
void TnrwBaseDll::RepParam(const std::string& name, double value) { FRep->GetParams()->SetValues(name, value); }

void TnrwBaseDll::RepObjCaption(const std::string& name, const std::string& caption) {
    FRep->LabelByName(name)->SetCaption(caption);
}

const TnrwParamDef& TnrwBaseDll::DeclaracaoParam(const std::string& nome) const {
    // Names match in any letter case, and the first match wins.
    for (const auto& p : FRep->Definicao().Params)
        if (rtl::SameText(p.Name, nome)) return p;
    throw rtl::Exception(FRep->Definicao().Report + ": o parâmetro '" + nome + "' não está declarado na definição do relatório");
}

namespace {
TnpqTipoParam TipoDe(const TnrwParamDef& p) {
    TnpqTipoParam k = TnpqTipoParam::Texto;
    TipoParamDeNome(p.Kind, k);
    return k;
}

// A declared message, with the value in place of its "%s" (its "'%s'"),
// shortened as every message quotes a value.
std::string MensagemDe(const TnrwConferenciaDef& c, const std::string& valor) {
    // The quoted value brings its own quotes: for 2x, "'%s'" becomes "'2x'", while a bare "%s"
    // gets 2x with the quotes cut off.
    const std::string citado = rtl::CitarValor(valor);
    return rtl::StringReplace(rtl::StringReplace(c.Mensagem, "'%s'", citado), "%s", citado.substr(1, citado.size() - 2));
}

// A typed read of a parameter declared with another kind is a fault of the
// report, told before any value is taken.
void ExigirTipo(const TnrwParamDef& p, const std::string& relatorio, TnpqTipoParam tipo, const char* nomeTipo) {
    if (TipoDe(p) != tipo)
        throw rtl::Exception(relatorio + ": o parâmetro '" + p.Name + "' está declarado como " + p.Kind + ", não " + nomeTipo);
}
}  // namespace

rtl::TDateTime TnrwBaseDll::ParamData(const std::string& nome) const {
    ExigirTipo(DeclaracaoParam(nome), FRep->Definicao().Report, TnpqTipoParam::Data, "date");
    rtl::TDateTime d = 0;
    // Zero is also the day 30/12/1899, so the caller cannot tell that date from a text that holds
    // none.
    return LerDataParam(RepParam(nome), d) ? d : 0;
}

rtl::TDateTime TnrwBaseDll::ParamDataExigida(const std::string& nome) const {
    ExigirTipo(DeclaracaoParam(nome), FRep->Definicao().Report, TnpqTipoParam::Data, "date");
    const std::string valor = RepParam(nome);
    rtl::TDateTime d = 0;
    if (!LerDataParam(valor, d)) {
        const TnrwParamDef& p = DeclaracaoParam(nome);
        // The declared message is used whatever its moment, as this read may come before or after
        // the checks.
        throw rtl::EConvertError(p.Invalido ? MensagemDe(*p.Invalido, valor) : rtl::CitarValor(valor) + " não é uma data válida");
    }
    return d;
}

int TnrwBaseDll::ParamInteiro(const std::string& nome, int padrao) const {
    ExigirTipo(DeclaracaoParam(nome), FRep->Definicao().Report, TnpqTipoParam::Inteiro, "integer");
    // Blanks around the value go, as the form trims what is typed.
    return rtl::StrToIntDef(rtl::Trim(RepParam(nome)), padrao);
}

bool TnrwBaseDll::ParamLigado(const std::string& nome) const {
    ExigirTipo(DeclaracaoParam(nome), FRep->Definicao().Report, TnpqTipoParam::Booleano, "boolean");
    // Compared exactly, without a trim: " 1" or "true" reads as off.
    return RepParam(nome) == "1";
}

void TnrwBaseDll::ConferirParametros(TnrwMomento momento) const {
    // Brings dates and integers to one type, so that one comparison serves both; a value that
    // cannot be read counts as 0. A parameter of another kind raises in ParamInteiro.
    const auto valor = [this](const TnrwParamDef& p) -> double {
        return TipoDe(p) == TnpqTipoParam::Data ? ParamData(p.Name) : ParamInteiro(p.Name, 0);
    };
    for (const auto& p : FRep->Definicao().Params) {
        if (p.Invalido && p.Invalido->Momento == momento) {
            // A date that is none: empty, no date, or the day that stands for none.
            const bool invalido = TipoDe(p) == TnpqTipoParam::Data ? ParamData(p.Name) == 0 : !p.Recusa(RepParam(p.Name)).empty();
            if (invalido) throw rtl::Exception(MensagemDe(*p.Invalido, RepParam(p.Name)));
        }
        // The order is checked even when a bound holds no date, as that bound is 0: an end of "x"
        // fails against a start of 01/01/2026, while an empty start passes before a later end.
        if (p.Ordem && p.Ordem->Momento == momento) {
            const double inicio = valor(DeclaracaoParam(p.NaoAntesDe));
            // Only the comparison uses the end of the month: a start of 15/03/2026 is in order
            // with an end of 01/03/2026, which counts as the end of 31/03. The length of the
            // period is measured from the end as given.
            const double fim = p.OrdemAteFimDoMes ? rtl::EndOfTheMonth(valor(p)) : valor(p);
            if (inicio > fim) throw rtl::Exception(p.Ordem->Mensagem);
            // Refused before anything is read: a period the report cannot
            // serve would only run for long to no use.
            if (const std::string longo = p.PeriodoLongo(inicio, valor(p)); !longo.empty()) throw rtl::Exception(longo);
        }
    }
}
