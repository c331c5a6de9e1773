// Test main for the tests on a real window system: the program starts its
// own X server with a window manager (see x_display.h) and an application
// on it, or a bare server where the test program is built with
// TAV_X_WITHOUT_WINDOW_MANAGER; pinned locale and time zone as for the other window tests. Without
// the X programs every test skips, saying why; with them, a display that
// cannot be started fails every test with the reason.
#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>

#include "shared/ui/program_font.h"
#include "shared/ui/program_style.h"
#include "support/x_display.h"

namespace testing_support {
namespace {
XDisplay* running = nullptr;
bool toolsMissing = false;
std::string& reason() {
  static std::string r = "no X display was started";
  return r;
}
}  // namespace

XDisplay* xDisplay() { return running; }
const std::string& xSkipReason() { return reason(); }
bool xToolsMissing() { return toolsMissing; }

}  // namespace testing_support

int main(int argc, char** argv) {
  setenv("TZ", "UTC", 1);
  tzset();
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests needs no display.
  if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();

#ifdef TAV_X_WITHOUT_WINDOW_MANAGER
  testing_support::XDisplay display(false);
#else
  testing_support::XDisplay display;
#endif
  std::unique_ptr<QApplication> app;
  if (display.start(testing_support::reason())) {
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("DISPLAY", display.name().c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    app = std::make_unique<QApplication>(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    shared_ui::useProgramStyle();
    shared_ui::useProgramFont();
    testing_support::running = &display;
  } else {
    testing_support::toolsMissing = display.toolsMissing();
  }
  const int result = RUN_ALL_TESTS();
  testing_support::running = nullptr;
  app.reset();
  display.stop();
  return result;
}
