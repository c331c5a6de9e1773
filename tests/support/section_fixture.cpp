/*
 * Builds and drives the one main screen that the section tests share. buildMain() creates it and
 * has to run before anything else here, since the other steps that touch the window use `main`
 * without a null check. showMain() then loads the form before showing it, and gives it the
 * activation only after the show events have been handled.
 */
#include "support/section_fixture.h"

#include <gtest/gtest.h>

#include "platform/activation.h"
#include "shared/settings_store.h"

namespace testing_support {

Startfrm& MainScreenFixture::buildMain(bool fullScreen) {
  platform::ActivationTracker::instance().reset();
  if (!fullScreen) {
    EXPECT_TRUE(SettingsStore::writeText(settings::ScreenModeSetting, "Yes"));
  }
  // Both lambdas read the fixture's members at each call, so a test can change `screen` or
  // `dateFormat` later; the fixture must outlive the window.
  main = std::make_unique<Startfrm>([this] { return screen; }, [this] { return dateFormat; });
  main->setProgramEnd([] {});
  return *main;
}

Startfrm& MainScreenFixture::showMain() {
  main->Form_Load();
  main->show();
  settle();
  activate(main.get());
  return *main;
}

void MainScreenFixture::clickSection(shell::Section section) {
  switch (section) {
    case shell::Section::RecipeFile: main->mRF_Click(); break;
    case shell::Section::FoodGuide: main->mRFG_Click(); break;
    case shell::Section::MeasurementGuide: main->mRC_Click(); break;
    case shell::Section::MenuPlanner: main->mRMenu_Click(); break;
    case shell::Section::ShoppingList: main->mRS_Click(); break;
    case shell::Section::EmergencyStorage: main->mREmerg_Click(); break;
  }
}

void MainScreenFixture::activate(QWidget* w) {
  platform::ActivationTracker::instance().windowActivated(w);
  settle();
}

std::string MainScreenFixture::recordBytes(const char* file, int length, int record) const {
  const std::string all = folder.bytes(file);
  // Records count from 1: record 55 of length 20 starts at byte 54 * 20 = 1080. A record cut off
  // by the file's end comes back shorter.
  const size_t at = static_cast<size_t>(record - 1) * length;
  return at < all.size() ? all.substr(at, length) : std::string();
}

}  // namespace testing_support
