/*
 * Checks a report's parameter list and its items: finding them by name, reading and writing typed
 * values as text, and copying one list into another. The later tests go through the controls made
 * for the parameters: a mark or a pick in a list control rewrites the parameter's text, and a new
 * text moves the pick. Values travel as text in the Brazilian form, with a decimal comma and the
 * day before the month. The codes a list control offers are kept in the parameter's own items,
 * which is where the tests read them back.
 */
#include "TnpqPowerParam.h"

#include <gtest/gtest.h>

#include <memory>

#include "DateUtils.h"
#include "Exception.h"
#include "Nutil.h"
#include "SysUtils.h"

TEST(TnpqPowerParam, OneCaseInsensitiveNameSpace) {
    TnpqPowerParam p;
    p.Declare("pDataInicial", TnpqTipoParam::Data, "Data inicial", "01/02/2020");
    EXPECT_EQ(p.GetValues("PDATAINICIAL"), "01/02/2020");
    EXPECT_EQ(p.Param("pdatainicial"), p.FindParam("pDataInicial"));
    // An unknown name reads as the empty text, so only FindParam, with its nullptr, tells a
    // missing parameter from an empty one.
    EXPECT_EQ(p.GetValues("pNaoExiste"), "");
    EXPECT_EQ(p.FindParam("pNaoExiste"), nullptr);
    // Writing to a name that was not declared creates the item. Accented letters fold too: a
    // comparison that folds ASCII alone would take "ção" and "ÇÃO" for two names.
    p.SetValues("pValorAutenticação", "12,5");
    EXPECT_EQ(p.Param("PVALORAUTENTICAÇÃO")->GetAsFloat(), 12.5);
    p.SetValues("RTotal", std::int64_t{7});
    EXPECT_EQ(p.GetValues("rtotal"), "7");
    p.SetValues("RTotal", 2.5);
    EXPECT_EQ(p.GetValues("RTotal"), "2,5");
    p.SetValues("RTotal", "");
    EXPECT_EQ(p.GetValues("RTotal"), "");
    // Three items: pDataInicial, pValorAutenticação and RTotal. Asking for pNaoExiste added none,
    // and the empty text cleared RTotal without removing it.
    EXPECT_EQ(p.Count(), 3);
}

TEST(TnpqPowerParam, AssignValuesCopiesEveryValueByName) {
    TnpqPowerParam de, para;
    de.SetValues("pCodigoEmpresa", "1");
    // An empty source value must still replace "ZZ"; a copy that skipped empty texts would leave
    // the old filter at work.
    de.SetValues("pFiltro", "");
    de.SetValues("pSoNaOrigem", "x");
    para.SetValues("PCODIGOEMPRESA", "9");
    para.SetValues("pFiltro", "ZZ");
    para.SetValues("pSoNoDestino", "y");
    para.AssignValues(de);
    EXPECT_EQ(para.GetValues("pCodigoEmpresa"), "1");
    EXPECT_EQ(para.GetValues("pFiltro"), "");
    EXPECT_EQ(para.GetValues("pSoNoDestino"), "y");
    EXPECT_EQ(para.GetValues("pSoNaOrigem"), "x");
    // Four: pCodigoEmpresa, matched across letter case, pFiltro, pSoNoDestino, kept though the
    // source lacks it, and pSoNaOrigem, added by the copy.
    EXPECT_EQ(para.Count(), 4);
}

// Lines written over and over in changing orders and spellings: each name
// finds its own item whatever was asked before it.
TEST(TnpqPowerParam, RepeatedWritesInChangingOrderFindTheirItems) {
    TnpqPowerParam p;
    const std::vector<std::string> nomes = {"pA", "pB", "pC", "pD"};
    for (const auto& n : nomes) p.SetValues(n, n);
    const std::vector<std::vector<std::string>> ordens = {
        {"pA", "pB", "pC", "pD"}, {"pA", "pC", "pB", "pD"}, {"pD", "pC", "pB", "pA"},
        {"PA", "pb", "pC", "PD"}, {"pA", "pX", "pB", "pA"}, {"pC", "pC", "pd", "pA"}};
    // Going round three times makes the first order follow the last one as well, so a search that
    // resumes from its previous hit meets steps back, repeats and, at pX, a miss.
    for (int volta = 0; volta < 3; ++volta)
        for (const auto& ordem : ordens)
            for (const auto& n : ordem) {
                const TnpqParamItem* item = p.FindParam(n);
                // pX was not written, so it has to miss in each round; a lookup that created it
                // would also break the count of 4 below.
                if (rtl::UpperCase(n) == "PX") {
                    EXPECT_EQ(item, nullptr);
                    continue;
                }
                ASSERT_NE(item, nullptr) << n;
                EXPECT_TRUE(rtl::SameText(item->Name(), n)) << n << " found " << item->Name();
            }
    EXPECT_EQ(p.Count(), 4);
}

TEST(TnpqParamItem, TypedAccessConvertsTheText) {
    TnpqParamItem i("pData", TnpqTipoParam::Data);
    EXPECT_EQ(i.GetAsDate(), 0.0);  // empty: no date
    // The empty text is 0 for an integer too, without an error; a text that is there but cannot be
    // converted raises, as "abc" does below.
    EXPECT_EQ(i.GetAsInteger(), 0);
    i.SetAsDate(rtl::EncodeDate(2020, 1, 31));
    EXPECT_EQ(i.GetValue(), "31/01/2020");
    EXPECT_EQ(i.GetAsVariant().AsDate(), rtl::EncodeDate(2020, 1, 31));
    // The item is declared as a date and still takes an integer: the typed accessors go by the
    // text, not by the declared kind.
    i.SetAsInteger(12);
    EXPECT_EQ(i.GetAsInteger(), 12);
    i.SetValue("abc");
    EXPECT_THROW(i.GetAsInteger(), rtl::EConvertError);
    EXPECT_THROW(i.GetAsDate(), rtl::EConvertError);
    i.SetValue("1");
    EXPECT_TRUE(i.GetAsBoolean());
}

TEST(TnpqPowerParam, ListControlsShowTheValueAsTheirItems) {
    TnpqPowerParam p;
    // The value holds the marked codes joined by ";". Marks are found by code and not by place in
    // the text, so "4;1" marks positions 3 and 0.
    p.Declare("pAgrupar", TnpqTipoParam::Texto, "Agrupar", "4;1")->SetControle("checklist", {"1", "2", "3", "4"});
    p.Declare("pModelo", TnpqTipoParam::Inteiro, "Modelo", "2")->SetControle("combo", {"1", "2", "3"});
    auto* lista = dynamic_cast<TnFraCtrlNDCheckListBox*>(p.EdFindFieldControl("pAgrupar"));
    auto* combo = dynamic_cast<TnFraCtrlNDComboBox*>(p.EdFindFieldControl("pModelo"));
    ASSERT_TRUE(lista && combo);
    TnCheckListBox* l = lista->CheckListBox();
    EXPECT_TRUE(l->Checked(0));
    EXPECT_FALSE(l->Checked(1));
    EXPECT_TRUE(l->Checked(3));
    l->SetChecked(2, true);
    l->SetChecked(0, false);
    // The text is rebuilt in the order of the items, not of the clicks: "4;1" with position 2
    // marked and position 0 cleared becomes "3;4".
    EXPECT_EQ(p.GetValues("pAgrupar"), "3;4");
    EXPECT_EQ(combo->ComboBox()->ItemIndex(), 1);
    p.SetValues("pModelo", "9");
    // No item has the code "9", so the combo shows no pick instead of staying on "2".
    EXPECT_EQ(combo->ComboBox()->ItemIndex(), -1);
    // The value entered fires the control's own event.
    int vezes = 0;
    // Hooked after the SetChecked calls above, so those cannot count; the sum grows only when the
    // sender is the check list itself.
    l->OnClickCheck = rtl::TNotifyEvent(nullptr, [&](rtl::TObject* s) { vezes += s == l; });
    p.ValorDigitado("pAgrupar");
    p.ValorDigitado("pModelo");
    EXPECT_EQ(vezes, 1);
    EXPECT_EQ(p.ParamUnCheck("pAgrupar"), p.FindParam("pAgrupar"));
    EXPECT_EQ(p.ParamUnCheck("PAGRUPAR"), p.FindParam("pAgrupar"));  // the name in any case
    p.SetValues("RQuebra", "x");
    // The item exists, but it was only written and has no check list control, hence nullptr.
    EXPECT_EQ(p.ParamUnCheck("RQuebra"), nullptr);
}

// The items of a check list are enabled one by one, by the list or by its
// control; the state belongs to the parameter, so a reader without the
// control sees it, and it leaves the marks as they are.
TEST(TnpqPowerParam, CheckListItemsEnabledOneByOne) {
    auto p = std::make_unique<TnpqPowerParam>();
    // The codes are out of numeric order on purpose of position: "1;2" marks positions 0 and 2,
    // not 0 and 1.
    p->Declare("pQuebrar", TnpqTipoParam::Texto, "Quebrar", "1;2")->SetControle("checklist", {"1", "4", "2"});
    auto* c = dynamic_cast<TnFraCtrlNDCheckListBox*>(p->EdFindFieldControl("pQuebrar"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Count(), 3);
    EXPECT_TRUE(c->GetChecked(0));
    EXPECT_FALSE(c->GetChecked(1));
    EXPECT_TRUE(c->GetChecked(2));
    c->SetItemEnabled(0, false);
    c->CheckListBox()->SetItemEnabled(1, false);
    c->SetItemEnabled(1, true);
    c->SetItemEnabled(7, false);  // no such item: nothing
    c->SetItemEnabled(-1, false);
    EXPECT_FALSE(c->ItemEnabled(0));
    EXPECT_TRUE(c->ItemEnabled(1));
    EXPECT_TRUE(c->ItemEnabled(2));
    EXPECT_FALSE(c->ItemEnabled(7));
    EXPECT_EQ(p->GetValues("pQuebrar"), "1;2");
    // Item 0 is disabled by now, yet code can still clear its mark. The text then follows the item
    // order, "4;2".
    c->SetChecked(0, false);
    c->SetChecked(1, true);
    EXPECT_EQ(p->GetValues("pQuebrar"), "4;2");
    const TnpqParamItem* item = p->FindParam("pQuebrar");
    EXPECT_FALSE(item->ItemEnabled(0));
    EXPECT_TRUE(item->ItemEnabled(2));
}

// A list control refreshed offers what its field's definition lists, by the
// values of its lines; a definition without lines, or a control that is no
// list, keeps what it has.
TEST(TnFraControle, RefreshTakesTheItemsOfTheFieldsDefinition) {
    TnpqPowerParam p;
    p.Declare("pEspecie", TnpqTipoParam::Inteiro, "Espécie", "")->SetControle("combo", {"1", "2"});
    p.Declare("pNumero", TnpqTipoParam::Inteiro, "Número", "");
    TnFraControle* combo = p.EdFindFieldControl("pEspecie");
    combo->Refresh();
    EXPECT_EQ(p.Param("pEspecie")->Itens(), (std::vector<std::string>{"1", "2"}));
    // The reference leads to the definition that the control itself reads, found in any letter
    // case, so lines added through it show at the next Refresh.
    Nutil::TnDefinicaoCampo& def = Nutil::PegarDefinicao("PESPECIE");
    // A line is the shown text, "=", then the code. The items follow the order of the lines, so
    // these two give "10" and "1", and the former "2" is gone.
    def.Valores.Add("Ambas=10");
    def.Valores.Add("Primeira=1");
    combo->Refresh();
    EXPECT_EQ(p.Param("pEspecie")->Itens(), (std::vector<std::string>{"10", "1"}));
    EXPECT_EQ(p.Param("pEspecie")->Controle(), "combo");
    Nutil::PegarDefinicao("pNumero").Valores.Add("Um=1");
    p.EdFindFieldControl("pNumero")->Refresh();
    EXPECT_TRUE(p.Param("pNumero")->Itens().empty());
}

// A report fills a combo box of its own: the items it adds take the place of
// the definition's, and picking one by its position sets its code.
TEST(TnpqPowerParam, AComboBoxTakesTheItemsAReportGivesAndPicksOneByPosition) {
    TnpqPowerParam p;
    p.Declare("pOrdem", TnpqTipoParam::Inteiro, "Ordem", "3")->SetControle("combo", {"1", "3"});
    auto* combo = dynamic_cast<TnFraCtrlNDComboBox*>(p.EdFindFieldControl("pOrdem"));
    ASSERT_TRUE(combo);
    // Clearing the items leaves the value alone: pOrdem stays "3" while no position is picked.
    combo->ClearItems();
    EXPECT_TRUE(p.FindParam("pOrdem")->Itens().empty());
    EXPECT_EQ(p.GetValues("pOrdem"), "3");
    EXPECT_EQ(combo->ComboBox()->ItemIndex(), -1);
    // The code comes first, then the shown name. Codes go to the parameter's items and names to
    // the control, both in the order added, so position 1 is "5" and "Nome".
    combo->AddValorNomes("1", "Data");
    combo->AddValorNomes("5", "Nome");
    EXPECT_EQ(p.FindParam("pOrdem")->Itens(), (std::vector<std::string>{"1", "5"}));
    EXPECT_EQ(combo->Nomes(), (std::vector<std::string>{"Data", "Nome"}));
    combo->ComboBox()->SetItemIndex(1);
    EXPECT_EQ(p.GetValues("pOrdem"), "5");
    EXPECT_EQ(combo->ComboBox()->ItemIndex(), 1);
    // Position 2 is one past the last of the two items: nothing is picked, and the value becomes
    // empty instead of staying "5".
    combo->ComboBox()->SetItemIndex(2);
    EXPECT_EQ(p.GetValues("pOrdem"), "");
}
