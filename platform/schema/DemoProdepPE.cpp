// The PRODEPE incentive of March 2025 of the PE branch under SEF II
// (Caruaru) as its provider lists it: entries and exits of sub-assessments
// 2 and 3 of the benefit and of products without incentive.
#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

// Writes a fixed list of movements straight into the table the PRODEPE listing reads, with the
// ICMS worked out here from value and rate. Entries and exits share one INSERT whose column names
// are built from the side, so a row names only its own side's columns. No establishment is created
// here; this number has to belong to an existing one.
constexpr int kEstab = 20;

struct Lancamento {
    // The day falls in March 2025; tipoMov 1 is an entry and any other value is handled as an
    // exit.
    int dia, tipoMov;
    const char* sub;
    double percentual;
    const char* nota;
    const char* cfop;
    // The rate serves both value columns. foraNordeste is used on exits only, and above zero it
    // also triggers the presumed credit's outside share.
    double naoIncentivadas, incentivadas, aliquota, creditoPresumido, foraNordeste;
};

void InserirDemoProdepPE(TnConexaoSQLite& c) {
    const Lancamento lancamentos[] = {
        {3, 1, "2", 75, "10231", "2101", 0, 18400, 12, 0, 0},
        {6, 1, "3", 47.5, "10245", "2101", 0, 9600, 12, 0, 0},
        {9, 1, "", 0, "10260", "1102", 3200, 0, 18, 0, 0},
        {11, 2, "2", 75, "5521", "5101", 0, 21300, 18, 1150.2, 0},
        {15, 2, "2", 75, "5540", "6101", 0, 14800, 12, 798.3, 6200},
        {18, 2, "3", 47.5, "5562", "5101", 0, 11250, 18, 480.75, 0},
        {22, 2, "", 0, "5580", "5102", 4100, 0, 18, 0, 0},
        {27, 2, "3", 47.5, "5597", "6101", 0, 7300.29, 12, 312.29, 7300.29}};
    int seq = 0;
    for (const auto& l : lancamentos) {
        const bool entrada = l.tipoMov == 1;
        const double icmsNao = rtl::RoundTo(l.naoIncentivadas * l.aliquota / 100, 2);
        const double icmsInc = rtl::RoundTo(l.incentivadas * l.aliquota / 100, 2);
        // Entries owe nothing. An exit of 21300 at 18% owes 3834.00, before any presumed credit.
        const double saldo = entrada ? 0 : rtl::RoundTo(icmsInc + icmsNao, 2);
        const std::string lado = entrada ? "ENTRADAS" : "SAIDAS";
        // The :x value depends on the side: an entry stores its incentivised ICMS (18400 at 12%
        // gives 2208.00), an exit the value sold outside the Northeast. The last column is 40% of
        // the presumed credit when that value is above zero, so 798.3 gives 319.32.
        c.Executar("INSERT INTO DP_FISDPGERARICMSPEPRODEPSEFII (CODIGOEMPRESA, CODIGOESTAB, SEQ, TIPOINCENTIVO, "
                   "DATALCTOFIS, PERCENTUAL, SUBAPURACAOBENEFICIO, TIPOMOV, CODIGOPESSOA, NUMERONF, CODIGOCFOP, " +
                       lado + "NAOINCENTIVADAS, " + lado + "INCENTIVADAS, " + lado + "NAOINCENTIVADASALIQICMS, " + lado +
                       "INCENTIVADASALIQICMS, " + lado + "NAOINCENTIVADASICMS, " + lado +
                       "INCENTIVADASICMS, ALIQICMS, SALDODEVEDORICMS, " +
                       (entrada ? "CREDITOPRESUMIDOSENTRADAS, ENTRADASCREDITOINCENTIVADO"
                                : "CREDITOPRESUMIDOSAIDAS, SAIDASINCENTIVADASFORANORDESTE") +
                       ", CREDITOPRESUMIDOFORANORDESTE) VALUES (1, :s, :q, 2, :d, :p, :b, :t, 0, :n, :f, :vn, :vi, :a, "
                       ":a, :in, :ii, :a, :sd, :cp, :x, :fn)",
                   {kEstab, ++seq, Variant::FromDate(rtl::EncodeDate(2025, 3, l.dia)), l.percentual, l.sub, l.tipoMov,
                    l.nota, l.cfop, l.naoIncentivadas, l.incentivadas, l.aliquota, icmsNao, icmsInc, saldo,
                    l.creditoPresumido, entrada ? icmsInc : l.foraNordeste,
                    l.foraNordeste > 0 ? rtl::RoundTo(l.creditoPresumido * 0.4, 2) : 0.0});
    }
}

}  // namespace

NRW_SECAO_DEMO(629, InserirDemoProdepPE)
