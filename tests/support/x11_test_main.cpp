// Test main for the tests on a real window system: the program starts its
// own X server with a window manager (see x_display.h) and an application
// on it, or a bare server where the test program is built with
// TAV_X_WITHOUT_WINDOW_MANAGER; pinned locale and time zone as for the other window tests. Without
// the X programs every test skips, saying why; with them, a display that
// cannot be started fails every test with the reason. Built with
// TAV_X_WITH_ACCESSIBILITY_BUS, it also starts private session and
// accessibility buses before the application, whose AT-SPI bridge it
// switches on (see accessibility_bus.h).
#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>

#include "shared/ui/program_font.h"
#include "shared/ui/program_style.h"
#include "support/x_display.h"
#ifdef TAV_X_WITH_ACCESSIBILITY_BUS
#include "support/accessibility_bus.h"
#endif

namespace testing_support {
namespace {
XDisplay* running = nullptr;
bool toolsMissing = false;
std::string& reason() {
  static std::string r = "no X display was started";
  return r;
}
#ifdef TAV_X_WITH_ACCESSIBILITY_BUS
AccessibilityBus* runningBus = nullptr;
bool busToolsMissing = false;
std::string& busReason() {
  static std::string r = "no accessibility bus was started";
  return r;
}
#endif
}  // namespace

XDisplay* xDisplay() { return running; }
const std::string& xSkipReason() { return reason(); }
bool xToolsMissing() { return toolsMissing; }
#ifdef TAV_X_WITH_ACCESSIBILITY_BUS
AccessibilityBus* accessibilityBus() { return runningBus; }
const std::string& accessibilityBusSkipReason() { return busReason(); }
bool accessibilityBusToolsMissing() { return busToolsMissing; }
#endif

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
#ifdef TAV_X_WITH_ACCESSIBILITY_BUS
  testing_support::AccessibilityBus bus;
#endif
  if (display.start(testing_support::reason())) {
#ifdef TAV_X_WITH_ACCESSIBILITY_BUS
    // Before the application: Qt's bridge looks for the bus when it starts.
    if (bus.start(display.name(), testing_support::busReason())) {
      for (const std::string& e : bus.applicationEnvironment())
        setenv(e.substr(0, e.find('=')).c_str(), e.substr(e.find('=') + 1).c_str(), 1);
      unsetenv("AT_SPI_BUS_ADDRESS");
      testing_support::runningBus = &bus;
    } else {
      testing_support::busToolsMissing = bus.toolsMissing();
    }
#endif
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
#ifdef TAV_X_WITH_ACCESSIBILITY_BUS
  testing_support::runningBus = nullptr;
  bus.stop();
#endif
  display.stop();
  return result;
}
