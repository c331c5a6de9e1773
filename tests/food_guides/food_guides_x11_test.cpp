// The food guide windows on a real X display with a window manager, opened
// from the main screen as the program opens them: every way out must give
// the main screen back mapped and active. Offscreen has no window manager,
// so activation and the close box are only seen here.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>

#include "food_guides/window/convform.h"
#include "food_guides/window/foodg.h"
#include "platform/controls/controls.h"
#include "platform/grid/grid.h"
#include "support/beside_caption.h"
#include "support/x_display.h"
#include "support/x_section_program.h"

namespace {

using namespace testing_support;

// The program as main() builds it, in a fresh program folder, with the
// Food Guide opened by a click on the main screen's button.
struct FoodGuideProgram : SectionProgram<Foodg> {
  FoodGuideProgram() : SectionProgram(shell::Section::FoodGuide, 1, "Food Guide") {}
};

// The same with the Food Measurement Guide, whose face is its Panel3D3.
struct MeasurementGuideProgram : SectionProgram<Convform> {
  MeasurementGuideProgram()
      : SectionProgram(shell::Section::MeasurementGuide, 2, "Food Measurement Guide",
                       [](Convform& f) -> QWidget* { return f.Panel3D3; }) {}
};

using FoodGuidesOnX = OnX;

using Way = WayOut;

// The Food Guide left by `way`, with and without a changed panel colour:
// every way asks about a changed colour (answered No).
void leaveFoodGuide(Way way) {
  for (const bool colourChanged : {false, true}) {
    SCOPED_TRACE(std::string(nameOf(way)) + (colourChanged ? ", panel colour changed" : ""));
    FoodGuideProgram p;
    ASSERT_TRUE(p.open());
    Foodg& f = *p.form;
    click(f.Command5);
    ASSERT_TRUE(waitFor([&] { return !f.Command5->isEnabled() && f.VSGd1->isVisible(); }));
    if (colourChanged) {
      p.desktop.answerMsgBox(platform::Yes, QStringLiteral("Select New Color")).answerColor(32768);
      f.mOPC_Click();
      ASSERT_EQ(f.colors.PanelColorChanged, 1);
      p.desktop.answerMsgBox(platform::No, QStringLiteral("Save changes made to Panel Color?"));
      ASSERT_TRUE(waitFor([&] { return activeOnScreen(&f); }));
    }
    ASSERT_TRUE(takeWayOut(way, f.Command1, f.menuBar(), f.mO, f.mOe));
    EXPECT_TRUE(p.mainScreenBack());
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(p.desktop.pendingAnswers(), 0u);
  }
}

TEST_F(FoodGuidesOnX, FoodGuideExitButtonGivesTheMainScreenBack) { leaveFoodGuide(Way::ExitButton); }
TEST_F(FoodGuidesOnX, FoodGuideOptionsExitGivesTheMainScreenBack) { leaveFoodGuide(Way::OptionsExit); }
TEST_F(FoodGuidesOnX, FoodGuideCloseBoxGivesTheMainScreenBack) { leaveFoodGuide(Way::CloseBox); }
TEST_F(FoodGuidesOnX, FoodGuideEscGivesTheMainScreenBack) { leaveFoodGuide(Way::Esc); }

// The Food Measurement Guide left by `way`, with and without a range table
// shown: Esc closes the table first, then the window; no way asks anything.
void leaveMeasurementGuide(Way way) {
  for (const bool tableShown : {false, true}) {
    SCOPED_TRACE(std::string(nameOf(way)) + (tableShown ? ", range table shown" : ""));
    MeasurementGuideProgram p;
    ASSERT_TRUE(p.open());
    Convform& f = *p.form;
    if (tableShown) {
      f.Toolbar2_ButtonClick(2);
      ASSERT_TRUE(waitFor([&] { return f.Text1->hasFocus(); }));
      xKey("1");
      click(f.Option3D1[11]);
      ASSERT_TRUE(waitFor([&] { return f.Panel3D2->isVisible(); }));
    }
    if (way == Way::Esc && tableShown) {
      xKey("Escape");
      ASSERT_TRUE(waitFor([&] { return !f.Panel3D2->isVisible() && activeOnScreen(&f); }));
    }
    ASSERT_TRUE(takeWayOut(way, f.Command2, f.menuBar(), f.mO, f.mOex));
    EXPECT_TRUE(p.mainScreenBack());
    EXPECT_FALSE(f.isLoaded());
    EXPECT_TRUE(p.desktop.callsOf(DesktopCall::MsgBox).empty());
  }
}

TEST_F(FoodGuidesOnX, MeasurementGuideExitButtonGivesTheMainScreenBack) { leaveMeasurementGuide(Way::ExitButton); }
TEST_F(FoodGuidesOnX, MeasurementGuideOptionsExitGivesTheMainScreenBack) { leaveMeasurementGuide(Way::OptionsExit); }
TEST_F(FoodGuidesOnX, MeasurementGuideCloseBoxGivesTheMainScreenBack) { leaveMeasurementGuide(Way::CloseBox); }
TEST_F(FoodGuidesOnX, MeasurementGuideEscClosesTheTableThenGivesTheMainScreenBack) {
  leaveMeasurementGuide(Way::Esc);
}

// A real click beside the caption of "Cups to Pints", on the rest of the
// button's face, with the amount box empty: one cup converted, as a click on
// the caption's letters gives.
TEST_F(FoodGuidesOnX, MeasurementGuideClickBesideACaptionConvertsOne) {
  MeasurementGuideProgram p;
  ASSERT_TRUE(p.open());
  Convform& f = *p.form;
  ASSERT_EQ(f.Text1->text(), QString());
  QRadioButton* cupsToPints = f.Option3D1[14];
  ASSERT_EQ(cupsToPints->text(), QStringLiteral("Cups to Pints"));
  QPoint at;
  ASSERT_TRUE(besideCaption(cupsToPints, &at));
  at = cupsToPints->mapToGlobal(at);
  xClick(at.x(), at.y());
  ASSERT_TRUE(waitFor([&] { return cupsToPints->isChecked() && f.Panel3D1->isVisible(); }))
      << stateOf("Convform", &f);
  EXPECT_EQ(f.Text1->text(), QStringLiteral("1"));
  EXPECT_EQ(f.Panel3D1->caption(), QStringLiteral(".5"));
  EXPECT_EQ(f.Label2->text(), QStringLiteral("Cup = "));
  EXPECT_EQ(f.Label3->text(), QStringLiteral("Pint"));
}

}  // namespace
