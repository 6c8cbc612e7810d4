// The AP statement of February and March 2025 of the AP branch (Macapá): what
// the DIAP provider serves it besides the book's movement and assessment: the
// state of each CFOP line with its IPI and tax substitution, and the DIAP's
// data, stock, other credits, annexes, exemptions, GI/ICMS by state, tax
// substitution and imports.
#include <initializer_list>
#include <string>
#include <utility>

#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

// Completes the statements of establishment 13 for two months. For each month it first updates
// rows already present in the CFOP and assessment tables, then inserts the remaining datasets
// field by field through Linha. The updates add no rows, so those tables must have been filled by
// then. Both months get the same lines with amounts scaled by the month, and March alone has
// imports.
constexpr int kEstab = 13;

using TCampos = std::initializer_list<std::pair<const char*, Variant>>;

// TCampos is an initializer_list here, a view of a temporary array, so the fields should be
// written in the call itself and not kept for later.
void Linha(TnConexaoSQLite& c, const Variant& p, const char* dataset, int linha, TCampos campos) {
    for (const auto& [campo, valor] : campos)
        c.Executar("INSERT INTO DP_FISDPGERARDIAP_BLOCO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, DATASET, LINHA, CAMPO, "
                   "VALOR) VALUES (1, :s, :p, :d, :l, :c, :v)",
                   {kEstab, p, dataset, linha, campo, valor});
}

}  // namespace

namespace {

void InserirDemoDeclaracaoAP(TnConexaoSQLite& c) {
    for (int mes : {2, 3}) {
        // The first day of the month is the period's key; the updates find their rows by it and
        // the inserts store it.
        const Variant p = Variant::FromDate(rtl::EncodeDate(2025, mes, 1));
        const double f = 1 + 0.02 * mes;
        // Scales an amount by the month's factor, 1.04 in February and 1.06 in March, and rounds
        // to cents: 18500 becomes 19240 and 19610. Values written without v are the same in both
        // months.
        auto v = [f](double x) { return Variant(rtl::RoundTo(x * f, 2)); };
        // The state of each line: the branch's own for the internal CFOPs.
        c.Executar("UPDATE DP_FISDPGERARDIAP_CFOP SET SIGLAESTADO = CASE SUBSTR(CODIGOCFOP, 1, 1) WHEN '1' THEN 'AP' "
                   "WHEN '5' THEN 'AP' WHEN '2' THEN 'PA' WHEN '6' THEN 'PA' ELSE 'EX' END, "
                   "VALORIPI = ROUND(VALORCONTABILIMPOSTO * 0.05, 2), "
                   "VALORSUBTRIBUT = CASE CODIGOCFOP WHEN '1403' THEN ROUND(VALORCONTABILIMPOSTO * 0.12, 2) ELSE 0 END "
                   "WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = :s AND DATAPERIODO = :p",
                   {kEstab, p});
        // Copies SEQ into ORDEM for the rows of this month only; with no such rows it changes
        // nothing and raises no error.
        c.Executar("UPDATE DP_FISDPGERARDIAP_APURACAO SET ORDEM = SEQ WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = :s AND "
                   "DATAPERIODO = :p",
                   {kEstab, p});

        // Declared inside the month loop so that each month's lines start at 1; outside it March
        // would begin at 4.
        int n = 0;
        for (const auto& [descr, valor] : {std::pair{"Declaração retificadora", "N"},
                                           std::pair{"Contribuinte substituto tributário", "S"},
                                           std::pair{"Código de atividade econômica (CNAE)", "4711-3/02"}})
            Linha(c, p, "cdsDadosDIAP", ++n, {{"Descr", descr}, {"Valor", valor}});
        // Both stock lines have the same description, and OpeFisTribNormal, 12534 or 12535, tells
        // them apart.
        Linha(c, p, "cdsEstoque", 1,
              {{"Descr", "Mercadorias para revenda"}, {"ValTribNormal", v(18500)}, {"ValIsentNTrib", v(2300)},
               {"ValOutras", 0.0}, {"OpeFisTribNormal", 12534}});
        Linha(c, p, "cdsEstoque", 2,
              {{"Descr", "Mercadorias para revenda"}, {"ValTribNormal", v(19250)}, {"ValIsentNTrib", v(2150)},
               {"ValOutras", 0.0}, {"OpeFisTribNormal", 12535}});
        Linha(c, p, "cdsOutrosCred", 1,
              {{"Codigo", "002"}, {"Descricao", "Crédito de ativo imobilizado (CIAP) - 1/48"}, {"Valor", v(37.5)}});
        Linha(c, p, "cdsAnexo1", 1,
              {{"Codigo", "01"}, {"Descr", "Compras de mercadorias para revenda"}, {"Municipio", "Macapá"},
               {"Valor", v(5400)}});
        Linha(c, p, "cdsAnexo1", 2,
              {{"Codigo", "02"}, {"Descr", "Vendas de mercadorias"}, {"Municipio", "Santana"}, {"Valor", v(1850)}});
        Linha(c, p, "cdsAnexo2", 1,
              {{"Codigo", "01"}, {"Descr", "Devolução de compra para comercialização"}, {"Municipio", "Macapá"},
               {"Valor", v(120)}});
        Linha(c, p, "cdsIsenRed", 1,
              {{"Codigo", "R-05"}, {"Descr", "Redução de base de cálculo - cesta básica"}, {"Valor", v(640)}});
        Linha(c, p, "cdsGIICMSEnt", 1,
              {{"SiglaEstado", "PA"}, {"ValorContabilImposto", v(3100)}, {"BaseCalculoImposto", v(3100)},
               {"OutrasImposto", 0.0}, {"DemaisValores", 0.0}, {"Petroleo", 0.0}, {"OutrosProd", 0.0}});
        Linha(c, p, "cdsGIICMSSai", 1,
              {{"SiglaEstado", "PA"}, {"ValorContabilImposto", v(2600)}, {"ValorContNao", v(350)},
               {"BaseCalculoImposto", v(2600)}, {"BaseCalculoNao", v(350)}, {"OutrasImposto", 0.0},
               {"DemaisValores", 0.0}, {"ValorSubTribut", 0.0}});
        // The two amounts share the base 108, so they stay equal in both months: 112.32 and
        // 114.48.
        Linha(c, p, "cdsOperacSubs", 1,
              {{"Descr", "Entradas de mercadorias sujeitas à substituição tributária"}, {"ValSTEstado", v(108)},
               {"ValRetEntrada", v(108)}, {"ValRetFonte", 0.0}});
        // The declarations are dated in March, so February gets none of these datasets. ValFOB is
        // typed in as the sum of the converted values, 8625 + 4960 = 13585, and must follow them.
        if (mes == 3) {
            Linha(c, p, "cdsDetalhaDI", 1,
                  {{"NumeroDI", "25/0345678-1"}, {"DataLCTOFIS", "2025-03-12"}, {"VlrOriMoeda", 1500.0},
                   {"VlrConvMoeda", 8625.0}, {"TipoMoeda", 1}});
            Linha(c, p, "cdsDetalhaDI", 2,
                  {{"NumeroDI", "25/0351122-4"}, {"DataLCTOFIS", "2025-03-20"}, {"VlrOriMoeda", 800.0},
                   {"VlrConvMoeda", 4960.0}, {"TipoMoeda", 2}});
            Linha(c, p, "cdsTotaisDI", 1, {{"Descr", "Total das importações"}, {"ValFOB", 13585.0}, {"ValCIF", 14210.5}});
        }
    }
}

}  // namespace

// The key has to be higher than that of the section that fills the CFOP and assessment rows; run
// earlier, the updates would find nothing and those columns would stay as they were.
NRW_SECAO_DEMO(430, InserirDemoDeclaracaoAP)
