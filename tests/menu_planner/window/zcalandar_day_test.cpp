// The day's menu: loading today, typing, the pickers, Save, Clear Entries,
// the questions before lines are lost, and the year file's bytes.
#include <QApplication>
#include <QClipboard>
#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QKeySequence>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>

#include "platform/file_io.h"
#include "platform/month_view.h"
#include "shared/hinfo1.h"
#include "shared/quoted_line_file.h"
#include "zcalandar_fixture.h"

using namespace zcalandar_testing;
using testing_support::DesktopCall;

namespace {

// The question on a move offers Yes and No; the one at Exit can be cancelled too. They begin
// alike, so the tests queue answers with the full text to tell them apart.
const QString kMoveQuestion = QStringLiteral("Save changes/entries before next action?");
const QString kExitQuestion = QStringLiteral("Save changes/entries before next action or exiting?");

}  // namespace

// The fixture pins the clock to 5 March 2024, 9:07 AM. Opening loads that day, which creates the
// year file without writing a record: record 53 is loaded, yet the file has no bytes and Clear
// Entries stays off.
TEST(ZcalandarDay, OpensOnTodayWithAnEmptyDay) {
  ZcalandarFixture fx;
  auto& f = fx.open();
  EXPECT_EQ(f.MonthView1->value(), QDate(2024, 3, 5));
  EXPECT_EQ(f.SSPanel4->caption(), QStringLiteral("Tuesday, March 5, 2024"));
  EXPECT_EQ(f.SSPanel5->caption(), QStringLiteral("9:07 AM"));
  for (QLineEdit* t : f.Text1) EXPECT_TRUE(t->text().isEmpty());
  EXPECT_FALSE(f.Command3->isEnabled());  // never saved
  EXPECT_TRUE(f.Command4->isEnabled());
  EXPECT_FALSE(f.Command1->isEnabled());  // a load does not enable Save
  EXPECT_TRUE(fx.folder.exists(" 2024.Mnu"));
  EXPECT_EQ(fx.folder.bytes(" 2024.Mnu"), "");
  EXPECT_EQ(f.day.LoadedRecordNumber, 53);
  EXPECT_EQ(f.DayChanged, 0);
}

TEST(ZcalandarDay, ASavedDayShowsItsLinesAndControlBytesAsBlanks) {
  ZcalandarFixture fx;
  menu_planner::DayLines lines;
  // The hex escape ends at "m" because that is no hex digit. A word starting with a letter from a
  // to f would be drawn into the escape.
  lines[0] = "Oat\x01meal";
  lines[8] = "Soup";
  // Records 1 to 52 are zeros, which puts the encoded day at record 53, the one opened at start.
  std::string bytes(52 * 700, '\0');
  bytes += menu_planner::encodeDayRecord(lines);
  fx.folder.write(" 2024.Mnu", bytes);
  auto& f = fx.open();
  EXPECT_EQ(f.Text1[0]->text(), QStringLiteral("Oat meal"));
  EXPECT_EQ(f.Text1[8]->text(), QStringLiteral("Soup"));
  EXPECT_TRUE(f.Command3->isEnabled());
}

// The lines must be stored before the new day is loaded over them, and under the old date. Both
// answers lead to 6 March with empty lines; they differ only in whether record 53 gets the text.
TEST(ZcalandarDay, MovingTheDateAsksAndSavesToTheDayShown) {
  struct Case {
    int answer;
    bool written;
  } cases[] = {{platform::Yes, true}, {platform::No, false}};
  for (const auto& c : cases) {
    ZcalandarFixture fx;
    auto& f = fx.open();
    typeInto(f.Text1[0], QStringLiteral("Pancakes"));
    EXPECT_EQ(f.DayChanged, 1);
    EXPECT_TRUE(f.Command1->isEnabled());
    fx.desktop.answerMsgBox(c.answer, kMoveQuestion);
    chooseDate(f, QDate(2024, 3, 6));
    const auto calls = fx.desktop.callsOf(DesktopCall::MsgBox);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].title, QStringLiteral("Menu Planner"));
    EXPECT_EQ(calls[0].buttons, platform::mb::YesNo | platform::mb::Question);
    EXPECT_EQ(fx.saved(5, 3).has_value(), c.written);
    if (c.written) {
      EXPECT_EQ(fx.saved(5, 3)->at(0), "Pancakes");
    }
    // Showing a day does not save it, and the text must not land on the date moved to.
    EXPECT_FALSE(fx.saved(6, 3));
    EXPECT_EQ(f.DayChanged, 0);
    EXPECT_TRUE(f.Text1[0]->text().isEmpty());
    EXPECT_EQ(f.SSPanel4->caption(), QStringLiteral("Wednesday, March 6, 2024"));
    // The same date again asks nothing and reloads nothing.
    typeInto(f.Text1[1], QStringLiteral("Toast"));
    // Typed text is waiting and no answer is queued, so a question or a reload would show here.
    chooseDate(f, QDate(2024, 3, 6));
    EXPECT_EQ(f.Text1[1]->text(), QStringLiteral("Toast"));
  }
}

// The arrows move the day and the focus stays on the calendar, after the
// save question too, so that every arrow moves on; a click on a day gives
// the focus to Print/View.
TEST(ZcalandarDay, ArrowsMoveTheDayAndKeepTheFocusOnTheCalendar) {
  ZcalandarFixture fx;
  auto& f = fx.open();
  // Keyboard focus exists only in the active window, so the focus checks below depend on this.
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  typeInto(f.Text1[0], QStringLiteral("Oatmeal"));
  auto* days = f.MonthView1->pane(0)->findChild<QAbstractItemView*>();
  ASSERT_TRUE(days);
  days->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(focused(), days);
  // One answer is enough for three moves: the first arrow saves the day, and the days after it
  // have no changes to ask about.
  fx.desktop.answerMsgBox(platform::Yes, kMoveQuestion);
  const std::pair<Qt::Key, QDate> moves[] = {{Qt::Key_Right, QDate(2024, 3, 6)},
                                             {Qt::Key_Down, QDate(2024, 3, 13)},
                                             {Qt::Key_Left, QDate(2024, 3, 12)}};
  for (const auto& [key, date] : moves) {
    // The key goes to whatever has the focus, not to the calendar by name. If the question or the
    // load had taken the focus away, the next arrow would not move the day.
    QTest::keyClick(focused(), key);
    settle();
    EXPECT_EQ(f.MonthView1->value(), date);
    EXPECT_EQ(focused(), days) << (focused() ? focused()->objectName().toStdString() : "nothing");
  }
  ASSERT_TRUE(fx.saved(5, 3));
  EXPECT_EQ(fx.saved(5, 3)->at(0), "Oatmeal");

  const QRect day14 = days->visualRect(days->model()->index(3, 4));  // the week of the 10th, Thursday
  // Item views take their mouse events in the viewport, and visualRect gives its coordinates.
  QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, day14.center());
  settle();
  EXPECT_NE(f.MonthView1->value(), QDate(2024, 3, 12));
  EXPECT_EQ(focused(), f.Command7);
}

// The question depends on the text in the lines, not on what would be stored. Blanks count as
// text, so they are saved without asking, although on disk they equal an empty line.
TEST(ZcalandarDay, SaveOfAnEmptyDayAsksAndALineOfBlanksCountsAsAnEntry) {
  ZcalandarFixture fx;
  auto& f = fx.open();
  fx.desktop.answerMsgBox(platform::No, QStringLiteral("There are currently No Entries to Save!\rSave anyway?"));
  f.Command1_Click();
  EXPECT_EQ(fx.folder.bytes(" 2024.Mnu"), "");
  auto calls = fx.desktop.callsOf(DesktopCall::MsgBox);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].title, QStringLiteral("Save"));
  // The second button, No, is the default, so a quick Enter does not store an empty day.
  EXPECT_EQ(calls[0].buttons, platform::mb::YesNo | platform::mb::Information | platform::mb::DefaultButton2);

  fx.desktop.answerMsgBox(platform::Yes, QStringLiteral("Save anyway?"));
  f.Command1_Click();
  ASSERT_TRUE(fx.saved(5, 3));
  // An empty day that was saved has a value with empty lines; a day never saved has no value at
  // all. Clear Entries relies on this difference.
  EXPECT_EQ(*fx.saved(5, 3), menu_planner::DayLines{});

  // Blanks only: no question, stored as an empty line.
  fx.desktop.clearCalls();
  typeInto(f.Text1[2], QStringLiteral("   "));
  f.Command1_Click();
  EXPECT_TRUE(fx.desktop.callsOf(DesktopCall::MsgBox).empty());
  // The third line starts at 2 * 32 = 64.
  EXPECT_EQ(fx.record(5, 3).substr(64, 32), std::string(32, ' '));
  EXPECT_EQ(f.DayChanged, 0);
}

// Clear Entries empties the lines on screen and marks the day as changed, but the file keeps
// "Waffles" until a save. Yes to the move question then writes a marked record of blanks; the old
// record is not removed.
TEST(ZcalandarDay, ClearedLinesMovedAwayFromAreStoredAsAnEmptySavedDay) {
  ZcalandarFixture fx;
  saveDay(QDate(2024, 3, 5), {{0, "Waffles"}});
  auto& f = fx.open();
  fx.desktop.answerMsgBox(platform::Yes, QStringLiteral("Clear all Entries for Tuesday, March 5, 2024?"));
  f.Command3_Click();
  EXPECT_TRUE(f.Text1[0]->text().isEmpty());
  EXPECT_EQ(f.DayChanged, 1);
  EXPECT_EQ(fx.saved(5, 3)->at(0), "Waffles");  // nothing written yet
  fx.desktop.answerMsgBox(platform::Yes, kMoveQuestion);
  chooseDate(f, QDate(2024, 3, 6));
  ASSERT_TRUE(fx.saved(5, 3));
  EXPECT_EQ(*fx.saved(5, 3), menu_planner::DayLines{});
  // Back on 5 March: a saved empty day, so Clear Entries is enabled.
  chooseDate(f, QDate(2024, 3, 5));
  EXPECT_TRUE(f.Command3->isEnabled());
  // The command is enabled by the saved mark, not by text, so it can be pressed on a day with
  // nothing to clear and then only tells so.
  fx.desktop.answerMsgBox(platform::OK, QStringLiteral("There are currently No Entries to Clear!"));
  f.Command3_Click();
  EXPECT_EQ(f.toolbars().statusText(), f.windowTitle());
}

TEST(ZcalandarDay, ExitAnsweredCancelKeepsTheWindowAndTheLines) {
  ZcalandarFixture fx;
  auto& f = fx.open();
  typeInto(f.Text1[7], QStringLiteral("Salad"));
  fx.desktop.answerMsgBox(platform::Cancel, kExitQuestion);
  f.mOe_Click();
  settle();
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(f.Text1[7]->text(), QStringLiteral("Salad"));
  EXPECT_EQ(f.DayChanged, 1);
  // The shared answer has to be back at 0 after a Cancel, so that the next command does not find
  // an old answer in it.
  EXPECT_EQ(HINFO1::MsgAnswer, 0);
  EXPECT_FALSE(fx.saved(5, 3));

  // The same command is run again on the same window to show that the cancelled one left Exit
  // usable and the changes still marked.
  fx.desktop.answerMsgBox(platform::Yes, kExitQuestion);
  f.mOe_Click();
  settle();
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(fx.saved(5, 3)->at(7), "Salad");
}

// The Delete key marks the day as changed but does not enable Save, while other edits do both. The
// handler therefore has to know whether Delete is down when the text changes, and must notice its
// release wherever that happens.
TEST(ZcalandarDay, DeleteMarksTheDayWithoutEnablingSave) {
  ZcalandarFixture fx;
  saveDay(QDate(2024, 3, 5), {{0, "Waffles"}});
  auto& f = fx.open();
  ASSERT_FALSE(f.Command1->isEnabled());
  f.Text1[0]->setCursorPosition(0);
  QTest::keyClick(f.Text1[0], Qt::Key_Delete);
  settle();
  EXPECT_EQ(f.Text1[0]->text(), QStringLiteral("affles"));
  EXPECT_EQ(f.DayChanged, 1);
  EXPECT_FALSE(f.Command1->isEnabled());
  // A Delete that came up in another control (the focus moved while it was
  // held) is up all the same: a paste that follows enables Save.
  QTest::keyPress(f.Text1[0], Qt::Key_Delete);
  // The release is sent to another control on purpose. If only the line watched for it, Delete
  // would seem to be held from here on and the paste below would leave Save disabled.
  QTest::keyRelease(f.Command2, Qt::Key_Delete);
  settle();
  EXPECT_EQ(f.Text1[0]->text(), QStringLiteral("ffles"));
  EXPECT_FALSE(f.Command1->isEnabled());
  QApplication::clipboard()->setText(QStringLiteral("W"));
  f.Text1[0]->paste();
  settle();
  EXPECT_EQ(f.Text1[0]->text(), QStringLiteral("Wffles"));
  EXPECT_TRUE(f.Command1->isEnabled());
  // The exit question is still asked.
  fx.desktop.answerMsgBox(platform::No, kExitQuestion);
  f.mOe_Click();
  // No at Exit leaves the file as it was, although the line now reads "Wffles".
  EXPECT_EQ(fx.saved(5, 3)->at(0), "Waffles");
}

// A paste must count as an edit by both routes: the key combination, and paste() as the context
// menu calls it, where no key event reaches the line.
TEST(ZcalandarDay, PastedLinesMarkTheDayChanged) {
  ZcalandarFixture fx;
  auto& f = fx.open();
  QApplication::clipboard()->setText(QStringLiteral("Porridge"));
  QTest::keyClick(f.Text1[4], Qt::Key_V, Qt::ControlModifier);
  settle();
  EXPECT_EQ(f.Text1[4]->text(), QStringLiteral("Porridge"));
  EXPECT_EQ(f.DayChanged, 1);
  EXPECT_TRUE(f.Command1->isEnabled());
  // The line's own context menu pastes without a key.
  f.DayChanged = 0;
  // The first paste has already set the marks, so they are put back here; otherwise the checks
  // below would hold without the second paste.
  f.DisableDayCommands();
  f.Text1[5]->paste();
  settle();
  EXPECT_EQ(f.Text1[5]->text(), QStringLiteral("Porridge"));
  EXPECT_EQ(f.DayChanged, 1);
  EXPECT_TRUE(f.Command1->isEnabled());
}

TEST(ZcalandarDay, TypingStopsAtThirtyAndRefusesWhatTheFilesCannotHold) {
  ZcalandarFixture fx;
  auto& f = fx.open();
  QApplication::clipboard()->setText(QString::fromUtf8("Caf\u00e9 \u2615 au lait"));
  QTest::keyClick(f.Text1[0], Qt::Key_V, Qt::ControlModifier);
  settle();
  // The cup has no place in the file's one-byte character set and is dropped, while the blanks on
  // both sides of it stay. That is why there are two in a row.
  EXPECT_EQ(f.Text1[0]->text(), QString::fromUtf8("Caf\u00e9  au lait"));
  typeInto(f.Text1[1], QString(40, QLatin1Char('x')));
  // A line stops at 30 characters, two fewer than the 32 bytes its field has.
  EXPECT_EQ(f.Text1[1]->text().size(), 30);
  f.Command1_Click();
  // The accented letter is stored as the single byte E9, which makes the text 13 bytes; in UTF-8
  // it would take 14.
  EXPECT_EQ(fx.record(5, 3).substr(0, 13), "Caf\xe9  au lait");
}

// An item is learned when its line is left with Enter or by a click elsewhere, and not when it is
// left with Tab. The list follows from the line: 0 to 6 go to Menu1.Fil, 7 to 13 to Menu2.Fil and
// 14 to 20 to Menu3.Fil.
TEST(ZcalandarDay, EnterMovesOnAndLearnsTabDoesNot) {
  ZcalandarFixture fx;
  auto& f = fx.open();
  click(f.Text1[20]);
  typeInto(f.Text1[20], QStringLiteral("Roast"));
  enter(f.Text1[20]);
  EXPECT_EQ(focused(), f.Text1[0]);
  EXPECT_EQ(f.Text1[20]->text(), QStringLiteral("Roast"));  // Enter types nothing
  EXPECT_EQ(fx.listItems("Menu3.Fil"), std::vector<std::string>{"Roast"});
  EXPECT_TRUE(f.Combo1->isVisible());

  // Typed and left with Tab: not learned.
  typeInto(f.Text1[0], QStringLiteral("Muffin"));
  QTest::keyClick(f.Text1[0], Qt::Key_Tab);
  settle();
  EXPECT_EQ(focused(), f.Text1[1]);
  EXPECT_FALSE(fx.folder.exists("Menu1.Fil"));

  // Clicked into, then left by a click on another line: learned.
  click(f.Text1[8]);
  typeInto(f.Text1[8], QStringLiteral("Chili"));
  click(f.Text1[9]);
  EXPECT_EQ(fx.listItems("Menu2.Fil"), std::vector<std::string>{"Chili"});
  EXPECT_EQ(f.Combo2->count(), 1);
  EXPECT_FALSE(fx.folder.exists("Menu1.Fil"));
}

// An item with double quotes is learned as typed and picked back as typed.
TEST(ZcalandarDay, AQuotedItemIsPickedBackAsTyped) {
  ZcalandarFixture fx;
  auto& f = fx.open();
  const QString typed = QStringLiteral("Mom's \"famous\" pie");
  click(f.Text1[20]);
  typeInto(f.Text1[20], typed);
  enter(f.Text1[20]);
  // The list file puts quotes around its items, so quotes inside an item must survive both the
  // writing and the reading.
  EXPECT_EQ(fx.listItems("Menu3.Fil"), std::vector<std::string>{typed.toStdString()});
  click(f.Text1[19]);
  ASSERT_TRUE(f.Combo3->isVisible());
  choose(f.Combo3, typed);
  EXPECT_EQ(f.Text1[19]->text(), typed);
}

TEST(ZcalandarDay, APickFillsTheLineAndMovesOn) {
  ZcalandarFixture fx;
  fx.folder.write("Menu3.Fil", QuotedLineFile::encode({"Stew", "Pie"}));
  auto& f = fx.open();
  click(f.Text1[20]);
  ASSERT_TRUE(f.Combo3->isVisible());
  EXPECT_EQ(f.ShownPicker, 3);
  choose(f.Combo3, QStringLiteral("Stew"));
  EXPECT_EQ(f.Text1[20]->text(), QStringLiteral("Stew"));
  EXPECT_EQ(f.DayChanged, 1);
  EXPECT_TRUE(f.Command1->isEnabled());
  EXPECT_EQ(focused(), f.Text1[0]);
  // Text typed into a line only moves the picker's current item.
  typeInto(f.Text1[14], QStringLiteral("Pie"));
  EXPECT_EQ(f.Combo3->currentText(), QStringLiteral("Pie"));
  // Neither the pick nor the typing may add an item or change the order of the list.
  EXPECT_EQ(fx.listItems("Menu3.Fil"), (std::vector<std::string>{"Stew", "Pie"}));
}

// The three ways to save (the command, Exit and a move) meet the same failed write. In each the
// lines and the changed mark must stay, because the screen then holds the only copy of the menu.
TEST(ZcalandarDay, WriteFailuresAreReportedAndKeepTheLinesUnsaved) {
  ZcalandarFixture fx;
  auto& f = fx.open();
  typeInto(f.Text1[0], QStringLiteral("Bagel"));
  // The hook fails writes to year files alone, so other files the window writes are not affected.
  platform::setFaultHook([](platform::FileOp op, const std::string& p) {
    return op == platform::FileOp::Write && p.find(".Mnu") != std::string::npos;
  });
  // Save.
  fx.desktop.answerMsgBox(platform::OK, QStringLiteral("The menu was not saved"));
  f.Command1_Click();
  EXPECT_EQ(f.DayChanged, 1);
  EXPECT_EQ(fx.desktop.callsOf(DesktopCall::MsgBox).back().buttons,
            platform::mb::OKOnly | platform::mb::Critical);
  // Exit: the window stays.
  fx.desktop.answerMsgBox(platform::Yes, kExitQuestion)
      .answerMsgBox(platform::OK, QStringLiteral("The menu was not saved"));
  f.mOe_Click();
  settle();
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(f.DayChanged, 1);
  // A move: the calendar goes back to the day of the lines.
  fx.desktop.answerMsgBox(platform::Yes, kMoveQuestion)
      .answerMsgBox(platform::OK, QStringLiteral("The menu was not saved"));
  chooseDate(f, QDate(2024, 3, 6));
  // The calendar has already moved when the save fails. It has to go back, or it would show 6
  // March above the lines of the 5th, and a later save could put them under the wrong date.
  EXPECT_EQ(f.MonthView1->value(), QDate(2024, 3, 5));
  EXPECT_EQ(f.Text1[0]->text(), QStringLiteral("Bagel"));
  EXPECT_EQ(f.DayChanged, 1);
  platform::setFaultHook({});
  // The file is still the empty one that opening created, so none of the failed saves left part of
  // a record behind.
  EXPECT_EQ(fx.folder.bytes(" 2024.Mnu"), "");
  fx.desktop.answerMsgBox(platform::No, kExitQuestion);
  f.mOe_Click();
}

// The failed load leaves the window on 2 January 2025 with empty lines. What is typed there
// belongs to that date, so the later save must go to the 2025 file and leave "Waffles" in 2024.
TEST(ZcalandarDay, AReadFailureLeavesThePreviousDayAlone) {
  ZcalandarFixture fx;
  saveDay(QDate(2024, 3, 5), {{0, "Waffles"}});
  fx.folder.write(" 2025.Mnu", "");
  auto& f = fx.open();
  platform::setFaultHook([](platform::FileOp op, const std::string& p) {
    return op == platform::FileOp::Read && p.find("2025") != std::string::npos;
  });
  fx.desktop.answerMsgBox(platform::OK, QStringLiteral("cannot be read"));
  chooseDate(f, QDate(2025, 1, 2));
  platform::setFaultHook({});
  EXPECT_EQ(fx.desktop.callsOf(DesktopCall::MsgBox).back().title, QStringLiteral("Menu Planner"));
  EXPECT_TRUE(f.Text1[0]->text().isEmpty());
  EXPECT_FALSE(f.Command1->isEnabled());
  EXPECT_FALSE(f.Command3->isEnabled());
  // Edit Lists is off as well, which sets a day that could not be read apart from one that is just
  // empty, where it stays on.
  EXPECT_FALSE(f.Command4->isEnabled());
  typeInto(f.Text1[0], QStringLiteral("typed"));
  // The hook is gone by now, so this save can succeed.
  fx.desktop.answerMsgBox(platform::Yes, kMoveQuestion);
  chooseDate(f, QDate(2024, 3, 5));
  EXPECT_EQ(f.Text1[0]->text(), QStringLiteral("Waffles"));
  EXPECT_EQ(fx.saved(5, 3)->at(0), "Waffles");
  EXPECT_EQ(fx.saved(2, 1, 2025)->at(0), "typed");
}

TEST(ZcalandarDay, ARefusingFolderStillOpensAndReportsTheSave) {
  ZcalandarFixture fx;
  // The hook is set before the window opens, so the very first load meets it. No answer is queued
  // for the opening, only for the save, where the text would otherwise be lost without a word.
  platform::setFaultHook([](platform::FileOp op, const std::string& p) {
    return op == platform::FileOp::Open && p.find(".Mnu") != std::string::npos;
  });
  auto& f = fx.open();
  EXPECT_TRUE(f.isVisible());
  EXPECT_TRUE(f.Command4->isEnabled());
  typeInto(f.Text1[0], QStringLiteral("Toast"));
  fx.desktop.answerMsgBox(platform::OK, QStringLiteral("The menu was not saved"));
  f.Command1_Click();
  platform::setFaultHook({});
  EXPECT_EQ(f.DayChanged, 1);
  fx.desktop.answerMsgBox(platform::No, kExitQuestion);
  f.mOe_Click();
}

// A meal picker shown under the line with the focus, its drop-down button
// beside the line, takes no Tab: from the line, Tab and Shift+Tab go on
// past it, and Down where they land writes no learned item into the line.
TEST(ZcalandarDay, APickerUnderItsLineTakesNoTab) {
  for (const bool fullScreen : {false, true})
    for (const int line : {6, 13, 20}) {
      SCOPED_TRACE((fullScreen ? "full screen, line " : "smaller screen, line ") +
                   std::to_string(line));
      ZcalandarFixture fx;
      for (const char* list : {"Menu1.Fil", "Menu2.Fil", "Menu3.Fil"})
        fx.folder.write(list, QuotedLineFile::encode({"Stew", "Pie"}));
      auto& f = fx.open(fullScreen);
      if (fullScreen) f.resize(fx.screen);
      settle();
      QComboBox* const pickers[] = {f.Combo1, f.Combo2, f.Combo3};
      QComboBox* picker = pickers[line / 7];
      for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        click(f.Text1[line]);
        ASSERT_TRUE(picker->isVisible());
        // Key_Backtab is what Qt reports for Shift+Tab, so the loop covers both directions.
        QTest::keyClick(focused(), key);
        settle();
        EXPECT_NE(focused(), picker);
        // If the focus had landed in a picker, Down would choose an item there and fill a line,
        // which the loop below would find in whichever line it went to.
        QTest::keyClick(focused(), Qt::Key_Down);
        settle();
        for (QLineEdit* t : f.Text1)
          EXPECT_EQ(t->text(), QString()) << t->objectName().toStdString();
      }
    }
}

// Alt+Down and F4 in a menu line open its meal's picker, whose button shows
// beside the line; the arrows and Enter pick there: the line gets the item
// and the focus goes to the next line.
TEST(ZcalandarDay, AltDownAndF4InALineOpenItsPicker) {
  for (const auto& [key, mods] : {std::pair{Qt::Key_Down, Qt::AltModifier}, std::pair{Qt::Key_F4, Qt::NoModifier}})
    for (const int line : {0, 9, 20}) {
      SCOPED_TRACE(QKeySequence(key | mods).toString().toStdString() + " in line " + std::to_string(line + 1));
      ZcalandarFixture fx;
      for (const char* list : {"Menu1.Fil", "Menu2.Fil", "Menu3.Fil"})
        fx.folder.write(list, QuotedLineFile::encode({"Pie", "Stew"}));
      auto& f = fx.open();
      QComboBox* const pickers[] = {f.Combo1, f.Combo2, f.Combo3};
      QComboBox* picker = pickers[line / 7];
      click(f.Text1[line]);
      ASSERT_TRUE(picker->isVisible());
      QTest::keyClick(f.Text1[line], key, mods);
      settle();
      ASSERT_TRUE(picker->view()->isVisible());
      // Two presses reach "Stew", the second item, whether the list opens with no current item or
      // on the first.
      QTest::keyClick(picker->view(), Qt::Key_Down);
      QTest::keyClick(picker->view(), Qt::Key_Down);
      QTest::keyClick(picker->view(), Qt::Key_Return);
      settle();
      EXPECT_FALSE(picker->view()->isVisible());
      // The last line goes round to the first, as it does with Enter.
      EXPECT_EQ(focused(), f.Text1[line == 20 ? 0 : line + 1]);
      // Each line is compared with the one that was opened, so an item written into a neighbour
      // fails as well as one that is missing.
      for (QLineEdit* t : f.Text1)
        EXPECT_EQ(t->text(), t == f.Text1[line] ? QStringLiteral("Stew") : QString())
            << t->objectName().toStdString();
    }
}
