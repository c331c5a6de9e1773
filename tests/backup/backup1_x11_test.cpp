// The backup window on a real X display with a window manager: shown modal
// as the callers show it, every way out ends the modal loop and resets the
// mode variables; Esc, which the window has no button for, leaves it open.
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

#include "backup/window/backup1.h"
#include "platform/activation.h"
#include "shared/hinfo1.h"
#include "support/program_folder_fixture.h"
#include "support/scripted_desktop.h"
#include "support/x_display.h"

namespace {

using namespace testing_support;

bool waitFor(const std::function<bool()>& holds, int timeoutMs = 20000) {
  QElapsedTimer total;
  total.start();
  while (total.elapsed() < timeoutMs) {
    if (holds()) return true;
    QTest::qWait(15);
  }
  return holds();
}

bool activeOnScreen(QWidget* w) {
  return w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed() &&
         QApplication::activeWindow() == w && xViewable(w->winId()) && xActiveWindow() == w->winId();
}

void click(const QWidget* w) {
  const QPoint p = w->mapToGlobal(w->rect().center());
  xClick(p.x(), p.y());
}

enum class Way { ExitButton, OptionsExit, CloseBox };

class Backup1OnX : public ::testing::TestWithParam<Way> {
 protected:
  void SetUp() override {
    if (!xDisplay()) GTEST_SKIP() << "no real X display: " << xSkipReason();
  }
};

TEST_P(Backup1OnX, EveryWayOutEndsTheModalWindowAndResetsTheModes) {
  TempProgramFolder folder;
  ScriptedDesktop desktop;
  platform::ActivationTracker::instance().reset();
  HINFO1::BackupMode = 17;
  HINFO1::RestoreFlag = 99;
  bool escTried = false, left = false, returned = false;
  QTimer driver;
  driver.setInterval(30);
  QObject::connect(&driver, &QTimer::timeout, [&] {
    auto* w = qobject_cast<Backup1*>(QApplication::activeModalWidget());
    if (left || !w || !activeOnScreen(w)) return;
    if (!escTried) {
      escTried = true;
      xKey("Escape");
      return;
    }
    left = true;
    switch (GetParam()) {
      case Way::ExitButton: click(w->SSCommand1); break;
      case Way::OptionsExit: {
        const QRect title = w->MenuBar->actionGeometry(w->mO->menuAction());
        const QPoint at = w->MenuBar->mapToGlobal(title.center());
        xClick(at.x(), at.y());
        QTimer::singleShot(400, w, [w] {
          const QPoint item = w->mO->mapToGlobal(w->mO->actionGeometry(w->mOe).center());
          xClick(item.x(), item.y());
        });
        break;
      }
      case Way::CloseBox: xKey("alt+F4"); break;
    }
  });
  driver.start();
  QTimer::singleShot(0, [&] {
    Backup1::showModal();
    returned = true;
  });
  ASSERT_TRUE(waitFor([&] { return returned; }, 40000)) << "the window never closed";
  driver.stop();
  EXPECT_TRUE(escTried);
  EXPECT_TRUE(left) << "closed by something else than the way out";
  EXPECT_EQ(HINFO1::BackupMode, 0);
  EXPECT_EQ(HINFO1::RestoreFlag, 0);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ways, Backup1OnX, ::testing::Values(Way::ExitButton, Way::OptionsExit, Way::CloseBox),
                         [](const ::testing::TestParamInfo<Way>& way) {
                           switch (way.param) {
                             case Way::ExitButton: return std::string("ExitButton");
                             case Way::OptionsExit: return std::string("OptionsExit");
                             default: return std::string("CloseBox");
                           }
                         });

}  // namespace
