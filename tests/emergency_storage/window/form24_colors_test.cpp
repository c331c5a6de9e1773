// The storage window's own colours: the panel, the grid text and the grid
// background with its selector, loaded from and saved to GColor1.Fil 70-72.
#include <QFile>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <QApplication>
#include <string>

#include "form24_fixture.h"
#include "platform/controls/controls.h"
#include "platform/desktop.h"
#include "shared/hinfo1.h"
#include "shared/print_panel/print_preview_panel.h"
#include "shared/sections/background_selector.h"
#include "shared/sections/section_toolbars.h"
#include "shared/settings_store.h"
#include "shared/window_colors.h"
#include "support/beside_panel.h"
#include "support/drawn_text.h"
#include "support/keyboard_reach.h"

using platform::No;
using platform::OK;
using platform::Yes;
namespace wc = window_colors;

namespace {

void writeColors(const char* panel, const char* grid, const char* text) {
  ASSERT_TRUE(SettingsStore::writeText(settings::StoragePanelColorSetting, panel));
  ASSERT_TRUE(SettingsStore::writeText(settings::StorageGridBackgroundSetting, grid));
  ASSERT_TRUE(SettingsStore::writeText(settings::StorageGridTextColorSetting, text));
}

void copyPictures(Form24Fixture& fx) {
  for (int n : {3, 7}) {
    QFile f(QStringLiteral(TAV_ASSETS_DIR "/WP%1.jpg").arg(n));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    fx.folder.write("WP" + std::to_string(n) + ".jpg", f.readAll().toStdString());
  }
}

}  // namespace

TEST(Form24Colors, LoadTable) {
  const int32_t window = wc::kSystemWindow, face = wc::kSystemButtonFace, kWhite = 16777215;
  const struct {
    const char *panel, *grid, *text;
    int32_t panelColor;
    bool picture;
    int32_t gridColor;
    const char* gridValue;
    int32_t textColor;
  } cases[] = {
      {"", "", "", wc::kDarkCyan, false, window, "-2147483643", 0},
      {"Default", "Default", "255", face, false, window, "-2147483643", 255},
      {" Default ", "-2147483643", "garbage", face, false, window, "-2147483643", 0},
      {"32768", "16711680", "65280", 32768, false, 16711680, "16711680", 65280},
      // A picture name leaves the grid's own colour under it.
      {"garbage", "WP7", "", wc::kDarkCyan, true, kWhite, "WP7", 0},
      {"", "WP99", "", wc::kDarkCyan, false, kWhite, "WP99", 0},
      {"-5", "-7", "-9", wc::kDarkCyan, false, window, "-2147483643", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.panel) + " / " + c.grid + " / " + c.text);
    Form24Fixture fx;
    copyPictures(fx);
    writeColors(c.panel, c.grid, c.text);
    TestForm24& f = fx.open();
    EXPECT_EQ(sections::backColor(f.Panel3D1), c.panelColor);
    EXPECT_EQ(f.Grid1->hasPicture(), c.picture);
    EXPECT_EQ(f.Grid2->hasPicture(), c.picture);
    EXPECT_EQ(f.Grid1->backColor(), c.gridColor);
    EXPECT_EQ(f.colors.GridBackgroundValue, c.gridValue);
    EXPECT_EQ(f.Grid1->foreColor(), c.textColor);
    EXPECT_EQ(sections::backColor(f.Panel3D4), face);
  }
}

TEST(Form24Colors, TextColourSavedAtExitWithAllThreeRecords) {
  Form24Fixture fx;
  writeColors("Default", "", "");
  TestForm24& f = fx.open();
  // The grid's own background colour is refused for its text.
  fx.desktop.answerColor(sections::shownColor(f.Grid1->backColor())).answerMsgBox(OK);
  f.mOGF->trigger();
  EXPECT_EQ(f.Grid1->foreColor(), 0);
  EXPECT_EQ(f.StorageColorsChanged, 0);

  fx.desktop.answerColor(255);
  f.mOGF->trigger();
  EXPECT_EQ(f.Grid1->foreColor(), 255);
  EXPECT_EQ(std::get<int32_t>(HINFO1::PrintFontColor), 255);
  EXPECT_EQ(f.StatusBar1->panelText(1), f.windowTitle());
  fx.desktop.answerMsgBox(Yes, QStringLiteral("Save changes made to Panel and or Text Color?"));
  fx.click(f.Command2);
  EXPECT_EQ(SettingsStore::readText(settings::StoragePanelColorSetting), "-2147483633");
  EXPECT_EQ(SettingsStore::readText(settings::StorageGridBackgroundSetting), "-2147483643");
  EXPECT_EQ(SettingsStore::readText(settings::StorageGridTextColorSetting), "255");
}

TEST(Form24Colors, ExitNoLeavesTheSettingsFile) {
  Form24Fixture fx;
  writeColors("32768", "255", "0");
  const std::string before = fx.folder.bytes("GColor1.Fil");
  TestForm24& f = fx.open();
  fx.desktop.answerMsgBox(Yes, QStringLiteral("Select New Color")).answerColor(16711680);
  f.mOCol->trigger();
  EXPECT_EQ(sections::backColor(f.Panel3D1), 16711680);
  fx.desktop.answerMsgBox(No, QStringLiteral("Save changes made to Panel and or Text Color?"));
  fx.click(f.Command2);
  EXPECT_EQ(fx.folder.bytes("GColor1.Fil"), before);
}

// The date calendar stands on the storage panel: its "Today:" line, its
// days (weekends and other months' included), its day names and its month
// caption read on the panel's colours as the window loads them and as the
// user picks another.
TEST(Form24Colors, EveryTextOfTheCalendarReadsOnThePanel) {
  Form24Fixture fx;
  writeColors("", "", "");
  TestForm24& f = fx.open();
  fx.desktop.answerMsgBox(Yes, QStringLiteral("Replace Item Titles with Default Titles?"));
  fx.click(f.Command4);  // the calendar is for an item's date
  const auto* today = f.MonthView1->findChild<QLabel*>(QStringLiteral("Today"));
  ASSERT_NE(today, nullptr);
  const struct {
    const char* name;
    int32_t picked;  // -1: the panel as loaded
  } cases[] = {{"dark cyan, as loaded", -1}, {"blue", 16711680}, {"yellow", 65535}, {"black", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.picked >= 0) {
      fx.desktop.answerMsgBox(Yes, QStringLiteral("Select New Color")).answerColor(c.picked);
      f.mOCol->trigger();
      ASSERT_EQ(sections::backColor(f.Panel3D1), c.picked);
    }
    fx.clickCell(2, 5);
    ASSERT_TRUE(today->isVisible());
    const testing_support::DrawnText drawn = testing_support::drawnText(today);
    EXPECT_GT(drawn.textPixels, 0);
    EXPECT_GE(drawn.ratio, 4.5) << "text " << drawn.text.name().toStdString() << " on "
                                << drawn.back.name().toStdString();
    const QStringList unreadable = testing_support::unreadableCalendarTexts(f.MonthView1->pane(0));
    EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(QStringLiteral("; ")).toStdString();
  }
}

TEST(Form24Colors, BackgroundSelector) {
  Form24Fixture fx;
  copyPictures(fx);
  writeColors("", "WP7", "");
  TestForm24& f = fx.open();
  ASSERT_TRUE(f.Grid1->hasPicture());
  f.mOGB->trigger();
  ASSERT_TRUE(f.SSPanel4->isVisible());
  EXPECT_EQ(f.StatusBar1->panelText(1), QStringLiteral("Grid Background Selector"));
  EXPECT_TRUE(f.SSPanel4->frame()->isVisible());
  EXPECT_TRUE(f.SSPanel4->frame()->geometry().contains(f.SSPanel4->thumbnails()[6]->geometry()));
  EXPECT_FALSE(f.Command16[2]->isEnabled());

  // A colour replaces the picture.
  fx.desktop.answerColor(255);
  f.Command16_Click(0);
  EXPECT_FALSE(f.SSPanel4->isVisible());
  EXPECT_FALSE(f.Grid1->hasPicture());
  EXPECT_EQ(f.Grid1->backColor(), 255);
  EXPECT_EQ(f.colors.GridBackgroundValue, "255");
  EXPECT_EQ(f.StorageColorsChanged, 1);

  // A pick is a preview; Cancel shows the choice that will be saved.
  f.mOGB->trigger();
  EXPECT_FALSE(f.SSPanel4->frame()->isVisible());
  f.Image3_Click(2);
  EXPECT_TRUE(f.Grid1->hasPicture());
  EXPECT_TRUE(f.Command16[2]->isEnabled());
  QTest::keyClick(f.Command2, Qt::Key_Escape);  // Esc is the selector's Cancel
  settle();
  EXPECT_TRUE(f.isVisible());
  EXPECT_FALSE(f.SSPanel4->isVisible());
  EXPECT_FALSE(f.Grid1->hasPicture());
  EXPECT_EQ(f.Grid1->backColor(), 255);

  // Reopened, "Use Above Background" stores and shows the earlier pick.
  f.mOGB->trigger();
  f.Command16_Click(2);
  EXPECT_EQ(f.colors.GridBackgroundValue, "WP3");
  EXPECT_TRUE(f.Grid1->hasPicture());

  // Closed by its menu item after a pick: the stored choice shows.
  f.mOGB->trigger();
  f.Command16_Click(1);  // default
  EXPECT_FALSE(f.Grid1->hasPicture());
  EXPECT_EQ(f.colors.GridBackgroundValue, "Default");
  f.mOGB->trigger();
  f.Image3_Click(5);
  f.mOGB->trigger();
  EXPECT_FALSE(f.SSPanel4->isVisible());
  EXPECT_FALSE(f.Grid1->hasPicture());

  fx.desktop.answerMsgBox(Yes);
  fx.click(f.Command2);
  EXPECT_EQ(SettingsStore::readText(settings::StorageGridBackgroundSetting), "Default");
}

// The window lives on between openings: opened again, its grid shows the
// background the settings hold, whatever the last opening left on it.
TEST(Form24Colors, OpenedAgainTheGridShowsTheStoredBackground) {
  enum Leave { PictureChosenExitNo, PreviewShowingExit };
  for (Leave leave : {PictureChosenExitNo, PreviewShowingExit}) {
    Form24Fixture fx;
    copyPictures(fx);
    writeColors("", "255", "");
    TestForm24& f = fx.open();
    ASSERT_FALSE(f.Grid1->hasPicture());
    f.mOGB->trigger();
    f.Image3_Click(2);
    ASSERT_TRUE(f.Grid1->hasPicture());
    if (leave == PictureChosenExitNo) {
      f.Command16_Click(2);  // Use Above Background
      ASSERT_EQ(f.colors.GridBackgroundValue, "WP3");
      fx.desktop.answerMsgBox(No, QStringLiteral("Save changes made to Panel and or Text Color?"));
      fx.click(f.Command2);
    } else {
      // The open selector holds the window's buttons: its close box is its Exit.
      f.close();
      settle();
    }
    ASSERT_FALSE(f.isVisible()) << leave;

    fx.openAgain();
    EXPECT_TRUE(f.isVisible()) << leave;
    EXPECT_FALSE(f.Grid1->hasPicture()) << leave;
    EXPECT_FALSE(f.Grid2->hasPicture()) << leave;
    EXPECT_EQ(f.Grid1->backColor(), 255) << leave;
    EXPECT_EQ(f.colors.GridBackgroundValue, "255") << leave;
    EXPECT_FALSE(f.SSPanel4->isVisible()) << leave;
    EXPECT_TRUE(f.mO->isEnabled()) << leave;
  }
}

// The storage window's grid selector colours only the grid, so it holds
// nothing beside it: each control beside it, clicked at the middle of what
// shows of it, does what its handler does without the selector.
TEST(Form24Colors, TheSelectorLeavesTheControlsBesideItLive) {
  struct Case {
    const char* name;
    QWidget* (*control)(Form24&);
    void (*handler)(Form24&);
  };
  const Case cases[] = {
      {"a category", [](Form24& f) -> QWidget* { return f.Command3D1[7]; },
       [](Form24& f) { f.Command3D1_Click(7); }},
      {"Print", [](Form24& f) -> QWidget* { return f.Command1; },
       [](Form24& f) { f.Command1_Click(); }},
      {"Save", [](Form24& f) -> QWidget* { return f.Command6; },
       [](Form24& f) { f.Command6_Click(); }},
      {"Exit", [](Form24& f) -> QWidget* { return f.Command2; },
       [](Form24& f) { f.Command2_Click(); }},
      {"Item Defaults", [](Form24& f) -> QWidget* { return f.Command4; },
       [](Form24& f) { f.Command4_Click(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string byClick, byHandler;
    for (const bool clicked : {true, false}) {
      Form24Fixture fx;
      Form24& f = fx.open();
      f.mOGB_Click();
      settle();
      ASSERT_TRUE(f.SSPanel4->isVisible());
      QWidget* control = c.control(f);
      ASSERT_TRUE(control->isEnabled());
      EXPECT_FALSE(testing_support::drawnNotAvailable(control));
      testing_support::AnswersAnything answers;
      ASSERT_TRUE(testing_support::workBeside(&f, control, clicked, [&] { c.handler(f); }));
      std::string state = f.isVisible() ? "shown" : "closed";
      for (QWidget* panel : std::initializer_list<QWidget*>{f.SSPanel4, f.SSPanel80})
        if (panel->isVisible()) state += ", " + panel->objectName().toStdString();
      QWidget* focus = QApplication::focusWidget();
      state += "; focus " + (focus ? focus->objectName().toStdString() : std::string("none"));
      state += "; " + f.Grid1->textMatrix(1, 0);
      (clicked ? byClick : byHandler) = state;
    }
    EXPECT_EQ(byClick, byHandler);
  }
}
