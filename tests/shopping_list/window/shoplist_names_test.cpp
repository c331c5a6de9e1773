// The remembered names behind the item box and the Quick Select screen.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <utility>

#include "shoplist_fixture.h"
#include "support/keyboard_reach.h"
#include "support/user_input.h"

namespace {

using platform::Yes;

QStringList comboItems(QComboBox* c) {
  QStringList out;
  for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
  return out;
}

// A click on a check box's square.
void tick(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }

// A name chosen in the list as the user chooses it.
void choose(Shoplist& w, const QString& name) {
  const int i = w.Combo1->findText(name);
  ASSERT_GE(i, 0) << name.toStdString();
  w.Combo1->setCurrentIndex(i);
  emit w.Combo1->activated(i);
  settle();
}

// A names file that cannot be read is said at load; items are still added
// to the list, and the file is never written over.
TEST(ShoplistNames, ANamesFileThatCannotBeReadIsSaidAndLeftAsItIs) {
  ShoplistFixture fx;
  ASSERT_TRUE(std::filesystem::create_directory(fx.folder.file("LISTNAME.Fil")));
  fx.desktop.answerMsgBox(platform::OK, QStringLiteral("The remembered item names cannot be read"));
  Shoplist& w = fx.start();
  EXPECT_EQ(w.Combo1->count(), 0);
  fx.typeItem(QStringLiteral("Milk"));
  EXPECT_EQ(w.list.List1, (std::vector<std::string>{"Milk"}));
  EXPECT_TRUE(std::filesystem::is_directory(fx.folder.file("LISTNAME.Fil")));
}

TEST(ShoplistNames, AddedItemsAreRememberedAndOfferedSorted) {
  ShoplistFixture fx;
  fx.folder.write("LISTNAME.Fil", "\"tea\"\r\n\" Jam \"\r\n");
  Shoplist& w = fx.start();
  EXPECT_EQ(comboItems(w.Combo1), (QStringList{"Jam", "tea"}));
  fx.typeItem(QStringLiteral("Milk"));
  fx.typeItem(QStringLiteral("milk "));
  EXPECT_EQ(fx.folder.bytes("LISTNAME.Fil"), "\"tea\"\r\n\"Jam\"\r\n\"Milk\"\r\n");
  EXPECT_EQ(comboItems(w.Combo1), (QStringList{"Jam", "Milk", "tea"}));
  EXPECT_EQ(w.list.List1, (std::vector<std::string>{"Milk", "milk "}));

  // Type-ahead shows the first name beginning with the typed letters.
  w.Text1[0]->setFocus();
  QTest::keyClicks(w.Text1[0], QStringLiteral("mi"));
  EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("Milk"));
  EXPECT_EQ(w.Text1[0]->text(), QStringLiteral("mi"));
  w.Text1[0]->clear();
}

TEST(ShoplistNames, AChosenNameGoesIntoThePickedRowOrTheItemBox) {
  ShoplistFixture fx;
  fx.folder.write("LISTNAME.Fil", "\"Bread\"\r\n\"Tea\"\r\n");
  Shoplist& w = fx.start();
  fx.typeItem(QStringLiteral("Milk"));
  // Give Milk an amount, then pick its item cell and choose Tea.
  fx.clickCell(1, 1);
  w.SSCommand2[2]->click();
  w.SSCommand1[0]->click();
  fx.clickCell(1, 0);
  ASSERT_TRUE(w.RowPicked());
  choose(w, QStringLiteral("Tea"));
  EXPECT_EQ(w.list.List1, std::vector<std::string>{pad30("Tea") + "2"});
  EXPECT_TRUE(w.Text1[0]->text().isEmpty());
  EXPECT_FALSE(w.RowPicked());

  // With no row picked: into the item box, yellow, its commands enabled.
  choose(w, QStringLiteral("Bread"));
  EXPECT_EQ(w.Text1[0]->text(), QStringLiteral("Bread"));
  EXPECT_EQ(sections::backColor(w.Text1[0]), 65535);
  EXPECT_TRUE(w.Command1[1]->isEnabled());
  EXPECT_TRUE(w.Command1[2]->isEnabled());

  // "&Delete Item fm File" forgets it.
  w.Command1[1]->click();
  EXPECT_EQ(fx.folder.bytes("LISTNAME.Fil"), "\"Tea\"\r\n\"Milk\"\r\n");
  EXPECT_EQ(comboItems(w.Combo1), (QStringList{"Milk", "Tea"}));
  EXPECT_TRUE(w.Text1[0]->text().isEmpty());
  EXPECT_FALSE(w.Command1[1]->isEnabled());
}

TEST(ShoplistNames, AQuoteIsRefusedInTheNamesList) {
  ShoplistFixture fx;
  Shoplist& w = fx.start();
  w.Combo1->setFocus();
  QTest::keyClicks(w.Combo1, QStringLiteral("12\" pizza"));
  EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("12 pizza"));
  QTest::keyClick(w.Combo1, Qt::Key_Return);
  EXPECT_EQ(fx.folder.bytes("LISTNAME.Fil"), "\"12 pizza\"\r\n");
}

TEST(ShoplistQuickSelect, CheckedItemsAreAddedInIndexOrder) {
  ShoplistFixture fx;
  Shoplist& w = fx.start();
  fx.typeItem(QStringLiteral("Eggs"));
  w.Command1[7]->click();
  ASSERT_TRUE(w.SSPanel1->isVisible());
  EXPECT_TRUE(w.mOSel->isChecked());
  for (QAction* a : {w.mOCl, w.mON, w.mOP, w.mODeLst, w.mOPrt, w.mOS, w.mOBC, w.mOTC, w.mOC, w.mOR})
    EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
  EXPECT_EQ(w.helpTopic(), 3036);

  tick(w.SSCheck1[18]);  // Eggs
  tick(w.SSCheck1[10]);  // Milk
  EXPECT_TRUE(w.Command1[9]->isEnabled());
  // Leaving without adding keeps the checks.
  w.Command1[10]->click();
  EXPECT_FALSE(w.SSPanel1->isVisible());
  EXPECT_EQ(w.list.size(), 1u);
  for (QAction* a : {w.mON, w.mOP, w.mODeLst, w.mOPrt, w.mOBC, w.mOTC, w.mOC})
    EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
  w.mOSel->trigger();
  EXPECT_TRUE(w.SSCheck1[10]->isChecked());
  EXPECT_TRUE(w.SSCheck1[18]->isChecked());

  w.Command1[9]->click();
  EXPECT_EQ(w.list.List1, (std::vector<std::string>{"Eggs", "Milk", "Eggs"}));
  EXPECT_FALSE(w.SSCheck1[10]->isChecked());
  EXPECT_FALSE(w.SSPanel1->isVisible());
  EXPECT_FALSE(w.mOSel->isChecked());
  EXPECT_EQ(w.Grid1->textMatrix(0, 0), "Grocery Items = 3");

  // Opened again: nothing checked, the add button still on; it adds nothing.
  w.Command1[7]->click();
  EXPECT_TRUE(w.Command1[9]->isEnabled());
  w.Command1[9]->click();
  EXPECT_EQ(w.list.size(), 3u);
  // Esc leaves the screen without adding.
  w.Command1[7]->click();
  tick(w.SSCheck1[0]);
  QTest::keyClick(&w, Qt::Key_Escape);
  EXPECT_FALSE(w.SSPanel1->isVisible());
  EXPECT_TRUE(w.isLoaded());
  EXPECT_EQ(w.list.size(), 3u);
}

// A box's whole face takes the click, not only its square and letters:
// clicks beside "Milk" tick it, untick it and tick it again, and the add
// puts it on the list.
TEST(ShoplistQuickSelect, AClickBesideACaptionTicksTheBox) {
  ShoplistFixture fx;
  Shoplist& w = fx.start();
  w.Command1[7]->click();
  ASSERT_TRUE(w.SSPanel1->isVisible());
  QCheckBox* milk = w.SSCheck1[10];
  ASSERT_EQ(milk->text(), QStringLiteral("Milk"));
  for (const bool ticked : {true, false, true}) {
    ASSERT_TRUE(testing_support::clickBesideCaption(milk));
    EXPECT_EQ(milk->isChecked(), ticked);
    EXPECT_EQ(w.Command1[9]->isEnabled(), ticked);
  }
  w.Command1[9]->click();
  EXPECT_EQ(w.list.List1, std::vector<std::string>{"Milk"});
}

TEST(ShoplistQuickSelect, NamesAndOrderOfTheNinetyBoxes) {
  ShoplistFixture fx;
  Shoplist& w = fx.start();
  struct Probe {
    int index;
    const char* name;
    QGroupBox* Shoplist::*frame;
  };
  const Probe probes[] = {{0, "1% Milk", &Shoplist::SSFrame2},  {14, "Yogurt", &Shoplist::SSFrame2},
                          {15, "Bacon", &Shoplist::SSFrame3},   {29, "Tuna Fish", &Shoplist::SSFrame3},
                          {30, "Apples", &Shoplist::SSFrame4},  {59, "Zucchini", &Shoplist::SSFrame4},
                          {60, "Bread", &Shoplist::SSFrame5},   {68, "Wheat Bread", &Shoplist::SSFrame5},
                          {69, "Baking Powder", &Shoplist::SSFrame1}, {89, "Vinegar", &Shoplist::SSFrame1}};
  for (const auto& p : probes) {
    EXPECT_EQ(w.SSCheck1[p.index]->text(), QString::fromLatin1(p.name));
    EXPECT_EQ(w.SSCheck1[p.index]->parentWidget(), w.*p.frame);
  }
}

}  // namespace

namespace {

// The display modes the window opens in, on the narrowest common screen
// and on a larger one.
struct ScreenCase {
  const char* name;
  bool fullScreen;
  QSize screen;
};
const ScreenCase kScreens[] = {{"smaller screen", false, QSize(1600, 1000)},
                               {"full screen", true, QSize(1024, 768)},
                               {"full screen, wide", true, QSize(1600, 1000)}};

}  // namespace

// The names' text line lies under the item box, their drop-down button
// beside it: typed blind round the Tab cycle, from a fresh opening, after
// Quick Select or Recipe Select closes and after Cancel at the exit
// question, nothing reaches the remembered names, for Tab lands on no
// control that does not show.
TEST(ShoplistNames, NothingTypedBlindReachesTheNamesUnderTheItemBox) {
  for (const ScreenCase& d : kScreens) {
    SCOPED_TRACE(d.name);
    ShoplistFixture fx;
    fx.screen = d.screen;
    fx.folder.write("LISTNAME.Fil", "\"Milk\"\r\n");
    Shoplist& w = fx.open(d.fullScreen);
    // Full screen, the window fills the screen and its controls grow with it.
    if (d.fullScreen) w.resize(d.screen);
    const std::string names = fx.folder.bytes("LISTNAME.Fil");
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"fresh opening", [] {}},
        {"after Quick Select",
         [&] {
           w.mOSel_Click();
           w.mOSel_Click();
         }},
        {"after Recipe Select",
         [&] {
           w.mOR_Click();
           w.mOR_Click();
         }},
        {"after Cancel at the exit question",
         [&] {
           fx.typeItem(QStringLiteral("Tea"));
           fx.desktop.answerMsgBox(platform::Cancel, QStringLiteral("before exiting"));
           w.mOex_Click();
         }},
    };
    for (const auto& [way, go] : ways) {
      go();
      settle();
      EXPECT_EQ(testing_support::typeWhereTabLandsUnseen(&w, QStringLiteral("ghost")),
                std::vector<std::string>{})
          << way;
    }
    EXPECT_EQ(fx.folder.bytes("LISTNAME.Fil"), names + "\"Tea\"\r\n");
    EXPECT_EQ(comboItems(w.Combo1), (QStringList{"Milk", "Tea"}));
  }
}

// Alt+Down and F4 in the item box open the remembered names, whose button
// shows beside the box; a name chosen there by the keys goes into the box.
TEST(ShoplistNames, AltDownAndF4InTheItemBoxOpenTheNames) {
  for (const auto& [key, mods] : {std::pair{Qt::Key_Down, Qt::AltModifier}, std::pair{Qt::Key_F4, Qt::NoModifier}}) {
    SCOPED_TRACE(QKeySequence(key | mods).toString().toStdString());
    ShoplistFixture fx;
    fx.folder.write("LISTNAME.Fil", "\"Tea\"\r\n\"Milk\"\r\n");
    Shoplist& w = fx.start();
    w.Text1[0]->setFocus();
    settle();
    QTest::keyClick(w.Text1[0], key, mods);
    settle();
    ASSERT_TRUE(w.Combo1->view()->isVisible());
    QAbstractItemView* names = w.Combo1->view();
    names->setCurrentIndex(names->model()->index(w.Combo1->findText(QStringLiteral("Milk")), 0));
    QTest::keyClick(names, Qt::Key_Return);
    settle();
    EXPECT_FALSE(names->isVisible());
    EXPECT_EQ(w.Text1[0]->text(), QStringLiteral("Milk"));
    EXPECT_TRUE(w.Command1[2]->isEnabled());
  }
}
