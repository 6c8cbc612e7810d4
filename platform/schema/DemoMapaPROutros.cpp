// The PR and other states' ICMS of the closing map, January to March 2025:
// the Curitiba branch (5, normal regime, assessed by the month), its lines
// under the codes of the PR quadros, the ICMS to pay of each month with its
// due date, an other operation and a complementary one; and the Palmas branch
// (31, Tocantins, a state without a statement of its own) assessed with the
// other states' statement, its state debits, an other operation and a
// complementary one.
#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

constexpr int kEstabPR = 5, kEstabTO = 31;
constexpr int kImpostoICMS = 1, kVariacaoICMS = 1;  // the PR option's

void MapaPR(TnConexaoSQLite& c) {
    // The PR statement's lines under the codes of its quadros: debits in
    // quadro 9, credits in quadro 10, then the balances (1701 the tax to pay).
    c.Executar("UPDATE DP_FISDPGERARICMS SET CODIGOOPERACAO = CASE CODIGOOPERACAO WHEN 100 THEN 1633 WHEN 200 THEN 1690 "
               "WHEN 210 THEN 1691 WHEN 300 THEN 1692 WHEN 310 THEN 1701 WHEN 320 THEN 1700 ELSE CODIGOOPERACAO END "
               "WHERE CLASSE = 'TnFisDPGerarICMSPR' AND CODIGOEMPRESA = 1 AND CODIGOESTAB = :s",
               {kEstabPR});
    c.ExecutarScript(
        "INSERT INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS) VALUES (1636, 'Outros débitos'), "
        "(1694, 'Outros créditos - ressarcimento de ICMS ST');"
        "INSERT INTO OUTRAOPERACAOICMSPR (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, "
        "VALOROUTRAOPERACAOFIS, OBSERVOUTRAOPERACAOFIS) VALUES (1, 5, 1694, '2025-02-28', 1, 128.4, "
        "'Ressarcimento de ICMS ST de devolução a fornecedor');"
        "INSERT INTO LCTOFISSAICOMPL (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, DATALCTOFIS, CODIGOOPERACAOFIS, "
        "VALORCOMPL) VALUES (1, 5, 905001, 1, '2025-03-18', 1636, 42.6);");
    // Each month's ICMS to pay, as the statement's line 1701 holds it, in
    // the totals of its assessment, due on the 12th of the next month.
    for (int mes = 1; mes <= 3; ++mes) {
        const rtl::TDateTime ini = rtl::EncodeDate(2025, mes, 1);
        const Variant i = Variant::FromDate(ini);
        c.Executar("INSERT INTO TOTALICMSPR (CODIGOEMPRESA, CODIGOESTAB, DATATOTAL, SEQ, CODIGOOPERACAOFIS, VALORTOTAL) "
                   "SELECT 1, :s, :i, 1, 1701, coalesce(sum(VALOR), 0) FROM DP_FISDPGERARICMS WHERE CLASSE = "
                   "'TnFisDPGerarICMSPR' AND CODIGOEMPRESA = 1 AND CODIGOESTAB = :s AND DATAPERIODO = :i AND "
                   "CODIGOOPERACAO = 1701",
                   {kEstabPR, i});
        c.Executar("INSERT INTO IMPOSTOVENCIMENTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, PERIODOAPURACAOINICIAL, "
                   "PERIODOAPURACAOFINAL, VENCIMENTOQUOTA1) VALUES (:c, :v, :i, :f, :d)",
                   {kImpostoICMS, kVariacaoICMS, i, Variant::FromDate(rtl::LastDayOfMonth(ini)),
                    Variant::FromDate(rtl::EncodeDate(2025, mes + 1, 12))});
    }
}

void MapaOutros(TnConexaoSQLite& c) {
    c.ExecutarScript(
        "INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC, CODIGOESTAD) VALUES "
        "('TO', 1721000, 'Palmas', (SELECT CODIGOESTAD FROM ESTADO WHERE SIGLAESTADO = 'TO'));"
        "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, NOMEESTABCOMPLETO, APELIDOESTAB, TIPOINSCR, "
        "INSCRFEDERAL, INSCRESTAD, INSCRMUNIC, SIGLAESTADO, CODIGOMUNIC, CODIGOTIPOLOGRAD, ENDERECOESTAB, NUMENDERESTAB, "
        "BAIRROESTAB, CEPESTAB, DDDFONE, NUMEROFONE, DATAINICIOATIV, DATAENCERATIV, TIPOREGIST, NUMEROREGIST, DATAREGIST) "
        "VALUES (1, 31, 'Comercial Andorinha - Filial Palmas', 'Comercial Andorinha Ltda - Filial Palmas', "
        "'FILIAL TO', 2, '12.345.678/0031-03', '29.012.345-6', '1031', 'TO', 1721000, 'AV', 'Avenida Teotônio Segurado', "
        "'1501', 'Plano Diretor Sul', '77021-654', '63', '3215-3131', '2024-06-03', NULL, 1, '17.2.0031313-1', "
        "'2024-06-03');"
        "INSERT INTO OPCAOICMSOUTROS (CODIGOEMPRESA, CODIGOESTAB, DATAICMSOUTROS, APURAICMSOUTROS, PORTEEMPRESA, "
        "TIPOESTABELECIMENTO, REGIMEAPURACAO, PERIODOAPUICMS, CODIGOIMPOSTOICMS, VARIACAOIMPOSTOICMS) VALUES "
        "(1, 31, '2024-06-03', '1', 4, 1, 2, 3, 46, 2);"
        "INSERT INTO OUTRAOPERACAOFIS (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, "
        "VALOROUTRAOPERACAOFIS, OBSERVOUTRAOPERACAOFIS) VALUES (1, 31, 1605, '2025-03-31', 1, 86.5, "
        "'Crédito de ICMS de energia elétrica consumida');"
        "INSERT INTO LCTOFISENTCOMPL (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, SEQ, DATALCTOFIS, CODIGOOPERACAOFIS, "
        "VALORCOMPL) VALUES (1, 31, 905101, 1, '2025-02-14', 1604, 23.9);");
    // The statement of each month: debits, credits and the balance.
    const double saidas[] = {18420.0, 17960.5, 19310.2}, entradas[] = {11280.4, 12040.0, 12875.6};
    for (int mes = 1; mes <= 3; ++mes) {
        const rtl::TDateTime ini = rtl::EncodeDate(2025, mes, 1), fim = rtl::LastDayOfMonth(ini);
        const double debito = rtl::RoundTo(saidas[mes - 1] * 0.18, 2), credito = rtl::RoundTo(entradas[mes - 1] * 0.12, 2);
        const double outros = mes == 3 ? 86.5 : 0, saldo = rtl::RoundTo(debito - credito - outros, 2);
        struct L {
            int codigo;
            const char* descricao;
            double valor;
        };
        const L linhas[] = {{0, "DÉBITO DO IMPOSTO", 0},
                            {1598, "Por saídas com débito do imposto", debito},
                            {1599, "Outros débitos", 0},
                            {0, "CRÉDITO DO IMPOSTO", 0},
                            {1604, "Por entradas com crédito do imposto", credito},
                            {1605, "Outros créditos", outros},
                            {0, "APURAÇÃO DOS SALDOS", 0},
                            {1608, "Saldo devedor do período", saldo},
                            {1612, "Imposto a recolher", saldo}};
        int seq = 0;
        for (const L& l : linhas)
            c.Executar("INSERT INTO DP_FISDPGERARICMS (CLASSE, CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, CODIGOOPERACAO, "
                       "DESCRICAO, VALOR) VALUES ('TnFisDPGerarICMSOutrosEstados', 1, :s, :p, :q, :c, :d, :v)",
                       {kEstabTO, Variant::FromDate(ini), ++seq, l.codigo, l.descricao,
                        l.codigo == 0 ? Variant() : Variant(l.valor)});
        c.Executar("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL, "
                   "CODIGOUSUARIO, DATAHORAUSUARIO, ATUALIZADO) VALUES (1, :s, 1, :i, :f, 2, :h, 1)",
                   {kEstabTO, Variant::FromDate(ini), Variant::FromDate(fim),
                    Variant::FromDate(rtl::IncDay(fim, 4) + rtl::EncodeTime(9, 30, 0, 0))});
        // The month's ICMS to pay, due on the 15th of the next month, and a
        // difference of rates in February.
        c.Executar("INSERT INTO DEBITOESTADUAL (CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, DATAFINAL, CODIGOIMPOSTO, "
                   "VARIACAOIMPOSTO, DATAVENCIMENTO, VALORDEBITO) VALUES (1, :s, :i, :f, 46, 2, :d, :v)",
                   {kEstabTO, Variant::FromDate(ini), Variant::FromDate(fim),
                    Variant::FromDate(rtl::EncodeDate(2025, mes + 1, 15)), saldo});
        if (mes == 2)
            c.Executar("INSERT INTO DEBITOESTADUAL (CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, DATAFINAL, CODIGOIMPOSTO, "
                       "VARIACAOIMPOSTO, DATAVENCIMENTO, VALORDEBITO) VALUES (1, :s, :i, :f, 1325, 0, :d, 312.45)",
                       {kEstabTO, Variant::FromDate(ini), Variant::FromDate(fim),
                        Variant::FromDate(rtl::EncodeDate(2025, 3, 15))});
    }
}

void InserirDemoMapaPROutros(TnConexaoSQLite& c) {
    MapaPR(c);
    MapaOutros(c);
}

}  // namespace

NRW_SECAO_DEMO(890, InserirDemoMapaPROutros)
