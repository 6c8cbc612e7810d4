#pragma once
// TnrwBaseDll: base class of every report class. It keeps the report object
// it was created with and gives access to the establishments cursor, the
// parameters and the writer's printing operations.
//
// The virtual operations stand in the slot order the host relies on:
// Versao, CriarListaSectionsParaZebrar, CriarListaSectionsTrocaCor,
// RepInterno, Create (the constructor, through the class reference),
// ImprimirInterno, DoParamChange, DoParamEnter, DoParamExit,
// DoZebradoBeforeSection, DepoisConfigurar, AntesConfigurar.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TObject.h"
#include "TnpqPowerParam.h"
#include "TnrwDefinicao.h"
#include "TnrwReport.h"
#include "Types.h"

class TnClientDataSet;
class TnDM;

// The names of the report definition that a report class prints through by
// construction (those of its base's protocol), for checking definitions.
struct TnrwNomesUsados {
    std::vector<std::string> Parametros;
    std::vector<int> Bandas;
    std::vector<std::string> Objetos;
    std::vector<std::string> Variaveis;  // shown by some object of the definition
};

class TnrwBaseDll : public rtl::TObject {
public:
    explicit TnrwBaseDll(TnrwReport* _ARep);
    // Takes off the report object every event that points at this instance:
    // a report never leaves a handler of a freed instance behind.
    ~TnrwBaseDll() override;

    virtual std::string Versao();
    virtual rtl::TIntegerDynArray CriarListaSectionsParaZebrar();
    virtual rtl::TIntegerDynArray CriarListaSectionsTrocaCor();
    virtual void RepInterno(TnrwReportModule* module);
    virtual void ImprimirInterno();
    virtual void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam);
    virtual void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam);
    virtual void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam);
    virtual void DoZebradoBeforeSection(rtl::TObject* Sender, int Section);
    virtual void DepoisConfigurar(rtl::TWinControl* _AParent);
    virtual void AntesConfigurar(rtl::TWinControl* _AParent);
    // After the host's slots: the names the class needs its definition to hold.
    virtual TnrwNomesUsados NomesDaDefinicao() const;

    // The report object this instance prints into (the host's).
    TnrwReport* Rep() const { return FRep; }
    // The establishments chosen for the run (the host's); never nullptr.
    TnClientDataSet* CdsEstab() const;

    // A parameter as text ("" when absent).
    std::string RepParam(const std::string& name) const;

    // ---- declared parameters ----
    // A report declares each parameter once, in its definition (or in a
    // fragment it includes, which the definition's entry of the same name
    // completes; a family's later fragment may add only checks to it): kind,
    // default and the checks of its value, each with its message and moment:
    //   {"name": "pDataInicial", "kind": "date", "message": "Data inicial inválida.", "checked": "before"},
    //   {"name": "pDataFinal", "kind": "date", "message": "Data final inválida.",
    //    "notBefore": {"param": "pDataInicial", "message": "A data inicial deve ser menor que a data final!"}}
    // ("checked": "before" or "after" the confirmation; after when not given;
    // a "%s" in a value's message stands for the value; "maxMonths" of
    // "notBefore" the longest period the report serves; "endOfMonth": true
    // of "notBefore" compares the start with the end of the end's month).
    // The report reads typed values (ParamData, ParamInteiro, ParamLigado),
    // never parsing a text of its own, and runs the checks with
    // ConferirParametros: a report without a confirmation calls it without a
    // moment (both, in order); one that asks calls the first moment before
    // the question and the second after the answer.
    //
    // The declaration of a parameter; one the definition lacks raises, naming it.
    const TnrwParamDef& DeclaracaoParam(const std::string& nome) const;
    // A date parameter: 0 when it holds no date; ...Exigida raises instead
    // the conversion error (the declared message, where there is one).
    rtl::TDateTime ParamData(const std::string& nome) const;
    rtl::TDateTime ParamDataExigida(const std::string& nome) const;
    // An integer parameter, blanks around it trimmed as the form trims them
    // (padrao when it holds no integer).
    int ParamInteiro(const std::string& nome, int padrao) const;
    // A flag parameter: on when "1".
    bool ParamLigado(const std::string& nome) const;
    // The declared checks of the moment, in the definition's order (a
    // value's check before its range's): the first that fails raises its
    // message.
    void ConferirParametros(TnrwMomento momento) const;
    void ConferirParametros() const {
        ConferirParametros(TnrwMomento::AntesDaConfirmacao);
        ConferirParametros(TnrwMomento::DepoisDaConfirmacao);
    }
    // Writes a layout variable (an empty text clears it).
    void RepParam(const std::string& name, const std::string& value);
    void RepParam(const std::string& name, const char* value) { RepParam(name, std::string(value)); }
    void RepParam(const std::string& name, std::int64_t value);
    void RepParam(const std::string& name, int value) { RepParam(name, static_cast<std::int64_t>(value)); }
    void RepParam(const std::string& name, double value);
    TnpqPowerParam* GetParams() const { return FRep->GetParams(); }
    void RepObjCaption(const std::string& name, const std::string& caption);
    void RepPrintSection(int n) { FRep->RepPrintSection(n); }
    void RepEndOfPage(bool v) { FRep->RepEndOfPage(v); }
    bool IsDrawNormal() const { return FRep->IsDrawNormal(); }
    // The module of the parameter screen, with its progress display
    // (GetProgresso); the report object's, never freed by the report.
    TnDM* GetDMPower() const { return FRep->DMPower(); }

    // A print of this instance, as Imprimir makes it: the band lists of the
    // stripe asked once and handed to the report object, then the run
    // (ImprimirInterno once a pass). The lists come off the report object
    // when the print ends.
    void ExecutarImpressao();

    // Walks the establishments cursor from its first row, calling passo on
    // each and showing progress after it (progresso, when given, in its
    // place: true to stop); false when the writer asked the run to stop.
    bool PercorrerEstabelecimentos(const std::function<void()>& passo,
                                   const std::function<bool(int feitos, int total)>& progresso = {});

protected:
    // Hooks a writer event to a handler of this instance; it comes off when
    // the instance goes.
    template <class Ev, class C, class... A>
    void Ligar(Ev& evento, void (C::*handler)(A...)) {
        evento = Ev(static_cast<C*>(this), handler);
    }
    // The same for as long as the returned handle lives (a pass, a block).
    template <class Ev, class C, class... A>
    [[nodiscard]] auto LigarNoEscopo(Ev& evento, void (C::*handler)(A...)) {
        Ligar(evento, handler);
        return TLigacao<Ev>(evento, this);
    }
    template <class Ev>
    void Desligar(Ev& evento) {
        if (evento.Data() == this) evento = nullptr;
    }

    template <class Ev>
    class TLigacao {
    public:
        TLigacao(Ev& evento, const void* dono) : FEvento(&evento), FDono(dono) {}
        TLigacao(TLigacao&& o) noexcept : FEvento(o.FEvento), FDono(o.FDono) { o.FEvento = nullptr; }
        TLigacao(const TLigacao&) = delete;
        TLigacao& operator=(const TLigacao&) = delete;
        ~TLigacao() {
            if (FEvento && FEvento->Data() == FDono) *FEvento = nullptr;
        }

    private:
        Ev* FEvento;
        const void* FDono;
    };

private:
    TnrwReport* FRep;
    std::unique_ptr<TnClientDataSet> FCursorVazio;  // stands in when the host gave none
};

// Class reference of a report class: its name and its virtual constructor.
class TnrwBaseDllClass {
public:
    virtual ~TnrwBaseDllClass() = default;
    virtual std::string ClassName() const = 0;
    virtual TnrwBaseDll* Create(TnrwReport* _ARep) const = 0;
};

template <class T>
class TnrwBaseDllClassOf final : public TnrwBaseDllClass {
public:
    explicit TnrwBaseDllClassOf(const char* name) : FName(name) {}
    std::string ClassName() const override { return FName; }
    TnrwBaseDll* Create(TnrwReport* _ARep) const override { return new T(_ARep); }

private:
    const char* FName;
};
