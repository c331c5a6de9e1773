// Keys as the desktop gave them: Enter presses the focused button, a menu
// title's access key opens its menu at the first press though a control
// shares the letter, F10 opens the menu bar, and Ctrl+Tab leaves a box of
// several lines that Tab leaves.
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "platform/controls/desktop_keys.h"

namespace {

void showActive(QWidget* w) {
  w->show();
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

// Clicks counted by button.
struct Presses {
  std::map<const QPushButton*, int> count;
  void watch(QPushButton* b) {
    QObject::connect(b, &QPushButton::clicked, b, [this, b] { ++count[b]; });
  }
};

void press(QWidget* at, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false) {
  QKeyEvent down(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
  QApplication::sendEvent(at, &down);
  QKeyEvent up(QEvent::KeyRelease, key, modifiers, QString(), autoRepeat);
  QApplication::sendEvent(at, &up);
}

// A window that sees the key first and moves the focus on it (the way a
// search panel sends Enter to its search button) leaves the button that had
// the focus unpressed.
class MovesFocusOnEnter : public QObject {
 public:
  explicit MovesFocusOnEnter(QWidget* to) : to_(to) {}

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return) to_->setFocus();
    return false;
  }

 private:
  QWidget* to_;
};

class PressesOnEnter : public QObject {
 public:
  explicit PressesOnEnter(QPushButton* b) : b_(b) {}

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return) b_->click();
    return false;
  }

 private:
  QPushButton* b_;
};

TEST(DesktopKeys, EnterPressesTheFocusedButtonOnly) {
  platform::installDesktopKeys();
  QWidget window;
  auto* button = new QPushButton(QStringLiteral("&Open"), &window);
  auto* box = new QLineEdit(&window);
  auto* other = new QPushButton(QStringLiteral("&Close"), &window);
  box->move(0, 40);
  other->move(0, 80);
  Presses p;
  p.watch(button);
  p.watch(other);
  showActive(&window);

  struct Case {
    const char* what;
    QWidget* focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool autoRepeat;
    int pressed;  // of `button`
  } cases[] = {
      {"Enter", button, Qt::Key_Return, Qt::NoModifier, false, 1},
      {"keypad Enter", button, Qt::Key_Enter, Qt::KeypadModifier, false, 1},
      {"Enter held down", button, Qt::Key_Return, Qt::NoModifier, true, 0},
      {"Ctrl+Enter", button, Qt::Key_Return, Qt::ControlModifier, false, 0},
      {"Enter in a box", box, Qt::Key_Return, Qt::NoModifier, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    p.count.clear();
    c.focus->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), c.focus);
    press(c.focus, c.key, c.modifiers, c.autoRepeat);
    EXPECT_EQ(p.count[button], c.pressed);
    EXPECT_EQ(p.count[other], 0);
  }
  p.count.clear();
  MovesFocusOnEnter preview(other);
  qApp->installEventFilter(&preview);
  button->setFocus();
  press(button, Qt::Key_Return);
  qApp->removeEventFilter(&preview);
  EXPECT_EQ(p.count[button], 0);
  EXPECT_EQ(p.count[other], 0);

  // A window that presses the focused button itself on Enter: once.
  p.count.clear();
  PressesOnEnter pressing(other);
  qApp->installEventFilter(&pressing);
  other->setFocus();
  QTest::keyClick(other, Qt::Key_Return);
  qApp->removeEventFilter(&pressing);
  EXPECT_EQ(p.count[other], 1);
}

// In a dialog, the focused button is pressed, not the dialog's default one,
// also where the button is made to press nothing of itself.
TEST(DesktopKeys, EnterInADialogPressesTheFocusedButtonNotTheDefault) {
  platform::installDesktopKeys();
  QDialog dialog;
  auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
  cancel->move(0, 40);
  ok->setDefault(true);
  cancel->setAutoDefault(false);
  Presses p;
  p.watch(ok);
  p.watch(cancel);
  showActive(&dialog);
  cancel->setFocus();
  press(cancel, Qt::Key_Return);
  EXPECT_EQ(p.count[cancel], 1);
  EXPECT_EQ(p.count[ok], 0);
}

struct MenuWindow {
  QMainWindow window;
  QMenu* recipes = window.menuBar()->addMenu(QStringLiteral("&Recipe Files"));
  QAction* open = recipes->addAction(QStringLiteral("&Open"));
  QMenu* help = window.menuBar()->addMenu(QStringLiteral("&Help"));
  QAction* topics = help->addAction(QStringLiteral("&Topics"));
  QWidget* face = new QWidget(&window);
  QPushButton* button = new QPushButton(QStringLiteral("&Recipe File"), face);
  QLineEdit* box = new QLineEdit(face);

  MenuWindow() {
    window.setCentralWidget(face);
    box->move(0, 40);
    window.resize(300, 200);
  }
};

QMenu* openMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

void closeMenus() {
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  QApplication::processEvents();
}

TEST(DesktopKeys, AMenuTitleTakesItsAccessKeyAtTheFirstPress) {
  platform::installDesktopKeys();
  MenuWindow m;
  int clicked = 0;
  QObject::connect(m.button, &QPushButton::clicked, [&] { ++clicked; });
  showActive(&m.window);
  // Every press opens the menu, from the box and from the button alike.
  for (QWidget* from : {static_cast<QWidget*>(m.box), static_cast<QWidget*>(m.button), static_cast<QWidget*>(m.box)}) {
    SCOPED_TRACE(from->metaObject()->className());
    from->setFocus();
    QTest::keyClick(m.window.windowHandle(), Qt::Key_R, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return openMenu() == m.recipes; }, 5000));
    EXPECT_EQ(m.recipes->activeAction(), m.open);
    closeMenus();
    EXPECT_EQ(clicked, 0);
  }
}

TEST(DesktopKeys, F10OpensTheMenuBar) {
  platform::installDesktopKeys();
  MenuWindow m;
  showActive(&m.window);
  m.box->setFocus();
  QTest::keyClick(m.box, Qt::Key_F10);
  EXPECT_TRUE(QTest::qWaitFor([&] { return openMenu() == m.recipes; }, 5000));
  closeMenus();
  EXPECT_TRUE(m.box->text().isEmpty());
}

TEST(DesktopKeys, CtrlTabLeavesABoxThatTabLeaves) {
  platform::installDesktopKeys();
  QWidget window;
  auto* notes = new QPlainTextEdit(&window);
  notes->setTabChangesFocus(true);
  auto* next = new QLineEdit(&window);
  next->move(0, 120);
  showActive(&window);
  notes->setFocus();
  QTest::keyClick(notes, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(QApplication::focusWidget(), next);
  notes->setFocus();
  QTest::keyClick(notes, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), next);  // the chain goes round
  EXPECT_TRUE(notes->toPlainText().isEmpty());
}

}  // namespace
