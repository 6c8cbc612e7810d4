// The register of trade bills: the payment date by the instalment's
// situation, the values' masks and the empty zero total, the bill's number
// with and without serie, the person without a city, the credit title, the
// range's total of each establishment once after its last sub-period, the
// page without movement in both print models and the month break.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DuplicatasTeste.h"
#include "LivroTeste.h"
#include "NrwTestHost.h"

using nrwteste::TResultado;

namespace {

class RegistroDuplicatas : public ::testing::Test {
protected:
    nrwteste::THostTeste host{"frEntryBillBook"};
    nrwteste::TDuplicatasTeste f{host.Banco()};

    TResultado Rodar(const std::string& inicio, const std::string& fim, nrwteste::TParams extra = {},
                     const std::string& estabs = "1") {
        nrwteste::TParams p = {{"pDataInicial", inicio}, {"pDataFinal", fim}, {"pMovimento", "1"}};
        p.insert(p.end(), extra.begin(), extra.end());
        auto r = host.Executar(p, "1", estabs);
        EXPECT_FALSE(r.Falhou()) << r.Erro();
        return r;
    }
    // A receivable bill of one instalment posted on the day.
    long long Conta(const std::string& numero, const std::string& dia, double valor, int situacao = 1,
                    const std::string& serie = "1", const std::string& titulo = "00", int estab = 1, int pessoa = 1) {
        const long long k = f.Duplicata("SAI", estab, pessoa, numero, dia, serie, titulo);
        f.Parcela(k, 1, dia, valor, situacao);
        return k;
    }
};

// Only a settled instalment whose latest payment lies within the range
// shows it.
TEST_F(RegistroDuplicatas, ThePaymentDateOfASettledInstalmentPaidWithinTheRange) {
    f.Estab(1).Pessoa(1, "Cliente Um");
    f.Pagamento(Conta("1", "2025-01-05", 10, 1), 1, "2025-01-10", 5);
    f.Pagamento(Conta("2", "2025-01-05", 10, 2), 1, "2025-01-10", 5);
    f.Pagamento(Conta("3", "2025-01-05", 10, 3), 1, "2025-01-31", 10);
    f.Pagamento(Conta("4", "2025-01-05", 10, 3), 1, "2025-02-01", 10);
    const long long k = Conta("5", "2025-01-05", 10, 3);
    f.Pagamento(k, 1, "2025-01-10", 4).Pagamento(k, 1, "2025-01-20", 6);
    const auto r = Rodar("01/01/2025", "31/01/2025");
    EXPECT_EQ(r.Textos(9, {"etiNumeroNF", "etiDataPgto"}),
              (std::vector<std::string>{"1/1 - 1|", "2/1 - 1|", "3/1 - 1|31/01/2025", "4/1 - 1|", "5/1 - 1|20/01/2025"}));
}

// The values' masks (no thousands separators above 99999999), a zero
// instalment "0,00", a zero sub-period total empty; the number with its
// serie or without; each instalment of a person without a city warns.
TEST_F(RegistroDuplicatas, ValuesNumbersAndThePersonWithoutACity) {
    f.Estab(1).Pessoa(1, "Cliente Um").Pessoa(2, "Sem Cidade", "SP", 0);
    Conta("10", "2025-01-02", 123456789.5);
    Conta("11", "2025-01-03", 99999999);
    const long long k = f.Duplicata("SAI", 1, 2, "12", "2025-01-04", "");
    f.Parcela(k, 1, "2025-02-04", 1234.5).Parcela(k, 2, "2025-03-04", 0);
    Conta("20", "2025-02-02", 10);
    Conta("21", "2025-02-03", -10);
    const auto r = Rodar("01/01/2025", "28/02/2025");
    EXPECT_EQ(r.Textos(9, {"etiNumeroNF", "etiValor", "etiCidade"}),
              (std::vector<std::string>{"10/1 - 1|123456789,50|São Paulo", "11/1 - 1|99.999.999,00|São Paulo",
                                        "12 / 1|1.234,50|", "12 / 2|0,00|", "20/1 - 1|10,00|São Paulo",
                                        "21/1 - 1|-10,00|São Paulo"}));
    EXPECT_EQ(r.Textos(10, {"etiTotalMensal", "etiValorTotalMensal"}),
              (std::vector<std::string>{"Total em 31/01/2025|223458023,00", "Total em 28/02/2025|"}));
    std::vector<std::string> avisos;
    for (const auto& m : r.Mensagens())
        if (m.Texto.rfind("Cadastro da pessoa", 0) == 0) avisos.push_back(m.Texto);
    EXPECT_EQ(avisos, std::vector<std::string>(2, "Cadastro da pessoa Sem Cidade incompleto, Município em branco, verificar. "));
}

// A blank credit title lists every bill; one given, only its own.
TEST_F(RegistroDuplicatas, TheCreditTitle) {
    f.Estab(1).Pessoa(1, "Cliente Um");
    Conta("1", "2025-01-02", 10, 1, "1", "00");
    Conta("2", "2025-01-03", 20, 1, "1", "02");
    for (const auto& [titulo, esperado] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"", {"1/1 - 1", "2/1 - 1"}}, {"02", {"2/1 - 1"}}, {" 02 ", {"2/1 - 1"}}}) {
        const auto r = Rodar("01/01/2025", "31/01/2025", {{"pTituloCredito", titulo}});
        EXPECT_EQ(r.Textos(9, {"etiNumeroNF"}), esperado) << "'" << titulo << "'";
    }
}

// Over more than twelve months, and for each of two establishments, the
// range's total comes once, after the last sub-period, and is the
// establishment's own; a last sub-period without instalments still closes
// with it before its page without movement.
TEST_F(RegistroDuplicatas, EachEstablishmentsRangeTotalOnceAfterItsLastSubPeriod) {
    f.Estab(1).Estab(2).Pessoa(1, "Cliente Um");
    Conta("1", "2024-03-05", 100);
    Conta("2", "2025-03-05", 50);
    Conta("3", "2024-03-07", 7, 1, "1", "00", 2);
    const auto r = Rodar("01/02/2024", "31/03/2025", {}, "1;2");
    EXPECT_EQ(r.Textos(12, {"etiTotalPeriodo", "etiValorTotalPeriodo"}),
              (std::vector<std::string>{"Total no Periodo entre 01/02/2024 a 31/03/2025|150,00",
                                        "Total no Periodo entre 01/02/2024 a 31/03/2025|7,00"}));
    // Establishment 2's last sub-period has none: its total, then its page
    // without movement.
    const auto bandas = r.NumerosDasBandas();
    const auto ultimo12 = std::find(bandas.rbegin(), bandas.rend(), 12);
    ASSERT_NE(ultimo12, bandas.rend());
    EXPECT_EQ(*(ultimo12 - 1), 13);
}

// A sub-period without instalments: 24 diagonal lines, the legend, 24 more;
// band 14 after them only in the graphic model.
TEST_F(RegistroDuplicatas, ThePageWithoutMovementInBothModels) {
    f.Estab(1).Pessoa(1, "Cliente Um");
    Conta("1", "2025-01-05", 10);
    for (const char* modelo : {"0", "1"}) {
        SCOPED_TRACE(modelo);
        const auto r = Rodar("01/01/2025", "28/02/2025", {{"ReportFor", modelo}});
        const auto linhas = r.Textos(13, {"EtiSemMovimento"});
        ASSERT_EQ(linhas.size(), 49u);
        EXPECT_EQ(linhas[24], "P E R Í O D O    S E M    M O V I M E N T O");
        EXPECT_EQ(linhas[0], std::string(3, ' ') + "**");
        const auto bandas = r.NumerosDasBandas();
        EXPECT_EQ(std::count(bandas.begin(), bandas.end(), 14), std::string(modelo) == "1" ? 1 : 0);
    }
}

// INCLIVROMES "1": the book of December closes before January's sub-period
// and the next one opens; the terms carry the requested range, the book's
// own title and no accountant code.
TEST_F(RegistroDuplicatas, AListedMonthClosesTheBookAndTheTermsSayWhatItIs) {
    f.Estab(1).Pessoa(1, "Cliente Um");
    Conta("1", "2024-12-05", 10);
    Conta("2", "2025-01-05", 20);
    Conta("3", "2025-02-05", 30);
    for (const auto& [movimento, tipo, titulo] : std::vector<std::tuple<std::string, int, std::string>>{
             {"1", 17, "Registro Duplicatas a Receber"}, {"0", 15, "Registro Duplictas a Pagar"}}) {
        SCOPED_TRACE(movimento);
        host.Banco().Sql("DELETE FROM CONTROLELIVRO");
        f.Numeracao(1, tipo, 0, false, "1");
        if (movimento == "0") {
            const long long k = f.Duplicata("ENT", 1, 1, "9", "2024-12-06");
            f.Parcela(k, 1, "2025-01-06", 5);
            for (const char* dia : {"2025-01-06", "2025-02-06"}) f.Parcela(f.Duplicata("ENT", 1, 1, "9", dia), 1, dia, 5);
        }
        const auto r = Rodar("01/12/2024", "28/02/2025", {{"pImprimirTermos", "1"}, {"pMovimento", movimento}});
        const auto paginas = nrwteste::PaginasDoLivro(r);
        EXPECT_EQ(nrwteste::ConferirLivros(paginas), "2/3") << ::testing::PrintToString(paginas);
        EXPECT_EQ(std::count_if(paginas.begin(), paginas.end(), [](const std::string& p) { return p[0] == 'E'; }), 2);
        for (const auto& i : r.Trace().Itens) {
            if (i.passada != 2 || i.tipo != TnrwTraceItem::Tipo::Modulo) continue;
            EXPECT_EQ(i.Var("pDataInicial") + "-" + i.Var("pDataFinal"), "01/12/2024-28/02/2025");
            EXPECT_EQ(i.Var("pTituloLivro"), titulo);
            EXPECT_EQ(i.Var("pTipoLivro"), "");
            EXPECT_EQ(std::count_if(i.variaveis.begin(), i.variaveis.end(),
                                    [](const auto& v) { return v.first == "pCodigoCont"; }),
                      0);
        }
    }
}

}  // namespace
