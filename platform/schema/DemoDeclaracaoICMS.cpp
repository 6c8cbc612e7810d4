// What the RS and RJ statement providers serve for February and March 2025:
// the quadros and annexes of the RS branch (normal regime) and the sections
// of the RJ return of the Rio de Janeiro branch.
#include <initializer_list>
#include <string>
#include <utility>

#include "DateUtils.h"
#include "Schema.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

using TCampos = std::initializer_list<std::pair<const char*, Variant>>;

// Serves two state returns from one record writer, a callable that carries the connection, table,
// branch and period and stores each field of a record as its own row. MesRS and MesRJ each build
// one for their table and then list their records as literals, scaled by a factor for March. The
// section function calls both for the two months. The connection is held by reference, so it has
// to outlive the writer, which here lives only within one call. The table name is joined into the
// SQL because a name can't be bound as a parameter, and it comes from literals in this file.
struct TLinhas {
    TnConexaoSQLite& c;
    std::string tabela;
    int estab;
    Variant periodo;
    void operator()(const char* dataset, int linha, TCampos campos) {
        for (const auto& [campo, valor] : campos)
            c.Executar("INSERT INTO " + tabela +
                           " (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, DATASET, LINHA, CAMPO, VALOR) "
                           "VALUES (1, :s, :p, :d, :l, :c, :v)",
                       {estab, periodo, dataset, linha, campo, valor});
    }
};

// Writes branch 2. The quadros summarise the annexes below, so a changed annex amount has to be
// carried up by hand.
void MesRS(TnConexaoSQLite& c, int mes) {
    TLinhas l{c, "DP_FISDPGERARICMSRS_BLOCO", 2, Variant::FromDate(rtl::EncodeDate(2025, mes, 1))};
    // March is 10% above February, except for the amounts written without k.
    const double k = mes == 2 ? 1.0 : 1.1;
    // The debit exits are the two lines of Anexo V: 170000 + 12000 = 182000. The credit entries of
    // the next record are those of Anexo I: 80000 + 16500 = 96500.
    l("cdsQuadroA", 1, {{"Seq", 1}, {"Descr", "Saídas e prestações com débito do imposto"}, {"Valor", 182000.0 * k}});
    l("cdsQuadroA", 2, {{"Seq", 2}, {"Descr", "Entradas e aquisições com crédito do imposto"}, {"Valor", 96500.0 * k}});
    l("cdsQuadroA", 3, {{"Descr", "Operações sem débito ou crédito"}, {"Valor", 1.0}});
    l("cdsQuadroA", 4, {{"Seq", 3}, {"Descr", "Saídas isentas ou não tributadas"}, {"Valor", 12400.0 * k}});
    l("cdsQuadroA", 5, {{"Seq", 4}, {"Descr", "Outras saídas"}, {"Valor", 0.0}});
    // The debit is the sum of Anexo V, 28900 + 2040 = 30940, and the credit that of Anexo I, 13600
    // + 2805 = 16405. The balance is their difference, 14535, which cdsQuadroE repeats as the tax
    // to pay.
    l("cdsQuadroB", 1, {{"Seq", 1}, {"Descr", "Débito do imposto"}, {"Valor", 30940.0 * k}});
    l("cdsQuadroB", 2, {{"Seq", 2}, {"Descr", "Crédito do imposto"}, {"Valor", 16405.0 * k}});
    l("cdsQuadroB", 3, {{"Seq", 3}, {"Descr", "Saldo devedor"}, {"Valor", 14535.0 * k}});
    // The value changes between 1 and 2 with the month and isn't an amount, so k stays out of it.
    l("cdsQuadroB", 4, {{"Seq", 15}, {"Descr", "Houve recolhimento antecipado"}, {"Valor", mes == 2 ? 1.0 : 2.0}});
    l("cdsQuadroC", 1, {{"Seq", 1}, {"Descr", "Estoque inicial"}, {"Valor", 410000.0}});
    l("cdsQuadroC", 2, {{"Seq", 2}, {"Descr", "Número de empregados"}, {"Valor", 18.0}});
    l("cdsQuadroE", 1, {{"Seq", 1}, {"Descr", "ICMS a recolher no mês"}, {"Valor", 14535.0 * k}});
    // Records of one dataset may carry different fields: the first has Outras and the second
    // ImportExcluidas. The field a record lacks has no row. CodigoCFOP is text here, whereas MesRJ
    // passes it as a number.
    l("cdsAnexoI", 1, {{"CodigoCFOP", "1102"}, {"DescrCFOP", "Compra para comercialização"}, {"ValorContabil", 80000.0 * k},
                       {"BaseCalculo", 80000.0 * k}, {"Credito", 13600.0 * k}, {"Outras", 0.0}});
    l("cdsAnexoI", 2, {{"CodigoCFOP", "2102"}, {"DescrCFOP", "Compra para comercialização (outra UF)"},
                       {"ValorContabil", 16500.0 * k}, {"BaseCalculo", 16500.0 * k}, {"Credito", 2805.0 * k},
                       {"ImportExcluidas", 0.0}});
    l("cdsAnexoV", 1, {{"CodigoCFOP", "5102"}, {"DescrCFOP", "Venda de mercadoria"}, {"ValorContabil", 170000.0 * k},
                       {"BaseCalculo", 170000.0 * k}, {"Debito", 28900.0 * k}});
    l("cdsAnexoV", 2, {{"CodigoCFOP", "5949"}, {"DescrCFOP", "Outra saída"}, {"ValorContabil", 12000.0 * k},
                       {"BaseCalculo", 12000.0 * k}, {"Debito", 2040.0 * k}, {"IsentaNaoTribut", 0.0}});
    l("cdsAnexoVa", 1, {{"CodigoCFOP", "5102"}, {"DescrCFOP", "Venda isenta"}, {"CodigoAnexo", "5.1"},
                        {"ValorSaida", 12400.0 * k}});
    // The dates are fixed text in year-month-day form, the same for both periods. The first record
    // holds the January assessment that cdsAnexoX repeats; the second, of another TipoApuracao,
    // fills a different set of fields.
    l("cdsAnexoVIII", 1, {{"TipoApuracao", 1}, {"DataInicial", "2025-01-01"}, {"DataFinal", "2025-01-31"},
                          {"DataVencimento", "2025-02-12"}, {"ICMSProprio", 13900.0}, {"ICMSSubTribut", 0.0},
                          {"InscrEstad", "096/1234567"}});
    l("cdsAnexoVIII", 2, {{"TipoApuracao", 2}, {"DataInicial", "2025-02-01"}, {"DataFinal", "2025-02-28"},
                          {"PgtoFatoGeradorICMS", 820.0 * k}, {"PgtoFatoGeradorSubTribut", 145.0 * k}});
    l("cdsAnexoX", 1, {{"DataInicial", "2025-01-01"}, {"DataFinal", "2025-01-31"}, {"DataVencimento", "2025-02-12"},
                       {"ICMSProprio", 13900.0}, {"ICMSSubTribut", 0.0}, {"InscrEstad", "096/1234567"}});
    // The SC entries are the 16500 of code 2102 in Anexo I.
    l("cdsAnexoXI", 1, {{"SiglaEstado", "SC"}, {"Entradas", 16500.0 * k}, {"Saidas", 8200.0 * k}});
    l("cdsAnexoXI", 2, {{"SiglaEstado", "SP"}, {"Entradas", 0.0}, {"Saidas", 4100.0 * k}});
    // The field names here and in cdsAnexoXVI are in capitals and reach CAMPO exactly as spelled.
    l("cdsAnexoXIV", 1, {{"CODIGOANEXO", "14.1"}, {"Especificacao", "Crédito de ativo imobilizado (CIAP)"},
                         {"VALORDEBITOCREDITO", 350.0}});
    l("cdsAnexoXVI", 1, {{"NOMEMUNIC", "Canoas"}, {"DESCRTIPONATUREZA", "Transporte"}, {"VALORSERVICO", 2300.0 * k},
                         {"VALORCUSTOS", 900.0 * k}});
}

// Writes branch 9 to its own table, with March 20% above February.
void MesRJ(TnConexaoSQLite& c, int mes) {
    TLinhas l{c, "DP_FISDPGERARICMSRJ_BLOCO", 9, Variant::FromDate(rtl::EncodeDate(2025, mes, 1))};
    const double k = mes == 2 ? 1.0 : 1.2;
    l("cdsOperInternaEntrada", 1, {{"CodigoCFOP", 1102}, {"ValorContabil", 42000.0 * k}, {"BaseCalculo", 42000.0 * k},
                                   {"ValorImposto", 7560.0 * k}, {"Isentas", 0.0}, {"Outras", 0.0}});
    // Code 1403 has no base or tax of its own: its whole value goes to Outras, as does that of
    // 5405 among the exits.
    l("cdsOperInternaEntrada", 2, {{"CodigoCFOP", 1403}, {"ValorContabil", 9000.0 * k}, {"BaseCalculo", 0.0},
                                   {"ValorImposto", 0.0}, {"Isentas", 0.0}, {"Outras", 9000.0 * k}});
    l("cdsOperInternaSaida", 1, {{"CodigoCFOP", 5102}, {"ValorContabil", 88000.0 * k}, {"BaseCalculo", 88000.0 * k},
                                 {"ValorImposto", 15840.0 * k}, {"Isentas", 0.0}, {"Outras", 0.0}});
    l("cdsOperInternaSaida", 2, {{"CodigoCFOP", 5405}, {"ValorContabil", 6000.0 * k}, {"BaseCalculo", 0.0},
                                 {"ValorImposto", 0.0}, {"Isentas", 0.0}, {"Outras", 6000.0 * k}});
    l("cdsOperInternaOutrosCreditos", 1, {{"Descricao", "Crédito de ativo imobilizado"}, {"Dado1", "RJ020001"},
                                          {"Dado2", "CIAP"}, {"Valor", 410.0}, {"DescrComplementar", "1/48 avos"}});
    // A deduction of zero is still stored, so the section has a record to show.
    l("cdsOperInternaDeducoes", 1, {{"Descricao", "Fundo Estadual de Combate à Pobreza"}, {"Dado1", "RJ040002"},
                                    {"Valor", 0.0}, {"DescrComplementar", "sem dedução no mês"}});
    // The same 9000 purchase again, now with its substitution figures: 18% of 12600 is 2268, less
    // 18% of 9000, 1620, leaves 648 retained. cdsOperacoesST carries that 648 as the tax to pay.
    l("cdsSTEntrada", 1, {{"CodigoCFOP", 1403}, {"ValorContabil", 9000.0 * k}, {"BaseCalculo", 0.0},
                          {"ValorImposto", 0.0}, {"Outras", 9000.0 * k}, {"BaseCalculoST", 12600.0 * k},
                          {"Retido", 648.0 * k}});
    l("cdsOutrosICMSDevidos", 1, {{"Descricao", "Diferencial de alíquota"}, {"Dado1", "2025"}, {"Dado2", "DIFAL"},
                                  {"Dado3", "uso e consumo"}, {"Valor", 186.0 * k}, {"DescrComplementar", "compras de SP"}});
    // The tax follows the state of origin: 1050 is 7% of 15000 for SP, and 480 is 12% of 4000 for
    // MG.
    l("cdsOperInterEstaduaisEntrada", 1, {{"SiglaEstado", "SP"}, {"ValorContabil", 15000.0 * k},
                                          {"BaseCalculo", 15000.0 * k}, {"ValorImposto", 1050.0 * k},
                                          {"OutrosProdutos", 15000.0 * k}});
    l("cdsOperInterEstaduaisEntrada", 2, {{"SiglaEstado", "MG"}, {"ValorContabil", 4000.0 * k},
                                          {"BaseCalculo", 4000.0 * k}, {"ValorImposto", 480.0 * k},
                                          {"OutrosProdutos", 4000.0 * k}});
    l("cdsOperInterEstaduaisSaida", 1, {{"SiglaEstado", "ES"}, {"ValorContabilNaoContrib", 1200.0 * k},
                                        {"ValorContabil", 7300.0 * k}, {"BaseCalculoNaoContrib", 1200.0 * k},
                                        {"BaseCalculo", 7300.0 * k}, {"ImpostoST", 0.0}});
    // TipoRegistro 1 holds the invoice with its details and 2 repeats its value by code and town.
    // The two values have to stay equal. The issue date is picked to fall inside the period.
    l("cdsZonaFranca", 1, {{"TipoRegistro", 1}, {"CodigoCFOP", 6109}, {"NomeMunicipio", "Manaus"},
                           {"NrSuframaDestino", "200123456"}, {"InscrFederal", "04.321.987/0001-10"},
                           {"DataEmissao", mes == 2 ? "2025-02-14" : "2025-03-11"}, {"NumeroNF", "10234"},
                           {"Serie", "1"}, {"SubSerie", "0"}, {"ValorICMSAbatido", 252.0}, {"Valor", 2100.0}});
    l("cdsZonaFranca", 2, {{"TipoRegistro", 2}, {"CodigoCFOP", 6109}, {"NomeMunicipio", "Manaus"}, {"Valor", 2100.0}});
    l("cdsCompensacaoProprio", 1, {{"Descricao", "Saldo credor de exportação compensado"}, {"Valor", 300.0},
                                   {"DadoComplementar", "Res. SEFAZ 720/2014"}});
    // The balances follow from the compensation above: 1500 less the 300 compensated leaves 1200
    // to carry forward. All three are unscaled, so this holds in both months.
    l("cdsApuracaoSaldos", 1, {{"Descricao", "Saldo credor anterior"}, {"Valor", 1500.0}});
    l("cdsApuracaoSaldos", 2, {{"Descricao", "Saldo credor a transportar"}, {"Valor", 1200.0}});
    l("cdsOperacoesST", 1, {{"Descricao", "ICMS ST retido a recolher"}, {"valor", 648.0 * k}});
}

}  // namespace

namespace {

// The two calls write to different tables and branches, so their order within a month doesn't
// matter.
void InserirDemoDeclaracaoICMS(TnConexaoSQLite& c) {
    for (int mes : {2, 3}) {
        MesRS(c, mes);
        MesRJ(c, mes);
    }
}

}  // namespace

NRW_SECAO_DEMO(290, InserirDemoDeclaracaoICMS)
