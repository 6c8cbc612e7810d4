#include "TnPeriodoApurado.h"

#include <gtest/gtest.h>

#include "DateUtils.h"
#include "Schema.h"
#include "testing/BancoTemporario.h"

using rtl::EncodeDate;

namespace {

// Company 4: presumed profit (31) in January, its PIS/COFINS (39) to June
// and its IRPJ/CSLL (40) by quarter to September; an IPI period (10) in
// December; company 5 a presumed-profit period in November.
class PeriodoApurado : public ::testing::Test {
protected:
    nrwteste::TBancoTemporario banco{
        Schema::Ddl() +
        "INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) VALUES "
        "(4, 1, 31, '2025-01-01', '2025-01-31'), (4, 1, 39, '2025-06-01', '2025-06-30'), "
        "(4, 1, 40, '2025-07-01', '2025-09-30'), (4, 1, 10, '2025-12-01', '2025-12-31'), "
        "(5, 1, 31, '2025-11-01', '2025-11-30');"};

    static std::vector<std::string> Inicios(TnClientDataSet& ds) {
        std::vector<std::string> v;
        for (ds.First(); !ds.Eof(); ds.Next())
            v.push_back(rtl::FormatDateTime("mm", ds.FieldByName("DATAINICIAL")->AsDateTime()));
        return v;
    }
};

// The types given, of the company, whose start lies in the range; MAIOR_DATA
// the last end among them, even past the range's end.
TEST_F(PeriodoApurado, TiposDadosComAMaiorDataFinal) {
    struct Caso {
        std::vector<int> tipos;
        int ateMes;
        std::vector<std::string> inicios;
        const char* maior;
    };
    const Caso casos[] = {
        {{31, 39, 40}, 12, {"01", "06", "07"}, "30/09/2025"},
        {{31, 39, 40}, 7, {"01", "06", "07"}, "30/09/2025"},
        {{31, 39, 40}, 6, {"01", "06"}, "30/06/2025"},
        {{31}, 12, {"01"}, "31/01/2025"},
        {{10}, 12, {"12"}, "31/12/2025"},
        {{32}, 12, {}, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ateMes);
        auto ds = Nfederal::BuscarPeriodoApurado(4, EncodeDate(2025, 1, 1),
                                                 rtl::EndOfTheMonth(EncodeDate(2025, c.ateMes, 1)), c.tipos);
        EXPECT_EQ(Inicios(*ds), c.inicios);
        if (c.inicios.empty()) continue;
        ds->First();
        EXPECT_EQ(rtl::DateToStr(ds->FieldByName("MAIOR_DATA")->AsDateTime()), c.maior);
    }
    EXPECT_THROW(Nfederal::BuscarPeriodoApurado(4, EncodeDate(2025, 1, 1), EncodeDate(2025, 12, 31), std::vector<int>{}),
                 rtl::Exception);
}

}  // namespace
