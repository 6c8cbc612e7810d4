// What the ES provider serves for the monthly statement of the Vitória
// branch in February and March 2025, beside the assessment and the ICMS to
// pay that its book already holds.
#include <initializer_list>
#include <string>
#include <utility>

#include "DateUtils.h"
#include "Schema.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

// Fills the statement data of branch 10 for February and March 2025 as a generic field store,
// where each value is a row of its own keyed by dataset, line and field name. MesES writes one
// month through a small lambda, with March mostly scaled up from the February figures. The section
// function runs it for both months and then adjusts rows that another table already holds. Several
// datasets show the same amounts from different angles, so their literals have to be changed
// together.
constexpr int kEstabES = 10;

// The period is the first day of the month. Scaled amounts are stored as the multiplication leaves
// them, without rounding.
void MesES(TnConexaoSQLite& c, int mes) {
    const Variant p = Variant::FromDate(rtl::EncodeDate(2025, mes, 1));
    // Writes one record as a row for each field: the first cdsDadosIniciais call gives two rows
    // with the same DATASET and LINHA, one for Descricao and one for Valor. A field left out of
    // the list gets no row at all, which differs from a stored zero.
    auto l = [&](const char* dataset, int linha, std::initializer_list<std::pair<const char*, Variant>> campos) {
        for (const auto& [campo, valor] : campos)
            c.Executar("INSERT INTO DP_FISDPGERARICMSES_BLOCO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, DATASET, LINHA, "
                       "CAMPO, VALOR) VALUES (1, :s, :p, :d, :l, :c, :v)",
                       {kEstabES, p, dataset, linha, campo, valor});
    };
    // February is the base month and March is 8% higher: 151920 becomes 164073.6. Amounts written
    // without k are the same in both months.
    const double k = mes == 2 ? 1.0 : 1.08;
    l("cdsDadosIniciais", 1, {{"Descricao", "Número de empregados"}, {"Valor", "14"}});
    l("cdsDadosIniciais", 2, {{"Descricao", "Área do estabelecimento (m²)"}, {"Valor", "850"}});
    l("cdsEstoque", 1, {{"Descricao", "Estoque inicial"}, {"Valor", 148300.0}});
    l("cdsEstoque", 2, {{"Descricao", "Estoque final"}, {"Valor", 151920.0 * k}});
    // Seq is a field of the record, stored besides the LINHA that keys it, so both numbers have to
    // be kept in step by hand.
    l("cdsCustoseDespesas", 1, {{"Seq", 1}, {"Descricao", "Salários e encargos"}, {"Valor", 38400.0}});
    l("cdsCustoseDespesas", 2, {{"Seq", 2}, {"Descricao", "Energia elétrica"}, {"Valor", 2140.0 * k}});
    l("cdsCustoseDespesas", 3, {{"Seq", 3}, {"Descricao", "Aluguéis"}, {"Valor", 6500.0}});
    // tipo "0" is a heading whose amounts are all zero and "1" is a line with values. In the lines
    // with values, contabil equals base plus isentas plus outros.
    struct TLinhaF {
        const char* ds;
        const char* tipo;
        const char* descricao;
        double contabil, base, imposto, isentas, outros;
    };
    // The two totals are literals, not computed, so a changed line needs its total changed too.
    // For the entries, 96500 + 3200 + 41800 = 141500 and the tax is 11580 + 2926 = 14506. Since k
    // multiplies lines and totals alike, the sums hold in March as well.
    const TLinhaF quadroF[] = {
        {"cdsQuadroFEntradas", "0", "Do Estado", 0, 0, 0, 0, 0},
        {"cdsQuadroFEntradas", "1", "Compras para comercialização", 96500, 96500, 11580, 0, 0},
        {"cdsQuadroFEntradas", "1", "Aquisições de uso e consumo", 3200, 0, 0, 0, 3200},
        {"cdsQuadroFEntradas", "0", "De outros Estados", 0, 0, 0, 0, 0},
        {"cdsQuadroFEntradas", "1", "Compras para comercialização", 41800, 41800, 2926, 0, 0},
        {"cdsQuadroFSaidas", "0", "Para o Estado", 0, 0, 0, 0, 0},
        {"cdsQuadroFSaidas", "1", "Vendas de mercadorias", 182000, 182000, 30940, 0, 0},
        {"cdsQuadroFSaidas", "1", "Vendas isentas", 12400, 0, 0, 12400, 0},
        {"cdsQuadroFSaidas", "0", "Para outros Estados", 0, 0, 0, 0, 0},
        {"cdsQuadroFSaidas", "1", "Vendas de mercadorias", 28600, 28600, 3432, 0, 0},
        {"cdsQuadroFTotais", "1", "Total das entradas", 141500, 138300, 14506, 0, 3200},
        {"cdsQuadroFTotais", "1", "Total das saídas", 223000, 210600, 34372, 12400, 0},
    };
    int n = 0;
    for (const auto& f : quadroF)
        l(f.ds, ++n, {{"Descricao", f.descricao}, {"TipoRegistro", f.tipo}, {"ValorContabil", f.contabil * k},
                      {"BaseCalculo", f.base * k}, {"ValorImposto", f.imposto * k}, {"Isentas", f.isentas * k},
                      {"Outros", f.outros * k}});
    // The amount paid is picked by month and doesn't follow k.
    l("cdsRecolhimento", 1, {{"Seq", 1}, {"Descricao", "ICMS recolhido no mês"}, {"Valor", mes == 2 ? 998.4 : 1137.6}});
    l("cdsOutrosCreditos", 1, {{"Seq", 1}, {"Descricao", "Crédito de ativo imobilizado (CIAP)"}, {"Valor", 412.5}});
    // The heading record has no Valor field, while the two lines under it store an explicit zero.
    l("cdsCreditosAcumulados", 1, {{"Seq", 1}, {"Descricao", "Créditos acumulados"}, {"TipoRegistro", "0"}});
    l("cdsCreditosAcumulados", 2, {{"Seq", 2}, {"Descricao", "Saldo anterior"}, {"TipoRegistro", "1"}, {"Valor", 0.0}});
    l("cdsCreditosAcumulados", 3,
      {{"Seq", 3}, {"Descricao", "Transferidos no mês"}, {"TipoRegistro", "1"}, {"Valor", 0.0}});
    l("cdsCombustivelTotais", 1, {{"TipoCombustivel", "Óleo diesel"}, {"UF", "ES"}, {"Movimento", "Entradas"},
                                  {"Volume", 12500.0 * k}, {"Unidade", "L"}});
    l("cdsCombustivelTotais", 2, {{"TipoCombustivel", "Óleo diesel"}, {"UF", "ES"}, {"Movimento", "Consumo"},
                                  {"Volume", 11874.25 * k}, {"Unidade", "L"}});
    l("cdsCombustivelEstoque", 1,
      {{"TipoCombustivel", "Óleo diesel"}, {"Unidade", "L"}, {"VolumeInicial", 3200.0}, {"VolumeFinal", 3825.75}});
    l("cdsServTransportes", 1, {{"Municipio", "Vitória"}, {"Valor", 8450.0 * k}});
    l("cdsServTransportes", 2, {{"Municipio", "Serra"}, {"Valor", 2310.0 * k}});
    l("cdsServComunicacao", 1, {{"Municipio", "Vitória"}, {"Valor", 640.0}});
    // MG and SP split the purchases from other states in quadro F: 25300 + 16500 = 41800.
    l("cdsGIEntradas", 1, {{"UF", "MG"}, {"ValorContabil", 25300.0 * k}, {"BaseCalculo", 25300.0 * k},
                           {"Outras", 0.0}, {"ValorPetroleo", 0.0}, {"ValorOutrosProdutos", 0.0}});
    l("cdsGIEntradas", 2, {{"UF", "SP"}, {"ValorContabil", 16500.0 * k}, {"BaseCalculo", 16500.0 * k},
                           {"Outras", 0.0}, {"ValorPetroleo", 0.0}, {"ValorOutrosProdutos", 0.0}});
    // The sales to other states are split between taxpayers and non-taxpayers: 20100 + 1800 for RJ
    // and 6700 for BA make the 28600 of quadro F.
    l("cdsGISaidas", 1, {{"UF", "RJ"}, {"ValorContabil", 20100.0 * k}, {"ValorContabilNaoContrib", 1800.0 * k},
                         {"BaseCalculo", 20100.0 * k}, {"BaseCalculoNaoContrib", 1800.0 * k}, {"Outras", 0.0},
                         {"ValorOutrasNaoContrib", 0.0}, {"ValorST", 0.0}});
    l("cdsGISaidas", 2, {{"UF", "BA"}, {"ValorContabil", 6700.0 * k}, {"ValorContabilNaoContrib", 0.0},
                         {"BaseCalculo", 6700.0 * k}, {"BaseCalculoNaoContrib", 0.0}, {"Outras", 0.0},
                         {"ValorOutrasNaoContrib", 0.0}, {"ValorST", 0.0}});
    l("cdsSubsTribut", 1, {{"Descricao", "ICMS retido por substituição tributária"}, {"Valor", 1245.8 * k}});
}

}  // namespace

namespace {

void InserirDemoDeclaracaoES(TnConexaoSQLite& c) {
    MesES(c, 2);
    MesES(c, 3);
    // Being an UPDATE, it changes nothing unless the branch's rows are already there, so whatever
    // fills this table has to run first. It names no period and therefore reaches all the rows of
    // the branch.
    c.Executar("UPDATE DP_FISDPGERARICMSES_RECOLHER SET VARIACAOIMPOSTO = '0', DESCRICAO = 'ICMS próprio' "
               "WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = :s",
               {kEstabES});
}

}  // namespace

NRW_SECAO_DEMO(450, InserirDemoDeclaracaoES)
