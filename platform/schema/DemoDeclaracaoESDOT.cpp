// The DOT of 2025 of the ES branch (Vitória): the operation codes of quadros
// A, B and C with their yearly values and the detailed codes by municipality,
// month by month.
#include <tuple>

#include "DateUtils.h"
#include "Schema.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

// Stores the yearly values of branch 10 by operation code and then splits some of those codes by
// municipality. The codes and towns go in first, followed by the totals dated 31 December and the
// details dated the first of March, June, September and December. Each detail amount is for the
// whole year and is divided by four, so 30200 gives four rows of 7550. The amounts of a detailed
// code add up to its yearly total, as in 30200 + 18000 = 48200 for 47605, and both lists have to
// be changed together.
void InserirDemoDeclaracaoESDOT(TnConexaoSQLite& c) {
    // OR IGNORE keeps rows that already exist, with the names they have.
    c.ExecutarScript(
        "INSERT OR IGNORE INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC) VALUES ('ES', 3205200, 'Vila Velha'), "
        "('ES', 3205002, 'Serra'), ('ES', 3201308, 'Cariacica');"
        "INSERT OR IGNORE INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS) VALUES "
        "(47600, 'Entradas de mercadorias'), (47605, 'Entradas de produção rural própria'), "
        "(47610, 'Entradas de mercadorias de pessoas físicas'), (47615, 'Saídas de mercadorias'), "
        "(47620, 'Estoque inicial'), (47625, 'Estoque final'), (47640, 'Energia elétrica'), "
        "(47645, 'Outras prestações e fornecimentos'), (47650, 'Fornecimento de água'), "
        "(47660, 'Serviços de comunicação'), (47665, 'Serviços de transporte'), (47670, 'Outros valores');");
    const Variant ano = Variant::FromDate(rtl::EncodeDate(2025, 12, 31));
    int seq = 0;
    // The order of the list sets SEQ. A zero value, as for 47645, still gets its row and number.
    for (const auto& [codigo, valor] :
         {std::tuple<int, double>{47600, 1284300}, {47605, 48200}, {47610, 12750}, {47615, 1735900}, {47620, 310400},
          {47625, 342150}, {47640, 38420}, {47645, 0}, {47650, 6210}, {47660, 14380}, {47665, 27900}, {47670, 4150}})
        c.Executar("INSERT INTO DP_ESDOT_OPERACOES (CODIGOEMPRESA, CODIGOESTAB, DATATOTAL, SEQ, CODIGOOPERACAOFIS, "
                   "VALORTOTAL) VALUES (1, 10, :d, :s, :c, :v)",
                   {ano, ++seq, codigo, valor});
    // The detailed codes by municipality, a quarter at a time.
    for (const auto& [codigo, municipio, valor] :
         {std::tuple<int, int, double>{47605, 3205309, 30200}, {47605, 3201308, 18000}, {47610, 3205200, 12750},
          {47640, 3205309, 25120}, {47640, 3205002, 13300}, {47650, 3205309, 6210}, {47660, 3205309, 14380},
          {47665, 3205200, 19400}, {47665, 3205002, 8500}})
        for (int mes = 3; mes <= 12; mes += 3)
            c.Executar("INSERT INTO DP_ESDOT_DETALHE (CODIGOEMPRESA, CODIGOESTAB, DATATOTAL, CODIGOOPERACAOFIS, "
                       "SIGLAESTADO, CODIGOMUNIC, VALORTOTAL) VALUES (1, 10, :d, :c, 'ES', :m, :v)",
                       {Variant::FromDate(rtl::EncodeDate(2025, mes, 1)), codigo, municipio,
                        valor / 4});
}

}  // namespace

NRW_SECAO_DEMO(440, InserirDemoDeclaracaoESDOT)
