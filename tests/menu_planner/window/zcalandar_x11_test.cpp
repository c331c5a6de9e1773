// The Menu Planner on a real X display with a window manager, opened from
// the main screen as the program opens it: every way out, with the day's
// question answered, must give the main screen back mapped and active.
// Offscreen has no window manager, so activation and the close box are only
// seen here.
#include <QApplication>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>


#include "menu_planner/window/zcalandar.h"
#include "platform/month_view.h"
#include "platform/real_desktop.h"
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

// Which keys and closes reach a message box, for knowing that one has
// been handled before looking at what it did.
class BoxEvents : public QObject {
 public:
  explicit BoxEvents(const QPointer<QMessageBox>& box) : box_(box) { qApp->installEventFilter(this); }
  ~BoxEvents() override { qApp->removeEventFilter(this); }
  bool escSeen = false;
  bool closeSeen = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* w = qobject_cast<QWidget*>(watched);
    if (!box_ || !w || w->window() != box_) return false;
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
      escSeen = true;
    if (event->type() == QEvent::Close && w == box_) closeSeen = true;
    return false;
  }

 private:
  const QPointer<QMessageBox>& box_;
};

// The question before the day moves has Yes and No only: Esc and the close
// box leave it up, with the typed line still on the day it was typed for;
// Yes then writes the line. The program's own message box is shown.
TEST_F(ZcalandarOnX, TheDayMoveQuestionWaitsForAnAnswerAndYesWritesTheLine) {
  Program p;
  ASSERT_TRUE(p.open());
  Zcalandar& f = *p.form;
  platform::RealDesktop real;
  platform::setDesktop(&real);
  struct ScriptedAgain {
    Program& p;
    ~ScriptedAgain() { platform::setDesktop(&p.boxes); }
  } scriptedAgain{p};

  click(f.Text1[0]);  // Breakfast 1
  for (const char* key : {"O", "a", "t", "m", "e", "a", "l"}) xKey(key);
  ASSERT_TRUE(waitFor([&] { return f.Text1[0]->text() == QStringLiteral("Oatmeal") && f.DayChanged == 1; }))
      << f.Text1[0]->text().toStdString();

  enum class Step { AwaitBox, AfterEsc, AfterClose, Answered } step = Step::AwaitBox;
  QPointer<QMessageBox> box;
  BoxEvents seen(box);
  std::string failure;
  QString lineWhileAsked;
  QString asked;
  QTimer user;
  user.setInterval(20);
  QObject::connect(&user, &QTimer::timeout, [&] {
    const bool up = box && box->isVisible();
    switch (step) {
      case Step::AwaitBox:
        box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !activeOnScreen(box)) return;
        asked = box->text();
        xKey("Escape");
        step = Step::AfterEsc;
        return;
      case Step::AfterEsc:
        if (!up) {
          failure = "Esc took the question down";
          step = Step::Answered;
        } else if (seen.escSeen && activeOnScreen(box)) {
          xKey("alt+F4");
          step = Step::AfterClose;
        }
        return;
      case Step::AfterClose:
        if (!up) {
          failure = "the close box took the question down";
          step = Step::Answered;
        } else if (seen.closeSeen) {
          lineWhileAsked = f.Text1[0]->text();
          click(box->button(QMessageBox::Yes));
          step = Step::Answered;
        }
        return;
      case Step::Answered: return;
    }
  });
  user.start();

  // The next day, clicked on the calendar.
  auto* days = f.MonthView1->pane(0)->findChild<QTableView*>();
  ASSERT_NE(days, nullptr);
  const QModelIndex today = days->selectionModel()->currentIndex();
  ASSERT_TRUE(today.isValid());
  const QModelIndex next = days->model()->index(today.row(), today.column() + 1);  // 5 March 2024 is a Tuesday
  xClick(days->viewport()->mapToGlobal(days->visualRect(next).center()).x(),
         days->viewport()->mapToGlobal(days->visualRect(next).center()).y());
  ASSERT_TRUE(waitFor([&] { return step == Step::Answered && !QApplication::activeModalWidget(); }))
      << "the question never came, or was never answered";
  user.stop();

  EXPECT_EQ(failure, "");
  EXPECT_EQ(asked, QStringLiteral("Save changes/entries before next action?"));
  EXPECT_EQ(lineWhileAsked, QStringLiteral("Oatmeal"));
  EXPECT_TRUE(waitFor([&] { return f.day.LoadedDate == QDate(2024, 3, 6); }));
  EXPECT_NE(p.folder.bytes(" 2024.Mnu").find("Oatmeal"), std::string::npos);
  EXPECT_EQ(f.DayChanged, 0);
}

}  // namespace
