// What the listings' tests do not reach of the break engine: a break that
// prints its own header, the level outside the events, and breaks that would
// look ahead on two datasets.
#include "TnQuebra.h"

#include <gtest/gtest.h>

#include "Exception.h"
#include "TnClientDataSet.h"

TEST(TnQuebra, APrintProcedureTakesTheHeadersPlaceAndLevelsHoldOnlyInEvents) {
    TnClientDataSet ds;
    ds.Carregar({{"A", TFieldType::ftInteger}, {"V", TFieldType::ftFloat}}, {{1, 10.0}, {1, 5.0}, {2, 7.0}});
    TnQuebra q;
    std::vector<std::string> eventos;
    q.OnImprimirCabecalho = {nullptr, [&](const std::string& t) { eventos.push_back("cabecalho " + t); }};
    q.OnImprimirTotal = {nullptr, [&](const std::string& l, bool fim, const TnDoubleArray& t) {
                             eventos.push_back(l + " " + std::to_string(static_cast<int>(t[0])) + (fim ? " fim" : ""));
                         }};
    q.AddTotalizador(ds.FieldByName("V"));
    auto imprime = [&] {
        eventos.push_back("imprime " + ds.FieldByName("A")->AsString() + " nível " + std::to_string(q.Nivel()));
    };
    q.AddQuebra("A", ds.FieldByName("A"), [] { return std::string("descrição"); }, imprime);
    q.SetFieldQuebraPagina(ds.FieldByName("A"));
    for (ds.First(); !ds.Eof(); ds.Next()) {
        q.IniciarBloco();
        q.FinalizarBloco();
    }
    EXPECT_EQ(eventos, (std::vector<std::string>{"imprime 1 nível 0", "A 15 fim", "imprime 2 nível 0", "A 7 fim"}));
    EXPECT_EQ(q.Nivel(), -1);

    TnClientDataSet outro;
    outro.Carregar({{"B", TFieldType::ftInteger}}, {{1}});
    EXPECT_THROW(q.AddQuebra("B", outro.FieldByName("B")), rtl::Exception);
}
