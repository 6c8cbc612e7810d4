// The accounting rules of company 1 for the lines of the LALUR fichas 04A
// (cost of the goods and services sold: kinds total and non-deductible part)
// and 09A (demonstration of the real profit: general and rural activity),
// with the lines' order in the layout versions of 2008 and 2009 (09A gained
// its line of gifts in 2009). The codes are new lines beside those of the
// LALUR book, each with its ficha in its classification ("F04A CUSTOS").
#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include "Schema.h"
#include "TnClientDataSet.h"
#include "nDMConexao.h"

namespace {

struct TLinha {
    int codigo;
    const char* classif;
    const char* descr;
    int ordem2008, ordem2009;  // 0: not in the version
};

const TLinha kLinhas[] = {
    {3001, "F04A CUSTOS", "Estoques no início do período", 1, 1},
    {3002, "F04A CUSTOS", "Compras de mercadorias para revenda", 2, 2},
    {3004, "F04A CUSTOS", "Custo dos serviços prestados", 3, 3},
    {3005, "F04A CUSTOS", "(-) Estoques no final do período", 4, 4},
    {3006, "F04A CUSTOS", "Custo dos bens e serviços vendidos", 5, 5},
    {3302, "F09A LUCRO REAL", "Contribuição social sobre o lucro líquido", 6, 6},
    {3304, "F09A LUCRO REAL", "Brindes", 0, 7},
    {3306, "F09A LUCRO REAL", "Perdas em operações de crédito não dedutíveis", 8, 8},
    {3354, "F09A LUCRO REAL", "Lucros e dividendos de participações avaliadas pelo custo", 7, 9},
    {3356, "F09A LUCRO REAL", "Ganhos na avaliação de ativos a valor justo", 9, 10},
};

struct TRegra {
    int codigo, tipo;
    const char* regra;
};

const TRegra kRegras[] = {
    {3001, 1, "SALDOANTERIOR(1141) + SALDOANTERIOR(1142)"},
    {3002, 1, "DEBITO(4101) - CREDITO(4101)"},
    {3004, 1, "SALDO(4201) + SALDO(4202) + SALDO(4203)"},
    {3004, 2, "SALDO(4209)"},
    {3005, 1, "SALDO(1141) + SALDO(1142)"},
    {3006, 1, "SALDOANTERIOR(1141) + SALDOANTERIOR(1142) + DEBITO(4101) - CREDITO(4101) + SALDO(4201) + "
              "SALDO(4202) + SALDO(4203) - SALDO(1141) - SALDO(1142)"},
    {3006, 2, "SALDO(4209)"},
    {3302, 3, "SALDO(3401)"},
    {3302, 4, "SALDO(3402)"},
    {3304, 3, "SALDO(3120) + SALDO(3121)"},
    {3306, 3, "DEBITO(3130) - CREDITO(3130)"},
    {3354, 3, "CREDITO(5310)"},
    {3354, 4, "CREDITO(5311)"},
    {3356, 3, "CREDITO(5320) - DEBITO(5320)"},
};

void InserirDemoRegrasLalur(TnConexaoSQLite& c) {
    for (const TLinha& l : kLinhas) {
        c.Executar("INSERT INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS, CLASSIFOPERACAOFIS) VALUES (:c, :d, :k)",
                   {l.codigo, l.descr, l.classif});
        struct {
            const char* versao;
            const char* competencia;
            int ordem;
        } const versoes[] = {{"DIPJ2008v1.1", "2008-01-01", l.ordem2008}, {"DIPJ2009v2.0", "2009-01-01", l.ordem2009}};
        for (const auto& v : versoes)
            if (v.ordem)
                c.Executar("INSERT INTO OPERACAOFISORDEM (CODIGOOPERACAOFIS, VERSAOVALIDADOR, COMPETENCIA, ORDEM) "
                           "VALUES (:c, :v, :d, :o)",
                           {l.codigo, v.versao, v.competencia, v.ordem});
    }
    // The LALUR book's codes go under their fichas too, and each version
    // orders all the codes ficha by ficha (a code's ficha by its range), each
    // ficha's lines in the order the version gave them.
    const struct {
        int de, ate;
        const char* classif;
    } fichas[] = {{3000, 3099, "F04A CUSTOS"}, {3100, 3299, "F05A DESPESAS"}, {3300, 3399, "F09A LUCRO REAL"},
                  {3500, 3699, "F17 CSLL"}};
    for (const auto& f : fichas)
        c.Executar("UPDATE OPERACAOFIS SET CLASSIFOPERACAOFIS = :k WHERE CODIGOOPERACAOFIS BETWEEN :d AND :a "
                   "AND (CLASSIFOPERACAOFIS IS NULL OR CLASSIFOPERACAOFIS = '')",
                   {f.classif, f.de, f.ate});
    for (const char* versao : {"DIPJ2008v1.1", "DIPJ2009v2.0"}) {
        auto ds = std::make_unique<TnClientDataSet>();
        c.Consultar("select CODIGOOPERACAOFIS, ORDEM from OPERACAOFISORDEM where VERSAOVALIDADOR = :v", {versao}, *ds);
        std::vector<std::tuple<int, int, int>> linhas;  // ficha's start, order, code
        for (ds->First(); !ds->Eof(); ds->Next()) {
            const int codigo = ds->FieldByName("CODIGOOPERACAOFIS")->AsInteger();
            int inicio = 0;
            for (const auto& f : fichas)
                if (codigo >= f.de && codigo <= f.ate) inicio = f.de;
            linhas.emplace_back(inicio, ds->FieldByName("ORDEM")->AsInteger(), codigo);
        }
        std::sort(linhas.begin(), linhas.end());
        int ordem = 0;
        for (const auto& [inicio, antiga, codigo] : linhas)
            c.Executar("UPDATE OPERACAOFISORDEM SET ORDEM = :o WHERE VERSAOVALIDADOR = :v AND CODIGOOPERACAOFIS = :c",
                       {++ordem, versao, codigo});
    }
    for (const TRegra& r : kRegras)
        c.Executar("INSERT INTO LALURREGRACTB (CODIGOEMPRESA, CODIGOOPERACAOFIS, TIPO, REGRAOPERACAOFIS) "
                   "VALUES (1, :c, :t, :r)",
                   {r.codigo, r.tipo, r.regra});
}

}  // namespace

NRW_SECAO_DEMO(820, InserirDemoRegrasLalur)
