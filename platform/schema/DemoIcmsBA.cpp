// The ICMS assessment of 2025 of the BA branch (Salvador): its purchases and
// sales (a sale under a seven-digit CFOP, a purchase under a CFOP missing
// from its register), quadro 14 of the BA provider with the BA manual
// operations under its lines, the ICMS to pay, and in May a tax-substitution
// quadro of BA and of SE.
#include <memory>
#include <string>

#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "TnClientDataSet.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

// Stores the documents of branch 16 month by month and derives its assessment from them. In each
// month DocumentosBA inserts the entries and exits, Imposto reads their tax back, and the manual
// operations are added to form the debits, credits and balance that fill quadro 14 and the ICMS to
// pay. The documents must therefore precede the sums, and the amounts of the manual operations
// must be the very ones used in the quadro.
constexpr int kEstabBA = 16;

// A document repeated every month. tabela is the suffix ENT or SAI that completes the table and
// key column names. An aliquota of 0 marks the document as exempt, and uf ends up in
// SIGLAESTADOORIGEM.
struct Documento {
    const char* tabela;
    int dia, cfop;
    double valor, aliquota;
    const char* uf;
};

const Documento kDocumentos[] = {{"ENT", 3, 1102, 6200, 18, "BA"},    {"ENT", 12, 2102, 2750, 12, "SE"},
                                 {"ENT", 19, 1407, 410, 0, "BA"},     {"SAI", 6, 5102, 9300, 18, "BA"},
                                 {"SAI", 14, 5102001, 870, 18, "BA"}, {"SAI", 22, 6102, 3400, 12, "PE"},
                                 {"SAI", 27, 7102, 1500, 0, "EX"}};

// The month's tax of one side, as the listing sums it.
double Imposto(TnConexaoSQLite& c, const char* tabela, const Variant& i, const Variant& f) {
    // Both tables have the same columns for this query, so one function serves either side. With
    // no rows in the period the sum is null, and coalesce makes it 0.
    auto ds = std::make_unique<TnClientDataSet>();
    c.Consultar(std::string("select coalesce(round(sum(VALORIMPOSTO), 2), 0) as V from ") + tabela +
                    " where CODIGOEMPRESA = 1 and CODIGOESTAB = :s and DATALCTOFIS between :i and :f",
                {kEstabBA, i, f}, *ds);
    return ds->FieldByName("V")->AsFloat();
}

void DocumentosBA(TnConexaoSQLite& c, int mes) {
    // Each month owns a block of 20 keys, of which the seven documents take the first: 16000021 to
    // 16000027 in January, from 16000041 in February. More than 20 documents a month would run
    // into the next block.
    long long chave = 1000000LL * kEstabBA + 20 * mes;
    for (const auto& d : kDocumentos) {
        const std::string t = d.tabela;
        ++chave;
        // The value grows by 2% of the base per month and is rounded before the tax is taken. The
        // sale of 870 becomes 887.40 in January, and 18% of it, 159.732, is stored as 159.73.
        const double valor = rtl::RoundTo(d.valor * (1 + 0.02 * mes), 2);
        const double imposto = rtl::RoundTo(valor * d.aliquota / 100, 2);
        const Variant data = Variant::FromDate(rtl::EncodeDate(2025, mes, d.dia));
        // The number is the key modulo 100000, which drops the branch part: key 16000021 gives
        // document 21.
        c.Executar("INSERT INTO LCTOFIS" + t + " (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + t +
                       ", DATALCTOFIS, DATAEMISSAO, NUMERONF, ESPECIENF, SERIENF, CDMODELO, EMITENTENF, CODIGOPESSOA, "
                       "SIGLAESTADOORIGEM, VALORCONTABIL) VALUES (1, :s, :c, :d, :d, :n, 'NFE', '1', '55', :e, 1, :u, :v)",
                   {kEstabBA, chave, data, chave % 100000, t == "ENT" ? "T" : "P", d.uf, valor});
        // The value goes either to the base or to the exempt column, never to both, depending on
        // whether there is a rate.
        c.Executar("INSERT INTO LCTOFIS" + t + "CFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + t +
                       ", CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, "
                       "VALORIMPOSTO, ISENTASIMPOSTO) VALUES (1, :s, :c, :f, 1, :a, :d, :v, :b, :i, :z)",
                   {kEstabBA, chave, d.cfop, d.aliquota, data, valor, d.aliquota > 0 ? valor : 0.0, imposto,
                    d.aliquota > 0 ? 0.0 : valor});
    }
}

}  // namespace

namespace {

void InserirDemoIcmsBA(TnConexaoSQLite& c) {
    // OR IGNORE lets the script go on when Salvador is already registered. The branch number is a
    // literal here and kEstabBA elsewhere, so the two must agree.
    c.ExecutarScript(
        "INSERT OR IGNORE INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC, CODIGOESTAD) VALUES "
        "('BA', 2927408, 'Salvador', (SELECT CODIGOESTAD FROM ESTADO WHERE SIGLAESTADO = 'BA'));"
        "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, NOMEESTABCOMPLETO, APELIDOESTAB, TIPOINSCR, "
        "INSCRFEDERAL, INSCRESTAD, INSCRMUNIC, SIGLAESTADO, CODIGOMUNIC, CODIGOTIPOLOGRAD, ENDERECOESTAB, NUMENDERESTAB, "
        "BAIRROESTAB, CEPESTAB, DDDFONE, NUMEROFONE, DATAINICIOATIV, DATAENCERATIV, TIPOREGIST, NUMEROREGIST, DATAREGIST) "
        "VALUES (1, 16, 'Comercial Andorinha - Filial Salvador', 'Comercial Andorinha Ltda - Filial Salvador', "
        "'FILIAL BA', 2, '12.345.678/0016-00', '123.456.789', '1016', 'BA', 2927408, 'AV', 'Avenida Tancredo Neves', "
        "'1632', 'Caminho das Árvores', '41820-020', '71', '3341-2020', '2021-06-01', NULL, 1, '29.2.0076543-2', "
        "'2021-06-01');"
        "INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, INCLIVROMES, FRENTEVERSO, "
        "TIPOIMPNUMERACAO) VALUES (1, 16, 6, 1, 1, NULL, 0, 1);"
        // 1407 has no row of the register.
        "INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO, APURAICMS, APURAIPI) VALUES "
        "(1, 16, 1102, 'Compra para comercialização', '1150', 1, 0), "
        "(1, 16, 2102, 'Compra para comercialização', '1150', 1, 0), "
        "(1, 16, 5102, 'Venda de mercadoria adquirida ou recebida de terceiros', '3110', 1, 0), "
        "(1, 16, 5102001, 'Venda de mercadoria - balcão', '3111', 1, 0), "
        "(1, 16, 6102, 'Venda de mercadoria adquirida ou recebida de terceiros', '3110', 1, 0), "
        "(1, 16, 7102, 'Venda de mercadoria adquirida ou recebida de terceiros (exportação)', '3120', 1, 0);");
    for (int mes = 1; mes <= 12; ++mes) {
        // Has to come before the calls of Imposto below, which would otherwise return 0 for the
        // month.
        DocumentosBA(c, mes);
        const rtl::TDateTime ini = rtl::EncodeDate(2025, mes, 1), fim = rtl::LastDayOfMonth(ini);
        const Variant i = Variant::FromDate(ini), f = Variant::FromDate(fim);
        c.Executar("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL, "
                   "CODIGOUSUARIO, DATAHORAUSUARIO, ATUALIZADO) VALUES (1, :s, 1, :i, :f, 2, :h, 1)",
                   {kEstabBA, i, f, Variant::FromDate(rtl::IncDay(fim, 5) + rtl::EncodeTime(9, 30, 0, 0))});
        // January gives a debit of 2283.37 and a credit of 1474.92, before the manual operations.
        const double debito = Imposto(c, "LCTOFISSAICFOP", i, f), credito = Imposto(c, "LCTOFISENTCFOP", i, f);
        // Manual operations: a credit of energy, a credit reversal, another
        // debit, and one without observation (never listed).
        const Variant d = Variant::FromDate(rtl::IncDay(ini, 14));
        // In January these are 50, 13.5 and 30. The same three variables go into the manual
        // operations and into the quadro, which keeps the operations listed under a line equal to
        // its amount.
        const double energia = rtl::RoundTo(48.0 + 2 * mes, 2), estorno = rtl::RoundTo(12.5 + mes, 2), outroDeb = 30.0;
        // The operation codes tie each row to the quadro line with the same operacao. The fourth
        // row shares 30080 with the energy credit, but its 9 is not in energia, so it enters
        // neither the line nor the totals.
        c.Executar("INSERT INTO OUTRAOPERACAOICMSBA (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, "
                   "VALOROUTRAOPERACAOFIS, OBSERVOUTRAOPERACAOFIS) VALUES "
                   "(1, :s, 30080, :d, 1, :a, 'Crédito de ICMS sobre energia elétrica consumida na loja'), "
                   "(1, :s, 30060, :d, 2, :b, 'Estorno de crédito de mercadoria avariada'), "
                   "(1, :s, 30055, :d, 3, :c, 'Diferença de alíquota de material de uso e consumo'), "
                   "(1, :s, 30080, :d, 4, 9, NULL)",
                   {kEstabBA, d, energia, estorno, outroDeb});
        // A reversed credit counts as a debit, so estorno is added here and not taken off the
        // credits. January: 2283.37 + 30 + 13.5 = 2326.87 against 1474.92 + 50 = 1524.92, a
        // balance of 801.95.
        const double debitos = rtl::RoundTo(debito + outroDeb + estorno, 2), creditos = rtl::RoundTo(credito + energia, 2);
        const double saldo = rtl::RoundTo(debitos - creditos, 2);
        struct L {
            int ordem, operacao;
            const char* descricao;
            double valor;
        };
        const L linhas[] = {{1, 30050, "Por saídas/prestações com débito do imposto", debito},
                            {2, 30055, "Outros débitos", outroDeb},
                            {3, 30060, "Estornos de créditos", estorno},
                            {4, 30070, "Subtotal", debitos},
                            {5, 30075, "Por entradas/aquisições com crédito do imposto", credito},
                            {6, 30080, "Outros créditos", energia},
                            {7, 30085, "Estornos de débitos", 0},
                            {8, 30095, "Subtotal", creditos},
                            {9, 30100, "Saldo credor do período anterior", 0},
                            {10, 30105, "Total", creditos},
                            {11, 30110, "Saldo devedor (débito menos crédito)", saldo > 0 ? saldo : 0},
                            {12, 30115, "Deduções", 0},
                            {13, 30120, "Imposto a recolher", saldo > 0 ? saldo : 0}};
        for (const auto& l : linhas)
            c.Executar("INSERT INTO DP_FISDPGERARICMSBA_QUADRO14 (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, ORDEM, OPERACAO, "
                       "DESCRICAO, VALOR) VALUES (1, :s, :p, :o, :c, :d, :v)",
                       {kEstabBA, i, l.ordem, l.operacao, l.descricao, rtl::RoundTo(l.valor, 2)});
        if (saldo > 0)
            c.Executar("INSERT INTO DP_FISDPGERARICMSBA_RECOLHER (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, "
                       "DATAVENCIMENTO, CODIGOIMPOSTO, VARIACAOIMPOSTO, VALOR) VALUES (1, :s, :p, 1, :d, 806, 0, :v)",
                       {kEstabBA, i, Variant::FromDate(rtl::IncDay(fim, 9)), saldo});
        // Fixed amounts for May only, one row per state, both with SEQ 1. They stand apart from
        // the quadro above and do not enter its balance.
        if (mes == 5)
            c.Executar("INSERT INTO DP_FISDPGERARSUBTRIBUT (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SIGLAESTADO, SEQ, DESCR, "
                       "VALOR) VALUES (1, :s, :p, 'BA', 1, 'ICMS-ST retido nas saídas para contribuintes do estado', 210.4), "
                       "(1, :s, :p, 'SE', 1, 'ICMS-ST retido nas saídas interestaduais destinadas a Sergipe', 64.8)",
                       {kEstabBA, i});
    }
}

}  // namespace

NRW_SECAO_DEMO(350, InserirDemoIcmsBA)
