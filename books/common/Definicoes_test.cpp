// Every plug-in's definition holds the names its class prints through by
// construction (a book's protocol: parameters, bands, labels, variables), so
// a definition that lost one fails here, not in the middle of a print.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "NrwTestHost.h"
#include "SysUtils.h"

namespace {
std::set<std::string> Maiusculas(const std::vector<std::string>& v) {
    std::set<std::string> out;
    for (const auto& s : v) out.insert(rtl::AnsiUpperCase(s));
    return out;
}
}  // namespace

TEST(Definicoes, HoldTheNamesTheirClassesUse) {
    const auto nomes = TnrwPlugin::Listar(nrwteste::PastaPlugins());
    ASSERT_FALSE(nomes.empty());
    int livros = 0;
    for (const auto& nome : nomes) {
        SCOPED_TRACE(nome);
        TnrwPlugin plugin(nrwteste::PastaPlugins(), nome);
        const TnrwDefinicao& def = plugin.Definicao();
        TnrwReport rep(def);
        std::unique_ptr<TnrwBaseDll> inst(plugin.ClassDll()->Create(&rep));
        const TnrwNomesUsados usados = inst->NomesDaDefinicao();
        if (!usados.Bandas.empty()) ++livros;

        std::vector<std::string> params, objetos, variaveis;
        for (const auto& p : def.Params) params.push_back(p.Name);
        for (const auto& [n, b] : def.Bands)
            for (const auto& o : b.Objects) {
                objetos.push_back(o.Name);
                variaveis.push_back(o.Variable);
            }
        const auto temParam = Maiusculas(params), temObjeto = Maiusculas(objetos), temVariavel = Maiusculas(variaveis);
        for (const auto& p : usados.Parametros) EXPECT_TRUE(temParam.count(rtl::AnsiUpperCase(p))) << "parâmetro " << p;
        for (int b : usados.Bandas) EXPECT_NE(def.Banda(b), nullptr) << "banda " << b;
        for (const auto& o : usados.Objetos) EXPECT_TRUE(temObjeto.count(rtl::AnsiUpperCase(o))) << "objeto " << o;
        for (const auto& v : usados.Variaveis) EXPECT_TRUE(temVariavel.count(rtl::AnsiUpperCase(v))) << "variável " << v;
    }
    EXPECT_GE(livros, 2);  // the test book and the IPI book at least
}
