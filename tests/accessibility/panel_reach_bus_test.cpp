// What a shown panel keeps out of reach, read over the accessibility bus as
// a screen reader reads it: a control the panel covers does not show there
// and is not enabled, a control beside a panel that holds its window shows
// but is not enabled, neither offers an action, and a reader's activate
// command sent to it does nothing.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "accessibility/reach_on_the_bus.h"
#include "shared/print_panel/print_preview_panel.h"
#include "shopping_list/window/shoplist_fixture.h"

namespace {

using testing_support::BusNode;

// Each out of reach is also checked by itself: what it holds and the
// files are unchanged after each (`unchanged`).
class PanelReachOnTheBus : public testing_support::ReachOnTheBus {
 protected:
  void expectOutOfReach(const std::vector<QWidget*>& controls, bool shows,
                        const std::function<bool()>& unchanged) {
    for (QWidget* w : controls) {
      ReachOnTheBus::expectOutOfReach({w}, shows);
      EXPECT_TRUE(unchanged()) << w->objectName().toStdString();
    }
  }
};

// Create, the notice answered, a name typed: "Current Recipe Names" stands
// over Save, Spelling Check and Exit, which a reader finds not there.
TEST_F(PanelReachOnTheBus, TheRecipeNamesHideSaveSpellingCheckAndExit) {
  Form5Fixture fx;
  TestForm5& f = fx.open();
  ASSERT_NO_FATAL_FAILURE(waitActive(&f));
  fx.desktop.answerMsgBox(platform::OK,
                          QStringLiteral("No Recipes for Appetizers and beverages were found!"));
  f.Command1->click();
  settle();
  f.Text8->setFocus();
  QTest::keyClicks(f.Text8, QStringLiteral("Tea"));
  settle();
  ASSERT_TRUE(f.SSPanel3->isVisible());
  // The name box it stands beside is read and worked as ever.
  BusNode name;
  ASSERT_TRUE(bus().read(f.Text8, name));
  EXPECT_TRUE(name.hasText && name.text == "Tea") << name.describe();
  EXPECT_TRUE(name.is("showing") && name.is("enabled") && name.is("editable")) << name.describe();
  const std::string data = fx.folder.bytes("Recipe2.db1");
  expectOutOfReach({f.Command6, f.Command25, f.Command3}, false, [&] {
    return f.isVisible() && !fx.folder.exists("Appenfil.db1") &&
           fx.folder.bytes("Recipe2.db1") == data && f.Text8->text() == QStringLiteral("Tea");
  });
}

// The print panel over a viewed recipe hides Delete; beside the Cookbook
// Titles panel, the card's yield box shows but is not enabled.
TEST_F(PanelReachOnTheBus, ThePrintPanelHidesDeleteAndTheTitlesPanelHoldsTheYield) {
  Form5Fixture fx;
  ASSERT_NO_FATAL_FAILURE(viewDip(fx));
  TestForm5& f = *fx.form;
  ASSERT_TRUE(f.Command4->isEnabled());
  const std::string index = fx.folder.bytes("Appenfil.db1");
  auto unchanged = [&] {
    return fx.folder.bytes("Appenfil.db1") == index &&
           f.Text5[0]->text() == QStringLiteral("sour cream");
  };
  f.Command7->click();
  settle();
  ASSERT_TRUE(f.SSPanel80->isVisible());
  expectOutOfReach({f.Command4}, false, unchanged);
  f.SSPanel80->command(print_panel::PanelCommand::Cancel)->click();
  settle();

  f.mOCBTle_Click();
  settle();
  ASSERT_TRUE(f.SSPanel12->isVisible());
  expectOutOfReach({f.Text6}, true, unchanged);
}

// Tab from the grocery item to the amount: the amount keys lie under their
// cover, and a reader presses neither "5" nor "Can(s)".
TEST_F(PanelReachOnTheBus, TheCoverHidesTheAmountKeys) {
  ShoplistFixture fx;
  Shoplist& w = fx.open();
  ASSERT_NO_FATAL_FAILURE(waitActive(&w));
  w.Text1[0]->setFocus();
  QTest::keyClicks(w.Text1[0], QStringLiteral("milk"));
  QTest::keyClick(w.Text1[0], Qt::Key_Tab);
  settle();
  ASSERT_TRUE(w.SSPanel4->isVisible());
  QPushButton* cans = nullptr;
  for (QPushButton* k : w.SSCommand3)
    if (k->text() == QStringLiteral("Can(s)")) cans = k;
  ASSERT_TRUE(cans);
  const QString amount = w.Text1[1]->text();
  expectOutOfReach({w.SSCommand2[5], cans}, false, [&] { return w.Text1[1]->text() == amount; });
}

// Under the print panel over a viewed recipe, Qt's own kinds of control
// (the card's labels, the list of names, scroll bars) are read as a screen
// reader reads what is not there: not showing, not enabled, no action.
TEST_F(PanelReachOnTheBus, ThePrintPanelHidesTheLabelsAndListsUnderIt) {
  Form5Fixture fx;
  ASSERT_NO_FATAL_FAILURE(viewDip(fx));
  TestForm5& f = *fx.form;
  f.Command7->click();
  settle();
  QWidget* panel = f.SSPanel80;
  ASSERT_TRUE(panel->isVisible());
  const QRect area(panel->mapTo(&f, QPoint(0, 0)), panel->size());
  std::vector<QWidget*> under;
  for (QWidget* c : f.findChildren<QWidget*>())
    if (c->isVisible() && !c->isWindow() && !panel->isAncestorOf(c) &&
        area.contains(QRect(c->mapTo(&f, QPoint(0, 0)), c->size()).center()) &&
        ((qobject_cast<QLabel*>(c) && !qobject_cast<QLabel*>(c)->text().isEmpty()) ||
         qobject_cast<QAbstractItemView*>(c) || qobject_cast<QAbstractSlider*>(c)))
      under.push_back(c);
  ASSERT_TRUE(std::any_of(under.begin(), under.end(),
                          [](QWidget* c) { return qobject_cast<QLabel*>(c); }));
  const std::string index = fx.folder.bytes("Appenfil.db1");
  expectOutOfReach(under, false, [&] { return fx.folder.bytes("Appenfil.db1") == index; });
}

}  // namespace
