#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <memory>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/control_events.h"

namespace {

TEST(ControlEvents, KeyCodesAreTheDesktopsWhateverTheKeyboardSends) {
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    QString text;
    int code;
    int ascii;
  };
  const Case cases[] = {
      {Qt::Key_A, Qt::NoModifier, "a", 65, 'a'},
      {Qt::Key_A, Qt::ShiftModifier, "A", 65, 'A'},
      {Qt::Key_Z, Qt::NoModifier, "z", 90, 'z'},
      {Qt::Key_7, Qt::NoModifier, "7", 55, '7'},
      {Qt::Key_F1, Qt::NoModifier, "", 112, 0},
      {Qt::Key_F9, Qt::NoModifier, "", 120, 0},
      {Qt::Key_Return, Qt::NoModifier, "\r", 13, 13},
      {Qt::Key_Enter, Qt::KeypadModifier, "\r", 13, 13},
      {Qt::Key_Escape, Qt::NoModifier, "\x1b", 27, 27},
      {Qt::Key_Backspace, Qt::NoModifier, "\b", 8, 8},
      {Qt::Key_Delete, Qt::NoModifier, "", 46, 0},
      {Qt::Key_Tab, Qt::NoModifier, "\t", 9, '\t'},
      {Qt::Key_Down, Qt::NoModifier, "", 40, 0},
      {Qt::Key_Period, Qt::NoModifier, ".", 0, '.'},  // no key code: never taken for Delete
      {Qt::Key_Eacute, Qt::NoModifier, QString(QChar(0xE9)), 0, 0xE9},
      {Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x4E2D)), 0, 0},  // not single-byte
  };
  for (const auto& c : cases) {
    // A native key code of another keyboard layout must not leak through.
    QKeyEvent e(QEvent::KeyPress, c.key, c.mods, 38, 0x61, 0, c.text);
    EXPECT_EQ(platform::keyCode(&e), c.code) << c.key;
    EXPECT_EQ(platform::keyAscii(&e), c.ascii) << c.key;
  }
}

TEST(ControlEvents, OnlyTheUsersFocusMovesCount) {
  struct Case {
    QEvent::Type type;
    Qt::FocusReason reason;
    bool user;
  };
  const Case cases[] = {{QEvent::FocusIn, Qt::TabFocusReason, true},
                        {QEvent::FocusIn, Qt::MouseFocusReason, true},
                        {QEvent::FocusOut, Qt::OtherFocusReason, true},
                        {QEvent::FocusIn, Qt::ActiveWindowFocusReason, false},
                        {QEvent::FocusOut, Qt::ActiveWindowFocusReason, false},
                        {QEvent::FocusOut, Qt::PopupFocusReason, false},
                        // The menu bar taking the keys for its menus and giving them back.
                        {QEvent::FocusOut, Qt::MenuBarFocusReason, false},
                        {QEvent::FocusIn, Qt::MenuBarFocusReason, false}};
  for (const auto& c : cases) {
    QFocusEvent e(c.type, c.reason);
    EXPECT_EQ(platform::userFocusMove(&e), c.user) << c.type << " " << c.reason;
  }
  QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
  EXPECT_FALSE(platform::userFocusMove(&key));
}

TEST(ControlEvents, AnEventPassedUpToAParentCountsOnce) {
  QWidget parent;
  auto* child = new QWidget(&parent);
  QWidget other;
  platform::PassedUpGuard guard;
  QKeyEvent first(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
  EXPECT_TRUE(guard.firstSight(child, &first));
  EXPECT_FALSE(guard.firstSight(&parent, &first));  // the same key, passed up
  EXPECT_TRUE(guard.firstSight(&other, &first));     // not a parent: another delivery
  QKeyEvent second(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier);
  EXPECT_TRUE(guard.firstSight(&parent, &second));
}

TEST(ControlEvents, AClickPassedUpIsACopyAndALaterClickIsNew) {
  QWidget parent;
  auto* child = new QWidget(&parent);
  platform::PassedUpGuard guard;
  const auto release = [](QPointF local, QPointF global, quint64 time) {
    auto e = std::make_unique<QMouseEvent>(QEvent::MouseButtonRelease, local, global,
                                           Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    e->setTimestamp(time);
    return e;
  };
  auto original = release({5, 5}, {105, 105}, 10);
  auto copy = release({15, 15}, {105, 105}, 10);  // in the parent's coordinates
  EXPECT_TRUE(guard.firstSight(child, original.get()));
  EXPECT_FALSE(guard.firstSight(&parent, copy.get()));
  original.reset();
  copy.reset();
  // A later click on the child, then one straight on the parent, may reuse
  // the first ones' addresses: each is still new.
  auto onChild = release({5, 5}, {105, 105}, 20);
  EXPECT_TRUE(guard.firstSight(child, onChild.get()));
  auto onParent = release({1, 1}, {101, 101}, 30);
  EXPECT_TRUE(guard.firstSight(&parent, onParent.get()));
}

TEST(ControlEvents, TheHookRaisesDownPressUpOnceAndLeavesTabToTheFocus) {
  QWidget window;
  auto* box = new QLineEdit(&window);
  std::vector<std::string> seen;
  platform::hookEvents(box, {.keyDown =
                                 [&](int code) {
                                   seen.push_back("down " + std::to_string(code));
                                   return code == 13;  // Enter swallowed
                                 },
                             .keyPress =
                                 [&](int& ascii) {
                                   seen.push_back("press " + std::to_string(ascii));
                                   if (ascii == 'x') ascii = 0;  // refused
                                 },
                             .keyUp = [&](int code) { seen.push_back("up " + std::to_string(code)); }});
  window.show();
  box->setFocus();

  QTest::keyClick(box, Qt::Key_A, Qt::NoModifier);
  QTest::keyClick(box, Qt::Key_X, Qt::NoModifier);
  QTest::keyClick(box, Qt::Key_Return);
  QTest::keyClick(box, Qt::Key_Tab);
  // A held key repeats its down and press, but comes up once.
  QKeyEvent held(QEvent::KeyRelease, Qt::Key_B, Qt::NoModifier, "b", true);
  QApplication::sendEvent(box, &held);

  const std::vector<std::string> expected = {"down 65", "press 97",  "up 65",  "down 88",
                                             "press 120", "up 88",  "down 13", "up 13"};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(box->text(), QStringLiteral("a"));  // x refused, Enter typed nothing
}

}  // namespace

namespace {

// A chord whose press the window took (a button's access key) is the
// command's: neither of its keys raises the box's KeyUp, in whichever order
// they come up; the box's own keys still do.
TEST(ControlEvents, AnAccessKeyChordIsNoKeyOfTheFocusedBox) {
  QWidget window;
  auto* box = new QLineEdit(&window);
  auto* exit = new QPushButton(QStringLiteral("E&xit"), &window);
  exit->move(0, 40);
  int clicks = 0;
  QObject::connect(exit, &QPushButton::clicked, [&] { ++clicks; });
  std::vector<int> up;
  platform::hookEvents(box, {.keyUp = [&](int code) { up.push_back(code); }});
  window.show();
  window.activateWindow();
  box->setFocus();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

  QTest::keyClick(box, Qt::Key_X, Qt::AltModifier);  // Alt down, X down and up, Alt up
  ASSERT_TRUE(QTest::qWaitFor([&] { return clicks == 1 && !exit->isDown(); }));
  QTest::keyPress(box, Qt::Key_Alt);
  QTest::keyPress(box, Qt::Key_X, Qt::AltModifier);
  QTest::keyRelease(box, Qt::Key_Alt);  // Alt first this time
  QTest::keyRelease(box, Qt::Key_X);
  ASSERT_TRUE(QTest::qWaitFor([&] { return clicks == 2 && !exit->isDown(); }));
  EXPECT_TRUE(up.empty()) << up.size() << " key ups, the first " << up.front();
  QTest::keyClick(box, Qt::Key_A);
  EXPECT_EQ(up, std::vector<int>{65});
}

}  // namespace
