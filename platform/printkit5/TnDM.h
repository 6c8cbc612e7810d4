#pragma once
// TnDM: the module of the parameter screen that a report reaches through
// TnrwBaseDll::GetDMPower, and its progress display (TnFraProgresso). The
// report object owns one of each; a report never frees them.
//
// They live in the writer's package, below the module factory, because the
// report class (TnrwBaseDll) hands the module out. What the display shows
// goes into the report's trace: each caption as an Etapa item and each
// change of visibility as an EtapaVisivel item (see TnrwTrace.h).
#include <memory>
#include <string>

#include "TObject.h"

class TnrwReport;

class TnFraProgresso : public rtl::TObject {
public:
    explicit TnFraProgresso(TnrwReport& rep) : FRep(rep) {}
    // A circular display shows activity, not a share of a known total.
    void SetEhCircular(bool v) { FEhCircular = v; }
    bool EhCircular() const { return FEhCircular; }
    // Shows the caption and adds n to the count shown beside it.
    void IncProgressoTotal(const std::string& caption, int n);
    // The count shown starts again from 0.
    void LimparExibirCountTotal() { FCountTotal = 0; }
    const std::string& Caption() const { return FCaption; }
    int CountTotal() const { return FCountTotal; }

private:
    TnrwReport& FRep;
    bool FEhCircular = false;
    std::string FCaption;
    int FCountTotal = 0;
};

class TnDM : public rtl::TComponent {
public:
    explicit TnDM(TnrwReport& rep);
    ~TnDM() override;
    TnFraProgresso* GetProgresso() const { return FProgresso.get(); }
    // 2 shows the progress display, 0 hides it.
    void SetProgressoVisivel(int v);
    int ProgressoVisivel() const { return FVisivel; }

private:
    TnrwReport& FRep;
    std::unique_ptr<TnFraProgresso> FProgresso;
    int FVisivel = 0;
};
