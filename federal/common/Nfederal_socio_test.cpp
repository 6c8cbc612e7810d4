#include <gtest/gtest.h>

#include "DateUtils.h"
#include "Nfederal.h"
#include "Schema.h"
#include "testing/BancoTemporario.h"

using rtl::EncodeDate;

namespace {

// Company 1 names partner 2, whose partnership ran from 2015 to the end of
// 2019; company 2 names partner 1, a partner still; company 3 names no one.
class SocioResponsavel : public ::testing::Test {
protected:
    nrwteste::TBancoTemporario banco{
        Schema::Ddl() +
        "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Um'), (2, 'Dois'), (3, 'Tres');"
        "INSERT INTO SOCIO (CODIGOEMPRESA, CODIGOSOCIO, NOMESOCIO, DESCRCARGO, TIPOINSCR, INSCRFEDERAL, DATAINICIOSOCIO, "
        "DATAFIMSOCIO) VALUES (1, 1, 'Ana Atual', 'Sócia', 1, '111', '2020-01-01', NULL),"
        " (1, 2, 'Bruno Antigo', 'Sócio gerente', 1, '222', '2015-01-01', '2019-12-31'),"
        " (2, 1, 'Carla Corrente', 'Administradora', 2, '333', '2018-06-01', NULL),"
        " (3, 1, 'Davi Sem Cargo', NULL, 1, '444', '2018-01-01', NULL);"
        "INSERT INTO CFGEMPRESAORN (CODIGOEMPRESA, SOCIORESPCNPJ, USALINHAASSINATURA) VALUES (1, 2, '1'), (2, 1, '0'),"
        " (3, NULL, '1');"};
};

struct TCaso {
    int empresa;
    rtl::TDateTime data;
    const char* nome;  // nullptr: none found
    const char* cargo = nullptr;
    const char* inscr = nullptr;
    int tipoInscr = 0;
    const char* linha = nullptr;
};

TEST_F(SocioResponsavel, ThePartnerWhosePartnershipCoversTheDate) {
    const TCaso casos[] = {
        // The open partnership runs on, to any later date.
        {2, EncodeDate(2025, 12, 31), "Carla Corrente", "Administradora", "333", 2, "0"},
        {2, EncodeDate(2018, 6, 1), "Carla Corrente", "Administradora", "333", 2, "0"},
        {2, EncodeDate(2018, 5, 31), nullptr},
        // The ended one covers its own days only, the last included (the
        // time of day does not matter); the other partner is not named.
        {1, EncodeDate(2019, 12, 31) + 0.75, "Bruno Antigo", "Sócio gerente", "222", 1, "1"},
        {1, EncodeDate(2020, 1, 1), nullptr},
        {1, EncodeDate(2025, 12, 31), nullptr},
        // No partner named.
        {3, EncodeDate(2025, 12, 31), nullptr},
        {4, EncodeDate(2025, 12, 31), nullptr},
    };
    for (const TCaso& c : casos) {
        auto ds = Nfederal::ConsultarSocioResponsavel(c.empresa, c.data);
        SCOPED_TRACE(std::to_string(c.empresa) + " " + rtl::DateToStr(c.data));
        if (!c.nome) {
            EXPECT_TRUE(ds->IsEmpty());
            continue;
        }
        ASSERT_EQ(ds->RecordCount(), 1);
        EXPECT_EQ(ds->FieldByName("NOMESOCIO")->AsString(), c.nome);
        EXPECT_EQ(ds->FieldByName("DESCRCARGO")->AsString(), c.cargo);
        EXPECT_EQ(ds->FieldByName("INSCRFEDERAL")->AsString(), c.inscr);
        EXPECT_EQ(ds->FieldByName("TIPOINSCR")->AsInteger(), c.tipoInscr);
        EXPECT_EQ(ds->FieldByName("USALINHAASSINATURA")->AsString(), c.linha);
    }
}

// Without a date the named partner is found whatever the partnership's
// dates; a company naming no one finds none.
TEST_F(SocioResponsavel, ThePartnerNamedWithoutADate) {
    const std::pair<int, const char*> casos[] = {{1, "222"}, {2, "333"}, {3, nullptr}, {4, nullptr}};
    for (const auto& [empresa, inscr] : casos) {
        SCOPED_TRACE(empresa);
        auto ds = Nfederal::ConsultarSocioResponsavel(empresa);
        if (!inscr) {
            EXPECT_TRUE(ds->IsEmpty());
            continue;
        }
        ASSERT_EQ(ds->RecordCount(), 1);
        EXPECT_EQ(ds->FieldByName("INSCRFEDERAL")->AsString(), inscr);
    }
}

}  // namespace

namespace {

// Without a date, the partner named responsible, his partnership ended or not.
TEST_F(SocioResponsavel, ThePartnerNamedWhateverTheDates) {
    const struct {
        int empresa;
        const char* inscr;  // nullptr: none found
    } casos[] = {{1, "222"}, {2, "333"}, {3, nullptr}, {4, nullptr}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.empresa);
        auto ds = Nfederal::ConsultarSocioResponsavel(c.empresa);
        if (!c.inscr) {
            EXPECT_TRUE(ds->IsEmpty());
            continue;
        }
        ASSERT_EQ(ds->RecordCount(), 1);
        EXPECT_EQ(ds->FieldByName("INSCRFEDERAL")->AsString(), c.inscr);
    }
}

}  // namespace
