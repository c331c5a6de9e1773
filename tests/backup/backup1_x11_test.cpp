// The backup window on a real X display with a window manager: shown modal
// as the callers show it, every way out ends the modal loop and resets the
// mode variables; Esc, which the window has no button for, leaves it open.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "backup/window/backup1.h"
#include "platform/activation.h"
#include "platform/controls/controls.h"
#include "platform/file_lists/dir_list.h"
#include "platform/file_lists/drive_list.h"
#include "shared/hinfo1.h"
#include "support/cookbook_builder.h"
#include "support/focus_mark.h"
#include "support/program_folder_fixture.h"
#include "support/scripted_desktop.h"
#include "support/x_display.h"
#include "support/x_section_program.h"

namespace {

using namespace testing_support;

enum class Way { ExitButton, OptionsExit, CloseBox };
const char* nameOf(Way way) {
  switch (way) {
    case Way::ExitButton: return "ExitButton";
    case Way::OptionsExit: return "OptionsExit";
    default: return "CloseBox";
  }
}
void PrintTo(Way way, std::ostream* out) { *out << nameOf(way); }

class Backup1OnX : public OnX, public ::testing::WithParamInterface<Way> {};

TEST_P(Backup1OnX, EveryWayOutEndsTheModalWindowAndResetsTheModes) {
  TempProgramFolder folder;
  ScriptedDesktop desktop;
  platform::ActivationTracker::instance().reset();
  HINFO1::BackupMode = 17;
  HINFO1::RestoreFlag = 99;
  bool escTried = false, left = false, returned = false, gaveUp = false;
  int step = 0;
  QElapsedTimer since, total;
  since.start();
  total.start();
  QTimer driver;
  driver.setInterval(30);
  QObject::connect(&driver, &QTimer::timeout, [&] {
    auto* w = qobject_cast<Backup1*>(QApplication::activeModalWidget());
    if (!w) return;
    // Never hang the suite: a window still open long after is closed by code.
    if (total.elapsed() > 30000 && !gaveUp) {
      gaveUp = true;
      w->done(QDialog::Rejected);
      return;
    }
    if (left) return;
    if (step == 0) {
      if (!activeOnScreen(w)) return;
      escTried = true;
      xKey("Escape");
      step = 1;
      return;
    }
    if (step == 1) {
      if (!activeOnScreen(w)) return;
      switch (GetParam()) {
        case Way::ExitButton:
          click(w->SSCommand1);
          left = true;
          break;
        case Way::OptionsExit: {
          const QRect title = w->MenuBar->actionGeometry(w->mO->menuAction());
          const QPoint at = w->MenuBar->mapToGlobal(title.center());
          xClick(at.x(), at.y());
          step = 2;
          since.restart();
          break;
        }
        case Way::CloseBox:
          xKey("alt+F4");
          left = true;
          break;
      }
      return;
    }
    // The menu is open: its Exit item.
    if (w->mO->isVisible() && w->mO->windowHandle() && w->mO->windowHandle()->isExposed()) {
      const QPoint item = w->mO->mapToGlobal(w->mO->actionGeometry(w->mOe).center());
      xClick(item.x(), item.y());
      left = true;
    } else if (since.elapsed() > 3000) {
      step = 1;  // the click on the title was lost: again
    }
  });
  driver.start();
  QTimer::singleShot(0, [&] {
    Backup1::showModal();
    returned = true;
  });
  ASSERT_TRUE(waitFor([&] { return returned; }, 60000)) << "the window never closed";
  driver.stop();
  EXPECT_TRUE(escTried);
  EXPECT_TRUE(left) << "closed by something else than the way out";
  EXPECT_FALSE(gaveUp) << "the way out did not close the window";
  EXPECT_EQ(HINFO1::BackupMode, 0);
  EXPECT_EQ(HINFO1::RestoreFlag, 0);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ways, Backup1OnX, ::testing::Values(Way::ExitButton, Way::OptionsExit, Way::CloseBox),
                         [](const ::testing::TestParamInfo<Way>& way) { return std::string(nameOf(way.param)); });

// A backup started by a real click on its button, then a restore from it:
// once each has run, the focus is on a control that shows, with its mark:
// the drive list, the window's first control, as the start button the user
// came from is left disabled.
using Backup1RunOnX = OnX;

TEST_F(Backup1RunOnX, AfterABackupAndARestoreTheFocusShowsOnTheFirstControl) {
  TempProgramFolder folder;
  ScriptedDesktop desktop;
  platform::ActivationTracker::instance().reset();
  ASSERT_TRUE(CookbookBuilder(1)
                  .recipe("Soups and sauces", "Bean Soup", 1, Recipe().line(1, "1", "cup", "beans"))
                  .write());
  QTemporaryDir stick;
  HINFO1::CurrentCookbook = 1;
  for (const bool restore : {false, true}) {
    SCOPED_TRACE(restore ? "restore" : "backup");
    HINFO1::BackupMode = restore ? 1 : 0;
    HINFO1::RestoreFlag = restore ? 99 : 0;
    Backup1 w;
    w.show();
    ASSERT_TRUE(waitFor([&] { return activeOnScreen(&w); })) << stateOf("backup", &w);
    w.Dir1->setPath(stick.path());
    ASSERT_TRUE(waitFor([&] { return w.SSCommand2->isEnabled(); }));
    desktop.answerMsgBox(platform::Yes, restore ? QStringLiteral("Delete all existing Recipe files")
                                                : QStringLiteral("Proceed?"));
    click(w.SSCommand2);
    const QString done =
        restore ? QStringLiteral("Restoration Completed") : QStringLiteral("Backup Complete");
    ASSERT_TRUE(waitFor([&] { return w.SSPanel2->caption() == done && !w.running(); }))
        << stateOf("backup", &w);
    EXPECT_FALSE(w.SSCommand2->isEnabled());
    EXPECT_TRUE(waitFor([&] { return QApplication::focusWidget() == w.Drive1; }))
        << stateOf("backup", &w);
    const FocusMark mark = focusMarkOf(w.Drive1);
    EXPECT_TRUE(mark.reads()) << mark.describe().toStdString();
    w.close();
  }
}

}  // namespace
