// The ICMS assessment of 2025 of the SP establishment: the assessed months,
// the summary of each month as the totals provider serves it (its debit and
// credit taken from the month's exits and entries), tax-substitution and
// DIFAL/FCP quadros of some months, state debits and an observation of the
// ICMS book.
#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "TnClientDataSet.h"
#include "nDMConexao.h"

#include <cmath>
#include <memory>
#include <string>

using rtl::Variant;

namespace {

// Writes twelve assessed months for establishment 1 and then for the AL branch 4. For
// establishment 1, InserirDemoIcms adds a period row per month and calls Resumo, which sums the
// tax of documents already in the database, and Quadros, whose amounts are formulas of the month
// number. FilialAL runs last and depends on no document from elsewhere: it inserts its own, then
// sums them into its summary. Both summaries go to DP_FISDPLISTARTOTALICMS, told apart by CLASSE
// ('OUTROS' or 'AL') and by establishment.
constexpr int kEmpresa = 1;
constexpr int kEstab = 1;

// One line of the summary. A line with classif 1 is a detail: it repeats the codigo of the classif
// 0 line above it. In Resumo sequencia runs from 1 to 12 over main and detail lines alike.
struct LinhaResumo {
    int codigo;
    const char* descricao;
    int classif;
    int sequencia;
};

// Expects the month's exits and entries of establishment 1 to be stored before it runs. Without
// them both sums are 0 and the summary is left with the formula amounts alone.
void Resumo(TnConexaoSQLite& c, rtl::TDateTime ini, rtl::TDateTime fim) {
    const Variant i = Variant::FromDate(ini), f = Variant::FromDate(fim);
    auto soma = [&](const char* tabela) {
        auto ds = std::make_unique<TnClientDataSet>();
        // A sum over no rows is null in SQL, so coalesce turns an empty month into 0. Rows that
        // carry an operation code are left out of the tax.
        c.Consultar(std::string("select coalesce(round(sum(VALORIMPOSTO), 2), 0) as V from ") + tabela +
                        " where CODIGOEMPRESA = :e and CODIGOESTAB = :s and TIPOIMPOSTO = 1 and CODIGOOPERACAOFIS is null "
                        "and DATALCTOFIS between :i and :f",
                    {kEmpresa, kEstab, i, f}, *ds);
        return ds->FieldByName("V")->AsFloat();
    };
    const double debito = soma("LCTOFISSAICFOP");
    const double credito = soma("LCTOFISENTCFOP");
    const int mes = rtl::MonthOf(ini);
    // Some months carry other debits and credits, with their detail rows.
    const double outrosDebitos = mes % 4 == 0 ? 150.0 + mes : 0;
    // By these two formulas April gets 154 of other debits and no other credits, March gets 86 of
    // other credits and no other debits, and December gets both, 162 and 104.
    const double outrosCreditos = mes % 3 == 0 ? 80.0 + 2 * mes : 0;
    // The other debits and credits enter each subtotal once, although two lines below show them.
    // Adding up the lines of the table would count them twice.
    const double debitos = debito + outrosDebitos, creditos = credito + outrosCreditos;
    struct Valor {
        LinhaResumo l;
        double v;
    };
    const Valor linhas[] = {
        {{1598, "001 - Por saídas/prestações com débito do imposto", 0, 1}, debito},
        {{1599, "002 - Outros débitos", 0, 2}, outrosDebitos},
        {{1599, "(+) Diferencial de alíquota - uso e consumo", 1, 3}, outrosDebitos},
        {{1600, "003 - Estornos de créditos", 0, 4}, 0},
        {{1601, "(=) 004 - Subtotal", 0, 5}, debitos},
        {{1604, "005 - Por entradas/aquisições com crédito do imposto", 0, 6}, credito},
        {{1605, "006 - Outros créditos", 0, 7}, outrosCreditos},
        {{1605, "(+) Crédito de ativo imobilizado - CIAP", 1, 8}, outrosCreditos},
        {{1606, "007 - Estornos de débitos", 0, 9}, 0},
        {{1607, "(=) 008 - Subtotal", 0, 10}, creditos},
        {{1608, "(=) 011 - Saldo devedor (débito menos crédito)", 0, 11}, debitos > creditos ? debitos - creditos : 0},
        {{1609, "(=) 014 - Saldo credor (crédito menos débito) a transportar", 0, 12},
         creditos > debitos ? creditos - debitos : 0},
    };
    // Each amount is rounded only here, since the sums and differences of doubles above can carry
    // a residue below one cent.
    for (const auto& l : linhas)
        c.Executar("INSERT INTO DP_FISDPLISTARTOTALICMS (CLASSE, CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, CODIGOOPERACAOFIS, "
                   "DESCROPERACAOFIS, VALORTOTAL, CLASSIF, SEQUENCIA) VALUES ('OUTROS', :e, :s, :d, :c, :t, :v, :k, :q)",
                   {kEmpresa, kEstab, i, l.l.codigo, l.l.descricao, rtl::RoundTo(l.v, 2), l.l.classif, l.l.sequencia});
}

// Reads nothing from the database: each amount comes from the month number, so it does not depend
// on Resumo having run.
void Quadros(TnConexaoSQLite& c, rtl::TDateTime ini) {
    const int mes = rtl::MonthOf(ini);
    const Variant d = Variant::FromDate(ini);
    // Tax substitution of the state itself every quarter's last month, of
    // MG in the even months.
    auto st = [&](const char* uf, double base) {
        const char* descr[] = {"Valor do ICMS-ST retido nas saídas", "Outros débitos", "Estorno de créditos",
                               "Valor dos créditos do período", "Saldo devedor do ICMS-ST a recolher"};
        // The credits are 10% of the base and the balance the other 90%, so the quadro closes. For
        // SP in March the base is 1305, the credits 130.5 and the balance 1174.5. The order must
        // match descr, as both arrays are read with the same k.
        const double v[] = {base, 0, 0, base * 0.1, base * 0.9};
        for (int k = 0; k < 5; ++k)
            c.Executar("INSERT INTO DP_FISDPGERARSUBTRIBUT (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SIGLAESTADO, SEQ, DESCR, "
                       "VALOR) VALUES (:e, :s, :d, :u, :q, :t, :v)",
                       {kEmpresa, kEstab, d, uf, k + 1, descr[k], rtl::RoundTo(v[k], 2)});
    };
    // SEQ restarts at 1 for each state, so June, which meets both conditions, holds two quadros of
    // five lines: SP with a base of 1410 and MG with 482.
    if (mes % 3 == 0) st("SP", 1200.0 + 35 * mes);
    if (mes % 2 == 0) st("MG", 410.0 + 12 * mes);
    // DIFAL/FCP to BA from May on.
    if (mes >= 5) {
        struct Difal {
            int tipo;
            const char* descr;
            double v;
        };
        // The last line is the sum of the DIFAL and FCP debits, written as its own formula. In May
        // 116 and 23.2 give 139.2, which is also 115.2 + 4.8 * 5. A change to one coefficient
        // above needs the same change there. The control line is the one with tipo 1.
        const Difal linhas[] = {{0, "Saldo credor do período anterior - DIFAL", 0},
                                {1, "Controle interno da apuração", 1},
                                {0, "Valor total do débito por saídas - DIFAL", 96.0 + 4 * mes},
                                {0, "Valor total do débito por saídas - FCP", 19.2 + 0.8 * mes},
                                {0, "Saldo devedor do DIFAL/FCP a recolher", 115.2 + 4.8 * mes}};
        int q = 0;
        for (const auto& l : linhas)
            c.Executar("INSERT INTO DP_FISDPGERARDIFALFCP (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SIGLAESTADO, SEQ, "
                       "TIPOREGISTRO, DESCR, VALOR) VALUES (:e, :s, :d, 'BA', :q, :t, :x, :v)",
                       {kEmpresa, kEstab, d, ++q, l.tipo, l.descr, rtl::RoundTo(l.v, 2)});
    }
    // State debits: the month's ICMS due, and a fine in June.
    c.Executar("INSERT INTO DEBITOESTADUAL (CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, CODIGOIMPOSTO, ORIGEMDADO, VALORDEBITO, "
               "OBSERVDEBITO) VALUES (:e, :s, :d, 46, 'APURACAO', :v, 'ICMS a recolher do período')",
               {kEmpresa, kEstab, Variant::FromDate(rtl::IncDay(rtl::LastDayOfMonth(ini), 20)), rtl::RoundTo(900.0 + 25 * mes, 2)});
    // The fine is a second row for June. The regular row is dated 20 days after the month's last
    // day, thus 20 July for June, and its amount is 1050.
    if (mes == 6)
        c.Executar("INSERT INTO DEBITOESTADUAL (CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, CODIGOIMPOSTO, ORIGEMDADO, "
                   "VALORDEBITO, OBSERVDEBITO) VALUES (:e, :s, :d, 47, 'AUTO', 312.4, 'Multa por atraso')",
                   {kEmpresa, kEstab, Variant::FromDate(rtl::EncodeDate(2025, 6, 18))});
}

// The AL branch: a few purchases and sales a month, and its summary in the
// AL form, with a detail row naming its supplier.

void FilialAL(TnConexaoSQLite& c) {
    // The order of the statements matters for the last one only in that establishment 1 must
    // already have its CFOP register: the rows are copied from it under branch 4, with APURAIPI
    // forced to 0. If that register is empty, the copy adds nothing and raises no error.
    c.ExecutarScript(
        "INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC, CODIGOESTAD) VALUES "
        "('AL', 2704302, 'Maceió', (SELECT CODIGOESTAD FROM ESTADO WHERE SIGLAESTADO = 'AL'));"
        "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, NOMEESTABCOMPLETO, APELIDOESTAB, TIPOINSCR, "
        "INSCRFEDERAL, INSCRESTAD, INSCRMUNIC, SIGLAESTADO, CODIGOMUNIC, CODIGOTIPOLOGRAD, ENDERECOESTAB, NUMENDERESTAB, "
        "BAIRROESTAB, CEPESTAB, DDDFONE, NUMEROFONE, DATAINICIOATIV, DATAENCERATIV, TIPOREGIST, NUMEROREGIST, DATAREGIST) "
        "VALUES (1, 4, 'Comercial Andorinha - Filial Maceió', 'Comercial Andorinha Ltda - Filial Maceió', 'FILIAL AL', 2, "
        "'12.345.678/0004-32', '24.123.456-7', '1004', 'AL', 2704302, 'R', 'Avenida Fernandes Lima', '3400', 'Farol', "
        "'57055-000', '82', '3333-4444', '2020-06-01', NULL, 1, '27.2.0011223-4', '2020-06-01');"
        "INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, INCLIVROMES, FRENTEVERSO, "
        "TIPOIMPNUMERACAO) VALUES (1, 4, 6, 1, 1, NULL, 0, 1);"
        "INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO, APURAICMS, APURAIPI, "
        "FINALIDADE) SELECT CODIGOEMPRESA, 4, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO, APURAICMS, 0, FINALIDADE FROM CFOP "
        "WHERE CODIGOESTAB = 1;");
    // A document repeated every month. tipo is the suffix of the table and key column names, so it
    // must be ENT or SAI; contabil is the amount before the monthly growth.
    struct Nota {
        const char* tipo;
        int dia, cfop;
        double contabil;
        double aliquota;
    };
    const Nota notas[] = {{"ENT", 3, 1102, 4200, 12}, {"ENT", 12, 2102, 2600, 7}, {"SAI", 8, 5102, 5100, 19},
                          {"SAI", 19, 5102, 3300, 19}, {"SAI", 25, 6102, 1800, 12}};
    // One counter serves entries and exits, so a key is unique across both tables, and the
    // document number is the key less 900000. The year yields 56 documents, numbered 1 to 56.
    int chave = 900000;
    for (int mes = 1; mes <= 12; ++mes) {
        for (const auto& n : notas) {
            // Every third month the branch bought nothing from other states.
            if (n.cfop == 2102 && mes % 3 == 0) continue;
            // Counted after the skip above, so a purchase left out makes no gap in the numbering.
            ++chave;
            // Amounts grow by 2% of the base value per month, not compounded. The January purchase
            // of 4200 becomes 4284, and its tax at 12% is 514.08.
            const double valor = rtl::RoundTo(n.contabil * (1 + 0.02 * mes), 2);
            const double imposto = rtl::RoundTo(valor * n.aliquota / 100, 2);
            const Variant data = Variant::FromDate(rtl::EncodeDate(2025, mes, n.dia));
            const std::string t = n.tipo;
            c.Executar("INSERT INTO LCTOFIS" + t + " (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + t +
                           ", DATALCTOFIS, DATAEMISSAO, NUMERONF, ESPECIENF, SERIENF, CDMODELO, EMITENTENF, "
                           "SIGLAESTADOORIGEM, VALORCONTABIL) VALUES (1, 4, :c, :d, :d, :n, 'NFE', '1', '55', :e, 'AL', :v)",
                       {chave, data, chave - 900000, t == "ENT" ? "T" : "P", valor});
            // The CFOP row repeats the key and date of its document. The date is needed here too,
            // because the sums below filter this table by DATALCTOFIS and never join the header.
            c.Executar("INSERT INTO LCTOFIS" + t + "CFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + t +
                           ", CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, "
                           "VALORIMPOSTO) VALUES (1, 4, :c, :f, 1, :a, :d, :v, :v, :i)",
                       {chave, n.cfop, n.aliquota, data, valor, imposto});
        }
    }
    // A second pass, since the summary reads back the rows which the loop above stored.
    for (int mes = 1; mes <= 12; ++mes) {
        const rtl::TDateTime ini = rtl::EncodeDate(2025, mes, 1);
        const rtl::TDateTime fim = rtl::LastDayOfMonth(ini);
        const Variant i = Variant::FromDate(ini), f = Variant::FromDate(fim);
        // A date is a count of days with the time as its fraction, so adding EncodeTime sets the
        // hour: January is stamped 4 February at 11:30.
        c.Executar("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL, "
                   "CODIGOUSUARIO, DATAHORAUSUARIO, ATUALIZADO) VALUES (1, 4, 1, :i, :f, 2, :h, 1)",
                   {i, f, Variant::FromDate(rtl::IncDay(fim, 4) + rtl::EncodeTime(11, 30, 0, 0))});
        auto soma = [&](const char* tabela) {
            auto ds = std::make_unique<TnClientDataSet>();
            c.Consultar(std::string("select coalesce(round(sum(VALORIMPOSTO), 2), 0) as V from ") + tabela +
                            " where CODIGOEMPRESA = 1 and CODIGOESTAB = 4 and TIPOIMPOSTO = 1 and DATALCTOFIS between :i and :f",
                        {i, f}, *ds);
            return ds->FieldByName("V")->AsFloat();
        };
        const double debito = soma("LCTOFISSAICFOP"), credito = soma("LCTOFISENTCFOP");
        // The presumed credit exists only in the summary, not in a document, so it has to be added
        // to the summed credit wherever a total is formed. It is 43 in January.
        const double presumido = rtl::RoundTo(40.0 + 3 * mes, 2);
        struct Linha {
            int codigo;
            const char* descricao;
            double valor;
            int classif, sequencia;
            bool fornecedor;
        };
        // The credit line already includes the presumed credit that the detail line repeats. In
        // January the debit is 1848.24 and the credit 699.72 + 43 = 742.72, so the last line reads
        // "Saldo devedor" with 1105.52. The label carries the sign and the amount is absolute;
        // equal sides give "Saldo credor" with 0.
        const Linha linhas[] = {
            {1750, "(=) Débito do imposto - saídas com débito do imposto", debito, 0, 0, false},
            {1751, "Outros débitos - diferencial de alíquota de aquisições para uso e consumo do estabelecimento",
             0, 1, 1, false},
            {1754, "(+) Crédito do imposto - entradas com crédito do imposto", credito + presumido, 0, 0, false},
            {1755, "Crédito presumido de aquisição de produtos da cesta básica de fornecedor do estado", presumido, 1, 1, true},
            {1755, "Crédito presumido de frete", 0, 1, 2, false},
            {1760, debito > credito + presumido ? "(=) Saldo devedor" : "(=) Saldo credor a transportar",
             std::abs(debito - credito - presumido), 0, 0, false},
        };
        // The line flagged fornecedor carries person 1, the 3rd of the month and a number from
        // 1001 to 1012 stored as text. The other lines get null in these three columns.
        for (const auto& l : linhas)
            c.Executar("INSERT INTO DP_FISDPLISTARTOTALICMS (CLASSE, CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, "
                       "CODIGOOPERACAOFIS, DESCROPERACAOFIS, VALORTOTAL, CLASSIF, SEQUENCIA, CODIGOPESSOA, DATALCTOFIS, "
                       "NUMERONF) VALUES ('AL', 1, 4, :p, :c, :d, :v, :k, :s, :pes, :dl, :nf)",
                       {i, l.codigo, l.descricao, rtl::RoundTo(l.valor, 2), l.classif, l.sequencia,
                        l.fornecedor ? Variant(1) : Variant(), l.fornecedor ? Variant::FromDate(rtl::IncDay(ini, 2)) : Variant(),
                        l.fornecedor ? Variant(std::to_string(1000 + mes)) : Variant()});
    }
}

}  // namespace

namespace {

void InserirDemoIcms(TnConexaoSQLite& c) {
    c.ExecutarScript(
        "INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, INCLIVROMES, FRENTEVERSO, "
        "TIPOIMPNUMERACAO) VALUES (1, 1, 6, 1, 1, NULL, 0, 1);"
        "INSERT INTO CONTROLELIVROOBS (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, DATAOBS, SEQ, TEXTO) VALUES "
        "(1, 1, 6, '2025-04-30', 1, 'Crédito de ICMS de ativo imobilizado apropriado à razão de 1/48 conforme controle do CIAP "
        "do estabelecimento, parcela 17 de 48, documentos arquivados no setor fiscal.');");
    // Resumo and Quadros both file their rows under the first day of the month, which is the
    // DATAPERIODO that ties them together.
    for (int mes = 1; mes <= 12; ++mes) {
        const rtl::TDateTime ini = rtl::EncodeDate(2025, mes, 1);
        const rtl::TDateTime fim = rtl::LastDayOfMonth(ini);
        c.Executar("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL, "
                   "CODIGOUSUARIO, DATAHORAUSUARIO, ATUALIZADO) VALUES (:e, :s, 1, :i, :f, 2, :h, 1)",
                   {kEmpresa, kEstab, Variant::FromDate(ini), Variant::FromDate(fim),
                    Variant::FromDate(rtl::IncDay(fim, 4) + rtl::EncodeTime(11, 0, 0, 0))});
        Resumo(c, ini, fim);
        Quadros(c, ini);
    }
    // Has its own loops over the months, so it must stay outside this one; inside, it would insert
    // the same branch and keys twelve times.
    FilialAL(c);
}

}  // namespace

NRW_SECAO_DEMO(200, InserirDemoIcms)
