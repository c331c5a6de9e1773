#include <QColorDialog>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/activation.h"

using platform::ActivationTracker;

TEST(Activation, RunsOnlyWhenTheFocusComesFromAnotherForm) {
  auto& tracker = ActivationTracker::instance();
  tracker.reset();
  QWidget main, section, messageBox;
  int mainCount = 0, sectionCount = 0;
  tracker.registerForm(&main, [&] { ++mainCount; });
  tracker.registerForm(&section, [&] { ++sectionCount; });

  tracker.windowActivated(&main);  // first show
  EXPECT_EQ(mainCount, 1);
  tracker.windowActivated(&messageBox);  // a message box is no form
  tracker.windowActivated(&main);        // its closing gives the focus back
  EXPECT_EQ(mainCount, 1);
  tracker.windowActivated(&main);  // back from another application
  EXPECT_EQ(mainCount, 1);
  tracker.windowActivated(&section);
  EXPECT_EQ(sectionCount, 1);
  tracker.windowActivated(&main);  // the section closed
  EXPECT_EQ(mainCount, 2);
}

TEST(Activation, AClosedFormIsForgotten) {
  auto& tracker = ActivationTracker::instance();
  tracker.reset();
  QWidget main;
  int count = 0;
  tracker.registerForm(&main, [&] { ++count; });
  {
    QWidget dialog;
    tracker.registerForm(&dialog, [] {});
    tracker.windowActivated(&dialog);
  }
  tracker.windowActivated(&main);
  EXPECT_EQ(count, 1);
}

TEST(Activation, AFormShownWithoutTheFocusIsActivatedByItsShowing) {
  auto& tracker = ActivationTracker::instance();
  tracker.reset();
  QWidget form;
  int count = 0;
  tracker.registerForm(&form, [&] { ++count; });
  form.show();
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  // Whether the platform gave it the focus or not, it ran exactly once.
  EXPECT_EQ(count, 1);
  tracker.windowActivated(&form);
  EXPECT_EQ(count, 1);
}

// Any modal window of ours sends the focus away and back, registered or
// not; the desktop's boxes and common dialogs and modeless windows do not.
TEST(Activation, TheReturnFromAModalWindowOfOursRunsTheActivation) {
  auto& tracker = ActivationTracker::instance();
  struct Case {
    const char* what;
    std::function<std::unique_ptr<QWidget>()> make;
    bool activates;
  };
  const auto modal = [](std::unique_ptr<QWidget> w) {
    w->setWindowModality(Qt::ApplicationModal);
    return w;
  };
  const Case cases[] = {
      {"own dialog made modal", [] {
         auto d = std::make_unique<QDialog>();
         d->setModal(true);
         return std::unique_ptr<QWidget>(std::move(d));
       }, true},
      {"own window with window modality", [&] { return modal(std::make_unique<QWidget>()); }, true},
      {"own modeless dialog", [] { return std::unique_ptr<QWidget>(std::make_unique<QDialog>()); }, false},
      {"message box", [&] { return modal(std::make_unique<QMessageBox>()); }, false},
      {"input box", [&] { return modal(std::make_unique<QInputDialog>()); }, false},
      {"colour dialog", [&] { return modal(std::make_unique<QColorDialog>()); }, false},
      {"font dialog", [&] { return modal(std::make_unique<QFontDialog>()); }, false},
      {"folder chooser", [&] { return modal(std::make_unique<QFileDialog>()); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tracker.reset();
    QWidget form;
    int count = 0;
    tracker.registerForm(&form, [&] { ++count; });
    tracker.windowActivated(&form);
    ASSERT_EQ(count, 1);
    auto other = c.make();
    tracker.windowActivated(other.get());
    tracker.windowActivated(&form);  // still open: the focus came back from it
    EXPECT_EQ(count, c.activates ? 2 : 1);
    other.reset();
    tracker.windowActivated(&form);  // closed after the focus came back: nothing new
    EXPECT_EQ(count, c.activates ? 2 : 1);
  }
}
