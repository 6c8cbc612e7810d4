#include "TnDMPowerParam.h"

#include <filesystem>
#include <fstream>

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

TnClientDataSet* TnDMPowerParam::Tabela(const std::string& name) const {
    auto* ds = dynamic_cast<TnClientDataSet*>(FindComponent(name));
    if (!ds) throw rtl::Exception(ClassName() + ": o componente '" + name + "' não é uma tabela");
    return ds;
}

int TnDMPowerParam::ParamCodigo(const char* nome, bool opcional, int padrao) const {
    const std::string t = rtl::Trim(FParams.GetValues(nome));
    if (t.empty() && opcional) return padrao;
    if (t.empty()) throw rtl::Exception(std::string(nome) + " não informado (informe um código numérico)");
    int v = 0;
    if (!rtl::IsDigitsOnly(t) || !rtl::TryStrToInt(t, v))
        throw rtl::Exception(std::string(nome) + " inválido: " + Nutil::CitarValor(t) + " (informe um código numérico)");
    return v;
}

namespace {
std::string& Pasta() {
    static std::string pasta;
    return pasta;
}
}  // namespace

void TnDMPowerParamTab::DefinirPastaArquivos(const std::string& pasta) { Pasta() = pasta; }
const std::string& TnDMPowerParamTab::PastaArquivos() { return Pasta(); }

std::string TnDMPowerParamTab::GravarArquivo(const std::string& nome, const std::vector<std::string>& linhas,
                                             const std::string& arquivo) {
    namespace fs = std::filesystem;
    const std::string& pasta = PastaArquivos();
    std::error_code ec;
    if (pasta.empty() || !fs::is_directory(pasta, ec))
        throw rtl::Exception(pasta.empty() ? "A pasta dos arquivos gerados não foi definida: " + arquivo + " não foi gravado."
                                           : "A pasta dos arquivos gerados '" + pasta + "' não existe: " + arquivo +
                                                 " não foi gravado.");
    const fs::path destino = fs::path(pasta) / nome;
    fs::path parcial = destino;
    parcial += ".parcial";
    {
        std::ofstream out(parcial, std::ios::binary | std::ios::trunc);
        for (const auto& l : linhas) out << l << "\r\n";
        out.close();
        if (!out) {
            fs::remove(parcial, ec);
            throw rtl::Exception("Não foi possível gravar " + arquivo + " '" + destino.string() + "'.");
        }
    }
    fs::rename(parcial, destino, ec);
    if (ec) {
        const int erro = ec.value();
        fs::remove(parcial, ec);
        throw rtl::Exception("Não foi possível gravar " + arquivo + " '" + destino.string() + "': " +
                             rtl::MotivoErroArquivo(erro));
    }
    return destino.string();
}
