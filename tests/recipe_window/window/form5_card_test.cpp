// The recipe card on the road a user takes: Create, type a recipe by the
// card's rules, Save; View, pick a type and a recipe; Modify and Save in
// place; the save questions; Delete; the entry rules.
#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "form5_fixture.h"
#include "platform/units.h"
#include "recipe_card/card_test_support.h"
#include "recipe_card/recipe_files.h"
#include "shared/hinfo1.h"

using namespace recipe_card;
using card_testing::indexFile;
using card_testing::indexRecord;
using testing_support::DesktopCall;

namespace {

constexpr const char* kAppetizers = "Appetizers and beverages";

void click(QWidget* w) {
  QTest::mouseClick(w, Qt::LeftButton);
  settle();
}
void enter(QWidget* w) {
  QTest::keyClick(w, Qt::Key_Return);
  settle();
}
void typeInto(QWidget* w, const QString& text) {
  QTest::keyClicks(w, text);
  settle();
}
void paste(QWidget* w, const QString& text) {
  QApplication::clipboard()->setText(text);
  QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
  settle();
}
QWidget* focused() { return QApplication::focusWidget(); }
bool hasFocusIn(QWidget* w) { return focused() && (focused() == w || w->isAncestorOf(focused())); }

// A user's choice in a drop-down list.
void choose(QComboBox* combo, const QString& item) {
  const int at = combo->findText(item);
  ASSERT_GE(at, 0) << item.toStdString();
  combo->setCurrentIndex(at);
  emit combo->activated(at);
  settle();
}

// A click on line `row` of the recipe picker's list.
void pickRecipe(Form5& f, int row) {
  QListWidget* list = f.Combo2->list();
  ASSERT_TRUE(list->isVisible());
  ASSERT_LT(row, list->count());
  const QRect r = list->visualItemRect(list->item(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
  settle();
}

QString text(QLineEdit* box) { return box->text(); }

}  // namespace

class CardWindow : public ::testing::Test {
 protected:
  Form5Fixture fx;
  TestForm5* form = nullptr;

  TestForm5& open() {
    form = &fx.open();
    return *form;
  }
  // Create mode for the (first) type, which has no recipes yet unless `known`.
  void create(bool known = false) {
    if (!known) fx.desktop.answerMsgBox(platform::OK, QStringLiteral("No Recipes for Appetizers and beverages were found!"));
    click(form->Command1);
    ASSERT_EQ(form->SSPanel4->caption(), QStringLiteral("Create Recipe"));
    ASSERT_EQ(focused(), form->Text8);
  }
  std::vector<std::string> indexLines(const char* file) {
    return *RecipeIndexFile::readLines(fx.folder.file(file));
  }
  // Two recipes of the appetizers filed by hand: "Dip" at record 2 and
  // "Cheese ball" at record 1.
  void fileTwoRecipes() {
    RecipeRecord ball = card_testing::recipe("cream cheese", ".5");
    RecipeRecord dip = card_testing::recipe("sour cream", "1.5");
    dip.Amount[1] = ".33";
    dip.Measure[1] = "tsp.";
    dip.Ingredient[1] = "salt";
    dip.Directions = "Stir.\r\nChill.";
    dip.YieldAmount = "2";
    dip.YieldUnit = "Cups";
    fx.folder.write("Recipe2.db1", ball.encode() + dip.encode());
    fx.folder.write("Appenfil.db1", indexFile({formIndexLine("Dip", 2), formIndexLine("Cheese ball", 1)}));
  }
  // View, with the picker's lines of the first type.
  void view() {
    click(form->Command2);
    ASSERT_EQ(form->SSPanel4->caption(), QStringLiteral("View Recipe"));
    ASSERT_EQ(form->Combo1->currentText(), QString::fromLatin1(kAppetizers));
  }
};

TEST_F(CardWindow, CreateTypeSaveThenViewModifyAndSaveInPlace) {
  auto& f = open();
  create();
  typeInto(f.Text8, QStringLiteral("Lemon Tart"));
  EXPECT_TRUE(f.SSPanel3->isVisible());  // the names filed under the type
  enter(f.Text8);
  ASSERT_EQ(focused(), f.Text1[0]);
  typeInto(f.Text1[0], QStringLiteral("1.5"));
  enter(f.Text1[0]);
  EXPECT_EQ(focused(), f.Text4[0]);
  typeInto(f.Text4[0], QStringLiteral("cup"));
  enter(f.Text4[0]);
  typeInto(f.Text5[0], QStringLiteral("sugar"));
  enter(f.Text5[0]);
  // Line 11 next; its amount from the pick list, its measure from the singular list.
  ASSERT_EQ(focused(), f.Text1[10]);
  EXPECT_TRUE(f.Combo3->isVisible());
  f.Combo3->setFocus();
  choose(f.Combo3, QStringLiteral("1/3"));
  EXPECT_EQ(text(f.Text1[10]), QStringLiteral("0.33"));
  ASSERT_EQ(focused(), f.Text4[10]);
  ASSERT_TRUE(f.Combo5->isVisible());
  EXPECT_FALSE(f.Combo6->isVisible());
  f.Combo5->setFocus();
  choose(f.Combo5, QStringLiteral("cup"));
  ASSERT_EQ(focused(), f.Text5[10]);
  typeInto(f.Text5[10], QStringLiteral("lemon juice"));
  click(f.Text2);
  typeInto(f.Text2, QStringLiteral("Mix \"well\"."));
  QTest::keyClick(f.Text2, Qt::Key_Return);
  typeInto(f.Text2, QStringLiteral("Bake."));
  EXPECT_EQ(f.card().boxes.Text2, "Mix \"well\".\r\nBake.");
  EXPECT_EQ(f.Label13->text(), QStringLiteral("18"));  // the line break counts as CR LF
  click(f.Text3);
  typeInto(f.Text3, QStringLiteral("350"));
  enter(f.Text3);
  typeInto(f.Text7, QStringLiteral("45 min"));
  enter(f.Text7);
  typeInto(f.Text6, QStringLiteral("8"));
  enter(f.Text6);
  ASSERT_TRUE(hasFocusIn(f.Combo4));
  choose(f.Combo4, QStringLiteral("Casserole(s)"));
  ASSERT_TRUE(f.Command6->isEnabled());
  EXPECT_FALSE(f.mOCo1->isEnabled());  // no copy while creating
  click(f.Command6);

  RecipeRecord expected;
  expected.Amount[0] = "1.5";
  expected.Measure[0] = "cup";
  expected.Ingredient[0] = "sugar";
  expected.Amount[10] = "0.33";
  expected.Measure[10] = "cup";
  expected.Ingredient[10] = "lemon juice";
  expected.Directions = "Mix \"well\".\r\nBake.";
  expected.OvenTemp = "350";
  expected.CookingTime = "45 min";
  expected.YieldAmount = "8";
  expected.YieldUnit = "Casserole(s";
  expected.SlotMarker = "Full1";
  EXPECT_EQ(fx.folder.bytes("Recipe2.db1"), expected.encode());
  EXPECT_EQ(fx.folder.bytes("Appenfil.db1"), indexRecord(formIndexLine("Lemon Tart", 1)));
  // Still in Create mode with an empty card, ready for the next recipe.
  EXPECT_EQ(f.SSPanel4->caption(), QStringLiteral("Create Recipe"));
  EXPECT_FALSE(f.Command1->isEnabled());
  EXPECT_TRUE(text(f.Text8).isEmpty());
  EXPECT_TRUE(text(f.Text1[0]).isEmpty());
  EXPECT_TRUE(f.Text2->toPlainText().isEmpty());
  EXPECT_FALSE(f.Command6->isEnabled());
  EXPECT_EQ(f.List1->count(), 1);

  // View: the type's names, the recipe with its amounts as fractions.
  view();
  ASSERT_EQ(f.Combo2->listCount(), 1);
  pickRecipe(f, 0);
  EXPECT_EQ(text(f.Text1[0]), QStringLiteral("1 1/2"));
  EXPECT_EQ(text(f.Text1[10]), QStringLiteral("1/3"));
  EXPECT_EQ(f.card().RawAmounts[0], "1.5");
  EXPECT_EQ(f.card().RawAmounts[10], "0.33");
  EXPECT_EQ(f.Text2->toPlainText(), QStringLiteral("Mix \"well\".\nBake."));
  EXPECT_EQ(f.Combo4->currentText(), QStringLiteral("Casserole(s"));
  EXPECT_TRUE(f.Command5->isEnabled());
  EXPECT_TRUE(f.Command4->isEnabled());
  EXPECT_EQ(focused(), f.Command5);

  // Modify shows the decimals; an edit and Save rewrite the record in place.
  click(f.Command5);
  EXPECT_EQ(f.SSPanel4->caption(), QStringLiteral("Modify Recipe"));
  EXPECT_EQ(text(f.Text1[0]), QStringLiteral("1.5"));
  EXPECT_EQ(text(f.Text1[10]), QStringLiteral("0.33"));
  EXPECT_EQ(focused(), f.Text1[0]);
  click(f.Text5[0]);
  f.Text5[0]->selectAll();
  typeInto(f.Text5[0], QStringLiteral("brown sugar"));
  const std::string index = fx.folder.bytes("Appenfil.db1");
  click(f.Command6);
  expected.Ingredient[0] = "brown sugar";
  EXPECT_EQ(fx.folder.bytes("Recipe2.db1"), expected.encode());
  EXPECT_EQ(fx.folder.bytes("Appenfil.db1"), index);
  EXPECT_EQ(f.SSPanel4->caption(), QStringLiteral("View Recipe"));
  EXPECT_TRUE(text(f.Text5[0]).isEmpty());
  EXPECT_EQ(f.card().RecipeChanged, 0);
}
