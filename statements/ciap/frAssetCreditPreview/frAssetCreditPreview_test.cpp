// The preview of the CIAP credit on a small preview: the SP-like head office
// with two months (an asset under each, a component, an asset without a
// factor), a second establishment of the company, one without a preview and
// a second company.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "CiapTeste.h"
#include "DeclaracaoTeste.h"

using nrwteste::THostTeste;
using nrwteste::TParams;
using nrwteste::TResultado;
using rtl::Variant;

namespace {

using TLinhas = std::vector<std::string>;

// A row of the preview provider's result table: a period's (no key) or an
// asset's.
struct TLinhaPrevia {
    int Empresa = 1;
    int Estab = 1;
    std::string Inicio = "2025-12-01";
    std::string Fim = "2025-12-31";
    int Seq = 0;
    std::int64_t Chave = 0;  // 0: the period's row
    std::string Descr = "";
    Variant Vendas = {}, Isentas = {}, FatorCalculo = {}, Credito = {}, NCredito = {}, Fixo = {}, Fator = {};
    int Identificacao = 1;
    int Periodo = 3;
};

const std::vector<std::string> kVariaveis = {"RDataInicial", "RDataFinal", "RValorTotalVendas", "RValorTotalIsentas",
                                             "RChaveLctoBem", "RDescrBem", "RFixo", "RFatorCalculo",
                                             "RFator", "RValorCredito", "RValorNCredito"};

class PreviaCreditoAtivo : public ::testing::Test {
protected:
    THostTeste host{"frAssetCreditPreview"};

    void SetUp() override {
        auto& b = host.Banco();
        nrwteste::EmpresaCiap(b);
        b.Empresa(2, "Empresa Dois");
        b.Estab(2, 1, "Filial Dois");
        b.Sql("UPDATE ESTAB SET APELIDOESTAB = 'DOIS' WHERE CODIGOEMPRESA = 2");
        nrwteste::OpcaoCiap(b, 1, true, false);
        // November, then December with a component and an asset without a factor.
        Linha({.Inicio = "2025-11-01", .Fim = "2025-11-30", .Vendas = 200000.0, .Isentas = 50000.0,
               .FatorCalculo = 0.75, .Credito = 75.0, .NCredito = 25.0});
        Linha({.Inicio = "2025-11-01", .Fim = "2025-11-30", .Seq = 1, .Chave = 1001, .Descr = "Empilhadeira",
               .FatorCalculo = 0.75, .Credito = 75.0, .NCredito = 25.0, .Fixo = 100.0, .Fator = 1.0 / 48});
        Linha({.Vendas = 100000.0, .Isentas = 20000.0, .FatorCalculo = 0.8, .Credito = 160.0, .NCredito = 40.0});
        Linha({.Seq = 1, .Chave = 1001, .Descr = "Empilhadeira", .FatorCalculo = 0.8, .Credito = 80.0,
               .NCredito = 20.0, .Fixo = 100.0, .Fator = 1.0 / 48});
        Linha({.Seq = 2, .Chave = 1002, .Descr = "Motor", .FatorCalculo = 0.8, .Credito = 4.0, .NCredito = 1.0,
               .Fixo = 5.0, .Fator = 1.0 / 48, .Identificacao = 2});
        Linha({.Seq = 3, .Chave = 1003, .Descr = "Balança", .FatorCalculo = 0.8, .Credito = 80.0, .NCredito = 20.0,
               .Fixo = 100.0});
        Linha({.Estab = 2, .Vendas = 50000.0, .Isentas = 0.0, .FatorCalculo = 1.0, .Credito = 10.0, .NCredito = 0.0});
        Linha({.Estab = 2, .Seq = 1, .Chave = 2001, .Descr = "Torno", .FatorCalculo = 1.0, .Credito = 10.0,
               .NCredito = 0.0, .Fixo = 10.0, .Fator = 1.0 / 48});
        Linha({.Empresa = 2, .Vendas = 1000.0, .Isentas = 100.0, .FatorCalculo = 0.9, .Credito = 9.0, .NCredito = 1.0});
    }

    void Linha(const TLinhaPrevia& l) {
        host.Banco().Sql(
            "INSERT INTO DP_FISDPLCTOBEMCREDITOPREVIA (CODIGOEMPRESA, CODIGOESTAB, PERIODOAPURACAO, DATAINICIAL, "
            "DATAFINAL, SEQ, CHAVELCTOBEM, DESCRBEM, VALORTOTALVENDAS, VALORTOTALISENTAS, FATORCALCULO, VALORCREDITO, "
            "VALORNCREDITO, FIXO, FATOR, IDENTIFICACAOMERCADORIA) VALUES (:e, :s, :p, :i, :f, :q, :k, :d, :v, :is, "
            ":fc, :c, :nc, :fx, :fa, :id)",
            {l.Empresa, l.Estab, l.Periodo, l.Inicio, l.Fim, l.Seq,
             l.Chave ? Variant(static_cast<long long>(l.Chave)) : Variant(), l.Descr.empty() ? Variant() : Variant(l.Descr),
             l.Vendas, l.Isentas, l.FatorCalculo, l.Credito, l.NCredito, l.Fixo, l.Fator,
             l.Chave ? Variant(l.Identificacao) : Variant()});
    }
    TResultado Rodar(const TParams& extra = {}, const std::string& estabs = "1", const std::string& empresas = "1") {
        return host.Executar(
            nrwteste::Mesclar({{"pDataInicial", "01/11/2025"}, {"pDataFinal", "31/12/2025"}}, extra), empresas, estabs);
    }
    static TLinhas Linhas(const TResultado& r) {
        TLinhas l = nrwteste::BandasImpressas(r, kVariaveis);
        std::erase(l, "9");
        return l;
    }
};

const TLinhas kEstab1 = {
    "13:01/11/2025|30/11/2025|200.000,00|50.000,00||||0,75000000||75,00|25,00",
    "11",
    "10:01/11/2025|30/11/2025|200.000,00|50.000,00|1001|Empilhadeira|100,00|0,75000000|0,02083333|75,00|25,00",
    "13:01/12/2025|31/12/2025|100.000,00|20.000,00||||0,80000000||160,00|40,00",
    "11",
    "10:01/12/2025|31/12/2025|100.000,00|20.000,00|1001|Empilhadeira|100,00|0,80000000|0,02083333|80,00|20,00",
    "10:01/12/2025|31/12/2025|100.000,00|20.000,00|1003|Balança|100,00|0,80000000||80,00|20,00",
};

}  // namespace

// One establishment: no title; each period with the assets under it, which
// keep its dates and sales; the numbers in the provider's display formats, a
// null as nothing; the component left out (the option gives it no credit);
// the company's total over the periods with the run's dates.
TEST_F(PreviaCreditoAtivo, PeriodsWithTheirAssetsAndTheCompanyTotal) {
    TResultado r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    TLinhas esperado = kEstab1;
    esperado.push_back("10:01/11/2025|31/12/2025|300.000,00|70.000,00||*** Total da Empresa||||235,00|65,00");
    EXPECT_EQ(Linhas(r), esperado);
    EXPECT_EQ(r.NumerosDasBandas().front(), 1);
}

// The component prints only where the establishment keeps the CIAP control
// and its option credits components.
TEST_F(PreviaCreditoAtivo, ComponentsByTheCiapOption) {
    struct Caso {
        bool opcao, controla, componentes, impresso;
    };
    for (const Caso c : {Caso{true, true, false, false}, Caso{true, true, true, true}, Caso{true, false, true, false},
                         Caso{false, false, false, false}}) {
        host.Banco().Sql("DELETE FROM OPCAOCIAP");
        if (c.opcao) nrwteste::OpcaoCiap(host.Banco(), 1, c.controla, c.componentes);
        TResultado r = Rodar();
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        const TLinhas l = Linhas(r);
        const bool motor = std::any_of(l.begin(), l.end(), [](const std::string& s) { return s.find("|Motor|") != s.npos; });
        EXPECT_EQ(motor, c.impresso) << c.controla << c.componentes;
        // The component's row is an asset's: the company's sums are the periods'.
        EXPECT_EQ(l.back(), "10:01/11/2025|31/12/2025|300.000,00|70.000,00||*** Total da Empresa||||235,00|65,00");
    }
}

// Several establishments and companies: a title each establishment with a
// preview, one total for the establishments of a company, the sums again
// from zero for the next company; an establishment without a preview prints
// nothing.
TEST_F(PreviaCreditoAtivo, SeveralEstablishmentsAndCompanies) {
    TResultado r = Rodar({}, "1..3", "1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    TLinhas esperado = {"12:Filial: 0001 Estab 1 - LOJA 1"};
    esperado.insert(esperado.end(), kEstab1.begin(), kEstab1.end());
    for (const char* s :
         {"12:Filial: 0002 Estab 2 - LOJA 2", "13:01/12/2025|31/12/2025|50.000,00|0,00||||1,00000000||10,00|0,00", "11",
          "10:01/12/2025|31/12/2025|50.000,00|0,00|2001|Torno|10,00|1,00000000|0,02083333|10,00|0,00",
          "10:01/11/2025|31/12/2025|350.000,00|70.000,00||*** Total da Empresa||||245,00|65,00",
          "12:Filial: 0001 Filial Dois - DOIS", "13:01/12/2025|31/12/2025|1.000,00|100,00||||0,90000000||9,00|1,00",
          "11", "10:01/11/2025|31/12/2025|1.000,00|100,00||*** Total da Empresa||||9,00|1,00"})
        esperado.push_back(s);
    EXPECT_EQ(Linhas(r), esperado);
}

// The periods of the dates given, of the kind asked for.
TEST_F(PreviaCreditoAtivo, PeriodsOfTheDatesAndKindGiven) {
    TResultado r = Rodar({{"pDataInicial", "01/12/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r).front(), kEstab1[3]);
    r = Rodar({{"pPeriodoApuracao", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_TRUE(Linhas(r).empty());
    r = Rodar({{"pPeriodoApuracao", "3"}});
    EXPECT_EQ(Linhas(r).size(), kEstab1.size() + 1);
    r = Rodar({{"pPeriodoApuracao", "3 or 1=1"}});
    ASSERT_TRUE(r.Falhou());
    EXPECT_EQ(r.Erro(), "pPeriodoApuracao inválido: '3 or 1=1' (informe um código numérico)");
}

// The dates are checked in this order, and only when there is an
// establishment to print.
TEST_F(PreviaCreditoAtivo, InvalidDates) {
    const std::vector<std::pair<TParams, std::string>> casos = {
        {{{"pDataInicial", ""}, {"pDataFinal", ""}}, "Data inicial inválida."},
        {{{"pDataFinal", "31/13/2025"}}, "Data final inválida."},
        {{{"pDataInicial", "02/12/2025"}, {"pDataFinal", "01/12/2025"}}, "Data inicial deve ser inferior a data final."},
    };
    for (const auto& [params, erro] : casos) {
        TResultado r = Rodar(params);
        ASSERT_TRUE(r.Falhou()) << erro;
        EXPECT_EQ(r.Erro(), erro);
        EXPECT_TRUE(r.Bandas().empty());
        r = Rodar(params, "99");
        EXPECT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_TRUE(r.Bandas().empty());
    }
    TResultado r = Rodar({{"pDataInicial", "01/12/2025"}, {"pDataFinal", "01/12/2025"}});
    EXPECT_FALSE(r.Falhou()) << r.Erro();
}
