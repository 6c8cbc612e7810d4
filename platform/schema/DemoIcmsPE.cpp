// The ICMS assessment of 2025 of the PE branches as their providers give it:
// Recife assesses by SEF I, Caruaru by SEF II. The movement by CFOP, the
// credit and debit summaries, the balances, the obligations, the state debits
// and the other operations posted by hand under "Outros Créditos" and
// "Outros Débitos".
#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

// Fills the 2025 assessment of two branches that share one set of tables, where the class name and
// branch number keep their rows apart. Cadastro registers the branches first. Each month then
// writes its CFOP rows and adds up their tax, posts the manual credit and debit, and derives from
// both the summary lines, the balance and the state debit. The type in this struct sets the scale
// of the amounts and has to match the assessment option that Cadastro stores for the branch.
struct Filial {
    int estab;
    const char* classe;
    int tipo;
    int outroCredito, outroDebito;  // the operation codes posted by hand
};

// A CFOP may occur more than once, as 5102 does, so it doesn't identify a row; SEQ does. The
// amount is scaled by branch and month before the percentage in aliquota is applied.
struct Linha {
    const char* cfop;
    const char* natureza;
    double contabil, aliquota;
    int tipoReg;
};

// Inserts what the monthly rows refer to: municipalities, branches, book control, assessment
// options and operation descriptions. The options 1 for branch 19 and 2 for branch 20 repeat the
// types in the list of InserirDemoIcmsPE. The operations use OR IGNORE, so a code that is already
// registered keeps its description and doesn't stop the script.
void Cadastro(TnConexaoSQLite& c) {
    c.ExecutarScript(
        "INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC, CODIGOESTAD) VALUES "
        "('PE', 2611606, 'Recife', (SELECT CODIGOESTAD FROM ESTADO WHERE SIGLAESTADO = 'PE')), "
        "('PE', 2604106, 'Caruaru', (SELECT CODIGOESTAD FROM ESTADO WHERE SIGLAESTADO = 'PE'));"
        "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, NOMEESTABCOMPLETO, APELIDOESTAB, TIPOINSCR, "
        "INSCRFEDERAL, INSCRESTAD, INSCRMUNIC, SIGLAESTADO, CODIGOMUNIC, CODIGOTIPOLOGRAD, ENDERECOESTAB, NUMENDERESTAB, "
        "BAIRROESTAB, CEPESTAB, DDDFONE, NUMEROFONE, DATAINICIOATIV, DATAENCERATIV, TIPOREGIST, NUMEROREGIST, DATAREGIST) "
        "VALUES (1, 19, 'Comercial Andorinha - Filial Recife', 'Comercial Andorinha Ltda - Filial Recife', 'FILIAL PE', "
        "2, '12.345.678/0019-27', '0123456-78', '1019', 'PE', 2611606, 'AV', 'Avenida Agamenon Magalhães', '1500', "
        "'Derby', '52010-040', '81', '3222-1919', '2022-05-01', NULL, 1, '26.2.0012345-1', '2022-05-01'), "
        "(1, 20, 'Comercial Andorinha - Filial Caruaru', 'Comercial Andorinha Ltda - Filial Caruaru', 'FILIAL CARUARU', "
        "2, '12.345.678/0020-50', '0234567-89', '1020', 'PE', 2604106, 'AV', 'Avenida Agamenon Magalhães', '320', "
        "'Maurício de Nassau', '55012-290', '81', '3721-2020', '2023-08-01', NULL, 1, '26.2.0023456-2', '2023-08-01');"
        "INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, INCLIVROMES, FRENTEVERSO, "
        "TIPOIMPNUMERACAO) VALUES (1, 19, 6, 1, 1, NULL, 0, 1), (1, 20, 6, 1, 1, NULL, 0, 1);"
        "INSERT INTO OPCAOICMSPE (CODIGOEMPRESA, CODIGOESTAB, DATAOPCAO, TIPOAPURACAO) VALUES (1, 19, '2022-05-01', 1), "
        "(1, 20, '2023-08-01', 2);"
        "INSERT OR IGNORE INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS) VALUES "
        "(14003, 'Estorno de crédito de bens do ativo'), (14045, 'Crédito presumido - PRODEPE'), "
        "(35090, 'Crédito de ICMS de ativo permanente'), (35210, 'Débito por diferença de alíquota');");
}

}  // namespace

namespace {

void InserirDemoIcmsPE(TnConexaoSQLite& c) {
    Cadastro(c);
    // The last two numbers are the credit code and then the debit code. Both are among the
    // operations Cadastro describes, so a new code needs a row there too.
    const Filial filiais[] = {{19, "TnFisDPGerarICMSPE", 1, 14045, 14003}, {20, "TnFisDPGerarICMSPESEFII", 2, 35090, 35210}};
    // The 1949 line has type 1 and rate 0: it shows up in the movement with its amount but adds
    // nothing to the credits.
    const Linha linhas[] = {{"1102", "Compra para comercialização", 6200, 18, 0},
                            {"1949", "Controle interno: remessas em demonstração", 500, 0, 1},
                            {"2102", "Compra para comercialização", 2800, 7, 0},
                            {"5102", "Venda de mercadoria adquirida ou recebida de terceiros", 9400, 18, 0},
                            {"5102", "Venda de mercadoria adquirida ou recebida de terceiros - NFC-e", 1300, 18, 0},
                            {"6102", "Venda de mercadoria adquirida ou recebida de terceiros", 3100, 12, 0}};
    for (const Filial& f : filiais) {
        // The two 5102 lines of the movement share a single entry in the register.
        c.Executar("INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO) VALUES "
                   "(1, :s, 1102, 'Compra para comercialização', '1150'), (1, :s, 2102, 'Compra para comercialização', "
                   "'1150'), (1, :s, 5102, 'Venda de mercadoria', '3110'), (1, :s, 6102, 'Venda de mercadoria', '3110')",
                   {f.estab});
        for (int mes = 1; mes <= 12; ++mes) {
            const rtl::TDateTime ini = rtl::EncodeDate(2025, mes, 1);
            const rtl::TDateTime fim = rtl::LastDayOfMonth(ini);
            const Variant i = Variant::FromDate(ini), fv = Variant::FromDate(fim);
            // The month is recorded as assessed at 11:00 on the fourth day after its end, 4
            // February for January.
            c.Executar("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL, "
                       "CODIGOUSUARIO, DATAHORAUSUARIO, ATUALIZADO) VALUES (1, :s, 1, :i, :f, 2, :h, 1)",
                       {f.estab, i, fv, Variant::FromDate(rtl::IncDay(fim, 4) + rtl::EncodeTime(11, 0, 0, 0))});
            double debito = 0, credito = 0;
            int seq = 0;
            // Amounts grow by 3% of the template a month, and the type 2 branch has 60% of the
            // other's. The 1102 line of 6200 becomes 6386.00 in January for branch 19 (factor
            // 1.03) and 3831.60 for branch 20 (factor 0.618).
            const double fator = (1 + 0.03 * mes) * (f.tipo == 1 ? 1.0 : 0.6);
            for (const auto& l : linhas) {
                const double valor = rtl::RoundTo(l.contabil * fator, 2);
                const double imposto = rtl::RoundTo(valor * l.aliquota / 100, 2);
                // A first digit of '5' or more means an exit. It selects the sum the tax is added
                // to and the "S" or "E" in TABELA, as both sides share one table.
                const bool saida = l.cfop[0] >= '5';
                (saida ? debito : credito) += imposto;
                c.Executar("INSERT INTO DP_FISDPGERARICMSPE_CFOP (CLASSE, CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, TABELA, SEQ, "
                           "CFOP, NATUREZA, VALORCONTABIL, BASECALCULO, ICMS, ISENTAS, OUTRAS, TIPOREG) VALUES "
                           "(:c, 1, :s, :p, :t, :q, :o, :n, :v, :b, :i, 0, 0, :r)",
                           {f.classe, f.estab, i, saida ? "S" : "E", ++seq, l.cfop, l.natureza, valor, valor, imposto,
                            l.tipoReg});
            }
            // The manual credit rises from 90 in January to 145 in December. The debit of 32.40
            // exists in even months only, and in odd ones no operation is posted for it.
            const double outroCredito = rtl::RoundTo(85.0 + 5 * mes, 2), outroDebito = mes % 2 == 0 ? 32.4 : 0.0;
            // The credit is dated the 10th of the month and the debit below it the 20th, since the
            // days added count from the first.
            c.Executar("INSERT INTO OUTRAOPERACAOICMSPE (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, "
                       "VALOROUTRAOPERACAOFIS, OBSERVOUTRAOPERACAOFIS) VALUES (1, :s, :o, :d, 1, :v, 'Lançamento manual')",
                       {f.estab, f.outroCredito, Variant::FromDate(rtl::IncDay(ini, 9)), outroCredito});
            if (outroDebito > 0)
                c.Executar("INSERT INTO OUTRAOPERACAOICMSPE (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, "
                           "SEQ, VALOROUTRAOPERACAOFIS, OBSERVOUTRAOPERACAOFIS) VALUES (1, :s, :o, :d, 1, :v, "
                           "'Lançamento manual')",
                           {f.estab, f.outroDebito, Variant::FromDate(rtl::IncDay(ini, 19)), outroDebito});
            // The manual operations enter the totals before the balance is taken. For branch 19 in
            // January the credits are 1351.36 + 90 = 1441.36, the debits 2366.94 and the balance
            // 925.58.
            debito = rtl::RoundTo(debito + outroDebito, 2);
            credito = rtl::RoundTo(credito + outroCredito, 2);
            const double saldo = rtl::RoundTo(debito - credito, 2);
            struct Q {
                const char* tabela;
                const char* descr;
                double valor;
            };
            // The totals already include the manual operations, so these are subtracted again to
            // show the movement's share: 1441.36 - 90 = 1351.36. The subtraction may leave a
            // binary remainder, which is why the INSERT rounds each value.
            const Q quadros[] = {{"cdsCreditos", "Por entradas com crédito do imposto", credito - outroCredito},
                                 {"cdsCreditos", "Outros Créditos", outroCredito},
                                 {"cdsCreditos", "Estorno de débitos", 0},
                                 {"cdsCreditos", "Total dos créditos", credito},
                                 {"cdsDebitos", "Por saídas com débito do imposto", debito - outroDebito},
                                 {"cdsDebitos", "Outros Débitos", outroDebito},
                                 {"cdsDebitos", "Estorno de créditos", 0},
                                 {"cdsDebitos", "Total dos débitos", debito},
                                 {"cdsApuracao", "Saldo devedor", saldo > 0 ? saldo : 0},
                                 {"cdsApuracao", "Deduções", 0},
                                 {"cdsApuracao", "Imposto a recolher", saldo > 0 ? saldo : 0},
                                 {"cdsApuracao", "Saldo credor a transportar", saldo < 0 ? -saldo : 0},
                                 {"cdsObrigacoes", "ICMS normal a recolher", saldo > 0 ? saldo : 0},
                                 {"cdsObrigacoes", "ICMS por substituição tributária", mes == 6 ? 96.0 : 0.0}};
            // SEQ restarts for the month but not for each group, so it runs from 1 to 14 through
            // credits, debits, balances and obligations.
            seq = 0;
            for (const auto& q : quadros)
                c.Executar("INSERT INTO DP_FISDPGERARICMSPE_QUADRO (CLASSE, CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, TABELA, "
                           "SEQ, DESCR, VALOR) VALUES (:c, 1, :s, :p, :t, :q, :d, :v)",
                           {f.classe, f.estab, i, q.tabela, ++seq, q.descr, rtl::RoundTo(q.valor, 2)});
            // A month without a payable balance gets no state debit row, where the summary shows
            // 0. The due date is 15 days after the month's end, 15 February for January.
            if (saldo > 0)
                c.Executar("INSERT INTO DP_FISDPGERARICMSPE_DEBITOEST (CLASSE, CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, "
                           "DATAINICIAL, DATAFINAL, DATAVENCIMENTO, CODIGOIMPOSTO, VALORDEBITO) VALUES "
                           "(:c, 1, :s, :p, 1, :p, :f, :v, 1, :d)",
                           {f.classe, f.estab, i, fv, Variant::FromDate(rtl::IncDay(fim, 15)), saldo});
            // June alone has tax substitution. The 96 for PE must equal the amount in the
            // obligations above; the 27.30 for PB appears only in this table.
            if (mes == 6)
                c.Executar("INSERT INTO DP_FISDPGERARSUBTRIBUT (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SIGLAESTADO, SEQ, "
                           "DESCR, VALOR) VALUES (1, :s, :p, 'PE', 1, 'ICMS-ST retido nas saídas para contribuintes do "
                           "estado', 96), (1, :s, :p, 'PB', 1, 'ICMS-ST retido nas saídas destinadas à Paraíba', 27.3)",
                           {f.estab, i});
        }
    }
}

}  // namespace

NRW_SECAO_DEMO(370, InserirDemoIcmsPE)
