// The providers of the totals by person, the billing from the exits and the
// purchases from the entries: the same rule on either side, each with the
// selection it is asked for.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DateUtils.h"
#include "Nutildb.h"
#include "Nutilform.h"
#include "Schema.h"
#include "SysUtils.h"
#include "TnDMPowerParam.h"
#include "testing/BancoTemporario.h"

namespace {

using L = std::vector<std::string>;

// Company 1, establishments 1 and 2, March 2025, on both sides: persons 3
// and 5 in establishment 1 (5 twice, one with an IPI row beside its ICMS
// row), 7 in establishment 2, 9 with a service; a cancelled document, one of
// April, one of company 2 and one without a person that do not count.
class PorPessoa : public ::testing::TestWithParam<const char*> {
public:
    nrwteste::TBancoTemporario banco{Schema::Ddl()};

    void SetUp() override {
        // chave, estab, pessoa, date, value, cancelled, with an IPI row; the
        // last two of April and of company 2.
        struct TDoc {
            int empresa, estab, chave, pessoa;
            const char* data;
            double valor;
            int cancelada;
            bool ipi;
            int tipo = 1;
        };
        for (const std::string es : {"SAI", "ENT"}) {
            const double f = es == "SAI" ? 1 : 10;
            for (const TDoc& d : {TDoc{1, 1, 1, 3, "2025-03-05", 100 * f, 0, false},
                                  TDoc{1, 1, 2, 5, "2025-03-10", 40 * f, 0, true},
                                  TDoc{1, 1, 3, 5, "2025-03-31", 2 * f, 0, false},
                                  TDoc{1, 2, 4, 7, "2025-03-15", 300 * f, 0, false},
                                  TDoc{1, 1, 5, 3, "2025-03-20", 999, 1, false},
                                  TDoc{1, 1, 6, 3, "2025-04-01", 999, 0, false},
                                  TDoc{2, 1, 7, 3, "2025-03-12", 999, 0, false},
                                  // Services (ISS rows only) count; a document
                                  // without a person makes no row.
                                  TDoc{1, 1, 8, 9, "2025-03-08", 50 * f, 0, false, 2},
                                  TDoc{1, 1, 9, 0, "2025-03-09", 9999, 0, false}}) {
                const rtl::Variant pessoa = d.pessoa ? rtl::Variant(d.pessoa) : rtl::Variant();
                const rtl::TVariantArray v = {d.empresa, d.estab, d.chave, pessoa, d.data, d.cancelada, d.valor};
                banco.Sql("INSERT INTO LCTOFIS" + es + " (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + es +
                              ", CODIGOPESSOA, DATALCTOFIS, CANCELADA, VALORCONTABIL) VALUES (:e, :s, :c, :p, :d, :x, :v)",
                          v);
                for (int tipo : d.ipi ? std::vector<int>{1, 10} : std::vector<int>{d.tipo}) Linha(es, d, tipo);
            }
        }
    }

    template <class TDoc>
    void Linha(const std::string& es, const TDoc& d, int tipo) {
        banco.Sql("INSERT INTO LCTOFIS" + es + "CFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + es +
                      ", CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO) "
                      "VALUES (:e, :s, :c, :f, :t, 0, :d, :v)",
                  {d.empresa, d.estab, d.chave, tipo == 2 ? 5933 : 5102, tipo, d.data, d.valor});
    }

    // The rows "person value" of one run.
    L Rodar(const std::string& estab) {
        const std::string classe = GetParam();
        auto dp = Nutilform::CriarDMNovoComo<TnDMPowerParam>(classe);
        auto& p = *dp->Params();
        p.Param("pCodigoEmpresa")->SetValue("1");
        p.Param("pCodigoEstab")->SetValue(estab);
        p.Param("pDataInicial")->SetAsDate(rtl::EncodeDate(2025, 3, 1));
        p.Param("pDataFinal")->SetAsDate(rtl::EncodeDate(2025, 3, 31));
        dp->Executar();
        TnClientDataSet* t =
            Nutildb::CDS(dp->FindComponent(classe == "TnFisDPGerarCompraPessoa" ? "cdsCompra" : "cdsFaturamento"));
        L out;
        for (t->First(); !t->Eof(); t->Next())
            out.push_back(t->FieldByName("CodigoPessoa")->AsString() + " " +
                          rtl::FormatFloat("0.00", t->FieldByName("ValorFat")->AsFloat()));
        return out;
    }
};

// One row a person, each document once, of the period's documents not
// cancelled, of the establishments asked (all when none); the purchases
// read the entries (ten times the exits here).
TEST_P(PorPessoa, EachPersonsTotalOfItsSide) {
    const bool compra = std::string(GetParam()) == "TnFisDPGerarCompraPessoa";
    EXPECT_EQ(Rodar(""), compra ? (L{"3 1000,00", "5 420,00", "7 3000,00", "9 500,00"})
                                : (L{"3 100,00", "5 42,00", "7 300,00", "9 50,00"}));
    EXPECT_EQ(Rodar("2"), compra ? L{"7 3000,00"} : L{"7 300,00"});
    EXPECT_EQ(Rodar("1"), compra ? (L{"3 1000,00", "5 420,00", "9 500,00"}) : (L{"3 100,00", "5 42,00", "9 50,00"}));
}

INSTANTIATE_TEST_SUITE_P(Lados, PorPessoa,
                         ::testing::Values("TnFisDPGerarFaturamentoPessoa", "TnFisDPGerarCompraPessoa"));

// The purchases' kind is taken and kept; the billing's own selections are
// not among the purchases' parameters.
TEST(PorPessoaParametros, ThePurchasesTakeTheirKind) {
    auto dp = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPGerarCompraPessoa");
    EXPECT_NE(dp->Params()->FindParam("pTipoCompra"), nullptr);
    EXPECT_EQ(dp->Params()->FindParam("pCFOP"), nullptr);
}

}  // namespace
