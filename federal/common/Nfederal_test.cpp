#include "Nfederal.h"

#include <gtest/gtest.h>

#include "DateUtils.h"
#include "Exception.h"
#include "Nutilform.h"
#include "Nutillalur_u.h"
#include "TnPeriodoApurado.h"

using rtl::EncodeDate;

namespace {

struct TPeriodo {
    int DiaInicio, DiaFim;
    const char* Esperado;
};

// March 2025 cut as the providers cut it; the first rule that matches holds
// (1 to 15 is a fortnight, not a ten-day period).
const TPeriodo kPeriodos[] = {
    {16, 31, "2ª Qui. Mar2025"}, {1, 31, "Mar2025"},       {1, 15, "1ª Qui. Mar2025"},
    {1, 10, "1º Dec. Mar2025"},  {11, 20, "2º Dec. Mar2025"}, {21, 31, "3º Dec. Mar2025"},
};

TEST(Nfederal, DescrPeriodo) {
    for (const TPeriodo& p : kPeriodos)
        EXPECT_EQ(Nfederal::DescrPeriodo(EncodeDate(2025, 3, p.DiaInicio), EncodeDate(2025, 3, p.DiaFim)), p.Esperado)
            << p.DiaInicio << " a " << p.DiaFim;
    // The end's time of day (the month's last moment) does not matter.
    EXPECT_EQ(Nfederal::DescrPeriodo(EncodeDate(2025, 3, 16), rtl::EndOfTheMonth(EncodeDate(2025, 3, 1))),
              "2ª Qui. Mar2025");
}

TEST(Nfederal, NomeColunaMesDeCadaMes) {
    const char* kColunas[] = {"Jan2023", "Fev2023", "Mar2023", "Abr2023", "Mai2023", "Jun2023",
                              "Jul2023", "Ago2023", "Set2023", "Out2023", "Nov2023", "Dez2023"};
    for (int mes = 1; mes <= 12; ++mes)
        EXPECT_EQ(Nfederal::NomeColunaMes(EncodeDate(2023, mes, mes == 2 ? 28 : 30)), kColunas[mes - 1]);
    for (int dia : {1, 17, 30}) EXPECT_EQ(Nfederal::NomeColunaMes(EncodeDate(2023, 9, dia)), "Set2023");
    EXPECT_EQ(Nfederal::NomeMes(3), "Março");
    EXPECT_EQ(Nfederal::NomeMes(12), "Dezembro");
    EXPECT_THROW(Nfederal::AbreviaturaMes(13), rtl::Exception);
    EXPECT_THROW(Nfederal::NomeMes(0), rtl::Exception);
}

// The closing map's month column and the LALUR statement's are one name,
// whatever the day and time of the month.
TEST(Nfederal, NomeColunaMesIgualAoDoLALUR) {
    for (int ano : {2024, 2025})
        for (int mes = 1; mes <= 12; ++mes)
            for (rtl::TDateTime d : {EncodeDate(ano, mes, 1), rtl::EndOfTheMonth(EncodeDate(ano, mes, 1))})
                EXPECT_EQ(Nfederal::NomeColunaMes(d), Nutillalur_u::NomeMesField(d)) << ano << "/" << mes;
}

// A run's months: from the month of the start to that of the end, across a
// year end, each from its first day to its last moment.
TEST(Nfederal, CriarPeriodosDoIntervalo) {
    auto ds = Nfederal::CriarPeriodos(EncodeDate(2023, 11, 15), EncodeDate(2024, 2, 10));
    std::vector<std::string> v;
    for (ds->First(); !ds->Eof(); ds->Next())
        v.push_back(rtl::FormatDateTime("dd/mm/yyyy", ds->FieldByName("DATAINICIAL")->AsDateTime()) + "-" +
                    rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", ds->FieldByName("DATAFINAL")->AsDateTime()));
    EXPECT_EQ(v, (std::vector<std::string>{"01/11/2023-30/11/2023 23:59:59", "01/12/2023-31/12/2023 23:59:59",
                                           "01/01/2024-31/01/2024 23:59:59", "01/02/2024-29/02/2024 23:59:59"}));
}

// A provider that counts how often it is made; a run leaves one row with
// the establishment it was given.
class TnFisDPTesteFederal : public TnDMPowerParam {
public:
    explicit TnFisDPTesteFederal(rtl::TComponent* owner) : TnDMPowerParam(owner) {
        ++criados;
        FDados = new TnClientDataSet(this);
        FDados->SetName("cdsDados");
        FDados->FieldDefs().Add("CODIGOESTAB", TFieldType::ftInteger);
        FDados->CreateDataSet();
    }
    void Executar() override {
        FDados->EmptyDataSet();
        FDados->AppendRecord({rtl::Variant(ParamCodigo("pCodigoEstab", false))});
    }
    static inline int criados = 0;

private:
    TnClientDataSet* FDados;
};

}  // namespace

NRW_REGISTRAR_MODULO(TnFisDPTesteFederal)

TEST(Nfederal, ProvedorCriadoUmaVezParaAsExecucoes) {
    TnFisDPTesteFederal::criados = 0;
    Nfederal::TnProvedor provedor("tnfisdptestefederal");
    EXPECT_EQ(TnFisDPTesteFederal::criados, 0);  // nothing made before it is used
    EXPECT_FALSE(provedor.Criado());
    std::vector<int> estabs;
    for (int estab : {3, 7}) {
        provedor.Param("pCodigoEstab").SetAsInteger(estab);
        provedor.Executar();
        estabs.push_back(provedor.Tabela("CDSDADOS").FieldByName("CODIGOESTAB")->AsInteger());
    }
    EXPECT_EQ(estabs, (std::vector<int>{3, 7}));
    EXPECT_EQ(TnFisDPTesteFederal::criados, 1);
    EXPECT_TRUE(provedor.Criado());
    EXPECT_EQ(&provedor.Obter(), &provedor.Obter());
    try {
        provedor.Tabela("cdsTotais");
        FAIL() << "a table the provider lacks";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "TnFisDPTesteFederal: componente 'cdsTotais' não existe");
    }
}
