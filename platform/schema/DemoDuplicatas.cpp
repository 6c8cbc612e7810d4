// The trade bills of the SP head office (1) and the RS branch (2), January
// to June 2025, for the register of trade bills and the ledger by person:
// - one bill for every second NFE/NFSE entry (payable) and exit
//   (receivable) of each establishment in key order that is not cancelled
//   and has a value, none posted in May at the RS branch: the bill's key is
//   its posting's, its number the posting's NUMERONF right-aligned in 25,
//   its serie, day and person the posting's;
// - credit titles: every ninth bill from the fourth a cheque ("01"), from
//   the seventh a promissory note ("02"), both with an empty serie; the rest
//   "00" (duplicata);
// - 1 instalment below 300, 2 below 1 000, 3 below 3 000, else 4, due at
//   30, 60, 90 and 120 days, the value split in cents with the remainder on
//   the last;
// - payments by each establishment's and side's instalment count, in tens:
//   four on the due day, one partial (40 %), one three days early with a 3 %
//   discount, one twelve days late with 0.4 % interest and a 2 % fine, one in
//   two halves ten days apart within the due month, two left open; nothing
//   is paid after 30/09/2025 (the later ones stay open), and the RS branch
//   pays nothing in May (what falls in May is paid on 02/06/2025). The
//   situation follows what was paid (1 open, 2 partly paid, 3 settled).
// Outside that rule, for the check of trade bills and the cash basis:
// - three bills without a posting, posted in March (receivable 960001
//   serie "B" at the head office and 960002 serie "C" at the RS branch,
//   payable 960003 serie "2" at the head office), their numbers their keys,
//   two instalments each at 30 and 60 days: the first paid in part, the
//   second open;
// - a receivable bill for each of the first three June exits of the head
//   office and the first of the RS branch that the rule leaves without one
//   (key the posting's): one instalment of the whole value due in
//   December 2025, open.
// Person 11 has no municipality: its bills give the register's message.
// Book control: at the head office type 15 (payable register, about 40
// instalments a month) closes at 4 sheets and type 18 (ledger, 2 to 3 pages
// a month of each side) at 8, about half of January to June; type 17
// (receivable register) starts a new book in April; the RS branch prints
// all three front and back.
//
// Keys: the postings' (so the bench copies a bill with its posting);
// 960001-969999 are kept for bills without a posting (no posting key is a
// multiple of the bench's copy offset away from them).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "DateUtils.h"
#include "Schema.h"
#include "TnClientDataSet.h"
#include "nDMConexao.h"

using rtl::TDateTime;
using rtl::Variant;

namespace {

struct TPagamento {
    TDateTime dia;
    long long pago, desconto = 0, juros = 0, multa = 0;  // cents
};

long long Parte(long long centavos, double taxa) { return std::llround(static_cast<double>(centavos) * taxa); }

// The payments of an instalment of kind k (0..9) due on the day.
std::vector<TPagamento> Pagamentos(int k, TDateTime vencimento, long long valor) {
    switch (k) {
    case 3:
        return {{vencimento, Parte(valor, 0.4)}};
    case 4: {
        const long long desconto = Parte(valor, 0.03);
        return {{rtl::IncDay(vencimento, -3), valor - desconto, desconto}};
    }
    case 5:
        return {{rtl::IncDay(vencimento, 12), valor, 0, Parte(valor, 0.004), Parte(valor, 0.02)}};
    case 6: {
        // Both halves within the due month.
        const TDateTime primeiro = rtl::DayOf(vencimento) <= 18 ? vencimento : rtl::IncDay(vencimento, -10);
        const long long metade = valor / 2;
        return {{primeiro, metade}, {rtl::IncDay(primeiro, 10), valor - metade}};
    }
    case 7:
    case 9:
        return {};
    default:
        return {{vencimento, valor}};
    }
}

// An instalment of the side's bill with its payments; chave the
// instalment's columns after the company (estab, the payable's person, key,
// number, instalment). The situation follows what was paid.
void InserirParcela(TnConexaoSQLite& c, const std::string& s, const rtl::TVariantArray& chave, TDateTime lancamento,
                    TDateTime vencimento, long long parcela, const std::vector<TPagamento>& pagamentos) {
    const std::string cols = "CODIGOEMPRESA, CODIGOESTAB, " + std::string(s == "ENT" ? "CODIGOPESSOA, " : "") +
                             "CHAVEDUPLICATA" + s + ", NUMERODUPLICATA" + s + ", NUMEROPARCELA";
    const std::string marcas = s == "ENT" ? "1, :e, :p, :k, :n, :i" : "1, :e, :k, :n, :i";
    long long quitado = 0;
    for (const auto& p : pagamentos) quitado += p.pago + p.desconto;
    rtl::TVariantArray v = chave;
    v.insert(v.end(), {Variant::FromDate(lancamento), Variant::FromDate(vencimento), static_cast<double>(parcela) / 100,
                       quitado >= parcela ? 3 : quitado > 0 ? 2 : 1});
    c.Executar("INSERT INTO DUPLICATA" + s + "PARCELA (" + cols +
                   ", DATALCTOFIS, DATAVENCIMENTO, VALORPARCELA, SITUACAO) VALUES (" + marcas + ", :d, :v, :valor, :s)",
               v);
    int seq = 0;
    for (const auto& p : pagamentos) {
        rtl::TVariantArray g = chave;
        g.insert(g.end(), {++seq, Variant::FromDate(p.dia), static_cast<double>(p.pago) / 100,
                           static_cast<double>(p.juros) / 100, static_cast<double>(p.multa) / 100,
                           static_cast<double>(p.desconto) / 100});
        c.Executar("INSERT INTO DUPLICATA" + s + "PGTO (" + cols +
                       ", SEQ, DATAPGTO, VALORPAGO, VALORJUROS, VALORMULTA, VALORDESCONTO) VALUES (" + marcas +
                       ", :q, :d, :pago, :juros, :multa, :desc)",
                   g);
    }
}

// The instalment's key columns after the company.
rtl::TVariantArray ChaveParcela(const std::string& s, int estab, int pessoa, long long chave, const std::string& numero,
                                int parcela) {
    rtl::TVariantArray k = {estab};
    if (s == "ENT") k.push_back(pessoa);
    k.insert(k.end(), {chave, numero, parcela});
    return k;
}

void InserirDuplicatas(TnConexaoSQLite& c, const std::string& s) {
    // S: the side's suffix (ENT payable of entries, SAI receivable of exits).
    const bool pagar = s == "ENT";
    c.Executar("INSERT INTO DUPLICATA" + s + " (CODIGOEMPRESA, CODIGOESTAB, CHAVEDUPLICATA" + s +
                   ", CODIGOPESSOA, NUMERODUPLICATA" + s + ", SERIEDUPLICATA" + s + ", DATALCTOFIS, CHAVELCTOFIS" + s +
                   ", INDTITULO, OBSERVDUPLICATA) SELECT 1, E, K, P, printf('%25d', N), CASE T WHEN '00' THEN SERIE "
                   "ELSE '' END, D, K, T, CASE T WHEN '01' THEN 'Cheque pré-datado' WHEN '02' THEN 'Nota promissória' "
                   "ELSE CASE WHEN J % 7 = 3 THEN :obs END END FROM (SELECT E, K, P, N, SERIE, D, J, CASE J % 9 WHEN "
                   "4 THEN '01' WHEN 7 THEN '02' ELSE '00' END AS T FROM (SELECT E, K, P, N, SERIE, D, (R + 1) / 2 AS "
                   "J FROM (SELECT CODIGOESTAB AS E, CHAVELCTOFIS" + s + " AS K, CODIGOPESSOA AS P, NUMERONF AS N, "
                   "SERIENF AS SERIE, DATALCTOFIS AS D, row_number() OVER (PARTITION BY CODIGOESTAB ORDER BY "
                   "CHAVELCTOFIS" + s + ") AS R FROM LCTOFIS" + s + " WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB IN (1, 2) "
                   "AND DATALCTOFIS BETWEEN '2025-01-01' AND '2025-06-30' AND ESPECIENF IN ('NFE', 'NFSE') AND "
                   "coalesce(CANCELADA, 0) = 0 AND VALORCONTABIL > 0 AND NOT (CODIGOESTAB = 2 AND DATALCTOFIS "
                   "BETWEEN '2025-05-01' AND '2025-05-31')) WHERE R % 2 = 1))",
               {pagar ? "Boleto do fornecedor" : "Cobrança bancária"});
    TnClientDataSet ds;
    c.Consultar("SELECT D.CODIGOESTAB, D.CHAVEDUPLICATA" + s + " AS K, D.CODIGOPESSOA, D.NUMERODUPLICATA" + s +
                    " AS N, D.DATALCTOFIS, L.VALORCONTABIL FROM DUPLICATA" + s + " D JOIN LCTOFIS" + s +
                    " L ON L.CODIGOEMPRESA = D.CODIGOEMPRESA AND L.CODIGOESTAB = D.CODIGOESTAB AND L.CHAVELCTOFIS" + s +
                    " = D.CHAVELCTOFIS" + s + " WHERE D.CODIGOEMPRESA = 1 ORDER BY D.CODIGOESTAB, D.CHAVEDUPLICATA" + s,
                {}, ds);
    const TDateTime ultimo = rtl::EncodeDate(2025, 9, 30);
    int estab = 0, contador = 0;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        const int e = ds.FieldByName("CODIGOESTAB")->AsInteger();
        if (e != estab) estab = e, contador = 0;
        const long long valor = std::llround(ds.FieldByName("VALORCONTABIL")->AsFloat() * 100);
        const int n = valor < 30000 ? 1 : valor < 100000 ? 2 : valor < 300000 ? 3 : 4;
        const TDateTime lancamento = ds.FieldByName("DATALCTOFIS")->AsDateTime();
        for (int i = 1; i <= n; ++i) {
            const long long parcela = i < n ? valor / n : valor - valor / n * (n - 1);
            const TDateTime vencimento = rtl::IncDay(lancamento, 30 * i);
            auto pagamentos = Pagamentos(contador++ % 10, vencimento, parcela);
            pagamentos.erase(std::remove_if(pagamentos.begin(), pagamentos.end(),
                                            [&](const TPagamento& p) { return p.dia > ultimo; }),
                             pagamentos.end());
            for (auto& p : pagamentos)
                if (e == 2 && rtl::MonthOf(p.dia) == 5) p.dia = rtl::EncodeDate(2025, 6, 2);
            InserirParcela(c, s, ChaveParcela(s, e, pagar ? ds.FieldByName("CODIGOPESSOA")->AsInteger() : 0,
                                              ds.FieldByName("K")->AsLargeInt(), ds.FieldByName("N")->AsString(), i),
                           lancamento, vencimento, parcela, pagamentos);
        }
    }
}

// A bill of the side outside the rule, a duplicata; lancamento its
// posting's key or none.
std::string InserirTitulo(TnConexaoSQLite& c, const std::string& s, int estab, long long chave, int pessoa,
                          long long numero, const std::string& serie, TDateTime dia, const Variant& lancamento) {
    std::string n = std::to_string(numero);
    n.insert(0, 25 - n.size(), ' ');
    c.Executar("INSERT INTO DUPLICATA" + s + " (CODIGOEMPRESA, CODIGOESTAB, CHAVEDUPLICATA" + s +
                   ", CODIGOPESSOA, NUMERODUPLICATA" + s + ", SERIEDUPLICATA" + s + ", DATALCTOFIS, CHAVELCTOFIS" + s +
                   ", INDTITULO) VALUES (1, :e, :k, :p, :n, :s, :d, :l, '00')",
               {estab, chave, pessoa, n, serie, Variant::FromDate(dia), lancamento});
    return n;
}

void InserirDuplicatasAvulsas(TnConexaoSQLite& c) {
    struct TSemLancamento {
        const char* lado;
        int estab, pessoa;
        long long chave;
        const char* serie;
        int dia, atraso;           // of March; the first payment's days after its due day
        long long valor, pago;     // cents
    };
    const TSemLancamento sem[] = {{"SAI", 1, 3, 960001, "B", 12, 0, 150000, 30000},
                                  {"SAI", 2, 5, 960002, "C", 18, 5, 84000, 20000},
                                  {"ENT", 1, 2, 960003, "2", 20, 0, 200000, 60000}};
    for (const auto& b : sem) {
        const TDateTime dia = rtl::EncodeDate(2025, 3, b.dia);
        const std::string n = InserirTitulo(c, b.lado, b.estab, b.chave, b.pessoa, b.chave, b.serie, dia, Variant());
        const TDateTime vencimento = rtl::IncDay(dia, 30);
        InserirParcela(c, b.lado, ChaveParcela(b.lado, b.estab, b.pessoa, b.chave, n, 1), dia, vencimento, b.valor / 2,
                       {{rtl::IncDay(vencimento, b.atraso), b.pago}});
        InserirParcela(c, b.lado, ChaveParcela(b.lado, b.estab, b.pessoa, b.chave, n, 2), dia, rtl::IncDay(dia, 60),
                       b.valor - b.valor / 2, {});
    }
    TnClientDataSet ds;
    c.Consultar("SELECT CODIGOESTAB, CHAVELCTOFISSAI AS K, CODIGOPESSOA, NUMERONF, SERIENF, DATALCTOFIS, VALORCONTABIL "
                "FROM (SELECT L.*, row_number() OVER (PARTITION BY L.CODIGOESTAB ORDER BY L.CHAVELCTOFISSAI) AS R FROM "
                "LCTOFISSAI L WHERE L.CODIGOEMPRESA = 1 AND L.CODIGOESTAB IN (1, 2) AND L.DATALCTOFIS BETWEEN :i AND "
                ":f AND L.ESPECIENF IN ('NFE', 'NFSE') AND coalesce(L.CANCELADA, 0) = 0 AND L.VALORCONTABIL > 0 AND "
                "NOT EXISTS (SELECT 1 FROM DUPLICATASAI D WHERE D.CODIGOEMPRESA = L.CODIGOEMPRESA AND "
                "D.CHAVELCTOFISSAI = L.CHAVELCTOFISSAI)) WHERE R <= CASE CODIGOESTAB WHEN 1 THEN 3 ELSE 1 END "
                "ORDER BY CODIGOESTAB, K",
                {"2025-06-01", "2025-06-30"}, ds);
    for (ds.First(); !ds.Eof(); ds.Next()) {
        const int e = ds.FieldByName("CODIGOESTAB")->AsInteger();
        const long long k = ds.FieldByName("K")->AsLargeInt();
        const TDateTime dia = ds.FieldByName("DATALCTOFIS")->AsDateTime();
        const std::string n = InserirTitulo(c, "SAI", e, k, ds.FieldByName("CODIGOPESSOA")->AsInteger(),
                                            ds.FieldByName("NUMERONF")->AsLargeInt(),
                                            ds.FieldByName("SERIENF")->AsString(), dia, k);
        InserirParcela(c, "SAI", ChaveParcela("SAI", e, 0, k, n, 1), dia, rtl::IncMonth(dia, 6),
                       std::llround(ds.FieldByName("VALORCONTABIL")->AsFloat() * 100), {});
    }
}

void InserirDemoDuplicatas(TnConexaoSQLite& c) {
    c.ExecutarScript("INSERT INTO DUPLICATAINDTITULO (INDTITULO, DESCRICAO) VALUES ('00', 'Duplicata'), "
                     "('01', 'Cheque'), ('02', 'Promissória'), ('03', 'Recibo'), ('99', 'Outros');");
    for (const char* s : {"ENT", "SAI"}) InserirDuplicatas(c, s);
    InserirDuplicatasAvulsas(c);
    c.ExecutarScript("INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, "
                     "INCLIVROMES, FRENTEVERSO, TIPOIMPNUMERACAO, LIMITEFOLHALIVRO) VALUES "
                     "(1, 1, 15, 1, 1, NULL, 0, 1, 4), (1, 1, 17, 1, 1, '4', 0, 1, NULL), "
                     "(1, 1, 18, 1, 1, NULL, 0, 1, 8), (1, 2, 15, 1, 1, NULL, 1, 1, NULL), "
                     "(1, 2, 17, 1, 1, NULL, 1, 1, NULL), (1, 2, 18, 1, 1, NULL, 1, 1, NULL);");
}

}  // namespace

NRW_SECAO_DEMO(1400, InserirDemoDuplicatas)
