#include "TnClientDataSet.h"

#include <gtest/gtest.h>

#include "Exception.h"

using rtl::Variant;

namespace {
void Estrutura(TnClientDataSet& ds) {
    ds.FieldDefs().Add("Codigo", TFieldType::ftInteger);
    ds.FieldDefs().Add("Nome", TFieldType::ftString, 40);
    ds.FieldDefs().Add("Valor", TFieldType::ftCurrency);
    ds.FieldDefs().Add("Data", TFieldType::ftDate);
    ds.CreateDataSet();
}
}  // namespace

TEST(TnClientDataSet, WalkKeepsTheLastRowCurrentAfterTheEnd) {
    TnClientDataSet ds;
    Estrutura(ds);
    EXPECT_TRUE(ds.IsEmpty());
    EXPECT_TRUE(ds.Eof());
    ds.AppendRecord({1, "um", 1.23456, Variant::FromDate(rtl::EncodeDate(2020, 1, 31))});
    ds.AppendRecord({2, "dois", Variant(), Variant()});
    EXPECT_EQ(ds.RecordCount(), 2);
    ds.First();
    EXPECT_TRUE(ds.Bof());
    EXPECT_EQ(ds.FieldByName("CODIGO")->AsInteger(), 1);
    EXPECT_EQ(ds.FieldByName("valor")->AsFloat(), 1.2346);  // currency keeps four decimals
    EXPECT_EQ(ds.FieldByName("Data")->AsString(), "31/01/2020");
    ds.Next();
    ds.Next();
    EXPECT_TRUE(ds.Eof());
    EXPECT_EQ(ds.FieldByName("Nome")->AsString(), "dois");
    EXPECT_EQ(ds.RecNo(), 2);
    // Null reads as zero or empty.
    EXPECT_TRUE(ds.FieldByName("Valor")->IsNull());
    EXPECT_EQ(ds.FieldByName("Valor")->AsFloat(), 0.0);
    EXPECT_EQ(ds.FieldByName("Data")->AsString(), "");
}

TEST(TnClientDataSet, EditsPostAndNavigationPostsPendingEdit) {
    TnClientDataSet ds;
    Estrutura(ds);
    ds.AppendRecord({1, "um", 1, Variant()});
    ds.AppendRecord({2, "dois", 2, Variant()});
    ds.First();
    ds.Edit();
    ds.FieldByName("Nome")->SetAsString("UM");
    ds.Next();  // posts
    ds.First();
    EXPECT_EQ(ds.FieldByName("Nome")->AsString(), "UM");
    ds.Append();
    ds.FieldByName("Codigo")->SetAsString("3");
    ds.Post();
    EXPECT_EQ(ds.RecordCount(), 3);
    EXPECT_EQ(ds.FieldByName("Codigo")->AsInteger(), 3);
    ds.First();
    ds.Delete();
    EXPECT_EQ(ds.FieldByName("Codigo")->AsInteger(), 2);
    EXPECT_EQ(ds.RecordCount(), 2);
    ds.EmptyDataSet();
    EXPECT_TRUE(ds.IsEmpty());
}

TEST(TnClientDataSet, MissingFieldAndWritesOutsideEditRaise) {
    TnClientDataSet ds;
    ds.SetName("cdsDados");
    Estrutura(ds);
    ds.AppendRecord({1, "um", 1, Variant()});
    try {
        ds.FieldByName("Inexistente");
        FAIL();
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "cdsDados: campo 'Inexistente' não encontrado");
    }
    EXPECT_THROW(ds.FieldByName("Nome")->SetAsString("x"), rtl::Exception);
}
