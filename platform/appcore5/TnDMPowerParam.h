#pragma once
// Host modules created by class name: data providers (TnDMPowerParam) and
// report modules (TnDMReport, the terms of the books).
#include <functional>
#include <string>
#include <vector>

#include "TObject.h"
#include "TnClientDataSet.h"
#include "TnpqPowerParam.h"
#include "TnrwArquivoSaida.h"
#include "TnrwReport.h"
#include "Variant.h"

// A data provider: parameters by name, one run, result tables found by
// component name and owned by the provider.
class TnDMPowerParam : public rtl::TComponent {
public:
    explicit TnDMPowerParam(rtl::TComponent* owner = nullptr) : TComponent(owner) {}
    TnpqPowerParam* Params() { return &FParams; }
    // Readies the provider for a further run.
    virtual void Preparar() {}
    // Runs it with the parameters as set; refills its tables.
    virtual void Executar() {}
    // A property of the provider; unknown names raise.
    virtual rtl::Variant GetPropertyValue(const std::string& name);
    // An object-valued property ("ListaUF"), owned by the provider; unknown
    // names raise.
    virtual rtl::TObject* GetPropertyObject(const std::string& name);
    // The result table of that name; a name the provider lacks raises,
    // naming both.
    rtl::TComponent* FindComponent(const std::string& name) const;
    TnClientDataSet* Tabela(const std::string& name) const;
    // Whether caminho is a file this provider wrote in its own folder and
    // that still exists (a report loads no other file it hands over).
    virtual bool ArquivoProprio(const std::string& caminho) const { return false; }

protected:
    // A code parameter: its trimmed text as a whole number of digits only;
    // empty gives padrao when opcional, otherwise it raises, as any other text
    // does, naming the parameter.
    int ParamCodigo(const char* nome, bool opcional, int padrao = 0) const;

    TnpqPowerParam FParams;
};

namespace Nutildb {
// Loads ds from a file the provider handed over, only when the provider
// says it is its own; anything else ends the run naming the file.
void CarregarArquivoDoModulo(const TnDMPowerParam& dm, TnClientDataSet& ds, const std::string& caminho);
}  // namespace Nutildb

// What a file generator's run produced, to be shown to the user.
class TnResultadoArquivo : public rtl::TObject {
public:
    // Delivers the result (writes the file, tells the user where).
    virtual void Apresentar() = 0;
};

// A provider that writes files (a file generator). It writes only under the
// host's folder for generated files, never where a parameter or its data
// point.
class TnDMPowerParamTab : public TnDMPowerParam {
public:
    using TnDMPowerParam::TnDMPowerParam;
    ~TnDMPowerParamTab() override { delete Resultado; }
    // Readies the generator for a run that produces a file.
    virtual void Inicializar() { FGerarArquivo = true; }
    // The result of the last run after Inicializar; freed by whoever ran
    // it, who leaves the member nil.
    TnResultadoArquivo* Resultado = nullptr;

    // The host's folder for generated files ("" when it gave none).
    static void DefinirPastaArquivos(const std::string& pasta);
    static const std::string& PastaArquivos();
    // Writes the lines, each ended by CR LF, as the file nome in that
    // folder, whole or not at all (a temporary file of its own, renamed once
    // complete); returns its path. arquivo names it in the messages ("o
    // arquivo do DAR").
    static std::string GravarArquivo(const std::string& nome, const std::vector<std::string>& linhas,
                                     const std::string& arquivo);
    // How the host keeps track of that temporary file, so that a signal's
    // handler knows which file to remove: Criar makes it by the function
    // given (TnrwArquivoSaida::Temporario when Criar is empty), Soltar is
    // told once it is gone, renamed or removed.
    struct TTemporarios {
        std::function<TnrwArquivoSaida(const std::function<TnrwArquivoSaida()>& criar)> Criar;
        std::function<void()> Soltar;
    };
    static void DefinirTemporarios(TTemporarios t);

protected:
    bool FGerarArquivo = false;
};

// A report module printed inside a running report (RepInterno).
class TnDMReport : public TnrwReportModule {
public:
    explicit TnDMReport(rtl::TComponent* owner = nullptr) : TnrwReportModule(owner) {}
};
