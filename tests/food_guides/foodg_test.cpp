// The Food Guide window: choosing tables, their layout in the grid, the
// panel colour, the frame's ways out, keys, help and toolbars.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foodg_fixture.h"
#include "platform/controls/controls.h"
#include "platform/file_io.h"
#include "platform/grid/grid.h"
#include "platform/units.h"
#include "shared/hinfo1.h"
#include "shared/sections/section_tables.h"
#include "shared/sections/section_toolbars.h"
#include "shared/settings_store.h"
#include "shared/window_colors.h"
#include "support/grid_checks.h"
#include "support/section_checks.h"

using food_guides::Table;
using testing_support::DesktopCall;

namespace {

// Goes along with the scripted answers wherever a test expects the question at leaving, so a
// change of wording needs only one edit here.
constexpr const char* kSaveQuestion = "Save changes made to Panel Color?";

// Ties a table to the controls that choose it. The members are pointers into Foodg, so one
// constant array serves whichever window a test opens: (f.*c.button) yields the QPushButton* held
// by that window.
struct Choice {
  const char* name;
  Table table;
  QPushButton* Foodg::*button;
  QAction* Foodg::*item;
  void (Foodg::*click)();
};
// A table without a row here is skipped by expectShown's enabled check and by the tests that loop
// over the choices, so a new table needs its row.
const Choice kChoices[] = {
    {"Food Guide", Table::FoodGuide, &Foodg::Command2, &Foodg::mOF, &Foodg::Command2_Click},
    {"Common Measures", Table::CommonMeasures, &Foodg::Command3, &Foodg::mOC, &Foodg::Command3_Click},
    {"Menu Ideas", Table::MenuIdeas, &Foodg::Command4, &Foodg::mOM, &Foodg::Command4_Click},
    {"Helpful Hints", Table::KitchenHints, &Foodg::Command5, &Foodg::mOH, &Foodg::Command5_Click},
    {"Healthy Substitutes", Table::HealthySubstitutes, &Foodg::Command6, &Foodg::mOHS,
     &Foodg::Command6_Click},
};

// Exactly the choice of `shown` is disabled, as button and menu item.
void expectShown(Foodg& f, Table shown) {
  // Walks all five rows and not just the chosen one. With Menu Ideas shown, Command4 and mOM must
  // be disabled and the other four pairs enabled, which also catches a control left disabled by
  // the previous choice.
  for (const auto& c : kChoices) {
    EXPECT_EQ((f.*c.button)->isEnabled(), c.table != shown) << c.name;
    EXPECT_EQ((f.*c.item)->isEnabled(), c.table != shown) << c.name;
  }
  const auto& expected = food_guides::referenceTable(shown);
  EXPECT_EQ(f.Panel3D1->caption(), QString::fromLatin1(expected.title));
  EXPECT_TRUE(f.VSGd1->isVisible());
  // The sizes are asserted before any cell is read, so the loops stay inside the grid. A failed
  // ASSERT returns from this helper only; the calling test goes on.
  ASSERT_EQ(f.VSGd1->rows(), expected.rows());
  ASSERT_EQ(f.VSGd1->cols(), expected.cols());
  for (int r = 0; r < expected.rows(); ++r)
    for (int c = 0; c < expected.cols(); ++c)
      ASSERT_EQ(f.VSGd1->textMatrix(r, c), food_guides::cellText(expected, r, c)) << r << "," << c;
  // Sized from the grid as it stands; the header keeps the grid's own height.
  const auto layout = food_guides::layoutTable(expected, f.VSGd1->widthTwips(), f.VSGd1->heightTwips());
  // The expected widths are computed anew from the grid's present size, so the check holds at any
  // window size, but only if nothing resized the grid after the table was laid out.
  for (int c = 0; c < expected.cols(); ++c) EXPECT_EQ(f.VSGd1->colWidth(c), layout.colWidths[c]);
  // Starts at row 1 because row 0 is the header, whose height does not come from layoutTable.
  for (int r = 1; r < expected.rows(); ++r) ASSERT_EQ(f.VSGd1->rowHeight(r), layout.bodyRowHeight) << r;
  // The header height follows the font: its pixel height plus 4, converted to twips.
  EXPECT_EQ(f.VSGd1->rowHeight(0), platform::pixelsToTwips(f.VSGd1->fontMetrics().height() + 4));
}

// Reads the colour from the panel itself and not from the settings, so the tests see what is
// displayed.
int32_t panelColor(Foodg& f) { return sections::backColor(f.Panel3D1); }

}  // namespace

TEST(Foodg, OpensOnTheDailyFoodGuideWithTheFocusOnExit) {
  FoodgFixture fx;
  auto& f = fx.open();
  EXPECT_TRUE(f.isVisible());
  EXPECT_FALSE(fx.main->isVisible());
  expectShown(f, Table::FoodGuide);
  EXPECT_EQ(QApplication::focusWidget(), f.Command1);
  EXPECT_EQ(f.toolbars().statusText(), QStringLiteral("Tavolette - Food Guide"));
  EXPECT_FALSE(f.VSGd1->headerSort());
  EXPECT_TRUE(f.VSGd1->wordWrap());
  // The grid takes 0.74 of the panel's height at activation.
  EXPECT_NEAR(f.VSGd1->heightTwips(), 0.74 * platform::pixelsToTwips(f.Panel3D1->height()), 15);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(f.VSGd1->fixedAlignment(c), platform::align::CenterCenter);
}

TEST(Foodg, EachChoiceShowsItsTableAndDisablesExactlyItsButtonAndItem) {
  FoodgFixture fx;
  auto& f = fx.open();
  // Each choice by its button, then by its menu item, from every other table.
  for (const auto& c : kChoices) {
    // Both click() on a disabled button and trigger() on a disabled action do nothing in Qt. In
    // the first round Food Guide is already shown and disabled, so that round only checks that the
    // table stays as it was.
    SCOPED_TRACE(c.name);
    (f.*c.button)->click();
    expectShown(f, c.table);
    EXPECT_EQ(QApplication::focusWidget(), f.Command1);
    // Going back to the Food Guide enables the menu item again. Without this step the item would
    // still be disabled from the button click, and trigger() would prove nothing.
    f.Command2_Click();
    (f.*c.item)->trigger();
    expectShown(f, c.table);
  }
  // Three columns to two and back.
  f.Command6_Click();
  // The column count has to follow the table in both directions; a grid that only ever grew would
  // pass the step from two to three and fail here.
  EXPECT_EQ(f.VSGd1->cols(), 2);
  f.Command4_Click();
  EXPECT_EQ(f.VSGd1->cols(), 3);
  expectShown(f, Table::MenuIdeas);
}

TEST(Foodg, KitchenHintsAlignmentStaysUntilTheNextOpening) {
  FoodgFixture fx;
  auto& f = fx.open();
  EXPECT_EQ(f.VSGd1->colAlignment(0), platform::align::General);
  // Choosing this table left-aligns column 0, and the choices that follow do not undo it. The test
  // pins that carry-over, so resetting the alignment on each choice would break it.
  f.Command5_Click();
  EXPECT_EQ(f.VSGd1->colAlignment(0), platform::align::LeftCenter);
  f.Command6_Click();
  f.Command3_Click();
  EXPECT_EQ(f.VSGd1->colAlignment(0), platform::align::LeftCenter);
  // Even the table the window opened with, then under General alignment, now keeps LeftCenter.
  f.Command2_Click();
  EXPECT_EQ(f.VSGd1->colAlignment(0), platform::align::LeftCenter);

  // Leaves by the menu's Exit and comes back through the main screen's item. The same Foodg object
  // is shown again, so f stays valid, and only the new opening restores General.
  f.mOe_Click();
  fx.main->mRFG_Click();
  settle();
  fx.activate(&f);
  EXPECT_EQ(f.VSGd1->colAlignment(0), platform::align::General);
}

TEST(Foodg, ANewActivationShowsTheDailyFoodGuideSizedToTheGrid) {
  FoodgFixture fx;
  auto& f = fx.open();
  f.Command4_Click();
  expectShown(f, Table::MenuIdeas);
  // Back from another window of the program, after the window was resized.
  f.resize(f.width() - 200, f.height() - 150);
  // Lets the resize reach the panel before the activation, because the grid's height is taken from
  // the panel at that moment.
  settle();
  // The main screen is activated first so that f really loses the activation and gets a new one.
  fx.activate(fx.main.get());
  fx.activate(&f);
  expectShown(f, Table::FoodGuide);
  // Measured against the panel's new height, so a grid that kept its size from the first opening
  // would fail.
  EXPECT_NEAR(f.VSGd1->heightTwips(), 0.74 * platform::pixelsToTwips(f.Panel3D1->height()), 15);
}

// On the screens a user meets, in both display modes, every table shows
// each cell's text whole: the columns share the room beside the scroll
// bar, and a text too large for its cell is drawn smaller, never cut.
TEST(Foodg, EveryTableShowsEachCellsTextWholeAtEverySize) {
  // Two screens, two display modes and five tables make twenty layouts to check.
  for (const QSize screen : {QSize(800, 600), QSize(1024, 768)}) {
    for (const bool fullScreen : {true, false}) {
      SCOPED_TRACE(QStringLiteral("%1x%2 %3")
                       .arg(screen.width())
                       .arg(screen.height())
                       .arg(fullScreen ? "full screen" : "smaller screen")
                       .toStdString());
      // Each combination gets its own fixture, since the screen size has to be set before open()
      // lays out the window.
      FoodgFixture fx;
      fx.screen = screen;
      auto& f = fx.open(fullScreen);
      if (fullScreen) {  // the window fills the screen
        f.resize(screen);
        settle();
      }
      for (const auto& c : kChoices) {
        (f.*c.button)->click();
        // Pending layout and font changes have to be done before the texts are measured.
        settle();
        // Compared with an empty list, not tested with empty(), so that a failure prints the texts
        // that were cut.
        EXPECT_EQ(testing_support::cutCellTexts(*f.VSGd1), std::vector<std::string>{}) << c.name;
      }
    }
  }
}

TEST(Foodg, ScrollTipNamesTheRowAndItsFirstCell) {
  FoodgFixture fx;
  auto& f = fx.open();
  f.Command3_Click();
  QScrollBar* bar = f.VSGd1->verticalScrollBar();
  // Qt limits a slider position to the bar's range. With a maximum below 2 the move to 2 would
  // stop short and the tip would name another row.
  ASSERT_GE(bar->maximum(), 2);
  // The bar reports a move as a drag only while its slider is held down, so it is pressed before
  // the position changes and released afterwards.
  bar->setSliderDown(true);
  bar->setSliderPosition(2);
  bar->setSliderDown(false);
  // Position 2 gives row 3: row 0 is the fixed header, so position 0 stands for row 1.
  EXPECT_EQ(f.VSGd1->scrollTipText(), " Row 3: No. 5 (juices) can ");
  // Called directly, the handler takes the grid row and not the scroll position, so 13 is shown as
  // 13.
  f.VSGd1_BeforeScrollTip(13);
  EXPECT_EQ(f.VSGd1->scrollTipText(), " Row 13: 1 lb. hamburger ");
}

TEST(Foodg, RightButtonOpensTheOptionsPopupOverGridButtonsAndPanel) {
  FoodgFixture fx;
  auto& f = fx.open();
  // The grid is clicked through its viewport, the child widget that receives mouse events in a Qt
  // scroll area.
  QWidget* const over[] = {f.VSGd1->viewport(), f.Command1, f.Command4, f.Panel3D1};
  for (QWidget* w : over) {
    SCOPED_TRACE(w->objectName().toStdString());
    const size_t before = f.popups.size();
    QTest::mouseClick(w, Qt::RightButton, {}, QPoint(5, 5));
    // Asserted before back() is read, which needs a recorded popup. Comparing with the count
    // before the click also shows that one click opens one popup and not two.
    ASSERT_EQ(f.popups.size(), before + 1);
    EXPECT_EQ(f.popups.back(), f.mO);
  }
  QTest::mouseClick(f.VSGd1->viewport(), Qt::LeftButton, {}, QPoint(5, 30));
  // The four right clicks account for all four popups, so the left click added none.
  EXPECT_EQ(f.popups.size(), 4u);
}

TEST(Foodg, ExitEscAndTheCloseBoxLeaveAtOnceWithoutAColourChange) {
  enum Way { ExitButton, Esc, CloseBox, SideExit, TopExit };
  for (Way way : {ExitButton, Esc, CloseBox, SideExit, TopExit}) {
    SCOPED_TRACE(way);
    FoodgFixture fx;
    auto& f = fx.open();
    // Changes the table first, to show that a choice of table does not count as a change to be
    // saved.
    f.Command5_Click();
    switch (way) {
      case ExitButton: f.Command1->click(); break;
      // The key goes to the grid and not to the window, so Esc must work while a child widget has
      // the focus.
      case Esc: QTest::keyClick(f.VSGd1, Qt::Key_Escape); break;
      case CloseBox: f.close(); break;
      case SideExit: f.Toolbar2_ButtonClick(3); break;
      case TopExit: f.Toolbar1_ButtonClick(49); break;
    }
    settle();
    EXPECT_FALSE(f.isVisible());
    // Hidden is not enough: the window also has to be unloaded, whichever way it was left.
    EXPECT_FALSE(f.isLoaded());
    EXPECT_TRUE(fx.main->isVisible());
    EXPECT_TRUE(fx.desktop.callsOf(DesktopCall::MsgBox).empty());
  }
}

TEST(Foodg, PanelColourCancelledOrRefusedChangesNothing) {
  FoodgFixture fx;
  auto& f = fx.open();
  const int32_t before = panelColor(f);
  // The caption's colour as it is shown. Picking this same value as the background is what
  // provokes the conflict message below.
  const int32_t text = sections::shownColor(sections::foreColor(f.Panel3D1));

  // Four attempts follow, through the handler, the side toolbar and the menu item: the question
  // cancelled, the colour dialog cancelled, a conflicting colour refused, and the default refused.
  // Answers are queued before each attempt because the boxes are answered from the script.
  fx.desktop.answerMsgBox(platform::Cancel, QStringLiteral("Select New Color or Use System Default Color?"));
  f.mOPC_Click();
  // The answer is kept in a variable outside the window, so it has to be back at 0 after use and
  // not linger for the next question.
  EXPECT_EQ(HINFO1::MsgAnswer, 0);
  fx.desktop.answerMsgBox(platform::Yes).answerColor(std::nullopt);  // the dialog cancelled
  f.Toolbar2_ButtonClick(1);
  fx.desktop.answerMsgBox(platform::Yes).answerColor(text).answerMsgBox(
      platform::OK, QStringLiteral("Selected Color would cause a conflict with Text and Background Colors!"));
  f.mOPC->trigger();
  // The default refused when the sample shows the caption's colour.
  sections::setBackColor(f.Label1, text);
  fx.desktop.answerMsgBox(platform::No).answerMsgBox(platform::OK, QStringLiteral("Selected Color"));
  f.mOPC_Click();

  EXPECT_EQ(panelColor(f), before);
  EXPECT_EQ(f.colors.PanelColorChanged, 0);
  EXPECT_EQ(f.toolbars().statusText(), f.windowTitle());
  const auto boxes = fx.desktop.callsOf(DesktopCall::MsgBox);
  // The attempts show 1, 1, 2 and 2 boxes, six in all. The third attempt holds boxes 2 and 3, so
  // its conflict message is boxes[3].
  ASSERT_EQ(boxes.size(), 6u);
  EXPECT_EQ(boxes[0].title, QStringLiteral("Panel Color"));
  EXPECT_EQ(boxes[0].text, QStringLiteral("Select New Color or Use System Default Color?\r\rYes = Color "
                                          "Selection Panel will appear.\rNo = Current System Default "
                                          "Color will be selected."));
  EXPECT_EQ(boxes[0].buttons, platform::mb::YesNoCancel | platform::mb::Information);
  EXPECT_EQ(boxes[3].title, QStringLiteral("Color Conflict"));
  EXPECT_EQ(boxes[3].buttons, platform::mb::OKOnly | platform::mb::Critical);
  // Nothing changed, so Exit asks nothing.
  fx.desktop.clearCalls();
  f.mOe_Click();
  EXPECT_TRUE(fx.desktop.callsOf(DesktopCall::MsgBox).empty());
  // A file without a colour is accepted in three forms: no file, no record 9, or a record 9 whose
  // first length byte is zero.
  EXPECT_FALSE(fx.folder.exists("GColor2.Fil") && !fx.recordBytes("GColor2.Fil", 20, 9).empty() &&
               fx.recordBytes("GColor2.Fil", 20, 9)[0] != 0);
}

TEST(Foodg, AChangedColourIsAskedAboutOnceAtExitAndKept) {
  struct Case {
    const char* name;
    // Used twice: as the scripted answer to the Panel Color question and to select the colour
    // expected afterwards.
    int pick;           // Yes: a colour from the dialog; No: the default
    bool byCloseBox;    // else by Exit
    int save;           // the answer to the question
    std::string stored; // record 9 afterwards; empty: nothing written
  };
  // A picked colour is stored as decimal digits, but the default as the word Default, so record 9
  // does not hold the number of the system colour.
  const Case cases[] = {
      {"colour, Exit, Yes", platform::Yes, false, platform::Yes, "32768"},
      {"default, Exit, Yes", platform::No, false, platform::Yes, "Default"},
      {"colour, close box, Yes", platform::Yes, true, platform::Yes, "32768"},
      {"colour, Exit, No", platform::Yes, false, platform::No, ""},
      {"default, close box, No", platform::No, true, platform::No, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FoodgFixture fx;
    auto& f = fx.open();
    fx.desktop.answerMsgBox(c.pick);
    // Only Yes leads to the colour dialog; No takes the default without it, so no colour is
    // queued.
    if (c.pick == platform::Yes) fx.desktop.answerColor(32768);
    f.mOPC_Click();
    EXPECT_EQ(f.colors.PanelColorChanged, 1);
    EXPECT_EQ(panelColor(f), c.pick == platform::Yes ? 32768 : window_colors::kSystemButtonFace);
    // Drops the Panel Color question from the record, so that the count of one below covers only
    // what leaving the window asks.
    fx.desktop.clearCalls();
    fx.desktop.answerMsgBox(c.save, QString::fromLatin1(kSaveQuestion));
    if (c.byCloseBox)
      f.close();
    else
      f.Command1_Click();
    settle();
    EXPECT_FALSE(f.isVisible());
    const auto boxes = fx.desktop.callsOf(DesktopCall::MsgBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Color Changes"));
    EXPECT_EQ(boxes[0].buttons, platform::mb::YesNo | platform::mb::Question);
    EXPECT_EQ(HINFO1::MsgAnswer, 0);
    // Cleared after No as well as after Yes; otherwise the next opening would start with a change
    // pending and ask again.
    EXPECT_EQ(f.colors.PanelColorChanged, 0);
    const std::string record = fx.recordBytes("GColor2.Fil", 20, 9);
    if (c.stored.empty()) {
      // The length is given to std::string because a literal that begins with a null byte would
      // otherwise make an empty string.
      EXPECT_TRUE(record.empty() || record.substr(0, 2) == std::string("\0\0", 2));
      continue;
    }
    // The record starts with the text's length in two bytes, low byte first: Default gives 7, 0
    // and then its seven letters. Only these bytes are compared, not the rest of the record.
    EXPECT_EQ(record.substr(0, 2 + c.stored.size()),
              std::string(1, static_cast<char>(c.stored.size())) + std::string(1, '\0') + c.stored);
    // The next opening shows the kept colour, and asks nothing at Exit.
    fx.main->mRFG_Click();
    settle();
    EXPECT_EQ(panelColor(f), c.pick == platform::Yes ? 32768 : window_colors::kSystemButtonFace);
    fx.desktop.clearCalls();
    f.mOe_Click();
    EXPECT_TRUE(fx.desktop.callsOf(DesktopCall::MsgBox).empty());
  }
}

TEST(Foodg, AColourThatCannotBeWrittenIsReportedAndTheWindowCloses) {
  FoodgFixture fx;
  auto& f = fx.open();
  fx.desktop.answerMsgBox(platform::Yes).answerColor(255);
  f.mOPC_Click();
  // Fails each operation other than a read on paths containing GColor2, so the colour can still be
  // loaded while saving it fails.
  platform::setFaultHook([](platform::FileOp op, const std::string& path) {
    return op != platform::FileOp::Read && path.find("GColor2") != std::string::npos;
  });
  fx.desktop.answerMsgBox(platform::Yes, QString::fromLatin1(kSaveQuestion))
      .answerMsgBox(platform::OK, QString::fromLatin1(window_colors::kSaveFailed));
  f.mOe_Click();
  // The hook is global, so it is removed before the expectations. An ASSERT placed between setting
  // and removing it could return early and leave it active for later tests.
  platform::setFaultHook({});
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(fx.main->isVisible());
}

TEST(Foodg, StoredColoursAndTheirFallbacks) {
  struct Case {
    const char* name;
    std::string record9, record28, record29;
    int32_t panel;
    std::optional<int32_t> grid;  // none: a picture, the colour left as it was
    int32_t text;
  };
  const int32_t kGridDefault = window_colors::kSystemWindow;
  // Two different fallbacks apply to the panel: the word Default means the system button colour,
  // while an empty or unusable record means light grey. Trailing blanks are allowed, and 16777216
  // is refused because it is one above the largest 24-bit colour, 16777215.
  const Case cases[] = {
      {"never saved", "", "", "", window_colors::kLightGrey, kGridDefault, 0},
      {"words", "Default", "Default", "255", window_colors::kSystemButtonFace, kGridDefault, 255},
      {"digits, blank-padded", "32768   ", "16711680", "65280  ", 32768, 16711680, 65280},
      {"junk", "blue", "junk", "red", window_colors::kLightGrey, kGridDefault, 0},
      {"out of range", "16777216", "-5", "99999999", window_colors::kLightGrey, kGridDefault, 0},
      {"picture in lower case", "", "wp5", "", window_colors::kLightGrey, std::nullopt, 0},
      {"unknown picture", "", "WP17", "", window_colors::kLightGrey, std::nullopt, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FoodgFixture fx;
    // A real picture beside the program for WP5.
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(QString::fromStdString(fx.folder.file("WP5.jpg"))));
    // The records are written before open(), since the window takes its colours from them while
    // opening.
    ASSERT_TRUE(SettingsStore::writeText(settings::FoodGuidePanelColorSetting, c.record9));
    ASSERT_TRUE(SettingsStore::writeText(settings::GridBackgroundSetting, c.record28));
    ASSERT_TRUE(SettingsStore::writeText(settings::GridTextColorSetting, c.record29));
    auto& f = fx.open();
    EXPECT_EQ(panelColor(f), c.panel);
    if (c.grid) {
      EXPECT_EQ(f.VSGd1->backColor(), *c.grid);
      EXPECT_FALSE(f.VSGd1->hasPicture());
    } else {
      // Only WP5.jpg was put in the folder. The record wp5 finds it in spite of the lower case;
      // WP17 shows no picture.
      EXPECT_EQ(f.VSGd1->hasPicture(), c.record28 == "wp5");
    }
    EXPECT_EQ(f.VSGd1->foreColor(), c.text);
    // Loading a stored colour, or falling back from a bad one, must not count as a change, or Exit
    // would ask about it.
    EXPECT_EQ(f.colors.PanelColorChanged, 0);
  }
}

TEST(Foodg, MissingBackgroundPictureShowsNoneAndNoMessage) {
  FoodgFixture fx;
  ASSERT_TRUE(SettingsStore::writeText(settings::GridBackgroundSetting, "WP3"));
  auto& f = fx.open();
  // The second opening runs with another picture name in the shared variable. The test puts a file
  // for neither WP3 nor WP7 in the folder.
  HINFO1::MainBackground = std::string("WP7");
  f.mOe_Click();
  fx.main->mRFG_Click();
  settle();
  EXPECT_TRUE(f.isVisible());
  EXPECT_FALSE(f.VSGd1->hasPicture());
  EXPECT_TRUE(fx.desktop.callsOf(DesktopCall::MsgBox).empty());
}

TEST(Foodg, CaptionCarriesTheFamilyName) {
  for (const char* family : {"", "Smith"}) {
    SCOPED_TRACE(family);
    FoodgFixture fx;
    ASSERT_TRUE(SettingsStore::writeText(settings::FamilyNameSetting, family));
    auto& f = fx.open();
    // Without a family name the caption must not begin with a blank.
    EXPECT_EQ(f.windowTitle(), QString::fromLatin1(family).isEmpty()
                                   ? QStringLiteral("Tavolette - Food Guide")
                                   : QStringLiteral("Smith Tavolette - Food Guide"));
    EXPECT_EQ(f.toolbars().statusText(), f.windowTitle());
  }
}

TEST(Foodg, HelpIsTopic3032FromF1TheMenuAndTheToolbars) {
  FoodgFixture fx;
  auto& f = fx.open();
  // F1 is pressed on a button, so help has to work from a child widget and not only from the
  // window itself.
  QTest::keyClick(f.Command3, Qt::Key_F1);
  f.mH->trigger();
  f.Toolbar1_ButtonClick(48);
  f.Toolbar2_ButtonClick(2);
  EXPECT_EQ(fx.desktop.helpTopics(), (std::vector<int>{3032, 3032, 3032, 3032}));
  EXPECT_TRUE(f.isVisible());
}

TEST(Foodg, TopToolbarSectionButtonsSayLoadingThenExit) {
  {
    FoodgFixture fx;
    auto& f = fx.open();
    for (int i = 1; i <= 49; ++i)
      EXPECT_EQ(f.toolbars().topButton(i)->isEnabled(), i != 29 && i != 45 && i != 46) << i;
    ASSERT_EQ(f.toolbars().sideButtonCount(), 3);
    EXPECT_EQ(f.toolbars().sideButton(1)->toolTip(), QStringLiteral("Panel Color"));
    EXPECT_EQ(f.toolbars().sideButton(3)->toolTip(), QStringLiteral("Exit"));
    // Calls the handler directly, past the disabled button, so the handler itself has to ignore
    // 45.
    f.Toolbar1_ButtonClick(45);
    EXPECT_TRUE(f.isVisible());
    f.Toolbar2_ButtonClick(4);  // no such side button
    EXPECT_TRUE(f.isVisible());
  }
  for (int button : {1, 5, 28, 30, 44}) {
    SCOPED_TRACE(button);
    FoodgFixture fx;
    auto& f = fx.open();
    // The first No picks the default colour and so creates a change; the second answers the save
    // question. Leaving for another section thus asks just as Exit does.
    fx.desktop.answerMsgBox(platform::No).answerMsgBox(platform::No, QString::fromLatin1(kSaveQuestion));
    f.mOPC_Click();
    f.Toolbar1_ButtonClick(button);
    settle();
    EXPECT_EQ(f.toolbars().statusText(), QStringLiteral("Loading"));
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(fx.main->isVisible());
  }
}

TEST(Foodg, HiddenTopToolbarComesBackFromTheStatusPanel) {
  FoodgFixture fx;
  testing_support::expectHiddenTopToolbarComesBack(fx);
}

TEST(Foodg, ZeroSizedGridLaysRowsOfNoHeight) {
  FoodgFixture fx;
  auto& f = fx.open();
  // The handler runs straight after the resize, with no settle() between, so the table is laid out
  // for a grid of no size.
  f.VSGd1->resize(0, 0);
  f.Command3_Click();
  EXPECT_EQ(f.VSGd1->rows(), 28);
  // The 27 body rows get height 0. Row 0 is left out because the header takes its height from the
  // font.
  for (int r = 1; r < 28; ++r) EXPECT_EQ(f.VSGd1->rowHeight(r), 0);
  EXPECT_EQ(f.VSGd1->colWidth(0), 0);
  f.Command5_Click();
  EXPECT_EQ(f.VSGd1->rowHeight(1), 0);
  f.VSGd1->repaint();
}
