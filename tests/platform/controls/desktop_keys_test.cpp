// Keys as the desktop gave them: Enter presses the focused button, a menu
// title's access key opens its menu at the first press though a control
// shares the letter, F10 opens the menu bar, and Ctrl+Tab leaves a box of
// several lines that Tab leaves.
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "platform/controls/controls.h"
#include "platform/controls/desktop_keys.h"
#include "support/scripted_desktop.h"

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

// Counts the focus a control takes.
class FocusCount : public QObject {
 public:
  FocusCount(QObject* parent, int* count) : QObject(parent), count_(count) {}

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::FocusIn) ++*count_;
    return false;
  }

 private:
  int* count_;
};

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

// One Esc closes a menu its access key opened and gives the keys back to
// the box that had them: the first Tab after it moves the focus.
TEST(DesktopKeys, OneEscClosesAMenuOpenedByItsAccessKey) {
  platform::installDesktopKeys();
  MenuWindow m;
  showActive(&m.window);
  m.box->setFocus();
  QTest::keyClick(m.window.windowHandle(), Qt::Key_H, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitFor([&] { return openMenu() == m.help; }, 5000));
  QTest::keyClick(m.help, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !m.help->isVisible(); }, 5000));
  EXPECT_EQ(QApplication::focusWidget(), m.box);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), m.box);
  EXPECT_FALSE(qobject_cast<QMenuBar*>(QApplication::focusWidget()));
}

// Tab into a group of option buttons lands on the checked one, however it
// was checked, and Tab leaves the group from there; Shift+Tab alike from
// the other side. The arrows still move the choice within the group, and
// a group with none checked is entered at its first.
TEST(DesktopKeys, TabIntoAGroupOfOptionButtonsLandsOnTheCheckedOne) {
  platform::installDesktopKeys();
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* before = new QLineEdit(&window);
  auto* frame = new QGroupBox(QStringLiteral("Amounts"), &window);
  auto* inFrame = new QVBoxLayout(frame);
  auto* decimals = new platform::OptionButton(QStringLiteral("Print Amounts as &Decimals (.25)"), frame);
  auto* fractions = new platform::OptionButton(QStringLiteral("Print Amounts as &Fractions (1/4)"), frame);
  inFrame->addWidget(decimals);
  inFrame->addWidget(fractions);
  auto* after = new QLineEdit(&window);
  for (QWidget* w : std::initializer_list<QWidget*>{before, frame, after}) layout->addWidget(w);
  int focusIns = 0;
  decimals->installEventFilter(new FocusCount(decimals, &focusIns));
  showActive(&window);

  // None checked: the first.
  before->setFocus();
  QTest::keyClick(before, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), decimals);

  decimals->setChecked(true);
  {
    // As the program sets it, its signals held.
    const QSignalBlocker held(fractions);
    fractions->setChecked(true);
  }
  focusIns = 0;
  before->setFocus();
  QTest::keyClick(before, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), fractions);
  EXPECT_EQ(focusIns, 0) << "the option passed over took the focus";
  QTest::keyClick(fractions, Qt::Key_Space);
  EXPECT_TRUE(fractions->isChecked());
  QTest::keyClick(fractions, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), after);
  QTest::keyClick(after, Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), fractions);

  // The arrows move the choice and the focus within the group.
  QTest::keyClick(fractions, Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), decimals);
  EXPECT_TRUE(decimals->isChecked());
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

// A window with every kind of Alt key the desktop has: a menu title, a
// button, a label that gives the focus to its box, a disabled and a hidden
// button, and lists that Alt+Down opens.
struct AltKeysWindow {
  QMainWindow window;
  QMenu* edit = window.menuBar()->addMenu(QStringLiteral("&Edit"));
  QAction* find = edit->addAction(QStringLiteral("&Find"));
  QMenu* view = window.menuBar()->addMenu(QStringLiteral("&View"));
  QWidget* face = new QWidget(&window);
  QPushButton* save = new QPushButton(QStringLiteral("&Save"), face);
  QPushButton* modify = new QPushButton(QStringLiteral("&Modify"), face);
  QPushButton* print = new QPushButton(QStringLiteral("&Print"), face);
  QLabel* label = new QLabel(QStringLiteral("&Name:"), face);
  QLineEdit* named = new QLineEdit(face);
  QLineEdit* box = new QLineEdit(QStringLiteral("Tea"), face);
  QComboBox* types = new QComboBox(face);
  platform::SimpleCombo* picker = new platform::SimpleCombo(face);
  int saved = 0, modified = 0, printed = 0;

  AltKeysWindow() {
    window.setCentralWidget(face);
    save->setGeometry(0, 0, 80, 24);
    modify->setGeometry(90, 0, 80, 24);
    print->setGeometry(180, 0, 80, 24);
    label->setGeometry(0, 40, 60, 20);
    named->setGeometry(70, 40, 100, 20);
    label->setBuddy(named);
    box->setGeometry(0, 70, 100, 20);
    types->setGeometry(0, 100, 120, 24);
    types->addItems({QStringLiteral("Appetizers"), QStringLiteral("Barbecues"), QStringLiteral("Quick meals")});
    picker->setGeometry(0, 140, 160, 24);
    picker->setOpen(false);
    picker->addItem(QStringLiteral("Quiche"));
    picker->addItem(QStringLiteral("Tea Punch"));
    modify->setEnabled(false);
    print->hide();
    view->menuAction()->setEnabled(false);
    view->addAction(QStringLiteral("&Quick"));
    QObject::connect(save, &QPushButton::clicked, [this] { ++saved; });
    QObject::connect(modify, &QPushButton::clicked, [this] { ++modified; });
    QObject::connect(print, &QPushButton::clicked, [this] { ++printed; });
    window.resize(320, 260);
  }
};

// The Alt keys that something takes keep working: a button's access key
// presses it, a label's gives the focus to its box, a menu title's opens
// its menu, and Alt+Down opens a list; none of them beeps.
TEST(DesktopKeys, AltKeysThatAControlOrMenuTakesStillWork) {
  platform::installDesktopKeys();
  struct Case {
    const char* what;
    Qt::Key key;
    const char* focusAfter;  // the control that has the focus after it (the list that opens)
    int saved;
    bool menuOpens;
    bool listOpens;
  };
  const Case cases[] = {
      {"a button's access key", Qt::Key_S, "box", 1, false, false},
      {"a label's access key", Qt::Key_N, "named", 0, false, false},
      {"a menu title's access key", Qt::Key_E, nullptr, 0, true, false},
      {"Alt+Down in a list", Qt::Key_Down, "types", 0, false, true},
      {"Alt+Down in a simple combo", Qt::Key_Down, "picker", 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::ScriptedDesktop desktop;
    AltKeysWindow w;
    w.box->setObjectName(QStringLiteral("box"));
    w.named->setObjectName(QStringLiteral("named"));
    w.types->setObjectName(QStringLiteral("types"));
    w.picker->line()->setObjectName(QStringLiteral("picker"));
    showActive(&w.window);
    QWidget* from = w.box;
    if (c.listOpens) from = std::string(c.focusAfter) == "types" ? static_cast<QWidget*>(w.types) : w.picker->line();
    from->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), from);
    QTest::keyClick(from, c.key, Qt::AltModifier);
    // A button is pressed as the key goes down and clicks a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.save->isDown(); }, 5000));
    EXPECT_EQ(w.saved, c.saved);
    if (c.menuOpens) {
      EXPECT_TRUE(QTest::qWaitFor([&] { return openMenu() == w.edit; }, 5000));
      closeMenus();
    } else if (c.listOpens) {
      const bool open = std::string(c.focusAfter) == "types"
                            ? QTest::qWaitFor([&] { return w.types->view()->isVisible(); }, 5000)
                            : QTest::qWaitFor([&] { return w.picker->isOpen(); }, 5000);
      EXPECT_TRUE(open);
      w.types->hidePopup();
    } else {
      ASSERT_NE(QApplication::focusWidget(), nullptr);
      EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), c.focusAfter);
    }
    EXPECT_EQ(w.box->text().toStdString(), "Tea");
    EXPECT_EQ(w.types->currentIndex(), 0);
    EXPECT_EQ(desktop.callsOf(testing_support::DesktopCall::Beep).size(), 0u);
  }
}

// An access key that no shown, enabled control or menu takes is never
// typed: it beeps and changes nothing, in a box, a list or on a button; the
// same letter without Alt still types.
TEST(DesktopKeys, AnAltLetterThatNothingTakesBeepsAndChangesNothing) {
  platform::installDesktopKeys();
  struct Case {
    const char* what;
    const char* focus;  // "box", "types", "picker" or "save"
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* box;   // what the box holds after it
    int beeps;
  };
  const Case cases[] = {
      {"a disabled button's", "box", Qt::Key_M, Qt::AltModifier, "Tea", 1},
      {"a hidden button's", "box", Qt::Key_P, Qt::AltModifier, "Tea", 1},
      {"no control's", "box", Qt::Key_Q, Qt::AltModifier, "Tea", 1},
      {"no control's, with Shift", "box", Qt::Key_Q, Qt::AltModifier | Qt::ShiftModifier, "Tea", 1},
      {"a digit", "box", Qt::Key_7, Qt::AltModifier, "Tea", 1},
      {"a menu item's, its menu closed", "box", Qt::Key_F, Qt::AltModifier, "Tea", 1},
      {"a disabled menu title's", "box", Qt::Key_V, Qt::AltModifier, "Tea", 1},
      {"in a list, a type's first letter", "types", Qt::Key_B, Qt::AltModifier, "Tea", 1},
      {"in a simple combo's line", "picker", Qt::Key_Q, Qt::AltModifier, "Tea", 1},
      {"on a button", "save", Qt::Key_Q, Qt::AltModifier, "Tea", 1},
      {"the letter typed", "box", Qt::Key_M, Qt::NoModifier, "Team", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::ScriptedDesktop desktop;
    AltKeysWindow w;
    w.picker->setText(QStringLiteral("Tea Punch"));
    showActive(&w.window);
    const std::map<std::string, QWidget*> controls = {
        {"box", w.box}, {"types", w.types}, {"picker", w.picker->line()}, {"save", w.save}};
    QWidget* at = controls.at(c.focus);
    at->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), at);
    w.box->setCursorPosition(3);
    QTest::keyClick(at, c.key, c.modifiers);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    closeMenus();
    EXPECT_EQ(w.box->text().toStdString(), c.box);
    EXPECT_EQ(w.types->currentIndex(), 0);
    EXPECT_EQ(w.picker->text().toStdString(), "Tea Punch");
    EXPECT_EQ(QApplication::focusWidget(), at);
    EXPECT_EQ(w.saved + w.modified + w.printed, 0);
    EXPECT_EQ(desktop.callsOf(testing_support::DesktopCall::Beep).size(), static_cast<size_t>(c.beeps));
  }
}

// A letter in an open menu: where several enabled items have it, each
// press moves to the next enabled one with it, round again, running none;
// where one enabled item has it, though a disabled one shares it, it runs
// that item.
TEST(DesktopKeys, AMenuLetterGoesToTheNextEnabledItemWithIt) {
  platform::installDesktopKeys();
  QMainWindow window;
  QMenu* options = window.menuBar()->addMenu(QStringLiteral("&Options"));
  QAction* cookbook = options->addAction(QStringLiteral("Select Cook&book"));
  QAction* background = options->addAction(QStringLiteral("Grid &Background Selector"));
  QAction* sort = options->addAction(QStringLiteral("&Sort"));
  QMenu* cooking = window.menuBar()->addMenu(QStringLiteral("&Cooking"));
  cooking->addAction(QStringLiteral("&Roast"));  // highlighted as the menu opens
  QAction* bake = cooking->addAction(QStringLiteral("&Bake"));
  QAction* cookbook2 = cooking->addAction(QStringLiteral("Cook&book"));
  cooking->addSeparator();
  QAction* brown = cooking->addAction(QStringLiteral("&Brown"));
  QAction* broil = cooking->addAction(QStringLiteral("&Broil"));
  cookbook->setEnabled(false);
  cookbook2->setEnabled(false);
  brown->setVisible(false);
  std::vector<QAction*> ran;
  for (QMenu* menu : {options, cooking})
    QObject::connect(menu, &QMenu::triggered, [&](QAction* a) { ran.push_back(a); });
  window.resize(300, 200);
  showActive(&window);

  const auto b = std::pair{Qt::Key_B, Qt::KeyboardModifiers(Qt::NoModifier)};
  struct Case {
    const char* what;
    QMenu* menu;
    Qt::Key title;
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    QAction* highlighted;  // while the menu stays open
    QAction* run;          // the item that ran, the menu closed
  };
  const Case cases[] = {
      {"the only enabled item with it", options, Qt::Key_O, {b}, nullptr, background},
      {"the same with Alt held", options, Qt::Key_O, {{Qt::Key_B, Qt::AltModifier}}, nullptr, background},
      {"a letter no other item has", options, Qt::Key_O, {{Qt::Key_S, Qt::NoModifier}}, nullptr, sort},
      {"one press of a shared letter", cooking, Qt::Key_C, {b}, bake, nullptr},
      {"two presses: the disabled and the hidden passed over", cooking, Qt::Key_C, {b, b}, broil, nullptr},
      {"three presses: round again", cooking, Qt::Key_C, {b, b, b}, bake, nullptr},
      {"two presses with Alt held", cooking, Qt::Key_C,
       {{Qt::Key_B, Qt::AltModifier}, {Qt::Key_B, Qt::AltModifier}}, broil, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::ScriptedDesktop desktop;
    ran.clear();
    QTest::keyClick(window.windowHandle(), c.title, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return openMenu() == c.menu; }, 5000));
    // Alt held down since the menu opened: the letters come with it, and no
    // new press of Alt (which closes a menu).
    for (const auto& [key, modifiers] : c.keys) {
      const QString text = QString(QChar(key)).toLower();
      QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
      QApplication::sendEvent(c.menu, &down);
      QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
      QApplication::sendEvent(c.menu, &up);
    }
    if (c.run) {
      EXPECT_TRUE(QTest::qWaitFor([&] { return openMenu() == nullptr; }, 5000));
      EXPECT_EQ(ran, std::vector<QAction*>{c.run});
    } else {
      EXPECT_EQ(openMenu(), c.menu);
      EXPECT_EQ(c.menu->activeAction(), c.highlighted);
      EXPECT_TRUE(ran.empty());
    }
    closeMenus();
    EXPECT_EQ(desktop.callsOf(testing_support::DesktopCall::Beep).size(), 0u);
  }
}

}  // namespace

// A key that reaches a drop-down list's list after it has closed is no key
// of a person's there (a program listening on the accessibility bus makes
// Qt deliver each key a second time, late): Enter that chose in the open
// list chooses nothing more when it comes again, nor do the arrows move
// the closed list's highlight.
TEST(DesktopKeys, AKeyReachingAClosedListChoosesNothing) {
  platform::installDesktopKeys();
  QWidget window;
  auto* list = new QComboBox(&window);
  list->addItems({QStringLiteral("Eggs"), QStringLiteral("Oatmeal"), QStringLiteral("Toast")});
  list->setGeometry(10, 10, 150, 24);
  std::vector<int> chosen;
  QObject::connect(list, &QComboBox::activated, [&](int i) { chosen.push_back(i); });
  showActive(&window);
  list->setFocus();
  list->showPopup();
  ASSERT_TRUE(QTest::qWaitFor([&] { return list->view()->isVisible(); }));
  QAbstractItemView* view = list->view();
  QTest::keyClick(view, Qt::Key_Down);
  QTest::keyClick(view, Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !view->isVisible(); }));
  ASSERT_EQ(chosen, std::vector<int>{view->currentIndex().row()});
  const int value = list->currentIndex();
  for (const Qt::Key late : {Qt::Key_Return, Qt::Key_Down, Qt::Key_Return}) {
    QTest::keyClick(view, late);
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(chosen.size(), 1u);
  EXPECT_EQ(list->currentIndex(), value);
  EXPECT_EQ(view->currentIndex().row(), value);
}
