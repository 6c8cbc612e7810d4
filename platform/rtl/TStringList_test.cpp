/*
 * Exercises the string list through its public methods: editing, range errors, searching, sorting,
 * text conversion and name=value lines. Small helpers fill a list or turn a vector into text, so
 * that whole cases can be written as literals. Tables pair an input with the expected items, and
 * SCOPED_TRACE names the row that failed. Several checks compare the complete contents, which also
 * catches changes to items that should have been left alone.
 */
#include "TStringList.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Exception.h"

using namespace rtl;

namespace {
// TObjects do not copy, so lists are filled in place.
void Fill(TStringList& l, const std::vector<std::string>& items) {
    for (const std::string& s : items) l.Add(s);
}

std::string TextOf(const std::vector<std::string>& items) {
    TStringList l;
    Fill(l, items);
    return l.Text();
}

std::string DelimitedOf(const std::vector<std::string>& items, char delimiter) {
    TStringList l;
    Fill(l, items);
    return l.DelimitedText(delimiter);
}

// Returns the message of the EListError that f raises, or "" when it raises nothing, so a missing
// error fails the comparison. Other exceptions pass through to the test framework.
std::string ListError(const std::function<void()>& f) {
    try {
        f();
    } catch (const EListError& e) {
        return e.Message();
    }
    return "";
}
}  // namespace

TEST(TStringList, EditingKeepsTheOrder) {
    TStringList l;
    EXPECT_EQ(l.Add("b"), 0);
    EXPECT_EQ(l.Add("d"), 1);
    l.Insert(0, "a");
    l.Insert(2, "c");
    l.Insert(4, "e");  // at the end
    EXPECT_EQ(l.Items(), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    l.Delete(1);
    l.SetStrings(0, "A");
    EXPECT_EQ(l.Items(), (std::vector<std::string>{"A", "c", "d", "e"}));
    EXPECT_EQ(l[3], "e");
    // Adds the list to itself: the four items become eight, and index 7 holds the second copy of
    // "e".
    l.AddStrings(l);
    EXPECT_EQ(l.Count(), 8);
    EXPECT_EQ(l.Strings(7), "e");
    l.Clear();
    EXPECT_EQ(l.Count(), 0);
}

TEST(TStringList, IndexOutOfRangeRaisesListError) {
    TStringList l;
    Fill(l, {"a", "b"});
    // The text in parentheses serves as the trace label and as the end of the expected message.
    // Insert is tried with 3 because 2, the count, is a valid place to insert.
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"(2)", [&] { l.Strings(2); }},  {"(-1)", [&] { l.Strings(-1); }},
        {"(2)", [&] { l.SetStrings(2, "x"); }}, {"(3)", [&] { l.Insert(3, "x"); }},
        {"(-1)", [&] { l.Insert(-1, "x"); }}, {"(2)", [&] { l.Delete(2); }},
        {"(5)", [&] { (void)l[5]; }},
    };
    for (const auto& [index, f] : cases) {
        SCOPED_TRACE(index);
        EXPECT_EQ(ListError(f), "Índice de lista fora dos limites " + index);
    }
    // The rejected calls must leave the list as it was.
    EXPECT_EQ(l.Items(), (std::vector<std::string>{"a", "b"}));
}

TEST(TStringList, IndexOfIgnoresAsciiCase) {
    TStringList l;
    Fill(l, {"Nota", "CUPOM", "ação", "nota"});
    EXPECT_EQ(l.IndexOf("nota"), 0);
    EXPECT_EQ(l.IndexOf("cupom"), 1);
    EXPECT_EQ(l.IndexOf("ação"), 2);
    EXPECT_EQ(l.IndexOf("AÇÃO"), -1);  // only ASCII letters fold
    EXPECT_EQ(l.IndexOf("x"), -1);
}

TEST(TStringList, SortIsCaseInsensitiveAndStable) {
    TStringList l;
    Fill(l, {"banana", "Abacaxi", "ÉPOCA", "abacaxi", "época", "caju", "ABACAXI"});
    l.Sort();
    // The three spellings of "abacaxi" share one key, so they stay in the order in which they were
    // added.
    EXPECT_EQ(l.Items(), (std::vector<std::string>{"Abacaxi", "abacaxi", "ABACAXI", "banana", "caju", "ÉPOCA",
                                                   "época"}));
}

TEST(TStringList, SortKeepsTheOrderOfEqualItemsInLongLists) {
    // Spellings that differ only in case, so each group is one key; long
    // enough that an unstable sort would mix them.
    auto spelling = [](char letter, int bits) {
        std::string s(6, letter);
        // Each set bit k turns letter k to upper case, 32 being the distance between the cases in
        // ASCII. With 'b' and bits 5 (binary 101) the result is "BbBbbb".
        for (int k = 0; k < 6; ++k)
            if (bits & (1 << k)) s[static_cast<std::size_t>(k)] = static_cast<char>(letter - 32);
        return s;
    };
    TStringList l;
    std::vector<std::string> as, bs;
    for (int i = 0; i < 40; ++i) {
        // Values 0 to 39 fit in six bits, so the 40 spellings of a letter are all different and
        // any swap shows. The a's run downwards from 39, the b's upwards.
        std::string b = spelling('b', i), a = spelling('a', 39 - i);
        l.Add(b);
        l.Add(a);
        bs.push_back(b);
        as.push_back(a);
    }
    l.Sort();
    // Every a comes before every b, and within each group the order of insertion remains.
    std::vector<std::string> expected = as;
    expected.insert(expected.end(), bs.begin(), bs.end());
    EXPECT_EQ(l.Items(), expected);
}

TEST(TStringList, TextJoinsWithCrLfAndSplitsAnyLineBreak) {
    EXPECT_EQ(TextOf({"a", "", "b"}), "a\r\n\r\nb\r\n");
    EXPECT_EQ(TStringList().Text(), "");

    struct Case {
        std::string text;
        std::vector<std::string> items;
    };
    // Only CR followed by LF makes a single break; "a\r\rb" and "a\n\rb" each hold two, with an
    // empty line between. A break at the very end closes its line without starting another.
    const std::vector<Case> cases = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\r\n", {"a"}},
        {"a\n\n", {"a", ""}},
        {"\r\n", {""}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"ação\r\n é ", {"ação", " é "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TStringList l;
    // The earlier item must be gone afterwards, since SetText replaces the contents.
    Fill(l, {"old"});
        l.SetText(c.text);
        EXPECT_EQ(l.Items(), c.items);
    }
    TStringList l;
    // Text ends with a break after "y", and reading it back must not add a fourth, empty item.
    l.SetText(TextOf({"x", "", "y"}));
    EXPECT_EQ(l.Items(), (std::vector<std::string>{"x", "", "y"}));
}

TEST(TStringList, DelimitedTextKeepsEmptyItems) {
    EXPECT_EQ(DelimitedOf({"a", "", "b"}, ';'), "a;;b");
    EXPECT_EQ(DelimitedOf({"a b"}, ','), "a b");

    struct Case {
        std::string text;
        std::vector<std::string> items;
    };
    // Two delimiters in a row, or one at either end, produce empty items, so ";" alone gives two.
    // The space in "x, y" is kept because nothing is trimmed.
    const std::vector<Case> cases = {
        {"", {}},
        {"a", {"a"}},
        {"a;b;c", {"a", "b", "c"}},
        {"a;;b", {"a", "", "b"}},
        {";a;", {"", "a", ""}},
        {";", {"", ""}},
        {"x, y", {"x, y"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TStringList l;
    Fill(l, {"old"});
        l.SetDelimitedText(c.text, ';');
        EXPECT_EQ(l.Items(), c.items);
    }
}

TEST(TStringList, ValuesByName) {
    TStringList l;
    // A line with no '=' has no name; it must survive the changes made around it.
    l.Add("sem igual");
    l.SetValue("gFiltro", "ZZ");
    l.SetValue("gData", "01/01/2025");
    EXPECT_EQ(l.Values("GFILTRO"), "ZZ");
    // The beginning of a stored name is not a match; the whole name must agree.
    EXPECT_EQ(l.Values("gFiltr"), "");
    l.SetValue("GFiltro", "AB=C");  // replaces, in place
    EXPECT_EQ(l.Items(), (std::vector<std::string>{"sem igual", "GFiltro=AB=C", "gData=01/01/2025"}));
    EXPECT_EQ(l.Values("gfiltro"), "AB=C");
    l.SetValue("gFiltro", "");  // an empty value takes the line out
    // Removing a name that is not there changes nothing.
    l.SetValue("nada", "");
    EXPECT_EQ(l.Items(), (std::vector<std::string>{"sem igual", "gData=01/01/2025"}));
}
