// Which focus moves raise a control's GotFocus and LostFocus.
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "platform/control_events.h"
#include "platform/focus_moves.h"

namespace {

// A window of three controls whose focus handlers write what they raise,
// and another window of the program to go to and come back from.
struct Watched {
  QWidget window;
  QLineEdit* a = new QLineEdit(&window);
  QLineEdit* b = new QLineEdit(&window);
  QPushButton* c = new QPushButton(QStringLiteral("C"), &window);
  QMenuBar* bar = new QMenuBar(&window);
  QWidget other;
  std::string raised;

  Watched() {
    window.resize(300, 120);
    a->setGeometry(10, 10, 100, 24);
    b->setGeometry(10, 40, 100, 24);
    c->setGeometry(10, 70, 100, 24);
    bar->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("One"));
    bar->setGeometry(120, 0, 100, 24);
    other.resize(100, 50);
    for (auto [control, name] : {std::pair<QWidget*, const char*>{a, "a"}, {b, "b"}, {c, "c"}})
      platform::hookEvents(control, {.gotFocus = [this, name] { note("got ", name); },
                                     .lostFocus = [this, name] { note("lost ", name); }});
  }

  void note(const char* what, const char* name) {
    if (!raised.empty()) raised += ", ";
    raised += std::string(what) + name;
  }

  std::string take() { return std::exchange(raised, std::string()); }

  static void activate(QWidget* w) {
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QApplication::processEvents();
  }
};

struct Step {
  const char* what;
  std::function<void(Watched&)> act;
  const char* raised;
};

void walk(Watched& w, std::initializer_list<Step> steps) {
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act(w);
    QApplication::processEvents();
    EXPECT_EQ(w.take(), s.raised);
  }
}

// The user's Tab and click and the window's own code move the focus from
// one control to another: the one that had it loses it, the one that has
// it gets it; so does the focus of a control that is hidden, passed on to
// the next. The focus the window is shown with, and the window's return
// from another window of the program or from a popup menu to the control
// that had the focus, raise nothing; nor does the menu bar taking the
// keys while its menus are worked and giving them back.
TEST(FocusMoves, MovesInsideTheWindowRaiseTheHandlersAndItsReturnsNone) {
  Watched watched;
  walk(watched, {
              {"the window shown", [](Watched& w) { Watched::activate(&w.window); }, ""},
              {"the focus the window puts on a control as it shows",
               [](Watched& w) { EXPECT_EQ(QApplication::focusWidget(), w.a); }, ""},
              {"Tab", [](Watched& w) { QTest::keyClick(w.a, Qt::Key_Tab); }, "lost a, got b"},
              {"a click", [](Watched& w) { QTest::mouseClick(w.c, Qt::LeftButton); }, "lost b, got c"},
              {"the window's code", [](Watched& w) { w.a->setFocus(); }, "lost c, got a"},
              {"the same control again", [](Watched& w) { w.a->setFocus(); }, ""},
              {"the menu bar taking the keys for its menus and giving them back",
               [](Watched& w) {
                 w.bar->setFocus(Qt::MenuBarFocusReason);
                 QApplication::processEvents();
                 w.a->setFocus(Qt::MenuBarFocusReason);
               },
               ""},
              {"another window of the program in front", [](Watched& w) { Watched::activate(&w.other); }, ""},
              {"back to the window", [](Watched& w) { Watched::activate(&w.window); }, ""},
              {"a popup menu opened and closed",
               [](Watched& w) {
                 QMenu menu(&w.window);
                 menu.addAction(QStringLiteral("One"));
                 menu.popup(w.window.mapToGlobal(QPoint(50, 50)));
                 ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
                 menu.close();
                 QApplication::processEvents();
                 EXPECT_EQ(QApplication::focusWidget(), w.a);
               },
               ""},
              {"the control with the focus hidden", [](Watched& w) { w.a->hide(); }, "lost a, got b"},
              {"shown again and clicked",
               [](Watched& w) {
                 w.a->show();
                 QTest::mouseClick(w.a, Qt::LeftButton);
               },
               "lost b, got a"},
              {"the control with the focus disabled", [](Watched& w) { w.a->setEnabled(false); }, "lost a, got b"},
          });
}

// However the window's own code moves the focus, the handlers run: a focus
// it clears and then gives back, as a panel closing over the controls
// gives it back where it was, and a move it makes while another window of
// the program stands in front (a message box just answered), at once.
TEST(FocusMoves, TheWindowsOwnMovesRaiseTheHandlersHoweverTheFocusComes) {
  Watched watched;
  walk(watched, {
                    {"the window shown", [](Watched& w) { Watched::activate(&w.window); }, ""},
                    {"the focus cleared, and given back as a closing panel gives it",
                     [](Watched& w) {
                       w.a->clearFocus();
                       w.b->setFocus(Qt::ActiveWindowFocusReason);
                     },
                     "lost a, got b"},
                    {"another window of the program in front", [](Watched& w) { Watched::activate(&w.other); }, ""},
                    {"a move while it stands in front", [](Watched& w) { w.c->setFocus(); }, "lost b, got c"},
                    {"back to the window",
                     [](Watched& w) {
                       Watched::activate(&w.window);
                       EXPECT_EQ(QApplication::focusWidget(), w.c);
                     },
                     ""},
                });
}

// A window that finds its controls itself hears of every change of the
// widget that holds its focus, told whether it came with its activation.
TEST(FocusMoves, AWindowHearsWhereItsFocusGoesAndWhetherItCounts) {
  Watched watched;
  std::string heard;
  platform::watchWindowFocus(&watched.window, [&](QWidget* left, QWidget* now, bool counts) {
    heard += (left ? left->objectName().toStdString() : "nothing") + (counts ? " moved to " : " came to ") +
             now->objectName().toStdString() + ";";
  });
  watched.a->setObjectName(QStringLiteral("a"));
  watched.b->setObjectName(QStringLiteral("b"));
  auto step = [&](const char* what, const std::function<void()>& act, const char* expected) {
    SCOPED_TRACE(what);
    act();
    QApplication::processEvents();
    EXPECT_EQ(std::exchange(heard, std::string()), expected);
  };
  step("the window shown", [&] { Watched::activate(&watched.window); }, "nothing came to a;");
  step("Tab", [&] { QTest::keyClick(watched.a, Qt::Key_Tab); }, "a moved to b;");
  step("another window and back", [&] {
    Watched::activate(&watched.other);
    Watched::activate(&watched.window);
  }, "");
  step("the focus cleared and given back", [&] {
    watched.b->clearFocus();
    watched.a->setFocus(Qt::ActiveWindowFocusReason);
  }, "b moved to a;");
  step("another window, and the window's own focus there on its return", [&] {
    Watched::activate(&watched.other);
    watched.window.hide();
    watched.b->setFocus();
    Watched::activate(&watched.window);
  }, "a came to b;");
}

}  // namespace
