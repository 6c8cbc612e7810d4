// The LALUR accounting rules on a small fixture: company 1 (establishments 1
// and 2) with rules in fichas 04A, 09A and 17 and an operation of 05A
// without one; company 2 (establishment 5); the lines' order in the layout
// versions of 2008 and 2009, which differ.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "NrwTestHost.h"
#include "Nutil.h"

namespace nrwteste {
namespace {

using TLinhas = std::vector<std::string>;

const char* const k04A = "# Ficha 04A - CUSTO DOS BENS E SERVIÇOS VENDIDOS";
const char* const k09A = "# Ficha 09A - DEMONSTRAÇÃO DO LUCRO REAL";
const char* const k17 = "# Ficha 17 - CÁLCULO DA CONTRIBUIÇÃO SOCIAL SOBRE O LUCRO LÍQUIDO";

class RegrasLalur : public ::testing::Test {
protected:
    THostTeste host{"frLalurAccountingRules"};

    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz");
        b.Estab(1, 2, "Filial");
        b.Empresa(2, "Empresa Dois");
        b.Estab(2, 5, "Sede");
        // 2999 and 3680 fall outside the range of every ficha listed at once.
        b.Sql("INSERT INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS, CLASSIFOPERACAOFIS) VALUES "
              "(2999, 'Fora', 'F03 X'), (3001, 'Estoques', 'F04A CUSTOS'), (3002, 'Compras', 'F04A CUSTOS'), "
              "(3101, 'Despesas', 'F05A DESPESAS'), (3301, 'Adições', 'F09A LUCRO'), (3302, 'Exclusões', 'F09A LUCRO'), "
              "(3501, 'Base da CSLL', 'F17 CSLL'), (3680, 'Base ajustada', 'F17 CSLL')");
        Ordem("DIPJ2009v2.0", "2009-01-01", {{2999, 0}, {3001, 1}, {3002, 2}, {3101, 3}, {3301, 7}, {3302, 12},
                                             {3501, 13}, {3680, 14}});
        Ordem("DIPJ2008v1.1", "2008-01-01", {{3002, 1}, {3001, 2}, {3101, 3}, {3302, 4}, {3301, 5}, {3501, 6}});
        b.Sql("INSERT INTO LALURREGRACTB (CODIGOEMPRESA, CODIGOOPERACAOFIS, TIPO, REGRAOPERACAOFIS) VALUES "
              "(1, 2999, 5, 'SALDO(9)'), (1, 3001, 2, 'SALDO(1142)'), (1, 3001, 1, 'SALDO(1141)'), "
              "(1, 3002, 1, 'DEBITO(4101)'), (1, 3301, 3, 'SALDO(3401)'), (1, 3301, 4, 'SALDO(3402)'), "
              "(1, 3302, 3, 'CREDITO(5310)'), (1, 3501, 3, 'SALDO(3501)'), (1, 3680, 3, 'SALDO(3680)'), "
              "(2, 3501, 3, 'SALDO(7001)')");
    }
    void Ordem(const char* versao, const char* competencia, const std::vector<std::pair<int, int>>& ordens) {
        for (const auto& [codigo, ordem] : ordens)
            host.Banco().Sql("INSERT INTO OPERACAOFISORDEM (CODIGOOPERACAOFIS, VERSAOVALIDADOR, COMPETENCIA, ORDEM) "
                             "VALUES (:c, :v, :d, :o)",
                             {codigo, versao, competencia, ordem});
    }
    TResultado Rodar(const TParams& extra, const std::string& empresas = "1") {
        return host.Executar(Mesclar({{"pAnoCalendarioLA", "01/01/2025"}, {"pFicha", "1"}, {"pOcultar", "1"}}, extra),
                             empresas, "");
    }
    // "== company" for a page header, "# title", "order | description |
    // kind | rule", "_" the spacing band, "--" a page end.
    static TLinhas Listado(const TResultado& r, bool progresso = false) {
        TLinhas out;
        for (const auto& it : r.Trace().Itens) {
            if (it.tipo == TnrwTraceItem::Tipo::FimPagina) out.push_back("--");
            if (progresso && it.tipo == TnrwTraceItem::Tipo::Progresso)
                out.push_back("progresso " + std::to_string(it.valor) + "/" + std::to_string(it.total));
            if (it.tipo != TnrwTraceItem::Tipo::Banda) continue;
            switch (it.banda) {
                case 1: out.push_back("== " + it.Texto("etiEmpresa")); break;
                case 9: out.push_back("# " + it.Var("R1")); break;
                case 10:
                    out.push_back(it.Var("R1") + " | " + it.Var("R2") + " | " + it.Var("R3") + " | " + it.Var("R4"));
                    break;
                case 11: out.push_back("_"); break;
                default: out.push_back("banda " + std::to_string(it.banda));
            }
        }
        return out;
    }
};

// Every ficha at once: codes 3000 to 3669, every kind, in the layout's order;
// the order number in two digits; a title where the ficha changes, after
// the spacing band but right under the page header. The company is listed
// once however many of its establishments the run chose.
TEST_F(RegrasLalur, EveryFichaInTheOrderOfTheLayout) {
    const TResultado r = Rodar({{"pTipo", "2"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const std::string empresa = Listado(r).at(0);
    EXPECT_NE(empresa.find("Empresa Um"), std::string::npos) << empresa;
    EXPECT_EQ(Listado(r, true),
              (TLinhas{empresa, k04A, "01 | Estoques | Total | SALDO(1141)",
                       "01 | Estoques | Parcela não Dedutível | SALDO(1142)", "02 | Compras | Total | DEBITO(4101)", "_",
                       k09A, "07 | Adições | Atividades em Geral | SALDO(3401)",
                       "07 | Adições | Atividade Rural | SALDO(3402)",
                       "12 | Exclusões | Atividades em Geral | CREDITO(5310)", "_", k17,
                       "13 | Base da CSLL | Atividades em Geral | SALDO(3501)", "progresso 1/2", "progresso 2/2", "--"}));
}

// One ficha: its own range (ficha 17 beyond 3669 too), the kinds asked for
// (10 both), the operations without a rule when they are not hidden, and
// nothing at all when no operation is left.
TEST_F(RegrasLalur, OneFichaByKind) {
    struct TCaso {
        TParams params;
        TLinhas linhas;
    };
    const std::vector<TCaso> casos = {
        {{{"pFicha", "4"}, {"pTipo", "1"}},
         {k04A, "01 | Estoques | Total | SALDO(1141)", "02 | Compras | Total | DEBITO(4101)"}},
        {{{"pFicha", "4"}, {"pTipo", "2"}}, {k04A, "01 | Estoques | Parcela não Dedutível | SALDO(1142)"}},
        {{{"pFicha", "4"}, {"pTipo", "10"}},
         {k04A, "01 | Estoques | Total | SALDO(1141)", "01 | Estoques | Parcela não Dedutível | SALDO(1142)",
          "02 | Compras | Total | DEBITO(4101)"}},
        {{{"pFicha", "9"}, {"pTipo", "4"}}, {k09A, "07 | Adições | Atividade Rural | SALDO(3402)"}},
        {{{"pFicha", "17"}, {"pTipo", ""}},
         {k17, "13 | Base da CSLL | Atividades em Geral | SALDO(3501)",
          "14 | Base ajustada | Atividades em Geral | SALDO(3680)"}},
        {{{"pFicha", "5"}, {"pTipo", "10"}, {"pOcultar", "0"}},
         {"# Ficha 05A - DESPESAS OPERACIONAIS", "03 | Despesas |  | "}},
        {{{"pFicha", "5"}, {"pTipo", "10"}}, {}},
        {{{"pFicha", "4"}, {"pTipo", "3"}}, {}},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.params[0].second + "/" + c.params[1].second);
        const TResultado r = Rodar(c.params);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        TLinhas v = Listado(r);
        if (c.linhas.empty()) {
            EXPECT_EQ(v, TLinhas{});
            continue;
        }
        ASSERT_GE(v.size(), 2u);
        EXPECT_EQ(v.back(), "--");
        EXPECT_EQ(TLinhas(v.begin() + 1, v.end() - 1), c.linhas);
    }
}

// Years before 2008 take the 2008 layout version, the others (and no year)
// the 2009 one: the first lines of ficha 04A and 09A tell them apart.
TEST_F(RegrasLalur, TheLayoutVersionOfTheYear) {
    struct TCaso {
        const char* ano;
        const char* primeira04A;
        const char* primeira09A;
    };
    for (const TCaso& c : {TCaso{"31/12/2007", "01 | Compras", "04 | Exclusões"},
                           TCaso{"01/01/2008", "01 | Estoques", "07 | Adições"},
                           TCaso{"01/06/2010", "01 | Estoques", "07 | Adições"},
                           TCaso{"01/01/2015", "01 | Estoques", "07 | Adições"},
                           TCaso{"", "01 | Estoques", "07 | Adições"}}) {
        SCOPED_TRACE(c.ano);
        for (const auto& [ficha, primeira] : {std::pair{"4", c.primeira04A}, std::pair{"9", c.primeira09A}}) {
            const TResultado r = Rodar({{"pAnoCalendarioLA", c.ano}, {"pFicha", ficha}, {"pTipo", "10"}});
            ASSERT_FALSE(r.Falhou()) << r.Erro();
            const TLinhas v = Listado(r);
            ASSERT_GE(v.size(), 3u);
            EXPECT_EQ(v[2].substr(0, std::string(primeira).size()), primeira);
        }
    }
}

// A second company goes on under the title of the ficha the first one ended
// on when it starts on that ficha; else its first title prints right away,
// without the spacing band, as after a page header.
TEST_F(RegrasLalur, ASecondCompanyGoesOnUnderTheTitleItStartsOn) {
    const TLinhas primeira = {k04A, "01 | Estoques | Total | SALDO(1141)",
                              "01 | Estoques | Parcela não Dedutível | SALDO(1142)",
                              "02 | Compras | Total | DEBITO(4101)", "_", k09A,
                              "07 | Adições | Atividades em Geral | SALDO(3401)",
                              "07 | Adições | Atividade Rural | SALDO(3402)",
                              "12 | Exclusões | Atividades em Geral | CREDITO(5310)", "_", k17,
                              "13 | Base da CSLL | Atividades em Geral | SALDO(3501)"};
    auto listar = [this] {
        const TResultado r = Rodar({}, "1;2");
        EXPECT_FALSE(r.Falhou()) << r.Erro();
        TLinhas v = Listado(r);
        return v.size() < 2 ? v : TLinhas(v.begin() + 1, v.end() - 1);
    };
    TLinhas esperado = primeira;
    esperado.push_back("13 | Base da CSLL | Atividades em Geral | SALDO(7001)");
    EXPECT_EQ(listar(), esperado);

    host.Banco().Sql("INSERT INTO LALURREGRACTB (CODIGOEMPRESA, CODIGOOPERACAOFIS, TIPO, REGRAOPERACAOFIS) VALUES "
                     "(2, 3301, 3, 'SALDO(7002)')");
    esperado = primeira;
    esperado.insert(esperado.end(), {k09A, "07 | Adições | Atividades em Geral | SALDO(7002)", "_", k17,
                                     "13 | Base da CSLL | Atividades em Geral | SALDO(7001)"});
    EXPECT_EQ(listar(), esperado);
}

// A title that leaves too little room for its first lines (band 12) goes on
// the next page, right under the page header, also when the writer holds
// page ends back; with one line fewer above it, it stays after its spacing
// band.
TEST_F(RegrasLalur, ATitleWithoutRoomForItsLinesStartsTheNextPage) {
    struct TCaso {
        int linhas04A;
        bool suprimir;
        TLinhas depois;  // what follows the last line of 04A
    };
    for (const TCaso& c : {TCaso{74, false, {"--", "==", k09A}}, TCaso{73, false, {"_", k09A}},
                           TCaso{74, true, {"--", "==", k09A}}}) {
        SCOPED_TRACE(std::to_string(c.linhas04A) + (c.suprimir ? " suprimindo" : ""));
        host.Banco().Sql("DELETE FROM LALURREGRACTB WHERE CODIGOOPERACAOFIS BETWEEN 3003 AND 3099");
        // 3 lines of 3001 and 3002, the rest of codes of their own.
        for (int codigo = 3003; codigo < 3000 + c.linhas04A; ++codigo)
            for (const char* sql :
                 {"INSERT OR IGNORE INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS, CLASSIFOPERACAOFIS) "
                  "VALUES (:c, 'Linha', 'F04A CUSTOS')",
                  "INSERT OR IGNORE INTO OPERACAOFISORDEM (CODIGOOPERACAOFIS, VERSAOVALIDADOR, COMPETENCIA, ORDEM) "
                  "VALUES (:c, 'DIPJ2009v2.0', '2009-01-01', 2)",
                  "INSERT INTO LALURREGRACTB (CODIGOEMPRESA, CODIGOOPERACAOFIS, TIPO, REGRAOPERACAOFIS) "
                  "VALUES (1, :c, 1, 'SALDO(1)')"})
                host.Banco().Sql(sql, {codigo});
        host.Preparar = [&c](TnrwReport& rep) { rep.SuppressPageEnd = c.suprimir; };
        const TResultado r = Rodar({});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        TLinhas v = Listado(r);
        for (std::string& l : v)
            if (l.rfind("== ", 0) == 0) l = "==";
        auto titulo = std::find(v.begin(), v.end(), k04A);
        ASSERT_NE(titulo, v.end());
        ASSERT_GT(v.end() - titulo, c.linhas04A + static_cast<long>(c.depois.size()));
        EXPECT_EQ(TLinhas(titulo + 1 + c.linhas04A, titulo + 1 + c.linhas04A + static_cast<long>(c.depois.size())),
                  c.depois);
    }
}

// The form: the kinds of amount offered follow the ficha chosen, by the
// field's definition; the kind is asked for unless every ficha is listed.
// Another parameter changes nothing.
TEST_F(RegrasLalur, TheKindsOfferedFollowTheFicha) {
    TnrwReport rep(host.Plugin().Definicao());
    std::unique_ptr<TnrwBaseDll> inst(host.Plugin().ClassDll()->Create(&rep));
    EXPECT_EQ(inst->Versao(), "[versao: 1.1.37.0]");
    TnpqPowerParam* p = rep.GetParams();
    struct TCaso {
        const char* ficha;
        const char* alterado;
        TLinhas definicao;
        std::vector<std::string> itens;
        bool pedido;
    };
    const TLinhas fichas45 = {"Ambos=10", "Total=1", "Parcela não Dedutível=2"};
    const TLinhas fichas6917 = {"Ambos=10", "Atividades em Geral=3", "Atividade Rural=4"};
    for (const TCaso& c : {TCaso{"4", "pFicha", fichas45, {"10", "1", "2"}, true},
                           TCaso{"1", "PFICHA", {"Valor=5"}, {"5"}, false},
                           TCaso{"5", "pficha", fichas45, {"10", "1", "2"}, true},
                           TCaso{"9", "pTipo", fichas45, {"10", "1", "2"}, true},
                           TCaso{"9", "pFicha", fichas6917, {"10", "3", "4"}, true},
                           TCaso{"6", "pFicha", fichas6917, {"10", "3", "4"}, true},
                           TCaso{"17", "pFicha", fichas6917, {"10", "3", "4"}, true},
                           TCaso{"11", "pFicha", {"Valor=5"}, {"5"}, true},
                           TCaso{"", "pFicha", {"Valor=5"}, {"5"}, true}}) {
        SCOPED_TRACE(std::string(c.ficha) + " " + c.alterado);
        p->SetValues("pFicha", c.ficha);
        inst->DoParamChange(nullptr, p->Param(c.alterado));
        EXPECT_EQ(Nutil::PegarDefinicao("pTipo").Valores.Items(), c.definicao);
        EXPECT_EQ(p->Param("pTipo")->Itens(), c.itens);
        EXPECT_EQ(p->Param("pTipo")->Enabled(), c.pedido);
        EXPECT_EQ(p->Param("pTipo")->Required(), c.pedido);
    }
}

}  // namespace
}  // namespace nrwteste
