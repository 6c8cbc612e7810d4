// The report base on a small definition: the integer reader, the pass scope,
// the establishments walk and the pages' hooks, each a table of cases.
#include "TnRelatorio.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Exception.h"
#include "TnClientDataSet.h"
#include "TnrwReport.h"

namespace {

TnrwDefinicao Definicao() {
    return TnrwDefinicao::Ler(R"({"report": "frBase", "title": "Base",
        "params": [{"name": "pVias", "kind": "integer"}, {"name": "pTitulo"}],
        "bands": [{"number": 1, "height": 20}, {"number": 2, "height": 10}]})",
                              "frBase.report.json");
}

// A report whose run the case writes; it owns one table and one module,
// borrows one table, and notes what goes, in order.
class TRelatorioTeste : public TnRelatorio {
public:
    struct TNota {
        std::vector<std::string>* notas;
        std::string nome;
        void operator()(int* p) const {
            notas->push_back(nome);
            delete p;
        }
    };
    using TAnotado = std::unique_ptr<int, TNota>;

    explicit TRelatorioTeste(TnrwReport* rep) : TnRelatorio(rep) {
        Passada().Possuir(FPrimeiro);
        Passada().Emprestar(FEmprestada);
        Passada().Possuir(FUltimo);
        Passada().Restaurar(FContagem);
    }
    std::function<void(TRelatorioTeste&)> Corpo;
    std::vector<std::string> Notas;
    TAnotado FPrimeiro{nullptr, TNota{&Notas, "primeiro"}};
    TAnotado FUltimo{nullptr, TNota{&Notas, "ultimo"}};
    TnClientDataSet* FEmprestada = nullptr;
    int FContagem = 5;
    using TnRelatorio::CodigoEmpresa;
    using TnRelatorio::CodigoEstab;
    using TnRelatorio::CriarCabecalho;
    using TnRelatorio::LigarPaginas;
    using TnRelatorio::PrimeiroDaEmpresa;
    using TnRelatorio::ParamInteiro;
    using TnRelatorio::PercorrerEstabelecimentos;
    using TnRelatorio::TnPercurso;

protected:
    void Imprimir() override { Corpo(*this); }
    void AposCabecalho() override { Notas.push_back("apos cabecalho"); }
    void AposSecao(int Section) override { Notas.push_back("apos " + std::to_string(Section)); }
};

TnClientDataSet& Estabelecimentos(TnClientDataSet& estab) {
    estab.FieldDefs().Add("CODIGOEMPRESA", TFieldType::ftInteger);
    estab.FieldDefs().Add("CODIGOESTAB", TFieldType::ftInteger);
    estab.CreateDataSet();
    for (auto [e, s] : {std::pair{1, 1}, {1, 2}, {2, 5}}) estab.AppendRecord({e, s});
    return estab;
}

std::string Erro(const std::function<void()>& f) {
    try {
        f();
    } catch (const rtl::Exception& e) {
        return e.Message();
    }
    return "";
}

}  // namespace

// The integer reader trims what the form trims; anything else is no
// integer, and a parameter of another kind is the report's fault.
TEST(Relatorio, IntegerReaderTrimsBlanksAndRefusesTheRest) {
    struct TCaso {
        std::string nome, valor;
        int esperado;
        std::string erro;
    };
    const std::vector<TCaso> casos = {
        {"pVias", "3", 3, ""},
        {"pVias", " 3 ", 3, ""},
        {"pVias", "3\t", 3, ""},
        {"pVias", "-2 ", -2, ""},
        {"pVias", "", 7, ""},
        {"pVias", "   ", 7, ""},
        {"pVias", "3 4", 7, ""},
        {"pVias", "três", 7, ""},
        {"pTitulo", "3", 0, "frBase: o parâmetro 'pTitulo' está declarado como text, não integer"},
        {"pFalta", "3", 0, "frBase: o parâmetro 'pFalta' não está declarado na definição do relatório"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome + "='" + c.valor + "'");
        TnrwReport rep(Definicao());
        rep.GetParams()->SetValues(c.nome, c.valor);
        TRelatorioTeste r(&rep);
        int lido = 0;
        EXPECT_EQ(Erro([&] { lido = r.ParamInteiro(c.nome, 7); }), c.erro);
        if (c.erro.empty()) {
            EXPECT_EQ(lido, c.esperado);
        }
    }
}

// What a pass was given goes at its end, last given first, also when the
// pass fails; the page header and its event go with it, and a slot the run
// freed early or filled again is reset all the same.
TEST(Relatorio, PassScopeResetsOwnedAndBorrowedLastGivenFirst) {
    struct TCaso {
        const char* nome;
        bool falha;
        bool liberaCedo;
    };
    for (const TCaso c : {TCaso{"completa", false, false}, TCaso{"falha", true, false},
                          TCaso{"libera cedo", false, true}, TCaso{"libera cedo e falha", true, true}}) {
        SCOPED_TRACE(c.nome);
        TnrwReport rep(Definicao());
        auto tabela = std::make_unique<TnClientDataSet>();
        TRelatorioTeste r(&rep);
        r.Corpo = [&](TRelatorioTeste& t) {
            t.FPrimeiro.reset(new int(1));
            t.FEmprestada = tabela.get();
            t.FUltimo.reset(new int(2));
            t.FContagem = 9;
            t.CriarCabecalho({.BandaColunas = 2});
            if (c.liberaCedo) t.FUltimo.reset(new int(3));
            if (c.falha) throw rtl::Exception("falhou");
        };
        EXPECT_EQ(Erro([&] { r.ImprimirInterno(); }), c.falha ? "falhou" : "");
        EXPECT_EQ(r.FPrimeiro, nullptr);
        EXPECT_EQ(r.FUltimo, nullptr);
        EXPECT_EQ(r.FEmprestada, nullptr);
        EXPECT_EQ(r.FContagem, 5);
        EXPECT_FALSE(rep.AfterSection);
        const std::vector<std::string> esperadas =
            c.liberaCedo ? std::vector<std::string>{"ultimo", "ultimo", "primeiro"}
                         : std::vector<std::string>{"ultimo", "primeiro"};
        EXPECT_EQ(r.Notas, esperadas);
        // A second pass finds nothing left of the first.
        r.Notas.clear();
        r.Corpo = [](TRelatorioTeste&) {};
        r.ImprimirInterno();
        EXPECT_TRUE(r.Notas.empty());
    }
}

// The walk: each establishment with its codes and whether it is its
// company's first, the progress after it (the writer's, or what the report
// shows in its place), the end of each company (the last told so), and a
// stop asked by either ending the walk there.
TEST(Relatorio, EstablishmentsWalkTellsCodesProgressAndCompanyEnds) {
    struct TCaso {
        const char* nome;
        bool proprio;  // the report shows its own progress
        int paraEm;    // the progress step that answers stop (0: never)
        std::vector<std::string> esperado;
        bool inteiro;
    };
    const std::vector<TCaso> casos = {
        {"inteiro", false, 0,
         {"1/1 primeiro", "progresso 1/3", "1/2", "progresso 2/3", "fim 1", "2/5 primeiro", "progresso 3/3",
          "fim 2 ultima"},
         true},
        {"parado", false, 2, {"1/1 primeiro", "progresso 1/3", "1/2", "progresso 2/3"}, false},
        {"progresso proprio", true, 0,
         {"1/1 primeiro", "feito 1/3", "1/2", "feito 2/3", "fim 1", "2/5 primeiro", "feito 3/3", "fim 2 ultima"},
         true},
        {"parado pelo proprio", true, 1, {"1/1 primeiro", "feito 1/3"}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TnrwReport rep(Definicao());
        TnClientDataSet estab;
        rep.SetCursor(&Estabelecimentos(estab));
        std::vector<std::string> visto;
        auto progresso = [&](const char* nome, int atual, int total) {
            visto.push_back(nome + std::to_string(atual) + "/" + std::to_string(total));
            return atual == c.paraEm;
        };
        rep.OnProgress = [&](int atual, int total) { return progresso("progresso ", atual, total); };
        TRelatorioTeste r(&rep);
        bool inteiro = false;
        r.Corpo = [&](TRelatorioTeste& t) {
            TRelatorioTeste::TnPercurso percurso{
                [&] {
                    visto.push_back(std::to_string(t.CodigoEmpresa()) + "/" + std::to_string(t.CodigoEstab()) +
                                    (t.PrimeiroDaEmpresa() ? " primeiro" : ""));
                },
                [&](bool ultima) {
                    visto.push_back("fim " + std::to_string(t.CodigoEmpresa()) + (ultima ? " ultima" : ""));
                }};
            if (c.proprio) percurso.Progresso = [&](int atual, int total) { return progresso("feito ", atual, total); };
            inteiro = t.PercorrerEstabelecimentos(percurso);
        };
        r.ImprimirInterno();
        EXPECT_EQ(visto, c.esperado);
        EXPECT_EQ(inteiro, c.inteiro);
    }
}

// Band 1 hooked without a header helper (the report's own) or with one: the
// report's hooks follow the bands the same way, and go with the pass.
TEST(Relatorio, PagesHookTheReportWithOrWithoutHeaderHelper) {
    struct TCaso {
        const char* nome;
        std::function<void(TRelatorioTeste&)> ligar;
        std::vector<std::string> esperado;
    };
    const std::vector<TCaso> casos = {
        {"banda 1 propria", [](TRelatorioTeste& t) { t.LigarPaginas(); }, {"apos cabecalho", "apos 2", "apos 2"}},
        {"com cabecalho", [](TRelatorioTeste& t) { t.CriarCabecalho({}); }, {"apos cabecalho", "apos 2", "apos 2"}},
        {"sem ligar", [](TRelatorioTeste&) {}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TnrwReport rep(Definicao());
        TRelatorioTeste r(&rep);
        r.Corpo = [&](TRelatorioTeste& t) {
            c.ligar(t);
            t.RepPrintSection(2);
            t.RepPrintSection(2);
        };
        r.ImprimirInterno();
        EXPECT_EQ(r.Notas, c.esperado);
        EXPECT_FALSE(rep.AfterSection);
    }
}
