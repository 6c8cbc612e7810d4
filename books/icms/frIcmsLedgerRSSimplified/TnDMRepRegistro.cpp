// The host's report modules of the registers of entries and exits, as this
// book prints them inside itself: each print runs the register, with its own
// definition (beside the book's), on the book's pages, numbering and pass
// (a composite print). The classes are known while the book is loaded.
#include <filesystem>
#include <memory>
#include <optional>

#include "Exception.h"
#include "Nutil.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnDMPowerParam.h"
#include "frEntryBook.h"
#include "frExitBook.h"

using namespace rtl;

namespace {

template <class TRegistro>
class TnDMRepRegistro : public TnDMReport {
public:
    TnDMRepRegistro(TComponent* owner, const char* classe, const char* plugin, bool grafico)
        : TnDMReport(owner), FClasse(classe), FPlugin(plugin), FGrafico(grafico) {}

    std::string ClassName() const override { return FClasse; }

    void ImprimirEm(TnrwReport& rep) override {
        if (!FDef) {
            const std::filesystem::path dir = std::filesystem::path(rep.Definicao().Arquivo).parent_path();
            FDef = TnrwDefinicao::Carregar((dir / (FPlugin + ".report.json")).string());
        }
        auto filho = std::make_unique<TnrwReport>(*FDef);
        filho->Strict = rep.Strict;
        // The establishment of the run, from the book's cursor.
        TnClientDataSet cursor;
        if (rep.Cursor()) cursor.CopiarDe(*rep.Cursor());
        const TnpqPowerParam* p = GetParams();
        if (!cursor.IsEmpty()) {
            cursor.SetFilter("CodigoEmpresa = " + IntToStr(StrToInt(p->GetValues("pCodigoEmpresa"))) +
                             " and CodigoEstab = " + IntToStr(StrToInt(p->GetValues("pCodigoEstab"))));
            cursor.SetFiltered(true);
        }
        filho->SetCursor(&cursor);
        TnpqPowerParam* destino = filho->GetParams();
        for (int i = 0; i < p->Count(); ++i) destino->SetValues(p->Items(i)->Name(), p->Items(i)->GetValue());
        const std::string modelo = rep.GetParams()->GetValues("ReportFor");
        destino->SetValues("ReportFor", FGrafico ? std::string("1") : (modelo == "1" ? std::string("0") : modelo));
        TRegistro livro(filho.get());
        filho->ExecutarComposto(rep, [&] { livro.ImprimirInterno(); });
    }

private:
    std::string FClasse;
    std::string FPlugin;
    bool FGrafico;
    std::optional<TnrwDefinicao> FDef;
};

template <class TRegistro>
void Registrar(const char* classe, const char* plugin, bool grafico) {
    Nutilform::RegistrarClasse(classe, [=](TComponent* o) -> TComponent* {
        return new TnDMRepRegistro<TRegistro>(o, classe, plugin, grafico);
    });
}

// Registered at load, taken off at unload: the factories live in this library.
struct TRegistroModulos {
    TRegistroModulos() {
        Registrar<TfrEntryBook>("rpEntryBook", "frEntryBook", false);
        Registrar<TfrEntryBook>("rpEntryBookGrafico", "frEntryBook", true);
        Registrar<TfrExitBook>("rpExitBook", "frExitBook", false);
        Registrar<TfrExitBook>("rpExitBookGrafico", "frExitBook", true);
    }
    ~TRegistroModulos() {
        for (const char* c : {"rpEntryBook", "rpEntryBookGrafico", "rpExitBook", "rpExitBookGrafico"})
            Nutilform::RemoverClasse(c);
    }
} registroModulos;

}  // namespace
