#include <QCoreApplication>
#include <QWidget>

#include <gtest/gtest.h>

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
