/*
 * Common behaviour of data providers and file generators. Lookups of properties, components and
 * tables raise an error naming the class where nothing fits, so callers can use the result without
 * testing for null. GravarArquivo takes its folder and its temporary-file hooks from process-wide
 * settings the host must make beforehand, fills a temporary file and renames it onto the
 * destination.
 */
#include "TnDMPowerParam.h"

#include <filesystem>

#include "AoSair.h"
#include "Exception.h"
#include "Nutil.h"
#include "SysUtils.h"

rtl::Variant TnDMPowerParam::GetPropertyValue(const std::string& name) {
    throw rtl::Exception(ClassName() + ": propriedade '" + name + "' não existe");
}

rtl::TObject* TnDMPowerParam::GetPropertyObject(const std::string& name) {
    throw rtl::Exception(ClassName() + ": propriedade '" + name + "' não existe");
}

rtl::TComponent* TnDMPowerParam::FindComponent(const std::string& name) const {
    rtl::TComponent* c = TComponent::FindComponent(name);
    if (!c) throw rtl::Exception(ClassName() + ": componente '" + name + "' não existe");
    return c;
}

// A missing name raises inside FindComponent; a component of another kind raises here, with its
// own message.
TnClientDataSet* TnDMPowerParam::Tabela(const std::string& name) const {
    auto* ds = dynamic_cast<TnClientDataSet*>(FindComponent(name));
    if (!ds) throw rtl::Exception(ClassName() + ": o componente '" + name + "' não é uma tabela");
    return ds;
}

int TnDMPowerParam::ParamCodigo(const char* nome, bool opcional, int padrao) const {
    // Emptiness is judged after the trim, so a value of blanks counts as not given.
    const std::string t = rtl::Trim(FParams.GetValues(nome));
    if (t.empty() && opcional) return padrao;
    if (t.empty()) throw rtl::Exception(std::string(nome) + " não informado (informe um código numérico)");
    int v = 0;
    // Both checks are needed: "-5" fails the first, while "99999999999" is all digits and fails
    // the second because it does not fit an int.
    if (!rtl::IsDigitsOnly(t) || !rtl::TryStrToInt(t, v))
        throw rtl::Exception(std::string(nome) + " inválido: " + Nutil::CitarValor(t) + " (informe um código numérico)");
    return v;
}

void Nutildb::CarregarArquivoDoModulo(const TnDMPowerParam& dm, TnClientDataSet& ds, const std::string& caminho) {
    if (!dm.ArquivoProprio(caminho))
        throw rtl::Exception("O arquivo \"" + caminho + "\" não foi gravado pelo provedor " + dm.ClassName() +
                             " ou não existe mais.");
    ds.LoadFromFile(caminho);
}

namespace {
std::string& Pasta() {
    static std::string pasta;
    return pasta;
}
TnDMPowerParamTab::TTemporarios& Temporarios() {
    static TnDMPowerParamTab::TTemporarios t;
    return t;
}
}  // namespace

void TnDMPowerParamTab::DefinirPastaArquivos(const std::string& pasta) { Pasta() = pasta; }
const std::string& TnDMPowerParamTab::PastaArquivos() { return Pasta(); }
void TnDMPowerParamTab::DefinirTemporarios(TTemporarios t) { Temporarios() = std::move(t); }

std::string TnDMPowerParamTab::GravarArquivo(const std::string& nome, const std::vector<std::string>& linhas,
                                             const std::string& arquivo) {
    namespace fs = std::filesystem;
    const std::string& pasta = PastaArquivos();
    std::error_code ec;
    // With ec, a path that cannot be examined gives false and not a filesystem exception, so it
    // ends in the message below.
    if (pasta.empty() || !fs::is_directory(pasta, ec))
        throw rtl::Exception(pasta.empty() ? "A pasta dos arquivos gerados não foi definida: " + arquivo + " não foi gravado."
                                           : "A pasta dos arquivos gerados '" + pasta + "' não existe: " + arquivo +
                                                 " não foi gravado.");
    const std::string destino = (fs::path(pasta) / nome).string();
    const auto& t = Temporarios();
    std::string parcial;
    // Set up before the file is made, so that a throw from any later step also removes the partial
    // file and tells the host. Since out is declared after it, out is destroyed first.
    auto soltar = rtl::AoSair([&] {
        if (!parcial.empty()) fs::remove(parcial, ec);
        if (t.Soltar) t.Soltar();
    });
    // A name of its own: two exports to one folder never write one file.
    auto criar = [&] { return TnrwArquivoSaida::Temporario(destino, arquivo); };
    TnrwArquivoSaida out = t.Criar ? t.Criar(criar) : criar();
    // Until this line parcial is empty and the guard has nothing to remove.
    parcial = out.Caminho();
    for (const auto& l : linhas) out.Escrever(l + "\r\n");
    out.Fechar();
    fs::rename(parcial, destino, ec);
    // The message is built before the guard runs, which matters because the guard's fs::remove
    // writes to the same ec.
    if (ec)
        throw rtl::Exception("Não foi possível gravar " + arquivo + " '" + destino + "': " +
                             rtl::MotivoErroArquivo(ec.value()));
    // After the rename the temporary name is gone; emptying it leaves the guard only the call to
    // Soltar.
    parcial.clear();
    return destino;
}
