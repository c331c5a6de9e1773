// The section frame of the Menu Planner: the main screen's place, the
// caption, Exit, the close box, Esc, help and the toolbars.
#include <QAction>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>

#include "platform/control_events.h"
#include "platform/grid/grid.h"
#include "platform/print/scripted_print_dialogs.h"
#include "platform/units.h"
#include "shared/sections/window_color_ui.h"
#include "shared/settings_store.h"
#include "shared/window_colors.h"
#include "shared/dates.h"
#include "shared/hinfo1.h"
#include "shared/print_panel/print_preview_panel.h"
#include "shared/sections/section_toolbars.h"
#include "zcalandar_fixture.h"
#include "support/section_checks.h"

using namespace zcalandar_testing;
using testing_support::ScriptedPrintDialogs;
using testing_support::DesktopCall;

// The fixture keeps hold of the window object, so f can still be read after Exit; isLoaded tells
// an unloaded window from one that is merely hidden.
TEST(ZcalandarFrame, TakesTheMainScreensPlaceAndGivesItBack) {
  ZcalandarFixture fx;
  auto& f = fx.open();
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(f.pos(), fx.main->pos());
  EXPECT_EQ(f.size(), fx.main->size());
  EXPECT_FALSE(fx.main->isVisible());
  EXPECT_TRUE(f.Panel3D1->isVisible());
  EXPECT_EQ(f.toolbars().statusText(), f.windowTitle());
  EXPECT_FALSE(f.toolbars().topButton(31)->isEnabled());

  // The planner is moved before Exit so that the main screen's place must come from the planner's
  // last position. Without the move, a main screen that simply kept its old place would pass too.
  f.move(f.x() + 30, f.y() + 20);
  const QPoint moved = f.pos();
  f.Command2_Click();
  settle();
  EXPECT_FALSE(f.isVisible());
  EXPECT_FALSE(f.isLoaded());
  EXPECT_TRUE(fx.main->isVisible());
  EXPECT_EQ(fx.main->pos(), moved);
}

TEST(ZcalandarFrame, TheFamilyNameStandsOnceAfterAReload) {
  ZcalandarFixture fx;
  auto& f = fx.open();
  // The name is set while the window is already open, so the caption can pick it up only when the
  // main screen's menu command opens the planner again.
  HINFO1::FamilyName = "Rossi";
  f.Command2_Click();
  settle();
  fx.main->mRMenu_Click();
  settle();
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Rossi Tavolette - Menu Planner"));
  // Running the load handler a second time on an open window must build the caption afresh;
  // putting the name before the existing caption would show it twice.
  f.Form_Load();
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Rossi Tavolette - Menu Planner"));
  // The name is a global and would otherwise reach the captions of later tests.
  HINFO1::FamilyName.clear();
}

TEST(ZcalandarFrame, EscAndTheCloseBoxRunExit) {
  // Each way of leaving gets a fixture of its own, since the second answer closes the window.
  for (const bool byEsc : {true, false}) {
    SCOPED_TRACE(byEsc ? "Esc" : "close box");
    ZcalandarFixture fx;
    auto& f = fx.open();
    typeInto(f.Text1[0], QStringLiteral("Eggs"));
    // The answer is queued before the key or the close, because the question is asked while that
    // event is handled. Cancel keeps the window and its unsaved line, so the next attempt asks
    // again and meets the No.
    fx.desktop.answerMsgBox(platform::Cancel, QStringLiteral("Save changes/entries before next action or exiting?"));
    if (byEsc)
      QTest::keyClick(f.Text1[0], Qt::Key_Escape);
    else
      f.close();
    settle();
    EXPECT_TRUE(f.isVisible());
    fx.desktop.answerMsgBox(platform::No, QStringLiteral("Save changes/entries before next action or exiting?"));
    if (byEsc)
      QTest::keyClick(f.Text1[0], Qt::Key_Escape);
    else
      f.close();
    settle();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(fx.main->isVisible());
  }
}

TEST(ZcalandarFrame, EscClosesTheEditListsPanelFirst) {
  ZcalandarFixture fx;
  auto& f = fx.open();
  f.Command4_Click();
  settle();
  // The key goes to the panel's own text box. One Esc takes away one layer: the panel closes, and
  // the window stays for the next.
  QTest::keyClick(f.Text2, Qt::Key_Escape);
  settle();
  EXPECT_FALSE(f.Panel3D3->isVisible());
  EXPECT_TRUE(f.isVisible());
}

TEST(ZcalandarFrame, F1AndHelpGiveTheWindowsTopic) {
  ZcalandarFixture fx;
  auto& f = fx.open();
  QTest::keyClick(f.Text1[3], Qt::Key_F1);
  f.mH->trigger();
  settle();
  // One entry comes from the key pressed in a menu line and one from the menu item, so both ways
  // in must lead to the same topic.
  EXPECT_EQ(fx.desktop.helpTopics(), (std::vector<int>{3034, 3034}));
}

TEST(ZcalandarFrame, TheClockShowsHoursAndMinutes) {
  ZcalandarFixture fx;
  auto& f = fx.open();
  // The pinned time is 9:07:30, so the seconds are dropped and not rounded up to 9:08.
  EXPECT_EQ(f.SSPanel5->caption(), QStringLiteral("9:07 AM"));
  shared::dates::setNowSource([] { return QDateTime(QDate(2024, 3, 5), QTime(13, 0)); });
  // The timer's handler is called directly, so the test does not wait for a tick; 13:00 must then
  // read as 1:00 PM.
  f.Timer1_Timer();
  EXPECT_EQ(f.SSPanel5->caption(), QStringLiteral("1:00 PM"));
}

TEST(ZcalandarFrame, ThePrintPanelIsWidenedOncePerOpeningInFullScreen) {
  for (const bool fullScreen : {true, false}) {
    ZcalandarFixture fx;
    auto& f = fx.open(fullScreen);
    // The width is taken after the opening has done its widening. The four activations that follow
    // must leave it alone; a widening tied to each activation would add another 100 twips every
    // time.
    const int width = f.SSPanel80->width();
    for (int i = 0; i < 3; ++i) fx.activate(&f);
    f.Form_Activate();
    EXPECT_EQ(f.SSPanel80->width(), width);
    EXPECT_EQ(f.SSPanel80->x(), (f.Panel3D1->width() - width) / 2);
    if (fullScreen) {
      // Its design width stretched as the main panel is, and 100 twips more.
      const double stretched = f.Panel3D1->width() * 9570.0 / 9900;
      // For a main panel 990 pixels wide, the stretched part is 990 * 9570 / 9900 = 957 pixels,
      // and the 100 twips come on top. The tolerance of 1.5 pixels leaves room for rounding to
      // whole pixels.
      EXPECT_NEAR(width, stretched + platform::twipsToPixels(100), 1.5);
    } else {
      // Outside full screen nothing is stretched or added, so the width converts back to exactly
      // the design value.
      EXPECT_EQ(platform::pixelsToTwips(width), 9570);
    }
  }
}

TEST(ZcalandarFrame, NoPopupWhileThePrintPanelShowsAndTheCopyItemOnlyWithItsCommand) {
  ZcalandarFixture fx;
  auto& f = fx.open();
  std::vector<bool> copyShown;
  // The copy item is sampled from inside the popup callback, because it is shown only for the
  // popup's duration; after the popup it is hidden again, as checked below.
  f.onPopup = [&](Zcalandar& w, QMenu*) { copyShown.push_back(w.mOCopy->isVisible()); };
  f.Form_MouseUp(platform::mouse::Right);
  f.DisableDayCommands();
  f.Form_MouseUp(platform::mouse::Right);
  ASSERT_EQ(f.popups.size(), 2u);
  EXPECT_EQ(copyShown, (std::vector<bool>{true, false}));
  EXPECT_FALSE(f.mOCopy->isVisible());
  // The two panels are shown one at a time, so each must hold the popup back by itself. The count
  // stays at the two popups from before.
  f.SSPanel80->show();
  f.Form_MouseUp(platform::mouse::Right);
  f.SSPanel80->hide();
  f.SSPanel6->show();
  f.Form_MouseUp(platform::mouse::Right);
  f.SSPanel6->hide();
  EXPECT_EQ(f.popups.size(), 2u);
  // Exit chosen from the popup: nothing is touched after.
  f.onPopup = [](Zcalandar& w, QMenu*) { w.mOe_Click(); };
  // The window is closed while its own mouse handler is still running. WindowClosedByExit must
  // read 0 once that handler has returned.
  f.Form_MouseUp(platform::mouse::Right);
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.WindowClosedByExit, 0);
}

TEST(ZcalandarFrame, ColoursOnTheRecordsBytes) {
  ZcalandarFixture fx;
  auto& f = fx.open();
  EXPECT_EQ(sections::backColor(f.Panel3D1), window_colors::kLightGrey);
  EXPECT_EQ(sections::backColor(f.SSPanel5), window_colors::kLightGrey);
  // A cancelled text dialog still gives the print font the lines' colour.
  HINFO1::PrintFontColor = int32_t{255};
  fx.desktop.answerColor(std::nullopt);
  f.mOTC_Click();
  // The print colour was set to 255 beforehand, so the match comes from the command writing it
  // even though the dialog was cancelled. TextColorMode stays 0, as no text colour was chosen.
  EXPECT_EQ(std::get<int32_t>(HINFO1::PrintFontColor), sections::shownColor(sections::foreColor(f.Text1[0])));
  EXPECT_EQ(f.TextColorMode, 0);
  // The system default for the panel, then Yes at Exit: "Default".
  fx.desktop.answerMsgBox(platform::No, QStringLiteral("Select New Color"));
  f.mOC_Click();
  EXPECT_EQ(f.colors.PanelColorChanged, 1);
  // The panel colour is stored through the question at Exit, so the setting is read back only
  // after mOe_Click.
  fx.desktop.answerMsgBox(platform::Yes, QStringLiteral("Save changes made to Panel and or Text Color?"));
  f.mOe_Click();
  EXPECT_EQ(SettingsStore::readText(settings::PlannerPanelColorSetting), "Default");
}

TEST(ZcalandarFrame, CopyPutsTheDayOnTheClipboardOrSaysThereIsNothing) {
  ZcalandarFixture fx;
  auto& f = fx.open();
  // The clipboard starts with known text, so that a copy with no entries can be seen to leave it
  // alone and not empty it.
  fx.desktop.setClipboardText(QStringLiteral("before"));
  fx.desktop.answerMsgBox(platform::OK, QStringLiteral("There are currently No Entries to Copy!"));
  f.toolbars().Toolbar2_ButtonClick(5);
  EXPECT_EQ(fx.desktop.clipboardText(), QStringLiteral("before"));
  typeInto(f.Text1[9], QStringLiteral("Soup"));
  fx.desktop.answerMsgBox(platform::OK, QStringLiteral("Data has been copied to the Windows Clipboard."));
  f.mECopy_Click();
  const QString text = fx.desktop.clipboardText();
  // Another program reads its lines: LF line breaks, no CR left.
  EXPECT_TRUE(text.startsWith(QStringLiteral("Menu Planner for  Tuesday, March 5, 2024:\n\nBreakfast")));
  EXPECT_TRUE(text.endsWith(QStringLiteral("\t\n")));
  // Two of the four breaks follow the heading and one ends the text, which leaves a single break
  // between the Breakfast part and the last line.
  EXPECT_EQ(text.count(QLatin1Char('\n')), 4);
  EXPECT_FALSE(text.contains(QLatin1Char('\r')));
  const auto calls = fx.desktop.callsOf(DesktopCall::MsgBox);
  // The two messages carry different titles: "Copy" when there is nothing to copy and "Copy
  // Option" after a copy. The calls are listed in the order they were made.
  EXPECT_EQ(calls[0].title, QStringLiteral("Copy"));
  EXPECT_EQ(calls[1].title, QStringLiteral("Copy Option"));
}

TEST(ZcalandarFrame, SideButtonsRunTheirCommandsAndOnlyBeepOverThePrintPanel) {
  ZcalandarFixture fx;
  auto& f = fx.open();
  // Each case pairs a side button with a check on the live window, run after the click. The help
  // check compares the whole list of topics, so it holds only while button 8 has asked for help
  // once.
  struct Case {
    int button;
    std::function<bool()> ran;
  } cases[] = {
      {3, [&] { return f.Panel3D3->isVisible(); }},
      {6, [&] { return f.SSPanel3->isVisible(); }},
      {7, [&] { return f.SSPanel6->isVisible(); }},
      {8, [&] { return fx.desktop.helpTopics() == std::vector<int>{3034}; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    f.toolbars().Toolbar2_ButtonClick(c.button);
    settle();
    EXPECT_TRUE(c.ran());
    // Help opens no panel here, so an Esc after button 8 would reach the window itself and run
    // Exit, and the rest of the test needs the window open.
    if (c.button != 8) QTest::keyClick(&f, Qt::Key_Escape);  // closes what opened
    settle();
  }
  EXPECT_TRUE(f.isVisible());
  f.SSPanel80->show();
  // Clearing the record makes both counts below cover just the nine clicks. Nine beeps among nine
  // calls mean that no message, help or other desktop call came with them.
  fx.desktop.clearCalls();
  for (int b = 1; b <= 9; ++b) f.toolbars().Toolbar2_ButtonClick(b);
  EXPECT_EQ(fx.desktop.callsOf(DesktopCall::Beep).size(), 9u);
  EXPECT_EQ(fx.desktop.calls().size(), 9u);
  f.SSPanel80->hide();
  // Button 9 only beeped in the loop above; with the print panel hidden, the same button closes
  // the window.
  f.toolbars().Toolbar2_ButtonClick(9);
  settle();
  EXPECT_FALSE(f.isVisible());
}

TEST(ZcalandarFrame, LaterCommandsWaitDisabled) {
  ZcalandarFixture fx;
  auto& f = fx.open();
  f.mU_Click();
  // Both items are checked after mU_Click, so that handler must leave them disabled.
  EXPECT_FALSE(f.mUB->isEnabled());
  EXPECT_FALSE(f.mUR->isEnabled());
}

TEST(ZcalandarFrame, TopToolbarSectionButtonsCloseThePlannerAfterItsQuestions) {
  {
    // The inner block ends this fixture before the loop below builds its own, as each one sets the
    // shared clock and its destructor clears it.
    ZcalandarFixture fx;
    auto& f = fx.open();
    for (int i = 1; i <= 46; ++i)
      EXPECT_EQ(f.toolbars().topButton(i)->isEnabled(), i != 31 && i != 45 && i != 46) << i;
  }
  const QString exitQuestion = QStringLiteral("Save changes/entries before next action or exiting?");
  // The sample takes the first button, one from the middle, both neighbours of the disabled 31,
  // and 44, the last before the disabled 45 and 46.
  for (int button : {1, 16, 30, 32, 44}) {
    SCOPED_TRACE(button);
    ZcalandarFixture fx;
    auto& f = fx.open();
    typeInto(f.Text1[3], QStringLiteral("Stew"));
    // Cancel keeps the planner and its lines; No lets it go unsaved.
    fx.desktop.answerMsgBox(platform::Cancel, exitQuestion);
    f.Toolbar1_ButtonClick(button);
    settle();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.Text1[3]->text(), QStringLiteral("Stew"));
    fx.desktop.answerMsgBox(platform::No, exitQuestion);
    f.Toolbar1_ButtonClick(button);
    settle();
    // The status text is read after the planner has closed, so it shows what the section button
    // left there.
    EXPECT_EQ(f.toolbars().statusText(), QStringLiteral("Loading"));
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(fx.main->isVisible());
    // The year file must hold nothing for 5 March: answering No drops the typed line and does not
    // store it.
    EXPECT_FALSE(fx.saved(5, 3));
  }
}

TEST(ZcalandarFrame, HiddenTopToolbarComesBackFromTheStatusPanel) {
  ZcalandarFixture fx;
  testing_support::expectHiddenTopToolbarComesBack(fx);
}

// A right-button release over each control that offers the popup, as a
// mouse gives it; the view grid among them.
TEST(ZcalandarFrame, RightReleaseOverEveryPopupControlShowsThePopup) {
  ZcalandarFixture fx;
  // The day is saved before the window opens, so the view has a stored entry to show and the grid
  // a cell at row 1, column 1 to click.
  saveDay(QDate(2024, 3, 5), {{0, "Eggs"}});
  auto& f = fx.open();
  f.Command7_Click();
  f.Command5_Click();
  settle();
  // This has to hold before going on, since the cell position used for the clicks means nothing
  // while the grid is hidden.
  ASSERT_TRUE(f.Grid1->isVisible());
  // The grid is listed by its viewport, because a scrolling Qt view receives its mouse events
  // there and not on the outer widget.
  std::vector<QWidget*> controls{f.Form,     f.Image1,   f.Command1, f.Command2, f.Command3, f.Command4,
                                 f.Command5, f.Command6, f.Command7, f.Label2,   f.Label3,   f.Panel3D1,
                                 f.SSPanel1, f.SSPanel2, f.SSPanel3, f.Grid1->viewport()};
  for (QLabel* l : f.Label1) controls.push_back(l);
  testing_support::expectPopupOnRightRelease(f, controls, f.Grid1->viewport(), f.Grid1->cellRect(1, 1).center());
  // Other buttons of the mouse bring none.
  const size_t before = f.popups.size();
  QTest::mouseClick(f.Grid1->viewport(), Qt::MiddleButton, {}, f.Grid1->cellRect(1, 1).center());
  settle();
  EXPECT_EQ(f.popups.size(), before);
}

// Left with the view and print panels open, the window opened again shows
// what a fresh opening shows: no panel, Options and its items as at a load.
TEST(ZcalandarFrame, OpenedAgainAfterLeavingOverOpenPanels) {
  // Declared before the fixture, so the scripted dialogs are in place when the window opens and
  // are destroyed after it.
  ScriptedPrintDialogs dialogs;
  dialogs.printerInstalled = true;
  ZcalandarFixture fx;
  saveDay(QDate(2024, 3, 5), {{0, "Eggs"}});
  auto& f = fx.open();
  f.Command7_Click();
  f.Command5_Click();
  // These conditions are asserted on the way in so that the checks after reopening prove a reset;
  // without them the test could pass on panels that had never opened.
  ASSERT_TRUE(f.mOV->isChecked());
  f.Command6_Click();
  ASSERT_TRUE(f.SSPanel80->isVisible());
  ASSERT_FALSE(f.mO->isEnabled());
  f.close();
  settle();
  ASSERT_FALSE(f.isVisible());

  fx.openAgain();
  ASSERT_TRUE(f.isVisible());
  EXPECT_FALSE(f.SSPanel80->isVisible());
  EXPECT_FALSE(f.SSPanel3->isVisible());
  EXPECT_TRUE(f.mO->isEnabled());
  EXPECT_TRUE(f.mOCal->isEnabled());
  EXPECT_FALSE(f.mOV->isChecked());
  EXPECT_EQ(f.Combo5->currentText(), QString());
  // The line comes back from the record saved at the start, so resetting the panels must not blank
  // the day.
  EXPECT_EQ(f.Text1[0]->text(), QStringLiteral("Eggs"));
  QTest::mouseClick(f.Panel3D1, Qt::RightButton);
  settle();
  // This is the first popup of the test. A print panel still counted as open would hold it back
  // and leave the number at 0.
  EXPECT_EQ(f.popups.size(), 1u);
}
