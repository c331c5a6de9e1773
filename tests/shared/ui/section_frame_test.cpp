#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

#include "platform/activation.h"
#include "shared/ui/section_frame.h"
#include "support/settle.h"

using shared_ui::MainScreen;
using shared_ui::SectionFrame;
using testing_support::settle;

namespace {
struct Screens {
  QWidget main;
  int mainActivations = 0;
  Screens() {
    platform::ActivationTracker::instance().reset();
    platform::ActivationTracker::instance().registerForm(&main, [this] { ++mainActivations; });
    MainScreen::install(&main);
  }
  ~Screens() { MainScreen::install(nullptr); }
};
}  // namespace

TEST(SectionFrame, TakesThePlaceHidesTheMainScreenAndGivesItBack) {
  Screens s;
  s.main.setGeometry(100, 80, 600, 450);
  s.main.show();
  settle();
  platform::ActivationTracker::instance().windowActivated(&s.main);
  ASSERT_EQ(s.mainActivations, 1);

  QWidget section;
  int sectionActivations = 0;
  SectionFrame frame(&section, [&] { ++sectionActivations; });
  frame.takeMainScreenPlace();
  EXPECT_EQ(section.pos(), s.main.pos());
  EXPECT_EQ(section.size(), s.main.size());

  section.show();
  settle();
  platform::ActivationTracker::instance().windowActivated(&section);
  frame.hideMainScreen();
  EXPECT_EQ(sectionActivations, 1);
  EXPECT_FALSE(s.main.isVisible());

  section.move(230, 170);
  section.hide();
  frame.giveMainScreenBack();
  settle();
  EXPECT_TRUE(s.main.isVisible());
  EXPECT_EQ(s.main.pos(), QPoint(230, 170));
  EXPECT_EQ(s.main.size(), QSize(600, 450));  // its own size, not the section's
  EXPECT_EQ(s.mainActivations, 2);
}

TEST(SectionFrame, AMaximisedMainScreenStaysMaximised) {
  Screens s;
  s.main.showMaximized();
  settle();
  const QRect before = s.main.geometry();
  QWidget section;
  SectionFrame frame(&section, [] {});
  frame.takeMainScreenPlace();
  section.show();
  settle();
  frame.hideMainScreen();
  section.move(40, 30);
  section.hide();
  frame.giveMainScreenBack();
  settle();
  EXPECT_TRUE(s.main.isMaximized());
  EXPECT_EQ(s.main.geometry(), before);
  EXPECT_TRUE(s.main.isVisible());
}

// While a section stands in for it, whatever the window system does to the
// hidden main screen changes nothing of where it stands for the program:
// the sections, dialogs and panels are placed from it as the user saw it.
TEST(SectionFrame, TheMainScreenStandsWhereTheUserLastSawIt) {
  struct Case {
    const char* what;
    std::function<void(QWidget&)> whileHidden;
  };
  const Case cases[] = {
      {"moved", [](QWidget& w) { w.move(5, 7); }},
      {"resized", [](QWidget& w) { w.resize(300, 200); }},
      {"given its restored place and size", [](QWidget& w) { w.setGeometry(676, 547, 480, 427); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Screens s;
    s.main.setGeometry(100, 80, 600, 450);
    s.main.show();
    settle();
    const QRect shown(s.main.x() * 15, s.main.y() * 15, 600 * 15, 450 * 15);
    EXPECT_EQ(MainScreen::shownGeometry(), shown);

    QWidget section;
    SectionFrame frame(&section, [] {});
    section.show();
    frame.hideMainScreen();
    c.whileHidden(s.main);
    settle();
    EXPECT_EQ(MainScreen::shownGeometry(), shown);
    // A section that loads now takes the place the user saw.
    QWidget next;
    SectionFrame nextFrame(&next, [] {});
    nextFrame.takeMainScreenPlace();
    EXPECT_EQ(QRect(next.pos(), next.size()), QRect(shown.x() / 15, shown.y() / 15, 600, 450));

    // Shown again, it is what the user sees now.
    section.hide();
    frame.giveMainScreenBack();
    settle();
    s.main.resize(640, 480);
    settle();
    EXPECT_EQ(MainScreen::shownGeometry().size(), QSize(640 * 15, 480 * 15));
  }
}
