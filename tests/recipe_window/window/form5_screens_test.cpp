// Pictures of the window to look at by eye: with TAV_FORM5_SHOTS naming a
// folder, the window is grabbed in both display modes, with the Cookbook
// Titles panel and with a custom panel colour.
#include <QPixmap>
#include <QWidget>

#include <cstdlib>

#include <gtest/gtest.h>

#include "form5_fixture.h"
#include "shared/settings_store.h"

namespace {
void grab(QWidget& w, const char* name) {
  const QString folder = QString::fromLocal8Bit(std::getenv("TAV_FORM5_SHOTS"));
  EXPECT_TRUE(w.grab().save(folder + QLatin1Char('/') + QLatin1String(name)));
}
}  // namespace

TEST(Form5Screens, GrabsTheWindow) {
  if (!std::getenv("TAV_FORM5_SHOTS")) GTEST_SKIP() << "TAV_FORM5_SHOTS not set";
  {
    Form5Fixture fx;
    ASSERT_TRUE(SettingsStore::writeText(settings::CookbookTitle(1), "Family Favourites"));
    auto& f = fx.open();
    grab(f, "form5_smaller.png");
    f.mOCBTle_Click();
    settle();
    grab(f, "form5_titles.png");
  }
  {
    Form5Fixture fx;
    fx.screen = QSize(1440, 900);
    ASSERT_TRUE(SettingsStore::writeText(settings::RecipePanelColorSetting, "12648384"));
    auto& f = fx.open(true);
    f.showMaximized();
    settle();
    f.Form_Activate();
    settle();
    grab(f, "form5_full_colour.png");
  }
}
