// The provider of the balances of the trade bills by person: the pending
// instalments, the instalments and payments of a period and the days of its
// movement, each with the selection it is asked for.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DateUtils.h"
#include "Nutilform.h"
#include "Schema.h"
#include "SysUtils.h"
#include "TnDMPowerParam.h"
#include "testing/BancoTemporario.h"
#include "testing/DuplicatasTeste.h"

namespace {

using L = std::vector<std::string>;
using P = std::map<std::string, std::string>;

// Company 1, establishments 1 ("Centro") and 2 (no short name), January
// 2025. Receivable: Ana (3) bill 12/A of 10/12/2024, title "00": instalment
// 1 due 10/01 (100) paid on 20/12 (30 and a discount of 5), on 15/01 (40,
// interest 2, fine 1) and on 05/02 (25, after the period); instalment 2 due
// 10/02 (50, outside the period). Bia (5) bill 7 without series on
// establishment 2, title "02", of 05/01: 80 due 25/01 paid that day. Davi
// (9) bill 8/1 of 20/01: 60 due 31/01, unpaid. Payable, two bills of one
// key: Carla (7) bill 300 of 12/01, 200 due 20/01, paid 150 with a
// discount of 10 on 18/01; Ana (3) bill 77 of 03/12/2024, 200 due 03/01.
class GerarSaldoPessoa : public ::testing::Test {
public:
    nrwteste::TBancoTemporario banco{Schema::Ddl()};
    std::unique_ptr<TnDMPowerParam> dp;

    void SetUp() override {
        nrwteste::TDuplicatasTeste d(banco);
        d.Estab(1).Estab(2, "Filial", "RS");
        banco.Sql("UPDATE ESTAB SET APELIDOESTAB = 'Centro' WHERE CODIGOESTAB = 1", {});
        d.Pessoa(3, "Ana").Pessoa(5, "Bia").Pessoa(7, "Carla").Pessoa(9, "Davi");
        const long long a = d.Duplicata("SAI", 1, 3, "12", "2024-12-10", "A");
        d.Parcela(a, 1, "2025-01-10", 100).Parcela(a, 2, "2025-02-10", 50);
        d.Pagamento(a, 1, "2024-12-20", 30, 5).Pagamento(a, 1, "2025-01-15", 40, 0, 2, 1);
        d.Pagamento(a, 1, "2025-02-05", 25);
        const long long b = d.Duplicata("SAI", 2, 5, "7", "2025-01-05", "", "02");
        d.Parcela(b, 1, "2025-01-25", 80).Pagamento(b, 1, "2025-01-25", 80);
        d.Parcela(d.Duplicata("SAI", 1, 9, "8", "2025-01-20"), 1, "2025-01-31", 60);
        const long long c = d.Duplicata("ENT", 1, 7, "300", "2025-01-12");
        d.Parcela(c, 1, "2025-01-20", 200).Pagamento(c, 1, "2025-01-18", 150, 10);
        // The helpers find a bill by its key alone: the second one of the
        // key gets its instalment here.
        d.Duplicata("ENT", 1, 3, "77", "2024-12-03", "1", "00", "", c);
        banco.Sql("INSERT INTO DUPLICATAENTPARCELA (CODIGOEMPRESA, CODIGOESTAB, CODIGOPESSOA, CHAVEDUPLICATAENT, "
                  "NUMERODUPLICATAENT, NUMEROPARCELA, DATALCTOFIS, DATAVENCIMENTO, VALORPARCELA) VALUES (1, 1, 3, :k, "
                  ":n, 1, '2024-12-03', '2025-01-03', 200)",
                  {c, std::string(23, ' ') + "77"});
        dp = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPGerarSaldoPessoa");
    }

    // As the listing of pending bills sends them.
    static P Pendentes() {
        return {{"pDataInicial", "01/01/2025"},
                {"pDataFinal", "31/01/2025"},
                {"pCodigoPessoa", ""},
                {"pTipoMovimento", "2"},
                {"pListarSomenteParcelasPendente", "0"},
                {"pDetalharParcela", "1"},
                {"pRelacionarEstab", "1"},
                {"pTipoAgruparData", "0"},
                {"pTotalizarEstab", "0"},
                {"pListarSaldoAnterior", "0"},
                {"pListarProvisao", "0"},
                {"pListarMovimento", "0"},
                {"pListarParcelaPorTipo", "1"},
                {"pListarAcrescimosDescontoParcela", "1"},
                {"pListarSomentePagamentosNoPeriodo", "1"},
                {"pTituloCredito", ""},
                {"pCodigoEmpresa", "1"},
                {"pCodigoEstab", ""}};
    }
    // As the listing of payments sends them (pListarSomentePagamentosNoPeriodo unset).
    static P Pagamentos() {
        P p = Pendentes();
        p.erase("pListarSomentePagamentosNoPeriodo");
        p["pListarParcelaPorTipo"] = "0";
        p["pListarMovimento"] = "1";
        return p;
    }

protected:
    void Rodar(P base, const P& p = {}) {
        for (const auto& [k, v] : p) base[k] = v;
        TnpqPowerParam& params = *dp->Params();
        for (const auto& [k, v] : base) params.Param(k)->SetValue(v);
        dp->Executar();
    }
    // Each row of the table as its columns' values, " " between them (a
    // date dd/mm/yyyy or "-" for none, a number as short as it reads, a
    // number of a bill trimmed); "|" stands as it is.
    L Tabela(const char* nome, const std::vector<std::string>& colunas) const {
        L out;
        TnClientDataSet& t = *dp->Tabela(nome);
        for (t.First(); !t.Eof(); t.Next()) {
            std::string linha;
            for (const std::string& c : colunas) {
                std::string v = c;
                if (c != "|") {
                    const TField* f = t.FieldByName(c);
                    if (f->DataType() == TFieldType::ftDate) v = f->IsNull() ? "-" : rtl::DateToStr(f->AsDateTime());
                    else if (f->DataType() == TFieldType::ftFloat) {
                        char b[32];
                        std::snprintf(b, sizeof b, "%g", f->AsFloat());
                        v = b;
                    }
                    else v = rtl::Trim(f->AsString());
                }
                linha += (linha.empty() ? "" : " ") + v;
            }
            out.push_back(linha);
        }
        return out;
    }
    // "estab short-name person number series instalment title | TIPO seq
    // DATA due payment | value paid interest fine discount balance"
    L Parcelas() const {
        return Tabela("nClientDataSetParcela",
                      {"CODIGOESTAB", "APELIDOESTAB", "CODIGOPESSOA", "NUMERODUPLICATA", "SERIEDUPLICATA",
                       "NUMEROPARCELA", "INDTITULO", "|", "TIPO", "SEQ", "DATA", "DATAVENCIMENTO", "DATAPGTO", "|",
                       "VALOR", "VALORPGTO", "VALORJUROS", "VALORMULTA", "VALORDESCONTO", "SALDO"});
    }
    // "estab short-name day person | paid interest fine discount"
    L Movimento() const {
        return Tabela("nClientDataSet", {"CODIGOESTAB", "APELIDOESTAB", "DATALCTOFIS", "CODIGOPESSOA", "|",
                                         "MOVVALORPAGO", "MOVVALORJUROS", "MOVVALORMULTA", "MOVVALORDESCONTO"});
    }
};

// Ana's instalment counts the payment before the period and not the one
// after it; the one due in February is not listed; Bia's is settled.
TEST_F(GerarSaldoPessoa, PendingFormEachInstalmentDueInThePeriodWithItsPaymentsUpToItsEnd) {
    Rodar(Pendentes());
    EXPECT_EQ(Parcelas(), (L{"1 Centro 3 12 A 1 00 | 1 0 10/01/2025 10/01/2025 - | 100 70 2 1 5 25",
                             "1 Centro 9 8 1 1 00 | 1 0 31/01/2025 31/01/2025 - | 60 0 0 0 0 60",
                             "2  5 7  1 02 | 1 0 25/01/2025 25/01/2025 - | 80 80 0 0 0 0"}));
    EXPECT_TRUE(Movimento().empty());
    TnClientDataSet* t = dp->Tabela("nClientDataSetParcela");
    EXPECT_EQ(t->FieldByName("DATA")->DataType(), TFieldType::ftDate);
    EXPECT_EQ(t->FieldByName("SALDO")->DataType(), TFieldType::ftFloat);
    EXPECT_EQ(t->FieldByName("INDTITULO")->DataType(), TFieldType::ftString);
}

struct TCaso {
    const char* nome;
    P params;
    L parcelas;
};

class SaldoPessoaSelecao : public GerarSaldoPessoa, public ::testing::WithParamInterface<TCaso> {};

TEST_P(SaldoPessoaSelecao, PendingFormListsOnlyWhatIsAsked) {
    Rodar(Pendentes(), GetParam().params);
    EXPECT_EQ(Parcelas(), GetParam().parcelas);
}

// The payable side pairs a payment with the bill of its own person: Carla's
// payment never reaches Ana's bill of the same key.
INSTANTIATE_TEST_SUITE_P(
    Casos, SaldoPessoaSelecao,
    ::testing::Values(
        TCaso{"UmEstab",
              {{"pCodigoEstab", "1"}},
              {"1 Centro 3 12 A 1 00 | 1 0 10/01/2025 10/01/2025 - | 100 70 2 1 5 25",
               "1 Centro 9 8 1 1 00 | 1 0 31/01/2025 31/01/2025 - | 60 0 0 0 0 60"}},
        TCaso{"IntervaloDeEstabs",
              {{"pCodigoEstab", " 2-9"}},
              {"2  5 7  1 02 | 1 0 25/01/2025 25/01/2025 - | 80 80 0 0 0 0"}},
        TCaso{"ListaDePessoas",
              {{"pCodigoPessoa", "5;9"}},
              {"1 Centro 9 8 1 1 00 | 1 0 31/01/2025 31/01/2025 - | 60 0 0 0 0 60",
               "2  5 7  1 02 | 1 0 25/01/2025 25/01/2025 - | 80 80 0 0 0 0"}},
        TCaso{"TituloDeCredito",
              {{"pTituloCredito", "02"}},
              {"2  5 7  1 02 | 1 0 25/01/2025 25/01/2025 - | 80 80 0 0 0 0"}},
        TCaso{"Fornecedores",
              {{"pTipoMovimento", "1"}},
              {"1 Centro 3 77 1 1 00 | 1 0 03/01/2025 03/01/2025 - | 200 0 0 0 0 200",
               "1 Centro 7 300 1 1 00 | 1 0 20/01/2025 20/01/2025 - | 200 150 0 0 10 40"}},
        TCaso{"ZeroEhClientes", {{"pTipoMovimento", "0"}, {"pCodigoPessoa", "3"}},
              {"1 Centro 3 12 A 1 00 | 1 0 10/01/2025 10/01/2025 - | 100 70 2 1 5 25"}},
        TCaso{"AteOPrimeiroPagamento",
              {{"pDataFinal", "10/01/2025"}, {"pCodigoPessoa", "3"}},
              {"1 Centro 3 12 A 1 00 | 1 0 10/01/2025 10/01/2025 - | 100 30 0 0 5 65"}},
        TCaso{"SemParcelas", {{"pDataInicial", "01/03/2025"}, {"pDataFinal", "31/03/2025"}}, {}}),
    [](const auto& i) { return std::string(i.param.nome); });

// The instalments of the bills posted in the period and the payments dated
// in it; each person's days with the day's payments, zeros on a day with
// postings only.
TEST_F(GerarSaldoPessoa, PaymentsFormInstalmentsPaymentsAndDaysOfTheMovement) {
    Rodar(Pagamentos());
    EXPECT_EQ(Parcelas(), (L{"1 Centro 3 12 A 1 00 | 2 2 15/01/2025 10/01/2025 15/01/2025 | 40 40 2 1 0 0",
                             "1 Centro 9 8 1 1 00 | 1 0 20/01/2025 31/01/2025 - | 60 0 0 0 0 60",
                             "2  5 7  1 02 | 1 0 05/01/2025 25/01/2025 - | 80 0 0 0 0 80",
                             "2  5 7  1 02 | 2 4 25/01/2025 25/01/2025 25/01/2025 | 80 80 0 0 0 0"}));
    EXPECT_EQ(Movimento(), (L{"1 Centro 15/01/2025 3 | 40 2 1 0", "1 Centro 20/01/2025 9 | 0 0 0 0",
                              "2  05/01/2025 5 | 0 0 0 0", "2  25/01/2025 5 | 80 0 0 0"}));
    TnClientDataSet* m = dp->Tabela("nClientDataSet");
    EXPECT_EQ(m->FieldByName("DATALCTOFIS")->DataType(), TFieldType::ftDate);
    EXPECT_EQ(m->FieldByName("MOVVALORPAGO")->DataType(), TFieldType::ftFloat);
}

// Grouped by due date, a row's DATA is its instalment's due date; the
// payable side's payment keeps to its own person's instalment.
TEST_F(GerarSaldoPessoa, PaymentsFormByDueDateOnThePayableSide) {
    Rodar(Pagamentos(), {{"pTipoAgruparData", "1"}, {"pTipoMovimento", "1"}});
    EXPECT_EQ(Parcelas(), (L{"1 Centro 7 300 1 1 00 | 1 0 20/01/2025 20/01/2025 - | 200 0 0 0 0 200",
                             "1 Centro 7 300 1 1 00 | 2 5 20/01/2025 20/01/2025 18/01/2025 | 150 150 0 0 10 0"}));
    EXPECT_EQ(Movimento(), (L{"1 Centro 12/01/2025 7 | 0 0 0 0", "1 Centro 18/01/2025 7 | 150 0 0 10"}));
    Rodar(Pagamentos(), {{"pCodigoPessoa", "3"}, {"pCodigoEstab", "2"}});
    EXPECT_TRUE(Parcelas().empty());
    EXPECT_TRUE(Movimento().empty());
}

struct TRecusa {
    const char* nome;
    P base;
    P params;
    std::string mensagem;
};

class SaldoPessoaRecusa : public GerarSaldoPessoa, public ::testing::WithParamInterface<TRecusa> {};

TEST_P(SaldoPessoaRecusa, NameTheParameter) {
    try {
        Rodar(GetParam().base, GetParam().params);
        ADD_FAILURE();
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "TnFisDPGerarSaldoPessoa: " + GetParam().mensagem);
    }
    EXPECT_TRUE(Parcelas().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SaldoPessoaRecusa,
    ::testing::Values(
        TRecusa{"Forma", GerarSaldoPessoa::Pendentes(), {{"pListarParcelaPorTipo", "2"}},
                "pListarParcelaPorTipo '2' não é servido (somente '1' ou '0')"},
        TRecusa{"MovimentoNasPendentes", GerarSaldoPessoa::Pendentes(), {{"pListarMovimento", "1"}},
                "pListarMovimento '1' não é servido com pListarParcelaPorTipo '1' (somente '0')"},
        TRecusa{"Provisao", GerarSaldoPessoa::Pagamentos(), {{"pListarProvisao", "1"}},
                "pListarProvisao '1' não é servido com pListarParcelaPorTipo '0' (somente '0')"},
        TRecusa{"AgruparData", GerarSaldoPessoa::Pagamentos(), {{"pTipoAgruparData", "2"}},
                "pTipoAgruparData '2' não é servido com pListarParcelaPorTipo '0' (somente '0' ou '1')"},
        TRecusa{"Estab", GerarSaldoPessoa::Pendentes(), {{"pCodigoEstab", "1;x"}},
                "pCodigoEstab: Lista de códigos inválida: '1;x'. Informe códigos numéricos separados por ';' ou "
                "intervalos como 1..5."},
        TRecusa{"Periodo", GerarSaldoPessoa::Pagamentos(), {{"pDataFinal", "31/12/2024"}},
                "pDataInicial posterior a pDataFinal"}),
    [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
