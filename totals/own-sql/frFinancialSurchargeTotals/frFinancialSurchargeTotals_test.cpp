// The exits with a financial surcharge of March 2025 of a small company: the
// SP establishment with postings of several kinds of number and series, one
// without surcharge and one with a negative one; the RS establishment with
// one, and a third establishment without any.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TotaisChaveTeste.h"

using nrwteste::THostTeste;
using nrwteste::TParams;
using nrwteste::TResultado;

namespace {

using TLinhas = std::vector<std::string>;

struct TSaida {
    int Estab;
    long long Chave;
    std::string Data;
    rtl::Variant Numero, NumeroFinal;
    std::string Serie, SubSerie;
    double Contabil, Acrescimo;
    int Pessoa = 2;
    int Empresa = 1;
};

class AcrescimoFinanceiro : public ::testing::Test {
protected:
    THostTeste host{"frFinancialSurchargeTotals"};

    void SetUp() override {
        auto& b = host.Banco();
        nrwteste::Cadastro(b);
        b.Estab(1, 3, "Depósito", "SP");
        Saida({1, 30, "2025-03-20", 4521, 4521, "1", "", 1500, 45.5});
        Saida({1, 12, "2025-03-10", 7, 19, "D", "A", 250.25, 2.5, 1});
        Saida({1, 20, "2025-03-15", 88, rtl::Variant(), "1", " ", 1000, 0});
        Saida({1, 21, "2025-03-16", 89, 89, "1", "", 1000, -5});
        Saida({1, 22, "2025-04-02", 90, 90, "1", "", 1000, 10});
        Saida({2, 40, "2025-03-11", 1234567, 1234567, "2", "", 12345.67, 1234.57});
    }
    void Saida(const TSaida& s) {
        host.Banco().Sql(
            "INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOPESSOA, DATALCTOFIS, NUMERONF, "
            "NUMERONFFINAL, ESPECIENF, SERIENF, SUBSERIENF, CDMODELO, VALORCONTABIL, ACRESCIMOFINANCEIRO) VALUES "
            "(:c, :e, :k, :p, :d, :n, :nf, 'NFE', :s, :ss, '55', :v, :a)",
            {s.Empresa, s.Estab, s.Chave, s.Pessoa, s.Data, s.Numero, s.NumeroFinal, s.Serie, s.SubSerie, s.Contabil,
             s.Acrescimo});
    }
    TResultado Rodar(const std::string& estabs, const TParams& extra = {}, const std::string& empresas = "1") {
        return host.Executar(
            nrwteste::Mesclar({{"pDataInicial", "01/03/2025"}, {"pDataFinal", "31/03/2025"}}, extra), empresas,
            estabs);
    }
};

// "9:" a posting, "10:" an establishment's total, "11:" a caption or a blank line.
TLinhas Impressas(const TResultado& r) {
    TLinhas out;
    for (const auto* b : r.Bandas()) {
        if (b->banda == 9)
            out.push_back("9:" + b->Var("RNrLcto") + "|" + b->Var("RNumeroNF") + "|" + b->Var("RNumeroNFFinal") + "|" +
                          b->Var("REspecie") + "|" + b->Var("RSerie") + "|" + b->Var("RDataSaida") + "|" +
                          b->Var("RCliente") + "|" + b->Var("RValorContabil") + "|" + b->Var("RAcresFinanceiro"));
        else if (b->banda == 10)
            out.push_back("10:" + b->Var("RValorContabil") + "|" + b->Var("RAcresFinanceiro"));
        else if (b->banda == 11)
            out.push_back("11:" + b->Var("RTexto"));
    }
    return out;
}

}  // namespace

// One establishment: its postings with a surcharge by key, numbers of six
// digits, the sub-series after the series, and the totals.
TEST_F(AcrescimoFinanceiro, PostingsOfOneEstablishmentWithTheirTotals) {
    TResultado r = Rodar("1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Impressas(r),
              (TLinhas{"9:12|000007|000019|NFE|D/A|10/03/2025|1  Fornecedor Paulista|250,25|2,50",
                       "9:30|004521|004521|NFE|1|20/03/2025|2  Cliente Carioca|1.500,00|45,50",
                       "10:1.750,25|48,00", "11:"}));
    const auto bandas = r.Bandas();
    ASSERT_FALSE(bandas.empty());
    EXPECT_EQ(bandas[0]->banda, 1);
    EXPECT_EQ(bandas[0]->Var("cabEstab"), "Estabelecimento: 0001 - Matriz");
}

// Several establishments (a list, an interval, none or 0): each one with
// postings under its caption; one without prints nothing.
TEST_F(AcrescimoFinanceiro, SeveralEstablishmentsUnderTheirCaptions) {
    for (const char* estabs : {"1..3", "1;2;3", ""}) {
        SCOPED_TRACE(estabs);
        TResultado r = Rodar(estabs);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Impressas(r),
                  (TLinhas{"11:Filial: MTZ", "11:",
                           "9:12|000007|000019|NFE|D/A|10/03/2025|1  Fornecedor Paulista|250,25|2,50",
                           "9:30|004521|004521|NFE|1|20/03/2025|2  Cliente Carioca|1.500,00|45,50",
                           "10:1.750,25|48,00", "11:", "11:Filial: SUL", "11:",
                           "9:40|1234567|1234567|NFE|2|11/03/2025|2  Cliente Carioca|12.345,67|1.234,57",
                           "10:12.345,67|1.234,57", "11:"}));
    }
}

// A second company starts a page of its own, under its own page header.
TEST_F(AcrescimoFinanceiro, EachCompanyOnPagesOfItsOwn) {
    host.Banco().Empresa(2, "Empresa Dois");
    host.Banco().Estab(2, 1, "Sede", "SC", 2, "98.765.432/0001-10");
    Saida({1, 60, "2025-03-12", 5, 5, "1", "", 300, 3, 2, 2});
    TResultado r = Rodar("", {}, "1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    TLinhas paginas;
    for (const auto* b : r.Bandas())
        if (b->banda == 1 || b->banda == 10)
            paginas.push_back(std::to_string(b->pagina) + " " +
                              (b->banda == 1 ? b->Var("cabEmpresa") + " " + b->Var("cabInscricao")
                                             : b->Var("RValorContabil") + "|" + b->Var("RAcresFinanceiro")));
    EXPECT_EQ(paginas, (TLinhas{"1 Empresa Um CNPJ: 12.345.678/0001-90", "1 1.750,25|48,00", "1 12.345,67|1.234,57",
                                "2 Empresa Dois CNPJ: 98.765.432/0001-10", "2 300,00|3,00"}));
}

// A document number with letters is padded as text, never converted.
TEST_F(AcrescimoFinanceiro, NumbersWithLettersArePaddedAsText) {
    if (nrwteste::TBancoTemporario::Firebird()) GTEST_SKIP() << "numbers are integers on Firebird";
    Saida({1, 50, "2025-03-25", "A12", "B-7", "1", "", 100, 1});
    TResultado r = Rodar("1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const TLinhas l = Impressas(r);
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[2], "9:50|000A12|000B-7|NFE|1|25/03/2025|2  Cliente Carioca|100,00|1,00");
}

TEST_F(AcrescimoFinanceiro, DatesOutOfOrder) {
    TResultado r = Rodar("1", {{"pDataFinal", "28/02/2025"}});
    ASSERT_TRUE(r.Falhou());
    EXPECT_EQ(r.Erro(), "A data inicial deve ser inferior a data final.");
    EXPECT_TRUE(r.Bandas().empty());
}
