// The accounting rules of company 1 for the lines of the LALUR fichas 04A
// (cost of the goods and services sold: kinds total and non-deductible part)
// and 09A (demonstration of the real profit: general and rural activity),
// with the lines' order in the layout versions of 2008 and 2009 (09A gained
// its line of gifts in 2009). The codes are new lines beside those of the
// LALUR book, each with its ficha in its classification ("F04A CUSTOS").
#include "Schema.h"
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
    for (const TRegra& r : kRegras)
        c.Executar("INSERT INTO LALURREGRACTB (CODIGOEMPRESA, CODIGOOPERACAOFIS, TIPO, REGRAOPERACAOFIS) "
                   "VALUES (1, :c, :t, :r)",
                   {r.codigo, r.tipo, r.regra});
}

}  // namespace

NRW_SECAO_DEMO(820, InserirDemoRegrasLalur)
