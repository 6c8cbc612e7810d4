// Every plug-in's definition holds the names its class prints through by
// construction (a book's protocol: parameters, bands, labels, variables), so
// a definition that lost one fails here, not in the middle of a print.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "DateUtils.h"
#include "Exception.h"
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

// Each book checks its dates with its own messages, each before or after the
// confirmation of the write-back as that book has it: a range in the wrong
// order, and one without a final date (a book that does not check the date
// itself stops at the order).
TEST(Definicoes, BooksCheckTheirDatesWithTheirMessagesAtTheirMoment) {
    const char* const menor = "A data inicial deve ser menor que a data final!";
    const char* const inferior = "A data inicial deve ser inferior a data final.";
    const char* const registro = "A Data Inicial deve ser menor que a Data Final!";
    struct Caso {
        const char* livro;
        const char* ordem;
        bool ordemAntes;
        const char* semFinal;  // nullptr: the final date itself is not checked
        bool semFinalAntes;
    };
    const Caso casos[] = {
        {"frLivroTeste", menor, false, nullptr, false},
        {"frIpiLedger", menor, false, nullptr, false},
        {"frIcmsLedgerRSSimplified", menor, false, nullptr, false},
        {"frIcmsLedgerOtherStates", menor, false, nullptr, false},
        {"frIcmsLedgerAL", menor, false, nullptr, false},
        {"frIcmsLedgerRSSimples", menor, false, nullptr, false},
        {"frIcmsLedgerSC", menor, false, nullptr, false},
        {"frIcmsLedgerPR", menor, false, nullptr, false},
        {"frIcmsLedgerRS", menor, true, nullptr, false},
        {"frIcmsLedgerMA", inferior, false, nullptr, false},
        {"frIcmsLedgerRJ", inferior, false, nullptr, false},
        {"frIcmsLedgerMG", inferior, false, nullptr, false},
        {"frIcmsLedgerMT", inferior, false, nullptr, false},
        {"frIcmsLedgerES", inferior, false, nullptr, false},
        {"frIcmsLedgerSE", inferior, false, nullptr, false},
        {"frIcmsLedgerSP", inferior, false, nullptr, false},
        {"frIcmsLedgerDF", inferior, false, nullptr, false},
        {"frIcmsLedgerBA", inferior, true, nullptr, false},
        {"frIcmsLedgerAP", "A Data Final deve ser maior que a Data Inicial", true, "Data Final inválida!", true},
        {"frIcmsLedgerGO", menor, false, "Data Final inválida!", true},
        {"frIcmsLedgerPE", menor, false, "Data Final inválida!", true},
        {"frIcmsLedgerPA", menor, false, "Data Final inválida!", true},
        {"frIcmsLedgerRN", inferior, true, "Data Final inválida!", true},
        {"frIcmsLedgerPB", inferior, true, "Data Final inválida!", true},
        {"frIcmsLedgerCE", inferior, true, "Data Final inválida!", true},
        {"frIcmsLedgerRO", inferior, true, "Data Final inválida!", true},
        {"frIcmsLedgerMS", inferior, true, "Data Final inválida!", true},
        {"frEntryBook", registro, false, "Data final inválida.", false},
        {"frEntryBookModelP1", registro, false, "Data final inválida.", false},
        {"frExitBook", registro, true, "Data final inválida.", true},
        {"frEntryExitBook", registro, true, "Data final inválida.", true},
        {"frIssuerList", registro, true, nullptr, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.livro);
        nrwteste::THostTeste host(c.livro);
        host.Banco().Empresa(1, "Empresa Um");
        host.Banco().Estab(1, 1, "Matriz");
        auto rodar = [&](const char* fim) {
            host.Respostas = {0};  // the write-back confirmed, when asked
            return host.Executar({{"pDataInicial", "01/02/2025"}, {"pDataFinal", fim}, {"pAtualizarControleLivro", "1"}});
        };
        const auto ordem = rodar("31/01/2025");
        EXPECT_EQ(ordem.Erro(), c.ordem);
        EXPECT_EQ(ordem.Perguntas().empty(), c.ordemAntes);
        const auto semFinal = rodar("");
        EXPECT_EQ(semFinal.Erro(), c.semFinal ? c.semFinal : c.ordem);
        EXPECT_EQ(semFinal.Perguntas().empty(), c.semFinal ? c.semFinalAntes : c.ordemAntes);
    }
}

// The declared parameters of every plug-in, by kind, so that a new report
// has them checked without a test of its own: a count a person types has an
// upper bound the form refuses above; a date keeps to its years; a combo or
// checklist takes only its items; a period's end before its start is
// refused by the frame's check with its declared message.
TEST(Definicoes, DeclaredParametersRefuseWhatTheReportCannotServe) {
    int contagens = 0, datas = 0, opcoes = 0, periodos = 0;
    for (const auto& nome : TnrwPlugin::Listar(nrwteste::PastaPlugins())) {
        SCOPED_TRACE(nome);
        TnrwPlugin plugin(nrwteste::PastaPlugins(), nome);
        const TnrwDefinicao& def = plugin.Definicao();
        for (const auto& p : def.Params) {
            SCOPED_TRACE(p.Name);
            if (p.Kind == "integer" && rtl::UpperCase(p.Name).starts_with("PQTD")) {
                ++contagens;
                ASSERT_TRUE(p.Max.has_value()) << "uma quantidade sem limite";
                EXPECT_LE(*p.Max, 999);
            }
            if (p.Max) {
                EXPECT_EQ(p.Recusa(std::to_string(*p.Max + 1)), "não pode ser maior que " + std::to_string(*p.Max) + ".");
                EXPECT_EQ(p.Recusa("2147483647"), "não pode ser maior que " + std::to_string(*p.Max) + ".");
            }
            if (p.Kind == "date") {
                ++datas;
                EXPECT_EQ(p.Recusa("31/12/9999"), "não pode ser posterior a " + rtl::DateToStr(p.DataMax) + ".");
                EXPECT_LE(p.DataMax, rtl::EncodeDate(2099, 12, 31));
                EXPECT_GE(p.DataMin, rtl::EncodeDate(1900, 1, 1));
            }
            if (!p.Itens.empty()) {
                ++opcoes;
                EXPECT_NE(p.Recusa(p.Kind == "integer" ? "999" : "x").find("opções"), std::string::npos);
                EXPECT_NE(p.Recusa("1' OR 1=1 --"), "");
                for (const auto& i : p.Itens) EXPECT_EQ(p.Recusa(i), "") << i;
            }
        }
        // Each range in the wrong order, the other dates a valid day.
        for (const auto& fim : def.Params) {
            if (!fim.Ordem || fim.Kind != "date") continue;
            ++periodos;
            SCOPED_TRACE(fim.Name);
            const auto conferir = [&](const std::string& inicio, const std::string& final) -> std::string {
                TnrwReport rep(def);
                for (const auto& p : def.Params)
                    if (p.Kind == "date") rep.GetParams()->SetValues(p.Name, "01/01/2025");
                rep.GetParams()->SetValues(fim.NaoAntesDe, inicio);
                rep.GetParams()->SetValues(fim.Name, final);
                TnrwBaseDll base(&rep);
                try {
                    base.ConferirParametros();
                } catch (const rtl::Exception& e) {
                    return e.Message();
                }
                return "";
            };
            EXPECT_EQ(conferir("31/12/2025", "01/01/2025"), fim.Ordem->Mensagem);
            EXPECT_EQ(conferir("01/01/2025", "01/01/2025"), "");
        }
    }
    EXPECT_GT(contagens, 0);
    EXPECT_GT(datas, 0);
    EXPECT_GT(opcoes, 0);
    EXPECT_GT(periodos, 0);
}
