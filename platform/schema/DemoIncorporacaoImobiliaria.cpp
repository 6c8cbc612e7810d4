// The real-estate developments of company 1's head office under the special
// regime (RET) in 2025: "Residencial Jardim das Acácias", taxed at 4 %
// (DARF 4095) from January to June, and "Edifício Porto Belo", of the
// housing programme at 1 % (DARF 1068) from April to September; each month
// the revenue received, the financial revenue, their sum as the base and
// the unified tax on it.
#include <cmath>

#include "DateUtils.h"
#include "Schema.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

struct TIncorporacao {
    const char* cnpj;
    const char* nome;
    int imposto;
    double aliquota;
    int primeiroMes;
    double recebidas[6], financeiras[6];
};

const TIncorporacao kIncorporacoes[] = {
    {"39.876.543/0001-02", "Residencial Jardim das Acácias", 4095, 4.0, 1,
     {182400.00, 164250.50, 201380.00, 176920.75, 158300.00, 219640.20},
     {2310.40, 1980.15, 2645.00, 2120.80, 1875.35, 2930.10}},
    {"47.112.233/0001-40", "Edifício Porto Belo", 1068, 1.0, 4,
     {96500.00, 104320.60, 88740.00, 112050.25, 99880.00, 121400.00},
     {845.20, 910.75, 780.00, 1012.40, 866.90, 1105.30}},
};

double Centavos(double v) { return std::round(v * 100) / 100; }

void InserirDemoIncorporacaoImobiliaria(TnConexaoSQLite& c) {
    for (const TIncorporacao& i : kIncorporacoes)
        for (int m = 0; m < 6; ++m) {
            const double base = i.recebidas[m] + i.financeiras[m];
            const Variant data =
                Variant::FromDate(rtl::LastDayOfMonth(rtl::EncodeDate(2025, i.primeiroMes + m, 1)));
            c.Executar("INSERT INTO EFDINCIMOBRET (CODIGOEMPRESA, CODIGOESTAB, CNPJINCIMOB, INCIMOB, RECRECEBRET, "
                       "RECFINRET, BCRET, ALIQRET, VLRECUNI, DATALCTOFIS, CODIGOIMPOSTO) "
                       "VALUES (1, 1, :c, :n, :r, :f, :b, :a, :v, :d, :i)",
                       {i.cnpj, i.nome, i.recebidas[m], i.financeiras[m], Centavos(base), i.aliquota,
                        Centavos(base * i.aliquota / 100), data, i.imposto});
        }
}

}  // namespace

NRW_SECAO_DEMO(940, InserirDemoIncorporacaoImobiliaria)
