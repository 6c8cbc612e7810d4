// The SPED standard statement of March 2025 of the SP establishment: the
// summaries of its documents, the E registers of its own operations and two
// ICMS sub-assessments with their 1920 registers.
#include <string>
#include <tuple>

#include "DateUtils.h"
#include "Schema.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

// Writes one month of SPED figures, from document summaries and adjustments to the assessment
// registers. The first two tables compute their tax from base and rate, while the registers take
// literal amounts through the registro lambda, so changing a summary does not move the E110 lines.
// An empty sub-assessment code marks the main assessment, and codes 3 and 4 mark the two others,
// whose descriptions are inserted before their registers.
void InserirDemoDeclaracaoSPED(TnConexaoSQLite& c) {
    const Variant p = Variant::FromDate(rtl::EncodeDate(2025, 3, 1));
    int n = 0;
    for (const auto& [lado, cst, cfop, aliq, opr] :
         {std::tuple<const char*, const char*, int, double, double>{"E", "000", 1102, 18, 42300}, {"E", "000", 2102, 12, 8300},
          {"E", "060", 1403, 0, 3150}, {"S", "000", 5102, 18, 61850}, {"S", "000", 6102, 12, 7400},
          {"S", "020", 5101, 18, 12600}}) {
        // A zero rate gives a zero base, as for CST 060. CST 020 is taxed on 60% of the operation:
        // 12600 gives a base of 7560 and, at 18%, a tax of 1360.80.
        const double base = aliq > 0 ? (std::string(cst) == "020" ? opr * 0.6 : opr) : 0;
        c.Executar("INSERT INTO DP_SPEDPADRAO_RESUMO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, LADO, ORDEM, CST, CFOP, "
                   "ALIQUOTA, VALOROPERACAO, BASECALCULO, VALORICMS) VALUES (1, 1, :p, :l, :o, :c, :f, :a, :v, :b, :i)",
                   {p, lado, ++n, cst, cfop, aliq, opr, base, base * aliq / 100});
    }
    n = 0;
    for (const auto& [lado, codigo, descricao, base, aliq] :
         {std::tuple<const char*, const char*, const char*, double, double>{"E", "SP10090718", "Crédito de ativo imobilizado (CIAP)", 0, 0},
          {"S", "SP50000111", "Estorno de débito - devolução de venda", 1200, 18}}) {
        // An adjustment fills either the tax or the other-values column, depending on its base.
        // The reversal gives 1200 * 18 / 100 = 216 as tax, while the CIAP credit has no base and
        // puts 312.50 in VALOROUTROS.
        c.Executar("INSERT INTO DP_SPEDPADRAO_AJUSTE (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, LADO, ORDEM, CODIGOAJUSTE, "
                   "DESCRICAO, BASECALCULO, ALIQUOTA, VALORICMS, VALOROUTROS) VALUES (1, 1, :p, :l, :o, :c, :d, :b, :a, :i, :x)",
                   {p, lado, ++n, codigo, descricao, base, aliq, base > 0 ? base * aliq / 100 : 0.0, base > 0 ? 0.0 : 312.5});
    }
    // Callers number ORDEM themselves within each register. Leaving out the due date stores Null;
    // only E116 and 1926 pass one.
    auto registro = [&](const char* sub, const char* reg, int ordem, const char* codigo, const char* descricao, double valor,
                        const Variant& vencimento = Variant()) {
        c.Executar("INSERT INTO DP_SPEDPADRAO_REGISTRO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, INDSUBAPURACAO, REGISTRO, "
                   "ORDEM, CODIGO, DESCRICAO, VALOR, DATAVENCIMENTO) VALUES (1, 1, :p, :s, :r, :o, :c, :d, :v, :dv)",
                   {p, sub, reg, ordem, codigo, descricao, valor, vencimento});
    };
    int o = 0;
    // These amounts must balance by hand: 12912.60 - 8610 - 312.50 = 3990.10. The 312.50 returns
    // in E111 and the 3990.10 in E116, so they change together.
    for (const auto& [codigo, descricao, valor] :
         {std::tuple<const char*, const char*, double>{"02", "Valor total dos débitos por saídas", 12912.60},
          {"05", "Valor total dos ajustes a débito", 0}, {"06", "Valor total dos créditos por entradas", 8610},
          {"07", "Valor total dos ajustes a crédito", 312.5}, {"11", "Saldo devedor apurado", 3990.10},
          {"13", "Valor total do ICMS a recolher", 3990.10}})
        registro("", "E110", ++o, codigo, descricao, valor);
    registro("", "E111", 1, "SP020719", "Crédito de ativo imobilizado (CIAP)", 312.5);
    registro("", "E115", 1, "SP000207", "Valor das saídas isentas", 1830);
    registro("", "E116", 1, "000", "", 3990.10, Variant::FromDate(rtl::EncodeDate(2025, 4, 20)));

    c.Executar("INSERT INTO INDSUBAPURACAOEMPRESA (CODIGOEMPRESA, CODIGOESTAB, INDICADOR, DESCRICAOCOMPLEMENTAR) VALUES "
               "(1, 1, '3', 'Programa de incentivo à produção industrial')",
               {});
    c.Executar("INSERT INTO INDSUBAPURACAOEMPRESA (CODIGOEMPRESA, CODIGOESTAB, INDICADOR, DESCRICAOCOMPLEMENTAR) VALUES "
               "(1, 1, '4', 'Regime especial de importação')",
               {});
    // The codes must match the INDICADOR values inserted just above. One factor scales every
    // amount, which keeps the balance 2400 - 950 = 1450 true for both: at 0.35 it is 840 - 332.50
    // = 507.50, the amount that 1926 repeats as due.
    for (const auto& [sub, f] : {std::tuple<const char*, double>{"3", 1.0}, {"4", 0.35}}) {
        registro(sub, "1920", 1, "01", "Valor total das transferências de débitos", 2400 * f);
        registro(sub, "1920", 2, "07", "Valor total dos créditos", 950 * f);
        registro(sub, "1920", 3, "11", "Valor do ICMS a recolher", 1450 * f);
        registro(sub, "1921", 1, "SP140000", "Crédito outorgado do incentivo", 180 * f);
        registro(sub, "1925", 1, "SP990001", "Operações beneficiadas no mês", 3200 * f);
        registro(sub, "1926", 1, "090", "", 1450 * f, Variant::FromDate(rtl::EncodeDate(2025, 4, 20)));
    }
}

}  // namespace

NRW_SECAO_DEMO(420, InserirDemoDeclaracaoSPED)
