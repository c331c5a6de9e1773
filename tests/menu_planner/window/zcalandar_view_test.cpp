// The "Select Menu to Print/View" panel and its view grid in the window.
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/grid/grid.h"
#include "shared/hinfo1.h"
#include "support/grid_checks.h"
#include "zcalandar_fixture.h"

using namespace zcalandar_testing;
using testing_support::DesktopCall;

TEST(ZcalandarView, LinesAnsweredNoStayOutOfTheViewAndCloseReplacesThem) {
  ZcalandarFixture fx;
  saveDay(QDate(2024, 3, 5), {{0, "Eggs"}, {2, "Toast"}});
  auto& f = fx.open();
  typeInto(f.Text1[7], QStringLiteral("Unsaved soup"));
  fx.desktop.answerMsgBox(platform::No, QStringLiteral("Save changes/entries before next action or exiting?"));
  f.Command7_Click();
  settle();
  EXPECT_TRUE(f.SSPanel3->isVisible());
  EXPECT_FALSE(f.Grid1->isVisible());
  EXPECT_FALSE(f.mOCal->isEnabled());
  EXPECT_EQ(f.Text1[0]->focusPolicy(), Qt::ClickFocus);
  f.Command5_Click();
  settle();
  ASSERT_TRUE(f.Grid1->isVisible());
  ASSERT_EQ(f.Grid1->rows(), 2);
  EXPECT_EQ(f.Grid1->textMatrix(0, 1), "Breakfast");
  EXPECT_EQ(f.Grid1->textMatrix(1, 0), "Tue - Mar 05, 2024");
  EXPECT_EQ(f.Grid1->textMatrix(1, 1), "Eggs\rToast\r");
  EXPECT_EQ(f.Grid1->textMatrix(1, 2), "");
  EXPECT_EQ(f.Grid1->rowHeight(1), 461);  // 2 x 0.032 x 7200
  EXPECT_TRUE(f.mOV->isChecked());
  EXPECT_FALSE(f.mOS->isEnabled());
  EXPECT_FALSE(f.mOClr->isEnabled());
  EXPECT_EQ(f.Text1[7]->text(), QStringLiteral("Unsaved soup"));

  f.Command13_Click();
  settle();
  EXPECT_FALSE(f.SSPanel3->isVisible());
  EXPECT_TRUE(f.Text1[7]->text().isEmpty());
  EXPECT_EQ(f.Text1[0]->text(), QStringLiteral("Eggs"));
  EXPECT_FALSE(f.mOV->isChecked());
  EXPECT_EQ(f.Text1[0]->focusPolicy(), Qt::StrongFocus);
}

TEST(ZcalandarView, CancelAtTheQuestionKeepsThePanelClosed) {
  ZcalandarFixture fx;
  auto& f = fx.open();
  typeInto(f.Text1[0], QStringLiteral("Eggs"));
  fx.desktop.answerMsgBox(platform::Cancel, QStringLiteral("Save changes/entries"));
  f.Command7_Click();
  EXPECT_FALSE(f.SSPanel3->isVisible());
  EXPECT_EQ(f.DayChanged, 1);
  fx.desktop.answerMsgBox(platform::No, QStringLiteral("Save changes/entries"));
  f.mOe_Click();
}

TEST(ZcalandarView, TheThreeMessages) {
  ZcalandarFixture fx;
  auto& f = fx.open();
  f.Command7_Click();
  // Nothing on the screen.
  fx.desktop.answerMsgBox(platform::OK, QStringLiteral("There are no Entries to view."));
  f.Command5_Click();
  // On the screen but never saved.
  f.Text1[0]->setText(QStringLiteral("Eggs"));
  fx.desktop.answerMsgBox(platform::OK, QStringLiteral("There are no enteries to view."));
  f.Command5_Click();
  // A range without a saved day.
  choose(f.Combo5, QStringLiteral("3"));
  f.SSOption1[1]->click();
  fx.desktop.answerMsgBox(platform::OK, QStringLiteral("There are no enteries to view."));
  f.Command5_Click();
  EXPECT_FALSE(f.Grid1->isVisible());
  const auto calls = fx.desktop.callsOf(DesktopCall::MsgBox);
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].title, QStringLiteral("Print"));
  EXPECT_EQ(calls[1].title, QStringLiteral("View"));
  EXPECT_EQ(calls[2].title, QStringLiteral("View"));
  for (const auto& c : calls) EXPECT_EQ(c.buttons, platform::mb::OKOnly | platform::mb::Information);
}

TEST(ZcalandarView, TheRangeOptionRebuildsAShownGridWithTheBusyPointer) {
  ZcalandarFixture fx;
  saveDay(QDate(2024, 3, 5), {{0, "Eggs"}});
  saveDay(QDate(2024, 3, 6), {{14, "Stew"}});
  auto& f = fx.open();
  HINFO1::DateOrder = "OTHER";
  f.Command7_Click();
  f.Command5_Click();
  EXPECT_EQ(f.Grid1->textMatrix(1, 0), "Tue - 05 Mar 2024");
  ASSERT_TRUE(f.Grid1->isVisible());
  // An empty box: the range puts "1" in it, two rows.
  fx.desktop.clearCalls();
  f.SSOption1[1]->click();
  settle();
  EXPECT_TRUE(f.Combo5->isEnabled());
  EXPECT_EQ(f.Combo5->currentText(), QStringLiteral("1"));
  ASSERT_EQ(f.Grid1->rows(), 3);
  EXPECT_EQ(f.Grid1->textMatrix(1, 0), "Tue - Mar 05, 2024");
  EXPECT_EQ(f.Grid1->textMatrix(2, 3), "Stew\r");
  bool busy = false;
  for (const auto& c : fx.desktop.callsOf(DesktopCall::Pointer)) busy = busy || c.buttons == 1;
  EXPECT_TRUE(busy);
  EXPECT_FALSE(fx.desktop.busyPointer());
  // A number chosen from the list rebuilds it; 40 typed becomes 31.
  choose(f.Combo5, QStringLiteral("2"));
  EXPECT_EQ(f.Grid1->rows(), 4);
  EXPECT_EQ(f.Grid1->textMatrix(3, 1), "No menu items were found");
  EXPECT_EQ(f.Grid1->model().rowHeight(3), -1);  // the default
  f.Combo5->lineEdit()->selectAll();
  typeInto(f.Combo5->lineEdit(), QStringLiteral("40"));
  EXPECT_EQ(f.Combo5->currentText(), QStringLiteral("31"));
  EXPECT_EQ(f.Grid1->rows(), 4);  // typing does not redo the view
  HINFO1::DateOrder.clear();
}

// The number of following days is empty at every opening: the list filled
// at the load selects none of its items.
TEST(ZcalandarView, TheNumberOfDaysIsEmptyAtEveryOpening) {
  ZcalandarFixture fx;
  auto& f = fx.open();
  EXPECT_EQ(f.Combo5->count(), 31);
  EXPECT_EQ(f.Combo5->currentText(), QString());
  f.Command7_Click();
  f.SSOption1[1]->click();
  choose(f.Combo5, QStringLiteral("3"));
  ASSERT_EQ(f.Combo5->currentText(), QStringLiteral("3"));
  f.mOe_Click();
  settle();
  ASSERT_FALSE(f.isVisible());

  fx.openAgain();
  ASSERT_TRUE(f.isVisible());
  EXPECT_EQ(f.Combo5->count(), 31);
  EXPECT_EQ(f.Combo5->currentText(), QString());
  EXPECT_EQ(f.Combo5->itemText(0), QStringLiteral("1"));
  EXPECT_EQ(f.Combo5->itemText(30), QStringLiteral("31"));
}

// "&Edit Lists" in the Options menu bears the view's check mark: set by a
// view, cleared by the panel's Close, never turned over by choosing it.
TEST(ZcalandarView, TheEditListsMarkFollowsTheViewOnly) {
  ZcalandarFixture fx;
  saveDay(QDate(2024, 3, 5), {{0, "Eggs"}});
  auto& f = fx.open();
  EXPECT_FALSE(f.mOV->isChecked());
  f.mOV->trigger();  // opens the Edit Lists panel
  settle();
  EXPECT_TRUE(f.Panel3D3->isVisible());
  EXPECT_FALSE(f.mOV->isChecked());
  QTest::keyClick(f.Text2, Qt::Key_Escape);
  settle();
  EXPECT_FALSE(f.mOV->isChecked());

  f.Command7_Click();
  f.Command5_Click();
  settle();
  ASSERT_TRUE(f.Grid1->isVisible());
  EXPECT_TRUE(f.mOV->isChecked());
  f.mOV->trigger();
  settle();
  EXPECT_TRUE(f.mOV->isChecked());
  QTest::keyClick(f.Text2, Qt::Key_Escape);
  settle();
  EXPECT_TRUE(f.mOV->isChecked());
  f.Command13_Click();
  settle();
  EXPECT_FALSE(f.mOV->isChecked());
  f.mOV->trigger();
  settle();
  EXPECT_FALSE(f.mOV->isChecked());
}

// On the screens a user meets, in both display modes, the view shows each
// cell's text whole: the day's date in its narrow column, each meal's lines
// in the rows' heights, nothing under the scroll bar.
TEST(ZcalandarView, EveryCellsTextShowsWholeAtEverySize) {
  struct Size {
    QSize screen;
    bool fullScreen;
    QSize window;  // the window's size, by hand where it is not the screen's
  };
  const Size sizes[] = {{{800, 600}, true, {800, 600}},
                        {{1024, 768}, true, {1024, 768}},
                        {{800, 600}, true, {640, 480}},
                        {{800, 600}, false, {}},
                        {{1024, 768}, false, {}}};
  for (const auto& [screen, fullScreen, window] : sizes) {
    SCOPED_TRACE(QStringLiteral("%1x%2 %3, window %4x%5")
                     .arg(screen.width())
                     .arg(screen.height())
                     .arg(fullScreen ? "full screen" : "smaller screen")
                     .arg(window.width())
                     .arg(window.height())
                     .toStdString());
    ZcalandarFixture fx;
    fx.screen = screen;
    for (int d = 14; d <= 20; ++d)
      saveDay(QDate(2026, 12, d), {{0, "Scrambled eggs"},
                                   {1, "Toast"},
                                   {7, "Tomato soup"},
                                   {14, "Roast chicken"},
                                   {15, "Green beans"},
                                   {16, "Whole wheat bread"}});
    auto& f = fx.open(fullScreen);
    if (window.isValid()) {
      f.resize(window);
      settle();
    }
    chooseDate(f, QDate(2026, 12, 16));
    f.Command7_Click();
    f.Command5_Click();
    settle();
    ASSERT_TRUE(f.Grid1->isVisible());
    ASSERT_EQ(f.Grid1->textMatrix(1, 0), "Wed - Dec 16, 2026");
    EXPECT_EQ(testing_support::cutCellTexts(*f.Grid1), std::vector<std::string>{}) << "one day";
    f.SSOption1[1]->click();
    choose(f.Combo5, QStringLiteral("31"));
    settle();
    ASSERT_EQ(f.Grid1->rows(), 33);
    EXPECT_EQ(testing_support::cutCellTexts(*f.Grid1), std::vector<std::string>{}) << "a range";
  }
}
