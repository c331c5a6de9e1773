// A window's outer size and place under the offscreen platform, whose
// window manager answers a change of state after it was asked, as a real
// one does: a geometry asked before the answer still holds after it, and
// one asked with nothing pending is given once and leaves later moves alone.
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/outer_size.h"

namespace {

// Events flow until `holds`, then a little longer to show that it stays.
bool holdsAfterEvents(const std::function<bool()>& holds) {
  if (!QTest::qWaitFor(holds, 10000)) return false;
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
  return holds();
}

std::string text(const QRect& r) {
  return std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" +
         std::to_string(r.x()) + "+" + std::to_string(r.y());
}

// A window shown normal at `normal` and framed.
std::unique_ptr<QWidget> shownWindow(QRect normal) {
  auto w = std::make_unique<QWidget>();
  w->setGeometry(normal);
  w->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  EXPECT_TRUE(QTest::qWaitFor([&] { return w->frameGeometry() != w->geometry(); }));
  return w;
}

const QRect kNormal(120, 90, 300, 200);
const QRect kAsked(40, 30, 400, 300);

struct StateCase {
  const char* name;
  Qt::WindowState laidOut;  // the state the window leaves for the normal one
};
const StateCase kStates[] = {{"maximised", Qt::WindowMaximized},
                             {"full screen", Qt::WindowFullScreen}};

// The window stands at the asked geometry, and a move by the user after
// that stands: the asked geometry does not come back.
void expectAskedThenMovedByUser(QWidget& w) {
  EXPECT_TRUE(holdsAfterEvents([&] { return w.frameGeometry() == kAsked; }))
      << "the window stands at " << text(w.frameGeometry());
  const QPoint byUser(70, 50);
  w.move(byUser);
  EXPECT_TRUE(holdsAfterEvents([&] { return w.frameGeometry().topLeft() == byUser; }))
      << "the window stands at " << text(w.frameGeometry());
}

// Leaving a maximised or full-screen state, the window manager lays the
// window out anew (it restores what it kept from before) and answers the
// state after the geometry was asked; the outer geometry asked stands then,
// with the frame of the normal state, and a move by the user afterwards
// stands too.
TEST(OuterSize, AskedBeforeTheWindowManagerAnswersALeftStateItHoldsOnceItHas) {
  for (const StateCase& c : kStates) {
    SCOPED_TRACE(c.name);
    auto w = shownWindow(kNormal);
    platform::setWindowState(w.get(), c.laidOut);
    ASSERT_TRUE(holdsAfterEvents([&] {
      return w->windowHandle()->windowStates() == c.laidOut && w->geometry() != kNormal;
    }));

    platform::setWindowState(w.get(), Qt::WindowNoState);
    platform::setOuterGeometry(w.get(), kAsked);
    // The window manager's own layout comes after the ask, before its answer.
    w->setGeometry(kNormal);
    expectAskedThenMovedByUser(*w);
  }
}

// The ordinary cases: asked before the first showing, the outer geometry
// holds once the window is framed; asked of a framed normal window, it
// holds at once; in neither does a later move by the user come back.
TEST(OuterSize, AskedWithNoAnswerPendingItIsGivenOnceAndLaterMovesStand) {
  for (const bool shownBefore : {false, true}) {
    SCOPED_TRACE(shownBefore ? "framed normal window" : "first showing");
    std::unique_ptr<QWidget> w;
    if (shownBefore) {
      w = shownWindow(kNormal);
      platform::setOuterGeometry(w.get(), kAsked);
      EXPECT_EQ(w->frameGeometry(), kAsked);
    } else {
      w = std::make_unique<QWidget>();
      platform::setOuterGeometry(w.get(), kAsked);
      w->show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    expectAskedThenMovedByUser(*w);
  }
}

// Asked before any frame is known, with no frame assumed, the face is the
// outer size itself: where no window manager frames the window, that is
// what it keeps.
TEST(OuterSize, WithNoFrameAssumedTheFaceIsTheOuterSizeAsked) {
  struct Case {
    const char* name;
    std::function<void(QWidget*)> ask;
  };
  const Case cases[] = {
      {"outer size", [](QWidget* w) { platform::setOuterSize(w, kAsked.size()); }},
      {"outer geometry", [](QWidget* w) { platform::setOuterGeometry(w, kAsked); }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget w;
    w.resize(kNormal.size());
    c.ask(&w);
    EXPECT_EQ(w.size(), kAsked.size());
  }
}

// A window that takes a state the window manager lays out is left to it:
// an outer geometry asked earlier does not come back at its answer.
TEST(OuterSize, AWindowMaximisedIsLeftToTheWindowManager) {
  auto w = shownWindow(kNormal);
  platform::setOuterGeometry(w.get(), kAsked);
  platform::setWindowState(w.get(), Qt::WindowMaximized);
  const QRect available = w->screen()->availableGeometry();
  EXPECT_TRUE(holdsAfterEvents([&] {
    return w->isMaximized() && w->frameGeometry().size() == available.size();
  })) << "the window stands at "
      << text(w->frameGeometry());
}

}  // namespace
