// The ICMS assessment of 2025 of the GO branch (Goiânia) as its state's
// provider gives it: the movement by CFOP (the provider's CFOP texts with
// and without dots, a row of its own not printed, an exit without CFOP), the
// debits, credits and balances, the ICMS to pay, and the CFOP register of
// the branch.
#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

// The script below writes this branch as a literal 15, and the monthly statement of the GO branch
// updates rows under the same number, so a change here has to be made there as well.
constexpr int kEstab = 15;

struct Linha {
    // Kept as text so that 1.102 and 1102 can both be stored as given. The monthly statement finds
    // its rows by this exact text, for example 1.403.
    const char* cfop;
    const char* natureza;
    // 1 marks a summary row: it is stored with the movement but has no base and stays out of the
    // debits and credits.
    int tipoReg;
    // isentas works as a switch: when it is above zero, the whole grown value is stored as exempt,
    // not the figure written here.
    double contabil, aliquota, isentas;
};

}  // namespace

namespace {

// Stores the movement line by line while adding up its tax, then derives the balances, the quadros
// and the ICMS to pay from those sums. Two extra sets of rows are written for June alone.
void InserirDemoIcmsGO(TnConexaoSQLite& c) {
    c.ExecutarScript(
        "INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC, CODIGOESTAD) VALUES "
        "('GO', 5208707, 'Goiânia', (SELECT CODIGOESTAD FROM ESTADO WHERE SIGLAESTADO = 'GO'));"
        "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, NOMEESTABCOMPLETO, APELIDOESTAB, TIPOINSCR, "
        "INSCRFEDERAL, INSCRESTAD, INSCRMUNIC, SIGLAESTADO, CODIGOMUNIC, CODIGOTIPOLOGRAD, ENDERECOESTAB, NUMENDERESTAB, "
        "BAIRROESTAB, CEPESTAB, DDDFONE, NUMEROFONE, DATAINICIOATIV, DATAENCERATIV, TIPOREGIST, NUMEROREGIST, DATAREGIST) "
        "VALUES (1, 15, 'Comercial Andorinha - Filial Goiânia', 'Comercial Andorinha Ltda - Filial Goiânia', 'FILIAL GO', "
        "2, '12.345.678/0015-01', '10.123.456-7', '1015', 'GO', 5208707, 'AV', 'Avenida Goiás', '1500', 'Setor Central', "
        "'74005-010', '62', '3224-1515', '2023-03-01', NULL, 1, '52.2.0015151-5', '2023-03-01');"
        "INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, INCLIVROMES, FRENTEVERSO, "
        "TIPOIMPNUMERACAO) VALUES (1, 15, 6, 1, 1, NULL, 0, 1);"
        "INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO, APURAICMS) VALUES "
        "(1, 15, 1102, 'Compra para comercialização', '1150', 1), "
        "(1, 15, 1403, 'Compra para comercialização com mercadoria sujeita a ST', '1150', 1), "
        "(1, 15, 2102, 'Compra para comercialização de outro estado', '1150', 1), "
        "(1, 15, 5102, 'Venda de mercadoria adquirida de terceiros', '3110', 1), "
        "(1, 15, 5405, 'Venda de mercadoria sujeita a ST, como substituído', '3110', 1), "
        "(1, 15, 6102, 'Venda de mercadoria a outro estado', '3110', 1), "
        "(1, 15, 7102, 'Venda de mercadoria ao exterior', '3120', 1);");
    // The provider writes its CFOPs as it gets them: 1.102 and 1102 are one line.
    const Linha linhas[] = {{"1.102", "Compras para comercialização", 0, 6200, 17, 0},
                            {"1102", "Compras para comercialização", 0, 480, 17, 0},
                            {"1.403", "Compras sujeitas a ST", 0, 950, 0, 950},
                            {"1.999", "Resumo das entradas", 1, 7630, 0, 0},
                            {"2.102", "Compras de outro estado", 0, 2900, 7, 0},
                            {"5.102", "Vendas", 0, 9800, 17, 0},
                            {"5.405", "Vendas sujeitas a ST", 0, 1300, 0, 1300},
                            {"6.102", "Vendas a outro estado", 0, 3400, 12, 0},
                            {"7.102", "Exportação", 0, 1500, 0, 1500},
                            {"0", "Ajuste sem CFOP", 0, 10, 0, 0}};
    // January grows by 3% and December by 36%. In January the debits are 2136.22 and the credits
    // 1378.76, which leaves 757.46 to pay.
    for (int mes = 1; mes <= 12; ++mes) {
        const rtl::TDateTime ini = rtl::EncodeDate(2025, mes, 1);
        const rtl::TDateTime fim = rtl::LastDayOfMonth(ini);
        const Variant i = Variant::FromDate(ini), f = Variant::FromDate(fim);
        c.Executar("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL, "
                   "CODIGOUSUARIO, DATAHORAUSUARIO, ATUALIZADO) VALUES (1, :s, 1, :i, :f, 2, :h, 1)",
                   {kEstab, i, f, Variant::FromDate(rtl::IncDay(fim, 4) + rtl::EncodeTime(11, 0, 0, 0))});
        double debito = 0, credito = 0;
        int seq = 0;
        for (const auto& l : linhas) {
            const double valor = rtl::RoundTo(l.contabil * (1 + 0.03 * mes), 2);
            // The condition groups as (exempt or summary) before the choice. In January 5.405 has
            // a value of 1339.00, a base of 0 and so no tax, while 5.102 has its full 10094.00 as
            // base.
            const double base = l.isentas > 0 || l.tipoReg == 1 ? 0 : valor;
            const double imposto = rtl::RoundTo(base * l.aliquota / 100, 2);
            // Comparing the first character works for codes with and without dots. The text 0 has
            // no digit to tell its side, so it is named apart and listed with the exits.
            const bool saida = l.cfop[0] >= '5' || l.cfop[0] == '0';
            // The summary 1.999 repeats the value of the three lines before it (6200 + 480 + 950 =
            // 7630), so counting it would double the entries.
            if (l.tipoReg != 1) (saida ? debito : credito) += imposto;
            c.Executar("INSERT INTO DP_FISDPGERARICMSGO_MOVIMENTO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, LADO, SEQ, TIPOREG, "
                       "CFOP, NATUREZA, VALORCONTABIL, BASECALCULO, ICMS, ISENTAS, OUTRAS) VALUES (1, :s, :p, :l, :q, :t, "
                       ":c, :n, :v, :b, :i, :e, 0)",
                       {kEstab, i, saida ? "S" : "E", ++seq, l.tipoReg, l.cfop, l.natureza, valor, base, imposto,
                        l.isentas > 0 ? valor : 0.0});
        }
        debito = rtl::RoundTo(debito, 2);
        credito = rtl::RoundTo(credito, 2);
        // In April, August and December there is another credit. It lowers the balance: April
        // gives 2322.88 - 1499.23 - 85.30 = 738.35.
        const double outros = mes % 4 == 0 ? 85.3 : 0;
        const double saldo = rtl::RoundTo(debito - credito - outros, 2);
        struct Q {
            const char* tabela;
            const char* descricao;
            double valor;
        };
        // TABELA groups the rows into blocks, while SEQ runs on through all of them from 1 to 11.
        // The monthly statement adds its own rows to the same periods from 101 on, so this list
        // must stay below that.
        const Q quadros[] = {{"D", "Por saídas com débito do imposto", debito},
                             {"D", "Outros débitos", 0},
                             {"D", "Estornos de créditos", 0},
                             {"C", "Por entradas com crédito do imposto", credito},
                             {"C", "Outros créditos", outros},
                             {"C", "Estornos de débitos", 0},
                             {"A", "Total dos débitos", debito},
                             {"A", "Total dos créditos", rtl::RoundTo(credito + outros, 2)},
                             {"A", "Saldo devedor", saldo > 0 ? saldo : 0},
                             {"A", "Saldo credor a transportar", saldo < 0 ? -saldo : 0},
                             {"T", "Contribuinte do regime normal", 0}};
        // The counter has just numbered the movement rows, so it starts again for the quadros,
        // which go to another table.
        seq = 0;
        for (const auto& q : quadros)
            c.Executar("INSERT INTO DP_FISDPGERARICMSGO_QUADRO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, TABELA, SEQ, "
                       "DESCRICAO, VALOR) VALUES (1, :s, :p, :t, :q, :d, :v)",
                       {kEstab, i, q.tabela, ++seq, q.descricao, q.valor});
        // The first day is passed twice, once as the period of the row and once as its start date.
        // The due date is ten days after the month ends.
        if (saldo > 0)
            c.Executar("INSERT INTO DP_FISDPGERARICMSGO_RECOLHER (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, DATAINICIAL, "
                       "DATAFINAL, DATAVENCIMENTO, CODIGOIMPOSTO, VALORDEBITO) VALUES (1, :s, :p, 1, :i, :f, :v, '108', :d)",
                       {kEstab, i, i, f, Variant::FromDate(rtl::IncDay(fim, 10)), saldo});
        // Only June has tax substitution and DIFAL/FCP rows, so the other months show a period
        // without them. Each statement inserts several rows but takes two values, because :s and
        // :p are repeated by name.
        if (mes == 6) {
            c.Executar("INSERT INTO DP_FISDPGERARSUBTRIBUT (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SIGLAESTADO, SEQ, DESCR, "
                       "VALOR) VALUES (1, :s, :p, 'GO', 1, 'ICMS-ST retido nas saídas a contribuintes do estado', 96.4), "
                       "(1, :s, :p, 'DF', 1, 'ICMS-ST retido nas saídas ao Distrito Federal', 27.9)",
                       {kEstab, i});
            // The first row, of type 1, is a heading with value 0; the amounts are in the two rows
            // of type 0 after it.
            c.Executar("INSERT INTO DP_FISDPGERARDIFALFCP (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SIGLAESTADO, SEQ, "
                       "TIPOREGISTRO, DESCR, VALOR) VALUES (1, :s, :p, 'MT', 1, 1, 'Apuração do DIFAL/FCP', 0), "
                       "(1, :s, :p, 'MT', 2, 0, 'DIFAL devido a Mato Grosso', 54.1), "
                       "(1, :s, :p, 'MT', 3, 0, 'FCP devido a Mato Grosso', 10.8)",
                       {kEstab, i});
        }
    }
}

}  // namespace

// The monthly statement of this branch updates movement rows inserted here, so this section has to
// run before it; on an empty table those updates would change nothing.
NRW_SECAO_DEMO(340, InserirDemoIcmsGO)
