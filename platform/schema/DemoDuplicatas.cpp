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

void InserirDuplicatas(TnConexaoSQLite& c, const std::string& s) {
    // S: the side's suffix (ENT payable of entries, SAI receivable of exits).
    const bool pagar = s == "ENT";
    const std::string pessoa = pagar ? "CODIGOPESSOA, " : "";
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
    const std::string cols = "CODIGOEMPRESA, CODIGOESTAB, " + pessoa + "CHAVEDUPLICATA" + s + ", NUMERODUPLICATA" + s +
                             ", NUMEROPARCELA";
    const std::string marcas = pagar ? "1, :e, :p, :k, :n, :i" : "1, :e, :k, :n, :i";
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
            long long quitado = 0;
            for (auto& p : pagamentos) {
                if (e == 2 && rtl::MonthOf(p.dia) == 5) p.dia = rtl::EncodeDate(2025, 6, 2);
                quitado += p.pago + p.desconto;
            }
            rtl::TVariantArray chave = {e};
            if (pagar) chave.push_back(ds.FieldByName("CODIGOPESSOA")->AsInteger());
            chave.insert(chave.end(), {ds.FieldByName("K")->AsLargeInt(), ds.FieldByName("N")->AsString(), i});
            rtl::TVariantArray v = chave;
            v.insert(v.end(), {Variant::FromDate(lancamento), Variant::FromDate(vencimento),
                               static_cast<double>(parcela) / 100,
                               quitado >= parcela ? 3 : quitado > 0 ? 2 : 1});
            c.Executar("INSERT INTO DUPLICATA" + s + "PARCELA (" + cols +
                           ", DATALCTOFIS, DATAVENCIMENTO, VALORPARCELA, SITUACAO) VALUES (" + marcas +
                           ", :d, :v, :valor, :s)",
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
    }
}

void InserirDemoDuplicatas(TnConexaoSQLite& c) {
    c.ExecutarScript("INSERT INTO DUPLICATAINDTITULO (INDTITULO, DESCRICAO) VALUES ('00', 'Duplicata'), "
                     "('01', 'Cheque'), ('02', 'Promissória'), ('03', 'Recibo'), ('99', 'Outros');");
    for (const char* s : {"ENT", "SAI"}) InserirDuplicatas(c, s);
    c.ExecutarScript("INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, "
                     "INCLIVROMES, FRENTEVERSO, TIPOIMPNUMERACAO, LIMITEFOLHALIVRO) VALUES "
                     "(1, 1, 15, 1, 1, NULL, 0, 1, 4), (1, 1, 17, 1, 1, '4', 0, 1, NULL), "
                     "(1, 1, 18, 1, 1, NULL, 0, 1, 8), (1, 2, 15, 1, 1, NULL, 1, 1, NULL), "
                     "(1, 2, 17, 1, 1, NULL, 1, 1, NULL), (1, 2, 18, 1, 1, NULL, 1, 1, NULL);");
}

}  // namespace

NRW_SECAO_DEMO(1400, InserirDemoDuplicatas)
