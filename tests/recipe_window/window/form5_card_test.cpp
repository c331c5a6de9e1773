// The recipe card on the road a user takes: Create, type a recipe by the
// card's rules, Save; View, pick a type and a recipe; Modify and Save in
// place; the save questions; Delete; the entry rules.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

#include "form5_fixture.h"
#include "platform/grid/grid.h"
#include "platform/units.h"
#include "recipe_card/card_test_support.h"
#include "recipe_card/recipe_files.h"
#include "shared/hinfo1.h"
#include "support/keyboard_reach.h"
#include "support/user_input.h"

using namespace recipe_card;
using card_testing::CookbookBuilder;
using card_testing::indexRecord;
using testing_support::choose;
using testing_support::click;
using testing_support::DesktopCall;
using testing_support::enter;
using testing_support::focused;
using testing_support::paste;
using testing_support::typeInto;

namespace {

constexpr const char* kAppetizers = "Appetizers and beverages";

bool hasFocusIn(QWidget* w) { return focused() && (focused() == w || w->isAncestorOf(focused())); }

// A click on line `row` of the recipe picker's list.
void pickRecipe(Form5& f, int row) {
  QListWidget* list = f.Combo2->list();
  if (!list->isVisible()) click(f.Combo2->line());  // entering the picker opens it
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

  TestForm5& open(bool fullScreen = false) {
    form = &fx.open(fullScreen);
    return *form;
  }
  // Create mode for the (first) type, which has no recipes yet unless `known`.
  void create(bool known = false) {
    if (!known) fx.desktop.answerMsgBox(platform::OK, QStringLiteral("No Recipes for Appetizers and beverages were found!"));
    click(form->Command1);
    ASSERT_EQ(form->SSPanel4->caption(), QStringLiteral("Create Recipe"));
    ASSERT_EQ(focused(), form->Text8);
  }
  // A new recipe with no name yet, and unsaved.
  void createNameless() {
    create();
    typeInto(form->Text8, QStringLiteral("X"));
    QTest::keyClick(form->Text8, Qt::Key_Backspace);
    settle();
    ASSERT_EQ(form->card().RecipeChanged, 1);
  }
  std::vector<std::string> indexLines(const char* file) {
    return *RecipeIndexFile::readLines(fx.folder.file(file));
  }
  // Two recipes of the appetizers filed by hand: "Dip" at record 2 and
  // "Cheese ball" at record 1.
  void fileTwoRecipes() {
    ASSERT_TRUE(CookbookBuilder()
                    .recipe(kAppetizers, "Dip", 2,
                            card_testing::recipe("sour cream", "1.5")
                                .line(2, ".33", "tsp.", "salt")
                                .directions("Stir.\r\nChill.")
                                .yield("2", "Cups"))
                    .recipe(kAppetizers, "Cheese ball", 1, card_testing::recipe("cream cheese", ".5"))
                    .write());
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
  EXPECT_EQ(fx.folder.bytes("Appenfil.db1"), indexRecord(RecipeIndexLine::form("Lemon Tart", 1)));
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

TEST_F(CardWindow, SaveQuestionOnTypeChangeWithCancelNoAndYes) {
  fileTwoRecipes();
  auto& f = open();
  view();
  pickRecipe(f, 0);  // "Cheese ball", record 1
  ASSERT_EQ(text(f.Text5[0]), QStringLiteral("cream cheese"));
  click(f.Command5);
  click(f.Text5[0]);
  f.Text5[0]->selectAll();
  typeInto(f.Text5[0], QStringLiteral("goat cheese"));
  const std::string data = fx.folder.bytes("Recipe2.db1");

  // Cancel: the card, its edits and the previous type stay.
  fx.desktop.answerMsgBox(platform::Cancel, QStringLiteral("Save Current Recipe before next action or exiting?"));
  choose(f.Combo1, QStringLiteral("Breads"));
  EXPECT_EQ(f.Combo1->currentText(), QString::fromLatin1(kAppetizers));
  EXPECT_EQ(text(f.Text5[0]), QStringLiteral("goat cheese"));
  EXPECT_EQ(f.card().RecipeChanged, 1);
  EXPECT_EQ(f.TypeChangeSave, 0);
  EXPECT_EQ(focused(), f.Text1[0]);

  // No: the edits are lost and the new type is read.
  fx.desktop.answerMsgBox(platform::No, QStringLiteral("Save Current Recipe"))
      .answerMsgBox(platform::OK, QStringLiteral("No Recipes for Breads were found!"));
  choose(f.Combo1, QStringLiteral("Breads"));
  EXPECT_EQ(fx.folder.bytes("Recipe2.db1"), data);
  EXPECT_TRUE(text(f.Text5[0]).isEmpty());
  EXPECT_EQ(f.TypeChangeSave, 0);

  // Yes: saved in place under the type it came from, then the new type is read.
  choose(f.Combo1, QString::fromLatin1(kAppetizers));
  pickRecipe(f, 0);
  click(f.Command5);
  click(f.Text5[0]);
  f.Text5[0]->selectAll();
  typeInto(f.Text5[0], QStringLiteral("feta"));
  fx.desktop.answerMsgBox(platform::Yes, QStringLiteral("Save Current Recipe"))
      .answerMsgBox(platform::OK, QStringLiteral("No Recipes for Breads were found!"));
  choose(f.Combo1, QStringLiteral("Breads"));
  EXPECT_EQ(card_testing::record(1, fx.folder.bytes("Recipe2.db1"), 1304, 5), "feta ");
  EXPECT_EQ(indexLines("Appenfil.db1").size(), 2u);
  EXPECT_EQ(f.Combo1->currentText(), QStringLiteral("Breads"));
  EXPECT_EQ(f.SSPanel4->caption(), QStringLiteral("View Recipe"));
  EXPECT_EQ(f.card().RecipeChanged, 0);
}

TEST_F(CardWindow, SaveQuestionOnRecipeChangeAndExit) {
  fileTwoRecipes();
  auto& f = open();
  view();
  pickRecipe(f, 0);
  click(f.Command5);
  click(f.Text5[0]);
  f.Text5[0]->selectAll();
  typeInto(f.Text5[0], QStringLiteral("goat cheese"));

  // Another recipe chosen: Cancel keeps the card and the picker's line.
  f.Combo2->setListIndex(1);
  fx.desktop.answerMsgBox(platform::Cancel, QStringLiteral("Save Current Recipe"));
  f.Combo2_Click();
  EXPECT_EQ(text(f.Text5[0]), QStringLiteral("goat cheese"));
  EXPECT_EQ(f.Combo2->text().toStdString(), RecipeIndexLine::form("Cheese ball", 1));

  // Yes: saved, and the line chosen before the question is found again and shown.
  f.Combo2->setListIndex(1);
  fx.desktop.answerMsgBox(platform::Yes, QStringLiteral("Save Current Recipe"));
  f.Combo2_Click();
  settle();
  EXPECT_EQ(card_testing::record(1, fx.folder.bytes("Recipe2.db1"), 1304, 11), "goat cheese");
  EXPECT_EQ(text(f.Text5[0]), QStringLiteral("sour cream"));
  EXPECT_EQ(text(f.Text1[1]), QStringLiteral("1/3"));
  EXPECT_EQ(f.card().CurrentRecordNumber, 2);
  EXPECT_EQ(f.ShownRecipeIndex, 1);

  // Exit with unsaved work: Cancel keeps everything, No leaves without saving.
  click(f.Command5);
  click(f.Text5[0]);
  typeInto(f.Text5[0], QStringLiteral("!"));
  const std::string data = fx.folder.bytes("Recipe2.db1");
  fx.desktop.answerMsgBox(platform::Cancel, QStringLiteral("Save Current Recipe"));
  click(f.Command3);
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(text(f.Text5[0]), QStringLiteral("sour cream!"));
  EXPECT_EQ(f.SSPanel4->caption(), QStringLiteral("Modify Recipe"));
  fx.desktop.answerMsgBox(platform::No, QStringLiteral("Save Current Recipe"));
  click(f.Command3);
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(fx.folder.bytes("Recipe2.db1"), data);
}

TEST_F(CardWindow, ANamelessRecipeIsRefusedAndTheCardKept) {
  auto& f = open();
  createNameless();
  fx.desktop.answerMsgBox(platform::OK, QStringLiteral("Please Enter Recipe Name First"));
  click(f.Text2);
  EXPECT_EQ(focused(), f.Text8);  // the name comes first
  typeInto(f.Text8, QStringLiteral("   "));
  click(f.Text2);  // blanks pass the name test of the boxes
  typeInto(f.Text2, QStringLiteral("Keep me."));

  // Save refuses a name of blanks only.
  fx.desktop.answerMsgBox(platform::OK, QStringLiteral("Please enter Recipe Name in order to save!"));
  click(f.Command6);
  EXPECT_EQ(f.Text2->toPlainText(), QStringLiteral("Keep me."));
  EXPECT_EQ(f.SSPanel4->caption(), QStringLiteral("Create Recipe"));
  EXPECT_EQ(fx.folder.bytes("Recipe2.db1"), "");

  // Create, View and Exit stop when the save they asked for was refused.
  for (auto run : {&Form5::mOCr_Click, &Form5::mOV_Click, &Form5::mOe_Click}) {
    fx.desktop.answerMsgBox(platform::Yes, QStringLiteral("Save Current Recipe"))
        .answerMsgBox(platform::OK, QStringLiteral("Please enter Recipe Name in order to save!"));
    (f.*run)();
    settle();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.Text2->toPlainText(), QStringLiteral("Keep me."));
    EXPECT_EQ(f.SSPanel4->caption(), QStringLiteral("Create Recipe"));
    EXPECT_EQ(f.card().RecipeChanged, 1);
  }
  EXPECT_EQ(fx.folder.bytes("Recipe2.db1"), "");
}

TEST_F(CardWindow, DeleteTakesTheShownRecipesOwnLineAndFreesItsRecord) {
  fileTwoRecipes();
  auto& f = open();
  view();
  pickRecipe(f, 1);  // "Dip", record 2
  // A stale list position must not choose the line.
  f.ShownRecipeIndex = 0;
  fx.desktop.answerMsgBox(platform::Yes, QStringLiteral("Do you Really want to delete this Recipe?"));
  click(f.Command4);
  const auto& del = fx.desktop.callsOf(DesktopCall::MsgBox).back();
  EXPECT_EQ(del.buttons, platform::mb::YesNoCancel | platform::mb::Question | platform::mb::DefaultButton2);
  EXPECT_EQ(del.title, QStringLiteral("Delete Recipe"));
  EXPECT_EQ(card_testing::record(2, fx.folder.bytes("Recipe2.db1"), 0, 2045), std::string(2040, ' ') + "**** ");
  EXPECT_EQ(indexLines("Appenfil.db1"),
            std::vector<std::string>{RecipeIndexLine::form("Cheese ball", 1)});
  EXPECT_EQ(f.Combo2->listCount(), 1);
  EXPECT_EQ(f.SSPanel4->caption(), QStringLiteral("View Recipe"));
  EXPECT_EQ(f.toolbars().statusText(), f.windowTitle());

  // No: nothing changes, the caption comes back.
  pickRecipe(f, 0);
  const std::string data = fx.folder.bytes("Recipe2.db1");
  fx.desktop.answerMsgBox(platform::No, QStringLiteral("delete this Recipe"));
  click(f.Command4);
  EXPECT_EQ(fx.folder.bytes("Recipe2.db1"), data);
  EXPECT_EQ(f.SSPanel4->caption(), QStringLiteral("View Recipe"));

  // The next new recipe reuses the freed record.
  create(true);
  typeInto(f.Text8, QStringLiteral("Salsa"));
  // The names filed under the type stand over Save while the name is typed.
  click(f.Text5[0]);
  click(f.Command6);
  EXPECT_EQ(card_testing::record(2, fx.folder.bytes("Recipe2.db1"), 2040, 5), "Full1");
  EXPECT_EQ(indexLines("Appenfil.db1"),
            (std::vector<std::string>{RecipeIndexLine::form("Cheese ball", 1),
                                      RecipeIndexLine::form("Salsa", 2)}));
}

TEST_F(CardWindow, DeleteOfARecipeWhoseLineIsGoneWritesNothing) {
  fileTwoRecipes();
  auto& f = open();
  view();
  pickRecipe(f, 1);
  f.card().List1 = {RecipeIndexLine::form("Cheese ball", 1)};  // the names changed meanwhile
  const std::string data = fx.folder.bytes("Recipe2.db1");
  const std::string index = fx.folder.bytes("Appenfil.db1");
  fx.desktop.answerMsgBox(platform::Yes, QStringLiteral("delete this Recipe"))
      .answerMsgBox(platform::OK, QStringLiteral("was not found"));
  click(f.Command4);
  EXPECT_EQ(fx.folder.bytes("Recipe2.db1"), data);
  EXPECT_EQ(fx.folder.bytes("Appenfil.db1"), index);
  EXPECT_EQ(text(f.Text5[0]), QStringLiteral("sour cream"));
}

TEST_F(CardWindow, RenameChangesTheIndexLineOnly) {
  fileTwoRecipes();
  auto& f = open();
  view();
  pickRecipe(f, 1);  // "Dip", record 2
  emit f.mO->aboutToShow();
  ASSERT_TRUE(f.mOChange->isEnabled());
  f.mOChange->trigger();
  settle();
  ASSERT_TRUE(f.SSPanel10->isVisible());
  EXPECT_EQ(f.SSPanel10->caption(), QStringLiteral("Recipe Name Change\r"));
  EXPECT_EQ(text(f.Text15), QStringLiteral("Dip").leftJustified(40));
  EXPECT_EQ(f.SSPanel4->caption(), QStringLiteral("Name Change"));
  EXPECT_FALSE(f.Command23->isEnabled());
  EXPECT_FALSE(f.Command1->isEnabled() || f.Command3->isEnabled() || f.Command4->isEnabled() ||
               f.Combo1->isEnabled() || f.Text1[0]->isEnabled() || f.mO->isEnabled());
  EXPECT_FALSE(f.mOCB->isEnabled());
  EXPECT_EQ(focused(), f.Text16);

  // Blanks only are no name.
  typeInto(f.Text16, QStringLiteral("   "));
  EXPECT_TRUE(f.Command23->isEnabled());
  fx.desktop.answerMsgBox(platform::OK, QStringLiteral("No Change Recipe Name has been entered!"));
  click(f.Command23);
  EXPECT_TRUE(f.SSPanel10->isVisible());

  f.Text16->clear();
  typeInto(f.Text16, QStringLiteral("Artichoke dip"));
  const std::string data = fx.folder.bytes("Recipe2.db1");
  click(f.Command23);
  EXPECT_EQ(indexLines("Appenfil.db1"),
            (std::vector<std::string>{RecipeIndexLine::form("Artichoke dip", 2),
                                      RecipeIndexLine::form("Cheese ball", 1)}));
  EXPECT_EQ(fx.folder.bytes("Recipe2.db1"), data);
  EXPECT_FALSE(f.SSPanel10->isVisible());
  EXPECT_EQ(f.SSPanel4->caption(), QStringLiteral("View Recipe"));
  EXPECT_TRUE(text(f.Text5[0]).isEmpty());
  EXPECT_TRUE(f.Combo2->list()->isVisible());
  EXPECT_EQ(f.Combo2->listItem(0).toStdString(), RecipeIndexLine::form("Artichoke dip", 2));
  EXPECT_TRUE(f.Command3->isEnabled() && f.Combo1->isEnabled() && f.mO->isEnabled());
  EXPECT_TRUE(f.mOCB->isEnabled());

  // Refused when the recipe's line cannot be found: nothing is written.
  pickRecipe(f, 1);  // "Cheese ball"
  f.mOChange_Click();
  f.card().List1 = {RecipeIndexLine::form("Artichoke dip", 2)};
  typeInto(f.Text16, QStringLiteral("Ball"));
  const std::string index = fx.folder.bytes("Appenfil.db1");
  fx.desktop.answerMsgBox(platform::OK, QStringLiteral("was not found"));
  click(f.Command23);
  EXPECT_EQ(fx.folder.bytes("Appenfil.db1"), index);
  EXPECT_FALSE(f.SSPanel10->isVisible());

  // Esc closes the panel as Cancel does.
  f.mOChange_Click();
  ASSERT_TRUE(f.SSPanel10->isVisible());
  QTest::keyClick(f.Text16, Qt::Key_Escape);
  settle();
  EXPECT_FALSE(f.SSPanel10->isVisible());
  EXPECT_EQ(focused(), f.Command3);
}

// The new-name box takes the highlight colour with the focus, as the card's
// name box does, and gives it back when the focus leaves it.
TEST_F(CardWindow, RenameNewNameBoxIsHighlightedWhileItHasTheFocus) {
  fileTwoRecipes();
  auto& f = open();
  view();
  pickRecipe(f, 1);
  f.mOChange_Click();
  settle();
  ASSERT_EQ(focused(), f.Text16);
  EXPECT_EQ(sections::backColor(f.Text16), platform::QBColor(14));
  QTest::keyClick(f.Text16, Qt::Key_Tab);
  settle();
  ASSERT_NE(focused(), f.Text16);
  EXPECT_EQ(sections::backColor(f.Text16), sections::backColor(f.Text11));
  QTest::keyClick(focused(), Qt::Key_Backtab);
  settle();
  ASSERT_EQ(focused(), f.Text16);
  EXPECT_EQ(sections::backColor(f.Text16), platform::QBColor(14));
}

TEST_F(CardWindow, AnIndexLineThatReadsNoRecipeShowsAnEmptyCard) {
  fileTwoRecipes();
  ASSERT_TRUE(
      CookbookBuilder().indexLines(kAppetizers, {RecipeIndexLine::form("Ghost", 7), RecipeIndexLine::form("Dip", 2)}).write());
  auto& f = open();
  view();
  pickRecipe(f, 0);
  ASSERT_EQ(text(f.Text5[0]), QStringLiteral("sour cream"));
  fx.desktop.answerMsgBox(platform::OK, QStringLiteral("could not be read"));
  pickRecipe(f, 1);  // "Ghost": past the end of the data file
  EXPECT_TRUE(text(f.Text5[0]).isEmpty());
  EXPECT_FALSE(f.Command4->isEnabled() || f.Command5->isEnabled() || f.mODel->isEnabled());
  EXPECT_EQ(f.card().CurrentRecordNumber, 0);
}

TEST_F(CardWindow, EntryRulesAsTheUserTypesAndPastes) {
  auto& f = open();
  // Before a command, a box only says what to do.
  fx.desktop.answerMsgBox(platform::OK, QStringLiteral("Please Select Command Button for action desired."));
  click(f.Text1[0]);
  EXPECT_EQ(focused(), f.Command16);
  create();
  fx.desktop.answerMsgBox(platform::OK, QStringLiteral("Please Enter Recipe Name First"));
  click(f.Text1[0]);
  EXPECT_EQ(focused(), f.Text8);
  fx.desktop.answerMsgBox(platform::OK, QStringLiteral("Please Enter Recipe Name First"));
  enter(f.Text8);
  EXPECT_EQ(focused(), f.Text8);
  EXPECT_EQ(f.card().RecipeChanged, 0);
  typeInto(f.Text8, QStringLiteral("Punch"));

  const QString instructions = QStringLiteral("1.5,  1/8 = .125, 1/4 = .25, 1/3 = .33, 2/3 = .67 and so forth.");
  struct Case {
    QLineEdit* box;
    QString typed, pasted, kept;
    bool instructions;
  };
  const QString longText(40, QLatin1Char('x'));
  const Case cases[] = {
      {f.Text1[0], QStringLiteral("1/2"), {}, QStringLiteral("12"), true},
      {f.Text1[1], QStringLiteral("a"), {}, QString(), false},
      {f.Text1[2], QStringLiteral("1a"), {}, QStringLiteral("1"), false},
      {f.Text1[3], {}, QStringLiteral("1/2"), QStringLiteral("12"), true},
      {f.Text1[4], QStringLiteral("1.2.3456"), {}, QStringLiteral("1.2.345"), false},  // 7 at most
      {f.Text5[0], QStringLiteral("e\"g\""), {}, QStringLiteral("eg"), false},
      {f.Text5[1], {}, QStringLiteral("\"egg\" whites"), QStringLiteral("egg whites"), false},
      {f.Text5[2], {}, longText, QString(35, QLatin1Char('x')), false},
      {f.Text4[0], QStringLiteral("tablespoons"), {}, QStringLiteral("tablespoon"), false},
      {f.Text3, QStringLiteral("3500F"), {}, QStringLiteral("3500"), false},
      {f.Text7, {}, QStringLiteral("1 \"hour\""), QStringLiteral("1 hour"), false},
      {f.Text6, QStringLiteral("123456"), {}, QStringLiteral("12345"), false},
  };
  for (const auto& c : cases) {
    click(c.box);
    if (c.instructions) fx.desktop.answerMsgBox(platform::OK, instructions);
    if (!c.typed.isEmpty()) typeInto(c.box, c.typed);
    if (!c.pasted.isEmpty()) paste(c.box, c.pasted);
    EXPECT_EQ(c.box->text(), c.kept) << c.box->objectName().toStdString();
  }
  EXPECT_EQ(fx.desktop.callsOf(DesktopCall::MsgBox).back().title, QStringLiteral("Amount Input Instructions"));
  // The yield unit loses a typed double quote too.
  click(f.Combo4);
  typeInto(f.Combo4->lineEdit(), QStringLiteral("Mug\"s"));
  EXPECT_EQ(f.Combo4->currentText(), QStringLiteral("Mugs"));
  // Directions keep double quotes; the counter turns red above 950.
  click(f.Text2);
  paste(f.Text2, QString(949, QLatin1Char('d')));
  typeInto(f.Text2, QStringLiteral("\""));
  EXPECT_EQ(f.Label13->text(), QStringLiteral("950"));
  EXPECT_EQ(sections::foreColor(f.Label13), 0);
  typeInto(f.Text2, QStringLiteral("e"));
  EXPECT_EQ(f.Label13->text(), QStringLiteral("951"));
  EXPECT_EQ(sections::foreColor(f.Label13), 255);
  paste(f.Text2, QString(60, QLatin1Char('z')));  // cut at 1000
  EXPECT_EQ(f.Label13->text(), QStringLiteral("1000"));

  // The amount decides between the singular and the plural measures.
  for (auto [amount, plural] : {std::pair{"1", false}, {"1.5", true}, {"2", true}, {"", false}}) {
    click(f.Text1[5]);
    f.Text1[5]->selectAll();
    QTest::keyClick(f.Text1[5], Qt::Key_Delete);
    typeInto(f.Text1[5], QString::fromLatin1(amount));
    click(f.Text4[5]);
    EXPECT_EQ(f.Combo6->isVisible(), plural) << amount;
    EXPECT_EQ(f.Combo5->isVisible(), !plural) << amount;
  }
  // The focused box is yellow, and back to the entry colour when left.
  EXPECT_EQ(sections::backColor(f.Text4[5]), platform::QBColor(14));
  click(f.Text5[5]);
  EXPECT_EQ(sections::backColor(f.Text4[5]), f.card().NormalEntryColor);

  // Enter order: line 10 to line 20, line 20 to the directions, line 15 to line 6.
  for (auto [from, to] : {std::pair{9, 19}, {14, 5}, {0, 10}}) {
    click(f.Text5[from]);
    enter(f.Text5[from]);
    EXPECT_EQ(focused(), f.Text1[to]) << from << " " << (focused() ? focused()->objectName().toStdString() : "none");
  }
  click(f.Text5[19]);
  enter(f.Text5[19]);
  EXPECT_EQ(focused(), f.Text2);
  click(f.Combo4);
  enter(f.Combo4->lineEdit());
  EXPECT_EQ(focused(), f.Text1[0]);
  EXPECT_EQ(f.card().CurrentLine, 0);
}

TEST_F(CardWindow, RawAmountsFollowEveryEditOfTheAmountBox) {
  fileTwoRecipes();
  auto& f = open();
  view();
  pickRecipe(f, 1);  // "Dip": 1.5 and .33
  click(f.Command5);
  struct Step {
    std::function<void()> edit;
    const char* raw;
  };
  const Step steps[] = {
      {[&] { f.Text1[1]->selectAll(); paste(f.Text1[1], QStringLiteral("2.25")); }, "2.25"},
      {[&] { QTest::keyClick(f.Text1[1], Qt::Key_Backspace); settle(); }, "2.2"},
      {[&] { f.Text1[1]->home(false); QTest::keyClick(f.Text1[1], Qt::Key_Delete); settle(); }, ".2"},
      {[&] { f.Text1[1]->end(false); typeInto(f.Text1[1], QStringLiteral(".")); }, ".2."},
      {[&] { f.Text1[1]->home(false); typeInto(f.Text1[1], QStringLiteral("3")); }, "3.2."},
  };
  click(f.Text1[1]);
  for (const auto& s : steps) {
    s.edit();
    EXPECT_EQ(f.card().RawAmounts[1], s.raw);
    EXPECT_EQ(f.Text1[1]->text().toStdString(), s.raw);
  }
  click(f.Command6);
  EXPECT_EQ(card_testing::record(2, fx.folder.bytes("Recipe2.db1"), 5, 5), "3.2. ");
  EXPECT_EQ(card_testing::record(2, fx.folder.bytes("Recipe2.db1"), 0, 5), "1.5  ");
}

TEST_F(CardWindow, Screens) {
  const char* folder = std::getenv("TAV_FORM5_SHOTS");
  if (!folder) GTEST_SKIP() << "TAV_FORM5_SHOTS not set";
  auto save = [folder](QWidget& w, const char* name) {
    EXPECT_TRUE(w.grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QLatin1String(name)));
  };
  fileTwoRecipes();
  auto& f = open();
  create(true);
  typeInto(f.Text8, QStringLiteral("Lemon Tart"));
  enter(f.Text8);
  typeInto(f.Text1[0], QStringLiteral("1.5"));
  enter(f.Text1[0]);
  typeInto(f.Text4[0], QStringLiteral("cup"));
  enter(f.Text4[0]);
  typeInto(f.Text5[0], QStringLiteral("sugar"));
  enter(f.Text5[0]);
  typeInto(f.Text1[10], QStringLiteral(".33"));
  enter(f.Text1[10]);
  typeInto(f.Text4[10], QStringLiteral("cup"));
  enter(f.Text4[10]);
  typeInto(f.Text5[10], QStringLiteral("lemon juice"));
  click(f.Text2);
  typeInto(f.Text2, QStringLiteral("Mix well and bake."));
  click(f.Text1[1]);
  save(f, "card_create.png");
  fx.desktop.answerMsgBox(platform::No, QStringLiteral("Save Current Recipe"));
  view();
  pickRecipe(f, 1);
  save(f, "card_view.png");
  click(f.Command5);
  save(f, "card_modify.png");
}

TEST_F(CardWindow, TypedTextInTheTypeBoxIsPutBackButATabArrivingIsNoChoice) {
  fileTwoRecipes();
  auto& f = open();
  view();
  pickRecipe(f, 0);
  ASSERT_EQ(text(f.Text5[0]), QStringLiteral("cream cheese"));
  // The release of the Tab that was pressed in another control.
  QTest::keyRelease(f.Combo1->lineEdit(), Qt::Key_Tab);
  QTest::keyRelease(f.Combo1->lineEdit(), Qt::Key_Down);
  settle();
  EXPECT_EQ(text(f.Text5[0]), QStringLiteral("cream cheese"));
  // A letter typed is undone, and the type is chosen again: the card empties.
  QTest::keyClick(f.Combo1->lineEdit(), Qt::Key_Z);
  settle();
  EXPECT_EQ(f.Combo1->currentText(), QString::fromLatin1(kAppetizers));
  EXPECT_TRUE(text(f.Text5[0]).isEmpty());
  EXPECT_EQ(f.Combo2->listCount(), 2);
}

// What a box of the card keeps of a paste goes in where the caret stands,
// cut to the room left without touching the text around it; a refused
// keystroke leaves the caret where it was; and the card saves what the
// boxes show.
TEST_F(CardWindow, APasteOrARefusalKeepsTheTextAroundAndTheCaretAsTypingWould) {
  auto& f = open();
  create();
  typeInto(f.Text8, QStringLiteral("Beans"));
  QTest::keyClick(f.Text8, Qt::Key_Home);
  paste(f.Text8, QStringLiteral("Black beans, green beans, pinto and red "));
  EXPECT_EQ(text(f.Text8), QStringLiteral("Black beans, green beans, pinto andBeans"));
  EXPECT_EQ(f.Text8->cursorPosition(), 35);
  enter(f.Text8);

  const struct {
    const char* name;
    QLineEdit* box;
    QString typed;
    std::vector<Qt::Key> moves;
    QString pasted, thenTyped, kept;
    int caret;
  } cases[] = {
      {"measure, a paste at Home", f.Text4[0], QStringLiteral("tsp"), {Qt::Key_Home},
       QStringLiteral("tbsp or tsp"), {}, QStringLiteral("tbsp ortsp"), 7},
      {"ingredient, quotes in a paste", f.Text5[0], QStringLiteral("chili"), {Qt::Key_Home},
       QStringLiteral("big \"red\" "), {}, QStringLiteral("big red chili"), 8},
      {"ingredient, a quote typed", f.Text5[1], QStringLiteral("Pasta"), {Qt::Key_Left, Qt::Key_Left},
       {}, QStringLiteral("\"x"), QStringLiteral("Pasxta"), 4},
      {"amount, a letter typed", f.Text1[0], QStringLiteral("2.25"), {Qt::Key_Home, Qt::Key_Right},
       {}, QStringLiteral("x"), QStringLiteral("2.25"), 1},
  };
  for (const auto& c : cases) {
    click(c.box);
    typeInto(c.box, c.typed);
    for (Qt::Key k : c.moves) QTest::keyClick(c.box, k);
    fx.desktop.clearCalls();
    if (!c.pasted.isEmpty()) paste(c.box, c.pasted);
    testing_support::typeCharacters(c.box, c.thenTyped);
    settle();
    EXPECT_EQ(text(c.box), c.kept) << c.name;
    EXPECT_EQ(c.box->cursorPosition(), c.caret) << c.name;
    // Every refusal is heard, the amount's too, and the amount's is told.
    EXPECT_FALSE(fx.desktop.callsOf(DesktopCall::Beep).empty()) << c.name;
  }
  EXPECT_TRUE(f.StatusBar1->panelText(1).contains(QLatin1String("only a number")));

  click(f.Command6);
  RecipeRecord expected;
  expected.Amount[0] = "2.25";
  expected.Measure[0] = "tbsp ortsp";
  expected.Ingredient[0] = "big red chili";
  expected.Ingredient[1] = "Pasxta";
  expected.SlotMarker = "Full1";
  EXPECT_EQ(fx.folder.bytes("Recipe2.db1"), expected.encode());
  EXPECT_EQ(fx.folder.bytes("Appenfil.db1"),
            indexRecord(RecipeIndexLine::form("Black beans, green beans, pinto andBeans", 1)));
}

// Typing the card refuses is heard and seen there too: a beep and the
// reason on the status bar; what the box held stays.
TEST_F(CardWindow, RefusedTypingOnTheCardIsHeardAndSeen) {
  auto& f = open();
  create();
  typeInto(f.Text8, QStringLiteral("Tart"));
  const struct {
    const char* name;
    QWidget* box;
    QString typed;
    const char* statusSays;
  } cases[] = {
      {"name, outside the code page", f.Text8, QStringLiteral("寿"), "cannot be kept here"},
      {"directions, outside the code page", f.Text2, QStringLiteral("寿"), "cannot be kept here"},
      {"oven temperature, full", f.Text3, QStringLiteral("1234567890"), "full"},
  };
  for (const auto& c : cases) {
    fx.desktop.clearCalls();
    c.box->setFocus();
    settle();
    for (QChar ch : c.typed) {  // keys that type the character, whatever the keyboard
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(c.box, &press);
      QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(c.box, &release);
    }
    settle();
    EXPECT_FALSE(fx.desktop.callsOf(DesktopCall::Beep).empty()) << c.name;
    EXPECT_TRUE(f.StatusBar1->panelText(1).contains(QLatin1String(c.statusSays))) << c.name;
  }
  EXPECT_EQ(f.Text8->text(), QStringLiteral("Tart"));
  EXPECT_TRUE(f.Text2->toPlainText().isEmpty());
}

// The recipe picker closed is its text line only, as tall as the line needs
// in the face the window draws in: nothing of its list shows under the name
// box's place, whatever the display mode stretches the card to. Entering
// the picker in View still opens it.
struct PickerDisplay {
  const char* name;
  bool fullScreen;
  QSize window;  // the window resized to this; empty: as the display mode opens it
};
void PrintTo(const PickerDisplay& d, std::ostream* os) { *os << d.name; }

class ClosedPicker : public CardWindow, public testing::WithParamInterface<PickerDisplay> {
 protected:
  void expectClosed(const char* when) {
    SCOPED_TRACE(when);
    platform::SimpleCombo* picker = form->Combo2;
    EXPECT_EQ(picker->height(), picker->line()->sizeHint().height());
    EXPECT_EQ(picker->line()->geometry(), picker->rect());
    QListWidget* list = picker->list();
    EXPECT_FALSE(list->isVisible() && list->geometry().intersects(picker->rect()))
        << list->geometry().height() << " px of the list shown";
    // In front of the name box, the picker is all the user sees there.
    if (form->Text8->isVisible() && form->Combo2->isVisible()) {
      EXPECT_TRUE(picker->geometry().contains(form->Text8->geometry()));
    }
  }
};

TEST_P(ClosedPicker, ShowsNothingOfItsList) {
  fileTwoRecipes();
  auto& f = open(GetParam().fullScreen);
  if (GetParam().window.isValid()) {
    f.resize(GetParam().window);
    settle();
  }
  expectClosed("opened");
  view();
  ASSERT_EQ(focused(), f.Combo2->line());
  EXPECT_TRUE(f.Combo2->list()->isVisible());
  EXPECT_EQ(f.Combo2->height(), static_cast<int>(std::lround(0.6 * f.Panel3D1->height())));
  click(f.Combo1);
  expectClosed("View, no recipe shown");
  pickRecipe(f, 0);
  ASSERT_EQ(text(f.Text5[0]), QStringLiteral("cream cheese"));
  expectClosed("View, a recipe shown");
}

const PickerDisplay kPickerDisplays[] = {
    {"SmallerScreen", false, {}},
    {"FullScreen", true, {}},
    {"FullScreenWide", true, QSize(1920, 1000)},
    // Stretched far more in height than in width: the fonts follow the width.
    {"FullScreenTallWindow", true, QSize(640, 1400)},
};
INSTANTIATE_TEST_SUITE_P(Displays, ClosedPicker, testing::ValuesIn(kPickerDisplays),
                         [](const testing::TestParamInfo<PickerDisplay>& p) {
                           return std::string(p.param.name);
                         });

// The recipe picker is worked by keys as any drop-down list of the desktop:
// Alt+Down or F4 opens and closes it, Up and Down move the highlight from
// recipe to recipe where a screen reader follows it, Enter chooses as a
// click does, and Esc closes the list only; the window's Esc needs the list
// closed.
TEST_F(CardWindow, ThePickerIsWorkedByKeys) {
  fileTwoRecipes();
  auto& f = open();
  view();
  QLineEdit* line = f.Combo2->line();
  QListWidget* list = f.Combo2->list();
  ASSERT_EQ(focused(), line);
  ASSERT_TRUE(list->isVisible());
  auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(focused(), k, m);
    settle();
  };
  const int openHeight = static_cast<int>(std::lround(0.6 * f.Panel3D1->height()));

  const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } openers[] = {{"Alt+Down", Qt::Key_Down, Qt::AltModifier}, {"F4", Qt::Key_F4, Qt::NoModifier}};
  for (const auto& o : openers) {
    SCOPED_TRACE(o.name);
    key(Qt::Key_Escape);
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(focused(), line);
    key(o.key, o.modifiers);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(f.Combo2->height(), openHeight);
    key(o.key, o.modifiers);
    EXPECT_FALSE(list->isVisible());
    key(o.key, o.modifiers);
    ASSERT_TRUE(list->isVisible());
  }

  // Down goes into the list; each recipe is read where the highlight stands.
  auto readerHears = [&] {
    QAccessibleInterface* combo = QAccessible::queryAccessibleInterface(f.Combo2);
    QAccessibleInterface* inList = combo ? combo->focusChild() : nullptr;
    QAccessibleInterface* item = inList ? inList->focusChild() : nullptr;
    return item ? item->text(QAccessible::Name) : QString();
  };
  key(Qt::Key_Down);
  ASSERT_EQ(focused(), list);
  EXPECT_EQ(list->currentRow(), 0);
  EXPECT_TRUE(readerHears().startsWith(QStringLiteral("Cheese ball"))) << readerHears().toStdString();
  key(Qt::Key_Down);
  EXPECT_EQ(list->currentRow(), 1);
  EXPECT_TRUE(readerHears().startsWith(QStringLiteral("Dip"))) << readerHears().toStdString();
  EXPECT_TRUE(text(f.Text5[0]).isEmpty());  // moving chooses nothing

  // Enter chooses the second recipe: the card shows it, as after a click.
  key(Qt::Key_Return);
  EXPECT_TRUE(f.Combo2->text().startsWith(QStringLiteral("Dip")));
  EXPECT_EQ(text(f.Text5[0]), QStringLiteral("sour cream"));
  EXPECT_EQ(f.card().CurrentRecordNumber, 2);
  EXPECT_EQ(focused(), f.Command5);
  EXPECT_FALSE(list->isVisible());

  // Esc in the list closes it; the window and the recipe shown stay.
  line->setFocus();
  settle();
  ASSERT_TRUE(list->isVisible());
  key(Qt::Key_Up);
  ASSERT_EQ(focused(), list);
  EXPECT_EQ(list->currentRow(), 0);
  key(Qt::Key_Escape);
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(focused(), line);
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(text(f.Text5[0]), QStringLiteral("sour cream"));
  // With the list closed, Esc is the window's again.
  key(Qt::Key_Escape);
  EXPECT_FALSE(f.isVisible());
}

// A double click on a recipe of the open list chooses it and nothing else:
// the second click does not reach the card box that the closing list
// uncovers (no guidance, no box lit).
TEST_F(CardWindow, ADoubleClickOnARecipeChoosesItAndNothingElse) {
  // Enough recipes that the list's lines stand over the card's boxes.
  CookbookBuilder book;
  for (int r = 1; r <= 20; ++r)
    book.recipe(kAppetizers, "Recipe " + std::to_string(100 + r), r,
                card_testing::recipe(("item " + std::to_string(r)).c_str(), "1"));
  ASSERT_TRUE(book.write());
  auto& f = open();
  view();
  QListWidget* list = f.Combo2->list();
  ASSERT_TRUE(list->isVisible());
  // The first line that lies over an entry box of the card.
  int row = -1;
  QPoint at;
  QWidget* under = nullptr;
  for (int r = 0; r < list->count() && !under; ++r) {
    const QRect item = list->visualItemRect(list->item(r));
    if (!list->viewport()->rect().contains(item)) break;
    at = list->viewport()->mapTo(&f, item.center());
    for (int i = 0; i < kLines && !under; ++i)
      for (QWidget* box : std::initializer_list<QWidget*>{f.Text1[i], f.Text4[i], f.Text5[i]})
        if (QRect(box->mapTo(&f, QPoint(0, 0)), box->size()).contains(at)) {
          under = box;
          row = r;
        }
  }
  ASSERT_TRUE(under) << "no line of the list stands over a card box";
  fx.desktop.clearCalls();

  QTest::mouseDClick(f.windowHandle(), Qt::LeftButton, {}, at);
  settle();
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(f.childAt(at), under);
  EXPECT_EQ(f.card().CurrentRecordNumber, row + 1);
  EXPECT_EQ(text(f.Text5[0]).toStdString(), "item " + std::to_string(row + 1));
  EXPECT_EQ(focused(), f.Command5);
  EXPECT_TRUE(fx.desktop.callsOf(DesktopCall::MsgBox).empty());
  for (int i = 0; i < kLines; ++i)
    for (Box box : {Box::Text1, Box::Text4, Box::Text5})
      EXPECT_NE(f.card().backColor(box, i), platform::QBColor(14)) << under->objectName().toStdString();
}

// One question per action: a command's access key pressed in the type box
// is the command's. Its keys coming up in the box choose no type again, so
// nothing asks about the card before the command does.
TEST_F(CardWindow, ACommandsAccessKeyInTheTypeBoxAsksOnce) {
  auto& f = open();
  createNameless();
  auto fromTheTypeBox = [&](Qt::Key key, QPushButton* command) {
    f.Combo1->setFocus();
    settle();
    ASSERT_TRUE(hasFocusIn(f.Combo1));
    QTest::keyClick(focused(), key, Qt::AltModifier);
    // The button is pressed as the key goes down and clicks a moment later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !command->isDown() && fx.desktop.pendingAnswers() == 0; }));
    settle();
  };

  // View asks once; Yes is refused for want of a name and the card stays.
  fx.desktop.answerMsgBox(platform::Yes, QStringLiteral("Save Current Recipe"))
      .answerMsgBox(platform::OK, QStringLiteral("Please enter Recipe Name in order to save!"));
  fromTheTypeBox(Qt::Key_V, f.Command2);
  EXPECT_EQ(f.SSPanel4->caption(), QStringLiteral("Create Recipe"));
  EXPECT_EQ(f.card().RecipeChanged, 1);

  // Named, and on to the first ingredient line, which closes the names
  // panel over Save and Exit: Exit asks once, and Cancel keeps the window.
  typeInto(f.Text8, QStringLiteral("Tart"));
  click(f.Text1[0]);
  ASSERT_FALSE(f.SSPanel3->isVisible());
  fx.desktop.clearCalls();
  fx.desktop.answerMsgBox(platform::Cancel, QStringLiteral("Save Current Recipe"));
  fromTheTypeBox(Qt::Key_X, f.Command3);
  EXPECT_EQ(fx.desktop.callsOf(DesktopCall::MsgBox).size(), 1u);
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(f.card().RecipeChanged, 1);

  // Save with a name saves, and asks nothing about the card it has emptied.
  ASSERT_FALSE(f.SSPanel3->isVisible());
  fx.desktop.clearCalls();
  fromTheTypeBox(Qt::Key_S, f.Command6);
  EXPECT_TRUE(fx.desktop.callsOf(DesktopCall::MsgBox).empty());
  EXPECT_EQ(indexLines("Appenfil.db1").size(), 1u);
  EXPECT_EQ(f.card().RecipeChanged, 0);
}

// With a name typed in Create, the names filed under the type stand over
// the right end of the command row, beside the name box, which keeps the
// focus. Tab and Shift+Tab go round what shows, and the access keys of the
// commands under the panel do nothing, until the first ingredient line
// closes it and gives them back.
struct NamesPanelDisplay {
  const char* name;
  bool fullScreen;
  QSize screen;
};
void PrintTo(const NamesPanelDisplay& d, std::ostream* os) { *os << d.name; }

class NamesPanel : public CardWindow, public testing::WithParamInterface<NamesPanelDisplay> {};

TEST_P(NamesPanel, KeepsTheKeysToTheCommandsItCovers) {
  fx.screen = GetParam().screen;
  auto& f = open(GetParam().fullScreen);
  create();
  typeInto(f.Text8, QStringLiteral("Tea Punch"));
  ASSERT_TRUE(f.SSPanel3->isVisible());
  ASSERT_EQ(focused(), f.Text8);
  for (auto [key, name] :
       {std::pair{Qt::Key_Tab, "Tab"}, std::pair{Qt::Key_Backtab, "Shift+Tab"}}) {
    SCOPED_TRACE(name);
    click(f.Text8);
    std::vector<std::string> unseen;
    for (int i = 0; i < 12 && f.SSPanel3->isVisible(); ++i) {
      QTest::keyClick(focused(), key);
      settle();
      QWidget* at = focused();
      if (at && !testing_support::showsToAPerson(&f, at))
        unseen.push_back(at->objectName().toStdString());
    }
    EXPECT_EQ(unseen, std::vector<std::string>{});
  }

  // Save, Spelling Check and Exit lie under it: their keys do nothing but
  // beep.
  click(f.Text8);
  ASSERT_TRUE(f.SSPanel3->isVisible());
  fx.desktop.clearCalls();
  for (Qt::Key key : {Qt::Key_S, Qt::Key_P, Qt::Key_X}) {
    QTest::keyClick(focused(), key, Qt::AltModifier);
    settle();
  }
  EXPECT_EQ(fx.desktop.calls().size(), 3u);
  EXPECT_EQ(fx.desktop.callsOf(DesktopCall::Beep).size(), 3u);
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(indexLines("Appenfil.db1").size(), 0u);
  EXPECT_EQ(f.card().RecipeChanged, 1);
  EXPECT_EQ(f.Text8->text(), QStringLiteral("Tea Punch"));

  // The first ingredient line closes it, and Save takes its key again.
  click(f.Text1[0]);
  ASSERT_FALSE(f.SSPanel3->isVisible());
  QTest::keyClick(focused(), Qt::Key_S, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitFor([&] { return indexLines("Appenfil.db1").size() == 1u; }));
  EXPECT_EQ(f.card().RecipeChanged, 0);
}

const NamesPanelDisplay kNamesPanelDisplays[] = {
    {"SmallerScreen", false, QSize(1024, 768)},
    {"FullScreen", true, QSize(1024, 768)},
    {"SmallerScreen800", false, QSize(800, 600)},
    {"FullScreen800", true, QSize(800, 600)},
};
INSTANTIATE_TEST_SUITE_P(Displays, NamesPanel, testing::ValuesIn(kNamesPanelDisplays),
                         [](const testing::TestParamInfo<NamesPanelDisplay>& p) {
                           return std::string(p.param.name);
                         });

// "No Recipes for … were found!" is said only of a type whose names were
// read, names the type, and comes once for each choice of a type: the
// focus passing the empty picker again says nothing more. With no command
// chosen no names are read, and it is a command that is asked for.
TEST_F(CardWindow, TheNoRecipesMessageNamesAReadTypeOnce) {
  auto& f = open();
  // The window opens with the focus in the type box; Create by its key.
  ASSERT_TRUE(hasFocusIn(f.Combo1));
  fx.desktop.answerMsgBox(platform::OK, QStringLiteral("No Recipes for Appetizers and beverages were found!"));
  QTest::keyClick(focused(), Qt::Key_C, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.SSPanel4->caption() == QStringLiteral("Create Recipe"); }));
  settle();
  ASSERT_EQ(focused(), f.Text8);
  EXPECT_EQ(fx.desktop.pendingAnswers(), 0u);
  // Round the commands that show beside the names panel.
  for (int i = 0; i < 2; ++i) {
    QTest::keyClick(focused(), Qt::Key_Tab);
    settle();
  }
  EXPECT_EQ(fx.desktop.callsOf(DesktopCall::MsgBox).size(), 1u);
  // A type chosen again is told again.
  fx.desktop.answerMsgBox(platform::OK, QStringLiteral("No Recipes for Breads were found!"));
  choose(f.Combo1, QStringLiteral("Breads"));
  EXPECT_EQ(fx.desktop.pendingAnswers(), 0u);
}

TEST_F(CardWindow, WithNoCommandChosenTheTypeIsNotCalledEmpty) {
  fileTwoRecipes();
  auto& f = open();
  fx.desktop.answerMsgBox(platform::OK, QStringLiteral("Please Select Command Button for action desired."));
  choose(f.Combo1, QString::fromLatin1(kAppetizers));
  EXPECT_EQ(fx.desktop.pendingAnswers(), 0u);
  for (const auto& call : fx.desktop.callsOf(DesktopCall::MsgBox))
    EXPECT_FALSE(call.text.startsWith(QLatin1String("No Recipes"))) << call.text.toStdString();
}

// Tab leaves the directions as it leaves every other box, with or without
// Ctrl, forward to the oven temperature and back with Shift; the directions
// never take a tab from the key.
TEST_F(CardWindow, TabLeavesTheDirectionsAndTypesNothingThere) {
  auto& f = open();
  create();
  typeInto(f.Text8, QStringLiteral("Stew"));
  struct Case {
    const char* keys;
    Qt::KeyboardModifiers modifiers;
    Qt::Key key;
    QWidget* lands;
  };
  const Case cases[] = {{"Tab", Qt::NoModifier, Qt::Key_Tab, f.Text3},
                        {"Ctrl+Tab", Qt::ControlModifier, Qt::Key_Tab, f.Text3},
                        {"Shift+Tab", Qt::ShiftModifier, Qt::Key_Backtab, f.Text5[19]},
                        {"Ctrl+Shift+Tab", Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Backtab, f.Text5[19]}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    click(f.Text2);
    f.Text2->setPlainText(QStringLiteral("Stir."));
    f.Text2->moveCursor(QTextCursor::End);
    ASSERT_EQ(focused(), f.Text2);
    QTest::keyClick(f.Text2, c.key, c.modifiers);
    settle();
    EXPECT_EQ(focused(), c.lands) << (focused() ? focused()->objectName().toStdString() : "nothing");
    EXPECT_EQ(f.Text2->toPlainText(), QStringLiteral("Stir."));
  }
}

// Options > Cookbook Titles > Save Changes and Close starts the window
// afresh but leaves the card in its command with its type: the names listed
// are the type's index again, and the next new recipe is added to them,
// never written over them.
TEST_F(CardWindow, ATitlesSaveKeepsTheTypesNamesAndTheNextRecipeIsAddedToThem) {
  const std::string pancakes = RecipeIndexLine::form("Buttermilk Pancakes", 3);
  ASSERT_TRUE(CookbookBuilder().recipe("Breads", "Buttermilk Pancakes", 3, card_testing::recipe("buttermilk")).write());
  auto& f = open();
  create();
  choose(f.Combo1, QStringLiteral("Breads"));
  ASSERT_EQ(f.List1->count(), 1);

  f.mOCBTle_Click();
  ASSERT_TRUE(f.SSPanel12->isVisible());
  click(f.SSCommand4);
  ASSERT_FALSE(f.SSPanel12->isVisible());
  EXPECT_EQ(f.SSPanel4->caption(), QStringLiteral("Create Recipe"));
  EXPECT_EQ(f.Combo1->currentText(), QStringLiteral("Breads"));
  ASSERT_EQ(f.List1->count(), 1);
  EXPECT_EQ(f.List1->item(0)->text().toStdString(), pancakes);
  EXPECT_EQ(f.Combo2->listCount(), 1);

  click(f.Text8);
  typeInto(f.Text8, QStringLiteral("Corn Bread"));
  click(f.Text5[0]);
  typeInto(f.Text5[0], QStringLiteral("cornmeal"));
  click(f.Command6);
  const std::string cornBread = RecipeIndexLine::form("Corn Bread", 1);
  EXPECT_EQ(fx.folder.bytes("Breanfil.db1"), card_testing::indexFile({pancakes, cornBread}));
  EXPECT_EQ(f.List1->count(), 2);

  // View lists both, and the name search finds each.
  click(f.Command2);
  choose(f.Combo1, QStringLiteral("Breads"));
  ASSERT_EQ(f.Combo2->listCount(), 2);
  EXPECT_EQ(f.Combo2->listItem(0).toStdString(), pancakes);
  EXPECT_EQ(f.Combo2->listItem(1).toStdString(), cornBread);
  for (const auto& [word, line] : {std::pair{"pancakes", pancakes}, std::pair{"corn", cornBread}}) {
    SCOPED_TRACE(word);
    f.mOsr_Click();
    f.Command11->click();
    f.Text10->setText(QString::fromLatin1(word));
    f.Command14->click();
    settle();
    ASSERT_FALSE(f.Grid1->isHidden());
    ASSERT_EQ(f.Grid1->rows(), 2);
    EXPECT_EQ(f.Grid1->textMatrix(1, 1), line);
    f.mOsr_Click();
    settle();
  }
}
