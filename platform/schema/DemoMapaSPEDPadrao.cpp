// The closing map's standard SPED statement: the Caxias do Sul branch
// (establishment 24, RS, normal regime) shows its ICMS of March 2025 as
// the E110 values and E116 obligations of its EFD ICMS/IPI, from that
// month on. (The head office's statement of March stands in the demo too,
// but its SP regime, RPA, is neither normal nor Simples, so the map would
// print nothing of it.)
#include <tuple>

#include "DateUtils.h"
#include "Schema.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

constexpr int kEstab = 24;

void InserirDemoMapaSPEDPadrao(TnConexaoSQLite& c) {
    const Variant marco = Variant::FromDate(rtl::EncodeDate(2025, 3, 1));
    c.Executar("INSERT INTO OPCAOEFDICMSIPI (CODIGOEMPRESA, CODIGOESTAB, DATAOPCAO, DEMONSTRATIVOPADRAO) VALUES "
               "(1, :e, :d, 1)",
               {kEstab, marco});
    auto registro = [&](const char* reg, int ordem, const char* codigo, const char* descricao, double valor,
                        const Variant& vencimento = Variant()) {
        c.Executar("INSERT INTO DP_SPEDPADRAO_REGISTRO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, INDSUBAPURACAO, REGISTRO, "
                   "ORDEM, CODIGO, DESCRICAO, VALOR, DATAVENCIMENTO) VALUES (1, :e, :p, '', :r, :o, :c, :d, :v, :dv)",
                   {kEstab, marco, reg, ordem, codigo, descricao, valor, vencimento});
    };
    int o = 0;
    for (const auto& [codigo, descricao, valor] :
         {std::tuple<const char*, const char*, double>{"02", "Valor total dos débitos por saídas", 5430},
          {"05", "Valor total dos ajustes a débito", 0}, {"06", "Valor total dos créditos por entradas", 3210},
          {"07", "Valor total dos ajustes a crédito", 0}, {"11", "Saldo devedor apurado", 2220},
          {"13", "Valor total do ICMS a recolher", 2220}})
        registro("E110", ++o, codigo, descricao, valor);
    registro("E116", 1, "000", "", 2220, Variant::FromDate(rtl::EncodeDate(2025, 4, 12)));
}

}  // namespace

NRW_SECAO_DEMO(905, InserirDemoMapaSPEDPadrao)
