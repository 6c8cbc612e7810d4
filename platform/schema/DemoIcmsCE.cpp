// What the monthly ICMS statement of CE prints beyond the book's figures for
// the Fortaleza branch, in February and March of 2025: the tax substitution
// lines, with their headings, detail lines and a line the provider gives
// without a description (the sum of the lines above it).
#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

constexpr int kEstab = 23;

void InserirDemoIcmsCE(TnConexaoSQLite& c) {
    struct L {
        int seq, tipo;
        const char* descricao;
        double valor;
    };
    for (int mes : {2, 3}) {
        const double retido = mes == 2 ? 412.30 : 468.75;
        const L linhas[] = {{0, 1, "ICMS Retido por Substituição Tributária", 0},
                            {1, 0, "Entradas com ICMS retido", retido},
                            {2, 2, "Combustíveis e lubrificantes", rtl::RoundTo(retido * 0.4, 2)},
                            {3, 2, "Demais mercadorias", rtl::RoundTo(retido * 0.6, 2)},
                            {4, 0, "", retido},
                            {0, 1, "Antecipação Tributária", 0},
                            {5, 0, "ICMS antecipado a recolher", 96.4 * mes}};
        const Variant periodo = Variant::FromDate(rtl::EncodeDate(2025, mes, 1));
        int ordem = 0;
        for (const auto& l : linhas)
            c.Executar("INSERT INTO DP_FISDPGERARICMSCE_SUBSTTRIB (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, ORDEM, SEQ, "
                       "TIPOREG, DESCRICAO, VALOR) VALUES (1, :s, :p, :o, :q, :t, :d, :v)",
                       {kEstab, periodo, ++ordem, l.seq, l.tipo, l.descricao, l.valor});
    }
}

}  // namespace

NRW_SECAO_DEMO(480, InserirDemoIcmsCE)
