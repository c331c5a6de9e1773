// The Recipe Select screen over a cookbook-3 fixture written through the
// recipe files' own writers.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "recipe_card/recipe_files.h"
#include "shared/hinfo1.h"
#include "shoplist_fixture.h"
#include "support/cookbook_builder.h"

namespace {

using platform::OK;
using recipe_card::RecipeIndexLine;
using testing_support::CookbookBuilder;
using testing_support::Recipe;

QStringList folderListing(const ShoplistFixture& fx) {
  return QDir(QString::fromStdString(fx.folder.path())).entryList(QDir::Files, QDir::Name);
}

void chooseIn(QComboBox* box, const QString& text) {
  const int i = box->findText(text, Qt::MatchStartsWith);
  ASSERT_GE(i, 0) << text.toStdString();
  box->setCurrentIndex(i);
  emit box->activated(i);
  settle();
}

void tick(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }

struct RecipeSelectTest : testing::Test {
  ShoplistFixture fx;
  void SetUp() override {
    ASSERT_TRUE(CookbookBuilder(3)
                    .recipe("Breads", "Corn Bread", 2,
                            Recipe()
                                .line(1, "1.5", "Cup(s)", "flour")
                                .line(2, "1", "cup", "chopped nuts (optional)")
                                .line(15, "2", "", "eggs"))
                    .record(4, Recipe().line(1, "1", "cup", "lost").marker("****"))
                    .indexLines("Breads", {RecipeIndexLine::form("Free Bread", 4), RecipeIndexLine::form("Ghost", 99)})
                    .write());
  }
};

TEST_F(RecipeSelectTest, ACookbookTypeAndRecipeGiveTheIngredientBoxes) {
  Shoplist& w = fx.start();
  EXPECT_EQ(HINFO1::ShoplistCookbook, 1);  // no setting yet: cookbook 1, checked
  EXPECT_TRUE(w.mOCB1[1]->isChecked());
  EXPECT_FALSE(w.mOCB->isEnabled());
  EXPECT_EQ(fx.recordBytes("GColor4.Fil", 40, 11).find_first_not_of(std::string("\0", 1)), std::string::npos);

  w.Command1[8]->click();
  ASSERT_TRUE(w.SSPanel5->isVisible());
  EXPECT_TRUE(w.mOCB->isEnabled());
  EXPECT_FALSE(w.mOSel->isEnabled());
  EXPECT_FALSE(w.mOS->isEnabled());
  EXPECT_EQ(w.helpTopic(), 3037);
  EXPECT_EQ(w.Label8->text(), QStringLiteral("Ingredients => Amount Needed:"));

  fx.desktop.answerMsgBox(OK, QStringLiteral("First Select Recipe Type!"));
  w.Combo3->setFocus();
  settle();

  w.mOCB1[3]->trigger();
  EXPECT_EQ(fx.recordBytes("GColor4.Fil", 40, 11).substr(0, 4), std::string("\x02\x00 3", 4));
  EXPECT_TRUE(w.mOCB1[3]->isChecked());
  EXPECT_FALSE(w.mOCB1[1]->isChecked());
  EXPECT_TRUE(w.StatusBar1->panelText(1).contains(QStringLiteral("Recipe Select from Cookbook #3 - ")));

  // Reading a type without an index file creates nothing.
  const QStringList before = folderListing(fx);
  chooseIn(w.Combo2, QStringLiteral("Appetizers"));
  EXPECT_EQ(w.Combo3->count(), 0);
  EXPECT_EQ(folderListing(fx), before);

  chooseIn(w.Combo2, QStringLiteral("Breads"));
  ASSERT_EQ(w.Combo3->count(), 3);
  // A line of a free record or past the end shows no boxes.
  for (const char* name : {"Free Bread", "Ghost"}) {
    chooseIn(w.Combo3, QString::fromLatin1(name));
    for (QCheckBox* c : w.SSCheck2) EXPECT_FALSE(c->isVisible()) << name;
  }
  chooseIn(w.Combo3, QStringLiteral("Corn Bread"));
  EXPECT_EQ(w.SSCheck2[0]->text(), QStringLiteral("Flour => 1 1/2 Cup(s)    "));
  EXPECT_EQ(w.SSCheck2[1]->text(), QStringLiteral("Chopped nuts  => 1 cup       "));
  EXPECT_EQ(w.SSCheck2[2]->text(), QStringLiteral("Eggs => 2           "));
  for (int i = 0; i < 20; ++i) EXPECT_EQ(w.SSCheck2[i]->isVisible(), i < 3) << i;
  EXPECT_EQ(folderListing(fx), before);

  EXPECT_FALSE(w.Command1[12]->isEnabled());
  tick(w.SSCheck2[0]);
  tick(w.SSCheck2[1]);
  EXPECT_TRUE(w.Command1[12]->isEnabled());
  w.Command1[12]->click();
  EXPECT_EQ(w.list.List1, (std::vector<std::string>{pad30("Flour") + "1 1/2 Cup(s)", pad30("Chopped nuts") + "1 cup"}));
  EXPECT_FALSE(w.SSPanel5->isVisible());
  EXPECT_TRUE(w.mOSel->isEnabled());
  EXPECT_EQ(w.StatusBar1->panelText(1), w.windowTitle());

  // Names alone.
  w.Command1[8]->click();
  chooseIn(w.Combo2, QStringLiteral("Breads"));
  chooseIn(w.Combo3, QStringLiteral("Corn Bread"));
  tick(w.SSCheck2[2]);
  w.Command1[11]->click();
  EXPECT_EQ(w.list.List1.back(), "Eggs");

  // The next start reads cookbook 3.
  fx.desktop.answerMsgBox(platform::No, QStringLiteral("before exiting"));
  w.mOex_Click();
  fx.clickSection(shell::Section::ShoppingList);
  settle();
  EXPECT_EQ(HINFO1::ShoplistCookbook, 3);
  EXPECT_TRUE(w.mOCB1[3]->isChecked());
}

// Items that a selection screen adds to a fresh list can be saved at once:
// the exit button takes the focus with the click, the screen closes with it
// and gives it back to the button that opened the screen, and that button
// taking the focus enables "&Save", "&Clear Grid", the side toolbar's Copy
// and the menu's Save and Clear Grid, with no key or click after. The same
// when the exit button is pressed by Space after a Tab onto it.
TEST(ShoplistSelectionScreens, ItemsAddedToAFreshListCanBeSavedAtOnce) {
  struct Case {
    const char* name;
    int opens;     // the button that opens the screen
    int exits;     // the exit button that adds
    bool byKeys;   // Tab onto the exit button and Space, else a click
    std::vector<std::string> added;
  };
  const Case cases[] = {
      {"recipe, names and amounts", 8, 12, false, {pad30("Flour") + "1 1/2 Cup(s)"}},
      {"recipe, names alone", 8, 11, false, {"Flour"}},
      {"recipe, by keys", 8, 12, true, {pad30("Flour") + "1 1/2 Cup(s)"}},
      {"quick select", 7, 9, false, {"Milk"}},
      {"quick select, by keys", 7, 9, true, {"Milk"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShoplistFixture fx;
    ASSERT_TRUE(CookbookBuilder(1).recipe("Breads", "Corn Bread", 2, Recipe().line(1, "1.5", "Cup(s)", "flour")).write());
    Shoplist& w = fx.start();
    ASSERT_FALSE(w.Command1[5]->isEnabled());
    QTest::mouseClick(w.Command1[c.opens], Qt::LeftButton);
    settle();
    if (c.opens == 8) {
      chooseIn(w.Combo2, QStringLiteral("Breads"));
      chooseIn(w.Combo3, QStringLiteral("Corn Bread"));
      tick(w.SSCheck2[0]);
    } else {
      tick(w.SSCheck1[10]);  // Milk
    }
    settle();
    QPushButton* exit = w.Command1[c.exits];
    if (c.byKeys) {
      for (int tabs = 0; QApplication::focusWidget() != exit && tabs < 200; ++tabs)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      ASSERT_EQ(QApplication::focusWidget(), exit);
      QTest::keyClick(exit, Qt::Key_Space);
    } else {
      QTest::mouseClick(exit, Qt::LeftButton);
    }
    settle();
    EXPECT_EQ(w.list.List1, c.added);
    EXPECT_EQ(w.ListChanged, 1);
    EXPECT_EQ(QApplication::focusWidget(), w.Command1[c.opens]);
    EXPECT_TRUE(w.Command1[5]->isEnabled());
    EXPECT_TRUE(w.Command1[6]->isEnabled());
    EXPECT_TRUE(w.toolbars().sideButton(7)->isEnabled());
    EXPECT_TRUE(w.mOS->isEnabled());
    EXPECT_TRUE(w.mOCl->isEnabled());
  }
}

TEST_F(RecipeSelectTest, EscLeavesWithoutAdding) {
  Shoplist& w = fx.start();
  w.Command1[8]->click();
  w.mOCB1[3]->trigger();
  chooseIn(w.Combo2, QStringLiteral("Breads"));
  chooseIn(w.Combo3, QStringLiteral("Corn Bread"));
  tick(w.SSCheck2[0]);
  QTest::keyClick(&w, Qt::Key_Escape);
  EXPECT_FALSE(w.SSPanel5->isVisible());
  EXPECT_TRUE(w.list.empty());
  EXPECT_TRUE(w.isLoaded());
  EXPECT_EQ(w.Combo3->count(), 0);
}

TEST_F(RecipeSelectTest, FullScreenListWidthsDoNotShrinkAnew) {
  Shoplist& w = fx.open(true);
  const int combo2 = w.Combo2->width(), combo3 = w.Combo3->width();
  for (int i = 0; i < 3; ++i) fx.activate(&w);
  EXPECT_EQ(w.Combo2->width(), combo2);
  EXPECT_EQ(w.Combo3->width(), combo3);
}

}  // namespace
