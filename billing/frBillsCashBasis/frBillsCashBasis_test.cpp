// The receivable trade bills on the cash basis, run as the host runs it:
// the months an instalment is listed in (posting, due date, payment, only
// inside the period, years kept apart), the statement carried from month
// to month from the opening balance, the page-full close, the document's
// repeated lines, page ends held back, the bill-number list, and an
// establishment without bills.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DuplicatasTeste.h"
#include "NrwTestHost.h"

namespace nrwteste {
namespace {

using TTextos = std::vector<std::string>;

const TTextos kLinha = {"etiData", "etiNF",  "etiValorTotal", "etiQtde",  "etiParc",      "etiValorParc",
                        "etiVcto", "etiRecebi", "etiPago",    "etiSaldo", "etiIncobravel"};
const TTextos kDemonstrativo = {"etiDescricao", "etiSaldoDemonstrativo"};

class RegimeCaixa : public ::testing::Test {
protected:
    THostTeste host{"frBillsCashBasis"};
    TDuplicatasTeste f{host.Banco()};
    long long FChave = 0;

    void SetUp() override {
        f.Estab(1).Estab(2, "Filial", "RS").Pessoa(1, "Cliente");
    }
    // An exit invoice of the day with its receivable bill (same key and
    // number); the bill's key.
    long long Nota(int numero, const std::string& dia, double valor, int estab = 1) {
        const long long k = f.Duplicata("SAI", estab, 1, std::to_string(numero), dia, "1", "00", "", ++FChave + 100);
        host.Banco().Sql("INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOPESSOA, DATALCTOFIS, "
                         "NUMERONF, ESPECIENF, SERIENF, VALORCONTABIL) VALUES (1, :e, :k, 1, :d, :n, 'NFE', '1', :v)",
                         {estab, k, dia, numero, valor});
        host.Banco().Sql("UPDATE DUPLICATASAI SET CHAVELCTOFISSAI = CHAVEDUPLICATASAI WHERE CHAVEDUPLICATASAI = :k", {k});
        return k;
    }
    TResultado Rodar(const std::string& inicio, const std::string& fim, TParams extra = {},
                     const std::string& estabs = "1") {
        TParams p = Mesclar({{"pDataInicial", inicio}, {"pDataFinal", fim}}, extra);
        TResultado r = host.Executar(p, "1", estabs);
        EXPECT_FALSE(r.Falhou()) << r.Erro();
        return r;
    }
};

// The page of each line (each statement ends its page) and each
// statement's closing balance.
struct TMeses {
    std::vector<int> paginas;
    TTextos devedor;
    bool operator==(const TMeses&) const = default;
};
std::ostream& operator<<(std::ostream& o, const TMeses& m) {
    o << "paginas";
    for (int p : m.paginas) o << ' ' << p;
    o << " devedor";
    for (const auto& d : m.devedor) o << " [" << d << ']';
    return o;
}
TMeses Meses(const TResultado& r) {
    TMeses m;
    for (const TnrwTraceItem* b : r.Bandas()) {
        if (b->banda == 8) m.paginas.push_back(b->pagina);
        if (b->banda == 14 && b->Var("pDescricao") == "(=) Saldo Devedor ") m.devedor.push_back(b->Var("pSaldo"));
    }
    return m;
}

// One instalment of 100 for each case: the months it is listed in, each
// month's closing balance (the bill issued adds, the payment takes off).
TEST_F(RegimeCaixa, EachEventMonthOnceInsideThePeriod) {
    struct TCaso {
        const char *nome, *emissao, *vencimento, *pagamento, *inicio, *fim;
        TMeses esperado;
        const char* segundo = "";  // a second payment of 50
    };
    const TCaso casos[] = {
        {"emitida, vencida e paga em três meses", "2025-03-10", "2025-04-10", "2025-05-10", "01/01/2025", "31/12/2025",
         {{1, 2, 3}, {" 100,00", " 100,00", " 0,00"}}},
        {"tudo num mês", "2025-03-01", "2025-03-20", "2025-03-15", "01/01/2025", "31/12/2025", {{1}, {" 0,00"}}},
        {"emitida e vencida no mês, aberta", "2025-03-01", "2025-03-25", "", "01/01/2025", "31/12/2025",
         {{1}, {" 100,00"}}},
        {"emitida em março, vence em abril", "2025-03-01", "2025-04-01", "", "01/01/2025", "31/12/2025",
         {{1, 2}, {" 100,00", " 100,00"}}},
        {"aberta, vence em dezembro", "2025-11-10", "2025-12-10", "", "01/01/2025", "31/12/2025",
         {{1, 2}, {" 100,00", " 100,00"}}},
        {"paga em maio, fora do período", "2025-03-10", "2025-03-30", "2025-05-10", "01/01/2025", "31/03/2025",
         {{1}, {" 100,00"}}},
        // November of each year its own month, in the years' order.
        {"novembro de dois anos", "2024-11-20", "2025-01-20", "2025-11-05", "01/11/2024", "30/11/2025",
         {{1, 2, 3}, {" 100,00", " 100,00", " 0,00"}}},
        // Each payment row listed in the posting and due months; the
        // instalment added once.
        {"paga em duas vezes", "2025-03-10", "2025-04-10", "2025-05-10", "01/01/2025", "31/12/2025",
         {{1, 1, 2, 2, 3, 4}, {" 100,00", " 100,00", " 50,00", " 0,00"}}, "2025-06-10"},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        host.Banco().Sql("DELETE FROM DUPLICATASAIPGTO; DELETE FROM DUPLICATASAIPARCELA; DELETE FROM DUPLICATASAI; "
                         "DELETE FROM LCTOFISSAI;");
        const long long k = Nota(10, c.emissao, 100);
        f.Parcela(k, 1, c.vencimento, 100);
        if (*c.pagamento) f.Pagamento(k, 1, c.pagamento, *c.segundo ? 50 : 100);
        if (*c.segundo) f.Pagamento(k, 1, c.segundo, 50);
        EXPECT_EQ(Meses(Rodar(c.inicio, c.fim)), c.esperado);
    }
}

// The head office's bills, hand-worked over January and February 2025:
// bill 7 of December 2024 (300 due in December, paid 50 + 50 then, 100 and
// a discount of 10 in January; 200 due in February, open) opens January
// with 400; bill 8 of January (500, paid 480 with a discount of 20 in
// February). The branch's first line has the date and number of the head
// office's last one and still shows its document; an establishment without
// bills prints nothing.
TEST_F(RegimeCaixa, StatementCarriedFromTheOpeningBalanceMonthByMonth) {
    f.Estab(3, "Sem duplicatas");
    const long long a = Nota(7, "2024-12-10", 500);
    f.Parcela(a, 1, "2024-12-31", 300).Parcela(a, 2, "2025-02-10", 200);
    f.Pagamento(a, 1, "2024-12-20", 50).Pagamento(a, 1, "2024-12-28", 50).Pagamento(a, 1, "2025-01-15", 100, 10);
    const long long b = Nota(8, "2025-01-05", 500);
    f.Parcela(b, 1, "2025-02-05", 500);
    f.Pagamento(b, 1, "2025-02-05", 480, 20);
    const long long c = Nota(8, "2025-01-05", 60, 2);
    f.Parcela(c, 1, "2025-01-25", 60);

    const TResultado r = Rodar("01/01/2025", "28/02/2025", {}, "1;3;2");
    EXPECT_EQ(r.Linhas({8, 9, 10, 12, 14}),
              (TTextos{"8 10/12/2024 7  500,00 2 1  300,00 31/12/2024 15/01/2025  100,00  200,00  0,00",
                       "12",
                       "8 05/01/2025 8  500,00 1 1  500,00 05/02/2025 05/02/2025  480,00  20,00  0,00",
                       "12", "9",
                       "14 (+) Saldo Anterior   400,00", "14 (+) Duplicatas a Receber   500,00",
                       "14 (-) Recebimentos   100,00", "14 (-) Descontos Concedidos   10,00",
                       "14 (=) Saldo Devedor   790,00",
                       "12",
                       "8 10/12/2024 7  500,00 2 2  200,00 10/02/2025  0,00  200,00  0,00",
                       "12",
                       "8 05/01/2025 8  500,00 1 1  500,00 05/02/2025 05/02/2025  480,00  20,00  0,00",
                       "12", "9",
                       "14 (+) Saldo Anterior   790,00", "14 (+) Duplicatas a Receber   0,00",
                       "14 (-) Recebimentos   480,00", "14 (-) Descontos Concedidos   20,00",
                       "14 (=) Saldo Devedor   290,00",
                       "8 05/01/2025 8  60,00 1 1  60,00 25/01/2025  0,00  60,00  0,00",
                       "12", "9",
                       "14 (+) Saldo Anterior   0,00", "14 (+) Duplicatas a Receber   60,00",
                       "14 (-) Recebimentos   0,00", "14 (-) Descontos Concedidos   0,00",
                       "14 (=) Saldo Devedor   60,00"}));
    // The mask as drawn, a blank after the thousands' point.
    const TTextos linhas = r.Textos(8, kLinha);
    ASSERT_FALSE(linhas.empty());
    EXPECT_EQ(linhas.front(), "10/12/2024|7| 500,00|2|1| 300,00|31/12/2024|15/01/2025| 100,00| 200,00| 0,00");
    EXPECT_EQ(r.Trace().Paginas(), 3);
}

// Sixty instalments of one invoice in March overflow the page: the month
// closes there with the figures so far and goes on on the next page from
// that balance, its first line there showing the document; April has a
// bill of its own. Page ends held back: one statement a month, no
// separations, every line with its document, the statement still ending
// the page.
TEST_F(RegimeCaixa, PageFullCloseRepeatedLinesAndPageEndsHeldBack) {
    const long long k = Nota(5, "2025-03-01", 600);
    for (int i = 1; i <= 60; ++i) f.Parcela(k, i, "2025-03-31", 10);
    const long long abril = Nota(6, "2025-04-02", 30);
    f.Parcela(abril, 1, "2025-04-30", 30);

    const TResultado r = Rodar("01/01/2025", "30/04/2025");
    const auto bandas = r.Bandas();
    std::vector<double> anterior, devedor;
    int linhasPagina1 = 0, comDocumento = 0, repetidas = 0;
    for (std::size_t i = 0; i < bandas.size(); ++i) {
        const TnrwTraceItem& b = *bandas[i];
        if (b.banda == 14 && b.Var("pDescricao") == "(+) Saldo Anterior ") anterior.push_back(std::stod(b.Var("pSaldo")));
        if (b.banda == 14 && b.Var("pDescricao") == "(=) Saldo Devedor ") devedor.push_back(std::stod(b.Var("pSaldo")));
        if (b.banda != 8) continue;
        if (b.pagina == 1) ++linhasPagina1;
        if (b.Var("pNrDocFiscal").empty()) {
            ++repetidas;
            EXPECT_EQ(b.Var("pDataPrest"), "  ");
            EXPECT_EQ(bandas[i - 1]->banda, 10);
        } else {
            // After the walk's first line, a document opens under band 12.
            if (comDocumento++ > 0) {
                EXPECT_EQ(bandas[i - 1]->banda, 12) << i;
            }
        }
    }
    ASSERT_GT(linhasPagina1, 1);
    ASSERT_LT(linhasPagina1, 60);
    ASSERT_EQ(devedor.size(), 3u);
    EXPECT_EQ(anterior, (std::vector<double>{0, devedor[0], devedor[1]}));
    EXPECT_DOUBLE_EQ(devedor[0], 10.0 * linhasPagina1);
    EXPECT_DOUBLE_EQ(devedor[1], 600);
    EXPECT_DOUBLE_EQ(devedor[2], 630);
    // March's two pages and April's each start with their document.
    EXPECT_EQ(comDocumento, 3);
    EXPECT_EQ(repetidas, 58);
    EXPECT_EQ(r.Trace().Paginas(), 3);

    host.Preparar = [](TnrwReport& rep) { rep.SuppressPageEnd = 1; };
    const TResultado s = Rodar("01/01/2025", "30/04/2025");
    int linhas = 0, semDocumento = 0;
    for (const TnrwTraceItem* b : s.Bandas()) {
        EXPECT_NE(b->banda, 10);
        if (b->banda != 8) continue;
        ++linhas;
        if (b->Var("pNrDocFiscal").empty()) ++semDocumento;
    }
    EXPECT_EQ(linhas, 61);
    EXPECT_EQ(semDocumento, 0);
    EXPECT_EQ(Meses(s).devedor, (TTextos{" 600,00", " 630,00"}));
    EXPECT_EQ(s.Linhas({12, 9}), (TTextos{"12", "9", "12", "9"}));
    // March runs over to a second page; April's statement still starts a page.
    EXPECT_EQ(s.Trace().Paginas(), 3);
}

// The bill numbers as typed match the stored ones (right-aligned).
TEST_F(RegimeCaixa, BillNumbersAsTyped) {
    for (int n : {12, 34, 56}) f.Parcela(Nota(n, "2025-03-0" + std::to_string(n % 9), 10 * n), 1, "2025-03-30", 10 * n);
    struct TCaso {
        const char* lista;
        TTextos notas;
    };
    for (const TCaso& c : {TCaso{"12", {"12"}}, TCaso{" 12 ; 56", {"12", "56"}}, TCaso{"'34'", {"34"}},
                           TCaso{"", {"12", "34", "56"}}, TCaso{"99", {}}}) {
        SCOPED_TRACE(c.lista);
        const TResultado r = Rodar("01/01/2025", "31/03/2025", {{"pNumeroDuplicataSai", c.lista}});
        TTextos notas;
        for (const TnrwTraceItem* b : r.Bandas())
            if (b->banda == 8) notas.push_back(b->Var("pNrDocFiscal"));
        std::sort(notas.begin(), notas.end());
        EXPECT_EQ(notas, c.notas);
    }
}

}  // namespace
}  // namespace nrwteste
