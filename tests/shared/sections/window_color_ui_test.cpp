/*
 * Drives the window-colour code with plain Qt widgets, a temporary settings folder and a desktop
 * that answers boxes from a script. A test stores records, wires a WindowColors object to its
 * widgets through targets, samples and callbacks, then loads, picks or saves, and reads the
 * outcome from the widgets, the WindowColorState and the records. The state lives outside the
 * WindowColors that works on it, so a choice can carry from one opening to the next. Answers have
 * to be scripted before the call that asks for them.
 */
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <array>

#include "platform/file_io.h"
#include "shared/hinfo1.h"
#include "shared/sections/window_color_ui.h"
#include "shared/settings_store.h"
#include "support/program_folder_fixture.h"
#include "support/scripted_desktop.h"

using namespace testing_support;
using namespace sections;
namespace wc = window_colors;

namespace {

// Colour numbers hold red in the low byte, then green, then blue: 65280 is 0x00FF00, full green.
constexpr int32_t kGreen = 65280;
constexpr int32_t kTypeLabelText = 32768;  // the "Type:" label's text colour

// The Recipe File window's colour controls: the card panel and its twelve
// inner panels and frame, the samples, the "Type:" label and the two grids.
struct RecipeHost {
  QWidget window;
  std::array<QWidget*, 13> group{};
  QLabel* Label2 = new QLabel(&window);
  QLabel* Label25 = new QLabel(QStringLiteral("Type:"), &window);
  QLineEdit* Text11 = new QLineEdit(&window);
  QWidget* Grid1 = new QWidget(&window);
  QWidget* Grid2 = new QWidget(&window);
  std::vector<std::string> pictures;
  // A reference, since a test can hand the same state to one host after another; it must outlive
  // this object.
  WindowColorState& state;
  WindowColors colors;

  explicit RecipeHost(WindowColorState& s) : state(s), colors(SectionId::Form5, s) {
    // The panels must exist before backColorTarget gets the list below, because the array starts
    // out filled with null pointers.
    for (auto& w : group) w = new QFrame(&window);
    setForeColor(Label25, kTypeLabelText);
    colors.panel = backColorTarget({group.begin(), group.end()});
    colors.panelSample = DefaultColorSample(Label2, wc::kSystemButtonFace);
    // Works the list out when called, so it takes the label's colour of that moment. It captures
    // this, as showGridPicture does, so a host must not be copied or moved.
    colors.panelConflict = [this] {
      std::vector<int32_t> refused{foreColor(Label25)};
      refused.insert(refused.end(), std::begin(wc::kRecipeRefusedColors),
                     std::end(wc::kRecipeRefusedColors));
      return refused;
    };
    colors.gridBackground = backColorTarget({Grid1, Grid2});
    colors.gridSample = DefaultColorSample(Text11, wc::kSystemWindow);
    colors.showGridPicture = [this](const std::string& path) {
      pictures.push_back(path);
      return true;
    };
    colors.text = foreColorTarget({Grid1, Grid2});
  }

  // Every control of the group shows the same colour number; that number.
  int32_t groupColor() const {
    for (QWidget* w : group) EXPECT_EQ(backColor(w), backColor(group[0]));
    return backColor(group[0]);
  }
};

// A failed write marks the test as failed but returns from this helper alone; the test body goes
// on.
void store(SettingRecord r, const std::string& text) { ASSERT_TRUE(SettingsStore::writeText(r, text)); }

}  // namespace

// The word Default is matched with its exact case, trailing spaces ignored, and gives the
// button-face number with flag 1. A number is taken as it stands with flag 0, system colours
// included: -2147483643 is 0x80000005. Empty, lower-case or unreadable text gives light grey, not
// the default.
TEST(RecipeWindowColors, LoadsThePanelColour) {
  struct Case {
    const char* stored;
    int32_t color;
    int16_t defaultFlag;
  } cases[] = {
      {"Default", wc::kSystemButtonFace, 1},
      {"Default  ", wc::kSystemButtonFace, 1},
      {"255", 255, 0},
      {"-2147483643", wc::kSystemWindow, 0},
      {"", wc::kLightGrey, 0},
      {"default", wc::kLightGrey, 0},
      {"#$%garbage", wc::kLightGrey, 0},
  };
  for (const auto& c : cases) {
    TempProgramFolder folder;
    store(settings::RecipePanelColorSetting, c.stored);
    WindowColorState state;
    // Starts at the opposite of the expected flag (0 where 1 is expected), so a load that leaves
    // the flag alone fails.
    state.PanelColorDefault = c.defaultFlag ? 0 : 1;  // a stale choice of an earlier opening
    RecipeHost host(state);
    host.colors.LoadWindowColors();
    EXPECT_EQ(host.groupColor(), c.color) << c.stored;
    EXPECT_EQ(state.PanelColorDefault, c.defaultFlag) << c.stored;
  }
}

TEST(RecipeWindowColors, UnreadableSettingsFileGivesTheFallbacks) {
  TempProgramFolder folder;
  store(settings::RecipePanelColorSetting, "255");
  store(settings::GridTextColorSetting, "255");
  // Set after the two stores, so both records do hold 255 and a different colour below shows that
  // the fallback was used. The hook stays in force until it is replaced.
  platform::setFaultHook([](platform::FileOp op, const std::string&) {
    return op == platform::FileOp::Read;
  });
  WindowColorState state;
  RecipeHost host(state);
  host.colors.LoadWindowColors();
  platform::setFaultHook(nullptr);
  EXPECT_EQ(host.groupColor(), wc::kLightGrey);
  EXPECT_EQ(backColor(host.Grid1), wc::kSystemWindow);
  EXPECT_EQ(foreColor(host.Grid2), wc::kBlack);
}

// A background record can be a picture name, the word Default or a number. A shown picture, a
// missing one and a picture name that is turned down leave the grids' back colour alone, while
// empty or unreadable text sets the window colour. Bad text colours give black: 16777216 is
// 0x1000000, one above the largest three-byte colour.
TEST(RecipeWindowColors, LoadsTheSharedGridColours) {
  struct Case {
    const char* background;
    bool pictureFile;
    const char* text;
    int32_t backColor;  // of both grids
    bool picture;
    int32_t textColor;
  } cases[] = {
      {"WP3", true, "255", 123, true, 255},
      {"WP3", false, "", 123, false, wc::kBlack},  // a missing picture keeps the look
      {"WP99", true, "", 123, false, wc::kBlack},
      {"Default", false, "-2147483640", wc::kSystemWindow, false, wc::kSystemWindowText},
      {"", false, "x", wc::kSystemWindow, false, wc::kBlack},
      {"junk", false, "16777216", wc::kSystemWindow, false, wc::kBlack},
      {"65280", false, "255", kGreen, false, 255},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.background);
    TempProgramFolder folder;
    // Both files are written, so the WP99 row shows that the name itself is turned down, not that
    // its picture is missing.
    if (c.pictureFile) {
      folder.write("wp3.JPG", "picture");
      folder.write("WP99.jpg", "picture");
    }
    store(settings::GridBackgroundSetting, c.background);
    store(settings::GridTextColorSetting, c.text);
    WindowColorState state;
    RecipeHost host(state);
    // 123 comes from no record, so finding it afterwards means the load left the grid's back
    // colour alone.
    setBackColor(host.Grid1, 123);
    setBackColor(host.Grid2, 123);
    host.colors.LoadWindowColors();
    EXPECT_EQ(backColor(host.Grid1), c.backColor);
    EXPECT_EQ(backColor(host.Grid2), c.backColor);
    EXPECT_EQ(foreColor(host.Grid1), c.textColor);
    EXPECT_EQ(foreColor(host.Grid2), c.textColor);
    if (c.picture) {
      EXPECT_EQ(host.pictures, std::vector<std::string>{folder.file("wp3.JPG")});
    } else {
      EXPECT_TRUE(host.pictures.empty());
    }
  }
}

// The window lives on between openings: a picture shown at one opening is
// gone at the next when the stored background has become a colour.
TEST(RecipeWindowColors, APictureShownBeforeGoesWithTheNextLoad) {
  TempProgramFolder folder;
  folder.write("WP3.jpg", "picture");
  WindowColorState state;
  RecipeHost host(state);
  // The other tests leave this callback unset. Here it empties the list, which then stands for the
  // picture on view rather than for the calls made.
  host.colors.clearGridPicture = [&host] { host.pictures.clear(); };
  store(settings::GridBackgroundSetting, "WP3");
  host.colors.LoadWindowColors();
  ASSERT_EQ(host.pictures.size(), 1u);
  store(settings::GridBackgroundSetting, "65280");
  host.colors.LoadWindowColors();
  EXPECT_TRUE(host.pictures.empty());
  EXPECT_EQ(backColor(host.Grid1), kGreen);
}

// Cancel ends the question, No takes the sample's colour and Yes opens the colour dialog. Both
// kinds of colour are checked against the refused list, so a red sample (255) makes even the
// default fail. A refusal or a cancel leaves colour and flags as they were; an applied default
// sets changed and default to 1 and 1, an applied colour to 1 and 0.
TEST(RecipeWindowColors, PanelColorQuestionAndChoices) {
  enum Setup { Plain, SampleIsRed };
  struct Case {
    const char* name;
    Setup setup;
    int answer;
    // Bare braces leave the outer optional empty, so no dialog is scripted;
    // std::optional<int32_t>() fills it with an empty inner one, the dialog that is cancelled.
    std::optional<std::optional<int32_t>> dialog;  // not shown / cancelled / a colour
    PickOutcome outcome;
    int32_t shown;         // the group's colour afterwards
    int16_t changed, defaultFlag;
    bool conflictMessage;
  } cases[] = {
      {"cancel", Plain, platform::Cancel, {}, PickOutcome::Cancelled, 12632256, 0, 7, false},
      {"default", Plain, platform::No, {}, PickOutcome::DefaultApplied, wc::kSystemButtonFace, 1, 1, false},
      {"default refused", SampleIsRed, platform::No, {}, PickOutcome::Refused, 12632256, 0, 7, true},
      {"colour", Plain, platform::Yes, std::optional<int32_t>(kGreen), PickOutcome::ColorApplied, kGreen, 1, 0, false},
      {"dialog cancelled", Plain, platform::Yes, std::optional<int32_t>(), PickOutcome::Cancelled, 12632256, 0, 7, false},
      {"dark blue", Plain, platform::Yes, std::optional<int32_t>(8388608), PickOutcome::Refused, 12632256, 0, 7, true},
      {"blue", Plain, platform::Yes, std::optional<int32_t>(16711680), PickOutcome::Refused, 12632256, 0, 7, true},
      {"dark red", Plain, platform::Yes, std::optional<int32_t>(128), PickOutcome::Refused, 12632256, 0, 7, true},
      {"red", Plain, platform::Yes, std::optional<int32_t>(255), PickOutcome::Refused, 12632256, 0, 7, true},
      {"type label", Plain, platform::Yes, std::optional<int32_t>(kTypeLabelText), PickOutcome::Refused, 12632256, 0, 7, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempProgramFolder folder;
    ScriptedDesktop desktop;
    WindowColorState state;
    state.PanelColorDefault = 7;  // shows what the picker leaves alone
    RecipeHost host(state);
    host.colors.panel.apply(wc::kLightGrey);
    if (c.setup == SampleIsRed) setBackColor(host.Label2, 255);
    desktop.answerMsgBox(c.answer);
    if (c.dialog) desktop.answerColor(*c.dialog);
    if (c.outcome == PickOutcome::Refused) desktop.answerMsgBox(platform::OK);

    EXPECT_EQ(host.colors.PickWindowColor(), c.outcome);
    EXPECT_EQ(host.groupColor(), c.setup == SampleIsRed && c.outcome != PickOutcome::Refused ? 255 : c.shown);
    EXPECT_EQ(state.PanelColorChanged, c.changed);
    EXPECT_EQ(state.PanelColorDefault, c.defaultFlag);
    // A cancelled question leaves the shared answer at 0, whereas the exit question leaves the
    // button pressed there.
    if (c.answer == platform::Cancel) {
      EXPECT_EQ(HINFO1::MsgAnswer, 0);
    }

    auto boxes = desktop.callsOf(DesktopCall::MsgBox);
    ASSERT_GE(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              "Select New Color or Use System Default Color?\r\rYes = Color Selection Panel will "
              "appear.\rNo = Current System Default Color will be selected.");
    EXPECT_EQ(boxes[0].title, "Panel Color");
    EXPECT_EQ(boxes[0].buttons, platform::mb::YesNoCancel | platform::mb::Information);
    EXPECT_EQ(boxes.size() == 2 && boxes[1].title == "Color Conflict", c.conflictMessage);
    if (c.dialog) {
      auto dialogs = desktop.callsOf(DesktopCall::Color);
      ASSERT_EQ(dialogs.size(), 1u);
      // In a recorded colour call the buttons field carries the dialog's starting colour.
      EXPECT_EQ(dialogs[0].buttons, wc::kLightGrey);  // starts from the panel's colour
    }
  }
}

// Loads 255, picks, then answers the exit question. Yes after the default writes the word Default,
// not the number on show; Yes after green writes 65280; No leaves the stored 255.
TEST(RecipeWindowColors, ExitQuestionStoresTheChoice) {
  struct Case {
    const char* name;
    int pick;            // answer at the colour question
    int save;            // answer at the exit question
    const char* stored;  // record 25 afterwards
  } cases[] = {
      {"default kept", platform::No, platform::Yes, "Default"},
      {"colour kept", platform::Yes, platform::Yes, "65280"},
      {"not kept", platform::Yes, platform::No, "255"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempProgramFolder folder;
    ScriptedDesktop desktop;
    store(settings::RecipePanelColorSetting, "255");
    store(settings::GridBackgroundSetting, "WP5");
    store(settings::GridTextColorSetting, "12");
    WindowColorState state;
    RecipeHost host(state);
    host.colors.LoadWindowColors();
    desktop.answerMsgBox(c.pick);
    if (c.pick == platform::Yes) desktop.answerColor(kGreen);
    host.colors.PickWindowColor();
    // Drops the colour question from the call record, so that the exit question is the one box
    // counted below.
    desktop.clearCalls();
    desktop.answerMsgBox(c.save);
    host.colors.AskSaveWindowColors();

    auto boxes = desktop.callsOf(DesktopCall::MsgBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Save changes made to Panel Color?");
    EXPECT_EQ(boxes[0].title, "Color Changes");
    EXPECT_EQ(boxes[0].buttons, platform::mb::YesNo | platform::mb::Question);
    EXPECT_EQ(HINFO1::MsgAnswer, c.save);
    EXPECT_EQ(SettingsStore::readText(settings::RecipePanelColorSetting), c.stored);
    // The Recipe File window never writes the shared grid colours.
    EXPECT_EQ(SettingsStore::readText(settings::GridBackgroundSetting), "WP5");
    EXPECT_EQ(SettingsStore::readText(settings::GridTextColorSetting), "12");
  }
}

// The inner blocks stand for openings: host and widgets go at the closing brace while state stays.
// The load has to set PanelColorDefault anew from the record, or an old choice would reach a later
// save.
TEST(RecipeWindowColors, DefaultStaysTheWordAcrossOpenings) {
  TempProgramFolder folder;
  ScriptedDesktop desktop;
  WindowColorState state;  // lives on from one opening to the next
  {
    // First opening: the default is chosen and kept.
    RecipeHost host(state);
    host.colors.LoadWindowColors();
    desktop.answerMsgBox(platform::No);
    host.colors.PickWindowColor();
    ASSERT_TRUE(host.colors.SaveWindowColors());
    EXPECT_EQ(SettingsStore::readText(settings::RecipePanelColorSetting), "Default");
    state.PanelColorChanged = 0;  // the window's unload
  }
  {
    // Second opening shows the stored default; saving again keeps the word.
    RecipeHost host(state);
    host.colors.LoadWindowColors();
    EXPECT_EQ(host.groupColor(), wc::kSystemButtonFace);
    // Nothing was picked in this opening, so the save has just what the load left in state and
    // panel to go by.
    ASSERT_TRUE(host.colors.SaveWindowColors());
    EXPECT_EQ(SettingsStore::readText(settings::RecipePanelColorSetting), "Default");
  }
  // Meanwhile another colour was stored; the default chosen in an earlier
  // opening is not written over it.
  store(settings::RecipePanelColorSetting, "65280");
  {
    RecipeHost host(state);
    host.colors.LoadWindowColors();
    // The load has replaced the 1 left over from the second opening.
    EXPECT_EQ(state.PanelColorDefault, 0);
    ASSERT_TRUE(host.colors.SaveWindowColors());
    EXPECT_EQ(SettingsStore::readText(settings::RecipePanelColorSetting), "65280");
  }
}

// The hook fails writes alone and is set after the pick, so load and pick run normally. The Yes
// leads to a failed write, and a second box under the same title reports it.
TEST(RecipeWindowColors, FailedSaveIsReported) {
  TempProgramFolder folder;
  ScriptedDesktop desktop;
  store(settings::RecipePanelColorSetting, "255");
  WindowColorState state;
  RecipeHost host(state);
  host.colors.LoadWindowColors();
  desktop.answerMsgBox(platform::Yes).answerColor(kGreen);
  host.colors.PickWindowColor();
  platform::setFaultHook([](platform::FileOp op, const std::string&) {
    return op == platform::FileOp::Write;
  });
  desktop.answerMsgBox(platform::Yes, "Save changes").answerMsgBox(platform::OK, "could not be saved");
  host.colors.AskSaveWindowColors();
  platform::setFaultHook(nullptr);
  EXPECT_EQ(desktop.callsOf(DesktopCall::MsgBox).back().title, "Color Changes");
  // Still the Yes of the save question, although the failure message was answered with OK after
  // it.
  EXPECT_EQ(HINFO1::MsgAnswer, platform::Yes);
  EXPECT_EQ(SettingsStore::readText(settings::RecipePanelColorSetting), "255");
}

// The shopping list's instance: a panel without conflict rule, a grid text
// colour refused on the grid's background, a grid background stored only
// after a grid background choice.
TEST(ShoppingListColors, GridTextAndBackgroundRecords) {
  TempProgramFolder folder;
  ScriptedDesktop desktop;
  store(settings::ShoppingPanelColorSetting, "Default");
  store(settings::GridBackgroundSetting, "WP5");
  folder.write("WP5.jpg", "picture");
  WindowColorState state;
  QWidget window;
  auto* Panel3D1 = new QFrame(&window);
  auto* Label3 = new QLabel(&window);
  auto* Text2 = new QLineEdit(&window);
  auto* Grid1 = new QWidget(&window);
  setBackColor(Grid1, kGreen);  // behind the picture
  WindowColors colors(SectionId::Shoplist, state);
  colors.panel = backColorTarget({Panel3D1});
  colors.panelSample = DefaultColorSample(Label3, wc::kSystemButtonFace);
  colors.gridBackground = backColorTarget({Grid1});
  colors.gridSample = DefaultColorSample(Text2, wc::kSystemWindow);
  // The picture counts as shown, so the load leaves the green behind it in place; the refusal
  // below depends on that.
  colors.showGridPicture = [](const std::string&) { return true; };
  colors.text = foreColorTarget({Grid1});
  colors.textConflict = [Grid1] { return std::vector<int32_t>{backColor(Grid1)}; };
  colors.LoadWindowColors();
  EXPECT_EQ(foreColor(Grid1), wc::kBlack);
  EXPECT_EQ(state.GridBackgroundValue, "WP5");

  // The text colour may not equal the grid's background, picture or not.
  state.ColorPickMode = 2;
  desktop.answerColor(kGreen).answerMsgBox(platform::OK);
  EXPECT_EQ(colors.PickWindowColor(), PickOutcome::Refused);
  EXPECT_EQ(foreColor(Grid1), wc::kBlack);
  EXPECT_EQ(state.PanelColorChanged, 0);
  // A refusal keeps the mode, so the next pick is for the text again; an applied colour puts it
  // back to 0.
  EXPECT_EQ(state.ColorPickMode, 2);

  desktop.answerColor(255);
  EXPECT_EQ(colors.PickWindowColor(), PickOutcome::ColorApplied);
  EXPECT_EQ(state.ColorPickMode, 0);
  EXPECT_EQ(desktop.callsOf(DesktopCall::MsgBox).size(), 1u);  // no question in the text mode

  desktop.answerMsgBox(platform::Yes, "Save changes made to Panel and or Text Color?");
  colors.AskSaveWindowColors();
  EXPECT_EQ(SettingsStore::readText(settings::ShoppingPanelColorSetting), "Default");
  EXPECT_EQ(SettingsStore::readText(settings::GridBackgroundSetting), "WP5");
  EXPECT_EQ(SettingsStore::readText(settings::GridTextColorSetting), "255");

  // A grid background choice waiting is stored with the rest.
  state.PendingGridChoice = 2;
  ASSERT_TRUE(colors.SaveWindowColors());
  EXPECT_EQ(SettingsStore::readText(settings::GridBackgroundSetting), "Default");
}

// An unreadable text record gives black in the recipe window, but here the box keeps the colour it
// had. The panel record was not written and gives light grey. Grid targets and samples are unset,
// so the load must manage without them.
TEST(PlannerColors, BadTextRecordLeavesTheDesignColour) {
  TempProgramFolder folder;
  store(settings::PlannerTextColorSetting, "nonsense");
  WindowColorState state;
  QWidget window;
  auto* Panel3D1 = new QFrame(&window);
  auto* Text1 = new QLineEdit(&window);
  setForeColor(Text1, 4210752);
  WindowColors colors(SectionId::Zcalandar, state);
  colors.panel = backColorTarget({Panel3D1});
  colors.text = foreColorTarget({Text1});
  colors.LoadWindowColors();
  EXPECT_EQ(foreColor(Text1), 4210752);
  EXPECT_EQ(backColor(Panel3D1), wc::kLightGrey);
}

// A system colour number is kept as given, so backColor returns the number itself, while the
// palette gets the actual colour looked up for it.
TEST(WindowColorWidgets, SystemColoursFollowThePalette) {
  QWidget w;
  setBackColor(&w, wc::kSystemButtonFace);
  EXPECT_EQ(backColor(&w), wc::kSystemButtonFace);
  EXPECT_EQ(w.palette().color(QPalette::Window),
            QApplication::palette().color(QPalette::Active, QPalette::Button));
  // The samples stay apart: a panel's default is not an entry box's.
  EXPECT_NE(shownColor(wc::kSystemButtonFace), shownColor(wc::kSystemWindow));
  // A plain number replaces the system colour; 255 has just the low byte set, which is red.
  setBackColor(&w, 255);
  EXPECT_EQ(w.palette().color(QPalette::Window), QColor(255, 0, 0));
}
