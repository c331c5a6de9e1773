// Test main for window tests: an offscreen application, pinned locale and
// time zone, so no test depends on the machine's display or settings; the
// windows are drawn in the program's own face, as the program draws them.
#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "shared/ui/program_font.h"
#include "shared/ui/program_style.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("TZ", "UTC", 1);
  tzset();
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  shared_ui::useProgramStyle();
  shared_ui::useProgramFont();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
