// The state ICMS of the closing map, January to March 2025: the codes of the
// RS quadros' lines and January's quadros and annex X of the RS branch (2),
// the DIME of January and February of the SC branch (3, normal regime until
// its Simples of March), the RJ totals of the Rio de Janeiro branch (9) with
// their operation codes, the codes of the tax-substitution lines by state
// (the head office's and the Aracaju branch's, two states a month), an other
// operation of the tax substitution, and the period of every state debit.
#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

constexpr const char* kRS = "DP_FISDPGERARICMSRS_BLOCO";
constexpr const char* kDIME = "DP_FISDPGERARDIME_BLOCO";

void MapaRS(TnConexaoSQLite& c) {
    // The lines of February and March by their codes: 1526 and 1527 are
    // the advance payments, 1535 to 1538 the economic information printed.
    for (const char* mes : {"2025-02-01", "2025-03-01"}) {
        int linha = 0;
        for (int codigo : {1520, 1521, 1522, 1526}) Schema::LinhaBloco(c, kRS, 2, mes, "cdsQuadroB", ++linha, {{"Codigo", codigo}});
        Schema::LinhaBloco(c, kRS, 2, mes, "cdsQuadroC", 1, {{"Codigo", 1535}});
        Schema::LinhaBloco(c, kRS, 2, mes, "cdsQuadroC", 2, {{"Codigo", 1536}});
    }
    const std::string jan = "2025-01-01";
    const auto b = [&](int linha, Schema::TCamposDemo campos) { Schema::LinhaBloco(c, kRS, 2, jan, "cdsQuadroB", linha, campos); };
    b(1, {{"Seq", 1}, {"Descr", "Débito do imposto"}, {"Valor", 29870.0}, {"Codigo", 1520}});
    b(2, {{"Seq", 2}, {"Descr", "Crédito do imposto"}, {"Valor", 15970.0}, {"Codigo", 1521}});
    b(3, {{"Seq", 3}, {"Descr", "Saldo devedor"}, {"Valor", 13900.0}, {"Codigo", 1522}});
    b(4, {{"Seq", 15}, {"Descr", "Houve recolhimento antecipado"}, {"Valor", 1.0}, {"Codigo", 1526}});
    const auto q = [&](int linha, Schema::TCamposDemo campos) { Schema::LinhaBloco(c, kRS, 2, jan, "cdsQuadroC", linha, campos); };
    q(1, {{"Seq", 1}, {"Descr", "Estoque inicial"}, {"Valor", 398500.0}, {"Codigo", 1535}});
    q(2, {{"Seq", 32}, {"Descr", "Número de empregados"}, {"Valor", 1718.0}, {"Codigo", 1537}});
    q(3, {{"Seq", 40}, {"Descr", "Área ocupada (m²)"}, {"Valor", 1200.0}, {"Codigo", 1541}});
    // Two payments: the balance of December and an overdue one of November.
    Schema::LinhaBloco(c, kRS, 2, jan, "cdsAnexoX", 1,
                       {{"DataInicial", "2024-12-01"}, {"DataFinal", "2024-12-31"}, {"DataVencimento", "2025-01-13"},
                        {"ICMSProprio", 12840.0}, {"ICMSSubTribut", 310.5}, {"InscrEstad", "096/1234567"}});
    Schema::LinhaBloco(c, kRS, 2, jan, "cdsAnexoX", 2,
                       {{"DataInicial", "2024-11-01"}, {"DataFinal", "2024-11-30"}, {"DataVencimento", "2025-01-20"},
                        {"ICMSProprio", 1520.25}, {"ICMSSubTribut", 0.0}, {"InscrEstad", "096/1234567"}});
    c.Executar("INSERT INTO OUTRAOPERACAOICMSRS (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, "
               "VALOROUTRAOPERACAOFIS, OBSERVOUTRAOPERACAOFIS) VALUES (1, 2, 1530, '2025-01-31', 1, 415.8, "
               "'Estorno de crédito de mercadoria furtada')",
               {});
}

void MapaSC(TnConexaoSQLite& c) {
    struct TMes {
        const char* inicio;
        double k;
    };
    for (const TMes& m : {TMes{"2025-01-01", 1.0}, TMes{"2025-02-01", 1.06}}) {
        const auto l = [&](const char* quadro, int linha, Schema::TCamposDemo campos) {
            Schema::LinhaBloco(c, kDIME, 3, m.inicio, quadro, linha, campos);
        };
        l("cdsQuadro4", 1, {{"Seq", "010"}, {"Descr", "Débito pelas saídas"}, {"Valor", 21450.0 * m.k}});
        l("cdsQuadro4", 2, {{"Seq", "020"}, {"Descr", "Outros débitos"}, {"Valor", 0.0}});
        l("cdsQuadro4", 3, {{"Seq", "990"}, {"Descr", "Subtotal de débitos"}, {"Valor", 21450.0 * m.k}});
        l("cdsQuadro5", 1, {{"Seq", "030"}, {"Descr", "Créditos pelas entradas"}, {"Valor", 12380.0 * m.k}});
        l("cdsQuadro5", 2, {{"Seq", "990"}, {"Descr", "Subtotal de créditos"}, {"Valor", 12380.0 * m.k}});
        l("cdsQuadro9", 1, {{"Seq", "100"}, {"Descr", "Saldo devedor"}, {"Valor", 9070.0 * m.k}});
        l("cdsQuadro9", 2, {{"Seq", "120"}, {"Descr", "Imposto a recolher"}, {"Valor", 9070.0 * m.k}});
        l("cdsQuadro10", 1, {{"Seq", "010"}, {"Descr", "Diferencial de alíquota"}, {"Valor", 640.0 * m.k}});
        l("cdsQuadro12", 1,
          {{"Origem", "1 - Apuração"}, {"CodigoReceita", "1457"}, {"ClasseVencimento", "10"},
           {"DataVencimento", m.k == 1.0 ? "2025-02-10" : "2025-03-10"}, {"Valor", 9070.0 * m.k},
           {"NumeroAcordo", ""}});
        l("cdsQuadro0", 1, {{"Seq", "150"}, {"Descr", "Quantidade de empregados"}, {"ValorTexto", "14"},
                            {"Valor", "14"}, {"Codigo", 904}});
    }
}

void MapaRJ(TnConexaoSQLite& c) {
    struct TOperacao {
        int codigo;
        const char* descr;
        double valor;  // January's; 0: no total at all
    };
    const TOperacao operacoes[] = {
        {31700, "Saldo credor de exportação a transportar", 0},
        {31750, "Débitos por saídas", 26840.0},
        {31751, "Créditos por entradas", 15210.0},
        {31752, "Outros débitos", 0},
        {31760, "Imposto a recolher", 11630.0},
        {31800, "Débitos do ICMS ST interno", 2140.0},
        {31810, "ICMS ST a recolher", 2140.0},
    };
    for (const TOperacao& o : operacoes) {
        c.Executar("INSERT OR IGNORE INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS) VALUES (:c, :d)",
                   {o.codigo, o.descr});
        if (o.valor == 0) continue;
        for (int mes = 1; mes <= 3; ++mes)
            c.Executar("INSERT INTO TOTALICMSRJ (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATATOTAL, VALORTOTAL) "
                       "VALUES (1, 9, :c, :d, :v)",
                       {o.codigo, Variant::FromDate(rtl::LastDayOfMonth(rtl::EncodeDate(2025, mes, 1))),
                        rtl::RoundTo(o.valor * (1 + 0.04 * (mes - 1)), 2)});
    }
}

void InserirDemoMapaEstados(TnConexaoSQLite& c) {
    MapaRS(c);
    MapaSC(c);
    MapaRJ(c);
    // The codes the closing map sums: the tax withheld, the tax to pay and
    // the credit balance; other lines take codes of their own.
    c.Executar("UPDATE DP_FISDPGERARSUBTRIBUT SET CODIGO = CASE WHEN DESCR LIKE 'Valor do ICMS-ST retido%' THEN 1010 "
               "WHEN DESCR LIKE 'Saldo devedor%' THEN 1013 WHEN DESCR LIKE 'Saldo credor%' THEN 1014 ELSE 1020 + SEQ END",
               {});
    c.Executar("INSERT INTO OUTRAOPERACAOSUBTRIBUT (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, "
               "SIGLAESTADO, VALOROUTRAOPERACAOFIS, OBSERVOUTRAOPERACAOFIS) VALUES (1, 11, 1005, '2025-01-31', 1, 'BA', "
               "37.4, 'Ressarcimento de ICMS ST de devolução')",
               {});
    // A state debit runs to the end of its month.
    c.Executar("UPDATE DEBITOESTADUAL SET DATAFINAL = date(DATALCTOCTR, 'start of month', '+1 month', '-1 day') "
               "WHERE DATAFINAL IS NULL",
               {});
}

}  // namespace

NRW_SECAO_DEMO(830, InserirDemoMapaEstados)
