// A small window stands in for a section and uses the shared section frame
// the way every section window does.
#include <QCloseEvent>
#include <QFrame>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/activation.h"
#include "shared/hinfo1.h"
#include "shared/settings_store.h"
#include "shared/ui/section_frame.h"
#include "shared/ui/section_opener.h"
#include "shell_fixture.h"

namespace {
// A section reduced to its dealings with the main screen: it takes that screen's place on load and
// gives it back on close. Form_Load runs before show, so the window appears already in place.
class StandInSection : public QWidget {
 public:
  StandInSection() : frame_(this, [this] { ++activations; }) {}
  void Form_Load() { frame_.takeMainScreenPlace(); }
  int activations = 0;
  shared_ui::SectionFrame& frame() { return frame_; }

 protected:
  // Hiding comes before the main screen is given back, so the two windows do not stand on the
  // screen together.
  void closeEvent(QCloseEvent* e) override {
    e->accept();
    hide();
    frame_.giveMainScreenBack();  // Form_Unload
  }

 private:
  shared_ui::SectionFrame frame_;
};

// Counts how often a section window is built and opened.
class CountedSection : public StandInSection {
 public:
  CountedSection() { ++built; }
  void Show() {
    ++shown;
    Form_Load();
    show();
  }
  // Static, so it counts windows over the whole process and a test must set it to zero first;
  // shown belongs to one window.
  static inline int built = 0;
  int shown = 0;
};
}  // namespace

TEST(SectionOpening, TheMainScreenHidesAndComesBackWhereTheSectionWas) {
  ShellFixture fx;
  ASSERT_TRUE(SettingsStore::writeText(settings::ScreenModeSetting, "Yes"));
  auto& f = fx.start();
  StandInSection section;
  f.setSectionOpener(shell::Section::EmergencyStorage, [&] {
    EXPECT_EQ(HINFO1::StorageKind, 1);
    section.Form_Load();
    section.show();
  });
  // Set to 1 beforehand so that the 0 expected after the section closes proves a reset.
  HINFO1::SharedMode = int32_t{1};
  f.SSCommand1[8]->click();
  settle();
  platform::ActivationTracker::instance().windowActivated(&section);
  section.frame().hideMainScreen();  // Form_GotFocus
  EXPECT_EQ(section.pos(), f.pos());
  EXPECT_EQ(section.size(), f.size());
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(section.activations, 1);

  // A place other than the opening one, so that the main screen is seen to follow the section.
  section.move(f.x() + 45, f.y() + 30);
  const QPoint sectionPlace = section.pos();
  section.close();
  settle();
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(f.pos(), sectionPlace);
  EXPECT_EQ(HINFO1::ScreenMode, 9);
  EXPECT_EQ(HINFO1::StorageKind, 0);
  EXPECT_EQ(HINFO1::SharedMode, Variant{int32_t{0}});
  EXPECT_TRUE(f.Panel3D7->isVisible());
}

TEST(SectionOpening, AMaximisedMainScreenStaysInFullScreenDisplay) {
  ShellFixture fx;
  auto& f = fx.start();
  StandInSection section;
  f.setSectionOpener(shell::Section::FoodGuide, [&] {
    section.Form_Load();
    section.show();
  });
  f.SSCommand1[1]->click();
  settle();
  section.frame().hideMainScreen();
  // Moving the section must not pull the maximised main screen along: the mode stays 0 and no mode
  // is stored.
  section.move(section.x() + 20, section.y() + 20);
  section.close();
  settle();
  EXPECT_TRUE(f.isVisible());
  EXPECT_TRUE(f.isMaximized());
  EXPECT_EQ(HINFO1::ScreenMode, 0);
  EXPECT_EQ(SettingsStore::readText(settings::ScreenModeSetting), "");
}

TEST(SectionOpening, ASectionWindowIsBuiltOnItsFirstOpeningOnly) {
  ShellFixture fx;
  CountedSection::built = 0;
  // Declared outside the block so that the opener outlives the main screen that calls it.
  shared_ui::SectionOpener<CountedSection> recipeFile;
  {
    TestStartfrm main([&] { return fx.screen; }, [&] { return fx.dateFormat; });
    // The opener is set before Form_Load here; ShellFixture::start leaves no room for that, as it
    // builds and loads in one step.
    main.setSectionOpener(shell::Section::RecipeFile, recipeFile.opener());
    main.Form_Load();
    main.show();
    settle();
    platform::ActivationTracker::instance().windowActivated(&main);
    settle();
    EXPECT_TRUE(main.Panel3D7->isVisible());
    EXPECT_EQ(CountedSection::built, 0);
    EXPECT_FALSE(recipeFile.built());

    main.SSCommand1[0]->click();
    settle();
    ASSERT_EQ(CountedSection::built, 1);
    CountedSection* first = &recipeFile.window();
    EXPECT_TRUE(first->isVisible());
    first->close();
    settle();
    EXPECT_TRUE(main.isVisible());

    // The menu item reaches the same opener as the button, so the window is reused: built stays 1
    // while shown rises to 2.
    main.mRF->trigger();
    settle();
    EXPECT_EQ(CountedSection::built, 1);
    EXPECT_EQ(&recipeFile.window(), first);
    EXPECT_EQ(first->shown, 2);
    EXPECT_TRUE(first->isVisible());
    first->close();
    settle();
  }
}
