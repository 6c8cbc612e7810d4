// The tax substitution of 2025 of the SE branch by state, for the statement
// by state with the months as columns: SE's own every month, BA's in the
// months with interstate sales, AL's in the second half. The SE book prints
// no tax-substitution quadros, so these rows reach the statement alone.
#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

constexpr int kEstab = 11;

void InserirDemoSubTributMeses(TnConexaoSQLite& c) {
    struct L {
        const char* descr;
        double fator;
        int tipo;  // 1: a working line the statement leaves out
    };
    static const L linhas[] = {{"Valor do ICMS-ST retido nas saídas", 1.0, 0},
                               {"Base de cálculo do ICMS-ST", 5.88, 1},
                               {"Ressarcimentos e créditos do período", 0.08, 0},
                               {"Saldo devedor do ICMS-ST a recolher", 0.92, 0}};
    auto estado = [&](const char* uf, int mes, double base) {
        int seq = 0;
        for (const auto& l : linhas)
            c.Executar("INSERT INTO DP_FISDPGERARSUBTRIBUT (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SIGLAESTADO, SEQ, DESCR, "
                       "VALOR, TIPOREGISTRO) VALUES (1, :s, :p, :u, :q, :d, :v, :t)",
                       {kEstab, Variant::FromDate(rtl::EncodeDate(2025, mes, 1)), uf, ++seq, l.descr,
                        rtl::RoundTo(base * l.fator, 2), l.tipo});
    };
    for (int mes = 1; mes <= 12; ++mes) {
        estado("SE", mes, 640.0 + 23.5 * mes);
        if (mes % 4 != 2) estado("BA", mes, 215.0 + 11 * mes);
        if (mes >= 7) estado("AL", mes, 98.4 + 4 * mes);
    }
}

}  // namespace

NRW_SECAO_DEMO(550, InserirDemoSubTributMeses)
