#pragma once
// The base of a report that is no book and no ICMS statement (a check, a
// worksheet, a guide). A new report takes it for four things:
//  - the page header: CriarCabecalho(options) makes the TnCabecalhoRelatorio
//    of the pass and hooks band 1, after which the header's column band and
//    the report's AposCabecalho print on every page (LigarPaginas, for a
//    report whose band 1 shows its own values, hooks AposCabecalho alone);
//  - the establishments walk: PercorrerEstabelecimentos calls the step on
//    each establishment of the main cursor, with CodigoEmpresa and
//    CodigoEstab set, shows the progress after it (or what the report shows
//    in its place) and tells the first establishment and the end of each
//    company;
//  - its declared parameters, read typed by the frame: ParamData,
//    ParamLigado and ParamInteiro (blanks trimmed as the form does);
//  - the pass scope: what it makes it gives once to Passada() (in its
//    constructor) and it goes at the end of each pass, also when one fails.
// The report prints its run in Imprimir; ImprimirInterno is the base's.
#include <functional>
#include <memory>
#include <string>

#include "TnCabecalhoRelatorio.h"
#include "TnEscopoPassada.h"
#include "TnrwBaseDll.h"

class TnRelatorio : public TnrwBaseDll {
public:
    explicit TnRelatorio(TnrwReport* _ARep);
    ~TnRelatorio() override;

    // A pass: what the pass before left goes first, then Imprimir; at its
    // end, also when it fails, the page header, its event and Passada().
    void ImprimirInterno() final;

protected:
    // The report's run of one pass.
    virtual void Imprimir() = 0;

    // ---- the page header ----
    // Made for the pass; band 1 then prints it on every page.
    TnCabecalhoRelatorio& CriarCabecalho(const TnOpcoesCabecalho& opcoes);
    TnCabecalhoRelatorio& Cabecalho() const;
    // The page header prints its column band on the pages (false: the
    // header only fills its variables).
    virtual bool CabecalhoNasPaginas() const { return true; }
    // After the page header and its column band, on every page.
    virtual void AposCabecalho() {}
    // After any other band, once the page header is made.
    virtual void AposSecao(int Section) {}
    // For a report whose band 1 shows its own values: AposCabecalho and
    // AposSecao follow the bands as they do after CriarCabecalho.
    void LigarPaginas();

    // ---- the establishments walk ----
    struct TnPercurso {
        // Each establishment, the cursor standing on it.
        std::function<void()> Estabelecimento;
        // After a company's last establishment (and its progress); ultima:
        // no company follows.
        std::function<void(bool ultima)> FimEmpresa = {};
        // In place of the writer's progress after each establishment (feitos
        // of total done); true asks the walk to stop. None: the progress.
        std::function<bool(int feitos, int total)> Progresso = {};
    };
    // false when the writer asked the run to stop (no company end then).
    bool PercorrerEstabelecimentos(const TnPercurso& percurso);
    bool PercorrerEstabelecimentos(const std::function<void()>& passo) {
        return PercorrerEstabelecimentos(TnPercurso{passo});
    }
    // The establishment the walk stands on.
    int CodigoEmpresa() const { return FCodigoEmpresa; }
    int CodigoEstab() const { return FCodigoEstab; }
    // The walk stands on its company's first establishment.
    bool PrimeiroDaEmpresa() const { return FPrimeiroDaEmpresa; }

    // ---- the pass scope ----
    TnEscopoPassada& Passada() { return FPassada; }

private:
    void DoAfterSection(rtl::TObject* Sender, int Section);

    TnEscopoPassada FPassada;
    std::unique_ptr<TnCabecalhoRelatorio> FCabecalho;
    int FCodigoEmpresa = 0;
    int FCodigoEstab = 0;
    bool FPrimeiroDaEmpresa = false;
};
