// The SP GARE forms of the SP establishment: three purchases from other
// states in February 2026 whose ICMS by tax substitution with an added-value
// margin (IVA) the establishment pays on entry, one of them with items of two
// ICMS rates; the due dates of the tax codes by period; and the state debits
// of February 2026, one of them late with its foreseen interest and fine.
// All of it after the demo's 2025, so that nothing else printed changes.
#include <vector>

#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

constexpr int kEmpresa = 1;
constexpr int kEstab = 1;
constexpr int kOperacaoIVA = 11471;

struct Item {
    int produto;
    double qtd, unitario, aliqOrigem, iva, aliqSP;  // aliqSP: the product's
};

struct Nota {
    int chave, numero, pessoa;
    const char* emissao;
    const char* entrada;
    int cfop;
    std::vector<Item> itens;
};

double R2(double v) { return rtl::RoundTo(v, 2); }

void Cadastros(TnConexaoSQLite& c) {
    c.ExecutarScript(
        "INSERT OR IGNORE INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, DESCRIMPOSTO) VALUES "
        "(46, 2, 'ICMS - Regime periódico de apuração'), "
        "(63, 2, 'ICMS - Substituição tributária por operação');"
        "INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, TIPOINSCR, INSCRFEDERAL, INSCRESTAD, SIGLAESTADO) VALUES "
        "(680, 'Distribuidora Mineira de Ferragens Ltda', 2, '21.654.987/0001-33', '062.114587.00-41', 'MG'), "
        "(681, 'Tintas Paranaense S.A.', 2, '76.543.210/0001-08', '90.41122-87', 'PR');"
        "INSERT INTO PRODUTO (CODIGOEMPRESA, CODIGOPRODUTO, REFERENPRODUTO, DESCRPRODUTO, CODIGONCM, UNIDADEMEDIDA, "
        "ALIQICMS) VALUES "
        "(1, 6801, 'FER-2210', 'Fechadura de embutir cromada', '8301.40.00', 'UN', 18), "
        "(1, 6802, 'FER-3105', 'Dobradiça de aço 3 pol.', '8302.10.00', 'UN', 18), "
        "(1, 6803, 'TIN-1800', 'Tinta acrílica fosca 18 L', '3209.10.10', 'GL', 18), "
        "(1, 6804, 'TIN-0250', 'Massa corrida 25 kg', '3214.90.00', 'BD', 12);");
    // The due date of each monthly period of 2026: the 20th of the next month.
    for (int codigo : {46, 63})
        for (int mes = 1; mes <= 12; ++mes) {
            const rtl::TDateTime ini = rtl::EncodeDate(2026, mes, 1);
            c.Executar("INSERT INTO IMPOSTOVENCIMENTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, PERIODOAPURACAOINICIAL, "
                       "PERIODOAPURACAOFINAL, VENCIMENTOQUOTA1) VALUES (:c, 2, :i, :f, :v)",
                       {codigo, Variant::FromDate(ini), Variant::FromDate(rtl::LastDayOfMonth(ini)),
                        Variant::FromDate(rtl::IncDay(rtl::LastDayOfMonth(ini), 20))});
        }
}

// An entry with its product lines and the substitution of each: the ICMS of
// the margin's base at the product's SP rate, less the ICMS of the invoice.
void Entradas(TnConexaoSQLite& c) {
    const Nota notas[] = {
        {68000001, 1873, 680, "2026-02-03", "2026-02-05", 2403, {{6801, 200, 45.0, 12, 45, 18}}},
        {68000002, 245, 681, "2026-02-09", "2026-02-11", 2403,
         {{6803, 100, 40.0, 12, 39.06, 18}, {6804, 60, 25.0, 12, 35, 12}}},
        {68000003, 90512, 680, "2026-02-18", "2026-02-20", 2403, {{6802, 1300, 2.0, 12, 45, 18}}},
    };
    for (const auto& n : notas) {
        double total = 0;
        for (const auto& i : n.itens) total += R2(i.qtd * i.unitario);
        c.Executar("INSERT INTO LCTOFISENT (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOPESSOA, DATALCTOFIS, "
                   "DATAEMISSAO, NUMERONF, ESPECIENF, SERIENF, CDMODELO, EMITENTENF, CONTRIBUINTE, SIGLAESTADOORIGEM, "
                   "VALORCONTABIL) VALUES (:e, :s, :k, :p, :d, :em, :n, 'NF-e', '1', '55', 'T', 1, "
                   "(SELECT SIGLAESTADO FROM PESSOA WHERE CODIGOPESSOA = :p), :v)",
                   {kEmpresa, kEstab, n.chave, n.pessoa, n.entrada, n.emissao, n.numero, total});
        int seq = 0;
        for (const auto& i : n.itens) {
            ++seq;
            const double valor = R2(i.qtd * i.unitario), icms = R2(valor * i.aliqOrigem / 100);
            const double baseST = R2(valor * (1 + i.iva / 100));
            const double st = R2(baseST * i.aliqSP / 100 - icms);
            c.Executar("INSERT INTO LCTOFISENTPRODUTO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, SEQ, DATALCTOFIS, "
                       "CODIGOPRODUTO, CODIGOCFOP, QUANTIDADE, VALORUNITARIO, VALORTOTAL, ALIQICMS, BASECALCULOICMS, "
                       "VALORICMS, CSTSTICMS, BASECALCULOSUBTRIBUT, VALORSUBTRIBUT) "
                       "VALUES (:e, :s, :k, :q, :d, :p, :cf, :qt, :u, :v, :a, :v, :i, 10, :b, :st)",
                       {kEmpresa, kEstab, n.chave, seq, n.entrada, i.produto, n.cfop, i.qtd, i.unitario, valor,
                        i.aliqOrigem, icms, baseST, st});
            c.Executar("INSERT INTO LCTOFISENTSUBTRIBUT (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, SEQ, DATALCTOFIS, "
                       "CODIGOCFOP, CODIGOPRODUTO, SIGLAESTADO, CODIGOOPERACAOFIS, BASECALCULOSUBTRIBUT, "
                       "VALORSUBTRIBUT, ALIQIVA) VALUES (:e, :s, :k, :q, :d, :cf, :p, 'SP', :o, :b, :st, :iva)",
                       {kEmpresa, kEstab, n.chave, seq, n.entrada, n.cfop, i.produto, kOperacaoIVA, baseST, st, i.iva});
        }
    }
}

// February's debits: the month's ICMS, the substitution of the entries, and
// January's complement posted late, with the interest and fine foreseen for
// its payment on 10/03/2026.
void Debitos(TnConexaoSQLite& c) {
    c.ExecutarScript(
        "INSERT INTO DEBITOESTADUAL (CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, CODIGOIMPOSTO, VARIACAOIMPOSTO, "
        "ORIGEMDADO, VALORDEBITO, OBSERVDEBITO, DATAVENCIMENTO, PREVVALORJUROS, PREVVALORMULTA) VALUES "
        "(1, 1, '2026-02-10', 46, 2, 'COMPLEMENTAR', 812.6, 'Complemento do ICMS de janeiro de 2026 (nota fiscal "
        "4.512 escriturada após a apuração).', '2026-02-20', 8.13, 48.27), "
        "(1, 1, '2026-02-28', 46, 2, 'APURACAO', 5187.45, 'ICMS a recolher da apuração de fevereiro de 2026.', "
        "'2026-03-20', 0, 0), "
        "(1, 1, '2026-02-28', 63, 2, 'APURACAO', 2219.83, 'ICMS por substituição tributária das entradas de "
        "fevereiro de 2026 com IVA (notas fiscais 1.873, 245 e 90.512).', '2026-03-20', 0, 0);");
}

void InserirDemoGareSP(TnConexaoSQLite& c) {
    Cadastros(c);
    Entradas(c);
    Debitos(c);
}

}  // namespace

NRW_SECAO_DEMO(680, InserirDemoGareSP)
