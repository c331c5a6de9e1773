// The planner's colours beyond the frame's round trip: the shared grid
// picture, a text-only change at Exit and the refused colours.
#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>

#include "platform/grid/grid.h"
#include "shared/hinfo1.h"
#include "shared/settings_store.h"
#include "shared/window_colors.h"
#include "zcalandar_fixture.h"

using testing_support::DesktopCall;

namespace {

const QString kConflict = QStringLiteral("Selected Color would cause a conflict with Text and Background Colors!");
const QString kAskSave = QStringLiteral("Save changes made to Panel and or Text Color?");

// The picture must be in the program folder before the window opens. A failed ASSERT here leaves
// only this helper, and the calling test goes on without the picture.
void copyPicture(ZcalandarFixture& fx) {
  QFile f(QStringLiteral(TAV_ASSETS_DIR "/WP7.jpg"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  fx.folder.write("WP7.jpg", f.readAll().toStdString());
}

}  // namespace

// The setting holds a name without its extension, and only WP7.jpg is in the folder. Letter case
// does not matter, so "wp7" finds it. "WP99" has no file, "255" and "Default" are colour values,
// and a name with a folder in it is not accepted.
TEST(ZcalandarColors, TheSharedGridBackgroundShowsOnlyAPictureName) {
  const struct {
    const char* stored;
    bool picture;
  } cases[] = {
      {"WP7", true}, {"wp7", true}, {"WP99", false}, {"255", false}, {"Default", false}, {"sub/WP7", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    ZcalandarFixture fx;
    copyPicture(fx);
    ASSERT_TRUE(SettingsStore::writeText(settings::GridBackgroundSetting, c.stored));
    auto& f = fx.open();
    EXPECT_EQ(f.Grid1->hasPicture(), c.picture);
    // A stored colour does not show: the grid keeps the lines' background.
    EXPECT_EQ(f.Grid1->backColor(), sections::backColor(f.Text3));
  }
}

TEST(ZcalandarColors, ATextOnlyChangeAsksOnceAndKeepsTheDefaultPanel) {
  ZcalandarFixture fx;
  ASSERT_TRUE(SettingsStore::writeText(settings::PlannerPanelColorSetting, "Default"));
  // Taken after the panel setting is written, so that the bytes kept for comparison contain its
  // record.
  const std::string before = fx.folder.bytes("GColor2.Fil");
  auto& f = fx.open();
  // Answers are queued before the command that asks, because the handler runs its dialog before it
  // returns.
  fx.desktop.answerColor(255);
  f.mOTC_Click();
  EXPECT_EQ(f.Grid1->foreColor(), 255);
  // The print colour is held in a variant, and std::get throws if it holds another type, so this
  // also checks that the choice is kept as an integer.
  EXPECT_EQ(std::get<int32_t>(HINFO1::PrintFontColor), 255);
  // The calls made so far are dropped, so the count below covers the questions of Exit alone.
  fx.desktop.clearCalls();
  fx.desktop.answerMsgBox(platform::Yes, kAskSave);
  f.mOe_Click();
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(fx.desktop.callsOf(DesktopCall::MsgBox).size(), 1u);
  // The text colour alone was changed. Writing the panel's shown colour as well would replace
  // "Default" with a fixed number.
  EXPECT_EQ(SettingsStore::readText(settings::PlannerPanelColorSetting), "Default");
  EXPECT_EQ(SettingsStore::readText(settings::PlannerTextColorSetting), "255");
  // Records 1 to 22, the panel's among them, keep their bytes.
  const size_t upToText = 22u * static_cast<size_t>(settingsFileInfo(SettingsFile::GColor2).recordLength);
  // The file ended with record 22 before Exit, so the comparison covers all of its old content,
  // and the text colour must have been added behind it.
  ASSERT_EQ(before.size(), upToText);
  EXPECT_EQ(fx.folder.bytes("GColor2.Fil").substr(0, upToText), before);
}

// Each case picks a colour that would make some text vanish into its background. The values are
// read before the pick and compared after it, so a refusal that came after part of the change was
// made would fail.
TEST(ZcalandarColors, ConflictingColoursAreRefusedAndChangeNothing) {
  const struct {
    const char* name;
    std::function<void(ZcalandarFixture&, TestZcalandar&)> pick;
  } cases[] = {
      {"text as the lines' background",
       [](ZcalandarFixture& fx, TestZcalandar& f) {
         fx.desktop.answerColor(sections::shownColor(sections::backColor(f.Text3))).answerMsgBox(platform::OK, kConflict);
         f.mOTC_Click();
       }},
      {"panel as the main panel's text",
       [](ZcalandarFixture& fx, TestZcalandar& f) {
         // The answers are used in the order of the questions: Yes to the first opens the colour
         // dialog, and the conflict message follows the colour.
         fx.desktop.answerMsgBox(platform::Yes, QStringLiteral("Select New Color"))
             .answerColor(sections::shownColor(sections::foreColor(f.Panel3D1)))
             .answerMsgBox(platform::OK, kConflict);
         f.mOC_Click();
       }},
      {"system default as the main panel's text",
       [](ZcalandarFixture& fx, TestZcalandar& f) {
         // No takes the system default instead of a picked colour. Label2 is given the panel
         // text's colour first, which makes that default conflict.
         sections::setBackColor(f.Label2, sections::foreColor(f.Panel3D1));
         fx.desktop.answerMsgBox(platform::No, QStringLiteral("Select New Color")).answerMsgBox(platform::OK, kConflict);
         f.mOC_Click();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZcalandarFixture fx;
    auto& f = fx.open();
    const int32_t panel = sections::backColor(f.Panel3D1);
    const int32_t text = sections::foreColor(f.Text1[0]);
    const std::string before = fx.folder.bytes("GColor2.Fil");
    fx.desktop.clearCalls();
    const int32_t gridText = f.Grid1->foreColor();
    c.pick(fx, f);
    const auto boxes = fx.desktop.callsOf(DesktopCall::MsgBox);
    // back() on an empty vector is undefined, so the test has to stop here if no message came.
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, kConflict);
    EXPECT_EQ(boxes.back().title, QStringLiteral("Color Conflict"));
    EXPECT_EQ(sections::backColor(f.Panel3D1), panel);
    EXPECT_EQ(sections::backColor(f.SSPanel4), panel);
    // The colour was read from the first line and is compared with the last, as the lines share
    // one text colour.
    EXPECT_EQ(sections::foreColor(f.Text1[20]), text);
    EXPECT_EQ(f.Grid1->foreColor(), gridText);
    EXPECT_EQ(f.colors.PanelColorChanged, 0);
    EXPECT_EQ(f.TextColorMode, 0);
    // Nothing changed, so Exit asks nothing about colours and writes nothing.
    fx.desktop.clearCalls();
    f.mOe_Click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(fx.desktop.callsOf(DesktopCall::MsgBox).empty());
    EXPECT_EQ(fx.folder.bytes("GColor2.Fil"), before);
  }
}
