// The listing engine on one table of walks: three levels of groups with
// their totals, a level whose key is empty on every row, a key that changes
// on the last row, no rows at all. Each walk runs three ways (footers with
// the last row current; after the move; closing before a row opens, as a
// walk that skips rows does) and prints the same.
#include "TnTotalizador.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Exception.h"
#include "SysUtils.h"
#include "TnClientDataSet.h"
#include "TnpqPowerParam.h"

namespace {

struct TCaso {
    const char* nome;
    std::vector<std::vector<rtl::Variant>> linhas;  // A, B, C, V
    std::vector<std::string> esperado;
    const char* geral;  // the walk's totals: V and the rows counted
};

const rtl::Variant N = rtl::Variant::Null();

const std::vector<TCaso> kCasos = {
    {"tres niveis",
     {{1, 1, 1, 10.0}, {1, 1, 2, 5.0}, {1, 2, 2, 7.5}, {2, 2, 2, 3.0}},
     {"+A 1", "+B 1", "+C 1", "-C 10,00 1", "+C 2", "-C 5,00 1", "-B 15,00 2", "+B 2", "+C 2", "-C 7,50 1",
      "-B 7,50 1", "-A 22,50 3", "+A 2", "+B 2", "+C 2", "-C 3,00 1", "-B 3,00 1", "-A 3,00 1"},
     "25,50 4"},
    {"nivel de chave vazia",
     {{1, 1, N, 1.0}, {1, 1, N, 2.0}, {1, 2, N, 4.0}},
     {"+A 1", "+B 1", "+C ", "-C 3,00 2", "-B 3,00 2", "+B 2", "+C ", "-C 4,00 1", "-B 4,00 1", "-A 7,00 3"},
     "7,00 3"},
    {"chave que muda na ultima linha",
     {{1, 1, 1, 10.0}, {1, 1, 1, 5.0}, {1, 1, 2, 7.0}},
     {"+A 1", "+B 1", "+C 1", "-C 15,00 2", "+C 2", "-C 7,00 1", "-B 22,00 3", "-A 22,00 3"},
     "22,00 3"},
    {"sem linhas", {}, {}, "0,00 0"},
};

enum class TModo { OlhandoAFrente, DepoisDoMovimento, FechandoAntes };

struct TExecucao {
    std::vector<std::string> eventos;
    std::string geral;
};

TExecucao Executar(const TCaso& caso, TModo modo) {
    TnClientDataSet ds;
    ds.Carregar({{"A", TFieldType::ftInteger},
                 {"B", TFieldType::ftInteger},
                 {"C", TFieldType::ftInteger},
                 {"V", TFieldType::ftFloat}},
                caso.linhas);
    TnTotalizador t(&ds);
    TnpqPowerParam vars;
    TExecucao r;
    // The footer shows its level's totals through the columns' variables.
    auto rodape = [&](const char* nome) {
        return [&, nome] {
            t.Mostrar(vars, t.Nivel());
            r.eventos.push_back(std::string("-") + nome + " " + vars.GetValues("RValor") + " " +
                                vars.GetValues("RLinhas"));
        };
    };
    auto cabecalho = [&](const char* nome, const char* campo) {
        return [&, nome, campo] {
            EXPECT_EQ(t.Total(t.Nivel(), 0), 0.0);
            r.eventos.push_back(std::string("+") + nome + " " + ds.FieldByName(campo)->AsString());
        };
    };
    t.Grupo("A", ds.FieldByName("A"), cabecalho("A", "A"), rodape("A"));
    t.Grupo("B", [&] { return ds.FieldByName("B")->Value(); }, cabecalho("B", "B"), rodape("B"));
    t.Grupo("C", ds.FieldByName("C"), cabecalho("C", "C"), rodape("C"));
    const int valor = t.Coluna("RValor", ds.FieldByName("V"));
    const int linhas = t.Coluna("RLinhas", "0");
    EXPECT_EQ(valor, 0);
    for (ds.First(); !ds.Eof();) {
        if (modo == TModo::OlhandoAFrente) {
            t.IniciarLinha();
            t.Somar(linhas, 1);
            t.FinalizarLinha();
            ds.Next();
        } else if (modo == TModo::DepoisDoMovimento) {
            t.Abrir();
            t.Somar();
            t.Somar(linhas, 1);
            ds.Next();
            t.Fechar();
        } else {
            t.Fechar();
            t.Abrir();
            EXPECT_TRUE(t.Continua(2));
            t.Somar();
            t.Somar(linhas, 1);
            ds.Next();
        }
    }
    if (modo == TModo::FechandoAntes) {
        EXPECT_FALSE(t.Continua(0));
        t.Fechar(0);
    }
    EXPECT_EQ(t.Nivel(), -1);
    for (int n = 0; n < t.Grupos(); ++n) EXPECT_FALSE(t.Aberto(n)) << n;
    t.MostrarGeral(vars);
    r.geral = vars.GetValues("RValor") + " " + vars.GetValues("RLinhas");
    EXPECT_EQ(rtl::FormatFloat("0", t.TotalGeral(linhas)), std::to_string(caso.linhas.size()));
    return r;
}

}  // namespace

TEST(TnTotalizador, GroupsAndTheirTotalsOnATableOfWalks) {
    for (const TCaso& caso : kCasos) {
        for (TModo modo : {TModo::OlhandoAFrente, TModo::DepoisDoMovimento, TModo::FechandoAntes}) {
            SCOPED_TRACE(std::string(caso.nome) + " / modo " + std::to_string(static_cast<int>(modo)));
            const TExecucao r = Executar(caso, modo);
            EXPECT_EQ(r.eventos, caso.esperado);
            EXPECT_EQ(r.geral, caso.geral);
        }
    }
}

TEST(TnTotalizador, AKeyWithoutItsRowsAndAnUnknownColumnAreRefused) {
    TnClientDataSet ds;
    ds.Carregar({{"A", TFieldType::ftInteger}}, {{1}});
    TnTotalizador t(&ds);
    EXPECT_THROW(t.Grupo("A", static_cast<TField*>(nullptr)), rtl::Exception);
    TnTotalizador semLinhas(nullptr);
    EXPECT_THROW(semLinhas.Grupo("A", [] { return rtl::Variant(1); }), rtl::Exception);
    EXPECT_THROW(t.Somar(3, 1.0), rtl::Exception);
}

// A walk over some of the rows that stops before their end (Encerrar), the
// key a footer after the move reads (Chave), and a footer that leaves its
// totals to the next group of its level (Transportar): group B's footer
// prints only for an even key; an odd one runs on into the next.
TEST(TnTotalizador, FootersAfterTheMoveReadTheirKeyAndMayCarryTheirTotals) {
    struct TCasoParte {
        const char* nome;
        int ate;  // the rows walked (the rest follow unread); 0: all
        std::vector<std::string> esperado;
    };
    const std::vector<TCasoParte> casos = {
        {"todas as linhas", 0,
         {"-B 2 7,00", "-A 1 7,00", "-B 4 11,00", "-A 2 11,00", "-B 4 100,00", "-A 3 100,00"}},
        {"algumas linhas", 4, {"-B 2 7,00", "-A 1 7,00", "-B 4 11,00", "-A 2 11,00"}},
        {"parada num grupo que transporta", 3, {"-B 2 7,00", "-A 1 7,00", "-A 2 4,00"}},
        {"uma linha", 1, {"-A 1 1,00"}},
    };
    for (const TCasoParte& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TnClientDataSet ds;
        ds.Carregar({{"A", TFieldType::ftInteger}, {"B", TFieldType::ftInteger}, {"V", TFieldType::ftFloat}},
                    {{1, 1, 1.0}, {1, 2, 6.0}, {2, 3, 4.0}, {2, 4, 7.0}, {3, 4, 100.0}});
        TnTotalizador t(&ds);
        TnpqPowerParam vars;
        std::vector<std::string> eventos;
        auto rodape = [&](const char* nome, bool transporta) {
            return [&, nome, transporta] {
                const int nivel = t.Nivel();
                if (transporta && t.Chave(nivel).AsInteger() % 2 != 0) {
                    t.Transportar();
                    return;
                }
                t.Mostrar(vars, nivel);
                eventos.push_back(std::string("-") + nome + " " + t.Chave(nivel).AsString() + " " + vars.GetValues("RValor"));
            };
        };
        t.Grupo("A", ds.FieldByName("A"), {}, rodape("A", false));
        t.Grupo("B", ds.FieldByName("B"), {}, rodape("B", true));
        t.Coluna("RValor", ds.FieldByName("V"));
        int lidas = 0;
        for (ds.First(); !ds.Eof();) {
            t.Abrir();
            t.Somar();
            ds.Next();
            if (++lidas == caso.ate) {
                t.Encerrar();
                break;
            }
            t.Fechar();
        }
        EXPECT_EQ(eventos, caso.esperado);
        EXPECT_FALSE(t.Aberto(0));
        EXPECT_TRUE(t.Chave(0).IsNull());
    }
}

// A column with a rule of its own (rounded to two decimals at each value)
// against a plain one, in a group and in the walk's total; a row's own
// values shown through the columns; a column without a variable shows
// nothing.
TEST(TnTotalizador, AColumnsOwnRuleOfSummingAndARowsOwnValuesShown) {
    struct TCasoSoma {
        std::vector<double> valores;
        const char *simples, *arredondada;
    };
    const TCasoSoma casos[] = {
        {{0.004, 0.004, 0.004}, "0,012", "0,000"},
        {{0.006, 0.006}, "0,012", "0,020"},
        {{1.25, -0.5}, "0,750", "0,750"},
        {{}, "0,000", "0,000"},
    };
    for (const TCasoSoma& c : casos) {
        SCOPED_TRACE(c.simples);
        TnClientDataSet ds;
        std::vector<std::vector<rtl::Variant>> linhas;
        for (double v : c.valores) linhas.push_back({1, v});
        ds.Carregar({{"A", TFieldType::ftInteger}, {"V", TFieldType::ftFloat}}, linhas);
        TnTotalizador t(&ds);
        TnpqPowerParam vars;
        std::string noGrupo;
        t.Grupo("A", ds.FieldByName("A"), {}, [&] {
            t.Mostrar(vars, t.Nivel());
            noGrupo = vars.GetValues("RSimples") + " " + vars.GetValues("RArredondada");
        });
        t.Coluna("RSimples", ds.FieldByName("V"), "0.000");
        const int arredondada = t.Coluna("RArredondada", ds.FieldByName("V"), "0.000");
        t.Acumular(arredondada, [](double soma, double v) { return rtl::RoundTo(soma + v, 2); });
        t.Coluna("", [] { return 1.0; });
        for (ds.First(); !ds.Eof(); ds.Next()) {
            t.IniciarLinha();
            t.FinalizarLinha();
        }
        const std::string esperado = std::string(c.simples) + " " + c.arredondada;
        if (!c.valores.empty()) {
            EXPECT_EQ(noGrupo, esperado);
        }
        t.MostrarGeral(vars);
        EXPECT_EQ(vars.GetValues("RSimples") + " " + vars.GetValues("RArredondada"), esperado);
        t.Mostrar(vars, TnDoubleArray{2.5, 0.125, 7.0});
        EXPECT_EQ(vars.GetValues("RSimples") + " " + vars.GetValues("RArredondada"), "2,500 0,125");
        EXPECT_THROW(t.Acumular(5, nullptr), rtl::Exception);
    }
}

// In a footer, the levels that close at that row with it: the innermost
// footer already knows how far the closing goes.
TEST(TnTotalizador, AFooterKnowsWhichLevelsCloseWithIt) {
    struct TCasoFecho {
        const char* nome;
        std::vector<std::vector<rtl::Variant>> linhas;  // A, B
        std::vector<std::string> esperado;              // footer: level, then each level closing
    };
    const TCasoFecho casos[] = {
        {"so o interno", {{1, 1}, {1, 2}}, {"1:-+", "1:++", "0:+-"}},
        {"os dois", {{1, 1}, {2, 1}}, {"1:++", "0:+-", "1:++", "0:+-"}},
        {"uma linha", {{1, 1}}, {"1:++", "0:+-"}},
    };
    for (const TCasoFecho& c : casos) {
        SCOPED_TRACE(c.nome);
        for (bool olhandoAFrente : {true, false}) {
            TnClientDataSet ds;
            ds.Carregar({{"A", TFieldType::ftInteger}, {"B", TFieldType::ftInteger}}, c.linhas);
            TnTotalizador t(&ds);
            std::vector<std::string> eventos;
            auto rodape = [&] {
                std::string e = std::to_string(t.Nivel()) + ":";
                for (int n = 0; n < 2; ++n) e += t.Fechando(n) ? "+" : "-";
                eventos.push_back(e);
            };
            t.Grupo("A", ds.FieldByName("A"), {}, rodape);
            t.Grupo("B", ds.FieldByName("B"), {}, rodape);
            for (ds.First(); !ds.Eof();) {
                if (olhandoAFrente) {
                    t.IniciarLinha();
                    t.FinalizarLinha();
                    ds.Next();
                } else {
                    t.Abrir();
                    ds.Next();
                    t.Fechar();
                }
            }
            EXPECT_EQ(eventos, c.esperado);
            EXPECT_FALSE(t.Fechando(0));
        }
    }
}

// A level that goes on through the walks: each walk a new engine, handed the
// keys of the one before. The first group of a walk whose key is the last
// one printed opens without its header (a walk without rows hands the key
// on); a level that does not go on prints its header in every walk, and the
// footer of the level that goes on still closes each walk.
TEST(TnTotalizador, ALevelThatGoesOnFromTheWalkBefore) {
    const std::vector<std::vector<std::vector<rtl::Variant>>> passagens = {
        {{4, 1}, {9, 2}}, {{9, 2}, {9, 3}, {17, 3}}, {}, {{17, 3}, {4, 1}}};
    const std::vector<std::vector<std::string>> esperado = {
        {"+F 4", "+L 1", "-F", "+F 9", "+L 2", "-F"},
        {"+L 2", "+L 3", "-F", "+F 17", "+L 3", "-F"},
        {},
        {"+L 3", "-F", "+F 4", "+L 1", "-F"}};
    std::vector<rtl::Variant> chaves;
    for (std::size_t p = 0; p < passagens.size(); ++p) {
        SCOPED_TRACE("passagem " + std::to_string(p));
        TnClientDataSet ds;
        ds.Carregar({{"F", TFieldType::ftInteger}, {"L", TFieldType::ftInteger}}, passagens[p]);
        TnTotalizador t(&ds);
        std::vector<std::string> eventos;
        auto cabecalho = [&](const char* campo) {
            return [&, campo] { eventos.push_back(std::string("+") + campo + " " + ds.FieldByName(campo)->AsString()); };
        };
        t.Continuar(t.Grupo("F", ds.FieldByName("F"), cabecalho("F"), [&] { eventos.push_back("-F"); }));
        t.Grupo("L", ds.FieldByName("L"), cabecalho("L"));
        t.Retomar(chaves);
        for (ds.First(); !ds.Eof(); ds.Next()) {
            t.IniciarLinha();
            t.FinalizarLinha();
        }
        EXPECT_EQ(eventos, esperado[p]);
        chaves = t.Continuacao();
        ASSERT_EQ(chaves.size(), 2u);
        EXPECT_TRUE(chaves[1].IsNull());
    }
    EXPECT_EQ(chaves[0], rtl::Variant(4));
    TnClientDataSet ds;
    TnTotalizador t(&ds);
    EXPECT_THROW(t.Continuar(0), rtl::Exception);
}

// An item that several rows repeat (B, inside A): its group counts the
// value of its last row only, and so do A's groups and the walk's total,
// whichever way the walk goes; a column the report feeds (W) the same, a
// plain column beside them (U) sums every row, and a value given to one
// column leaves the others' last values as they were.
TEST(TnTotalizador, AnItemRepeatedOverRowsCountsItsLastRowOnce) {
    for (bool olhandoAFrente : {true, false}) {
        SCOPED_TRACE(olhandoAFrente ? "olhando a frente" : "depois do movimento");
        TnClientDataSet ds;
        ds.Carregar({{"A", TFieldType::ftInteger}, {"B", TFieldType::ftInteger}, {"V", TFieldType::ftFloat}},
                    {{1, 10, 5.0}, {1, 10, 7.0}, {1, 20, 2.0}, {2, 20, 4.0}, {2, 20, 1.5}, {2, 30, 8.0}});
        TnTotalizador t(&ds);
        TnpqPowerParam vars;
        std::vector<std::string> eventos;
        auto rodape = [&](const char* nome) {
            return [&, nome] {
                t.Mostrar(vars, t.Nivel());
                eventos.push_back(std::string(nome) + " " + vars.GetValues("RV") + " " + vars.GetValues("RW") + " " +
                                  vars.GetValues("RU"));
            };
        };
        t.Grupo("A", ds.FieldByName("A"), {}, rodape("A"));
        const int item = t.Grupo("B", ds.FieldByName("B"), {}, rodape("B"));
        const int v = t.Coluna("RV", ds.FieldByName("V"));
        const int w = t.Coluna("RW");
        t.Coluna("RU", ds.FieldByName("V"));
        t.UltimoDoGrupo(v, item);
        t.UltimoDoGrupo(w, item);
        for (ds.First(); !ds.Eof();) {
            if (olhandoAFrente) t.IniciarLinha();
            else {
                t.Abrir();
                t.Somar();
            }
            t.Somar(w, ds.FieldByName("V")->AsFloat() * 10);
            if (olhandoAFrente) t.FinalizarLinha();
            ds.Next();
            if (!olhandoAFrente) t.Fechar();
        }
        EXPECT_EQ(eventos, (std::vector<std::string>{"B 7,00 70,00 12,00", "B 2,00 20,00 2,00", "A 9,00 90,00 14,00",
                                                     "B 1,50 15,00 5,50", "B 8,00 80,00 8,00", "A 9,50 95,00 13,50"}));
        t.MostrarGeral(vars);
        EXPECT_EQ(vars.GetValues("RV") + " " + vars.GetValues("RW") + " " + vars.GetValues("RU"), "18,50 185,00 27,50");
    }
    TnClientDataSet ds;
    ds.Carregar({{"A", TFieldType::ftInteger}}, {{1}});
    TnTotalizador t(&ds);
    const int c = t.Coluna("RV");
    EXPECT_THROW(t.UltimoDoGrupo(c, 0), rtl::Exception);
    t.Grupo("A", ds.FieldByName("A"));
    EXPECT_THROW(t.UltimoDoGrupo(c + 1, 0), rtl::Exception);
}

// Headers that wait for a line: a group whose rows print nothing gets no
// header, one that prints gets it once, before its first line, outermost
// first, with the level's non-waiting header where its group opens; the
// footers still close every group. Several sets of columns share the
// variables of one total line.
TEST(TnTotalizador, HeadersThatWaitForALineAndTotalsOfOneSetOfColumns) {
    // A, B, whether the row prints a line, and two sets of two columns.
    TnClientDataSet ds;
    ds.Carregar({{"A", TFieldType::ftInteger}, {"B", TFieldType::ftInteger}, {"P", TFieldType::ftInteger}},
                {{1, 1, 0}, {1, 2, 1}, {1, 2, 1}, {2, 3, 0}, {3, 4, 1}});
    TnTotalizador t(&ds);
    TnpqPowerParam vars;
    std::vector<std::string> eventos;
    auto campo = [&](const char* c) { return ds.FieldByName(c)->AsString(); };
    const int a = t.Grupo("A", ds.FieldByName("A"), [&] { eventos.push_back("+A " + campo("A")); });
    const int b = t.Grupo(
        "B", ds.FieldByName("B"), [&] { eventos.push_back("+B " + campo("B")); },
        [&] {
            for (int set : {0, 2}) {
                if (t.Soma(t.Nivel(), set, 2) <= 0) continue;
                t.Mostrar(vars, t.Nivel(), set, 2);
                eventos.push_back("-B " + vars.GetValues("X") + " " + vars.GetValues("Y"));
            }
        });
    const int c = t.Grupo("C", [] { return rtl::Variant(0); }, [&] { eventos.push_back("+C"); });
    t.Adiar(a);
    t.Adiar(b);
    for (const char* v : {"X", "Y", "X", "Y"}) t.Coluna(v);
    for (ds.First(); !ds.Eof(); ds.Next()) {
        t.IniciarLinha();
        if (ds.FieldByName("P")->AsInteger() == 1) {
            const bool novos = t.Cabecalhos();
            eventos.push_back(std::string(novos ? "linha* " : "linha ") + campo("B"));
            EXPECT_FALSE(t.Cabecalhos());
            const int set = ds.FieldByName("B")->AsInteger() == 2 ? 0 : 2;
            t.Somar(set, 1.5);
            t.Somar(set + 1, 2.0);
        }
        t.FinalizarLinha();
    }
    EXPECT_EQ(eventos, (std::vector<std::string>{"+C", "+C", "+A 1", "+B 2", "linha* 2", "linha 2", "-B 3,00 4,00",
                                                 "+C", "+C", "+A 3", "+B 4", "linha* 4", "-B 1,50 2,00"}));
    EXPECT_EQ(c, 2);
    EXPECT_THROW(t.Mostrar(vars, b, 3, 2), rtl::Exception);
    EXPECT_THROW(t.Adiar(5), rtl::Exception);
}
