// The windows' outer size on a real X display with a window manager: in the
// smaller display the main screen's frame, title bar included, is the
// display's 800 x 600 pixels, and each section window, which takes the main
// screen's place, lies whole on such a screen with its status bar; in the
// full display both are maximised, whole on the screen. The frame is read
// from the server and the window manager, not from Qt.
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "emergency_storage/window/form24_fixture.h"
#include "food_guides/window/convform.h"
#include "food_guides/window/foodg.h"
#include "menu_planner/window/zcalandar_fixture.h"
#include "recipe_window/window/form5_fixture.h"
#include "shopping_list/window/shoplist_fixture.h"
#include "support/section_fixture.h"
#include "support/x_display.h"
#include "support/x_section_program.h"

namespace {

using testing_support::waitFor;
using testing_support::xDisplay;

// A number after `label` in an X tool's output; -1 when it is not there.
int numberAfter(const std::string& text, const std::string& label) {
  const size_t at = text.find(label);
  if (at == std::string::npos) return -1;
  std::istringstream in(text.substr(at + label.size()));
  int n = -1;
  in >> n;
  return n;
}

// The window's outer rectangle on the screen, frame and title bar included:
// its face as the server places it, widened by the frame the window manager
// says it draws. Empty until the window manager has framed the window.
QRect outerOnScreen(const QWidget* w) {
  const std::string id = std::to_string(w->winId());
  const std::string extents = xDisplay()->run({"xprop", "-id", id, "_NET_FRAME_EXTENTS"});
  const size_t eq = extents.find("= ");
  if (eq == std::string::npos) return {};
  QStringList sides =
      QString::fromStdString(extents.substr(eq + 2)).simplified().split(QLatin1Char(','));
  if (sides.size() != 4) return {};
  const int left = sides[0].trimmed().toInt(), right = sides[1].trimmed().toInt();
  const int top = sides[2].trimmed().toInt(), bottom = sides[3].trimmed().toInt();
  const std::string info = xDisplay()->run({"xwininfo", "-id", id});
  const int x = numberAfter(info, "Absolute upper-left X:"),
            y = numberAfter(info, "Absolute upper-left Y:");
  const int width = numberAfter(info, "Width:"), height = numberAfter(info, "Height:");
  if (width <= 0 || height <= 0) return {};
  return QRect(x - left, y - top, width + left + right, height + top + bottom);
}

std::string text(const QRect& r) {
  std::ostringstream out;
  out << r.width() << "x" << r.height() << "+" << r.x() << "+" << r.y();
  return out.str();
}

struct Screen {
  const char* name;
  QSize size;       // the screen the program is told of
  bool fullScreen;  // the display mode
  QRect outer;      // in the smaller display, where the window stands on it, frame included
};
const Screen kScreens[] = {
    {"smaller, 800x600", QSize(800, 600), false, QRect(0, 0, 800, 600)},
    {"smaller, 1024x768", QSize(1024, 768), false, QRect(112, 84, 800, 600)},
    {"full",
     QSize(testing_support::XDisplay::kWidth, testing_support::XDisplay::kHeight),
     true,
     {}}};

// The window stands as the display mode puts it: in the smaller display at
// its outer size and place, in the full display whole on the screen (the
// main screen maximised, a section at the main screen's outer size).
bool standsAsTheModePutsIt(const QWidget* w, const Screen& screen, QRect& seen) {
  seen = outerOnScreen(w);
  if (!screen.fullScreen) return seen == screen.outer;
  return !seen.isEmpty() && QRect(QPoint(0, 0), screen.size).contains(seen);
}

// The window manager takes the maximised main screen out of its maximised
// state, as its title bar's restore button does.
void restoreByTitleBar(QWidget* main) {
  ASSERT_TRUE(waitFor([&] { return main->isMaximized() && !outerOnScreen(main).isEmpty(); }));
  ASSERT_TRUE(xDisplay()->askWindowState(main->winId(), false, "_NET_WM_STATE_MAXIMIZED_VERT",
                                         "_NET_WM_STATE_MAXIMIZED_HORZ"));
}

// How the main screen came to its display mode.
enum class Reached { AtStart, RestoredByTitleBar };

// Opens the fixture's section from the main screen once the main screen
// stands framed, as a user's click comes after it showed; then both windows
// stand as the display mode puts them, and the section's status bar lies on
// the screen with it. Restored by the title bar, the main screen starts in
// the full display and comes to the smaller one.
template <class Fixture>
void expectWholeOnScreen(Fixture& fx, const Screen& screen, Reached reached = Reached::AtStart) {
  const bool restored = reached == Reached::RestoredByTitleBar;
  fx.screen = screen.size;
  fx.buildMain(screen.fullScreen || restored);
  fx.form = std::make_unique<typename Fixture::Window>();
  if (fx.onPopup) fx.form->onPopup = fx.onPopup;
  fx.main->setSectionOpener(fx.section, [&fx] { fx.form->Show(); });
  fx.showMain();
  if (restored) restoreByTitleBar(fx.main.get());
  QRect seen;
  EXPECT_TRUE(waitFor([&] {
    return (!screen.fullScreen || fx.main->isMaximized()) &&
           standsAsTheModePutsIt(fx.main.get(), screen, seen);
  })) << "the main screen stands at "
      << text(seen);
  fx.openAgain();
  QWidget* section = fx.form.get();
  EXPECT_TRUE(waitFor([&] {
    return section->isVisible() && standsAsTheModePutsIt(section, screen, seen);
  })) << "the section window stands at "
      << text(seen);
  const QWidget* status = fx.form->StatusBar1;
  ASSERT_TRUE(status);
  EXPECT_TRUE(status->isVisible());
  const QRect bar(status->mapToGlobal(QPoint(0, 0)), status->size());
  EXPECT_TRUE(QRect(QPoint(0, 0), screen.size).contains(bar))
      << "the status bar stands at " << text(bar);
}

using WindowsFitTheScreenOnX = testing_support::OnX;

// Every section, on `screen` reached as `reached` says.
void expectEverySectionWholeOnScreen(const Screen& screen, Reached reached) {
  {
    SCOPED_TRACE("Recipe File");
    Form5Fixture fx;
    expectWholeOnScreen(fx, screen, reached);
  }
  {
    SCOPED_TRACE("Food Guide");
    testing_support::SectionFixture<Foodg> fx(shell::Section::FoodGuide);
    expectWholeOnScreen(fx, screen, reached);
  }
  {
    SCOPED_TRACE("Measurement Guide");
    testing_support::SectionFixture<Convform> fx(shell::Section::MeasurementGuide);
    expectWholeOnScreen(fx, screen, reached);
  }
  {
    SCOPED_TRACE("Shopping List Maker");
    ShoplistFixture fx;
    expectWholeOnScreen(fx, screen, reached);
  }
  {
    SCOPED_TRACE("Menu Planner");
    ZcalandarFixture fx;
    expectWholeOnScreen(fx, screen, reached);
  }
  {
    SCOPED_TRACE("Emergency Storage");
    Form24Fixture fx;
    expectWholeOnScreen(fx, screen, reached);
  }
}

TEST_F(WindowsFitTheScreenOnX, EveryWindowLiesWholeOnTheScreenWithItsStatusBar) {
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    expectEverySectionWholeOnScreen(screen, Reached::AtStart);
  }
}

// Restored from maximised by the title bar's button, the main screen takes
// the smaller display, at its outer size, and every section with it.
TEST_F(WindowsFitTheScreenOnX, TheTitleBarsRestoreGivesTheSmallerDisplaysOuterSize) {
  for (const Screen& screen : kScreens) {
    if (screen.fullScreen) continue;
    SCOPED_TRACE(screen.name);
    expectEverySectionWholeOnScreen(screen, Reached::RestoredByTitleBar);
  }
}

// Chosen from the Options menu while the window is maximised, the smaller
// display gives the window the smaller display's outer size, with the frame
// of a window that is not maximised.
TEST_F(WindowsFitTheScreenOnX, SwitchingToTheSmallerDisplayGivesItsOuterSize) {
  testing_support::MainScreenFixture fx;
  fx.screen = QSize(800, 600);
  Startfrm& main = fx.startMain(true);
  ASSERT_TRUE(waitFor([&] { return main.isMaximized() && !outerOnScreen(&main).isEmpty(); }));
  main.mOPS_Click();
  QRect seen;
  EXPECT_TRUE(waitFor([&] {
    return !main.isMaximized() && (seen = outerOnScreen(&main)) == QRect(0, 0, 800, 600);
  })) << "the main screen stands at "
      << text(seen);
}

}  // namespace
