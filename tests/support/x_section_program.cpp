/*
 * Drives the application's windows with real X input and judges the outcome by what Qt, the X
 * server and the window manager each report. Clicks are aimed through Qt's geometry, so
 * activeOnScreen also compares that geometry with the server's, and the steps that open or leave
 * windows poll it through waitFor, which keeps Qt's event loop turning. Where a modal window holds
 * the caller in a loop of its own, a timer firing inside that loop does the clicking. OnX::SetUp
 * has to succeed first, since input and queries go to the shared display.
 */
#include "support/x_section_program.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <sstream>

#include "platform/activation.h"
#include "platform/units.h"
#include "support/x_display.h"

namespace testing_support {

bool waitFor(const std::function<bool()>& holds, int timeoutMs, int steadyMs) {
  // A failed check sets the count back to zero and the next success restarts the steady clock, so
  // both conditions cover one unbroken run. With steadyMs 100 and checks 15 ms apart, three have
  // held after 30 ms but the wait goes on to about 105; with checks 80 ms apart, the third, at 160
  // ms, ends it.
  constexpr int kSteadyChecks = 3;
  QElapsedTimer total, steady;
  total.start();
  int checksHeld = 0;
  while (total.elapsed() < timeoutMs) {
    QTest::qWait(15);
    if (!holds()) {
      checksHeld = 0;
      continue;
    }
    if (checksHeld++ == 0) steady.start();
    if (checksHeld >= kSteadyChecks && steady.elapsed() >= steadyMs) return true;
  }
  return false;
}

QPoint centreOf(const QWidget* w) { return w->mapToGlobal(w->rect().center()); }

void click(const QWidget* w) {
  const QPoint p = centreOf(w);
  xClick(p.x(), p.y());
}

namespace {
// Qt has taken in the window manager's last move of `w`: a click aimed
// through Qt's geometry lands where it is aimed.
bool placedAsQtSays(const QWidget* w) {
  int x = 0, y = 0;
  return xOrigin(w->winId(), x, y) && w->mapToGlobal(QPoint(0, 0)) == QPoint(x, y);
}
}  // namespace

bool activeOnScreen(QWidget* w) {
  // The order matters: windowHandle() is null until the widget has a native window, and winId()
  // would create one, so Qt's own state is tested before the server is asked.
  return w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed() &&
         QApplication::activeWindow() == w && xViewable(w->winId()) && xActiveWindow() == w->winId() &&
         xFocusWindow() == w->winId() && placedAsQtSays(w);
}

std::string stateOf(const char* name, QWidget* w) {
  std::ostringstream s;
  s << name << ": visible " << w->isVisible() << ", exposed "
    << (w->windowHandle() && w->windowHandle()->isExposed()) << ", viewable on X "
    << xViewable(w->winId()) << ", Qt active " << (QApplication::activeWindow() == w)
    << ", WM active " << (xActiveWindow() == w->winId()) << ", X focus " << (xFocusWindow() == w->winId())
    << ", placed as Qt says " << placedAsQtSays(w) << "\n";
  return s.str();
}

void OnX::SetUp() {
  // Skipped only where the X programs are not installed; a display that is
  // there but would not start, or has gone, is a failure with its reason.
  XDisplay* x = xDisplay();
  // xDisplay() has to be called before this, as it makes the attempt that xToolsMissing() and
  // xSkipReason() report on.
  if (!x && xToolsMissing()) GTEST_SKIP() << "no real X display: " << xSkipReason();
  ASSERT_TRUE(x) << "the real X display could not be started: " << xSkipReason();
  std::string why;
  ASSERT_TRUE(x->check(why)) << why;
}

const char* nameOf(WayOut way) {
  switch (way) {
    case WayOut::ExitButton: return "Exit button";
    case WayOut::OptionsExit: return "Options > Exit";
    case WayOut::CloseBox: return "close box";
    case WayOut::Esc: return "Esc";
  }
  return "?";
}

::testing::AssertionResult takeWayOut(WayOut way, const QWidget* exitButton, QMenuBar* bar, QMenu* options,
                                      QAction* exitItem) {
  // Except on the menu path, success means only that the input was sent; the caller still has to
  // wait for the window to go.
  switch (way) {
    case WayOut::ExitButton: click(exitButton); break;
    case WayOut::OptionsExit: return chooseFromMenu(bar, options, exitItem);
    case WayOut::CloseBox: xKey("alt+F4"); break;
    case WayOut::Esc: xKey("Escape"); break;
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult chooseFromMenu(QMenuBar* bar, QMenu* menu, QAction* item) {
  const QPoint title = bar->mapToGlobal(bar->actionGeometry(menu->menuAction()).center());
  xClick(title.x(), title.y());
  // The item's position is read only once the menu is up and has stayed exposed for 50 ms. Testing
  // isVisible() first keeps windowHandle() from being used while it is still null.
  if (!waitFor([&] { return menu->isVisible() && menu->windowHandle()->isExposed(); }, 60000, 50))
    return ::testing::AssertionFailure() << "the menu \"" << menu->title().toStdString() << "\" never opened";
  const QPoint at = menu->mapToGlobal(menu->actionGeometry(item).center());
  xClick(at.x(), at.y());
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult openAndCloseModal(QWidget* back, const std::function<void()>& open,
                                             const std::function<const QWidget*(QWidget*)>& closer,
                                             QRect* placed) {
  bool closed = false;
  QTimer user;
  user.setInterval(20);
  QObject::connect(&user, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    const QWidget* close = modal ? closer(modal) : nullptr;
    if (closed || !close || !activeOnScreen(modal)) return;
    *placed = QRect(modal->pos(), modal->size());
    // Set before the click, so that later ticks, which may still find the modal window active,
    // neither click again nor overwrite *placed.
    closed = true;
    click(close);
  });
  user.start();
  // Posted, so that the modal window's own event loop runs inside this one.
  QTimer::singleShot(0, back, open);
  // The posted call to `open` runs from within this wait. If it blocks in the modal loop, the
  // condition is not looked at again until that loop has ended, and the timer alone makes progress
  // meanwhile.
  const bool backAgain =
      waitFor([&] { return closed && !QApplication::activeModalWidget() && activeOnScreen(back); });
  user.stop();
  if (!closed) return ::testing::AssertionFailure() << "the modal window never got the focus";
  if (!backAgain) return ::testing::AssertionFailure() << stateOf("window", back);
  return ::testing::AssertionSuccess();
}

QRect centredOnMainScreen(const QRect& main, double widthShare, double heightShare, int belowTwips) {
  using platform::pixelsToTwips;
  using platform::twipsToPixels;
  const int left = pixelsToTwips(main.x()), top = pixelsToTwips(main.y());
  const int width = pixelsToTwips(main.width()), height = pixelsToTwips(main.height());
  const int w = static_cast<int>(std::lround(widthShare * width));
  const int h = static_cast<int>(std::lround(heightShare * height));
  // All sums stay in twips and only the results become pixels. The halves are cut separately: for
  // a width of 100 and w of 51 the offset is 50 - 25 = 25, where (100 - 51) / 2 would give 24.
  return QRect(twipsToPixels(left + width / 2 - w / 2), twipsToPixels(top + height / 2 - h / 2 + belowTwips),
               twipsToPixels(w), twipsToPixels(h));
}

::testing::AssertionResult standsAt(const QRect& placed, const QRect& expected) {
  // Applies to each of the four values by itself: for an expected x of 100, 103 passes and 104
  // fails.
  constexpr int kSlack = 3;  // pixels of rounding between twips and pixels
  const auto near = [](int a, int b) { return std::abs(a - b) <= kSlack; };
  if (near(placed.x(), expected.x()) && near(placed.y(), expected.y()) &&
      near(placed.width(), expected.width()) && near(placed.height(), expected.height()))
    return ::testing::AssertionSuccess();
  const auto text = [](const QRect& r) {
    std::ostringstream out;
    out << r.width() << "x" << r.height() << " at (" << r.x() << ", " << r.y() << ")";
    return out.str();
  };
  return ::testing::AssertionFailure() << "stands " << text(placed) << ", expected " << text(expected);
}

ShownBoxes::ShownBoxes(ScriptedDesktop& script) : script_(script) { platform::setDesktop(this); }
// Puts back the script itself, not whatever desktop was installed before, so the script has to
// outlive this object.
ShownBoxes::~ShownBoxes() { platform::setDesktop(&script_); }

int ShownBoxes::msgBox(const QString& prompt, int buttons, const QString& title) {
  // The script decides before the box appears. The box then offers only the button for that
  // answer, whatever `buttons` asked for, and an answer other than Yes, No or Cancel is shown as
  // Ok.
  const int answer = script_.msgBox(prompt, buttons, title);
  const auto button = answer == platform::Yes      ? QMessageBox::Yes
                      : answer == platform::No     ? QMessageBox::No
                      : answer == platform::Cancel ? QMessageBox::Cancel
                                                   : QMessageBox::Ok;
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(title);
  box.setText(prompt);
  box.setStandardButtons(button);
  bool clicked = false;
  QTimer user;
  user.setInterval(20);
  QObject::connect(&user, &QTimer::timeout, [&] {
    if (clicked || !activeOnScreen(&box)) return;
    clicked = true;
    click(box.button(button));
  });
  user.start();
  // Blocks until the timer's click closes the box; its own result is ignored in favour of the
  // scripted answer.
  box.exec();
  return answer;
}

MainScreenProgram::MainScreenProgram(std::string windowName, int button)
    : windowName_(std::move(windowName)), button_(button) {
  platform::ActivationTracker::instance().reset();
  main = std::make_unique<Startfrm>(std::function<QSize()>{}, [] { return QStringLiteral("M/d/yy"); });
}

MainScreenProgram::~MainScreenProgram() {
  // Lets Qt handle events left over from the main screen's destruction while the folder and the
  // scripted desktop, destroyed after this body, still exist.
  main.reset();
  QTest::qWait(20);
}

void MainScreenProgram::showMainScreen(shell::Section section, std::function<void()> show) {
  main->setProgramEnd([] {});
  // The opener is in place before the form loads and shows, so it is there for the first click.
  main->setSectionOpener(section, std::move(show));
  main->Form_Load();
  main->show();
}

::testing::AssertionResult MainScreenProgram::open(QWidget* window, const std::function<QWidget*()>& panel) {
  if (!waitFor([&] { return activeOnScreen(main.get()) && main->isMaximized(); }))
    return ::testing::AssertionFailure() << "the main screen never came up\n" << stateOf("main", main.get());
  click(main->SSCommand1[button_]);
  // `panel` is called only once the section window is active and the main screen hidden.
  if (!waitFor([&] { return activeOnScreen(window) && !main->isVisible() && panel()->isVisible(); }))
    return ::testing::AssertionFailure() << "the " << windowName_ << " never came up\n"
                                         << stateOf("form", window) << stateOf("main", main.get());
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult MainScreenProgram::mainScreenBack(QWidget* window) {
  // The section window must be gone for Qt and for the server too, since Qt can count a window as
  // hidden before the server has unmapped it.
  if (waitFor([&] { return activeOnScreen(main.get()) && !window->isVisible() && !xViewable(window->winId()); }))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the main screen did not come back\n"
                                       << stateOf("main", main.get()) << stateOf("form", window);
}

}  // namespace testing_support
