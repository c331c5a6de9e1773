// The controls beside the planner's Edit Lists and calendar options panels,
// each clicked at the middle of what shows of it: what the panel holds
// takes nothing and is drawn as not available; what it leaves acts as the
// command's own handler does.
#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

#include "support/beside_panel.h"
#include "zcalandar_fixture.h"

using namespace zcalandar_testing;
using testing_support::DesktopCall;

namespace {

// The window as a person reads it: its menu lines, the panels that show,
// the focus, the questions asked, and the day as stored.
std::string stateOf(ZcalandarFixture& fx, Zcalandar& f) {
  settle();
  std::string s = f.isVisible() ? "window shown" : "window closed";
  for (QWidget* panel : std::initializer_list<QWidget*>{f.Panel3D3, f.SSPanel3, f.SSPanel6})
    if (panel->isVisible()) s += ", " + panel->objectName().toStdString();
  s += "; lines";
  for (QLineEdit* line : f.Text1) s += " [" + line->text().toStdString() + "]";
  QWidget* focus = QApplication::focusWidget();
  s += "; focus " + (focus ? focus->objectName().toStdString() : std::string("none"));
  for (const auto& call : fx.desktop.callsOf(DesktopCall::MsgBox))
    s += "; asked " + call.text.toStdString();
  s += "; stored " + std::to_string(fx.saved(5, 3).has_value());
  return s;
}

// A line typed for the day, then the panel opened by `open`.
void typeALineAndOpen(Zcalandar& f, void (*open)(Zcalandar&)) {
  click(f.Text1[0]);
  typeInto(f.Text1[0], QStringLiteral("Eggs"));
  open(f);
  settle();
}

struct Beside {
  const char* name;
  QWidget* (*control)(Zcalandar&);
  void (*handler)(Zcalandar&);  // nullptr: held
  int answer;                   // the answer to the one question it asks; 0 for none
};

// Each control of `controls` beside the panel `open` shows: a held one is
// drawn as not available and a click on it changes nothing; one left live
// does, clicked, what its handler does.
void checkBeside(void (*open)(Zcalandar&), QWidget* (*panel)(Zcalandar&),
                 std::initializer_list<Beside> controls) {
  for (const Beside& b : controls) {
    SCOPED_TRACE(b.name);
    std::string byClick, byHandler;
    for (const bool clicked : {true, false}) {
      if (!b.handler && !clicked) continue;
      ZcalandarFixture fx;
      auto& f = fx.open();
      typeALineAndOpen(f, open);
      ASSERT_TRUE(panel(f)->isVisible());
      QWidget* control = b.control(f);
      ASSERT_TRUE(control->isEnabled());
      // An empty box looks the same enabled or not; a held one is drawn disabled.
      if (!b.handler || qobject_cast<QAbstractButton*>(control)) {
        EXPECT_EQ(static_cast<bool>(testing_support::drawnNotAvailable(control)), !b.handler);
      }
      const std::string before = stateOf(fx, f);
      if (b.answer) fx.desktop.answerMsgBox(b.answer);
      ASSERT_TRUE(testing_support::workBeside(&f, control, clicked, [&] { b.handler(f); }));
      if (auto* line = qobject_cast<QLineEdit*>(control); line && clicked && b.handler)
        QTest::keyClicks(line, QStringLiteral("Tea"));
      (clicked ? byClick : byHandler) = stateOf(fx, f);
      if (!b.handler) {
        EXPECT_EQ(byClick, before);
        EXPECT_TRUE(panel(f)->isAncestorOf(QApplication::focusWidget()));
      }
    }
    if (b.handler) {
      EXPECT_EQ(byClick, byHandler);
    }
  }
}

QWidget* line(Zcalandar& f, int i) { return f.Text1[static_cast<size_t>(i)]; }

}  // namespace

// Edit Lists holds the menu lines, whose learning its list rewrite would
// drop; Save, Exit, Clear Entries, Edit Lists and Print/View act.
TEST(ZcalandarBesidePanels, EditListsHoldsTheMenuLinesAndLeavesTheCommands) {
  checkBeside([](Zcalandar& f) { f.Command4_Click(); },
              [](Zcalandar& f) -> QWidget* { return f.Panel3D3; },
              {{"breakfast 2", [](Zcalandar& f) { return line(f, 1); }, nullptr, 0},
               {"dinner 7", [](Zcalandar& f) { return line(f, 20); }, nullptr, 0},
               {"Save", [](Zcalandar& f) -> QWidget* { return f.Command1; },
                [](Zcalandar& f) { f.Command1_Click(); }, 0},
               {"Exit", [](Zcalandar& f) -> QWidget* { return f.Command2; },
                [](Zcalandar& f) { f.mOe_Click(); }, platform::No},
               {"Clear Entries", [](Zcalandar& f) -> QWidget* { return f.Command3; },
                [](Zcalandar& f) { f.Command3_Click(); }, platform::Yes},
               {"Edit Lists", [](Zcalandar& f) -> QWidget* { return f.Command4; },
                [](Zcalandar& f) { f.Command4_Click(); }, 0},
               {"Print/View", [](Zcalandar& f) -> QWidget* { return f.Command7; },
                [](Zcalandar& f) { f.Command7_Click(); }, platform::No}});
}

// The calendar options hold the commands the window takes away with its
// Options menu and side toolbar while they are open; Exit, whose toolbar
// button stays, and the menu lines act.
TEST(ZcalandarBesidePanels, CalendarOptionsHoldTheCommandsTheWindowTakesAway) {
  checkBeside([](Zcalandar& f) { f.mOCal_Click(); },
              [](Zcalandar& f) -> QWidget* { return f.SSPanel6; },
              {{"Save", [](Zcalandar& f) -> QWidget* { return f.Command1; }, nullptr, 0},
               {"Clear Entries", [](Zcalandar& f) -> QWidget* { return f.Command3; }, nullptr, 0},
               {"Edit Lists", [](Zcalandar& f) -> QWidget* { return f.Command4; }, nullptr, 0},
               {"Print/View", [](Zcalandar& f) -> QWidget* { return f.Command7; }, nullptr, 0},
               {"Exit", [](Zcalandar& f) -> QWidget* { return f.Command2; },
                [](Zcalandar& f) { f.mOe_Click(); }, platform::No},
               {"breakfast 7", [](Zcalandar& f) { return line(f, 6); },
                [](Zcalandar& f) {
                  f.Text1[6]->setFocus(Qt::MouseFocusReason);
                  QTest::keyClicks(f.Text1[6], QStringLiteral("Tea"));
                },
                0}});
}
