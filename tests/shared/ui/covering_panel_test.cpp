// Controls under a shown panel take no access key, no focus and no Tab;
// they get them back when the panel hides. A panel that opens takes the
// focus on its first control and gives it back when it hides.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/control_events.h"
#include "platform/controls/controls_accessible.h"
#include "platform/out_of_reach.h"
#include "shared/ui/covering_panel.h"
#include "support/accessibility.h"
#include "support/beside_panel.h"
#include "support/scripted_desktop.h"
#include "support/settle.h"

using testing_support::settle;

namespace {

QKeySequence alt(Qt::Key k) { return QKeySequence(Qt::ALT | k); }

struct Window {
  QWidget window;
  QWidget* face = new QWidget(&window);
  QWidget* bar = new QWidget(face);  // a row of buttons the panel covers whole
  QPushButton* under = new QPushButton(QStringLiteral("&Print/View"), bar);
  QCheckBox* option = new QCheckBox(QStringLiteral("&Guide lines"), face);
  QLabel* label = new QLabel(QStringLiteral("&Name:"), face);
  QLineEdit* box = new QLineEdit(face);
  QPushButton* half = new QPushButton(QStringLiteral("&Half"), face);  // partly under it
  QWidget* panel = new QWidget(face);
  QPushButton* own = new QPushButton(QStringLiteral("&Print"), panel);
  QPushButton* above = new QPushButton(QStringLiteral("&Above"), face);  // stacked over it

  Window() {
    window.resize(400, 300);
    face->setGeometry(0, 0, 400, 300);
    bar->setGeometry(20, 200, 300, 40);
    under->setGeometry(10, 5, 100, 30);
    option->setGeometry(20, 60, 120, 20);
    label->setGeometry(20, 90, 60, 20);
    label->setBuddy(box);
    box->setGeometry(90, 90, 100, 20);
    half->setGeometry(310, 100, 100, 30);
    panel->setGeometry(10, 40, 340, 220);
    own->setGeometry(10, 10, 80, 30);
    above->setGeometry(200, 60, 80, 30);
    above->raise();
    panel->hide();
    window.show();
    settle();
  }
};

TEST(CoveringPanel, ControlsUnderTheShownPanelTakeNoAccessKeyUntilItHides) {
  Window w;
  shared_ui::coverWhileShown(w.panel);
  w.panel->show();
  w.panel->raise();
  w.above->raise();
  settle();
  EXPECT_TRUE(w.under->shortcut().isEmpty());
  EXPECT_TRUE(w.option->shortcut().isEmpty());
  EXPECT_EQ(w.label->buddy(), nullptr);
  // Nothing else changes.
  EXPECT_TRUE(w.under->isVisible());
  EXPECT_EQ(w.under->text(), QStringLiteral("&Print/View"));
  // Partly uncovered, above the panel or on it: untouched.
  EXPECT_EQ(w.half->shortcut(), alt(Qt::Key_H));
  EXPECT_EQ(w.above->shortcut(), alt(Qt::Key_A));
  EXPECT_EQ(w.own->shortcut(), alt(Qt::Key_P));

  // A caption the program sets while the panel covers the button stands,
  // but brings no key while it is buried.
  w.option->setText(QStringLiteral("&Lines"));
  QKeyEvent altL(QEvent::ShortcutOverride, Qt::Key_L, Qt::AltModifier, QStringLiteral("l"));
  QCoreApplication::sendEvent(w.box, &altL);
  EXPECT_TRUE(w.option->shortcut().isEmpty());
  w.panel->hide();
  settle();
  EXPECT_EQ(w.under->shortcut(), alt(Qt::Key_P));
  EXPECT_EQ(w.option->shortcut(), alt(Qt::Key_L));
  EXPECT_EQ(w.label->buddy(), w.box);

  // The window hidden and shown again with the panel open: covered again.
  w.panel->show();
  w.window.hide();
  w.window.show();
  settle();
  EXPECT_TRUE(w.under->shortcut().isEmpty());
  w.panel->hide();
  EXPECT_EQ(w.under->shortcut(), alt(Qt::Key_P));
}

// Two panels over the same button: it gets its key back only when both are gone.
TEST(CoveringPanel, AButtonUnderTwoPanelsWaitsForBoth) {
  Window w;
  auto* second = new QWidget(w.face);
  second->setGeometry(0, 150, 400, 150);
  second->hide();
  shared_ui::coverWhileShown(w.panel);
  shared_ui::coverWhileShown(second);
  w.panel->show();
  w.panel->raise();
  second->show();
  second->raise();
  settle();
  EXPECT_TRUE(w.under->shortcut().isEmpty());
  w.panel->hide();
  EXPECT_TRUE(w.under->shortcut().isEmpty());
  second->hide();
  EXPECT_EQ(w.under->shortcut(), alt(Qt::Key_P));
}

}  // namespace

namespace {

bool inTabChain(QWidget* window, QWidget* w) {
  for (QWidget* at = window->nextInFocusChain(); at != window; at = at->nextInFocusChain())
    if (at == w) return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
  return false;
}

}  // namespace

TEST(CoveringPanel, CoveredControlsLeaveTheTabChainAndTheOpeningPanelTakesTheFocus) {
  Window w;
  shared_ui::coverWhileShown(w.panel);
  w.window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
  w.box->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), w.box);

  w.panel->show();
  w.panel->raise();
  w.above->raise();
  settle();
  // The panel's first control has the focus; Tab goes round what shows.
  EXPECT_EQ(QApplication::focusWidget(), w.own);
  for (QWidget* covered : std::initializer_list<QWidget*>{w.under, w.option, w.box}) {
    EXPECT_FALSE(inTabChain(&w.window, covered)) << covered->metaObject()->className();
    EXPECT_EQ(covered->focusPolicy(), Qt::NoFocus);
  }
  EXPECT_TRUE(inTabChain(&w.window, w.half));
  EXPECT_TRUE(inTabChain(&w.window, w.above));
  for (int i = 0; i < 6; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* at = QApplication::focusWidget();
    EXPECT_TRUE(at == w.own || at == w.half || at == w.above) << (at ? at->metaObject()->className() : "nothing");
  }

  // A focus rule the window sets on a covered control while the panel
  // shows stands, and takes effect when it hides.
  w.under->setFocusPolicy(Qt::TabFocus);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(w.under->focusPolicy(), Qt::NoFocus);

  // Hiding with the focus on it, where nothing else takes the focus, gives
  // it back to the box.
  w.own->setFocus();
  for (QWidget* other : std::initializer_list<QWidget*>{w.half, w.above, w.option}) other->setEnabled(false);
  w.under->setFocusPolicy(Qt::ClickFocus);
  w.panel->hide();
  settle();
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == w.box; }, 5000));
  EXPECT_EQ(w.box->focusPolicy(), Qt::StrongFocus);
  EXPECT_EQ(w.under->focusPolicy(), Qt::ClickFocus);
  for (QWidget* other : std::initializer_list<QWidget*>{w.half, w.above, w.option}) other->setEnabled(true);

  // A focus that the program puts into the panel as it opens stays there;
  // one left on a covered control moves off it.
  w.box->setFocus();
  w.own->setFocus();
  w.panel->show();
  settle();
  EXPECT_EQ(QApplication::focusWidget(), w.own);
  w.panel->hide();
  w.option->setFocus();
  w.panel->show();
  settle();
  EXPECT_NE(QApplication::focusWidget(), w.option);
}

// A control in front of another (a box over a combo box's text line) puts
// the one behind out of the keyboard's reach and leaves the focus alone.
TEST(CoveringPanel, AControlInFrontBuriesTheTextLineBehindIt) {
  QWidget window;
  window.resize(300, 100);
  auto* names = new QComboBox(&window);
  names->setEditable(true);
  names->setGeometry(10, 10, 200, 24);
  auto* item = new QLineEdit(&window);
  item->setGeometry(10, 10, 180, 24);  // the combo's button shows beside it
  shared_ui::coverWhileInFront(item);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  item->setFocus();
  settle();
  EXPECT_EQ(names->focusPolicy(), Qt::NoFocus);
  QTest::keyClick(item, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), item);
  // Raised, the combo box stands in front and takes keys again.
  names->raise();
  settle();
  EXPECT_NE(names->focusPolicy(), Qt::NoFocus);
}

// A control counts as covered when the panel hides what a person needs to
// use it: its centre, or more than half of it, even with a sliver in view;
// one whose centre and most of it show keeps its keys, and so does a
// control that stands clear of the panel on a frame it partly covers.
TEST(CoveringPanel, AControlWhoseCentreOrMostOfItLiesUnderThePanelIsCovered) {
  struct Case {
    const char* name;
    QRect place;  // in the window; the panel stands at (100, 100) 200 x 100
    bool covered;
  };
  const Case cases[] = {
      {"wholly under it", QRect(120, 120, 80, 30), true},
      {"a 4 pixel sliver out to the right", QRect(230, 120, 74, 24), true},
      {"a sliver out at the top", QRect(120, 96, 80, 24), true},
      {"centre under it, most of it out", QRect(60, 120, 82, 24), true},
      {"a third under it", QRect(290, 120, 30, 24), false},
      {"centre and most of it in view", QRect(40, 120, 80, 24), false},
      {"beside it", QRect(310, 120, 80, 24), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget window;
    window.resize(400, 300);
    auto* box = new QLineEdit(&window);
    box->setGeometry(c.place);
    auto* panel = new QWidget(&window);
    panel->setGeometry(100, 100, 200, 100);
    panel->hide();
    shared_ui::coverWhileShown(panel);
    window.show();
    settle();
    panel->show();
    panel->raise();
    settle();
    EXPECT_EQ(shared_ui::isCovered(box), c.covered);
    EXPECT_EQ(box->focusPolicy() == Qt::NoFocus, c.covered);
    panel->hide();
    EXPECT_FALSE(shared_ui::isCovered(box));
    EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus);
  }
}

TEST(CoveringPanel, ThePartsOfAFramePartlyUnderThePanelAreWeighedOnTheirOwn) {
  QWidget window;
  window.resize(400, 300);
  auto* frame = new QWidget(&window);
  frame->setGeometry(20, 20, 200, 100);
  auto* clear = new QPushButton(QStringLiteral("&Clear"), frame);  // stands beside the panel
  clear->setGeometry(10, 10, 60, 24);
  auto* under = new QPushButton(QStringLiteral("&Under"), frame);
  under->setGeometry(120, 60, 60, 24);
  auto* panel = new QWidget(&window);
  panel->setGeometry(100, 50, 250, 200);  // over the frame's centre and its right part
  panel->hide();
  shared_ui::coverWhileShown(panel);
  window.show();
  panel->show();
  panel->raise();
  settle();
  EXPECT_FALSE(shared_ui::isCovered(clear));
  EXPECT_EQ(clear->shortcut(), alt(Qt::Key_C));
  EXPECT_TRUE(shared_ui::isCovered(under));
  EXPECT_TRUE(under->shortcut().isEmpty());
}

// A panel shows no focus of its own: the focus given to it passes on to its
// first control, also when the window gives it while the panel opens.
TEST(CoveringPanel, TheFocusGivenToThePanelGoesToItsFirstControl) {
  Window w;
  shared_ui::coverWhileShown(w.panel);
  w.window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
  w.box->setFocus();
  w.panel->show();
  w.panel->raise();
  w.panel->setFocus();
  settle();
  EXPECT_EQ(QApplication::focusWidget(), w.own);
  w.half->setFocus();
  w.panel->setFocus();
  settle();
  EXPECT_EQ(QApplication::focusWidget(), w.own);
  w.panel->hide();
  settle();
}

// An access key pressed in a box while a panel shows: a control in view
// takes its own key, the panel's own button takes a key it shares with a
// control it buries, and the key of a buried control alone does nothing
// but beep, neither pressing it nor typing its letter, as a key that is no
// control's does; the panel gone, the keys come back.
TEST(CoveringPanel, AnAccessKeyOfABuriedControlDoesNothing) {
  struct Case {
    const char* name;
    Qt::Key key;
    bool panelShows;
    const char* pressed;  // the button the key pressed, "" for none
    const char* typed;    // what the box holds after it
    int beeps;
  };
  const Case cases[] = {
      {"a control in view", Qt::Key_V, true, "View", "", 0},
      {"the panel's own, shared with one under it", Qt::Key_P, true, "Print", "", 0},
      {"one under the panel", Qt::Key_S, true, "", "", 1},
      {"a label's under the panel", Qt::Key_N, true, "", "", 1},
      {"no control's", Qt::Key_Q, true, "", "", 1},
      {"no control's, no panel", Qt::Key_Q, false, "", "", 1},
      {"one that was under the panel", Qt::Key_S, false, "Save", "", 0},
      {"the label's box again", Qt::Key_N, false, "", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::ScriptedDesktop desktop;
    QWidget window;
    window.resize(400, 300);
    auto* box = new QLineEdit(&window);
    box->setGeometry(10, 10, 100, 24);
    std::string pressed;
    std::vector<QPushButton*> buttons;
    auto button = [&](const char* caption, QWidget* parent, QRect place) {
      auto* b = buttons.emplace_back(new QPushButton(QString::fromLatin1(caption), parent));
      b->setGeometry(place);
      QObject::connect(b, &QPushButton::clicked,
                       [&pressed, b] { pressed = b->text().remove('&').toStdString(); });
    };
    button("&View", &window, QRect(120, 10, 80, 24));
    button("&Save", &window, QRect(220, 120, 80, 24));
    button("&Print/View", &window, QRect(120, 150, 80, 24));
    auto* label = new QLabel(QStringLiteral("&Name:"), &window);
    label->setGeometry(120, 200, 60, 20);
    auto* named = new QLineEdit(&window);
    named->setGeometry(190, 200, 60, 20);
    label->setBuddy(named);
    auto* panel = new QWidget(&window);
    panel->setGeometry(100, 100, 250, 150);
    panel->hide();
    button("&Print", panel, QRect(10, 110, 80, 24));
    shared_ui::coverWhileShown(panel, shared_ui::OpeningFocus::LeftWhereItIs);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    if (c.panelShows) {
      panel->show();
      panel->raise();
    }
    settle();
    ASSERT_EQ(QApplication::focusWidget(), box);
    QTest::keyClick(box, c.key, Qt::AltModifier);
    // A button is pressed as the key goes down and clicks a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&] {
      return std::none_of(buttons.begin(), buttons.end(),
                          [](QPushButton* b) { return b->isDown(); });
    }));
    settle();
    EXPECT_EQ(pressed, c.pressed);
    EXPECT_EQ(box->text().toStdString(), c.typed);
    EXPECT_EQ(QApplication::focusWidget() == named, !c.panelShows && c.key == Qt::Key_N);
    EXPECT_EQ(desktop.callsOf(testing_support::DesktopCall::Beep).size(), static_cast<size_t>(c.beeps));
  }
}

// A panel shown beside the box the user works in covers as a panel that
// takes the focus does, but leaves the focus where the window put it: on a
// box in view, and on a box behind a control in front of it elsewhere. A
// focus under it moves off to its first control in both.
TEST(CoveringPanel, APanelShownBesideTheBoxLeavesTheFocusThere) {
  enum class From { InView, Under, BehindAnother };
  struct Case {
    const char* name;
    shared_ui::OpeningFocus opening;
    From from;
    bool onItsFirstControl;
  };
  using shared_ui::OpeningFocus;
  const Case cases[] = {
      {"taken, from a box in view", OpeningFocus::TakenByThePanel, From::InView, true},
      {"taken, from a box under it", OpeningFocus::TakenByThePanel, From::Under, true},
      {"taken, from a box behind another", OpeningFocus::TakenByThePanel, From::BehindAnother,
       true},
      {"left, from a box in view", OpeningFocus::LeftWhereItIs, From::InView, false},
      {"left, from a box under it", OpeningFocus::LeftWhereItIs, From::Under, true},
      {"left, from a box behind another", OpeningFocus::LeftWhereItIs, From::BehindAnother, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Window w;
    // A box below the panel, with another standing in front of it.
    auto* behind = new QLineEdit(w.face);
    behind->setGeometry(355, 270, 40, 20);
    auto* front = new QLineEdit(w.face);
    front->setGeometry(355, 270, 40, 20);
    shared_ui::coverWhileInFront(front);
    behind->show();
    front->show();
    shared_ui::coverWhileShown(w.panel, c.opening);
    w.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    QWidget* from = c.from == From::InView  ? static_cast<QWidget*>(w.half)
                    : c.from == From::Under ? static_cast<QWidget*>(w.box)
                                            : behind;
    from->setFocus();
    settle();
    ASSERT_EQ(QApplication::focusWidget(), from);
    w.panel->show();
    w.panel->raise();
    w.above->raise();
    settle();
    EXPECT_EQ(QApplication::focusWidget(), c.onItsFirstControl ? w.own : from);
    EXPECT_EQ(w.under->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(w.under->shortcut().isEmpty());
    w.panel->hide();
    settle();
    EXPECT_EQ(w.under->shortcut(), alt(Qt::Key_P));
    EXPECT_NE(w.box->focusPolicy(), Qt::NoFocus);
  }
}

namespace {

// Counts the focus a control is given as its own handlers would see it.
struct FocusCount : QObject {
  int in = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    in += e->type() == QEvent::FocusIn;
    return false;
  }
};

}  // namespace

// A control whose centre or most of it lies under a shown panel takes no
// click, no middle-click paste and no wheel through the sliver of it in
// view, and never the focus, also when a handler gives it: the focus goes
// back where it was and the control's own focus handling never sees it. A
// control beside the panel, and every control once the panel hides, takes
// them as ever.
TEST(CoveringPanel, AControlThePanelHidesTakesNoPointerAndNoFocus) {
  struct Case {
    const char* name;
    QRect place;  // the box, in the window; the panel stands at (10, 40) 340 x 220
    QPoint at;    // where it is clicked, in the window: in view
    bool panelShows;
    bool takes;  // the click and the focus reach the box
  };
  const Case cases[] = {
      {"a sliver in view at its left", QRect(2, 150, 300, 24), QPoint(4, 160), true, false},
      {"a sliver in view below", QRect(100, 240, 120, 24), QPoint(110, 262), true, false},
      {"beside the panel", QRect(355, 270, 40, 24), QPoint(370, 280), true, true},
      {"centre and most of it in view", QRect(320, 200, 78, 24), QPoint(380, 210), true, true},
      {"the panel hidden again", QRect(2, 150, 300, 24), QPoint(4, 160), false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Window w;
    auto* box = new QLineEdit(QStringLiteral("Grains"), w.face);
    box->setGeometry(c.place);
    box->show();
    box->lower();
    FocusCount seen;
    box->installEventFilter(&seen);
    shared_ui::coverWhileShown(w.panel);
    w.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    w.panel->show();
    w.panel->raise();
    w.above->raise();
    settle();
    ASSERT_EQ(QApplication::focusWidget(), w.own);
    if (!c.panelShows) {
      w.panel->hide();
      settle();
      w.half->setFocus();
    }
    QWidget* had = QApplication::focusWidget();
    const QPoint sliver = box->mapFrom(&w.window, c.at);
    QTest::mouseClick(box, Qt::LeftButton, {}, sliver);
    QTest::mouseClick(box, Qt::MiddleButton, {}, sliver);
    settle();
    EXPECT_EQ(QApplication::focusWidget() == box, c.takes);
    if (!c.takes) {
      EXPECT_EQ(box->text(), QStringLiteral("Grains"));
      EXPECT_EQ(QApplication::focusWidget(), had);
    }
    // A handler passing the focus on to it.
    had->setFocus();
    settle();
    const int before = seen.in;
    box->setFocus(Qt::OtherFocusReason);
    settle();
    EXPECT_EQ(QApplication::focusWidget() == box, c.takes);
    EXPECT_EQ(seen.in > before, c.takes);
    if (!c.takes) {
      EXPECT_EQ(QApplication::focusWidget(), had);
    }
    w.panel->hide();
    settle();
  }
}

// A panel that closes holding the focus gives it back where it was when it
// opened, at once: on a box it covered, beside it, or one that only a click
// focuses, never on what follows the panel in the Tab order. The window's
// own rule, run after the hiding, still puts it where it says.
TEST(CoveringPanel, AClosingPanelGivesTheFocusBackWhereItWasWhenItOpened) {
  enum class Then { Nothing, WindowPutsItOnTheOption };
  struct Case {
    const char* name;
    int from;  // 0 the box under the panel, 1 the half-covered button, 2 a click-only box
    Then then;
    bool focusedInsideFirst = false;  // the window's handler focuses the panel's control, then shows it
  };
  const Case cases[] = {
      {"a box it covered", 0, Then::Nothing},
      {"a button beside it", 1, Then::Nothing},
      {"a box only a click focuses", 2, Then::Nothing},
      {"the window's own rule after", 0, Then::WindowPutsItOnTheOption},
      {"the panel's control focused before the panel shows", 1, Then::Nothing, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Window w;
    auto* clickOnly = new QLineEdit(w.face);
    clickOnly->setGeometry(355, 10, 40, 20);
    clickOnly->setFocusPolicy(Qt::ClickFocus);
    clickOnly->show();
    shared_ui::coverWhileShown(w.panel);
    w.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    QWidget* from = c.from == 0 ? static_cast<QWidget*>(w.box)
                    : c.from == 1 ? static_cast<QWidget*>(w.half)
                                  : clickOnly;
    from->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), from);
    if (c.focusedInsideFirst) w.own->setFocus();
    w.panel->show();
    w.panel->raise();
    w.above->raise();
    settle();
    ASSERT_EQ(QApplication::focusWidget(), w.own);
    w.panel->hide();
    // At once, before anything else runs.
    EXPECT_EQ(QApplication::focusWidget(), from);
    if (c.then == Then::WindowPutsItOnTheOption) w.option->setFocus();
    settle();
    EXPECT_EQ(QApplication::focusWidget(), c.then == Then::Nothing ? from : static_cast<QWidget*>(w.option));
  }
}

// A panel opened from a button of another panel, which hides as it opens
// (a choice of searches giving way to the search chosen): closing it gives
// the focus back where the first panel was opened from, the button that
// opened the chain, also when the face under both hides with the first and
// shows again only after the second has hidden, and by each way it closes.
TEST(CoveringPanel, APanelOpenedFromAnotherGivesTheFocusBackWhereTheChainBegan) {
  enum class FirstGoes { WithTheFaceUnderIt, ByItself };
  enum class Closed { ByItsButton, ByACommandElsewhere };
  struct Case {
    const char* name;
    FirstGoes first;
    Closed closed;
  };
  const Case cases[] = {
      {"the face hides with the first panel, the second's button closes it",
       FirstGoes::WithTheFaceUnderIt, Closed::ByItsButton},
      {"the face hides with the first panel, closed from elsewhere", FirstGoes::WithTheFaceUnderIt,
       Closed::ByACommandElsewhere},
      {"the first panel hides by itself, the second's button closes it", FirstGoes::ByItself,
       Closed::ByItsButton},
      {"the first panel hides by itself, closed from elsewhere", FirstGoes::ByItself,
       Closed::ByACommandElsewhere},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget window;
    window.resize(400, 300);
    auto* card = new QWidget(&window);  // the face the first panel stands on
    card->setGeometry(0, 0, 400, 250);
    auto* search = new QPushButton(QStringLiteral("S&earch"), card);
    search->setGeometry(10, 10, 80, 30);
    auto* type = new QLineEdit(card);
    type->setGeometry(100, 10, 100, 24);
    auto* options = new QWidget(card);
    options->setGeometry(100, 60, 200, 150);
    auto* byRecipe = new QPushButton(QStringLiteral("By &Recipe"), options);
    byRecipe->setGeometry(10, 10, 150, 30);
    auto* cancel = new QPushButton(QStringLiteral("Ca&ncel"), options);
    cancel->setGeometry(10, 60, 150, 30);
    options->hide();
    auto* results = new QWidget(&window);  // takes the card's place
    results->setGeometry(0, 0, 400, 250);
    auto* words = new QLineEdit(results);
    words->setGeometry(10, 10, 150, 24);
    auto* close = new QPushButton(QStringLiteral("&Close"), results);
    close->setGeometry(10, 200, 100, 30);
    results->hide();
    auto* other = new QPushButton(QStringLiteral("E&xit"), &window);  // beside both
    other->setGeometry(300, 260, 80, 30);
    shared_ui::coverWhileShown(options);
    shared_ui::coverWhileShown(results, shared_ui::OpeningFocus::TakenByThePanel,
                               shared_ui::Beside::HeldFromEditing);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    search->setFocus();
    options->show();
    options->raise();
    cancel->setFocus();
    settle();
    byRecipe->setFocus();
    settle();
    // "By Recipe" chosen.
    if (c.first == FirstGoes::WithTheFaceUnderIt) card->hide();
    options->hide();
    results->show();
    results->raise();
    settle();
    ASSERT_TRUE(results->isAncestorOf(QApplication::focusWidget()));
    if (c.closed == Closed::ByItsButton) close->setFocus();
    settle();
    results->hide();
    card->show();
    settle();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == search; }, 5000))
        << (QApplication::focusWidget()
                ? QApplication::focusWidget()->accessibleName().toStdString() + " " +
                      qobject_cast<QAbstractButton*>(QApplication::focusWidget())
                          ->text()
                          .toStdString()
                : "no control");
  }
}

// The panel's moves of the focus are moves inside the window like any
// other: as it opens, the control it takes the focus from loses it and its
// first control gets it; as it closes, the control it gives the focus back
// to gets it again, so that control's handlers have their turn.
TEST(CoveringPanel, ThePanelsFocusMovesRunTheControlsFocusHandlers) {
  Window w;
  std::string raised;
  for (auto [control, name] : {std::pair<QWidget*, std::string>{w.box, "box"}, {w.own, "own"}})
    platform::hookEvents(control, {.gotFocus = [&raised, name = name] { raised += "got " + name + ";"; },
                                   .lostFocus = [&raised, name = name] { raised += "lost " + name + ";"; }});
  shared_ui::coverWhileShown(w.panel);
  w.window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
  w.box->setFocus();
  settle();
  raised.clear();
  w.panel->show();
  w.panel->raise();
  w.above->raise();
  settle();
  ASSERT_EQ(QApplication::focusWidget(), w.own);
  EXPECT_EQ(std::exchange(raised, std::string()), "lost box;got own;");
  w.panel->hide();
  settle();
  EXPECT_EQ(QApplication::focusWidget(), w.box);
  EXPECT_EQ(raised, "lost own;got box;");
}

// The focus that comes back with the window's activation to a control a
// control in front hides (the program gave it there while the window was
// not active, so none of its rules ran) goes to the control in front.
TEST(CoveringPanel, TheFocusComingBackToAControlBehindGoesToTheOneInFront) {
  QWidget window;
  window.resize(300, 100);
  auto* other = new QLineEdit(&window);
  other->setGeometry(10, 50, 100, 24);
  auto* behind = new QLineEdit(&window);
  behind->setGeometry(150, 10, 120, 24);
  auto* front = new QLineEdit(&window);
  front->setGeometry(150, 10, 120, 24);
  shared_ui::coverWhileInFront(front);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  other->setFocus();
  settle();
  // By a program's move while active, the window's rules have their turn.
  behind->setFocus(Qt::OtherFocusReason);
  EXPECT_EQ(QApplication::focusWidget(), behind);
  other->setFocus();

  QWidget box;  // a message box over it, say
  box.resize(100, 50);
  box.show();
  box.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
  behind->setFocus(Qt::OtherFocusReason);
  box.hide();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  settle();
  EXPECT_EQ(QApplication::focusWidget(), front);
}

namespace {

// What the accessibility bus carries of a control: whether it shows, is
// enabled, and the actions it offers.
struct BusReading {
  bool shows;
  bool enabled;
  QStringList actions;
};

BusReading onTheBus(QWidget* w) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
  if (!iface) return {false, false, {}};
  const QAccessible::State st = iface->state();
  return {!st.invisible, !st.disabled,
          iface->actionInterface() ? iface->actionInterface()->actionNames() : QStringList{}};
}

// A screen reader's press, by the action the control offered in reach; a
// button pressed so clicks a moment later.
void pressOnTheBus(QWidget* w, const QString& action) {
  if (QAccessibleActionInterface* a = QAccessible::queryAccessibleInterface(w)->actionInterface())
    a->doAction(action);
  auto* b = qobject_cast<QAbstractButton*>(w);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !b || !b->isDown(); }));
  settle();
}

}  // namespace

// A control that the shown panel hides, or that a control in front hides,
// is not there for a screen reader either: the bus says it does not show
// and is not enabled, it offers no action, and a press or an edit sent to
// it does nothing. A control beside the panel, and every control once the
// panel hides, reads and works as ever.
TEST(CoveringPanel, AHiddenControlIsNotThereOnTheAccessibilityBus) {
  platform::installControlAccessibility();
  Window w;
  int pressed = 0;
  QObject::connect(w.under, &QPushButton::clicked, [&] { ++pressed; });
  QObject::connect(w.half, &QPushButton::clicked, [&] { ++pressed; });
  auto* names = new QComboBox(w.face);  // behind a box in front of its line
  names->setEditable(true);
  names->setGeometry(355, 200, 44, 24);
  auto* item = new QLineEdit(w.face);
  item->setGeometry(355, 200, 40, 24);
  shared_ui::coverWhileInFront(item);
  names->show();
  item->show();
  shared_ui::coverWhileShown(w.panel);
  settle();
  const QStringList press = onTheBus(w.under).actions;
  ASSERT_FALSE(press.isEmpty());
  w.box->setText(QStringLiteral("Grains"));

  w.panel->show();
  w.panel->raise();
  w.above->raise();
  settle();
  for (QWidget* hidden : std::initializer_list<QWidget*>{w.under, w.option, w.box, names}) {
    SCOPED_TRACE(hidden->metaObject()->className());
    const BusReading r = onTheBus(hidden);
    EXPECT_FALSE(r.shows || r.enabled);
    EXPECT_TRUE(r.actions.isEmpty());
  }
  pressOnTheBus(w.under, press.front());
  pressOnTheBus(w.option, QAccessibleActionInterface::toggleAction());
  QAccessible::queryAccessibleInterface(w.box)->editableTextInterface()->insertText(
      0, QStringLiteral("zq"));
  EXPECT_EQ(pressed, 0);
  EXPECT_FALSE(w.option->isChecked());
  EXPECT_EQ(w.box->text(), QStringLiteral("Grains"));
  // Beside the panel, above it and on it: as ever.
  for (QWidget* live : std::initializer_list<QWidget*>{w.half, w.above, w.own, item}) {
    SCOPED_TRACE(live->objectName().toStdString() + live->metaObject()->className());
    const BusReading r = onTheBus(live);
    EXPECT_TRUE(r.shows && r.enabled);
  }
  pressOnTheBus(w.half, press.front());
  EXPECT_EQ(pressed, 1);

  w.panel->hide();
  settle();
  for (QWidget* back : std::initializer_list<QWidget*>{w.under, w.option, w.box}) {
    const BusReading r = onTheBus(back);
    EXPECT_TRUE(r.shows && r.enabled);
    EXPECT_FALSE(r.actions.isEmpty());
  }
  pressOnTheBus(w.under, press.front());
  EXPECT_EQ(pressed, 2);
}

// A drop-down list behind a text line, its button showing beside the line,
// is used by that button: it is there on the bus with its action, which
// opens the list, and Alt+Down and F4 in the line open it too; it takes no
// Tab of its own, and its own text line, hidden under the line, is out of
// reach. A list the line hides whole, or one behind a control in front that
// is no text line (a calendar over it), is out of reach as any control
// behind another; the line's keys open nothing there.
TEST(CoveringPanel, AListWhoseButtonShowsBesideTheLineInFrontIsUsedByIt) {
  platform::installControlAccessibility();
  struct Case {
    const char* name;
    bool editable;
    int listWidth;       // the line is 180 wide, at the list's left
    bool lineInFront;    // else a plain surface stands in front
    bool usedByButton;
  };
  const Case cases[] = {
      {"a list with a text line, its button beside the line", true, 200, true, true},
      {"a list without one, its button beside the line", false, 200, true, true},
      {"a list the line hides whole", false, 180, true, false},
      {"a list behind a surface that is no text line", false, 200, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget window;
    window.resize(300, 100);
    auto* list = new QComboBox(&window);
    list->setEditable(c.editable);
    list->addItems({QStringLiteral("Eggs"), QStringLiteral("Toast")});
    list->setGeometry(10, 10, c.listWidth, 24);
    auto* line = new QLineEdit(&window);
    line->setGeometry(10, 10, 180, 24);
    QWidget* front = line;
    if (!c.lineInFront) {
      front = new QWidget(&window);
      front->setGeometry(10, 10, 180, 24);
    }
    shared_ui::coverWhileInFront(front);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    line->setFocus();
    settle();

    const BusReading r = onTheBus(list);
    EXPECT_EQ(r.shows && r.enabled && !r.actions.isEmpty(), c.usedByButton);
    EXPECT_EQ(list->focusPolicy(), Qt::NoFocus);
    if (c.editable) {
      EXPECT_FALSE(onTheBus(list->lineEdit()).shows);
    }
    for (const auto& [key, mods] : {std::pair{Qt::Key_Down, Qt::AltModifier}, std::pair{Qt::Key_F4, Qt::NoModifier}}) {
      QTest::keyClick(line, key, mods);
      settle();
      EXPECT_EQ(list->view()->isVisible(), c.usedByButton && c.lineInFront) << QKeySequence(key | mods).toString().toStdString();
      list->hidePopup();
      settle();
    }
    if (c.usedByButton) {
      pressOnTheBus(list, r.actions.front());
      EXPECT_TRUE(list->view()->isVisible()) << "the reader's action";
      list->hidePopup();
      settle();
    }
    // Raised, it stands in front of the line and takes its keys again.
    list->raise();
    settle();
    EXPECT_NE(list->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(onTheBus(list).actions.isEmpty());
  }
}

// A panel that holds its window keeps every control of the window stacked
// below it from editing, beside it as under it, by every route: no click,
// no focus (also when a handler gives it), no Tab, no access key, and on the
// bus no action (it shows there, not enabled). What stands above the panel,
// the panel's own controls and the window's frame (a toolbar) stay live.
// A panel that leaves its window in reach holds nothing beside it.
TEST(CoveringPanel, APanelThatHoldsItsWindowLeavesNothingBesideItToEdit) {
  platform::installControlAccessibility();
  for (const auto beside : {shared_ui::Beside::HeldFromEditing, shared_ui::Beside::LeftInReach}) {
    const bool holds = beside == shared_ui::Beside::HeldFromEditing;
    SCOPED_TRACE(holds ? "held" : "left in reach");
    testing_support::ScriptedDesktop desktop;
    Window w;
    auto* free = new QLineEdit(QStringLiteral("Rice"), w.face);  // clear of the panel
    free->setGeometry(355, 270, 40, 24);
    auto* bar = new QToolBar(w.face);
    bar->setGeometry(355, 5, 40, 30);
    int toolPressed = 0, pressed = 0;
    QAction* tool = bar->addAction(QStringLiteral("Tool"), [&] { ++toolPressed; });
    QObject::connect(w.half, &QPushButton::clicked, [&] { ++pressed; });
    free->show();
    bar->show();
    const QStringList press = onTheBus(w.half).actions;
    shared_ui::coverWhileShown(w.panel, shared_ui::OpeningFocus::TakenByThePanel, beside);
    w.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    free->setFocus();
    w.panel->show();
    w.panel->raise();
    w.above->raise();
    settle();
    ASSERT_EQ(QApplication::focusWidget(), w.own);

    // The pointer: a click and a middle click in the box beside.
    QTest::mouseClick(free, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(free, Qt::MiddleButton, {}, QPoint(5, 5));
    EXPECT_EQ(QApplication::focusWidget() == free, !holds);
    // A handler's focus, then Tab round the window.
    w.own->setFocus();
    free->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(QApplication::focusWidget() == free, !holds);
    w.own->setFocus();
    std::set<QWidget*> tabbed;
    for (int i = 0; i < 8; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      tabbed.insert(QApplication::focusWidget());
    }
    EXPECT_EQ(tabbed.count(free) + tabbed.count(w.half) > 0, !holds);
    EXPECT_EQ(tabbed.count(w.above), 1u);
    // An access key: "&Half" beside the panel.
    w.own->setFocus();
    QTest::keyClick(w.own, Qt::Key_H, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.half->isDown(); }));
    settle();
    EXPECT_EQ(pressed, holds ? 0 : 1);
    // The bus.
    for (QWidget* b : std::initializer_list<QWidget*>{free, w.half}) {
      const BusReading r = onTheBus(b);
      EXPECT_TRUE(r.shows);
      EXPECT_EQ(r.enabled, !holds);
      EXPECT_EQ(r.actions.isEmpty(), holds);
    }
    pressOnTheBus(w.half, press.front());
    EXPECT_EQ(pressed, holds ? 0 : 2);
    EXPECT_TRUE(onTheBus(w.above).enabled);
    EXPECT_TRUE(onTheBus(w.own).enabled);
    // The frame stays live.
    QTest::mouseClick(bar->widgetForAction(tool), Qt::LeftButton);
    EXPECT_EQ(toolPressed, 1);

    w.panel->hide();
    settle();
    EXPECT_TRUE(onTheBus(w.half).enabled);
    QTest::mouseClick(free, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(QApplication::focusWidget(), free);
    QTest::keyClick(free, Qt::Key_H, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.half->isDown(); }));
    settle();
    EXPECT_EQ(pressed, holds ? 1 : 3);
  }
}

// A panel that holds its window and has no control of its own (a progress
// panel) keeps the focus on itself, also when a handler gives it to a box
// beside it, so the keys work nothing there; it goes back where it was when
// the panel hides.
TEST(CoveringPanel, APanelThatHoldsItsWindowWithNoControlKeepsTheFocusOnItself) {
  QWidget window;
  window.resize(300, 200);
  auto* box = new QLineEdit(QStringLiteral("Rice"), &window);
  box->setGeometry(10, 10, 100, 24);
  auto* panel = new QWidget(&window);
  panel->setGeometry(50, 60, 200, 100);
  panel->hide();
  shared_ui::coverWhileShown(panel, shared_ui::OpeningFocus::TakenByThePanel,
                             shared_ui::Beside::HeldFromEditing);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  box->setFocus();
  panel->show();
  settle();
  EXPECT_EQ(QApplication::focusWidget(), panel);
  box->setFocus(Qt::OtherFocusReason);
  EXPECT_EQ(QApplication::focusWidget(), panel);
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("zq"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(box->text(), QStringLiteral("Rice"));
  panel->hide();
  settle();
  EXPECT_EQ(QApplication::focusWidget(), box);
}

namespace {

// A window with a panel that holds it, a box and a button beside the panel,
// and a box under it.
struct HeldWindow {
  QWidget window;
  QLineEdit* box = new QLineEdit(QStringLiteral("Rice"), &window);
  QPushButton* button = new QPushButton(QStringLiteral("&Save"), &window);
  QLineEdit* under = new QLineEdit(QStringLiteral("Beans"), &window);
  QWidget* panel = new QWidget(&window);
  QPushButton* own = new QPushButton(QStringLiteral("&Close"), panel);

  explicit HeldWindow(shared_ui::Beside beside = shared_ui::Beside::HeldFromEditing) {
    window.resize(400, 300);
    box->setGeometry(10, 10, 100, 24);
    button->setGeometry(10, 260, 100, 30);
    under->setGeometry(200, 100, 100, 24);
    panel->setGeometry(150, 50, 200, 150);
    own->setGeometry(10, 10, 80, 30);
    panel->setAutoFillBackground(true);
    panel->hide();
    shared_ui::coverWhileShown(panel, shared_ui::OpeningFocus::TakenByThePanel, beside);
    window.show();
    window.activateWindow();
    settle();
  }
  void open() {
    panel->show();
    panel->raise();
    settle();
  }
};

QColor colour(const QWidget* w, QPalette::ColorGroup group, QPalette::ColorRole role) {
  return w->palette().color(group, role);
}

}  // namespace

// A control held beside a panel is drawn exactly as its window draws it
// disabled, yet stays enabled; when the panel hides it comes back drawn as
// before, in the colours and the enabling its window last gave it, also
// those given while it was held.
TEST(CoveringPanel, AHeldControlIsDrawnNotAvailableAndComesBackAsItsWindowLastSetIt) {
  HeldWindow w;
  // Neither shows the focus, nor a text caret.
  w.window.setFocusPolicy(Qt::StrongFocus);
  w.window.setFocus();
  settle();
  const QImage box = w.box->grab().toImage();
  const QImage button = w.button->grab().toImage();
  const QColor text = colour(w.box, QPalette::Active, QPalette::Text);
  w.open();
  for (QWidget* held : std::initializer_list<QWidget*>{w.box, w.button}) {
    SCOPED_TRACE(held->objectName().toStdString());
    EXPECT_TRUE(held->isEnabled());
    EXPECT_TRUE(testing_support::drawnNotAvailable(held));
  }
  EXPECT_FALSE(testing_support::drawnNotAvailable(w.own));
  w.panel->hide();
  settle();
  EXPECT_TRUE(w.box->grab().toImage() == box);
  EXPECT_TRUE(w.button->grab().toImage() == button);
  EXPECT_FALSE(
      w.box->testAttribute(Qt::WA_SetPalette));  // it takes its colours from the window again

  // Held again, the window colours the box, disables the button and
  // enables it again, and disables the box.
  w.open();
  QPalette yellow = w.box->palette();
  yellow.setColor(QPalette::Base, Qt::yellow);
  w.box->setPalette(yellow);
  settle();
  EXPECT_TRUE(testing_support::drawnNotAvailable(w.box));
  w.button->setEnabled(false);
  w.button->setEnabled(true);
  w.box->setEnabled(false);
  w.panel->hide();
  settle();
  EXPECT_EQ(colour(w.box, QPalette::Active, QPalette::Base), QColor(Qt::yellow));
  EXPECT_EQ(colour(w.box, QPalette::Disabled, QPalette::Base), QColor(Qt::yellow));
  EXPECT_EQ(colour(w.box, QPalette::Active, QPalette::Text), text);
  EXPECT_FALSE(w.box->isEnabled());
  EXPECT_TRUE(w.button->isEnabled());
  EXPECT_TRUE(w.button->grab().toImage() == button);
}

// What a holding panel holds is what lies beside it now: a box shown while
// it stands, one raised in front of the others beside it, and one moved
// out from under it are held at once (drawn not available, no click);
// one moved back under it is covered at once. Beside a panel that leaves its
// window in reach, the box moved out from under it takes a click at once.
TEST(CoveringPanel, WhatAPanelHoldsIsWhatLiesBesideItNow) {
  {
    HeldWindow w;
    auto* later = new QLineEdit(&w.window);
    later->setGeometry(10, 100, 100, 24);
    later->hide();
    w.open();
    later->show();           // shown while the panel stands
    w.box->raise();          // in front of its neighbours, beside the panel
    w.under->move(10, 150);  // out from under it
    for (QWidget* box : std::initializer_list<QWidget*>{later, w.box, w.under}) {
      SCOPED_TRACE(box->objectName().toStdString() + " " + std::to_string(box->y()));
      EXPECT_EQ(platform::reachOf(box), platform::Reach::Held);
      EXPECT_TRUE(testing_support::drawnNotAvailable(box));
      QTest::mouseClick(box, Qt::LeftButton);
      EXPECT_TRUE(w.panel->isAncestorOf(QApplication::focusWidget()));
    }
    w.under->move(220, 100);  // back under it
    QTest::mouseClick(w.under, Qt::LeftButton);
    EXPECT_EQ(platform::reachOf(w.under), platform::Reach::Covered);
    EXPECT_TRUE(w.panel->isAncestorOf(QApplication::focusWidget()));
    w.panel->hide();
    settle();
    for (QWidget* box : std::initializer_list<QWidget*>{later, w.box, w.under})
      EXPECT_EQ(platform::reachOf(box), platform::Reach::Free);
  }
  HeldWindow w(shared_ui::Beside::LeftInReach);
  w.open();
  ASSERT_EQ(platform::reachOf(w.under), platform::Reach::Covered);
  w.under->move(10, 150);
  QTest::mouseClick(w.under, Qt::LeftButton);
  EXPECT_EQ(platform::reachOf(w.under), platform::Reach::Free);
  EXPECT_EQ(QApplication::focusWidget(), w.under);
}

// A control a panel covers with a sliver of it in view beside the panel is
// drawn as not available there, and as before once the panel hides.
TEST(CoveringPanel, ASliverOfACoveredControlIsDrawnNotAvailable) {
  HeldWindow w(shared_ui::Beside::LeftInReach);
  w.under->setGeometry(120, 100, 100, 24);  // its centre under the panel, a sliver beside it
  settle();
  const QImage before = w.under->grab().toImage();
  w.open();
  EXPECT_EQ(platform::reachOf(w.under), platform::Reach::Covered);
  EXPECT_TRUE(testing_support::drawnNotAvailable(w.under));
  w.panel->hide();
  settle();
  EXPECT_TRUE(w.under->grab().toImage() == before);
}

// What a screen reader is told of a focus the covering passes on: after the
// move, the last focus event names the control that holds the focus, never
// the one that passed it on (the panel given the focus, a control the
// panel hides or holds that a handler gave it).
TEST(CoveringPanel, TheLastFocusEventNamesTheControlThePassedOnFocusEndsOn) {
  struct Case {
    const char* name;
    shared_ui::Beside beside;
    QWidget* (*given)(Window&);
  };
  const Case cases[] = {
      {"the panel itself", shared_ui::Beside::LeftInReach, [](Window& w) { return w.panel; }},
      {"a control it hides", shared_ui::Beside::LeftInReach,
       [](Window& w) -> QWidget* { return w.under; }},
      {"a control beside a panel that holds its window", shared_ui::Beside::HeldFromEditing,
       [](Window& w) -> QWidget* { return w.half; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Window w;
    shared_ui::coverWhileShown(w.panel, shared_ui::OpeningFocus::TakenByThePanel, c.beside);
    w.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    w.box->setFocus();
    w.panel->show();
    w.panel->raise();
    settle();
    ASSERT_EQ(QApplication::focusWidget(), w.own);
    testing_support::AccessibilityEvents events;
    c.given(w)->setFocus(Qt::OtherFocusReason);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), w.own);
    QObject* told = nullptr;
    for (const auto& e : events.take())
      if (e.type == QAccessible::Focus) told = e.object;
    EXPECT_EQ(told, w.own) << "last told: "
                           << (told ? told->objectName().toStdString() + " " +
                                          told->metaObject()->className()
                                    : "nothing");
    w.panel->hide();
    settle();
  }
}
