#include "Nutilspedfiscal_u.h"

#include <gtest/gtest.h>

#include <string>

#include "Schema.h"
#include "testing/BancoTemporario.h"

// Each establishment answers for its own row, whatever the shared object
// answered before: two establishments of one company on opposite options,
// the same establishment code in another company, a row at 0 or empty and
// none at all.
TEST(ControleSPEDFis, EachEstablishmentAnswersForItsOwnOption) {
    nrwteste::TBancoTemporario banco{
        Schema::Ddl() +
        "INSERT INTO OPCAOSPEDFISCAL (CODIGOEMPRESA, CODIGOESTAB, OPTANTESPED) VALUES"
        " (1, 1, 1), (1, 2, 0), (1, 3, NULL), (2, 1, 0), (2, 2, 1);"
        "INSERT INTO OPCAOSPEDFISCAL (CODIGOEMPRESA, CODIGOESTAB) VALUES (1, 5);"};
    struct Caso {
        int empresa, estab;
        bool optante;
    };
    const Caso casos[] = {
        {1, 1, true},   // keeps the file
        {1, 4, false},  // no row, right after one that keeps it
        {1, 1, true},
        {1, 2, false},  // 0: the company's other establishment does not
        {1, 3, false},  // empty
        {1, 5, false},  // the column's default
        {2, 1, false},  // the same establishment code in another company
        {2, 2, true},
        {3, 1, false},  // a company without rows
    };
    auto* sped = Nutilspedfiscal_u::ControleSPEDFis();
    ASSERT_EQ(sped, Nutilspedfiscal_u::ControleSPEDFis());
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.empresa) + "/" + std::to_string(c.estab));
        sped->SetCodigoEmpresa(c.empresa);
        sped->SetCodigoEstab(c.estab);
        EXPECT_EQ(sped->GetEhOpetanteSPED(), c.optante);
    }
}
