// The ICMS assessment of 2025 of the ES branch (Vitória): its totals by CFOP,
// the assessed months, the lines of the ES assessment with its manual
// operations and the ICMS to pay.
#include <string>

#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

// The branch's script spells this number out as 10 in its ESTAB row, so the two have to change
// together. The SE section also uses it as the source of the rows it copies.
constexpr int kEstabES = 10;

// One CFOP of the monthly movement before the growth of the month is applied. The first digit of
// cfop decides whether its tax is a debit or a credit.
struct Linha {
    int cfop;
    // Both are base figures: contabil is scaled by the month, and aliquota is a percentage, so 12
    // means 12% and is divided by 100 when used.
    double contabil, aliquota;
};

}  // namespace

namespace {

// Writes the branch and its registers first, then works out each month in memory and stores the
// results as plain rows. The totals by CFOP, the assessment lines and the ICMS to pay come from
// the same variables, so they agree with one another as long as a change is made to the variables
// and not to one insert.
void InserirDemoIcmsES(TnConexaoSQLite& c) {
    c.ExecutarScript(
        "INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC, CODIGOESTAD) VALUES "
        "('ES', 3205309, 'Vitória', (SELECT CODIGOESTAD FROM ESTADO WHERE SIGLAESTADO = 'ES'));"
        "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, NOMEESTABCOMPLETO, APELIDOESTAB, TIPOINSCR, "
        "INSCRFEDERAL, INSCRESTAD, INSCRMUNIC, SIGLAESTADO, CODIGOMUNIC, CODIGOTIPOLOGRAD, ENDERECOESTAB, NUMENDERESTAB, "
        "BAIRROESTAB, CEPESTAB, DDDFONE, NUMEROFONE, DATAINICIOATIV, DATAENCERATIV, TIPOREGIST, NUMEROREGIST, DATAREGIST) "
        "VALUES (1, 10, 'Comercial Andorinha - Filial Vitória', 'Comercial Andorinha Ltda - Filial Vitória', 'FILIAL ES', "
        "2, '12.345.678/0010-99', '082.123.45-6', '1010', 'ES', 3205309, 'AV', 'Avenida Nossa Senhora da Penha', '900', "
        "'Praia do Canto', '29055-131', '27', '3222-7788', '2021-05-01', NULL, 1, '32.2.0077889-0', '2021-05-01');");
    c.Executar("INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, INCLIVROMES, "
               "FRENTEVERSO, TIPOIMPNUMERACAO) VALUES (1, :s, 6, 1, 1, NULL, 0, 1)",
               {kEstabES});
    // The CFOP register is copied from branch 1, whose rows must already be there; with none, the
    // statement succeeds and copies nothing. APURAIPI is forced to 0 for this branch.
    c.Executar("INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO, APURAICMS, APURAIPI, "
               "FINALIDADE) SELECT CODIGOEMPRESA, :s, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO, APURAICMS, 0, FINALIDADE FROM CFOP "
               "WHERE CODIGOESTAB = 1",
               {kEstabES});
    // The entries (1, 2, 3) carry less tax than the exits (5, 6). Before growth they give 831.00
    // of credit against 1791.00 of debit, so each month ends with a balance to pay.
    const Linha linhas[] = {{1102, 5400, 12}, {2102, 2100, 7}, {3102, 900, 4}, {5102, 8700, 17}, {6102, 2600, 12}};
    for (int mes = 1; mes <= 12; ++mes) {
        const rtl::TDateTime ini = rtl::EncodeDate(2025, mes, 1);
        const rtl::TDateTime fim = rtl::LastDayOfMonth(ini);
        const Variant i = Variant::FromDate(ini), f = Variant::FromDate(fim);
        // Adding a time to a date works because a TDateTime counts days, with the time as a
        // fraction. January is recorded as assessed on 4 February at 11:00.
        c.Executar("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL, "
                   "CODIGOUSUARIO, DATAHORAUSUARIO, ATUALIZADO) VALUES (1, :s, 1, :i, :f, 2, :h, 1)",
                   {kEstabES, i, f, Variant::FromDate(rtl::IncDay(fim, 4) + rtl::EncodeTime(11, 0, 0, 0))});
        double debito = 0, credito = 0;
        for (const auto& l : linhas) {
            // Growth is 2% per month number: 5400 becomes 5508.00 in January and 6696.00 in
            // December. The value is rounded before the tax is taken, so the stored tax can be
            // recomputed from the stored value.
            const double valor = rtl::RoundTo(l.contabil * (1 + 0.02 * mes), 2);
            const double imposto = rtl::RoundTo(valor * l.aliquota / 100, 2);
            (l.cfop >= 5000 ? debito : credito) += imposto;
            // The position in this array sets the operation code: 560 and 561 get the value, 562
            // the tax, 563 and 564 zero. The SE section sums code 562 to find the tax, so the
            // order must not change.
            const double valores[] = {valor, valor, imposto, 0, 0};
            for (int k = 0; k < 5; ++k)
                c.Executar("INSERT INTO TOTALCFOP (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, DATAFINAL, CODIGOCFOP, "
                           "TIPOIMPOSTO, CODIGOOPERACAOFIS, VALORTOTAL) VALUES (1, :s, :i, :f, :c, 1, :o, :v)",
                           {kEstabES, i, f, l.cfop, 560 + k, valores[k]});
        }
        const double outros = mes % 3 == 0 ? 120.0 : 0.0;
        // Each tax is already rounded, but adding doubles can leave a tiny residue, so the sums
        // are rounded again before they are compared and stored.
        debito = rtl::RoundTo(debito, 2);
        credito = rtl::RoundTo(credito, 2);
        // A positive result is ICMS to pay, a negative one a credit to carry. March gives 1898.46
        // + 120.00 - 880.86 = 1137.60.
        const double saldo = rtl::RoundTo(debito + outros - credito, 2);
        struct Q {
            int codigo;
            const char* descricao;
            double valor;
        };
        // The order here is the order of the statement, since SEQ is taken from it. The credit
        // total repeats the credit by entries because this branch has no other credits; adding one
        // means changing 47065 and saldo too. At least one of the last two lines is zero.
        const Q quadros[] = {{47000, "Por saídas/prestações com débito do imposto", debito},
                             {47015, "Outros débitos", outros},
                             {47025, "Total", rtl::RoundTo(debito + outros, 2)},
                             {47030, "Por entradas/aquisições com crédito do imposto", credito},
                             {47065, "Total", credito},
                             {47075, "Saldo devedor (débito menos crédito)", saldo > 0 ? saldo : 0},
                             {47080, "Saldo credor (crédito menos débito) a transportar", saldo < 0 ? -saldo : 0}};
        // Restarts with each month, so the lines of a period are numbered 1 to 7.
        int seq = 0;
        for (const auto& q : quadros)
            c.Executar("INSERT INTO DP_FISDPGERARICMS (CLASSE, CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, CODIGOOPERACAO, "
                       "DESCRICAO, VALOR) VALUES ('TnFisDPGerarICMSES', 1, :s, :p, :q, :c, :d, :v)",
                       {kEstabES, i, ++seq, q.codigo, q.descricao, rtl::RoundTo(q.valor, 2)});
        if (outros > 0)
            c.Executar("INSERT INTO OUTRAOPERACAOICMSES (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, "
                       "VALOROUTRAOPERACAOFIS, OBSERVOUTRAOPERACAOFIS) VALUES (1, :s, 47015, :d, 1, :v, "
                       "'Estorno de crédito de mercadoria extraviada')",
                       {kEstabES, Variant::FromDate(rtl::IncDay(ini, 18)), outros});
        // Without a debit balance there is nothing to collect and no row is written. The due date
        // is ten days after the period ends: 10 February for January.
        if (saldo > 0)
            c.Executar("INSERT INTO DP_FISDPGERARICMSES_RECOLHER (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, "
                       "DATAVENCIMENTO, CODIGOIMPOSTO, VALOR) VALUES (1, :s, :p, 1, :d, '121-0', :v)",
                       {kEstabES, i, Variant::FromDate(rtl::IncDay(fim, 10)), saldo});
    }
}

// The SE branch (Aracaju): the movement of the ES branch, the SE quadros with
// their detail rows and the ICMS to pay among the state debits.
void InserirDemoIcmsSE(TnConexaoSQLite& c) {
    constexpr int kEstabSE = 11;
    // The state may already be registered, hence OR IGNORE on that insert alone. Tax 111 with
    // variation 0 is the pair that the state debits at the end of this function refer to.
    c.ExecutarScript(
        "INSERT OR IGNORE INTO ESTADO (SIGLAESTADO, NOMEESTADO, ESTADOBRASIL) VALUES ('SE', 'Sergipe', '1');"
        "INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC, CODIGOESTAD) VALUES "
        "('SE', 2800308, 'Aracaju', (SELECT CODIGOESTAD FROM ESTADO WHERE SIGLAESTADO = 'SE'));"
        "INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, DESCRIMPOSTO) VALUES (111, 0, 'ICMS normal');");
    // The order matters: the first value goes to :n, the new branch, and the second to :o, the
    // source. The statements below all name :n before :o.
    const rtl::TVariantArray s = {kEstabSE, kEstabES};
    // Built from the ES row, so the type of registration and the opening dates are inherited while
    // name, address and registrations are replaced. If the ES branch is not there yet, the SELECT
    // finds no row and no branch is created.
    c.Executar("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, NOMEESTABCOMPLETO, APELIDOESTAB, TIPOINSCR, "
               "INSCRFEDERAL, INSCRESTAD, INSCRMUNIC, SIGLAESTADO, CODIGOMUNIC, CODIGOTIPOLOGRAD, ENDERECOESTAB, "
               "NUMENDERESTAB, BAIRROESTAB, CEPESTAB, DDDFONE, NUMEROFONE, DATAINICIOATIV, DATAENCERATIV, TIPOREGIST, "
               "NUMEROREGIST, DATAREGIST) SELECT CODIGOEMPRESA, :n, 'Comercial Andorinha - Filial Aracaju', "
               "'Comercial Andorinha Ltda - Filial Aracaju', 'FILIAL SE', TIPOINSCR, '12.345.678/0011-70', '27.123.456-7', "
               "'1011', 'SE', 2800308, 'AV', 'Avenida Ivo do Prado', '450', 'Centro', '49010-050', '79', '3211-4455', "
               "DATAINICIOATIV, NULL, TIPOREGIST, '28.2.0011223-4', DATAREGIST FROM ESTAB WHERE CODIGOEMPRESA = 1 AND "
               "CODIGOESTAB = :o",
               s);
    // Each statement rewrites only the branch number and keeps the other columns it lists. Copying
    // TOTALCFOP brings 300 rows: 12 months, 5 CFOPs and 5 operations. The loop below reads them
    // back, so this has to come first.
    for (const char* sql :
         {"INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, INCLIVROMES, "
          "FRENTEVERSO, TIPOIMPNUMERACAO) SELECT CODIGOEMPRESA, :n, TIPOLIVRO, NUMLIVRO, NUMPAGINA, INCLIVROMES, "
          "FRENTEVERSO, TIPOIMPNUMERACAO FROM CONTROLELIVRO WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = :o AND TIPOLIVRO = 6",
          "INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO, APURAICMS, APURAIPI, "
          "FINALIDADE) SELECT CODIGOEMPRESA, :n, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO, APURAICMS, APURAIPI, FINALIDADE "
          "FROM CFOP WHERE CODIGOESTAB = :o",
          "INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL, CODIGOUSUARIO, "
          "DATAHORAUSUARIO, ATUALIZADO) SELECT CODIGOEMPRESA, :n, TIPOIMPOSTO, DATAINICIAL, DATAFINAL, CODIGOUSUARIO, "
          "DATAHORAUSUARIO, ATUALIZADO FROM PERIODOAPURADOFIS WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = :o",
          "INSERT INTO TOTALCFOP (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, DATAFINAL, CODIGOCFOP, TIPOIMPOSTO, "
          "CODIGOOPERACAOFIS, VALORTOTAL) SELECT CODIGOEMPRESA, :n, DATAINICIAL, DATAFINAL, CODIGOCFOP, TIPOIMPOSTO, "
          "CODIGOOPERACAOFIS, VALORTOTAL FROM TOTALCFOP WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = :o"})
        c.Executar(sql, s);
    // The tax is not recalculated here: it is read from the copied totals, so a change to the ES
    // movement reaches SE by itself.
    for (int mes = 1; mes <= 12; ++mes) {
        const rtl::TDateTime ini = rtl::EncodeDate(2025, mes, 1);
        const Variant i = Variant::FromDate(ini);
        // Sums the tax of one side of the movement by the first digit of the CFOP, so 5102 counts
        // under '5'. The digits are joined into the SQL because one parameter cannot stand for a
        // whole IN list; pass only literals written in the code. A month without rows gives 0
        // through COALESCE.
        auto imposto = [&](const char* digitos) {
            TnClientDataSet t;
            c.Consultar("SELECT COALESCE(SUM(VALORTOTAL), 0) V FROM TOTALCFOP WHERE CODIGOESTAB = :s AND DATAINICIAL = :i "
                        "AND CODIGOOPERACAOFIS = 562 AND SUBSTR(CAST(CODIGOCFOP AS VARCHAR(10)), 1, 1) IN (" +
                            std::string(digitos) + ")",
                        {kEstabSE, i}, t);
            return rtl::RoundTo(t.FieldByName("V")->AsFloat(), 2);
        };
        const double debito = imposto("'5', '6', '7'"), credito = imposto("'1', '2', '3'");
        // The ES manual debit lives outside TOTALCFOP and is not copied, so March gives 1898.46 -
        // 880.86 = 1017.60 here against 1137.60 in ES.
        const double saldo = rtl::RoundTo(debito - credito, 2);
        struct Q {
            const char* tabela;
            // Text and not a number, because a detail row is numbered under its parent: 001.1
            // belongs to 001.
            const char* seq;
            int codigo;
            const char* descricao;
            double valor;
        };
        // Each Det row repeats the code and the full value of the line above it, as a single
        // detail explains the whole amount. A second detail would have to split that value.
        const Q quadros[] = {
            {"cdsDebitosImposto", "001", 1, "Por saídas/prestações com débito do imposto", debito},
            {"cdsDebitosImpostoDet", "001.1", 1, "Vendas de mercadorias", debito},
            {"cdsDebitosImposto", "004", 4, "Total", debito},
            {"cdsCreditosImposto", "005", 5, "Por entradas/aquisições com crédito do imposto", credito},
            {"cdsCreditosImpostoDet", "005.1", 5, "Compras de mercadorias", credito},
            {"cdsCreditosImposto", "010", 10, "Total", credito},
            {"cdsSaldo", "011", 11, "Saldo devedor (débito menos crédito)", saldo > 0 ? saldo : 0},
            {"cdsSaldo", "014", 14, "Saldo credor (crédito menos débito) a transportar", saldo < 0 ? -saldo : 0}};
        // Runs from 1 to 8 across all the tables of the month, so it keeps the overall order even
        // though the rows belong to different values of TABELA.
        int ordem = 0;
        for (const auto& q : quadros)
            c.Executar("INSERT INTO DP_FISDPGERARICMSSE (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, TABELA, ORDEM, SEQ, "
                       "CODIGOOPERACAOFIS, DESCROPERACAOFIS, VALOR) VALUES (1, :s, :p, :t, :o, :q, :c, :d, :v)",
                       {kEstabSE, i, q.tabela, ++ordem, q.seq, q.codigo, q.descricao, q.valor});
        // The debit is posted on the last day of the month and falls due 15 days later: 15
        // February for January. A zero or credit balance leaves no debit.
        if (saldo > 0)
            c.Executar("INSERT INTO DEBITOESTADUAL (CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, CODIGOIMPOSTO, CHAVEORIGEM, "
                       "VALORDEBITO, VARIACAOIMPOSTO, DATAVENCIMENTO) VALUES (1, :s, :d, 111, 'FI-ICMSSE2016', :v, 0, :u)",
                       {kEstabSE, Variant::FromDate(rtl::LastDayOfMonth(ini)), saldo,
                        Variant::FromDate(rtl::IncDay(rtl::LastDayOfMonth(ini), 15))});
    }
}

}  // namespace

// SE copies what ES inserts, so these numbers must keep ES ahead of SE.
NRW_SECAO_DEMO(240, InserirDemoIcmsES)
NRW_SECAO_DEMO(250, InserirDemoIcmsSE)

