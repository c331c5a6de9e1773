// The Menu Planner on a real X display with a window manager, opened from
// the main screen as the program opens it: every way out, with the day's
// question answered, must give the main screen back mapped and active.
// Offscreen has no window manager, so activation and the close box are only
// seen here.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>


#include "menu_planner/window/zcalandar.h"
#include "shared/dates.h"
#include "support/x_display.h"
#include "support/x_section_program.h"

namespace {

using namespace testing_support;

// The clock held at a known morning while the planner lives.
struct FixedNow {
  FixedNow() { shared::dates::setNowSource([] { return QDateTime(QDate(2024, 3, 5), QTime(9, 7)); }); }
  ~FixedNow() { shared::dates::setNowSource(nullptr); }
};

// The program as main() builds it, with the planner opened by a click on
// the main screen's "Menu Planner" button; the clock is fixed before the
// program is built and let go after it is gone.
struct Program : FixedNow, SectionProgram<Zcalandar> {
  Program() : SectionProgram(shell::Section::MenuPlanner, 3, "Menu Planner") {}
};

using ZcalandarOnX = OnX;

using Way = WayOut;

// Leaves the window by `way`, with and without unsaved lines (the question
// answered No).
void leaveAndExpectTheMainScreenBack(Way way) {
  for (const bool typed : {false, true}) {
    SCOPED_TRACE(typed ? "with unsaved lines" : "nothing typed");
    Program p;
    ASSERT_TRUE(p.open());
    Zcalandar& f = *p.form;
    if (typed) {
      click(f.Text1[0]);
      xKey("E");
      ASSERT_TRUE(waitFor([&] { return f.DayChanged == 1; }));
      p.desktop.answerMsgBox(platform::No, QStringLiteral("Save changes/entries before next action or exiting?"));
    }
    ASSERT_TRUE(takeWayOut(way, f.Command2, f.menuBar(), f.mO, f.mOe));
    EXPECT_TRUE(p.mainScreenBack());
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(p.desktop.pendingAnswers(), 0u);
    EXPECT_EQ(p.folder.bytes(" 2024.Mnu"), "");  // answered No: nothing written
  }
}

TEST_F(ZcalandarOnX, ExitButtonGivesTheMainScreenBack) { leaveAndExpectTheMainScreenBack(Way::ExitButton); }
TEST_F(ZcalandarOnX, OptionsExitGivesTheMainScreenBack) { leaveAndExpectTheMainScreenBack(Way::OptionsExit); }
TEST_F(ZcalandarOnX, CloseBoxGivesTheMainScreenBack) { leaveAndExpectTheMainScreenBack(Way::CloseBox); }
TEST_F(ZcalandarOnX, EscGivesTheMainScreenBack) { leaveAndExpectTheMainScreenBack(Way::Esc); }

}  // namespace
