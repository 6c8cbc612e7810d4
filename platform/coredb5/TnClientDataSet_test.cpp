/*
 * Checks a table with a cursor, index, filter, range and master link by running it on small sets
 * of rows and comparing what a walk reads with lists worked out from those rows. Helpers build the
 * tables; the tests edit them, then read them from First to Eof, so most checks see index and
 * filter working together. Later tests feed the same rows to a table in memory and to one listed
 * from an SQLite file and take the one in memory as the reference. Counters inside the listing
 * functions show how many rows were read and how often. Each test builds its own tables.
 */
#include "TnClientDataSet.h"

#include <gtest/gtest.h>

#include "Exception.h"
#include "Nutildb.h"
#include "TnFDTableSQLite.h"
#include "testing/BancoTemporario.h"
#include "testing/CaminhoTemporario.h"
#include <algorithm>
#include <filesystem>
#include <functional>
#include <tuple>

using rtl::Variant;

namespace {
// CreateDataSet comes last because it builds the table from the definitions added before it. The
// table is then open and without rows, which is why Eof is true before any row is added.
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
    // Field names are found whatever their case: CODIGO and valor reach the fields defined as
    // Codigo and Valor.
    EXPECT_EQ(ds.FieldByName("CODIGO")->AsInteger(), 1);
    EXPECT_EQ(ds.FieldByName("valor")->AsFloat(), 1.2346);  // currency keeps four decimals
    EXPECT_EQ(ds.FieldByName("Data")->AsString(), "31/01/2020");
    // From row 1 the first Next reaches row 2. The second finds no further row, so it sets Eof and
    // leaves the cursor on row 2; code that reads a field after a loop over the rows sees the last
    // row.
    ds.Next();
    ds.Next();
    EXPECT_TRUE(ds.Eof());
    EXPECT_EQ(ds.FieldByName("Nome")->AsString(), "dois");
    EXPECT_EQ(ds.RecNo(), 2);
    // Null reads as zero or empty.
    EXPECT_TRUE(ds.FieldByName("Valor")->IsNull());
    // AsFloat gives 0.0 both for a Null and for a real zero, so only IsNull tells them apart.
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
    // No Post is called: moving off a row in edit posts it, so the new Nome must be there when
    // First comes back to the row.
    ds.Next();  // posts
    ds.First();
    EXPECT_EQ(ds.FieldByName("Nome")->AsString(), "UM");
    ds.Append();
    ds.FieldByName("Codigo")->SetAsString("3");
    ds.Post();
    EXPECT_EQ(ds.RecordCount(), 3);
    EXPECT_EQ(ds.FieldByName("Codigo")->AsInteger(), 3);
    ds.First();
    // Row 1 goes and the cursor takes the row after it, code 2, not the row 3 added last.
    ds.Delete();
    EXPECT_EQ(ds.FieldByName("Codigo")->AsInteger(), 2);
    EXPECT_EQ(ds.RecordCount(), 2);
    ds.EmptyDataSet();
    EXPECT_TRUE(ds.IsEmpty());
}

TEST(TnClientDataSet, MissingFieldAndWritesOutsideEditRaise) {
    TnClientDataSet ds;
    // The table's name opens its error messages, so it is set before the message is compared.
    ds.SetName("cdsDados");
    Estrutura(ds);
    ds.AppendRecord({1, "um", 1, Variant()});
    try {
        ds.FieldByName("Inexistente");
        FAIL();
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "cdsDados: campo 'Inexistente' não encontrado");
    }
    // AppendRecord has already posted its row, so the table is not in edit here and a write
    // through the field must raise and not change the row.
    EXPECT_THROW(ds.FieldByName("Nome")->SetAsString("x"), rtl::Exception);
}

namespace {
// Postings of three people; rows are added in this order.
std::unique_ptr<TnClientDataSet> Lancamentos() {
    // The rows cover awkward comparisons: two names that differ only in case, a zero and a Null in
    // Valor, Null references, a field whose own name holds a dot, and CFOP values shared by
    // several people. Many expected lists further down follow from the order of the AppendRecord
    // calls, so adding or moving a row changes them.
    auto ds = std::make_unique<TnClientDataSet>();
    ds->SetName("cdsLctos");
    ds->FieldDefs().Add("Pessoa", TFieldType::ftInteger);
    ds->FieldDefs().Add("Nome", TFieldType::ftString, 30);
    ds->FieldDefs().Add("CFOP", TFieldType::ftInteger);
    ds->FieldDefs().Add("Valor", TFieldType::ftFloat);
    ds->FieldDefs().Add("Data", TFieldType::ftDate);
    ds->FieldDefs().Add("Ref.Externa", TFieldType::ftString, 10);
    ds->CreateDataSet();
    auto d = [](int dia) { return Variant::FromDate(rtl::EncodeDate(2020, 1, dia)); };
    ds->AppendRecord({3, "Cia Sul", 5102, 100.0, d(10), "A"});
    ds->AppendRecord({1, "Ana", 1102, 50.5, d(5), Variant()});
    ds->AppendRecord({2, "bruno", 5102, 0.0, d(20), "B"});
    ds->AppendRecord({1, "Ana", 5405, 75.0, d(31), "C"});
    ds->AppendRecord({2, "Bruno", 1102, Variant(), d(15), Variant()});
    return ds;
}

// Reads through the table's view, so the list shows index, filter, range and master link at once.
// It moves the cursor: afterwards the table is at Eof, on its last visible row.
std::vector<int> Coluna(TnClientDataSet& ds, const char* campo = "Pessoa") {
    std::vector<int> out;
    for (ds.First(); !ds.Eof(); ds.Next()) out.push_back(ds.FieldByName(campo)->AsInteger());
    return out;
}
}  // namespace

TEST(TnClientDataSet, IndexesAreStableAndAcceptTrailingSeparator) {
    auto ds = Lancamentos();
    ds->SetIndexFieldNames("Pessoa;");
    EXPECT_EQ(Coluna(*ds, "CFOP"), (std::vector<int>{1102, 5405, 5102, 1102, 5102}));  // equal keys keep their order
    // 1102 belongs to people 1 and 2, 5102 to 2 and 3, 5405 to 1, which gives 1, 2, 2, 3, 1.
    ds->SetIndexFieldNames("CFOP;Pessoa");
    EXPECT_EQ(Coluna(*ds), (std::vector<int>{1, 2, 2, 3, 1}));
    // The last argument names the index fields that run downwards; Pessoa still ascends. Person 1
    // gives 75 before 50.5 and person 2 gives 0.0 before Null, because Null is the lowest value
    // and the comparison is turned round.
    ds->AddIndex("Indice", "Pessoa;Valor", ixNone, "Valor");
    ds->SetIndexName("Indice");
    EXPECT_EQ(Coluna(*ds, "CFOP"), (std::vector<int>{5405, 1102, 5102, 1102, 5102}));  // Null last when descending
    // With case ignored, bruno and Bruno tie, so the one added first, with CFOP 5102, comes before
    // the one with 1102.
    ds->AddIndex("PorNome", "Nome", ixCaseInsensitive);
    ds->SetIndexName("PorNome");
    EXPECT_EQ(Coluna(*ds, "CFOP"), (std::vector<int>{1102, 5405, 5102, 1102, 5102}));
    // Deleting the index in use leaves the table with none, and the rows return to the order in
    // which they were added.
    ds->DeleteIndex("PorNome");
    EXPECT_EQ(ds->IndexName(), "");
    EXPECT_EQ(Coluna(*ds), (std::vector<int>{3, 1, 2, 1, 2}));
    EXPECT_THROW(ds->SetIndexName("Nada"), rtl::Exception);
    EXPECT_THROW(ds->SetIndexFieldNames("Nada"), rtl::Exception);
    ds->SetIndexFieldNames("Pessoa");
    ds->Last();
    ds->Next();
    EXPECT_EQ(ds->RecNo(), 5);
}

TEST(TnClientDataSet, FindKeyAndFindNearest) {
    auto ds = Lancamentos();
    // In this order the rows are (1,1102), (1,5405), (2,1102), (2,5102), (3,5102). The searches
    // below can be read against that list.
    ds->SetIndexFieldNames("Pessoa;CFOP");
    struct Caso {
        rtl::TVariantArray chave;
        bool achou;
        int cfop;  // row found (FindKey) or reached (FindNearest)
    };
    const Caso casos[] = {
        {{2}, true, 1102},           // partial key: the first row of the key
        {{"2", "5102"}, true, 5102}, // text keys against integer fields
        {{1, 9999}, false, 0},
        {{Variant()}, false, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.chave.size());
        // Each case starts from the first row, so its result does not depend on where the one
        // before left the cursor.
        ds->First();
        EXPECT_EQ(ds->FindKey(c.chave), c.achou);
        if (c.achou) {
            EXPECT_EQ(ds->FieldByName("CFOP")->AsInteger(), c.cfop);
        }
    }
    // From a later row of the key, or the row before it: the key's first row.
    ASSERT_TRUE(ds->FindKey({2, 5102}));
    // From (2,5102) the partial key must go back to (2,1102). A search that accepted the current
    // row because it matches would pass the cases above and fail here.
    EXPECT_TRUE(ds->FindKey({2}));
    EXPECT_EQ(ds->FieldByName("CFOP")->AsInteger(), 1102);
    EXPECT_TRUE(ds->FindKey({2, 5102}));
    EXPECT_EQ(ds->FieldByName("CFOP")->AsInteger(), 5102);
    EXPECT_TRUE(ds->FindKey({1}));  // a key before the current row
    EXPECT_EQ(ds->FieldByName("CFOP")->AsInteger(), 1102);
    EXPECT_FALSE(ds->FindKey({2, 9999}));
    EXPECT_TRUE(ds->FindKey({3}));
    // No row has (1,2000), so the search stops on the first row that is not below it, (1,5405).
    ds->FindNearest({1, 2000});
    EXPECT_EQ(ds->FieldByName("CFOP")->AsInteger(), 5405);
    EXPECT_FALSE(ds->Eof());
    ds->FindNearest({9});
    EXPECT_TRUE(ds->Eof());  // past every row: on the last one
    EXPECT_EQ(ds->FieldByName("Pessoa")->AsInteger(), 3);

    ds->AddIndex("Desc", "Pessoa", ixDescending);
    ds->SetIndexName("Desc");
    // In a descending index higher keys come first, so both searches have to follow the index's
    // direction to land on a row of person 2.
    EXPECT_TRUE(ds->FindKey({2}));
    ds->FindNearest({2});
    EXPECT_EQ(ds->FieldByName("Pessoa")->AsInteger(), 2);

    // A Null key finds the rows whose field is Null.
    ds->SetIndexFieldNames("Valor");
    // The same key found nothing under the index on Pessoa, because no Pessoa is Null; one Valor
    // is.
    EXPECT_TRUE(ds->FindKey({Variant()}));
    EXPECT_EQ(ds->FieldByName("CFOP")->AsInteger(), 1102);
    EXPECT_THROW(ds->FindKey({1, 2}), rtl::Exception);  // more values than index fields
    // Locate is not tied to the index, which is on Valor here. The last argument ignores case, and
    // CFOP then decides between the two spellings: bruno has 5102, so only Bruno with 1102
    // matches.
    EXPECT_TRUE(ds->Locate("Nome;CFOP", {"BRUNO", 1102}, true));
    EXPECT_EQ(ds->FieldByName("Nome")->AsString(), "Bruno");
}

TEST(TnClientDataSet, RangesRestrictTheLeadingIndexFields) {
    auto ds = Lancamentos();
    ds->SetIndexFieldNames("Pessoa;CFOP");
    // Bounds may have fewer values than the index has fields: with Pessoa alone, every CFOP of
    // person 2 is inside.
    ds->SetRange({2}, {2});
    EXPECT_EQ(Coluna(*ds, "CFOP"), (std::vector<int>{1102, 5102}));
    // The bounds are compared as whole keys, not field by field. (2,1102) is inside although 1102
    // is below 5000, since Pessoa 2 is already above 1; (1,1102) and (3,5102) fall outside.
    ds->SetRange({1, 5000}, {2, 5200});
    EXPECT_EQ(Coluna(*ds, "CFOP"), (std::vector<int>{5405, 1102, 5102}));
    ds->SetRange({4}, {9});
    EXPECT_TRUE(ds->IsEmpty());
    ds->CancelRange();
    EXPECT_EQ(ds->RecordCount(), 5);
}

TEST(TnClientDataSet, FilterLanguage) {
    struct Caso {
        const char* filtro;
        std::vector<int> cfops;
    };
    // No index is set, so the codes stand in the order the rows were added. Some cases sit on an
    // edge: Valor * 2 > 150 leaves out 75, whose double is exactly 150; Valor = null finds the
    // Null row just as is null does, unlike in SQL; a date is read as yyyy-mm-dd or dd/mm/yyyy;
    // two quotes inside a text stand for one.
    const Caso casos[] = {
        {"Pessoa = 1", {1102, 5405}},
        {"pessoa <> 1 and CFOP >= 5000", {5102, 5102}},
        {"(Pessoa = 1 or Pessoa = 3) and not (CFOP = 5405)", {5102, 1102}},
        {"CFOP in (1102, 5405)", {1102, 5405, 1102}},
        {"CFOP not in (1102, 5405)", {5102, 5102}},
        {"Valor is null", {1102}},
        {"Valor is not null and Valor > 0", {5102, 1102, 5405}},
        {"Valor = null", {1102}},
        {"Valor < 60", {1102, 5102}},  // Null is not less than anything
        {"Valor >= 50.5", {5102, 1102, 5405}},
        {"Upper(Nome) = 'BRUNO'", {5102, 1102}},
        {"Nome = 'Bruno'", {1102}},  // text respects case
        {"Nome like 'B%'", {1102}},
        {"Upper(Nome) like '_RUNO'", {5102, 1102}},
        {"Data >= '2020-01-15' and Data <= '2020-01-20'", {5102, 1102}},
        {"Data = '31/01/2020'", {5405}},
        {"Month(Data) = 1 and Day(Data) < 10", {1102}},
        {"Ref.Externa = 'B' or [Ref.Externa] = 'C'", {5102, 5405}},
        {"CFOP = '5102'", {5102, 5102}},
        {"Valor * 2 > 150", {5102}},
        {"Nome + '!' = 'Ana!'", {1102, 5405}},
        {"Nome = 'O''Brien'", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.filtro);
        auto ds = Lancamentos();
        ds->SetFilter(c.filtro);
        ds->SetFiltered(true);
        EXPECT_EQ(Coluna(*ds, "CFOP"), c.cfops);
    }
}

TEST(TnClientDataSet, FilterFaultsNameTheFilter) {
    // The texts fail for different reasons: a missing operand, an unknown field or function, a
    // stray parenthesis, an unreadable date, an open quote, an unknown operator. Each must raise
    // in SetFilter although Filtered is still off, so a bad text shows where it is set and not at
    // the first read.
    const char* ruins[] = {"Pessoa =", "Nada = 1", "Pessoa = 1 and", "Pessoa = 1)", "Foo(Pessoa) = 1",
                           "Data = 'amanhã'", "Nome = 'aberto", "Pessoa ~ 1", "Pessoa is 1"};
    for (const char* f : ruins) {
        SCOPED_TRACE(f);
        auto ds = Lancamentos();
        try {
            ds->SetFilter(f);
            FAIL() << "aceito";
        } catch (const rtl::Exception& e) {
            // rfind from position 0 can match only at the start, so this tests a prefix. The next
            // check wants the filter's own text quoted back in the message.
            EXPECT_EQ(e.Message().rfind("Filtro inválido em cdsLctos: ", 0), 0u) << e.Message();
            EXPECT_NE(e.Message().find(std::string("(filtro: ") + f + ")"), std::string::npos) << e.Message();
        }
    }
}

TEST(TnClientDataSet, FilterStaysOnThroughEditsAndAFilteredTableCanBeEmptied) {
    auto ds = Lancamentos();
    ds->SetFilter("Pessoa = 2");
    ds->SetFiltered(true);
    ds->SetIndexFieldNames("CFOP");
    // The new row passes the filter, and its CFOP of 1000 puts it first in the index.
    ds->Append();
    ds->FieldByName("Pessoa")->SetAsInteger(2);
    ds->FieldByName("CFOP")->SetAsInteger(1000);
    ds->Post();
    EXPECT_EQ(Coluna(*ds, "CFOP"), (std::vector<int>{1000, 1102, 5102}));
    ds->First();
    ds->Edit();
    ds->FieldByName("Pessoa")->SetAsInteger(9);  // leaves the filter
    ds->Post();
    EXPECT_EQ(Coluna(*ds, "CFOP"), (std::vector<int>{1102, 5102}));
    ds->SetFiltered(false);
    // Five rows and the added one: the row given to person 9 was hidden by the filter, not
    // removed.
    EXPECT_EQ(ds->RecordCount(), 6);
}

TEST(TnClientDataSet, BookmarksAndInsertKeepTheirPlace) {
    auto ds = Lancamentos();
    // Row 3 is the one with bruno. By Valor it stands second, after the Null row, so the bookmark
    // has to follow the row and not its position.
    ds->SetRecNo(3);
    TBookmark b = ds->GetBookmark();
    ds->SetIndexFieldNames("Valor");
    ds->First();
    ds->GotoBookmark(b);
    EXPECT_EQ(ds->FieldByName("Nome")->AsString(), "bruno");
    ds->SetIndexFieldNames("");
    ds->SetRecNo(2);
    // Without an index the new row goes in before the current one, so 7 lands between 3 and 1,
    // where Append would put it at the end.
    ds->Insert();
    ds->FieldByName("Pessoa")->SetAsInteger(7);
    ds->Post();
    EXPECT_EQ(Coluna(*ds), (std::vector<int>{3, 7, 1, 2, 1, 2}));
    ds->SetRecNo(3);
    b = ds->GetBookmark();
    ds->Delete();
    // BookmarkValid lets a caller test a bookmark first; going to one whose row was deleted raises
    // and does not land on a neighbour.
    EXPECT_FALSE(ds->BookmarkValid(b));
    EXPECT_THROW(ds->GotoBookmark(b), rtl::Exception);
}

TEST(TnClientDataSet, MasterDetailShowsTheMastersRowsAndKeysNewOnes) {
    // notas is declared before itens and so destroyed after it. The source, owned by itens, is
    // gone before the table it points to.
    TnClientDataSet notas;
    notas.FieldDefs().Add("codigopessoa", TFieldType::ftInteger);
    notas.FieldDefs().Add("numeronf", TFieldType::ftInteger);
    notas.CreateDataSet();
    notas.AppendRecord({1, 10});
    notas.AppendRecord({2, 20});
    notas.AppendRecord({3, 30});
    TnClientDataSet itens;
    itens.FieldDefs().Add("id", TFieldType::ftInteger);
    itens.FieldDefs().Add("CodigoPessoa", TFieldType::ftInteger);
    itens.FieldDefs().Add("NumeroNF", TFieldType::ftInteger);
    itens.CreateDataSet();
    itens.AppendRecord({1, 1, 10});
    itens.AppendRecord({2, 2, 20});
    itens.AppendRecord({3, 1, 10});
    auto* src = new TDataSource(&itens);  // owned by the detail
    src->SetDataSet(&notas);
    // Index fields and master fields pair up by position: CodigoPessoa with codigopessoa, NumeroNF
    // with numeronf. The two lists need the same order.
    itens.SetIndexFieldNames("CodigoPessoa;NumeroNF");
    itens.SetMasterFields("codigopessoa;numeronf");
    itens.SetMasterSource(src);

    // Moving the master is enough, with no call on the detail: (1,10) shows items 1 and 3, (2,20)
    // shows item 2, and (3,30) has none.
    notas.First();
    EXPECT_EQ(Coluna(itens, "id"), (std::vector<int>{1, 3}));
    notas.Next();
    EXPECT_EQ(Coluna(itens, "id"), (std::vector<int>{2}));
    notas.Next();
    EXPECT_TRUE(itens.IsEmpty());
    // A row can be added even though the view has no rows. Only id is written; the master's
    // current values fill the two linked fields, without which the row would not match the master
    // and would drop out of the view.
    itens.Append();
    itens.FieldByName("id")->SetAsInteger(4);
    itens.Post();
    EXPECT_EQ(itens.FieldByName("NumeroNF")->AsInteger(), 30);
    EXPECT_EQ(Coluna(itens, "id"), (std::vector<int>{4}));
    itens.SetMasterSource(nullptr);
    EXPECT_EQ(itens.RecordCount(), 4);
}

TEST(TnClientDataSet, SavedTablesLoadBackAndCopiesAreIndependent) {
    auto ds = Lancamentos();
    ds->FieldByName("Nome")->SetDisplayLabel("Nome da pessoa");
    const std::filesystem::path arquivo = nrwteste::CaminhoTemporario("cds.json");
    ds->SaveToFile(arquivo.string());
    TnClientDataSet lido;
    lido.LoadFromFile(arquivo.string());
    // The file goes before the checks, so a failed ASSERT cannot leave it behind. It also shows
    // that the loaded table needs nothing more from the file.
    std::filesystem::remove(arquivo);
    ASSERT_EQ(lido.RecordCount(), 5);
    // The field types are saved with the rows, so Data comes back as a date and not as text.
    EXPECT_EQ(lido.FieldByName("Data")->DataType(), TFieldType::ftDate);
    lido.Last();
    EXPECT_TRUE(lido.FieldByName("Valor")->IsNull());
    EXPECT_EQ(lido.FieldByName("Data")->AsString(), "15/01/2020");

    TnClientDataSet copia;
    copia.CopiarDe(*ds);
    EXPECT_EQ(copia.FieldByName("Nome")->DisplayLabel(), "Nome da pessoa");
    copia.First();
    copia.Delete();
    EXPECT_EQ(copia.RecordCount(), 4);
    EXPECT_EQ(ds->RecordCount(), 5);

    TnClientDataSet ruim;
    EXPECT_THROW(ruim.LoadFromFile("/nao/existe.json"), rtl::Exception);
}

namespace {
class TMapLcto : public TnMapa {
public:
    TField* Pessoa = nullptr;
    TField* Valor = nullptr;
    // Pairs each column name with the address of the member to fill, so the pointers are set
    // inside this very object. PESSOA shows that the name is matched without regard to case.
    std::vector<TCampo> Campos() override { return {{"PESSOA", &Pessoa}, {"Valor", &Valor}}; }
};
class TMapRuim : public TnMapa {
public:
    TField* Inexistente = nullptr;
    std::vector<TCampo> Campos() override { return {{"Inexistente", &Inexistente}}; }
};
}  // namespace

TEST(TnClientDataSet, MappedRecordFollowsTheRowAndBelongsToTheTable) {
    auto ds = Lancamentos();
    // The pointer is not the caller's to delete: it belongs to the table, and a second call for
    // the same type hands out the same object.
    TMapLcto* m = ds->PegarMapa<TMapLcto>();
    EXPECT_EQ(ds->PegarMapa<TMapLcto>(), m);
    ds->First();
    // The map holds fields and not values, so it needs no refresh when the cursor moves: the same
    // m reads 3 on the first row and 50.5 on the second.
    EXPECT_EQ(m->Pessoa->AsInteger(), 3);
    ds->Next();
    EXPECT_EQ(m->Valor->AsFloat(), 50.5);
    // A column the table lacks stays unbound.
    EXPECT_EQ(ds->PegarMapa<TMapRuim>()->Inexistente, nullptr);
    // A map made this way is a separate object that belongs to the caller, though its fields read
    // the same current row.
    auto proprio = FieldMapper().MapearFields<TMapLcto>(ds.get());
    EXPECT_NE(proprio.get(), m);
    EXPECT_EQ(proprio->Valor->AsFloat(), 50.5);
}

// The order an index gives is kept between filters and ranges; it must
// follow every change that can move a row: an edit of an indexed field, an
// added row, a cleared table, the rows a clone changes.
TEST(TnClientDataSet, KeptOrdersFollowTheChangesThatMoveRows) {
    TnClientDataSet ds;
    Estrutura(ds);
    // Row 1 gets a, row 2 gets f, and the letters then fall to b for row 6. By Nome the codes read
    // 1, 6, 5, 4, 3, 2, which cannot be confused with the order by Codigo.
    for (int i = 1; i <= 6; ++i) ds.AppendRecord({i, std::string(1, static_cast<char>('a' + (7 - i) % 6)), i * 10.0, Variant()});
    auto ordem = [&] {
        std::string s;
        for (ds.First(); !ds.Eof(); ds.Next()) s += ds.FieldByName("Codigo")->AsString();
        return s;
    };
    ds.SetIndexFieldNames("Nome");
    EXPECT_EQ(ordem(), "165432");
    ds.SetIndexFieldNames("Codigo");
    EXPECT_EQ(ordem(), "123456");
    // Back to the first index, then an edit of its field moves the row.
    ds.SetIndexFieldNames("Nome");
    ds.FindKey({"a"});
    ds.Edit();
    ds.FieldByName("Nome")->SetAsString("z");
    ds.Post();
    EXPECT_EQ(ordem(), "654321");
    // An edit of another field keeps the order; a filter and a range walk it.
    ds.FindKey({"c"});
    ds.Edit();
    ds.FieldByName("Valor")->SetAsFloat(1);
    ds.Post();
    // Valor is now 10, 20, 30, 40, 1 and 60 for codes 1 to 6, so the filter drops 1 and 5 and the
    // others keep their order by Nome.
    ds.SetFilter("Valor > 15");
    ds.SetFiltered(true);
    EXPECT_EQ(ordem(), "6432");
    ds.SetFiltered(false);
    ds.SetRange({"b"}, {"d"});
    EXPECT_EQ(ordem(), "654");
    ds.CancelRange();
    // A deleted row leaves; an added one takes its place by the index.
    ds.FindKey({"d"});
    ds.Delete();
    ds.AppendRecord({7, "c1", 0.0, Variant()});
    EXPECT_EQ(ordem(), "657321");
    // A clone's change reaches the order of the cursor it shares rows with.
    auto clone = Nutildb::CloneCDS(&ds, true);
    clone->SetIndexFieldNames("Codigo");
    clone->FindKey({7});
    clone->Edit();
    clone->FieldByName("Nome")->SetAsString("a");
    clone->Post();
    EXPECT_EQ(ordem(), "765321");
    // The order kept so far refers to rows that are now gone. The two new rows have to be sorted
    // afresh: w before x gives 8, 9.
    ds.EmptyDataSet();
    ds.AppendRecord({9, "x", 0.0, Variant()});
    ds.AppendRecord({8, "w", 0.0, Variant()});
    EXPECT_EQ(ordem(), "89");
}

// A copy keeps the table's indexes: the current one, named or by fields,
// orders its rows and answers its key searches; the other named ones can be
// taken up on the copy.
TEST(TnClientDataSet, CloneCDSKeepsTheIndexes) {
    // The names read bca as added, abc by Nome and cab by Codigo.
    TnClientDataSet ds;
    Estrutura(ds);
    ds.AppendRecord({3, "b", 1.0, Variant()});
    ds.AppendRecord({1, "c", 2.0, Variant()});
    ds.AppendRecord({2, "a", 3.0, Variant()});
    ds.AddIndex("ixNome", "Nome");
    ds.AddIndex("ixCodigo", "Codigo");
    const auto nomes = [](TnClientDataSet& c) {
        std::string s;
        for (c.First(); !c.Eof(); c.Next()) s += c.FieldByName("Nome")->AsString();
        return s;
    };
    struct Caso {
        const char* nome;
        std::function<void()> indice;
        const char* ordem;
    };
    // Valor rises in the order the rows were added, so the second and third cases both read bca;
    // the check on IndexFieldNames is what tells them apart.
    const Caso casos[] = {
        {"nomeado", [&] { ds.SetIndexName("ixNome"); }, "abc"},
        {"por campos", [&] { ds.SetIndexFieldNames("Valor"); }, "bca"},
        {"nenhum", [&] { ds.SetIndexFieldNames(""); }, "bca"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Runs on the source before the clone is made, as the copy takes the index in use at that
        // moment.
        c.indice();
        auto copia = Nutildb::CloneCDS(&ds);
        EXPECT_EQ(copia->IndexName(), ds.IndexName());
        EXPECT_EQ(copia->IndexFieldNames(), ds.IndexFieldNames());
        EXPECT_EQ(nomes(*copia), c.ordem);
        copia->SetIndexName("ixCodigo");
        EXPECT_EQ(nomes(*copia), "cab");
    }
    ds.SetIndexName("ixNome");
    auto copia = Nutildb::CloneCDS(&ds);
    ASSERT_TRUE(copia->FindKey({"c"}));
    EXPECT_EQ(copia->FieldByName("Codigo")->AsInteger(), 1);
}

// A copy of a query's result keeps the rows in the order the query gave
// them, neither the table's nor the ascending one, whether the result is
// held in memory or listed from its file; the copy outlives the result.
TEST(TnClientDataSet, CloneCDSOfAQueryKeepsItsOrder) {
    // Key 1 has the rates 12, 18 and 7 in the order inserted, so the query's 18, 12, 7 differs
    // from that order and from the ascending 7, 12, 18. The row of key 2 has to be left out by the
    // parameter.
    nrwteste::TBancoTemporario banco{
        "CREATE TABLE LINHA (CHAVE INTEGER NOT NULL, ALIQ DOUBLE PRECISION NOT NULL, BASE DOUBLE PRECISION);"
        "INSERT INTO LINHA VALUES (1, 12, 100), (1, 18, 200), (1, 7, 300), (2, 25, 1);"};
    // Declared outside the loop, so the folder is still there while a copy listed from its file is
    // being read.
    nrwteste::TPastaTemporaria pasta("clone-consulta");
    const std::string sql = "select ALIQ, BASE from LINHA where CHAVE = :c order by ALIQ desc";
    struct Caso {
        const char* nome;
        std::function<TnClientDataSetPtr()> consulta;
        bool listada;
    };
    const Caso casos[] = {
        {"em memória", [&] { return Nutildb::ExecutarSQL(sql, {1}); }, false},
        {"listada do arquivo",
         [&] { return Nutildb::ConsultarEmArquivo(banco.Conexao(), sql, {1}, pasta.Caminho() + "/linhas.db"); }, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto resultado = c.consulta();
        // Makes sure the case takes the path it is named for; otherwise both could run in memory
        // and the file would go untested.
        ASSERT_EQ(resultado->ListadaPorConsulta(), c.listada);
        auto copia = Nutildb::CloneCDS(resultado.get());
        // The result is given up before the copy is read, so a copy that still leaned on it would
        // fail below.
        Nutildb::DestruirSQL(resultado);
        EXPECT_EQ(copia->ListadaPorConsulta(), c.listada);
        std::string linhas;
        for (copia->First(); !copia->Eof(); copia->Next())
            linhas += copia->FieldByName("ALIQ")->AsString() + "/" + copia->FieldByName("BASE")->AsString() + " ";
        EXPECT_EQ(linhas, "18/200 12/100 7/300 ");
    }
}

// After a post the cursor stands on the row posted, wherever the index put
// it; a row its edit takes out of the filter leaves the view.
TEST(TnClientDataSet, PostLeavesTheCursorOnThePostedRow) {
    TnClientDataSet ds;
    Estrutura(ds);
    // Rows 1 to 5 get the letters b to f, which leaves a free for a row that has to move ahead of
    // them all.
    for (int i = 1; i <= 5; ++i) ds.AppendRecord({i, std::string(1, static_cast<char>('a' + i)), i * 10.0, Variant()});
    EXPECT_EQ(ds.FieldByName("Codigo")->AsInteger(), 5);
    ds.SetIndexFieldNames("Nome");
    // Gives back the code and the position after the post, such as 3@1. One text shows both
    // whether the cursor is on the edited row and where the index put that row.
    auto editar = [&](int codigo, const char* campo, const Variant& v) {
        ds.Locate("Codigo", {codigo});
        ds.Edit();
        ds.FieldByName(campo)->SetValue(v);
        ds.Post();
        return ds.FieldByName("Codigo")->AsString() + "@" + std::to_string(ds.RecNo());
    };
    EXPECT_EQ(editar(3, "Valor", 1.0), "3@3");                       // stays
    EXPECT_EQ(editar(3, "Nome", Variant(std::string("a"))), "3@1");  // moves up
    EXPECT_EQ(editar(1, "Nome", Variant(std::string("c"))), "1@2");  // ties 2 ("c"), entered first
    // Code 3 has had a Valor of 1 since the first edit, so it is out already. Setting 4 to zero
    // takes it out as well, which leaves 1, 2 and 5.
    ds.SetFilter("Valor > 5");
    ds.SetFiltered(true);
    ds.Locate("Codigo", {4});
    ds.Edit();
    ds.FieldByName("Valor")->SetAsFloat(0);
    ds.Post();
    std::string s;
    for (ds.First(); !ds.Eof(); ds.Next()) s += ds.FieldByName("Codigo")->AsString();
    EXPECT_EQ(s, "125");
    ds.AppendRecord({6, "b", 60.0, Variant()});
    // The b sorts before both c rows and the f, and the row with a is hidden by the filter, so the
    // new row is the first one visible.
    EXPECT_EQ(ds.RecNo(), 1);
}

// A table read by stretches of days: what each read lists, and that every
// read sees the same rows as a table holding the whole range.
TEST(TnClientDataSet, StretchesListOnlyWhatTheFilterBoundsAndChangesStayWithTheirStretch) {
    TnClientDataSet ds;
    Estrutura(ds);
    const rtl::TDateTime d1 = rtl::EncodeDate(2025, 1, 1), d31 = rtl::EncodeDate(2025, 1, 31);
    const rtl::TDateTime f1 = rtl::EncodeDate(2025, 2, 1), f28 = rtl::EncodeDate(2025, 2, 28);
    // One row a day from 1 January to 28 February, code = day of the year.
    std::vector<std::string> listados;
    // The table calls this function when a read needs rows dated from de to ate, both included.
    // Each call leaves a line in listados with its dates and any limits on a field, which is how
    // the test knows what was read and how often.
    ds.ListarPorTrechos("Data", d1, f28, [&](rtl::TDateTime de, rtl::TDateTime ate,
                                             const std::vector<TnClientDataSet::TRestricao>& r) {
        std::string l = rtl::DateToStr(de) + "-" + rtl::DateToStr(ate);
        for (const auto& x : r) l += " " + x.Campo + "=" + x.De.AsString() + ".." + x.Ate.AsString();
        listados.push_back(l);
        std::vector<std::vector<Variant>> rows;
        // Dates count in days, so a step of 1 gives one row a day and d - d1 + 1 is the day of the
        // year: 1 February is 32.
        for (rtl::TDateTime d = de; d <= ate; d += 1) {
            const long long n = static_cast<long long>(d - d1) + 1;
            // Only the first limit is looked at, since the limits this test brings about are on
            // Codigo alone. Skipping rows here does what a query with those limits would do.
            if (!r.empty() && (n < r[0].De.AsInteger() || n > r[0].Ate.AsInteger())) continue;
            rows.push_back({n, n % 2 ? "impar" : "par", 1.0, Variant::FromDate(d)});
        }
        return rows;
    });
    EXPECT_TRUE(listados.empty());  // nothing is listed before a read

    // The two dates decide which stretch is listed. The term on Nome does not reach the listing
    // function, as the expected lines show no limit for it; the table applies it to the rows it
    // holds.
    auto mes = [&](rtl::TDateTime de, rtl::TDateTime ate) {
        ds.SetFilter("Data >= '" + rtl::FormatDateTime("yyyy-mm-dd", de) + "' and Data <= '" +
                     rtl::FormatDateTime("yyyy-mm-dd", ate) + "' and Nome = 'par'");
        ds.SetFiltered(true);
        ds.SetIndexFieldNames("Codigo");
    };
    // Of the 31 days the even ones, 2 to 30, pass the filter: 15 rows. February runs from day 32
    // to day 59 and gives 14.
    mes(d1, d31);
    EXPECT_EQ(ds.RecordCount(), 15);
    ds.First();
    EXPECT_EQ(ds.FieldByName("Codigo")->AsInteger(), 2);
    // A change stays while its stretch is held: a range inside the same
    // stretch lists nothing again.
    ds.SetRange({10}, {12});
    // The range leaves the cursor on its first row, code 10, so that is the row edited.
    ds.Edit();
    ds.FieldByName("Valor")->SetAsFloat(5);
    ds.Post();
    ds.CancelRange();
    ASSERT_TRUE(ds.FindKey({10}));
    EXPECT_EQ(ds.FieldByName("Valor")->AsFloat(), 5.0);
    mes(f1, f28);
    EXPECT_EQ(ds.RecordCount(), 14);
    mes(d1, d31);  // a stretch reached again is listed anew
    ASSERT_TRUE(ds.FindKey({10}));
    EXPECT_EQ(ds.FieldByName("Valor")->AsFloat(), 1.0);
    // Three lines for all the reads above: the count, the range, the edit and the searches inside
    // a stretch already held add none.
    EXPECT_EQ(listados, (std::vector<std::string>{"01/01/2025-31/01/2025", "01/02/2025-28/02/2025",
                                                  "01/01/2025-31/01/2025"}));

    // Without a bound on the dates the whole range is read; a range on the
    // index bounds that read, and a change under it sees every row.
    listados.clear();
    ds.SetFiltered(false);
    // With no filter the range is all that limits the read. It reaches the listing function as
    // Codigo=30..33 and crosses the end of January: 30, 31, 32, 33.
    ds.SetRange({30}, {33});
    EXPECT_EQ(ds.RecordCount(), 4);
    ds.First();
    ds.Next();
    ds.Edit();
    ds.FieldByName("Valor")->SetAsFloat(7);
    ds.Post();
    ds.CancelRange();
    EXPECT_EQ(ds.RecordCount(), 59);
    // The edit was made while only four rows had been asked for, and it must survive the read of
    // all 59.
    ASSERT_TRUE(ds.FindKey({31}));
    EXPECT_EQ(ds.FieldByName("Valor")->AsFloat(), 7.0);
    EXPECT_EQ(listados, (std::vector<std::string>{"01/01/2025-28/02/2025 Codigo=30..33", "01/01/2025-28/02/2025"}));

    // A copy takes every row and ends the stretches.
    mes(f1, f28);
    TnClientDataSet copia;
    copia.CopiarDe(ds);
    EXPECT_EQ(copia.RecordCount(), 59);
    // Cleared after the copy, so anything found in it below would come from a listing made for
    // January.
    listados.clear();
    mes(d1, d31);
    EXPECT_EQ(ds.RecordCount(), 15);
    EXPECT_TRUE(listados.empty());
}

TEST(TnClientDataSet, IndexOrderFollowsTheComparisonOfEachField) {
    TnClientDataSet ds;
    ds.FieldDefs().Add("Id", TFieldType::ftInteger);
    ds.FieldDefs().Add("Texto", TFieldType::ftString);
    ds.FieldDefs().Add("Num", TFieldType::ftFloat);
    ds.FieldDefs().Add("Dia", TFieldType::ftDate);
    ds.FieldDefs().Add("Grupo", TFieldType::ftInteger);
    ds.CreateDataSet();
    // Texts that share long beginnings, differ only in case or accents, or end early.
    const Variant textos[] = {Variant("ABCDEFGH-2"), Variant("ABCDEFGH-1"), Variant("abcdefgh"), Variant("ABCDEFG"),
                              Variant(""), Variant(), Variant("Ção"), Variant("cão"), Variant("ABCDEFGH"),
                              Variant("abcdefgh-1")};
    std::vector<std::vector<Variant>> linhas;
    for (int i = 0; i < 60; ++i) {
        // 7 and 10 share no factor, so i * 7 % 10 goes through all ten texts in every ten rows.
        // The other fields, Id apart, take few values, so many rows tie and the later index
        // fields, or the order of entry, have to decide.
        std::vector<Variant> v{i, textos[(i * 7) % 10], (i % 5 == 0) ? Variant() : Variant((i * 13 % 4) * 0.5),
                               Variant::FromDate(rtl::EncodeDate(2025, 1, 1 + (i * 11) % 3)), i % 2};
        ds.AppendRecord(v);
        linhas.push_back(v);
    }
    struct Caso {
        const char *campos, *desc, *semCaixa;
    };
    const Caso casos[] = {{"Texto", "", ""},
                          {"Texto", "", "Texto"},
                          {"Texto;Id", "Texto", "Texto"},
                          {"Grupo;Dia;Num;Texto", "", ""},
                          {"Grupo;Dia;Num;Texto", "Num", "Texto"},
                          {"Num;Grupo;Dia;Texto", "Dia;Texto", ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.campos) + " desc " + c.desc + " sem caixa " + c.semCaixa);
        ds.AddIndex("Teste", c.campos, ixNone, c.desc, c.semCaixa);
        ds.SetIndexName("Teste");
        const std::vector<std::string> nomes = ds.IndexFields();
        std::vector<int> campos;
        for (const auto& n : nomes) campos.push_back(ds.FieldByName(n)->Index());
        // The semicolons put round both sides make only whole names match, and a list without
        // names matches nothing. The comparison respects case, so the lists must spell the fields
        // as IndexFields returns them.
        auto tem = [](const char* lista, const std::string& n) {
            return (std::string(";") + lista + ";").find(";" + n + ";") != std::string::npos;
        };
        std::vector<int> esperado(linhas.size());
        for (std::size_t i = 0; i < esperado.size(); ++i) esperado[i] = static_cast<int>(i);
        // The reference is a plain comparison of values, field by field, with the sign turned for
        // a descending one. stable_sort leaves full ties in the order of entry, as the index must.
        // Id equals the row's position, so the sorted positions can be compared with the column
        // read.
        std::stable_sort(esperado.begin(), esperado.end(), [&](int a, int b) {
            for (std::size_t k = 0; k < campos.size(); ++k) {
                int r = Variant::Compare(linhas[a][campos[k]], linhas[b][campos[k]], tem(c.semCaixa, nomes[k]));
                if (tem(c.desc, nomes[k])) r = -r;
                if (r != 0) return r < 0;
            }
            return false;
        });
        EXPECT_EQ(Coluna(ds, "Id"), esperado);
        // The index is let go and then deleted, so the next case can add its own under the same
        // name.
        ds.SetIndexFieldNames("");
        ds.DeleteIndex("Teste");
    }
}

// Converting in place gives what converting a copy gives, for values that
// already have the field's type and for those that do not.
TEST(TnClientDataSet, ConvertingInPlaceMatchesConvertingACopy) {
    TnClientDataSet ds;
    for (auto [nome, tipo, tam] : std::vector<std::tuple<const char*, TFieldType, int>>{
             {"Texto", TFieldType::ftString, 3}, {"Memo", TFieldType::ftMemo, 0}, {"Inteiro", TFieldType::ftInteger, 0},
             {"Real", TFieldType::ftFloat, 0}, {"Moeda", TFieldType::ftCurrency, 0}, {"Dia", TFieldType::ftDate, 0},
             {"Momento", TFieldType::ftDateTime, 0}, {"Logico", TFieldType::ftBoolean, 0}})
        ds.FieldDefs().Add(nome, tipo, tam);
    ds.CreateDataSet();
    // Among the values are a text longer than the 3 of Texto, one of three letters that takes five
    // bytes in UTF-8, a text that reads as a number, a real with more decimals than currency
    // keeps, and a date at noon.
    const std::vector<Variant> valores = {Variant(),         Variant("ab"),   Variant("abcd"), Variant("ção"),
                                          Variant("12"),     Variant(7),      Variant(2.5),    Variant(1.23456789),
                                          Variant::FromDate(rtl::EncodeDate(2025, 3, 1) + 0.5),
                                          Variant::FromDate(rtl::EncodeDate(2025, 3, 1)), Variant(true)};
    for (int f = 0; f < ds.FieldCount(); ++f) {
        const TField* campo = ds.Fields(f);
        for (const Variant& v : valores) {
            Variant copia;
            bool falhou = false;
            try {
                // The conversion of a copy is the reference. The test does not say what a pair of
                // field and value should give, only that both ways agree, failures included.
                copia = campo->Coerce(v);
            } catch (const std::exception&) {
                falhou = true;
            }
            // A fresh copy, because the call changes its argument and v is needed again for the
            // next field.
            Variant noLugar = v;
            if (falhou) {
                EXPECT_ANY_THROW(campo->CoerceInPlace(noLugar)) << campo->FieldName() << " " << v.AsString();
                continue;
            }
            campo->CoerceInPlace(noLugar);
            // The type is checked on its own, so the test does not rest on == telling an integer
            // from a real.
            EXPECT_EQ(noLugar.Type(), copia.Type()) << campo->FieldName() << " " << v.AsString();
            EXPECT_TRUE(noLugar == copia) << campo->FieldName() << " " << v.AsString();
        }
    }
}

// Filters of field = value terms, filtered again and again over a large
// table, answer as the filter read row by row would: in the index's order,
// within a range, after edits, deletes and inserts, with Nulls, and for
// terms it can't answer by groups (another operator, a text in a number).
TEST(TnClientDataSet, RepeatedEqualityFiltersAnswerAsEveryRowRead) {
    // Origem is Null in every seventh row, otherwise A for odd and B for even codes. Dia goes
    // through five days, and Aliq is 12 in every third row and 4.5 in the rest. All of it follows
    // from the code, so the expected rows can be computed without reading the table.
    TnClientDataSet ds;
    ds.FieldDefs().Add("Codigo", TFieldType::ftInteger);
    ds.FieldDefs().Add("Origem", TFieldType::ftString, 1);
    ds.FieldDefs().Add("Dia", TFieldType::ftDate);
    ds.FieldDefs().Add("Aliq", TFieldType::ftFloat);
    ds.CreateDataSet();
    for (int i = 0; i < 3000; ++i)
        ds.AppendRecord({i, i % 7 == 0 ? Variant() : Variant(std::string(i % 2 ? "A" : "B")),
                         Variant::FromDate(45717 + i % 5), i % 3 == 0 ? 12.0 : 4.5});
    ds.SetIndexFieldNames("Dia;Codigo");
    auto lidos = [&](const std::string& filtro) {
        std::vector<int> out;
        ds.SetFilter(filtro);
        ds.SetFiltered(true);
        for (ds.First(); !ds.Eof(); ds.Next()) out.push_back(ds.FieldByName("Codigo")->AsInteger());
        return out;
    };
    // Builds the codes in the order of Dia;Codigo without sorting: first 0, 5, 10 and so on, then
    // 1, 6, 11. It is right only while the table uses that index.
    auto esperados = [&](const std::function<bool(int)>& aceita) {
        std::vector<int> out;
        for (int dia = 0; dia < 5; ++dia)
            for (int i = dia; i < 3000; i += 5)
                if (aceita(i)) out.push_back(i);
        return out;
    };
    auto origem = [](int i) { return i % 7 == 0 ? std::string() : std::string(i % 2 ? "A" : "B"); };
    // Two filters take turns three times, so an answer that depended on what an earlier read left
    // behind would show.
    for (int vez = 0; vez < 3; ++vez) {
        EXPECT_EQ(lidos("Origem = 'A' and Aliq = 4.5"),
                  esperados([&](int i) { return origem(i) == "A" && i % 3 != 0; }));
        EXPECT_EQ(lidos("[Aliq] = 12 and [Origem] = 'B'"),
                  esperados([&](int i) { return origem(i) == "B" && i % 3 == 0; }));
    }
    // Equality respects case, so a finds none of the rows that hold A.
    EXPECT_EQ(lidos("Origem = 'a' and Aliq = 12"), std::vector<int>{});
    EXPECT_EQ(lidos("Origem = 'A' and Aliq >= 12"), esperados([&](int i) { return origem(i) == "A" && i % 3 == 0; }));
    // Days and a range on the index.
    ds.SetRange({Variant::FromDate(45718)}, {Variant::FromDate(45719)});
    for (int vez = 0; vez < 2; ++vez)
        EXPECT_EQ(lidos("Dia = '2025-03-03' and Origem = 'A'"),
                  esperados([&](int i) { return i % 5 == 2 && origem(i) == "A"; }));
    ds.CancelRange();
    // An edit of a term's field moves the row between groups; a deleted row
    // leaves; an added one comes.
    ds.SetFiltered(false);
    // The searches below are by code alone and need this index. With the filter off they can reach
    // rows 1 and 3 whatever those hold.
    ds.SetIndexFieldNames("Codigo");
    ds.FindKey({1});
    ds.Edit();
    ds.FieldByName("Origem")->SetAsString("B");
    ds.Post();
    ds.FindKey({3});
    ds.Delete();
    ds.AppendRecord({5000, "A", Variant::FromDate(45717), 4.5});
    ds.SetIndexFieldNames("Dia;Codigo");
    auto depois = [&](int i) {
        if (i == 1 || i == 3) return false;
        return origem(i) == "A" && i % 3 != 0;
    };
    for (int vez = 0; vez < 2; ++vez) {
        auto e = esperados(depois);
        // Code 5000 shares day 45717 with the codes divisible by 5 and is the highest of them, so
        // it belongs right before the first code of the next day.
        e.insert(std::find_if(e.begin(), e.end(), [](int i) { return i % 5 != 0; }), 5000);
        EXPECT_EQ(lidos("Origem = 'A' and Aliq = 4.5"), e);
    }
    // A number held as text in a number's group is compared as the row-by-row
    // filter does.
    for (int vez = 0; vez < 2; ++vez) EXPECT_EQ(lidos("Codigo = '12'"), std::vector<int>{12});
}

namespace {
// The rows of a table as read through its view.
std::vector<std::vector<std::string>> Linhas(TnClientDataSet& ds) {
    // Fields are compared as text, in the view's current order. A Null reads as an empty text
    // here, so this alone does not tell the two apart.
    std::vector<std::vector<std::string>> out;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        std::vector<std::string> l;
        for (int i = 0; i < ds.FieldCount(); ++i) l.push_back(ds.Fields(i)->AsString());
        out.push_back(std::move(l));
    }
    return out;
}
}  // namespace

// A table kept in an SQLite file and listed by its filter's terms reads as
// the same rows held in memory read, in the same order, while holding only
// what the filter asks for.
TEST(TnClientDataSet, TablesListedByTheirFilterReadAsTheRowsInMemory) {
    nrwteste::TPastaTemporaria pasta("consulta");
    const std::string arquivo = pasta.Caminho() + "/linhas.db";
    TnClientDataSet memoria;
    Estrutura(memoria);
    std::vector<TFieldDef> defs;
    for (int i = 0; i < memoria.FieldCount(); ++i) defs.push_back(memoria.Fields(i)->Def());
    // The file has a fifth column, GRUPO, for which the data set has no field. The rows given to
    // it carry five values with GRUPO last, while the table in memory gets the first four.
    TnLinhasSQLite arquivoLinhas(arquivo, "LINHAS", defs, {{"GRUPO", TFieldType::ftInteger, 0}});
    const rtl::TDateTime d0 = rtl::EncodeDate(2025, 1, 1);
    // Equal keys in several places, a text that reads as a number, Nulls.
    for (int i = 0; i < 40; ++i) {
        // The test for Null comes first, then the one for 01. In 40 rows that gives 4 Nulls, 6
        // texts 01, 13 A and 17 B, the numbers behind the counts expected below.
        const Variant nome = i % 10 == 9 ? Variant() : Variant(i % 7 == 0 ? "01" : i % 2 ? "A" : "B");
        std::vector<Variant> l = {Variant(static_cast<long long>(i % 6)), nome, Variant(i * 1.5),
                                  Variant::FromDate(d0 + i % 3), Variant(static_cast<long long>(i % 4))};
        memoria.AppendRecord({l[0], l[1], l[2], l[3]});
        arquivoLinhas.Acrescentar(l);
    }
    std::size_t maior = 0, listagens = 0;
    auto listar = arquivoLinhas.Listador();
    TnClientDataSet ds;
    Estrutura(ds);
    // Wraps the file's listing function to note how often it is called and the most rows a call
    // gives. The counter passed with it is what answers RecordCount without a listing.
    ds.ListarPorConsulta(
        [&](rtl::TDateTime de, rtl::TDateTime ate, const std::vector<TnClientDataSet::TRestricao>& r) {
            auto rows = listar(de, ate, r);
            maior = std::max(maior, rows.size());
            ++listagens;
            return rows;
        },
        arquivoLinhas.Contador());
    EXPECT_EQ(ds.RecordCount(), 40);
    EXPECT_FALSE(ds.IsEmpty());
    EXPECT_EQ(listagens, 0u);  // counted, not listed

    // Each filter reads as in memory; the file lists a filter's rows only
    // when the rows held do not cover them.
    struct TCaso {
        std::string filtro, indice;
        std::size_t listadas;
    };
    // maior starts at 0 for each case, so a case that lists nothing leaves it there. Whether one
    // lists depends on the rows held from the case before, so the cases cannot be reordered
    // without changing the expected counts.
    auto ler = [&](const TCaso& c) {
        SCOPED_TRACE(c.filtro);
        maior = 0;
        for (TnClientDataSet* t : {&memoria, &ds}) {
            t->SetIndexFieldNames(c.indice);
            t->SetFilter(c.filtro);
            t->SetFiltered(true);
        }
        EXPECT_EQ(Linhas(ds), Linhas(memoria));
        EXPECT_EQ(maior, c.listadas);
    };
    // Nome = 'A' lists 13 rows, and the same term with Valor > 20 is answered from those 13. For
    // Data with Codigo >= 3 only the equality narrows the listing: the day's 13 rows are read and
    // the table drops some. The last case reads the 14 rows of 1 January with the 13 of the 2nd,
    // 27 in all, and the filter then removes the first day.
    for (const TCaso& c : {TCaso{"Nome = 'A'", "Data;Codigo", 13}, TCaso{"Nome = 'A' and Valor > 20", "Codigo", 0},
                           TCaso{"Data = '2025-01-02' and Codigo >= 3", "Nome;Codigo", 13},
                           TCaso{"Codigo = 2 and Nome = 'B'", "", 6}, TCaso{"Nome is null and Codigo > 0", "Codigo", 4},
                           // A stretch of dates bounded on both sides is read alone
                           // (a strict bound read with its day, the filter then applied).
                           TCaso{"Nome = 'A' and Data >= '2025-01-02' and Data <= '2025-01-03'", "Codigo", 9},
                           TCaso{"Data > '2025-01-01' and Data <= '2025-01-02'", "Valor", 27}})
        ler(c);

    // Terms over a column only the file keeps narrow the filter's rows
    // until the filter is set again.
    for (TnClientDataSet* t : {&memoria, &ds}) {
        t->SetIndexFieldNames("Codigo");
        t->SetFilter("Nome = 'A'");
        t->SetFiltered(true);
    }
    // The table has no GRUPO to compare, so only the file can apply this, and memoria stays as it
    // was. Of the 13 A rows the six whose i % 4 is 3 remain.
    ds.RestringirLeitura({{"GRUPO", Variant(3LL), Variant(3LL)}});
    std::vector<long long> codigos;
    for (ds.First(); !ds.Eof(); ds.Next()) codigos.push_back(ds.FieldByName("Codigo")->AsInteger());
    EXPECT_EQ(codigos, (std::vector<long long>{1, 3, 3, 3, 5, 5}));  // rows 31, 3, 15, 27, 11, 23
    ASSERT_TRUE(ds.FindKey({Variant(3LL)}));
    EXPECT_EQ(ds.FieldByName("Valor")->AsFloat(), 4.5);
    // The text is the same as before, yet setting it lifts the restriction and all 13 rows are
    // back.
    ds.SetFilter("Nome = 'A'");
    EXPECT_EQ(Linhas(ds), Linhas(memoria));

    // Neither is a term the file can answer as the table does: a text
    // against a number ("01" = 1), and an "or".
    for (const TCaso& c : {TCaso{"Nome = 1", "Codigo", 40}, TCaso{"Nome = 'A' or Nome = 'B'", "Data", 0}}) ler(c);

    // A copy lists from the same rows; a change makes the table hold every
    // row, the cursor where it was, and the copy keeps what was listed.
    TnClientDataSet copia;
    copia.CopiarDe(ds);
    for (TnClientDataSet* t : {&memoria, &ds}) {
        t->SetFiltered(false);
        t->SetIndexFieldNames("Data;Codigo");
        // With i as the row's number, the key's first row is 4 and Next goes to 10. Deleting that
        // leaves the cursor on 16, whose Valor becomes -1. The edit right after the delete shows
        // that the cursor still has its row once the table has gone over to holding every row.
        ASSERT_TRUE(t->FindKey({Variant::FromDate(d0 + 1), Variant(4LL)}));
        t->Next();
        t->Delete();
        t->Edit();
        t->FieldByName("Valor")->SetAsFloat(-1);
        t->Post();
    }
    EXPECT_EQ(ds.FieldByName("Codigo")->AsInteger(), memoria.FieldByName("Codigo")->AsInteger());
    EXPECT_EQ(Linhas(ds), Linhas(memoria));
    copia.SetIndexFieldNames("Codigo");
    EXPECT_EQ(copia.RecordCount(), 40);
}

// A walk of a table listed by consultation, a few rows at a time, reads as
// the whole rows do; anything but a walk forward lists the read's rows
// whole, the cursor where it was.
TEST(TnClientDataSet, WalksInLotsReadAsTheWholeRows) {
    nrwteste::TPastaTemporaria pasta("lotes");
    TnClientDataSet memoria;
    Estrutura(memoria);
    std::vector<TFieldDef> defs;
    for (int i = 0; i < memoria.FieldCount(); ++i) defs.push_back(memoria.Fields(i)->Def());
    TnLinhasSQLite arquivo(pasta.Caminho() + "/lotes.db", "LINHAS", defs);
    const rtl::TDateTime d0 = rtl::EncodeDate(2025, 3, 1);
    for (int i = 0; i < 30; ++i) {
        // Equal keys, Nulls in the order's fields, texts of both cases.
        const Variant nome = i % 9 == 4 ? Variant() : Variant(i % 4 == 0 ? "b" : i % 3 ? "A" : "B");
        const Variant codigo = i % 11 == 7 ? Variant() : Variant(static_cast<long long>(i % 5));
        std::vector<Variant> l = {codigo, nome, Variant(i * 0.5), Variant::FromDate(d0 + i % 4)};
        memoria.AppendRecord(l);
        arquivo.Acrescentar(l);
    }
    std::size_t listagens = 0, maior = 0;
    auto listar = arquivo.Listador();
    auto abrir = arquivo.Leitura();
    TnClientDataSet ds;
    Estrutura(ds);
    // No counter is given here, unlike in the test above, so RecordCount has to list the rows.
    // listagens counts these whole listings apart from the reads in lots.
    ds.ListarPorConsulta([&](rtl::TDateTime de, rtl::TDateTime ate, const std::vector<TnClientDataSet::TRestricao>& r) {
        ++listagens;
        return listar(de, ate, r);
    });
    // The function opens a forward read for the given limits and order and returns something to
    // call for the next rows; the 4 is the size of a lot.
    ds.LerAdiante(
        [&](const std::vector<TnClientDataSet::TRestricao>& r, const std::vector<std::string>& ordem) {
            TnClientDataSet::TLote lote = abrir(r, ordem);
            // Handed on as it is: wrapped in the lambda below, a read that could not be opened
            // would look like one that could.
            if (!lote) return lote;
            // lote is captured by value because the returned function is called after this one has
            // ended. maior belongs to the test and can be taken by reference.
            return TnClientDataSet::TLote([&maior, lote](std::size_t n) {
                auto rows = lote(n);
                maior = std::max(maior, rows.size());
                return rows;
            });
        },
        4);
    struct TCaso {
        std::string indice, filtro;
        bool emLotes;
    };
    // The last filter matches nothing, since Valor goes up to 14.5, so a walk over no rows is
    // covered too.
    for (const TCaso& c : {TCaso{"Codigo;Nome", "", true}, TCaso{"Data;Valor", "Nome = 'A'", true},
                           TCaso{"Nome;Data;Codigo", "Codigo > 1", true}, TCaso{"", "Nome is null", true},
                           TCaso{"Valor", "Valor > 100", true}}) {
        SCOPED_TRACE(c.indice + " / " + c.filtro);
        for (TnClientDataSet* t : {&memoria, &ds}) {
            t->SetIndexFieldNames(c.indice);
            t->SetFilter(c.filtro);
            t->SetFiltered(!c.filtro.empty());
        }
        listagens = 0;
        EXPECT_EQ(Linhas(ds), Linhas(memoria));
        EXPECT_EQ(listagens, c.emLotes ? 0u : 1u);
        EXPECT_TRUE(ds.Eof());
    }
    EXPECT_LE(maior, 4u);

    // Midway: the place and a move back within the lot are answered from
    // it; a count and a search read the whole rows.
    for (TnClientDataSet* t : {&memoria, &ds}) {
        t->SetIndexFieldNames("Codigo;Nome");
        t->SetFiltered(false);
        t->First();
        // Nine moves from row 1 reach row 10, the second of the third lot (rows 9 to 12), so the
        // Prior below stays inside the lot.
        for (int k = 0; k < 9; ++k) t->Next();
    }
    listagens = 0;
    EXPECT_EQ(ds.RecNo(), memoria.RecNo());
    EXPECT_EQ(ds.FieldByName("Valor")->AsFloat(), memoria.FieldByName("Valor")->AsFloat());
    ds.Prior();
    memoria.Prior();
    EXPECT_EQ(ds.FieldByName("Valor")->AsFloat(), memoria.FieldByName("Valor")->AsFloat());
    EXPECT_EQ(listagens, 0u);
    EXPECT_EQ(ds.RecordCount(), 30);
    EXPECT_EQ(listagens, 1u);
    ASSERT_TRUE(ds.FindKey({Variant(3LL), Variant("A")}));
    ASSERT_TRUE(memoria.FindKey({Variant(3LL), Variant("A")}));
    EXPECT_EQ(ds.FieldByName("Valor")->AsFloat(), memoria.FieldByName("Valor")->AsFloat());
    // A walk begun again reads in lots once more.
    listagens = 0;
    EXPECT_EQ(Linhas(ds), Linhas(memoria));
    EXPECT_EQ(listagens, 0u);

    // Moves back to the rows held (the lot, and the last row of the lot
    // before) are answered from them; a move to any other row lists the
    // whole rows. Either way as the whole rows answer. Steps: N Next, P
    // Prior, M keeps the place, B goes back to it, S2 goes to the 2nd row,
    // W walks to the end looking back and ahead on every row.
    struct TMovimento {
        std::string filtro, passos;
        bool retidas;
    };
    // With lots of 4, N3 M N stands on row 5, in the second lot. B goes to row 4, the row kept
    // from the first lot, so nothing is listed. A further P asks for row 3, which is gone, and
    // forces the listing, as S2 does from row 10.
    for (const TMovimento& c : {TMovimento{"", "N3 M N B N", true}, TMovimento{"", "N4 P N", true},
                                TMovimento{"", "N8 M N P P B", true}, TMovimento{"", "N29 M N B N", true},
                                TMovimento{"", "N9 S2", false}, TMovimento{"", "N3 M N B P", false},
                                TMovimento{"", "W", true}, TMovimento{"Valor > 3", "W", true},
                                TMovimento{"Valor > 10", "W", true}, TMovimento{"Nome = 'A'", "N2 M N B P W", true}}) {
        SCOPED_TRACE(c.filtro + " / " + c.passos);
        // Plays the steps on one table and returns what was seen after each: position, Eof, Bof,
        // Codigo and Valor. Equal lists mean equal answers at every step, not just the same last
        // row. aCada runs after each step, so the rows held can be measured in mid-walk.
        auto percorrer = [&c](TnClientDataSet& t, const std::function<void()>& aCada) {
            t.SetFilter(c.filtro);
            t.SetFiltered(!c.filtro.empty());
            std::vector<std::string> visto;
            auto ver = [&] {
                visto.push_back(std::to_string(t.RecNo()) + (t.Eof() ? " eof " : " ") + (t.Bof() ? "bof " : "") +
                                t.FieldByName("Codigo")->AsString() + " " + t.FieldByName("Valor")->AsString());
                aCada();
            };
            int marca = 0;
            auto passo = [&](const std::string& p) {
                // The number after the letter is the count of moves for N and the target row for
                // S; without one it is 1.
                const int n = p.size() > 1 ? std::stoi(p.substr(1)) : 1;
                if (p[0] == 'N') for (int k = 0; k < n; ++k) t.Next();
                if (p[0] == 'P') t.Prior();
                if (p[0] == 'M') marca = t.RecNo();
                if (p[0] == 'B') t.SetRecNo(marca);
                if (p[0] == 'S') t.SetRecNo(n);
                ver();
            };
            t.First();
            std::istringstream s(c.passos);
            for (std::string p; s >> p;) {
                if (p != "W") {
                    passo(p);
                    continue;
                }
                // On row k this marks it, goes to k - 1, k, k + 1, back to k and on to k + 1. Each
                // turn gains one row and crosses every edge between lots in both directions. Prior
                // is left out on row 1, which has no row before it.
                while (!t.Eof()) {
                    for (const char* q : {"M", "P", "B", "N", "B", "N"})
                        if (*q != 'P' || marca > 1) passo(q);
                }
            }
            while (!t.Eof()) passo("N");
            return visto;
        };
        listagens = 0;
        std::size_t retidas = 0;
        const auto esperado = percorrer(memoria, [] {});
        EXPECT_EQ(percorrer(ds, [&] { retidas = std::max(retidas, ds.LinhasRetidas()); }), esperado);
        if (c.retidas) {
            EXPECT_EQ(listagens, 0u);
            // Five rows at most: the lot of four and the last row of the lot before.
            EXPECT_LE(retidas, 5u);
        } else {
            // One listing serves the rest of the walk, since every row is held from then on.
            EXPECT_EQ(listagens, 1u);
        }
    }
}

// ---- groups of columns (a provider's months with their sub-columns) ----

namespace {
std::vector<TFieldDef> DefsMeses(const std::vector<std::string>& colunas = {"Tributada", "Exportacao"}) {
    std::vector<TFieldDef> filhos;
    for (const auto& c : colunas) filhos.push_back({c, TFieldType::ftFloat});
    return {{"DISCRIMINACAO", TFieldType::ftString, 40}, {"SEQUENCIA", TFieldType::ftString, 10},
            TFieldDef::Grupo("Fev2025", filhos), TFieldDef::Grupo("Mar2025", filhos)};
}

// Rows hold the columns' values: a group's in its place.
std::unique_ptr<TnClientDataSet> Meses() {
    auto ds = std::make_unique<TnClientDataSet>();
    ds->SetName("cdsFicha06A");
    const Variant n;
    // Six values a row for four fields: two texts, two columns of Fev2025, two of Mar2025. Vendas
    // thus has 10 and 1 in February, 30 and Null in March.
    ds->Carregar(DefsMeses(), {{"Vendas", "01", 10.0, 1.0, 30.0, n},
                               {"Serviços", "02", n, 2.0, 5.0, 3.0},
                               {"Outras", "03", 0.0, n, 20.0, 4.0}});
    ds->FieldByName("Mar2025")->SetDisplayLabel("03/2025");
    return ds;
}

std::vector<std::string> Discriminacoes(TnClientDataSet& ds) {
    std::vector<std::string> out;
    for (ds.First(); !ds.Eof(); ds.Next()) out.push_back(ds.FieldByName("DISCRIMINACAO")->AsString());
    return out;
}

std::vector<std::string> Nomes(const std::vector<TField*>& campos) {
    std::vector<std::string> out;
    for (const TField* f : campos) out.push_back(f->FieldName());
    return out;
}
}  // namespace

TEST(TnClientDataSet, AGroupCountsAsOneFieldAndNamesItsColumns) {
    auto ds = Meses();
    ASSERT_EQ(ds->FieldCount(), 4);
    EXPECT_EQ(ds->ColunaCount(), 6);
    // The last column is the last month, whose columns follow from its name.
    TField* ultimo = ds->Fields(ds->FieldCount() - 1);
    EXPECT_EQ(ultimo->FieldName(), "Mar2025");
    EXPECT_TRUE(ultimo->EhGrupo());
    EXPECT_EQ(Nomes(ultimo->Filhos()), (std::vector<std::string>{"Mar2025.Tributada", "Mar2025.Exportacao"}));
    // Position 4 exists among the six columns but not among the four fields, so Fields must refuse
    // it.
    EXPECT_THROW(ds->Fields(4), rtl::EListError);
    ds->First();
    TField* tributada = ds->FieldByName(ultimo->FieldName() + ".Tributada");
    EXPECT_EQ(tributada->AsFloat(), 30.0);
    EXPECT_EQ(tributada->Grupo(), ultimo);
    // Index counts columns, not fields, so it goes with Coluna; given to Fields it would reach
    // another field or raise.
    EXPECT_EQ(ds->Coluna(tributada->Index()), tributada);
    EXPECT_EQ(ds->Fields(2), ds->FindField("fev2025"));
    EXPECT_EQ(ds->FindField("MAR2025.exportacao"), ultimo->Filhos()[1]);
    // A group's column is found only by its full name. Tributada alone would fit both months, and
    // an unknown column or month gives a null pointer, not an exception.
    for (const char* nome : {"Tributada", "Mar2025.Base", "Abr2025"}) EXPECT_EQ(ds->FindField(nome), nullptr) << nome;

    // Without groups a dotted name is a plain field, and positions are columns.
    auto simples = Lancamentos();
    ASSERT_EQ(simples->FieldCount(), simples->ColunaCount());
    for (int i = 0; i < simples->FieldCount(); ++i) EXPECT_EQ(simples->Fields(i), simples->Coluna(i));
    EXPECT_EQ(simples->FieldByName("ref.externa")->Grupo(), nullptr);
    EXPECT_EQ(simples->FindField("Ref"), nullptr);
}

TEST(TnClientDataSet, StructuresWithGroupsTheTableCannotHoldRaise) {
    const TFieldDef base{"Base", TFieldType::ftFloat};
    // The last two cases are the same clash reached in two ways: a plain field whose dotted name
    // equals a group's column, and two columns of one group that differ only in case.
    const std::vector<std::pair<const char*, std::vector<TFieldDef>>> casos = {
        {"não tem campos", {TFieldDef::Grupo("Mar2025", {})}},
        {"contém outro grupo", {TFieldDef::Grupo("Mar2025", {TFieldDef::Grupo("Base", {base})})}},
        {"Campo duplicado: MAR2025.BASE", {{"Mar2025.Base", TFieldType::ftFloat}, TFieldDef::Grupo("Mar2025", {base})}},
        {"Campo duplicado: MAR2025.BASE", {TFieldDef::Grupo("Mar2025", {base, {"base", TFieldType::ftFloat}})}},
    };
    for (const auto& [motivo, defs] : casos) {
        TnClientDataSet ds;
        // Adding stays outside the try, because the definitions are accepted here and checked
        // together by CreateDataSet.
        for (const auto& d : defs) ds.FieldDefs().Add(d);
        try {
            ds.CreateDataSet();
            ADD_FAILURE() << motivo;
        } catch (const rtl::Exception& e) {
            EXPECT_NE(std::string(e.Message()).find(motivo), std::string::npos) << e.Message();
        }
    }
}

TEST(TnClientDataSet, AGroupsColumnReadsAndWritesAsAnyFieldAndTheGroupHasNoValue) {
    auto ds = Meses();
    ASSERT_TRUE(ds->Locate("SEQUENCIA", {"02"}));
    // The pointer goes on reading the current row, so fev shows the Null before the edit and 7.5
    // after the post without being looked up again.
    TField* fev = ds->FieldByName("Fev2025.Tributada");
    EXPECT_TRUE(fev->IsNull());
    EXPECT_EQ(fev->AsFloat(), 0.0);
    ds->Edit();
    fev->SetAsFloat(7.5);
    ds->FieldByName("Mar2025.Exportacao")->Clear();
    ds->Post();
    EXPECT_EQ(fev->AsFloat(), 7.5);
    EXPECT_TRUE(ds->FieldByName("Mar2025.Exportacao")->IsNull());
    EXPECT_EQ(ds->ValoresAtuais(), (rtl::TVariantArray{"Serviços", "02", 7.5, 2.0, 5.0, Variant()}));

    // Whatever would use the group's own value raises, naming it.
    const std::vector<std::pair<const char*, std::function<void(TnClientDataSet&)>>> casos = {
        {"AsFloat", [](TnClientDataSet& t) { t.FieldByName("Mar2025")->AsFloat(); }},
        {"AsString", [](TnClientDataSet& t) { t.FieldByName("Mar2025")->AsString(); }},
        {"IsNull", [](TnClientDataSet& t) { t.FieldByName("Mar2025")->IsNull(); }},
        {"DisplayText", [](TnClientDataSet& t) { t.FieldByName("Mar2025")->DisplayText(); }},
        {"SetAsFloat",
         [](TnClientDataSet& t) {
             t.Edit();
             t.FieldByName("Mar2025")->SetAsFloat(1);
         }},
        {"index", [](TnClientDataSet& t) { t.SetIndexFieldNames("DISCRIMINACAO;Mar2025"); }},
        {"Locate", [](TnClientDataSet& t) { t.Locate("Mar2025", {1.0}); }},
        {"filter",
         [](TnClientDataSet& t) {
             t.SetFiltered(true);
             t.SetFilter("[Mar2025] > 0");
         }},
    };
    for (const auto& [uso, f] : casos) {
        // A new table for each use, as some of them leave it in edit or with Filtered on.
        auto t = Meses();
        try {
            f(*t);
            ADD_FAILURE() << uso;
        } catch (const rtl::Exception& e) {
            const std::string m = e.Message();
            EXPECT_NE(m.find("cdsFicha06A"), std::string::npos) << uso << ": " << m;
            EXPECT_NE(m.find("'Mar2025' é um grupo de campos"), std::string::npos) << uso << ": " << m;
        }
    }
}

TEST(TnClientDataSet, FiltersIndexesAndSearchesNameAGroupsColumn) {
    const std::vector<std::pair<const char*, std::vector<std::string>>> filtros = {
        {"[Mar2025.Tributada] >= 20", {"Vendas", "Outras"}},
        {"Fev2025.Exportacao is null or mar2025.exportacao = 3", {"Serviços", "Outras"}},
    };
    for (const auto& [filtro, linhas] : filtros) {
        auto ds = Meses();
        ds->SetFilter(filtro);
        ds->SetFiltered(true);
        EXPECT_EQ(Discriminacoes(*ds), linhas) << filtro;
    }
    auto ds = Meses();
    ds->SetIndexFieldNames("Mar2025.Exportacao");
    EXPECT_EQ(Discriminacoes(*ds), (std::vector<std::string>{"Vendas", "Serviços", "Outras"}));  // Null first
    ASSERT_TRUE(ds->FindKey({4}));
    EXPECT_EQ(ds->FieldByName("SEQUENCIA")->AsString(), "03");
    // Locate works on columns of both months while the index is on another one. The integers 10
    // and 30 match the stored reals.
    ASSERT_TRUE(ds->Locate("Fev2025.Tributada;Mar2025.Tributada", {10, 30}));
    EXPECT_EQ(ds->FieldByName("SEQUENCIA")->AsString(), "01");
}

TEST(TnClientDataSet, CopiesClonesAndFilesKeepTheGroups) {
    // The two flags say what is checked for a way of copying. False means only that nothing is
    // checked, not that the index or the label must be missing.
    struct Caso {
        const char* modo;
        std::function<TnClientDataSetPtr(TnClientDataSet&)> fazer;
        bool indice, rotulos;
    };
    const std::filesystem::path arquivo = nrwteste::CaminhoTemporario("grupos.json");
    const std::vector<Caso> casos = {
        {"CopiarDe",
         [](TnClientDataSet& o) {
             auto c = std::make_unique<TnClientDataSet>();
             c->CopiarDe(o);
             return c;
         },
         false, true},
        {"CloneCDS", [](TnClientDataSet& o) { return Nutildb::CloneCDS(&o); }, true, true},
        {"CloneCDS compartilhado", [](TnClientDataSet& o) { return Nutildb::CloneCDS(&o, true); }, true, true},
        {"arquivo",
         [&](TnClientDataSet& o) {
             o.SaveToFile(arquivo.string());
             auto c = std::make_unique<TnClientDataSet>();
             c->LoadFromFile(arquivo.string());
             std::filesystem::remove(arquivo);
             return c;
         },
         false, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.modo);
        auto ds = Meses();
        ds->SetIndexFieldNames("Mar2025.Exportacao");
        // Leaves the source on row 02. The copy then moves to 03, and the last check wants the
        // source still on 02, even when the two share their rows.
        ASSERT_TRUE(ds->FindKey({3}));
        auto c = caso.fazer(*ds);
        ASSERT_EQ(c->FieldCount(), 4);
        TField* mar = c->Fields(3);
        ASSERT_TRUE(mar->EhGrupo());
        EXPECT_EQ(Nomes(mar->Filhos()), Nomes(ds->Fields(3)->Filhos()));
        EXPECT_EQ(c->FieldByName("Fev2025")->Filhos().size(), 2u);
        if (caso.rotulos) {
            EXPECT_EQ(mar->DisplayLabel(), "03/2025");
        }
        if (caso.indice) {
            EXPECT_EQ(Discriminacoes(*c), (std::vector<std::string>{"Vendas", "Serviços", "Outras"}));
        }
        ASSERT_TRUE(c->Locate("SEQUENCIA", {"03"}));
        EXPECT_EQ(c->FieldByName("Mar2025.Exportacao")->AsFloat(), 4.0);
        EXPECT_TRUE(c->FieldByName("Fev2025.Exportacao")->IsNull());
        // Each table keeps its own cursor.
        EXPECT_EQ(ds->FieldByName("SEQUENCIA")->AsString(), "02");
    }
}

TEST(TnClientDataSet, ReloadingKeepsTheFieldsOnlyWhenTheGroupsStayTheSame) {
    auto ds = Meses();
    TField* antes = ds->FieldByName("Mar2025.Tributada");
    ds->Carregar(DefsMeses(), {{"Vendas", "01", 1.0, 2.0, 3.0, 4.0}});
    // With the same structure the field objects are reused: the pointer taken before the load is
    // still the table's field and reads the new row.
    EXPECT_EQ(ds->FieldByName("Mar2025.Tributada"), antes);
    EXPECT_EQ(antes->AsFloat(), 3.0);
    // The same number of columns under other names is another structure.
    ds->Carregar(DefsMeses({"Base", "Valor"}), {{"Vendas", "01", 1.0, 2.0, 3.0, 4.0}});
    // antes is not used from here on, since its column went with the old structure.
    EXPECT_EQ(ds->FindField("Mar2025.Tributada"), nullptr);
    EXPECT_EQ(ds->FieldByName("Mar2025.Valor")->AsFloat(), 4.0);
}

TEST(TnClientDataSet, MappedRecordBindsTheNewFieldsAfterTheTableIsRebuilt) {
    // The new structure: Pessoa moved, Valor gone.
    const std::vector<TFieldDef> outra = {{"Nome", TFieldType::ftString, 20}, {"Pessoa", TFieldType::ftInteger}};
    const std::vector<std::pair<const char*, std::function<void(TnClientDataSet&)>>> casos = {
        {"CreateDataSet",
         [&](TnClientDataSet& ds) {
             // The old definitions are cleared first; otherwise the new fields would be added to
             // them and Pessoa and Nome would appear twice.
             ds.FieldDefs().Clear();
             for (const auto& d : outra) ds.FieldDefs().Add(d);
             ds.CreateDataSet();
             ds.AppendRecord({"x", 7});
         }},
        {"Carregar", [&](TnClientDataSet& ds) { ds.Carregar(outra, {{"x", 7}}); }},
        {"ClonarCursor",
         [&](TnClientDataSet& ds) {
             TnClientDataSet origem;
             origem.Carregar(outra, {{"x", 7}});
             ds.ClonarCursor(origem);
             origem.Close();  // the clone's rows stay with it
         }},
    };
    for (const auto& [modo, reconstruir] : casos) {
        auto ds = Lancamentos();
        // Binds the map to the first structure. Without this call the one after the rebuild would
        // be a first binding and would show nothing about binding again.
        ds->PegarMapa<TMapLcto>();
        reconstruir(*ds);
        TMapLcto* m = ds->PegarMapa<TMapLcto>();
        ds->First();
        ASSERT_NE(m->Pessoa, nullptr) << modo;
        EXPECT_EQ(m->Pessoa, ds->FieldByName("Pessoa")) << modo;
        EXPECT_EQ(m->Pessoa->AsInteger(), 7) << modo;
        // Valor was bound before the rebuild, so a null pointer here shows that the old binding
        // was cleared and not left pointing at a field that is gone.
        EXPECT_EQ(m->Valor, nullptr) << modo;
    }
}
